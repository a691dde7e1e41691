// The exported document shows the same pages in the word processor as in
// the preview: sticker sheets (touching labels, no space on the left, the
// sample meet's stored layout), a draw card, the lap-counter card of 7 and
// 25 laps, and a document of pages in both orientations, exported by the
// real program and converted to PDF by LibreOffice (when it is installed),
// hold the same pages with every word within 1 mm of where the program's own
// PDF puts it (word boxes from pdftotext -bbox).

#include "cards/kaarthulp.h"
#include "stickers/plakhulp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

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
            w.teks = x.readElementText();
            b.last() << w;
        }
    }
    return b;
}

// The PDF that LibreOffice makes of a document, in its own profile.
QString NaPdf(const QString &soffice, const QString &doc, const QString &gids)
{
    QProcess p;
    p.setWorkingDirectory(gids);
    p.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(gids + QStringLiteral("/profiel")).toString(),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                      QStringLiteral("--outdir"), gids + QStringLiteral("/lo"), doc});
    if (!p.waitForFinished(240000))
        return {};
    return gids + QStringLiteral("/lo/") + QFileInfo(doc).completeBaseName() + QStringLiteral(".pdf");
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

} // namespace

class TstWoordverwerker : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (m_soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed: the exported documents cannot be compared");
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: the PDFs cannot be compared");
    }

    // Three columns of labels, seven label rows a page and more: the rows
    // must not drift apart down the sheet.
    void plakkerBlad()
    {
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, PlakkerMeet);
        HoofVenster *w = p.afr();
        pk::Tik(w, {"3", "0.5", "6.5", "0.3", "1", "5", "2", "24", "10"});
        QVERIFY(pk::KiesSpan(w, 1));
        pk::Knop(w, "cmdPMerk")->click();
        pk::Knop(w, "cmdPDruk")->click();
        const QString doc = PlakkerBlad::StickerLeer();
        VergelykVoorskou(doc);
    }

    // Sticker sheets of other layouts: touching labels of the common
    // 3 x 7 A4 sheet (70 mm, no space left or right), labels with no space
    // on the left, and the sample meet's own stored layout.
    void plakkerUitlegte_data()
    {
        QTest::addColumn<bool>("voorbeeld");
        QTest::addColumn<QStringList>("uitleg");
        QTest::addRow("touching 3 x 7") << false << QStringList{"3", "0", "7", "0", "0", "7", "2", "21", "10"};
        QTest::addRow("space left 0") << false << QStringList{"3", "0", "6", "0.5", "1", "5", "2", "24", "10"};
        QTest::addRow("sample meet's layout") << true << QStringList();
    }
    void plakkerUitlegte()
    {
        QFETCH(bool, voorbeeld);
        QFETCH(QStringList, uitleg);
        toets::ProgramLoop p(voorbeeld ? suite::Inhoud::Voorbeeld : suite::Inhoud::Leeg, 0, voorbeeld ? std::function<void(toets::Gids &)>() : EtiketMeet);
        HoofVenster *w = p.afr();
        if (!uitleg.isEmpty())
            pk::Tik(w, uitleg);
        QVERIFY(pk::KiesSpan(w, 1));
        pk::Knop(w, "cmdPMerk")->click();
        pk::Knop(w, "cmdPDruk")->click();
        const QString doc = PlakkerBlad::StickerLeer();
        VergelykVoorskou(doc);
    }

    // A track card with its logos, heading table and lanes.
    void kaart()
    {
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, KaartMeet);
        HoofVenster *w = p.afr();
        kt::Bane(w, QStringLiteral("8"));
        kt::Kies(w, 1);
        kt::Vertoon(w);
        const QString doc = KaartBlad::TrekLeer();
        QVERIFY(QFileInfo(doc).size() > 0);
        QTemporaryDir gids;
        const QString eie = gids.filePath(QStringLiteral("eie.pdf"));
        QVERIFY(report::frmPP()->Vsp().skryfPdf(eie));
        QVERIFY(report::frmPP()->Vsp().aantalBladsye() >= 1);
        const QString lo = NaPdf(m_soffice, doc, gids.path());
        QVERIFY2(QFile::exists(lo), qPrintable(lo));
        Vergelyk(eie, lo);
    }

    // The lap-counter card: every lap number in its narrow column, the
    // two-digit ones included.
    void rondteTeller_data()
    {
        QTest::addColumn<int>("rondtes");
        QTest::addRow("7 laps") << 7;
        QTest::addRow("25 laps") << 25;
    }
    void rondteTeller()
    {
        QFETCH(int, rondtes);
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) { RondteMeet(g, rondtes); });
        HoofVenster *w = p.afr();
        kt::Stel(w, {.uitslag = false, .kombi = false, .rondte = true});
        kt::Bane(w, QStringLiteral("8"));
        kt::Kies(w, 1);
        kt::Vertoon(w);
        QCOMPARE(w->kaarte().AantRondtes, rondtes);
        const QString doc = KaartBlad::TrekLeer();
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
        const QString lo = NaPdf(m_soffice, doc, gids.path());
        QVERIFY2(QFile::exists(lo), qPrintable(lo));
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
        const QString lo = NaPdf(m_soffice, doc, gids.path());
        QVERIFY2(QFile::exists(lo), qPrintable(lo));
        Vergelyk(eie, lo);
    }

    QString m_soffice;
};

QTEST_MAIN(TstWoordverwerker)
#include "tst_woordverwerker.moc"
