#pragma once
// Disks that fail a write, for tests. A file-size limit of the process
// stands in for a disk that fills while a file is written (SIGXFSZ is
// ignored, so that a write past the limit fails with EFBIG instead of
// ending the process); a read-only folder and a really full one follow.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QtGlobal>
#include <QString>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace toets {

// Files may grow to `grens` bytes while this lives.
class LeerGrens {
public:
    explicit LeerGrens(rlim_t grens)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_ou);
        rlimit r = m_ou;
        r.rlim_cur = grens;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~LeerGrens() { setrlimit(RLIMIT_FSIZE, &m_ou); }
    LeerGrens(const LeerGrens &) = delete;
    LeerGrens &operator=(const LeerGrens &) = delete;

private:
    rlimit m_ou;
};

// A folder that cannot be written while this lives: its permissions for a
// user, a read-only bind mount of it onto itself for root (whom permissions
// do not stop). werk() tells whether the folder is read-only now.
class LeesAlleenGids {
public:
    explicit LeesAlleenGids(const QString &gids) : m_gids(gids)
    {
        if (::geteuid() != 0) {
            m_chmod = QFile::setPermissions(gids, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            return;
        }
        m_berg = Voer({QStringLiteral("mount"), QStringLiteral("--bind"), gids, gids});
        if (m_berg && !Voer({QStringLiteral("mount"), QStringLiteral("-o"), QStringLiteral("remount,ro,bind"), gids}))
            Los();
    }
    ~LeesAlleenGids() { Los(); }
    LeesAlleenGids(const LeesAlleenGids &) = delete;
    LeesAlleenGids &operator=(const LeesAlleenGids &) = delete;
    bool werk() const { return m_chmod || m_berg; }
    void Los()
    {
        if (m_chmod)
            QFile::setPermissions(m_gids, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (m_berg)
            Voer({QStringLiteral("umount"), m_gids});
        m_chmod = m_berg = false;
    }

    // Runs a command (no shell); true when it ends with 0.
    static bool Voer(const QStringList &opdrag)
    {
        QProcess p;
        p.start(opdrag.first(), opdrag.mid(1));
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private:
    QString m_gids;
    bool m_chmod = false;
    bool m_berg = false;
};

// A full disk for a folder: a small file system (tmpfs of `kb` KB, root
// only) mounted on it while this lives, filled to the last byte.
// werk() tells whether it is mounted.
class VolGids {
public:
    VolGids(const QString &gids, int kb) : m_gids(gids)
    {
        if (::geteuid() != 0)
            return;
        m_berg = LeesAlleenGids::Voer({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                       QStringLiteral("-o"), QStringLiteral("size=%1k").arg(kb),
                                       QStringLiteral("tmpfs"), gids});
        if (!m_berg)
            return;
        QFile vul(gids + QStringLiteral("/vul"));
        if (vul.open(QIODevice::WriteOnly)) {
            const QByteArray blok(4096, 'x');
            while (vul.write(blok) == blok.size() && vul.flush()) {
            }
        }
    }
    ~VolGids()
    {
        if (m_berg)
            LeesAlleenGids::Voer({QStringLiteral("umount"), m_gids});
    }
    VolGids(const VolGids &) = delete;
    VolGids &operator=(const VolGids &) = delete;
    bool werk() const { return m_berg; }

private:
    QString m_gids;
    bool m_berg = false;
};

// TMPDIR names `gids` while this lives, or until herstel(); then it is as
// it was (unset again when it was unset).
class TmpDir {
public:
    explicit TmpDir(const QString &gids) : m_was(qEnvironmentVariableIsSet("TMPDIR")), m_ou(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(gids));
    }
    ~TmpDir() { herstel(); }
    TmpDir(const TmpDir &) = delete;
    TmpDir &operator=(const TmpDir &) = delete;
    void herstel()
    {
        if (m_klaar)
            return;
        m_klaar = true;
        if (m_was)
            qputenv("TMPDIR", m_ou);
        else
            qunsetenv("TMPDIR");
    }

private:
    bool m_was;
    QByteArray m_ou;
    bool m_klaar = false;
};

// The bytes of a file ("" when it cannot be read).
inline QByteArray LeesLeer(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace toets
