/*
 * Runs the program's application object with a test case that captures message texts through a
 * handler. Each row pairs a language index with a word the message must contain. A button slot
 * throws a locked-file database error on every click. Two clicks check that both ran and that each
 * produced a message.
 */
#include "app/toepassing.h"
#include "data/globaal.h"
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"

#include <QPushButton>
#include <QtTest>

// A database failure that escapes a handler is shown as a message and the
// program goes on.
class TstToepassing : public QObject {
    Q_OBJECT
private slots:
    void failureInHandlerIsShown_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("teks");
        QTest::newRow("Afrikaans") << 0 << "gesluit";
        QTest::newRow("English") << 3 << "locked";
    }
    void failureInHandlerIsShown()
    {
        QFETCH(int, taal);
        QFETCH(QString, teks);
        G().gTaal = taal;
        QStringList boodskappe;
        // Collecting the text and answering Ok lets each message return at once, so the clicks
        // never wait on a dialog.
        desktop::stelHanteerder([&](const desktop::Boodskap &b) {
            boodskappe << b.text;
            return desktop::Antwoord::Ok;
        });
        QPushButton knop(QStringLiteral("Stoor"));
        int kliek = 0;
        connect(&knop, &QPushButton::clicked, [&] {
            ++kliek;
            throw db::Error(db::Error::Locked, QStringLiteral("/meet/Tdd00.mdb"), QString());
        });
        knop.show();
        QTest::mouseClick(&knop, Qt::LeftButton);
        // The second click only registers if event handling survived the first throw.
        QTest::mouseClick(&knop, Qt::LeftButton);
        QCOMPARE(kliek, 2);
        QCOMPARE(boodskappe.size(), 2);
        QVERIFY(boodskappe.first().contains(teks));
        QVERIFY(boodskappe.first().contains(QStringLiteral("Tdd00.mdb")));
        // An empty handler clears the capture.
        desktop::stelHanteerder({});
    }
};

int main(int argc, char *argv[])
{
    // The Toepassing object is built before qExec, so the clicks go through its event handling.
    Toepassing app(argc, argv);
    TstToepassing t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_toepassing.moc"
