// Single-line texts through the real program: a tab or line break typed or
// pasted into a name, ID or team detail, or read from a team workbook, is
// stored and shown as a blank; a value stored with a tab (an older file)
// stays in its own grid cell, so no column shifts and a save writes the
// row's own record.

#include "athletes/atleethulp.h"
#include "exchange/invoerhulp.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace hulp;
using toets::Kry;
using toets::ProgramLoop;

namespace {

const QString kMeet = QStringLiteral("Tdd00.mdb");

// Team 20 with two athletes; the first one's name holds a tab (stored by
// an older version of the program).
void Data(toets::Gids &g)
{
    Span(g, kSpan, QStringLiteral("Toetsspan"));
    Atleet(g, kSpan, 1, QStringLiteral("Ou\tTab"), QStringLiteral("Een"), QStringLiteral("S"), 13, 501);
    Atleet(g, kSpan, 2, QStringLiteral("Koos"), QStringLiteral("Twee"), QStringLiteral("S"), 14, 502);
}

QStringList Atlete(toets::Gids &g)
{
    QStringList uit;
    for (int n = 1; n <= 2; ++n)
        uit << Waarde(g, QStringLiteral("SELECT Naam || '|' || Van || '|' || COALESCE(ID, '') || '|' || Bnom || '|' || Oud FROM Atld30 "
                                        "WHERE SpanNo = ? AND nommer = ?"),
                      {kSpan, n})
                   .toString();
    return uit;
}

grid::Grid *SpanLys(HoofVenster *w) { return Kry<grid::Grid>(w, QStringLiteral("flxSpan(1)")); }

int SpanRy(grid::Grid *g, int span)
{
    for (int r = 1; r < g->rows(); ++r)
        if (int(TeksGetal(g->text(r, 3))) == span)
            return r;
    return -1;
}

} // namespace

class TstEenReelTekste : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { toets::SluitProgram(); }

    // The athlete list: a text pasted into a cell of the second athlete.
    void athleteCell_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("kol");
        QTest::addColumn<QString>("getik");
        QTest::addColumn<QString>("gestoor"); // the second athlete's row as stored
        QTest::newRow("afr name, two cells pasted") << 0 << 0 << "Jan\tSmit" << "Jan Smit|Twee||502|14";
        QTest::newRow("eng surname, line break") << 3 << 1 << "Twee\r\nDrie" << "Koos|Twee Drie||502|14";
        QTest::newRow("afr ID with a tab") << 0 << 8 << "0801\t015" << "Koos|Twee|0801 015|502|14";
    }
    void athleteCell()
    {
        QFETCH(int, taal);
        QFETCH(int, kol);
        QFETCH(QString, getik);
        QFETCH(QString, gestoor);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Data);
        HoofVenster *w = taal ? p.eng() : p.afr();
        KiesSpan(w, kSpan);
        grid::Grid *l = Lys(w);
        // The stored tab stays inside its cell: the numbers are in their columns.
        const int ou = Ry(w, QStringLiteral("Ou\tTab"));
        QVERIFY(ou > 0);
        QCOMPARE(l->text(ou, 1), QStringLiteral("Een"));
        QCOMPARE(l->text(ou, 5), QString::number(kSpan));
        QCOMPARE(l->text(ou, 6), QStringLiteral("1"));
        const QStringList voor = Atlete(p.gids());

        const int r = Ry(w, QStringLiteral("Koos"));
        QVERIFY(r > 0);
        KiesAtleet(w, QStringLiteral("Koos"));
        l->editCell(r, kol, getik);
        p.vee();
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QVERIFY(p.tekste().isEmpty());
        QCOMPARE(Atlete(p.gids()), (QStringList{voor[0], gestoor}));
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = ?"), {kSpan}), 2);
        // The list shows what was stored.
        const QStringList velde = gestoor.split(QLatin1Char('|'));
        const int n = Ry(w, velde[0]);
        QVERIFY(n > 0);
        QCOMPARE(l->text(n, kol), velde[kol == 8 ? 2 : kol]);
        QCOMPARE(l->text(n, 6), QStringLiteral("2"));
    }

    // The old row with the tab saved again: it writes its own record (the
    // name now with a blank), never the other athlete's.
    void storedTabSavedAgain()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Data);
        HoofVenster *w = p.afr();
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Ou\tTab"));
        Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QCOMPARE(Atlete(p.gids()), (QStringList{QStringLiteral("Ou Tab|Een||501|13"), QStringLiteral("Koos|Twee||502|14")}));
        QVERIFY(Ry(w, QStringLiteral("Ou Tab")) > 0);
    }

    // The teams tab: a pasted name and manager. No team 0 appears, the
    // number column stays, the stored texts have blanks.
    void teamTexts_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }
    void teamTexts()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Data);
        HoofVenster *w = taal ? p.eng() : p.afr();
        const int spanne = p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20"));
        grid::Grid *g = SpanLys(w);
        const int r = SpanRy(g, kSpan);
        QVERIFY(r > 0);
        g->clickCell(r, 0);
        g->editCell(r, 0, QStringLiteral("Hoër\tSkool"));
        Kry<QLineEdit>(w, QStringLiteral("txtBestuurder"))->setText(QStringLiteral("Mnr\nBotha"));
        p.vee();
        Kry<QPushButton>(w, QStringLiteral("cmdSStoor"))->click();
        QVERIFY(p.tekste().isEmpty());
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20")), spanne);
        QCOMPARE(p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE nommer = 0")), 0);
        QCOMPARE(p.gids().sql(kMeet, QStringLiteral("SELECT Naam || '|' || Bestuurder FROM Atld20 WHERE nommer = ?"), {kSpan})
                     .toString(),
                 QString::fromUtf8("Hoër Skool|Mnr Botha"));
        // Every row of the refilled grid keeps its number.
        QCOMPARE(g->rows(), spanne + 1);
        const int n = SpanRy(g, kSpan);
        QVERIFY(n > 0);
        QCOMPARE(g->text(n, 0), QString::fromUtf8("Hoër Skool"));
        for (int i = 1; i < g->rows(); ++i)
            QVERIFY(int(TeksGetal(g->text(i, 3))) > 0);
    }

    // A team workbook with tabs and line breaks in its cells.
    void workbookTexts()
    {
        ProgramLoop p(suite::Inhoud::Leeg, 0);
        HoofVenster *w = p.afr();
        toets::SkryfSigblad(p, QStringLiteral("tab.xls"), [](workbook::Workbook &wb) {
            toets::SkryfSpan(wb, QStringLiteral("Nuwe\tSpan"), QStringLiteral("NS"), {QStringLiteral("Mev\r\nB")});
            toets::SkryfAtlete(wb.sheet(4), {{"5", "13", "Jan\tPiet", "Botha\nSmit", "08\t01", {1}}});
        });
        QVERIFY(toets::Kies(p, w, QStringLiteral("tab.xls")));
        // The preview shows the name on one line.
        QCOMPARE(Kry<grid::Grid>(w, QStringLiteral("flxSpnImp"))->text(0, 0), QStringLiteral("Nuwe Span"));
        Kry<QPushButton>(w, QStringLiteral("cmdIn"))->click();
        QVERIFY(p.boodskappe.isEmpty());
        QCOMPARE(toets::Rye(p, QStringLiteral("SELECT Naam, Afkort, Bestuurder FROM Atld20")),
                 QStringList{QStringLiteral("Nuwe Span|NS|Mev B")});
        QCOMPARE(toets::Rye(p, QStringLiteral("SELECT nommer, Naam, Van, ID FROM Atld30")),
                 QStringList{QStringLiteral("1|Jan Piet|Botha Smit|08 01")});
        // Imported again in replace mode, the athlete is found again.
        QVERIFY(toets::Kies(p, w, QStringLiteral("tab.xls")));
        Kry<QPushButton>(w, QStringLiteral("cmdIn"))->click();
        QCOMPARE(toets::Rye(p, QStringLiteral("SELECT nommer, Naam, Van, ID FROM Atld30")),
                 QStringList{QStringLiteral("1|Jan Piet|Botha Smit|08 01")});
    }
};

QTEST_MAIN(TstEenReelTekste)
#include "tst_eenreeltekste.moc"
