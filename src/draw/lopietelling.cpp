// The heats of an item as its draw stands in the draw grid, the entries the
// draw has no heat for, and the item's name in messages: read by the cards
// and the sheets of the draw tab.

#include "draw/loting.h"

#include "app/venster.h"
#include "data/codes.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <cmath>

namespace {

// The heat of a draw-grid row as the cards and sheets take it: its whole
// part, a damaged value beyond the cards' limit taken as the limit; below 1
// (or no number) none.
int Lopie(const grid::Grid &f, int r)
{
    const double h = TeksGetal(f.text(r, LotingBlad::kLopie));
    return h >= 1 ? int(std::floor(std::min(h, double(LotingBlad::kMaksBaan)))) : 0;
}

} // namespace

int LotingBlad::LopieVan(const grid::Grid &f, int r)
{
    return Lopie(f, r);
}

bool LotingBlad::IsVanVlak(const grid::Grid &f, int r, int vlak)
{
    const QString v = f.text(r, kVlak);
    return !v.trimmed().isEmpty() && TeksGetal(v) == vlak;
}

int LotingBlad::GelooteLopies(const grid::Grid &f, int vlak)
{
    int hoogste = 0;
    for (int r = 1; r < f.rows(); ++r)
        if (IsVanVlak(f, r, vlak))
            hoogste = std::max(hoogste, Lopie(f, r));
    return hoogste;
}

int LotingBlad::GelooteLopies() const
{
    return GelooteLopies(*flxAtlete, m_vlak);
}

QStringList LotingBlad::NieGeloot() const
{
    QStringList name;
    const grid::Grid &f = *flxAtlete;
    for (int r = 1; r < f.rows(); ++r) {
        if (!IsVanVlak(f, r, m_vlak) || Lopie(f, r) >= 1)
            continue;
        const QString naam = (f.text(r, kNaam) + QLatin1Char(' ') + f.text(r, kVan)).simplified();
        const QString span = f.text(r, kSpan).simplified();
        name << (span.isEmpty() ? naam : naam + QStringLiteral(" (") + span + QLatin1Char(')'));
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
    const qsizetype wys = 15;
    QString t = ItemNaam(w.HuidigeItemRy) + QStringLiteral(": ") + QStringList(name.mid(0, wys)).join(QStringLiteral(", "));
    if (name.size() > wys)
        t += T(" en nog %1", " and %1 more").arg(name.size() - wys);
    return t;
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
