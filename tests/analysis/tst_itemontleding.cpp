// Entries per item against a minimum on the statistics tab, and its report:
// counts of individual and relay entries, lanes per heat and heats drawn,
// the marks and the two display modes, and the pages of the printed list.

#include "ontledhulp.h"

#include "draw/loting.h"

using namespace ot;

namespace {

int A() { return Item(1); }    // 100m boys U17
int B() { return Item(2); }    // 200m
int C() { return Item(42); }   // long jump
int D() { return Item(17); }   // 4x100m relay
int E() { return Item(4); }    // 800m

// Item-list rows: 1 100m heats, 2 200m, 3 long jump, 4 relay, 5 100m final,
// 6 800m.
void Meet(toets::Gids &g)
{
    // Every lane setting gets a distinct number; kVerwag expects 11 lanes for the 100m, 12 for the
    // 200m, 14 for the relay, 15 for the 800m and 20 for the long jump.
    g.sql(kMeet, QStringLiteral("UPDATE Atld95 SET B100 = 11, B200 = 12, B300 = 13, B400 = 14, Bmid = 15, "
                                "H110 = 16, H200 = 17, H300 = 18, H400 = 19, Veld = 20"));
    // Rows 1 and 5 hold the same 100m item, with the last argument 3 and 0; kVerwag expects both
    // rows to show the same four entries and two heats, though Inskryf files three of them under 3
    // and one under 0.
    Prog(g, 1, A(), QStringLiteral("09:00"), 3);
    Prog(g, 2, B(), QStringLiteral("09:30"));
    Prog(g, 3, C(), QStringLiteral("10:00"));
    Prog(g, 4, D(), QStringLiteral("10:30"));
    Prog(g, 5, A(), QStringLiteral("11:00"), 0);
    Prog(g, 6, E(), QStringLiteral("11:30"));
    for (int s = 1; s <= 4; ++s)
        Span(g, s, QStringLiteral("Span %1").arg(s), QStringLiteral("S%1").arg(s));
    for (int a = 1; a <= 5; ++a)
        Atleet(g, 1, a, QStringLiteral("N%1").arg(a), QStringLiteral("V%1").arg(a));
    // With heats 1, 2 and a blank, kVerwag expects 2 heats for the 100m, matching the highest heat
    // entered.
    Inskryf(g, 1001, A(), 3, 1);
    Inskryf(g, 1002, A(), 3, 2);
    Inskryf(g, 1003, A(), 3, QVariant()); // not drawn: blank heat
    Inskryf(g, 1001, A(), 0, 0);
    Inskryf(g, 1004, B(), 0, 0);
    Inskryf(g, 1005, B(), 0, 0);
    Inskryf(g, 1001, D(), 0, 5); // an individual row for a relay item never counts
    Inskryf(g, 9001, E(), 0, 0); // its team and athlete are gone: still counted
    // Four relay teams give the relay its count of 4; only team 2 is in heat 3, and kVerwag
    // expects 3 heats for the relay.
    for (int s = 1; s <= 4; ++s)
        Aflos(g, s, D(), s == 2 ? 3 : 0);
}

// Expected count, lanes and heats for one item-list row, in row order.
struct Verwag {
    int aantal, bane, lopies;
};
// Row 3, the long jump, has no entries and row 6, the 800m, only entry 9001, so with a minimum of
// 3 the rows 2, 3 and 6 are short.
const Verwag kVerwag[] = {{4, 11, 2}, {2, 12, 0}, {0, 20, 0}, {4, 14, 3}, {4, 11, 2}, {1, 15, 0}};

// Marked rows are those whose column 0 is fully shaded; row 0 is the header and is skipped.
QList<int> Gemerk(grid::Grid *f)
{
    QList<int> r;
    for (int i = 1; i < f->rows(); ++i)
        if (f->cellFloodPercent(i, 0) == 100)
            r << i;
    return r;
}
// Visible data rows, again skipping the header.
QList<int> Sigbaar(grid::Grid *f)
{
    QList<int> r;
    for (int i = 1; i < f->rows(); ++i)
        if (!f->rowHidden(i))
            r << i;
    return r;
}

} // namespace

class TstItemOntleding : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // All five items must be nonzero before the meet is built.
        QVERIFY(A() && B() && C() && D() && E());
        // One program loop serves every slot, so each test sets txtMin and the display mode itself
        // before reading.
        p = std::make_unique<toets::ProgramLoop>(suite::Inhoud::Leeg, 0, Meet);
    }
    void cleanupTestCase() { p.reset(); }

    void blad_data();
    void blad();
    void lees_data();
    void lees();
    void minimum_data();
    void minimum();
    void nuweMinimumSonderLees();
    void trekkingOnveranderd();
    void verslag_data();
    void verslag();

private:
    HoofVenster *venster(int taal) { return taal ? p->eng() : p->afr(); }
    std::unique_ptr<toets::ProgramLoop> p;
};

void TstItemOntleding::blad_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QStringList>("koppe");
    QTest::addColumn<QStringList>("knoppe");
    QTest::newRow("afr") << 0 << QStringList{"Atlete/Item", "Tydsverskille", "Onbeskikbare items", "Inskryf foute"}
                         << QStringList{"Item", "Tyd", "Vlak", "Atlete", "Bane", "Lopies", "Nom"}
                         << QStringList{"Kry nuutste data", "Vertoon lys", "Merk Items met minder as", "atlete",
                                        "Alle Items", "Gemerkte Items"};
    QTest::newRow("eng") << 3 << QStringList{"Athletes/Event", "Rest periods", "Unavailable events", "Entry Errors"}
                         << QStringList{"Event", "Time", "Level", "Athl's", "Tracks", "Heats", "Nom"}
                         << QStringList{"Read Data", "Display list", "Mark events wit less than", "athletes",
                                        "All Events", "Marked Events"};
}

// The inner tabs, the grid's headers and the controls' texts; everything
// stays inside the tab page.
void TstItemOntleding::blad()
{
    QFETCH(int, taal);
    QFETCH(QStringList, tabs);
    QFETCH(QStringList, koppe);
    QFETCH(QStringList, knoppe);
    HoofVenster *w = venster(taal);
    auto *tab = toets::Kry<QTabWidget>(w, QStringLiteral("tabOntleed"));
    QVERIFY(tab);
    QCOMPARE(tab->count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(tab->tabText(i), tabs[i]);
    auto *f = toets::Kry<grid::Grid>(w, QStringLiteral("flxAItems"));
    QVERIFY(f);
    // Before any read the grid has no data rows.
    QCOMPARE(Rye(f, 0, 0).size(), 0);
    QStringList k;
    for (int c = 0; c < f->cols(); ++c)
        k << f->text(0, c);
    QCOMPARE(k, koppe);
    // The Nom column 6 stays hidden on screen; the report prints it first.
    QVERIFY(f->colHidden(6));
    QCOMPARE(toets::Kry<QPushButton>(w, "cmdLees")->text(), knoppe[0]);
    QCOMPARE(toets::Kry<QPushButton>(w, "cmdADruk")->text(), knoppe[1]);
    QCOMPARE(toets::Kry<QLabel>(w, "lblMin")->text(), knoppe[2]);
    QCOMPARE(toets::Kry<QLabel>(w, "Label11")->text(), knoppe[3]);
    QCOMPARE(toets::Kry<QRadioButton>(w, "optMerk(0)")->text(), knoppe[4]);
    QCOMPARE(toets::Kry<QRadioButton>(w, "optMerk(1)")->text(), knoppe[5]);
    QVERIFY(toets::Kry<QRadioButton>(w, "optMerk(0)")->isChecked());
    QCOMPARE(toets::Kry<QLineEdit>(w, "txtMin")->text(), QStringLiteral("3"));
    QVERIFY(toets::Kry<QProgressBar>(w, "pbarLees")->isHidden());
    // Every control of the four pages lies inside its page.
    for (int i = 0; i < 4; ++i) {
        QWidget *b = tab->widget(i);
        // Only direct children are checked, against fixed Px bounds less 20 pixels at the bottom;
        // the failure message names the control that falls outside.
        for (QWidget *c : b->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(c->geometry().right() < Px(15240) && c->geometry().bottom() < Px(7800) - 20,
                     qPrintable(c->objectName()));
    }
    QVERIFY(tab->geometry().right() < Px(15400) && tab->geometry().bottom() < Px(8200));
}

void TstItemOntleding::lees_data()
{
    QTest::addColumn<int>("taal");
    QTest::newRow("afr") << 0;
    QTest::newRow("eng") << 3;
}

// One grid row per item-list row with its count, lanes and heats; the
// relay counts its team entries; the short rows are shaded.
void TstItemOntleding::lees()
{
    QFETCH(int, taal);
    HoofVenster *w = venster(taal);
    OntledingBlad &o = O(w);
    o.txtMin->setText(QStringLiteral("3"));
    o.optMerk[0]->click();
    o.cmdLees->click();
    grid::Grid *lys = w->loting().flxILys;
    // The analysis grid has one row per row of the draw tab's item list, here a header and six
    // items.
    QCOMPARE(o.flxAItems->rows(), lys->rows());
    QCOMPARE(o.flxAItems->rows(), 7);
    for (int i = 1; i <= 6; ++i) {
        const Verwag &v = kVerwag[i - 1];
        const QStringList ry = Rye(o.flxAItems, 0, 6)[i - 1];
        // Item text is list columns 3 and 4 joined by a space; time, level and Nom come from list
        // columns 2, 11 and 1.
        QCOMPARE(ry[0], lys->text(i, 3) + QLatin1Char(' ') + lys->text(i, 4));
        QCOMPARE(ry[1], lys->text(i, 2));
        QCOMPARE(ry[2], lys->text(i, 11));
        QCOMPARE(ry[3], QString::number(v.aantal));
        QCOMPARE(ry[4], QString::number(v.bane));
        QCOMPARE(ry[5], QString::number(v.lopies));
        QCOMPARE(ry[6], lys->text(i, 1));
        // Shading shows in column 5 for counts below 3, that is rows 2, 3 and 6; column 6 is never
        // shaded.
        QCOMPARE(o.flxAItems->cellFloodPercent(i, 5), v.aantal < 3 ? 100 : 0);
        QCOMPARE(o.flxAItems->cellFloodPercent(i, 6), 0);
    }
    // The progress bar is hidden again once the read ends, and no message was shown.
    QVERIFY(o.pbarLees->isHidden());
    QVERIFY(p->boodskappe.isEmpty());
}

void TstItemOntleding::minimum_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QList<int>>("kort");
    // Counts per row are 4, 2, 0, 4, 4, 1. A minimum of 2.5 or "3x" marks like 3, the rows with
    // counts 2, 0 and 1; 2 marks only counts 0 and 1; 5 marks all; empty text, letters and -1 mark
    // none.
    QTest::newRow("3") << "3" << QList<int>{2, 3, 6};
    QTest::newRow("2.5") << "2.5" << QList<int>{2, 3, 6};
    QTest::newRow("3x") << "3x" << QList<int>{2, 3, 6};
    QTest::newRow("5") << "5" << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("2") << "2" << QList<int>{3, 6};
    QTest::newRow("leeg") << "" << QList<int>{};
    QTest::newRow("abc") << "abc" << QList<int>{};
    QTest::newRow("negatief") << "-1" << QList<int>{};
}

// The minimum and the two display modes; switching back gives the same marks.
void TstItemOntleding::minimum()
{
    QFETCH(QString, min);
    QFETCH(QList<int>, kort);
    for (int taal : {0, 3}) {
        OntledingBlad &o = O(venster(taal));
        o.optMerk[0]->click();
        o.txtMin->setText(min);
        o.cmdLees->click();
        QCOMPARE(Gemerk(o.flxAItems), kort);
        QCOMPARE(Sigbaar(o.flxAItems), (QList<int>{1, 2, 3, 4, 5, 6}));
        // Marked mode hides the unmarked rows and clears the shading; switching back restores
        // both.
        o.optMerk[1]->click();
        QCOMPARE(Sigbaar(o.flxAItems), kort);
        QCOMPARE(Gemerk(o.flxAItems), QList<int>{});
        o.optMerk[0]->click();
        QCOMPARE(Gemerk(o.flxAItems), kort);
        QCOMPARE(Sigbaar(o.flxAItems), (QList<int>{1, 2, 3, 4, 5, 6}));
    }
}

// Typing a minimum re-marks at once from the counts in the grid.
void TstItemOntleding::nuweMinimumSonderLees()
{
    OntledingBlad &o = O(p->afr());
    o.optMerk[0]->click();
    o.txtMin->setText(QStringLiteral("3"));
    o.cmdLees->click();
    // The entry goes straight into the database, so the grid still shows the 200m with 2 entries.
    p->gids().sql(kMeet, QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Been, Uvlak) VALUES (1003, ?, 0, 0)"), {B()});
    // Changing the minimum re-marks without a read: with 2, the grid's 200m count of 2 is not
    // short, leaving rows 3 and 6.
    o.txtMin->setText(QStringLiteral("2"));
    QCOMPARE(Gemerk(o.flxAItems), (QList<int>{3, 6}));
    o.optMerk[1]->click();
    // In marked mode a minimum of 1 leaves only the long jump, with count 0, visible.
    o.txtMin->setText(QStringLiteral("1"));
    QCOMPARE(Sigbaar(o.flxAItems), (QList<int>{3}));
    // A new read sees the added entry: the 200m reaches the minimum of 3.
    o.optMerk[0]->click();
    o.txtMin->setText(QStringLiteral("3"));
    o.cmdLees->click();
    QCOMPARE(o.flxAItems->text(2, 3), QStringLiteral("3"));
    QCOMPARE(Gemerk(o.flxAItems), (QList<int>{3, 6}));
    // Removing the added entry restores the shared meet for the later slots.
    p->gids().sql(kMeet, QStringLiteral("DELETE FROM Atld37 WHERE nommer = 1003 AND tnom = ?"), {B()});
}

// The draw tab's current item keeps its type and lanes.
void TstItemOntleding::trekkingOnveranderd()
{
    HoofVenster *w = p->afr();
    // The long jump becomes the draw tab's current item before the read.
    w->loting().flxILys->clickCell(3, 4); // long jump: type 7, 20 places
    const int ry = w->HuidigeItemRy, tipe = G().gItemTipe, bane = G().gBanePerLopie;
    const int lysRye = w->loting().flxAtlete->rows();
    QCOMPARE(tipe, 7);
    QCOMPARE(bane, 20);
    // A read on the analysis tab must leave the draw tab's current row, type, lanes and athlete
    // list as they were.
    O(w).cmdLees->click();
    QCOMPARE(w->HuidigeItemRy, ry);
    QCOMPARE(G().gItemTipe, tipe);
    QCOMPARE(G().gBanePerLopie, bane);
    QCOMPARE(w->loting().flxAtlete->rows(), lysRye);
}

void TstItemOntleding::verslag_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QStringList>("tekste");
    QTest::addColumn<QStringList>("kop");
    QTest::addColumn<QList<int>>("rye");
    QTest::newRow("afr alle") << 0 << 0 << "3" << QStringList{"Inskrywins ontleding."}
                              << QStringList{"Nom", "Item", "Tyd", "Vlak", "Atlete", "Bane", "Lopies"}
                              << QList<int>{1, 2, 3, 4, 5, 6};
    // The minimum appears in the subtitle exactly as typed, so "3a" is printed while the marks
    // come out as for 3; an empty minimum leaves a double space and lists no rows.
    QTest::newRow("afr gemerk") << 0 << 1 << "3a"
                                << QStringList{"Inskrywins ontleding.", "Slegs items met minder as 3a atlete."}
                                << QStringList{"Nom", "Item", "Tyd", "Vlak", "Atlete", "Bane", "Lopies"}
                                << QList<int>{2, 3, 6};
    QTest::newRow("eng gemerk") << 3 << 1 << "1"
                                << QStringList{"Entry distributions.", "Events with less than 1 athletes."}
                                << QStringList{"No", "Event", "Time", "Level", "Athl's", "Lanes", "Heats"}
                                << QList<int>{3};
    QTest::newRow("eng leeg gemerk") << 3 << 1 << ""
                                     << QStringList{"Entry distributions.", "Events with less than  athletes."}
                                     << QStringList{"No", "Event", "Time", "Level", "Athl's", "Lanes", "Heats"}
                                     << QList<int>{};
}

// The report lists the grid's rows in the order No, Item, Time, Level,
// counts; the marked mode only the short ones, with its subtitle.
void TstItemOntleding::verslag()
{
    QFETCH(int, taal);
    QFETCH(int, modus);
    QFETCH(QString, min);
    QFETCH(QStringList, tekste);
    QFETCH(QStringList, kop);
    QFETCH(QList<int>, rye);
    // gTaal chooses the report's language and is reset to 0 at the end for the later rows.
    G().gTaal = taal;
    OntledingBlad &o = O(venster(taal));
    o.optMerk[0]->click();
    // The read always runs with a minimum of 3; the minimum under test is typed afterwards, which
    // re-marks the rows without another read.
    o.txtMin->setText(QStringLiteral("3"));
    o.cmdLees->click();
    o.txtMin->setText(min);
    o.optMerk[modus]->click();
    o.cmdADruk->click();
    printdoc::Dokument &v = Vsp();
    QVERIFY(v.isKlaar());
    QCOMPARE(v.aantalBladsye(), 1);
    QVERIFY(!v.isLandskap(0));
    QVERIFY(report::frmPP()->isVisible());
    QStringList t = v.tekste(0);
    QVERIFY(t.size() >= 1);
    // The first text is a head line checked only by its start; the rest are the title and, in
    // marked mode, the subtitle.
    QVERIFY(t.first().startsWith(taal ? QStringLiteral("TD Athletics") : QStringLiteral("TD Atletiek")));
    t.removeFirst();
    QCOMPARE(t, tekste);
    const auto tab = v.tabelle(0);
    QCOMPARE(tab.size(), 1);
    QCOMPARE(tab[0].tekste().first(), kop);
    QVERIFY(tab[0].selle[0][0].vet);
    QList<QStringList> verwag;
    for (int r : rye) {
        QStringList ry;
        // Each expected row takes the grid's hidden Nom column 6 first, then columns 0 to 5.
        for (int c : {6, 0, 1, 2, 3, 4, 5})
            ry << o.flxAItems->text(r, c);
        verwag << ry;
    }
    QCOMPARE(BladsyRye(0), verwag);
    QVERIFY(o.pbarLees->isHidden());
    // Hiding the preview keeps its visible state from carrying into the next row.
    report::frmPP()->hide();
    G().gTaal = 0;
}

QTEST_MAIN(TstItemOntleding)
#include "tst_itemontleding.moc"
