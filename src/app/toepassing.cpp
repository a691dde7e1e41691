/*
 * Catches exceptions thrown while an event is delivered. Database and workbook errors show their
 * own message in the current language, and any other standard exception shows a general line
 * followed by its text. Each message appears over the visible language window, so the program
 * keeps running.
 */
#include "app/toepassing.h"

#include "app/program.h"
#include "app/venster.h"
#include "data/globaal.h"
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/workbook/workbook.h"

Toepassing::Toepassing(int &argc, char **argv) : QApplication(argc, argv) {}

bool Toepassing::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const db::Error &e) {
        desktop::fout(Program::instance().sigbaar(), e.message(G().gTaal));
    } catch (const workbook::Error &e) {
        desktop::fout(Program::instance().sigbaar(), e.message(G().gTaal));
    } catch (const std::exception &e) {
        // The library's own text only as a detail, on a line of its own.
        desktop::fout(Program::instance().sigbaar(),
                          (G().en() ? QStringLiteral("The operation could not be completed.\n")
                                    : QStringLiteral("Die bewerking kon nie voltooi word nie.\n"))
                              + QString::fromLocal8Bit(e.what()));
    }
    // Reached only after a caught exception: false reports the event as not handled.
    return false;
}
