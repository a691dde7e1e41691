// The page model's own look-ups: its cells and lines as the read-back gives
// them, and the measures of its texts, each taken once.

#include "platform/printdoc/bladsymodel.h"

namespace printdoc {

using namespace uitleg;

// Expands a cell's numbers into texts and values; a covered cell (vorm 0, text 0) comes back as an
// empty text at 0 points with span 0.
Sel BladsyModel::sel(const SelK &s) const
{
    const SelVorm &v = vorme[s.vorm];
    Sel uit;
    uit.teks = tekste[s.teks];
    uit.belyning = v.belyning;
    uit.vet = fonts[v.font].vet;
    uit.grootte = fonts[v.font].grootte;
    uit.span = int(v.span);
    return uit;
}

const Maat &BladsyModel::maat(quint32 font) const
{
    // The cache grows to the whole font list on first need, so each font looks up or measures its
    // metrics at most once; font must already be below fonts.size().
    if (font >= m_maat.size())
        m_maat.resize(fonts.size(), nullptr);
    const Maat *&m = m_maat[font];
    // Only a pointer is kept, so this relies on Meet handing back a reference that lives at least
    // as long as the model.
    if (!m)
        m = &Meet(fonts[font].grootte, fonts[font].vet);
    return *m;
}

double BladsyModel::wydte(quint32 teks, quint32 font) const
{
    // Sized to the text list, so a text added after the last resize grows the cache again on its
    // next look-up.
    if (teks >= m_mate.size())
        m_mate.resize(tekste.size());
    Mate &m = m_mate[teks];
    if (m.font == font)
        return m.wydte;
    // Kept here for the document's life, not in the metrics' cache for the
    // program's.
    const double w = maat(font).meet(tekste[teks]);
    // Only the first font a text is measured in is kept; the same text asked for in another font
    // is measured again on every call and never replaces it.
    if (m.font == ~0u) {
        m.font = font;
        m.wydte = w;
    }
    return w;
}

bool BladsyModel::eenReel(quint32 teks, quint32 font, double wydte) const
{
    if (teks >= m_mate.size())
        m_mate.resize(tekste.size());
    qint8 &lf = m_mate[teks].lf;
    // lf is tri-state: -1 until looked at, then 0 or 1, so each text is searched for a line feed
    // once.
    if (lf < 0)
        lf = tekste[teks].contains(QLatin1Char('\n')) ? 1 : 0;
    // With a width of 0 or less only the line feed counts; e.g. "A\nB" is never one line, and "AB"
    // is one line when its advance is at most the width.
    return lf == 0 && (wydte <= 0 || this->wydte(teks, font) <= wydte);
}

QList<Stuk> BladsyModel::stukke(const ElementK &e) const
{
    QList<Stuk> uit;
    uit.reserve(e.stukke.size());
    for (const StukK &s : e.stukke)
        uit << Stuk{tekste[s.teks], fonts[s.font].grootte, fonts[s.font].vet};
    return uit;
}

Tabel BladsyModel::tabel(const TabelK &t) const
{
    Tabel uit;
    uit.heeftKop = t.heeftKop;
    uit.rand = t.rand;
    uit.links = t.links;
    uit.kolomWydtes = t.kolomWydtes;
    uit.ryHoogtes = t.ryHoogtes;
    uit.selle.resize(t.rye());
    for (int r = 0; r < t.rye(); ++r) {
        uit.selle[r].reserve(t.kolomme());
        for (int k = 0; k < t.kolomme(); ++k)
            uit.selle[r] << sel(t, r, k);
    }
    return uit;
}

Element BladsyModel::element(const ElementK &e) const
{
    Element uit;
    uit.soort = e.soort;
    uit.kas = e.kas;
    if (e.soort == Element::Tabel_) {
        uit.tabel = tabel(*e.tabel);
        return uit;
    }
    uit.stukke = stukke(e);
    for (const Stuk &s : uit.stukke)
        uit.teks += s.teks;
    // A line with no parts takes the size recorded for an empty line; one with parts takes its
    // first part's size and weight.
    uit.grootte = uit.stukke.isEmpty() ? e.leegGrootte : uit.stukke.first().grootte;
    uit.vet = !uit.stukke.isEmpty() && uit.stukke.first().vet;
    return uit;
}

} // namespace printdoc
