// Builds a program folder from the suite's files.
//   mksuite FOLDER            the sample meet
//   mksuite --large FOLDER    the large meet (benchmarks)
//   mksuite --empty FOLDER    no meet, only what every folder needs
//   --english                 Opsies.Taal 3 (start in English)
#include "data/suitebou.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    suite::Opsies o;
    QString folder;
    const QStringList args = app.arguments().mid(1);
    for (const QString &a : args) {
        if (a == QLatin1String("--large"))
            o.inhoud = suite::Inhoud::Groot;
        else if (a == QLatin1String("--empty"))
            o.inhoud = suite::Inhoud::Leeg;
        else if (a == QLatin1String("--english"))
            o.taal = 3;
        else
            folder = a;
    }
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: mksuite [--large|--empty] [--english] FOLDER\n");
        return 2;
    }
    try {
        suite::BouProgramGids(folder, o);
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("program folder made: %s\n", qPrintable(folder));
    return 0;
}
