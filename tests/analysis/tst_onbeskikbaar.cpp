// Entries for items that are not on the item list: the list, deleting the
// current entry after a question, the marked entries or all of them, and
// the printed list with its pages.

#include "ontledhulp.h"

using namespace ot;

namespace {

const int kOnbekend = 99999; // not in the catalogue

void Meet(toets::Gids &g)
{
    // Only Item(1) is on the item list; of the other entries, those with a key from 1000 up and a
    // catalogued item are expected in the list, four rows in all.
    Prog(g, 1, Item(1));
    Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
    Span(g, 2, QStringLiteral("Beta"), QStringLiteral("BET"));
    Atleet(g, 1, 1, QStringLiteral("Jan"), QStringLiteral("Botha"));
    Atleet(g, 1, 2, QStringLiteral("Piet"), QStringLiteral("Nel"));
    Atleet(g, 2, 1, QStringLiteral("Hans"), QStringLiteral("Meyer"));
    Inskryf(g, 1001, Item(1));       // on the item list
    Inskryf(g, 1001, Item(2), 3);    // 200m in two rounds: two rows
    Inskryf(g, 1001, Item(2), 0);
    Inskryf(g, 1002, Item(42));      // long jump
    Inskryf(g, 2001, Item(1, 16));   // 100m of another age
    Inskryf(g, 999, Item(3));        // key below 1000: never listed
    Inskryf(g, 1001, kOnbekend);     // not catalogued: not listed
}

int Tel(toets::ProgramLoop &p, int sleutel, int tnom, int vlak = -1)
{
    // A negative vlak turns off the Uvlak filter, so Tel(p, 1001, Item(2)) counts both 200m rows
    // and Tel(p, 1001, Item(2), 3) counts only one.
    return p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld37 WHERE nommer = ? AND tnom = ? AND (? < 0 OR Uvlak = ?)"),
                        {sleutel, tnom, vlak, vlak});
}
// Meet leaves seven rows in Atld37.
int TelAlles(toets::ProgramLoop &p) { return p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld37")); }

QStringList Ry(int taal, int soort, int oud, const char *atleet, const char *span, int sleutel)
{
    const int t = Item(soort, oud);
    // Expected grid row: item short name and note, the "S -  " group with the age, athlete, team
    // code, key, an empty mark column 5 and the item id in column 6.
    return {G().itemKort(t, taal) + QLatin1Char(' ') + G().item(t).Nota, QStringLiteral("S -  %1").arg(oud),
            QString::fromLatin1(atleet), QString::fromLatin1(span), QString::number(sleutel), QString(),
            QString::number(t)};
}

QList<QStringList> Verwag(int taal)
{
    return {Ry(taal, 1, 16, "Hans Meyer", "BET", 2001), Ry(taal, 2, 17, "Jan Botha", "ALF", 1001),
            Ry(taal, 2, 17, "Jan Botha", "ALF", 1001), Ry(taal, 42, 17, "Piet Nel", "ALF", 1002)};
}

int RyVan(grid::Grid *f, const QString &atleet)
{
    // Returns the first data row whose athlete column matches, or -1.
    for (int r = 1; r < f->rows(); ++r)
        if (f->text(r, 2) == atleet)
            return r;
    return -1;
}

} // namespace

class TstOnbeskikbaar : public QObject {
    Q_OBJECT
private slots:
    void lees_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QStringList>("tekste");
        QTest::newRow("afr") << 0 << QStringList{"Item", "G - O", "Atleet", "Span", "Kry nuutste data", "Skraap",
                                                 "Vertoon lys", "Alle Items", "Gemerkte Items", "Huidige Item",
                                                 "Aantal foutiwe items:"};
        QTest::newRow("eng") << 3 << QStringList{"Event", "G - A", "Athlete", "Teams", "Read new data", "Delete",
                                                 "Display list", "All Events", "Marked Events", "Current Event",
                                                 "No of Event errors:"};
    }
    // The list: sorted by item and age group, the first row current.
    void lees()
    {
        QFETCH(int, taal);
        QFETCH(QStringList, tekste);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, Meet);
        OntledingBlad &o = O(taal ? p.eng() : p.afr());
        QCOMPARE((QStringList{o.flxOnb->text(0, 0), o.flxOnb->text(0, 1), o.flxOnb->text(0, 2), o.flxOnb->text(0, 3),
                              o.cmdOLees->text(), o.cmdOSkraap->text(), o.cmdODruk->text(), o.optItem[0]->text(),
                              o.optItem[1]->text(), o.optItem[2]->text(), o.Label13->text()}),
                 tekste);
        // Before a read only the header row shows, the error count is 0 and no option is chosen.
        QCOMPARE(o.flxOnb->rows(), 1);
        QCOMPARE(o.lblFout->text(), QStringLiteral("0"));
        for (auto *r : o.optItem)
            QVERIFY(!r->isChecked());
        o.cmdOLees->click();
        QCOMPARE(Rye(o.flxOnb, 0, 6), Verwag(taal));
        // lblFout counts the listed rows.
        QCOMPARE(o.lblFout->text(), QStringLiteral("4"));
        QCOMPARE(o.flxOnb->row(), 1);
        QVERIFY(o.pbarOnb->isHidden());
        // No option chosen: nothing is deleted.
        o.cmdOSkraap->click();
        QCOMPARE(TelAlles(p), 7);
        // The list keeps its header and four rows.
        QCOMPARE(o.flxOnb->rows(), 5);
        QVERIFY(p.boodskappe.isEmpty());
    }

    void huidige_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("ja");
        QTest::addColumn<QString>("vraag");
        QTest::newRow("afr ja") << 0 << true << "Skraap die inskrywing van Piet Nel ?";
        QTest::newRow("afr nee") << 0 << false << "Skraap die inskrywing van Piet Nel ?";
        QTest::newRow("eng ja") << 3 << true << "Delete the entries from Piet Nel ?";
        QTest::newRow("eng nee") << 3 << false << "Delete the entries from Piet Nel ?";
    }
    // Yes deletes exactly that entry; No nothing.
    void huidige()
    {
        QFETCH(int, taal);
        QFETCH(bool, ja);
        QFETCH(QString, vraag);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, Meet);
        OntledingBlad &o = O(taal ? p.eng() : p.afr());
        o.cmdOLees->click();
        // Option 2 deletes the current row's entry; clicking the athlete's cell makes Piet Nel's
        // row current.
        o.optItem[2]->click();
        o.flxOnb->clickCell(RyVan(o.flxOnb, QStringLiteral("Piet Nel")), 2);
        // antwoord answers the one question asked before deleting.
        p.antwoord = ja ? desktop::Antwoord::Yes : desktop::Antwoord::No;
        o.cmdOSkraap->click();
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(p.boodskappe[0].text, vraag);
        // Yes removes only the long jump entry of key 1002: seven rows become six, the list loses
        // a row and the error count drops from 4 to 3.
        QCOMPARE(Tel(p, 1002, Item(42)), ja ? 0 : 1);
        QCOMPARE(TelAlles(p), ja ? 6 : 7);
        QCOMPARE(o.flxOnb->rows(), ja ? 4 : 5);
        QCOMPARE(RyVan(o.flxOnb, QStringLiteral("Piet Nel")) > 0, !ja);
        QCOMPARE(o.lblFout->text(), ja ? QStringLiteral("3") : QStringLiteral("4"));
    }

    // The marked rows go (of two rounds the lower round first), then the
    // list is read again without marks.
    void gemerk()
    {
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
        OntledingBlad &o = O(p.afr());
        o.cmdOLees->click();
        o.optItem[1]->click();
        // Marks go in column 5; row 2 is the first of the two 200m rows and row 1 is Hans Meyer's
        // entry.
        o.flxOnb->editCell(2, 5, QStringLiteral("x")); // one of the two 200m rows
        o.flxOnb->editCell(1, 5, QStringLiteral(" ")); // a blank is a mark too
        o.cmdOSkraap->click();
        QVERIFY(p.boodskappe.isEmpty());
        // Of the two 200m rows the one under 0 goes and the one under 3 stays; with the 100m of
        // age 16 that makes two of seven rows deleted, with no question asked.
        QCOMPARE(Tel(p, 1001, Item(2), 0), 0);
        QCOMPARE(Tel(p, 1001, Item(2), 3), 1);
        QCOMPARE(Tel(p, 2001, Item(1, 16)), 0);
        QCOMPARE(TelAlles(p), 5);
        // The re-read lists only the unmarked rows, Jan Botha's remaining 200m and Piet Nel's long
        // jump.
        QCOMPARE(Rye(o.flxOnb, 0, 6), (QList<QStringList>{Verwag(0)[1], Verwag(0)[3]}));
        QCOMPARE(o.lblFout->text(), QStringLiteral("2"));
        // No mark: nothing goes, the list is read again.
        o.cmdOSkraap->click();
        QCOMPARE(TelAlles(p), 5);
        // The re-read still lists the same two rows.
        QCOMPARE(o.flxOnb->rows(), 3);
    }

    // Every listed entry goes, nothing else.
    void alles()
    {
        toets::ProgramLoop p(suite::Inhoud::Leeg, 3, Meet);
        OntledingBlad &o = O(p.eng());
        o.cmdOLees->click();
        o.optItem[0]->click();
        // Option 0 deletes all four listed entries without a question, leaving the three rows the
        // list never shows.
        o.cmdOSkraap->click();
        QVERIFY(p.boodskappe.isEmpty());
        QCOMPARE(o.flxOnb->rows(), 1);
        QCOMPARE(o.lblFout->text(), QStringLiteral("0"));
        QCOMPARE(TelAlles(p), 3);
        QCOMPARE(Tel(p, 1001, Item(1)), 1);
        QCOMPARE(Tel(p, 999, Item(3)), 1);
        QCOMPARE(Tel(p, 1001, kOnbekend), 1);
        // A fresh read finds nothing left to list.
        o.cmdOLees->click();
        QCOMPARE(o.flxOnb->rows(), 1);
        // Empty list: nothing printed.
        Vsp().BeginDokument();
        // An empty document is made current first, so an empty first page shows the print button
        // made nothing.
        Vsp().EindigDokument();
        o.cmdODruk->click();
        QCOMPARE(Vsp().tekste(0), QStringList());
    }

    void verslag_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QList<int>>("perBladsy");
        QTest::newRow("1") << 0 << 1 << QList<int>{1};
        // 36 rows fill a page and are followed by a header-only page; 37 spill one row onto the
        // second page.
        QTest::newRow("36") << 3 << 36 << QList<int>{36, 0};
        QTest::newRow("37") << 0 << 37 << QList<int>{36, 1};
    }
    // Four columns a row, 36 rows a page; a name holding "|" stays whole.
    void verslag()
    {
        QFETCH(int, taal);
        QFETCH(int, aantal);
        QFETCH(QList<int>, perBladsy);
        // gTaal sets the report's language and is reset at the end.
        G().gTaal = taal;
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [aantal](toets::Gids &g) {
            Prog(g, 1, Item(1));
            // The team code holds ";" and the first name "|"; each printed row must still show
            // four whole cells.
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("A;1"));
            Atleet(g, 1, 1, QStringLiteral("Jan|Piet"), QStringLiteral("Botha"));
            // Each entry gets a different value in Inskryf's third argument, so one athlete and
            // one item yield aantal separate rows.
            for (int i = 0; i < aantal; ++i)
                Inskryf(g, 1001, Item(2), i);
        });
        OntledingBlad &o = O(taal ? p.eng() : p.afr());
        o.cmdOLees->click();
        QCOMPARE(o.flxOnb->rows(), aantal + 1);
        o.cmdODruk->click();
        printdoc::Dokument &v = Vsp();
        QCOMPARE(v.aantalBladsye(), perBladsy.size());
        const QString titel = taal ? QStringLiteral("Unavailable events.") : QStringLiteral("Items wat kort ontleding.");
        // Every printed row is expected to be the same: the first row's item and group, the joined
        // name and the team code.
        const QStringList ry{o.flxOnb->text(1, 0), o.flxOnb->text(1, 1), QStringLiteral("Jan|Piet Botha"),
                             QStringLiteral("A;1")};
        for (int b = 0; b < perBladsy.size(); ++b) {
            // Each page is portrait, with the head and the title, and the title is marked as
            // continued after the first page.
            QVERIFY(!v.isLandskap(b));
            const QStringList t = v.tekste(b);
            QCOMPARE(t.size(), 2);
            QCOMPARE(t[1], b == 0 ? titel : titel + (taal ? " (Continued)" : " (Vervolg)"));
            const auto tab = v.tabelle(b);
            QCOMPARE(tab.size(), 1);
            QCOMPARE(tab[0].tekste().first(), taal ? QStringList({"Event", "G-A", "Athlete", "Team"})
                                                   : QStringList({"Item", "G-O", "Atleet", "Span"}));
            const auto rye = BladsyRye(b);
            QCOMPARE(rye.size(), perBladsy[b]);
            for (const QStringList &r : rye)
                QCOMPARE(r, ry);
        }
        // The preview is shown, then hidden so it does not stay open for later rows.
        QVERIFY(report::frmPP()->isVisible());
        report::frmPP()->hide();
        G().gTaal = 0;
    }
};

QTEST_MAIN(TstOnbeskikbaar)
#include "tst_onbeskikbaar.moc"
