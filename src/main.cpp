#include "app/begin.h"
#include "app/toepassing.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Whether the window system has somewhere to show the window: a platform
// chosen on the command line or in QT_QPA_PLATFORM, or an X11 or Wayland
// display.
bool HetSkerm(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return true;
    for (const char *naam : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char *v = std::getenv(naam);
        if (v && *v)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!HetSkerm(argc, argv)) {
        std::fprintf(stderr, "tdatlete: geen skerm nie / no display: the program needs a desktop session "
                             "(DISPLAY or WAYLAND_DISPLAY is not set)\n");
        return 1;
    }
    Toepassing app(argc, argv);
    // The program folder is the executable's folder, unless a folder is
    // given as the first argument.
    QString folder = QCoreApplication::applicationDirPath();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) {
        folder = QDir(args.at(1)).absolutePath();
    } else if (QDir(folder).entryList({QStringLiteral("tdd05.mdb")}, QDir::Files).isEmpty()) {
        // QDir's name filters ignore case, as the program's file look-up does.
        std::fprintf(stderr, "tdatlete: %s holds no meet files (Tdd05.mdb); usage: tdatlete PROGRAM-FOLDER "
                             "(a folder made by mksuite, or the suite's own folder)\n",
                     qPrintable(QDir::toNativeSeparators(folder)));
    }
    return tdapp::BeginProgram(app, folder);
}
