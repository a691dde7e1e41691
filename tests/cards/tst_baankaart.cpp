// The track lane card: lanes in counter order with empty lanes, the two
// layouts in both windows, combined heats with their heat lines, the result
// area, blank cards, the lap-counter card and the certification block.

#include "kaarthulp.h"

#include <QRegularExpression>
#include <QSet>

using namespace kt;

namespace {

// The catalogue items these tests use are looked up through suite::ItemNommer. kStap10k and
// kHekkies below are not found that way; rondteTeller inserts both with KatItem before building
// its meet.
int Item100() { return suite::ItemNommer(1, QStringLiteral("S"), 17); }
int Item1500() { return suite::ItemNommer(5, QStringLiteral("S"), 19); }
int Item800() { return suite::ItemNommer(4, QStringLiteral("S"), 17); }
constexpr int kStap10k = 9101; // 10km walk, a catalogue item of the test's own
constexpr int kHekkies = 9102; // 1500m hurdles (type 5), ditto

// The athletes of a heat as the data tables give them: "heat:lane" for
// athlete 1, 2, ... of team 1.
using Plekke = QStringList;

// A meet with one item (row 1) whose entries carry a stored draw.
std::function<void(toets::Gids &)> EenItem(int tnom, int vlak, const Plekke &plekke)
{
    // Captures tnom, vlak and plekke by copy, so the returned builder does not depend on the
    // caller's list still existing when it runs.
    return [=](toets::Gids &g) {
        Meet(g);
        Spanne(g);
        // The only programme row, for the given item at level vlak. Tests therefore select it with
        // Kies(w, 1).
        Prog(g, 7, QString(), tnom, vlak, QStringLiteral("10:15"));
        // Athlete a takes its heat and lane from plekke[a - 1]. For example, {"1:2", "1:3"} gives
        // athlete 1 heat 1 lane 2 and athlete 2 heat 1 lane 3; "0:0" leaves an athlete undrawn.
        // Every entry must contain a colon, or d[1] does not exist.
        for (int a = 1; a <= plekke.size(); ++a) {
            const QStringList d = plekke[a - 1].split(QLatin1Char(':'));
            Deelnemer(g, 1, a, tnom, vlak, d[0].toInt(), d[1].toInt());
        }
    };
}

// The expected row of a lane: "3" an empty lane 3, "3=2" athlete 2 of team
// 1 under lane 3; in the layout asked for.
QString VerwagRy(const QString &spek, bool naamEerste)
{
    // Worked example: "5=3" gives "N1_3|V1_3|ALF|5|103| | | | " with names first, or "5|103| | | |
    // |N1_3|V1_3|ALF" with the lane first. An empty lane "4" gives " | | |4| | | | | " or "4| | |
    // | | | | | ". The number is always 100 + athlete and the team always ALF.
    const QStringList d = spek.split(QLatin1Char('='));
    const QString baan = d[0];
    if (d.size() == 1)
        return naamEerste ? QStringLiteral(" | | |%1| | | | | ").arg(baan) : QStringLiteral("%1| | | | | | | | ").arg(baan);
    const int a = d[1].toInt();
    const QString naam = QStringLiteral("N1_%1").arg(a), van = QStringLiteral("V1_%1").arg(a),
                  bnom = QString::number(100 + a);
    return naamEerste ? QStringLiteral("%1|%2|ALF|%3|%4| | | | ").arg(naam, van, baan, bnom)
                      : QStringLiteral("%1|%2| | | | |%3|%4|ALF").arg(baan, bnom, naam, van);
}

// Maps each spec in order, so the list follows the card's row order and can be compared row for
// row.
QStringList VerwagRye(const QStringList &spek, bool naamEerste)
{
    QStringList r;
    for (const QString &s : spek)
        r << VerwagRy(s, naamEerste);
    return r;
}

// Any nonzero taal selects the English headings; the tests pass 0 and 3. The column order matches
// VerwagRy: either names, team, lane and number, then the official's four columns, or lane and
// number first with the names last.
QString Kop(int taal, bool naamEerste)
{
    if (naamEerste)
        return taal ? QStringLiteral("Name|Surname|Team|Lane|Num|Perform.|Rec|Wind|Place")
                    : QStringLiteral("Naam|Van|Span|Baan|Nom|Prestasie|Rek|Wind|Plek");
    return taal ? QStringLiteral("Track|Num|Preform|Rec|Wind|Plce|Name|Surname|Team")
                : QStringLiteral("Baan|Nom|Prestasie|Rek|Wind|Plek|Naam|Van|Span");
}

// The 100m heats (programme 1, round 3) and final (programme 2, round 0)
// with entries "a:round:heat:lane" of athletes a of team 1 (an athlete may
// have an entry in each round).
std::function<void(toets::Gids &)> RondteMeet(const QStringList &inskrywings)
{
    // The heats sit in programme 1 at level 3 and the final in programme 2 at level 0, both for
    // the same 100m item.
    return [=](toets::Gids &g) {
        Meet(g);
        Spanne(g);
        Prog(g, 1, QString(), Item100(), 3, QStringLiteral("10:15"));
        Prog(g, 2, QString(), Item100(), 0, QStringLiteral("15:00"));
        // An athlete may appear in several entries (heat and final). The set makes sure its
        // athlete record is created only once, while every entry still gets its own Inskryf.
        QSet<int> atlete;
        for (const QString &i : inskrywings) {
            const QStringList d = i.split(QLatin1Char(':'));
            const int a = d[0].toInt();
            if (!atlete.contains(a))
                Atleet(g, 1, a, QStringLiteral("N1_%1").arg(a), QStringLiteral("V1_%1").arg(a), 100 + a);
            atlete.insert(a);
            // For example, "1:0:1:4" enters athlete 1 at level 0 (the final), heat 1, lane 4.
            Inskryf(g, AtleetSleutel(1, a), Item100(), d[1].toInt(), d[2].toInt(), d[3].toInt());
        }
    };
}

// The window is opened first and p.vee() called afterwards, so later checks of p.boodskappe see
// only what the test's own actions produce.
HoofVenster *Venster(toets::ProgramLoop &p, int taal)
{
    HoofVenster *w = taal ? p.eng() : p.afr();
    p.vee();
    return w;
}

} // namespace

// Each xxx_data slot fills a table that QTest feeds, row by row, to the slot of the same name.
class TstBaanKaart : public QObject {
    Q_OBJECT
private slots:
    void bane_data();
    void bane();
    void gelooteLopies_data();
    void gelooteLopies();
    void kombineer_data();
    void kombineer();
    void enkelLopies();
    void uitslag_data();
    void uitslag();
    void blanko();
    void ongestoordeLoting();
    void rondteTeller_data();
    void rondteTeller();
    void rondteTellerNaKombinasie();
    void sertifiseer_data();
    void sertifiseer();
    void fontGrootte();
};

// --- the lane rule ---------------------------------------------------------

void TstBaanKaart::bane_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("naamEerste");
    QTest::addColumn<QString>("bane");
    QTest::addColumn<Plekke>("plekke");
    QTest::addColumn<QStringList>("rye");
    struct Geval {
        const char *naam;
        const char *bane;
        Plekke plekke;
        QStringList rye;
    };
    // The cases cover several lane rules. An athlete beyond the lane count extends the rows
    // ("10=1" after nine empty lanes). A taken or zero lane pushes the athlete, and everyone
    // after, to the next free lane. Only heat 1 fills the first table. With lanes "0" or empty,
    // rows run only up to the highest lane used.
    const QList<Geval> gevalle{
        {"8 lanes, athletes in 2, 3, 5", "8", {"1:2", "1:3", "1:5"}, {"1", "2=1", "3=2", "4", "5=3", "6", "7", "8"}},
        {"lane above the count", "8", {"1:10"}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10=1"}},
        {"two in lane 3, then lane 4", "6", {"1:3", "1:3", "1:4"}, {"1", "2", "3=1", "4=2", "5=3", "6"}},
        {"lane 0 first", "4", {"1:0", "1:1"}, {"1=1", "2=2", "3", "4"}},
        {"heat 2 is not heat 1's", "4", {"1:2", "2:1", "2:2"}, {"1", "2=1", "3", "4"}},
        {"nobody drawn", "3", {"0:0", "0:0"}, {"1", "2", "3"}},
        {"lanes 0: athletes only", "0", {"1:2", "1:3"}, {"1", "2=1", "3=2"}},
        {"lanes empty: athletes only", "", {"1:1"}, {"1=1"}},
    };
    // Every case runs in both languages and both layouts, giving 4 × 8 = 32 rows.
    for (int taal : {0, 3})
        for (bool naam : {true, false})
            for (const Geval &g : gevalle)
                QTest::addRow("%s %s %s", taal ? "eng" : "afr", naam ? "names first" : "lane first", g.naam)
                    << taal << naam << QString::fromLatin1(g.bane) << g.plekke << g.rye;
}

void TstBaanKaart::bane()
{
    QFETCH(int, taal);
    QFETCH(bool, naamEerste);
    QFETCH(QString, bane);
    QFETCH(Plekke, plekke);
    QFETCH(QStringList, rye);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, EenItem(Item100(), 0, plekke));
    HoofVenster *w = Venster(p, taal);
    Stel(w, {.naamEerste = naamEerste, .uitslag = false});
    // The item as loaded (8 lanes), then the lanes box as the test gives it.
    Kies(w, 1);
    L(w).txtBane->setText(bane);
    Vertoon(w);
    // One table for every heat of the draw (combined heats), one of empty
    // lanes when nobody is drawn, who is named.
    const int lopies = Lopies(plekke);
    // A meet where nobody is drawn must raise exactly one message. Any drawn heat must raise none.
    QCOMPARE(p.boodskappe.size(), lopies == 0 ? 1 : 0);
    QVERIFY(report::frmPP()->isVisible());
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), 1);
    QCOMPARE(k[0].titel, taal ? QStringLiteral("LANE DRAW") : QStringLiteral("BAANLOTING"));
    // With no drawn heat, the card still holds one table of empty lanes. The "nobody drawn" case
    // therefore expects one table with lanes 1 to 3.
    QCOMPARE(k[0].tabelle.size(), std::max(lopies, 1));
    const printdoc::Tabel &t = k[0].tabelle[0];
    QVERIFY(t.heeftKop);
    QCOMPARE(t.kolomme(), 9);
    // Row 0 is the heading, so the expected list is the heading followed by one row per lane.
    QCOMPARE(Rye(t), QStringList{Kop(taal, naamEerste)} + VerwagRye(rye, naamEerste));
    // Widths of the format string, in twips.
    const QList<double> cm = naamEerste ? QList<double>{3.4, 3.4, 2, 1.4, 1.4, 2.5, 1.4, 1.4, 1.4}
                                        : QList<double>{1.4, 1.4, 2.5, 1.4, 1.4, 1.4, 3.4, 3.4, 2};
    for (int c = 0; c < 9; ++c)
        QCOMPARE(t.kolomWydtes[c], qRound(printdoc::TwipsVanMaat(QString::number(cm[c]) + QStringLiteral("cm"))));
    // Alignment: the lane column right, the names left, the official's cells centred.
    const int baanKol = naamEerste ? 3 : 0;
    // Row 1 is the first lane row, because row 0 holds the heading.
    QCOMPARE(t.selle[1][baanKol].belyning, printdoc::Belyning::Regs);
    QCOMPARE(t.selle[1][naamEerste ? 0 : 6].belyning, printdoc::Belyning::Links);
    QCOMPARE(t.selle[1][naamEerste ? 5 : 2].belyning, printdoc::Belyning::Middel);
    // Nothing follows the table but its line end (and further heats).
    QCOMPARE(k[0].orde.mid(0, 2), (QStringList{QStringLiteral("T"), QStringLiteral("L:")}));
}

// --- every drawn athlete once, in its heat and lane ----------------------------------

void TstBaanKaart::gelooteLopies_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("alles");          // cmdDruk over both items, else cmdVertoon of the heats
    QTest::addColumn<QStringList>("inskr");   // "a:round:heat:lane"
    QTest::addColumn<QString>("bane");        // lanes typed and ticked for the print ("" none: 8)
    QTest::addColumn<bool>("vlakke");         // "Athletes on all levels"
    QTest::addColumn<bool>("blanko");
    QTest::addColumn<QStringList>("verwag");  // Plek: "prog/heat:lane=a"
    QTest::addColumn<QStringList>("nie");     // athletes named as not drawn (heats item)
    struct Geval {
        const char *naam;
        QStringList inskr;
        const char *bane;
        bool vlakke, blanko;
        QStringList nie;
    };
    // 9 drawn in 8 lanes (heats of 5 and 4 from lane 2), athlete 3 withdrawn.
    const QStringList onttrek{"1:3:1:2", "2:3:1:3", "4:3:1:5", "5:3:1:6", "6:3:2:2", "7:3:2:3", "8:3:2:4", "9:3:2:5"};
    // 9 drawn with 4 lanes forced at the draw: three heats of 3.
    QStringList geforseer;
    // Worked example: a = 4 gives heat (3 / 3) + 1 = 2 and lane 3 % 3 + 1 = 1; a = 9 gives heat 3
    // lane 3.
    for (int a = 1; a <= 9; ++a)
        geforseer << QStringLiteral("%1:3:%2:%3").arg(a).arg((a - 1) / 3 + 1).arg((a - 1) % 3 + 1);
    // 8 drawn in one heat, athlete 9 entered after the draw.
    QStringList laat;
    for (int a = 1; a <= 8; ++a)
        laat << QStringLiteral("%1:3:1:%1").arg(a);
    // Heat 0 and lane 0 mark athlete 9 as entered but not drawn, so no Plek is expected for it.
    laat << QStringLiteral("9:3:0:0");
    // Heats of 4 and 4, and the final drawn: athletes 1 and 5 in lanes 4 and 5.
    QStringList finaal;
    // With four per heat, a = 5 lands in heat 2 lane 1. The final entries then put athletes 1 and
    // 5 in lanes 4 and 5 of programme 2.
    for (int a = 1; a <= 8; ++a)
        finaal << QStringLiteral("%1:3:%2:%3").arg(a).arg((a - 1) / 4 + 1).arg((a - 1) % 4 + 1);
    finaal << QStringLiteral("1:0:1:4") << QStringLiteral("5:0:1:5");
    // Heats of 7 and 7.
    QStringList veertien;
    for (int a = 1; a <= 14; ++a)
        veertien << QStringLiteral("%1:3:%2:%3").arg(a).arg((a - 1) / 7 + 1).arg((a - 1) % 7 + 1);
    // Turns entries into expected Plek strings. It skips any entry with heat below 1 and maps
    // level "3" to programme "1" and any other level to "2". For example, "1:0:1:4" gives
    // Plek("2", 1, 4, 1).
    auto plekke = [](const QStringList &inskr) {
        QStringList p;
        for (const QString &i : inskr) {
            const QStringList d = i.split(QLatin1Char(':'));
            if (d[2].toInt() >= 1)
                p << Plek(d[1] == QLatin1String("3") ? QStringLiteral("1") : QStringLiteral("2"), d[2].toInt(),
                          d[3].toInt(), d[0].toInt());
        }
        return p;
    };
    const QList<Geval> gevalle{
        {"withdrawal from 9 in 8", onttrek, "", false, false, {}},
        {"lanes forced at the draw", geforseer, "", false, false, {}},
        {"late entry", laat, "", false, false, {"N1_9 V1_9 (ALF)"}},
        {"all levels, final drawn", finaal, "", true, false, {}},
        {"blank sheets on a drawn item", veertien, "8", false, true, {}},
    };
    for (int taal : {0, 3})
        for (bool alles : {false, true})
            for (const Geval &g : gevalle) {
                QStringList verwag = plekke(g.inskr);
                // When only the current item prints, the final's places are dropped by keeping the
                // strings that start with "1/".
                if (!alles) // the heats item only
                    verwag = verwag.filter(QRegularExpression(QStringLiteral("^1/")));
                // QCOMPARE on string lists is order-sensitive, so the expected list is sorted once
                // here.
                verwag.sort();
                QTest::addRow("%s %s %s", taal ? "eng" : "afr", alles ? "all marked" : "current", g.naam)
                    << taal << alles << g.inskr << QString::fromLatin1(g.bane) << g.vlakke << g.blanko << verwag << g.nie;
            }
}

void TstBaanKaart::gelooteLopies()
{
    QFETCH(int, taal);
    QFETCH(bool, alles);
    QFETCH(QStringList, inskr);
    QFETCH(QString, bane);
    QFETCH(bool, vlakke);
    QFETCH(bool, blanko);
    QFETCH(QStringList, verwag);
    QFETCH(QStringList, nie);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, RondteMeet(inskr));
    HoofVenster *w = Venster(p, taal);
    // kombi is off, so each heat gets a card of its own. The heat-count check at the end relies on
    // that.
    Stel(w, {.uitslag = false, .kombi = false, .blanko = blanko});
    if (!bane.isEmpty())
        Bane(w, bane);
    L(w).chkVlak->setChecked(vlakke);
    // Row 2 is the final. When all marked items print, choosing it and marking rows 1 and 2 covers
    // both programmes.
    Kies(w, alles ? 2 : 1);
    // Cleared after the item is chosen, so the message checks below see only what the print
    // raises.
    p.vee();
    if (alles) {
        Merk(w, {1, 2});
        DrukAlles(w);
    } else {
        Vertoon(w);
    }
    // Every drawn athlete once, in its heat and lane, on its own round's card.
    QCOMPARE(Gedruk(3, 0), verwag);
    // The prefix the not-drawn message gives the heats item in each language. It is joined with
    // the names of the undrawn athletes.
    const QString item = taal ? QStringLiteral("100m B- 17 Ht (1): ") : QStringLiteral("100m S- 17 Udn (1): ");
    if (nie.isEmpty())
        QVERIFY2(p.boodskappe.isEmpty(), qPrintable(p.boodskappe.value(0).text));
    else
        QCOMPARE(p.boodskappe.value(0).text, NieGeloot(taal, {item + nie.join(QStringLiteral(", "))}));
    // Every card of the heats item names its heat of the draw's heats.
    int lopies = 0;
    // The number of heats is the highest heat among programme 1 places. For example, "1/2:5=9"
    // gives mid(2) "2:5=9", whose first section is 2.
    for (const QString &v : verwag)
        if (v.startsWith(QLatin1String("1/")))
            lopies = std::max(lopies, v.mid(2).section(QLatin1Char(':'), 0, 0).toInt());
    int kaarte = 0;
    // Cards whose heading cell (3, 1) reads "1" belong to the heats item. They must name heats 1,
    // 2, ... in order, and there must be exactly as many as there are heats.
    for (const Kaart &k : Kaarte())
        if (k.kop.teks(3, 1) == QLatin1String("1"))
            QCOMPARE(Lopie(k), kaarte::LopieTeks(++kaarte, lopies, taal));
    QCOMPARE(kaarte, lopies);
}

// --- combined heats ---------------------------------------------------------------

void TstBaanKaart::kombineer_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("naamEerste");
    for (int taal : {0, 3})
        for (bool naam : {true, false})
            QTest::addRow("%s %s", taal ? "eng" : "afr", naam ? "names first" : "lane first") << taal << naam;
}

void TstBaanKaart::kombineer()
{
    QFETCH(int, taal);
    QFETCH(bool, naamEerste);
    // Nine athletes, four lanes: three heats.
    const Plekke plekke{"1:1", "1:2", "1:3", "1:4", "2:2", "2:3", "2:4", "3:1", "3:4"};
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, EenItem(Item100(), 0, plekke));
    HoofVenster *w = Venster(p, taal);
    Stel(w, {.naamEerste = naamEerste, .uitslag = true, .kombi = true});
    Bane(w, QStringLiteral("4"));
    Kies(w, 1);
    QCOMPARE(G().gAantLopies, 3);
    Vertoon(w);
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), 1);
    // All three heats and the result area fit on one combined card and page.
    QCOMPARE(Dok().aantalBladsye(), 1);
    // The heading names heat 1 of 3.
    QCOMPARE(Lopie(k[0]), taal ? QStringLiteral(" 1 of  3") : QStringLiteral(" 1 van  3"));
    QCOMPARE(k[0].tabelle.size(), 4); // three heats and the result area
    // mid(1) skips each table's heading row. Empty lanes keep their row, such as lane 1 of heat 2.
    QCOMPARE(Rye(k[0].tabelle[0]).mid(1), VerwagRye({"1=1", "2=2", "3=3", "4=4"}, naamEerste));
    QCOMPARE(Rye(k[0].tabelle[1]).mid(1), VerwagRye({"1", "2=5", "3=6", "4=7"}, naamEerste));
    QCOMPARE(Rye(k[0].tabelle[2]).mid(1), VerwagRye({"1=8", "2", "3", "4=9"}, naamEerste));
    const QString lyn2 = taal ? QStringLiteral("Heat  2 of  3") : QStringLiteral("Lopie  2 van  3");
    const QString lyn3 = taal ? QStringLiteral("Heat  3 of  3") : QStringLiteral("Lopie  3 van  3");
    const QString uitslae = taal ? QStringLiteral("Results") : QStringLiteral("Uitslae");
    // Each heat table is followed by its line end and the next heat's heading line. After the last
    // heat come the results line, an empty line, the result table and its line end.
    QCOMPARE(k[0].orde, (QStringList{"T", "L:", "L:" + lyn2, "T", "L:", "L:" + lyn3, "T", "L:", "L:" + uitslae, "L:",
                                     "T", "L:"}));
    // After the card the heat stands one past the last.
    QCOMPARE(K(w).gHuidigeLopie, 4);
}

void TstBaanKaart::enkelLopies()
{
    for (int taal : {0, 3}) {
        // Five athletes with two lanes in three heats. Heat 3 holds only athlete 5.
        const Plekke plekke{"1:1", "1:2", "2:1", "2:2", "3:1"};
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, EenItem(Item100(), 3, plekke));
        HoofVenster *w = Venster(p, taal);
        Stel(w, {.uitslag = false, .kombi = false});
        // Only two lanes, so every table has two rows. Heat 3 shows athlete 5 in lane 1 and an
        // empty lane 2.
        Bane(w, QStringLiteral("2"));
        Kies(w, 1);
        Vertoon(w);
        const QList<Kaart> k = Kaarte();
        QCOMPARE(k.size(), 3);
        // Without combined heats, each heat's card starts its own page: card h is on page h.
        QCOMPARE(Dok().aantalBladsye(), 3);
        for (int h = 0; h < 3; ++h) {
            QCOMPARE(k[h].bladsy, h);
            QCOMPARE(k[h].titel, taal ? QStringLiteral("LANE DRAW") : QStringLiteral("BAANLOTING"));
            QCOMPARE(Lopie(k[h]), kaarte::LopieTeks(h + 1, 3, taal));
            // Level 3 is the level whose heading reads "Uitdun" or "Heat".
            QCOMPARE(Vlak(k[h]), taal ? QStringLiteral("Heat  ") : QStringLiteral("Uitdun  "));
            QCOMPARE(k[h].tabelle.size(), 1);
        }
        QCOMPARE(Rye(k[2].tabelle[0]).mid(1), VerwagRye({"1=5", "2"}, true));
        // No heat lines without combined heats.
        for (const Kaart &c : k)
            QVERIFY(Tekste(c).isEmpty());
    }
}

// --- the result area --------------------------------------------------------------

void TstBaanKaart::uitslag_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("naamEerste");
    QTest::addColumn<int>("plekKolom"); // -1: no numbers
    // Only the English card numbers the places: column 8 (Place) with names first, column 5 (Plce)
    // with the lane first. The Afrikaans card leaves every cell blank.
    QTest::newRow("afr names first") << 0 << true << -1;
    QTest::newRow("afr lane first") << 0 << false << -1;
    QTest::newRow("eng names first") << 3 << true << 8;
    QTest::newRow("eng lane first") << 3 << false << 5;
}

void TstBaanKaart::uitslag()
{
    QFETCH(int, taal);
    QFETCH(bool, naamEerste);
    QFETCH(int, plekKolom);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, EenItem(Item100(), 0, {"1:1"}));
    HoofVenster *w = Venster(p, taal);
    Stel(w, {.naamEerste = naamEerste, .uitslag = true});
    Vertoon(w);
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), 1);
    // The heat's table and the result table under the "Results" line.
    QCOMPARE(k[0].tabelle.size(), 2);
    QCOMPARE(Tekste(k[0]), QStringList{taal ? QStringLiteral("Results") : QStringLiteral("Uitslae")});
    const printdoc::Tabel &u = k[0].tabelle[1];
    QVERIFY(u.heeftKop);
    QCOMPARE(Rye(u).first(), Kop(taal, naamEerste));
    // A heading row plus eight place rows, whatever the number of athletes.
    QCOMPARE(u.rye(), 9);
    for (int r = 1; r <= 8; ++r)
        for (int c = 0; c < 9; ++c)
            QCOMPARE(u.teks(r, c), c == plekKolom ? QString::number(r) : QStringLiteral(" "));
    // The result table reuses the heat table's widths, so the columns line up.
    QCOMPARE(u.kolomWydtes, k[0].tabelle[0].kolomWydtes);
}

// --- blank cards --------------------------------------------------------------------

void TstBaanKaart::blanko()
{
    for (int taal : {0, 3}) {
        // Twenty athletes, eight lanes, drawn into three heats.
        Plekke plekke;
        // Athlete a + 1 gets heat a / 8 + 1 and lane a % 8 + 1. Athletes 1 to 8 go to heat 1, 9 to
        // 16 to heat 2, and 17 to 20 to lanes 1 to 4 of heat 3.
        for (int a = 0; a < 20; ++a)
            plekke << QStringLiteral("%1:%2").arg(a / 8 + 1).arg(a % 8 + 1);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, EenItem(Item100(), 0, plekke));
        HoofVenster *w = Venster(p, taal);
        Stel(w, {.uitslag = false, .kombi = false, .blanko = true});
        // The grid has a heading row plus one row for each of the 20 athletes. Blank cards must
        // not add or remove rows.
        QCOMPARE(Lys(w)->rows(), 21);
        QCOMPARE(G().gAantLopies, 3);
        Vertoon(w);
        // Blank cards of a drawn item print its heats whole.
        const QList<Kaart> k = Kaarte();
        QCOMPARE(k.size(), 3);
        QCOMPARE(Lys(w)->rows(), 21);
        QCOMPARE(Rye(k[0].tabelle[0]).mid(1),
                 VerwagRye({"1=1", "2=2", "3=3", "4=4", "5=5", "6=6", "7=7", "8=8"}, true));
        QCOMPARE(Rye(k[1].tabelle[0]).mid(1),
                 VerwagRye({"1=9", "2=10", "3=11", "4=12", "5=13", "6=14", "7=15", "8=16"}, true));
        QCOMPARE(Rye(k[2].tabelle[0]).mid(1), VerwagRye({"1=17", "2=18", "3=19", "4=20", "5", "6", "7", "8"}, true));
        // The blank rows are the card's: the grid keeps every athlete.
        QCOMPARE(Lys(w)->text(20, 0), QStringLiteral("N1_20"));
        // A new draw printed on blank cards and stored: every athlete's entry
        // gets the heat and lane the grid shows.
        Bane(w, QStringLiteral("8"));
        Druk(w, QStringLiteral("cmdLoot"));
        Vertoon(w);
        QCOMPARE(Lys(w)->rows(), 21);
        Druk(w, QStringLiteral("cmdStoor(1)"));
        QVERIFY(p.boodskappe.isEmpty());
        // For every grid row, exactly one stored entry must carry the athlete's number (column
        // 12), heat (column 3) and lane (column 4).
        for (int r = 1; r < Lys(w)->rows(); ++r) {
            const int been = int(TeksGetal(Lys(w)->text(r, 3))), baan = int(TeksGetal(Lys(w)->text(r, 4)));
            QCOMPARE(p.gids().tel(QStringLiteral("Tdd00.mdb"),
                                  QStringLiteral("select count(*) from Atld37 where nommer = ? and Been = ? and Baan = ?"),
                                  {int(TeksGetal(Lys(w)->text(r, 12))), been, baan}),
                     1);
        }
        // The new draw must leave six stored entries in heat 3.
        QCOMPARE(p.gids().tel(QStringLiteral("Tdd00.mdb"), QStringLiteral("select count(*) from Atld37 where Been = 3")), 6);
    }
    // Fewer entries: the grid gains empty rows, which never print.
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, EenItem(Item100(), 0, {"1:2"}));
    HoofVenster *w = Venster(p, 0);
    Stel(w, {.uitslag = false, .blanko = true});
    Vertoon(w);
    QCOMPARE(Lys(w)->rows(), 2);
    QCOMPARE(Rye(Kaarte()[0].tabelle[0]).mid(1), VerwagRye({"1", "2=1", "3", "4", "5", "6", "7", "8"}, true));
    Druk(w, QStringLiteral("cmdStoor(1)"));
    QVERIFY(p.boodskappe.isEmpty());
    QCOMPARE(p.gids().tel(QStringLiteral("Tdd00.mdb"), QStringLiteral("select count(*) from Atld37")), 1);
}

// --- a draw on screen -----------------------------------------------------------------

void TstBaanKaart::ongestoordeLoting()
{
    Plekke plekke;
    // Eleven athletes, none drawn, so the only heats are the ones cmdLoot puts in the grid.
    for (int a = 0; a < 11; ++a)
        plekke << QStringLiteral("0:0");
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, EenItem(Item100(), 0, plekke));
    HoofVenster *w = Venster(p, 0);
    Stel(w, {.uitslag = false, .kombi = true});
    // The draw follows SaaiToeval(7). The expected rows are then built from the grid itself, so
    // the test does not depend on which lanes the draw chose.
    L(w).SaaiToeval(7);
    Druk(w, QStringLiteral("cmdLoot"));
    QCOMPARE(G().gAantLopies, 2);
    Vertoon(w);
    // The card shows the grid as drawn, not the stored entries (all 0).
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), 1);
    QCOMPARE(k[0].tabelle.size(), 2);
    // The expected rows for each heat are rebuilt from the grid, with c[h] as the next lane. Lanes
    // skipped before an athlete become empty rows. For example, heat 1 athletes in lanes 2 and 4
    // give "1", athlete, "3", athlete. This assumes the grid lists each heat in lane order.
    QStringList verwag[2];
    grid::Grid *f = Lys(w);
    int c[2] = {1, 1};
    for (int r = 1; r < f->rows(); ++r) {
        const int h = f->text(r, 3).toInt() - 1;
        const int baan = f->text(r, 4).toInt();
        while (baan > c[h])
            verwag[h] << VerwagRy(QString::number(c[h]++), true);
        // The athlete row in names-first form; grid column 8 is the athlete's number.
        verwag[h] << QStringLiteral("%1|%2|ALF|%3|%4| | | | ").arg(f->text(r, 0), f->text(r, 1)).arg(c[h]++).arg(f->text(r, 8));
    }
    for (int h = 0; h < 2; ++h) {
        // Empty rows pad each heat to lane 8.
        while (c[h] <= 8)
            verwag[h] << VerwagRy(QString::number(c[h]++), true);
        QCOMPARE(Rye(k[0].tabelle[h]).mid(1), verwag[h]);
    }
    // The draw was only shown, never stored, so every stored heat stays 0.
    for (int a = 1; a <= 11; ++a)
        QCOMPARE(p.gids().tel(QStringLiteral("Tdd00.mdb"), QStringLiteral("select Been from Atld37 where nommer = ?"),
                              {AtleetSleutel(1, a)}),
                 0);
}

// --- the lap counter ----------------------------------------------------------------------

void TstBaanKaart::rondteTeller_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("rondtes"); // 0: no lap-counter card
    for (int taal : {0, 3}) {
        const char *t = taal ? "eng" : "afr";
        // Only the 1500m (3 laps) and the 10km walk (25 laps) get a lap-counter card. The 800m,
        // the hurdles item and the 100m get none.
        QTest::addRow("%s 1500m", t) << taal << Item1500() << 3;
        QTest::addRow("%s 800m", t) << taal << Item800() << 0;
        QTest::addRow("%s 10km walk", t) << taal << kStap10k << 25;
        QTest::addRow("%s 1500m hurdles (type 5)", t) << taal << kHekkies << 0;
        QTest::addRow("%s 100m (type 1)", t) << taal << Item100() << 0;
    }
}

void TstBaanKaart::rondteTeller()
{
    QFETCH(int, taal);
    QFETCH(int, item);
    QFETCH(int, rondtes);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) {
        // Adds the test's own catalogue items, then gives catalogue row 8 its names in both
        // languages.
        KatItem(g, kStap10k, 6, QStringLiteral("S"), 19, 16);
        KatItem(g, kHekkies, 5, QStringLiteral("S"), 19, 8);
        g.sql(QStringLiteral("Tdd11.mdb"), QStringLiteral("UPDATE Atld11 SET Ita = '1500m Hekkies', Ite = '1500m Hurdles' WHERE Nom = 8"));
        // Athlete 1 goes to lane 3, 2 to lane 1, 3 to lane 0, 4 to heat 2 lane 1, and 5 to lane 4.
        EenItem(item, 0, {"1:3", "1:1", "1:0", "2:1", "1:4"})(g);
    });
    HoofVenster *w = Venster(p, taal);
    Stel(w, {.uitslag = false, .kombi = false, .rondte = true});
    Bane(w, QStringLiteral("8"));
    Kies(w, 1);
    QCOMPARE(G().gAantLopies, 1);
    Vertoon(w);
    // Each of the two heats with its lap-counter card.
    const QList<Kaart> k = Kaarte();
    const QString baanTitel = taal ? QStringLiteral("LANE DRAW") : QStringLiteral("BAANLOTING");
    if (rondtes == 0) {
        // An item without laps prints only its two lane-draw cards.
        QCOMPARE(Titels(k), (QStringList{baanTitel, baanTitel}));
        return;
    }
    const QString teller = taal ? QStringLiteral("Round counter") : QStringLiteral("Rondte teller");
    QCOMPARE(Titels(k), (QStringList{baanTitel, teller, baanTitel, teller}));
    QCOMPARE(k[1].bladsy, 1);
    QCOMPARE(K(w).AantRondtes, rondtes);
    QCOMPARE(K(w).KaartTitel, baanTitel);
    QCOMPARE(k[1].tabelle.size(), 1);
    const printdoc::Tabel &t = k[1].tabelle[0];
    // Four athlete columns plus one cell per lap, so the 10km walk has 29 columns.
    QCOMPARE(t.kolomme(), 4 + rondtes);
    QStringList kop = taal ? QStringList{"Num", "Name", "Surname", "Team"} : QStringList{"Nom", "Naam", "Van", "Span"};
    for (int r = 1; r <= rondtes; ++r)
        kop << GetalTeks(qint64(r));
    QCOMPARE(t.tekste().first(), kop);
    QCOMPARE(t.kolomWydtes.mid(0, 4), (QList<int>{qRound(printdoc::TwipsVanMaat("1.3cm")), qRound(printdoc::TwipsVanMaat("2.9cm")),
                                                  qRound(printdoc::TwipsVanMaat("3.0cm")), qRound(printdoc::TwipsVanMaat("1.6cm"))}));
    QCOMPARE(t.kolomWydtes.last(), qRound(printdoc::TwipsVanMaat("0.4cm")));
    QCOMPARE(t.selle[0][4].belyning, printdoc::Belyning::Middel);
    // The athletes of heat 1 with a lane, in grid (lane) order, lap cells empty.
    QStringList rye;
    // Each row joins the four athlete cells with "|", then adds "#" and the lap cells joined with
    // nothing. Empty lap cells therefore leave "#" at the end.
    for (int i = 1; i < t.rye(); ++i)
        rye << t.tekste()[i].mid(0, 4).join(QLatin1Char('|')) + QStringLiteral("#") + t.tekste()[i].mid(4).join(QString());
    // Heat 1 in lane order: athlete 2 (lane 1), 1 (lane 3) and 5 (lane 4). Athlete 3, with lane 0,
    // is absent.
    QCOMPARE(rye, (QStringList{"102|N1_2|V1_2|ALF#", "101|N1_1|V1_1|ALF#", "105|N1_5|V1_5|ALF#"}));
    // Its heading is the item's, under its own title.
    QCOMPARE(Rye(k[1].kop), Rye(k[0].kop));
}

void TstBaanKaart::rondteTellerNaKombinasie()
{
    // Combined heats: one lap-counter card per heat after the combined card,
    // each heading naming its heat.
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, EenItem(Item1500(), 0, {"1:1", "1:2", "2:1"}));
    HoofVenster *w = Venster(p, 0);
    Stel(w, {.uitslag = false, .kombi = true, .rondte = true});
    Bane(w, QStringLiteral("2"));
    Kies(w, 1);
    Vertoon(w);
    const QList<Kaart> k = Kaarte();
    QCOMPARE(Titels(k), (QStringList{"BAANLOTING", "Rondte teller", "Rondte teller"}));
    QCOMPARE(Lopie(k[1]), QStringLiteral(" 1 van  2"));
    QCOMPARE(Lopie(k[2]), QStringLiteral(" 2 van  2"));
    // A heading row plus two athletes, and then a heading row plus one athlete.
    QCOMPARE(k[1].tabelle[0].rye(), 3);
    QCOMPARE(k[2].tabelle[0].rye(), 2);
    // Two heats printed, so the current heat is left at 2 + 1.
    QCOMPARE(K(w).gHuidigeLopie, 3);
}

// --- certification ------------------------------------------------------------------------

void TstBaanKaart::sertifiseer_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<QList<QStringList>>("stellings");
    QTest::addColumn<QStringList>("vraag");
    QTest::addColumn<QStringList>("handtekeninge");
    // Three statement rows of six cells (a statement and its two answer boxes, twice), a question
    // with its two boxes, and two rows of signature labels with blank cells between them.
    QTest::newRow("afr") << 0
                         << QList<QStringList>{
                                {"Die item het plaasgevind volgens IAAF/ASA reëls", "J", "N",
                                 "Die wen prestasie is geverifieer teenoor bostaande rekords", "J", "N"},
                                {"Die windmeter lesings is aangeteken", "J", "N", "Die eerste 8 plasings is korrek aangeteken", "J", "N"},
                                {"Die tyd aangeteken is elektronies", "J", "N", "Die eerste 8 prestasies is korrek aangeteken", "J", "N"}}
                         << QStringList{"Indien enig van bostaande 'N'ee is, is die atlete en LOC in kennis gestel dat die item "
                                        "nie-amptelik is?",
                                        "J", "N"}
                         << QStringList{"Baanbeoordeelaar||Tydhouer|", "Skeidsregter||Nuwe rekord||Aangekondig|"};
    QTest::newRow("eng") << 3
                         << QList<QStringList>{
                                {"The event was completed under IAAF/ASA rules", "Y", "N",
                                 "The winning performance was verified against the above records", "Y", "N"},
                                {"The windmeter reading is recorded", "Y", "N", "The first 8 placings is placed correctly", "Y", "N"},
                                {"The time recorded is electronic", "Y", "N", "The first 8 performances is correctly recorded", "Y", "N"}}
                         << QStringList{"If any of the above is 'N'o, the athletes and LOC was informed that the event is not official",
                                        "Y", "N"}
                         << QStringList{"Track Judge||Timekeeper|", "Referee||New record||Anounced|"};
}

void TstBaanKaart::sertifiseer()
{
    QFETCH(int, taal);
    QFETCH(QList<QStringList>, stellings);
    QFETCH(QStringList, vraag);
    QFETCH(QStringList, handtekeninge);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, EenItem(Item1500(), 0, {"1:1"}));
    HoofVenster *w = Venster(p, taal);
    Stel(w, {.uitslag = true, .onder = true, .rondte = true});
    // The chosen font size must reach every cell of the statement and question tables.
    w->velle().cmbFomt->setCurrentText(QStringLiteral("9.5"));
    Vertoon(w);
    const QList<Kaart> k = Kaarte();
    // The block follows the result area, before the lap-counter card.
    QCOMPARE(k.size(), 2);
    // The heat table, the result table, the statements, the question, and two signature tables.
    QCOMPARE(k[0].tabelle.size(), 6);
    QCOMPARE(k[0].orde, (QStringList{"T", "L:", taal ? "L:Results" : "L:Uitslae", "L:", "T", "L:", "T", "T", "L:", "T", "T"}));
    const printdoc::Tabel &s = k[0].tabelle[2];
    QCOMPARE(s.tekste(), stellings);
    // The widths are exact twips, not converted from cm.
    QCOMPARE(s.kolomWydtes, (QList<int>{4500, 350, 350, 4500, 340, 340}));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            QCOMPARE(s.selle[r][c].grootte, 9.5);
    const printdoc::Tabel &v = k[0].tabelle[3];
    QCOMPARE(v.tekste(), QList<QStringList>{vraag});
    QCOMPARE(v.kolomWydtes, (QList<int>{9700, 340, 340}));
    QCOMPARE(v.selle[0][0].grootte, 9.5);
    QCOMPARE(Rye(k[0].tabelle[4]), QStringList{handtekeninge[0]});
    QCOMPARE(k[0].tabelle[4].kolomWydtes, (QList<int>{2590, 2590, 2590, 2590}));
    QCOMPARE(Rye(k[0].tabelle[5]), QStringList{handtekeninge[1]});
    // Six equal columns of 1727 twips.
    QCOMPARE(k[0].tabelle[5].kolomWydtes, (QList<int>(6, 1727)));
    // Border style 7 applies to every certification table, but not to the heat or result tables.
    for (int i = 2; i < 6; ++i)
        QCOMPARE(k[0].tabelle[i].rand, 7);
}

void TstBaanKaart::fontGrootte()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, EenItem(Item100(), 0, {"1:1"}));
    HoofVenster *w = Venster(p, 0);
    Stel(w, {.uitslag = true});
    w->velle().cmbFomt->setCurrentText(QStringLiteral("10.5"));
    Vertoon(w);
    const QList<Kaart> k = Kaarte();
    // Row 1 of every table, the first row below any heading, takes the chosen 10.5 points.
    for (const printdoc::Tabel &t : k[0].tabelle)
        QCOMPARE(t.selle[1][0].grootte, 10.5);
    // The first heading of the document prints at 10 points.
    QCOMPARE(k[0].kop.selle[1][0].grootte, 10.0);
}

// Generates main(), which runs every private slot of TstBaanKaart.
QTEST_MAIN(TstBaanKaart)
#include "tst_baankaart.moc"
