// The checks of what is stored now: whether another hand has written the
// meet since the tab read it, the athlete list read again keeping the rows
// not saved yet, and the message that a row was changed elsewhere.

#include "athletes/atlete.h"

#include "athletes/atleetkol.h"
#include "app/venster.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "data/indekse.h"
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "teams/spanne.h"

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
    // The athlete the write was for, by his record and as he was read.
    const qint64 rekord = flxAtleet->row() >= 1 ? ryRekord(flxAtleet->row()) : -1;
    const auto *gelees = rekord >= 0 ? m_lys.ry(rekord) : nullptr;
    const Tikwerk<qint64>::Ry was = gelees ? *gelees : Tikwerk<qint64>::Ry{};
    try {
        HervulBehou();
    } catch (const db::Error &) {
    }
    // What the user typed stays on screen and rests now on what is stored,
    // so that a second save keeps it; the rest shows what is stored. Only
    // on the athlete it was typed for: a row kept for an athlete gone or
    // moved meanwhile never rests on another record.
    const QVariantList nou = rekord >= 0 ? atleetNou(rekord) : QVariantList();
    const Rekordstaat staat = rekord >= 0 ? AtleetNou(rekord, was, nou) : Rekordstaat::Weg;
    if (rekord >= 0 && (m_elders.contains(rekord) || m_nuutVan.contains(rekord) || staat == Rekordstaat::Weg)) {
        SeWeg(rekord, was);
        return;
    }
    if (const int r = ryVanRekord(rekord); rekord >= 0 && r >= 1) {
        m_lys.Herlees(rekord, nou);
        if (G().dbMeet && m_inskr.Eienaar() == rekord) {
            grid::Grid *ig = flxItems[0];
            for (int i = 1; i < ig->rows(); ++i) {
                const int tnom = GetalHeel(TeksGetal(ig->text(i, kTnom)));
                if (const auto *iry = m_inskr.ry(tnom))
                    HerleesInskrywing(m_inskr, QStringLiteral("Atld37"), rySleutel(r), tnom, iry->rekord);
            }
        }
    }
    // A name another connection changed: the message names the record as
    // stored now, so that the second save is the user's choice.
    if (staat == Rekordstaat::Elders) {
        desktop::boodskap(&w, NaamVeranderTeks(AtleetNaam(was.gelees), AnderVelde(kAtleetVelde, nou, was.gelees),
                                               AtleetNaam(nou), Getik(), taal()));
        return;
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
    if (!G().dbMeet)
        return false;
    // The team grids first: a team gone meanwhile, or another that took its
    // number, is known there; filling them fills this list as well.
    const bool spanne = w.spanne().VerfrisSpanne();
    if (!m_stand.Verouderd())
        return spanne;
    HervulBehou();
    return true;
}

bool AtleetBlad::NeemEieIn(int &r)
{
    const qint64 rekord = ryRekord(r);
    if (rekord < 0 || !G().dbMeet)
        return true; // a new row: nothing stored of it to take in
    // What this program wrote since the tab filled (here or in the other
    // window) is read first; the typing stays over it. After another
    // connection's commit nothing is taken in here: the save checks what
    // it rests on and is refused once, showing what is stored now.
    if (!m_stand.SlegsEie() || !w.spanne().SlegsEie())
        return true;
    m_inskrWegGese = false;
    try {
        if (!Bygewerk())
            return true;
    } catch (const db::Error &e) {
        wysFout(e);
        return false;
    }
    // The fill said that typed entries are gone: the next save enters them
    // anew, as it said; this one stops after its word.
    if (m_inskrWegGese)
        return false;
    r = flxAtleet->row();
    return r >= 1 && ryRekord(r) == rekord;
}

bool AtleetBlad::NogGestoor(int &r)
{
    const qint64 rekord = ryRekord(r);
    if (rekord < 0)
        return true; // a new row: each action says what it does with one
    const auto *ry = m_lys.ry(rekord);
    const Tikwerk<qint64>::Ry was = ry ? *ry : Tikwerk<qint64>::Ry{};
    Bygewerk();
    // The athlete picked is his record: not another athlete that took its
    // rowid after this program deleted him, and not one moved away.
    r = ryVanRekord(rekord);
    const QVariantList nou = atleetNou(rekord);
    const Rekordstaat staat = AtleetNou(rekord, was, nou);
    if (r < 1 || m_elders.contains(rekord) || staat == Rekordstaat::Weg) {
        SeWeg(rekord, was);
        return false;
    }
    if (staat == Rekordstaat::Dieselfde)
        return true;
    // Another connection changed his names since the list showed him: the
    // button does nothing this time and names him as stored now, which the
    // list shows; pressed again, it acts on him.
    if (const auto *ry = m_lys.ry(rekord); ry && ry->bots)
        m_lys.Herlees(rekord, nou); // typing that rested on the old reading
    desktop::boodskap(&w, NaamVeranderTeks(AtleetNaam(was.gelees), AnderVelde(kAtleetVelde, nou, was.gelees), AtleetNaam(nou),
                                           false, taal()));
    return false;
}

void AtleetBlad::SeWeg(qint64 rekord, const Tikwerk<qint64>::Ry &was)
{
    const QString naam = AtleetNaam(was.gelees);
    int span = m_elders.value(rekord, -1);
    if (span < 0) {
        const QVariantList nou = atleetNou(rekord);
        if (AtleetNou(rekord, was, nou) != Rekordstaat::Weg && GetalHeel(nou.value(0).toDouble()) != w.HuidigeSpan)
            span = GetalHeel(nou.value(0).toDouble());
    }
    const bool eie = DeurEie(QStringLiteral("Atld30"), rekord, was.volg);
    if (span >= 0 && G().dbMeet) {
        desktop::boodskap(&w, T("%1 is intussen%3 na die span %2 geskuif; kies daardie span om met die atleet te werk. "
                                "Niks is verander nie.",
                                "%1 was moved%3 to the team %2 meanwhile; choose that team to work with the athlete. "
                                "Nothing was changed.")
                                  .arg(naam, GestoordeSpanNaam(*G().dbMeet, span),
                                       eie ? QString() : T(" elders", " elsewhere")));
        return;
    }
    // Gone: a row kept for him holds what the user typed; the fill that
    // kept it said so already.
    if (m_gese.contains(rekord))
        return;
    desktop::boodskap(&w, GeskrapTeks(naam, m_nuutVan.contains(rekord), eie, taal()));
}

bool AtleetBlad::EldersGeskuif(int r)
{
    const qint64 rekord = r >= 1 ? ryRekord(r) : -1;
    if (rekord < 0 || !m_elders.contains(rekord))
        return false;
    const auto *ry = m_lys.ry(rekord);
    const Tikwerk<qint64>::Ry was = ry ? *ry : Tikwerk<qint64>::Ry{};
    // Moved by this program (the other window): the typing goes with him.
    if (ry && DeurEie(QStringLiteral("Atld30"), rekord, was.volg) && StoorGeskuif(r, rekord, was))
        return true;
    SeWeg(rekord, was);
    return true;
}

void AtleetBlad::SeElders(bool inskrywing, const QString &veld)
{
    desktop::boodskap(&w, inskrywing ? EldersVeranderTeks("Hierdie inskrywing", "This entry", veld, Getik(), taal())
                                     : EldersVeranderTeks("Hierdie atleet", "This athlete", veld, Getik(), taal()));
}

void AtleetBlad::LaatGeweierVaar()
{
    // A row kept for an athlete moved to another team meanwhile holds
    // typing that no save here takes: it goes too.
    for (auto it = m_elders.cbegin(); it != m_elders.cend(); ++it)
        m_lys.Vergeet(it.key());
    m_lys.LaatGeweierVaar();
    m_inskr.LaatGeweierVaar();
    m_aflos.LaatGeweierVaar();
}
