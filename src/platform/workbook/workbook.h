#pragma once
// Spreadsheet workbooks of our own: the team workbooks and the draw-card
// workbooks are read, filled and saved here, without a spreadsheet program.
//
// A file is told by its first bytes, not by its name: a zip ("PK") is Office
// Open XML (xlsx) content, read through libzip; a legacy binary workbook
// (OLE2, D0 CF 11 E0) is read through libfreexl, its formula cells from
// the results their FORMULA records keep. Whatever was opened, saveAs
// always writes xlsx content, also under an ".xls" name (LibreOffice and the
// other spreadsheet programs open a file by its content).
//
// Changing an xlsx workbook keeps everything that is not changed: the other
// parts of the zip are copied byte for byte, and in a changed worksheet only
// the cells written are new; rows, other cells, column widths, merged cells
// and the rest of the sheet stay as they were. Texts are written as inline
// strings, so the shared strings stay as they are; values are never written
// as formulas. A legacy binary workbook gives its values only: saving it
// writes a plain xlsx workbook with its sheets and values.
//
// Nothing touches the disk until saveAs, which writes the whole new file
// atomically; the file that was opened is never written unless it is the
// target of saveAs.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/leer/veiligskryf.h"

namespace workbook {

// A failure of the workbook layer. It names the file and carries a message
// in both of the program's languages.
class Error : public std::runtime_error {
public:
    enum Kind {
        Missing,     // the file does not exist or cannot be read
        NotWorkbook, // the file is not a workbook (by its first bytes)
        Damaged,     // a workbook whose content cannot be read
        NoSheet,     // no worksheet at that position
        BadCell,     // a row or column outside the sheet
        WriteFailed, // saveAs could not write the file
        Closed,      // the workbook was closed
        TooLarge     // more than the program reads of a workbook
    };
    Error(Kind kind, const QString &file, const QString &detail = QString());
    // A file that could not be written, for the reason the system gave.
    Error(Kind kind, const QString &file, const leer::Fout &fout);
    // With a detail in each language (Afrikaans, English): why the file is
    // refused, in words the user reads.
    Error(Kind kind, const QString &file, const QString &detailAf, const QString &detailEn);
    Kind kind() const { return m_kind; }
    const QString &file() const { return m_file; }
    const QString &detail() const { return m_detail; }
    // The text for a message box: Afrikaans when taal is 0, else English.
    QString message(int taal) const;

private:
    Kind m_kind;
    QString m_file;
    QString m_detail;
    leer::Rede m_rede = leer::Rede::Ander;
    QString m_detailEn;
};

// The largest sheet the layer addresses (that of xlsx).
constexpr int kMaxRye = 1048576;
constexpr int kMaxKolomme = 16384;

// "A" for 1, "Z" for 26, "AA" for 27, "CG" for 85; empty outside 1..16384.
QString KolomLetters(int col);
// "C5" for (5, 3).
QString SelVerwysing(int row, int col);

// The look of a cell's text (and its alignment). colorIndex is the spreadsheet's classic palette
// (1 black, 2 white, 3 red, 4 green, 5 blue, ... 56); 0 is automatic. size 0
// keeps the size (and the font name is always kept).
struct Font {
    bool bold = false;
    bool italic = false;
    int colorIndex = 0;
    double size = 0;
    bool right = false; // aligned right
};

class Workbook;

class Worksheet {
public:
    Worksheet &operator=(const Worksheet &) = delete;
    ~Worksheet();

    int position() const { return m_position; }
    QString name() const;

    // The value of the cell in text form: a text as it stands (a blank stays
    // a blank), a number in plain decimal form with no trailing ".0"
    // (12, 9.5, -0.25, 1234567), a boolean "True" or "False", an error as
    // its code ("#N/A"); a formula cell gives its stored result; an empty or
    // missing cell gives "". Row and column count from 1. Throws BadCell.
    QString text(int row, int col) const;
    // Whether the cell holds a number (a number cell of the file).
    bool isNumber(int row, int col) const;

    // Writes a value into the cell, keeping the cell's style. A number cell,
    // a text cell (an inline string; "" leaves the cell without a value).
    // Throws BadCell.
    void setNumber(int row, int col, double value);
    void setText(int row, int col, const QString &value);
    // A QVariant of a number type is written as a number, any other as text.
    void setValue(int row, int col, const QVariant &value);
    // Gives the cell a font: a copy of the cell's current font with the
    // given bold, italic, colour and size. The cell's value stays.
    void setFont(int row, int col, const Font &font);

    // Gives the cells of a block the text format ("@"), keeping their other
    // formatting: what a person types there stays the text typed (a
    // leading zero, "3:45.2"). For new sheets.
    void setTextFormat(int row1, int col1, int row2, int col2);
    // Prints on A4 scaled to the page's width (as many pages down as it
    // takes), landscape or portrait. For new sheets.
    void setFitToWidth(bool landscape);

    // Column width in characters (as the spreadsheet programs count it);
    // for a column that the sheet already sizes in a range of columns, the
    // sheet's own width stays.
    void setColumnWidth(int col, double width);
    // Merges a block of cells ("A1:E1"); for new sheets.
    void mergeCells(int row1, int col1, int row2, int col2);

    // The last row and column that hold a cell (0 when the sheet is empty).
    int lastRow() const;
    int lastColumn() const;

private:
    friend class Workbook;
    struct Cell {
        // How the cell is written: its raw element, or made from its value
        // when the sheet is written (a value written by setNumber or
        // setText, whose element no one has needed yet).
        enum class Vorm : quint8 { Rou, Leeg, Getal, Teks };
        QByteArray raw;  // the <c> element (UTF-8) as the file has it, or as a style left it
        QString value;   // the text form
        double getal = 0; // the number written (Vorm::Getal)
        int style = -1;  // the s attribute, -1 when none
        Vorm vorm = Vorm::Rou;
        bool number = false;
        bool formula = false;
        bool written = false;
    };
    struct Row {
        QByteArray attrs; // the row's attributes except r and spans (UTF-8)
        std::map<int, Cell> cells;
    };

    Worksheet(Workbook *book, int position, const QString &part);
    Worksheet(const Worksheet &) = default; // for Workbook::copy
    void parse(const QByteArray &xml, const QStringList &shared);
    QByteArray serialize() const;
    qsizetype sheetDataSize() const;
    void check(int row, int col) const;
    Cell &cellFor(int row, int col);
    void markWritten(Cell &c, Cell::Vorm vorm);
    // The cell's element appended to out; rou() keeps it as its raw
    // element, for a change of its start tag.
    void element(QByteArray &out, int row, int col, const Cell &c) const;
    QByteArray &rou(int row, int col, Cell &c) const;

    Workbook *m_book;
    int m_position;
    QString m_part;
    QString m_ns;       // element prefix of the sheet ("" or "x:")
    QByteArray m_ns8;   // the same in UTF-8
    QString m_prefix;   // the XML before <sheetData>
    QString m_suffix;   // the XML after </sheetData>
    std::map<int, Row> m_rows;
    std::map<int, double> m_widths;
    QStringList m_merges;
    bool m_dirty = false;
    bool m_formulaReplaced = false;
    bool m_fit = false;
    bool m_landscape = false;
};

class Workbook {
public:
    enum class Format { Xlsx, Biff, New };

    ~Workbook();
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    // Opens a workbook file for reading and changing in memory. Throws Error
    // (Missing, NotWorkbook, Damaged); the file is only read.
    static std::unique_ptr<Workbook> open(const QString &path);
    // A new workbook with these sheets in this order (at least one; names are
    // cut to 31 characters and characters a sheet name may not hold become
    // "_"). It has no path until saveAs.
    static std::unique_ptr<Workbook> create(const QStringList &sheetNames);

    const QString &path() const { return m_path; }
    Format format() const { return m_format; }
    bool isOpen() const { return m_open; }
    bool isModified() const;

    int sheetCount() const;
    // The sheet at a position from 1. Throws NoSheet when there is none, and
    // Damaged when its content cannot be read.
    Worksheet &sheet(int position);
    QString sheetName(int position) const;

    // The print area of a sheet: its columns col1..col2, all rows.
    void setPrintColumns(int position, int col1, int col2);

    // Writes the workbook as xlsx content to path (any name, ".xls" too),
    // atomically: the file is either the whole new workbook or stays as it
    // was. The workbook then belongs to that path. Throws WriteFailed.
    void saveAs(const QString &path);
    // Writes as saveAs does, then closes: the sheets just written are not
    // read back. Throws WriteFailed (the workbook stays open then).
    void saveAndClose(const QString &path);
    // Closes without saving: nothing is written. Later use throws Closed.
    void close();
    // A copy in memory, with the sheets read so far and every change not
    // yet saved: a template read once serves many new workbooks.
    std::unique_ptr<Workbook> copy() const;

private:
    friend class Worksheet;
    struct Entry {
        QByteArray name;
        QByteArray data;
        bool dir = false;
    };
    struct SheetRef {
        QString name;
        QString part;
    };

    Workbook() = default;
    void load(const QByteArray &zipData);
    void loadBiff(const QString &path);
    Entry *entry(const QString &name);
    const Entry *entry(const QString &name) const;
    QByteArray partData(const QString &name) const;
    void setPart(const QString &name, const QByteArray &data, const QString &contentType);
    void addRelationship(const QString &relsPart, const QString &type, const QString &target);
    void dropCalcChain();
    int fontStyle(int xf, const Font &font);
    int textStyle(int xf);
    int addCellXf(QString &styles, qsizetype xStart, qsizetype xClose, int count, const QString &nx, const QString &key);
    void checkOpen() const;
    [[noreturn]] void damaged(const QString &detail) const;

    QString m_path;
    Format m_format = Format::Xlsx;
    bool m_open = true;
    std::vector<Entry> m_entries;
    QString m_workbookPart;
    QString m_stylesPart;
    std::vector<SheetRef> m_refs;
    QStringList m_shared;
    std::vector<std::unique_ptr<Worksheet>> m_sheets;
    std::map<QString, int> m_fontStyles;
    bool m_stylesDirty = false;
    bool m_structureDirty = false;
    bool m_closing = false; // saveAndClose: nothing is read back
};

} // namespace workbook
