/*
 * Positions come from each recordset's key index and are sorted by its fields when an order is
 * asked for. The catalogue index by kind and age is built lazily and rebuilt when KatalogusGelees
 * bumps a counter, or when the count or storage of gItem changes. HouPlek restores a recordset's
 * place after a look-up has moved it. VerfrisSpan re-reads only one team's rows, and the team
 * searches query Atld20 directly.
 */
#include "data/indekse.h"

#include "data/codes.h"
#include "data/globaal.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QHash>
#include <cmath>

namespace {

// This text is also the identity check in AtleteInLysOrde: rsAtld30 is reused only while its SQL
// equals it.
const QString kLysOrde = QStringLiteral("Select * from Atld30 order by Span, SM, Van, Naam, Oud");

// A missing or closed recordset gives no positions rather than an error.
std::vector<int> Posisies(const std::unique_ptr<db::Recordset> &rs, const QString &veld, qint64 sleutel)
{
    if (!rs || !rs->isOpen())
        return {};
    return rs->positionsOf(rs->field(veld), sleutel);
}

// The catalogue by kind and age: (kind, age) -> (sex, item number) in
// catalogue order. Built from the catalogue it was read from; that read,
// its row count and its storage name it.
struct Katalogus {
    // Starts at all ones, so it cannot equal sKatalogusLesing (starting at 0), and the first call
    // always builds the index.
    quint64 lesing = ~quint64(0);
    int aantal = -1;
    const ItemRy *data = nullptr;
    QHash<qint64, std::vector<std::pair<QString, int>>> items;
};
Katalogus sKatalogus;
quint64 sKatalogusLesing = 0;

qint64 SoortOud(int soort, int oud)
{
    // Kind goes in the high 32 bits and age in the low 32, taken as unsigned. Example: kind 3, age
    // 12 gives (3 << 32) | 12.
    return (qint64(soort) << 32) | quint32(oud);
}

} // namespace

std::vector<int> ItemsVanSoort(int soort, const QString &sm, double oud)
{
    const Globaal &g = G();
    Katalogus &k = sKatalogus;
    const int aantal = std::min(g.gAantItems, int(g.gItem.size()));
    // The index is rebuilt when the catalogue was read again, its count changed, or the vector's
    // storage moved.
    if (k.lesing != sKatalogusLesing || k.aantal != aantal || k.data != g.gItem.data()) {
        k.items.clear();
        for (int j = 0; j < aantal; ++j) {
            const ItemRy &it = g.gItem[size_t(j)];
            k.items[SoortOud(it.besk, it.Oud)].emplace_back(it.SM, it.nommer);
        }
        k.lesing = sKatalogusLesing;
        k.aantal = aantal;
        k.data = g.gItem.data();
    }
    std::vector<int> uit;
    // A fractional or huge age finds nothing; 12.5, for example, returns an empty list. This also
    // keeps the int conversion in range.
    if (oud != std::floor(oud) || std::abs(oud) > 1e9)
        return uit;
    const auto it = k.items.constFind(SoortOud(soort, int(oud)));
    if (it == k.items.constEnd())
        return uit;
    // Sex must match exactly, including letter case.
    for (const auto &[s, nommer] : it.value())
        if (s == sm)
            uit.push_back(nommer);
    return uit;
}

void KatalogusGelees()
{
    ++sKatalogusLesing;
}

std::vector<int> InskrywingsVan(int sleutel)
{
    return Posisies(G().rsAtld37, QStringLiteral("nommer"), sleutel);
}

std::vector<int> AtleteVan(int span)
{
    return Posisies(G().rsAtld30, QStringLiteral("SpanNo"), span);
}

std::vector<int> AflosseVan(int span)
{
    return Posisies(G().rsAtld28, QStringLiteral("nommer"), span);
}

std::vector<int> AtleteVanInOrde(int span, const QStringList &velde)
{
    db::Recordset *rs = AtleteInLysOrde();
    if (!rs)
        return {};
    std::vector<int> p = AtleteVan(span);
    std::vector<int> f;
    for (const QString &v : velde)
        f.push_back(rs->field(v));
    // The number is added last as a tie-breaker, so equal values in the chosen fields still give a
    // fixed order.
    f.push_back(rs->field(QStringLiteral("nommer")));
    rs->sortPositions(p, f);
    return p;
}

std::vector<int> InskrywingsVanInOrde(int sleutel)
{
    auto &rs = G().rsAtld37;
    if (!rs || !rs->isOpen())
        return {};
    std::vector<int> p = InskrywingsVan(sleutel);
    rs->sortPositions(p, {rs->field(QStringLiteral("tnom")), rs->field(QStringLiteral("Uvlak"))});
    return p;
}

void NaLaaste(db::Recordset &rs)
{
    rs.moveAfterLast();
}

HouPlek::HouPlek(db::Recordset *rs) : m_rs(rs && rs->isOpen() ? rs : nullptr)
{
    if (!m_rs)
        return;
    // On a row, its row id is kept; otherwise only whether it was past the end. A place before the
    // first row is not restored.
    if (m_rs->absolutePosition() >= 0)
        m_ry = m_rs->rowId();
    else
        m_naLaaste = m_rs->eof();
}

HouPlek::~HouPlek()
{
    if (!m_rs || !m_rs->isOpen())
        return;
    // A destructor must not throw, so a failed restore is dropped.
    try {
        if (m_ry >= 0)
            m_rs->seekRowId(m_ry);
        else if (m_naLaaste)
            NaLaaste(*m_rs);
    } catch (...) {
        // The rows could not be read now: the next use reads them again.
    }
}

db::Recordset *AtleteInLysOrde()
{
    Globaal &g = G();
    if (!g.dbMeet)
        return nullptr;
    auto &rs = g.rsAtld30;
    // Reused only when open, still in list order and its table unwritten since; otherwise rsAtld30
    // is replaced, whatever query it held.
    if (rs && rs->isOpen() && rs->sqlText() == kLysOrde && rs->unchanged())
        return rs.get();
    if (rs)
        rs->close();
    rs = g.dbMeet->openRecordset(kLysOrde);
    return rs.get();
}

void VerfrisSpan(int span, quint64 sedert)
{
    Globaal &g = G();
    auto vars = [&](std::unique_ptr<db::Recordset> &rs, const QString &veld, qint64 laag, qint64 hoog) {
        if (rs && rs->isOpen())
            rs->refreshKeyRange(rs->field(veld), laag, hoog, sedert);
    };
    vars(g.rsAtld20, QStringLiteral("nommer"), span, span);
    vars(g.rsAtld28, QStringLiteral("nommer"), span, span);
    vars(g.rsAtld30, QStringLiteral("SpanNo"), span, span);
    // Entries are keyed by athlete, so the range from number 1 to 999 of the team covers every
    // athlete of that team.
    vars(g.rsAtld37, QStringLiteral("nommer"), AtleetSleutel(span, 1), AtleetSleutel(span, 999));
}

std::vector<SpanNaam> SpanneMetAfkort(db::Database &d, const QString &afkort, int behalwe)
{
    std::vector<SpanNaam> uit;
    // Trimmed and case-folded, so " ABC " matches a stored "abc".
    const QString sleutel = afkort.trimmed().toCaseFolded();
    auto rs = d.openRecordset(QStringLiteral("SELECT nommer, Naam, Afkort FROM Atld20 WHERE nommer <> ? ORDER BY nommer"),
                              {behalwe});
    // Skips moveFirst on an empty result.
    if (rs->recordCount() > 0)
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            if (rs->text(QStringLiteral("Afkort")).trimmed().toCaseFolded() == sleutel)
                uit.push_back({int(rs->integer(QStringLiteral("nommer"))), rs->text(QStringLiteral("Naam"))});
    return uit;
}

QString GestoordeSpanNaam(db::Database &d, int nommer)
{
    // When several rows share the number, ORDER BY rowid makes the first stored one win; a missing
    // row or a null name falls back to the number as text.
    const QVariant naam = d.scalar(QStringLiteral("SELECT Naam FROM Atld20 WHERE nommer = ? ORDER BY rowid"), {nommer});
    return naam.isValid() && !naam.isNull() ? naam.toString() : QString::number(nommer);
}

std::vector<SpanNaam> SpanneMetNaam(db::Database &d, const QString &naam, int behalwe)
{
    std::vector<SpanNaam> uit;
    // simplified() also folds inner runs of blanks into one, and an empty name matches no team.
    const QString sleutel = naam.simplified().toCaseFolded();
    if (sleutel.isEmpty())
        return uit;
    auto rs = d.openRecordset(QStringLiteral("SELECT nommer, Naam FROM Atld20 WHERE nommer <> ? ORDER BY nommer"), {behalwe});
    if (rs->recordCount() > 0)
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            if (rs->text(QStringLiteral("Naam")).simplified().toCaseFolded() == sleutel)
                uit.push_back({int(rs->integer(QStringLiteral("nommer"))), rs->text(QStringLiteral("Naam"))});
    return uit;
}
