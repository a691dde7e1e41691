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
// through libfreexl, and its formula cells (which libfreexl gives as empty)
// from the stored results of their FORMULA records. A formula cell gives
// its stored result in both formats. A workbook too large to read in
// bounded memory is refused with Error::TooLarge before it is read.

#include "platform/workbook/workbook.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <functional>
#include <unordered_map>
#include <vector>

namespace workbook {

// Told now and then while a workbook is read, with the share read so far
// (0 to 1): at least every few hundredths of a second while the reading
// goes on, so that a window can paint and move its progress.
using Vordering = std::function<void(double deel)>;

// What one reading of a workbook file may cost, whatever the file holds:
// one budget for the whole file, all of its parts together. A file that
// goes past it is refused at once with Error::TooLarge, saying which bound
// it passed. Within it a file is read in a few seconds and a few hundred MB.
class Begroting {
public:
    static constexpr qint64 kLeer = 64LL * 1024 * 1024;     // the file itself
    static constexpr qint64 kUitgepak = 96LL * 1024 * 1024; // unpacked bytes, all parts together
    static constexpr qint64 kStuk = 1024 * 1024;            // one XML token, one cell's text
    static constexpr qint64 kSelle = 2LL * 1024 * 1024;     // cells its sheets declare (legacy)
    static constexpr qint64 kTekens = 32LL * 1024 * 1024;   // characters of the texts kept
    static constexpr qint64 kTokens = 16LL * 1000 * 1000;   // XML tokens streamed (each costs time)

    Begroting(const QString &path, Vordering vordering = {});

    // Bytes unpacked; a part read again counts again.
    void uitgepak(qint64 bytes);
    // One token or one cell's text of `bytes` (in a part or sheet `waar`).
    void stuk(qint64 bytes, const QString &waar) const;
    // Cells declared by the file's sheets.
    void selle(qint64 aantal);
    // Characters of the texts kept.
    void tekens(qint64 aantal);
    // One more XML token streamed.
    void token()
    {
        if (++m_tokens > kTokens)
            teVeelTokens();
    }
    // The share read so far; tells the caller at bounded intervals.
    void vordering(double deel);
    const QString &path() const { return m_path; }

private:
    [[noreturn]] void teVeelTokens() const;
    QString m_path;
    Vordering m_vordering;
    QElapsedTimer m_klok;
    qint64 m_uitgepak = 0;
    qint64 m_selle = 0;
    qint64 m_tekens = 0;
    qint64 m_tokens = 0;
};

class Waardes {
public:
    // The block of one sheet: rows 1..rye and columns 1..kolomme of the
    // sheet at a position from 1. A block of sheet kElkeBlad stands for
    // every sheet that has no block of its own, up to the first
    // kHoogstensBlaaie sheets (a workbook whose sheets are found by their
    // names or contents, not by their order).
    struct Blok {
        int blad;
        int rye;
        int kolomme;
    };
    static constexpr int kElkeBlad = 0;
    static constexpr int kHoogstensBlaaie = 32;

    // Reads the blocks. Throws Error: Missing, NotWorkbook, Damaged,
    // TooLarge, and NoSheet when a sheet asked for is not there. The
    // progress is told to `vordering` while it reads.
    static Waardes lees(const QString &path, const std::vector<Blok> &blokke, const Vordering &vordering = {});

    int sheetCount() const { return m_blaaie; }
    // The name of the sheet at a position from 1 ("" when there is none).
    QString sheetName(int blad) const;
    // The text of a cell ("" when empty or outside the blocks read). A
    // formula cell gives its stored result, an error value its code
    // ("#REF!").
    QString text(int blad, int row, int col) const;
    // Whether the cell holds a number shown as a number (not as a time,
    // a date or text).
    bool isNumber(int blad, int row, int col) const;
    // Whether the cell holds a formula (its text is the result the file
    // keeps), and whether its number format is text ("@"; of a legacy
    // workbook known for its formula cells only). False for an empty cell.
    bool isFormula(int blad, int row, int col) const;
    bool hasTextFormat(int blad, int row, int col) const;

    // A cell of the blocks whose value cannot be read as a value: an error
    // value ("#REF!", the text it gives), a formula whose result the file
    // does not hold in a form that can be read (""), or a formula that
    // gives a text (it joins texts, it is a text constant, it calls a text
    // function) whose kept result is a number (the number's text: the
    // result of a program that kept no text for it, not the formula's
    // value). Such a cell is never taken for an empty one or for its
    // number.
    struct Onleesbaar {
        enum Soort { Foutwaarde, SonderUitslag, GetalVirTeks };
        int blad, row, col;
        QString teks;
        Soort soort = Foutwaarde;
    };
    // In the order of sheet, row and column.
    const std::vector<Onleesbaar> &onleesbaar() const { return m_onleesbaar; }

    struct Sel {
        QString teks;
        bool getal = false;
        bool formule = false;
        bool teksFormaat = false;
    };
    static quint64 sleutel(int blad, int row, int col)
    {
        return (quint64(blad) << 40) | (quint64(row) << 16) | quint64(col);
    }
    // The blocks of a workbook of `blaaie` sheets, kElkeBlad spelt out.
    static std::vector<Blok> perBlad(const std::vector<Blok> &blokke, int blaaie);

private:
    friend class XlsxLeser;
    friend class XlsLeser;
    void nieLeesbaar(int blad, int row, int col, const QString &teks, Onleesbaar::Soort soort);
    int m_blaaie = 0;
    QStringList m_name;
    std::unordered_map<quint64, Sel> m_selle;
    std::vector<Onleesbaar> m_onleesbaar;
};

// The legacy binary reader of the blocks (libfreexl).
class XlsLeser {
public:
    static void lees(const QString &path, const std::vector<Waardes::Blok> &blokke, Waardes &uit, Begroting &begroting);
    // The checks made before libfreexl is given a file (it follows the
    // file's sector chains and allocates the cells the sheets declare as
    // the file says): the compound file's chains end where its header says
    // and never visit a sector twice, and its sheets declare no more cells
    // than the budget. Gives the workbook stream. Throws Damaged, TooLarge.
    static QByteArray keur(const QByteArray &file, Begroting &begroting);
};

} // namespace workbook
