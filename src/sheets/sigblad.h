#pragma once
// The draw cards written into spreadsheet workbooks: the template an item
// gets, the cells of every value in each template, and the text forms of
// the card's file name and records.

#include <QString>
#include <QStringList>
#include <vector>

namespace workbook {
class Worksheet;
}
namespace grid {
class Grid;
}

namespace sigblad {

// The layout of one card template: file, template code and the cells
// (row, column from 1) of the header values whose place differs.
struct LootSjabloon {
    QString leer;
    int kode = 0;
    int itemRy = 5, itemKol = 0;
    int tydRy = 7, tydKol = 0;
    int nomRy = 7, nomKol = 0;
    int rondteRy = 7, rondteKol = 0;
    int oudRy = 9, oudKol = 0;
    int rekRy = 9, rekKol = 0;
    int afkKol = 0, naamKol = 0; // team list, from row 5
};

// The template of an item by its kind code (decides first) and type.
LootSjabloon KiesLootSjabloon(int besk, int tipe);

// The values of one card's heading.
struct KaartKop {
    QString byeenkoms; // meeting line
    QString item;
    QString datum;
    QString tyd;
    QString nommers;   // programme numbers
    QString rondte;
    QString groep;
    QString oud;
    QString rekords;
};

struct Span {
    QString afkort;
    QString naam;
};

// One athlete row of a card: the draw-grid cells it takes.
struct AtleetRy {
    QString sleutel, lopie, baan, naam, afkort;
};
// The athlete rows of a draw grid (rows 1 to the last).
std::vector<AtleetRy> LeesAtleetRye(const grid::Grid &flxAtlete);

// Writes a card into the first worksheet of a workbook opened from the
// template. Returns the next free row written into A2.
int VulLootSigblad(workbook::Worksheet &blad, const LootSjabloon &s, const KaartKop &kop,
                   const std::vector<AtleetRy> &atlete, const std::vector<Span> &spanne);

// A stored text made fit to stand in a file name: a folder separator ("/",
// "\\") or a control character becomes "_", so that the name stays one
// file in its folder ("12/a" -> "12_a").
QString LeerNaamDeel(const QString &teks);

// The round text of a card's file name ("Fin", "SF", "QF", ...).
QString VlakLeerTeks(int kode);
// The programme number padded to three digits in front ("7" -> "007",
// "12b" -> "012b", "105" -> "105").
QString GevuldeNommer(const QString &nommer);
// "Seuns / Boys", "Mans / Men", "Dogters / Girls" or "Vroue / Women".
QString GroepTeks(const QString &sm, int oud);
// One record's part of the records text: value text, then " (set)" or
// "( - set)" by the length of the plain value; rek empty for a record row
// without a value.
QString RekordDeel(const QString &rek, int tipe, const QString &stelNaam);

} // namespace sigblad
