#pragma once
// What an import of a team workbook changes, worked out before anything is
// written: in replace mode an athlete of the workbook that the team already
// has (same sex, name and surname; among namesakes the one with the same ID,
// bib, age and entries) keeps its number and its entries, heats and
// results, and only the entries the workbook no longer marks go; relay entries the workbook still marks keep theirs too.
// Entries that the workbook cannot show (items outside its columns) stay.

#include "exchange/spansigblad.h"

#include <QString>
#include <QVariantList>
#include <array>
#include <vector>

namespace db {
class Database;
}

namespace spansigblad {

struct InvoerPlan {
    // One athlete row of the workbook, in the order of the sheet's rows.
    struct Atleet {
        bool bestaan = false;     // an athlete the team already has
        int nommer = 0;           // its number (new or kept)
        QVariantList ou;          // Naam, Van, ID, Bnom, Oud as stored
        std::vector<int> nuweItems; // items to enter anew
    };
    struct Aflos {
        int tnom = 0;
        QString pb1;
        double pb2 = 0;
        qint64 rowid = -1; // an entry kept, its seed time changed
    };
    std::array<std::vector<Atleet>, 2> atlete; // sheet 4, sheet 5
    std::vector<Aflos> aflosse;                // relay entries added or changed
    std::vector<qint64> wegInskrywings, wegAflosse;
    std::vector<int> wegAtlete;
    int uitslae = 0; // entries with results among those that go
    QString fout;    // why the workbook cannot be imported
};

// The workbook's names, IDs and team details as single-line texts (a tab or
// line break in a cell becomes a blank), before they are matched or stored.
void EenReel(Sigblad &sb);

// The age group of a typed age: above 25 rounded down to a multiple of 5.
double InvoerGroep(double oud);

InvoerPlan Beplan(db::Database &d, const Sigblad &sb, int span, bool byvoeg, int taal);

} // namespace spansigblad
