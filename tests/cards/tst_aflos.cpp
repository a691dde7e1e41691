// The relay card: one row per lane with the team's name and abbreviation,
// empty lanes, both layouts in both windows, the result area, blank cards,
// a card per heat on its own page, and the certification block.

#include "kaarthulp.h"

using namespace kt;

namespace {

// The catalogue relay item that the cards head as "4x100m Relay Boys - U/ 17" (Afrikaans "4x100m
// Aflos Seuns - O/ 17"). It is looked up again on every call, so the programme row and every relay
// entry below name the same tnom.
int Aflos4x100() { return suite::ItemNommer(17, QStringLiteral("S"), 17); }

// Teams 1..n entered for the relay with heat and lane "heat:lane"; team t
// is "Span t" with abbreviation "S t".
std::function<void(toets::Gids &)> AflosMeet(const QStringList &plekke)
{
    // The setup writes the meet, then programme number 48 at 15:30 with no sub and group 0. Team t
    // is taken from plekke[t - 1], so the list order fixes the team numbers. The name is padded to
    // two digits: t = 9 gives "Span 09" with abbreviation "S9".
    return [=](toets::Gids &g) {
        Meet(g);
        Prog(g, 48, QString(), Aflos4x100(), 0, QStringLiteral("15:30"));
        for (int t = 1; t <= plekke.size(); ++t) {
            Span(g, t, QStringLiteral("Span %1").arg(t, 2, 10, QLatin1Char('0')), QStringLiteral("S%1").arg(t));
            // Each spec must hold a colon, "heat:lane". Heat 0 stores Been 0, which the tests
            // treat as a team entered but not drawn.
            const QStringList d = plekke[t - 1].split(QLatin1Char(':'));
            Aflos(g, t, Aflos4x100(), 0, d[0].toInt(), d[1].toInt());
        }
    };
}

// "3" an empty lane 3; "3=2" team 2 under lane 3.
QString VerwagRy(const QString &spek, bool naamEerste)
{
    // With no "=" the row is an empty lane: every cell is one blank except the lane cell. For
    // example "3" in the names-first layout gives " | |3| | | | | ".
    const QStringList d = spek.split(QLatin1Char('='));
    const QString baan = d[0];
    if (d.size() == 1)
        return naamEerste ? QStringLiteral(" | |%1| | | | | ").arg(baan) : QStringLiteral("%1| | | | | | | ").arg(baan);
    // A filled lane puts team and abbreviation in columns 0 and 1 with the lane in column 2 when
    // names come first. When the lane comes first, the lane is in column 0 and the team and
    // abbreviation are in columns 6 and 7. For example "5=2" in the names-first layout gives "Span
    // 02|S2|5| | | | | ".
    const int t = d[1].toInt();
    const QString naam = QStringLiteral("Span %1").arg(t, 2, 10, QLatin1Char('0')), afk = QStringLiteral("S%1").arg(t);
    // A relay entry's bib number is one blank.
    return naamEerste ? QStringLiteral("%1|%2|%3| | | | | ").arg(naam, afk, baan)
                      : QStringLiteral("%1| | | | | |%2|%3").arg(baan, naam, afk);
}

// The rows are kept in the order given, so callers list them by lane as the card prints them.
QStringList VerwagRye(const QStringList &spek, bool naamEerste)
{
    QStringList r;
    for (const QString &s : spek)
        r << VerwagRy(s, naamEerste);
    return r;
}

// The header row of the eight-column relay table, as Rye joins it. The English lane-first header
// spells its performance cell "Perform." with a full stop.
QString Kop(int taal, bool naamEerste)
{
    if (naamEerste)
        return taal ? QStringLiteral("Team|Abr|Lane|Num|Perform|Rec|Wind|Place")
                    : QStringLiteral("Span|Afk|Baan|Nom|Prestasie|Rek|Wind|Plek");
    return taal ? QStringLiteral("Lane|Num|Perform.|Rec|Wind|Place|Team|Abr")
                : QStringLiteral("Baan|Nom|Prestasie|Rek|Wind|Plek|Span|Afk");
}

} // namespace

// QtTest runs the private slots in the order they are declared. Each *_data slot fills the rows
// for the slot of the same name that follows it.
class TstAflos : public QObject {
    Q_OBJECT
private slots:
    void bane_data();
    void bane();
    void gelooteLopies_data();
    void gelooteLopies();
    void lopies();
    void uitslag_data();
    void uitslag();
    void blanko();
    void sertifiseer();
};

void TstAflos::bane_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("naamEerste");
    QTest::addColumn<QString>("bane");
    QTest::addColumn<QStringList>("plekke");
    QTest::addColumn<QStringList>("rye");
    struct Geval {
        const char *naam;
        const char *bane;
        QStringList plekke, rye;
    };
    // Expected rows per case: a team in lane 0 takes the first lane, and a second team drawn to a
    // taken lane moves to the next lane. Lane 9 with 8 lanes gives a ninth row. Heats 0 and 2 are
    // left off heat 1's card. With lanes "0", heat 1's card has only its header.
    const QList<Geval> gevalle{
        {"6 lanes, teams in 2 and 5", "6", {"1:2", "1:5"}, {"1", "2=1", "3", "4", "5=2", "6"}},
        {"lane 0, then lane 1", "6", {"1:0", "1:1"}, {"1=1", "2=2", "3", "4", "5", "6"}},
        {"two in lane 3", "6", {"1:3", "1:3"}, {"1", "2", "3=1", "4=2", "5", "6"}},
        {"one team in lane 9", "8", {"1:9"}, {"1", "2", "3", "4", "5", "6", "7", "8", "9=1"}},
        {"heat 0 and heat 2 are not heat 1's", "4", {"0:0", "2:1", "1:4"}, {"1", "2", "3", "4=3"}},
        {"lanes 0 and no team of the heat", "0", {"2:1"}, {}},
    };
    // A nonzero taal opens the English window, 0 the Afrikaans one. Every case runs in both
    // windows and both layouts.
    for (int taal : {0, 3})
        for (bool naam : {true, false})
            for (const Geval &g : gevalle)
                QTest::addRow("%s %s %s", taal ? "eng" : "afr", naam ? "names first" : "lane first", g.naam)
                    << taal << naam << QString::fromLatin1(g.bane) << g.plekke << g.rye;
}

void TstAflos::bane()
{
    QFETCH(int, taal);
    QFETCH(bool, naamEerste);
    QFETCH(QString, bane);
    QFETCH(QStringList, plekke);
    QFETCH(QStringList, rye);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, AflosMeet(plekke));
    HoofVenster *w = taal ? p.eng() : p.afr();
    p.vee();
    Stel(w, {.naamEerste = naamEerste, .uitslag = false});
    // Lanes forced to 8 for the heat count (one heat), then the box as given.
    Bane(w, QStringLiteral("8"));
    Kies(w, 1);
    QCOMPARE(L(w).bron(), LotingBlad::Bron::Aflos);
    QCOMPARE(G().gAantLopies, 1);
    L(w).txtBane->setText(bane);
    Vertoon(w);
    // A card for every heat of the draw; a team without a heat is named.
    const int lopies = Lopies(plekke);
    bool nieGeloot = false;
    for (const QString &pl : plekke)
        nieGeloot = nieGeloot || pl.startsWith(QLatin1String("0:"));
    QCOMPARE(p.boodskappe.size(), nieGeloot ? 1 : 0);
    const QList<Kaart> k = Kaarte();
    // One card per heat up to the highest drawn heat. For example "0:0", "2:1", "1:4" gives two
    // cards.
    QCOMPARE(k.size(), lopies);
    QCOMPARE(k[0].titel, taal ? QStringLiteral("LANE DRAW") : QStringLiteral("BAANLOTING"));
    QCOMPARE(k[0].tabelle.size(), 1);
    const printdoc::Tabel &t = k[0].tabelle[0];
    QCOMPARE(t.kolomme(), 8);
    QVERIFY(t.heeftKop);
    QCOMPARE(Rye(t), QStringList{Kop(taal, naamEerste)} + VerwagRye(rye, naamEerste));
    // Widths in cm become twips, rounded as the table stores them. The 6.8 cm team column is first
    // or seventh, depending on the layout.
    const QList<double> cm = naamEerste ? QList<double>{6.8, 2, 1.4, 1.4, 2.5, 1.4, 1.4, 1.4}
                                        : QList<double>{1.4, 1.4, 2.5, 1.4, 1.4, 1.4, 6.8, 2};
    for (int c = 0; c < 8; ++c)
        QCOMPARE(t.kolomWydtes[c], qRound(printdoc::TwipsVanMaat(QString::number(cm[c]) + QStringLiteral("cm"))));
    QCOMPARE(t.selle[0][naamEerste ? 2 : 0].belyning, printdoc::Belyning::Regs);
    // Without results, the heading is followed by the draw table and one empty line, and by
    // nothing else.
    QCOMPARE(k[0].orde, (QStringList{"T", "L:"}));
    // The relay card knows no combined heats: no heat line.
    QVERIFY(Tekste(k[0]).isEmpty());
}

void TstAflos::lopies()
{
    for (int taal : {0, 3}) {
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, AflosMeet({"1:1", "1:2", "2:1", "2:2", "3:2"}));
        HoofVenster *w = taal ? p.eng() : p.afr();
        p.vee();
        // Combined heats ticked: the relay card still prints one card a heat.
        Stel(w, {.uitslag = false, .kombi = true});
        // Five teams with 2 lanes forced give 3 heats. Team 5 alone in heat 3 lane 2 leaves lane 1
        // of that card empty.
        Bane(w, QStringLiteral("2"));
        Kies(w, 1);
        QCOMPARE(G().gAantLopies, 3);
        Vertoon(w);
        const QList<Kaart> k = Kaarte();
        QCOMPARE(k.size(), 3);
        for (int h = 0; h < 3; ++h) {
            QCOMPARE(k[h].bladsy, h);
            QCOMPARE(k[h].titel, taal ? QStringLiteral("LANE DRAW") : QStringLiteral("BAANLOTING"));
            // Each heat's card starts on its own page: page h holds heat h + 1 of 3. The group
            // text "Final" carries two trailing blanks.
            QCOMPARE(Lopie(k[h]), kaarte::LopieTeks(h + 1, 3, taal));
            QCOMPARE(Vlak(k[h]), taal ? QStringLiteral("Final  ") : QStringLiteral("Finaal  "));
        }
        QCOMPARE(Rye(k[0].tabelle[0]).mid(1), VerwagRye({"1=1", "2=2"}, true));
        QCOMPARE(Rye(k[1].tabelle[0]).mid(1), VerwagRye({"1=3", "2=4"}, true));
        QCOMPARE(Rye(k[2].tabelle[0]).mid(1), VerwagRye({"1", "2=5"}, true));
        // The heading of a relay card: the item and its group.
        QCOMPARE(k[0].kop.teks(4, 1), taal ? QStringLiteral("4x100m Relay    Boys - U/ 17")
                                             : QStringLiteral("4x100m Aflos    Seuns - O/ 17"));
        QCOMPARE(k[0].kop.teks(3, 1), QStringLiteral("48"));
        QCOMPARE(k[0].kop.teks(5, 1), QStringLiteral("15:30"));
    }
}

void TstAflos::uitslag_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("naamEerste");
    for (int taal : {0, 3})
        for (bool naam : {true, false})
            QTest::addRow("%s %s", taal ? "eng" : "afr", naam ? "names first" : "lane first") << taal << naam;
}

void TstAflos::uitslag()
{
    QFETCH(int, taal);
    QFETCH(bool, naamEerste);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, AflosMeet({"1:1"}));
    HoofVenster *w = taal ? p.eng() : p.afr();
    Stel(w, {.naamEerste = naamEerste, .uitslag = true});
    Vertoon(w);
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), 1);
    // With results ticked, the card reads: draw table, empty line, results heading, empty line,
    // results table, empty line.
    QCOMPARE(k[0].orde, (QStringList{"T", "L:", taal ? "L:Results" : "L:Uitslae", "L:", "T", "L:"}));
    // Nine blank rows under the same header, in both windows.
    const printdoc::Tabel &u = k[0].tabelle[1];
    QCOMPARE(Rye(u).first(), Kop(taal, naamEerste));
    QCOMPARE(Rye(u).mid(1), QStringList(9, QStringLiteral(" | | | | | | | ")));
    QCOMPARE(u.kolomWydtes, k[0].tabelle[0].kolomWydtes);
}

// Every drawn team once, in its heat and lane, whatever entries remain and
// whatever lanes are in force at printing.
void TstAflos::gelooteLopies_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("alles");
    QTest::addColumn<QStringList>("plekke"); // team t: "heat:lane"
    QTest::addColumn<int>("skraap");         // team deleted from the draw list first (0 none)
    QTest::addColumn<bool>("laat");          // the last team has no heat
    // Nine teams in 8 lanes: teams 1..5 go to heat 1 lanes 1..5, teams 6..9 to heat 2 lanes 1..4.
    QStringList nege; // 9 in 8 lanes: heats of 5 and 4 from lane 1
    for (int t = 1; t <= 9; ++t)
        nege << QStringLiteral("%1:%2").arg(t <= 5 ? 1 : 2).arg(t <= 5 ? t : t - 5);
    QStringList geforseer; // 9 drawn with 4 lanes forced: three heats of 3
    // (t - 1) / 3 + 1 and (t - 1) % 3 + 1 give three heats of three. For example t = 7 gives
    // "3:1".
    for (int t = 1; t <= 9; ++t)
        geforseer << QStringLiteral("%1:%2").arg((t - 1) / 3 + 1).arg((t - 1) % 3 + 1);
    QStringList laat; // 8 in heat 1, a team entered after the draw
    for (int t = 1; t <= 8; ++t)
        laat << QStringLiteral("1:%1").arg(t);
    // The ninth team stays at heat 0, as if entered after the draw.
    laat << QStringLiteral("0:0");
    for (int taal : {0, 3})
        for (bool alles : {false, true}) {
            const char *t = taal ? "eng" : "afr", *a = alles ? "all marked" : "current";
            QTest::addRow("%s %s withdrawal from 9 in 8", t, a) << taal << alles << nege << 3 << false;
            QTest::addRow("%s %s lanes forced at the draw", t, a) << taal << alles << geforseer << 0 << false;
            QTest::addRow("%s %s late entry", t, a) << taal << alles << laat << 0 << true;
        }
}

void TstAflos::gelooteLopies()
{
    QFETCH(int, taal);
    QFETCH(bool, alles);
    QFETCH(QStringList, plekke);
    QFETCH(int, skraap);
    QFETCH(bool, laat);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, AflosMeet(plekke));
    HoofVenster *w = taal ? p.eng() : p.afr();
    Stel(w, {.uitslag = false});
    Kies(w, 1);
    // The team whose key equals skraap is clicked in the athletes grid and removed with
    // cmdSkraap(1). The grid then has its header plus one row fewer than plekke, which is
    // plekke.size() rows.
    if (skraap != 0) {
        for (int r = 1; r < Lys(w)->rows(); ++r)
            if (Lys(w)->text(r, LotingBlad::kSleutel).toInt() == skraap)
                Lys(w)->clickCell(r, 0);
        Druk(w, QStringLiteral("cmdSkraap(1)"));
        QCOMPARE(Lys(w)->rows(), plekke.size());
    }
    p.vee();
    // "all" marks item row 1 and prints through cmdDruk; otherwise only the current item is shown.
    if (alles) {
        Merk(w, {1});
        DrukAlles(w);
    } else {
        Vertoon(w);
    }
    // Expected entries: every team except the removed one and those with heat 0, as Plek with a =
    // 0 plus ":Span tt". The names do not start with "N1_", so Gedruk gives them in that form.
    QStringList verwag;
    for (int t = 1; t <= plekke.size(); ++t) {
        const QStringList d = plekke[t - 1].split(QLatin1Char(':'));
        if (t != skraap && d[0].toInt() >= 1)
            verwag << Plek(QStringLiteral("48"), d[0].toInt(), d[1].toInt(), 0)
                          + QStringLiteral(":Span %1").arg(t, 2, 10, QLatin1Char('0'));
    }
    verwag.sort();
    // Column 2 is the lane and column 0 the team, as in the names-first layout that Stel leaves as
    // default.
    QCOMPARE(Gedruk(2, 0), verwag);
    if (laat) {
        QCOMPARE(p.boodskappe.size(), 1);
        QVERIFY(p.boodskappe[0].text.startsWith(NieGeloot(taal, {})));
        // The message names the late team by programme number, name and abbreviation.
        QVERIFY(p.boodskappe[0].text.endsWith(QStringLiteral("(48): Span 09 (S9)")));
    } else {
        QVERIFY(p.boodskappe.isEmpty());
    }
}

void TstAflos::blanko()
{
    // Twelve teams: eight fill heat 1, and teams 9..12 take lanes 1..4 of heat 2.
    QStringList plekke;
    for (int t = 1; t <= 12; ++t)
        plekke << QStringLiteral("%1:%2").arg(t <= 8 ? 1 : 2).arg(t <= 8 ? t : t - 8);
    {
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, AflosMeet(plekke));
        HoofVenster *w = p.afr();
        Stel(w, {.uitslag = false, .blanko = true});
        Bane(w, QStringLiteral("8"));
        Kies(w, 1);
        // Thirteen rows are the grid header plus the twelve teams, before and after printing.
        QCOMPARE(Lys(w)->rows(), 13);
        QCOMPARE(G().gAantLopies, 2);
        Vertoon(w);
        const QList<Kaart> k = Kaarte();
        QCOMPARE(k.size(), 2);
        // Blank cards of a drawn item print its heats whole; the grid keeps
        // every team.
        QCOMPARE(Lys(w)->rows(), 13);
        QCOMPARE(Rye(k[0].tabelle[0]).mid(1), VerwagRye({"1=1", "2=2", "3=3", "4=4", "5=5", "6=6", "7=7", "8=8"}, true));
        QCOMPARE(Rye(k[1].tabelle[0]).mid(1), VerwagRye({"1=9", "2=10", "3=11", "4=12", "5", "6", "7", "8"}, true));
    }

    // Three teams: the card's other lanes are empty; the grid gains no rows.
    toets::ProgramLoop q(suite::Inhoud::Leeg, 0, AflosMeet({"1:3", "1:1", "1:2"}));
    // Three teams drawn out of lane order. The card lists them by lane and prints eight rows,
    // while the grid stays at header plus three.
    HoofVenster *w = q.afr();
    Stel(w, {.uitslag = false, .blanko = true});
    Vertoon(w);
    QCOMPARE(Lys(w)->rows(), 4);
    QCOMPARE(Rye(Kaarte()[0].tabelle[0]).mid(1), VerwagRye({"1=2", "2=3", "3=1", "4", "5", "6", "7", "8"}, true));
}

void TstAflos::sertifiseer()
{
    for (int taal : {0, 3}) {
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, AflosMeet({"1:1"}));
        HoofVenster *w = taal ? p.eng() : p.afr();
        Stel(w, {.uitslag = true, .onder = true});
        Vertoon(w);
        const QList<Kaart> k = Kaarte();
        QCOMPARE(k.size(), 1);
        // Results with the certification block give six tables after the heading. The checks below
        // read the cells of tables 2, 4 and 5 as the program prints them.
        QCOMPARE(k[0].tabelle.size(), 6);
        QCOMPARE(k[0].tabelle[2].tekste()[0][1], taal ? QStringLiteral("Y") : QStringLiteral("J"));
        QCOMPARE(k[0].tabelle[4].teks(0, 0), taal ? QStringLiteral("Track Judge") : QStringLiteral("Baanbeoordeelaar"));
        QCOMPARE(k[0].tabelle[5].teks(0, 4), taal ? QStringLiteral("Anounced") : QStringLiteral("Aangekondig"));
    }
}

// QTEST_MAIN supplies main() and runs the slots. The moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TstAflos)
#include "tst_aflos.moc"
