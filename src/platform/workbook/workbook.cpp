/*
 * Implements workbook errors and their two-language messages, the column-letter helpers, and an
 * in-memory xlsx model. Workbook::open checks the file's first bytes and either unpacks a zip
 * whole into entries or passes a legacy binary file to loadBiff. load then finds the workbook part
 * through its relationships, lists the worksheets in order and reads the shared strings. A sheet
 * is parsed only on its first sheet() call: its sheetData becomes rows of cells, each keeping its
 * source XML, while the text around sheetData is kept verbatim. Setters mark the sheet and book
 * dirty, and close drops every part so later checked calls throw Closed.
 */
#include "platform/workbook/workbook.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <set>
#include <zip.h>

#include "platform/workbook/deel.h"

namespace workbook {

using namespace deel;

namespace {

// Bounds on what a workbook file may make us read.
constexpr qint64 kMaxFile = 64LL * 1024 * 1024;     // the file itself
// Bounds for Workbook::load, checked against the sizes the zip declares before anything is
// unpacked; these are separate from the Begroting budget.
constexpr qint64 kMaxPart = 96LL * 1024 * 1024;     // one part, unpacked
constexpr qint64 kMaxTotal = 384LL * 1024 * 1024;   // all parts, unpacked
constexpr zip_int64_t kMaxEntries = 20000;
constexpr int kMaxSharedStrings = 4 * 1024 * 1024;

const QString kRelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kMainNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");

// Gives the message template for a kind, with %1 for the file, in English when `en` is set and
// otherwise in Afrikaans; Closed, and any value outside the listed cases, falls through to the
// text after the switch.
QString kindText(Error::Kind k, bool en)
{
    switch (k) {
    case Error::Missing:
        return en ? QStringLiteral("The file cannot be found or read: %1")
                  : QStringLiteral("Die lêer kan nie gevind of gelees word nie: %1");
    case Error::NotWorkbook:
        return en ? QStringLiteral("The file is not a workbook: %1")
                  : QStringLiteral("Die lêer is nie 'n sigblad nie: %1");
    case Error::Damaged:
        return en ? QStringLiteral("The workbook is damaged and cannot be read: %1")
                  : QStringLiteral("Die sigblad is beskadig en kan nie gelees word nie: %1");
    case Error::NoSheet:
        return en ? QStringLiteral("The workbook does not have the worksheet asked for: %1")
                  : QStringLiteral("Die sigblad het nie die verlangde werkblad nie: %1");
    case Error::BadCell:
        return en ? QStringLiteral("A cell outside the worksheet was asked for in %1")
                  : QStringLiteral("'n Sel buite die werkblad is gevra in %1");
    case Error::WriteFailed:
        return en ? QStringLiteral("The workbook could not be saved: %1")
                  : QStringLiteral("Die sigblad kon nie gestoor word nie: %1");
    case Error::TooLarge:
        return en ? QStringLiteral("The workbook is too large to read (it holds more than a team workbook can): %1")
                  : QStringLiteral("Die sigblad is te groot om te lees (dit hou meer as wat 'n spansigblad kan): %1");
    case Error::Closed:
        break;
    }
    return en ? QStringLiteral("The workbook is already closed: %1")
              : QStringLiteral("Die sigblad is reeds gesluit: %1");
}

// The first `units` UTF-16 units of a text (the spreadsheet's own measure
// of a sheet name), never ending inside a surrogate pair.
QString leftUnits(const QString &s, qsizetype units)
{
    // For example, "abc" followed by an emoji, cut to 4 units, leaves a, b, c and a lone high
    // surrogate, so the last unit is chopped and "abc" is returned.
    QString t = s.left(units);
    if (!t.isEmpty() && t.back().isHighSurrogate())
        t.chop(1);
    return t;
}

QString sanitizeSheetName(QString n)
{
    static const QString bad = QStringLiteral("[]:*?/\\");
    for (QChar &c : n)
        if (bad.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    n = leftUnits(n, 31);
    while (n.startsWith(QLatin1Char('\'')))
        n.remove(0, 1);
    if (n.isEmpty())
        n = QStringLiteral("Sheet");
    return n;
}

// An empty sheet whose empty sheetData element lets Worksheet::parse find both ends; create marks
// only the first sheet selected, which matches its activeTab of 0.
QByteArray newSheetXml(bool selected)
{
    return QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
               "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
               "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
               "<dimension ref=\"A1\"/><sheetViews><sheetView ")
        + (selected ? "tabSelected=\"1\" " : "")
        + "workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/><sheetData/>"
          "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
          "</worksheet>";
}

} // namespace


// --- Error ------------------------------------------------------------------

Error::Error(Kind kind, const QString &file, const QString &detail)
    : std::runtime_error((kindText(kind, true).arg(file)
                          + (detail.isEmpty() ? QString() : QStringLiteral(" (") + detail + QLatin1Char(')')))
                             .toStdString()),
      m_kind(kind), m_file(file), m_detail(detail)
{
}

// Keeps the Fout's rede, which message() passes to leer::Boodskap for WriteFailed.
Error::Error(Kind kind, const QString &file, const leer::Fout &fout) : Error(kind, file, fout.detail)
{
    m_rede = fout.rede;
}

// The runtime_error text is built from the English detail by the delegated constructor, and
// m_detail is then replaced by the Afrikaans one.
Error::Error(Kind kind, const QString &file, const QString &detailAf, const QString &detailEn)
    : Error(kind, file, detailEn)
{
    m_detail = detailAf;
    m_detailEn = detailEn;
}

// A taal of 0 gives Afrikaans and any other value gives English. The file is named by its file
// name, or by the whole path when that name is empty. The English detail is used only when it was
// given.
QString Error::message(int taal) const
{
    if (m_kind == WriteFailed) {
        const QString naam = QFileInfo(m_file).fileName().isEmpty() ? m_file : QFileInfo(m_file).fileName();
        return leer::Boodskap(taal != 0 ? QStringLiteral("The workbook %1 could not be saved").arg(naam)
                                        : QStringLiteral("Die sigblad %1 kon nie gestoor word nie").arg(naam),
                              {m_rede, m_detail}, taal);
    }
    QString t = kindText(m_kind, taal != 0).arg(QFileInfo(m_file).fileName().isEmpty() ? m_file
                                                                                       : QFileInfo(m_file).fileName());
    const QString &detail = taal != 0 && !m_detailEn.isEmpty() ? m_detailEn : m_detail;
    if (!detail.isEmpty())
        t += QStringLiteral(" (") + detail + QLatin1Char(')');
    return t;
}

// Bijective base 26: for col 28, (27 % 26) = 1 gives 'B' and col becomes 27 / 26 = 1, then 0 gives
// 'A', so the result is "AB"; col 26 gives just "Z". Out of range it gives "".
QString KolomLetters(int col)
{
    if (col < 1 || col > kMaxKolomme)
        return QString();
    QString s;
    while (col > 0) {
        const int r = (col - 1) % 26;
        s.prepend(QChar('A' + r));
        col = (col - 1) / 26;
    }
    return s;
}

// For example, row 3 and col 28 give "AB3"; a column out of range leaves only the row's digits.
QString SelVerwysing(int row, int col)
{
    return KolomLetters(col) + QString::number(row);
}

// --- Worksheet ----------------------------------------------------------------

Worksheet::Worksheet(Workbook *book, int position, const QString &part)
    : m_book(book), m_position(position), m_part(part)
{
}

Worksheet::~Worksheet() = default;

// The name is kept by the book, not by the sheet.
QString Worksheet::name() const
{
    return m_book->sheetName(m_position);
}

// Parses only what lies inside the first sheetData into m_rows. Rows and cells must strictly
// ascend and stay within kMaxRye and kMaxKolomme, or the sheet is Damaged.
void Worksheet::parse(const QByteArray &xmlData, const QStringList &shared)
{
    const QString xml = fromUtf8Part(xmlData);
    QXmlStreamReader x(xml);
    qsizetype sdStart = -1, sdEnd = -1;
    int curRow = 0;
    Row *row = nullptr;
    int lastCol = 0;
    while (!x.atEnd()) {
        // The offset is taken before the token is read, so it marks where that start tag begins;
        // it is used both for sdStart and for the cell's raw slice.
        const qsizetype prev = x.characterOffset();
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement && x.name() == QLatin1String("sheetData") && sdStart < 0) {
            sdStart = prev;
            // The prefix of sheetData, for example "x:", is kept so that written rows and cells
            // can use the same prefix.
            m_ns = x.prefix().isEmpty() ? QString() : x.prefix().toString() + QLatin1Char(':');
            m_ns8 = m_ns.toUtf8();
        } else if (t == QXmlStreamReader::EndElement && x.name() == QLatin1String("sheetData") && sdEnd < 0 && sdStart >= 0) {
            sdEnd = x.characterOffset();
        } else if (t == QXmlStreamReader::StartElement && sdStart >= 0 && sdEnd < 0 && x.name() == QLatin1String("row")) {
            // A row without r takes the next number; an r that is not an integer becomes -1 and so
            // fails the range check.
            int r = curRow + 1;
            QString attrs;
            for (const QXmlStreamAttribute &a : x.attributes()) {
                if (a.qualifiedName() == QLatin1String("r")) {
                    bool ok = false;
                    r = a.value().toInt(&ok);
                    if (!ok)
                        r = -1;
                } else if (a.qualifiedName() != QLatin1String("spans")) {
                    // The row's other attributes, apart from spans, are kept escaped so they can
                    // be written back.
                    attrs += QLatin1Char(' ') + a.qualifiedName().toString() + QStringLiteral("=\"")
                             + esc(a.value().toString()) + QLatin1Char('"');
                }
            }
            // For example, a row r="5" after row 5 or row 7 is refused, because each row must come
            // after the previous one.
            if (r < 1 || r > kMaxRye || r <= curRow)
                throw Error(Error::Damaged, m_book->m_path, m_part);
            curRow = r;
            row = &m_rows[r];
            row->attrs = attrs.toUtf8();
            lastCol = 0;
        } else if (t == QXmlStreamReader::StartElement && row && x.name() == QLatin1String("c")) {
            Cell c;
            const auto a = x.attributes();
            // A cell without r takes the column after the previous cell; one with r must name the
            // current row.
            int r = curRow, col = lastCol + 1;
            if (a.hasAttribute(QLatin1String("r"))) {
                if (!parseRef(a.value(QLatin1String("r")).toString(), r, col) || r != curRow)
                    throw Error(Error::Damaged, m_book->m_path, m_part);
            }
            if (col < 1 || col > kMaxKolomme || col <= lastCol)
                throw Error(Error::Damaged, m_book->m_path, m_part);
            lastCol = col;
            const QString type = a.value(QLatin1String("t")).toString();
            // An s attribute that is not an integer gives style 0.
            if (a.hasAttribute(QLatin1String("s")))
                c.style = a.value(QLatin1String("s")).toInt();
            QString v, inl;
            // The v and f children are consumed whole by readElementText and skipCurrentElement,
            // so only the c element's own end tag lowers depth to 0.
            int depth = 1;
            while (depth > 0 && !x.atEnd()) {
                const auto ct = x.readNext();
                if (ct == QXmlStreamReader::StartElement) {
                    if (x.name() == QLatin1String("v"))
                        v = x.readElementText(QXmlStreamReader::IncludeChildElements);
                    else if (x.name() == QLatin1String("f")) {
                        c.formula = true;
                        x.skipCurrentElement();
                    } else if (x.name() == QLatin1String("is"))
                        inl = readStringItem(x);
                    else
                        x.skipCurrentElement();
                } else if (ct == QXmlStreamReader::EndElement) {
                    --depth;
                }
            }
            // The cell's exact source text, from its start tag to its end, so an unchanged cell
            // can be written back as it was read.
            c.raw = QStringView(xml).mid(prev, x.characterOffset() - prev).toUtf8();
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int i = v.trimmed().toInt(&ok);
                // A shared-string index that is not a number or is out of range gives an empty
                // text.
                c.value = ok && i >= 0 && i < shared.size() ? shared[i] : QString();
            } else if (type == QLatin1String("inlineStr")) {
                c.value = inl;
            } else if (type == QLatin1String("b")) {
                // "1" or "true" gives "True", any other non-empty value gives "False", and an
                // empty value stays empty.
                c.value = v.trimmed().isEmpty() ? QString()
                          : v.trimmed() == QLatin1String("1") || v.trimmed() == QLatin1String("true") ? QStringLiteral("True")
                                                                                                      : QStringLiteral("False");
            } else if (type == QLatin1String("str") || type == QLatin1String("e") || type == QLatin1String("d")) {
                // A formula's text result, an error code such as "#REF!", or a date given as text
                // is kept as written.
                c.value = v;
            } else if (!v.isEmpty()) {
                // With no known type the value is taken as a number; text that does not parse is
                // kept as it is and is not flagged as a number.
                bool ok = false;
                const double d = v.trimmed().toDouble(&ok);
                c.value = ok ? numberText(d) : v;
                c.number = ok;
            }
            // The cell is stored even when it has no value, so a styled empty cell keeps its raw
            // text.
            row->cells[col] = c;
        }
    }
    if (x.hasError() || sdStart < 0 || sdEnd < 0)
        throw Error(Error::Damaged, m_book->m_path, m_part);
    // The prefix ends before the sheetData start tag and the suffix begins after its end tag, so
    // writing rebuilds the whole sheetData element in between.
    m_prefix = xml.left(sdStart);
    m_suffix = xml.mid(sdEnd);
}

// The book must be open and the cell must lie within the sheet; the BadCell detail is "row, col".
void Worksheet::check(int row, int col) const
{
    m_book->checkOpen();
    if (row < 1 || row > kMaxRye || col < 1 || col > kMaxKolomme)
        throw Error(Error::BadCell, m_book->m_path, QStringLiteral("%1, %2").arg(row).arg(col));
}

QString Worksheet::text(int row, int col) const
{
    check(row, col);
    const auto r = m_rows.find(row);
    if (r == m_rows.end())
        return QString();
    const auto c = r->second.cells.find(col);
    return c == r->second.cells.end() ? QString() : c->second.value;
}

bool Worksheet::isNumber(int row, int col) const
{
    check(row, col);
    const auto r = m_rows.find(row);
    if (r == m_rows.end())
        return false;
    const auto c = r->second.cells.find(col);
    return c != r->second.cells.end() && c->second.number;
}

// Creates the cell if it is absent. Overwriting a cell that held a formula sets m_formulaReplaced.
Worksheet::Cell &Worksheet::cellFor(int row, int col)
{
    Cell &c = m_rows[row].cells[col];
    if (c.formula)
        m_formulaReplaced = true;
    return c;
}

// Clearing raw makes the cell be written from its fields instead of its source text; the formula
// flag is dropped with it.
void Worksheet::markWritten(Cell &c, Cell::Vorm vorm)
{
    c.raw.clear();
    c.vorm = vorm;
    c.formula = false;
    c.written = true;
    m_dirty = true;
    m_book->m_structureDirty = true;
}

void Worksheet::setNumber(int row, int col, double value)
{
    check(row, col);
    // A NaN or infinite value is refused with the cell's name, such as "B3", before the cell is
    // created, so a refusal leaves the sheet unchanged.
    if (!std::isfinite(value))
        throw Error(Error::BadCell, m_book->m_path, SelVerwysing(row, col));
    Cell &c = cellFor(row, col);
    markWritten(c, Cell::Vorm::Getal);
    c.getal = value;
    c.value = numberText(value);
    c.number = true;
}

void Worksheet::setText(int row, int col, const QString &value)
{
    check(row, col);
    Cell &c = cellFor(row, col);
    // An empty text is written as an empty cell of form Leeg; the cell is not removed.
    markWritten(c, value.isEmpty() ? Cell::Vorm::Leeg : Cell::Vorm::Teks);
    c.value = value;
    c.number = false;
}

void Worksheet::setValue(int row, int col, const QVariant &value)
{
    // Integer and floating types are written as numbers through double, so integers beyond 2^53
    // are rounded. Every other type, bool included, is written as its toString text; setNumber and
    // setText do the range checks.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        setNumber(row, col, value.toDouble());
        break;
    default:
        setText(row, col, value.toString());
    }
}

// Uses m_rows directly instead of cellFor, so restyling a formula cell does not count as replacing
// it. The new style index is derived from the old one, or from 0 when there is none, before
// c.style is overwritten, and it goes into the s attribute of the cell's raw start tag.
void Worksheet::setFont(int row, int col, const Font &font)
{
    check(row, col);
    Cell &c = m_rows[row].cells[col];
    const int xf = m_book->fontStyle(std::max(c.style, 0), font);
    QByteArray &raw = rou(row, col, c);
    c.style = xf;
    raw = setStartTagAttr(QString::fromUtf8(raw), QStringLiteral("s"), QString::number(xf)).toUtf8();
    m_dirty = true;
    m_book->m_structureDirty = true;
}

// The corners may be given in any order: (3,2) and (1,1) cover rows 1 to 3 and columns 1 to 2.
// Each of those six cells is created even if it is empty, and each one's text style is derived
// from its own style.
void Worksheet::setTextFormat(int row1, int col1, int row2, int col2)
{
    check(row1, col1);
    check(row2, col2);
    for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
        for (int col = std::min(col1, col2); col <= std::max(col1, col2); ++col) {
            Cell &c = m_rows[r].cells[col];
            const int xf = m_book->textStyle(std::max(c.style, 0));
            QByteArray &raw = rou(r, col, c);
            c.style = xf;
            raw = setStartTagAttr(QString::fromUtf8(raw), QStringLiteral("s"), QString::number(xf)).toUtf8();
        }
    m_dirty = true;
    m_book->m_structureDirty = true;
}

// Records the flags only; they take effect when the sheet is written.
void Worksheet::setFitToWidth(bool landscape)
{
    m_book->checkOpen();
    m_fit = true;
    m_landscape = landscape;
    m_dirty = true;
    m_book->m_structureDirty = true;
}

// Only the column is checked, using row 1. For example, a width of 300 becomes 255 and -1 becomes
// 0.
void Worksheet::setColumnWidth(int col, double width)
{
    check(1, col);
    m_widths[col] = std::clamp(width, 0.0, 255.0);
    m_dirty = true;
    m_book->m_structureDirty = true;
}

// The range is normalised, so (3,2) and (1,1) give "A1:B3".
void Worksheet::mergeCells(int row1, int col1, int row2, int col2)
{
    check(row1, col1);
    check(row2, col2);
    m_merges << SelVerwysing(std::min(row1, row2), std::min(col1, col2)) + QLatin1Char(':')
                    + SelVerwysing(std::max(row1, row2), std::max(col1, col2));
    m_dirty = true;
    m_book->m_structureDirty = true;
}

// The highest row holding at least one cell, or 0 when there is none; a row that has attributes
// but no cells is skipped.
int Worksheet::lastRow() const
{
    for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it)
        if (!it->second.cells.empty())
            return it->first;
    return 0;
}

// Takes the last column key of each row that has cells and returns the largest, or 0.
int Worksheet::lastColumn() const
{
    int m = 0;
    for (const auto &[r, row] : m_rows)
        if (!row.cells.empty())
            m = std::max(m, row.cells.rbegin()->first);
    return m;
}

// --- Workbook ------------------------------------------------------------------

Workbook::~Workbook() = default;

// Always throws, so code after a call to it is never reached.
void Workbook::damaged(const QString &detail) const
{
    throw Error(Error::Damaged, m_path, detail);
}

void Workbook::checkOpen() const
{
    if (!m_open)
        throw Error(Error::Closed, m_path);
}

// Matches names case-insensitively and skips directory entries. load refuses names that differ
// only in case, so a loaded file has at most one match.
Workbook::Entry *Workbook::entry(const QString &name)
{
    const QByteArray n = name.toUtf8();
    for (Entry &e : m_entries)
        if (!e.dir && e.name.compare(n, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

const Workbook::Entry *Workbook::entry(const QString &name) const
{
    return const_cast<Workbook *>(this)->entry(name);
}

// A missing part gives an empty array, so callers treat a missing part and an empty one alike.
QByteArray Workbook::partData(const QString &name) const
{
    const Entry *e = entry(name);
    return e ? e->data : QByteArray();
}

// Refuses a path that is not a readable file with Missing, and a file over kMaxFile with
// NotWorkbook before reading it. A zip is then unpacked by load, a compound file goes to loadBiff,
// and anything else is NotWorkbook.
std::unique_ptr<Workbook> Workbook::open(const QString &path)
{
    std::unique_ptr<Workbook> wb(new Workbook);
    wb->m_path = path;
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        throw Error(Error::Missing, path);
    if (f.size() > kMaxFile)
        throw Error(Error::NotWorkbook, path, QStringLiteral("size"));
    const QByteArray head = f.peek(8);
    if (head.startsWith("PK\x03\x04")) {
        // Reading one byte past the bound catches a file that grew after its size was checked.
        const QByteArray data = f.read(kMaxFile + 1);
        f.close();
        if (data.size() > kMaxFile)
            throw Error(Error::NotWorkbook, path, QStringLiteral("size"));
        wb->load(data);
        wb->m_format = Format::Xlsx;
    } else if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
        f.close();
        wb->loadBiff(path);
    } else {
        throw Error(Error::NotWorkbook, path);
    }
    return wb;
}

std::unique_ptr<Workbook> Workbook::create(const QStringList &sheetNames)
{
    QStringList names;
    // Names are sanitised and then made unique, ignoring case. For example, "Data" and "data"
    // become "Data" and "data (2)". The base is cut to 26 units so that a suffix up to " (99)"
    // keeps the name within 31.
    for (const QString &n : sheetNames) {
        QString s = sanitizeSheetName(n);
        const QString base = s;
        for (int i = 2; names.contains(s, Qt::CaseInsensitive); ++i)
            s = leftUnits(base, 26) + QStringLiteral(" (%1)").arg(i);
        names << s;
    }
    if (names.isEmpty())
        names << QStringLiteral("Sheet1");
    std::unique_ptr<Workbook> wb(new Workbook);
    QByteArray types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    QByteArray book =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<bookViews><workbookView activeTab=\"0\"/></bookViews><sheets>";
    QByteArray rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    std::vector<Entry> sheets;
    // Sheet n gets a content-type override, a sheet element with sheetId n and r:id rIdn, a
    // matching relationship, and the part sheetn.xml.
    for (int i = 1; i <= names.size(); ++i) {
        const QByteArray n = QByteArray::number(i);
        types += "<Override PartName=\"/xl/worksheets/sheet" + n
                 + ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        book += "<sheet name=\"" + esc(names[i - 1]).toUtf8() + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n
                + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                  "Target=\"worksheets/sheet" + n + ".xml\"/>";
        sheets.push_back({"xl/worksheets/sheet" + n + ".xml", newSheetXml(i == 1), false});
    }
    types += "</Types>";
    book += "</sheets><calcPr calcId=\"0\"/></workbook>";
    // Styles takes the id after the last sheet: with 3 sheets the sheets use rId1 to rId3 and
    // styles uses rId4.
    rels += "<Relationship Id=\"rId" + QByteArray::number(names.size() + 1)
            + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
              "Target=\"styles.xml\"/></Relationships>";
    wb->m_entries.push_back({"[Content_Types].xml", types, false});
    wb->m_entries.push_back({"_rels/.rels",
                             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                             "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                             "Target=\"xl/workbook.xml\"/></Relationships>",
                             false});
    wb->m_entries.push_back({"xl/workbook.xml", book, false});
    wb->m_entries.push_back({"xl/_rels/workbook.xml.rels", rels, false});
    wb->m_entries.push_back({"xl/styles.xml", kNewStyles, false});
    for (Entry &e : sheets)
        wb->m_entries.push_back(std::move(e));
    // An empty array skips the zip step, so a new book is read from its built entries by the same
    // code as an opened one.
    wb->load(QByteArray());
    wb->m_format = Format::New;
    // A new book counts as modified until it is saved.
    wb->m_structureDirty = true;
    return wb;
}

void Workbook::load(const QByteArray &zipData)
{
    if (!zipData.isEmpty()) {
        zip_error_t ze;
        zip_error_init(&ze);
        zip_source_t *src = zip_source_buffer_create(zipData.constData(), zip_uint64_t(zipData.size()), 0, &ze);
        // ZIP_CHECKCONS makes libzip check the archive's consistency when it opens. The source is
        // freed only when opening fails, since an opened archive owns it.
        zip_t *za = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze) : nullptr;
        if (!za) {
            const QString why = QString::fromUtf8(zip_error_strerror(&ze));
            zip_error_fini(&ze);
            if (src)
                zip_source_free(src);
            damaged(why);
        }
        zip_error_fini(&ze);
        // Discards the read-only archive on every exit from this block, including the throws
        // below.
        struct Closer {
            zip_t *za;
            ~Closer() { zip_discard(za); }
        } closer{za};
        const zip_int64_t n = zip_get_num_entries(za, 0);
        if (n < 0 || n > kMaxEntries)
            damaged(QStringLiteral("entries"));
        qint64 total = 0;
        std::set<QByteArray> seen;
        for (zip_int64_t i = 0; i < n; ++i) {
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(za, zip_uint64_t(i), 0, &st) < 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
                damaged(QString::fromUtf8(zip_strerror(za)));
            Entry e;
            e.name = QByteArray(st.name);
            // Names are compared in lower case, so two entries that differ only in case make the
            // file Damaged.
            if (e.name.isEmpty() || !seen.insert(e.name.toLower()).second)
                damaged(QStringLiteral("entry name"));
            if (e.name.endsWith('/')) {
                e.dir = true;
                m_entries.push_back(std::move(e));
                continue;
            }
            // Each part's declared size is checked against kMaxPart, and the running total against
            // kMaxTotal, before the part is unpacked.
            if (qint64(st.size) > kMaxPart || (total += qint64(st.size)) > kMaxTotal)
                damaged(QStringLiteral("size"));
            zip_file_t *zf = zip_fopen_index(za, zip_uint64_t(i), 0);
            if (!zf)
                damaged(QString::fromUtf8(zip_strerror(za)));
            e.data.resize(qsizetype(st.size));
            zip_int64_t got = 0;
            while (got < zip_int64_t(st.size)) {
                const zip_int64_t r = zip_fread(zf, e.data.data() + got, st.size - zip_uint64_t(got));
                if (r <= 0)
                    break;
                got += r;
            }
            // After the declared size has been read, one more read must return nothing; a short
            // read, extra data or a close error marks that part as Damaged.
            char extra;
            const zip_int64_t more = got == zip_int64_t(st.size) ? zip_fread(zf, &extra, 1) : -1;
            const int closeErr = zip_fclose(zf);
            if (got != zip_int64_t(st.size) || more != 0 || closeErr != 0)
                damaged(QString::fromUtf8(e.name));
            m_entries.push_back(std::move(e));
        }
    }

    // The workbook part, its relationships, sheets, strings and styles.
    const std::vector<Rel> root = parseRels(partData(QStringLiteral("_rels/.rels")));
    // Falls back to xl/workbook.xml when the root relationships name no officeDocument.
    const Rel *office = relOfType(root, "/officeDocument");
    m_workbookPart = office ? resolvePart(QString(), office->target) : QStringLiteral("xl/workbook.xml");
    const QByteArray bookXml = partData(m_workbookPart);
    if (bookXml.isEmpty())
        throw Error(Error::NotWorkbook, m_path, QStringLiteral("xlsx"));
    const std::vector<Rel> rels = parseRels(partData(relsPartOf(m_workbookPart)));
    QXmlStreamReader x(bookXml);
    // Each sheet element needs an un-namespaced name and an id in a relationships namespace. Only
    // an internal relationship of worksheet type adds it, so sheet positions count worksheets
    // only.
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != QLatin1String("sheet"))
            continue;
        QString name, rid;
        for (const QXmlStreamAttribute &a : x.attributes()) {
            if (a.name() == QLatin1String("name") && a.namespaceUri().isEmpty())
                name = a.value().toString();
            else if (a.name() == QLatin1String("id") && (a.namespaceUri() == kRelNs || a.namespaceUri().toString().endsWith(QLatin1String("/relationships"))))
                rid = a.value().toString();
        }
        for (const Rel &r : rels)
            if (r.id == rid && !r.external && r.type.endsWith(QLatin1String("/worksheet")))
                m_refs.push_back({name, resolvePart(m_workbookPart, r.target)});
    }
    if (x.hasError())
        damaged(m_workbookPart);
    // One empty slot per sheet, filled by sheet() on first use.
    m_sheets.resize(m_refs.size());
    if (const Rel *s = relOfType(rels, "/styles"))
        m_stylesPart = resolvePart(m_workbookPart, s->target);
    // Shared strings are kept in file order, so index i is the i-th si element; more than
    // kMaxSharedStrings makes the file Damaged.
    if (const Rel *s = relOfType(rels, "/sharedStrings")) {
        QXmlStreamReader sx(partData(resolvePart(m_workbookPart, s->target)));
        while (!sx.atEnd()) {
            if (sx.readNext() == QXmlStreamReader::StartElement && sx.name() == QLatin1String("si")) {
                if (m_shared.size() >= kMaxSharedStrings)
                    damaged(QStringLiteral("sharedStrings"));
                m_shared << readStringItem(sx);
            }
        }
        if (sx.hasError())
            damaged(QStringLiteral("sharedStrings"));
    }
}

bool Workbook::isModified() const
{
    return m_structureDirty;
}

int Workbook::sheetCount() const
{
    checkOpen();
    return int(m_refs.size());
}

// Positions count from 1; an out-of-range position throws NoSheet with the position as the detail.
QString Workbook::sheetName(int position) const
{
    checkOpen();
    if (position < 1 || position > int(m_refs.size()))
        throw Error(Error::NoSheet, m_path, QString::number(position));
    return m_refs[size_t(position - 1)].name;
}

Worksheet &Workbook::sheet(int position)
{
    checkOpen();
    if (position < 1 || position > int(m_refs.size()))
        throw Error(Error::NoSheet, m_path, QString::number(position));
    auto &slot = m_sheets[size_t(position - 1)];
    // A sheet is parsed on first use and then cached. If parsing throws, the slot stays empty and
    // the next call parses again. The returned reference lasts until close.
    if (!slot) {
        const SheetRef &ref = m_refs[size_t(position - 1)];
        const Entry *e = entry(ref.part);
        if (!e)
            damaged(ref.part);
        std::unique_ptr<Worksheet> ws(new Worksheet(this, position, ref.part));
        ws->parse(e->data, m_shared);
        slot = std::move(ws);
    }
    return *slot;
}

// Copies every part and every parsed sheet, pointing each copied sheet at the new book so that its
// setters mark the copy dirty; unparsed sheets are parsed later from the copied entries.
std::unique_ptr<Workbook> Workbook::copy() const
{
    checkOpen();
    std::unique_ptr<Workbook> wb(new Workbook);
    wb->m_path = m_path;
    wb->m_format = m_format;
    wb->m_entries = m_entries;
    wb->m_workbookPart = m_workbookPart;
    wb->m_stylesPart = m_stylesPart;
    wb->m_refs = m_refs;
    wb->m_shared = m_shared;
    wb->m_fontStyles = m_fontStyles;
    wb->m_stylesDirty = m_stylesDirty;
    wb->m_structureDirty = m_structureDirty;
    wb->m_sheets.resize(m_sheets.size());
    for (size_t i = 0; i < m_sheets.size(); ++i)
        if (m_sheets[i]) {
            wb->m_sheets[i].reset(new Worksheet(*m_sheets[i]));
            wb->m_sheets[i]->m_book = wb.get();
        }
    return wb;
}

void Workbook::close()
{
    // The path and the dirty flags are kept, so errors after closing still name the file.
    m_open = false;
    m_sheets.clear();
    m_entries.clear();
    m_refs.clear();
    m_shared.clear();
}

} // namespace workbook
