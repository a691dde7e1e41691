// Rest periods between an athlete's items on the statistics tab, and their
// report: clashes within the rest time, the limit, times with a one-digit
// hour, on two days, across midnight or missing, removing rows, and the
// landscape pages of 26 rows.

#include "ontledhulp.h"

using namespace ot;

namespace {

// Program rows: item kind, start time, day.
struct ProgRy {
    int soort;
    const char *tyd;
    const char *dag;
};
const ProgRy kProg[] = {
    {1, "09:00", ""},  // 0 100m
    {2, "09:30", ""},  // 1 200m
    {3, "09:31", ""},  // 2 400m
    {42, "09:20", ""}, // 3 long jump
    {43, "09:40", ""}, // 4 high jump
    {46, "9:45", ""},  // 5 shot put: one-digit hour
    {4, "23:50", "1"}, // 6 800m late on day 1
    {5, "00:10", "2"}, // 7 1500m just after midnight, day 2
    {6, "10:00", "1"}, // 8 3000m day 1
    {44, "10:15", "2"},// 9 triple jump day 2
    {47, "", ""},      // 10 discus: no time
    {48, "", ""},      // 11 javelin: no time
};
int T(int i) { return Item(kProg[i].soort); }

struct AtleetDef {
    int span, nommer;
    const char *naam, *van;
    QList<int> items; // indexes into kProg; 100 + i: a second round
};
const AtleetDef kAtlete[] = {
    {1, 1, "Jan", "Botha", {0, 1, 2}},       // 30 and 1 (31 beyond the limit)
    {1, 2, "Piet", "Nel", {0, 3, 4}},        // 20 and 20 (40 beyond)
    {1, 3, "Koos", "Smit", {0}},             // one entry
    {1, 4, "Sarel", "Venter", {6, 7}},       // 20 across midnight
    {1, 5, "Dirk", "Kruger", {8, 9}},        // two days apart
    {1, 6, "Wian", "Steyn", {4, 5}},         // 9:45 and 09:40: 5
    {1, 7, "Gert", "Joubert", {10, 11}},     // no times
    {1, 8, "Andre", "Fourie", {0, 100, 1}},  // 100m in two rounds, and 200m
    {2, 1, "Jan", "Botha", {0, 1}},          // same name, other team: 30
    {2, 2, "Hans", "Meyer", {0, -1}},        // one entry not on the item list
};

void Meet(toets::Gids &g)
{
    for (int i = 0; i < int(std::size(kProg)); ++i)
        Prog(g, i + 1, T(i), QString::fromLatin1(kProg[i].tyd), 0, QString::fromLatin1(kProg[i].dag));
    Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
    Span(g, 2, QStringLiteral("Beta"), QStringLiteral("BET"));
    for (const AtleetDef &a : kAtlete) {
        Atleet(g, a.span, a.nommer, QString::fromLatin1(a.naam), QString::fromLatin1(a.van));
        for (int i : a.items) {
            if (i < 0)
                Inskryf(g, AtleetSleutel(a.span, a.nommer), Item(1, 16));
            else if (i >= 100)
                Inskryf(g, AtleetSleutel(a.span, a.nommer), T(i - 100), 3);
            else
                Inskryf(g, AtleetSleutel(a.span, a.nommer), T(i), 0);
        }
    }
}

// An expected row (columns 1 to 8) for items i and j of kProg.
QStringList Ry(HoofVenster *w, const char *naam, const char *span, int i, int j, int rus)
{
    if (T(j) < T(i))
        std::swap(i, j);
    grid::Grid *l = w->loting().flxILys;
    const int ri = i + 1, rj = j + 1;
    return {QString::fromLatin1(naam), QString::fromLatin1(span), l->text(ri, 4), l->text(ri, 2), l->text(rj, 4),
            l->text(rj, 2), QString::number(rus), l->text(ri, 3)};
}

} // namespace

class TstRusperiodes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { p = std::make_unique<toets::ProgramLoop>(suite::Inhoud::Leeg, 0, Meet); }
    void cleanupTestCase() { p.reset(); }

    void minute_data()
    {
        QTest::addColumn<QString>("tyd");
        QTest::addColumn<QString>("dag");
        QTest::addColumn<int>("minute");
        QTest::newRow("09:30") << "09:30" << "" << 570;
        QTest::newRow("9:30") << "9:30" << "" << 570;
        QTest::newRow("00:00") << "00:00" << "" << 0;
        QTest::newRow("23:59") << "23:59" << "" << 1439;
        QTest::newRow("day 2") << "00:10" << "2" << 2 * 1440 + 10;
        QTest::newRow("empty") << "" << "" << -1;
        QTest::newRow("text") << "abc" << "1" << -1;
    }
    void minute()
    {
        QFETCH(QString, tyd);
        QFETCH(QString, dag);
        QFETCH(int, minute);
        QCOMPARE(OntledingBlad::Minute(tyd, dag), minute);
    }

    void blad_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QStringList>("koppe");
        QTest::addColumn<QStringList>("tekste");
        QTest::newRow("afr") << 0 << QStringList{"Rus", "Atleet", "Span", "Item1", "Tyd1", "Item2", "Tyd2", "Rus", "G - O"}
                             << QStringList{"Tydverskil:", "30", "Atlete:", "0", "Kry Data", "Skraap", "Vertoon"};
        QTest::newRow("eng") << 3
                             << QStringList{"Rus", "Athlete", "Team", "Event 1", "Time 1", "Event 2", "Time 2", "Rest", "G - A"}
                             << QStringList{"Time Diff:", "30", "Athletes:", "0", "Read Data", "Delete", "Display"};
    }
    void blad()
    {
        QFETCH(int, taal);
        QFETCH(QStringList, koppe);
        QFETCH(QStringList, tekste);
        OntledingBlad &o = O(taal ? p->eng() : p->afr());
        QStringList k;
        for (int c = 0; c < o.flxtyd->cols(); ++c)
            k << o.flxtyd->text(0, c);
        QCOMPARE(k, koppe);
        QVERIFY(o.flxtyd->colHidden(0));
        QCOMPARE(o.flxtyd->rows(), 1);
        QCOMPARE((QStringList{o.lblVerskil->text(), o.txtVerskil->text(), o.lblAtleteTeks->text(), o.lblAtlete->text(),
                              o.cmdTLees->text(), o.cmdTSkraap->text(), o.cmdVDruk->text()}),
                 tekste);
        QVERIFY(o.pbarVskil->isHidden());
    }

    void lys_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }
    // The clashes within 30 minutes, from the shortest rest; equal rests by
    // athlete from Z to A.
    void lys()
    {
        QFETCH(int, taal);
        HoofVenster *w = taal ? p->eng() : p->afr();
        OntledingBlad &o = O(w);
        o.txtVerskil->setText(QStringLiteral("30"));
        o.cmdTLees->click();
        const QList<QStringList> verwag{
            Ry(w, "Jan Botha", "ALF", 1, 2, 1),
            Ry(w, "Wian Steyn", "ALF", 4, 5, 5),
            Ry(w, "Sarel Venter", "ALF", 6, 7, 20),
            Ry(w, "Piet Nel", "ALF", 0, 3, 20),
            Ry(w, "Piet Nel", "ALF", 3, 4, 20),
            Ry(w, "Jan Botha", "ALF", 0, 1, 30),
            Ry(w, "Jan Botha", "BET", 0, 1, 30),
            Ry(w, "Andre Fourie", "ALF", 0, 1, 30),
        };
        QCOMPARE(Rye(o.flxtyd, 1, 8), verwag);
        for (int r = 1; r < o.flxtyd->rows(); ++r)
            QCOMPARE(o.flxtyd->text(r, 0), o.flxtyd->text(r, 7));
        QCOMPARE(o.lblAtlete->text(), QStringLiteral("8"));
        QVERIFY(o.pbarVskil->isHidden());
        QVERIFY(p->boodskappe.isEmpty());
    }

    void grens_data()
    {
        QTest::addColumn<QString>("grens");
        QTest::addColumn<QStringList>("ruste");
        QTest::newRow("30") << "30" << QStringList{"1", "5", "20", "20", "20", "30", "30", "30"};
        QTest::newRow("30.5") << "30.5" << QStringList{"1", "5", "20", "20", "20", "30", "30", "30"};
        QTest::newRow("31") << "31" << QStringList{"1", "5", "20", "20", "20", "30", "30", "30", "31"};
        QTest::newRow("20") << "20" << QStringList{"1", "5", "20", "20", "20"};
        QTest::newRow("4") << "4" << QStringList{"1"};
        QTest::newRow("0") << "0" << QStringList{};
        QTest::newRow("abc") << "abc" << QStringList{};
        QTest::newRow("-5") << "-5" << QStringList{};
    }
    void grens()
    {
        QFETCH(QString, grens);
        QFETCH(QStringList, ruste);
        OntledingBlad &o = O(p->afr());
        o.txtVerskil->setText(grens);
        o.cmdTLees->click();
        QStringList r;
        for (const QStringList &ry : Rye(o.flxtyd, 7, 7))
            r << ry[0];
        QCOMPARE(r, ruste);
        QCOMPARE(o.lblAtlete->text(), QString::number(ruste.size()));
        o.txtVerskil->setText(QStringLiteral("30"));
    }

    // A removed row is gone from the list and from the report; the header
    // row removes nothing.
    void skraapEnVerslag_data() { lys_data(); }
    void skraapEnVerslag()
    {
        QFETCH(int, taal);
        G().gTaal = taal;
        HoofVenster *w = taal ? p->eng() : p->afr();
        OntledingBlad &o = O(w);
        o.cmdTLees->click();
        QCOMPARE(o.flxtyd->rows(), 9);
        o.flxtyd->clickCell(2, 1);
        const QStringList weg = Rye(o.flxtyd, 1, 8)[1];
        o.cmdTSkraap->click();
        QCOMPARE(o.flxtyd->rows(), 8);
        QCOMPARE(o.lblAtlete->text(), QStringLiteral("7"));
        QVERIFY(!Rye(o.flxtyd, 1, 8).contains(weg));

        o.cmdVDruk->click();
        printdoc::Dokument &v = Vsp();
        QCOMPARE(v.aantalBladsye(), 1);
        QVERIFY(v.isLandskap(0));
        const QStringList t = v.tekste(0);
        QCOMPARE(t.size(), 2);
        QVERIFY(t[0].startsWith(taal ? "TD Athletics" : "TD Atletiek"));
        QCOMPARE(t[1], taal ? QStringLiteral("Athletes with short rest periods.")
                            : QStringLiteral("Atlete met min rus tussen items."));
        const auto tab = v.tabelle(0);
        QCOMPARE(tab.size(), 1);
        QCOMPARE(tab[0].tekste().first(),
                 taal ? QStringList({"Athlete", "G - A", "Team", "Event1", "Time1", "Event2", "Time2", "Rest"})
                      : QStringList({"Atleet", "G - O", "Span", "Item 1", "Tyd 1", "Item 2", "Tyd 2", "Rus"}));
        QVERIFY(tab[0].selle[0][3].vet);
        QList<QStringList> verwag;
        for (int r = 1; r < o.flxtyd->rows(); ++r) {
            QStringList ry;
            for (int c : {1, 8, 2, 3, 4, 5, 6, 7})
                ry << o.flxtyd->text(r, c);
            verwag << ry;
        }
        QCOMPARE(BladsyRye(0), verwag);
        QVERIFY(report::frmPP()->isVisible());
        report::frmPP()->hide();
        G().gTaal = 0;
    }

    // Each round takes its own start time from its own program row: the
    // 100m final at 14:30 clashes with the 200m at 14:40, though the 100m's
    // heats run at 09:00.
    void rondteTyd_data()
    {
        QTest::addColumn<QList<int>>("rondtes"); // the athlete's 100m rounds
        QTest::addColumn<QStringList>("ry");      // Tyd1, Tyd2, rest
        QTest::newRow("final") << QList<int>{0} << QStringList{"14:30", "14:40", "10"};
        QTest::newRow("heats and final") << QList<int>{3, 0} << QStringList{"14:30", "14:40", "10"};
        QTest::newRow("heats") << QList<int>{3} << QStringList{};
    }
    void rondteTyd()
    {
        QFETCH(QList<int>, rondtes);
        QFETCH(QStringList, ry);
        p.reset();
        toets::ProgramLoop q(suite::Inhoud::Leeg, 0, [&rondtes](toets::Gids &g) {
            Prog(g, 1, Item(1), QStringLiteral("09:00"), 3);
            Prog(g, 2, Item(1), QStringLiteral("14:30"), 0);
            Prog(g, 3, Item(2), QStringLiteral("14:40"));
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            Atleet(g, 1, 1, QStringLiteral("Andre"), QStringLiteral("Fourie"));
            for (int vlak : rondtes)
                Inskryf(g, AtleetSleutel(1, 1), Item(1), vlak);
            Inskryf(g, AtleetSleutel(1, 1), Item(2), 0);
        });
        OntledingBlad &o = O(q.afr());
        o.cmdTLees->click();
        QStringList kry;
        for (const QStringList &r : Rye(o.flxtyd, 4, 7))
            kry << r[0] << r[2] << r[3];
        QCOMPARE(kry, ry);
    }

    // An athlete entered for two rounds of one item has each clash with
    // another item once, whatever the order of the entries and of the rows.
    void tweeRondtes_data()
    {
        QTest::addColumn<QList<int>>("orde"); // entries: 0 100m heat, 1 100m final, 2 200m, 3 400m
        QTest::newRow("rounds first") << QList<int>{0, 1, 2, 3};
        QTest::newRow("rounds last") << QList<int>{3, 2, 1, 0};
        QTest::newRow("rounds apart") << QList<int>{1, 3, 0, 2};
    }
    void tweeRondtes()
    {
        QFETCH(QList<int>, orde);
        p.reset(); // a meet of its own (the last test of the program)
        toets::ProgramLoop q(suite::Inhoud::Leeg, 0, [&orde](toets::Gids &g) {
            Prog(g, 1, Item(1), QStringLiteral("09:00"), 3);
            Prog(g, 2, Item(2), QStringLiteral("09:30"));
            Prog(g, 3, Item(3), QStringLiteral("08:30"));
            Prog(g, 4, Item(1), QStringLiteral("15:00"));
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            Atleet(g, 1, 1, QStringLiteral("Andre"), QStringLiteral("Fourie"));
            const std::pair<int, int> inskr[] = {{Item(1), 3}, {Item(1), 0}, {Item(2), 0}, {Item(3), 0}};
            for (int i : orde)
                Inskryf(g, AtleetSleutel(1, 1), inskr[i].first, inskr[i].second);
        });
        OntledingBlad &o = O(q.afr());
        o.txtVerskil->setText(QStringLiteral("60"));
        o.cmdTLees->click();
        QMap<QString, int> paar; // "item|item" -> rows
        for (int r = 1; r < o.flxtyd->rows(); ++r) {
            QStringList items{o.flxtyd->text(r, 3), o.flxtyd->text(r, 5)};
            items.sort();
            ++paar[items.join(QLatin1Char('|')) + QLatin1Char(' ') + o.flxtyd->text(r, 7)];
        }
        grid::Grid *l = q.afr()->loting().flxILys;
        auto sleutel = [&](int a, int b, int rus) {
            QStringList items{l->text(a, 4), l->text(b, 4)};
            items.sort();
            return items.join(QLatin1Char('|')) + QLatin1Char(' ') + QString::number(rus);
        };
        QMap<QString, int> verwag{{sleutel(1, 2, 30), 1}, {sleutel(1, 3, 30), 1}, {sleutel(2, 3, 60), 1}};
        QCOMPARE(paar, verwag);
        QCOMPARE(o.lblAtlete->text(), QStringLiteral("3"));
    }

private:
    std::unique_ptr<toets::ProgramLoop> p;
};

QTEST_MAIN(TstRusperiodes)
#include "tst_rusperiodes.moc"
