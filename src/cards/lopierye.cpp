/*
 * Reads the draw grid once from row 1 on, filing each row of round vlak under its heat with its
 * lane read as a number; heats below 1 are dropped, and a heat with no rows gets the shared empty
 * list.
 */
#include "cards/lopierye.h"

#include "data/codes.h"
#include "draw/loting.h"
#include "platform/grid/grid.h"

namespace kaarte {

LopieRye::LopieRye(const grid::Grid *f, int vlak)
{
    for (int i = 1; i < f->rows(); ++i) {
        if (!LotingBlad::IsVanVlak(*f, i, vlak))
            continue;
        const int lopie = LotingBlad::LopieVan(*f, i);
        if (lopie >= 1)
            m_rye[lopie].push_back({i, TeksGetal(f->text(i, LotingBlad::kBaan))});
    }
}

const std::vector<LopieRye::Ry> &LopieRye::van(int lopie) const
{
    const auto i = m_rye.find(lopie);
    return i == m_rye.end() ? m_geen : i->second;
}

} // namespace kaarte
