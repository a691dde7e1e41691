// A draw draws what is stored now: a personal best, a surname or an entry
// changed after the draw list was loaded (on this window's athletes tab, in
// the other window, by another copy of the program on the same folder, or
// by the draw tab's own delete) is what the draw seeds by, lists and
// leaves out, and what Display prints after it; a draw shown and not
// stored is not stored with a hole where a withdrawn entry was without a
// word. When the list holds such a draw, the draw first names the entries
// that changed since the list was loaded. Both windows.

#include "athletes/atleethulp.h"
#include "cards/kaarthulp.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QtTest>

using namespace kt;

namespace {

const QString kMeet = QStringLiteral("Tdd00.mdb");

int Item100() { return suite::ItemNommer(1, QStringLiteral("S"), 17); }

// An entry for the 100m heats (round 3), not drawn, with its personal best.
void Inskryf(toets::Gids &g, int sleutel, const QString &pb)
{
    g.sql(kMeet,
          QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Wind, Rk, PB1, PB2) "
                         "VALUES (?,?,0,0,0,0,0,0,3,0,' ',?,?)"),
          {sleutel, Item100(), pb, pb.toDouble()});
}

// The 100m heats, the only item: three athletes of Alfa and three of Beta
// entered with their personal bests (Koos the slowest at 12.30); Laat of
// Alfa not entered.
void Honderd(toets::Gids &g)
{
    kt::Meet(g);
    Prog(g, 1, QString(), Item100(), 3, QStringLiteral("09:00"));
    Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
    Span(g, 2, QStringLiteral("Beta"), QStringLiteral("BET"));
    const struct {
        int span, nr;
        const char *naam, *van, *pb;
    } atlete[] = {{1, 1, "Jan", "Botha", "11.00"},   {1, 2, "Piet", "Adams", "11.20"}, {1, 3, "Willem", "Kok", "11.80"},
                  {2, 1, "Koos", "Venter", "12.30"}, {2, 2, "Sarel", "Nel", "11.50"},  {2, 3, "Hans", "Smit", "12.00"},
                  {1, 4, "Laat", "Inskrywer", nullptr}};
    for (const auto &a : atlete) {
        Atleet(g, a.span, a.nr, QString::fromLatin1(a.naam), QString::fromLatin1(a.van), a.span * 100 + a.nr);
        if (a.pb)
            Inskryf(g, AtleetSleutel(a.span, a.nr), QString::fromLatin1(a.pb));
    }
}

// The draw list as it shows: "heat:lane name surname (team)" of every row.
QStringList Getoon(HoofVenster *w)
{
    QStringList l;
    grid::Grid *f = kt::Lys(w);
    for (int r = 1; r < f->rows(); ++r)
        l << KaartPlek(int(TeksGetal(f->text(r, 3))), int(TeksGetal(f->text(r, 4))), f->text(r, 0), f->text(r, 1), f->text(r, 2));
    l.sort();
    return l;
}

// The first names of the athletes in each heat of the list, sorted.
QList<QStringList> Lopies(HoofVenster *w)
{
    QList<QStringList> h;
    grid::Grid *f = kt::Lys(w);
    for (int r = 1; r < f->rows(); ++r) {
        const int lopie = int(TeksGetal(f->text(r, 3)));
        while (h.size() < lopie)
            h << QStringList();
        if (lopie >= 1)
            h[lopie - 1] << f->text(r, 0);
    }
    for (QStringList &l : h)
        l.sort();
    return h;
}

// Whether every heat of the list fills its lanes from its first without a
// gap (the slot sequence of the random draw).
bool SonderGate(const QStringList &plekke)
{
    QMap<int, QList<int>> bane;
    for (const QString &p : plekke)
        bane[p.section(QLatin1Char(':'), 0, 0).toInt()] << p.section(QLatin1Char(':'), 1).section(QLatin1Char(' '), 0, 0).toInt();
    for (QList<int> &l : bane) {
        std::sort(l.begin(), l.end());
        for (qsizetype i = 1; i < l.size(); ++i)
            if (l[i] != l[i - 1] + 1)
                return false;
    }
    return true;
}

// Where a change is stored.
enum Bron { DieVenster, AnderVenster, AnderKopie, Skraap };

HoofVenster *Ander(toets::ProgramLoop &p, HoofVenster *w) { return w == p.afr() ? p.eng() : p.afr(); }

// Koos's 100m personal best corrected to 10.50: in the entry grid of a
// window's athletes tab and saved, or by another copy.
void KorrigeerPB(toets::ProgramLoop &p, HoofVenster *w, Bron bron)
{
    if (bron == AnderKopie) {
        p.gids().sql(kMeet, QStringLiteral("UPDATE Atld37 SET PB1 = '10.50', PB2 = 10.5 WHERE nommer = 2001 AND tnom = ?"),
                     {Item100()});
        return;
    }
    HoofVenster *a = bron == AnderVenster ? Ander(p, w) : w;
    hulp::KiesSpan(a, 2);
    hulp::KiesAtleet(a, QStringLiteral("Koos"));
    const int r = hulp::RyVanItem(hulp::Items(a), Item100());
    QVERIFY(r > 0);
    QCOMPARE(hulp::Items(a)->text(r, 0), QStringLiteral("12.30"));
    hulp::Items(a)->editCell(r, 0, QStringLiteral("10.50"));
    p.vee();
    hulp::Knop(a, QStringLiteral("cmdStoor(0)"))->click();
    QCOMPARE(p.tekste(), QStringList());
}

// Koos Venter's surname corrected to Venterson: in the athlete list of a
// window's athletes tab and saved, or by another copy.
void KorrigeerVan(toets::ProgramLoop &p, HoofVenster *w, Bron bron)
{
    if (bron == AnderKopie) {
        p.gids().sql(kMeet, QStringLiteral("UPDATE Atld30 SET Van = 'Venterson' WHERE SpanNo = 2 AND nommer = 1"));
        return;
    }
    HoofVenster *a = bron == AnderVenster ? Ander(p, w) : w;
    hulp::KiesSpan(a, 2);
    hulp::KiesAtleet(a, QStringLiteral("Koos"));
    hulp::Lys(a)->editCell(hulp::Ry(a, QStringLiteral("Koos")), 1, QStringLiteral("Venterson"));
    p.vee();
    hulp::Knop(a, QStringLiteral("cmdStoor(0)"))->click();
    QCOMPARE(p.tekste(), QStringList());
}

// Piet Adams's 100m entry withdrawn: on this window's athletes tab (his
// entry cleared and saved), by the draw tab's delete, or by another copy.
void Onttrek(toets::ProgramLoop &p, HoofVenster *w, Bron bron)
{
    if (bron == AnderKopie) {
        p.gids().sql(kMeet, QStringLiteral("DELETE FROM Atld37 WHERE nommer = 1002 AND tnom = ?"), {Item100()});
    } else if (bron == Skraap) {
        grid::Grid *f = kt::Lys(w);
        int ry = -1;
        for (int r = 1; r < f->rows(); ++r)
            if (f->text(r, 0) == QLatin1String("Piet"))
                ry = r;
        QVERIFY(ry > 0);
        f->setRow(ry);
        p.vee();
        Druk(w, QStringLiteral("cmdSkraap(1)"));
        QCOMPARE(p.tekste().size(), 1); // the question
    } else {
        HoofVenster *a = bron == AnderVenster ? Ander(p, w) : w;
        hulp::KiesSpan(a, 1);
        hulp::KiesAtleet(a, QStringLiteral("Piet"));
        const int r = hulp::RyVanItem(hulp::Items(a), Item100());
        QVERIFY(r > 0);
        hulp::Klik(hulp::Items(a), r);
        p.vee();
        hulp::Knop(a, QStringLiteral("cmdStoor(0)"))->click();
        QCOMPARE(p.tekste(), QStringList());
    }
    QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT count(*) FROM Atld37 WHERE nommer = 1002 AND tnom = ?"), {Item100()}),
             0);
}

// The window of a case with the 100m current, three lanes per heat forced
// (two heats for six athletes) and the cards one per heat.
HoofVenster *Begin(toets::ProgramLoop &p, int taal)
{
    HoofVenster *w = taal ? p.eng() : p.afr();
    Opsies o;
    o.kombi = false;
    o.uitslag = false;
    Stel(w, o);
    Kies(w, 1);
    Bane(w, QStringLiteral("3"));
    L(w).SaaiToeval(7);
    return w;
}

const char *BronNaam(Bron b)
{
    switch (b) {
    case DieVenster: return "this window";
    case AnderVenster: return "other window";
    case AnderKopie: return "other copy";
    case Skraap: return "draw tab delete";
    }
    return "";
}

} // namespace

class TstLootGestoor : public QObject {
    Q_OBJECT
private slots:
    void pb_data();
    void pb();
    void van_data();
    void van();
    void onttrek_data();
    void onttrek();
    void ongestoor_data();
    void ongestoor();
};

void TstLootGestoor::pb_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<int>("bron");
    QTest::addColumn<bool>("alles"); // drawn and stored by Draw and Save of the marked items
    for (int taal : {0, 3}) {
        for (Bron b : {DieVenster, AnderKopie})
            QTest::addRow("%s %s", taal ? "eng" : "afr", BronNaam(b)) << taal << int(b) << false;
        QTest::addRow("%s this window draw all", taal ? "eng" : "afr") << taal << int(DieVenster) << true;
    }
}

// The 100m loaded, Koos's personal best corrected from 12.30 to 10.50, then
// drawn by personal best: he is the first seed. Six athletes in two heats
// of three go zig-zag by seed: seeds 1, 4 and 5 in heat 1, seeds 2, 3 and 6
// in heat 2; within a heat the first seed draws from the best lanes.
void TstLootGestoor::pb()
{
    QFETCH(int, taal);
    QFETCH(int, bron);
    QFETCH(bool, alles);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, Honderd);
    HoofVenster *w = Begin(p, taal);
    QCOMPARE(kt::Lys(w)->rows(), 7);
    KorrigeerPB(p, w, Bron(bron));
    L(w).optMetode[2]->setChecked(true);
    p.vee();
    if (alles) {
        kt::Merk(w, {1});
        Druk(w, QStringLiteral("cmdAloot"));
    } else {
        Druk(w, QStringLiteral("cmdLoot"));
    }
    QCOMPARE(p.tekste(), QStringList());
    // By seed: Koos 10.50, Jan 11.00, Piet 11.20, Sarel 11.50, Willem 11.80,
    // Hans 12.00. (By 12.30 Koos would be the sixth seed, in heat 2.)
    const QList<QStringList> verwag{{QStringLiteral("Koos"), QStringLiteral("Sarel"), QStringLiteral("Willem")},
                                    {QStringLiteral("Hans"), QStringLiteral("Jan"), QStringLiteral("Piet")}};
    QCOMPARE(Lopies(w), verwag);
    grid::Grid *f = kt::Lys(w);
    int koos = -1;
    for (int r = 1; r < f->rows(); ++r)
        if (f->text(r, 0) == QLatin1String("Koos"))
            koos = r;
    QVERIFY(koos > 0);
    QCOMPARE(TeksGetal(f->text(koos, 11)), 10.5);
    const auto &poele = loting::BaanPoele(3);
    const int baan = int(TeksGetal(f->text(koos, 4)));
    QVERIFY(poele.empty() ? baan == 1 : std::find(poele.front().begin(), poele.front().end(), baan) != poele.front().end());
    // Stored as drawn, without a word.
    p.vee();
    if (!alles)
        Druk(w, QStringLiteral("cmdStoor(1)"));
    QCOMPARE(p.tekste(), QStringList());
    QCOMPARE(GestoordePlekke(Item100()), Getoon(w));
}

void TstLootGestoor::van_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<int>("bron");
    QTest::addColumn<bool>("naLoting"); // corrected after the draw was shown, else before it
    QTest::addColumn<bool>("alleKaarte"); // Display Sheets of the marked item, else Display
    for (int taal : {0, 3})
        for (bool na : {false, true})
            for (Bron b : {DieVenster, AnderVenster, AnderKopie})
                for (bool alle : {false, true})
                    if (!alle || b == AnderKopie)
                        QTest::addRow("%s %s %s%s", taal ? "eng" : "afr", BronNaam(b),
                                      na ? "after the draw" : "before the draw", alle ? " sheets" : "")
                            << taal << int(b) << na << alle;
}

// Koos's surname corrected to Venterson before or after the draw: Display
// prints him as stored now, in the lane the draw shows, and the list names
// him so; the store writes the draw shown.
void TstLootGestoor::van()
{
    QFETCH(int, taal);
    QFETCH(int, bron);
    QFETCH(bool, naLoting);
    QFETCH(bool, alleKaarte);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, Honderd);
    HoofVenster *w = Begin(p, taal);
    if (!naLoting)
        KorrigeerVan(p, w, Bron(bron));
    p.vee();
    Druk(w, QStringLiteral("cmdLoot"));
    QCOMPARE(p.tekste(), QStringList());
    QStringList getoon = Getoon(w);
    QCOMPARE(getoon.size(), 6);
    if (naLoting) {
        KorrigeerVan(p, w, Bron(bron));
        getoon.replaceInStrings(QStringLiteral(" Koos Venter "), QStringLiteral(" Koos Venterson "));
    }
    QCOMPARE(getoon.filter(QStringLiteral("Koos Venterson (BET)")).size(), 1);
    p.vee();
    if (alleKaarte) {
        kt::Merk(w, {1});
        DrukAlles(w);
    } else {
        Vertoon(w);
    }
    QCOMPARE(p.tekste(), QStringList());
    QCOMPARE(GedrukPlekke(), getoon);
    QCOMPARE(Getoon(w), getoon);
    p.vee();
    Druk(w, QStringLiteral("cmdStoor(1)"));
    QCOMPARE(p.tekste(), QStringList());
    QCOMPARE(GestoordePlekke(Item100()), getoon);
}

void TstLootGestoor::onttrek_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<int>("bron");
    QTest::addColumn<bool>("naLoting"); // withdrawn after the draw was shown, else before it
    for (int taal : {0, 3})
        for (bool na : {false, true})
            for (Bron b : {DieVenster, AnderKopie, Skraap})
                if (!na || b != Skraap) // the draw tab's delete takes the row out of the list itself
                    QTest::addRow("%s %s %s", taal ? "eng" : "afr", BronNaam(b), na ? "after the draw" : "before the draw")
                        << taal << int(b) << na;
}

// Piet's entry withdrawn. Before the draw: the draw leaves him out, and the
// store leaves no hole in the heats. After it: Display prints him in no
// lane and the others where the draw shows them; the store passes over his
// row and says so.
void TstLootGestoor::onttrek()
{
    QFETCH(int, taal);
    QFETCH(int, bron);
    QFETCH(bool, naLoting);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, Honderd);
    HoofVenster *w = Begin(p, taal);
    if (!naLoting)
        Onttrek(p, w, Bron(bron));
    p.vee();
    Druk(w, QStringLiteral("cmdLoot"));
    QCOMPARE(p.tekste(), QStringList());
    QStringList getoon = Getoon(w);
    if (naLoting) {
        QCOMPARE(getoon.size(), 6);
        Onttrek(p, w, Bron(bron));
        getoon = getoon.filter(QRegularExpression(QStringLiteral("^(?!.* Piet Adams )")));
    }
    QCOMPARE(getoon.size(), 5);
    QCOMPARE(getoon.filter(QStringLiteral("Piet")), QStringList());
    QCOMPARE(SonderGate(getoon), !naLoting);
    p.vee();
    Vertoon(w);
    QCOMPARE(p.tekste(), QStringList());
    QCOMPARE(GedrukPlekke(), getoon);
    p.vee();
    Druk(w, QStringLiteral("cmdStoor(1)"));
    const QString geskrap =
        (taal ? QStringLiteral("The entry of %1 was deleted since %2 was loaded; its row was not stored. "
                               "The rest of the draw was stored.")
              : QStringLiteral("Die inskrywing van %1 is geskrap sedert %2 gelaai is; die ry is nie gestoor nie. "
                               "Die res van die loting is gestoor."))
            .arg(QStringLiteral("Piet Adams (ALF)"), L(w).ItemNaam(1));
    QCOMPARE(p.tekste(), naLoting ? QStringList{geskrap} : QStringList());
    QCOMPARE(GestoordePlekke(Item100()), getoon);
    QCOMPARE(Getoon(w), getoon);
}

void TstLootGestoor::ongestoor_data()
{
    QTest::addColumn<int>("taal");
    QTest::newRow("afr") << 0;
    QTest::newRow("eng") << 3;
}

// A draw shown and not stored; then Koos's personal best corrected on this
// window's athletes tab, and by another copy Piet withdrawn, Sarel's
// surname corrected, Laat entered and Hans given a lane. Display prints the
// draw shown with the names stored now and without Piet (Laat is named as
// not drawn). The draw by personal best then names each change, once, and
// draws from what is stored; the store writes it without a word.
void TstLootGestoor::ongestoor()
{
    QFETCH(int, taal);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, Honderd);
    HoofVenster *w = Begin(p, taal);
    p.vee();
    Druk(w, QStringLiteral("cmdLoot"));
    QStringList getoon = Getoon(w);
    QCOMPARE(getoon.size(), 6);

    KorrigeerPB(p, w, DieVenster);
    Onttrek(p, w, AnderKopie);
    p.gids().sql(kMeet, QStringLiteral("UPDATE Atld30 SET Van = 'Nelson' WHERE SpanNo = 2 AND nommer = 2"));
    Inskryf(p.gids(), 1004, QString());
    p.gids().sql(kMeet, QStringLiteral("UPDATE Atld37 SET Been = 1, Baan = 9 WHERE nommer = 2003 AND tnom = ?"), {Item100()});

    p.vee();
    Vertoon(w);
    getoon = getoon.filter(QRegularExpression(QStringLiteral("^(?!.* Piet Adams )")));
    getoon.replaceInStrings(QStringLiteral(" Sarel Nel "), QStringLiteral(" Sarel Nelson "));
    QCOMPARE(GedrukPlekke(), getoon);
    QCOMPARE(p.tekste(), QStringList{NieGeloot(taal, {L(w).ItemNaam(1) + QStringLiteral(": Laat Inskrywer (ALF)")})});

    L(w).optMetode[2]->setChecked(true);
    p.vee();
    Druk(w, QStringLiteral("cmdLoot"));
    const QString boodskap =
        taal ? QStringLiteral("Since %1 was loaded, these entries changed:\n"
                              "Withdrawn: Piet Adams (ALF)\n"
                              "Newly entered: Laat Inskrywer (ALF)\n"
                              "PB changed: Koos Venter (BET): 12.30 → 10.50\n"
                              "Name or team changed: Sarel Nel (BET) → Sarel Nelson (BET)\n"
                              "Heat or lane stored elsewhere: Hans Smit (BET)\n"
                              "The draw shown was not stored; the new draw is made from what is stored now.")
             : QStringLiteral("Sedert %1 gelaai is, het hierdie inskrywings verander:\n"
                              "Onttrek: Piet Adams (ALF)\n"
                              "Nuut ingeskryf: Laat Inskrywer (ALF)\n"
                              "PB verander: Koos Venter (BET): 12.30 → 10.50\n"
                              "Naam of span verander: Sarel Nel (BET) → Sarel Nelson (BET)\n"
                              "Uitdun of baan elders gestoor: Hans Smit (BET)\n"
                              "Die loting wat gewys is, is nie gestoor nie; die nuwe loting word gemaak van wat nou "
                              "gestoor is.");
    QCOMPARE(p.tekste(), QStringList{boodskap.arg(L(w).ItemNaam(1))});
    // By seed: Koos 10.50, Jan 11.00, Sarel 11.50, Willem 11.80, Hans 12.00;
    // Laat without one takes the place left.
    const QList<QStringList> verwag{{QStringLiteral("Hans"), QStringLiteral("Koos"), QStringLiteral("Willem")},
                                    {QStringLiteral("Jan"), QStringLiteral("Laat"), QStringLiteral("Sarel")}};
    QCOMPARE(Lopies(w), verwag);
    QCOMPARE(Getoon(w).filter(QStringLiteral("Sarel Nelson (BET)")).size(), 1);

    // Drawn again: nothing more to say.
    p.vee();
    Druk(w, QStringLiteral("cmdLoot"));
    QCOMPARE(p.tekste(), QStringList());
    QCOMPARE(Lopies(w), verwag);
    Druk(w, QStringLiteral("cmdStoor(1)"));
    QCOMPARE(p.tekste(), QStringList());
    QCOMPARE(GestoordePlekke(Item100()), Getoon(w));
}

QTEST_MAIN(TstLootGestoor)
#include "tst_lootgestoor.moc"
