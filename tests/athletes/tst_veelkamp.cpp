// Multi-event registration: entries without a result go, entries with a
// result stay, one entry per multi-event program row of the athlete's sex
// and exact age, and the athlete's own row is saved.

#include "athletes/atleethulp.h"

#include <QtTest>

using namespace hulp;
using toets::ProgramLoop;

namespace {

int T(int kind, const char *sm, int oud) { return suite::ItemNommer(kind, QString::fromLatin1(sm), oud); }

// The sample meet's multi-event: five program rows for girls of 17 (100m
// hurdles, high jump, shot put, long jump, 800m), round code 5.
const int kSoorte[] = {8, 43, 46, 42, 4};

void Data(toets::Gids &g)
{
    Span(g, kSpan, QStringLiteral("Toetsspan"));
    Atleet(g, kSpan, 1, QStringLiteral("Mia"), QStringLiteral("Nel"), QStringLiteral("M"), 17, 21);
    Atleet(g, kSpan, 2, QStringLiteral("Ruan"), QStringLiteral("Smit"), QStringLiteral("S"), 17, 22);
    Atleet(g, kSpan, 3, QStringLiteral("Ilse"), QStringLiteral("Kruger"), QStringLiteral("M"), 25, 23);
    Inskrywing(g, 20001, T(1, "M", 17), 0, 3, QStringLiteral("12.90"), 12.9);
    Inskrywing(g, 20001, T(2, "M", 17), 0, 3);
    Inskrywing(g, 20001, T(3, "M", 17), 0, 0);
    Inskrywing(g, 20001, T(5, "M", 17), 0.1, 1); // did not start
    Inskrywing(g, 20001, T(43, "M", 17), 1.55, 5); // the high jump of the multi-event, done
    Inskrywing(g, 20002, T(1, "S", 17), 0, 3);
}

const QString kGeenPas[2] = {
    QStringLiteral("Die program het geen veelkamp items vir hierdie atleet se geslag en ouderdomsgroep nie. "
                   "Niks is verander nie."),
    QStringLiteral("The program has no multi-events for this athlete's gender and age group. Nothing was changed.")};

// Men of 25 and older: a heptathlon for the age group 25 on the program
// (round code 7), four of its items; men of 27, 30 and 37, each with two
// entries without a result.
const int kSewekamp[] = {1, 42, 43, 46};
void DataVolwasse(toets::Gids &g)
{
    Data(g);
    for (int soort : kSewekamp)
        g.sql(QStringLiteral("Tdd00.mdb"),
              QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak, Tyd) VALUES (60, ?, ?, 7, '15:00')"),
              {QString::number(soort), T(soort, "S", 25)});
    const int oud[] = {25, 27, 30, 37};
    for (int a = 0; a < 4; ++a) {
        Atleet(g, kSpan, 11 + a, QStringLiteral("Man%1").arg(oud[a]), QStringLiteral("Venter"), QStringLiteral("S"), oud[a]);
        Inskrywing(g, 20011 + a, T(1, "S", 25), 0, 0);
        Inskrywing(g, 20011 + a, T(2, "S", 25), 0, 0);
    }
}

int Tel37(toets::Gids &g, int sleutel, const QString &waar = QStringLiteral("1=1"))
{
    return Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = ? and ") + waar, {sleutel});
}

} // namespace

class TstVeelkamp : public QObject {
    Q_OBJECT
private slots:
    void registration_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("Afrikaans") << 0;
        QTest::newRow("English") << 3;
    }
    void registration()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        QPushButton *knop = Knop(w, QStringLiteral("cmdVeelkamp"));
        QVERIFY(knop->isEnabled());
        QCOMPARE(knop->text(), taal == 0 ? QStringLiteral("Veelkamp") : QStringLiteral("Multi Event"));
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Mia"));
        QCOMPARE(Lys(w)->text(Ry(w, QStringLiteral("Mia")), 2), taal == 0 ? QStringLiteral("D") : QStringLiteral("G"));
        p.vee();
        for (int keer = 0; keer < 2; ++keer) {
            knop->click();
            QCOMPARE(p.tekste().value(keer), taal == 0 ? QStringLiteral("Nie veelkamp items sal vir hierdie atleet geskraap word.")
                                                      : QStringLiteral("Non-multi events for this athlete will be removed."));
            auto &g = p.gids();
            // The entries with a result stay; the others are gone.
            QCOMPARE(Tel37(g, 20001, QStringLiteral("Pres > 0")), 2);
            QCOMPARE(Tel37(g, 20001, QStringLiteral("Uvlak < 5")), 1);
            // One entry per multi-event row; the high jump done already is
            // not entered twice.
            QCOMPARE(Tel37(g, 20001, QStringLiteral("Uvlak = 5")), 5);
            for (int soort : kSoorte)
                QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20001 and tnom = ? and Uvlak = 5"),
                             {T(soort, "M", 17)}),
                         1);
            QCOMPARE(Tel37(g, 20001, QStringLiteral("Uvlak = 5 and Pres = 0 and Plek = 0 and Been = 0 and Baan = 0 "
                                                    "and Wind = 0 and Rk = ' ' and PB1 is null")),
                     4);
            QCOMPARE(Tel37(g, 20001), 6);
            QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld30 where SpanNo = 20 and nommer = 1 and SM = 'M'")), 1);
        }
        QCOMPARE(p.boodskappe.size(), 2);
        // The grid shows the athlete's entries again.
        QCOMPARE(Items(w)->text(RyVanItem(Items(w), T(46, "M", 17)), 16), QStringLiteral("x"));
        QCOMPARE(Tab(w).HuidigeAtleet(), 20001);
    }

    void secondPressKeepsDraw_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("Afrikaans") << 0;
        QTest::newRow("English") << 3;
    }
    // The multi-event entries drawn and seeded after the first press: a
    // second press keeps each entry it keeps as stored (the same record,
    // its heat, lane and seed time).
    void secondPressKeepsDraw()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Mia"));
        QPushButton *knop = Knop(w, QStringLiteral("cmdVeelkamp"));
        knop->click();
        auto &g = p.gids();
        QCOMPARE(Tel37(g, 20001, QStringLiteral("Uvlak = 5")), 5);
        const QString stel = QStringLiteral("update Atld37 set Been = ?, Baan = ?, PB1 = ?, PB2 = ? "
                                            "where nommer = 20001 and tnom = ? and Uvlak = 5");
        g.sql(QStringLiteral("Tdd00.mdb"), stel, {1, 4, QStringLiteral("15.20"), 15.2, T(8, "M", 17)});
        g.sql(QStringLiteral("Tdd00.mdb"), stel, {2, 3, QStringLiteral("2:31.00"), 151.0, T(4, "M", 17)});
        const QString rye = QStringLiteral("select group_concat(rowid) from (select rowid from Atld37 where nommer = 20001 "
                                           "order by rowid)");
        const QString voor = Waarde(g, rye).toString();
        p.vee();
        knop->click();
        QCOMPARE(p.tekste().size(), 1);
        QCOMPARE(Waarde(g, rye).toString(), voor);
        QCOMPARE(Tel37(g, 20001, QStringLiteral("Been = 1 and Baan = 4 and PB1 = '15.20' and PB2 = 15.2")), 1);
        QCOMPARE(Tel37(g, 20001, QStringLiteral("Been = 2 and Baan = 3 and PB1 = '2:31.00' and PB2 = 151")), 1);
        QCOMPARE(Tel37(g, 20001), 6);
    }

    void no()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Mia"));
        p.antwoord = desktop::Antwoord::No;
        Knop(w, QStringLiteral("cmdVeelkamp"))->click();
        QCOMPARE(Tel37(p.gids(), 20001), 5);
        QCOMPARE(Tel37(p.gids(), 20001, QStringLiteral("Uvlak = 5")), 1);
    }

    void sexAndExactAge_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("letter"); // typed before the registration, or "" to keep
        QTest::addColumn<int>("sleutel");
        QTest::addColumn<int>("ingeskryf");
        QTest::addColumn<QString>("sm");
        QTest::addColumn<bool>("naKeuse"); // the letter typed after the row was selected
        QTest::addColumn<QString>("geslag"); // HuidigeGeslag afterwards
        QTest::newRow("afr boy gets no girls' items") << 0 << "Ruan" << "" << 20002 << 0 << "S" << false << "S";
        QTest::newRow("eng man M reads male") << 3 << "Ruan" << "M" << 20002 << 0 << "S" << false << "S";
        QTest::newRow("eng woman of 25") << 3 << "Ilse" << "" << 20003 << 0 << "M" << false << "M";
        QTest::newRow("afr boy typed as girl") << 0 << "Ruan" << "D" << 20002 << 5 << "M" << false << "M";
        QTest::newRow("eng boy typed as girl") << 3 << "Ruan" << "G" << 20002 << 5 << "M" << false << "M";
        // The letter typed after the selection: the registration reads the
        // cell itself.
        QTest::newRow("afr boy typed as woman after selection") << 0 << "Ruan" << "V" << 20002 << 5 << "M" << true << "M";
        QTest::newRow("eng woman typed as man after selection") << 3 << "Ilse" << "M" << 20003 << 0 << "S" << true << "S";
    }
    void sexAndExactAge()
    {
        QFETCH(int, taal);
        QFETCH(QString, naam);
        QFETCH(QString, letter);
        QFETCH(int, sleutel);
        QFETCH(int, ingeskryf);
        QFETCH(QString, sm);
        QFETCH(bool, naKeuse);
        QFETCH(QString, geslag);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        const int r = Ry(w, naam);
        if (naKeuse)
            Lys(w)->clickCell(r, 0);
        if (!letter.isEmpty())
            Lys(w)->editCell(r, 2, letter);
        if (!naKeuse)
            Lys(w)->clickCell(r, 0);
        const int ander = Tel37(p.gids(), sleutel, QStringLiteral("Uvlak < 5"));
        p.vee();
        Knop(w, QStringLiteral("cmdVeelkamp"))->click();
        if (ingeskryf > 0) {
            QCOMPARE(p.tekste(), QStringList{taal == 0 ? QStringLiteral("Nie veelkamp items sal vir hierdie atleet geskraap word.")
                                                      : QStringLiteral("Non-multi events for this athlete will be removed.")});
            QCOMPARE(Tel37(p.gids(), sleutel, QStringLiteral("Uvlak < 5")), 0);
        } else {
            // Nothing fits: no question, and the entries stay.
            QCOMPARE(p.tekste(), QStringList{kGeenPas[taal == 0 ? 0 : 1]});
            QCOMPARE(Tel37(p.gids(), sleutel, QStringLiteral("Uvlak < 5")), ander);
        }
        QCOMPARE(Tel37(p.gids(), sleutel, QStringLiteral("Uvlak = 5")), ingeskryf);
        // The athlete's record is written with the registration only.
        if (ingeskryf > 0)
            QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20 and nommer = ? and SM = ?"),
                         {sleutel - 20000, sm}),
                     1);
        QCOMPARE(w->HuidigeGeslag, geslag);
    }

    // The items of an adult are those of his age group (above 25 the age
    // rounded down to a multiple of 5), as in the entry grids; where no
    // multi-event fits, nothing is deleted and a message says so.
    void adultAgeGroup_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("oud");
        QTest::addColumn<int>("ingeskryf");
        QTest::newRow("25") << 0 << 25 << 4;
        QTest::newRow("27 in group 25") << 0 << 27 << 4;
        QTest::newRow("27 in group 25, English") << 3 << 27 << 4;
        QTest::newRow("30: no heptathlon") << 0 << 30 << 0;
        QTest::newRow("37: no heptathlon, English") << 3 << 37 << 0;
    }
    void adultAgeGroup()
    {
        QFETCH(int, taal);
        QFETCH(int, oud);
        QFETCH(int, ingeskryf);
        for (int soort : kSewekamp)
            QVERIFY(T(soort, "S", 25) > 0);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, DataVolwasse);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        const QString naam = QStringLiteral("Man%1").arg(oud);
        QVERIFY(Ry(w, naam) > 0);
        KiesAtleet(w, naam);
        const int sleutel = 20011 + (oud == 25 ? 0 : oud == 27 ? 1 : oud == 30 ? 2 : 3);
        p.vee();
        Knop(w, QStringLiteral("cmdVeelkamp"))->click();
        if (ingeskryf > 0) {
            QCOMPARE(p.tekste().size(), 1); // the question
            QCOMPARE(Tel37(p.gids(), sleutel, QStringLiteral("Uvlak = 0")), 0);
            QCOMPARE(Tel37(p.gids(), sleutel, QStringLiteral("Uvlak = 7")), ingeskryf);
            for (int soort : kSewekamp)
                QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = ? and tnom = ? and Uvlak = 7"),
                             {sleutel, T(soort, "S", 25)}),
                         1);
            // The entry grid shows them.
            QCOMPARE(Items(w)->text(RyVanItem(Items(w), T(43, "S", 25)), 16), QStringLiteral("x"));
        } else {
            QCOMPARE(p.tekste(), QStringList{kGeenPas[taal == 0 ? 0 : 1]});
            QCOMPARE(Tel37(p.gids(), sleutel), 2);
            QCOMPARE(Tel37(p.gids(), sleutel, QStringLiteral("Uvlak = 0")), 2);
        }
    }

    // A row never saved: the entries go under its key, its record is added,
    // and a second registration edits that record.
    void unsavedRow()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Mia"));
        Knop(w, QStringLiteral("cmdNAtleet"))->click();
        const int r = Lys(w)->rows() - 1;
        Lys(w)->editCell(r, 0, QStringLiteral("Zoe"));
        Lys(w)->editCell(r, 1, QStringLiteral("Meyer"));
        Lys(w)->editCell(r, 2, QStringLiteral("D"));
        Lys(w)->editCell(r, 3, QStringLiteral("17"));
        Lys(w)->clickCell(r, 0);
        for (int keer = 0; keer < 2; ++keer) {
            Knop(w, QStringLiteral("cmdVeelkamp"))->click();
            QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20 and nommer = 4 "
                                                  "and Naam = 'Zoe' and SM = 'M' and Oud = 17")),
                     1);
            QCOMPARE(Tel37(p.gids(), 20004, QStringLiteral("Uvlak = 5")), 5);
        }
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20")), 4);
    }

    // An athlete stored by another copy of the program after "New" keeps
    // its number and its entry: the new row takes the next number.
    void unsavedRowNumberFromTable()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.eng();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Mia"));
        Knop(w, QStringLiteral("cmdNAtleet"))->click();
        const int r = Lys(w)->rows() - 1;
        QCOMPARE(Lys(w)->text(r, 6), QStringLiteral("4"));
        Atleet(p.gids(), kSpan, 4, QStringLiteral("Ander"), QStringLiteral("Program"), QStringLiteral("M"), 17);
        Inskrywing(p.gids(), 20004, T(1, "M", 17));
        Lys(w)->editCell(r, 0, QStringLiteral("Zoe"));
        Lys(w)->editCell(r, 2, QStringLiteral("G"));
        Lys(w)->editCell(r, 3, QStringLiteral("17"));
        Lys(w)->clickCell(r, 0);
        Knop(w, QStringLiteral("cmdVeelkamp"))->click();
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20 and nommer = 5 and Naam = 'Zoe'")), 1);
        QCOMPARE(Tel37(p.gids(), 20005, QStringLiteral("Uvlak = 5")), 5);
        QCOMPARE(Tel37(p.gids(), 20004), 1);
        QCOMPARE(Lys(w)->text(r, 6), QStringLiteral("5"));
        QCOMPARE(Tab(w).HuidigeAtleet(), 20005);
    }
};

QTEST_MAIN(TstVeelkamp)
#include "tst_veelkamp.moc"
