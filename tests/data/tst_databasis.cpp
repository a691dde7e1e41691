/*
 * Integration tests for opening the meet databases and filling the shared caches from them. Each
 * test makes a toets::Gids, whose pad() is the program folder and whose leer() names files in it,
 * and edits those files with SQL where a case needs it. It then calls OpenDatabasisse on the
 * folder and checks the results through the Globaal returned by G(). The readers run after
 * opening, in the order LeesRekordstelle, LeesItems, LeesItemName, LeesProgram, with LeesByeenkoms
 * for the meet options. Because G() is shared, cleanup closes the program after every test.
 */
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "sheets/sigblad.h"
#include "support/fixture.h"

#include <QFile>
#include <QtTest>

using toets::Gids;

class TstDatabasis : public QObject {
    Q_OBJECT
private slots:
    // Qt runs cleanup after every test function, so toets::SluitProgram runs between tests.
    void cleanup() { toets::SluitProgram(); }

    // On the full sample folder, every listed recordset must be open and the meet database must
    // resolve to Tdd00.mdb in the program folder.
    void sampleMeetOpensEveryRecordsetAndCache()
    {
        Gids g;
        OpenDatabasisse(g.pad());
        Globaal &x = G();
        QCOMPARE(x.gProgGids, g.pad());
        QCOMPARE(x.gMeetDB, g.leer(QStringLiteral("Tdd00.mdb")));
        for (auto *rs : {&x.rsAtld00, &x.rsAtld20, &x.rsAtld28, &x.rsAtld30, &x.rsAtld37, &x.rsAtld40, &x.rsAtld60,
                         &x.rsAtld61, &x.rsAtld95, &x.rsAtld10, &x.rsAtld11, &x.rsAtld18, &x.rsAtld19, &x.rsMeasure,
                         &x.rsAtld03, &x.rsPaths})
            QVERIFY(*rs && (*rs)->isOpen());
        // The sample team table holds eight rows.
        QCOMPARE(x.rsAtld20->recordCount(), 8);
        // The team recordset follows the name order.
        x.rsAtld20->moveFirst();
        QString vorige;
        for (; !x.rsAtld20->eof(); x.rsAtld20->moveNext()) {
            const QString n = x.rsAtld20->text(QStringLiteral("Naam"));
            // Each name is compared case-insensitively with the one before it, starting from an
            // empty string that sorts before any name.
            QVERIFY(QString::compare(vorige, n, Qt::CaseInsensitive) <= 0);
            vorige = n;
        }
        // gWoordExe holds only the file name part of the path toets::Kantoor gives.
        QCOMPARE(x.gWoordExe, QFileInfo(toets::Kantoor()).fileName());
        QCOMPARE(x.gGidsData, g.pad() + QStringLiteral("Data/"));
        QCOMPARE(x.gGidsExcel2, g.pad() + QStringLiteral("Excel2/"));

        LeesRekordstelle();
        LeesItems();
        LeesItemName();
        LeesProgram();
        // gAantItems counts the rows of Atld10 and Atld19 together, and gItem holds one more row
        // past them.
        QCOMPARE(x.gAantItems, x.rsAtld10->recordCount() + x.rsAtld19->recordCount());
        QCOMPARE(int(x.gItem.size()), x.gAantItems + 1);
        QCOMPARE(x.gItem[x.gAantItems].nommer, 0); // the empty row
        QCOMPARE(x.gAantProg, x.rsAtld40->recordCount());
        QCOMPARE(x.gVeelkamp, 1);
        QCOMPARE(x.gAantRekStel, 2); // BR and SA are active, PR is not
        QCOMPARE(x.gRekStel[1].Verw, QStringLiteral("BR"));
        QCOMPARE(x.gRekStel[2].Verw, QStringLiteral("SA"));
        // Items named by the program are marked; others are not.
        int gemerk = 0;
        // The OpProg flags are summed, so each marked item adds its flag to the count.
        for (int i = 0; i < x.gAantItems; ++i)
            gemerk += x.gItem[i].OpProg;
        QVERIFY(gemerk > 20 && gemerk < x.gAantProg);
        // The item number comes from suite::ItemNommer(43, "S", 13). Its names come through the
        // language argument, 0 for Afrikaans and 3 for English.
        const int hoog = suite::ItemNommer(43, QStringLiteral("S"), 13);
        QCOMPARE(x.item(hoog).OpProg, 1);
        QCOMPARE(x.itemNaam(hoog, 0), QStringLiteral("Hoogspring"));
        QCOMPARE(x.itemNaam(hoog, 3), QStringLiteral("High Jump"));
        QCOMPARE(x.itemKort(hoog, 3), QStringLiteral("HJ"));

        // LeesByeenkoms returns true because the sample holds an options row.
        QVERIFY(LeesByeenkoms());
        QCOMPARE(x.gByeenkoms.MinGrens, 8);
        QCOMPARE(x.gByeenkoms.AtItems, 4.0);
        // MeetLyn joins the title, then a comma and the place, then a dash and the date.
        QCOMPARE(MeetLyn(), QStringLiteral("Interskole Atletiekbyeenkoms, LC de Villiers, Pretoria - 20/02/2027"));
    }

    // Each string gives Orde, Afr and AfrT of one Prog row, with @ standing for the other folder.
    // The last row with Orde 13 decides. An empty AfrT keeps Tdd00.mdb in the program folder, and
    // a folder in AfrT with a file name in Afr points there. "MEET.MDB" still resolves to the
    // copied Meet.mdb, and the path keeps the file's own case.
    void meetDatabaseThroughProg_data()
    {
        QTest::addColumn<QStringList>("rows"); // "Orde|Afr|AfrT"
        QTest::addColumn<QString>("expect");   // file name in the folder, or "other"
        QTest::newRow("default") << QStringList{"13||"} << "Tdd00.mdb";
        QTest::newRow("empty folder") << QStringList{"13|Meet.mdb|"} << "Tdd00.mdb";
        QTest::newRow("named file") << QStringList{"13|Meet.mdb|@"} << "other";
        QTest::newRow("last row decides") << QStringList{"13|Meet.mdb|@", "13||"} << "Tdd00.mdb";
        QTest::newRow("another case") << QStringList{"13|MEET.MDB|@"} << "other";
        QTest::newRow("last row decides 2") << QStringList{"1|x|y", "13||", "13|Meet.mdb|@"} << "other";
    }
    void meetDatabaseThroughProg()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, expect);
        Gids g(suite::Inhoud::Leeg);
        QTemporaryDir other;
        const QString otherGids = other.path() + QLatin1Char('/');
        // The copy gives the other folder a real database to open.
        QVERIFY(QFile::copy(g.leer(QStringLiteral("Tdd00.mdb")), otherGids + QStringLiteral("Meet.mdb")));
        // Prog is emptied so that only the rows of this case decide.
        g.sql(QStringLiteral("Tdd03.mdb"), QStringLiteral("DELETE FROM Prog"));
        for (const QString &r : rows) {
            const QStringList p = r.split(QLatin1Char('|'));
            QString afrT = p[2];
            // @ becomes the other folder, which ends in a slash.
            afrT.replace(QLatin1Char('@'), otherGids);
            g.sql(QStringLiteral("Tdd03.mdb"), QStringLiteral("INSERT INTO Prog (Orde, Afr, AfrT) VALUES (?,?,?)"),
                  {p[0].toInt(), p[1], afrT});
        }
        OpenDatabasisse(g.pad());
        QCOMPARE(G().gMeetDB, expect == QLatin1String("other") ? otherGids + QStringLiteral("Meet.mdb") : g.leer(expect));
    }

    // Without an Orde 13 row, OpenDatabasisse throws db::Error and sets neither the meet
    // connection nor the Paths recordset.
    void noMeetRowOpensNothingAfterTdd03()
    {
        Gids g(suite::Inhoud::Leeg);
        g.sql(QStringLiteral("Tdd03.mdb"), QStringLiteral("DELETE FROM Prog WHERE Orde = 13"));
        QVERIFY_THROWS_EXCEPTION(db::Error, OpenDatabasisse(g.pad()));
        QVERIFY(!G().dbMeet);
        QVERIFY(!G().rsPaths);
    }

    // With Tdd13.mdb removed, opening throws a db::Error whose message(3) names the file.
    // Recordsets opened before it stay open, while the Paths recordset and the Word folder stay
    // unset.
    void missingFileStopsTheOpeningThere()
    {
        Gids g(suite::Inhoud::Leeg);
        QFile::remove(g.leer(QStringLiteral("Tdd13.mdb")));
        try {
            OpenDatabasisse(g.pad());
            // QFAIL is reached only when no exception was thrown.
            QFAIL("no error");
        } catch (const db::Error &e) {
            QVERIFY(e.message(3).contains(QStringLiteral("Tdd13.mdb")));
        }
        QVERIFY(G().rsAtld20 && G().rsAtld10 && G().rsMeasure);
        QVERIFY(!G().rsPaths);
        QVERIFY(G().gGidsWord.isEmpty());
    }

    // With Paths empty, the folders default to names inside the program folder and the program
    // files to fixed names. gGidsExcel2 gets no default.
    void pathDefaults()
    {
        Gids g(suite::Inhoud::Leeg);
        g.sql(QStringLiteral("Tdd07.mdb"), QStringLiteral("DELETE FROM Paths"));
        OpenDatabasisse(g.pad());
        // The default folders lie in the program folder too.
        QCOMPARE(G().gGidsWord, g.pad() + QStringLiteral("Word"));
        QCOMPARE(G().gGidsData, g.pad() + QStringLiteral("Data"));
        QCOMPARE(G().gWoordExe, QStringLiteral("Winword.exe"));
        QCOMPARE(G().gExcelExe, QStringLiteral("Excel.exe"));
        QCOMPARE(G().gLeerDraw, QStringLiteral("Draw"));
        QVERIFY(G().gGidsExcel2.isEmpty());
        // The program is closed before the second folder is opened, since OpenDatabasisse fills
        // the same shared state again.
        toets::SluitProgram();
        // An empty field stays empty: no default.
        Gids h(suite::Inhoud::Leeg);
        // Word is blanked in the rows with a Stick value and the rows without one are deleted, so
        // an empty field is present and read as empty.
        h.sql(QStringLiteral("Tdd07.mdb"), QStringLiteral("UPDATE Paths SET Word = '' WHERE Stick IS NOT NULL"));
        h.sql(QStringLiteral("Tdd07.mdb"), QStringLiteral("DELETE FROM Paths WHERE Stick IS NULL"));
        OpenDatabasisse(h.pad());
        QVERIFY(G().gGidsWord.isEmpty());
        QVERIFY(G().gGidsExcel2.isEmpty());
    }

    // A relative folder of Paths lies in the program folder; an absolute
    // one, as another program of the suite may store it, stays; the ending
    // stays as stored; the program files stay as they are.
    void pathsInProgramFolder_data()
    {
        QTest::addColumn<QString>("gestoor");
        QTest::addColumn<QString>("verwag"); // %1: the program folder
        QTest::newRow("relative with /") << "Data/" << "%1Data/";
        QTest::newRow("relative without /") << "Uitvoer" << "%1Uitvoer";
        QTest::newRow("deeper") << "Meet/2027/" << "%1Meet/2027/";
        QTest::newRow("absolute") << "/srv/meet/Data/" << "/srv/meet/Data/";
        QTest::newRow("empty") << "" << "";
    }
    void pathsInProgramFolder()
    {
        QFETCH(QString, gestoor);
        QFETCH(QString, verwag);
        Gids g(suite::Inhoud::Leeg);
        // Data, Import and Word are read from the row with a Stick value and Excel from the row
        // without one, so both rows get the stored folder.
        g.sql(QStringLiteral("Tdd07.mdb"), QStringLiteral("UPDATE Paths SET Data = ?, Import = ?, Word = ? WHERE Stick IS NOT NULL"),
              {gestoor, gestoor, gestoor});
        g.sql(QStringLiteral("Tdd07.mdb"), QStringLiteral("UPDATE Paths SET Excel = ? WHERE Stick IS NULL"), {gestoor});
        OpenDatabasisse(g.pad());
        // %1 is filled with the program folder only where the row uses it, so absolute and empty
        // rows are compared as written.
        const QString v = verwag.contains(QLatin1String("%1")) ? verwag.arg(g.pad()) : verwag;
        QCOMPARE(G().gGidsData, v);
        QCOMPARE(G().gGidsImport, v);
        QCOMPARE(G().gGidsWord, v);
        QCOMPARE(G().gGidsExcel2, v);
        QCOMPARE(G().gLeerDraw, QStringLiteral("Draw"));
    }

    // Each row inserts one Atld00 row. Blank options take 6, 25 and 4, and the title is trimmed.
    // The limits are coded, so a maximum of 27 reads as 35, and 26 reads as 30 for either limit.
    // AtItems 0 and 5 stay as they are.
    void meetOptions_data()
    {
        QTest::addColumn<QVariant>("opm");
        QTest::addColumn<QVariant>("minG");
        QTest::addColumn<QVariant>("maxG");
        QTest::addColumn<QVariant>("items");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<double>("at");
        QTest::newRow("blanks take defaults") << QVariant() << QVariant() << QVariant() << QVariant() << "" << 6 << 25 << 4.0;
        QTest::newRow("trimmed and coded") << QVariant("  Sports Day ") << QVariant(8) << QVariant(27) << QVariant(0.0)
                                           << "Sports Day" << 8 << 35 << 0.0;
        QTest::newRow("26 means 30") << QVariant(" ") << QVariant(26) << QVariant(26) << QVariant(5) << "" << 30 << 30 << 5.0;
    }
    void meetOptions()
    {
        QFETCH(QVariant, opm);
        QFETCH(QVariant, minG);
        QFETCH(QVariant, maxG);
        QFETCH(QVariant, items);
        QFETCH(QString, titel);
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(double, at);
        Gids g(suite::Inhoud::Leeg);
        // The place is always " Kimberley " so that its trimming is checked in every row.
        g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("INSERT INTO Atld00 (Opm, Plek, MinGrens, MaxGrens, AtItems) VALUES (?, ' Kimberley ', ?, ?, ?)"),
              {opm, minG, maxG, items});
        OpenDatabasisse(g.pad());
        QVERIFY(LeesByeenkoms());
        QCOMPARE(G().gByeenkoms.Opm, titel);
        QCOMPARE(G().gByeenkoms.Plek, QStringLiteral("Kimberley"));
        QCOMPARE(G().gByeenkoms.MinGrens, lo);
        QCOMPARE(G().gByeenkoms.MaxGrens, hi);
        QCOMPARE(G().gByeenkoms.AtItems, at);
        // Datum is compared with today's date.
        QCOMPARE(G().gByeenkoms.Datum, QDate::currentDate());
        if (titel.isEmpty())
            QVERIFY(MeetLyn().startsWith(QStringLiteral(", Kimberley - ")));
    }

    // With no Atld00 row, LeesByeenkoms returns false and leaves gByeenkoms as it was.
    void noOptionsRowKeepsValues()
    {
        Gids g(suite::Inhoud::Leeg);
        OpenDatabasisse(g.pad());
        G().gByeenkoms.Opm = QStringLiteral("before");
        QVERIFY(!LeesByeenkoms());
        QCOMPARE(G().gByeenkoms.Opm, QStringLiteral("before"));
    }

    void cachesEdgeCases()
    {
        Gids g(suite::Inhoud::Leeg);
        // An item number in both catalogue tables resolves to the first part.
        g.sql(QStringLiteral("Tdd06.mdb"), QStringLiteral("INSERT INTO Atld19 (nommer, Tipe, SM, Oud, besk) VALUES (1, 8, 'M', 99, 13)"));
        g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak) VALUES (1, '', 1, 4)"));
        g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak) VALUES (2, '', NULL, NULL)"));
        // Of the three record sets only the active A and C are kept, numbered from 1, so C sits at
        // index 2.
        g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("INSERT INTO Atld61 (Verw, Naam, Aktief) VALUES ('A', 'a', 1), ('B', 'b', 0), ('C', 'c', 1)"));
        OpenDatabasisse(g.pad());
        LeesRekordstelle();
        LeesItems();
        LeesItemName();
        LeesProgram();
        Globaal &x = G();
        QCOMPARE(x.gVeelkamp, 0); // codes 0 to 4 only
        QCOMPARE(x.gProg[1].Tabverw, 0);
        QCOMPARE(x.gAantRekStel, 2);
        QCOMPARE(x.gRekStel[2].Verw, QStringLiteral("C"));
        // vindItem finds the Atld10 row for number 1, since Atld19 rows follow the Atld10 rows in
        // gItem.
        const int first = x.vindItem(1);
        QVERIFY(first < x.rsAtld10->recordCount());
        QCOMPARE(x.gItem[first].OpProg, 1);
        // The last catalogue row is the inserted Atld19 twin, unmarked and carrying its age 99.
        QCOMPARE(x.gItem[x.gAantItems - 1].OpProg, 0); // the Atld19 twin
        QCOMPARE(x.gItem[x.gAantItems - 1].Oud, 99);
    }

    // BouKolomTabelle fills both column maps without any database. In each of rows 1 to 20, column
    // 0 holds the row number plus 5, and columns 1 to 80 hold each of 1 to 80 once, the same in
    // both maps. Row 0 of gItemKolomM and row 21 of gItemKolomV stay zero.
    void columnTables()
    {
        BouKolomTabelle();
        const Globaal &x = G();
        for (int r = 1; r <= 20; ++r) {
            QCOMPARE(int(x.gItemKolomM[r][0]), r + 5);
            QList<int> seen;
            for (int k = 1; k <= 80; ++k) {
                QCOMPARE(x.gItemKolomM[r][k], x.gItemKolomV[r][k]);
                seen << x.gItemKolomM[r][k];
            }
            std::sort(seen.begin(), seen.end());
            for (int k = 1; k <= 80; ++k)
                QCOMPARE(seen[k - 1], k);
            QCOMPARE(int(x.gItemKolomM[r][17]), 42);
            QCOMPARE(int(x.gItemKolomM[r][54]), 72);
            QCOMPARE(int(x.gItemKolomM[r][66]), 17);
            QCOMPARE(int(x.gItemKolomM[r][80]), 67);
        }
        for (int k = 0; k <= 80; ++k) {
            QCOMPARE(int(x.gItemKolomM[0][k]), 0);
            QCOMPARE(int(x.gItemKolomV[21][k]), 0);
        }
    }

    // The suite's catalogue: every field event has a kind code that the
    // spreadsheet cards send to a field template of its own layout, every
    // track kind one that they send to a track template; the workbook map
    // has one column for each kind. The catalogue's item numbers, which a
    // stored meet names its program and entries by, stay as they were.
    void catalogueKinds()
    {
        Gids g(suite::Inhoud::Leeg);
        OpenDatabasisse(g.pad());
        LeesItems();
        LeesItemName();
        BouKolomTabelle();
        const Globaal &x = G();
        QVERIFY(x.gAantItems > 0);
        int veld = 0;
        for (int i = 0; i < x.gAantItems; ++i) {
            const ItemRy &it = x.gItem[size_t(i)];
            const ItemNaamRy &n = x.gItemNaam[size_t(x.vindItemNaam(it.besk))];
            QVERIFY2(!n.Ite.isEmpty(), qPrintable(QString::number(it.besk)));
            // KiesLootSjabloon chooses the template from besk and Tipe. The height events are
            // checked first, so their kode 3 wins over the Tipe rules that follow.
            const int kode = sigblad::KiesLootSjabloon(it.besk, it.Tipe).kode;
            const QString wat = n.Ite + " " + QString::number(it.besk);
            if (n.Ite == "High Jump" || n.Ite == "Pole Vault")
                QVERIFY2(kode == 3, qPrintable(wat)); // heights
            else if (it.Tipe == 7)
                QVERIFY2(kode == 2, qPrintable(wat)); // attempts with their wind
            else if (it.Tipe == 8)
                QVERIFY2(kode == 1, qPrintable(wat)); // attempts
            else
                QVERIFY2(kode == 4, qPrintable(wat)); // lanes
            // Field kinds are counted so that the catalogue is known to hold at least one.
            veld += IsVeldTipe(it.Tipe) ? 1 : 0;
            int kolomme = 0;
            // Each besk must appear in exactly one of the 80 columns of map row 1.
            for (int k = 1; k <= 80; ++k)
                kolomme += x.gItemKolomM[1][k] == it.besk ? 1 : 0;
            QCOMPARE(kolomme, 1);
        }
        QVERIFY(veld > 0);
        // Item numbers by kind name, sex and age, as a stored meet holds them.
        auto nommer = [&](const char *ite, const char *sm, int oud) {
            // The lambda returns the nommer of the first item with that Ite name, sex and age, or
            // 0 when none matches.
            for (int i = 0; i < x.gAantItems; ++i) {
                const ItemRy &it = x.gItem[size_t(i)];
                if (x.gItemNaam[size_t(x.vindItemNaam(it.besk))].Ite == QLatin1String(ite) && it.SM == QLatin1String(sm)
                    && it.Oud == oud)
                    return it.nommer;
            }
            return 0;
        };
        // These fixed numbers are the ones a stored meet uses for its program and entries.
        QCOMPARE(nommer("Long Jump", "S", 10), 31);
        QCOMPARE(nommer("High Jump", "M", 13), 108);
        QCOMPARE(nommer("Shot Put", "S", 19), 329);
        QCOMPARE(nommer("Cricket Ball", "M", 10), 41);
        QCOMPARE(nommer("3000m Walk", "S", 13), 100);
        QCOMPARE(nommer("100m", "S", 15), 149);
    }
};

// The macro runs the slots without a GUI application, and the moc include builds this class's
// Q_OBJECT code.
QTEST_GUILESS_MAIN(TstDatabasis)
#include "tst_databasis.moc"
