#include "support/libreoffice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace toets {

namespace {

// How long one start or one call may take at most: far more than LibreOffice
// needs on a loaded machine; only a LibreOffice that hangs meets it.
constexpr int kMaksMs = 600000;

// LibreOffice's program folder, or "" when soffice is not installed.
QString ProgramGids()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return soffice;
    return QFileInfo(QFileInfo(soffice).canonicalFilePath()).absolutePath();
}

// The named sockets that process `pid` holds.
QStringList Sokke(qint64 pid)
{
    QSet<QByteArray> nodusse;
    const QDir fd(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &n : fd.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char doel[64] = {};
        const ssize_t lengte = ::readlink(QFile::encodeName(fd.filePath(n)).constData(), doel, sizeof doel - 1);
        const QByteArray d(doel, lengte > 0 ? lengte : 0);
        if (d.startsWith("socket:[") && d.endsWith(']'))
            nodusse.insert(d.mid(8, d.size() - 9));
    }
    QStringList paaie;
    QFile tabel(QStringLiteral("/proc/net/unix"));
    if (!tabel.open(QIODevice::ReadOnly))
        return paaie;
    // Num RefCount Protocol Flags Type St Inode Path; read whole, as a
    // file of /proc tells no size.
    for (const QByteArray &ry : tabel.readAll().split('\n')) {
        const QList<QByteArray> v = ry.simplified().split(' ');
        if (v.size() >= 8 && nodusse.contains(v[6]) && v[7].startsWith('/'))
            paaie << QFile::decodeName(v[7]);
    }
    return paaie;
}

QString SofficeMet(const char *biblioteek)
{
    const QString gids = ProgramGids();
    if (gids.isEmpty() || !QDir(gids).exists(QLatin1String(biblioteek)))
        return QString();
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// The LibreOffice of this test program. It holds one small document open,
// so that it stays running after the conversions handed to it (with no
// document open it would end after the first). A soffice call with the same
// profile hands its conversions to it and returns when they are written.
// It ends with the program: at the end of the application, or, should the
// test program die, by the signal its death sends.
class LibreOffice {
public:
    static LibreOffice &self()
    {
        static LibreOffice lo;
        return lo;
    }

    QStringList omskakel(const QStringList &bronne, const QString &filter, const QString &uit)
    {
        const QString uitbreiding = filter.section(QLatin1Char(':'), 0, 0);
        QDir().mkpath(uit);
        QStringList paaie;
        for (const QString &b : bronne) {
            paaie << QDir(uit).absoluteFilePath(QFileInfo(b).completeBaseName() + QLatin1Char('.') + uitbreiding);
            QFile::remove(paaie.last());
        }
        const QStringList opdrag{profielArg(), QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter,
                                 QStringLiteral("--outdir"), QDir(uit).absolutePath()};
        QStringList leers;
        for (const QString &b : bronne)
            leers << QFileInfo(b).absoluteFilePath();
        const bool aan = begin();
        roep(opdrag + leers);
        // Should it have ended meanwhile, the files it left unwritten are
        // converted by a LibreOffice of the call's own.
        if (aan && !loop()) {
            stop();
            QStringList oor;
            for (int i = 0; i < paaie.size(); ++i)
                if (!QFileInfo::exists(paaie[i]))
                    oor << leers[i];
            if (!oor.isEmpty())
                roep(opdrag + oor);
        }
        for (QString &p : paaie)
            if (!QFileInfo::exists(p))
                p.clear();
        return paaie;
    }

private:
    LibreOffice() = default;
    ~LibreOffice() { stop(); }

    QString profielArg() const
    {
        return QStringLiteral("-env:UserInstallation=")
            + QUrl::fromLocalFile(m_gids.filePath(QStringLiteral("profiel"))).toString(QUrl::FullyEncoded);
    }
    QString slot() const { return m_gids.filePath(QStringLiteral("profiel/.lock")); }
    bool loop() const { return m_lo.state() != QProcess::NotRunning; }

    // A soffice call, waited for.
    void roep(const QStringList &argumente)
    {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(QStandardPaths::findExecutable(QStringLiteral("soffice")), argumente);
        if (!p.waitForFinished(kMaksMs)) {
            p.kill();
            p.waitForFinished();
        }
    }

    // Starts the program's LibreOffice once; true while it runs. When it
    // cannot start, each call converts with a LibreOffice of its own.
    bool begin()
    {
        if (m_begin)
            return loop();
        m_begin = true;
        const QString bin = ProgramGids() + QStringLiteral("/soffice.bin");
        if (!m_gids.isValid() || !QFileInfo(bin).isExecutable())
            return false;
        // The profile is made by one start through soffice, which starts
        // again itself where a new profile asks it to; soffice.bin, started
        // below without it, then has nothing to start again for.
        roep({profielArg(), QStringLiteral("--headless"), QStringLiteral("--terminate_after_init")});
        const QString hou = m_gids.filePath(QStringLiteral("hou.txt"));
        QFile f(hou);
        if (!f.open(QIODevice::WriteOnly) || f.write("hou\n") != 4)
            return false;
        f.close();
        QProcessEnvironment omgewing = QProcessEnvironment::systemEnvironment();
        omgewing.insert(QStringLiteral("SAL_ENABLE_FILE_LOCKING"), QStringLiteral("1")); // as soffice sets it
        m_lo.setProcessEnvironment(omgewing);
        m_lo.setStandardOutputFile(QProcess::nullDevice());
        m_lo.setStandardErrorFile(QProcess::nullDevice());
        m_lo.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // It answers calls once its lock file is written: the way in for
        // calls is open before that.
        for (int poging = 0; poging < 2; ++poging) {
            m_lo.start(bin, {profielArg(), QStringLiteral("--headless"), QStringLiteral("--invisible"),
                             QStringLiteral("--norestore"), QStringLiteral("--nologo"), hou});
            if (!m_lo.waitForStarted(kMaksMs))
                return false;
            // Polled every 50 ms, at most as often as kMaksMs allows.
            for (int n = 0; n < kMaksMs / 50 && !QFileInfo::exists(slot()) && !m_lo.waitForFinished(50); ++n) {
            }
            if (loop() && QFileInfo::exists(slot())) {
                qAddPostRoutine([] { self().stop(); });
                return true;
            }
            stop();
            // 81: LibreOffice asks to be started again.
            if (m_lo.exitStatus() != QProcess::NormalExit || m_lo.exitCode() != 81)
                return false;
        }
        return false;
    }

    void stop()
    {
        if (loop()) {
            const QStringList sokke = Sokke(m_lo.processId());
            m_lo.terminate();
            if (!m_lo.waitForFinished(30000)) {
                m_lo.kill();
                m_lo.waitForFinished();
            }
            // Ended by a signal, it leaves the socket that calls came in by.
            for (const QString &s : sokke)
                QFile::remove(s);
        }
        // The lock of a LibreOffice that is gone: a call of its own would
        // otherwise find the profile in use.
        QFile::remove(slot());
    }

    QTemporaryDir m_gids;
    QProcess m_lo;
    bool m_begin = false;
};

} // namespace

QString Soffice()
{
    return SofficeMet("libsclo.so");
}

QString SofficeWriter()
{
    return SofficeMet("libswlo.so");
}

QStringList Omskakel(const QStringList &bronne, const QString &filter, const QString &uit)
{
    return LibreOffice::self().omskakel(bronne, filter, uit);
}

QString Omskakel(const QString &bron, const QString &filter, const QString &uit)
{
    return Omskakel(QStringList{bron}, filter, uit).value(0);
}

} // namespace toets
