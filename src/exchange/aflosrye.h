#pragma once
// The relay rows of sheet 3 as the import takes them: a relay row is its
// age (column C) and its sex.
//
// A row whose column B names one sex (the sheet's own heading of D or E,
// as the export writes it beside the two rows it gives an age whose boys
// and girls enter differently) is that sex's row. A row without such a
// name is the row of both sexes of its age, as the template has it; but
// where another row has its age, it is the row of the sexes it marks (D
// boys, E girls), as an earlier export wrote the girls' second row of an
// age without a name. A mark makes a row its sex's row whatever B says.
//
// One relay of one sex has one entry, so one row: two rows of one age and
// sex are refused, naming both and the relay (marks that reach one item
// share its age and sex). A stored relay entry is withdrawn only by its own
// row, of its age and sex, with its mark or its cell cleared: a relay
// whose row is gone, or whose row's age is typed over or cannot be read,
// stays. A row with a mark or a relay cell whose age is no number is named
// by the check with the other cells it cannot read.

#include "exchange/spansigblad.h"

#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace workbook {
class Waardes;
}

namespace spansigblad {

// The age of a relay row: the number in column C, none when C holds no
// number (empty, "U13", "O/13").
std::optional<double> AflosOud(const AflosRy &a);

struct AflosIndeling {
    struct Ry {
        std::optional<double> oud; // column C read as a number
        bool aflosOud = false;     // an age of the column map (6 to 25)
        // Whether it is the row of the boys' (0) and of the girls' (1)
        // relays of its age.
        std::array<bool, 2> geslag{};
        // The relay items its marks enter, by sex: the sheet column of the
        // cell and the catalogue item, left to right.
        std::array<std::vector<std::pair<int, int>>, 2> items;
    };
    std::vector<Ry> rye; // as the rows given
    // The rows (indexes) with a mark or a relay cell whose age is no number.
    std::vector<size_t> sonderOuderdom;
    // Rows that are the row of one relay: its age and sex, the rows
    // (indexes, top down) and the items more than one of them marks (else
    // those any of them marks).
    struct Dubbel {
        double oud = 0;
        int geslag = 0;
        std::vector<size_t> rye;
        std::vector<int> items;
    };
    std::vector<Dubbel> dubbel;

    // The own row (index) of a relay item: the row of its age and sex, and
    // the item has a relay column of its sex; none when it has no such row.
    std::optional<size_t> EieRy(int tnom) const;
};
AflosIndeling DeelIn(const std::vector<AflosRy> &rye);

// The message that refuses rows that are the row of one relay, naming the
// rows of the sheet `blad` (its name, quoted) and the relay, in the
// language taal; "" when there are none.
QString DubbelTeks(const AflosIndeling &ind, const std::vector<AflosRy> &rye, const QString &blad, int taal);
// The same for a reading, the relay sheet where the check found it.
QString DubbelAflosse(const workbook::Waardes &w, const Blaaie &b, int taal);

} // namespace spansigblad
