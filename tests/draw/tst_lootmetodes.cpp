// The three draw methods through the draw tab: the slot sequence of random
// and team rotation, team rotation exactly, personal-best placing, the round
// of a draw and the sort button.

#include "lotinghulp.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <numeric>

using namespace lt;

namespace {

int Item100() { return suite::ItemNommer(1, QStringLiteral("S"), 17); }
int Item800() { return suite::ItemNommer(4, QStringLiteral("S"), 17); }
int Verspring() { return suite::ItemNommer(42, QStringLiteral("S"), 17); }

QString Naam(int span) { return QStringLiteral("Span %1").arg(QChar(QLatin1Char('A' + span - 1))); }
QString Afk(int span) { return QString(QChar(QLatin1Char('A' + span - 1))); }

// The draw list's teams (or keys) in slot order: after the draw the list
// stands in heat, then lane order, which is the order of the slots.
QStringList Spanne(HoofVenster *w)
{
    QStringList l;
    for (const Ry &y : LeesLys(w))
        l << y.span;
    return l;
}

QList<int> Sleutels(HoofVenster *w)
{
    QList<int> l;
    for (const Ry &y : LeesLys(w))
        l << y.sleutel;
    return l;
}

void Trek(HoofVenster *w, int metode)
{
    Metode(w, metode);
    Druk(w, QStringLiteral("cmdLoot"));
}

// Every athlete once, with a heat from 1 and a lane from 1, no lane twice
// in a heat.
void ToetsGeplaas(HoofVenster *w, int N)
{
    const QList<Ry> l = LeesLys(w);
    QCOMPARE(l.size(), N);
    QSet<int> sleutels;
    QSet<QPair<int, int>> plekke;
    for (const Ry &y : l) {
        QVERIFY(!sleutels.contains(y.sleutel));
        sleutels.insert(y.sleutel);
        QVERIFY(y.lopie >= 1 && y.lopie <= G().gAantLopies);
        QVERIFY(y.baan >= 1);
        QVERIFY2(!plekke.contains({y.lopie, y.baan}), qPrintable(QStringLiteral("%1/%2").arg(y.lopie).arg(y.baan)));
        plekke.insert({y.lopie, y.baan});
    }
}

} // namespace

class TstLootMetodes : public QObject {
    Q_OBJECT
private slots:
    void gleufVolgorde_data();
    void gleufVolgorde();
    void rotasieAAAB();
    void rotasieBeginPlek_data();
    void rotasieBeginPlek();
    void rotasieSpanSonderAtlete();
    void rotasieSpanNaBegin();
    void rotasieGeenSpanByBegin();
    void rotasieMeerAs99Spanne();
    void pbSigsag();
    void pbOnvol();
    void pbVeld();
    void pbTekste_data();
    void pbTekste();
    void pbInvariante_data();
    void pbInvariante();
    void pbBreeBaan_data();
    void pbBreeBaan();
    void vlakVanLoting_data();
    void vlakVanLoting();
    void alleVlakke();
    void sorteerKnoppie();
};

// --- slot sequence ------------------------------------------------------------

void TstLootMetodes::gleufVolgorde_data()
{
    QTest::addColumn<int>("metode");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("soort"); // 1 100m (type 1), 4 800m (type 2), 17 relay (type 3)
    QTest::addColumn<int>("S");
    QTest::addColumn<QList<int>>("groottes");
    struct R {
        const char *n;
        int N, L, soort, S;
        QList<int> g;
    };
    const R rye[] = {
        {"1 in 8", 1, 8, 1, 4, {1}},
        {"1 in 8 type 2", 1, 8, 4, 1, {1}},
        {"3 in 8", 3, 8, 1, 3, {3}},
        {"6 in 8", 6, 8, 1, 2, {6}},
        {"9 in 8", 9, 8, 1, 2, {5, 4}},
        {"9 in 8 type 2", 9, 8, 4, 1, {5, 4}},
        {"15 in 8", 15, 8, 1, 1, {8, 7}},
        {"16 in 8", 16, 8, 1, 1, {8, 8}},
        {"17 in 8", 17, 8, 1, 2, {6, 6, 5}},
        {"10 relay teams in 4", 10, 4, 17, 1, {4, 4, 2}},
        {"6 forced 6", 6, 6, 1, 1, {6}},
        {"9 forced 6", 9, 6, 1, 1, {5, 4}},
    };
    for (int m : {0, 1})
        for (const R &r : rye)
            QTest::addRow("%s %s", m ? "rotation" : "random", r.n) << m << r.N << r.L << r.soort << r.S << r.g;
}

void TstLootMetodes::gleufVolgorde()
{
    QFETCH(int, metode);
    QFETCH(int, N);
    QFETCH(int, L);
    QFETCH(int, soort);
    QFETCH(int, S);
    QFETCH(QList<int>, groottes);
    const int tnom = suite::ItemNommer(soort, QStringLiteral("S"), 17);
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
        Prog(g, 1, tnom, 0);
        if (soort == 17) {
            for (int t = 1; t <= N; ++t) {
                Span(g, t, Naam(t), Afk(t));
                lt::Aflos(g, t, tnom, 0);
            }
        } else {
            for (int t = 1; t <= 3; ++t)
                Span(g, t, Naam(t), Afk(t));
            for (int i = 0; i < N; ++i) {
                const int t = i % 3 + 1, a = i / 3 + 1;
                Atleet(g, t, a, QStringLiteral("N%1").arg(i), QStringLiteral("V%1").arg(i));
                Inskryf(g, AtleetSleutel(t, a), tnom, 0);
            }
        }
    });
    HoofVenster *w = p.afr();
    Bane(w, QString::number(L));
    ILys(w)->clickCell(1, 4);
    Trek(w, metode);
    ToetsGeplaas(w, N);
    QCOMPARE(G().gAantLopies, groottes.size());
    QList<QPair<int, int>> verwag, kry;
    for (int h = 0; h < groottes.size(); ++h)
        for (int b = 0; b < groottes[h]; ++b)
            verwag << qMakePair(h + 1, S + b);
    for (const Ry &y : LeesLys(w))
        kry << qMakePair(y.lopie, y.baan);
    QCOMPARE(kry, verwag); // the list stands in slot order
    QCOMPARE(w->Besig, 0);
    QCOMPARE(Lys(w)->row(), 1);
}

// --- team rotation exactly --------------------------------------------------------

// Three athletes of team A and one of team B, starting at A: A, B, A, A;
// within a team the athletes in the order the list holds them.
void TstLootMetodes::rotasieAAAB()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) {
        Prog(g, 1, Item100(), 0);
        SpanMetAtlete(g, 1, Naam(1), Afk(1), 3, Item100(), 0);
        SpanMetAtlete(g, 2, Naam(2), Afk(2), 1, Item100(), 0);
    });
    HoofVenster *w = p.eng();
    QCOMPARE(w->SpanTal, 3);
    ILys(w)->clickCell(1, 4);
    Trek(w, 1);
    QCOMPARE(Spanne(w), (QStringList{"A", "B", "A", "A"}));
    QCOMPARE(Sleutels(w), (QList<int>{1001, 2001, 1002, 1003}));
    QCOMPARE(LeesLys(w).first().baan, 3);
    // The same list, team order and row give the same draw.
    Trek(w, 1);
    QCOMPARE(Sleutels(w), (QList<int>{1001, 2001, 1002, 1003}));
}

// Four teams in the order (SpanTal 5): rows 1 to 4 start at positions 1 to
// 4, rows 5 and 6 at position 1, row 7 at position 2.
void TstLootMetodes::rotasieBeginPlek_data()
{
    QTest::addColumn<int>("ry");
    QTest::addColumn<QStringList>("spanne");
    QTest::newRow("row 1") << 1 << QStringList{"A", "B", "C", "D", "A", "B", "C", "D"};
    QTest::newRow("row 2") << 2 << QStringList{"B", "C", "D", "A", "B", "C", "D", "A"};
    QTest::newRow("row 3") << 3 << QStringList{"C", "D", "A", "B", "C", "D", "A", "B"};
    QTest::newRow("row 4") << 4 << QStringList{"D", "A", "B", "C", "D", "A", "B", "C"};
    QTest::newRow("row 5") << 5 << QStringList{"A", "B", "C", "D", "A", "B", "C", "D"};
    QTest::newRow("row 6") << 6 << QStringList{"A", "B", "C", "D", "A", "B", "C", "D"};
    QTest::newRow("row 7") << 7 << QStringList{"B", "C", "D", "A", "B", "C", "D", "A"};
}

void TstLootMetodes::rotasieBeginPlek()
{
    QFETCH(int, ry);
    QFETCH(QStringList, spanne);
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) {
        for (int r = 1; r <= 7; ++r)
            Prog(g, r, Item100(), 0);
        // Team numbers against the name order, so that the order counts.
        const int nommer[] = {0, 7, 3, 9, 1};
        for (int t = 1; t <= 4; ++t)
            SpanMetAtlete(g, nommer[t], Naam(t), Afk(t), 2, Item100(), 0);
    });
    HoofVenster *w = p.afr();
    QCOMPARE(w->SpanTal, 5);
    ILys(w)->clickCell(ry, 4);
    QCOMPARE(ILys(w)->row(), ry);
    Trek(w, 1);
    QCOMPARE(Spanne(w), spanne);
}

// Starting at a team with no athlete in the list: the next team in the
// order that has one starts.
void TstLootMetodes::rotasieSpanSonderAtlete()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) {
        Prog(g, 1, Item800(), 0);
        Prog(g, 2, Item800(), 0);
        SpanMetAtlete(g, 1, Naam(1), Afk(1), 2, Item800(), 0);
        Span(g, 2, Naam(2), Afk(2));
        SpanMetAtlete(g, 3, Naam(3), Afk(3), 2, Item800(), 0);
    });
    HoofVenster *w = p.afr();
    ILys(w)->clickCell(2, 4); // position 2: team B, no athlete
    Trek(w, 1);
    QCOMPARE(Spanne(w), (QStringList{"C", "A", "C", "A"}));
    QCOMPARE(LeesLys(w).first().baan, 1); // type 2 starts at lane 1
}

// A team stored after start-up is not in the team order: its athletes go
// after all others, in the slot sequence; the draw ends.
void TstLootMetodes::rotasieSpanNaBegin()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) {
        Prog(g, 1, Item100(), 0);
        SpanMetAtlete(g, 1, Naam(1), Afk(1), 2, Item100(), 0);
        SpanMetAtlete(g, 2, Naam(2), Afk(2), 3, Item100(), 0);
    });
    HoofVenster *w = p.afr();
    auto &d = *G().dbMeet;
    d.execute(QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort) VALUES (5, 'Aaa nuut', 'N')"));
    for (int a = 1; a <= 3; ++a) {
        d.execute(QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud) VALUES (5, ?, 'Nuut', 'Atleet', 'S', 17)"), {a});
        d.execute(QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Been, Baan, Uvlak) VALUES (?, ?, 0, 0, 0)"),
                  {AtleetSleutel(5, a), Item100()});
    }
    ILys(w)->clickCell(1, 4);
    QCOMPARE(Lys(w)->rows(), 9);
    Trek(w, 1);
    ToetsGeplaas(w, 8);
    QCOMPARE(Spanne(w), (QStringList{"A", "B", "A", "B", "B", "N", "N", "N"}));
}

// No team at start-up (SpanTal 0): every athlete goes in the slot sequence
// in the list's order (team number descending).
void TstLootMetodes::rotasieGeenSpanByBegin()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) { Prog(g, 1, Item100(), 0); });
    HoofVenster *w = p.afr();
    QCOMPARE(w->SpanTal, 0);
    auto &d = *G().dbMeet;
    for (int t : {1, 2}) {
        d.execute(QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort) VALUES (?, ?, ?)"), {t, Naam(t), Afk(t)});
        for (int a = 1; a <= 2; ++a) {
            d.execute(QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud) VALUES (?, ?, 'N', 'V', 'S', 17)"), {t, a});
            d.execute(QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Been, Baan, Uvlak) VALUES (?, ?, 0, 0, 0)"),
                      {AtleetSleutel(t, a), Item100()});
        }
    }
    ILys(w)->clickCell(1, 4);
    Trek(w, 1);
    ToetsGeplaas(w, 4);
    QCOMPARE(Sleutels(w), (QList<int>{2001, 2002, 1001, 1002}));
}

// 101 teams: the order holds the first 99 by name; the last two by name
// take the last two slots.
void TstLootMetodes::rotasieMeerAs99Spanne()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) {
        Prog(g, 1, Item800(), 0);
        for (int t = 1; t <= 101; ++t)
            SpanMetAtlete(g, t, QStringLiteral("Skool %1").arg(t, 3, 10, QLatin1Char('0')), QStringLiteral("S%1").arg(t),
                          1, Item800(), 0);
    });
    HoofVenster *w = p.afr();
    QCOMPARE(w->SpanTal, 100);
    Bane(w, QStringLiteral("12"));
    ILys(w)->clickCell(1, 4);
    Trek(w, 1);
    ToetsGeplaas(w, 101);
    const QStringList s = Spanne(w);
    QCOMPARE(s.mid(99), (QStringList{"S101", "S100"}));
    QCOMPARE(s.first(), QStringLiteral("S1"));
}

// --- personal-best placing ------------------------------------------------------

// 16 athletes with personal bests 10.01 (best) to 10.16 in 8 lanes: two
// heats zig-zag, and in each heat the best four among lanes 3 to 6, the
// next two among 7 and 8, the last two among 1 and 2.
void TstLootMetodes::pbSigsag()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) {
        Prog(g, 1, Item100(), 3);
        for (int t = 1; t <= 4; ++t)
            Span(g, t, Naam(t), Afk(t));
        // Entered in an order that is not the order of the times.
        for (int i = 0; i < 16; ++i) {
            const int rang = (i * 5) % 16 + 1;
            const int t = i % 4 + 1, a = i / 4 + 1;
            Atleet(g, t, a, QStringLiteral("R%1").arg(rang), QStringLiteral("V"));
            Inskryf(g, AtleetSleutel(t, a), Item100(), 3, QStringLiteral("10.%1").arg(rang, 2, 10, QLatin1Char('0')),
                    10 + rang / 100.0);
        }
    });
    HoofVenster *w = p.afr();
    for (int herhaal = 0; herhaal < 3; ++herhaal) {
        ILys(w)->clickCell(1, 4);
        Trek(w, 2);
        ToetsGeplaas(w, 16);
        const int lopieVan[17] = {0, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 1};
        for (const Ry &y : LeesLys(w)) {
            const int rang = y.naam.mid(1).toInt();
            QCOMPARE(y.lopie, lopieVan[rang]);
            // Rank within the heat: 1..8.
            const int inLopie = (rang - 1) / 2 + 1;
            if (inLopie <= 4)
                QVERIFY2(y.baan >= 3 && y.baan <= 6, qPrintable(y.naam));
            else if (inLopie <= 6)
                QVERIFY2(y.baan >= 7, qPrintable(y.naam));
            else
                QVERIFY2(y.baan <= 2, qPrintable(y.naam));
            QCOMPARE(y.vlakTeks, QStringLiteral("Udn"));
        }
    }
}

// 11 athletes in 8 lanes, 7 with a personal best: heats of 6 and 5; the
// seeds zig-zag, the others fill up; heats leave outer lanes empty.
void TstLootMetodes::pbOnvol()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 3, [](toets::Gids &g) {
        Prog(g, 1, Item100(), 0);
        Span(g, 1, Naam(1), Afk(1));
        for (int a = 1; a <= 11; ++a) {
            Atleet(g, 1, a, QStringLiteral("R%1").arg(a), QStringLiteral("V"));
            if (a <= 7)
                Inskryf(g, AtleetSleutel(1, a), Item100(), 0, QStringLiteral("11.%1").arg(a * 10), 11 + a / 10.0);
            else
                Inskryf(g, AtleetSleutel(1, a), Item100(), 0, QStringLiteral("0"), 0);
        }
    });
    HoofVenster *w = p.eng();
    ILys(w)->clickCell(1, 4);
    Trek(w, 2);
    ToetsGeplaas(w, 11);
    QMap<int, QSet<int>> bane;
    const int lopieVan[8] = {0, 1, 2, 2, 1, 1, 2, 2};
    for (const Ry &y : LeesLys(w)) {
        const int a = y.naam.mid(1).toInt();
        bane[y.lopie].insert(y.baan);
        if (a <= 7) {
            QCOMPARE(y.lopie, lopieVan[a]);
            QVERIFY(y.baan >= 3 && y.baan <= 6);
        } else {
            QVERIFY(y.baan >= 3 && y.baan <= 8);
        }
    }
    QCOMPARE(bane[1], (QSet<int>{3, 4, 5, 6, 7, 8}));
    QCOMPARE(bane[2], (QSet<int>{3, 4, 5, 6, 7}));
}

// Jumps: the largest distance is the best, and the best seeds of a group
// compete last; athletes without a distance compete first.
void TstLootMetodes::pbVeld()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) {
        Prog(g, 1, Verspring(), 0);
        Span(g, 1, Naam(1), Afk(1));
        for (int a = 1; a <= 20; ++a) {
            Atleet(g, 1, a, QStringLiteral("R%1").arg(a), QStringLiteral("V"));
            if (a <= 16)
                Inskryf(g, AtleetSleutel(1, a), Verspring(), 0, QStringLiteral("6.%1").arg(99 - a), 6 + (99 - a) / 100.0);
            else
                Inskryf(g, AtleetSleutel(1, a), Verspring(), 0);
        }
    });
    HoofVenster *w = p.afr();
    ILys(w)->clickCell(1, 4);
    QCOMPARE(w->loting().txtBane->text(), QStringLiteral("15"));
    Trek(w, 2);
    ToetsGeplaas(w, 20);
    QCOMPARE(G().gAantLopies, 2);
    const int lopieVan[17] = {0, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 1};
    for (const Ry &y : LeesLys(w)) {
        const int a = y.naam.mid(1).toInt();
        QVERIFY(y.baan >= 1 && y.baan <= 10);
        if (a <= 16) {
            QCOMPARE(y.lopie, lopieVan[a]);
            // Rank within the group (1 best) competes at place 11 - rank.
            const int inLopie = (a - 1) / 2 + 1;
            QCOMPARE(y.baan, 11 - inLopie);
        } else {
            QVERIFY(y.baan <= 2);
        }
    }
}

// A personal best counts as its value however it was typed: the third
// fastest of nine, typed as "0:10.90", ":10.90" or "10,9", runs in heat 2
// in a middle lane, and the lone number "12" is 12 seconds. Entries stored
// as the athletes tab stores them, or with the text alone (PB2 0).
void TstLootMetodes::pbTekste_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<bool>("metWaarde"); // PB2 stored, else 0 with the text alone
    for (const char *t : {"0:10.90", ":10.90", "10,9", "10.9", " 10.90 "}) {
        QTest::addRow("%s", t) << QString::fromLatin1(t) << true;
        QTest::addRow("%s, text alone", t) << QString::fromLatin1(t) << false;
    }
}

void TstLootMetodes::pbTekste()
{
    QFETCH(QString, teks);
    QFETCH(bool, metWaarde);
    // Ranks 1 to 9; rank 3 is the text under test.
    const QStringList tekste{"10.50", "10.80", teks, "11.00", "11.10", "11.20", "11.30", "11.40", "12"};
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
        Prog(g, 1, Item100(), 3);
        Span(g, 1, Naam(1), Afk(1));
        for (int i = 0; i < 9; ++i) {
            // Entered in an order that is not the order of the times.
            const int rang = (i * 4) % 9 + 1;
            Atleet(g, 1, i + 1, QStringLiteral("R%1").arg(rang), QStringLiteral("V"));
            const PBInvoer pb = LeesPB(tekste[rang - 1], false, 0);
            QVERIFY(pb.ok());
            Inskryf(g, AtleetSleutel(1, i + 1), Item100(), 3, metWaarde ? pb.pb.PB1 : tekste[rang - 1],
                    metWaarde ? pb.pb.PB2 : 0);
        }
    });
    HoofVenster *w = p.afr();
    ILys(w)->clickCell(1, 4);
    Trek(w, 2);
    ToetsGeplaas(w, 9);
    QCOMPARE(G().gAantLopies, 2);
    // Zig-zag over the heats by rank; the four best of a heat in lanes 3-6.
    const int lopieVan[10] = {0, 1, 2, 2, 1, 1, 2, 2, 1, 1};
    const int inLopie[10] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5};
    for (const Ry &y : LeesLys(w)) {
        const int rang = y.naam.mid(1).toInt();
        QCOMPARE(y.lopie, lopieVan[rang]);
        if (inLopie[rang] <= 4)
            QVERIFY2(y.baan >= 3 && y.baan <= 6, qPrintable(QStringLiteral("%1 lane %2").arg(y.naam).arg(y.baan)));
    }
}

void TstLootMetodes::pbInvariante_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("metPB");
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("soort");
    for (int N : {1, 2, 5, 8, 9, 13, 17, 24, 31})
        for (int deel : {0, 50, 100})
            for (int L : {4, 8, 9})
                QTest::addRow("N%d pb%d%% L%d", N, deel, L) << N << N * deel / 100 << L << 1;
    QTest::newRow("800m 12 places") << 30 << 20 << 12 << 4;
    QTest::newRow("relay 4 lanes") << 9 << 5 << 4 << 17;
}

void TstLootMetodes::pbInvariante()
{
    QFETCH(int, N);
    QFETCH(int, metPB);
    QFETCH(int, L);
    QFETCH(int, soort);
    const int tnom = suite::ItemNommer(soort, QStringLiteral("S"), 17);
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
        Prog(g, 1, tnom, 0);
        if (soort == 17) {
            for (int t = 1; t <= N; ++t) {
                Span(g, t, Naam(t % 26 + 1) + QString::number(t), QStringLiteral("T%1").arg(t));
                lt::Aflos(g, t, tnom, 0, t <= metPB ? QStringLiteral("45.%1").arg(t) : QStringLiteral("0"),
                          t <= metPB ? 45 + t / 100.0 : 0);
            }
            return;
        }
        Span(g, 1, Naam(1), Afk(1));
        for (int a = 1; a <= N; ++a) {
            Atleet(g, 1, a, QStringLiteral("R%1").arg(a), QStringLiteral("V"));
            Inskryf(g, AtleetSleutel(1, a), tnom, 0, a <= metPB ? QStringLiteral("2:%1.00").arg(a + 10) : QStringLiteral(" "),
                    a <= metPB ? 120 + a + 10 : 0);
        }
    });
    HoofVenster *w = p.afr();
    Bane(w, QString::number(L));
    ILys(w)->clickCell(1, 4);
    Trek(w, 2);
    ToetsGeplaas(w, N);
    const int H = (N + L - 1) / L;
    QCOMPARE(G().gAantLopies, H);
    QMap<int, int> grootte;
    for (const Ry &y : LeesLys(w)) {
        ++grootte[y.lopie];
        QVERIFY(y.baan <= std::max(L, (N + H - 1) / H));
    }
    QCOMPARE(grootte.size(), H);
    const auto [min, max] = std::minmax_element(grootte.cbegin(), grootte.cend());
    QVERIFY(*max - *min <= 1);
}

// A track of 11 lanes or more, one full heat: the best in the middle lanes,
// the slowest in lanes 1 and 2; the pools hold every lane once.
void TstLootMetodes::pbBreeBaan_data()
{
    QTest::addColumn<int>("L");
    for (int L : {11, 14, 17})
        QTest::addRow("%d lanes", L) << L;
}

void TstLootMetodes::pbBreeBaan()
{
    QFETCH(int, L);
    QList<int> alle;
    for (const auto &poel : loting::BaanPoele(L))
        alle.append(QList<int>(poel.begin(), poel.end()));
    std::sort(alle.begin(), alle.end());
    QList<int> verwag(L);
    std::iota(verwag.begin(), verwag.end(), 1);
    QCOMPARE(alle, verwag);

    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
        Prog(g, 1, Item100(), 0);
        Span(g, 1, Naam(1), Afk(1));
        for (int a = 1; a <= L; ++a) {
            Atleet(g, 1, a, QStringLiteral("R%1").arg(a), QStringLiteral("V"));
            Inskryf(g, AtleetSleutel(1, a), Item100(), 0, QStringLiteral("11.%1").arg(a, 2, 10, QLatin1Char('0')),
                    11 + a / 100.0);
        }
    });
    HoofVenster *w = p.afr();
    Bane(w, QString::number(L));
    ILys(w)->clickCell(1, 4);
    Trek(w, 2);
    ToetsGeplaas(w, L);
    const double middel = (L + 1) / 2.0;
    for (const Ry &y : LeesLys(w)) {
        const int rang = y.naam.mid(1).toInt();
        if (rang <= 3)
            QVERIFY2(std::fabs(y.baan - middel) <= 1.5, qPrintable(QStringLiteral("R%1 lane %2").arg(rang).arg(y.baan)));
        if (rang > L - 2)
            QVERIFY2(y.baan <= 2, qPrintable(QStringLiteral("R%1 lane %2").arg(rang).arg(y.baan)));
    }
}

// --- the round of a draw ----------------------------------------------------------

void TstLootMetodes::vlakVanLoting_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<int>("vlak");
    QTest::addColumn<QString>("etiket");
    QTest::newRow("afr heats") << 0 << 3 << QStringLiteral("Udn");
    QTest::newRow("eng heats") << 3 << 3 << QStringLiteral("Ht");
    QTest::newRow("afr final") << 0 << 0 << QStringLiteral("Fin");
    QTest::newRow("eng pentathlon") << 3 << 5 << QStringLiteral("Pen");
    QTest::newRow("afr pentathlon") << 0 << 5 << QStringLiteral("5K");
    QTest::newRow("eng decathlon") << 3 << 10 << QStringLiteral("Dec");
    QTest::newRow("code 6") << 0 << 6 << QString();
    QTest::newRow("code 9") << 3 << 9 << QString();
}

void TstLootMetodes::vlakVanLoting()
{
    QFETCH(int, taal);
    QFETCH(int, vlak);
    QFETCH(QString, etiket);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) {
        Prog(g, 1, Item100(), vlak);
        SpanMetAtlete(g, 1, Naam(1), Afk(1), 3, Item100(), vlak);
    });
    HoofVenster *w = taal ? p.eng() : p.afr();
    ILys(w)->clickCell(1, 4);
    QCOMPARE(Lys(w)->rows(), 4);
    Trek(w, 0);
    for (const Ry &y : LeesLys(w)) {
        QCOMPARE(y.vlak, vlak);
        QCOMPARE(y.vlakTeks, etiket);
    }
    QCOMPARE(G().gItemVlak, vlak);
}

// With every round listed, the draw puts every entry into the current
// item's round, and the store writes it so.
void TstLootMetodes::alleVlakke()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) {
        Prog(g, 1, Item100(), 3);
        Prog(g, 2, Item100(), 0);
        Span(g, 1, Naam(1), Afk(1));
        for (int a = 1; a <= 6; ++a) {
            Atleet(g, 1, a, QStringLiteral("N%1").arg(a), QStringLiteral("V"));
            Inskryf(g, AtleetSleutel(1, a), Item100(), a <= 4 ? 3 : 0, QStringLiteral(" "), 0, 1, a);
        }
    });
    HoofVenster *w = p.afr();
    ILys(w)->clickCell(2, 4);
    QCOMPARE(Lys(w)->rows(), 3);
    w->loting().chkVlak->setChecked(true);
    Druk(w, QStringLiteral("cmdAtlete"));
    QCOMPARE(w->loting().cmdAtlete->text(), QStringLiteral("Atlete huidige vlak"));
    QCOMPARE(Lys(w)->rows(), 7);
    QCOMPARE(LeesLys(w).first().vlak, 3); // heats before the final
    QCOMPARE(G().gAlleVlakke, 1);
    Trek(w, 0);
    for (const Ry &y : LeesLys(w))
        QCOMPARE(y.vlak, 0);
    Druk(w, QStringLiteral("cmdStoor(1)"));
    for (const Gestoor &s : LeesInskrywings(QStringLiteral("Atld37"), Item100()))
        QCOMPARE(s.uvlak, 0);
    Druk(w, QStringLiteral("cmdAtlete"));
    QCOMPARE(w->loting().cmdAtlete->text(), QStringLiteral("Alle atlete ingeskryf"));
}

// The sort button puts the list back into draw-list order from 3 athletes.
void TstLootMetodes::sorteerKnoppie()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [](toets::Gids &g) {
        Prog(g, 1, Item100(), 0);
        Prog(g, 2, Item800(), 0);
        SpanMetAtlete(g, 1, Naam(1), Afk(1), 3, Item100(), 0);
        Atleet(g, 1, 4, QStringLiteral("N"), QStringLiteral("V"));
        Atleet(g, 1, 5, QStringLiteral("N"), QStringLiteral("V"));
        Inskryf(g, 1004, Item800(), 0);
        Inskryf(g, 1005, Item800(), 0);
    });
    HoofVenster *w = p.afr();
    for (int ry : {1, 2}) {
        ILys(w)->clickCell(ry, 4);
        Trek(w, 0);
        const QList<int> gesorteer = Sleutels(w);
        // The user moves the first row to the end.
        const QStringList eerste = Lys(w)->rowCells(1);
        Lys(w)->removeItem(1);
        Lys(w)->addItem(eerste);
        const QList<int> geskuif = Sleutels(w);
        Druk(w, QStringLiteral("cmdLSort"));
        QCOMPARE(Sleutels(w), ry == 1 ? gesorteer : geskuif);
        QCOMPARE(w->Besig, 0);
    }
}

QTEST_MAIN(TstLootMetodes)
#include "tst_lootmetodes.moc"
