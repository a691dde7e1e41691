/*
 * Keeps one report preview window with its print document. frmPP creates the window on demand and
 * holds it in a QPointer. The pointer becomes null when a close through the frame deletes the
 * window, so the next call builds a new one; the cancel button and Escape only hide it. The
 * window's texts follow gTaal and are set again on every show and activation, and activations are
 * also counted for VoorskouAktiverings.
 */
#include "report/frmpp.h"

#include "data/globaal.h"
#include "platform/printdoc/dokument.h"
#include "platform/printdoc/voorskou.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace report {

namespace {
// Sizes in twips at 15 twips a pixel.
constexpr int px(int twips)
{
    // Integer division: 10110 twips give 674 pixels, and 555 give 37.
    return twips / 15;
}

QPointer<FrmPP> &venster()
{
    static QPointer<FrmPP> v;
    return v;
}

int &aktiverings()
{
    static int n = 0;
    return n;
}
} // namespace

FrmPP::FrmPP(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPP"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing the preview never ends the application, even when it is the last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(px(10110), px(9495));

    m_dok = new printdoc::Dokument(this);
    m_vsp = new printdoc::Voorskou(m_dok, this);
    m_vsp->setObjectName(QStringLiteral("Vsp"));
    m_vsp->setGeometry(6, 6, px(7065), px(9330));

    m_cmdExit = new QPushButton(this);
    m_cmdExit->setObjectName(QStringLiteral("cmdExit"));
    m_cmdExit->resize(px(1575), px(555));
    // Placed 12 pixels in from the bottom-right corner; this needs the fixed size set first, since
    // it uses width() and height().
    m_cmdExit->move(width() - m_cmdExit->width() - 12, height() - m_cmdExit->height() - 12);
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::hide);
    // Escape does what the cancel button does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::hide);

    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    stelTekste();
}

void FrmPP::stelTekste()
{
    const bool en = G().gTaal != 0;
    setWindowTitle(en ? QStringLiteral("Tandor Sport - Teams/Athletes (Printer)")
                      : QStringLiteral("Tandor Sport - Spanne/Atlete (Drukker)"));
    m_cmdExit->setText(en ? QStringLiteral("Cancel") : QStringLiteral("Kanseleer"));
    m_dok->stelTaal(G().gTaal);
    m_vsp->stelTaal(G().gTaal);
}

bool FrmPP::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        ++aktiverings();
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        stelTekste();
    return QWidget::event(e);
}

FrmPP *frmPP()
{
    QPointer<FrmPP> &v = venster();
    if (!v)
        v = new FrmPP;
    return v;
}

printdoc::Dokument &Vsp()
{
    // Each access sets the document's language again, so a change of gTaal since the window was
    // made takes effect.
    printdoc::Dokument &d = frmPP()->Vsp();
    d.stelTaal(G().gTaal);
    return d;
}

int VoorskouAktiverings()
{
    return aktiverings();
}

void WysFrmPP()
{
    FrmPP *f = frmPP();
    // Each show starts on the document's first page.
    f->vspVenster()->stelBladsy(0);
    f->show();
    f->raise();
    f->activateWindow();
}

} // namespace report
