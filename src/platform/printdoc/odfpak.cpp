/*
 * Builds a zip package, such as an ODF text document, from members that each join in-memory
 * leading bytes, an optional file's content and trailing bytes. A file's content is streamed
 * through a libzip source callback rather than loaded whole. Pak adds the members in list order,
 * and libzip reads and compresses them only at zip_close, so the member list must outlive that
 * call. SkryfLeer then copies a finished package into its final place through leer::NuweLeer,
 * committing only after the whole copy succeeded.
 */
#include "platform/printdoc/odfpak.h"

#include <QFile>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace printdoc::odf {

namespace {

// A member read from its parts in turn (libzip's source callback).
struct Bron {
    // Points into the list passed to Pak, which must stay alive until zip_close, since libzip
    // reads the source there.
    const Lid *lid = nullptr;
    QFile leer;
    qint64 leerGrootte = 0;
    qint64 grootte = 0; // of the whole member
    qint64 pos = 0;     // read so far
    zip_error_t fout;
};

// The member is three segments in a row chosen by pos: voor, then the file, then na. For example,
// with voor 10, file 100 and na 5, pos 12 reads from the file and pos 112 reads na[2]. Fewer than
// lengte bytes come back only at the member's end.
zip_int64_t lees(Bron &b, char *uit, zip_uint64_t lengte)
{
    const Lid &l = *b.lid;
    zip_int64_t n = 0;
    while (n < zip_int64_t(lengte) && b.pos < b.grootte) {
        const qint64 lus = qint64(lengte) - n;
        const qint64 lei = b.leerGrootte;
        qint64 k = 0;
        if (b.pos < l.voor.size()) {
            k = std::min(lus, l.voor.size() - b.pos);
            std::memcpy(uit + n, l.voor.constData() + b.pos, size_t(k));
        } else if (b.pos < l.voor.size() + lei) {
            // The read is capped at the file segment's end, measured at open, so it never runs
            // into na's range; a failed or empty read is an error.
            k = b.leer.read(uit + n, std::min(lus, l.voor.size() + lei - b.pos));
            if (k <= 0) {
                zip_error_set(&b.fout, ZIP_ER_READ, errno);
                return -1;
            }
        } else {
            const qint64 p = b.pos - l.voor.size() - lei;
            k = std::min(lus, l.na.size() - p);
            std::memcpy(uit + n, l.na.constData() + p, size_t(k));
        }
        n += k;
        b.pos += k;
    }
    return n;
}

// OPEN rewinds pos and reopens the file each time. With no file named, leer stays closed, so the
// file segment has length 0.
zip_int64_t bronOpdrag(void *gebruiker, void *data, zip_uint64_t lengte, zip_source_cmd_t opdrag)
{
    Bron &b = *static_cast<Bron *>(gebruiker);
    switch (opdrag) {
    case ZIP_SOURCE_OPEN:
        b.pos = 0;
        if (!b.lid->leer.isEmpty()) {
            b.leer.close();
            b.leer.setFileName(b.lid->leer);
            if (!b.leer.open(QIODevice::ReadOnly)) {
                zip_error_set(&b.fout, ZIP_ER_OPEN, errno);
                return -1;
            }
        }
        b.leerGrootte = b.leer.isOpen() ? b.leer.size() : 0;
        b.grootte = b.lid->voor.size() + b.leerGrootte + b.lid->na.size();
        return 0;
    case ZIP_SOURCE_READ:
        return lees(b, static_cast<char *>(data), lengte);
    case ZIP_SOURCE_CLOSE:
        b.leer.close();
        return 0;
    // The size comes from the file on disk at stat time, through its own QFile, without opening
    // the source.
    case ZIP_SOURCE_STAT: {
        auto *st = static_cast<zip_stat_t *>(data);
        zip_stat_init(st);
        QFile l(b.lid->leer);
        st->size = zip_uint64_t(b.lid->voor.size() + (b.lid->leer.isEmpty() ? 0 : l.size()) + b.lid->na.size());
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&b.fout, data, lengte);
    // libzip frees the source once through this command, so the Bron is deleted here and never by
    // Pak after the source was made.
    case ZIP_SOURCE_FREE:
        zip_error_fini(&b.fout);
        delete &b;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&b.fout, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// Copies a file's content into another, a block at a time.
bool kopieer(QIODevice &van, QIODevice &na)
{
    // A read of 0 marks the end; a short write counts as failure.
    char buf[65536];
    for (;;) {
        const qint64 n = van.read(buf, sizeof buf);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (na.write(buf, n) != n)
            return false;
    }
}

} // namespace

bool Pak(const QList<Lid> &lede, const QString &uit, QString *fout)
{
    int ze = 0;
    zip_t *za = zip_open(QFile::encodeName(uit).constData(), ZIP_CREATE | ZIP_TRUNCATE, &ze);
    if (!za) {
        zip_error_t e;
        zip_error_init_with_code(&e, ze);
        if (fout)
            *fout = QString::fromUtf8(zip_error_strerror(&e));
        zip_error_fini(&e);
        return false;
    }
    // Drops the archive without writing it, after taking libzip's message.
    auto faal = [&] {
        if (fout)
            *fout = QString::fromUtf8(zip_strerror(za));
        zip_discard(za);
        return false;
    };
    for (const Lid &l : lede) {
        zip_source_t *s = nullptr;
        if (l.leer.isEmpty() && l.na.isEmpty()) {
            // The buffer source uses voor's bytes in place (freep 0), so they must stay valid
            // until zip_close.
            s = zip_source_buffer(za, l.voor.constData(), zip_uint64_t(l.voor.size()), 0);
        } else {
            auto *b = new Bron;
            b->lid = &l;
            zip_error_init(&b->fout);
            s = zip_source_function(za, bronOpdrag, b);
            // No source took the Bron, so it is freed here.
            if (!s) {
                zip_error_fini(&b->fout);
                delete b;
            }
        }
        const zip_int64_t i = s ? zip_file_add(za, l.naam.constData(), s, ZIP_FL_ENC_UTF_8) : -1;
        if (i < 0) {
            // A source that zip_file_add did not take stays the caller's to free.
            if (s)
                zip_source_free(s);
            return faal();
        }
        // mimetype and pictures are stored uncompressed; every other member is deflated at level
        // 1.
        if (l.naam == "mimetype" || l.naam.startsWith("Pictures/"))
            zip_set_file_compression(za, zip_uint64_t(i), ZIP_CM_STORE, 0);
        else
            zip_set_file_compression(za, zip_uint64_t(i), ZIP_CM_DEFLATE, 1);
    }
    // Members are read and compressed here, so a callback's read error surfaces as a failed close.
    if (zip_close(za) < 0)
        return faal();
    return true;
}

bool SkryfLeer(const QString &pad, const QString &klaar, leer::Fout *fout)
{
    QFile bron(klaar);
    if (!bron.open(QIODevice::ReadOnly)) {
        if (fout)
            *fout = leer::Fout{leer::Rede::Ander, bron.errorString()};
        return false;
    }
    leer::NuweLeer nuut(pad);
    // The short-circuit commits only after open and the complete copy both succeeded.
    const bool ok = nuut.open() && kopieer(bron, *nuut.device()) && nuut.commit();
    // NuweLeer's own error is preferred; otherwise the source file's message is reported, as when
    // reading it failed.
    if (!ok && fout)
        *fout = nuut.fout().rede != leer::Rede::Geen ? nuut.fout() : leer::Fout{leer::Rede::Ander, bron.errorString()};
    return ok;
}

} // namespace printdoc::odf
