#pragma once
// The grid's private table: rows of text cells with their marks, and the
// column settings. The fixed rows (row 0 first) are real rows of the table,
// so every row number is the grid's own.

#include "platform/grid/grid.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QRgb>
#include <functional>
#include <utility>
#include <vector>

namespace grid {

struct Cell {
    QString text;
    QRgb floodColour = 0;
    QRgb foreColour = 0;
    qint8 flood = 0; // -100..100; negative fills from the right
    bool hasFloodColour = false;
    bool hasForeColour = false;
    bool bold = false;
};

struct Row {
    std::vector<Cell> cells;
    bool hidden = false;
};

struct Column {
    int twips = pixelsNaTwips(64);
    bool hidden = false;
    Belyning align = Belyning::Algemeen;
    Sorteer sort = Sorteer::Geen;
    bool editable = true;
    QString combo;
};

class Model : public QAbstractTableModel {
public:
    enum Roles { FloodRole = Qt::UserRole + 1, FloodColourRole, FixedRole };

    explicit Model(QObject *parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int rows() const { return int(m_rows.size()); }
    int cols() const { return m_cols; }
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    bool valid(int r, int c) const { return r >= 0 && r < rows() && c >= 0 && c < m_cols; }
    bool validRow(int r) const { return r >= 0 && r < rows(); }
    bool validCol(int c) const { return c >= 0 && c < m_cols; }
    bool isFixed(int r, int c) const { return r < m_fixedRows || c < m_fixedCols; }
    bool cellEditable(int r, int c) const;

    Cell &cell(int r, int c) { return m_rows[size_t(r)].cells[size_t(c)]; }
    const Cell &cell(int r, int c) const { return m_rows[size_t(r)].cells[size_t(c)]; }
    Row &row(int r) { return m_rows[size_t(r)]; }
    const Row &row(int r) const { return m_rows[size_t(r)]; }
    QColor floodOf(const Cell &c) const;

    void setRowCount(int n);
    void setColCount(int n);
    void setFixed(int rows, int cols);
    // A row from its cells before row `at` (0..rows()); missing cells are
    // empty, extra cells are dropped.
    void insertRowAt(int at, const QStringList &cells);
    void removeRowAt(int r);
    void clearCells();
    void cellChanged(int r, int c);
    void columnChanged(int c);
    void allChanged();
    // Sorts rows first..rows()-1 stably by the keys (column, setting), the
    // first the main key. Returns the new order as old row numbers (empty
    // when nothing moved).
    std::vector<int> sortRows(int first, const std::vector<std::pair<int, Sorteer>> &keys);

    std::vector<Column> columns;
    bool editable = false;
    QFont font;
    QColor floodColour{153, 180, 255};
    QColor fixedBack;
    std::function<void(int, int)> edited;

private:
    std::vector<Row> m_rows;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
};

// Generic sort: the text as a number when the whole (trimmed) text is one.
bool heelGetal(const QString &text, double *value);

} // namespace grid
