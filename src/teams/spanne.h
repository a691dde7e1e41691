#pragma once
// The teams tab: the three team grids, the team details, new, save and
// delete team with the team's relay entries, marking teams, the relay
// filter and the handicap factor.

#include "app/blad.h"
#include "data/codes.h"
#include "data/tikwerk.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <array>
#include <functional>
#include <utility>
#include <vector>

struct PBTyd;
class QLabel;
class QLineEdit;
class QPushButton;
namespace grid { class Grid; }
namespace db { class Recordset; }

class SpanBlad : public Blad {
    Q_OBJECT
public:
    explicit SpanBlad(HoofVenster &venster);

    // flxSpan(1) on the teams tab, flxSpan(0) on the athletes tab,
    // flxSpan(2) on the stickers tab.
    std::array<grid::Grid *, 3> flxSpan{};

    // Team details of the selected team (teams tab).
    QLineEdit *txtKleure = nullptr;
    QLineEdit *txtVrgee = nullptr;
    QLineEdit *txtAdres1 = nullptr;
    QLineEdit *txtAdres2 = nullptr;
    QLineEdit *Text1 = nullptr;       // town: shown, neither filled nor saved
    QLineEdit *txtPkode = nullptr;
    QLineEdit *txtBestuurder = nullptr;
    QLineEdit *txtTel = nullptr;
    QLineEdit *txtSelf = nullptr;
    QLineEdit *txtEpos = nullptr;
    QLineEdit *txtFax = nullptr;

    // Buttons of the teams tab.
    QPushButton *cmdNSpan = nullptr;   // new team
    QPushButton *cmdSStoor = nullptr;  // save team with its relay entries
    QPushButton *cmdSSkraap = nullptr; // delete team
    QPushButton *cmdSMerk = nullptr;   // mark / unmark all teams
    QPushButton *cmdSPItems = nullptr; // relay filter: program items only
    QPushButton *cmdPAll = nullptr;    // relay filter: all items
    QPushButton *cmdVgeeA = nullptr;   // handicap factors from entry counts
    QPushButton *cmdVgee1 = nullptr;   // handicap factor 1 for all teams

    // Fills the three team grids, works out the next team number and
    // selects the first team (with `toonEerste`, its details too).
    void VulSpanne(bool toonEerste = true);
    // Fills the stickers tab's athlete list for the team in the current row
    // of flxSpan(2).
    // After an athlete is deleted or merged, the English window writes the
    // category as "B - " or "G - " and the age itself; the team selection
    // writes "B - U/" or "G - U/" and the age plus one.
    // With `behouMerke` (the same team shown again after a write) the
    // athletes marked stay marked.
    void VulPlakAtlete(bool naAtleetVerandering = false, bool behouMerke = false);

    // The click on a row of flxSpan(index): selects that team everywhere.
    void KiesSpan(int index);
    // cmdNSpan, cmdSStoor, cmdSSkraap.
    void NuweSpan();
    void StoorSpan();
    void SkraapSpan();
    // cmdSMerk.
    void MerkAlleSpanne();
    // cmdSPItems and cmdPAll.
    void SlegsProgAflosse();
    void AlleAflosse();
    // cmdVgeeA and cmdVgee1.
    void StelVoorgee();
    void Voorgee1();

    // The handicap factor of a team with `telling` entries when the
    // smallest count above 5 is `minimum`: count / minimum rounded to two
    // decimals, halves to the even digit, at least 1.
    static double VoorgeeFaktor(int telling, int minimum);

    // When the meet file's standing has moved since the grids were filled
    // (another window or copy wrote it), fills the team grids again with
    // what is stored, keeping the marks, the rows not saved yet and the
    // selected team where it is still stored; true when it filled them.
    // `altyd` fills them whatever the standing.
    bool VerfrisSpanne(bool altyd = false);
    // Whether every write since the grids last showed the meet file is
    // this program's own.
    bool SlegsEie() const { return m_stand.SlegsEie(); }

private:
    // The ratio box of the team shown after a handicap button stored it.
    void toonVoorgee(double vrgee);
    // The frame that both handicap buttons write in.
    void VoorgeeRaam(const std::function<void(db::Recordset &)> &skryf);
    // Shows the team details of the current row of rsAtld20.
    void ToonSpan(db::Recordset &rs);
    // The details of team `span` that is not stored (a new row): empty, ratio
    // 1, keeping what the user typed into them; with span 0 (no team) all
    // empty.
    void VeeSpan(int span = 0);
    // The detail boxes by their order in the typing record: the ratio, then
    // the text fields of kTeksVelde.
    std::array<QLineEdit *, 10> kaste() const;
    // Sets the boxes of team `span` from `waardes` (the stored values, or
    // none) keeping the boxes the user typed into since the last fill of the
    // same team.
    void vulKaste(int span, const QVariantList &waardes);
    // Inside the save's batch: throws db::Error Changed naming the field when
    // team `span` (stored row `rekord`) or a relay the user typed no longer
    // holds what the tab showed when the typing began.
    void keurSpanGelees(int span, qint64 rekord);
    // After a refused save: the typing stays and rests on what is stored.
    void herleesGetik(int span);
    // Shows the details of team `span` from rsAtld20; false when no row has
    // that number (the boxes keep what they show).
    bool SoekEnToonSpan(int span);
    // Makes row `ry` the current team on every view: the three grids,
    // HuidigeSpan, the details, the athletes, the entry grids and the
    // stickers list.
    // With `behouKeuse` (the same team shown again) the athlete selected
    // stays selected.
    void WysSpanOral(int ry, bool behouKeuse = false);
    // Checks the handicap factor, the detail texts and the relays' seed
    // times before a save; gives the factor and, by relay-grid row, the seed
    // time to store. False (after a message naming the field) when one is
    // refused.
    bool KeurInvoer(double &vrgee, std::vector<PBTyd> &pbs);
    // Runs a handler; a database failure is shown in the window's language.
    bool Hanteer(const std::function<void()> &f);
    // After a write refused because a team was changed elsewhere: reads
    // the stored rows again, shows them with team `span` (0: the team
    // shown) and says so; `eenSpan`: the message is about this team.
    // `veld`: the stored field found changed, named in the message.
    void EldersVerander(int span, bool eenSpan, const QString &veld = QString());
    // Whether the tab holds typing not saved for team `span`: its name or
    // abbreviation, its boxes, its relays, its athletes.
    bool Getik(int span) const;
    // The user chose the team shown again: what was typed for it and
    // refused by a save is dropped; it shows what is stored.
    void LaatGeweierVaar();
    // The row of flxSpan(1) with team number `span`, or -1.
    int SpanRy(int span) const;
    void bou();

    Stand m_stand;           // what the grids show of the meet file
    // The stored teams' names and abbreviations as the grid was filled, by
    // team number; the detail boxes as filled, for the team shown.
    Tikwerk<int> m_name;
    Tikwerk<int> m_kaste;
    QSet<int> m_gestoor;     // the team numbers the grids were filled with
    // The new rows the last refill moved to another number (a team stored
    // meanwhile took theirs): old number -> new.
    QHash<int, int> m_hernommer;
    // The stored teams as the last fill read them, by number: the record,
    // its name and abbreviation, and where this program's own writes stood
    // then. A number (and a rowid) is handed out again after a delete: a
    // team read again is the same one only while RekordNou says so.
    struct Gelees {
        qint64 rekord = -1;
        QVariantList name;
        quint64 volg = 0;
    };
    QHash<int, Gelees> m_gelees;
    // What became of team `nommer`, read as `was`, as the last fill read it.
    Rekordstaat SpanNou(int nommer, const Gelees &was) const;
    // Before a save of the team shown: while only this program wrote since
    // the grids showed the meet file (either window), what it wrote is
    // taken in first, the typing kept over it, so that the save neither
    // refuses the program's own writes nor writes over them; after another
    // connection's commit the save checks what it rests on. False when the
    // team or a typed relay entry is gone (the refill kept the typing on a
    // row of its own and said so): nothing is saved.
    bool NeemEieIn();
    // The teams gone meanwhile (deleted, or another took their number)
    // whose typing the last refill kept on a new row: old number -> name.
    QHash<int, QString> m_wegNuut;
    // The last refill said which teams' typing it kept on rows of their own.
    bool m_wegGese = false;
    // The damaged stored values the last fill reported (each fill with
    // others reports them once).
    QList<OngeldigeWaarde> m_gemeld;

    QLabel *m_etiket[11] = {};
};
