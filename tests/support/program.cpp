/*
 * Starts the real program on a freshly built folder and routes its message boxes and program
 * launches to this fixture. Every message is recorded; an OK-only box gets Ok, and any other
 * question gets `antwoord`. Launches are recorded with their arguments, and the handler returns
 * true. The destructor restores the program, closes it and clears both handlers.
 */
#include "support/program.h"

#include "data/globaal.h"

#include <QApplication>

namespace toets {

ProgramLoop::ProgramLoop(suite::Inhoud inhoud, int taal, const std::function<void(Gids &)> &voorBegin)
    : m_gids(std::make_unique<Gids>(inhoud, taal))
{
    if (voorBegin)
        voorBegin(*m_gids);
    desktop::stelHanteerder([this](const desktop::Boodskap &b) {
        boodskappe << b;
        if (b.knoppies == desktop::Knoppies::Ok)
            return desktop::Antwoord::Ok;
        return antwoord;
    });
    desktop::stelBeginHanteerder([this](const QString &p, const QStringList &a) {
        begin_programme << (QStringList{p} + a);
        return true;
    });
    m_begin = Program::instance().Begin(m_gids->pad());
    QApplication::processEvents();
}

ProgramLoop::~ProgramLoop()
{
    Program::instance().herstel();
    SluitProgram();
    desktop::stelHanteerder({});
    desktop::stelBeginHanteerder({});
}

} // namespace toets
