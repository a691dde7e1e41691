/*
 * Tests the spreadsheet model (Workbook, Worksheet) and the value reader (Waardes) on several
 * kinds of input: workbooks built by hand with libzip, the program's own templates, legacy binary
 * test files and files that LibreOffice converts. The helpers in the anonymous namespace build
 * zips and take them apart, so a test can compare single parts byte for byte. VulBron streams
 * parts of hundreds of megabytes into a zip without holding them in memory. Hostile workbooks are
 * read in a child process: when main is called with "--lees-onder-perk" it runs LeesOnderPerk,
 * which caps its own memory and processor time and prints key-value lines that hostileWorkbooks
 * parses. initTestCase builds the program folder with the templates that several later tests open
 * and write into.
 */
#include "data/databasis.h"
#include "data/sjablone.h"
#include "data/suitebou.h"
#include "platform/workbook/workbook.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "exchange/kantoor.h"
#include "platform/workbook/waardes.h"
#include <zip.h>

#include <sys/resource.h>
#include <cstring>
#include <map>

using workbook::Error;
using workbook::Workbook;
using workbook::Worksheet;

namespace {

using Parts = QMap<QString, QByteArray>;

// Every file of a zip, read with libzip on its own.
Parts zipParts(const QString &path)
{
    // Parts are keyed by entry name. A file libzip cannot open gives an empty map, so a comparison
    // against it fails instead of crashing.
    Parts parts;
    int err = 0;
    // The archive is opened read only. err receives libzip's error code, which is not examined.
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!za)
        return parts;
    // The entry count is read again on each pass; for an archive opened read only it does not
    // change.
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        // st.size is the uncompressed size, so d is large enough for the whole part before
        // anything is read into it.
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        QByteArray d(qsizetype(st.size), '\0');
        zip_file_t *f = zip_fopen_index(za, zip_uint64_t(i), 0);
        if (f) {
            // The whole part is read in one call. If the entry cannot be opened, the part keeps
            // its st.size zero bytes.
            zip_fread(f, d.data(), st.size);
            zip_fclose(f);
        }
        // Entry names are taken as UTF-8, the way writeZip stores them.
        parts.insert(QString::fromUtf8(st.name), d);
    }
    // zip_discard closes the archive without writing anything back.
    zip_discard(za);
    return parts;
}

// A zip written as it is given, for workbooks made by hand.
void writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &parts)
{
    int err = 0;
    // ZIP_TRUNCATE replaces a file left at the same path by an earlier data row, instead of adding
    // entries to it.
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    // A failed QVERIFY returns only from this helper; the caller goes on, and its own later checks
    // fail.
    QVERIFY(za);
    for (const auto &p : parts) {
        // With freep 0 libzip does not take the buffer; it reads it during zip_close, so the
        // caller's list must stay alive until this function returns, and it does.
        zip_source_t *s = zip_source_buffer(za, p.second.constData(), zip_uint64_t(p.second.size()), 0);
        // Entries go in the order of the list, named by the UTF-8 bytes of each path.
        QVERIFY(zip_file_add(za, p.first.toUtf8().constData(), s, 0) >= 0);
    }
    // zip_close is where the archive is written; a nonzero result means the file is not usable.
    QVERIFY(zip_close(za) == 0);
}

// Content types for the hand-made workbook. They declare the calcChain part, which
// changeKeepsTheRest expects to be dropped once the one formula it lists is replaced.
const QByteArray kTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
    "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>"
    "</Types>";
// The package root relationship, which leads a reader to xl/workbook.xml.
const QByteArray kRootRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
    "</Relationships>";
// Sheet 1 is a worksheet with a prefixed namespace; sheet 2 (the second
// worksheet) holds the values of every kind.
const QByteArray kBook =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
    "<sheet name=\"Eerste\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Tweede\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>";
// rId1's target is relative to xl/, while rId2's is an absolute part name. The reader must resolve
// both forms to reach both sheets.
const QByteArray kBookRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"/xl/worksheets/sheet2.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
    "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" Target=\"calcChain.xml\"/>"
    "</Relationships>";
// Three shared strings. Index 1 is rich text in two runs plus a phonetic run, which readCellKinds
// and valueReader expect to be left out ("Hoërskool "). Index 2 is a single preserved blank.
const QByteArray kShared =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"3\" uniqueCount=\"3\">"
    "<si><t>Span</t></si>"
    "<si><r><rPr><b/></rPr><t>Hoër</t></r><r><t xml:space=\"preserve\">skool </t></r><rPh sb=\"0\" eb=\"1\"><t>X</t></rPh></si>"
    "<si><t xml:space=\"preserve\"> </t></si></sst>";
// One shared-string cell in B2, with every element prefixed by x:. The reader must go by namespace
// and not by prefix, and changeKeepsTheRest expects new cells to take the same prefix.
const QByteArray kSheet1 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<x:sheetData><x:row r=\"2\"><x:c r=\"B2\" t=\"s\"><x:v>0</x:v></x:c></x:row></x:sheetData></x:worksheet>";
// Cells of each kind: shared strings, booleans, 3.0, a noisy double, an exponent, eleven digits, a
// formula with a number result and one with a string result, an error, a styled empty cell and an
// inline string with entities. Row 3 has cells with no reference, so they take columns A and B by
// their order. The dimension, widths, row height and a merge outside the data are what
// changeKeepsTheRest expects to be kept or updated.
const QByteArray kSheet2 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<dimension ref=\"A1:J3\"/><cols><col min=\"1\" max=\"3\" width=\"20\" customWidth=\"1\"/></cols><sheetData>"
    "<row r=\"1\" spans=\"1:10\" ht=\"30\" customHeight=\"1\">"
    "<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"s\"><v>2</v></c>"
    "<c r=\"D1\" t=\"b\"><v>1</v></c><c r=\"E1\"><v>3.0</v></c><c r=\"F1\"><v>0.30000000000000004</v></c>"
    "<c r=\"G1\"><f>1+1</f><v>2</v></c><c r=\"H1\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c>"
    "<c r=\"I1\" t=\"e\"><v>#N/A</v></c><c r=\"J1\" s=\"0\"/></row>"
    "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>ê ë ô &lt;&amp;&gt;</t></is></c><c r=\"B2\"><v>-1.5E-3</v></c>"
    "<c r=\"C2\"><v>12345678901</v></c><c r=\"D2\" t=\"b\"><v>0</v></c></row>"
    "<row r=\"3\"><c><v>7</v></c><c><v>8</v></c></row>"
    "</sheetData><mergeCells count=\"1\"><mergeCell ref=\"A5:C5\"/></mergeCells>"
    "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";
// The calculation chain lists only G1, the formula cell that changeKeepsTheRest overwrites with a
// number.
const QByteArray kCalc =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><calcChain xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<c r=\"G1\" i=\"2\"/></calcChain>";

// The parts in the order they are written. docProps/eie.xml is not in the content types, and saves
// must still carry it through untouched.
QList<QPair<QString, QByteArray>> handParts()
{
    return {{QStringLiteral("[Content_Types].xml"), kTypes},
            {QStringLiteral("_rels/.rels"), kRootRels},
            {QStringLiteral("xl/workbook.xml"), kBook},
            {QStringLiteral("xl/_rels/workbook.xml.rels"), kBookRels},
            {QStringLiteral("xl/sharedStrings.xml"), kShared},
            {QStringLiteral("xl/worksheets/sheet1.xml"), kSheet1},
            {QStringLiteral("xl/worksheets/sheet2.xml"), kSheet2},
            {QStringLiteral("xl/calcChain.xml"), kCalc},
            {QStringLiteral("docProps/eie.xml"), QByteArray("<eie>bly so</eie>")}};
}

// SHA-256 of the whole file. An unreadable file gives an empty array, which never equals a real
// hash.
QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Empty on failure, so a missing file and an empty file compare alike; unreadable uses
// QFileInfo::exists to tell them apart.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates any existing file. Used to plant files, including ones that are no workbook at all.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace


// --- Hostile workbooks, read in a child process under a cap ------------------

// A part made as it is written into the zip: a head, a filler repeated
// `keer` times and a tail, so that a part of hundreds of MB never lies in
// memory.
struct Vul {
    // A part is kop written once, then vul written keer times in a row, then stert. pos is the
    // read position within that whole sequence.
    QByteArray kop, vul, stert;
    // With keer 0 the part is just the head and the tail.
    qint64 keer = 0;
    // Reset on each ZIP_SOURCE_OPEN, so every reading starts at the first byte.
    qint64 pos = 0;
    // Length of the whole part. With a 65536-byte filler and keer 4800, the middle alone is
    // 314572800 bytes, which is 300 MB.
    qint64 totaal() const { return kop.size() + vul.size() * keer + stert.size(); }
};

// libzip source callback over a Vul. It answers open, read, stat, close and free, and offers no
// seek, so libzip reads each part once from start to end.
zip_int64_t VulBron(void *ud, void *data, zip_uint64_t len, zip_source_cmd_t cmd)
{
    // ud is the Vul passed to zip_source_function. The caller's map owns it, and that map lives
    // until zip_close has finished.
    auto *v = static_cast<Vul *>(ud);
    switch (cmd) {
    // Opening rewinds the part to its start.
    case ZIP_SOURCE_OPEN:
        v->pos = 0;
        return 0;
    // Fills up to len bytes, moving from head to filler to tail as pos advances. Returns the
    // number of bytes copied, and 0 once the part is used up.
    case ZIP_SOURCE_READ: {
        char *o = static_cast<char *>(data);
        zip_uint64_t n = 0;
        // The first byte after the last filler copy, where the tail begins.
        const qint64 vulEinde = v->kop.size() + v->vul.size() * v->keer;
        while (n < len && v->pos < v->totaal()) {
            const char *bron;
            qint64 beskikbaar;
            // Still inside the head: copy from it, up to its end.
            if (v->pos < v->kop.size()) {
                bron = v->kop.constData() + v->pos;
                beskikbaar = v->kop.size() - v->pos;
            } else if (v->pos < vulEinde) {
                // Offset inside the current filler copy. With a 6-byte head and a 4-byte filler,
                // pos 13 gives (13 - 6) % 4 = 3.
                const qint64 af = (v->pos - v->kop.size()) % v->vul.size();
                bron = v->vul.constData() + af;
                // Copies only to the end of this filler copy, and never past the last copy.
                beskikbaar = std::min<qint64>(v->vul.size() - af, vulEinde - v->pos);
            } else {
                // Inside the tail: pos minus vulEinde indexes into it.
                bron = v->stert.constData() + (v->pos - vulEinde);
                beskikbaar = v->totaal() - v->pos;
            }
            // Never more than the room left in libzip's buffer.
            const qint64 k = std::min<qint64>(beskikbaar, qint64(len - n));
            std::memcpy(o + n, bron, size_t(k));
            n += zip_uint64_t(k);
            v->pos += k;
        }
        return zip_int64_t(n);
    }
    // Gives libzip the uncompressed size before it writes the entry.
    case ZIP_SOURCE_STAT: {
        auto *st = static_cast<zip_stat_t *>(data);
        zip_stat_init(st);
        st->size = zip_uint64_t(v->totaal());
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return 2 * sizeof(int);
    // Nothing is released here, because the Vul belongs to the caller.
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    // The commands this source handles. There is no seek or tell among them.
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    // Any other command is refused.
    default:
        return -1;
    }
}

// Head and tail of a worksheet part. Whatever the caller puts between them becomes the sheetData.
const QByteArray kBladKop = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
                            "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
const QByteArray kBladStert = "</sheetData></worksheet>";

// A team workbook of five sheets (C5 and C6 of sheet 2 filled), with the
// parts given in `ander` in place of its own; `bladDeel` names the part of
// each sheet of the workbook part (the same part may stand for several).
void SkryfVyfBlaaie(const QString &pad, std::map<QString, Vul> ander, QStringList bladDeel = {})
{
    // By default five sheets, on parts sheet1 to sheet5.
    if (bladDeel.isEmpty())
        for (int i = 1; i <= 5; ++i)
            bladDeel << QStringLiteral("worksheets/sheet%1.xml").arg(i);
    // One sheet per entry of bladDeel, named Blad1, Blad2 and so on, each with the rId of its
    // position.
    QByteArray boek = "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    QByteArray rels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (int i = 1; i <= bladDeel.size(); ++i) {
        const QByteArray n = QByteArray::number(i);
        boek += "<sheet name=\"Blad" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        // Targets are relative to xl/, so "worksheets/sheet1.xml" names xl/worksheets/sheet1.xml.
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                "Target=\"" + bladDeel[i - 1].toUtf8() + "\"/>";
    }
    // The std::map writes the parts in name order. Its nodes never move, so the pointers handed to
    // VulBron stay valid.
    std::map<QString, Vul> dele;
    dele[QStringLiteral("[Content_Types].xml")].kop = kTypes;
    dele[QStringLiteral("_rels/.rels")].kop = kRootRels;
    dele[QStringLiteral("xl/workbook.xml")].kop = boek + "</sheets></workbook>";
    dele[QStringLiteral("xl/_rels/workbook.xml.rels")].kop = rels + "</Relationships>";
    // Each referenced part starts as an empty sheet. Several sheets that name the same part give
    // only one entry here.
    for (const QString &d : bladDeel)
        dele[QStringLiteral("xl/") + d].kop = kBladKop + kBladStert;
    // Sheet 2's C5 and C6. This part is added even when no sheet refers to it, as in herhaal.xlsx.
    dele[QStringLiteral("xl/worksheets/sheet2.xml")].kop =
        kBladKop + "<row r=\"5\"><c r=\"C5\" t=\"inlineStr\"><is><t>Span</t></is></c></row>"
                   "<row r=\"6\"><c r=\"C6\" t=\"inlineStr\"><is><t>SP</t></is></c></row>" + kBladStert;
    // The caller's parts go in last, so they replace any default, sheet 2 included.
    for (auto &[n, v] : ander)
        dele[n] = v;
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(pad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    QVERIFY(za);
    // v is bound by reference, so &v points into dele. dele lives until zip_close below has read
    // every source.
    for (auto &[n, v] : dele) {
        zip_source_t *s = zip_source_function(za, VulBron, &v);
        QVERIFY(s);
        const zip_int64_t i = zip_file_add(za, n.toUtf8().constData(), s, 0);
        QVERIFY(i >= 0);
        // Deflate at level 1 is fast on hundreds of MB of filler. The repeated filler also packs
        // so small that hostileWorkbooks can require the file to be under 64 MB.
        zip_set_file_compression(za, zip_uint64_t(i), ZIP_CM_DEFLATE, 1);
    }
    // zip_close is the point where every VulBron is actually read and compressed.
    QVERIFY(zip_close(za) == 0);
}

// Rows 1 to `rye` of numbers from column 1 to `kolomme`, as a sheet part;
// `opvul` blanks after each row.
QByteArray DigteRye(int rye, int kolomme, int opvul = 0)
{
    // One row for each r. The value r * 1000003 + c keeps every number distinct: row 2, column 3
    // holds 2000009.
    QByteArray x = kBladKop;
    for (int r = 1; r <= rye; ++r) {
        x += "<row r=\"" + QByteArray::number(r) + "\">";
        // KolomLetters gives the column part of each reference, so column 61 of row 1 is BI1.
        for (int c = 1; c <= kolomme; ++c)
            x += "<c r=\"" + workbook::KolomLetters(c).toLatin1() + QByteArray::number(r) + "\"><v>" + QByteArray::number(r * 1000003LL + c) + "</v></c>";
        // opvul blanks follow each row. herhaal.xlsx uses 60000 of them on 1000 rows, about 60 MB
        // of blanks in one part.
        x += "</row>" + QByteArray(opvul, ' ');
    }
    return x + kBladStert;
}

// A part held whole in kop, with no filler and no tail.
Vul Heel(const QByteArray &x)
{
    Vul v;
    v.kop = x;
    return v;
}

// bytes is the filler's total length. It is rounded down to whole filler copies, with at least one
// copy.
Vul Herhaal(const QByteArray &kop, const QByteArray &vul, qint64 bytes, const QByteArray &stert)
{
    Vul v;
    v.kop = kop;
    // A filler of at least 64 KB copies fast.
    v.vul = vul.repeated(std::max<qsizetype>(1, 65536 / vul.size()));
    // A 1-byte " " is first repeated 65536 times, and a 1004-byte filler 65 times (65260 bytes).
    // Then 300 MB of " " gives 314572800 / 65536 = 4800 copies, and 100 MB of the 1004-byte filler
    // gives 104857600 / 65260 = 1606.
    v.keer = std::max<qint64>(1, bytes / v.vul.size());
    v.stert = stert;
    return v;
}

// Writes v as four bytes at d[at] to d[at + 3], least significant byte first.
void SetU32(QByteArray &d, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        d[at + i] = char((v >> (8 * i)) & 0xFF);
}

// The child: reads the workbook as the check does, under a cap of 500 MB
// more than it holds at its start and 5 s of processor time, and says what
// came of it.
// A field of /proc/self/status, in KB.
qint64 StatusKb(const char *veld)
{
    // Linux only: the field is read from the process's own status file.
    QFile st(QStringLiteral("/proc/self/status"));
    // Each line is a field name, then a number and its unit: "VmSize:   204800 kB" gives 204800. A
    // missing field or an unreadable file gives 0.
    if (st.open(QIODevice::ReadOnly))
        for (const QByteArray &l : st.readAll().split('\n'))
            if (l.startsWith(veld))
                return l.mid(qstrlen(veld)).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Child mode. The caps are set on this process itself before the workbook is opened, so everything
// the reader allocates or spends counts against them. It prints one line per key ("uitslag", "en",
// "af", "cpu", "mb", "vordering") for hostileWorkbooks to parse. If it gets that far it returns 0;
// a process ended by a cap exits some other way.
int LeesOnderPerk(const char *pad, const char *soort)
{
    const qint64 vmKb = StatusKb("VmSize:");
    // The address space allowed is what is mapped now plus 500 MB. At a VmSize of 204800 KB that
    // is 209715200 + 524288000 = 734003200 bytes.
    const rlim_t geheue = rlim_t(vmKb) * 1024 + 500ULL * 1024 * 1024;
    const rlimit as{geheue, geheue};
    // Processor time of 5 s soft and 6 s hard. Past the soft limit the kernel sends SIGXCPU, which
    // ends the process by default; at the hard limit it sends SIGKILL.
    const rlimit cpu{5, 6};
    // The return values are not checked, so a cap that cannot be set leaves the reading uncapped.
    setrlimit(RLIMIT_AS, &as);
    setrlimit(RLIMIT_CPU, &cpu);
    std::vector<workbook::Waardes::Blok> blokke;
    // "span" reads every sheet, 1000 rows by 85 columns: the heading width of the team athlete
    // sheets, up to CG. Any other value is a sheet count, with sheets 1 to n read 1000 rows by 61
    // columns; hostileWorkbooks passes 3 for .xls files.
    if (qstrcmp(soort, "span") == 0)
        blokke = {{workbook::Waardes::kElkeBlad, 1000, 85}};
    else
        for (int i = 1; i <= atoi(soort); ++i)
            blokke.push_back({i, 1000, 61});
    // Processor time is measured from here, so the cost of starting the process is left out.
    rusage voor{};
    getrusage(RUSAGE_SELF, &voor);
    QByteArray uit;
    int vorderings = 0;
    try {
        // The progress callback only counts its calls, and the values read are thrown away; only
        // whether reading ended matters.
        const auto w = workbook::Waardes::lees(QString::fromLocal8Bit(pad), blokke, [&](double) { ++vorderings; });
        uit = "uitslag gelees\n";
    } catch (const Error &e) {
        // The refusal's kind as a number, then its message in English (index 1) and in Afrikaans
        // (index 0), each on a line of its own.
        uit = "uitslag " + QByteArray::number(int(e.kind())) + "\nen " + e.message(1).toUtf8() + "\naf " + e.message(0).toUtf8() + "\n";
    } catch (const std::bad_alloc &) {
        // Under RLIMIT_AS a failed allocation makes new throw. That is reported as "geheue", which
        // no row of hostileWorkbooks expects.
        uit = "uitslag geheue\n";
    }
    rusage na{};
    getrusage(RUSAGE_SELF, &na);
    auto ms = [](const rusage &r) {
        // User time plus system time, in milliseconds.
        return qint64(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000;
    };
    // mb is VmHWM, the peak resident size of the whole process, converted from KB to MB.
    uit += "cpu " + QByteArray::number(ms(na) - ms(voor)) + "\nmb " + QByteArray::number(StatusKb("VmHWM:") / 1024) + "\nvordering "
           + QByteArray::number(vorderings) + "\n";
    // Written with stdio and flushed, because no Qt application exists in this mode and the parent
    // must receive every line.
    fwrite(uit.constData(), 1, size_t(uit.size()), stdout);
    fflush(stdout);
    return 0;
}

// Holds the test functions. Every file they write lives under dir, which is removed together with
// the object.
class TstWorkbook : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString gids; // a program folder with the templates

    // Every test writes under dir. Tests that reuse a name overwrite each other's files, so tests
    // that need a fresh file remove it first.
    QString pad(const QString &name) const { return dir.filePath(name); }

    // A workbook written by hand whose row 1 of sheet 1 holds `cell` (and Z1),
    // with the styles of the value reader's cases.
    QString eenSel(const QString &cell)
    {
        // Starts from the hand-made parts and changes two of them.
        QList<QPair<QString, QByteArray>> parts = handParts();
        for (auto &p : parts) {
            // Adds a relationship to a styles part, so the reader finds xl/styles.xml.
            if (p.first == QLatin1String("xl/_rels/workbook.xml.rels"))
                p.second.replace("</Relationships>", "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                                     "relationships/styles\" Target=\"styles.xml\"/></Relationships>");
            // Sheet 1 gets the test's cell in row 1, the value 5 in Z1 and 9 in A3. valueReader
            // uses those two values to show that cells outside the requested block are not read.
            if (p.first == QLatin1String("xl/worksheets/sheet1.xml"))
                p.second = "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                           "<row r=\"1\">" + cell.toUtf8() + "<c r=\"Z1\"><v>5</v></c></row>"
                           "<row r=\"3\"><c r=\"A3\"><v>9</v></c></row></sheetData></worksheet>";
        }
        // Style indices s="0" to s="8" map in order to formats 0, 164 (mm:ss.0), 46, 14, 49, 165,
        // 166, 167 and 168. So s="4" is the text format, s="7" is "0000" and s="8" is the phone
        // layout.
        parts << qMakePair(QStringLiteral("xl/styles.xml"),
                           QByteArray("<?xml version=\"1.0\"?><styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                      "<numFmts count=\"5\"><numFmt numFmtId=\"164\" formatCode=\"mm:ss.0\"/>"
                                      "<numFmt numFmtId=\"165\" formatCode=\"0.00\"/><numFmt numFmtId=\"166\" formatCode=\"0&quot; h&quot;\"/>"
                                      "<numFmt numFmtId=\"167\" formatCode=\"0000\"/><numFmt numFmtId=\"168\" formatCode=\"000\\ 000\\ 0000\"/></numFmts>"
                                      "<cellXfs count=\"9\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"46\"/><xf numFmtId=\"14\"/>"
                                      "<xf numFmtId=\"49\"/><xf numFmtId=\"165\"/><xf numFmtId=\"166\"/><xf numFmtId=\"167\"/><xf numFmtId=\"168\"/>"
                                      "</cellXfs></styleSheet>"));
        // Always the same name, so each call replaces the file of the previous data row.
        const QString p = pad(QStringLiteral("waardes.xlsx"));
        writeZip(p, parts);
        return p;
    }

private slots:
    // A sheet name is cut at the spreadsheet's 31 units, never inside a
    // character that takes two.
    void sheetNameCutWhole()
    {
        // 30 units of 'a', then a character that takes two UTF-16 units, then 'b': 33 units in
        // all. A cut at 31 would split the pair, so the name must be cut before it.
        const QString naam = QString(30, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x8F\x83") + QStringLiteral("b");
        // The same name twice. The second copy is made unique with a " (2)" suffix on a shorter
        // stem.
        auto wb = Workbook::create({naam, naam});
        QCOMPARE(wb->sheetName(1), QString(30, QLatin1Char('a')));
        QCOMPARE(wb->sheetName(2), QString(26, QLatin1Char('a')) + QStringLiteral(" (2)"));
        // Saved and opened again, the cut name comes back as it was written.
        wb->saveAs(pad(QStringLiteral("naam.xlsx")));
        auto back = Workbook::open(pad(QStringLiteral("naam.xlsx")));
        QCOMPARE(back->sheetName(1), QString(30, QLatin1Char('a')));
        back->close();
    }

    // QtTest runs initTestCase before any test function, whatever order they are declared in, so
    // sheetNameCutWhole above also finds a valid dir.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // With Leeg content the folder still gets the templates that teamTemplates, templateFilled
        // and the card tests open.
        gids = dir.filePath(QStringLiteral("gids"));
        suite::Opsies o;
        o.inhoud = suite::Inhoud::Leeg;
        suite::BouProgramGids(gids, o);
    }

    void columnLetters_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("letters");
        QTest::newRow("A") << 1 << "A";
        QTest::newRow("Z") << 26 << "Z";
        QTest::newRow("AA") << 27 << "AA";
        // Letters count base 26 with no zero digit. 27 is AA, 61 is B (2) × 26 + I (9) = BI, 72 is
        // 52 + T (20) = BT, and 85 is 78 + G (7) = CG.
        QTest::newRow("BI") << 61 << "BI";
        QTest::newRow("BT") << 72 << "BT";
        QTest::newRow("CG") << 85 << "CG";
        // 16384 is the last column a sheet has; failures expects 16385 to be refused.
        QTest::newRow("XFD") << 16384 << "XFD";
        // Column 0 gives no letters rather than an error.
        QTest::newRow("0") << 0 << "";
    }
    void columnLetters()
    {
        QFETCH(int, col);
        QFETCH(QString, letters);
        QCOMPARE(workbook::KolomLetters(col), letters);
    }

    // Values written, saved under an .xlsx and an .xls name, read back.
    void writeAndRead_data()
    {
        // Each row writes a value to sheet 2, with "onder" below it. It gives the text the cell
        // must read as, and whether the cell must be kept as a number.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("whole") << 5 << 3 << QVariant(12) << "12" << true;
        QTest::newRow("double whole") << 1 << 1 << QVariant(4.0) << "4" << true;
        QTest::newRow("decimal") << 2 << 2 << QVariant(9.5) << "9.5" << true;
        QTest::newRow("negative") << 3 << 6 << QVariant(-0.25) << "-0.25" << true;
        QTest::newRow("large") << 4 << 1 << QVariant(1234567) << "1234567" << true;
        // 0.1 + 0.2 reads as "0.3", while writtenElements shows the file keeps
        // 0.30000000000000004.
        QTest::newRow("sum noise") << 4 << 2 << QVariant(0.1 + 0.2) << "0.3" << true;
        QTest::newRow("tiny") << 4 << 3 << QVariant(0.000015) << "0.000015" << true;
        // Reads as all 21 digits, although the written element is 1e+20.
        QTest::newRow("huge") << 4 << 4 << QVariant(1e20) << "100000000000000000000" << true;
        QTest::newRow("afrikaans") << 6 << 3 << QVariant(QStringLiteral("Hoërskool Ëben ô ê")) << "Hoërskool Ëben ô ê" << false;
        QTest::newRow("markup") << 7 << 3 << QVariant(QStringLiteral("<&> \"a\" 'b'")) << "<&> \"a\" 'b'" << false;
        QTest::newRow("blank") << 8 << 3 << QVariant(QStringLiteral(" ")) << " " << false;
        QTest::newRow("blanks around") << 9 << 3 << QVariant(QStringLiteral("  x  ")) << "  x  " << false;
        QTest::newRow("two lines") << 10 << 3 << QVariant(QStringLiteral("reël 1\nreël 2")) << "reël 1\nreël 2" << false;
        // A text of digits stays text and keeps its leading zeros.
        QTest::newRow("number as text") << 11 << 3 << QVariant(QStringLiteral("0012")) << "0012" << false;
        QTest::newRow("seed time") << 12 << 6 << QVariant(QStringLiteral("3:45.2")) << "3:45.2" << false;
        QTest::newRow("empty text") << 13 << 3 << QVariant(QString()) << "" << false;
        // Row 1000, column 85 (CG): the far corner up to which a team's athlete sheet is read.
        QTest::newRow("far cell") << 1000 << 85 << QVariant(QStringLiteral("x")) << "x" << false;
    }
    void writeAndRead()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(bool, number);
        auto wb = Workbook::create({QStringLiteral("Een"), QStringLiteral("Twee"), QStringLiteral("Drie")});
        wb->sheet(2).setValue(row, col, value);
        wb->sheet(2).setText(row + 1, col, QStringLiteral("onder"));
        // The text is checked before saving too, so the model shows the same text a file read back
        // would show.
        QCOMPARE(wb->sheet(2).text(row, col), text);
        // The .xls name still gives xlsx content; the format comes from what is written, not from
        // the extension.
        for (const QString &name : {QStringLiteral("w.xlsx"), QStringLiteral("w.xls")}) {
            wb->saveAs(pad(name));
            // saveAs moves the workbook's own path to the new file.
            QCOMPARE(wb->path(), pad(name));
            auto back = Workbook::open(pad(name));
            QCOMPARE(back->format(), Workbook::Format::Xlsx);
            QCOMPARE(back->sheetCount(), 3);
            QCOMPARE(back->sheetName(2), QStringLiteral("Twee"));
            QCOMPARE(back->sheet(2).text(row, col), text);
            QCOMPARE(back->sheet(2).isNumber(row, col), number);
            QCOMPARE(back->sheet(2).text(row + 1, col), QStringLiteral("onder"));
            // The neighbouring sheets stay empty at the same cell.
            QCOMPARE(back->sheet(1).text(row, col), QString());
            QCOMPARE(back->sheet(3).text(row, col), QString());
            // A workbook that was just opened counts as unmodified.
            QVERIFY(!back->isModified());
            back->close();
        }
        // Written again over the old value.
        wb->sheet(2).setText(row, col, QStringLiteral("nuut"));
        // The overwritten value is saved to a third file and read back from there.
        wb->saveAs(pad(QStringLiteral("w2.xls")));
        QCOMPARE(Workbook::open(pad(QStringLiteral("w2.xls")))->sheet(2).text(row, col), QStringLiteral("nuut"));
    }

    // The element each written value gets in the sheet's XML, with a font
    // given before or after the value; the parts are deflated.
    void writtenElements_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("font"); // 0 none, 1 before the value, 2 after it
        QTest::addColumn<QByteArray>("element");
        // A lone high surrogate: half of a character that takes two units.
        const QString half = QString(QChar(0xD83D));
        QTest::newRow("text") << QVariant(QStringLiteral("x")) << 0 << QByteArray("<c r=\"B2\" t=\"inlineStr\"><is><t>x</t></is></c>");
        // Markup characters become entities, and tab and carriage return become character
        // references. Control character 1 is dropped.
        QTest::newRow("markup and controls")
            << QVariant(QStringLiteral("a<&>\"b\"\tc\x01" "d\re")) << 0
            << QByteArray("<c r=\"B2\" t=\"inlineStr\"><is><t>a&lt;&amp;&gt;&quot;b&quot;&#9;cd&#13;e</t></is></c>");
        // A leading blank needs xml:space="preserve", so that a reader keeps it.
        QTest::newRow("blank first") << QVariant(QStringLiteral(" x")) << 0
                                     << QByteArray("<c r=\"B2\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> x</t></is></c>");
        // A line break is written as a reference and also marks the text as preserved.
        QTest::newRow("two lines") << QVariant(QStringLiteral("a\nb")) << 0
                                   << QByteArray("<c r=\"B2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">a&#10;b</t></is></c>");
        // Characters beyond ASCII are written as raw UTF-8 bytes, not as references.
        QTest::newRow("beyond ascii") << QVariant(QStringLiteral("Hoër \u20ac \U0001F3C3")) << 0
                                      << QByteArray("<c r=\"B2\" t=\"inlineStr\"><is><t>Ho\xC3\xABr \xE2\x82\xAC \xF0\x9F\x8F\x83</t></is></c>");
        // The half character and U+FFFE cannot be carried in XML; the expected text after "a" is a
        // single '?'.
        QTest::newRow("half a character") << QVariant(QStringLiteral("a") + half + QChar(0xFFFE)) << 0
                                          << QByteArray("<c r=\"B2\" t=\"inlineStr\"><is><t>a?</t></is></c>");
        // A number goes in <v> with no type attribute.
        QTest::newRow("whole") << QVariant(12) << 0 << QByteArray("<c r=\"B2\"><v>12</v></c>");
        QTest::newRow("sum noise") << QVariant(0.1 + 0.2) << 0 << QByteArray("<c r=\"B2\"><v>0.30000000000000004</v></c>");
        QTest::newRow("huge") << QVariant(1e20) << 0 << QByteArray("<c r=\"B2\"><v>1e+20</v></c>");
        // An empty text leaves an empty cell element, not an empty string.
        QTest::newRow("empty") << QVariant(QString()) << 0 << QByteArray("<c r=\"B2\"/>");
        // The order of calls sets the order of attributes. A font set before a text value gives s
        // before t; set after it, s comes after t.
        QTest::newRow("font first") << QVariant(QStringLiteral("x")) << 1
                                    << QByteArray("<c r=\"B2\" s=\"1\" t=\"inlineStr\"><is><t>x</t></is></c>");
        QTest::newRow("font after") << QVariant(QStringLiteral("x")) << 2
                                    << QByteArray("<c r=\"B2\" t=\"inlineStr\" s=\"1\"><is><t>x</t></is></c>");
        // A number has no type attribute, so the font's s is its only attribute.
        QTest::newRow("number, font after") << QVariant(7.5) << 2 << QByteArray("<c r=\"B2\" s=\"1\"><v>7.5</v></c>");
        QTest::newRow("empty, font after") << QVariant(QString()) << 2 << QByteArray("<c r=\"B2\" s=\"1\"/>");
    }
    void writtenElements()
    {
        QFETCH(QVariant, value);
        QFETCH(int, font);
        QFETCH(QByteArray, element);
        auto wb = Workbook::create({QStringLiteral("Een")});
        Worksheet &s = wb->sheet(1);
        // A font with its first field set; here only whether a font is applied matters.
        const workbook::Font vet{true};
        if (font == 1)
            s.setFont(2, 2, vet);
        s.setValue(2, 2, value);
        if (font == 2)
            s.setFont(2, 2, vet);
        // The neighbour C2 lets the check below see that the element is the whole cell and ends
        // exactly where the next cell begins.
        s.setText(2, 3, QStringLiteral("langs"));
        const QString out = pad(QStringLiteral("element.xlsx"));
        wb->saveAs(out);
        const QByteArray xml = zipParts(out).value(QStringLiteral("xl/worksheets/sheet1.xml"));
        // Row 2 must hold exactly these two cells, in this order.
        QVERIFY2(xml.contains("<row r=\"2\">" + element + "<c r=\"C2\" t=\"inlineStr\"><is><t>langs</t></is></c></row>"),
                 xml.constData());
        // Saved again without a change to the cell: the same element.
        wb->sheet(1).setText(5, 1, QStringLiteral("later"));
        // Saved over the same file after a change elsewhere on the sheet.
        wb->saveAs(out);
        QVERIFY(zipParts(out).value(QStringLiteral("xl/worksheets/sheet1.xml")).contains(element));
        // Every part is deflated.
        int err = 0;
        // comp_method must be ZIP_CM_DEFLATE for every entry, the package parts included.
        zip_t *za = zip_open(QFile::encodeName(out).constData(), ZIP_RDONLY, &err);
        QVERIFY(za);
        for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
            zip_stat_t st;
            zip_stat_index(za, zip_uint64_t(i), 0, &st);
            QCOMPARE(int(st.comp_method), ZIP_CM_DEFLATE);
        }
        zip_discard(za);
    }

    // A sheet scaled to the page's width keeps that setting whatever its
    // cells hold, half a character too.
    void fitToWidthWithAnyText()
    {
        auto wb = Workbook::create({QStringLiteral("Een")});
        Worksheet &s = wb->sheet(1);
        // A lone high surrogate, which cannot be written as it is, must not disturb the page
        // settings.
        s.setText(1, 1, QStringLiteral("a") + QChar(0xD800));
        s.setFitToWidth(true);
        const QString out = pad(QStringLiteral("pas.xlsx"));
        wb->saveAs(out);
        const QByteArray xml = zipParts(out).value(QStringLiteral("xl/worksheets/sheet1.xml"));
        // Exactly one of each: fitToPage in sheetPr, and a landscape setup on paper size 9 that is
        // one page wide and any number of pages high.
        QCOMPARE(xml.count("<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>"), 1);
        QCOMPARE(xml.count("<pageSetup paperSize=\"9\" orientation=\"landscape\" fitToWidth=\"1\" fitToHeight=\"0\"/>"), 1);
        // The lone surrogate comes back as '?'.
        QCOMPARE(Workbook::open(out)->sheet(1).text(1, 1), QStringLiteral("a?"));
    }

    // Every kind of cell a spreadsheet program writes, in a workbook made by hand.
    void readCellKinds_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("text");
        // Each row names a cell of the hand-made workbook by a one-letter reference and gives the
        // text the reader must return.
        QTest::newRow("prefixed sheet") << 1 << "B2" << "Span";
        QTest::newRow("shared") << 2 << "A1" << "Span";
        QTest::newRow("rich shared, no phonetic") << 2 << "B1" << "Hoërskool ";
        QTest::newRow("shared blank") << 2 << "C1" << " ";
        // Booleans read as "True" and "False".
        QTest::newRow("true") << 2 << "D1" << "True";
        // 3.0 loses its ".0", and F1's 0.30000000000000004 reads as "0.3".
        QTest::newRow("3.0") << 2 << "E1" << "3";
        QTest::newRow("noise") << 2 << "F1" << "0.3";
        // A formula cell reads as the result kept in its <v>.
        QTest::newRow("formula result") << 2 << "G1" << "2";
        QTest::newRow("formula text") << 2 << "H1" << "ab";
        QTest::newRow("error") << 2 << "I1" << "#N/A";
        QTest::newRow("styled empty") << 2 << "J1" << "";
        QTest::newRow("inline") << 2 << "A2" << "ê ë ô <&>";
        QTest::newRow("exponent") << 2 << "B2" << "-0.0015";
        QTest::newRow("eleven digits") << 2 << "C2" << "12345678901";
        QTest::newRow("false") << 2 << "D2" << "False";
        // A3 and B3 have no r attribute and take their columns from their position in the row.
        QTest::newRow("no reference 1") << 2 << "A3" << "7";
        QTest::newRow("no reference 2") << 2 << "B3" << "8";
        // Row 4 and Z1 are absent from the part, so they read as empty.
        QTest::newRow("missing row") << 2 << "A4" << "";
        QTest::newRow("missing cell") << 2 << "Z1" << "";
    }
    void readCellKinds()
    {
        QFETCH(int, sheet);
        QFETCH(QString, ref);
        QFETCH(QString, text);
        const QString p = pad(QStringLiteral("hand.xlsx"));
        // The same file is written again for every data row.
        writeZip(p, handParts());
        auto wb = Workbook::open(p);
        // Works for one-letter columns only: "B2" gives column 2 and row 2. The data rows use no
        // two-letter references.
        const int row = ref.mid(1).toInt();
        const int col = ref[0].unicode() - 'A' + 1;
        QCOMPARE(wb->sheet(sheet).text(row, col), text);
    }

    // A changed hand-made workbook keeps every other part, its rows, widths
    // and merges; a replaced formula takes the calculation chain with it.
    void changeKeepsTheRest()
    {
        const QString p = pad(QStringLiteral("hand2.xlsx"));
        writeZip(p, handParts());
        // Hash of the source, to show that saveAs under another name leaves it alone.
        const QByteArray before = fileHash(p);
        auto wb = Workbook::open(p);
        Worksheet &s = wb->sheet(2);
        s.setText(1, 2, QStringLiteral("Noord"));
        // G1 is the formula cell listed in calcChain.
        s.setNumber(1, 7, 5); // was a formula
        // Row 6 lies past the last row of sheet 2, so the dimension must grow from A1:J3 to A1:J6.
        s.setText(6, 3, QStringLiteral("nuwe ry"));
        wb->sheet(1).setNumber(2, 3, 1.5);
        const QString out = pad(QStringLiteral("hand2-uit.xls"));
        wb->saveAs(out);
        QCOMPARE(fileHash(p), before);
        const Parts a = zipParts(p), b = zipParts(out);
        // With the only formula of the chain gone, the chain part and every reference to it are
        // dropped.
        QVERIFY(!b.contains(QStringLiteral("xl/calcChain.xml")));
        QVERIFY(!b.value(QStringLiteral("[Content_Types].xml")).contains("calcChain"));
        QVERIFY(!b.value(QStringLiteral("xl/_rels/workbook.xml.rels")).contains("calcChain"));
        // These parts must come through byte for byte. sharedStrings.xml is among them, so the new
        // texts are not added to it.
        for (const QString &k : {QStringLiteral("xl/sharedStrings.xml"), QStringLiteral("docProps/eie.xml"),
                                 QStringLiteral("xl/workbook.xml"), QStringLiteral("_rels/.rels")})
            QCOMPARE(b.value(k), a.value(k));
        const QByteArray s2 = b.value(QStringLiteral("xl/worksheets/sheet2.xml"));
        QVERIFY(s2.contains("<cols><col min=\"1\" max=\"3\" width=\"20\" customWidth=\"1\"/></cols>"));
        QVERIFY(s2.contains("<mergeCells count=\"1\"><mergeCell ref=\"A5:C5\"/></mergeCells>"));
        QVERIFY(s2.contains("ht=\"30\" customHeight=\"1\""));
        // A1 still points at shared string 0, as before.
        QVERIFY(s2.contains("<c r=\"A1\" t=\"s\"><v>0</v></c>"));
        QVERIFY(s2.contains("<dimension ref=\"A1:J6\"/>"));
        // The new cell in sheet 1 takes the part's x: prefix.
        QVERIFY(b.value(QStringLiteral("xl/worksheets/sheet1.xml")).contains("<x:c r=\"C2\"><x:v>1.5</x:v></x:c>"));

        auto back = Workbook::open(out);
        QCOMPARE(back->sheet(2).text(1, 1), QStringLiteral("Span"));
        QCOMPARE(back->sheet(2).text(1, 2), QStringLiteral("Noord"));
        // G1 now reads as the number 5, and H1 keeps its formula text.
        QCOMPARE(back->sheet(2).text(1, 7), QStringLiteral("5"));
        QCOMPARE(back->sheet(2).text(1, 8), QStringLiteral("ab"));
        QCOMPARE(back->sheet(2).text(6, 3), QStringLiteral("nuwe ry"));
        QCOMPARE(back->sheet(1).text(2, 2), QStringLiteral("Span"));
        QCOMPARE(back->sheet(1).text(2, 3), QStringLiteral("1.5"));
    }

    // The export's use: the team template filled and saved under a new
    // ".xls" name; the template stays as it was, the other sheets as well.
    void templateFilled_data()
    {
        QTest::addColumn<QString>("sjabloon");
        QTest::addColumn<QString>("nuut");
        QTest::newRow("Afrikaans") << "Span.xls" << "NuweSpan.xls";
        QTest::newRow("English") << "Team.xls" << "NewTeam.xls";
    }
    void templateFilled()
    {
        QFETCH(QString, sjabloon);
        QFETCH(QString, nuut);
        // gids holds the templates made by initTestCase, and the output is written there as well,
        // beside them.
        const QString t = QDir(gids).filePath(sjabloon);
        const QByteArray before = fileHash(t);
        auto wb = Workbook::open(t);
        wb->sheet(2).setText(5, 3, QStringLiteral("Hoërskool Noord"));
        wb->sheet(2).setText(6, 3, QStringLiteral("HSN"));
        // The age goes to column B, the names to C and D, the ID to E, and an "x" to the item
        // column kol.
        struct Atleet { int oud; const char *naam, *van, *id; int kol; };
        // The second athlete has an empty ID and a mark in column 72 (BT).
        const Atleet atlete[] = {{12, "Jan", "Botha", "0901015800087", 6}, {14, "Thabo", "Nel", "", 72}};
        int r = 3;
        for (const Atleet &a : atlete) {
            Worksheet &s = wb->sheet(4);
            s.setNumber(r, 2, a.oud);
            s.setText(r, 3, QString::fromUtf8(a.naam));
            s.setText(r, 4, QString::fromUtf8(a.van));
            s.setText(r, 5, QString::fromUtf8(a.id));
            s.setText(r, a.kol, QStringLiteral("x"));
            ++r;
        }
        // Setting cells marks the workbook as modified.
        QVERIFY(wb->isModified());
        const QString out = QDir(gids).filePath(nuut);
        wb->saveAs(out);
        wb->close();
        // After saveAs under another name and close, the template is as it was.
        QCOMPARE(fileHash(t), before);

        const Parts a = zipParts(t), b = zipParts(out);
        // The part names are the same, and every part except the two changed sheets is equal byte
        // for byte.
        QCOMPARE(b.keys(), a.keys());
        for (const QString &k : a.keys())
            if (k != QLatin1String("xl/worksheets/sheet2.xml") && k != QLatin1String("xl/worksheets/sheet4.xml"))
                QVERIFY2(a.value(k) == b.value(k), qPrintable(k));

        auto back = Workbook::open(out);
        QCOMPARE(back->sheetCount(), 5);
        QCOMPARE(back->sheet(2).text(5, 3), QStringLiteral("Hoërskool Noord"));
        QCOMPARE(back->sheet(2).text(6, 3), QStringLiteral("HSN"));
        // B5's label reads as it does in the template, which is opened afresh for the comparison.
        QCOMPARE(back->sheet(2).text(5, 2), Workbook::open(t)->sheet(2).text(5, 2));
        QCOMPARE(back->sheet(4).text(3, 2), QStringLiteral("12"));
        // The ID keeps its leading zero.
        QCOMPARE(back->sheet(4).text(3, 5), QStringLiteral("0901015800087"));
        QCOMPARE(back->sheet(4).text(3, 6), QStringLiteral("x"));
        QCOMPARE(back->sheet(4).text(4, 72), QStringLiteral("x"));
        // Row 5, past the two athletes, stays empty, and sheet 5 is untouched.
        QCOMPARE(back->sheet(4).text(5, 2), QString());
        QCOMPARE(back->sheet(5).text(3, 2), QString());
        // Headings of the template stay over the written rows.
        QCOMPARE(back->sheet(4).text(2, 6), Workbook::open(t)->sheet(4).text(2, 6));
    }

    // The format is told by the content, not by the name.
    void nameAndContent_data()
    {
        QTest::addColumn<QString>("bron");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("b5");
        // Each row writes content of one kind under a name that suggests another. b5 is the text
        // at row 5, column 2 of sheet 3, which klein.xls also holds.
        QTest::newRow("xlsx as .xls") << "xlsx" << "inhoud.xls" << int(Workbook::Format::Xlsx) << "Span";
        QTest::newRow("xlsx as .xlsx") << "xlsx" << "inhoud.xlsx" << int(Workbook::Format::Xlsx) << "Span";
        QTest::newRow("xls as .xlsx") << "xls" << "oud.xlsx" << int(Workbook::Format::Biff) << "Span";
        QTest::newRow("xls without extension") << "xls" << "oud" << int(Workbook::Format::Biff) << "Span";
    }
    void nameAndContent()
    {
        QFETCH(QString, bron);
        QFETCH(QString, naam);
        QFETCH(int, format);
        QFETCH(QString, b5);
        const QString p = pad(naam);
        // QFile::copy does not replace an existing file, so a file left under this name is removed
        // first.
        QFile::remove(p);
        if (bron == QLatin1String("xlsx")) {
            auto wb = Workbook::create({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
            wb->sheet(3).setText(5, 2, QStringLiteral("Span"));
            wb->saveAs(p);
        } else {
            // QFINDTESTDATA looks for the file beside the test sources.
            QVERIFY(QFile::copy(QFINDTESTDATA("data/klein.xls"), p));
        }
        auto wb = Workbook::open(p);
        QCOMPARE(int(wb->format()), format);
        QCOMPARE(wb->sheet(3).text(5, 2), b5);
    }

    // A legacy binary workbook, read through freexl; saving it gives xlsx.
    void legacyXls_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        // Sheet, row, column and the expected text in klein.xls.
        QTest::newRow("text") << 1 << 1 << 1 << "Hallo";
        QTest::newRow("whole") << 1 << 1 << 2 << "12";
        QTest::newRow("decimal") << 1 << 1 << 3 << "9.5";
        QTest::newRow("afrikaans") << 2 << 1 << 1 << "ê ë ô";
        QTest::newRow("negative") << 2 << 2 << 2 << "-0.25";
        QTest::newRow("markup") << 2 << 3 << 3 << "<&>";
        QTest::newRow("large") << 2 << 4 << 1 << "1234567";
        QTest::newRow("third sheet") << 3 << 5 << 2 << "Span";
        QTest::newRow("third sheet name") << 3 << 5 << 3 << "Hoërskool Noord";
        QTest::newRow("empty") << 3 << 1 << 1 << "";
        // Far beyond the data the cell still reads as empty, not as an error.
        QTest::newRow("far empty") << 3 << 1000 << 85 << "";
    }
    void legacyXls()
    {
        QFETCH(int, sheet);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, text);
        const QString src = QFINDTESTDATA("data/klein.xls");
        QVERIFY(!src.isEmpty());
        // The hash before and after shows that neither reading nor saving changes the source.
        const QByteArray before = fileHash(src);
        auto wb = Workbook::open(src);
        QCOMPARE(wb->format(), Workbook::Format::Biff);
        QCOMPARE(wb->sheetCount(), 3);
        QCOMPARE(wb->sheetName(2), QStringLiteral("Twee"));
        QCOMPARE(wb->sheet(sheet).text(row, col), text);
        QVERIFY(!wb->isModified());
        // A change to a Biff workbook, then a save. The output starts with "PK", the zip
        // signature, so it is xlsx whatever its name.
        wb->sheet(1).setText(20, 1, QStringLiteral("bygevoeg"));
        const QString out = pad(QStringLiteral("klein-uit.xls"));
        wb->saveAs(out);
        QCOMPARE(fileHash(src), before);
        QVERIFY(fileBytes(out).startsWith("PK"));
        auto back = Workbook::open(out);
        QCOMPARE(back->format(), Workbook::Format::Xlsx);
        // The saved copy keeps what was read as well as the new cell.
        QCOMPARE(back->sheet(sheet).text(row, col), text);
        QCOMPARE(back->sheet(1).text(20, 1), QStringLiteral("bygevoeg"));
    }

    // A legacy workbook's formula cells (LibreOffice "MS Excel 97"; freexl
    // gives every one of them as empty) read as the results the file keeps,
    // as the xlsx reader reads them: in the value reader and in the model.
    // An error value is a cell that cannot be read.
    void legacyFormulaResults_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("waarde"); // the value reader's text
        QTest::addColumn<QString>("model");  // the model's ("-": a number shown by its format)
        // col is a column of row 2 on sheet "Formules". waarde is the value reader's text, model
        // is the model's text.
        QTest::newRow("text =A1") << 1 << "Jan" << "Jan";
        QTest::newRow("number =B1+1") << 2 << "14" << "14";
        // A time result reads by its number format. The model's text for it is not compared ("-").
        QTest::newRow("time by its format") << 3 << "0:52.4" << "-";
        // The error value is also the one unreadable cell the test checks below.
        QTest::newRow("error =1/0") << 4 << "#DIV/0!" << "#DIV/0!";
        QTest::newRow("boolean") << 5 << "True" << "True";
        QTest::newRow("empty text") << 6 << "" << "";
        QTest::newRow("text beyond Latin-1") << 7 << QString::fromUtf8("ŉ Hoërskool") << QString::fromUtf8("ŉ Hoërskool");
        QTest::newRow("decimal") << 8 << "1.625" << "1.625";
    }
    void legacyFormulaResults()
    {
        QFETCH(int, col);
        QFETCH(QString, waarde);
        QFETCH(QString, model);
        const QString src = QFINDTESTDATA("data/formules.xls");
        QVERIFY(!src.isEmpty());
        // Every sheet, 2 rows by 8 columns.
        const auto w = workbook::Waardes::lees(src, {{workbook::Waardes::kElkeBlad, 2, 8}});
        QCOMPARE(w.sheetName(1), QStringLiteral("Formules"));
        QCOMPARE(w.text(1, 2, col), waarde);
        // Only D2 (#DIV/0!) is unreadable, whichever column the data row tests.
        QCOMPARE(w.onleesbaar().size(), size_t(1));
        QCOMPARE(w.onleesbaar()[0].col, 4);
        QCOMPARE(w.onleesbaar()[0].teks, QStringLiteral("#DIV/0!"));
        // Except where the data row gives "-", the model must read the same results as the value
        // reader.
        if (model != QLatin1String("-"))
            QCOMPARE(Workbook::open(src)->sheet(1).text(2, col), model);
    }

    // A text result whose STRING record is not where BIFF keeps it is no
    // empty cell: the value reader names the cell, the model refuses the
    // file naming the sheet and cell.
    void legacyFormulaWithoutResult()
    {
        QByteArray d = fileBytes(QFINDTESTDATA("data/formules.xls"));
        // The first STRING record (the result "Jan" of A2) made a record
        // that BIFF does not know.
        const qsizetype at = d.indexOf(QByteArray("\x07\x02\x06\x00\x03\x00\x00Jan", 10));
        // The search pattern holds zero bytes, which is why its length 10 is given; a failed
        // search would make the patch below meaningless.
        QVERIFY(at > 0);
        // Only the first two bytes at that place are overwritten; the rest of the file stays as it
        // was.
        d[at] = '\xFF';
        d[at + 1] = '\x0F';
        const QString p = pad(QStringLiteral("sonder-uitslag.xls"));
        writeFile(p, d);
        // Sheet 1, 2 rows by 8 columns.
        const auto w = workbook::Waardes::lees(p, {{1, 2, 8}});
        QCOMPARE(w.text(1, 2, 1), QString());
        // Two unreadable cells, with A2 first and carrying no text.
        QCOMPARE(w.onleesbaar().size(), size_t(2));
        QCOMPARE(w.onleesbaar()[0].col, 1);
        QCOMPARE(w.onleesbaar()[0].teks, QString());
        // G2 comes after the lost result and still reads, so the reader goes on past it.
        QCOMPARE(w.text(1, 2, 7), QString::fromUtf8("ŉ Hoërskool"));
        try {
            // The model refuses the whole file as Damaged, and its detail names the place as
            // "Formules!A2".
            Workbook::open(p);
            QFAIL("opened");
        } catch (const Error &e) {
            QCOMPARE(int(e.kind()), int(Error::Damaged));
            QVERIFY2(e.detail().contains(QStringLiteral("Formules!A2")), qPrintable(e.detail()));
        }
    }

    // Files that are no workbook give the error and are left as they are.
    void unreadable_data()
    {
        // kind is the Error kind expected. Each row writes its own file, named after soort.
        QTest::addColumn<QString>("soort");
        QTest::addColumn<int>("kind");
        QTest::newRow("text file") << "text" << int(Error::NotWorkbook);
        QTest::newRow("empty file") << "empty" << int(Error::NotWorkbook);
        // cut and garbled both start from a real 200-row workbook.
        QTest::newRow("cut zip") << "cut" << int(Error::Damaged);
        QTest::newRow("garbled zip") << "garbled" << int(Error::Damaged);
        QTest::newRow("zip without workbook") << "plainzip" << int(Error::NotWorkbook);
        QTest::newRow("broken OLE2") << "ole" << int(Error::Damaged);
        QTest::newRow("missing") << "missing" << int(Error::Missing);
        QTest::newRow("folder") << "folder" << int(Error::Missing);
    }
    void unreadable()
    {
        QFETCH(QString, soort);
        QFETCH(int, kind);
        const QString p = pad(QStringLiteral("sleg-%1.xls").arg(soort));
        // Removed first, so no row sees a file left by another.
        QFile::remove(p);
        if (soort == QLatin1String("text")) {
            writeFile(p, "Naam,Van\nJan,Botha\n");
        } else if (soort == QLatin1String("empty")) {
            writeFile(p, QByteArray());
        } else if (soort == QLatin1String("cut") || soort == QLatin1String("garbled")) {
            const QString good = pad(QStringLiteral("goed.xlsx"));
            auto wb = Workbook::create({QStringLiteral("A")});
            for (int r = 1; r <= 200; ++r)
                wb->sheet(1).setText(r, 1, QStringLiteral("ry %1 met 'n bietjie teks").arg(r));
            wb->saveAs(good);
            QByteArray d = fileBytes(good);
            // "cut" keeps only the first half of the bytes. "garbled" XORs every seventh byte with
            // 0x5A, from offset 200 up to 300 bytes before the end; the first 200 and the last 300
            // bytes stay as they were.
            if (soort == QLatin1String("cut"))
                d.truncate(d.size() / 2);
            else
                for (qsizetype i = 200; i < d.size() - 300; i += 7)
                    d[i] = char(d[i] ^ 0x5A);
            writeFile(p, d);
        } else if (soort == QLatin1String("plainzip")) {
            // A valid zip that holds no workbook part.
            writeZip(p, {{QStringLiteral("lees.txt"), QByteArray("hallo")}});
        } else if (soort == QLatin1String("ole")) {
            // Eight leading bytes followed by 600 'x' bytes. The row expects Damaged, not
            // NotWorkbook.
            writeFile(p, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, 'x'));
        } else if (soort == QLatin1String("folder")) {
            // A folder at the path is reported as Missing, like no file at all.
            QVERIFY(QDir().mkpath(p));
        }
        // For "missing" and "folder" this gives an empty array, so the check after the open still
        // works.
        const QByteArray before = fileBytes(p);
        try {
            auto wb = Workbook::open(p);
            QFAIL("no error");
        } catch (const Error &e) {
            // An Error carries the kind, the path, a message per language and a what() text; each
            // is checked here.
            QCOMPARE(int(e.kind()), kind);
            QCOMPARE(e.file(), p);
            QVERIFY(e.message(0) != e.message(1));
            // The Afrikaans message (index 0) names the file.
            QVERIFY(e.message(0).contains(QFileInfo(p).fileName()));
            QVERIFY(!QString::fromUtf8(e.what()).isEmpty());
        }
        QCOMPARE(fileBytes(p), before);
        // A failed open creates nothing, so the missing file is still missing afterwards.
        QCOMPARE(QFileInfo(p).exists(), soort != QLatin1String("missing"));
    }

    // A worksheet that cannot be read, a position without a sheet, a cell
    // outside the sheet, a target that cannot be written, a closed workbook.
    void failures()
    {
        const QString p = pad(QStringLiteral("halfsleg.xlsx"));
        auto parts = handParts();
        // Sheet 2's part becomes malformed XML: its row is never closed.
        for (auto &part : parts)
            if (part.first == QLatin1String("xl/worksheets/sheet2.xml"))
                part.second = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></sheetData>";
        writeZip(p, parts);
        const QByteArray before = fileBytes(p);
        // Opening still succeeds, because sheet 2 is parsed only when it is asked for.
        auto wb = Workbook::open(p);
        QCOMPARE(wb->sheet(1).text(2, 2), QStringLiteral("Span"));
        // Runs f and returns the kind of the Error it throws, or -1 if it throws none.
        auto kindOf = [](auto f) {
            try {
                f();
            } catch (const Error &e) {
                return int(e.kind());
            }
            return -1;
        };
        // Sheet 2 fails only at this point, when it is first asked for.
        QCOMPARE(kindOf([&] { wb->sheet(2); }), int(Error::Damaged));
        QCOMPARE(kindOf([&] { wb->sheet(3); }), int(Error::NoSheet));
        // Sheets count from 1; in a two-sheet workbook neither 0 nor 3 exists.
        QCOMPARE(kindOf([&] { wb->sheet(0); }), int(Error::NoSheet));
        // Row 0, and column 16385 one past XFD, are outside the sheet.
        QCOMPARE(kindOf([&] { wb->sheet(1).text(0, 1); }), int(Error::BadCell));
        QCOMPARE(kindOf([&] { wb->sheet(1).setText(1, 16385, QStringLiteral("x")); }), int(Error::BadCell));
        // Saving into a folder that does not exist fails and leaves no file behind.
        QCOMPARE(kindOf([&] { wb->saveAs(pad(QStringLiteral("geen/gids/uit.xls"))); }), int(Error::WriteFailed));
        QVERIFY(!QFile::exists(pad(QStringLiteral("geen/gids/uit.xls"))));
        wb->close();
        // After close, every access throws Closed.
        QCOMPARE(kindOf([&] { wb->sheet(1); }), int(Error::Closed));
        QCOMPARE(fileBytes(p), before);

        // A save that fails leaves an existing target as it was.
        const QString target = pad(QStringLiteral("bestaan.xls"));
        // The target is planted here and then copied into the locked folder below.
        writeFile(target, "ou inhoud");
        QFile(target).setPermissions(QFileDevice::ReadOwner);
        auto wb2 = Workbook::create({QStringLiteral("A")});
        const QString ro = pad(QStringLiteral("slotgids"));
        QDir().mkpath(ro);
        QFile::copy(target, ro + QStringLiteral("/bestaan.xls"));
        // The folder gets read and search rights but no write right.
        QFile(ro).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // A user who can still write there cannot show the failure. The folder's rights are
        // restored before skipping, so dir can be removed afterwards.
        if (QFileInfo(ro).isWritable()) {
            QFile(ro).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("running as a user that writes everywhere");
        }
        // The save into the locked folder fails, and the file already there keeps its bytes.
        QCOMPARE(kindOf([&] { wb2->saveAs(ro + QStringLiteral("/bestaan.xls")); }), int(Error::WriteFailed));
        QCOMPARE(fileBytes(ro + QStringLiteral("/bestaan.xls")), QByteArray("ou inhoud"));
        // Rights are restored, so the temporary dir can be cleaned up.
        QFile(ro).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // The team workbook templates: sheets, labels of sheet 2, relay rows of
    // sheet 3, item headings of sheets 4 and 5.
    void teamTemplates_data()
    {
        QTest::addColumn<QString>("leer");
        QTest::addColumn<QStringList>("etikette");
        QTest::addColumn<QStringList>("koppe");
        QTest::addColumn<bool>("en");
        // etikette are the labels expected in B5:B15, koppe the headings in row 2, columns 1 to 5
        // of sheets 4 and 5. en selects the English texts.
        QTest::newRow("Span.xls") << "Span.xls"
                                  << QStringList{"Spannaam", "Afkorting (6 letters)", "Spanbestuurder", "Adres (reël 1)",
                                                 "Adres (reël 2)", "Plek", "Poskode", "Telefoon", "Faks", "Selfoon", "E-posadres"}
                                  << QStringList{"Nommer", "Ouderdom", "Naam", "Van", "ID-nommer"} << false;
        QTest::newRow("Team.xls") << "Team.xls"
                                  << QStringList{"Team name", "Abbreviation (6 letters)", "Team manager", "Address (line 1)",
                                                 "Address (line 2)", "Town", "Postal code", "Telephone", "Fax", "Cell phone",
                                                 "E-mail address"}
                                  << QStringList{"Number", "Age", "Name", "Surname", "ID number"} << true;
    }
    void teamTemplates()
    {
        QFETCH(QString, leer);
        QFETCH(QStringList, etikette);
        QFETCH(QStringList, koppe);
        QFETCH(bool, en);
        const QString p = QDir(gids).filePath(leer);
        // "PK" shows the template is an xlsx zip despite its .xls name.
        QVERIFY(fileBytes(p).startsWith("PK"));
        auto wb = Workbook::open(p);
        QCOMPARE(wb->sheetCount(), 5);
        for (int r = 5; r <= 15; ++r) {
            // Labels in column B, and the value column C beside each one is empty.
            QCOMPARE(wb->sheet(2).text(r, 2), etikette[r - 5]);
            QCOMPARE(wb->sheet(2).text(r, 3), QString());
        }
        // Relays: ages 6 to 25 in C3:C22, headings over F to Q.
        Worksheet &s3 = wb->sheet(3);
        // Row 3 holds age 6 and row 22 holds age 25, that is r + 3.
        for (int r = 3; r <= 22; ++r)
            QCOMPARE(s3.text(r, 3), QString::number(r + 3));
        QCOMPARE(s3.text(2, 4), en ? QStringLiteral("Boys") : QStringLiteral("Seuns"));
        QCOMPARE(s3.text(2, 5), en ? QStringLiteral("Girls") : QStringLiteral("Dogters"));
        QCOMPARE(s3.text(2, 6), en ? QStringLiteral("4x100m Relay") : QStringLiteral("4x100m Aflos"));
        QCOMPARE(s3.text(2, 17), en ? QStringLiteral("Swedish Relay") : QStringLiteral("Sweedse Aflos"));
        // The whole relay block D3:Q22 is empty.
        for (int r = 3; r <= 22; ++r)
            for (int c = 4; c <= 17; ++c)
                QCOMPARE(s3.text(r, c), QString());
        // Athletes: headings in row 2, the first athlete row empty.
        struct Kop { int kol; const char *af, *eng; };
        // Spot checks of item headings and their columns, from 100m in column 6 to the relays near
        // the right end.
        const Kop items[] = {{6, "100m", "100m"},          {22, "Verspring", "Long Jump"}, {30, "75m", "75m"},
                             {15, "1000m Stap", "1000m Walk"}, {29, "Hamer", "Hammer"},   {71, "4x100m Aflos", "4x100m Relay"},
                             {82, "Sweedse Aflos", "Swedish Relay"}};
        for (int blad = 4; blad <= 5; ++blad) {
            Worksheet &s = wb->sheet(blad);
            for (int c = 1; c <= 5; ++c)
                QCOMPARE(s.text(2, c), koppe[c - 1]);
            for (const Kop &k : items)
                QCOMPARE(s.text(2, k.kol), QString::fromUtf8(en ? k.eng : k.af));
            // Every column from 6 to 85 (CG) has a heading and column 86 has none, so a block 85
            // columns wide covers a whole row.
            for (int c = 6; c <= 85; ++c)
                QVERIFY(!s.text(2, c).isEmpty());
            QCOMPARE(s.text(2, 86), QString());
            // Row 3, the first athlete row, is empty in every column.
            for (int c = 1; c <= 85; ++c)
                QCOMPARE(s.text(3, c), QString());
        }
        // Sheets 4 and 5 differ in A1.
        QVERIFY(wb->sheet(4).text(1, 1) != wb->sheet(5).text(1, 1));
    }

    // The draw card templates: the code in A1 and every value cell free.
    void cardTemplates_data()
    {
        QTest::addColumn<QString>("leer");
        QTest::addColumn<int>("kode");
        QTest::addColumn<QList<int>>("kolomme"); // item, time, numbers, round, abbreviation
        // Veld1, Baan1 and Baan2 share the same columns, and the two Baan templates also share
        // code 4.
        QTest::newRow("Veld1") << "Veld1.xls" << 1 << QList<int>{14, 10, 13, 17, 24};
        QTest::newRow("Veld2") << "Veld2.xls" << 2 << QList<int>{19, 11, 17, 23, 31};
        QTest::newRow("Veld3") << "Veld3.xls" << 3 << QList<int>{30, 12, 26, 39, 48};
        QTest::newRow("Baan1") << "Baan1.xls" << 4 << QList<int>{14, 10, 13, 17, 24};
        QTest::newRow("Baan2") << "Baan2.xls" << 4 << QList<int>{14, 10, 13, 17, 24};
    }
    void cardTemplates()
    {
        QFETCH(QString, leer);
        QFETCH(int, kode);
        QFETCH(QList<int>, kolomme);
        const QString p = QDir(gids).filePath(leer);
        QVERIFY(fileBytes(p).startsWith("PK"));
        auto wb = Workbook::open(p);
        Worksheet &s = wb->sheet(1);
        QCOMPARE(s.text(1, 1), QString::number(kode));
        const int item = kolomme[0], tyd = kolomme[1], nom = kolomme[2], rondte = kolomme[3], afk = kolomme[4];
        // Cells to be filled, as row and column. Each must be empty and, except in column 4, must
        // have a non-empty label just to its left.
        const QList<QPair<int, int>> waardes = {{5, 4}, {5, item}, {7, 7}, {7, tyd}, {7, nom}, {7, rondte},
                                                {9, 7}, {9, tyd}, {9, item}};
        for (const auto &w : waardes) {
            QVERIFY2(s.text(w.first, w.second).isEmpty(), qPrintable(workbook::SelVerwysing(w.first, w.second)));
            if (w.second != 4)
                QVERIFY(!s.text(w.first, w.second - 1).isEmpty()); // its label
        }
        // The abbreviation columns have headings in row 4 and are empty from row 5 to row 40.
        QVERIFY(!s.text(4, afk).isEmpty());
        QVERIFY(!s.text(4, afk + 1).isEmpty());
        for (int r = 5; r <= 40; ++r) {
            QCOMPARE(s.text(r, afk), QString());
            QCOMPARE(s.text(r, afk + 1), QString());
        }
        // Where numbers and names go, from row 13 down, columns A, D, E, G and H are empty.
        for (int r = 13; r <= 60; ++r)
            for (int c : {1, 4, 5, 7, 8})
                QCOMPARE(s.text(r, c), QString());
        // The heading above the name column.
        QCOMPARE(s.text(12, 7), QStringLiteral("Naam / Name"));
    }

    // A card template prints one card on one A4 page, its labels whole.
    void cardTemplatesPrint_data()
    {
        QTest::addColumn<QString>("leer");
        for (const char *l : {"Veld1.xls", "Veld2.xls", "Veld3.xls", "Baan1.xls", "Baan2.xls"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void cardTemplatesPrint()
    {
        QFETCH(QString, leer);
        // Skipped when LibreOffice or pdftotext is not installed.
        if (toets::Soffice().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("LibreOffice Calc or pdftotext is not installed");
        // toets::Omskakel converts with LibreOffice and returns the output path, or an empty
        // string when nothing was written.
        const QString uit = toets::Omskakel(QDir(gids).filePath(leer), QStringLiteral("pdf"), pad(QStringLiteral("pdf")));
        QVERIFY2(!uit.isEmpty(), "LibreOffice wrote nothing");
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {uit});
        QVERIFY(info.waitForFinished(60000));
        const QString i = QString::fromUtf8(info.readAllStandardOutput());
        // Exactly one page.
        QVERIFY2(i.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(i));
        QVERIFY2(i.contains(QStringLiteral("841.89 x 595.304 pts (A4)")), qPrintable(i)); // A4 on its side
        QProcess teks;
        teks.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), uit, QStringLiteral("-")});
        QVERIFY(teks.waitForFinished(60000));
        const QString t = QString::fromUtf8(teks.readAllStandardOutput());
        // pdftotext -layout keeps each label's words together, so a label cut by a page or cell
        // edge would not match.
        for (const char *etiket : {"Datum / Date:", "Tyd / Time:", "Rondte / Round:", "Groep / Group:", "Ouderdom / Age:",
                                   "Rekords / Records:", "Sleutel / Key", "Reeks / Heat", "Span / Team", "Plek / Place",
                                   "Afk / Abbr", "Spanne / Teams"})
            QVERIFY2(t.contains(QLatin1String(etiket)), etiket);
    }

    // Seed times, ID numbers and the team's details are text in the team templates, so that a
    // spreadsheet keeps what is typed there.
    void teamTemplatesTextColumns()
    {
        // Reads each team template's parts straight from the zip rather than through the model, to
        // see the style index of each cell.
        for (const char *leer : {"Span.xls", "Team.xls"}) {
            QByteArray stylesXml, s2, s3, s4;
            // The error pointer is null; only whether zip_open returns a handle is checked.
            zip_t *za = zip_open(QFile::encodeName(QDir(gids).filePath(QLatin1String(leer))).constData(), ZIP_RDONLY, nullptr);
            QVERIFY(za);
            auto deel = [za](const char *n) {
                QByteArray d;
                zip_file_t *f = zip_fopen(za, n, 0);
                char buf[65536];
                // Reads in 64 KB pieces until zip_fread returns 0 or an error. A missing part
                // gives an empty array.
                for (zip_int64_t r; f && (r = zip_fread(f, buf, sizeof buf)) > 0;)
                    d.append(buf, qsizetype(r));
                if (f)
                    zip_fclose(f);
                return d;
            };
            stylesXml = deel("xl/styles.xml");
            s2 = deel("xl/worksheets/sheet2.xml");
            s3 = deel("xl/worksheets/sheet3.xml");
            s4 = deel("xl/worksheets/sheet4.xml");
            // zip_close on an archive opened read only writes nothing.
            zip_close(za);
            // The style of a cell, and whether that style is the text format.
            auto teks = [&](const QByteArray &blad, const QString &ref) {
                // Finds the s attribute right after the reference. A cell without one, or a cell
                // absent from the part, counts as not text.
                const QRegularExpression c(QStringLiteral("<c r=\"%1\" s=\"(\\d+)\"").arg(ref));
                const auto m = c.match(QString::fromUtf8(blad));
                if (!m.hasMatch())
                    return false;
                const QString st = QString::fromUtf8(stylesXml);
                // The n-th <xf> after "<cellXfs" is style n, counting from 0.
                const int xfs = int(st.indexOf(QLatin1String("<cellXfs")));
                QRegularExpression xf(QStringLiteral("<xf\\b[^>]*>"));
                auto it = xf.globalMatch(st, xfs);
                for (int i = 0; it.hasNext(); ++i) {
                    const QString x = it.next().captured();
                    // Built-in format 49 is the text format "@".
                    if (i == m.captured(1).toInt())
                        return x.contains(QLatin1String("numFmtId=\"49\""));
                }
                return false;
            };
            // E is the ID column of the athlete sheet, and E1000 shows that the format reaches row
            // 1000.
            QVERIFY2(teks(s4, QStringLiteral("E3")), leer);
            QVERIFY2(teks(s4, QStringLiteral("E1000")), leer);
            // F3 and Q22 are the corners of the relay block.
            QVERIFY2(teks(s3, QStringLiteral("F3")), leer);
            QVERIFY2(teks(s3, QStringLiteral("Q22")), leer);
            // Column B, the age, stays a number.
            QVERIFY2(!teks(s4, QStringLiteral("B3")), leer);
            // The team's details from the manager down: postal code and
            // telephone numbers keep their leading zeros.
            for (int r = 7; r <= 15; ++r)
                QVERIFY2(teks(s2, QStringLiteral("C%1").arg(r)), leer);
        }
    }

    // A card as the draw cards fill it: italic red add-below line.
    void cardFilled()
    {
        const QString t = QDir(gids).filePath(QStringLiteral("Veld2.xls"));
        const QByteArray before = fileHash(t);
        auto wb = Workbook::open(t);
        Worksheet &s = wb->sheet(1);
        // A1 gets the card's code as a number.
        s.setNumber(1, 1, 2);
        s.setText(5, 4, QStringLiteral("Byeenkoms / Meeting: Interhoër (Pretoria)"));
        s.setText(5, 19, QStringLiteral("1000m Stap / 1000m Walk"));
        s.setText(7, 17, QStringLiteral("12 (25, 31)"));
        const QStringList name = {QStringLiteral("Jan Botha"), QStringLiteral("Anké Nel")};
        int r = 13;
        // Rows 13 and 14 get a number and a name, so r ends at 15.
        for (const QString &n : name) {
            s.setText(r, 1, QString::number(r * 7));
            s.setText(r, 7, n);
            ++r;
        }
        s.setText(r, 7, QStringLiteral("Voeg onder by/Add new below"));
        // Not bold, italic, colour 3 and a last field of 0. The check below expects the styles
        // part to hold an italic font with indexed colour 10.
        s.setFont(r, 7, workbook::Font{false, true, 3, 0});
        // A2 gets 16, the row after the add-below line.
        s.setNumber(2, 1, r + 1);
        s.setText(5, 31, QStringLiteral("HSN"));
        s.setText(5, 32, QStringLiteral("Hoërskool Noord"));
        const QString out = pad(QStringLiteral("I-012-1000St-M-14-Fin.xls"));
        wb->saveAs(out);
        // The template stays as it was.
        QCOMPARE(fileHash(t), before);
        const Parts b = zipParts(out);
        const QByteArray styles = b.value(QStringLiteral("xl/styles.xml"));
        QVERIFY(styles.contains("<font><i/><color indexed=\"10\"/>"));
        auto back = Workbook::open(out);
        QCOMPARE(back->sheet(1).text(15, 7), QStringLiteral("Voeg onder by/Add new below"));
        QCOMPARE(back->sheet(1).text(2, 1), QStringLiteral("16"));
        // Row 12's heading "Naam / Name" comes through the fill unchanged.
        QCOMPARE(back->sheet(1).text(14, 7), QStringLiteral("Anké Nel"));
        QCOMPARE(back->sheet(1).text(12, 7), QStringLiteral("Naam / Name"));
        QCOMPARE(back->sheet(1).text(5, 32), QStringLiteral("Hoërskool Noord"));
    }

    // The value reader: the text a person reads by each cell's number
    // format, shared strings, and only the block asked for.
    void valueReader_data()
    {
        QTest::addColumn<QString>("cell");  // the <c> inside row 1 of sheet 1
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("getal");
        // 0.0026064814814814815 days is 225.2 s, which is 3 minutes 45.2 seconds.
        QTest::newRow("time mm:ss.0") << "<c r=\"A1\" s=\"1\"><v>0.0026064814814814815</v></c>" << "3:45.2" << false;
        // 0.044270833333333336 days is 3825 s, which is 1 hour, 3 minutes and 45 seconds.
        QTest::newRow("time [h]:mm:ss built in") << "<c r=\"A1\" s=\"2\"><v>0.044270833333333336</v></c>" << "1:03:45" << false;
        // Serial day 40301 under built-in format 14 reads as an ISO date.
        QTest::newRow("date built in") << "<c r=\"A1\" s=\"3\"><v>40301</v></c>" << "2010-05-03" << false;
        // Style 4 is the text format, yet a number stored there reads as its digits and stays a
        // number.
        QTest::newRow("number in a text column") << "<c r=\"A1\" s=\"4\"><v>801015000087</v></c>" << "801015000087" << true;
        QTest::newRow("number with decimals format") << "<c r=\"A1\" s=\"5\"><v>12.5</v></c>" << "12.5" << true;
        QTest::newRow("general") << "<c r=\"A1\"><v>801015000087</v></c>" << "801015000087" << true;
        // "0000" pads 81 to four digits.
        QTest::newRow("postal code 0000") << "<c r=\"A1\" s=\"7\"><v>81</v></c>" << "0081" << true;
        // The phone layout's spaces are left out, while its zeros pad 825550000 to ten digits.
        QTest::newRow("phone 000 000 0000") << "<c r=\"A1\" s=\"8\"><v>825550000</v></c>" << "0825550000" << true;
        // A quoted " h" is literal text, not an hour, so 7 stays a plain number.
        QTest::newRow("quoted h is no time") << "<c r=\"A1\" s=\"6\"><v>7</v></c>" << "7" << true;
        // Shared string 1 of kShared, with its phonetic run left out.
        QTest::newRow("shared string") << "<c r=\"A1\" t=\"s\"><v>1</v></c>" << "Hoërskool " << false;
        QTest::newRow("inline string") << "<c r=\"A1\" t=\"inlineStr\"><is><t>0801</t></is></c>" << "0801" << false;
    }
    void valueReader()
    {
        QFETCH(QString, cell);
        QFETCH(QString, tekst);
        QFETCH(bool, getal);
        const QString p = eenSel(cell);
        // Each block is {sheet, rows, columns}: sheet 1 is read to 2 rows and 3 columns, and sheet
        // 2 to 1 row and 2 columns.
        const auto w = workbook::Waardes::lees(p, {{1, 2, 3}, {2, 1, 2}});
        QCOMPARE(w.sheetCount(), 2);
        QCOMPARE(w.text(1, 1, 1), tekst);
        QCOMPARE(w.isNumber(1, 1, 1), getal);
        // Outside the block: not read.
        QCOMPARE(w.text(1, 1, 26), QString());
        QCOMPARE(w.text(1, 3, 1), QString());
        QCOMPARE(w.text(2, 1, 1), QStringLiteral("Span"));
        QCOMPARE(w.text(2, 1, 2), QStringLiteral("Hoërskool "));
        try {
            // A block for a sheet the file lacks throws NoSheet.
            workbook::Waardes::lees(p, {{3, 1, 1}});
            QFAIL("sheet 3");
        } catch (const Error &e) {
            QCOMPARE(int(e.kind()), int(Error::NoSheet));
        }
    }

    // Formula cells give the result the file keeps; an error value, a
    // formula without a result, or a number kept for a formula that gives
    // a text (it joins texts, it is a text constant, it calls a text
    // function) is a cell that cannot be read, never an empty one or that
    // number. The cell tells that it holds a formula, and whether its
    // format is text.
    void valueReaderFormulaCells_data()
    {
        using O = workbook::Waardes::Onleesbaar;
        // soort is the expected Onleesbaar kind, or -1. teksFormaat says whether the cell's style
        // is the text format (s="4").
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("soort"); // -1: readable
        QTest::addColumn<bool>("teksFormaat");
        QTest::newRow("number") << "<c r=\"A1\"><f>B1+1</f><v>14</v></c>" << "14" << -1 << false;
        QTest::newRow("text") << "<c r=\"A1\" t=\"str\"><f>CK3</f><v>Jan</v></c>" << "Jan" << -1 << false;
        // A text formula whose kept result is empty reads as empty and is not unreadable.
        QTest::newRow("empty text") << "<c r=\"A1\" t=\"str\"><f>\"\"</f><v></v></c>" << "" << -1 << false;
        QTest::newRow("error value") << "<c r=\"A1\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>" << "#DIV/0!" << int(O::Foutwaarde) << false;
        // An <f> with no <v> leaves no result to give.
        QTest::newRow("no result kept") << "<c r=\"A1\"><f>B1</f></c>" << "" << int(O::SonderUitslag) << false;
        // A join of texts with the number 0 kept: that number cannot be the result.
        QTest::newRow("texts joined, 0 kept") << "<c r=\"A1\" s=\"4\"><f>\"Mnr. \"&amp;\"Formule\"</f><v>0</v></c>" << "0"
                                              << int(O::GetalVirTeks) << true;
        // The same join with its text kept reads normally.
        QTest::newRow("texts joined, text kept") << "<c r=\"A1\" s=\"4\" t=\"str\"><f>\"Mnr. \"&amp;\"Formule\"</f><v>Mnr. Formule</v></c>"
                                                 << "Mnr. Formule" << -1 << true;
        QTest::newRow("text constant, 0 kept") << "<c r=\"A1\"><f>(\"Mnr\")</f><v>0</v></c>" << "0" << int(O::GetalVirTeks) << false;
        // The t="n" attribute does not save a text function's kept 0.
        QTest::newRow("text function, 0 kept") << "<c r=\"A1\" t=\"n\"><f>_xlfn.CONCAT(B1,\"x\")</f><v>0</v></c>" << "0"
                                               << int(O::GetalVirTeks) << false;
        // & inside a comparison gives a number result, so the kept 1 stands.
        QTest::newRow("texts compared") << "<c r=\"A1\"><f>\"a\"&amp;B1=\"ab\"</f><v>1</v></c>" << "1" << -1 << false;
        // & inside a string literal is no join.
        QTest::newRow("& inside a text") << "<c r=\"A1\"><f>LEN(\"a&amp;b\")+0</f><v>3</v></c>" << "3" << -1 << false;
        // A number formula in a text-formatted cell reads as its number.
        QTest::newRow("number in a text cell") << "<c r=\"A1\" s=\"4\"><f>B1+1</f><v>14</v></c>" << "14" << -1 << true;
    }
    void valueReaderFormulaCells()
    {
        QFETCH(QString, cell);
        QFETCH(QString, tekst);
        QFETCH(int, soort);
        QFETCH(bool, teksFormaat);
        const auto w = workbook::Waardes::lees(eenSel(cell), {{1, 2, 3}});
        QCOMPARE(w.text(1, 1, 1), tekst);
        // There is either no unreadable cell or exactly one, and then it is A1 with the text that
        // was kept.
        QCOMPARE(w.onleesbaar().size(), size_t(soort < 0 ? 0 : 1));
        if (soort >= 0) {
            QCOMPARE(w.onleesbaar()[0].row, 1);
            QCOMPARE(w.onleesbaar()[0].col, 1);
            QCOMPARE(w.onleesbaar()[0].teks, tekst);
            QCOMPARE(int(w.onleesbaar()[0].soort), soort);
        }
        // isFormula is expected to be true exactly where the expected text is not empty, so the
        // two rows with empty text expect no formula.
        QCOMPARE(w.isFormula(1, 1, 1), !tekst.isEmpty());
        QCOMPARE(w.hasTextFormat(1, 1, 1), teksFormaat);
        // Z1 holds a plain value.
        QVERIFY(!w.isFormula(1, 1, 26));
    }

    // Text formulas that LibreOffice saved as "MS Excel 97" in cells
    // formatted as text (data/teksformules.xls, written by LibreOffice from
    // data/teksformules.fods): it keeps the number 0 for them, with no text. A
    // number kept for a formula whose last token joins texts, is a text
    // or calls a text function (a shared formula's too) cannot be read;
    // the same formula in a cell of the general format keeps its text, and
    // a formula that gives a number or refers to a cell reads as its
    // number, telling that it is a formula in a cell formatted as text.
    void legacyTextFormulaKeptNumber()
    {
        using O = workbook::Waardes::Onleesbaar;
        const QString src = QFINDTESTDATA("data/teksformules.xls");
        QVERIFY(!src.isEmpty());
        // Sheet 1, 3 rows by 6 columns.
        const auto w = workbook::Waardes::lees(src, {{1, 3, 6}});
        QStringList onleesbaar;
        // Each unreadable cell as "reference text kind", for example "A1 0 " followed by the
        // number of GetalVirTeks.
        for (const O &o : w.onleesbaar())
            onleesbaar << QStringLiteral("%1 %2 %3").arg(workbook::SelVerwysing(o.row, o.col), o.teks).arg(int(o.soort));
        const QString g = QString::number(int(O::GetalVirTeks));
        // A1 ="Mnr. "&"Formule" (shared with A2 and A3), C1 =LEFT("Mnr. Formule";3), E1 ="Mnr".
        QCOMPARE(onleesbaar, (QStringList{"A1 0 " + g, "C1 0 " + g, "E1 0 " + g, "A2 0 " + g, "A3 0 " + g}));
        // B1 is the same join in a cell of the general format, and it keeps "Mnr. Formule".
        QCOMPARE(w.text(1, 1, 2), QStringLiteral("Mnr. Formule"));
        QVERIFY(w.isFormula(1, 1, 2) && !w.hasTextFormat(1, 1, 2) && !w.isNumber(1, 1, 2));
        // D1 =1+2 and F1 =B1 (whose text it did not keep).
        for (const auto &[kol, teks] : {std::pair<int, const char *>{4, "3"}, {6, "0"}}) {
            // D1 gives a number and F1 refers to a cell. Both read as numbers, and both report the
            // text format.
            QCOMPARE(w.text(1, 1, kol), QLatin1String(teks));
            QVERIFY(w.isFormula(1, 1, kol) && w.hasTextFormat(1, 1, kol) && w.isNumber(1, 1, kol));
        }
        // B2: the number 81 as a value.
        QCOMPARE(w.text(1, 2, 2), QStringLiteral("81"));
        // B2 is a value, not a formula.
        QVERIFY(!w.isFormula(1, 2, 2));
    }

    // A file larger than a team workbook can be is refused before it is
    // read, with a message that says so.
    void valueReaderTooLarge()
    {
        const QString p = pad(QStringLiteral("groot.xlsx"));
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("PK\x03\x04");
        // resize pads with zero bytes up to 70 MB, so only the first four bytes carry any content.
        // The test expects TooLarge rather than Damaged.
        QVERIFY(f.resize(70LL * 1024 * 1024));
        f.close();
        try {
            workbook::Waardes::lees(p, {{2, 6, 3}});
            QFAIL("read");
        } catch (const Error &e) {
            QCOMPARE(int(e.kind()), int(Error::TooLarge));
            // Both languages say why the file was refused.
            QVERIFY2(e.message(1).startsWith(QStringLiteral("The workbook is too large to read")), qPrintable(e.message(1)));
            QVERIFY2(e.message(0).startsWith(QStringLiteral("Die sigblad is te groot om te lees")), qPrintable(e.message(0)));
        }
    }

    // Hostile workbooks, each read in a child process capped at 500 MB and
    // 5 s of processor time: every one is refused at once with a message
    // that says why, or read inside the budget.
    void hostileWorkbooks_data()
    {
        // waarom is a piece of the English message that a refusal must contain.
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("soort"); // -1 read, else the Error kind
        QTest::addColumn<QString>("waarom");
        const int groot = int(Error::TooLarge);
        // spasies.xlsx holds 300 MB of blanks between sheetData and row 3 of sheet 4.
        QTest::newRow("blanks before rows") << "spasies.xlsx" << groot << "one piece in xl/worksheets/sheet4.xml is longer than 1 MB";
        // spasies4.xlsx holds four sheets of 100 MB each, in 1004-byte filler pieces. No single
        // piece is long; only the total is too large.
        QTest::newRow("blanks in small pieces, four sheets") << "spasies4.xlsx" << groot << "it unpacks to more than 96 MB";
        // teken.xlsx holds one text of 300 MB of 'a' in C5 of sheet 2.
        QTest::newRow("one huge token") << "teken.xlsx" << groot << "one piece in xl/worksheets/sheet2.xml is longer than 1 MB";
        // eienskap.xlsx gives row 3 an attribute value of 300 MB of '>'.
        QTest::newRow("one huge attribute") << "eienskap.xlsx" << groot << "longer than 1 MB";
        // The filler "a&amp;<!---->" is 13 bytes. 5041 copies make a 65533-byte filler, and 60 MB
        // gives 62914560 / 65533 = 960 of them: one cell's text cut into small pieces by entities
        // and empty comments.
        QTest::newRow("one cell's text in small pieces") << "entiteite.xlsx" << groot << "longer than 1 MB";
        // One part of 1000 rows by 61 columns, with 60000 blanks after each row (about 60 MB), is
        // named by all five sheets, so reading each sheet unpacks it again.
        QTest::newRow("repeated sheets") << "herhaal.xlsx" << groot << "it unpacks to more than 96 MB";
        // The "<c/>" filler gives 16384 copies per 64 KB and 4800 of those, which is 78643200
        // empty cells in sheet 4's row 3.
        QTest::newRow("zip bomb of cells") << "bom.xlsx" << groot << "it holds more than 16 million pieces of XML";
        // 90000 sheets all point at sheet 2's part and must still be read within the caps.
        QTest::newRow("many sheets") << "baie.xlsx" << -1 << "";
        // Two sheets of 1000 rows by 800 numbered cells, far more than a team holds, that must
        // still be read.
        QTest::newRow("wide team workbook") << "breed.xlsx" << -1 << "";
        QTest::newRow("self-naming DIFAT, count 1") << "difat1.xls" << groot << "a sector chain runs in a circle";
        QTest::newRow("self-naming DIFAT, count 1000") << "difat1000.xls" << groot << "a sector chain runs in a circle";
        QTest::newRow("oversized DIMENSIONS") << "dimensies.xls" << groot << "its worksheets declare more than 2097152 cells";
        // 8192 × 85 = 696320 cells per sheet, and 2088960 for three sheets, just under 2097152.
        // The refused file declares 65536 × 256 = 16777216 per sheet.
        QTest::newRow("DIMENSIONS at the bound") << "grens.xls" << -1 << "";
        QTest::newRow("legacy workbook") << "klein.xls" << -1 << "";
    }
    void hostileWorkbooks()
    {
        QFETCH(QString, naam);
        QFETCH(int, soort);
        QFETCH(QString, waarom);
        // Each hostile file gets its own name in vyandig/.
        const QString p = pad(QStringLiteral("vyandig/") + naam);
        QDir().mkpath(pad(QStringLiteral("vyandig")));
        const qint64 mb = 1024 * 1024;
        // A small real row after the filler, so the part would be valid if it were read to the
        // end.
        const QByteArray ry3 = "<row r=\"3\"><c r=\"B3\"><v>13</v></c></row>";
        // Only the sheet-4 part is replaced; the other four keep their defaults.
        if (naam == QLatin1String("spasies.xlsx"))
            SkryfVyfBlaaie(p, {{QStringLiteral("xl/worksheets/sheet4.xml"), Herhaal(kBladKop, " ", 300 * mb, ry3 + kBladStert)}});
        else if (naam == QLatin1String("spasies4.xlsx")) {
            std::map<QString, Vul> v;
            // Sheets 2 to 5 each get a filler of "<x/>" and 1000 blanks.
            for (int i = 2; i <= 5; ++i)
                v[QStringLiteral("xl/worksheets/sheet%1.xml").arg(i)] =
                    Herhaal(kBladKop, "<x/>" + QByteArray(1000, ' '), 100 * mb, ry3 + kBladStert);
            SkryfVyfBlaaie(p, v);
        } else if (naam == QLatin1String("teken.xlsx"))
            SkryfVyfBlaaie(p, {{QStringLiteral("xl/worksheets/sheet2.xml"),
                                Herhaal(kBladKop + "<row r=\"5\"><c r=\"C5\" t=\"inlineStr\"><is><t>", "a", 300 * mb,
                                        "</t></is></c></row>" + kBladStert)}});
        else if (naam == QLatin1String("eienskap.xlsx"))
            SkryfVyfBlaaie(p, {{QStringLiteral("xl/worksheets/sheet4.xml"),
                                Herhaal(kBladKop + "<row r=\"3\" x=\"", ">", 300 * mb, "\"></row>" + kBladStert)}});
        else if (naam == QLatin1String("entiteite.xlsx"))
            SkryfVyfBlaaie(p, {{QStringLiteral("xl/worksheets/sheet4.xml"),
                                Herhaal(kBladKop + "<row r=\"3\"><c r=\"C3\" t=\"inlineStr\"><is><t>", "a&amp;<!---->", 60 * mb,
                                        "</t></is></c></row>" + kBladStert)}});
        else if (naam == QLatin1String("herhaal.xlsx"))
            SkryfVyfBlaaie(p, {{QStringLiteral("xl/worksheets/sheet1.xml"), Heel(DigteRye(1000, 61, 60000))}},
                           QStringList(5, QStringLiteral("worksheets/sheet1.xml")));
        else if (naam == QLatin1String("bom.xlsx"))
            SkryfVyfBlaaie(p, {{QStringLiteral("xl/worksheets/sheet4.xml"),
                                Herhaal(kBladKop + "<row r=\"3\">", "<c/>", 300 * mb, "</row>" + kBladStert)}});
        else if (naam == QLatin1String("baie.xlsx"))
            SkryfVyfBlaaie(p, {}, QStringList(90000, QStringLiteral("worksheets/sheet2.xml")));
        else if (naam == QLatin1String("breed.xlsx")) {
            // Athletes' rows read whole, with numbers far to the right: a
            // workbook much larger than a team holds that still passes.
            QByteArray blad = DigteRye(1000, 800);
            // 1000 rows of 800 numbered cells come to between 24 and 30 MB per part, and the part
            // is given to both sheets 4 and 5.
            QVERIFY(blad.size() > 24 * mb && blad.size() < 30 * mb);
            SkryfVyfBlaaie(p, {{QStringLiteral("xl/worksheets/sheet4.xml"), Heel(blad)},
                               {QStringLiteral("xl/worksheets/sheet5.xml"), Heel(blad)}});
        } else {
            QByteArray d = fileBytes(QFINDTESTDATA("data/klein.xls"));
            // The patches below are made for this exact file, so a changed test file stops the
            // test here.
            QVERIFY(d.size() == 6656);
            if (naam.startsWith(QLatin1String("difat"))) {
                // One more sector that names itself as the next DIFAT sector.
                const quint32 s = quint32((d.size() - 512) / 512);
                // s = (6656 - 512) / 512 = 12: the number the appended 512-byte sector gets when
                // the first 512 bytes are not counted.
                QByteArray sektor(512, '\xFF');
                // The sector's last four bytes name sector s, the sector itself.
                SetU32(sektor, 508, s);
                d += sektor;
                // The header words at 0x44 and 0x48 get the sector's number and the count that the
                // row's name gives.
                SetU32(d, 0x44, s);
                SetU32(d, 0x48, naam == QLatin1String("difat1.xls") ? 1 : 1000);
            } else if (naam == QLatin1String("dimensies.xls") || naam == QLatin1String("grens.xls")) {
                // Each sheet's DIMENSIONS declares 65536 rows of 256 columns,
                // or 8192 rows of 85 (three sheets just inside the bound).
                const bool grens = naam == QLatin1String("grens.xls");
                int n = 0;
                // Every match of the four-byte pattern is patched, and exactly three are expected,
                // one per sheet.
                for (qsizetype at = d.indexOf(QByteArray("\x00\x02\x0e\x00", 4)); at >= 0;
                     at = d.indexOf(QByteArray("\x00\x02\x0e\x00", 4), at + 4), ++n) {
                    // 8192 or 65536 is written at at + 8, and bytes 14 and 15 make 85 or 256 as a
                    // 16-bit value, least significant byte first.
                    SetU32(d, at + 8, grens ? 8192 : 65536);
                    d[at + 14] = char(grens ? 85 : 0);
                    d[at + 15] = char(grens ? 0 : 1);
                }
                QCOMPARE(n, 3);
            }
            writeFile(p, d);
        }
        // Even with hundreds of MB inside, the file itself stays small.
        QVERIFY(QFileInfo(p).size() < 64 * mb);

        QProcess kind;
        // The same test binary, started in child mode. .xls files, which have three sheets, are
        // read with "3" and all other files with "span".
        kind.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--lees-onder-perk"), p, p.endsWith(QLatin1String(".xls")) ? QStringLiteral("3") : QStringLiteral("span")});
        // The cap is of processor time: on a busy machine the child may take
        // much longer on the clock, so this only catches a child that hangs.
        if (!kind.waitForFinished(180000)) {
            // A child that is still running is killed and waited for before the test fails.
            kind.kill();
            kind.waitForFinished();
            QFAIL("the reading did not end within three minutes");
        }
        // Standard output holds the child's key lines.
        const QString uit = QString::fromUtf8(kind.readAllStandardOutput());
        // A child ended by a signal, or one exiting with any other code, went past a cap. Its
        // stdout and stderr go into the failure message.
        QVERIFY2(kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0,
                 qPrintable(QStringLiteral("the reading ran past its cap of 5 s of processor time or 500 MB (%1): %2 %3")
                                .arg(kind.exitStatus() == QProcess::CrashExit ? QStringLiteral("killed") : QString::number(kind.exitCode()),
                                     uit, QString::fromUtf8(kind.readAllStandardError()))));
        // Each line is split at its first blank into key and rest. Lines without a blank are
        // skipped, and a repeated key keeps its last value.
        QMap<QString, QString> r;
        for (const QString &l : uit.split(QLatin1Char('\n')))
            if (l.contains(QLatin1Char(' ')))
                r[l.section(QLatin1Char(' '), 0, 0)] = l.section(QLatin1Char(' '), 1);
        // One line of figures per file in the test log, whether the file was read or refused.
        qInfo().noquote() << QStringLiteral("%1: %2 KB file, %3 in %4 ms of processor time, peak %5 MB, %6 progress calls; %7")
                                 .arg(naam)
                                 .arg(QFileInfo(p).size() / 1024)
                                 .arg(r.value(QStringLiteral("uitslag")) == QLatin1String("gelees") ? QStringLiteral("read")
                                                                                                    : QStringLiteral("refused"))
                                 .arg(r.value(QStringLiteral("cpu")), r.value(QStringLiteral("mb")), r.value(QStringLiteral("vordering")),
                                      r.value(QStringLiteral("en")));
        // "gelees" for a file to be read, otherwise the number of the Error kind. "geheue" matches
        // neither.
        QCOMPARE(r.value(QStringLiteral("uitslag")), soort < 0 ? QStringLiteral("gelees") : QString::number(soort));
        // The peak resident size must also stay under 500 MB.
        QVERIFY(r.value(QStringLiteral("mb")).toLongLong() < 500);
        if (soort >= 0) {
            QVERIFY2(r.value(QStringLiteral("en")).contains(waarom), qPrintable(r.value(QStringLiteral("en"))));
            // The Afrikaans message starts the way every refusal's message starts.
            QVERIFY2(r.value(QStringLiteral("af")).startsWith(QStringLiteral("Die sigblad is ")), qPrintable(r.value(QStringLiteral("af"))));
        }
    }

    // Cells as LibreOffice writes them when a person types them: a time is
    // read as the time typed, an ID typed as a number as its digits, a date
    // as a date; in xlsx and in the legacy binary format.
    void libreOfficeTypedCells_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("verwag");
        // A3 is the number 801015000087, A4 is text with a leading zero and A7 is a time under one
        // minute. Both formats expect the same texts for A1:A7.
        const QStringList xlsx{"3:45.2", "1:03:45", "801015000087", "0801015000087", "2010-05-03", "12.5", "0:52.4"};
        QTest::newRow("xlsx") << "xlsx" << xlsx;
        QTest::newRow("xls") << "xls:MS Excel 97" << xlsx;
    }
    void libreOfficeTypedCells()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, verwag);
        if (toets::Soffice().isEmpty())
            QSKIP("LibreOffice Calc is not installed");
        // A toets::FodsBlad maps {row, column} to a cell.
        toets::FodsBlad b;
        b[{1, 1}] = toets::FodsTyd(0, 3, 45.2);
        b[{2, 1}] = toets::FodsTyd(1, 3, 45);
        b[{3, 1}] = toets::FodsGetal(801015000087.0);
        b[{4, 1}] = toets::FodsTeks(QStringLiteral("0801015000087"));
        b[{5, 1}] = toets::FodsDatum(QStringLiteral("2010-05-03"));
        b[{6, 1}] = toets::FodsGetal(12.5);
        b[{7, 1}] = toets::FodsTyd(0, 0, 52.4);
        const QString bron = pad(QStringLiteral("getik.fods"));
        writeFile(bron, toets::Fods({QStringLiteral("Een")}, {b}));
        // The output folder name is built from the first four letters of the filter: "getik-xlsx"
        // or "getik-xls:".
        const QString uit = toets::Omskakel(bron, filter, pad(QStringLiteral("getik-") + filter.left(4)));
        QVERIFY2(!uit.isEmpty(), "LibreOffice wrote nothing");
        // Sheet 1, 10 rows by 3 columns.
        const auto w = workbook::Waardes::lees(uit, {{1, 10, 3}});
        QStringList is;
        for (int r = 1; r <= 7; ++r)
            is << w.text(1, r, 1);
        QCOMPARE(is, verwag);
        // 12.5 stays a number, while the time in A1 reads as text.
        QVERIFY(w.isNumber(1, 6, 1));
        QVERIFY(!w.isNumber(1, 1, 1));
    }

    // LibreOffice reads what we write: the first sheet as csv.
    void libreOfficeReadsIt()
    {
        if (toets::Soffice().isEmpty())
            QSKIP("LibreOffice Calc is not installed");
        auto wb = Workbook::create({QStringLiteral("Een"), QStringLiteral("Twee")});
        Worksheet &s = wb->sheet(1);
        s.setText(1, 1, QStringLiteral("Hoër <&> \"skool\""));
        s.setNumber(2, 2, 12.5);
        s.setNumber(3, 3, 7);
        s.setText(4, 4, QStringLiteral("ê ë ô"));
        // The name contains a blank, and the .xls name still gives xlsx content.
        const QString out = pad(QStringLiteral("lo/Vir LO.xls"));
        QDir().mkpath(pad(QStringLiteral("lo")));
        wb->saveAs(out);
        // LibreOffice's CSV export filter with its option string. The lines checked below expect
        // comma-separated fields and doubled quotes.
        const QString uit = toets::Omskakel(out, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), pad(QStringLiteral("lo")));
        // Omskakel names the output after the input, with the new extension, in the given folder.
        QCOMPARE(uit, pad(QStringLiteral("lo/Vir LO.csv")));
        const QByteArray csv = fileBytes(uit);
        QVERIFY(!csv.isEmpty());
        const QList<QByteArray> lines = csv.split('\n');
        QVERIFY(lines.size() >= 4);
        // The quotes inside the text come out doubled.
        QVERIFY2(lines[0].startsWith("\"Hoër <&> \"\"skool\"\"\""), lines[0].constData());
        // Empty leading cells show as commas: B2 gives ",12.5".
        QVERIFY2(lines[1].startsWith(",12.5"), lines[1].constData());
        QVERIFY2(lines[2].startsWith(",,7"), lines[2].constData());
        QVERIFY2(lines[3].startsWith(",,,ê ë ô"), lines[3].constData());
    }
};

// Started with "--lees-onder-perk path kind", the binary reads the file and exits before any
// QCoreApplication exists. Any other start runs the tests.
int main(int argc, char **argv)
{
    // The child branch comes first, so its caps apply to a process that has done nothing else yet.
    if (argc >= 4 && qstrcmp(argv[1], "--lees-onder-perk") == 0)
        return LeesOnderPerk(argv[2], argv[3]);
    QCoreApplication app(argc, argv);
    // qExec takes the command-line arguments, so single test functions or data rows can be chosen
    // there.
    TstWorkbook tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_workbook.moc"
