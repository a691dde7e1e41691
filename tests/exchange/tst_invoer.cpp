// The workbook import through the real program: the team record, the
// athletes and their entries by the column map, the relay entries of
// sheet 3 with their seed times, the two import modes, and imports that
// fail and change nothing; in both language windows.

#include "support/program.h"
#include "exchange/invoerhulp.h"
#include "exchange/kantoor.h"
#include "teams/spanne.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace toets;

namespace {

int N(int kind, const char *sm, int oud) { return suite::ItemNommer(kind, QString::fromLatin1(sm), oud); }

// Meet program rows: 100m boys 13 with heats (3) and final (0); long jump
// boys 13 as a final only; 4x100 boys 13 heats and a multi-event round.
void MeetProgram(Gids &g)
{
    const QString sql = QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak, Tyd) VALUES (?,?,?,?,?)");
    g.sql(kMeet, sql, {1, QStringLiteral("a"), N(1, "S", 13), 3, QStringLiteral("09:00")});
    g.sql(kMeet, sql, {2, QStringLiteral("a"), N(1, "S", 13), 0, QStringLiteral("14:00")});
    g.sql(kMeet, sql, {3, QStringLiteral("a"), N(42, "S", 13), 0, QStringLiteral("10:00")});
    g.sql(kMeet, sql, {4, QStringLiteral("a"), N(17, "S", 13), 2, QStringLiteral("11:00")});
    g.sql(kMeet, sql, {5, QStringLiteral("a"), N(17, "S", 13), 7, QStringLiteral("12:00")});
}

// Team 5 " OS " with two athletes, their entries and a relay entry; team 7
// "abc" with one athlete and an entry.
void Spanne(Gids &g)
{
    const QString span = QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee, Kleure) VALUES (?,?,?,'S',?,?)");
    g.sql(kMeet, span, {5, QStringLiteral("Ou Span"), QStringLiteral(" OS "), 0.8, QStringLiteral("Rooi")});
    g.sql(kMeet, span, {7, QStringLiteral("Ander"), QStringLiteral("abc"), 1, QStringLiteral("Blou")});
    const QString atl = QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Bnom, ID, Span) VALUES (?,?,?,?,?,?,?,'','')");
    g.sql(kMeet, atl, {5, 1, QStringLiteral("Ou1"), QStringLiteral("Een"), QStringLiteral("S"), 13, 101});
    g.sql(kMeet, atl, {5, 2, QStringLiteral("Ou2"), QStringLiteral("Twee"), QStringLiteral("M"), 14, 102});
    g.sql(kMeet, atl, {7, 1, QStringLiteral("Ander1"), QStringLiteral("Drie"), QStringLiteral("S"), 13, 201});
    const QString ins = QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Wind, Uvlak, PB1, PB2) VALUES (?,?,0,0,0,0,0,0,0,0,'0',0)");
    g.sql(kMeet, ins, {5001, N(2, "S", 13)});
    g.sql(kMeet, ins, {5002, N(2, "M", 14)});
    g.sql(kMeet, ins, {7001, N(2, "S", 13)});
    g.sql(kMeet, QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Uvlak, PB1, PB2) VALUES (5, ?, 0, '0', 0)"), {N(19, "S", 13)});
}

void Klik(HoofVenster *w, const char *naam) { Kry<QPushButton>(w, QString::fromLatin1(naam))->click(); }

QStringList Atlete(ProgramLoop &p, int span)
{
    return Rye(p, QStringLiteral("SELECT nommer, Naam, Van, ID, Bnom, SM, Oud FROM Atld30 WHERE SpanNo = ? ORDER BY nommer"),
               {span});
}
QStringList Inskrywings(ProgramLoop &p)
{
    return Rye(p, QStringLiteral("SELECT nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Wind, Uvlak, PB1, PB2 FROM Atld37 "
                                 "ORDER BY nommer, tnom"));
}
QString E(int sleutel, int tnom, int vlak)
{
    return QStringLiteral("%1|%2|0|0|0|0|0|0|0|%3|0|0").arg(sleutel).arg(tnom).arg(vlak);
}

// The state of every table the import writes.
QStringList Alles(ProgramLoop &p)
{
    QStringList s;
    s << Rye(p, QStringLiteral("SELECT * FROM Atld20 ORDER BY nommer")) << QStringLiteral("--")
      << Rye(p, QStringLiteral("SELECT * FROM Atld28 ORDER BY nommer, tnom")) << QStringLiteral("--")
      << Rye(p, QStringLiteral("SELECT * FROM Atld30 ORDER BY SpanNo, nommer")) << QStringLiteral("--")
      << Rye(p, QStringLiteral("SELECT * FROM Atld37 ORDER BY nommer, tnom"));
    return s;
}


// A team workbook of five sheets written straight as xlsx: the template's
// sheet names and its rows 1 and 2 (titles and headings), C5 and C6 of
// sheet 2, and on sheets 4 and 5 athletes in rows 3 to 500 (age 13, a name
// and a surname) whose rows run on with `kolomme` numbers; a workbook far
// larger than a team's that still passes the check.
void SkryfBreed(const QString &sjabloon, const QString &pad, int kolomme, const QByteArray &voorRye = {})
{
    auto sel = [](int r, int c, const QByteArray &inhoud) {
        return "<c r=\"" + workbook::KolomLetters(c).toLatin1() + QByteArray::number(r) + "\"" + inhoud + "</c>";
    };
    auto teks = [](const QString &t) { return " t=\"inlineStr\"><is><t>" + t.toHtmlEscaped().toUtf8() + "</t></is>"; };
    const auto sj = workbook::Workbook::open(sjabloon);
    // The template's rows 1 and 2 of a sheet; of the team sheet its rows
    // to 15 with the details' labels, the name and abbreviation filled.
    auto koppe = [&](int blad) {
        QByteArray x;
        workbook::Worksheet &s = sj->sheet(blad);
        const int kolomme = s.lastColumn();
        for (int r = 1; r <= (blad == 2 ? 15 : 2); ++r) {
            x += "<row r=\"" + QByteArray::number(r) + "\">";
            for (int c = 1; c <= std::max(kolomme, 3); ++c)
                if (blad == 2 && c == 3 && (r == 5 || r == 6))
                    x += sel(r, c, teks(r == 5 ? QStringLiteral("Breed") : QStringLiteral("BRD")));
                else if (!s.text(r, c).isEmpty())
                    x += sel(r, c, teks(s.text(r, c)));
            x += "</row>";
        }
        return x;
    };
    const QByteArray kop = "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    const QByteArray stert = "</sheetData></worksheet>";
    QByteArray atlete = voorRye;
    for (int r = 3; r <= 500; ++r) {
        atlete += "<row r=\"" + QByteArray::number(r) + "\">" + sel(r, 2, "><v>13</v>")
                  + sel(r, 3, " t=\"inlineStr\"><is><t>Naam" + QByteArray::number(r) + "</t></is>")
                  + sel(r, 4, " t=\"inlineStr\"><is><t>Van</t></is>");
        for (int c = 100; c < 100 + kolomme; ++c)
            atlete += sel(r, c, "><v>" + QByteArray::number(r * 7919 + c) + "</v>");
        atlete += "</row>";
    }
    atlete += stert;
    QByteArray boek = "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    QByteArray rels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    std::vector<std::pair<QByteArray, QByteArray>> dele;
    for (int i = 1; i <= 5; ++i) {
        const QByteArray n = QByteArray::number(i);
        boek += "<sheet name=\"" + sj->sheetName(i).toHtmlEscaped().toUtf8() + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                "Target=\"worksheets/sheet" + n + ".xml\"/>";
        dele.push_back({"xl/worksheets/sheet" + n + ".xml",
                        kop + koppe(i) + (i >= 4 ? atlete : stert)});
    }
    dele.push_back({"xl/workbook.xml", boek + "</sheets></workbook>"});
    dele.push_back({"xl/_rels/workbook.xml.rels", rels + "</Relationships>"});
    dele.push_back({"_rels/.rels", "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                   "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                                   "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"});
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(pad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    QVERIFY(za);
    for (const auto &[n, d] : dele)
        QVERIFY(zip_file_add(za, n.constData(), zip_source_buffer(za, d.constData(), zip_uint64_t(d.size()), 0), 0) >= 0);
    QVERIFY(zip_close(za) == 0);
}

// The bytes of a file changed in its middle, its size and its time of
// change kept as they were.
void Verander(const QString &pad)
{
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(pad).constData(), &st), 0);
    QFile f(pad);
    QVERIFY(f.open(QIODevice::ReadWrite));
    f.seek(f.size() / 4);
    f.write(QByteArray(int(f.size() / 3), 'x'));
    f.close();
    const timespec tye[2] = {st.st_atim, st.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(pad).constData(), tye, 0), 0);
}

} // namespace

class TstInvoer : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SluitProgram(); }

    void importNewTeam_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }

    void importNewTeam()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Leeg, taal, MeetProgram);
        HoofVenster *w = taal ? p.eng() : p.afr();
        const QString bestuurder = QStringLiteral("Mnr. Bestuurder met 'n baie lang naam");
        const QString epos = QString(60, QLatin1Char('e'));
        SkryfSigblad(p, QStringLiteral("nuut.xls"), [&](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("  Nuwe Span  "), QStringLiteral("NUWESPAN"),
                      {bestuurder, QStringLiteral("Straat 1"), QStringLiteral("Buurt"), QStringLiteral("Pretoria"),
                       QStringLiteral("00123"), QStringLiteral("012 345 6789 ext 12"), QStringLiteral("012 1"),
                       QStringLiteral("082 123 4567 8888"), epos});
            SkryfAtlete(wb.sheet(4), {{"12", "13", "Jan", "Botha", "0101", {1, 17, 18}},
                                      {"", "27", "Piet", "Nel", "", {1}},
                                      {"", "0", "Koos", "Smit", "", {1}}});
            SkryfAtlete(wb.sheet(5), {{"7", "31", "Anri", "Venter", "", {1}},
                                      {"8", "12.5", "Mia", "Steyn", "", {1}},
                                      {"9", "14", "Ilse", "Nel", "", {1}}});
            // A single blank is an entry; item column 57 (BJ) is not read.
            wb.sheet(5).setText(5, 5 + 3, QStringLiteral(" "));
            wb.sheet(5).setText(5, 5 + 57, QStringLiteral("x"));
        }, taal != 0);
        QVERIFY(Kies(p, w, QStringLiteral("nuut.xls")));
        Klik(w, "cmdIn");

        QVERIFY(p.boodskappe.isEmpty());
        QVERIFY(Kry<QGroupBox>(w, QStringLiteral("fraImport"))->isHidden());
        QCOMPARE(Kry<QLabel>(w, QStringLiteral("lblSpan"))->text(), QStringLiteral("NUWESPAN"));
        QCOMPARE(Kry<QLabel>(w, QStringLiteral("lblMet"))->text(), w->T("Data word oorskryf.", "Data is replaced."));
        QCOMPARE(Kry<QLabel>(w, QStringLiteral("lblInUit"))->text(), w->T("Data word ingevoer vanaf:", "Data is Imported from:"));

        QCOMPARE(Rye(p, QStringLiteral("SELECT nommer, Vrgee, Naam, Afkort, Bestuurder, Adres1, Adres2, Plek, Pkode, Tel, "
                                       "Fax, Self, Epos FROM Atld20")),
                 QStringList{QStringLiteral("1|1|Nuwe Span|NUWESP|%1|Straat 1|Buurt|Pretoria|0012|012 345 6789 ex|012 1|"
                                            "082 123 4567 88|%2")
                                 .arg(bestuurder.left(25), epos.left(50))});
        QCOMPARE(Atlete(p, 1), (QStringList{QStringLiteral("1|Jan|Botha|0101|12|S|13"), QStringLiteral("2|Piet|Nel|||S|27"),
                                            QStringLiteral("3|Koos|Smit|||S|0"), QStringLiteral("4|Anri|Venter||7|M|31"),
                                            QStringLiteral("5|Mia|Steyn||8|M|13"), QStringLiteral("6|Ilse|Nel||9|M|14")}));
        QStringList verwag{E(1001, N(1, "S", 13), 3), E(1001, N(42, "S", 13), 0), E(1001, N(43, "S", 13), 0),
                           E(1002, N(1, "S", 25), 0), E(1006, N(1, "M", 14), 0), E(1006, N(3, "M", 14), 0)};
        verwag.sort();
        QStringList is = Inskrywings(p);
        is.sort();
        QCOMPARE(is, verwag);

        // The windows show the imported team.
        grid::Grid *spanne = Kry<grid::Grid>(w, QStringLiteral("flxSpan(1)"));
        QCOMPARE(spanne->rows(), 2);
        QCOMPARE(spanne->text(1, 0), QStringLiteral("Nuwe Span"));
        QCOMPARE(w->HuidigeSpan, 1);
        // The buttons stay enabled: the same workbook can be imported again.
        QVERIFY(Kry<QPushButton>(w, QStringLiteral("cmdIn"))->isEnabled());
    }

    void importExistingTeam_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("afkort");
        QTest::addColumn<bool>("byvoeg");
        QTest::addColumn<int>("span");
        QTest::addColumn<QStringList>("atlete");
        QTest::addColumn<QStringList>("inskrywings");
        const QString nuut = QStringLiteral("|Jan|Botha||5|S|13");
        const QStringList ou{QStringLiteral("1|Ou1|Een||101|S|13"), QStringLiteral("2|Ou2|Twee||102|M|14")};
        const QString o1 = E(5001, N(2, "S", 13), 0), o2 = E(5002, N(2, "M", 14), 0), a7 = E(7001, N(2, "S", 13), 0);
        QTest::newRow("afr add") << 0 << "OS" << true << 5 << (ou + QStringList{QStringLiteral("3") + nuut})
                                 << QStringList{o1, o2, E(5003, N(1, "S", 13), 3), a7};
        QTest::newRow("eng add") << 3 << " OS " << true << 5 << (ou + QStringList{QStringLiteral("3") + nuut})
                                 << QStringList{o1, o2, E(5003, N(1, "S", 13), 3), a7};
        QTest::newRow("afr replace") << 0 << "OS" << false << 5 << QStringList{QStringLiteral("1") + nuut}
                                     << QStringList{E(5001, N(1, "S", 13), 3), a7};
        QTest::newRow("eng replace") << 3 << "OS" << false << 5 << QStringList{QStringLiteral("1") + nuut}
                                     << QStringList{E(5001, N(1, "S", 13), 3), a7};
        // The abbreviation finds its team whatever the case of its letters:
        // "ABC" is team 7's "abc".
        QTest::newRow("case differs: the same team") << 0 << "ABC" << false << 7 << QStringList{QStringLiteral("1") + nuut}
                                                     << QStringList{o1, o2, E(7001, N(1, "S", 13), 3)};
    }

    void importExistingTeam()
    {
        QFETCH(int, taal);
        QFETCH(QString, afkort);
        QFETCH(bool, byvoeg);
        QFETCH(int, span);
        QFETCH(QStringList, atlete);
        QFETCH(QStringList, inskrywings);
        ProgramLoop p(suite::Inhoud::Leeg, taal, [](Gids &g) {
            MeetProgram(g);
            Spanne(g);
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        SkryfSigblad(p, QStringLiteral("ou.xls"), [&](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Vernuwe"), afkort, {QStringLiteral("Mev. B")});
            SkryfAtlete(wb.sheet(4), {{"5", "13", "Jan", "Botha", "", {1}}});
        }, taal != 0);
        QVERIFY(Kies(p, w, QStringLiteral("ou.xls")));
        Kry<QRadioButton>(w, QStringLiteral("optImpOv(%1)").arg(byvoeg ? 0 : 1))->setChecked(true);
        Klik(w, "cmdIn");
        // The workbook names the team its abbreviation finds otherwise: the
        // rename is asked first (answered Yes), naming both.
        QCOMPARE(p.boodskappe.size(), 1);
        const QString stoor = span == 5 ? QStringLiteral("\"Ou Span\"") : QStringLiteral("\"Ander\"");
        QVERIFY2(p.boodskappe[0].text.contains(stoor) && p.boodskappe[0].text.contains(QStringLiteral("\"Vernuwe\"")),
                 qPrintable(p.boodskappe[0].text));
        QCOMPARE(Kry<QLabel>(w, QStringLiteral("lblMet"))->text(),
                 byvoeg ? w->T("Data word bygevoeg.", "Data is added.") : w->T("Data word oorskryf.", "Data is replaced."));

        QCOMPARE(Atlete(p, span), atlete);
        QStringList is = Inskrywings(p);
        is.sort();
        inskrywings.sort();
        QCOMPARE(is, inskrywings);
        // Found: its number, handicap and colours stay; the rest is the workbook's.
        QCOMPARE(Rye(p, QStringLiteral("SELECT nommer, Vrgee, Kleure, Naam, Afkort, Bestuurder FROM Atld20 WHERE nommer = ?"), {span}),
                 QStringList{QStringLiteral("%1|%2|Vernuwe|%3|Mev. B").arg(span).arg(span == 5 ? "0.8|Rooi" : "1|Blou", afkort.left(6))});
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20")), 2);
        // The team's relay entries are read anew in both modes: sheet 3 has none.
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = ?"), {span}), 0);
        // The other team keeps its own.
        if (span == 5)
            QCOMPARE(Atlete(p, 7), QStringList{QStringLiteral("1|Ander1|Drie||201|S|13")});
        else
            QCOMPARE(Atlete(p, 5), (QStringList{QStringLiteral("1|Ou1|Een||101|S|13"), QStringLiteral("2|Ou2|Twee||102|M|14")}));
    }

    void relayEntries()
    {
        ProgramLoop p(suite::Inhoud::Leeg, 0, MeetProgram);
        HoofVenster *w = p.afr();
        QVERIFY(N(17, "S", 13) > 0 && N(19, "S", 13) > 0 && N(17, "M", 13) > 0 && N(65, "S", 25) > 0);
        struct Geval {
            const char *sel;
            const char *pb1;
            double pb2;
        };
        const Geval gevalle[] = {
            {"x", "0", 0},          {"45", "0", 0},           {"45.80", "45.80", 45.8}, {"3:45.2", "3:45.2", 225.2},
            {"1:03:45", "1:03:45", 3825}, {"0:0:3:45", "0:0:3:45", 225}, {"1:2:3:4:5", "1:2:3:4:5", 62},
            {"1:02.35", "1:02.35", 62.35},
        };
        for (const Geval &g : gevalle) {
            SkryfSigblad(p, QStringLiteral("aflos.xls"), [&](workbook::Workbook &wb) {
                SkryfSpan(wb, QStringLiteral("Aflos"), QStringLiteral("AFL"));
                workbook::Worksheet &s = wb.sheet(3);
                // Row 10 is age 13: boys' and girls' marks; 4x100 (F) and 4x400 (H).
                s.setText(10, 4, QStringLiteral("x"));
                s.setText(10, 5, QStringLiteral("x"));
                s.setText(10, 6, QString::fromLatin1(g.sel));
                s.setText(10, 8, QStringLiteral("x"));
                // Age 25 (row 22): kind 65 in Q for the boys only; girls end at P.
                s.setText(22, 5, QStringLiteral("x"));
                s.setText(22, 17, QStringLiteral("x"));
                // No marks: nothing, whatever the cells hold.
                s.setText(12, 6, QStringLiteral("x"));
                // Age 30: nothing. (An age that is no number, U13, is named
                // by the check: tst_aflosblad.)
                s.setNumber(14, 3, 30);
                s.setText(14, 4, QStringLiteral("x"));
                s.setText(14, 6, QStringLiteral("x"));
            });
            QVERIFY(Kies(p, w, QStringLiteral("aflos.xls")));
            Klik(w, "cmdIn");
            QVERIFY(p.boodskappe.isEmpty());
            const QString pb = QStringLiteral("%1|%2").arg(QString::fromLatin1(g.pb1)).arg(g.pb2);
            QStringList verwag{QStringLiteral("%1|2|").arg(N(17, "S", 13)) + pb, QStringLiteral("%1|0|0|0").arg(N(19, "S", 13)),
                               QStringLiteral("%1|0|").arg(N(17, "M", 13)) + pb, QStringLiteral("%1|0|0|0").arg(N(19, "M", 13))};
            verwag.sort();
            QStringList is = Rye(p, QStringLiteral("SELECT tnom, Uvlak, PB1, PB2 FROM Atld28 WHERE nommer = 1"));
            is.sort();
            QCOMPARE(is, verwag);
            QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE Pres = 0 AND Plek = 0 AND "
                                                        "Pnt = 0 AND tPnt = 0 AND Been = 0 AND Baan = 0")),
                     4);
        }
        // With the boys' mark of age 25 the Q cell enters kind 65.
        SkryfSigblad(p, QStringLiteral("aflos.xls"), [&](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Aflos"), QStringLiteral("AFL"));
            wb.sheet(3).setText(22, 4, QStringLiteral("x"));
            wb.sheet(3).setText(22, 17, QStringLiteral("52.4"));
        });
        QVERIFY(Kies(p, w, QStringLiteral("aflos.xls")));
        Kry<QRadioButton>(w, QStringLiteral("optImpOv(0)"))->setChecked(true);
        Klik(w, "cmdIn");
        QCOMPARE(Rye(p, QStringLiteral("SELECT tnom, Uvlak, PB1, PB2 FROM Atld28 WHERE nommer = 1")),
                 QStringList{QStringLiteral("%1|0|52.4|52.4").arg(N(65, "S", 25))});
    }

    // A large workbook's check keeps the window's events going and moves
    // the bars while it reads; the import of the same unchanged file takes
    // the check's values without reading it again, and a changed one is
    // refused.
    void checkPaintsAndImportReadsOnce()
    {
        ProgramLoop p(suite::Inhoud::Leeg, 0, MeetProgram);
        HoofVenster *w = p.afr();
        const QString pad = p.gids().leer(QStringLiteral("Import/breed.xlsx"));
        SkryfBreed(p.gids().leer(QStringLiteral("Span.xls")), pad, 700);
        QGroupBox *raam = Kry<QGroupBox>(w, QStringLiteral("fraImport"));
        QList<int> waardes;
        int tikke = 0;
        bool raamGewys = false;
        QTimer klok;
        klok.setInterval(5);
        QObject::connect(&klok, &QTimer::timeout, [&] {
            ++tikke;
            raamGewys = raamGewys || !raam->isHidden();
            int som = 0;
            for (int i = 0; i < 3; ++i)
                som += Kry<QProgressBar>(w, QStringLiteral("pbarInv(%1)").arg(i))->value();
            if (waardes.isEmpty() || waardes.back() != som)
                waardes << som;
        });
        klok.start();
        QVERIFY(Kies(p, w, QStringLiteral("breed.xlsx")));
        klok.stop();
        QCOMPARE(Invoer(w).flxSpnImp->text(1, 1), QStringLiteral(" 498"));
        QVERIFY2(tikke >= 5, qPrintable(QStringLiteral("%1 timer ticks").arg(tikke)));
        QVERIFY(raamGewys);
        QVERIFY2(waardes.size() >= 4, qPrintable(QStringLiteral("bar values seen: %1").arg(waardes.size())));
        QVERIFY(std::is_sorted(waardes.begin(), waardes.end()));
        QVERIFY(raam->isHidden());

        // The file unchanged: the import takes what the check read (a
        // changed file is refused, below).
        Klik(w, "cmdIn");
        QVERIFY2(p.boodskappe.isEmpty(), qPrintable(p.boodskappe.value(0).text));
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld30")), 2 * 498);

        // Its bytes changed, its size and time of change kept; then its time
        // of change moved: the import refuses both and asks for a new check.
        const QStringList voor = Alles(p);
        Verander(pad);
        Klik(w, "cmdIn");
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        f.close();
        Klik(w, "cmdIn");
        QCOMPARE(p.boodskappe.size(), 2);
        for (const desktop::Boodskap &b : p.boodskappe)
            QCOMPARE(b.text, QStringLiteral("Die werkboek het verander sedert dit gekontroleer is; kontroleer dit weer."));
        QCOMPARE(Alles(p), voor);
        // Checked again, it is damaged.
        QVERIFY(!Kies(p, w, QStringLiteral("breed.xlsx")));
        QVERIFY(!Kry<QPushButton>(w, QStringLiteral("cmdIn"))->isEnabled());
    }

    // A workbook past the reading budget fails the check at once with a
    // message that says why, in the window's language.
    void hostileWorkbookCheckSaysWhy_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("waarom");
        QTest::newRow("afr") << 0 << "(een stuk in xl/worksheets/sheet4.xml is langer as 1 MB)";
        QTest::newRow("eng") << 3 << "(one piece in xl/worksheets/sheet4.xml is longer than 1 MB)";
    }
    void hostileWorkbookCheckSaysWhy()
    {
        QFETCH(int, taal);
        QFETCH(QString, waarom);
        ProgramLoop p(suite::Inhoud::Leeg, taal, MeetProgram);
        HoofVenster *w = taal ? p.eng() : p.afr();
        SkryfBreed(p.gids().leer(QStringLiteral("Span.xls")), p.gids().leer(QStringLiteral("Import/spasies.xlsx")), 1,
                   QByteArray(3 * 1024 * 1024, ' '));
        QVERIFY(!Kies(p, w, QStringLiteral("spasies.xlsx")));
        QCOMPARE(p.boodskappe.size(), 1);
        QVERIFY2(p.boodskappe[0].text.endsWith(waarom), qPrintable(p.boodskappe[0].text));
        QVERIFY(!Kry<QPushButton>(w, QStringLiteral("cmdIn"))->isEnabled());
        QVERIFY(!Kry<QLabel>(w, QStringLiteral("lblSInfo"))->isHidden());
        QVERIFY(Kry<QGroupBox>(w, QStringLiteral("fraImport"))->isHidden());
    }

    // Relay seed times at the team form's limits: up to 1000000 seconds and
    // plain numbers between colons are imported; beyond, a number the
    // program cannot hold, or no number stops the import with a message,
    // and nothing changes.
    void relaySeedTimeLimits_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("sel");
        QTest::addColumn<QString>("pb2"); // "" refused
        QTest::newRow("afr 1000000") << 0 << "1000000" << "1e+06";
        QTest::newRow("eng 16666:40") << 3 << "16666:40" << "1e+06";
        QTest::newRow("afr 1:2:3:4:5") << 0 << "1:2:3:4:5" << "62";
        QTest::newRow("eng comma") << 3 << "3:45,2" << "225.2";
        QTest::newRow("afr 12,3") << 0 << "12,3" << "12.3";
        QTest::newRow("eng 1:02,5") << 3 << "1:02,5" << "62.5";
        QTest::newRow("afr 1000000.5") << 0 << "1000000.5" << "";
        QTest::newRow("eng 16666:41") << 3 << "16666:41" << "";
        QTest::newRow("afr 1e308") << 0 << "1e308" << "";
        QTest::newRow("eng nan") << 3 << "nan" << "";
        QTest::newRow("afr inf") << 0 << "inf" << "";
        QTest::newRow("eng 100000 digits") << 3 << QString(100000, QLatin1Char('9')) << "";
        QTest::newRow("afr 3:-45") << 0 << "3:-45" << "";
    }
    void relaySeedTimeLimits()
    {
        QFETCH(int, taal);
        QFETCH(QString, sel);
        QFETCH(QString, pb2);
        ProgramLoop p(suite::Inhoud::Leeg, taal, [](Gids &g) {
            MeetProgram(g);
            Spanne(g);
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        SkryfSigblad(p, QStringLiteral("pb.xls"), [&](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Ou Span"), QStringLiteral("OS"));
            wb.sheet(3).setText(10, 4, QStringLiteral("x"));
            wb.sheet(3).setText(10, 6, sel);
            SkryfAtlete(wb.sheet(4), {{"", "13", "Jan", "Botha", "", {1}}});
        }, taal != 0);
        QVERIFY(Kies(p, w, QStringLiteral("pb.xls")));
        const QStringList voor = Alles(p);
        Klik(w, "cmdIn");
        if (!pb2.isEmpty()) {
            QVERIFY2(p.boodskappe.isEmpty(), qPrintable(p.boodskappe.value(0).text));
            QCOMPARE(Rye(p, QStringLiteral("SELECT PB2 FROM Atld28 WHERE nommer = 5 AND tnom = ?"), {N(17, "S", 13)}),
                     QStringList{pb2});
            return;
        }
        QCOMPARE(p.boodskappe.size(), 1);
        const QString t = p.boodskappe[0].text;
        QVERIFY2(t.contains(taal ? QStringLiteral("worksheet 3, row 10, column F: The PB must")
                                 : QStringLiteral("werkblad 3, ry 10, kolom F: Die PB moet")),
                 qPrintable(t.left(300)));
        QVERIFY2(t.endsWith(taal ? QStringLiteral("Nothing was imported.") : QStringLiteral("Niks is ingevoer nie.")), qPrintable(t.right(300)));
        QCOMPARE(Alles(p), voor);
    }

    // The import acts on the workbook as its check saw it: saved over by
    // another team's workbook (by our writer or by LibreOffice), a row added,
    // or opened with "Edit" since the check, it is refused and nothing
    // changes; checked again, it goes in under its own team.
    void changedSinceCheckRefused_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("geval");
        QTest::newRow("afr another team's workbook saved over it") << 0 << 0;
        QTest::newRow("eng another team's saved over it by LibreOffice") << 3 << 1;
        QTest::newRow("afr a row added") << 0 << 2;
        QTest::newRow("eng opened with Edit") << 3 << 3;
    }
    void changedSinceCheckRefused()
    {
        QFETCH(int, taal);
        QFETCH(int, geval);
        if (geval == 1 && Soffice().isEmpty())
            QSKIP("LibreOffice Calc is not installed");
        ProgramLoop p(suite::Inhoud::Leeg, taal, [](Gids &g) {
            MeetProgram(g);
            Spanne(g);
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        auto os = [](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Ou Span"), QStringLiteral("OS"));
            SkryfAtlete(wb.sheet(4), {{"101", "13", "Ou1", "Een", "", {2}}});
            SkryfAtlete(wb.sheet(5), {{"102", "14", "Ou2", "Twee", "", {2}}});
        };
        auto ander = [](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Ander"), QStringLiteral("abc"));
            SkryfAtlete(wb.sheet(4), {{"", "13", "Nuwe", "Seun", "", {1}}});
        };
        const QString pad = SkryfSigblad(p, QStringLiteral("span.xls"), os, taal != 0);
        QVERIFY(Kies(p, w, QStringLiteral("span.xls")));
        if (geval == 0)
            SkryfSigblad(p, QStringLiteral("span.xls"), ander, taal != 0);
        if (geval == 1) {
            const QString bron = SkryfSigblad(p, QStringLiteral("ander.xls"), ander, taal != 0);
            const QString uit = Omskakel(bron, QStringLiteral("xlsx"), p.gids().leer(QStringLiteral("lo")));
            QVERIFY2(!uit.isEmpty(), "LibreOffice wrote nothing");
            QVERIFY(QFile::remove(bron) && QFile::remove(pad) && QFile::rename(uit, pad));
        }
        if (geval == 2)
            SkryfSigblad(p, QStringLiteral("span.xls"), [&](workbook::Workbook &wb) {
                os(wb);
                SkryfAtlete(wb.sheet(4), {{"", "13", "Laat", "Seun", "", {1}}}, 4);
            }, taal != 0);
        if (geval == 3) {
            Klik(w, "cmdRedigeer");
            QCOMPARE(p.begin_programme.size(), 1);
        }
        const QStringList voor = Alles(p);
        Klik(w, "cmdIn");
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(p.boodskappe[0].text, w->T("Die werkboek het verander sedert dit gekontroleer is; kontroleer dit weer.",
                                            "The workbook changed since it was checked; check it again."));
        QCOMPARE(Alles(p), voor);
        QVERIFY(Kry<QGroupBox>(w, QStringLiteral("fraImport"))->isHidden());

        // Checked again, the workbook goes in as it now is.
        p.vee();
        QVERIFY(Kies(p, w, QStringLiteral("span.xls")));
        Klik(w, "cmdIn");
        QVERIFY2(p.boodskappe.isEmpty(), qPrintable(p.boodskappe.value(0).text));
        const QStringList os5{QStringLiteral("1|Ou1|Een||101|S|13"), QStringLiteral("2|Ou2|Twee||102|M|14")};
        if (geval <= 1) {
            QCOMPARE(Atlete(p, 5), os5);
            QCOMPARE(Atlete(p, 7), QStringList{QStringLiteral("1|Nuwe|Seun|||S|13")});
        } else {
            QCOMPARE(Atlete(p, 5), geval == 2 ? os5 + QStringList{QStringLiteral("3|Laat|Seun|||S|13")} : os5);
            QCOMPARE(Atlete(p, 7), QStringList{QStringLiteral("1|Ander1|Drie||201|S|13")});
        }
    }

    // Empty rows (a withdrawn athlete's row cleared, a row left open) do not
    // end a sheet's list: the athletes below them stay with their numbers
    // and entries in replace mode, and the check names the empty rows.
    void emptyRowsKeepAthletes_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("filter"); // saved again by LibreOffice
        QTest::addColumn<QList<int>>("rye");  // sheet 4 rows of Jan and Ou1 (0: none)
        QTest::addColumn<QString>("leeg");   // the preview's empty rows of sheet 4
        QTest::newRow("afr a cleared row in the middle") << 0 << "" << QList<int>{3, 5} << "4";
        QTest::newRow("eng the first row empty") << 3 << "" << QList<int>{0, 4} << "3";
        QTest::newRow("afr empty rows above and between") << 0 << "" << QList<int>{5, 9} << "3-4, 6-8";
        QTest::newRow("eng saved by LibreOffice (xlsx)") << 3 << "xlsx" << QList<int>{3, 5} << "4";
        QTest::newRow("afr saved by LibreOffice (xls)") << 0 << "xls:MS Excel 97" << QList<int>{3, 6} << "4-5";
    }
    void emptyRowsKeepAthletes()
    {
        QFETCH(int, taal);
        QFETCH(QString, filter);
        QFETCH(QList<int>, rye);
        QFETCH(QString, leeg);
        if (!filter.isEmpty() && Soffice().isEmpty())
            QSKIP("LibreOffice Calc is not installed");
        ProgramLoop p(suite::Inhoud::Leeg, taal, [](Gids &g) {
            MeetProgram(g);
            Spanne(g);
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        QString naam = QStringLiteral("leeg.xls");
        SkryfSigblad(p, naam, [&](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Ou Span"), QStringLiteral("OS"));
            if (rye[0])
                SkryfAtlete(wb.sheet(4), {{"", "13", "Jan", "Botha", "", {1}}}, rye[0]);
            SkryfAtlete(wb.sheet(4), {{"101", "13", "Ou1", "Een", "", {2}}}, rye[1]);
            SkryfAtlete(wb.sheet(5), {{"102", "14", "Ou2", "Twee", "", {2}}});
        }, taal != 0);
        if (!filter.isEmpty()) {
            const QString uit = Omskakel(p.gids().leer(QStringLiteral("Import/") + naam), filter, p.gids().leer(QStringLiteral("lo")));
            QVERIFY2(!uit.isEmpty(), "LibreOffice wrote nothing");
            naam = QStringLiteral("bestuurder.") + QFileInfo(uit).suffix();
            QVERIFY(QFile::rename(uit, p.gids().leer(QStringLiteral("Import/") + naam)));
        }
        QVERIFY(Kies(p, w, naam));
        grid::Grid *pre = Invoer(w).flxSpnImp;
        QCOMPARE(pre->rows(), 4);
        QCOMPARE(pre->text(1, 1), rye[0] ? QStringLiteral(" 2") : QStringLiteral(" 1"));
        QCOMPARE(pre->rowText(3), w->T("Leë rye - Manlik\t", "Empty rows - Male\t") + leeg);
        Klik(w, "cmdIn");
        QVERIFY2(p.boodskappe.isEmpty(), qPrintable(p.boodskappe.value(0).text));
        QStringList verwag{QStringLiteral("1|Ou1|Een||101|S|13"), QStringLiteral("2|Ou2|Twee||102|M|14")};
        if (rye[0])
            verwag << QStringLiteral("3|Jan|Botha|||S|13");
        QCOMPARE(Atlete(p, 5), verwag);
        QStringList is = Inskrywings(p);
        QVERIFY(is.contains(E(5001, N(2, "S", 13), 0)));
        QVERIFY(is.contains(E(5002, N(2, "M", 14), 0)));
        QCOMPARE(is.contains(E(5003, N(1, "S", 13), 3)), rye[0] != 0);
    }

    void failingImportChangesNothing_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("geval");
        QTest::addColumn<QString>("boodskap");
        QTest::newRow("afr workbook gone") << 0 << 0 << QStringLiteral("kontroleer dit weer.");
        QTest::newRow("eng not a workbook") << 3 << 1 << QStringLiteral("check it again.");
        QTest::newRow("afr relay sheet missing") << 0 << 2 << QStringLiteral("kontroleer dit weer.");
        QTest::newRow("eng database fails part-way") << 3 << 3 << QStringLiteral("Nothing was changed.");
        QTest::newRow("afr athlete number above 999") << 0 << 4 << QStringLiteral("999");
        QTest::newRow("eng athlete number above 999") << 3 << 4 << QStringLiteral("999");
    }

    void failingImportChangesNothing()
    {
        QFETCH(int, taal);
        QFETCH(int, geval);
        QFETCH(QString, boodskap);
        ProgramLoop p(suite::Inhoud::Leeg, taal, [&](Gids &g) {
            MeetProgram(g);
            Spanne(g);
            g.sql(kMeet, QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud) VALUES (5, 998, 'Laaste', 'Een', 'S', 13)"));
            if (geval == 3)
                g.sql(kMeet, QStringLiteral("CREATE TRIGGER weier BEFORE INSERT ON Atld37 WHEN NEW.nommer = 5002 "
                                            "BEGIN SELECT RAISE(ABORT, 'geweier'); END"));
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        // Team 5's own name: nothing is asked before the failure.
        const QString pad = SkryfSigblad(p, QStringLiteral("fout.xls"), [&](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Ou Span"), QStringLiteral("OS"));
            wb.sheet(3).setText(10, 4, QStringLiteral("x"));
            wb.sheet(3).setText(10, 6, QStringLiteral("x"));
            SkryfAtlete(wb.sheet(4), {{"", "13", "Jan", "Botha", "", {1}}, {"", "13", "Piet", "Nel", "", {1}}});
        }, taal != 0);
        QVERIFY(Kies(p, w, QStringLiteral("fout.xls")));
        if (geval == 4)
            Kry<QRadioButton>(w, QStringLiteral("optImpOv(0)"))->setChecked(true);
        const QStringList voor = Alles(p);

        if (geval == 0)
            QFile::remove(pad);
        if (geval == 1) {
            QFile f(pad);
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write("nie 'n sigblad nie");
        }
        if (geval == 2) {
            // After the check, a workbook whose sheet 3 cannot be read.
            auto wb = workbook::Workbook::create({QStringLiteral("1"), QStringLiteral("2")});
            wb->sheet(2).setText(5, 3, QStringLiteral("Fout"));
            wb->saveAs(pad);
        }
        Klik(w, "cmdIn");

        QCOMPARE(p.boodskappe.size(), 1);
        QVERIFY2(p.boodskappe[0].text.contains(boodskap), qPrintable(p.boodskappe[0].text));
        QCOMPARE(Alles(p), voor);
        QVERIFY(Kry<QGroupBox>(w, QStringLiteral("fraImport"))->isHidden());
        // The program's own recordsets agree with the file.
        QCOMPARE(G().rsAtld20->recordCount(), 2);
        QCOMPARE(G().rsAtld30->recordCount(), 4);

        if (geval == 4) {
            // In replace mode the same workbook goes in, numbered from 1.
            p.vee();
            Kry<QRadioButton>(w, QStringLiteral("optImpOv(1)"))->setChecked(true);
            Klik(w, "cmdIn");
            QVERIFY(p.boodskappe.isEmpty());
            QCOMPARE(Atlete(p, 5), (QStringList{QStringLiteral("1|Jan|Botha|||S|13"), QStringLiteral("2|Piet|Nel|||S|13")}));
        }
    }
};

QTEST_MAIN(TstInvoer)
#include "tst_invoer.moc"
