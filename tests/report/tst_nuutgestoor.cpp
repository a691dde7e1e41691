// Every kind of document, list and analysis shows what is stored when it is
// built: another copy of the program on the same folder stores a change
// after the window was filled, and with no click in between the button
// builds what shows the change. One kind from each builder: the draw card,
// the timekeeper sheet, the team list, the sticker sheet, the entries per
// item and the team workbook; in both windows.

#include "analysis/ontledhulp.h"
#include "cards/kaarthulp.h"
#include "exchange/invoerhulp.h"
#include "stickers/plakhulp.h"
#include "teamreports/verslaghulp.h"

#include <QtTest>
#include <functional>
#include <vector>

namespace {

const QString kMeet = QStringLiteral("Tdd00.mdb");

int Item100() { return suite::ItemNommer(1, QStringLiteral("S"), 17); }
int Verspring() { return suite::ItemNommer(42, QStringLiteral("S"), 17); }

// One item (100m boys U17) on the program with a record of the set in use;
// two teams and three athletes entered for it, drawn into heat 1.
void Meet(toets::Gids &g)
{
    kt::Meet(g, QStringLiteral("Interskole Byeenkoms"));
    kt::RekStel(g, QStringLiteral("BR"), QStringLiteral("Byeenkoms Rekord"), 1);
    kt::Rekord(g, Item100(), QStringLiteral("BR"), 10.5);
    kt::Prog(g, 1, QString(), Item100(), 0, QStringLiteral("09:00"));
    sv::Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"), QStringLiteral("span1@skool.example"));
    sv::Span(g, 2, QStringLiteral("Beta"), QStringLiteral("BET"), QStringLiteral("span2@skool.example"));
    sv::Atleet(g, 1, 1, QStringLiteral("Jan"), QStringLiteral("Botha"), QStringLiteral("S"), 17);
    sv::Atleet(g, 1, 2, QStringLiteral("Piet"), QStringLiteral("Adams"), QStringLiteral("S"), 17);
    sv::Atleet(g, 2, 1, QStringLiteral("Koos"), QStringLiteral("Venter"), QStringLiteral("S"), 17);
    int baan = 0;
    for (int sleutel : {1001, 1002, 2001})
        sv::Inskryf(g, sleutel, Item100(), 0, 0, 0, 0, 1, ++baan);
}

// Clicks the row of a team in a team grid of the teams tab.
void KiesSpan(grid::Grid *spanne, int span)
{
    for (int r = 1; r < spanne->rows(); ++r)
        if (int(TeksGetal(spanne->text(r, 3))) == span) {
            spanne->clickCell(r, 0);
            return;
        }
    QFAIL("team not listed");
}

// What the user does before the other copy stores: marks, the team, the
// sticker layout, the folder of the workbook.
void Voorberei(toets::ProgramLoop &p, HoofVenster *w, const QString &dokument)
{
    if (dokument == QLatin1String("spanlys")) {
        sv::Merk(w, {QStringLiteral("ALF")});
    } else if (dokument == QLatin1String("plakkers")) {
        pk::Tik(w, {"3", "0.5", "6", "0.3", "1", "5", "2", "24", "10"});
        QVERIFY(pk::KiesSpan(w, 1));
        pk::Knop(w, "cmdPMerk")->click();
    } else if (dokument == QLatin1String("werkboek")) {
        toets::Invoer(w).StelGids(p.gids().leer(QStringLiteral("Import")));
        KiesSpan(sv::Spanne(w), 1);
    }
}

// Every line of text and every table cell of the preview's document.
QStringList DokumentTekste()
{
    QStringList t;
    for (const QString &s : sv::Tekste())
        t << s.trimmed();
    for (const printdoc::Tabel &tabel : sv::Tabelle())
        for (const QStringList &ry : tabel.tekste())
            for (const QString &s : ry)
                t << s.trimmed();
    return t;
}

// Presses the button that builds the document and reads what it shows.
QStringList Bou(toets::ProgramLoop &p, HoofVenster *w, const QString &dokument)
{
    if (dokument == QLatin1String("kaart"))
        w->kaarte().cmdVertoon->click();
    else if (dokument == QLatin1String("tydkaart"))
        w->velle().cmdTyd->click();
    else if (dokument == QLatin1String("spanlys"))
        sv::V(w).cmdSlys[1]->click();
    else if (dokument == QLatin1String("plakkers"))
        pk::Knop(w, "cmdPDruk")->click();

    QStringList sien;
    if (dokument == QLatin1String("ontleding")) {
        // The entries per item: "program number: athletes|lanes|heats".
        ot::O(w).cmdLees->click();
        grid::Grid *f = ot::O(w).flxAItems;
        for (int r = 1; r < f->rows(); ++r)
            sien << f->text(r, 6) + QStringLiteral(": ") + f->text(r, 3) + QLatin1Char('|') + f->text(r, 4)
                        + QLatin1Char('|') + f->text(r, 5);
    } else if (dokument == QLatin1String("werkboek")) {
        // The boys' sheet: "name surname: item columns marked".
        toets::Invoer(w).cmdUit->click();
        auto wb = workbook::Workbook::open(p.gids().leer(QStringLiteral("Import/") + w->T("NuweSpan.xls", "NewTeam.xls")));
        workbook::Worksheet &s = wb->sheet(4);
        for (int r = 3; !s.text(r, 3).isEmpty(); ++r) {
            QStringList k;
            for (int c = 6; c <= 90; ++c)
                if (!s.text(r, c).isEmpty())
                    k << QString::number(c - 5);
            sien << s.text(r, 3) + QLatin1Char(' ') + s.text(r, 4) + QStringLiteral(": ") + k.join(QLatin1Char(','));
        }
    } else {
        sien = DokumentTekste();
    }
    return sien;
}

// One change that another copy stores, and the document that shows it.
struct Geval {
    const char *dokument;
    std::function<void(toets::Gids &)> verander;
    QString nuut[2], oud[2]; // shown after and before the change: Afrikaans, English
};

std::function<void(toets::Gids &)> Sql(const char *sql)
{
    return [sql](toets::Gids &g) { g.sql(kMeet, QString::fromLatin1(sql)); };
}

const std::vector<Geval> &Gevalle()
{
    static const std::vector<Geval> gevalle{
        // The card heading names the record sets in use.
        {"kaart", Sql("UPDATE Atld61 SET Naam = 'Nasionale Rekord' WHERE Verw = 'BR'"),
         {"Nasionale Rekord", "Nasionale Rekord"}, {"Byeenkoms Rekord", "Byeenkoms Rekord"}},
        // The timekeeper sheet's head line is the meet's title.
        {"tydkaart", Sql("UPDATE Atld00 SET Opm = 'Winter Byeenkoms'"),
         {"Winter Byeenkoms", "Winter Byeenkoms"}, {"Interskole Byeenkoms", "Interskole Byeenkoms"}},
        // The team list names the team.
        {"spanlys", Sql("UPDATE Atld20 SET Naam = 'Omega' WHERE nommer = 1"),
         {"Spanverslag vir:  Omega (ALF)", "Team report for:  Omega (ALF)"},
         {"Spanverslag vir:  Alfa (ALF)", "Team report for:  Alfa (ALF)"}},
        // A sticker's first line is the athlete's name and surname.
        {"plakkers", Sql("UPDATE Atld30 SET Van = 'Nuwemoer' WHERE SpanNo = 1 AND nommer = 1"),
         {"Jan Nuwemoer", "Jan Nuwemoer"}, {"Jan Botha", "Jan Botha"}},
        // The entries per item count the lanes per heat.
        {"ontleding", Sql("UPDATE Atld95 SET B100 = 6"), {"1: 3|6|1", "1: 3|6|1"}, {"1: 3|8|1", "1: 3|8|1"}},
        // The workbook marks the athlete's new entry (long jump, column 17).
        {"werkboek", [](toets::Gids &g) { sv::Inskryf(g, 1001, Verspring(), 0, 0, 0); },
         {"Jan Botha: 1,17", "Jan Botha: 1,17"}, {"Jan Botha: 1", "Jan Botha: 1"}},
    };
    return gevalle;
}

} // namespace

class TstNuutGestoor : public QObject {
    Q_OBJECT
private slots:
    void dokument_data();
    void dokument();
    void getoondeLoting_data();
    void getoondeLoting();
};

void TstNuutGestoor::dokument_data()
{
    QTest::addColumn<int>("geval");
    QTest::addColumn<int>("taal");
    for (int i = 0; i < int(Gevalle().size()); ++i)
        for (int t = 0; t < 2; ++t)
            QTest::addRow("%s %s", Gevalle()[size_t(i)].dokument, t ? "eng" : "afr") << i << t * 3;
}

void TstNuutGestoor::dokument()
{
    QFETCH(int, geval);
    QFETCH(int, taal);
    const Geval &g = Gevalle()[size_t(geval)];
    const QString &nuut = g.nuut[taal ? 1 : 0], &oud = g.oud[taal ? 1 : 0];
    const QString dokument = QString::fromLatin1(g.dokument);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, Meet);
    HoofVenster *w = taal ? p.eng() : p.afr();
    Voorberei(p, w, dokument);
    p.vee();
    // The other copy stores its change; this window shows what it showed.
    g.verander(p.gids());
    const QStringList sien = Bou(p, w, dokument);
    QCOMPARE(p.tekste(), QStringList());
    QVERIFY2(sien.contains(nuut), qPrintable(sien.join(QLatin1Char('\n'))));
    QVERIFY(!sien.contains(oud));
}

void TstNuutGestoor::getoondeLoting_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("inskrywing");
    QTest::newRow("afr") << 0 << false;
    QTest::newRow("eng") << 3 << false;
    QTest::newRow("afr, an entry stored since") << 0 << true;
    QTest::newRow("eng, an entry stored since") << 3 << true;
}

// A draw shown and not yet stored is what the current item's card prints,
// and it stays on the draw tab, also when another copy stored a draw of the
// item meanwhile; an entry stored since the draw was shown is named as the
// cards name every entry without a heat.
void TstNuutGestoor::getoondeLoting()
{
    QFETCH(int, taal);
    QFETCH(bool, inskrywing);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, Meet);
    HoofVenster *w = taal ? p.eng() : p.afr();
    kt::Bane(w, QStringLiteral("8"));
    kt::L(w).SaaiToeval(7);
    kt::Druk(w, QStringLiteral("cmdLoot"));
    QStringList getoon;
    for (int r = 1; r < kt::Lys(w)->rows(); ++r)
        getoon << kt::Plek(QStringLiteral("1"), int(TeksGetal(kt::Lys(w)->text(r, 3))),
                           int(TeksGetal(kt::Lys(w)->text(r, 4))), 0)
                      + QLatin1Char(':') + kt::Lys(w)->text(r, 0);
    getoon.sort();
    QCOMPARE(getoon.size(), 3);
    QStringList lys;
    for (int r = 1; r < kt::Lys(w)->rows(); ++r)
        lys << kt::Lys(w)->rowCells(r).join(QLatin1Char('|'));
    p.vee();
    p.gids().sql(kMeet, QStringLiteral("UPDATE Atld37 SET Been = Baan"));
    if (inskrywing) {
        sv::Atleet(p.gids(), 2, 2, QStringLiteral("Laat"), QStringLiteral("Inskrywer"), QStringLiteral("S"), 17);
        sv::Inskryf(p.gids(), 2002, Item100(), 0, 0, 0);
    }
    w->kaarte().cmdVertoon->click();
    QCOMPARE(p.tekste(), inskrywing ? QStringList{kt::NieGeloot(taal, {kt::L(w).ItemNaam(1) + QStringLiteral(
                                                                          ": Laat Inskrywer (BET)")})}
                                    : QStringList());
    QCOMPARE(kt::Gedruk(3, 0), getoon);
    QStringList nou;
    for (int r = 1; r < kt::Lys(w)->rows(); ++r)
        nou << kt::Lys(w)->rowCells(r).join(QLatin1Char('|'));
    QCOMPARE(nou, lys);
}

QTEST_MAIN(TstNuutGestoor)
#include "tst_nuutgestoor.moc"
