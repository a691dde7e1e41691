// The draw list and what is stored now: whether the list holds a draw of the
// user's not stored yet, taking in what was stored since the list was
// loaded (before a document, after the language switch, before a draw),
// and the entries that changed since, as the message before a draw names
// them.

#include "draw/loting.h"

#include "app/venster.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"

#include <QLabel>
#include <QSqlQuery>

namespace {

// A personal best as the message names it: as typed, or its value when
// nothing was typed.
QString PBTeks(const QStringList &c)
{
    const QString t = c.value(LotingBlad::kPB1).simplified();
    if (!t.isEmpty())
        return t;
    return QString::number(loting::PBWaarde(c.value(LotingBlad::kPB1), c.value(LotingBlad::kPB2)), 'g', 15);
}

qint64 Sleutel(const QString &t)
{
    return qint64(GetalHeel(TeksGetal(t)));
}

} // namespace

bool LotingBlad::OngestoordeLoting() const
{
    for (int r = 1; r < flxAtlete->rows(); ++r) {
        bool ok = false;
        const qint64 id = flxAtlete->text(r, kVerwysing).trimmed().toLongLong(&ok);
        if (ok && m_gelees.IsGetik(id, LotingSelle(flxAtlete->text(r, kVlak), flxAtlete->text(r, kLopie),
                                                    flxAtlete->text(r, kBaan))))
            return true;
    }
    return false;
}

bool LotingBlad::leesWeer(bool houVlakke)
{
    // The item is loaded again without looking up its lanes: they are the
    // lanes of this window's last load, not whatever a load in the other
    // window or the entries-per-item analysis left in the shared value since.
    if (m_gelaai)
        G().gBanePerLopie = m_bane;
    m_houVlakke = houVlakke && m_gelaai;
    struct Terug {
        bool &b;
        ~Terug() { b = false; }
    } terug{m_houVlakke};
    try {
        LeesLoting();
    } catch (const db::Error &e) {
        desktop::fout(&w, e.message(taal()));
        return false;
    }
    return true;
}

void LotingBlad::Verfris()
{
    if (!m_gelaai || !G().dbMeet || w.HuidigeItemRy < 1 || w.HuidigeItemRy >= flxILys->rows() || !m_stand.Verouderd())
        return;
    if (!OngestoordeLoting()) {
        leesWeer();
        return;
    }
    try {
        neemOnderLotingIn();
    } catch (const db::Error &e) {
        desktop::fout(&w, e.message(taal()));
    }
}

void LotingBlad::neemOnderLotingIn()
{
    db::Database &d = *G().dbMeet;
    m_stand.Gewys();
    const ItemRye nou = leesItemRye(d, nullptr);
    // The rows a load gives now, by their entries' row identities (in the
    // table the list was loaded from).
    QHash<qint64, const QStringList *> volgens;
    if (nou.bron == m_bron) {
        volgens.reserve(qsizetype(nou.rye.size()));
        for (const QStringList &c : nou.rye)
            volgens.insert(c[kVerwysing].toLongLong(), &c);
    }

    // An entry that a load now does not list is gone when its row identity
    // holds nothing of this item now; one still stored (in another round,
    // under another key) is left to the store, which says what became of it.
    QSqlQuery k(d.sql());
    const QString sql = QStringLiteral("SELECT tnom FROM %1 WHERE rowid = ?")
                            .arg(m_bron == Bron::Aflos ? QStringLiteral("Atld28") : QStringLiteral("Atld37"));
    if (!d.prepare(k, sql))
        d.fail(k, sql);
    grid::Grid *f = flxAtlete;
    f->setRedraw(false);
    struct Teken {
        grid::Grid *f;
        ~Teken() { f->setRedraw(true); }
    } teken{f};
    QStringList weg;
    for (int r = f->rows() - 1; r >= 1; --r) {
        bool ok = false;
        const qint64 id = f->text(r, kVerwysing).trimmed().toLongLong(&ok);
        if (!ok)
            continue; // a row of no entry
        if (const auto n = volgens.constFind(id); n != volgens.cend()) {
            const QStringList &c = **n;
            // A row whose entry belongs to another athlete or team now stays
            // as the draw was made: its store is refused, naming it.
            if (Sleutel(c[kSleutel]) != Sleutel(f->text(r, kSleutel)))
                continue;
            for (const int kol : {kNaam, kVan, kSpan, kBnom, kPB1, kPB2})
                if (f->text(r, kol) != c[kol])
                    f->setText(r, kol, c[kol]);
            continue;
        }
        k.bindValue(0, id);
        if (!d.run(k))
            d.fail(k, QString());
        const bool daar = k.next() && k.value(0).toLongLong() == m_tnom;
        k.finish();
        if (daar)
            continue;
        weg.prepend(RyNaam(*f, r));
        f->removeItem(r);
    }
    if (weg.isEmpty())
        return;
    m_geskrap << weg;
    lblAantal->setText(QString::number(f->rows() - 1));
    telLopies();
}

bool LotingBlad::VoorLoting()
{
    if (!m_gelaai || !G().dbMeet || w.HuidigeItemRy < 1 || w.HuidigeItemRy >= flxILys->rows()
        || !m_laaiStand.Verouderd())
        return true;
    // What the user made of the list is a draw (the grid takes no typing),
    // and the draw replaces it: reading the item again loses nothing of it
    // that the draw would keep. The entries that stay in their own round
    // keep their heat and lane as stored now.
    const bool ongestoor = OngestoordeLoting();
    // The list as it was loaded, with the round, heat and lane it read or
    // stored, against the load that follows.
    const QHash<qint64, QStringList> soosGelaai = m_soosGelaai;
    const Tikwerk<qint64> gelees = m_gelees;
    const bool slegsEie = m_laaiStand.SlegsEie();
    if (!leesWeer())
        return false;
    if (ongestoor)
        if (const QString boodskap = VeranderBoodskap(soosGelaai, gelees, slegsEie); !boodskap.isEmpty())
            desktop::boodskap(&w, boodskap);
    return true;
}

QString LotingBlad::VeranderBoodskap(const QHash<qint64, QStringList> &soosGelaai, const Tikwerk<qint64> &gelees,
                                     bool slegsEie) const
{
    QStringList onttrek, nuut, pb, naam, geloot;
    for (auto n = m_soosGelaai.cbegin(); n != m_soosGelaai.cend(); ++n) {
        const qint64 id = n.key();
        const QStringList &c = *n;
        const auto was = soosGelaai.constFind(id);
        if (was == soosGelaai.cend()) {
            nuut << RyNaam(c);
            continue;
        }
        const QStringList &o = *was;
        if (Sleutel(o[kSleutel]) != Sleutel(c[kSleutel]) || RyNaam(o) != RyNaam(c))
            naam << RyNaam(o) + QStringLiteral(" → ") + RyNaam(c);
        if (loting::PBWaarde(o[kPB1], o[kPB2]) != loting::PBWaarde(c[kPB1], c[kPB2]))
            pb << RyNaam(c) + QStringLiteral(": ") + PBTeks(o) + QStringLiteral(" → ") + PBTeks(c);
        // Round, heat and lane as this list read or stored them.
        if (const auto *g = gelees.ry(id);
            g
            && (g->gelees.value(0).toDouble() != TeksGetal(c[kVlak]) || g->gelees.value(1).toDouble() != TeksGetal(c[kLopie])
                || g->gelees.value(2).toDouble() != TeksGetal(c[kBaan])))
            geloot << RyNaam(c);
    }
    for (auto it = soosGelaai.cbegin(); it != soosGelaai.cend(); ++it)
        if (!m_soosGelaai.contains(it.key()))
            onttrek << RyNaam(it.value());
    QStringList reels;
    auto reel = [&](const char *af, const char *en, QStringList &name) {
        if (name.isEmpty())
            return;
        name.sort();
        reels << T(af, en) + NaamLys(name, taal());
    };
    reel("Onttrek: ", "Withdrawn: ", onttrek);
    reel("Nuut ingeskryf: ", "Newly entered: ", nuut);
    reel("PB verander: ", "PB changed: ", pb);
    reel("Naam of span verander: ", "Name or team changed: ", naam);
    if (slegsEie)
        reel("Uitdun of baan intussen gestoor: ", "Heat or lane stored meanwhile: ", geloot);
    else
        reel("Uitdun of baan elders gestoor: ", "Heat or lane stored elsewhere: ", geloot);
    if (reels.isEmpty())
        return QString();
    return T("Sedert %1 gelaai is, het hierdie inskrywings verander:", "Since %1 was loaded, these entries changed:")
               .arg(ItemNaam(w.HuidigeItemRy))
           + QLatin1Char('\n') + reels.join(QLatin1Char('\n')) + QLatin1Char('\n')
           + T("Die loting wat gewys is, is nie gestoor nie; die nuwe loting word gemaak van wat nou gestoor is.",
               "The draw shown was not stored; the new draw is made from what is stored now.");
}
