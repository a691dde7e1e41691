// Saving and deleting an athlete: the athlete row, the personal bests, the
// entries the grid shows and those it does not, the delete's refusal and
// question, the 999 limit and the all-or-nothing batches.

#include "athletes/atleethulp.h"

#include <QLabel>
#include <QSet>
#include <QtTest>

using namespace hulp;
using toets::ProgramLoop;

namespace {

int T(int kind, const char *sm, int oud) { return suite::ItemNommer(kind, QString::fromLatin1(sm), oud); }

void Data(toets::Gids &g)
{
    Span(g, kSpan, QStringLiteral("Toetsspan"));
    Atleet(g, kSpan, 1, QStringLiteral("Jan"), QStringLiteral("Nel"), QStringLiteral("S"), 13, 11);
    Atleet(g, kSpan, 2, QStringLiteral("Anri"), QStringLiteral("Botha"), QStringLiteral("M"), 15, 12, QStringLiteral(" 20003"));
    Atleet(g, kSpan, 3, QStringLiteral("Anri"), QStringLiteral("Botha"), QStringLiteral("M"), 16, 13, QStringLiteral(" 20002"));
    // Jan: a program entry, an entry off the program, two rounds of the
    // 100m (the grid shows the heat; the final has a result), and an entry
    // of another age group with a result.
    Inskrywing(g, 20001, T(43, "S", 13), 0, 0, QStringLiteral("1.45"), 1.45);
    Inskrywing(g, 20001, T(46, "S", 13), 0, 0, QStringLiteral("9.10"), 9.1);
    Inskrywing(g, 20001, T(1, "S", 13), 0, 3, QStringLiteral("12.50"), 12.5, 2, 4);
    Inskrywing(g, 20001, T(1, "S", 13), 12.3, 0, QStringLiteral("12.50"), 12.5, 1, 5);
    Inskrywing(g, 20001, T(1, "S", 14), 11.9, 0, QStringLiteral(" "), 0);
}

// Anri (15) has only entries without a result; one shown, one of her
// other age group (16) with the code of a non-starter.
void DataSkraap(toets::Gids &g)
{
    Data(g);
    Inskrywing(g, 20002, T(1, "M", 15), 0, 3, QStringLiteral(" "), 0);
    Inskrywing(g, 20003, T(1, "M", 16), 0.1, 0, QStringLiteral(" "), 0);
}

// The smallest team: one athlete, a boy of 13.
void EenAtleet(toets::Gids &g)
{
    Span(g, kSpan, QStringLiteral("Toetsspan"));
    Atleet(g, kSpan, 1, QStringLiteral("Jan"), QStringLiteral("Nel"), QStringLiteral("S"), 13, 11);
}

// Types a first name into row r, marks one item and saves.
void TikEnStoor(HoofVenster *w, int r, const QString &naam, int tnom)
{
    Lys(w)->editCell(r, 0, naam);
    Lys(w)->clickCell(r, 0);
    grid::Grid *g = Items(w);
    const int i = RyVanItem(g, tnom);
    QVERIFY(i > 0);
    // A row not yet stored shows no stored entry, whatever its number.
    QCOMPARE(Kolom(g, 16).count(QStringLiteral("x")), 0);
    Klik(g, i);
    Knop(w, QStringLiteral("cmdStoor(0)"))->click();
}

int Inskrywings(toets::Gids &g, int sleutel)
{
    return Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = ?"), {sleutel});
}

} // namespace

class TstStoor : public QObject {
    Q_OBJECT
private slots:
    void personalBests_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("getik");
        QTest::addColumn<QString>("pb1");
        QTest::addColumn<double>("pb2");
        QTest::newRow("afr lone whole number") << 0 << "12" << "12" << 12.0;
        QTest::newRow("eng lone digit") << 3 << "9" << "9" << 9.0;
        QTest::newRow("afr 0") << 0 << "0" << " " << 0.0;
        QTest::newRow("eng 0") << 3 << "0" << "0" << 0.0;
        QTest::newRow("zero minutes") << 0 << "0:10.90" << "0:10.90" << 10.9;
        QTest::newRow("leading colon") << 3 << ":10.90" << ":10.90" << 10.9;
        QTest::newRow("decimal comma") << 0 << "10,9" << "10.9" << 10.9;
        QTest::newRow("afr empty marked") << 0 << "" << " " << 0.0;
        QTest::newRow("eng empty marked") << 3 << "" << "0" << 0.0;
        QTest::newRow("seconds") << 0 << "12.5" << "12.5" << 12.5;
        QTest::newRow("minutes") << 3 << "1:02.5" << "1:02.5" << 62.5;
        QTest::newRow("hours") << 0 << "1:00:00" << "1:00:00" << 3600.0;
        QTest::newRow("three colons") << 3 << "1:00:00:00" << "1:00:00:00" << 216000.0;
    }
    // A new athlete with one marked entry and a personal best typed after
    // the mark; a second save edits the same athlete row.
    void personalBests()
    {
        QFETCH(int, taal);
        QFETCH(QString, getik);
        QFETCH(QString, pb1);
        QFETCH(double, pb2);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        Knop(w, QStringLiteral("cmdNAtleet"))->click();
        grid::Grid *l = Lys(w);
        const int r = l->rows() - 1;
        l->editCell(r, 0, QStringLiteral("Thabo"));
        l->editCell(r, 1, QStringLiteral("Mokoena"));
        l->editCell(r, 3, QStringLiteral("13"));
        l->editCell(r, 2, taal == 0 ? QStringLiteral("S") : QStringLiteral("B"));
        l->clickCell(r, 0);
        grid::Grid *g = Items(w);
        const int i = RyVanItem(g, T(2, "S", 13));
        QVERIFY(i > 0);
        Klik(g, i);
        if (!getik.isEmpty())
            g->editCell(i, 0, getik);
        p.vee();
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QCOMPARE(w->Besig, 0);
        QVERIFY(p.tekste().isEmpty());
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20 and nommer = 4 and Naam = 'Thabo' "
                                              "and Van = 'Mokoena' and SM = 'S' and Oud = 13")),
                 1);
        QCOMPARE(Waarde(p.gids(), QStringLiteral("select PB1 from Atld37 where nommer = 20004")).toString(), pb1);
        QCOMPARE(Waarde(p.gids(), QStringLiteral("select PB2 from Atld37 where nommer = 20004")).toDouble(), pb2);
        QCOMPARE(Inskrywings(p.gids(), 20004), 1);
        // The grid shows the stored entry.
        QCOMPARE(g->text(RyVanItem(g, T(2, "S", 13)), 16), QStringLiteral("x"));
        QVERIFY(l->text(r, 7) != QStringLiteral("-1"));
        // The second save edits the row it stored.
        l->editCell(r, 4, QStringLiteral("77"));
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20 and nommer = 4")), 1);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select Bnom from Atld30 where SpanNo = 20 and nommer = 4")), 77);
        QCOMPARE(Inskrywings(p.gids(), 20004), 1);
    }

    void sexFromLetter_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("sm");
        QTest::addColumn<QString>("geslag"); // HuidigeGeslag after the save
        QTest::newRow("afr S") << 0 << "S" << "S" << "S";
        QTest::newRow("afr M man") << 0 << "M" << "S" << "S";
        QTest::newRow("afr D") << 0 << "D" << "M" << "M";
        QTest::newRow("afr V") << 0 << "V" << "M" << "M";
        QTest::newRow("eng B") << 3 << "B" << "S" << "S";
        QTest::newRow("eng M man") << 3 << "M" << "S" << "S";
        QTest::newRow("eng G") << 3 << "G" << "M" << "M";
        QTest::newRow("eng W") << 3 << "W" << "M" << "M";
    }
    void sexFromLetter()
    {
        QFETCH(int, taal);
        QFETCH(QString, letter);
        QFETCH(QString, sm);
        QFETCH(QString, geslag);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        const int r = Ry(w, QStringLiteral("Jan"));
        Lys(w)->editCell(r, 2, letter);
        Lys(w)->clickCell(r, 0);
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QCOMPARE(Waarde(p.gids(), QStringLiteral("select SM from Atld30 where SpanNo = 20 and nommer = 1")).toString(), sm);
        QCOMPARE(w->HuidigeGeslag, geslag);
    }

    // A linked athlete is saved without the list's "*" and keeps its link.
    void linkedSave()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        const int r = Ry(w, QStringLiteral("Anri"));
        QCOMPARE(Lys(w)->text(r, 1), QStringLiteral("Botha*"));
        Lys(w)->clickCell(r, 0);
        for (int k = 0; k < 2; ++k) {
            Knop(w, QStringLiteral("cmdStoor(0)"))->click();
            QCOMPARE(Waarde(p.gids(), QStringLiteral("select Van from Atld30 where SpanNo = 20 and nommer = ?"),
                            {int(TeksGetal(Lys(w)->text(r, 6)))})
                         .toString(),
                     QStringLiteral("Botha"));
        }
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where Span = ' 20003'")), 1);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20")), 3);
    }

    // The save replaces only what the grid shows: the heat with its result
    // behind the final, the entry of another age group and, under the
    // program filter, the entry off the program all stay.
    void hiddenEntriesSurvive()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Jan"));
        Knop(w, QStringLiteral("cmdPItems"))->click();
        grid::Grid *g = Items(w);
        QCOMPARE(RyVanItem(g, T(46, "S", 13)), -1);
        // Unmark the high jump, change the 100m personal best, mark the 200m.
        Klik(g, RyVanItem(g, T(43, "S", 13)));
        g->editCell(RyVanItem(g, T(1, "S", 13)), 0, QStringLiteral("12.40"));
        Klik(g, RyVanItem(g, T(2, "S", 13)));
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        auto &d = p.gids();
        QCOMPARE(Tel(d, QStringLiteral("select count(*) from Atld37 where nommer = 20001 and tnom = ?"), {T(43, "S", 13)}), 0);
        QCOMPARE(Tel(d, QStringLiteral("select count(*) from Atld37 where nommer = 20001 and tnom = ? and PB2 = 9.1"),
                     {T(46, "S", 13)}),
                 1);
        QCOMPARE(Tel(d, QStringLiteral("select count(*) from Atld37 where nommer = 20001 and tnom = ? and Pres = 11.9"),
                     {T(1, "S", 14)}),
                 1);
        // The heat that the grid shows takes the new personal best and keeps
        // its draw; the final behind it keeps its result.
        QCOMPARE(Tel(d, QStringLiteral("select count(*) from Atld37 where nommer = 20001 and tnom = ? and Uvlak = 3 "
                                       "and Pres = 0 and Been = 2 and Baan = 4 and PB1 = '12.40' and PB2 = 12.4"),
                     {T(1, "S", 13)}),
                 1);
        QCOMPARE(Tel(d, QStringLiteral("select count(*) from Atld37 where nommer = 20001 and tnom = ? and Uvlak = 0 "
                                       "and Pres = 12.3 and Been = 1 and Baan = 5 and PB1 = '12.50'"),
                     {T(1, "S", 13)}),
                 1);
        // The new entry is in the item's first round on the program.
        const int vlak = Tel(d, QStringLiteral("select coalesce(max(UFvlak), 0) from Atld40 where Tabverw = ? and UFvlak < 5"),
                             {T(2, "S", 13)});
        QVERIFY(vlak > 0);
        QCOMPARE(Tel(d, QStringLiteral("select count(*) from Atld37 where nommer = 20001 and tnom = ? and Pres = 0 "
                                       "and Uvlak = ? and PB1 = ' '"),
                     {T(2, "S", 13), vlak}),
                 1);
        QCOMPARE(Inskrywings(d, 20001), 5);
        // Unmarking every shown entry leaves none of the shown items.
        Knop(w, QStringLiteral("cmdAlle"))->click();
        for (int r = 1; r < g->rows(); ++r)
            if (g->text(r, 16) == QLatin1String("x") && TeksGetal(g->text(r, 3)) <= 0)
                Klik(g, r);
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QCOMPARE(Inskrywings(d, 20001), 2); // the final with its result, the other age group
        QCOMPARE(Tel(d, QStringLiteral("select count(*) from Atld37 where nommer = 20001 and Pres > 0")), 2);
    }

    void deleteRefused_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("nommer");
        QTest::addColumn<QString>("boodskap");
        QTest::newRow("afr results off the grid") << 0 << "1" << "Jan Nel het uitslae en kan nie geskraap word nie.";
        QTest::newRow("eng non-starter code in the grid")
            << 3 << "3" << "Anri Botha* has results and can not be deleted.";
    }
    // Any entry with a result refuses the delete, shown by the grid or not.
    void deleteRefused()
    {
        QFETCH(int, taal);
        QFETCH(QString, nommer);
        QFETCH(QString, boodskap);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, DataSkraap);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        for (int k = 1; k < Lys(w)->rows(); ++k)
            if (Lys(w)->text(k, 6) == nommer)
                Lys(w)->clickCell(k, 0);
        p.vee();
        const int voor = Tel(p.gids(), QStringLiteral("select count(*) from Atld37"));
        Knop(w, QStringLiteral("cmdSkraap(0)"))->click();
        QCOMPARE(p.tekste(), QStringList{boodskap});
        QCOMPARE(p.boodskappe.first().knoppies, desktop::Knoppies::Ok);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37")), voor);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20")), 3);
    }

    void deleteAsks_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("ja");
        QTest::newRow("afr yes") << 0 << true;
        QTest::newRow("afr no") << 0 << false;
        QTest::newRow("eng yes") << 3 << true;
        QTest::newRow("eng no") << 3 << false;
    }
    void deleteAsks()
    {
        QFETCH(int, taal);
        QFETCH(bool, ja);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, DataSkraap);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        int r = -1;
        for (int k = 1; k < Lys(w)->rows(); ++k)
            if (Lys(w)->text(k, 6) == QLatin1String("2"))
                r = k;
        Lys(w)->clickCell(r, 0);
        p.vee();
        p.antwoord = ja ? desktop::Antwoord::Yes : desktop::Antwoord::No;
        Knop(w, QStringLiteral("cmdSkraap(0)"))->click();
        QCOMPARE(p.tekste(), QStringList{taal == 0 ? QStringLiteral("Moet Anri Botha* geskraap word?")
                                                  : QStringLiteral("Must Anri Botha* be deleted?")});
        QCOMPARE(p.boodskappe.first().knoppies, desktop::Knoppies::YesNo);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20 and nommer = 2")), ja ? 0 : 1);
        QCOMPARE(Inskrywings(p.gids(), 20002), ja ? 0 : 1);
        // The partner's link stays; the list is filled again.
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20 and nommer = 3 and Span = ' 20002'")), 1);
        QCOMPARE(Lys(w)->rows(), ja ? 3 : 4);
        QCOMPARE(Lys(w)->row(), ja ? 1 : r);
    }

    // A new row never saved leaves the list and deletes no stored row.
    void deleteUnsaved()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        Knop(w, QStringLiteral("cmdNAtleet"))->click();
        QCOMPARE(Lys(w)->rows(), 5);
        Knop(w, QStringLiteral("cmdSkraap(0)"))->click();
        QCOMPARE(Lys(w)->rows(), 4);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20")), 3);
    }

    // Number 1000 would make a key of the next team: the save is refused.
    void limit999()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, [](toets::Gids &g) {
            Data(g);
            Atleet(g, kSpan, 999, QStringLiteral("Laaste"), QStringLiteral("Een"), QStringLiteral("S"), 13);
        });
        for (HoofVenster *w : {p.afr(), p.eng()}) {
            KiesSpan(w, kSpan);
            Knop(w, QStringLiteral("cmdNAtleet"))->click();
            const int r = Lys(w)->rows() - 1;
            QCOMPARE(Lys(w)->text(r, 6), QStringLiteral("1000"));
            Lys(w)->editCell(r, 0, QStringLiteral("Te"));
            Klik(Items(w), 1);
            p.vee();
            Knop(w, QStringLiteral("cmdStoor(0)"))->click();
            QCOMPARE(p.boodskappe.size(), 1);
            QVERIFY(p.boodskappe.first().text.contains(QStringLiteral("999")));
            QVERIFY(p.boodskappe.first().text.startsWith(w->en() ? QStringLiteral("A team") : QStringLiteral("'n Span")));
            QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where nommer = 1000 or Naam = 'Te'")), 0);
            QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = 21000")), 0);
            QCOMPARE(w->Besig, 0);
        }
    }

    // A save whose athlete row is gone (deleted in the other window) writes
    // nothing at all: not the entries either. The entries typed for her
    // stay on a new row of her own, which the window names.
    void saveAllOrNothing()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *a = p.afr();
        HoofVenster *e = p.eng();
        KiesSpan(a, kSpan);
        KiesSpan(e, kSpan);
        KiesAtleet(a, QStringLiteral("Anri"));
        grid::Grid *g = Items(a);
        const int i = RyVanItem(g, T(2, "M", 15));
        QVERIFY(i > 0);
        Klik(g, i);
        g->editCell(i, 0, QStringLiteral("26.10"));
        // The English window deletes the same athlete first.
        const int re = Ry(e, QStringLiteral("Anri"));
        Lys(e)->clickCell(re, 0);
        const int sleutel = Tab(e).HuidigeAtleet();
        QCOMPARE(sleutel, Tab(a).HuidigeAtleet());
        Knop(e, QStringLiteral("cmdSkraap(0)"))->click();
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20")), 2);
        p.vee();
        Knop(a, QStringLiteral("cmdStoor(0)"))->click();
        QCOMPARE(p.tekste(), QStringList{QStringLiteral("Anri Botha is intussen geskrap; wat jy daarvoor getik het, "
                                                       "staan op 'n nuwe ry van sy eie: stoor dit om dit weer by te voeg, of "
                                                       "skraap daardie ry om dit te laat vaar.")});
        QCOMPARE(Inskrywings(p.gids(), sleutel), 0);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20")), 2);
        QCOMPARE(a->Besig, 0);
        // The stored athletes show as stored; the row selected is the new
        // row that holds the entry typed for the athlete gone.
        QCOMPARE(Kolom(Lys(a), 0).count(QStringLiteral("Anri")), 2);
        QCOMPARE(Lys(a)->text(Lys(a)->row(), 7), QStringLiteral("-1"));
        QCOMPARE(g->text(i, 0), QStringLiteral("26.10"));
    }

    void unsavedRowDelete_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("Afrikaans") << 0;
        QTest::newRow("English") << 3;
    }
    // "New" twice, the second row saved, then the first row deleted: the
    // row never saved only leaves the list; the athlete just saved (under
    // the first row's provisional number) keeps its record and entries.
    void unsavedRowDelete()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, EenAtleet);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        const int eerste = NuweRy(w);
        const int tweede = NuweRy(w);
        TikEnStoor(w, tweede, QStringLiteral("Sipho"), T(2, "S", 13));
        QCOMPARE(Lys(w)->text(tweede, 6), QStringLiteral("2"));
        QCOMPARE(Lys(w)->text(eerste, 6), QStringLiteral("2"));
        QCOMPARE(Inskrywings(p.gids(), 20002), 1);
        Lys(w)->clickCell(eerste, 0);
        p.vee();
        Knop(w, QStringLiteral("cmdSkraap(0)"))->click();
        QVERIFY(p.tekste().isEmpty());
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20 and nommer = 2 and Naam = 'Sipho'")),
                 1);
        QCOMPARE(Inskrywings(p.gids(), 20002), 1);
        QCOMPARE(Kolom(Lys(w), 0), (QStringList{QStringLiteral("Jan"), QStringLiteral("Sipho")}));
    }

    void changedElsewhere_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("teks");
        const QString bly[2] = {QStringLiteral(" Wat jy getik het, staan nog: stoor weer om dit te hou, of kies die span "
                                               "weer om dit te laat vaar."),
                                QStringLiteral(" What you typed is still there: save again to keep it, or choose the team "
                                               "again to drop it.")};
        const auto inskrywing = [&](int t, const QString &veld) {
            return (t == 0 ? QStringLiteral("Hierdie inskrywing is intussen elders verander (%1); die skerm wys nou wat "
                                            "gestoor is. Niks is verander nie.")
                           : QStringLiteral("This entry was changed elsewhere meanwhile (%1); the window now shows what is "
                                            "stored. Nothing was changed."))
                       .arg(veld)
                   + bly[t ? 1 : 0];
        };
        const QString naam = QStringLiteral("update Atld30 set Naam = 'Johan' where SpanNo = 20 and nommer = 1");
        const QString weg = QStringLiteral("delete from Atld30 where SpanNo = 20 and nommer = 1");
        const QString pb = QStringLiteral("update Atld37 set PB1 = '1.50', PB2 = 1.5 where nommer = 20001 and PB2 = 1.45");
        const QString ingeskryf = QStringLiteral("insert into Atld37 (nommer, tnom, Uvlak, PB1, PB2) values (20001, %1, 0, "
                                                 "'25.30', 25.3)")
                                      .arg(T(2, "S", 13));
        for (int t : {0, 3}) {
            const char *tl = t ? "eng" : "afr";
            // A name is what names the record: the message names it as
            // stored now.
            QTest::addRow("%s name", tl) << t << naam
                                         << (t ? QStringLiteral("Jan Nel was changed elsewhere meanwhile (Name) and is now Johan "
                                                                "Nel; the window now shows what is stored. Nothing was changed.")
                                               : QStringLiteral("Jan Nel is intussen elders verander (Naam) en is nou Johan Nel; "
                                                                "die skerm wys nou wat gestoor is. Niks is verander nie."))
                                                + bly[t ? 1 : 0];
            QTest::addRow("%s athlete gone", tl) << t << weg
                                                 << (t ? QStringLiteral("Jan Nel was deleted elsewhere meanwhile; what you typed "
                                                                        "for it stays on a new row of its own: save it to store "
                                                                        "it anew, or delete that row to drop it.")
                                                       : QStringLiteral("Jan Nel is intussen elders geskrap; wat jy daarvoor "
                                                                        "getik het, staan op 'n nuwe ry van sy eie: stoor dit om "
                                                                        "dit weer by te voeg, of skraap daardie ry om dit te laat "
                                                                        "vaar."));
            QTest::addRow("%s typed entry", tl) << t << pb << inskrywing(t, QStringLiteral("PB"));
            QTest::addRow("%s entered meanwhile", tl) << t << ingeskryf
                                                      << inskrywing(t, t ? QStringLiteral("Event") : QStringLiteral("Item"));
        }
    }
    // Another copy of the program writes the athlete or an entry the user
    // typed between the fill and the save: nothing is written and the
    // window says which field; what the user typed stays on screen, the
    // rest shows what is stored, and a second save keeps the typing.
    void changedElsewhere()
    {
        QFETCH(int, taal);
        QFETCH(QString, sql);
        QFETCH(QString, teks);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Jan"));
        int r = Ry(w, QStringLiteral("Jan"));
        Lys(w)->editCell(r, 4, QStringLiteral("55"));
        Klik(Items(w), RyVanItem(Items(w), T(2, "S", 13)));
        Items(w)->editCell(RyVanItem(Items(w), T(43, "S", 13)), 0, QStringLiteral("1.40"));
        p.gids().sql(QStringLiteral("Tdd00.mdb"), sql);
        const int voor = Tel(p.gids(), QStringLiteral("select count(*) from Atld37"));
        p.vee();
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QCOMPARE(p.tekste(), QStringList{teks});
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where Bnom = 55")), 0);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37")), voor);
        QCOMPARE(w->Besig, 0);
        // The typing is on screen still, in the row selected; a second save
        // stores it over what the other copy stored, and says nothing. (An
        // athlete gone since stands as a new row: its save adds him again.)
        QCOMPARE(Lys(w)->text(Lys(w)->row(), 4), QStringLiteral("55"));
        if (sql.startsWith(QLatin1String("delete"))) {
            QCOMPARE(Lys(w)->text(Lys(w)->row(), 7), QStringLiteral("-1"));
            return;
        }
        QCOMPARE(Items(w)->text(RyVanItem(Items(w), T(43, "S", 13)), 0), QStringLiteral("1.40"));
        QCOMPARE(Items(w)->text(RyVanItem(Items(w), T(2, "S", 13)), 16), QStringLiteral("x"));
        p.vee();
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QVERIFY2(p.tekste().isEmpty(), qPrintable(p.tekste().join(QLatin1Char('|'))));
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where Bnom = 55")), 1);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = 20001 and tnom = ? and PB2 = 1.4"),
                     {T(43, "S", 13)}),
                 1);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = 20001 and tnom = ?"), {T(2, "S", 13)}),
                 1);
    }

    // Another copy changes what the user did not type (another entry's seed
    // time, the athlete's ID, his heat and lane): the save writes what was
    // typed and the other copy's values stay.
    void untypedKept_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("Afrikaans") << 0;
        QTest::newRow("English") << 3;
    }
    void untypedKept()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Jan"));
        const int r = Ry(w, QStringLiteral("Jan"));
        Lys(w)->editCell(r, 4, QStringLiteral("55"));
        Items(w)->editCell(RyVanItem(Items(w), T(43, "S", 13)), 0, QStringLiteral("1.40"));
        p.gids().sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("update Atld37 set PB1 = '9.00', PB2 = 9 where nommer = 20001 "
                                                                  "and tnom = ?"),
                     {T(46, "S", 13)});
        p.gids().sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("update Atld37 set Been = 3, Baan = 2 where nommer = 20001 "
                                                                  "and tnom = ?"),
                     {T(43, "S", 13)});
        p.vee();
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QVERIFY2(p.tekste().isEmpty(), qPrintable(p.tekste().join(QLatin1Char('|'))));
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where Bnom = 55")), 1);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = 20001 and tnom = ? and PB2 = 9"),
                     {T(46, "S", 13)}),
                 1);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = 20001 and tnom = ? and PB2 = 1.4 "
                                              "and Been = 3 and Baan = 2"),
                     {T(43, "S", 13)}),
                 1);
    }

    void newNumberFromTable_data()
    {
        QTest::addColumn<QString>("orde");
        // a/e: "New" in the Afrikaans / English window; A/E: its save;
        // o: another copy of the program stores athlete 2 with an entry.
        QTest::newRow("both new, afr saves first") << "aeAE";
        QTest::newRow("both new, eng saves first") << "eaEA";
        QTest::newRow("eng new after the afr save") << "aAeE";
        QTest::newRow("another program between new and save") << "aoA";
    }
    // Two windows (or two copies of the program) adding an athlete to one
    // team: each gets its own number, the team's highest + 1 at the save,
    // and keeps its own entries.
    void newNumberFromTable()
    {
        QFETCH(QString, orde);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, EenAtleet);
        HoofVenster *a = p.afr();
        HoofVenster *e = p.eng();
        KiesSpan(a, kSpan);
        KiesSpan(e, kSpan);
        const int honderd = T(1, "S", 13), tweehonderd = T(2, "S", 13);
        int ra = -1, re = -1;
        p.vee();
        for (QChar c : orde) {
            switch (c.unicode()) {
            case 'a': ra = NuweRy(a); break;
            case 'e': re = NuweRy(e); break;
            case 'A': TikEnStoor(a, ra, QStringLiteral("Anna"), honderd); break;
            case 'E': TikEnStoor(e, re, QStringLiteral("Koos"), tweehonderd); break;
            case 'o':
                Atleet(p.gids(), kSpan, 2, QStringLiteral("Ander"), QStringLiteral("Program"), QStringLiteral("S"), 13);
                Inskrywing(p.gids(), 20002, tweehonderd);
                break;
            }
        }
        QVERIFY(p.tekste().isEmpty());
        auto &d = p.gids();
        QCOMPARE(Tel(d, QStringLiteral("select count(*) from Atld30 where SpanNo = 20")), 3);
        QCOMPARE(Tel(d, QStringLiteral("select count(distinct nommer) from Atld30 where SpanNo = 20")), 3);
        const int anna = Waarde(d, QStringLiteral("select nommer from Atld30 where SpanNo = 20 and Naam = 'Anna'")).toInt();
        const int ander = orde.contains(QLatin1Char('o'))
                              ? 2
                              : Waarde(d, QStringLiteral("select nommer from Atld30 where SpanNo = 20 and Naam = 'Koos'")).toInt();
        QCOMPARE(QSet<int>({anna, ander}), QSet<int>({2, 3}));
        // Each athlete's own entry, under its own key.
        QCOMPARE(Inskrywings(d, 20000 + anna), 1);
        QCOMPARE(Tel(d, QStringLiteral("select count(*) from Atld37 where nommer = ? and tnom = ?"), {20000 + anna, honderd}), 1);
        QCOMPARE(Inskrywings(d, 20000 + ander), 1);
        QCOMPARE(Tel(d, QStringLiteral("select count(*) from Atld37 where nommer = ? and tnom = ?"), {20000 + ander, tweehonderd}),
                 1);
        // The windows show the numbers stored and the athlete's own entry.
        QCOMPARE(Lys(a)->text(ra, 6), QString::number(anna));
        QCOMPARE(Tab(a).HuidigeAtleet(), 20000 + anna);
        QCOMPARE(Items(a)->text(RyVanItem(Items(a), honderd), 16), QStringLiteral("x"));
        QCOMPARE(Items(a)->text(RyVanItem(Items(a), tweehonderd), 16), QString());
        QCOMPARE(Tab(a).lblItm->text(), QStringLiteral("Items:  1"));
        if (re > 0) {
            QCOMPARE(Lys(e)->text(re, 6), QString::number(ander));
            QCOMPARE(Items(e)->text(RyVanItem(Items(e), tweehonderd), 16), QStringLiteral("x"));
            QCOMPARE(Items(e)->text(RyVanItem(Items(e), honderd), 16), QString());
            QCOMPARE(Tab(e).lblItm->text(), QStringLiteral("Events:  1"));
        }
        // The next new row in either window goes above both.
        QCOMPARE(Lys(a)->text(NuweRy(a), 6), QStringLiteral("4"));
        QCOMPARE(Lys(e)->text(NuweRy(e), 6), QStringLiteral("4"));
    }

    // A bib number that is not a number is refused with a message.
    void bibNotANumber()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.eng();
        KiesSpan(w, kSpan);
        const int r = Ry(w, QStringLiteral("Jan"));
        Lys(w)->editCell(r, 4, QStringLiteral("12A"));
        Lys(w)->editCell(r, 0, QStringLiteral("Johan"));
        Lys(w)->clickCell(r, 0);
        p.vee();
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QCOMPARE(p.tekste(), QStringList{QStringLiteral("The number \"12A\" is not a number. Nothing was saved.")});
        QCOMPARE(Waarde(p.gids(), QStringLiteral("select Naam from Atld30 where SpanNo = 20 and nommer = 1")).toString(),
                 QStringLiteral("Jan"));
    }

    // Numbers out of range or malformed in the athlete's row or a typed
    // personal best: refused with a message naming the field, nothing is
    // written. A decimal comma reads as a point.
    void badNumbers_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("kol"); // athlete-list column, or -1 for the 100m PB
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("boodskap"); // "" when stored
        QTest::newRow("age 1e308") << 3 << 3 << "1e308" << "The age must lie between 1 - 120. Nothing was saved.";
        QTest::newRow("age -5") << 0 << 3 << "-5" << "Die ouderdom moet tussen 1 - 120 wees. Niks is gestoor nie.";
        QTest::newRow("age 14x") << 3 << 3 << "14x" << "The age must be a number. Nothing was saved.";
        QTest::newRow("age empty") << 3 << 3 << "" << "The age must be a number. Nothing was saved.";
        QTest::newRow("bib 1e308") << 3 << 4 << "1e308" << "The number must lie between 0 - 999999. Nothing was saved.";
        QTest::newRow("bib -5") << 0 << 4 << "-5" << "Die nommer moet tussen 0 - 999999 wees. Niks is gestoor nie.";
        QTest::newRow("bib 1,5") << 3 << 4 << "1,5" << "The number must be a whole number (0 - 999999). Nothing was saved.";
        QTest::newRow("pb 1e308") << 3 << -1 << "1e308"
                                  << "The PB of 100 B-13 must lie between 0 - 1000000. Nothing was saved.";
        QTest::newRow("pb inf") << 3 << -1 << "inf" << "The PB of 100 B-13 must be a number. Nothing was saved.";
        QTest::newRow("pb nan") << 0 << -1 << "nan" << "Die PB van 100 S-13 moet 'n getal wees. Niks is gestoor nie.";
        QTest::newRow("pb x") << 3 << -1 << "x" << "The PB of 100 B-13 must be a number. Nothing was saved.";
        QTest::newRow("pb 1:2:3:4:5") << 0 << -1 << "1:2:3:4:5" << "Die PB van 100 S-13 moet 'n getal wees. Niks is gestoor nie.";
        QTest::newRow("pb -5.5") << 3 << -1 << "-5.5"
                                 << "The PB of 100 B-13 must lie between 0 - 1000000. Nothing was saved.";
        QTest::newRow("pb 500:00:00:00") << 3 << -1 << "500:00:00:00"
                                         << "The PB of 100 B-13 must lie between 0 - 1000000. Nothing was saved.";
        QTest::newRow("age 14") << 3 << 3 << "14" << "";
        QTest::newRow("bib 105") << 0 << 4 << " 105 " << "";
    }
    void badNumbers()
    {
        QFETCH(int, taal);
        QFETCH(int, kol);
        QFETCH(QString, teks);
        QFETCH(QString, boodskap);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Jan"));
        const int r = Ry(w, QStringLiteral("Jan"));
        const QString voor = Waarde(p.gids(), QStringLiteral("select Naam || Oud || Bnom from Atld30 where SpanNo = 20 and nommer = 1"))
                                 .toString();
        const int inskrywingsVoor = Inskrywings(p.gids(), 20001);
        Lys(w)->editCell(r, 0, QStringLiteral("Johan"));
        if (kol >= 0)
            Lys(w)->editCell(r, kol, teks);
        else
            Items(w)->editCell(RyVanItem(Items(w), T(1, "S", 13)), 0, teks);
        p.vee();
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        if (boodskap.isEmpty()) {
            // Only the questions about the entries of the old age group.
            for (const auto &b : p.boodskappe)
                QCOMPARE(b.knoppies, desktop::Knoppies::YesNo);
            QCOMPARE(Waarde(p.gids(), QStringLiteral("select Naam from Atld30 where SpanNo = 20 and nommer = 1")).toString(),
                     QStringLiteral("Johan"));
            const QString veld = kol == 3 ? QStringLiteral("Oud") : QStringLiteral("Bnom");
            QCOMPARE(Waarde(p.gids(), QStringLiteral("select %1 from Atld30 where SpanNo = 20 and nommer = 1").arg(veld)).toInt(),
                     int(TeksGetal(teks)));
            return;
        }
        QCOMPARE(p.tekste(), QStringList{boodskap});
        QCOMPARE(Waarde(p.gids(), QStringLiteral("select Naam || Oud || Bnom from Atld30 where SpanNo = 20 and nommer = 1"))
                     .toString(),
                 voor);
        QCOMPARE(Inskrywings(p.gids(), 20001), inskrywingsVoor);
    }

    // A personal best with a decimal comma is stored with a point.
    void personalBestComma()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Jan"));
        Items(w)->editCell(RyVanItem(Items(w), T(43, "S", 13)), 0, QStringLiteral("1,52"));
        p.vee();
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QCOMPARE(p.tekste(), QStringList());
        QCOMPARE(Waarde(p.gids(), QStringLiteral("select PB1 from Atld37 where nommer = 20001 and tnom = ?"), {T(43, "S", 13)})
                     .toString(),
                 QStringLiteral("1.52"));
        QCOMPARE(Waarde(p.gids(), QStringLiteral("select PB2 from Atld37 where nommer = 20001 and tnom = ?"), {T(43, "S", 13)})
                     .toDouble(),
                 1.52);
    }

    // Names and ID have the one limit of every stored name: longer ones are
    // refused with a message, never cut.
    void longTexts_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("kol");
        QTest::addColumn<int>("lengte");
        QTest::addColumn<QString>("boodskap");
        QTest::newRow("name 10000") << 3 << 0 << 10000 << "The name is longer than 255 characters. Nothing was saved.";
        QTest::newRow("surname 256") << 0 << 1 << 256 << "Die van is langer as 255 karakters. Niks is gestoor nie.";
        QTest::newRow("ID 300") << 3 << 8 << 300 << "The ID is longer than 255 characters. Nothing was saved.";
        QTest::newRow("name 255") << 0 << 0 << 255 << "";
    }
    void longTexts()
    {
        QFETCH(int, taal);
        QFETCH(int, kol);
        QFETCH(int, lengte);
        QFETCH(QString, boodskap);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Jan"));
        const int r = Ry(w, QStringLiteral("Jan"));
        const QString teks(lengte, QLatin1Char('a'));
        Lys(w)->editCell(r, kol, teks);
        p.vee();
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        const QString veld = kol == 0 ? QStringLiteral("Naam") : kol == 1 ? QStringLiteral("Van") : QStringLiteral("ID");
        const QString gestoor =
            Waarde(p.gids(), QStringLiteral("select %1 from Atld30 where SpanNo = 20 and nommer = 1").arg(veld)).toString();
        if (boodskap.isEmpty()) {
            QCOMPARE(p.tekste(), QStringList());
            QCOMPARE(gestoor, teks);
        } else {
            QCOMPARE(p.tekste(), QStringList{boodskap});
            QVERIFY(gestoor.size() < 100);
        }
    }

    // A team row added on the teams tab and not yet saved: no athlete can
    // be added to it (an athlete of an unsaved team would be listed nowhere).
    void unsavedTeam_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("grid"); // the team grid clicked: 0 athletes tab, 1 teams tab
        QTest::newRow("afr athletes tab") << 0 << 0;
        QTest::newRow("eng teams tab") << 3 << 1;
    }
    void unsavedTeam()
    {
        QFETCH(int, taal);
        QFETCH(int, grid);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        Knop(w, QStringLiteral("cmdNSpan"))->click();
        grid::Grid *span = toets::Kry<grid::Grid>(w, QStringLiteral("flxSpan(%1)").arg(grid));
        span->clickCell(span->rows() - 1, 0);
        const int rye = Lys(w)->rows();
        p.vee();
        Knop(w, QStringLiteral("cmdNAtleet"))->click();
        QCOMPARE(p.tekste(), QStringList{taal == 0 ? QStringLiteral("Stoor eers die span; voeg dan sy atlete by.")
                                                  : QStringLiteral("Save the team first, then add its athletes.")});
        QCOMPARE(Lys(w)->rows(), rye);
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo not in (select nommer from Atld20)")), 0);
    }
};

QTEST_MAIN(TstStoor)
#include "tst_stoor.moc"
