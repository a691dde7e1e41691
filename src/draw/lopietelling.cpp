// The heats of an item as its draw stands in the draw grid, the entries the
// draw has no heat for, and the item's name in messages: read by the cards
// and the sheets of the draw tab.

#include "draw/loting.h"

#include "app/venster.h"
#include "data/codes.h"
#include "platform/grid/grid.h"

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
    const QString naam = (f.text(r, kNaam) + QLatin1Char(' ') + f.text(r, kVan)).simplified();
    const QString span = f.text(r, kSpan).simplified();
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
