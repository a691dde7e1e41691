// The checks of what is stored now: whether another hand has written the
// meet since the tab read it, the athlete list read again keeping the rows
// not saved yet, and the message that a row was changed elsewhere.

#include "athletes/atlete.h"

#include "athletes/atleetkol.h"
#include "app/venster.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"

#include <algorithm>

using namespace atleet;

void AtleetBlad::wysFout(const std::exception &e)
{
    if (auto *d = dynamic_cast<const db::Error *>(&e); d && d->kind() == db::Error::Changed)
        meldVerander(*d);
    else if (d)
        desktop::fout(&w, d->message(taal()));
    else
        desktop::fout(&w, (taal() != 0 ? QStringLiteral("The operation could not be completed.\n")
                                           : QStringLiteral("Die bewerking kon nie voltooi word nie.\n"))
                                  + QString::fromLocal8Bit(e.what()));
}

void AtleetBlad::meldVerander(const db::Error &e)
{
    // The batch is rolled back: nothing of the write is stored.
    const QString tabel = e.detail().toLower();
    const bool inskrywing = tabel.contains(QLatin1String("atld37")) || tabel.contains(QLatin1String("atld28"));
    int sleutel = m_huidigeAtleet;
    try {
        HervulBehou(sleutel);
    } catch (const db::Error &) {
    }
    SeElders(inskrywing);
}

void AtleetBlad::HervulBehou(int sleutel)
{
    MeetStand(); // what another connection committed is taken in
    // Rows not saved yet are the user's typing: they stay, after the rows
    // read again.
    std::vector<QStringList> nuut;
    for (int r = 1; r < flxAtleet->rows(); ++r)
        if (TeksGetal(flxAtleet->text(r, kAbs)) < 0)
            nuut.push_back(flxAtleet->rowCells(r));
    VulSpanAtlete();
    if (!nuut.empty()) {
        Stil stil(m_stil);
        for (const QStringList &c : nuut) {
            flxAtleet->addItem(c);
            w.VolgendeAtleetNo = std::max(w.VolgendeAtleetNo, GetalHeel(TeksGetal(c.value(kNommer))) + 1);
        }
    }
    const int r = ryVanSleutel(sleutel);
    if (r > 1) {
        Stil stil(m_stil);
        flxAtleet->select(r, 0);
        KiesAtleet(r);
        VulItems();
    }
}

bool AtleetBlad::Bygewerk(int sleutel)
{
    if (!G().dbMeet || MeetStand() == m_stand)
        return false;
    HervulBehou(sleutel);
    return true;
}

bool AtleetBlad::NogGestoor(int &r)
{
    const int gekies = rySleutel(r);
    if (!Bygewerk(gekies))
        return true;
    r = ryVanSleutel(gekies);
    if (r >= 1)
        return true;
    SeElders();
    return false;
}

void AtleetBlad::SeElders(bool inskrywing)
{
    desktop::boodskap(&w, inskrywing ? T("Hierdie inskrywing is intussen elders verander; die skerm wys nou wat gestoor is. "
                                         "Niks is verander nie.",
                                         "This entry was changed elsewhere meanwhile; the window now shows what is stored. "
                                         "Nothing was changed.")
                                     : T("Hierdie atleet is intussen elders verander; die skerm wys nou wat gestoor is. "
                                         "Niks is verander nie.",
                                         "This athlete was changed elsewhere meanwhile; the window now shows what is stored. "
                                         "Nothing was changed."));
}
