// The team list on the teams tab: rows with their item texts and results,
// the sort orders, relay lines, notes, medal line, filters, paging, the
// choice of teams with the e-mail enabling, the export file, and the
// participating teams list.

#include "verslaghulp.h"

#include <QFile>

using namespace sv;

namespace {

// Defaults used by Stel: sort order 4, both genders, all places with no limit, rows without
// results kept, no heats, no points column, and the time rather than the draw.
struct Opsie {
    int orde = 4;
    bool manlik = false, vroulik = false, beide = true;
    bool plek = true;
    QString grens;
    bool nul = true, uitdun = false, punte = false, tyd = true, loting = false;
};

// Sets every filter on the team report tab from `o`, checking the order button with index o.orde.
// chkSSpanne is always turned off, so only the marked teams are listed.
void Stel(SpanVerslagBlad &v, const Opsie &o)
{
    v.optSvolg[o.orde]->setChecked(true);
    v.chkSSges[0]->setChecked(o.manlik);
    v.chkSSges[1]->setChecked(o.vroulik);
    v.chkSSges[2]->setChecked(o.beide);
    v.chkSPlek->setChecked(o.plek);
    v.txtSPlek->setText(o.grens);
    v.chkNul->setChecked(o.nul);
    v.chkUitdun->setChecked(o.uitdun);
    v.chkSIn->setChecked(o.punte);
    v.chkSlys[0]->setChecked(o.tyd);
    v.chkSlys[1]->setChecked(o.loting);
    v.chkSSpanne->setChecked(false);
}

// A body row as Surname|Gen|Age|Event|Result|Place, cells trimmed.
QStringList Projek(const QList<QStringList> &rye)
{
    // r.value returns an empty string for a missing cell, so a short row gives empty fields rather
    // than failing. Trimming removes the padding of the item text that itemTeks checks.
    QStringList uit;
    for (const QStringList &r : rye) {
        QStringList c;
        for (int k : {2, 3, 4, 5, 6, 7})
            c << r.value(k).trimmed();
        uit << c.join(QLatin1Char('|'));
    }
    return uit;
}

// The short item text the report prints for item tnom, in language index taal. tweeVensters shows
// that index 0 and index 1 differ.
QString K(int tnom, int taal = 0) { return G().itemKort(tnom, taal); }

// Team 1 with three athletes alike in every field the list shows but the
// number (bib 100 + number), added out of their numbers' order, each with
// an entry without a result.
void Gelykes(toets::Gids &g)
{
    Prog(g, 1, A(), QStringLiteral("09:00"), 0);
    Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"), QString());
    for (int n : {6, 4, 9}) {
        Atleet(g, 1, n, QStringLiteral("Jan"), QStringLiteral("Botha"), QStringLiteral("S"), 17);
        Inskryf(g, 1000 + n, A(), 0, 0, 0);
    }
}

} // namespace

// Most tests share the program `p` built from Meet. gelykesInNommerOrde and getalSelle swap in a
// program of their own and rebuild `p` afterwards.
class TstSpanlys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The items the expected rows name must exist in the data; a zero here means one is
        // missing.
        QVERIFY(A() && C() && D() && F());
        p = std::make_unique<toets::ProgramLoop>(suite::Inhoud::Leeg, 0, Meet);
        QVERIFY(p->begin());
        QVERIFY(!K(A()).isEmpty());
    }
    void cleanupTestCase() { p.reset(); }

    void rye_data()
    {
        QTest::addColumn<int>("orde");
        QTest::addColumn<bool>("filters");
        QTest::addColumn<QStringList>("verwag");
        QTest::addColumn<QStringList>("notas");
        QTest::addColumn<QString>("medaljes");
        // Item text is "number - short name (time)". Cells are trimmed, so the item number's
        // right-aligned padding does not show.
        const QString a1 = QStringLiteral("1 - ") + K(A()) + QStringLiteral(" (09:00)");
        const QString c12 = QStringLiteral("12 - ") + K(C()) + QStringLiteral(" (10:00)");
        const QString f7 = QStringLiteral("7 - ") + K(F()) + QStringLiteral(" (08:30)");
        // Places give the medal line: Jan's 1 in item 1 is gold and Anna's 3 is bronze. The
        // relay's 2 is left out ("Sonder Aflosse") and Jan's 4 earns nothing, so the line reads
        // Gold 1, Silver 0, Bronze 1.
        const QString anna = QStringLiteral("Coetzee|D|15|") + f7 + QStringLiteral("|1:05.30|3");
        // Adams did not start item 1: his result is empty and the place cell reads DNS. His entry
        // in item 12 has neither.
        const QString pietA = QStringLiteral("|M|17|") + a1 + QStringLiteral("||DNS");
        const QString pietC = QStringLiteral("|M|17|") + c12 + QStringLiteral("||");
        const QString janA = QStringLiteral("Botha|S|17|") + a1 + QStringLiteral("|11.50|1");
        const QString janC = QStringLiteral("Botha|S|17|") + c12 + QStringLiteral("|6.25|4");
        // The relay line has no surname and sits last in every order.
        const QString aflos = QStringLiteral("|S|17|") + K(D()) + QStringLiteral("|50.12|2");
        const QString medDef = QStringLiteral("Medaljes (Sonder Aflosse) - Goud:  1   Silwer:  0    Brons:  1");
        // Van "Adams" goes in the first cell.
        const QString pA = QStringLiteral("Adams") + pietA, pC = QStringLiteral("Adams") + pietC;
        QTest::newRow("ges-oud-alfabeties") << 4 << false << QStringList{anna, pA, pC, janA, janC, aflos}
                                            << QStringList{} << medDef;
        QTest::newRow("prestasie") << 0 << false << QStringList{janA, janC, anna, pA, pC, aflos} << QStringList{}
                                   << medDef;
        QTest::newRow("geslag-prestasie") << 1 << false << QStringList{anna, pA, pC, janA, janC, aflos}
                                          << QStringList{} << medDef;
        QTest::newRow("alfabeties") << 2 << false << QStringList{pA, pC, janA, janC, anna, aflos} << QStringList{}
                                    << medDef;
        // Program order sorts by item number: item 1 (Adams, Botha), then item 7 (Coetzee), then
        // item 12 (Adams, Botha), then the relay.
        QTest::newRow("program-orde") << 5 << false << QStringList{pA, janA, anna, pC, janC, aflos} << QStringList{}
                                      << medDef;
        // Male only, heats, places up to 3, no unplaced, draw info instead of time.
        const QString a1l = QStringLiteral("1 - ") + K(A()) + QStringLiteral(" (0,0)");
        // With the draw shown instead of the time, the item shows lane and heat in brackets. A
        // heat gets a "*" after the short name.
        const QString a1h = QStringLiteral("1 - ") + K(A()) + QStringLiteral("* (2,5)");
        // Male only removes Coetzee, taking bronze to 0. The limit of 3 removes Botha's 4. Leaving
        // out rows without results removes Adams in item 12, while DNS stays. The relay's heat
        // shows as DNF.
        QTest::newRow("filters") << 4 << true
                                 << QStringList{QStringLiteral("Adams|M|17|") + a1l + QStringLiteral("||DNS"),
                                                QStringLiteral("Botha|S|17|") + a1l + QStringLiteral("|11.50|1"),
                                                QStringLiteral("Botha|S|17|") + a1h + QStringLiteral("|11.70|1"),
                                                aflos,
                                                QStringLiteral("|S|17|") + K(D()) + QStringLiteral("*||DNF")}
                                 << QStringList{QStringLiteral("Slegs plasings tot 3 ingesluit"),
                                                QStringLiteral("Items gemerk met * is uitdunne."),
                                                QStringLiteral("Items sonder uitslae is weggelaat.")}
                                 << QStringLiteral("Medaljes (Sonder Aflosse) - Goud:  1   Silwer:  0    Brons:  0");
    }
    void rye()
    {
        QFETCH(int, orde);
        QFETCH(bool, filters);
        QFETCH(QStringList, verwag);
        QFETCH(QStringList, notas);
        QFETCH(QString, medaljes);
        HoofVenster *w = p->afr();
        auto &v = V(w);
        Opsie o;
        o.orde = orde;
        if (filters) {
            o.manlik = true;
            o.beide = false;
            o.plek = false;
            o.grens = QStringLiteral("3");
            o.nul = false;
            o.uitdun = true;
            o.tyd = false;
            o.loting = true;
        }
        Stel(v, o);
        Merk(w, {QStringLiteral("ALF")});
        v.cmdSlys[1]->click();
        const QStringList t = Tekste();
        QVERIFY(t.contains(QStringLiteral("Spanverslag vir:  Alfa (ALF)")));
        const auto tabelle = Tabelle();
        QCOMPARE(tabelle.size(), 1);
        // The header row is the first row of the table.
        QCOMPARE(tabelle[0].tekste().value(0).join(QLatin1Char('|')),
                 QStringLiteral("No|Naam|Van|Ges|Oud|Item|Uitslag|Plek"));
        QCOMPARE(Projek(Lyf(tabelle[0])), verwag);
        // The relay line's name cell, and the athletes' bib numbers.
        const auto lyf = Lyf(tabelle[0]);
        // The relay line's name cell reads "Aflosse".
        QCOMPARE(lyf.last().value(1), QStringLiteral("Aflosse"));
        // In orders 4 and 1 Coetzee is first, and her bib is 103.
        if (!filters && (orde == 4 || orde == 1))
            QCOMPARE(lyf.first().value(0), QStringLiteral("103"));
        for (const QString &n : {QStringLiteral("Slegs plasings tot 3 ingesluit"),
                                 QStringLiteral("Items gemerk met * is uitdunne."),
                                 QStringLiteral("Items sonder uitslae is weggelaat.")})
            QCOMPARE(t.contains(n), notas.contains(n));
        QVERIFY2(t.contains(medaljes), qPrintable(t.join(QLatin1Char('\n'))));
        // The team report is laid out landscape on its first page.
        QCOMPARE(report::Vsp().isLandskap(0), true);
    }

    void gelykesInNommerOrde_data()
    {
        // One row for each of the six sort orders, 0 to 5.
        QTest::addColumn<int>("orde");
        for (int o = 0; o < 6; ++o)
            QTest::newRow(qPrintable(QStringLiteral("order %1").arg(o))) << o;
    }
    // Rows alike in every sort key keep the order of the athletes' numbers,
    // whatever order the athletes were added in.
    void gelykesInNommerOrde()
    {
        QFETCH(int, orde);
        // A program of its own for this meet; the shared one comes back
        // after it.
        p.reset();
        // The guard rebuilds the shared program when the function returns, also when a QCOMPARE
        // returns early, so later tests find `p` again.
        auto terug = qScopeGuard([this] {
            p = std::make_unique<toets::ProgramLoop>(suite::Inhoud::Leeg, 0, Meet);
            p->begin();
        });
        toets::ProgramLoop q(suite::Inhoud::Leeg, 0, Gelykes);
        QVERIFY(q.begin());
        HoofVenster *w = q.afr();
        auto &v = V(w);
        Opsie o;
        o.orde = orde;
        Stel(v, o);
        Merk(w, {QStringLiteral("ALF")});
        v.cmdSlys[1]->click();
        const auto tabelle = Tabelle();
        QCOMPARE(tabelle.size(), 1);
        QStringList nommers;
        for (const QStringList &r : Lyf(tabelle[0]))
            nommers << r.value(0).trimmed();
        // Added as 6, 4, 9, the bibs come out 104, 106, 109 in every order.
        QCOMPARE(nommers, (QStringList{"104", "106", "109"}));
    }

    // The item text starts with the program number right-aligned in four
    // characters; all the program's rows keep their blanks.
    void itemTeks()
    {
        HoofVenster *w = p->afr();
        Stel(V(w), Opsie{});
        Merk(w, {QStringLiteral("ALF")});
        V(w).cmdSlys[1]->click();
        const auto lyf = Lyf(Tabelle().value(0));
        // In the default order row 0 is Coetzee's item 7, padded to "   7". Row 2 is Adams's item
        // 12, padded to "  12".
        QCOMPARE(lyf[0][5], QStringLiteral("   7 - ") + K(F()) + QStringLiteral(" (08:30)"));
        QCOMPARE(lyf[2][5], QStringLiteral("  12 - ") + K(C()) + QStringLiteral(" (10:00)"));
    }

    void tabelpunte()
    {
        HoofVenster *w = p->afr();
        Opsie o;
        o.punte = true;
        o.orde = 2;
        Stel(V(w), o);
        Merk(w, {QStringLiteral("ALF")});
        V(w).cmdSlys[1]->click();
        const auto t = Tabelle().value(0);
        // chkSIn adds a ninth column, headed "APE".
        QCOMPARE(t.kolomme(), 9);
        // Row indexes count the header as row 0; in order 2 body row 1 is Adams in item 1.
        QCOMPARE(t.teks(0, 8), QStringLiteral("APE"));
        QCOMPARE(t.teks(1, 8), QStringLiteral("0"));  // Adams DNS: its points with "Tabelpunte"
        QCOMPARE(t.teks(3, 8), QStringLiteral("30")); // Botha final
        // The header cells are bold.
        QVERIFY(t.selle[0][0].vet);
    }

    // 31 rows: 30 on the first page, the 31st on a numbered continuation page.
    void bladsye()
    {
        HoofVenster *w = p->afr();
        Stel(V(w), Opsie{});
        Merk(w, {QStringLiteral("BET")});
        V(w).cmdSlys[1]->click();
        auto &vsp = report::Vsp();
        // Beta's 31 rows take two pages.
        QCOMPARE(vsp.aantalBladsye(), 2);
        QCOMPARE(Lyf(vsp.tabelle(0).value(0)).size(), 30);
        QVERIFY(vsp.tekste(1).contains(QStringLiteral("Spanverslag vir:  Beta (BET)  Bladsy  2")));
        QCOMPARE(Lyf(vsp.tabelle(1).value(0)).size(), 1);
        // Beta's list carries no medal line.
        for (const QString &t : Tekste())
            QVERIFY(!t.startsWith(QStringLiteral("Medaljes")));
    }

    void spanKeuseEnEpos_data()
    {
        QTest::addColumn<QStringList>("gemerk");
        QTest::addColumn<bool>("alle");
        QTest::addColumn<QStringList>("koppe");
        QTest::addColumn<QString>("aan");
        QTest::addColumn<bool>("stuur");
        QTest::addColumn<bool>("bly");
        // Send is enabled only for exactly one team with an address. chkSlys[2] stays checked
        // except when two teams are marked, as the "twee" row shows.
        QTest::newRow("een-met-adres") << QStringList{QStringLiteral("ALF")} << false
                                       << QStringList{QStringLiteral("Alfa (ALF)")}
                                       << QStringLiteral("span1@skool.example") << true << true;
        QTest::newRow("een-sonder-adres") << QStringList{QStringLiteral("BET")} << false
                                          << QStringList{QStringLiteral("Beta (BET)")} << QStringLiteral(" ") << false
                                          << true;
        QTest::newRow("twee") << QStringList{QStringLiteral("GAM"), QStringLiteral("ALF")} << false
                              << QStringList{QStringLiteral("Alfa (ALF)"), QStringLiteral("Gamma (GAM)")}
                              << QStringLiteral(" ") << false << false;
        // All teams with one mark: the document holds every team's list, so
        // it is offered to no team.
        QTest::newRow("alle") << QStringList{QStringLiteral("ALF")} << true
                              << QStringList{QStringLiteral("Alfa (ALF)"), QStringLiteral("Beta (BET)"),
                                             QStringLiteral("Delta (DEL)"), QStringLiteral("Gamma (GAM)")}
                              << QStringLiteral(" ") << false << true;
    }
    void spanKeuseEnEpos()
    {
        QFETCH(QStringList, gemerk);
        QFETCH(bool, alle);
        QFETCH(QStringList, koppe);
        QFETCH(QString, aan);
        QFETCH(bool, stuur);
        QFETCH(bool, bly);
        HoofVenster *w = p->afr();
        auto &v = V(w);
        Stel(v, Opsie{});
        v.chkSSpanne->setChecked(alle);
        v.chkSlys[2]->setChecked(true);
        // Preset text, to show that building the list overwrites txtOpsk.
        v.txtOpsk->setText(QStringLiteral("my eie"));
        Merk(w, gemerk);
        v.cmdSlys[1]->click();
        QStringList gevind;
        for (const QString &t : Tekste())
            if (t.startsWith(QStringLiteral("Spanverslag vir:  ")) && !t.contains(QStringLiteral("Bladsy")))
                gevind << t.mid(18);
        QCOMPARE(gevind, koppe);
        // The subject takes the heading of the last team listed.
        QCOMPARE(v.txtOpsk->text(), QStringLiteral("Spanlys vir:  ") + koppe.last());
        // The label shows the address, or a single space when none is offered.
        QCOMPARE(v.lblEpos->text(), aan);
        QCOMPARE(v.cmdStuur->isEnabled(), stuur);
        QCOMPARE(v.chkSlys[2]->isChecked(), bly);
        // A later build without "Stuur E-Pos" makes a new document: the
        // earlier recipient is not offered with it.
        v.chkSlys[2]->setChecked(false);
        Merk(w, {QStringLiteral("ALF")});
        v.cmdSlys[1]->click();
        QVERIFY(!v.cmdStuur->isEnabled());
        QCOMPARE(v.lblEpos->text(), QStringLiteral(" "));
    }

    void geenSpanGemerk()
    {
        HoofVenster *w = p->afr();
        Stel(V(w), Opsie{});
        Merk(w, {});
        V(w).cmdSlys[1]->click();
        // Without marks no table is built, yet the viewer is finished.
        QCOMPARE(Tabelle().size(), 0);
        QCOMPARE(report::Vsp().isKlaar(), true);
    }

    void plekGrensVeld()
    {
        auto &v = V(p->afr());
        v.chkSPlek->setChecked(true);
        // The limit field is shown only while "all places" is unchecked.
        QVERIFY(v.fraSplek->isHidden());
        v.chkSPlek->setChecked(false);
        QVERIFY(!v.fraSplek->isHidden());
        v.chkSPlek->setChecked(true);
        QVERIFY(v.fraSplek->isHidden());
    }

    // Each window writes its own file; the participating teams list writes none.
    void uitvoerLeer()
    {
        // The Afrikaans window writes Spanlys.doc and the English one Teamlist.doc, both in
        // gGidsData.
        const QString afr = G().gGidsData + QStringLiteral("Spanlys.doc");
        const QString eng = G().gGidsData + QStringLiteral("Teamlist.doc");
        QFile::remove(afr);
        QFile::remove(eng);
        HoofVenster *w = p->afr();
        Stel(V(w), Opsie{});
        Merk(w, {QStringLiteral("ALF")});
        V(w).cmdSlys[1]->click();
        QVERIFY(QFile::exists(afr));
        QVERIFY(!QFile::exists(eng));
        QFile f(afr);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The export begins with "PK", the zip signature.
        QCOMPARE(f.read(2), QByteArray("PK"));
        f.close();
        QCOMPARE(report::Vsp().UitvoerLeer(), QString());
        QFile::remove(afr);
        // The participating teams list writes no Spanlys.doc.
        V(w).cmdPItms->click();
        QVERIFY(!QFile::exists(afr));
    }

    void engels()
    {
        HoofVenster *w = p->eng();
        Stel(V(w), Opsie{});
        Merk(w, {QStringLiteral("ALF")});
        V(w).cmdSlys[1]->click();
        const QStringList t = Tekste();
        QVERIFY(t.contains(QStringLiteral("Team report for:  Alfa (ALF)")));
        QVERIFY(t.contains(QStringLiteral("Medals (Without relays) - Gold:  1   Silver:  0    Bronze:  1")));
        const auto tab = Tabelle().value(0);
        QCOMPARE(tab.tekste().value(0).join(QLatin1Char('|')),
                 QStringLiteral("No|Name|Surname|Gen|Age|Event|Result|Place"));
        QStringList ges;
        for (const QStringList &r : Lyf(tab))
            ges << r[3];
        // With the English letters and the same default order, the rows come out B, B, G, M, M,
        // then the relay line's B.
        QCOMPARE(ges, (QStringList{"B", "B", "G", "M", "M", "B"}));
        QCOMPARE(Lyf(tab).last().value(1), QStringLiteral("Relays"));
        QCOMPARE(V(w).txtOpsk->text(), QStringLiteral("Team list for:  Alfa (ALF)"));
        QVERIFY(QFile::exists(G().gGidsData + QStringLiteral("Teamlist.doc")));
    }

    // Number cells in their plain forms: a whole number as its digits, any
    // other in the general form of 15 digits.
    void getalSelle_data()
    {
        // The general form of 15 significant digits: 999999999999999 prints as digits, while 1e15
        // needs 16 digits and becomes "1e+15". A fraction keeps its digits.
        QTest::addColumn<double>("waarde");
        QTest::addColumn<QString>("teks");
        QTest::newRow("whole") << 30.0 << QStringLiteral("30");
        QTest::newRow("half") << 7.5 << QStringLiteral("7.5");
        QTest::newRow("negative") << -3.0 << QStringLiteral("-3");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0");
        QTest::newRow("15 digits") << 999999999999999.0 << QStringLiteral("999999999999999");
        QTest::newRow("16 digits") << 1e15 << QStringLiteral("1e+15");
        QTest::newRow("1e16") << 1e16 << QStringLiteral("1e+16");
        QTest::newRow("fraction") << 123456.25 << QStringLiteral("123456.25");
        QTest::newRow("small") << 2.5e-7 << QStringLiteral("2.5e-07");
    }
    void getalSelle()
    {
        QFETCH(double, waarde);
        QFETCH(QString, teks);
        p.reset();
        auto terug = qScopeGuard([this] {
            p = std::make_unique<toets::ProgramLoop>(suite::Inhoud::Leeg, 0, Meet);
            p->begin();
        });
        // The bib, the place and the entry's points all take `waarde`. The UPDATE statements have
        // no WHERE, which is harmless with only one athlete and one entry.
        toets::ProgramLoop q(suite::Inhoud::Leeg, 0, [waarde](toets::Gids &g) {
            Prog(g, 1, A(), QStringLiteral("09:00"), 0);
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"), QString());
            Atleet(g, 1, 1, QStringLiteral("Jan"), QStringLiteral("Botha"), QStringLiteral("S"), 17);
            g.sql(kMeet, QStringLiteral("UPDATE Atld30 SET Bnom = ?"), {waarde});
            Inskryf(g, 1001, A(), 11.5, 0, waarde);
            g.sql(kMeet, QStringLiteral("UPDATE Atld37 SET Plek = ?"), {waarde});
        });
        QVERIFY(q.begin());
        HoofVenster *w = q.afr();
        Opsie o;
        o.punte = true;
        Stel(V(w), o);
        Merk(w, {QStringLiteral("ALF")});
        V(w).cmdSlys[1]->click();
        const auto lyf = Lyf(Tabelle().value(0));
        QCOMPARE(lyf.size(), 1);
        // No (the bib number), Place and the table points.
        QCOMPARE((QStringList{lyf[0][0], lyf[0][7], lyf[0][8]}), (QStringList{teks, teks, teks}));
    }

    // After the list the work grid holds the last listed team's rows, in
    // the printed order, its relay lines last.
    void werkRooster()
    {
        HoofVenster *w = p->afr();
        auto &v = V(w);
        Opsie o;
        o.orde = 2;
        Stel(v, o);
        // Gamma is marked first, but Alfa's table comes first, so the last table, tabelle[1], is
        // Gamma's: one row, Marais.
        Merk(w, {QStringLiteral("GAM"), QStringLiteral("ALF")});
        v.cmdSlys[1]->click();
        const auto tabelle = Tabelle();
        QCOMPARE(tabelle.size(), 2);
        const QList<QStringList> laaste = Lyf(tabelle[1]);
        QCOMPARE(laaste.size(), 1);
        QCOMPARE(laaste[0][2], QStringLiteral("Marais"));
        // Reads the grid from row 1, below its header. Columns 3, 2, 1 and then 4 to 8 hold the
        // printed cells in printed order.
        auto rooster = [&v] {
            QList<QStringList> r;
            for (int i = 1; i < v.fgRep->rows(); ++i) {
                QStringList c;
                for (int k : {3, 2, 1, 4, 5, 6, 7, 8})
                    c << v.fgRep->text(i, k);
                r << c;
            }
            return r;
        };
        QCOMPARE(rooster(), laaste);
        // Column 0 of the grid holds the row's running number.
        QCOMPARE(v.fgRep->text(1, 0), QStringLiteral("1"));
        // One team: its rows, the relay lines after the sorted athletes.
        Merk(w, {QStringLiteral("ALF")});
        v.cmdSlys[1]->click();
        const QList<QStringList> alfa = Lyf(Tabelle().value(0));
        QCOMPARE(alfa.size(), 6);
        QCOMPARE(rooster(), alfa);
        // Grid row 6, column 2 is the relay line's name cell, the last of Alfa's six rows.
        QCOMPARE(v.fgRep->text(6, 2), QStringLiteral("Aflosse"));
    }

    // The Afrikaans and the English window list the same team one after
    // the other, each with its own item names and category letters.
    void tweeVensters()
    {
        const QStringList kort{K(C(), 0), K(C(), 1)};
        QVERIFY(kort[0] != kort[1]);
        // The windows alternate, Afrikaans, English, Afrikaans, English, so each build follows one
        // in the other window.
        for (int i = 0; i < 4; ++i) {
            const int taal = i % 2;
            HoofVenster *w = taal ? p->eng() : p->afr();
            Opsie o;
            o.orde = 5;
            Stel(V(w), o);
            Merk(w, {QStringLiteral("ALF")});
            V(w).cmdSlys[1]->click();
            const auto lyf = Lyf(Tabelle().value(0));
            QCOMPARE(lyf.size(), 6);
            // In program order row 3 is Adams in item 12.
            QCOMPARE(lyf[3][5], QStringLiteral("  12 - ") + kort[taal] + QStringLiteral(" (10:00)"));
            QCOMPARE(lyf[1][3], taal ? QStringLiteral("B") : QStringLiteral("S"));
            QCOMPARE(lyf[2][3], taal ? QStringLiteral("G") : QStringLiteral("D"));
        }
    }

    void deelnemers_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("kop");
        QTest::addColumn<QString>("titel");
        // taal 0 selects the Afrikaans window and 3 the English one.
        QTest::newRow("afr") << 0 << QStringLiteral("Naam|Afkort|Kleure|Bestuurder")
                             << QStringLiteral("Deelnemende spanne.");
        QTest::newRow("eng") << 3 << QStringLiteral("Name|Abr|Colours|Manager") << QStringLiteral("Participating teams.");
    }
    void deelnemers()
    {
        QFETCH(int, taal);
        QFETCH(QString, kop);
        QFETCH(QString, titel);
        HoofVenster *w = taal ? p->eng() : p->afr();
        Merk(w, {QStringLiteral("GAM")}); // marks make no difference
        V(w).cmdPItms->click();
        QVERIFY(Tekste().contains(titel));
        const auto tab = Tabelle();
        QCOMPARE(tab.size(), 1);
        const auto r = tab[0].tekste();
        QCOMPARE(r.value(0).join(QLatin1Char('|')), kop);
        QVERIFY(tab[0].selle[0][3].vet);
        QStringList rye;
        for (int i = 1; i < r.size(); ++i)
            rye << r[i].join(QLatin1Char('|'));
        // One row per team in name order, with empty cells where a team has no colours or manager.
        QCOMPARE(rye, (QStringList{"Alfa|ALF|Rooi|Mnr. Botha", "Beta|BET||Me. Smit", "Delta|DEL||",
                                   "Gamma|GAM|Blou|"}));
        // The progress bar is hidden again once the list is done.
        QVERIFY(V(w).pbarSpanlys->isHidden());
    }

private:
    std::unique_ptr<toets::ProgramLoop> p;
};

QTEST_MAIN(TstSpanlys)
#include "tst_spanlys.moc"
