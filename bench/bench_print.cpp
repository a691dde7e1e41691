// Times printing on the large meet (every item drawn): all draw cards in
// one click (build, Draw.doc and the preview shown), their PDF, and the team
// list of every team, each beside a bare reference: QPdfWriter and QPainter
// drawing as many pages of a 62 x 6 table of text and lines. Also the
// memory peak while the cards print. Run it from a folder on disk: the
// meet, the documents and the PDFs are written below the current folder.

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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench_print-XXXXXX"));
    // BENCH_KEEP=1 keeps the folder with the documents for a look.
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("BENCH_KEEP"));
    suite::Opsies o;
    o.inhoud = suite::Inhoud::Groot;
    out << "Building the large meet in " << dir.path() << "..." << Qt::endl;
    suite::BouProgramGids(dir.path(), o);

    desktop::stelHanteerder([](const desktop::Boodskap &) { return desktop::Antwoord::Ok; });
    desktop::stelBeginHanteerder([](const QString &, const QStringList &) { return true; });
    if (!Program::instance().Begin(dir.path() + QLatin1Char('/')))
        return 1;
    QApplication::processEvents();

    HoofVenster *w = Program::instance().frmAfr3();
    LotingBlad &l = w->loting();
    l.SaaiToeval(1234u);
    l.cmdMerk->click(); // every item marked
    l.optMetode[0]->setChecked(true);
    out << "Drawing every item..." << Qt::endl;
    l.cmdAloot->click();

    printdoc::Dokument &d = report::Vsp();
    QElapsedTimer t;

    // All draw cards, one click: build, Draw.doc, preview shown.
    HerstelPiek();
    t.restart();
    w->kaarte().cmdDruk->click();
    QApplication::processEvents();
    const double kaarte = Ms(t);
    const double piek = PiekMb();
    const int bladsye = d.aantalBladsye();
    const QString drawDoc = G().gGidsData + QStringLiteral("Draw.doc");

    t.restart();
    d.skryfOdf(dir.filePath(QStringLiteral("weer.doc")));
    const double odf = Ms(t);

    t.restart();
    d.skryfPdf(dir.filePath(QStringLiteral("kaarte.pdf")));
    const double pdf = Ms(t);

    const double verw = Verwysing(bladsye, dir.filePath(QStringLiteral("verwysing.pdf")));

    // The team list of every team.
    SpanVerslagBlad &v = w->verslae();
    v.chkSSpanne->setChecked(true);
    t.restart();
    v.cmdSlys[1]->click();
    QApplication::processEvents();
    const double spanlys = Ms(t);
    const int spanBladsye = d.aantalBladsye();
    const double spanVerw = Verwysing(spanBladsye, dir.filePath(QStringLiteral("verwysing2.pdf")));

    auto ry = [&](const QString &naam, double ms, double verwysing) {
        out << QStringLiteral("%1 %2 ms   x%3 of the reference (%4 ms)\n")
                   .arg(naam, -52)
                   .arg(ms, 9, 'f', 1)
                   .arg(ms / verwysing, 0, 'f', 2)
                   .arg(verwysing, 0, 'f', 1);
    };
    out << QStringLiteral("Draw cards: %1 pages (Draw.doc %2 KB); team list: %3 pages\n")
               .arg(bladsye)
               .arg(QFileInfo(drawDoc).size() / 1024)
               .arg(spanBladsye);
    ry(QStringLiteral("All draw cards, one click (build, Draw.doc, preview)"), kaarte, verw);
    ry(QStringLiteral("  of which the ODF export alone, again"), odf, verw);
    ry(QStringLiteral("PDF of the draw cards"), pdf, verw);
    ry(QStringLiteral("Team list of all teams"), spanlys, spanVerw);
    out << QStringLiteral("Memory peak while printing all cards: %1 MB\n").arg(piek, 0, 'f', 1);
    const bool ok = kaarte < 3000 && kaarte <= 0.6 * verw && pdf < 5000 && spanlys < 1000 && piek < 200;
    out << QStringLiteral("Goals (cards < 3 s and <= x0.6, PDF < 5 s, team list < 1 s, peak < 200 MB): %1\n")
               .arg(ok ? QStringLiteral("met") : QStringLiteral("NOT met"));
    out.flush();
    Program::instance().herstel();
    G().sluitAlles();
    return 0;
}
