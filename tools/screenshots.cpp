// Starts the program on a program folder offscreen and writes a picture of
// every tab of both language windows: screenshots FOLDER OUTDIR
#include "app/program.h"
#include "app/venster.h"
#include "platform/desktop/desktop.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <cstdio>

int main(int argc, char *argv[])
{
    // The offscreen platform is set only when the caller has not chosen one, and it must be set
    // before QApplication is built because Qt reads it then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: screenshots PROGRAM-FOLDER OUTDIR\n");
        return 2;
    }
    // A fixed font and size keep the pictures alike from one machine to another.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(8);
    QApplication::setFont(f);
    // Each message is printed to stderr and answered Ok, so no dialog waits for a user.
    desktop::stelHanteerder([](const desktop::Boodskap &b) {
        std::fprintf(stderr, "message: %s\n", qPrintable(b.text));
        return desktop::Antwoord::Ok;
    });
    if (!Program::instance().Begin(QString::fromLocal8Bit(argv[1])))
        return 1;
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    for (HoofVenster *w : {Program::instance().frmAfr3(), Program::instance().frmEng3()}) {
        w->show();
        for (int t = 0; t < w->tabVoor->count(); ++t) {
            w->tabVoor->setCurrentIndex(t);
            // Pending events run here so the newly selected tab is laid out and painted before
            // grab().
            QApplication::processEvents();
            // For a window named W, tab 2 is saved as OUTDIR/W-2.png.
            const QString name = QStringLiteral("%1/%2-%3.png").arg(out, w->objectName()).arg(t);
            w->grab().save(name);
            std::printf("%s\n", qPrintable(name));
        }
    }
    return 0;
}
