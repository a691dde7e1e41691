// The draw summary (cmdOpsom): sections per heat of every marked item, the
// lane, relay and order tables, page breaks after 30 counted lines, both
// languages, and the draw document it writes.

#include "cards/kaarthulp.h"
#include "velhulp.h"

#include <QSet>

using namespace vh;

class TstOpsom : public QObject {
    Q_OBJECT
private slots:
    // A track item with lanes 2 and 4 in heat 1 and lane 1 in heat 3: three
    // sections, empty lanes as empty rows, heat 2 empty.
    void baan_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("itemBegin");
        QTest::addColumn<QString>("lopie1");
        QTest::addColumn<QStringList>("kop");
        // The item line is the item text, the item's name from the list and the time in brackets;
        // the heat line gives the heat and the number of heats.
        QTest::newRow("afr") << 0 << "Item 1  Finaal Seuns - O/ 12  " << "Lopie  1 van  3"
                             << QStringList{"Baan", "Nom", "Naam", "Van", "Span"};
        QTest::newRow("eng") << 3 << "Event 1  Final Boys -  12  " << "Heat  1 of  3"
                             << QStringList{"Lane", "Num", "Name", "Surname", "Team"};
    }
    void baan()
    {
        QFETCH(int, taal);
        QFETCH(QString, itemBegin);
        QFETCH(QString, lopie1);
        QFETCH(QStringList, kop);
        const int t100 = Item(1);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) {
            ProgTyd(g, 1, t100, 0, QStringLiteral("09:30"));
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            // Heat 1 has lanes 4 and 2, heat 3 has lane 1, and heat 2 is left empty.
            Geloot(g, 1, 1, t100, 0, 1, 4);
            Geloot(g, 1, 2, t100, 0, 1, 2);
            Geloot(g, 1, 3, t100, 0, 3, 1);
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        Merk(w, {1});
        // The draw document is removed first so its presence afterwards proves this run wrote it.
        QFile::remove(TrekDok());
        w->velle().cmdOpsom->click();
        QVERIFY(p.boodskappe.isEmpty());
        printdoc::Dokument &v = Vsp();
        QCOMPARE(v.aantalBladsye(), 1);
        const QStringList t = v.tekste(0);
        // Seven texts: the head, the item line and three heat lines at 2, 4 and 6; indices 3 and 5
        // are not checked.
        QCOMPARE(t.size(), 7);
        QVERIFY(t[0].startsWith(taal ? "TD Athletics" : "TD Atletiek"));
        const QString naam = ILys(w)->text(1, 4);
        QCOMPARE(t[1], itemBegin + naam + "  (09:30)");
        QCOMPARE(t[2], lopie1);
        QCOMPARE(t[4], taal ? QString("Heat  2 of  3") : QString("Lopie  2 van  3"));
        QCOMPARE(t[6], taal ? QString("Heat  3 of  3") : QString("Lopie  3 van  3"));
        const auto tabelle = v.tabelle(0);
        QCOMPARE(tabelle.size(), 3);
        QCOMPARE(tabelle[0].tekste().value(0), kop);
        const QStringList leeg{"", "", "", "", ""};
        // Lanes 1 and 3 of heat 1 print as empty rows up to the highest drawn lane. Heat 3 stops
        // at lane 1 with no blank rows after it.
        QCOMPARE(Lyf(tabelle[0]), (QList<QStringList>{leeg, {"2", "102", "N1_2", "V1_2", "ALF"}, leeg,
                                                      {"4", "101", "N1_1", "V1_1", "ALF"}}));
        QCOMPARE(Lyf(tabelle[1]), QList<QStringList>{});
        QCOMPARE(Lyf(tabelle[2]), (QList<QStringList>{{"1", "103", "N1_3", "V1_3", "ALF"}}));
        // The body at the report font size.
        QCOMPARE(tabelle[0].selle[1][0].grootte, 8.0);
        QVERIFY(QFile::exists(TrekDok()));
        // The summary itself gives no export file name; only the draw document is written.
        QCOMPARE(v.UitvoerLeer(), QString());
        QCOMPARE(w->HuidigeItemRy, 1);
    }

    // Relay and field sections; the field table counts rows and puts order
    // k in row k + 1; the font size of the combo applies to lane tables.
    void aflosEnVeld_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }
    void aflosEnVeld()
    {
        QFETCH(int, taal);
        const int tAflos = Item(17), tVer = Item(42);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) {
            ProgTyd(g, 1, tAflos, 0, QStringLiteral("10:00"));
            ProgTyd(g, 2, tVer, 0, QStringLiteral("11:00"));
            Span(g, 1, QStringLiteral("Alfa Skool"), QStringLiteral("ALF"));
            Span(g, 2, QStringLiteral("Beta Skool"), QStringLiteral("BET"));
            // A relay entry gives a team, item, round, heat and lane. Team 1 in lane 2 and team 2
            // in lane 1 print Beta first, with " " as the number.
            AflosGeloot(g, 1, tAflos, 0, 1, 2);
            AflosGeloot(g, 2, tAflos, 0, 1, 1);
            Geloot(g, 1, 1, tVer, 0, 1, 2);
            Geloot(g, 2, 1, tVer, 0, 1, 1);
            Geloot(g, 2, 2, tVer, 0, 1, 3);
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        Merk(w, {1, 2});
        // The combo sets the global font size, checked right away before the run.
        w->velle().cmbFomt->setCurrentText(QStringLiteral("10.5"));
        QCOMPARE(G().gFontGrootte, 10.5);
        w->velle().cmdOpsom->click();
        const auto tabelle = Vsp().tabelle(0);
        QCOMPARE(tabelle.size(), 2);
        QCOMPARE(tabelle[0].tekste().value(0),
                 taal ? QStringList({"Lane", "Num", "Team", "Abr"}) : QStringList({"Baan", "Nom", "Span", "Afk"}));
        QCOMPARE(Lyf(tabelle[0]), (QList<QStringList>{{"1", " ", "Beta Skool", "BET"}, {"2", " ", "Alfa Skool", "ALF"}}));
        // The lane table follows the combo's 10.5, but the field table below stays at 10.0.
        QCOMPARE(tabelle[0].selle[1][0].grootte, 10.5);
        const printdoc::Tabel &veld = tabelle[1];
        QCOMPARE(veld.kolomWydtes, (QList<int>{450, 800, 2200, 2200, 1150}));
        // Orders 1 to 3 go to athlete 2/1, 1/1 and 2/2, so rows 1 to 3 show 201, 101 and 202. The
        // field head says "No." in both languages.
        QCOMPARE(veld.tekste(), (QList<QStringList>{
                                    {"", "No.", taal ? "Name" : "Naam", taal ? "Surname" : "Van", taal ? "Team" : "Span"},
                                    {"1", "201", "N2_1", "V2_1", "BET"},
                                    {"2", "101", "N1_1", "V1_1", "ALF"},
                                    {"3", "202", "N2_2", "V2_2", "BET"}}));
        QCOMPARE(veld.selle[1][0].grootte, 10.0);
        // The last marked item is the current item, its mark on row 2.
        QCOMPARE(w->HuidigeItemRy, 2);
        // The mark moves to row 2, the last marked item, and row 1 loses it.
        QCOMPARE(ILys(w)->cellFloodPercent(2, 1), 100);
        QCOMPARE(ILys(w)->cellFloodPercent(1, 1), 0);
    }

    // Sections of 8 athletes count 10 lines: four on a page, the fifth on
    // the next; unmarked and undrawn items print nothing.
    void bladsye()
    {
        QList<int> items;
        for (int s : {1, 2, 4, 7, 21})
            items << (s == 21 ? Item(s) : Item(s));
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
            for (int i = 0; i < items.size(); ++i) {
                ProgTyd(g, i + 1, items[i], 0, QStringLiteral("09:00"));
            }
            const int t100 = items[0];
            // Programme 6 is marked but its entry (below) has no heat or lane, so it prints
            // nothing.
            ProgTyd(g, 6, Item(4, 13), 0, QStringLiteral("12:00")); // marked, not drawn
            ProgTyd(g, 7, Item(1, 13), 0, QStringLiteral("12:00")); // drawn, not marked
            for (int i = 0; i < items.size(); ++i)
                for (int a = 1; a <= 8; ++a) {
                    if (i == 0)
                        Span(g, a, QStringLiteral("Span %1").arg(a), QStringLiteral("S%1").arg(a));
                    Atleet(g, a, i + 1, QStringLiteral("N"), QStringLiteral("V"));
                    // Relay item 21 reads team entries.
                    if (i == 4)
                        AflosGeloot(g, a, items[i], 0, 1, a);
                    else
                        Inskryf(g, AtleetSleutel(a, i + 1), items[i], 0, " ", 0, 1, a);
                }
            // This entry gives no heat or lane, which leaves item 6 undrawn.
            Inskryf(g, AtleetSleutel(1, 1), Item(4, 13), 0);
            Inskryf(g, AtleetSleutel(1, 1), Item(1, 13), 0, " ", 0, 1, 1);
            Q_UNUSED(t100);
        });
        HoofVenster *w = p.afr();
        // Row 7 is left unmarked, so its drawn athlete must not print.
        Merk(w, {1, 2, 3, 4, 5, 6});
        w->velle().cmdOpsom->click();
        printdoc::Dokument &v = Vsp();
        // Each section counts 10 lines: 10, 20 and 30 after three sections, so the fourth still
        // starts on page 1. Only the fifth moves on, and the counter restarts at 10.
        QCOMPARE(v.aantalBladsye(), 2);
        QCOMPARE(v.tabelle(0).size(), 4);
        QCOMPARE(v.tabelle(1).size(), 1);
        QVERIFY(v.tekste(1).value(0).startsWith("Item 5  Finaal"));
        QCOMPARE(Lyf(v.tabelle(1)[0]).size(), 8);
        QCOMPARE(w->HuidigeItemRy, 6);
        QCOMPARE(w->LynTeller, 10);
    }

    // A damaged lane or order is taken as 999, as on the cards: the summary
    // ends at once, its athlete stands in the row of 999 and no row goes
    // beyond it.
    void perk_data()
    {
        QTest::addColumn<int>("soort");
        QTest::newRow("track") << 1;
        QTest::newRow("field") << 42;
    }
    void perk()
    {
        QFETCH(int, soort);
        const int tnom = Item(soort);
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
            ProgTyd(g, 1, tnom, 0, QStringLiteral("09:00"));
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            // Lane or order 20000 is out of range and is read as 999; the other athlete keeps its
            // lane 1.
            Geloot(g, 1, 1, tnom, 0, 1, 20000);
            Geloot(g, 1, 2, tnom, 0, 1, 1);
        });
        HoofVenster *w = p.afr();
        Merk(w, {1});
        w->velle().cmdOpsom->click();
        QVERIFY(p.boodskappe.isEmpty());
        int hoogste = 0;
        QString by999;
        for (int b = 0; b < Vsp().aantalBladsye(); ++b)
            for (const printdoc::Tabel &t : Vsp().tabelle(b))
                for (const QStringList &ry : Lyf(t)) {
                    const int baan = ry.value(0).toInt();
                    hoogste = std::max(hoogste, baan);
                    if (baan == 999)
                        by999 = ry.value(2);
                }
        // No row goes beyond 999, and the damaged athlete is the one printed at 999.
        QCOMPARE(hoogste, 999);
        QCOMPARE(by999, QStringLiteral("N1_1"));
    }

    // A damaged heat is taken as 999 the same way: the summary ends, and the
    // athlete stands in the last heat.
    void perkLopie()
    {
        const int tnom = Item(1);
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
            ProgTyd(g, 1, tnom, 0, QStringLiteral("09:00"));
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            Geloot(g, 1, 1, tnom, 0, 1, 1);
            // Heat 1000000000 is read as 999, so heats run from 1 to 999. The page bound below
            // shows the summary stopped there instead of running on.
            Geloot(g, 1, 2, tnom, 0, 1000000000, 2);
        });
        HoofVenster *w = p.afr();
        Merk(w, {1});
        w->velle().cmdOpsom->click();
        QVERIFY(p.boodskappe.isEmpty());
        const printdoc::Dokument &v = Vsp();
        // The summary ended at heat 999: its heats fill some 60 pages.
        QVERIFY2(v.aantalBladsye() <= 100, qPrintable(QString::number(v.aantalBladsye())));
        bool laaste = false, gevind = false;
        for (int b = 0; b < v.aantalBladsye(); ++b) {
            for (const QString &t : v.tekste(b))
                laaste = laaste || t.contains(QStringLiteral("Lopie  999 van  999"));
            for (const printdoc::Tabel &t : v.tabelle(b))
                for (const QStringList &ry : Lyf(t))
                    gevind = gevind || ry.value(2) == QStringLiteral("N1_2");
        }
        QVERIFY(laaste);
        QVERIFY(gevind);
    }

    // Lanes per heat of 0: each sheet run over many items says so once.
    void eenBaneMelding_data()
    {
        QTest::addColumn<QString>("knop");
        // Each sheet button gets its own row; all of them run over the same four marked
        // programmes.
        for (const char *k : {"cmdOpsom", "cmdTyd", "cmdWind", "cmdExcelLoot", "cmdDruk"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }
    void eenBaneMelding()
    {
        QFETCH(QString, knop);
        const int t100 = Item(1);
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            for (int i = 1; i <= 4; ++i)
                ProgTyd(g, i, t100, 0, QStringLiteral("09:00"));
            Geloot(g, 1, 1, t100, 0, 1, 1);
            // Setting B100 to 0 gives zero lanes per heat, the case the message is about.
            g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("UPDATE Atld95 SET B100 = 0"));
        });
        HoofVenster *w = p.afr();
        Merk(w, {1, 2, 3, 4});
        // The message list is emptied before each click, so each count covers one run only.
        p.vee();
        auto *k = toets::Kry<QPushButton>(w, knop);
        QVERIFY(k);
        k->click();
        // Four items with the same fault still give one message per run.
        QCOMPARE(p.boodskappe.size(), 1);
        QVERIFY2(p.boodskappe[0].text.contains(QStringLiteral("bane per uitdun")), qPrintable(p.boodskappe[0].text));
        // The next run says it once again.
        p.vee();
        k->click();
        QCOMPARE(p.boodskappe.size(), 1);
    }

    // No marked row: only the head, exported all the same; the current
    // item stays. An empty item list gives no document.
    void geenMerk()
    {
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
            ProgTyd(g, 1, Item(1), 0, QStringLiteral("09:00"));
            ProgTyd(g, 2, Item(2), 0, QStringLiteral("09:00"));
        });
        HoofVenster *w = p.afr();
        QFile::remove(TrekDok());
        // With nothing marked only the head text is printed: one page, one text, no tables. The
        // draw document is still written and the current item stays at row 1.
        w->velle().cmdOpsom->click();
        QCOMPARE(Vsp().aantalBladsye(), 1);
        QCOMPARE(Vsp().tekste(0).size(), 1);
        QCOMPARE(Vsp().tabelle(0).size(), 0);
        QVERIFY(QFile::exists(TrekDok()));
        QCOMPARE(w->HuidigeItemRy, 1);
    }
    void leegLys()
    {
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0);
        // An earlier document holding "ou" is prepared first. With no items the click must leave
        // it untouched and show no message.
        Vsp().BeginDokument();
        Vsp().SkryfTeks(QStringLiteral("ou\n"));
        Vsp().EindigDokument();
        p.afr()->velle().cmdOpsom->click();
        QCOMPARE(Vsp().tekste(0), QStringList{"ou"});
        QVERIFY(p.boodskappe.isEmpty());
    }
    // Age 19: young text in Afrikaans, adult text in English; round code 4.
    void geslagOud_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("sm");
        QTest::addColumn<int>("vlak");
        QTest::addColumn<QString>("teks");
        // At age 19 Afrikaans uses the young text "Seuns" and English the adult "Men". Round 4
        // shows as "Rondte  4"; English rounds 3 and 1 show as "Heat" and "Final, Time placing".
        QTest::newRow("afr S19") << 0 << "S" << 0 << "Finaal Seuns - O/ 19";
        QTest::newRow("eng S19") << 3 << "S" << 0 << "Final Men -  19";
        QTest::newRow("afr M19 r4") << 0 << "M" << 4 << "Rondte  4 Dogters - O/ 19";
        QTest::newRow("eng M19 r3") << 3 << "M" << 3 << "Heat Woman -  19";
        QTest::newRow("eng M19 r1") << 3 << "M" << 1 << "Final, Time placing Woman -  19";
    }
    void geslagOud()
    {
        QFETCH(int, taal);
        QFETCH(QString, sm);
        QFETCH(int, vlak);
        QFETCH(QString, teks);
        // ItemNommer must find an item for this sex and age 19; zero fails the test before the
        // meet is built.
        const int t = suite::ItemNommer(1, sm, 19);
        QVERIFY(t);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) {
            ProgTyd(g, 1, t, vlak, QStringLiteral("09:00"));
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            Geloot(g, 1, 1, t, vlak, 1, 1, sm, 19);
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        Merk(w, {1});
        w->velle().cmdOpsom->click();
        const QString lyn = Vsp().tekste(0).value(1);
        // The expected line is the item prefix, the round and group text, and then two spaces
        // before the name.
        QVERIFY2(lyn.startsWith((taal ? "Event 1  " : "Item 1  ") + teks + "  "), qPrintable(lyn));
    }

    // Every drawn athlete once, in its heat and lane: with "Athletes on all
    // levels" the heats item takes its own round's heats and athletes, not
    // the final's; an entry without a heat is named after the run.
    void gelooteLopies_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("vlakke");
        QTest::addColumn<QStringList>("inskr"); // "a:round:heat:lane"
        QTest::addColumn<QStringList>("verwag"); // "heat:lane=a"
        QTest::addColumn<QString>("laat");       // the athlete named as not drawn
        QStringList finaal, laat;
        // Athletes 1 to 8 are drawn in round 3 with heat (a-1)/4+1 and lane (a-1)%4+1. For a=5
        // that gives heat 2, lane 1.
        for (int a = 1; a <= 8; ++a)
            finaal << QStringLiteral("%1:3:%2:%3").arg(a).arg((a - 1) / 4 + 1).arg((a - 1) % 4 + 1);
        // Athletes 1 and 5 are also in the final (round 0). With all levels on, the heats card
        // must ignore them and keep the eight round-3 places.
        finaal << QStringLiteral("1:0:1:4") << QStringLiteral("5:0:1:5");
        for (int a = 1; a <= 4; ++a)
            laat << QStringLiteral("%1:3:1:%1").arg(a);
        // Athlete 5 is entered in round 3 with heat 0 and lane 0, which counts as not drawn. It is
        // left off the sheet and named in the message instead.
        laat << QStringLiteral("5:3:0:0");
        const QStringList agt{"1:1=1", "1:2=2", "1:3=3", "1:4=4", "2:1=5", "2:2=6", "2:3=7", "2:4=8"};
        for (int taal : {0, 3}) {
            const char *t = taal ? "eng" : "afr";
            QTest::addRow("%s all levels, final drawn", t) << taal << true << finaal << agt << QString();
            QTest::addRow("%s late entry", t) << taal << false << laat << agt.mid(0, 4) << QStringLiteral("N1_5 V1_5 (ALF)");
        }
    }
    void gelooteLopies()
    {
        QFETCH(int, taal);
        QFETCH(bool, vlakke);
        QFETCH(QStringList, inskr);
        QFETCH(QStringList, verwag);
        QFETCH(QString, laat);
        const int t100 = Item(1);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) {
            // Programme 1 is the heats (round 3) and programme 2 the final. Only programme 1 is
            // marked.
            ProgTyd(g, 1, t100, 3, QStringLiteral("09:30"));
            ProgTyd(g, 2, t100, 0, QStringLiteral("15:30"));
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            QSet<int> atlete;
            for (const QString &i : inskr) {
                const QStringList d = i.split(QLatin1Char(':'));
                const int a = d[0].toInt();
                // An athlete with several entry lines is created only once, while every line still
                // adds its own entry.
                if (!atlete.contains(a))
                    Atleet(g, 1, a, QStringLiteral("N1_%1").arg(a), QStringLiteral("V1_%1").arg(a), QStringLiteral("S"), 12);
                atlete.insert(a);
                Inskryf(g, AtleetSleutel(1, a), t100, d[1].toInt(), QStringLiteral(" "), 0, d[2].toInt(), d[3].toInt());
            }
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        w->loting().chkVlak->setChecked(vlakke);
        Merk(w, {1});
        p.vee();
        w->velle().cmdOpsom->click();
        // The item's sections in heat order: "heat:lane=a" of every row.
        QStringList gedruk;
        int lopie = 0;
        // Tables on page 0 come in heat order, so counting them gives the heat number. mid(3)
        // drops the "N1_" prefix and leaves the athlete number.
        for (const printdoc::Tabel &t : Vsp().tabelle(0)) {
            ++lopie;
            for (const QStringList &ry : Lyf(t))
                if (!ry.value(2).isEmpty())
                    gedruk << QStringLiteral("%1:%2=%3").arg(lopie).arg(ry.value(0)).arg(ry.value(2).mid(3));
        }
        QCOMPARE(gedruk, verwag);
        if (laat.isEmpty()) {
            QVERIFY(p.boodskappe.isEmpty());
        } else {
            QCOMPARE(p.boodskappe.size(), 1);
            // The label is the item's short text for each language, followed by the programme in
            // brackets.
            const QString item = taal ? QStringLiteral("100m B- 12 Ht (1): ") : QStringLiteral("100m S- 12 Udn (1): ");
            QCOMPARE(p.boodskappe[0].text, kt::NieGeloot(taal, {item + laat}));
        }
    }
};

QTEST_MAIN(TstOpsom)
#include "tst_opsom.moc"
