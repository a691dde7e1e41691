// E-mail against a real server on 127.0.0.1 that requires STARTTLS and a
// sign-on (aiosmtpd): the settings window with its connection test, the
// team list and the general e-mail with a right and a wrong password, a
// server that refuses, a silent and a stalling server (Cancel and time-out
// while the window keeps answering), headers read back by Python's mail
// parser, addresses outside ASCII, and a server whose certificate is not
// trusted.

#include "verslaghulp.h"

#include "platform/db/database.h"
#include "platform/mail/instellingsvenster.h"
#include "platform/mail/pos.h"
#include "platform/mail/smtp.h"
#include "support/posbediener.h"

#include <QApplication>
#include <QComboBox>
#include <QProgressDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace sv;

namespace {

// The user name and password that `goed` is started with in initTestCase; kVerkeerd differs from
// kWagwoord, so a sign-on with it is refused. geenWagwoordInLeers searches the program folder for
// both.
const QString kGebruiker = QStringLiteral("sekretaris");
const QString kWagwoord = QStringLiteral("Reg-Wagwoord-5521");
const QString kVerkeerd = QStringLiteral("Verkeerd-Wagwoord-7730");

// Builds settings for a server on this machine, with STARTTLS unless told otherwise. The fixed
// sender address and name are what spanlys and kopstukke compare against in the headers the server
// reads back. No password is filled in here: in these tests the password comes from the asker
// installed in initTestCase, and each request is counted in gevra.
mail::Instellings Ins(int poort, mail::Sekuriteit s = mail::Sekuriteit::StartTls,
                      const QString &gasheer = QStringLiteral("127.0.0.1"))
{
    mail::Instellings i;
    i.gasheer = gasheer;
    i.poort = poort;
    i.sekuriteit = s;
    i.sender = QStringLiteral("sekretaris@meet.example");
    i.senderNaam = QStringLiteral("Sekretaris van die Byeenkoms");
    i.gebruiker = kGebruiker;
    return i;
}

// Looks only at visible top-level widgets whose object name and type both match. A hidden window
// with that name is not returned, and neither is a window nested inside another. Returns null when
// nothing matches.
template <typename T>
T *Oop(const QString &naam)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == naam && w->isVisible())
            if (auto *t = qobject_cast<T *>(w))
                return t;
    return nullptr;
}

} // namespace

// One program instance `p` and one server `goed` serve every test. init drops remembered passwords
// and resets the time-outs, the asker's answer, its count and p's messages. So in each test the
// password is asked for anew, and message counts start at zero.
class TstEposBediener : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QSKIP in initTestCase skips every test of the class, with the reason returned when the
        // mail server can't run.
        if (const QString rede = toets::PosBedienerOntbreek(); !rede.isEmpty())
            QSKIP(qPrintable(rede));
        QVERIFY(sert.isValid());
        // The certificate must exist before it is trusted and before `goed` starts with it.
        // Trusting sert.pem lets the server's certificate pass the TLS check. geweier clears the
        // trust for a moment to show the opposite.
        QVERIFY(toets::MaakSertifikaat(sert.path()));
        mail::stelVertroudeSertifikate(sert.path() + QStringLiteral("/sert.pem"));
        QVERIFY(goed.begin(sert.path(), kGebruiker, kWagwoord));
        p = std::make_unique<toets::ProgramLoop>(suite::Inhoud::Leeg, 0, Meet);
        QVERIFY(p->begin());
        // Every password request goes to this lambda instead of a dialog. It counts the call in
        // gevra and returns antwoord, always as a value and never an empty optional. Tests set
        // antwoord before sending.
        mail::stelWagwoordVraer([this](QWidget *, const QString &, const QString &) {
            ++gevra;
            return std::optional<QString>(antwoord);
        });
    }
    void init()
    {
        // Without this, a password remembered from an earlier test would skip the asker, and the
        // gevra counts below would be 0.
        mail::VergeetWagwoorde();
        // Restores the time-outs that stilBediener shortens to (2, 2), so a later test is not cut
        // short.
        mail::stelTydperke(20, 60);
        antwoord = kWagwoord;
        gevra = 0;
        p->vee();
    }
    void cleanupTestCase()
    {
        // The program is released before the certificate trust is cleared, while `sert` still
        // exists.
        p.reset();
        mail::stelVertroudeSertifikate(QString());
    }

    // Out of the box no server is set up: the failure points to the
    // settings window.
    void geenBediener()
    {
        // Fresh settings hold no server row, so sending from the English window fails at once with
        // code 32003.
        auto &v = V(p->eng());
        v.txtEAan->setPlainText(QStringLiteral("span1@skool.example"));
        v.cmdEStuur->click();
        QCOMPARE(p->boodskappe.size(), 1);
        QCOMPARE(p->boodskappe[0].text,
                 QStringLiteral("Eror: 32003 while sending e-mail.\r\nNo mail server has been set up yet: set it up "
                                "with the button \"Server\" or \"Mail settings\"."));
        // The missing setup is caught before any password is asked for.
        QCOMPARE(gevra, 0);
    }

    // The settings window from the e-mail frame: the connection test with a
    // right and a wrong password, then Save.
    void instellingsVenster_data()
    {
        // taal 0 selects the Afrikaans window and any other value the English one. The %1 in each
        // text is filled with goed.poort, which is known only after the server has begun.
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("wagwoord");
        QTest::addColumn<QString>("teks");
        QTest::newRow("afr-reg") << 0 << kWagwoord
                                 << QStringLiteral("Die verbinding met die pos-bediener 127.0.0.1:%1 werk, beveilig met "
                                                   "STARTTLS; aangemeld as sekretaris.");
        QTest::newRow("afr-verkeerd") << 0 << kVerkeerd
                                      << QStringLiteral("Die pos-bediener 127.0.0.1:%1 het die aanmelding geweier: die "
                                                        "gebruikersnaam of wagwoord is verkeerd");
        QTest::newRow("eng-reg") << 3 << kWagwoord
                                 << QStringLiteral("The connection to the mail server 127.0.0.1:%1 works, protected by "
                                                   "STARTTLS; signed on as sekretaris.");
        QTest::newRow("eng-verkeerd") << 3 << kVerkeerd
                                      << QStringLiteral("The mail server 127.0.0.1:%1 refused the sign-on: the user name "
                                                        "or password is wrong");
    }
    void instellingsVenster()
    {
        QFETCH(int, taal);
        QFETCH(QString, wagwoord);
        QFETCH(QString, teks);
        HoofVenster *w = taal ? p->eng() : p->afr();
        V(w).cmdPosInstellings[1]->click();
        auto *d = w->findChild<mail::InstellingsVenster *>(QStringLiteral("frmPosInstellings"));
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->windowTitle(), taal ? QStringLiteral("Mail settings") : QStringLiteral("Pos-instellings"));
        d->txtGasheer->setText(QStringLiteral("127.0.0.1"));
        d->cboSekuriteit->setCurrentIndex(0);
        d->txtPoort->setValue(goed.poort);
        d->txtSenderNaam->setText(QStringLiteral("Sekretaris"));
        d->txtSender->setText(QStringLiteral("sekretaris@meet.example"));
        d->txtGebruiker->setText(kGebruiker);
        // Set before the test button, so the asker hands this password to the connection test.
        antwoord = wagwoord;
        d->cmdToets->click();
        // The connection test asks for the password exactly once, for both the right and the wrong
        // password.
        QCOMPARE(gevra, 1);
        QCOMPARE(p->boodskappe.size(), 1);
        // Only the start is compared, so any text the program adds after it does not break the
        // check. The full text is shown on failure.
        QVERIFY2(p->boodskappe[0].text.startsWith(teks.arg(goed.poort)), qPrintable(p->boodskappe[0].text));
        // The window's own label shows the same result as the message box.
        QCOMPARE(d->lblToets->text(), p->boodskappe[0].text);
        // Neither outcome may echo the password it was given.
        QVERIFY(!p->boodskappe[0].text.contains(wagwoord));
        d->cmdStoor->click();
        // QTRY_VERIFY keeps events running until the window is no longer a child of w. A plain
        // check right after the click could still find it.
        QTRY_VERIFY(!w->findChild<mail::InstellingsVenster *>(QStringLiteral("frmPosInstellings")));
        const mail::Instellings ins = mail::LeesInstellings(*G().db07);
        QCOMPARE(ins.gasheer, QStringLiteral("127.0.0.1"));
        QCOMPARE(ins.poort, goed.poort);
        QCOMPARE(ins.sekuriteit, mail::Sekuriteit::StartTls);
        QCOMPARE(ins.senderNaam, QStringLiteral("Sekretaris"));
        // Exactly one row is stored in the Epos table of Tdd07.mdb, with the security as the text
        // 'STARTTLS'.
        QCOMPARE(p->gids().tel(QStringLiteral("Tdd07.mdb"),
                               QStringLiteral("SELECT COUNT(*) FROM Epos WHERE Sekuriteit = 'STARTTLS'")),
                 1);
    }

    // No protection only for a server on this machine; every other server
    // gets TLS before a password.
    void sonderBeveiliging_data()
    {
        // mag tells whether the host may be saved with no protection. The loopback forms are
        // allowed. Names that only begin with "127." or "localhost", a private address and a host
        // followed by a path are all refused.
        QTest::addColumn<QString>("gasheer");
        QTest::addColumn<bool>("mag");
        QTest::newRow("127.0.0.1") << QStringLiteral("127.0.0.1") << true;
        QTest::newRow("127.3.4.5") << QStringLiteral("127.3.4.5") << true;
        QTest::newRow("::1") << QStringLiteral("::1") << true;
        QTest::newRow("localhost") << QStringLiteral("localhost") << true;
        QTest::newRow("127.evil") << QStringLiteral("127.evil.example") << false;
        QTest::newRow("127.0.0.1.evil") << QStringLiteral("127.0.0.1.evil.example") << false;
        QTest::newRow("localhost.evil") << QStringLiteral("localhost.evil.example") << false;
        QTest::newRow("10.0.0.1") << QStringLiteral("10.0.0.1") << false;
        QTest::newRow("url") << QStringLiteral("127.0.0.1/x") << false;
    }
    void sonderBeveiliging()
    {
        QFETCH(QString, gasheer);
        QFETCH(bool, mag);
        HoofVenster *w = p->afr();
        mail::StoorInstellings(*G().db07, Ins(goed.poort));
        V(w).cmdPosInstellings[0]->click();
        auto *d = w->findChild<mail::InstellingsVenster *>(QStringLiteral("frmPosInstellings"));
        QVERIFY(d);
        d->txtGasheer->setText(gasheer);
        // Index 2 is the choice without protection, the one this test limits to this machine.
        d->cboSekuriteit->setCurrentIndex(2);
        d->cmdStoor->click();
        // An allowed host saves without a message; a refused one leaves exactly one message.
        QCOMPARE(p->boodskappe.isEmpty(), mag);
        QCOMPARE(mail::LeesInstellings(*G().db07).gasheer, mag ? gasheer : QStringLiteral("127.0.0.1"));
        // On a refusal the window stays open, so it is cancelled before the check that it has
        // gone.
        if (!mag)
            d->cmdKanselleer->click();
        QTRY_VERIFY(!w->findChild<mail::InstellingsVenster *>(QStringLiteral("frmPosInstellings")));
        // A row written past the window is refused at sign-on, before any
        // password is asked for.
        mail::StoorInstellings(*G().db07, Ins(goed.poort, mail::Sekuriteit::Geen, gasheer));
        // Clears the window's message, so the size check below counts only the send.
        p->vee();
        V(w).txtEAan->setPlainText(QStringLiteral("span1@skool.example"));
        V(w).cmdEStuur->click();
        QCOMPARE(p->boodskappe.size(), 1);
        // For an allowed host only the count of messages is checked. A refused host fails with
        // 32003 before the asker is called.
        if (!mag) {
            QVERIFY2(p->boodskappe[0].text.startsWith(QStringLiteral("Fout: 32003 terwyl pos gestuur was.\r\n")),
                     qPrintable(p->boodskappe[0].text));
            QCOMPARE(gevra, 0);
        }
    }

    // The team list of one team through STARTTLS and a sign-on; the message
    // as the parser reads it.
    void spanlys()
    {
        mail::StoorInstellings(*G().db07, Ins(goed.poort));
        HoofVenster *w = p->eng();
        auto &v = V(w);
        // With chkSSpanne off, only the marked team is listed. chkSlys[2] then offers the document
        // for e-mail to that team's address.
        v.chkSSpanne->setChecked(false);
        v.chkSlys[2]->setChecked(true);
        Merk(w, {QStringLiteral("ALF")});
        v.cmdSlys[1]->click();
        QVERIFY(v.cmdStuur->isEnabled());
        // `goed` keeps the messages of every earlier test, so the new one is found by the count
        // before the click.
        const qsizetype voor = goed.boodskappe().size();
        v.cmdStuur->click();
        QCOMPARE(p->boodskappe.size(), 1);
        QCOMPARE(p->boodskappe[0].text, QStringLiteral("Message send."));
        // One password request for the one message.
        QCOMPARE(gevra, 1);
        const QList<QJsonObject> m = goed.boodskappe();
        QCOMPARE(m.size(), voor + 1);
        const QJsonObject b = m.last();
        // "van" holds the bare sender address and "from" the header with the display name from
        // Ins. The two are checked apart.
        QCOMPARE(b[QStringLiteral("van")].toString(), QStringLiteral("sekretaris@meet.example"));
        QCOMPARE(b[QStringLiteral("from")].toString(),
                 QStringLiteral("Sekretaris van die Byeenkoms <sekretaris@meet.example>"));
        QCOMPARE(b[QStringLiteral("to")].toString(), QStringLiteral("span1@skool.example"));
        // The double space after the colon is the same as in the txtOpsk heading the English
        // window builds.
        QCOMPARE(b[QStringLiteral("subject")].toString(), QStringLiteral("Team list for:  Alfa (ALF)"));
        QCOMPARE(b[QStringLiteral("lyf")].toString(), QStringLiteral("Please check your team list.\r\n"));
        const QJsonArray a = b[QStringLiteral("aanhegsels")].toArray();
        QCOMPARE(a.size(), 1);
        QCOMPARE(a[0].toObject()[QStringLiteral("naam")].toString(), QStringLiteral("Teamlist.doc"));
        // The attachment's size must equal the size of the export file on disk that the list
        // wrote.
        QCOMPARE(a[0].toObject()[QStringLiteral("grootte")].toInt(), int(QFileInfo(v.SpanlysLeer()).size()));
        QVERIFY(b[QStringLiteral("foute")].toArray().isEmpty());
    }

    // TLS from the start, and "localhost" (held to its loopback addresses)
    // with STARTTLS.
    void beveiliging_data()
    {
        QTest::addColumn<QString>("gasheer");
        QTest::addColumn<QString>("tls");
        QTest::newRow("tls") << QStringLiteral("127.0.0.1") << QStringLiteral("tls");
        QTest::newRow("localhost-starttls") << QStringLiteral("localhost") << QStringLiteral("starttls");
    }
    void beveiliging()
    {
        QFETCH(QString, gasheer);
        QFETCH(QString, tls);
        // A second server of this test's own, on its own port. The fifth argument true offers
        // SMTPUTF8, as in nieAsciiAdres, and `tls` selects TLS from the start or STARTTLS.
        toets::PosBediener b;
        QVERIFY(b.begin(sert.path(), kGebruiker, kWagwoord, QStringLiteral("goed"), true, tls));
        // The "tls" row maps to Sekuriteit::Tls and every other row to StartTls, matching the
        // server's mode.
        mail::StoorInstellings(*G().db07, Ins(b.poort, tls == QLatin1String("tls") ? mail::Sekuriteit::Tls
                                                                                  : mail::Sekuriteit::StartTls,
                                              gasheer));
        auto &v = V(p->afr());
        v.txtEAan->setPlainText(QStringLiteral("span3@skool.example"));
        v.cmdEStuur->click();
        QCOMPARE(p->boodskappe.size(), 1);
        QVERIFY2(p->boodskappe[0].text == QStringLiteral("Boodskap gestuur."), qPrintable(p->boodskappe[0].text));
        // `b` is new in this test, so exactly one message means this send arrived.
        QCOMPARE(b.boodskappe().size(), 1);
        QCOMPARE(b.boodskappe()[0][QStringLiteral("aan")].toArray()[0].toString(), QStringLiteral("span3@skool.example"));
    }

    // A wrong password: the sign-on is refused, the password forgotten and
    // asked again at the next message; one failure per address.
    void verkeerdeWagwoord()
    {
        mail::StoorInstellings(*G().db07, Ins(goed.poort));
        auto &v = V(p->afr());
        antwoord = kVerkeerd;
        const qsizetype voor = goed.boodskappe().size();
        // Two addresses split by ';' are sent one by one, so the refusal shows twice, once per
        // address.
        v.txtEAan->setPlainText(QStringLiteral("span1@skool.example;span3@skool.example"));
        v.cmdEStuur->click();
        QCOMPARE(p->boodskappe.size(), 2);
        for (const auto &b : p->boodskappe) {
            QVERIFY2(b.text.startsWith(QStringLiteral("Fout: 32003 terwyl pos gestuur was.\r\nDie pos-bediener "
                                                      "127.0.0.1:%1 het die aanmelding geweier")
                                           .arg(goed.poort)),
                     qPrintable(b.text));
            // The refused password must not appear in either error text.
            QVERIFY(!b.text.contains(kVerkeerd));
        }
        // The refused password is forgotten after the first address, so the second address asks
        // again: two requests in all.
        QCOMPARE(gevra, 2);
        QCOMPARE(goed.boodskappe().size(), voor);
        // After the failures no session is left: MapiNuut is false and the session id is back to
        // 0.
        QVERIFY(!v.MapiNuut);
        QCOMPARE(v.MAPISes.SessionID(), 0L);
    }

    // A server that refuses the recipient; a server whose certificate is
    // not trusted gets no password and no message.
    void geweier()
    {
        toets::PosBediener weier;
        QVERIFY(weier.begin(sert.path(), kGebruiker, kWagwoord, QStringLiteral("weier")));
        mail::StoorInstellings(*G().db07, Ins(weier.poort));
        auto &v = V(p->eng());
        v.txtEAan->setPlainText(QStringLiteral("span1@skool.example"));
        v.cmdEStuur->click();
        QCOMPARE(p->boodskappe.size(), 1);
        // A refused message has code 32002; a missing setup or a refused sign-on has 32003.
        QVERIFY2(p->boodskappe[0].text.startsWith(QStringLiteral("Eror: 32002 while sending e-mail.\r\nThe mail server "
                                                                 "127.0.0.1:%1 did not accept the message")
                                                      .arg(weier.poort)),
                 qPrintable(p->boodskappe[0].text));
        QVERIFY(p->boodskappe[0].text.contains(QStringLiteral("550 5.7.1 Relaying denied")));

        // With the trust cleared, goed's certificate is no longer accepted.
        mail::stelVertroudeSertifikate(QString());
        mail::StoorInstellings(*G().db07, Ins(goed.poort));
        const qsizetype voor = goed.boodskappe().size();
        p->vee();
        // txtEAan still holds span1 from the first half.
        v.cmdEStuur->click();
        // Trust comes back right after the click and before any QCOMPARE. A failing check returns
        // from the test at once, and would otherwise leave later tests without a trusted
        // certificate.
        mail::stelVertroudeSertifikate(sert.path() + QStringLiteral("/sert.pem"));
        QCOMPARE(p->boodskappe.size(), 1);
        QVERIFY2(p->boodskappe[0].text.contains(QStringLiteral("No secure connection to the mail server")),
                 qPrintable(p->boodskappe[0].text));
        // Nothing reached the server, and the absence of a password request is left to the message
        // text.
        QCOMPARE(goed.boodskappe().size(), voor);
    }

    // A silent server (no greeting) and one that stalls after MAIL FROM:
    // Cancel in the progress window, or the time-out, ends each message,
    // and the window answers throughout.
    void stilBediener_data()
    {
        // Both modes use the same codes: 32001 when Cancel ends a message, 32002 when the time-out
        // does.
        QTest::addColumn<QString>("modus");
        QTest::addColumn<bool>("kanselleer");
        QTest::addColumn<QString>("begin");
        QTest::newRow("stil-kanselleer") << QStringLiteral("stil") << true
                                         << QStringLiteral("Fout: 32001 terwyl pos gestuur was.\r\nDie verbinding met "
                                                           "die pos-bediener 127.0.0.1:%1 is gekanselleer.");
        QTest::newRow("stil-tyd") << QStringLiteral("stil") << false
                                  << QStringLiteral("Fout: 32002 terwyl pos gestuur was.\r\nDie pos-bediener "
                                                    "127.0.0.1:%1 het nie betyds geantwoord nie");
        QTest::newRow("traag-tyd") << QStringLiteral("traag") << false
                                   << QStringLiteral("Fout: 32002 terwyl pos gestuur was.\r\nDie pos-bediener "
                                                     "127.0.0.1:%1 het nie betyds geantwoord nie");
        QTest::newRow("traag-kanselleer") << QStringLiteral("traag") << true
                                          << QStringLiteral("Fout: 32001 terwyl pos gestuur was.\r\nDie verbinding "
                                                            "met die pos-bediener 127.0.0.1:%1 is gekanselleer.");
    }
    void stilBediener()
    {
        QFETCH(QString, modus);
        QFETCH(bool, kanselleer);
        QFETCH(QString, begin);
        toets::PosBediener stil;
        QVERIFY(stil.begin(sert.path(), kGebruiker, kWagwoord, modus));
        mail::StoorInstellings(*G().db07, Ins(stil.poort));
        // Time-outs of (2, 2) keep a timed-out message to about 2 s. init restores (20, 60) for
        // the next test.
        mail::stelTydperke(2, 2);
        HoofVenster *w = p->afr();
        auto &v = V(w);
        v.fraSLys->hide();
        // Three addresses give three messages, three error texts and three progress windows.
        v.txtEAan->setPlainText(QStringLiteral("span1@skool.example;span3@skool.example;span4@skool.example"));
        // While the messages go out: a timer of the window's thread keeps
        // ticking, a click on the window takes effect, and (when asked) the
        // progress window's Cancel ends each message.
        int tikke = 0;
        int vensters = 0;
        bool geklik = false;
        QTimer tik;
        // The timer lives in the window's thread, so its slot runs only while events keep being
        // handled during the send. tikke therefore measures how long the window stayed responsive.
        connect(&tik, &QTimer::timeout, this, [&] {
            ++tikke;
            if (auto *d = Oop<QProgressDialog>(QStringLiteral("frmPosVordering"))) {
                // The dynamic property marks a progress window already counted. Each new window
                // adds one to vensters, so 3 means one window per message.
                if (d->property("gesien").isNull()) {
                    d->setProperty("gesien", true);
                    ++vensters;
                }
                // cmdSpanlys is clicked once, the first time any progress window is seen.
                if (!geklik) {
                    QTest::mouseClick(v.cmdSpanlys, Qt::LeftButton);
                    geklik = true;
                }
                // On every fifth tick the progress window's first button, its Cancel, is pressed.
                // At best the messages end at ticks 5, 10 and 15, hence the lower bound of 3 * 5.
                if (kanselleer && tikke % 5 == 0)
                    QTest::mouseClick(d->findChild<QPushButton *>(), Qt::LeftButton);
            }
        });
        tik.start(50);
        // The click returns only after all three messages have ended, so the timer is stopped and
        // the results are read right after it.
        v.cmdEStuur->click();
        tik.stop();
        QCOMPARE(p->boodskappe.size(), 3);
        for (const auto &b : p->boodskappe)
            QVERIFY2(b.text.startsWith(begin.arg(stil.poort)), qPrintable(b.text));
        QCOMPARE(vensters, 3);
        QVERIFY(geklik && v.fraSLys->isVisible());
        // The window answered while each message waited: a Cancel comes on
        // every fifth tick, and a time-out of 2 s takes many ticks. Each
        // message ended at its Cancel or its time-out, not later: the 50 ms
        // timer ticked fewer than 80 times for three cancelled messages (their
        // time-outs would take 120), fewer than 300 for three timed out. On a
        // busy machine it ticks less often, never more.
        QVERIFY2(tikke >= 3 * 5 && tikke < (kanselleer ? 80 : 300), qPrintable(QString::number(tikke)));
        // No progress window is left open once sending has finished.
        QVERIFY(!Oop<QProgressDialog>(QStringLiteral("frmPosVordering")));
        // The server was silent or stalled, so none of the messages arrived.
        QCOMPARE(stil.boodskappe().size(), 0);
    }

    // Headers by the standards, read back by the parser: a long subject and
    // sender name outside ASCII as encoded words of at most 75 characters,
    // a file name outside ASCII as an RFC 2231 parameter, no line past 78.
    void kopstukke()
    {
        mail::Instellings ins = Ins(goed.poort);
        // A sender name too long for one encoded word, and outside ASCII, so the header must be
        // split over several words.
        ins.senderNaam = QStringLiteral("Hoërskool Sarel Cilliers se sekretaris vir atletiek en ander sportsoorte");
        mail::StoorInstellings(*G().db07, ins);
        QTemporaryDir gids;
        const QString naam = QStringLiteral("Spanlys vir Hoërskool Ñandú — eerste span (Ü19) van die jaar.doc");
        QFile f(gids.filePath(naam));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'x'));
        f.close();
        const QString onderwerp = QStringLiteral("Uitslae vir môre se byeenkoms: Hoërskool Ñandú, Zoë en Chloë se "
                                                 "spanne, met die laaste woorde ná die byeenkoms 😀 klaar");
        // The session and message are driven directly, not through a window. SignOn comes first,
        // then a Boodskap on that session with its id, then Compose. The address and ResolveName
        // follow, then subject, text and attachment, and Send last.
        mail::Sessie s(p->afr());
        s.instellingsDb = G().db07.get();
        s.SignOn();
        mail::Boodskap m(s);
        m.SessionID = s.SessionID();
        m.MsgIndex = -1;
        m.Compose();
        m.RecipAddress = QStringLiteral("span1@skool.example");
        m.ResolveName();
        m.MsgSubject = onderwerp;
        m.MsgNoteText = QStringLiteral("Sien die aanhegsel.");
        m.setAttachmentPathName(gids.filePath(naam));
        m.Send();
        // `goed` holds earlier tests' messages too, so the one just sent is the last.
        const QJsonObject b = goed.boodskappe().last();
        QCOMPARE(b[QStringLiteral("subject")].toString(), onderwerp);
        QCOMPARE(b[QStringLiteral("from")].toString(), ins.senderNaam + QStringLiteral(" <sekretaris@meet.example>"));
        const QJsonObject a = b[QStringLiteral("aanhegsels")].toArray()[0].toObject();
        QCOMPARE(a[QStringLiteral("naam")].toString(), naam);
        QCOMPARE(a[QStringLiteral("grootte")].toInt(), 5000);
        QVERIFY(b[QStringLiteral("foute")].toArray().isEmpty());
        QVERIFY2(b[QStringLiteral("langste")].toInt() <= 78, qPrintable(QString::number(b[QStringLiteral("langste")].toInt())));
        // More than two encoded words are expected, since the subject and the name are each too
        // long for one word of 75 characters.
        QVERIFY(b[QStringLiteral("woorde")].toArray().size() > 2);
        for (const auto &l : b[QStringLiteral("woorde")].toArray())
            QVERIFY(l.toInt() <= 75);
        const QByteArray rou = goed.rou().last();
        // The raw bytes must use the RFC 2231 form, with a charset and continuation numbers, for
        // the file name.
        QVERIFY(rou.contains("filename*0*=UTF-8''"));
        // An encoded word inside a quoted filename would be the other, non-standard form, so its
        // absence is checked.
        QVERIFY(!rou.contains("filename=\"=?"));
    }

    // An address outside ASCII goes only to a server that offers SMTPUTF8.
    void nieAsciiAdres_data()
    {
        QTest::addColumn<bool>("smtpUtf8");
        QTest::newRow("met") << true;
        QTest::newRow("sonder") << false;
    }
    void nieAsciiAdres()
    {
        QFETCH(bool, smtpUtf8);
        toets::PosBediener b;
        // The fifth argument decides whether the server offers SMTPUTF8.
        QVERIFY(b.begin(sert.path(), kGebruiker, kWagwoord, QStringLiteral("goed"), smtpUtf8));
        mail::StoorInstellings(*G().db07, Ins(b.poort));
        auto &v = V(p->afr());
        v.txtEAan->setPlainText(QStringLiteral("zoë@skool.example"));
        v.cmdEStuur->click();
        QCOMPARE(p->boodskappe.size(), 1);
        if (smtpUtf8) {
            QCOMPARE(p->boodskappe[0].text, QStringLiteral("Boodskap gestuur."));
            QCOMPARE(b.boodskappe().size(), 1);
            const QJsonObject m = b.boodskappe()[0];
            QCOMPARE(m[QStringLiteral("aan")].toArray()[0].toString(), QStringLiteral("zoë@skool.example"));
            // The server records SMTPUTF8 among this message's options, so the address went out
            // with the extension.
            QVERIFY(m[QStringLiteral("opsies")].toArray().contains(QStringLiteral("SMTPUTF8")));
            QCOMPARE(m[QStringLiteral("to")].toString(), QStringLiteral("zoë@skool.example"));
        } else {
            // Without SMTPUTF8 the address is refused before any delivery, with code 32014. The
            // text names the address and why.
            QVERIFY2(p->boodskappe[0].text.startsWith(QStringLiteral(
                         "Fout: 32014 terwyl pos gestuur was.\r\nDie adres \"zoë@skool.example\" bevat karakters buite "
                         "ASCII en kan nie gestuur word nie: Die pos-bediener 127.0.0.1:%1 aanvaar nie adresse met "
                         "karakters buite ASCII nie (geen SMTPUTF8).")
                                                          .arg(b.poort)),
                     qPrintable(p->boodskappe[0].text));
            QCOMPARE(b.boodskappe().size(), 0);
        }
    }

    // A table Epos of an older file (four columns) gets the new columns;
    // its row keeps TLS on port 465 and takes STARTTLS otherwise.
    void ouerTabel_data()
    {
        QTest::addColumn<int>("poort");
        QTest::addColumn<int>("sekuriteit");
        // The enum is carried as an int, so the data column can hold it and the test can compare
        // it.
        QTest::newRow("465") << 465 << int(mail::Sekuriteit::Tls);
        QTest::newRow("25") << 25 << int(mail::Sekuriteit::StartTls);
        QTest::newRow("587") << 587 << int(mail::Sekuriteit::StartTls);
    }
    void ouerTabel()
    {
        QFETCH(int, poort);
        QFETCH(int, sekuriteit);
        QTemporaryDir gids;
        // A new database file in a temporary folder, apart from the program's own.
        auto d = db::Database::create(gids.filePath(QStringLiteral("Tdd07.mdb")));
        // The older layout has only four columns: no security column and no sender name.
        d->execute(QStringLiteral("CREATE TABLE Epos (Gasheer TEXT, Poort INTEGER, Sender TEXT, Gebruiker TEXT)"));
        d->execute(QStringLiteral("INSERT INTO Epos VALUES ('pos.skool.example', ?, 'a@skool.example', 'a')"), {poort});
        // Reading adds the missing columns and picks the security from the port. With 465 it picks
        // Tls; with 25 or 587 it picks StartTls.
        const mail::Instellings ins = mail::LeesInstellings(*d);
        QCOMPARE(int(ins.sekuriteit), sekuriteit);
        QCOMPARE(ins.poort, poort);
        QCOMPARE(ins.gasheer, QStringLiteral("pos.skool.example"));
        // The older row had no sender name, so it reads back empty.
        QCOMPARE(ins.senderNaam, QString());
        QCOMPARE(d->scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('Epos')")).toInt(), 6);
        mail::StoorInstellings(*d, ins);
        // Saving stores the security as the text SekuriteitTeks gives for it, the same form as the
        // 'STARTTLS' in instellingsVenster.
        QCOMPARE(d->scalar(QStringLiteral("SELECT Sekuriteit FROM Epos")).toString(), mail::SekuriteitTeks(ins.sekuriteit));
    }

    // The passwords are written nowhere in the program folder.
    void geenWagwoordInLeers()
    {
        // Only the files directly in the folder are read; QDir::Files without recursion skips
        // subfolders.
        QDir d(p->gids().pad());
        for (const QString &n : d.entryList(QDir::Files)) {
            QFile f(d.filePath(n));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray inhoud = f.readAll();
            // Both passwords are searched as their UTF-8 bytes; the failing file's name is shown.
            QVERIFY2(!inhoud.contains(kWagwoord.toUtf8()) && !inhoud.contains(kVerkeerd.toUtf8()), qPrintable(n));
        }
    }

private:
    // Holds the certificate for the whole run. The trust setting and `goed` both use its path.
    QTemporaryDir sert;
    // The shared server. Its messages pile up across tests, which is why tests count them before
    // sending.
    toets::PosBediener goed;
    std::unique_ptr<toets::ProgramLoop> p;
    // The password the asker returns. init sets it to kWagwoord, and tests change it before a
    // send.
    QString antwoord;
    // How many times the asker was called since init.
    int gevra = 0;
};

// With widgets in use, QTEST_MAIN creates a QApplication before the tests run.
QTEST_MAIN(TstEposBediener)
#include "tst_eposbediener.moc"
