#pragma once
// What the athletes tab's source files share: the columns of the athlete
// list and of the entry grids, and small helpers of the tab's handlers.

#include "data/tikwerk.h"
#include "platform/db/recordset.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <initializer_list>

namespace atleet {

// Columns of the athlete list.
enum AtleetKol { kNaam = 0, kVan = 1, kLetter = 2, kOud = 3, kBnom = 4, kSpan = 5, kNommer = 6, kAbs = 7, kID = 8 };
// Columns of the entry grids.
enum ItemKol {
    kPB = 0, kItem = 1, kP = 2, kPres = 3, kPlek = 4, kPnt = 5, kTPnt = 6, kBeen = 7, kBaan = 8, kUvlak = 9,
    kRek = 10, kWind = 11, kTnom = 12, kItemAbs = 13, kPB1 = 14, kPB2 = 15, kMerk = 16, kItemKolomme = 17
};

inline const QString kX = QStringLiteral("x");

// A number as a grid cell shows it: its shortest plain form.
inline QString Getal(double v)
{
    return QString::number(v, 'g', 15);
}

// Keeps the code's own moves of a grid from running the grid's handlers.
struct Stil {
    int &n;
    explicit Stil(int &teller) : n(teller) { ++n; }
    ~Stil() { --n; }
};

// The busy flag of the store button: 1 while the handler runs.
struct BesigVlag {
    int &b;
    explicit BesigVlag(int &vlag) : b(vlag) { b = 1; }
    ~BesigVlag() { b = 0; }
};

// The first row of a recordset; an empty one stays at its end.
inline void Eerste(db::Recordset &rs)
{
    if (!rs.isEmpty())
        rs.moveFirst();
}

// The fields of an athlete record and of an entry that a write rests on:
// a save, delete or move writes only while the stored row still holds what
// the window read of them.
inline const QStringList kAtleetVelde = {QStringLiteral("SpanNo"), QStringLiteral("nommer"), QStringLiteral("Naam"),
                                         QStringLiteral("Van"),    QStringLiteral("SM"),     QStringLiteral("Oud"),
                                         QStringLiteral("Bnom"),   QStringLiteral("ID"),     QStringLiteral("Span")};
inline QFont VetFont(const QFont &basis, double punte)
{
    QFont f = basis;
    f.setBold(true);
    f.setPointSizeF(punte);
    return f;
}

// Statements since the file's change number `sedert` wrote rows of these
// teams alone: the meet's shared recordsets read those teams' rows again,
// not the whole tables (or, when the file cannot be read now, read
// everything on their next use).
void VerfrisSpanne(std::initializer_list<int> spanne, quint64 sedert);

} // namespace atleet
