/*
 * Holds a SELECT's result rows in memory and moves a cursor over them, keeping them in step with
 * the file. A "Select * from T" text is read with SQLite's rowid added as a hidden first column,
 * so each row can be found again by rowid; any other text gives a read-only recordset whose rows
 * are numbered by position. Before most reads, sync first takes in the changes that other
 * recordsets of the same Database noted in its change list, deleting or re-reading only those
 * rows. It then reads the whole text again if another connection's commits are pending. load
 * records the change sequence and data version that later syncs compare against, and the typed
 * readers turn stored values into numbers and dates through readNumber and roundWhole.
 */
#include "platform/db/recordset.h"

#include <QRegularExpression>
#include <QHash>
#include <QSqlQuery>
#include <QSet>
#include <QSqlRecord>
#include <algorithm>
#include <climits>
#include <cmath>

namespace db {

namespace {

// Alias of the hidden rowid column that withRowId puts first in a writable result.
const QString kRowId = QStringLiteral("__rid");

// "Select * from T ..." -> table T. Only such texts give a recordset that
// can be written; any other SELECT is read only.
QString tableOf(const QString &sqlText, bool &writable)
{
    // The writable form allows the table name in square brackets and does not look at anything
    // after it; "select * from [Klient] where x = ?" gives Klient and writable.
    static const QRegularExpression star(
        QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+\\[?([A-Za-z_][A-Za-z0-9_]*)\\]?"),
        QRegularExpression::CaseInsensitiveOption);
    // For a read-only text the first name after any "from" is taken, a join's included: "select a,
    // b from X join Y" gives X.
    static const QRegularExpression any(QStringLiteral("\\bfrom\\s+\\[?([A-Za-z_][A-Za-z0-9_]*)"),
                                        QRegularExpression::CaseInsensitiveOption);
    auto m = star.match(sqlText);
    if (m.hasMatch()) {
        writable = true;
        return m.captured(1);
    }
    writable = false;
    m = any.match(sqlText);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Puts the rowid under the alias __rid in front of the star: "Select * From T" becomes "SELECT
// rowid AS __rid, * From T". It is called only for texts that tableOf found writable, and both
// patterns begin alike, so the match always exists.
QString withRowId(const QString &sqlText)
{
    static const QRegularExpression star(QStringLiteral("^\\s*select\\s+\\*"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString s = sqlText;
    const auto m = star.match(s);
    s.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("SELECT rowid AS __rid, *"));
    return s;
}

// Null, or a string of nothing but white space, counts as blank; a zero number or an empty byte
// array does not.
bool blankText(const QVariant &v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

} // namespace

// Blank reads as 0 and succeeds. A text must hold only digits, signs, a point and exponent
// letters, and it must parse fully to a finite double. Otherwise the result is false with d left
// at 0: " 12.5 " gives 12.5, and "1,5" fails on the comma.
bool readNumber(const QVariant &v, double &d)
{
    d = 0;
    if (blankText(v))
        return true;
    bool ok = false;
    double x = 0;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        // Only plain decimal forms: "inf", "nan" and hexadecimal are no
        // stored numbers of the program's.
        for (const QChar c : s)
            if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+')
                  || c == QLatin1Char('e') || c == QLatin1Char('E')))
                return false;
        x = s.toDouble(&ok);
    } else {
        // Non-text values such as integers, doubles and booleans use QVariant's own conversion; a
        // type it cannot convert sets ok to false.
        x = v.toDouble(&ok);
    }
    if (!ok || !std::isfinite(x))
        return false;
    d = x;
    return true;
}

// std::round takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3. NaN, infinities and
// values outside qint64 fail with n left at 0.
bool roundWhole(double d, qint64 &n)
{
    n = 0;
    if (!std::isfinite(d))
        return false;
    const double r = std::round(d);
    // 2^63 is exact as a double; every double below it converts.
    if (r < -9223372036854775808.0 || r >= 9223372036854775808.0)
        return false;
    n = qint64(r);
    return true;
}

// The table and writability are found before load because load picks its query text and the column
// kinds by them; m_open is set only after a load that did not throw.
Recordset::Recordset(std::shared_ptr<Database> db, const QString &sqlText, const QVariantList &params)
    : m_db(std::move(db)), m_sql(sqlText), m_params(params)
{
    m_table = tableOf(sqlText, m_writable);
    load();
    m_open = true;
}

Recordset::~Recordset() = default;

// Reads the whole result again and rebuilds everything derived from the rows: fields and kinds,
// the rowid index, key fields and indexes, the order, and the marks that later syncs compare
// against. A failing prepare or run throws Error through fail.
void Recordset::load()
{
    QSqlQuery q(m_db->sql());
    q.setForwardOnly(true);
    const QString text = m_writable ? withRowId(m_sql) : m_sql;
    if (!m_db->prepare(q, text))
        m_db->fail(q, m_sql);
    for (const QVariant &p : std::as_const(m_params))
        q.addBindValue(p);
    if (!m_db->run(q))
        m_db->fail(q, QString());
    // Taken right after the run: changes noted later are ones this reading could not have seen, so
    // syncOwn applies them.
    m_seenSeq = m_db->changeSeq();

    const QSqlRecord rec = q.record();
    // In a writable result query column 0 is the added rowid, so field index i maps to query
    // column i + 1.
    const int first = m_writable ? 1 : 0;
    m_fields.clear();
    m_fieldIndex.clear();
    m_kinds.clear();
    std::vector<Database::Column> cols;
    if (m_writable)
        cols = m_db->columns(m_table);
    for (int i = first; i < rec.count(); ++i) {
        const QString name = rec.fieldName(i);
        m_fieldIndex.insert(name.toLower(), int(m_fields.size()));
        m_fields << name;
        // Kinds come from the table's declared columns. A field with no matching column, which is
        // every field of a read-only text, counts as text 't', so compareSql folds its case.
        char kind = 't';
        for (const auto &c : cols)
            if (c.name.compare(name, Qt::CaseInsensitive) == 0)
                kind = c.kind;
        m_kinds.push_back(kind);
    }
    m_rows.clear();
    const int n = int(m_fields.size());
    // Short texts repeat from row to row (codes, "0" seed times): each is
    // held once and shared by the rows that have it, until one is changed.
    QHash<QString, QVariant> kort;
    while (q.next()) {
        Row r;
        // A read-only row gets its position in the result as rowid, so rowBefore's last tie-break
        // keeps the reading order.
        r.rowid = m_writable ? q.value(0).toLongLong() : qint64(m_rows.size());
        r.values.resize(n);
        for (int i = 0; i < n; ++i) {
            QVariant v = q.value(i + first);
            if (v.typeId() == QMetaType::QString && !v.isNull()) {
                const QString &t = *static_cast<const QString *>(v.constData());
                // Equal non-empty texts of up to 8 characters are replaced by the first QVariant
                // that held that text, so the rows share one implicitly shared copy; longer texts
                // are kept as read.
                if (!t.isEmpty() && t.size() <= 8) {
                    auto k = kort.constFind(t);
                    if (k == kort.cend())
                        k = kort.insert(t, v);
                    v = *k;
                }
            }
            r.values[size_t(i)] = std::move(v);
        }
        m_rows.push_back(std::move(r));
    }
    // The highest rowid read goes to the Database so that newRowId never hands out one at or below
    // it.
    if (m_writable && !m_rows.empty()) {
        qint64 hoogste = 0;
        for (const Row &r : m_rows)
            hoogste = std::max(hoogste, r.rowid);
        m_db->noteRowIds(m_table, hoogste);
    }
    rebuildIndex();
    m_pos = m_rows.empty() ? 0 : 0;
    ++m_loads;
    m_spelled.clear();
    m_keys.clear();
    // Key fields are kept by name, so their positions are looked up again in this reading's
    // fields; a name the result no longer has is dropped.
    for (const QString &k : std::as_const(m_keyNames)) {
        auto it = m_fieldIndex.constFind(k.toLower());
        if (it != m_fieldIndex.cend())
            m_keys.push_back(it.value());
    }
    dropKeyIndexes();
    m_outOfOrder = false;
    // parseOrder resolves its terms through the m_fieldIndex just rebuilt, so it must run after
    // the fields are read.
    m_orderKnown = parseOrder();
    if (m_writable) {
        m_loadWrites = m_db->writeCount(m_table.toLower());
        m_loadDataVersion = m_db->dataVersion();
    }
    // Right after a full reading no foreign commit is pending and no key needs to count as fresh.
    m_foreign = false;
    m_freshKeys.clear();
}

void Recordset::dropKeyIndexes()
{
    for (auto &k : m_keyIndexes) {
        k.built = false;
        k.rows.clear();
    }
}

// The order that a "Select * from T [order by fields]" text gives, for
// placing rows read again; false for any other text.
bool Recordset::parseOrder()
{
    // A text with parameters, or with anything beyond an optional order by (a where clause or a
    // join, for example), has no known order. "Select * from Klient order by Naam desc, Kode"
    // gives (Naam, desc), (Kode, asc), and a text without order by gives true with an empty order.
    m_order.clear();
    if (!m_writable || !m_params.isEmpty())
        return false;
    static const QRegularExpression text(
        QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+\\[?[A-Za-z_][A-Za-z0-9_]*\\]?\\s*(?:order\\s+by\\s+(.+?))?\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression term(QStringLiteral("^\\[?([A-Za-z_][A-Za-z0-9_]*)\\]?(?:\\s+(asc|desc))?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = text.match(m_sql);
    if (!m.hasMatch())
        return false;
    const QString by = m.captured(1);
    if (by.isEmpty())
        return true;
    for (const QString &t : by.split(QLatin1Char(','))) {
        const auto tm = term.match(t.trimmed());
        if (!tm.hasMatch())
            return false;
        // Each term must name a field of the result; an expression or an unknown name makes the
        // order unknown.
        auto it = m_fieldIndex.find(tm.captured(1).toLower());
        if (it == m_fieldIndex.end())
            return false;
        m_order.emplace_back(it.value(), tm.captured(2).compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0);
    }
    return true;
}

namespace {

// SQLite's order of two values: Null, then numbers by value, then texts
// (case folded for ASCII letters when nocase), then anything else.
int rank(const QVariant &v)
{
    if (v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return 1;
    case QMetaType::QString:
        return 2;
    default:
        return 3;
    }
}

// Integers compare as qint64 so large values keep their exact order, and if either side is a
// double both compare as doubles (2 against 2.5 gives -1). Texts compare by UTF-16 code unit with
// only A to Z folded when nocase, so "abc" against "ABD" gives -1, and a text that is a prefix of
// the other comes first. Any other kind compares as bytes.
int compareSql(const QVariant &a, const QVariant &b, bool nocase)
{
    const int ra = rank(a), rb = rank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (ra == 0)
        return 0;
    if (ra == 1) {
        if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double) {
            const qint64 x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ra == 2) {
        const QString x = a.toString(), y = b.toString();
        const qsizetype n = std::min(x.size(), y.size());
        for (qsizetype i = 0; i < n; ++i) {
            char16_t c = x.at(i).unicode(), d = y.at(i).unicode();
            if (nocase) {
                if (c >= u'A' && c <= u'Z')
                    c = char16_t(c + 32);
                if (d >= u'A' && d <= u'Z')
                    d = char16_t(d + 32);
            }
            if (c != d)
                return c < d ? -1 : 1;
        }
        return x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0);
    }
    const QByteArray x = a.toByteArray(), y = b.toByteArray();
    return x < y ? -1 : (y < x ? 1 : 0);
}

} // namespace

// The first order field that differs decides, reversed for desc; rows equal on all of them fall
// back to rowid, so no two rows tie.
bool Recordset::rowBefore(const Row &a, const Row &b) const
{
    for (const auto &[f, desc] : m_order) {
        // Text columns compare without regard to case; dates are stored as
        // ISO texts, where case plays no part.
        const int c = compareSql(a.values[size_t(f)], b.values[size_t(f)], m_kinds[size_t(f)] == 't');
        if (c != 0)
            return desc ? c > 0 : c < 0;
    }
    return a.rowid < b.rowid;
}

// Sorts by the given fields ascending, text fields without case and ties by rowid. It syncs first,
// so the NoField and NoRow checks run against the rows as they now stand.
void Recordset::sortPositions(std::vector<int> &positions, const std::vector<int> &fields)
{
    // The positions come from a look-up: only when one of their rows is
    // not of a key read since another connection's commits is every row
    // read again (and the positions would no longer hold).
    syncOwn();
    if (m_foreign && m_open && !std::all_of(positions.begin(), positions.end(), [this](int p) { return freshRow(p); }))
        sync();
    for (int f : fields)
        if (f < 0 || f >= int(m_fields.size()))
            throw Error(Error::NoField, m_db->path(), m_table);
    for (int p : positions)
        if (p < 0 || p >= int(m_rows.size()))
            noRow();
    std::stable_sort(positions.begin(), positions.end(), [&](int x, int y) {
        const Row &a = m_rows[size_t(x)], &b = m_rows[size_t(y)];
        for (int f : fields) {
            const int c = compareSql(a.values[size_t(f)], b.values[size_t(f)], m_kinds[size_t(f)] == 't');
            if (c != 0)
                return c < 0;
        }
        return a.rowid < b.rowid;
    });
}

// Own changes come first, up to sequence upto; a full reading follows only when another
// connection's commits are pending.
void Recordset::sync(quint64 upto)
{
    syncOwn(upto);
    if (m_foreign && m_open)
        requery();
}

// Like sync, except that a foreign commit forces a reading only when the row at pos is not of a
// key read fresh since that commit.
void Recordset::syncAt(int pos)
{
    syncOwn();
    if (m_foreign && m_open && !freshRow(pos))
        requery();
}

// A row is fresh when its value in any field of m_freshKeys is among that field's fresh keys; a
// position outside the rows is never fresh.
bool Recordset::freshRow(int pos) const
{
    if (pos < 0 || pos >= int(m_rows.size()))
        return false;
    const Row &r = m_rows[size_t(pos)];
    for (auto it = m_freshKeys.cbegin(); it != m_freshKeys.cend(); ++it)
        if (it.value().contains(keyOf(r.values[size_t(it.key())])))
            return true;
    return false;
}

// Forgets every fresh key, so until a requery each row counts as possibly out of date.
void Recordset::noteForeignChanges()
{
    if (!m_open)
        return;
    m_foreign = true;
    m_freshKeys.clear();
    // The recordset takes those commits in by itself: as far as they go,
    // opening the text again would give nothing else.
    if (m_writable)
        m_loadDataVersion = m_db->dataVersion();
}

void Recordset::takeInForeignChanges()
{
    if (m_foreign && m_open)
        requery();
}

// Leaves any edit or add mode and places the cursor just past the last row, where eof is true; it
// does not sync.
void Recordset::moveAfterLast()
{
    m_mode = None;
    m_pos = int(m_rows.size());
}

// Takes in what other recordsets of the file have changed in this table
// since this one last looked (up to sequence number upto).
void Recordset::syncOwn(quint64 upto)
{
    // A recordset whose last tryRequery failed is read whole before anything else.
    if (m_stale && m_open) {
        requery();
        return;
    }
    if (!m_open || !m_writable)
        return;
    const quint64 end = std::min(upto, m_db->changeSeq());
    // m_seenSeq moves to end below, so the same changes are never taken twice.
    if (end <= m_seenSeq)
        return;
    size_t count = 0;
    bool lost = false;
    const Database::Change *ch = m_db->changesFrom(m_seenSeq, count, lost);
    // When the Database no longer keeps all the changes since m_seenSeq, it is unknown which rows
    // changed, so the whole text is read again.
    if (lost) {
        requery();
        return;
    }
    count = std::min(count, size_t(end - m_seenSeq));
    m_seenSeq = end;
    const QString table = m_table.toLower();
    bool all = false;
    std::vector<qint64> updated;
    QSet<qint64> deleted;
    for (size_t i = 0; i < count; ++i) {
        const auto &c = ch[i];
        if (c.table != table)
            continue;
        // A change of kind All stops the scan: the full reading that follows covers every later
        // change as well.
        if (c.kind == Database::Change::All) {
            all = true;
            break;
        }
        // A recordset's own edits are already in its rows.
        if (c.origin == this)
            continue;
        if (c.kind == Database::Change::Update)
            updated.push_back(c.rowid);
        else
            deleted.insert(c.rowid);
    }
    if (all) {
        requery();
        return;
    }
    // Take rowids 5, 7 and 9 with the cursor at 2 (rowid 9). Deleting 7 gives rows 5 and 9 with
    // the cursor at 1, still on 9. If the current row itself goes, the cursor lands on the row
    // after it, or after the last.
    if (!deleted.isEmpty()) {
        // One pass: the rows go, and the current row keeps its place among
        // those that stay.
        int pos = m_pos;
        size_t out = 0;
        for (size_t i = 0; i < m_rows.size(); ++i) {
            if (deleted.contains(m_rows[i].rowid)) {
                if (m_pos > int(i))
                    --pos;
                continue;
            }
            if (out != i)
                m_rows[out] = std::move(m_rows[i]);
            ++out;
        }
        if (out != m_rows.size()) {
            m_rows.resize(out);
            rebuildIndex();
            dropKeyIndexes();
        }
        m_pos = std::min(pos, int(m_rows.size()));
    }
    if (!updated.empty())
        refreshRows(updated);
}

// Re-reads only the updated rows that this recordset holds, without duplicates, in chunks of 400
// rowids per IN list, which keeps each statement under SQLite's default limit on bound values.
void Recordset::refreshRows(const std::vector<qint64> &rowids)
{
    std::vector<qint64> mine;
    for (qint64 id : rowids)
        if (posOfRowId(id) >= 0)
            mine.push_back(id);
    std::sort(mine.begin(), mine.end());
    mine.erase(std::unique(mine.begin(), mine.end()), mine.end());
    const int chunk = 400;
    for (size_t start = 0; start < mine.size(); start += chunk) {
        const size_t end = std::min(mine.size(), start + chunk);
        QStringList marks;
        for (size_t i = start; i < end; ++i)
            marks << QStringLiteral("?");
        QSqlQuery q(m_db->sql());
        q.setForwardOnly(true);
        if (!m_db->prepare(q, QStringLiteral("SELECT rowid AS __rid, * FROM \"%1\" WHERE rowid IN (%2)")
                                  .arg(m_table, marks.join(QLatin1Char(',')))))
            m_db->fail(q, QString());
        for (size_t i = start; i < end; ++i)
            q.addBindValue(mine[i]);
        if (!m_db->run(q))
            m_db->fail(q, QString());
        const QSqlRecord rec = q.record();
        // Fields are matched by name; a field that the new reading lacks keeps its old value.
        std::vector<int> map(m_fields.size(), -1);
        for (int f = 0; f < int(m_fields.size()); ++f)
            map[f] = rec.indexOf(m_fields[f]);
        while (q.next()) {
            const int at = posOfRowId(q.value(0).toLongLong());
            if (at < 0)
                continue;
            Row &r = m_rows[size_t(at)];
            for (int f = 0; f < int(m_fields.size()); ++f) {
                if (map[f] < 0)
                    continue;
                QVariant v = q.value(map[f]);
                // A changed order field marks the rows as possibly out of order instead of moving
                // them, and a changed key field drops every key index so that each is built again.
                if (v != r.values[f]) {
                    if (orderField(f))
                        m_outOfOrder = true;
                    for (const auto &k : m_keyIndexes)
                        if (k.field == f)
                            dropKeyIndexes();
                }
                r.values[f] = std::move(v);
            }
        }
    }
}

int Recordset::recordCount()
{
    sync();
    return int(m_rows.size());
}

bool Recordset::eof()
{
    sync();
    return m_rows.empty() || m_pos >= int(m_rows.size());
}

bool Recordset::bof()
{
    sync();
    return m_rows.empty() || m_pos < 0;
}

// On an empty recordset the cursor is set to 0 before NoRow is thrown, so eof still holds.
void Recordset::moveFirst()
{
    sync();
    m_pos = 0;
    if (m_rows.empty())
        noRow();
}

void Recordset::moveLast()
{
    sync();
    if (m_rows.empty())
        noRow();
    m_pos = int(m_rows.size()) - 1;
}

// From the last row the cursor goes to after-last, where eof is true, without error; only a move
// from after-last throws. With 3 rows, 2 goes to 3, and 3 throws.
void Recordset::moveNext()
{
    sync();
    if (m_pos >= int(m_rows.size()))
        noRow();
    ++m_pos;
}

// Mirrors moveNext: from row 0 the cursor goes to -1 (bof), and only a move from -1 throws.
void Recordset::movePrevious()
{
    sync();
    if (m_pos < 0)
        noRow();
    --m_pos;
}

// Before the first row or after the last it returns -1.
int Recordset::absolutePosition()
{
    syncAt(m_pos);
    return (m_pos >= 0 && m_pos < int(m_rows.size())) ? m_pos : -1;
}

// The sync comes before the range check, since a requery can change the row count.
void Recordset::setAbsolutePosition(int pos)
{
    syncAt(pos);
    if (pos < 0 || pos >= int(m_rows.size()))
        noRow();
    m_pos = pos;
}

qint64 Recordset::rowId()
{
    return current().rowid;
}

// When the rowid is not held, false is returned and the cursor stays where it was.
bool Recordset::seekRowId(qint64 rowid)
{
    sync();
    const int at = posOfRowId(rowid);
    if (at < 0)
        return false;
    m_pos = at;
    return true;
}

bool Recordset::hasField(const QString &name) const
{
    return m_fieldIndex.contains(name.toLower());
}

QStringList Recordset::fieldNames() const
{
    return m_fields;
}

// m_spelled caches the index by exact spelling, and load clears it because a new reading may place
// the fields differently.
int Recordset::fieldIndex(const QString &name) const
{
    // Each spelling is lowered once; later reads find it as it is written.
    auto s = m_spelled.constFind(name);
    if (s != m_spelled.constEnd())
        return s.value();
    auto it = m_fieldIndex.find(name.toLower());
    if (it == m_fieldIndex.end())
        throw Error(Error::NoField, m_db->path(), m_table + QLatin1Char('.') + name);
    m_spelled.insert(name, it.value());
    return it.value();
}

bool Recordset::orderField(int field) const
{
    for (const auto &o : m_order)
        if (o.first == field)
            return true;
    return false;
}

void Recordset::noRow() const
{
    throw Error(Error::NoRow, m_db->path(), m_table);
}

// Syncs only as far as the current row needs, then throws NoRow on a closed recordset or at bof or
// eof.
Recordset::Row &Recordset::current()
{
    syncAt(m_pos);
    if (!m_open || m_pos < 0 || m_pos >= int(m_rows.size()))
        noRow();
    return m_rows[m_pos];
}

QVariant Recordset::value(const QString &name)
{
    return value(fieldIndex(name));
}

// In edit or add mode a field changed in the buffer is read from it. In add mode every field comes
// from the buffer, because the new row has no stored row yet.
QVariant Recordset::value(int i)
{
    if (i < 0 || i >= int(m_fields.size()))
        throw Error(Error::NoField, m_db->path(), m_table);
    if (m_mode != None && m_dirty[i])
        return m_buffer[i];
    if (m_mode == Add)
        return m_buffer[i];
    return current().values[i];
}

QString Recordset::text(const QString &name)
{
    return text(fieldIndex(name));
}

QString Recordset::text(int field)
{
    const QVariant v = value(field);
    return v.isNull() ? QString() : v.toString();
}

double Recordset::number(const QString &name)
{
    return number(fieldIndex(name));
}

double Recordset::number(int field)
{
    double d = 0;
    readNumber(value(field), d);
    return d;
}

qint64 Recordset::integer(const QString &name)
{
    return integer(fieldIndex(name));
}

// A value that is not a number or lies outside qint64 reads as 0, and 2.5 reads as 3.
qint64 Recordset::integer(int field)
{
    qint64 n = 0;
    roundWhole(number(field), n);
    return n;
}

bool Recordset::numberOk(int field)
{
    double d = 0;
    return readNumber(value(field), d);
}

// Also requires the int range: "3000000000" fails here although integer() returns it.
bool Recordset::integerOk(int field)
{
    double d = 0;
    qint64 n = 0;
    return readNumber(value(field), d) && roundWhole(d, n) && n >= INT_MIN && n <= INT_MAX;
}

// Blank gives an invalid QDate. A text is tried first as an ISO date in its first ten characters,
// ignoring any time after them, and then as day/month/year with slashes; if neither fits, the
// QDate is invalid.
QDate Recordset::date(const QString &name)
{
    const QVariant v = value(name);
    if (blankText(v))
        return QDate();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    const QString s = v.toString().trimmed();
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
    return d;
}

// The names are kept so that load can map them again after each reading; names the result lacks
// are ignored.
void Recordset::setKeyFields(const QStringList &names)
{
    m_keyNames = names;
    m_keys.clear();
    for (const QString &n : names) {
        auto it = m_fieldIndex.constFind(n.toLower());
        if (it != m_fieldIndex.cend())
            m_keys.push_back(it.value());
    }
}

// Keeps the cursor's place by position, not by row: after-last stays after-last, and any other
// position is clamped to the new count, so position 4 with 3 rows read gives 3, which is eof. Any
// edit or add mode is left.
void Recordset::requery()
{
    const int pos = m_pos;
    const bool naLaaste = m_pos >= int(m_rows.size());
    m_mode = None;
    load();
    m_stale = false;
    m_pos = naLaaste ? int(m_rows.size()) : std::clamp(pos, 0, int(m_rows.size()));
}

// Swallows any exception and marks the recordset stale instead, so that the next syncOwn reads it
// again.
bool Recordset::tryRequery() noexcept
{
    try {
        requery();
        return true;
    } catch (...) {
        m_stale = true;
        return false;
    }
}

// Drops the rows and indexes; afterwards current() throws NoRow and syncs do nothing until the
// recordset is open again.
void Recordset::close()
{
    m_open = false;
    m_foreign = false;
    m_freshKeys.clear();
    m_rows.clear();
    m_byRowId.clear();
    dropKeyIndexes();
    m_movesBase = movesNow();
    m_moves.clear();
    m_mode = None;
}

} // namespace db
