/*
 * Helpers for the draw tests. Span, Atleet, Inskryf, Aflos and Prog each insert one row into
 * Tdd00.mdb through the test guide, and SpanMetAtlete joins them into a team whose athletes are
 * all entered for one item and round. ItemLysRy, LeesLys and LeesInskrywings read back what the
 * draw tab shows and what the entry tables hold. Druk, Bane and Metode set controls and press
 * buttons so that the window's own handlers do the work.
 */
#pragma once
// Helpers of the draw tests: small meets written into an empty program
// folder, and reading the draw tab as the user sees it.

#include "app/venster.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "draw/loting.h"
#include "platform/grid/grid.h"
#include "support/program.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace lt {

inline void Span(toets::Gids &g, int nommer, const QString &naam, const QString &afkort)
{
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee) VALUES (?,?,?,'S',1)"),
          {nommer, naam, afkort});
}

inline void Atleet(toets::Gids &g, int span, int nommer, const QString &naam, const QString &van,
                   const QString &sm = QStringLiteral("S"), int oud = 17, int bnom = 0)
{
    // A bnom of 0 is replaced by span * 100 + nommer, so team 20's athlete 3 gets 2003; ID and
    // Span are always written empty.
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Bnom, ID, Span) VALUES (?,?,?,?,?,?,?,'','')"),
          {span, nommer, naam, van, sm, oud, bnom ? bnom : span * 100 + nommer});
}

// The result fields are written as zero and Rk as a blank, so the entry starts undrawn apart from
// the heat and lane given.
inline void Inskryf(toets::Gids &g, int sleutel, int tnom, int vlak, const QString &pb1 = QStringLiteral(" "),
                    double pb2 = 0, int been = 0, int baan = 0)
{
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Wind, Rk, PB1, PB2) "
                         "VALUES (?,?,0,0,0,0,?,?,?,0,' ',?,?)"),
          {sleutel, tnom, been, baan, vlak, pb1, pb2});
}

inline void Aflos(toets::Gids &g, int span, int tnom, int vlak, const QString &pb1 = QStringLiteral("0"),
                  double pb2 = 0)
{
    // A relay row is keyed by the team number in nommer, not by an athlete key.
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Rk, PB1, PB2) "
                         "VALUES (?,?,0,0,0,0,0,0,?,' ',?,?)"),
          {span, tnom, vlak, pb1, pb2});
}

inline void Prog(toets::Gids &g, int nommer, int tnom, int vlak, const QString &sub = QString())
{
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak, Tyd) VALUES (?,?,?,?,'09:00')"),
          {nommer, sub, tnom, vlak});
}

// A team with `n` athletes (numbers 1..n) entered for item tnom in round vlak.
inline void SpanMetAtlete(toets::Gids &g, int span, const QString &naam, const QString &afkort, int n, int tnom,
                          int vlak)
{
    Span(g, span, naam, afkort);
    for (int a = 1; a <= n; ++a) {
        // Names such as N20_3 and V20_3 keep every athlete distinct across teams, so a test can
        // find one row by name.
        Atleet(g, span, a, QStringLiteral("N%1_%2").arg(span).arg(a), QStringLiteral("V%1_%2").arg(span).arg(a));
        Inskryf(g, AtleetSleutel(span, a), tnom, vlak);
    }
}

inline grid::Grid *ILys(HoofVenster *w) { return w->loting().flxILys; }
inline grid::Grid *Lys(HoofVenster *w) { return w->loting().flxAtlete; }

// The row of the item list for item `tnom` and round `vlak` (-1: none).
inline int ItemLysRy(HoofVenster *w, int tnom, int vlak)
{
    // Row 0 is the header, so the search starts at row 1. Column 6 holds the item number and
    // column 5 the round.
    for (int r = 1; r < ILys(w)->rows(); ++r)
        if (int(TeksGetal(ILys(w)->text(r, 6))) == tnom && int(TeksGetal(ILys(w)->text(r, 5))) == vlak)
            return r;
    return -1;
}

// One draw-grid row as the user reads it.
struct Ry {
    QString naam, van, span;
    int lopie = 0, baan = 0, vlak = 0, sleutel = 0;
    QString vlakTeks;
};

inline QList<Ry> LeesLys(HoofVenster *w)
{
    QList<Ry> l;
    grid::Grid *f = Lys(w);
    // Only the columns the tests check are read: the texts from 0 to 2, the numbers from 3 to 5
    // and 12, and the round text from 9.
    for (int r = 1; r < f->rows(); ++r) {
        Ry y;
        y.naam = f->text(r, 0);
        y.van = f->text(r, 1);
        y.span = f->text(r, 2);
        y.lopie = int(TeksGetal(f->text(r, 3)));
        y.baan = int(TeksGetal(f->text(r, 4)));
        y.vlak = int(TeksGetal(f->text(r, 5)));
        y.vlakTeks = f->text(r, 9);
        y.sleutel = int(TeksGetal(f->text(r, 12)));
        l << y;
    }
    return l;
}

// The stored heat, lane and round of every entry of an item, by key.
struct Gestoor {
    int been = 0, baan = 0, uvlak = 0;
    // Comparing all three fields lets QCOMPARE check two whole maps from LeesInskrywings.
    bool operator==(const Gestoor &o) const { return been == o.been && baan == o.baan && uvlak == o.uvlak; }
};

inline QMap<int, Gestoor> LeesInskrywings(const QString &tabel, int tnom)
{
    QMap<int, Gestoor> m;
    auto rs = G().dbMeet->openRecordset(QStringLiteral("Select nommer, Been, Baan, Uvlak from %1 Where tnom = ?").arg(tabel),
                                        {tnom});
    // moveFirst is called only when the recordset has rows. If a key appears twice, the later row
    // replaces the earlier one in the map.
    for (rs->isEmpty() ? void() : rs->moveFirst(); !rs->eof(); rs->moveNext())
        m.insert(int(rs->integer(QStringLiteral("nommer"))),
                 {int(rs->integer(QStringLiteral("Been"))), int(rs->integer(QStringLiteral("Baan"))),
                  int(rs->integer(QStringLiteral("Uvlak")))});
    return m;
}

// Clicks a button as the user does (the frame that holds it is made visible first).
inline void Druk(HoofVenster *w, const QString &naam)
{
    auto *k = toets::Kry<QPushButton>(w, naam);
    // In a void function QVERIFY2 returns on failure, so a missing button ends the call here with
    // its name as the message.
    QVERIFY2(k, qPrintable(naam));
    LotingBlad &l = w->loting();
    // If the button sits in a FraTipe frame whose index is not TipeRaam, cmdHuidig is clicked by
    // mouse before the button itself.
    for (int i = 0; i < 2; ++i)
        if (k->parentWidget() == static_cast<QWidget *>(l.FraTipe[i]) && w->TipeRaam != i)
            QTest::mouseClick(l.cmdHuidig, Qt::LeftButton);
    k->click();
}

inline void Bane(HoofVenster *w, const QString &bane)
{
    LotingBlad &l = w->loting();
    // The box is ticked so that the text in txtBane is the lane count in force, as the forced
    // cases of the lanes tests show.
    l.chkForseer->setChecked(true);
    l.txtBane->setText(bane);
}

// m is used as an index into optMetode without a range check.
inline void Metode(HoofVenster *w, int m) { w->loting().optMetode[m]->setChecked(true); }

} // namespace lt
