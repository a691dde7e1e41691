/*
 * Runs the event loop and returns its exit code, ignoring the folder.
 */
#include "app/begin.h"

#include <QApplication>

namespace begin {
int BeginProgram(QApplication &app, const QString &programFolder)
{
    Q_UNUSED(programFolder);
    return app.exec();
}
} // namespace begin
