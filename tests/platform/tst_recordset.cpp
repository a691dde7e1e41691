#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "support/werk.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

using db::Database;
using db::Recordset;

class TstRecordset : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path;
    std::shared_ptr<Database> d;

    QStringList names(Recordset &rs)
    {
        QStringList l;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            l << rs.text(QStringLiteral("Naam"));
        return l;
    }

private slots:
    void init()
    {
        path = dir.filePath(QStringLiteral("t.mdb"));
        auto c = Database::create(path);
        c->executeScript(QStringLiteral(
            "CREATE TABLE Atld20 (nommer INTEGER, Naam TEXT COLLATE NOCASE, Vrgee REAL, Datum DATE);\n"
            "INSERT INTO Atld20 VALUES (1, 'Delta', 1.5, NULL);\n"
            "INSERT INTO Atld20 VALUES (2, 'alfa', 1, '2027-02-20');\n"
            "INSERT INTO Atld20 VALUES (3, 'Charlie', NULL, NULL);\n"
            "INSERT INTO Atld20 VALUES (4, 'Bravo', 2, NULL);\n"));
        c->close();
        d = Database::open(path);
    }
    void cleanup()
    {
        d.reset();
    }

    void orderAndCaseInsensitiveText()
    {
        auto rs = d->openRecordset(QStringLiteral("Select * from Atld20 order by Naam"));
        QCOMPARE(rs->recordCount(), 4);
        QCOMPARE(names(*rs), (QStringList{"alfa", "Bravo", "Charlie", "Delta"}));
        // Fields by name in any case; Null apart from blank.
        rs->moveFirst();
        QCOMPARE(rs->integer(QStringLiteral("NOMMER")), 2);
        QCOMPARE(rs->date(QStringLiteral("datum")), QDate(2027, 2, 20));
        rs->setAbsolutePosition(2);
        QVERIFY(rs->isNull(QStringLiteral("Vrgee")));
        QCOMPARE(rs->number(QStringLiteral("Vrgee")), 0.0);
        QVERIFY_THROWS_EXCEPTION(db::Error, rs->value(QStringLiteral("Nothing")));
    }

    void boundParameters()
    {
        auto rs = d->openRecordset(QStringLiteral("Select * from Atld20 where Naam = ?"), {QStringLiteral("x' or 1=1 --")});
        QCOMPARE(rs->recordCount(), 0);
        auto rs2 = d->openRecordset(QStringLiteral("Select * from Atld20 where Naam = ?"), {QStringLiteral("ALFA")});
        QCOMPARE(rs2->recordCount(), 1);
    }

    void addedRowsComeLastDeletedRowsLeave()
    {
        auto rs = d->openRecordset(QStringLiteral("Select * from Atld20 order by Naam"));
        rs->addNew();
        rs->setValue(QStringLiteral("nommer"), 5);
        rs->setValue(QStringLiteral("Naam"), QStringLiteral("Aaron"));
        rs->update();
        QCOMPARE(rs->absolutePosition(), 4); // the added row is current, last
        QCOMPARE(names(*rs), (QStringList{"alfa", "Bravo", "Charlie", "Delta", "Aaron"}));
        rs->setAbsolutePosition(1);
        rs->deleteRow();
        QCOMPARE(rs->text(QStringLiteral("Naam")), QStringLiteral("Charlie")); // the next row
        QCOMPARE(names(*rs), (QStringList{"alfa", "Charlie", "Delta", "Aaron"}));
        // Opened again, the added row takes its place in the order.
        auto again = d->openRecordset(QStringLiteral("Select * from Atld20 order by Naam"));
        QCOMPARE(names(*again), (QStringList{"Aaron", "alfa", "Charlie", "Delta"}));
        // The row's identity survives the changes of positions.
        again->setAbsolutePosition(2);
        const qint64 id = again->rowId();
        QVERIFY(rs->seekRowId(id));
        QCOMPARE(rs->text(QStringLiteral("Naam")), QStringLiteral("Charlie"));
    }

    void otherRecordsetsSeeEditsAndDeletes()
    {
        auto all = d->openRecordset(QStringLiteral("Select * from Atld20 order by nommer"));
        auto one = d->openRecordset(QStringLiteral("Select * from Atld20 where nommer = ?"), {3});
        one->edit();
        one->setValue(QStringLiteral("Vrgee"), QStringLiteral("2.5"));
        one->update();
        all->setAbsolutePosition(2);
        QCOMPARE(all->number(QStringLiteral("Vrgee")), 2.5);
        one->deleteRow();
        QCOMPARE(all->recordCount(), 3);
        QCOMPARE(names(*all), (QStringList{"Delta", "alfa", "Bravo"}));
    }

    // An edit or delete rests on the row as the recordset read it: another
    // connection to the file (a second copy of the program) changes or
    // deletes the row in between, and nothing is written, Changed is
    // thrown, and the recordset then shows what is stored. A row left as it
    // was read is written, whatever its values' kinds.
    void writeRestsOnRowAsRead_data()
    {
        QTest::addColumn<QString>("op");     // edit or delete
        QTest::addColumn<int>("nommer");     // the row written
        QTest::addColumn<QString>("elders"); // the other connection's write, ";"-separated
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("stored"); // nommer=Naam rows after, by rowid
        QTest::addColumn<QString>("keys");   // key fields of the recordset
        const QString asRead = "1=Delta 2=alfa 3=Charlie 4=Bravo";
        QTest::newRow("edit, other field changed")
            << "edit" << 1 << "UPDATE Atld20 SET Vrgee = 3 WHERE nommer = 1" << true << asRead << "";
        QTest::newRow("edit, same field changed")
            << "edit" << 1 << "UPDATE Atld20 SET Naam = 'Echo' WHERE nommer = 1" << true
            << "1=Echo 2=alfa 3=Charlie 4=Bravo" << "";
        QTest::newRow("edit, letter case changed")
            << "edit" << 1 << "UPDATE Atld20 SET Naam = 'DELTA' WHERE nommer = 1" << true
            << "1=DELTA 2=alfa 3=Charlie 4=Bravo" << "";
        QTest::newRow("edit, Null filled")
            << "edit" << 3 << "UPDATE Atld20 SET Datum = '2027-01-01' WHERE nommer = 3" << true << asRead << "";
        QTest::newRow("edit, row deleted")
            << "edit" << 3 << "DELETE FROM Atld20 WHERE nommer = 3" << true << "1=Delta 2=alfa 4=Bravo" << "";
        QTest::newRow("edit, row id taken by a new row")
            << "edit" << 4 << "DELETE FROM Atld20 WHERE nommer = 4;INSERT INTO Atld20 VALUES (5, 'Foxtrot', 2, NULL)"
            << true << "1=Delta 2=alfa 3=Charlie 5=Foxtrot" << "";
        QTest::newRow("edit, other row changed")
            << "edit" << 1 << "UPDATE Atld20 SET Naam = 'Echo' WHERE nommer = 2" << false
            << "1=Written 2=Echo 3=Charlie 4=Bravo" << "";
        QTest::newRow("edit, nothing elsewhere")
            << "edit" << 2 << "" << false << "1=Delta 2=Written 3=Charlie 4=Bravo" << "";
        QTest::newRow("edit, Nulls as read")
            << "edit" << 3 << "" << false << "1=Delta 2=alfa 3=Written 4=Bravo" << "";
        QTest::newRow("edit, text in a number field as read")
            << "edit" << 4 << "UPDATE Atld20 SET Vrgee = 'twee' WHERE nommer = 4" << false
            << "1=Delta 2=alfa 3=Charlie 4=Written" << "";
        QTest::newRow("delete, other field changed")
            << "delete" << 2 << "UPDATE Atld20 SET Vrgee = 7 WHERE nommer = 2" << true << asRead << "";
        QTest::newRow("delete, row id taken by a new row")
            << "delete" << 4 << "DELETE FROM Atld20 WHERE nommer = 4;INSERT INTO Atld20 VALUES (5, 'Bravo', 2, NULL)"
            << true << "1=Delta 2=alfa 3=Charlie 5=Bravo" << "";
        QTest::newRow("delete, row deleted")
            << "delete" << 4 << "DELETE FROM Atld20 WHERE nommer = 4" << true << "1=Delta 2=alfa 3=Charlie" << "";
        QTest::newRow("delete, nothing elsewhere")
            << "delete" << 1 << "" << false << "2=alfa 3=Charlie 4=Bravo" << "";
        // With key fields an edit rests on the keys and the fields it sets.
        QTest::newRow("keyed edit, other field changed")
            << "edit" << 1 << "UPDATE Atld20 SET Vrgee = 3 WHERE nommer = 1" << false
            << "1=Written 2=alfa 3=Charlie 4=Bravo" << "nommer";
        QTest::newRow("keyed edit, field set changed")
            << "edit" << 1 << "UPDATE Atld20 SET Naam = 'Echo' WHERE nommer = 1" << true
            << "1=Echo 2=alfa 3=Charlie 4=Bravo" << "nommer";
        QTest::newRow("keyed edit, key changed")
            << "edit" << 2 << "UPDATE Atld20 SET nommer = 6 WHERE nommer = 2" << true
            << "1=Delta 6=alfa 3=Charlie 4=Bravo" << "nommer";
        QTest::newRow("keyed edit, row id taken by a new row")
            << "edit" << 4 << "DELETE FROM Atld20 WHERE nommer = 4;INSERT INTO Atld20 VALUES (5, 'Bravo', 2, NULL)"
            << true << "1=Delta 2=alfa 3=Charlie 5=Bravo" << "nommer";
        QTest::newRow("keyed delete, other field changed")
            << "delete" << 2 << "UPDATE Atld20 SET Vrgee = 7 WHERE nommer = 2" << true << asRead << "nommer";
    }
    void writeRestsOnRowAsRead()
    {
        QFETCH(QString, op);
        QFETCH(int, nommer);
        QFETCH(QString, elders);
        QFETCH(bool, changed);
        QFETCH(QString, stored);
        QFETCH(QString, keys);
        auto ander = Database::open(path);
        // The row as read; "text in a number field" is stored before it is read.
        if (elders.contains(QLatin1String("'twee'"))) {
            ander->execute(elders);
            elders.clear();
        }
        auto rs = d->openRecordset(QStringLiteral("Select * from Atld20 order by nommer"));
        if (!keys.isEmpty())
            rs->setKeyFields(keys.split(QLatin1Char(',')));
        // An edit this recordset wrote before is part of what it read.
        for (rs->moveFirst(); rs->integer(QStringLiteral("nommer")) != nommer; rs->moveNext()) {
        }
        rs->edit();
        rs->setValue(QStringLiteral("nommer"), rs->value(QStringLiteral("nommer")));
        rs->setValue(QStringLiteral("Datum"), rs->value(QStringLiteral("Datum")));
        rs->update();
        ander->begin();
        ander->execute(QStringLiteral("UPDATE Atld20 SET Vrgee = Vrgee WHERE nommer = %1").arg(nommer));
        ander->commit();
        for (const QString &sql : elders.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            ander->execute(sql);
        const int voor = rs->recordCount();
        try {
            if (op == QLatin1String("edit")) {
                rs->edit();
                rs->setValue(QStringLiteral("Naam"), QStringLiteral("Written"));
                rs->update();
            } else {
                rs->deleteRow();
            }
            QVERIFY2(!changed, "the write went through");
        } catch (const db::Error &e) {
            QVERIFY2(changed, qPrintable(e.message(1)));
            QCOMPARE(e.kind(), db::Error::Changed);
            QVERIFY(e.saysUnchanged());
            QVERIFY(!rs->editing());
        }
        QStringList rows;
        QSqlQuery q(ander->sql());
        QVERIFY(q.exec(QStringLiteral("select nommer, Naam from Atld20 order by rowid")));
        while (q.next())
            rows << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        QCOMPARE(rows.join(QLatin1Char(' ')), stored);
        // The recordset shows what is stored after a refused write.
        if (changed) {
            QStringList seen;
            for (rs->moveFirst(); !rs->eof(); rs->moveNext())
                seen << rs->text(QStringLiteral("nommer")) + QLatin1Char('=') + rs->text(QStringLiteral("Naam"));
            QStringList want = stored.split(QLatin1Char(' '));
            seen.sort();
            want.sort();
            QCOMPARE(seen, want);
        } else {
            QCOMPARE(rs->recordCount(), voor - (op == QLatin1String("delete") ? 1 : 0));
        }
    }

    // An edit begun on a row that another recordset of the same file then
    // deletes writes no other row in its place.
    void editOfRowDeletedMeanwhileWritesNoOtherRow()
    {
        auto rs = d->openRecordset(QStringLiteral("Select * from Atld20 order by nommer"));
        auto ander = d->openRecordset(QStringLiteral("Select * from Atld20 where nommer = ?"), {2});
        rs->setAbsolutePosition(1);
        rs->edit();
        rs->setValue(QStringLiteral("Naam"), QStringLiteral("Written"));
        ander->deleteRow();
        QVERIFY_THROWS_EXCEPTION(db::Error, rs->update());
        QCOMPARE(d->scalar(QStringLiteral("select count(*) from Atld20 where Naam = 'Written'")).toInt(), 0);
        QCOMPARE(names(*rs), (QStringList{"Delta", "Charlie", "Bravo"}));
    }

    void textWhereNumberBelongsIsRefused()
    {
        auto rs = d->openRecordset(QStringLiteral("Select * from Atld20"));
        rs->edit();
        QVERIFY_THROWS_EXCEPTION(db::Error, rs->setValue(QStringLiteral("nommer"), QStringLiteral("twelve")));
        rs->cancelUpdate();
        QCOMPARE(rs->integer(QStringLiteral("nommer")), 1);
    }

    // Values another program may store in a number field: each reads as a
    // defined number, and numberOk / integerOk tell the damaged ones. A
    // double that cannot be stored is refused, never converted.
    void storedNumbersOutOfRange_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("number");
        QTest::addColumn<qint64>("integer");
        QTest::addColumn<bool>("numberOk");
        QTest::addColumn<bool>("integerOk");
        QTest::newRow("12") << QVariant(12) << 12.0 << qint64(12) << true << true;
        QTest::newRow("2.5") << QVariant(2.5) << 2.5 << qint64(3) << true << true;
        QTest::newRow("null") << QVariant() << 0.0 << qint64(0) << true << true;
        QTest::newRow("text 7") << QVariant(QStringLiteral(" 7 ")) << 7.0 << qint64(7) << true << true;
        QTest::newRow("1e308") << QVariant(1e308) << 1e308 << qint64(0) << true << false;
        QTest::newRow("-1e308") << QVariant(-1e308) << -1e308 << qint64(0) << true << false;
        QTest::newRow("3e9") << QVariant(3e9) << 3e9 << qint64(3000000000) << true << false;
        QTest::newRow("-3e9") << QVariant(qint64(-3000000000)) << -3e9 << qint64(-3000000000) << true << false;
        QTest::newRow("text NaN") << QVariant(QStringLiteral("NaN")) << 0.0 << qint64(0) << false << false;
        QTest::newRow("text inf") << QVariant(QStringLiteral("inf")) << 0.0 << qint64(0) << false << false;
        QTest::newRow("text -inf") << QVariant(QStringLiteral("-inf")) << 0.0 << qint64(0) << false << false;
        QTest::newRow("text abc") << QVariant(QStringLiteral("abc")) << 0.0 << qint64(0) << false << false;
        QTest::newRow("text 1e400") << QVariant(QStringLiteral("1e400")) << 0.0 << qint64(0) << false << false;
    }
    void storedNumbersOutOfRange()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, number);
        QFETCH(qint64, integer);
        QFETCH(bool, numberOk);
        QFETCH(bool, integerOk);
        {
            // Stored by a second connection, as another program would.
            auto ander = Database::open(path);
            ander->execute(QStringLiteral("UPDATE Atld20 SET nommer = ?, Vrgee = ? WHERE Naam = 'Bravo'"), {stored, stored});
        }
        auto rs = d->openRecordset(QStringLiteral("Select * from Atld20 where Naam = 'Bravo'"));
        for (const char *veld : {"nommer", "Vrgee"}) {
            const int f = rs->field(QString::fromLatin1(veld));
            QCOMPARE(rs->number(f), number);
            QCOMPARE(rs->integer(f), integer);
            QCOMPARE(rs->numberOk(f), numberOk);
            QCOMPARE(rs->integerOk(f), integerOk);
        }
        // The key index reads the row as integer() does.
        auto alle = d->openRecordset(QStringLiteral("Select * from Atld20 order by nommer"));
        const int f = alle->field(QStringLiteral("nommer"));
        QVERIFY(!alle->positionsOf(f, integer).empty());
    }

    void doubleThatCannotBeStoredIsRefused()
    {
        auto rs = d->openRecordset(QStringLiteral("Select * from Atld20 order by nommer"));
        rs->edit();
        for (double x : {1e308, -1e308, qInf(), qQNaN()})
            QVERIFY_THROWS_EXCEPTION(db::Error, rs->setValue(QStringLiteral("nommer"), x));
        for (double x : {qInf(), qQNaN()})
            QVERIFY_THROWS_EXCEPTION(db::Error, rs->setValue(QStringLiteral("Vrgee"), x));
        QVERIFY_THROWS_EXCEPTION(db::Error, rs->setValue(QStringLiteral("nommer"), QStringLiteral("1e400")));
        rs->setValue(QStringLiteral("nommer"), 4.6);
        rs->setValue(QStringLiteral("Vrgee"), 1e308);
        rs->update();
        QCOMPARE(rs->integer(QStringLiteral("nommer")), 5);
        QCOMPARE(rs->number(QStringLiteral("Vrgee")), 1e308);
    }

    void failedBatchLeavesFileAsItWas()
    {
        auto rs = d->openRecordset(QStringLiteral("Select * from Atld20 order by nommer"));
        try {
            db::Transaction t(*d);
            rs->moveFirst();
            rs->edit();
            rs->setValue(QStringLiteral("Naam"), QStringLiteral("Changed"));
            rs->update();
            rs->moveNext();
            rs->deleteRow();
            d->execute(QStringLiteral("INSERT INTO NoSuchTable VALUES (1)"));
            t.commit();
            QFAIL("the batch should fail");
        } catch (const db::Error &e) {
            QCOMPARE(e.kind(), db::Error::NoTable);
        }
        auto check = Database::open(path);
        QCOMPARE(check->scalar(QStringLiteral("select count(*) from Atld20")).toInt(), 4);
        QCOMPARE(check->scalar(QStringLiteral("select Naam from Atld20 where nommer = 1")).toString(), QStringLiteral("Delta"));
        check->close();
        // A batch that only added rows rolls back as well.
        try {
            db::Transaction t(*d);
            rs->addNew();
            rs->setValue(QStringLiteral("nommer"), 9);
            rs->update();
            throw db::Error(db::Error::Sql, path, QStringLiteral("stop"));
        } catch (const db::Error &) {
        }
        // The recordset shows the file again, not the rolled-back changes.
        QCOMPARE(names(*rs), (QStringList{"Delta", "alfa", "Charlie", "Bravo"}));
    }

    // A statement prepared once and run for many rows writes as execute()
    // does: other recordsets see its edits and deletes, and a batch that
    // fails takes back every one of its runs.
    void statementPreparedOnce()
    {
        auto rs = d->openRecordset(QStringLiteral("Select * from Atld20 order by nommer"));
        {
            db::Statement wysig(*d, QStringLiteral("UPDATE Atld20 SET Naam = ? WHERE nommer = ?"));
            QCOMPARE(wysig.execute({QStringLiteral("Een"), 1}), 1);
            QCOMPARE(wysig.execute({QStringLiteral("Twee"), 2}), 1);
            QCOMPARE(wysig.execute({QStringLiteral("Geen"), 99}), 0);
            db::Statement weg(*d, QStringLiteral("DELETE FROM Atld20 WHERE nommer = ?"));
            weg.execute({4});
        }
        QCOMPARE(names(*rs), (QStringList{"Een", "Twee", "Charlie"}));
        try {
            db::Transaction t(*d);
            db::Statement voegBy(*d, QStringLiteral("INSERT INTO Atld20 (nommer, Naam) VALUES (?, ?)"));
            for (int i = 10; i < 20; ++i)
                voegBy.execute({i, QStringLiteral("Nuut")});
            voegBy.execute({QStringLiteral("x' or 1=1"), QStringLiteral("Nuut")});
            db::Statement fout(*d, QStringLiteral("INSERT INTO NoSuchTable VALUES (?)"));
            QFAIL("the batch should fail");
        } catch (const db::Error &e) {
            QCOMPARE(e.kind(), db::Error::NoTable);
        }
        QCOMPARE(d->scalar(QStringLiteral("select count(*) from Atld20")).toInt(), 3);
        QCOMPARE(names(*rs), (QStringList{"Een", "Twee", "Charlie"}));
    }

    void lockedFileIsToldAndChangesNothing()
    {
        // Another program holds the file locked for writing.
        auto other = Database::open(path);
        other->begin();
        other->execute(QStringLiteral("UPDATE Atld20 SET Naam = Naam"));
        auto rs = d->openRecordset(QStringLiteral("Select * from Atld20 order by nommer"));
        rs->edit();
        rs->setValue(QStringLiteral("Naam"), QStringLiteral("Blocked"));
        try {
            rs->update();
            QFAIL("no error");
        } catch (const db::Error &e) {
            QCOMPARE(e.kind(), db::Error::Locked);
            QVERIFY(e.message(0).contains(QStringLiteral("gesluit")));
            QVERIFY(e.message(3).contains(QStringLiteral("t.mdb")));
        }
        other->rollback();
        other->close();
        QCOMPARE(rs->text(QStringLiteral("Naam")), QStringLiteral("Delta"));
        QCOMPARE(d->scalar(QStringLiteral("select Naam from Atld20 where nommer = 1")).toString(), QStringLiteral("Delta"));
    }

    // Another program holds the file for writing: reads and writes wait a
    // few seconds with the events flowing, then fail with the program's own
    // message in the language asked for, without the library's text.
    void lockedWaitKeepsEventsAndTellsInOwnWords_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("teks");
        QTest::newRow("afr") << 0 << "in gebruik en deur 'n ander program gesluit. Niks is verander nie";
        QTest::newRow("eng") << 3 << "in use and locked by another program. Nothing was changed";
    }
    void lockedWaitKeepsEventsAndTellsInOwnWords()
    {
        QFETCH(int, taal);
        QFETCH(QString, teks);
        auto other = Database::open(path);
        other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
        int tik = 0;
        QTimer t;
        t.setInterval(20);
        connect(&t, &QTimer::timeout, [&] { ++tik; });
        t.start();
        const quint64 wagte = d->lockWaits();
        const qint64 slaap = toets::SqliteSlaapMs();
        QElapsedTimer klok;
        klok.start();
        try {
            d->openRecordset(QStringLiteral("Select * from Atld20"));
            QFAIL("no error");
        } catch (const db::Error &e) {
            QCOMPARE(e.kind(), db::Error::Locked);
            QCOMPARE(e.message(taal), db::InGebruikTeks(path, taal));
            QVERIFY(e.message(taal).contains(teks));
            QVERIFY(e.message(taal).contains(QStringLiteral("t.mdb")));
            QVERIFY(!e.message(taal).contains(QStringLiteral("database is locked")));
            QVERIFY(!e.message(taal).contains(QStringLiteral("fetch")));
        }
        t.stop();
        // It waited once, for a few seconds, in SQLite's short waits of 50 ms
        // each; and the timer kept ticking all the while: after each short
        // wait it is due again, so it ticks about once for each (on a busy
        // machine there are fewer short waits, and as many ticks).
        QVERIFY(klok.elapsed() >= 2500);
        QCOMPARE(d->lockWaits(), wagte + 1);
        const qint64 kort = (toets::SqliteSlaapMs() - slaap) / 50;
        QVERIFY2(kort >= 2, qPrintable(QString::number(kort)));
        QVERIFY2(tik >= kort / 2, qPrintable(QStringLiteral("%1 ticks in %2 short waits").arg(tik).arg(kort)));
        other->execute(QStringLiteral("ROLLBACK"));
        other->close();
    }

    // An error path's re-read on a file that cannot be read: no throw, the
    // rows stay, and the next use after the file is free reads it again.
    void failedReReadIsOwedToNextUse()
    {
        auto rs = d->openRecordset(QStringLiteral("Select * from Atld20 order by nommer"));
        auto other = Database::open(path);
        other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
        other->execute(QStringLiteral("INSERT INTO Atld20 VALUES (5, 'Echo', 1, NULL)"));
        bool gelees = true;
        try {
            gelees = rs->tryRequery();
        } catch (...) {
            QFAIL("tryRequery threw");
        }
        QVERIFY(!gelees);
        other->execute(QStringLiteral("COMMIT"));
        other->close();
        QCOMPARE(rs->recordCount(), 5);
        QCOMPARE(names(*rs), (QStringList{"Delta", "alfa", "Charlie", "Bravo", "Echo"}));
        QVERIFY(rs->tryRequery());
    }

    // Right after a wait ran out, the statements of an error path fail at
    // once: SQLite itself does not wait again for each of them.
    void noSecondWaitAfterWaitRanOut()
    {
        auto other = Database::open(path);
        other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
        const quint64 wagte = d->lockWaits();
        QVERIFY_THROWS_EXCEPTION(db::Error, d->openRecordset(QStringLiteral("Select * from Atld20")));
        QCOMPARE(d->lockWaits(), wagte + 1);
        const qint64 slaap = toets::SqliteSlaapMs();
        for (int i = 0; i < 4; ++i) {
            try {
                d->scalar(QStringLiteral("select count(*) from Atld20"));
                QFAIL("no error");
            } catch (const db::Error &e) {
                QCOMPARE(e.kind(), db::Error::Locked);
            }
        }
        // None of them waited: no wait of the program's, and SQLite slept
        // not at all (a short wait of its own is 50 ms).
        QCOMPARE(d->lockWaits(), wagte + 1);
        QCOMPARE(toets::SqliteSlaapMs() - slaap, 0);
        other->execute(QStringLiteral("ROLLBACK"));
        other->close();
        // Free again: the file is read, and a while later SQLite's own short
        // wait is back.
        QCOMPARE(d->scalar(QStringLiteral("select count(*) from Atld20")).toInt(), 4);
        QTest::qWait(1100);
        QCOMPARE(d->scalar(QStringLiteral("PRAGMA busy_timeout")).toInt(), 50);
    }

    // A known cause is told in the program's own words, in the language
    // asked for, and says that nothing was changed; the rows stay. Another
    // cause keeps the library's text on a line of its own.
    void knownCausesInOwnWords_data()
    {
        QTest::addColumn<QString>("voor"); // run on the connection first
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("afr");
        QTest::addColumn<QString>("eng");
        QTest::addColumn<QString>("biblioteek"); // the library's text, shown or not
        QTest::newRow("disk full")
            << "PRAGMA max_page_count = 1" << "INSERT INTO Atld20 (nommer, Naam) VALUES (9, printf('%.50000c', 'x'))"
            << int(db::Error::Full)
            << "Die skyf is vol: die databasislêer %1 kan nie geskryf word nie. Niks is verander nie."
            << "The disk is full: the database file %1 cannot be written. Nothing was changed." << "";
        QTest::newRow("read-only")
            << "PRAGMA query_only = 1" << "UPDATE Atld20 SET Naam = 'X'" << int(db::Error::ReadOnly)
            << "Die databasislêer %1 kan net gelees word, nie geskryf nie (die lêer of sy skyf is lees-alleen). "
               "Niks is verander nie."
            << "The database file %1 can only be read, not written (the file or its disk is read-only). "
               "Nothing was changed."
            << "";
        QTest::newRow("missing field")
            << "" << "UPDATE Atld20 SET Sub = 1" << int(db::Error::NoField)
            << "'n Veld ontbreek in die databasislêer %1: Sub. Niks is verander nie."
            << "A field is missing in the database file %1: Sub. Nothing was changed." << "";
        QTest::newRow("missing table")
            << "" << "DELETE FROM Atld99" << int(db::Error::NoTable)
            << "'n Tabel ontbreek in die databasislêer %1: Atld99. Niks is verander nie."
            << "A table is missing in the database file %1: Atld99. Nothing was changed." << "";
        QTest::newRow("other")
            << "" << "UPDATE Atld20 SET nommer = = 1" << int(db::Error::Sql)
            << "Die databasislêer %1 kon nie gelees of geskryf word nie.\n\n"
            << "The database file %1 could not be read or written.\n\n" << "syntax error";
    }
    void knownCausesInOwnWords()
    {
        QFETCH(QString, voor);
        QFETCH(QString, sql);
        QFETCH(int, kind);
        QFETCH(QString, afr);
        QFETCH(QString, eng);
        QFETCH(QString, biblioteek);
        if (!voor.isEmpty()) {
            QSqlQuery q(d->sql());
            QVERIFY(q.exec(voor));
        }
        try {
            d->execute(sql);
            QFAIL("no error");
        } catch (const db::Error &e) {
            QCOMPARE(int(e.kind()), kind);
            const QString p = QDir::toNativeSeparators(path);
            for (const auto &[taal, verwag] : {std::pair{0, afr}, std::pair{3, eng}}) {
                const QString m = e.message(taal);
                if (biblioteek.isEmpty()) {
                    QCOMPARE(m, verwag.arg(p));
                } else {
                    QVERIFY2(m.startsWith(verwag.arg(p)), qPrintable(m));
                    QVERIFY2(m.contains(biblioteek), qPrintable(m));
                }
                QVERIFY2(!m.contains(QStringLiteral("Unable to")), qPrintable(m));
            }
            QCOMPARE(e.saysUnchanged(), biblioteek.isEmpty());
        }
        auto ander = Database::open(path);
        QCOMPARE(ander->scalar(QStringLiteral("select count(*) from Atld20")).toInt(), 4);
        QCOMPARE(ander->scalar(QStringLiteral("select Naam from Atld20 where nommer = 1")).toString(),
                 QStringLiteral("Delta"));
    }

    void badFiles()
    {
        try {
            Database::open(dir.filePath(QStringLiteral("missing.mdb")));
            QFAIL("no error");
        } catch (const db::Error &e) {
            QCOMPARE(e.kind(), db::Error::Missing);
            QVERIFY(e.message(0).contains(QStringLiteral("missing.mdb")));
            QVERIFY(e.message(3).contains(QStringLiteral("cannot be found")));
        }
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing.mdb"))));
        // A Jet file starts with its own header.
        const QString jet = dir.filePath(QStringLiteral("jet.mdb"));
        QFile f(jet);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2000, '\x11'));
        f.close();
        try {
            Database::open(jet);
            QFAIL("no error");
        } catch (const db::Error &e) {
            QCOMPARE(e.kind(), db::Error::NotDatabase);
            QVERIFY(e.message(0).contains(QStringLiteral("jet.mdb")));
        }
    }
};

QTEST_GUILESS_MAIN(TstRecordset)
#include "tst_recordset.moc"
