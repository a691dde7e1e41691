// The card dispatcher: the card kind by item type and name, the card
// buttons and options of the draw tab, the cards of every marked item (the
// current item from the screen, the others loaded), blank cards in that
// run, items without entries, an empty item list, and the exported draw
// document.

#include "kaarthulp.h"

#include <QDateTime>
#include <QLabel>
#include <QFile>
#include <QProcess>

using namespace kt;

namespace {

// The items of the choice test, one program row each (rows 1 to 14), with
// one athlete (or team) in heat 1, lane 1.
struct Keuse {
    const char *naam;
    int soort; // item kind
    const char *sm;
    int oud;
    int tipe;
    int kolomme; // columns of the card's first table: 9 track, 8 relay, 32 vertical, 14 horizontal
};

const Keuse kKeuses[] = {
    {"100m", 1, "S", 17, 1, 9},         {"800m", 4, "S", 17, 2, 9},
    {"80m hurdles", 7, "M", 13, 5, 9},  {"3000m walk", 11, "S", 17, 6, 9},
    {"2000m steeple", 35, "S", 19, 9, 9}, {"4x100m relay", 17, "S", 17, 3, 8},
    {"4x400m relay", 19, "S", 17, 4, 8}, {"long jump", 42, "S", 15, 7, 14},
    {"high jump", 43, "M", 13, 7, 32},  {"triple jump", 44, "M", 19, 7, 14},
    {"shot put", 46, "S", 17, 8, 14},   {"pole vault", 45, "S", 19, 8, 32},
    {"discus", 47, "M", 15, 8, 14},     {"hammer", 49, "S", 19, 8, 14},
};
constexpr int kAantalKeuses = int(sizeof kKeuses / sizeof kKeuses[0]);

int Nommer(const Keuse &k) { return suite::ItemNommer(k.soort, QString::fromLatin1(k.sm), k.oud); }

void KeuseMeet(toets::Gids &g)
{
    Meet(g);
    Spanne(g);
    for (int i = 0; i < kAantalKeuses; ++i) {
        const Keuse &k = kKeuses[i];
        const int tnom = Nommer(k);
        Prog(g, i + 1, QString(), tnom, 0);
        if (k.tipe == 3 || k.tipe == 4)
            Aflos(g, 1, tnom, 0, 1, 1);
        else
            Deelnemer(g, 1, i + 1, tnom, 0, 1, 1);
    }
}

int Item100() { return suite::ItemNommer(1, QStringLiteral("S"), 17); }
int Ver() { return suite::ItemNommer(42, QStringLiteral("S"), 15); }
int Aflos4x100() { return suite::ItemNommer(17, QStringLiteral("S"), 17); }

// The meet of the run over marked items:
// row 1 100m heats (round 3): athletes 1..5 of team 1, not drawn;
// row 2 long jump: athletes of team 2 in groups 1 and 2 (orders 1, 2 / 1);
// row 3 100m final (round 0) of the same item: athletes 1, 2 of team 3, drawn;
// row 4 4x100m relay: teams 1 and 2 in lanes 3 and 4;
// row 5 long jump again (round 3), no entries.
void AllesMeet(toets::Gids &g)
{
    Meet(g);
    Spanne(g);
    Prog(g, 1, QString(), Item100(), 3, QStringLiteral("08:00"));
    Prog(g, 2, QString(), Ver(), 0, QStringLiteral("08:30"));
    Prog(g, 3, QString(), Item100(), 0, QStringLiteral("16:00"));
    Prog(g, 4, QString(), Aflos4x100(), 0, QStringLiteral("16:30"));
    Prog(g, 5, QString(), Ver(), 3, QStringLiteral("17:00"));
    for (int a = 1; a <= 5; ++a)
        Deelnemer(g, 1, a, Item100(), 3, 0, 0);
    Deelnemer(g, 2, 1, Ver(), 0, 1, 1);
    Deelnemer(g, 2, 2, Ver(), 0, 1, 2);
    Deelnemer(g, 2, 3, Ver(), 0, 2, 1);
    Deelnemer(g, 3, 1, Item100(), 0, 1, 2);
    Deelnemer(g, 3, 2, Item100(), 0, 1, 5);
    Aflos(g, 1, Aflos4x100(), 0, 1, 3);
    Aflos(g, 2, Aflos4x100(), 0, 1, 4);
}

// The meet of the reading order: entries added out of key order, an
// athlete entered twice in one round, an entry without a round, a round
// code without a label, keys of no athlete or team.
// row 1 100m heats (round 3); row 2 long jump; row 3 4x100m relay; row 4
// 800m, no entries.
int Item800() { return suite::ItemNommer(4, QStringLiteral("S"), 17); }

void LeesOrdeMeet(toets::Gids &g)
{
    Meet(g);
    Spanne(g);
    Prog(g, 1, QString(), Item100(), 3, QStringLiteral("08:00"));
    Prog(g, 2, QString(), Ver(), 0, QStringLiteral("08:30"));
    Prog(g, 3, QString(), Aflos4x100(), 0, QStringLiteral("09:00"));
    Prog(g, 4, QString(), Item800(), 0, QStringLiteral("09:30"));
    for (int a = 1; a <= 3; ++a)
        Atleet(g, 1, a, QStringLiteral("N1_%1").arg(a), QStringLiteral("V1_%1").arg(a), 100 + a);
    Atleet(g, 2, 1, QStringLiteral("N2_1"), QStringLiteral("V2_1"), 201);
    Atleet(g, 2, 2, QStringLiteral("N2_2"), QStringLiteral("V2_2"), 202);
    Inskryf(g, 1003, Item100(), 3, 1, 4);
    Inskryf(g, 1001, Item100(), 3, 1, 6);
    Inskryf(g, 2001, Item100(), 0, 1, 3);
    Inskryf(g, 1001, Item100(), 3, 1, 6); // the same athlete twice in one round
    Inskryf(g, 1001, Item100(), 0, 1, 1);
    Inskryf(g, 1002, Item100(), 3);
    g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("UPDATE Atld37 SET Uvlak = NULL WHERE nommer = 1002"));
    Inskryf(g, 1003, Item100(), 99);      // a round without a label
    Inskryf(g, 9009, Item100(), 3);       // no such athlete
    Inskryf(g, 2002, Ver(), 0, 1, 2);
    Inskryf(g, 1002, Ver(), 0, 1, 1);
    Inskryf(g, 2001, Ver(), 0, 1, 3);
    Aflos(g, 2, Aflos4x100(), 0, 1, 4);
    Aflos(g, 1, Aflos4x100(), 0, 1, 3);
    Aflos(g, 2, Aflos4x100(), 0, 1, 4);  // twice
    Aflos(g, 9, Aflos4x100(), 0, 1, 5);  // no such team
}

// Every row of a grid below its header, each as its cells joined by "|"
// (hidden columns and the entries' row identities included).
QStringList RooiRye(grid::Grid *f)
{
    QStringList r;
    for (int i = 1; i < f->rows(); ++i)
        r << f->rowCells(i).join(QLatin1Char('|'));
    return r;
}

// The texts of a zipped ODF document's content.
QString OdfTeks(const QString &pad)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), pad, QStringLiteral("content.xml")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray Begin(const QString &pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(4);
}

} // namespace

class TstKaartKeuse : public QObject {
    Q_OBJECT
private slots:
    void keuse_data();
    void keuse();
    void naamToets_data();
    void naamToets();
    void knoppies_data();
    void knoppies();
    void opsies_data();
    void opsies();
    void leeLys();
    void alleGemerk_data();
    void alleGemerk();
    void alleGemerkBlanko();
    void geenGemerk();
    void eieLopies_data();
    void eieLopies();
    void sonderInskrywings_data();
    void sonderInskrywings();
    void uitvoer();
    void alleGemerkLeesOrde_data();
    void alleGemerkLeesOrde();
    void alleGemerkAnderKopie();
    void naAlleGemerkSkraapStoor_data();
    void naAlleGemerkSkraapStoor();
};

// --- the card kind ------------------------------------------------------------------

void TstKaartKeuse::keuse_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<int>("ry");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("kolomme");
    for (int taal : {0, 3})
        for (int i = 0; i < kAantalKeuses; ++i) {
            const Keuse &k = kKeuses[i];
            const bool baan = k.kolomme == 9 || k.kolomme == 8;
            const QString titel = baan ? (taal ? "LANE DRAW" : "BAANLOTING")
                                       : (taal ? "PARTICIPATION ORDER" : "DEELNAME VOLGORDE");
            QTest::addRow("%s %s", taal ? "eng" : "afr", k.naam) << taal << i + 1 << titel << k.kolomme;
        }
}

void TstKaartKeuse::keuse()
{
    QFETCH(int, taal);
    QFETCH(int, ry);
    QFETCH(QString, titel);
    QFETCH(int, kolomme);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, KeuseMeet);
    HoofVenster *w = taal ? p.eng() : p.afr();
    p.vee();
    Stel(w, {.uitslag = false});
    Kies(w, ry);
    QCOMPARE(Lys(w)->rows(), 2);
    Vertoon(w);
    QVERIFY(p.boodskappe.isEmpty());
    QCOMPARE(w->AlleKaarte, 0);
    QCOMPARE(G().gItemTipe, kKeuses[ry - 1].tipe);
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), 1);
    QCOMPARE(k[0].titel, titel);
    QCOMPARE(k[0].tabelle.first().kolomme(), kolomme);
    QCOMPARE(k[0].kop.teks(3, 1), QString::number(ry));
}

void TstKaartKeuse::naamToets_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<int>("ry"); // a type-7 or type-8 row of the choice meet
    QTest::addColumn<QString>("naam");
    QTest::addColumn<int>("kolomme");
    const int hoog = 9, paal = 12, ver = 8;
    QTest::newRow("afr Hoog") << 0 << ver << "Hoog" << 32;
    QTest::newRow("afr hoog in lower case") << 0 << hoog << "hoogspring" << 14;
    QTest::newRow("afr High in the Afrikaans window") << 0 << hoog << "High Jump" << 14;
    QTest::newRow("eng High") << 3 << ver << "High" << 32;
    QTest::newRow("eng high in lower case") << 3 << hoog << "high jump" << 14;
    QTest::newRow("eng Hoog in the English window") << 3 << hoog << "Hoogspring" << 14;
    QTest::newRow("afr Paal") << 0 << 11 << "Paal" << 32;
    QTest::newRow("afr paal in lower case") << 0 << paal << "paalspring" << 14;
    QTest::newRow("eng Pole") << 3 << 11 << "Pole vault" << 32;
    QTest::newRow("eng Paal in the English window") << 3 << paal << "Paalspring" << 14;
    QTest::newRow("afr leading blank") << 0 << paal << " Paalspring" << 14;
}

void TstKaartKeuse::naamToets()
{
    QFETCH(int, taal);
    QFETCH(int, ry);
    QFETCH(QString, naam);
    QFETCH(int, kolomme);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, KeuseMeet);
    HoofVenster *w = taal ? p.eng() : p.afr();
    Stel(w, {.uitslag = false});
    Kies(w, ry);
    ILys(w)->setText(ry, 4, naam);
    Vertoon(w);
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), 1);
    QCOMPARE(k[0].titel, taal ? QStringLiteral("PARTICIPATION ORDER") : QStringLiteral("DEELNAME VOLGORDE"));
    QCOMPARE(k[0].tabelle.first().kolomme(), kolomme);
}

// --- buttons and options -------------------------------------------------------------

void TstKaartKeuse::knoppies_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<QStringList>("tekste"); // cmdDruk caption, tooltip; cmdVertoon caption, tooltip
    QTest::newRow("afr") << 0
                         << QStringList{"Vertoon &Kaarte", "Vertoon die gemerkte kaarte", "&Vertoon", "Vertoon die lotingskaart"};
    QTest::newRow("eng") << 3
                         << QStringList{"Display Sheets", "Display the selected draw sheets", "Display", "Display the draw sheet"};
}

void TstKaartKeuse::knoppies()
{
    QFETCH(int, taal);
    QFETCH(QStringList, tekste);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, AllesMeet);
    HoofVenster *w = taal ? p.eng() : p.afr();
    auto *druk = toets::Kry<QPushButton>(w, QStringLiteral("cmdDruk"));
    auto *vertoon = toets::Kry<QPushButton>(w, QStringLiteral("cmdVertoon"));
    QVERIFY(druk && vertoon);
    QCOMPARE(druk->parentWidget(), static_cast<QWidget *>(L(w).FraTipe[0]));
    QCOMPARE(vertoon->parentWidget(), static_cast<QWidget *>(L(w).FraTipe[1]));
    const QRect plek = LotingBlad::KnopPlek(1, 0);
    QCOMPARE(druk->geometry(), QRect(Px(plek.x()), Px(plek.y()), Px(plek.width()), Px(plek.height())));
    QCOMPARE(vertoon->geometry(), druk->geometry());
    QCOMPARE(QStringList({druk->text(), druk->toolTip(), vertoon->text(), vertoon->toolTip()}), tekste);
    QCOMPARE(w->AlleKaarte, 0);
    Merk(w, {2});
    DrukAlles(w);
    QCOMPARE(w->AlleKaarte, 1);
    QVERIFY(report::frmPP()->isVisible());
    Vertoon(w);
    QCOMPARE(w->AlleKaarte, 0);
}

void TstKaartKeuse::opsies_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<QStringList>("tekste");
    QTest::addColumn<QStringList>("rame"); // layout, card options, general options
    QTest::newRow("afr") << 0
                         << QStringList{"ASA Standaard", "Alternatief", "Windmeter", "Uitslag area", "Rondteteller",
                                        "Sertifseer", "Kombineer lopies", "Druk blanko kaarte", "Eie Logo",
                                        "Blanko kaarte vir Items sonder atlete"}
                         << QStringList{" Uitleg ", " Kaart opsies ", " Algemene opsies "};
    QTest::newRow("eng") << 3
                         << QStringList{"ASA Standard", "Alternative", "Wind meter", "Result area", "Lap counter",
                                        "Certify", "Combine heats", "Print blank sheets", "Own Lopgo",
                                        "Blank sheets for empty events"}
                         << QStringList{"  Layout ", "", ""};
}

void TstKaartKeuse::opsies()
{
    QFETCH(int, taal);
    QFETCH(QStringList, tekste);
    QFETCH(QStringList, rame);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, AllesMeet);
    HoofVenster *w = taal ? p.eng() : p.afr();
    KaartBlad &k = K(w);
    const QList<QAbstractButton *> knoppe{k.OptUitleg[0], k.OptUitleg[1], k.chkWind,  k.chkUitslag, k.chkRondte,
                                          k.chkOnder,     k.chkKombi,     k.chkBlanko, k.chkLogo,   k.chkBlkLeeg};
    QStringList t;
    QList<bool> aan;
    for (QAbstractButton *b : knoppe) {
        t << b->text();
        aan << b->isChecked();
    }
    QCOMPARE(t, tekste);
    // After the load: names-first layout, result area, combined heats, own
    // logo and blank sheets for empty events ticked; the rest not.
    QCOMPARE(aan, (QList<bool>{false, true, false, true, false, false, true, false, true, true}));
    QCOMPARE(QStringList({k.fraUitleg->title(), k.fraOpsies->title(), k.fraAlgemeen->title()}), rame);
    QCOMPARE(toets::Kry<QCheckBox>(w, QStringLiteral("chkKombi")), k.chkKombi);
    QCOMPARE(toets::Kry<QRadioButton>(w, QStringLiteral("OptUitleg(1)")), k.OptUitleg[1]);
    QCOMPARE(k.chkUitslag->toolTip(), taal ? QStringLiteral("Add a result area to the draw sheet")
                                           : QStringLiteral("Druk uitslag area onder aan die kaarte"));
    QCOMPARE(k.chkBlanko->toolTip(), taal ? QStringLiteral("Ignore athletes and print blank sheet for the selected events")
                                          : QStringLiteral("Ignoreer atlete en druk kaarte vir die gemerkte items"));
    // The options lie on the draw tab, clear of the font size below them.
    QCOMPARE(k.fraKaart->parentWidget(), w->blad(2));
    QVERIFY(k.fraKaart->geometry().bottom() < w->velle().cmbFomt->geometry().top());
    // Every caption shows whole ("Blanko kaarte vir Items sonder atlete" is
    // the longest), each box inside its frame and the frames on the tab,
    // clear of the draw tab's other controls.
    QWidget *blad = w->blad(2);
    w->show();
    w->tabVoor->setCurrentWidget(blad);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    for (QAbstractButton *b : knoppe) {
        QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->text()));
        QVERIFY2(b->parentWidget()->rect().contains(b->geometry()), qPrintable(b->text()));
    }
    auto plek = [&](QWidget *c) { return QRect(c->mapTo(blad, QPoint(0, 0)), c->size()); };
    for (QWidget *raam : {static_cast<QWidget *>(k.fraKaart), static_cast<QWidget *>(k.fraAlgemeen)}) {
        QVERIFY2(blad->rect().contains(plek(raam)), qPrintable(raam->objectName()));
        for (QWidget *ander : {static_cast<QWidget *>(L(w).FraTipe[0]), static_cast<QWidget *>(L(w).FraTipe[1]),
                               static_cast<QWidget *>(L(w).flxAtlete), static_cast<QWidget *>(L(w).cmdHuidig),
                               static_cast<QWidget *>(L(w).fraMetode), static_cast<QWidget *>(w->velle().cmbFomt)})
            QVERIFY2(!plek(raam).intersects(plek(ander)), qPrintable(raam->objectName() + " " + ander->objectName()));
    }
    QVERIFY(!plek(k.fraKaart).intersects(plek(k.fraAlgemeen)));
}

// --- an empty item list -----------------------------------------------------------------

void TstKaartKeuse::leeLys()
{
    for (bool blanko : {false, true}) {
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) {
            Meet(g);
            Spanne(g);
        });
        HoofVenster *w = p.afr();
        QCOMPARE(ILys(w)->rows(), 1);
        Stel(w, {.blanko = blanko});
        QFile f(KaartBlad::TrekLeer());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("vorige");
        f.close();
        report::frmPP()->hide();
        Dok().UitvoerLeer(QString());
        Dok().BeginDokument();
        Dok().SkryfTeks(QStringLiteral("ander verslag\n"));
        Dok().EindigDokument();
        Vertoon(w);
        DrukAlles(w);
        QVERIFY(!report::frmPP()->isVisible());
        QCOMPARE(Dok().tekste(0), QStringList{"ander verslag"});
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("vorige"));
        QVERIFY(p.boodskappe.isEmpty());
    }
}

// --- every marked item -----------------------------------------------------------------------

void TstKaartKeuse::alleGemerk_data()
{
    QTest::addColumn<int>("taal");
    QTest::newRow("afr") << 0;
    QTest::newRow("eng") << 3;
}

void TstKaartKeuse::alleGemerk()
{
    QFETCH(int, taal);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, AllesMeet);
    HoofVenster *w = taal ? p.eng() : p.afr();
    p.vee();
    Stel(w, {.uitslag = false, .kombi = true});
    Bane(w, QStringLiteral("8"));
    // The current item (row 1) drawn on screen and not stored.
    Kies(w, 1);
    L(w).SaaiToeval(11);
    Druk(w, QStringLiteral("cmdLoot"));
    QCOMPARE(G().gAantLopies, 1);
    QStringList geloot;
    for (int r = 1; r < Lys(w)->rows(); ++r)
        geloot << Lys(w)->text(r, 4);
    // Two places a heat for the items the run loads.
    L(w).txtBane->setText(QStringLiteral("2"));
    Merk(w, {1, 2, 3, 4, 5});
    DrukAlles(w);
    QVERIFY(p.boodskappe.isEmpty());
    QVERIFY(report::frmPP()->isVisible());
    const QList<Kaart> k = Kaarte();
    const QString baan = taal ? QStringLiteral("LANE DRAW") : QStringLiteral("BAANLOTING");
    const QString veld = taal ? QStringLiteral("PARTICIPATION ORDER") : QStringLiteral("DEELNAME VOLGORDE");
    // Row 1 (one combined card), row 2 (two groups), row 3 (the final of the
    // same item, a card of its own), row 4 (the relay); row 5 has no entries.
    QCOMPARE(Titels(k), (QStringList{baan, veld, veld, baan, baan}));
    QStringList nommers;
    for (const Kaart &c : k)
        nommers << c.kop.teks(3, 1);
    QCOMPARE(nommers, (QStringList{"1", "2", "2", "3", "4"}));
    // Row 1 from the screen: five athletes in the lanes the draw gave them.
    const printdoc::Tabel &t1 = k[0].tabelle[0];
    QStringList bane;
    for (int r = 1; r < t1.rye(); ++r)
        if (t1.teks(r, 0) != QStringLiteral(" "))
            bane << t1.teks(r, 3);
    QCOMPARE(bane, geloot);
    QCOMPARE(Vlak(k[0]), taal ? QStringLiteral("Heat  ") : QStringLiteral("Uitdun  "));
    // Rows 2 to 4 from the stored entries.
    QCOMPARE(Lopie(k[1]), kaarte::LopieTeks(1, 2, taal));
    QCOMPARE(Lopie(k[2]), kaarte::LopieTeks(2, 2, taal));
    QCOMPARE(k[1].tabelle[0].teks(2, 0), QStringLiteral("N2_2"));
    QCOMPARE(k[2].tabelle[0].teks(1, 0), QStringLiteral("N2_3"));
    QCOMPARE(Vlak(k[3]), taal ? QStringLiteral("Final  ") : QStringLiteral("Finaal  "));
    QCOMPARE(Rye(k[3].tabelle[0]).mid(1, 5),
             (QStringList{" | | |1| | | | | ", "N3_1|V3_1|CHA|2|301| | | | ", " | | |3| | | | | ", " | | |4| | | | | ",
                          "N3_2|V3_2|CHA|5|302| | | | "}));
    QCOMPARE(Rye(k[4].tabelle[0]).mid(3, 2),
             (QStringList{"Alfa Hoërskool|ALF|3| | | | | ", "Bravo Kollege|BRA|4| | | | | "}));
    // The last marked item is the current item, with its mark and its entries.
    QCOMPARE(w->HuidigeItemRy, 5);
    for (int r = 1; r < ILys(w)->rows(); ++r)
        QCOMPARE(ILys(w)->cellFloodPercent(r, 1), r == 5 ? 100 : 0);
    QCOMPARE(Lys(w)->rows(), 1);
    QCOMPARE(G().gAantLopies, 0);
    // Nothing was stored: the draw of row 1 stays on the screen only.
    QCOMPARE(p.gids().tel(QStringLiteral("Tdd00.mdb"), QStringLiteral("select count(*) from Atld37 where Been > 0 and tnom = ? and Uvlak = 3"),
                          {Item100()}),
             0);
    // The progress bar ran over every row and is hidden.
    QVERIFY(!L(w).pbarLoot->isVisible());
    QCOMPARE(L(w).pbarLoot->maximum(), ILys(w)->rows() - 1);
    QCOMPARE(L(w).pbarLoot->value(), ILys(w)->rows() - 1);
    QCOMPARE(w->AlleKaarte, 1);
}

void TstKaartKeuse::alleGemerkBlanko()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, AllesMeet);
    HoofVenster *w = p.afr();
    Stel(w, {.uitslag = false, .kombi = false, .blanko = true});
    Bane(w, QStringLiteral("1"));
    Kies(w, 3);
    QCOMPARE(G().gAantLopies, 2);
    Merk(w, {2, 3, 5});
    DrukAlles(w);
    // Every heat of a drawn item (the long jump's two groups, the final's
    // one heat), and one blank card for the item without entries.
    const QList<Kaart> k = Kaarte();
    QCOMPARE(Titels(k), (QStringList{"DEELNAME VOLGORDE", "DEELNAME VOLGORDE", "BAANLOTING", "DEELNAME VOLGORDE"}));
    QStringList lopies;
    for (const Kaart &c : k)
        lopies << Lopie(c);
    QCOMPARE(lopies, (QStringList{" 1 van  2", " 2 van  2", " 1 van  1", " 1 van  1"}));
    QCOMPARE(k[1].tabelle[0].teks(1, 0), QStringLiteral("N2_3"));
    // The one heat is the run's own: the draw list keeps its count (none).
    QCOMPARE(K(w).gAantLopies, 1);
    QCOMPARE(L(w).aantLopies(), 0);
    QCOMPARE(w->HuidigeItemRy, 5);
    // The blank rows are the card's: the grid keeps the item's entries (none).
    QCOMPARE(Lys(w)->rows(), 1);
    // A later single-item run prints the heats of the draw list: none.
    Stel(w, {.uitslag = false, .kombi = false, .blanko = false});
    Vertoon(w);
    QCOMPARE(Kaarte().size(), 0);
}

void TstKaartKeuse::geenGemerk()
{
    for (int taal : {0, 3}) {
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, AllesMeet);
        HoofVenster *w = taal ? p.eng() : p.afr();
        // The draw document of an earlier run.
        Vertoon(w);
        report::frmPP()->hide();
        QFile f(KaartBlad::TrekLeer());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray voor = f.readAll();
        f.close();
        QVERIFY(voor.size() > 0);
        p.vee();
        DrukAlles(w);
        // Nothing marked: the user is told, and the document stays as it was.
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(p.boodskappe[0].text,
                 taal ? QStringLiteral("No event is marked. Mark the events whose sheets must be printed.")
                      : QStringLiteral("Geen item is gemerk nie. Merk die items waarvan die kaarte gedruk moet word."));
        QVERIFY(!report::frmPP()->isVisible());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), voor);
        QCOMPARE(w->HuidigeItemRy, 1);
        QCOMPARE(Lys(w)->rows(), 6);
    }
}

// --- the heats of the window's own draw list -------------------------------------------------

// A 100m of 17 athletes stored in three heats (6, 6 and 5 in lanes 1 to 6),
// and a 200m of one athlete.
void SewentienMeet(toets::Gids &g)
{
    Meet(g);
    Spanne(g);
    const int t100 = Item100(), t200 = suite::ItemNommer(2, QStringLiteral("S"), 17);
    Prog(g, 1, QString(), t100, 3, QStringLiteral("08:00"));
    Prog(g, 2, QString(), t200, 0, QStringLiteral("09:00"));
    for (int a = 1; a <= 17; ++a)
        Deelnemer(g, 1 + (a - 1) / 6, a, t100, 3, 1 + (a - 1) / 6, 1 + (a - 1) % 6);
    Deelnemer(g, 3, 20, t200, 0, 1, 1);
}

void TstKaartKeuse::eieLopies_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("blanko");
    // (a) the other window loads an item of one heat in between;
    // (b) an all-items run of blank cards comes before.
    for (int taal : {0, 3}) {
        const char *t = taal ? "eng" : "afr";
        QTest::addRow("%s, other window", t) << taal << false;
        QTest::addRow("%s, blank run before", t) << taal << true;
    }
}

void TstKaartKeuse::eieLopies()
{
    QFETCH(int, taal);
    QFETCH(bool, blanko);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, SewentienMeet);
    HoofVenster *w = taal ? p.eng() : p.afr();
    HoofVenster *ander = taal ? p.afr() : p.eng();
    Bane(w, QStringLiteral("8"));
    Kies(w, 1);
    QCOMPARE(L(w).aantLopies(), 3);
    if (blanko) {
        Stel(w, {.uitslag = false, .kombi = false, .blanko = true});
        Merk(w, {1});
        DrukAlles(w);
        QCOMPARE(Kaarte().size(), 3);
        report::frmPP()->hide();
        Stel(w, {.uitslag = false, .kombi = false, .blanko = false});
    } else {
        Bane(ander, QStringLiteral("8"));
        Kies(ander, 2);
        QCOMPARE(L(ander).aantLopies(), 1);
        QCOMPARE(G().gAantLopies, 1);
        Stel(w, {.uitslag = false, .kombi = false});
    }
    p.vee();
    Vertoon(w);
    QVERIFY(p.boodskappe.isEmpty());
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), 3);
    int atlete = 0;
    for (int h = 0; h < 3; ++h) {
        QCOMPARE(Lopie(k[h]), kaarte::LopieTeks(h + 1, 3, taal));
        const printdoc::Tabel &t = k[h].tabelle[0];
        for (int r = 1; r < t.rye(); ++r)
            if (t.teks(r, 0) != QStringLiteral(" "))
                ++atlete;
    }
    QCOMPARE(atlete, 17);
    // Combined heats: one card holding all three.
    Stel(w, {.uitslag = false, .kombi = true});
    Vertoon(w);
    const QList<Kaart> kombi = Kaarte();
    QCOMPARE(kombi.size(), 1);
    QCOMPARE(kombi[0].tabelle.size(), 3);
    QCOMPARE(Tekste(kombi[0]), taal ? (QStringList{"Heat  2 of  3", "Heat  3 of  3"})
                                    : (QStringList{"Lopie  2 van  3", "Lopie  3 van  3"}));
}

// --- items without entries ------------------------------------------------------------------

void TstKaartKeuse::sonderInskrywings_data()
{
    QTest::addColumn<int>("soort");
    QTest::addColumn<bool>("kombi");
    QTest::addColumn<int>("kaarte");
    QTest::newRow("track, combined heats") << 1 << true << 1;
    QTest::newRow("track, heat by heat") << 1 << false << 0;
    QTest::newRow("relay") << 17 << true << 0;
    QTest::newRow("horizontal") << 42 << true << 0;
    QTest::newRow("vertical") << 43 << true << 0;
}

void TstKaartKeuse::sonderInskrywings()
{
    QFETCH(int, soort);
    QFETCH(bool, kombi);
    QFETCH(int, kaarte);
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
        Meet(g);
        Spanne(g);
        Prog(g, 1, QString(), suite::ItemNommer(soort, QStringLiteral("S"), 17), 0);
    });
    HoofVenster *w = p.afr();
    p.vee();
    Stel(w, {.uitslag = true, .kombi = kombi});
    QCOMPARE(Lys(w)->rows(), 1);
    QCOMPARE(G().gAantLopies, 0);
    Vertoon(w);
    QVERIFY(p.boodskappe.isEmpty());
    QVERIFY(report::frmPP()->isVisible());
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), kaarte);
    if (kaarte == 1) {
        // The heading and one table holding only its header row, then the
        // result area.
        QCOMPARE(k[0].tabelle[0].rye(), 1);
        QCOMPARE(Rye(k[0].tabelle[0]).first(), QStringLiteral("Naam|Van|Span|Baan|Nom|Prestasie|Rek|Wind|Plek"));
        QCOMPARE(Lopie(k[0]), QStringLiteral(" 1 van  0"));
        QCOMPARE(k[0].tabelle.size(), 2);
    }
}

// --- the exported draw document ------------------------------------------------------------

void TstKaartKeuse::uitvoer()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 3, AllesMeet);
    HoofVenster *w = p.eng();
    const QString leer = KaartBlad::TrekLeer();
    QCOMPARE(leer, p.gids().pad() + QStringLiteral("Data/Draw.doc"));
    QFile::remove(leer);
    Kies(w, 2);
    Vertoon(w);
    QVERIFY(QFileInfo::exists(leer));
    QCOMPARE(Begin(leer), QByteArray("PK\x03\x04"));
    QString inhoud = OdfTeks(leer);
    QVERIFY(inhoud.contains(QStringLiteral("PARTICIPATION ORDER")));
    QVERIFY(inhoud.contains(QStringLiteral("Long Jump")));
    QVERIFY(inhoud.contains(QStringLiteral("N2_1")));
    QCOMPARE(Dok().UitvoerLeer(), QString());
    QCOMPARE(Dok().UitvoerFormaat(), 4);
    QVERIFY(Dok().isKlaar());
    // The next run replaces it.
    Kies(w, 4);
    Vertoon(w);
    inhoud = OdfTeks(leer);
    QVERIFY(inhoud.contains(QStringLiteral("LANE DRAW")));
    QVERIFY(inhoud.contains(QStringLiteral("Bravo Kollege")));
    QVERIFY(!inhoud.contains(QStringLiteral("PARTICIPATION ORDER")));
    // A report after the cards exports only when it names a file itself.
    Dok().BeginDokument();
    Dok().SkryfTeks(QStringLiteral("x\n"));
    QVERIFY(Dok().EindigDokument());
    QVERIFY(OdfTeks(leer).contains(QStringLiteral("Bravo Kollege")));
}

// --- what the run over every marked item reads ------------------------------------------

// The run reads all entries at once: each item's draw list holds the rows,
// cells and order that the item's own load (a click) gives.
void TstKaartKeuse::alleGemerkLeesOrde_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<int>("ry");
    QTest::addColumn<bool>("alleVlakke");
    QTest::addColumn<int>("rye"); // draw-list rows of the item
    QTest::newRow("100m heats") << 0 << 1 << false << 3;
    QTest::newRow("100m all rounds") << 0 << 1 << true << 7;
    QTest::newRow("100m all rounds, eng") << 3 << 1 << true << 7;
    QTest::newRow("long jump") << 0 << 2 << false << 3;
    QTest::newRow("relay") << 0 << 3 << false << 3;
    QTest::newRow("relay all rounds, eng") << 3 << 3 << true << 3;
    QTest::newRow("no entries") << 0 << 4 << false << 0;
}

void TstKaartKeuse::alleGemerkLeesOrde()
{
    QFETCH(int, taal);
    QFETCH(int, ry);
    QFETCH(bool, alleVlakke);
    QFETCH(int, rye);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, LeesOrdeMeet);
    HoofVenster *w = taal ? p.eng() : p.afr();
    Stel(w, {.uitslag = false, .kombi = false});
    Bane(w, QStringLiteral("8"));
    L(w).chkVlak->setChecked(alleVlakke);
    Kies(w, ry);
    const QStringList eie = RooiRye(Lys(w));
    QCOMPARE(eie.size(), rye);
    const QString aantal = L(w).lblAantal->text();
    Vertoon(w);
    const QStringList eieKaarte = Rye(Kaarte().value(0).tabelle.value(0));
    // Another item on the screen: the run loads the marked one itself.
    Kies(w, ry == 4 ? 1 : 4);
    Merk(w, {ry});
    p.vee();
    DrukAlles(w);
    QVERIFY(p.boodskappe.isEmpty());
    QCOMPARE(w->HuidigeItemRy, ry);
    QCOMPARE(RooiRye(Lys(w)), eie);
    QCOMPARE(L(w).lblAantal->text(), aantal);
    QCOMPARE(Rye(Kaarte().value(0).tabelle.value(0)), eieKaarte);
}

// What another copy of the program stored between two runs (a new athlete
// and entry, a deleted entry, a renamed athlete, a moved lane) is on the
// second run's cards.
void TstKaartKeuse::alleGemerkAnderKopie()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, AllesMeet);
    HoofVenster *w = p.afr();
    Stel(w, {.uitslag = false, .kombi = true});
    Bane(w, QStringLiteral("8"));
    Kies(w, 1);
    Merk(w, {2, 3, 4});
    DrukAlles(w);
    // The long jump's two groups, whatever places are in force now.
    QList<Kaart> k = Kaarte();
    QCOMPARE(Titels(k), (QStringList{"DEELNAME VOLGORDE", "DEELNAME VOLGORDE", "BAANLOTING", "BAANLOTING"}));
    k.removeAt(1);
    QCOMPARE(Rye(k[1].tabelle[0]).mid(1, 5),
             (QStringList{" | | |1| | | | | ", "N3_1|V3_1|CHA|2|301| | | | ", " | | |3| | | | | ", " | | |4| | | | | ",
                          "N3_2|V3_2|CHA|5|302| | | | "}));
    QCOMPARE(Rye(k[0].tabelle[0]).mid(1, 2),
             (QStringList{"N2_1|V2_1|BRA|1|201|||||||||", "N2_2|V2_2|BRA|2|202|||||||||"}));

    toets::Gids &g = p.gids();
    Atleet(g, 3, 3, QStringLiteral("N3_3"), QStringLiteral("V3_3"), 303);
    Inskryf(g, AtleetSleutel(3, 3), Item100(), 0, 1, 3);
    g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("UPDATE Atld30 SET Naam = 'Nuwe' WHERE SpanNo = 3 AND nommer = 1"));
    g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("UPDATE Atld37 SET Baan = 6 WHERE nommer = 3002"));
    g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("DELETE FROM Atld37 WHERE nommer = 2002"));
    // The run left row 4 on the screen; rows 2 and 3 are loaded again.
    Kies(w, 1);
    DrukAlles(w);
    k = Kaarte();
    QCOMPARE(Titels(k), (QStringList{"DEELNAME VOLGORDE", "DEELNAME VOLGORDE", "BAANLOTING", "BAANLOTING"}));
    k.removeAt(1);
    QCOMPARE(Rye(k[1].tabelle[0]).mid(1, 6),
             (QStringList{" | | |1| | | | | ", "Nuwe|V3_1|CHA|2|301| | | | ", "N3_3|V3_3|CHA|3|303| | | | ",
                          " | | |4| | | | | ", " | | |5| | | | | ", "N3_2|V3_2|CHA|6|302| | | | "}));
    QCOMPARE(Rye(k[0].tabelle[0]).mid(1, 2), (QStringList{"N2_1|V2_1|BRA|1|201|||||||||", "|||||||||||||"}));
}

// The item a run leaves loaded deletes and stores its rows in the file,
// individual entries and relay entries alike.
void TstKaartKeuse::naAlleGemerkSkraapStoor_data()
{
    QTest::addColumn<int>("ry");
    QTest::addColumn<QString>("tabel");
    QTest::newRow("100m final") << 3 << QStringLiteral("Atld37");
    QTest::newRow("relay") << 4 << QStringLiteral("Atld28");
}

void TstKaartKeuse::naAlleGemerkSkraapStoor()
{
    QFETCH(int, ry);
    QFETCH(QString, tabel);
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, AllesMeet);
    HoofVenster *w = p.afr();
    Bane(w, QStringLiteral("8"));
    Kies(w, 2);
    Merk(w, {1, ry});
    DrukAlles(w);
    QCOMPARE(w->HuidigeItemRy, ry);
    QCOMPARE(Lys(w)->rows(), 3);
    const int tnom = ry == 3 ? Item100() : Aflos4x100();
    const QString tel = QStringLiteral("select count(*) from %1 where tnom = ? and Uvlak = 0").arg(tabel);
    QCOMPARE(p.gids().tel(QStringLiteral("Tdd00.mdb"), tel, {tnom}), 2);
    p.vee();
    Lys(w)->clickCell(1, 0);
    Druk(w, QStringLiteral("cmdSkraap(1)"));
    QCOMPARE(p.boodskappe.size(), 1); // the question only
    QCOMPARE(Lys(w)->rows(), 2);
    QCOMPARE(p.gids().tel(QStringLiteral("Tdd00.mdb"), tel, {tnom}), 1);
    // The one left drawn and stored: heat 1, lane 1 in the file.
    Druk(w, QStringLiteral("cmdLoot"));
    Druk(w, QStringLiteral("cmdStoor(1)"));
    QCOMPARE(p.boodskappe.size(), 1);
    const QString sleutel = Lys(w)->text(1, LotingBlad::kSleutel);
    QCOMPARE(p.gids().tel(QStringLiteral("Tdd00.mdb"),
                          QStringLiteral("select count(*) from %1 where tnom = ? and nommer = ? and Been = 1 and Baan = ?")
                              .arg(tabel),
                          {tnom, sleutel.toInt(), Lys(w)->text(1, LotingBlad::kBaan).toInt()}),
             1);
}

QTEST_MAIN(TstKaartKeuse)
#include "tst_kaartkeuse.moc"
