#pragma once
// Painting the page model: one page on a painter whose unit is the twip, for
// the preview, the printer and the PDF.

class QPainter;

namespace printdoc {

struct Bladsy;
struct BladsyModel;

// dpi: the resolution of the painter's device, which sets the font sizes.
void TekenBladsy(QPainter &p, const BladsyModel &model, const Bladsy &bladsy, double dpi);

} // namespace printdoc
