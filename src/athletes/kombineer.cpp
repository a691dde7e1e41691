// Combining two records of one athlete, linking one athlete across two age
// groups, and unlinking.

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
#include <QHash>
#include <QPair>
#include <vector>

using namespace atleet;

namespace {
// The mark of Combine on a row that was never saved.
constexpr int kNuweRy = -2;
} // namespace

// --- combining, linking and unlinking --------------------------------------------------

std::vector<qint64> AtleetBlad::OorbodigeInskrywings(int sleutelA, int sleutelB)
{
    struct Inskr {
        qint64 ry;
        int rang;
    };
    QHash<QPair<qint64, qint64>, Inskr> beste;
    std::vector<qint64> weg;
    auto q = G().dbMeet->openRecordset(
        QStringLiteral("Select rowid As ry, nommer, tnom, Uvlak, Pres, Been, Baan, PB2 from Atld37 Where nommer = ? Or nommer = ? "
                       "Order by (nommer <> ?), rowid"),
        {sleutelA, sleutelB, sleutelA});
    for (Eerste(*q); !q->eof(); q->moveNext()) {
        const int rang = q->number(QStringLiteral("Pres")) > 0                                              ? 3
                         : q->number(QStringLiteral("Been")) > 0 || q->number(QStringLiteral("Baan")) > 0 ? 2
                         : q->number(QStringLiteral("PB2")) > 0                                             ? 1
                                                                                                            : 0;
        const Inskr hierdie{q->integer(QStringLiteral("ry")), rang};
        const QPair<qint64, qint64> item{q->integer(QStringLiteral("tnom")), q->integer(QStringLiteral("Uvlak"))};
        auto it = beste.find(item);
        if (it == beste.end()) {
            beste.insert(item, hierdie);
        } else if (rang > it->rang) {
            // A's own entries come first: a later one wins only when it
            // carries more.
            weg.push_back(it->ry);
            *it = hierdie;
        } else {
            weg.push_back(hierdie.ry);
        }
    }
    return weg;
}

void AtleetBlad::Kombineer()
{
    KombRy = flxAtleet->row();

    // The athlete is kept by his record and as he was read: a sort or a
    // refill of the list moves rows, and Complete must combine the athlete
    // that was marked, not another that took his number or rowid.
    m_kombRekord = -1;
    m_kombGelees = {};
    if (KombRy >= 1 && KombRy < flxAtleet->rows() && TeksGetal(flxAtleet->text(KombRy, kAbs)) < 0) {
        m_kombRekord = kNuweRy; // a row never saved: its number names nothing stored
    } else if (KombRy >= 1 && KombRy < flxAtleet->rows()) {
        m_kombRekord = ryRekord(KombRy);
        if (const auto *ry = m_lys.ry(m_kombRekord))
            m_kombGelees = *ry;
    }
    fraKombi->show();
    fraKombi->raise();
}

void AtleetBlad::KanseleerKombi()
{
    fraKombi->hide();
}

void AtleetBlad::VoltooiKombi()
{
    fraKombi->hide();
    // The row of the athlete that Combine marked, wherever it stands now;
    // none when the list no longer holds that athlete.
    auto ryVanKomb = [&] {
        const int r = m_kombRekord >= 0 ? ryVanRekord(m_kombRekord) : -1;
        const auto *ry = r >= 1 ? m_lys.ry(m_kombRekord) : nullptr;
        return ry && !m_elders.contains(m_kombRekord)
                       && AtleetNou(m_kombRekord, m_kombGelees, atleetNou(m_kombRekord)) != Rekordstaat::Weg
                   ? r
                   : 0;
    };
    KombRy = m_kombRekord == kNuweRy ? 0 : ryVanKomb();
    int a = KombRy;
    int b = flxAtleet->row();
    if (b == a || (a < 1 && m_kombRekord != kNuweRy) || b < 1)
        return;
    Globaal &g = G();
    if (!g.dbMeet)
        return;
    // Rows that were never saved have nothing stored: their provisional
    // numbers may name athletes stored meanwhile elsewhere.
    if (m_kombRekord == kNuweRy || TeksGetal(flxAtleet->text(a, kAbs)) < 0 || TeksGetal(flxAtleet->text(b, kAbs)) < 0) {
        desktop::boodskap(&w, T("Hierdie atleet is nog nie gestoor nie. Stoor eers die atleet en kombineer dan weer.",
                                "This athlete has not been saved yet. First save the athlete and then combine again."));
        return;
    }
    // What is stored now: both athletes must still be the ones picked.
    if (!NogGestoor(b))
        return;
    a = ryVanKomb();
    if (a < 1) {
        SeWeg(m_kombRekord, m_kombGelees);
        return;
    }
    // The athlete marked, renamed by another connection since he was
    // marked: named as stored now, and combined at the next Complete.
    if (const QVariantList nou = atleetNou(m_kombRekord);
        AtleetNou(m_kombRekord, m_kombGelees, nou) == Rekordstaat::Elders) {
        desktop::boodskap(&w, NaamVeranderTeks(AtleetNaam(m_kombGelees.gelees), AnderVelde(kAtleetVelde, nou, m_kombGelees.gelees),
                                               AtleetNaam(nou), false, taal()));
        m_kombGelees = {};
        m_kombGelees.gelees = nou;
        fraKombi->show();
        return;
    }
    if (a == b)
        return;
    KombRy = a;
    const int posA = GetalHeel(TeksGetal(flxAtleet->text(a, kAbs)));
    const int posB = GetalHeel(TeksGetal(flxAtleet->text(b, kAbs)));
    const bool selfdeLetter = flxAtleet->text(a, kLetter) == flxAtleet->text(b, kLetter);

    if (selfdeLetter && flxAtleet->text(a, kOud) == flxAtleet->text(b, kOud)) {
        // Merge: B's entries go to A and B's record goes. A must be stored,
        // or B's athlete and entries would end under a key without a record.
        if (posA < 0 || !gaanNaRekord(posA)) {
            desktop::boodskap(&w, T("Stoor eers die eerste atleet en kombineer dan weer.",
                                    "First save the first athlete and then combine again."));
            return;
        }
        const quint64 sedert = g.dbMeet->changeSeq();
        {
            db::Transaction t(*g.dbMeet);
            // Both records must still hold what the list read.
            keurAtleetGelees(posA);
            keurAtleetGelees(posB);
            // One entry per item and round stays for A: the one with a
            // result, else with a draw, else with a seed time, else A's own.
            for (qint64 ry : OorbodigeInskrywings(rySleutel(a), rySleutel(b)))
                g.dbMeet->execute(QStringLiteral("Delete from Atld37 Where rowid = ?"), {ry});
            g.dbMeet->execute(QStringLiteral("Update Atld37 Set nommer = ? Where nommer = ?"), {rySleutel(a), rySleutel(b)});
            if (g.dbMeet->execute(QStringLiteral("Delete from Atld30 Where rowid = ?"), {m_rekords[size_t(posB)]}) != 1)
                throw db::Error(db::Error::Changed, g.dbMeet->path(), QStringLiteral("Atld30"));
            t.commit();
        }
        VerfrisSpanne({rySleutel(a) / 1000, rySleutel(b) / 1000}, sedert); // the statements wrote these teams' rows
        m_lys.Vergeet(m_rekords[size_t(posB)]); // B's row goes with its record
        HervulNaSkrap();
        return;
    }

    desktop::boodskap(&w, T("Verkeerde geslag of ouderdom.", "Wrong gender or age."));
    if (!selfdeLetter)
        return;
    if (desktop::boodskap(&w, T("Is dit dieselfde atleet in twee ouderdomme?", "Is this the same athlete in two age groups?"),
                          desktop::Knoppies::YesNo)
        != desktop::Antwoord::Yes)
        return;
    if (posA < 0 || posB < 0) {
        desktop::boodskap(&w, T("Stoor eers die nuwe data en koppel dan weer.", "First save the newe data and then link again."));
        return;
    }
    if (flxAtleet->text(a, kNaam) != flxAtleet->text(b, kNaam) || flxAtleet->text(a, kVan) != flxAtleet->text(b, kVan)) {
        if (desktop::boodskap(&w, T("Die name verskil en die eerste naam sal gebruik word.",
                                    "The names differ and the first name will be used."),
                              desktop::Knoppies::YesNo)
            != desktop::Antwoord::Yes) {
            desktop::boodskap(&w, T("Geen koppeling is gedoen nie.", "No linking was done."));
            return;
        }
    }
    {
        db::Transaction t(*g.dbMeet);
        keurAtleetGelees(posA);
        keurAtleetGelees(posB);
        db::Recordset &rs = *m_rsSpanAtlete;
        if (!gaanNaRekord(posA))
            throw db::Error(db::Error::NoRow, rs.database().path(), QStringLiteral("Atld30"));
        const int sleutelA = AtleetSleutel(int(rs.integer(QStringLiteral("SpanNo"))), int(rs.integer(QStringLiteral("nommer"))));
        const QString naamA = rs.text(QStringLiteral("Naam"));
        const QString vanA = rs.text(QStringLiteral("Van"));
        if (!gaanNaRekord(posB))
            throw db::Error(db::Error::NoRow, rs.database().path(), QStringLiteral("Atld30"));
        rs.edit();
        rs.setValue(QStringLiteral("Naam"), naamA);
        rs.setValue(QStringLiteral("Van"), vanA);
        rs.setValue(QStringLiteral("Span"), SkakelTeks(sleutelA));
        rs.update();
        const int sleutelB = AtleetSleutel(int(rs.integer(QStringLiteral("SpanNo"))), int(rs.integer(QStringLiteral("nommer"))));
        if (!gaanNaRekord(posA))
            throw db::Error(db::Error::NoRow, rs.database().path(), QStringLiteral("Atld30"));
        rs.edit();
        rs.setValue(QStringLiteral("Span"), SkakelTeks(sleutelB));
        rs.update();
        t.commit();
    }
    // What the next write of either rests on; what the user typed in
    // either row and has not saved stays typing.
    for (const int pos : {posA, posB})
        onthouGelees(pos, true);
    desktop::boodskap(&w, T("Koppeling is gedoen.", "Linking was done."));
}

void AtleetBlad::Ontkoppel()
{
    int r = flxAtleet->row();
    if (r < 1 || !G().dbMeet)
        return;
    if (TeksGetal(flxAtleet->text(r, kAbs)) < 0)
        return; // a row without a record has nothing to unlink
    if (!NogGestoor(r))
        return;
    const int pos = GetalHeel(TeksGetal(flxAtleet->text(r, kAbs)));
    std::vector<int> geskryf{pos};
    {
        db::Transaction t(*G().dbMeet);
        keurAtleetGelees(pos);
        if (!gaanNaRekord(pos))
            throw db::Error(db::Error::Changed, G().dbMeet->path(), QStringLiteral("Atld30"));
        db::Recordset &rs = *m_rsSpanAtlete;
        const int sleutel = GetalHeel(TeksGetal(rs.text(QStringLiteral("Span"))));
        const int span = sleutel / 1000;
        const int nommer = sleutel - 1000 * span;
        rs.edit();
        rs.setValue(QStringLiteral("Span"), QString());
        rs.update();
        for (int ander = 0; ander < int(m_rekords.size()); ++ander) {
            if (!gaanNaRekord(ander))
                continue;
            if (rs.integer(QStringLiteral("SpanNo")) == span && rs.integer(QStringLiteral("nommer")) == nommer) {
                keurAtleetGelees(ander);
                gaanNaRekord(ander);
                geskryf.push_back(ander);
                rs.edit();
                rs.setValue(QStringLiteral("Span"), QString());
                rs.update();
                break;
            }
        }
        t.commit();
    }
    for (const int p : geskryf)
        onthouGelees(p, true);
    desktop::boodskap(&w, T("Ontkoppeling is gedoen.", "Delinking was done."));
}
