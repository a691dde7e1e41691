#pragma once
// The draw grid's rows of one round by heat (or field group), each with its
// lane (or order), read once for all the cards of an item rather than once
// for every heat.

#include <map>
#include <vector>

namespace grid { class Grid; }

namespace kaarte {

class LopieRye {
public:
    struct Ry {
        int ry = 0;      // draw-grid row
        double baan = 0; // its lane or order as a number
    };
    // The rows of round `vlak` of the draw grid f: a card shows its own
    // round's athletes only, also when the grid holds every round's.
    LopieRye(const grid::Grid *f, int vlak);
    // The rows whose heat (LotingBlad::LopieVan) is `lopie`, in grid order.
    const std::vector<Ry> &van(int lopie) const;

private:
    std::map<int, std::vector<Ry>> m_rye;
    std::vector<Ry> m_geen;
};

} // namespace kaarte
