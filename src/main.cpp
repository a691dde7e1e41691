#include "app/begin.h"
#include "app/toepassing.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    Toepassing app(argc, argv);
    // The program folder is the executable's folder, unless a folder is
    // given as the first argument.
    QString folder = QCoreApplication::applicationDirPath();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1)
        folder = QDir(args.at(1)).absolutePath();
    return tdapp::BeginProgram(app, folder);
}
