/*
 * Inline helpers that seed a test meet's database through toets::Gids SQL and read the printed
 * sheet back. Inside a ProgramLoop setup callback, Item resolves the catalogue numbers that
 * ProgTyd, Geloot, AflosGeloot and Rekord take as their item. StelByeenkoms, RekStel and the
 * others then write the meet, programme, record and draw rows. After a sheet button is clicked,
 * Vsp gives the shared print document, Lyf its body rows and TrekDok the draw document's path.
 */
#pragma once
// Helpers of the sheet tests: small drawn meets and reading the draw
// document back.

#include "draw/lotinghulp.h"
#include "platform/printdoc/dokument.h"
#include "report/frmpp.h"
#include "sheets/velle.h"

#include <QComboBox>
#include <QFile>

namespace vh {

using namespace lt;

inline int Item(int soort, int oud = 12, const char *sm = "S")
{
    // A result of 0 means no catalogue item matches; qFatal then stops the whole run rather than
    // seeding rows for item 0.
    const int n = suite::ItemNommer(soort, QString::fromLatin1(sm), oud);
    if (n == 0)
        qFatal("no catalogue item %d %s %d", soort, sm, oud);
    return n;
}

// The meet's title and venue (an empty folder has none).
inline void StelByeenkoms(toets::Gids &g)
{
    // Deleting first leaves the meet table with this one row only.
    g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("DELETE FROM Atld00"));
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld00 (Opm, Plek, Datum, MinGrens, MaxGrens, AtItems) VALUES (?,?,?,8,25,4)"),
          {QStringLiteral("Toets Byeenkoms"), QStringLiteral("Toetsbaan"), QStringLiteral("2027-03-13")});
}

inline void ProgTyd(toets::Gids &g, int nommer, int tnom, int vlak, const QString &tyd)
{
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak, Tyd) VALUES (?,'',?,?,?)"),
          {nommer, tnom, vlak, tyd});
}

// A drawn athlete: team `span` athlete `nr` in heat/lane.
inline void Geloot(toets::Gids &g, int span, int nr, int tnom, int vlak, int been, int baan,
                   const QString &sm = QStringLiteral("S"), int oud = 12)
{
    // Names come from team and number, so each athlete is distinct. For example, team 1 athlete 2
    // gives "N1_2" and "V1_2".
    Atleet(g, span, nr, QStringLiteral("N%1_%2").arg(span).arg(nr), QStringLiteral("V%1_%2").arg(span).arg(nr), sm,
           oud);
    Inskryf(g, AtleetSleutel(span, nr), tnom, vlak, QStringLiteral(" "), 0, been, baan);
}

inline void AflosGeloot(toets::Gids &g, int span, int tnom, int vlak, int been, int baan)
{
    // A team row of Atld28, placed by heat, lane and level, with zeroed results.
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Rk, PB1, PB2) "
                         "VALUES (?,?,0,0,0,0,?,?,?,' ','0',0)"),
          {span, tnom, been, baan, vlak});
}

inline void RekStel(toets::Gids &g, const QString &verw, const QString &naam, int aktief)
{
    g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("INSERT INTO Atld61 (Verw, Naam, Aktief) VALUES (?,?,?)"),
          {verw, naam, aktief});
}

inline void Rekord(toets::Gids &g, int tnom, const QString &verw, const QVariant &rek)
{
    g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("INSERT INTO Atld60 (tnom, Verw, Rek) VALUES (?,?,?)"),
          {tnom, verw, rek});
}

inline void Merk(HoofVenster *w, const QList<int> &rye)
{
    // Each listed row of the programme grid gets "x" in column 0.
    for (int r : rye)
        ILys(w)->setText(r, 0, QStringLiteral("x"));
}

inline printdoc::Dokument &Vsp() { return report::Vsp(); }

// The body rows of a string table (its header row left out).
inline QList<QStringList> Lyf(const printdoc::Tabel &t)
{
    QList<QStringList> l = t.tekste();
    // Only a table with a header loses its first row; an empty table is returned as is.
    if (t.heeftKop && !l.isEmpty())
        l.removeFirst();
    return l;
}

// The data folder plus the draw file name, with ".doc" added.
inline QString TrekDok() { return G().gGidsData + G().gLeerDraw + QStringLiteral(".doc"); }

} // namespace vh
