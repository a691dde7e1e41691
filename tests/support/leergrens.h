#pragma once
// A disk that fills while a file is written, for tests: a file-size limit
// of the process stands in for the full disk. SIGXFSZ is ignored, so that a
// write past the limit fails with EFBIG instead of ending the process.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>
#include <sys/resource.h>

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

// The bytes of a file ("" when it cannot be read).
inline QByteArray LeesLeer(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace toets
