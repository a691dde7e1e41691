// The pages of the rest-period report: 26 rows a landscape page, and a page
// with the head and a header-only table after a full last page; an empty
// list prints nothing.

#include "ontledhulp.h"

using namespace ot;

class TstRusBladsye : public QObject {
    Q_OBJECT
private slots:
    // 26 rows a page; a full last page is followed by a header-only one.
    void bladsye_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QList<int>>("perBladsy");
        QTest::newRow("0") << 0 << 0 << QList<int>{};
        QTest::newRow("1") << 3 << 1 << QList<int>{1};
        QTest::newRow("25") << 0 << 25 << QList<int>{25};
        QTest::newRow("26") << 3 << 26 << QList<int>{26, 0};
        QTest::newRow("27") << 0 << 27 << QList<int>{26, 1};
        QTest::newRow("52") << 3 << 52 << QList<int>{26, 26, 0};
    }
    void bladsye()
    {
        QFETCH(int, taal);
        QFETCH(int, aantal);
        QFETCH(QList<int>, perBladsy);
        // Each athlete enters both items, set ten minutes apart, and the rest list is expected to
        // hold one row per athlete, with lblAtlete giving their number.
        toets::ProgramLoop q(suite::Inhoud::Leeg, taal, [aantal](toets::Gids &g) {
            Prog(g, 1, Item(1), QStringLiteral("09:00"));
            Prog(g, 2, Item(2), QStringLiteral("09:10"));
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("A"));
            for (int a = 1; a <= aantal; ++a) {
                // Zero-padded names such as N01 and N10 keep their text order equal to their
                // number order.
                Atleet(g, 1, a, QStringLiteral("N%1").arg(a, 2, 10, QLatin1Char('0')), QStringLiteral("V"));
                Inskryf(g, AtleetSleutel(1, a), Item(1));
                Inskryf(g, AtleetSleutel(1, a), Item(2));
            }
        });
        OntledingBlad &o = O(taal ? q.eng() : q.afr());
        o.cmdTLees->click();
        QCOMPARE(o.flxtyd->rows(), aantal + 1);
        QCOMPARE(o.lblAtlete->text(), QString::number(aantal));
        // Making an empty document current first lets the zero case check that no new document was
        // started.
        Vsp().BeginDokument();
        Vsp().EindigDokument();
        o.cmdVDruk->click();
        QVERIFY(q.boodskappe.isEmpty());
        printdoc::Dokument &v = Vsp();
        if (aantal == 0) {
            QCOMPARE(v.tekste(0), QStringList()); // no document of its own
            return;
        }
        QCOMPARE(v.aantalBladsye(), perBladsy.size());
        const QString titel = taal ? QStringLiteral("Athletes with short rest periods.")
                                   : QStringLiteral("Atlete met min rus tussen items.");
        // ry walks the grid's data rows across all pages; each printed row's first cell must match
        // grid column 1, and ry ends at aantal + 1 only if every row was printed once.
        int ry = 1;
        for (int b = 0; b < perBladsy.size(); ++b) {
            // Every page is landscape.
            QVERIFY(v.isLandskap(b));
            // value(1) gives an empty string rather than failing if a page has fewer than two
            // texts.
            QCOMPARE(v.tekste(b).value(1), b == 0 ? titel : titel + (taal ? " (Continued)" : " (Vervolg)"));
            const auto rye = BladsyRye(b);
            QCOMPARE(rye.size(), perBladsy[b]);
            for (const QStringList &r : rye)
                QCOMPARE(r[0], o.flxtyd->text(ry++, 1));
        }
        QCOMPARE(ry, aantal + 1);
    }

};

QTEST_MAIN(TstRusBladsye)
#include "tst_rusbladsye.moc"
