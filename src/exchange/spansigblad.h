#pragma once
// The team workbook as the exchange reads it: the cells of the check, the
// item-count test and the import, all from one reading of the file; the
// shared look-ups of the column map and the meet program.
//
// The sheets of a workbook are found by their names or titles, not by
// their order (sigbladuitleg.h): a manager may drag a sheet's tab. Every
// reader below takes the sheets where the check found them.

#include "data/globaal.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace workbook {
class Waardes;
using Vordering = std::function<void(double deel)>;
}

namespace spansigblad {

// Texts of the exchange in the language taal (0 Afrikaans, else English).
QString T(int taal, const char *af, const char *en);

// The template's last athlete row: the lists of sheets 4 and 5 run from
// row 3 to this row.
constexpr int kLaasteAtleetRy = 1000;
// The columns the template heads on its athlete sheets (A to CG): every
// sheet is read to here.
constexpr int kSjabloonKolomme = 85;
// Item columns the import reads (F to BI) and the test counts (F to BF);
// the export writes up to BT.
constexpr int kInvoerKolomme = 56;
constexpr int kToetsKolomme = 53;
constexpr int kUitvoerKolomme = 67;
// The numbers an athlete row may hold: the age (B) and the bib number (A).
constexpr double kMaksOud = 99;
constexpr double kMaksBnom = 999999;
// The relay cells of sheet 3: F to Q for boys, F to P for girls.
constexpr int kEersteAflosKol = 6;
constexpr int kLaasteAflosKolS = 17;
constexpr int kLaasteAflosKolM = 16;

// The team details of sheet 2, by the template's rows: 5 the name, 6 the
// abbreviation, 7 the manager, ... 15 the e-mail address. Each stands in
// column C beside its label in column B.
constexpr int kEersteDetail = 5;
constexpr int kLaasteDetail = 15;

// Where the parts of a team workbook stand: the positions of its team
// details sheet (the template's sheet 2), its relay sheet (3) and its
// male (4) and female (5) athlete sheets; and the rows of the team
// details, found by their labels (a manager may insert a row for his
// coach or delete the fax): detail r (5..15, as in the template) stands
// in row `besonderhede[r]`.
struct Blaaie {
    int span = 2, aflos = 3, seuns = 4, dogters = 5;
    std::array<int, kLaasteDetail + 1> besonderhede{0, 0, 0, 0, 0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    bool operator==(const Blaaie &) const = default;
};

// The athlete rows of an athlete sheet: every row from 3 to the template's
// last row that holds a bib, an age, a name, a surname or an ID (A to E).
// An empty row does not end the list; the empty rows above the last
// athlete are named, so that the check can say which rows it passed. A
// row with item marks and none of A to E is no athlete: its marks would
// be lost, and the check names it.
struct AtleetLys {
    std::vector<int> rye;  // the athlete rows, top down
    std::vector<int> leeg; // empty rows between them
    std::vector<int> sonderAtleet; // rows with marks and no athlete
};
AtleetLys LysAtlete(const workbook::Waardes &w, int blad);

// The age row (1..50) of a column table whose age equals `oud`, or 0.
int OudRy(const Globaal::KolomTabel &t, double oud);
// The catalogue items of a kind, sex and age, in catalogue order.
std::vector<int> KatalogusItems(int soort, const QString &sm, double oud);

// One athlete row of sheet 4 or 5 (columns A to E, item marks k 1..56).
struct AtleetRy {
    int ry = 0;
    QString A, B, C, D, E;
    std::array<bool, kInvoerKolomme + 1> items{};
    bool leeg() const { return B.isEmpty(); } // no age: not imported
};
// One relay row of sheet 3 (columns C, D, E and the cells F to Q). The
// rows are taken by the age in their column C wherever they stand (a
// manager may insert a row for a note, or sort them): every row from 3 to
// the last row read that holds anything in C to Q. Column B may name the
// row's sex with the sheet's own heading of D (boys) or E (girls), as the
// export names the two rows of an age whose boys and girls it writes apart
// (aflosrye.h).
struct AflosRy {
    int ry = 0;
    QString C, D, E;
    std::array<QString, kLaasteAflosKolS + 1> sel;
    int etiket = -1; // the sex B names: 0 boys, 1 girls, -1 none
};
// The relay rows of a reading, top down.
std::vector<AflosRy> LeesAflosRye(const workbook::Waardes &w, const Blaaie &blaaie);
// What the import reads of a workbook, whole, before anything is written.
struct Sigblad {
    Blaaie blaaie;
    std::array<QString, kLaasteDetail + 1> span; // the team details 5..15 (column C beside their labels)
    std::vector<AflosRy> aflos;                  // top down
    QString aflosBlad;                           // the relay sheet's name, quoted, for messages
    std::vector<AtleetRy> seuns, dogters;
};
// One reading of a team workbook that serves the check, the item-count
// test and the import: rows 1 to 1000 of every sheet (the first 32) to the
// template's last heading column, so that the sheets can be found by their
// names and titles and their headings compared. The progress goes to
// `vordering`. Throws workbook::Error.
workbook::Waardes LeesWerkboek(const QString &pad, const workbook::Vordering &vordering);
// What the import takes of such a reading: the team details, the relay
// rows and the athlete rows, from the sheets where they stand.
Sigblad SigbladUit(const workbook::Waardes &w, const Blaaie &blaaie, const AtleetLys &seuns, const AtleetLys &dogters);

} // namespace spansigblad
