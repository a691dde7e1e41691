/*
 * Implements Grid, a table widget built on a QTableView and a Model. Core owns the model, the
 * view, the Delegate and two Strip overlays, and keeps its own current cell (row, col) and the
 * selection's other corner (rowSel, colSel). Grid's setters change the model, then call normalise
 * to bring the position back in range, push to copy it into the view's selection model,
 * placeStrips when the fixed band may have changed, and changed to emit rowColChange and
 * selChange. User actions take the opposite path: View's event overrides let Qt act first, then
 * call sync to read the view's current index and selection back. The Strip widgets repaint the
 * fixed rows and columns over the viewport, and Eenmalig guards keep each signal from being
 * emitted again from inside its own handlers.
 */
#include "platform/grid/grid.h"

#include "platform/grid/gridmodel.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace grid {

namespace {

QStringList comboItems(const QString &list, bool *free)
{
    // Splits on "|"; e.g. "|a|b" gives {"a","b"} with *free true, while "a|b" gives the same items
    // with *free false. An empty string splits into one empty item and so would mean free text
    // with no items; both callers skip empty lists first.
    QStringList items = list.split(QLatin1Char('|'));
    // A list that starts with "|" also takes free text.
    *free = !items.isEmpty() && items.first().isEmpty();
    if (*free)
        items.removeFirst();
    return items;
}

// Sets a flag for the time of a signal, so that the same signal is not
// raised again from inside one of its handlers.
class Eenmalig {
public:
    // Only the guard that found the flag clear owns it; a nested guard made while the flag is set
    // leaves it set when it ends, so the flag clears only when the outermost emission returns.
    explicit Eenmalig(bool &flag) : m_flag(flag), m_owner(!flag) { m_flag = true; }
    ~Eenmalig() { if (m_owner) m_flag = false; }
    // False for a nested guard; the emit helpers then skip the signal.
    bool eerste() const { return m_owner; }

private:
    bool &m_flag;
    bool m_owner;
};

} // namespace

struct Core;

// The fill mark: the cell filled from the left to its percentage (from the
// right when negative) with the fill colour, under the text.
class Delegate : public QStyledItemDelegate {
public:
    // The model pointer is borrowed; Core parents the model to the Grid and the delegate to the
    // view.
    Delegate(Model *m, QObject *parent) : QStyledItemDelegate(parent), m_model(m) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // Fixed cells are drawn enabled and never as selected or focused, even when a selection
        // spans them.
        if (index.data(Model::FixedRole).toBool()) {
            opt.state |= QStyle::State_Enabled;
            opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        }
        p->save();
        // The background is painted first and then cleared from the option, so that the fill mark
        // drawn next lies over it and the style does not paint over the mark.
        if (opt.backgroundBrush.style() != Qt::NoBrush) {
            p->fillRect(opt.rect, opt.backgroundBrush);
            opt.backgroundBrush = QBrush();
        }
        // E.g. a 200-pixel cell at 30 fills 60 pixels from its left edge; at -30 it fills the same
        // 60 pixels ending at its right edge, with left set to right + 1 - 60.
        const int pc = std::clamp(index.data(Model::FloodRole).toInt(), -100, 100);
        if (pc != 0) {
            QRect r = opt.rect;
            const int w = r.width() * std::abs(pc) / 100;
            if (pc > 0)
                r.setWidth(w);
            else
                r.setLeft(r.right() + 1 - w);
            p->fillRect(r, index.data(Model::FloodColourRole).value<QColor>());
        }
        const QWidget *w = opt.widget;
        // Without a widget in the option the application style draws; the strips pass the view's
        // option, so they get the view's style.
        QStyle *style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
        p->restore();
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        // validCol guards the index into the columns vector; an out-of-range column falls back to
        // the line edit. A column with a combo list gets a QComboBox that is editable only when
        // the list begins with "|".
        const QString list = m_model->validCol(index.column()) ? m_model->columns[size_t(index.column())].combo : QString();
        if (!list.isEmpty()) {
            bool free = false;
            const QStringList items = comboItems(list, &free);
            auto *cb = new QComboBox(parent);
            cb->setEditable(free);
            cb->addItems(items);
            return cb;
        }
        auto *le = new QLineEdit(parent);
        le->setFrame(false);
        return le;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QString t = index.data(Qt::EditRole).toString();
        if (auto *cb = qobject_cast<QComboBox *>(editor)) {
            // Text that is not among a fixed list's items leaves the combo where it is; an
            // editable combo shows the text as typed.
            const int i = cb->findText(t);
            if (i >= 0)
                cb->setCurrentIndex(i);
            else if (cb->isEditable())
                cb->setEditText(t);
        } else if (auto *le = qobject_cast<QLineEdit *>(editor)) {
            le->setText(t);
        }
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // currentText covers both a picked item and free text typed into an editable combo.
        if (auto *cb = qobject_cast<QComboBox *>(editor))
            model->setData(index, cb->currentText(), Qt::EditRole);
        else if (auto *le = qobject_cast<QLineEdit *>(editor))
            model->setData(index, le->text(), Qt::EditRole);
    }

private:
    Model *m_model;
};

class View : public QTableView {
public:
    View(Core *core, QWidget *parent) : QTableView(parent), m_core(core) {}
    // option and layoutNow open protected QTableView members to Core and Strip; layoutNow runs the
    // pending layout at once, so row positions read right after a change are current.
    void option(QStyleOptionViewItem *o) const { initViewItemOption(o); }
    void layoutNow() { executeDelayedItemsLayout(); }
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *e) override;

private:
    Core *m_core;
    // The cell under the last press, compared on release and on double-click to decide whether a
    // click happened; persistent, so it follows rows that move.
    QPersistentModelIndex m_pressed;
};

// The fixed rows (Top) and fixed columns (Left) drawn over the view's
// viewport so that they stay while the cells scroll under them.
class Strip : public QWidget {
public:
    enum Kind { Top, Left };
    // The strips are children of the view, and placeStrips lays them over its viewport.
    Strip(Core *core, Kind kind, QWidget *parent) : QWidget(parent), m_core(core), m_kind(kind) {}

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    template <class F> void forEachCell(F f) const;
    bool hit(QPoint p, int *r, int *c) const;

    Core *m_core;
    Kind m_kind;
    // The pressed cell as (col, row); (-1, -1) when the press hit no cell.
    QPoint m_pressed{-1, -1};
};

struct Core {
    // A snapshot of the four position fields, taken before a change so that changed can tell which
    // signals to emit.
    struct State {
        int row, col, rowSel, colSel;
    };

    explicit Core(Grid *g);

    Grid *q;
    Model *model = nullptr;
    View *view = nullptr;
    Delegate *delegate = nullptr;
    Strip *top = nullptr;
    Strip *left = nullptr;

    // The current cell and the other corner of the selection. row is -1
    // whenever the grid has no data row.
    int row = -1, col = 0, rowSel = -1, colSel = 0;
    // One re-entry flag per signal, held by an Eenmalig while that signal is being emitted.
    bool inRowCol = false, inSel = false, inClick = false, inDbl = false, inKey = false, inEdit = false;
    bool pushing = false;

    State state() const { return {row, col, rowSel, colSel}; }
    // True only when at least one row lies below the fixed rows.
    bool hasData() const { return model->rows() > model->fixedRows(); }

    void normalise();
    void push();
    void sync();
    void changed(const State &before, bool rowColAnyway = false);

    // Each emit helper sends its signal only when no emission of the same signal is under way, so
    // a handler that moves the cell does not set it off again.
    void emitRowCol()
    {
        Eenmalig e(inRowCol);
        if (e.eerste())
            emit q->rowColChange();
    }
    void emitSel()
    {
        Eenmalig e(inSel);
        if (e.eerste())
            emit q->selChange();
    }
    void emitClick()
    {
        Eenmalig e(inClick);
        if (e.eerste())
            emit q->click();
    }
    void emitDblClick()
    {
        Eenmalig e(inDbl);
        if (e.eerste())
            emit q->dblClick();
    }
    void emitKey(int key)
    {
        Eenmalig e(inKey);
        if (e.eerste())
            emit q->keyPress(key);
    }
    void emitAfterEdit(int r, int c)
    {
        Eenmalig e(inEdit);
        if (e.eerste())
            emit q->afterEdit(r, c);
    }

    int fixedHeight() const;
    int fixedWidth() const;
    void placeStrips();
    void updateStrips();
    void applyFont(const QFont &f);
    void syncHiddenRows(int from);
};

Core::Core(Grid *g) : q(g)
{
    model = new Model(g);
    view = new View(this, g);
    delegate = new Delegate(model, view);
    model->fixedBack = g->palette().color(QPalette::Button);
    // Forwards the model's edited callback, with row and column, to afterEdit through its guard.
    model->edited = [this](int r, int c) { emitAfterEdit(r, c); };

    view->setModel(model);
    view->setItemDelegate(delegate);
    // Headers are hidden; the fixed rows and columns take their place, drawn by the strips.
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->horizontalHeader()->setDefaultSectionSize(twipsNaPixels(Column().twips));
    view->verticalHeader()->setMinimumSectionSize(0);
    // Row heights are fixed; applyFont sets the default height from the font.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    // No edit triggers until setEditable turns them on.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideNone);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setTabKeyNavigation(false);

    top = new Strip(this, Strip::Top, view);
    left = new Strip(this, Strip::Left, view);

    auto *lay = new QVBoxLayout(g);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(view);
    // Focus given to the Grid goes to the view.
    g->setFocusProxy(view);

    // Resizing any row or column moves the strips' edges. Any data change repaints the strips,
    // because they are not part of the view and its own updates do not reach them.
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, g, [this] { placeStrips(); });
    QObject::connect(view->verticalHeader(), &QHeaderView::sectionResized, g, [this] { placeStrips(); });
    QObject::connect(model, &QAbstractItemModel::dataChanged, g, [this] { updateStrips(); });

    // A new grid has one column and one row, and that row is fixed, so there is no data row and
    // row stays -1.
    model->setColCount(1);
    model->setRowCount(1);
    model->setFixed(1, 0);
    applyFont(g->font());
}

// After a change of the table: the current cell and the selection back
// inside the grid.
void Core::normalise()
{
    // E.g. with 5 rows and row 7, row becomes 4; a rowSel out of range follows row. A negative col
    // goes to the first scrolling column when one exists (2 fixed of 4 columns gives col 2), else
    // to 0.
    const int R = model->rows(), C = model->cols(), FC = model->fixedCols();
    if (!hasData()) {
        // With no data row both row and rowSel are -1, however many fixed rows exist.
        row = rowSel = -1;
    } else {
        if (row >= R)
            row = R - 1;
        if (row < 0)
            rowSel = -1;
        else if (rowSel < 0 || rowSel >= R)
            rowSel = row;
    }
    // With no columns col and colSel are -1 as well.
    if (C <= 0) {
        col = colSel = -1;
    } else {
        if (col >= C)
            col = C - 1;
        if (col < 0)
            col = C > FC ? FC : 0;
        if (colSel < 0 || colSel >= C)
            colSel = col;
    }
}

// Our current cell and selection into the view. The view's current index
// is the moving corner (rowSel, colSel), as the keyboard and mouse move it.
void Core::push()
{
    QItemSelectionModel *sm = view->selectionModel();
    // An invalid current cell clears the view's current index and selection, but only when there
    // is something to clear.
    if (!model->valid(row, col)) {
        if (sm->currentIndex().isValid() || sm->hasSelection()) {
            pushing = true;
            sm->clear();
            pushing = false;
        }
        return;
    }
    // An invalid corner is taken as the current cell itself, which gives a one-cell selection.
    const int rs = model->validRow(rowSel) ? rowSel : row;
    const int cs = model->validCol(colSel) ? colSel : col;
    const QModelIndex cur = model->index(rs, cs);
    // The rectangle between the corners; e.g. row 5, col 1 with corner (3, 4) selects rows 3 to 5
    // and columns 1 to 4, with the view's current index at (3, 4).
    const QItemSelection want(model->index(std::min(row, rs), std::min(col, cs)),
                              model->index(std::max(row, rs), std::max(col, cs)));
    // Nothing is written when the view already matches, so a sync after a user action does not
    // rewrite the same state.
    if (sm->currentIndex() == cur && sm->selection() == want)
        return;
    pushing = true;
    // NoUpdate moves the current index without touching the selection, which the next call
    // replaces whole.
    sm->setCurrentIndex(cur, QItemSelectionModel::NoUpdate);
    sm->select(want, QItemSelectionModel::ClearAndSelect);
    pushing = false;
}

// After the user has worked the view: its current index and selection
// back into ours, and the signals.
void Core::sync()
{
    QItemSelectionModel *sm = view->selectionModel();
    const QModelIndex cur = sm->currentIndex();
    // With no current index in the view, ours is pushed into it instead of being read.
    if (!cur.isValid()) {
        push();
        return;
    }
    const State before = state();
    // The bounding box of all selection ranges; r2 stays -1 when nothing is selected.
    int r1 = INT_MAX, r2 = -1, c1 = INT_MAX, c2 = -1;
    for (const QItemSelectionRange &rg : sm->selection()) {
        r1 = std::min(r1, rg.top());
        r2 = std::max(r2, rg.bottom());
        c1 = std::min(c1, rg.left());
        c2 = std::max(c2, rg.right());
    }
    rowSel = cur.row();
    colSel = cur.column();
    // The view's current index is the moving corner, and the fixed corner is the opposite end of
    // the bounding box; e.g. rows 2 to 6 selected with the current index on row 2 give row 6. A
    // current index outside the selection makes a one-cell state on it.
    const bool inside = r2 >= 0 && rowSel >= r1 && rowSel <= r2 && colSel >= c1 && colSel <= c2;
    if (!inside) {
        row = rowSel;
        col = colSel;
    } else {
        row = rowSel == r1 ? r2 : r1;
        col = colSel == c1 ? c2 : c1;
    }
    changed(before);
}

void Core::changed(const State &before, bool rowColAnyway)
{
    const State now = state();
    // A moved current cell emits both signals, because the selection moves with it; a moved corner
    // alone emits only selChange. rowColAnyway forces both when a different row now sits at an
    // unchanged number.
    const bool rc = rowColAnyway || now.row != before.row || now.col != before.col;
    const bool sc = rc || now.rowSel != before.rowSel || now.colSel != before.colSel;
    if (rc)
        emitRowCol();
    if (sc)
        emitSel();
}

int Core::fixedHeight() const
{
    int h = 0;
    // The total pixel height of the fixed rows from the view's row heights; the strips, scrolling
    // and topRow all use it as the top band.
    for (int r = 0; r < model->fixedRows(); ++r)
        h += view->rowHeight(r);
    return h;
}

int Core::fixedWidth() const
{
    int w = 0;
    for (int c = 0; c < model->fixedCols(); ++c)
        w += view->columnWidth(c);
    return w;
}

void Core::placeStrips()
{
    if (!top || !left) // the view lays itself out before the strips exist
        return;
    // Top spans the whole viewport width, including the corner over the fixed columns; Left starts
    // below Top, so the corner cells belong to Top. Both are cut to the viewport's size, and a
    // strip whose band is zero is hidden.
    const QRect vp = view->viewport()->geometry();
    const int fh = std::min(fixedHeight(), vp.height());
    const int fw = std::min(fixedWidth(), vp.width());
    if (fh > 0) {
        top->setGeometry(vp.x(), vp.y(), vp.width(), fh);
        top->show();
        // raise keeps each strip above the viewport and the view's other children.
        top->raise();
        top->update();
    } else {
        top->hide();
    }
    if (fw > 0 && vp.height() > fh) {
        left->setGeometry(vp.x(), vp.y() + fh, fw, vp.height() - fh);
        left->show();
        left->raise();
        left->update();
    } else {
        left->hide();
    }
}

void Core::updateStrips()
{
    // Only repaints, without moving the strips; hidden strips are skipped.
    if (!top || !left)
        return;
    if (top->isVisible())
        top->update();
    if (left->isVisible())
        left->update();
}

void Core::applyFont(const QFont &f)
{
    model->font = f;
    // Row height follows the font at 4 pixels above its line height; e.g. a font 16 pixels high
    // gives rows of 20. The strips are placed again because the fixed band's height changes with
    // it.
    view->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 4);
    model->allChanged();
    placeStrips();
}

// The view's hidden rows from the rows' own flags (after a sort).
void Core::syncHiddenRows(int from)
{
    // Only rows whose hidden state differs are touched.
    for (int r = std::max(from, 0); r < model->rows(); ++r) {
        const bool h = model->row(r).hidden;
        if (view->isRowHidden(r) != h)
            view->setRowHidden(r, h);
    }
}

// --- View --------------------------------------------------------------

void View::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // After the normal scroll, a data cell that ends up under the fixed band is scrolled further
    // so that it shows just below it; e.g. a row at y 10 under a 25-pixel band moves the bar up by
    // 15. Fixed cells are left as the base scroll placed them.
    QTableView::scrollTo(index, hint);
    if (!index.isValid())
        return;
    // Not under the fixed rows or columns.
    const int fh = m_core->fixedHeight(), fw = m_core->fixedWidth();
    if (fh > 0 && index.row() >= m_core->model->fixedRows()) {
        const int y = rowViewportPosition(index.row());
        if (y < fh)
            verticalScrollBar()->setValue(verticalScrollBar()->value() - (fh - y));
    }
    if (fw > 0 && index.column() >= m_core->model->fixedCols()) {
        const int x = columnViewportPosition(index.column());
        if (x < fw)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (fw - x));
    }
}

void View::mousePressEvent(QMouseEvent *e)
{
    // The index is taken before the base handler runs, since the base handler may change the
    // selection or start editing.
    m_pressed = indexAt(e->position().toPoint());
    QTableView::mousePressEvent(e);
    m_core->sync();
}

void View::mouseMoveEvent(QMouseEvent *e)
{
    QTableView::mouseMoveEvent(e);
    // Plain hover moves are not synced; only a move with a button held can change the selection.
    if (e->buttons() != Qt::NoButton)
        m_core->sync();
}

void View::mouseReleaseEvent(QMouseEvent *e)
{
    // A click is a left release on the same cell as the press; a drag that ends on another cell is
    // none.
    const QModelIndex i = indexAt(e->position().toPoint());
    QTableView::mouseReleaseEvent(e);
    m_core->sync();
    // m_pressed stays: the double-click that may follow is checked on it.
    if (e->button() == Qt::LeftButton && i.isValid() && i == m_pressed)
        m_core->emitClick();
}

void View::mouseDoubleClickEvent(QMouseEvent *e)
{
    const QModelIndex i = indexAt(e->position().toPoint());
    // Qt sends press, release, double-click, release; the double-click counts only on the cell of
    // the first press. When it does not count, the cell is stored so that the release after it is
    // a click there.
    const bool dubbel = i.isValid() && i == m_pressed;
    // Not on the pressed cell: the view takes it as a press, and so do we.
    m_pressed = dubbel ? QPersistentModelIndex() : QPersistentModelIndex(i);
    QTableView::mouseDoubleClickEvent(e);
    m_core->sync();
    if (dubbel)
        m_core->emitDblClick(); // the release that follows is no click
}

void View::keyPressEvent(QKeyEvent *e)
{
    // The key signal goes out before the view acts on the key, so handlers see the position from
    // before any move.
    m_core->emitKey(e->key());
    QTableView::keyPressEvent(e);
    m_core->sync();
}

void View::focusInEvent(QFocusEvent *e)
{
    // Focus can arrive with a current index set by Qt; sync adopts it, or pushes ours when the
    // view has none.
    QTableView::focusInEvent(e);
    m_core->sync();
}

void View::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The base handler can move the current index for some end hints, so the position is read
    // back.
    QTableView::closeEditor(editor, hint);
    m_core->sync();
}

void View::updateGeometries()
{
    QTableView::updateGeometries();
    // Every relayout of the view, including scroll bars appearing or going, places the strips over
    // the new viewport.
    m_core->placeStrips();
}

void View::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The strips do not scroll with the viewport's contents, so they are repainted to draw the
    // scrolled part of the fixed rows and columns again.
    m_core->updateStrips();
}

// A cell whose text its column's width cuts shows the whole text as its
// tooltip, as plain text; a cell shown whole has none.
bool View::viewportEvent(QEvent *e)
{
    // Only tooltip events are handled here, and each one is consumed, whether a tip shows or
    // hides.
    if (e->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(e);
    auto *he = static_cast<QHelpEvent *>(e);
    const QModelIndex i = indexAt(he->pos());
    const QString t = i.isValid() ? i.data(Qt::DisplayRole).toString() : QString();
    const QRect vak = i.isValid() ? visualRect(i) : QRect();
    bool gesny = false;
    if (!t.isEmpty()) {
        QStyleOptionViewItem opt;
        initViewItemOption(&opt);
        opt.rect = vak;
        // The delegate's size hint is the width the whole text needs; when it is wider than the
        // cell on screen, the column cuts the text.
        gesny = itemDelegateForIndex(i)->sizeHint(opt, i).width() > vak.width();
    }
    if (gesny)
        QToolTip::showText(he->globalPos(),
                           Qt::mightBeRichText(t) ? QStringLiteral("<p style='white-space:pre'>") + t.toHtmlEscaped() +
                                                        QStringLiteral("</p>")
                                                  : t,
                           viewport(), vak);
    else
        QToolTip::hideText();
    return true;
}

// --- Strip -------------------------------------------------------------

// f(row, col, cell rectangle, clip rectangle) for each cell in the strip.
template <class F> void Strip::forEachCell(F f) const
{
    // Top covers every column of the fixed rows: fixed columns at their header positions with the
    // whole strip as clip, scrolling columns at their viewport x clipped to the part right of the
    // fixed band. Left covers only the fixed columns of the data rows visible below the band.
    // Hidden rows and columns are skipped in both.
    const View *v = m_core->view;
    const Model *m = m_core->model;
    const QHeaderView *hh = v->horizontalHeader();
    const QHeaderView *vh = v->verticalHeader();
    const int R = m->rows(), C = m->cols(), FR = m->fixedRows(), FC = m->fixedCols();
    const int fh = m_core->fixedHeight(), fw = m_core->fixedWidth();
    if (m_kind == Top) {
        const QRect scrolled(fw, 0, std::max(0, width() - fw), height());
        for (int r = 0; r < FR && r < R; ++r) {
            if (v->isRowHidden(r))
                continue;
            const int y = vh->sectionPosition(r), h = v->rowHeight(r);
            for (int c = 0; c < C; ++c) {
                if (v->isColumnHidden(c))
                    continue;
                const int w = v->columnWidth(c);
                if (c < FC) {
                    f(r, c, QRect(hh->sectionPosition(c), y, w, h), rect());
                } else {
                    const int x = v->columnViewportPosition(c);
                    // Columns lying wholly behind the fixed band or past the strip's right edge
                    // are skipped.
                    if (x + w <= fw || x >= width())
                        continue;
                    f(r, c, QRect(x, y, w, h), scrolled);
                }
            }
        }
    } else {
        // rowAt gives -1 when no row lies at the band's bottom edge, and then nothing is drawn;
        // otherwise the loop starts at the later of that row and the first data row.
        int r = v->rowAt(fh);
        if (r < 0)
            return;
        for (r = std::max(r, FR); r < R; ++r) {
            if (v->isRowHidden(r))
                continue;
            // Viewport y less the band height, because the Left strip itself starts at the band's
            // bottom; the loop stops at the first row below the strip.
            const int y = v->rowViewportPosition(r) - fh;
            if (y >= height())
                break;
            const int h = v->rowHeight(r);
            for (int c = 0; c < FC && c < C; ++c) {
                if (!v->isColumnHidden(c))
                    f(r, c, QRect(hh->sectionPosition(c), y, v->columnWidth(c), h), rect());
            }
        }
    }
}

bool Strip::hit(QPoint p, int *r, int *c) const
{
    bool found = false;
    forEachCell([&](int rr, int cc, const QRect &cell, const QRect &clip) {
        // Both rectangles must hold the point, so a scrolled cell sliding under the corner area is
        // not hit there; the first match wins.
        if (!found && cell.contains(p) && clip.contains(p)) {
            *r = rr;
            *c = cc;
            found = true;
        }
    });
    return found;
}

void Strip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const View *v = m_core->view;
    // The base colour fills the strip first, so areas without cells, such as past the last column,
    // do not show the scrolling cells through.
    p.fillRect(rect(), v->viewport()->palette().brush(QPalette::Base));
    QStyleOptionViewItem base;
    // The view's own item option gives the strip cells the view's font, palette and style.
    v->option(&base);
    base.state |= QStyle::State_Enabled;
    base.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    const bool lines = v->showGrid();
    const QColor lineColour = QColor::fromRgba(QRgb(v->style()->styleHint(QStyle::SH_Table_GridLineColor, &base, v)));
    forEachCell([&](int r, int c, const QRect &cell, const QRect &clip) {
        p.save();
        p.setClipRect(clip);
        QStyleOptionViewItem opt = base;
        // With grid lines the cell is shrunk by one pixel on the right and bottom, and the lines
        // are drawn in that pixel.
        opt.rect = lines ? cell.adjusted(0, 0, -1, -1) : cell;
        m_core->delegate->paint(&p, opt, m_core->model->index(r, c));
        if (lines) {
            p.setPen(lineColour);
            p.drawLine(cell.topRight(), cell.bottomRight());
            p.drawLine(cell.bottomLeft(), cell.bottomRight());
        }
        p.restore();
    });
}

void Strip::mousePressEvent(QMouseEvent *e)
{
    int r, c;
    // A press on a strip never moves the current cell or the selection; it only records the cell
    // for the click test and is accepted so that it does not pass on to the view.
    m_pressed = hit(e->position().toPoint(), &r, &c) ? QPoint(c, r) : QPoint(-1, -1);
    e->accept();
}

void Strip::mouseReleaseEvent(QMouseEvent *e)
{
    int r, c;
    if (e->button() == Qt::LeftButton && hit(e->position().toPoint(), &r, &c) && QPoint(c, r) == m_pressed)
        m_core->emitClick();
    e->accept();
}

void Strip::mouseDoubleClickEvent(QMouseEvent *e)
{
    int r, c;
    const bool dubbel = hit(e->position().toPoint(), &r, &c) && QPoint(c, r) == m_pressed;
    m_pressed = QPoint(-1, -1); // the release that follows is no click
    if (dubbel)
        m_core->emitDblClick();
    e->accept();
}

// The scroll area takes the wheel on its viewport only.
void Strip::wheelEvent(QWheelEvent *e)
{
    // A wheel turn over a strip is forwarded to the viewport, so the cells scroll as though the
    // pointer were over them.
    QCoreApplication::sendEvent(m_core->view->viewport(), e);
}

// --- Grid --------------------------------------------------------------

class Grid::Impl : public Core {
public:
    using Core::Core;
};

// d is built in the initialiser, so Core's constructor finds the Grid's QWidget base ready to
// parent the model, the view and the layout.
Grid::Grid(QWidget *parent) : QWidget(parent), d(std::make_unique<Impl>(this)) {}

Grid::~Grid()
{
    // The view's signals reach into d while the children die; cut them first.
    d->model->edited = nullptr;
    // The model and the layout are children of the Grid and are deleted only by the QWidget base,
    // after d is gone. Deleting the view here takes the strips with it while d still exists.
    QObject::disconnect(d->view->horizontalHeader(), nullptr, this, nullptr);
    QObject::disconnect(d->view->verticalHeader(), nullptr, this, nullptr);
    QObject::disconnect(d->model, nullptr, this, nullptr);
    delete d->view;
    d->view = nullptr;
}

int Grid::rows() const { return d->model->rows(); }

void Grid::setRows(int n)
{
    const Core::State before = d->state();
    const bool hadData = d->hasData();
    d->model->setRowCount(std::max(n, 0));
    // When data first appears, the current cell goes to the first data row; e.g. 1 fixed row and
    // setRows(4) give row 1. When rows shrink, normalise pulls row back to the last row.
    if (!hadData && d->hasData())
        d->row = d->rowSel = d->model->fixedRows();
    d->normalise();
    d->push();
    d->placeStrips();
    d->changed(before);
}

int Grid::cols() const { return d->model->cols(); }

void Grid::setCols(int n)
{
    const Core::State before = d->state();
    const int old = d->model->cols();
    d->model->setColCount(std::max(n, 0));
    // Only new columns take their pixel width from their stored twips; existing columns keep their
    // widths in the view.
    for (int c = old; c < d->model->cols(); ++c)
        d->view->setColumnWidth(c, twipsNaPixels(d->model->columns[size_t(c)].twips));
    d->normalise();
    d->push();
    d->placeStrips();
    d->changed(before);
}

int Grid::fixedRows() const { return d->model->fixedRows(); }

void Grid::setFixedRows(int n)
{
    n = std::max(n, 0);
    const Core::State before = d->state();
    const bool hadData = d->hasData();
    // Asking for more fixed rows than exist adds rows first.
    if (n > d->model->rows())
        d->model->setRowCount(n);
    d->model->setFixed(n, d->model->fixedCols());
    if (d->hasData()) {
        // The current row moves to the first data row when data has just appeared or when it now
        // lies among the fixed rows; e.g. row 1 with n = 3 gives row 3.
        if (!hadData || d->row < n)
            d->row = d->rowSel = n;
    }
    d->normalise();
    d->push();
    d->placeStrips();
    d->changed(before);
}

int Grid::fixedCols() const { return d->model->fixedCols(); }

void Grid::setFixedCols(int n)
{
    n = std::max(n, 0);
    const Core::State before = d->state();
    // More fixed columns than exist adds columns through setCols, which also sizes them.
    if (n > d->model->cols())
        setCols(n);
    d->model->setFixed(d->model->fixedRows(), n);
    // A current column among the fixed ones moves to the first scrolling column, when one exists.
    if (d->col < n && d->model->cols() > n)
        d->col = d->colSel = n;
    d->normalise();
    d->push();
    d->placeStrips();
    d->changed(before);
}

QString Grid::text(int row, int col) const
{
    return d->model->valid(row, col) ? d->model->cell(row, col).text : QString();
}

void Grid::setText(int row, int col, const QString &t)
{
    if (!d->model->valid(row, col))
        return;
    Cell &c = d->model->cell(row, col);
    // An unchanged text causes no model notification.
    if (c.text == t)
        return;
    c.text = t;
    d->model->cellChanged(row, col);
}

QStringList Grid::rowCells(int row) const
{
    if (!d->model->validRow(row))
        return {};
    QStringList parts;
    parts.reserve(d->model->cols());
    // One text per cell in column order; e.g. cells "a" and "b" give rowText "a\tb".
    for (const Cell &c : d->model->row(row).cells)
        parts << c.text;
    return parts;
}

QString Grid::rowText(int row) const
{
    return rowCells(row).join(QLatin1Char('\t'));
}

void Grid::addItem(const QStringList &cells, int at)
{
    const Core::State before = d->state();
    const bool hadData = d->hasData();
    const int R = d->model->rows();
    // A negative or too-large position appends; e.g. at = -1 on 5 rows inserts at 5.
    const int pos = (at < 0 || at >= R) ? R : at;
    const bool inFixed = pos < d->model->fixedRows();
    d->model->insertRowAt(pos, cells);
    if (inFixed) // a row put among the fixed rows pushes the last of them down
        d->model->setFixed(d->model->fixedRows(), d->model->fixedCols());
    if (!hadData) {
        if (d->hasData())
            d->row = d->rowSel = d->model->fixedRows();
    } else {
        // Rows at or after the insertion point shift down by one, so row and rowSel keep pointing
        // at the same data; e.g. row 3 with an insert at 2 becomes 4.
        if (pos <= d->row)
            ++d->row;
        if (pos <= d->rowSel)
            ++d->rowSel;
    }
    d->normalise();
    d->push();
    if (inFixed)
        d->placeStrips();
    d->changed(before);
}

void Grid::removeItem(int row)
{
    // Fixed rows and out-of-range rows are never removed.
    if (row < d->model->fixedRows() || row >= d->model->rows())
        return;
    const Core::State before = d->state();
    const bool wasCurrent = row == d->row;
    d->model->removeRowAt(row);
    // Rows below the removed one move up by one. A removed current row leaves row at the same
    // number, now the next row, with the selection closed on it; normalise pulls it back when it
    // was the last row.
    if (row < d->row)
        --d->row;
    if (row < d->rowSel)
        --d->rowSel;
    if (wasCurrent)
        d->rowSel = d->row;
    d->normalise();
    d->push();
    // The current row is another row now even where its number stays.
    d->changed(before, wasCurrent);
}

// Keeps only the fixed rows.
void Grid::clearRows() { setRows(d->model->fixedRows()); }

void Grid::clearCells() { d->model->clearCells(); }

int Grid::colWidth(int col) const
{
    return d->model->validCol(col) ? d->model->columns[size_t(col)].twips : 0;
}

void Grid::setColWidth(int col, int twips)
{
    if (!d->model->validCol(col))
        return;
    // A negative width resets the column to the default Column width.
    if (twips < 0)
        twips = Column().twips;
    d->model->columns[size_t(col)].twips = twips;
    d->view->setColumnWidth(col, twipsNaPixels(twips));
}

bool Grid::colHidden(int col) const
{
    return d->model->validCol(col) && d->model->columns[size_t(col)].hidden;
}

void Grid::setColHidden(int col, bool hidden)
{
    if (!d->model->validCol(col))
        return;
    d->model->columns[size_t(col)].hidden = hidden;
    d->view->setColumnHidden(col, hidden);
    d->placeStrips();
}

bool Grid::rowHidden(int row) const
{
    return d->model->validRow(row) && d->model->row(row).hidden;
}

void Grid::setRowHidden(int row, bool hidden)
{
    if (!d->model->validRow(row))
        return;
    d->model->row(row).hidden = hidden;
    d->view->setRowHidden(row, hidden);
    // Hiding a fixed row changes the band's height, so only then are the strips placed again.
    if (row < d->model->fixedRows())
        d->placeStrips();
}

void Grid::setColAlignment(int col, Belyning b)
{
    if (!d->model->validCol(col))
        return;
    d->model->columns[size_t(col)].align = b;
    d->model->columnChanged(col);
}

Belyning Grid::colAlignment(int col) const
{
    return d->model->validCol(col) ? d->model->columns[size_t(col)].align : Belyning::Algemeen;
}

void Grid::setColSort(int col, Sorteer s)
{
    // Only stores the direction; sort and sortBy read it later.
    if (d->model->validCol(col))
        d->model->columns[size_t(col)].sort = s;
}

Sorteer Grid::colSort(int col) const
{
    return d->model->validCol(col) ? d->model->columns[size_t(col)].sort : Sorteer::Geen;
}

void Grid::setEditable(bool on)
{
    d->model->editable = on;
    // Editing starts on a double-click, the platform's edit key or any typed key.
    d->view->setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                      | QAbstractItemView::AnyKeyPressed
                                : QAbstractItemView::NoEditTriggers);
}

bool Grid::editable() const { return d->model->editable; }

void Grid::setColEditable(int col, bool on)
{
    if (d->model->validCol(col))
        d->model->columns[size_t(col)].editable = on;
}

bool Grid::colEditable(int col) const
{
    return d->model->validCol(col) && d->model->columns[size_t(col)].editable;
}

void Grid::setColComboList(int col, const QString &list)
{
    if (d->model->validCol(col))
        d->model->columns[size_t(col)].combo = list;
}

QString Grid::colComboList(int col) const
{
    return d->model->validCol(col) ? d->model->columns[size_t(col)].combo : QString();
}

void Grid::setCellFlood(int row, int col, int percent, const QColor &colour)
{
    if (!d->model->valid(row, col))
        return;
    Cell &c = d->model->cell(row, col);
    // Percent is kept as a signed byte clamped to -100..100; an invalid colour sets hasFloodColour
    // false, so the cell keeps no colour of its own.
    c.flood = qint8(std::clamp(percent, -100, 100));
    c.hasFloodColour = colour.isValid();
    c.floodColour = colour.isValid() ? colour.rgba() : 0;
    d->model->cellChanged(row, col);
}

int Grid::cellFloodPercent(int row, int col) const
{
    return d->model->valid(row, col) ? d->model->cell(row, col).flood : 0;
}

QColor Grid::cellFloodColour(int row, int col) const
{
    return d->model->valid(row, col) ? d->model->floodOf(d->model->cell(row, col)) : QColor();
}

void Grid::setFloodColour(const QColor &c)
{
    d->model->floodColour = c;
    d->model->allChanged();
}

QColor Grid::floodColour() const { return d->model->floodColour; }

void Grid::setCellBold(int row, int col, bool bold)
{
    if (!d->model->valid(row, col))
        return;
    d->model->cell(row, col).bold = bold;
    d->model->cellChanged(row, col);
}

bool Grid::cellBold(int row, int col) const
{
    return d->model->valid(row, col) && d->model->cell(row, col).bold;
}

void Grid::setCellForeColour(int row, int col, const QColor &c)
{
    if (!d->model->valid(row, col))
        return;
    Cell &cl = d->model->cell(row, col);
    cl.hasForeColour = c.isValid();
    cl.foreColour = c.isValid() ? c.rgba() : 0;
    d->model->cellChanged(row, col);
}

QColor Grid::cellForeColour(int row, int col) const
{
    if (!d->model->valid(row, col) || !d->model->cell(row, col).hasForeColour)
        return {};
    return QColor::fromRgba(d->model->cell(row, col).foreColour);
}

// Reports -1 whenever there is no data row, whatever value row holds.
int Grid::row() const { return d->hasData() ? d->row : -1; }

void Grid::setRow(int r)
{
    // -1 is accepted and leaves no current row; in every case the selection collapses onto the
    // current cell.
    if (r < -1 || r >= d->model->rows())
        return;
    const Core::State before = d->state();
    d->row = d->rowSel = r;
    d->colSel = d->col;
    d->normalise();
    d->push();
    d->changed(before);
}

int Grid::col() const { return d->col; }

void Grid::setCol(int c)
{
    if (!d->model->validCol(c))
        return;
    const Core::State before = d->state();
    d->col = d->colSel = c;
    d->rowSel = d->row;
    d->normalise();
    d->push();
    d->changed(before);
}

int Grid::rowSel() const { return d->hasData() ? d->rowSel : -1; }

int Grid::colSel() const { return d->colSel; }

void Grid::select(int r1, int c1, int r2, int c2)
{
    // A negative second corner stands for the first, so select(r, c) picks one cell; both corners
    // must be valid, else nothing changes.
    if (r2 < 0)
        r2 = r1;
    if (c2 < 0)
        c2 = c1;
    if (!d->model->valid(r1, c1) || !d->model->valid(r2, c2))
        return;
    const Core::State before = d->state();
    d->row = r1;
    d->col = c1;
    d->rowSel = r2;
    d->colSel = c2;
    d->normalise();
    d->push();
    d->changed(before);
}

int Grid::topRow() const
{
    const int F = d->model->fixedRows();
    if (!d->hasData())
        return F;
    // Layout is forced first so that row positions are current; the result is the first row under
    // the fixed band and is never below fixedRows.
    d->view->layoutNow();
    const int r = d->view->rowAt(d->fixedHeight());
    return r < F ? F : r;
}

void Grid::setTopRow(int r)
{
    if (!d->hasData())
        return;
    r = std::clamp(r, d->model->fixedRows(), d->model->rows() - 1);
    d->view->layoutNow();
    // The row's position less the band's height puts it just below the fixed rows; r is clamped to
    // the data rows first.
    d->view->verticalScrollBar()->setValue(d->view->verticalHeader()->sectionPosition(r) - d->fixedHeight());
}

void Grid::showRow(int r)
{
    if (!d->model->validRow(r) || d->model->cols() <= 0)
        return;
    d->view->layoutNow();
    // Uses the current column, or column 0 when col is -1.
    d->view->scrollTo(d->model->index(r, std::max(d->col, 0)));
}

void Grid::sort(int c1, int c2)
{
    // The keys are the columns from c1 to c2, left to right, that have a sort set; e.g. sort(3, 1)
    // uses columns 1 to 3. Only rows below the fixed rows move, and order lists old row numbers in
    // their new order, so the current row is found by its old number.
    if (c1 > c2)
        std::swap(c1, c2);
    std::vector<std::pair<int, Sorteer>> keys;
    for (int c = std::max(c1, 0); c <= c2 && c < d->model->cols(); ++c) {
        const Sorteer s = d->model->columns[size_t(c)].sort;
        if (s != Sorteer::Geen)
            keys.emplace_back(c, s);
    }
    if (keys.empty())
        return;
    const Core::State before = d->state();
    const std::vector<int> order = d->model->sortRows(d->model->fixedRows(), keys);
    if (order.empty())
        return;
    // The current row goes with its data; the selection closes on it.
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == before.row) {
            d->row = d->model->fixedRows() + int(i);
            break;
        }
    }
    // The selection closes on the current cell, and the view's hidden rows are set again from each
    // row's own flag after the rows moved.
    d->rowSel = d->row;
    d->colSel = d->col;
    d->syncHiddenRows(d->model->fixedRows());
    d->normalise();
    d->push();
    d->changed(before);
}

void Grid::sortBy(int c, Sorteer s)
{
    if (!d->model->validCol(c) || s == Sorteer::Geen)
        return;
    // The given direction replaces the column's own setting for this one sort only, and the old
    // setting is put back after.
    const Sorteer old = d->model->columns[size_t(c)].sort;
    d->model->columns[size_t(c)].sort = s;
    sort(c, c);
    d->model->columns[size_t(c)].sort = old;
}

void Grid::setFont(const QFont &f)
{
    QWidget::setFont(f);
    d->applyFont(f);
}

void Grid::setGridLines(bool on)
{
    d->view->setShowGrid(on);
    d->updateStrips();
}

void Grid::setRedraw(bool on)
{
    d->view->setUpdatesEnabled(on);
    // Turning redraw back on places the strips again and repaints the viewport.
    if (on) {
        d->placeStrips();
        d->view->viewport()->update();
    }
}

QTableView *Grid::view() const { return d->view; }

void Grid::clickCell(int row, int col)
{
    Model *m = d->model;
    // Invalid or hidden cells are ignored; a fixed cell gives a click without moving the current
    // cell, as a press on a strip does.
    if (!m->valid(row, col) || m->row(row).hidden || m->columns[size_t(col)].hidden)
        return;
    if (!m->isFixed(row, col)) {
        // As the mouse does: the view's current cell, then ours from it.
        d->view->selectionModel()->setCurrentIndex(m->index(row, col), QItemSelectionModel::ClearAndSelect);
        d->sync();
    }
    d->emitClick();
}

void Grid::editCell(int row, int col, const QString &text)
{
    Model *m = d->model;
    if (!m->cellEditable(row, col))
        return;
    const QString list = m->columns[size_t(col)].combo;
    if (!list.isEmpty()) {
        bool free = false;
        // A fixed list accepts only its own items; a list beginning with "|" takes any text.
        if (!comboItems(list, &free).contains(text) && !free)
            return; // a drop-down list takes only its own items
    }
    const QModelIndex idx = m->index(row, col);
    d->view->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
    d->sync();
    // The real editor is opened and filled, so the text takes the same delegate path as typing;
    // when no editor opens, the text goes to the model directly.
    d->view->edit(idx);
    QWidget *ed = d->view->indexWidget(idx);
    if (!ed) {
        m->setData(idx, text, Qt::EditRole);
        return;
    }
    if (auto *cb = qobject_cast<QComboBox *>(ed)) {
        const int i = cb->findText(text);
        if (i >= 0)
            cb->setCurrentIndex(i);
        else
            cb->setEditText(text);
    } else if (auto *le = qobject_cast<QLineEdit *>(ed)) {
        le->setText(text);
    }
    // commitData writes the editor's text through setModelData; closeEditor with NoHint then
    // closes it without moving the current cell, and View's closeEditor syncs.
    emit d->delegate->commitData(ed);
    emit d->delegate->closeEditor(ed, QAbstractItemDelegate::NoHint);
}

} // namespace grid
