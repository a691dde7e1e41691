#pragma once
// The teams tab: the three team grids, the team details, new, save and
// delete team with the team's relay entries, marking teams, the relay
// filter and the handicap factor.

#include "app/blad.h"

#include <array>

namespace grid { class Grid; }

class SpanBlad : public Blad {
    Q_OBJECT
public:
    explicit SpanBlad(HoofVenster &venster);

    // flxSpan(1) on the teams tab, flxSpan(0) on the athletes tab,
    // flxSpan(2) on the stickers tab.
    std::array<grid::Grid *, 3> flxSpan{};

    // Fills the three team grids, works out the next team number and
    // selects the first team.
    void VulSpanne();
    // Fills the stickers tab's athlete list for the team in the current row
    // of flxSpan(2).
    void VulPlakAtlete();
};
