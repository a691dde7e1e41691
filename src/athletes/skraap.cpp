// Deleting an athlete: a row never saved only leaves the list; a stored one
// goes with its entries while it is what the list read and has no results.

#include "athletes/atlete.h"

#include "athletes/atleetkol.h"
#include "app/venster.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "stickers/plakkers.h"
#include "teams/spanne.h"

#include <QLabel>
#include <algorithm>

using namespace atleet;

// --- delete ------------------------------------------------------------------------

void AtleetBlad::SkraapAtleet()
{
    int r = flxAtleet->row();
    if (r < 1)
        return;
    Globaal &g = G();
    if (!g.dbMeet)
        return;
    // A row that was never saved has nothing stored: it only leaves the
    // list. Its provisional number may name an athlete stored meanwhile
    // elsewhere, whose entries are not its own.
    if (TeksGetal(flxAtleet->text(r, kAbs)) < 0) {
        {
            Stil stil(m_stil);
            flxAtleet->removeItem(r);
            if (flxAtleet->rows() > 1)
                flxAtleet->select(std::min(r, flxAtleet->rows() - 1), 0);
        }
        if (flxAtleet->rows() > 1)
            KiesAtleet(flxAtleet->row());
        else
            lblNaam->setText(QStringLiteral(" "));
        VulItems();
        return;
    }
    // What is stored now is what the question names: the athlete picked,
    // by his record, never another that took his number meanwhile.
    if (!NogGestoor(r))
        return;
    const int sleutel = rySleutel(r);
    // Any entry of the athlete with a result (or a result code) refuses the
    // delete, whether the grid shows it or not.
    bool uitslae = false;
    for (int i = 1; i < flxItems[0]->rows(); ++i)
        uitslae = uitslae || TeksGetal(flxItems[0]->text(i, kPres)) > 0;
    auto metUitslae = [&] {
        return g.dbMeet->scalar(QStringLiteral("Select Count(*) from Atld37 Where nommer = ? And Pres > 0"), {sleutel}).toInt()
               > 0;
    };
    if (!uitslae)
        uitslae = metUitslae();
    const QString naam = flxAtleet->text(r, kNaam) + QLatin1Char(' ') + flxAtleet->text(r, kVan);
    if (uitslae) {
        desktop::boodskap(&w, naam + T(" het uitslae en kan nie geskraap word nie.", " has results and can not be deleted."));
        return;
    }
    if (desktop::boodskap(&w, T("Moet ", "Must ") + naam + T(" geskraap word?", " be deleted?"), desktop::Knoppies::YesNo)
        != desktop::Antwoord::Yes)
        return;
    {
        db::Transaction t(*g.dbMeet);
        const int pos = GetalHeel(TeksGetal(flxAtleet->text(r, kAbs)));
        // The record must still be the athlete the list read, and no result
        // may have been stored for it since the check above.
        keurAtleetGelees(pos);
        if (metUitslae())
            throw db::Error(db::Error::Changed, g.dbMeet->path(), QStringLiteral("Atld37"));
        g.dbMeet->execute(QStringLiteral("Delete from Atld37 Where nommer = ?"), {sleutel});
        if (g.dbMeet->execute(QStringLiteral("Delete from Atld30 Where rowid = ?"), {m_rekords[size_t(pos)]}) != 1)
            throw db::Error(db::Error::Changed, g.dbMeet->path(), QStringLiteral("Atld30"));
        t.commit();
        m_lys.Vergeet(m_rekords[size_t(pos)]); // the row goes with its record
    }
    HervulNaSkrap();
}

// After an athlete record is gone (deleted or merged): the athlete list,
// the entry grids and the stickers tab's list are filled again.
void AtleetBlad::HervulNaSkrap()
{
    VulSpanAtlete();
    VulItems();
    w.plakkers().HerstelMerkKnoppie();
    w.spanne().VulPlakAtlete(true);
}
