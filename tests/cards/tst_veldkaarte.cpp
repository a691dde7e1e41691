// The field cards: the vertical card (high jump, pole vault) with its 27
// attempt cells in nine joined groups, the horizontal card (jumps and
// throws) with its attempt, best and place columns, the wind-meter card of
// the jumps, the two layouts in both windows, the result areas, forced
// places, blank cards and the font sizes.

#include "kaarthulp.h"

#include <QRegularExpression>

using namespace kt;

namespace {

int Hoog() { return suite::ItemNommer(43, QStringLiteral("M"), 13); }
int Ver() { return suite::ItemNommer(42, QStringLiteral("S"), 15); }
int Gewig() { return suite::ItemNommer(46, QStringLiteral("S"), 17); }
int Paal() { return suite::ItemNommer(45, QStringLiteral("S"), 19); }

// One field item (row 1) with athletes of team 1 "group:order".
std::function<void(toets::Gids &)> VeldMeet(int tnom, const QStringList &plekke)
{
    return [=](toets::Gids &g) {
        Meet(g);
        Spanne(g);
        Prog(g, 9, QStringLiteral("a"), tnom, 0, QStringLiteral("11:20"));
        for (int a = 1; a <= plekke.size(); ++a) {
            const QStringList d = plekke[a - 1].split(QLatin1Char(':'));
            Deelnemer(g, 1, a, tnom, 0, d[0].toInt(), d[1].toInt());
        }
    };
}

// The athletes that a run's message names (the lines after its first).
QStringList Ongeplaas(const QString &boodskap)
{
    return boodskap.split(QLatin1Char('\n')).mid(1);
}

HoofVenster *Begin(toets::ProgramLoop &p, int taal)
{
    HoofVenster *w = taal ? p.eng() : p.afr();
    p.vee();
    return w;
}

// The athlete cells of table row r (from 0) in the columns given (from 0),
// joined by "|"; an empty row gives only separators.
QString Sel5(const printdoc::Tabel &t, int r, const QList<int> &kolomme)
{
    QStringList s;
    for (int k : kolomme)
        s << t.teks(r, k);
    return s.join(QLatin1Char('|'));
}

// What athlete a of team 1 with order b writes into those five cells:
// first name, surname, team, order, bib number.
QString Atleet5(int a, int b)
{
    return QStringLiteral("N1_%1|V1_%1|ALF|%2|%3").arg(a).arg(b).arg(100 + a);
}

// Every cell of a row but the five athlete cells is empty.
bool NetAtleetSelle(const printdoc::Tabel &t, int r, const QList<int> &kolomme)
{
    for (int c = 0; c < t.kolomme(); ++c)
        if (!kolomme.contains(c) && !t.teks(r, c).isEmpty())
            return false;
    return true;
}

} // namespace

class TstVeldKaarte : public QObject {
    Q_OBJECT
private slots:
    void hoogte_data();
    void hoogte();
    void hoogteUitslag_data();
    void hoogteUitslag();
    void veld_data();
    void veld();
    void veldUitslag();
    void windmeter_data();
    void windmeter();
    void geenWindVirGooi();
    void plekke_data();
    void plekke();
    void elkeAtleet_data();
    void elkeAtleet();
    void blanko_data();
    void blanko();
    void gelooteGroepe_data();
    void gelooteGroepe();
    void fontGroottes();
};

// --- the vertical card ---------------------------------------------------------

void TstVeldKaarte::hoogte_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("naamEerste");
    QTest::addColumn<int>("item");
    for (int taal : {0, 3})
        for (bool naam : {true, false}) {
            const char *t = taal ? "eng" : "afr", *u = naam ? "names first" : "order first";
            QTest::addRow("%s %s high jump", t, u) << taal << naam << Hoog();
            QTest::addRow("%s %s pole vault", t, u) << taal << naam << Paal();
        }
}

void TstVeldKaarte::hoogte()
{
    QFETCH(int, taal);
    QFETCH(bool, naamEerste);
    QFETCH(int, item);
    // Group 1: orders 3, 1, 0 (not drawn), 5 and 5 again; group 2: order 2.
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, VeldMeet(item, {"1:3", "1:1", "1:0", "1:5", "1:5", "2:2"}));
    HoofVenster *w = Begin(p, taal);
    Stel(w, {.naamEerste = naamEerste, .uitslag = false});
    Bane(w, QStringLiteral("8"));
    Kies(w, 1);
    QCOMPARE(G().gAantLopies, 1);
    Vertoon(w);
    // The athlete without an order and the second with order 5 have no row:
    // the run names them.
    QCOMPARE(p.boodskappe.size(), 1);
    QCOMPARE(Ongeplaas(p.boodskappe[0].text).size(), 2);
    QCOMPARE(Ongeplaas(p.boodskappe[0].text).filter(QStringLiteral("N1_3 V1_3 (ALF, ")).size(), 1);
    QCOMPARE(Ongeplaas(p.boodskappe[0].text).filter(QStringLiteral("N1_4 V1_4 (ALF, ")).size(), 1);
    // A card for each group of the draw.
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), 2);
    QCOMPARE(k[0].titel, taal ? QStringLiteral("PARTICIPATION ORDER") : QStringLiteral("DEELNAME VOLGORDE"));
    QCOMPARE(k[0].tabelle.size(), 1);
    const printdoc::Tabel &t = k[0].tabelle[0];
    QCOMPARE(t.kolomme(), 32);
    QCOMPARE(t.rye(), 9);
    QVERIFY(!t.heeftKop);
    QCOMPARE(t.rand, 7);
    int som = 0;
    for (int c : t.kolomWydtes)
        som += c;
    QCOMPARE(som, 10650);

    // Title row: five separate cells and nine cells joined over three columns.
    const QList<int> kol = naamEerste ? QList<int>{0, 1, 2, 3, 4} : QList<int>{29, 30, 31, 0, 1};
    const int eerste = naamEerste ? 5 : 2;
    QCOMPARE(t.teks(0, kol[0]), taal ? QStringLiteral("Name") : QStringLiteral("Naam"));
    QCOMPARE(t.teks(0, kol[1]), taal ? QStringLiteral("Surname") : QStringLiteral("Van"));
    QCOMPARE(t.teks(0, kol[2]), taal ? QStringLiteral("Team") : QStringLiteral("Span"));
    QCOMPARE(t.teks(0, kol[3]), QString());
    QCOMPARE(t.teks(0, kol[4]), QStringLiteral("No."));
    for (int j = 0; j < 5; ++j)
        QCOMPARE(t.selle[0][kol[j]].span, 1);
    for (int c = eerste; c < eerste + 27; ++c) {
        QCOMPARE(t.kolomWydtes[c], 200);
        QCOMPARE(t.selle[0][c].span, (c - eerste) % 3 == 0 ? 3 : 0);
        QCOMPARE(t.selle[1][c].span, 1);
    }
    const QList<int> wydtes{1500, 1600, 950, 400, 800};
    for (int j = 0; j < 5; ++j)
        QCOMPARE(t.kolomWydtes[kol[j]], wydtes[j]);

    // Athletes: order b on row b + 1; the later of two with order 5 wins;
    // order 0 is not printed, nor group 2 on group 1's card.
    QCOMPARE(Sel5(t, 1, kol), Atleet5(2, 1));
    QCOMPARE(Sel5(t, 2, kol), QStringLiteral("||||"));
    QCOMPARE(Sel5(t, 3, kol), Atleet5(1, 3));
    QCOMPARE(Sel5(t, 4, kol), QStringLiteral("||||"));
    QCOMPARE(Sel5(t, 5, kol), Atleet5(5, 5));
    for (int r = 6; r <= 8; ++r)
        QCOMPARE(Sel5(t, r, kol), QStringLiteral("||||"));
    for (int r = 1; r <= 8; ++r)
        QVERIFY(NetAtleetSelle(t, r, kol));
    // The table prints at the report size (8 at start).
    QCOMPARE(t.selle[1][0].grootte, 8.0);
    QCOMPARE(k[0].orde, (QStringList{"T", "L:"}));
}

void TstVeldKaarte::hoogteUitslag_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("naamEerste");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("kop");
    QTest::newRow("afr names first") << 0 << true << "Uitslag" << "Nommer|Prestasie|Rek|Wind|Plk|Naam|Van|Span|Tabel";
    QTest::newRow("afr order first") << 0 << false << "Uitslag" << "Nommer|Prestasie|Rek|Wind|Plk|Naam|Van|Span|Tabel";
    QTest::newRow("eng names first") << 3 << true << "Result" << "Number|Performance|Rec|Wind|Plc|Name|Surname|Team|Table";
    QTest::newRow("eng order first") << 3 << false << "Results" << "Number|Perform|Rec|Wind|Plc|Name|Surname|Team|Table";
}

void TstVeldKaarte::hoogteUitslag()
{
    QFETCH(int, taal);
    QFETCH(bool, naamEerste);
    QFETCH(QString, titel);
    QFETCH(QString, kop);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, VeldMeet(Hoog(), {"1:1"}));
    HoofVenster *w = Begin(p, taal);
    Stel(w, {.naamEerste = naamEerste, .uitslag = true});
    Vertoon(w);
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k[0].orde, (QStringList{"T", "L:", "L:" + titel, "L:", "T", "L:"}));
    const printdoc::Tabel &u = k[0].tabelle[1];
    QCOMPARE(u.kolomWydtes, (QList<int>{1000, 1620, 900, 840, 750, 1500, 2000, 1000, 890}));
    QCOMPARE(Rye(u), (QStringList{kop, "||||1||||", "||||2||||", "||||3||||", "||||4||||", "||||5||||", "||||6||||",
                                  "||||7||||", "||||8||||"}));
    for (int c = 0; c < 9; ++c) {
        QVERIFY(u.selle[0][c].vet);
        QVERIFY(!u.selle[1][c].vet);
        QCOMPARE(u.selle[0][c].belyning, c == 4 ? printdoc::Belyning::Middel : printdoc::Belyning::Links);
        QCOMPARE(u.selle[3][c].belyning, c == 4 ? printdoc::Belyning::Middel : printdoc::Belyning::Links);
        QCOMPARE(u.selle[0][c].grootte, 10.0);
        QCOMPARE(u.selle[8][c].grootte, 10.0);
    }
}

// --- the horizontal card ---------------------------------------------------------

void TstVeldKaarte::veld_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("naamEerste");
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("titels");
    QTest::addColumn<QList<int>>("wydtes");
    const QList<int> alt{1500, 1600, 800, 400, 700, 600, 600, 600, 690, 600, 600, 600, 690, 600};
    const QList<int> asa{400, 700, 600, 600, 600, 690, 600, 600, 600, 690, 600, 1500, 1600, 800};
    for (int item : {Ver(), Gewig()}) {
        const char *n = item == Ver() ? "long jump" : "shot put";
        QTest::addRow("afr names first %s", n)
            << 0 << true << item
            << QStringList{"Naam", "Van", "Span", "", "No.", "1", "2", "3", "Beste", "4", "5", "6", "Beste", "Plk"} << alt;
        QTest::addRow("afr order first %s", n)
            << 0 << false << item
            << QStringList{"", "No.", "1", "2", "3", "Beste", "4", "5", "6", "Beste", "Plk", "Naam", "Van", "Span"} << asa;
        QTest::addRow("eng names first %s", n)
            << 3 << true << item
            << QStringList{"Name", "Surname", "Team", "", "No.", "1", "2", "3", "Best", "4", "5", "6", "Best", "Plc"} << alt;
        QTest::addRow("eng order first %s", n)
            << 3 << false << item
            << QStringList{"", "No.", "1", "2", "3", "Best", "4", "5", "6", "Best", "Plc", "Name", "Surname", "Team"} << asa;
    }
}

void TstVeldKaarte::veld()
{
    QFETCH(int, taal);
    QFETCH(bool, naamEerste);
    QFETCH(int, item);
    QFETCH(QStringList, titels);
    QFETCH(QList<int>, wydtes);
    // Orders 1, 2, 4 (a gap at 3), 5; order 0 and group 2 left out; two with order 6.
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, VeldMeet(item, {"1:2", "1:1", "1:4", "1:5", "1:0", "2:3", "1:6", "1:6"}));
    HoofVenster *w = Begin(p, taal);
    Stel(w, {.naamEerste = naamEerste, .uitslag = false, .wind = false});
    Bane(w, QStringLiteral("8"));
    Kies(w, 1);
    Vertoon(w);
    // The athlete without an order and the second with order 6 have no row:
    // the run names them (group 2 has its own card).
    QCOMPARE(p.boodskappe.size(), 1);
    QCOMPARE(Ongeplaas(p.boodskappe[0].text).size(), 2);
    QVERIFY(Ongeplaas(p.boodskappe[0].text).filter(QStringLiteral("N1_5 V1_5 (ALF, ")).size() == 1);
    QVERIFY(Ongeplaas(p.boodskappe[0].text).filter(QStringLiteral("N1_7 V1_7 (ALF, ")).size() == 1);
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), 2);
    QCOMPARE(k[0].titel, taal ? QStringLiteral("PARTICIPATION ORDER") : QStringLiteral("DEELNAME VOLGORDE"));
    const printdoc::Tabel &t = k[0].tabelle[0];
    QCOMPARE(t.kolomme(), 14);
    QCOMPARE(t.rye(), 9);
    QVERIFY(!t.heeftKop);
    QCOMPARE(t.tekste()[0], titels);
    QCOMPARE(t.kolomWydtes, wydtes);
    for (int c = 0; c < 14; ++c)
        QVERIFY(!t.selle[0][c].vet);
    const QList<int> kol = naamEerste ? QList<int>{0, 1, 2, 3, 4} : QList<int>{11, 12, 13, 0, 1};
    QCOMPARE(Sel5(t, 1, kol), Atleet5(2, 1));
    QCOMPARE(Sel5(t, 2, kol), Atleet5(1, 2));
    QCOMPARE(Sel5(t, 3, kol), QStringLiteral("||||"));
    QCOMPARE(Sel5(t, 4, kol), Atleet5(3, 4));
    QCOMPARE(Sel5(t, 5, kol), Atleet5(4, 5));
    QCOMPARE(Sel5(t, 6, kol), Atleet5(8, 6));
    QCOMPARE(Sel5(t, 7, kol), QStringLiteral("||||"));
    QCOMPARE(Sel5(t, 8, kol), QStringLiteral("||||"));
    for (int r = 1; r <= 8; ++r)
        QVERIFY(NetAtleetSelle(t, r, kol));
    // No result area: only the line end after the table.
    QCOMPARE(k[0].orde, (QStringList{"T", "L:"}));
}

void TstVeldKaarte::veldUitslag()
{
    for (int taal : {0, 3}) {
        for (bool naam : {true, false}) {
            toets::ProgramLoop p(suite::Inhoud::Leeg, taal, VeldMeet(Ver(), {"1:1"}));
            HoofVenster *w = Begin(p, taal);
            Stel(w, {.naamEerste = naam, .uitslag = true, .onder = true});
            Vertoon(w);
            const QList<Kaart> k = Kaarte();
            QCOMPARE(k.size(), 1);
            const QString titel = taal ? QStringLiteral("Results") : QStringLiteral("Uitslae");
            QCOMPARE(k[0].orde, (QStringList{"T", "L:", "L:" + titel, "L:", "T", "L:", "T", "T", "L:", "T", "T"}));
            const printdoc::Tabel &u = k[0].tabelle[1];
            QCOMPARE(Rye(u).first(), taal ? QStringLiteral("Number|Perform|Rec|Wind|Plc|Name|Surname|Team|Table")
                                          : QStringLiteral("Nommer|Prestasie|Rek|Wind|Plk|Naam|Van|Span|Tabel"));
            for (int r = 1; r <= 8; ++r)
                QCOMPARE(u.teks(r, 4), QString::number(r));
            QVERIFY(u.selle[0][0].vet);
            QCOMPARE(u.selle[0][4].belyning, printdoc::Belyning::Middel);
            QCOMPARE(u.selle[5][6].belyning, printdoc::Belyning::Links);
            QCOMPARE(k[0].tabelle[2].teks(1, 1), taal ? QStringLiteral("Y") : QStringLiteral("J"));
        }
    }
}

// --- the wind-meter card --------------------------------------------------------------

void TstVeldKaarte::windmeter_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("naamEerste");
    QTest::addColumn<QStringList>("titels");
    QTest::addColumn<QList<int>>("wydtes");
    const QList<int> alt{1500, 1600, 800, 400, 800, 610, 610, 610, 610, 610, 610, 610, 610, 600};
    const QList<int> asa{400, 800, 610, 610, 610, 610, 610, 610, 610, 610, 600, 1500, 1600, 800};
    QTest::newRow("afr names first") << 0 << true
                                     << QStringList{"Naam", "Van", "Span", "", "No.", "1", "2", "3", "4", "5", "6", "", "", ""}
                                     << alt;
    QTest::newRow("afr order first") << 0 << false
                                     << QStringList{"", "No.", "1", "2", "3", "", "4", "5", "6", "", "", "Naam", "Van", "Span"}
                                     << asa;
    QTest::newRow("eng names first") << 3 << true
                                     << QStringList{"Name", "Suname", "Team", "", "No.", "1", "2", "3", "4", "5", "6", "", "", ""}
                                     << alt;
    QTest::newRow("eng order first") << 3 << false
                                     << QStringList{"", "No.", "1", "2", "3", "", "4", "5", "6", "", "", "Name", "Surname", "Team"}
                                     << asa;
}

void TstVeldKaarte::windmeter()
{
    QFETCH(int, taal);
    QFETCH(bool, naamEerste);
    QFETCH(QStringList, titels);
    QFETCH(QList<int>, wydtes);
    // Two groups of three (three places a group).
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, VeldMeet(Ver(), {"1:1", "1:3", "2:2", "1:2", "2:1", "2:3"}));
    HoofVenster *w = Begin(p, taal);
    Stel(w, {.naamEerste = naamEerste, .uitslag = false, .wind = true});
    Bane(w, QStringLiteral("3"));
    Kies(w, 1);
    QCOMPARE(G().gAantLopies, 2);
    Vertoon(w);
    const QList<Kaart> k = Kaarte();
    const QString veld = taal ? QStringLiteral("PARTICIPATION ORDER") : QStringLiteral("DEELNAME VOLGORDE");
    const QString wind = taal ? QStringLiteral("Windmeter") : QStringLiteral("Windmeter kaart");
    QCOMPARE(Titels(k), (QStringList{veld, wind, veld, wind}));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(k[i].bladsy, i);
        QCOMPARE(Lopie(k[i]), kaarte::LopieTeks(i / 2 + 1, 2, taal));
        QCOMPARE(k[i].tabelle.size(), 1);
    }
    QCOMPARE(K(w).KaartTitel, veld);
    const QList<int> kol = naamEerste ? QList<int>{0, 1, 2, 3, 4} : QList<int>{11, 12, 13, 0, 1};
    for (int g = 0; g < 2; ++g) {
        const printdoc::Tabel &t = k[2 * g + 1].tabelle[0];
        QCOMPARE(t.kolomme(), 14);
        QCOMPARE(t.rye(), 4);
        QCOMPARE(t.tekste()[0], titels);
        QCOMPARE(t.kolomWydtes, wydtes);
        // The same athletes in the same rows as the group's card.
        const printdoc::Tabel &v = k[2 * g].tabelle[0];
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(Sel5(t, r, kol), Sel5(v, r, kol));
            QVERIFY(NetAtleetSelle(t, r, kol));
        }
    }
    QCOMPARE(Sel5(k[1].tabelle[0], 2, kol), Atleet5(4, 2));
    QCOMPARE(Sel5(k[3].tabelle[0], 1, kol), Atleet5(5, 1));
    // The wind-meter table prints at 10 points.
    QCOMPARE(k[1].tabelle[0].selle[1][0].grootte, 10.0);
}

void TstVeldKaarte::geenWindVirGooi()
{
    for (int item : {Gewig(), Hoog()}) {
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, VeldMeet(item, {"1:1", "2:1"}));
        HoofVenster *w = Begin(p, 0);
        Stel(w, {.uitslag = false, .wind = true});
        Bane(w, QStringLiteral("1"));
        Kies(w, 1);
        Vertoon(w);
        QCOMPARE(Titels(Kaarte()), (QStringList{"DEELNAME VOLGORDE", "DEELNAME VOLGORDE"}));
    }
}

// --- places per group ------------------------------------------------------------------

void TstVeldKaarte::plekke_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("forseer");
    QTest::addColumn<QString>("bane");
    QTest::addColumn<int>("rye");
    for (int item : {Hoog(), Ver()}) {
        const char *n = item == Hoog() ? "vertical" : "horizontal";
        // Atld95 Veld of the empty meet is 15.
        QTest::addRow("%s lanes per heat", n) << item << false << "12" << 16;
        QTest::addRow("%s forced 12", n) << item << true << "12" << 13;
        // Fewer places than the highest order: the card grows to it.
        QTest::addRow("%s forced 6", n) << item << true << "6" << 8;
        QTest::addRow("%s forced empty", n) << item << true << "" << 8;
        QTest::addRow("%s forced -3", n) << item << true << "-3" << 8;
    }
}

void TstVeldKaarte::plekke()
{
    QFETCH(int, item);
    QFETCH(bool, forseer);
    QFETCH(QString, bane);
    QFETCH(int, rye);
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, VeldMeet(item, {"1:1", "1:7"}));
    HoofVenster *w = Begin(p, 0);
    Stel(w, {.uitslag = false});
    QCOMPARE(G().gAantLopies, 1);
    L(w).chkForseer->setChecked(forseer);
    L(w).txtBane->setText(bane);
    Vertoon(w);
    QVERIFY(p.boodskappe.isEmpty());
    const QList<Kaart> kk = Kaarte();
    const printdoc::Tabel &t = kk[0].tabelle[0];
    QCOMPARE(t.rye(), rye);
    // The athlete with order 7 stands in row 8, whatever the places.
    QCOMPARE(t.teks(7, 3), QStringLiteral("7"));
    QCOMPARE(t.teks(7, 0), QStringLiteral("N1_2"));
    QCOMPARE(t.teks(1, 0), QStringLiteral("N1_1"));
}

// Orders beyond the places in force: the card holds every athlete of the
// group, as the summary does; an athlete without a row of its own (an
// order that another holds, or none) is named after the run.
void TstVeldKaarte::elkeAtleet_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("wind");
    QTest::newRow("horizontal") << Gewig() << false;
    QTest::newRow("horizontal with wind card") << Ver() << true;
    QTest::newRow("vertical") << Hoog() << false;
}

void TstVeldKaarte::elkeAtleet()
{
    QFETCH(int, item);
    QFETCH(bool, wind);
    QStringList plekke;
    for (int a = 1; a <= 10; ++a)
        plekke << QStringLiteral("1:%1").arg(a);
    {
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, VeldMeet(item, plekke));
        HoofVenster *w = Begin(p, 0);
        Stel(w, {.uitslag = false, .wind = wind});
        Bane(w, QStringLiteral("8"));
        Kies(w, 1);
        QCOMPARE(L(w).aantLopies(), 2);
        Vertoon(w);
        QVERIFY(p.boodskappe.isEmpty());
        // The draw holds one group: one card (no empty second one), with its
        // wind-meter card.
        const QList<Kaart> kk = Kaarte();
        QCOMPARE(kk.size(), wind ? 2 : 1);
        const printdoc::Tabel &t = kk[0].tabelle[0];
        QCOMPARE(t.rye(), 11);
        for (int b = 1; b <= 10; ++b) {
            QCOMPARE(t.teks(b, 0), QStringLiteral("N1_%1").arg(b));
            QCOMPARE(t.teks(b, 3), QString::number(b));
        }
        if (wind) {
            const printdoc::Tabel &wt = kk[1].tabelle[0];
            QCOMPARE(wt.rye(), 11);
            QCOMPARE(wt.teks(10, 0), QStringLiteral("N1_10"));
        }
    }
    // Two athletes with order 3 and one without an order in the group.
    toets::ProgramLoop p(suite::Inhoud::Leeg, 3, VeldMeet(item, {"1:1", "1:3", "1:3", "1:0"}));
    HoofVenster *w = Begin(p, 3);
    Stel(w, {.uitslag = false, .wind = wind});
    Bane(w, QStringLiteral("8"));
    Kies(w, 1);
    p.vee();
    Vertoon(w);
    const QList<Kaart> kk = Kaarte();
    // Of the two with order 3 the later in the draw list has the row.
    QCOMPARE(kk[0].tabelle[0].teks(3, 0), QStringLiteral("N1_3"));
    QCOMPARE(p.boodskappe.size(), 1);
    const QString naam = ILys(w)->text(1, 4).trimmed();
    QVERIFY(p.boodskappe[0].text.startsWith(
        QStringLiteral("These athletes have no order or a shared one and are not on their sheet:\n")));
    QStringList ongeplaas = Ongeplaas(p.boodskappe[0].text);
    ongeplaas.sort();
    QCOMPARE(ongeplaas, (QStringList{QStringLiteral("N1_2 V1_2 (ALF, %1, group 1)").arg(naam),
                                     QStringLiteral("N1_4 V1_4 (ALF, %1, group 1)").arg(naam)}));
}

// --- blank cards ---------------------------------------------------------------------------

void TstVeldKaarte::blanko_data()
{
    QTest::addColumn<int>("item");
    QTest::newRow("vertical") << Hoog();
    QTest::newRow("horizontal") << Ver();
}

void TstVeldKaarte::blanko()
{
    QFETCH(int, item);
    // Twelve athletes in one group (orders 1..12), twelve places.
    QStringList plekke;
    for (int a = 1; a <= 12; ++a)
        plekke << QStringLiteral("1:%1").arg(a);
    {
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, VeldMeet(item, plekke));
        HoofVenster *w = Begin(p, 0);
        Stel(w, {.uitslag = false, .blanko = true});
        Bane(w, QStringLiteral("12"));
        Kies(w, 1);
        QCOMPARE(Lys(w)->rows(), 13);
        Vertoon(w);
        const QList<Kaart> kk = Kaarte();
        const printdoc::Tabel &t = kk[0].tabelle[0];
        QCOMPARE(t.rye(), 13);
        QCOMPARE(Lys(w)->rows(), 13);
        // A drawn item's blank card holds its whole group.
        for (int r = 1; r <= 12; ++r)
            QCOMPARE(t.teks(r, 0), QStringLiteral("N1_%1").arg(r));
    }
    // No entries: the title row and N empty rows.
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, VeldMeet(item, {}));
    HoofVenster *w = Begin(p, 0);
    Stel(w, {.uitslag = false, .blanko = true});
    QCOMPARE(G().gAantLopies, 0);
    // The single-item run prints no card for an item without heats.
    Vertoon(w);
    QCOMPARE(Kaarte().size(), 0);
    // The all-items run prints at least heat 1 of every marked item.
    Bane(w, QStringLiteral("8"));
    Merk(w, {1});
    DrukAlles(w);
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), 1);
    QCOMPARE(Lopie(k[0]), QStringLiteral(" 1 van  1"));
    const printdoc::Tabel &t = k[0].tabelle[0];
    QCOMPARE(t.rye(), 9);
    for (int r = 1; r < 9; ++r)
        for (int c = 0; c < t.kolomme(); ++c)
            QCOMPARE(t.teks(r, c), QString());
    QCOMPARE(Lys(w)->rows(), 1);
}

// --- every drawn athlete once, in its group and order ---------------------------------------

void TstVeldKaarte::gelooteGroepe_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("alles");
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("plekke"); // athlete a of team 1: "group:order"
    QTest::addColumn<int>("plekkePerGroep"); // Atld95 Veld
    QTest::addColumn<bool>("laat");          // the last athlete has no group
    // 9 drawn in 8 places (groups of 5 and 4), the third athlete withdrawn.
    const QStringList onttrek{"1:1", "1:2", "1:4", "1:5", "2:1", "2:2", "2:3", "2:4"};
    const QStringList nul{"1:1", "1:2", "1:3", "2:1", "2:2"};
    QStringList laat;
    for (int a = 1; a <= 8; ++a)
        laat << QStringLiteral("1:%1").arg(a);
    laat << QStringLiteral("0:0");
    for (int taal : {0, 3})
        for (bool alles : {false, true}) {
            const char *t = taal ? "eng" : "afr", *a = alles ? "all marked" : "current";
            QTest::addRow("%s %s withdrawal from 9 in 8", t, a) << taal << alles << Ver() << onttrek << 8 << false;
            QTest::addRow("%s %s late entry", t, a) << taal << alles << Gewig() << laat << 8 << true;
            // After the 100m (one heat), a field item with 0 places per group.
            QTest::addRow("%s %s 0 places per group", t, a) << taal << alles << Hoog() << nul << 0 << false;
        }
}

void TstVeldKaarte::gelooteGroepe()
{
    QFETCH(int, taal);
    QFETCH(bool, alles);
    QFETCH(int, item);
    QFETCH(QStringList, plekke);
    QFETCH(int, plekkePerGroep);
    QFETCH(bool, laat);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) {
        Meet(g);
        Spanne(g);
        g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("UPDATE Atld95 SET Veld = ?"), {plekkePerGroep});
        Prog(g, 1, QString(), suite::ItemNommer(1, QStringLiteral("S"), 17), 0, QStringLiteral("09:00"));
        Deelnemer(g, 2, 1, suite::ItemNommer(1, QStringLiteral("S"), 17), 0, 1, 4);
        Prog(g, 9, QStringLiteral("a"), item, 0, QStringLiteral("11:20"));
        for (int a = 1; a <= plekke.size(); ++a) {
            const QStringList d = plekke[a - 1].split(QLatin1Char(':'));
            Deelnemer(g, 1, a, item, 0, d[0].toInt(), d[1].toInt());
        }
    });
    HoofVenster *w = Begin(p, taal);
    Stel(w, {.uitslag = false});
    Kies(w, 1);
    Kies(w, 2);
    p.vee();
    if (alles) {
        Kies(w, 1);
        Merk(w, {1, 2});
        DrukAlles(w);
    } else {
        Vertoon(w);
    }
    QStringList verwag;
    for (int a = 1; a <= plekke.size(); ++a) {
        const QStringList d = plekke[a - 1].split(QLatin1Char(':'));
        if (d[0].toInt() >= 1)
            verwag << Plek(QStringLiteral("9a"), d[0].toInt(), d[1].toInt(), a);
    }
    verwag.sort();
    QCOMPARE(Gedruk(3, 0).filter(QRegularExpression(QStringLiteral("^9a/"))), verwag);
    // messages on the draw (not the lanes warning)
    const QStringList geloot = p.tekste().filter(QRegularExpression(QStringLiteral("geloot|drawn")));
    if (laat) {
        QCOMPARE(geloot.size(), 1);
        QVERIFY(geloot[0].startsWith(NieGeloot(taal, {})));
        QVERIFY(geloot[0].endsWith(QStringLiteral("(9a): N1_9 V1_9 (ALF)")));
    } else {
        QVERIFY(geloot.isEmpty());
    }
}

// --- font sizes --------------------------------------------------------------------------------

void TstVeldKaarte::fontGroottes()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, VeldMeet(Ver(), {"1:1", "2:1"}));
    HoofVenster *w = Begin(p, 0);
    Stel(w, {.uitslag = true, .wind = true});
    Bane(w, QStringLiteral("1"));
    Kies(w, 1);
    w->velle().cmbFomt->setCurrentText(QStringLiteral("12"));
    Vertoon(w);
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), 4);
    // The card's table at 12, the result area and the wind-meter table at 10.
    QCOMPARE(k[0].tabelle[0].selle[1][0].grootte, 12.0);
    QCOMPARE(k[0].tabelle[1].selle[1][0].grootte, 10.0);
    QCOMPARE(k[1].tabelle[0].selle[1][0].grootte, 10.0);
    // Every heading after the first prints at the 10 points the card left.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(k[i].kop.selle[1][0].grootte, 10.0);
}

QTEST_MAIN(TstVeldKaarte)
#include "tst_veldkaarte.moc"
