// Moving an athlete with all entries to another team: the two clicks, the
// question, the new number and key, and the refusals.

#include "athletes/atleethulp.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

using namespace hulp;
using toets::ProgramLoop;

namespace {

// Same item-number helper as in the combine tests: kind 1 is the 100m, kind 2 the 200m.
int T(int kind, const char *sm, int oud) { return suite::ItemNommer(kind, QString::fromLatin1(sm), oud); }

// Team 20 has athletes 1 to 7; Sizwe of team 21 has three entries, one of
// them with a result and a draw.
void Data(toets::Gids &g)
{
    Span(g, kSpan, QStringLiteral("Toetsspan"));
    Span(g, kSpan2, QStringLiteral("Ander span"));
    // Athletes 1 to 7 of team 20 are all aged 15, with bib numbers 101 to 107, so the next free
    // number there is 8.
    for (int n = 1; n <= 7; ++n)
        Atleet(g, kSpan, n, QStringLiteral("Atleet%1").arg(n), QStringLiteral("Van%1").arg(n), QStringLiteral("S"), 15, 100 + n);
    // Sizwe is number 1 of team 21 (key 21001), with bib 201 and an ID. The move must keep both.
    Atleet(g, kSpan2, 1, QStringLiteral("Sizwe"), QStringLiteral("Zulu"), QStringLiteral("S"), 13, 201, QString(),
           QStringLiteral("0901015800081"));
    Atleet(g, kSpan2, 2, QStringLiteral("Lwazi"), QStringLiteral("Ndlovu"), QStringLiteral("S"), 13, 202);
    // Sizwe's 100m entry is in round 3, with result 12.4, heat 2, lane 6 and seed time "12.50".
    // Its values must survive the re-keying.
    Inskrywing(g, 21001, T(1, "S", 13), 12.4, 3, QStringLiteral("12.50"), 12.5, 2, 6);
    Inskrywing(g, 21001, T(2, "S", 13), 0, 3, QStringLiteral("25.10"), 25.1);
    Inskrywing(g, 21001, T(43, "S", 13));
    // Lwazi's entry must stay under 21002 after Sizwe is moved.
    Inskrywing(g, 21002, T(43, "S", 13));
}

// Selects the source team and athlete, then makes the first click, which asks whether the athlete
// must be moved.
void EersteKlik(HoofVenster *w, const QString &naam)
{
    KiesSpan(w, kSpan2);
    KiesAtleet(w, naam);
    Knop(w, QStringLiteral("cmdTeamMove"))->click();
}

} // namespace

class TstSkuif : public QObject {
    Q_OBJECT
private slots:
    void move_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("Afrikaans") << 0;
        QTest::newRow("English") << 3;
    }
    void move()
    {
        QFETCH(int, taal);
        const bool en = taal != 0;
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = en ? p.eng() : p.afr();
        QPushButton *knop = Knop(w, QStringLiteral("cmdTeamMove"));
        // Before the first click the caption points away from the team ("Span->" or "Team->").
        QCOMPARE(knop->text(), en ? QStringLiteral("Team->") : QStringLiteral("Span->"));
        p.vee();
        EersteKlik(w, QStringLiteral("Sizwe"));
        QCOMPARE(p.tekste(), QStringList{en ? QStringLiteral("Must Sizwe Zulu be moved?")
                                           : QStringLiteral("Moet Sizwe Zulu geskuif word?")});
        // After a Yes, the caption points inward and SkuifStap is 1: the window waits for a target
        // team and the second click.
        QCOMPARE(knop->text(), en ? QStringLiteral("->Team") : QStringLiteral("->Span"));
        QCOMPARE(w->SkuifStap, 1);
        QVERIFY(!Tab(w).fraSkuif->isHidden());
        // The target team, then the second click.
        KiesSpan(w, kSpan);
        // The target team's list offers 8 as its next number: seven athletes are stored.
        QCOMPARE(w->VolgendeAtleetNo, 8);
        knop->click();
        // Only the question was raised; the move itself adds no message.
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(knop->text(), en ? QStringLiteral("Team->") : QStringLiteral("Span->"));
        QCOMPARE(w->SkuifStap, 0);
        QVERIFY(Tab(w).fraSkuif->isHidden());
        auto &g = p.gids();
        // The moved record becomes number 8 of team 20 and keeps its ID and bib.
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld30 where Naam = 'Sizwe' and SpanNo = 20 and nommer = 8 "
                                       "and ID = '0901015800081' and Bnom = 201")),
                 1);
        // All three entries are re-keyed from 21001 to 20000 + 8 = 20008.
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 21001")), 0);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20008")), 3);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20008 and Pres = 12.4 and Been = 2 "
                                       "and Baan = 6 and Uvlak = 3 and PB1 = '12.50'")),
                 1);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 21002")), 1);
        // The moved athlete is the new last row of the target list.
        const int r = Lys(w)->rows() - 1;
        // Row 0 plus eight athletes gives 9 rows, so the moved athlete sits on row 8.
        QCOMPARE(r, 8);
        QCOMPARE(Lys(w)->text(r, 0), QStringLiteral("Sizwe"));
        // Column 5 shows the team (20) and column 6 the new number (8).
        QCOMPARE(Lys(w)->text(r, 5), QStringLiteral("20"));
        QCOMPARE(Lys(w)->text(r, 6), QStringLiteral("8"));
        QCOMPARE(w->VolgendeAtleetNo, 9);
        // A save of that row edits the moved record and no other.
        Lys(w)->clickCell(r, 0);
        QCOMPARE(Tab(w).HuidigeAtleet(), 20008);
        QCOMPARE(Items(w)->text(RyVanItem(Items(w), T(1, "S", 13)), 16), QStringLiteral("x"));
        // Changing the bib to 301 and saving must update the moved record and not create a second
        // Sizwe.
        Lys(w)->editCell(r, 4, QStringLiteral("301"));
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld30 where Naam = 'Sizwe'")), 1);
        QCOMPARE(Tel(g, QStringLiteral("select Bnom from Atld30 where Naam = 'Sizwe'")), 301);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld30 where SpanNo = 20")), 8);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20008")), 3);
        // The next new athlete of the target team takes number 9.
        Knop(w, QStringLiteral("cmdNAtleet"))->click();
        QCOMPARE(Lys(w)->text(Lys(w)->rows() - 1, 6), QStringLiteral("9"));
        // The source team's next number follows its highest remaining one.
        KiesSpan(w, kSpan2);
        // Lwazi (number 2) is the highest number left in team 21, so the next one is 3.
        QCOMPARE(w->VolgendeAtleetNo, 3);
    }

    void answerNo()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.afr();
        // Answering No to the question leaves the window at step 0 with the outward caption and no
        // frame.
        p.antwoord = desktop::Antwoord::No;
        EersteKlik(w, QStringLiteral("Sizwe"));
        QCOMPARE(Knop(w, QStringLiteral("cmdTeamMove"))->text(), QStringLiteral("Span->"));
        QCOMPARE(w->SkuifStap, 0);
        QVERIFY(Tab(w).fraSkuif->isHidden());
    }

    // The second click with the source team still selected moves nothing.
    void sameTeam()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.eng();
        EersteKlik(w, QStringLiteral("Sizwe"));
        p.vee();
        // The second click comes with the source team still selected. It cancels the move without
        // a message and restores the caption.
        Knop(w, QStringLiteral("cmdTeamMove"))->click();
        QVERIFY(p.tekste().isEmpty());
        QCOMPARE(Knop(w, QStringLiteral("cmdTeamMove"))->text(), QStringLiteral("Team->"));
        QVERIFY(Tab(w).fraSkuif->isHidden());
        // Row 0 plus Sizwe and Lwazi gives 3 rows, and Sizwe's three entries stay under 21001.
        QCOMPARE(Lys(w)->rows(), 3);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = 21001")), 3);
    }

    // No athlete row: no question and the caption stays.
    void noRow()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.afr();
        KiesSpan(w, 22); // no such team: an empty list
        p.vee();
        Knop(w, QStringLiteral("cmdTeamMove"))->click();
        QVERIFY(p.tekste().isEmpty());
        QCOMPARE(w->SkuifStap, 0);
        QCOMPARE(Knop(w, QStringLiteral("cmdTeamMove"))->text(), QStringLiteral("Span->"));
    }

    void numberFromTable_data()
    {
        // true stores the other athlete through the English window, false writes it straight to
        // the table as another copy would.
        QTest::addColumn<bool>("venster"); // the English window, else another copy of the program
        QTest::newRow("other window") << true;
        QTest::newRow("other program") << false;
    }
    // An athlete stored in the target team between the two clicks (whose
    // list showed 8 as the next number) keeps number 8; the moved athlete
    // takes 9, the team's highest + 1 at the move.
    void numberFromTable()
    {
        QFETCH(bool, venster);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.afr();
        EersteKlik(w, QStringLiteral("Sizwe"));
        KiesSpan(w, kSpan);
        QCOMPARE(w->VolgendeAtleetNo, 8);
        if (venster) {
            HoofVenster *e = p.eng();
            KiesSpan(e, kSpan);
            Knop(e, QStringLiteral("cmdNAtleet"))->click();
            const int r = Lys(e)->rows() - 1;
            Lys(e)->editCell(r, 0, QStringLiteral("Thabo"));
            // The new athlete gets a 200m entry before the save, so 20008 has an entry to keep.
            Klik(Items(e), RyVanItem(Items(e), T(2, "S", 15)));
            Knop(e, QStringLiteral("cmdStoor(0)"))->click();
        } else {
            Atleet(p.gids(), kSpan, 8, QStringLiteral("Thabo"), QStringLiteral("Mokoena"), QStringLiteral("S"), 15);
            Inskrywing(p.gids(), 20008, T(2, "S", 15));
        }
        p.vee();
        // The second click takes the number from the table, not from the list: the highest stored
        // is 8, so Sizwe becomes 9.
        Knop(w, QStringLiteral("cmdTeamMove"))->click();
        QVERIFY(p.tekste().isEmpty());
        auto &g = p.gids();
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld30 where Naam = 'Thabo' and SpanNo = 20 and nommer = 8")), 1);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld30 where Naam = 'Sizwe' and SpanNo = 20 and nommer = 9")), 1);
        // Thabo's one entry stays under 20008, while Sizwe's three move to 20009.
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20008")), 1);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20009")), 3);
        const int r = Lys(w)->rows() - 1;
        QCOMPARE(Lys(w)->text(r, 0), QStringLiteral("Sizwe"));
        QCOMPARE(Lys(w)->text(r, 6), QStringLiteral("9"));
        // With 9 now stored, the target team's next number is 10.
        QCOMPARE(w->VolgendeAtleetNo, 10);
        Lys(w)->clickCell(r, 0);
        QCOMPARE(Tab(w).HuidigeAtleet(), 20009);
        QCOMPARE(Tab(w).lblItm->text(), QStringLiteral("Items:  3"));
    }

    void unsavedRow_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("teks");
        QTest::newRow("Afrikaans") << 0
                                   << "Hierdie atleet is nog nie gestoor nie. Stoor eers die atleet en skuif dit dan.";
        QTest::newRow("English") << 3 << "This athlete has not been saved yet. First save the athlete and then move it.";
    }
    // A row never saved has nothing stored to move: the move is refused
    // with a message, whatever another copy of the program stored meanwhile
    // under the row's provisional number.
    void unsavedRow()
    {
        QFETCH(int, taal);
        QFETCH(QString, teks);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        KiesSpan(w, kSpan2);
        // The new row in team 21 is given number 3, after Lwazi's 2.
        const int nuut = NuweRy(w);
        QCOMPARE(Lys(w)->text(nuut, 6), QStringLiteral("3"));
        Lys(w)->editCell(nuut, 0, QStringLiteral("Bongani"));
        Lys(w)->editCell(nuut, 1, QStringLiteral("Dube"));
        // Another copy stores an athlete with an entry under that number.
        Atleet(p.gids(), kSpan2, 3, QStringLiteral("Thandi"), QStringLiteral("Dube"), QStringLiteral("M"), 13, 203);
        Inskrywing(p.gids(), 21003, T(2, "M", 13));
        // A click takes in what the other copy stored; the new row stays.
        KiesAtleet(w, QStringLiteral("Lwazi"));
        const int nuut2 = Lys(w)->rows() - 1;
        QCOMPARE(Lys(w)->text(nuut2, 0), QStringLiteral("Bongani"));
        QCOMPARE(Lys(w)->text(nuut2, 7), QStringLiteral("-1"));
        Lys(w)->clickCell(nuut2, 0);
        p.vee();
        Knop(w, QStringLiteral("cmdTeamMove"))->click();
        // The first click on the unsaved row is refused with the message alone; no question
        // follows.
        QCOMPARE(p.tekste(), QStringList{teks});
        QCOMPARE(w->SkuifStap, 0);
        QVERIFY(Tab(w).fraSkuif->isHidden());
        QCOMPARE(Knop(w, QStringLiteral("cmdTeamMove"))->text(), taal == 0 ? QStringLiteral("Span->") : QStringLiteral("Team->"));
        // A second click in the target team moves nothing either.
        KiesSpan(w, kSpan);
        Knop(w, QStringLiteral("cmdTeamMove"))->click();
        auto &g = p.gids();
        // Thandi's record and entry stay in team 21, and no key 20008 is created.
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld30 where Naam = 'Thandi' and SpanNo = 21 and nommer = 3")), 1);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld30 where SpanNo = 20")), 7);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 21003")), 1);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20008")), 0);
    }

    void changedElsewhere_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("sql");
        const QString naam = QStringLiteral("update Atld30 set Naam = 'Sipho' where SpanNo = 21 and nommer = 1");
        const QString weg = QStringLiteral("delete from Atld30 where SpanNo = 21 and nommer = 1");
        QTest::newRow("afr name") << 0 << naam;
        QTest::newRow("eng name") << 3 << naam;
        QTest::newRow("afr athlete gone") << 0 << weg;
        QTest::newRow("eng athlete gone") << 3 << weg;
    }
    // Another copy of the program changes or deletes the athlete between
    // the two clicks: nothing is moved, the window says so.
    void changedElsewhere()
    {
        QFETCH(int, taal);
        QFETCH(QString, sql);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = taal == 0 ? p.afr() : p.eng();
        EersteKlik(w, QStringLiteral("Sizwe"));
        QCOMPARE(w->SkuifStap, 1);
        // The stored record is changed or deleted after the first click and before the target team
        // is chosen.
        p.gids().sql(QStringLiteral("Tdd00.mdb"), sql);
        auto &g = p.gids();
        // The record count taken here must be unchanged after the second click.
        const int atlete = Tel(g, QStringLiteral("select count(*) from Atld30"));
        KiesSpan(w, kSpan);
        p.vee();
        // The second click finds the stored athlete no longer matching, refuses the move with the
        // notice and resets SkuifStap.
        Knop(w, QStringLiteral("cmdTeamMove"))->click();
        QCOMPARE(p.tekste(), QStringList{taal == 0 ? QStringLiteral("Hierdie atleet is intussen elders verander; die skerm wys "
                                                                   "nou wat gestoor is. Niks is verander nie.")
                                                  : QStringLiteral("This athlete was changed elsewhere meanwhile; the window "
                                                                   "now shows what is stored. Nothing was changed.")});
        QCOMPARE(w->SkuifStap, 0);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld30")), atlete);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld30 where SpanNo = 20")), 7);
        // The update leaves Sizwe's record in place, the delete leaves none. His three entries
        // under 21001 are untouched in both cases.
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld30 where SpanNo = 21 and nommer = 1")),
                 sql.startsWith(QLatin1String("update")) ? 1 : 0);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 21001")), 3);
        QCOMPARE(Tel(g, QStringLiteral("select count(*) from Atld37 where nommer = 20008")), 0);
        // The target list shows row 0 plus team 20's seven athletes.
        QCOMPARE(Lys(w)->rows(), 8);
        // Besig returns to 0, so the window is not left busy.
        QCOMPARE(w->Besig, 0);
    }

    // A target team whose next number would pass 999 refuses the move.
    void limit999()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, [](toets::Gids &g) {
            Data(g);
            // Number 999 in the target team makes its next number 1000.
            Atleet(g, kSpan, 999, QStringLiteral("Laaste"), QStringLiteral("Een"), QStringLiteral("S"), 15);
        });
        HoofVenster *w = p.afr();
        EersteKlik(w, QStringLiteral("Sizwe"));
        KiesSpan(w, kSpan);
        QCOMPARE(w->VolgendeAtleetNo, 1000);
        p.vee();
        // The move is refused with a message naming 999. Number 1000 would give key 20000 + 1000 =
        // 21000, which lies in team 21's key range.
        Knop(w, QStringLiteral("cmdTeamMove"))->click();
        QCOMPARE(p.boodskappe.size(), 1);
        QVERIFY(p.boodskappe.first().text.contains(QStringLiteral("999")));
        // Sizwe stays number 1 of team 21 with his three entries, and key 21000 is never used.
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where Naam = 'Sizwe' and SpanNo = 21 and nommer = 1")), 1);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = 21001")), 3);
        QCOMPARE(Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer = 21000")), 0);
        // Row 0 plus athletes 1 to 7 and 999 gives 9 rows. The next number stays 1000.
        QCOMPARE(Lys(w)->rows(), 9);
        QCOMPARE(w->VolgendeAtleetNo, 1000);
        QCOMPARE(Knop(w, QStringLiteral("cmdTeamMove"))->text(), QStringLiteral("Span->"));
    }
};

QTEST_MAIN(TstSkuif)
#include "tst_skuif.moc"
