// Key indexes, partial reads and the unchanged test of recordsets: each is
// checked against what a walk over the rows, or a fresh open of the same
// text, gives.

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "support/rekordstelloop.h"

#include <QTemporaryDir>
#include <QtTest>

using db::Database;
using db::Recordset;
using toets::Loop;

namespace {

// Every row: its identity and its fields, in the recordset's order.
QStringList Rye(Recordset &rs)
{
    QStringList uit;
    if (rs.recordCount() == 0)
        return uit;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList c{QString::number(rs.rowId())};
        for (const QString &f : rs.fieldNames())
            c << (rs.isNull(f) ? QStringLiteral("<null>") : rs.text(f));
        uit << c.join(QLatin1Char('|'));
    }
    return uit;
}

} // namespace

class TstSleutelIndeks : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path;
    std::shared_ptr<Database> d;

    // Every key 0..9 by the index and by a walk.
    void vergelyk(Recordset &rs)
    {
        const int f = rs.field(QStringLiteral("span"));
        for (int k = 0; k < 10; ++k)
            QCOMPARE(rs.positionsOf(f, k), Loop(rs, QStringLiteral("span"), k));
    }

private slots:
    void init()
    {
        path = dir.filePath(QStringLiteral("t.mdb"));
        QFile::remove(path);
        auto c = Database::create(path);
        c->executeScript(QStringLiteral("CREATE TABLE Lid (span INTEGER, nommer INTEGER, Naam TEXT COLLATE NOCASE, Oud REAL);\n"));
        const char *name[] = {"delta", "Alfa", "charlie", "Bravo", "echo", "alfa", "Foxtrot", "golf", "Hotel", "india"};
        for (int i = 0; i < 30; ++i)
            c->execute(QStringLiteral("INSERT INTO Lid VALUES (?,?,?,?)"),
                       {i % 4, i, i % 7 == 3 ? QVariant() : QVariant(QString::fromLatin1(name[i % 10])), 10 + i % 5});
        c->close();
        d = Database::open(path);
    }
    void cleanup()
    {
        d.reset();
    }

    // The index answers as a walk does after each kind of change, made by
    // the recordset itself, by another recordset or by a statement.
    void indexKeptInStep()
    {
        auto rs = d->openRecordset(QStringLiteral("Select * from Lid order by Naam, nommer"));
        auto ander = d->openRecordset(QStringLiteral("Select * from Lid order by nommer"));
        vergelyk(*rs);
        rs->setAbsolutePosition(5);
        rs->edit();
        rs->setValue(QStringLiteral("span"), 7);
        rs->update();
        vergelyk(*rs);
        rs->addNew();
        rs->setValue(QStringLiteral("span"), 2);
        rs->setValue(QStringLiteral("Naam"), QStringLiteral("Aaron"));
        rs->update();
        vergelyk(*rs);
        rs->setAbsolutePosition(3);
        rs->deleteRow();
        vergelyk(*rs);
        ander->setAbsolutePosition(4);
        ander->edit();
        ander->setValue(QStringLiteral("span"), 9);
        ander->update();
        ander->setAbsolutePosition(8);
        ander->deleteRow();
        vergelyk(*rs);
        d->execute(QStringLiteral("UPDATE Lid SET span = 8 WHERE nommer < 4"));
        vergelyk(*rs);
        QCOMPARE(rs->positionsOf(rs->field(QStringLiteral("span")), 8).size(), size_t(4));
    }

    void refreshKeyRange_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::newRow("text order, nulls, case") << QStringLiteral("Select * from Lid order by Naam, Oud");
        QTest::newRow("descending") << QStringLiteral("Select * from Lid order by Oud desc, Naam");
        QTest::newRow("key order") << QStringLiteral("Select * from Lid order by span, nommer");
        QTest::newRow("the table's order") << QStringLiteral("Select * from Lid");
        QTest::newRow("a where: read in full") << QStringLiteral("Select * from Lid where Oud > 10 order by Naam");
    }

    // Rows of keys 1..2 deleted, changed and added by statements: read
    // again by key range, the recordset holds what a fresh open holds, and
    // its index still answers as a walk does.
    void refreshKeyRange()
    {
        QFETCH(QString, teks);
        auto rs = d->openRecordset(teks);
        const int span = rs->field(QStringLiteral("span"));
        rs->positionsOf(span, 0); // the index is built before the change
        rs->setAbsolutePosition(6);
        const quint64 sedert = d->changeSeq();
        {
            db::Transaction t(*d);
            d->execute(QStringLiteral("DELETE FROM Lid WHERE span = 1 AND nommer > 20"));
            d->execute(QStringLiteral("UPDATE Lid SET Naam = 'ALFA', Oud = 12 WHERE span = 2"));
            for (const char *n : {"Bravo", "aaron", "zulu", "charlie"})
                d->execute(QStringLiteral("INSERT INTO Lid VALUES (2, 99, ?, 11)"), {QString::fromLatin1(n)});
            d->execute(QStringLiteral("INSERT INTO Lid VALUES (1, 98, NULL, 14)"));
            t.commit();
        }
        rs->refreshKeyRange(span, 1, 2, sedert);
        QCOMPARE(rs->absolutePosition(), 6);
        auto vars = d->openRecordset(teks);
        QCOMPARE(Rye(*rs), Rye(*vars));
        vergelyk(*rs);
        // Rows that statements only added are noted in no change: they are
        // read all the same.
        const quint64 daarna = d->changeSeq();
        d->execute(QStringLiteral("INSERT INTO Lid VALUES (3, 97, 'Kilo', 10)"));
        rs->refreshKeyRange(span, 3, 3, daarna);
        vars->requery();
        QCOMPARE(Rye(*rs), Rye(*vars));
        vergelyk(*rs);
    }

    void refreshKeyRangeMany_data()
    {
        // The fields that another recordset and this one edit: none of
        // the text's order, so that the rows stay in it.
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("ander");
        QTest::addColumn<QString>("eie");
        QTest::newRow("key order") << QStringLiteral("Select * from Lid order by span, nommer") << QStringLiteral("Naam")
                                   << QStringLiteral("Oud");
        QTest::newRow("text order") << QStringLiteral("Select * from Lid order by Naam, Oud") << QStringLiteral("nommer")
                                    << QStringLiteral("span");
        QTest::newRow("the table's order") << QStringLiteral("Select * from Lid") << QStringLiteral("span")
                                           << QStringLiteral("nommer");
    }

    // Many partial re-reads of one key after another, each growing or
    // shrinking its rows, between edits made by the recordset itself and by
    // another one, deletes and look-ups by identity: after each step the
    // recordset holds what a fresh open holds, and both of its key indexes
    // and its row identities answer as a walk does.
    void refreshKeyRangeMany()
    {
        QFETCH(QString, teks);
        QFETCH(QString, ander);
        QFETCH(QString, eie);
        auto rs = d->openRecordset(teks);
        auto rs2 = d->openRecordset(QStringLiteral("Select * from Lid order by nommer"));
        auto waarde = [](const QString &veld, int stap) {
            return veld == QLatin1String("span") ? QVariant((stap + 2) % 5) : QVariant(200 + stap);
        };
        const int span = rs->field(QStringLiteral("span"));
        const int nommer = rs->field(QStringLiteral("nommer"));
        auto kyk = [&] {
            auto vars = d->openRecordset(teks);
            QCOMPARE(Rye(*rs), Rye(*vars));
            vergelyk(*rs);
            for (int k = 0; k < 130; k += 7)
                QCOMPARE(rs->positionsOf(nommer, k), Loop(*rs, QStringLiteral("nommer"), k));
            for (int p = 0; p < rs->recordCount(); p += 3) {
                rs->setAbsolutePosition(p);
                const qint64 id = rs->rowId();
                rs->moveFirst();
                QVERIFY(rs->seekRowId(id));
                QCOMPARE(rs->absolutePosition(), p);
            }
        };
        rs->positionsOf(span, 0);
        rs->positionsOf(nommer, 0);
        const char *name[] = {"kilo", "Lima", "mike", "alfa", "Zulu", "echo"};
        int volgende = 100;
        for (int stap = 0; stap < 45; ++stap) {
            const int k = stap % 5;
            const quint64 sedert = d->changeSeq();
            {
                db::Transaction t(*d);
                if (stap % 3 != 1)
                    d->execute(QStringLiteral("DELETE FROM Lid WHERE span = ? AND nommer % 3 = ?"), {k, stap % 3});
                d->execute(QStringLiteral("UPDATE Lid SET Naam = ? WHERE span = ? AND nommer % 2 = 0"),
                           {QString::fromLatin1(name[stap % 6]), k});
                for (int i = 0; i < 1 + stap % 4; ++i)
                    d->execute(QStringLiteral("INSERT INTO Lid VALUES (?,?,?,?)"),
                               {k, volgende++, QString::fromLatin1(name[(stap + i) % 6]), 10 + i});
                t.commit();
            }
            rs->refreshKeyRange(span, k, k, sedert);
            if (stap % 4 == 0)
                kyk();
            // Another recordset edits and deletes rows of other keys; this
            // one edits a row, its key field too.
            if (stap % 6 == 2 && rs2->recordCount() > 4) {
                rs2->setAbsolutePosition(stap % rs2->recordCount());
                rs2->edit();
                rs2->setValue(ander, waarde(ander, stap));
                rs2->update();
                rs2->setAbsolutePosition(1);
                rs2->deleteRow();
            }
            if (stap % 6 == 3 && rs->recordCount() > 4) {
                rs->setAbsolutePosition(stap % rs->recordCount());
                rs->edit();
                rs->setValue(eie, waarde(eie, stap));
                rs->update();
            }
            if (stap % 4 == 2)
                kyk();
        }
        kyk();
    }

    // Unchanged until its table is written: by itself, by a statement, by
    // another connection; a write to another table leaves it unchanged.
    void unchangedUntilWritten()
    {
        d->execute(QStringLiteral("CREATE TABLE Ander (x INTEGER)"));
        auto rs = d->openRecordset(QStringLiteral("Select * from Lid order by Naam"));
        QVERIFY(rs->unchanged());
        d->execute(QStringLiteral("INSERT INTO Ander VALUES (1)"));
        QVERIFY(rs->unchanged());
        rs->edit();
        rs->setValue(QStringLiteral("Naam"), QStringLiteral("Zed"));
        rs->update();
        QVERIFY(!rs->unchanged());
        rs->requery();
        QVERIFY(rs->unchanged());
        d->execute(QStringLiteral("INSERT INTO Lid (span) VALUES (5)"));
        QVERIFY(!rs->unchanged());
        rs->requery();
        QVERIFY(rs->unchanged());
        auto ander = Database::open(path);
        ander->execute(QStringLiteral("DELETE FROM Lid WHERE nommer = 1"));
        ander->close();
        QVERIFY(!rs->unchanged());
    }
};

QTEST_GUILESS_MAIN(TstSleutelIndeks)
#include "tst_sleutelindeks.moc"
