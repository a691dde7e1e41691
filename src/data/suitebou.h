#pragma once
// Builds a program folder from the suite's files (suite/): every database
// file from its schema, the own logo and the templates, with either no meet
// at all (tests add the rows they need), the sample meet, or the large meet
// for benchmarks.

#include <QString>

namespace suite {

// Where the suite's files are: $TD_SUITE, else the source tree's suite/.
QString SuiteGids();

enum class Inhoud { Leeg, Voorbeeld, Groot };

struct Opsies {
    Inhoud inhoud = Inhoud::Voorbeeld;
    int taal = 0;        // Opsies.Taal
    // Large meet sizes.
    int spanne = 40;
    int atletePerSpan = 100;
    int programRye = 250;
    int itemsPerAtleet = 3;
};

// Makes the folder (and its Data, Import and Excel2 subfolders) and writes
// every database file anew. Leeg writes only the rows every folder needs:
// Opsies, Prog (Orde 13 naming Tdd00.mdb), Paths, Measure, Atld95 and the
// item catalogue; Atld00, teams, athletes, the program and the records stay
// empty. Throws db::Error on a failure.
void BouProgramGids(const QString &folder, const Opsies &opsies = Opsies());

// Fills the item kinds and the item catalogue (Tdd11/Tdd06) of a folder
// with the suite's catalogue. The Leeg folder has it too, so that tests can
// name items by kind, sex and age.
int ItemNommer(int kind, const QString &sm, int oud); // catalogue number, 0 when none

} // namespace suite
