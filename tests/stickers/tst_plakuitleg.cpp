// The sticker layout driven through the real program: the start-up fill,
// the range check with its preview boxes, and the store into Measure, in
// both language windows.

#include "plakhulp.h"

#include <QtTest>

using toets::Gids;
using toets::ProgramLoop;
using namespace pk;

namespace {

QList<double> Measure(Gids &g)
{
    QList<double> l;
    for (const char *v : {"Aantal", "Links", "Wydte", "Regs", "Bo", "Hoog", "Onder", "Bladsy", "Font"})
        l << g.sql(QStringLiteral("Tdd10.mdb"), QStringLiteral("SELECT %1 FROM Measure").arg(QLatin1String(v))).toDouble();
    return l;
}

// The sample layout in grid row order (Aantal, Links, Wydte, Regs, Bo, Hoog, Onder, Bladsy, Font).
// laai expects both windows to show it at start-up, and grense and geenGetal type it first as a
// known baseline.
const QStringList kGoed = {QStringLiteral("3"), QStringLiteral("0.5"), QStringLiteral("6"), QStringLiteral("0.3"),
                           QStringLiteral("1"), QStringLiteral("7"),   QStringLiteral("1"), QStringLiteral("21"),
                           QStringLiteral("10")};

} // namespace

class TstPlakUitleg : public QObject {
    Q_OBJECT
private slots:
    void laai()
    {
        ProgramLoop p;
        QVERIFY(p.begin());
        for (HoofVenster *w : {p.afr(), p.eng()}) {
            // Both windows get the same checks, and this flag only picks the expected English or
            // Afrikaans caption.
            const bool eng = w == p.eng();
            QCOMPARE(Waardes(w), kGoed);
            // The layout grid sits on tab page 5, which the position loop below walks.
            QCOMPARE(Plak(w)->parentWidget(), w->blad(5));
            QCOMPARE(Plak(w)->text(0, 0), eng ? QStringLiteral("Number/line") : QStringLiteral("Aantal/lyn"));
            QCOMPARE(Plak(w)->text(5, 1), eng ? QStringLiteral("lines") : QStringLiteral("lyne"));
            QCOMPARE(Knop(w, "cmdPMerk")->text(), eng ? QStringLiteral("Mark Athletes") : QStringLiteral("Merk Atlete"));
            QCOMPARE(Knop(w, "cmdPsave")->text(), eng ? QStringLiteral("Save Structure") : QStringLiteral("&Stoor Uitleg"));
            QCOMPARE(Knop(w, "cmdPToets")->text(), eng ? QStringLiteral("Test Structure") : QStringLiteral("&Toets Uitleg"));
            auto *fra = toets::Kry<QGroupBox>(w, QStringLiteral("FraPlUitleg"));
            QCOMPARE(fra->title(), eng ? QStringLiteral(" Sticker Structure ") : QStringLiteral(" Plakker uitleg "));
            // Six preview boxes, two rows of three, are all children of the structure frame.
            for (int i = 0; i < 6; ++i) {
                QVERIFY(PicS(w, i));
                QCOMPARE(PicS(w, i)->parentWidget(), fra);
                QVERIFY(!PicS(w, i)->isHidden()); // three labels a row
            }
            // Every control of the tab lies right of the team grid and inside the page.
            for (QWidget *c : w->blad(5)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                // The team grid is the one direct child exempt from the bounds below; every other
                // control must lie right of it.
                if (c->objectName() == QLatin1String("flxSpan(2)"))
                    continue;
                QVERIFY2(c->x() >= Px(3000), qPrintable(c->objectName()));
                QVERIFY2(c->geometry().right() < Px(15400) && c->geometry().bottom() < Px(8200),
                         qPrintable(c->objectName()));
            }
        }
    }

    // A Measure without a row: the check fills the rows whose bound is
    // above 0 and leaves the others empty.
    void laaiSonderRy()
    {
        // Leeg content in language 0, with the lambda removing the only Measure row from the
        // program folder.
        ProgramLoop p(suite::Inhoud::Leeg, 0, [](Gids &g) { g.sql(QStringLiteral("Tdd10.mdb"), QStringLiteral("DELETE FROM Measure")); });
        for (HoofVenster *w : {p.afr(), p.eng()})
            QCOMPARE(Waardes(w), (QStringList{"1", "", "3", "", "", "5", "", "1", "5"}));
    }

    // A stored layout that is no number or lies beyond the paper (the
    // suite's other program writes these files too) is held to its bounds
    // at start-up without a message, in either language's session; typing
    // such a value on the tab still tells.
    void laaiBuiteGrense_data()
    {
        // taal 0 opens the Afrikaans window and 3 the English one (see the sigbaar check below).
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("stel"); // SET clause of the stored row
        QTest::addColumn<QStringList>("sel");
        QTest::addColumn<QString>("getik"); // typed into "Aantal" afterwards
        const QString abc = QStringLiteral("Aantal = 'abc', Links = 1e308, Font = 1e308");
        // Per row: 'abc' in Aantal gives 1, and both 1e308 values are cut to their upper bounds,
        // Links 21 and Font 72. The other seven come from the sample row.
        const QStringList abcSel{"1", "21", "6", "0.3", "1", "7", "1", "21", "72"};
        QTest::newRow("afr abc, 1e308") << 0 << abc << abcSel
                                        << "\"abc\" by \"Aantal/lyn\" is nie 'n getal nie; dit is 1 gemaak.";
        QTest::newRow("eng abc, 1e308") << 3 << abc << abcSel << "\"abc\" for \"Number/line\" is not a number; it was set to 1.";
        // Every column is out of range or no number. Upper bounds apply to 9→3, 1e308→21, 1e9→33
        // and 99→15. Lower bounds or the no-number value apply to 'x'→0, -1→0, 'h'→5, 0→1 and
        // 'f'→5. The typed 'abc' still goes into Aantal, hence the Afrikaans Aantal message.
        QTest::newRow("afr every row out") << 0
                                           << "Aantal = 9, Links = 'x', Wydte = 1e308, Regs = -1, Bo = 1e9, Hoog = 'h', "
                                              "Onder = 99, Bladsy = 0, Font = 'f'"
                                           << QStringList{"3", "0", "21", "0", "33", "5", "15", "1", "5"}
                                           << "\"abc\" by \"Aantal/lyn\" is nie 'n getal nie; dit is 1 gemaak.";
    }
    void laaiBuiteGrense()
    {
        QFETCH(int, taal);
        QFETCH(QString, stel);
        QFETCH(QStringList, sel);
        QFETCH(QString, getik);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal,
                      [&](Gids &g) { g.sql(QStringLiteral("Tdd10.mdb"), QStringLiteral("UPDATE Measure SET ") + stel); });
        QVERIFY(p.begin());
        // No message may appear while the loaded values are clamped. On failure the collected
        // texts are printed, joined by " | ".
        QVERIFY2(p.boodskappe.isEmpty(), qPrintable(p.tekste().join(QStringLiteral(" | "))));
        // The session's language decides which of the two windows is shown.
        QCOMPARE(p.sigbaar(), taal ? p.eng() : p.afr());
        for (HoofVenster *w : {p.afr(), p.eng()})
            QCOMPARE(Waardes(w), sel);
        // Column 2 holds the values; typing 'abc' into row 0 afterwards must still give exactly
        // one message.
        Plak(p.sigbaar())->editCell(0, 2, QStringLiteral("abc"));
        QCOMPARE(p.tekste(), QStringList{getik});
    }

    void grense_data()
    {
        // Grid row typed into, the text typed, the text the cell shows after the check, and the
        // number Tab(w).Waarde gives for that row.
        QTest::addColumn<int>("ry");
        QTest::addColumn<QString>("getik");
        QTest::addColumn<QString>("sel");
        QTest::addColumn<double>("getal");
        // Together the rows pin the bounds: Aantal 1–3, Links 0–21, Wydte 3–21, Regs 0–21, Bo
        // 0–33, Hoog 5–15, Onder 0–15, Bladsy at least 1, Font 5–72. A value inside its range
        // keeps its typed text, fractions included. A value outside is replaced by its bound.
        QTest::newRow("Aantal 0") << 0 << "0" << "1" << 1.0;
        QTest::newRow("Aantal 7") << 0 << "7" << "3" << 3.0;
        QTest::newRow("Aantal 2.5") << 0 << "2.5" << "2.5" << 2.5;
        QTest::newRow("Aantal abc") << 0 << "abc" << "1" << 1.0;
        QTest::newRow("Aantal 3 stays") << 0 << "3" << "3" << 3.0;
        QTest::newRow("Links -1") << 1 << "-1" << "0" << 0.0;
        QTest::newRow("Links abc") << 1 << "abc" << "0" << 0.0;
        // The text keeps its decimal comma, yet the value reads it as 1.5; "0,75cm" likewise reads
        // its leading number.
        QTest::newRow("Links 1,5") << 1 << "1,5" << "1,5" << 1.5;
        QTest::newRow("Links 0,75cm") << 1 << "0,75cm" << "0,75cm" << 0.75;
        QTest::newRow("Wydte 2") << 2 << "2" << "3" << 3.0;
        QTest::newRow("Wydte 12cm") << 2 << "12cm" << "12cm" << 12.0;
        QTest::newRow("Regs -0.5") << 3 << "-0.5" << "0" << 0.0;
        QTest::newRow("Bo -2") << 4 << "-2" << "0" << 0.0;
        QTest::newRow("Hoog 4") << 5 << "4" << "5" << 5.0;
        QTest::newRow("Hoog 20") << 5 << "20" << "15" << 15.0;
        QTest::newRow("Hoog 5.5") << 5 << "5.5" << "5.5" << 5.5;
        QTest::newRow("Onder 16") << 6 << "16" << "15" << 15.0;
        QTest::newRow("Onder -2") << 6 << "-2" << "0" << 0.0;
        QTest::newRow("Bladsy 0") << 7 << "0" << "1" << 1.0;
        QTest::newRow("Font 4") << 8 << "4" << "5" << 5.0;
        QTest::newRow("Font 14") << 8 << "14" << "14" << 14.0;
        QTest::newRow("Links 21.5") << 1 << "21.5" << "21" << 21.0;
        QTest::newRow("Wydte 21 stays") << 2 << "21" << "21" << 21.0;
        QTest::newRow("Regs 1e9") << 3 << "1e9" << "21" << 21.0;
        QTest::newRow("Bo 100000") << 4 << "100000" << "33" << 33.0;
        QTest::newRow("Font 73") << 8 << "73" << "72" << 72.0;
        // The leading blanks stay in the cell while the value is 12. This tag must stay the last
        // row, because it ends the shared program.
        QTest::newRow("Font  12 leading blanks") << 8 << "  12" << "  12" << 12.0;
    }
    void grense()
    {
        QFETCH(int, ry);
        QFETCH(QString, getik);
        QFETCH(QString, sel);
        QFETCH(double, getal);
        // One program serves every data row, with each row first typing kGoed back. Only the row
        // tagged "Font  12 leading blanks" deletes it, so a row added after that tag would start a
        // second program that is never deleted.
        static ProgramLoop *p = nullptr;
        if (!p)
            p = new ProgramLoop;
        for (HoofVenster *w : {p->afr(), p->eng()}) {
            // Reset both windows to the sample, since the previous data row left its own value in
            // the cell.
            Tik(w, kGoed);
            Plak(w)->editCell(ry, 2, getik);
            QCOMPARE(Plak(w)->text(ry, 2), sel);
            QCOMPARE(Tab(w).Waarde(ry), getal);
            // The other rows are untouched.
            for (int r = 0; r < 9; ++r)
                if (r != ry)
                    QCOMPARE(Plak(w)->text(r, 2), kGoed[r]);
            // Moving to another cell runs the check as well.
            Tik(w, kGoed);
            // setText puts the raw text in without the edit path, so only the move to another cell
            // below can clamp it.
            Plak(w)->setText(ry, 2, getik);
            // Row 1 is chosen when the edited row is 0, so the selection always leaves the edited
            // cell.
            Plak(w)->select(ry == 0 ? 1 : 0, 2);
            QCOMPARE(Plak(w)->text(ry, 2), sel);
        }
        if (QTest::currentDataTag() == QByteArray("Font  12 leading blanks")) {
            delete p;
            p = nullptr;
        }
    }

    // A value that is no number is refused by the check with a message that
    // names it and its row; a decimal comma passes as a point, silently.
    void geenGetal_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("ry");
        QTest::addColumn<QString>("getik");
        QTest::addColumn<QString>("sel");
        QTest::addColumn<QString>("boodskap");
        // A no-number value takes the row's lower bound (Links 0, Font 5, Aantal 1), and the
        // message names the typed text and the row's caption.
        QTest::newRow("Links abc") << 0 << 1 << "abc" << "0" << "\"abc\" by \"Spasie links\" is nie 'n getal nie; dit is 0 gemaak.";
        QTest::newRow("eng Font x12") << 3 << 8 << "x12" << "5" << "\"x12\" for \"Font Size\" is not a number; it was set to 5.";
        QTest::newRow("Aantal -") << 0 << 0 << "-" << "1" << "\"-\" by \"Aantal/lyn\" is nie 'n getal nie; dit is 1 gemaak.";
        // A decimal comma in range passes without a message and keeps its text.
        QTest::newRow("Regs 0,3") << 0 << 3 << "0,3" << "0,3" << QString();
        // .5 lies under Wydte's lower bound of 3. The cell takes 3 without a message, unlike a
        // value above the upper bound.
        QTest::newRow("Wydte .5 cm") << 0 << 2 << ".5 cm" << "3" << QString();
        // Spaces and sizes beyond the paper take their bound, named.
        QTest::newRow("Bo 100000") << 0 << 4 << "100000" << "33" << "\"100000\" by \"Spasie bokant\" is meer as 33; dit is 33 gemaak.";
        QTest::newRow("eng Wydte 30cm") << 3 << 2 << "30cm" << "21" << "\"30cm\" for \"Width\" is more than 21; it was set to 21.";
        QTest::newRow("eng Font 100") << 3 << 8 << "100" << "72" << "\"100\" for \"Font Size\" is more than 72; it was set to 72.";
    }
    void geenGetal()
    {
        QFETCH(int, taal);
        QFETCH(int, ry);
        QFETCH(QString, getik);
        QFETCH(QString, sel);
        QFETCH(QString, boodskap);
        ProgramLoop p;
        HoofVenster *w = taal ? p.eng() : p.afr();
        Tik(w, kGoed);
        // Typing the baseline happens before this, so only the message from the edit below is left
        // to count.
        p.vee();
        Plak(w)->editCell(ry, 2, getik);
        QCOMPARE(Plak(w)->text(ry, 2), sel);
        if (boodskap.isEmpty()) {
            QVERIFY(p.boodskappe.isEmpty());
        } else {
            QCOMPARE(p.boodskappe.size(), 1);
            QCOMPARE(p.boodskappe[0].text, boodskap);
        }
    }

    void voorskou_data()
    {
        QTest::addColumn<QStringList>("waardes");
        QTest::addColumn<QList<bool>>("sigbaar");
        // Worked from "two a row": with Regs 0 the lefts step by the width, 0, 600, 1200, so the
        // boxes abut. Row two's top, 775, lies below row one's, 400, by the 375 height. A box
        // shows when its column, i % 3, is below Aantal: with 2, boxes 0, 1, 3 and 4 show and 2
        // and 5 hide.
        QTest::addColumn<QList<int>>("kas"); // twips: width, height, top 1, top 2, left 0, 1, 2
        QTest::newRow("two a row") << QStringList{"2", "0", "3", "0", "0", "5", "0", "10", "10"}
                                   << QList<bool>{true, true, false, true, true, false}
                                   << QList<int>{600, 375, 400, 775, 0, 600, 1200};
        QTest::newRow("lefts with spaces") << QStringList{"2", "0.5", "3", "0.2", "0", "5", "0", "10", "10"}
                                           << QList<bool>{true, true, false, true, true, false}
                                           << QList<int>{600, 375, 400, 775, 100, 740, 1380};
        QTest::newRow("one a row") << QStringList{"1", "0", "4", "0", "1", "6", "2", "10", "10"}
                                   << QList<bool>{true, false, false, true, false, false}
                                   << QList<int>{800, 450, 475, 1075, 0, 800, 1600};
        // A fractional count shows as many columns as its whole part.
        QTest::newRow("2.5 shows two") << QStringList{"2.5", "0", "3", "0", "0", "5", "0", "10", "10"}
                                       << QList<bool>{true, true, false, true, true, false}
                                       << QList<int>{600, 375, 400, 775, 0, 600, 1200};
        QTest::newRow("three, abc left") << QStringList{"3", "abc", "3", "0.5", "0", "5", "1", "10", "10"}
                                         << QList<bool>{true, true, true, true, true, true}
                                         << QList<int>{600, 375, 400, 850, 0, 700, 1400};
        // An out-of-range width does not break the layout; the boxes step by 4200, the width the
        // box takes here.
        QTest::newRow("huge width") << QStringList{"3", "0", "99999999999", "0", "0", "5", "0", "10", "10"}
                                    << QList<bool>{true, true, true, true, true, true}
                                    << QList<int>{4200, 375, 400, 775, 0, 4200, 8400};
    }
    void voorskou()
    {
        QFETCH(QStringList, waardes);
        QFETCH(QList<bool>, sigbaar);
        QFETCH(QList<int>, kas);
        // Shared across data rows like grense. Only the row tagged "huge width" deletes it, so
        // that tag must stay last.
        static ProgramLoop *p = nullptr;
        if (!p)
            p = new ProgramLoop;
        for (HoofVenster *w : {p->afr(), p->eng()}) {
            Tik(w, waardes);
            for (int i = 0; i < 6; ++i) {
                QFrame *b = PicS(w, i);
                QCOMPARE(!b->isHidden(), sigbaar[i]);
                QCOMPARE(b->width(), Px(kas[0]));
                QCOMPARE(b->height(), Px(kas[1]));
                QCOMPARE(b->y(), Px(i < 3 ? kas[2] : kas[3]));
                QCOMPARE(b->x(), Px(kas[4 + i % 3]));
            }
        }
        if (QTest::currentDataTag() == QByteArray("huge width")) {
            delete p;
            p = nullptr;
        }
    }

    void stoor_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QStringList>("getik");
        QTest::addColumn<QList<double>>("gestoor");
        QTest::newRow("afr") << 0 << QStringList{"2", "0.75", "5.5", "0.2", "1.5", "6", "1", "12", "9"}
                             << QList<double>{2, 0.75, 5.5, 0.2, 1.5, 6, 1, 12, 9};
        QTest::newRow("eng, texts by leading number") << 3 << QStringList{"1", "0.5cm", "12cm", "1,5", "0", "15", "0", "1", "14"}
                                                      << QList<double>{1, 0.5, 12, 1.5, 0, 15, 0, 1, 14};
        // Typed values outside their range are stored as their bounds: 5→3, 1→3, 30→15, -1→0, 0→1,
        // 2→5.
        QTest::newRow("out of range typed") << 0 << QStringList{"5", "0", "1", "0", "0", "30", "-1", "0", "2"}
                                            << QList<double>{3, 0, 3, 0, 0, 15, 0, 1, 5};
    }
    void stoor()
    {
        QFETCH(int, taal);
        QFETCH(QStringList, getik);
        QFETCH(QList<double>, gestoor);
        ProgramLoop p;
        HoofVenster *w = taal ? p.eng() : p.afr();
        // Clears what start-up left, so the isEmpty check below covers only the typing and the
        // store.
        p.vee();
        Tik(w, getik);
        Knop(w, "cmdPsave")->click();
        QVERIFY(p.boodskappe.isEmpty());
        QCOMPARE(Measure(p.gids()), gestoor);
        // The store rewrites the existing row instead of adding one; after the second store the
        // count is still 1.
        QCOMPARE(p.gids().tel(QStringLiteral("Tdd10.mdb"), QStringLiteral("SELECT COUNT(*) FROM Measure")), 1);
        // The other window still shows its own values; a second store
        // writes the same row again.
        Knop(w, "cmdPsave")->click();
        QCOMPARE(Measure(p.gids()), gestoor);
        QCOMPARE(p.gids().tel(QStringLiteral("Tdd10.mdb"), QStringLiteral("SELECT COUNT(*) FROM Measure")), 1);
    }

    // A store that the database refuses changes nothing and says so.
    void stoorFaal()
    {
        // Once for the Afrikaans window and once for the English one, each with a program of its
        // own.
        for (int taal : {0, 3}) {
            ProgramLoop p;
            HoofVenster *w = taal ? p.eng() : p.afr();
            const QList<double> voor = Measure(p.gids());
            // Every UPDATE of Measure aborts, so the store fails in the database itself.
            p.gids().sql(QStringLiteral("Tdd10.mdb"),
                         QStringLiteral("CREATE TRIGGER nee BEFORE UPDATE ON Measure BEGIN SELECT RAISE(ABORT, 'locked'); END"));
            p.vee();
            const QStringList getik{"2", "1", "5", "0.5", "1", "6", "1", "12", "9"};
            Tik(w, getik);
            // The failed store reports false, gives one message, leaves the stored row as it was
            // and keeps the typed values in the window.
            QVERIFY(!Tab(w).StoorUitleg());
            QCOMPARE(p.boodskappe.size(), 1);
            QVERIFY(!p.boodskappe[0].text.isEmpty());
            QCOMPARE(Measure(p.gids()), voor);
            QCOMPARE(Waardes(w), getik);
            // After the cause is gone the same values are stored.
            p.gids().sql(QStringLiteral("Tdd10.mdb"), QStringLiteral("DROP TRIGGER nee"));
            p.vee();
            Knop(w, "cmdPsave")->click();
            QVERIFY(p.boodskappe.isEmpty());
            // The same typed values, now as numbers, reach the row once the trigger is dropped.
            QCOMPARE(Measure(p.gids()), (QList<double>{2, 1, 5, 0.5, 1, 6, 1, 12, 9}));
        }
    }

    void stoorSonderRy()
    {
        for (int taal : {0, 3}) {
            // Measure is left without rows, so the store has no row to update.
            ProgramLoop p(suite::Inhoud::Leeg, 0, [](Gids &g) { g.sql(QStringLiteral("Tdd10.mdb"), QStringLiteral("DELETE FROM Measure")); });
            HoofVenster *w = taal ? p.eng() : p.afr();
            p.vee();
            Knop(w, "cmdPsave")->click();
            QCOMPARE(p.boodskappe.size(), 1);
            QCOMPARE(p.boodskappe[0].text,
                     taal ? QStringLiteral("The sticker layout cannot be saved: the table Measure in Tdd10.mdb holds no row.")
                          : QStringLiteral("Die plakker uitleg kan nie gestoor word nie: die tabel Measure in Tdd10.mdb het geen ry nie."));
            // The refused store adds no row; Measure stays empty.
            QCOMPARE(p.gids().tel(QStringLiteral("Tdd10.mdb"), QStringLiteral("SELECT COUNT(*) FROM Measure")), 0);
        }
    }
};

// Creates the application and runs every private slot as a test, with each _data slot feeding the
// test of the same name row by row.
QTEST_MAIN(TstPlakUitleg)
#include "tst_plakuitleg.moc"
