// After a store of the draw, the draw list is what is stored: a store that
// passes over an entry withdrawn since the draw was shown leaves no row of
// the user's in the list, so the documents of the current item read it
// again from what is stored (also after another copy's new draw, a surname
// corrected, a second withdrawal). Track heats, field groups and a relay, in
// both windows; the withdrawals on this window's athletes tab or by another
// copy of the program (a second connection on the same folder). The cards
// and sheets are compared with what is stored.

#include "athletes/atleethulp.h"
#include "cards/kaarthulp.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QtTest>

using namespace kt;

namespace {

const QString kMeet = QStringLiteral("Tdd00.mdb");

int Item100() { return suite::ItemNommer(1, QStringLiteral("S"), 17); }
int Verspring() { return suite::ItemNommer(42, QStringLiteral("S"), 17); }
int Aflos4x100() { return suite::ItemNommer(17, QStringLiteral("S"), 17); }

// The item of a case: its item number, whether its entries are relay
// entries, and who is withdrawn (first, then second).
struct Soort {
    int tnom;
    bool aflos;
    QString naam1, naam2;  // first names of the athletes withdrawn (individual items)
    int sleutel1, sleutel2; // their keys (athlete key, or relay team)
    QString ry1;           // the first withdrawn as the store's message names him
};

Soort SoortVan(const QString &soort)
{
    if (soort == QLatin1String("relay"))
        return {Aflos4x100(), true, QString(), QString(), 2, 4, QStringLiteral("Beta (BET)")};
    return {soort == QLatin1String("track") ? Item100() : Verspring(), false, QStringLiteral("Piet"),
            QStringLiteral("Willem"), 1002, 1003, QStringLiteral("Piet Adams (ALF)")};
}

// The 100m, the long jump and the 4x100m relay, the item `eerste` first on
// the programme (so that the sheets, which walk the list in order, reach it
// before they load another item): six athletes of two teams in the 100m and
// the long jump, six teams in the relay, each stored in heat (group) 1,
// lanes 1 to 6.
void DrieItems(toets::Gids &g, int eerste)
{
    kt::Meet(g);
    Prog(g, 1, QString(), eerste, 0, QStringLiteral("09:00"));
    int prog = 2;
    for (int tnom : {Item100(), Verspring(), Aflos4x100()})
        if (tnom != eerste) {
            Prog(g, prog, QString(), tnom, 0, QStringLiteral("%1:00").arg(8 + prog));
            ++prog;
        }
    const char *spanne[][2] = {{"Alfa", "ALF"}, {"Beta", "BET"}, {"Gamma", "GAM"},
                               {"Delta", "DEL"}, {"Eko", "EKO"},  {"Fanie", "FAN"}};
    for (int s = 1; s <= 6; ++s) {
        Span(g, s, QString::fromLatin1(spanne[s - 1][0]), QString::fromLatin1(spanne[s - 1][1]));
        Aflos(g, s, Aflos4x100(), 0, 1, s);
    }
    const struct {
        int span, nr;
        const char *naam, *van;
    } atlete[] = {{1, 1, "Jan", "Botha"},  {1, 2, "Piet", "Adams"}, {1, 3, "Willem", "Kok"},
                  {2, 1, "Koos", "Venter"}, {2, 2, "Sarel", "Nel"},  {2, 3, "Hans", "Smit"}};
    int baan = 0;
    for (const auto &a : atlete) {
        Atleet(g, a.span, a.nr, QString::fromLatin1(a.naam), QString::fromLatin1(a.van), a.span * 100 + a.nr);
        ++baan;
        Inskryf(g, AtleetSleutel(a.span, a.nr), Item100(), 0, 1, baan);
        Inskryf(g, AtleetSleutel(a.span, a.nr), Verspring(), 0, 1, baan);
    }
}

// The item-list row of an item.
int ItemLysRy(HoofVenster *w, int tnom)
{
    for (int r = 1; r < ILys(w)->rows(); ++r)
        if (int(TeksGetal(ILys(w)->text(r, 6))) == tnom)
            return r;
    return -1;
}

// The heats of the cards of the document, in order.
QList<int> KaartLopies()
{
    QList<int> l;
    for (const Kaart &c : Kaarte())
        l << int(TeksGetal(Lopie(c)));
    return l;
}

// The heats stored for an item: 1 to the highest.
QList<int> GestoordeLopies(const Soort &s)
{
    const int lopies = G().dbMeet
                           ->scalar(QStringLiteral("Select Max(Been) From %1 Where tnom = ?")
                                        .arg(s.aflos ? QStringLiteral("Atld28") : QStringLiteral("Atld37")),
                                    {s.tnom})
                           .toInt();
    QList<int> l;
    for (int h = 1; h <= lopies; ++h)
        l << h;
    return l;
}

// The draw list as it shows: every row with a heat.
QStringList Lys(HoofVenster *w, bool aflos)
{
    QStringList l;
    grid::Grid *f = kt::Lys(w);
    for (int r = 1; r < f->rows(); ++r)
        if (TeksGetal(f->text(r, 3)) >= 1)
            l << KaartPlek(int(TeksGetal(f->text(r, 3))), int(TeksGetal(f->text(r, 4))), f->text(r, 0),
                      aflos ? QString() : f->text(r, 1), f->text(r, 2));
    l.sort();
    return l;
}

// The same from what is stored, in the order of the item list: the
// timekeeper sheet lists the 100m and the relay with their heats (one when
// none is drawn), the wind sheet the 100m with its drawn heats.
QStringList GestoordeVelRye(HoofVenster *w, bool wind)
{
    QStringList l;
    for (int r = 1; r < ILys(w)->rows(); ++r) {
        const int tnom = int(TeksGetal(ILys(w)->text(r, 6)));
        if (tnom == Verspring() || (wind && tnom == Aflos4x100()))
            continue;
        const qsizetype lopies =
            GestoordeLopies(SoortVan(tnom == Item100() ? QStringLiteral("track") : QStringLiteral("relay"))).size();
        for (qsizetype h = 1; h <= (wind ? lopies : std::max<qsizetype>(lopies, 1)); ++h)
            l << QStringLiteral("%1:%2").arg(ILys(w)->text(r, 1).trimmed()).arg(h);
    }
    return l;
}

// On this window's athletes tab: the entry of an athlete of Alfa for item
// tnom cleared, then Save.
void Onttrek(toets::ProgramLoop &p, HoofVenster *w, const QString &naam, int tnom)
{
    hulp::KiesSpan(w, 1);
    hulp::KiesAtleet(w, naam);
    const int r = hulp::RyVanItem(hulp::Items(w), tnom);
    QVERIFY(r > 0);
    hulp::Klik(hulp::Items(w), r);
    p.vee();
    hulp::Knop(w, QStringLiteral("cmdStoor(0)"))->click();
    QCOMPARE(p.tekste(), QStringList());
}

// Withdraws an entry: on this window's athletes tab (eie) or by another copy.
void Onttrek(toets::ProgramLoop &p, HoofVenster *w, const Soort &s, bool tweede, bool eie)
{
    if (eie) {
        Onttrek(p, w, tweede ? s.naam2 : s.naam1, s.tnom);
        return;
    }
    p.gids().sql(kMeet,
                 QStringLiteral("DELETE FROM %1 WHERE nommer = ? AND tnom = ?")
                     .arg(s.aflos ? QStringLiteral("Atld28") : QStringLiteral("Atld37")),
                 {tweede ? s.sleutel2 : s.sleutel1, s.tnom});
}

// The message of the store that passed over the withdrawn entry.
QString GeskrapTeks(int taal, const QString &ry, const QString &item)
{
    return (taal ? QStringLiteral("The entry of %1 was deleted since %2 was loaded; its row was not stored. "
                                  "The rest of the draw was stored.")
                 : QStringLiteral("Die inskrywing van %1 is geskrap sedert %2 gelaai is; die ry is nie gestoor nie. "
                                  "Die res van die loting is gestoor."))
        .arg(ry, item);
}

} // namespace

class TstGestoordeLys : public QObject {
    Q_OBJECT
private slots:
    void naStoor_data();
    void naStoor();
};

void TstGestoordeLys::naStoor_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<QString>("soort");
    QTest::addColumn<QString>("fout");
    QTest::addColumn<bool>("eie"); // the first withdrawal on this window's athletes tab, else by another copy
    QTest::addColumn<QString>("dokument");
    const struct {
        const char *soort, *fout;
        bool eie;
        QStringList dokumente;
    } gevalle[] = {
        // A withdrawn athlete printed after the store.
        {"track", "withdrawn", true, {"card", "sheets"}},
        {"track", "withdrawn", false, {"card", "sheets"}},
        {"field", "withdrawn", true, {"card", "sheets"}},
        {"field", "withdrawn", false, {"card"}},
        {"relay", "withdrawn", false, {"card", "sheets"}},
        // Another copy's new draw in three heats after that store.
        {"track", "new draw", true, {"card", "sheets", "time", "wind"}},
        {"field", "new draw", true, {"card", "sheets"}},
        {"relay", "new draw", false, {"card", "sheets", "time"}},
        // A surname corrected elsewhere and a second withdrawal.
        {"track", "corrected", true, {"card", "sheets"}},
        {"field", "corrected", true, {"card", "sheets"}},
        {"relay", "corrected", false, {"card", "sheets"}},
    };
    for (int taal : {0, 3})
        for (const auto &g : gevalle)
            for (const QString &d : g.dokumente)
                QTest::addRow("%s %s %s %s %s", taal ? "eng" : "afr", g.soort, g.fout,
                              g.eie ? "this window" : "other copy", qPrintable(d))
                    << taal << QString::fromLatin1(g.soort) << QString::fromLatin1(g.fout) << g.eie << d;
}

void TstGestoordeLys::naStoor()
{
    QFETCH(int, taal);
    QFETCH(QString, soort);
    QFETCH(QString, fout);
    QFETCH(bool, eie);
    QFETCH(QString, dokument);
    const Soort s = SoortVan(soort);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) { DrieItems(g, s.tnom); });
    HoofVenster *w = taal ? p.eng() : p.afr();
    Opsies o;
    o.kombi = false; // a card per heat, its heat in the heading
    o.uitslag = false;
    Stel(w, o);
    const int ry = ItemLysRy(w, s.tnom);
    QVERIFY(ry >= 1);
    Kies(w, ry);
    QCOMPARE(ry, 1);
    QCOMPARE(w->HuidigeItemRy, ry);

    // Three lanes (places) forced, drawn: two heats shown, not stored.
    Bane(w, QStringLiteral("3"));
    L(w).SaaiToeval(11);
    Druk(w, QStringLiteral("cmdLoot"));
    QCOMPARE(kt::Lys(w)->rows(), 7);
    QCOMPARE(L(w).GelooteLopies(), 2);
    Onttrek(p, w, s, false, eie);
    QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT count(*) FROM %1 WHERE tnom = ?")
                                     .arg(s.aflos ? QStringLiteral("Atld28") : QStringLiteral("Atld37")),
                          {s.tnom}),
             5);
    QCOMPARE(kt::Lys(w)->rows(), 7); // the draw shown stays

    // The store passes over the withdrawn row and says so; the list is what
    // it stored.
    p.vee();
    Druk(w, QStringLiteral("cmdStoor(1)"));
    QCOMPARE(p.tekste(), QStringList{GeskrapTeks(taal, s.ry1, L(w).ItemNaam(ry))});
    QCOMPARE(GestoordePlekke(s.tnom, s.aflos).size(), 5);
    QCOMPARE(Lys(w, s.aflos), GestoordePlekke(s.tnom, s.aflos));
    QCOMPARE(w->HuidigeItemRy, ry);

    if (fout == QLatin1String("new draw")) {
        // Another copy stores a draw of the item in three heats.
        const QList<int> sleutels = s.aflos ? QList<int>{1, 3, 4, 5, 6} : QList<int>{1001, 1003, 2001, 2002, 2003};
        const int plekke[][2] = {{3, 1}, {1, 2}, {2, 1}, {1, 1}, {2, 2}};
        for (qsizetype i = 0; i < sleutels.size(); ++i)
            p.gids().sql(kMeet,
                         QStringLiteral("UPDATE %1 SET Been = ?, Baan = ? WHERE nommer = ? AND tnom = ?")
                             .arg(s.aflos ? QStringLiteral("Atld28") : QStringLiteral("Atld37")),
                         {plekke[i][0], plekke[i][1], sleutels[i], s.tnom});
        QCOMPARE(GestoordeLopies(s), (QList<int>{1, 2, 3}));
    } else if (fout == QLatin1String("corrected")) {
        // Another copy corrects a name; a second entry is withdrawn (on this
        // window's athletes tab where the first was).
        if (s.aflos)
            p.gids().sql(kMeet, QStringLiteral("UPDATE Atld20 SET Naam = 'Gamma Kollege' WHERE nommer = 3"));
        else
            p.gids().sql(kMeet, QStringLiteral("UPDATE Atld30 SET Van = 'Venterson' WHERE SpanNo = 2 AND nommer = 1"));
        Onttrek(p, w, s, true, eie);
        QCOMPARE(GestoordePlekke(s.tnom, s.aflos).size(), 4);
    }

    p.vee();
    if (dokument == QLatin1String("card")) {
        Vertoon(w);
    } else if (dokument == QLatin1String("sheets")) {
        kt::Merk(w, {ry});
        DrukAlles(w);
    } else if (dokument == QLatin1String("time")) {
        w->velle().cmdTyd->click();
    } else {
        w->velle().cmdWind->click();
    }
    QCOMPARE(p.tekste(), QStringList());
    if (dokument == QLatin1String("time") || dokument == QLatin1String("wind")) {
        QCOMPARE(VelRye(), GestoordeVelRye(w, dokument == QLatin1String("wind")));
        return;
    }
    // Every athlete drawn once, in his heat and lane, every heat on a card
    // of its own, and nobody whose entry is gone.
    QCOMPARE(GedrukPlekke(s.aflos), GestoordePlekke(s.tnom, s.aflos));
    QCOMPARE(KaartLopies(), GestoordeLopies(s));
    if (dokument != QLatin1String("card"))
        return;

    // Drawn again, the draw is the user's: it prints in the heats and lanes
    // shown and stays, with the names another copy stores meanwhile.
    Druk(w, QStringLiteral("cmdLoot"));
    QStringList getoon = Lys(w, s.aflos);
    QCOMPARE(getoon.size(), GestoordePlekke(s.tnom, s.aflos).size());
    if (s.aflos) {
        p.gids().sql(kMeet, QStringLiteral("UPDATE Atld20 SET Naam = 'Alfa Akademie' WHERE nommer = 1"));
        getoon.replaceInStrings(QStringLiteral(" Alfa (ALF)"), QStringLiteral(" Alfa Akademie (ALF)"));
    } else {
        p.gids().sql(kMeet, QStringLiteral("UPDATE Atld30 SET Van = 'Bothma' WHERE SpanNo = 1 AND nommer = 1"));
        getoon.replaceInStrings(QStringLiteral(" Jan Botha (ALF)"), QStringLiteral(" Jan Bothma (ALF)"));
    }
    getoon.sort();
    p.vee();
    Vertoon(w);
    QCOMPARE(p.tekste(), QStringList());
    QCOMPARE(GedrukPlekke(s.aflos), getoon);
    QCOMPARE(Lys(w, s.aflos), getoon);
}

QTEST_MAIN(TstGestoordeLys)
#include "tst_gestoordelys.moc"
