// The print document's operations and its layout: each line and table is
// measured and placed on the page model once, when it is written; a line or
// table row that runs past the bottom margin goes on a new page.

#include "platform/printdoc/dokument.h"

#include "platform/desktop/desktop.h"
#include "platform/leer/veiligskryf.h"
#include "platform/printdoc/bladsymodel.h"
#include "platform/printdoc/odfuitvoer.h"
#include "platform/printdoc/uitleg.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <map>
#include <tuple>
#include <optional>

namespace printdoc {

using namespace uitleg;

QSizeF Bladsy::grootte() const
{
    // Landscape swaps the A4 sides, so width and height trade places.
    return landskap ? QSizeF(A4Hoogte, A4Wydte) : QSizeF(A4Wydte, A4Hoogte);
}

QRectF PrentVlak(const Prent &p)
{
    // Example: a 200×100 image in a 100×100 box scales to 100×50 and is moved 25 down, centring it
    // vertically.
    const QSizeF s = QSizeF(p.beeld.size()).scaled(p.kas.size(), Qt::KeepAspectRatio);
    return QRectF(p.kas.left() + (p.kas.width() - s.width()) / 2, p.kas.top() + (p.kas.height() - s.height()) / 2,
                  s.width(), s.height());
}

double PapierHoogte()
{
    return A4Hoogte;
}

double RyHoogte(double punte)
{
    return Meet(punte, false).hoogte();
}

namespace {

// The settings of a page and of what is written on it.
struct Instellings {
    // In twips; 1440 is one inch on every side but the bottom.
    int links = 1440, regs = 1440, bo = 1440;
    // A low bottom margin leaves room for the rows per page that the reports
    // count (thirty at 11 points in landscape).
    int onder = 720;
    int rigting = 0;
    double grootte = 10;
    bool vet = false;
    int rand = Dokument::randAlles;
};

// An unset optional falls back, when the table is printed, to the column's alignment or the
// document's size and weight.
struct SelM {
    QString teks;
    std::optional<Belyning> belyning;
    std::optional<double> grootte;
    std::optional<bool> vet;
    int span = 1;
};

struct TabelM {
    bool oop = false;
    bool selBou = false; // built cell by cell: numbered from 1
    bool heeftKop = false;
    QList<KolomSpek> kolomme;
    QList<QList<SelM>> rye;

    void stelKolomme(int n)
    {
        // A negative count is taken as 0; every existing row gets the new number of cells so the
        // matrix stays rectangular.
        n = std::max(0, n);
        kolomme.resize(n);
        for (auto &r : rye)
            r.resize(n);
    }
    void stelRye(int n)
    {
        n = std::max(0, n);
        const int oud = int(rye.size());
        rye.resize(n);
        // Only rows added here are sized; older rows already have the column count.
        for (int i = oud; i < n; ++i)
            rye[i].resize(kolomme.size());
    }
    // Translates the table's own numbering to matrix indices and cuts the
    // range to the table. Returns false when nothing is left.
    bool reeks(int &r1, int &k1, int &r2, int &k2) const
    {
        const int b = selBou ? 1 : 0;
        // Example with selBou: rows 3..1 and column 2 become rows 0..2 and column 1, swapped into
        // order before clipping.
        r1 -= b, r2 -= b, k1 -= b, k2 -= b;
        if (r1 > r2)
            std::swap(r1, r2);
        if (k1 > k2)
            std::swap(k1, k2);
        r1 = std::max(r1, 0);
        k1 = std::max(k1, 0);
        // On an empty table the upper bounds become -1, so the range is empty and false comes
        // back.
        r2 = std::min(r2, int(rye.size()) - 1);
        k2 = std::min(k2, int(kolomme.size()) - 1);
        return r1 <= r2 && k1 <= k2;
    }
};

// The line being written: its parts so far, and the margins it took with its
// first text.
struct OopReel {
    QList<Stuk> stukke;
    int links = 0, regs = 0;
};

// Column widths that fit the width there is: wider columns than that are
// narrowed alike, keeping their proportions.
QList<int> pasWydtes(const QList<KolomSpek> &kolomme, double beskikbaar)
{
    // Negative column widths count as 0.
    QList<int> w;
    double som = 0;
    for (const KolomSpek &k : kolomme) {
        w << std::max(0, k.wydte);
        som += w.last();
    }
    // A table that fits, or a page with no room at all, keeps the widths as asked.
    if (som <= beskikbaar || beskikbaar <= 0)
        return w;
    const double f = beskikbaar / som;
    double klaar = 0;
    int afgerond = 0;
    for (int &x : w) {
        // Rounds the running total rather than each width, so the widths sum exactly to the floor
        // of the available width. Example: 1001 and 1001 in 1001 give 500 then 501.
        klaar += x * f;
        const int tot = int(std::floor(klaar));
        x = tot - afgerond;
        afgerond = tot;
    }
    return w;
}

} // namespace

// Holds the settings in force, the page model being filled, and the look-ups that give each text,
// font, cell layout and picture one number in that model.
struct Dokument::Privaat {
    int formaat = 4;
    QString leer;
    Instellings st;
    int taal = 0;

    BladsyModel model;
    QHash<QString, quint32> teksNommers; // BladsyModel::tekste by text
    std::map<std::pair<double, bool>, quint32> fontNommers;
    std::map<std::tuple<quint32, quint32, int>, quint32> vormNommers;
    QHash<qint64, int> beeldSleutels; // QImage::cacheKey -> picture number
    QHash<QByteArray, int> beeldInhoud; // the picture's pixels -> picture number
    OopReel oop;
    TabelM tabel;
    bool klaar = false;
    QString fout;

    // Never empty: begin always opens a first page, and the constructor calls begin.
    Bladsy &huidige() { return model.bladsye.back(); }

    void nuweBladsy()
    {
        model.bladsye.emplace_back();
        pasBladsyAan();
    }

    // Page size and margins from the settings in force.
    void pasBladsyAan()
    {
        Bladsy &b = huidige();
        // Only rigting 1 is landscape; the top margin also resets where the next line goes.
        b.landskap = st.rigting == 1;
        b.bo = st.bo;
        b.onder = st.onder;
        b.y = b.bo;
    }

    void begin()
    {
        // Taken before the model is reset, since the reset empties the page list.
        const bool groot = model.bladsye.size() > 100;
        // A fresh model holds the empty text, the zero font and the covered cell's layout at
        // number 0, which the look-ups below rely on.
        model = BladsyModel();
        teksNommers.clear();
        fontNommers.clear();
        vormNommers.clear();
        beeldSleutels.clear();
        beeldInhoud.clear();
#ifdef __GLIBC__
        // The pages of a long document go back to the system, so that the
        // next one is laid out in as little memory as the first.
        if (groot)
            malloc_trim(0);
#endif
        oop = OopReel();
        tabel = TabelM();
        klaar = false;
        fout.clear();
        nuweBladsy();
    }

    void breek()
    {
        plaasOopReel();
        // A page with nothing on it is reused with the current settings, so repeated breaks do not
        // make blank pages.
        if (!huidige().inhoud) {
            pasBladsyAan();
            return;
        }
        nuweBladsy();
    }

    // The number of a text in the model's texts: each text is held once.
    quint32 teksNommer(const QString &teks)
    {
        // The empty text is number 0 in every model and is never entered in the hash.
        if (teks.isEmpty())
            return 0;
        auto it = teksNommers.constFind(teks);
        if (it != teksNommers.constEnd())
            return *it;
        const quint32 n = quint32(model.tekste.size());
        model.tekste << teks;
        teksNommers.insert(teks, n);
        return n;
    }

    quint32 vormNommer(quint32 font, quint32 span, Belyning belyning)
    {
        // The next free index is offered; when the key exists try_emplace leaves it and returns
        // the older number, so the vorme list only grows for new layouts.
        const auto [it, nuut] =
            vormNommers.try_emplace({font, span, int(belyning)}, quint32(model.vorme.size()));
        if (nuut)
            model.vorme << SelVorm{font, span, belyning};
        return it->second;
    }

    quint32 fontNommer(double grootte, bool vet)
    {
        // Keyed by the exact size, so 10 and 10.0000001 are different fonts.
        const auto [it, nuut] = fontNommers.try_emplace({grootte, vet}, quint32(model.fonts.size()));
        if (nuut)
            model.fonts << Font{grootte, vet};
        return it->second;
    }

    // The number of a picture: the same picture (the same image, or the same
    // pixels read again) gets the same number and is held once.
    int beeldNommer(const QImage &beeld)
    {
        const auto s = beeldSleutels.constFind(beeld.cacheKey());
        if (s != beeldSleutels.constEnd())
            return *s;
        // The pixels alone could match images of another shape or format, so width, height and
        // format are appended to the key.
        QByteArray inhoud(reinterpret_cast<const char *>(beeld.constBits()), beeld.sizeInBytes());
        inhoud += QByteArray::number(beeld.width()) + 'x' + QByteArray::number(beeld.height()) + '/' +
                  QByteArray::number(int(beeld.format()));
        int n = beeldInhoud.value(inhoud, -1);
        if (n < 0) {
            n = int(model.beelde.size());
            model.beelde << beeld;
            beeldInhoud.insert(inhoud, n);
        }
        // Recorded even when the pixels were found, so the next call with this image skips hashing
        // its pixels.
        beeldSleutels.insert(beeld.cacheKey(), n);
        return n;
    }

    // A line or table whose top would stand in a picture at the top of the
    // page (left to right from x1 to x2) starts below that picture.
    double onderPrente(const Bladsy &b, double y, double hoogte, double x1, double x2) const
    {
        bool skuif = true;
        // Loops until nothing overlaps, because moving below one picture can land the box in
        // another.
        while (skuif) {
            skuif = false;
            for (const Prent &p : b.prente) {
                const QRectF r = PrentVlak(p);
                if (r.top() < y + hoogte && r.bottom() > y && r.left() < x2 && r.right() > x1) {
                    y = r.bottom();
                    skuif = true;
                }
            }
        }
        return y;
    }

    // Places a finished line on the page: on a new page when it runs past
    // the bottom margin, unless it is the first thing on its page.
    void plaasReel(const QList<Stuk> &stukke, double leegGrootte, int links, int regs)
    {
        Bladsy *b = &huidige();
        // The line's box spans the page between the given margins; a negative room becomes 0.
        const double wydte = std::max(0.0, b->grootte().width() - links - regs);
        const double h = ReelHoogte(stukke, leegGrootte, wydte);
        double inkWydte = 0;
        // The ink width lets a short line stand beside a picture to its right instead of moving
        // below it.
        for (const Stuk &s : stukke)
            inkWydte += Meet(s.grootte, s.vet).wydte(s.teks);
        auto plek = [&](const Bladsy &bl) {
            return stukke.isEmpty() ? bl.y : onderPrente(bl, bl.y, h, links, links + std::min(inkWydte, wydte));
        };
        double y = plek(*b);
        // The half-twip allows for rounding; a page with no line or table yet keeps the line even
        // if it overflows, so a tall line cannot push pages forever.
        if (y + h > b->limiet() + 0.5 && b->vloei) {
            nuweBladsy();
            b = &huidige();
            y = plek(*b);
        }
        ElementK e;
        e.soort = Element::Teks;
        e.stukke.reserve(stukke.size());
        for (const Stuk &s : stukke)
            e.stukke << StukK{teksNommer(s.teks), fontNommer(s.grootte, s.vet)};
        e.leegGrootte = leegGrootte;
        e.kas = QRectF(links, y, wydte, h);
        b->elemente.push_back(std::move(e));
        // The next line starts under this one, below any picture it moved past.
        b->y = y + h;
        b->vloei = b->inhoud = true;
    }

    // The line being written goes on the page when it holds text.
    void plaasOopReel()
    {
        if (oop.stukke.isEmpty())
            return;
        plaasReel(oop.stukke, st.grootte, oop.links, oop.regs);
        oop = OopReel();
    }

    void skryf(const QString &teks)
    {
        QString t = teks;
        // CR LF becomes LF and a lone CR is dropped, so only LF ends a line.
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        t.remove(QLatin1Char('\r'));
        t = BeheerAsSpasie(t);
        const QStringList dele = t.split(QLatin1Char('\n'));
        const double grootte = BruikbareGrootte(st.grootte);
        for (int i = 0; i < dele.size(); ++i) {
            const QString &deel = dele[i];
            if (!deel.isEmpty()) {
                // The margins are taken with a line's first text; later margin changes in the same
                // line take effect on the next.
                if (oop.stukke.isEmpty()) {
                    oop.links = st.links;
                    oop.regs = st.regs;
                }
                // Adjacent text in the same size and weight joins the last part, keeping one part
                // per run of a font.
                if (!oop.stukke.isEmpty() && oop.stukke.last().grootte == grootte && oop.stukke.last().vet == st.vet)
                    oop.stukke.last().teks += deel;
                else
                    oop.stukke << Stuk{deel, grootte, st.vet};
                huidige().inhoud = true;
            }
            // Each LF ends a line. Example: "a\n\nb" places "a", then an empty line at the current
            // size, and leaves "b" open.
            if (i + 1 < dele.size()) {
                if (oop.stukke.isEmpty())
                    plaasReel({}, grootte, st.links, st.regs);
                else
                    plaasOopReel();
            }
        }
    }

    // --- tables ---

    // Prints the table being built; it flows over pages, the header row of a
    // string table repeated at the top of each.
    void drukTabel()
    {
        if (!tabel.oop)
            return;
        // The table state is taken out and reset first, so it is cleared even when nothing is
        // printed.
        tabel.oop = false;
        const TabelM tb = std::move(tabel);
        tabel = TabelM();
        const int n = int(tb.rye.size());
        const int kols = int(tb.kolomme.size());
        // A table without columns or rows prints nothing, and the open line is left as it is.
        if (kols == 0 || n == 0)
            return;
        plaasOopReel();

        const bool rand = st.rand != randGeen;
        const int links = st.links;
        const QList<int> wydtes = pasWydtes(tb.kolomme, huidige().grootte().width() - links - st.regs);
        // x[k] is column k's left edge; x[kols] is the table's right edge.
        QList<double> x(kols + 1, links);
        for (int k = 0; k < kols; ++k)
            x[k + 1] = x[k] + wydtes[k];

        // The cells as printed, row by row, with each row's height.
        const double grootte = BruikbareGrootte(st.grootte);
        const quint32 standaardFont = fontNommer(grootte, st.vet);
        QList<SelK> selle(qsizetype(n) * kols);
        QList<double> hoogtes(n);
        for (int r = 0; r < n; ++r) {
            SelK *ry = selle.data() + qsizetype(r) * kols;
            double h = 0;
            for (int k = 0; k < kols;) {
                const SelM &m = tb.rye[r][k];
                Sel s;
                // A span is cut to the columns left: at k 2 of 4, a span of 5 covers 2.
                s.span = std::clamp(m.span, 1, kols - k);
                s.teks = BeheerAsSpasie(m.teks);
                s.belyning = m.belyning.value_or(tb.kolomme[k].belyning);
                s.grootte = m.grootte ? BruikbareGrootte(*m.grootte) : grootte;
                s.vet = m.vet.value_or(st.vet);
                SelK &sk = ry[k];
                sk.teks = teksNommer(s.teks);
                // A cell that sets neither size nor weight shares the document font's number.
                const quint32 font = m.grootte || m.vet ? fontNommer(s.grootte, s.vet) : standaardFont;
                sk.vorm = vormNommer(font, quint32(s.span), s.belyning);
                const double selWydte = x[k + s.span] - x[k];
                // A one-line text (after the padding on both sides) takes the font's height alone;
                // anything else is measured in full by SelHoogte.
                h = std::max(h, model.eenReel(sk.teks, font, selWydte - 2 * SelOpvullingKant) ? model.maat(font).hoogte()
                                                                                            : SelHoogte(s, selWydte));
                for (int j = k + 1; j < k + s.span; ++j)
                    ry[j] = SelK();
                k += s.span;
            }
            // Each row carries the border thickness when borders are drawn.
            hoogtes[r] = h + (rand ? RandDikte : 0);
        }
        // A one-row table has no header, so its only row counts as content.
        auto isKop = [&](int m) { return tb.heeftKop && m == 0 && n > 1; };

        // What a row shows from left to right, for the pictures at the top
        // of the page: the whole row when it has lines, else its texts.
        auto rySpan = [&](int r, double &x1, double &x2) {
            // With borders the whole table width counts; otherwise only the spans of the cells'
            // texts.
            if (rand) {
                x1 = x.first(), x2 = x.last();
                return;
            }
            // With no text in the row x1 stays above x2, and the picture check below is skipped.
            x1 = 1e9, x2 = -1e9;
            for (int k = 0; k < kols; ++k) {
                const SelK &sk = selle[qsizetype(r) * kols + k];
                if (model.vorm(sk).span < 1 || sk.teks == 0)
                    continue;
                const Sel s = model.sel(sk);
                for (const Loop &l : SelLope(s, x[k], 0, x[k + s.span] - x[k])) {
                    x1 = std::min(x1, l.x);
                    x2 = std::max(x2, l.x + Meet(l.grootte, l.vet).wydte(l.teks));
                }
            }
        };

        int volgende = 0;
        bool vervolg = false;
        // Each pass puts as many rows as fit on the current page, as one table element, then opens
        // a new page if rows remain.
        while (volgende < n) {
            Bladsy &b = huidige();
            QList<int> bron; // matrix row of each printed row
            // The header row stands again above the rows that go on on a
            // new page, where it fits there with the next row: a table
            // that moved whole has it once, and a header too tall for a
            // page stands once, on a page of its own.
            if (vervolg && tb.heeftKop && volgende > 0
                && b.y + hoogtes[0] + hoogtes[volgende] + (rand ? RandDikte : 0) <= b.limiet() + 0.5)
                bron << 0;
            for (int m = volgende; m < n; ++m)
                bron << m;
            double x1, x2;
            rySpan(bron.first(), x1, x2);
            const double y0 = x1 < x2 ? onderPrente(b, b.y, hoogtes[bron.first()], x1, x2) : b.y;
            int pas = 0, betekenisvol = 0;
            const double onderrand = rand ? RandDikte : 0; // the table's lower edge
            double y = y0 + onderrand;
            // Counts the rows that fit below y0 and the lower border; rows other than the header
            // are counted apart as content.
            while (pas < bron.size() && y + hoogtes[bron[pas]] <= b.limiet() + 0.5) {
                y += hoogtes[bron[pas]];
                if (!isKop(bron[pas]))
                    ++betekenisvol;
                ++pas;
            }
            // Only a header fits: on a page with content the table starts on a new page; on an
            // empty page rows are forced on.
            if (pas < bron.size() && betekenisvol == 0) {
                if (b.inhoud) {
                    nuweBladsy();
                    vervolg = true;
                    continue;
                }
                // A fresh page: the first row stands here however tall it
                // is; a header row that does not fit the page stands alone.
                if (pas == 0 && isKop(bron[0])) {
                    // A lone header too tall for the page stands on it alone, and its rows follow
                    // on the next.
                    pas = 1;
                } else {
                    while (pas < bron.size() && isKop(bron[pas]))
                        ++pas;
                    // Otherwise any headers and the first content row stand here even when they
                    // overflow, so each page makes progress.
                    pas = std::min(pas + 1, int(bron.size()));
                }
            }
            ElementK e;
            e.soort = Element::Tabel_;
            e.tabel = std::make_unique<TabelK>();
            TabelK &t = *e.tabel;
            t.heeftKop = tb.heeftKop;
            t.rand = st.rand;
            t.links = links;
            t.kolomWydtes = wydtes;
            t.selle.reserve(qsizetype(pas) * kols);
            t.ryHoogtes.reserve(pas);
            double h = 0;
            for (int i = 0; i < pas; ++i) {
                const SelK *ry = selle.constData() + qsizetype(bron[i]) * kols;
                for (int k = 0; k < kols; ++k)
                    t.selle << ry[k];
                t.ryHoogtes << hoogtes[bron[i]];
                h += hoogtes[bron[i]];
            }
            h += onderrand;
            // The box spans the table width from its top to the lower border.
            e.kas = QRectF(x.first(), y0, x.last() - x.first(), h);
            b.elemente.push_back(std::move(e));
            b.y = y0 + h;
            b.vloei = b.inhoud = true;
            // The next matrix row to print; when the repeated header was row 0 it stays bron[0],
            // so it is not counted twice.
            volgende = pas < bron.size() ? bron[pas] : n;
            vervolg = true;
            if (volgende < n)
                nuweBladsy();
        }
    }

    // Cell settings on the open table.
    void stel(int instelling, int r1, int k1, int r2, int k2, const QVariant &w)
    {
        // Settings sent without an open table are dropped.
        if (!tabel.oop)
            return;
        switch (instelling) {
        case tsRye:
            // Setting rows or columns marks the table as built cell by cell, so its cells are
            // numbered from 1.
            tabel.selBou = true;
            tabel.stelRye(w.toInt());
            return;
        case tsKolomme:
            tabel.selBou = true;
            tabel.stelKolomme(w.toInt());
            return;
        case tsKolomWydte: {
            const int b = tabel.selBou ? 1 : 0;
            // Only the columns are used; the rows of the range are ignored.
            int a = std::min(k1, k2) - b, z = std::max(k1, k2) - b;
            for (int k = std::max(a, 0); k <= z && k < tabel.kolomme.size(); ++k)
                tabel.kolomme[k].wydte = std::max(0, w.toInt());
            return;
        }
        default: break;
        }
        if (!tabel.reeks(r1, k1, r2, k2))
            return;
        for (int r = r1; r <= r2; ++r) {
            for (int k = k1; k <= k2; ++k) {
                SelM &s = tabel.rye[r][k];
                switch (instelling) {
                // A span is at least one column.
                case tsSpan: s.span = std::max(1, w.toInt()); break;
                case tsTeks: s.teks = w.toString(); break;
                case tsBelyning: {
                    const int b = w.toInt();
                    // An unknown alignment code counts as left.
                    s.belyning = b == belMiddel ? Belyning::Middel : b == belRegs ? Belyning::Regs : Belyning::Links;
                    break;
                }
                case tsFontGrootte: s.grootte = w.toDouble(); break;
                case tsVet: s.vet = w.toBool(); break;
                default: break;
                }
            }
        }
    }

    void voegBy(const QString &formaat, const QStringList &kop, const QList<QStringList> &rye)
    {
        // Adding rows opens a table when none is open.
        if (!tabel.oop) {
            tabel = TabelM();
            tabel.oop = true;
        }
        // The first rows fix the columns: from the format when it gives any, otherwise as many as
        // the widest of the header and the rows.
        if (tabel.rye.isEmpty()) {
            tabel.selBou = false;
            tabel.kolomme = LeesTabelFormaat(formaat);
            if (tabel.kolomme.isEmpty()) {
                int n = int(kop.size());
                for (const auto &r : rye)
                    n = std::max(n, int(r.size()));
                tabel.kolomme.resize(n);
            }
            // The header is stored as row 0.
            tabel.heeftKop = !kop.isEmpty();
            if (tabel.heeftKop)
                voegRyBy(kop);
        }
        for (const QStringList &r : rye)
            voegRyBy(r);
    }
    void voegRyBy(const QStringList &selle)
    {
        QList<SelM> ry(tabel.kolomme.size());
        // Cells past the column count are dropped; missing cells stay empty.
        for (int k = 0; k < ry.size() && k < selle.size(); ++k)
            ry[k].teks = selle[k];
        tabel.rye << ry;
    }

    const Bladsy *bladsy(int i) const
    {
        // Out of range gives null, which each read-back turns into an empty answer.
        if (i < 0 || i >= int(model.bladsye.size()))
            return nullptr;
        return &model.bladsye[i];
    }
};

Dokument::Dokument(QObject *parent) : QObject(parent), d(std::make_unique<Privaat>())
{
    // Opens the first page, so huidige always has a page.
    d->begin();
}

Dokument::~Dokument() = default;

void Dokument::UitvoerFormaat(int formaat) { d->formaat = formaat; }
int Dokument::UitvoerFormaat() const { return d->formaat; }
void Dokument::UitvoerLeer(const QString &pad) { d->leer = pad; }
QString Dokument::UitvoerLeer() const { return d->leer; }

void Dokument::KantlynLinks(int twips) { d->st.links = std::max(0, twips); }
int Dokument::KantlynLinks() const { return d->st.links; }
void Dokument::KantlynRegs(int twips) { d->st.regs = std::max(0, twips); }
int Dokument::KantlynRegs() const { return d->st.regs; }
void Dokument::KantlynBo(int twips)
{
    d->st.bo = std::max(0, twips);
    // A new top margin reaches the current page only while it is empty; otherwise it applies from
    // the next page.
    if (!d->huidige().inhoud)
        d->pasBladsyAan();
}
int Dokument::KantlynBo() const { return d->st.bo; }
void Dokument::KantlynOnder(int twips)
{
    d->st.onder = std::max(0, twips);
    if (!d->huidige().inhoud)
        d->pasBladsyAan();
}
int Dokument::KantlynOnder() const { return d->st.onder; }
void Dokument::Bladsyrigting(int rigting)
{
    // Any value other than 1 is portrait.
    d->st.rigting = rigting == 1 ? 1 : 0;
    if (!d->huidige().inhoud)
        d->pasBladsyAan();
}
int Dokument::Bladsyrigting() const { return d->st.rigting; }
void Dokument::Lettergrootte(double punte) { d->st.grootte = punte; }
double Dokument::Lettergrootte() const { return d->st.grootte; }
void Dokument::Vetdruk(bool aan) { d->st.vet = aan; }
bool Dokument::Vetdruk() const { return d->st.vet; }
void Dokument::TabelRand(int rand) { d->st.rand = rand; }
int Dokument::TabelRand() const { return d->st.rand; }
void Dokument::stelTaal(int taal) { d->taal = taal; }
int Dokument::taal() const { return d->taal; }

void Dokument::BeginDokument()
{
    d->begin();
    emit verander();
}

bool Dokument::EindigDokument()
{
    // The open table is printed before the open line is placed, so the line's text ends up below
    // the table.
    d->drukTabel();
    d->plaasOopReel();
    d->klaar = true;
    d->fout.clear();
    bool ok = true;
    // Without an output path the document is only laid out, for the read-back.
    if (!d->leer.isEmpty()) {
        leer::Fout rede;
        ok = skryfOdf(d->leer, &rede);
        if (!ok) {
            // Message language 0 is Afrikaans; any other value gives English.
            d->fout = leer::Boodskap(d->taal == 0 ? QStringLiteral("Die dokument kan nie na %1 geskryf word nie").arg(d->leer)
                                                  : QStringLiteral("The document cannot be written to %1").arg(d->leer),
                                     rede, d->taal);
            desktop::fout(nullptr, d->fout);
        }
    }
    // The next report starts from the defaults.
    d->st = Instellings();
    emit verander();
    return ok;
}

void Dokument::NuweBladsy()
{
    // An open table is printed before the page breaks.
    d->drukTabel();
    d->breek();
}

void Dokument::TekenPrent(const QImage &prent, const QString &links, const QString &bo, const QString &wydte,
                          const QString &hoogte, int modus)
{
    Q_UNUSED(modus);
    if (prent.isNull())
        return;
    // Measures are parsed from text into twips.
    const double x = TwipsVanMaat(links), y = TwipsVanMaat(bo), w = TwipsVanMaat(wydte), h = TwipsVanMaat(hoogte);
    // The negated comparisons also drop a width or height that is not a number.
    if (!(w > 0) || !(h > 0))
        return;
    // The held copy of the picture is stored, so pictures with equal pixels share one image.
    Prent p{QRectF(std::max(0.0, x), std::max(0.0, y), w, h), QImage(), d->beeldNommer(prent)};
    p.beeld = d->model.beelde[p.nommer];
    // A picture does not move where the next line goes; lines and tables move below it in
    // onderPrente.
    d->huidige().prente << p;
    d->huidige().inhoud = true;
}

void Dokument::SkryfTeks(const QString &teks)
{
    // Text written after a table first prints that table.
    d->drukTabel();
    d->skryf(teks);
}

void Dokument::BeginTabel()
{
    d->drukTabel();
    d->tabel = TabelM();
    d->tabel.oop = true;
}

void Dokument::VoegTabelBy(const QString &formaat, const QString &kop, const QString &data)
{
    // The header is split on '|'; an empty header means no header row.
    d->voegBy(formaat, kop.isEmpty() ? QStringList() : kop.split(QLatin1Char('|')), LeesTabelData(data));
}

void Dokument::VoegTabelBy(const QString &formaat, const QStringList &kop, const QList<QStringList> &rye)
{
    d->voegBy(formaat, kop, rye);
}

void Dokument::TabelKolomme(int n) { TabelSel(tsKolomme, n); }
void Dokument::TabelRye(int n) { TabelSel(tsRye, n); }
// Only the column matters here, so the rows are passed as 0.
void Dokument::TabelKolomWydte(int kol, int twips) { TabelSel(tsKolomWydte, 0, kol, 0, kol, twips); }
void Dokument::TabelSpan(int ry, int kol, int kolomme) { TabelSel(tsSpan, ry, kol, ry, kol, kolomme); }
void Dokument::TabelSelTeks(int ry, int kol, const QString &teks) { TabelSel(tsTeks, ry, kol, ry, kol, teks); }
void Dokument::TabelBelyning(int ry1, int kol1, int ry2, int kol2, Belyning belyning)
{
    // The alignment goes through the same codes as tsBelyning, so both paths store it alike.
    const int kode = belyning == Belyning::Middel ? belMiddel : belyning == Belyning::Regs ? belRegs : belLinks;
    TabelSel(tsBelyning, ry1, kol1, ry2, kol2, kode);
}
void Dokument::TabelFontGrootte(int ry1, int kol1, int ry2, int kol2, double punte)
{
    TabelSel(tsFontGrootte, ry1, kol1, ry2, kol2, punte);
}
void Dokument::TabelVet(int ry1, int kol1, int ry2, int kol2, bool vet)
{
    TabelSel(tsVet, ry1, kol1, ry2, kol2, vet);
}
void Dokument::TabelSel(int instelling, const QVariant &waarde) { d->stel(instelling, 0, 0, 0, 0, waarde); }
void Dokument::TabelSel(int instelling, int ry, int kol, const QVariant &waarde)
{
    d->stel(instelling, ry, kol, ry, kol, waarde);
}
void Dokument::TabelSel(int instelling, int ry1, int kol1, int ry2, int kol2, const QVariant &waarde)
{
    d->stel(instelling, ry1, kol1, ry2, kol2, waarde);
}

void Dokument::EindigTabel() { d->drukTabel(); }

// --- read-back ---

int Dokument::aantalBladsye() const { return int(d->model.bladsye.size()); }

bool Dokument::isLandskap(int bladsy) const
{
    const Bladsy *b = d->bladsy(bladsy);
    return b && b->landskap;
}

QSizeF Dokument::bladsyGrootte(int bladsy) const
{
    const Bladsy *b = d->bladsy(bladsy);
    return b ? b->grootte() : QSizeF();
}

QList<Element> Dokument::inhoud(int bladsy) const
{
    QList<Element> r;
    if (const Bladsy *b = d->bladsy(bladsy))
        for (const ElementK &e : b->elemente)
            r << d->model.element(e);
    return r;
}

QStringList Dokument::reels(int bladsy) const
{
    QStringList r;
    if (const Bladsy *b = d->bladsy(bladsy))
        for (const ElementK &e : b->elemente)
            if (e.soort == Element::Teks) {
                QString teks;
                for (const StukK &s : e.stukke)
                    teks += d->model.teks(s.teks);
                r << teks;
            }
    return r;
}

QStringList Dokument::tekste(int bladsy) const
{
    QStringList r;
    // Drops the empty lines that reels keeps.
    for (const QString &s : reels(bladsy))
        if (!s.isEmpty())
            r << s;
    return r;
}

QList<Tabel> Dokument::tabelle(int bladsy) const
{
    QList<Tabel> r;
    if (const Bladsy *b = d->bladsy(bladsy))
        for (const ElementK &e : b->elemente)
            if (e.soort == Element::Tabel_)
                r << d->model.tabel(*e.tabel);
    return r;
}

QList<Prent> Dokument::prente(int bladsy) const
{
    const Bladsy *b = d->bladsy(bladsy);
    return b ? b->prente : QList<Prent>();
}

int Dokument::bladsyBo(int bladsy) const
{
    const Bladsy *b = d->bladsy(bladsy);
    return b ? b->bo : 0;
}

int Dokument::bladsyOnder(int bladsy) const
{
    const Bladsy *b = d->bladsy(bladsy);
    return b ? b->onder : 0;
}

double Dokument::onderkant(int bladsy) const
{
    const Bladsy *b = d->bladsy(bladsy);
    if (!b)
        return 0;
    // At least the top margin; pictures are not counted.
    double y = b->bo;
    for (const ElementK &e : b->elemente)
        y = std::max(y, e.kas.bottom());
    return y;
}

const BladsyModel &Dokument::model() const { return d->model; }

bool Dokument::isKlaar() const { return d->klaar; }
QString Dokument::laasteFout() const { return d->fout; }

bool Dokument::skryfOdf(const QString &pad, leer::Fout *fout) const
{
    return SkryfOdf(pad, d->model, fout);
}

} // namespace printdoc
