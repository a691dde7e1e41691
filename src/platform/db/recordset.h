#pragma once
// A recordset: the rows of one SQL SELECT text, in the order that the text
// names, held in memory with a current row. Changes are written through to
// the file at once. A row added through the recordset comes after the rows
// it was opened with, until it is opened again; a deleted row is gone from
// it. Changes that another recordset of the same file makes to rows of the
// same table are seen on the next use; rows that another recordset adds are
// not, nor is anything another connection to the file writes until the
// recordset is read again (requery). Field names are matched without regard
// to case.
//
// An edit or delete rests on the row as the recordset read it: it is
// written only while the file's row still has the same identity and holds
// the values read (for an edit, the values when edit() began). A delete
// compares every field. An edit compares every field too, unless the
// recordset names its key fields (setKeyFields): then it compares the keys
// and the fields it sets, so that a change elsewhere to a field it leaves
// alone (a draw's heat and lane beside a seed time) is kept, not refused.
// When another recordset, connection or program has changed or deleted the
// row meanwhile (or a new row has taken its identity), nothing is written,
// the recordset reads its rows again on its next use, and Error Changed is
// thrown.

#include "platform/db/database.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace db {

// A stored value read as a number: Null and blank text give 0; a number, or
// text that reads whole as a finite number, gives its value. Anything else
// (other text, an infinity, NaN, a number beyond double's range) gives 0 and
// false.
bool readNumber(const QVariant &v, double &d);
// A number rounded to the nearest whole number (halves away from 0); false,
// with 0, when it is not finite or the result lies beyond qint64's range.
bool roundWhole(double d, qint64 &n);

class Recordset {
public:
    Recordset(std::shared_ptr<Database> db, const QString &sqlText, const QVariantList &params);
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    const QString &sqlText() const { return m_sql; }
    const QString &table() const { return m_table; }
    Database &database() const { return *m_db; }

    // Rows and position. Positions count from 0 in the recordset's order;
    // -1 (BOF) and recordCount() (EOF) lie before the first and after the
    // last row.
    int recordCount();
    bool isEmpty() { return recordCount() == 0; }
    bool eof();
    bool bof();
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    int absolutePosition();            // -1 when there is no current row
    void setAbsolutePosition(int pos); // throws NoRow when out of range

    // Fields of the current row. Throws NoRow without a current row and
    // NoField for a name the recordset does not hold.
    bool hasField(const QString &name) const;
    QStringList fieldNames() const;
    QVariant value(const QString &name);
    bool isNull(const QString &name) { return value(name).isNull(); }
    QString text(const QString &name);     // Null gives ""
    // A stored value that is not a finite number (text such as "abc",
    // "inf" or "1e400" written by another program, an infinity) reads as 0,
    // as Null and "" do; integer() reads a value beyond qint64's range as 0
    // too. numberOk() tells such a value from a stored 0.
    double number(const QString &name);    // Null and "" give 0
    qint64 integer(const QString &name);   // number() rounded
    QDate date(const QString &name);       // invalid when Null or blank
    // A field's column, found once (NoField for a name the recordset does
    // not hold): reads by column skip the name look-up of every row.
    int field(const QString &name) const { return fieldIndex(name); }
    QVariant value(int field);
    QString text(int field);
    double number(int field);
    qint64 integer(int field);
    // True when the stored value reads as number() says without loss: Null,
    // "", or a finite number (or text of one). integerOk(): besides, the
    // number rounded lies in int's range, the range of the program's whole
    // numbers.
    bool numberOk(int field);
    bool integerOk(int field);
    // The row's identity in its table: it names the row whatever is added
    // to or deleted from the recordset.
    qint64 rowId();
    // Moves to the row with that identity; false when the recordset does
    // not hold it.
    bool seekRowId(qint64 rowid);

    // Editing: edit() or addNew(), then setValue() for each field, then
    // update() writes the row. After an added row is written, the current
    // row is the added one.
    void edit();
    void addNew();
    void setValue(const QString &name, const QVariant &value);
    void update();
    void cancelUpdate();
    bool editing() const { return m_mode != None; }
    // The fields that name the record a row holds (see above); a name the
    // recordset does not hold is left out.
    void setKeyFields(const QStringList &names);
    // update() in Edit mode and deleteRow() throw Error Changed (writing
    // nothing) when the stored row is no longer the one read; see above.
    // Deletes the current row; the next row (or EOF) becomes current.
    void deleteRow();

    // The positions of the rows whose field (read as a whole number, as
    // integer() reads it) holds key, in the recordset's order. The index
    // behind it is built on first use and kept in step with every edit,
    // add and delete the recordset makes or takes in.
    std::vector<int> positionsOf(int field, qint64 key);

    // Puts positions of the recordset in the order that "ORDER BY fields"
    // gives those rows (text fields without regard to case), rows alike in
    // every field by their identity in the table.
    void sortPositions(std::vector<int> &positions, const std::vector<int> &fields);

    // True while nothing has written the recordset's table since its rows
    // were read (neither this recordset, another of the file, a statement,
    // nor another connection to the file): opening the text again would
    // give the same rows in the same order.
    bool unchanged();

    // Reads the rows again from the SQL text (the added rows take their
    // places in its order), keeping the position where it can (a recordset
    // after its last row stays after its last row).
    void requery();
    // Another connection has committed to the file: the rows held may
    // differ from the file anywhere. Nothing is read now. The next use that
    // walks, counts, seeks, sorts by the whole or writes reads every row
    // again; a look-up by key (positionsOf) reads only that key's rows
    // first, and the rows of keys so read are used by position (their
    // fields, their identity) without reading the others.
    void noteForeignChanges();
    // What noteForeignChanges() left to read is read now, every row.
    void takeInForeignChanges();
    // Leaves the recordset after its last row (EOF), as a walk over every
    // row leaves it, without reading it again.
    void moveAfterLast();
    // The same for an error path: never throws. When the file cannot be
    // read now (another program holds it locked), the recordset keeps the
    // rows it has, reads them again on its next use and returns false.
    bool tryRequery() noexcept;
    // Reads again only the rows whose whole-number field lies in lo..hi:
    // the recordset's rows with such a key leave, and the table's rows with
    // such a key take their places in the text's order, as requery() would
    // place them. The changes the file noted from sequence number `since`
    // on (Database::changeSeq) must all lie in such rows, before and after;
    // earlier changes are taken in as usual. A text other than
    // "Select * from T [order by fields]" is read again in full. The other
    // rows are neither read nor copied, and the indexes are not rebuilt:
    // the positions of the rows that move are noted once and each index
    // entry takes the move in when it is next used.
    void refreshKeyRange(int field, qint64 lo, qint64 hi, quint64 since);
    void close();
    bool isOpen() const { return m_open; }

private:
    struct Row {
        qint64 rowid;
        std::vector<QVariant> values;
    };
    void load();
    // Takes in what was written to the file since the rows were read: this
    // connection's changes, and another's (every row read again).
    void sync(quint64 upto = ~quint64(0));
    // The same for a use of the row at position pos alone: another
    // connection's changes are read only when that row is not of a key
    // read since they were noted.
    void syncAt(int pos);
    // This connection's changes alone.
    void syncOwn(quint64 upto = ~quint64(0));
    bool freshRow(int pos) const;
    // The rows whose whole-number field lies in lo..hi read again (the body
    // of refreshKeyRange once the changes before are taken in).
    void readKeyRange(int field, qint64 lo, qint64 hi);
    void dropKeyIndexes();
    bool parseOrder();
    void refreshRows(const std::vector<qint64> &rowids);
    void rebuildIndex();
    int fieldIndex(const QString &name) const;
    Row &current();
    QVariant coerce(int col, const QVariant &v) const;
    [[noreturn]] void noRow() const;
    void requireWritable() const;
    QString sameRowText(const std::vector<bool> &compare) const;
    void bindSameRow(class QSqlQuery &q, qint64 rowid, const std::vector<QVariant> &read,
                     const std::vector<bool> &compare) const;
    [[noreturn]] void changedElsewhere(qint64 rowid);

    std::shared_ptr<Database> m_db;
    QString m_sql;
    QVariantList m_params;
    QString m_table;       // table named after FROM
    bool m_writable = false;
    bool m_open = false;
    QStringList m_fields;  // names as the file gives them
    std::vector<char> m_kinds;
    QHash<QString, int> m_fieldIndex; // lower-case name -> column
    mutable QHash<QString, int> m_spelled; // each spelling asked for -> column
    std::vector<Row> m_rows;
    // Positions held by the row identities and key indexes. A partial
    // re-read notes how it moved the rows (a step function of the old
    // position) instead of visiting every entry; an entry carries the
    // number of moves it has taken in and takes the rest in when used.
    struct Moves {
        std::vector<std::pair<int, int>> steps; // from old position on: delta
    };
    std::vector<Moves> m_moves;
    quint64 m_movesBase = 0; // moves before m_moves[0], taken in by every entry
    quint64 movesNow() const { return m_movesBase + m_moves.size(); }
    void takeMoves(int &pos, quint64 &seen) const;
    void settleMoves();
    struct Place {
        int pos = 0;
        quint64 seen = 0;
    };
    QHash<qint64, Place> m_byRowId;
    int posOfRowId(qint64 rowid);
    int m_pos = -1;
    quint64 m_seenSeq = 0;
    bool m_stale = false; // a re-read that failed is owed on the next use
    enum Mode { None, Edit, Add } m_mode = None;
    std::vector<QVariant> m_buffer;
    std::vector<QVariant> m_read; // the row as edit() found it
    qint64 m_editRowId = 0;
    QStringList m_keyNames;
    std::vector<int> m_keys; // columns of the key fields
    std::vector<bool> m_dirty;
    // Indexes by a whole-number field: key -> positions in order.
    struct KeyRows {
        std::vector<int> pos;
        quint64 seen = 0;
    };
    struct KeyIndex {
        int field = -1;
        bool built = false;
        QHash<qint64, KeyRows> rows;
    };
    std::vector<KeyIndex> m_keyIndexes;
    KeyIndex &keyIndex(int field);
    // The positions of a key, with the moves taken in; created empty.
    std::vector<int> &keyRows(KeyIndex &ix, qint64 key);
    qint64 keyOf(const QVariant &v) const;
    // The text's order for refreshKeyRange: fields and descending flags;
    // empty with m_orderKnown for the table's own (rowid) order.
    std::vector<std::pair<int, bool>> m_order;
    bool m_orderKnown = false;
    bool m_outOfOrder = false; // an added row, or an edit of an order field
    bool orderField(int field) const;
    bool rowBefore(const Row &a, const Row &b) const;
    quint64 m_loads = 0; // reads of every row
    quint64 m_loadWrites = 0;
    qint64 m_loadDataVersion = 0;
    // Another connection's commits noted and not read; the keys read since,
    // by field.
    bool m_foreign = false;
    QHash<int, QSet<qint64>> m_freshKeys;
};

} // namespace db
