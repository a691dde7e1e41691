#pragma once
// The grid control: a widget of text cells whose row 0 is the header row
// (a fixed row) and counts in every row number, so that row and column
// numbers read as the program's tables give them. Widths are in twips
// (15 twips a pixel). The current cell (Row, Col) and the selection
// (Row..RowSel, Col..ColSel) are the program's as well as the user's.
//
// Signals are raised for the program's changes too where that is the
// grid's nature (rowColChange when the program sets Row, a fill or a sort
// moves the current row; selChange likewise); they are never raised again
// from inside a handler of the same signal (no re-entry).

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

class QTableView;

namespace grid {

class Model;

// Per-column sort settings (Sort := ColSort of each column in the range).
enum class Sorteer {
    Geen,              // column does not take part
    GenericAscending,  // numbers by value when both texts are numbers, else text
    GenericDescending,
    NumericAscending,  // by the leading number
    NumericDescending,
    StringAscending,   // text, case-insensitive
    StringDescending,
};

enum class Belyning { Algemeen, Links, Middel, Regs };

// The order in which sortBy() with each key in turn (column, setting), from
// the last key to the first, leaves a grid's rows of these cell texts: the
// rows' indexes, the first key the main one. Rows apart from a grid (work
// lists) are sorted so without being put in one.
std::vector<int> SorteerOrde(const std::vector<QStringList> &rye, const std::vector<std::pair<int, Sorteer>> &sleutels);

class Grid : public QWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    // --- size -----------------------------------------------------------
    int rows() const;
    void setRows(int n);          // adds empty rows or cuts rows off the end
    int cols() const;
    void setCols(int n);
    int fixedRows() const;        // header rows (default 1)
    void setFixedRows(int n);
    int fixedCols() const;        // columns that do not scroll and cannot be edited (default 0)
    void setFixedCols(int n);

    // --- cells ----------------------------------------------------------
    QString text(int row, int col) const;            // "" outside the grid
    void setText(int row, int col, const QString &t); // grows nothing: outside is ignored
    // The row's cells, one text a column (empty outside the grid).
    QStringList rowCells(int row) const;
    // The whole row's cells as one tab-separated text, for showing and
    // comparing rows only: a cell may hold a tab, so read cells with rowCells.
    QString rowText(int row) const;
    // Adds a row from its cells at the end, or before row `at`. Each cell
    // is taken as it stands (any character, tabs too); missing cells are
    // empty, extra cells are dropped.
    void addItem(const QStringList &cells, int at = -1);
    void removeItem(int row);
    // Cuts the grid back to its fixed rows.
    void clearRows();
    // Empties every cell (the rows stay).
    void clearCells();

    // --- columns and rows -----------------------------------------------
    int colWidth(int col) const;          // twips
    void setColWidth(int col, int twips);
    bool colHidden(int col) const;
    void setColHidden(int col, bool hidden);
    bool rowHidden(int row) const;
    void setRowHidden(int row, bool hidden);
    void setColAlignment(int col, Belyning b);
    Belyning colAlignment(int col) const;
    void setColSort(int col, Sorteer s);
    Sorteer colSort(int col) const;
    // Editing: columns that the user may edit in place (fixed rows and
    // columns never). A combo column offers its list ("a|b|c") as a
    // drop-down; an empty list edits as free text.
    void setEditable(bool on);
    bool editable() const;
    void setColEditable(int col, bool on); // default: all columns when editable()
    bool colEditable(int col) const;
    void setColComboList(int col, const QString &list);
    QString colComboList(int col) const;

    // --- fill marks -----------------------------------------------------
    // The row mark: a cell filled to a percentage with a fill colour.
    void setCellFlood(int row, int col, int percent, const QColor &colour = QColor());
    int cellFloodPercent(int row, int col) const;
    QColor cellFloodColour(int row, int col) const;
    void setFloodColour(const QColor &c); // the default fill colour
    QColor floodColour() const;
    // Bold text of a cell (reports, marks).
    void setCellBold(int row, int col, bool bold);
    bool cellBold(int row, int col) const;
    void setCellForeColour(int row, int col, const QColor &c);
    QColor cellForeColour(int row, int col) const; // invalid when none set

    // --- current cell and selection -------------------------------------
    int row() const;                  // -1 when the grid has no data row
    void setRow(int r);               // raises rowColChange when it changes
    int col() const;
    void setCol(int c);
    int rowSel() const;
    int colSel() const;
    // Selects rows r1..r2 and columns c1..c2; the current cell moves to
    // (r1, c1). Raises selChange (and rowColChange when the row changes).
    void select(int r1, int c1, int r2 = -1, int c2 = -1);
    int topRow() const;
    void setTopRow(int r);
    // Makes the row visible (scrolls).
    void showRow(int r);

    // --- sorting --------------------------------------------------------
    // Sorts the data rows (below the fixed rows) by the columns c1..c2, each
    // with its own colSort, the leftmost the first key. The sort is stable.
    void sort(int c1, int c2);
    // Sorts by one column with the given setting.
    void sortBy(int c, Sorteer s);

    // --- look -----------------------------------------------------------
    void setFont(const QFont &f);
    void setGridLines(bool on);
    // Redraw is held while a large fill runs (faster), and resumed.
    void setRedraw(bool on);

    QTableView *view() const;

    // Tests: a user's click on a cell (current cell, selection, click
    // signal), as the mouse would do it.
    void clickCell(int row, int col);
    // Tests: a user's edit of a cell (as typing and Enter would do).
    void editCell(int row, int col, const QString &text);

signals:
    void click();
    void dblClick();
    void rowColChange();
    void selChange();
    // After the user has edited a cell in place.
    void afterEdit(int row, int col);
    // A key pressed in the grid (Qt key code).
    void keyPress(int key);

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

// Width helpers: the Parts give sizes in twips, at 15 twips a pixel.
constexpr int twipsNaPixels(int twips) { return (twips + 7) / 15; }
constexpr int pixelsNaTwips(int px) { return px * 15; }

} // namespace grid
