#pragma once
// Writing a file so that a failure never harms the earlier file: the new
// content goes to a temporary file beside it, every write, the flush to the
// disk and the close are checked, and only then is the temporary file
// renamed over the earlier one. On any failure the temporary file is
// removed and the earlier file stays as it was.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>

namespace leer {

// Why a file could not be written, as far as the system tells.
enum class Rede {
    Geen,        // no failure
    Vol,         // no room left (disk full, quota, file size limit)
    GeenToegang, // no permission to write there
    LeesAlleen,  // the disk is read-only
    GeenGids,    // the folder does not exist
    Ander        // anything else: the system's text is the detail
};

struct Fout {
    Rede rede = Rede::Geen;
    QString detail; // the system's own text (errno's), for an unknown cause
    // The temporary folder, when the failure lay in the program's working
    // files there and not beside the document.
    QString tydelikeGids = {};
};

// The reason for a system error number.
Rede RedeVan(int errnum);
Fout FoutVan(int errnum);

// A failure of the program's working files in the system's temporary
// folder: a full folder (ENOSPC, EDQUOT) is told as that folder being full,
// a file-size limit (EFBIG) as a full disk, any other failure by the
// system's text `teks`.
Fout TydelikeFout(int errnum, const QString &teks);

// The reason in the program's own words, one sentence ending with a full
// stop; empty for Geen and Ander. Afrikaans when taal is 0, else English.
QString RedeTeks(Rede rede, int taal);

// The message for a file that could not be written: `wat` (what could not
// be written, without a full stop), the reason (a full temporary folder
// named as such), that nothing was written and
// the earlier file is as it was; an unknown cause's system text follows on
// a line of its own.
QString Boodskap(const QString &wat, const Fout &fout, int taal);

// A file being written in place of pad. Write through device(); commit()
// puts the new file in place. Destroyed uncommitted, it removes what it
// wrote and pad stays as it was.
class NuweLeer {
public:
    explicit NuweLeer(const QString &pad);
    ~NuweLeer();
    NuweLeer(const NuweLeer &) = delete;
    NuweLeer &operator=(const NuweLeer &) = delete;

    // Creates the temporary file. False (with fout()) when it cannot.
    bool open();
    // Open for writing after open(); a write that fails fails the commit.
    QIODevice *device();
    // Flushes to the disk, closes and renames over pad, checking each step.
    bool commit();
    const Fout &fout() const { return m_fout; }

private:
    void gooiWeg();
    QString m_pad;
    QString m_tydelik;
    int m_fd = -1;
    std::unique_ptr<QIODevice> m_toestel;
    Fout m_fout;
};

// The fingerprint of a file's content (SHA-256), to tell later whether it
// still holds what was written; empty when the file cannot be read.
QByteArray Afdruk(const QString &pad);

// The template of one of the program's own temporary folders (for
// QTemporaryDir) in the system's temporary folder: its name carries the
// process id, so that a later start can tell what a killed run left from
// what a running one uses.
QString TydelikeGidsPatroon(const QString &soort);

// Tidies what killed writes left behind: in each of `gidse`, the temporary
// files of the safe write (name.<pid>-<n>.tmp) and, in the system's
// temporary folder, the program's own folders, each only when the process
// that made it no longer runs. Nothing else is touched.
void RuimOp(const QStringList &gidse);

// Writes data as the whole new content of pad through a NuweLeer. False on
// failure, with the reason in fout; pad is then as it was.
bool SkryfVeilig(const QString &pad, const QByteArray &data, Fout *fout = nullptr);

} // namespace leer
