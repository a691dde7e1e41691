// The stickers tab's athlete list: filled with a team's athletes, kept to
// what is stored before a sheet is built, and the user's marks.

#include "stickers/plakkers.h"

#include "app/venster.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "data/indekse.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"

#include <QPushButton>
#include <algorithm>

namespace {

// The list's category text: "S - 13" ("B - U/14" in the English window
// when the team was chosen, "B - 13" after an athlete was deleted).
QString Kategorie(const QString &sm, qint64 oud, bool en, bool naAtleetVerandering)
{
    const bool seun = sm == QLatin1String("S");
    if (en && !naAtleetVerandering)
        return (seun ? QStringLiteral("B - U/") : QStringLiteral("G - U/")) + QString::number(oud + 1);
    if (en)
        return (seun ? QStringLiteral("B - ") : QStringLiteral("G - ")) + QString::number(oud);
    return (seun ? QStringLiteral("S - ") : QStringLiteral("D - ")) + QString::number(oud);
}

QString Naam(db::Recordset &rs)
{
    return rs.text(QStringLiteral("Naam")) + QLatin1Char(' ') + rs.text(QStringLiteral("Van"));
}

} // namespace

// ---------------------------------------------------------------------------
// Filling the list and taking in what is stored

void PlakkerBlad::VulLys(int span, bool naAtleetVerandering, bool behouMerke)
{
    std::vector<LysRy> gemerk;
    if (behouMerke)
        for (int r = 1; r < flxAplk->rows(); ++r)
            if (const LysRy *y = lysRy(r); y && flxAplk->text(r, 2) == QLatin1String("x"))
                gemerk.push_back(*y);
    const QString knoppie = cmdPMerk->text();
    HerstelMerkKnoppie();
    flxAplk->clearRows();
    m_lys.clear();
    m_naVerandering = naAtleetVerandering;
    m_gelees = false;
    if (!G().dbMeet)
        return;
    // The team's athletes by the look-up alone: after another copy's
    // commit only this team's rows are read again.
    db::Recordset *lysOrde = AtleteInLysOrde();
    if (!lysOrde)
        return;
    auto &rs = *lysOrde;
    for (int posisie : AtleteVan(span)) {
        rs.setAbsolutePosition(posisie);
        const qint64 sleutel = qint64(span) * 1000 + rs.integer(QStringLiteral("nommer"));
        const QString naam = Naam(rs);
        const QVariantList wie{rs.value(QStringLiteral("Naam")), rs.value(QStringLiteral("Van"))};
        // A mark stays with its record through every correction of its
        // names; not with another athlete that took the rowid after this
        // program deleted the one marked.
        const bool merk = std::any_of(gemerk.begin(), gemerk.end(), [&](const LysRy &g) {
            return g.rekord == rs.rowId()
                   && RekordNou(QStringLiteral("Atld30"), g.rekord, g.volg, g.wie, wie, 0, 1) != Rekordstaat::Weg;
        });
        flxAplk->addItem({naam, Kategorie(rs.text(QStringLiteral("SM")), rs.integer(QStringLiteral("Oud")), en(),
                                          naAtleetVerandering),
                          merk ? QStringLiteral("x") : QString(), QString::number(sleutel), QString::number(posisie)});
        m_lys.push_back({rs.rowId(), sleutel, naam, wie, false, EieVolg()});
    }
    NaLaaste(rs);
    if (!gemerk.empty())
        cmdPMerk->setText(knoppie);
}

const PlakkerBlad::LysRy *PlakkerBlad::lysRy(int r) const
{
    if (r < 1 || r >= flxAplk->rows() || m_lys.size() != size_t(flxAplk->rows() - 1))
        return nullptr;
    const LysRy &y = m_lys[size_t(r - 1)];
    bool ok = false;
    const qint64 sleutel = flxAplk->text(r, 3).trimmed().toLongLong(&ok);
    return ok && sleutel == y.sleutel ? &y : nullptr;
}

void PlakkerBlad::NeemIn()
{
    if (!G().dbMeet || m_lys.empty() || (m_gelees && !m_stand.Verouderd()))
        return;
    try {
        db::Recordset *rs = AtleteInLysOrde();
        if (!rs)
            return;
        HouPlek hou(rs);
        for (int r = 1; r < flxAplk->rows(); ++r) {
            if (!lysRy(r))
                continue;
            LysRy &y = m_lys[size_t(r - 1)];
            if (y.weg || y.rekord < 0)
                continue;
            if (!rs->seekRowId(y.rekord)) {
                y.weg = true;
                continue;
            }
            const qint64 sleutel = rs->integer(QStringLiteral("SpanNo")) * 1000 + rs->integer(QStringLiteral("nommer"));
            const QString naam = Naam(*rs);
            const QVariantList wie{rs->value(QStringLiteral("Naam")), rs->value(QStringLiteral("Van"))};
            // A rowid that this program gave again after it deleted the
            // athlete is another athlete; a name corrected (here or by
            // another copy) is the same athlete, printed as stored now.
            if (RekordNou(QStringLiteral("Atld30"), y.rekord, y.volg, y.wie, wie, 0, 1) == Rekordstaat::Weg) {
                y.weg = true;
                continue;
            }
            y.wie = wie;
            y.volg = EieVolg();
            flxAplk->setText(r, 0, naam);
            flxAplk->setText(r, 1, Kategorie(rs->text(QStringLiteral("SM")), rs->integer(QStringLiteral("Oud")), en(),
                                             m_naVerandering));
            flxAplk->setText(r, 3, QString::number(sleutel));
            flxAplk->setText(r, 4, QString::number(rs->absolutePosition()));
            y.sleutel = sleutel;
            y.naam = naam;
        }
        m_stand.Gewys();
        m_gelees = true;
    } catch (const db::Error &e) {
        desktop::fout(&w, e.message(taal()));
    }
}

// ---------------------------------------------------------------------------
// Marks

void PlakkerBlad::HerstelMerkKnoppie()
{
    cmdPMerk->setText(T("Merk Atlete", "Mark Athletes"));
}

void PlakkerBlad::MerkPlakAtleet()
{
    const int r = flxAplk->row();
    if (r < 1 || r >= flxAplk->rows())
        return;
    flxAplk->setText(r, 2, flxAplk->text(r, 2).isEmpty() ? QStringLiteral("x") : QString());
}

void PlakkerBlad::MerkAlleAtlete()
{
    if (flxAplk->rows() < 2)
        return;
    const bool merk = cmdPMerk->text() == T("Merk Atlete", "Mark Athletes");
    for (int r = 1; r < flxAplk->rows(); ++r)
        flxAplk->setText(r, 2, merk ? QStringLiteral("x") : QString());
    cmdPMerk->setText(merk ? T("Verwyder Merke", "Unmark all") : T("Merk Atlete", "Mark Athletes"));
}
