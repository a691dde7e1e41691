// The windows as the desktop expects them: message boxes in the window's
// language with the icon that fits and plain text, activation that a closing
// message box does not set off, a settings window that cannot be taken away
// from under its running connection test, solid stacked frames, controls
// that do not cover each other and names that are unique in their window.

#include "app/program.h"
#include "app/venster.h"
#include "data/globaal.h"
#include "platform/mail/instellings.h"
#include "platform/mail/instellingsvenster.h"
#include "platform/mail/smtp.h"
#include "report/frmpp.h"
#include "support/posbediener.h"
#include "support/program.h"
#include "teamreports/verslae.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using toets::ProgramLoop;

namespace {

// The answers of the fixture's handler, put back after a real box.
void Opneem(ProgramLoop &p)
{
    desktop::stelHanteerder([&p](const desktop::Boodskap &b) {
        p.boodskappe << b;
        return b.knoppies == desktop::Knoppies::Ok ? desktop::Antwoord::Ok : p.antwoord;
    });
}

// Shows one real message box; `f` reads it while it is open and closes it.
desktop::Antwoord EgteBoodskap(ProgramLoop &p, const std::function<desktop::Antwoord()> &wys,
                               const std::function<void(QMessageBox *)> &f)
{
    desktop::stelHanteerder({});
    bool gesien = false;
    QTimer tik;
    QObject::connect(&tik, &QTimer::timeout, &tik, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            tik.stop();
            gesien = true;
            f(box);
        }
    });
    tik.start(20);
    const desktop::Antwoord a = wys();
    Opneem(p);
    if (!gesien)
        qWarning("no message box was shown");
    return a;
}

QStringList Gesorteer(QStringList l)
{
    l.sort();
    return l;
}

// A window manager's stand-in: makes the window the active one.
bool Aktiveer(QWidget *w)
{
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

mail::InstellingsVenster *Instellings(HoofVenster *w)
{
    return w->findChild<mail::InstellingsVenster *>(QStringLiteral("frmPosInstellings"));
}

} // namespace

class TstLessenaar : public QObject {
    Q_OBJECT
private slots:
    // Every box speaks its window's language, buttons included, with the
    // icon that fits; the answer is the button clicked.
    void knoppieTekste_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("soort"); // 0 boodskap, 1 fout, 2 waarskuwing
        QTest::addColumn<int>("knoppies");
        QTest::addColumn<QStringList>("tekste");
        QTest::addColumn<int>("ikoon");
        QTest::addColumn<QString>("klik");
        QTest::addColumn<int>("antwoord");
        using K = desktop::Knoppies;
        using A = desktop::Antwoord;
        QTest::newRow("afr ok") << 0 << 0 << int(K::Ok) << QStringList{"OK"} << int(QMessageBox::Information) << "OK"
                                << int(A::Ok);
        QTest::newRow("afr ja/nee") << 0 << 0 << int(K::YesNo) << QStringList{"Ja", "Nee"}
                                    << int(QMessageBox::Question) << "Nee" << int(A::No);
        QTest::newRow("afr ja/nee/kanselleer") << 0 << 0 << int(K::YesNoCancel) << QStringList{"Ja", "Nee", "Kanselleer"}
                                               << int(QMessageBox::Question) << "Kanselleer" << int(A::Cancel);
        QTest::newRow("afr ok/kanselleer") << 0 << 0 << int(K::OkCancel) << QStringList{"OK", "Kanselleer"}
                                           << int(QMessageBox::Question) << "OK" << int(A::Ok);
        QTest::newRow("afr fout") << 0 << 1 << int(K::Ok) << QStringList{"OK"} << int(QMessageBox::Critical) << "OK"
                                  << int(A::Ok);
        QTest::newRow("eng yes/no") << 3 << 0 << int(K::YesNo) << QStringList{"Yes", "No"}
                                    << int(QMessageBox::Question) << "Yes" << int(A::Yes);
        QTest::newRow("eng yes/no/cancel") << 3 << 0 << int(K::YesNoCancel) << QStringList{"Yes", "No", "Cancel"}
                                           << int(QMessageBox::Question) << "Cancel" << int(A::Cancel);
        QTest::newRow("eng warning") << 3 << 2 << int(K::Ok) << QStringList{"OK"} << int(QMessageBox::Warning) << "OK"
                                     << int(A::Ok);
    }
    void knoppieTekste()
    {
        QFETCH(int, taal);
        QFETCH(int, soort);
        QFETCH(int, knoppies);
        QFETCH(QStringList, tekste);
        QFETCH(int, ikoon);
        QFETCH(QString, klik);
        QFETCH(int, antwoord);
        ProgramLoop p(suite::Inhoud::Voorbeeld, 0);
        HoofVenster *w = taal ? p.eng() : p.afr();
        QStringList gesien;
        int gesienIkoon = -1;
        QString titel;
        const desktop::Antwoord a = EgteBoodskap(
            p,
            [&] {
                switch (soort) {
                case 1: desktop::fout(w, QStringLiteral("x")); return desktop::Antwoord::Ok;
                case 2: desktop::waarskuwing(w, QStringLiteral("x")); return desktop::Antwoord::Ok;
                default: return desktop::boodskap(w, QStringLiteral("x"), desktop::Knoppies(knoppies));
                }
            },
            [&](QMessageBox *box) {
                for (QAbstractButton *b : box->buttons())
                    gesien << b->text();
                gesienIkoon = box->icon();
                titel = box->windowTitle();
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == klik)
                        b->click();
            });
        QCOMPARE(Gesorteer(gesien), Gesorteer(tekste));
        QCOMPARE(gesienIkoon, ikoon);
        QCOMPARE(titel, w->windowTitle());
        QCOMPARE(int(a), antwoord);

        // The handler that tests install reads the same.
        p.vee();
        desktop::boodskap(w, QStringLiteral("y"), desktop::Knoppies(knoppies));
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(p.boodskappe[0].knoppieTekste, desktop::knoppieTekste(desktop::Knoppies(knoppies), taal));
        QCOMPARE(Gesorteer(p.boodskappe[0].knoppieTekste), Gesorteer(soort ? QStringList{"OK"} : tekste));
    }

    // A dialog of a window (the mail settings) takes its window's language;
    // a database error gets the error icon through the handler too.
    void dialoogTaal()
    {
        ProgramLoop p(suite::Inhoud::Voorbeeld, 3);
        HoofVenster *w = p.eng();
        w->verslae().cmdPosInstellings[1]->click();
        mail::InstellingsVenster *d = Instellings(w);
        QVERIFY(d);
        d->txtGasheer->clear();
        d->cmdStoor->click();
        QCOMPARE(p.boodskappe.size(), 1);
        QCOMPARE(p.boodskappe[0].knoppieTekste, QStringList{"OK"});
        QCOMPARE(p.boodskappe[0].ikoon, desktop::Ikoon::Waarskuwing);
        QCOMPARE(p.boodskappe[0].text, QStringLiteral("Give the name or address of the mail server."));
        d->cmdKanselleer->click();
        QCOMPARE(desktop::taal(d), 3);
        QCOMPARE(desktop::taal(p.afr()), 0);
    }

    // Names and stored text are shown as plain text: in message boxes and in
    // every label of both windows.
    void plattTeks()
    {
        ProgramLoop p;
        const QString naam = QStringLiteral("<b>Jan</b> <a href=\"file:///etc/passwd\">Smit</a>");
        QString getoon;
        Qt::TextFormat formaat = Qt::RichText;
        EgteBoodskap(
            p, [&] { return desktop::boodskap(p.afr(), naam, desktop::Knoppies::YesNo); },
            [&](QMessageBox *box) {
                formaat = box->textFormat();
                if (auto *l = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                    getoon = l->text();
                box->reject();
            });
        QCOMPARE(formaat, Qt::PlainText);
        QCOMPARE(getoon, naam);
        for (HoofVenster *w : {p.afr(), p.eng()}) {
            QStringList ryk;
            for (QLabel *l : w->findChildren<QLabel *>())
                if (l->pixmap().isNull() && l->textFormat() != Qt::PlainText)
                    ryk << QString::fromLatin1(l->parent()->metaObject()->className()) + QLatin1Char('/')
                               + l->parent()->objectName() + QLatin1Char('/') + l->objectName() + QLatin1Char('=')
                               + l->text();
            QVERIFY2(ryk.isEmpty(), qPrintable(ryk.join(QStringLiteral(", "))));
        }
        // A label that shows a stored name keeps its markup as text.
        QLabel *epos = p.afr()->verslae().lblEpos;
        epos->setText(naam);
        QCOMPARE(epos->textFormat(), Qt::PlainText);
    }

    // Activation runs at the first showing, the switch and the return from
    // the preview window; a message box or a dialog of the window that closes
    // (and the window manager making the window active again) does not set
    // it off.
    void aktiveringNaBoodskap()
    {
        ProgramLoop p;
        HoofVenster *a = p.afr();
        QVERIFY(Aktiveer(a));
        a->Besig = 1;
        EgteBoodskap(
            p, [&] { return desktop::boodskap(a, QStringLiteral("Is u seker?"), desktop::Knoppies::YesNo); },
            [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        QVERIFY(Aktiveer(a));
        QApplication::processEvents();
        QCOMPARE(a->Besig, 1);

        // A dialog of the window, opened and closed.
        a->verslae().cmdPosInstellings[1]->click();
        mail::InstellingsVenster *d = Instellings(a);
        QVERIFY(d);
        QVERIFY(Aktiveer(d));
        d->cmdKanselleer->click();
        QVERIFY(Aktiveer(a));
        QApplication::processEvents();
        QCOMPARE(a->Besig, 1);

        // Back from the preview window, also by way of another program:
        // activated.
        QApplication::setActiveWindow(nullptr);
        report::WysFrmPP();
        QVERIFY(Aktiveer(report::frmPP()));
        QVERIFY(Aktiveer(a));
        QApplication::processEvents();
        QCOMPARE(a->Besig, 0);
        a->Besig = 1;
        QVERIFY(Aktiveer(a));
        QCOMPARE(a->Besig, 1);
        delete report::frmPP();

        // The switch activates the window it shows, once.
        HoofVenster *e = p.eng();
        e->Besig = 1;
        a->cmdAE->click();
        QApplication::processEvents();
        QCOMPARE(e->Besig, 0);
        e->Besig = 1;
        QVERIFY(Aktiveer(e));
        QApplication::processEvents();
        QCOMPARE(e->Besig, 1);
    }

    // Closing the mail settings window in any way while its connection test
    // waits for a silent server cancels the test first and then closes the
    // window; nothing is deleted under the wait.
    void sluitTydensToets_data()
    {
        QTest::addColumn<QString>("hoe");
        QTest::addColumn<bool>("gestoor");
        QTest::newRow("Kanselleer") << QStringLiteral("kanselleer") << false;
        QTest::newRow("Stoor") << QStringLiteral("stoor") << true;
        QTest::newRow("Escape") << QStringLiteral("escape") << false;
        QTest::newRow("window frame") << QStringLiteral("raam") << false;
    }
    void sluitTydensToets()
    {
        QFETCH(QString, hoe);
        QFETCH(bool, gestoor);
        if (const QString rede = toets::PosBedienerOntbreek(); !rede.isEmpty())
            QSKIP(qPrintable(rede));
        QTemporaryDir sert;
        QVERIFY(toets::MaakSertifikaat(sert.path()));
        toets::PosBediener stil;
        QVERIFY(stil.begin(sert.path(), QStringLiteral("u"), QStringLiteral("w"), QStringLiteral("stil")));
        mail::stelTydperke(20, 60);

        ProgramLoop p;
        HoofVenster *w = p.afr();
        const QString voor = mail::LeesInstellings(*G().db07).gasheer;
        w->verslae().cmdPosInstellings[1]->click();
        QPointer<mail::InstellingsVenster> d = Instellings(w);
        QVERIFY(d);
        d->txtGasheer->setText(QStringLiteral("127.0.0.1"));
        d->cboSekuriteit->setCurrentIndex(2);
        d->txtPoort->setValue(stil.poort);
        d->txtSender->setText(QStringLiteral("sekretaris@meet.example"));
        d->txtGebruiker->clear();

        bool gesluit = false;
        int tikke = 0;
        QTimer tik;
        connect(&tik, &QTimer::timeout, this, [&] {
            ++tikke;
            if (gesluit || !d || !d->toetsBesig() || !d->findChild<QProgressDialog *>())
                return;
            gesluit = true;
            if (hoe == QLatin1String("kanselleer"))
                d->cmdKanselleer->click();
            else if (hoe == QLatin1String("stoor"))
                d->cmdStoor->click();
            else if (hoe == QLatin1String("escape")) {
                // Escape in the settings window itself (in the progress
                // window it is that window's Cancel).
                QApplication::setActiveWindow(d);
                QTest::keyClick(d, Qt::Key_Escape);
            }
            else
                d->close();
        });
        tik.start(50);
        d->cmdToets->click();
        tik.stop();
        QVERIFY(gesluit);
        // The test ended soon after the window closed, not at a time-out
        // (20 s and more): the 50 ms timer ticked far fewer than 400 times
        // (on a busy machine it ticks less often, never more).
        QVERIFY2(tikke < 200, qPrintable(QString::number(tikke)));
        QTRY_VERIFY(!d);
        QVERIFY(!Instellings(w));
        QVERIFY(p.boodskappe.isEmpty());
        QCOMPARE(mail::LeesInstellings(*G().db07).gasheer, gestoor ? QStringLiteral("127.0.0.1") : voor);
        // The program goes on: the window opens again.
        w->verslae().cmdPosInstellings[1]->click();
        QVERIFY(Instellings(w));
        Instellings(w)->cmdKanselleer->click();
        QTRY_VERIFY(!Instellings(w));
    }

    // The team-list and e-mail frames stack on the teams tab: the one in
    // front hides the one behind.
    void soliedeRame_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }
    void soliedeRame()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal);
        HoofVenster *w = p.sigbaar();
        auto &v = w->verslae();
        w->tabVoor->setCurrentIndex(0);
        QWidget *blad = w->blad(0);
        v.fraEposA->show();
        v.fraEposA->raise();
        const QImage alleen = blad->grab(v.fraEposA->geometry()).toImage();
        v.cmdSpanlys->click();
        v.cmdEpos->click();
        QVERIFY(v.fraSLys->isVisible() && v.fraEposA->isVisible());
        QCOMPARE(blad->grab(v.fraEposA->geometry()).toImage(), alleen);
        v.cmdSpanlys->click();
        const QImage voor = blad->grab(v.fraSLys->geometry()).toImage();
        v.fraEposA->hide();
        QCOMPARE(blad->grab(v.fraSLys->geometry()).toImage(), voor);
    }

    // No control covers another where both show at the start, and every
    // control's name is its own in its window.
    void uitleg_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }
    void uitleg()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal);
        HoofVenster *w = p.sigbaar();
        QStringList oor;
        QList<QWidget *> ouers{w};
        for (int t = 0; t < w->tabVoor->count(); ++t)
            ouers << w->blad(t);
        for (QWidget *blad : ouers) {
            QList<QWidget *> kinders;
            for (QObject *o : blad->children())
                if (auto *k = qobject_cast<QWidget *>(o); k && k->isVisibleTo(blad) && !k->isWindow())
                    kinders << k;
            for (int i = 0; i < kinders.size(); ++i)
                for (int j = i + 1; j < kinders.size(); ++j)
                    if (kinders[i]->geometry().intersects(kinders[j]->geometry()))
                        oor << kinders[i]->objectName() + QStringLiteral(" / ") + kinders[j]->objectName();
        }
        QVERIFY2(oor.isEmpty(), qPrintable(oor.join(QStringLiteral(", "))));

        QHash<QString, int> name;
        // Qt's own parts (names "qt_...", a tab bar's scroll buttons) aside.
        for (QObject *o : w->findChildren<QObject *>())
            if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_"))
                && !qobject_cast<QTabBar *>(o->parent()))
                ++name[o->objectName()];
        QStringList dubbel;
        for (auto i = name.cbegin(); i != name.cend(); ++i)
            if (i.value() > 1)
                dubbel << i.key() + QStringLiteral(" x%1").arg(i.value());
        dubbel.sort();
        QVERIFY2(dubbel.isEmpty(), qPrintable(dubbel.join(QStringLiteral(", "))));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblEpos")), w->verslae().lblEpos);
        QVERIFY(w->findChild<QLabel *>(QStringLiteral("lbl_txtEpos")));
    }
};

QTEST_MAIN(TstLessenaar)
#include "tst_lessenaar.moc"
