// A meet file that another program holds locked: the window keeps painting
// while the program waits for it, the message is the window's own in its
// language, nothing is changed, and an import ends in its own handler with
// its progress frame gone.

#include "support/program.h"
#include "exchange/invoerhulp.h"
#include "support/werk.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QTimer>
#include <QtTest>

using namespace toets;

namespace {

// Another program's exclusive write transaction on the file, held until the
// holder goes: nobody else can read or write it meanwhile.
class Slot {
public:
    explicit Slot(const QString &pad) : m_d(db::Database::open(pad)) { m_d->execute(QStringLiteral("BEGIN EXCLUSIVE")); }
    ~Slot()
    {
        m_d->execute(QStringLiteral("ROLLBACK"));
        m_d->close();
    }

private:
    std::shared_ptr<db::Database> m_d;
};

// What a wait for the locked file cost the window while `doen` ran.
struct Wag {
    // Ticks of a 20 ms timer: the window's events flow (and it paints) only
    // when the timer ticks.
    int tikke = 0;
    // SQLite's short waits of 50 ms, in which no event flows.
    qint64 kort = 0;
    // The milliseconds SQLite slept after the last tick.
    qint64 stil = 0;
    // The waits for the file that the program began.
    quint64 wagte = 0;
};
Wag Meet(const std::function<void()> &doen)
{
    Wag w;
    const qint64 slaap = SqliteSlaapMs();
    const quint64 wagte = G().dbMeet->lockWaits();
    qint64 laaste = slaap;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        ++w.tikke;
        laaste = SqliteSlaapMs();
    });
    t.start();
    doen();
    t.stop();
    w.kort = (SqliteSlaapMs() - slaap) / 50;
    w.stil = SqliteSlaapMs() - laaste;
    w.wagte = G().dbMeet->lockWaits() - wagte;
    return w;
}

void Klik(HoofVenster *w, const char *naam) { Kry<QPushButton>(w, QString::fromLatin1(naam))->click(); }

} // namespace

class TstGesluit : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SluitProgram(); }

    void spanStoor_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }
    void spanStoor()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal);
        HoofVenster *w = taal ? p.eng() : p.afr();
        const QString pad = G().dbMeet->path();
        grid::Grid *g = Kry<grid::Grid>(w, QStringLiteral("flxSpan(1)"));
        QVERIFY(g && g->rows() > 1);
        const QString naam = g->text(1, 0);
        g->select(1, 0);
        g->editCell(1, 0, QStringLiteral("Ander Naam"));
        p.vee();
        Wag wag;
        QElapsedTimer klok;
        {
            Slot slot(pad);
            klok.start();
            wag = Meet([&] { Klik(w, "cmdSStoor"); });
        }
        // One wait of a few seconds for the whole save, the window painting
        // between SQLite's short waits; after it ran out the error path does
        // not wait again: SQLite slept only the last short wait after the
        // window last painted.
        QVERIFY2(klok.elapsed() >= 2500, qPrintable(QString::number(klok.elapsed())));
        QCOMPARE(wag.wagte, 1u);
        QVERIFY2(wag.kort >= 2 && wag.tikke >= wag.kort / 2,
                 qPrintable(QStringLiteral("%1 ticks in %2 short waits").arg(wag.tikke).arg(wag.kort)));
        QVERIFY2(wag.stil <= 50, qPrintable(QString::number(wag.stil)));
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(p.boodskappe[0].text, db::InGebruikTeks(pad, taal));
        QVERIFY(p.boodskappe[0].text.contains(taal ? QStringLiteral("Nothing was changed") : QStringLiteral("Niks is verander nie")));
        QVERIFY(!p.boodskappe[0].text.contains(QStringLiteral("database is locked")));
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE Naam = ?"), {naam}), 1);
    }

    void invoer_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }
    void invoer()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Leeg, taal);
        HoofVenster *w = taal ? p.eng() : p.afr();
        const QString pad = G().dbMeet->path();
        SkryfSigblad(p, QStringLiteral("span.xls"), [&](workbook::Workbook &wb) {
            SkryfSpan(wb, QStringLiteral("Nuwe Span"), QStringLiteral("NS"));
            SkryfAtlete(wb.sheet(4), {{"1", "13", "Jan", "Botha", "", {}}});
        }, taal != 0);
        QVERIFY(Kies(p, w, QStringLiteral("span.xls")));
        p.vee();
        Wag wag;
        {
            Slot slot(pad);
            wag = Meet([&] { Klik(w, "cmdIn"); });
        }
        QCOMPARE(wag.wagte, 1u);
        QVERIFY2(wag.tikke >= wag.kort / 2, qPrintable(QStringLiteral("%1 ticks in %2 short waits").arg(wag.tikke).arg(wag.kort)));
        QVERIFY2(wag.stil <= 50, qPrintable(QString::number(wag.stil)));
        // The handler ends the import itself: one message, the frame gone.
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(p.boodskappe[0].text, w->T("Die invoer het misluk. ", "The import failed. ") + db::InGebruikTeks(pad, taal));
        QVERIFY(Kry<QGroupBox>(w, QStringLiteral("fraImport"))->isHidden());
        QCOMPARE(Tel(p, QStringLiteral("Atld20")), 0);
        QCOMPARE(Tel(p, QStringLiteral("Atld30")), 0);
        // With the file free again the same import goes through.
        p.vee();
        Klik(w, "cmdIn");
        QVERIFY(p.boodskappe.isEmpty());
        QCOMPARE(Tel(p, QStringLiteral("Atld20")), 1);
    }
};

QTEST_MAIN(TstGesluit)
#include "tst_gesluit.moc"
