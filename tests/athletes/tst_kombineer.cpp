// Combining two records: the merge of duplicates, the link across two age
// groups with its questions, and unlinking.

#include "athletes/atleethulp.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

using namespace hulp;
using toets::ProgramLoop;
using desktop::Antwoord;

namespace {

// Builds an item number from a kind, a letter and an age through suite::ItemNommer, reading the
// letter as Latin-1. The tests use kind 1 for the 100m and kind 2 for the 200m.
int T(int kind, const char *sm, int oud) { return suite::ItemNommer(kind, QString::fromLatin1(sm), oud); }

// Each athlete is built to hit one case of the combine. Athletes 1 and 2 share names, letter and
// age 13, so they merge. Athlete 3 differs only in age (14), so it links with 1. Athlete 4 has
// surname "Nell" and age 15, which raises the names question. Athlete 5 has letter M, and athletes
// 6 and 7 are aged 19 and 20; both pairs are refused. Only athlete 1 has an ID, so a merge that
// keeps 1 must keep "ID1".
void Data(toets::Gids &g)
{
    Span(g, kSpan, QStringLiteral("Toetsspan"));
    Atleet(g, kSpan, 1, QStringLiteral("Jan"), QStringLiteral("Nel"), QStringLiteral("S"), 13, 1, QString(), QStringLiteral("ID1"));
    Atleet(g, kSpan, 2, QStringLiteral("Jan"), QStringLiteral("Nel"), QStringLiteral("S"), 13, 2);
    Atleet(g, kSpan, 3, QStringLiteral("Jan"), QStringLiteral("Nel"), QStringLiteral("S"), 14, 3);
    Atleet(g, kSpan, 4, QStringLiteral("Jan"), QStringLiteral("Nell"), QStringLiteral("S"), 15, 4);
    Atleet(g, kSpan, 5, QStringLiteral("Anri"), QStringLiteral("Botha"), QStringLiteral("M"), 13, 5);
    Atleet(g, kSpan, 6, QStringLiteral("Piet"), QStringLiteral("Smit"), QStringLiteral("S"), 19, 6);
    Atleet(g, kSpan, 7, QStringLiteral("Piet"), QStringLiteral("Smit"), QStringLiteral("S"), 20, 7);
    // Entry keys are 20000 plus the athlete number, so 20002 belongs to athlete 2. Its first entry
    // carries a result of 12.3, heat 3, lane 4 and seed time "12.50". The merge test checks that
    // these values arrive unchanged under 20001.
    Inskrywing(g, 20002, T(1, "S", 13), 12.3, 0, QStringLiteral("12.50"), 12.5, 3, 4);
    Inskrywing(g, 20002, T(43, "S", 13));
    // Athlete 1 starts with one entry and athlete 2 with two, so a merge of 2 into 1 must leave
    // three.
    Inskrywing(g, 20001, T(2, "S", 13));
}

// Finds the list row whose column 6 holds the given athlete number. The search starts at row 1, so
// row 0 is never returned. Returns -1 when no row matches, which the tests use to show that a
// merged record has left the list.
int RyNo(HoofVenster *w, int nommer)
{
    for (int r = 1; r < Lys(w)->rows(); ++r)
        if (int(TeksGetal(Lys(w)->text(r, 6))) == nommer)
            return r;
    return -1;
}

// Combine on row a, then Complete on row b.
void Kombineer(HoofVenster *w, int a, int b)
{
    // Marks A by clicking its first cell. Once cmdKomb has been clicked, the next marked row is B.
    Lys(w)->clickCell(a, 0);
    Knop(w, QStringLiteral("cmdKomb"))->click();
    // A failed QVERIFY returns only from this helper. The failure is recorded and the calling test
    // carries on.
    QVERIFY(!Tab(w).fraKombi->isHidden());
    Lys(w)->clickCell(b, 0);
    Knop(w, QStringLiteral("cmdKVoltooi"))->click();
    // The combine frame must close whether the combine went through or was refused, since the
    // refusal tests also pass through here.
    QVERIFY(Tab(w).fraKombi->isHidden());
}

QString Skakel(toets::Gids &g, int nommer)
{
    // The Span column of a team-20 record holds the linked partner's key, written with a leading
    // blank (" 20003"). The checks read it back as an empty string when nothing is linked.
    return Waarde(g, QStringLiteral("select Span from Atld30 where SpanNo = 20 and nommer = ?"), {nommer}).toString();
}

} // namespace

class TstKombineer : public QObject {
    Q_OBJECT
private slots:
    // Runs the merge once per language: taal 0 selects the Afrikaans window and 3 the English one.
    void merge_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("Afrikaans") << 0;
        QTest::newRow("English") << 3;
    }
    // Same letter and age: B's entries go to A, B's record goes, without a
    // question or a message.
    void merge()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        // Clears the recorded message texts, so that only texts raised by the combine are checked
        // below.
        p.vee();
        Kombineer(w, RyNo(w, 1), RyNo(w, 2));
        QVERIFY(p.tekste().isEmpty());
        auto &g = p.gids();
        // Worked numbers: 20002 had two entries and 20001 one, so all 3 end up under 20001 and
        // none stay under 20002.
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20002")), 0);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20001")), 3);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20001 and Pres = 12.3 and Been = 3 "
                                       "and Baan = 4 and PB1 = '12.50'")),
                 1);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld30 where SpanNo = 20 and nommer = 2")), 0);
        // A is the record that survives, so its ID stays and B's record row is deleted.
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld30 where SpanNo = 20 and nommer = 1 and ID = 'ID1'")), 1);
        // The list is filled again, its first row selected.
        QCOMPARE(Lys(w)->rows(), 7);
        QCOMPARE(RyNo(w, 2), -1);
        QCOMPARE(Lys(w)->row(), 1);
        // The current athlete's key follows the same rule as the entries: 20000 plus the number
        // shown in column 6 of row 1.
        QCOMPARE(Tab(w).HuidigeAtleet(), 20000 + int(TeksGetal(Lys(w)->text(1, 6))));
    }

    // The rows set a precedence for the single 100m entry that survives in round 3. A result beats
    // a draw, a draw (heat and lane) beats a seed time, and a seed time beats nothing. When the
    // two entries tie at the same level, A's entry stays.
    void mergeOneEntryPerRound_data()
    {
        // Each record's 100m entry (round 3): result, heat, lane, seed time.
        QTest::addColumn<QList<double>>("a");
        QTest::addColumn<QList<double>>("b");
        QTest::addColumn<QString>("bly"); // whose entry stays
        QTest::newRow("B has a result") << QList<double>{0, 0, 0, 12.5} << QList<double>{12.3, 2, 4, 12.5} << "B";
        QTest::newRow("A has a result, B a draw") << QList<double>{12.3, 0, 0, 0} << QList<double>{0, 2, 4, 0} << "A";
        QTest::newRow("B has a draw") << QList<double>{0, 0, 0, 12.5} << QList<double>{0, 1, 3, 0} << "B";
        QTest::newRow("B has a seed time") << QList<double>{0, 0, 0, 0} << QList<double>{0, 0, 0, 12.5} << "B";
        QTest::newRow("both seed times") << QList<double>{0, 0, 0, 12.6} << QList<double>{0, 0, 0, 12.5} << "A";
        QTest::newRow("neither") << QList<double>{0, 0, 0, 0} << QList<double>{0, 0, 0, 0} << "A";
    }
    // Two records of one athlete both entered for the 100m: the merge keeps
    // one entry per item and round for the kept athlete. B's entry of
    // another round and of another item go to A.
    void mergeOneEntryPerRound()
    {
        QFETCH(QList<double>, a);
        QFETCH(QList<double>, b);
        QFETCH(QString, bly);
        // honderd is the 100m item number, used both in the inserts and in the checks.
        const int honderd = T(1, "S", 13);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, [&](toets::Gids &g) {
            Span(g, kSpan, QStringLiteral("Toetsspan"));
            Atleet(g, kSpan, 1, QStringLiteral("Jan"), QStringLiteral("Nel"), QStringLiteral("S"), 13, 1);
            Atleet(g, kSpan, 2, QStringLiteral("Jan"), QStringLiteral("Nel"), QStringLiteral("S"), 13, 2);
            // Place, points and wind are fixed at 0. Uvlak holds the round. Rk tags each row's
            // origin ("A", "B", "B0", "B2"), so the checks can tell which entry survived the
            // merge.
            const QString ins = QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Wind, "
                                               "Rk, PB1, PB2) VALUES (?,?,?,0,0,0,?,?,?,0,?,?,?)");
            // A seed time above 0 becomes its number text in PB1; otherwise PB1 is a single blank,
            // the same as the rows inserted with no seed time.
            auto pb1 = [](double pb) { return pb > 0 ? QString::number(pb) : QStringLiteral(" "); };
            g.sql(QStringLiteral("Tdd00.mdb"), ins, {20001, honderd, a[0], a[1], a[2], 3, QStringLiteral("A"), pb1(a[3]), a[3]});
            g.sql(QStringLiteral("Tdd00.mdb"), ins, {20002, honderd, b[0], b[1], b[2], 3, QStringLiteral("B"), pb1(b[3]), b[3]});
            // B's 100m entry in round 0 differs in round from A's, so it must move to A and not
            // compete with A's entry.
            g.sql(QStringLiteral("Tdd00.mdb"), ins, {20002, honderd, 0, 0, 0, 0, QStringLiteral("B0"), QStringLiteral(" "), 0});
            // B's 200m entry has no counterpart under A, so it too must move.
            g.sql(QStringLiteral("Tdd00.mdb"), ins,
                  {20002, T(2, "S", 13), 0, 0, 0, 0, QStringLiteral("B2"), QStringLiteral(" "), 0});
        });
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        p.vee();
        Kombineer(w, RyNo(w, 1), RyNo(w, 2));
        QVERIFY(p.tekste().isEmpty());
        auto &g = p.gids();
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20002")), 0);
        // Exactly one round-3 100m entry survives, and its Rk tag names the side the data row
        // expected.
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20001 and tnom = ? and Uvlak = 3"), {honderd}), 1);
        QCOMPARE(Waarde(g, QStringLiteral("select Rk from Atld37 where nommer = 20001 and tnom = ? and Uvlak = 3"), {honderd})
                     .toString(),
                 bly);
        // The winner's values must arrive whole: result, heat, lane and seed time (PB2).
        const QList<double> &k = bly == QLatin1String("A") ? a : b;
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20001 and tnom = ? and Uvlak = 3 "
                                       "and Pres = ? and Been = ? and Baan = ? and PB2 = ?"),
                     {honderd, k[0], k[1], k[2], k[3]}),
                 1);
        // The other-round and other-item entries of B are both re-keyed to 20001.
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20001 and Rk in ('B0', 'B2')")), 2);
        // No key, item and round triple occurs twice in the whole table after the merge.
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37")),
                 Tel(g, QStringLiteral("select count(*) from (select distinct nommer, tnom, Uvlak from Atld37)")));
        // The kept athlete shows his entries once: 100m (two rounds) and 200m.
        QCOMPARE(Lys(w)->rows(), 2);
        // Clicking the sole athlete row loads that athlete's entries into the item grid.
        Lys(w)->clickCell(1, 0);
        QCOMPARE(Tab(w).HuidigeAtleet(), 20001);
        // Three entries: the 100m in rounds 3 and 0, plus the 200m.
        QCOMPARE(Tab(w).lblItm->text(), QStringLiteral("Items:  3"));
        // Column 16 of the item grid shows "x" for each item the athlete is entered in.
        QCOMPARE(Items(w)->text(RyVanItem(Items(w), honderd), 16), QStringLiteral("x"));
        QCOMPARE(Items(w)->text(RyVanItem(Items(w), T(2, "S", 13)), 16), QStringLiteral("x"));
    }

    void link_data()
    {
        QTest::addColumn<int>("taal");
        // The four texts appear in this order: the age/letter notice, the yes/no question, the
        // link notice and the unlink notice.
        QTest::addColumn<QStringList>("tekste");
        QTest::newRow("Afrikaans") << 0
                                   << QStringList{"Verkeerde geslag of ouderdom.", "Is dit dieselfde atleet in twee ouderdomme?",
                                                  "Koppeling is gedoen.", "Ontkoppeling is gedoen."};
        QTest::newRow("English") << 3
                                 << QStringList{"Wrong gender or age.", "Is this the same athlete in two age groups?",
                                                "Linking was done.", "Delinking was done."};
    }
    // Same letter, other age: the link names each record's partner key with
    // its leading blank; the list shows "*" at its next fill; Unlink clears
    // both.
    void link()
    {
        QFETCH(int, taal);
        QFETCH(QStringList, tekste);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        p.vee();
        // Rows 1 and 3 differ only in age (13 and 14). That yields the notice, then the question,
        // then the link. The link shows that the loop's answer to the question was taken as yes.
        Kombineer(w, RyNo(w, 1), RyNo(w, 3));
        QCOMPARE(p.tekste(), tekste.mid(0, 3));
        // The second message, the question, must offer Yes and No buttons.
        QCOMPARE(p.boodskappe.at(1).knoppies, desktop::Knoppies::YesNo);
        // Each record names the other's key: record 1 gets " 20003" and record 3 gets " 20001".
        QCOMPARE(Skakel(p.gids(), 1), QStringLiteral(" 20003"));
        QCOMPARE(Skakel(p.gids(), 3), QStringLiteral(" 20001"));
        // Entries keep their keys; the list is not filled again.
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = 20001")), 1);
        // The "*" mark is still absent because the list has not been filled again.
        QCOMPARE(Lys(w)->text(RyNo(w, 1), 1), QStringLiteral("Nel"));
        // Selecting the team again refills the list, and the "*" appears on both partners.
        KiesSpan(w, kSpan);
        QCOMPARE(Lys(w)->text(RyNo(w, 1), 1), QStringLiteral("Nel*"));
        QCOMPARE(Lys(w)->text(RyNo(w, 3), 1), QStringLiteral("Nel*"));
        Lys(w)->clickCell(RyNo(w, 3), 0);
        // Unlink is enabled once a linked row is selected.
        QVERIFY(Knop(w, QStringLiteral("cmdOnt"))->isEnabled());
        p.vee();
        // Unlinking from record 3 also clears record 1's link.
        Knop(w, QStringLiteral("cmdOnt"))->click();
        QCOMPARE(p.tekste(), tekste.mid(3));
        QCOMPARE(Skakel(p.gids(), 1), QString());
        QCOMPARE(Skakel(p.gids(), 3), QString());
        // Again on the same row: nothing to clear, the notice again.
        Knop(w, QStringLiteral("cmdOnt"))->click();
        QCOMPARE(p.tekste(), (QStringList{tekste.at(3), tekste.at(3)}));
    }

    void namesDiffer_data()
    {
        // ja picks the answer given to the names question.
        QTest::addColumn<bool>("ja");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    // Different surnames: the names question; No links nothing, Yes gives
    // B the first athlete's names.
    void namesDiffer()
    {
        QFETCH(bool, ja);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        // Scripted answers: the first Yes goes to the same-athlete question, the second answer to
        // the names question. Their texts are collected in a.tekste.
        Antwoorde a({Antwoord::Yes, ja ? Antwoord::Yes : Antwoord::No});
        // Rows 1 and 4 differ in age (13 and 15) and in surname ("Nel" and "Nell").
        Kombineer(w, RyNo(w, 1), RyNo(w, 4));
        QCOMPARE(a.tekste, (QStringList{"Verkeerde geslag of ouderdom.", "Is dit dieselfde atleet in twee ouderdomme?",
                                        "Die name verskil en die eerste naam sal gebruik word.",
                                        ja ? "Koppeling is gedoen." : "Geen koppeling is gedoen nie."}));
        QCOMPARE(Skakel(p.gids(), 1), ja ? QStringLiteral(" 20004") : QString());
        QCOMPARE(Skakel(p.gids(), 4), ja ? QStringLiteral(" 20001") : QString());
        // Only a Yes overwrites B's surname with A's ("Nel"). A No leaves "Nell".
        QCOMPARE(Waarde(p.gids(), QStringLiteral("select Van from Atld30 where SpanNo = 20 and nommer = 4")).toString(),
                 ja ? QStringLiteral("Nel") : QStringLiteral("Nell"));
    }

    void refusals_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("tekste");
        // Athlete 5 has letter M and athlete 1 letter S, both aged 13, so the letter alone causes
        // the refusal.
        QTest::newRow("girl and boy of 13") << 5 << 1 << QStringList{"Verkeerde geslag of ouderdom."};
        QTest::newRow("boy of 19 and man of 20") << 6 << 7 << QStringList{"Verkeerde geslag of ouderdom."};
        // Combining a row with itself must pass silently: no text at all.
        QTest::newRow("same row") << 1 << 1 << QStringList{};
    }
    void refusals()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QStringList, tekste);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        p.vee();
        Kombineer(w, RyNo(w, a), RyNo(w, b));
        QCOMPARE(p.tekste(), tekste);
        // No refusal writes a link anywhere in team 20.
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20 and Span <> ''")), 0);
        // No refusal deletes a record: all seven remain.
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20")), 7);
    }

    void unsavedRows_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("nuutIsA");
        // The letter column gets "S" in the Afrikaans rows and "B" in the English ones.
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("oud");
        // ander is the stored partner: athlete 2 (age 13) for a merge, athlete 7 (age 20) for a
        // link with a row aged 21.
        QTest::addColumn<int>("ander");
        QTest::addColumn<QString>("teks");
        const QString af = QStringLiteral("Hierdie atleet is nog nie gestoor nie. Stoor eers die atleet en kombineer dan weer.");
        const QString en = QStringLiteral("This athlete has not been saved yet. First save the athlete and then combine again.");
        QTest::newRow("afr merge of the new row into a stored one") << 0 << false << "S" << "13" << 2 << af;
        QTest::newRow("eng merge of the new row into a stored one") << 3 << false << "B" << "13" << 2 << en;
        QTest::newRow("afr merge into the new row") << 0 << true << "S" << "13" << 2 << af;
        QTest::newRow("eng merge into the new row") << 3 << true << "B" << "13" << 2 << en;
        QTest::newRow("afr link with the new row") << 0 << false << "S" << "21" << 7 << af;
        QTest::newRow("eng link with the new row") << 3 << false << "B" << "21" << 7 << en;
    }
    // Rows never saved have nothing stored: combining or linking one is
    // refused with a message, whatever another copy of the program stored
    // meanwhile under the row's provisional number.
    void unsavedRows()
    {
        QFETCH(int, taal);
        QFETCH(bool, nuutIsA);
        QFETCH(QString, letter);
        QFETCH(QString, oud);
        QFETCH(int, ander);
        QFETCH(QString, teks);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan);
        // The new row is given number 8, one past the highest stored number, 7.
        const int nuut = NuweRy(w);
        QCOMPARE(Lys(w)->text(nuut, 6), QStringLiteral("8"));
        Lys(w)->editCell(nuut, 0, QStringLiteral("Jan"));
        Lys(w)->editCell(nuut, 1, QStringLiteral("Nel"));
        Lys(w)->editCell(nuut, 3, oud);
        Lys(w)->editCell(nuut, 2, letter);
        // Another copy stores an athlete with an entry under that number.
        Atleet(p.gids(), kSpan, 8, QStringLiteral("Sipho"), QStringLiteral("Dube"), QStringLiteral("S"), 13, 8);
        Inskrywing(p.gids(), 20008, T(2, "S", 13));
        // A click takes in what the other copy stored; the new row stays.
        Lys(w)->clickCell(RyNo(w, 1), 0);
        // The unsaved row stays last after the refresh.
        const int nuut2 = Lys(w)->rows() - 1;
        // Column 7 reads -1 for this never-saved row.
        QCOMPARE(Lys(w)->text(nuut2, 7), QStringLiteral("-1"));
        QCOMPARE(Lys(w)->text(nuut2, 0), QStringLiteral("Jan"));
        p.vee();
        if (nuutIsA)
            Kombineer(w, nuut2, RyNo(w, ander));
        else
            Kombineer(w, RyNo(w, ander), nuut2);
        // Only the last text is checked, since the link case may raise the age/letter notice
        // first.
        QCOMPARE(p.tekste().mid(p.tekste().size() - 1), QStringList{teks});
        auto &g = p.gids();
        // Eight records: the seven seeded ones plus the other copy's athlete 8. None were merged,
        // deleted or linked.
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld30 where SpanNo = 20")), 8);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld30 where SpanNo = 20 and Span <> ''")), 0);
        // The other copy's entry under 20008 stays where it is, and athlete 2's two entries stay
        // under 20002.
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20008")), 1);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20002")), 2);
        QCOMPARE(Lys(w)->text(nuut2, 7), QStringLiteral("-1"));
    }

    // Combine keeps the athlete it marked: after a sort the right records
    // merge; in another team's list nothing is combined.
    void markedAthleteKept()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        // Athlete 1 is marked as A before the list is reordered.
        Lys(w)->clickCell(RyNo(w, 1), 0);
        Knop(w, QStringLiteral("cmdKomb"))->click();
        // By bib number (equal to the athlete numbers here): Jan 1 moves up.
        Lys(w)->clickCell(1, 4);
        Knop(w, QStringLiteral("cmdSort"))->click();
        QCOMPARE(Kolom(Lys(w), 6), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        p.vee();
        // The rows have moved, so B is found by number again. The merge must still keep athlete 1.
        Lys(w)->clickCell(RyNo(w, 2), 0);
        Knop(w, QStringLiteral("cmdKVoltooi"))->click();
        QVERIFY(p.tekste().isEmpty());
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20 and nommer = 2")), 0);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = 20001")), 3);

        // Second case: A is marked in team 20, then team 22 is selected. Team 22 has no athletes
        // in this data.
        Lys(w)->clickCell(RyNo(w, 1), 0);
        Knop(w, QStringLiteral("cmdKomb"))->click();
        KiesSpan(w, 22);
        // A new, unsaved row in the other team is the only candidate for B.
        Knop(w, QStringLiteral("cmdNAtleet"))->click();
        p.vee();
        Knop(w, QStringLiteral("cmdKVoltooi"))->click();
        QVERIFY(p.tekste().isEmpty());
        // Nothing was combined: six records remain after the first merge, and 20001 still has its
        // three entries.
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = 20")), 6);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = 20001")), 3);
    }

    void cancel()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        // Combine is opened with the team selected and no row clicked, so the frame shows the
        // prompt to mark the second name.
        Knop(w, QStringLiteral("cmdKomb"))->click();
        QVERIFY(!Tab(w).fraKombi->isHidden());
        QCOMPARE(Tab(w).Label3->text(), QStringLiteral("Merk die tweede naam en kies dan Voltooi."));
        // Cancel closes the frame without combining.
        Knop(w, QStringLiteral("cmdKKans"))->click();
        QVERIFY(Tab(w).fraKombi->isHidden());
    }
};

QTEST_MAIN(TstKombineer)
#include "tst_kombineer.moc"
