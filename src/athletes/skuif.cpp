// Moving an athlete with all entries to another team.

#include "athletes/atlete.h"

#include "athletes/atleetkol.h"
#include "app/venster.h"
#include "data/codes.h"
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
        const int r = flxAtleet->row();
        if (r < 1)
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
        SkuifSleutel = m_huidigeAtleet;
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
    const int ouNommer = GetalHeel(TeksGetal(SkuifRy[kNommer]));
    int nuweNommer = 0;
    qint64 rekord = -1;
    {
        db::Transaction t(*g.dbMeet);
        // The athlete takes the target team's next number as the table holds
        // it now: another window or copy of the program may have stored an
        // athlete there since the list was filled.
        nuweNommer = VryNommer(w.HuidigeSpan);
        if (nuweNommer <= 999) {
            const int nuweSleutel = AtleetSleutel(w.HuidigeSpan, nuweNommer);
            const QVariant id = g.dbMeet->scalar(
                QStringLiteral("Select rowid from Atld30 Where SpanNo = ? And nommer = ? Order by rowid Limit 1"),
                {SkuifVanSpan, ouNommer});
            if (id.isValid() && !id.isNull()) {
                rekord = id.toLongLong();
                g.dbMeet->execute(QStringLiteral("Update Atld30 Set SpanNo = ?, nommer = ? Where rowid = ?"),
                                  {w.HuidigeSpan, nuweNommer, rekord});
            }
            g.dbMeet->execute(QStringLiteral("Update Atld37 Set nommer = ? Where nommer = ?"), {nuweSleutel, SkuifSleutel});
            t.commit();
        }
    }
    if (nommerTeGroot(nuweNommer))
        return; // nothing was written
    w.VolgendeAtleetNo = std::max(w.VolgendeAtleetNo, nuweNommer + 1);
    SkuifRy[kSpan] = QString::number(w.HuidigeSpan);
    SkuifRy[kNommer] = QString::number(nuweNommer);
    SkuifRy[kAbs] = QStringLiteral("-1");
    QStringList selle;
    for (const QString &s : SkuifRy)
        selle << s;
    const int r = flxAtleet->rows();
    flxAtleet->addItem(selle);
    // The new row names the moved record, which the team's query holds now.
    stelNuwePosisie(r, rekord);
}
