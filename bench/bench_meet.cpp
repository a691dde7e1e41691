// Times the handlers that grow with the meet, on meets of 40 teams and 250
// program rows at 25, 100 and 400 athletes a team (about 1,000, 4,000 and
// 16,000 athletes): an athlete click and a team click (median and largest),
// the sticker sheet per athlete printed, a team workbook import, and the
// draw-all and store beside a plain SQLite update of the same rows in one
// transaction. The meets are built in a folder on disk: the first argument,
// else the current folder (the commits of a draw wait for the disk, so a
// memory file system would flatter them).

#include "benchhulp.h"
#include "app/program.h"
#include "app/venster.h"
#include "athletes/atlete.h"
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
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <map>
#include <vector>

using namespace bank;

namespace {

double Mediaan(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Grootste(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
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

struct Uitslag {
    int atlete = 0, inskrywings = 0;
    double atleetMed = 0, atleetMaks = 0, spanMed = 0, spanMaks = 0;
    double plakPerAtleet = 0;
    int plakAtlete = 0;
    double invoer = 0;
    double lootAlles = 0, verwysing = 0;
    int geplaas = 0;
};

Uitslag Meet(const QString &basis, int perSpan, QTextStream &out)
{
    Uitslag u;
    QTemporaryDir dir(basis + QStringLiteral("/bench_meet-XXXXXX"));
    const QString gids = dir.path();
    suite::Opsies o;
    o.inhoud = suite::Inhoud::Groot;
    o.atletePerSpan = perSpan;
    suite::BouProgramGids(gids, o);
    if (!Program::instance().Begin(gids + QLatin1Char('/')))
        return u;
    QApplication::processEvents();
    HoofVenster *w = Program::instance().frmAfr3();
    Globaal &g = G();
    u.atlete = g.dbMeet->scalar(QStringLiteral("Select count(*) from Atld30")).toInt();
    u.inskrywings = g.dbMeet->scalar(QStringLiteral("Select count(*) from Atld37")).toInt();
    QElapsedTimer t;

    // Team clicks on the teams tab: every team once.
    grid::Grid *spanne = w->spanne().flxSpan[1];
    std::vector<double> spanTye;
    for (int r = 1; r < spanne->rows(); ++r) {
        t.start();
        spanne->clickCell(r, 0);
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
        atleetTye.push_back(Ms(t));
    }
    u.atleetMed = Mediaan(atleetTye);
    u.atleetMaks = Grootste(atleetTye);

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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString basis = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(basis);
    const QStorageInfo disk(basis);
    out << "Folder " << basis << " on " << disk.device() << " (" << disk.fileSystemType() << ")\n";
    if (disk.fileSystemType() == "tmpfs")
        out << "  a memory file system: the draw's commits do not wait for a disk here\n";
    out.flush();

    desktop::stelHanteerder([](const desktop::Boodskap &) { return desktop::Antwoord::Ok; });
    desktop::stelBeginHanteerder([](const QString &, const QStringList &) { return true; });

    // Athletes a team of the three meets; further arguments give others.
    int grootte[3] = {25, 100, 400};
    for (int i = 0; i < 3 && i + 2 < argc; ++i)
        grootte[i] = std::max(1, QString::fromLocal8Bit(argv[i + 2]).toInt());
    Uitslag u[3];
    for (int i = 0; i < 3; ++i) {
        out << "Building and timing the meet of " << grootte[i] << " athletes a team..." << Qt::endl;
        u[i] = Meet(basis, grootte[i], out);
    }

    out << QStringLiteral("\n%1 %2 %3 %4   growth 1k->16k\n")
               .arg(QString(), -34)
               .arg(QStringLiteral("%1 ath.").arg(u[0].atlete), 11)
               .arg(QStringLiteral("%1 ath.").arg(u[1].atlete), 11)
               .arg(QStringLiteral("%1 ath.").arg(u[2].atlete), 11);
    auto ry = [&](const QString &naam, double Uitslag::*veld) {
        const double a = u[0].*veld, c = u[2].*veld;
        out << QStringLiteral("%1 %2 %3 %4   x%5\n")
                   .arg(naam, -34)
                   .arg(u[0].*veld, 11, 'f', 2)
                   .arg(u[1].*veld, 11, 'f', 2)
                   .arg(u[2].*veld, 11, 'f', 2)
                   .arg(a > 0 ? c / a : 0, 0, 'f', 2);
    };
    ry(QStringLiteral("Athlete click, median ms"), &Uitslag::atleetMed);
    ry(QStringLiteral("Athlete click, largest ms"), &Uitslag::atleetMaks);
    ry(QStringLiteral("Team click, median ms"), &Uitslag::spanMed);
    ry(QStringLiteral("Team click, largest ms"), &Uitslag::spanMaks);
    ry(QStringLiteral("Stickers, ms per athlete"), &Uitslag::plakPerAtleet);
    ry(QStringLiteral("Import, ms per workbook (median)"), &Uitslag::invoer);
    ry(QStringLiteral("Draw-all and store, ms"), &Uitslag::lootAlles);
    ry(QStringLiteral("Reference: plain UPDATE, ms"), &Uitslag::verwysing);
    for (int i = 0; i < 3; ++i)
        out << QStringLiteral("Draw-all at %1 athletes (%2 entries, %3 placed): x%4 of the reference\n")
                   .arg(u[i].atlete)
                   .arg(u[i].inskrywings)
                   .arg(u[i].geplaas)
                   .arg(u[i].verwysing > 0 ? u[i].lootAlles / u[i].verwysing : 0, 0, 'f', 1);

    auto doel = [&](const QString &naam, bool gehaal) {
        out << naam << ": " << (gehaal ? "met" : "NOT met") << '\n';
    };
    out << '\n';
    doel(QStringLiteral("Athlete and team click at 16,000: median under 20 ms, largest under 50 ms"),
         u[2].atleetMed < 20 && u[2].atleetMaks < 50 && u[2].spanMed < 20 && u[2].spanMaks < 50);
    doel(QStringLiteral("Stickers per athlete flat within x1.5"),
         u[0].plakPerAtleet > 0 && u[2].plakPerAtleet / u[0].plakPerAtleet <= 1.5);
    doel(QStringLiteral("Import per workbook flat within x1.5"), u[0].invoer > 0 && u[2].invoer / u[0].invoer <= 1.5);
    doel(QStringLiteral("Draw-all of the large meet within x10 of the reference"),
         u[2].verwysing > 0 && u[2].lootAlles / u[2].verwysing <= 10);
    out.flush();
    return 0;
}
