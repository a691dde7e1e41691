/*
 * Builds flat ODF spreadsheet XML for LibreOffice from maps of cells. The cell helpers each return
 * one table:table-cell element, and callers put these in a FodsBlad keyed by (row, column). Fods
 * then joins a list of such sheets into one document. The style names the cells use (ceM, ceU,
 * ceD, ceT) are declared only in Fods's automatic styles, so a new cell style must be added there
 * too.
 */
#pragma once
// Workbooks for LibreOffice to open, as a team manager types them, for the
// workbook tests that read what LibreOffice writes (support/libreoffice.h).

#include "support/libreoffice.h"

#include <QMap>
#include <QString>

namespace toets {

// A spreadsheet as a manager types it, written as a flat ODF spreadsheet
// for LibreOffice to open: sheets of cells by (row, column) from 1, each
// cell the XML of a table:table-cell.
using FodsBlad = QMap<QPair<int, int>, QString>;

inline QString FodsTeks(const QString &t)
{
    // The text is escaped so that "<", "&" or quotes typed in a cell cannot break the XML.
    return QStringLiteral("<table:table-cell office:value-type=\"string\"><text:p>%1</text:p></table:table-cell>")
        .arg(t.toHtmlEscaped());
}
inline QString FodsGetal(double d)
{
    // Seventeen significant digits in 'g' form let the double come back exactly, and the same
    // string is the shown text; 12.5 gives "12.5" in both places.
    return QStringLiteral("<table:table-cell office:value-type=\"float\" office:value=\"%1\"><text:p>%1</text:p></table:table-cell>")
        .arg(QString::number(d, 'g', 17));
}
// A time typed as "3:45.2": LibreOffice keeps it as a time value shown as
// minutes, seconds and tenths; "1:03:45" with hours.
inline QString FodsTyd(int h, int m, double s)
{
    // With h nonzero the cell uses ceU, which shows hours. Otherwise it uses ceM, which shows
    // minutes, seconds and tenths. For example, FodsTyd(0, 3, 45.2) writes PT0H3M45.2S with ceM,
    // because seconds are always fixed to one decimal.
    return QStringLiteral("<table:table-cell table:style-name=\"%1\" office:value-type=\"time\" "
                          "office:time-value=\"PT%2H%3M%4S\"><text:p>x</text:p></table:table-cell>")
        .arg(h ? QStringLiteral("ceU") : QStringLiteral("ceM"))
        .arg(h)
        .arg(m)
        .arg(QString::number(s, 'f', 1));
}
// A date typed as "2010-05-03".
inline QString FodsDatum(const QString &iso)
{
    // The ISO string is both the date value and the cell's shown text.
    return QStringLiteral("<table:table-cell table:style-name=\"ceD\" office:value-type=\"date\" office:date-value=\"%1\">"
                          "<text:p>%1</text:p></table:table-cell>")
        .arg(iso);
}

inline QByteArray Fods(const QStringList &name, const QList<FodsBlad> &blaaie)
{
    QString x = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\" "
        "office:version=\"1.3\" office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\">"
        "<office:automatic-styles>"
        "<number:time-style style:name=\"NM\"><number:minutes number:style=\"long\"/><number:text>:</number:text>"
        "<number:seconds number:style=\"long\" number:decimal-places=\"1\"/></number:time-style>"
        "<number:time-style style:name=\"NU\" number:truncate-on-overflow=\"false\"><number:hours/><number:text>:</number:text>"
        "<number:minutes number:style=\"long\"/><number:text>:</number:text><number:seconds number:style=\"long\"/></number:time-style>"
        "<number:date-style style:name=\"ND\"><number:year number:style=\"long\"/><number:text>-</number:text>"
        "<number:month number:style=\"long\"/><number:text>-</number:text><number:day number:style=\"long\"/></number:date-style>"
        "<style:style style:name=\"ceM\" style:family=\"table-cell\" style:data-style-name=\"NM\"/>"
        "<style:style style:name=\"ceU\" style:family=\"table-cell\" style:data-style-name=\"NU\"/>"
        "<style:style style:name=\"ceD\" style:family=\"table-cell\" style:data-style-name=\"ND\"/>"
        "<number:text-style style:name=\"NT\"><number:text-content/></number:text-style>"
        "<style:style style:name=\"ceT\" style:family=\"table-cell\" style:data-style-name=\"NT\"/>"
        "</office:automatic-styles><office:body><office:spreadsheet>");
    for (int b = 0; b < blaaie.size(); ++b) {
        // A sheet takes its name from name[b], or "Blad1", "Blad2" and so on when the list is
        // shorter than the sheets.
        x += QStringLiteral("<table:table table:name=\"%1\">").arg(name.value(b, QStringLiteral("Blad%1").arg(b + 1)));
        // rye starts at 0 and kolomme at 1, so an empty sheet still gets one column and, through
        // max(rye, 1) below, one empty row.
        int rye = 0, kolomme = 1;
        for (auto it = blaaie[b].begin(); it != blaaie[b].end(); ++it) {
            rye = std::max(rye, it.key().first);
            kolomme = std::max(kolomme, it.key().second);
        }
        // A single column element repeated kolomme times declares every column up to the widest
        // cell.
        x += QStringLiteral("<table:table-column table:number-columns-repeated=\"%1\"/>").arg(kolomme);
        for (int r = 1; r <= std::max(rye, 1); ++r) {
            x += QStringLiteral("<table:table-row>");
            // Missing keys are filled with empty cells so that each stored cell lands in its own
            // column; keys count from 1.
            for (int c = 1; c <= kolomme; ++c)
                x += blaaie[b].value({r, c}, QStringLiteral("<table:table-cell/>"));
            x += QStringLiteral("</table:table-row>");
        }
        x += QStringLiteral("</table:table>");
    }
    x += QStringLiteral("</office:spreadsheet></office:body></office:document>");
    // The result is encoded as UTF-8 to match the encoding the XML declaration states.
    return x.toUtf8();
}

} // namespace toets
