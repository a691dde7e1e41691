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
    const int nuweNommer = w.VolgendeAtleetNo;
    if (nommerTeGroot(nuweNommer))
        return;
    const int ouNommer = int(TeksGetal(SkuifRy[kNommer]));
    const int nuweSleutel = AtleetSleutel(w.HuidigeSpan, nuweNommer);
    qint64 rekord = -1;
    {
        db::Transaction t(*g.dbMeet);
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
    ++w.VolgendeAtleetNo;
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
