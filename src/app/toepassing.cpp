#include "app/toepassing.h"

#include "app/program.h"
#include "app/venster.h"
#include "data/globaal.h"
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"

Toepassing::Toepassing(int &argc, char **argv) : QApplication(argc, argv) {}

bool Toepassing::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const db::Error &e) {
        desktop::boodskap(Program::instance().sigbaar(), e.message(G().gTaal));
    } catch (const std::exception &e) {
        desktop::boodskap(Program::instance().sigbaar(),
                          (G().en() ? QStringLiteral("The operation could not be completed: ")
                                    : QStringLiteral("Die bewerking kon nie voltooi word nie: "))
                              + QString::fromLocal8Bit(e.what()));
    }
    return false;
}
