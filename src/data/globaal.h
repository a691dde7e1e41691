#pragma once
// The program-wide values: the language flag, the folders and program
// paths, the open database files with the recordsets kept open until exit,
// the caches built at start-up and the current item's values. One object,
// shared by both language windows; reach it through G().

#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QDate>
#include <QString>
#include <array>
#include <memory>
#include <vector>

// One row of the item catalogue (Atld10 then Atld19).
struct ItemRy {
    int nommer = 0;
    int Tipe = 0;
    QString SM;
    int Oud = 0;
    int besk = 0;
    QString Nota;
    int OpProg = 0;
};

// One item kind (Atld11 then Atld18).
struct ItemNaamRy {
    int Nom = 0;
    QString Ita, Ite, Bska, Bske;
};

// One meet-program row as the caches keep it.
struct ProgRy {
    int Tabverw = 0;
    int UFvlak = 0;
};

struct RekStelRy {
    QString Verw;
    QString Naam;
};

// The meet options of Atld00 (first row) with their defaults.
struct Byeenkoms {
    QString Opm;
    QString Plek;
    QDate Datum;
    int MinGrens = 0;
    int MaxGrens = 0;
    double AtItems = 0;
};

class Globaal {
public:
    // Language: 0 Afrikaans, any other value English.
    int gTaal = 0;
    bool en() const { return gTaal != 0; }

    // Folders. gProgGids ends in "/".
    QString gProgGids;
    QString gMeetDB;

    // Database files kept open until exit.
    std::shared_ptr<db::Database> dbMeet, db11, db06, db10, db13, db07;

    // Recordsets kept open until exit (Part order of opening).
    std::unique_ptr<db::Recordset> rsAtld00, rsAtld20, rsAtld28, rsAtld30, rsAtld37, rsAtld40, rsAtld60,
        rsAtld61, rsAtld95, rsAtld10, rsAtld11, rsAtld18, rsAtld19, rsMeasure, rsAtld03, rsPaths;

    // Paths read from Paths (LeesPaaie) and worked out by the load.
    QString gGidsWord, gGidsExcel, gGidsData, gGidsImport, gLeerStick, gLeerDraw, gWoordExe, gExcelExe,
        gGidsExcel2;
    QString gWoordPad, gExcelPad, gEieLogoPad;

    // Caches (built once at start-up). Each vector holds one empty row more
    // than its count: the row at index count.
    std::vector<ItemRy> gItem;
    int gAantItems = 0;
    std::vector<ItemNaamRy> gItemNaam;
    int gAantName = 0;
    std::vector<ProgRy> gProg;
    int gAantProg = 0;
    int gVeelkamp = 0;
    std::array<RekStelRy, 21> gRekStel; // index 1..20
    int gAantRekStel = 0;

    Byeenkoms gByeenkoms;

    // Workbook column tables: [row 0..50][column 0..80].
    using KolomTabel = std::array<std::array<qint16, 81>, 51>;
    KolomTabel gItemKolomM{};
    KolomTabel gItemKolomV{};

    // Selection and current-item values shared by both windows.
    int gHuidigeAtleet = 0;
    int gSpanRy = 0;
    int gItemTipe = 0;
    int gBanePerLopie = 0;
    int gAantLopies = 0;
    int gHuidigeTnom = 0;
    int gItemVlak = 0;
    int gAlleVlakke = 0;
    double gFontGrootte = 8;
    int gBladsyGedruk = 0;

    // Cache look-ups: the index of the first catalogue row with that item
    // number (gAantItems when there is none, the empty row) and of the first
    // kind with that code (gAantName when none).
    int vindItem(int nommer) const;
    int vindItemNaam(int nom) const;
    // The catalogue row of an item number, or the empty row.
    const ItemRy &item(int nommer) const;
    // The item's name and short name in the given language ("" when the
    // item or its kind is unknown).
    QString itemNaam(int nommer, int taal) const;
    QString itemKort(int nommer, int taal) const;

    // Drops every recordset and closes every file (tests, restart).
    void sluitAlles();
};

Globaal &G();

// The round a new entry of an item is stored in: the highest round code
// below 5 among the item's meet-program rows (its first round on the
// program), 0 when it has none. The workbook import and the athletes tab
// both enter in it, so that the entry is in the draw of that round.
int IntreeVlak(int tnom);
