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
    // The batch is rolled back: nothing of the write is stored. The detail
    // names the table and, where a reading differed, the field.
    const QString tabel = e.detail().section(QLatin1Char('.'), 0, 0).toLower();
    const QString veld = e.detail().section(QLatin1Char('.'), 1);
    const bool inskrywing = tabel.contains(QLatin1String("atld37")) || tabel.contains(QLatin1String("atld28"));
    try {
        HervulBehou();
    } catch (const db::Error &) {
    }
    // What the user typed stays on screen and rests now on what is stored,
    // so that a second save keeps it; the rest shows what is stored.
    const int r = flxAtleet->row();
    if (const qint64 rekord = r >= 1 ? ryRekord(r) : -1; rekord >= 0)
        m_lys.Herlees(rekord, atleetNou(rekord));
    if (G().dbMeet) {
        grid::Grid *ig = flxItems[0];
        for (int i = 1; i < ig->rows(); ++i) {
            const int tnom = GetalHeel(TeksGetal(ig->text(i, kTnom)));
            if (const auto *ry = m_inskr.ry(tnom))
                HerleesInskrywing(m_inskr, QStringLiteral("Atld37"), m_huidigeAtleet, tnom, ry->rekord);
        }
    }
    SeElders(inskrywing, veld);
}

void AtleetBlad::HervulBehou()
{
    MeetStand(); // what another connection committed is taken in
    VulSpanAtlete(true);
}

bool AtleetBlad::Bygewerk()
{
    if (!G().dbMeet || !m_stand.Verouderd())
        return false;
    HervulBehou();
    return true;
}

bool AtleetBlad::NogGestoor(int &r)
{
    const int gekies = rySleutel(r);
    if (!Bygewerk())
        return true;
    r = ryVanSleutel(gekies);
    if (r >= 1)
        return true;
    SeElders();
    return false;
}

void AtleetBlad::SeElders(bool inskrywing, const QString &veld)
{
    desktop::boodskap(&w, inskrywing ? EldersVeranderTeks("Hierdie inskrywing", "This entry", veld, Getik(), taal())
                                     : EldersVeranderTeks("Hierdie atleet", "This athlete", veld, Getik(), taal()));
}
