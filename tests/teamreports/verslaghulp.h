/*
 * Writes one small, fixed meet straight into the meet file through a toets::Gids, and gives the
 * team report tests short ways to reach the report page, the teams tab's grid and the preview's
 * pages. Prog, Span, Atleet, Inskryf and Aflos each bind their arguments into one fixed INSERT,
 * into Atld40, Atld20, Atld30, Atld37 and Atld28 in turn. Meet calls them to build the teams,
 * athletes, program lines and entries the tests expect. Merk sets the marks in the teams grid.
 * Tekste, Tabelle and Lyf read back whatever report::Vsp() holds, page by page, so they show the
 * last preview that was built.
 */
#pragma once
// Helpers of the team report tests: a small meet written into an empty
// program folder, the teams tab's report controls, and reading back the
// preview's document.

#include "app/venster.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "data/suitebou.h"
#include "platform/grid/grid.h"
#include "platform/printdoc/dokument.h"
#include "report/frmpp.h"
#include "support/program.h"
#include "teamreports/verslae.h"
#include "teams/spanne.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace sv {

// The meet file that every helper below writes with SQL.
const QString kMeet = QStringLiteral("Tdd00.mdb");

// Passes the gender and age on to suite::ItemNommer in the order (soort, gender, age), which is
// not the order of this helper's own parameters. With no extra arguments the item is for age 17,
// "S".
inline int Item(int soort, int oud = 17, const char *sm = "S")
{
    return suite::ItemNommer(soort, QString::fromLatin1(sm), oud);
}
inline int A() { return Item(1); }         // 100m boys U17
inline int C() { return Item(42); }        // long jump boys U17
inline int D() { return Item(17); }        // 4x100m relay boys U17
inline int F() { return Item(1, 15, "M"); } // 100m girls U15

// Stores SM as 'S' and Vrgee as 1 for every team. Only the number, name, abbreviation, e-mail,
// colours and manager come from the caller.
inline void Span(toets::Gids &g, int nommer, const QString &naam, const QString &afkort, const QString &epos,
                 const QString &kleure = QString(), const QString &bestuurder = QString())
{
    g.sql(kMeet,
          QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee, Epos, Kleure, Bestuurder) "
                         "VALUES (?,?,?,'S',1,?,?,?)"),
          {nommer, naam, afkort, epos, kleure, bestuurder});
}
// Bnom is derived from the team and athlete numbers: team 1's athlete 2 gets 1 * 100 + 2 = 102. ID
// and Span are stored as empty texts.
inline void Atleet(toets::Gids &g, int span, int nommer, const QString &naam, const QString &van, const QString &sm,
                   int oud)
{
    g.sql(kMeet,
          QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Bnom, ID, Span) VALUES (?,?,?,?,?,?,?,'','')"),
          {span, nommer, naam, van, sm, oud, span * 100 + nommer});
}
// The values are bound in the order the INSERT's columns need, so vlak goes last even though it is
// declared before been and baan. For example, Inskryf(g, 1001, A(), 11.7, 1, 0, 3, 2, 5) stores
// Uvlak 3, Been 2 and Baan 5. Pnt and Wind are always 0.
inline void Inskryf(toets::Gids &g, int sleutel, int tnom, double pres, int plek, double tpnt, int vlak = 0,
                    int been = 0, int baan = 0)
{
    g.sql(kMeet,
          QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Wind, Rk, PB1, PB2) "
                         "VALUES (?,?,?,?,0,?,?,?,?,0,' ',' ',0)"),
          {sleutel, tnom, pres, plek, tpnt, been, baan, vlak});
}
// A relay entry is keyed by the team number itself, not by an athlete key. Been and Baan are fixed
// at 0 and PB1 is fixed at '0'.
inline void Aflos(toets::Gids &g, int span, int tnom, double pres, int plek, double tpnt, int vlak = 0)
{
    g.sql(kMeet,
          QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Rk, PB1, PB2) "
                         "VALUES (?,?,?,?,0,?,0,0,?,' ','0',0)"),
          {span, tnom, pres, plek, tpnt, vlak});
}
// The round passed as vlak is stored in UFvlak, and the time as text in Tyd. Sub and Draws are
// left as empty texts.
inline void Prog(toets::Gids &g, int nommer, int tnom, const QString &tyd, int vlak = 0)
{
    g.sql(kMeet, QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak, Tyd, Draws) VALUES (?,'',?,?,?,'')"),
          {nommer, tnom, vlak, tyd});
}

// Teams Alfa (1), Beta (2, 31 entries, no address), Gamma (3), Delta (4,
// address with blanks around it, no athletes).
inline void Meet(toets::Gids &g)
{
    // Item A is on the program twice, in round 3 at 09:00 and round 0 at 11:00, so the tests can
    // tell a heat from a final. Item F is on the program in round 1 only.
    Prog(g, 1, A(), QStringLiteral("09:00"), 3);
    Prog(g, 5, A(), QStringLiteral("11:00"), 0);
    Prog(g, 7, F(), QStringLiteral("08:30"), 1);
    Prog(g, 12, C(), QStringLiteral("10:00"), 0);
    Prog(g, 42, D(), QStringLiteral("10:30"), 0);
    Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"), QStringLiteral("span1@skool.example"),
         QStringLiteral("Rooi"), QStringLiteral("Mnr. Botha"));
    Span(g, 2, QStringLiteral("Beta"), QStringLiteral("BET"), QString(), QString(), QStringLiteral("Me. Smit"));
    Span(g, 3, QStringLiteral("Gamma"), QStringLiteral("GAM"), QStringLiteral("span3@skool.example"),
         QStringLiteral("Blou"));
    Span(g, 4, QStringLiteral("Delta"), QStringLiteral("DEL"), QStringLiteral("  span4@skool.example  "));
    Atleet(g, 1, 1, QStringLiteral("Jan"), QStringLiteral("Botha"), QStringLiteral("S"), 17);
    Atleet(g, 1, 2, QStringLiteral("Piet"), QStringLiteral("Adams"), QStringLiteral("S"), 20);
    Atleet(g, 1, 3, QStringLiteral("Anna"), QStringLiteral("Coetzee"), QStringLiteral("M"), 15);
    // The entry keys follow team * 1000 + athlete: 1001 is Alfa's athlete 1 (Jan) and 1003 is
    // athlete 3 (Anna).
    Inskryf(g, 1001, A(), 11.5, 1, 30);         // final winner: gold
    Inskryf(g, 1001, A(), 11.7, 1, 0, 3, 2, 5); // heat winner: no medal
    Inskryf(g, 1001, C(), 6.25, 4, 12);
    Inskryf(g, 1002, A(), 0.1, 0, 0);           // DNS
    Inskryf(g, 1002, C(), 0, 0, 0);             // no result
    Inskryf(g, 1003, F(), 65.3, 3, 7.5, 1);     // final on time, bronze
    Aflos(g, 1, D(), 50.12, 2, 20);
    Aflos(g, 1, D(), 0.3, 0, 0, 3);             // heat: DNF
    Atleet(g, 2, 1, QStringLiteral("Koos"), QStringLiteral("Venter"), QStringLiteral("S"), 17);
    // Thirty-one identical entries for Beta's only athlete, all without a result or place.
    for (int i = 0; i < 31; ++i)
        Inskryf(g, 2001, C(), 0, 0, 0);
    Atleet(g, 3, 1, QStringLiteral("Sarie"), QStringLiteral("Marais"), QStringLiteral("M"), 15);
    Inskryf(g, 3001, F(), 13.2, 2, 9);
}

inline SpanVerslagBlad &V(HoofVenster *w) { return w->verslae(); }
// Grid 1 of the teams tab's flxSpan grids is the one Merk and the tests mark.
inline grid::Grid *Spanne(HoofVenster *w) { return w->spanne().flxSpan[1]; }

// Marks exactly the teams named (by abbreviation) in the teams tab's grid.
inline void Merk(HoofVenster *w, const QStringList &afkortings)
{
    // Row 0 is the header. Column 1 holds the abbreviation and column 2 the mark. Every row that
    // is not named gets an empty text, so earlier marks are cleared.
    grid::Grid *g = Spanne(w);
    for (int r = 1; r < g->rows(); ++r)
        g->setText(r, 2, afkortings.contains(g->text(r, 1)) ? QStringLiteral("x") : QString());
}

// Every line of text and every table of the preview's document.
inline QStringList Tekste()
{
    QStringList t;
    auto &vsp = report::Vsp();
    // Pages are read in order from 0, so the lines of page 1 follow all those of page 0.
    for (int b = 0; b < vsp.aantalBladsye(); ++b)
        t << vsp.tekste(b);
    return t;
}
inline QList<printdoc::Tabel> Tabelle()
{
    QList<printdoc::Tabel> t;
    auto &vsp = report::Vsp();
    for (int b = 0; b < vsp.aantalBladsye(); ++b)
        t << vsp.tabelle(b);
    return t;
}
// The body rows of a table (header left out).
inline QList<QStringList> Lyf(const printdoc::Tabel &t)
{
    QList<QStringList> r = t.tekste();
    // Only a table that says it has a header loses its first row, and an empty table is returned
    // as it is.
    if (t.heeftKop && !r.isEmpty())
        r.removeFirst();
    return r;
}

} // namespace sv
