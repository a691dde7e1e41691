// The print document: what the reports write into it, read back page by
// page, the settings that carry over, tables that flow over pages, and the
// exported ODF file and PDF.

#include "cards/kaarthulp.h"
#include "platform/desktop/desktop.h"
#include "platform/printdoc/dokument.h"
#include "platform/printdoc/xmlskrywer.h"
#include "support/libreoffice.h"
#include "support/werk.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <malloc.h>
#include <sys/resource.h>

using printdoc::Belyning;
using printdoc::Dokument;
using printdoc::Tabel;

using Matriks = QList<QStringList>;
Q_DECLARE_METATYPE(Matriks)

namespace {

// A memory figure of this process from /proc/self/status ("VmRSS:",
// "VmHWM:"), bytes; -1 when it cannot be read.
qint64 status(const char *veld)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &r : f.readAll().split('\n'))
        if (r.startsWith(veld))
            return r.mid(qstrlen(veld)).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

QImage prent(int w, int h, Qt::GlobalColor kleur)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(kleur);
    return i;
}

// The texts of an ODF text document's body in order: each paragraph
// outside tables as one entry, each table as "[" + rows "a|b" + "]".
QStringList odfInhoud(const QString &pad, QString *stylesXml = nullptr, QStringList *inskrywings = nullptr)
{
    auto uitpak = [&](const QString &lid) {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), pad, lid});
        p.waitForFinished();
        return p.readAllStandardOutput();
    };
    if (stylesXml)
        *stylesXml = QString::fromUtf8(uitpak(QStringLiteral("styles.xml")));
    if (inskrywings) {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), pad});
        p.waitForFinished();
        *inskrywings = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QXmlStreamReader x(uitpak(QStringLiteral("content.xml")));
    QStringList uit;
    int tabelDiepte = 0;
    QStringList ry, rye;
    QString sel, para;
    bool inPara = false;
    while (!x.atEnd()) {
        x.readNext();
        const QString n = x.qualifiedName().toString();
        if (x.isStartElement()) {
            if (n == QLatin1String("table:table"))
                ++tabelDiepte, rye.clear();
            else if (n == QLatin1String("table:table-row"))
                ry.clear();
            else if (n == QLatin1String("table:table-cell"))
                sel.clear();
            else if (n == QLatin1String("text:p"))
                inPara = true, para.clear();
            else if (n == QLatin1String("text:s"))
                para += QString(x.attributes().value(QLatin1String("text:c")).toInt() > 0
                                    ? x.attributes().value(QLatin1String("text:c")).toInt()
                                    : 1,
                                QLatin1Char(' '));
        } else if (x.isCharacters() && inPara) {
            para += x.text();
        } else if (x.isEndElement()) {
            if (n == QLatin1String("text:p")) {
                inPara = false;
                if (tabelDiepte > 0)
                    sel += para;
                else
                    uit << para;
            } else if (n == QLatin1String("table:table-cell")) {
                ry << sel;
            } else if (n == QLatin1String("table:table-row")) {
                rye << ry.join(QLatin1Char('|'));
            } else if (n == QLatin1String("table:table")) {
                --tabelDiepte;
                uit << QLatin1Char('[') + rye.join(QLatin1Char(';')) + QLatin1Char(']');
            }
        }
    }
    return uit;
}

// The lowest point of anything laid out on a page, in twips.
double onderkant(const Dokument &d, int bladsy)
{
    return d.onderkant(bladsy);
}

// Runs one test function of this program in a child process with a cap of
// processor time and memory, so that a layout that never ends fails instead
// of running the machine out of memory. The wait on the clock is only for a
// child that hangs: on a busy machine 30 s of processor time take longer. The child finds its case in
// TST_KIND. Returns the child's output; ok is set when it passed.
QString InKind(const char *funksie, const QString &geval, bool &ok)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TST_KIND"), geval);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setChildProcessModifier([] {
        const rlimit geheue{rlim_t(1536) << 20, rlim_t(1536) << 20};
        setrlimit(RLIMIT_AS, &geheue);
        const rlimit tyd{30, 30};
        setrlimit(RLIMIT_CPU, &tyd);
    });
    p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(funksie)});
    const bool klaar = p.waitForFinished(150000);
    if (!klaar) {
        p.kill();
        p.waitForFinished();
    }
    const QString uit = QString::fromUtf8(p.readAll());
    ok = klaar && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && uit.contains(QLatin1String("PASS   : TstPrintdoc::") + QLatin1String(funksie));
    return klaar ? uit : QStringLiteral("no end after 150 s\n") + uit;
}

} // namespace

class TstPrintdoc : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_boodskappe.clear();
        desktop::stelHanteerder([this](const desktop::Boodskap &b) {
            m_boodskappe << b.text;
            return desktop::Antwoord::Ok;
        });
    }

    void maat_data()
    {
        QTest::addColumn<QString>("maat");
        QTest::addColumn<double>("twips");
        QTest::newRow("cm") << "4.0cm" << 4.0 * 1440 / 2.54;
        QTest::newRow("cm zonder punt") << "2cm" << 2.0 * 1440 / 2.54;
        QTest::newRow("mm") << "15mm" << 1.5 * 1440 / 2.54;
        QTest::newRow("duim") << "1in" << 1440.0;
        QTest::newRow("punte") << "10pt" << 200.0;
        QTest::newRow("twips") << "500" << 500.0;
        QTest::newRow("geen getal") << "cm" << -1.0;
    }
    void maat()
    {
        QFETCH(QString, maat);
        QFETCH(double, twips);
        QCOMPARE(printdoc::TwipsVanMaat(maat), twips);
    }

    // Lines, sizes and bold as written; a text without LF goes on with the
    // next; an LF alone is an empty line.
    void teksReels()
    {
        Dokument d;
        d.BeginDokument();
        d.Lettergrootte(10);
        d.SkryfTeks("\n\nTD Atletiek");
        d.SkryfTeks(" en meer\n\n");
        d.Lettergrootte(14);
        d.Vetdruk(true);
        d.SkryfTeks("Titel\n");
        d.Lettergrootte(11);
        d.Vetdruk(false);
        d.SkryfTeks("Een\r\nTwee");
        d.EindigDokument();

        QCOMPARE(d.aantalBladsye(), 1);
        QCOMPARE(d.reels(0), (QStringList{"", "", "TD Atletiek en meer", "", "Titel", "Een", "Twee"}));
        QCOMPARE(d.tekste(0), (QStringList{"TD Atletiek en meer", "Titel", "Een", "Twee"}));
        const auto e = d.inhoud(0);
        QCOMPARE(e[2].grootte, 10.0);
        QVERIFY(!e[2].vet);
        QCOMPARE(e[4].grootte, 14.0);
        QVERIFY(e[4].vet);
        QCOMPARE(e[5].grootte, 11.0);
        QVERIFY(!e[5].vet);
    }

    void stringTabel_data()
    {
        QTest::addColumn<QString>("formaat");
        QTest::addColumn<QString>("kop");
        QTest::addColumn<QString>("data");
        QTest::addColumn<Matriks>("selle");
        QTest::addColumn<QList<int>>("wydtes");
        QTest::addColumn<bool>("heeftKop");

        const int cm14 = qRound(1.4 * 1440 / 2.54), cm2 = qRound(2 * 1440 / 2.54), cm34 = qRound(3.4 * 1440 / 2.54);
        QTest::newRow("kop en rye") << ">1.4cm|<3.4cm|^2cm" << "Baan|Naam|Span" << "1|Anna|AB;2|Bets|CD"
                                    << Matriks{{"Baan", "Naam", "Span"}, {"1", "Anna", "AB"}, {"2", "Bets", "CD"}}
                                    << QList<int>{cm14, cm34, cm2} << true;
        QTest::newRow("geen kop") << "<1.4cm|<2cm" << "" << "a|b;c|d" << Matriks{{"a", "b"}, {"c", "d"}}
                                  << QList<int>{cm14, cm2} << false;
        QTest::newRow("lee lyf: net die kop") << "<1.4cm|<2cm" << "X|Y" << "" << Matriks{{"X", "Y"}}
                                              << QList<int>{cm14, cm2} << true;
        QTest::newRow("kort ry en ekstra sel") << "<1.4cm|<2cm|<2cm" << "A|B|C|" << "1;2|3|4|5"
                                               << Matriks{{"A", "B", "C"}, {"1", "", ""}, {"2", "3", "4"}}
                                               << QList<int>{cm14, cm2, cm2} << true;
        QTest::newRow("twee wydtes in een spek") << "<1.4cm<6cm|<2cm" << "" << "||x"
                                                 << Matriks{{"", ""}} << QList<int>{cm14, cm2} << false;
        QTest::newRow("lee ry") << "<2cm" << "" << "a;;b" << Matriks{{"a"}, {""}, {"b"}} << QList<int>{cm2}
                                << false;
    }
    void stringTabel()
    {
        QFETCH(QString, formaat);
        QFETCH(QString, kop);
        QFETCH(QString, data);
        QFETCH(Matriks, selle);
        QFETCH(QList<int>, wydtes);
        QFETCH(bool, heeftKop);

        Dokument d;
        d.BeginDokument();
        d.BeginTabel();
        d.VoegTabelBy(formaat, kop, data);
        d.EindigTabel();
        d.EindigDokument();
        const QList<Tabel> t = d.tabelle(0);
        QCOMPARE(t.size(), 1);
        QCOMPARE(t[0].tekste(), selle);
        QCOMPARE(t[0].kolomWydtes, wydtes);
        QCOMPARE(t[0].heeftKop, heeftKop);
    }

    // Column alignment from the format; TabelSel on a string table counts
    // from 0 with row 0 the header row.
    void stringTabelBelyningEnVetKop()
    {
        Dokument d;
        d.BeginDokument();
        d.BeginTabel();
        d.VoegTabelBy(">1.4cm|<3cm|^2cm|<2cm", "A|B|C|D", "1|2|3|4;5|6|7|8");
        d.TabelSel(Dokument::tsVet, 0, 0, 0, 3, true);
        d.EindigTabel();
        const Tabel t = d.tabelle(0).first();
        for (int k = 0; k < 4; ++k) {
            QVERIFY2(t.selle[0][k].vet, qPrintable(QString::number(k)));
            QVERIFY(!t.selle[1][k].vet);
            QVERIFY(!t.selle[2][k].vet);
        }
        QCOMPARE(t.selle[1][0].belyning, Belyning::Regs);
        QCOMPARE(t.selle[1][1].belyning, Belyning::Links);
        QCOMPARE(t.selle[1][2].belyning, Belyning::Middel);
    }

    // A table without header: row 0 is its first row.
    void stringTabelSonderKopRyNul()
    {
        Dokument d;
        d.Lettergrootte(9);
        d.BeginDokument();
        d.BeginTabel();
        d.TabelRand(0);
        d.VoegTabelBy("<2cm|<2cm", "", "a|b;c|d");
        d.TabelSel(Dokument::tsFontGrootte, 0, 0, 0, 1, 13.0);
        d.EindigTabel();
        const Tabel t = d.tabelle(0).first();
        QCOMPARE(t.rand, 0);
        QCOMPARE(t.selle[0][0].grootte, 13.0);
        QCOMPARE(t.selle[0][1].grootte, 13.0);
        QCOMPARE(t.selle[1][0].grootte, 9.0);
    }

    // A table built cell by cell (numbered from 1): widths in twips, spans,
    // alignment, font size and bold over ranges; covered cells show nothing.
    void selTabel()
    {
        Dokument d;
        d.Lettergrootte(8);
        d.BeginDokument();
        d.KantlynLinks(500);
        d.KantlynRegs(0);
        d.BeginTabel();
        d.TabelRand(7);
        d.TabelSel(Dokument::tsKolomme, 5);
        d.TabelSel(Dokument::tsRye, 3);
        const int w[] = {1700, 4000, 1100, 2000, 1600};
        for (int k = 1; k <= 5; ++k)
            d.TabelSel(Dokument::tsKolomWydte, 1, k, 3, k, w[k - 1]);
        d.TabelSpan(1, 1, 2);
        d.TabelSpan(1, 4, 2);
        d.TabelBelyning(2, 1, 3, 1, Belyning::Regs);
        d.TabelSel(Dokument::tsBelyning, 1, 1, Dokument::belMiddel);
        d.TabelSel(41, 1, 3, 7); // a setting of no effect here
        d.TabelSelTeks(1, 1, "Byeenkoms");
        d.TabelSelTeks(1, 2, "verborge");
        d.TabelSelTeks(1, 4, "REKORDS");
        d.TabelSelTeks(2, 1, "DATUM:  ");
        d.TabelSelTeks(2, 2, "01/02/2024");
        d.TabelSelTeks(3, 5, "10.50");
        d.TabelSelTeks(4, 1, "buite die tabel");
        d.TabelFontGrootte(1, 1, 1, 5, 14);
        d.TabelVet(1, 1, 1, 5, true);
        d.EindigTabel();
        d.EindigDokument();

        const Tabel t = d.tabelle(0).first();
        QCOMPARE(t.kolomWydtes, (QList<int>{1700, 4000, 1100, 2000, 1600}));
        QCOMPARE(t.tekste(), (Matriks{{"Byeenkoms", "", "", "REKORDS", ""},
                                      {"DATUM:  ", "01/02/2024", "", "", ""},
                                      {"", "", "", "", "10.50"}}));
        QCOMPARE(t.selle[0][0].span, 2);
        QCOMPARE(t.selle[0][1].span, 0);
        QCOMPARE(t.selle[0][3].span, 2);
        QCOMPARE(t.selle[0][4].span, 0);
        QCOMPARE(t.selle[1][0].span, 1);
        QCOMPARE(t.selle[0][0].belyning, Belyning::Middel);
        QCOMPARE(t.selle[1][0].belyning, Belyning::Regs);
        QCOMPARE(t.selle[1][1].belyning, Belyning::Links);
        QVERIFY(t.selle[0][0].vet && t.selle[0][3].vet);
        QCOMPARE(t.selle[0][3].grootte, 14.0);
        QVERIFY(!t.selle[1][0].vet);
        QCOMPARE(t.selle[1][0].grootte, 8.0);

        // The widths are what the page shows: the table is as wide as its
        // columns, from the left margin.
        const QRectF r = d.inhoud(0).first().kas;
        QCOMPARE(r.left(), 500.0);
        QCOMPARE(r.width(), 10400.0);
    }

    // Consecutive tables stand one under the other; an LF after a table is
    // an empty line.
    void tabelleOnderMekaar()
    {
        auto bou = [](Dokument &d, bool leeReel) {
            d.BeginDokument();
            for (int i = 0; i < 2; ++i) {
                d.BeginTabel();
                d.TabelKolomme(2);
                d.TabelRye(1);
                d.TabelKolomWydte(1, 2000);
                d.TabelKolomWydte(2, 2000);
                d.TabelSelTeks(1, 1, QString::number(i));
                d.EindigTabel();
            }
            if (leeReel)
                d.SkryfTeks("\n");
            d.SkryfTeks("daarna\n");
        };
        auto bo = [](const Dokument &d) { return d.inhoud(0).last().kas.top(); };
        Dokument met, sonder;
        bou(met, true);
        bou(sonder, false);
        const auto e = met.inhoud(0);
        QCOMPARE(e.size(), 4);
        const QRectF a = e[0].kas;
        const QRectF b = e[1].kas;
        QVERIFY2(b.top() - a.bottom() < 40, qPrintable(QString::number(b.top() - a.bottom())));
        QCOMPARE(met.reels(0), (QStringList{"", "daarna"}));
        QCOMPARE(sonder.reels(0), (QStringList{"daarna"}));
        const double verskil = bo(met) - bo(sonder);
        QVERIFY2(verskil > 200 && verskil < 260, qPrintable(QString::number(verskil)));
    }

    void prente()
    {
        Dokument d;
        d.BeginDokument();
        d.TekenPrent(prent(100, 100, Qt::red), "4.0cm", "0.1cm", "3.0cm", "3.0cm", 10);
        d.TekenPrent(QImage(), "14.0cm", "0.1cm", "3.0cm", "3.0cm", 10);
        d.TekenPrent(prent(10, 10, Qt::blue), "1cm", "1cm", "0cm", "3.0cm", 10);
        const auto p = d.prente(0);
        QCOMPARE(p.size(), 1);
        QCOMPARE(qRound(p[0].kas.left()), qRound(4.0 * 1440 / 2.54));
        QCOMPARE(qRound(p[0].kas.top()), qRound(0.1 * 1440 / 2.54));
        QCOMPARE(qRound(p[0].kas.width()), qRound(3.0 * 1440 / 2.54));
    }

    // A page break; a break on a page that holds nothing yet makes no empty
    // page; a landscape page after a portrait one.
    void bladsyeEnRigting()
    {
        Dokument d;
        d.Bladsyrigting(0);
        d.BeginDokument();
        d.NuweBladsy();
        d.TekenPrent(prent(50, 50, Qt::green), "4.0cm", "0.1cm", "3.0cm", "3.0cm");
        d.SkryfTeks("Een\n");
        d.NuweBladsy();
        d.NuweBladsy();
        d.Bladsyrigting(1);
        d.SkryfTeks("Twee\n");
        d.BeginTabel();
        d.VoegTabelBy("<2cm|<2cm", "K1|K2", "a|b");
        d.EindigTabel();
        d.EindigDokument();

        QCOMPARE(d.aantalBladsye(), 2);
        QVERIFY(!d.isLandskap(0));
        QVERIFY(d.isLandskap(1));
        QCOMPARE(d.bladsyGrootte(1), QSizeF(16838, 11906));
        QCOMPARE(d.tekste(0), QStringList{"Een"});
        QCOMPARE(d.prente(0).size(), 1);
        QCOMPARE(d.tekste(1), QStringList{"Twee"});
        QCOMPARE(d.prente(1).size(), 0);
        QCOMPARE(d.tabelle(1).first().tekste(), (Matriks{{"K1", "K2"}, {"a", "b"}}));
        const auto e = d.inhoud(1);
        QCOMPARE(e.size(), 2);
        QCOMPARE(e[0].soort, printdoc::Element::Teks);
        QCOMPARE(e[1].soort, printdoc::Element::Tabel_);
    }

    // Font size, bold, table lines, margins and orientation set before
    // BeginDokument hold for that document; the document's end returns them
    // to the defaults, so that the next report starts from those and not
    // from the margins and fonts of the report before. The export file and
    // format keep their values.
    void instellingsTotEindeVanDokument()
    {
        Dokument d;
        d.Lettergrootte(14);
        d.Vetdruk(true);
        d.TabelRand(0);
        d.KantlynLinks(400);
        d.KantlynBo(700);
        d.KantlynRegs(0);
        d.KantlynOnder(300);
        d.Bladsyrigting(1);
        d.UitvoerFormaat(4);
        d.BeginDokument();
        QCOMPARE(d.Lettergrootte(), 14.0);
        QVERIFY(d.Vetdruk());
        QCOMPARE(d.TabelRand(), 0);
        QCOMPARE(d.KantlynLinks(), 400);
        QCOMPARE(d.KantlynBo(), 700);
        QCOMPARE(d.KantlynOnder(), 300);
        QCOMPARE(d.Bladsyrigting(), 1);
        d.SkryfTeks("eerste\n");
        d.BeginTabel();
        d.VoegTabelBy("<2cm", "", "x");
        d.EindigTabel();
        d.EindigDokument();

        QCOMPARE(d.aantalBladsye(), 1);
        QCOMPARE(d.tekste(0), QStringList{"eerste"});
        QVERIFY(d.isLandskap(0));
        QCOMPARE(d.bladsyBo(0), 700);
        QCOMPARE(d.bladsyOnder(0), 300);
        const auto e = d.inhoud(0);
        QCOMPARE(e[0].grootte, 14.0);
        QVERIFY(e[0].vet);
        const Tabel t = e[1].tabel;
        QCOMPARE(t.rand, 0);
        QCOMPARE(t.links, 400);
        QVERIFY(t.selle[0][0].vet);
        QCOMPARE(t.selle[0][0].grootte, 14.0);
        // The text stands at the top margin and the left margin.
        QCOMPARE(e[0].teks, QStringLiteral("eerste"));
        QCOMPARE(qRound(e[0].kas.top()), 700);
        QCOMPARE(qRound(e[0].kas.left()), 400);

        // The next report, setting nothing.
        QCOMPARE(d.Lettergrootte(), 10.0);
        QVERIFY(!d.Vetdruk());
        QCOMPARE(d.TabelRand(), int(Dokument::randAlles));
        QCOMPARE(d.KantlynLinks(), 1440);
        QCOMPARE(d.KantlynRegs(), 1440);
        QCOMPARE(d.KantlynBo(), 1440);
        QCOMPARE(d.KantlynOnder(), 720);
        QCOMPARE(d.Bladsyrigting(), 0);
        QCOMPARE(d.UitvoerFormaat(), 4);
        d.BeginDokument();
        d.SkryfTeks("tweede\n");
        d.BeginTabel();
        d.VoegTabelBy("<2cm", "", "y");
        d.EindigTabel();
        d.EindigDokument();
        QVERIFY(!d.isLandskap(0));
        QCOMPARE(d.bladsyBo(0), 1440);
        const auto f = d.inhoud(0);
        QCOMPARE(f[0].grootte, 10.0);
        QVERIFY(!f[0].vet);
        QCOMPARE(qRound(f[0].kas.top()), 1440);
        QCOMPARE(f[1].tabel.links, 1440);
        QCOMPARE(f[1].tabel.rand, int(Dokument::randAlles));
        QVERIFY(!f[1].tabel.selle[0][0].vet);
    }

    // A table longer than a page goes on over the next pages with its
    // header row on each; text lines go on too; nothing runs past the
    // bottom margin.
    void tabelVloei()
    {
        Dokument d;
        d.Bladsyrigting(0);
        d.KantlynBo(1440);
        d.KantlynOnder(1440);
        d.Lettergrootte(10);
        d.BeginDokument();
        d.SkryfTeks("Kop\n");
        Matriks rye;
        for (int i = 1; i <= 150; ++i)
            rye << QStringList{QString::number(i), QStringLiteral("Naam %1").arg(i)};
        d.BeginTabel();
        d.VoegTabelBy("<1.4cm|<4cm", QStringList{"Nr", "Naam"}, rye);
        d.EindigTabel();
        for (int i = 1; i <= 80; ++i)
            d.SkryfTeks(QStringLiteral("reël %1\n").arg(i));
        d.EindigDokument();

        QVERIFY(d.aantalBladsye() >= 4);
        Matriks terug;
        QStringList reels;
        for (int b = 0; b < d.aantalBladsye(); ++b) {
            for (const Tabel &t : d.tabelle(b)) {
                QVERIFY(t.heeftKop);
                QCOMPARE(t.tekste().first(), (QStringList{"Nr", "Naam"}));
                terug << t.tekste().mid(1);
            }
            reels << d.tekste(b);
            QVERIFY2(onderkant(d, b) <= 16838 - 1440 + 1, qPrintable(QStringLiteral("%1: %2 %3").arg(b).arg(onderkant(d, b)).arg(d.tabelle(b).value(0).rye())));
        }
        QCOMPARE(terug, rye);
        QCOMPARE(reels.first(), QStringLiteral("Kop"));
        QCOMPARE(reels.size(), 81);
        QCOMPARE(reels.last(), QStringLiteral("reël 80"));
    }

    // Cells given as a matrix keep "|" and ";"; the export holds them too.
    void matriksSelle()
    {
        QTemporaryDir gids;
        Dokument d;
        d.UitvoerLeer(gids.filePath("m.doc"));
        d.BeginDokument();
        d.BeginTabel();
        d.VoegTabelBy("<3cm|<3cm", QStringList{"Naam", "Kleure"}, Matriks{{"A|B", "rooi;blou"}, {"C", "D"}});
        d.EindigTabel();
        QVERIFY(d.EindigDokument());
        QCOMPARE(d.tabelle(0).first().tekste(), (Matriks{{"Naam", "Kleure"}, {"A|B", "rooi;blou"}, {"C", "D"}}));
        const QStringList odf = odfInhoud(gids.filePath("m.doc"));
        QVERIFY(odf.contains("[Naam|Kleure;A|B|rooi;blou;C|D]"));
    }

    // The export: an ODF text document under the ".doc" name, replacing an
    // older file, with the same texts and cells in order, a page break per
    // page, the pictures and the first page's orientation.
    void uitvoer()
    {
        QTemporaryDir gids;
        const QString pad = gids.filePath("Spanlys.doc");
        {
            QFile ou(pad);
            QVERIFY(ou.open(QIODevice::WriteOnly));
            ou.write("ou inhoud");
        }
        Dokument d;
        d.Bladsyrigting(1);
        d.UitvoerFormaat(4);
        d.UitvoerLeer(pad);
        d.BeginDokument();
        d.TekenPrent(prent(80, 80, Qt::red), "4.0cm", "0.1cm", "3.0cm", "3.0cm");
        d.SkryfTeks("\n\nSpanverslag vir:  Een (E)\n");
        d.BeginTabel();
        d.VoegTabelBy(">1.4cm|<4.5cm", "No|Naam", "1|Anna;2|Bets");
        d.TabelVet(0, 0, 0, 1, true);
        d.EindigTabel();
        d.NuweBladsy();
        d.BeginTabel();
        d.TabelKolomme(2);
        d.TabelRye(1);
        d.TabelKolomWydte(1, 2000);
        d.TabelKolomWydte(2, 2000);
        d.TabelSpan(1, 1, 2);
        d.TabelSelTeks(1, 1, "Oor twee");
        d.EindigTabel();
        d.SkryfTeks("Medaljes\n");
        QVERIFY(d.EindigDokument());
        QVERIFY(m_boodskappe.isEmpty());

        QString styles;
        QStringList lede;
        const QStringList odf = odfInhoud(pad, &styles, &lede);
        QCOMPARE(lede.value(0), QStringLiteral("mimetype"));
        QVERIFY(lede.contains("content.xml") && lede.contains("styles.xml") && lede.contains("META-INF/manifest.xml"));
        QVERIFY(lede.filter("Pictures/").size() == 1);
        QStringList tekste;
        for (const QString &s : odf)
            if (!s.trimmed().isEmpty() && !s.startsWith(QLatin1String("[|")))
                tekste << s;
        QCOMPARE(tekste,
                 (QStringList{"Spanverslag vir:  Een (E)", "[No|Naam;1|Anna;2|Bets]", "[Oor twee]", "Medaljes"}));
        QVERIFY(styles.contains("landscape"));
        QVERIFY(styles.contains("fo:page-width=\"29.700cm\""));

        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray kop = f.read(80);
        QVERIFY(kop.startsWith("PK"));
        QVERIFY(kop.contains("application/vnd.oasis.opendocument.text"));

        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), pad, QStringLiteral("content.xml")});
        p.waitForFinished();
        const QByteArray inhoud = p.readAllStandardOutput();
        QCOMPARE(inhoud.count("fo:break-before=\"page\""), 1);
        QVERIFY(inhoud.contains("table:number-columns-spanned=\"2\""));
    }

    // LibreOffice opens the exported ".doc" by its content (when it is on
    // this machine): two pages, A4 landscape.
    void libreOfficeMaakOop()
    {
        if (toets::SofficeWriter().isEmpty())
            QSKIP("LibreOffice Writer is not installed");
        QTemporaryDir gids;
        const QString pad = gids.filePath("Teamlist.doc");
        Dokument d;
        d.Bladsyrigting(1);
        d.UitvoerLeer(pad);
        d.BeginDokument();
        d.TekenPrent(prent(80, 80, Qt::red), "4.0cm", "0.1cm", "3.0cm", "3.0cm");
        d.SkryfTeks("\n\nTeam report for:  One (O)\n");
        d.BeginTabel();
        d.VoegTabelBy(">1.4cm|<4.5cm", "No|Name", "1|Anna;2|Bets");
        d.EindigTabel();
        d.NuweBladsy();
        d.SkryfTeks("Medals\n");
        QVERIFY(d.EindigDokument());

        const QString pdf = toets::Omskakel(pad, QStringLiteral("pdf"), gids.filePath("uit"));
        QCOMPARE(pdf, gids.filePath("uit/Teamlist.pdf"));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished());
        const QString uit = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(uit.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))), qPrintable(uit));
        QVERIFY2(uit.contains(QStringLiteral("841.89 x 595.")), qPrintable(uit));
    }

    // An export file that cannot be written gets a message in the
    // component's language and EindigDokument says so; the document stays
    // for the preview.
    void uitvoerFout_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("begin");
        QTest::newRow("af") << 0 << "Die dokument kan nie na ";
        QTest::newRow("en") << 3 << "The document cannot be written to ";
    }
    void uitvoerFout()
    {
        QFETCH(int, taal);
        QFETCH(QString, begin);
        QTemporaryDir gids;
        const QString pad = gids.filePath("bestaan nie/Draw.doc");
        Dokument d;
        d.stelTaal(taal);
        d.UitvoerLeer(pad);
        d.BeginDokument();
        d.SkryfTeks("iets\n");
        QVERIFY(!d.EindigDokument());
        QCOMPARE(m_boodskappe.size(), 1);
        QVERIFY2(m_boodskappe[0].startsWith(begin + pad), qPrintable(m_boodskappe[0]));
        // The reason in the component's own words, and that nothing was written.
        QVERIFY2(m_boodskappe[0].endsWith(taal ? QStringLiteral(". The folder does not exist. Nothing was written; the earlier file is as it was.")
                                               : QStringLiteral(". Die gids bestaan nie. Niks is geskryf nie; die vorige lêer is soos dit was.")),
                 qPrintable(m_boodskappe[0]));
        QVERIFY(!QFile::exists(pad));
        QCOMPARE(d.tekste(0), QStringList{"iets"});
    }

    // No export file: nothing is written.
    void geenUitvoerLeer()
    {
        QTemporaryDir gids;
        Dokument d;
        d.UitvoerLeer(QString());
        d.BeginDokument();
        d.SkryfTeks("x\n");
        QVERIFY(d.EindigDokument());
        QVERIFY(QDir(gids.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(m_boodskappe.isEmpty());
    }

    // A two-page document with logos, head line, string table and a
    // cell-built table, as PDF (set TD_PDF_UIT to keep it for a look) and
    // through a printer writing PDF.
    void pdfEnDruk()
    {
        QTemporaryDir gids;
        Dokument d;
        d.Bladsyrigting(0);
        d.KantlynLinks(500);
        d.KantlynRegs(0);
        d.BeginDokument();
        d.TekenPrent(prent(200, 100, Qt::red), "4.0cm", "0.1cm", "3.0cm", "3.0cm");
        d.TekenPrent(prent(100, 100, Qt::blue), "14.0cm", "0.1cm", "3.0cm", "3.0cm");
        d.Lettergrootte(10);
        d.SkryfTeks("\n\nTD Atletiek                  Datum: 01/02/2024   10:00\n\n");
        d.Lettergrootte(14);
        d.Vetdruk(true);
        d.SkryfTeks("Deelnemende spanne.\n");
        d.Lettergrootte(10);
        d.Vetdruk(false);
        d.BeginTabel();
        d.TabelRand(7);
        d.VoegTabelBy("<4.0cm|^2.5cm|>4.0cm|<4.0cm", "Naam|Afkorting|Kleure|Bestuurder",
                      "Eendrag|EEN|Rooi|J Botha;Tweespruit|TWS|Blou en wit|P Smit;Drie Riviere|DRV|Groen|S Nel");
        d.TabelVet(0, 0, 0, 3, true);
        d.EindigTabel();
        d.SkryfTeks("\n");
        d.NuweBladsy();
        d.BeginTabel();
        d.TabelKolomme(5);
        d.TabelRye(7);
        const int w[] = {1700, 4000, 1100, 2000, 1600};
        for (int k = 1; k <= 5; ++k)
            d.TabelKolomWydte(k, w[k - 1]);
        d.TabelSpan(1, 1, 2);
        d.TabelSpan(1, 4, 2);
        d.TabelBelyning(2, 1, 7, 1, Belyning::Regs);
        d.TabelBelyning(2, 4, 7, 4, Belyning::Regs);
        d.TabelBelyning(1, 1, 1, 4, Belyning::Middel);
        d.TabelSelTeks(1, 1, "Interskole 2024");
        d.TabelSelTeks(1, 4, "REKORDS");
        const char *etikette[] = {"DATUM:  ", "BAAN:  ", "ITEM NO:  ", "ITEM:  ", "TYD:  ", "Finaal"};
        for (int i = 2; i <= 7; ++i) {
            d.TabelSelTeks(i, 1, etikette[i - 2]);
            d.TabelSelTeks(i, 2, QStringLiteral("waarde %1").arg(i));
            d.TabelSelTeks(i, 4, QStringLiteral("  Stel %1").arg(i - 1));
            d.TabelSelTeks(i, 5, QStringLiteral("1%1.50").arg(i));
        }
        d.TabelVet(1, 1, 1, 5, true);
        d.EindigTabel();
        d.EindigDokument();

        const QString pdf = qEnvironmentVariable("TD_PDF_UIT", gids.filePath("toets.pdf"));
        QVERIFY(d.skryfPdf(pdf));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhoud = f.readAll();
        QVERIFY(inhoud.startsWith("%PDF"));
        QCOMPARE(inhoud.count("/Type /Page\n") + inhoud.count("/Type /Page "), 2);

        QPrinter drukker(QPrinter::HighResolution);
        drukker.setOutputFormat(QPrinter::PdfFormat);
        drukker.setOutputFileName(gids.filePath("drukker.pdf"));
        QVERIFY(d.druk(drukker));
        QVERIFY(QFileInfo(gids.filePath("drukker.pdf")).size() > 1000);
    }

    // The pages that the reports fill by counting rows hold those rows: the
    // analysis lists (36 rows a page, portrait), the rest-period list (26
    // rows, landscape) and the team list (30 rows at 11 points, landscape,
    // under its logos and head line), each under its head, on a new
    // component with its own margins.
    void bladsyHouGetelde_data()
    {
        QTest::addColumn<int>("rigting");
        QTest::addColumn<double>("punte");
        QTest::addColumn<QString>("kop");
        QTest::addColumn<int>("rye");
        const QString ontleding = QStringLiteral("\n\nTD Atletiek                  Datum: 01/02/2024   10:00\n\n"
                                                 "Inskrywings ontleding.\nSubtitel\n\n");
        QTest::newRow("ontleding portret") << 0 << 10.0 << ontleding << 36;
        QTest::newRow("rusperiodes landskap")
            << 1 << 10.0
            << QStringLiteral("\n\nTD Atletiek                  Datum: 01/02/2024   10:00\n\nRusperiodes.\n\n") << 26;
        QTest::newRow("spanlys landskap") << 1 << 11.0 << QStringLiteral("\n\n") << 30;
        QTest::newRow("opsomming 8 punte") << 0 << 8.0 << ontleding << 60;
    }
    void bladsyHouGetelde()
    {
        QFETCH(int, rigting);
        QFETCH(double, punte);
        QFETCH(QString, kop);
        QFETCH(int, rye);
        Dokument d;
        QCOMPARE(d.KantlynBo(), 1440);
        QCOMPARE(d.KantlynOnder(), 720);
        d.Bladsyrigting(rigting);
        d.BeginDokument();
        d.TekenPrent(prent(50, 50, Qt::red), "4.0cm", "0.1cm", "3.0cm", "3.0cm");
        d.Lettergrootte(punte);
        d.SkryfTeks(kop);
        if (rigting == 1 && punte == 11.0) {
            d.Lettergrootte(14);
            d.Vetdruk(true);
            d.SkryfTeks("Spanverslag vir:  Eendrag Hoërskool (EEN)\n");
            d.Lettergrootte(11);
            d.Vetdruk(false);
        }
        QString lyf;
        for (int i = 1; i <= rye; ++i)
            lyf += (i > 1 ? ";" : "") + QStringLiteral("%1|Naam %1|Van %1|S|14|100m*|1:05.30|1").arg(i);
        d.BeginTabel();
        d.VoegTabelBy(">1.4cm|<4.5cm|<4.5cm|^1.2cm|^1.2cm|<5.2cm|>2.2cm|^1.4cm", "No|Naam|Van|Ges|Oud|Item|Uitslag|Plek",
                      lyf);
        d.TabelVet(0, 0, 0, 7, true);
        d.EindigTabel();
        d.EindigDokument();
        QCOMPARE(d.aantalBladsye(), 1);
        QCOMPARE(d.tabelle(0).size(), 1);
        QCOMPARE(d.tabelle(0).first().rye(), rye + 1);
        QCOMPARE(d.tabelle(0).first().teks(rye, 1), QStringLiteral("Naam %1").arg(rye));
        const double hoogte = rigting == 1 ? 11906 : 16838;
        QVERIFY2(onderkant(d, 0) <= hoogte - 720 + 1, qPrintable(QString::number(onderkant(d, 0))));
    }

    // A long table of many columns is laid out page by page, not row by
    // row: every row once, and eight times the rows take about eight times
    // the processor time, not 64 times.
    void langTabelVinnig()
    {
        auto tabel = [](Dokument &d, int n) {
            Matriks rye;
            for (int i = 1; i <= n; ++i)
                rye << QStringList{QString::number(i), QStringLiteral("Naam %1").arg(i), "Van", "S", "14", "100m", "12.30", "1"};
            d.BeginDokument();
            const double ms = toets::VerwerkerMs([&] {
                d.BeginTabel();
                d.VoegTabelBy(">1.4cm|<4.5cm|<4.5cm|^1.2cm|^1.2cm|<2.2cm|>2.2cm|^1.4cm",
                              QStringList{"No", "Naam", "Van", "Ges", "Oud", "Item", "Uitslag", "Plek"}, rye);
                d.EindigTabel();
                d.EindigDokument();
            });
            return std::make_pair(rye, ms);
        };
        const double groei = toets::Groei([&](int n) {
            Dokument d;
            return tabel(d, n).second;
        }, 250, 2000);
        qInfo("processor time of 2000 rows against 250: x%.1f", groei);
        QVERIFY2(groei < 20, qPrintable(QString::number(groei)));

        Dokument d;
        const Matriks rye = tabel(d, 400).first;
        Matriks terug;
        for (int b = 0; b < d.aantalBladsye(); ++b) {
            QVERIFY(onderkant(d, b) <= 16838 - 720 + 1);
            terug << d.tabelle(b).first().tekste().mid(1);
        }
        QCOMPARE(terug, rye);
        QVERIFY(d.aantalBladsye() >= 8);
    }

    // A table without lines has rows as tall as the lines of text, so that
    // sticker rows keep to the labels of the sheet.
    void tabelRyIsTeksReel()
    {
        auto hoogte = [](bool tabel) {
            Dokument d;
            d.KantlynOnder(0);
            d.BeginDokument();
            d.Lettergrootte(10);
            if (tabel) {
                QString lyf = QStringLiteral("||");
                for (int i = 0; i < 20; ++i)
                    lyf += QStringLiteral("Naam %1;||").arg(i);
                d.BeginTabel();
                d.TabelRand(0);
                d.VoegTabelBy("<0.5cm<6cm|<0.3cm|<6cm", "", lyf);
                d.EindigTabel();
            } else {
                for (int i = 0; i < 22; ++i)
                    d.SkryfTeks(QStringLiteral("Naam %1\n").arg(i));
            }
            return onderkant(d, 0) - 1440;
        };
        const double tabel = hoogte(true), reels = hoogte(false);
        QVERIFY2(qAbs(tabel - reels) <= reels * 0.06, qPrintable(QStringLiteral("%1 %2").arg(tabel).arg(reels)));
    }

    // Font sizes out of every sensible range do not stop the document.
    void vreemdeLettergroottes()
    {
        Dokument d;
        d.BeginDokument();
        for (double g : {0.0, -3.0, 1000.0, 8.0}) {
            d.Lettergrootte(g);
            d.SkryfTeks("x\n");
            d.BeginTabel();
            d.VoegTabelBy("<2cm", "", "y");
            d.EindigTabel();
        }
        QCOMPARE(d.Lettergrootte(), 8.0);
        d.EindigDokument();
        QVERIFY(d.aantalBladsye() >= 1);
    }

    // A font size that cannot be printed (0 from letters typed in a font
    // box, negative, not a number, beyond any paper) prints at 8 points, in
    // lines and in table cells alike; a usable size prints as asked.
    void onbruikbareLettergrootte_data()
    {
        QTest::addColumn<double>("punte");
        QTest::addColumn<double>("gedruk");
        QTest::newRow("nul") << 0.0 << 8.0;
        QTest::newRow("negatief") << -3.0 << 8.0;
        QTest::newRow("nie 'n getal") << std::nan("") << 8.0;
        QTest::newRow("te klein") << 0.5 << 8.0;
        QTest::newRow("te groot") << 1000.0 << 8.0;
        QTest::newRow("bruikbaar") << 12.0 << 12.0;
    }
    void onbruikbareLettergrootte()
    {
        QFETCH(double, punte);
        QFETCH(double, gedruk);
        auto bou = [](Dokument &d, double g, bool selGrootte) {
            d.BeginDokument();
            d.Lettergrootte(selGrootte ? 10 : g);
            d.SkryfTeks("reel\n");
            d.BeginTabel();
            d.VoegTabelBy("<3cm|<3cm", "", "a|b");
            if (selGrootte)
                d.TabelSel(Dokument::tsFontGrootte, 0, 0, 0, 1, g);
            d.EindigTabel();
            d.EindigDokument();
        };
        Dokument d, verwag, sel;
        bou(d, punte, false);
        bou(verwag, gedruk, false);
        bou(sel, punte, true);
        const auto e = d.inhoud(0);
        QCOMPARE(e[0].grootte, gedruk);
        QCOMPARE(e[1].tabel.selle[0][0].grootte, gedruk);
        QCOMPARE(sel.tabelle(0).first().selle[0][1].grootte, gedruk);
        // Lines and rows as tall as at that size.
        QCOMPARE(e[0].kas.height(), verwag.inhoud(0)[0].kas.height());
        QCOMPARE(e[1].tabel.ryHoogtes, verwag.inhoud(0)[1].tabel.ryHoogtes);
        QCOMPARE(sel.tabelle(0).first().ryHoogtes, verwag.inhoud(0)[1].tabel.ryHoogtes);
    }

    // A table wider than the page between its margins is narrowed to fit,
    // each column keeping its share; one that fits keeps the widths asked.
    // (The time sheet at 10 places asks for 21.4 cm beside a margin of 500
    // twips.)
    void tabelTeBreed_data()
    {
        QTest::addColumn<int>("rigting");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("regs");
        QTest::addColumn<QList<int>>("wydtes");
        const QList<int> tydkaart{1300, 3000, 850, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100};
        QTest::newRow("tydkaart 10 plekke") << 0 << 500 << 0 << tydkaart;
        QTest::newRow("tydkaart landskap pas") << 1 << 500 << 0 << tydkaart;
        QTest::newRow("kaart pas presies") << 0 << 500 << 0 << QList<int>{1700, 4000, 1100, 2000, 2606};
        QTest::newRow("standaard kantlyne") << 0 << 1440 << 1440 << QList<int>{3000, 3000, 3000, 3000};
        QTest::newRow("een kolom") << 0 << 0 << 0 << QList<int>{20000};
    }
    void tabelTeBreed()
    {
        QFETCH(int, rigting);
        QFETCH(int, links);
        QFETCH(int, regs);
        QFETCH(QList<int>, wydtes);
        Dokument d;
        d.Bladsyrigting(rigting);
        d.BeginDokument();
        d.KantlynLinks(links);
        d.KantlynRegs(regs);
        d.BeginTabel();
        d.TabelKolomme(int(wydtes.size()));
        d.TabelRye(2);
        for (int k = 0; k < wydtes.size(); ++k) {
            d.TabelKolomWydte(k + 1, wydtes[k]);
            d.TabelSelTeks(2, k + 1, QString::number(k + 1));
        }
        d.EindigTabel();
        d.EindigDokument();

        const double beskikbaar = d.bladsyGrootte(0).width() - links - regs;
        double gevra = 0;
        for (int w : wydtes)
            gevra += w;
        const printdoc::Element e = d.inhoud(0).first();
        const QList<int> gedruk = e.tabel.kolomWydtes;
        QCOMPARE(gedruk.size(), wydtes.size());
        if (gevra <= beskikbaar) {
            QCOMPARE(gedruk, wydtes);
            return;
        }
        QVERIFY2(e.kas.right() <= d.bladsyGrootte(0).width() - regs,
                 qPrintable(QString::number(e.kas.right())));
        QVERIFY(e.kas.width() >= beskikbaar - 1);
        for (int k = 0; k < wydtes.size(); ++k)
            QVERIFY2(qAbs(gedruk[k] - wydtes[k] * beskikbaar / gevra) <= 1, qPrintable(QString::number(k)));
        QCOMPARE(e.tabel.teks(1, wydtes.size() - 1), QString::number(wydtes.size()));
    }

    // The head line and titles start below the logos at the top of the page,
    // whatever the top margin; lines beside the logos, or below them, stay
    // where they are; the rows that the reports count still fit.
    void kopOnderLogos_data()
    {
        QTest::addColumn<int>("rigting");
        QTest::addColumn<int>("bo");
        QTest::addColumn<int>("rye");
        QTest::newRow("ontleding, bo 720") << 0 << 720 << 36;
        QTest::newRow("rusperiodes landskap, bo 720") << 1 << 720 << 26;
        QTest::newRow("geen bokantlyn") << 0 << 0 << 36;
        QTest::newRow("bo 1440") << 0 << 1440 << 36;
    }
    void kopOnderLogos()
    {
        QFETCH(int, rigting);
        QFETCH(int, bo);
        QFETCH(int, rye);
        Dokument d;
        d.Bladsyrigting(rigting);
        d.KantlynBo(bo);
        d.BeginDokument();
        d.TekenPrent(prent(50, 50, Qt::red), "4.0cm", "0.1cm", "3.0cm", "3.0cm");
        d.TekenPrent(prent(50, 50, Qt::blue), "14.0cm", "0.1cm", "3.0cm", "3.0cm");
        d.Lettergrootte(10);
        d.SkryfTeks("\n\nTD Atletiek                  Datum: 01/02/2024   10:00\n\nTitel.\n\n");
        QString lyf;
        for (int i = 1; i <= rye; ++i)
            lyf += (i > 1 ? ";" : "") + QStringLiteral("%1|Item %1|8|1").arg(i);
        d.BeginTabel();
        d.VoegTabelBy(">1.4cm|<6cm|^2cm|^2cm", "No|Item|Atlete|Lopies", lyf);
        d.EindigTabel();
        d.EindigDokument();

        const double logoOnder = printdoc::TwipsVanMaat("3.1cm");
        QCOMPARE(d.aantalBladsye(), 1);
        const auto e = d.inhoud(0);
        QCOMPARE(e[2].teks, QStringLiteral("TD Atletiek                  Datum: 01/02/2024   10:00"));
        QVERIFY2(e[2].kas.top() >= logoOnder - 0.5, qPrintable(QString::number(e[2].kas.top())));
        if (bo + 2 * e[0].kas.height() >= logoOnder) // already below: not moved
            QCOMPARE(e[2].kas.top(), bo + 2 * e[0].kas.height());
        for (int i = 3; i < e.size(); ++i)
            QVERIFY(e[i].kas.top() >= e[i - 1].kas.bottom() - 0.5);
        QCOMPARE(d.tabelle(0).first().rye(), rye + 1);
        QVERIFY(d.onderkant(0) <= d.bladsyGrootte(0).height() - 720 + 0.5);
    }

    // After a report with a top margin of 720 twips, the card that follows
    // (setting no top margin) has its title and heading below its logos.
    void geenLekNaVolgendeVerslag()
    {
        Dokument d;
        d.KantlynBo(720);
        d.BeginDokument();
        d.SkryfTeks("vel\n");
        d.EindigDokument();

        d.BeginDokument();
        d.KantlynLinks(500);
        d.KantlynRegs(0);
        d.KantlynOnder(0);
        d.TekenPrent(prent(50, 50, Qt::red), "4.0cm", "0.1cm", "3.0cm", "3.0cm");
        d.TekenPrent(prent(50, 50, Qt::blue), "14.0cm", "0.1cm", "3.0cm", "3.0cm");
        d.BeginTabel();
        d.TabelKolomme(5);
        d.TabelRye(2);
        for (int k = 1; k <= 5; ++k)
            d.TabelKolomWydte(k, 2080);
        d.TabelSelTeks(1, 1, "Byeenkoms");
        d.TabelSelTeks(1, 4, "REKORDS");
        d.EindigTabel();
        d.EindigDokument();
        QCOMPARE(d.bladsyBo(0), 1440);
        QVERIFY(d.inhoud(0).first().kas.top() >= printdoc::TwipsVanMaat("3.1cm") - 0.5);
    }

    // The exported document gives back a line's and a cell's text as
    // written: leading blanks, every blank of a run, and markup characters;
    // a control character (a stored name's vertical tab) as a blank, in the
    // export and the pages alike.
    void uitvoerHouTeks_data()
    {
        QTest::addColumn<QString>("reel");
        QTest::addColumn<QStringList>("kop");
        QTest::addColumn<Matriks>("rye");
        QTest::addColumn<QString>("uitReel");
        QTest::addColumn<QString>("tabel");
        QTest::newRow("blanks") << "  twee voor en   drie binne " << QStringList()
                                << Matriks{{" 1 of  1", " 1:05.30"}, {"DATUM:  ", "a"}}
                                << "  twee voor en   drie binne " << "[ 1 of  1| 1:05.30;DATUM:  |a]";
        QTest::newRow("markup") << "<Span> & \"Kie\"  'n" << QStringList{"A&B", "<C>"}
                                << Matriks{{"\"x\"", "y  &  z"}} << "<Span> & \"Kie\"  'n"
                                << "[A&B|<C>;\"x\"|y  &  z]";
        QTest::newRow("control characters") << "Van\vWyk\x01" "A\x1f" << QStringList{"N\x02o", "Naam"}
                                            << Matriks{{"1", "Anna\vvan\x1bWyk"}} << "Van Wyk A "
                                            << "[N o|Naam;1|Anna van Wyk]";
    }
    void uitvoerHouTeks()
    {
        QFETCH(QString, reel);
        QFETCH(QStringList, kop);
        QFETCH(Matriks, rye);
        QFETCH(QString, uitReel);
        QFETCH(QString, tabel);
        QTemporaryDir gids;
        const QString pad = gids.filePath("t.doc");
        Dokument d;
        d.UitvoerLeer(pad);
        d.BeginDokument();
        d.SkryfTeks(reel + QLatin1Char('\n'));
        d.BeginTabel();
        d.VoegTabelBy(kop.isEmpty() ? "<3cm|>3cm" : "<3cm|<3cm", kop, rye);
        d.EindigTabel();
        QVERIFY2(d.EindigDokument(), qPrintable(d.laasteFout()));
        const QStringList odf = odfInhoud(pad);
        QVERIFY2(odf.contains(uitReel), qPrintable(odf.join('/')));
        QVERIFY2(odf.contains(tabel), qPrintable(odf.join('/')));
        QCOMPARE(d.reels(0).value(0), uitReel);
        QStringList bladsy;
        for (const QStringList &ry : d.tabelle(0).value(0).tekste())
            bladsy << ry.join(QLatin1Char('|'));
        QCOMPARE(QLatin1Char('[') + bladsy.join(QLatin1Char(';')) + QLatin1Char(']'), tabel);
    }

    // A stored surname with a vertical tab, through the real program: the
    // cards of a run over two items make a draw document that opens and
    // reads back, the tab a blank, the other item's card in it too.
    void kaarteMetBeheerteken()
    {
        const int t100 = suite::ItemNommer(1, QStringLiteral("S"), 13);
        const int t200 = suite::ItemNommer(2, QStringLiteral("S"), 13);
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
            kt::Meet(g);
            kt::Spanne(g);
            kt::Prog(g, 1, QString(), t100, 0, QStringLiteral("09:00"));
            kt::Prog(g, 2, QString(), t200, 0, QStringLiteral("10:00"));
            kt::Atleet(g, 1, 1, QStringLiteral("Anna"), QStringLiteral("Van\vWyk"), 101);
            kt::Inskryf(g, AtleetSleutel(1, 1), t100, 0, 1, 4);
            kt::Deelnemer(g, 2, 1, t200, 0, 1, 3);
        });
        HoofVenster *w = p.afr();
        QFile::remove(KaartBlad::TrekLeer());
        kt::Bane(w, QStringLiteral("8"));
        kt::Merk(w, {1, 2});
        kt::DrukAlles(w);
        QVERIFY2(p.boodskappe.isEmpty(), qPrintable(p.boodskappe.value(0).text));
        const QList<kt::Kaart> k = kt::Kaarte();
        QCOMPARE(k.size(), 2);
        QVERIFY(kt::Rye(k[0].tabelle.value(0)).contains(QStringLiteral("Anna|Van Wyk|ALF|4|101| | | | ")));
        QVERIFY(kt::Rye(k[1].tabelle.value(0)).contains(QStringLiteral("N2_1|V2_1|BRA|3|201| | | | ")));
        const QString odf = odfInhoud(KaartBlad::TrekLeer()).join(QLatin1Char('/'));
        QVERIFY2(odf.contains(QStringLiteral("Anna|Van Wyk|ALF|4|101")), qPrintable(odf));
        QVERIFY2(odf.contains(QStringLiteral("N2_1|V2_1|BRA|3|201")), qPrintable(odf));
    }

    // A long document tells its progress while it is written as PDF, page
    // counts rising to the whole.
    void pdfVordering()
    {
        QTemporaryDir gids;
        Dokument d;
        d.BeginDokument();
        for (int i = 0; i < 60; ++i) {
            if (i > 0)
                d.NuweBladsy();
            d.SkryfTeks(QStringLiteral("Bladsy %1\n").arg(i + 1));
        }
        d.EindigDokument();
        QList<QPair<int, int>> stappe;
        QVERIFY(d.skryfPdf(gids.filePath("v.pdf"), [&](int gedoen, int totaal) { stappe << qMakePair(gedoen, totaal); }));
        QVERIFY(stappe.size() >= 2);
        for (int i = 1; i < stappe.size(); ++i)
            QVERIFY(stappe[i].first > stappe[i - 1].first);
        QCOMPARE(stappe.last(), qMakePair(60, 60));
    }

    // No font size makes the layout add pages without end: a header row
    // taller than half a page, or than the page itself, stands once and the
    // table goes on (each case in a child process with a time and memory
    // cap).
    void groteKop_data()
    {
        QTest::addColumn<QString>("geval");
        for (const char *g : {"72 kop", "90 kop", "100 kop", "400 kop", "72 rye", "100 rye", "400 rye"})
            QTest::newRow(g) << QString::fromLatin1(g);
    }
    void groteKop()
    {
        QFETCH(QString, geval);
        bool ok = false;
        const QString uit = InKind("groteKopKind", geval, ok);
        QVERIFY2(ok, qPrintable(uit));
    }
    // The child of groteKop: a line of text, then a table whose header row
    // wraps in its narrow columns ("kop": the header row alone; "rye": three
    // rows under it).
    void groteKopKind()
    {
        const QStringList geval = qEnvironmentVariable("TST_KIND").split(QLatin1Char(' '));
        if (geval.size() != 2)
            QSKIP("runs in a child process of groteKop");
        const double grootte = geval[0].toDouble();
        const bool rye = geval[1] == QLatin1String("rye");
        Dokument d;
        d.BeginDokument();
        d.Lettergrootte(grootte);
        d.SkryfTeks("Velle\n");
        d.BeginTabel();
        d.VoegTabelBy("<1cm|<1.5cm", QStringList{"Nommer", "Tyd"},
                      rye ? Matriks{{"1", "a"}, {"2", "b"}, {"3", "c"}} : Matriks());
        d.EindigTabel();
        d.SkryfTeks("Einde\n");
        d.EindigDokument();
        QVERIFY2(d.aantalBladsye() < 40, qPrintable(QString::number(d.aantalBladsye())));
        Matriks terug;
        int koppe = 0;
        for (int b = 0; b < d.aantalBladsye(); ++b)
            for (const Tabel &t : d.tabelle(b)) {
                // The header row at most once on a page, and only above rows.
                const int hier = int(t.tekste().count(QStringList{"Nommer", "Tyd"}));
                QVERIFY2(hier <= 1, qPrintable(QString::number(b)));
                koppe += hier;
                for (const QStringList &r : t.tekste())
                    if (r != QStringList{"Nommer", "Tyd"})
                        terug << r;
            }
        QVERIFY(koppe >= 1);
        QCOMPARE(terug, rye ? (Matriks{{"1", "a"}, {"2", "b"}, {"3", "c"}}) : Matriks());
        QCOMPARE(d.tekste(d.aantalBladsye() - 1).last(), QStringLiteral("Einde"));
    }

    // The export holds one page's text at a time, not the document's: the
    // memory that writing a long document takes on top of its pages is a
    // small part of the document's content.xml.
    void uitvoerGeheue()
    {
        QFile herstel(QStringLiteral("/proc/self/clear_refs"));
        if (!herstel.open(QIODevice::WriteOnly))
            QSKIP("the peak memory of this process cannot be reset here (/proc/self/clear_refs)");
        QTemporaryDir gids;
        const QString pad = gids.filePath("Lang.doc");
        {
            Dokument d;
            d.BeginDokument();
            for (int b = 0; b < 2000; ++b) {
                if (b > 0)
                    d.NuweBladsy();
                d.SkryfTeks(QStringLiteral("Bladsy %1\n").arg(b + 1));
                Matriks rye;
                for (int r = 0; r < 40; ++r)
                    rye << QStringList{QString::number(r), QStringLiteral("Naam %1 %2").arg(b).arg(r), QStringLiteral("Van"),
                                       QStringLiteral("Span %1").arg(r % 7)};
                d.BeginTabel();
                d.VoegTabelBy("<1cm|<5cm|<4cm|<3cm", QStringList{"Nr", "Naam", "Van", "Span"}, rye);
                d.EindigTabel();
            }
            d.EindigDokument();
            herstel.write("5");
            herstel.close();
            const qint64 voor = status("VmRSS:");
            QVERIFY(voor > 0);
            QVERIFY(d.skryfOdf(pad));
            const qint64 groei = status("VmHWM:") - voor;
            QProcess p;
            p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), pad, QStringLiteral("content.xml")});
            QVERIFY(p.waitForFinished(60000));
            const qint64 inhoud = p.readAllStandardOutput().size();
            QVERIFY2(inhoud > 25 << 20, qPrintable(QString::number(inhoud)));
            qInfo("content.xml %lld MB; the export took %lld MB more", inhoud >> 20, groei >> 20);
            QVERIFY2(groei < inhoud / 4, qPrintable(QStringLiteral("%1 MB more for %2 MB of content.xml")
                                                        .arg(groei >> 20)
                                                        .arg(inhoud >> 20)));
        }
    }

    // The pictures of every page stand before the first page's text in the
    // exported document; they are written a page at a time too.
    void uitvoerGeheuePrente()
    {
        QFile herstel(QStringLiteral("/proc/self/clear_refs"));
        if (!herstel.open(QIODevice::WriteOnly))
            QSKIP("the peak memory of this process cannot be reset here (/proc/self/clear_refs)");
        QTemporaryDir gids;
        const QString pad = gids.filePath("Logos.doc");
        const QImage logo = prent(40, 40, Qt::blue);
        Dokument d;
        d.BeginDokument();
        const int bladsye = 20000;
        for (int b = 0; b < bladsye; ++b) {
            if (b > 0)
                d.NuweBladsy();
            d.TekenPrent(logo, "1cm", "1cm", "2cm", "2cm");
            d.TekenPrent(logo, "17cm", "1cm", "2cm", "2cm");
            d.SkryfTeks(QStringLiteral("Kaart %1\n").arg(b + 1));
        }
        d.EindigDokument();
        herstel.write("5");
        herstel.close();
        const qint64 voor = status("VmRSS:");
        QVERIFY(d.skryfOdf(pad));
        const qint64 groei = status("VmHWM:") - voor;
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), pad, QStringLiteral("content.xml")});
        QVERIFY(p.waitForFinished(60000));
        const QByteArray inhoud = p.readAllStandardOutput();
        QCOMPARE(inhoud.count("<draw:frame "), 2 * bladsye);
        QVERIFY(inhoud.contains("text:anchor-page-number=\"20000\""));
        qInfo("content.xml %lld MB; the export took %lld MB more", qint64(inhoud.size()) >> 20, groei >> 20);
        QVERIFY2(groei < inhoud.size() / 2, qPrintable(QStringLiteral("%1 MB more for %2 MB of content.xml")
                                                           .arg(groei >> 20)
                                                           .arg(inhoud.size() >> 20)));
    }

    // In the export a cell keeps the lines the layout gave it. A row whose
    // text is wider than its cell even without the room beside the text
    // (here "W" in a column of 100 twips) may grow in the word processor: it
    // gets a least height where the page has room below its lowest line,
    // and its exact height where growing would push the page over.
    void uitvoerRyHoogte_data()
    {
        QTest::addColumn<bool>("vol"); // the table stands at the foot of a full page
        QTest::newRow("room below") << false;
        QTest::newRow("foot of the page") << true;
    }
    void uitvoerRyHoogte()
    {
        QFETCH(bool, vol);
        QTemporaryDir gids;
        const QString pad = gids.filePath("Ry.doc");
        Dokument d;
        d.UitvoerLeer(pad);
        d.KantlynOnder(0);
        d.BeginDokument();
        d.Lettergrootte(10);
        while (vol && d.onderkant(0) + 500 < 16838)
            d.SkryfTeks("reel\n");
        d.BeginTabel();
        d.TabelKolomme(2);
        d.TabelRye(1);
        d.TabelKolomWydte(1, 100);
        d.TabelKolomWydte(2, 2000);
        d.TabelSelTeks(1, 1, "W");
        const QString naam = vol ? QStringLiteral("Naam") : QStringLiteral("Naam van die atleet in die tweede kolom");
        d.TabelSelTeks(1, 2, naam);
        d.EindigTabel();
        QVERIFY(d.EindigDokument());
        QCOMPARE(d.aantalBladsye(), 1);
        QCOMPARE(d.tabelle(0).value(0).tekste(), (Matriks{{"W", naam}}));
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), pad, QStringLiteral("content.xml")});
        QVERIFY(p.waitForFinished(60000));
        const QByteArray inhoud = p.readAllStandardOutput();
        QCOMPARE(inhoud.contains("style:min-row-height="), !vol);
        QCOMPARE(inhoud.contains("style:row-height="), vol);
        // A text that wraps in its 2000 twips is written in the layout's
        // lines.
        QCOMPARE(d.tabelle(0)[0].ryHoogtes[0] > 2 * 200, !vol);
        QCOMPARE(inhoud.contains("<text:line-break/>"), !vol);
    }

    // A table that does not fit below what stands on the page moves whole
    // to the next page, with its header row once.
    void tabelSkuifHeel()
    {
        Dokument d;
        d.BeginDokument();
        d.Lettergrootte(10);
        int n = 0;
        while (d.aantalBladsye() == 1 && d.onderkant(0) < 16838 - 720 - 350)
            d.SkryfTeks(QStringLiteral("reel %1\n").arg(++n));
        d.BeginTabel();
        d.VoegTabelBy("<2cm|<3cm", QStringList{"Nr", "Naam"}, Matriks{{"1", "Anna"}, {"2", "Bets"}, {"3", "Carla"}});
        d.EindigTabel();
        d.EindigDokument();
        QCOMPARE(d.aantalBladsye(), 2);
        QVERIFY(d.tabelle(0).isEmpty());
        QCOMPARE(d.tabelle(1).size(), 1);
        QCOMPARE(d.tabelle(1)[0].tekste(),
                 (Matriks{{"Nr", "Naam"}, {"1", "Anna"}, {"2", "Bets"}, {"3", "Carla"}}));
    }

    // The export's own XML writer writes what QXmlStreamWriter writes for
    // the same calls, whatever the text holds; a character that XML cannot
    // hold is a blank (QXmlStreamWriter would leave it out and fail).
    void xmlSkrywer_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("soos"); // the text QXmlStreamWriter writes the same
        auto ry = [](const char *naam, const QString &teks, const QString &soos = QString()) {
            QTest::newRow(naam) << teks << (soos.isNull() ? teks : soos);
        };
        ry("plain", QStringLiteral("Anna van Wyk"));
        ry("markup", QStringLiteral("<b>A & B</b> \"C\" 'D' > E"));
        ry("entity", QStringLiteral("&amp; &lt;"));
        ry("control", QStringLiteral("a\x01" "b\x1f" "c\rd\te\nf\vg"), QStringLiteral("a b c\rd\te\nf g"));
        ry("not characters", QStringLiteral("a") + QChar(0xFFFF) + QChar(0xFFFE) + "b", QStringLiteral("a  b"));
        ry("accents", QStringLiteral("Chant\u00e9 M\u00fcller \u0160ikula"));
        ry("surrogates", QStringLiteral("x") + QString::fromUcs4(U"\U0001F3C3") + QChar(0xD800) + "y");
        QTest::newRow("empty") << QString() << QString();
    }
    void xmlSkrywer()
    {
        QFETCH(QString, teks);
        QFETCH(QString, soos);
        QString ons, qt;
        {
            printdoc::XmlSkrywer w(&ons);
            QXmlStreamWriter v(&qt);
            auto albei = [&](auto f) {
                f(w);
                f(v);
            };
            albei([](auto &x) { x.writeStartElement(QStringLiteral("office:text")); });
            albei([&](auto &x) {
                const QString &t = std::is_same_v<std::decay_t<decltype(x)>, QXmlStreamWriter> ? soos : teks;
                x.writeStartElement(QStringLiteral("text:p"));
                x.writeAttribute(QStringLiteral("text:style-name"), t);
                x.writeCharacters(t);
                x.writeEmptyElement(QStringLiteral("text:s"));
                x.writeAttribute(QStringLiteral("text:c"), QStringLiteral("2"));
                x.writeCharacters(t);
                x.writeEndElement();
                x.writeStartElement(QStringLiteral("table:table-cell"));
                x.writeEndElement();
                x.writeEmptyElement(QStringLiteral("table:covered-table-cell"));
                x.writeStartElement(QStringLiteral("text:p"));
                x.writeEmptyElement(QStringLiteral("text:line-break"));
                x.writeEndElement();
            });
            albei([](auto &x) { x.writeEndElement(); });
            QVERIFY(!w.hasError());
            QVERIFY(!v.hasError());
        }
        QCOMPARE(ons, qt);
    }

    // The pages hold each text once however many cells show it: a long
    // document of repeated names takes a few bytes a cell, and reads back
    // every cell as written.
    void herhaaldeTeksteEenKeer()
    {
        QStringList name;
        for (int i = 0; i < 300; ++i)
            name << QStringLiteral("Atleet %1 van Span %2").arg(i).arg(i % 40);
        Dokument d;
        const size_t voor = mallinfo2().uordblks;
        d.BeginDokument();
        const int bladsye = 400, rye = 50;
        for (int b = 0; b < bladsye; ++b) {
            if (b > 0)
                d.NuweBladsy();
            Matriks m;
            for (int r = 0; r < rye; ++r)
                m << QStringList{QString::number(r + 1), name[(b * 7 + r) % name.size()], QStringLiteral("Span"),
                                 QString::number((b + r) % 8 + 1)};
            d.BeginTabel();
            d.VoegTabelBy("<1cm|<6cm|<3cm|>2cm", QStringList{"Nr", "Naam", "Span", "Baan"}, m);
            d.EindigTabel();
        }
        d.EindigDokument();
        const double selle = double(bladsye) * (rye + 1) * 4;
        const double perSel = (double(mallinfo2().uordblks) - double(voor)) / selle;
        qInfo("%.1f bytes a cell", perSel);
        QVERIFY2(perSel < 24, qPrintable(QString::number(perSel)));
        QCOMPARE(d.aantalBladsye(), bladsye);
        const Tabel t = d.tabelle(bladsye - 1).value(0);
        QCOMPARE(t.rye(), rye + 1);
        QCOMPARE(t.teks(0, 1), QStringLiteral("Naam"));
        QCOMPARE(t.teks(rye, 1), name[((bladsye - 1) * 7 + rye - 1) % name.size()]);
        QCOMPARE(t.teks(rye, 3), QString::number((bladsye - 1 + rye - 1) % 8 + 1));
    }

private:
    QStringList m_boodskappe;
};

QTEST_MAIN(TstPrintdoc)
#include "tst_printdoc.moc"
