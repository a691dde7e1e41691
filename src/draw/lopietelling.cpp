// The heats of an item as its draw stands in the draw grid, the entries the
// draw has no heat for, and the item's name in messages: read by the cards
// and the sheets of the draw tab.

#include "draw/loting.h"

#include "app/venster.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/grid/grid.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>

// The heat of a draw-grid row as the cards and sheets take it: its whole
// part, a damaged value beyond the cards' limit taken as the limit; below 1
// (or no number) none.
int LotingBlad::LopieVan(const grid::Grid &f, int r)
{
    const double h = TeksGetal(f.text(r, kLopie));
    return h >= 1 ? int(std::floor(std::min(h, double(kMaksBaan)))) : 0;
}

bool LotingBlad::IsVlakTeks(const QString &uvlak, int vlak)
{
    return !uvlak.trimmed().isEmpty() && TeksGetal(uvlak) == vlak;
}

bool LotingBlad::IsVanVlak(const grid::Grid &f, int r, int vlak)
{
    return IsVlakTeks(f.text(r, kVlak), vlak);
}

int LotingBlad::GelooteLopies() const
{
    const grid::Grid &f = *flxAtlete;
    int hoogste = 0;
    for (int r = 1; r < f.rows(); ++r)
        if (IsVanVlak(f, r, m_vlak))
            hoogste = std::max(hoogste, LopieVan(f, r));
    return hoogste;
}

QString LotingBlad::RyNaam(const grid::Grid &f, int r)
{
    return RyNaam(QStringList{f.text(r, kNaam), f.text(r, kVan), f.text(r, kSpan)});
}

QString LotingBlad::RyNaam(const QStringList &selle)
{
    const QString naam = (selle.value(kNaam) + QLatin1Char(' ') + selle.value(kVan)).simplified();
    const QString span = selle.value(kSpan).simplified();
    return span.isEmpty() ? naam : naam + QStringLiteral(" (") + span + QLatin1Char(')');
}

QString LotingBlad::NaamLys(const QStringList &name, int taal)
{
    const qsizetype wys = 15;
    QString t = QStringList(name.mid(0, wys)).join(QStringLiteral(", "));
    if (name.size() > wys)
        t += (taal == 0 ? QStringLiteral(" en nog %1") : QStringLiteral(" and %1 more")).arg(name.size() - wys);
    return t;
}

QStringList LotingBlad::NieGeloot() const
{
    QStringList name;
    const grid::Grid &f = *flxAtlete;
    for (int r = 1; r < f.rows(); ++r) {
        if (!IsVanVlak(f, r, m_vlak) || LopieVan(f, r) >= 1)
            continue;
        name << RyNaam(f, r);
    }
    // A list read from what is stored holds every entry that a load gives;
    // one that holds the user's draw may miss the entries stored since.
    if (OngestoordeLoting())
        name << NieInLys();
    return name;
}

QStringList LotingBlad::NieInLys() const
{
    Globaal &g = G();
    if (!m_gelaai || !g.dbMeet || w.HuidigeItemRy < 1 || w.HuidigeItemRy >= flxILys->rows())
        return {};
    db::Database &d = *g.dbMeet;
    const grid::Grid &f = *flxAtlete;
    QSet<qint64> inLys;
    for (int r = 1; r < f.rows(); ++r) {
        bool ok = false;
        const qint64 id = f.text(r, kVerwysing).trimmed().toLongLong(&ok);
        if (ok)
            inLys.insert(id);
    }
    // First the row identities of the item's entries alone: the item is
    // read as a load reads it only when one of them is not in the list (or
    // a load now might read the other table).
    bool lees = m_bron == Bron::Geen;
    if (!lees) {
        QSqlQuery q(d.sql());
        const QString sql = m_bron == Bron::Aflos ? QStringLiteral("SELECT rowid FROM Atld28 WHERE Tnom = ?")
                                                  : QStringLiteral("SELECT rowid FROM Atld37 WHERE Tnom = ?");
        if (!d.prepare(q, sql))
            d.fail(q, sql);
        q.addBindValue(m_tnom);
        if (!d.run(q))
            d.fail(q, QString());
        bool enige = false;
        while (!lees && q.next()) {
            enige = true;
            lees = !inLys.contains(q.value(0).toLongLong());
        }
        q.finish();
        if (m_bron == Bron::Individueel)
            lees = lees || !enige;
        else if (!lees)
            lees = d.scalar(QStringLiteral("SELECT count(*) FROM Atld37 WHERE Tnom = ?"), {m_tnom}).toLongLong() > 0;
    }
    if (!lees)
        return {};
    const ItemRye nou = leesItemRye(d, nullptr);
    QStringList name;
    for (const QStringList &c : nou.rye) {
        const qint64 id = c.value(kVerwysing).toLongLong();
        if (inLys.contains(id))
            continue;
        if (!IsVlakTeks(c.value(kVlak), m_vlak) && (m_alleVlakke != 1 || nou.vas.contains(id)))
            continue;
        name << RyNaam(c);
    }
    return name;
}

QString LotingBlad::ItemNaam(int ry) const
{
    const grid::Grid &f = *flxILys;
    if (ry < 1 || ry >= f.rows())
        return QString();
    const QString naam = (f.text(ry, 4) + QLatin1Char(' ') + f.text(ry, 3) + QLatin1Char(' ') + f.text(ry, 11)).simplified();
    const QString nommer = f.text(ry, 1).simplified();
    return nommer.isEmpty() ? naam : naam + QStringLiteral(" (") + nommer + QLatin1Char(')');
}

QString LotingBlad::NieGelootReel() const
{
    const QStringList name = NieGeloot();
    if (name.isEmpty())
        return QString();
    return ItemNaam(w.HuidigeItemRy) + QStringLiteral(": ") + NaamLys(name, taal());
}

QString LotingBlad::NieGelootBoodskap(const QStringList &reels) const
{
    if (reels.isEmpty())
        return QString();
    const qsizetype wys = 20;
    QString t = T("Hierdie inskrywings is nog nie geloot nie en staan op geen lys of kaart nie:",
                  "These entries are not drawn yet and are on no list or sheet:");
    for (const QString &r : reels.mid(0, wys))
        t += QLatin1Char('\n') + r;
    if (reels.size() > wys)
        t += QLatin1Char('\n') + T("... en nog %1 items", "... and %1 more events").arg(reels.size() - wys);
    return t;
}
