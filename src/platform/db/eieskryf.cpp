// What this connection itself wrote, row by row: SQLite's update hook names
// each row that a statement of this connection inserts, changes or deletes,
// whoever ran it (a recordset's edit, a statement by rowid or by range).
// Another connection's commits never reach the hook.

#include "platform/db/database.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <algorithm>
#include <sqlite3.h>

namespace db {

namespace {

void updateHook(void *self, int op, const char *dbName, const char *table, sqlite3_int64 rowid)
{
    if (qstrcmp(dbName, "main") == 0)
        static_cast<Database *>(self)->noteOwnWrite(op, table, rowid);
}

sqlite3 *handleOf(const QSqlDatabase &d)
{
    if (!d.isValid() || !d.driver())
        return nullptr;
    const QVariant v = d.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

} // namespace

void Database::watchOwnWrites(bool on)
{
    if (sqlite3 *h = handleOf(sql()))
        sqlite3_update_hook(h, on ? &updateHook : nullptr, on ? this : nullptr);
}

void Database::noteOwnWrite(int op, const char *table, qint64 rowid)
{
    if (m_ownTable != table) {
        m_ownTable = table;
        m_ownKey = QString::fromUtf8(table).toLower();
    }
    m_ownPending.push_back({m_ownKey, rowid, op != SQLITE_UPDATE, ++m_ownSeq});
    qint64 &hoog = m_highRowId[m_ownKey];
    hoog = std::max(hoog, rowid);
    if (m_depth == 0)
        settleOwnWrites(true);
}

void Database::settleOwnWrites(bool keep)
{
    if (keep) {
        for (const OwnPending &p : m_ownPending) {
            OwnRow &r = m_own[p.table][p.rowid];
            (p.ended ? r.ended : r.updated) = p.seq;
        }
    }
    m_ownPending.clear();
}

Database::OwnWrite Database::ownWrite(const QString &table, qint64 rowid, quint64 since) const
{
    const auto t = m_own.constFind(table.toLower());
    if (t == m_own.cend())
        return OwnWrite::None;
    const auto r = t->constFind(rowid);
    if (r == t->cend())
        return OwnWrite::None;
    if (r->ended > since)
        return OwnWrite::Ended;
    return r->updated > since ? OwnWrite::Updated : OwnWrite::None;
}

bool Database::foreignSince(quint64 since)
{
    dataVersion();
    return m_foreignSeq > since;
}

void Database::beforeWrite()
{
    if (m_depth == 0)
        dataVersion();
}

void Database::noteRowIds(const QString &table, qint64 rowid)
{
    qint64 &hoog = m_highRowId[table.toLower()];
    hoog = std::max(hoog, rowid);
}

qint64 Database::newRowId(const QString &table)
{
    const QString key = table.toLower();
    // Inside a batch no other connection adds a row: the table's highest
    // rowid, once looked up, is followed by this connection's own inserts.
    if (m_depth == 0 || !m_highLookedUp.contains(key)) {
        const QVariant stored =
            scalar(QStringLiteral("SELECT MAX(rowid) FROM \"%1\"").arg(QString(table).remove(QLatin1Char('"'))));
        noteRowIds(key, stored.isNull() ? 0 : stored.toLongLong());
        if (m_depth > 0)
            m_highLookedUp << key;
    }
    return m_highRowId.value(key) + 1;
}

} // namespace db
