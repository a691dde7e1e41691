/*
 * Paints the page model with a QPainter whose unit is the twip. TekenBladsy fills one page white,
 * draws its pictures, then draws each element as text runs or as a table. tekenAlles drives a
 * whole document on a QPdfWriter or QPrinter. It gives each page its own A4 orientation, scales
 * the painter by dpi/1440, and every 25 pages reports progress and lets the window repaint.
 * skryfPdf paints into a leer::NuweLeer and commits that file only when painting succeeded. druk
 * paints on a full-page printer at the printer's resolution.
 */
#include "platform/printdoc/teken.h"

#include "platform/leer/veiligskryf.h"
#include "platform/printdoc/bladsymodel.h"
#include "platform/printdoc/uitleg.h"

#include <QCoreApplication>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace printdoc {

using namespace uitleg;

namespace {

// Fonts of one painting, by size and weight.
class Fonts {
public:
    // Font cache for one painting, keyed like sleutel in uitleg.cpp: hundredths of a point,
    // negative for bold. So 10.5 pt bold is -1050, and each size and weight builds its QFont for
    // this dpi once.
    explicit Fonts(double dpi) : m_dpi(dpi) {}
    const QFont &font(double punte, bool vet)
    {
        const int k = vet ? -qRound(punte * 100) : qRound(punte * 100);
        auto it = m_fonts.find(k);
        if (it == m_fonts.end())
            it = m_fonts.insert(k, TekenFont(punte, vet, m_dpi));
        return *it;
    }

private:
    double m_dpi;
    QHash<int, QFont> m_fonts;
};

void tekenLope(QPainter &p, Fonts &f, const QList<Loop> &lope)
{
    for (const Loop &l : lope) {
        p.setFont(f.font(l.grootte, l.vet));
        p.drawText(QPointF(l.x, l.basis), l.teks);
    }
}

void tekenTabel(QPainter &p, Fonts &f, const BladsyModel &model, const ElementK &e)
{
    const TabelK &t = *e.tabel;
    const int kols = t.kolomme();
    // Column edges: kols+1 values starting at the table's left edge. Widths 1000 and 2000 from a
    // left edge of 500 give 500, 1500 and 3500.
    QList<double> x(kols + 1, e.kas.left());
    for (int k = 0; k < kols; ++k)
        x[k + 1] = x[k] + t.kolomWydtes[k];
    const bool rand = t.rand != Dokument::randGeen;
    QList<QLineF> lyne;
    double y = e.kas.top();
    for (int r = 0; r < t.rye(); ++r) {
        const double h = t.ryHoogtes[r];
        for (int k = 0; k < kols; ++k) {
            const SelK &sk = t.sel(r, k);
            // Cells with text 0, and cells covered by another cell's span (span below 1), draw
            // nothing.
            if (sk.teks == 0 || model.vorm(sk).span < 1)
                continue;
            const Sel s = model.sel(sk);
            // A spanning cell's text is as wide as all the columns it spans, x[k+span]-x[k], and
            // starts SelBo below the row's top.
            tekenLope(p, f, SelLope(s, x[k], y + SelBo(rand), x[k + s.span] - x[k]));
        }
        y += h;
    }
    if (!rand)
        return;
    // One line along each row edge, one along each column edge, broken only
    // where a cell spans the edge.
    y = e.kas.top();
    // Horizontal lines run the full table width: the top edge, then one line at the bottom of each
    // row.
    lyne << QLineF(x.first(), y, x.last(), y);
    for (int r = 0; r < t.rye(); ++r) {
        y += t.ryHoogtes[r];
        lyne << QLineF(x.first(), y, x.last(), y);
    }
    // For each column edge, the rows are walked top to bottom. An inner edge is covered in a row
    // whose cell right of it has span 0; begin is where the open segment started and ry0 is the
    // top of the current row. A covered row closes the segment at ry0, and the next uncovered row
    // opens a new one. Example: three rows of 300 from top 0 with row 1 covered give segments
    // 0–300 and 600–900. The outer edges are never covered, so they are one line each.
    for (int k = 0; k <= kols; ++k) {
        double begin = e.kas.top(), ry0 = e.kas.top();
        bool oop = true;
        for (int r = 0; r < t.rye(); ++r) {
            const bool gedek = k > 0 && k < kols && model.vorm(t.sel(r, k)).span == 0;
            if (gedek && oop) {
                if (ry0 > begin)
                    lyne << QLineF(x[k], begin, x[k], ry0);
                oop = false;
            } else if (!gedek && !oop) {
                begin = ry0;
                oop = true;
            }
            ry0 += t.ryHoogtes[r];
        }
        if (oop && ry0 > begin)
            lyne << QLineF(x[k], begin, x[k], ry0);
    }
    // Square caps reach half a line width past each end, so lines meet at the corners without
    // gaps.
    QPen pen(Qt::black, RandDikte);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.drawLines(lyne);
}

QPageLayout a4Uitleg(bool landskap)
{
    // Zero margins, because the page model places everything in whole-page coordinates.
    return QPageLayout(QPageSize(QPageSize::A4), landskap ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

// Pages one by one on a device that starts a new page with newPage; the
// window keeps painting on a long run.
template <class Toestel>
bool tekenAlles(const BladsyModel &model, Toestel &t, double dpi, const Dokument::Vordering &vordering)
{
    // An empty model paints nothing and fails, so no PDF is committed.
    if (model.bladsye.empty())
        return false;
    // The first page's layout must be set before begin opens that page; each later page gets its
    // layout before newPage, which then uses it.
    t.setPageLayout(a4Uitleg(model.bladsye.front().landskap));
    QPainter p;
    if (!p.begin(&t))
        return false;
    for (size_t i = 0; i < model.bladsye.size(); ++i) {
        if (i > 0) {
            t.setPageLayout(a4Uitleg(model.bladsye[i].landskap));
            t.newPage();
        }
        p.save();
        // One unit becomes one twip: at 600 dpi each twip is 600/1440 ≈ 0.417 dots. save/restore
        // keep the scale from compounding over pages.
        p.scale(dpi / 1440.0, dpi / 1440.0);
        TekenBladsy(p, model, model.bladsye[i], dpi);
        p.restore();
        // Progress after pages 25, 50, … and after the last page. User input is excluded, so
        // nothing the user does can act while the job runs.
        if (i % 25 == 24 || i + 1 == model.bladsye.size()) {
            if (vordering)
                vordering(int(i + 1), int(model.bladsye.size()));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    // The result of end counts as well, so a device that fails when finishing also fails the job.
    return p.end();
}

} // namespace

void TekenBladsy(QPainter &p, const BladsyModel &model, const Bladsy &b, double dpi)
{
    p.save();
    // White fill first, then the pictures, so text and tables lie over them.
    p.fillRect(QRectF(QPointF(0, 0), b.grootte()), Qt::white);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Prent &pr : b.prente)
        p.drawImage(PrentVlak(pr), pr.beeld);
    p.setPen(Qt::black);
    Fonts f(dpi);
    for (const ElementK &e : b.elemente) {
        if (e.soort == Element::Teks) {
            tekenLope(p, f, ReelLope(model.stukke(e), e.kas.left(), e.kas.top(), e.kas.width()));
        } else {
            p.setPen(Qt::black);
            tekenTabel(p, f, model, e);
        }
    }
    p.restore();
}

void Dokument::tekenBladsy(QPainter &p, int bladsy) const
{
    const BladsyModel &m = model();
    // A page index out of range paints nothing.
    if (bladsy < 0 || bladsy >= int(m.bladsye.size()))
        return;
    // The painter is scaled to the twip: fonts are sized for its device.
    const double dpi = p.device() ? p.device()->logicalDpiY() : 96;
    TekenBladsy(p, m, m.bladsye[bladsy], dpi);
}

bool Dokument::skryfPdf(const QString &pad, const Vordering &vordering, leer::Fout *fout) const
{
    // The PDF is written to nuwe's device, and the file at pad is replaced only by commit.
    leer::NuweLeer nuwe(pad);
    bool ok = nuwe.open();
    if (ok) {
        QPdfWriter w(nuwe.device());
        const int dpi = 600;
        w.setResolution(dpi);
        w.setCreator(QStringLiteral("TD Atletiek"));
        ok = tekenAlles(model(), w, dpi, vordering);
    }
    ok = ok && nuwe.commit();
    if (!ok && fout)
        *fout = nuwe.fout().rede == leer::Rede::Geen ? leer::Fout{leer::Rede::Ander, QString()} : nuwe.fout();
    return ok;
}

bool Dokument::druk(QPrinter &drukker, const Vordering &vordering) const
{
    // Full page puts the origin at the paper's corner, matching the zero-margin layout.
    drukker.setFullPage(true);
    return tekenAlles(model(), drukker, drukker.resolution(), vordering);
}

} // namespace printdoc
