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
#include <vector>

namespace db { class Database; class Recordset; }

// An entry's identity and the seed time that the entry grids write, then its
// result: an edit of the seed time rests on the first five, a delete on all.
// A draw or a result stored since (heat, lane, round of another row) does
// not stand in the way of a seed time.
inline const QStringList kInskrywingSkryf = {QStringLiteral("nommer"), QStringLiteral("tnom"), QStringLiteral("Uvlak"),
                                             QStringLiteral("PB1"),    QStringLiteral("PB2"),  QStringLiteral("Pres")};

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
// The first of `velde` whose values differ between two readings of a row
// (in the order of `velde`); empty when none does or the row is gone.
QString AnderVeld(const QStringList &velde, const QVariantList &nou, const QVariantList &was);
// The name of a stored field of a team, athlete or entry as the window
// names it (taal 0: Afrikaans), for the message that another hand changed
// it; the field itself when it has none.
QString VeldNaam(const QString &veld, int taal);

// The message that a write was refused because another hand changed what
// it rests on: `wieAf`/`wieEn` name the row ("Hierdie atleet", "This
// athlete"), `veld` the stored field found changed (empty: none known),
// `getik` whether what the user typed is still on screen.
QString EldersVeranderTeks(const char *wieAf, const char *wieEn, const QString &veld, bool getik, int taal);

// The meet file's standing that a tab shows.
class Stand {
public:
    // Whether the meet file was written since the tab last showed it.
    bool Verouderd() const;
    // The tab shows what is stored now.
    void Gewys();
private:
    quint64 m_stand = 0;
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
    };
    // A typed row held over a fill.
    struct Getik {
        Sleutel sleutel;
        QStringList selle;
        Ry ry;
    };

    // A fill for `eienaar` begins: the rows of `getoon` (key and cells as
    // shown now) that differ from their filling are given back to put over
    // the rows read again; for another owner, nothing is.
    std::vector<Getik> Begin(int eienaar, const std::vector<std::pair<Sleutel, QStringList>> &getoon)
    {
        std::vector<Getik> hou;
        if (eienaar == m_eienaar)
            for (const auto &[k, selle] : getoon)
                if (const auto it = m_rye.constFind(k); it != m_rye.cend() && it->gevul != selle)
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
    // others as stored now. Where another hand changed what a typed cell
    // showed, the row rests on what it was read as before, so that its save
    // is refused naming the field; else on what is stored now. A row not
    // read again (gone) rests on its old reading.
    QStringList HouGetik(const Getik &g)
    {
        const auto it = m_rye.find(g.sleutel);
        if (it == m_rye.end()) {
            m_rye.insert(g.sleutel, g.ry);
            return g.selle;
        }
        QStringList selle = it->gevul;
        bool bots = false;
        for (qsizetype c = 0; c < g.selle.size() && c < selle.size(); ++c) {
            if (g.selle[c] == g.ry.gevul.value(c))
                continue;
            selle[c] = g.selle[c];
            bots = bots || it->gevul[c] != g.ry.gevul.value(c);
        }
        if (bots) {
            it->gelees = g.ry.gelees;
            it->rekord = g.ry.rekord;
        }
        return selle;
    }
    // After a refused save: the typing stays and now rests on what is
    // stored, so that a second save keeps it.
    void Herlees(const Sleutel &k, QVariantList gelees)
    {
        if (auto it = m_rye.find(k); it != m_rye.end())
            it->gelees = std::move(gelees);
    }
    // The same for a row that showed no stored record, where one is stored
    // now: the typing rests on that record.
    void Herlees(const Sleutel &k, QVariantList gelees, qint64 rekord)
    {
        if (auto it = m_rye.find(k); it != m_rye.end()) {
            it->gelees = std::move(gelees);
            it->rekord = rekord;
        }
    }
    void Vergeet(const Sleutel &k) { m_rye.remove(k); }
    void Vee()
    {
        m_rye.clear();
        m_eienaar = -1;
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
    int Eienaar() const { return m_eienaar; }
    // The owner took another number (a new team renumbered): its typing
    // goes with it.
    void SkuifEienaar(int van, int na)
    {
        if (m_eienaar == van)
            m_eienaar = na;
    }

private:
    QHash<Sleutel, Ry> m_rye;
    int m_eienaar = -1;
};

// After a refused save: an entry grid row (item `tnom` of athlete or team
// `nommer` in `tabel`) rests on the stored entry it showed, or on the one
// stored for it meanwhile (the last, as the grids show it).
void HerleesInskrywing(Tikwerk<int> &t, const QString &tabel, int nommer, int tnom, qint64 rekord);
