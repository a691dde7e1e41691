#pragma once
// Look-ups over the meet's recordsets kept open (G()): an athlete's
// entries, a team's athletes and relay entries, found through the
// recordsets' own key indexes, which every edit, add and delete keeps in
// step. Every tab finds these rows here rather than by a walk of its own.
// Positions are the recordset's (setAbsolutePosition), in its order.

#include <QString>
#include <QtGlobal>
#include <vector>

namespace db {
class Database;
class Recordset;
}

// Entries in rsAtld37 of the athlete with that key (team x 1000 + number).
std::vector<int> InskrywingsVan(int sleutel);
// Athletes in rsAtld30 of a team.
std::vector<int> AtleteVan(int span);
// Relay entries in rsAtld28 of a team.
std::vector<int> AflosseVan(int span);

// The same in the order of a query of one team's athletes "ORDER BY
// velde" (fields of Atld30; its athletes read through the index by team,
// ties by number): positions in AtleteInLysOrde(), which is read again
// first when its table has been written since.
std::vector<int> AtleteVanInOrde(int span, const QStringList &velde);
// An athlete's entries in rsAtld37 in the order of its entries read by
// their key (item, round, then as they were added).
std::vector<int> InskrywingsVanInOrde(int sleutel);

// Leaves a recordset after its last row, where a walk over every row
// leaves it.
void NaLaaste(db::Recordset &rs);

// Keeps a shared recordset's current row (or its place after the last row)
// across a read through the look-ups above, which move it.
class HouPlek {
public:
    explicit HouPlek(db::Recordset *rs);
    ~HouPlek();
    HouPlek(const HouPlek &) = delete;
    HouPlek &operator=(const HouPlek &) = delete;

private:
    db::Recordset *m_rs;
    qint64 m_ry = -1;
    bool m_naLaaste = false;
};

// rsAtld30 in the stickers list's order (team, sex, surname, name, age):
// opened again only when its table has been written since it was read.
db::Recordset *AtleteInLysOrde();

// A team's rows were written by statements since the file's change number
// `sedert` (an import): the team, its relay entries, its athletes and
// their entries are read again, and nothing else.
void VerfrisSpan(int span, quint64 sedert);

// The catalogue items (gItem) of a kind (besk), sex and age, in catalogue
// order: found through an index built once from the catalogue, and again
// when the catalogue has been read again (LeesItems).
std::vector<int> ItemsVanSoort(int soort, const QString &sm, double oud);
// The catalogue was read again: the index above is built anew on its next
// use.
void KatalogusGelees();

// A stored team by its number and name.
struct SpanNaam {
    int nommer = 0;
    QString naam;
    bool operator==(const SpanNaam &) const = default;
};
// The stored teams (Atld20), other than team `behalwe`, that hold the
// abbreviation `afkort` (as a team record would store it): the blanks
// around both ignored, letters in any case. An abbreviation is the key by
// which a team workbook finds its team, so it belongs to one team only.
// In the order of their numbers; read from the file as it stands now.
std::vector<SpanNaam> SpanneMetAfkort(db::Database &d, const QString &afkort, int behalwe = -1);
// The name of stored team `nommer` as the file holds it now; its number
// when no team has it.
QString GestoordeSpanNaam(db::Database &d, int nommer);
// The stored teams, other than team `behalwe`, whose name is `naam`: the
// blanks around and between the words ignored, letters in any case. In
// the order of their numbers; read from the file as it stands now.
std::vector<SpanNaam> SpanneMetNaam(db::Database &d, const QString &naam, int behalwe = -1);
