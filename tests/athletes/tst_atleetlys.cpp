// The athlete list: letters and sexes in both windows, the list order, the
// link mark, the new-athlete row and the sort.

#include "athletes/atleethulp.h"

#include <QLabel>
#include <QtTest>

using namespace hulp;
using toets::ProgramLoop;

namespace {

// Team 20: one athlete for each letter of both sides of the 20 threshold,
// entered out of order; team 22 has no athletes.
void Span20(toets::Gids &g)
{
    Span(g, kSpan, QStringLiteral("Toetsspan"));
    Span(g, 22, QStringLiteral("Leegspan"));
    Atleet(g, kSpan, 1, QStringLiteral("Seun"), QStringLiteral("Nel"), QStringLiteral("S"), 19, 105);
    Atleet(g, kSpan, 2, QStringLiteral("Man"), QStringLiteral("Botha"), QStringLiteral("S"), 20, 106);
    Atleet(g, kSpan, 7, QStringLiteral("Dogter"), QStringLiteral("Venter"), QStringLiteral("M"), 19, QVariant());
    Atleet(g, kSpan, 4, QStringLiteral("Vrou"), QStringLiteral("Botha"), QStringLiteral("M"), 27, 0,
           QStringLiteral(" 20001"));
}

} // namespace

class TstAtleetLys : public QObject {
    Q_OBJECT
private slots:
    void lettersAndOrder_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QStringList>("letters");
        QTest::newRow("Afrikaans") << 0 << QStringList{"V", "D", "M", "S"};
        QTest::newRow("English") << 3 << QStringList{"W", "G", "M", "B"};
    }
    // Females first, each by surname; the letters by sex and the 20
    // threshold; the linked athlete's "*".
    void lettersAndOrder()
    {
        QFETCH(int, taal);
        QFETCH(QStringList, letters);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Span20);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        grid::Grid *g = Lys(w);
        QCOMPARE(Kolom(g, 0), (QStringList{"Vrou", "Dogter", "Man", "Seun"}));
        QCOMPARE(Kolom(g, 1), (QStringList{"Botha*", "Venter", "Botha", "Nel"}));
        QCOMPARE(Kolom(g, 2), letters);
        QCOMPARE(Kolom(g, 7), (QStringList{"0", "1", "2", "3"}));
        QCOMPARE(Kolom(g, 5), (QStringList{"20", "20", "20", "20"}));
        QCOMPARE(w->VolgendeAtleetNo, 8);
        // Row 1 is selected: the adult woman of 27, age group 25.
        QCOMPARE(w->HuidigeGeslag, QStringLiteral("M"));
        QCOMPARE(w->HuidigeOudGroep, 25);
        QCOMPARE(Tab(w).HuidigeAtleet(), 20004);
        QCOMPARE(G().gHuidigeAtleet, 20004);
        QCOMPARE(Tab(w).lblNaam->text(), QStringLiteral("Botha*, Vrou"));
        QCOMPARE(g->text(0, 1), taal == 0 ? QStringLiteral("Van") : QStringLiteral("Surname"));
        QCOMPARE(g->text(0, 8), taal == 0 ? QStringLiteral(" ID") : QStringLiteral("ID"));
        QCOMPARE(g->colComboList(2), taal == 0 ? QStringLiteral("D|V|S|M") : QStringLiteral("G|W|B|M"));
        QVERIFY(g->colHidden(7));
        QVERIFY(!g->colHidden(8));
    }

    void selection_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("klik");
        QTest::addColumn<QString>("geslag");
        QTest::addColumn<int>("groep");
        QTest::addColumn<QString>("itemLetter");
        QTest::newRow("afr boy by click") << 0 << "Seun" << true << "S" << 19 << "S-19";
        QTest::newRow("afr man by row change") << 0 << "Man" << false << "S" << 20 << "";
        QTest::newRow("afr girl") << 0 << "Dogter" << true << "M" << 19 << "D-19";
        QTest::newRow("eng boy by row change") << 3 << "Seun" << false << "S" << 19 << "B-19";
        QTest::newRow("eng woman 27 by click") << 3 << "Vrou" << true << "M" << 25 << "W-25";
        QTest::newRow("eng girl by row change") << 3 << "Dogter" << false << "M" << 19 << "G-19";
    }
    // The click and the row change alike set the sex from the window's
    // letter, the age group, the key, and show that group's items.
    void selection()
    {
        QFETCH(int, taal);
        QFETCH(QString, naam);
        QFETCH(bool, klik);
        QFETCH(QString, geslag);
        QFETCH(int, groep);
        QFETCH(QString, itemLetter);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Span20);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        // Start from another row so that the row really changes.
        const int r = Ry(w, naam);
        Lys(w)->setRow(r == 1 ? 2 : 1);
        if (klik)
            Lys(w)->clickCell(r, 0);
        else
            Lys(w)->setRow(r);
        QCOMPARE(w->HuidigeGeslag, geslag);
        QCOMPARE(w->HuidigeOudGroep, groep);
        QCOMPARE(Tab(w).HuidigeAtleet(), 20000 + int(TeksGetal(Lys(w)->text(r, 6))));
        grid::Grid *ig = Items(w);
        if (itemLetter.isEmpty()) {
            QCOMPARE(ig->rows(), 1); // no items for age 20 in this meet
        } else {
            QVERIFY(ig->rows() > 3);
            for (const QString &t : Kolom(ig, 1))
                QVERIFY2(t.endsWith(QLatin1Char(' ') + itemLetter), qPrintable(t));
        }
    }

    // The click enables Unlink on a linked row and disables it elsewhere;
    // the row change leaves it as it is.
    void unlinkButton()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Span20);
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        QPushButton *ont = Knop(w, QStringLiteral("cmdOnt"));
        QVERIFY(!ont->isEnabled());
        KiesAtleet(w, QStringLiteral("Vrou"));
        QVERIFY(ont->isEnabled());
        Lys(w)->setRow(Ry(w, QStringLiteral("Seun")));
        QVERIFY(ont->isEnabled());
        KiesAtleet(w, QStringLiteral("Man"));
        QVERIFY(!ont->isEnabled());
    }

    void newAthlete_data()
    {
        QTest::addColumn<QString>("bo");    // bib number of the row above
        QTest::addColumn<QString>("nuut");  // bib number of the new row
        QTest::newRow("105") << "105" << "106";
        QTest::newRow("12A") << "12A" << "13";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("0") << "0" << "";
        QTest::newRow("text") << "A1" << "";
    }
    // A new row copies letter and age from the row above, takes the next
    // free number and the next bib number.
    void newAthlete()
    {
        QFETCH(QString, bo);
        QFETCH(QString, nuut);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Span20);
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        grid::Grid *g = Lys(w);
        g->setText(4, 4, bo);
        Knop(w, QStringLiteral("cmdNAtleet"))->click();
        QCOMPARE(g->rows(), 6);
        QCOMPARE(g->text(5, 2), QStringLiteral("S"));
        QCOMPARE(g->text(5, 3), QStringLiteral("19"));
        QCOMPARE(g->text(5, 4), nuut);
        QCOMPARE(g->text(5, 5), QStringLiteral("20"));
        QCOMPARE(g->text(5, 6), QStringLiteral("8"));
        QCOMPARE(g->text(5, 7), QStringLiteral("-1"));
        QCOMPARE(g->row(), 5);
        QCOMPARE(Tab(w).HuidigeAtleet(), 20008);
        QCOMPARE(w->VolgendeAtleetNo, 9);
        // The entry grid shows the boys' items of 19, none marked.
        QVERIFY(Items(w)->rows() > 3);
        QVERIFY(!Kolom(Items(w), 16).contains(QStringLiteral("x")));
        QCOMPARE(Tab(w).lblItm->text(), QStringLiteral("Items:  0"));
    }

    void emptyTeam_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("Afrikaans") << 0;
        QTest::newRow("English") << 3;
    }
    // A team without athletes: one blank in lblNaam, an empty athlete grid,
    // and a first athlete "M" of the meet's lowest age with no bib number.
    void emptyTeam()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Span20);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        KiesSpan(w, 22);
        QCOMPARE(Lys(w)->rows(), 1);
        QCOMPARE(Tab(w).lblNaam->text(), QStringLiteral(" "));
        QCOMPARE(w->VolgendeAtleetNo, 1);
        QCOMPARE(Items(w)->rows(), 1);
        QCOMPARE(Tab(w).lblItm->text(), taal == 0 ? QStringLiteral("Items:  0") : QStringLiteral("Events:  0"));
        Lys(w)->clickCell(0, 0); // nothing
        Knop(w, QStringLiteral("cmdNAtleet"))->click();
        QCOMPARE(Lys(w)->rows(), 2);
        QCOMPARE(Lys(w)->text(1, 2), QStringLiteral("M"));
        QCOMPARE(Lys(w)->text(1, 3), QStringLiteral("8"));
        QCOMPARE(Lys(w)->text(1, 4), QString());
        QCOMPARE(Lys(w)->text(1, 6), QStringLiteral("1"));
        QCOMPARE(w->HuidigeGeslag, QStringLiteral("S"));
    }

    void sortByLetter_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QStringList>("orde");
        QTest::newRow("Afrikaans") << 0 << QStringList{"Dogter", "Man", "Seun", "Vrou"};
        QTest::newRow("English") << 3 << QStringList{"Seun", "Dogter", "Man", "Vrou"};
    }
    void sortByLetter()
    {
        QFETCH(int, taal);
        QFETCH(QStringList, orde);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Span20);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        Lys(w)->clickCell(3, 2);
        Knop(w, QStringLiteral("cmdSort"))->click();
        QCOMPARE(Kolom(Lys(w), 0), orde);
        // Each row keeps its own number and position.
        for (int r = 1; r < Lys(w)->rows(); ++r) {
            const QString naam = Lys(w)->text(r, 0);
            const int nommer = int(TeksGetal(Lys(w)->text(r, 6)));
            QCOMPARE(Waarde(p.gids(), QStringLiteral("select Naam from Atld30 where SpanNo = 20 and nommer = ?"), {nommer})
                         .toString(),
                     naam);
        }
        QCOMPARE(Lys(w)->row(), 1);
        QCOMPARE(Lys(w)->col(), 0);
        QCOMPARE(Tab(w).HuidigeAtleet(), 20000 + int(TeksGetal(Lys(w)->text(1, 6))));
    }

    // The ID column sorts by first name; the bib column by bib number.
    void sortKeys()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Span20);
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        Lys(w)->clickCell(1, 8);
        Knop(w, QStringLiteral("cmdSort"))->click();
        QCOMPARE(Kolom(Lys(w), 0), (QStringList{"Dogter", "Man", "Seun", "Vrou"}));
        Lys(w)->clickCell(1, 4);
        Knop(w, QStringLiteral("cmdSort"))->click();
        // Empty and 0 bib numbers first, then 105 and 106 by value.
        QCOMPARE(Kolom(Lys(w), 4).mid(2), (QStringList{"105", "106"}));
    }
};

QTEST_MAIN(TstAtleetLys)
#include "tst_atleetlys.moc"
