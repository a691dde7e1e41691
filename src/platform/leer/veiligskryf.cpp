/*
 * Carries out the safe write declared beside it. NuweLeer::open makes an exclusive temporary file
 * next to the target and wraps its descriptor in a Toestel, which batches writes and remembers the
 * first errno. commit flushes that device, syncs and closes the descriptor, then renames the file
 * over the target, turning any errno into a Fout. RedeVan, FoutVan, TydelikeFout, RedeTeks and
 * Boodskap turn error numbers into the user's message in Afrikaans or English. RuimOp later
 * removes leftover temporary files and folders whose creating process, read from the pid in their
 * names, no longer runs.
 */
#include "platform/leer/veiligskryf.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace leer {

namespace {

// Writes to a file descriptor in blocks of 64 KB, every byte or a failure;
// the first failure's errno is kept and every later write fails too.
class Toestel : public QIODevice {
public:
    // The descriptor is not owned here: NuweLeer closes it, and both commit and gooiWeg drop this
    // device before closing the descriptor.
    explicit Toestel(int fd) : m_fd(fd) {}
    int fout() const { return m_errno; }
    bool isSequential() const override { return true; }
    // Writes what is held back; false (with fout()) on failure.
    bool leeg()
    {
        // Once a failure is recorded nothing more is sent, but the buffer is emptied either way,
        // so a failed device holds no data.
        if (!m_errno && !m_buffer.isEmpty())
            skryf(m_buffer.constData(), m_buffer.size());
        m_buffer.clear();
        return m_errno == 0;
    }

protected:
    // The device is only ever opened WriteOnly, so a read always fails.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override
    {
        if (m_errno)
            return -1;
        // Small writes gather in the buffer. When the next one would push it past 64 KB, the
        // buffer goes out first. For example, with 60 KB held and 10 KB arriving, the 60 KB are
        // written and the 10 KB start a new buffer.
        if (m_buffer.size() + len > kBlok && !leeg())
            return -1;
        // At this point the buffer is empty, because a write of 64 KB or more onto a non-empty
        // buffer has just flushed it. Writing the large block straight away therefore keeps the
        // bytes in order.
        if (len >= kBlok)
            return skryf(data, len) ? len : -1;
        m_buffer.append(data, qsizetype(len));
        return len;
    }

private:
    static constexpr qint64 kBlok = 64 * 1024;

    bool skryf(const char *data, qint64 len)
    {
        qint64 gedoen = 0;
        while (gedoen < len) {
            const ssize_t n = ::write(m_fd, data + gedoen, size_t(len - gedoen));
            // An interrupted write is retried from the same offset.
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A write that returns zero makes no progress, so it is taken as no room (ENOSPC)
                // instead of looping forever.
                m_errno = n < 0 ? errno : ENOSPC;
                setErrorString(QString::fromLocal8Bit(std::strerror(m_errno)));
                return false;
            }
            gedoen += n;
        }
        return true;
    }

    int m_fd;
    int m_errno = 0;
    QByteArray m_buffer;
};

} // namespace

Rede RedeVan(int errnum)
{
    switch (errnum) {
    case 0:
        return Rede::Geen;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Rede::Vol;
    case EACCES:
    case EPERM:
        return Rede::GeenToegang;
    case EROFS:
        return Rede::LeesAlleen;
    case ENOENT:
    case ENOTDIR:
        return Rede::GeenGids;
    default:
        return Rede::Ander;
    }
}

Fout FoutVan(int errnum)
{
    Fout f;
    f.rede = RedeVan(errnum);
    // Only Ander carries the system's text; every other reason has its own sentence in RedeTeks.
    if (f.rede == Rede::Ander)
        f.detail = QString::fromLocal8Bit(std::strerror(errnum));
    return f;
}

Fout TydelikeFout(int errnum, const QString &teks)
{
    const QString gids = QDir::toNativeSeparators(QDir::tempPath());
    // A full temporary folder names that folder, so Boodskap can say which one is full instead of
    // blaming the document's disk.
    if (errnum == ENOSPC || errnum == EDQUOT)
        return Fout{Rede::Vol, QString(), gids};
    // A file-size limit of the process holds for the document as well.
    if (errnum == EFBIG)
        return Fout{Rede::Vol, QString()};
    // Any other error keeps the caller's text and the folder; Boodskap adds the folder in brackets
    // after that text.
    return Fout{Rede::Ander, teks, gids};
}

QString RedeTeks(Rede rede, int taal)
{
    // Any non-zero taal gives English, not only 1.
    const bool en = taal != 0;
    switch (rede) {
    case Rede::Vol:
        return en ? QStringLiteral("The disk is full.") : QStringLiteral("Die skyf is vol.");
    case Rede::GeenToegang:
        return en ? QStringLiteral("The program has no permission to write there.")
                  : QStringLiteral("Die program het nie toestemming om daar te skryf nie.");
    case Rede::LeesAlleen:
        return en ? QStringLiteral("The disk can only be read, not written.")
                  : QStringLiteral("Die skyf kan net gelees word, nie geskryf nie.");
    case Rede::GeenGids:
        return en ? QStringLiteral("The folder does not exist.") : QStringLiteral("Die gids bestaan nie.");
    case Rede::Geen:
    case Rede::Ander:
        break;
    }
    return QString();
}

QString Boodskap(const QString &wat, const Fout &fout, int taal)
{
    const bool en = taal != 0;
    QString t = wat + QStringLiteral(". ");
    QString rede = RedeTeks(fout.rede, taal);
    // For example, Vol with tydelikeGids set to the temporary path gives "The temporary folder
    // <path> is full." in place of "The disk is full.".
    if (fout.rede == Rede::Vol && !fout.tydelikeGids.isEmpty())
        rede = (en ? QStringLiteral("The temporary folder %1 is full.") : QStringLiteral("Die tydelike gids %1 is vol."))
                   .arg(fout.tydelikeGids);
    if (!rede.isEmpty())
        t += rede + QLatin1Char(' ');
    t += en ? QStringLiteral("Nothing was written; the earlier file is as it was.")
            : QStringLiteral("Niks is geskryf nie; die vorige lêer is soos dit was.");
    // The system text goes on its own line. The folder is added only here, so for a full temporary
    // folder it appears once, in the sentence above.
    if (!fout.detail.isEmpty()) {
        t += QLatin1Char('\n') + fout.detail;
        if (!fout.tydelikeGids.isEmpty())
            t += QStringLiteral(" (") + fout.tydelikeGids + QLatin1Char(')');
    }
    return t;
}

NuweLeer::NuweLeer(const QString &pad) : m_pad(pad) {}

NuweLeer::~NuweLeer() { gooiWeg(); }

// Each member is reset as it is released, so a second call does nothing. The device goes first
// because it writes through the descriptor.
void NuweLeer::gooiWeg()
{
    m_toestel.reset();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tydelik.isEmpty()) {
        ::unlink(QFile::encodeName(m_tydelik).constData());
        m_tydelik.clear();
    }
}

bool NuweLeer::open()
{
    gooiWeg();
    // A reason left from an earlier failed open or commit is cleared.
    m_fout = Fout();
    // Beside the target, so that the rename stays on one file system.
    static QAtomicInteger<int> teller;
    for (int poging = 0; poging < 100; ++poging) {
        // The pattern that RuimOp knows: name.<pid>-<n>.tmp.
        const QString naam = QStringLiteral("%1.%2-%3.tmp")
                                 .arg(m_pad)
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(teller.fetchAndAddRelaxed(1));
        // O_EXCL never takes over an existing file. Only EEXIST, such as a leftover with the same
        // pid and number, leads to another try, up to 100 tries.
        const int fd = ::open(QFile::encodeName(naam).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_tydelik = naam;
            break;
        }
        if (errno != EEXIST) {
            m_fout = FoutVan(errno);
            return false;
        }
    }
    // All 100 names were taken; this is reported as EEXIST, which RedeVan maps to Ander with the
    // system's text.
    if (m_fd < 0) {
        m_fout = FoutVan(EEXIST);
        return false;
    }
    // The new file keeps the earlier file's permissions.
    struct stat st;
    // When there is no earlier regular file, the new file keeps the 0666 of open() as reduced by
    // the umask.
    if (::stat(QFile::encodeName(m_pad).constData(), &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(m_fd, st.st_mode & 07777);
    m_toestel = std::make_unique<Toestel>(m_fd);
    m_toestel->open(QIODevice::WriteOnly);
    return true;
}

QIODevice *NuweLeer::device() { return m_toestel.get(); }

bool NuweLeer::commit()
{
    // commit without a successful open, or after a failed commit, keeps the reason already
    // recorded and otherwise reports EBADF.
    if (m_fd < 0 || !m_toestel) {
        if (m_fout.rede == Rede::Geen)
            m_fout = FoutVan(EBADF);
        return false;
    }
    auto faal = [this](int errnum) {
        // An errno of 0 becomes EIO, so a failure never reads as Rede::Geen. gooiWeg then closes
        // the descriptor if it is still open and removes the temporary file.
        m_fout = FoutVan(errnum ? errnum : EIO);
        gooiWeg();
        return false;
    };
    auto *t = static_cast<Toestel *>(m_toestel.get());
    // A failure from any earlier write, including one inside the buffer, surfaces here through the
    // device's first errno.
    if (!t->leeg())
        return faal(t->fout());
    m_toestel.reset();
    // What the system still holds goes to the disk: a full disk can show
    // only here.
    if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        return faal(errno);
    // m_fd is cleared before close, so that gooiWeg in faal does not close the same number a
    // second time.
    const int fd = m_fd;
    m_fd = -1;
    // EINTR on close is taken as closed, not as a failure.
    if (::close(fd) != 0 && errno != EINTR)
        return faal(errno);
    // rename replaces the target in one step on the same file system. On failure the target is
    // untouched and faal removes the temporary file.
    if (::rename(QFile::encodeName(m_tydelik).constData(), QFile::encodeName(m_pad).constData()) != 0)
        return faal(errno);
    // After the rename the temporary name is gone, so it must no longer be unlinked by gooiWeg in
    // the destructor.
    m_tydelik.clear();
    // The rename itself to the disk (best effort: not every file system
    // syncs a folder).
    const QByteArray gids = QFile::encodeName(QFileInfo(m_pad).absolutePath());
    const int dfd = ::open(gids.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    // The commit succeeds even when the folder could not be opened or synced.
    return true;
}

QByteArray Afdruk(const QString &pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash h(QCryptographicHash::Sha256);
    // A read error partway through also gives an empty result, never the hash of part of the file.
    if (!h.addData(&f) || f.error() != QFile::NoError)
        return QByteArray();
    return h.result();
}

namespace {

// The prefix is shared by TydelikeGidsPatroon, which makes the folders, and RuimOp, which finds
// them again.
const QString kTydelik = QStringLiteral("tdatlete-");

// Whether the process that made a leftover may still be writing it. This
// process has just started and writes nothing yet.
bool Loop(qint64 pid)
{
    // A number outside the positive range of pid_t cannot be a live process, so the leftover
    // counts as abandoned.
    if (pid <= 0 || pid > 0x7fffffff)
        return false;
    if (pid == QCoreApplication::applicationPid())
        return false;
    // kill with signal 0 only tests for the process. EPERM means it exists under another user, so
    // it still counts as running.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

QString TydelikeGidsPatroon(const QString &soort)
{
    // For example, soort "pos" in process 4242 gives <temp>/tdatlete-pos-4242-XXXXXX, and
    // QTemporaryDir replaces the six X's.
    return QDir::tempPath() + QLatin1Char('/') + kTydelik + soort + QLatin1Char('-') +
           QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX");
}

void RuimOp(const QStringList &gidse)
{
    // name.<pid>-<n>.tmp, a regular file beside the documents.
    static const QRegularExpression tmpNaam(QStringLiteral("^.+\\.(\\d{1,10})-\\d{1,10}\\.tmp$"));
    // Canonical paths already seen are skipped, so a folder given twice, or once through a
    // symlink, is scanned once.
    QStringList gesien;
    for (const QString &gids : gidse) {
        if (gids.isEmpty())
            continue;
        const QDir d(gids);
        // canonicalPath is empty for a folder that does not exist, which is skipped.
        const QString pad = d.canonicalPath();
        if (pad.isEmpty() || gesien.contains(pad))
            continue;
        gesien << pad;
        for (const QFileInfo &fi : d.entryInfoList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden | QDir::System)) {
            const QRegularExpressionMatch m = tmpNaam.match(fi.fileName());
            // For example, "lys.dat.4242-7.tmp" yields pid 4242 and is removed only when that
            // process is gone. Symlinks and anything that is not a regular file are left alone.
            if (!m.hasMatch() || fi.isSymLink() || !fi.isFile() || Loop(m.captured(1).toLongLong()))
                continue;
            QFile::remove(fi.filePath());
        }
    }
    // tdatlete-<kind>-<pid>-XXXXXX, a folder in the temporary folder.
    static const QRegularExpression gidsNaam(QStringLiteral("^tdatlete-[a-z]+-(\\d{1,10})-[A-Za-z0-9]{6}$"));
    const QDir tyd(QDir::tempPath());
    for (const QFileInfo &fi : tyd.entryInfoList({kTydelik + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QRegularExpressionMatch m = gidsNaam.match(fi.fileName());
        // Only names whose kind is lowercase letters and whose suffix has six letters or digits
        // match, so other folders with the prefix stay.
        if (!m.hasMatch() || fi.isSymLink() || Loop(m.captured(1).toLongLong()))
            continue;
        QDir(fi.filePath()).removeRecursively();
    }
}

bool SkryfVeilig(const QString &pad, const QByteArray &data, Fout *fout)
{
    NuweLeer l(pad);
    bool ok = l.open();
    if (ok) {
        // Toestel accepts a whole write or returns -1, so a size mismatch means a recorded errno.
        ok = l.device()->write(data) == data.size();
        // commit runs even after a failed write. It then fails on that errno, removes the
        // temporary file, and keeps the errno as the reason.
        ok = l.commit() && ok;
    }
    if (!ok && fout)
        *fout = l.fout().rede == Rede::Geen ? FoutVan(EIO) : l.fout();
    return ok;
}

} // namespace leer
