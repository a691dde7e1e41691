#pragma once
// What every tab's code shares: its language window, the window's texts in
// its language, and placing controls in twips as the window's fixed layout
// gives them (15 twips a pixel).

#include <QObject>
#include <QString>

class HoofVenster;
class QWidget;

// Places a control at (left, top) with (width, height), all in twips.
void Plaas(QWidget *w, int left, int top, int width, int height);
// The pixel size of a twips length.
constexpr int Px(int twips) { return (twips + 7) / 15; }

// Gives a control its name as the program's tables know it ("flxSpan(1)").
template <typename W>
W *Noem(W *w, const QString &naam)
{
    w->setObjectName(naam);
    return w;
}

class Blad : public QObject {
    Q_OBJECT
public:
    explicit Blad(HoofVenster &venster);
    HoofVenster &w;
    int taal() const;
    bool en() const;
    // The text of the window's language.
    QString T(const QString &afr, const QString &eng) const;
    QString T(const char *afr, const char *eng) const;
};
