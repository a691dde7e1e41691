#pragma once
// The athletes tab: the athlete list of the selected team, the two entry
// grids (relays of the team on the teams tab, items of the athlete on the
// athletes tab), saving and deleting athletes, multi-event registration,
// combining, linking and unlinking, and moving an athlete to another team.

#include "app/blad.h"

#include <array>

class QPushButton;
namespace grid { class Grid; }

class AtleetBlad : public Blad {
    Q_OBJECT
public:
    explicit AtleetBlad(HoofVenster &venster);

    grid::Grid *flxAtleet = nullptr;
    // flxItems(0): the selected athlete's items (athletes tab);
    // flxItems(1): the selected team's relays (teams tab).
    std::array<grid::Grid *, 2> flxItems{};
    QPushButton *cmdVeelkamp = nullptr;

    // Fills the athlete list of team HuidigeSpan and selects its first row.
    void VulSpanAtlete();
    // Rebuilds both entry grids for the selected team and athlete.
    void VulItems();
};
