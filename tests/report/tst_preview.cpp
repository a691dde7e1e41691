// The preview window frmPP with its print component Vsp, and the shared
// report pieces VerslagKop and KopLogos.

#include "data/globaal.h"
#include "platform/desktop/desktop.h"
#include "platform/printdoc/dokument.h"
#include "platform/printdoc/voorskou.h"
#include "report/frmpp.h"
#include "report/verslag.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Delivers a WindowActivate event straight to the widget, so the window's activation handling runs
// without waiting for a window manager to grant focus.
void aktiveer(QWidget *w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
}

// A document of `n` pages, each page's number on it.
void Bladsye(int n)
{
    // Writes into the shared component that the preview shows, so the window sees these pages with
    // no further call.
    printdoc::Dokument &d = report::Vsp();
    d.BeginDokument();
    for (int i = 1; i <= n; ++i) {
        // The break goes only between pages, so n pages need n - 1 calls and the first page has no
        // break before it.
        if (i > 1)
            d.NuweBladsy();
        d.SkryfTeks(QStringLiteral("bladsy %1\n").arg(i));
    }
    d.EindigDokument();
}

// Runs `f` on the modal dialog of type T as soon as it shows.
template <typename T>
void MetDialoog(const std::function<void(T *)> &f)
{
    // A modal dialog's exec() blocks the call that opens it, so a timer polls activeModalWidget
    // every 20 ms instead. It must be armed before that call. The timer has no parent and deletes
    // itself only once a dialog of type T appears.
    auto *tik = new QTimer;
    QObject::connect(tik, &QTimer::timeout, tik, [tik, f] {
        if (auto *d = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopped before f runs, so that a second tick cannot call f again while f closes the
            // dialog.
            tik->stop();
            tik->deleteLater();
            f(d);
        }
    });
    tik->start(20);
}

// Sends one wheel step at the middle of the widget. A dy of -120 is one notch toward the reader
// and scrolls down; +120 scrolls up.
void Wiel(QWidget *w, int dy)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// A plain 40 x 40 picture, enough to save as BMP and to draw as a logo.
QImage prent(Qt::GlobalColor kleur)
{
    QImage i(40, 40, QImage::Format_RGB32);
    i.fill(kleur);
    return i;
}

} // namespace

class TstPreview : public QObject {
    Q_OBJECT
private slots:
    // Each test starts in language 0, with no own-logo path, and with a message handler that
    // answers Ok, so that no message box can block the run.
    void init()
    {
        G().gTaal = 0;
        G().gEieLogoPad.clear();
        desktop::stelHanteerder([](const desktop::Boodskap &) { return desktop::Antwoord::Ok; });
    }
    // Deleting the window makes the next test's frmPP() build a fresh one, so that no visibility
    // or page state carries over.
    void cleanup()
    {
        if (report::FrmPP *f = report::frmPP())
            delete f;
    }

    void opskrifte_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("knoppie");
        QTest::newRow("afrikaans") << 0 << "Tandor Sport - Spanne/Atlete (Drukker)" << "Kanseleer";
        QTest::newRow("engels 3") << 3 << "Tandor Sport - Teams/Athletes (Printer)" << "Cancel";
        // Both 3 and -1 give the English texts, so any nonzero language is checked, not only a
        // positive one.
        QTest::newRow("engels -1") << -1 << "Tandor Sport - Teams/Athletes (Printer)" << "Cancel";
    }
    void opskrifte()
    {
        QFETCH(int, taal);
        QFETCH(QString, titel);
        QFETCH(QString, knoppie);
        G().gTaal = taal;
        report::WysFrmPP();
        report::FrmPP *f = report::frmPP();
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowTitle(), titel);
        auto *cmdExit = f->findChild<QPushButton *>("cmdExit");
        QVERIFY(cmdExit);
        QCOMPARE(cmdExit->text(), knoppie);
    }

    // The texts follow the language at every activation.
    void aktiveringVolgTaal()
    {
        report::WysFrmPP();
        report::FrmPP *f = report::frmPP();
        QCOMPARE(f->cmdExit()->text(), QStringLiteral("Kanseleer"));
        G().gTaal = 3;
        // The language is changed while the window is already shown; only the activation makes it
        // reread its texts.
        aktiveer(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Tandor Sport - Teams/Athletes (Printer)"));
        QCOMPARE(f->cmdExit()->text(), QStringLiteral("Cancel"));
        G().gTaal = 0;
        aktiveer(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Tandor Sport - Spanne/Atlete (Drukker)"));
        // findChild searches recursively, so it finds the page label inside the view; that label
        // is refreshed on activation too.
        QCOMPARE(f->findChild<QLabel *>("lblBladsy")->text(), QStringLiteral("Bladsy 1 van 1"));
    }

    void venster()
    {
        report::FrmPP *f = report::frmPP();
        QCOMPARE(f->objectName(), QStringLiteral("frmPP"));
        QCOMPARE(f->size(), QSize(674, 633));
        QVERIFY(!(f->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f->windowModality(), Qt::NonModal);
        auto *vsp = f->findChild<printdoc::Voorskou *>("Vsp");
        QVERIFY(vsp);
        QCOMPARE(vsp->size(), QSize(471, 622));
        // The view holds the very object that report::Vsp() returns, not a copy of it.
        QCOMPARE(vsp->dokument(), &report::Vsp());
        // Repeated calls return the same window rather than building a new one.
        QCOMPARE(report::frmPP(), f);
    }

    // Cancel hides the window; the document stays, and the next report's
    // document shows in the same window.
    void kanseleerVersteek()
    {
        printdoc::Dokument &d = report::Vsp();
        d.BeginDokument();
        d.SkryfTeks("Eerste verslag\n");
        d.EindigDokument();
        report::WysFrmPP();
        report::FrmPP *f = report::frmPP();
        QTest::mouseClick(f->cmdExit(), Qt::LeftButton);
        QVERIFY(!f->isVisible());
        // Cancel only hides the window: the pointer is unchanged and the window is not rebuilt.
        QCOMPARE(report::frmPP(), f);
        // tekste() leaves out empty lines, so the line's trailing LF does not show as an extra
        // entry.
        QCOMPARE(report::Vsp().tekste(0), QStringList{"Eerste verslag"});

        report::Vsp().BeginDokument();
        report::Vsp().SkryfTeks("Tweede verslag\n");
        report::Vsp().EindigDokument();
        report::WysFrmPP();
        QVERIFY(f->isVisible());
        QCOMPARE(report::Vsp().tekste(0), QStringList{"Tweede verslag"});
    }

    // Closing through the window frame discards the window; the next report
    // gets a new one with the component in its first state.
    void sluitDeurRaam()
    {
        // A non-default font size and landscape orientation are set, so that the values read after
        // closing prove a reset to 10 points and portrait.
        report::Vsp().Lettergrootte(14);
        report::Vsp().Bladsyrigting(1);
        report::WysFrmPP();
        QPointer<report::FrmPP> ou = report::frmPP();
        QVERIFY(ou->close());
        // The window is deleted only once events have run, so QTRY_VERIFY polls while processing
        // events until the pointer is cleared.
        QTRY_VERIFY(ou.isNull());
        report::FrmPP *nuut = report::frmPP();
        QVERIFY(nuut);
        // The replacement exists but is not shown until the next WysFrmPP.
        QVERIFY(!nuut->isVisible());
        QCOMPARE(report::Vsp().Lettergrootte(), 10.0);
        QCOMPARE(report::Vsp().Bladsyrigting(), 0);
    }

    // The view pages through the document and writes a PDF.
    void bladsyeBlaai()
    {
        printdoc::Dokument &d = report::Vsp();
        d.BeginDokument();
        d.SkryfTeks("een\n");
        d.NuweBladsy();
        d.SkryfTeks("twee\n");
        d.EindigDokument();
        report::WysFrmPP();
        auto *vsp = report::frmPP()->vspVenster();
        auto *lbl = vsp->findChild<QLabel *>("lblBladsy");
        auto *volgende = vsp->findChild<QPushButton *>("cmdVolgende");
        auto *vorige = vsp->findChild<QPushButton *>("cmdVorige");
        // The label counts pages from 1, while bladsy() counts them from 0.
        QCOMPARE(lbl->text(), QStringLiteral("Bladsy 1 van 2"));
        QVERIFY(!vorige->isEnabled());
        QTest::mouseClick(volgende, Qt::LeftButton);
        QCOMPARE(vsp->bladsy(), 1);
        QCOMPARE(lbl->text(), QStringLiteral("Bladsy 2 van 2"));
        QVERIFY(!volgende->isEnabled());
        QTest::mouseClick(vorige, Qt::LeftButton);
        QCOMPARE(vsp->bladsy(), 0);

        vsp->stelZoem(1.0);
        QCOMPARE(vsp->zoem(), 1.0);
        QTemporaryDir gids;
        QVERIFY(vsp->stoorPdf(gids.filePath("voorskou.pdf")));
        // More than 500 bytes shows that a page was actually drawn into the file, not just written
        // as an empty one.
        QVERIFY(QFileInfo(gids.filePath("voorskou.pdf")).size() > 500);

        // A new document starts the view on its first page.
        QTest::mouseClick(volgende, Qt::LeftButton);
        d.BeginDokument();
        d.SkryfTeks("nuut\n");
        d.EindigDokument();
        QCOMPARE(vsp->bladsy(), 0);
        QCOMPARE(lbl->text(), QStringLiteral("Bladsy 1 van 1"));
    }

    // The keys of a page viewer, the mouse wheel past the page's end, Ctrl+P
    // and Escape.
    void bladsyeMetSleutels()
    {
        Bladsye(5);
        report::WysFrmPP();
        report::FrmPP *f = report::frmPP();
        auto *vsp = f->vspVenster();
        auto *lbl = vsp->findChild<QLabel *>("lblBladsy");
        auto *rol = vsp->findChild<QScrollArea *>("rolBladsy");
        // Keys reach the focus widget only in an active window, so the test waits for activation
        // before sending any.
        QVERIFY(QTest::qWaitForWindowActive(f));
        rol->setFocus();
        QTest::keyClick(rol, Qt::Key_PageDown);
        QCOMPARE(vsp->bladsy(), 1);
        QTest::keyClick(rol, Qt::Key_PageDown);
        QCOMPARE(lbl->text(), QStringLiteral("Bladsy 3 van 5"));
        QTest::keyClick(rol, Qt::Key_PageUp);
        QCOMPARE(vsp->bladsy(), 1);
        QTest::keyClick(rol, Qt::Key_End);
        QCOMPARE(vsp->bladsy(), 4);
        QTest::keyClick(rol, Qt::Key_PageDown); // stays on the last page
        QCOMPARE(vsp->bladsy(), 4);
        QTest::keyClick(rol, Qt::Key_Home);
        QCOMPARE(vsp->bladsy(), 0);
        QCOMPARE(lbl->text(), QStringLiteral("Bladsy 1 van 5"));

        // The wheel scrolls the page first, then turns it.
        QScrollBar *balk = rol->verticalScrollBar();
        // Wheel steps down scroll to the page's foot before the page turns. The cap of 200 steps
        // ends the loop if the page never turns.
        int draaie = 0;
        while (vsp->bladsy() == 0 && draaie++ < 200)
            Wiel(rol->viewport(), -120);
        QCOMPARE(vsp->bladsy(), 1);
        // Turning forward shows the new page from its top.
        QCOMPARE(balk->value(), balk->minimum());
        Wiel(rol->viewport(), 120);
        QCOMPARE(vsp->bladsy(), 0);
        // One step up at the top of page 2 goes back to page 1 and shows its foot.
        QCOMPARE(balk->value(), balk->maximum());

        // Ctrl+P opens the print dialog.
        bool gedruk = false;
        // Armed before Ctrl+P, because the print dialog's exec() blocks inside keyClick. Rejecting
        // it closes the dialog without printing.
        MetDialoog<QPrintDialog>([&](QPrintDialog *d) {
            gedruk = true;
            d->reject();
        });
        QTest::keyClick(rol, Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(gedruk);

        // Escape hides the preview as its cancel button does.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTest::keyClick(rol, Qt::Key_Escape);
        QVERIFY(!f->isVisible());
        QCOMPARE(report::frmPP(), f);
    }

    // "Save as PDF" proposes the document's name in the folder last used and
    // adds ".pdf" to a name typed without it.
    void stoorAsPdf()
    {
        QTemporaryDir gids;
        QDir(gids.path()).mkdir("ander");
        printdoc::Dokument &d = report::Vsp();
        // With an export file set while the document is written, the proposed PDF takes that
        // file's folder and base name: Spanlys.doc becomes Spanlys.pdf.
        d.UitvoerLeer(gids.filePath("Spanlys.doc"));
        d.BeginDokument();
        d.SkryfTeks("Spanlys\n");
        d.EindigDokument();
        // Cleared before the preview shows; the proposal below still comes from the name stored
        // while the document was written.
        d.UitvoerLeer(QString());
        report::WysFrmPP();
        auto *vsp = report::frmPP()->vspVenster();
        QCOMPARE(vsp->voorgesteldePdf(), QDir(gids.path()).filePath("Spanlys.pdf"));

        QString voorgestel;
        MetDialoog<QFileDialog>([&](QFileDialog *dlg) {
            QCOMPARE(dlg->objectName(), QStringLiteral("dlgPdf"));
            voorgestel = dlg->selectedFiles().value(0);
            // The name is typed without an extension, into a folder other than the proposed one.
            dlg->findChild<QLineEdit *>("fileNameEdit")->setText(gids.filePath("ander/verslag"));
            static_cast<QDialog *>(dlg)->accept();
        });
        vsp->kiesPdf();
        QCOMPARE(voorgestel, QDir(gids.path()).filePath("Spanlys.pdf"));
        // The saved file has ".pdf" added to the typed name, and the folder chosen here becomes
        // the folder last used.
        QVERIFY(QFileInfo(gids.filePath("ander/verslag.pdf")).size() > 500);

        // The next document: its own name, in the folder last used.
        report::frmPP()->hide();
        // Language 3 with no export file: the proposal falls back to the English name "Document"
        // in the folder last used, "ander".
        G().gTaal = 3;
        d.BeginDokument();
        d.SkryfTeks("Participants\n");
        d.EindigDokument();
        report::WysFrmPP();
        QCOMPARE(vsp->voorgesteldePdf(), QDir(gids.path()).filePath("ander/Document.pdf"));
        MetDialoog<QFileDialog>([&](QFileDialog *dlg) {
            // ".v2" looks like an extension but is not ".pdf", so ".pdf" is still appended and the
            // file is lys.v2.pdf.
            dlg->findChild<QLineEdit *>("fileNameEdit")->setText(gids.filePath("ander/lys.v2"));
            static_cast<QDialog *>(dlg)->accept();
        });
        vsp->kiesPdf();
        // On failure the message lists what the folder holds.
        QVERIFY2(QFileInfo::exists(gids.filePath("ander/lys.v2.pdf")), qPrintable(QDir(gids.filePath("ander")).entryList().join(",")));
    }

    void verslagKop_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("kop");
        // In this form 18 blanks separate the name from the date.
        const QString blanko(18, QLatin1Char(' '));
        QTest::newRow("af") << 0 << "TD Atletiek" + blanko + "Datum: 05/03/2024   09:07";
        QTest::newRow("en") << 1 << "TD Athletics" + blanko + "Date: 05/03/2024   09:07";
    }
    void verslagKop()
    {
        QFETCH(int, taal);
        QFETCH(QString, kop);
        // The seconds (41) are dropped: the time shows as hours and minutes only, after three
        // blanks.
        QCOMPARE(report::VerslagKop(taal, QDateTime(QDate(2024, 3, 5), QTime(9, 7, 41))), kop);
    }

    // The head line as written into a page: in the language in force, one
    // line of its own followed by the empty line that the reports write.
    void verslagKopReel_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("begin");
        QTest::newRow("af") << 0 << "TD Atletiek                  Datum: ";
        QTest::newRow("en") << 3 << "TD Athletics                  Date: ";
    }
    void verslagKopReel()
    {
        QFETCH(int, taal);
        QFETCH(QString, begin);
        G().gTaal = taal;
        const QString reel = report::VerslagKopReel();
        // The returned text holds exactly one LF, at its end.
        QVERIFY(reel.endsWith(QLatin1Char('\n')));
        QCOMPARE(reel.count(QLatin1Char('\n')), 1);
        printdoc::Dokument d;
        d.BeginDokument();
        // The two empty lines above the head line, as the reports write them.
        d.SkryfTeks("\n\n");
        d.SkryfTeks(reel);
        d.SkryfTeks("\n");
        d.SkryfTeks("Titel\n");
        d.EindigDokument();
        const QStringList reels = d.reels(0);
        // Two empty lines, the head line, the empty line and the title make 5 lines.
        QCOMPARE(reels.size(), 5);
        QVERIFY2(reels[2].startsWith(begin), qPrintable(reels[2]));
        // Whatever follows the fixed start must parse in the date format that the head line uses.
        QVERIFY(QDateTime::fromString(reels[2].mid(begin.size()), QStringLiteral("dd/MM/yyyy   HH:mm")).isValid());
        QCOMPARE(reels[3], QString());
        QCOMPARE(reels[4], QStringLiteral("Titel"));
    }

    // The own logo from Own.bmp and the window's logo, each 3.0 x 3.0 cm at
    // 0.1 cm from the top; a missing logo file is left out and the report
    // goes on.
    void kopLogos_data()
    {
        QTest::addColumn<bool>("leerBestaan");
        QTest::addColumn<bool>("eieLogo");
        QTest::addColumn<bool>("vensterLogo");
        // Left edges in millimetres, in the order the pictures are placed.
        QTest::addColumn<QList<int>>("linkse"); // left edges in mm
        QTest::newRow("albei") << true << true << true << QList<int>{40, 140};
        QTest::newRow("eie logo af") << true << false << true << QList<int>{140};
        // The own logo is asked for, but its file is absent: only the window's logo at 14.0 cm is
        // placed.
        QTest::newRow("leer ontbreek") << false << true << true << QList<int>{140};
        // A null image means no window logo, so only the own logo at 4.0 cm remains.
        QTest::newRow("geen vensterlogo") << true << true << false << QList<int>{40};
    }
    void kopLogos()
    {
        QFETCH(bool, leerBestaan);
        QFETCH(bool, eieLogo);
        QFETCH(bool, vensterLogo);
        QFETCH(QList<int>, linkse);
        QTemporaryDir gids;
        G().gEieLogoPad = gids.filePath("Own.bmp");
        if (leerBestaan)
            QVERIFY(prent(Qt::green).save(G().gEieLogoPad, "BMP"));

        printdoc::Dokument &d = report::Vsp();
        d.BeginDokument();
        report::KopLogos(d, vensterLogo ? prent(Qt::blue) : QImage(), QStringLiteral("14.0cm"), eieLogo);
        d.SkryfTeks("\n\n" + report::VerslagKop() + "\n");
        d.EindigDokument();

        const auto p = d.prente(0);
        QCOMPARE(p.size(), linkse.size());
        // Twips per cm (about 566.9). For example, 4.0 cm = 2267.7 twips; divided by this and
        // times 10 gives 40 mm.
        const double cm = 1440 / 2.54;
        for (int i = 0; i < p.size(); ++i) {
            QCOMPARE(qRound(p[i].kas.left() / cm * 10), linkse[i]);
            QCOMPARE(qRound(p[i].kas.top() / cm * 10), 1);
            QCOMPARE(qRound(p[i].kas.width() / cm * 10), 30);
            QCOMPARE(qRound(p[i].kas.height() / cm * 10), 30);
        }
        // The logos add no text, so the head line is the page's only text.
        QCOMPARE(d.tekste(0).size(), 1);
        QVERIFY(d.tekste(0).first().startsWith(QLatin1String("TD Atletiek")));
    }

    // A picture file that is no picture counts as missing.
    void kopLogoOnleesbaar()
    {
        QTemporaryDir gids;
        G().gEieLogoPad = gids.filePath("Own.bmp");
        QFile f(G().gEieLogoPad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file exists but holds bytes that are no picture.
        f.write("geen prent nie");
        f.close();
        printdoc::Dokument &d = report::Vsp();
        d.BeginDokument();
        // Called without the flag, so an own logo is attempted; the unreadable file adds no
        // picture and the window logo stays.
        report::KopLogos(d, prent(Qt::blue), QStringLiteral("12.0cm"));
        QCOMPARE(d.prente(0).size(), 1);
        // 12.0 cm as given, rounded to whole centimetres.
        QCOMPARE(qRound(d.prente(0).first().kas.left() / (1440 / 2.54)), 12);
    }
};

// QTEST_MAIN creates the application object that the widgets and dialogs in these tests need.
QTEST_MAIN(TstPreview)
#include "tst_preview.moc"
