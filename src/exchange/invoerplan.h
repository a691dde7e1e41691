#pragma once
// The steps of an import of a team workbook after the file as checked is in
// hand: check its numbers, find the team, plan what is added, kept, updated
// and removed, and write the plan in one transaction.
//
// In replace mode an athlete of the workbook that the team already has
// keeps its number and its entries, heats and results, and only the
// entries the workbook no longer marks go: a row is the stored athlete of
// its sex with the same bib and ID (a corrected name is updated in place),
// else one of the same name and surname (among namesakes the one with the
// same ID, bib, age and entries). Relay entries the workbook still marks
// keep theirs too. Entries that the workbook cannot show (items outside its
// columns) stay.

#include "data/indekse.h"
#include "exchange/spansigblad.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <functional>
#include <vector>

namespace db {
class Database;
}

namespace spansigblad {

// The workbook's names, IDs and team details as single-line texts (a tab or
// line break in a cell becomes a blank), before they are matched or stored.
void EenReel(Sigblad &sb);

// The age group of a typed age: above 25 rounded down to a multiple of 5.
double InvoerGroep(double oud);

// The numbers of every athlete row (age and bib) and the relays' seed
// times, checked before anything is written.
struct Keuring {
    struct Getalle {
        double oud = 0;
        QVariant bnom; // no value when column A is empty
    };
    std::array<std::vector<Getalle>, 2> getalle; // sheet 4, sheet 5, by row
    QStringList foute;      // a number refused: nothing is imported
    QStringList oorgeslaan; // rows without an age, not imported
};
Keuring Keur(const Sigblad &sb, int taal);

struct InvoerPlan {
    int span = 0;
    bool nuweSpan = false;
    QString spanNaam; // the stored name of the team found
    SpanNaam naamVan; // another stored team whose name the workbook gives; none: number 0
    // One athlete row of the workbook, in the order of the sheet's rows.
    struct Atleet {
        bool bestaan = false;     // an athlete the team already has
        int nommer = 0;           // its number (new or kept)
        QVariantList waardes;     // Naam, Van, ID, Bnom, Oud to store;
                                  // empty for a row without an age
        std::vector<int> nuweItems; // items to enter anew
        bool operator==(const Atleet &) const = default;
    };
    struct Aflos {
        int tnom = 0;
        QString pb1;
        double pb2 = 0;
        qint64 rowid = -1; // an entry kept, its seed time changed
        bool operator==(const Aflos &) const = default;
    };
    std::array<std::vector<Atleet>, 2> atlete; // sheet 4, sheet 5
    std::vector<Aflos> aflosse;                // relay entries added or changed
    std::vector<qint64> wegInskrywings, wegAflosse;
    std::vector<int> wegAtlete;
    int uitslae = 0; // entries with results among those that go
    QString fout;    // why the workbook cannot be imported
    bool operator==(const InvoerPlan &) const = default;
};

// The plan for a workbook whose numbers passed: the team is the stored one
// with the same abbreviation (`afkort`, as stored: its first 6 characters,
// blanks around it and the case of its letters ignored), else a new team
// numbered above the highest. An abbreviation that two stored teams share
// is refused (`fout`), naming them. Relay entries the workbook cannot show
// (no row of their age and sex on sheet 3) stay; two rows of one relay are
// refused (`fout`), naming them (aflosrye.h).
InvoerPlan Beplan(db::Database &d, const Sigblad &sb, const Keuring &k, const QString &afkort, bool byvoeg, int taal);

// Writes a plan: the team record, what goes, the relay entries, the
// athletes and their entries. Runs inside the caller's transaction; throws
// db::Error. `vordering` is told (bar 0 relays, 1 male, 2 female; value;
// maximum) as it goes.
using SkryfVordering = std::function<void(int bar, int waarde, int maks)>;
void SkryfPlan(db::Database &d, const Sigblad &sb, const InvoerPlan &p, const SkryfVordering &vordering);

} // namespace spansigblad
