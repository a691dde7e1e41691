/*
 * Places controls by converting twips to pixels with Px, rounding to nearest: 15885 twips gives
 * 15892 / 15 = 1059 pixels. T chooses the Afrikaans or English text by the window's language.
 */
#include "app/blad.h"
#include "app/venster.h"

#include <QWidget>

void Plaas(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

Blad::Blad(HoofVenster &venster) : QObject(&venster), w(venster) {}

int Blad::taal() const { return w.taal(); }
bool Blad::en() const { return w.en(); }
QString Blad::T(const QString &afr, const QString &eng) const { return w.en() ? eng : afr; }
QString Blad::T(const char *afr, const char *eng) const { return QString::fromUtf8(w.en() ? eng : afr); }
