#pragma once
// The page model of the print document: pages of text lines and tables at
// fixed positions, and pictures, each held once. The layout fills it once
// as the reports write (dokument.cpp); painting (teken.h) and the ODF export
// (odfuitvoer.h) read it.
//
// A meet's cards run to hundreds of thousands of cells, most of whose texts
// repeat (lanes, items, teams, names on several cards): every text is held
// once in the model's list of texts, and every size and weight once in its
// list of fonts; a cell holds their numbers.

#include "platform/printdoc/dokument.h"
#include "platform/printdoc/uitleg.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <memory>
#include <vector>

namespace printdoc {

// A size (points) and weight.
struct Font {
    double grootte = 0;
    bool vet = false;
};

// How a cell is laid out: its font (BladsyModel::fonts), the columns it
// spans (0 for a cell covered by a span) and its alignment. A document has
// few of these, held once each.
struct SelVorm {
    quint32 font = 0;
    quint32 span = 0;
    Belyning belyning = Belyning::Links;
};

// A cell as laid out.
struct SelK {
    quint32 teks = 0; // BladsyModel::tekste; 0 is the empty text
    quint32 vorm = 0; // BladsyModel::vorme
};

// A table, or the part of one, as it stands on a page.
struct TabelK {
    bool heeftKop = false;
    int rand = 7;
    int links = 0;
    QList<int> kolomWydtes;  // twips
    QList<double> ryHoogtes; // twips
    QList<SelK> selle;       // row by row, kolomme() cells a row

    int rye() const { return int(ryHoogtes.size()); }
    int kolomme() const { return int(kolomWydtes.size()); }
    const SelK &sel(int ry, int kol) const { return selle[qsizetype(ry) * kolomme() + kol]; }
};

// A part of a text line in one font.
struct StukK {
    quint32 teks = 0;
    quint32 font = 0;
};

struct ElementK {
    Element::Soort soort = Element::Teks;
    QRectF kas;              // as Element::kas
    double leegGrootte = 0;  // the size of a line without text
    QList<StukK> stukke;     // Teks
    std::unique_ptr<TabelK> tabel; // Tabel_
};

struct Bladsy {
    bool landskap = false;
    int bo = 1440, onder = 720; // margins of the page, twips
    bool inhoud = false;        // something stands on the page
    bool vloei = false;         // a line or table stands on it
    double y = 1440;            // where the next line or table goes
    std::vector<ElementK> elemente; // in the order written
    QList<Prent> prente;        // Prent::nommer indexes BladsyModel::beelde

    QSizeF grootte() const;
    double limiet() const { return grootte().height() - onder; }
};

struct BladsyModel {
    std::vector<Bladsy> bladsye;
    QList<QImage> beelde;   // every picture once
    QList<QString> tekste;  // every text once; the first is the empty text
    QList<Font> fonts;      // every size and weight once; the first is that of
                            // a cell covered by a span (0 points)
    QList<SelVorm> vorme;   // every cell layout once; the first is that of a
                            // cell covered by a span

    BladsyModel()
    {
        tekste << QString();
        fonts << Font();
        vorme << SelVorm();
    }

    const QString &teks(quint32 i) const { return tekste[i]; }
    const Font &font(quint32 i) const { return fonts[i]; }
    const SelVorm &vorm(const SelK &s) const { return vorme[s.vorm]; }
    // The cell and the line's parts as the read-back gives them.
    Sel sel(const SelK &s) const;
    Sel sel(const TabelK &t, int ry, int kol) const { return sel(t.sel(ry, kol)); }
    QList<Stuk> stukke(const ElementK &e) const;
    Element element(const ElementK &e) const;
    Tabel tabel(const TabelK &t) const;

    // Measures, each taken once for a text: the metrics of a font, the
    // advance of a text in a font, and whether a text stands on one line in
    // a width (no LF, and it fits or the width is 0 or less), as
    // uitleg::Breek would break it.
    const uitleg::Maat &maat(quint32 font) const;
    double wydte(quint32 teks, quint32 font) const;
    bool eenReel(quint32 teks, quint32 font, double wydte) const;

private:
    struct Mate {
        double wydte = 0;
        quint32 font = ~0u; // the font of wydte; ~0 while not measured
        qint8 lf = -1;      // holds a LF; -1 while not looked at
    };
    mutable std::vector<Mate> m_mate;                 // by text
    mutable std::vector<const uitleg::Maat *> m_maat; // by font
};

// The part of a picture's box that it covers, scaled to fit the box with its
// proportions and centred in it.
QRectF PrentVlak(const Prent &p);

} // namespace printdoc
