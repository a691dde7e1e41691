#pragma once
// The archive of an ODF document, written to a file with libzip: the
// mimetype first and stored, pictures stored, the rest deflated fast.

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/leer/veiligskryf.h"

namespace printdoc::odf {

// A member: its content is `voor`, then the file `leer` (when named), then
// `na`. libzip reads a file as it writes the archive, a block at a time, so
// that a large member is never held in memory.
struct Lid {
    QByteArray naam;
    QByteArray voor;
    QString leer;
    QByteArray na;
};

// Writes the members to the file uit; on failure fout gets libzip's reason.
bool Pak(const QList<Lid> &lede, const QString &uit, QString *fout);

// The finished document in place of pad: the earlier file is replaced only
// when the whole new one is written, flushed and closed.
bool SkryfLeer(const QString &pad, const QString &klaar, leer::Fout *fout);

} // namespace printdoc::odf
