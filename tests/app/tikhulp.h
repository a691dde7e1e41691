#pragma once
// Shared helpers of the tests of what the secretary types and the records
// it belongs to: the meet file, item numbers, the windows, the team clicks
// as the user makes them, a save and the language column of the tables.

#include "athletes/atleethulp.h"

#include "app/program.h"
#include "data/suitebou.h"

#include <QTest>

namespace tik {

inline const QString kMeet = QStringLiteral("Tdd00.mdb");

inline int T(int kind, const char *sm, int oud) { return suite::ItemNommer(kind, QString::fromLatin1(sm), oud); }
inline int Item100() { return T(1, "S", 13); }

inline HoofVenster *Venster(toets::ProgramLoop &p, int taal) { return taal ? p.eng() : p.afr(); }

// A click on team `span` in team grid `rooster` (0 the athletes tab's,
// 1 the teams tab's, 2 the stickers tab's), as the user makes it.
inline void KliekSpan(HoofVenster *w, int span, int rooster = 1)
{
    grid::Grid *g = w->spanne().flxSpan[size_t(rooster)];
    for (int r = 1; r < g->rows(); ++r)
        if (int(TeksGetal(g->text(r, 3))) == span)
            return g->clickCell(r, 0);
    QFAIL("team not listed");
}

// A save button pressed: the messages it showed, joined by "|".
inline QString Stoor(toets::ProgramLoop &p, HoofVenster *w, const char *knop = "cmdStoor(0)")
{
    p.vee();
    hulp::Knop(w, QString::fromLatin1(knop))->click();
    return p.tekste().join(QLatin1Char('|'));
}

// The language column of a table: each case in both windows.
inline void Tale()
{
    QTest::addColumn<int>("taal");
    QTest::newRow("afr") << 0;
    QTest::newRow("eng") << 3;
}

// Team "Een" (20) with Bert Bb and Carl Cc, Carl the last athlete row and
// number; Bert entered for the 100m's heats. Team "Twee" (21), the last
// team row, with Tom Tt.
inline void EenEnTwee(toets::Gids &g)
{
    g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, Vrgee, Tel) VALUES (?, 'Een', 'EEN', 1, '111')"),
          {hulp::kSpan});
    g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, Vrgee, Tel) VALUES (?, 'Twee', 'TWE', 1, '222')"),
          {hulp::kSpan2});
    hulp::Atleet(g, hulp::kSpan2, 1, QStringLiteral("Tom"), QStringLiteral("Tt"), QStringLiteral("S"), 13, 21);
    hulp::Atleet(g, hulp::kSpan, 1, QStringLiteral("Bert"), QStringLiteral("Bb"), QStringLiteral("S"), 13, 11);
    hulp::Atleet(g, hulp::kSpan, 2, QStringLiteral("Carl"), QStringLiteral("Cc"), QStringLiteral("S"), 13, 12);
    hulp::Inskrywing(g, AtleetSleutel(hulp::kSpan, 1), Item100(), 0, 3, QStringLiteral("12.50"), 12.5);
}

// The program's other language window.
inline HoofVenster *Ander(toets::ProgramLoop &p, int taal) { return taal ? p.afr() : p.eng(); }

// The language switched and back: both windows take in what is stored.
inline void Wissel(toets::ProgramLoop &p, int taal)
{
    Program::instance().wisselTaal(Venster(p, taal));
    Program::instance().wisselTaal(Ander(p, taal));
}

// The message that a save or button was refused because another copy
// changed the names of its record: `wie` as the window read it, `nou` as
// stored now, `velde` the fields that differ (default: an athlete's name,
// surname and bib number).
inline QString Hernoem(int taal, const QString &wie, const QString &nou, bool getik, const QString &velde = QString())
{
    const bool en = taal != 0;
    QString t = (en ? QStringLiteral("%1 was changed elsewhere meanwhile (%2) and is now %3; the window now shows what is "
                                     "stored. Nothing was changed.")
                    : QStringLiteral("%1 is intussen elders verander (%2) en is nou %3; die skerm wys nou wat gestoor is. "
                                     "Niks is verander nie."))
                    .arg(wie,
                         !velde.isEmpty() ? velde
                         : en             ? QStringLiteral("Name, Surname, Number")
                                          : QStringLiteral("Naam, Van, Nommer"),
                         nou);
    if (getik)
        t += en ? QStringLiteral(" What you typed is still there: save again to keep it, or choose the team again to drop it.")
                : QStringLiteral(" Wat jy getik het, staan nog: stoor weer om dit te hou, of kies die span weer om dit te "
                                 "laat vaar.");
    return t;
}

// The same for a team: its name and abbreviation changed.
inline QString SpanHernoem(int taal, const QString &wie, const QString &nou, bool getik)
{
    return Hernoem(taal, (taal ? QStringLiteral("The team ") : QStringLiteral("Die span ")) + wie, nou, getik,
                   taal ? QStringLiteral("Name, Abbreviation") : QStringLiteral("Naam, Afkorting"));
}

} // namespace tik
