// The spreadsheet draw cards (cmdExcelLoot): one workbook per marked item,
// made from its template, under the card's name in the card folder.

#include "velhulp.h"

#include "platform/workbook/workbook.h"
#include "exchange/kantoor.h"
#include "data/globaal.h"
#include "cards/kaarte.h"
#include "sheets/sigblad.h"

#include <QCryptographicHash>
#include <QDir>

#include "support/leergrens.h"

using namespace vh;

namespace {

QByteArray Hash(const QString &pad)
{
    QFile f(pad);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

} // namespace

class TstExcelLoot : public QObject {
    Q_OBJECT
private slots:
    // Each row maps an item's besk and tipe to the template file and layout code KiesLootSjabloon
    // should choose. Two different besk/tipe pairs (46/2 and 61/8) share Veld1.xls with code 1.
    // Baan1.xls and Baan2.xls both carry code 4, so the code alone does not fix the file.
    void sjabloon_data()
    {
        QTest::addColumn<int>("besk");
        QTest::addColumn<int>("tipe");
        QTest::addColumn<QString>("leer");
        QTest::addColumn<int>("kode");
        QTest::newRow("45") << 45 << 6 << "Veld3.xls" << 3;
        QTest::newRow("42 tipe 1") << 42 << 1 << "Veld2.xls" << 2;
        QTest::newRow("46") << 46 << 2 << "Veld1.xls" << 1;
        QTest::newRow("61") << 61 << 8 << "Veld1.xls" << 1;
        QTest::newRow("50 tipe 5") << 50 << 5 << "Baan1.xls" << 4;
        QTest::newRow("10 tipe 7") << 10 << 7 << "Baan2.xls" << 4;
    }
    void sjabloon()
    {
        QFETCH(int, besk);
        QFETCH(int, tipe);
        QFETCH(QString, leer);
        QFETCH(int, kode);
        // Only the chosen file name and layout code are checked, not whether the template exists
        // on disk.
        const auto s = sigblad::KiesLootSjabloon(besk, tipe);
        QCOMPARE(s.leer, leer);
        QCOMPARE(s.kode, kode);
    }
    // Each row gives a record text, the item's tipe and the expected card text. With tipe 2, "60"
    // stays "60.00( - Skool)" while "60.01" becomes "1:00.01 (Skool)", so minutes start only above
    // 60. "119.6" becomes "1:59.60". Tipe 1 and 8 keep seconds even at 75.32. Zero and empty
    // records take the "( - Skool)" form with no space before the bracket.
    void vorme_data()
    {
        QTest::addColumn<QString>("rek");
        QTest::addColumn<int>("tipe");
        QTest::addColumn<QString>("teks");
        QTest::newRow("60") << "60" << 2 << "60.00( - Skool)";
        QTest::newRow("60.01") << "60.01" << 2 << "1:00.01 (Skool)";
        QTest::newRow("119.6") << "119.6" << 2 << "1:59.60 (Skool)";
        QTest::newRow("75.32") << "75.32" << 1 << "75.32 (Skool)";
        QTest::newRow("65.2") << "65.2" << 8 << "65.20 (Skool)";
        QTest::newRow("0") << "0" << 1 << "0.00( - Skool)";
        QTest::newRow("leeg") << "" << 1 << "( - Skool)";
    }
    void vorme()
    {
        QFETCH(QString, rek);
        QFETCH(int, tipe);
        QFETCH(QString, teks);
        QCOMPARE(sigblad::RekordDeel(rek, tipe, "Skool"), teks);
        // GevuldeNommer pads the leading digits to three places and keeps any suffix: "7" gives
        // "007" and "12b" gives "012b". Three or more digits, as in "105", stay as they are.
        QCOMPARE(sigblad::GevuldeNommer("7"), QString("007"));
        QCOMPARE(sigblad::GevuldeNommer("12b"), QString("012b"));
        QCOMPARE(sigblad::GevuldeNommer("105"), QString("105"));
        // Round 3 gives "QF", the same text as the tail of the card name "I-007-100-M-12-QF.xls"
        // checked below.
        QCOMPARE(sigblad::VlakLeerTeks(3), QString("QF"));
        // The group text depends on sex and age: "S" at 19 is the boys' text and at 20 the men's
        // text, while "M" at 20 gives the women's text.
        QCOMPARE(sigblad::GroepTeks("S", 19), QString("Seuns / Boys"));
        QCOMPARE(sigblad::GroepTeks("S", 20), QString("Mans / Men"));
        QCOMPARE(sigblad::GroepTeks("M", 20), QString("Vroue / Women"));
    }

    // A drawn track item (heats, later rounds) and an empty field item, in
    // both windows: the same files and cells; the templates unchanged.
    void kaarte_data()
    {
        // The window language is 0 for the Afrikaans window and 3 for the English one; every other
        // check in the test is the same for both rows.
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }
    void kaarte()
    {
        QFETCH(int, taal);
        const int t100 = Item(1), tVer = Item(42);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) {
            StelByeenkoms(g);
            // Programme 7 is round 3 of the 100m, so its card name ends in "QF". Programme 25 is
            // the same item's round 0, which shows up on the card as "7 (25)".
            ProgTyd(g, 7, t100, 3, QStringLiteral("09:00"));
            ProgTyd(g, 12, tVer, 0, QStringLiteral("09:30"));
            ProgTyd(g, 25, t100, 0, QStringLiteral("11:00"));
            // Records set SA and BR carry the flag 1, PR carries 0. The card shows SA's 10.8
            // ("10.80 (Streek)") even though PR holds the lower 10.1.
            RekStel(g, "BR", "Skool", 1);
            RekStel(g, "PR", "Prov", 0);
            RekStel(g, "SA", "Streek", 1);
            Rekord(g, t100, "SA", 10.8);
            Rekord(g, t100, "PR", 10.1);
            Span(g, 1, QStringLiteral("Alfa Skool"), QStringLiteral("ALF"));
            Span(g, 2, QStringLiteral("Beta Skool"), QStringLiteral("BET"));
            // The arguments are team, athlete, item, round, heat and lane, as the rows below bear
            // out. Team 2 athlete 1 in heat 1 lane 1 prints as "2001", heat 1, lane 1.
            Geloot(g, 1, 1, t100, 3, 1, 2);
            Geloot(g, 2, 1, t100, 3, 1, 1);
            Geloot(g, 1, 2, t100, 3, 2, 1);
            Geloot(g, 2, 2, t100, 0, 1, 1); // the final: not on the heats' card
        });
        // The same seeded data is shown in both windows; the run goes through whichever window
        // matches the row's language.
        HoofVenster *w = taal ? p.eng() : p.afr();
        const QString gids = p.gids().pad();
        // The templates are hashed before the run so the checks after it can show that filling a
        // card never writes into Baan1.xls or Veld2.xls.
        const QByteArray baan1 = Hash(gids + "Baan1.xls"), veld2 = Hash(gids + "Veld2.xls");
        // Only the rows of programmes 7 and 12 are marked, so programme 25 (the final) gets no
        // card.
        Merk(w, {1, 2});
        // The run must clear this box: it is ticked here and checked as unticked once the click
        // returns.
        w->loting().chkVlak->setChecked(true);
        w->velle().cmdExcelLoot->click();
        QVERIFY2(p.boodskappe.isEmpty(), qPrintable(p.boodskappe.value(0).text));
        QVERIFY(!w->loting().chkVlak->isChecked());
        QCOMPARE(Hash(gids + "Baan1.xls"), baan1);
        QCOMPARE(Hash(gids + "Veld2.xls"), veld2);

        // The name is "I-", the programme number padded to three digits, the item's short name, M
        // or V, the age and the round text. The same pattern is rebuilt in voorbeeldKaarte.
        const QString baanPad = gids + "Excel2/I-007-100-M-12-QF.xls";
        QVERIFY(QFile::exists(baanPad));
        auto boek = workbook::Workbook::open(baanPad);
        workbook::Worksheet &b = boek->sheet(1);
        // Cell (1,1) holds the layout code: "4" here matches the code 4 that sjabloon expects for
        // Baan1.xls.
        QCOMPARE(b.text(1, 1), QString("4"));
        QCOMPARE(b.text(5, 4), QString("Byeenkoms / Meeting: Toets Byeenkoms (Toetsbaan)"));
        QCOMPARE(b.text(5, 14), QString("100m / 100m"));
        QCOMPARE(b.text(7, 7), QString("13/03/2027"));
        QCOMPARE(b.text(7, 10), QString("09:00"));
        // The programme number is followed by the same item's later programme in brackets: 7 is
        // the heats and 25 the final.
        QCOMPARE(b.text(7, 13), QString("7 (25)"));
        QCOMPARE(b.text(7, 17), ILys(w)->text(1, 11));
        QCOMPARE(b.text(9, 7), QString("Seuns / Boys"));
        QCOMPARE(b.text(9, 10), QString("12"));
        QCOMPARE(b.text(9, 14), QString("10.80 (Streek)"));
        // Rows 13 to 15 hold the three drawn athletes in heat order, then lane order. The final's
        // athlete (round 0) is absent because it belongs to another programme.
        QList<QStringList> rye;
        for (int r = 13; r <= 15; ++r)
            rye << QStringList{b.text(r, 1), b.text(r, 4), b.text(r, 5), b.text(r, 7), b.text(r, 8)};
        QCOMPARE(rye, (QList<QStringList>{{"2001", "1", "1", "N2_1 V2_1", "BET"},
                                          {"1001", "1", "2", "N1_1 V1_1", "ALF"},
                                          {"1002", "2", "1", "N1_2 V1_2", "ALF"}}));
        // The add-new line follows directly after the last athlete. Cell (2,1) holds one more than
        // that row here (16 and 17) and on the field card (13 and 14).
        QCOMPARE(b.text(16, 7), QString("Voeg onder by/Add new below"));
        QCOMPARE(b.text(2, 1), QString("17"));
        // The team list starts at row 5 in columns 24 and 25, with short name and full name, in
        // the order ALF then BET.
        QCOMPARE(b.text(5, 24), QString("ALF"));
        QCOMPARE(b.text(5, 25), QString("Alfa Skool"));
        QCOMPARE(b.text(6, 24), QString("BET"));

        // The empty field item: a blank card (chkBlkLeeg ticked).
        const QString veldPad = gids + "Excel2/I-012-Versp-M-12-Fin.xls";
        QVERIFY(QFile::exists(veldPad));
        auto veld = workbook::Workbook::open(veldPad);
        // A horizontal jump: the field template of attempts with their wind.
        QCOMPARE(veld->sheet(1).text(1, 1), QString("2"));
        QCOMPARE(veld->sheet(1).text(13, 7), QString("Voeg onder by/Add new below"));
        QCOMPARE(veld->sheet(1).text(2, 1), QString("14"));
        QCOMPARE(veld->sheet(1).text(5, 19), QString("Verspring / Long Jump"));
        // After the run the current item is the last marked row.
        QCOMPARE(w->HuidigeItemRy, 2);
    }

    // Blank cards cleared: no file for an item without entries; a missing
    // template stops the run with a message, earlier cards stay.
    void leegEnFout()
    {
        // Three items in round 0 are set up: the 100m and the 200m have one drawn athlete each,
        // and the long jump has none.
        const int t100 = Item(1), tVer = Item(42), t200 = Item(2);
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
            ProgTyd(g, 1, t100, 0, QStringLiteral("09:00"));
            ProgTyd(g, 2, tVer, 0, QStringLiteral("09:30"));
            ProgTyd(g, 3, t200, 0, QStringLiteral("10:00"));
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            Geloot(g, 1, 1, t100, 0, 1, 1);
            Geloot(g, 1, 2, t200, 0, 1, 1);
        });
        HoofVenster *w = p.afr();
        const QString gids = p.gids().pad();
        Merk(w, {1, 2, 3});
        // Unticked, an item without entries gets no card instead of a blank one.
        w->kaarte().chkBlkLeeg->setChecked(false);
        w->velle().cmdExcelLoot->click();
        QVERIFY(QFile::exists(gids + "Excel2/I-001-100-M-12-Fin.xls"));
        QVERIFY(!QFile::exists(gids + "Excel2/I-002-Versp-M-12-Fin.xls"));
        // 200m is a sprint too: its Baan1 card is written.
        QVERIFY(QFile::exists(gids + "Excel2/I-003-200-M-12-Fin.xls"));
        QVERIFY(p.boodskappe.isEmpty());
        // Now a template that is missing.
        QFile::remove(gids + "Baan1.xls");
        QFile::remove(gids + "Excel2/I-001-100-M-12-Fin.xls");
        w->velle().cmdExcelLoot->click();
        QCOMPARE(p.boodskappe.size(), 1);
        QVERIFY(p.boodskappe[0].text.contains("Baan1.xls"));
        QVERIFY(!QFile::exists(gids + "Excel2/I-001-100-M-12-Fin.xls"));
    }

    // A full disk (a file-size limit stands in, SIGXFSZ ignored) while the
    // cards are written over earlier ones: the earlier card stays as it
    // was, no temporary file is left, and the message says why in the
    // window's language and that nothing was written.
    void volSkyf_data() { kaarte_data(); }
    void volSkyf()
    {
        QFETCH(int, taal);
        const int t100 = Item(1);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) {
            ProgTyd(g, 1, t100, 0, QStringLiteral("09:00"));
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            Geloot(g, 1, 1, t100, 0, 1, 1);
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        const QString pad = p.gids().pad() + "Excel2/I-001-100-M-12-Fin.xls";
        Merk(w, {1});
        // The first run writes the card normally; its hash is the baseline the failed run must
        // leave alone.
        w->velle().cmdExcelLoot->click();
        QVERIFY(p.boodskappe.isEmpty());
        const QByteArray vorige = Hash(pad);
        // The card is over 2000 bytes, so rewriting it must cross the 1024-byte cap set below.
        QVERIFY(QFileInfo(pad).size() > 2000);
        {
            // The cap is held only for this block, so only the second run meets it.
            toets::LeerGrens vol(1024);
            w->velle().cmdExcelLoot->click();
        }
        QCOMPARE(Hash(pad), vorige);
        // Only the card itself may remain in the folder, which shows no partly written file is
        // left beside it.
        QCOMPARE(QDir(p.gids().pad() + "Excel2").entryList(QDir::Files), QStringList{QFileInfo(pad).fileName()});
        QCOMPARE(p.boodskappe.size(), 1);
        const QString t = p.boodskappe[0].text;
        QVERIFY2(t.contains(QFileInfo(pad).fileName()), qPrintable(t));
        // T picks the Afrikaans or English text by the window's language, so the same check fits
        // both rows.
        QVERIFY2(t.contains(w->T("Die skyf is vol. Niks is geskryf nie; die vorige lêer is soos dit was.",
                                 "The disk is full. Nothing was written; the earlier file is as it was.")),
                 qPrintable(t));
    }

    // A programme number with a "/" (its Sub) and a short name with one
    // stay one file in the card folder; every later item gets its card. A
    // save that fails names the whole path.
    void leerName()
    {
        const int t100 = Item(1), t200 = Item(2);
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
            // Programme 12 is inserted directly with the Sub "a/b"; the card name joins it to the
            // padded number as "012a_b".
            g.sql(QStringLiteral("Tdd00.mdb"),
                  QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak, Tyd) VALUES (12, 'a/b', ?, 0, '09:00')"),
                  {t100});
            ProgTyd(g, 13, t200, 0, QStringLiteral("09:30"));
            // In SQL the short name becomes 2/00\x. Both the slash and the backslash turn into "_"
            // in the name "2_00_x".
            g.sql(QStringLiteral("Tdd11.mdb"), QStringLiteral("UPDATE Atld11 SET Bska = '2/00\\x' WHERE Nom = 2"));
            // The draw document's stored base name with a folder in it.
            g.sql(QStringLiteral("Tdd07.mdb"), QStringLiteral("UPDATE Paths SET Draw = 'a/Draw' WHERE Draw = 'Draw'"));
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            Geloot(g, 1, 1, t100, 0, 1, 1);
            Geloot(g, 1, 2, t200, 0, 1, 1);
        });
        HoofVenster *w = p.afr();
        const QString gids = p.gids().pad();
        Merk(w, {1, 2});
        w->velle().cmdExcelLoot->click();
        QVERIFY2(p.boodskappe.isEmpty(), qPrintable(p.boodskappe.value(0).text));
        const QStringList kaarte = QDir(gids + "Excel2").entryList(QDir::Files, QDir::Name);
        // The names are sorted, so index 0 is programme 12. Inside the card the programme cell
        // keeps the unflattened "12a/b".
        QCOMPARE(kaarte, (QStringList{"I-012a_b-100-M-12-Fin.xls", "I-013-2_00_x-M-12-Fin.xls"}));
        QCOMPARE(workbook::Workbook::open(gids + "Excel2/" + kaarte[0])->sheet(1).text(7, 13), QString("12a/b"));

        // The draw document: one file in the data folder.
        w->velle().cmdTyd->click();
        QCOMPARE(VelBlad::TrekDokument(), gids + "Data/a_Draw.doc");
        QVERIFY(QFile::exists(gids + "Data/a_Draw.doc"));
        // The report preview opened by cmdTyd is hidden so it does not stay open over the next
        // run.
        report::frmPP()->hide();

        // A card folder that is gone: the message names the whole path.
        QVERIFY(QDir(gids + "Excel2").removeRecursively());
        w->velle().cmdExcelLoot->click();
        QCOMPARE(p.boodskappe.size(), 1);
        QVERIFY2(p.boodskappe[0].text.endsWith("\n" + gids + "Excel2/I-012a_b-100-M-12-Fin.xls"),
                 qPrintable(p.boodskappe[0].text));
    }

    // Every card of the sample meet has the layout of its kind: attempts
    // for a throw, attempts with their wind for a horizontal jump, heights
    // for a vertical jump, lanes (and times) for a track item.
    void voorbeeldKaarte()
    {
        toets::ProgramLoop p(suite::Inhoud::Voorbeeld, 0);
        HoofVenster *w = p.afr();
        grid::Grid *f = ILys(w);
        QList<int> alle;
        // Row 0 is skipped and every other row of the item list is marked, so every item of the
        // sample meet is written.
        for (int r = 1; r < f->rows(); ++r)
            alle << r;
        Merk(w, alle);
        w->velle().cmdExcelLoot->click();
        QVERIFY2(p.boodskappe.isEmpty(), qPrintable(p.boodskappe.value(0).text));
        const QString gids = G().gGidsExcel2;
        const Globaal &g = G();
        int gooi = 0, hoog = 0, spring = 0, baan = 0;
        QMap<QString, QString> lo; // a card of each layout, for LibreOffice
        for (int r = 1; r < f->rows(); ++r) {
            // Column 6 holds the item number, column 1 the programme number and column 5 the
            // round. These feed the expected path the same way the program names its cards.
            const ItemRy &item = g.item(int(TeksGetal(f->text(r, 6))));
            const ItemNaamRy &soort = g.gItemNaam[size_t(g.vindItemNaam(item.besk))];
            const QString pad = gids + "I-" + sigblad::GevuldeNommer(f->text(r, 1)) + "-" + soort.Bska.trimmed() + "-" +
                                (item.SM == "S" ? "M" : "V") + "-" + QString::number(item.Oud) + "-" +
                                sigblad::VlakLeerTeks(int(TeksGetal(f->text(r, 5)))) + ".xls";
            QVERIFY2(QFile::exists(pad), qPrintable(pad));
            auto boek = workbook::Workbook::open(pad);
            workbook::Worksheet &b = boek->sheet(1);
            const QString wat = soort.Ite + " " + f->text(r, 1);
            // The vertical jumps are told apart by the item's name, since the throw branch below
            // tests only Tipe 8.
            const bool vertikaal = soort.Ite == "High Jump" || soort.Ite == "Pole Vault";
            if (item.Tipe == 8 && !vertikaal) {
                ++gooi;
                QVERIFY2(b.text(1, 1) == "1", qPrintable(wat));
                QCOMPARE(b.text(12, 5), QString("Orde / Order"));
                QCOMPARE(b.text(11, 9), QString("Pogings / Attempts"));
                // Attempts 1 to 6 sit in columns 9 to 14, with Best in column 15.
                for (int k = 1; k <= 6; ++k)
                    QCOMPARE(b.text(12, 8 + k), QString::number(k));
                QCOMPARE(b.text(12, 15), QString("Beste / Best"));
                lo.insert("gooi", pad);
            } else if (vertikaal) {
                ++hoog;
                QVERIFY2(b.text(1, 1) == "3", qPrintable(wat));
                QCOMPARE(b.text(12, 5), QString("Orde / Order"));
                QCOMPARE(b.text(11, 9), QString("Hoogtes / Heights"));
                // Heights take every third column, 6 + 3h: H1 is column 9 and H12 is column 42,
                // with Best in column 45.
                for (int h = 1; h <= 12; ++h)
                    QCOMPARE(b.text(12, 6 + 3 * h), "H" + QString::number(h));
                QCOMPARE(b.text(12, 45), QString("Beste / Best"));
                lo.insert("hoog", pad);
            } else if (item.Tipe == 7) {
                ++spring;
                QVERIFY2(b.text(1, 1) == "2", qPrintable(wat));
                QCOMPARE(b.text(12, 5), QString("Orde / Order"));
                // Each attempt number is followed by its wind column: attempt 1 in 9 with wind in
                // 10, up to attempt 6 in 19 with wind in 20.
                for (int k = 1; k <= 6; ++k) {
                    QCOMPARE(b.text(12, 7 + 2 * k), QString::number(k));
                    QCOMPARE(b.text(12, 8 + 2 * k), QString("Wind"));
                }
            } else {
                ++baan;
                QVERIFY2(b.text(1, 1) == "4", qPrintable(wat));
                QCOMPARE(b.text(12, 5), QString("Baan / Lane"));
                QVERIFY2(b.text(11, 9) != "Pogings / Attempts" && b.text(11, 9) != "Hoogtes / Heights", qPrintable(wat));
                // Tipe 1 and 5 put Wind beside the time; other track items put Place there.
                if (item.Tipe == 1 || item.Tipe == 5) {
                    QCOMPARE(b.text(12, 9), QString("Tyd / Time"));
                    QCOMPARE(b.text(12, 10), QString("Wind"));
                    lo.insert("baan", pad);
                } else {
                    QCOMPARE(b.text(12, 9), QString("Tyd / Time"));
                    QCOMPARE(b.text(12, 10), QString("Plek / Place"));
                }
            }
        }
        // The sample meet's fourteen field rows, every one on a field card.
        QCOMPARE(gooi + hoog + spring, 14);
        QVERIFY(gooi > 0 && hoog > 0 && spring > 0 && baan > 0);

        // As LibreOffice shows them.
        if (toets::Soffice().isEmpty())
            QSKIP("soffice (LibreOffice) is not installed: the cards were read with the program's own reader");
        const QString uit = p.gids().pad() + "lo";
        const QMap<QString, QStringList> koppe{
            {"gooi", {"Orde / Order", "1", "2", "3", "4", "5", "6", "Beste / Best"}},
            {"hoog", {"Orde / Order", "H1", "H12", "Beste / Best"}},
            {"baan", {"Baan / Lane", "Tyd / Time", "Wind"}}};
        // All three in one call, each read on its own.
        const QStringList csvs = toets::Omskakel(lo.values(), "csv", uit);
        int i = 0;
        for (auto it = lo.cbegin(); it != lo.cend(); ++it, ++i) {
            const QString csv = csvs.value(i);
            QVERIFY2(!csv.isEmpty(), qPrintable(it.value()));
            QFile l(csv);
            QVERIFY(l.open(QIODevice::ReadOnly));
            const QStringList rye = QString::fromUtf8(l.readAll()).split('\n');
            // Index 11 is the sheet's row 12, where every layout puts its header cells.
            QVERIFY(rye.size() > 12);
            // A plain comma split is enough here because only the presence of each header text in
            // the row is checked.
            const QStringList ry12 = rye[11].split(',');
            for (const QString &k : koppe[it.key()])
                QVERIFY2(ry12.contains(k), qPrintable(it.key() + ": " + k + " in " + rye[11]));
            QFile::remove(csv);
        }
    }
};

QTEST_MAIN(TstExcelLoot)
#include "tst_excelloot.moc"
