// Writing the xlsx model: a changed sheet back to its XML, new styles
// (fonts, alignment, the text format), the print area, and the zip written
// atomically by saveAs.

#include "platform/workbook/deel.h"
#include "platform/workbook/workbook.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <set>
#include <zip.h>

namespace workbook {

using namespace deel;

namespace {

// Turns the in-memory workbook back into xlsx bytes. Worksheet::serialize rebuilds a changed
// sheet's XML from its kept prefix and suffix text around newly written sheetData, and patches the
// dimension, column widths, fit-to-page setup and merged ranges into that text. Workbook methods
// edit the parts held as entries in m_entries: setPart and addRelationship add parts, fontStyle
// and textStyle append derived cell formats to the styles part and cache their numbers, and
// setPrintColumns edits the workbook's defined names. saveAs serializes the dirty sheets, drops
// the calculation chain when a formula was replaced, zips every entry through zipBytes and then
// reparses the written sheets so their state matches the file.
constexpr zip_uint32_t kDeflateLevel = 6;

// Builds a zip archive in memory from parallel lists of entry names, data and directory flags, in
// the order given. It returns the archive's bytes, or an empty array with err set on any failure.
// Files are deflated, and directories are added without data.
QByteArray zipBytes(const std::vector<QByteArray> &names, const std::vector<const QByteArray *> &datas,
                    const std::vector<bool> &dirs, QString &err)
{
    zip_error_t ze;
    zip_error_init(&ze);
    // The archive is written into this empty in-memory source and read back out of it after
    // zip_close.
    zip_source_t *src = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!src) {
        err = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return {};
    }
    // The extra reference keeps the source alive after zip_close or zip_discard releases the
    // archive's own reference, so its bytes can still be read; the code below must therefore free
    // it itself.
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
        // A directory entry carries no data, and datas[i] is not read for it.
        if (dirs[i]) {
            ok = zip_dir_add(za, names[i].constData(), ZIP_FL_ENC_GUESS) >= 0;
            continue;
        }
        const QByteArray &d = *datas[i];
        // With freep 0 the source points at the caller's bytes without taking them, so every
        // QByteArray in datas must stay alive and unchanged until zip_close reads them.
        zip_source_t *s = zip_source_buffer(za, d.constData(), zip_uint64_t(d.size()), 0);
        const zip_int64_t at = s ? zip_file_add(za, names[i].constData(), s, ZIP_FL_ENC_GUESS) : -1;
        if (at < 0) {
            // A source that zip_file_add refused still belongs to the caller and is freed here;
            // one it accepted belongs to the archive.
            if (s)
                zip_source_free(s);
            ok = false;
        } else {
            // zlib's own default level: libzip's default (the best) takes
            // several times as long on sheet XML and packs it no smaller.
            ok = zip_set_file_compression(za, zip_uint64_t(at), ZIP_CM_DEFLATE, kDeflateLevel) == 0;
        }
    }
    // zip_close is where the data is compressed and written into src. The error text is taken from
    // za before zip_discard frees it.
    if (!ok || zip_close(za) < 0) {
        err = QString::fromUtf8(zip_strerror(za));
        zip_discard(za);
        zip_source_free(src);
        return {};
    }
    QByteArray out;
    // Reopening the closed source reads the finished archive: it seeks to the end for the length,
    // goes back to the start, then does one read of exactly that many bytes. A short read leaves
    // out empty.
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
    // Every failure returns empty, so the caller treats an empty result as the error; a failure
    // here, with no libzip message, gets the plain text zip.
    if (out.isEmpty())
        err = QStringLiteral("zip");
    return out;
}

} // namespace

// Returns the sheet's full XML as UTF-8: the kept prefix, edited, then sheetData written from
// m_rows, then the kept suffix, edited. The prefix and suffix are edited as copies, so the sheet's
// stored text is unchanged; saveAs clears the widths and merges added here once they are written.
QByteArray Worksheet::serialize() const
{
    QString prefix = m_prefix;
    // The used range.
    int minR = 0, maxR = 0, minC = 0, maxC = 0;
    // Rows and cells are read in ascending order. The first non-empty row gives minR, the last
    // gives maxR, and each row's first and last cell widen the column bounds; 0 means not yet set.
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
    // Example: rows 2 and 5, with cells in column 3 and in columns 1 to 4, give minR 2, maxR 5,
    // minC 1 and maxC 4, joined by a colon. A one-cell range gives one reference, and a sheet
    // without cells gives A1.
    const QString ref = minR ? (minR == maxR && minC == maxC ? SelVerwysing(minR, minC)
                                                             : SelVerwysing(minR, minC) + QLatin1Char(':') + SelVerwysing(maxR, maxC))
                             : QStringLiteral("A1");
    // Only the ref value is replaced; \1 keeps the tag's start and any namespace prefix. A sheet
    // without a dimension element is left as it is.
    prefix.replace(dim, QStringLiteral("\\1") + ref + QLatin1Char('"'));

    // Existing col elements are kept as they are, and a new one is written only for a column that
    // no existing range covers. Example: an existing col with min 1 and max 3, plus widths for
    // columns 2 and 5, adds a col for column 5 only, sorted after the 1-3 range.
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
        // An existing cols element is replaced from its start to the end of its closing tag.
        // Without one, the block goes at the end of the prefix, just before sheetData.
        if (had) {
            const qsizetype end = prefix.indexOf(QLatin1Char('>'), closeAt) + 1;
            prefix.replace(start, end - start, block);
        } else {
            prefix += block;
        }
    }

    QString suffix = m_suffix;
    // Every sheetPr and pageSetup in either part is removed. A sheetPr asking for fitToPage then
    // goes right after the worksheet start tag, where the schema puts it first. A new pageSetup,
    // one page wide and unlimited in height, follows pageMargins or starts the suffix.
    if (m_fit) {
        static const QRegularExpression oud(QStringLiteral("<(\\w+:)?(sheetPr|pageSetup)\\b[^>]*/>|<(\\w+:)?sheetPr\\b[^>]*>.*?</(\\w+:)?sheetPr>"),
                                            QRegularExpression::DotMatchesEverythingOption);
        prefix.remove(oud);
        suffix.remove(oud);
        static const QRegularExpression wb(QStringLiteral("<(\\w+:)?worksheet\\b[^>]*>"));
        const auto m = wb.match(prefix);
        if (m.hasMatch())
            prefix.insert(m.capturedEnd(), QLatin1Char('<') + m_ns + QStringLiteral("sheetPr><") + m_ns
                                               + QStringLiteral("pageSetUpPr fitToPage=\"1\"/></") + m_ns + QStringLiteral("sheetPr>"));
        static const QRegularExpression na(QStringLiteral("<(\\w+:)?pageMargins\\b[^>]*/>"));
        const auto p = na.match(suffix);
        suffix.insert(p.hasMatch() ? p.capturedEnd() : 0,
                      QLatin1Char('<') + m_ns + QStringLiteral("pageSetup paperSize=\"9\" orientation=\"%1\" fitToWidth=\"1\" fitToHeight=\"0\"/>")
                                                    .arg(m_landscape ? QStringLiteral("landscape") : QStringLiteral("portrait")));
    }
    // Merged ranges join an existing mergeCells, whose count becomes old plus new. Otherwise a new
    // mergeCells goes before the first element the schema orders after it, or before the closing
    // worksheet tag, or at the suffix's start when neither is found.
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

    // The sheet's data straight into UTF-8, each cell as it stands or made
    // from its value.
    QByteArray out = prefix.toUtf8();
    // One reservation covers all of sheetData, from the estimate, plus up to three bytes per
    // suffix character for UTF-8.
    out.reserve(out.size() + sheetDataSize() + suffix.size() * 3);
    out += '<';
    out += m_ns8;
    out += "sheetData>";
    for (const auto &[r, row] : m_rows) {
        // A row with neither cells nor attributes is dropped; a row with attributes only is kept
        // as an empty row element.
        if (row.cells.empty() && row.attrs.isEmpty())
            continue;
        {
            // The size given to Pen covers this start tag: the fixed text, the row number and the
            // row's attributes.
            Pen pen(out, 24 + m_ns8.size() + row.attrs.size());
            pen('<');
            pen(m_ns8);
            pen("row r=\"");
            pen.number(r);
            pen('"');
            pen(row.attrs);
        }
        if (row.cells.empty()) {
            out += "/>";
            continue;
        }
        out += '>';
        for (const auto &[c, cell] : row.cells)
            element(out, r, c, cell);
        out += "</";
        out += m_ns8;
        out += "row>";
    }
    out += "</";
    out += m_ns8;
    out += "sheetData>";
    out += suffix.toUtf8();
    return out;
}

// About the bytes of the sheet's data, for one allocation of the whole.
qsizetype Worksheet::sheetDataSize() const
{
    qsizetype n = 64;
    for (const auto &[r, row] : m_rows) {
        n += 24 + row.attrs.size();
        for (const auto &[c, cell] : row.cells)
            n += cell.vorm == Cell::Vorm::Rou ? cell.raw.size() : 48 + cell.value.size();
    }
    return n;
}

// Appends cell c, at the given row and column, to out: a raw cell as its stored bytes, any other
// cell as an element built from its form, value and style.
void Worksheet::element(QByteArray &out, int row, int col, const Cell &c) const
{
    if (c.vorm == Cell::Vorm::Rou) {
        out += c.raw;
        return;
    }
    // The start tag; room for it and for the most an end takes: a number,
    // or the closing tags of a text.
    const QByteArray &ns = m_ns8;
    const QString &v = c.value;
    {
        Pen pen(out, 96 + 8 * ns.size());
        pen('<');
        pen(ns);
        pen("c r=\"");
        pen.column(col);
        pen.number(row);
        pen('"');
        // A negative style leaves out the s attribute.
        if (c.style >= 0) {
            pen(" s=\"");
            pen.number(c.style);
            pen('"');
        }
        switch (c.vorm) {
        case Cell::Vorm::Rou: // (not here)
        case Cell::Vorm::Leeg:
            pen("/>");
            return;
        case Cell::Vorm::Getal:
            pen("><");
            pen(ns);
            pen("v>");
            // Uses the shortest text that reads back as the same double: 0.1 is written as 0.1,
            // not as its 17-digit expansion.
            pen(QString::number(c.getal, 'g', QLocale::FloatingPointShortest).toLatin1());
            pen("</");
            pen(ns);
            pen("v></");
            pen(ns);
            pen("c>");
            return;
        case Cell::Vorm::Teks:
            break;
        }
        // Leading or trailing whitespace, or a line feed, needs xml:space preserve, or readers may
        // trim or fold it.
        const bool keep = v.front().isSpace() || v.back().isSpace() || v.contains(QLatin1Char('\n'));
        pen(" t=\"inlineStr\"><");
        pen(ns);
        pen("is><");
        pen(ns);
        if (keep)
            pen("t xml:space=\"preserve\">");
        else
            pen("t>");
    }
    // The text has no fixed length, so it is escaped straight into out after the start tag's Pen
    // is done; a second Pen then writes the closing tags.
    escUtf8(out, v);
    Pen pen(out, 16 + 3 * ns.size());
    pen("</");
    pen(ns);
    pen("t></");
    pen(ns);
    pen("is></");
    pen(ns);
    pen("c>");
}

// Turns c into raw form and returns its stored bytes for in-place editing. A cell built from a
// value keeps the element that element() writes now. A raw cell with no bytes gets the element of
// a default Cell whose form is set to Leeg. The reference points into c.
QByteArray &Worksheet::rou(int row, int col, Cell &c) const
{
    if (c.vorm != Cell::Vorm::Rou) {
        QByteArray raw;
        element(raw, row, col, c);
        c.raw = raw;
        c.vorm = Cell::Vorm::Rou;
    } else if (c.raw.isEmpty()) {
        // A new cell: its element without a value.
        Cell leeg;
        leeg.vorm = Cell::Vorm::Leeg;
        element(c.raw, row, col, leeg);
    }
    return c.raw;
}

// An existing part, found by name, only has its data replaced, and contentType is then ignored. A
// new part is appended as a file entry. With a content type, it also gets an Override placed
// before the last closing tag of [Content_Types].xml.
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

// Adds a relationship to relsPart, starting an empty Relationships document when that part does
// not exist. The Id is the lowest free rIdN: with rId1, rId2 and rId4 present, it takes rId3. The
// element goes before the last closing tag, and the part is stored without a content type.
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

// Removes the workbook's calculation chain in three places: its entry (names compared
// case-insensitively), the relationship naming it and its content-type Override. Without a
// calcChain relationship, nothing changes. saveAs calls it when a sheet's formula was replaced.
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
        // The Id is escaped so the pattern matches it literally.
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

// Returns the number of a cell format that is xf with its font changed to font. The first call for
// an xf and font creates both the font and the format in the styles part; later calls with the
// same values return the cached number. The new font starts from xf's font: its bold, italic and
// color children, and its size when font.size is set, are replaced, and its other children are
// kept.
int Workbook::fontStyle(int xf, const Font &font)
{
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6").arg(xf).arg(font.bold).arg(font.italic).arg(font.colorIndex).arg(font.size).arg(font.right);
    const auto hit = m_fontStyles.find(key);
    if (hit != m_fontStyles.end())
        return hit->second;
    // Without a styles part, one is made from kNewStyles and given its content type and workbook
    // relationship.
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
    // An xf number past the list falls back to a plain default format. A font number past the list
    // falls back to the first font, or to an empty font.
    const QString xfRaw = xf < xfs.size() ? xfs[xf]
                                          : QStringLiteral("<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>");
    static const QRegularExpression fid(QStringLiteral("\\bfontId=\"(\\d+)\""));
    const int baseFont = fid.match(xfRaw).captured(1).toInt();
    const QString fontRaw = baseFont < fonts.size() ? fonts[baseFont] : (fonts.isEmpty() ? QStringLiteral("<font/>") : fonts[0]);
    // The prefix of the styles' elements, from the font element itself.
    static const QRegularExpression pre(QStringLiteral("^<(\\w+:)?font\\b"));
    // p is the namespace prefix with its colon, or empty, so the new elements match the part's
    // own.
    const QString p = pre.match(fontRaw).captured(1);
    QString inner;
    // A self-closing font has no children to keep.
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
    // Only indexes 1 to 56 are written, shifted by 7: colorIndex 1 gives indexed 8, and 56 gives
    // 63. Any other value leaves the font without a color, since the base color was removed above.
    if (font.colorIndex >= 1 && font.colorIndex <= 56)
        nf += QLatin1Char('<') + p + QStringLiteral("color indexed=\"%1\"/>").arg(font.colorIndex + 7);
    nf += inner + QStringLiteral("</") + p + QStringLiteral("font>");
    // The new font's number is the old count, since numbering starts at 0; the count attribute
    // becomes the old count plus one.
    appendChild(s, fStart, fClose, nf, int(fonts.size() + 1));
    const int newFont = int(fonts.size());
    // The cell formats come after the fonts: find them again.
    if (!rawChildren(s, QStringLiteral("cellXfs"), QStringLiteral("xf"), xfs, xStart, xClose))
        damaged(m_stylesPart);
    QString nx = setStartTagAttr(xfRaw, QStringLiteral("fontId"), QString::number(newFont));
    nx = setStartTagAttr(nx, QStringLiteral("applyFont"), QStringLiteral("1"));
    // Any self-closing alignment child is replaced by right alignment. A self-closing xf is opened
    // up to hold it; otherwise the alignment goes first inside the xf.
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
    return addCellXf(s, xStart, xClose, int(xfs.size()), nx, key);
}

// Appends the cell format nx to the styles part's cellXfs (which held
// `count`) and remembers it under key; returns its number.
int Workbook::addCellXf(QString &styles, qsizetype xStart, qsizetype xClose, int count, const QString &nx,
                        const QString &key)
{
    appendChild(styles, xStart, xClose, nx, count + 1);
    setPart(m_stylesPart, styles.toUtf8(), QString());
    // Caching under key makes a later request for the same format return this number instead of
    // appending another. fontStyle and textStyle share this cache, and the @| start keeps their
    // keys apart.
    m_fontStyles[key] = count;
    m_stylesDirty = true;
    return count;
}

// Returns a cell format that is xf with numFmtId 49 and applyNumberFormat set, added once and then
// cached under @|xf. Unlike fontStyle, it creates no styles part: a missing or unreadable one goes
// to damaged.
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
    return addCellXf(s, xStart, xClose, int(xfs.size()), nx, key);
}

// Sets the print area of the sheet at 1-based position to whole columns col1 to col2, as a
// _xlnm.Print_Area name scoped by the 0-based localSheetId. Single quotes in the sheet name are
// doubled: Q1's becomes 'Q1''s'. The first existing print area for the same sheet is removed. The
// new name goes before </definedNames>, or a new definedNames is opened right after </sheets>.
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

// Writes the whole workbook to path, and any failure throws WriteFailed. Dirty sheets are
// serialized first, so a sheet whose part has gone fails before anything is written. Then the
// calculation chain is dropped if a formula was replaced, and the new sheet XML goes into the
// entries. Finally, all entries are zipped in their stored order and written through
// leer::SkryfVeilig.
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
    leer::Fout fout;
    if (!leer::SkryfVeilig(path, bytes, &fout))
        throw Error(Error::WriteFailed, path, fout);
    // The sheets written are now the file's own.
    for (const auto &ws : m_sheets) {
        if (!ws)
            continue;
        ws->m_widths.clear();
        ws->m_merges.clear();
        if (ws->m_dirty && !m_closing) {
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
    // From here the workbook counts as saved to path, with nothing pending.
    m_path = path;
    m_structureDirty = false;
    m_stylesDirty = false;
}

// Saves, then closes. m_closing lets saveAs skip reparsing sheets that close will discard. The
// guard resets the flag on every way out, even when saveAs throws, in which case close is not
// reached.
void Workbook::saveAndClose(const QString &path)
{
    struct Vlag {
        bool &b;
        ~Vlag() { b = false; }
    } vlag{m_closing};
    m_closing = true;
    saveAs(path);
    close();
}

} // namespace workbook
