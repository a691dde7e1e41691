#pragma once
// The suite's database files: each ".mdb" file of the program folder is an
// SQLite database reached through QtSql. A Database is one open file; a
// Recordset (recordset.h) is a result set kept in memory that writes every
// change through to the file at once.

#include <QElapsedTimer>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace db {

// A failure of the database layer. It names the file and carries a message
// in both of the program's languages.
class Error : public std::runtime_error {
public:
    enum Kind {
        Missing, NotDatabase, Locked, NoTable, NoField, NoRow, BadValue, Sql,
        Full,         // the disk (or the file's room) is full
        ReadOnly,     // the file or its disk can only be read
        NoPermission, // the file or its folder may not be opened or written
        DiskError,    // the disk failed a read or write
        Changed       // the row is no longer what the recordset read: another
                      // window or copy changed or deleted it meanwhile; nothing
                      // was written
    };
    Error(Kind kind, const QString &file, const QString &detail);
    Kind kind() const { return m_kind; }
    const QString &file() const { return m_file; }
    const QString &detail() const { return m_detail; }
    // The text for a message box: Afrikaans when taal is 0, else English. A
    // known cause is told in the program's own words and says that nothing
    // was changed; for another cause the database library's text follows on
    // a line of its own. unchanged: the caller rolled back what it wrote, so
    // the message says that nothing was changed whatever the cause.
    QString message(int taal, bool unchanged = false) const;
    // The message says that nothing was changed.
    bool saysUnchanged() const;

private:
    Kind m_kind;
    QString m_file;
    QString m_detail;
};

// The message of a file that another program holds locked: the file is in
// use and nothing was changed; Afrikaans when taal is 0, else English.
QString InGebruikTeks(const QString &file, int taal);

class Recordset;

class Database : public std::enable_shared_from_this<Database> {
public:
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens an existing file shared and writable. Throws Error (Missing,
    // NotDatabase, Locked) with the file's name; a missing file is never
    // created.
    static std::shared_ptr<Database> open(const QString &path);
    // Creates a new, empty database file (the suite builder's use only).
    static std::shared_ptr<Database> create(const QString &path);

    const QString &path() const { return m_path; }
    QSqlDatabase sql() const;
    void close();
    bool isOpen() const { return m_open; }

    // A recordset from an SQL SELECT text; outside values are bound to the
    // "?" placeholders of the text, in order.
    std::unique_ptr<Recordset> openRecordset(const QString &sqlText, const QVariantList &params = {});

    // Runs one statement (INSERT, UPDATE, DELETE, DDL). Returns the rows
    // affected. Open recordsets on an updated or deleted table read their
    // rows again on their next use.
    int execute(const QString &sqlText, const QVariantList &params = {});
    // Runs a script of statements separated by ";" (schema files).
    void executeScript(const QString &script);
    // The first column of the first row of a query, or an invalid QVariant.
    QVariant scalar(const QString &sqlText, const QVariantList &params = {});

    // Batches of writes: begin/commit/rollback nest; only the outermost
    // commits or rolls back. A rollback makes every recordset of a table
    // written in the batch read its rows again.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return m_depth > 0; }

    // Column names and declared kinds of a table (lower-case kind letters:
    // 'i' whole number, 'r' double, 't' text, 'd' date).
    struct Column { QString name; char kind; };
    std::vector<Column> columns(const QString &table);

    // How often this connection has written a table (lower-case name), and
    // SQLite's data version, which moves when another connection commits.
    quint64 writeCount(const QString &table) const { return m_writes.value(table); }
    // How often this connection has written any table.
    quint64 writeCount() const { return m_writesAll; }
    qint64 dataVersion();
    // How many times a statement has begun to wait for the file while
    // another program held it locked (each wait a few seconds at most).
    quint64 lockWaits() const { return m_lockWaits; }

    // --- change tracking between recordsets of one file (internal) ---
    struct Change {
        enum Kind { Update, Delete, All };
        QString table;   // lower case
        qint64 rowid;
        Kind kind;
        const Recordset *origin;
    };
    quint64 changeSeq() const { return m_changeBase + m_changes.size(); }
    void noteChange(const QString &table, qint64 rowid, Change::Kind kind, const Recordset *origin);
    // Changes from sequence number `from` on; `lost` when some of them
    // are no longer kept.
    const Change *changesFrom(quint64 from, size_t &count, bool &lost) const;
    // --- what this connection itself wrote, row by row ---
    // A reading of a row taken at ownSeq() is judged by what this
    // connection (this program, either window) did to that row after it:
    // nothing, changed it, or ended it (deleted it, or stored a row under
    // its rowid, so the one read had gone). Writes of a batch that was
    // rolled back count as never made. Other connections' commits are not
    // here: only PRAGMA data_version tells of them.
    enum class OwnWrite { None, Updated, Ended };
    quint64 ownSeq() const { return m_ownSeq; }
    OwnWrite ownWrite(const QString &table, qint64 rowid, quint64 since) const;
    // Called by SQLite's update hook for each row this connection writes.
    void noteOwnWrite(int op, const char *table, qint64 rowid);
    // Whether another connection has committed to the file since ownSeq()
    // stood at `since`, as far as SQLite's data version tells it now. Until
    // one has, every change to the file since then is this connection's
    // own. Commits are placed among this connection's own writes where they
    // are first seen: at each look at the data version, at the start of
    // each batch and before each write outside a batch.
    bool foreignSince(quint64 since);
    // --- rowids of this connection's new rows ---
    // The rowid for a row this connection adds to `table`: above every
    // rowid the table holds now and every one this connection has written
    // or read in it since the file was opened. A rowid that a record
    // deleted meanwhile had (which a window may still name) is never
    // handed out again.
    qint64 newRowId(const QString &table);
    // Rows of `table` were read, the highest of them `rowid`.
    void noteRowIds(const QString &table, qint64 rowid);

    [[noreturn]] void fail(const class QSqlQuery &q, const QString &what) const;
    // Runs a query (prepared, or the text given). While another program
    // holds the file locked it tries again for a few seconds, each wait
    // short, and keeps the window's events flowing in between so that the
    // window paints. False when it fails; the query holds the error.
    bool run(class QSqlQuery &q) const;
    bool run(class QSqlQuery &q, const QString &sqlText) const;
    // Prepares a query, trying again the same way (a statement may have to
    // read the file's schema).
    bool prepare(class QSqlQuery &q, const QString &sqlText) const;

private:
    friend class Statement;
    friend class Recordset;
    explicit Database(const QString &path);
    // Notes a statement's write to its table (for recordsets and batches).
    void noteWrite(const QString &sqlText);
    void noteWrite(const QString &table, bool whole);
    bool probeer(const class QSqlQuery &q, const std::function<bool()> &stap) const;
    void watchOwnWrites(bool on);
    // Before a write outside a batch: another connection's commit is
    // placed before it.
    void beforeWrite();
    // Keeps (at the outermost commit, or at once outside a batch) or drops
    // (at a rollback) the rows written since the batch began.
    void settleOwnWrites(bool keep);
    struct OwnRow {
        quint64 updated = 0; // the last change, 0: none
        quint64 ended = 0;   // the last delete or insert, 0: none
    };
    struct OwnPending {
        QString table;
        qint64 rowid;
        bool ended;
        quint64 seq;
    };
    QHash<QString, QHash<qint64, OwnRow>> m_own;
    std::vector<OwnPending> m_ownPending;
    quint64 m_ownSeq = 0;
    QByteArray m_ownTable; // the last table the hook named, and its key
    QString m_ownKey;
    // SQLite's data version as last seen, and ownSeq() when it was last
    // seen to move (another connection committed).
    qint64 m_seenDataVersion = -1;
    quint64 m_foreignSeq = 0;
    std::unique_ptr<class QSqlQuery> m_dataVersionQuery;
    // By table (lower case): the highest rowid written or read, and
    // whether the table's own highest was looked up in the current batch
    // (while it lasts, no other connection can add a row).
    QHash<QString, qint64> m_highRowId;
    QStringList m_highLookedUp;
    QString m_path;
    QString m_connection;
    bool m_open = false;
    int m_depth = 0;
    bool m_rollbackOnly = false;
    QStringList m_tablesInBatch;
    std::vector<Change> m_changes;
    quint64 m_changeBase = 0;
    std::vector<std::pair<QString, std::vector<Column>>> m_columnCache;
    // When the last wait for a locked file ran out: the statements right
    // after it (an error path's re-read) try once and do not wait again.
    mutable QElapsedTimer m_uitgewag;
    QHash<QString, quint64> m_writes;
    quint64 m_writesAll = 0;
    mutable quint64 m_lockWaits = 0;
};

// One statement (INSERT, UPDATE, DELETE) prepared once and run for many
// rows, each with its values bound in order; every run is noted as
// Database::execute notes it. Throws Error as execute does.
class Statement {
public:
    Statement(Database &db, const QString &sqlText);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    // Runs it with these values; returns the rows affected.
    int execute(const QVariantList &params);

private:
    Database &m_db;
    QString m_sql;
    QString m_table; // the table written, lower case
    bool m_whole = false;
    std::unique_ptr<class QSqlQuery> m_q;
};

// Runs a batch of writes as one transaction: commits on commit(), rolls
// back when it goes out of scope uncommitted (an exception on the way).
class Transaction {
public:
    explicit Transaction(Database &db) : m_db(db) { m_db.begin(); }
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Database &m_db;
    bool m_done = false;
};

} // namespace db
