// The recordset's writes: edit and add into a buffer, and the update and
// delete that rest on the row as it was read, told as changed elsewhere when
// another hand has changed or removed it since.
#include "platform/db/recordset.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>

namespace db {

void Recordset::requireWritable() const
{
    if (!m_writable || !m_open)
        throw Error(Error::Sql, m_db->path(), QStringLiteral("read-only recordset: ") + m_sql);
}

void Recordset::edit()
{
    requireWritable();
    const Row &r = current();
    m_mode = Edit;
    m_editRowId = r.rowid;
    m_read = r.values;
    m_buffer = r.values;
    m_dirty.assign(m_fields.size(), false);
}

void Recordset::addNew()
{
    requireWritable();
    m_mode = Add;
    m_buffer.assign(m_fields.size(), QVariant());
    m_dirty.assign(m_fields.size(), false);
}

QVariant Recordset::coerce(int col, const QVariant &v) const
{
    if (v.isNull())
        return v;
    const char k = m_kinds[col];
    if (k == 'i' || k == 'r') {
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty())
                return QVariant();
            double d = 0;
            qint64 n = 0;
            if (!readNumber(s, d) || (k == 'i' && !roundWhole(d, n)))
                throw Error(Error::BadValue, m_db->path(), m_table + QLatin1Char('.') + m_fields[col]
                                                              + QStringLiteral(" = \"") + s + QLatin1Char('"'));
            return k == 'i' ? QVariant(n) : QVariant(d);
        }
        if (v.typeId() == QMetaType::Bool)
            return QVariant(v.toBool() ? -1 : 0);
        // Whole numbers go in as they are; a double must be finite (and, for
        // a whole-number field, in qint64's range once rounded).
        if (k == 'i' && (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int
                         || v.typeId() == QMetaType::UInt))
            return QVariant(v.toLongLong());
        bool ok = false;
        const double d = v.toDouble(&ok);
        qint64 n = 0;
        if (!ok || !std::isfinite(d) || (k == 'i' && !roundWhole(d, n)))
            throw Error(Error::BadValue, m_db->path(), m_table + QLatin1Char('.') + m_fields[col]);
        return k == 'i' ? QVariant(n) : QVariant(d);
    }
    if (k == 'd') {
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().toString(Qt::ISODate);
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().date().toString(Qt::ISODate);
        return v.toString();
    }
    return v.toString();
}

void Recordset::setValue(const QString &name, const QVariant &value)
{
    if (m_mode == None)
        throw Error(Error::Sql, m_db->path(), QStringLiteral("setValue without edit or addNew: ") + name);
    const int i = fieldIndex(name);
    m_buffer[i] = coerce(i, value);
    m_dirty[i] = true;
}

void Recordset::update()
{
    if (m_mode == None)
        return;
    m_db->beforeWrite();
    const QString quotedTable = QLatin1Char('"') + m_table + QLatin1Char('"');
    if (m_mode == Edit) {
        // The row that edit() began on, wherever other recordsets of the
        // file have moved it since.
        sync();
        const int at = posOfRowId(m_editRowId);
        QStringList sets;
        QVariantList params;
        for (int i = 0; i < int(m_fields.size()); ++i) {
            if (!m_dirty[i])
                continue;
            sets << QLatin1Char('"') + m_fields[i] + QStringLiteral("\" = ?");
            params << m_buffer[i];
        }
        if (sets.isEmpty()) {
            m_mode = None;
            return;
        }
        if (at < 0)
            changedElsewhere(m_editRowId);
        m_pos = at;
        Row &r = m_rows[size_t(at)];
        QSqlQuery q(m_db->sql());
        // Without key fields every field must hold what was read; with
        // them, the keys and the fields this edit sets.
        std::vector<bool> compare(m_fields.size(), m_keys.empty());
        for (int k : m_keys)
            compare[size_t(k)] = true;
        for (size_t i = 0; i < size_t(m_fields.size()); ++i)
            if (m_dirty[i])
                compare[i] = true;
        const bool klaar = m_db->prepare(q, QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                                .arg(quotedTable, sets.join(QStringLiteral(", ")), sameRowText(compare)));
        for (const QVariant &p : std::as_const(params))
            q.addBindValue(p);
        bindSameRow(q, m_editRowId, m_read, compare);
        if (!klaar || !m_db->run(q)) {
            m_mode = None;
            m_db->fail(q, QString());
        }
        if (q.numRowsAffected() != 1)
            changedElsewhere(m_editRowId);
        for (auto &k : m_keyIndexes) {
            if (!k.built || !m_dirty[size_t(k.field)])
                continue;
            const qint64 oud = keyOf(r.values[size_t(k.field)]);
            const qint64 nuut = keyOf(m_buffer[size_t(k.field)]);
            if (oud == nuut)
                continue;
            auto &uit = keyRows(k, oud);
            uit.erase(std::remove(uit.begin(), uit.end(), m_pos), uit.end());
            if (uit.empty())
                k.rows.remove(oud);
            auto &in = keyRows(k, nuut);
            in.insert(std::lower_bound(in.begin(), in.end(), m_pos), m_pos);
        }
        for (int i = 0; i < int(m_fields.size()); ++i)
            if (m_dirty[size_t(i)] && orderField(i) && m_buffer[size_t(i)] != r.values[size_t(i)])
                m_outOfOrder = true;
        // The fields not set keep what the row holds now (another recordset
        // of the file may have read it again since edit()); the set ones
        // take the new values.
        for (int i = 0; i < int(m_fields.size()); ++i)
            if (m_dirty[size_t(i)])
                r.values[size_t(i)] = m_buffer[size_t(i)];
        m_db->noteChange(m_table.toLower(), r.rowid, Database::Change::Update, this);
        m_seenSeq = m_db->changeSeq();
        m_mode = None;
        return;
    }
    // Add: insert the fields that were set; the file gives the others their
    // defaults, and the row is read back so that the recordset shows them.
    sync();
    // The new row's rowid is one no record this program knew of had.
    QStringList names{QStringLiteral("rowid")}, marks{QStringLiteral("?")};
    QVariantList params;
    try {
        params << m_db->newRowId(m_table);
    } catch (...) {
        m_mode = None;
        throw;
    }
    for (int i = 0; i < int(m_fields.size()); ++i) {
        if (!m_dirty[i])
            continue;
        names << QLatin1Char('"') + m_fields[i] + QLatin1Char('"');
        marks << QStringLiteral("?");
        params << m_buffer[i];
    }
    QSqlQuery q(m_db->sql());
    const bool klaar = m_db->prepare(q, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                            .arg(quotedTable, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    for (const QVariant &p : std::as_const(params))
        q.addBindValue(p);
    m_mode = None;
    if (!klaar || !m_db->run(q))
        m_db->fail(q, QString());
    const qint64 id = params.front().toLongLong();
    Row r;
    r.rowid = id;
    r.values = m_buffer;
    {
        QSqlQuery back(m_db->sql());
        back.setForwardOnly(true);
        const bool klaar = m_db->prepare(back, QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quotedTable));
        back.addBindValue(id);
        if (klaar && m_db->run(back) && back.next()) {
            const QSqlRecord rec = back.record();
            for (int f = 0; f < int(m_fields.size()); ++f) {
                const int c = rec.indexOf(m_fields[f]);
                if (c >= 0)
                    r.values[f] = back.value(c);
            }
        }
    }
    m_rows.push_back(std::move(r));
    m_byRowId.insert(id, Place{int(m_rows.size()) - 1, movesNow()});
    m_pos = int(m_rows.size()) - 1;
    for (auto &k : m_keyIndexes)
        if (k.built)
            keyRows(k, keyOf(m_rows.back().values[size_t(k.field)])).push_back(m_pos);
    if (!m_order.empty())
        m_outOfOrder = true; // added rows come last, out of the text's order
    // Other recordsets do not take in added rows, but a batch that rolls
    // back must know that this table was written.
    m_db->noteChange(m_table.toLower(), id, Database::Change::Update, this);
    m_seenSeq = m_db->changeSeq();
}

void Recordset::cancelUpdate()
{
    m_mode = None;
}

void Recordset::deleteRow()
{
    requireWritable();
    m_db->beforeWrite();
    const Row &r = current();
    const qint64 id = r.rowid;
    QSqlQuery q(m_db->sql());
    const std::vector<bool> compare(m_fields.size(), true);
    const bool klaar = m_db->prepare(q, QStringLiteral("DELETE FROM \"%1\" WHERE %2").arg(m_table, sameRowText(compare)));
    bindSameRow(q, id, r.values, compare);
    if (!klaar || !m_db->run(q))
        m_db->fail(q, QString());
    if (q.numRowsAffected() != 1)
        changedElsewhere(id);
    m_rows.erase(m_rows.begin() + m_pos);
    rebuildIndex();
    dropKeyIndexes();
    m_db->noteChange(m_table.toLower(), id, Database::Change::Delete, this);
    m_seenSeq = m_db->changeSeq();
}

// The condition of a write that rests on the row as this recordset read
// it: the same row identity, and each field compared holding the value read.
// "IS" lets Null match Null; the column's affinity is applied to each bound
// value, so a value read (or written by this recordset) compares equal to
// what the file stores; BINARY so that a change of letter case in a NOCASE
// text is seen.
QString Recordset::sameRowText(const std::vector<bool> &compare) const
{
    QString w = QStringLiteral("rowid = ?");
    for (size_t i = 0; i < size_t(m_fields.size()); ++i)
        if (compare[i])
            w += QStringLiteral(" AND \"") + m_fields[i] + QStringLiteral("\" IS ? COLLATE BINARY");
    return w;
}

void Recordset::bindSameRow(QSqlQuery &q, qint64 rowid, const std::vector<QVariant> &read,
                            const std::vector<bool> &compare) const
{
    q.addBindValue(rowid);
    for (size_t i = 0; i < size_t(m_fields.size()); ++i)
        if (compare[i])
            q.addBindValue(i < read.size() ? read[i] : QVariant());
}

void Recordset::changedElsewhere(qint64 rowid)
{
    m_mode = None;
    m_stale = true; // read again on the next use
    throw Error(Error::Changed, m_db->path(), m_table + QStringLiteral(" rowid ") + QString::number(rowid));
}

} // namespace db
