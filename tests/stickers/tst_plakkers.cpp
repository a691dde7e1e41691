// The stickers tab driven through the real program: marking athletes, the
// test sheet, the sticker sheet read back from the print document and its
// exported file, and opening it in the word processor, in both windows.

#include "plakhulp.h"

#include "app/program.h"
#include "athletes/atlete.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QtTest>

using toets::Gids;
using toets::ProgramLoop;
using namespace pk;

namespace {

QString Kol2(HoofVenster *w)
{
    QString s;
    for (int r = 1; r < Aplk(w)->rows(); ++r)
        s += Aplk(w)->text(r, 2).isEmpty() ? QLatin1Char('.') : QLatin1Char('x');
    return s;
}

// The texts of column c of a table, rows in order.
QStringList Kolom(const printdoc::Tabel &t, int c)
{
    QStringList l;
    for (int r = 0; r < t.rye(); ++r)
        l << t.teks(r, c);
    return l;
}

// Marks the named athletes of team 1 (by a click on each row).
void Merk(HoofVenster *w, const QStringList &name)
{
    for (const QString &n : name) {
        const int r = AtleetRy(w, n);
        QVERIFY2(r > 0, qPrintable(n));
        Aplk(w)->clickCell(r, 0);
    }
}

} // namespace

class TstPlakkers : public QObject {
    Q_OBJECT
private slots:
    void lys()
    {
        ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
        for (HoofVenster *w : {p.afr(), p.eng()}) {
            const bool eng = w == p.eng();
            grid::Grid *g = Aplk(w);
            QCOMPARE(g->rows(), 1); // nothing until a team is chosen
            QCOMPARE(g->cols(), 5);
            QCOMPARE(g->text(0, 1), eng ? QStringLiteral("G - O") : QStringLiteral("G - O/"));
            QCOMPARE(g->colWidth(1), eng ? 450 : 810);
            QVERIFY(g->colHidden(3) && g->colHidden(4));
            QVERIFY(!g->colHidden(2));
            QVERIFY(KiesSpan(w, 1));
            QCOMPARE(g->rows(), 5);
            // In the order of rsAtld30: Span, SM, Van, Naam.
            QCOMPARE(g->text(1, 0), QStringLiteral("Sara Smit"));
            QCOMPARE(g->text(3, 0), QStringLiteral("Jan Botha"));
            QCOMPARE(g->text(3, 3), QStringLiteral("1001"));
            QCOMPARE(Kol2(w), QStringLiteral("...."));
        }
    }

    void merke_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QStringList>("stappe"); // "k<row>" row click, "m" button click
        QTest::addColumn<QStringList>("merke");  // after each step
        QTest::addColumn<QStringList>("knoppie");
        const QString af = QStringLiteral("Merk Atlete"), afV = QStringLiteral("Verwyder Merke");
        const QString en = QStringLiteral("Mark Athletes"), enV = QStringLiteral("Unmark all");
        QTest::newRow("afr all, one off, all off") << 0 << QStringList{"m", "k2", "m", "m"}
                                                   << QStringList{"xxxx", "x.xx", "....", "xxxx"}
                                                   << QStringList{afV, afV, af, afV};
        QTest::newRow("eng single clicks, then all") << 3 << QStringList{"k1", "k3", "k1", "m", "m"}
                                                     << QStringList{"x...", "x.x.", "..x.", "xxxx", "...."}
                                                     << QStringList{en, en, en, enV, en};
        QTest::newRow("same row twice") << 0 << QStringList{"k4", "k4"}
                                              << QStringList{"...x", "...."}
                                              << QStringList{af, af};
    }
    void merke()
    {
        QFETCH(int, taal);
        QFETCH(QStringList, stappe);
        QFETCH(QStringList, merke);
        QFETCH(QStringList, knoppie);
        ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
        HoofVenster *w = taal ? p.eng() : p.afr();
        QVERIFY(KiesSpan(w, 1));
        for (int i = 0; i < stappe.size(); ++i) {
            if (stappe[i] == QLatin1String("m"))
                Knop(w, "cmdPMerk")->click();
            else
                Aplk(w)->clickCell(stappe[i].mid(1).toInt(), 0);
            QCOMPARE(Kol2(w), merke[i]);
            QCOMPARE(Knop(w, "cmdPMerk")->text(), knoppie[i]);
        }
        // Another team: no marks and the mark-all caption again.
        QVERIFY(KiesSpan(w, 2));
        QCOMPARE(Kol2(w), QStringLiteral("."));
        QCOMPARE(Knop(w, "cmdPMerk")->text(), taal ? QStringLiteral("Mark Athletes") : QStringLiteral("Merk Atlete"));
    }

    void merkTeks()
    {
        ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
        HoofVenster *w = p.afr();
        QVERIFY(KiesSpan(w, 1));
        Aplk(w)->editCell(2, 2, QStringLiteral("ja"));
        QCOMPARE(Aplk(w)->text(2, 2), QStringLiteral("ja"));
        Aplk(w)->clickCell(2, 0);
        QCOMPARE(Aplk(w)->text(2, 2), QString());
        Aplk(w)->clickCell(2, 0);
        QCOMPARE(Aplk(w)->text(2, 2), QStringLiteral("x"));
        // A list without athletes: the button does nothing.
        QVERIFY(KiesSpan(w, 2));
        Aplk(w)->removeItem(1);
        Knop(w, "cmdPMerk")->click();
        QCOMPARE(Knop(w, "cmdPMerk")->text(), QStringLiteral("Merk Atlete"));
    }

    void toetsBlad_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QStringList>("uitleg");
        QTest::addColumn<int>("kolomme");
        QTest::addColumn<int>("rye");
        QTest::addColumn<QStringList>("etiket"); // one label row: lines then empty rows
        // A label row: Hoog lines, Onder blank lines and an empty row, as
        // on the sticker sheet (the space above is the top margin).
        QTest::newRow("afr 2 x 5, 2 between") << 0 << QStringList{"2", "0.5", "6", "0.3", "1", "5", "2", "10", "10"} << 5 << 25
                                              << QStringList{"Naam", "Span", "Item", "Item", "Item", " ", " ", ""};
        QTest::newRow("eng 1 x 6, 2 between") << 3 << QStringList{"1", "0", "4", "0", "0", "6", "2", "4", "12"} << 3 << 28
                                              << QStringList{"Name", "Team", "Event", "Event", "Event", "Event", " ", " ", ""};
        QTest::newRow("2.5 and 5.5 count as 2 and 5") << 0 << QStringList{"2.5", "0", "3", "0", "2", "5.5", "0", "10", "9"} << 5 << 19
                                                      << QStringList{"Naam", "Span", "Item", "Item", "Item", ""};
    }
    void toetsBlad()
    {
        QFETCH(int, taal);
        QFETCH(QStringList, uitleg);
        QFETCH(int, kolomme);
        QFETCH(int, rye);
        QFETCH(QStringList, etiket);
        ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
        HoofVenster *w = taal ? p.eng() : p.afr();
        p.vee();
        Tik(w, uitleg);
        const QString leer = PlakkerBlad::StickerLeer();
        QFile::remove(leer);
        Knop(w, "cmdPToets")->click();
        QVERIFY(p.boodskappe.isEmpty());
        QVERIFY(report::frmPP()->isVisible());
        printdoc::Dokument &d = Dok();
        QVERIFY(d.isKlaar());
        QCOMPARE(d.aantalBladsye(), 1);
        const auto tabelle = d.tabelle(0);
        QCOMPARE(tabelle.size(), 1);
        const printdoc::Tabel &t = tabelle[0];
        QCOMPARE(t.kolomme(), kolomme);
        QCOMPARE(t.rye(), rye);
        QCOMPARE(t.rand, 0);
        QVERIFY(!t.heeftKop);
        QStringList verwag;
        for (int i = 0; i < 3; ++i)
            verwag += etiket;
        verwag << QString();
        for (int k = 2; k < kolomme; k += 2)
            QCOMPARE(Kolom(t, k), verwag);
        for (int k = 0; k < kolomme; k += 2 - (k == 0))
            if (k % 2 == 1 || k == 0)
                QCOMPARE(Kolom(t, k).join(QString()), QString());
        QCOMPARE(t.kolomWydtes[2], qRound(printdoc::TwipsVanMaat(uitleg[2] + QStringLiteral("cm"))));
        QCOMPARE(t.selle[0][2].grootte, uitleg[8].toDouble()); // the sheet's font
        QVERIFY(!QFileInfo::exists(leer)); // the test sheet writes no file
    }

    void plakkers_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("id");
        QTest::addColumn<bool>("tyd");
        QTest::addColumn<QStringList>("gemerk");
        QTest::addColumn<QStringList>("kol2"); // first label's lines 1..Hoog
        QTest::addColumn<QStringList>("kol4");
        const QString b = QStringLiteral(" ");
        QTest::newRow("afr one") << 0 << false << false << QStringList{"Jan Botha"}
                                 << QStringList{"Jan Botha", "Rooi (RD)", "100m (S-13)", "Verspring (S-13)", b}
                                 << QStringList{b, b, b, b, b};
        QTest::newRow("afr id and times") << 0 << true << true << QStringList{"Jan Botha"}
                                          << QStringList{"Jan Botha", "0101", "Rooi (RD)", "100m (S-13) - 09:00 - 14:30",
                                                         "Verspring (S-13)"}
                                          << QStringList{b, b, b, b, b};
        QTest::newRow("eng gaps left out, letters") << 3 << false << false << QStringList{"Piet Nel", "Anna Venter"}
                                                    << QStringList{"Anna Venter", "Rooi (RD)", b, b, b}
                                                    << QStringList{"Piet Nel", "Rooi (RD)", "100m (B-19)", "100m (M-25)", b};
        QTest::newRow("afr no id, woman") << 0 << true << true << QStringList{"Sara Smit"}
                                          << QStringList{"Sara Smit", "", "Rooi (RD)", "100m (V-25)", b}
                                          << QStringList{b, b, b, b, b};
        QTest::newRow("eng times") << 3 << false << true << QStringList{"Jan Botha", "Sara Smit"}
                                   << QStringList{"Sara Smit", "Rooi (RD)", "100m (W-25)", b, b}
                                   << QStringList{"Jan Botha", "Rooi (RD)", "100m (B-13) - 09:00 - 14:30", "Long Jump (B-13)", b};
    }
    void plakkers()
    {
        QFETCH(int, taal);
        QFETCH(bool, id);
        QFETCH(bool, tyd);
        QFETCH(QStringList, gemerk);
        QFETCH(QStringList, kol2);
        QFETCH(QStringList, kol4);
        ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
        HoofVenster *w = taal ? p.eng() : p.afr();
        Tik(w, {"3", "0.5", "6", "0.3", "1", "5", "2", "24", "10"});
        QVERIFY(KiesSpan(w, 1));
        Merk(w, gemerk);
        Kies(w, "chkID")->setChecked(id);
        Kies(w, "chkTyd")->setChecked(tyd);
        const QString leer = PlakkerBlad::StickerLeer();
        QCOMPARE(leer, p.gids().pad() + QStringLiteral("Data/Stick.doc"));
        QFile::remove(leer);
        p.vee();
        Knop(w, "cmdPDruk")->click();
        QVERIFY(p.boodskappe.isEmpty());
        QVERIFY(QFileInfo(leer).size() > 0);
        QVERIFY(report::frmPP()->isVisible());
        QVERIFY(toets::Kry<QProgressBar>(w, QStringLiteral("pbarPlak"))->isHidden());
        printdoc::Dokument &d = Dok();
        QCOMPARE(d.UitvoerLeer(), QString());
        QCOMPARE(d.aantalBladsye(), 1);
        QCOMPARE(d.bladsyBo(0), 500);
        const auto t = d.tabelle(0);
        QCOMPARE(t.size(), 1);
        QCOMPARE(t[0].kolomme(), 7);
        QCOMPARE(t[0].rand, 0);
        QCOMPARE(t[0].rye(), 6); // a partial label row: Hoog lines and the closing empty row
        QCOMPARE(Kolom(t[0], 2), kol2 + QStringList{QString()});
        QCOMPARE(Kolom(t[0], 4), kol4 + QStringList{QString()});
        QCOMPARE(Kolom(t[0], 6), (QStringList{" ", " ", " ", " ", " ", ""}));
        QCOMPARE(t[0].selle[0][2].grootte, 10.0);
        // The marks stay for another sheet.
        QCOMPARE(Kol2(w).count(QLatin1Char('x')), gemerk.size());
    }

    // The list's own rows decide the team printed: after the current team
    // changed elsewhere (an import shows another team), the stickers of the
    // listed athletes still carry their own team.
    void plakkersVanLysSeSpan()
    {
        ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
        HoofVenster *w = p.afr();
        Tik(w, {"3", "0.5", "6", "0.3", "1", "5", "2", "24", "10"});
        QVERIFY(KiesSpan(w, 1));
        Merk(w, {QStringLiteral("Jan Botha")});
        w->HuidigeSpan = 2;
        p.vee();
        Knop(w, "cmdPDruk")->click();
        QVERIFY(p.boodskappe.isEmpty());
        const auto t = Dok().tabelle(0);
        QCOMPARE(t.size(), 1);
        QCOMPARE(t[0].teks(0, 2), QStringLiteral("Jan Botha"));
        QCOMPARE(t[0].teks(1, 2), QStringLiteral("Rooi (RD)"));
    }

    // Pages: label rows per page from Number/Page over Number/line.
    void bladsye_data()
    {
        QTest::addColumn<QString>("bladsy");
        QTest::addColumn<QString>("onder");
        QTest::addColumn<QList<int>>("rye"); // table rows per page
        QTest::addColumn<QStringList>("eerste"); // column 2, row 0, per page
        // 4 athletes, 3 a row: one full label row and one of one.
        QTest::newRow("one row a page") << "3" << "2" << QList<int>{5 + 2 + 2, 5 + 1} << QStringList{"Sara Smit", "Piet Nel"};
        QTest::newRow("below one row a page") << "2" << "0" << QList<int>{5 + 2, 5 + 1} << QStringList{"Sara Smit", "Piet Nel"};
        QTest::newRow("two rows a page") << "6" << "1" << QList<int>{5 + 1 + 1 + 5 + 1} << QStringList{"Sara Smit"};
    }
    void bladsye()
    {
        QFETCH(QString, bladsy);
        QFETCH(QString, onder);
        QFETCH(QList<int>, rye);
        QFETCH(QStringList, eerste);
        ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
        for (HoofVenster *w : {p.afr(), p.eng()}) {
            Tik(w, {"3", "0", "5", "0", "0", "5", onder, bladsy, "9"});
            QVERIFY(KiesSpan(w, 1));
            Knop(w, "cmdPMerk")->click();
            Knop(w, "cmdPDruk")->click();
            printdoc::Dokument &d = Dok();
            QCOMPARE(d.aantalBladsye(), rye.size());
            for (int b = 0; b < rye.size(); ++b) {
                const auto t = d.tabelle(b);
                QCOMPARE(t.size(), 1);
                QCOMPARE(t[0].rye(), rye[b]);
                QCOMPARE(t[0].teks(0, 2), eerste[b]);
            }
            // The full row: three stickers side by side; its Onder lines and
            // the empty row follow.
            const auto t0 = d.tabelle(0)[0];
            QCOMPARE(t0.teks(0, 4), QStringLiteral("Anna Venter"));
            QCOMPARE(t0.teks(0, 6), QStringLiteral("Jan Botha"));
            QCOMPARE(QFileInfo::exists(PlakkerBlad::StickerLeer()), true);
        }
    }

    // The test sheet lays its labels out as the sticker sheet does: the same
    // margins, the same column widths, the values read alike (a decimal
    // comma is a point).
    void toetsBladSoosPlakkers_data()
    {
        QTest::addColumn<QStringList>("uitleg");
        QTest::addColumn<int>("links"); // twips of the lead column
        QTest::newRow("sample meet's layout") << QStringList{"3", "0.5", "6", "0.3", "1", "7", "1", "21", "10"} << 283;
        QTest::newRow("one a page, font 12") << QStringList{"3", "0", "6", "0", "0", "5", "2", "3", "12"} << 0;
        QTest::newRow("decimal commas") << QStringList{"2", "1,5", "6,5", "0,25", "2", "5", "0", "10", "9"} << 850;
    }
    void toetsBladSoosPlakkers()
    {
        QFETCH(QStringList, uitleg);
        QFETCH(int, links);
        ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
        HoofVenster *w = p.afr();
        Tik(w, uitleg);
        Knop(w, "cmdPToets")->click();
        printdoc::Dokument &d = Dok();
        const printdoc::Tabel toets = d.tabelle(0).value(0);
        const int bo = d.bladsyBo(0), onder = d.bladsyOnder(0);
        QVERIFY(KiesSpan(w, 1));
        Knop(w, "cmdPMerk")->click();
        Knop(w, "cmdPDruk")->click();
        const printdoc::Tabel plak = d.tabelle(0).value(0);
        QCOMPARE(toets.kolomWydtes, plak.kolomWydtes);
        QCOMPARE(toets.links, 0);
        QCOMPARE(plak.links, 0);
        QCOMPARE(toets.kolomWydtes.value(0), links);
        QCOMPARE(toets.kolomWydtes.value(2), qRound(printdoc::TwipsVanMaat(uitleg[2].replace(',', '.') + "cm")));
        QCOMPARE(bo, d.bladsyBo(0));
        QCOMPARE(bo, qRound(500 * uitleg[4].toDouble()));
        QCOMPARE(onder, d.bladsyOnder(0));
        // The first label row stands where the sheet's does: the same rows
        // of the same heights, in the same font.
        const int ry = uitleg[5].toInt() + uitleg[6].toInt() + 1;
        QCOMPARE(toets.ryHoogtes.mid(0, ry), plak.ryHoogtes.mid(0, ry));
        QCOMPARE(toets.selle[0][2].grootte, plak.selle[0][2].grootte);
        QCOMPARE(toets.selle[0][2].grootte, uitleg[8].toDouble());
    }

    // The layout is checked against the paper before either sheet is built:
    // one that fits keeps each page's label rows whole on its page (the
    // touching labels of the 3 x 7 A4 sheet: seven label rows of ten lines
    // at 10 points, three labels of 7 cm); one too tall or too wide is
    // refused with its message by both sheets, and nothing is built.
    void pasOpPapier_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QStringList>("uitleg");
        QTest::addColumn<QList<int>>("rye"); // table rows per page
        QTest::addColumn<QString>("boodskap");
        QTest::newRow("3 x 7 fits") << 0 << QStringList{"3", "0", "7", "0", "0", "7", "2", "21", "10"}
                                    << QList<int>{7 * 10 + 1} << QString();
        QTest::newRow("3 rows a page") << 3 << QStringList{"3", "0", "7", "0", "0", "7", "2", "9", "10"}
                                       << QList<int>{3 * 10 + 1, 3 * 10 + 1, 10 + 1} << QString();
        QTest::newRow("3 x 8 too tall") << 0 << QStringList{"3", "0", "7", "0", "0", "7", "2", "24", "10"} << QList<int>{}
                                        << "Die plakker uitleg pas nie op die papier nie: 8 rye plakkers van 10 lyne elk by "
                                           "font 10 vra ";
        QTest::newRow("eng 3 x 8 too tall") << 3 << QStringList{"3", "0", "7", "0", "0", "7", "2", "24", "10"} << QList<int>{}
                                            << "The sticker layout does not fit the paper: 8 label rows of 10 lines each at "
                                               "font 10 need ";
        QTest::newRow("too wide") << 0 << QStringList{"3", "1", "7", "0", "0", "7", "2", "9", "10"} << QList<int>{}
                                  << "Die plakker uitleg pas nie op die papier nie: 3 plakkers van 7 cm langs mekaar vra met "
                                     "hul spasies 22.0 cm, maar die bladsy is 21.0 cm breed. Verminder \"Aantal/lyn\", "
                                     "\"Spasie links\", \"Wydte\" of \"Spasie regs\".";
        QTest::newRow("eng too wide") << 3 << QStringList{"2", "0", "10", "1.5", "0", "7", "2", "9", "10"} << QList<int>{}
                                      << "The sticker layout does not fit the paper: 2 labels of 10 cm side by side need 23.0 "
                                         "cm with their spaces, but the page is 21.0 cm wide. Lower \"Number/line\", \"Space "
                                         "left\", \"Width\" or \"Space right\".";
        QTest::newRow("huge space above") << 0 << QStringList{"3", "0", "7", "0", "100000", "7", "2", "3", "10"}
                                          << QList<int>{} << "Die plakker uitleg pas nie op die papier nie: 1 rye";
    }
    void pasOpPapier()
    {
        QFETCH(int, taal);
        QFETCH(QStringList, uitleg);
        QFETCH(QList<int>, rye);
        QFETCH(QString, boodskap);
        ProgramLoop p(suite::Inhoud::Leeg, 0, [](Gids &g) {
            Meet(g);
            for (int a = 0; a < 17; ++a)
                Atleet(g, 1, 10 + a, QStringLiteral("Naam%1").arg(a), QStringLiteral("Van%1").arg(a), "S", 13);
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        Tik(w, uitleg);
        QVERIFY(KiesSpan(w, 1));
        Knop(w, "cmdPMerk")->click();
        const QString leer = PlakkerBlad::StickerLeer();
        printdoc::Dokument &d = Dok();
        for (const char *knop : {"cmdPDruk", "cmdPToets"}) {
            QFile::remove(leer);
            d.BeginDokument();
            d.EindigDokument();
            report::frmPP()->hide();
            p.vee();
            Knop(w, knop)->click();
            if (!boodskap.isEmpty()) {
                QCOMPARE(p.boodskappe.size(), 1);
                QVERIFY2(p.boodskappe[0].text.startsWith(boodskap), qPrintable(p.boodskappe[0].text));
                QVERIFY(d.tabelle(0).isEmpty());
                QVERIFY(!QFileInfo::exists(leer));
                QVERIFY(!report::frmPP()->isVisible());
                continue;
            }
            QVERIFY(p.boodskappe.isEmpty());
            QVERIFY(report::frmPP()->isVisible());
            if (QByteArray(knop) == "cmdPToets")
                break; // three label rows: placed as below
            QCOMPARE(d.aantalBladsye(), rye.size());
            // Every page holds one table of whole label rows, each starting
            // with a sticker's first line.
            const int hoog = uitleg[5].toInt(), ry = hoog + uitleg[6].toInt() + 1;
            for (int b = 0; b < rye.size(); ++b) {
                const auto t = d.tabelle(b);
                QCOMPARE(t.size(), 1);
                QCOMPARE(t[0].rye(), rye[b]);
                for (int r = 0; r + hoog < t[0].rye(); r += ry)
                    QVERIFY2(t[0].teks(r, 2).contains(QLatin1Char(' ')) && t[0].teks(r + 1, 2).contains(QStringLiteral("(RD)")),
                             qPrintable(QStringLiteral("page %1 row %2").arg(b).arg(r)));
            }
        }
    }

    // A name wider than its label is cut to the label: the row keeps its
    // height and the page its label rows, so no page is added.
    void langNaam_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::newRow("words") << QStringLiteral("Johannes Petrus Hendrikus Christoffel Jacobus Wilhelmus");
        QTest::newRow("one word") << QString(80, QLatin1Char('W'));
    }
    void langNaam()
    {
        QFETCH(QString, naam);
        ProgramLoop p(suite::Inhoud::Leeg, 0, [naam](Gids &g) {
            Meet(g);
            for (int a = 0; a < 17; ++a)
                Atleet(g, 1, 10 + a, a == 0 ? naam : QStringLiteral("Naam%1").arg(a), QStringLiteral("Van%1").arg(a), "S", 13);
        });
        HoofVenster *w = p.afr();
        Tik(w, {"3", "0", "7", "0", "0", "7", "2", "21", "10"});
        QVERIFY(KiesSpan(w, 1));
        Knop(w, "cmdPMerk")->click();
        p.vee();
        Knop(w, "cmdPDruk")->click();
        QVERIFY(p.boodskappe.isEmpty());
        printdoc::Dokument &d = Dok();
        QCOMPARE(d.aantalBladsye(), 1);
        const auto t = d.tabelle(0);
        QCOMPARE(t.size(), 1);
        QCOMPARE(t[0].rye(), 7 * 10 + 1);
        for (double h : t[0].ryHoogtes)
            QCOMPARE(h, t[0].ryHoogtes[0]);
        QStringList name;
        for (int r = 0; r < t[0].rye(); r += 10)
            for (int k = 2; k <= 6; k += 2)
                name << t[0].teks(r, k);
        const auto kort = std::find_if(name.begin(), name.end(), [&](const QString &n) { return naam.startsWith(n.left(8)); });
        QVERIFY(kort != name.end());
        QVERIFY2(kort->size() > 8 && (naam + QStringLiteral(" Van0")).startsWith(*kort)
                     && kort->size() < naam.size() + 5,
                 qPrintable(*kort));
    }

    // Cell and row separators in a name stay in their cell.
    void skeitersInNaam()
    {
        ProgramLoop p(suite::Inhoud::Leeg, 0, [](Gids &g) {
            Span(g, 1, QStringLiteral("A|B;C"), QStringLiteral("X"));
            Atleet(g, 1, 1, QStringLiteral("Ann|a"), QStringLiteral("Du;Toit"), QStringLiteral("M"), 14);
        });
        HoofVenster *w = p.afr();
        QVERIFY(KiesSpan(w, 1));
        Knop(w, "cmdPMerk")->click();
        Knop(w, "cmdPDruk")->click();
        const auto t = Dok().tabelle(0);
        QCOMPARE(t[0].kolomme(), 7);
        QCOMPARE(t[0].teks(0, 2), QStringLiteral("Ann|a Du;Toit"));
        QCOMPARE(t[0].teks(1, 2), QStringLiteral("A|B;C (X)"));
    }

    // Another copy moves, renumbers or deletes a marked athlete after the
    // list was filled: with no click in between, every marked athlete gets
    // his sticker as he is stored now (found by his record, not the key the
    // list was filled with), one deleted is named, never a blank label; the
    // marks stay.
    void gemerkElders_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("verandering");
        QTest::addColumn<QString>("jan"); // Jan Botha's sticker, "" when deleted
        QTest::addColumn<QString>("sleutel"); // his key in the list after
        for (int taal : {0, 3}) {
            const QString items = taal ? QStringLiteral("100m (B-13)|Long Jump (B-13)")
                                       : QStringLiteral("100m (S-13)|Verspring (S-13)");
            const char *t = taal ? "eng" : "afr";
            QTest::addRow("%s moved", t) << taal << "skuif" << "Jan Botha|Blou (BL)|" + items << "2002";
            QTest::addRow("%s renumbered", t) << taal << "hernommer" << "Jan Botha|Rooi (RD)|" + items << "1007";
            QTest::addRow("%s deleted", t) << taal << "skrap" << QString() << "1001";
            // Deleted, and another athlete stored under his number and
            // his record's rowid by another copy: nothing the program wrote
            // tells that from a correction of both his names, so the mark
            // stays on the record, printed as stored now.
            QTest::addRow("%s replaced", t) << taal << "vervang" << QStringLiteral("Dan Dd|Rooi (RD)") << "1001";
        }
    }
    void gemerkElders()
    {
        QFETCH(int, taal);
        QFETCH(QString, verandering);
        QFETCH(QString, jan);
        QFETCH(QString, sleutel);
        ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
        HoofVenster *w = taal ? p.eng() : p.afr();
        Tik(w, {"1", "0.5", "6", "0.3", "1", "5", "0", "4", "10"}); // one sticker a row, 5 lines
        QVERIFY(KiesSpan(w, 1));
        Knop(w, "cmdPMerk")->click();
        QCOMPARE(Kol2(w), QStringLiteral("xxxx"));
        Gids &g = p.gids();
        if (verandering == QLatin1String("skuif")) {
            g.sql(kMeet, QStringLiteral("UPDATE Atld30 SET SpanNo = 2, nommer = 2 WHERE SpanNo = 1 AND nommer = 1"));
            g.sql(kMeet, QStringLiteral("UPDATE Atld37 SET nommer = 2002 WHERE nommer = 1001"));
        } else if (verandering == QLatin1String("hernommer")) {
            g.sql(kMeet, QStringLiteral("UPDATE Atld30 SET nommer = 7 WHERE SpanNo = 1 AND nommer = 1"));
            g.sql(kMeet, QStringLiteral("UPDATE Atld37 SET nommer = 1007 WHERE nommer = 1001"));
        } else {
            const QVariant rowid = g.sql(kMeet, QStringLiteral("SELECT rowid FROM Atld30 WHERE SpanNo = 1 AND nommer = 1"));
            g.sql(kMeet, QStringLiteral("DELETE FROM Atld37 WHERE nommer = 1001"));
            g.sql(kMeet, QStringLiteral("DELETE FROM Atld30 WHERE SpanNo = 1 AND nommer = 1"));
            if (verandering == QLatin1String("vervang"))
                g.sql(kMeet, QStringLiteral("INSERT INTO Atld30 (rowid, SpanNo, nommer, Naam, Van, SM, Oud) "
                                            "VALUES (?, 1, 1, 'Dan', 'Dd', 'S', 13)"),
                      {rowid});
        }
        p.vee();
        Knop(w, "cmdPDruk")->click();
        QCOMPARE(p.tekste(), jan.isEmpty() ? QStringList{taal ? QStringLiteral("These marked athletes were deleted "
                                                                               "meanwhile and have no sticker: Jan Botha.")
                                                              : QStringLiteral("Hierdie gemerkte atlete is intussen geskrap "
                                                                               "en het geen plakker nie: Jan Botha.")}
                                           : QStringList());
        // The stickers in list order, each as its lines that hold text.
        const auto t = Dok().tabelle(0);
        QCOMPARE(t.size(), 1);
        const QStringList kol = Kolom(t[0], 2);
        QStringList plakkers;
        for (int r = 0; r + 5 < kol.size(); r += 6) {
            QStringList lyne;
            for (int j = r; j < r + 5; ++j)
                if (!kol[j].trimmed().isEmpty())
                    lyne << kol[j];
            plakkers << lyne.join(QLatin1Char('|'));
        }
        QStringList verwag{QStringLiteral("Sara Smit|Rooi (RD)|") + (taal ? "100m (W-25)" : "100m (V-25)"),
                           QStringLiteral("Anna Venter|Rooi (RD)")};
        if (!jan.isEmpty())
            verwag << jan;
        verwag << QStringLiteral("Piet Nel|Rooi (RD)|") + (taal ? "100m (B-19)|100m (M-25)" : "100m (S-19)|100m (M-25)");
        QCOMPARE(plakkers, verwag);
        QCOMPARE(kol.size(), verwag.size() * 6 + 1);
        // The marks stay; the list names Jan's record as it stands.
        QCOMPARE(Kol2(w), QStringLiteral("xxxx"));
        const QString wie = verandering == QLatin1String("vervang") ? QStringLiteral("Dan Dd") : QStringLiteral("Jan Botha");
        QCOMPARE(Aplk(w)->text(AtleetRy(w, wie), 3), sleutel);
    }

    // The marks stay when the team shown is filled again after another
    // copy's write: at the next athlete click, and at the language switch.
    void merkeNaHervul_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("wissel");
        for (int taal : {0, 3})
            for (bool wissel : {false, true})
                QTest::addRow("%s, %s", taal ? "eng" : "afr", wissel ? "language switch" : "athlete click") << taal << wissel;
    }
    void merkeNaHervul()
    {
        QFETCH(int, taal);
        QFETCH(bool, wissel);
        ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
        HoofVenster *w = taal ? p.eng() : p.afr();
        QVERIFY(KiesSpan(w, 1));
        Merk(w, {QStringLiteral("Jan Botha"), QStringLiteral("Sara Smit")});
        const QString merke = Kol2(w);
        p.gids().sql(kMeet, QStringLiteral("UPDATE Atld30 SET ID = '99' WHERE SpanNo = 2"));
        if (wissel) {
            Program::instance().wisselTaal(w);
            Program::instance().wisselTaal(taal ? p.afr() : p.eng());
        } else {
            w->atlete().flxAtleet->clickCell(1, 0);
        }
        QCOMPARE(Kol2(w), merke);
    }

    // One desk: all four of team Rooi marked, then Jan Botha's names
    // corrected on the athletes tab of the same window (typed in the wrong
    // columns and swapped, or renamed) and saved. With or without a click
    // on another athlete before printing, every marked athlete has his
    // sticker, Jan's as stored now, the marks stay, and nothing is said.
    void eieRegstel_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("ruil");
        QTest::addColumn<bool>("klik");
        for (int taal : {0, 3})
            for (bool ruil : {true, false})
                for (bool klik : {false, true})
                    QTest::addRow("%s, %s, %s", taal ? "eng" : "afr", ruil ? "swapped" : "renamed",
                                  klik ? "athlete clicked" : "printed at once")
                        << taal << ruil << klik;
    }
    void eieRegstel()
    {
        QFETCH(int, taal);
        QFETCH(bool, ruil);
        QFETCH(bool, klik);
        ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
        HoofVenster *w = taal ? p.eng() : p.afr();
        Tik(w, {"1", "0.5", "6", "0.3", "1", "5", "0", "4", "10"});
        QVERIFY(KiesSpan(w, 1));
        Knop(w, "cmdPMerk")->click();
        QCOMPARE(Kol2(w), QStringLiteral("xxxx"));
        grid::Grid *lys = w->atlete().flxAtleet;
        auto ry = [&](const QString &naam) {
            for (int r = 1; r < lys->rows(); ++r)
                if (lys->text(r, 0) == naam)
                    return r;
            return -1;
        };
        const QString naam = ruil ? QStringLiteral("Botha") : QStringLiteral("Johan");
        const QString van = ruil ? QStringLiteral("Jan") : QStringLiteral("Bota");
        lys->clickCell(ry(QStringLiteral("Jan")), 0);
        const int r = ry(QStringLiteral("Jan"));
        lys->editCell(r, 0, naam);
        lys->editCell(r, 1, van);
        p.vee();
        Knop(w, "cmdStoor(0)")->click();
        QCOMPARE(p.tekste(), QStringList());
        if (klik)
            lys->clickCell(ry(QStringLiteral("Piet")), 0);
        Knop(w, "cmdPDruk")->click();
        QCOMPARE(p.tekste(), QStringList());
        QCOMPARE(Kol2(w), QStringLiteral("xxxx"));
        const auto t = Dok().tabelle(0);
        QCOMPARE(t.size(), 1);
        const QStringList kol = Kolom(t[0], 2);
        QStringList name;
        for (int i = 0; i + 5 < kol.size(); i += 6)
            name << kol[i];
        name.sort();
        QStringList verwag{QStringLiteral("Anna Venter"), naam + QLatin1Char(' ') + van, QStringLiteral("Piet Nel"),
                           QStringLiteral("Sara Smit")};
        verwag.sort();
        QCOMPARE(name, verwag);
    }

    void geenAtlete()
    {
        ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
        HoofVenster *w = p.afr();
        Dok().BeginDokument();
        Dok().EindigDokument();
        const QString leer = PlakkerBlad::StickerLeer();
        Knop(w, "cmdPDruk")->click(); // no athlete listed: nothing
        QVERIFY(!QFileInfo::exists(leer));
        QVERIFY(KiesSpan(w, 1));
        Knop(w, "cmdPDruk")->click(); // none marked: one empty row
        QVERIFY(QFileInfo::exists(leer));
        const auto t = Dok().tabelle(0);
        QCOMPARE(t.size(), 1);
        QCOMPARE(t[0].rye(), 1);
    }

    void woordverwerker_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("bestaan");
        QTest::newRow("afr found") << 0 << true;
        QTest::newRow("eng found") << 3 << true;
        QTest::newRow("afr missing") << 0 << false;
        QTest::newRow("eng missing") << 3 << false;
    }
    void woordverwerker()
    {
        QFETCH(int, taal);
        QFETCH(bool, bestaan);
        ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
        HoofVenster *w = taal ? p.eng() : p.afr();
        const QString gids = p.gids().pad() + QStringLiteral("Woord");
        QDir().mkpath(gids);
        if (bestaan) {
            QFile f(gids + QStringLiteral("/skryf"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        G().gGidsWord = gids; // no closing "/"
        G().gWoordExe = QStringLiteral("skryf");
        p.vee();
        p.begin_programme.clear();
        Knop(w, "cmdWord")->click();
        QCOMPARE(G().gGidsWord, gids + QLatin1Char('/'));
        QCOMPARE(G().gWoordPad, gids + QStringLiteral("/skryf"));
        if (bestaan) {
            QVERIFY(p.boodskappe.isEmpty());
            QCOMPARE(p.begin_programme.size(), 1);
            QCOMPARE(p.begin_programme[0],
                     (QStringList{gids + QStringLiteral("/skryf"), p.gids().pad() + QStringLiteral("Data/Stick.doc")}));
        } else {
            QVERIFY(p.begin_programme.isEmpty());
            QCOMPARE(p.boodskappe.size(), 1);
            QCOMPARE(p.boodskappe[0].text,
                     taal ? QStringLiteral("Please set the path to your word/spreadsheet processor.")
                          : QStringLiteral("U Woordverwerker kan nie gevind word nie.  Gebruik die 'Gids' opsie om dit op te stel."));
        }
    }
};

QTEST_MAIN(TstPlakkers)
#include "tst_plakkers.moc"
