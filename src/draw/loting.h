#pragma once
// The draw tab: the item list with its marks and the current item, the
// draw grid of the current item, the lanes per heat, the three draw
// methods, drawing and storing all marked items, and sorting, storing and
// deleting in the draw grid.

#include "data/tikwerk.h"
#include "app/blad.h"

#include <QHash>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <array>
#include <memory>
#include <random>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
namespace grid { class Grid; }
namespace db { class Database; class Recordset; }

// Where the draw of one item places its athletes, worked out apart from the
// grid so that the methods can be tried on plain data.
namespace loting {

// One athlete of the draw list as the methods see it.
struct Deelnemer {
    int span = 0;        // team number (draw-grid column 7)
    double pb = 0;       // the personal best in seconds or metres; 0 none
    int lopie = 0;       // result: heat (0 not placed)
    int baan = 0;        // result: lane, or place in the order of competing
};

// The quantities of one draw: N athletes, L lanes in force, H heats,
// P' = N / H, P places per heat and S the start lane.
struct Raam {
    int N = 0;
    double L = 0;
    int H = 0;
    double Pr = 0;
    int P = 0;
    int S = 1;
};
// The frame's quantities for N athletes with L lanes (L >= 1) of item type
// tipe.
Raam BerekenRaam(int N, double L, int tipe);

// The k-th slot (k from 1) of the slot sequence: heat and lane.
std::pair<int, int> Gleuf(const Raam &r, int k);

// Random: each slot in turn goes to an athlete not yet placed, chosen at
// random.
void Willekeurig(std::vector<Deelnemer> &d, const Raam &r, std::mt19937 &toeval);

// Team rotation over the team order volgorde[1 .. spanTal - 1] (positions 0
// and spanTal hold no team), starting from item-list row itemRy. The list
// must stand sorted on team number, descending. Athletes whose team no turn
// takes go after all others, in list order, in the slot sequence.
void Spanrotasie(std::vector<Deelnemer> &d, const Raam &r, const int *volgorde, int spanTal, int itemRy);

// Personal-best placing. d stands in personal-best order (best first, the
// athletes without one anywhere); the seeding is set out in lootmetodes.cpp.
void PBPlasing(std::vector<Deelnemer> &d, const Raam &r, int tipe, std::mt19937 &toeval);

// The lane pools of a track with that many lanes, best pool first; empty
// when the table has no pools for the count (the places then go in order).
const std::vector<std::vector<int>> &BaanPoele(int bane);

// The seeding value of a personal best as the draw list holds it (PB1 as
// typed, PB2 in seconds or metres): PB2, or PB1 read as a typed one is when
// PB2 was not stored; 0 is none.
double PBWaarde(const QString &pb1, const QString &pb2);

} // namespace loting

class LotingBlad : public Blad {
    Q_OBJECT
public:
    explicit LotingBlad(HoofVenster &venster);
    ~LotingBlad() override;

    grid::Grid *flxILys = nullptr;   // the item list
    grid::Grid *flxAtlete = nullptr; // the draw grid
    QLineEdit *txtBane = nullptr;
    QLabel *lblBane = nullptr;
    QCheckBox *chkForseer = nullptr;
    QCheckBox *chkVlak = nullptr;
    QPushButton *cmdAtlete = nullptr;
    QPushButton *cmdMerk = nullptr;
    QPushButton *cmdVeld = nullptr;
    QPushButton *cmdBaan = nullptr;
    QPushButton *cmdHuidig = nullptr;
    QPushButton *cmdAloot = nullptr;
    QPushButton *cmdLoot = nullptr;
    QPushButton *cmdLSort = nullptr;
    QPushButton *cmdStoor1 = nullptr;  // "cmdStoor(1)"
    QPushButton *cmdSkraap1 = nullptr; // "cmdSkraap(1)"
    QGroupBox *fraMetode = nullptr;
    std::array<QRadioButton *, 3> optMetode{};
    QProgressBar *pbarLoot = nullptr;
    std::array<QGroupBox *, 2> FraTipe{};
    QLabel *lblAantal = nullptr;
    QLabel *lblAtleteTeks = nullptr;   // "Athletes" beside the count (English window)

    // Button slots of the two frames FraTipe(0) and FraTipe(1), three rows of
    // four, in twips inside the frame. Taken here:
    //   FraTipe(0): (0,0) cmdVeld, (0,1) cmdBaan, (0,2) cmdMerk, (0,3) cmdAloot;
    //   FraTipe(1): (0,0) cmdLoot, (0,1) cmdStoor(1), (0,2) cmdLSort,
    //               (0,3) cmdSkraap(1), (1,1) cmdAtlete.
    // Kept free for the card and sheet buttons: FraTipe(0) (1,0) cmdDruk,
    // (1,1) cmdOpsom, (1,2) cmdExcelLoot, and row 2; FraTipe(1) (1,0)
    // cmdVertoon, (1,2), (1,3) and row 2.
    static QRect KnopPlek(int ry, int kol);
    // Places a button of another tab's code in a slot of FraTipe(raam).
    void PlaasKnop(QWidget *knop, int raam, int ry, int kol);

    // The lanes per heat of the item in item-list row HuidigeItemRy
    // (gItemTipe set first).
    void KryBane();
    // The lanes per heat of the item in item-list row `ry` (gItemTipe set to
    // that row's type first): sets gBanePerLopie.
    void KryBane(int ry);
    // Loads the item of item-list row HuidigeItemRy into the draw grid.
    void LeesLoting();
    // When the meet file was written since the list last showed it, takes
    // in what is stored now: a list that holds nothing of the user's is
    // loaded again (the rounds of its last load listed); over a draw not
    // stored yet, which stays until it is stored or the user draws or loads
    // anew, the rows take the names, teams, bib numbers and personal bests
    // stored now, and a row whose entry was deleted leaves the list (the
    // store names it). Every NeemStoorIn runs it in the window shown, so
    // that a document read from the list (the cards of the current item,
    // the timekeeper and wind sheets) prints what is stored now, with the
    // draw the user shows.
    void Verfris();
    // Whether the draw list shows a round, heat or lane it was not loaded
    // with (a draw not stored).
    bool OngestoordeLoting() const;
    // Seeds the draw's random numbers from the clock (the load).
    void SaaiToeval();
    // Seeds them with a fixed value (tests, benchmarks).
    void SaaiToeval(quint32 saad);

    // Makes item-list row r the current item and loads it.
    void KiesItem(int r);
    // The draw of cmdLoot (method optMetode) on the loaded item. The draw
    // draws what is stored now: when the meet file was written since the
    // list was loaded, the item is read again first (VoorLoting). False
    // when nothing was drawn (no athlete, lanes in force below 1, or the
    // item could not be read).
    bool Loot();
    // Sorts the draw grid into draw-list order (cmdLSort).
    void SorteerLys();
    // Writes heat, lane and round of every draw-grid row into its entry
    // (cmdStoor(1)), in one transaction. A database error is shown and
    // nothing is written. An entry that belongs to another athlete or team
    // since the load (moved, merged) refuses the whole store: the user is
    // told which and the item is read again. Rows whose entry was deleted
    // since the load are named after the store; so are the entries stored
    // since the load that the list does not hold (NieInLys), which the draw
    // gives no heat or lane. Where a row was not stored or an entry is
    // missing, the item is read again: the list shows the stored draw, so
    // that the documents read it as stored (Verfris).
    void StoorLoting();
    // Deletes the cursor row's entry after a question (cmdSkraap(1)).
    void SkraapUitLoting();
    // Draws and stores every marked item (cmdAloot).
    void LootAlles();
    // The mark buttons and the frame switch.
    void MerkVeld();
    void MerkBaan();
    void MerkAlles();
    void WisselRaam();

    // A walk of the item list by another tab (cards, summary, sheets): while
    // an EenMelding lives, lanes per heat below 1 are reported once, not
    // once for every item loaded.
    class EenMelding {
    public:
        explicit EenMelding(LotingBlad &l);
        ~EenMelding();
        EenMelding(const EenMelding &) = delete;
        EenMelding &operator=(const EenMelding &) = delete;

    private:
        LotingBlad &m_l;
        bool m_stil;
        bool m_gemeld;
    };

    // A walk of the item list by another tab that writes nothing while it
    // runs (cards): while an EenLees lives, the loads find the teams,
    // athletes, entries and relay entries read once, when it begins, not
    // in a read for every item. A read that fails is the file's error.
    class EenLees {
    public:
        explicit EenLees(LotingBlad &l);
        ~EenLees();
        EenLees(const EenLees &) = delete;
        EenLees &operator=(const EenLees &) = delete;

    private:
        LotingBlad &m_l;
        bool m_eie = false;
    };

    // The lanes in force: txtBane when chkForseer is ticked, else the lanes
    // per heat of the loaded item.
    double BaneInWerking() const;

    // The heats (field groups) of the loaded item as its draw stands in the
    // draw grid: the highest heat of the rows of the item's own round, at
    // most kMaksBaan; 0 when none of them is drawn. Every card run, the draw
    // summary and the timekeeper and wind sheets count an item's heats
    // with it, however many entries remain and whatever lanes are in force
    // now.
    int GelooteLopies() const;
    // Whether row r of the draw grid f holds an entry of round `vlak` (with
    // "Athletes on all levels" the grid holds the other rounds' entries
    // too; an entry without a round is of none).
    static bool IsVanVlak(const grid::Grid &f, int r, int vlak);
    // The heat of row r of the draw grid f as the cards and sheets take it:
    // its whole part, at most kMaksBaan; 0 for none (below 1, no number).
    static int LopieVan(const grid::Grid &f, int r);
    // The rows of the loaded item's own round that have no heat (entered
    // since the draw, or never drawn), as "first name surname (team)"; for a
    // list that holds a draw not stored, also the entries stored since its
    // load that it does not hold (NieInLys).
    QStringList NieGeloot() const;
    // The entries of the loaded item that a load now would list and the
    // draw list does not hold (stored since it was loaded), as "first name
    // surname (team)": those of the item's round and, with every round
    // listed, those that the draw would place in it.
    QStringList NieInLys() const;
    // The item of item-list row ry as messages name it: item name, age
    // group, round and programme number ("100m S-17 Udn (7)").
    QString ItemNaam(int ry) const;
    // The loaded item's line of the message below: "item: name (team),
    // ..." (at most 15 names); "" when every entry of it is drawn.
    QString NieGelootReel() const;
    // The message, in this window's language, that names the entries that
    // a run left off its documents because the draw has no heat for them:
    // a line for each item (at most 20); "" when there are none.
    QString NieGelootBoodskap(const QStringList &reels) const;
    // Values of the item that the draw grid holds (this window's).
    int gelaaiTipe() const { return m_tipe; }
    int gelaaiTnom() const { return m_tnom; }
    int gelaaiVlak() const { return m_vlak; }
    int aantLopies() const { return m_aantLopies; }
    // The lanes of the last draw (a real number, as typed).
    double LootBane = 0;

    // Where the draw grid's rows came from: individual entries (Atld37) or
    // relay entries (Atld28). Column 6 holds the entry's row identity there.
    enum class Bron { Geen, Individueel, Aflos };
    Bron bron() const { return m_bron; }

    // Columns of the draw grid.
    enum Kol {
        kNaam = 0, kVan = 1, kSpan = 2, kLopie = 3, kBaan = 4, kVlak = 5, kVerwysing = 6,
        kSpanNo = 7, kBnom = 8, kVlakTeks = 9, kPB1 = 10, kPB2 = 11, kSleutel = 12
    };
    // The highest lane, order or heat that the draw, its cards and sheets
    // take: no track has more, and a damaged value beyond it is taken as it
    // (or placed in plain order) rather than filling pages or building
    // pools of millions of lanes.
    static constexpr int kMaksBaan = 999;

private:
    void bouBlad();
    void stelTekste();
    void stelLysKolomme();
    void klikItemLys();
    void ryItemLys();
    void klikAtlete();
    bool baneReg(double L) const;
    bool baneGoed(double L);
    void meldBane();
    // What a store of the draw grid did: stored (every row whose entry is
    // still there) or refused (nothing written); the message names the rows
    // that were not stored and why ("" when every row was).
    struct StoorUitslag {
        bool gestoor = true;
        QString boodskap;
        // The list is not what the store left stored (rows passed over,
        // entries stored since its load): it is read again.
        bool herlees = false;
    };
    StoorUitslag skryfLoting();
    // Loads the current item again with this window's lanes of the last
    // load, and with `houVlakke` the rounds of that load (a reading of what
    // is stored, not a load the user asked for with chkVlak); a database
    // error is shown and gives false.
    bool leesWeer(bool houVlakke = true);
    // Before a draw: when the meet file was written since the list was
    // loaded, the item is read again, so that the draw seeds by the
    // personal bests, lists the names and takes the entries stored now. A
    // list that holds a draw not stored is replaced by the new draw all the
    // same; the entries that changed since its load are named first
    // (VeranderBoodskap). False when the item could not be read.
    bool VoorLoting();
    // Which entries of the item changed between a load (`soosGelaai`, its
    // round, heat and lane as `gelees` read or stored them) and the load
    // just made (withdrawn, newly entered, personal best, name or team,
    // heat or lane stored since: by this program alone with `slegsEie`,
    // else elsewhere), as the message before a draw names them in this
    // window's language; "" when none did.
    QString VeranderBoodskap(const QHash<qint64, QStringList> &soosGelaai, const Tikwerk<qint64> &gelees,
                             bool slegsEie) const;
    // Verfris over a draw not stored: the rows take what is stored now of
    // their entries, keeping the user's round, heat and lane.
    void neemOnderLotingIn();
    // Whether a stored round text is round `vlak` (an empty round is none).
    static bool IsVlakTeks(const QString &uvlak, int vlak);
    // Round, heat and lane as the typing record compares them: as numbers.
    static QStringList LotingSelle(const QString &vlak, const QString &lopie, const QString &baan);
    // Row r of the draw grid f as messages name it: "first name surname
    // (team)"; the same of a row's cells.
    static QString RyNaam(const grid::Grid &f, int r);
    static QString RyNaam(const QStringList &selle);
    // The rows a load of the loaded item (its number, round, type and the
    // rounds listed) gives from what is stored now, unsorted; where they
    // came from, the item's recordsets read and the entries that stay in
    // their own round. `onthou` (the load's) notes each row as read.
    struct ItemRye {
        std::vector<QStringList> rye;
        Bron bron = Bron::Geen;
        std::unique_ptr<db::Recordset> inskr, aflos;
        QSet<qint64> vas;
    };
    ItemRye leesItemRye(db::Database &d, Tikwerk<qint64> *onthou) const;
    // The names of a list as messages give them: at most 15, then "and n
    // more", in language taal.
    static QString NaamLys(const QStringList &name, int taal);
    void telLopies(bool laai = false);
    db::Recordset *bronStel();
    bool isGemerk(int r) const;

    struct Kas;
    std::unique_ptr<Kas> m_kas;                 // teams and athletes during a run
    std::unique_ptr<db::Recordset> rsItemInskr; // individual entries of the loaded item
    std::unique_ptr<db::Recordset> rsItemAflos; // relay entries of the loaded item
    Bron m_bron = Bron::Geen;
    int m_tipe = 0;
    int m_tnom = 0;
    int m_vlak = 0;
    int m_bane = 0;        // lanes per heat of the loaded item (KryBane)
    bool m_gelaai = false; // this window has loaded an item
    int m_aantLopies = 0;
    int m_alleVlakke = 0;
    bool m_stil = false;   // a run over many items: the lanes message once
    bool m_baneGemeld = false;
    int m_laaiGemeld = 0;  // item row whose load last said the lanes are below 1
    // With every round loaded: the entries that stay in their own round
    // (they have a result, or their athlete or team has an entry in the
    // item's round already, or another of its entries goes there); the draw
    // leaves them where they are.
    QSet<qint64> m_vas;
    // Round, heat and lane of each loaded entry as the load read them (and
    // as the list showed them), by its row identity: the store writes only
    // entries that still hold them, and a list whose rows differ holds a
    // draw not stored yet.
    Tikwerk<qint64> m_gelees;
    Stand m_stand;     // what the draw list shows of the meet file
    Stand m_laaiStand; // the meet file when the list was loaded
    // Each loaded row's cells as the load gave them, by its entry's row
    // identity (a row the user deleted from the list leaves it): what the
    // message before a draw compares with what is stored now.
    QHash<qint64, QStringList> m_soosGelaai;
    // Rows that Verfris took out of a draw not stored because their entry
    // was deleted: the store names them as rows it passed over.
    QStringList m_geskrap;
    bool m_houVlakke = false; // the load keeps the rounds listed (leesWeer)
    std::mt19937 m_toeval;
};
