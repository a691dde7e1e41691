// Times the handlers that grow with the meet, on meets of 40 teams and 250
// program rows at 25, 100, 400 and 1,600 athletes a team (about 1,000,
// 4,000, 16,000 and 64,000 athletes): start-up beside a bare window, an
// athlete click and a team click with the window's repaint (median and
// largest), the sticker sheet per athlete printed, a team workbook import
// beside a bare import of the same rows, and (but at 64,000) the draw-all
// and store beside a plain SQLite update of the same rows in one
// transaction. Each goal is printed with "met" or "NOT met". The meets are built in a folder on disk: the first argument,
// else the current folder (the commits of a draw wait for the disk, so a
// memory file system would flatter them). "--begin folder n runs" times
// the start-up alone on the meet of n athletes a team, run after run.

#include "benchhulp.h"
#include "app/program.h"
#include "app/venster.h"
#include "athletes/atlete.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "data/suitebou.h"
#include "draw/loting.h"
#include "exchange/invoer.h"
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "platform/workbook/workbook.h"
#include "stickers/plakkers.h"
#include "teams/spanne.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMainWindow>
#include <QTabWidget>
#include <QTableWidget>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <map>
#include <vector>

using namespace bank;

namespace {

// The reference of start-up: a bare main window with a tab widget and a
// grid of 40 rows, shown and painted.
double KaalVenster()
{
    QElapsedTimer t;
    t.start();
    QMainWindow w;
    auto *tabs = new QTabWidget;
    for (int i = 0; i < 12; ++i) {
        auto *tabel = new QTableWidget(40, 6);
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < 6; ++c)
                tabel->setItem(r, c, new QTableWidgetItem(QStringLiteral("Sel %1 %2").arg(r).arg(c)));
        tabs->addTab(tabel, QStringLiteral("Blad %1").arg(i));
    }
    w.setCentralWidget(tabs);
    w.resize(1024, 768);
    w.show();
    QApplication::processEvents();
    w.repaint();
    return Ms(t);
}

// The reference of an import: the same 25 athletes and 75 entries written
// with prepared statements in one transaction (then taken out again).
double KaalInvoer(db::Database &d, int span)
{
    QElapsedTimer t;
    t.start();
    d.sql().transaction();
    QSqlQuery a(d.sql()), e(d.sql());
    a.prepare(QStringLiteral("INSERT INTO Atld30 (nommer, Naam, Van, ID, Bnom, SpanNo, SM, Oud) VALUES (?,?,?,?,?,?,?,?)"));
    e.prepare(QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Wind, Uvlak, PB1, PB2) "
                             "VALUES (?,?,0,0,0,0,0,0,0,0,'0',0)"));
    for (int n = 1; n <= 25; ++n) {
        for (const QVariant &v : QVariantList{n, QStringLiteral("Naam%1").arg(n), QStringLiteral("Van%1").arg(n), QString(), 9000 + n,
                                              span, n <= 13 ? QStringLiteral("S") : QStringLiteral("M"), 10 + n % 8})
            a.addBindValue(v);
        a.exec();
        for (int k = 0; k < 3; ++k) {
            e.addBindValue(span * 1000 + n);
            e.addBindValue(100 + k);
            e.exec();
        }
    }
    d.sql().commit();
    const double ms = Ms(t);
    QSqlQuery weg(d.sql());
    weg.exec(QStringLiteral("DELETE FROM Atld37 WHERE nommer BETWEEN %1 AND %2").arg(span * 1000).arg(span * 1000 + 999));
    weg.exec(QStringLiteral("DELETE FROM Atld30 WHERE SpanNo = %1").arg(span));
    return ms;
}

// A team workbook of 25 athletes of three items each, from the folder's
// template, in its Import folder.
QString SkryfWerkboek(const QString &gids, int n)
{
    auto wb = workbook::Workbook::open(gids + QStringLiteral("/Span.xls"));
    workbook::Worksheet &s2 = wb->sheet(2);
    s2.setText(5, 3, QStringLiteral("Ingevoer %1").arg(n));
    s2.setText(6, 3, QStringLiteral("IN%1").arg(n));
    for (int blad = 4; blad <= 5; ++blad) {
        workbook::Worksheet &s = wb->sheet(blad);
        const int aantal = blad == 4 ? 13 : 12;
        for (int a = 0; a < aantal; ++a) {
            const int r = 3 + a;
            s.setText(r, 1, QString::number(9000 + a));
            s.setText(r, 2, QString::number(10 + a % 8));
            s.setText(r, 3, QStringLiteral("Naam%1").arg(a));
            s.setText(r, 4, QStringLiteral("Van%1").arg(a));
            for (int k : {1 + a % 3, 4 + a % 3, 7 + a % 3})
                s.setText(r, k + 5, QStringLiteral("x"));
        }
    }
    const QString naam = QStringLiteral("bn%1.xls").arg(n);
    wb->saveAs(gids + QStringLiteral("/Import/") + naam);
    wb->close();
    return naam;
}

// The reference of the click after another copy's commit: a bare query of
// one team's athletes, every row stepped through.
double KaalSpanAtlete(QSqlDatabase &d, int span)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(d);
    q.prepare(QStringLiteral("SELECT * FROM Atld30 WHERE SpanNo = ? ORDER BY SM, Van, Naam, Oud"));
    q.addBindValue(span);
    q.exec();
    int n = 0;
    while (q.next())
        n += q.value(0).toInt() >= 0 ? 1 : 0;
    return n >= 0 ? Ms(t) : 0;
}

struct Uitslag {
    int atlete = 0, inskrywings = 0;
    double atleetMed = 0, atleetMaks = 0, spanMed = 0, spanMaks = 0;
    // The first athlete click after another connection's commit, and its
    // reference.
    double naElders = 0, naEldersMaks = 0, naEldersKaal = 0;
    double plakPerAtleet = 0;
    int plakAtlete = 0;
    double invoer = 0, invoerKaal = 0;
    double begin = 0, beginKaal = 0;
    double lootAlles = 0, verwysing = 0;
    int geplaas = 0;
};

Uitslag Meet(const QString &basis, int perSpan, bool loot, QTextStream &out)
{
    Uitslag u;
    QTemporaryDir dir(basis + QStringLiteral("/bench_meet-XXXXXX"));
    const QString gids = dir.path();
    suite::Opsies o;
    o.inhoud = suite::Inhoud::Groot;
    o.atletePerSpan = perSpan;
    suite::BouProgramGids(gids, o);
    QElapsedTimer t;
    t.start();
    if (!Program::instance().Begin(gids + QLatin1Char('/')))
        return u;
    QApplication::processEvents();
    HoofVenster *w = Program::instance().frmAfr3();
    w->repaint();
    u.begin = Ms(t);
    u.beginKaal = KaalVenster();
    Globaal &g = G();
    u.atlete = g.dbMeet->scalar(QStringLiteral("Select count(*) from Atld30")).toInt();
    u.inskrywings = g.dbMeet->scalar(QStringLiteral("Select count(*) from Atld37")).toInt();

    // Team clicks on the teams tab: every team once.
    grid::Grid *spanne = w->spanne().flxSpan[1];
    std::vector<double> spanTye;
    for (int r = 1; r < spanne->rows(); ++r) {
        t.start();
        spanne->clickCell(r, 0);
        w->repaint();
        spanTye.push_back(Ms(t));
    }
    u.spanMed = Mediaan(spanTye);
    u.spanMaks = Grootste(spanTye);

    // Athlete clicks: the first 60 athletes of a team in the middle.
    spanne->clickCell(spanne->rows() / 2, 0);
    grid::Grid *lys = w->atlete().flxAtleet;
    std::vector<double> atleetTye;
    for (int r = 1; r < lys->rows() && r <= 60; ++r) {
        t.start();
        lys->clickCell(r, 0);
        w->repaint();
        atleetTye.push_back(Ms(t));
    }
    u.atleetMed = Mediaan(atleetTye);
    u.atleetMaks = Grootste(atleetTye);

    // The first athlete click after another copy of the program (a second
    // connection on the file) committed a change to an athlete of another
    // team: the window takes in what is stored, then shows the athlete.
    {
        const QString naam = QStringLiteral("ander_bench");
        std::vector<double> tye, kaal;
        {
            QSqlDatabase ander = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam);
            ander.setDatabaseName(gids + QStringLiteral("/Tdd00.mdb"));
            ander.open();
            const int span = int(TeksGetal(spanne->text(spanne->rows() / 2, 3)));
            for (int i = 0; i < 15; ++i) {
                QSqlQuery q(ander);
                q.prepare(QStringLiteral("UPDATE Atld30 SET ID = ? WHERE SpanNo = 1 AND nommer = 1"));
                q.addBindValue(QStringLiteral("B%1").arg(i));
                q.exec();
                t.start();
                lys->clickCell(1 + i % std::max(1, std::min(lys->rows() - 1, 60)), 0);
                w->repaint();
                tye.push_back(Ms(t));
                kaal.push_back(KaalSpanAtlete(ander, span));
            }
            ander.close();
        }
        QSqlDatabase::removeDatabase(naam);
        u.naElders = Mediaan(tye);
        u.naEldersMaks = Grootste(tye);
        u.naEldersKaal = Mediaan(kaal);
    }

    // The sticker sheet of three whole teams, with the times on.
    PlakkerBlad &p = w->plakkers();
    grid::Grid *plakSpan = w->spanne().flxSpan[2];
    p.chkTyd->setChecked(true);
    double plak = 0;
    for (int r : {1, plakSpan->rows() / 2, plakSpan->rows() - 1}) {
        plakSpan->clickCell(r, 0);
        p.MerkAlleAtlete();
        u.plakAtlete += p.flxAplk->rows() - 1;
        t.start();
        p.DrukPlakkers();
        plak += Ms(t);
    }
    u.plakPerAtleet = u.plakAtlete ? plak / u.plakAtlete : 0;

    // Imports: eight new teams, one workbook each.
    InvoerBlad &in = w->invoer();
    std::vector<double> invoerTye;
    for (int n = 1; n <= 8; ++n) {
        const QString naam = SkryfWerkboek(gids, n);
        in.StelGids(gids + QStringLiteral("/Import"));
        if (!in.KiesLeer(naam))
            out << "  the workbook " << naam << " was not taken\n";
        t.start();
        in.cmdIn->click();
        invoerTye.push_back(Ms(t));
    }
    u.invoer = Mediaan(invoerTye);
    std::vector<double> kaal;
    for (int n = 0; n < 8; ++n)
        kaal.push_back(KaalInvoer(*g.dbMeet, 990));
    u.invoerKaal = Mediaan(kaal);
    if (!loot) {
        Program::instance().herstel();
        G().sluitAlles();
        G() = Globaal();
        return u;
    }

    // Draw-all and store of every program item, random method.
    LotingBlad &l = w->loting();
    l.SaaiToeval(1234u);
    l.cmdMerk->click();
    l.optMetode[0]->setChecked(true);
    t.start();
    l.cmdAloot->click();
    u.lootAlles = Ms(t);
    u.geplaas = g.dbMeet->scalar(QStringLiteral("Select count(*) from Atld37 Where Been > 0 And Baan > 0")).toInt();
    u.verwysing = KaalOpdatering(*g.dbMeet);

    Program::instance().herstel();
    G().sluitAlles();
    G() = Globaal();
    return u;
}

// Start-up alone, run after run (for timing and profiling): each run
// builds a meet of its own, starts the program on it, paints its window
// and builds the bare window beside it. The first run warms the process
// (fonts, styles), as the smaller meet does in the full run, and is not
// counted.
int BeginAlleen(const QString &basis, int perSpan, int keer, QTextStream &out)
{
    std::vector<double> begin, kaal, verhouding;
    for (int i = 0; i <= keer; ++i) {
        QTemporaryDir dir(basis + QStringLiteral("/bench_meet-XXXXXX"));
        suite::Opsies o;
        o.inhoud = suite::Inhoud::Groot;
        o.atletePerSpan = perSpan;
        suite::BouProgramGids(dir.path(), o);
        QElapsedTimer t;
        t.start();
        if (!Program::instance().Begin(dir.path() + QLatin1Char('/')))
            return 1;
        QApplication::processEvents();
        Program::instance().frmAfr3()->repaint();
        const double b = Ms(t);
        const double k = KaalVenster();
        Program::instance().herstel();
        G().sluitAlles();
        G() = Globaal();
        out << QStringLiteral("%1 %2 ms, bare window %3 ms: x%4\n")
                   .arg(i == 0 ? QStringLiteral("First start-up (not counted)") : QStringLiteral("Start-up"))
                   .arg(b, 0, 'f', 1)
                   .arg(k, 0, 'f', 1)
                   .arg(b / k, 0, 'f', 2);
        out.flush();
        if (i == 0)
            continue;
        begin.push_back(b);
        kaal.push_back(k);
        verhouding.push_back(b / k);
    }
    out << QStringLiteral("Median of %1 runs: start-up %2 ms, bare window %3 ms, ratio x%4\n")
               .arg(keer)
               .arg(Mediaan(begin), 0, 'f', 1)
               .arg(Mediaan(kaal), 0, 'f', 1)
               .arg(Mediaan(verhouding), 0, 'f', 2);
    out << Doel(QStringLiteral("Start-up under 3x a bare window (median x%1)").arg(Mediaan(verhouding), 0, 'f', 1),
                Mediaan(verhouding) < 3);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    Voorberei();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // --begin folder athletes-a-team runs: the start-up alone (9 runs of
    // the large meet's 100 athletes a team unless told otherwise).
    if (argc > 1 && QByteArray(argv[1]) == "--begin") {
        const QString gids = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath();
        QDir().mkpath(gids);
        return BeginAlleen(gids, argc > 3 ? std::max(1, atoi(argv[3])) : 100, argc > 4 ? std::max(1, atoi(argv[4])) : 9, out);
    }
    const QString basis = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(basis);
    const QStorageInfo disk(basis);
    out << "Folder " << basis << " on " << disk.device() << " (" << disk.fileSystemType() << ")\n";
    if (disk.fileSystemType() == "tmpfs")
        out << "  a memory file system: the draw's commits do not wait for a disk here\n";
    out.flush();

    // Athletes a team of the four meets (about 1,000, 4,000, 16,000 and
    // 64,000 athletes); further arguments give others. The largest meet is
    // not drawn (its goals are the import's and start-up's).
    int grootte[4] = {25, 100, 400, 1600};
    for (int i = 0; i < 4 && i + 2 < argc; ++i)
        grootte[i] = std::max(1, QString::fromLocal8Bit(argv[i + 2]).toInt());
    Uitslag u[4];
    for (int i = 0; i < 4; ++i) {
        out << "Building and timing the meet of " << grootte[i] << " athletes a team..." << Qt::endl;
        u[i] = Meet(basis, grootte[i], i < 3, out);
    }

    out << QStringLiteral("\n%1 %2 %3 %4 %5   growth 1k->16k, 1k->64k\n")
               .arg(QString(), -34)
               .arg(QStringLiteral("%1 ath.").arg(u[0].atlete), 11)
               .arg(QStringLiteral("%1 ath.").arg(u[1].atlete), 11)
               .arg(QStringLiteral("%1 ath.").arg(u[2].atlete), 11)
               .arg(QStringLiteral("%1 ath.").arg(u[3].atlete), 11);
    auto ry = [&](const QString &naam, double Uitslag::*veld) {
        const double a = u[0].*veld, c = u[2].*veld, e = u[3].*veld;
        out << QStringLiteral("%1 %2 %3 %4 %5   x%6, x%7\n")
                   .arg(naam, -34)
                   .arg(u[0].*veld, 11, 'f', 2)
                   .arg(u[1].*veld, 11, 'f', 2)
                   .arg(u[2].*veld, 11, 'f', 2)
                   .arg(u[3].*veld, 11, 'f', 2)
                   .arg(a > 0 ? c / a : 0, 0, 'f', 2)
                   .arg(a > 0 ? e / a : 0, 0, 'f', 2);
    };
    ry(QStringLiteral("Athlete click, median ms"), &Uitslag::atleetMed);
    ry(QStringLiteral("Athlete click, largest ms"), &Uitslag::atleetMaks);
    ry(QStringLiteral("Click after another copy's commit"), &Uitslag::naElders);
    ry(QStringLiteral("  the same, largest ms"), &Uitslag::naEldersMaks);
    ry(QStringLiteral("Reference: bare team query, ms"), &Uitslag::naEldersKaal);
    ry(QStringLiteral("Team click, median ms"), &Uitslag::spanMed);
    ry(QStringLiteral("Team click, largest ms"), &Uitslag::spanMaks);
    ry(QStringLiteral("Stickers, ms per athlete"), &Uitslag::plakPerAtleet);
    ry(QStringLiteral("Import, ms per workbook (median)"), &Uitslag::invoer);
    ry(QStringLiteral("Reference: bare import, ms (median)"), &Uitslag::invoerKaal);
    ry(QStringLiteral("Start-up, ms"), &Uitslag::begin);
    ry(QStringLiteral("Reference: bare window, ms"), &Uitslag::beginKaal);
    ry(QStringLiteral("Draw-all and store, ms"), &Uitslag::lootAlles);
    ry(QStringLiteral("Reference: plain UPDATE, ms"), &Uitslag::verwysing);
    for (int i = 0; i < 3; ++i)
        out << QStringLiteral("Draw-all at %1 athletes (%2 entries, %3 placed): x%4 of the reference\n")
                   .arg(u[i].atlete)
                   .arg(u[i].inskrywings)
                   .arg(u[i].geplaas)
                   .arg(u[i].verwysing > 0 ? u[i].lootAlles / u[i].verwysing : 0, 0, 'f', 1);

    for (int i = 0; i < 4; ++i)
        out << QStringLiteral("Import at %1 athletes: x%2 of the bare import; start-up x%3 of the bare window\n")
                   .arg(u[i].atlete)
                   .arg(u[i].invoerKaal > 0 ? u[i].invoer / u[i].invoerKaal : 0, 0, 'f', 1)
                   .arg(u[i].beginKaal > 0 ? u[i].begin / u[i].beginKaal : 0, 0, 'f', 1);

    // Ratios to the bare references of the same run, so that a busy
    // machine weighs on both sides.
    // The bare import waits for the disk's commit as the import does; on a
    // shared disk its median can swing several times over, so the goal is
    // judged on the import's own growth and the ratio is shown beside it.
    auto verhouding = [](const Uitslag &x) { return x.invoerKaal > 0 ? x.invoer / x.invoerKaal : 0; };
    const double invoerGroei = u[0].invoer > 0 ? u[3].invoer / u[0].invoer : 0;
    const double verhGroei = verhouding(u[0]) > 0 ? verhouding(u[3]) / verhouding(u[0]) : 0;
    out << '\n';
    out << Doel(QStringLiteral("Athlete and team click at 16,000, repaint included: median under 20 ms, largest under 50 ms"),
                u[2].atleetMed < 20 && u[2].atleetMaks < 50 && u[2].spanMed < 20 && u[2].spanMaks < 50);
    out << Doel(QStringLiteral("First athlete click after another copy's commit at 16,000: median under 50 ms (%1 ms, "
                               "x%2 of a bare query of the team's athletes)")
                    .arg(u[2].naElders, 0, 'f', 1)
                    .arg(u[2].naEldersKaal > 0 ? u[2].naElders / u[2].naEldersKaal : 0, 0, 'f', 0),
                u[2].naElders < 50);
    out << Doel(QStringLiteral("Stickers per athlete flat within x1.5 (1,000 -> 16,000)"),
                u[0].plakPerAtleet > 0 && u[2].plakPerAtleet / u[0].plakPerAtleet <= 1.5);
    out << Doel(QStringLiteral("Import of one 25-athlete workbook flat within x1.3 from 1,000 to 64,000 athletes: x%1 "
                               "(as a ratio to the bare import of the same run: x%2)")
                    .arg(invoerGroei, 0, 'f', 2)
                    .arg(verhGroei, 0, 'f', 2),
                invoerGroei > 0 && invoerGroei <= 1.3);
    for (int i : {1, 2})
        out << Doel(QStringLiteral("Draw-all at %1 athletes within x10 of the reference (x%2)")
                        .arg(u[i].atlete)
                        .arg(u[i].verwysing > 0 ? u[i].lootAlles / u[i].verwysing : 0, 0, 'f', 1),
                    u[i].verwysing > 0 && u[i].lootAlles / u[i].verwysing <= 10);
    // The large meet is the one of mksuite --large (100 athletes a team);
    // the bare window is built in the same process after the program's
    // start-up (fonts and styles loaded).
    out << Doel(QStringLiteral("Start-up of the large meet (%1 athletes) under 3x a bare window (x%2)")
                    .arg(u[1].atlete)
                    .arg(u[1].beginKaal > 0 ? u[1].begin / u[1].beginKaal : 0, 0, 'f', 1),
                u[1].beginKaal > 0 && u[1].begin / u[1].beginKaal < 3);
    out.flush();
    return 0;
}
