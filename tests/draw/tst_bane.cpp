// Lanes per heat by item type and distance, the lanes box, the heat count,
// and lanes in force below 1.

#include "lotinghulp.h"

using namespace lt;

namespace {

struct Geval {
    const char *naam;
    int soort; // item kind (its name gives the distance)
    int tipe;
    int bane;  // expected lanes: Atld95 holds B100 11, B200 12, B300 13, B400 14,
               // Bmid 15, H110 16, H200 17, H300 18, H400 19, Veld 20
};

const Geval kGevalle[] = {
    {"60m sprint", 30, 1, 11},
    {"100m sprint", 1, 1, 11},
    {"200m sprint", 2, 1, 12},
    {"300m sprint", 32, 1, 13},
    {"400m sprint", 3, 1, 14},
    {"800m as sprint", 4, 1, 14},
    {"sprint named by a letter", 42, 1, 11},
    {"800m middle distance", 4, 2, 15},
    {"1000m walk", 10, 6, 15},
    {"2000m steeplechase", 35, 9, 15},
    {"4x100m relay", 17, 3, 14},
    {"4x400m relay", 19, 4, 14},
    {"80m hurdles", 7, 5, 16},
    {"100m hurdles", 8, 5, 16},
    {"110m hurdles", 9, 5, 17},
    {"200m hurdles", 39, 5, 17},
    {"300m hurdles", 40, 5, 18},
    {"400m hurdles", 41, 5, 19},
    {"hurdles named by a letter", 43, 5, 16},
    {"long jump", 42, 7, 20},
    {"high jump", 43, 7, 20},
    {"shot put", 46, 8, 20},
    {"type 0", 1, 0, 100},
    {"type 10", 1, 10, 100},
};
constexpr int kAantal = int(sizeof kGevalle / sizeof kGevalle[0]);

int Nommer(int i) { return 5001 + i; }

// One program row per case, each its own catalogue item; two athletes of
// one team entered for each.
void Meet(toets::Gids &g)
{
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("UPDATE Atld95 SET B100 = 11, B200 = 12, B300 = 13, B400 = 14, Bmid = 15, H110 = 16, "
                         "H200 = 17, H300 = 18, H400 = 19, Veld = 20"));
    Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("A"));
    for (int a = 1; a <= 17; ++a)
        Atleet(g, 1, a, QStringLiteral("N%1").arg(a), QStringLiteral("V%1").arg(a));
    for (int i = 0; i < kAantal; ++i) {
        g.sql(QStringLiteral("Tdd11.mdb"),
              QStringLiteral("INSERT INTO Atld10 (nommer, Tipe, SM, Oud, besk, Nota) VALUES (?,?,'S',17,?,'')"),
              {Nommer(i), kGevalle[i].tipe, kGevalle[i].soort});
        Prog(g, i + 1, Nommer(i), 0);
        for (int a = 1; a <= 17; ++a)
            if (!IsAflosTipe(kGevalle[i].tipe))
                Inskryf(g, AtleetSleutel(1, a), Nommer(i), 0);
        if (IsAflosTipe(kGevalle[i].tipe))
            Aflos(g, 1, Nommer(i), 0);
    }
}

} // namespace

class TstBane : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void banePerLopie_data();
    void banePerLopie();
    void anderItemNaEen();
    void forseer_data();
    void forseer();
    void atleteHouBane_data();
    void atleteHouBane();
    void baneOnderEen_data();
    void baneOnderEen();
    void getikteBaneGrens_data();
    void getikteBaneGrens();
    void tabelNul();

private:
    std::unique_ptr<toets::ProgramLoop> p;
};

void TstBane::initTestCase()
{
    p = std::make_unique<toets::ProgramLoop>(suite::Inhoud::Leeg, 0, Meet);
    QCOMPARE(ILys(p->afr())->rows(), kAantal + 1);
}

void TstBane::cleanupTestCase()
{
    p.reset();
}

void TstBane::banePerLopie_data()
{
    QTest::addColumn<int>("ry");
    QTest::addColumn<int>("taal");
    for (int taal : {0, 3})
        for (int i = 0; i < kAantal; ++i)
            QTest::addRow("%s %s", kGevalle[i].naam, taal ? "eng" : "afr") << i + 1 << taal;
}

void TstBane::banePerLopie()
{
    QFETCH(int, ry);
    QFETCH(int, taal);
    HoofVenster *w = taal ? p->eng() : p->afr();
    const Geval &g = kGevalle[ry - 1];
    w->loting().chkForseer->setChecked(false);
    ILys(w)->clickCell(ry, 4);
    QCOMPARE(w->HuidigeItemRy, ry);
    QCOMPARE(G().gItemTipe, g.tipe);
    QCOMPARE(G().gBanePerLopie, g.bane);
    QCOMPARE(w->loting().txtBane->text(), QString::number(g.bane));
    // The heat count of the load uses them.
    const int n = Lys(w)->rows() - 1;
    QVERIFY(n >= 1);
    QCOMPARE(G().gAantLopies, (n + g.bane - 1) / g.bane);
}

// The distance comes from the row looked up, never from the item loaded
// before it.
void TstBane::anderItemNaEen()
{
    HoofVenster *w = p->afr();
    ILys(w)->clickCell(5, 4); // 400m
    QCOMPARE(G().gBanePerLopie, 14);
    G().gItemTipe = 1;
    w->loting().KryBane(1); // 60m
    QCOMPARE(G().gBanePerLopie, 11);
    G().gItemTipe = 5;
    w->loting().KryBane(15); // 110m hurdles
    QCOMPARE(G().gBanePerLopie, 17);
}

void TstBane::forseer_data()
{
    QTest::addColumn<bool>("forseer");
    QTest::addColumn<QString>("bane");
    QTest::addColumn<QString>("toon");
    QTest::addColumn<int>("lopies");
    // 17 entries in the 100m (11 lanes in the table).
    QTest::newRow("table") << false << QStringLiteral("6") << QStringLiteral("11") << 2;
    QTest::newRow("forced 6") << true << QStringLiteral("6") << QStringLiteral("6") << 3;
    QTest::newRow("forced 17") << true << QStringLiteral("17") << QStringLiteral("17") << 1;
    QTest::newRow("forced 8 with text") << true << QStringLiteral("8 bane") << QStringLiteral("8 bane") << 3;
}

void TstBane::forseer()
{
    QFETCH(bool, forseer);
    QFETCH(QString, bane);
    QFETCH(QString, toon);
    QFETCH(int, lopies);
    HoofVenster *w = p->afr();
    w->loting().chkForseer->setChecked(forseer);
    w->loting().txtBane->setText(bane);
    ILys(w)->clickCell(2, 4);
    QCOMPARE(w->loting().txtBane->text(), toon);
    QCOMPARE(Lys(w)->rows(), 18);
    QCOMPARE(G().gAantLopies, lopies);
    Druk(w, QStringLiteral("cmdLoot"));
    QCOMPARE(G().gAantLopies, lopies);
    int hoogste = 0;
    for (const Ry &y : LeesLys(w))
        hoogste = std::max(hoogste, y.lopie);
    QCOMPARE(hoogste, lopies);
    w->loting().chkForseer->setChecked(false);
}

// cmdAtlete loads the current item again with its own lanes, whatever was
// looked up in between: a load in the other window, or a lookup of another
// row (the entries-per-item analysis does that for every row).
void TstBane::atleteHouBane_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<int>("tussenIn"); // 0 the other window loads row 8, 1 a lookup of row 20
    for (int taal : {0, 3})
        for (int t : {0, 1})
            QTest::addRow("%s %s", taal ? "eng" : "afr", t ? "lookup of the long jump" : "other window loads the 800m")
                << taal << t;
}

void TstBane::atleteHouBane()
{
    QFETCH(int, taal);
    QFETCH(int, tussenIn);
    HoofVenster *w = taal ? p->eng() : p->afr();
    HoofVenster *ander = taal ? p->afr() : p->eng();
    LotingBlad &l = w->loting();
    l.chkForseer->setChecked(false);
    ander->loting().chkForseer->setChecked(false);
    p->vee();
    ILys(w)->clickCell(2, 4); // 100m: 11 lanes, 17 entries
    QCOMPARE(l.txtBane->text(), QStringLiteral("11"));
    if (tussenIn == 0) {
        ILys(ander)->clickCell(8, 4); // 800m middle distance: 15 lanes
        QCOMPARE(ander->loting().txtBane->text(), QStringLiteral("15"));
    } else {
        G().gItemTipe = 7;
        ander->loting().KryBane(20); // long jump: 20 places
    }
    QVERIFY(G().gBanePerLopie != 11);
    Druk(w, QStringLiteral("cmdAtlete"));
    QCOMPARE(l.txtBane->text(), QStringLiteral("11"));
    QCOMPARE(Lys(w)->rows(), 18);
    QCOMPARE(G().gAantLopies, 2);
    Metode(w, 0);
    Druk(w, QStringLiteral("cmdLoot"));
    QCOMPARE(w->loting().LootBane, 11.0);
    int hoogste = 0;
    for (const Ry &y : LeesLys(w)) {
        hoogste = std::max(hoogste, y.lopie);
        QVERIFY(y.baan >= 1 && y.baan <= 11);
    }
    QCOMPARE(hoogste, 2);
    QVERIFY(p->boodskappe.isEmpty());
}

// Lanes in force below 1 would divide by zero: the draw refuses with a
// message in the window's language and changes nothing.
void TstBane::baneOnderEen_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<QString>("bane");
    for (int taal : {0, 3})
        for (const char *b : {"0", "", "abc", "-4", "0.5"})
            QTest::addRow("%s '%s'", taal ? "eng" : "afr", b) << taal << QString::fromLatin1(b);
}

void TstBane::baneOnderEen()
{
    QFETCH(int, taal);
    QFETCH(QString, bane);
    HoofVenster *w = taal ? p->eng() : p->afr();
    LotingBlad &l = w->loting();
    l.chkForseer->setChecked(false);
    ILys(w)->clickCell(2, 4);
    Druk(w, QStringLiteral("cmdLoot"));
    const QList<Ry> voor = LeesLys(w);
    const int lopies = G().gAantLopies;
    p->vee();
    Bane(w, bane);
    Druk(w, QStringLiteral("cmdLoot"));
    QCOMPARE(p->boodskappe.size(), 1);
    QCOMPARE(p->boodskappe[0].text,
             taal ? QStringLiteral("The number of tracks per heat must be at least 1. Type the number of tracks and "
                                   "tick 'Use for all events'.")
                  : QStringLiteral("Die aantal bane per uitdun moet ten minste 1 wees. Tik die aantal bane in en "
                                   "merk 'Gebruik vir alle items'."));
    const QList<Ry> na = LeesLys(w);
    QCOMPARE(na.size(), voor.size());
    for (int i = 0; i < na.size(); ++i) {
        QCOMPARE(na[i].sleutel, voor[i].sleutel);
        QCOMPARE(na[i].lopie, voor[i].lopie);
        QCOMPARE(na[i].baan, voor[i].baan);
    }
    QCOMPARE(G().gAantLopies, lopies);
    QCOMPARE(w->Besig, 0);
    // The delete refuses too, before its question.
    p->vee();
    Lys(w)->clickCell(1, 0);
    Druk(w, QStringLiteral("cmdSkraap(1)"));
    QCOMPARE(p->boodskappe.size(), 1);
    QCOMPARE(p->boodskappe[0].knoppies, desktop::Knoppies::Ok);
    QCOMPARE(Lys(w)->rows(), voor.size() + 1);
    // The draw-all refuses at once, with one message.
    p->vee();
    const auto gestoor = LeesInskrywings(QStringLiteral("Atld37"), Nommer(1));
    Druk(w, QStringLiteral("cmdMerk"));
    Druk(w, QStringLiteral("cmdAloot"));
    QCOMPARE(p->boodskappe.size(), 1);
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld37"), Nommer(1)), gestoor);
    Druk(w, QStringLiteral("cmdMerk"));
    l.chkForseer->setChecked(false);
}

// Lanes typed for all items: a whole number from 1 to 999 draws; above it
// or with decimals the draw, the delete and the draw-all refuse with a
// message and store nothing.
void TstBane::getikteBaneGrens_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<QString>("bane");
    QTest::addColumn<bool>("goed");
    QTest::newRow("afr 1") << 0 << QStringLiteral("1") << true;
    QTest::newRow("afr 999") << 0 << QStringLiteral("999") << true;
    QTest::newRow("eng 999 with text") << 3 << QStringLiteral("999 lanes") << true;
    for (int taal : {0, 3})
        for (const char *b : {"1000", "100000", "1e9", "1e308", "6.5"})
            QTest::addRow("%s '%s'", taal ? "eng" : "afr", b) << taal << QString::fromLatin1(b) << false;
}

void TstBane::getikteBaneGrens()
{
    QFETCH(int, taal);
    QFETCH(QString, bane);
    QFETCH(bool, goed);
    HoofVenster *w = taal ? p->eng() : p->afr();
    LotingBlad &l = w->loting();
    l.chkForseer->setChecked(false);
    ILys(w)->clickCell(2, 4);
    Druk(w, QStringLiteral("cmdLoot"));
    const QList<Ry> voor = LeesLys(w);
    const auto gestoor = LeesInskrywings(QStringLiteral("Atld37"), Nommer(1));
    p->vee();
    Bane(w, bane);
    Druk(w, QStringLiteral("cmdLoot"));
    if (goed) {
        QVERIFY(p->boodskappe.isEmpty());
        const int L = int(TeksGetal(bane));
        const QList<Ry> na = LeesLys(w);
        QCOMPARE(na.size(), voor.size());
        QCOMPARE(G().gAantLopies, (na.size() + L - 1) / L);
        for (const Ry &y : na)
            QVERIFY(y.baan >= 1 && y.baan <= L);
        l.chkForseer->setChecked(false);
        return;
    }
    const QString melding = taal ? QStringLiteral("The number of lanes for all events must be a whole number from 1 to 999.")
                                 : QStringLiteral("Die aantal bane vir alle items moet 'n heelgetal van 1 tot 999 wees.");
    QCOMPARE(p->boodskappe.size(), 1);
    QCOMPARE(p->boodskappe[0].text, melding);
    const QList<Ry> na = LeesLys(w);
    QCOMPARE(na.size(), voor.size());
    for (int i = 0; i < na.size(); ++i) {
        QCOMPARE(na[i].sleutel, voor[i].sleutel);
        QCOMPARE(na[i].baan, voor[i].baan);
    }
    // The delete refuses before its question, the draw-all at once.
    p->vee();
    Lys(w)->clickCell(1, 0);
    Druk(w, QStringLiteral("cmdSkraap(1)"));
    QCOMPARE(p->boodskappe.size(), 1);
    QCOMPARE(p->boodskappe[0].text, melding);
    QCOMPARE(Lys(w)->rows(), voor.size() + 1);
    p->vee();
    Druk(w, QStringLiteral("cmdMerk"));
    Druk(w, QStringLiteral("cmdAloot"));
    QCOMPARE(p->boodskappe.size(), 1);
    QCOMPARE(p->boodskappe[0].text, melding);
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld37"), Nommer(1)), gestoor);
    Druk(w, QStringLiteral("cmdMerk"));
    l.chkForseer->setChecked(false);
}

// A lanes field of 0 in the table: the load lists the entries and says that
// the heats cannot be counted; the draw refuses; a draw-all draws the items
// that have lanes and says so once.
void TstBane::tabelNul()
{
    p.reset(); // one program at a time
    toets::ProgramLoop q(suite::Inhoud::Leeg, 3, [](toets::Gids &g) {
        Meet(g);
        g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("UPDATE Atld95 SET B100 = 0, B200 = NULL"));
    });
    HoofVenster *w = q.eng();
    q.vee();
    ILys(w)->clickCell(2, 4); // 100m: B100 0
    QCOMPARE(Lys(w)->rows(), 18);
    QCOMPARE(q.boodskappe.size(), 1);
    QVERIFY(q.boodskappe[0].text.startsWith(QStringLiteral("The number of tracks per heat must be at least 1.")));
    q.vee();
    Druk(w, QStringLiteral("cmdLoot"));
    QCOMPARE(q.boodskappe.size(), 1);
    for (const Ry &y : LeesLys(w))
        QCOMPARE(y.lopie, 0);
    // Draw-all of the first five rows: 60m and 100m (B100 0), 200m (B200
    // empty), 300m and 400m.
    for (int r = 1; r <= 5; ++r)
        ILys(w)->clickCell(r, 0);
    q.vee();
    Druk(w, QStringLiteral("cmdAloot"));
    QCOMPARE(q.boodskappe.size(), 1);
    QVERIFY2(q.boodskappe[0].text.startsWith(QStringLiteral("The number of tracks per heat must be at least 1.")),
             qPrintable(q.boodskappe[0].text));
    for (int r : {4, 5})
        for (const Gestoor &s : LeesInskrywings(QStringLiteral("Atld37"), Nommer(r - 1)))
            QVERIFY(s.been >= 1);
    for (int r : {1, 2, 3})
        for (const Gestoor &s : LeesInskrywings(QStringLiteral("Atld37"), Nommer(r - 1)))
            QCOMPARE(s.been, 0);
    QCOMPARE(w->Besig, 0);
}

QTEST_MAIN(TstBane)
#include "tst_bane.moc"
