#include "platform/workbook/workbook.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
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
constexpr qint64 kMaxPart = 96LL * 1024 * 1024;     // one part, unpacked
constexpr qint64 kMaxTotal = 384LL * 1024 * 1024;   // all parts, unpacked
constexpr zip_int64_t kMaxEntries = 20000;
constexpr int kMaxSharedStrings = 4 * 1024 * 1024;

const QString kRelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kMainNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");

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

QByteArray zipBytes(const std::vector<QByteArray> &names, const std::vector<const QByteArray *> &datas,
                    const std::vector<bool> &dirs, QString &err)
{
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t *src = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!src) {
        err = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return {};
    }
    zip_source_keep(src);
    zip_t *za = zip_open_from_source(src, ZIP_TRUNCATE, &ze);
    if (!za) {
        err = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        zip_source_free(src);
        return {};
    }
    zip_error_fini(&ze);
    bool ok = true;
    for (size_t i = 0; i < names.size() && ok; ++i) {
        if (dirs[i]) {
            ok = zip_dir_add(za, names[i].constData(), ZIP_FL_ENC_GUESS) >= 0;
            continue;
        }
        const QByteArray &d = *datas[i];
        zip_source_t *s = zip_source_buffer(za, d.constData(), zip_uint64_t(d.size()), 0);
        if (!s || zip_file_add(za, names[i].constData(), s, ZIP_FL_ENC_GUESS) < 0) {
            if (s)
                zip_source_free(s);
            ok = false;
        }
    }
    if (!ok || zip_close(za) < 0) {
        err = QString::fromUtf8(zip_strerror(za));
        zip_discard(za);
        zip_source_free(src);
        return {};
    }
    QByteArray out;
    if (zip_source_open(src) == 0) {
        zip_source_seek(src, 0, SEEK_END);
        const zip_int64_t n = zip_source_tell(src);
        zip_source_seek(src, 0, SEEK_SET);
        if (n > 0) {
            out.resize(qsizetype(n));
            if (zip_source_read(src, out.data(), zip_uint64_t(n)) != n)
                out.clear();
        }
        zip_source_close(src);
    }
    zip_source_free(src);
    if (out.isEmpty())
        err = QStringLiteral("zip");
    return out;
}

QString sanitizeSheetName(QString n)
{
    static const QString bad = QStringLiteral("[]:*?/\\");
    for (QChar &c : n)
        if (bad.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    n = n.left(31);
    while (n.startsWith(QLatin1Char('\'')))
        n.remove(0, 1);
    if (n.isEmpty())
        n = QStringLiteral("Sheet");
    return n;
}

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

const QByteArray kNewStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"1\"><font><sz val=\"10\"/><name val=\"Arial\"/><family val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";

// The raw children <child> of the first <parent> block of an XML text, with
// the offset of the parent's closing tag. False when there is no such block
// with a closing tag.
bool rawChildren(const QString &xml, const QString &parent, const QString &child, QStringList &out,
                 qsizetype &parentStart, qsizetype &closeAt)
{
    const QRegularExpression open(QStringLiteral("<(\\w+:)?%1\\b[^>]*?(/?)>").arg(parent));
    const auto m = open.match(xml);
    if (!m.hasMatch() || m.captured(2) == QLatin1String("/"))
        return false;
    parentStart = m.capturedStart();
    const QRegularExpression close(QStringLiteral("</(\\w+:)?%1>").arg(parent));
    const auto c = close.match(xml, m.capturedEnd());
    if (!c.hasMatch())
        return false;
    closeAt = c.capturedStart();
    const QString inner = xml.mid(m.capturedEnd(), closeAt - m.capturedEnd());
    const QRegularExpression item(
        QStringLiteral("<(\\w+:)?%1\\b[^>]*/>|<(\\w+:)?%1\\b[^>]*>.*?</(\\w+:)?%1>").arg(child),
        QRegularExpression::DotMatchesEverythingOption);
    out.clear();
    for (auto it = item.globalMatch(inner); it.hasNext();)
        out << it.next().captured();
    return true;
}

// Adds one child before the parent's closing tag and sets its count.
void appendChild(QString &xml, qsizetype parentStart, qsizetype closeAt,
                 const QString &raw, int newCount)
{
    xml.insert(closeAt, raw);
    const qsizetype tagEnd = xml.indexOf(QLatin1Char('>'), parentStart);
    QString tag = xml.mid(parentStart, tagEnd - parentStart);
    static const QRegularExpression count(QStringLiteral("\\bcount=\"\\d*\""));
    tag.replace(count, QStringLiteral("count=\"%1\"").arg(newCount));
    xml.replace(parentStart, tagEnd - parentStart, tag);
}

// Sets (or adds) an attribute on the start tag at the front of raw.
QString setStartTagAttr(const QString &raw, const QString &name, const QString &value)
{
    qsizetype end = raw.indexOf(QLatin1Char('>'));
    if (end < 0)
        return raw;
    if (raw[end - 1] == QLatin1Char('/'))
        --end;
    QString tag = raw.left(end);
    const QRegularExpression re(QStringLiteral("\\s%1=\"[^\"]*\"").arg(QRegularExpression::escape(name)));
    const QString attr = QStringLiteral(" %1=\"%2\"").arg(name, esc(value));
    if (tag.contains(re))
        tag.replace(re, attr);
    else
        tag += attr;
    return tag + raw.mid(end);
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

QString Error::message(int taal) const
{
    QString t = kindText(m_kind, taal != 0).arg(QFileInfo(m_file).fileName().isEmpty() ? m_file
                                                                                       : QFileInfo(m_file).fileName());
    if (!m_detail.isEmpty())
        t += QStringLiteral(" (") + m_detail + QLatin1Char(')');
    return t;
}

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

QString Worksheet::name() const
{
    return m_book->sheetName(m_position);
}

void Worksheet::parse(const QByteArray &xmlData, const QStringList &shared)
{
    const QString xml = fromUtf8Part(xmlData);
    QXmlStreamReader x(xml);
    qsizetype sdStart = -1, sdEnd = -1;
    int curRow = 0;
    Row *row = nullptr;
    int lastCol = 0;
    while (!x.atEnd()) {
        const qsizetype prev = x.characterOffset();
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement && x.name() == QLatin1String("sheetData") && sdStart < 0) {
            sdStart = prev;
            m_ns = x.prefix().isEmpty() ? QString() : x.prefix().toString() + QLatin1Char(':');
        } else if (t == QXmlStreamReader::EndElement && x.name() == QLatin1String("sheetData") && sdEnd < 0 && sdStart >= 0) {
            sdEnd = x.characterOffset();
        } else if (t == QXmlStreamReader::StartElement && sdStart >= 0 && sdEnd < 0 && x.name() == QLatin1String("row")) {
            int r = curRow + 1;
            QString attrs;
            for (const QXmlStreamAttribute &a : x.attributes()) {
                if (a.qualifiedName() == QLatin1String("r")) {
                    bool ok = false;
                    r = a.value().toInt(&ok);
                    if (!ok)
                        r = -1;
                } else if (a.qualifiedName() != QLatin1String("spans")) {
                    attrs += QLatin1Char(' ') + a.qualifiedName().toString() + QStringLiteral("=\"")
                             + esc(a.value().toString()) + QLatin1Char('"');
                }
            }
            if (r < 1 || r > kMaxRye || r <= curRow)
                throw Error(Error::Damaged, m_book->m_path, m_part);
            curRow = r;
            row = &m_rows[r];
            row->attrs = attrs;
            lastCol = 0;
        } else if (t == QXmlStreamReader::StartElement && row && x.name() == QLatin1String("c")) {
            Cell c;
            const auto a = x.attributes();
            int r = curRow, col = lastCol + 1;
            if (a.hasAttribute(QLatin1String("r"))) {
                if (!parseRef(a.value(QLatin1String("r")).toString(), r, col) || r != curRow)
                    throw Error(Error::Damaged, m_book->m_path, m_part);
            }
            if (col < 1 || col > kMaxKolomme || col <= lastCol)
                throw Error(Error::Damaged, m_book->m_path, m_part);
            lastCol = col;
            const QString type = a.value(QLatin1String("t")).toString();
            if (a.hasAttribute(QLatin1String("s")))
                c.style = a.value(QLatin1String("s")).toInt();
            QString v, inl;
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
            c.raw = xml.mid(prev, x.characterOffset() - prev);
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int i = v.trimmed().toInt(&ok);
                c.value = ok && i >= 0 && i < shared.size() ? shared[i] : QString();
            } else if (type == QLatin1String("inlineStr")) {
                c.value = inl;
            } else if (type == QLatin1String("b")) {
                c.value = v.trimmed().isEmpty() ? QString()
                          : v.trimmed() == QLatin1String("1") || v.trimmed() == QLatin1String("true") ? QStringLiteral("True")
                                                                                                      : QStringLiteral("False");
            } else if (type == QLatin1String("str") || type == QLatin1String("e") || type == QLatin1String("d")) {
                c.value = v;
            } else if (!v.isEmpty()) {
                bool ok = false;
                const double d = v.trimmed().toDouble(&ok);
                c.value = ok ? numberText(d) : v;
                c.number = ok;
            }
            row->cells[col] = c;
        }
    }
    if (x.hasError() || sdStart < 0 || sdEnd < 0)
        throw Error(Error::Damaged, m_book->m_path, m_part);
    m_prefix = xml.left(sdStart);
    m_suffix = xml.mid(sdEnd);
}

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

Worksheet::Cell &Worksheet::cellFor(int row, int col)
{
    Cell &c = m_rows[row].cells[col];
    if (c.formula)
        m_formulaReplaced = true;
    return c;
}

void Worksheet::writeRaw(int row, int col, Cell &c, const QString &typeAndValue)
{
    QString raw = QLatin1Char('<') + m_ns + QStringLiteral("c r=\"") + SelVerwysing(row, col) + QLatin1Char('"');
    if (c.style >= 0)
        raw += QStringLiteral(" s=\"%1\"").arg(c.style);
    raw += typeAndValue.isEmpty() ? QStringLiteral("/>") : typeAndValue + QStringLiteral("</") + m_ns + QStringLiteral("c>");
    c.raw = raw;
    c.formula = false;
    c.written = true;
    m_dirty = true;
    m_book->m_structureDirty = true;
}

void Worksheet::setNumber(int row, int col, double value)
{
    check(row, col);
    if (!std::isfinite(value))
        throw Error(Error::BadCell, m_book->m_path, SelVerwysing(row, col));
    Cell &c = cellFor(row, col);
    writeRaw(row, col, c,
             QStringLiteral("><") + m_ns + QStringLiteral("v>") + QString::number(value, 'g', QLocale::FloatingPointShortest)
                 + QStringLiteral("</") + m_ns + QStringLiteral("v>"));
    c.value = numberText(value);
    c.number = true;
}

void Worksheet::setText(int row, int col, const QString &value)
{
    check(row, col);
    Cell &c = cellFor(row, col);
    if (value.isEmpty()) {
        writeRaw(row, col, c, QString());
    } else {
        const bool keep = value.front().isSpace() || value.back().isSpace() || value.contains(QLatin1Char('\n'));
        writeRaw(row, col, c,
                 QStringLiteral(" t=\"inlineStr\"><") + m_ns + QStringLiteral("is><") + m_ns + QLatin1Char('t')
                     + (keep ? QStringLiteral(" xml:space=\"preserve\"") : QString()) + QLatin1Char('>') + esc(value)
                     + QStringLiteral("</") + m_ns + QStringLiteral("t></") + m_ns + QStringLiteral("is>"));
    }
    c.value = value;
    c.number = false;
}

void Worksheet::setValue(int row, int col, const QVariant &value)
{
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

void Worksheet::setFont(int row, int col, const Font &font)
{
    check(row, col);
    Cell &c = m_rows[row].cells[col];
    const int xf = m_book->fontStyle(std::max(c.style, 0), font);
    c.style = xf;
    if (c.raw.isEmpty())
        c.raw = QLatin1Char('<') + m_ns + QStringLiteral("c r=\"") + SelVerwysing(row, col) + QStringLiteral("\"/>");
    c.raw = setStartTagAttr(c.raw, QStringLiteral("s"), QString::number(xf));
    m_dirty = true;
    m_book->m_structureDirty = true;
}

void Worksheet::setTextFormat(int row1, int col1, int row2, int col2)
{
    check(row1, col1);
    check(row2, col2);
    for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
        for (int col = std::min(col1, col2); col <= std::max(col1, col2); ++col) {
            Cell &c = m_rows[r].cells[col];
            c.style = m_book->textStyle(std::max(c.style, 0));
            if (c.raw.isEmpty())
                c.raw = QLatin1Char('<') + m_ns + QStringLiteral("c r=\"") + SelVerwysing(r, col) + QStringLiteral("\"/>");
            c.raw = setStartTagAttr(c.raw, QStringLiteral("s"), QString::number(c.style));
        }
    m_dirty = true;
    m_book->m_structureDirty = true;
}

void Worksheet::setFitToWidth(bool landscape)
{
    m_book->checkOpen();
    m_fit = true;
    m_landscape = landscape;
    m_dirty = true;
    m_book->m_structureDirty = true;
}

void Worksheet::setColumnWidth(int col, double width)
{
    check(1, col);
    m_widths[col] = std::clamp(width, 0.0, 255.0);
    m_dirty = true;
    m_book->m_structureDirty = true;
}

void Worksheet::mergeCells(int row1, int col1, int row2, int col2)
{
    check(row1, col1);
    check(row2, col2);
    m_merges << SelVerwysing(std::min(row1, row2), std::min(col1, col2)) + QLatin1Char(':')
                    + SelVerwysing(std::max(row1, row2), std::max(col1, col2));
    m_dirty = true;
    m_book->m_structureDirty = true;
}

int Worksheet::lastRow() const
{
    for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it)
        if (!it->second.cells.empty())
            return it->first;
    return 0;
}

int Worksheet::lastColumn() const
{
    int m = 0;
    for (const auto &[r, row] : m_rows)
        if (!row.cells.empty())
            m = std::max(m, row.cells.rbegin()->first);
    return m;
}

QByteArray Worksheet::serialize() const
{
    QString prefix = m_prefix;
    // The used range.
    int minR = 0, maxR = 0, minC = 0, maxC = 0;
    for (const auto &[r, row] : m_rows) {
        if (row.cells.empty())
            continue;
        if (!minR)
            minR = r;
        maxR = r;
        const int c1 = row.cells.begin()->first, c2 = row.cells.rbegin()->first;
        minC = minC ? std::min(minC, c1) : c1;
        maxC = std::max(maxC, c2);
    }
    static const QRegularExpression dim(QStringLiteral("(<(\\w+:)?dimension\\b[^>]*\\bref=\")[^\"]*\""));
    const QString ref = minR ? (minR == maxR && minC == maxC ? SelVerwysing(minR, minC)
                                                             : SelVerwysing(minR, minC) + QLatin1Char(':') + SelVerwysing(maxR, maxC))
                             : QStringLiteral("A1");
    prefix.replace(dim, QStringLiteral("\\1") + ref + QLatin1Char('"'));

    if (!m_widths.empty()) {
        struct Col { int min, max; QString raw; };
        std::vector<Col> cols;
        QStringList raws;
        qsizetype start = 0, closeAt = 0;
        const bool had = rawChildren(prefix, QStringLiteral("cols"), QStringLiteral("col"), raws, start, closeAt);
        static const QRegularExpression mn(QStringLiteral("\\bmin=\"(\\d+)\"")), mx(QStringLiteral("\\bmax=\"(\\d+)\""));
        for (const QString &r : raws)
            cols.push_back({mn.match(r).captured(1).toInt(), mx.match(r).captured(1).toInt(), r});
        for (const auto &[c, w] : m_widths) {
            const bool covered = std::any_of(cols.begin(), cols.end(), [c = c](const Col &k) { return c >= k.min && c <= k.max; });
            if (!covered)
                cols.push_back({c, c, QStringLiteral("<%1col min=\"%2\" max=\"%2\" width=\"%3\" customWidth=\"1\"/>")
                                          .arg(m_ns).arg(c).arg(QString::number(w, 'g', 6))});
        }
        std::sort(cols.begin(), cols.end(), [](const Col &a, const Col &b) { return a.min < b.min; });
        QString block = QLatin1Char('<') + m_ns + QStringLiteral("cols>");
        for (const Col &k : cols)
            block += k.raw;
        block += QStringLiteral("</") + m_ns + QStringLiteral("cols>");
        if (had) {
            const qsizetype end = prefix.indexOf(QLatin1Char('>'), closeAt) + 1;
            prefix.replace(start, end - start, block);
        } else {
            prefix += block;
        }
    }

    QString out = prefix;
    out += QLatin1Char('<') + m_ns + QStringLiteral("sheetData>");
    for (const auto &[r, row] : m_rows) {
        if (row.cells.empty() && row.attrs.isEmpty())
            continue;
        out += QLatin1Char('<') + m_ns + QStringLiteral("row r=\"") + QString::number(r) + QLatin1Char('"') + row.attrs;
        if (row.cells.empty()) {
            out += QStringLiteral("/>");
            continue;
        }
        out += QLatin1Char('>');
        for (const auto &[c, cell] : row.cells)
            out += cell.raw;
        out += QStringLiteral("</") + m_ns + QStringLiteral("row>");
    }
    out += QStringLiteral("</") + m_ns + QStringLiteral("sheetData>");

    QString suffix = m_suffix;
    if (m_fit) {
        static const QRegularExpression oud(QStringLiteral("<(\\w+:)?(sheetPr|pageSetup)\\b[^>]*/>|<(\\w+:)?sheetPr\\b[^>]*>.*?</(\\w+:)?sheetPr>"),
                                            QRegularExpression::DotMatchesEverythingOption);
        out.remove(oud);
        suffix.remove(oud);
        static const QRegularExpression wb(QStringLiteral("<(\\w+:)?worksheet\\b[^>]*>"));
        const auto m = wb.match(out);
        if (m.hasMatch())
            out.insert(m.capturedEnd(), QLatin1Char('<') + m_ns + QStringLiteral("sheetPr><") + m_ns
                                            + QStringLiteral("pageSetUpPr fitToPage=\"1\"/></") + m_ns + QStringLiteral("sheetPr>"));
        static const QRegularExpression na(QStringLiteral("<(\\w+:)?pageMargins\\b[^>]*/>"));
        const auto p = na.match(suffix);
        suffix.insert(p.hasMatch() ? p.capturedEnd() : 0,
                      QLatin1Char('<') + m_ns + QStringLiteral("pageSetup paperSize=\"9\" orientation=\"%1\" fitToWidth=\"1\" fitToHeight=\"0\"/>")
                                                    .arg(m_landscape ? QStringLiteral("landscape") : QStringLiteral("portrait")));
    }
    if (!m_merges.isEmpty()) {
        QString items;
        for (const QString &m : m_merges)
            items += QLatin1Char('<') + m_ns + QStringLiteral("mergeCell ref=\"") + m + QStringLiteral("\"/>");
        QStringList raws;
        qsizetype start = 0, closeAt = 0;
        if (rawChildren(suffix, QStringLiteral("mergeCells"), QStringLiteral("mergeCell"), raws, start, closeAt)) {
            appendChild(suffix, start, closeAt, items, int(raws.size() + m_merges.size()));
        } else {
            static const QRegularExpression after(QStringLiteral(
                "<(\\w+:)?(phoneticPr|conditionalFormatting|dataValidations|hyperlinks|printOptions|pageMargins|pageSetup|"
                "headerFooter|rowBreaks|colBreaks|customProperties|cellWatches|ignoredErrors|smartTags|drawing|"
                "legacyDrawing|legacyDrawingHF|picture|oleObjects|controls|webPublishItems|tableParts|extLst)\\b|</(\\w+:)?worksheet>"));
            const auto m = after.match(suffix);
            const qsizetype at = m.hasMatch() ? m.capturedStart() : 0;
            suffix.insert(at, QLatin1Char('<') + m_ns + QStringLiteral("mergeCells count=\"%1\">").arg(m_merges.size()) + items
                                  + QStringLiteral("</") + m_ns + QStringLiteral("mergeCells>"));
        }
    }
    out += suffix;
    return out.toUtf8();
}

// --- Workbook ------------------------------------------------------------------

Workbook::~Workbook() = default;

void Workbook::damaged(const QString &detail) const
{
    throw Error(Error::Damaged, m_path, detail);
}

void Workbook::checkOpen() const
{
    if (!m_open)
        throw Error(Error::Closed, m_path);
}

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

QByteArray Workbook::partData(const QString &name) const
{
    const Entry *e = entry(name);
    return e ? e->data : QByteArray();
}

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
    for (const QString &n : sheetNames) {
        QString s = sanitizeSheetName(n);
        const QString base = s;
        for (int i = 2; names.contains(s, Qt::CaseInsensitive); ++i)
            s = base.left(26) + QStringLiteral(" (%1)").arg(i);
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
    wb->load(QByteArray());
    wb->m_format = Format::New;
    wb->m_structureDirty = true;
    return wb;
}

void Workbook::load(const QByteArray &zipData)
{
    if (!zipData.isEmpty()) {
        zip_error_t ze;
        zip_error_init(&ze);
        zip_source_t *src = zip_source_buffer_create(zipData.constData(), zip_uint64_t(zipData.size()), 0, &ze);
        zip_t *za = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze) : nullptr;
        if (!za) {
            const QString why = QString::fromUtf8(zip_error_strerror(&ze));
            zip_error_fini(&ze);
            if (src)
                zip_source_free(src);
            damaged(why);
        }
        zip_error_fini(&ze);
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
            if (e.name.isEmpty() || !seen.insert(e.name.toLower()).second)
                damaged(QStringLiteral("entry name"));
            if (e.name.endsWith('/')) {
                e.dir = true;
                m_entries.push_back(std::move(e));
                continue;
            }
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
    const Rel *office = relOfType(root, "/officeDocument");
    m_workbookPart = office ? resolvePart(QString(), office->target) : QStringLiteral("xl/workbook.xml");
    const QByteArray bookXml = partData(m_workbookPart);
    if (bookXml.isEmpty())
        throw Error(Error::NotWorkbook, m_path, QStringLiteral("xlsx"));
    const std::vector<Rel> rels = parseRels(partData(relsPartOf(m_workbookPart)));
    QXmlStreamReader x(bookXml);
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
    m_sheets.resize(m_refs.size());
    if (const Rel *s = relOfType(rels, "/styles"))
        m_stylesPart = resolvePart(m_workbookPart, s->target);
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

void Workbook::setPart(const QString &name, const QByteArray &data, const QString &contentType)
{
    if (Entry *e = entry(name)) {
        e->data = data;
        return;
    }
    m_entries.push_back({name.toUtf8(), data, false});
    if (!contentType.isEmpty()) {
        if (Entry *t = entry(QStringLiteral("[Content_Types].xml"))) {
            QString s = fromUtf8Part(t->data);
            const qsizetype at = s.lastIndexOf(QLatin1String("</"));
            if (at >= 0)
                s.insert(at, QStringLiteral("<Override PartName=\"/%1\" ContentType=\"%2\"/>").arg(esc(name), esc(contentType)));
            t->data = s.toUtf8();
        }
    }
}

void Workbook::addRelationship(const QString &relsPart, const QString &type, const QString &target)
{
    Entry *e = entry(relsPart);
    QString s = e ? fromUtf8Part(e->data)
                  : QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                   "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"></Relationships>");
    std::set<QString> ids;
    for (const Rel &r : parseRels(s.toUtf8()))
        ids.insert(r.id);
    int n = 1;
    while (ids.count(QStringLiteral("rId%1").arg(n)))
        ++n;
    const qsizetype at = s.lastIndexOf(QLatin1String("</"));
    s.insert(at, QStringLiteral("<Relationship Id=\"rId%1\" Type=\"%2\" Target=\"%3\"/>").arg(n).arg(esc(type), esc(target)));
    setPart(relsPart, s.toUtf8(), QString());
}

void Workbook::dropCalcChain()
{
    const QString relsPart = relsPartOf(m_workbookPart);
    const std::vector<Rel> rels = parseRels(partData(relsPart));
    const Rel *chain = relOfType(rels, "/calcChain");
    if (!chain)
        return;
    const QString part = resolvePart(m_workbookPart, chain->target);
    const QByteArray lower = part.toUtf8().toLower();
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry &e) { return e.name.toLower() == lower; }),
                    m_entries.end());
    if (Entry *e = entry(relsPart)) {
        QString s = fromUtf8Part(e->data);
        s.remove(QRegularExpression(QStringLiteral("<Relationship\\b[^>]*\\bId=\"%1\"[^>]*/>").arg(QRegularExpression::escape(chain->id))));
        e->data = s.toUtf8();
    }
    if (Entry *t = entry(QStringLiteral("[Content_Types].xml"))) {
        QString s = fromUtf8Part(t->data);
        s.remove(QRegularExpression(QStringLiteral("<Override\\b[^>]*\\bPartName=\"/%1\"[^>]*/>").arg(QRegularExpression::escape(part)),
                                    QRegularExpression::CaseInsensitiveOption));
        t->data = s.toUtf8();
    }
}

int Workbook::fontStyle(int xf, const Font &font)
{
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6").arg(xf).arg(font.bold).arg(font.italic).arg(font.colorIndex).arg(font.size).arg(font.right);
    const auto hit = m_fontStyles.find(key);
    if (hit != m_fontStyles.end())
        return hit->second;
    if (m_stylesPart.isEmpty() || !entry(m_stylesPart)) {
        m_stylesPart = resolvePart(m_workbookPart, QStringLiteral("styles.xml"));
        setPart(m_stylesPart, kNewStyles, QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"));
        addRelationship(relsPartOf(m_workbookPart), QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles"),
                        QStringLiteral("styles.xml"));
    }
    QString s = fromUtf8Part(partData(m_stylesPart));
    QStringList fonts, xfs;
    qsizetype fStart = 0, fClose = 0, xStart = 0, xClose = 0;
    if (!rawChildren(s, QStringLiteral("fonts"), QStringLiteral("font"), fonts, fStart, fClose)
        || !rawChildren(s, QStringLiteral("cellXfs"), QStringLiteral("xf"), xfs, xStart, xClose))
        damaged(m_stylesPart);
    const QString xfRaw = xf < xfs.size() ? xfs[xf]
                                          : QStringLiteral("<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>");
    static const QRegularExpression fid(QStringLiteral("\\bfontId=\"(\\d+)\""));
    const int baseFont = fid.match(xfRaw).captured(1).toInt();
    const QString fontRaw = baseFont < fonts.size() ? fonts[baseFont] : (fonts.isEmpty() ? QStringLiteral("<font/>") : fonts[0]);
    // The prefix of the styles' elements, from the font element itself.
    static const QRegularExpression pre(QStringLiteral("^<(\\w+:)?font\\b"));
    const QString p = pre.match(fontRaw).captured(1);
    QString inner;
    if (!fontRaw.contains(QRegularExpression(QStringLiteral("^<[^>]*/>$")))) {
        const qsizetype a = fontRaw.indexOf(QLatin1Char('>')) + 1;
        const qsizetype b = fontRaw.lastIndexOf(QLatin1String("</"));
        inner = fontRaw.mid(a, b - a);
    }
    QString drop = QStringLiteral("b|i|color");
    if (font.size > 0)
        drop += QStringLiteral("|sz");
    inner.remove(QRegularExpression(QStringLiteral("<(\\w+:)?(%1)\\b[^>]*/>|<(\\w+:)?(%1)\\b[^>]*>.*?</(\\w+:)?(%1)>").arg(drop),
                                    QRegularExpression::DotMatchesEverythingOption));
    QString nf = QLatin1Char('<') + p + QStringLiteral("font>");
    if (font.bold)
        nf += QLatin1Char('<') + p + QStringLiteral("b/>");
    if (font.italic)
        nf += QLatin1Char('<') + p + QStringLiteral("i/>");
    if (font.size > 0)
        nf += QLatin1Char('<') + p + QStringLiteral("sz val=\"%1\"/>").arg(QString::number(font.size, 'g', 6));
    if (font.colorIndex >= 1 && font.colorIndex <= 56)
        nf += QLatin1Char('<') + p + QStringLiteral("color indexed=\"%1\"/>").arg(font.colorIndex + 7);
    nf += inner + QStringLiteral("</") + p + QStringLiteral("font>");
    appendChild(s, fStart, fClose, nf, int(fonts.size() + 1));
    const int newFont = int(fonts.size());
    // The cell formats come after the fonts: find them again.
    if (!rawChildren(s, QStringLiteral("cellXfs"), QStringLiteral("xf"), xfs, xStart, xClose))
        damaged(m_stylesPart);
    QString nx = setStartTagAttr(xfRaw, QStringLiteral("fontId"), QString::number(newFont));
    nx = setStartTagAttr(nx, QStringLiteral("applyFont"), QStringLiteral("1"));
    if (font.right) {
        static const QRegularExpression align(QStringLiteral("<(\\w+:)?alignment\\b[^>]*/>"));
        nx.remove(align);
        nx = setStartTagAttr(nx, QStringLiteral("applyAlignment"), QStringLiteral("1"));
        const QString a = QLatin1Char('<') + p + QStringLiteral("alignment horizontal=\"right\"/>");
        if (nx.endsWith(QLatin1String("/>")))
            nx = nx.left(nx.size() - 2) + QLatin1Char('>') + a + QStringLiteral("</") + p + QStringLiteral("xf>");
        else
            nx.insert(nx.indexOf(QLatin1Char('>')) + 1, a);
    }
    appendChild(s, xStart, xClose, nx, int(xfs.size() + 1));
    const int newXf = int(xfs.size());
    setPart(m_stylesPart, s.toUtf8(), QString());
    m_fontStyles[key] = newXf;
    m_stylesDirty = true;
    return newXf;
}

int Workbook::textStyle(int xf)
{
    const QString key = QStringLiteral("@|%1").arg(xf);
    const auto hit = m_fontStyles.find(key);
    if (hit != m_fontStyles.end())
        return hit->second;
    QString s = fromUtf8Part(partData(m_stylesPart));
    QStringList xfs;
    qsizetype xStart = 0, xClose = 0;
    if (m_stylesPart.isEmpty() || !rawChildren(s, QStringLiteral("cellXfs"), QStringLiteral("xf"), xfs, xStart, xClose))
        damaged(m_stylesPart);
    const QString xfRaw = xf < xfs.size() ? xfs[xf]
                                          : QStringLiteral("<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>");
    QString nx = setStartTagAttr(xfRaw, QStringLiteral("numFmtId"), QStringLiteral("49"));
    nx = setStartTagAttr(nx, QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
    appendChild(s, xStart, xClose, nx, int(xfs.size() + 1));
    const int newXf = int(xfs.size());
    setPart(m_stylesPart, s.toUtf8(), QString());
    m_fontStyles[key] = newXf;
    m_stylesDirty = true;
    return newXf;
}

void Workbook::setPrintColumns(int position, int col1, int col2)
{
    checkOpen();
    if (position < 1 || position > int(m_refs.size()))
        throw Error(Error::NoSheet, m_path, QString::number(position));
    Entry *e = entry(m_workbookPart);
    if (!e)
        damaged(m_workbookPart);
    QString s = fromUtf8Part(e->data);
    QString naam = m_refs[size_t(position - 1)].name;
    naam.replace(QLatin1Char('\''), QStringLiteral("''"));
    const QString def = QStringLiteral("<definedName name=\"_xlnm.Print_Area\" localSheetId=\"%1\">%2</definedName>")
                            .arg(position - 1)
                            .arg(esc(QStringLiteral("'%1'!$%2:$%3").arg(naam, KolomLetters(col1), KolomLetters(col2))));
    static const QRegularExpression oud(QStringLiteral("<definedName name=\"_xlnm.Print_Area\" localSheetId=\"(\\d+)\">[^<]*</definedName>"));
    for (auto it = oud.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).toInt() == position - 1) {
            s.remove(m.capturedStart(), m.capturedLength());
            break;
        }
    }
    if (s.contains(QLatin1String("</definedNames>")))
        s.replace(QLatin1String("</definedNames>"), def + QStringLiteral("</definedNames>"));
    else
        s.replace(QLatin1String("</sheets>"), QStringLiteral("</sheets><definedNames>") + def + QStringLiteral("</definedNames>"));
    e->data = s.toUtf8();
    m_structureDirty = true;
}

void Workbook::saveAs(const QString &path)
{
    checkOpen();
    bool formulaGone = false;
    std::vector<std::pair<Entry *, QByteArray>> sheetsOut;
    for (const auto &ws : m_sheets) {
        if (!ws || !ws->m_dirty)
            continue;
        Entry *e = entry(ws->m_part);
        if (!e)
            throw Error(Error::WriteFailed, path, ws->m_part);
        sheetsOut.emplace_back(e, ws->serialize());
        formulaGone = formulaGone || ws->m_formulaReplaced;
    }
    // What is written: the entries as they are, with the changed sheets.
    if (formulaGone)
        dropCalcChain();
    for (auto &[e, data] : sheetsOut) {
        Entry *cur = entry(QString::fromUtf8(e->name));
        if (cur)
            cur->data = data;
    }
    std::vector<QByteArray> names;
    std::vector<const QByteArray *> datas;
    std::vector<bool> dirs;
    for (const Entry &e : m_entries) {
        names.push_back(e.name);
        datas.push_back(&e.data);
        dirs.push_back(e.dir);
    }
    QString err;
    const QByteArray bytes = zipBytes(names, datas, dirs, err);
    if (bytes.isEmpty())
        throw Error(Error::WriteFailed, path, err);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw Error(Error::WriteFailed, path, out.errorString());
    // The sheets written are now the file's own.
    for (const auto &ws : m_sheets) {
        if (!ws)
            continue;
        ws->m_widths.clear();
        ws->m_merges.clear();
        if (ws->m_dirty) {
            const QByteArray data = partData(ws->m_part);
            std::unique_ptr<Worksheet> again(new Worksheet(this, ws->m_position, ws->m_part));
            again->parse(data, m_shared);
            ws->m_prefix = again->m_prefix;
            ws->m_suffix = again->m_suffix;
            ws->m_rows = std::move(again->m_rows);
        }
        ws->m_dirty = false;
        ws->m_formulaReplaced = false;
    }
    m_path = path;
    m_structureDirty = false;
    m_stylesDirty = false;
}

void Workbook::close()
{
    m_open = false;
    m_sheets.clear();
    m_entries.clear();
    m_refs.clear();
    m_shared.clear();
}

} // namespace workbook
