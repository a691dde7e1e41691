// Moving an athlete with all entries to another team.

#include "athletes/atlete.h"

#include "athletes/atleetkol.h"
#include "app/venster.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"

#include <QFrame>
#include <QPushButton>
#include <algorithm>

using namespace atleet;

// --- moving an athlete to another team ----------------------------------------------------

void AtleetBlad::HerstelSkuifKnoppie()
{
    cmdTeamMove->setText(T("Span->", "Team->"));
}

void AtleetBlad::SkuifAtleet()
{
    if (w.SkuifStap == 0) {
        int r = flxAtleet->row();
        if (r < 1)
            return;
        // A row that was never saved has nothing stored to move: its
        // provisional number may name an athlete stored meanwhile elsewhere.
        if (TeksGetal(flxAtleet->text(r, kAbs)) < 0) {
            desktop::boodskap(&w, T("Hierdie atleet is nog nie gestoor nie. Stoor eers die atleet en skuif dit dan.",
                                    "This athlete has not been saved yet. First save the athlete and then move it."));
            return;
        }
        if (!NogGestoor(r))
            return;
        w.SkuifStap = 1;
        cmdTeamMove->setText(T("->Span", "->Team"));
        const QString vraag = T("Moet ", "Must ") + flxAtleet->text(r, kNaam).trimmed() + QLatin1Char(' ')
                              + flxAtleet->text(r, kVan).trimmed() + T(" geskuif word?", " be moved?");
        if (desktop::boodskap(&w, vraag, desktop::Knoppies::YesNo) != desktop::Antwoord::Yes) {
            w.SkuifStap = 0;
            HerstelSkuifKnoppie();
            return;
        }
        fraSkuif->show();
        fraSkuif->raise();
        for (int c = 0; c < 9; ++c)
            SkuifRy[size_t(c)] = flxAtleet->text(r, c);
        SkuifVanSpan = w.HuidigeSpan;
        SkuifSleutel = rySleutel(r);
        // The record and what the list read of it: the move rests on them.
        const int pos = GetalHeel(TeksGetal(flxAtleet->text(r, kAbs)));
        m_skuifRekord = pos < int(m_rekords.size()) ? m_rekords[size_t(pos)] : -1;
        const auto *gelees = m_skuifRekord >= 0 ? m_lys.ry(m_skuifRekord) : nullptr;
        m_skuifGelees = gelees ? gelees->gelees : QVariantList();
        m_skuifGevul = gelees ? gelees->gevul : QStringList();
        return;
    }

    w.SkuifStap = 0;
    fraSkuif->hide();
    HerstelSkuifKnoppie();
    if (w.HuidigeSpan == SkuifVanSpan || w.HuidigeSpan <= 0)
        return;
    Globaal &g = G();
    if (!g.dbMeet)
        return;
    // A team row added and not yet saved has no record to move into.
    if (!spanGestoor(w.HuidigeSpan, true))
        return;
    int nuweNommer = 0;
    qint64 rekord = -1;
    const quint64 sedert = g.dbMeet->changeSeq();
    {
        db::Transaction t(*g.dbMeet);
        // The athlete takes the target team's next number as the table holds
        // it now: another window or copy of the program may have stored an
        // athlete there since the list was filled.
        nuweNommer = VryNommer(w.HuidigeSpan);
        if (nuweNommer <= 999) {
            const int nuweSleutel = AtleetSleutel(w.HuidigeSpan, nuweNommer);
            // The record must still be the athlete that the first step read:
            // not changed, not gone, and no other athlete in its place.
            rekord = m_skuifRekord;
            if (rekord < 0
                || !SelfdeVelde(atleetNou(rekord), m_skuifGelees))
                throw db::Error(db::Error::Changed, g.dbMeet->path(), QStringLiteral("Atld30"));
            if (g.dbMeet->execute(QStringLiteral("Update Atld30 Set SpanNo = ?, nommer = ? Where rowid = ?"),
                                  {w.HuidigeSpan, nuweNommer, rekord})
                != 1)
                throw db::Error(db::Error::Changed, g.dbMeet->path(), QStringLiteral("Atld30"));
            g.dbMeet->execute(QStringLiteral("Update Atld37 Set nommer = ? Where nommer = ?"), {nuweSleutel, SkuifSleutel});
            t.commit();
        }
    }
    if (nommerTeGroot(nuweNommer))
        return; // nothing was written
    VerfrisSpanne({SkuifVanSpan, w.HuidigeSpan}, sedert); // the statements wrote these two teams' rows
    w.VolgendeAtleetNo = std::max(w.VolgendeAtleetNo, nuweNommer + 1);
    SkuifRy[kSpan] = QString::number(w.HuidigeSpan);
    SkuifRy[kNommer] = QString::number(nuweNommer);
    SkuifRy[kAbs] = QStringLiteral("-1");
    QStringList selle;
    for (const QString &s : SkuifRy)
        selle << s;
    const int r = flxAtleet->rows();
    {
        // The row does not name its record yet: the list's handlers wait
        // until it does.
        Stil stil(m_stil);
        flxAtleet->addItem(selle);
    }
    // The new row names the moved record, which the team's query holds now.
    // What the user typed in the row and has not saved stays typing: the
    // row was filled as it was read at the first step, and now shows what
    // the move stored under the cells typed.
    QStringList gevul = m_skuifGevul;
    if (gevul.size() > kNommer) {
        gevul[kSpan] = SkuifRy[kSpan];
        gevul[kNommer] = SkuifRy[kNommer];
    }
    m_lys.Vul(rekord, gevul, m_skuifGelees, rekord);
    stelNuwePosisie(r, rekord, true);
    // In a team that listed nobody else his row is the current row: the
    // selection and the entry grid show him, with his stored entries under
    // his new key, so that what is typed there is his.
    if (flxAtleet->row() == r) {
        KiesAtleet(r);
        VulItems();
    }
}
