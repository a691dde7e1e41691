// Typing and every button stay with the record the user typed for or
// picked: a number or rowid that the meet hands out again after a delete
// never carries them onto another athlete or team, an athlete moved to
// another team is never stored twice, and the window's own moves, links,
// draws and multi-event writes neither drop typing nor refuse its save. In
// both language windows; the second copy of the program is a second
// connection on the same file.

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


bool En(int taal) { return taal != 0; }

QVariant Rowid(ProgramLoop &p, const QString &waar, const QVariantList &params = {})
{
    return Waarde(p.gids(), QStringLiteral("SELECT rowid FROM Atld30 WHERE ") + waar, params);
}

// Another copy deletes Carl and stores Dan, who takes his number and (the
// last row) his rowid.
void DanVirCarl(ProgramLoop &p, const QString &van = QStringLiteral("Dd"))
{
    const QVariant rowid = Rowid(p, QStringLiteral("Naam = 'Carl'"));
    p.gids().sql(kMeet, QStringLiteral("DELETE FROM Atld30 WHERE Naam = 'Carl'"));
    Atleet(p.gids(), kSpan, 2, QStringLiteral("Dan"), van, QStringLiteral("S"), 13, 13);
    QCOMPARE(Rowid(p, QStringLiteral("Naam = 'Dan'")), rowid);
}

QString Geskuif(int taal, const QString &wie, const QString &span)
{
    return (En(taal) ? QStringLiteral("%1 was moved elsewhere to the team %2 meanwhile; choose that team to work with the "
                                      "athlete. Nothing was changed.")
                     : QStringLiteral("%1 is intussen elders na die span %2 geskuif; kies daardie span om met die atleet te "
                                      "werk. Niks is verander nie."))
        .arg(wie, span);
}

QString Veld(ProgramLoop &p, const char *veld, const QString &naam)
{
    return Waarde(p.gids(), QStringLiteral("SELECT IFNULL(%1, '') FROM Atld30 WHERE Naam = ?").arg(QString::fromLatin1(veld)),
                  {naam})
        .toString();
}

} // namespace

class TstEieRekord : public QObject {
    Q_OBJECT
private slots:
    // Carl's ID or surname typed; another copy deletes him and stores Dan
    // under his number and rowid. Nothing the program wrote tells that from
    // a correction of his names: with a click first or not, the row shows
    // Dan as stored with the typing over him, and the save is refused once,
    // naming the record as stored now. Nothing is written to Dan until a
    // second save, the user's choice; nobody is stored twice.
    void nommerWeerUitgedeel_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("kolom");
        QTest::addColumn<bool>("klik");
        QTest::addColumn<QString>("van"); // Dan's surname: another, or Carl's own
        for (int taal : {0, 3})
            for (int kolom : {8, 1})
                for (bool klik : {true, false})
                    for (const char *van : {"Dd", "Cc"}) {
                        if (kolom == 1 && QLatin1String(van) == QLatin1String("Cc"))
                            continue;
                        QTest::addRow("%s, %s, %s, Dan %s", taal ? "eng" : "afr", kolom == 8 ? "ID" : "surname",
                                      klik ? "click first" : "save at once", van)
                            << taal << kolom << klik << QString::fromLatin1(van);
                    }
    }
    void nommerWeerUitgedeel()
    {
        QFETCH(int, taal);
        QFETCH(int, kolom);
        QFETCH(bool, klik);
        QFETCH(QString, van);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, EenEnTwee);
        HoofVenster *w = Venster(p, taal);
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Carl"));
        const QString getik = kolom == 8 ? QStringLiteral("C-1") : QStringLiteral("Coetzee");
        Lys(w)->editCell(Ry(w, QStringLiteral("Carl")), kolom, getik);
        DanVirCarl(p, van);
        if (klik) {
            p.vee();
            KiesAtleet(w, QStringLiteral("Bert"));
            QCOMPARE(p.tekste(), QStringList());
            KiesAtleet(w, QStringLiteral("Dan"));
        }
        if (klik) {
            QCOMPARE(Lys(w)->row(), Ry(w, QStringLiteral("Dan")));
            QCOMPARE(Lys(w)->text(Ry(w, QStringLiteral("Dan")), kolom), getik);
        }
        const QString velde = van == QLatin1String("Dd") ? QString() : taal ? QStringLiteral("Name, Number") : QStringLiteral("Naam, Nommer");
        QCOMPARE(Stoor(p, w), Hernoem(taal, QStringLiteral("Carl Cc"), QStringLiteral("Dan ") + van, true, velde));
        QCOMPARE(Lys(w)->row(), Ry(w, QStringLiteral("Dan")));
        QCOMPARE(Veld(p, "ID", QStringLiteral("Dan")), QString());
        QCOMPARE(Veld(p, "Van", QStringLiteral("Dan")), van);
        QCOMPARE(Lys(w)->text(Ry(w, QStringLiteral("Dan")), kolom), getik);
        // Saved again, as the message offers: the typed cell on Dan's
        // record, no Carl stored anew.
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Veld(p, kolom == 8 ? "ID" : "Van", QStringLiteral("Dan")), getik);
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE Naam = 'Carl'")), 0);
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = ?"), {kSpan}), 2);
    }

    // Team Twee's e-mail typed; another copy deletes Twee and stores Drie,
    // which takes its number and rowid: the same record for all the
    // program can tell. The save is refused once, naming the team as stored
    // now; the second writes the e-mail to it. No team is stored twice.
    void spanNommerWeerUitgedeel_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("wissel");
        for (int taal : {0, 3})
            for (bool wissel : {true, false})
                QTest::addRow("%s, %s", taal ? "eng" : "afr", wissel ? "language switched first" : "save at once")
                    << taal << wissel;
    }
    void spanNommerWeerUitgedeel()
    {
        QFETCH(int, taal);
        QFETCH(bool, wissel);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, EenEnTwee);
        HoofVenster *w = Venster(p, taal);
        KliekSpan(w, kSpan2, 1);
        Kry<QLineEdit>(w, QStringLiteral("txtEpos"))->setText(QStringLiteral("twee@skool.example"));
        const QVariant rowid = Waarde(p.gids(), QStringLiteral("SELECT rowid FROM Atld20 WHERE nommer = ?"), {kSpan2});
        p.gids().sql(kMeet, QStringLiteral("DELETE FROM Atld30 WHERE SpanNo = ?"), {kSpan2});
        p.gids().sql(kMeet, QStringLiteral("DELETE FROM Atld20 WHERE nommer = ?"), {kSpan2});
        p.gids().sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, Vrgee) VALUES (?, 'Drie', 'DRI', 1)"),
                     {kSpan2});
        QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT rowid FROM Atld20 WHERE nommer = ?"), {kSpan2}), rowid);
        if (wissel)
            Wissel(p, taal);
        QCOMPARE(Stoor(p, w, "cmdSStoor"), SpanHernoem(taal, QStringLiteral("Twee"), QStringLiteral("Drie (DRI)"), true));
        QCOMPARE(Kry<QLineEdit>(w, QStringLiteral("txtEpos"))->text(), QStringLiteral("twee@skool.example"));
        QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT IFNULL(Epos, '') FROM Atld20 WHERE Naam = 'Drie'")).toString(), QString());
        QCOMPARE(Stoor(p, w, "cmdSStoor"), QString());
        QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT nommer || '|' || Afkort || '|' || Epos FROM Atld20 WHERE Naam = 'Drie'"))
                     .toString(),
                 QStringLiteral("21|DRI|twee@skool.example"));
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE Naam = 'Twee'")), 0);
    }

    // Carl's ID typed in team Een; another copy moves him to team Twee.
    // The next clicks keep his row, and its save says where he is: never a
    // second Carl. Choosing Een again drops the row.
    void geskuifElders_data() { Tale(); }
    void geskuifElders()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, EenEnTwee);
        HoofVenster *w = Venster(p, taal);
        KliekSpan(w, kSpan, 0);
        KiesAtleet(w, QStringLiteral("Carl"));
        Lys(w)->editCell(Ry(w, QStringLiteral("Carl")), 8, QStringLiteral("C-1"));
        p.gids().sql(kMeet, QStringLiteral("UPDATE Atld30 SET SpanNo = ?, nommer = 2 WHERE Naam = 'Carl'"), {kSpan2});
        KiesAtleet(w, QStringLiteral("Bert"));
        KiesAtleet(w, QStringLiteral("Carl"));
        QCOMPARE(Lys(w)->text(Ry(w, QStringLiteral("Carl")), 8), QStringLiteral("C-1"));
        QCOMPARE(Stoor(p, w), Geskuif(taal, QStringLiteral("Carl Cc"), QStringLiteral("Twee")));
        p.vee();
        Knop(w, QStringLiteral("cmdSkraap(0)"))->click();
        QCOMPARE(p.tekste(), QStringList{Geskuif(taal, QStringLiteral("Carl Cc"), QStringLiteral("Twee"))});
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE Naam = 'Carl'")), 1);
        QCOMPARE(Veld(p, "ID", QStringLiteral("Carl")), QString());
        KliekSpan(w, kSpan, 0);
        QCOMPARE(Ry(w, QStringLiteral("Carl")), -1);
    }

    // A new athlete typed and entered for the 100m; another copy stores an
    // athlete under his provisional number. A language switch (or a click
    // on the team shown) moves his row on to the next number with his
    // entry; the save stores both.
    void nuweRyHouInskrywings_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("wissel");
        for (int taal : {0, 3})
            for (bool wissel : {true, false})
                QTest::addRow("%s, %s", taal ? "eng" : "afr", wissel ? "language switch" : "team clicked again")
                    << taal << wissel;
    }
    void nuweRyHouInskrywings()
    {
        QFETCH(int, taal);
        QFETCH(bool, wissel);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, EenEnTwee);
        HoofVenster *w = Venster(p, taal);
        KliekSpan(w, kSpan, 0);
        const int r = NuweRy(w);
        Lys(w)->editCell(r, 0, QStringLiteral("Koos"));
        Lys(w)->editCell(r, 1, QStringLiteral("Kk"));
        const int voorlopig = Lys(w)->text(r, 6).toInt();
        const int honderd = RyVanItem(Items(w), Item100());
        Klik(Items(w), honderd);
        Items(w)->editCell(honderd, 0, QStringLiteral("12.80"));
        Atleet(p.gids(), kSpan, voorlopig, QStringLiteral("Ander"), QStringLiteral("Aa"), QStringLiteral("S"), 13);
        if (wissel)
            Wissel(p, taal);
        else
            KliekSpan(w, kSpan, 0);
        const int koos = Ry(w, QStringLiteral("Koos"));
        QVERIFY(koos > 0);
        QCOMPARE(Lys(w)->row(), koos);
        QCOMPARE(Lys(w)->text(koos, 6), QString::number(voorlopig + 1));
        QCOMPARE(Items(w)->text(RyVanItem(Items(w), Item100()), 0), QStringLiteral("12.80"));
        QCOMPARE(Items(w)->text(RyVanItem(Items(w), Item100()), 16), QStringLiteral("x"));
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld37 WHERE nommer = ? AND tnom = ? AND PB2 = 12.8"),
                     {AtleetSleutel(kSpan, voorlopig + 1), Item100()}),
                 1);
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld37 WHERE nommer = ?"), {AtleetSleutel(kSpan, voorlopig)}),
                 0);
    }

    // One desk: Carl's ID typed, then Carl moved to team Twee with the
    // team-move button, or unlinked: the typing stays typing, shows at the
    // next click and is stored by the save.
    void eieSkryfHouGetik_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("skuif");
        for (int taal : {0, 3})
            for (bool skuif : {true, false})
                QTest::addRow("%s, %s", taal ? "eng" : "afr", skuif ? "moved" : "unlinked") << taal << skuif;
    }
    void eieSkryfHouGetik()
    {
        QFETCH(int, taal);
        QFETCH(bool, skuif);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, [](Gids &g) {
            EenEnTwee(g);
            // Carl linked to Bert (the same athlete in two age groups).
            g.sql(kMeet, QStringLiteral("UPDATE Atld30 SET Span = ' 20001' WHERE Naam = 'Carl'"));
            g.sql(kMeet, QStringLiteral("UPDATE Atld30 SET Span = ' 20002' WHERE Naam = 'Bert'"));
        });
        HoofVenster *w = Venster(p, taal);
        KliekSpan(w, kSpan, 0);
        KiesAtleet(w, QStringLiteral("Carl"));
        Lys(w)->editCell(Ry(w, QStringLiteral("Carl")), 8, QStringLiteral("C-1"));
        p.vee();
        if (skuif) {
            Knop(w, QStringLiteral("cmdTeamMove"))->click();
            KliekSpan(w, kSpan2, 0);
            Knop(w, QStringLiteral("cmdTeamMove"))->click();
            QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE Naam = 'Carl' AND SpanNo = ?"), {kSpan2}), 1);
        } else {
            Knop(w, QStringLiteral("cmdOnt"))->click();
            QCOMPARE(Veld(p, "Span", QStringLiteral("Carl")), QString());
        }
        QCOMPARE(p.boodskappe.size(), 1); // the question, or the notice
        KiesAtleet(w, QStringLiteral("Carl"));
        QCOMPARE(Lys(w)->text(Ry(w, QStringLiteral("Carl")), 8), QStringLiteral("C-1"));
        KiesAtleet(w, skuif ? QStringLiteral("Tom") : QStringLiteral("Bert"));
        KiesAtleet(w, QStringLiteral("Carl"));
        QCOMPARE(Lys(w)->text(Ry(w, QStringLiteral("Carl")), 8), QStringLiteral("C-1"));
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Veld(p, "ID", QStringLiteral("Carl")), QStringLiteral("C-1"));
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE Naam = 'Carl'")), 1);
    }

    // A save refused (another copy corrected Carl's surname) keeps the
    // typing; choosing the team again drops it, and a later save of
    // another field keeps the other copy's surname.
    void geweierLaatVaar_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("rooster");
        for (int taal : {0, 3})
            for (int i : {0, 1})
                QTest::addRow("%s, %s", taal ? "eng" : "afr", i ? "teams tab" : "athletes tab") << taal << i;
    }
    void geweierLaatVaar()
    {
        QFETCH(int, taal);
        QFETCH(int, rooster);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, EenEnTwee);
        HoofVenster *w = Venster(p, taal);
        KliekSpan(w, kSpan, 0);
        KiesAtleet(w, QStringLiteral("Carl"));
        p.gids().sql(kMeet, QStringLiteral("UPDATE Atld30 SET Van = 'Cx' WHERE Naam = 'Carl'"));
        const int r = Ry(w, QStringLiteral("Carl"));
        Lys(w)->editCell(r, 1, QStringLiteral("Coetzee"));
        QVERIFY(Stoor(p, w).contains(En(taal) ? QStringLiteral("(Surname)") : QStringLiteral("(Van)")));
        QCOMPARE(Lys(w)->text(Ry(w, QStringLiteral("Carl")), 1), QStringLiteral("Coetzee"));
        // Another athlete clicked: the typing stays.
        KiesAtleet(w, QStringLiteral("Bert"));
        QCOMPARE(Lys(w)->text(Ry(w, QStringLiteral("Carl")), 1), QStringLiteral("Coetzee"));
        KliekSpan(w, kSpan, rooster);
        QCOMPARE(Lys(w)->text(Ry(w, QStringLiteral("Carl")), 1), QStringLiteral("Cx"));
        KiesAtleet(w, QStringLiteral("Carl"));
        Lys(w)->editCell(Ry(w, QStringLiteral("Carl")), 8, QStringLiteral("C-1"));
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Veld(p, "Van", QStringLiteral("Carl")), QStringLiteral("Cx"));
        QCOMPARE(Veld(p, "ID", QStringLiteral("Carl")), QStringLiteral("C-1"));
    }

    // One desk: Bert's seed time typed, then the final drawn and stored
    // with every round listed (his heats entry moves to the final), or
    // the multi-event button pressed after a multi-event item was marked:
    // the save stores the typing with no "changed elsewhere".
    void eieLotingRondte_data() { Tale(); }
    void eieLotingRondte()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, EenEnTwee);
        HoofVenster *w = Venster(p, taal);
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Bert"));
        Items(w)->editCell(RyVanItem(Items(w), Item100()), 0, QStringLiteral("12.40"));
        w->loting().chkVlak->setChecked(true);
        const int finaal = lt::ItemLysRy(w, Item100(), 0);
        QVERIFY(finaal > 0);
        lt::ILys(w)->clickCell(finaal, 4);
        lt::Druk(w, QStringLiteral("cmdLoot"));
        lt::Druk(w, QStringLiteral("cmdStoor(1)"));
        const QString rondte = QStringLiteral("SELECT Uvlak FROM Atld37 WHERE nommer = ? AND tnom = ?");
        QCOMPARE(Waarde(p.gids(), rondte, {AtleetSleutel(kSpan, 1), Item100()}).toInt(), 0);
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld37 WHERE nommer = ? AND tnom = ? AND PB2 = 12.4"),
                     {AtleetSleutel(kSpan, 1), Item100()}),
                 1);
    }

    void eieVeelkamp_data() { Tale(); }
    void eieVeelkamp()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, [](Gids &g) {
            EenEnTwee(g);
            Atleet(g, kSpan, 3, QStringLiteral("Dora"), QStringLiteral("Dd"), QStringLiteral("M"), 17);
        });
        HoofVenster *w = Venster(p, taal);
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Dora"));
        // The 800m is one of the pentathlon's items for her group.
        const int agthonderd = T(4, "M", 17);
        const int ry = RyVanItem(Items(w), agthonderd);
        QVERIFY(ry > 0);
        Klik(Items(w), ry);
        Items(w)->editCell(ry, 0, QStringLiteral("2:30.00"));
        p.vee();
        Knop(w, QStringLiteral("cmdVeelkamp"))->click();
        QCOMPARE(p.boodskappe.size(), 1); // the question, answered Yes
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld37 WHERE nommer = ? AND tnom = ? AND Uvlak = 5"),
                     {AtleetSleutel(kSpan, 3), agthonderd}),
                 1);
        QCOMPARE(Items(w)->text(RyVanItem(Items(w), agthonderd), 0), QStringLiteral("2:30.00"));
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld37 WHERE nommer = ? AND tnom = ? AND PB2 = 150"),
                     {AtleetSleutel(kSpan, 3), agthonderd}),
                 1);
    }

    // Carl picked; another copy deletes him and stores Dan under his
    // number and rowid. Delete, the team move, unlink and combine do
    // nothing this time and name the record as stored now; Dan stays as
    // stored.
    void knoppieOpAnder_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("knop");
        for (int taal : {0, 3})
            for (const char *knop : {"cmdSkraap(0)", "cmdTeamMove", "cmdOnt", "cmdKVoltooi"})
                QTest::addRow("%s, %s", taal ? "eng" : "afr", knop) << taal << QString::fromLatin1(knop);
    }
    void knoppieOpAnder()
    {
        QFETCH(int, taal);
        QFETCH(QString, knop);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, [](Gids &g) {
            EenEnTwee(g);
            g.sql(kMeet, QStringLiteral("UPDATE Atld30 SET Span = ' 20001' WHERE Naam = 'Carl'"));
        });
        HoofVenster *w = Venster(p, taal);
        KliekSpan(w, kSpan, 0);
        KiesAtleet(w, QStringLiteral("Carl"));
        if (knop == QLatin1String("cmdKVoltooi"))
            Knop(w, QStringLiteral("cmdKomb"))->click(); // Carl marked first
        DanVirCarl(p);
        p.gids().sql(kMeet, QStringLiteral("UPDATE Atld30 SET Span = ' 20001' WHERE Naam = 'Dan'"));
        const QString dan = QStringLiteral("SELECT SpanNo || '|' || nommer || '|' || Van || '|' || Span FROM Atld30 WHERE Naam = 'Dan'");
        const QString voor = Waarde(p.gids(), dan).toString();
        if (knop == QLatin1String("cmdKVoltooi")) {
            Lys(w)->setRow(Ry(w, QStringLiteral("Bert")));
        }
        p.vee();
        Knop(w, knop)->click();
        QCOMPARE(p.tekste(), QStringList{Hernoem(taal, QStringLiteral("Carl Cc"), QStringLiteral("Dan Dd"), false)});
        QCOMPARE(Waarde(p.gids(), dan).toString(), voor);
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = ?"), {kSpan}), 2);
        QCOMPARE(w->SkuifStap, 0);
    }

    // After a save (this window's, or another copy's write), the click on
    // Carl's surname cell refills the list and leaves that cell current.
    void klikHouSel_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("eie");
        for (int taal : {0, 3})
            for (bool eie : {true, false})
                QTest::addRow("%s, %s", taal ? "eng" : "afr", eie ? "own save" : "other copy") << taal << eie;
    }
    void klikHouSel()
    {
        QFETCH(int, taal);
        QFETCH(bool, eie);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, EenEnTwee);
        HoofVenster *w = Venster(p, taal);
        KliekSpan(w, kSpan, 0);
        KiesAtleet(w, QStringLiteral("Bert"));
        if (eie) {
            Lys(w)->editCell(Ry(w, QStringLiteral("Bert")), 8, QStringLiteral("B-1"));
            QCOMPARE(Stoor(p, w), QString());
        } else {
            p.gids().sql(kMeet, QStringLiteral("UPDATE Atld30 SET ID = 'B-2' WHERE Naam = 'Bert'"));
        }
        Lys(w)->clickCell(Ry(w, QStringLiteral("Carl")), 1);
        QCOMPARE(Lys(w)->row(), Ry(w, QStringLiteral("Carl")));
        QCOMPARE(Lys(w)->col(), 1);
        // What is typed then lands in the cell clicked: the surname.
        Lys(w)->editCell(Lys(w)->row(), Lys(w)->col(), QStringLiteral("Coetzee"));
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Veld(p, "Van", QStringLiteral("Carl")), QStringLiteral("Coetzee"));
        QCOMPARE(Veld(p, "Naam", QStringLiteral("Carl")), QStringLiteral("Carl"));
    }

    // A new team typed "Twee"/"TWE"-like while another copy stores a team
    // under the new row's number with that abbreviation: the save refuses
    // it, naming that team, and no two teams hold one abbreviation.
    void afkortingTweeKopiee_data() { Tale(); }
    void afkortingTweeKopiee()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, EenEnTwee);
        HoofVenster *w = Venster(p, taal);
        Knop(w, QStringLiteral("cmdNSpan"))->click();
        grid::Grid *g = w->spanne().flxSpan[1];
        const int r = g->rows() - 1;
        const int nommer = int(TeksGetal(g->text(r, 3)));
        g->editCell(r, 0, QStringLiteral("Vier"));
        g->editCell(r, 1, QStringLiteral("VIE"));
        p.gids().sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, Vrgee) VALUES (?, 'Kopie', 'vie', 1)"),
                     {nommer});
        QCOMPARE(Stoor(p, w, "cmdSStoor"),
                 En(taal) ? QStringLiteral("The abbreviation \"VIE\" already belongs to the team Kopie. Give this team another "
                                           "abbreviation. Nothing was saved.")
                          : QStringLiteral("Die afkorting \"VIE\" behoort reeds aan die span Kopie. Gee hierdie span 'n ander "
                                           "afkorting. Niks is gestoor nie."));
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE Afkort = 'VIE'")), 1);
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE Naam = 'Vier'")), 0);
    }
};

QTEST_MAIN(TstEieRekord)
#include "tst_eierekord.moc"
