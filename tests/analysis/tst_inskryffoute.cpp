// Entry-count errors per team and program item: the expected count, one
// row per team and item whatever the rounds, teams sharing an abbreviation,
// relay and uncatalogued items, many names, and removing rows.

#include "ontledhulp.h"

using namespace ot;

namespace {

// A program item number that no catalogued item has: Ry gives it no name, gender or age columns.
const int kOnbekend = 99999;

// There are three teams with seven athletes each, and Gamma shares the abbreviation ALF with Alfa
// but has no entries. Item(1) is on the program twice, at rounds 3 and 0.
void Meet(toets::Gids &g)
{
    Prog(g, 1, Item(1), QStringLiteral("09:00"), 3);
    Prog(g, 2, Item(1), QStringLiteral("10:00"), 0);
    Prog(g, 3, Item(2));
    Prog(g, 4, Item(17));
    Prog(g, 5, kOnbekend);
    Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
    Span(g, 2, QStringLiteral("Beta"), QStringLiteral("BET"));
    Span(g, 3, QStringLiteral("Gamma"), QStringLiteral("ALF"));
    for (int s = 1; s <= 3; ++s)
        for (int a = 1; a <= 7; ++a)
            Atleet(g, s, a, QStringLiteral("N%1%2").arg(s).arg(a), QStringLiteral("V%1%2").arg(s).arg(a));
    // Alfa's athletes are entered in the order 3, 1, 2, but the expected rows list them as 1, 2,
    // 3.
    for (int a : {3, 1, 2})
        Inskryf(g, AtleetSleutel(1, a), Item(1));
    // Raw keys read as team * 1000 + number, so 1001 and 1002 are Alfa's athletes 1 and 2, which
    // the expected row ALF b shows.
    Inskryf(g, 1001, Item(2));
    Inskryf(g, 1002, Item(2));
    Inskryf(g, 2001, Item(1));
    for (int a = 1; a <= 7; ++a)
        Inskryf(g, AtleetSleutel(2, a), Item(2));
    Aflos(g, 1, Item(17));
}

// A name as the grid shows it, "first, surname"; Nm(2, 5) is "N25, V25".
QString Nm(int s, int a) { return QStringLiteral("N%1%2, V%1%2").arg(s).arg(a); }

// An expected row holds the abbreviation and item number, then the item's short name, gender and
// age when the item is catalogued, then the names and their count.
QStringList Ry(const char *afk, int tnom, QStringList name)
{
    QStringList r{QString::fromLatin1(afk), QString::number(tnom)};
    if (tnom != kOnbekend) {
        const ItemRy &it = G().item(tnom);
        r << G().gItemNaam[size_t(G().vindItemNaam(it.besk))].Bska << it.SM << QString::number(it.Oud);
    }
    const int n = int(name.size());
    r << name << QString::number(n);
    return r;
}

// Trailing empty cells are cut off, so rows with different numbers of names compare without
// padding to the grid's width.
QList<QStringList> Lys(grid::Grid *f)
{
    QList<QStringList> uit;
    for (int r = 1; r < f->rows(); ++r) {
        QStringList ry;
        for (int c = 0; c < f->cols(); ++c)
            ry << f->text(r, c);
        while (!ry.isEmpty() && ry.last().isEmpty())
            ry.removeLast();
        uit << ry;
    }
    return uit;
}

} // namespace

class TstInskryfFoute : public QObject {
    Q_OBJECT
private slots:
    // One program loop serves every test. geenSpanne resets it, so that test must stay declared
    // last.
    void initTestCase() { p = std::make_unique<toets::ProgramLoop>(suite::Inhoud::Leeg, 0, Meet); }
    void cleanupTestCase() { p.reset(); }

    void blad_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QStringList>("koppe");
        QTest::addColumn<QStringList>("knoppe");
        QTest::newRow("afr") << 0
                             << QStringList{"Afk", "TNOM", "Item", "Ges", "Oud", "Naam1", "Naam2", "Naam3", "Naam4", "Naam5", ""}
                             << QStringList{"Lees Data", "Skraap"};
        QTest::newRow("eng") << 3
                             << QStringList{"Abr", "TNOM", "Event", "Gen", "Age", "Name1", "Name2", "Name3", "Name4", "Name5", ""}
                             << QStringList{"Read Data", "Remove"};
    }
    void blad()
    {
        QFETCH(int, taal);
        QFETCH(QStringList, koppe);
        QFETCH(QStringList, knoppe);
        OntledingBlad &o = O(taal ? p->eng() : p->afr());
        QStringList k;
        for (int c = 0; c < o.flxFout->cols(); ++c)
            k << o.flxFout->text(0, c);
        QCOMPARE(k, koppe);
        // Before any read the grid holds 50 rows, and the TNOM column is hidden.
        QCOMPARE(o.flxFout->rows(), 50);
        QVERIFY(o.flxFout->colHidden(1));
        QCOMPARE(o.txtAantal->text(), QStringLiteral("2"));
        QCOMPARE(o.lblTeam->text(), QString());
        QCOMPARE((QStringList{o.Command1->text(), o.Command2->text()}), knoppe);
    }

    void foute_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("verwag");
        QTest::addColumn<QList<QStringList>>("rye");
        const int a = Item(1), b = Item(2), r = Item(17);
        const QStringList beta7{Nm(2, 1), Nm(2, 2), Nm(2, 3), Nm(2, 4), Nm(2, 5), Nm(2, 6), Nm(2, 7)};
        // With a count of 2, item a appears once per abbreviation although it is on the program at
        // two rounds; relay and uncatalogued items appear without names.
        const QList<QStringList> twee{
            Ry("ALF", a, {Nm(1, 1), Nm(1, 2), Nm(1, 3)}), Ry("ALF", r, {}), Ry("ALF", kOnbekend, {}),
            Ry("BET", a, {Nm(2, 1)}), Ry("BET", b, beta7), Ry("BET", r, {}), Ry("BET", kOnbekend, {}),
            Ry("ALF", b, {}),
        };
        // A count of 0, an empty box or text that is not a number all give the same list: only
        // team and item pairs that have entries, with their names.
        const QList<QStringList> nul{
            Ry("ALF", a, {Nm(1, 1), Nm(1, 2), Nm(1, 3)}), Ry("ALF", b, {Nm(1, 1), Nm(1, 2)}),
            Ry("BET", a, {Nm(2, 1)}), Ry("BET", b, beta7),
        };
        QTest::newRow("2 afr") << 0 << "2" << twee;
        QTest::newRow("2 eng") << 3 << "2" << twee;
        QTest::newRow("0") << 0 << "0" << nul;
        QTest::newRow("leeg") << 3 << "" << nul;
        QTest::newRow("abc") << 0 << "abc" << nul;
    }
    void foute()
    {
        QFETCH(int, taal);
        QFETCH(QString, verwag);
        QFETCH(QList<QStringList>, rye);
        OntledingBlad &o = O(taal ? p->eng() : p->afr());
        o.txtAantal->setText(verwag);
        o.Command1->click();
        QCOMPARE(Lys(o.flxFout), rye);
        QCOMPARE(o.lblTeam->text(), QStringLiteral("Voltooi"));
        // A catalogued row with seven names takes 13 columns: five lead columns, seven names and
        // the count, which is more than the 11 headers.
        QVERIFY(o.flxFout->cols() >= 13); // seven names: the count stays in view
        QVERIFY(p->boodskappe.isEmpty());
    }

    // Remove takes only the current data row; the database is untouched.
    void skraap()
    {
        OntledingBlad &o = O(p->afr());
        o.txtAantal->setText(QStringLiteral("2"));
        o.Command1->click();
        const QList<QStringList> voor = Lys(o.flxFout);
        const int inskr = p->gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld37"));
        // Grid row 2 is the second data row, which is index 1 in what Lys returns.
        o.flxFout->clickCell(2, 0);
        o.Command2->click();
        QList<QStringList> na = voor;
        na.removeAt(1);
        QCOMPARE(Lys(o.flxFout), na);
        QCOMPARE(p->gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld37")), inskr);
    }

    // No team: the grid keeps what it shows.
    void geenSpanne()
    {
        // The shared loop is dropped first, so only this loop's program folder and meet are live.
        p.reset();
        toets::ProgramLoop q(suite::Inhoud::Leeg, 0, [](toets::Gids &g) { Prog(g, 1, Item(1)); });
        OntledingBlad &o = O(q.afr());
        // A marker in the first cell shows that a read with no teams leaves the grid as it was.
        o.flxFout->setText(1, 0, QStringLiteral("ou"));
        o.Command1->click();
        QCOMPARE(o.flxFout->rows(), 50);
        QCOMPARE(o.flxFout->text(1, 0), QStringLiteral("ou"));
        QCOMPARE(o.lblTeam->text(), QString());
    }

private:
    std::unique_ptr<toets::ProgramLoop> p;
};

QTEST_MAIN(TstInskryfFoute)
#include "tst_inskryffoute.moc"
