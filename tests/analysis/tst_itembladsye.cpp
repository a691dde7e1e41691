// The pages of the entries-per-item report: 36 rows a page, and a page with
// the head and a header-only table after a full last page.

#include "ontledhulp.h"

using namespace ot;

class TstItemBladsye : public QObject {
    Q_OBJECT
private slots:
    void bladsye_data()
    {
        // taal 0 drives the Afrikaans window and 3 the English one; perBladsy lists the data rows
        // expected on each printed page, so 72 items give two full pages and then one header-only
        // page.
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("items");
        QTest::addColumn<QList<int>>("perBladsy");
        QTest::newRow("1") << 0 << 1 << QList<int>{1};
        QTest::newRow("35") << 3 << 35 << QList<int>{35};
        QTest::newRow("36") << 0 << 36 << QList<int>{36, 0};
        QTest::newRow("37") << 3 << 37 << QList<int>{36, 1};
        QTest::newRow("72") << 0 << 72 << QList<int>{36, 36, 0};
    }
    void bladsye()
    {
        QFETCH(int, taal);
        QFETCH(int, items);
        QFETCH(QList<int>, perBladsy);
        // Item-list row i gets the same item and a time of 8 plus i modulo 10 hours, so i = 12
        // gives "10:00"; the times repeat every ten rows.
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [items](toets::Gids &g) {
            for (int i = 1; i <= items; ++i)
                Prog(g, i, Item(1), QStringLiteral("%1:00").arg(8 + i % 10, 2, 10, QLatin1Char('0')));
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        OntledingBlad &o = O(w);
        o.cmdLees->click();
        // The grid holds a header row plus one row per item.
        QCOMPARE(o.flxAItems->rows(), items + 1);
        o.cmdADruk->click();
        printdoc::Dokument &v = Vsp();
        QCOMPARE(v.aantalBladsye(), perBladsy.size());
        const QString titel = taal ? QStringLiteral("Entry distributions.") : QStringLiteral("Inskrywins ontleding.");
        // ry walks the grid from its first data row across all pages, so every printed row must
        // match the hidden Nom column 6 in order, and it ends at items + 1 only if no row was
        // skipped or repeated.
        int ry = 1;
        for (int b = 0; b < perBladsy.size(); ++b) {
            const QStringList t = v.tekste(b);
            QCOMPARE(t.size(), 2);
            QCOMPARE(t[1], b == 0 ? titel : titel + (taal ? " (Continued)" : " (Vervolg)"));
            QCOMPARE(v.tabelle(b).size(), 1);
            const auto rye = BladsyRye(b);
            QCOMPARE(rye.size(), perBladsy[b]);
            for (const QStringList &r : rye) {
                QCOMPARE(r[0], o.flxAItems->text(ry, 6));
                ++ry;
            }
        }
        QCOMPARE(ry, items + 1);
    }
    // No read yet: no document.
    void sonderLees()
    {
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) { Prog(g, 1, Item(1)); });
        // An earlier document holding "ou" stays the current one, showing that printing before any
        // read starts no document and shows no message.
        Vsp().BeginDokument();
        Vsp().SkryfTeks(QStringLiteral("ou\n"));
        Vsp().EindigDokument();
        O(p.afr()).cmdADruk->click();
        QCOMPARE(Vsp().tekste(0), QStringList{"ou"});
        QVERIFY(p.boodskappe.isEmpty());
    }
};

QTEST_MAIN(TstItemBladsye)
#include "tst_itembladsye.moc"
