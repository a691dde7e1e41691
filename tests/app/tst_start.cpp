/*
 * Qt Test checks of how the program starts and how its two language windows behave. Each test
 * builds a ProgramLoop over a test folder (Gids), with sample or empty content, a language number
 * and an optional set-up lambda that edits the folder's databases or files before the start. The
 * tests then read the windows, the G() globals and the messages the start raised (boodskappe,
 * tekste). The start is covered for window choice, notices, tidying of leftovers, the office
 * program it finds, missing databases and the draw tab's item list. A switch between the windows
 * goes through cmdAE, followed by processEvents before anything is checked.
 */
#include "app/program.h"
#include "app/venster.h"
#include "athletes/atlete.h"
#include "data/globaal.h"
#include "draw/loting.h"
#include "platform/grid/grid.h"
#include "platform/leer/veiligskryf.h"
#include "sheets/velle.h"
#include "support/leergrens.h"
#include "support/program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using toets::Gids;
using toets::ProgramLoop;

namespace {

// Points Paths at two files of the folder, made or not.
void StelProgramme(Gids &g, bool woord, bool sigblad)
{
    // The bin folder is made whatever the flags are, so the two paths always name an existing
    // folder and only the presence of each file differs between rows.
    QDir().mkpath(g.leer(QStringLiteral("bin")));
    // An empty file is enough, since only whether the file is found decides the notice the rows
    // expect.
    auto maak = [&](const QString &n, bool bestaan) {
        if (bestaan) {
            QFile f(g.leer(QStringLiteral("bin/") + n));
            f.open(QIODevice::WriteOnly);
        }
    };
    maak(QStringLiteral("woord"), woord);
    maak(QStringLiteral("sigblad"), sigblad);
    // The two placeholders are bound in order, so Word and Excel both point at bin, while WP and
    // SH give the file names looked up in it.
    g.sql(QStringLiteral("Tdd07.mdb"), QStringLiteral("UPDATE Paths SET Word = ?, Excel = ?, WP = 'woord', SH = 'sigblad' WHERE Stick IS NOT NULL"),
          {g.leer(QStringLiteral("bin")), g.leer(QStringLiteral("bin"))});
}

// Afrikaans has one notice for each missing program; the rows below expect a single kEng in
// English whether one or both programs are missing.
const QString kWoordAf = QStringLiteral("U Woordverwerker kan nie gevind word nie.  Stel dit reg met die 'Gids' opsie.");
const QString kSigAf = QStringLiteral("U Sigblad verwerker kan nie gevind word nie.  Gebruik die 'Gids' opsie om dit op te stel.");
const QString kEng = QStringLiteral("Please set the path to your word/spreadsheet processor.");

} // namespace

class TstStart : public QObject {
    Q_OBJECT
private slots:
    // Only language 0 gives the Afrikaans window; the rows with 3, -1 and 1 all expect English.
    void languageAtStart_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("english");
        QTest::newRow("0 Afrikaans") << 0 << false;
        QTest::newRow("3 English") << 3 << true;
        QTest::newRow("-1 English") << -1 << true;
        QTest::newRow("1 English") << 1 << true;
    }
    void languageAtStart()
    {
        QFETCH(int, taal);
        QFETCH(bool, english);
        // begin() reports whether the start went through; a false value means no window state
        // should be trusted.
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal);
        QVERIFY(p.begin());
        HoofVenster *shown = english ? p.eng() : p.afr();
        HoofVenster *hidden = english ? p.afr() : p.eng();
        QVERIFY(shown->isVisible());
        QVERIFY(!hidden->isVisible());
        // The hidden window must be fully loaded even though it was never shown, so a later switch
        // only has to show it.
        QVERIFY(hidden->gelaai()); // loaded inside the first window's load
        // The first form is hidden again once a main window is up.
        QVERIFY(!Program::instance().frmEerste()->isVisible());
        QCOMPARE(shown->objectName(), english ? QStringLiteral("frmEng3") : QStringLiteral("frmAfr3"));
        QCOMPARE(shown->tabVoor->count(), 6);
        QCOMPARE(shown->tabVoor->tabText(0), english ? QStringLiteral("Teams") : QStringLiteral("Spanne"));
        QCOMPARE(shown->tabVoor->tabText(4), english ? QStringLiteral("Statistics") : QStringLiteral("Ontleding"));
        QCOMPARE(shown->tabVoor->currentIndex(), 0);
        QCOMPARE(shown->cmdAE->text(), english ? QStringLiteral("Afrikaans") : QStringLiteral("Engels"));
        // The meet line comes from the sample meet's data, not from the language, so both windows
        // show the same text.
        QCOMPARE(shown->lblMeet->text(), QStringLiteral("Interskole Atletiekbyeenkoms, LC de Villiers, Pretoria - 20/02/2027"));
        // Only the Afrikaans window has help.
        QCOMPARE(p.eng()->findChild<QGroupBox *>(QStringLiteral("fraHelp(0)")), nullptr);
        QVERIFY(p.afr()->findChild<QGroupBox *>(QStringLiteral("fraHelp(1)")) != nullptr);
        // The multi-event round of the sample meet enables the button in both.
        QVERIFY(p.afr()->atlete().cmdVeelkamp->isEnabled());
        QVERIFY(p.eng()->atlete().cmdVeelkamp->isEnabled());
    }

    void switchKeepsEachWindowsState()
    {
        // A default loop starts in Afrikaans: the checks begin on afr() and the first switch
        // changes gTaal from 0 to 3.
        ProgramLoop p;
        HoofVenster *a = p.afr();
        a->tabVoor->setCurrentIndex(2);
        a->cmdHelp[0]->click();
        QVERIFY(a->fraHelp[0]->isVisible() == false); // tab 0 is not shown
        a->tabVoor->setCurrentIndex(0);
        QVERIFY(a->fraHelp[0]->isVisible());
        // processEvents lets whatever the click posted run before gTaal and visibility are read.
        a->cmdAE->click();
        QApplication::processEvents();
        QCOMPARE(G().gTaal, 3);
        QVERIFY(!a->isVisible());
        QVERIFY(p.eng()->isVisible());
        // The English window was never moved, so it opens on tab 0.
        QCOMPARE(p.eng()->tabVoor->currentIndex(), 0);
        p.eng()->tabVoor->setCurrentIndex(5);
        p.eng()->cmdAE->click();
        QApplication::processEvents();
        QCOMPARE(G().gTaal, 0);
        QVERIFY(a->isVisible());
        // Back in Afrikaans, the tab and the open help frame are as they were left, which shows
        // each window holds its own state across switches.
        QCOMPARE(a->tabVoor->currentIndex(), 0);
        QVERIFY(a->fraHelp[0]->isVisible());
        a->cmdHelp[0]->click();
        QVERIFY(!a->fraHelp[0]->isVisible());
        // The hidden English window still has tab 5, set before the switch back.
        QCOMPARE(p.eng()->tabVoor->currentIndex(), 5);
    }

    void helpTexts()
    {
        ProgramLoop p;
        auto *l = p.afr()->findChild<QLabel *>(QStringLiteral("lblHelp0_1"));
        // The texts are compared exactly, so a label's wording must match character for character.
        QCOMPARE(l->text(), QStringLiteral("Skraap - Vewyder die span en alle atlete van die span. Bevestiging word gevra."));
        l = p.afr()->findChild<QLabel *>(QStringLiteral("lblHelp1_3"));
        QCOMPARE(l->text(), QStringLiteral("Sorteer - kliek inge plek in van die data (bv Oud) en dan Sorteer om in daardie orde te vertoon."));
    }

    // The start-up's notices come once, as one message in the language of
    // the window shown: the hidden window, loaded inside, says nothing.
    void startMessages_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("woord");
        QTest::addColumn<bool>("sigblad");
        QTest::addColumn<int>("bane");
        QTest::addColumn<QStringList>("boodskappe");
        const QString baneAf = QStringLiteral("Die aantal bane per uitdun moet ten minste 1 wees. Tik die aantal bane in "
                                              "en merk 'Gebruik vir alle items'.");
        const QString baneEn = QStringLiteral("The number of tracks per heat must be at least 1. Type the number of "
                                              "tracks and tick 'Use for all events'.");
        const QString nl = QStringLiteral("\n\n");
        // bane is written to B100; 8 raises no notice, and both 0 and -2 raise the lanes notice.
        // Several notices in one language are joined with a blank line into a single message, for
        // example kSigAf + "\n\n" + baneAf.
        QTest::newRow("both found") << 0 << true << true << 8 << QStringList();
        QTest::newRow("word processor missing") << 0 << false << true << 8 << QStringList{kWoordAf};
        QTest::newRow("both missing") << 0 << false << false << 8 << QStringList{kWoordAf + nl + kSigAf};
        QTest::newRow("spreadsheet missing") << 0 << true << false << 8 << QStringList{kSigAf};
        QTest::newRow("English, word processor missing") << 3 << false << true << 8 << QStringList{kEng};
        QTest::newRow("English, both missing") << 3 << false << false << 8 << QStringList{kEng};
        QTest::newRow("no lanes") << 0 << true << true << 0 << QStringList{baneAf};
        QTest::newRow("English, no lanes") << 3 << true << true << -2 << QStringList{baneEn};
        QTest::newRow("no lanes, spreadsheet missing") << 0 << true << false << 0 << QStringList{kSigAf + nl + baneAf};
    }
    void startMessages()
    {
        QFETCH(int, taal);
        QFETCH(bool, woord);
        QFETCH(bool, sigblad);
        QFETCH(int, bane);
        QFETCH(QStringList, boodskappe);
        // The lambda runs on the folder before the start, so the start reads the changed paths and
        // lane count.
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, [&](Gids &g) {
            StelProgramme(g, woord, sigblad);
            g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("UPDATE Atld95 SET B100 = ?"), {bane});
        });
        // tekste() holds one entry per message, so a list with one joined string proves the
        // notices came as one message.
        QCOMPARE(p.tekste(), boodskappe);
        QVERIFY((taal ? p.eng() : p.afr())->isVisible());
        // Both windows loaded, yet only one message appeared: loading the hidden window adds
        // nothing.
        QVERIFY(p.afr()->gelaai() && p.eng()->gelaai());
    }

    // What killed writes left is tidied at the next start: the safe
    // write's temporary files beside the documents and the program's own
    // temporary folders, each only when the process that made it is gone;
    // nothing of anyone else's.
    void leftoversTidied_data()
    {
        // For "tmp" the leftover sits in the temporary folder given to the program; otherwise it
        // sits in that subfolder of the test folder.
        QTest::addColumn<QString>("waar"); // Data, Excel2, Import, or tmp
        QTest::addColumn<QString>("naam"); // %1: a pid that runs no more
        QTest::addColumn<bool>("weg");
        QTest::newRow("team list, writer gone") << "Data" << "Spanlys.doc.%1-0.tmp" << true;
        QTest::newRow("spreadsheet card, writer gone") << "Excel2" << "Item 1.xls.%1-12.tmp" << true;
        QTest::newRow("team workbook, writer gone") << "Import" << "NuweSpan.xls.%1-0.tmp" << true;
        // The name carries pid 1, which on Unix-like systems always runs, so its file must stay.
        QTest::newRow("writer still runs") << "Data" << "Draw.doc.1-0.tmp" << false;
        QTest::newRow("a user's .tmp") << "Data" << "notas.tmp" << false;
        // "12a" is not a process number, so the name does not count as a write's leftover.
        QTest::newRow("a user's look-alike") << "Import" << "verslag.12a-1.tmp" << false;
        QTest::newRow("a document") << "Data" << "Spanlys.doc" << false;
        QTest::newRow("own folder, run gone") << "tmp" << "odf %1" << true;
        // The name carries pid 1, whose run is never gone, so the folder stays.
        QTest::newRow("own folder, run goes on") << "tmp" << "tdatlete-odf-1-aB3xY9" << false;
        QTest::newRow("another program's folder") << "tmp" << "odf-aB3xY9" << false;
    }
    void leftoversTidied()
    {
        QFETCH(QString, waar);
        QFETCH(QString, naam);
        QFETCH(bool, weg);
        // A process that has ended: its number names the leftovers.
        QProcess klaar;
        // Running "true" to its end yields a process number known to belong to no running process.
        klaar.start(QStringLiteral("true"), {});
        QVERIFY(klaar.waitForStarted());
        const qint64 dood = klaar.processId();
        QVERIFY(klaar.waitForFinished());
        QTemporaryDir tmp;
        // From here until herstel, the folder tmp is the temporary folder the program sees, which
        // is where the "tmp" rows put their leftovers.
        toets::TmpDir tmpDir(tmp.path());
        QString pad;
        // The own-folder row is built before the start, because only the program's pattern gives
        // the real name, and that name contains this test's own pid.
        if (waar == QLatin1String("tmp") && naam == QLatin1String("odf %1")) {
            // A folder made by the program's own pattern, of a run now gone.
            QTemporaryDir eie(leer::TydelikeGidsPatroon(QStringLiteral("odf")));
            // The folder must outlive this QTemporaryDir, since it is renamed and then left for
            // the start to judge.
            eie.setAutoRemove(false);
            QVERIFY(eie.isValid());
            const QString n = QFileInfo(eie.path()).fileName();
            QVERIFY2(n.startsWith(QStringLiteral("tdatlete-odf-%1-").arg(QCoreApplication::applicationPid())), qPrintable(n));
            // The live pid in the name becomes the dead one, for example tdatlete-odf-<this pid>-…
            // becomes tdatlete-odf-<dood>-…, and the folder is moved into tmp.
            pad = tmp.filePath(QString(n).replace(QString::number(QCoreApplication::applicationPid()), QString::number(dood)));
            QVERIFY(QDir().rename(eie.path(), pad));
        }
        ProgramLoop p(suite::Inhoud::Leeg, 0, [&](Gids &g) {
            // pad is already set for the own-folder row, and that case needs nothing more.
            if (!pad.isEmpty())
                return;
            // "%1" takes the ended pid, so "Spanlys.doc.%1-0.tmp" becomes
            // "Spanlys.doc.<dood>-0.tmp"; names without it are used as they are.
            const QString n = naam.contains(QLatin1String("%1")) ? naam.arg(dood) : naam;
            pad = waar == QLatin1String("tmp") ? tmp.filePath(n) : g.leer(waar + QLatin1Char('/') + n);
            // A "tmp" leftover is a folder with one file inside; every other leftover is the file
            // itself, holding a half write.
            QFile f(waar == QLatin1String("tmp") ? pad + QStringLiteral("/lyf.xml") : pad);
            QVERIFY(QDir().mkpath(QFileInfo(f.fileName()).absolutePath()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("half");
        });
        tmpDir.herstel();
        // Tidying raises no message, whether or not it removed anything.
        QVERIFY(p.boodskappe.isEmpty());
        // weg true means the leftover must be gone; false means it must still exist.
        QCOMPARE(!QFileInfo::exists(pad), weg);
    }

    // The test folders name the test tree's own office stand-in: the start
    // finds it on any machine, and the draw document really opens in it.
    void wordProcessorOfTheTestFolderIsStarted()
    {
        ProgramLoop p;
        QVERIFY(p.boodskappe.isEmpty());
        // The test folder names the test tree's own office program, so both paths resolve to it on
        // any machine.
        QCOMPARE(G().gWoordPad, toets::Kantoor());
        QCOMPARE(G().gExcelPad, toets::Kantoor());
        const QString log = p.gids().leer(QStringLiteral("kantoor.log"));
        // The variable tells the office program where to log the document it was asked to open;
        // the test reads that log.
        qputenv("TD_KANTOOR_LOG", log.toLocal8Bit());
        desktop::stelBeginHanteerder({});
        HoofVenster *w = p.afr();
        // cmdWind writes the draw document at the path built on the next line.
        w->velle().cmdWind->click();
        const QString dok = G().gGidsData + G().gLeerDraw + QStringLiteral(".doc");
        QVERIFY(QFile::exists(dok));
        // vee() clears the earlier messages, so the check after cmdEdit sees only what opening the
        // document raised.
        p.vee();
        w->velle().cmdEdit->click();
        QVERIFY(p.boodskappe.isEmpty());
        auto gelog = [&log] {
            QFile f(log);
            return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()).trimmed() : QString();
        };
        // Another program starts: on a busy machine that may take a while.
        QTRY_COMPARE_WITH_TIMEOUT(gelog(), dok, 60000);
        // Unset so that no later start in this process writes to this test's log.
        qunsetenv("TD_KANTOOR_LOG");
    }

    void missingMeetDatabaseIsTold()
    {
        // A missing meet database is reported by name, but begin() still succeeds, in contrast to
        // the options database below.
        ProgramLoop p(suite::Inhoud::Voorbeeld, 3, [](Gids &g) { QFile::remove(g.leer(QStringLiteral("Tdd00.mdb"))); });
        QVERIFY(p.begin());
        const QStringList t = p.tekste();
        QVERIFY(!t.isEmpty());
        QVERIFY(t.first().contains(QStringLiteral("Tdd00.mdb")));
        QVERIFY(t.first().contains(QStringLiteral("cannot be found")));
        QVERIFY(p.eng()->isVisible()); // the program goes on
    }

    void missingOptionsEndsTheStart()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0, [](Gids &g) { QFile::remove(g.leer(QStringLiteral("Tdd05.mdb"))); });
        // Without Tdd05.mdb the start stops: begin() is false and exactly one message names the
        // file.
        QVERIFY(!p.begin());
        QCOMPARE(p.boodskappe.size(), 1);
        QVERIFY(p.boodskappe.first().text.contains(QStringLiteral("Tdd05.mdb")));
    }

    void itemList()
    {
        const int seun12 = suite::ItemNommer(1, QStringLiteral("S"), 12);
        const int dogter14 = suite::ItemNommer(43, QStringLiteral("M"), 14);
        const int mans = suite::ItemNommer(1, QStringLiteral("S"), 25);
        const int vroue35 = suite::ItemNommer(1, QStringLiteral("M"), 35);
        ProgramLoop p(suite::Inhoud::Leeg, 0, [&](Gids &g) {
            // Each call adds one program row: number, sub-letter, item, round level and time, with
            // Punt 'x'.
            auto ry = [&](int nr, const char *sub, int tnom, int vlak, const char *tyd) {
                g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak, Tyd, Punt) VALUES (?,?,?,?,?, 'x')"),
                      {nr, QString::fromLatin1(sub), tnom, vlak, QString::fromLatin1(tyd)});
            };
            // The rows are added out of order; both number and time give 3, 12, 12a, 14, 15, and
            // that is the order the grid must show.
            ry(12, "a", dogter14, 6, "09:10");
            ry(12, "", mans, 2, "09:00");
            ry(3, "", seun12, 3, "08:30");
            ry(14, "", vroue35, 10, "10:00");
            // Item 99999 is absent from the catalogue; its row must still appear.
            ry(15, "", 99999, 9, "10:30");
        });
        for (HoofVenster *w : {p.afr(), p.eng()}) {
            grid::Grid *f = w->loting().flxILys;
            const bool en = w->en();
            // Six rows: the header plus the five program rows.
            QCOMPARE(f->rows(), 6);
            QCOMPARE(f->text(0, 3), en ? QStringLiteral("G-Age") : QStringLiteral("G-Oud"));
            QCOMPARE(f->colWidth(3), en ? 750 : 690);
            // Columns 5 and 13 are hidden and 11 is shown, in both languages.
            QVERIFY(f->colHidden(5) && f->colHidden(13) && !f->colHidden(11));
            const QStringList nr{f->text(1, 1), f->text(2, 1), f->text(3, 1), f->text(4, 1), f->text(5, 1)};
            QCOMPARE(nr, (QStringList{"3", "12", "12a", "14", "15"}));
            QCOMPARE(f->text(1, 0), QStringLiteral(" "));
            QCOMPARE(f->text(1, 3), en ? QStringLiteral("B- 12") : QStringLiteral("S- 12"));
            QCOMPARE(f->text(2, 3), en ? QStringLiteral("Men") : QStringLiteral("Mans"));
            QCOMPARE(f->text(3, 3), en ? QStringLiteral("G- 14") : QStringLiteral("D- 14"));
            QCOMPARE(f->text(4, 3), en ? QStringLiteral("W- 35") : QStringLiteral("V- 35"));
            QCOMPARE(f->text(1, 4), en ? QStringLiteral("100m ") : QStringLiteral("100m "));
            QCOMPARE(f->text(3, 4), en ? QStringLiteral("High Jump ") : QStringLiteral("Hoogspring "));
            // Round labels: 3, 2, 6 (inherits SF), 10, 9 (inherits 10's).
            QCOMPARE(f->text(1, 11), en ? QStringLiteral("Ht") : QStringLiteral("Udn"));
            QCOMPARE(f->text(3, 11), QStringLiteral("SF"));
            QCOMPARE(f->text(4, 11), en ? QStringLiteral("10M") : QStringLiteral("10K"));
            QCOMPARE(f->text(5, 11), en ? QStringLiteral("10M") : QStringLiteral("10K"));
            // A program item missing from the catalogue keeps its own columns.
            QCOMPARE(f->text(5, 6), QStringLiteral("99999"));
            QVERIFY(f->text(5, 4).isEmpty());
            QCOMPARE(f->text(1, 12), QStringLiteral("x"));
            // The current-item mark on row 1 only.
            QCOMPARE(f->cellFloodPercent(1, 1), 100);
            QCOMPARE(f->cellFloodPercent(2, 1), 0);
            QCOMPARE(w->HuidigeItemRy, 1);
        }
        // Loading the item list leaves gItemTipe at 1.
        QCOMPARE(G().gItemTipe, 1);
    }

    void emptyProgramLeavesTheHeader()
    {
        ProgramLoop p(suite::Inhoud::Leeg);
        // An empty program leaves only the header row.
        QCOMPARE(p.afr()->loting().flxILys->rows(), 1);
        QVERIFY(!p.afr()->atlete().cmdVeelkamp->isEnabled());
    }

    void activation()
    {
        ProgramLoop p;
        // For these columns, row 5 of the two item-column tables must agree.
        for (int k : {1, 17, 54, 66, 80})
            QCOMPARE(int(G().gItemKolomM[5][k]), int(G().gItemKolomV[5][k]));
        // Row 1, column 0 of gItemKolomM holds 6 after the start.
        QCOMPARE(int(G().gItemKolomM[1][0]), 6);
        QCOMPARE(p.afr()->atlete().flxItems[0]->floodColour(), QColor(255, 180, 180));
        // A change of the meet options shows at the next activation.
        G().dbMeet->execute(QStringLiteral("UPDATE Atld00 SET Plek = 'Bloemfontein'"));
        // The switch activates the English window, which rereads the meet options and so picks up
        // the new place.
        p.afr()->cmdAE->click();
        QApplication::processEvents();
        QVERIFY(p.eng()->lblMeet->text().contains(QStringLiteral("Bloemfontein")));
        // The English window's browser points at the import folder.
        QCOMPARE(QDir(G().gGidsImport).absolutePath(), QDir(p.gids().leer(QStringLiteral("Import"))).absolutePath());
    }
};

QTEST_MAIN(TstStart)
#include "tst_start.moc"
