#pragma once
// A real mail server on 127.0.0.1 for the mail tests: Debian's aiosmtpd
// behind tests/support/smtpbediener.py, with a certificate made here by
// openssl. It requires STARTTLS (or TLS) and a sign-on, and keeps what
// Python's mail parser reads from each message it takes.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "data/suitebou.h"

namespace toets {

inline const QString kPython = QStringLiteral("/usr/bin/python3");

// Why the server cannot run here, or "" when it can.
inline QString PosBedienerOntbreek()
{
    if (!QFile::exists(kPython))
        return QStringLiteral("python3 is not installed");
    if (QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral("import aiosmtpd")}) != 0)
        return QStringLiteral("python3-aiosmtpd is not installed");
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        return QStringLiteral("openssl is not installed");
    return QString();
}

// A certificate and key for 127.0.0.1 and localhost, self-signed (the
// tests trust it as their only authority).
inline bool MaakSertifikaat(const QString &gids)
{
    return QProcess::execute(QStringLiteral("openssl"),
                             {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                              QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                              gids + QStringLiteral("/sleutel.pem"), QStringLiteral("-out"),
                              gids + QStringLiteral("/sert.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                              QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                              QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-batch")}) == 0;
}

class PosBediener {
public:
    // Starts the server; modus "goed", "weier", "traag" or "stil".
    bool begin(const QString &sertGids, const QString &gebruiker, const QString &wagwoord,
               const QString &modus = QStringLiteral("goed"), bool smtpUtf8 = true,
               const QString &tls = QStringLiteral("starttls"))
    {
        const QString skrip = suite::SuiteGids() + QStringLiteral("/../tests/support/smtpbediener.py");
        m_proses.setProcessChannelMode(QProcess::SeparateChannels);
        m_proses.start(kPython, {skrip, QStringLiteral("--modus"), modus, QStringLiteral("--tls"), tls,
                                 QStringLiteral("--sert"), sertGids + QStringLiteral("/sert.pem"),
                                 QStringLiteral("--sleutel"), sertGids + QStringLiteral("/sleutel.pem"),
                                 QStringLiteral("--gebruiker"), gebruiker, QStringLiteral("--wagwoord"), wagwoord,
                                 QStringLiteral("--gids"), m_gids.path(), QStringLiteral("--smtputf8"),
                                 smtpUtf8 ? QStringLiteral("1") : QStringLiteral("0")});
        // Waits for readiness are long: on a busy machine Python may take a
        // while to start and load its modules; they end as soon as it is up.
        if (!m_proses.waitForStarted(60000))
            return false;
        // Its first line names the port; the wait ends when the line comes
        // or the server ends (a hung server is given up after two minutes).
        QByteArray uit;
        while (!uit.contains('\n') && m_proses.waitForReadyRead(120000))
            uit += m_proses.readAllStandardOutput();
        uit += m_proses.readAllStandardOutput();
        if (!uit.startsWith("POORT "))
            return false;
        poort = uit.mid(6).trimmed().toInt();
        return poort > 0;
    }
    ~PosBediener()
    {
        m_proses.kill();
        m_proses.waitForFinished();
    }
    int poort = 0;

    // What the parser read from each message taken, in order.
    QList<QJsonObject> boodskappe() const
    {
        QList<QJsonObject> uit;
        QDir d(m_gids.path());
        for (const QString &n : d.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile f(d.filePath(n));
            if (f.open(QIODevice::ReadOnly))
                uit << QJsonDocument::fromJson(f.readAll()).object();
        }
        return uit;
    }
    // The messages as received.
    QList<QByteArray> rou() const
    {
        QList<QByteArray> uit;
        QDir d(m_gids.path());
        for (const QString &n : d.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
            QFile f(d.filePath(n));
            if (f.open(QIODevice::ReadOnly))
                uit << f.readAll();
        }
        return uit;
    }

private:
    QTemporaryDir m_gids;
    QProcess m_proses;
};

} // namespace toets
