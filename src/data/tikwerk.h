#pragma once
// What a tab shows of the meet file, and what the user typed over it.
//
// One rule for every tab: a row (a list row, an entry row, a team's boxes, a
// drawn list) whose cells differ from what the tab filled them with is the
// user's typing. Filling the tab again for the same owner (the same team,
// athlete or item) keeps that typing over the rows read again, with what the
// row was read as when the typing began, so that its save still rests on
// what the tab showed; a fill for another owner drops it. The tab fills again
// when the meet file moved since it last showed it: a write of this program
// (another tab or window) or another connection's commit.

#include <QHash>
#include <QStringList>
#include <QVariantList>
#include <limits>
#include <vector>

namespace db { class Database; class Recordset; }

// An entry's identity and the seed time that the entry grids write, then its
// result: an edit of the seed time rests on the first four, a delete on all.
// A draw or a result stored since (heat, lane, the round a draw moved the
// entry to) does not stand in the way of a seed time.
inline const QStringList kInskrywingSkryf = {QStringLiteral("nommer"), QStringLiteral("tnom"), QStringLiteral("PB1"),
                                             QStringLiteral("PB2"), QStringLiteral("Pres")};

// The fields of the current recordset row.
QVariantList Velde(db::Recordset &rs, const QStringList &velde);
// The fields of a table's row as stored now; empty when the row is gone.
QVariantList StoorVelde(db::Database &d, const QString &tabel, const QStringList &velde, qint64 rowid);
// Makes the row of identity `ry` current, reading the recordset again when
// another connection stored it; throws Error Changed when it is gone.
void GaanNaRy(db::Recordset &rs, qint64 ry);
// Inside a write's batch: throws db::Error Changed, its detail "table.field",
// when row `rekord` of `tabel` no longer holds `was` for the first `tel` of
// `velde` (every one when tel < 0), or is gone.
void KeurGelees(db::Database &d, const QString &tabel, const QStringList &velde, qint64 rekord, const QVariantList &was,
                int tel = -1);
// Whether two readings of a row hold the same values (a row gone reads
// empty).
bool SelfdeVelde(const QVariantList &a, const QVariantList &b);
// What became of a record that a tab read (as `was`, when this program's
// own writes stood at `volg`) and reads again under its rowid (`nou`, empty
// when that rowid holds nothing now). Identity rests on what this program
// itself wrote (the meet file's record of its own writes), never on names,
// which are what users correct most: rowids and numbers are handed out
// again after a delete, so
// - Weg: the rowid holds nothing now, or this program deleted the record
//   (in either window) since, whatever took the rowid after;
// - Dieselfde: while no other connection has committed since the reading,
//   every change to the record is this program's own (in either window,
//   by any path) and it is the record read; after another connection's
//   commit, a record whose names are unchanged;
// - Elders: another connection has committed since the reading, and the
//   record stored under the rowid has a name (fields `naam1` and `naam2`:
//   an athlete's name and surname, a team's name and abbreviation) other
//   than the one read. Nothing proves that it is the record the user
//   worked on (another copy may have deleted it and stored another under
//   its rowid, even after this program's own write to it): nothing is
//   written to it, and no button acts on it, until the user has seen it
//   as stored now.
enum class Rekordstaat { Dieselfde, Elders, Weg };
Rekordstaat RekordNou(const QString &tabel, qint64 rekord, quint64 volg, const QVariantList &was, const QVariantList &nou,
                      int naam1, int naam2);
// Where this program's own writes to the meet file stand now (the `volg` of
// a reading taken now).
quint64 EieVolg();
// Whether every write to the meet file since a reading taken at `volg` is
// this program's own: no other connection has committed since.
bool AlleenEie(quint64 volg);
// Whether what became of record `rekord` of `tabel` since a reading taken
// at `volg` (a change, a move, a delete) is this program's own doing, so
// that no message calls it "elsewhere": this program deleted it, or no
// other connection has committed since.
bool DeurEie(const QString &tabel, qint64 rekord, quint64 volg);
// The fields of `velde` whose values differ between two readings, in the
// order of `velde`; none when the row is gone.
QStringList AnderVelde(const QStringList &velde, const QVariantList &nou, const QVariantList &was);
// The name of a stored field of a team, athlete or entry as the window
// names it (taal 0: Afrikaans), for the message that another hand changed
// it; the field itself when it has none.
QString VeldNaam(const QString &veld, int taal);

// The message that a write was refused because another hand changed what
// it rests on: `wieAf`/`wieEn` name the row ("Hierdie atleet", "This
// athlete"), `veld` the stored field found changed (empty: none known),
// `getik` whether what the user typed is still on screen.
QString EldersVeranderTeks(const char *wieAf, const char *wieEn, const QString &veld, bool getik, int taal);
// The message that a write or an action was refused because another
// connection changed the names of its record (Rekordstaat::Elders): `wie`
// names it as the tab read it ("Carl Cc", "The team Twee"), `velde` the
// stored fields that differ, `nou` the record as stored now.
QString NaamVeranderTeks(const QString &wie, const QStringList &velde, const QString &nou, bool getik, int taal);
// The message that the record an action was for (`wie`: "Carl Cc", "the
// team Een") was deleted meanwhile: by this program (`eie`, in either
// window), else elsewhere; with `nuweRy`, what the user typed for it stays
// on a row of its own that a save stores anew.
QString GeskrapTeks(const QString &wie, bool nuweRy, bool eie, int taal);
// The message that entries typed for (`wie`: "Bert Bb", "the team Een",
// `items` their items) were deleted meanwhile, by this program (`eie`) or
// elsewhere: what the user typed for them stays, and a save enters them
// anew.
QString InskrywingGeskrapTeks(const QString &wie, const QStringList &items, bool eie, int taal);

// The meet file's standing that a tab shows.
class Stand {
public:
    // Whether the meet file was written since the tab last showed it.
    bool Verouderd() const;
    // The tab shows what is stored now.
    void Gewys();
    // Whether every write since the tab last showed the meet file is this
    // program's own (no other connection has committed since).
    bool SlegsEie() const;
private:
    quint64 m_stand = 0;
    quint64 m_volg = 0;
};

template <typename Sleutel>
class Tikwerk {
public:
    // A row as the tab filled it: its cells, the stored values they were
    // read from and the stored record it shows (-1: none).
    struct Ry {
        QStringList gevul;
        QVariantList gelees;
        qint64 rekord = -1;
        // Where this program's own writes stood when `gelees` was read.
        quint64 volg = EieVolg();
        // The typing rests on a reading that another hand changed since:
        // its save is refused (naming the field) until it is read again.
        bool bots = false;
        // A save of the typing was refused: choosing its owner again drops
        // it (LaatGeweierVaar).
        bool geweier = false;
    };
    // A typed row held over a fill.
    struct Getik {
        Sleutel sleutel;
        QStringList selle;
        Ry ry;
    };

    // The owner of a tab's rows: the record they belong to (a team, an
    // athlete, an item), never a number that the meet hands out again.
    using Eienaar_t = qint64;
    static constexpr Eienaar_t kGeen = std::numeric_limits<qint64>::min();

    // A fill for `eienaar` begins: the rows of `getoon` (key and cells as
    // shown now) that differ from their filling are given back to put over
    // the rows read again; for another owner, nothing is.
    std::vector<Getik> Begin(Eienaar_t eienaar, const std::vector<std::pair<Sleutel, QStringList>> &getoon)
    {
        std::vector<Getik> hou;
        // A row that rests on an old reading stays on it, typed or not: what
        // it shows has not been seen as stored now.
        if (eienaar == m_eienaar)
            for (const auto &[k, selle] : getoon)
                if (const auto it = m_rye.constFind(k); it != m_rye.cend() && (it->gevul != selle || it->bots))
                    hou.push_back({k, selle, *it});
        m_eienaar = eienaar;
        m_rye.clear();
        return hou;
    }
    // A row read from what is stored (also after the tab's own save of it:
    // it shows what is stored).
    void Vul(const Sleutel &k, QStringList gevul, QVariantList gelees = {}, qint64 rekord = -1)
    {
        m_rye.insert(k, Ry{std::move(gevul), std::move(gelees), rekord});
    }
    // A typed row put back over the fill, after the row read again was
    // given to Vul: gives the cells to show, those the user typed over the
    // others as stored now. Where another connection changed what a typed
    // cell showed (or, with `bots`, what the row's identity rests on: a
    // name), the row rests on what it was read as before, so that its save
    // is refused naming the field; else on what is stored now. A row that
    // rested on an old reading keeps it. What this program itself wrote
    // (in either window, by any path; or, with `eie`, the tab's own write)
    // stands in no typing's way: while no other connection has committed
    // since the typing's reading, the row rests on what is stored now, and
    // the typed cells are the user's last word. A row not read again (gone)
    // rests on its old reading. Where the row's stored record is gone (the
    // row reads another record now, or none), `weg` is set; with none
    // stored, the typing rests on that, so that a save stores it anew.
    QStringList HouGetik(const Getik &g, bool bots = false, bool eie = false, bool *weg = nullptr)
    {
        const auto it = m_rye.find(g.sleutel);
        if (it == m_rye.end()) {
            m_rye.insert(g.sleutel, g.ry);
            return g.selle;
        }
        eie = eie || AlleenEie(g.ry.volg);
        const bool ander = g.ry.rekord >= 0 && it->rekord != g.ry.rekord;
        if (weg)
            *weg = ander;
        QStringList selle = it->gevul;
        bots = bots || g.ry.bots;
        for (qsizetype c = 0; c < g.selle.size() && c < selle.size(); ++c) {
            if (g.selle[c] == g.ry.gevul.value(c))
                continue;
            selle[c] = g.selle[c];
            bots = bots || (!eie && it->gevul[c] != g.ry.gevul.value(c));
        }
        if (ander && it->rekord < 0)
            bots = false; // nothing stored stands in the way of a new one
        if (bots) {
            it->gelees = g.ry.gelees;
            it->rekord = g.ry.rekord;
            it->volg = g.ry.volg;
            it->bots = true;
        }
        it->geweier = g.ry.geweier;
        return selle;
    }
    // After the tab's own write of row k (a move, a link, an unlink), which
    // left the row as `getoon` on screen: `gestoor` the cells a fill would
    // give the record now, `gelees` what was read of it. A cell the user
    // typed (it differs from the row's filling) stays typing, now over what
    // is stored; a cell not typed counts as filled with what it shows. The
    // write checked the row against its whole reading first, so the typing
    // rests on the new one.
    void EieSkryf(const Sleutel &k, const QStringList &getoon, const QStringList &gestoor, QVariantList gelees, qint64 rekord)
    {
        QStringList gevul = getoon;
        bool geweier = false;
        if (const auto it = m_rye.constFind(k); it != m_rye.cend()) {
            geweier = it->geweier;
            for (qsizetype c = 0; c < gevul.size() && c < gestoor.size(); ++c)
                if (getoon[c] != it->gevul.value(c))
                    gevul[c] = gestoor[c];
        }
        Ry ry{std::move(gevul), std::move(gelees), rekord};
        ry.geweier = geweier;
        m_rye.insert(k, std::move(ry));
    }
    // The owner's record is gone: its rows are filled again as for a record
    // not stored (`leeg`: a row's cells without a stored value), so that all
    // they show is typing that a save stores anew.
    void AlsNuut(const QStringList &leeg)
    {
        for (auto it = m_rye.begin(); it != m_rye.end(); ++it)
            *it = Ry{leeg, {}, -1};
    }
    // After a refused save: the typing stays and now rests on what is
    // stored, so that a second save keeps it (or choosing its owner again
    // drops it).
    void Herlees(const Sleutel &k, QVariantList gelees)
    {
        if (auto it = m_rye.find(k); it != m_rye.end()) {
            it->gelees = std::move(gelees);
            it->volg = EieVolg();
            it->bots = false;
            it->geweier = true;
        }
    }
    // The same for a row that showed no stored record, where one is stored
    // now: the typing rests on that record.
    void Herlees(const Sleutel &k, QVariantList gelees, qint64 rekord)
    {
        if (auto it = m_rye.find(k); it != m_rye.end()) {
            it->rekord = rekord;
            Herlees(k, std::move(gelees));
        }
    }
    // After a refused save of a row that shows no stored record, none
    // stored meanwhile either: the typing stays, and choosing its owner
    // again drops it.
    void Weier(const Sleutel &k)
    {
        if (auto it = m_rye.find(k); it != m_rye.end())
            it->geweier = true;
    }
    // The user chose the owner again: the rows whose save was refused are
    // dropped, so that the next fill shows what is stored for them; gives
    // their keys.
    std::vector<Sleutel> LaatGeweierVaar()
    {
        std::vector<Sleutel> weg;
        for (auto it = m_rye.begin(); it != m_rye.end();) {
            if (it->geweier) {
                weg.push_back(it.key());
                it = m_rye.erase(it);
            } else {
                ++it;
            }
        }
        return weg;
    }
    // The typing rests on the reading `gelees` (a row's identity changed
    // meanwhile: its save is refused naming the field).
    void HouGelees(const Sleutel &k, QVariantList gelees, quint64 volg)
    {
        if (auto it = m_rye.find(k); it != m_rye.end()) {
            it->gelees = std::move(gelees);
            it->volg = volg;
            it->bots = true;
        }
    }
    void Vergeet(const Sleutel &k) { m_rye.remove(k); }
    void Vee()
    {
        m_rye.clear();
        m_eienaar = kGeen;
    }

    const Ry *ry(const Sleutel &k) const
    {
        const auto it = m_rye.constFind(k);
        return it == m_rye.cend() ? nullptr : &*it;
    }
    // Whether the row of key k, showing `selle`, holds typing.
    bool IsGetik(const Sleutel &k, const QStringList &selle) const
    {
        const Ry *r = ry(k);
        return !r || r->gevul != selle;
    }
    Eienaar_t Eienaar() const { return m_eienaar; }
    // The owner took another number (a new row renumbered, a record gone
    // kept as a new row): its typing goes with it.
    void SkuifEienaar(Eienaar_t van, Eienaar_t na)
    {
        if (m_eienaar == van)
            m_eienaar = na;
    }

private:
    QHash<Sleutel, Ry> m_rye;
    Eienaar_t m_eienaar = kGeen;
};

// After a refused save: an entry grid row (item `tnom` of athlete or team
// `nommer` in `tabel`) rests on the stored entry it showed, or on the one
// stored for it meanwhile (the last, as the grids show it).
void HerleesInskrywing(Tikwerk<int> &t, const QString &tabel, int nommer, int tnom, qint64 rekord);
