// Storing the draw list and deleting from it: every row writes only the
// entry it was loaded from, also after deletes elsewhere; all or nothing.

#include "lotinghulp.h"

#include "athletes/atleethulp.h"

#include <QLabel>
#include <QProgressBar>

using namespace lt;

namespace {

int Item100() { return suite::ItemNommer(1, QStringLiteral("S"), 17); }
int Item800() { return suite::ItemNommer(4, QStringLiteral("S"), 17); }
int Aflos4x100() { return suite::ItemNommer(17, QStringLiteral("S"), 17); }

// Three teams; team t has t + 3 athletes in the 100m (heats, round 3) and
// the 800m (final, round 0); relay entries for all three.
void Meet(toets::Gids &g)
{
    Prog(g, 1, Item100(), 3);
    Prog(g, 2, Item800(), 0);
    Prog(g, 3, Aflos4x100(), 0);
    const char *name[] = {"Alfa", "Bravo", "Charlie"};
    for (int t = 1; t <= 3; ++t) {
        Span(g, t, QString::fromLatin1(name[t - 1]), QStringLiteral("T%1").arg(t));
        for (int a = 1; a <= t + 3; ++a) {
            Atleet(g, t, a, QStringLiteral("N%1_%2").arg(t).arg(a), QStringLiteral("V%1_%2").arg(t).arg(a));
            Inskryf(g, AtleetSleutel(t, a), Item100(), 3, QStringLiteral("11.%1").arg(10 + a), 11 + a / 10.0);
            Inskryf(g, AtleetSleutel(t, a), Item800(), 0);
        }
        Aflos(g, t, Aflos4x100(), 0);
    }
}

QMap<int, Gestoor> LysAlsGestoor(HoofVenster *w)
{
    QMap<int, Gestoor> m;
    for (const Ry &y : LeesLys(w))
        m.insert(y.sleutel, {y.lopie, y.baan, y.vlak});
    return m;
}

} // namespace

class TstLotingStoor : public QObject {
    Q_OBJECT
private slots:
    void stoorEnHerlaai_data();
    void stoorEnHerlaai();
    void stoorSonderLoting();
    void skraapDanStoor();
    void skraapNee();
    void skraapTelLopies_data();
    void skraapTelLopies();
    void uitveeElders();
    void herskikElders_data();
    void herskikElders();
    void aflosStoor();
    void blankoRyWordNooitGestoor();
    void stoorAllesOfNiks();
    void lootAllesFout();
    void taalVensters();
    void alleVlakkeFinaal_data();
    void alleVlakkeFinaal();
    void elders_data();
    void elders();
    void eieLotingAnderVenster_data();
    void eieLotingAnderVenster();
    void nuweInskrywing_data();
    void nuweInskrywing();
};

void TstLotingStoor::stoorEnHerlaai_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<int>("metode");
    for (int taal : {0, 3})
        for (int m = 0; m < 3; ++m)
            QTest::addRow("taal%d metode%d", taal, m) << taal << m;
}

void TstLotingStoor::stoorEnHerlaai()
{
    QFETCH(int, taal);
    QFETCH(int, metode);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, Meet);
    HoofVenster *w = taal ? p.eng() : p.afr();
    p.vee();
    ILys(w)->clickCell(1, 4);
    QCOMPARE(Lys(w)->rows(), 1 + 4 + 5 + 6);
    Metode(w, metode);
    Druk(w, QStringLiteral("cmdLoot"));
    const QMap<int, Gestoor> geloot = LysAlsGestoor(w);
    for (const Gestoor &s : geloot) {
        QVERIFY(s.been >= 1 && s.baan >= 1);
        QCOMPARE(s.uvlak, 3);
    }
    // Sorted by the user first: the store writes the same.
    Druk(w, QStringLiteral("cmdLSort"));
    Druk(w, QStringLiteral("cmdStoor(1)"));
    QCOMPARE(w->Besig, 0);
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld37"), Item100()), geloot);
    // The 800m entries are untouched.
    for (const Gestoor &s : LeesInskrywings(QStringLiteral("Atld37"), Item800()))
        QCOMPARE(s, (Gestoor{0, 0, 0}));
    // Another item, then back: the stored draw comes back.
    ILys(w)->clickCell(2, 4);
    QCOMPARE(Lys(w)->rows(), 16);
    ILys(w)->clickCell(1, 4);
    QCOMPARE(LysAlsGestoor(w), geloot);
    QVERIFY(p.boodskappe.isEmpty());
}

void TstLotingStoor::stoorSonderLoting()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) {
        Meet(g);
        g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("UPDATE Atld37 SET Been = nommer % 7, Baan = nommer % 5"));
    });
    HoofVenster *w = p.afr();
    const auto voor = LeesInskrywings(QStringLiteral("Atld37"), Item100());
    ILys(w)->clickCell(1, 4);
    Druk(w, QStringLiteral("cmdStoor(1)"));
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld37"), Item100()), voor);
}

// The fault this guards against: row references that were positions in a
// recordset pointed at other entries after a delete.
void TstLotingStoor::skraapDanStoor()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
    HoofVenster *w = p.afr();
    p.vee();
    ILys(w)->clickCell(1, 4);
    Druk(w, QStringLiteral("cmdLoot"));
    // Delete the second row's athlete (an entry in the middle of the set).
    const Ry weg = LeesLys(w).at(1);
    Lys(w)->clickCell(2, 0);
    Druk(w, QStringLiteral("cmdSkraap(1)"));
    QCOMPARE(p.boodskappe.size(), 1);
    QCOMPARE(p.boodskappe[0].text, QStringLiteral("Is u seker?"));
    QCOMPARE(p.boodskappe[0].knoppies, desktop::Knoppies::YesNo);
    QCOMPARE(Lys(w)->rows(), 15);
    const QMap<int, Gestoor> geloot = LysAlsGestoor(w);
    QVERIFY(!geloot.contains(weg.sleutel));
    Druk(w, QStringLiteral("cmdStoor(1)"));
    const auto gestoor = LeesInskrywings(QStringLiteral("Atld37"), Item100());
    QCOMPARE(gestoor, geloot);
    // The athlete's other entry stays.
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld37"), Item800()).size(), 15);
    QVERIFY(LeesInskrywings(QStringLiteral("Atld37"), Item800()).contains(weg.sleutel));
}

void TstLotingStoor::skraapNee()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 3, Meet);
    HoofVenster *w = p.eng();
    p.vee();
    ILys(w)->clickCell(1, 4);
    Druk(w, QStringLiteral("cmdLoot"));
    const auto voor = LeesLys(w).size();
    p.antwoord = desktop::Antwoord::No;
    Lys(w)->clickCell(3, 0);
    Druk(w, QStringLiteral("cmdSkraap(1)"));
    QCOMPARE(p.boodskappe.size(), 1);
    QCOMPARE(p.boodskappe[0].text, QStringLiteral("Are you sure?"));
    QCOMPARE(LeesLys(w).size(), voor);
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld37"), Item100()).size(), 15);
}

void TstLotingStoor::skraapTelLopies_data()
{
    QTest::addColumn<int>("inskrywings");
    QTest::addColumn<QString>("bane"); // "" the table's 8
    QTest::addColumn<int>("lopies");
    QTest::newRow("10 -> 9 rows, 8 lanes") << 10 << QString() << 2;
    QTest::newRow("9 -> 8 rows, 8 lanes") << 9 << QString() << 1;
    QTest::newRow("1 -> empty") << 1 << QString() << 0;
    QTest::newRow("10 -> 9 rows, 6 forced") << 10 << QStringLiteral("6") << 2;
    QTest::newRow("13 -> 12 rows, 6 forced") << 13 << QStringLiteral("6") << 2;
    QTest::newRow("14 -> 13 rows, 6 forced") << 14 << QStringLiteral("6") << 3;
}

void TstLotingStoor::skraapTelLopies()
{
    QFETCH(int, inskrywings);
    QFETCH(QString, bane);
    QFETCH(int, lopies);
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
        Prog(g, 1, Item100(), 0);
        SpanMetAtlete(g, 1, QStringLiteral("Alfa"), QStringLiteral("A"), inskrywings, Item100(), 0);
    });
    HoofVenster *w = p.afr();
    if (!bane.isEmpty())
        Bane(w, bane);
    ILys(w)->clickCell(1, 4);
    Lys(w)->clickCell(1, 0);
    QCOMPARE(w->loting().lblAantal->text(), QString::number(inskrywings));
    Druk(w, QStringLiteral("cmdSkraap(1)"));
    QCOMPARE(Lys(w)->rows(), inskrywings);
    // The count beside the list follows the delete.
    QCOMPARE(w->loting().lblAantal->text(), QString::number(inskrywings - 1));
    QCOMPARE(G().gAantLopies, lopies);
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld37"), Item100()).size(), inskrywings - 1);
}

// Entries deleted and added elsewhere after the load (the athletes tab, a
// workbook import): the store still writes each row into its own entry and
// never into another, and says which row it could not store.
void TstLotingStoor::uitveeElders()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
    HoofVenster *w = p.afr();
    p.vee();
    ILys(w)->clickCell(1, 4);
    Druk(w, QStringLiteral("cmdLoot"));
    const QMap<int, Gestoor> geloot = LysAlsGestoor(w);
    // The first athlete of team 1 loses the entry through the open entries
    // recordset, and a new athlete of team 3 is entered (a new row).
    auto &rs = G().rsAtld37;
    rs->requery();
    bool weg = false;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        if (rs->integer(QStringLiteral("nommer")) == 1001 && rs->integer(QStringLiteral("tnom")) == Item100()) {
            rs->deleteRow();
            weg = true;
            break;
        }
    QVERIFY(weg);
    G().dbMeet->execute(QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Been, Baan, Uvlak, PB1, PB2) VALUES (3099, ?, 7, 7, 3, ' ', 0)"),
                        {Item100()});
    Druk(w, QStringLiteral("cmdStoor(1)"));
    auto gestoor = LeesInskrywings(QStringLiteral("Atld37"), Item100());
    QCOMPARE(gestoor.value(3099), (Gestoor{7, 7, 3}));
    gestoor.remove(3099);
    auto verwag = geloot;
    verwag.remove(1001);
    QCOMPARE(gestoor, verwag);
    QCOMPARE(p.boodskappe.size(), 1);
    QCOMPARE(p.boodskappe[0].text,
             QStringLiteral("Die inskrywing van N1_1 V1_1 (T1) is geskrap sedert %1 gelaai is; die ry is nie gestoor nie. "
                            "Die res van die loting is gestoor.")
                 .arg(QStringLiteral("100m S- 17 Udn (1)")));
    QCOMPARE(w->Besig, 0);
}

// An entry re-keyed after the load (its athlete moved to another team, or
// merged into another athlete): the draw was made for the teams the grid
// shows, so nothing is stored; the user is told which and why, and the item
// is read again so that the grid shows the entries as they stand.
void TstLotingStoor::herskikElders_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<int>("nuweSleutel"); // the key the entry has now
    QTest::addColumn<QString>("boodskap");
    const QStringList skuif{QStringLiteral("UPDATE Atld30 SET SpanNo = 2, nommer = 99 WHERE SpanNo = 1 AND nommer = 1"),
                            QStringLiteral("UPDATE Atld37 SET nommer = 2099 WHERE nommer = 1001")};
    const QStringList saam{QStringLiteral("DELETE FROM Atld30 WHERE SpanNo = 1 AND nommer = 2"),
                           QStringLiteral("UPDATE Atld37 SET nommer = 1001 WHERE nommer = 1002")};
    QTest::newRow("moved, Afrikaans") << 0 << skuif << 2099
                                      << "Die loting van %1 is nie gestoor nie: sedert dit gelaai is, behoort die inskrywing van "
                                         "N1_1 V1_1 (T1) aan 'n ander atleet of span (geskuif of saamgevoeg). "
                                         "Die item word weer gelees; loot dit weer.";
    QTest::newRow("merged, English") << 3 << saam << 1001
                                     << "The draw of %1 was not stored: since it was loaded, the entry of N1_2 V1_2 (T1) "
                                        "belongs to another athlete or team (moved or merged). "
                                        "The item is read again; draw it again.";
}

void TstLotingStoor::herskikElders()
{
    QFETCH(int, taal);
    QFETCH(QStringList, sql);
    QFETCH(int, nuweSleutel);
    QFETCH(QString, boodskap);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, Meet);
    HoofVenster *w = taal ? p.eng() : p.afr();
    p.vee();
    ILys(w)->clickCell(1, 4);
    const int rye = Lys(w)->rows();
    Druk(w, QStringLiteral("cmdLoot"));
    for (const QString &s : sql)
        G().dbMeet->execute(s);
    const auto herskik = LeesInskrywings(QStringLiteral("Atld37"), Item100());
    Druk(w, QStringLiteral("cmdStoor(1)"));
    // Nothing stored: every entry keeps heat 0 and lane 0.
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld37"), Item100()), herskik);
    for (const Gestoor &s : herskik)
        QCOMPARE(s, (Gestoor{0, 0, 3}));
    QCOMPARE(p.boodskappe.size(), 1);
    // The message names the item, not its mark.
    QCOMPARE(p.boodskappe[0].text, boodskap.arg(taal ? QStringLiteral("100m B- 17 Ht (1)") : QStringLiteral("100m S- 17 Udn (1)")));
    QCOMPARE(w->Besig, 0);
    // The grid was read again: no drawn lanes, the entry under its new key.
    QCOMPARE(Lys(w)->rows(), rye);
    bool gevind = false;
    for (const Ry &y : LeesLys(w)) {
        QCOMPARE(y.lopie, 0);
        QCOMPARE(y.baan, 0);
        gevind = gevind || y.sleutel == nuweSleutel;
    }
    QVERIFY(gevind);
    // Drawn again, the store writes every row.
    p.vee();
    Druk(w, QStringLiteral("cmdLoot"));
    Druk(w, QStringLiteral("cmdStoor(1)"));
    QVERIFY(p.boodskappe.isEmpty());
    QCOMPARE(G().dbMeet->scalar(QStringLiteral("SELECT COUNT(*) FROM Atld37 WHERE tnom = ? AND Been >= 1 AND Baan >= 1"),
                                {Item100()}).toInt(),
             rye - 1);
}

// Relay entries: a team's save deletes its relay rows and adds them again,
// which moves every position in the relay table.
void TstLotingStoor::aflosStoor()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
    HoofVenster *w = p.afr();
    p.vee();
    ILys(w)->clickCell(3, 4);
    QCOMPARE(Lys(w)->rows(), 4);
    QCOMPARE(Lys(w)->text(1, 1), QStringLiteral(" "));
    Druk(w, QStringLiteral("cmdLoot"));
    const QMap<int, Gestoor> geloot = LysAlsGestoor(w);
    // Team 1 saved again on the teams tab: its relay row deleted and added.
    auto &rs = G().rsAtld28;
    for (rs->moveFirst(); !rs->eof();) {
        if (rs->integer(QStringLiteral("nommer")) == 1)
            rs->deleteRow();
        else
            rs->moveNext();
    }
    rs->addNew();
    rs->setValue(QStringLiteral("nommer"), 1);
    rs->setValue(QStringLiteral("tnom"), Aflos4x100());
    rs->setValue(QStringLiteral("Been"), 0);
    rs->setValue(QStringLiteral("Baan"), 0);
    rs->setValue(QStringLiteral("Uvlak"), 0);
    rs->update();
    const auto individueel = LeesInskrywings(QStringLiteral("Atld37"), Item100());
    Druk(w, QStringLiteral("cmdStoor(1)"));
    const auto gestoor = LeesInskrywings(QStringLiteral("Atld28"), Aflos4x100());
    QCOMPARE(gestoor.value(1), (Gestoor{0, 0, 0}));
    QCOMPARE(gestoor.value(2), geloot.value(2));
    QCOMPARE(gestoor.value(3), geloot.value(3));
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld37"), Item100()), individueel);
    // Loaded again, all three teams are there and can be stored.
    ILys(w)->clickCell(3, 4);
    Druk(w, QStringLiteral("cmdLoot"));
    Druk(w, QStringLiteral("cmdStoor(1)"));
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld28"), Aflos4x100()), LysAlsGestoor(w));
}

void TstLotingStoor::blankoRyWordNooitGestoor()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
    HoofVenster *w = p.afr();
    ILys(w)->clickCell(2, 4);
    Druk(w, QStringLiteral("cmdLoot"));
    const auto voor = LeesInskrywings(QStringLiteral("Atld37"), Item800());
    // A blank-card row: no reference, a key and a heat that would fit.
    Lys(w)->addItem(QStringLiteral(" \t \t \t1\t9\t0\t\t1\t \t\t\t\t1001").split(QLatin1Char('\t')));
    Lys(w)->addItem(QStringLiteral(" \t \t \t1\t10\t0\t \t1\t \t\t\t\t").split(QLatin1Char('\t')));
    Druk(w, QStringLiteral("cmdStoor(1)"));
    const auto na = LeesInskrywings(QStringLiteral("Atld37"), Item800());
    QCOMPARE(na.size(), voor.size());
    // 15 athletes over 12 places: two heats of lanes 1 to 8; no entry got
    // the blank rows' lanes 9 and 10.
    for (auto it = na.cbegin(); it != na.cend(); ++it)
        QVERIFY(it->baan >= 1 && it->baan <= 8);
}

// A write that fails half-way (here a rule in the file refuses one entry)
// leaves every entry as it was, and says so.
void TstLotingStoor::stoorAllesOfNiks()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) {
        Meet(g);
        g.sql(QStringLiteral("Tdd00.mdb"),
              QStringLiteral("CREATE TRIGGER weier BEFORE UPDATE OF Been ON Atld37 WHEN NEW.nommer = 3006 "
                             "BEGIN SELECT RAISE(ABORT, 'geweier'); END"));
    });
    HoofVenster *w = p.afr();
    p.vee();
    const auto voor = LeesInskrywings(QStringLiteral("Atld37"), Item100());
    ILys(w)->clickCell(1, 4);
    Druk(w, QStringLiteral("cmdLoot"));
    Druk(w, QStringLiteral("cmdStoor(1)"));
    QCOMPARE(p.boodskappe.size(), 1);
    QCOMPARE(p.boodskappe[0].knoppies, desktop::Knoppies::Ok);
    QVERIFY(!p.boodskappe[0].text.isEmpty());
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld37"), Item100()), voor);
    QCOMPARE(w->Besig, 0);
    // Loaded again, the list shows what is stored.
    ILys(w)->clickCell(1, 4);
    QCOMPARE(LysAlsGestoor(w), voor);
}

// A draw-all whose store of one item fails: the run is one batch, so the
// items before it are not stored either, every entry keeps what it had,
// the run stops with one message that says so and the tab is idle again.
void TstLotingStoor::lootAllesFout()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 3, [](toets::Gids &g) {
        Meet(g);
        g.sql(QStringLiteral("Tdd00.mdb"),
              QStringLiteral("CREATE TRIGGER weier BEFORE UPDATE OF Been ON Atld37 WHEN NEW.nommer = 3006 AND NEW.tnom = ? "
                             "BEGIN SELECT RAISE(ABORT, 'geweier'); END").replace(QStringLiteral("?"), QString::number(Item800())));
    });
    HoofVenster *w = p.eng();
    p.vee();
    const auto voor = LeesInskrywings(QStringLiteral("Atld37"), Item800());
    const auto voor100 = LeesInskrywings(QStringLiteral("Atld37"), Item100());
    Druk(w, QStringLiteral("cmdMerk"));
    Druk(w, QStringLiteral("cmdAloot"));
    QCOMPARE(p.boodskappe.size(), 1);
    QVERIFY(p.boodskappe[0].text.endsWith(QStringLiteral(" Nothing of this draw run was stored.")));
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld37"), Item100()), voor100);
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld37"), Item800()), voor);
    for (const Gestoor &s : LeesInskrywings(QStringLiteral("Atld28"), Aflos4x100()))
        QCOMPARE(s.been, 0); // the run stopped before the relay
    QCOMPARE(w->Besig, 0);
    QVERIFY(w->loting().pbarLoot->isHidden());
}

// Each window stores through its own list: a load in the other window in
// between does not redirect the store.
void TstLotingStoor::taalVensters()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
    HoofVenster *a = p.afr();
    HoofVenster *e = p.eng();
    ILys(a)->clickCell(1, 4);
    Druk(a, QStringLiteral("cmdLoot"));
    const auto geloot = LysAlsGestoor(a);
    ILys(e)->clickCell(2, 4);
    QCOMPARE(G().gHuidigeTnom, Item800());
    Druk(a, QStringLiteral("cmdStoor(1)"));
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld37"), Item100()), geloot);
    for (const Gestoor &s : LeesInskrywings(QStringLiteral("Atld37"), Item800()))
        QCOMPARE(s, (Gestoor{0, 0, 0}));
    QCOMPARE(Lys(e)->text(0, 3), QStringLiteral("Heat"));
    QCOMPARE(Lys(a)->text(0, 3), QStringLiteral("Udn"));
}


namespace {

// The 100m with heats (round 3) and a final (round 0): six athletes ran the
// heats (their results stored), the first three of them qualified and have
// a final entry each.
void HeatsEnFinaal(toets::Gids &g)
{
    Prog(g, 1, Item100(), 3);
    Prog(g, 2, Item100(), 0);
    Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("T1"));
    for (int a = 1; a <= 6; ++a) {
        Atleet(g, 1, a, QStringLiteral("N%1").arg(a), QStringLiteral("V%1").arg(a));
        Inskryf(g, AtleetSleutel(1, a), Item100(), 3, QStringLiteral("11.%1").arg(10 + a), 11 + a / 10.0, 1, a);
        if (a <= 3)
            Inskryf(g, AtleetSleutel(1, a), Item100(), 0);
    }
    g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("UPDATE Atld37 SET Pres = 11 + Baan / 10.0 WHERE Uvlak = 3"));
}

} // namespace

void TstLotingStoor::alleVlakkeFinaal_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("alles");
    QTest::newRow("afr single item") << 0 << false;
    QTest::newRow("eng single item") << 3 << false;
    QTest::newRow("afr draw all marked") << 0 << true;
    QTest::newRow("eng draw all marked") << 3 << true;
}

// A final drawn with every round listed stores only the final's entries:
// the heats' results stay in the heats, and no qualifier gets a second
// final entry.
void TstLotingStoor::alleVlakkeFinaal()
{
    QFETCH(int, taal);
    QFETCH(bool, alles);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, HeatsEnFinaal);
    HoofVenster *w = taal ? p.eng() : p.afr();
    w->loting().chkVlak->setChecked(true);
    Bane(w, QStringLiteral("8"));
    const int finaal = ItemLysRy(w, Item100(), 0);
    QVERIFY(finaal > 0);
    p.vee();
    if (alles) {
        for (int r = 1; r < ILys(w)->rows(); ++r)
            ILys(w)->setText(r, 0, r == finaal ? QStringLiteral("x") : QString());
        Druk(w, QStringLiteral("cmdAloot"));
    } else {
        ILys(w)->clickCell(finaal, 4);
        QCOMPARE(Lys(w)->rows(), 10); // every round listed
        Druk(w, QStringLiteral("cmdLoot"));
        // The heats' rows keep their own round, heat and lane.
        for (const Ry &y : LeesLys(w))
            if (y.vlak == 3)
                QCOMPARE(y.lopie, 1);
        Druk(w, QStringLiteral("cmdStoor(1)"));
    }
    QVERIFY(p.boodskappe.isEmpty());
    auto &g = p.gids();
    QCOMPARE(g.tel(QStringLiteral("Tdd00.mdb"), QStringLiteral("SELECT count(*) FROM Atld37 WHERE Uvlak = 3 AND Pres > 0 "
                                                               "AND Been = 1 AND Baan = nommer - 1000")),
             6);
    QCOMPARE(g.tel(QStringLiteral("Tdd00.mdb"), QStringLiteral("SELECT count(*) FROM Atld37 WHERE Uvlak = 0")), 3);
    if (!alles) // the run draws an item number once, at its first row (the heats)
        QCOMPARE(g.tel(QStringLiteral("Tdd00.mdb"), QStringLiteral("SELECT count(*) FROM Atld37 WHERE Uvlak = 0 AND Been = 1 "
                                                                   "AND Baan >= 1")),
                 3);
    QCOMPARE(g.tel(QStringLiteral("Tdd00.mdb"), QStringLiteral("SELECT count(DISTINCT nommer) FROM Atld37 WHERE Uvlak = 0")),
             3);
}

void TstLotingStoor::elders_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<QString>("boodskap");
    QTest::newRow("Afrikaans") << 0
                               << QStringLiteral("Die loting van %1 is nie gestoor nie: sedert dit gelaai is, is die rondte, "
                                                 "uitdun of baan van N1_1 V1_1 (T1) elders verander. Die item word weer "
                                                 "gelees; loot dit weer.");
    QTest::newRow("English") << 3
                             << QStringLiteral("The draw of %1 was not stored: since it was loaded, the round, heat or lane "
                                               "of N1_1 V1_1 (T1) was changed elsewhere. The item is read again; draw it "
                                               "again.");
}

// Another copy of the program stores a lane for one entry between this
// window's load and its store: nothing of this draw is written over it.
void TstLotingStoor::elders()
{
    QFETCH(int, taal);
    QFETCH(QString, boodskap);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, Meet);
    HoofVenster *w = taal ? p.eng() : p.afr();
    p.vee();
    ILys(w)->clickCell(1, 4);
    Druk(w, QStringLiteral("cmdLoot"));
    p.gids().sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("UPDATE Atld37 SET Been = 7, Baan = 7 WHERE nommer = 1001 AND tnom = ?"),
                 {Item100()});
    Druk(w, QStringLiteral("cmdStoor(1)"));
    QCOMPARE(p.tekste(), QStringList{boodskap.arg(taal ? QStringLiteral("100m B- 17 Ht (1)") : QStringLiteral("100m S- 17 Udn (1)"))});
    QCOMPARE(p.gids().tel(QStringLiteral("Tdd00.mdb"), QStringLiteral("SELECT count(*) FROM Atld37 WHERE tnom = ? AND Been > 0"),
                          {Item100()}),
             1);
    QCOMPARE(p.gids().tel(QStringLiteral("Tdd00.mdb"),
                          QStringLiteral("SELECT count(*) FROM Atld37 WHERE nommer = 1001 AND Been = 7 AND Baan = 7")),
             1);
}

void TstLotingStoor::eieLotingAnderVenster_data()
{
    QTest::addColumn<int>("taal");
    QTest::newRow("afr") << 0;
    QTest::newRow("eng") << 3;
}

// The other language window draws the same item and stores its draw
// between this window's draw and its store: that is the program's own
// work, not another copy's. This window's store writes the draw it shows,
// the user's last word, without a word.
void TstLotingStoor::eieLotingAnderVenster()
{
    QFETCH(int, taal);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, Meet);
    HoofVenster *w = taal ? p.eng() : p.afr();
    HoofVenster *a = taal ? p.afr() : p.eng();
    ILys(w)->clickCell(1, 4);
    Druk(w, QStringLiteral("cmdLoot"));
    const QMap<int, Gestoor> hier = LysAlsGestoor(w);
    ILys(a)->clickCell(1, 4);
    Druk(a, QStringLiteral("cmdLoot"));
    for (int i = 0; i < 20 && LysAlsGestoor(a) == hier; ++i)
        Druk(a, QStringLiteral("cmdLoot")); // a draw that differs from this window's
    QVERIFY(LysAlsGestoor(a) != hier);
    Druk(a, QStringLiteral("cmdStoor(1)"));
    p.vee();
    Druk(w, QStringLiteral("cmdStoor(1)"));
    QCOMPARE(p.tekste(), QStringList());
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld37"), Item100()), hier);
}

void TstLotingStoor::nuweInskrywing_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("eie"); // entered on this window's athletes tab, else by another copy
    QTest::addColumn<QString>("boodskap");
    const QString af = QStringLiteral(
        "Die inskrywings van Carl Cc (T1) is gestoor sedert 100m S- 17 Udn (1) gelaai is en staan nie in die loting "
        "nie: hulle het geen uitdun of baan nie. Loot die item weer om hulle te plaas.");
    const QString en = QStringLiteral(
        "The entries of Carl Cc (T1) were stored since 100m B- 17 Ht (1) was loaded and are not in the draw: they have "
        "no heat or lane. Draw the item again to place them.");
    QTest::newRow("afr, other copy") << 0 << false << af;
    QTest::newRow("afr, this window") << 0 << true << af;
    QTest::newRow("eng, other copy") << 3 << false << en;
    QTest::newRow("eng, this window") << 3 << true << en;
}

// An athlete entered for the round after its draw was shown: the store of
// that draw leaves him without a heat or lane. It says so, naming him, and
// the list is read again, the draw stored and him without a heat.
void TstLotingStoor::nuweInskrywing()
{
    QFETCH(int, taal);
    QFETCH(bool, eie);
    QFETCH(QString, boodskap);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [](toets::Gids &g) {
        Meet(g);
        Atleet(g, 1, 9, QStringLiteral("Carl"), QStringLiteral("Cc"));
        // The entry grids list the items of the meet's ages.
        g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("DELETE FROM Atld00"));
        g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("INSERT INTO Atld00 (Opm, Plek, Datum, MinGrens, MaxGrens, AtItems) "
                                                          "VALUES ('Toets', 'Baan', '2027-03-14', 8, 25, 4)"));
    });
    HoofVenster *w = taal ? p.eng() : p.afr();
    ILys(w)->clickCell(1, 4);
    Druk(w, QStringLiteral("cmdLoot"));
    QCOMPARE(Lys(w)->rows(), 16);
    const QMap<int, Gestoor> geloot = LysAlsGestoor(w);
    if (eie) {
        hulp::KiesSpan(w, 1);
        hulp::KiesAtleet(w, QStringLiteral("Carl"));
        hulp::Klik(hulp::Items(w), hulp::RyVanItem(hulp::Items(w), Item100()));
        hulp::Knop(w, QStringLiteral("cmdStoor(0)"))->click();
    } else {
        Inskryf(p.gids(), AtleetSleutel(1, 9), Item100(), 3);
    }
    QCOMPARE(p.gids().tel(QStringLiteral("Tdd00.mdb"), QStringLiteral("SELECT count(*) FROM Atld37 WHERE nommer = 1009 AND "
                                                                      "tnom = ? AND Uvlak = 3"),
                          {Item100()}),
             1);
    // The item's mark ticked: the draw shown stays.
    ILys(w)->clickCell(1, 0);
    QCOMPARE(Lys(w)->rows(), 16);
    p.vee();
    Druk(w, QStringLiteral("cmdStoor(1)"));
    QCOMPARE(p.tekste(), QStringList{boodskap});
    QCOMPARE(w->Besig, 0);
    // The draw shown is stored, Carl without a heat; the list shows it.
    auto na = LeesInskrywings(QStringLiteral("Atld37"), Item100());
    QCOMPARE(na.take(1009), (Gestoor{0, 0, 3}));
    QCOMPARE(na, geloot);
    QCOMPARE(Lys(w)->rows(), 17);
    QCOMPARE(LysAlsGestoor(w), LeesInskrywings(QStringLiteral("Atld37"), Item100()));
    // Drawn again, the draw stores with him.
    p.vee();
    Druk(w, QStringLiteral("cmdLoot"));
    Druk(w, QStringLiteral("cmdStoor(1)"));
    QCOMPARE(p.tekste(), QStringList());
    QCOMPARE(LeesInskrywings(QStringLiteral("Atld37"), Item100()), LysAlsGestoor(w));
    QVERIFY(LysAlsGestoor(w).value(1009).been >= 1);
}

QTEST_MAIN(TstLotingStoor)
#include "tst_lotingstoor.moc"
