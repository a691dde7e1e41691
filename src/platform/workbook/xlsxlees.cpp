// The xlsx value reader: the cells asked for, streamed from the zip.

#include "platform/workbook/deel.h"
#include "platform/workbook/waardes.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <zip.h>

namespace workbook {

using namespace deel;

namespace {

// Bounds on the parts read whole (workbook, relationships, styles); they
// count against the budget as well.
constexpr qint64 kMaxHeelDeel = 16LL * 1024 * 1024;
// Size of each read from a streamed part, and also the bound that Begroting::stuk checks for one
// unfinished XML token or one cell's or shared string's gathered text.
constexpr int kStuk = 256 * 1024;

// Whole megabytes, rounded down, for the error messages: 16 * 1024 * 1024 bytes gives "16".
QString Mb(qint64 bytes)
{
    return QString::number(bytes / (1024 * 1024));
}

// Namespace of the r:id attribute on each sheet element of the workbook part.
const QString kRelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

} // namespace

// Reads the asked-for cell values of an xlsx file into a Waardes. It charges every unpacked byte,
// XML token and stored character against the Begroting, which throws once a limit is passed. The
// zip handle belongs to this reader for its whole life.
class XlsxLeser {
public:
    // Only references are kept, so the Waardes and the Begroting must outlive the reader.
    XlsxLeser(const QString &path, Waardes &uit, Begroting &begroting) : m_path(path), m_uit(uit), m_begroting(begroting) {}
    ~XlsxLeser()
    {
        // The archive is opened read-only, so it is discarded rather than closed and written.
        if (m_za)
            zip_discard(m_za);
    }

    // The order of steps matters. The workbook and its relationships come first, to find the
    // sheets. Styles are read before any sheet, because sel looks formats up in m_formate. Shared
    // strings come last, because only the sheets tell which of them are needed.
    void lees(const std::vector<Waardes::Blok> &gevra)
    {
        int ze = 0;
        // ZIP_CHECKCONS makes libzip check the archive's consistency on open; on failure the
        // reason comes back as a code in ze.
        m_za = zip_open(QFile::encodeName(m_path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &ze);
        if (!m_za) {
            // The libzip error code becomes readable text for the Damaged error.
            zip_error_t e;
            zip_error_init_with_code(&e, ze);
            const QString why = QString::fromUtf8(zip_error_strerror(&e));
            zip_error_fini(&e);
            throw Error(Error::Damaged, m_path, why);
        }
        // heel gives an empty array for an absent part, so a zip without root relationships still
        // reaches the fallback below.
        const std::vector<Rel> root = parseRels(heel(QStringLiteral("_rels/.rels")));
        const Rel *office = relOfType(root, "/officeDocument");
        // Without an officeDocument relationship the usual workbook path is tried.
        const QString boekDeel = office ? resolvePart(QString(), office->target) : QStringLiteral("xl/workbook.xml");
        const QByteArray boek = heel(boekDeel);
        // A missing or empty workbook part means the zip is not a workbook.
        if (boek.isEmpty())
            throw Error(Error::NotWorkbook, m_path, QStringLiteral("xlsx"));
        const std::vector<Rel> rels = parseRels(heel(relsPartOf(boekDeel)));
        // By id, the first of each (a workbook of many sheets is not read
        // in a time that grows with their square).
        std::unordered_map<QString, const Rel *> relPerId;
        // emplace keeps the first relationship of a repeated id; later duplicates are ignored.
        for (const Rel &r : rels)
            relPerId.emplace(r.id, &r);
        std::vector<QString> blaaie;
        QXmlStreamReader x(boek);
        while (!x.atEnd()) {
            // Only sheet start elements are of interest; every other token is skipped.
            if (x.readNext() != QXmlStreamReader::StartElement || x.name() != QLatin1String("sheet"))
                continue;
            QString rid;
            // The id attribute is taken from the relationships namespace, or from any namespace
            // whose URI ends in "/relationships".
            for (const QXmlStreamAttribute &a : x.attributes())
                if (a.name() == QLatin1String("id")
                    && (a.namespaceUri() == kRelNs || a.namespaceUri().toString().endsWith(QLatin1String("/relationships"))))
                    rid = a.value().toString();
            const auto r = relPerId.find(rid);
            // A sheet whose relationship is absent, external or not a worksheet is skipped. Sheet
            // numbers therefore count worksheets only, and m_name stays aligned with blaaie.
            if (r != relPerId.end() && !r->second->external && r->second->type.endsWith(QLatin1String("/worksheet"))) {
                blaaie.push_back(resolvePart(boekDeel, r->second->target));
                m_uit.m_name << x.attributes().value(QLatin1String("name")).toString();
            }
        }
        if (x.hasError())
            throw Error(Error::Damaged, m_path, boekDeel);
        m_uit.m_blaaie = int(blaaie.size());
        // Expands a block for every sheet into one block per sheet, now that the sheet count is
        // known.
        const std::vector<Waardes::Blok> blokke = Waardes::perBlad(gevra, m_uit.m_blaaie);
        if (const Rel *s = relOfType(rels, "/styles"))
            leesStyle(heel(resolvePart(boekDeel, s->target)));

        // The progress counts the parts to stream as the zip declares them.
        m_totaal = 0;
        // Each sheet number is checked against the sheets found before anything is streamed. For
        // example, asking for sheet 3 of a two-sheet workbook throws NoSheet.
        for (const Waardes::Blok &b : blokke) {
            if (b.blad < 1 || b.blad > int(blaaie.size()))
                throw Error(Error::NoSheet, m_path, QString::number(b.blad));
            m_totaal += grootte(blaaie[size_t(b.blad - 1)]);
        }
        if (const Rel *s = relOfType(rels, "/sharedStrings"))
            m_totaal += grootte(resolvePart(boekDeel, s->target));
        // grootte gives 0 for unknown sizes, so the total can be 0. Clamping it to at least 1
        // keeps the progress division in stroom from dividing by zero.
        m_totaal = std::clamp<qint64>(m_totaal, 1, Begroting::kUitgepak);
        for (const Waardes::Blok &b : blokke)
            leesBlad(blaaie[size_t(b.blad - 1)], b);
        // Shared strings are read only if some selected cell referred to one. A file whose cells
        // refer to them but that has no such part is damaged.
        if (!m_gedeel.empty()) {
            const Rel *s = relOfType(rels, "/sharedStrings");
            if (!s)
                throw Error(Error::Damaged, m_path, QStringLiteral("sharedStrings"));
            leesGedeel(resolvePart(boekDeel, s->target));
        }
    }

private:
    zip_int64_t soek(const QString &deel) const
    {
        // Finds a part case-insensitively; the result is negative when the part is absent.
        return zip_name_locate(m_za, deel.toUtf8().constData(), ZIP_FL_NOCASE);
    }

    // The unpacked size the zip gives a part (0 when unknown).
    qint64 grootte(const QString &deel) const
    {
        const zip_int64_t i = soek(deel);
        zip_stat_t st;
        zip_stat_init(&st);
        if (i < 0 || zip_stat_index(m_za, zip_uint64_t(i), 0, &st) < 0 || !(st.valid & ZIP_STAT_SIZE))
            return 0;
        // The size is capped at the unpack limit, so a declared size above that limit cannot
        // overflow the progress total.
        return qint64(std::min<zip_uint64_t>(st.size, zip_uint64_t(Begroting::kUitgepak)));
    }

    // A small part read whole; an absent part gives nothing.
    QByteArray heel(const QString &deel)
    {
        const zip_int64_t i = soek(deel);
        if (i < 0)
            return {};
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_za, zip_uint64_t(i), 0, &st) < 0 || !(st.valid & ZIP_STAT_SIZE))
            throw Error(Error::Damaged, m_path, deel);
        // The size is checked before the buffer is allocated, and charged to the unpack budget
        // before any byte is read.
        if (qint64(st.size) > kMaxHeelDeel)
            throw Error(Error::TooLarge, m_path, QStringLiteral("%1 is meer as %2 MB").arg(deel, Mb(kMaxHeelDeel)),
                        QStringLiteral("%1 is more than %2 MB").arg(deel, Mb(kMaxHeelDeel)));
        m_begroting.uitgepak(qint64(st.size));
        QByteArray d;
        d.resize(qsizetype(st.size));
        zip_file_t *zf = zip_fopen_index(m_za, zip_uint64_t(i), 0);
        if (!zf)
            throw Error(Error::Damaged, m_path, deel);
        zip_int64_t got = 0;
        // zip_fread may return fewer bytes than asked, so reading loops. A zero or negative result
        // stops the loop, and the length check below then reports the part as damaged.
        while (got < zip_int64_t(st.size)) {
            const zip_int64_t r = zip_fread(zf, d.data() + got, st.size - zip_uint64_t(got));
            if (r <= 0)
                break;
            got += r;
        }
        zip_fclose(zf);
        if (got != zip_int64_t(st.size))
            throw Error(Error::Damaged, m_path, deel);
        return d;
    }

    // A part streamed to a handler of the XML reader's tokens; the handler
    // returns false to stop early.
    template <typename F>
    void stroom(const QString &deel, F &&hanteer)
    {
        // Unlike heel, an absent part here is an error, since only parts the workbook names are
        // streamed.
        const zip_int64_t i = soek(deel);
        if (i < 0)
            throw Error(Error::Damaged, m_path, deel);
        zip_file_t *zf = zip_fopen_index(m_za, zip_uint64_t(i), 0);
        if (!zf)
            throw Error(Error::Damaged, m_path, deel);
        // Closes the zip file on every exit, including the exceptions thrown from voer and the
        // handler.
        struct Sluit {
            zip_file_t *zf;
            ~Sluit() { zip_fclose(zf); }
        } sluit{zf};
        QXmlStreamReader x;
        QByteArray stuk(kStuk, Qt::Uninitialized);
        // Bytes given to the reader since it last gave a token: the length
        // of the token it holds, which it keeps whole until it ends.
        qint64 sindsToken = 0;
        bool klaar = false;
        // Reads one chunk and charges it. If the bytes fed since the last token, before this
        // chunk, exceed kStuk, it throws. With 256 KiB chunks, a token may span two chunks, but a
        // third chunk fed without a token gives 512 KiB and throws.
        auto voer = [&] {
            const zip_int64_t n = zip_fread(zf, stuk.data(), zip_uint64_t(stuk.size()));
            if (n < 0)
                throw Error(Error::Damaged, m_path, deel);
            if (n == 0)
                return false;
            m_begroting.uitgepak(n);
            sindsToken += n;
            m_begroting.stuk(sindsToken - n, deel);
            m_gestroom += n;
            // The fraction may pass 1 when declared sizes were unknown or too small; vordering
            // clamps it.
            m_begroting.vordering(double(m_gestroom) / double(m_totaal));
            // The chunk is copied out because the buffer is reused on the next read.
            x.addData(QByteArray(stuk.constData(), qsizetype(n)));
            return true;
        };
        // A part with no bytes at all is damaged.
        if (!voer())
            throw Error(Error::Damaged, m_path, deel);
        while (!klaar) {
            const auto t = x.readNext();
            // The reader needs more input to finish its token. It is fed and asked again, and a
            // part that ends here is truncated.
            if (x.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
                if (!voer())
                    throw Error(Error::Damaged, m_path, deel);
                continue;
            }
            if (x.hasError())
                throw Error(Error::Damaged, m_path, deel);
            // A whole token came out, so the pending length starts over.
            sindsToken = 0;
            m_begroting.token();
            // The end of the document ends the stream even if the handler never asked to stop.
            if (t == QXmlStreamReader::EndDocument)
                break;
            klaar = !hanteer(x, t);
        }
    }

    // Builds m_formate, one entry per xf inside cellXfs, in order, so a cell's s attribute indexes
    // it directly. A custom numFmt overrides the built-in format of its id, but only when it comes
    // before cellXfs in the part. xf elements outside cellXfs are ignored.
    void leesStyle(const QByteArray &xml)
    {
        if (xml.isEmpty())
            return;
        std::unordered_map<int, Formaat> eie;
        QXmlStreamReader x(xml);
        bool inXfs = false;
        while (!x.atEnd()) {
            const auto t = x.readNext();
            if (t == QXmlStreamReader::StartElement) {
                if (x.name() == QLatin1String("numFmt")) {
                    const auto a = x.attributes();
                    eie[a.value(QLatin1String("numFmtId")).toInt()] = formaatVanKode(a.value(QLatin1String("formatCode")).toString());
                } else if (x.name() == QLatin1String("cellXfs")) {
                    inXfs = true;
                } else if (inXfs && x.name() == QLatin1String("xf")) {
                    const int id = x.attributes().value(QLatin1String("numFmtId")).toInt();
                    const auto e = eie.find(id);
                    m_formate.push_back(e != eie.end() ? e->second : formaatVanId(id));
                }
            } else if (t == QXmlStreamReader::EndElement && x.name() == QLatin1String("cellXfs")) {
                inXfs = false;
            }
        }
        if (x.hasError())
            throw Error(Error::Damaged, m_path, QStringLiteral("styles"));
    }

    // Empty text is never stored, so such a cell reads as absent. Other text is charged by its
    // length and replaces any value already under the key.
    void bewaar(quint64 k, const QString &teks, bool getal, bool formule = false, bool teksFormaat = false)
    {
        if (teks.isEmpty())
            return;
        m_begroting.tekens(teks.size());
        m_uit.m_selle[k] = {teks, getal, formule, teksFormaat};
    }

    // The number format of a cell's style.
    Formaat formaat(int styl) const
    {
        // A cell with no style (-1) or an out-of-range index gets the default Formaat.
        return styl >= 0 && styl < int(m_formate.size()) ? m_formate[size_t(styl)] : Formaat();
    }

    // Streams one sheet part as a state machine. vang names the element whose text is being
    // gathered. rph is the depth inside phonetic runs, whose text is left out. laasteKol places
    // cells that carry no reference.
    void leesBlad(const QString &deel, const Waardes::Blok &b)
    {
        enum Vang { Niks, V, T, F } vang = Niks;
        bool inData = false, inSel = false, inIs = false;
        bool formule = false, hetV = false; // the cell has a formula, a stored value
        int rph = 0, ry = 0, kol = 0, laasteKol = 0, styl = -1;
        QString tipe, v, inl, f, fsi;
        // The text of each shared formula by its index: the cells that
        // share it hold only the index.
        std::unordered_map<QString, QString> gedeeldeFormules;
        stroom(deel, [&](QXmlStreamReader &x, QXmlStreamReader::TokenType t) {
            if (t == QXmlStreamReader::StartElement) {
                const auto n = x.name();
                // Anything before sheetData, such as column widths, is ignored.
                if (n == QLatin1String("sheetData")) {
                    inData = true;
                } else if (!inData) {
                } else if (n == QLatin1String("row")) {
                    const auto r = x.attributes().value(QLatin1String("r"));
                    bool ok = true;
                    // A row without r follows the previous one. Rows must rise strictly and stay
                    // within kMaxRye, so r=3 followed by r=3 is damaged.
                    const int nuut = r.isEmpty() ? ry + 1 : r.toInt(&ok);
                    if (!ok || nuut <= ry || nuut > kMaxRye)
                        throw Error(Error::Damaged, m_path, deel);
                    ry = nuut;
                    laasteKol = 0;
                    // Rows rise strictly, so once one lies below the block no later row can be in
                    // it, and streaming stops.
                    if (ry > b.rye)
                        return false; // the rows below the block are not read
                } else if (n == QLatin1String("c")) {
                    const auto a = x.attributes();
                    // A cell without r takes the next column: after C5, it is D5. A cell with r
                    // must lie in the current row.
                    kol = laasteKol + 1;
                    if (a.hasAttribute(QLatin1String("r"))) {
                        int r = 0;
                        if (!parseRef(a.value(QLatin1String("r")).toString(), r, kol) || r != ry)
                            throw Error(Error::Damaged, m_path, deel);
                    }
                    laasteKol = kol;
                    // Cells right of the block are skipped, but they still move laasteKol.
                    inSel = kol <= b.kolomme;
                    if (inSel) {
                        tipe = a.value(QLatin1String("t")).toString();
                        const auto s = a.value(QLatin1String("s"));
                        styl = s.isEmpty() ? -1 : s.toInt();
                        v.clear();
                        inl.clear();
                        f.clear();
                        fsi.clear();
                        formule = hetV = false;
                    }
                } else if (inSel && n == QLatin1String("v")) {
                    vang = V;
                    hetV = true;
                } else if (inSel && n == QLatin1String("f")) {
                    formule = true;
                    vang = F;
                    if (x.attributes().value(QLatin1String("t")) == QLatin1String("shared"))
                        fsi = x.attributes().value(QLatin1String("si")).toString();
                } else if (inSel && n == QLatin1String("is")) {
                    inIs = true;
                } else if (inSel && n == QLatin1String("rPh")) {
                    ++rph;
                } else if (inSel && inIs && rph == 0 && n == QLatin1String("t")) {
                    vang = T;
                }
            } else if (t == QXmlStreamReader::Characters) {
                if (vang == V)
                    v += x.text();
                else if (vang == T)
                    inl += x.text();
                else if (vang == F)
                    f += x.text();
                // Checks the text gathered so far in the current cell against the piece limit.
                m_begroting.stuk(qint64(v.size() + inl.size() + f.size()), deel);
            } else if (t == QXmlStreamReader::EndElement) {
                const auto n = x.name();
                if (n == QLatin1String("v") || n == QLatin1String("t")) {
                    vang = Niks;
                } else if (n == QLatin1String("f")) {
                    vang = Niks;
                    // A shared formula's first cell holds its text under si. A later cell with
                    // empty text takes that text; one met before the first cell gets an empty
                    // string.
                    if (!fsi.isEmpty()) {
                        if (f.trimmed().isEmpty())
                            f = gedeeldeFormules[fsi];
                        else
                            gedeeldeFormules[fsi] = f;
                    }
                } else if (n == QLatin1String("rPh")) {
                    --rph;
                } else if (n == QLatin1String("is")) {
                    inIs = false;
                } else if (n == QLatin1String("c") && inSel) {
                    inSel = false;
                    // The cell ends, so its gathered parts become a value.
                    sel(b.blad, ry, kol, tipe, v, inl, styl, formule);
                    // A formula whose result the file does not keep, or
                    // whose kept number cannot be the text it gives.
                    if (formule && !hetV && tipe != QLatin1String("inlineStr"))
                        m_uit.nieLeesbaar(b.blad, ry, kol, QString(), Waardes::Onleesbaar::SonderUitslag);
                    else if (formule && hetV && (tipe.isEmpty() || tipe == QLatin1String("n")) && teksFormule(f))
                        m_uit.nieLeesbaar(b.blad, ry, kol, m_uit.text(b.blad, ry, kol), Waardes::Onleesbaar::GetalVirTeks);
                } else if (n == QLatin1String("sheetData")) {
                    return false;
                }
            }
            return true;
        });
    }

    // Turns one cell into a stored value by its t type. Shared-string cells only record their key
    // here and get their text in leesGedeel.
    void sel(int blad, int ry, int kol, const QString &tipe, const QString &v, const QString &inl, int styl, bool formule)
    {
        const quint64 k = Waardes::sleutel(blad, ry, kol);
        const Formaat f = formaat(styl);
        const bool teks = f.soort == Formaat::Teks;
        if (tipe == QLatin1String("s")) {
            bool ok = false;
            const int i = v.trimmed().toInt(&ok);
            // A negative or non-numeric index is ignored, and the cell then gets no value.
            if (ok && i >= 0)
                m_gedeel[i].push_back({k, teks});
        } else if (tipe == QLatin1String("inlineStr")) {
            bewaar(k, inl, false, formule, teks);
        } else if (tipe == QLatin1String("b")) {
            const QString b = v.trimmed();
            // "1" or "true" reads as True, any other non-empty value as False, and an empty value
            // stores nothing.
            bewaar(k, b.isEmpty() ? QString() : b == QLatin1String("1") || b == QLatin1String("true") ? QStringLiteral("True") : QStringLiteral("False"),
                   false, formule, teks);
        } else if (tipe == QLatin1String("e")) {
            // An error value ("#REF!") is no value of the cell.
            bewaar(k, v, false, formule, teks);
            m_uit.nieLeesbaar(blad, ry, kol, v, Waardes::Onleesbaar::Foutwaarde);
        } else if (tipe == QLatin1String("str") || tipe == QLatin1String("d")) {
            bewaar(k, v, false, formule, teks);
        } else if (!v.isEmpty()) {
            bool ok = false;
            const double d = v.trimmed().toDouble(&ok);
            if (!ok) {
                bewaar(k, v, false, formule, teks);
                return;
            }
            // The value counts as a number when its format is a number format or a text format.
            bewaar(k, selTeks(d, f), f.soort == Formaat::Getal || teks, formule, teks);
        }
    }

    // Streams the shared strings, counting si elements from 0. Only needed ones gather text, and
    // the stream stops after the highest needed index. If cells refer to 2 and 7, it stops after
    // the eighth si.
    void leesGedeel(const QString &deel)
    {
        int hoogste = 0;
        for (const auto &[i, k] : m_gedeel)
            hoogste = std::max(hoogste, i);
        int indeks = -1, rph = 0;
        bool inT = false, nodig = false;
        QString teks;
        stroom(deel, [&](QXmlStreamReader &x, QXmlStreamReader::TokenType t) {
            if (t == QXmlStreamReader::StartElement) {
                const auto n = x.name();
                if (n == QLatin1String("si")) {
                    ++indeks;
                    // Indexes that no cell needs gather no text, so their length costs nothing
                    // against the budget.
                    nodig = m_gedeel.count(indeks) > 0;
                    teks.clear();
                } else if (n == QLatin1String("rPh")) {
                    ++rph;
                } else if (n == QLatin1String("t") && rph == 0) {
                    inT = nodig;
                }
            } else if (t == QXmlStreamReader::Characters) {
                if (inT) {
                    teks += x.text();
                    m_begroting.stuk(qint64(teks.size()), deel);
                }
            } else if (t == QXmlStreamReader::EndElement) {
                const auto n = x.name();
                if (n == QLatin1String("t")) {
                    inT = false;
                } else if (n == QLatin1String("rPh")) {
                    --rph;
                } else if (n == QLatin1String("si") && nodig) {
                    for (const auto &[k, teksFormaat] : m_gedeel[indeks])
                        bewaar(k, teks, false, false, teksFormaat);
                    if (indeks >= hoogste)
                        return false;
                }
            }
            return true;
        });
    }

    QString m_path;
    Waardes &m_uit;
    Begroting &m_begroting;
    zip_t *m_za = nullptr;
    // At least 1 once lees has set it, since it divides the streamed byte count.
    qint64 m_totaal = 1;  // unpacked bytes of the parts to stream, for the progress
    qint64 m_gestroom = 0;
    std::vector<Formaat> m_formate;
    // Key is the shared-string index; each entry is a cell key and whether that cell has a text
    // format.
    std::unordered_map<int, std::vector<std::pair<quint64, bool>>> m_gedeel; // cells by string, with their text format
};

// The clock starts here, so the first progress report comes at least 20 ms after the budget is
// made.
Begroting::Begroting(const QString &path, Vordering vordering) : m_path(path), m_vordering(std::move(vordering))
{
    m_klok.start();
}

void Begroting::uitgepak(qint64 bytes)
{
    // Counts unpacked bytes across all parts of one file, both those read whole and those
    // streamed.
    if ((m_uitgepak += bytes) > kUitgepak)
        throw Error(Error::TooLarge, m_path, QStringLiteral("dit pak uit tot meer as %1 MB").arg(Mb(kUitgepak)),
                    QStringLiteral("it unpacks to more than %1 MB").arg(Mb(kUitgepak)));
}

void Begroting::stuk(qint64 bytes, const QString &waar) const
{
    // A single length check; unlike the other limits it adds nothing up.
    if (bytes > kStuk)
        throw Error(Error::TooLarge, m_path, QStringLiteral("een stuk in %1 is langer as %2 MB").arg(waar, Mb(kStuk)),
                    QStringLiteral("one piece in %1 is longer than %2 MB").arg(waar, Mb(kStuk)));
}

void Begroting::selle(qint64 aantal)
{
    // A negative count is rejected outright; others add to a total for the whole file.
    if (aantal < 0 || (m_selle += aantal) > kSelle)
        throw Error(Error::TooLarge, m_path, QStringLiteral("sy werkblaaie verklaar meer as %1 selle").arg(kSelle),
                    QStringLiteral("its worksheets declare more than %1 cells").arg(kSelle));
}

void Begroting::tekens(qint64 aantal)
{
    // Characters of all stored cell texts, summed over the file.
    if ((m_tekens += aantal) > kTekens)
        throw Error(Error::TooLarge, m_path, QStringLiteral("sy selle hou meer as %1 miljoen karakters teks").arg(kTekens / (1024 * 1024)),
                    QStringLiteral("its cells hold more than %1 million characters of text").arg(kTekens / (1024 * 1024)));
}

void Begroting::teVeelTokens() const
{
    // Always throws; it only builds the message for the token limit.
    throw Error(Error::TooLarge, m_path, QStringLiteral("dit hou meer as %1 miljoen XML-stukke").arg(kTokens / 1000000),
                QStringLiteral("it holds more than %1 million pieces of XML").arg(kTokens / 1000000));
}

void Begroting::vordering(double deel)
{
    // Often enough to paint smoothly, seldom enough to cost nothing.
    if (!m_vordering || m_klok.elapsed() < 20)
        return;
    m_klok.restart();
    // The clamp keeps overruns of the declared sizes from reporting more than 1.
    m_vordering(std::clamp(deel, 0.0, 1.0));
}

// Checks that the file exists and is within the size limit. It then picks the reader by the file's
// first eight bytes: a zip header means xlsx, and the other fixed header goes to XlsLeser.
Waardes Waardes::lees(const QString &path, const std::vector<Blok> &blokke, const Vordering &vordering)
{
    Waardes uit;
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        throw Error(Error::Missing, path);
    if (f.size() > Begroting::kLeer)
        throw Error(Error::TooLarge, path, QStringLiteral("die lêer is %1 MB, meer as %2 MB").arg(Mb(f.size()), Mb(Begroting::kLeer)),
                    QStringLiteral("the file is %1 MB, more than %2 MB").arg(Mb(f.size()), Mb(Begroting::kLeer)));
    const QByteArray kop = f.peek(8);
    // Only the header was needed; the readers open the file again by its path.
    f.close();
    Begroting begroting(path, vordering);
    if (kop.startsWith("PK\x03\x04")) {
        XlsxLeser(path, uit, begroting).lees(blokke);
    } else if (kop == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
        XlsLeser::lees(path, blokke, uit, begroting);
    } else {
        throw Error(Error::NotWorkbook, path);
    }
    // Blocks and cells may be read out of order, so unreadable cells are sorted by sheet, row and
    // column.
    std::sort(uit.m_onleesbaar.begin(), uit.m_onleesbaar.end(), [](const Onleesbaar &a, const Onleesbaar &b) {
        return std::tie(a.blad, a.row, a.col) < std::tie(b.blad, b.row, b.col);
    });
    // The last report bypasses the throttle, so the caller always sees the end.
    if (vordering)
        vordering(1.0);
    return uit;
}

// Explicit blocks are kept as given. A kElkeBlad block (the last one wins if several are given)
// covers each remaining sheet up to kHoogstensBlaaie. With blocks for sheet 2 and for every sheet
// (10 rows, 5 columns) on 4 sheets, the result is 2, then 1, 3 and 4 at 10 by 5.
std::vector<Waardes::Blok> Waardes::perBlad(const std::vector<Blok> &blokke, int blaaie)
{
    std::vector<Blok> uit;
    const Blok *elke = nullptr;
    for (const Blok &b : blokke) {
        if (b.blad == kElkeBlad)
            elke = &b;
        else
            uit.push_back(b);
    }
    if (elke)
        for (int blad = 1; blad <= std::min(blaaie, kHoogstensBlaaie); ++blad)
            if (std::none_of(uit.begin(), uit.end(), [blad](const Blok &b) { return b.blad == blad; }))
                uit.push_back({blad, elke->rye, elke->kolomme});
    return uit;
}

void Waardes::nieLeesbaar(int blad, int row, int col, const QString &teks, Onleesbaar::Soort soort)
{
    m_onleesbaar.push_back({blad, row, col, teks, soort});
}

QString Waardes::sheetName(int blad) const
{
    // Sheet numbers start at 1, so blad 0 or one past the last sheet gives an empty name.
    return m_name.value(blad - 1);
}

QString Waardes::text(int blad, int row, int col) const
{
    // A cell never stored gives an empty text; the three checks below give false for it.
    const auto it = m_selle.find(sleutel(blad, row, col));
    return it == m_selle.end() ? QString() : it->second.teks;
}

bool Waardes::isNumber(int blad, int row, int col) const
{
    const auto it = m_selle.find(sleutel(blad, row, col));
    return it != m_selle.end() && it->second.getal;
}

bool Waardes::isFormula(int blad, int row, int col) const
{
    const auto it = m_selle.find(sleutel(blad, row, col));
    return it != m_selle.end() && it->second.formule;
}

bool Waardes::hasTextFormat(int blad, int row, int col) const
{
    const auto it = m_selle.find(sleutel(blad, row, col));
    return it != m_selle.end() && it->second.teksFormaat;
}

} // namespace workbook
