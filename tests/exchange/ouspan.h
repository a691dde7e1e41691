#pragma once
// Team 5 ("Ou Span", "OS") of the workbook tests, with every detail, bibs,
// an athlete without an age, drawn entries with results and relay entries;
// its export, and the state of the tables an import writes.

#include "exchange/invoerhulp.h"
#include "platform/grid/grid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

namespace toets {

inline int N(int kind, const char *sm, int oud) { return suite::ItemNommer(kind, QString::fromLatin1(sm), oud); }

// Team 5 with all its details, bibs, an athlete without an age, entries
// in heats and finals with results, relay entries of both sexes with seed
// times; team 7 beside it.
inline void Spanne(Gids &g)
{
    g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee, Kleure, Bestuurder, Adres1, Adres2, Plek, "
                                "Pkode, Tel, Fax, Self, Epos) VALUES (5, 'Ou Span', 'OS', 'S', 0.8, 'Rooi', 'Mnr Bestuurder', "
                                "'Straat 1', 'Buurt', 'Pretoria', '0081', '012 345 6789', '012 1', '082 123 4567', 'os@skool.co.za')"));
    g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee) VALUES (7, 'Ander', 'AND', 'S', 1)"));
    const QString atl = QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Bnom, ID, Span) VALUES (?,?,?,?,?,?,?,?,?)");
    g.sql(kMeet, atl, {5, 1, QStringLiteral("Jan"), QStringLiteral("Botha"), QStringLiteral("S"), 13, 101,
                       QStringLiteral("0801015000087"), QStringLiteral(" 5001")});
    g.sql(kMeet, atl, {5, 4, QStringLiteral("Anri"), QStringLiteral("Venter"), QStringLiteral("M"), 14, 102, QString(), QString()});
    g.sql(kMeet, atl, {5, 7, QStringLiteral("Koos"), QStringLiteral("Sonder"), QStringLiteral("S"), QVariant(), QVariant(), QString(), QString()});
    g.sql(kMeet, atl, {5, 9, QStringLiteral("Piet"), QStringLiteral("Smit"), QStringLiteral("S"), 13, 104, QString(), QString()});
    g.sql(kMeet, atl, {7, 1, QStringLiteral("Ander"), QStringLiteral("Een"), QStringLiteral("S"), 13, 201, QString(), QString()});
    const QString ins = QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Wind, Uvlak, PB1, PB2) "
                                       "VALUES (?,?,?,?,?,0,?,?,0,?,?,?)");
    // Jan: 100m heat (lane 4, 12.31 s, 2nd) and final; long jump.
    g.sql(kMeet, ins, {5001, N(1, "S", 13), 12.31, 2, 0, 1, 4, 3, QStringLiteral("12.5"), 12.5});
    g.sql(kMeet, ins, {5001, N(1, "S", 13), 12.2, 1, 5, 1, 3, 0, QStringLiteral("0"), 0});
    g.sql(kMeet, ins, {5001, N(42, "S", 13), 0, 0, 0, 0, 0, 0, QStringLiteral("0"), 0});
    g.sql(kMeet, ins, {5004, N(3, "M", 14), 0, 0, 0, 0, 0, 0, QStringLiteral("0"), 0});
    g.sql(kMeet, ins, {5009, N(2, "S", 13), 25.4, 3, 2, 1, 5, 0, QStringLiteral("0"), 0});
    g.sql(kMeet, ins, {7001, N(1, "S", 13), 0, 0, 0, 0, 0, 0, QStringLiteral("0"), 0});
    const QString aflos = QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, PB1, PB2) "
                                         "VALUES (5, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?)");
    g.sql(kMeet, aflos, {N(17, "S", 13), 52.1, 1, 1, 3, 3, QStringLiteral("52.4"), 52.4});
    g.sql(kMeet, aflos, {N(17, "S", 13), 0, 0, 1, 4, 0, QStringLiteral("52.4"), 52.4});
    g.sql(kMeet, aflos, {N(19, "S", 13), 0, 0, 0, 0, 0, QStringLiteral("3:45.2"), 225.2});
    g.sql(kMeet, aflos, {N(17, "M", 13), 0, 0, 0, 0, 0, QStringLiteral("0"), 0});
    g.sql(kMeet, aflos, {N(65, "S", 25), 0, 0, 0, 0, 0, QStringLiteral("1:03:45"), 3825});
}

// Every row of the tables an import writes, table by table.
inline QStringList Alles(ProgramLoop &p)
{
    QStringList s;
    for (const char *t : {"Atld20 ORDER BY nommer", "Atld28 ORDER BY nommer, tnom, Uvlak", "Atld30 ORDER BY SpanNo, nommer",
                          "Atld37 ORDER BY nommer, tnom, Uvlak"})
        s << Rye(p, QStringLiteral("SELECT * FROM ") + QLatin1String(t)) << QStringLiteral("--");
    return s;
}

inline void Klik(HoofVenster *w, const char *naam) { Kry<QPushButton>(w, QString::fromLatin1(naam))->click(); }

// Exports team 5 as `naam` into the Import folder.
inline void VoerUit(HoofVenster *w, ProgramLoop &p, const QString &naam)
{
    Invoer(w).StelGids(p.gids().leer(QStringLiteral("Import")));
    KiesSpan(w, 5);
    Kry<QLineEdit>(w, QStringLiteral("txtFileIO"))->setText(naam);
    Klik(w, "cmdUit");
}

// Exports team 5 as `naam`, then changes the workbook as its manager does
// (`wysig`) and saves it again.
inline void VoerUit(HoofVenster *w, ProgramLoop &p, const QString &naam, const std::function<void(workbook::Workbook &)> &wysig)
{
    VoerUit(w, p, naam);
    const QString pad = p.gids().leer(QStringLiteral("Import/") + naam + QStringLiteral(".xls"));
    auto wb = workbook::Workbook::open(pad);
    wysig(*wb);
    wb->saveAs(pad);
}

// Jan's row on the boys' sheet of team 5's export.
inline int JanSeRy(workbook::Workbook &wb)
{
    int r = 3;
    while (r < 10 && wb.sheet(4).text(r, 3) != QLatin1String("Jan"))
        ++r;
    return r;
}

} // namespace toets
