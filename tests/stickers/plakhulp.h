#pragma once
// Helpers of the stickers tests: a small meet of two teams written into an
// empty program folder, and the stickers tab's controls as the user finds
// them.

#include "app/venster.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "platform/grid/grid.h"
#include "platform/printdoc/dokument.h"
#include "report/frmpp.h"
#include "stickers/plakkers.h"
#include "support/program.h"
#include "teams/spanne.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

namespace pk {

const QString kMeet = QStringLiteral("Tdd00.mdb");

inline void Span(toets::Gids &g, int nommer, const QString &naam, const QString &afkort)
{
    g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee) VALUES (?,?,?,'S',1)"),
          {nommer, naam, afkort});
}

inline void Atleet(toets::Gids &g, int span, int nommer, const QString &naam, const QString &van, const QString &sm,
                   int oud, const QString &id = QString())
{
    g.sql(kMeet,
          QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Bnom, ID, Span) VALUES (?,?,?,?,?,?,?,?,'')"),
          {span, nommer, naam, van, sm, oud, span * 100 + nommer, id});
}

inline void Inskryf(toets::Gids &g, int sleutel, int tnom, int vlak)
{
    g.sql(kMeet,
          QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Wind, Rk, PB1, PB2) "
                         "VALUES (?,?,0,0,0,0,0,0,?,0,' ',' ',0)"),
          {sleutel, tnom, vlak});
}

inline void Prog(toets::Gids &g, int nommer, int tnom, int vlak, const QString &tyd)
{
    g.sql(kMeet, QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak, Tyd) VALUES (?,'',?,?,?)"),
          {nommer, tnom, vlak, tyd});
}

inline int Item100S13() { return suite::ItemNommer(1, QStringLiteral("S"), 13); }
inline int ItemVerS13() { return suite::ItemNommer(42, QStringLiteral("S"), 13); }
inline int Item100M25() { return suite::ItemNommer(1, QStringLiteral("M"), 25); }
inline int Item100S19() { return suite::ItemNommer(1, QStringLiteral("S"), 19); }
inline int Item100S25() { return suite::ItemNommer(1, QStringLiteral("S"), 25); }

// Team 1 "Rooi" (RD): Jan Botha (S 13, ID 0101; 100m heats and final,
// long jump), Piet Nel (S 13; 100m of 19 and of 25), Sara Smit (M 25; 100m),
// Anna Venter (M 12). Team 2 "Blou" (BL): Koos Kok (S 14). The meet program
// holds the 100m of boys of 13 twice: heats at 09:00, final at 14:30.
inline void Meet(toets::Gids &g)
{
    Span(g, 1, QStringLiteral("Rooi"), QStringLiteral("RD"));
    Span(g, 2, QStringLiteral("Blou"), QStringLiteral("BL"));
    Atleet(g, 1, 1, QStringLiteral("Jan"), QStringLiteral("Botha"), QStringLiteral("S"), 13, QStringLiteral("0101"));
    Atleet(g, 1, 2, QStringLiteral("Piet"), QStringLiteral("Nel"), QStringLiteral("S"), 13);
    Atleet(g, 1, 3, QStringLiteral("Sara"), QStringLiteral("Smit"), QStringLiteral("M"), 25);
    Atleet(g, 1, 4, QStringLiteral("Anna"), QStringLiteral("Venter"), QStringLiteral("M"), 12);
    Atleet(g, 2, 1, QStringLiteral("Koos"), QStringLiteral("Kok"), QStringLiteral("S"), 14);
    Inskryf(g, 1001, Item100S13(), 3);
    Inskryf(g, 1001, Item100S13(), 0);
    Inskryf(g, 1001, ItemVerS13(), 0);
    Inskryf(g, 1002, Item100S19(), 0);
    Inskryf(g, 1002, Item100S25(), 0);
    Inskryf(g, 1003, Item100M25(), 0);
    Prog(g, 1, Item100S13(), 3, QStringLiteral("09:00"));
    Prog(g, 2, Item100S13(), 0, QStringLiteral("14:30"));
}

inline PlakkerBlad &Tab(HoofVenster *w) { return w->plakkers(); }
inline grid::Grid *Plak(HoofVenster *w) { return toets::Kry<grid::Grid>(w, QStringLiteral("flxPlak")); }
inline grid::Grid *Aplk(HoofVenster *w) { return toets::Kry<grid::Grid>(w, QStringLiteral("flxAplk")); }
inline QPushButton *Knop(HoofVenster *w, const char *naam) { return toets::Kry<QPushButton>(w, QString::fromLatin1(naam)); }
inline QCheckBox *Kies(HoofVenster *w, const char *naam) { return toets::Kry<QCheckBox>(w, QString::fromLatin1(naam)); }
inline QFrame *PicS(HoofVenster *w, int i) { return toets::Kry<QFrame>(w, QStringLiteral("picS(%1)").arg(i)); }

// A click on a team in the stickers tab's team grid.
inline bool KiesSpan(HoofVenster *w, int span)
{
    grid::Grid *g = toets::Kry<grid::Grid>(w, QStringLiteral("flxSpan(2)"));
    for (int r = 1; r < g->rows(); ++r)
        if (int(TeksGetal(g->text(r, 3))) == span) {
            g->clickCell(r, 0);
            return true;
        }
    return false;
}

// The nine layout values typed into flxPlak column 2 (as a user would).
inline void Tik(HoofVenster *w, const QStringList &waardes)
{
    for (int r = 0; r < waardes.size() && r < 9; ++r)
        Plak(w)->editCell(r, 2, waardes[r]);
}

inline QStringList Waardes(HoofVenster *w)
{
    QStringList l;
    for (int r = 0; r < 9; ++r)
        l << Plak(w)->text(r, 2);
    return l;
}

// The row of an athlete (column 0) in flxAplk, or -1.
inline int AtleetRy(HoofVenster *w, const QString &naam)
{
    for (int r = 1; r < Aplk(w)->rows(); ++r)
        if (Aplk(w)->text(r, 0) == naam)
            return r;
    return -1;
}

inline printdoc::Dokument &Dok() { return report::Vsp(); }

} // namespace pk
