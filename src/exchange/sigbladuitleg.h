#pragma once
// The layout of a team workbook against the program's templates: which
// sheet is which part (found by its name or its title in row 1, in either
// language, never by its place among the sheets), whether the headings of
// the athlete sheets (row 2, A to CG) and of the relay sheet (row 2) are
// the template's, where the team details stand (each in the row of its
// label in column B, as either template labels it), and which cells cannot
// be read. A manager who inserts, deletes or moves a column, or drags a
// sheet's tab, gets a workbook whose marks would land on other items or
// the other sex: the check refuses it and says where it differs. Rows
// inserted among the team details are passed over; a detail whose label
// is gone or stands twice is refused, naming it.

#include "exchange/spansigblad.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace workbook {
class Waardes;
}

namespace spansigblad {

// What the templates show of each part: its sheet's names and titles (in
// each template read) and the headings of its row 2.
struct Uitleg {
    struct Sjabloon {
        // By part: 0 team details, 1 relays, 2 male, 3 female athletes.
        std::array<QString, 4> naam, titel;
        std::array<std::vector<QString>, 4> koppe; // row 2, columns 1.. (empty: no heading)
        // The labels of the team details (B5..B15 of the team sheet), by row.
        std::array<QString, kLaasteDetail + 1> etikette;
    };
    std::vector<Sjabloon> sjablone; // in the order of the paths given
    bool leeg() const { return sjablone.empty(); }
};
// The layout of the template files (the Afrikaans one first); a template
// that cannot be read is left out.
Uitleg LeesUitleg(const QStringList &sjablone);

// The outcome of the layout check of one reading.
struct Vorm {
    Blaaie blaaie; // the sheets and the rows of the team details
    bool spanWerkboek = false; // a sheet of a team workbook was found
    QString fout;              // why the layout is not the template's ("" when it is)
};
// The sheets of the workbook found and their headings compared with the
// templates'; messages in the language taal, the window's template first.
Vorm KeurVorm(const workbook::Waardes &w, const Uitleg &u, int taal);

// The cells the import reads that hold no readable value (an error value,
// a formula without its result, a number kept for a formula that gives a
// text, a formula's number in a team detail, name or ID formatted as
// text, the age of a relay row with marks or relay cells that is no
// number), named by sheet and cell; "" when none.
QString Onleesbaar(const workbook::Waardes &w, const Blaaie &b, int taal);

// The rows of the athlete sheets with item marks and no athlete, named by
// sheet and row; "" when none.
QString MerkeSonderAtleet(const workbook::Waardes &w, const Blaaie &b, const AtleetLys &seuns, const AtleetLys &dogters,
                          int taal);

// A sheet named for a message: its name in quotes.
QString BladNaam(const workbook::Waardes &w, int blad);
// Row numbers as a person reads them: "5, 9-11".
QString RyNommers(const std::vector<int> &rye);

} // namespace spansigblad
