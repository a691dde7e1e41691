// The recordset's key indexes: the rows of a key of one field, kept in step
// with the recordset's own edits and with the re-read of one key range.
#include "platform/db/recordset.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

namespace db {

qint64 Recordset::keyOf(const QVariant &v) const
{
    double d = 0;
    qint64 n = 0;
    readNumber(v, d);
    roundWhole(d, n);
    return n;
}

Recordset::KeyIndex &Recordset::keyIndex(int field)
{
    if (field < 0 || field >= int(m_fields.size()))
        throw Error(Error::NoField, m_db->path(), m_table);
    KeyIndex *ix = nullptr;
    for (auto &k : m_keyIndexes)
        if (k.field == field)
            ix = &k;
    if (!ix) {
        m_keyIndexes.push_back(KeyIndex());
        ix = &m_keyIndexes.back();
        ix->field = field;
    }
    if (!ix->built) {
        ix->rows.clear();
        const quint64 nou = movesNow();
        for (int i = 0; i < int(m_rows.size()); ++i) {
            KeyRows &k = ix->rows[keyOf(m_rows[size_t(i)].values[size_t(field)])];
            k.pos.push_back(i);
            k.seen = nou;
        }
        ix->built = true;
    }
    return *ix;
}

std::vector<int> &Recordset::keyRows(KeyIndex &ix, qint64 key)
{
    auto it = ix.rows.find(key);
    if (it == ix.rows.end()) {
        it = ix.rows.insert(key, KeyRows());
        it->seen = movesNow();
        return it->pos;
    }
    KeyRows &k = it.value();
    if (k.seen != movesNow()) {
        for (int &p : k.pos) {
            quint64 seen = k.seen;
            takeMoves(p, seen);
        }
        k.seen = movesNow();
    }
    return k.pos;
}

void Recordset::takeMoves(int &pos, quint64 &seen) const
{
    for (quint64 m = seen; m < movesNow(); ++m) {
        const auto &steps = m_moves[size_t(m - m_movesBase)].steps;
        auto it = std::upper_bound(steps.begin(), steps.end(), std::make_pair(pos, INT_MAX));
        if (it != steps.begin())
            pos += std::prev(it)->second;
    }
    seen = movesNow();
}

// Every entry takes in the moves noted, which are then forgotten.
void Recordset::settleMoves()
{
    if (m_moves.empty())
        return;
    for (auto it = m_byRowId.begin(); it != m_byRowId.end(); ++it)
        takeMoves(it->pos, it->seen);
    for (auto &ix : m_keyIndexes)
        if (ix.built)
            for (auto it = ix.rows.begin(); it != ix.rows.end(); ++it)
                keyRows(ix, it.key());
    m_movesBase = movesNow();
    m_moves.clear();
}

int Recordset::posOfRowId(qint64 rowid)
{
    auto it = m_byRowId.find(rowid);
    if (it == m_byRowId.end())
        return -1;
    takeMoves(it->pos, it->seen);
    return it->pos;
}

std::vector<int> Recordset::positionsOf(int field, qint64 key)
{
    syncOwn();
    if (m_foreign && m_open && !m_freshKeys.value(field).contains(key)) {
        if (field < 0 || field >= int(m_fields.size()))
            throw Error(Error::NoField, m_db->path(), m_table);
        // Another connection's commits: this key's rows alone are read
        // again (or every row, where the text's order is not known).
        if (!m_writable || !m_orderKnown || m_outOfOrder) {
            requery();
        } else {
            readKeyRange(field, key, key);
            m_freshKeys[field].insert(key);
        }
    }
    KeyIndex &ix = keyIndex(field);
    if (!ix.rows.contains(key))
        return {};
    return keyRows(ix, key);
}

bool Recordset::unchanged()
{
    if (!m_open || !m_writable)
        return false;
    return m_db->writeCount(m_table.toLower()) == m_loadWrites && m_db->dataVersion() == m_loadDataVersion;
}

void Recordset::refreshKeyRange(int field, qint64 lo, qint64 hi, quint64 since)
{
    if (!m_open)
        return;
    if (field < 0 || field >= int(m_fields.size()))
        throw Error(Error::NoField, m_db->path(), m_table);
    // Changes before `since` are taken in as usual.
    const quint64 loads = m_loads;
    sync(since);
    if (m_loads != loads)
        return; // the sync read every row again
    // (Rows added by statements are noted in no change: the range is read
    // whatever the change log holds.)
    if (!m_writable || !m_orderKnown || m_outOfOrder) {
        requery();
        return;
    }
    readKeyRange(field, lo, hi);
}

void Recordset::readKeyRange(int field, qint64 lo, qint64 hi)
{
    m_seenSeq = m_db->changeSeq();
    const int pos = m_pos;
    const bool naLaaste = m_pos >= int(m_rows.size());
    m_mode = None;

    // The rows that leave, from the field's key index (built once, then
    // kept in step).
    KeyIndex &eie = keyIndex(field);
    std::vector<int> weg;
    std::vector<qint64> wegSleutels;
    auto neem = [&](qint64 k) {
        const std::vector<int> &v = keyRows(eie, k);
        weg.insert(weg.end(), v.begin(), v.end());
        wegSleutels.push_back(k);
    };
    if (hi >= lo && hi - lo <= 4 * qint64(eie.rows.size())) {
        for (qint64 k = lo; k <= hi; ++k)
            if (eie.rows.contains(k))
                neem(k);
    } else if (hi >= lo) {
        std::vector<qint64> sleutels;
        for (auto it = eie.rows.constBegin(); it != eie.rows.constEnd(); ++it)
            if (it.key() >= lo && it.key() <= hi)
                sleutels.push_back(it.key());
        for (qint64 k : sleutels)
            neem(k);
    }
    std::sort(weg.begin(), weg.end());

    std::vector<Row> fresh;
    {
        QSqlQuery q(m_db->sql());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT rowid AS __rid, * FROM \"%1\" WHERE \"%2\" BETWEEN ? AND ?")
                      .arg(m_table, m_fields[field]));
        q.addBindValue(lo);
        q.addBindValue(hi);
        if (!q.exec())
            m_db->fail(q, QString());
        const QSqlRecord rec = q.record();
        std::vector<int> map(m_fields.size(), -1);
        for (int f = 0; f < int(m_fields.size()); ++f)
            map[size_t(f)] = rec.indexOf(m_fields[f]);
        while (q.next()) {
            Row r;
            r.rowid = q.value(0).toLongLong();
            r.values.resize(m_fields.size());
            for (int f = 0; f < int(m_fields.size()); ++f)
                if (map[size_t(f)] >= 0)
                    r.values[size_t(f)] = q.value(map[size_t(f)]);
            fresh.push_back(std::move(r));
        }
    }
    for (const Row &r : fresh)
        m_db->noteRowIds(m_table, r.rowid);
    auto before = [this](const Row &a, const Row &b) { return rowBefore(a, b); };
    std::sort(fresh.begin(), fresh.end(), before);
    if (weg.empty() && fresh.empty()) {
        m_pos = naLaaste ? int(m_rows.size()) : std::clamp(pos, 0, int(m_rows.size()));
        return;
    }

    // Each row read again goes before the first row that it comes before
    // (the rows held are in the text's order, those that leave too).
    const int n = int(m_rows.size());
    std::vector<int> drempel;
    drempel.reserve(fresh.size());
    for (const Row &r : fresh)
        drempel.push_back(int(std::upper_bound(m_rows.begin(), m_rows.end(), r, before) - m_rows.begin()));

    // The rows that leave leave the row identities and the other indexes
    // (the field's own index loses their keys whole).
    for (int p : weg) {
        const Row &r = m_rows[size_t(p)];
        m_byRowId.remove(r.rowid);
        for (auto &ix : m_keyIndexes) {
            if (!ix.built || &ix == &eie)
                continue;
            const qint64 k = keyOf(r.values[size_t(ix.field)]);
            std::vector<int> &v = keyRows(ix, k);
            const auto at = std::lower_bound(v.begin(), v.end(), p);
            if (at != v.end() && *at == p)
                v.erase(at);
            if (v.empty())
                ix.rows.remove(k);
        }
    }
    for (qint64 k : wegSleutels)
        eie.rows.remove(k);

    // How the rows that stay move: less one for each row that left before
    // them, plus one for each row read again that goes before them.
    {
        std::vector<std::pair<int, int>> gebeur;
        gebeur.reserve(weg.size() + drempel.size());
        for (int p : weg)
            gebeur.emplace_back(p + 1, -1);
        for (int q : drempel)
            gebeur.emplace_back(q, 1);
        std::sort(gebeur.begin(), gebeur.end());
        Moves m;
        int som = 0;
        bool iets = false;
        for (const auto &[vanaf, d] : gebeur) {
            som += d;
            if (!m.steps.empty() && m.steps.back().first == vanaf)
                m.steps.back().second = som;
            else
                m.steps.emplace_back(vanaf, som);
        }
        for (const auto &st : m.steps)
            iets = iets || st.second != 0;
        if (iets)
            m_moves.push_back(std::move(m));
    }

    // The rows between the first and the last change are laid out again;
    // those before stay where they are, those after move along as a block.
    const int a0 = std::min(weg.empty() ? n : weg.front(), drempel.empty() ? n : drempel.front());
    const int a1 = std::max(weg.empty() ? 0 : weg.back() + 1, drempel.empty() ? 0 : drempel.back());
    std::vector<int> freshPos;
    freshPos.reserve(fresh.size());
    {
        std::vector<Row> midde;
        midde.reserve(size_t(std::max(0, a1 - a0)) + fresh.size());
        size_t wi = 0, fi = 0;
        for (int p = a0; p < a1; ++p) {
            for (; fi < fresh.size() && drempel[fi] <= p; ++fi) {
                freshPos.push_back(a0 + int(midde.size()));
                midde.push_back(std::move(fresh[fi]));
            }
            if (wi < weg.size() && weg[wi] == p) {
                ++wi;
                continue;
            }
            midde.push_back(std::move(m_rows[size_t(p)]));
        }
        for (; fi < fresh.size(); ++fi) {
            freshPos.push_back(a0 + int(midde.size()));
            midde.push_back(std::move(fresh[fi]));
        }
        const int ou = std::max(0, a1 - a0);
        const int nuut = int(midde.size());
        if (nuut > ou)
            m_rows.insert(m_rows.begin() + a1, size_t(nuut - ou), Row());
        else if (nuut < ou)
            m_rows.erase(m_rows.begin() + a0 + nuut, m_rows.begin() + a1);
        std::move(midde.begin(), midde.end(), m_rows.begin() + a0);
    }

    const quint64 nou = movesNow();
    for (int p : freshPos) {
        m_byRowId.insert(m_rows[size_t(p)].rowid, Place{p, nou});
        for (auto &ix : m_keyIndexes) {
            if (!ix.built)
                continue;
            std::vector<int> &v = keyRows(ix, keyOf(m_rows[size_t(p)].values[size_t(ix.field)]));
            v.insert(std::upper_bound(v.begin(), v.end(), p), p);
        }
    }
    // A long list of moves costs every look-up: now and then every entry
    // takes them in at once.
    if (m_moves.size() >= 32)
        settleMoves();
    m_pos = naLaaste ? int(m_rows.size()) : std::clamp(pos, 0, int(m_rows.size()));
}

void Recordset::rebuildIndex()
{
    m_byRowId.clear();
    m_byRowId.reserve(int(m_rows.size()));
    // Every position is read afresh: the moves noted so far are done with
    // (the key indexes are dropped with the row identities).
    dropKeyIndexes();
    m_movesBase = movesNow();
    m_moves.clear();
    for (int i = 0; i < int(m_rows.size()); ++i)
        m_byRowId.insert(m_rows[i].rowid, Place{i, m_movesBase});
}

} // namespace db
