#pragma once
// Shared helpers of the tests of what the secretary types and the records
// it belongs to: the meet file, item numbers, the windows, the team clicks
// as the user makes them, a save and the language column of the tables.

#include "athletes/atleethulp.h"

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
