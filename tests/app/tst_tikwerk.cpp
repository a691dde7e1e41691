// What the secretary typed and has not saved stays on screen through every
// refill the program makes by itself (a click, the window switch, another
// tab's or another copy's write), and each save rests on what its own tab
// showed: on one desk, and with a second copy (a second connection on the
// same file) writing meanwhile; in both language windows.

#include "app/tikhulp.h"
#include "athletes/atleethulp.h"
#include "draw/lotinghulp.h"

#include "app/program.h"
#include "data/globaal.h"
#include "data/suitebou.h"

#include <QLineEdit>
#include <QTest>

using namespace toets;
using namespace hulp;
using namespace tik;

namespace {

int Aflos() { return T(17, "S", 13); }

// Team "Een" with Bert Bb and Carl Cc; Bert entered for the 100m, the team
// for the 4x100m with a seed time of 46.0.
void Een(Gids &g)
{
    g.sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, Vrgee, Tel) VALUES (?, 'Een', 'EEN', 1, '111')"),
          {kSpan});
    Atleet(g, kSpan, 1, QStringLiteral("Bert"), QStringLiteral("Bb"), QStringLiteral("S"), 13, 11);
    Atleet(g, kSpan, 2, QStringLiteral("Carl"), QStringLiteral("Cc"), QStringLiteral("S"), 13, 12);
    // In the 100m's first round on the program.
    Inskrywing(g, AtleetSleutel(kSpan, 1), Item100(), 0, 0, QStringLiteral("12.50"), 12.5);
    g.sql(kMeet, QStringLiteral("UPDATE Atld37 SET Uvlak = (SELECT MAX(UFvlak) FROM Atld40 WHERE Tabverw = ? AND UFvlak < 5) "
                                "WHERE nommer = ?"),
          {Item100(), AtleetSleutel(kSpan, 1)});
    g.sql(kMeet, QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Rk, PB1, PB2) "
                                "VALUES (?, ?, 0, 0, 0, 0, 0, 0, 0, ' ', '46.00', 46)"),
          {kSpan, Aflos()});
}

QLineEdit *Kas(HoofVenster *w, const char *naam) { return Kry<QLineEdit>(w, QString::fromLatin1(naam)); }

int RelayRy(HoofVenster *w)
{
    return RyVanItem(Items(w, 1), Aflos());
}

// The 100m's row on the draw tab, clicked: its entries are listed.
void Kies100(HoofVenster *w)
{
    const int r = lt::ItemLysRy(w, Item100(), IntreeVlak(Item100()));
    QVERIFY(r > 0);
    lt::ILys(w)->clickCell(r, 4);
}

// The 100m drawn and stored on the draw tab.
void LootEnStoor(HoofVenster *w)
{
    Kies100(w);
    lt::Druk(w, QStringLiteral("cmdLoot"));
    lt::Druk(w, QStringLiteral("cmdStoor(1)"));
}

QString Van(ProgramLoop &p, int nommer)
{
    return Waarde(p.gids(), QStringLiteral("SELECT Van FROM Atld30 WHERE SpanNo = ? AND nommer = ?"), {kSpan, nommer}).toString();
}

} // namespace

class TstTikwerk : public QObject {
    Q_OBJECT
private slots:
    // One desk: a correction and a new row typed, the language switched
    // and back (with and without a save before): both stay on screen and
    // each row's save stores it, with no message.
    void wisselTaal_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("eersStoor");
        for (int taal : {0, 3})
            for (bool stoor : {true, false})
                QTest::addRow("%s, %s", taal ? "eng" : "afr", stoor ? "save before" : "no save") << taal << stoor;
    }
    void wisselTaal()
    {
        QFETCH(int, taal);
        QFETCH(bool, eersStoor);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Een);
        HoofVenster *w = Venster(p, taal);
        KiesSpan(w, kSpan);
        if (eersStoor) {
            KiesAtleet(w, QStringLiteral("Bert"));
            Lys(w)->editCell(Ry(w, QStringLiteral("Bert")), 8, QStringLiteral("B-1"));
            QCOMPARE(Stoor(p, w), QString());
        }
        KiesAtleet(w, QStringLiteral("Carl"));
        Lys(w)->editCell(Ry(w, QStringLiteral("Carl")), 1, QStringLiteral("Coetzee"));
        const int nuut = NuweRy(w);
        Lys(w)->editCell(nuut, 0, QStringLiteral("Koos"));
        Lys(w)->editCell(nuut, 1, QStringLiteral("Kk"));
        Program::instance().wisselTaal(w);
        Program::instance().wisselTaal(Venster(p, taal ? 0 : 3));
        QCOMPARE(Lys(w)->text(Ry(w, QStringLiteral("Carl")), 1), QStringLiteral("Coetzee"));
        QVERIFY(Ry(w, QStringLiteral("Koos")) > 0);
        // The row selected before the switch is still the one selected.
        QCOMPARE(Lys(w)->text(Lys(w)->row(), 0), QStringLiteral("Koos"));
        QCOMPARE(Stoor(p, w), QString());
        KiesAtleet(w, QStringLiteral("Carl"));
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Van(p, 2), QStringLiteral("Coetzee"));
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = ? AND Naam = 'Koos' AND Van = 'Kk'"),
                     {kSpan}),
                 1);
        if (eersStoor)
            QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT ID FROM Atld30 WHERE SpanNo = ? AND nommer = 1"), {kSpan}).toString(),
                     QStringLiteral("B-1"));
        // Edit again, save again.
        Lys(w)->editCell(Ry(w, QStringLiteral("Carl")), 1, QStringLiteral("Coetzer"));
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Van(p, 2), QStringLiteral("Coetzer"));
    }

    // One desk: a surname typed, then another tab writes (the draw stored,
    // the handicap factors set); back in the typed row a cell clicked and
    // another typed: the save stores both, with no message.
    void anderBladSkryf_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("knop");
        for (int taal : {0, 3})
            for (const char *knop : {"draw", "cmdVgeeA", "cmdVgee1"})
                QTest::addRow("%s, %s", taal ? "eng" : "afr", knop) << taal << QString::fromLatin1(knop);
    }
    void anderBladSkryf()
    {
        QFETCH(int, taal);
        QFETCH(QString, knop);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Een);
        HoofVenster *w = Venster(p, taal);
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Bert"));
        const int r = Ry(w, QStringLiteral("Bert"));
        Lys(w)->editCell(r, 1, QStringLiteral("Botha"));
        p.vee();
        if (knop == QLatin1String("draw"))
            LootEnStoor(w);
        else
            Knop(w, knop)->click();
        QVERIFY2(p.tekste().isEmpty(), qPrintable(p.tekste().join(QLatin1Char('|'))));
        Lys(w)->clickCell(r, 8);
        QCOMPARE(Lys(w)->text(r, 1), QStringLiteral("Botha"));
        Lys(w)->editCell(r, 8, QStringLiteral("B-9"));
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Van(p, 1), QStringLiteral("Botha"));
        QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT ID FROM Atld30 WHERE SpanNo = ? AND nommer = 1"), {kSpan}).toString(),
                 QStringLiteral("B-9"));
    }

    // One desk, the teams tab: an e-mail address and a seed time typed, the
    // handicap factors set, then the save: no message, everything stored.
    void spanTikVoorgee_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("knop");
        for (int taal : {0, 3})
            for (const char *knop : {"cmdVgeeA", "cmdVgee1"})
                QTest::addRow("%s, %s", taal ? "eng" : "afr", knop) << taal << QString::fromLatin1(knop);
    }
    void spanTikVoorgee()
    {
        QFETCH(int, taal);
        QFETCH(QString, knop);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Een);
        HoofVenster *w = Venster(p, taal);
        KliekSpan(w, kSpan);
        Kas(w, "txtEpos")->setText(QStringLiteral("een@skool.example"));
        Items(w, 1)->editCell(RelayRy(w), 0, QStringLiteral("45.50"));
        QCOMPARE(Stoor(p, w, qPrintable(knop)), QString());
        QCOMPARE(Kas(w, "txtEpos")->text(), QStringLiteral("een@skool.example"));
        const QString vrgee = Kas(w, "txtVrgee")->text();
        QCOMPARE(Stoor(p, w, "cmdSStoor"), QString());
        QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT Epos FROM Atld20 WHERE nommer = 20")).toString(),
                 QStringLiteral("een@skool.example"));
        QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT Vrgee FROM Atld20 WHERE nommer = 20")).toDouble(), TeksGetal(vrgee));
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 20 AND PB2 = 45.5")), 1);
    }

    // One desk: the draw stored on the draw tab moves Bert's heat and lane;
    // a seed time then typed for him (or a new item marked) is stored with
    // no "changed elsewhere", and the draw stays.
    void geenValsWeiering_data() { Tale(); }
    void geenValsWeiering()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Een);
        HoofVenster *w = Venster(p, taal);
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Bert"));
        LootEnStoor(w);
        const int sleutel = AtleetSleutel(kSpan, 1);
        const QString trek = QStringLiteral("SELECT Been || '/' || Baan FROM Atld37 WHERE nommer = ? AND tnom = ?");
        const QString geloot = Waarde(p.gids(), trek, {sleutel, Item100()}).toString();
        QVERIFY(geloot != QStringLiteral("0/0"));
        Items(w)->editCell(RyVanItem(Items(w), Item100()), 0, QStringLiteral("12.40"));
        const int ander = RyVanItem(Items(w), T(2, "S", 13));
        Klik(Items(w), ander);
        Items(w)->editCell(ander, 0, QStringLiteral("25.00"));
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld37 WHERE nommer = ? AND tnom = ? AND PB2 = 12.4"),
                     {sleutel, Item100()}),
                 1);
        QCOMPARE(Waarde(p.gids(), trek, {sleutel, Item100()}).toString(), geloot);
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld37 WHERE nommer = ? AND tnom = ? AND PB2 = 25"),
                     {sleutel, T(2, "S", 13)}),
                 1);
    }

    // Two desks: another copy saves the team (its telephone, its factor, the
    // relay's seed time, or withdraws the relay) after this window showed
    // it; this window reads the meet again on another tab, then saves the
    // team with an e-mail address typed. A field the save writes is refused,
    // naming it, with the typing kept; what the save does not write stays.
    void spanStoor_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("veld");
        const QString tel = QStringLiteral("UPDATE Atld20 SET Tel = '999' WHERE nommer = 20");
        const QString vrgee = QStringLiteral("UPDATE Atld20 SET Vrgee = 2.5 WHERE nommer = 20");
        const QString pb = QStringLiteral("UPDATE Atld28 SET PB1 = '44.50', PB2 = 44.5 WHERE nommer = 20");
        const QString weg = QStringLiteral("DELETE FROM Atld28 WHERE nommer = 20");
        for (int taal : {0, 3}) {
            const char *t = taal ? "eng" : "afr";
            QTest::addRow("%s, telephone", t) << taal << tel << (taal ? "Telephone" : "Telefoon");
            QTest::addRow("%s, ratio", t) << taal << vrgee << (taal ? "Ratio" : "Voorgee");
            QTest::addRow("%s, relay seed time", t) << taal << pb << "";
            QTest::addRow("%s, relay withdrawn", t) << taal << weg << "";
        }
    }
    void spanStoor()
    {
        QFETCH(int, taal);
        QFETCH(QString, sql);
        QFETCH(QString, veld);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Een);
        HoofVenster *w = Venster(p, taal);
        KliekSpan(w, kSpan);
        QCOMPARE(Kas(w, "txtTel")->text(), QStringLiteral("111"));
        const QString voor = Waarde(p.gids(), QStringLiteral("SELECT Tel || '|' || Vrgee FROM Atld20 WHERE nommer = 20")).toString();
        p.gids().sql(kMeet, sql);
        const QString daarna = Waarde(p.gids(), QStringLiteral("SELECT Tel || '|' || Vrgee FROM Atld20 WHERE nommer = 20")).toString();
        const QString aflos = QStringLiteral("SELECT COUNT(*) || '|' || IFNULL(MAX(PB2), '') FROM Atld28 WHERE nommer = 20");
        const QString aflosDaarna = Waarde(p.gids(), aflos).toString();
        // The draw tab reads the meet again; the teams tab still shows what
        // it read.
        Kies100(w);
        Kas(w, "txtEpos")->setText(QStringLiteral("een@skool.example"));
        const QString epos = QStringLiteral("SELECT IFNULL(Epos, '') FROM Atld20 WHERE nommer = 20");
        const QString teks = Stoor(p, w, "cmdSStoor");
        QCOMPARE(Waarde(p.gids(), aflos).toString(), aflosDaarna);
        if (veld.isEmpty()) {
            QCOMPARE(teks, QString());
            QCOMPARE(Waarde(p.gids(), epos).toString(), QStringLiteral("een@skool.example"));
            QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT Tel || '|' || Vrgee FROM Atld20 WHERE nommer = 20")).toString(),
                     voor);
            return;
        }
        QVERIFY2(teks.contains(QStringLiteral(" (") + veld + QLatin1Char(')')), qPrintable(teks));
        QCOMPARE(Waarde(p.gids(), epos).toString(), QString());
        QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT Tel || '|' || Vrgee FROM Atld20 WHERE nommer = 20")).toString(),
                 daarna);
        QCOMPARE(Kas(w, "txtEpos")->text(), QStringLiteral("een@skool.example"));
        // The second save keeps the typing over what the other copy stored.
        QCOMPARE(Stoor(p, w, "cmdSStoor"), QString());
        QCOMPARE(Waarde(p.gids(), epos).toString(), QStringLiteral("een@skool.example"));
        QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT Tel || '|' || Vrgee FROM Atld20 WHERE nommer = 20")).toString(),
                 daarna);
    }

    // Two desks, or the other window: another copy writes while a cell of
    // a stored athlete, a new athlete row, a team's box and the relay grid
    // hold typing; the refill the next clicks make keeps all of it, and the
    // saves store it.
    void anderKopieSkryf_data() { Tale(); }
    void anderKopieSkryf()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Een);
        HoofVenster *w = Venster(p, taal);
        KliekSpan(w, kSpan);
        Lys(w)->editCell(Ry(w, QStringLiteral("Carl")), 1, QStringLiteral("Coetzee"));
        const int nuut = NuweRy(w);
        Lys(w)->editCell(nuut, 0, QStringLiteral("Koos"));
        Lys(w)->editCell(nuut, 1, QStringLiteral("Kk"));
        const QString voorlopig = Lys(w)->text(nuut, 6);
        Kas(w, "txtBestuurder")->setText(QStringLiteral("Mnr. Nel"));
        Items(w, 1)->editCell(RelayRy(w), 0, QStringLiteral("45.00"));
        // The other copy stores an athlete under the new row's provisional
        // number and renames Bert.
        p.gids().sql(kMeet, QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud) VALUES (?, ?, 'Dan', 'Dd', 'S', 13)"),
                     {kSpan, voorlopig.toInt()});
        p.gids().sql(kMeet, QStringLiteral("UPDATE Atld30 SET Van = 'Brand' WHERE SpanNo = ? AND nommer = 1"), {kSpan});
        KliekSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Bert"));
        QCOMPARE(Lys(w)->text(Ry(w, QStringLiteral("Bert")), 1), QStringLiteral("Brand"));
        QVERIFY(Ry(w, QStringLiteral("Dan")) > 0);
        QCOMPARE(Lys(w)->text(Ry(w, QStringLiteral("Carl")), 1), QStringLiteral("Coetzee"));
        const int koos = Ry(w, QStringLiteral("Koos"));
        QVERIFY(koos > 0);
        QCOMPARE(Lys(w)->text(koos, 1), QStringLiteral("Kk"));
        QVERIFY(Lys(w)->text(koos, 6) != voorlopig); // moved on past Dan's number
        QCOMPARE(Kas(w, "txtBestuurder")->text(), QStringLiteral("Mnr. Nel"));
        QCOMPARE(Items(w, 1)->text(RelayRy(w), 0), QStringLiteral("45.00"));
        // Deleting the new row asks nothing about Dan, and leaves him.
        Lys(w)->clickCell(koos, 0);
        QCOMPARE(Stoor(p, w, "cmdSkraap(0)"), QString());
        QCOMPARE(Ry(w, QStringLiteral("Koos")), -1);
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE Naam = 'Dan'")), 1);
        // The saves store the typing.
        KiesAtleet(w, QStringLiteral("Carl"));
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Van(p, 2), QStringLiteral("Coetzee"));
        QCOMPARE(Stoor(p, w, "cmdSStoor"), QString());
        QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT Bestuurder FROM Atld20 WHERE nommer = 20")).toString(),
                 QStringLiteral("Mnr. Nel"));
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = 20 AND PB2 = 45")), 1);
    }

    // A new team row whose number another copy stores meanwhile: the click
    // on it keeps it (moved on to the next number) with its name, and its
    // save stores a team of its own.
    void nuweSpanNommerGeneem_data() { Tale(); }
    void nuweSpanNommerGeneem()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Een);
        HoofVenster *w = Venster(p, taal);
        Knop(w, QStringLiteral("cmdNSpan"))->click();
        const int ry = w->spanne().flxSpan[1]->rows() - 1;
        const int nommer = int(TeksGetal(w->spanne().flxSpan[1]->text(ry, 3)));
        w->spanne().flxSpan[1]->editCell(ry, 0, QStringLiteral("Twee"));
        w->spanne().flxSpan[1]->editCell(ry, 1, QStringLiteral("TWE"));
        Kas(w, "txtTel")->setText(QStringLiteral("222"));
        p.gids().sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort) VALUES (?, 'Ander', 'AND')"), {nommer});
        w->spanne().flxSpan[1]->clickCell(ry, 0);
        const int r = w->spanne().flxSpan[1]->row();
        QCOMPARE(w->spanne().flxSpan[1]->text(r, 0), QStringLiteral("Twee"));
        QVERIFY(int(TeksGetal(w->spanne().flxSpan[1]->text(r, 3))) != nommer);
        QCOMPARE(Kas(w, "txtTel")->text(), QStringLiteral("222"));
        QCOMPARE(Stoor(p, w, "cmdSStoor"), QString());
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE Naam = 'Twee' AND Tel = '222' AND nommer <> ?"),
                     {nommer}),
                 1);
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE Naam = 'Ander' AND nommer = ?"), {nommer}), 1);
    }

    // Another copy stores an athlete in the team and corrects Carl; this
    // window saves Bert (no conflict) and clicks Carl: the list shows both.
    void klikNaStoor_data() { Tale(); }
    void klikNaStoor()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Een);
        HoofVenster *w = Venster(p, taal);
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Bert"));
        p.gids().sql(kMeet, QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud) VALUES (?, 9, 'Dan', 'Dd', 'S', 13)"),
                     {kSpan});
        p.gids().sql(kMeet, QStringLiteral("UPDATE Atld30 SET Van = 'Coetzee' WHERE SpanNo = ? AND nommer = 2"), {kSpan});
        Lys(w)->editCell(Ry(w, QStringLiteral("Bert")), 8, QStringLiteral("B-1"));
        QCOMPARE(Stoor(p, w), QString());
        KiesAtleet(w, QStringLiteral("Carl"));
        QVERIFY(Ry(w, QStringLiteral("Dan")) > 0);
        QCOMPARE(Lys(w)->text(Ry(w, QStringLiteral("Carl")), 1), QStringLiteral("Coetzee"));
        QCOMPARE(Lys(w)->text(Ry(w, QStringLiteral("Bert")), 8), QStringLiteral("B-1"));
    }

    // A draw shown and not stored stays when anything is written (another
    // copy, this window's athletes tab) and the item's mark is ticked; the
    // store then stores it.
    void ongestoordeLoting_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("eie");
        for (int taal : {0, 3})
            for (bool eie : {false, true})
                QTest::addRow("%s, %s", taal ? "eng" : "afr", eie ? "this window" : "other copy") << taal << eie;
    }
    void ongestoordeLoting()
    {
        QFETCH(int, taal);
        QFETCH(bool, eie);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Een);
        HoofVenster *w = Venster(p, taal);
        Kies100(w);
        lt::Druk(w, QStringLiteral("cmdLoot"));
        const QMap<int, lt::Gestoor> geloot = [&] {
            QMap<int, lt::Gestoor> m;
            for (const lt::Ry &y : lt::LeesLys(w))
                m.insert(y.sleutel, {y.lopie, y.baan, y.vlak});
            return m;
        }();
        QVERIFY(!geloot.isEmpty());
        if (eie) {
            KiesSpan(w, kSpan);
            KiesAtleet(w, QStringLiteral("Carl"));
            Lys(w)->editCell(Ry(w, QStringLiteral("Carl")), 8, QStringLiteral("C-1"));
            QCOMPARE(Stoor(p, w), QString());
        } else {
            p.gids().sql(kMeet, QStringLiteral("UPDATE Atld30 SET ID = 'X' WHERE SpanNo = ? AND nommer = 2"), {kSpan});
        }
        const int r = lt::ItemLysRy(w, Item100(), IntreeVlak(Item100()));
        lt::ILys(w)->clickCell(r, 0);
        QMap<int, lt::Gestoor> nou;
        for (const lt::Ry &y : lt::LeesLys(w))
            nou.insert(y.sleutel, {y.lopie, y.baan, y.vlak});
        QCOMPARE(nou, geloot);
        p.vee();
        lt::Druk(w, QStringLiteral("cmdStoor(1)"));
        QVERIFY2(p.tekste().isEmpty(), qPrintable(p.tekste().join(QLatin1Char('|'))));
        QCOMPARE(lt::LeesInskrywings(QStringLiteral("Atld37"), Item100()), geloot);
        // Drawn again and stored again: the store rests on the draw it
        // stored, not on the load before it.
        lt::Metode(w, 1);
        lt::Druk(w, QStringLiteral("cmdLoot"));
        lt::Druk(w, QStringLiteral("cmdStoor(1)"));
        QVERIFY2(p.tekste().isEmpty(), qPrintable(p.tekste().join(QLatin1Char('|'))));
        QMap<int, lt::Gestoor> weer;
        for (const lt::Ry &y : lt::LeesLys(w))
            weer.insert(y.sleutel, {y.lopie, y.baan, y.vlak});
        QCOMPARE(lt::LeesInskrywings(QStringLiteral("Atld37"), Item100()), weer);
    }
};

QTEST_MAIN(TstTikwerk)
#include "tst_tikwerk.moc"
