#pragma once
// The stickers tab: the sticker layout grid with its check, preview and
// store, the test sheet, the athlete list of the selected team with its
// marks, the sticker sheet and opening it in the word processor.

#include "app/blad.h"
#include "data/tikwerk.h"

#include <QList>
#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QProgressBar;
class QPushButton;
namespace grid { class Grid; }

class PlakkerBlad : public Blad {
    Q_OBJECT
public:
    explicit PlakkerBlad(HoofVenster &venster);

    // Rows of flxPlak column 2.
    enum Uitleg { Aantal, Links, Wydte, Regs, Bo, Hoog, Onder, Bladsy, Font };

    grid::Grid *flxPlak = nullptr;  // nine layout rows, value in column 2
    grid::Grid *flxAplk = nullptr;  // athletes of the team, mark in column 2
    QPushButton *cmdPMerk = nullptr;
    QGroupBox *FraPlUitleg = nullptr;
    std::array<QFrame *, 6> picS{}; // preview boxes: 0..2 first label row, 3..5 second
    QPushButton *cmdPsave = nullptr;  // store the layout
    QPushButton *cmdPToets = nullptr; // test sheet
    QPushButton *cmdPDruk = nullptr;  // sticker sheet
    QPushButton *cmdWord = nullptr;   // sticker document in the word processor
    QCheckBox *chkID = nullptr;
    QCheckBox *chkTyd = nullptr;
    QProgressBar *pbarPlak = nullptr;

    // Writes the first row of Measure into column 2 of flxPlak, each value
    // held to its range without a message.
    void LaaiUitleg();
    // Checks the layout values, telling the user of a value that is no
    // number or lies beyond the paper, and redraws the preview.
    void PlUitleg();
    // The caption of a list without marks.
    void HerstelMerkKnoppie();
    // Fills flxAplk with the athletes of team `span`, unmarked, the mark
    // button in its unmarked state (the team's choice, an athlete deleted
    // or merged). `naAtleetVerandering`: the category as the list shows it
    // after an athlete was deleted (the English window writes the age, not
    // "U/" and the age + 1).
    // With `behouMerke` (the same team shown again after a write), the
    // athletes marked stay marked, found by their records.
    void VulLys(int span, bool naAtleetVerandering = false, bool behouMerke = false);
    // The list takes in what is stored (every NeemStoorIn runs it): each
    // row shows its athlete as his record is stored now, found by the
    // record, not the key it was filled with (moved to another team,
    // renumbered, renamed), with its mark kept. A row whose athlete was
    // deleted stays as it was; the sticker sheet names it.
    void NeemIn();

    // The leading number of a layout value (row of flxPlak); a decimal
    // comma reads as a point.
    double Waarde(int ry) const;
    // cmdPsave: the nine values into the first row of Measure. False when
    // the store failed (a message was shown and nothing was written).
    bool StoorUitleg();
    // cmdPToets: the test sheet in the preview window.
    void ToetsUitleg();
    // flxAplk click: toggles the mark of the current row.
    void MerkPlakAtleet();
    // cmdPMerk: marks or clears every row.
    void MerkAlleAtlete();
    // cmdPDruk: the sticker sheet of the marked athletes, exported to
    // StickerLeer() and shown in the preview window.
    void DrukPlakkers();
    // cmdWord: opens the sticker document in the word processor.
    void OpenInWoordverwerker();
    // The sticker document: gGidsData + gLeerStick + ".doc".
    static QString StickerLeer();

    // The table format of the label rows: "<Links cm<Wydte cm" and
    // "|<Regs cm|<Wydte cm" once for each label of a row.
    static QString PlakFormaat(int aantal, const QString &links, const QString &wydte, const QString &regs);

private:
    // Holds each layout value to its range: a value that is no number takes
    // the row's lower bound, one beyond the paper its bound there, each
    // told to the user when `meld`; one out of range otherwise takes its
    // bound without a word.
    void Begrens(bool meld);
    // The layout values as both sheets use them.
    struct Vorm {
        int aantal = 1;     // labels in a label row
        double wydte = 0, bo = 0; // cm; bo in 500-twip units
        int hoog = 0, onder = 0; // lines
        int perBladsy = 1;  // label rows a page holds
        double font = 10;   // points
        QString formaat;    // the table format of the label rows
        // A sticker holds at most 20 lines, or as many as its label row
        // prints when that is more.
        int maksLyne() const { return std::max(20, hoog + onder); }
    };
    Vorm LeesVorm() const;
    // Whether the label rows of a page fit the paper with layout v, in
    // height and in width; when they do not, a message says so. Neither
    // sheet is built from a layout that does not fit.
    bool PasOpPapier(const Vorm &v);
    // The stickers laid out in label rows, one table a page, on the
    // document the caller began its export settings for; each line cut to
    // what one line of its label holds.
    void BouBlad(const Vorm &v, const QList<QStringList> &plakkers);
    // The sticker lines of list row ry; tye holds each item's program
    // times (ItemTye), gathered once per sheet.
    QStringList PlakkerLyne(int ry, const QString &spanLyn, const QHash<int, QString> &tye, int maks);
    QHash<int, QString> ItemTye();
    QString SpanLyn(int span);

    // What each row of flxAplk shows (row r at r - 1): the athlete's record
    // (Atld30 row identity), the key and the name the row shows, and
    // whether the record is gone. Rows that do not match it (the list
    // changed otherwise) are taken as they stand.
    struct LysRy {
        qint64 rekord = -1;
        qint64 sleutel = 0;
        QString naam;
        QVariantList wie; // the record's name and surname as read
        bool weg = false;
        quint64 volg = EieVolg(); // this program's own writes when `wie` was read
    };
    std::vector<LysRy> m_lys;
    bool m_naVerandering = false;
    Stand m_stand;          // what the rows show of the meet file, once read again
    bool m_gelees = false;  // the rows were read again since the list was filled
    // The record of list row r, when the list's rows are those it names.
    const LysRy *lysRy(int r) const;
};
