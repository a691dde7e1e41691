#include "platform/printdoc/odfuitvoer.h"

#include <QBuffer>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <zip.h>

#include <cstdlib>
#include <cstring>

namespace printdoc {

namespace {

constexpr double TwipsPerPx = 15.0;
constexpr double TwipsPerCm = 1440.0 / 2.54;

double px(double twips)
{
    return twips / TwipsPerPx;
}

QString cm(double twips)
{
    return QString::number(twips / TwipsPerCm, 'f', 3) + QStringLiteral("cm");
}

class Bouer {
public:
    // bovenkant: the top margin of the exported pages, twips.
    // The whole document is built in one edit block, so that the document
    // takes in its changes once at the end instead of after every table.
    Bouer(QTextDocument *uit, double bovenkant) : m_uit(uit), m_c(uit), m_bovenkant(bovenkant) { m_c.beginEditBlock(); }
    ~Bouer() { m_c.endEditBlock(); }
    Bouer(const Bouer &) = delete;
    Bouer &operator=(const Bouer &) = delete;

    void bladsy(int nommer, const OdfBladsy &b)
    {
        if (!m_hergebruik)
            m_c.insertBlock();
        m_hergebruik = true;
        m_breek = nommer > 0;
        if (!b.prente.isEmpty())
            prente(b.prente);
        else if (b.bo > m_bovenkant + 10)
            spasie(b.bo - m_bovenkant); // the page's own top margin

        QTextFrame *wortel = b.doc->rootFrame();
        for (auto it = wortel->begin(); !it.atEnd(); ++it) {
            if (QTextFrame *f = it.currentFrame()) {
                if (auto *t = qobject_cast<QTextTable *>(f))
                    tabel(t);
                continue;
            }
            blok(it.currentBlock());
        }
    }

private:
    // Claims a block for new content; the first one after a page start
    // carries the page break.
    void nuweBlok(QTextBlockFormat bf, const QTextCharFormat &cf)
    {
        if (!m_hergebruik)
            m_c.insertBlock();
        m_hergebruik = false;
        if (m_breek) {
            bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            m_breek = false;
        }
        m_c.setBlockFormat(bf);
        m_c.setBlockCharFormat(cf);
    }

    // A block that holds no line (the one the layout keeps before and after
    // a table) becomes a hairline paragraph, since a word processor would
    // give it a full line.
    static bool isReel(const QTextBlock &b)
    {
        return !b.text().isEmpty() || b.blockFormat().boolProperty(eienskap::Eindig);
    }
    void spasie(double bo = 0)
    {
        QTextBlockFormat sp;
        sp.setProperty(eienskap::Spasie, true);
        sp.setLineHeight(1, QTextBlockFormat::FixedHeight);
        if (bo > 0)
            sp.setTopMargin(px(bo));
        QTextCharFormat klein;
        klein.setFontPointSize(1);
        nuweBlok(sp, klein);
    }

    void blok(const QTextBlock &b)
    {
        if (!isReel(b)) {
            if (m_hergebruik && !m_breek)
                return; // the table's trailing block already stands here
            spasie();
            return;
        }
        // Block margins of the pages are twips; the writer takes pixels.
        QTextBlockFormat bf = b.blockFormat();
        bf.setLeftMargin(px(bf.leftMargin()));
        bf.setRightMargin(px(bf.rightMargin()));
        nuweBlok(bf, b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid())
                m_c.insertText(f.text(), f.charFormat());
        }
    }

    static void kopieerSel(const QTextTableCell &bron, QTextTableCell doel)
    {
        doel.setFormat(bron.format());
        QTextCursor c = doel.firstCursorPosition();
        bool eerste = true;
        for (QTextFrame::iterator it = bron.begin(); !it.atEnd(); ++it) {
            const QTextBlock b = it.currentBlock();
            if (!b.isValid())
                continue;
            if (eerste) {
                // The first block's char format is the cell's format.
                c.setBlockFormat(b.blockFormat());
                eerste = false;
            } else {
                c.insertBlock(b.blockFormat(), b.charFormat());
            }
            for (auto f = b.begin(); !f.atEnd(); ++f)
                if (f.fragment().isValid())
                    c.insertText(f.fragment().text(), f.fragment().charFormat());
        }
    }

    void tabel(const QTextTable *bron)
    {
        if (!m_c.block().text().isEmpty() || m_breek || m_hergebruik)
            spasie();
        QTextTable *t = m_c.insertTable(bron->rows(), bron->columns(), bron->format());
        for (int r = 0; r < bron->rows(); ++r) {
            for (int k = 0; k < bron->columns(); ++k) {
                const QTextTableCell s = bron->cellAt(r, k);
                if (s.row() == r && s.column() == k && s.columnSpan() > 1)
                    t->mergeCells(r, k, 1, s.columnSpan());
            }
        }
        for (int r = 0; r < bron->rows(); ++r) {
            for (int k = 0; k < bron->columns(); ++k) {
                const QTextTableCell s = bron->cellAt(r, k);
                if (s.row() == r && s.column() == k)
                    kopieerSel(s, t->cellAt(r, k));
            }
        }
        m_c.movePosition(QTextCursor::End);
        maakSpasie();
        m_hergebruik = true;
    }

    // The block after a table is a hairline until a line claims it.
    void maakSpasie()
    {
        QTextBlockFormat sp;
        sp.setProperty(eienskap::Spasie, true);
        sp.setLineHeight(1, QTextBlockFormat::FixedHeight);
        QTextCharFormat klein;
        klein.setFontPointSize(1);
        m_c.setBlockFormat(sp);
        m_c.setBlockCharFormat(klein);
    }

    // The page's pictures in one row without lines, each at its distance
    // from the left edge of the paper.
    void prente(QList<Prent> lys)
    {
        std::sort(lys.begin(), lys.end(), [](const Prent &a, const Prent &b) { return a.kas.left() < b.kas.left(); });
        QList<QTextLength> wydtes;
        QList<int> prentKolom;
        double x = 0;
        for (const Prent &p : lys) {
            const double gaping = p.kas.left() - x;
            if (gaping > 1)
                wydtes << QTextLength(QTextLength::FixedLength, px(gaping));
            prentKolom << int(wydtes.size());
            wydtes << QTextLength(QTextLength::FixedLength, px(p.kas.width()));
            x = std::max(x, p.kas.left()) + p.kas.width();
        }
        spasie();

        QTextTableFormat tf;
        tf.setBorder(0);
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_None);
        tf.setCellPadding(0);
        tf.setCellSpacing(0);
        tf.setMargin(0);
        tf.setColumnWidthConstraints(wydtes);
        QTextTable *t = m_c.insertTable(1, int(wydtes.size()), tf);
        for (int i = 0; i < lys.size(); ++i) {
            const Prent &p = lys[i];
            const QString naam = QStringLiteral("prent%1").arg(++m_prentNommer);
            m_uit->addResource(QTextDocument::ImageResource, QUrl(naam), p.beeld);
            const QSizeF s = QSizeF(p.beeld.size()).scaled(p.kas.size(), Qt::KeepAspectRatio);
            QTextImageFormat f;
            f.setName(naam);
            f.setWidth(px(s.width()));
            f.setHeight(px(s.height()));
            QTextCursor c = t->cellAt(0, prentKolom[i]).firstCursorPosition();
            c.insertImage(f);
        }
        m_c.movePosition(QTextCursor::End);
        maakSpasie();
        m_hergebruik = true;
    }

    QTextDocument *m_uit;
    QTextCursor m_c;
    double m_bovenkant;
    bool m_hergebruik = true; // the cursor's block is empty and unused
    bool m_breek = false;     // the next block starts a page
    int m_prentNommer = 0;
};

// The writer takes a fixed column width as points; the layout takes
// pixels. Returns each table's left margin and width in points, in
// document order.
struct TabelMaat {
    double links = 0, wydte = 0;
};
QList<TabelMaat> kolomWydtesInPunte(QTextDocument *uit)
{
    QList<TabelMaat> kantlyne;
    const QList<QTextFrame *> rame = uit->rootFrame()->childFrames();
    for (QTextFrame *f : rame) {
        auto *t = qobject_cast<QTextTable *>(f);
        if (!t)
            continue;
        QTextTableFormat tf = t->format();
        QList<QTextLength> wydtes = tf.columnWidthConstraints();
        TabelMaat m;
        for (QTextLength &l : wydtes) {
            if (l.type() == QTextLength::FixedLength)
                l = QTextLength(QTextLength::FixedLength, l.rawValue() * 0.75);
            m.wydte += l.rawValue();
        }
        tf.setColumnWidthConstraints(wydtes);
        t->setFormat(tf);
        m.links = tf.leftMargin() * 0.75;
        kantlyne << m;
    }
    return kantlyne;
}

// What the writer leaves out of content.xml: a table's left margin and
// width (added to the table styles, the tables taken in document order;
// without a width a word processor stretches the table over the page) and
// the font family (it writes a generic one).
QByteArray pasInhoudAan(QByteArray inhoud, const QList<TabelMaat> &kantlyne, const QString &familie)
{
    static const QRegularExpression tabel(QStringLiteral("<table:table table:style-name=\"([^\"]+)\""));
    const QString teks = QString::fromUtf8(inhoud);
    QStringList name;
    for (auto it = tabel.globalMatch(teks); it.hasNext();)
        name << it.next().captured(1);
    // The table styles are found in one pass over the text (a long
    // document holds thousands of tables).
    QHash<QString, int> maat; // style name -> its table's measures
    for (int i = 0; i < name.size() && i < kantlyne.size(); ++i)
        maat.insert(name[i], i);
    static const QRegularExpression styl(QStringLiteral("<style:style style:name=\"([^\"]+)\" style:family=\"table\">"));
    const QString eienskappe = QStringLiteral("<style:table-properties");
    QString uit;
    uit.reserve(teks.size() + int(maat.size()) * 64);
    qsizetype klaar = 0;
    for (auto it = styl.globalMatch(teks); it.hasNext();) {
        const auto m = it.next();
        const auto gevind = maat.find(m.captured(1));
        if (gevind == maat.end())
            continue;
        const qsizetype q = teks.indexOf(eienskappe, m.capturedEnd());
        if (q < 0 || q < klaar)
            continue;
        const TabelMaat &k = kantlyne[gevind.value()];
        maat.erase(gevind);
        uit += QStringView(teks).mid(klaar, q + eienskappe.size() - klaar);
        uit += QStringLiteral(" fo:margin-left=\"%1pt\" style:width=\"%2pt\"")
                   .arg(QString::number(k.links, 'f', 2), QString::number(k.wydte, 'f', 2));
        klaar = q + eienskappe.size();
    }
    uit += QStringView(teks).mid(klaar);
    // Hairline paragraphs: their empty line takes the paragraph's font, so
    // the paragraph style gets the smallest size too.
    static const QRegularExpression haarlyn(
        QStringLiteral("(<style:paragraph-properties[^>]*style:line-height=\"[0-9.]+pt\"[^>]*/>)"));
    uit.replace(haarlyn, QStringLiteral("\\1<style:text-properties fo:font-size=\"1pt\"/>"));
    // A table without alignment would be stretched between the margins.
    uit.replace(QRegularExpression(QStringLiteral("(<style:table-properties(?![^>]*table:align)[^>]*?)(/?>)")),
                QStringLiteral("\\1 table:align=\"left\"\\2"));
    if (!familie.isEmpty())
        uit.replace(QStringLiteral("fo:font-family=\"Sans\""),
                    QStringLiteral("fo:font-family=\"%1\"").arg(familie.toHtmlEscaped()));
    return uit.toUtf8();
}

// The top margin of the exported pages: the first page's, or less when
// its pictures stand higher.
double bovenkant(const OdfBladsy &eerste)
{
    double bo = eerste.bo;
    for (const Prent &p : eerste.prente)
        bo = std::min(bo, p.kas.top());
    return bo;
}

QByteArray stylesXml(const OdfBladsy &eerste)
{
    const bool l = eerste.landskap;
    const double w = l ? 16838 : 11906, h = l ? 11906 : 16838;
    const double bo = bovenkant(eerste);
    QString s = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.2\">"
        "<office:automatic-styles><style:page-layout style:name=\"pm1\"><style:page-layout-properties "
        "fo:page-width=\"%1\" fo:page-height=\"%2\" style:print-orientation=\"%3\" fo:margin-top=\"%4\" "
        "fo:margin-bottom=\"%5\" fo:margin-left=\"0cm\" fo:margin-right=\"0cm\"/></style:page-layout>"
        "</office:automatic-styles><office:master-styles>"
        "<style:master-page style:name=\"Standard\" style:page-layout-name=\"pm1\"/>"
        "</office:master-styles></office:document-styles>\n");
    return s.arg(cm(w), cm(h), l ? QStringLiteral("landscape") : QStringLiteral("portrait"), cm(bo),
                 cm(eerste.onder))
        .toUtf8();
}

// Adds styles.xml (page size, orientation and margins) to the archive and
// names it in the manifest.
bool werkArgiefBy(QByteArray &odf, const QByteArray &styles, const QList<TabelMaat> &kantlyne, const QString &familie,
                  QString *fout)
{
    zip_error_t ze;
    zip_error_init(&ze);
    // The archive is rewritten in memory: libzip owns (and frees) its own
    // copy of the bytes, since it replaces the buffer when it writes.
    void *kopie = malloc(size_t(odf.size()) + 1);
    if (!kopie) {
        if (fout)
            *fout = QStringLiteral("out of memory");
        return false;
    }
    memcpy(kopie, odf.constData(), size_t(odf.size()));
    zip_source_t *bron = zip_source_buffer_create(kopie, zip_uint64_t(odf.size()), 1, &ze);
    if (!bron) {
        free(kopie);
        if (fout)
            *fout = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return false;
    }
    zip_source_keep(bron);
    zip_t *za = zip_open_from_source(bron, 0, &ze);
    if (!za) {
        if (fout)
            *fout = QString::fromUtf8(zip_error_strerror(&ze));
        zip_source_free(bron);
        zip_error_fini(&ze);
        return false;
    }

    auto lees = [za](zip_int64_t i) {
        QByteArray data;
        zip_stat_t st;
        zip_stat_init(&st);
        if (i >= 0 && zip_stat_index(za, zip_uint64_t(i), 0, &st) == 0) {
            if (zip_file_t *f = zip_fopen_index(za, zip_uint64_t(i), 0)) {
                data.resize(qsizetype(st.size));
                const zip_int64_t n = zip_fread(f, data.data(), st.size);
                zip_fclose(f);
                if (n < 0)
                    data.clear();
            }
        }
        return data;
    };
    const zip_int64_t mi = zip_name_locate(za, "META-INF/manifest.xml", 0);
    QByteArray manifest = lees(mi);
    const zip_int64_t ci = zip_name_locate(za, "content.xml", 0);
    QByteArray inhoud = lees(ci);
    if (!inhoud.isEmpty())
        inhoud = pasInhoudAan(inhoud, kantlyne, familie);
    const QByteArray inskrywing =
        " <manifest:file-entry manifest:media-type=\"text/xml\" manifest:full-path=\"styles.xml\"/>\n";
    const int einde = int(manifest.lastIndexOf("</manifest:manifest>"));
    if (einde >= 0 && !manifest.contains("\"styles.xml\""))
        manifest.insert(einde, inskrywing);

    bool ok = true;
    zip_source_t *s1 = zip_source_buffer(za, styles.constData(), zip_uint64_t(styles.size()), 0);
    if (!s1 || zip_file_add(za, "styles.xml", s1, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        if (s1)
            zip_source_free(s1);
        ok = false;
    }
    if (ok && ci >= 0 && !inhoud.isEmpty()) {
        zip_source_t *s3 = zip_source_buffer(za, inhoud.constData(), zip_uint64_t(inhoud.size()), 0);
        if (!s3 || zip_file_replace(za, zip_uint64_t(ci), s3, 0) < 0) {
            if (s3)
                zip_source_free(s3);
            ok = false;
        }
    }
    if (ok && mi >= 0 && !manifest.isEmpty()) {
        zip_source_t *s2 = zip_source_buffer(za, manifest.constData(), zip_uint64_t(manifest.size()), 0);
        if (!s2 || zip_file_replace(za, zip_uint64_t(mi), s2, 0) < 0) {
            if (s2)
                zip_source_free(s2);
            ok = false;
        }
    }
    if (!ok) {
        if (fout)
            *fout = QString::fromUtf8(zip_strerror(za));
        zip_discard(za);
        zip_source_free(bron);
        zip_error_fini(&ze);
        return false;
    }
    if (zip_close(za) < 0) {
        if (fout)
            *fout = QString::fromUtf8(zip_strerror(za));
        zip_discard(za);
        zip_source_free(bron);
        zip_error_fini(&ze);
        return false;
    }

    QByteArray nuut;
    if (zip_source_open(bron) == 0) {
        char buf[8192];
        zip_int64_t n;
        while ((n = zip_source_read(bron, buf, sizeof buf)) > 0)
            nuut.append(buf, qsizetype(n));
        zip_source_close(bron);
    }
    zip_source_free(bron);
    zip_error_fini(&ze);
    if (nuut.isEmpty()) {
        if (fout)
            *fout = QStringLiteral("zip");
        return false;
    }
    odf = nuut;
    return true;
}

} // namespace

bool SkryfOdf(const QString &pad, const QList<OdfBladsy> &bladsye, QString *fout)
{
    QTextDocument uit;
    uit.setUndoRedoEnabled(false);
    QString familie;
    if (!bladsye.isEmpty() && bladsye.first().doc)
        familie = bladsye.first().doc->defaultFont().family();
    {
        Bouer bouer(&uit, bladsye.isEmpty() ? 0 : bovenkant(bladsye.first()));
        for (int i = 0; i < bladsye.size(); ++i)
            bouer.bladsy(i, bladsye[i]);
    }
    const QList<TabelMaat> kantlyne = kolomWydtesInPunte(&uit);

    QByteArray odf;
    {
        QBuffer buf(&odf);
        buf.open(QIODevice::WriteOnly);
        QTextDocumentWriter w(&buf, "odf");
        if (!w.write(&uit)) {
            if (fout)
                *fout = QStringLiteral("ODF");
            return false;
        }
    }
    if (!bladsye.isEmpty()) {
        QString rede;
        if (!werkArgiefBy(odf, stylesXml(bladsye.first()), kantlyne, familie, &rede)) {
            if (fout)
                *fout = rede;
            return false;
        }
    }

    QSaveFile leer(pad);
    if (!leer.open(QIODevice::WriteOnly) || leer.write(odf) != odf.size() || !leer.commit()) {
        if (fout)
            *fout = leer.errorString();
        return false;
    }
    return true;
}

} // namespace printdoc
