// The card heading: the title, the logos, the meet data, the item with its
// age group, time, round and heat, the records of the active record sets in
// their card form, and a page for every card after the first.

#include "kaarthulp.h"

#include <QFile>

using namespace kt;

namespace {

// Checks the printed heading of a card with Qt Test. The text helpers for round codes, age groups
// and lap counts are tested directly from data rows. The other tests hand KopMeet, or a lambda
// that calls it and adds more, to a ProgramLoop as its setup. They then pick the Afrikaans or
// English window by language code (nonzero gives English), show the card and read back the cards,
// tables, pages and pictures of the resulting document. The item-number helpers are shared so that
// records, programme rows and entrants all name the same items.
int Item100() { return suite::ItemNommer(1, QStringLiteral("S"), 17); }
int Hoog() { return suite::ItemNommer(43, QStringLiteral("M"), 13); }
int Item1500() { return suite::ItemNommer(5, QStringLiteral("S"), 19); }
int Vroue100() { return suite::ItemNommer(1, QStringLiteral("M"), 25); }
int Mans100_35() { return suite::ItemNommer(1, QStringLiteral("S"), 35); }
int Gewig() { return suite::ItemNommer(46, QStringLiteral("S"), 17); }

// The meet of the heading tests: three record sets (the second not in use)
// and five items, each with one athlete in heat 1, lane 1 of its round.
void KopMeet(toets::Gids &g)
{
    // The date is given in ISO form here; the heading prints it as day/month/year, which kop and
    // bladsye expect.
    Meet(g, QStringLiteral("Interskole Byeenkoms"), QStringLiteral("LC de Villiers"), QStringLiteral("2027-03-14"));
    RekStel(g, QStringLiteral("BR"), QStringLiteral("Byeenkoms Rekord"), 1);
    // This set is inactive, so its 10.1 record for the 100m never reaches a card; kop expects only
    // the BR and SA names and values.
    RekStel(g, QStringLiteral("PR"), QStringLiteral("Provinsiale Rekord"), 0);
    RekStel(g, QStringLiteral("SA"), QStringLiteral("SA Skole Rekord"), 1);
    Rekord(g, Item100(), QStringLiteral("BR"), 10.5);
    Rekord(g, Item100(), QStringLiteral("PR"), 10.1);
    Rekord(g, Hoog(), QStringLiteral("BR"), 2.1);
    Rekord(g, Hoog(), QStringLiteral("SA"), 2.25);
    // 3725.5 seconds is 1 h 2 min 5.5 s, printed as " 1:02:05.50", while SA's 225.2 prints as "
    // 3:45.20"; both are checked in the 1500m rows of kop.
    Rekord(g, Item1500(), QStringLiteral("BR"), 3725.5);
    Rekord(g, Item1500(), QStringLiteral("SA"), 225.2);
    Rekord(g, Vroue100(), QStringLiteral("SA"), 60);
    // 3600 is exactly one hour, so it prints as " 1:00:00.00"; the 60 above prints as " 1:00.00"
    // with no hour part.
    Rekord(g, Mans100_35(), QStringLiteral("BR"), 3600);
    Rekord(g, Gewig(), QStringLiteral("SA"), 65.3);
    Spanne(g);
    // The rows of the item list follow the order of these calls, so row 1 is programme 1 and row 6
    // is programme 60b; kop selects them by that index.
    Prog(g, 1, QString(), Item100(), 3, QStringLiteral("08:00"));
    // Round code 0 prints as the final, and the given text appears in brackets after the item
    // name.
    Prog(g, 9, QStringLiteral("a"), Hoog(), 0, QStringLiteral("09:30"), QStringLiteral("Vyfkamp"));
    // A text of blanks only adds no brackets to the item text.
    Prog(g, 32, QString(), Item1500(), 4, QStringLiteral("13:10"), QStringLiteral("   "));
    Prog(g, 58, QString(), Vroue100(), 2, QStringLiteral("15:00"));
    Prog(g, 59, QString(), Mans100_35(), 1, QStringLiteral("15:10"));
    Prog(g, 60, QStringLiteral("b"), Gewig(), 7, QStringLiteral("15:20"));
    Deelnemer(g, 1, 1, Item100(), 3, 1, 1);
    Deelnemer(g, 1, 2, Hoog(), 0, 1, 1);
    Deelnemer(g, 1, 3, Item1500(), 4, 1, 1);
    Deelnemer(g, 1, 4, Vroue100(), 2, 1, 1);
    Deelnemer(g, 1, 5, Mans100_35(), 1, 1, 1);
    Deelnemer(g, 1, 6, Gewig(), 7, 1, 1);
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without it.
class TstKaartOpskrif : public QObject {
    Q_OBJECT
private slots:
    void vlakNaam_data();
    void vlakNaam();
    void groepTeks_data();
    void groepTeks();
    void rondtes_data();
    void rondtes();
    void kop_data();
    void kop();
    void tabelUitleg();
    void sesStelle();
    void geenStelle();
    void bladsye();
    void logos_data();
    void logos();
};

// --- the text forms ---------------------------------------------------------------

void TstKaartOpskrif::vlakNaam_data()
{
    QTest::addColumn<int>("kode");
    QTest::addColumn<QString>("afr");
    QTest::addColumn<QString>("eng");
    // Codes with no name of their own, here 6, 9, 11 and -1, fall back to the final's name, so
    // both ends of the range are pinned.
    QTest::newRow("0") << 0 << "Finaal" << "Final";
    QTest::newRow("1") << 1 << "Finaal, Tyd Plasing" << "Final, Time Placing";
    QTest::newRow("2") << 2 << "Semi-Finaal" << "Semi-Final";
    QTest::newRow("3") << 3 << "Uitdun" << "Heat";
    // The round number follows two spaces, and the same spacing appears in the printed heading.
    QTest::newRow("4") << 4 << "Rondte  4" << "Round  4";
    QTest::newRow("5") << 5 << "5 Kamp" << "Pentathlon";
    QTest::newRow("6") << 6 << "Finaal" << "Final";
    QTest::newRow("7") << 7 << "7 Kamp" << "Heptathlon";
    QTest::newRow("8") << 8 << "8 Kamp" << "Octathlon";
    QTest::newRow("9") << 9 << "Finaal" << "Final";
    QTest::newRow("10") << 10 << "10 Kamp" << "Decathlon";
    QTest::newRow("11") << 11 << "Finaal" << "Final";
    QTest::newRow("-1") << -1 << "Finaal" << "Final";
}

void TstKaartOpskrif::vlakNaam()
{
    QFETCH(int, kode);
    QFETCH(QString, afr);
    QFETCH(QString, eng);
    // VlakNaam takes 1 for English, while GroepTeks below is given 3; both are checked against the
    // same text pair.
    QCOMPARE(kaarte::VlakNaam(kode, 0), afr);
    QCOMPARE(kaarte::VlakNaam(kode, 1), eng);
}

void TstKaartOpskrif::groepTeks_data()
{
    QTest::addColumn<QString>("sm");
    QTest::addColumn<int>("oud");
    QTest::addColumn<QString>("afr");
    QTest::addColumn<QString>("eng");
    QTest::newRow("boys 14") << "S" << 14 << "Seuns - O/ 14" << "Boys - U/ 14";
    QTest::newRow("boys 19") << "S" << 19 << "Seuns - O/ 19" << "Boys - U/ 19";
    QTest::newRow("men 20") << "S" << 20 << "Mans - O/ 20" << "Men - U/ 20";
    // Age 25 prints the plain open group with no age suffix, while 20 and 30 on either side keep
    // theirs. The boys/men word changes from 20 up.
    QTest::newRow("men 25") << "S" << 25 << "Mans" << "Men";
    QTest::newRow("men 30") << "S" << 30 << "Mans - O/ 30" << "Men - U/ 30";
    QTest::newRow("men 35") << "S" << 35 << "Mans - O/ 35" << "Men - U/ 35";
    QTest::newRow("girls 13") << "M" << 13 << "Dogters - O/ 13" << "Girls - U/ 13";
    QTest::newRow("women 20") << "M" << 20 << "Vroue - O/ 20" << "Women - U/ 20";
    QTest::newRow("women 25") << "M" << 25 << "Vroue" << "Women";
    QTest::newRow("women 40") << "M" << 40 << "Vroue - O/ 40" << "Women - U/ 40";
    // An empty sex code gives the female words, the same as "M".
    QTest::newRow("empty sex is female") << "" << 9 << "Dogters - O/ 9" << "Girls - U/ 9";
}

void TstKaartOpskrif::groepTeks()
{
    QFETCH(QString, sm);
    QFETCH(int, oud);
    QFETCH(QString, afr);
    QFETCH(QString, eng);
    QCOMPARE(kaarte::GroepTeks(sm, oud, 0), afr);
    QCOMPARE(kaarte::GroepTeks(sm, oud, 3), eng);
}

void TstKaartOpskrif::rondtes_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<int>("rondtes");
    // The trailing blank is tolerated; 1500m and 1200m both give 3 and 800m gives 2.
    QTest::newRow("1500m") << "1500m " << 3;
    QTest::newRow("800m") << "800m" << 2;
    QTest::newRow("100m") << "100m" << 0;
    QTest::newRow("1200m") << "1200m" << 3;
    // 10000m and any name starting with a lower-case "10k" give 25.
    QTest::newRow("10000m") << "10000m" << 25;
    QTest::newRow("10km Stap") << "10km Stap" << 25;
    QTest::newRow("10k anything") << "10kxyz" << 25;
    // A capital K does not match, so the check is case-sensitive.
    QTest::newRow("10K capital") << "10Km Walk" << 0;
    QTest::newRow("name without distance") << "Verspring" << 0;
}

void TstKaartOpskrif::rondtes()
{
    QFETCH(QString, naam);
    QFETCH(int, rondtes);
    QCOMPARE(kaarte::AantRondtes(naam), rondtes);
}

// --- the heading as printed ----------------------------------------------------------

void TstKaartOpskrif::kop_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<int>("ry");
    QTest::addColumn<QStringList>("kolom1"); // printed column 1, rows 1..7
    QTest::addColumn<QStringList>("kolom2");
    QTest::addColumn<QStringList>("kolom4");
    QTest::addColumn<QStringList>("kolom5"); // rows 2..7
    QTest::addColumn<int>("rondtes");
    // Only six rows are given; each data row appends the round name with two trailing blanks. The
    // English list keeps the Afrikaans time label.
    const QStringList afr1{"Interskole Byeenkoms", "DATUM:  ", "BAAN:  ", "ITEM NO:  ", "ITEM:  ", "TYD:  "};
    const QStringList eng1{"Interskole Byeenkoms", "DATE:  ", "TRACK:  ", "EVENT NO:  ", "EVENT:  ", "TYD:  "};
    // Only the two active sets, BR and SA, are listed; the remaining four rows of the column stay
    // empty.
    const QStringList afr4{"REKORDS", "  Byeenkoms Rekord", "  SA Skole Rekord", "", "", "", ""};
    const QStringList eng4{"RECORDS", "  Byeenkoms Rekord", "  SA Skole Rekord", "", "", "", ""};
    // Column 2, top to bottom: empty (row 0 is joined into column 1), date, track, item number
    // with its suffix, item text, time and heat count.
    auto k2 = [](const char *nr, const QString &item, const char *tyd, const QString &lopie) {
        return QStringList{"", "14/03/2027", "LC de Villiers", QString::fromLatin1(nr), item, QString::fromLatin1(tyd), lopie};
    };
    // Item text is the name, four blanks and the age group; with bracketed text it becomes name,
    // three blanks, (text), three blanks and group.
    QTest::newRow("afr 100m heats")
        << 0 << 1 << afr1 + QStringList{"Uitdun  "} << k2("1", "100m    Seuns - O/ 17", "08:00", " 1 van  1") << afr4
        << QStringList{"10.50", "Geen", "", "", "", ""} << 0;
    QTest::newRow("eng 100m heats")
        << 3 << 1 << eng1 + QStringList{"Heat  "} << k2("1", "100m    Boys - U/ 17", "08:00", " 1 of  1") << eng4
        << QStringList{"10.50", "None", "", "", "", ""} << 0;
    QTest::newRow("afr high jump with Punt")
        << 0 << 2 << afr1 + QStringList{"Finaal  "} << k2("9a", "Hoogspring   (Vyfkamp)   Dogters - O/ 13", "09:30", " 1 van  1")
        << afr4 << QStringList{"2.10", "2.25", "", "", "", ""} << 0;
    QTest::newRow("eng high jump with Punt")
        << 3 << 2 << eng1 + QStringList{"Final  "} << k2("9a", "High Jump   (Vyfkamp)   Girls - U/ 13", "09:30", " 1 of  1")
        << eng4 << QStringList{"2.10", "2.25", "", "", "", ""} << 0;
    QTest::newRow("afr 1500m round 4, Punt of blanks")
        << 0 << 3 << afr1 + QStringList{"Rondte  4  "} << k2("32", "1500m    Seuns - O/ 19", "13:10", " 1 van  1") << afr4
        << QStringList{" 1:02:05.50", " 3:45.20", "", "", "", ""} << 3;
    QTest::newRow("eng 1500m round 4, Punt of blanks")
        << 3 << 3 << eng1 + QStringList{"Round  4  "} << k2("32", "1500m    Boys - U/ 19", "13:10", " 1 of  1") << eng4
        << QStringList{" 1:02:05.50", " 3:45.20", "", "", "", ""} << 3;
    QTest::newRow("afr women semi-final")
        << 0 << 4 << afr1 + QStringList{"Semi-Finaal  "} << k2("58", "100m    Vroue", "15:00", " 1 van  1") << afr4
        << QStringList{"Geen", " 1:00.00", "", "", "", ""} << 0;
    QTest::newRow("eng women semi-final")
        << 3 << 4 << eng1 + QStringList{"Semi-Final  "} << k2("58", "100m    Women", "15:00", " 1 of  1") << eng4
        << QStringList{"None", " 1:00.00", "", "", "", ""} << 0;
    QTest::newRow("afr men 35 time placing")
        << 0 << 5 << afr1 + QStringList{"Finaal, Tyd Plasing  "} << k2("59", "100m    Mans - O/ 35", "15:10", " 1 van  1")
        << afr4 << QStringList{" 1:00:00.00", "Geen", "", "", "", ""} << 0;
    QTest::newRow("eng men 35 time placing")
        << 3 << 5 << eng1 + QStringList{"Final, Time Placing  "} << k2("59", "100m    Men - U/ 35", "15:10", " 1 of  1")
        << eng4 << QStringList{" 1:00:00.00", "None", "", "", "", ""} << 0;
    // A throw measured in metres: 65.3 prints as metres, not as a time.
    QTest::newRow("afr shot put heptathlon")
        << 0 << 6 << afr1 + QStringList{"7 Kamp  "} << k2("60b", "Gewigstoot (6kg)   Seuns - O/ 17", "15:20", " 1 van  1")
        << afr4 << QStringList{"Geen", "65.30", "", "", "", ""} << 0;
    QTest::newRow("eng shot put heptathlon")
        << 3 << 6 << eng1 + QStringList{"Heptathlon  "} << k2("60b", "Shot Put (6kg)   Boys - U/ 17", "15:20", " 1 of  1")
        << eng4 << QStringList{"None", "65.30", "", "", "", ""} << 0;
}

void TstKaartOpskrif::kop()
{
    QFETCH(int, taal);
    QFETCH(int, ry);
    QFETCH(QStringList, kolom1);
    QFETCH(QStringList, kolom2);
    QFETCH(QStringList, kolom4);
    QFETCH(QStringList, kolom5);
    QFETCH(int, rondtes);
    // The second argument is the language code used throughout: 0 Afrikaans, 3 English.
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, KopMeet);
    HoofVenster *w = taal ? p.eng() : p.afr();
    p.vee();
    Kies(w, ry);
    Vertoon(w);
    QVERIFY(p.boodskappe.isEmpty());
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), 1);
    const printdoc::Tabel &t = k[0].kop;
    QCOMPARE(t.rye(), 7);
    QCOMPARE(t.kolomme(), 5);
    QStringList k1, k2, k3, k4, k5;
    // Row 0 of the fifth column is skipped because that cell is joined into the fourth (span 0 in
    // tabelUitleg).
    for (int r = 0; r < 7; ++r) {
        k1 << t.teks(r, 0);
        k2 << t.teks(r, 1);
        k3 << t.teks(r, 2);
        k4 << t.teks(r, 3);
        if (r > 0)
            k5 << t.teks(r, 4);
    }
    QCOMPARE(k1, kolom1);
    QCOMPARE(k2, kolom2);
    // The third printed column is empty in all seven rows.
    QCOMPARE(k3, QStringList(7, QString()));
    QCOMPARE(k4, kolom4);
    QCOMPARE(k5, kolom5);
    // The state left after showing must match columns 6, 5 and 4 of the selected row, so
    // reordering the item list's columns breaks these checks.
    QCOMPARE(K(w).gItemTnom, int(TeksGetal(ILys(w)->text(ry, 6))));
    QCOMPARE(K(w).gRondteKode, int(TeksGetal(ILys(w)->text(ry, 5))));
    // Only the 1500m row gives a nonzero lap count (3).
    QCOMPARE(K(w).AantRondtes, rondtes);
    QCOMPARE(K(w).gAfstand, TeksGetal(ILys(w)->text(ry, 4)));
    // The template keeps what the heading wrote.
    QCOMPARE(K(w).flxOpskrif->text(6, 1), kolom2[6]);
}

void TstKaartOpskrif::tabelUitleg()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, KopMeet);
    HoofVenster *w = p.afr();
    Vertoon(w);
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), 1);
    // The title: one cell without lines, 10400 twips, centred, 14 points, bold.
    const QList<printdoc::Tabel> tabelle = Dok().tabelle(0);
    const printdoc::Tabel &titel = tabelle[0];
    QVERIFY(IsTitel(titel));
    // 10400 is the sum of the heading widths: 1700 + 4000 + 1100 + 2000 + 1600.
    QCOMPARE(titel.kolomWydtes, QList<int>{10400});
    QCOMPARE(titel.teks(0, 0), QStringLiteral("BAANLOTING"));
    QCOMPARE(titel.selle[0][0].belyning, printdoc::Belyning::Middel);
    QCOMPARE(titel.selle[0][0].grootte, 14.0);
    QVERIFY(titel.selle[0][0].vet);
    // The heading table: lines on all cells, its widths, the joined cells of
    // row 1, the labels and set names right-aligned.
    const printdoc::Tabel &t = k[0].kop;
    QCOMPARE(t.rand, 7);
    QCOMPARE(t.kolomWydtes, (QList<int>{1700, 4000, 1100, 2000, 1600}));
    // Span 2 opens a join over two cells, 0 marks a covered cell and 1 a plain one: cells 0–1 and
    // 3–4 of row 1 are joined.
    QCOMPARE(t.selle[0][0].span, 2);
    QCOMPARE(t.selle[0][1].span, 0);
    QCOMPARE(t.selle[0][2].span, 1);
    QCOMPARE(t.selle[0][3].span, 2);
    QCOMPARE(t.selle[0][4].span, 0);
    QCOMPARE(t.selle[0][0].belyning, printdoc::Belyning::Middel);
    QCOMPARE(t.selle[0][3].belyning, printdoc::Belyning::Middel);
    for (int r = 1; r < 7; ++r) {
        QCOMPARE(t.selle[r][0].belyning, printdoc::Belyning::Regs);
        QCOMPARE(t.selle[r][3].belyning, printdoc::Belyning::Regs);
        QCOMPARE(t.selle[r][1].belyning, printdoc::Belyning::Links);
        for (int c = 0; c < 5; ++c)
            QVERIFY(!t.selle[r][c].vet);
    }
    // After the heading the document is back to lines on all cells and no bold.
    QCOMPARE(Dok().TabelRand(), 7);
    QVERIFY(!Dok().Vetdruk());
}

void TstKaartOpskrif::sesStelle()
{
    // Seven active sets: six rows; the seventh is left off the card.
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) {
        // Active sets are BR, SA and X1 to X5 (PR stays off), seven in all.
        KopMeet(g);
        for (int s = 1; s <= 5; ++s) {
            RekStel(g, QStringLiteral("X%1").arg(s), QStringLiteral("Stel %1").arg(s), 1);
            // For s = 1 the record is 11, printed "11.00"; X5's 15 would be a seventh row and is
            // dropped.
            Rekord(g, Item100(), QStringLiteral("x%1").arg(s), 10 + s); // Verw compared without case
        }
    });
    HoofVenster *w = p.afr();
    Vertoon(w);
    const printdoc::Tabel t = Kaarte()[0].kop;
    QStringList name, rekords;
    for (int r = 1; r < 7; ++r) {
        name << t.teks(r, 3);
        rekords << t.teks(r, 4);
    }
    QCOMPARE(name, (QStringList{"  Byeenkoms Rekord", "  SA Skole Rekord", "  Stel 1", "  Stel 2", "  Stel 3", "  Stel 4"}));
    // SA has no 100m record, so it prints "Geen" in its row.
    QCOMPARE(rekords, (QStringList{"10.50", "Geen", "11.00", "12.00", "13.00", "14.00"}));
}

void TstKaartOpskrif::geenStelle()
{
    for (int taal : {0, 3}) {
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [](toets::Gids &g) {
            KopMeet(g);
            // Aktief is cleared on every row of Atld61, so no set is active. The label row still
            // prints while all six set rows stay empty.
            g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("UPDATE Atld61 SET Aktief = 0"));
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        Vertoon(w);
        const printdoc::Tabel t = Kaarte()[0].kop;
        QCOMPARE(t.teks(0, 3), taal ? QStringLiteral("RECORDS") : QStringLiteral("REKORDS"));
        for (int r = 1; r < 7; ++r) {
            QCOMPARE(t.teks(r, 3), QString());
            QCOMPARE(t.teks(r, 4), QString());
        }
    }
}

// --- pages ---------------------------------------------------------------------------

void TstKaartOpskrif::bladsye()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) {
        KopMeet(g);
        // A second entrant in heat 2 of the same 100m round gives the item two heats and so two
        // cards.
        Deelnemer(g, 2, 1, Item100(), 3, 2, 1);
    });
    HoofVenster *w = p.afr();
    Stel(w, {.kombi = false});
    Bane(w, QStringLiteral("1"));
    Kies(w, 1);
    // Selecting the row sets the heat count to 2 before anything is shown; the page counter starts
    // at 0.
    QCOMPARE(G().gAantLopies, 2);
    QCOMPARE(G().gBladsyGedruk, 0);
    Vertoon(w);
    // Two cards: the first at the top of the first page, the second on a
    // page of its own, each with its full heading.
    const QList<Kaart> k = Kaarte();
    QCOMPARE(k.size(), 2);
    QCOMPARE(Dok().aantalBladsye(), 2);
    QCOMPARE(k[0].bladsy, 0);
    QCOMPARE(k[1].bladsy, 1);
    // Each page begins with a table, so nothing is printed before a card's heading.
    QCOMPARE(Dok().inhoud(0).first().soort, printdoc::Element::Tabel_);
    QCOMPARE(Dok().inhoud(1).first().soort, printdoc::Element::Tabel_);
    QCOMPARE(Lopie(k[0]), QStringLiteral(" 1 van  2"));
    QCOMPARE(Lopie(k[1]), QStringLiteral(" 2 van  2"));
    // The second card repeats the meet data, not only the heat line.
    QCOMPARE(k[1].kop.teks(1, 1), QStringLiteral("14/03/2027"));
    // After two cards on two pages the counter is 1.
    QCOMPARE(G().gBladsyGedruk, 1);
    // The document's margins: left 500 twips, right and bottom 0 (the
    // component itself is back at its defaults for the next report).
    QCOMPARE(k[0].kop.links, 500);
    // Every text box reaching the full page width shows the right margin is 0.
    for (int b = 0; b < 2; ++b) {
        QCOMPARE(Dok().bladsyOnder(b), 0);
        for (const printdoc::Element &e : Dok().inhoud(b))
            if (e.soort == printdoc::Element::Teks)
                QCOMPARE(e.kas.right(), Dok().bladsyGrootte(b).width());
    }
}

void TstKaartOpskrif::logos_data()
{
    QTest::addColumn<bool>("eieLogo");
    QTest::addColumn<bool>("leerBestaan");
    QTest::addColumn<QStringList>("links"); // left edge of each picture
    // Pictures are 3.0cm squares 0.1cm from the top. The own logo at 4.0cm appears only when
    // ticked and its file exists; the one at 14.0cm is always there.
    QTest::newRow("own logo ticked") << true << true << QStringList{"4.0cm", "14.0cm"};
    QTest::newRow("own logo unticked") << false << true << QStringList{"14.0cm"};
    QTest::newRow("own logo missing") << true << false << QStringList{"14.0cm"};
}

void TstKaartOpskrif::logos()
{
    QFETCH(bool, eieLogo);
    QFETCH(bool, leerBestaan);
    QFETCH(QStringList, links);
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
        KopMeet(g);
        if (!leerBestaan)
            QFile::remove(g.leer(QStringLiteral("Own.bmp")));
    });
    HoofVenster *w = p.afr();
    p.vee();
    Stel(w, {.logo = eieLogo});
    Vertoon(w);
    // A missing logo file raises no message either; the picture is simply left out.
    QVERIFY(p.boodskappe.isEmpty());
    const QList<printdoc::Prent> prente = Dok().prente(0);
    // The own logo, when present, comes first in the page's picture list.
    QCOMPARE(prente.size(), links.size());
    for (int i = 0; i < links.size(); ++i) {
        QCOMPARE(prente[i].kas.left(), printdoc::TwipsVanMaat(links[i]));
        QCOMPARE(prente[i].kas.top(), printdoc::TwipsVanMaat(QStringLiteral("0.1cm")));
        QCOMPARE(prente[i].kas.width(), printdoc::TwipsVanMaat(QStringLiteral("3.0cm")));
        QCOMPARE(prente[i].kas.height(), printdoc::TwipsVanMaat(QStringLiteral("3.0cm")));
    }
}

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TstKaartOpskrif)
#include "tst_kaartopskrif.moc"
