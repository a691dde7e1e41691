// The exported document shows the same pages in the word processor as in
// the preview: every exported kind (cards, the draw summary, timekeeper and
// wind sheets, the team list, sticker sheets), made by the real program from
// small meets whose texts wrap in their cells, is converted to PDF by
// LibreOffice (when it is installed) and holds the same pages with every
// word within 1 mm of where the program's own PDF puts it (word boxes from
// pdftotext -bbox).

#include "cards/kaarthulp.h"
#include "sheets/velhulp.h"
#include "stickers/plakhulp.h"
#include "support/libreoffice.h"
#include "teamreports/verslaghulp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>

namespace {

constexpr double Mm = 72 / 25.4; // PDF points in a millimetre

struct Woord {
    QString teks;
    double x = 0, y = 0; // top left corner, points
};
using Bladsye = QList<QList<Woord>>; // a page's size first, as a word "" at (width, height)

// The words of each page of a PDF, from pdftotext -bbox.
Bladsye Woorde(const QString &pdf, QString *fout)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        *fout = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    Bladsye b;
    QXmlStreamReader x(p.readAllStandardOutput());
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("page")) {
            b << QList<Woord>{Woord{QString(), x.attributes().value(QLatin1String("width")).toDouble(),
                                    x.attributes().value(QLatin1String("height")).toDouble()}};
        } else if (x.name() == QLatin1String("word") && !b.isEmpty()) {
            Woord w;
            w.x = x.attributes().value(QLatin1String("xMin")).toDouble();
            w.y = x.attributes().value(QLatin1String("yMin")).toDouble();
            // A ligature ("ﬁ", "ﬂ") as its letters: the program's PDF
            // draws them, LibreOffice's need not.
            w.teks = x.readElementText().normalized(QString::NormalizationForm_KC);
            b.last() << w;
        }
    }
    return b;
}

// Every word of the program's PDF stands, page by page, within 1 mm of the
// same word in LibreOffice's PDF, and the other way round.
void Vergelyk(const QString &eie, const QString &lo)
{
    QString fout;
    const Bladsye a = Woorde(eie, &fout);
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
    const Bladsye b = Woorde(lo, &fout);
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
    QCOMPARE(b.size(), a.size());
    for (int p = 0; p < a.size(); ++p) {
        QList<Woord> oor = b[p];
        QStringList tekste;
        for (const Woord &w : a[p])
            tekste << w.teks;
        QVERIFY2(a[p].size() > 1, qPrintable(QString::number(p)));
        // The same paper the same way round: the page's size stands as its
        // first "word".
        for (const Woord &w : a[p]) {
            int beste = -1;
            double afstand = 1e9;
            for (int i = 0; i < oor.size(); ++i) {
                if (oor[i].teks != w.teks)
                    continue;
                const double d = std::max(std::abs(oor[i].x - w.x), std::abs(oor[i].y - w.y));
                if (d < afstand)
                    afstand = d, beste = i;
            }
            QVERIFY2(beste >= 0, qPrintable(QStringLiteral("page %1: \"%2\" not in LibreOffice's page").arg(p + 1).arg(w.teks)));
            QVERIFY2(afstand <= Mm,
                     qPrintable(QStringLiteral("page %1: \"%2\" at (%3, %4) pt, in LibreOffice %5 mm away (%6, %7)")
                                    .arg(p + 1)
                                    .arg(w.teks)
                                    .arg(w.x)
                                    .arg(w.y)
                                    .arg(afstand / Mm, 0, 'f', 2)
                                    .arg(oor[beste].x)
                                    .arg(oor[beste].y)));
            oor.removeAt(beste);
        }
        QVERIFY2(oor.isEmpty(), qPrintable(QStringLiteral("page %1: LibreOffice shows more words: %2")
                                               .arg(p + 1)
                                               .arg(oor.isEmpty() ? QString() : oor.first().teks)));
    }
}

// A heat of eight lanes, one athlete of each team in lanes 2 to 7.
void KaartMeet(toets::Gids &g)
{
    const int tnom = 1101; // 100m boys of 13 (track)
    kt::Meet(g);
    kt::Spanne(g);
    kt::Prog(g, 7, QString(), tnom, 0, QStringLiteral("10:15"));
    for (int a = 1; a <= 6; ++a)
        kt::Deelnemer(g, 1 + a % 3, a, tnom, 0, 1, a + 1);
}

// One heat of a distance item with a lap-counter card: 3000m (7 laps) or a
// 10km walk (25 laps), six athletes in lanes 2 to 7.
void RondteMeet(toets::Gids &g, int rondtes)
{
    const int tnom = 9103;
    kt::Meet(g);
    kt::Spanne(g);
    if (rondtes == 25)
        kt::KatItem(g, tnom, 6, QStringLiteral("S"), 19, 16); // 10km walk
    else
        kt::KatItem(g, tnom, 2, QStringLiteral("S"), 19, 6); // 3000m
    kt::Prog(g, 7, QString(), tnom, 0, QStringLiteral("10:15"));
    for (int a = 1; a <= 6; ++a)
        kt::Deelnemer(g, 1 + a % 3, a, tnom, 0, 1, a + 1);
}

// The stickers' meet with 21 more athletes in team 1, some with names that
// only just fit a 7 cm label: nine label rows of three, seven on a page.
void EtiketMeet(toets::Gids &g)
{
    pk::Meet(g);
    for (int a = 0; a < 21; ++a) {
        const QString van = a % 4 == 1 ? QStringLiteral("Janse van Rensburg-Westhuizen") : QStringLiteral("Van %1").arg(a);
        pk::Atleet(g, 1, 10 + a, QStringLiteral("Naam%1").arg(a), van, QStringLiteral("S"), 13);
        pk::Inskryf(g, 1010 + a, pk::Item100S13(), 0);
    }
}

// The stickers' meet with 26 more athletes in team 1, each entered for the
// 100m: ten label rows.
void PlakkerMeet(toets::Gids &g)
{
    pk::Meet(g);
    for (int a = 0; a < 26; ++a) {
        pk::Atleet(g, 1, 10 + a, QStringLiteral("Naam%1").arg(a), QStringLiteral("Van %1").arg(a), QStringLiteral("S"), 13);
        pk::Inskryf(g, 1010 + a, pk::Item100S13(), 0);
    }
}

// Surnames that wrap in the cards' surname column (3.4 cm at 8 points),
// each line of a different width.
QString LangVan(int a)
{
    static const char *const middel[] = {"Botha", "Pretorius", "Nel", "Steenkamp", "Kruger", "Smit",
                                         "Venter", "Oosthuizen", "Du Toit", "Roux", "Jansen", "Le Grange"};
    return QStringLiteral("Van der Merwe %1 Stein").arg(QLatin1String(middel[a % 12]));
}

// A track item of three heats of eight, every surname long, all heats on one
// card.
void LangNameMeet(toets::Gids &g)
{
    const int tnom = 1101;
    kt::Meet(g);
    kt::Spanne(g);
    kt::Prog(g, 7, QString(), tnom, 0, QStringLiteral("10:15"));
    for (int a = 1; a <= 24; ++a) {
        const int span = 1 + a % 3;
        kt::Atleet(g, span, a, QStringLiteral("Naam%1").arg(a), LangVan(a), span * 100 + a);
        kt::Inskryf(g, AtleetSleutel(span, a), tnom, 0, 1 + (a - 1) / 8, 1 + (a - 1) % 8);
    }
}

// A card heading whose item line (item, its place and age group) wraps in
// its cell.
void KopMeet(toets::Gids &g, const QString &punt)
{
    const int tnom = suite::ItemNommer(1, QStringLiteral("S"), 13);
    kt::Meet(g);
    kt::Spanne(g);
    kt::Prog(g, 7, QString(), tnom, 0, QStringLiteral("10:15"), punt);
    for (int a = 1; a <= 6; ++a)
        kt::Deelnemer(g, 1 + a % 3, a, tnom, 0, 1, a + 1);
}

// Drawn heats of two track items for the draw-tab sheets: 100m (three heats,
// long surnames) and 200m.
void VelMeet(toets::Gids &g)
{
    const int t100 = vh::Item(1, 13), t200 = vh::Item(2, 13);
    vh::StelByeenkoms(g);
    vh::ProgTyd(g, 1, t100, 0, QStringLiteral("09:00"));
    vh::ProgTyd(g, 2, t200, 0, QStringLiteral("09:30"));
    vh::RekStel(g, QStringLiteral("BR"), QStringLiteral("Byeenkoms Rekord van die Noordelike Streek"), 1);
    vh::Rekord(g, t100, QStringLiteral("BR"), 11.2);
    vh::Span(g, 1, QStringLiteral("Alfa Hoërskool"), QStringLiteral("ALF"));
    int a = 1;
    for (int h = 1; h <= 3; ++h)
        for (int baan = 1; baan <= 8; ++baan, ++a) {
            vh::Atleet(g, 1, a, QStringLiteral("Naam%1").arg(a), LangVan(a), QStringLiteral("S"), 13);
            vh::Inskryf(g, AtleetSleutel(1, a), t100, 0, QStringLiteral(" "), 0, h, baan);
        }
    vh::Geloot(g, 1, a, t200, 0, 1, 4, QStringLiteral("S"), 13);
}

// The team list's meet with long surnames.
void SpanMeet(toets::Gids &g)
{
    sv::Meet(g);
    g.sql(sv::kMeet, QStringLiteral("UPDATE Atld30 SET Van = ? || Van"), {LangVan(3)});
}

// One exported document: the program folder it needs, the window, and the
// buttons that make it (returning the file written).
struct Geval {
    std::function<void(toets::Gids &)> meet; // none: the sample meet
    std::function<QString(HoofVenster *)> druk;
    int rondtes = 0; // the laps the lap-counter card counts
};

QString Plakkers(HoofVenster *w, const QStringList &uitleg)
{
    if (!uitleg.isEmpty())
        pk::Tik(w, uitleg);
    if (!pk::KiesSpan(w, 1))
        return QString();
    pk::Knop(w, "cmdPMerk")->click();
    pk::Knop(w, "cmdPDruk")->click();
    return PlakkerBlad::StickerLeer();
}

// Cards of the draw list's first item, at the report font size given.
QString Kaarte(HoofVenster *w, const kt::Opsies &o, const QString &font = QString())
{
    kt::Stel(w, o);
    if (!font.isEmpty())
        w->velle().cmbFomt->setCurrentText(font);
    kt::Bane(w, QStringLiteral("8"));
    kt::Kies(w, 1);
    kt::Vertoon(w);
    return KaartBlad::TrekLeer();
}

QString Vel(HoofVenster *w, QPushButton *VelBlad::*knop)
{
    vh::Merk(w, {1, 2});
    w->velle().cmbFomt->setCurrentText(QStringLiteral("10"));
    (w->velle().*knop)->click();
    return VelBlad::TrekDokument();
}

} // namespace

Q_DECLARE_METATYPE(Geval)

class TstWoordverwerker : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (toets::SofficeWriter().isEmpty())
            QSKIP("LibreOffice Writer is not installed: the exported documents cannot be compared");
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: the PDFs cannot be compared");
    }

    // Every exported kind, each from a meet that shows its fault.
    void dokument_data()
    {
        QTest::addColumn<Geval>("geval");
        // Sticker sheets: three columns and more rows than a page holds
        // (the rows must not drift apart down the sheet), touching labels of the common 3 x 7 A4 sheet (70 mm, no space left
        // or right), labels with no space on the left, the sample meet's
        // own stored layout, and narrow labels whose names wrap.
        QTest::addRow("stickers 3 x 7 and more") << Geval{PlakkerMeet, [](HoofVenster *w) {
            return Plakkers(w, {"3", "0.5", "6.5", "0.3", "1", "5", "2", "24", "10"});
        }};
        QTest::addRow("stickers touching 3 x 7") << Geval{EtiketMeet, [](HoofVenster *w) {
            return Plakkers(w, {"3", "0", "7", "0", "0", "7", "2", "21", "10"});
        }};
        QTest::addRow("stickers space left 0") << Geval{EtiketMeet, [](HoofVenster *w) {
            return Plakkers(w, {"3", "0", "6", "0.5", "1", "5", "2", "24", "10"});
        }};
        QTest::addRow("stickers sample layout") << Geval{{}, [](HoofVenster *w) { return Plakkers(w, {}); }};
        QTest::addRow("stickers narrow labels") << Geval{EtiketMeet, [](HoofVenster *w) {
            return Plakkers(w, {"3", "0.5", "3", "0.3", "1", "5", "2", "21", "10"});
        }};
        // Cards: a track card with its logos, heading table and lanes; 24
        // long surnames that wrap; a heading whose age group wraps; the
        // certification block at font 12; lap-counter cards of 7 and 25
        // laps (every lap number in its narrow column).
        QTest::addRow("track card") << Geval{KaartMeet, [](HoofVenster *w) { return Kaarte(w, {}); }};
        QTest::addRow("track card long surnames") << Geval{LangNameMeet, [](HoofVenster *w) {
            return Kaarte(w, {.uitslag = false});
        }};
        QTest::addRow("card heading with age group") << Geval{[](toets::Gids &g) {
            KopMeet(g, QStringLiteral("Noordelike veld langs"));
        }, [](HoofVenster *w) { return Kaarte(w, {.uitslag = false}); }};
        QTest::addRow("certification at font 12") << Geval{KaartMeet, [](HoofVenster *w) {
            return Kaarte(w, {.uitslag = false, .onder = true}, QStringLiteral("12"));
        }};
        for (int rondtes : {7, 25})
            QTest::addRow("lap counter %d laps", rondtes) << Geval{[rondtes](toets::Gids &g) { RondteMeet(g, rondtes); },
                                                               [](HoofVenster *w) {
                return Kaarte(w, {.uitslag = false, .kombi = false, .rondte = true});
            }, rondtes};
        // The draw tab's sheets.
        QTest::addRow("draw summary") << Geval{VelMeet, [](HoofVenster *w) { return Vel(w, &VelBlad::cmdOpsom); }};
        QTest::addRow("timekeeper sheet") << Geval{VelMeet, [](HoofVenster *w) { return Vel(w, &VelBlad::cmdTyd); }};
        QTest::addRow("wind sheet") << Geval{VelMeet, [](HoofVenster *w) { return Vel(w, &VelBlad::cmdWind); }};
        // The team list of a team, its surnames long.
        QTest::addRow("team list") << Geval{SpanMeet, [](HoofVenster *w) {
            sv::Merk(w, {QStringLiteral("ALF")});
            sv::V(w).cmdSlys[1]->click();
            return sv::V(w).SpanlysLeer();
        }};
    }
    void dokument()
    {
        QFETCH(Geval, geval);
        toets::ProgramLoop p(geval.meet ? suite::Inhoud::Leeg : suite::Inhoud::Voorbeeld, 0, geval.meet);
        HoofVenster *w = p.afr();
        const QString doc = geval.druk(w);
        QVERIFY2(p.boodskappe.isEmpty(), qPrintable(p.boodskappe.value(0).text));
        if (geval.rondtes)
            QCOMPARE(w->kaarte().AantRondtes, geval.rondtes);
        VergelykVoorskou(doc);
    }

    // Pages of both orientations and top margins, a table that flows over
    // pages under its header row, and logos on every page.
    void rigtingsEnVloei()
    {
        QTemporaryDir gids;
        const QString doc = gids.filePath(QStringLiteral("Spanlys.doc"));
        printdoc::Dokument d;
        QImage logo(40, 40, QImage::Format_RGB32);
        logo.fill(Qt::red);
        d.UitvoerLeer(doc);
        d.Bladsyrigting(1);
        d.BeginDokument();
        d.KantlynLinks(400);
        for (int b = 0; b < 3; ++b) {
            if (b > 0) {
                d.Bladsyrigting(b % 2 ? 0 : 1);
                d.KantlynBo(b == 1 ? 720 : 1440);
                d.NuweBladsy();
            }
            d.TekenPrent(logo, "4.0cm", "0.1cm", "3.0cm", "3.0cm");
            d.Lettergrootte(14);
            d.Vetdruk(true);
            d.SkryfTeks(QStringLiteral("\n\nSpan %1 (S%1)\n").arg(b + 1));
            d.Lettergrootte(11);
            d.Vetdruk(false);
            QList<QStringList> rye;
            for (int i = 1; i <= (b == 1 ? 70 : 12); ++i)
                rye << QStringList{QString::number(i), QStringLiteral("Naam %1").arg(i), QStringLiteral(" 1:05.%1").arg(i)};
            d.BeginTabel();
            d.VoegTabelBy(">1.4cm|<4.5cm|>2.2cm", QStringList{"No", "Naam", "Uitslag"}, rye);
            d.TabelVet(0, 0, 0, 2, true);
            d.EindigTabel();
            d.SkryfTeks(QStringLiteral("Medaljes:  %1\n").arg(b));
        }
        QVERIFY(d.EindigDokument());
        QVERIFY(d.aantalBladsye() >= 4);
        const QString eie = gids.filePath(QStringLiteral("eie.pdf"));
        QVERIFY(d.skryfPdf(eie));
        const QString lo = toets::Omskakel(doc, QStringLiteral("pdf"), gids.filePath(QStringLiteral("lo")));
        QVERIFY2(!lo.isEmpty(), "LibreOffice wrote no PDF");
        Vergelyk(eie, lo);
    }

private:
    // The preview's own PDF of the document exported to doc beside
    // LibreOffice's PDF of doc: the same pages, every word within 1 mm.
    void VergelykVoorskou(const QString &doc)
    {
        QVERIFY(QFileInfo(doc).size() > 0);
        QTemporaryDir gids;
        const QString eie = gids.filePath(QStringLiteral("eie.pdf"));
        QVERIFY(report::frmPP()->Vsp().skryfPdf(eie));
        const QString lo = toets::Omskakel(doc, QStringLiteral("pdf"), gids.filePath(QStringLiteral("lo")));
        QVERIFY2(!lo.isEmpty(), "LibreOffice wrote no PDF");
        Vergelyk(eie, lo);
    }
};

QTEST_MAIN(TstWoordverwerker)
#include "tst_woordverwerker.moc"
