#pragma once
// The values of a workbook's cells, read once for a check or an import.
//
// Only the cells asked for are kept (a block of rows and columns from A1
// on each sheet asked for), as the texts a person reads in them: a number
// under a time format gives its time ("3:45.2", "1:03:45"), under a date
// format its date ("2010-05-03"), any other number its digits (an ID typed
// as a number gives "801015000087"). An xlsx sheet is streamed from the
// zip and left at the first row below the block; shared strings are kept
// only where an asked cell uses them. A legacy binary workbook is read
// through libfreexl. A workbook too large to read in bounded memory is
// refused with Error::TooLarge before it is read.

#include "platform/workbook/workbook.h"

#include <QString>
#include <unordered_map>
#include <vector>

namespace workbook {

class Waardes {
public:
    // The block of one sheet: rows 1..rye and columns 1..kolomme of the
    // sheet at a position from 1.
    struct Blok {
        int blad;
        int rye;
        int kolomme;
    };

    // Reads the blocks. Throws Error: Missing, NotWorkbook, Damaged,
    // TooLarge, and NoSheet when a sheet asked for is not there.
    static Waardes lees(const QString &path, const std::vector<Blok> &blokke);

    int sheetCount() const { return m_blaaie; }
    // The text of a cell ("" when empty or outside the blocks read).
    QString text(int blad, int row, int col) const;
    // Whether the cell holds a number shown as a number (not as a time,
    // a date or text).
    bool isNumber(int blad, int row, int col) const;

    struct Sel {
        QString teks;
        bool getal = false;
    };
    static quint64 sleutel(int blad, int row, int col)
    {
        return (quint64(blad) << 40) | (quint64(row) << 16) | quint64(col);
    }

private:
    friend class XlsxLeser;
    friend class XlsLeser;
    int m_blaaie = 0;
    std::unordered_map<quint64, Sel> m_selle;
};

// The legacy binary reader of the blocks (libfreexl).
class XlsLeser {
public:
    static void lees(const QString &path, const std::vector<Waardes::Blok> &blokke, Waardes &uit);
};

} // namespace workbook
