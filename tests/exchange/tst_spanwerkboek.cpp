// Team workbooks as team managers fill them in: the round trip export ->
// (LibreOffice) -> import that leaves the team as it was, workbooks typed
// in LibreOffice with times, ID numbers and dates in both formats, blank
// team details, the abbreviation that finds a team, the question before
// results are removed, and the import's refusals.

#include "support/program.h"
#include "exchange/invoerhulp.h"
#include "exchange/kantoor.h"
#include "exchange/ouspan.h"
#include "teams/spanne.h"

#include <QDir>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QSet>
#include <QtTest>

using namespace toets;

class TstSpanWerkboek : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SluitProgram(); }

    // Export, save again in LibreOffice (or not), import: nothing changes.
    void roundTrip_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("filter"); // "" as exported
        QTest::newRow("afr as exported") << 0 << "";
        QTest::newRow("eng LibreOffice xlsx") << 3 << "xlsx";
        QTest::newRow("afr LibreOffice xls") << 0 << "xls:MS Excel 97";
    }
    void roundTrip()
    {
        QFETCH(int, taal);
        QFETCH(QString, filter);
        if (!filter.isEmpty() && Soffice().isEmpty())
            QSKIP("LibreOffice Calc is not installed");
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        const QStringList voor = Alles(p);
        VoerUit(w, p, QStringLiteral("terug"));
        QVERIFY(p.boodskappe.isEmpty());
        QString naam = QStringLiteral("terug.xls");
        if (!filter.isEmpty()) {
            const QString uit = Omskakel(p.gids().leer(QStringLiteral("Import/terug.xls")), filter, p.gids().leer(QStringLiteral("lo")));
            QVERIFY2(!uit.isEmpty(), "LibreOffice wrote nothing");
            naam = QStringLiteral("manager.") + QFileInfo(uit).suffix();
            QVERIFY(QFile::rename(uit, p.gids().leer(QStringLiteral("Import/") + naam)));
        }
        QVERIFY(Kies(p, w, naam));
        // The athlete without an age is counted: the list goes on after it.
        QCOMPARE(Kry<grid::Grid>(w, QStringLiteral("flxSpnImp"))->text(1, 1), QStringLiteral(" 3"));
        Klik(w, "cmdIn");
        // The row without an age is named, and the athlete stays as it was.
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(p.boodskappe[0].text, w->T("Rye sonder ouderdom is oorgeslaan: werkblad 4 (Manlik), ry 4.",
                                            "Rows without an age were skipped: worksheet 4 (Male), row 4."));
        QCOMPARE(Alles(p), voor);
    }

    // Two athletes of one sex, name and surname in team 5 (one athlete in two
    // age groups, the records linked), each with an entry that has a draw
    // and a seed time; the export lists them by their links, number 2
    // first. The untouched workbook imported again in replace mode
    // finds each row's own record: nothing changes, nothing is asked.
    void namesakes_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QVariantList>("een"); // athlete 1: Oud, Bnom, ID, entry item
        QTest::addColumn<QVariantList>("twee");
        const QVariant geen;
        QTest::newRow("bibs differ") << 0 << QVariantList{13, 102, QString(), N(10, "S", 13)}
                                     << QVariantList{13, 101, QString(), N(1, "S", 13)};
        QTest::newRow("ages differ, no bibs") << 3 << QVariantList{14, geen, QString(), N(1, "S", 14)}
                                              << QVariantList{13, geen, QString(), N(1, "S", 13)};
        QTest::newRow("IDs differ") << 0 << QVariantList{13, geen, QStringLiteral("0802"), N(10, "S", 13)}
                                    << QVariantList{13, geen, QStringLiteral("0801"), N(1, "S", 13)};
        QTest::newRow("only the entries differ") << 3 << QVariantList{13, geen, QString(), N(10, "S", 13)}
                                                 << QVariantList{13, geen, QString(), N(1, "S", 13)};
    }
    void namesakes()
    {
        QFETCH(int, taal);
        QFETCH(QVariantList, een);
        QFETCH(QVariantList, twee);
        ProgramLoop p(suite::Inhoud::Leeg, taal, [&](Gids &g) {
            g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee) VALUES (5, 'Ou Span', 'OS', 'S', 1)"));
            const QString atl = QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Bnom, ID, Span) "
                                               "VALUES (5, ?, 'Jan', 'Botha', 'S', ?, ?, ?, ?)");
            const QString ins = QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Wind, Uvlak, "
                                               "PB1, PB2) VALUES (?, ?, 0, 0, 0, 0, ?, ?, 0, 3, ?, ?)");
            g.sql(kMeet, atl, {1, een[0], een[1], een[2], SkakelTeks(5002)});
            g.sql(kMeet, atl, {2, twee[0], twee[1], twee[2], SkakelTeks(5001)});
            g.sql(kMeet, ins, {5002, twee[3], 2, 3, QStringLiteral("12.50"), 12.5});
            g.sql(kMeet, ins, {5001, een[3], 1, 4, QStringLiteral("5.10"), 5.1});
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        const QStringList voor = Alles(p);
        VoerUit(w, p, QStringLiteral("naamgenote"));
        QVERIFY(Kies(p, w, QStringLiteral("naamgenote.xls")));
        Klik(w, "cmdIn");
        QVERIFY(p.boodskappe.isEmpty());
        QCOMPARE(Alles(p), voor);
        // Each number keeps its own age, bib and ID.
        QCOMPARE(Rye(p, QStringLiteral("SELECT nommer, Oud, Bnom, ID FROM Atld30 ORDER BY nommer")),
                 (QStringList{QStringLiteral("1|%1|%2|%3").arg(een[0].toString(), een[1].toString(), een[2].toString()),
                              QStringLiteral("2|%1|%2|%3").arg(twee[0].toString(), twee[1].toString(), twee[2].toString())}));
    }

    // Jan's row of an exported workbook edited as a manager does, imported
    // again in replace mode: blank bib or ID cells keep what is stored, and a
    // row with Jan's bib and ID is Jan under a corrected name, updated in
    // place with its entries, heats, lanes and seed times. A row that is not
    // Jan by bib and ID nor by name takes his place only after the question.
    void matchedAthleteKeepsStored_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QStringList>("wysig"); // column letter and new text
        QTest::addColumn<QString>("jan");       // nommer|Naam|Van|ID|Bnom after; "" asked
        const QString id = QStringLiteral("0801015000087");
        QTest::newRow("afr bib and ID blank") << 0 << QStringList{"A", "", "E", ""} << "1|Jan|Botha|" + id + "|101";
        QTest::newRow("eng ID blank, bib changed") << 3 << QStringList{"E", "", "A", "111"} << "1|Jan|Botha|" + id + "|111";
        QTest::newRow("afr bib blank, ID changed") << 0 << QStringList{"A", "", "E", "0801015000088"}
                                                   << "1|Jan|Botha|0801015000088|101";
        QTest::newRow("eng surname corrected") << 3 << QStringList{"D", "Bota"} << "1|Jan|Bota|" + id + "|101";
        QTest::newRow("afr first name corrected") << 0 << QStringList{"C", "Johan"} << "1|Johan|Botha|" + id + "|101";
        QTest::newRow("eng both names corrected") << 3 << QStringList{"C", "Johan", "D", "Bota"} << "1|Johan|Bota|" + id + "|101";
        QTest::newRow("afr name and ID differ") << 0 << QStringList{"D", "Bota", "E", "999"} << "";
    }
    void matchedAthleteKeepsStored()
    {
        QFETCH(int, taal);
        QFETCH(QStringList, wysig);
        QFETCH(QString, jan);
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        QString bnom;
        VoerUit(w, p, QStringLiteral("terug"), [&](workbook::Workbook &wb) {
            const int r = JanSeRy(wb);
            bnom = wb.sheet(4).text(r, 1);
            for (int i = 0; i + 1 < wysig.size(); i += 2)
                wb.sheet(4).setText(r, wysig[i].at(0).unicode() - 'A' + 1, wysig[i + 1]);
        });
        QCOMPARE(bnom, QStringLiteral("101"));
        QVERIFY(Kies(p, w, QStringLiteral("terug.xls")));
        const QStringList voor = Alles(p);
        const QStringList inskrywings = Rye(p, QStringLiteral("SELECT * FROM Atld37 ORDER BY nommer, tnom, Uvlak"));
        p.vee();
        p.antwoord = desktop::Antwoord::No;
        Klik(w, "cmdIn");
        if (jan.isEmpty()) {
            QCOMPARE(p.boodskappe.size(), 1);
            QCOMPARE(p.boodskappe[0].knoppies, desktop::Knoppies::YesNo);
            QCOMPARE(Alles(p), voor);
            return;
        }
        // Koos, without an age, is named and skipped as at every import.
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(p.boodskappe[0].knoppies, desktop::Knoppies::Ok);
        QCOMPARE(Rye(p, QStringLiteral("SELECT nommer, Naam, Van, ID, Bnom FROM Atld30 WHERE SpanNo = 5 AND nommer = 1")),
                 QStringList{jan});
        QCOMPARE(Rye(p, QStringLiteral("SELECT * FROM Atld37 ORDER BY nommer, tnom, Uvlak")), inskrywings);
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = 5")), 4);
    }

    // Every team of a meet exported and imported again in replace mode, one
    // after the other: no row of teams, relay entries, athletes or entries
    // changes, no question is asked. The large meet has many namesakes (two
    // pupils of one name in a team, listed by the export in another order
    // than their numbers).
    void roundTripEveryTeam_data()
    {
        QTest::addColumn<int>("inhoud");
        QTest::newRow("sample meet") << int(suite::Inhoud::Voorbeeld);
        QTest::newRow("large meet") << int(suite::Inhoud::Groot);
    }
    void roundTripEveryTeam()
    {
        QFETCH(int, inhoud);
        ProgramLoop p(suite::Inhoud(inhoud), 0);
        HoofVenster *w = p.afr();
        const QStringList voor = Alles(p);
        const QStringList spanne = Rye(p, QStringLiteral("SELECT nommer FROM Atld20 ORDER BY nommer"));
        QVERIFY(!spanne.isEmpty());
        QElapsedTimer klok;
        klok.start();
        for (const QString &s : spanne) {
            const int span = s.toInt();
            Invoer(w).StelGids(p.gids().leer(QStringLiteral("Import")));
            KiesSpan(w, span);
            const QString naam = QStringLiteral("span%1").arg(span);
            Kry<QLineEdit>(w, QStringLiteral("txtFileIO"))->setText(naam);
            Klik(w, "cmdUit");
            QVERIFY(Kies(p, w, naam + QStringLiteral(".xls")));
            QVERIFY(Invoer(w).optImpOv[1]->isChecked());
            Klik(w, "cmdIn");
            for (const desktop::Boodskap &b : p.boodskappe)
                QVERIFY2(b.knoppies == desktop::Knoppies::Ok, qPrintable(b.text));
        }
        qInfo("%lld teams: %lld ms", qint64(spanne.size()), qint64(klok.elapsed()));
        const QStringList na = Alles(p);
        // The rows that differ, named, before the whole comparison.
        const QSet<QString> was(voor.cbegin(), voor.cend());
        QStringList verskil;
        for (const QString &r : na)
            if (!was.contains(r))
                verskil << r;
        QVERIFY2(verskil.isEmpty(), qPrintable(QStringList(verskil.mid(0, 10)).join(QLatin1Char('\n'))));
        QCOMPARE(na, voor);
    }

    // Blank team details in a workbook the program wrote (returned with the
    // team's name, abbreviation and athletes only, as the template has it)
    // keep what the secretary typed: the team list can still be mailed to
    // its manager. A detail typed changes alone.
    void blankDetailsKeepStored_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QStringList>("selle"); // C7 to C15 as returned
        QTest::addColumn<QString>("span");      // Bestuurder to Epos after the import
        const QStringList leeg(9, QString());
        const QString ou = QStringLiteral("Mnr Bestuurder|Straat 1|Buurt|Pretoria|0081|012 345 6789|012 1|082 123 4567|os@skool.co.za");
        QTest::newRow("afr all blank") << 0 << leeg << ou;
        QTest::newRow("eng all blank") << 3 << leeg << ou;
        QTest::newRow("afr blanks only") << 0 << QStringList(9, QStringLiteral("  ")) << ou;
        QTest::newRow("eng a new cell phone")
            << 3 << QStringList{"", "", "", "", "", "", "", "083 000 1111", ""}
            << QStringLiteral("Mnr Bestuurder|Straat 1|Buurt|Pretoria|0081|012 345 6789|012 1|083 000 1111|os@skool.co.za");
    }
    void blankDetailsKeepStored()
    {
        QFETCH(int, taal);
        QFETCH(QStringList, selle);
        QFETCH(QString, span);
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        VoerUit(w, p, QStringLiteral("terug"),
                [&](workbook::Workbook &wb) { SkryfSpan(wb, QStringLiteral("Ou Span"), QStringLiteral("OS"), selle); });
        QVERIFY(Kies(p, w, QStringLiteral("terug.xls")));
        const QStringList voor = Alles(p);
        Klik(w, "cmdIn");
        // Only Koos, without an age, is named; his team and athletes stay.
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(Alles(p).mid(Alles(p).indexOf(QStringLiteral("--"))), voor.mid(voor.indexOf(QStringLiteral("--"))));
        QCOMPARE(Rye(p, QStringLiteral("SELECT Naam, Afkort, Bestuurder, Adres1, Adres2, Plek, Pkode, Tel, Fax, Self, Epos "
                                       "FROM Atld20 WHERE nommer = 5")),
                 QStringList{QStringLiteral("Ou Span|OS|") + span});
    }

    // An abbreviation is the key by which a workbook finds its team: the
    // teams tab refuses one that another team holds (blanks around it and
    // the case of its letters do not count), naming that team, and the
    // import refuses a workbook whose abbreviation two stored teams share
    // (stored before the tab refused it), naming both. Nothing changes.
    void abbreviationOfOneTeam_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("geval"); // 0 new team, 1 a team's abbreviation changed, 2 import
        QTest::newRow("afr new team") << 0 << 0;
        QTest::newRow("eng new team") << 3 << 0;
        QTest::newRow("afr abbreviation changed") << 0 << 1;
        QTest::newRow("eng abbreviation changed") << 3 << 1;
        QTest::newRow("afr import, two teams share it") << 0 << 2;
        QTest::newRow("eng import, two teams share it") << 3 << 2;
    }
    void abbreviationOfOneTeam()
    {
        QFETCH(int, taal);
        QFETCH(int, geval);
        ProgramLoop p(suite::Inhoud::Leeg, taal, [&](Gids &g) {
            Spanne(g);
            if (geval == 2)
                g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee) VALUES (8, 'Sentraal', 'os ', 'S', 1)"));
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        if (geval == 2)
            VoerUit(w, p, QStringLiteral("terug"));
        const QStringList voor = Alles(p);
        if (geval < 2) {
            grid::Grid *g = Kry<grid::Grid>(w, QStringLiteral("flxSpan(1)"));
            if (geval == 0) {
                Klik(w, "cmdNSpan");
                g->editCell(g->rows() - 1, 0, QStringLiteral("Sentraal"));
            } else {
                KiesSpan(w, 7);
            }
            g->editCell(g->row(), 1, QStringLiteral(" os"));
            Klik(w, "cmdSStoor");
            QCOMPARE(p.tekste(), QStringList{w->T("Die afkorting \"os\" behoort reeds aan die span Ou Span. Gee hierdie span 'n "
                                                 "ander afkorting. Niks is gestoor nie.",
                                                 "The abbreviation \"os\" already belongs to the team Ou Span. Give this team "
                                                 "another abbreviation. Nothing was saved.")});
        } else {
            QVERIFY(Kies(p, w, QStringLiteral("terug.xls")));
            p.vee();
            Klik(w, "cmdIn");
            QCOMPARE(p.tekste(), QStringList{w->T("Die afkorting \"OS\" behoort aan meer as een span: Ou Span en Sentraal. Die "
                                                 "werkboek kan nie aan een van hulle toegeken word nie. Gee elke span op die "
                                                 "Spanne-blad sy eie afkorting. Niks is ingevoer nie.",
                                                 "The abbreviation \"OS\" belongs to more than one team: Ou Span and Sentraal. "
                                                 "The workbook cannot be given to one of them. Give each team its own "
                                                 "abbreviation on the Teams tab. Nothing was imported.")});
        }
        QCOMPARE(Alles(p), voor);
    }

    // A workbook typed in LibreOffice from the template: relay seed times
    // typed as times, an ID typed as a number and one with its leading zero,
    // bib numbers.
    void managerTyped_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::newRow("xlsx") << "xlsx";
        QTest::newRow("xls") << "xls:MS Excel 97";
    }
    void managerTyped()
    {
        QFETCH(QString, filter);
        if (Soffice().isEmpty())
            QSKIP("LibreOffice Calc is not installed");
        ProgramLoop p(suite::Inhoud::Leeg, 0);
        HoofVenster *w = p.afr();
        FodsWerkboek sjabloon = FodsVan(p.gids().leer(QStringLiteral("Span.xls")));
        FodsBlad &s2 = sjabloon.blaaie[1], &s3 = sjabloon.blaaie[2], &s4 = sjabloon.blaaie[3];
        s2[{5, 3}] = FodsTeks(QStringLiteral("Nuwe Span"));
        s2[{6, 3}] = FodsTeks(QStringLiteral("NS"));
        s2[{7, 3}] = FodsTeks(QStringLiteral("Me Bestuurder"));
        s2[{11, 3}] = FodsGetal(81);
        for (int r = 3; r <= 22; ++r)
            s3[{r, 3}] = FodsGetal(r + 3);
        s3[{10, 4}] = FodsTeks(QStringLiteral("x"));
        s3[{10, 6}] = FodsTyd(0, 0, 52.4);
        s3[{10, 8}] = FodsTyd(0, 3, 45.2);
        s3[{22, 4}] = FodsTeks(QStringLiteral("x"));
        s3[{22, 17}] = FodsTyd(1, 3, 45);
        s4[{3, 1}] = FodsGetal(101);
        s4[{3, 2}] = FodsGetal(13);
        s4[{3, 3}] = FodsTeks(QStringLiteral("Jan"));
        s4[{3, 4}] = FodsTeks(QStringLiteral("Botha"));
        s4[{3, 5}] = FodsGetal(801015000087.0);
        s4[{3, 6}] = FodsTeks(QStringLiteral("x"));
        s4[{4, 2}] = FodsGetal(14);
        s4[{4, 3}] = FodsTeks(QStringLiteral("Piet"));
        s4[{4, 4}] = FodsTeks(QStringLiteral("Nel"));
        s4[{4, 5}] = FodsTeks(QStringLiteral("0801015000087"));
        const QString bron = p.gids().leer(QStringLiteral("getik.fods"));
        QFile f(bron);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(sjabloon.fods());
        f.close();
        const QString uit = Omskakel(bron, filter, p.gids().leer(QStringLiteral("Import")));
        QVERIFY2(!uit.isEmpty(), "LibreOffice wrote nothing");
        QVERIFY(Kies(p, w, QFileInfo(uit).fileName()));
        Klik(w, "cmdIn");

        QVERIFY(p.boodskappe.isEmpty());
        QCOMPARE(Rye(p, QStringLiteral("SELECT Naam, Afkort, Bestuurder, Pkode FROM Atld20")),
                 QStringList{QStringLiteral("Nuwe Span|NS|Me Bestuurder|81")});
        QCOMPARE(Rye(p, QStringLiteral("SELECT tnom, PB1, PB2 FROM Atld28 ORDER BY tnom")),
                 (QStringList{QStringLiteral("%1|0:52.4|52.4").arg(N(17, "S", 13)), QStringLiteral("%1|3:45.2|225.2").arg(N(19, "S", 13)),
                              QStringLiteral("%1|1:03:45|3825").arg(N(65, "S", 25))}));
        QCOMPARE(Rye(p, QStringLiteral("SELECT nommer, Naam, ID, Bnom, Oud FROM Atld30 ORDER BY nommer")),
                 (QStringList{QStringLiteral("1|Jan|801015000087|101|13"), QStringLiteral("2|Piet|0801015000087||14")}));
    }

    // Replacing would remove entries with results: the import says how many
    // and asks; No changes nothing.
    void resultsAskedFirst_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("ja");
        QTest::newRow("afr no") << 0 << false;
        QTest::newRow("eng yes") << 3 << true;
    }
    void resultsAskedFirst()
    {
        QFETCH(int, taal);
        QFETCH(bool, ja);
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        // Since the export: Jan's 100m mark taken away in the workbook, and
        // a new athlete with a result.
        QString merk;
        VoerUit(w, p, QStringLiteral("terug"), [&](workbook::Workbook &wb) {
            const int r = JanSeRy(wb);
            merk = wb.sheet(4).text(r, 6);
            wb.sheet(4).setText(r, 6, QString());
        });
        QCOMPARE(merk, QStringLiteral("x"));
        p.gids().sql(kMeet, QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud) VALUES (5, 12, 'Nuut', 'Laat', 'S', 13)"));
        p.gids().sql(kMeet, QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Uvlak) VALUES (5012, ?, 11.9, 1, 0)"),
                     {N(1, "S", 13)});
        QVERIFY(Kies(p, w, QStringLiteral("terug.xls")));
        const QStringList voor = Alles(p);
        p.vee();
        p.antwoord = ja ? desktop::Antwoord::Yes : desktop::Antwoord::No;
        Klik(w, "cmdIn");
        QVERIFY(!p.boodskappe.isEmpty());
        QCOMPARE(p.boodskappe[0].text, w->T("Hierdie invoer verwyder 3 inskrywings wat reeds uitslae het. Wil u voortgaan?",
                                            "This import removes 3 entries that already have results. Do you want to continue?"));
        if (!ja) {
            QCOMPARE(p.boodskappe.size(), 1);
            QCOMPARE(Alles(p), voor);
            return;
        }
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = 5")), 4);
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld37 WHERE nommer = 5001")), 1);
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld37 WHERE nommer = 5009")), 1);
    }

    // Team 5's workbook exported with "OS"; since then the secretary gave
    // team 5 another abbreviation and "OS" to team 7. The old workbook's
    // abbreviation finds team 7, whose name differs from the workbook's:
    // the import asks first, naming both teams (and that the workbook's
    // name is team 5's). No imports nothing; Yes imports onto team 7, as
    // the abbreviation finds it, renamed. Team 5 keeps what it has.
    void otherTeamAskedFirst_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("ja");
        QTest::newRow("afr no") << 0 << false;
        QTest::newRow("eng no") << 3 << false;
        QTest::newRow("afr yes") << 0 << true;
        QTest::newRow("eng yes") << 3 << true;
    }
    void otherTeamAskedFirst()
    {
        QFETCH(int, taal);
        QFETCH(bool, ja);
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        VoerUit(w, p, QStringLiteral("ou"));
        p.gids().sql(kMeet, QStringLiteral("UPDATE Atld20 SET Afkort = 'OU' WHERE nommer = 5"));
        p.gids().sql(kMeet, QStringLiteral("UPDATE Atld20 SET Afkort = 'OS' WHERE nommer = 7"));
        QVERIFY(Kies(p, w, QStringLiteral("ou.xls")));
        const QStringList voor = Alles(p);
        auto span5 = [&] {
            return Rye(p, QStringLiteral("SELECT * FROM Atld20 WHERE nommer = 5"))
                   + Rye(p, QStringLiteral("SELECT * FROM Atld30 WHERE SpanNo = 5 ORDER BY nommer"))
                   + Rye(p, QStringLiteral("SELECT * FROM Atld37 WHERE nommer > 5000 AND nommer < 6000 ORDER BY nommer, tnom, Uvlak"))
                   + Rye(p, QStringLiteral("SELECT * FROM Atld28 WHERE nommer = 5 ORDER BY tnom, Uvlak"));
        };
        const QStringList vyfVoor = span5();
        p.vee();
        p.antwoord = ja ? desktop::Antwoord::Yes : desktop::Antwoord::No;
        Klik(w, "cmdIn");
        QVERIFY(!p.boodskappe.isEmpty());
        QCOMPARE(p.boodskappe[0].text,
                 w->T("Die afkorting \"OS\" van die werkboek behoort aan die span \"Ander\" (nommer 7), maar die werkboek noem "
                      "sy span \"Ou Span\". \"Ou Span\" is die naam van 'n ander span (nommer 5): die werkboek kan dié span s'n "
                      "wees. As u voortgaan, word die werkboek op \"Ander\" ingevoer, wat dan die naam \"Ou Span\" kry. Wil u "
                      "voortgaan?",
                      "The workbook's abbreviation \"OS\" belongs to the team \"Ander\" (number 7), but the workbook names its "
                      "team \"Ou Span\". \"Ou Span\" is the name of another team (number 5): the workbook may be that team's. "
                      "If you continue, the workbook is imported onto \"Ander\", which then gets the name \"Ou Span\". Do you "
                      "want to continue?"));
        QCOMPARE(p.boodskappe[0].knoppies, desktop::Knoppies::YesNo);
        if (!ja) {
            QCOMPARE(p.boodskappe.size(), 1);
            QCOMPARE(Alles(p), voor);
            return;
        }
        QCOMPARE(p.tekste().mid(1), QStringList{w->T("Rye sonder ouderdom is oorgeslaan: werkblad 4 (Manlik), ry 4.",
                                                    "Rows without an age were skipped: worksheet 4 (Male), row 4.")});
        QCOMPARE(span5(), vyfVoor);
        // Team 7 under team 5's name and details, with the workbook's
        // athletes, entries and relays in place of its own.
        QCOMPARE(Rye(p, QStringLiteral("SELECT nommer, Naam, Afkort, Vrgee, Bestuurder, Tel, Epos FROM Atld20 WHERE nommer = 7")),
                 QStringList{QStringLiteral("7|Ou Span|OS|1|Mnr Bestuurder|012 345 6789|os@skool.co.za")});
        QCOMPARE(Rye(p, QStringLiteral("SELECT nommer, Naam, Van, SM, Oud, Bnom, ID FROM Atld30 WHERE SpanNo = 7 ORDER BY nommer")),
                 (QStringList{QStringLiteral("1|Piet|Smit|S|13|104|"), QStringLiteral("2|Jan|Botha|S|13|101|0801015000087"),
                              QStringLiteral("3|Anri|Venter|M|14|102|")}));
        QCOMPARE(Rye(p, QStringLiteral("SELECT nommer, tnom, Pres, PB1 FROM Atld37 WHERE nommer > 7000 AND nommer < 8000 "
                                       "ORDER BY nommer, tnom")),
                 (QStringList{QStringLiteral("7001|%1|0|0").arg(N(2, "S", 13)), QStringLiteral("7002|%1|0|0").arg(N(1, "S", 13)),
                              QStringLiteral("7002|%1|0|0").arg(N(42, "S", 13)), QStringLiteral("7003|%1|0|0").arg(N(3, "M", 14))}));
        QStringList aflosse = Rye(p, QStringLiteral("SELECT tnom, PB1, PB2 FROM Atld28 WHERE nommer = 7"));
        aflosse.sort();
        QStringList verwag{QStringLiteral("%1|52.4|52.4").arg(N(17, "S", 13)), QStringLiteral("%1|3:45.2|225.2").arg(N(19, "S", 13)),
                           QStringLiteral("%1|0|0").arg(N(17, "M", 13)), QStringLiteral("%1|1:03:45|3825").arg(N(65, "S", 25))};
        verwag.sort();
        QCOMPARE(aflosse, verwag);
    }

    // Numbers out of range or of the wrong kind: refused with the sheet,
    // row and column named, and nothing imported.
    void numbersRefused_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("A");
        QTest::addColumn<QString>("B");
        QTest::addColumn<QString>("waar");
        QTest::newRow("afr age 1e308") << 0 << "" << "1e308" << "werkblad 4 (Manlik), ry 4, kolom B: ";
        QTest::newRow("eng age -5") << 3 << "" << "-5" << "worksheet 4 (Male), row 4, column B: ";
        QTest::newRow("afr age a date") << 0 << "" << "2010/05/03" << "werkblad 4 (Manlik), ry 4, kolom B: ";
        QTest::newRow("eng bib 1e308") << 3 << "1e308" << "13" << "worksheet 4 (Male), row 4, column A: ";
        QTest::newRow("afr bib 12.5") << 0 << "12.5" << "13" << "werkblad 4 (Manlik), ry 4, kolom A: ";
    }
    void numbersRefused()
    {
        QFETCH(int, taal);
        QFETCH(QString, A);
        QFETCH(QString, B);
        QFETCH(QString, waar);
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        SkryfSigblad(p, QStringLiteral("sleg.xls"), [&](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Ou Span"), QStringLiteral("OS"));
            SkryfAtlete(wb.sheet(4), {{"", "13", "Jan", "Botha", "", {1}}, {A, B, "Piet", "Nel", "", {1}}});
        }, taal != 0);
        const QStringList voor = Alles(p);
        QVERIFY(Kies(p, w, QStringLiteral("sleg.xls")));
        Klik(w, "cmdIn");
        QCOMPARE(p.boodskappe.size(), 1);
        const QString t = p.boodskappe[0].text;
        QVERIFY2(t.contains(waar), qPrintable(t));
        QVERIFY2(t.endsWith(w->T("Niks is ingevoer nie.", "Nothing was imported.")), qPrintable(t));
        QCOMPARE(Alles(p), voor);
    }

    // An abbreviation longer than 6 finds the team it made: importing the
    // same workbook twice gives one team.
    void longAbbreviation()
    {
        ProgramLoop p(suite::Inhoud::Leeg, 0);
        HoofVenster *w = p.afr();
        SkryfSigblad(p, QStringLiteral("lank.xls"), [](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Lang Span"), QStringLiteral("LANGAFKORTING"));
        });
        for (int i = 0; i < 2; ++i) {
            QVERIFY(Kies(p, w, QStringLiteral("lank.xls")));
            Klik(w, "cmdIn");
        }
        QVERIFY(p.boodskappe.isEmpty());
        QCOMPARE(Rye(p, QStringLiteral("SELECT nommer, Afkort FROM Atld20")), QStringList{QStringLiteral("1|LANGAF")});
    }

    // An export name is a file name: a path or ".." is refused.
    void exportNameRefused_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("naam");
        QTest::newRow("afr sub/evil") << 0 << "sub/evil";
        QTest::newRow("eng ../x") << 3 << "../x";
        QTest::newRow("afr back slash") << 0 << "a\\b";
    }
    void exportNameRefused()
    {
        QFETCH(int, taal);
        QFETCH(QString, naam);
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        QDir().mkpath(p.gids().leer(QStringLiteral("Import/sub")));
        const QStringList voor = QDir(p.gids().pad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        VoerUit(w, p, naam);
        QCOMPARE(p.boodskappe.size(), 1);
        QVERIFY(p.boodskappe[0].text.contains(w->T("is nie 'n lêernaam nie", "is not a file name")));
        QCOMPARE(Kry<QLineEdit>(w, QStringLiteral("txtFileIO"))->text(), naam);
        QVERIFY(QDir(p.gids().leer(QStringLiteral("Import/sub"))).isEmpty());
        QCOMPARE(QDir(p.gids().leer(QStringLiteral("Import"))).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir(p.gids().pad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), voor);
    }

    // A workbook too large to read is refused by the check, which says why.
    void tooLargeRefused()
    {
        ProgramLoop p(suite::Inhoud::Leeg, 3);
        HoofVenster *w = p.eng();
        QFile f(p.gids().leer(QStringLiteral("Import/groot.xls")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("PK\x03\x04");
        QVERIFY(f.resize(70LL * 1024 * 1024));
        f.close();
        QVERIFY(!Kies(p, w, QStringLiteral("groot.xls")));
        QVERIFY(!Kry<QPushButton>(w, QStringLiteral("cmdIn"))->isEnabled());
        QCOMPARE(p.boodskappe.size(), 1);
        QVERIFY2(p.boodskappe[0].text.startsWith(QStringLiteral("The workbook is too large to read")), qPrintable(p.boodskappe[0].text));
    }

    // Another folder: Import and Test wait for a file of that folder.
    void folderChangeDisables()
    {
        ProgramLoop p(suite::Inhoud::Leeg, 0);
        HoofVenster *w = p.afr();
        SkryfSigblad(p, QStringLiteral("span.xls"), [](workbook::Workbook &wb) { SkryfSpan(wb, QStringLiteral("S"), QStringLiteral("S")); });
        QVERIFY(Kies(p, w, QStringLiteral("span.xls")));
        QVERIFY(Kry<QPushButton>(w, QStringLiteral("cmdIn"))->isEnabled());
        QVERIFY(Invoer(w).StelGids(p.gids().pad()));
        QVERIFY(!Kry<QPushButton>(w, QStringLiteral("cmdIn"))->isEnabled());
        QVERIFY(!Kry<QPushButton>(w, QStringLiteral("cmdInToets"))->isEnabled());
        QVERIFY(Kies(p, w, QStringLiteral("span.xls")));
        QVERIFY(Kry<QPushButton>(w, QStringLiteral("cmdInToets"))->isEnabled());
    }
};

QTEST_MAIN(TstSpanWerkboek)
#include "tst_spanwerkboek.moc"
