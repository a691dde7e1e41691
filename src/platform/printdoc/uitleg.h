#pragma once
// Measuring for the page model: the one typeface of the print document,
// font metrics in twips, line heights and the wrapping of texts that do not
// fit their width. Everything is measured once, on a device of 1440 dots an
// inch, so that a length is a twip.

#include "platform/printdoc/dokument.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QString>

class QPaintDevice;

namespace printdoc::uitleg {

constexpr double TwipsPerCm = 1440.0 / 2.54;
constexpr int A4Wydte = 11906;
constexpr int A4Hoogte = 16838;
// Room beside a cell's text, twips.
constexpr double SelOpvullingKant = 60;
// Table lines, twips: one line on each row edge and column edge; a row of a
// table with lines is this much taller than its text, and the table one
// line more (its lower edge), as a word processor lays out the same table.
constexpr double RandDikte = 15;
// The size that stands in for a font size that cannot be printed (0 from
// letters typed in a font box, a negative size, one beyond any paper).
constexpr double StandaardGrootte = 8;

// The typeface of every text, by name (also in the exported document).
QString Lettertipe();

// A size in points that can be printed: StandaardGrootte for anything that
// is not a number from 1 to 400.
double BruikbareGrootte(double punte);

// A text as the document holds it: each control character (below U+0020,
// tab and LF aside) as a blank, so that no stored name can stop the
// exported document or draw as a box.
QString BeheerAsSpasie(const QString &teks);

// Metrics of one size and weight, in twips.
struct Maat {
    Maat(const QFont &f, const QFontMetricsF &m) : font(f), fm(m) {}
    QFont font; // for measuring (1440 dpi)
    QFontMetricsF fm;
    double bo = 0;    // ascent
    double onder = 0; // descent
    double hoogte() const { return bo + onder; }
    // The advance of a text; the texts of a meet repeat, so each is
    // measured once.
    double wydte(const QString &teks) const;
    // The same, measured now and not kept (for a caller that keeps it).
    double meet(const QString &teks) const { return teks.isEmpty() ? 0 : fm.horizontalAdvance(teks); }

private:
    mutable QHash<QString, double> m_wydtes;
};
// Cached per size and weight; the reference stays valid.
const Maat &Meet(double punte, bool vet);

// The font that draws a size on a painter whose unit is the twip, for a
// device of the given resolution (dots an inch).
QFont TekenFont(double punte, bool vet, double dpi);

// The lines of a text broken to fit a width (at blanks, or inside a word too
// long for the width); a text that fits, or a width of 0 or less, is one
// line. Each LF also ends a line.
QStringList Breek(const QString &teks, const Maat &m, double wydte);

// A piece of text drawn in one font with its baseline's left end at (x,
// basis).
struct Loop {
    QString teks;
    double x = 0, basis = 0;
    double grootte = 0;
    bool vet = false;
};

// A text line of parts: its height, and its runs when it stands with its top
// left corner at (x, y) in the given width. The parts stand side by side; a
// line of one font too long for its width is broken over more lines. An
// empty line is one line of leegGrootte.
double ReelHoogte(const QList<Stuk> &stukke, double leegGrootte, double wydte);
QList<Loop> ReelLope(const QList<Stuk> &stukke, double x, double y, double wydte);

// A cell's text in the inner width of its cell (the cell's width less the
// room beside the text): its height, and its runs with the cell's top left
// corner at (x, y) and the cell as wide as selWydte.
double SelHoogte(const Sel &s, double selWydte);
QList<Loop> SelLope(const Sel &s, double x, double y, double selWydte);

// Where a cell's text starts below the top of its row, twips: in a table
// with lines, below the line and the room a word processor keeps there.
double SelBo(bool rand);

} // namespace printdoc::uitleg
