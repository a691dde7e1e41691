// The export of the selected team to a new workbook from the language's
// template, the round trip back through the import, and opening a workbook
// in the spreadsheet program; through the real program in both windows.

#include "support/program.h"
#include "exchange/invoerhulp.h"
#include "teams/spanne.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <map>

using namespace toets;

namespace {

// Wraps suite::ItemNommer so the entries below can name an item by kind, sex code and age, and the
// tnom they store is the number that helper gives.
int N(int kind, const char *sm, int oud) { return suite::ItemNommer(kind, QString::fromLatin1(sm), oud); }

// Team 5 "Ou Span" / " OS ": boys of 13 and 26, a girl of 14, with entries;
// team 7 with one athlete.
void Spanne(Gids &g)
{
    // Every team gets SM 'S' and Vrgee 1; the short name " OS " keeps its spaces, and exportCells
    // expects them unchanged in the workbook.
    const QString span = QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee) VALUES (?,?,?,'S',1)");
    g.sql(kMeet, span, {5, QStringLiteral("Ou Span"), QStringLiteral(" OS ")});
    g.sql(kMeet, span, {7, QStringLiteral("Ander"), QStringLiteral("AND")});
    const QString atl = QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Bnom, ID, Span) VALUES (?,?,?,?,?,?,?,?,'')");
    // Only Jan has an ID; exportCells expects "0101" with its leading zero in his row and an empty
    // ID for Oom.
    g.sql(kMeet, atl, {5, 1, QStringLiteral("Jan"), QStringLiteral("Botha"), QStringLiteral("S"), 13, 101, QStringLiteral("0101")});
    g.sql(kMeet, atl, {5, 2, QStringLiteral("Anri"), QStringLiteral("Venter"), QStringLiteral("M"), 14, 102, QString()});
    g.sql(kMeet, atl, {5, 3, QStringLiteral("Oom"), QStringLiteral("Smit"), QStringLiteral("S"), 26, 103, QString()});
    g.sql(kMeet, atl, {7, 1, QStringLiteral("Ander"), QStringLiteral("Een"), QStringLiteral("S"), 13, 201, QString()});
    // An entry's nommer is the team number times 1000 plus the athlete's number: 5002 is team 5,
    // athlete 2 (Anri). Uvlak is the only other column that varies, which lets one athlete hold
    // the same item twice.
    const QString ins = QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Wind, Uvlak, PB1, PB2) "
                                       "VALUES (?,?,0,0,0,0,0,0,0,?,'0',0)");
    g.sql(kMeet, ins, {5001, N(2, "S", 13), 0});  // k 2 (G)
    g.sql(kMeet, ins, {5001, N(42, "S", 13), 0}); // k 17 (V)
    g.sql(kMeet, ins, {5001, N(43, "S", 13), 0}); // k 18 (W)
    // exportCells expects one column for kind 42 despite this second entry, while roundTrip
    // expects both rows back after the import.
    g.sql(kMeet, ins, {5001, N(42, "S", 13), 3}); // same kind again
    g.sql(kMeet, ins, {5001, N(19, "S", 13), 0}); // k 68: beyond the written columns
    g.sql(kMeet, ins, {5001, 99999, 0});          // no such item
    g.sql(kMeet, ins, {5002, N(3, "M", 14), 0});  // k 3 (H)
    // Oom gets no item column in exportCells, yet roundTrip expects this entry to survive the
    // import.
    g.sql(kMeet, ins, {5003, N(1, "S", 25), 0});  // aged 26: no row in the map
    g.sql(kMeet, ins, {7001, N(1, "S", 13), 0});
}

// The item columns (k) of a sheet row that hold a text.
QList<int> Kolomme(workbook::Worksheet &s, int r)
{
    // Sheet columns 6 to 90 map to k = c - 5. Column 6 is k 1, column 90 is k 85, and the "x" read
    // at column 5 + 2 is k 2.
    QList<int> k;
    for (int c = 6; c <= 90; ++c)
        if (!s.text(r, c).isEmpty())
            k << c - 5;
    return k;
}

// Team 5 with three athletes alike in sex, surname, name and age, added
// out of their numbers' order, each with an item of its own.
void Gelykes(Gids &g)
{
    // The short name here has no spaces, unlike in Spanne.
    g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee) VALUES (5, 'Ou Span', 'OS', 'S', 1)"));
    g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee) VALUES (7, 'Ander', 'AND', 'S', 1)"));
    const QString atl = QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Bnom, ID, Span) VALUES (?,?,?,?,?,?,?,?,'')");
    const QString ins = QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Wind, Uvlak, PB1, PB2) "
                                       "VALUES (?,?,0,0,0,0,0,0,0,0,'0',0)");
    // Pairs of athlete number and item kind, added in the order 6, 4, 9. Their bib numbers 106,
    // 104 and 109 must come out sorted as 104, 106, 109.
    const std::pair<int, int> atlete[] = {{6, 2}, {4, 42}, {9, 11}};
    for (const auto &[nommer, soort] : atlete) {
        g.sql(kMeet, atl, {5, nommer, QStringLiteral("Jan"), QStringLiteral("Botha"), QStringLiteral("S"), 13, 100 + nommer, QString()});
        // Uvlak is fixed at 0 in this statement, so each athlete has exactly one entry.
        g.sql(kMeet, ins, {5000 + nommer, N(soort, "S", 13)});
    }
    // Adams is added last but sorts first by surname, so tiesInNumberOrder expects him in row 3.
    g.sql(kMeet, atl, {5, 1, QStringLiteral("Jan"), QStringLiteral("Adams"), QStringLiteral("S"), 13, 101, QString()});
    g.sql(kMeet, atl, {7, 1, QStringLiteral("Ander"), QStringLiteral("Een"), QStringLiteral("S"), 13, 201, QString()});
}

} // namespace

// Each test starts the real program through ProgramLoop with an empty meet. A taal of 0 drives the
// afr window and a nonzero taal the eng window, and w->T picks the expected text of that window's
// language.
class TstUitvoer : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and data row, so each row starts a fresh program.
    void cleanup() { SluitProgram(); }

    // An empty field gives the language's default name. Otherwise everything from the first point
    // onwards becomes ".xls": "Klub.A.xls" gives "Klub.xls" and ".abc" gives ".xls".
    void targetName_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("getik");
        QTest::addColumn<QString>("naam");
        QTest::newRow("afr empty") << 0 << "" << "NuweSpan.xls";
        QTest::newRow("eng empty") << 3 << "" << "NewTeam.xls";
        QTest::newRow("two points") << 0 << "Klub.A.xls" << "Klub.xls";
        QTest::newRow("no point") << 3 << "Klub" << "Klub.xls";
        QTest::newRow("leading point") << 0 << ".abc" << ".xls";
        QTest::newRow("clicked name") << 3 << "span.xlsx" << "span.xls";
    }

    void targetName()
    {
        QFETCH(int, taal);
        QFETCH(QString, getik);
        QFETCH(QString, naam);
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        // Exports go to the Import folder under the test folder, where the files are looked for
        // below.
        Invoer(w).StelGids(p.gids().leer(QStringLiteral("Import")));
        KiesSpan(w, 7);
        auto *txt = Kry<QLineEdit>(w, QStringLiteral("txtFileIO"));
        txt->setText(getik);
        Kry<QPushButton>(w, QStringLiteral("cmdUit"))->click();
        // The field is rewritten to the name actually used, and a file by that name must exist.
        QCOMPARE(txt->text(), naam);
        QVERIFY(QFile::exists(p.gids().leer(QStringLiteral("Import/") + naam)));
        QVERIFY(p.boodskappe.isEmpty());
    }

    void exportCells_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }

    void exportCells()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        Invoer(w).StelGids(p.gids().leer(QStringLiteral("Import")));
        KiesSpan(w, 5);
        Kry<QPushButton>(w, QStringLiteral("cmdUit"))->click();
        QVERIFY(p.boodskappe.isEmpty());
        // With no name typed, the default name of the window's language is used.
        const QString naam = w->T("NuweSpan.xls", "NewTeam.xls");
        auto wb = workbook::Workbook::open(p.gids().leer(QStringLiteral("Import/") + naam));
        // The template of the window's language.
        QCOMPARE(wb->sheetName(2), w->T("Span", "Team"));
        // The team sheet (index 2) holds the name in row 5 and the short name in row 6, both in
        // column 3; row 7 must stay empty.
        QCOMPARE(wb->sheet(2).text(5, 3), QStringLiteral("Ou Span"));
        QCOMPARE(wb->sheet(2).text(6, 3), QStringLiteral(" OS "));
        QCOMPARE(wb->sheet(2).text(7, 3), QString());
        workbook::Worksheet &s4 = wb->sheet(4);
        workbook::Worksheet &s5 = wb->sheet(5);
        // Athletes by surname on their sex's sheet, with their bib numbers.
        const QStringList rye4{s4.text(3, 1) + "|" + s4.text(3, 2) + "|" + s4.text(3, 3) + "|" + s4.text(3, 4) + "|" + s4.text(3, 5),
                               s4.text(4, 1) + "|" + s4.text(4, 2) + "|" + s4.text(4, 3) + "|" + s4.text(4, 4) + "|" + s4.text(4, 5)};
        // Sheet 4 holds the boys, sorted by surname, in columns bib, age, name, surname and ID.
        // Botha comes before Smit.
        QCOMPARE(rye4, (QStringList{QStringLiteral("101|13|Jan|Botha|0101"), QStringLiteral("103|26|Oom|Smit|")}));
        // Only team 5's two boys appear; team 7's athlete does not.
        QCOMPARE(s4.text(5, 2), QString());
        // Jan's nine entries reduce to k 2, 17 and 18. The repeated kind 42, the item at k 68 and
        // the unknown item 99999 add nothing.
        QCOMPARE(Kolomme(s4, 3), (QList<int>{2, 17, 18}));
        // An entry is marked "x" in column 5 + k.
        QCOMPARE(s4.text(3, 5 + 2), QStringLiteral("x"));
        // Oom, aged 26, has an entry but no column.
        QCOMPARE(Kolomme(s4, 4), QList<int>());
        // Sheet 5 holds the girls: only Anri, with item k 3.
        QCOMPARE(s5.text(3, 3), QStringLiteral("Anri"));
        QCOMPARE(Kolomme(s5, 3), QList<int>{3});
        QCOMPARE(s5.text(4, 2), QString());
        // The template stays as it was.
        auto sj = workbook::Workbook::open(p.gids().leer(w->T("Span.xls", "Team.xls")));
        QCOMPARE(sj->sheet(2).text(5, 3), QString());
    }

    // Athletes alike in every field of the sheet's order keep the order of
    // their numbers, whatever order they were added in; each keeps its
    // own items.
    void tiesInNumberOrder()
    {
        ProgramLoop p(suite::Inhoud::Leeg, 0, Gelykes);
        HoofVenster *w = p.afr();
        Invoer(w).StelGids(p.gids().leer(QStringLiteral("Import")));
        KiesSpan(w, 5);
        // A name without an extension gets ".xls", so the file is gelyk.xls.
        Kry<QLineEdit>(w, QStringLiteral("txtFileIO"))->setText(QStringLiteral("gelyk"));
        Kry<QPushButton>(w, QStringLiteral("cmdUit"))->click();
        QVERIFY(p.boodskappe.isEmpty());
        auto wb = workbook::Workbook::open(p.gids().leer(QStringLiteral("Import/gelyk.xls")));
        workbook::Worksheet &s4 = wb->sheet(4);
        QStringList rye;
        // Rows 3 to 6 read as bib and surname.
        for (int r = 3; r <= 6; ++r)
            rye << s4.text(r, 1) + QLatin1Char('|') + s4.text(r, 4);
        QCOMPARE(rye, (QStringList{"101|Adams", "104|Botha", "106|Botha", "109|Botha"}));
        // Items follow their athlete through the sort: 104 has kind 42 (k 17), 106 has kind 2 (k
        // 2), 109 has kind 11 (k 11).
        QCOMPARE(Kolomme(s4, 4), QList<int>{17});
        QCOMPARE(Kolomme(s4, 5), QList<int>{2});
        QCOMPARE(Kolomme(s4, 6), QList<int>{11});
    }

    // The template, read once, serves each export unchanged by the one
    // before; a template changed on disk is read again.
    void templateReadOnce()
    {
        ProgramLoop p(suite::Inhoud::Leeg, 0, Gelykes);
        HoofVenster *w = p.afr();
        Invoer(w).StelGids(p.gids().leer(QStringLiteral("Import")));
        auto *naam = Kry<QLineEdit>(w, QStringLiteral("txtFileIO"));
        KiesSpan(w, 5);
        naam->setText(QStringLiteral("een"));
        Kry<QPushButton>(w, QStringLiteral("cmdUit"))->click();
        // Team 7 is exported right after team 5. The checks below show that nothing of team 5
        // carries over into this workbook.
        KiesSpan(w, 7);
        naam->setText(QStringLiteral("twee"));
        Kry<QPushButton>(w, QStringLiteral("cmdUit"))->click();
        QVERIFY(p.boodskappe.isEmpty());
        {
            auto wb = workbook::Workbook::open(p.gids().leer(QStringLiteral("Import/twee.xls")));
            QCOMPARE(wb->sheet(2).text(5, 3), QStringLiteral("Ander"));
            QCOMPARE(wb->sheet(4).text(3, 4), QStringLiteral("Een"));
            // Team 7 has one athlete, so row 4 must be empty where team 5 had a second boy.
            QCOMPARE(wb->sheet(4).text(4, 4), QString());
            QCOMPARE(Kolomme(wb->sheet(4), 4), QList<int>());
        }
        // The template changes on disk (a note in a cell no export writes).
        const QString sjabloon = p.gids().leer(QStringLiteral("Span.xls"));
        {
            auto sj = workbook::Workbook::open(sjabloon);
            // Cell (2, 5) of the team sheet is one no export writes, so its text can only come
            // from the template file.
            sj->sheet(2).setText(2, 5, QStringLiteral("Nuwe nota"));
            sj->saveAs(sjabloon);
        }
        KiesSpan(w, 7);
        naam->setText(QStringLiteral("drie"));
        Kry<QPushButton>(w, QStringLiteral("cmdUit"))->click();
        auto wb = workbook::Workbook::open(p.gids().leer(QStringLiteral("Import/drie.xls")));
        // The note shows that the changed template was read again, not kept from before.
        QCOMPARE(wb->sheet(2).text(2, 5), QStringLiteral("Nuwe nota"));
        QCOMPARE(wb->sheet(2).text(5, 3), QStringLiteral("Ander"));
    }

    void noTeamSelected()
    {
        // No setup function is given, so there is no team to select.
        ProgramLoop p(suite::Inhoud::Leeg, 0);
        HoofVenster *w = p.afr();
        Invoer(w).StelGids(p.gids().leer(QStringLiteral("Import")));
        Kry<QPushButton>(w, QStringLiteral("cmdUit"))->click();
        // Clicking with no team leaves the field empty, writes no file and shows no message.
        QCOMPARE(Kry<QLineEdit>(w, QStringLiteral("txtFileIO"))->text(), QString());
        QCOMPARE(QDir(p.gids().leer(QStringLiteral("Import"))).entryList(QDir::Files), QStringList());
        QVERIFY(p.boodskappe.isEmpty());
    }

    void existingWorkbookAsked_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("ja");
        QTest::newRow("afr no") << 0 << false;
        QTest::newRow("eng yes") << 3 << true;
    }

    void existingWorkbookAsked()
    {
        QFETCH(int, taal);
        QFETCH(bool, ja);
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        // A team's own filled-in workbook, just checked.
        SkryfSigblad(p, QStringLiteral("klub.xls"), [](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Klub"), QStringLiteral("KL"), {QStringLiteral("Bestuurder")});
        }, taal != 0);
        // Selecting the existing file makes it the export's target.
        QVERIFY(Kies(p, w, QStringLiteral("klub.xls")));
        KiesSpan(w, 7);
        // The answer the program will get to its overwrite question.
        p.antwoord = ja ? desktop::Antwoord::Yes : desktop::Antwoord::No;
        Kry<QPushButton>(w, QStringLiteral("cmdUit"))->click();
        // Exactly one Yes/No question, naming the file.
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(p.boodskappe[0].knoppies, desktop::Knoppies::YesNo);
        QVERIFY(p.boodskappe[0].text.contains(QStringLiteral("klub.xls")));
        auto wb = workbook::Workbook::open(p.gids().leer(QStringLiteral("Import/klub.xls")));
        // Yes overwrites the file with team 7 ("Ander"); No keeps "Klub".
        QCOMPARE(wb->sheet(2).text(5, 3), ja ? QStringLiteral("Ander") : QStringLiteral("Klub"));
    }

    // An export whose target is a template of the program (in the program
    // folder by any case of its name, with or without extension, or a link
    // to one elsewhere) is refused and the template stays as it was; another
    // name in the program folder is written.
    void templatesNeverOverwritten_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("gids"); // "" the program folder
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("sjabloon"); // "" not a template: written
        QTest::newRow("afr Span") << 0 << "" << "Span" << "Span.xls";
        QTest::newRow("eng Team") << 3 << "" << "Team" << "Team.xls";
        QTest::newRow("afr team, other language") << 0 << "" << "team" << "Team.xls";
        QTest::newRow("eng SPAN.XLS") << 3 << "" << "SPAN.XLS" << "Span.xls";
        QTest::newRow("afr Veld1.xlsx") << 0 << "" << "Veld1.xlsx" << "Veld1.xls";
        QTest::newRow("eng baan2") << 3 << "" << "baan2" << "Baan2.xls";
        QTest::newRow("afr link in Import") << 0 << "Import" << "Skakel" << "Veld3.xls";
        QTest::newRow("eng folder linked to the program folder") << 3 << "Skakelgids" << "Team" << "Team.xls";
        QTest::newRow("afr Spanne is no template") << 0 << "" << "Spanne" << "";
    }
    void templatesNeverOverwritten()
    {
        QFETCH(int, taal);
        QFETCH(QString, gids);
        QFETCH(QString, naam);
        QFETCH(QString, sjabloon);
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        // The templates whose bytes must stay the same in every row.
        QStringList name{QStringLiteral("Span.xls"), QStringLiteral("Team.xls"), QStringLiteral("Veld1.xls"),
                         QStringLiteral("Veld3.xls"), QStringLiteral("Baan2.xls")};
        std::map<QString, QByteArray> voor;
        for (const QString &n : name) {
            QFile f(p.gids().leer(n));
            QVERIFY(f.open(QIODevice::ReadOnly));
            voor[n] = f.readAll();
        }
        // Import/Skakel.xls becomes a link to the Veld3 template, and Skakelgids becomes a link to
        // the program folder itself.
        QVERIFY(QFile::link(p.gids().leer(QStringLiteral("Veld3.xls")), p.gids().leer(QStringLiteral("Import/Skakel.xls"))));
        QVERIFY(QFile::link(p.gids().pad(), p.gids().leer(QStringLiteral("Skakelgids"))));
        // An empty gids exports straight into the program folder.
        QVERIFY(Invoer(w).StelGids(gids.isEmpty() ? p.gids().pad() : p.gids().leer(gids)));
        KiesSpan(w, 5);
        Kry<QLineEdit>(w, QStringLiteral("txtFileIO"))->setText(naam);
        // Any question is answered Yes, so a refusal cannot come from a No.
        p.antwoord = desktop::Antwoord::Yes;
        Kry<QPushButton>(w, QStringLiteral("cmdUit"))->click();
        // Every template is compared byte for byte with its content before the click.
        for (const QString &n : name) {
            QFile f(p.gids().leer(n));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(f.readAll() == voor[n], qPrintable(n));
        }
        // A name that is no template is written normally, as Spanne.xls in the program folder.
        if (sjabloon.isEmpty()) {
            QVERIFY(p.boodskappe.isEmpty());
            auto wb = workbook::Workbook::open(p.gids().leer(naam + QStringLiteral(".xls")));
            QCOMPARE(wb->sheet(2).text(5, 3), QStringLiteral("Ou Span"));
            return;
        }
        // A refusal is one message with only an Ok button.
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(p.boodskappe[0].knoppies, desktop::Knoppies::Ok);
        const QString t = p.boodskappe[0].text;
        QVERIFY2(t.contains(w->T("is 'n sjabloon van die program", "is a template of the program")), qPrintable(t));
        QVERIFY2(t.endsWith(w->T("Niks is uitgevoer nie.", "Nothing was exported.")), qPrintable(t));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }

    void roundTrip()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        // Snapshot of the four tables, each in a fixed order and closed by "--", so that any row
        // added, lost or changed shows up in the comparison.
        auto alles = [&p] {
            QStringList s;
            for (const char *t : {"Atld20 ORDER BY nommer", "Atld28 ORDER BY nommer, tnom", "Atld30 ORDER BY SpanNo, nommer",
                                  "Atld37 ORDER BY nommer, tnom, Uvlak"})
                s << Rye(p, QStringLiteral("SELECT * FROM ") + QLatin1String(t)) << QStringLiteral("--");
            return s;
        };
        const QStringList voor = alles();
        Invoer(w).StelGids(p.gids().leer(QStringLiteral("Import")));
        KiesSpan(w, 5);
        Kry<QLineEdit>(w, QStringLiteral("txtFileIO"))->setText(QStringLiteral("terug"));
        Kry<QPushButton>(w, QStringLiteral("cmdUit"))->click();
        // The exported workbook is selected and imported back with cmdIn.
        QVERIFY(Kies(p, w, QStringLiteral("terug.xls")));
        Kry<QPushButton>(w, QStringLiteral("cmdIn"))->click();
        QVERIFY(p.boodskappe.isEmpty());
        // Exported and imported again unchanged: the team stays exactly as
        // it was, its athletes under their numbers with all their entries
        // (also those the workbook has no column for); the other team too.
        QCOMPARE(alles(), voor);
    }

    void openInSpreadsheet_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("bestaan");
        QTest::addColumn<QString>("leer");
        QTest::newRow("afr found") << 0 << true << "my span.xls";
        QTest::newRow("eng found, nothing selected") << 3 << true << "";
        QTest::newRow("afr missing") << 0 << false << "span.xls";
        QTest::newRow("eng missing") << 3 << false << "span.xls";
    }

    void openInSpreadsheet()
    {
        QFETCH(int, taal);
        QFETCH(bool, bestaan);
        QFETCH(QString, leer);
        ProgramLoop p(suite::Inhoud::Leeg, taal);
        HoofVenster *w = taal ? p.eng() : p.afr();
        // The spreadsheet program's folder; it holds the calc file only when bestaan is set.
        QDir().mkpath(p.gids().leer(QStringLiteral("Sigblad")));
        if (bestaan) {
            // The file is created empty; the test asserts only on its path and on what the program
            // would start.
            QFile f(p.gids().leer(QStringLiteral("Sigblad/calc")));
            f.open(QIODevice::WriteOnly);
        }
        // Folder and program name as the program's globals hold them before the click.
        G().gGidsExcel = p.gids().leer(QStringLiteral("Sigblad"));
        G().gExcelExe = QStringLiteral("calc");
        Invoer(w).StelGids(p.gids().leer(QStringLiteral("Import")));
        if (!leer.isEmpty()) {
            SkryfSigblad(p, leer, [](workbook::Workbook &wb) { SkryfSpan(wb, QStringLiteral("X"), QStringLiteral("X")); });
            Invoer(w).KiesLeer(leer);
        }
        Kry<QPushButton>(w, QStringLiteral("cmdRedigeer"))->click();
        // After the click, the folder ends in a slash and the program's path is that folder plus
        // the name.
        QCOMPARE(G().gGidsExcel, p.gids().leer(QStringLiteral("Sigblad/")));
        QCOMPARE(G().gExcelPad, p.gids().leer(QStringLiteral("Sigblad/calc")));
        if (bestaan) {
            QVERIFY(p.boodskappe.isEmpty());
            // One launch is expected: the program's path with the full path of the selected
            // workbook. With nothing selected, the argument is the Import folder path alone.
            const QList<QStringList> verwag{{G().gExcelPad, p.gids().leer(QStringLiteral("Import/")) + leer}};
            QCOMPARE(p.begin_programme, verwag);
        } else {
            // A missing program starts nothing and shows one message asking for the path to be
            // set.
            QVERIFY(p.begin_programme.isEmpty());
            QCOMPARE(p.boodskappe.size(), 1);
            QCOMPARE(p.boodskappe[0].text, w->T("U Sigbladverwerker kan nie gevind word nie.  Stel dit reg met die 'Gids' opsie.",
                                                "Please set the path to your word/spreadsheet processor."));
        }
    }
};

// Builds main to run each private slot with its data rows. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TstUitvoer)
#include "tst_uitvoer.moc"
