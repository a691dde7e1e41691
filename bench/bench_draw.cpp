// Times the draw on the large meet: opening the program folder, loading
// every item into the draw grid, drawing and storing every program item by
// each method through the draw-all, and one draw of the largest item that
// takes in another copy's change first, against a plain SQLite update of
// the same fields of every entry.

#include "benchhulp.h"
#include "app/program.h"
#include "app/venster.h"
#include "data/globaal.h"
#include "data/suitebou.h"
#include "draw/loting.h"
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

using namespace bank;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    QTemporaryDir dir;
    suite::Opsies o;
    o.inhoud = suite::Inhoud::Groot;
    out << "Building the large meet..." << Qt::endl;
    suite::BouProgramGids(dir.path(), o);

    desktop::stelHanteerder([](const desktop::Boodskap &) { return desktop::Antwoord::Ok; });
    desktop::stelBeginHanteerder([](const QString &, const QStringList &) { return true; });

    QElapsedTimer t;
    t.start();
    if (!Program::instance().Begin(dir.path() + QLatin1Char('/')))
        return 1;
    QApplication::processEvents();
    const double oop = Ms(t);

    HoofVenster *w = Program::instance().frmAfr3();
    LotingBlad &l = w->loting();
    l.SaaiToeval(1234u);
    const int rye = l.flxILys->rows() - 1;
    const int inskrywings = G().dbMeet->scalar(QStringLiteral("Select count(*) from Atld37")).toInt();
    const int aflos = G().dbMeet->scalar(QStringLiteral("Select count(*) from Atld28")).toInt();
    const int atlete = G().dbMeet->scalar(QStringLiteral("Select count(*) from Atld30")).toInt();

    t.restart();
    int gelaai = 0;
    for (int r = 1; r <= rye; ++r) {
        l.KiesItem(r);
        gelaai += l.flxAtlete->rows() - 1;
    }
    const double laai = Ms(t);

    l.cmdMerk->click(); // every item marked
    double loot[3] = {0, 0, 0};
    for (int m = 0; m < 3; ++m) {
        l.optMetode[m]->setChecked(true);
        t.restart();
        l.cmdAloot->click();
        loot[m] = Ms(t);
    }
    const int geplaas = G().dbMeet->scalar(QStringLiteral("Select count(*) from Atld37 Where Been > 0 And Baan > 0")).toInt();

    // Where the time of one pass goes: the load, the draw and the store of
    // each item through the tab's own operations (the store's time holds the
    // commit of its transaction, one per item).
    double deel[3] = {0, 0, 0};
    {
        double &a = deel[0], &b = deel[1], &c = deel[2];
        QElapsedTimer u;
        for (int r = 1; r <= rye; ++r) {
            u.restart();
            l.KiesItem(r);
            a += Ms(u);
            u.restart();
            l.Loot();
            b += Ms(u);
            u.restart();
            l.StoorLoting();
            c += Ms(u);
        }
    }
    // A draw of the item with the most entries after another copy corrected
    // a personal best of it, over a draw shown and not stored: the draw
    // names the change and reads the item again before it draws.
    double naVerandering = 0;
    int grootste = 0, grootsteRy = 1;
    for (int r = 1; r <= rye; ++r) {
        l.KiesItem(r);
        if (l.flxAtlete->rows() - 1 > grootste) {
            grootste = l.flxAtlete->rows() - 1;
            grootsteRy = r;
        }
    }
    {
        l.KiesItem(grootsteRy);
        l.Loot();
        const qint64 ry = l.flxAtlete->text(1, LotingBlad::kVerwysing).toLongLong();
        {
            auto ander = db::Database::open(G().dbMeet->path());
            ander->execute(QStringLiteral("Update Atld37 Set PB1 = '9.99', PB2 = 9.99 Where rowid = ?"), {ry});
            ander->close();
        }
        t.restart();
        l.Loot();
        naVerandering = Ms(t);
    }
    const double verw = KaalOpdatering(*G().dbMeet);

    out << QStringLiteral("Large meet: %1 program rows, %2 athletes, %3 entries, %4 relay entries\n")
               .arg(rye).arg(atlete).arg(inskrywings).arg(aflos);
    out << QStringLiteral("Entries placed after the draw-all: %1 (rows loaded in one pass: %2)\n").arg(geplaas).arg(gelaai);
    auto ry = [&](const QString &naam, double ms) {
        out << QStringLiteral("%1 %2 ms   x%3 of the reference\n")
                   .arg(naam, -44)
                   .arg(ms, 9, 'f', 1)
                   .arg(ms / verw, 0, 'f', 1);
    };
    ry(QStringLiteral("Open the program folder (both windows)"), oop);
    ry(QStringLiteral("Load every item into the draw grid"), laai);
    const char *metode[3] = {"random", "team rotation", "personal-best placing"};
    for (int m = 0; m < 3; ++m)
        ry(QStringLiteral("Draw-all and store, %1").arg(QString::fromLatin1(metode[m])), loot[m]);
    ry(QStringLiteral("  one pass by parts: load (no run caches)"), deel[0]);
    ry(QStringLiteral("  one pass by parts: draw"), deel[1]);
    ry(QStringLiteral("  one pass by parts: store and commit"), deel[2]);
    ry(QStringLiteral("Draw after another copy's change, %1 rows").arg(grootste), naVerandering);
    ry(QStringLiteral("Reference: plain SQLite update"), verw);
    const double slegste = std::max({loot[0], loot[1], loot[2]});
    out << QStringLiteral("Goal: draw-all under 1000 ms and within x20 of the reference: %1\n")
               .arg(slegste < 1000 && slegste / verw <= 20 ? QStringLiteral("met") : QStringLiteral("NOT met"));
    out.flush();
    Program::instance().herstel();
    G().sluitAlles();
    return 0;
}
