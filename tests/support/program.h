#pragma once
// End-to-end fixture: starts the real program (splash, both language
// windows, their loads and the activation) on a program folder, with every
// message box answered by the test and recorded.

#include "app/program.h"
#include "app/venster.h"
#include "platform/desktop/desktop.h"
#include "support/fixture.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace toets {

class ProgramLoop {
public:
    // Builds a program folder (sample meet unless told otherwise) and starts
    // the program on it. `voorBegin` may change the folder's tables first.
    explicit ProgramLoop(suite::Inhoud inhoud = suite::Inhoud::Voorbeeld, int taal = 0,
                         const std::function<void(Gids &)> &voorBegin = {});
    ~ProgramLoop();

    Gids &gids() { return *m_gids; }
    HoofVenster *afr() { return Program::instance().frmAfr3(); }
    HoofVenster *eng() { return Program::instance().frmEng3(); }
    HoofVenster *sigbaar() { return Program::instance().sigbaar(); }
    bool begin() const { return m_begin; }

    // Every message shown so far, in order; cleared by vee().
    QList<desktop::Boodskap> boodskappe;
    void vee() { boodskappe.clear(); }
    // The texts of those messages, in order.
    QStringList tekste() const
    {
        QStringList l;
        for (const auto &b : boodskappe)
            l << b.text;
        return l;
    }
    // The answer to the next questions (Yes by default).
    desktop::Antwoord antwoord = desktop::Antwoord::Yes;
    // Programs started (word processor, spreadsheet): program and arguments.
    QList<QStringList> begin_programme;

private:
    std::unique_ptr<Gids> m_gids;
    bool m_begin = false;
};

// Finds a named control of a window ("flxSpan(1)", "cmdStoor(0)").
template <typename T>
T *Kry(QWidget *w, const QString &naam)
{
    return w->findChild<T *>(naam);
}

} // namespace toets
