/*
 * Measures text for the page model in twips on a 1×1 image set to 1440 dots an inch. Meet keeps
 * one Maat per size and weight in a static hash, and each Maat keeps the widths it has measured.
 * Breek wraps text with QTextLayout. ReelHoogte/ReelLope and SelHoogte/SelLope turn text lines and
 * table cells into heights and drawable runs (Loop). A line of one font may wrap over several
 * lines; a line of mixed fonts stays one line with its parts side by side on one baseline.
 */
#include "platform/printdoc/uitleg.h"

#include <QHash>
#include <QImage>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>

namespace printdoc::uitleg {

namespace {

QPaintDevice *twipToestel()
{
    // Built once. 1440/0.0254 ≈ 56693 dots a metre is 1440 dots an inch, so every metric measured
    // on this device is in twips.
    static QImage toestel = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        const int dpm = qRound(1440 / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return &toestel;
}

QFont basisFont(double punte, bool vet)
{
    QFont f(Lettertipe());
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punte);
    f.setBold(vet);
    f.setKerning(false);
    return f;
}

// Key of a size and weight: hundredths of a point, bold in the sign.
int sleutel(double punte, bool vet)
{
    // Example: 10.5 pt gives 1050, or -1050 when bold.
    const int h = qRound(punte * 100);
    return vet ? -h : h;
}

} // namespace

QString Lettertipe()
{
    return QStringLiteral("DejaVu Sans Condensed");
}

double BruikbareGrootte(double punte)
{
    // The negated test sends NaN to StandaardGrootte as well as sizes below 1 or above 400.
    if (!(punte >= 1 && punte <= 400))
        return StandaardGrootte;
    return punte;
}

QString BeheerAsSpasie(const QString &teks)
{
    auto beheer = [](QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t'); };
    // A text without control characters is returned as it is, without a copy.
    if (std::none_of(teks.cbegin(), teks.cend(), beheer))
        return teks;
    QString uit = teks;
    for (QChar &c : uit)
        if (beheer(c))
            c = QLatin1Char(' ');
    return uit;
}

const Maat &Meet(double punte, bool vet)
{
    // The entries are shared_ptrs and never removed, so a returned Maat never moves when the hash
    // grows.
    static QHash<int, std::shared_ptr<Maat>> kas;
    // The size is made printable before the key is formed, so 0 and 500 share the 8-pt entry.
    punte = BruikbareGrootte(punte);
    const int k = sleutel(punte, vet);
    auto it = kas.constFind(k);
    if (it != kas.constEnd())
        return **it;
    const QFont f(basisFont(punte, vet), twipToestel());
    auto m = std::make_shared<Maat>(f, QFontMetricsF(f, twipToestel()));
    // Whole twips, so that every line height is the same on every page and
    // in the exported document.
    m->bo = std::ceil(m->fm.ascent());
    m->onder = std::ceil(m->fm.descent());
    kas.insert(k, m);
    return *m;
}

double Maat::wydte(const QString &teks) const
{
    if (teks.isEmpty())
        return 0;
    auto it = m_wydtes.constFind(teks);
    if (it != m_wydtes.constEnd())
        return *it;
    const double w = fm.horizontalAdvance(teks);
    // Caching stops at 200000 texts; after that, widths are measured on each call.
    if (m_wydtes.size() < 200000)
        m_wydtes.insert(teks, w);
    return w;
}

QFont TekenFont(double punte, bool vet, double dpi)
{
    // A point is 20 twips: the font is as many of the painter's units high
    // as the size has twips.
    QFont f = basisFont(BruikbareGrootte(punte) * 1440.0 / (dpi > 0 ? dpi : 1440.0), vet);
    // No hinting, so glyph outlines are not fitted to the device's pixel grid.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QStringList Breek(const QString &teks, const Maat &m, double wydte)
{
    QStringList uit;
    // Each part between LFs wraps on its own; a trailing LF gives an empty last line.
    for (const QString &deel : teks.split(QLatin1Char('\n'))) {
        // A part that fits, or any part when the width is 0 or less, becomes one line without a
        // layout.
        if (wydte <= 0 || m.wydte(deel) <= wydte) {
            uit << deel;
            continue;
        }
        QTextLayout l(deel, m.font, twipToestel());
        QTextOption o;
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        l.setTextOption(o);
        l.beginLayout();
        // Each QTextLine gets the width; its start and length cut that line out of the part. A
        // word too long for the width is broken inside the word.
        for (QTextLine r = l.createLine(); r.isValid(); r = l.createLine()) {
            r.setLineWidth(wydte);
            uit << deel.mid(r.textStart(), r.textLength());
        }
        l.endLayout();
    }
    return uit;
}

} // namespace printdoc::uitleg

namespace printdoc::uitleg {

namespace {

// An empty list counts as one font; the callers handle empty lists first.
bool eenFont(const QList<Stuk> &stukke)
{
    for (const Stuk &s : stukke)
        if (s.grootte != stukke.first().grootte || s.vet != stukke.first().vet)
            return false;
    return true;
}

QString saam(const QList<Stuk> &stukke)
{
    QString t;
    for (const Stuk &s : stukke)
        t += s.teks;
    return t;
}

} // namespace

double ReelHoogte(const QList<Stuk> &stukke, double leegGrootte, double wydte)
{
    // An empty line is one regular line of leegGrootte.
    if (stukke.isEmpty())
        return Meet(leegGrootte, false).hoogte();
    if (eenFont(stukke)) {
        const Maat &m = Meet(stukke.first().grootte, stukke.first().vet);
        // Example: a line height of 240 and text wrapping to 3 lines gives 720.
        return m.hoogte() * Breek(saam(stukke), m, wydte).size();
    }
    // Mixed fonts are never wrapped: the height is the largest ascent plus the largest descent,
    // which may come from different parts.
    double bo = 0, onder = 0;
    for (const Stuk &s : stukke) {
        const Maat &m = Meet(s.grootte, s.vet);
        bo = std::max(bo, m.bo);
        onder = std::max(onder, m.onder);
    }
    return bo + onder;
}

QList<Loop> ReelLope(const QList<Stuk> &stukke, double x, double y, double wydte)
{
    QList<Loop> lope;
    if (stukke.isEmpty())
        return lope;
    if (eenFont(stukke)) {
        const Stuk &s = stukke.first();
        const Maat &m = Meet(s.grootte, s.vet);
        // The first baseline is one ascent below the top; each further line is one line height
        // lower.
        double basis = y + m.bo;
        for (const QString &r : Breek(saam(stukke), m, wydte)) {
            lope << Loop{r, x, basis, s.grootte, s.vet};
            basis += m.hoogte();
        }
        return lope;
    }
    // All parts share the baseline below the largest ascent, so different sizes line up.
    double bo = 0;
    for (const Stuk &s : stukke)
        bo = std::max(bo, Meet(s.grootte, s.vet).bo);
    double links = x;
    for (const Stuk &s : stukke) {
        const Maat &m = Meet(s.grootte, s.vet);
        lope << Loop{s.teks, links, y + bo, s.grootte, s.vet};
        links += m.wydte(s.teks);
    }
    return lope;
}

double SelBo(bool rand)
{
    return rand ? 12 : 0;
}

double SelHoogte(const Sel &s, double selWydte)
{
    const Maat &m = Meet(s.grootte, s.vet);
    // The inner width is the cell width less 60 on each side: a 1000-twip cell wraps at 880.
    return m.hoogte() * Breek(s.teks, m, selWydte - 2 * SelOpvullingKant).size();
}

QList<Loop> SelLope(const Sel &s, double x, double y, double selWydte)
{
    QList<Loop> lope;
    const Maat &m = Meet(s.grootte, s.vet);
    const double binne = selWydte - 2 * SelOpvullingKant;
    double basis = y + m.bo;
    for (const QString &r : Breek(s.teks, m, binne)) {
        // An empty line gives no run but still moves the baseline down.
        if (!r.isEmpty()) {
            double links = x + SelOpvullingKant;
            if (s.belyning != Belyning::Links) {
                // Example: inner width 880 and text width 480 leave 400. Centred text starts 200
                // past the padding; right-aligned text starts 400 past it.
                const double oor = binne - m.wydte(r);
                links += s.belyning == Belyning::Middel ? oor / 2 : oor;
            }
            lope << Loop{r, links, basis, s.grootte, s.vet};
        }
        basis += m.hoogte();
    }
    return lope;
}

} // namespace printdoc::uitleg
