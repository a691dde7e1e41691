/*
 * Wraps an SQLite file behind Qt's QSQLITE driver, giving each Database its own named connection.
 * run and prepare retry a statement on a locked file for up to kSluitWag ms while the window keeps
 * painting, and fail turns the database's error text into an Error kind whose message is in
 * Afrikaans or English. Writes made through execute, Statement and noteChange are counted per
 * table and logged as changes, which changesFrom hands back by absolute position. begin, commit
 * and rollback nest by depth, and only the outermost call sends SQL. dataVersion places other
 * connections' commits among this connection's own writes by sequence number.
 */
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <optional>

namespace db {

namespace {

// Returns the message template for a kind, with %1 for the file; en picks English, otherwise
// Afrikaans. Sql falls through to the general read-or-write text.
QString kindText(Error::Kind k, bool en)
{
    switch (k) {
    case Error::Missing:
        return en ? QStringLiteral("The database file cannot be found: %1")
                  : QStringLiteral("Die databasislêer kan nie gevind word nie: %1");
    case Error::NotDatabase:
        return en ? QStringLiteral("The file is not a database this program can read: %1")
                  : QStringLiteral("Die lêer is nie 'n databasis wat die program kan lees nie: %1");
    case Error::Locked:
        return en ? QStringLiteral("The database file %1 is in use and locked by another program. Nothing was changed; "
                                   "try again later.")
                  : QStringLiteral("Die databasislêer %1 is in gebruik en deur 'n ander program gesluit. Niks is "
                                   "verander nie; probeer later weer.");
    case Error::NoTable:
        return en ? QStringLiteral("A table is missing in the database file %1")
                  : QStringLiteral("'n Tabel ontbreek in die databasislêer %1");
    case Error::NoField:
        return en ? QStringLiteral("A field is missing in the database file %1")
                  : QStringLiteral("'n Veld ontbreek in die databasislêer %1");
    case Error::NoRow:
        return en ? QStringLiteral("No current record in %1")
                  : QStringLiteral("Geen huidige rekord in %1 nie");
    case Error::BadValue:
        return en ? QStringLiteral("A value does not fit its field in %1")
                  : QStringLiteral("'n Waarde pas nie in sy veld in %1 nie");
    case Error::Full:
        return en ? QStringLiteral("The disk is full: the database file %1 cannot be written")
                  : QStringLiteral("Die skyf is vol: die databasislêer %1 kan nie geskryf word nie");
    case Error::ReadOnly:
        return en ? QStringLiteral("The database file %1 can only be read, not written (the file or its disk is "
                                   "read-only)")
                  : QStringLiteral("Die databasislêer %1 kan net gelees word, nie geskryf nie (die lêer of sy skyf "
                                   "is lees-alleen)");
    case Error::NoPermission:
        return en ? QStringLiteral("The program has no permission to open or write the database file %1 or its "
                                   "folder")
                  : QStringLiteral("Die program het nie toestemming om die databasislêer %1 of sy gids oop te maak "
                                   "of te skryf nie");
    case Error::DiskError:
        return en ? QStringLiteral("The disk failed while the database file %1 was read or written")
                  : QStringLiteral("Die skyf het gefaal terwyl die databasislêer %1 gelees of geskryf is");
    case Error::Changed:
        return en ? QStringLiteral("A record in the database file %1 was changed or deleted elsewhere meanwhile")
                  : QStringLiteral("'n Rekord in die databasislêer %1 is intussen elders verander of geskrap");
    case Error::Sql:
        break;
    }
    return en ? QStringLiteral("The database file %1 could not be read or written")
              : QStringLiteral("Die databasislêer %1 kon nie gelees of geskryf word nie");
}

// The kinds whose cause the program tells in its own words: the database
// library's text is not shown with them.
bool eieWoorde(Error::Kind k)
{
    return k == Error::Locked || k == Error::Full || k == Error::ReadOnly || k == Error::NoPermission
        || k == Error::DiskError || k == Error::Changed;
}

// The name that a "no such column: X" or "no such table: X" text ends with.
QString ontbrekendeNaam(const QString &t)
{
    // For example "no such column: Tyd" gives "Tyd", and "table Uitslae has no column named Tyd"
    // also gives "Tyd". The capture stops at whitespace, and text that does not match gives an
    // empty string.
    static const QRegularExpression re(
        QStringLiteral("(?:no such (?:column|table)|has no column named)\\s*:?\\s*([^\\s]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(t);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Any text holding "locked" or "busy", in any case, counts as a lock: probeer retries on it, and
// open and fail turn it into Error::Locked.
bool isLockedText(const QString &t)
{
    return t.contains(QLatin1String("locked"), Qt::CaseInsensitive)
        || t.contains(QLatin1String("busy"), Qt::CaseInsensitive);
}

// SQLite's own wait on a locked file, kept short so that the window does
// not freeze; Database::probeer tries again until kSluitWag has passed.
constexpr int kBesigMs = 50;
// Total time probeer keeps retrying one locked statement. Each try waits up to kBesigMs inside
// SQLite, so this is roughly sixty tries.
constexpr int kSluitWag = 3000;
// A file whose wait ran out less than this ago counts as still locked.
constexpr int kOnlangs = 1000;

} // namespace

// taal 0 gives the Afrikaans text and any other value gives English; the path is shown with native
// separators.
QString InGebruikTeks(const QString &file, int taal)
{
    return kindText(Error::Locked, taal != 0).arg(QDir::toNativeSeparators(file));
}

// The what() text is always English and shows the raw path with the detail in parentheses; message
// builds the text the user sees separately.
Error::Error(Kind kind, const QString &file, const QString &detail)
    : std::runtime_error((kindText(kind, true).arg(file) + (detail.isEmpty() ? QString() : QStringLiteral(" (") + detail + QLatin1Char(')'))).toStdString()),
      m_kind(kind), m_file(file), m_detail(detail)
{
}

// True for the kinds where the failing statement wrote nothing: the eieWoorde kinds plus a missing
// table or field, or a file that is not a database.
bool Error::saysUnchanged() const
{
    return eieWoorde(m_kind) || m_kind == NoTable || m_kind == NoField || m_kind == NotDatabase;
}

// unchanged lets the caller add the "nothing was changed" sentence to kinds that saysUnchanged
// does not cover.
QString Error::message(int taal, bool unchanged) const
{
    // A locked file is told in the window's own words only: the database
    // library's text says nothing more to the user.
    if (m_kind == Locked)
        return InGebruikTeks(m_file, taal);
    const bool en = taal != 0;
    QString t = kindText(m_kind, en).arg(QDir::toNativeSeparators(m_file));
    QString detail = m_detail;
    if (m_kind == NoTable || m_kind == NoField) {
        // The missing table or field by its name; the library's text goes.
        const QString naam = ontbrekendeNaam(m_detail);
        // Detail "no such column: Tyd" ends the text with ": Tyd". A bare detail with no spaces,
        // such as "Tyd", is shown as it is. A longer library text that does not match is dropped,
        // leaving only the kind's own sentence.
        if (!naam.isEmpty() || !m_detail.contains(QLatin1Char(' ')))
            t += QStringLiteral(": ") + (naam.isEmpty() ? m_detail : naam);
        detail.clear();
    }
    if (eieWoorde(m_kind))
        detail.clear();
    // The full stop comes first so that the appended sentence reads as a new one.
    if (!t.endsWith(QLatin1Char('.')))
        t += QLatin1Char('.');
    if (unchanged || saysUnchanged())
        t += en ? QStringLiteral(" Nothing was changed.") : QStringLiteral(" Niks is verander nie.");
    // Only Missing, NotDatabase, NoRow, BadValue and Sql reach this point with their detail kept;
    // it is shown after a blank line.
    if (!detail.isEmpty())
        t += QStringLiteral("\n\n") + detail;
    return t;
}

// The counter is shared by every Database and is atomic, so connection names run "td-db-0",
// "td-db-1", and so on without clashing. The connection itself is added later, by open or create.
Database::Database(const QString &path) : m_path(path)
{
    static QAtomicInteger<int> counter;
    m_connection = QStringLiteral("td-db-%1").arg(counter.fetchAndAddRelaxed(1));
}

Database::~Database()
{
    close();
}

// Looks the named connection up without opening it; after close has removed the name, this gives
// an invalid handle.
QSqlDatabase Database::sql() const
{
    return QSqlDatabase::database(m_connection, false);
}

static void openConnection(const QString &connection, const QString &path)
{
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    d.setDatabaseName(path);
    // Sets SQLite's own wait on a locked file to kBesigMs; longer waits are made by probeer's
    // retries.
    d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBesigMs));
    if (!d.open())
        throw Error(Error::NotDatabase, path, d.lastError().text());
}

std::shared_ptr<Database> Database::open(const QString &path)
{
    QFileInfo fi(path);
    if (!fi.exists() || !fi.isFile())
        throw Error(Error::Missing, path, QString());
    // SQLite files start with this header; anything else (a Jet file, a
    // text file) is refused before the driver sees it.
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw Error(fi.isReadable() ? Error::Locked : Error::NoPermission, path, f.errorString());
        const QByteArray head = f.read(16);
        // An empty file passes this check, since SQLite treats an empty file as a new database.
        if (head.size() > 0 && head != QByteArray("SQLite format 3\0", 16))
            throw Error(Error::NotDatabase, path, QString());
    }
    std::shared_ptr<Database> d(new Database(path));
    openConnection(d->m_connection, path);
    d->m_open = true;
    d->watchOwnWrites(true);
    QSqlQuery q(d->sql());
    // The count forces SQLite to read the schema, which is where a locked or foreign file first
    // shows. Going through run means a lock is retried before the file is refused.
    if (!d->run(q, QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QString t = q.lastError().text();
        d->close();
        throw Error(isLockedText(t) ? Error::Locked : Error::NotDatabase, path, t);
    }
    // Records the current version as the baseline, so that the next reading only moves
    // m_foreignSeq if another connection committed in between.
    d->dataVersion();
    return d;
}

// Deletes any existing file first and ignores a failed removal. The new file gets no header or
// schema check.
std::shared_ptr<Database> Database::create(const QString &path)
{
    QFile::remove(path);
    std::shared_ptr<Database> d(new Database(path));
    openConnection(d->m_connection, path);
    d->m_open = true;
    d->watchOwnWrites(true);
    return d;
}

// Does nothing when already closed. The prepared data_version query and the scoped QSqlDatabase
// handle are released before removeDatabase, so that no query still uses the connection when its
// name goes.
void Database::close()
{
    if (!m_open)
        return;
    watchOwnWrites(false);
    m_dataVersionQuery.reset();
    m_open = false;
    {
        QSqlDatabase d = QSqlDatabase::database(m_connection, false);
        if (d.isOpen())
            d.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// stap makes one try. The method returns true on success. It returns false at once on an error
// that is not a lock, and also when the lock outlasts kSluitWag; in both cases q keeps the error
// for fail.
bool Database::probeer(const QSqlQuery &q, const std::function<bool()> &stap) const
{
    QElapsedTimer tyd;
    tyd.start();
    // wag is false when a wait ran out less than kOnlangs ago; the statement then gets a single
    // try with no SQLite wait.
    const bool wag = !m_uitgewag.isValid() || m_uitgewag.hasExpired(kOnlangs);
    // Right after a wait ran out SQLite does not wait either: its own short
    // wait would freeze the window once more for each statement of an
    // error path.
    struct GeenWag {
        // Sets busy_timeout to 0 while it exists and puts it back to kBesigMs when it goes, also
        // when stap throws.
        const Database *db;
        explicit GeenWag(const Database *d) : db(d) { stel(0); }
        ~GeenWag() { stel(kBesigMs); }
        void stel(int ms) const
        {
            QSqlQuery p(db->sql());
            p.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
        }
    };
    std::optional<GeenWag> geenWag;
    if (!wag)
        geenWag.emplace(this);
    // getel makes m_lockWaits count each call that met a lock once, not each retry.
    bool getel = false;
    for (;;) {
        if (stap())
            return true;
        if (!isLockedText(q.lastError().text()))
            return false;
        if (wag && !std::exchange(getel, true))
            ++m_lockWaits;
        // The timer restarts whenever a lock is given up, so statements that keep failing within
        // kOnlangs of each other all fail fast.
        if (!wag || tyd.hasExpired(kSluitWag)) {
            m_uitgewag.start();
            return false;
        }
        // Each try waits kBesigMs inside SQLite; between tries the window
        // paints. The user's input waits until the statement is done.
        const QCoreApplication *app = QCoreApplication::instance();
        // Events are processed only on the application's own thread, and never before the
        // QCoreApplication exists.
        if (app && QThread::currentThread() == app->thread())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

bool Database::run(QSqlQuery &q) const
{
    return probeer(q, [&q] { return q.exec(); });
}

bool Database::run(QSqlQuery &q, const QString &sqlText) const
{
    return probeer(q, [&] { return q.exec(sqlText); });
}

bool Database::prepare(QSqlQuery &q, const QString &sqlText) const
{
    // Preparing is retried too, because preparing a statement reads the schema and can meet a
    // lock.
    return probeer(q, [&] { return q.prepare(sqlText); });
}

// Always throws. The checks run in order, so lock text wins over any later match; the first
// matching pattern picks the kind.
void Database::fail(const QSqlQuery &q, const QString &what) const
{
    // The database's own text, without the driver's ("Unable to fetch row").
    const QSqlError e = q.lastError();
    const QString t = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    if (isLockedText(t))
        throw Error(Error::Locked, m_path, t);
    if (t.contains(QLatin1String("no such table"), Qt::CaseInsensitive))
        throw Error(Error::NoTable, m_path, t);
    if (t.contains(QLatin1String("no such column"), Qt::CaseInsensitive)
        || t.contains(QLatin1String("has no column"), Qt::CaseInsensitive))
        throw Error(Error::NoField, m_path, t);
    if (t.contains(QLatin1String("disk is full"), Qt::CaseInsensitive))
        throw Error(Error::Full, m_path, t);
    if (t.contains(QLatin1String("readonly database"), Qt::CaseInsensitive)
        || t.contains(QLatin1String("read-only"), Qt::CaseInsensitive))
        throw Error(Error::ReadOnly, m_path, t);
    if (t.contains(QLatin1String("unable to open database file"), Qt::CaseInsensitive)
        || t.contains(QLatin1String("permission denied"), Qt::CaseInsensitive)
        || t.contains(QLatin1String("not authorized"), Qt::CaseInsensitive))
        throw Error(Error::NoPermission, m_path, t);
    if (t.contains(QLatin1String("disk I/O error"), Qt::CaseInsensitive))
        throw Error(Error::DiskError, m_path, t);
    if (t.contains(QLatin1String("malformed"), Qt::CaseInsensitive)
        || t.contains(QLatin1String("not a database"), Qt::CaseInsensitive))
        throw Error(Error::NotDatabase, m_path, t);
    // what prefixes the text: execute passes the SQL for a failed prepare and an empty string for
    // a failed exec.
    throw Error(Error::Sql, m_path, what.isEmpty() ? t : what + QStringLiteral(": ") + t);
}

std::unique_ptr<Recordset> Database::openRecordset(const QString &sqlText, const QVariantList &params)
{
    return std::make_unique<Recordset>(shared_from_this(), sqlText, params);
}

// "DELETE FROM [Atlete] WHERE ..." gives "atlete" with wholeTableChange true; "INSERT OR REPLACE
// INTO Uitslae ..." gives "uitslae" with it false. A SELECT, or a name in double quotes, gives an
// empty name.
static QString writtenTable(const QString &sqlText, bool &wholeTableChange)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*(?:(delete)\\s+from|(update)|insert\\s+(?:or\\s+\\w+\\s+)?into)\\s+\\[?([A-Za-z_][A-Za-z0-9_]*)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sqlText);
    if (!m.hasMatch()) {
        wholeTableChange = false;
        return QString();
    }
    wholeTableChange = !m.captured(1).isEmpty() || !m.captured(2).isEmpty();
    return m.captured(3).toLower();
}

// Parameters bind by position in list order. The write is noted only after the statement succeeds.
// Returns the number of rows affected.
int Database::execute(const QString &sqlText, const QVariantList &params)
{
    beforeWrite();
    QSqlQuery q(sql());
    if (!prepare(q, sqlText))
        fail(q, sqlText);
    for (const QVariant &p : params)
        q.addBindValue(p);
    if (!run(q))
        fail(q, QString());
    noteWrite(sqlText);
    return q.numRowsAffected();
}

void Database::noteWrite(const QString &sqlText)
{
    bool whole = false;
    const QString table = writtenTable(sqlText, whole);
    noteWrite(table, whole);
}

// A statement whose table was not recognised is counted nowhere. An UPDATE or DELETE logs a
// whole-table change, since the rows it touched are not known; an INSERT only raises the counters.
void Database::noteWrite(const QString &table, bool whole)
{
    if (!table.isEmpty()) {
        ++m_writes[table];
        ++m_writesAll;
        if (m_depth > 0 && !m_tablesInBatch.contains(table))
            m_tablesInBatch << table;
        if (whole)
            noteChange(table, 0, Change::All, nullptr);
    }
}

// The table is parsed and the SQL prepared once; execute can then be called many times with new
// values.
Statement::Statement(Database &db, const QString &sqlText) : m_db(db), m_sql(sqlText), m_q(std::make_unique<QSqlQuery>(db.sql()))
{
    m_table = writtenTable(m_sql, m_whole);
    if (!m_db.prepare(*m_q, m_sql))
        m_db.fail(*m_q, m_sql);
}

Statement::~Statement() = default;

int Statement::execute(const QVariantList &params)
{
    m_db.beforeWrite();
    // bindValue by index replaces the previous call's values. finish resets the query after the
    // row count is read, while keeping it prepared.
    for (int i = 0; i < params.size(); ++i)
        m_q->bindValue(i, params[i]);
    if (!m_db.run(*m_q))
        m_db.fail(*m_q, QString());
    m_db.noteWrite(m_table, m_whole);
    const int n = m_q->numRowsAffected();
    m_q->finish();
    return n;
}

// Each statement found runs through its own execute, not inside one transaction. A "--" is kept
// when a quote comes before it on the line, so a dash pair inside a string survives. Lines holding
// only ";" are skipped, and text left without a final ";" still runs.
void Database::executeScript(const QString &script)
{
    // Statements end with ";" at the end of a line; "--" starts a comment.
    QString stmt;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (QString line : lines) {
        const int c = line.indexOf(QLatin1String("--"));
        if (c >= 0 && !line.left(c).contains(QLatin1Char('\'')))
            line.truncate(c);
        stmt += line + QLatin1Char('\n');
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            if (!stmt.trimmed().isEmpty() && stmt.trimmed() != QLatin1String(";"))
                execute(stmt.trimmed());
            stmt.clear();
        }
    }
    if (!stmt.trimmed().isEmpty())
        execute(stmt.trimmed());
}

// Gives the first column of the first row, or a null QVariant when there is no row. It neither
// notes writes nor calls beforeWrite.
QVariant Database::scalar(const QString &sqlText, const QVariantList &params)
{
    QSqlQuery q(sql());
    q.setForwardOnly(true);
    if (!prepare(q, sqlText))
        fail(q, sqlText);
    for (const QVariant &p : params)
        q.addBindValue(p);
    if (!run(q))
        fail(q, QString());
    return q.next() ? q.value(0) : QVariant();
}

void Database::begin()
{
    // Only the outermost call starts a batch. BEGIN IMMEDIATE takes the write lock at once, so any
    // wait for a lock happens here. If it fails, depth goes back to 0 before fail throws, so a
    // later begin can try again.
    if (m_depth++ == 0) {
        m_rollbackOnly = false;
        m_tablesInBatch.clear();
        m_highLookedUp.clear();
        QSqlQuery q(sql());
        if (!run(q, QStringLiteral("BEGIN IMMEDIATE"))) {
            m_depth = 0;
            fail(q, QString());
        }
        // No other connection commits until this batch ends: what one
        // committed before it is placed before its writes.
        dataVersion();
    }
}

// An inner commit only lowers the depth. The outermost one rolls back instead if an inner rollback
// marked the batch. On a failed COMMIT the depth is raised again, so that rollback takes its
// outermost path before fail throws.
void Database::commit()
{
    if (m_depth <= 0)
        return;
    if (--m_depth > 0)
        return;
    if (m_rollbackOnly) {
        ++m_depth;
        rollback();
        return;
    }
    QSqlQuery q(sql());
    if (!run(q, QStringLiteral("COMMIT"))) {
        ++m_depth;
        rollback();
        fail(q, QString());
    }
    settleOwnWrites(true);
}

// The result of ROLLBACK is not checked. Each table written in the batch then gets a whole-table
// change in the log, since its rows may no longer match what readers saw.
void Database::rollback()
{
    if (m_depth <= 0)
        return;
    if (--m_depth > 0) {
        m_rollbackOnly = true; // the outermost batch will not commit
        return;
    }
    QSqlQuery q(sql());
    q.exec(QStringLiteral("ROLLBACK"));
    settleOwnWrites(false);
    for (const QString &t : std::as_const(m_tablesInBatch))
        noteChange(t, 0, Change::All, nullptr);
    m_tablesInBatch.clear();
}

// Leaving the scope without commit, including through an exception, rolls the batch back.
Transaction::~Transaction()
{
    if (!m_done)
        m_db.rollback();
}

void Transaction::commit()
{
    // m_done is set first, so a commit that throws, having rolled back already, is not rolled back
    // a second time here.
    m_done = true;
    m_db.commit();
}

// Columns are cached by lower-case table name. The kind comes from the declared type: INT gives
// 'i', REAL, DOUB, FLOA or NUM gives 'r', DATE gives 'd', and anything else gives 't'. For example
// INTEGER gives 'i' and DATETIME gives 'd'. A missing table yields no rows, so an empty list is
// cached.
std::vector<Database::Column> Database::columns(const QString &table)
{
    const QString key = table.toLower();
    for (const auto &e : m_columnCache)
        if (e.first == key)
            return e.second;
    std::vector<Column> cols;
    QSqlQuery q(sql());
    // Double quotes are stripped from the name so that it stays inside the quoted identifier.
    if (!run(q, QStringLiteral("PRAGMA table_info(\"%1\")").arg(QString(table).remove(QLatin1Char('"')))))
        fail(q, QString());
    while (q.next()) {
        const QString type = q.value(2).toString().toUpper();
        char k = 't';
        if (type.contains(QLatin1String("INT")))
            k = 'i';
        else if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("DOUB"))
                 || type.contains(QLatin1String("FLOA")) || type.contains(QLatin1String("NUM")))
            k = 'r';
        else if (type.contains(QLatin1String("DATE")))
            k = 'd';
        cols.push_back({q.value(1).toString(), k});
    }
    m_columnCache.emplace_back(key, std::move(cols));
    return m_columnCache.back().second;
}

// rowid 0 with Change::All stands for the whole table; origin is the recordset that made the
// change, or null.
void Database::noteChange(const QString &table, qint64 rowid, Change::Kind kind, const Recordset *origin)
{
    if (m_depth > 0 && !m_tablesInBatch.contains(table))
        m_tablesInBatch << table;
    ++m_writes[table];
    ++m_writesAll;
    m_changes.push_back({table, rowid, kind, origin});
    // Keep the log bounded: the older half is dropped, and a recordset that
    // had not looked since then reads its rows again.
    if (m_changes.size() > 200000) {
        // With 200001 entries, half is 100000: those are dropped and m_changeBase rises by 100000,
        // so absolute positions stay valid.
        const size_t half = m_changes.size() / 2;
        m_changes.erase(m_changes.begin(), m_changes.begin() + long(half));
        m_changeBase += half;
    }
}

qint64 Database::dataVersion()
{
    if (!m_open)
        return -1;
    if (!m_dataVersionQuery) {
        m_dataVersionQuery = std::make_unique<QSqlQuery>(sql());
        m_dataVersionQuery->setForwardOnly(true);
        if (!m_dataVersionQuery->prepare(QStringLiteral("PRAGMA data_version"))) {
            m_dataVersionQuery.reset();
            return -1;
        }
    }
    QSqlQuery &q = *m_dataVersionQuery;
    if (!q.exec() || !q.next()) {
        q.finish();
        return -1;
    }
    const qint64 v = q.value(0).toLongLong();
    q.finish();
    // The version moves only when another connection commits: that commit
    // is placed here among this connection's own writes.
    if (v != m_seenDataVersion) {
        // For example, with m_ownSeq at 7, a moved version sets both m_ownSeq and m_foreignSeq to
        // 8.
        if (m_seenDataVersion >= 0)
            m_foreignSeq = ++m_ownSeq;
        m_seenDataVersion = v;
    }
    return v;
}

// from is an absolute position, base plus index. lost is true when entries from that position
// onward were dropped. The pointer and count cover the rest of the log until the next noteChange,
// which can add to or trim the log.
const Database::Change *Database::changesFrom(quint64 from, size_t &count, bool &lost) const
{
    lost = from < m_changeBase;
    if (from < m_changeBase)
        from = m_changeBase;
    const size_t idx = size_t(from - m_changeBase);
    count = idx < m_changes.size() ? m_changes.size() - idx : 0;
    return count ? &m_changes[idx] : nullptr;
}

} // namespace db
