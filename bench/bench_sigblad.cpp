// Times the check and the import of a large team workbook (about 25 MB):
// 499 boys and 499 girls (a team holds at most 999 athletes) with every
// item column marked, relays with seed times, and a manager's sheets
// filled far beyond what a team workbook holds (numbers below the athletes
// and on the instructions sheet), its sheets named and headed as the
// template has them. Prints the seconds and the peak memory
// of the process, each of several runs (median), then the export of the
// team imported beside a bare xlsx writer of the same cells. Each goal is
// printed with "met" or "NOT met".
//
//   bench_sigblad --maak FILE   writes the workbook (xlsx) and stops
//   bench_sigblad --maak-breed FILE   the same with the numbers to the
//                               right of the athletes (rows that are read)
//   bench_sigblad FILE [RUNS]   checks and imports FILE (xlsx or legacy
//                               xls, for instance FILE saved by LibreOffice)
//                               RUNS times (5), then exports the team

#include "benchhulp.h"
#include "app/program.h"
#include "app/venster.h"
#include "data/globaal.h"
#include "data/suitebou.h"
#include "exchange/invoer.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "platform/workbook/workbook.h"
#include "teams/spanne.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <zip.h>

using namespace bank;

namespace {

QByteArray Kop()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
}

QByteArray Sel(int r, int c, const QByteArray &inhoud)
{
    static const char *l = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QByteArray ref;
    for (int n = c; n > 0; n = (n - 1) / 26)
        ref.prepend(l[(n - 1) % 26]);
    return "<c r=\"" + ref + QByteArray::number(r) + "\"" + inhoud + "</c>";
}

QByteArray Teks(const QByteArray &t) { return " t=\"inlineStr\"><is><t>" + t + "</t></is>"; }

// The template's sheet names and, per sheet, its rows 1 and 2 (titles and
// headings) as sheet XML, from a program folder made for the purpose: the
// check finds the sheets and compares the headings by them.
struct Sjabloon {
    QList<QByteArray> name;
    QList<QByteArray> koppe;
};
Sjabloon LeesSjabloon()
{
    Sjabloon s;
    QTemporaryDir dir;
    suite::Opsies o;
    o.inhoud = suite::Inhoud::Leeg;
    suite::BouProgramGids(dir.path(), o);
    auto wb = workbook::Workbook::open(dir.filePath(QStringLiteral("Span.xls")));
    for (int b = 1; b <= 5; ++b) {
        workbook::Worksheet &blad = wb->sheet(b);
        const int kolomme = blad.lastColumn();
        QByteArray x;
        for (int r = 1; r <= 2; ++r) {
            x += "<row r=\"" + QByteArray::number(r) + "\">";
            for (int c = 1; c <= kolomme; ++c)
                if (!blad.text(r, c).isEmpty())
                    x += Sel(r, c, Teks(blad.text(r, c).toHtmlEscaped().toUtf8()));
            x += "</row>";
        }
        s.name << wb->sheetName(b).toHtmlEscaped().toUtf8();
        s.koppe << x;
    }
    return s;
}
QByteArray Getal(double d) { return "><v>" + QByteArray::number(d, 'g', 15) + "</v>"; }

// Rows of random numbers from row `van`, `kolomme` a row, until `grootte`
// bytes of XML.
void Vul(QByteArray &x, int van, int kolomme, qint64 grootte)
{
    auto *rng = QRandomGenerator::global();
    for (int r = van; x.size() < grootte; ++r) {
        x += "<row r=\"" + QByteArray::number(r) + "\">";
        for (int c = 1; c <= kolomme; ++c)
            x += Sel(r, c, Getal(rng->generateDouble() * 1e6));
        x += "</row>";
    }
}

// breed: the extra numbers stand to the right of the athletes, in the
// rows that are read, instead of below them.
QByteArray Atlete(const QByteArray &koppe, const char *sm, qint64 ekstra, bool breed)
{
    auto *rng = QRandomGenerator::global();
    QByteArray x = Kop() + koppe;
    for (int r = 3; r <= 501; ++r) {
        x += "<row r=\"" + QByteArray::number(r) + "\">";
        x += Sel(r, 1, Getal(r));
        x += Sel(r, 2, Getal(13));
        x += Sel(r, 3, Teks(QByteArray(sm) + "naam" + QByteArray::number(r)));
        x += Sel(r, 4, Teks("Van" + QByteArray::number(r)));
        x += Sel(r, 5, Teks("08010150000" + QByteArray::number(r)));
        for (int k = 1; k <= 80; ++k)
            x += Sel(r, k + 5, Teks("x"));
        for (int c = 86; breed && c < 86 + ekstra / (499 * 34); ++c)
            x += Sel(r, c, Getal(rng->generateDouble() * 1e6));
        x += "</row>";
    }
    if (!breed)
        Vul(x, 1002, 20, x.size() + ekstra);
    return x + "</sheetData></worksheet>";
}

QByteArray Span(const QByteArray &koppe)
{
    QByteArray x = Kop() + koppe;
    x += "<row r=\"5\">" + Sel(5, 3, Teks("Groot Span")) + "</row><row r=\"6\">" + Sel(6, 3, Teks("GROOT")) + "</row>";
    return x + "</sheetData></worksheet>";
}

QByteArray Aflosse(const QByteArray &koppe)
{
    QByteArray x = Kop() + koppe;
    for (int r = 3; r <= 22; ++r) {
        x += "<row r=\"" + QByteArray::number(r) + "\">" + Sel(r, 3, Getal(r + 3)) + Sel(r, 4, Teks("x")) + Sel(r, 5, Teks("x"));
        for (int c = 6; c <= 17; ++c)
            x += Sel(r, c, Teks("3:45.2"));
        x += "</row>";
    }
    return x + "</sheetData></worksheet>";
}

void Skryf(const QString &pad, const std::vector<std::pair<QByteArray, QByteArray>> &dele)
{
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(pad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const auto &[n, d] : dele)
        zip_file_add(za, n.constData(), zip_source_buffer(za, d.constData(), zip_uint64_t(d.size()), 0), 0);
    zip_close(za);
}

void Werkboek(const QString &pad, bool breed)
{
    const Sjabloon sj = LeesSjabloon();
    QByteArray blad1 = Kop() + sj.koppe[0];
    Vul(blad1, 3, 40, 26LL * 1024 * 1024);
    blad1 += "</sheetData></worksheet>";
    std::vector<std::pair<QByteArray, QByteArray>> dele = XlsxRaam(5);
    for (auto &[naam, data] : dele)
        if (naam == "xl/workbook.xml")
            for (int b = 1; b <= 5; ++b)
                data.replace("name=\"Blad" + QByteArray::number(b) + "\"", "name=\"" + sj.name[b - 1] + "\"");
    dele.emplace_back("xl/worksheets/sheet1.xml", blad1);
    dele.emplace_back("xl/worksheets/sheet2.xml", Span(sj.koppe[1]));
    dele.emplace_back("xl/worksheets/sheet3.xml", Aflosse(sj.koppe[2]));
    dele.emplace_back("xl/worksheets/sheet4.xml", Atlete(sj.koppe[3], "S", 26LL * 1024 * 1024, breed));
    dele.emplace_back("xl/worksheets/sheet5.xml", Atlete(sj.koppe[4], "M", 26LL * 1024 * 1024, breed));
    Skryf(pad, dele);
}


struct Rondte {
    double kontrole = 0, invoer = 0, piek = 0, uitvoer = 0, kaal = 0, kaal6 = 0;
    bool goed = false;
};

// One run in a new program folder below the current folder: the check and
// the import of the workbook, then the export of the team it made beside a
// bare writer of the same cells.
Rondte Loop(const QString &bron, QTextStream &out)
{
    Rondte u;
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench_sigblad-XXXXXX"));
    // BENCH_KEEP=1 keeps the folder with the workbooks for a look.
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("BENCH_KEEP"));
    suite::Opsies o;
    o.inhoud = suite::Inhoud::Leeg;
    suite::BouProgramGids(dir.path(), o);
    if (!Program::instance().Begin(dir.path() + QLatin1Char('/')))
        return u;
    QApplication::processEvents();
    const QString naam = QFileInfo(bron).fileName();
    QFile::copy(bron, dir.path() + QStringLiteral("/Import/") + naam);

    HoofVenster *w = Program::instance().frmAfr3();
    InvoerBlad &in = w->invoer();
    in.StelGids(dir.path() + QStringLiteral("/Import"));
    HerstelPiek();
    QElapsedTimer t;
    t.start();
    const bool goed = in.KiesLeer(naam);
    u.kontrole = t.nsecsElapsed() / 1e9;
    t.restart();
    const bool ingevoer = in.VoerIn();
    u.invoer = t.nsecsElapsed() / 1e9;
    u.piek = PiekMb();
    u.goed = goed && ingevoer;
    out << "  check: " << (goed ? "passed" : "failed") << ", " << u.kontrole << " s (male " << in.flxSpnImp->text(1, 1)
        << ", female " << in.flxSpnImp->text(2, 1) << "); import: " << (ingevoer ? "done" : "failed") << ", " << u.invoer
        << " s; peak " << u.piek << " MB" << Qt::endl;

    // The export of the team just imported.
    grid::Grid *spanne = w->spanne().flxSpan[1];
    if (spanne->rows() > 1) {
        spanne->clickCell(1, 0);
        in.txtFileIO->setText(QStringLiteral("uit"));
        t.restart();
        const bool uit = in.VoerUit();
        u.uitvoer = Ms(t);
        const QString pad = dir.path() + QStringLiteral("/Import/uit.xls");
        if (uit) {
            const auto selle = LeesSelle(pad);
            u.kaal = KaalXlsx(selle, dir.filePath(QStringLiteral("kaal.xlsx")));
            u.kaal6 = KaalXlsx(selle, dir.filePath(QStringLiteral("kaal6.xlsx")), 6);
        }
        out << "  export: " << u.uitvoer << " ms, bare writer of the same cells " << u.kaal << " ms (at the export's deflate level 6: "
            << u.kaal6 << " ms)" << Qt::endl;
    }
    Program::instance().herstel();
    G().sluitAlles();
    G() = Globaal();
    return u;
}

} // namespace

int main(int argc, char **argv)
{
    Voorberei();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // Messages are answered "Yes" here, and shown.
    desktop::stelHanteerder([&out](const desktop::Boodskap &b) {
        out << "message: " << b.text.left(300) << Qt::endl;
        return desktop::Antwoord::Yes;
    });

    const QStringList args = app.arguments();
    if (args.size() >= 3 && (args[1] == QLatin1String("--maak") || args[1] == QLatin1String("--maak-breed"))) {
        Werkboek(args[2], args[1] == QLatin1String("--maak-breed"));
        return 0;
    }
    if (args.size() < 2) {
        out << "usage: bench_sigblad --maak FILE | --maak-breed FILE | FILE [RUNS]" << Qt::endl;
        return 2;
    }
    const int rondtes = args.size() > 2 ? std::max(1, args[2].toInt()) : 5;
    out << "workbook: " << QFileInfo(args[1]).fileName() << ", " << QFileInfo(args[1]).size() / (1024.0 * 1024.0) << " MB, "
        << rondtes << " runs, each in a new program folder below " << QDir::currentPath() << Qt::endl;
    std::vector<double> saam, piek, uit, kaal, verh, kaal6, verh6;
    bool goed = true;
    for (int r = 0; r < rondtes; ++r) {
        out << "run " << r + 1 << ":" << Qt::endl;
        const Rondte u = Loop(args[1], out);
        goed = goed && u.goed;
        saam.push_back(u.kontrole + u.invoer);
        piek.push_back(u.piek);
        uit.push_back(u.uitvoer);
        kaal.push_back(u.kaal);
        if (u.kaal > 0)
            verh.push_back(u.uitvoer / u.kaal);
        kaal6.push_back(u.kaal6);
        if (u.kaal6 > 0)
            verh6.push_back(u.uitvoer / u.kaal6);
    }
    out << QStringLiteral("\nCheck and import: median %1 s (largest %2 s); peak memory median %3 MB (largest %4 MB)\n")
               .arg(Mediaan(saam), 0, 'f', 2)
               .arg(Grootste(saam), 0, 'f', 2)
               .arg(Mediaan(piek), 0, 'f', 0)
               .arg(Grootste(piek), 0, 'f', 0);
    out << QStringLiteral("Export of the team: median %1 ms, bare writer of the same cells median %2 ms: x%3 (largest x%4)\n")
               .arg(Mediaan(uit), 0, 'f', 1)
               .arg(Mediaan(kaal), 0, 'f', 1)
               .arg(Mediaan(verh), 0, 'f', 2)
               .arg(Grootste(verh), 0, 'f', 2);
    // The export packs its parts at deflate level 6, the bare writer at
    // libzip's default (9): the same writer at level 6 shows what the
    // export costs beyond the packing.
    out << QStringLiteral("Bare writer at the export's deflate level 6: median %1 ms: x%2 (largest x%3)\n")
               .arg(Mediaan(kaal6), 0, 'f', 1)
               .arg(Mediaan(verh6), 0, 'f', 2)
               .arg(Grootste(verh6), 0, 'f', 2);
    out << "The machine may be busy: the export is given as a ratio to its bare writer in the same run.\n";
    out << Doel(QStringLiteral("Check + import under 3 s (median)"), goed && Mediaan(saam) < 3);
    out << Doel(QStringLiteral("Check + import under 500 MB (largest peak)"), goed && Grootste(piek) < 500);
    out << Doel(QStringLiteral("Export under 2x a bare xlsx writer of the same cells (median)"), !verh.empty() && Mediaan(verh) < 2);
    out.flush();
    return goed ? 0 : 1;
}
