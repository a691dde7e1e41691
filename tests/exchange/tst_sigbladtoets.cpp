// The import tab's workbook browser, the check of a clicked workbook and
// the item-count test, through the real program in both language windows.

#include "support/program.h"
#include "exchange/invoerhulp.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QtTest>

using namespace toets;

namespace {

// The workbook kinds Maak can write; check_data stores each as an int, and check casts it back
// with Soort(soort).
enum Soort { Geldig, LeeC5, SpasieC5, DrieBlaaie, TeksLeer, VolBlad, Xlsx, LeeC6, SpasieC6, MerkeSonderAtleet, GeenDogters };

// Writes a file of the given kind into the Import folder, sets naam to its file name and returns
// its path. The en flag is passed to SkryfSigblad for the window's language; GeenDogters uses it
// to choose its sheet names.
QString Maak(ProgramLoop &p, Soort soort, bool en, QString &naam)
{
    // The name is set before the switch so that the kinds which save the file themselves also use
    // it. Every kind except Xlsx writes span.xls, so in check the second call overwrites the valid
    // workbook that the first call wrote under the same name.
    naam = soort == Xlsx ? QStringLiteral("span.xlsx") : QStringLiteral("span.xls");
    switch (soort) {
    case Geldig:
    case Xlsx:
        return SkryfSigblad(p, naam, [](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Hoërskool Toets"), QStringLiteral("HTS"));
            SkryfAtlete(wb.sheet(4), {{"", "13", "Jan", "Botha", "", {}}, {"", "14", "Piet", "Nel", "", {}}});
            // Below empty rows: counted, the empty rows named.
            SkryfAtlete(wb.sheet(4), {{"", "15", "Koos", "Smit", "", {}}}, 6);
            // A row with only column E filled counts as an athlete. Traced: Jan and Piet at rows 3
            // and 4, row 5 empty, Koos at row 6, rows 7-8 empty, the ID at row 9. That gives the
            // male count of 4 and the empty rows "5, 7-8" in the expected preview.
            SkryfAtlete(wb.sheet(4), {{"", "", "", "", "0801", {}}}, 9);
            // The single girl gives the female count of 1 in the preview.
            SkryfAtlete(wb.sheet(5), {{"", "12", "Anri", "Venter", "", {}}});
        }, en);
    case LeeC5:
        return SkryfSigblad(p, naam, [](workbook::Workbook &wb) {
            // The empty first argument leaves C5 empty. check expects this kind to be refused with
            // no message box, only the info label.
            SkryfSpan(wb, QString(), QStringLiteral("HTS"));
            SkryfAtlete(wb.sheet(4), {{"", "13", "Jan", "Botha", "", {}}});
        }, en);
    case SpasieC5:
        // A single blank in C5 is not treated as empty: the check passes, and the preview shows
        // the blank as the team name (" \tSP") with both counts 0.
        return SkryfSigblad(p, naam, [](workbook::Workbook &wb) { SkryfSpan(wb, QStringLiteral(" "), QStringLiteral("SP")); }, en);
    case LeeC6:
    case SpasieC6:
        return SkryfSigblad(p, naam, [soort](workbook::Workbook &wb) {
            // Both kinds are refused with the same C6 message, so an abbreviation of blanks counts
            // as empty, unlike a blank name in C5.
            SkryfSpan(wb, QStringLiteral("Nuwe Skool"), soort == LeeC6 ? QString() : QStringLiteral("  "));
            SkryfAtlete(wb.sheet(4), {{"", "13", "Jan", "Botha", "", {}}});
        }, en);
    case DrieBlaaie: {
        // Only three sheets, with text at row 5, column 3 of the third. check expects a refusal
        // without any message.
        auto wb = workbook::Workbook::create({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        wb->sheet(2).setText(5, 3, QStringLiteral("Span"));
        const QString pad = p.gids().leer(QStringLiteral("Import/") + naam);
        wb->saveAs(pad);
        return pad;
    }
    case GeenDogters: {
        // The template's first four sheets, named as in the window's
        // language: the girls' sheet is missing.
        auto wb = workbook::Workbook::create(en ? QStringList{"Instructions", "Team", "Relays", "Male"}
                                                : QStringList{"Inligting", "Span", "Aflosse", "Manlik"});
        // The same cell as in DrieBlaaie, written on the third of the four sheets. The refusal
        // message then names only the missing girls' sheet.
        wb->sheet(2).setText(5, 3, QStringLiteral("Span"));
        const QString pad = p.gids().leer(QStringLiteral("Import/") + naam);
        wb->saveAs(pad);
        return pad;
    }
    case TeksLeer: {
        const QString pad = p.gids().leer(QStringLiteral("Import/") + naam);
        QFile f(pad);
        // Plain comma-separated text under an .xls name. The check refuses it without a message.
        f.open(QIODevice::WriteOnly);
        f.write("Naam,Van\nJan,Botha\n");
        return pad;
    }
    case MerkeSonderAtleet:
        // Marks on rows whose A to E are empty: below the last boy, and
        // between two girls.
        return SkryfSigblad(p, naam, [](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Hoërskool Toets"), QStringLiteral("HTS"));
            SkryfAtlete(wb.sheet(4), {{"", "13", "Jan", "Botha", "", {1}}, {"", "14", "Piet", "Nel", "", {2}}});
            // Traced against the expected message: this marks-only row at row 6 is named on
            // "Manlik". Row 5, which is empty and has no marks, is not named.
            SkryfAtlete(wb.sheet(4), {{"", "", "", "", "", {1, 17}}}, 6);
            // The two marks-only rows between Anri (row 3) and Mia (row 6) are named together as
            // "rye 4-5". The row whose only mark is 60 is named even though 60 lies outside the
            // columns counted in itemCountTest.
            SkryfAtlete(wb.sheet(5), {{"", "12", "Anri", "Venter", "", {}}, {"", "", "", "", "", {3}},
                                      {"", "", "", "", "", {60}}, {"", "13", "Mia", "Steyn", "", {}}});
        }, en);
    case VolBlad:
        return SkryfSigblad(p, naam, [](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Groot"), QStringLiteral("GR"));
            // This writes rows 3 to 1005, that is 1003 ages with no names. The expected count of
            // 998 is exactly rows 3 to 1000, so the rows past 1000 are not counted.
            for (int r = 3; r <= 1005; ++r)
                wb.sheet(4).setText(r, 2, QStringLiteral("14"));
        }, en);
    }
    // Not reached for any value of the enum; it gives an empty path only for an int outside the
    // enum.
    return QString();
}

} // namespace

class TstSigbladToets : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and data row, so each one starts without the program of the
    // previous one.
    void cleanup() { SluitProgram(); }

    void browserListsWorkbooks()
    {
        ProgramLoop p;
        QString n;
        // Both calls share one loop's folder, so it holds span.xls and span.xlsx. nota.txt is
        // added so the browser has a non-workbook file to leave out.
        Maak(p, Geldig, false, n);
        Maak(p, Xlsx, false, n);
        QFile f(p.gids().leer(QStringLiteral("Import/nota.txt")));
        f.open(QIODevice::WriteOnly);
        f.close();
        // Both windows of the same program, checked one after the other against the same folder.
        for (HoofVenster *w : {p.afr(), p.eng()}) {
            QVERIFY(Invoer(w).StelGids(p.gids().leer(QStringLiteral("Import"))));
            // The list holds only the two workbooks, in this order, and not nota.txt.
            QCOMPARE(Invoer(w).lerers(), (QStringList{QStringLiteral("span.xls"), QStringLiteral("span.xlsx")}));
            // The controls start in their rest state.
            QVERIFY(!Kry<QPushButton>(w, QStringLiteral("cmdIn"))->isEnabled());
            QVERIFY(!Kry<QPushButton>(w, QStringLiteral("cmdInToets"))->isEnabled());
            QVERIFY(Kry<grid::Grid>(w, QStringLiteral("flxSpnImp"))->isHidden());
            QVERIFY(Kry<QLabel>(w, QStringLiteral("lblSInfo"))->isHidden());
            QVERIFY(Kry<QRadioButton>(w, QStringLiteral("optImpOv(1)"))->isChecked());
        }
    }

    void check_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("soort");
        QTest::addColumn<bool>("geldig");
        // For a valid row this holds the preview grid's rows instead.
        QTest::addColumn<QStringList>("voorskou"); // a failed check: its message, if any
        // Counts carry a leading blank (" 4"), while the list of empty rows does not.
        const QStringList af{QStringLiteral("Hoërskool Toets\tHTS"), QStringLiteral("Atlete - Manlik\t 4"),
                             QStringLiteral("Atlete - Vroulik\t 1"), QStringLiteral("Leë rye - Manlik\t5, 7-8")};
        const QStringList en{QStringLiteral("Hoërskool Toets\tHTS"), QStringLiteral("Athletes - Male\t 4"),
                             QStringLiteral("Athletes - Female\t 1"), QStringLiteral("Empty rows - Male\t5, 7-8")};
        const QStringList c6af{QStringLiteral("Die werkboek het nie 'n afkorting vir die span nie (werkblad 2, sel C6). Tik die "
                                              "span se afkorting in C6 en kontroleer dit weer.")};
        const QStringList c6en{QStringLiteral("The workbook has no abbreviation for the team (worksheet 2, cell C6). Type the "
                                              "team's abbreviation in C6 and check it again.")};
        QTest::newRow("afr valid") << 0 << int(Geldig) << true << af;
        QTest::newRow("eng valid") << 3 << int(Geldig) << true << en;
        QTest::newRow("afr xlsx") << 0 << int(Xlsx) << true << af;
        QTest::newRow("afr C5 blank passes") << 0 << int(SpasieC5) << true
                                             << QStringList{QStringLiteral(" \tSP"), QStringLiteral("Atlete - Manlik\t 0"),
                                                            QStringLiteral("Atlete - Vroulik\t 0")};
        QTest::newRow("eng count stops at 998") << 3 << int(VolBlad) << true
                                                << QStringList{QStringLiteral("Groot\tGR"), QStringLiteral("Athletes - Male\t 998"),
                                                               QStringLiteral("Athletes - Female\t 0")};
        // An empty list here means p.tekste() must stay empty: the refusal shows only the info
        // label.
        QTest::newRow("afr C5 empty") << 0 << int(LeeC5) << false << QStringList();
        QTest::newRow("eng C5 empty") << 3 << int(LeeC5) << false << QStringList();
        QTest::newRow("afr three sheets") << 0 << int(DrieBlaaie) << false << QStringList();
        QTest::newRow("eng text file") << 3 << int(TeksLeer) << false << QStringList();
        QTest::newRow("afr marks without an athlete")
            << 0 << int(MerkeSonderAtleet) << false
            << QStringList{QStringLiteral("Die werkboek kan nie ingevoer word nie: hierdie rye het itemmerke maar geen atleet nie "
                                          "(kolomme A tot E is leeg): werkblad \"Manlik\", ry 6; werkblad \"Vroulik\", rye 4-5. "
                                          "Tik die atleet in of vee die merke uit, en kontroleer dit weer.")};
        QTest::newRow("eng marks without an athlete")
            << 3 << int(MerkeSonderAtleet) << false
            << QStringList{QStringLiteral("The workbook cannot be imported: these rows have event marks but no athlete (columns A "
                                          "to E are empty): sheet \"Male\", row 6; sheet \"Female\", rows 4-5. Type in the "
                                          "athlete or clear the marks, and check it again.")};
        QTest::newRow("afr girls' sheet missing")
            << 0 << int(GeenDogters) << false
            << QStringList{QStringLiteral("Die werkboek het nie die uitleg van die sjabloon nie en kan nie ingevoer word nie. Die "
                                          "werkboek het geen werkblad \"Vroulik\" nie: geen werkblad het dié naam of die opskrif "
                                          "\"Vroulike atlete\" in ry 1 nie. Herstel die uitleg (of begin met 'n nuwe uitvoer) en "
                                          "kontroleer dit weer.")};
        QTest::newRow("eng girls' sheet missing")
            << 3 << int(GeenDogters) << false
            << QStringList{QStringLiteral("The workbook does not have the template's layout and cannot be imported. The workbook "
                                          "has no sheet \"Female\": no sheet has that name or the title \"Female athletes\" in "
                                          "row 1. Restore the layout (or start from a new export) and check it again.")};
        QTest::newRow("afr C6 empty") << 0 << int(LeeC6) << false << c6af;
        QTest::newRow("eng C6 blanks") << 3 << int(SpasieC6) << false << c6en;
    }

    void check()
    {
        QFETCH(int, taal);
        QFETCH(int, soort);
        QFETCH(bool, geldig);
        QFETCH(QStringList, voorskou);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal);
        HoofVenster *w = taal ? p.eng() : p.afr();
        QString naam;
        // A valid workbook first, so that a failing one has a state to undo.
        Maak(p, Geldig, taal != 0, naam);
        QVERIFY(Kies(p, w, naam));
        // Kies returns whether the clicked workbook passed the check, which is what the data row's
        // geldig expects.
        Maak(p, Soort(soort), taal != 0, naam);
        QCOMPARE(Kies(p, w, naam), geldig);

        auto *pre = Kry<grid::Grid>(w, QStringLiteral("flxSpnImp"));
        // The file name is shown for failing workbooks too, not only for ones that pass.
        QCOMPARE(Kry<QLineEdit>(w, QStringLiteral("txtFileIO"))->text(), naam);
        QCOMPARE(Kry<QLabel>(w, QStringLiteral("lblInv"))->text(), naam);
        QCOMPARE(Kry<QPushButton>(w, QStringLiteral("cmdIn"))->isEnabled(), geldig);
        QCOMPARE(Kry<QPushButton>(w, QStringLiteral("cmdInToets"))->isEnabled(), geldig);
        QCOMPARE(pre->isHidden(), !geldig);
        QLabel *info = Kry<QLabel>(w, QStringLiteral("lblSInfo"));
        QCOMPARE(info->isHidden(), geldig);
        // The label's text is compared in both cases, even while it is hidden. Only its visibility
        // depends on the result.
        QCOMPARE(info->text(), w->T("Nie die korrekte Span sigblad formaat nie of die uitleg is gewysig!",
                                    "Not the correct format or alternative language format."));
        if (geldig) {
            QStringList rye;
            // The preview has no header row: every row from 0 up is compared with voorskou.
            for (int r = 0; r < pre->rows(); ++r)
                rye << pre->rowText(r);
            QCOMPARE(rye, voorskou);
            QVERIFY(p.boodskappe.isEmpty());
            // Clicking again rebuilds the preview.
            QVERIFY(Invoer(w).KiesLeer(naam));
            // The row count equals voorskou's size, so the second click replaces the rows instead
            // of appending to them.
            QCOMPARE(pre->rows(), voorskou.size());
            return;
        }
        // For a refused workbook, the message texts shown must equal voorskou, and an empty
        // voorskou means no message at all.
        QCOMPARE(p.tekste(), voorskou);
    }

    void itemCountTest_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }

    void itemCountTest()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal);
        HoofVenster *w = taal ? p.eng() : p.afr();
        SkryfSigblad(p, QStringLiteral("toets.xls"), [](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Toets"), QStringLiteral("TT"));
            // Jan's four marks give him 4 items.
            SkryfAtlete(wb.sheet(4), {{"", "13", "Jan", "Botha", "", {1, 2, 3, 10}},
                                      // 54 and 60 lie beyond the counted columns
                                      {"", "14 jaar", "Piet", "Nel", "", {1, 54, 60}}});
            // A single blank counts as filled; column BF (53) is the last counted.
            wb.sheet(4).setText(4, 5 + 53, QStringLiteral(" "));
            // Twelve marks give Anri 12. Her age "U13" appears as 0 in the list, while Piet's "14
            // jaar" appears as 14.
            SkryfAtlete(wb.sheet(5), {{"", "U13", "Anri", "Venter", "", {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}}});
        }, taal != 0);
        QVERIFY(Kies(p, w, QStringLiteral("toets.xls")));
        Kry<QPushButton>(w, QStringLiteral("cmdInToets"))->click();

        auto *fra = Kry<QGroupBox>(w, QStringLiteral("fraToets"));
        QVERIFY(!fra->isHidden());
        QCOMPARE(fra->title(), w->T(" Toets inskrywings ", " Events test "));
        auto *g = Kry<grid::Grid>(w, QStringLiteral("flxInToets"));
        // Row 0 is the header, which is why the data rows are read from 1.
        QCOMPARE(g->rowText(0), w->T("Geslag\tOuderdom\tNaam\tVan\tItems", "Gender\tAge\tName\tSurname\tEvents"));
        const QString s = w->T("S", "B"), m = w->T("M", "G");
        // Piet's 2 are item 1 and the blank in BF. Anri's row comes before the boys' rows in both
        // languages.
        const QStringList verwag{m + QStringLiteral("\t0\tAnri\tVenter\t12"), s + QStringLiteral("\t13\tJan\tBotha\t4"),
                                 s + QStringLiteral("\t14\tPiet\tNel\t2")};
        QStringList rye;
        for (int r = 1; r < g->rows(); ++r)
            rye << g->rowText(r);
        QCOMPARE(rye, verwag);
        QVERIFY(p.boodskappe.isEmpty());

        // A second test replaces the list.
        Kry<QPushButton>(w, QStringLiteral("cmdInToets"))->click();
        // The 4 rows are the header plus the same three athletes, not six rows.
        QCOMPARE(g->rows(), 4);

        // Close empties the list down to its header and hides the area.
        Kry<QPushButton>(w, QStringLiteral("cmdToetsEnd"))->click();
        QCOMPARE(g->rows(), 1);
        QVERIFY(fra->isHidden());
        Kry<QPushButton>(w, QStringLiteral("cmdToetsEnd"))->click();
        // A second close on an empty list leaves the header in place.
        QCOMPARE(g->rows(), 1);
    }

    // The test lists the workbook as it was checked: a file gone or saved
    // again since asks for a new check, in the window's language.
    void itemCountTestWorkbookChanged_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("weg");
        QTest::newRow("afr gone") << 0 << true;
        QTest::newRow("eng a row added") << 3 << false;
    }
    void itemCountTestWorkbookChanged()
    {
        QFETCH(int, taal);
        QFETCH(bool, weg);
        // An empty meet, so the only team data comes from the workbook.
        ProgramLoop p(suite::Inhoud::Leeg, taal);
        HoofVenster *w = taal ? p.eng() : p.afr();
        auto vul = [](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Toets"), QStringLiteral("TT"));
            SkryfAtlete(wb.sheet(4), {{"", "13", "Jan", "Botha", "", {1}}});
        };
        SkryfSigblad(p, QStringLiteral("weg.xls"), vul, taal != 0);
        // This check records the workbook as it is now; the deletion or rewrite below happens
        // after it.
        QVERIFY(Kies(p, w, QStringLiteral("weg.xls")));
        if (weg)
            QFile::remove(p.gids().leer(QStringLiteral("Import/weg.xls")));
        else
            SkryfSigblad(p, QStringLiteral("weg.xls"), [&](workbook::Workbook &wb) {
                vul(wb);
                SkryfAtlete(wb.sheet(4), {{"", "14", "Piet", "Nel", "", {1, 2}}}, 4);
            }, taal != 0);
        Kry<QPushButton>(w, QStringLiteral("cmdInToets"))->click();
        // Exactly one message, and the test area stays hidden with only its header, as if it had
        // never run.
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(p.boodskappe[0].text, w->T("Die werkboek het verander sedert dit gekontroleer is; kontroleer dit weer.",
                                            "The workbook changed since it was checked; check it again."));
        QVERIFY(Kry<QGroupBox>(w, QStringLiteral("fraToets"))->isHidden());
        QCOMPARE(Kry<grid::Grid>(w, QStringLiteral("flxInToets"))->rows(), 1);
        if (weg)
            return;
        // Checked again, the test lists the row added.
        QVERIFY(Invoer(w).KiesLeer(QStringLiteral("weg.xls")));
        Kry<QPushButton>(w, QStringLiteral("cmdInToets"))->click();
        QCOMPARE(Kry<grid::Grid>(w, QStringLiteral("flxInToets"))->rows(), 3);
    }
};

// Builds the test executable's main function around this class, which runs every private slot in
// order.
QTEST_MAIN(TstSigbladToets)
#include "tst_sigbladtoets.moc"
