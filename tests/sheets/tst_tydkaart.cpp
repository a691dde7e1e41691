// The timekeeper sheet (cmdTyd), the wind-gauge sheet (cmdWind), the report
// font size (cmbFomt) and opening the draw document (cmdEdit).

#include "velhulp.h"

#include <QLineEdit>

using namespace vh;

namespace {

// Builds the expected header row: four fixed columns, a record column when rekord is set, the heat
// column, three "1. n" columns only when P is 8 or less, then P place columns. For example, P = 8
// with records gives 4 + 1 + 1 + 3 + 8 = 17 columns, and P = 9 gives 4 + 1 + 1 + 9 = 15.
QStringList Koppe(bool rekord, int P, bool en)
{
    QStringList k = en ? QStringList{"No", "Time", "Gen", "Event"} : QStringList{"Nom", "Tyd", "Ges", "Item"};
    if (rekord)
        k << (en ? "Record" : "Rekord");
    k << (en ? "Heat" : "Lopie");
    if (P <= 8)
        k << "1. 1" << "1. 2" << "1. 3";
    for (int i = 1; i <= P; ++i)
        k << " " + QString::number(i);
    return k;
}

} // namespace

class TstTydkaart : public QObject {
    Q_OBJECT
private slots:
    // Track items only, one row per heat, records of the first active set,
    // place columns by txtPlekke.
    void tydkaart_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("plekke");
        QTest::addColumn<int>("P");
        QTest::addColumn<int>("kolomme");
        // The place count P is the txtPlekke value held between 3 and 10. "11" and huge values
        // give 10, while "2", large negatives and the unreadable "x" give 3. kolomme is Koppe's
        // width for that P with a record column.
        QTest::newRow("afr 10") << 0 << "10" << 10 << 16;
        QTest::newRow("eng 2") << 3 << "2" << 3 << 12;
        QTest::newRow("afr 8") << 0 << "8" << 8 << 17;
        QTest::newRow("eng 11") << 3 << "11" << 10 << 16;
        QTest::newRow("afr x") << 0 << "x" << 3 << 12;
        QTest::newRow("eng 9") << 3 << "9" << 9 << 15;
        // Beyond a whole number: bounded as the number it is.
        QTest::newRow("afr 99999999999") << 0 << "99999999999" << 10 << 16;
        QTest::newRow("eng -99999999999") << 3 << "-99999999999" << 3 << 12;
        QTest::newRow("afr 1e300") << 0 << "1e300" << 10 << 16;
    }
    void tydkaart()
    {
        QFETCH(int, taal);
        QFETCH(QString, plekke);
        QFETCH(int, P);
        QFETCH(int, kolomme);
        // Item 42 is programmed and drawn yet has no row in the expected table. The 800 m, with
        // nobody drawn, still gets one heat row.
        const int t100 = Item(1), t800 = Item(4), tVer = Item(42);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) {
            StelByeenkoms(g);
            ProgTyd(g, 1, t100, 0, QStringLiteral("09:00"));
            ProgTyd(g, 2, tVer, 0, QStringLiteral("09:30"));
            ProgTyd(g, 3, t800, 0, QStringLiteral("10:00"));
            // Both sets are active, and BR is inserted first. So the set line and the 800 m record
            // come from BR, and the 100 m row prints no record even though SA holds 10.5 for it.
            RekStel(g, QStringLiteral("BR"), QStringLiteral("Byeenkoms Rekord"), 1);
            RekStel(g, QStringLiteral("SA"), QStringLiteral("SA Rekord"), 1);
            // 119.52 seconds prints as "01:59.52", that is 1 minute and 59.52 seconds.
            Rekord(g, t800, QStringLiteral("BR"), 119.52);
            Rekord(g, t800, QStringLiteral("SA"), 110.0);
            Rekord(g, t100, QStringLiteral("SA"), 10.5);
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            // Athletes in heats 1 and 2 of the 100 m give it a heat-1 row followed by a
            // continuation row for heat 2.
            Geloot(g, 1, 1, t100, 0, 1, 1);
            Geloot(g, 1, 2, t100, 0, 2, 1);
            Geloot(g, 1, 3, tVer, 0, 1, 1);
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        VelBlad &v = w->velle();
        v.txtPlekke->setText(plekke);
        v.cmbFomt->setCurrentText(QStringLiteral("9.5"));
        v.cmdTyd->click();
        QVERIFY(p.boodskappe.isEmpty());
        printdoc::Dokument &d = Vsp();
        QCOMPARE(d.aantalBladsye(), 1);
        const QStringList t = d.tekste(0);
        const ::Byeenkoms &b = G().gByeenkoms;
        // mid(1) skips the page's first text. The rest is the title, the meet name, the venue with
        // five spaces and the dd/MM/yyyy date, then the record-set line.
        QCOMPARE(t.mid(1), (QStringList{taal ? "Timekeeper sheet" : "Tydhouerskaart", b.Opm,
                                        b.Plek + "     " + b.Datum.toString("dd/MM/yyyy"),
                                        (taal ? "Record set in use: " : "Rekordstel in gebruik is: ") +
                                            QString("Byeenkoms Rekord")}));
        const auto tabelle = d.tabelle(0);
        QCOMPARE(tabelle.size(), 1);
        QCOMPARE(tabelle[0].kolomme(), kolomme);
        QCOMPARE(tabelle[0].tekste().value(0), Koppe(true, P, taal));
        grid::Grid *f = ILys(w);
        auto ry = [&](int r, const QString &rek, const QString &lopie) {
            // An expected body row: programme grid columns 1, 2, 3 and 10, then record and heat,
            // padded with empty place cells to the table's width.
            QStringList l{f->text(r, 1), f->text(r, 2), f->text(r, 3), f->text(r, 10), rek, lopie};
            while (l.size() < kolomme)
                l << "";
            return l;
        };
        // A later heat of the same item repeats nothing: its first five cells are single spaces
        // and only the heat number shows.
        QStringList tweede{" ", " ", " ", " ", " ", "2"};
        while (tweede.size() < kolomme)
            tweede << "";
        QCOMPARE(Lyf(tabelle[0]), (QList<QStringList>{ry(1, "", "1"), tweede, ry(3, "01:59.52", "1")}));
        // The chosen size 9.5 lands on the body cells; row 0 is the header.
        QCOMPARE(tabelle[0].selle[1][0].grootte, 9.5);
        // The last printed item is the current item.
        QCOMPARE(w->HuidigeItemRy, 3);
        // Only the current row, the 800 m, is fully flooded in column 1.
        QCOMPARE(f->cellFloodPercent(3, 1), 100);
        QCOMPARE(f->cellFloodPercent(1, 1), 0);
        // Printing the sheet also writes the draw document to disk.
        QVERIFY(QFile::exists(TrekDok()));
    }

    // Pages: txtLyn heat rows a page, one fewer on page 1; no record sets:
    // no record column and no record-set line.
    void bladsye_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("lyn");
        QTest::addColumn<QList<int>>("perBladsy");
        QTest::newRow("3") << 0 << "3" << QList<int>{2, 3};
        QTest::newRow("6") << 3 << "6" << QList<int>{5};
        QTest::newRow("2") << 3 << "2" << QList<int>{1, 2, 2};
        // With "0", page 1 takes no rows and each later page takes one, so five rows need six
        // pages. The large negative value behaves the same.
        QTest::newRow("0") << 0 << "0" << QList<int>{0, 1, 1, 1, 1, 1};
        // Beyond a whole number: more lines than the meet has, one page.
        QTest::newRow("99999999999") << 0 << "99999999999" << QList<int>{5};
        QTest::newRow("1e300") << 3 << "1e300" << QList<int>{5};
        QTest::newRow("-99999999999") << 3 << "-99999999999" << QList<int>{0, 1, 1, 1, 1, 1};
    }
    void bladsye()
    {
        QFETCH(int, taal);
        QFETCH(QString, lyn);
        QFETCH(QList<int>, perBladsy);
        const int t100 = Item(1);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) {
            StelByeenkoms(g);
            // Nobody is drawn, yet each of the five 100 m entries yields one heat row.
            for (int i = 1; i <= 5; ++i)
                ProgTyd(g, i, t100, 0, QStringLiteral("09:00"));
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        w->velle().txtLyn->setText(lyn);
        w->velle().cmdTyd->click();
        printdoc::Dokument &d = Vsp();
        QCOMPARE(d.aantalBladsye(), perBladsy.size());
        for (int b = 0; b < perBladsy.size(); ++b) {
            QCOMPARE(d.tabelle(b).size(), 1);
            QCOMPARE(Lyf(d.tabelle(b)[0]).size(), perBladsy[b]);
            // With no record set there is no record column, and the untouched place count gives 10
            // place columns.
            QCOMPARE(d.tabelle(b)[0].tekste().value(0), Koppe(false, 10, taal));
            const QStringList t = d.tekste(b);
            if (b == 0) {
                QCOMPARE(t.size(), 4);
                QCOMPARE(t[1], taal ? QString("Timekeeper sheet") : QString("Tydhouerskaart"));
            } else {
                QCOMPARE(t.size(), 4);
                // Later pages carry the page number after two spaces, for example "Tydkaart
                // (Bladsy  2)".
                QCOMPARE(t[1], (taal ? "Time Sheet (Page  " : "Tydkaart (Bladsy  ") + QString::number(b + 1) + ")");
            }
        }
    }

    // The wind-gauge sheet: type-1 items of 200 m or less with drawn heats.
    // The heats of an item from its draw: with "Athletes on all levels" the
    // heats item's two heats, not the one heat of the final whose rows stand
    // last in the draw list; the final its own one.
    void alleVlakke_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("wind");
        for (int taal : {0, 3})
            for (bool wind : {false, true})
                QTest::addRow("%s %s", taal ? "eng" : "afr", wind ? "wind sheet" : "timekeeper sheet") << taal << wind;
    }
    void alleVlakke()
    {
        QFETCH(int, taal);
        QFETCH(bool, wind);
        // Both programme entries use this one item: entry 1 at level 3, entry 2 at level 0.
        const int t100 = Item(1, 13);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) {
            StelByeenkoms(g);
            ProgTyd(g, 1, t100, 3, QStringLiteral("09:00"));
            ProgTyd(g, 2, t100, 0, QStringLiteral("15:00"));
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            // Athlete a goes to heat (a - 1) / 3 + 1, lane (a - 1) % 3 + 1. So athletes 1 to 3
            // fill heat 1, lanes 1 to 3, and athletes 4 to 6 fill heat 2.
            for (int a = 1; a <= 6; ++a)
                Geloot(g, 1, a, t100, 3, (a - 1) / 3 + 1, (a - 1) % 3 + 1, "S", 13);
            // Athletes 1 and 4 are also entered at level 0, heat 1, lanes 4 and 5, forming the
            // final's single heat.
            Inskryf(g, AtleetSleutel(1, 1), t100, 0, " ", 0, 1, 4);
            Inskryf(g, AtleetSleutel(1, 4), t100, 0, " ", 0, 1, 5);
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        w->loting().chkVlak->setChecked(true);
        ILys(w)->clickCell(2, 4); // the sheet loads the heats item with every round
        p.vee();
        (wind ? w->velle().cmdWind : w->velle().cmdTyd)->click();
        QVERIFY(p.boodskappe.isEmpty());
        QStringList lopies; // "programme:heat" of every row
        QString prog;
        for (const QStringList &ry : Lyf(Vsp().tabelle(0).value(0))) {
            // Continuation rows have a blank number cell, so the last non-blank programme number
            // is carried onto them.
            if (ry.value(0).trimmed().size() > 0)
                prog = ry.value(0);
            lopies << prog + QLatin1Char(':') + ry.value(4);
        }
        // The heats entry prints its two heats and the final its one heat, even though the final's
        // level-0 rows also exist.
        QCOMPARE(lopies, (QStringList{"1:1", "1:2", "2:1"}));
    }

    void wind_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }
    void wind()
    {
        QFETCH(int, taal);
        const int t100 = Item(1, 13), t200 = Item(2, 13), t400 = Item(3, 13), tH = Item(7, 12),
                  t100b = Item(1, 14);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) {
            StelByeenkoms(g);
            ProgTyd(g, 1, t100, 0, QStringLiteral("09:00"));
            ProgTyd(g, 2, t400, 0, QStringLiteral("09:10"));
            ProgTyd(g, 3, tH, 0, QStringLiteral("09:20"));
            ProgTyd(g, 4, t100b, 0, QStringLiteral("09:25")); // not drawn
            ProgTyd(g, 5, t200, 0, QStringLiteral("09:30"));
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            int a = 1;
            // The 100 m gets heats 1 to 3, and the 400 m and 200 m one heat each. Athlete numbers
            // run on across the items.
            for (int tnom : {t100, t400, t200}) {
                for (int h = 1; h <= (tnom == t100 ? 3 : 1); ++h)
                    Geloot(g, 1, a++, tnom, 0, h, 1, "S", 13);
            }
            // The type-7 item has a drawn athlete, and entry 4 has an athlete with no heat or
            // lane. Neither item appears in the expected table.
            Atleet(g, 1, 50, "H", "H", "S", 12);
            Inskryf(g, AtleetSleutel(1, 50), tH, 0, " ", 0, 1, 1);
            Atleet(g, 1, 51, "O", "O", "S", 14);
            Inskryf(g, AtleetSleutel(1, 51), t100b, 0);
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        w->velle().cmbFomt->setCurrentText(QStringLiteral("11"));
        w->velle().cmdWind->click();
        printdoc::Dokument &d = Vsp();
        QCOMPARE(d.aantalBladsye(), 1);
        const ::Byeenkoms &b = G().gByeenkoms;
        QCOMPARE(d.tekste(0).mid(1), (QStringList{taal ? "Wind meter Sheet" : "Windmeterkaart", b.Opm,
                                                  b.Plek + "     " + b.Datum.toString("dd/MM/yyyy")}));
        const auto t = d.tabelle(0);
        QCOMPARE(t.size(), 1);
        QCOMPARE(t[0].tekste().value(0), taal ? QStringList({"No", "Time", "Gen", "Event", "Heat", "Wind"})
                                              : QStringList({"Nom", "Tyd", "Ges", "Item", "Lopie", "Wind"}));
        grid::Grid *f = ILys(w);
        auto ry = [&](int r) { return QStringList{f->text(r, 1), f->text(r, 2), f->text(r, 3), f->text(r, 4), "1", ""}; };
        auto meer = [](int k) { return QStringList{" ", " ", " ", " ", QString::number(k), ""}; };
        // Expected rows: the 100 m with heats 2 and 3 as continuation rows, then the 200 m. The
        // 400 m, type 7 and the undrawn entry 4 are left out, and the wind cell is always empty.
        QCOMPARE(Lyf(t[0]), (QList<QStringList>{ry(1), meer(2), meer(3), ry(5)}));
        // Font 11 from cmbFomt reaches the body cells here as on the timekeeper sheet.
        QCOMPARE(t[0].selle[1][0].grootte, 11.0);
        // The current item is the last printed one, entry 5.
        QCOMPARE(w->HuidigeItemRy, 5);
    }

    // The font size: 8 after start, any typed text read by its leading
    // number, also on losing the focus; not clamped.
    void font_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<double>("grootte");
        QTest::newRow("10.5") << "10.5" << 10.5;
        QTest::newRow("9,5") << "9,5" << 9.0;
        QTest::newRow("20") << "20" << 20.0;
        QTest::newRow("x") << "x" << 0.0;
    }
    void font()
    {
        QFETCH(QString, teks);
        QFETCH(double, grootte);
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0);
        QComboBox *c = toets::Kry<QComboBox>(p.afr(), "cmbFomt");
        QVERIFY(c);
        // The list holds 13 sizes, starting with "12" and "11.5". The start value 8 is both shown
        // and stored in gFontGrootte.
        QCOMPARE(c->count(), 13);
        QCOMPARE(c->itemText(0), QString("12"));
        QCOMPARE(c->itemText(1), QString("11.5"));
        QCOMPARE(c->currentText(), QString("8"));
        QCOMPARE(G().gFontGrootte, 8.0);
        // Typing alone updates gFontGrootte: "9,5" reads as 9, its number before the comma; "x"
        // reads as 0; "20" stays 20 although the first list entry is 12.
        c->lineEdit()->setText(teks);
        QCOMPARE(G().gFontGrootte, grootte);
        // The value is spoiled to 1 so the check after the focus-out proves the text is read again
        // then.
        G().gFontGrootte = 1;
        QFocusEvent uit(QEvent::FocusOut);
        QCoreApplication::sendEvent(c->lineEdit(), &uit);
        QCOMPARE(G().gFontGrootte, grootte);
    }

    // Edit: the word processor with the draw document; a missing document
    // or word processor gives a message and starts nothing.
    void redigeer_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("dok");
        QTest::addColumn<bool>("program");
        QTest::newRow("afr ok") << 0 << true << true;
        QTest::newRow("eng ok") << 3 << true << true;
        QTest::newRow("afr geen dok") << 0 << false << true;
        QTest::newRow("eng geen dok") << 3 << false << true;
        QTest::newRow("afr geen program") << 0 << true << false;
    }
    void redigeer()
    {
        QFETCH(int, taal);
        QFETCH(bool, dok);
        QFETCH(bool, program);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [](toets::Gids &g) {
            ProgTyd(g, 1, Item(1), 0, QStringLiteral("09:00"));
            // The word processor: a file of the folder, its folder stored
            // without the closing "/".
            QFile wp(g.leer("wp"));
            wp.open(QIODevice::WriteOnly);
            // Points Word at the test folder without its closing "/" and names the program "wp".
            // Only rows whose Word is not null change.
            g.sql(QStringLiteral("Tdd07.mdb"), QStringLiteral("UPDATE Paths SET Word = ?, WP = 'wp' WHERE Word IS NOT NULL"),
                  {g.pad().chopped(1)});
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        const QString wp = p.gids().leer("wp");
        // The draw document is either written by printing the wind sheet or deleted; the program
        // file may be deleted too.
        if (!program)
            QFile::remove(wp);
        if (dok)
            w->velle().cmdWind->click();
        else
            QFile::remove(TrekDok());
        p.vee();
        // Emptied so only the start requested by cmdEdit is counted.
        p.begin_programme.clear();
        w->velle().cmdEdit->click();
        if (dok && program) {
            QVERIFY(p.boodskappe.isEmpty());
            QCOMPARE(p.begin_programme.size(), 1);
            // The word processor is started with the draw document as its one argument.
            QCOMPARE(p.begin_programme[0], (QStringList{wp, TrekDok()}));
            // Opening the editor stores the word folder back with its closing "/".
            QCOMPARE(G().gGidsWord, p.gids().pad());
        } else {
            QVERIFY(p.begin_programme.isEmpty());
            QCOMPARE(p.boodskappe.size(), 1);
            // A missing draw document is named in the message by its full path.
            if (!dok)
                QVERIFY(p.boodskappe[0].text.contains(TrekDok()));
        }
    }
};

QTEST_MAIN(TstTydkaart)
#include "tst_tydkaart.moc"
