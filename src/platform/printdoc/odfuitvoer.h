#pragma once
// Export of the page model as one ODF text document, with the geometry of
// the pages as laid out: page size, orientation and top margin per page, a
// break before every page but the first, lines at fixed heights and
// margins, tables with fixed column widths and row heights, the typeface by
// name, blanks kept, and each picture stored once and placed on its pages.

#include <QString>

#include "platform/leer/veiligskryf.h"

namespace printdoc {

struct BladsyModel;

// Writes the pages to pad. The old file is replaced only when the whole
// document could be written and flushed to the disk. On failure fout gets
// the reason.
bool SkryfOdf(const QString &pad, const BladsyModel &model, leer::Fout *fout = nullptr);

} // namespace printdoc
