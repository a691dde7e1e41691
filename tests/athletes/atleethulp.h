#pragma once
// Shared helpers of the athletes-tab tests: rows of our own test team in
// the sample meet, the team selection, finding rows and reading messages.

#include "app/venster.h"
#include "athletes/atlete.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "platform/grid/grid.h"
#include "support/program.h"
#include "teams/spanne.h"

#include <QPushButton>
#include <QStringList>

namespace hulp {

// The test teams (the sample meet's teams are 1 to 8).
constexpr int kSpan = 20;
constexpr int kSpan2 = 21;

inline void Span(toets::Gids &g, int nommer, const QString &naam)
{
    g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, Vrgee) VALUES (?,?,?,1)"),
          {nommer, naam, naam.left(4)});
}

inline void Atleet(toets::Gids &g, int span, int nommer, const QString &naam, const QString &van, const QString &sm,
                   int oud, const QVariant &bnom = QVariant(), const QString &skakel = QString(),
                   const QString &id = QString())
{
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Bnom, ID, Span) VALUES (?,?,?,?,?,?,?,?,?)"),
          {span, nommer, naam, van, sm, oud, bnom, id, skakel});
}

inline void Inskrywing(toets::Gids &g, int sleutel, int tnom, double pres = 0, int uvlak = 0,
                       const QString &pb1 = QStringLiteral(" "), double pb2 = 0, int been = 0, int baan = 0)
{
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Wind, Rk, PB1, PB2) "
                         "VALUES (?,?,?,0,0,0,?,?,?,0,' ',?,?)"),
          {sleutel, tnom, pres, been, baan, uvlak, pb1, pb2});
}

inline int Tel(toets::Gids &g, const QString &sql, const QVariantList &params = {})
{
    return g.tel(QStringLiteral("Tdd00.mdb"), sql, params);
}

inline QVariant Waarde(toets::Gids &g, const QString &sql, const QVariantList &params = {})
{
    return g.sql(QStringLiteral("Tdd00.mdb"), sql, params);
}

inline AtleetBlad &Tab(HoofVenster *w) { return w->atlete(); }
inline grid::Grid *Lys(HoofVenster *w) { return w->atlete().flxAtleet; }
inline grid::Grid *Items(HoofVenster *w, int i = 0) { return w->atlete().flxItems[size_t(i)]; }

// Selects a team as the team click does for the athletes tab: the team
// grid's row, HuidigeSpan, the athlete list and the entry grids.
inline void KiesSpan(HoofVenster *w, int span)
{
    grid::Grid *s = w->spanne().flxSpan[0];
    int ry = -1;
    for (int r = 1; r < s->rows() && ry < 0; ++r)
        if (int(TeksGetal(s->text(r, 3))) == span)
            ry = r;
    if (ry < 0) {
        if (s->cols() < 4)
            s->setCols(4);
        s->addItem({QString(), QString(), QString(), QString::number(span)});
        ry = s->rows() - 1;
    }
    s->setRow(ry);
    w->HuidigeSpan = span;
    w->atlete().VulSpanAtlete();
    w->atlete().VulItems();
}

// The first athlete-list row with this first name, or -1.
inline int Ry(HoofVenster *w, const QString &naam)
{
    grid::Grid *g = Lys(w);
    for (int r = 1; r < g->rows(); ++r)
        if (g->text(r, 0) == naam)
            return r;
    return -1;
}

inline void KiesAtleet(HoofVenster *w, const QString &naam)
{
    Lys(w)->clickCell(Ry(w, naam), 0);
}

// The entry-grid row of an item number, or -1.
inline int RyVanItem(grid::Grid *g, int tnom)
{
    for (int r = 1; r < g->rows(); ++r)
        if (int(TeksGetal(g->text(r, 12))) == tnom)
            return r;
    return -1;
}

inline void Klik(grid::Grid *g, int r) { g->clickCell(r, 1); }

inline QPushButton *Knop(HoofVenster *w, const QString &naam) { return toets::Kry<QPushButton>(w, naam); }

// "New" in a window: the new row of the athlete list.
inline int NuweRy(HoofVenster *w)
{
    Knop(w, QStringLiteral("cmdNAtleet"))->click();
    return Lys(w)->rows() - 1;
}

// Answers the questions in turn (then Yes) and records every text. Set up
// after the program has started; the program's end removes it.
struct Antwoorde {
    QStringList tekste;
    QList<desktop::Antwoord> rye;
    explicit Antwoorde(QList<desktop::Antwoord> a) : rye(std::move(a))
    {
        desktop::stelHanteerder([this](const desktop::Boodskap &b) {
            tekste << b.text;
            if (b.knoppies == desktop::Knoppies::Ok)
                return desktop::Antwoord::Ok;
            return rye.isEmpty() ? desktop::Antwoord::Yes : rye.takeFirst();
        });
    }
};

inline QStringList Kolom(grid::Grid *g, int c)
{
    QStringList l;
    for (int r = 1; r < g->rows(); ++r)
        l << g->text(r, c);
    return l;
}

} // namespace hulp
