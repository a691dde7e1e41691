#pragma once
// Export of the print document's pages as one ODF text document.

#include "platform/printdoc/dokument.h"

#include <QList>
#include <QString>
#include <QTextFormat>

class QTextDocument;

namespace printdoc {

// Properties that the page documents carry in their formats.
namespace eienskap {
constexpr int Eindig = QTextFormat::UserProperty + 1; // block: a line ended by LF
constexpr int Spasie = QTextFormat::UserProperty + 2; // block: zero-height block before a table
constexpr int Kop = QTextFormat::UserProperty + 3;    // table: its first row is the header row
constexpr int Rand = QTextFormat::UserProperty + 4;   // table: the TabelRand in force
} // namespace eienskap

struct OdfBladsy {
    const QTextDocument *doc = nullptr; // laid out in twips
    bool landskap = false;
    int bo = 1440, onder = 1440;        // twips
    QList<Prent> prente;
};

// Writes the pages to pad: one text document, a page break before every
// page but the first, each page's pictures in a row at its top, A4 in the
// first page's orientation. The old file is replaced only when the whole
// document could be written. On failure fout gets the reason.
bool SkryfOdf(const QString &pad, const QList<OdfBladsy> &bladsye, QString *fout = nullptr);

} // namespace printdoc
