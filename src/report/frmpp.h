#pragma once
// The report preview window frmPP with its print component Vsp. One window
// for both languages, shown without waiting; its cancel button hides it and
// the document stays until the next report begins a new one. Closing it
// through the window frame discards it; the next report creates it anew.

#include <QWidget>

class QPushButton;

namespace printdoc {
class Dokument;
class Voorskou;
} // namespace printdoc

namespace report {

class FrmPP : public QWidget {
    Q_OBJECT
public:
    explicit FrmPP(QWidget *parent = nullptr);

    printdoc::Dokument &Vsp() { return *m_dok; }
    printdoc::Voorskou *vspVenster() const { return m_vsp; }
    QPushButton *cmdExit() const { return m_cmdExit; }

protected:
    bool event(QEvent *e) override;

private:
    // Title and button text from gTaal.
    void stelTekste();

    printdoc::Dokument *m_dok;
    printdoc::Voorskou *m_vsp;
    QPushButton *m_cmdExit;
};

// The one preview window, created on first use.
FrmPP *frmPP();
// Its print document (the window is created when needed); the component's
// messages follow gTaal.
printdoc::Dokument &Vsp();
// Shows the preview window without waiting, on the document's first page.
void WysFrmPP();
// How many times the preview window has become the active window in this
// run (a language window compares it to tell a return from the preview).
int VoorskouAktiverings();

} // namespace report
