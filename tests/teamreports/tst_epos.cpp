// E-mail end to end against a real SMTP server on loopback (Postfix's
// smtp-sink): the team list as an attachment, the general e-mail to the
// marked teams, a refused connection, and the password kept out of every
// message, file and table.

#include "verslaghulp.h"

#include "platform/mail/pos.h"
#include "support/leergrens.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace sv;

namespace {

// The sink binary; initTestCase skips every test when it is absent.
const QString kSink = QStringLiteral("/usr/sbin/smtp-sink");
// A distinctive value, so finding it in message bytes, dialog texts or folder files can only mean
// it was written there.
const QString kWagwoord = QStringLiteral("Geheim-Wagwoord-9271");

// An IPv4 loopback address in network byte order; port 0 makes bind pick a free port, which
// VryPoort relies on.
sockaddr_in Lus(int poort)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(poort));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// A loopback port that nothing listens on (now).
int VryPoort()
{
    // Binds to port 0 so the kernel picks an unused port, reads it back with getsockname and
    // closes the socket. Nothing holds the port afterwards: initTestCase hands one to the sink,
    // and foute points the settings at another so the connection is refused.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = Lus(0);
    ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &n);
    ::close(s);
    // sin_port is in network byte order, hence ntohs.
    return ntohs(a.sin_port);
}

bool Luister(int poort)
{
    // A plain TCP connect: true only when something accepts on that port, so initTestCase can poll
    // until the sink listens.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = Lus(poort);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

QList<QByteArray> Boodskappe(const QString &gids)
{
    QList<QByteArray> uit;
    QDir d(gids);
    // QDir::Time lists the newest file first and Reversed flips that, so messages come oldest
    // first. The tests count files before a send and then take the last one, or those after that
    // count.
    for (const QString &n : d.entryList(QDir::Files, QDir::Time | QDir::Reversed)) {
        QFile f(d.filePath(n));
        if (f.open(QIODevice::ReadOnly))
            uit << f.readAll();
    }
    return uit;
}

// The sink offers no TLS: a server on this machine may go without.
mail::Instellings Ins(int poort)
{
    // Loopback host, the given port, and a fixed sender and user. No password is set here: it
    // comes from the asker in initTestCase, which counts each request in gevra.
    mail::Instellings i;
    i.gasheer = QStringLiteral("127.0.0.1");
    i.poort = poort;
    i.sender = QStringLiteral("sekretaris@meet.example");
    i.gebruiker = QStringLiteral("sekretaris");
    i.sekuriteit = mail::Sekuriteit::Geen;
    return i;
}

// The decoded text part of a message.
QString Lyf(const QByteArray &m)
{
    // Finds the text/plain part, then the blank line ending its headers (CRLF first, bare LF
    // otherwise). It keeps what follows up to the first "--", which base64 never contains, so that
    // is the boundary line. It then strips all whitespace and decodes base64, then UTF-8.
    const int i = int(m.indexOf("Content-Type: text/plain"));
    const int b = int(m.indexOf("\r\n\r\n", i) >= 0 ? m.indexOf("\r\n\r\n", i) : m.indexOf("\n\n", i));
    QByteArray rest = m.mid(b).trimmed();
    const int e = int(rest.indexOf("--"));
    if (e >= 0)
        rest = rest.left(e);
    return QString::fromUtf8(QByteArray::fromBase64(rest.simplified().replace(" ", "")));
}

// The attachment of a message, decoded.
QByteArray Aanhegsel(const QByteArray &m)
{
    // Returns empty when no part names a file.
    const int f = int(m.indexOf("filename="));
    if (f < 0)
        return {};
    int b = int(m.indexOf("\r\n\r\n", f));
    // Skips the blank line itself: with "\r\n\r\n" at 100 the body starts at 104; with "\n\n" at
    // 100 it starts at 102.
    b = b >= 0 ? b + 4 : int(m.indexOf("\n\n", f)) + 2;
    const int e = int(m.indexOf("--", b));
    return QByteArray::fromBase64(m.mid(b, e - b).simplified().replace(" ", ""));
}

// The text of an attached ODF document's content.
QString DokumentTeks(const QByteArray &odt)
{
    // An ODF file is a zip archive, and its content.xml holds the text. Writing the bytes out and
    // letting unzip -p print that entry lets the tests search for team and member names. The
    // temporary folder is removed only after unzip has finished.
    QTemporaryDir d;
    const QString pad = d.filePath(QStringLiteral("a.odt"));
    QFile f(pad);
    // A short write gives an empty text, which fails every contains check below.
    if (!f.open(QIODevice::WriteOnly) || f.write(odt) != odt.size())
        return {};
    f.close();
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), pad, QStringLiteral("content.xml")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every message that reached the server, once there are `aantal` of them
// (or after a minute of waiting).
QList<QByteArray> Wag(const QString &gids, int aantal)
{
    QList<QByteArray> m;
    // Polls every 100 ms, at most 600 times (a minute), and returns early once `aantal` files
    // exist. Otherwise it returns what is there, so callers compare the size to catch too few.
    for (int i = 0; i < 600 && m.size() < aantal; ++i) {
        QTest::qWait(100);
        m = Boodskappe(gids);
    }
    return m;
}

// The messages that reached the server after the first `voor`, waiting a
// while for `verwag` of them.
QList<QByteArray> Nuwe(const QString &gids, int voor, int verwag) { return Wag(gids, voor + verwag).mid(voor); }

} // namespace

// Every slot shares one program, one sink and its dump folder, and the slots run in declaration
// order. Messages pile up in the dump, so each slot counts the files first. gevra accumulates, so
// wagwoord, run last, sees the requests from all the earlier slots.
class TstEpos : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFile::exists(kSink))
            QSKIP("smtp-sink is not installed");
        QVERIFY(dump.isValid());
        // Qt's permission flags are hex, so 0x7777 grants read, write and execute to everyone. The
        // sink can then write there when it is told below to run as nobody under root.
        QFile::setPermissions(dump.path(), QFileDevice::Permissions(0x7777));
        poort = VryPoort();
        QStringList args;
        if (::geteuid() == 0)
            args << QStringLiteral("-u") << QStringLiteral("nobody");
        // No SASL offered: the sink cannot check a password.
        args << QStringLiteral("-a") << QStringLiteral("-d") << dump.path() + QStringLiteral("/%M.")
             << QStringLiteral("127.0.0.1:%1").arg(poort) << QStringLiteral("10");
        // With -d the sink writes each received message as one file in the dump folder, which
        // Boodskappe reads.
        sink.start(kSink, args);
        QVERIFY(sink.waitForStarted());
        // Up to a minute for the sink to listen (a busy machine starts it
        // slowly); the waits for the messages below are as long.
        bool op = false;
        // The same 100 ms by 600 polling as Wag, against the port rather than the folder.
        for (int i = 0; i < 600 && !op; ++i) {
            op = Luister(poort);
            if (!op)
                QTest::qWait(100);
        }
        QVERIFY(op);
        // The program starts on an empty folder, with Meet given that folder before the start.
        p = std::make_unique<toets::ProgramLoop>(suite::Inhoud::Leeg, 0, Meet);
        QVERIFY(p->begin());
        // Counts each request and always answers with kWagwoord.
        mail::stelWagwoordVraer([this](QWidget *, const QString &, const QString &) {
            ++gevra;
            return std::optional<QString>(kWagwoord);
        });
        // Points the program's mail settings at the sink. foute changes them per row and puts them
        // back.
        mail::StoorInstellings(*G().db07, Ins(poort));
    }
    void cleanupTestCase()
    {
        // The program is torn down before the sink is killed and reaped.
        p.reset();
        sink.kill();
        sink.waitForFinished();
    }

    void spanlysAanhegsel_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("onderwerp");
        QTest::addColumn<QString>("lyf");
        QTest::addColumn<QString>("leer");
        QTest::addColumn<QString>("kennis");
        QTest::newRow("afr") << 0 << QStringLiteral("Spanlys vir:  Alfa (ALF)") << QStringLiteral("Gaan asb u spanlys na.")
                             << QStringLiteral("Spanlys.doc") << QStringLiteral("Boodskap gestuur.");
        // A nonzero taal picks the English window in the slot below; each language has its own
        // subject, body, file name and notice.
        QTest::newRow("eng") << 3 << QStringLiteral("Team list for:  Alfa (ALF)")
                             << QStringLiteral("Please check your team list.\r\n") << QStringLiteral("Teamlist.doc")
                             << QStringLiteral("Message send.");
    }
    void spanlysAanhegsel()
    {
        QFETCH(int, taal);
        QFETCH(QString, onderwerp);
        QFETCH(QString, lyf);
        QFETCH(QString, leer);
        QFETCH(QString, kennis);
        HoofVenster *w = taal ? p->eng() : p->afr();
        auto &v = V(w);
        v.chkSlys[2]->setChecked(true);
        Merk(w, {QStringLiteral("ALF")});
        v.cmdSlys[1]->click();
        QVERIFY(v.cmdStuur->isEnabled());
        // Earlier slots leave messages in the dump, so the wait below is for one more than are
        // already there.
        const int voor = int(Boodskappe(dump.path()).size());
        // Clears the recorded boxes so the count of one covers only this send.
        p->vee();
        v.cmdStuur->click();
        QCOMPARE(p->boodskappe.size(), 1);
        QCOMPARE(p->boodskappe[0].text, kennis);
        QVERIFY(v.PaneelTeks(QStringLiteral("SessID")).startsWith(QStringLiteral("ID = ")));
        QVERIFY(!v.MapiNuut);
        const QList<QByteArray> m = Wag(dump.path(), voor + 1);
        // An exact size: one new message, not more.
        QCOMPARE(m.size(), voor + 1);
        const QByteArray b = m.last();
        QVERIFY(b.contains("To: span1@skool.example"));
        QVERIFY(b.contains("Subject: " + onderwerp.toUtf8()));
        QVERIFY(b.contains("filename=\"" + leer.toUtf8() + "\""));
        QCOMPARE(Lyf(b), lyf);
        // The sink offers no SASL, so the client has nowhere to send the password. Finding it in
        // these bytes would mean it was written into the message.
        QVERIFY(!b.contains(kWagwoord.toUtf8()));
    }

    void algemeen()
    {
        HoofVenster *w = p->afr();
        auto &v = V(w);
        v.cmdEpos->click();
        QVERIFY(!v.fraEposA->isHidden());
        Merk(w, {QStringLiteral("GAM"), QStringLiteral("BET"), QStringLiteral("ALF"), QStringLiteral("DEL")});
        v.cmdSoek->click();
        // Four teams are marked and three addresses come back, joined by semicolons in the order
        // the program gives.
        QCOMPARE(v.txtEAan->toPlainText(),
                 QStringLiteral("span1@skool.example;span4@skool.example;span3@skool.example"));
        v.txtEopsk->setText(QStringLiteral("Byeenkoms Saterdag"));
        v.txtEBskp->setPlainText(QStringLiteral("Môre is die byeenkoms."));
        const int voor = int(Boodskappe(dump.path()).size());
        p->vee();
        v.cmdEStuur->click();
        // One message per address, hence three notices and three files.
        QCOMPARE(p->boodskappe.size(), 3);
        for (const auto &b : p->boodskappe)
            QCOMPARE(b.text, QStringLiteral("Boodskap gestuur."));
        const QList<QByteArray> m = Wag(dump.path(), voor + 3);
        QCOMPARE(m.size(), voor + 3);
        QStringList aan;
        for (int i = voor; i < m.size(); ++i) {
            const QByteArray &b = m[i];
            // Searching for "\nTo: " with the newline matches only a header that starts a line.
            const int a = int(b.indexOf("\nTo: "));
            // `a` points at the newline, so a+5 is the address's first character. The address runs
            // to the line's end, and trimmed drops a trailing \r.
            aan << QString::fromUtf8(b.mid(a + 5, b.indexOf('\n', a + 1) - a - 5)).trimmed();
            QCOMPARE(Lyf(b), QStringLiteral("Môre is die byeenkoms."));
            QVERIFY(b.contains("Subject: Byeenkoms Saterdag"));
        }
        // Sorted, so the check does not depend on the order the files arrived in.
        aan.sort();
        QCOMPARE(aan, (QStringList{"span1@skool.example", "span3@skool.example", "span4@skool.example"}));
        v.cmdEKanseleer->click();
        QVERIFY(v.fraEposA->isHidden());
    }

    void foute_data()
    {
        QTest::addColumn<QString>("aan");
        QTest::addColumn<bool>("toe");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<bool>("starttls");
        QTest::addColumn<QString>("bevat");
        // geweier points the settings at a port nothing listens on. onbekend sends to a recipient
        // that is not an address. geen-starttls asks the sink for STARTTLS, which it does not
        // offer. The first two rows have an empty `bevat`, which contains() always matches.
        QTest::newRow("geweier") << QStringLiteral("span1@skool.example") << true
                                 << QStringLiteral("Fout: 32002 terwyl pos gestuur was.\r\n") << false << QString();
        QTest::newRow("onbekend") << QStringLiteral("geen adres") << false
                                  << QStringLiteral("Fout: 32014 terwyl pos gestuur was.\r\n") << false << QString();
        // STARTTLS asked for and the sink offers none: nothing goes out.
        QTest::newRow("geen-starttls") << QStringLiteral("span1@skool.example") << false
                                       << QStringLiteral("Fout: 32002 terwyl pos gestuur was.\r\n") << true
                                       << QStringLiteral("bied nie STARTTLS nie; niks is gestuur nie");
    }
    void foute()
    {
        QFETCH(QString, aan);
        QFETCH(bool, toe);
        QFETCH(QString, begin);
        QFETCH(bool, starttls);
        QFETCH(QString, bevat);
        HoofVenster *w = p->afr();
        auto &v = V(w);
        // A fresh free port is a second server, so the password is asked for again; wagwoord
        // counts on that.
        if (toe)
            mail::StoorInstellings(*G().db07, Ins(VryPoort()));
        if (starttls) {
            mail::Instellings ins = Ins(poort);
            ins.sekuriteit = mail::Sekuriteit::StartTls;
            mail::StoorInstellings(*G().db07, ins);
        }
        const qsizetype voor = Boodskappe(dump.path()).size();
        v.txtEAan->setPlainText(aan);
        p->vee();
        v.cmdEStuur->click();
        QCOMPARE(p->boodskappe.size(), 1);
        QVERIFY2(p->boodskappe[0].text.startsWith(begin), qPrintable(p->boodskappe[0].text));
        QVERIFY(!p->boodskappe[0].text.contains(kWagwoord));
        QVERIFY2(p->boodskappe[0].text.contains(bevat), qPrintable(p->boodskappe[0].text));
        // Gives any stray message time to land before checking that none did.
        QTest::qWait(200);
        QCOMPARE(Boodskappe(dump.path()).size(), voor);
        QCOMPARE(v.MAPISes.SessionID(), 0L);
        QVERIFY(!v.MapiNuut);
        // Restores the sink's settings, whichever row changed them, for the slots after this one.
        mail::StoorInstellings(*G().db07, Ins(poort));
    }

    // Each team's list goes to that team's manager: two teams built and
    // sent one after the other, each message carrying its own team's list.
    void spanlysVirElkeSpan()
    {
        HoofVenster *w = p->afr();
        auto &v = V(w);
        v.chkSlys[2]->setChecked(true);
        const int voor = int(Boodskappe(dump.path()).size());
        const QList<QPair<QString, QString>> spanne{{QStringLiteral("ALF"), QStringLiteral("span1@skool.example")},
                                                    {QStringLiteral("GAM"), QStringLiteral("span3@skool.example")}};
        // Each round marks one team and rebuilds the list. It checks that the shown address is
        // that team's before the send.
        for (const auto &[afkort, adres] : spanne) {
            Merk(w, {afkort});
            v.cmdSlys[1]->click();
            QCOMPARE(v.lblEpos->text(), adres);
            p->vee();
            v.cmdStuur->click();
            QCOMPARE(p->boodskappe.size(), 1);
            QCOMPARE(p->boodskappe[0].text, QStringLiteral("Boodskap gestuur."));
        }
        // Two new messages in send order, as Boodskappe sorts oldest first.
        const QList<QByteArray> m = Nuwe(dump.path(), voor, 2);
        QCOMPARE(m.size(), 2);
        QVERIFY(m[0].contains("To: span1@skool.example"));
        QVERIFY(m[1].contains("To: span3@skool.example"));
        // Each attachment must hold its own team's name and member and nothing of the other
        // team's.
        const QString alfa = DokumentTeks(Aanhegsel(m[0])), gamma = DokumentTeks(Aanhegsel(m[1]));
        QVERIFY2(alfa.contains(QStringLiteral("Alfa (ALF)")) && alfa.contains(QStringLiteral("Botha")), qPrintable(alfa.left(300)));
        QVERIFY(!alfa.contains(QStringLiteral("Marais")) && !alfa.contains(QStringLiteral("Gamma")));
        QVERIFY2(gamma.contains(QStringLiteral("Gamma (GAM)")) && gamma.contains(QStringLiteral("Marais")), qPrintable(gamma.left(300)));
        QVERIFY(!gamma.contains(QStringLiteral("Botha")) && !gamma.contains(QStringLiteral("Alfa")));
    }

    // A team list that could not be written is not sent: the file still
    // holds the earlier list (Gamma's), and Alfa's manager gets nothing.
    void spanlysNieGeskryfNie_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("hoe");
        QTest::addColumn<QString>("rede");
        // lees-alleen makes the list's folder read-only. grens builds under a LeerGrens of 1024.
        // rede is the reason the build must give, and is empty where only the file name is
        // checked.
        QTest::newRow("afr lees-alleen") << 0 << QStringLiteral("lees-alleen") << QString();
        QTest::newRow("afr lêergrens") << 0 << QStringLiteral("grens") << QStringLiteral("Die skyf is vol.");
        QTest::newRow("eng read-only") << 3 << QStringLiteral("lees-alleen") << QString();
        QTest::newRow("eng file-size limit") << 3 << QStringLiteral("grens") << QStringLiteral("The disk is full.");
    }
    void spanlysNieGeskryfNie()
    {
        QFETCH(int, taal);
        QFETCH(QString, hoe);
        QFETCH(QString, rede);
        // The window of that language is the one shown.
        struct Venster {
            // Clicking cmdAE on the Afrikaans window brings up the English one. This guard's
            // destructor clicks it back even when QSKIP or a failed check leaves early, so later
            // slots find the Afrikaans window shown.
            toets::ProgramLoop &p;
            bool en;
            ~Venster()
            {
                if (en)
                    p.eng()->cmdAE->click();
                QApplication::processEvents();
            }
        } venster{*p, taal != 0};
        if (taal) {
            p->afr()->cmdAE->click();
            QApplication::processEvents();
        }
        HoofVenster *w = taal ? p->eng() : p->afr();
        QVERIFY(w->isVisible());
        auto &v = V(w);
        v.chkSlys[2]->setChecked(true);
        // The list's path, taken before any build, is where both the read-only folder and the
        // compare below point.
        const QString pad = v.SpanlysLeer();
        Merk(w, {QStringLiteral("GAM")});
        // Gamma's list is built first, so the file has known bytes to compare after the failed
        // build.
        v.cmdSlys[1]->click();
        const QByteArray gamma = toets::LeesLeer(pad);
        QVERIFY(!gamma.isEmpty());
        Merk(w, {QStringLiteral("ALF")});
        p->vee();
        {
            // Both guards live only in this block, so the restriction is lifted before the send
            // and the rebuild below.
            std::unique_ptr<toets::LeesAlleenGids> leesAlleen;
            std::unique_ptr<toets::LeerGrens> grens;
            if (hoe == QLatin1String("grens")) {
                grens = std::make_unique<toets::LeerGrens>(1024);
            } else {
                leesAlleen = std::make_unique<toets::LeesAlleenGids>(QFileInfo(pad).absolutePath());
                if (!leesAlleen->werk())
                    QSKIP("the data folder cannot be made read-only here");
            }
            v.cmdSlys[1]->click();
        }
        // The build says why, and the file is Gamma's list as it was.
        QCOMPARE(p->boodskappe.size(), 1);
        // The same text must later follow the not-sent prefix, so the send reports the build's own
        // reason.
        const QString bouFout = p->boodskappe[0].text;
        QVERIFY2(bouFout.contains(QFileInfo(pad).fileName()) && bouFout.contains(rede), qPrintable(bouFout));
        QCOMPARE(toets::LeesLeer(pad), gamma);
        // The address already shows Alfa's manager, so the send has a target and must refuse on
        // its own.
        QCOMPARE(v.lblEpos->text(), QStringLiteral("span1@skool.example"));
        const int voor = int(Boodskappe(dump.path()).size());
        p->vee();
        v.cmdStuur->click();
        QCOMPARE(p->boodskappe.size(), 1);
        QCOMPARE(p->boodskappe[0].text,
                 (taal ? QStringLiteral("The team list was not sent. ") : QStringLiteral("Die spanlys is nie gestuur nie. ")) +
                     bouFout);
        // Waits for any stray message, then checks none arrived.
        QTest::qWait(300);
        QCOMPARE(Boodskappe(dump.path()).size(), voor);
        // Built again where it can be written, it goes out.
        v.cmdSlys[1]->click();
        p->vee();
        v.cmdStuur->click();
        QCOMPARE(p->boodskappe.size(), 1);
        QCOMPARE(p->boodskappe[0].text, taal ? QStringLiteral("Message send.") : QStringLiteral("Boodskap gestuur."));
        const QList<QByteArray> m = Nuwe(dump.path(), voor, 1);
        QCOMPARE(m.size(), 1);
        QVERIFY(m[0].contains("To: span1@skool.example"));
        QVERIFY(DokumentTeks(Aanhegsel(m[0])).contains(QStringLiteral("Alfa (ALF)")));
    }

    // The file changed after the build (another program wrote it): the
    // list built last is no longer there to send.
    void spanlysVerander()
    {
        HoofVenster *w = p->afr();
        auto &v = V(w);
        v.chkSlys[2]->setChecked(true);
        Merk(w, {QStringLiteral("ALF")});
        v.cmdSlys[1]->click();
        const QString pad = v.SpanlysLeer();
        {
            // The block closes the file, so "ander" is on disk before the send checks it.
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("ander");
        }
        const int voor = int(Boodskappe(dump.path()).size());
        p->vee();
        v.cmdStuur->click();
        QCOMPARE(p->boodskappe.size(), 1);
        QVERIFY2(p->boodskappe[0].text.startsWith(QStringLiteral("Die spanlys is nie gestuur nie. Die lêer ")),
                 qPrintable(p->boodskappe[0].text));
        QTest::qWait(300);
        QCOMPARE(Boodskappe(dump.path()).size(), voor);
    }

    // The password is asked once per server (the refused case names another
    // port) and never written anywhere.
    void wagwoord()
    {
        // One request for the sink's port and one for the refused port in foute. This count holds
        // only because this slot runs after the others.
        QCOMPARE(gevra, 2);
        for (const QByteArray &b : Boodskappe(dump.path()))
            QVERIFY(!b.contains(kWagwoord.toUtf8()));
        QDir d(p->gids().pad());
        // Every file of the program folder is read raw, databases included.
        for (const QString &n : d.entryList(QDir::Files)) {
            QFile f(d.filePath(n));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(!f.readAll().contains(kWagwoord.toUtf8()), qPrintable(n));
        }
        // StoorInstellings ran several times, yet Epos holds one row, so a save replaces the row
        // rather than adding one.
        QCOMPARE(p->gids().tel(QStringLiteral("Tdd07.mdb"), QStringLiteral("SELECT COUNT(*) FROM Epos")), 1);
        // The table keeps exactly six columns.
        QCOMPARE(G().db07->columns(QStringLiteral("Epos")).size(), size_t(6));
    }

private:
    // The sink writes here. Its contents outlive each slot, which is why every slot counts first.
    QTemporaryDir dump;
    QProcess sink;
    int poort = 0;
    // Requests to the password asker, summed over every slot.
    int gevra = 0;
    // Created in initTestCase and reset there before the sink is stopped.
    std::unique_ptr<toets::ProgramLoop> p;
};

// Runs the slots in declaration order, which the shared state above depends on.
QTEST_MAIN(TstEpos)
#include "tst_epos.moc"
