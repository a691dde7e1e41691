// Times printing on the large meet (4,000 athletes, ten runs) and on one of
// 64,000 athletes (five runs), every item drawn: all draw cards in one
// click (build, Draw.doc and the preview shown), their PDF, and the team
// list of every team, each run beside a bare reference drawn right after
// it: QPdfWriter and QPainter drawing as many pages of a 62 x 6 table of
// text and lines. Also the memory peak while the cards print. Each goal is
// printed with "met" or "NOT met". Run it from a folder on disk: the meet,
// the documents and the PDFs are written below the current folder.

#include "benchhulp.h"
#include "app/program.h"
#include "app/venster.h"
#include "cards/kaarte.h"
#include "data/globaal.h"
#include "data/suitebou.h"
#include "draw/loting.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "platform/printdoc/dokument.h"
#include "report/frmpp.h"
#include "teamreports/verslae.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>

using namespace bank;

namespace {

// The reference: pages of a 62 x 6 table (each cell's text and the grid's
// lines) drawn on a QPdfWriter at 600 dpi.
double Verwysing(int bladsye, const QString &pad)
{
    QElapsedTimer t;
    t.start();
    QPdfWriter w(pad);
    w.setResolution(600);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&w);
    QFont f(QStringLiteral("DejaVu Sans Condensed"));
    f.setPointSizeF(8 * 1440.0 / 600);
    p.setFont(f);
    const double kol = 1700, ry = 240, x0 = 500, y0 = 900;
    for (int b = 0; b < bladsye; ++b) {
        if (b > 0)
            w.newPage();
        p.save();
        p.scale(600 / 1440.0, 600 / 1440.0);
        p.setPen(QPen(Qt::black, 15));
        for (int r = 0; r < 62; ++r)
            for (int k = 0; k < 6; ++k)
                p.drawText(QPointF(x0 + k * kol + 60, y0 + r * ry + 190), QStringLiteral("Sel %1 %2").arg(r).arg(k));
        for (int r = 0; r <= 62; ++r)
            p.drawLine(QLineF(x0, y0 + r * ry, x0 + 6 * kol, y0 + r * ry));
        for (int k = 0; k <= 6; ++k)
            p.drawLine(QLineF(x0 + k * kol, y0, x0 + k * kol, y0 + 62 * ry));
        p.restore();
    }
    p.end();
    return Ms(t);
}

struct Uitslag {
    int atlete = 0, bladsye = 0, spanBladsye = 0;
    std::vector<double> kaarte, kaartVerw, piek, spanlys, spanVerw;
    double odf = 0, pdf = 0, pdfVerw = 0;
};

// One meet of `perSpan` athletes a team (40 teams), every item drawn; the
// cards and the team list each printed `rondtes` times, each run beside its
// bare reference drawn right after it.
Uitslag Meet(int perSpan, int rondtes, QTextStream &out)
{
    Uitslag u;
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench_print-XXXXXX"));
    // BENCH_KEEP=1 keeps the folder with the documents for a look.
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("BENCH_KEEP"));
    suite::Opsies o;
    o.inhoud = suite::Inhoud::Groot;
    o.atletePerSpan = perSpan;
    out << "Building the meet of " << perSpan << " athletes a team in " << dir.path() << "..." << Qt::endl;
    suite::BouProgramGids(dir.path(), o);
    if (!Program::instance().Begin(dir.path() + QLatin1Char('/')))
        return u;
    QApplication::processEvents();
    u.atlete = G().dbMeet->scalar(QStringLiteral("Select count(*) from Atld30")).toInt();

    HoofVenster *w = Program::instance().frmAfr3();
    LotingBlad &l = w->loting();
    l.SaaiToeval(1234u);
    l.cmdMerk->click(); // every item marked
    l.optMetode[0]->setChecked(true);
    out << "Drawing every item..." << Qt::endl;
    l.cmdAloot->click();

    printdoc::Dokument &d = report::Vsp();
    QElapsedTimer t;
    SpanVerslagBlad &v = w->verslae();
    v.chkSSpanne->setChecked(true);
    for (int r = 0; r < rondtes; ++r) {
        // All draw cards, one click: build, Draw.doc, preview shown.
        HerstelPiek();
        t.restart();
        w->kaarte().cmdDruk->click();
        QApplication::processEvents();
        u.kaarte.push_back(Ms(t));
        u.piek.push_back(PiekMb());
        u.bladsye = d.aantalBladsye();
        u.kaartVerw.push_back(Verwysing(u.bladsye, dir.filePath(QStringLiteral("verwysing.pdf"))));
        if (r == 0) {
            t.restart();
            d.skryfOdf(dir.filePath(QStringLiteral("weer.doc")));
            u.odf = Ms(t);
            t.restart();
            d.skryfPdf(dir.filePath(QStringLiteral("kaarte.pdf")));
            u.pdf = Ms(t);
            u.pdfVerw = u.kaartVerw.back();
        }
        // The team list of every team.
        t.restart();
        v.cmdSlys[1]->click();
        QApplication::processEvents();
        u.spanlys.push_back(Ms(t));
        u.spanBladsye = d.aantalBladsye();
        u.spanVerw.push_back(Verwysing(u.spanBladsye, dir.filePath(QStringLiteral("verwysing2.pdf"))));
        out << QStringLiteral("  run %1: cards %2 ms (bare %3 ms, x%4, peak %5 MB), team list %6 ms (bare %7 ms)\n")
                   .arg(r + 1)
                   .arg(u.kaarte.back(), 0, 'f', 0)
                   .arg(u.kaartVerw.back(), 0, 'f', 0)
                   .arg(u.kaarte.back() / u.kaartVerw.back(), 0, 'f', 2)
                   .arg(u.piek.back(), 0, 'f', 0)
                   .arg(u.spanlys.back(), 0, 'f', 0)
                   .arg(u.spanVerw.back(), 0, 'f', 0)
            << Qt::flush;
    }
    Program::instance().herstel();
    G().sluitAlles();
    G() = Globaal();
    return u;
}

} // namespace

// bench_print [ATHLETES-A-TEAM [RUNS]] ...: pairs of a meet size and its
// runs; by default the meet of 100 athletes a team (4,000) ten times and
// the meet of 1,600 a team (64,000) five times.
int main(int argc, char **argv)
{
    Voorberei();
    QApplication app(argc, argv);
    QTextStream out(stdout);

    std::vector<std::pair<int, int>> meets{{100, 10}, {1600, 5}};
    if (argc > 1) {
        meets.clear();
        for (int i = 1; i < argc; i += 2)
            meets.emplace_back(std::max(1, QString::fromLocal8Bit(argv[i]).toInt()),
                               i + 1 < argc ? std::max(1, QString::fromLocal8Bit(argv[i + 1]).toInt()) : 5);
    }
    std::vector<Uitslag> uitslae;
    for (const auto &[perSpan, rondtes] : meets)
        uitslae.push_back(Meet(perSpan, rondtes, out));

    out << "\nThe machine may be busy: each run is given as a ratio to its bare reference drawn right after it.\n";
    for (const Uitslag &u : uitslae) {
        std::vector<double> verh;
        for (size_t i = 0; i < u.kaarte.size(); ++i)
            verh.push_back(u.kaarte[i] / u.kaartVerw[i]);
        std::vector<double> spanVerh;
        for (size_t i = 0; i < u.spanlys.size(); ++i)
            spanVerh.push_back(u.spanlys[i] / u.spanVerw[i]);
        out << QStringLiteral("\n%1 athletes, %2 runs: draw cards %3 pages, team list %4 pages\n")
                   .arg(u.atlete)
                   .arg(u.kaarte.size())
                   .arg(u.bladsye)
                   .arg(u.spanBladsye);
        out << QStringLiteral("  All draw cards, one click: median %1 ms (largest %2), x%3 of the bare PDF (largest x%4); "
                              "peak %5 MB (largest %6)\n")
                   .arg(Mediaan(u.kaarte), 0, 'f', 0)
                   .arg(Grootste(u.kaarte), 0, 'f', 0)
                   .arg(Mediaan(verh), 0, 'f', 2)
                   .arg(Grootste(verh), 0, 'f', 2)
                   .arg(Mediaan(u.piek), 0, 'f', 0)
                   .arg(Grootste(u.piek), 0, 'f', 0);
        out << QStringLiteral("  ODF export alone, again: %1 ms; PDF of the cards: %2 ms (x%3 of the bare PDF)\n")
                   .arg(u.odf, 0, 'f', 0)
                   .arg(u.pdf, 0, 'f', 0)
                   .arg(u.pdfVerw > 0 ? u.pdf / u.pdfVerw : 0, 0, 'f', 2);
        out << QStringLiteral("  Team list of all 40 teams: median %1 ms (largest %2), x%3 of its bare PDF\n")
                   .arg(Mediaan(u.spanlys), 0, 'f', 0)
                   .arg(Grootste(u.spanlys), 0, 'f', 0)
                   .arg(Mediaan(spanVerh), 0, 'f', 2);
        if (u.atlete <= 5000) {
            out << Doel(QStringLiteral("  Cards at %1 athletes: every run at most x0.6 of the bare PDF").arg(u.atlete),
                        !verh.empty() && Grootste(verh) <= 0.6);
            out << Doel(QStringLiteral("  Team list of 40 teams under 0.5 s (median)"), !u.spanlys.empty() && Mediaan(u.spanlys) < 500);
        } else {
            out << Doel(QStringLiteral("  Team list at %1 athletes under 5 s (median)").arg(u.atlete),
                        !u.spanlys.empty() && Mediaan(u.spanlys) < 5000);
            out << Doel(QStringLiteral("  All cards at %1 athletes under 10 s (median)").arg(u.atlete),
                        !u.kaarte.empty() && Mediaan(u.kaarte) < 10000);
            out << Doel(QStringLiteral("  All cards at %1 athletes under 300 MB (largest peak)").arg(u.atlete),
                        !u.piek.empty() && Grootste(u.piek) < 300);
        }
    }
    out.flush();
    return 0;
}
