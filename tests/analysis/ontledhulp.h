/*
 * Each seeding helper sends one parameterised INSERT into the meet file kMeet through the Gids and
 * fills every column a test does not name with zero or blank text. The readers turn a grid's data
 * rows, or the first table of a preview page, into lists of strings that a test compares whole.
 * The seeding helpers run inside the setup callback a test hands to toets::ProgramLoop, as Meet in
 * tst_inskryffoute does.
 */
#pragma once
// Helpers of the analysis tests: small meets written into an empty program
// folder, the statistics tab's controls, and reading back the preview's
// document.

#include "analysis/ontleding.h"
#include "app/venster.h"
#include "draw/loting.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "data/suitebou.h"
#include "platform/grid/grid.h"
#include "platform/printdoc/dokument.h"
#include "report/frmpp.h"
#include "support/program.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

namespace ot {

const QString kMeet = QStringLiteral("Tdd00.mdb");

inline void Span(toets::Gids &g, int nommer, const QString &naam, const QString &afkort)
{
    g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee) VALUES (?,?,?,'S',1)"),
          {nommer, naam, afkort});
}

inline void Atleet(toets::Gids &g, int span, int nommer, const QString &naam, const QString &van,
                   const QString &sm = QStringLiteral("S"), int oud = 17)
{
    // Bnom is derived as span * 100 + nommer, so athlete 3 of team 2 gets 203; ID and Span are
    // stored as empty text.
    g.sql(kMeet,
          QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Bnom, ID, Span) VALUES (?,?,?,?,?,?,?,'','')"),
          {span, nommer, naam, van, sm, oud, span * 100 + nommer});
}

inline void Inskryf(toets::Gids &g, int sleutel, int tnom, int vlak = 0, const QVariant &been = 0)
{
    // The entry key goes into nommer as it is given; been is a QVariant so a test can store
    // something other than a number in Been, and Rk and PB1 are stored as a single blank.
    g.sql(kMeet,
          QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Wind, Rk, PB1, PB2) "
                         "VALUES (?,?,0,0,0,0,?,0,?,0,' ',' ',0)"),
          {sleutel, tnom, been, vlak});
}

inline void Aflos(toets::Gids &g, int span, int tnom, int been = 0)
{
    // A relay entry is keyed by the team number alone; unlike Inskryf, its PB1 is the text '0'.
    g.sql(kMeet,
          QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Rk, PB1, PB2) "
                         "VALUES (?,?,0,0,0,0,?,0,0,' ','0',0)"),
          {span, tnom, been});
}

inline void Prog(toets::Gids &g, int nommer, int tnom, const QString &tyd = QStringLiteral("09:00"), int vlak = 0,
                 const QString &dag = QString(), const QString &sub = QString())
{
    // The item number goes into Tabverw, the round into UFvlak and the day text into Draws.
    g.sql(kMeet, QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak, Tyd, Draws) VALUES (?,?,?,?,?,?)"),
          {nommer, sub, tnom, vlak, tyd, dag});
}

inline int Item(int soort, int oud = 17, const char *sm = "S")
{
    // The item number for a kind, gender and age, taken from suite::ItemNommer so tests and the
    // program agree on it.
    return suite::ItemNommer(soort, QString::fromLatin1(sm), oud);
}

inline OntledingBlad &O(HoofVenster *w) { return w->ontleding(); }

// The cells of a grid's data rows (shown and hidden), columns c1..c2.
inline QList<QStringList> Rye(grid::Grid *f, int c1, int c2, bool netSigbaar = false)
{
    QList<QStringList> uit;
    for (int r = 1; r < f->rows(); ++r) {
        // Row 0 is the header and is skipped by starting at 1; hidden rows are kept unless
        // netSigbaar is set.
        if (netSigbaar && f->rowHidden(r))
            continue;
        QStringList ry;
        for (int c = c1; c <= c2; ++c)
            ry << f->text(r, c);
        uit << ry;
    }
    return uit;
}

// The preview's document.
inline printdoc::Dokument &Vsp() { return report::Vsp(); }

// The data rows of page p's table (without its header row).
inline QList<QStringList> BladsyRye(int p)
{
    const auto t = Vsp().tabelle(p);
    if (t.isEmpty())
        return {};
    QList<QStringList> r = t.first().tekste();
    // The first row is dropped only when the table says it is a header, so a table without a
    // header keeps all its rows.
    if (t.first().heeftKop && !r.isEmpty())
        r.removeFirst();
    return r;
}

} // namespace ot
