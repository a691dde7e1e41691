// The documents of the draw tab's current item print what is stored when
// they are built: an entry, a draw, a withdrawal or a correction stored
// after the item was loaded (by another copy of the program on the same
// folder, or on this window's athletes tab), with no click on the draw tab
// in between. The document's athletes are compared with what is stored.

#include "athletes/atleethulp.h"
#include "cards/kaarthulp.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QtTest>

using namespace kt;

namespace {

const QString kMeet = QStringLiteral("Tdd00.mdb");

int Item100() { return suite::ItemNommer(1, QStringLiteral("S"), 17); }
int Item200() { return suite::ItemNommer(2, QStringLiteral("S"), 17); }

// The 100m (programme 1, the first item and so the current one at start)
// drawn and stored: five athletes in heat 1, lanes 2 to 6; the 200m
// (programme 2) with two athletes in heat 1. Laat Inskrywer of Alfa is
// entered for neither.
void Honderd(toets::Gids &g)
{
    kt::Meet(g);
    Prog(g, 1, QString(), Item100(), 0, QStringLiteral("09:00"));
    Prog(g, 2, QString(), Item200(), 0, QStringLiteral("10:00"));
    Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
    Span(g, 2, QStringLiteral("Beta"), QStringLiteral("BET"));
    const struct {
        int span, nr;
        const char *naam, *van;
    } atlete[] = {{1, 1, "Jan", "Botha"},  {1, 2, "Piet", "Adams"}, {2, 1, "Koos", "Venter"},
                  {2, 2, "Sarel", "Nel"},  {1, 3, "Willem", "Kok"}, {1, 4, "Laat", "Inskrywer"}};
    int baan = 1;
    for (const auto &a : atlete) {
        Atleet(g, a.span, a.nr, QString::fromLatin1(a.naam), QString::fromLatin1(a.van), a.span * 100 + a.nr);
        if (a.nr != 4)
            Inskryf(g, AtleetSleutel(a.span, a.nr), Item100(), 0, 1, ++baan);
    }
    Inskryf(g, 1001, Item200(), 0, 1, 3);
    Inskryf(g, 2001, Item200(), 0, 1, 4);
}

// The same from what is stored: each item's heats (one when none is drawn).
QStringList GestoordeVelRye()
{
    QStringList l;
    int prog = 0;
    for (int tnom : {Item100(), Item200()}) {
        ++prog;
        const int lopies = std::max(
            1, G().dbMeet->scalar(QStringLiteral("Select Max(Been) From Atld37 Where tnom = ?"), {tnom}).toInt());
        for (int h = 1; h <= lopies; ++h)
            l << QStringLiteral("%1:%2").arg(prog).arg(h);
    }
    return l;
}

// On this window's athletes tab: the 100m entry of an athlete of Alfa
// ticked or cleared, then Save.
void Inskrywing100(toets::ProgramLoop &p, HoofVenster *w, const QString &naam)
{
    hulp::KiesSpan(w, 1);
    hulp::KiesAtleet(w, naam);
    const int r = hulp::RyVanItem(hulp::Items(w), Item100());
    QVERIFY(r > 0);
    hulp::Klik(hulp::Items(w), r);
    p.vee();
    hulp::Knop(w, QStringLiteral("cmdStoor(0)"))->click();
    QCOMPARE(p.tekste(), QStringList());
}

} // namespace

class TstHuidigeItem : public QObject {
    Q_OBJECT
private slots:
    void dokument_data();
    void dokument();
};

void TstHuidigeItem::dokument_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<QString>("verandering");
    QTest::addColumn<bool>("eie"); // stored on this window's athletes tab, else by another copy
    QTest::addColumn<QString>("dokument");
    const struct {
        const char *verandering;
        bool eie;
        QStringList dokumente;
    } gevalle[] = {
        {"inskrywing", false, {"kaart", "kaarte"}}, {"inskrywing", true, {"kaart", "kaarte"}},
        {"loting", false, {"kaart", "kaarte", "tyd", "wind"}},
        {"onttrek", false, {"kaart"}},              {"onttrek", true, {"kaart", "kaarte"}},
        {"verbeter", false, {"kaart", "kaarte"}},
    };
    for (int taal : {0, 3})
        for (const auto &g : gevalle)
            for (const QString &d : g.dokumente)
                QTest::addRow("%s %s %s %s", taal ? "eng" : "afr", g.verandering, g.eie ? "this window" : "other copy",
                              qPrintable(d))
                    << taal << QString::fromLatin1(g.verandering) << g.eie << d;
}

void TstHuidigeItem::dokument()
{
    QFETCH(int, taal);
    QFETCH(QString, verandering);
    QFETCH(bool, eie);
    QFETCH(QString, dokument);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, Honderd);
    HoofVenster *w = taal ? p.eng() : p.afr();
    Opsies o;
    o.kombi = false; // a card per heat, its heat in the heading
    Stel(w, o);
    QCOMPARE(w->HuidigeItemRy, 1);
    QCOMPARE(Lys(w)->rows(), 6);
    if (dokument == QLatin1String("kaarte"))
        kt::Merk(w, {1}); // the current item is the first marked row
    auto &g = p.gids();
    if (verandering == QLatin1String("inskrywing")) {
        if (eie)
            Inskrywing100(p, w, QStringLiteral("Laat"));
        else
            Inskryf(g, 1004, Item100(), 0);
    } else if (verandering == QLatin1String("loting")) {
        // Two heats: heat 1 lanes 3-5, heat 2 lanes 3-4.
        g.sql(kMeet, QStringLiteral("UPDATE Atld37 SET Been = CASE WHEN nommer IN (2002, 1003) THEN 2 ELSE 1 END, "
                                    "Baan = CASE nommer WHEN 1001 THEN 3 WHEN 1002 THEN 4 WHEN 2001 THEN 5 "
                                    "WHEN 2002 THEN 3 ELSE 4 END WHERE tnom = ?"),
              {Item100()});
    } else if (verandering == QLatin1String("onttrek")) {
        if (eie)
            Inskrywing100(p, w, QStringLiteral("Piet"));
        else
            g.sql(kMeet, QStringLiteral("DELETE FROM Atld37 WHERE nommer = 1002 AND tnom = ?"), {Item100()});
    } else {
        g.sql(kMeet, QStringLiteral("UPDATE Atld30 SET Van = 'Adamson' WHERE SpanNo = 1 AND nommer = 2"));
        g.sql(kMeet, QStringLiteral("UPDATE Atld20 SET Afkort = 'ALX' WHERE nommer = 1"));
    }
    QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT count(*) FROM Atld37 WHERE nommer = 1004 AND tnom = ?"), {Item100()}),
             verandering == QLatin1String("inskrywing") ? 1 : 0);
    QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT count(*) FROM Atld37 WHERE nommer = 1002 AND tnom = ?"), {Item100()}),
             verandering == QLatin1String("onttrek") ? 0 : 1);
    p.vee();
    if (dokument == QLatin1String("kaart"))
        Vertoon(w);
    else if (dokument == QLatin1String("kaarte"))
        DrukAlles(w);
    else if (dokument == QLatin1String("tyd"))
        w->velle().cmdTyd->click();
    else
        w->velle().cmdWind->click();

    if (dokument.startsWith(QLatin1String("kaart"))) {
        const QStringList gestoor = GestoordePlekke(Item100());
        QCOMPARE(gestoor.size(), verandering == QLatin1String("onttrek") ? 4 : 5);
        QCOMPARE(GedrukPlekke(), gestoor);
        QCOMPARE(Kaarte().size(), verandering == QLatin1String("loting") ? 2 : 1);
        // The entry stored since the draw is named as the cards name every
        // entry without a heat.
        const QStringList boodskap =
            verandering == QLatin1String("inskrywing")
                ? QStringList{NieGeloot(taal, {L(w).ItemNaam(1) + QStringLiteral(": Laat Inskrywer (ALF)")})}
                : QStringList();
        QCOMPARE(p.tekste(), boodskap);
    } else {
        QCOMPARE(p.tekste(), QStringList());
        QCOMPARE(VelRye(), GestoordeVelRye());
    }
}

QTEST_MAIN(TstHuidigeItem)
#include "tst_huidigeitem.moc"
