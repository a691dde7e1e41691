// Legacy binary workbooks (BIFF, Excel 97 to 2003), read through libfreexl:
// into the model, and the value reader's blocks.

#include "platform/workbook/deel.h"
#include "platform/workbook/waardes.h"
#include "platform/workbook/workbook.h"

#include <QFile>
#include <freexl.h>

namespace workbook {

using namespace deel;

namespace {

// Cells a legacy workbook may hold for the model to read it whole.
constexpr qint64 kMaxBiffCells = 8LL * 1024 * 1024;

// The text of a freexl text, date or time cell; a time reads as a person
// reads it ("3:45", "1:03:45"), a date as "2010-05-03".
QString biffTeks(const FreeXL_CellValue &v)
{
    switch (v.type) {
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
        return v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
    case FREEXL_CELL_TIME:
        return v.value.text_value ? tydTeks(QString::fromUtf8(v.value.text_value)) : QString();
    default:
        return QString();
    }
}

struct Hanteer {
    const void *h = nullptr;
    ~Hanteer()
    {
        if (h)
            freexl_close(h);
    }
};

} // namespace

void XlsLeser::lees(const QString &path, const std::vector<Waardes::Blok> &blokke, Waardes &uit)
{
        Hanteer h;
        const int rc = freexl_open(QFile::encodeName(path).constData(), &h.h);
        if (rc != FREEXL_OK)
            throw Error(rc == FREEXL_INSUFFICIENT_MEMORY ? Error::TooLarge : Error::Damaged, path, QStringLiteral("BIFF %1").arg(rc));
        unsigned int count = 0;
        if (freexl_get_info(h.h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count > 1000)
            throw Error(Error::Damaged, path, QStringLiteral("BIFF"));
        uit.m_blaaie = int(count);
        for (const Waardes::Blok &b : blokke) {
            if (b.blad < 1 || b.blad > int(count))
                throw Error(Error::NoSheet, path, QString::number(b.blad));
            unsigned int rows = 0;
            unsigned short cols = 0;
            if (freexl_select_active_worksheet(h.h, (unsigned short)(b.blad - 1)) != FREEXL_OK
                || freexl_worksheet_dimensions(h.h, &rows, &cols) != FREEXL_OK)
                throw Error(Error::Damaged, path, QStringLiteral("BIFF"));
            const unsigned int rye = std::min(rows, unsigned(std::max(b.rye, 0)));
            const unsigned short kolomme = (unsigned short)std::min<int>(cols, std::max(b.kolomme, 0));
            for (unsigned int r = 0; r < rye; ++r)
                for (unsigned short c = 0; c < kolomme; ++c) {
                    FreeXL_CellValue v;
                    if (freexl_get_cell_value(h.h, r, c, &v) != FREEXL_OK)
                        throw Error(Error::Damaged, path, QStringLiteral("BIFF"));
                    Waardes::Sel s;
                    if (v.type == FREEXL_CELL_INT) {
                        s = {QString::number(v.value.int_value), true};
                    } else if (v.type == FREEXL_CELL_DOUBLE) {
                        s = {numberText(v.value.double_value), true};
                    } else {
                        s.teks = biffTeks(v);
                    }
                    if (!s.teks.isEmpty())
                        uit.m_selle[Waardes::sleutel(b.blad, int(r) + 1, c + 1)] = s;
                }
        }
}

void Workbook::loadBiff(const QString &path)
{
    const void *h = nullptr;
    const int rc = freexl_open(QFile::encodeName(path).constData(), &h);
    if (rc != FREEXL_OK) {
        if (h)
            freexl_close(h);
        damaged(QStringLiteral("BIFF %1").arg(rc));
    }
    struct Closer {
        const void *h;
        ~Closer() { freexl_close(h); }
    } closer{h};
    unsigned int count = 0;
    if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0 || count > 1000)
        damaged(QStringLiteral("BIFF"));
    QStringList names;
    for (unsigned short i = 0; i < count; ++i) {
        const char *n = nullptr;
        names << (freexl_get_worksheet_name(h, i, &n) == FREEXL_OK && n ? QString::fromUtf8(n) : QStringLiteral("Sheet%1").arg(i + 1));
    }
    std::unique_ptr<Workbook> fresh = create(names);
    m_entries = std::move(fresh->m_entries);
    load(QByteArray());
    qint64 cells = 0;
    for (unsigned short i = 0; i < count; ++i) {
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(h, i) != FREEXL_OK || freexl_worksheet_dimensions(h, &rows, &cols) != FREEXL_OK)
            damaged(QStringLiteral("BIFF"));
        if (rows > unsigned(kMaxRye) || cols > kMaxKolomme || (cells += qint64(rows) * cols) > kMaxBiffCells)
            damaged(QStringLiteral("size"));
        Worksheet &ws = sheet(i + 1);
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK)
                    damaged(QStringLiteral("BIFF"));
                switch (v.type) {
                case FREEXL_CELL_INT:
                    ws.setNumber(int(r) + 1, c + 1, v.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    ws.setNumber(int(r) + 1, c + 1, v.value.double_value);
                    break;
                default:
                    ws.setText(int(r) + 1, c + 1, biffTeks(v));
                    break;
                }
            }
        }
    }
    m_format = Format::Biff;
    m_structureDirty = false;
}

} // namespace workbook
