#pragma once
// The athletes tab: the athlete list of the selected team, the two entry
// grids (relays of the team on the teams tab, items of the athlete on the
// athletes tab), saving and deleting athletes, multi-event registration,
// combining, linking and unlinking, and moving an athlete to another team.
//
// Each language window has its own AtleetBlad: its own athlete query
// rsSpanAtlete, its own selected athlete (HuidigeAtleet, mirrored into
// G().gHuidigeAtleet for the rest of the program) and its own entry grids,
// so that a save in one window never writes through the other's list.
//
// atlete.cpp holds the layout and the entry grids; atleetlys.cpp the athlete
// list; atleetstoor.cpp saving, skraap.cpp deleting; elders.cpp what another
// hand changed meanwhile; veelkamp.cpp the multi-event registration;
// kombineer.cpp combining, linking and unlinking; skuif.cpp the move to
// another team.

#include "app/blad.h"
#include "data/codes.h"
#include "data/tikwerk.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <array>
#include <memory>
#include <vector>

struct ItemRy;
struct PBTyd;
class QFrame;
class QLabel;
class QPushButton;
namespace db { class Error; class Recordset; }
namespace grid { class Grid; }

class AtleetBlad : public Blad {
    Q_OBJECT
public:
    explicit AtleetBlad(HoofVenster &venster);
    ~AtleetBlad() override;

    grid::Grid *flxAtleet = nullptr;
    // flxItems(0): the selected athlete's items (athletes tab);
    // flxItems(1): the selected team's relays (teams tab).
    std::array<grid::Grid *, 2> flxItems{};
    QPushButton *cmdVeelkamp = nullptr;

    QLabel *lblNaam = nullptr;
    QLabel *lblItm = nullptr;
    // Shown over each entry grid while the meet has no options row.
    std::array<QLabel *, 2> lblGeenOpsies{};
    QPushButton *cmdNAtleet = nullptr;
    QPushButton *cmdSort = nullptr;
    QPushButton *cmdStoor0 = nullptr;   // "cmdStoor(0)"
    QPushButton *cmdSkraap0 = nullptr;  // "cmdSkraap(0)"
    QPushButton *cmdPItems = nullptr;
    QPushButton *cmdAlle = nullptr;
    QPushButton *cmdKomb = nullptr;
    QPushButton *cmdOnt = nullptr;
    QPushButton *cmdTeamMove = nullptr;
    QFrame *fraKombi = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *cmdKKans = nullptr;
    QPushButton *cmdKVoltooi = nullptr;
    QFrame *fraSkuif = nullptr;
    QLabel *Label1 = nullptr;

    // Fills the athlete list of team HuidigeSpan and selects its first row
    // (with `behouKeuse`, the athlete selected before where it is still
    // listed). A fill for the team listed keeps what the user typed and has
    // not saved: new rows and typed rows of stored athletes.
    void VulSpanAtlete(bool behouKeuse = false);
    // Rebuilds both entry grids for the selected team and athlete. After
    // this tab's own write of the athlete's entries (`naEieSkryf`: the
    // multi-event registration), what the write changed is not another
    // hand's: the typing rests on what is stored.
    void VulItems(bool naEieSkryf = false);

    // Selects athlete-list row r (the selection values and lblNaam).
    void KiesAtleet(int r);
    // The click on a row of flxItems(index): marks or unmarks the entry.
    void MerkInskrywing(int index);
    // The program-items filter (cmdPItems, and the teams tab's cmdSPItems):
    // SlegsProgItems := 1 and the rows of items off the program go.
    void SlegsProgramItems();
    // Every item (cmdAlle, and the teams tab's cmdPAll).
    void AlleItems();

    // The operations behind the buttons.
    void NuweAtleet();      // cmdNAtleet
    void SorteerAtlete();   // cmdSort
    void StoorAtleet();     // cmdStoor(0)
    void SkraapAtleet();    // cmdSkraap(0)
    void Veelkamp();        // cmdVeelkamp
    void Kombineer();       // cmdKomb
    void KanseleerKombi();  // cmdKKans
    void VoltooiKombi();    // cmdKVoltooi
    void Ontkoppel();       // cmdOnt
    void SkuifAtleet();     // cmdTeamMove
    // The idle state of the team move: caption "Span->" / "Team->" (load).
    void HerstelSkuifKnoppie();

    // The selected athlete's key (AtleetSleutel) of this window.
    int HuidigeAtleet() const { return m_huidigeAtleet; }
    void StelHuidigeAtleet(int sleutel);
    // The entries of the selected athlete that the athlete grid counts.
    int ItemTelling = 0;
    // The athlete-list row that Combine marked.
    int KombRy = 0;
    // The team move: the row's cells, the team left and the old key.
    std::array<QString, 9> SkuifRy{};
    int SkuifVanSpan = 0;
    int SkuifSleutel = 0;

    // Before the user acts on the list: when the meet file was written since
    // the tab filled (here or by another connection), the list and the entry
    // grids are filled again from what is stored, keeping the athlete
    // selected where it is still there and what the user typed. True when
    // it filled.
    bool Bygewerk();
    // The team's athlete query (as the list was filled).
    db::Recordset *rsSpanAtlete() const { return m_rsSpanAtlete.get(); }
    // The relay grid's rows as filled, by item: the team save writes the
    // rows typed since and rests on what they were read as.
    const Tikwerk<int> &AflosRye() const { return m_aflos; }
    Tikwerk<int> &AflosRye() { return m_aflos; }
    // The cells of a relay or entry grid row that the user changes: the
    // seed time and the mark.
    static QStringList InskrywingSelle(const grid::Grid &g, int r);
    // Whether the tab holds typing that is not saved.
    bool Getik() const;
    // The team whose athletes the list's typing is for.
    qint64 LysEienaar() const { return m_lys.Eienaar(); }
    // That team took another number (kept as a new team row): the list's
    // typing goes with it.
    void SkuifLysEienaar(int van, int na) { m_lys.SkuifEienaar(van, na); }
    // Whether the last fill of the entry grids said that typed entries are
    // gone (their typing now enters them anew); cleared before a fill whose
    // word a save waits for.
    bool InskrywingWegGese() const { return m_inskrWegGese; }
    void SeInskrywingWeg(bool gese) { m_inskrWegGese = gese; }
    // The user chose the team again: what was typed for it and refused by
    // a save (athlete rows, entries, relays) is dropped; the next fill
    // shows what is stored.
    void LaatGeweierVaar();

private:
    void HervulNaSkrap();
    void bouAtleetLys();
    void bouItemRoosters();
    void bouKnoppies();
    void ryGekies(bool klik);
    void stelItemEtiket();
    void wysFout(const std::exception &e);
    bool nommerTeGroot(int nommer);
    // The sex code of a category letter, as the selection reads it.
    QString smVanLetter(const QString &letter) const;
    // HuidigeGeslag from a category letter, as the save and the multi-event
    // registration set it.
    QString geslagVanLetter(const QString &letter) const;
    // Moves rsSpanAtlete to the stored row of list position pos; false when
    // there is none (a new row, or a row gone since the fill).
    bool gaanNaRekord(int pos);
    // Writes list row r into Atld30 (edits its record or adds one) with
    // athlete number `nommer`; returns the rowid of a newly added record,
    // or -1.
    qint64 skryfAtleet(int r, const QString &sm, int nommer);
    // The next free athlete number of team `span` as the table holds it now
    // (its highest number + 1). Inside a write's batch, so that no other
    // window or copy of the program takes the same number.
    int VryNommer(int span);
    // The item's text as the entry grids show it ("" when its kind is unknown).
    QString itemTeks(const ItemRy &it) const;
    // Before a save of list row r whose stored sex or age group differs from
    // the row's: names the stored entries of the old group that the new one
    // does not take, asks whether they go (those with results separately)
    // and gives the rowids to delete in the save's batch.
    void keurGroep(int r, const QString &sm, std::vector<qint64> &weg);
    void stelNuwePosisie(int r, qint64 rowid, bool behouGetik = false);
    // Whether team `span` is stored; when not, says so (the action ends).
    bool spanGestoor(int span, bool nuweAtleet = false);
    // Checks the numbers and texts of list row r before they are stored;
    // a refused one is named in a message and nothing is written.
    bool keurAtleetRy(int r);
    // Checks the personal bests typed in the athlete grid and gives what to
    // store for each row; false (after a message) when one is refused.
    bool keurPBs(std::vector<PBTyd> &pbs);
    // A merge of athlete B into A: the rowids of the entries of both that
    // go, so that one entry per item and round stays (the one with a result,
    // else with a draw, else with a seed time; on a tie A's own).
    std::vector<qint64> OorbodigeInskrywings(int sleutelA, int sleutelB);
    // The meet-options hint over the entry grids (no Atld00 row).
    void stelOpsieWenk();

    // "Name Surname" of list row r as it shows (without the link mark).
    QString ryNaam(int r) const;
    // The key of list row r as its cells give it (team x 1000 + number).
    int rySleutel(int r) const;
    // Who list row r stands for, as the owner of the athlete grid's rows:
    // a stored row its record (rowid), a new row minus its provisional key.
    // Numbers and rowids are handed out again after a delete: a record read
    // again is the same athlete only while AtleetNou says so.
    qint64 ryIdent(int r) const;
    // What became of athlete record `rekord`, read as `was`, now stored as
    // `nou` (RekordNou).
    static Rekordstaat AtleetNou(qint64 rekord, const Tikwerk<qint64>::Ry &was, const QVariantList &nou);
    // "Name Surname" of a reading of kAtleetVelde.
    static QString AtleetNaam(const QVariantList &gelees);
    // Bygewerk for the athlete of list row r, which then follows that
    // athlete's row (his record, not his number). False, with a message
    // naming what happened, when the athlete is gone or moved to another
    // team meanwhile.
    bool NogGestoor(int &r);
    // Before a save of list row r: while only this program wrote since the
    // tab filled (either window), what it wrote is taken in first, the
    // typing kept over it, so that the save neither refuses the program's
    // own writes nor writes over them; r follows his row. After another
    // connection's commit nothing is taken in: the save checks what it
    // rests on. False when the athlete or a typed entry of his is gone (the
    // fill kept the typing on a row of its own and said so): nothing is
    // saved.
    bool NeemEieIn(int &r);
    // The window's message that an athlete (or, with inskrywing, an entry)
    // was changed elsewhere meanwhile (naming the field `veld` where one is
    // known) and nothing was changed.
    void SeElders(bool inskrywing = false, const QString &veld = QString());
    // The message that the athlete of record `rekord`, read as `was`, is no
    // longer in this team's list: moved to another team (named), or gone.
    void SeWeg(qint64 rekord, const Tikwerk<qint64>::Ry &was);
    // List row r stands for an athlete moved to another team meanwhile (its
    // typing kept on screen): gives true. Moved by another connection, it
    // says where he is and nothing is written; moved by this program, the
    // names, ID and bib number typed are stored on him where he is now
    // (StoorGeskuif).
    bool EldersGeskuif(int r);
    // The stored value of list row r's cell kol (name, surname, ID, bib) as
    // a save writes it: texts on one line, the surname without the link
    // mark, the bib as a number (an empty one as it stands).
    QVariant stoorWaarde(int r, int kol) const;
    // The save of row r, kept for record `rekord` (read as `was`) that this
    // program moved to another team: the names, ID and bib number typed are
    // stored on the record, which is said, and the row leaves the list.
    // False, with nothing written, when an age or sex was typed (that
    // regroups his entries under his new key: his team is chosen for it)
    // or nothing was typed.
    bool StoorGeskuif(int r, qint64 rekord, const Tikwerk<qint64>::Ry &was);
    // Fills the list and the grids again, keeping the athlete selected
    // (the first row when it is gone) and what the user typed.
    void HervulBehou();
    // Inside a write's batch: throws db::Error Changed when the stored record
    // of list position pos no longer holds what the list was filled with
    // (or is gone).
    void keurAtleetGelees(int pos);
    // The same for a stored entry against the values the grid read.
    // An edit compares the entry's identity and seed time; a delete its
    // result too.
    void keurInskrywingGelees(qint64 ry, const QVariantList &gelees, bool skrap);
    // The fields a write rests on of athlete record `rowid`, as stored now
    // (empty when it is gone).
    QVariantList atleetNou(qint64 rowid) const;
    // After the tab's own write: list position pos shows what is stored,
    // and the next write rests on it. With `behouGetik` (a move, a link, an
    // unlink), cells the user typed and has not saved stay typing.
    void onthouGelees(int pos, bool behouGetik = false);
    // The cells the fill gives a stored athlete (the current row of rs) at
    // list position pos in team span's list.
    QStringList stoorSelle(db::Recordset &rs, int span, int pos) const;
    // Whether the athlete grid holds typing not saved.
    bool inskrywingsGetik() const;
    // The cells of list row r that tell typing (all but its position).
    QStringList lysSelle(int r) const;
    // The record of list row r, or -1 (a new row).
    qint64 ryRekord(int r) const;
    // The list row of record `rekord`, or -1.
    int ryVanRekord(qint64 rekord) const;
    // Puts rows typed before a fill of entry grid g back over it.
    // With `eie`, after this tab's own write of those rows. Gives the items
    // of typed rows whose stored entry is gone (the typing now enters them
    // anew), and whether this program deleted every one of them.
    struct Weg {
        QStringList items;
        bool eie = true;
    };
    Weg houTerug(grid::Grid *g, Tikwerk<int> &t, const std::vector<Tikwerk<int>::Getik> &getik, bool eie = false);
    // A write refused because what it rested on was changed elsewhere: the
    // tab shows what is stored now and says so.
    void meldVerander(const db::Error &e);

    int m_huidigeAtleet = 0;
    std::unique_ptr<db::Recordset> m_rsSpanAtlete;
    // The rowid of each stored athlete row, by its list position (col 7):
    // the position names its own record whatever the query does later.
    std::vector<qint64> m_rekords;
    // The damaged stored values the last fill of the list reported (each
    // fill with others reports them once).
    QList<OngeldigeWaarde> m_gemeld;
    // The damaged stored values of entries told so far.
    QList<OngeldigeWaarde> m_gemeldInskrywings;
    // The athlete list's stored rows as filled, by record; the athlete
    // grid's rows by item, for the athlete key it was filled for; the relay
    // grid's rows by item, for its team.
    Tikwerk<qint64> m_lys;
    Tikwerk<int> m_inskr;
    Tikwerk<int> m_aflos;
    // The athlete that Combine marked: his record and what was read of it
    // (-1: none; kNuweRy: a row never saved).
    qint64 m_kombRekord = -1;
    Tikwerk<qint64>::Ry m_kombGelees;
    // The team move: the record, what was read of it and its row as filled
    // at its first step.
    qint64 m_skuifRekord = -1;
    QVariantList m_skuifGelees;
    QStringList m_skuifGevul;
    // Rows kept on screen for athletes moved to another team meanwhile
    // (their typing not saved): record -> the team they are in now.
    QHash<qint64, int> m_elders;
    // The records gone meanwhile whose typing the last fill kept as new rows.
    QSet<qint64> m_nuutVan;
    // Of those, the ones whose new row the last fill has said.
    QSet<qint64> m_gese;
    // The last fill of the entry grids said that typed entries are gone.
    bool m_inskrWegGese = false;
    Stand m_stand; // what the list shows of the meet file
    int m_stil = 0; // > 0 while the code itself moves the athlete list
};
