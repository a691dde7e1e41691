// The teams tab driven through the real program: team grids and selection,
// new, save and delete team with the relay entries, marking teams, the
// relay filter and the handicap factor, in both language windows.

#include "app/program.h"
#include "app/venster.h"
#include "athletes/atlete.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "platform/grid/grid.h"
#include "stickers/plakkers.h"
#include "support/program.h"
#include "teams/spanne.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using toets::Gids;
using toets::Kry;
using toets::ProgramLoop;

namespace {

// The same meet file name as the team report helpers use. Every direct query in this file goes to
// it.
const QString kMeet = QStringLiteral("Tdd00.mdb");

// Looks the grid up by its object name, e.g. "flxSpan(1)". The tests use 0, 1 and 2. gridLayout
// checks that grid 1 lies on page 0, grid 0 on page 1 and grid 2 on page 5.
grid::Grid *Span(HoofVenster *w, int i) { return Kry<grid::Grid>(w, QStringLiteral("flxSpan(%1)").arg(i)); }
// The relay grid is found by the object name "flxItems(1)".
grid::Grid *Aflos(HoofVenster *w) { return Kry<grid::Grid>(w, QStringLiteral("flxItems(1)")); }
QPushButton *Knop(HoofVenster *w, const char *naam) { return Kry<QPushButton>(w, QString::fromLatin1(naam)); }
QLineEdit *Kas(HoofVenster *w, const char *naam) { return Kry<QLineEdit>(w, QString::fromLatin1(naam)); }

// The row of a team number in a team grid (column 3), or -1.
int RyVan(grid::Grid *g, int span)
{
    // Starts at row 1 to skip the header. TeksGetal turns the cell text into a number and the cast
    // cuts it to an int, so "9" matches team 9. The first matching row wins, and an empty number
    // never matches a team above 0.
    for (int r = 1; r < g->rows(); ++r)
        if (int(TeksGetal(g->text(r, 3))) == span)
            return r;
    return -1;
}

// The row of an item number in the relay grid (column 12), or -1.
int AflosRy(HoofVenster *w, int tnom)
{
    // Reads column 12 of the relay grid, where the item number of each relay row sits. It returns
    // the first row whose number matches.
    grid::Grid *g = Aflos(w);
    for (int r = 1; r < g->rows(); ++r)
        if (int(TeksGetal(g->text(r, 12))) == tnom)
            return r;
    return -1;
}

// A click on a team in the teams-tab grid.
void Kies(HoofVenster *w, int span)
{
    // If the team is missing, QVERIFY2 returns from this helper only. The calling test goes on
    // with the failure recorded.
    grid::Grid *g = Span(w, 1);
    const int r = RyVan(g, span);
    QVERIFY2(r > 0, qPrintable(QStringLiteral("team %1 not listed").arg(span)));
    // A click on the name column, as a user would make, so the program's own click handling fills
    // the details and relays.
    g->clickCell(r, 0);
}

// A click on a relay row (marks or unmarks it).
void KliekAflos(HoofVenster *w, int tnom)
{
    const int r = AflosRy(w, tnom);
    QVERIFY(r > 0);
    // Column 1 of the relay row is the cell whose click toggles the entry mark in column 16.
    Aflos(w)->clickCell(r, 1);
}

// One relay entry as stored.
struct Aflos28 {
    double Pres;
    int Plek, Pnt, tPnt, Been, Baan, Uvlak;
    QString Rk, PB1;
    double PB2;
};

// Returns false unless exactly one row matches the team and item, so both a missing entry and a
// duplicate fail. On false the fields of a are left as they were. Each field is then read with its
// own query, built on the shared WHERE clause w and keys k.
bool LeesAflos(Gids &g, int span, int tnom, Aflos28 &a)
{
    const QString w = QStringLiteral(" FROM Atld28 WHERE nommer = ? AND tnom = ?");
    const QVariantList k{span, tnom};
    if (g.tel(kMeet, QStringLiteral("SELECT COUNT(*)") + w, k) != 1)
        return false;
    a.Pres = g.sql(kMeet, QStringLiteral("SELECT Pres") + w, k).toDouble();
    a.Plek = g.sql(kMeet, QStringLiteral("SELECT Plek") + w, k).toInt();
    a.Pnt = g.sql(kMeet, QStringLiteral("SELECT Pnt") + w, k).toInt();
    a.tPnt = g.sql(kMeet, QStringLiteral("SELECT tPnt") + w, k).toInt();
    a.Been = g.sql(kMeet, QStringLiteral("SELECT Been") + w, k).toInt();
    a.Baan = g.sql(kMeet, QStringLiteral("SELECT Baan") + w, k).toInt();
    a.Uvlak = g.sql(kMeet, QStringLiteral("SELECT Uvlak") + w, k).toInt();
    a.Rk = g.sql(kMeet, QStringLiteral("SELECT Rk") + w, k).toString();
    a.PB1 = g.sql(kMeet, QStringLiteral("SELECT PB1") + w, k).toString();
    a.PB2 = g.sql(kMeet, QStringLiteral("SELECT PB2") + w, k).toDouble();
    return true;
}

// Collects the text of column c from row 1 down, leaving out the header. A grid with only a header
// gives an empty list.
QStringList Kolom(grid::Grid *g, int c)
{
    QStringList l;
    for (int r = 1; r < g->rows(); ++r)
        l << g->text(r, c);
    return l;
}

// Item numbers of relay kinds 17 and 19 for a gender and age. The tests call kind 17 the 4x100 and
// kind 19 the 4x400.
int Aflos17(const char *sm, int oud) { return suite::ItemNommer(17, QString::fromLatin1(sm), oud); }
int Aflos19(const char *sm, int oud) { return suite::ItemNommer(19, QString::fromLatin1(sm), oud); }

// Team 1 of the sample meet with relay entries of our own: a drawn 4x100
// boys 13 (on the program) with a result, a 4x100 girls 13 (on the program)
// and a 4x100 boys 15 (not on the program) with a result.
void EieAflosse(Gids &g)
{
    // Team 1's sample relay entries are removed first, so the three rows below are its only
    // entries.
    g.sql(kMeet, QStringLiteral("DELETE FROM Atld28 WHERE nommer = 1"));
    const QString ins = QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Rk, PB1, PB2) "
                                       "VALUES (1,?,?,?,?,?,?,?,?,?,?,?)");
    // An entry with a result (Pres 51.23, place 1), heat 2, lane 4, record mark "BR" and seed
    // "50.10", with the same seed as the number 50.1 in PB2.
    g.sql(kMeet, ins, {Aflos17("S", 13), 51.23, 1, 5, 7, 2, 4, 0, QStringLiteral("BR"), QStringLiteral("50.10"), 50.1});
    // An entry with no result, seed or record mark, drawn into heat 1, lane 3.
    g.sql(kMeet, ins, {Aflos17("M", 13), 0.0, 0, 0, 0, 1, 3, 0, QStringLiteral(" "), QStringLiteral("0"), 0.0});
    // A result of 49.5 in second place, heat 1, lane 5, record mark "SA". Its item is not on the
    // sample program, so the program-only filter hides it.
    g.sql(kMeet, ins, {Aflos17("S", 15), 49.5, 2, 3, 4, 1, 5, 0, QStringLiteral("SA"), QStringLiteral("0"), 0.0});
}

} // namespace

class TstTeams : public QObject {
    Q_OBJECT
private slots:
    // --- grids and selection -------------------------------------------
    void gridsListTeams()
    {
        // The sample meet has eight teams, so each grid has nine rows with the header.
        // VolgendeSpanNo is 9, and the team in the first row of grid 0 is current.
        ProgramLoop p;
        HoofVenster *w = p.afr();
        QCOMPARE(Span(w, 1)->rows(), 9);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Span(w, i)->rows(), 9);
            // Every team row reads the same in all three grids, so the grids are filled from the
            // same teams in the same order.
            for (int r = 1; r < 9; ++r)
                QCOMPARE(Span(w, i)->rowText(r), Span(w, 1)->rowText(r));
        }
        QCOMPARE(w->VolgendeSpanNo, 9);
        QCOMPARE(w->HuidigeSpan, int(TeksGetal(Span(w, 0)->text(1, 3))));
        QCOMPARE(Span(w, 0)->row(), 1);
    }

    void nextTeamNumber_data()
    {
        QTest::addColumn<QList<int>>("nommers");
        QTest::addColumn<int>("volgende");
        // The next number is one above the largest stored: 3, 7, 5 gives 8. A lone team 0 gives 1,
        // and no teams also gives 1.
        QTest::newRow("3, 7, 5") << QList<int>{3, 7, 5} << 8;
        QTest::newRow("only 0") << QList<int>{0} << 1;
        QTest::newRow("none") << QList<int>{} << 1;
    }
    void nextTeamNumber()
    {
        QFETCH(QList<int>, nommers);
        QFETCH(int, volgende);
        // The lambda writes the teams into the empty meet through the fixture's Gids. Both
        // language windows are then checked.
        ProgramLoop p(suite::Inhoud::Leeg, 0, [&](Gids &g) {
            for (int n : nommers)
                g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort) VALUES (?, ?, 'A')"),
                      {n, QStringLiteral("Span %1").arg(n)});
        });
        QCOMPARE(p.afr()->VolgendeSpanNo, volgende);
        QCOMPARE(p.eng()->VolgendeSpanNo, volgende);
        // One row per stored team plus the header row.
        QCOMPARE(Span(p.afr(), 1)->rows(), int(nommers.size()) + 1);
        // With no team to show, no team is current.
        if (nommers.isEmpty())
            QCOMPARE(p.afr()->HuidigeSpan, 0);
    }

    // A number another program stored out of range or as text, in a team
    // (Atld20) or in one of its athletes (Atld30): the grids still show the
    // row, one message per window names table and field (not again at the
    // next fill), and a save of the row never adds a second one: it writes
    // valid values over the damaged one or refuses.
    void damagedStoredNumbers_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QVariant>("waarde");
        QTest::addColumn<bool>("geweier"); // the save refuses (else it writes over it)
        // Each of these seven values gives three rows: a team number and an athlete number, where
        // the save is refused, and an athlete age, which the save writes over.
        const QList<std::pair<const char *, QVariant>> waardes{
            {"1e308", 1e308}, {"-1e308", -1e308}, {"NaN", QStringLiteral("NaN")}, {"inf", QStringLiteral("inf")},
            {"abc", QStringLiteral("abc")}, {"3e9", 3e9}, {"1e400", QStringLiteral("1e400")}};
        for (const auto &[naam, w] : waardes) {
            QTest::addRow("team nommer %s", naam) << "Atld20" << "nommer" << w << true;
            QTest::addRow("athlete nommer %s", naam) << "Atld30" << "nommer" << w << true;
            QTest::addRow("athlete Oud %s", naam) << "Atld30" << "Oud" << w << false;
        }
        // A negative number is refused like the unreadable ones. The team ratio "abc" and the
        // athlete Bnom 3e9 are written over by the save.
        QTest::newRow("team nommer -5") << "Atld20" << "nommer" << QVariant(-5) << true;
        QTest::newRow("athlete nommer -5") << "Atld30" << "nommer" << QVariant(-5) << true;
        QTest::newRow("team Vrgee abc") << "Atld20" << "Vrgee" << QVariant(QStringLiteral("abc")) << false;
        QTest::newRow("athlete Bnom 3e9") << "Atld30" << "Bnom" << QVariant(3e9) << false;
    }
    void damagedStoredNumbers()
    {
        QFETCH(QString, tabel);
        QFETCH(QString, veld);
        QFETCH(QVariant, waarde);
        QFETCH(bool, geweier);
        // True when the damaged value sits in the team table. Otherwise it sits in the added
        // athlete Skade, who is in team 4.
        const bool span = tabel == QLatin1String("Atld20");
        QString spanNaam;
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, [&](Gids &g) {
            // Team 4's name is read before anything is damaged, because its number may be the
            // field that gets damaged.
            spanNaam = g.sql(kMeet, QStringLiteral("SELECT Naam FROM Atld20 WHERE nommer = 4")).toString();
            g.sql(kMeet, QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Bnom, ID, Span) "
                                        "VALUES (4, 77, 'Skade', 'Toets', 'S', 13, 5, '', '')"));
            // The team row is found by its number. The athlete row is found by name, since the
            // athlete's own number may be the damaged field.
            if (span)
                g.sql(kMeet, QStringLiteral("UPDATE Atld20 SET %1 = ? WHERE nommer = 4").arg(veld), {waarde});
            else
                g.sql(kMeet, QStringLiteral("UPDATE Atld30 SET %1 = ? WHERE Naam = 'Skade'").arg(veld), {waarde});
        });
        QVERIFY(!spanNaam.isEmpty());
        // The message names a team by its name and an athlete by first name and surname.
        const QString wie = span ? spanNaam : QStringLiteral("Skade Toets");
        const QString af = tabel + QStringLiteral(", veld ") + veld + QStringLiteral(" (") + wie
                           + QStringLiteral("): die gestoorde waarde is nie 'n geldige getal nie.");
        const QString en = tabel + QStringLiteral(", field ") + veld + QStringLiteral(" (") + wie
                           + QStringLiteral("): the stored value is not a valid number.");
        HoofVenster *w = p.afr();
        grid::Grid *g = Span(w, 1);
        // The team is found by name, since its number may not be readable. indexOf counts from row
        // 1, so 1 is added; a missing name gives -1 + 1 = 0, which the next check rejects.
        const int ry = Kolom(g, 0).indexOf(spanNaam) + 1;
        QVERIFY(ry > 0);
        // The damaged team still has its row: eight teams plus the header.
        QCOMPARE(g->rows(), 9);
        if (span) {
            // Shown at start once, in the language the program starts in.
            QCOMPARE(p.boodskappe.size(), 1);
            QVERIFY(p.tekste().contains(af));
            QVERIFY(!p.tekste().contains(en));
        }
        // Clears the messages gathered so far, so the checks that follow count only what the team
        // click shows.
        p.vee();
        g->clickCell(ry, 0);
        // The athletes tab's list, which the team click fills with the team's athletes.
        grid::Grid *lys = w->atlete().flxAtleet;
        // A team without a valid number names none of its athletes.
        const int ary = Kolom(lys, 0).indexOf(QStringLiteral("Skade")) + 1;
        // Skade is listed unless the damaged field is the team's own number.
        QCOMPARE(ary > 0, !span || veld != QLatin1String("nommer"));
        // An athlete's damaged value is reported when the list is filled on the team click, not at
        // start.
        if (!span) {
            QCOMPARE(p.boodskappe.size(), 1);
            QCOMPARE(p.boodskappe[0].text, af);
            // Shown as stored where the field has a column.
            if (waarde.typeId() == QMetaType::QString && waarde != QStringLiteral("1e400"))
                QCOMPARE(lys->text(ary, veld == QLatin1String("Oud") ? 3 : veld == QLatin1String("Bnom") ? 4 : 6),
                         waarde.toString());
            // Another click on the team fills the list again: not told twice.
            g->clickCell(ry, 0);
            QCOMPARE(p.boodskappe.size(), 1);
        } else {
            QVERIFY(p.boodskappe.isEmpty());
        }
        p.vee();

        // quote() returns the stored value as an SQL literal, so a text stored as text and the
        // same value stored as a number compare unequal. Any rewrite of the number shows.
        const QString gestoor = QStringLiteral("SELECT quote(nommer) FROM Atld30 WHERE Naam = 'Skade'");
        const QVariant voor = p.gids().sql(kMeet, gestoor);
        const QString spanne = QStringLiteral("SELECT COUNT(*) FROM Atld20");
        const QString atlete = QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE Naam = 'Skade'");
        // The words every refused save adds to the field's message.
        const QString niks = QStringLiteral(" Niks is gestoor nie.");
        if (span) {
            Knop(w, "cmdSStoor")->click();
            // Only team rows with a damaged number are refused. The other team row, ratio "abc",
            // is replaced by 1 when saved.
            if (geweier) {
                QCOMPARE(p.boodskappe.size(), 1);
                QCOMPARE(p.boodskappe[0].text, af + niks);
            } else {
                QVERIFY(p.boodskappe.isEmpty());
                QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Vrgee FROM Atld20 WHERE nommer = 4")).toDouble(), 1.0);
            }
            QCOMPARE(p.gids().tel(kMeet, spanne), 8);
        } else {
            // For Oud and Bnom a valid 14 is typed into the cell so the save has something to
            // write. A damaged athlete number is left as it is, and that save is refused.
            if (!geweier)
                lys->editCell(ary, veld == QLatin1String("Oud") ? 3 : 4, QStringLiteral("14"));
            // The athlete row is selected before the athletes tab's save. The messages are cleared
            // again, so that only the save's own message is counted.
            lys->clickCell(ary, 0);
            p.vee();
            Knop(w, "cmdStoor(0)")->click();
            if (geweier) {
                QCOMPARE(p.boodskappe.size(), 1);
                QCOMPARE(p.boodskappe[0].text, af + niks);
                // A refused save leaves even the stored form of the damaged number as it was.
                QCOMPARE(p.gids().sql(kMeet, gestoor), voor);
            } else {
                QVERIFY2(p.boodskappe.isEmpty(), qPrintable(p.tekste().join(QLatin1Char('|'))));
                QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT %1 FROM Atld30 WHERE Naam = 'Skade'").arg(veld)).toInt(), 14);
            }
            // Whether refused or written, the save never adds a second row for Skade.
            QCOMPARE(p.gids().tel(kMeet, atlete), 1);
        }
        QCOMPARE(p.gids().tel(kMeet, spanne), 8);
    }

    void detailsShown_data()
    {
        QTest::addColumn<QVariant>("vrgee");
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("vrgeeTeks");
        QTest::addColumn<QString>("adresTeks");
        // A ratio of 0 or null shows as "1", and an address of blanks only shows as empty.
        QTest::newRow("0, blanks") << QVariant(0.0) << QStringLiteral("   ") << QStringLiteral("1") << QString();
        QTest::newRow("empty, padded") << QVariant() << QStringLiteral("  Kerkstraat 5 ") << QStringLiteral("1")
                                       << QStringLiteral("  Kerkstraat 5 ");
        // A ratio other than 1 shows with a leading blank, such as " 1.5". A padded address keeps
        // its blanks.
        QTest::newRow("1.5") << QVariant(1.5) << QStringLiteral("Posbus 1") << QStringLiteral(" 1.5")
                             << QStringLiteral("Posbus 1");
        // Only blanks count as empty: a tab is shown as stored.
        QTest::newRow("tab") << QVariant(2.0) << QStringLiteral("\t ") << QStringLiteral(" 2") << QStringLiteral("\t ");
    }
    void detailsShown()
    {
        QFETCH(QVariant, vrgee);
        QFETCH(QString, adres);
        QFETCH(QString, vrgeeTeks);
        QFETCH(QString, adresTeks);
        // Team 4's ratio, address and colours are set before the program opens. Its telephone
        // stays as the sample meet has it.
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, [&](Gids &g) {
            g.sql(kMeet, QStringLiteral("UPDATE Atld20 SET Vrgee = ?, Adres1 = ?, Kleure = 'Pers' WHERE nommer = 4"),
                  {vrgee, adres});
        });
        // Both language windows show the same details for the same team.
        for (HoofVenster *w : {p.afr(), p.eng()}) {
            Kies(w, 4);
            QCOMPARE(w->HuidigeSpan, 4);
            QCOMPARE(Kas(w, "txtVrgee")->text(), vrgeeTeks);
            QCOMPARE(Kas(w, "txtAdres1")->text(), adresTeks);
            QCOMPARE(Kas(w, "txtKleure")->text(), QStringLiteral("Pers"));
            QCOMPARE(Kas(w, "txtTel")->text(), QStringLiteral("012 344 1234"));
        }
    }

    void clickMarksAndMovesGrids()
    {
        ProgramLoop p;
        HoofVenster *w = p.afr();
        grid::Grid *g = Span(w, 1);
        const int r3 = RyVan(g, 3), r5 = RyVan(g, 5);
        // A click on the name column toggles that row's mark in column 2 between "x" and a single
        // blank, which is not an empty text.
        g->clickCell(r3, 0);
        QCOMPARE(g->text(r3, 2), QStringLiteral("x"));
        g->clickCell(r3, 0);
        QCOMPARE(g->text(r3, 2), QStringLiteral(" "));
        g->clickCell(r3, 0);
        QCOMPARE(g->text(r3, 2), QStringLiteral("x"));
        // Marking a second team leaves the first one's mark, and the other two grids move their
        // current row to the clicked team.
        g->clickCell(r5, 0);
        QCOMPARE(g->text(r5, 2), QStringLiteral("x"));
        QCOMPARE(g->text(r3, 2), QStringLiteral("x"));
        QCOMPARE(Span(w, 0)->row(), r5);
        QCOMPARE(Span(w, 2)->row(), r5);

        // The stickers tab's grid: its own mark, the other grids follow.
        Span(w, 2)->clickCell(r3, 0);
        QCOMPARE(Span(w, 0)->row(), r3);
        QCOMPARE(g->row(), r3);
        QCOMPARE(w->HuidigeSpan, 3);
        QCOMPARE(Span(w, 2)->text(r3, 2), QStringLiteral("x"));
        QCOMPARE(g->text(r3, 2), QStringLiteral("x")); // unchanged by the other grid
    }

    void stickerList_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("kat");
        // The taal value picks the window: 0 the Afrikaans one and 3 the English one. The expected
        // category text for Mia, 14, differs between the two.
        QTest::newRow("afr") << 0 << QStringLiteral("D - 14");
        QTest::newRow("eng") << 3 << QStringLiteral("G - U/15");
    }
    void stickerList()
    {
        QFETCH(int, taal);
        QFETCH(QString, kat);
        ProgramLoop p(suite::Inhoud::Leeg, 0, [](Gids &g) {
            // Two teams with one athlete each. Only team 5's Mia may appear in the list.
            g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort) VALUES (2, 'Twee', 'TW'), (5, 'Vyf', 'VY')"));
            g.sql(kMeet, QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Span) VALUES "
                                        "(5, 7, 'Mia', 'Nel', 'M', 14, ''), (2, 1, 'Jan', 'Botha', 'S', 12, '')"));
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        // The caption is set to another text first, so the check at the end shows that choosing a
        // team writes the window's own caption back.
        w->plakkers().cmdPMerk->setText(QStringLiteral("iets"));
        Kies(w, 5);
        grid::Grid *l = w->plakkers().flxAplk;
        // The header plus Mia only, so team 2's Jan is not listed.
        QCOMPARE(l->rows(), 2);
        QCOMPARE(l->text(1, 0), QStringLiteral("Mia Nel"));
        QCOMPARE(l->text(1, 1), kat);
        QCOMPARE(l->text(1, 2), QString());
        // The key shown is team 5 * 1000 + athlete 7 = 5007.
        QCOMPARE(l->text(1, 3), QStringLiteral("5007"));
        // Column 4 names Mia's row in the athletes recordset.
        G().rsAtld30->setAbsolutePosition(int(TeksGetal(l->text(1, 4))));
        QCOMPARE(G().rsAtld30->text(QStringLiteral("Naam")), QStringLiteral("Mia"));
        QCOMPARE(w->plakkers().cmdPMerk->text(), taal ? QStringLiteral("Mark Athletes") : QStringLiteral("Merk Atlete"));
    }

    void stickerListAfterAthleteDelete()
    {
        // After an athlete is deleted, the English window writes the age
        // itself ("B - 16"), as the Afrikaans window does.
        ProgramLoop p(suite::Inhoud::Leeg, 3, [](Gids &g) {
            g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort) VALUES (5, 'Vyf', 'VY')"));
            g.sql(kMeet, QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Span) VALUES "
                                        "(5, 7, 'Mia', 'Nel', 'M', 14, ''), (5, 8, 'Piet', 'Smit', 'S', 16, '')"));
        });
        HoofVenster *w = p.eng();
        Kies(w, 5);
        grid::Grid *l = w->plakkers().flxAplk;
        // Before the delete, Piet is in row 2 and shows the English window's category text.
        QCOMPARE(l->text(2, 1), QStringLiteral("B - U/17"));
        grid::Grid *atlete = w->atlete().flxAtleet;
        QCOMPARE(atlete->text(1, 0), QStringLiteral("Mia"));
        atlete->clickCell(1, 0);
        // The answer the fixture gives to the delete's confirmation question.
        p.antwoord = desktop::Antwoord::Yes;
        w->atlete().SkraapAtleet();
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = 5")), 1);
        // The list is filled again with the one athlete left, Piet.
        QCOMPARE(l->rows(), 2);
        QCOMPARE(l->text(1, 0), QStringLiteral("Piet Smit"));
        QCOMPARE(l->text(1, 1), QStringLiteral("B - 16"));
    }

    // --- new team ---------------------------------------------------------
    void newTeamNumbering()
    {
        ProgramLoop p;
        HoofVenster *w = p.afr();
        // Team 2 has colours, so the check after the save shows whether the new team took them
        // over.
        Kies(w, 2);
        const QString kleure = Kas(w, "txtKleure")->text();
        grid::Grid *g = Span(w, 1);
        Knop(w, "cmdNSpan")->click();
        QVERIFY(Knop(w, "cmdNSpan")->isHidden());
        // click() still acts on the hidden button, so a second new row is added before any save.
        Knop(w, "cmdNSpan")->click(); // a second new row before any save
        QCOMPARE(g->rows(), 11);
        QCOMPARE(Span(w, 0)->rows(), 11);
        QCOMPARE(Span(w, 2)->rows(), 11);
        // The two new rows take the numbers 9 and 10. Grid 0 gets the new rows but no number for
        // them.
        QCOMPARE(g->text(9, 3), QStringLiteral("9"));
        QCOMPARE(g->text(10, 3), QStringLiteral("10"));
        QCOMPARE(Span(w, 0)->text(10, 3), QString());
        QCOMPARE(g->row(), 10);
        QVERIFY(Knop(w, "cmdNSpan")->isHidden());
        QVERIFY(Knop(w, "cmdSSkraap")->isHidden());

        // An empty abbreviation: nothing stored, the buttons stay hidden.
        g->editCell(10, 0, QStringLiteral("Nuwe Span"));
        // Row 10 has a name but no abbreviation, so nothing is stored and the buttons stay hidden.
        Knop(w, "cmdSStoor")->click();
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20")), 8);
        QVERIFY(Knop(w, "cmdNSpan")->isHidden());

        g->editCell(10, 1, QStringLiteral("NS"));
        Knop(w, "cmdSStoor")->click();
        // Only the current row, number 10, is saved. The unsaved row 9 is not stored, and after
        // the refill it is gone.
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20")), 9);
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE nommer = 9")), 0);
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Naam FROM Atld20 WHERE nommer = 10")).toString(),
                 QStringLiteral("Nuwe Span"));
        // The new team starts with empty details, not those of the team
        // shown before.
        QVERIFY(!kleure.isEmpty());
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Kleure FROM Atld20 WHERE nommer = 10")).toString(), QString());
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Epos FROM Atld20 WHERE nommer = 10")).toString(), QString());
        // The new team gets ratio 1 and empty colours and e-mail, whatever team 2 showed.
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Vrgee FROM Atld20 WHERE nommer = 10")).toDouble(), 1.0);
        // The refill lists the stored teams only; the new one after the others.
        QCOMPARE(g->rows(), 10);
        // After the refill the saved team 10 sits in row 9, and the next number is 11, one above
        // the largest stored.
        QCOMPARE(RyVan(g, 10), 9);
        QCOMPARE(RyVan(g, 9), -1);
        QCOMPARE(w->VolgendeSpanNo, 11);
        QVERIFY(!Knop(w, "cmdNSpan")->isHidden());
        QVERIFY(!Knop(w, "cmdSSkraap")->isHidden());
        QCOMPARE(w->HuidigeSpan, int(TeksGetal(g->text(1, 3))));
    }

    void nameAndAbbreviation_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("afkort");
        QTest::addColumn<QString>("stoorNaam");
        QTest::addColumn<QString>("stoorAfkort");
        // The name and abbreviation lose their blanks at both ends before they are stored.
        QTest::newRow("blanks around") << QStringLiteral("  Spoedsters  ") << QStringLiteral(" SPD ")
                                       << QStringLiteral("Spoedsters") << QStringLiteral("SPD");
        // A character outside the 16-bit range at the cut goes whole.
        QTest::newRow("emoji at the cut") << QString(24, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x8F\x83") + QStringLiteral("b")
                                          << QStringLiteral("ABCDE") + QString::fromUtf8("\xF0\x9F\x8F\x83")
                                          << QString(24, QLatin1Char('a')) << QStringLiteral("ABCDE");
        // The trimmed name is 29 characters long and is cut to 25, "Hoerskool Noord-Transvaal".
        // The abbreviation is cut from 8 characters to 6.
        QTest::newRow("29 characters") << QStringLiteral("  Hoerskool Noord-Transvaal Oos ") << QStringLiteral("ABCDEFGH")
                                       << QStringLiteral("Hoerskool Noord-Transvaal") << QStringLiteral("ABCDEF");
        // Blanks alone become empty texts.
        QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral(" ") << QString() << QString();
        // Blanks around are removed; a tab is a blank (single-line texts).
        QTest::newRow("tab and blanks") << QStringLiteral(" \tNoord ") << QStringLiteral("NO\t ")
                                        << QStringLiteral("Noord") << QStringLiteral("NO");
    }
    void nameAndAbbreviation()
    {
        QFETCH(QString, naam);
        QFETCH(QString, afkort);
        QFETCH(QString, stoorNaam);
        QFETCH(QString, stoorAfkort);
        ProgramLoop p;
        // Works in the English window. The new row is row 9 and gets number 9, as the sample meet
        // has eight teams.
        HoofVenster *w = p.eng();
        Knop(w, "cmdNSpan")->click();
        grid::Grid *g = Span(w, 1);
        g->editCell(9, 0, naam);
        g->editCell(9, 1, afkort);
        // The ratio is typed with a leading blank and is stored as the number 1.25. SM is stored
        // as "S" whatever was typed.
        Kas(w, "txtVrgee")->setText(QStringLiteral(" 1.25"));
        Knop(w, "cmdSStoor")->click();
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Naam FROM Atld20 WHERE nommer = 9")).toString(), stoorNaam);
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Afkort FROM Atld20 WHERE nommer = 9")).toString(), stoorAfkort);
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT SM FROM Atld20 WHERE nommer = 9")).toString(), QStringLiteral("S"));
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Vrgee FROM Atld20 WHERE nommer = 9")).toDouble(), 1.25);
    }

    // A save that would store a bad value: refused with a message naming
    // the field, and nothing is written.
    void saveRefused_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("boodskap"); // %1: the relay's item text
        // Each row gives the window, the input to fill, the text typed into it and the one message
        // expected. An empty veld leaves the new row's name and abbreviation both empty.
        QTest::newRow("name without abbreviation") << 3 << "naam" << "Nuwe Span"
                                                   << "Type the team's abbreviation. Nothing was saved.";
        QTest::newRow("abbreviation without name") << 0 << "afkort" << "NS" << "Tik die span se naam in. Niks is gestoor nie.";
        QTest::newRow("neither") << 3 << "" << "" << "Type the team's name and abbreviation. Nothing was saved.";
        // The ratio must lie between 0 and 1000, a relay seed between 0 and 1000000, and colours
        // and manager may have at most 255 characters.
        QTest::newRow("ratio 1e308") << 3 << "txtVrgee" << "1e308" << "The ratio must lie between 0 - 1000. Nothing was saved.";
        QTest::newRow("ratio -5") << 0 << "txtVrgee" << "-5" << "Die voorgee moet tussen 0 - 1000 wees. Niks is gestoor nie.";
        QTest::newRow("ratio 1.5x") << 3 << "txtVrgee" << "1.5x" << "The ratio must be a number. Nothing was saved.";
        QTest::newRow("colours 300") << 3 << "txtKleure" << QString(300, QLatin1Char('k'))
                                     << "Colours is longer than 255 characters. Nothing was saved.";
        QTest::newRow("manager 256") << 0 << "txtBestuurder" << QString(256, QLatin1Char('b'))
                                     << "Bestuurder is langer as 255 karakters. Niks is gestoor nie.";
        QTest::newRow("relay seed 1e308") << 3 << "aflos" << "1e308"
                                          << "The PB of %1 must lie between 0 - 1000000. Nothing was saved.";
        QTest::newRow("relay seed nan") << 0 << "aflos" << "nan" << "Die PB van %1 moet 'n getal wees. Niks is gestoor nie.";
        QTest::newRow("relay seed x") << 3 << "aflos" << "x" << "The PB of %1 must be a number. Nothing was saved.";
    }
    void saveRefused()
    {
        QFETCH(int, taal);
        QFETCH(QString, veld);
        QFETCH(QString, teks);
        QFETCH(QString, boodskap);
        // EieAflosse gives team 1 its own relay entries, so the seed rows have an item to edit.
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, EieAflosse);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        // Each table is joined into one text. This fingerprint is compared before and after the
        // save to show that nothing was written.
        const QString spanne = QStringLiteral("SELECT group_concat(nommer || Naam || Afkort || Vrgee || Kleure || Bestuurder) FROM Atld20");
        const QString aflosse = QStringLiteral("SELECT group_concat(nommer || tnom || PB1 || PB2) FROM Atld28");
        const QString spanneVoor = p.gids().sql(kMeet, spanne).toString();
        const QString aflosseVoor = p.gids().sql(kMeet, aflosse).toString();
        QString item;
        // The name and abbreviation rows use a new row 9. The relay rows edit the seed of 4x100
        // girls 15 for team 1. Every other row types into a text box of team 6.
        if (veld == QLatin1String("naam") || veld == QLatin1String("afkort") || veld.isEmpty()) {
            Knop(w, "cmdNSpan")->click();
            if (!veld.isEmpty())
                Span(w, 1)->editCell(9, veld == QLatin1String("naam") ? 0 : 1, teks);
        } else if (veld == QLatin1String("aflos")) {
            Kies(w, 1);
            const int r = AflosRy(w, Aflos17("M", 15));
            QVERIFY(r > 0);
            Aflos(w)->editCell(r, 0, teks);
            // The item text, with its spaces run together, fills the %1 in the expected message.
            item = Aflos(w)->text(r, 1).simplified();
        } else {
            Kies(w, 6);
            Kas(w, qPrintable(veld))->setText(teks);
        }
        p.vee();
        Knop(w, "cmdSStoor")->click();
        QCOMPARE(p.boodskappe.size(), 1);
        // Exactly one message, and both tables unchanged.
        QCOMPARE(p.boodskappe[0].text, item.isEmpty() ? boodskap : boodskap.arg(item));
        QCOMPARE(p.gids().sql(kMeet, spanne).toString(), spanneVoor);
        QCOMPARE(p.gids().sql(kMeet, aflosse).toString(), aflosseVoor);
    }

    void handicapTyped_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<double>("vrgee");
        // An empty ratio is stored as 0.
        QTest::newRow("empty") << QString() << 0.0;
        // A decimal comma is read as the point the secretary means.
        QTest::newRow("comma") << QStringLiteral("1,5") << 1.5;
        QTest::newRow("blank 1.25") << QStringLiteral(" 1.25") << 1.25;
    }
    void handicapTyped()
    {
        QFETCH(QString, teks);
        QFETCH(double, vrgee);
        ProgramLoop p;
        HoofVenster *w = p.afr();
        // Team 6's ratio and colours are changed, and the colours keep the blanks around them,
        // unlike the name and abbreviation.
        Kies(w, 6);
        Kas(w, "txtVrgee")->setText(teks);
        Kas(w, "txtKleure")->setText(QStringLiteral("  Rooi "));
        Knop(w, "cmdSStoor")->click();
        // The save rewrites team 6 without adding a second row for it.
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE nommer = 6")), 1);
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Vrgee FROM Atld20 WHERE nommer = 6")).toDouble(), vrgee);
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Kleure FROM Atld20 WHERE nommer = 6")).toString(),
                 QStringLiteral("  Rooi "));
    }

    void newNumberAfterOtherWindow()
    {
        // A team saved in one window takes a number the other window's
        // grids have not seen: the other window's next new row goes above it.
        ProgramLoop p;
        HoofVenster *e = p.eng();
        Knop(e, "cmdNSpan")->click();
        Span(e, 1)->editCell(9, 0, QStringLiteral("Engelse Span"));
        Span(e, 1)->editCell(9, 1, QStringLiteral("ENG"));
        Knop(e, "cmdSStoor")->click();
        HoofVenster *a = p.afr();
        // The Afrikaans window still gives 9 as the next number. Its new row is numbered 10, so it
        // does not take the English team's 9.
        QCOMPARE(a->VolgendeSpanNo, 9);
        Knop(a, "cmdNSpan")->click();
        QCOMPARE(Span(a, 1)->text(9, 3), QStringLiteral("10"));
        Span(a, 1)->editCell(9, 0, QStringLiteral("Afrikaanse Span"));
        Span(a, 1)->editCell(9, 1, QStringLiteral("AFR"));
        Knop(a, "cmdSStoor")->click();
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Naam FROM Atld20 WHERE nommer = 9")).toString(),
                 QStringLiteral("Engelse Span"));
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Naam FROM Atld20 WHERE nommer = 10")).toString(),
                 QStringLiteral("Afrikaanse Span"));
    }

    // --- relay entries ---------------------------------------------------
    void relaySave()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, EieAflosse);
        p.vee();
        HoofVenster *w = p.afr();
        // Relay entries of all the other teams, counted to show that the save touches team 1 only.
        const int anderVoor = p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer <> 1"));
        Kies(w, 1);
        grid::Grid *g = Aflos(w);
        // The rows of six relays in the grid. Column 16 holds the entry mark, column 0 the seed
        // text and column 12 the item number.
        const int sS13 = AflosRy(w, Aflos17("S", 13)), mM13 = AflosRy(w, Aflos17("M", 13)),
                  s15 = AflosRy(w, Aflos17("S", 15)), s17 = AflosRy(w, Aflos19("S", 17)),
                  m15 = AflosRy(w, Aflos17("M", 15)), m17 = AflosRy(w, Aflos17("M", 17));
        QVERIFY(sS13 > 0 && mM13 > 0 && s15 > 0 && s17 > 0 && m15 > 0 && m17 > 0);
        // The stored boys 13 entry shows as marked, with its seed text "50.10".
        QCOMPARE(g->text(sS13, 16), QStringLiteral("x"));
        QCOMPARE(g->text(sS13, 0), QStringLiteral("50.10"));

        // Unmark the stored girls' 4x100; a click on 4x100 boys 15 (stored
        // with a result) changes nothing; mark 4x400 boys 17 and type its
        // seed time; type a two-character time (45 seconds) into 4x100 girls
        // 15 without a mark; mark 4x100 girls 17 without a time.
        KliekAflos(w, Aflos17("M", 13));
        QCOMPARE(g->text(mM13, 16), QString());
        KliekAflos(w, Aflos17("S", 15));
        QCOMPARE(g->text(s15, 16), QStringLiteral("x"));
        KliekAflos(w, Aflos19("S", 17));
        g->editCell(s17, 0, QStringLiteral("3:15.20"));
        g->editCell(m15, 0, QStringLiteral("45"));
        KliekAflos(w, Aflos17("M", 17));
        QCOMPARE(g->text(s17, 0), QStringLiteral("3:15.20"));
        QCOMPARE(g->text(m17, 16), QStringLiteral("x"));
        // The rowid of the boys 13 entry before the save, compared after it.
        const QString rid = QStringLiteral("SELECT rowid FROM Atld28 WHERE nommer = 1 AND tnom = ?");
        const int ridVoor = p.gids().tel(kMeet, rid, {Aflos17("S", 13)});
        Knop(w, "cmdSStoor")->click();
        QVERIFY(p.boodskappe.isEmpty());
        // A relay that stays entered keeps its stored row (a draw list
        // loaded before the save still names it).
        QCOMPARE(p.gids().tel(kMeet, rid, {Aflos17("S", 13)}), ridVoor);

        // Zero-initialised, so no field holds an old value before a read.
        Aflos28 a{};
        QVERIFY(LeesAflos(p.gids(), 1, Aflos17("S", 13), a));
        // The marked entry keeps its result, place, points, heat, lane, record mark and seed.
        QCOMPARE(a.Pres, 51.23);
        QCOMPARE(a.Plek, 1);
        QCOMPARE(a.Pnt, 5);
        QCOMPARE(a.tPnt, 7);
        QCOMPARE(a.Been, 2);
        QCOMPARE(a.Baan, 4);
        QCOMPARE(a.Rk, QStringLiteral("BR"));
        QCOMPARE(a.PB1, QStringLiteral("50.10"));
        QCOMPARE(a.PB2, 50.1);
        // The unmarked girls 13 entry is gone.
        QVERIFY(!LeesAflos(p.gids(), 1, Aflos17("M", 13), a));
        // The click on the entry with a result did not unmark it, so its result and lane are still
        // stored.
        QVERIFY(LeesAflos(p.gids(), 1, Aflos17("S", 15), a));
        QCOMPARE(a.Pres, 49.5);
        QCOMPARE(a.Rk, QStringLiteral("SA"));
        QCOMPARE(a.Baan, 5);
        QVERIFY(LeesAflos(p.gids(), 1, Aflos19("S", 17), a));
        QCOMPARE(a.PB1, QStringLiteral("3:15.20"));
        // "3:15.20" is stored in PB2 as 3 * 60 + 15.20 = 195.2 seconds. The new entry has no
        // result, heat 0 and record mark "0".
        QCOMPARE(a.PB2, 195.2);
        QCOMPARE(a.Pres, 0.0);
        QCOMPARE(a.Been, 0);
        QCOMPARE(a.Rk, QStringLiteral("0"));
        // A seed typed with no mark still gives an entry, and "45" is stored as 45 seconds.
        QVERIFY(LeesAflos(p.gids(), 1, Aflos17("M", 15), a));
        QCOMPARE(a.PB1, QStringLiteral("45"));
        QCOMPARE(a.PB2, 45.0);
        QVERIFY(LeesAflos(p.gids(), 1, Aflos17("M", 17), a));
        QCOMPARE(a.PB1, QStringLiteral("0"));
        QCOMPARE(a.PB2, 0.0);
        // Five entries: boys 13, boys 15, 4x400 boys 17, girls 15 and girls 17. Girls 13 is no
        // longer there.
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 1")), 5);
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer <> 1")), anderVoor);

        // After the save the first team is current, and the relay grid shows
        // that team's entries (not the saved team's), so that a second save
        // writes each team's own relays.
        const int eerste = int(TeksGetal(Span(w, 1)->text(1, 3)));
        // The sample meet's first row is not team 1, so this part checks another team's relays.
        QVERIFY(eerste != 1);
        QCOMPARE(w->HuidigeSpan, eerste);
        QCOMPARE(Span(w, 1)->row(), 1);
        // Each relay row's mark matches whether the first team has a stored entry for that item.
        for (int r = 1; r < g->rows(); ++r) {
            const bool gestoor = p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = ? AND tnom = ?"),
                                              {eerste, int(TeksGetal(g->text(r, 12)))})
                                 > 0;
            QCOMPARE(g->text(r, 16) == QLatin1String("x"), gestoor);
        }
    }

    void saveRowReachedByKeys_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("teks");
        // The %1 is filled with the name in column 0 of the row reached by the keys.
        QTest::newRow("afr") << 0
                             << QStringLiteral("Kliek eers op %1: die besonderhede en aflosse op die skerm is di\u00e9 van 'n "
                                               "ander span. Niks is gestoor nie.");
        QTest::newRow("eng") << 3
                             << QStringLiteral("Click %1 first: the details and relays on the screen are those of another "
                                               "team. Nothing was saved.");
    }
    void saveRowReachedByKeys()
    {
        // Team 1 is shown; the arrow key moves the teams grid to the next
        // team without a click. Saving there would write team 1's details
        // and relays over that team's own: nothing is written.
        QFETCH(int, taal);
        QFETCH(QString, teks);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, EieAflosse);
        HoofVenster *w = taal ? p.eng() : p.afr();
        Kies(w, 1);
        grid::Grid *g = Span(w, 1);
        const int r1 = RyVan(g, 1);
        // The row next to team 1, or the one above it if team 1 is in the last row.
        const int ander = r1 + 1 < g->rows() ? r1 + 1 : r1 - 1;
        const int span = int(TeksGetal(g->text(ander, 3)));
        g->view()->setFocus();
        // The arrow key moves the grid to another row, but team 1 stays the current team.
        QTest::keyClick(g->view(), ander > r1 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(g->row(), ander);
        QCOMPARE(w->HuidigeSpan, 1);
        // Reads every team row one at a time with LIMIT and OFFSET, so a change to any team shows
        // in the list.
        auto gids = [&](const char *sql) {
            QStringList l;
            const int n = p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20"));
            for (int i = 0; i < n; ++i)
                l << p.gids().sql(kMeet, QString::fromLatin1(sql) + QStringLiteral(" LIMIT 1 OFFSET ?"), {i}).toString();
            return l;
        };
        const QStringList spanneVoor = gids("SELECT nommer || Naam || Kleure || Vrgee || Epos FROM Atld20 ORDER BY nommer");
        // The other team's relay entries, counted before the refused save.
        const int aflosseVoor = p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = ?"), {span});
        p.vee();
        Knop(w, "cmdSStoor")->click();
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(p.boodskappe[0].text, teks.arg(g->text(ander, 0)));
        QCOMPARE(gids("SELECT nommer || Naam || Kleure || Vrgee || Epos FROM Atld20 ORDER BY nommer"), spanneVoor);
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = ?"), {span}), aflosseVoor);
        QCOMPARE(w->HuidigeSpan, 1);

        // Clicked, the team shows its own details and saves them.
        g->clickCell(ander, 0);
        Kas(w, "txtKleure")->setText(QStringLiteral("Oranje"));
        p.vee();
        Knop(w, "cmdSStoor")->click();
        QVERIFY(p.boodskappe.isEmpty());
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Kleure FROM Atld20 WHERE nommer = ?"), {span}).toString(),
                 QStringLiteral("Oranje"));
        // The save writes the team's own relays back unchanged, and team 1 keeps the three entries
        // EieAflosse gave it.
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = ?"), {span}), aflosseVoor);
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 1")), 3);
    }

    void newTeamStartsBlank_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("Afrikaans") << 0;
        QTest::newRow("English") << 3;
    }
    // "New" after a team with relays and details: the new team shows empty
    // details and a relay grid without another team's marks, seed times or
    // results; saved, it has only what was typed and marked for it.
    void newTeamStartsBlank()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, EieAflosse);
        HoofVenster *w = taal ? p.eng() : p.afr();
        Kies(w, 1);
        // Team 1 is shown with a marked relay and an e-mail address, so the blanks after New show
        // that they were reset.
        QCOMPARE(Aflos(w)->text(AflosRy(w, Aflos17("S", 13)), 16), QStringLiteral("x"));
        QVERIFY(!Kas(w, "txtEpos")->text().isEmpty());
        Knop(w, "cmdNSpan")->click();
        grid::Grid *g = Span(w, 1);
        QCOMPARE(g->row(), 9);
        QCOMPARE(w->HuidigeSpan, 9);
        for (const char *kas : {"txtKleure", "txtAdres1", "txtAdres2", "txtPkode", "txtBestuurder", "txtTel", "txtSelf",
                                "txtEpos", "txtFax"})
            QCOMPARE(Kas(w, kas)->text(), QString());
        // Every details box starts empty, except the ratio, which shows "1".
        QCOMPARE(Kas(w, "txtVrgee")->text(), QStringLiteral("1"));
        grid::Grid *a = Aflos(w);
        QVERIFY(a->rows() > 1);
        for (int r = 1; r < a->rows(); ++r) {
            QCOMPARE(a->text(r, 16), QString());
            QCOMPARE(a->text(r, 0), QString());
            // Columns 3 and 8 of every relay row read as zero for the new team.
            QCOMPARE(TeksGetal(a->text(r, 3)), 0.0);
            QCOMPARE(TeksGetal(a->text(r, 8)), 0.0);
        }
        // The athletes list shows only its header, as the new team has no athletes.
        QCOMPARE(Kry<grid::Grid>(w, QStringLiteral("flxAtleet"))->rows(), 1);

        g->editCell(9, 0, QStringLiteral("Nuwe Span"));
        // A save without the abbreviation stores nothing; the new team stays
        // the one shown.
        Knop(w, "cmdSStoor")->click();
        QCOMPARE(w->HuidigeSpan, 9);
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE nommer = 9")), 0);
        g->editCell(9, 1, QStringLiteral("NS"));
        // The relay is marked first and then given a seed, so the new team's one entry has both.
        KliekAflos(w, Aflos17("M", 13));
        a->editCell(AflosRy(w, Aflos17("M", 13)), 0, QStringLiteral("55.20"));
        Kas(w, "txtBestuurder")->setText(QStringLiteral("Nuwe Bestuurder"));
        p.vee();
        Knop(w, "cmdSStoor")->click();
        QVERIFY(p.boodskappe.isEmpty());
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 9")), 1);
        Aflos28 r{};
        QVERIFY(LeesAflos(p.gids(), 9, Aflos17("M", 13), r));
        QCOMPARE(r.PB1, QStringLiteral("55.20"));
        QCOMPARE(r.PB2, 55.2);
        // The new entry has no result, heat or lane, and its record mark is "0".
        QCOMPARE(r.Pres, 0.0);
        QCOMPARE(r.Been, 0);
        QCOMPARE(r.Baan, 0);
        QCOMPARE(r.Rk, QStringLiteral("0"));
        // || gives null in SQLite when any part is null, so this text shows that e-mail and
        // telephone are stored as empty texts, not as null.
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Epos || '|' || Tel || '|' || Bestuurder FROM Atld20 WHERE nommer = 9"))
                     .toString(),
                 QStringLiteral("||Nuwe Bestuurder"));
        // Team 1 keeps its own.
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 1")), 3);
        // Team 1's entries and draw are untouched by the new team's save.
        QVERIFY(LeesAflos(p.gids(), 1, Aflos17("S", 13), r));
        QCOMPARE(r.Baan, 4);
        QCOMPARE(r.Pres, 51.23);
    }

    // A new row reached by the arrow keys from another team shows that
    // team's details and relays: the save refuses it. Clicked, it shows
    // empty details and relays, and saves them.
    void newRowReachedByKeys()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, EieAflosse);
        HoofVenster *w = p.eng();
        Knop(w, "cmdNSpan")->click();
        grid::Grid *g = Span(w, 1);
        g->editCell(9, 0, QStringLiteral("New Team"));
        g->editCell(9, 1, QStringLiteral("NT"));
        // A click on row 8 makes that team current, and the Down key then reaches the new row
        // without a click.
        g->clickCell(8, 0);
        const int span8 = int(TeksGetal(g->text(8, 3)));
        QCOMPARE(w->HuidigeSpan, span8);
        g->view()->setFocus();
        QTest::keyClick(g->view(), Qt::Key_Down);
        QCOMPARE(g->row(), 9);
        p.vee();
        Knop(w, "cmdSStoor")->click();
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(p.boodskappe[0].text, QStringLiteral("Click New Team first: the details and relays on the screen are those "
                                                      "of another team. Nothing was saved."));
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE nommer = 9")), 0);
        // The refused save leaves the team from row 8 current.
        QCOMPARE(w->HuidigeSpan, span8);
        // Clicked, the new row is the team shown.
        g->clickCell(9, 0);
        QCOMPARE(w->HuidigeSpan, 9);
        QCOMPARE(Kas(w, "txtEpos")->text(), QString());
        QCOMPARE(Kas(w, "txtKleure")->text(), QString());
        // After the click no relay row is marked for the new team.
        QCOMPARE(Kolom(Aflos(w), 16).count(QStringLiteral("x")), 0);
        p.vee();
        Knop(w, "cmdSStoor")->click();
        QVERIFY(p.boodskappe.isEmpty());
        // The name is stored, and e-mail and colours are stored as empty texts.
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Naam || '|' || Epos || '|' || Kleure FROM Atld20 WHERE nommer = 9"))
                     .toString(),
                 QStringLiteral("New Team||"));
        // No relay was marked, so the new team has no entries.
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 9")), 0);
    }

    void relayDrawKept_data()
    {
        QTest::addColumn<int>("taal");
        // True writes the draw through the program's own connection G().dbMeet. False writes it
        // through the fixture's Gids.
        QTest::addColumn<bool>("program"); // stored by the program's own connection, else by another copy
        QTest::newRow("afr, the program's draw store") << 0 << true;
        QTest::newRow("eng, another copy of the program") << 3 << false;
    }
    // A relay drawn and stored after the relay grid was filled: saving the
    // team (a phone number corrected) keeps the stored heat and lane, and
    // every round of the team's relays.
    void relayDrawKept()
    {
        QFETCH(int, taal);
        QFETCH(bool, program);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, [](Gids &g) {
            // Team 1 also gets a drawn round-9 row for boys 13: heat 1, lane 6. Together with
            // EieAflosse that makes four entries.
            EieAflosse(g);
            // A final of the 4x100 boys 13 (round 9), drawn.
            g.sql(kMeet, QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Rk, PB1, PB2) "
                                        "VALUES (1, ?, 0, 0, 0, 0, 1, 6, 9, ' ', '50.10', 50.1)"),
                  {Aflos17("S", 13)});
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        Kies(w, 1);
        // The draw is written after Kies, once the relay grid has been filled with the old heat
        // and lane of girls 13.
        const QString sql = QStringLiteral("UPDATE Atld28 SET Been = 3, Baan = 7 WHERE nommer = 1 AND tnom = ?");
        if (program)
            G().dbMeet->execute(sql, {Aflos17("M", 13)});
        else
            p.gids().sql(kMeet, sql, {Aflos17("M", 13)});
        Kas(w, "txtTel")->setText(QStringLiteral("012 345 6789"));
        p.vee();
        Knop(w, "cmdSStoor")->click();
        QVERIFY(p.boodskappe.isEmpty());
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Tel FROM Atld20 WHERE nommer = 1")).toString(),
                 QStringLiteral("012 345 6789"));
        Aflos28 a{};
        QVERIFY(LeesAflos(p.gids(), 1, Aflos17("M", 13), a));
        QCOMPARE(a.Been, 3);
        QCOMPARE(a.Baan, 7);
        // Both boys 13 rows stay, one for round 9 and one for round 0, each with its own heat,
        // lane and result.
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 1 AND tnom = ?"),
                              {Aflos17("S", 13)}),
                 2);
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 1 AND tnom = ? AND Uvlak = 9 "
                                                    "AND Been = 1 AND Baan = 6"),
                              {Aflos17("S", 13)}),
                 1);
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 1 AND tnom = ? AND Uvlak = 0 "
                                                    "AND Been = 2 AND Baan = 4 AND Pres = 51.23"),
                              {Aflos17("S", 13)}),
                 1);
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 1")), 4);
    }

    // Another copy of the program writes the meet file between the steps
    // (the fixture's own connection): every path ends with each record
    // where it belongs, no duplicate, and a message where nothing was
    // written; in both language windows.
    void otherCopyWritesBetweenSteps_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("pad");
        // Eight paths, each run in both windows, give sixteen rows.
        for (const char *pad : {"save, team changed", "save, team deleted", "new team, number taken", "delete, rows added",
                                "delete, team changed", "ratio 1, team added", "click, team added", "relay entry added"})
            for (int taal : {0, 3})
                QTest::addRow("%s, %s", pad, taal ? "eng" : "afr") << taal << QString::fromLatin1(pad);
    }
    void otherCopyWritesBetweenSteps()
    {
        QFETCH(int, taal);
        QFETCH(QString, pad);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, EieAflosse);
        HoofVenster *w = taal ? p.eng() : p.afr();
        // The fixture's connection stands for the other copy of the program that writes the file.
        Gids &ander = p.gids();
        const QString verander = taal ? QStringLiteral("This team was changed elsewhere meanwhile; the window now shows what "
                                                       "is stored. Nothing was changed.")
                                      : QStringLiteral("Hierdie span is intussen elders verander; die skerm wys nou wat "
                                                       "gestoor is. Niks is verander nie.");
        // A refused save that names the field, with what the user typed kept.
        const auto veldVerander = [taal](const QString &veld) {
            return (taal ? QStringLiteral("This team was changed elsewhere meanwhile (%1); the window now shows what is "
                                          "stored. Nothing was changed. What you typed is still there: save again to keep it, "
                                          "or choose the team again to drop it.")
                         : QStringLiteral("Hierdie span is intussen elders verander (%1); die skerm wys nou wat gestoor is. "
                                          "Niks is verander nie. Wat jy getik het, staan nog: stoor weer om dit te hou, of "
                                          "kies die span weer om dit te laat vaar."))
                .arg(veld);
        };
        const int spanne = ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20"));
        const int atlete1 = ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = 1"));
        // Team 1 must have athletes, so the delete paths have athletes to remove or keep.
        QVERIFY(atlete1 > 0);
        Kies(w, 1);
        p.vee();
        if (pad == QLatin1String("save, team changed")) {
            // The other copy changes the telephone, and this window then changes the colours. The
            // save is refused, names the telephone field and writes nothing.
            ander.sql(kMeet, QStringLiteral("UPDATE Atld20 SET Tel = '999' WHERE nommer = 1"));
            Kas(w, "txtKleure")->setText(QStringLiteral("Rooi"));
            Knop(w, "cmdSStoor")->click();
            QCOMPARE(p.boodskappe.size(), 1);
            QCOMPARE(p.boodskappe[0].text, veldVerander(taal ? QStringLiteral("Telephone") : QStringLiteral("Telefoon")));
            // The stored telephone is still the other copy's and the colours are still the stored
            // ones.
            QCOMPARE(ander.sql(kMeet, QStringLiteral("SELECT Tel || '|' || Kleure FROM Atld20 WHERE nommer = 1")).toString(),
                     QStringLiteral("999|") + ander.sql(kMeet, QStringLiteral("SELECT Kleure FROM Atld20 WHERE nommer = 1")).toString());
            // The colours typed stay; the telephone shows what is stored; a
            // second save keeps both.
            QCOMPARE(Kas(w, "txtKleure")->text(), QStringLiteral("Rooi"));
            QCOMPARE(Kas(w, "txtTel")->text(), QStringLiteral("999"));
            QCOMPARE(w->HuidigeSpan, 1);
            p.vee();
            Knop(w, "cmdSStoor")->click();
            QVERIFY(p.boodskappe.isEmpty());
            QCOMPARE(ander.sql(kMeet, QStringLiteral("SELECT Tel || '|' || Kleure FROM Atld20 WHERE nommer = 1")).toString(),
                     QStringLiteral("999|Rooi"));
        } else if (pad == QLatin1String("save, team deleted")) {
            // The name is read before the delete, as the message names the team by it.
            const QString naam = ander.sql(kMeet, QStringLiteral("SELECT Naam FROM Atld20 WHERE nommer = 1")).toString();
            ander.sql(kMeet, QStringLiteral("DELETE FROM Atld20 WHERE nommer = 1"));
            Knop(w, "cmdSStoor")->click();
            QCOMPARE(p.boodskappe.size(), 1);
            QCOMPARE(p.boodskappe[0].text, (taal ? QStringLiteral("The team %1 was deleted elsewhere meanwhile; the window now "
                                                                  "shows what is stored. Nothing was changed.")
                                                 : QStringLiteral("Die span %1 is intussen elders geskrap; die skerm wys nou "
                                                                  "wat gestoor is. Niks is verander nie."))
                                               .arg(naam));
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE nommer = 1")), 0);
            QCOMPARE(RyVan(Span(w, 1), 1), -1);
        } else if (pad == QLatin1String("new team, number taken")) {
            // The other copy takes the new row's number before the save. The save stores the new
            // team under the next number with no message.
            Knop(w, "cmdNSpan")->click();
            grid::Grid *g = Span(w, 1);
            const int ry = g->rows() - 1;
            const int nommer = int(TeksGetal(g->text(ry, 3)));
            g->editCell(ry, 0, QStringLiteral("New Team"));
            g->editCell(ry, 1, QStringLiteral("NT"));
            // The new row is clicked, so it is the team shown and the save does not refuse it as a
            // row reached by keys.
            g->clickCell(ry, 0);
            ander.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort) VALUES (?, 'Other Copy', 'OC')"), {nommer});
            p.vee();
            Knop(w, "cmdSStoor")->click();
            QVERIFY(p.boodskappe.isEmpty());
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE nommer = ?"), {nommer}), 1);
            QCOMPARE(ander.sql(kMeet, QStringLiteral("SELECT Naam FROM Atld20 WHERE nommer = ?"), {nommer}).toString(),
                     QStringLiteral("Other Copy"));
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE Naam = 'New Team' AND nommer = ?"),
                               {nommer + 1}),
                     1);
            // Both teams are stored: the other copy's one and the new one.
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20")), spanne + 2);
            QVERIFY(RyVan(Span(w, 1), nommer) > 0 && RyVan(Span(w, 1), nommer + 1) > 0);
        } else if (pad == QLatin1String("delete, rows added")) {
            // The other copy adds an athlete, an individual entry in team 1's range 1000 to 1999,
            // and a relay entry after the window was filled. The delete must remove these too.
            ander.sql(kMeet, QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud) VALUES (1, 990, 'Nuwe', 'Atleet', 'S', 13)"));
            ander.sql(kMeet, QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Uvlak, PB1, PB2) VALUES (1990, 101, 0, '0', 0)"));
            ander.sql(kMeet, QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Uvlak, PB1, PB2) VALUES (1, ?, 0, '0', 0)"),
                      {Aflos17("M", 15)});
            // Entries outside team 1's range and athletes of other teams, counted to show that the
            // delete leaves them.
            const int ander37 = ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld37 WHERE nommer < 1000 OR nommer >= 2000"));
            const int ander30 = ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo <> 1"));
            Knop(w, "cmdSSkraap")->click();
            // The only message is the delete's question, and the delete goes ahead.
            QCOMPARE(p.boodskappe.size(), 1); // the question
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE nommer = 1")), 0);
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = 1")), 0);
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld37 WHERE nommer BETWEEN 1000 AND 1999")), 0);
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 1")), 0);
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld37 WHERE nommer < 1000 OR nommer >= 2000")), ander37);
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo <> 1")), ander30);
            QCOMPARE(RyVan(Span(w, 1), 1), -1);
        } else if (pad == QLatin1String("delete, team changed")) {
            const QVariantList was = {ander.sql(kMeet, QStringLiteral("SELECT Naam FROM Atld20 WHERE nommer = 1")),
                                      ander.sql(kMeet, QStringLiteral("SELECT Afkort FROM Atld20 WHERE nommer = 1"))};
            // The other copy renames team 1. The delete is refused after the question, and the
            // team and its athletes stay.
            ander.sql(kMeet, QStringLiteral("UPDATE Atld20 SET Naam = 'Hernoem' WHERE nommer = 1"));
            Knop(w, "cmdSSkraap")->click();
            QCOMPARE(p.boodskappe.size(), 2);
            // The team's name is what names it: the message names it as
            // stored now.
            QCOMPARE(p.boodskappe[1].text,
                     (taal ? QStringLiteral("The team %1 was changed elsewhere meanwhile (Name) and is now Hernoem (%2); the "
                                            "window now shows what is stored. Nothing was changed.")
                           : QStringLiteral("Die span %1 is intussen elders verander (Naam) en is nou Hernoem (%2); die skerm "
                                            "wys nou wat gestoor is. Niks is verander nie."))
                         .arg(was[0].toString(), was[1].toString()));
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE nommer = 1")), 1);
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = 1")), atlete1);
            // The refused delete refills the grid, which shows the new name.
            QCOMPARE(Span(w, 1)->text(RyVan(Span(w, 1), 1), 0), QStringLiteral("Hernoem"));
        } else if (pad == QLatin1String("ratio 1, team added")) {
            // The other copy adds team 77 with ratio 3. Ratio = 1 sets every stored team, 77
            // included, to 1 and lists it.
            ander.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, Vrgee) VALUES (77, 'Other Copy', 'OC', 3)"));
            Knop(w, "cmdVgee1")->click();
            QVERIFY(p.boodskappe.isEmpty());
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE Vrgee = 1")), spanne + 1);
            QVERIFY(RyVan(Span(w, 1), 77) > 0);
        } else if (pad == QLatin1String("click, team added")) {
            // The mark is set straight into the grid, then the other copy adds team 77 and changes
            // team 3's telephone. The click on team 3 refills the grid.
            Span(w, 1)->setText(RyVan(Span(w, 1), 2), 2, QStringLiteral("x"));
            ander.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort) VALUES (77, 'Other Copy', 'OC')"));
            ander.sql(kMeet, QStringLiteral("UPDATE Atld20 SET Tel = '999' WHERE nommer = 3"));
            Kies(w, 3);
            QVERIFY(p.boodskappe.isEmpty());
            QVERIFY(RyVan(Span(w, 1), 77) > 0);
            QCOMPARE(w->HuidigeSpan, 3);
            QCOMPARE(Kas(w, "txtTel")->text(), QStringLiteral("999"));
            // The marks the grid held stay.
            QCOMPARE(Span(w, 1)->text(RyVan(Span(w, 1), 2), 2), QStringLiteral("x"));
        } else if (pad == QLatin1String("relay entry added")) {
            // The relay must be listed for team 1 with no entry before the other copy adds one.
            const int tnom = Aflos17("M", 15);
            QVERIFY(AflosRy(w, tnom) > 0);
            ander.sql(kMeet, QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Rk, PB1, PB2) "
                                            "VALUES (1, ?, 0, 0, 0, 0, 2, 6, 0, ' ', '0', 0)"),
                      {tnom});
            // This window marks the relay and types a seed, unaware of the other copy's entry.
            KliekAflos(w, tnom);
            Aflos(w)->editCell(AflosRy(w, tnom), 0, QStringLiteral("50.00"));
            // The relay the window showed without an entry is entered
            // meanwhile: the save is refused, naming it, the typing stays,
            // and a second save edits that entry, never a second one.
            Knop(w, "cmdSStoor")->click();
            QCOMPARE(p.boodskappe.size(), 1);
            QCOMPARE(p.boodskappe[0].text, veldVerander(taal ? QStringLiteral("Event") : QStringLiteral("Item")));
            QCOMPARE(Aflos(w)->text(AflosRy(w, tnom), 0), QStringLiteral("50.00"));
            p.vee();
            Knop(w, "cmdSStoor")->click();
            QVERIFY(p.boodskappe.isEmpty());
            // The second save edits the other copy's entry: one row, with the typed seed of 50.
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 1 AND tnom = ?"), {tnom}), 1);
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 1 AND tnom = ? AND PB2 = 50"),
                               {tnom}),
                     1);
            // The other copy's draw of it stays.
            QCOMPARE(ander.tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 1 AND tnom = ? AND Been = 2 "
                                                     "AND Baan = 6"),
                               {tnom}),
                     1);
        } else {
            // Fails on a path the data rows do not name.
            QFAIL("unknown path");
        }
    }

    // What one language window saved is shown by the other when it is
    // shown again.
    void otherWindowShowsWhatWasSaved()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, EieAflosse);
        HoofVenster *afr = p.afr();
        HoofVenster *eng = p.eng();
        // The English window chooses team 1 before the Afrikaans window saves it and adds a team.
        Kies(eng, 1);
        Kies(afr, 1);
        Kas(afr, "txtTel")->setText(QStringLiteral("012 345 6789"));
        Knop(afr, "cmdSStoor")->click();
        Knop(afr, "cmdNSpan")->click();
        grid::Grid *g = Span(afr, 1);
        const int ry = g->rows() - 1;
        const int nommer = int(TeksGetal(g->text(ry, 3)));
        g->editCell(ry, 0, QStringLiteral("Nuwe Span"));
        g->editCell(ry, 1, QStringLiteral("NS"));
        // The new row is clicked before its save, as a row reached otherwise would be refused.
        g->clickCell(ry, 0);
        Knop(afr, "cmdSStoor")->click();
        // Until it is shown again, the English grid does not list the new team.
        QCOMPARE(RyVan(Span(eng, 1), nommer), -1);
        // Switching from the Afrikaans window shows the English one, which then lists the new
        // team, keeps team 1 current and shows the saved telephone.
        Program::instance().wisselTaal(afr);
        QVERIFY(RyVan(Span(eng, 1), nommer) > 0);
        QCOMPARE(eng->HuidigeSpan, 1);
        QCOMPARE(Kas(eng, "txtTel")->text(), QStringLiteral("012 345 6789"));
    }

    void relaySaveWithFilterKeepsHidden()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, EieAflosse);
        HoofVenster *w = p.afr();
        Kies(w, 1);
        // The filter sets SlegsProgItems to 1, and every relay row left shows "P" in column 2.
        Knop(w, "cmdSPItems")->click();
        QCOMPARE(w->SlegsProgItems, 1);
        grid::Grid *g = Aflos(w);
        QVERIFY(g->rows() > 1);
        for (int r = 1; r < g->rows(); ++r)
            QCOMPARE(g->text(r, 2), QStringLiteral("P"));
        // The boys 15 relay is not on the program, so the filter hides its row.
        QCOMPARE(AflosRy(w, Aflos17("S", 15)), -1);
        // Unmark a program relay: its entry goes; the hidden 4x100 boys 15
        // with its result stays.
        KliekAflos(w, Aflos17("M", 13));
        Knop(w, "cmdSStoor")->click();
        Aflos28 a{};
        QVERIFY(!LeesAflos(p.gids(), 1, Aflos17("M", 13), a));
        QVERIFY(LeesAflos(p.gids(), 1, Aflos17("S", 15), a));
        QCOMPARE(a.Pres, 49.5);
        QCOMPARE(a.Plek, 2);
        QCOMPARE(a.Been, 1);
        QCOMPARE(a.Baan, 5);
        // The boys 13 entry, which stays marked and on the program, keeps its result.
        QVERIFY(LeesAflos(p.gids(), 1, Aflos17("S", 13), a));
        QCOMPARE(a.Pres, 51.23);
    }

    void relayFilterKeepsTyping()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, EieAflosse);
        HoofVenster *w = p.afr();
        Kies(w, 1);
        // The row count with every relay shown, compared after All Events.
        const int rows = Aflos(w)->rows();
        const int m17 = AflosRy(w, Aflos17("M", 17));
        Aflos(w)->editCell(m17, 0, QStringLiteral("55.00"));
        const int s15 = AflosRy(w, Aflos17("S", 15));
        Knop(w, "cmdSPItems")->click();
        QVERIFY(Aflos(w)->rows() < rows);
        QCOMPARE(AflosRy(w, Aflos17("S", 15)), -1);
        // The seed typed before the filter is still in its row after the filter.
        QCOMPARE(Aflos(w)->text(AflosRy(w, Aflos17("M", 17)), 0), QStringLiteral("55.00"));
        // The athletes tab's grid is cut as well, and a team click rebuilds
        // with the program's items only.
        for (int r = 1; r < w->atlete().flxItems[0]->rows(); ++r)
            QCOMPARE(w->atlete().flxItems[0]->text(r, 2), QStringLiteral("P"));
        // A team click with the filter on still lists only the program's relays.
        Kies(w, 1);
        QCOMPARE(AflosRy(w, Aflos17("S", 15)), -1);
        // All Events sets SlegsProgItems back to 0 and brings back every row, boys 15 in its
        // former row.
        Knop(w, "cmdPAll")->click();
        QCOMPARE(w->SlegsProgItems, 0);
        QCOMPARE(Aflos(w)->rows(), rows);
        QCOMPARE(AflosRy(w, Aflos17("S", 15)), s15);
        // Rebuilt from the stored rows, with the seed time typed and not
        // saved kept over them.
        QCOMPARE(Aflos(w)->text(AflosRy(w, Aflos17("M", 17)), 0), QStringLiteral("55.00"));
    }

    void relayFilterEmptyProgram()
    {
        // The whole program is deleted before the windows open.
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, [](Gids &g) { g.sql(kMeet, QStringLiteral("DELETE FROM Atld40")); });
        HoofVenster *w = p.afr();
        Kies(w, 1);
        const int rows = Aflos(w)->rows();
        QVERIFY(rows > 1);
        Knop(w, "cmdSPItems")->click();
        QCOMPARE(w->SlegsProgItems, 1);
        // With no program lines the filter flag is set, but every relay stays listed.
        QCOMPARE(Aflos(w)->rows(), rows);
    }

    void saveIsAllOrNothing()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, EieAflosse);
        HoofVenster *w = p.afr();
        Kies(w, 1);
        // The file refuses the 4x400 boys 17 entry, after the team row has
        // been written and the old entries deleted.
        p.gids().sql(kMeet, QStringLiteral("CREATE TRIGGER weier BEFORE INSERT ON Atld28 WHEN NEW.tnom = %1 "
                                           "BEGIN SELECT RAISE(ABORT, 'geweier'); END")
                                .arg(Aflos19("S", 17)));
        p.vee();
        const int voor = p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28"));
        const QString naam = p.gids().sql(kMeet, QStringLiteral("SELECT Naam FROM Atld20 WHERE nommer = 1")).toString();
        // Unmarking girls 13 and marking 4x400 boys 17 makes the save delete one entry and insert
        // one.
        KliekAflos(w, Aflos17("M", 13));
        KliekAflos(w, Aflos19("S", 17));
        Span(w, 1)->editCell(RyVan(Span(w, 1), 1), 0, QStringLiteral("Ander Naam"));
        Kas(w, "txtKleure")->setText(QStringLiteral("Groen"));
        Knop(w, "cmdSStoor")->click();
        QCOMPARE(p.boodskappe.size(), 1);
        // The one message carries the trigger's text.
        QVERIFY(p.boodskappe[0].text.contains(QStringLiteral("geweier")));
        // The entry count, the girls 13 entry and the team's name are all as before, so nothing of
        // the failed save stays.
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28")), voor);
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 1 AND tnom = ?"),
                              {Aflos17("M", 13)}),
                 1);
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Naam FROM Atld20 WHERE nommer = 1")).toString(), naam);
        // The program's recordset holds the same number of relay entries as the file.
        QCOMPARE(G().rsAtld28->recordCount(), voor);
        // The screen keeps what the user typed, so that the save can be tried again.
        QCOMPARE(Span(w, 1)->text(RyVan(Span(w, 1), 1), 0), QStringLiteral("Ander Naam"));

        // Without the trigger the same save goes through.
        p.gids().sql(kMeet, QStringLiteral("DROP TRIGGER weier"));
        Knop(w, "cmdSStoor")->click();
        // The messages are not cleared, so a count still at 1 shows that the second save added
        // none.
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Naam FROM Atld20 WHERE nommer = 1")).toString(),
                 QStringLiteral("Ander Naam"));
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 1 AND tnom = ?"),
                              {Aflos19("S", 17)}),
                 1);
        // One entry was removed and one added, so the count is voor - 1 + 1 = voor, in both file
        // and recordset.
        QCOMPARE(G().rsAtld28->recordCount(), voor);
    }

    // --- delete ----------------------------------------------------------
    void deleteTeam_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("ja");
        QTest::newRow("afr yes") << 0 << true;
        QTest::newRow("afr no") << 0 << false;
        QTest::newRow("eng yes") << 3 << true;
    }
    void deleteTeam()
    {
        QFETCH(int, taal);
        QFETCH(bool, ja);
        ProgramLoop p(suite::Inhoud::Leeg, 0, [](Gids &g) {
            // Teams 1, 12 and 120: if a delete went by a text prefix or a wrong range, team 12's
            // delete would reach the others.
            g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, Kleure) VALUES "
                                        "(1, 'Een', 'E', 'Rooi'), (12, 'Twaalf', 'T', 'Blou'), (120, 'Honderd-en-twintig', 'H', 'Wit')"));
            // Each team gets athletes 1, 2 and 999, with entries keyed team * 1000 + athlete: team
            // 12 gets 12001, 12002 and 12999.
            for (int span : {1, 12, 120})
                for (int a : {1, 2, 999}) {
                    g.sql(kMeet, QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Span) "
                                                "VALUES (?, ?, 'A', 'B', 'S', 14, '')"),
                          {span, a});
                    g.sql(kMeet, QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, PB1, PB2) VALUES (?, 1, 12.5, ' ', 0)"),
                          {span * 1000 + a});
                }
            // One relay entry per team.
            for (int span : {1, 12, 120})
                g.sql(kMeet, QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres) VALUES (?, 5, 40.1)"), {span});
        });
        p.vee();
        // Sets the answer to the confirmation question.
        p.antwoord = ja ? desktop::Antwoord::Yes : desktop::Antwoord::No;
        HoofVenster *w = taal ? p.eng() : p.afr();
        Kies(w, 12);
        const int r = RyVan(Span(w, 1), 12);
        Knop(w, "cmdSSkraap")->click();
        QCOMPARE(p.boodskappe.size(), 1);
        // The English question is checked word for word, as the program writes it.
        QCOMPARE(p.boodskappe[0].text, taal ? QStringLiteral("Must Twaalf , and all it's athletes be deleted?")
                                             : QStringLiteral("Moet Twaalf en alle atlete van die span geskraap word?"));
        QCOMPARE(p.boodskappe[0].knoppies, desktop::Knoppies::YesNo);
        auto tel = [&](const char *sql) { return p.gids().tel(kMeet, QString::fromLatin1(sql)); };
        if (!ja) {
            QCOMPARE(tel("SELECT COUNT(*) FROM Atld20"), 3);
            QCOMPARE(tel("SELECT COUNT(*) FROM Atld30"), 9);
            QCOMPARE(tel("SELECT COUNT(*) FROM Atld37"), 9);
            QCOMPARE(tel("SELECT COUNT(*) FROM Atld28"), 3);
            // On No nothing is deleted, and the grid still lists three teams plus the header.
            QCOMPARE(Span(w, 1)->rows(), 4);
            return;
        }
        QCOMPARE(tel("SELECT COUNT(*) FROM Atld20 WHERE nommer = 12"), 0);
        QCOMPARE(tel("SELECT COUNT(*) FROM Atld20"), 2);
        QCOMPARE(tel("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = 12"), 0);
        QCOMPARE(tel("SELECT COUNT(*) FROM Atld30"), 6);
        // Team 12's range is empty, while team 1's range (1000 to 1999) and team 120's (120000 to
        // 120999) each keep their three entries.
        QCOMPARE(tel("SELECT COUNT(*) FROM Atld37 WHERE nommer BETWEEN 12000 AND 12999"), 0);
        QCOMPARE(tel("SELECT COUNT(*) FROM Atld37 WHERE nommer BETWEEN 1000 AND 1999"), 3);
        QCOMPARE(tel("SELECT COUNT(*) FROM Atld37 WHERE nommer BETWEEN 120000 AND 120999"), 3);
        QCOMPARE(tel("SELECT COUNT(*) FROM Atld28"), 2);
        QCOMPARE(tel("SELECT COUNT(*) FROM Atld28 WHERE nommer = 12"), 0);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Span(w, i)->rows(), 3);
            QCOMPARE(RyVan(Span(w, i), 12), -1);
        }
        // The team now in the deleted team's row is shown and current, so
        // that a save cannot write the deleted team's details under its number.
        const int ry = std::min(r, 2);
        QCOMPARE(Span(w, 1)->row(), ry);
        QCOMPARE(w->HuidigeSpan, int(TeksGetal(Span(w, 1)->text(ry, 3))));
        // The details shown are those of the team now current: team 1's colours or team 120's.
        QCOMPARE(Kas(w, "txtKleure")->text(), w->HuidigeSpan == 1 ? QStringLiteral("Rooi") : QStringLiteral("Wit"));
    }

    void deleteIsAllOrNothing()
    {
        ProgramLoop p;
        HoofVenster *w = p.afr();
        Kies(w, 3);
        // The trigger aborts every delete of a team row.
        p.gids().sql(kMeet, QStringLiteral("CREATE TRIGGER weier BEFORE DELETE ON Atld20 BEGIN SELECT RAISE(ABORT, 'geweier'); END"));
        p.vee();
        auto tel = [&](const char *sql) { return p.gids().tel(kMeet, QString::fromLatin1(sql)); };
        const int atlete = tel("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = 3");
        const int inskr = tel("SELECT COUNT(*) FROM Atld37 WHERE nommer BETWEEN 3000 AND 3999");
        const int aflos = tel("SELECT COUNT(*) FROM Atld28 WHERE nommer = 3");
        // Team 3 must have athletes, entries and relays, so the check shows that none of them go.
        QVERIFY(atlete > 0 && inskr > 0 && aflos > 0);
        Knop(w, "cmdSSkraap")->click();
        QCOMPARE(p.boodskappe.size(), 2); // the question, then the failure
        QVERIFY(p.boodskappe[1].text.contains(QStringLiteral("geweier")));
        QCOMPARE(tel("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = 3"), atlete);
        QCOMPARE(tel("SELECT COUNT(*) FROM Atld37 WHERE nommer BETWEEN 3000 AND 3999"), inskr);
        QCOMPARE(tel("SELECT COUNT(*) FROM Atld28 WHERE nommer = 3"), aflos);
        QCOMPARE(tel("SELECT COUNT(*) FROM Atld20 WHERE nommer = 3"), 1);
        QVERIFY(RyVan(Span(w, 1), 3) > 0);
        // The program's team recordset still holds all eight teams.
        QCOMPARE(G().rsAtld20->recordCount(), 8);
    }

    // --- marks -----------------------------------------------------------
    void markAllTeams_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }
    void markAllTeams()
    {
        QFETCH(int, taal);
        ProgramLoop p;
        HoofVenster *w = taal ? p.eng() : p.afr();
        grid::Grid *g = Span(w, 1);
        Kies(w, 2);
        // The one button toggles between marking and unmarking every team, and its caption and
        // gAlleSpanneGemerk follow.
        QPushButton *k = Knop(w, "cmdSMerk");
        QCOMPARE(k->text(), taal ? QStringLiteral("Mark") : QStringLiteral("Merk"));
        k->click();
        for (int r = 1; r < g->rows(); ++r)
            QCOMPARE(g->text(r, 2), QStringLiteral("x"));
        QCOMPARE(k->text(), taal ? QStringLiteral("Remove") : QStringLiteral("Verwyder"));
        QCOMPARE(w->gAlleSpanneGemerk, 1);
        // Only the teams tab's grid is marked. Grid 0 keeps its empty mark.
        QCOMPARE(Span(w, 0)->text(2, 2), QString()); // other grids untouched
        k->click();
        for (int r = 1; r < g->rows(); ++r)
            QCOMPARE(g->text(r, 2), QString());
        QCOMPARE(k->text(), taal ? QStringLiteral("Mark") : QStringLiteral("Merk"));
        QCOMPARE(w->gAlleSpanneGemerk, 0);
    }

    // --- handicap factor -------------------------------------------------
    void handicapFromCounts_data()
    {
        QTest::addColumn<QList<int>>("tellings");
        QTest::addColumn<QList<double>>("faktore");
        // The rows fit one reading: each factor is the team's count over the larger of 6 and the
        // smallest count, at least 1, rounded to two places with halves to even. So 9 over 8 is
        // 1.125, stored as 1.12; 11 over 8 is 1.375, stored as 1.38; 5 and 6 both give 1.
        QTest::newRow("3 6 9 12") << QList<int>{3, 6, 9, 12} << QList<double>{1, 1, 1.5, 2};
        QTest::newRow("6 7") << QList<int>{6, 7} << QList<double>{1, 1.17};
        QTest::newRow("8 9 half down to even") << QList<int>{8, 9} << QList<double>{1, 1.12};
        QTest::newRow("8 11 half up to even") << QList<int>{8, 11} << QList<double>{1, 1.38};
        QTest::newRow("5 5") << QList<int>{5, 5} << QList<double>{1, 1};
        QTest::newRow("5 6") << QList<int>{5, 6} << QList<double>{1, 1};
        QTest::newRow("5 6 12") << QList<int>{5, 6, 12} << QList<double>{1, 1, 2};
        // With no entries at all, every team gets 1.
        QTest::newRow("no entries") << QList<int>{0, 0, 0} << QList<double>{1, 1, 1};
    }
    void handicapFromCounts()
    {
        QFETCH(QList<int>, tellings);
        QFETCH(QList<double>, faktore);
        ProgramLoop p(suite::Inhoud::Leeg, 0, [&](Gids &g) {
            for (int t = 0; t < tellings.size(); ++t) {
                const int span = t + 1;
                // Every team starts with ratio 3, so a factor of 1 shows that the button wrote it.
                g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, Vrgee) VALUES (?, ?, 'S', 3)"),
                      {span, QStringLiteral("Span %1").arg(QChar('A' + t))});
                // Entries of one athlete and of several athletes count alike.
                for (int k = 0; k < tellings[t]; ++k)
                    g.sql(kMeet, QStringLiteral("INSERT INTO Atld37 (nommer, tnom) VALUES (?, ?)"),
                          {span * 1000 + 1 + k % 3, 100 + k});
            }
            // Entries of no team (team part 0, or a number no team has).
            for (int k = 0; k < 20; ++k)
                g.sql(kMeet, QStringLiteral("INSERT INTO Atld37 (nommer, tnom) VALUES (?, 1)"), {k % 2 ? 999 : 77001});
        });
        p.vee();
        HoofVenster *w = p.afr();
        const QString vrgee = Kas(w, "txtVrgee")->text();
        // The recordset position is set before the buttons and checked after each, so they must
        // leave it unchanged.
        G().rsAtld20->setAbsolutePosition(1);
        Knop(w, "cmdVgeeA")->click();
        for (int t = 0; t < tellings.size(); ++t)
            QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Vrgee FROM Atld20 WHERE nommer = ?"), {t + 1}).toDouble(),
                     faktore[t]);
        // The box shows the stored factor of the team shown.
        QCOMPARE(Kas(w, "txtVrgee")->text(), GetalTeks(faktore[w->HuidigeSpan - 1]));
        QCOMPARE(G().rsAtld20->absolutePosition(), 1);

        Knop(w, "cmdVgee1")->click();
        QCOMPARE(Kas(w, "txtVrgee")->text(), GetalTeks(1.0));
        // Ratio = 1 sets every team to 1 and shows no message.
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE Vrgee = 1")), int(tellings.size()));
        QCOMPARE(G().rsAtld20->absolutePosition(), 1);
        QVERIFY(p.boodskappe.isEmpty());
    }

    void handicapKeptBySave_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<double>("faktor");
        QTest::newRow("afr Stel Voorgee") << 0 << "cmdVgeeA" << 2.0;
        QTest::newRow("eng Set Ratio") << 3 << "cmdVgeeA" << 2.0;
        QTest::newRow("afr Voorgee = 1") << 0 << "cmdVgee1" << 1.0;
    }
    // The next save of the team shown keeps the factor just set.
    void handicapKeptBySave()
    {
        QFETCH(int, taal);
        QFETCH(QString, knop);
        QFETCH(double, faktor);
        ProgramLoop p(suite::Inhoud::Leeg, 0, [](Gids &g) {
            for (int span : {1, 2}) {
                g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, Vrgee) VALUES (?, ?, ?, 3)"),
                      {span, QStringLiteral("Span %1").arg(span), QStringLiteral("S%1").arg(span)});
                // Team 1 gets 6 entries and team 2 gets 12. Stel Voorgee gives team 2 a factor of
                // 2, which replaces the 3 its box showed.
                for (int k = 0; k < 6 * span; ++k)
                    g.sql(kMeet, QStringLiteral("INSERT INTO Atld37 (nommer, tnom) VALUES (?, ?)"), {span * 1000 + 1, 100 + k});
            }
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        Kies(w, 2);
        QCOMPARE(Kas(w, "txtVrgee")->text(), GetalTeks(3.0));
        Knop(w, qPrintable(knop))->click();
        QCOMPARE(Kas(w, "txtVrgee")->text(), GetalTeks(faktor));
        // Another field is changed, so the save writes the whole team row, and the factor just set
        // must survive it.
        Kas(w, "txtTel")->setText(QStringLiteral("012"));
        p.vee();
        Knop(w, "cmdSStoor")->click();
        QVERIFY(p.boodskappe.isEmpty());
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Vrgee FROM Atld20 WHERE nommer = 2")).toDouble(), faktor);
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Tel FROM Atld20 WHERE nommer = 2")).toString(), QStringLiteral("012"));
    }

    void handicapNoTeams()
    {
        ProgramLoop p(suite::Inhoud::Leeg);
        p.vee();
        // With no teams, both buttons run without a message and store nothing.
        Knop(p.afr(), "cmdVgeeA")->click();
        Knop(p.afr(), "cmdVgee1")->click();
        QVERIFY(p.boodskappe.isEmpty());
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20")), 0);
    }

    // --- texts -----------------------------------------------------------
    void captions_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("af");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("tipAf");
        QTest::addColumn<QString>("tipEn");
        // Adds one row: the control's object name, its Afrikaans and English captions, then its
        // Afrikaans and English tooltips.
        auto ry = [](const char *n, const char *a, const char *e, const char *ta, const char *te) {
            QTest::newRow(n) << QString::fromUtf8(n) << QString::fromUtf8(a) << QString::fromUtf8(e)
                             << QString::fromUtf8(ta) << QString::fromUtf8(te);
        };
        ry("cmdNSpan", "Nuut", "New", "Voeg 'n nuwe span by", "Add a new team");
        ry("cmdSStoor", "Stoor", "Save", "Stoor wysigings aan 'n span se data", "Save the data for the current team ");
        ry("cmdSSkraap", "Skraap", "Delete", "Skraap die span en alle atlete wat aan die span gekoppel is",
           "Delete the current team and all athletes");
        ry("cmdSMerk", "Merk", "Mark", "Merk/Verwyder merke vir alle spanne", "Mark/Unmark teams");
        ry("cmdSPItems", "Prog Items", "Prog Events", "Vertoon slegs aflosse wat op die itemlys voorkom",
           "Only display relays on the event list");
        ry("cmdPAll", "Alle Items", "All Events", "Vertoon alle beskikbare aflosse", "Display all available relays");
        ry("cmdVgeeA", "Stel Voorgee", "Set Ratio",
           "Voorgee word bereken volgens die verhouding van die aantal atlete per span",
           "Set optional score ratio according to team size");
        ry("cmdVgee1", "Voorgee = 1", "Ratio = 1",
           "Die voorgee opsie in die verslag sal geen effek op die uislae veroorsaak nie.",
           "Set the score ratio for all teams equal to 1 (ignore ratios)");
        ry("txtKleure", "Kleure:", "Colours", "Opsioneel", "Optional");
        ry("txtVrgee", "Voorgee:", "Ratio", "Vermenigvuldiger op punte indien gekies", "Optional");
        ry("txtAdres1", "Adres:", "Address", "Opsioneel", "Optional");
        // This box has no caption, so captions() skips its label.
        ry("txtAdres2", "", "", "Opsioneel", "Optional");
        ry("Text1", "Stad/Dorp:", "City/Town", "Opsioneel", "Optional");
        ry("txtPkode", "Poskode", "PCode", "Opsioneel", "Optional");
        ry("txtBestuurder", "Bestuurder:", "Manager", "Opsioneel", "Optional");
        ry("txtTel", "Telefoon", "Telephone", "Opsioneel", "Optional");
        ry("txtSelf", "selfoon:", "Cell", "Opsioneel", "Optional");
        ry("txtEpos", "E-Pos:", "E-Mail", "Opsioneel", "Optional");
        ry("txtFax", "Faks:", "Fax", "Opsioneel", "Optional");
    }
    void captions()
    {
        QFETCH(QString, naam);
        QFETCH(QString, af);
        QFETCH(QString, en);
        QFETCH(QString, tipAf);
        QFETCH(QString, tipEn);
        ProgramLoop p;
        for (HoofVenster *w : {p.afr(), p.eng()}) {
            const bool eng = w == p.eng();
            QWidget *c = Kry<QWidget>(w, naam);
            QVERIFY(c);
            // Every control sits directly on page 0 of the window.
            QCOMPARE(c->parentWidget(), w->blad(0));
            QCOMPARE(c->toolTip(), eng ? tipEn : tipAf);
            // A button carries its own caption. Any other control is captioned by a label named
            // "lbl_" plus its name.
            if (auto *k = qobject_cast<QPushButton *>(c)) {
                QCOMPARE(k->text(), eng ? en : af);
            } else if (!af.isEmpty()) {
                const QString lbl = QStringLiteral("lbl_") + naam;
                QLabel *l = Kry<QLabel>(w, lbl);
                QVERIFY(l);
                QCOMPARE(l->text(), eng ? en : af);
            }
        }
    }

    void gridLayout()
    {
        ProgramLoop p;
        // The expected layout of one grid: its index, the first header in each language, four
        // widths, the English width of column 1, whether column 2 is hidden, its page and its
        // font.
        struct Kol {
            int grid;
            const char *kop1Af, *kop1En;
            int wydte[4];
            int wydteEn1;
            bool versteek2;
            int blad;
            const char *font;
        };
        const Kol kolomme[3] = {{0, "Afkort", "Abr", {1380, 555, 180, 690}, 555, false, 1, "MS Sans Serif"},
                                {1, "Afkort", "Abbriv", {1530, 780, 180, 690}, 765, false, 0, "MS Sans Serif"},
                                {2, "Afkort", "Abr", {1155, 420, 180, 690}, 420, true, 5, "Arial Narrow"}};
        for (HoofVenster *w : {p.afr(), p.eng()}) {
            const bool eng = w == p.eng();
            for (const Kol &k : kolomme) {
                grid::Grid *g = Span(w, k.grid);
                QCOMPARE(g->parentWidget(), w->blad(k.blad));
                QCOMPARE(g->cols(), 4);
                QCOMPARE(g->text(0, 0), eng ? QStringLiteral("Team") : QStringLiteral("Span"));
                // Column 3's header reads "Nommer" in both windows, and column 3 is hidden in
                // every grid.
                QCOMPARE(g->text(0, 1), QString::fromLatin1(eng ? k.kop1En : k.kop1Af));
                QCOMPARE(g->text(0, 2), QString());
                QCOMPARE(g->text(0, 3), QStringLiteral("Nommer"));
                QVERIFY(g->colHidden(3));
                // Only grid 2 hides its mark column.
                QCOMPARE(g->colHidden(2), k.versteek2);
                QVERIFY(!g->colHidden(0) && !g->colHidden(1));
                for (int c = 0; c < 4; ++c)
                    QCOMPARE(g->colWidth(c), c == 1 && eng ? k.wydteEn1 : k.wydte[c]);
                QCOMPARE(g->font().family(), QString::fromLatin1(k.font));
            }
        }
    }
};

// QTEST_MAIN supplies main() for the test class. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TstTeams)
#include "tst_teams.moc"
