// The entry grids: item rows and texts, stored entries with their marks and
// personal bests, the relay grid, the item count with its red warning, the
// click rule and the program filter.

#include "athletes/atleethulp.h"
#include "draw/lotinghulp.h"
#include "draw/loting.h"

#include <QCheckBox>
#include <QLabel>
#include <QtTest>

using namespace hulp;
using toets::ProgramLoop;

namespace {

int T(int kind, const char *sm, int oud) { return suite::ItemNommer(kind, QString::fromLatin1(sm), oud); }

// Jan (boy of 13) has four entries: 100m with a result, high jump without
// a personal best, long jump and shot put (both off the program). Piet has
// the 100m heats and final. The team has two relay entries.
void Data(toets::Gids &g)
{
    Span(g, kSpan, QStringLiteral("Toetsspan"));
    Atleet(g, kSpan, 1, QStringLiteral("Jan"), QStringLiteral("Nel"), QStringLiteral("S"), 13, 11);
    Atleet(g, kSpan, 2, QStringLiteral("Piet"), QStringLiteral("Smit"), QStringLiteral("S"), 13, 12);
    Inskrywing(g, 20001, T(1, "S", 13), 12.1, 3, QStringLiteral("12.50"), 12.5);
    Inskrywing(g, 20001, T(43, "S", 13), 0, 0, QStringLiteral(" "), 0);
    Inskrywing(g, 20001, T(42, "S", 13), 0, 0, QStringLiteral("5.20"), 5.2);
    Inskrywing(g, 20001, T(46, "S", 13), 0, 0, QStringLiteral(" "), 0);
    Inskrywing(g, 20002, T(1, "S", 13), 0, 3, QStringLiteral("12.90"), 12.9, 2, 5);
    Inskrywing(g, 20002, T(1, "S", 13), 0, 0, QStringLiteral("12.80"), 12.8);
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Rk, PB1, PB2) "
                         "VALUES (20, ?, 0,0,0,0,0,0,0,' ','0',0), (20, ?, 0,0,0,0,0,0,0,' ','52.10',52.1)"),
          {T(17, "S", 13), T(17, "M", 13)});
}

QColor Kleur(QLabel *l) { return l->palette().color(QPalette::WindowText); }

} // namespace

class TstInskrywings : public QObject {
    Q_OBJECT
private slots:
    void athleteGrid_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("Afrikaans") << 0;
        QTest::newRow("English") << 3;
    }
    void athleteGrid()
    {
        QFETCH(int, taal);
        const bool en = taal != 0;
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = en ? p.eng() : p.afr();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Jan"));
        grid::Grid *g = Items(w);
        QCOMPARE(g->cols(), 17);
        QCOMPARE(g->text(0, 1), en ? QStringLiteral("Event") : QStringLiteral("Item"));
        QCOMPARE(g->text(0, 14), en ? QStringLiteral("PB1") : QStringLiteral("PB"));
        for (int c = 0; c < 17; ++c)
            QCOMPARE(g->colHidden(c), c >= 3 && c <= 15);

        const int r100 = RyVanItem(g, T(1, "S", 13));
        const int rHoog = RyVanItem(g, T(43, "S", 13));
        const int rVer = RyVanItem(g, T(42, "S", 13));
        const int r200 = RyVanItem(g, T(2, "S", 13));
        QVERIFY(r100 > 0 && rHoog > 0 && rVer > 0 && r200 > 0);
        QCOMPARE(g->text(r100, 1), en ? QStringLiteral("100  B-13") : QStringLiteral("100  S-13"));
        QCOMPARE(g->text(rHoog, 1), en ? QStringLiteral("HJ  B-13") : QStringLiteral("Hoogsp  S-13"));
        QCOMPARE(g->text(r100, 2), QStringLiteral("P"));
        QCOMPARE(g->text(rVer, 2), QString());
        // Stored entries: the personal best, the stored values, the marks.
        QCOMPARE(g->text(r100, 0), QStringLiteral("12.50"));
        QCOMPARE(g->text(r100, 3), QStringLiteral("12.1"));
        QCOMPARE(g->text(r100, 9), QStringLiteral("3"));
        QCOMPARE(g->text(r100, 16), QStringLiteral("x"));
        QCOMPARE(g->cellFloodPercent(r100, 0), 100);
        QCOMPARE(g->cellFloodPercent(r100, 2), 100);
        QCOMPARE(g->text(rHoog, 0), en ? QStringLiteral("0") : QStringLiteral(" "));
        QCOMPARE(g->text(rHoog, 14), en ? QStringLiteral("0") : QStringLiteral(" "));
        QCOMPARE(g->cellFloodPercent(rHoog, 0), 100);
        QCOMPARE(g->cellFloodPercent(rHoog, 2), 0);
        QCOMPARE(g->text(r200, 16), QString());
        QCOMPARE(Tab(w).lblNaam->text(), QStringLiteral("Nel, Jan"));

        // Four entries with AtItems 4: no warning.
        const QString tel = en ? QStringLiteral("Events: ") : QStringLiteral("Items: ");
        const QString oor = en ? QStringLiteral(" - Exceed the maximum!") : QStringLiteral(" - Oorskry die maksimum!");
        QLabel *lbl = Tab(w).lblItm;
        QCOMPARE(lbl->text(), tel + QStringLiteral(" 4"));
        QCOMPARE(Kleur(lbl), QColor(0, 0, 0));
        // A fifth entry on a program item: the warning in red.
        Klik(g, r200);
        QCOMPARE(g->text(r200, 16), QStringLiteral("x"));
        QCOMPARE(g->cellFloodPercent(r200, 0), 60);
        QCOMPARE(lbl->text(), tel + QStringLiteral(" 5") + oor);
        QCOMPARE(Kleur(lbl), QColor(255, 0, 0));
        Klik(g, r200);
        QCOMPARE(g->text(r200, 16), QString());
        QCOMPARE(g->cellFloodPercent(r200, 0), 30);
        QCOMPARE(lbl->text(), tel + QStringLiteral(" 4"));
        QCOMPARE(Kleur(lbl), QColor(0, 0, 0));
        // An item off the program moves no count either way.
        Klik(g, rVer);
        QCOMPARE(g->text(rVer, 16), QString());
        QCOMPARE(g->text(rVer, 0), QString());
        QCOMPARE(lbl->text(), tel + QStringLiteral(" 4"));
        Klik(g, rVer);
        QCOMPARE(g->text(rVer, 16), QStringLiteral("x"));
        QCOMPARE(g->cellFloodPercent(rVer, 0), 0);
        QCOMPARE(lbl->text(), tel + QStringLiteral(" 4"));
        // A stored result ignores the click.
        Klik(g, r100);
        QCOMPARE(g->text(r100, 16), QStringLiteral("x"));
        QCOMPARE(g->text(r100, 0), QStringLiteral("12.50"));
    }

    // Two rounds of one item: one row with the later round's values, both
    // counted.
    void twoRounds()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Piet"));
        grid::Grid *g = Items(w);
        const int r = RyVanItem(g, T(1, "S", 13));
        QCOMPARE(g->text(r, 9), QStringLiteral("3"));
        QCOMPARE(g->text(r, 0), QStringLiteral("12.90"));
        QCOMPARE(g->text(r, 7), QStringLiteral("2"));
        QCOMPARE(Tab(w).lblItm->text(), QStringLiteral("Items:  2"));
    }

    // The relay grid on the teams tab: relays of every age within the
    // meet's limits, the team's entries marked, "0" for no seed time.
    void relayGrid()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        for (HoofVenster *w : {p.afr(), p.eng()}) {
            KiesSpan(w, kSpan);
            grid::Grid *g = Items(w, 1);
            QCOMPARE(g->parentWidget(), w->blad(0));
            const int s = RyVanItem(g, T(17, "S", 13));
            const int m = RyVanItem(g, T(17, "M", 13));
            QVERIFY(s > 0 && m > 0);
            QCOMPARE(g->text(s, 0), QStringLiteral("0"));
            QCOMPARE(g->text(s, 16), QStringLiteral("x"));
            QCOMPARE(g->text(m, 0), QStringLiteral("52.10"));
            QCOMPARE(g->text(m, 15), QStringLiteral("52.1"));
            QCOMPARE(g->text(m, 1), w->en() ? QStringLiteral("4x100  G-13") : QStringLiteral("4x100  D-13"));
            // MinGrens 8 is inside; the relays of 35 lie above MaxGrens 25.
            QVERIFY(RyVanItem(g, T(17, "S", 8)) > 0);
            QCOMPARE(RyVanItem(g, T(17, "S", 35)), -1);
            // A relay click marks the row (the count: relayClickCount).
            Klik(g, RyVanItem(g, T(17, "S", 15)));
            QCOMPARE(g->text(RyVanItem(g, T(17, "S", 15)), 16), QStringLiteral("x"));
        }
    }

    void relayClickCount_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("Afrikaans") << 0;
        QTest::newRow("English") << 3;
    }
    // The click rule is one for both grids: marking or unmarking a relay
    // on the program moves the window's count and rewrites its label;
    // a relay off the program leaves the count; a refill counts again.
    void relayClickCount()
    {
        QFETCH(int, taal);
        const bool en = taal != 0;
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = en ? p.eng() : p.afr();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Jan"));
        grid::Grid *g = Items(w, 1);
        int prog = -1, af = -1;
        for (int r = 1; r < g->rows(); ++r) {
            if (g->text(r, 16).isEmpty() && g->text(r, 2) == QLatin1String("P") && prog < 0)
                prog = r;
            if (g->text(r, 16).isEmpty() && g->text(r, 2).isEmpty() && af < 0)
                af = r;
        }
        QVERIFY(prog > 0 && af > 0);
        const QString tel = en ? QStringLiteral("Events: ") : QStringLiteral("Items: ");
        const QString oor = en ? QStringLiteral(" - Exceed the maximum!") : QStringLiteral(" - Oorskry die maksimum!");
        QLabel *lbl = Tab(w).lblItm;
        QCOMPARE(lbl->text(), tel + QStringLiteral(" 4"));
        Klik(g, prog);
        QCOMPARE(g->text(prog, 16), QStringLiteral("x"));
        QCOMPARE(Tab(w).ItemTelling, 5);
        QCOMPARE(lbl->text(), tel + QStringLiteral(" 5") + oor);
        QCOMPARE(Kleur(lbl), QColor(255, 0, 0));
        Klik(g, af);
        QCOMPARE(g->text(af, 16), QStringLiteral("x"));
        QCOMPARE(lbl->text(), tel + QStringLiteral(" 5") + oor);
        Klik(g, prog);
        QCOMPARE(g->text(prog, 16), QString());
        QCOMPARE(lbl->text(), tel + QStringLiteral(" 4"));
        QCOMPARE(Kleur(lbl), QColor(0, 0, 0));
        // The next fill counts the athlete's stored entries alone.
        Klik(g, prog);
        Tab(w).VulItems();
        QCOMPARE(lbl->text(), tel + QStringLiteral(" 4"));
    }

    // "Prog Items" removes the rows off the program without a refill; the
    // count stays. "All" fills again. Each window has its own filter.
    void programFilter()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.eng();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Jan"));
        KiesSpan(p.afr(), kSpan);
        const int alle = Items(w)->rows();
        Knop(w, QStringLiteral("cmdPItems"))->click();
        QCOMPARE(w->SlegsProgItems, 1);
        QVERIFY(Items(w)->rows() < alle);
        QVERIFY(!Kolom(Items(w), 2).contains(QString()));
        QVERIFY(!Kolom(Items(w, 1), 2).contains(QString()));
        QCOMPARE(RyVanItem(Items(w), T(42, "S", 13)), -1);
        QCOMPARE(Tab(w).lblItm->text(), QStringLiteral("Events:  4"));
        // A fill under the filter lists program items only and counts only
        // the entries it shows.
        Tab(w).VulItems();
        QCOMPARE(Tab(w).lblItm->text(), QStringLiteral("Events:  2"));
        QCOMPARE(p.afr()->SlegsProgItems, 0);
        QVERIFY(Kolom(Items(p.afr(), 1), 2).contains(QString()));
        Knop(w, QStringLiteral("cmdAlle"))->click();
        QCOMPARE(w->SlegsProgItems, 0);
        QCOMPARE(Items(w)->rows(), alle);
        QCOMPARE(Tab(w).lblItm->text(), QStringLiteral("Events:  4"));
        QCOMPARE(Knop(w, QStringLiteral("cmdAlle"))->text(), QStringLiteral("All events"));
        QCOMPARE(Knop(w, QStringLiteral("cmdPItems"))->text(), QStringLiteral("Prog Events"));
    }

    // A letter or age typed into the selected athlete's row: the entry grid
    // lists the items of the new sex and age group at once, and a save
    // stores the athlete with an entry of that group.
    void editedLetterOrAge_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("kol");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("sm");
        QTest::addColumn<int>("oud");
        QTest::newRow("afr girl") << 0 << 2 << "D" << "M" << 13;
        QTest::newRow("eng girl") << 3 << 2 << "G" << "M" << 13;
        QTest::newRow("afr age 15") << 0 << 3 << "15" << "S" << 15;
        QTest::newRow("eng age 27, group 25") << 3 << 3 << "27" << "S" << 25;
    }
    void editedLetterOrAge()
    {
        QFETCH(int, taal);
        QFETCH(int, kol);
        QFETCH(QString, teks);
        QFETCH(QString, sm);
        QFETCH(int, oud);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Piet"));
        QVERIFY(RyVanItem(Items(w), T(1, "S", 13)) > 0);
        const int r = Ry(w, QStringLiteral("Piet"));
        Lys(w)->editCell(r, kol, teks);
        QCOMPARE(w->HuidigeGeslag, sm);
        QCOMPARE(w->HuidigeOudGroep, oud);
        const int tnom = T(1, qPrintable(sm), oud);
        QVERIFY(tnom > 0);
        QCOMPARE(RyVanItem(Items(w), T(1, "S", 13)), -1);
        const int i = RyVanItem(Items(w), tnom);
        QVERIFY(i > 0);
        Klik(Items(w), i);
        p.vee();
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        // Piet's two 100m entries of his old group are named and, on Yes,
        // removed.
        QCOMPARE(p.tekste().size(), 1);
        QVERIFY(p.tekste().first().contains(QStringLiteral("Piet Smit")));
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20 and nommer = 2 and SM = ?"), {sm}),
                 1);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = 20002 and tnom = ?"), {tnom}), 1);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = 20002")), 1);
    }

    void oldGroupEntries_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("kol");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QList<desktop::Antwoord>>("antwoorde");
        QTest::addColumn<int>("vrae");   // questions asked: 0, 1 (no results) or 2 (with results too)
        QTest::addColumn<int>("bly");    // entries of the old group left
        using A = desktop::Antwoord;
        QTest::newRow("afr Piet age 14, yes") << 0 << "Piet" << 3 << "14" << QList<A>{A::Yes} << 1 << 0;
        QTest::newRow("eng Piet age 14, no") << 3 << "Piet" << 3 << "14" << QList<A>{A::No} << 1 << 2;
        QTest::newRow("afr Jan girl, yes, results kept") << 0 << "Jan" << 2 << "D" << QList<A>{A::Yes, A::No} << 2 << 1;
        QTest::newRow("eng Jan age 15, yes, results too") << 3 << "Jan" << 3 << "15" << QList<A>{A::Yes, A::Yes} << 2 << 0;
        QTest::newRow("eng Jan no, results kept") << 3 << "Jan" << 3 << "15" << QList<A>{A::No, A::No} << 2 << 4;
        QTest::newRow("afr Jan name only") << 0 << "Jan" << 0 << "Johan" << QList<A>{} << 0 << 4;
    }
    // A save after a change of age or sex names the stored entries of the
    // old group (which the grid no longer shows or counts) and removes them
    // after a question; entries with results are asked about on their own
    // and stay on No.
    void oldGroupEntries()
    {
        QFETCH(int, taal);
        QFETCH(QString, naam);
        QFETCH(int, kol);
        QFETCH(QString, teks);
        QFETCH(QList<desktop::Antwoord>, antwoorde);
        QFETCH(int, vrae);
        QFETCH(int, bly);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        const bool en = taal != 0;
        KiesSpan(w, kSpan);
        KiesAtleet(w, naam);
        const int sleutel = Tab(w).HuidigeAtleet();
        // The old group's item texts as the grid shows them.
        auto item = [&](int tnom) { return Items(w)->text(RyVanItem(Items(w), tnom), 1).simplified(); };
        const QString van = naam == QLatin1String("Jan") ? QStringLiteral("Jan Nel") : QStringLiteral("Piet Smit");
        QString sonder, met;
        if (naam == QLatin1String("Jan")) {
            sonder = QStringList{item(T(43, "S", 13)), item(T(42, "S", 13)), item(T(46, "S", 13))}.join(QStringLiteral(", "));
            met = item(T(1, "S", 13));
        } else {
            sonder = item(T(1, "S", 13));
        }
        const int r = Ry(w, naam);
        Lys(w)->editCell(r, kol, teks);
        Antwoorde a(antwoorde);
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QStringList verwag;
        if (vrae >= 1)
            verwag << (en ? QStringLiteral("These entries of %1 no longer fit the age and gender: %2. Must they be deleted? "
                                           "No keeps them.")
                          : QStringLiteral("Hierdie inskrywings van %1 pas nie meer by die ouderdom en geslag nie: %2. "
                                           "Moet hulle geskraap word? Nee hou hulle."))
                           .arg(van, sonder);
        if (vrae >= 2)
            verwag << (en ? QStringLiteral("These entries of %1 no longer fit the age and gender, but have results: %2. "
                                           "Must they be deleted with their results? No keeps them.")
                          : QStringLiteral("Hierdie inskrywings van %1 pas nie meer by die ouderdom en geslag nie, maar het "
                                           "uitslae: %2. Moet hulle met hul uitslae geskraap word? Nee hou hulle."))
                           .arg(van, met);
        QCOMPARE(a.tekste, verwag);
        int oudGroep = 0;
        for (int tnom : {T(1, "S", 13), T(42, "S", 13), T(43, "S", 13), T(46, "S", 13)})
            oudGroep += Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = ? and tnom = ?"), {sleutel, tnom});
        QCOMPARE(oudGroep, bly);
        // An entry with a result that stays keeps its result.
        if (vrae == 2 && bly > 0)
            QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = ? and Pres = 12.1"), {sleutel}), 1);
        // The athlete is stored either way; the count is the new group's.
        if (kol != 0)
            QCOMPARE(Tab(w).lblItm->text(), en ? QStringLiteral("Events:  0") : QStringLiteral("Items:  0"));
        else
            QCOMPARE(Waarde(p.gids(), QStringLiteral("select Naam from Atld30 where SpanNo = 20 and nommer = 1")).toString(),
                     QStringLiteral("Johan"));
    }

    void entryStoredElsewhere_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("Afrikaans") << 0;
        QTest::newRow("English") << 3;
    }
    // Another copy of the program enters Jan for the 200m (its first round,
    // with a draw) after the window showed him without it; the window marks
    // the 200m and saves: refused, naming the item, with the typing kept; a
    // second save edits the stored entry (its heat and lane kept, the
    // personal best the grid's), never entering it a second time.
    void entryStoredElsewhere()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Jan"));
        const int tnom = T(2, "S", 13);
        const int vlak = IntreeVlak(tnom);
        grid::Grid *g = Items(w);
        const int i = RyVanItem(g, tnom);
        QVERIFY(i > 0);
        QCOMPARE(g->text(i, 16), QString());
        Inskrywing(p.gids(), 20001, tnom, 0, vlak, QStringLiteral("25.30"), 25.3, 2, 4);
        Klik(g, i);
        QCOMPARE(g->text(i, 16), QStringLiteral("x"));
        g->editCell(i, 0, QStringLiteral("25.10"));
        p.vee();
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QCOMPARE(p.tekste().size(), 1);
        QVERIFY(p.tekste()[0].startsWith(taal == 0 ? QStringLiteral("Hierdie inskrywing is intussen elders verander (Item)")
                                                   : QStringLiteral("This entry was changed elsewhere meanwhile (Event)")));
        QCOMPARE(g->text(RyVanItem(g, tnom), 0), QStringLiteral("25.10"));
        p.vee();
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QVERIFY(p.tekste().isEmpty());
        const QString waar = QStringLiteral("select count(*) from Atld37 where nommer = 20001 and tnom = ?");
        QCOMPARE(Tel(p.gids(), waar, {tnom}), 1);
        QCOMPARE(Tel(p.gids(), waar + QStringLiteral(" and Uvlak = ? and Been = 2 and Baan = 4 and PB2 = 25.1"), {tnom, vlak}), 1);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = 20001")), 5);
        QCOMPARE(g->text(RyVanItem(g, tnom), 16), QStringLiteral("x"));
        QCOMPARE(Tab(w).lblItm->text(), taal == 0 ? QStringLiteral("Items:  5 - Oorskry die maksimum!")
                                                  : QStringLiteral("Events:  5 - Exceed the maximum!"));
    }

    // A number another program stored as text or out of range in an entry:
    // the entry grid still marks the item, and one message names table,
    // field and item, once: showing the athlete again says nothing.
    void damagedEntryNumbers_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QVariant>("waarde");
        QTest::newRow("PB2 abc") << "PB2" << QVariant(QStringLiteral("abc"));
        QTest::newRow("Pres inf") << "Pres" << QVariant(QStringLiteral("inf"));
        QTest::newRow("Baan 1e308") << "Baan" << QVariant(1e308);
        QTest::newRow("Uvlak 3e9") << "Uvlak" << QVariant(3e9);
    }
    void damagedEntryNumbers()
    {
        QFETCH(QString, veld);
        QFETCH(QVariant, waarde);
        const int tnom = T(42, "S", 13);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, [&](toets::Gids &g) {
            Data(g);
            g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("UPDATE Atld37 SET %1 = ? WHERE nommer = 20001 AND tnom = ?").arg(veld),
                  {waarde, tnom});
        });
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Jan"));
        grid::Grid *g = Items(w);
        const int i = RyVanItem(g, tnom);
        QVERIFY(i > 0);
        QCOMPARE(g->text(i, 16), QStringLiteral("x"));
        const QString item = g->text(i, 1).simplified();
        QCOMPARE(p.tekste(), QStringList{QStringLiteral("Atld37, veld %1 (%2): die gestoorde waarde is nie 'n geldige getal nie.")
                                            .arg(veld, item)});
        p.vee();
        KiesAtleet(w, QStringLiteral("Piet"));
        KiesAtleet(w, QStringLiteral("Jan"));
        QVERIFY(p.tekste().isEmpty());
    }

    void newEntryInFirstRound_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("Afrikaans") << 0;
        QTest::newRow("English") << 3;
    }
    // The 800m of boys of 13 is run in heats, then a final. An entry marked
    // on the athletes tab goes into the heats, and the heats' draw list (all
    // levels unticked) shows the athlete.
    void newEntryInFirstRound()
    {
        QFETCH(int, taal);
        const int tnom = T(4, "S", 13);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, [&](toets::Gids &g) {
            Data(g);
            g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("DELETE FROM Atld40 WHERE Tabverw = ?"), {tnom});
            g.sql(QStringLiteral("Tdd00.mdb"),
                  QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak, Tyd) VALUES (90, '', ?, 3, '09:00'), "
                                 "(91, '', ?, 0, '15:00')"),
                  {tnom, tnom});
        });
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Jan"));
        const int i = RyVanItem(Items(w), tnom);
        QVERIFY(i > 0);
        Klik(Items(w), i);
        p.vee();
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QVERIFY(p.tekste().isEmpty());
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = 20001 and tnom = ?"), {tnom}), 1);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select Uvlak from Atld37 where nommer = 20001 and tnom = ?"), {tnom}), 3);

        // The draw tab: the heats of the 800m list Jan.
        LotingBlad &l = w->loting();
        l.chkVlak->setChecked(false);
        grid::Grid *il = l.flxILys;
        const int hitte = lt::ItemLysRy(w, tnom, 3);
        QVERIFY(hitte > 0);
        il->clickCell(hitte, 4);
        QCOMPARE(w->HuidigeItemRy, hitte);
        QVERIFY(Kolom(l.flxAtlete, 0).contains(QStringLiteral("Jan")));
    }

    // Without the meet's options no item falls in the age range: both
    // entry grids stay empty, and a note over each says why.
    void noMeetOptions_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("opsies");
        QTest::newRow("afr without") << 0 << false;
        QTest::newRow("eng without") << 3 << false;
        QTest::newRow("afr with") << 0 << true;
    }
    void noMeetOptions()
    {
        QFETCH(int, taal);
        QFETCH(bool, opsies);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, [&](toets::Gids &g) {
            Data(g);
            if (!opsies)
                g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("DELETE FROM Atld00"));
        });
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Jan"));
        QCOMPARE(Items(w, 0)->rows() > 1, opsies);
        QCOMPARE(Items(w, 1)->rows() > 1, opsies);
        for (int i = 0; i < 2; ++i) {
            auto *l = toets::Kry<QLabel>(w, QStringLiteral("lblGeenOpsies(%1)").arg(i));
            QVERIFY(l);
            QCOMPARE(l->isVisibleTo(l->parentWidget()), !opsies);
            QCOMPARE(l->text(), taal == 0 ? QStringLiteral("Geen items nie: die byeenkoms se opsies (ouderdomsgrense) is nie "
                                                           "in die databasis nie. Stel dit eers in die byeenkomsprogram.")
                                          : QStringLiteral("No events: the meet options (age limits) are not in the "
                                                           "database. Set them in the meet program first."));
        }
    }
};

QTEST_MAIN(TstInskrywings)
#include "tst_inskrywings.moc"
