// Meet files as they come from elsewhere: names in another letter case,
// tables that lack a column; and the program started where it cannot show
// a window.
#include "app/venster.h"
#include "athletes/atlete.h"
#include "data/globaal.h"
#include "draw/loting.h"
#include "sheets/velle.h"
#include "platform/grid/grid.h"
#include "support/leergrens.h"
#include "support/program.h"

#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using toets::Gids;
using toets::Kry;
using toets::ProgramLoop;

class TstVreemdeMeet : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { toets::SluitProgram(); }

    // Prog names the meet file and its folder in capitals; on disk they are
    // "Meet7/Meet7.mdb". The sample meet's own file is gone, so nothing but
    // the named file can fill the windows.
    void meetFileInAnotherCase()
    {
        QTemporaryDir elders;
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, [&](Gids &g) {
            QVERIFY(QDir(elders.path()).mkdir(QStringLiteral("Meet7")));
            QVERIFY(QFile::rename(g.leer(QStringLiteral("Tdd00.mdb")), elders.path() + QStringLiteral("/Meet7/Meet7.mdb")));
            g.sql(QStringLiteral("Tdd03.mdb"), QStringLiteral("UPDATE Prog SET Afr = 'MEET7.MDB', AfrT = ? WHERE Orde = 13"),
                  {elders.path() + QStringLiteral("/MEET7/")});
        });
        QVERIFY(p.begin());
        QVERIFY2(p.boodskappe.isEmpty(), p.boodskappe.isEmpty() ? "" : qPrintable(p.boodskappe.first().text));
        QCOMPARE(G().gMeetDB, elders.path() + QStringLiteral("/Meet7/Meet7.mdb"));
        QVERIFY(Kry<grid::Grid>(p.afr(), QStringLiteral("flxSpan(1)"))->rows() > 1);
        QVERIFY(p.afr()->loting().flxILys->rows() > 1);
    }

    // A program folder copied from last year's meet works where it lies:
    // cards, stickers, spreadsheet cards and an exported workbook all land
    // in the copy, and the original's files stay as they were.
    void copiedFolderWritesIntoItself()
    {
        Gids oorspronklik;
        const QDir oDir(oorspronklik.pad());
        // Every file of the original, with its content.
        auto stand = [&] {
            QMap<QString, QByteArray> m;
            QDirIterator it(oDir.path(), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString pad = it.next();
                m.insert(oDir.relativeFilePath(pad), toets::LeesLeer(pad));
            }
            return m;
        };
        const QMap<QString, QByteArray> voor = stand();
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, [&](Gids &g) {
            // The copy: the original's files over the new folder's own.
            for (const QString &n : voor.keys()) {
                const QString na = g.leer(n);
                QDir().mkpath(QFileInfo(na).absolutePath());
                QFile::remove(na);
                QVERIFY(QFile::copy(oorspronklik.leer(n), na));
            }
        });
        QVERIFY(p.begin());
        HoofVenster *w = p.afr();
        const QString kopie = p.gids().pad();
        QCOMPARE(G().gGidsData, kopie + QStringLiteral("Data/"));
        QCOMPARE(G().gGidsImport, kopie + QStringLiteral("Import/"));
        QCOMPARE(G().gGidsExcel2, kopie + QStringLiteral("Excel2/"));
        // Cards of the first item (not drawn yet: the run names its
        // entries), its spreadsheet card, and the wind sheet.
        Kry<QPushButton>(w, QStringLiteral("cmdVertoon"))->click();
        QCOMPARE(p.boodskappe.size(), 1);
        QVERIFY2(p.boodskappe.takeFirst().text.contains(QStringLiteral("nog nie geloot nie")), "undrawn entries");
        w->loting().flxILys->setText(1, 0, QStringLiteral("x"));
        w->velle().cmdExcelLoot->click();
        // Stickers of the first team's athletes.
        grid::Grid *plak = Kry<grid::Grid>(w, QStringLiteral("flxSpan(2)"));
        plak->clickCell(1, 0);
        Kry<QPushButton>(w, QStringLiteral("cmdPMerk"))->click();
        Kry<QPushButton>(w, QStringLiteral("cmdPDruk"))->click();
        // The first team exported to a workbook in the import folder.
        Kry<grid::Grid>(w, QStringLiteral("flxSpan(1)"))->clickCell(1, 0);
        Kry<QLineEdit>(w, QStringLiteral("txtFileIO"))->setText(QStringLiteral("Uit.xls"));
        Kry<QPushButton>(w, QStringLiteral("cmdUit"))->click();
        QVERIFY2(p.boodskappe.isEmpty(), qPrintable(p.boodskappe.value(0).text));
        for (const char *n : {"Data/Draw.doc", "Data/Stick.doc", "Import/Uit.xls"})
            QVERIFY2(QFile::exists(kopie + QLatin1String(n)), n);
        QVERIFY(!QDir(kopie + QStringLiteral("Excel2")).entryList({QStringLiteral("*.xls")}, QDir::Files).isEmpty());
        const QMap<QString, QByteArray> na = stand();
        QCOMPARE(na.keys(), voor.keys());
        for (const QString &n : voor.keys())
            QVERIFY2(na.value(n) == voor.value(n), qPrintable(n));
    }

    // A column that the meet's tables lack reads as blank: the rest of the
    // meet loads, the item list and both entry grids are filled.
    void missingColumnReadsBlank_data()
    {
        QTest::addColumn<QString>("tabel");
        QTest::addColumn<QString>("kolom");
        QTest::newRow("AtItems") << "Atld00" << "AtItems";
        QTest::newRow("Opm") << "Atld00" << "Opm";
        QTest::newRow("Datum") << "Atld00" << "Datum";
        QTest::newRow("MaxGrens") << "Atld00" << "MaxGrens";
        QTest::newRow("Punt") << "Atld40" << "Punt";
        QTest::newRow("Draws") << "Atld40" << "Draws";
    }
    void missingColumnReadsBlank()
    {
        QFETCH(QString, tabel);
        QFETCH(QString, kolom);
        int items = 0;
        {
            // The same meet with every column, for the counts to expect.
            ProgramLoop heel;
            items = heel.afr()->loting().flxILys->rows();
        }
        toets::SluitProgram();
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, [&](Gids &g) {
            g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(tabel, kolom));
        });
        QVERIFY(p.begin());
        QVERIFY2(p.boodskappe.isEmpty(), p.boodskappe.isEmpty() ? "" : qPrintable(p.boodskappe.first().text));
        for (HoofVenster *w : {p.afr(), p.eng()}) {
            QCOMPARE(w->loting().flxILys->rows(), items);
            QVERIFY(w->atlete().flxItems[0]->rows() > 1);
            QVERIFY(w->atlete().flxItems[1]->rows() > 1);
        }
        if (kolom == QLatin1String("AtItems"))
            QCOMPARE(G().gByeenkoms.AtItems, 4.0);
        if (kolom == QLatin1String("Datum"))
            QCOMPARE(G().gByeenkoms.Datum, QDate::currentDate());
    }

    // Without a display the program says so in one line and ends with an
    // error, instead of Qt's abort.
    void noDisplay()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *n : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(n));
        p.setProcessEnvironment(env);
        Gids g;
        p.start(QStringLiteral(TD_PROGRAM), {g.pad()});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY(p.exitCode() != 0);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY2(err.contains(QStringLiteral("no display")), qPrintable(err));
    }
};

QTEST_MAIN(TstVreemdeMeet)
#include "tst_vreemdemeet.moc"
