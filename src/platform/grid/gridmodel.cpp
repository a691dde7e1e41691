/*
 * Holds the grid's cell table as a Qt item model and sorts its rows. The view's data, flags and
 * setData calls are answered from a vector of rows, each a vector of cells sized to the column
 * count. Fixed rows and columns, counted from row 0 and column 0, show bold, take the fixed
 * background, and are neither enabled nor editable. Size changes are wrapped in begin/end insert
 * or remove calls so the view stays in step, and the fixed counts are clamped after each. Sorting
 * reads every key cell once into a key table, stable-sorts an index order and moves the rows by
 * it; SorteerOrde uses the same comparison on plain lists of texts.
 */
#include "platform/grid/gridmodel.h"

#include "data/codes.h"

#include <QStringView>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace grid {

// Returns true and sets *value only when the text, trimmed, parses wholly as a finite double; on
// false, *value is left as it was. " 12.5 " gives 12.5, while "12a" and "abc" give false, and a
// text that parses to infinity or NaN is refused by the isfinite check.
bool heelGetal(const QString &text, double *value)
{
    // A text is read only when what follows its white space can begin a
    // number: the reading takes nothing else (names and letters are most
    // cells).
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    if (i == text.size())
        return false;
    const char16_t c = text.at(i).unicode();
    if (!((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.'))
        return false;
    const QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

// The table is flat: a valid parent has no children, so only the root reports rows (and columns
// below).
int Model::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows();
}

int Model::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

// A colour set on the cell wins over the model-wide default floodColour.
QColor Model::floodOf(const Cell &c) const
{
    return c.hasFloodColour ? QColor::fromRgba(c.floodColour) : floodColour;
}

// FloodRole, FloodColourRole and FixedRole are the model's own roles, giving the fill percentage,
// its colour and whether the cell is fixed.
QVariant Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !valid(index.row(), index.column()))
        return {};
    const int r = index.row(), c = index.column();
    const Cell &cl = cell(r, c);
    const bool fixed = isFixed(r, c);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cl.text;
    case Qt::TextAlignmentRole: {
        Qt::Alignment h = Qt::AlignLeft;
        switch (columns[size_t(c)].align) {
        case Belyning::Links: h = Qt::AlignLeft; break;
        case Belyning::Middel: h = Qt::AlignHCenter; break;
        case Belyning::Regs: h = Qt::AlignRight; break;
        // General alignment decides per cell: "12" aligns right, "abc" and "12a" align left.
        case Belyning::Algemeen: {
            double v;
            h = heelGetal(cl.text, &v) ? Qt::AlignRight : Qt::AlignLeft;
            break;
        }
        }
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    case Qt::FontRole:
        // Fixed cells are always bold, in the model's font, whatever their own bold flag says.
        if (fixed || cl.bold) {
            QFont f = font;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::ForegroundRole:
        if (cl.hasForeColour)
            return QColor::fromRgba(cl.foreColour);
        return {};
    case Qt::BackgroundRole:
        if (fixed && fixedBack.isValid())
            return fixedBack;
        return {};
    case FloodRole:
        return int(cl.flood);
    case FloodColourRole:
        return floodOf(cl);
    case FixedRole:
        return fixed;
    default:
        return {};
    }
}

// All four must hold: the grid is editable, the cell exists, it is not fixed, and its column
// allows editing.
bool Model::cellEditable(int r, int c) const
{
    return editable && valid(r, c) && !isFixed(r, c) && columns[size_t(c)].editable;
}

// Only EditRole writes reach the cell. dataChanged is raised before the edited callback, so the
// callback already reads the new text.
bool Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !cellEditable(index.row(), index.column()))
        return false;
    cell(index.row(), index.column()).text = value.toString();
    emit dataChanged(index, index);
    if (edited)
        edited(index.row(), index.column());
    return true;
}

Qt::ItemFlags Model::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !valid(index.row(), index.column()))
        return Qt::NoItemFlags;
    // Fixed cells are not enabled: the view's keyboard and mouse then pass
    // them by, and the current cell never lands on them through the user.
    if (isFixed(index.row(), index.column()))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (cellEditable(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

// New rows get m_cols cells at once, so cell(r, c) stays in range for every valid column. The
// fixed count follows the size down: with 1 fixed row, setRowCount(0) leaves 0.
void Model::setRowCount(int n)
{
    n = std::max(n, 0);
    const int old = rows();
    if (n > old) {
        beginInsertRows({}, old, n - 1);
        m_rows.resize(size_t(n));
        for (int r = old; r < n; ++r)
            m_rows[size_t(r)].cells.resize(size_t(m_cols));
        endInsertRows();
    } else if (n < old) {
        beginRemoveRows({}, n, old - 1);
        m_rows.resize(size_t(n));
        endRemoveRows();
    }
    m_fixedRows = std::min(m_fixedRows, n);
}

void Model::setColCount(int n)
{
    n = std::max(n, 0);
    const int old = m_cols;
    // m_cols, the column settings and every row's cells change together inside the begin/end pair,
    // so the view never sees them disagree.
    if (n > old) {
        beginInsertColumns({}, old, n - 1);
        m_cols = n;
        columns.resize(size_t(n));
        for (Row &r : m_rows)
            r.cells.resize(size_t(n));
        endInsertColumns();
    } else if (n < old) {
        beginRemoveColumns({}, n, old - 1);
        m_cols = n;
        columns.resize(size_t(n));
        for (Row &r : m_rows)
            r.cells.resize(size_t(n));
        endRemoveColumns();
    }
    m_fixedCols = std::min(m_fixedCols, n);
}

// Counts are clamped to the present size (setFixed(3, 0) on 2 rows gives 2 fixed rows); allChanged
// makes the view redraw the bold text and background of the cells that changed kind.
void Model::setFixed(int fixedRows, int fixedCols)
{
    m_fixedRows = std::clamp(fixedRows, 0, rows());
    m_fixedCols = std::clamp(fixedCols, 0, m_cols);
    allChanged();
}

// A position outside 0..rows() is clamped into it. With 3 columns, cells {"a"} give "a", "", "",
// and any cells past the third are dropped.
void Model::insertRowAt(int at, const QStringList &cells)
{
    at = std::clamp(at, 0, rows());
    Row row;
    row.cells.resize(size_t(m_cols));
    const int n = std::min(int(cells.size()), m_cols);
    for (int c = 0; c < n; ++c)
        row.cells[size_t(c)].text = cells.at(c);
    beginInsertRows({}, at, at);
    m_rows.insert(m_rows.begin() + at, std::move(row));
    endInsertRows();
}

void Model::removeRowAt(int r)
{
    // A row outside the grid is ignored; after a removal the fixed count is kept no larger than
    // the rows left.
    if (!validRow(r))
        return;
    beginRemoveRows({}, r, r);
    m_rows.erase(m_rows.begin() + r);
    endRemoveRows();
    m_fixedRows = std::min(m_fixedRows, rows());
}

// Each cell goes back to a default Cell, so fill marks, bold and colours go as well as text; the
// rows remain.
void Model::clearCells()
{
    for (Row &r : m_rows)
        for (Cell &c : r.cells)
            c = Cell();
    allChanged();
}

void Model::cellChanged(int r, int c)
{
    const QModelIndex i = index(r, c);
    emit dataChanged(i, i);
}

void Model::columnChanged(int c)
{
    // One signal covers the whole column, from row 0 to the last row.
    if (rows() > 0 && validCol(c))
        emit dataChanged(index(0, c), index(rows() - 1, c));
}

void Model::allChanged()
{
    if (rows() > 0 && m_cols > 0)
        emit dataChanged(index(0, 0), index(rows() - 1, m_cols - 1));
}

namespace {

// One cell's key, filled only in the fields its kind of key reads.
struct Sleutel {
    QString fold;    // case-folded text (generic and string)
    double num = 0;  // the number (generic when isNum, numeric)
    bool isNum = false;
};

int vergelyk(double a, double b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Case-sensitive, but it is only ever called on case-folded texts, which makes the order
// case-insensitive.
int vergelyk(const QString &a, const QString &b)
{
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

enum class Soort { Generic, Numeric, String };

struct Key {
    int col;
    Soort soort;
    bool desc;
};

// The keys that take part (a setting other than Geen, a column below cols).
std::vector<Key> Keys(const std::vector<std::pair<int, Sorteer>> &keysIn, int cols)
{
    // Keys keep the order given; a Geen setting or a column outside 0..cols-1 is dropped without
    // error.
    std::vector<Key> keys;
    for (const auto &[c, s] : keysIn) {
        if (c < 0 || c >= cols)
            continue;
        switch (s) {
        case Sorteer::Geen: break;
        case Sorteer::GenericAscending: keys.push_back({c, Soort::Generic, false}); break;
        case Sorteer::GenericDescending: keys.push_back({c, Soort::Generic, true}); break;
        case Sorteer::NumericAscending: keys.push_back({c, Soort::Numeric, false}); break;
        case Sorteer::NumericDescending: keys.push_back({c, Soort::Numeric, true}); break;
        case Sorteer::StringAscending: keys.push_back({c, Soort::String, false}); break;
        case Sorteer::StringDescending: keys.push_back({c, Soort::String, true}); break;
        }
    }
    return keys;
}

// The keys of n rows, k a row, each read once per cell, not once per
// comparison; tekst(i, col) gives a cell.
template <typename Tekst>
std::vector<Sleutel> LeesSleutels(int n, const std::vector<Key> &keys, Tekst tekst)
{
    // The table holds row i's key j at i*k + j; with k = 2, row 3's second key is at 7.
    const size_t k = keys.size();
    std::vector<Sleutel> tabel(size_t(n) * k);
    // A cell that shares its text with the row above (the same string) has
    // its key.
    std::vector<const QChar *> vorige(k, nullptr);
    std::vector<qsizetype> vorigeLengte(k, -1);
    for (int i = 0; i < n; ++i) {
        for (size_t j = 0; j < k; ++j) {
            const QString &t = tekst(i, keys[j].col);
            Sleutel &s = tabel[size_t(i) * k + j];
            // Same data pointer and length means the same shared string as the row above, so its
            // key is copied instead of folded or parsed again.
            if (t.constData() == vorige[j] && t.size() == vorigeLengte[j]) {
                s = tabel[size_t(i - 1) * k + j];
                continue;
            }
            vorige[j] = t.constData();
            vorigeLengte[j] = t.size();
            switch (keys[j].soort) {
            case Soort::Generic:
                s.isNum = heelGetal(t, &s.num);
                s.fold = t.toCaseFolded();
                break;
            case Soort::Numeric:
                // Numeric keys take whatever TeksGetal gives for the text, with no check that the
                // text is a number.
                s.num = TeksGetal(t);
                break;
            case Soort::String:
                s.fold = t.toCaseFolded();
                break;
            }
        }
    }
    return tabel;
}

// Sorts order (rows 0..n-1) stably by keys from..to-1 of the table.
void SorteerOp(std::vector<int> &order, const std::vector<Sleutel> &tabel, const std::vector<Key> &keys, size_t from,
               size_t to)
{
    const size_t k = keys.size();
    // The first key that tells two rows apart decides, reversed for descending keys; rows equal on
    // all keys give false, so stable_sort keeps their earlier order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (size_t j = from; j < to; ++j) {
            const Sleutel &x = tabel[size_t(a) * k + j];
            const Sleutel &y = tabel[size_t(b) * k + j];
            int c = 0;
            switch (keys[j].soort) {
            case Soort::Generic:
                // A value comparison happens only when both texts are numbers: "9" sorts before
                // "10", but "9" against "1a" compares as text and comes after.
                c = (x.isNum && y.isNum) ? vergelyk(x.num, y.num) : vergelyk(x.fold, y.fold);
                break;
            case Soort::Numeric:
                c = vergelyk(x.num, y.num);
                break;
            case Soort::String:
                c = vergelyk(x.fold, y.fold);
                break;
            }
            if (c != 0)
                return keys[j].desc ? c > 0 : c < 0;
        }
        return false;
    });
}

} // namespace

// Returns, for each new position first+i, the old row index now there; with rows b, a at 1 and 2
// and first = 1, the result is {2, 1}. An empty result means nothing moved.
std::vector<int> Model::sortRows(int first, const std::vector<std::pair<int, Sorteer>> &keysIn)
{
    const std::vector<Key> keys = Keys(keysIn, m_cols);
    first = std::max(first, 0);
    const int n = rows() - first;
    if (n < 2 || keys.empty())
        return {};

    const std::vector<Sleutel> tabel = LeesSleutels(n, keys, [&](int i, int c) -> const QString & {
        return m_rows[size_t(first + i)].cells[size_t(c)].text;
    });
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    SorteerOp(order, tabel, keys, 0, keys.size());

    // An order that leaves every row in place raises no signal and moves nothing.
    bool moved = false;
    for (int i = 0; i < n && !moved; ++i)
        moved = order[size_t(i)] != i;
    if (!moved)
        return {};

    // Rows are moved out into a new vector in the new order and then moved back, because moving in
    // place would overwrite rows still to be read.
    std::vector<Row> sorted;
    sorted.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        sorted.push_back(std::move(m_rows[size_t(first + order[size_t(i)])]));
    std::move(sorted.begin(), sorted.end(), m_rows.begin() + first);
    for (int &o : order)
        o += first;
    if (m_cols > 0)
        emit dataChanged(index(first, 0), index(rows() - 1, m_cols - 1));
    return order;
}

std::vector<int> SorteerOrde(const std::vector<QStringList> &rye, const std::vector<std::pair<int, Sorteer>> &keysIn)
{
    // Unlike sortRows, an identity order is returned when there is nothing to sort, so the result
    // always has one index a row.
    const int n = int(rye.size());
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    int cols = 0;
    for (const QStringList &r : rye)
        cols = std::max(cols, int(r.size()));
    const std::vector<Key> keys = Keys(keysIn, cols);
    if (n < 2 || keys.empty())
        return order;
    // A static empty string keeps the returned reference valid for cells past a short row's end.
    static const QString leeg;
    const std::vector<Sleutel> tabel = LeesSleutels(n, keys, [&](int i, int c) -> const QString & {
        const QStringList &r = rye[size_t(i)];
        return c < r.size() ? r.at(c) : leeg;
    });
    // One pass by all the keys gives what a pass for each key does, from the
    // last to the first, where every key orders its cells consistently. A
    // generic column of numbers and texts both may not (numbers compare by
    // value, any other pair as text: 9 < 10 < "1a" < 9); its passes are made
    // one by one, as the grid makes them.
    const size_t k = keys.size();
    bool eenGang = true;
    for (size_t j = 0; j < k && eenGang; ++j) {
        if (keys[j].soort != Soort::Generic)
            continue;
        int getalle = 0;
        bool teks = false;
        for (int i = 0; i < n; ++i) {
            if (tabel[size_t(i) * k + j].isNum)
                ++getalle;
            else
                teks = true;
        }
        // Two numbers and one text are enough to break consistency ("9", "10", "1a"); with a
        // single number every pair involving it compares as text.
        eenGang = !(teks && getalle >= 2);
    }
    if (eenGang) {
        SorteerOp(order, tabel, keys, 0, k);
    } else {
        // Passes run from the last key to the first; each is stable, so an earlier key decides and
        // later keys only order its ties.
        for (size_t j = k; j-- > 0;)
            SorteerOp(order, tabel, keys, j, j + 1);
    }
    return order;
}

} // namespace grid
