// The spreadsheet draw cards (cmdExcelLoot): one workbook per marked item,
// made from its template, under the card's name in the card folder.

#include "velhulp.h"

#include "platform/workbook/workbook.h"
#include "cards/kaarte.h"
#include "sheets/sigblad.h"

#include <QCryptographicHash>
#include <QDir>
#include <csignal>
#include <sys/resource.h>

using namespace vh;

namespace {

QByteArray Hash(const QString &pad)
{
    QFile f(pad);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

} // namespace

class TstExcelLoot : public QObject {
    Q_OBJECT
private slots:
    void sjabloon_data()
    {
        QTest::addColumn<int>("besk");
        QTest::addColumn<int>("tipe");
        QTest::addColumn<QString>("leer");
        QTest::addColumn<int>("kode");
        QTest::newRow("45") << 45 << 6 << "Veld3.xls" << 3;
        QTest::newRow("42 tipe 1") << 42 << 1 << "Veld2.xls" << 2;
        QTest::newRow("46") << 46 << 2 << "Veld1.xls" << 1;
        QTest::newRow("61") << 61 << 8 << "Veld1.xls" << 1;
        QTest::newRow("50 tipe 5") << 50 << 5 << "Baan1.xls" << 4;
        QTest::newRow("10 tipe 7") << 10 << 7 << "Baan2.xls" << 4;
    }
    void sjabloon()
    {
        QFETCH(int, besk);
        QFETCH(int, tipe);
        QFETCH(QString, leer);
        QFETCH(int, kode);
        const auto s = sigblad::KiesLootSjabloon(besk, tipe);
        QCOMPARE(s.leer, leer);
        QCOMPARE(s.kode, kode);
    }
    void vorme_data()
    {
        QTest::addColumn<QString>("rek");
        QTest::addColumn<int>("tipe");
        QTest::addColumn<QString>("teks");
        QTest::newRow("60") << "60" << 2 << "60.00( - Skool)";
        QTest::newRow("60.01") << "60.01" << 2 << "1:00.01 (Skool)";
        QTest::newRow("119.6") << "119.6" << 2 << "1:59.60 (Skool)";
        QTest::newRow("75.32") << "75.32" << 1 << "75.32 (Skool)";
        QTest::newRow("65.2") << "65.2" << 8 << "65.20 (Skool)";
        QTest::newRow("0") << "0" << 1 << "0.00( - Skool)";
        QTest::newRow("leeg") << "" << 1 << "( - Skool)";
    }
    void vorme()
    {
        QFETCH(QString, rek);
        QFETCH(int, tipe);
        QFETCH(QString, teks);
        QCOMPARE(sigblad::RekordDeel(rek, tipe, "Skool"), teks);
        QCOMPARE(sigblad::GevuldeNommer("7"), QString("007"));
        QCOMPARE(sigblad::GevuldeNommer("12b"), QString("012b"));
        QCOMPARE(sigblad::GevuldeNommer("105"), QString("105"));
        QCOMPARE(sigblad::VlakLeerTeks(3), QString("QF"));
        QCOMPARE(sigblad::GroepTeks("S", 19), QString("Seuns / Boys"));
        QCOMPARE(sigblad::GroepTeks("S", 20), QString("Mans / Men"));
        QCOMPARE(sigblad::GroepTeks("M", 20), QString("Vroue / Women"));
    }

    // A drawn track item (heats, later rounds) and an empty field item, in
    // both windows: the same files and cells; the templates unchanged.
    void kaarte_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }
    void kaarte()
    {
        QFETCH(int, taal);
        const int t100 = Item(1), tVer = Item(10);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) {
            StelByeenkoms(g);
            ProgTyd(g, 7, t100, 3, QStringLiteral("09:00"));
            ProgTyd(g, 12, tVer, 0, QStringLiteral("09:30"));
            ProgTyd(g, 25, t100, 0, QStringLiteral("11:00"));
            RekStel(g, "BR", "Skool", 1);
            RekStel(g, "PR", "Prov", 0);
            RekStel(g, "SA", "Streek", 1);
            Rekord(g, t100, "SA", 10.8);
            Rekord(g, t100, "PR", 10.1);
            Span(g, 1, QStringLiteral("Alfa Skool"), QStringLiteral("ALF"));
            Span(g, 2, QStringLiteral("Beta Skool"), QStringLiteral("BET"));
            Geloot(g, 1, 1, t100, 3, 1, 2);
            Geloot(g, 2, 1, t100, 3, 1, 1);
            Geloot(g, 1, 2, t100, 3, 2, 1);
            Geloot(g, 2, 2, t100, 0, 1, 1); // the final: not on the heats' card
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        const QString gids = p.gids().pad();
        const QByteArray baan1 = Hash(gids + "Baan1.xls"), veld1 = Hash(gids + "Veld1.xls");
        Merk(w, {1, 2});
        w->loting().chkVlak->setChecked(true);
        w->velle().cmdExcelLoot->click();
        QVERIFY2(p.boodskappe.isEmpty(), qPrintable(p.boodskappe.value(0).text));
        QVERIFY(!w->loting().chkVlak->isChecked());
        QCOMPARE(Hash(gids + "Baan1.xls"), baan1);
        QCOMPARE(Hash(gids + "Veld1.xls"), veld1);

        const QString baanPad = gids + "Excel2/I-007-100-M-12-QF.xls";
        QVERIFY(QFile::exists(baanPad));
        auto boek = workbook::Workbook::open(baanPad);
        workbook::Worksheet &b = boek->sheet(1);
        QCOMPARE(b.text(1, 1), QString("4"));
        QCOMPARE(b.text(5, 4), QString("Byeenkoms / Meeting: Toets Byeenkoms (Toetsbaan)"));
        QCOMPARE(b.text(5, 14), QString("100m / 100m"));
        QCOMPARE(b.text(7, 7), QString("13/03/2027"));
        QCOMPARE(b.text(7, 10), QString("09:00"));
        QCOMPARE(b.text(7, 13), QString("7 (25)"));
        QCOMPARE(b.text(7, 17), ILys(w)->text(1, 11));
        QCOMPARE(b.text(9, 7), QString("Seuns / Boys"));
        QCOMPARE(b.text(9, 10), QString("12"));
        QCOMPARE(b.text(9, 14), QString("10.80 (Streek)"));
        QList<QStringList> rye;
        for (int r = 13; r <= 15; ++r)
            rye << QStringList{b.text(r, 1), b.text(r, 4), b.text(r, 5), b.text(r, 7), b.text(r, 8)};
        QCOMPARE(rye, (QList<QStringList>{{"2001", "1", "1", "N2_1 V2_1", "BET"},
                                          {"1001", "1", "2", "N1_1 V1_1", "ALF"},
                                          {"1002", "2", "1", "N1_2 V1_2", "ALF"}}));
        QCOMPARE(b.text(16, 7), QString("Voeg onder by/Add new below"));
        QCOMPARE(b.text(2, 1), QString("17"));
        QCOMPARE(b.text(5, 24), QString("ALF"));
        QCOMPARE(b.text(5, 25), QString("Alfa Skool"));
        QCOMPARE(b.text(6, 24), QString("BET"));

        // The empty field item: a blank card (chkBlkLeeg ticked).
        const QString veldPad = gids + "Excel2/I-012-Versp-M-12-Fin.xls";
        QVERIFY(QFile::exists(veldPad));
        auto veld = workbook::Workbook::open(veldPad);
        QCOMPARE(veld->sheet(1).text(1, 1), QString("4"));
        QCOMPARE(veld->sheet(1).text(13, 7), QString("Voeg onder by/Add new below"));
        QCOMPARE(veld->sheet(1).text(2, 1), QString("14"));
        QCOMPARE(veld->sheet(1).text(5, 14), QString("Verspring / Long Jump"));
        QCOMPARE(w->HuidigeItemRy, 2);
    }

    // Blank cards cleared: no file for an item without entries; a missing
    // template stops the run with a message, earlier cards stay.
    void leegEnFout()
    {
        const int t100 = Item(1), tVer = Item(10), t200 = Item(2);
        toets::ProgramLoop p(suite::Inhoud::Leeg, 0, [&](toets::Gids &g) {
            ProgTyd(g, 1, t100, 0, QStringLiteral("09:00"));
            ProgTyd(g, 2, tVer, 0, QStringLiteral("09:30"));
            ProgTyd(g, 3, t200, 0, QStringLiteral("10:00"));
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            Geloot(g, 1, 1, t100, 0, 1, 1);
            Geloot(g, 1, 2, t200, 0, 1, 1);
        });
        HoofVenster *w = p.afr();
        const QString gids = p.gids().pad();
        Merk(w, {1, 2, 3});
        w->kaarte().chkBlkLeeg->setChecked(false);
        w->velle().cmdExcelLoot->click();
        QVERIFY(QFile::exists(gids + "Excel2/I-001-100-M-12-Fin.xls"));
        QVERIFY(!QFile::exists(gids + "Excel2/I-002-Versp-M-12-Fin.xls"));
        // 200m is a sprint too: its Baan1 card is written.
        QVERIFY(QFile::exists(gids + "Excel2/I-003-200-M-12-Fin.xls"));
        QVERIFY(p.boodskappe.isEmpty());
        // Now a template that is missing.
        QFile::remove(gids + "Baan1.xls");
        QFile::remove(gids + "Excel2/I-001-100-M-12-Fin.xls");
        w->velle().cmdExcelLoot->click();
        QCOMPARE(p.boodskappe.size(), 1);
        QVERIFY(p.boodskappe[0].text.contains("Baan1.xls"));
        QVERIFY(!QFile::exists(gids + "Excel2/I-001-100-M-12-Fin.xls"));
    }

    // A full disk (a file-size limit stands in, SIGXFSZ ignored) while the
    // cards are written over earlier ones: the earlier card stays as it
    // was, no temporary file is left, and the message says why in the
    // window's language and that nothing was written.
    void volSkyf_data() { kaarte_data(); }
    void volSkyf()
    {
        QFETCH(int, taal);
        const int t100 = Item(1);
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, [&](toets::Gids &g) {
            ProgTyd(g, 1, t100, 0, QStringLiteral("09:00"));
            Span(g, 1, QStringLiteral("Alfa"), QStringLiteral("ALF"));
            Geloot(g, 1, 1, t100, 0, 1, 1);
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        const QString pad = p.gids().pad() + "Excel2/I-001-100-M-12-Fin.xls";
        Merk(w, {1});
        w->velle().cmdExcelLoot->click();
        QVERIFY(p.boodskappe.isEmpty());
        const QByteArray vorige = Hash(pad);
        QVERIFY(QFileInfo(pad).size() > 2000);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit ou;
        getrlimit(RLIMIT_FSIZE, &ou);
        rlimit vol = ou;
        vol.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &vol);
        w->velle().cmdExcelLoot->click();
        setrlimit(RLIMIT_FSIZE, &ou);
        QCOMPARE(Hash(pad), vorige);
        QCOMPARE(QDir(p.gids().pad() + "Excel2").entryList(QDir::Files), QStringList{QFileInfo(pad).fileName()});
        QCOMPARE(p.boodskappe.size(), 1);
        const QString t = p.boodskappe[0].text;
        QVERIFY2(t.contains(QFileInfo(pad).fileName()), qPrintable(t));
        QVERIFY2(t.contains(w->T("Die skyf is vol. Niks is geskryf nie; die vorige lêer is soos dit was.",
                                 "The disk is full. Nothing was written; the earlier file is as it was.")),
                 qPrintable(t));
    }
};

QTEST_MAIN(TstExcelLoot)
#include "tst_excelloot.moc"
