// The grid control stand-in: rows and cells, sorting, fill marks, hidden
// rows and columns, the current cell and its signals, editing.

#include "platform/grid/grid.h"
#include "support/werk.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <functional>

using grid::Grid;
using grid::Sorteer;

namespace {

// A grid of `cols` columns with the header row 0 and the given data rows
// (each written here with its cells split by tabs).
void vul(Grid &g, int cols, const QStringList &rows)
{
    g.setCols(cols);
    for (const QString &r : rows)
        g.addItem(r.split(QLatin1Char('\t')));
}

// The texts of a column over the data rows, joined with ",".
QString kolom(const Grid &g, int c)
{
    QStringList out;
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        out << g.text(r, c);
    return out.join(QLatin1Char(','));
}

} // namespace

// Each private slot is a test that QTest runs in the order declared; a slot ending in _data builds
// the table that its partner reads with QFETCH, and the partner runs once for each newRow.
class TstGrid : public QObject {
    Q_OBJECT

private slots:
    void addItem_data();
    void addItem();
    void rowsAndCols();
    void text();
    void sort_data();
    void sort();
    void sortFollowsRows();
    void sorteerOrde_data();
    void sorteerOrde();
    void flood_data();
    void flood();
    void floodPaints();
    void hidden();
    void rowColChange();
    void noReentry();
    void clickCell();
    void editCell_data();
    void editCell();
    void comboColumn();
    void userInput();
    void speed();
    void tooltipOfCutCell_data();
    void tooltipOfCutCell();
};

void TstGrid::addItem_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("at");
    QTest::addColumn<QStringList>("expected"); // rows: cells joined with "|"
    // The grid gets one data row x|y|z at row 1 before the new row goes in. The expected list
    // starts at the first data row, so "before row 1" puts the new row ahead of x, while -1 and 99
    // both append it.
    const QString x = QStringLiteral("x|y|z");
    QTest::newRow("all cells") << QStringList{"a", "b", "c"} << -1 << QStringList{x, "a|b|c"};
    QTest::newRow("missing cells") << QStringList{"a"} << -1 << QStringList{x, "a||"};
    QTest::newRow("missing middle") << QStringList{"", "b"} << -1 << QStringList{x, "|b|"};
    QTest::newRow("extra cells dropped") << QStringList{"a", "b", "c", "d", "e"} << -1 << QStringList{x, "a|b|c"};
    QTest::newRow("no cells") << QStringList{} << -1 << QStringList{x, "||"};
    // With at = 1 the new row goes before the current row 1 and pushes x down to row 2.
    QTest::newRow("before row 1") << QStringList{"a", "b", "c"} << 1 << QStringList{"a|b|c", x};
    QTest::newRow("past the end") << QStringList{"a"} << 99 << QStringList{x, "a||"};
    // A stored value may hold any character: it stays in its own cell.
    QTest::newRow("tab in a cell") << QStringList{"Jan\tSmit", "JS", "7"} << -1 << QStringList{x, "Jan\tSmit|JS|7"};
    QTest::newRow("line break in a cell") << QStringList{"a\nb", "", "7"} << -1 << QStringList{x, "a\nb||7"};
}

void TstGrid::addItem()
{
    QFETCH(QStringList, cells);
    QFETCH(int, at);
    QFETCH(QStringList, expected);
    Grid g;
    vul(g, 3, {"x\ty\tz"});
    g.addItem(cells, at);
    QStringList rows;
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        rows << g.rowCells(r).join(QLatin1Char('|'));
    QCOMPARE(rows, expected);
    // The cells read back one by one as they were given.
    const int r = at == 1 ? 1 : g.rows() - 1;
    for (int c = 0; c < 3; ++c)
        QCOMPARE(g.text(r, c), c < cells.size() ? cells.at(c) : QString());
}

void TstGrid::rowsAndCols()
{
    Grid g;
    // An empty grid still has the fixed header row, so rows() is 1 and there is no current row
    // (-1).
    QCOMPARE(g.rows(), 1); // the header row counts
    QCOMPARE(g.fixedRows(), 1);
    QCOMPARE(g.fixedCols(), 0);
    QCOMPARE(g.row(), -1);

    vul(g, 2, {"1", "2", "3"});
    QCOMPARE(g.rows(), 4);
    QCOMPARE(g.cols(), 2);
    QCOMPARE(g.text(1, 0), QStringLiteral("1"));
    QCOMPARE(g.text(3, 0), QStringLiteral("3"));
    // Filling the grid made its first data row current.
    QCOMPARE(g.row(), 1);

    // Removing row 2 (the "2") closes the gap, so the data rows read 1,3. Removing a fixed row or
    // an index past the end changes nothing, and the count stays 3.
    g.removeItem(2);
    QCOMPARE(kolom(g, 0), QStringLiteral("1,3"));
    g.removeItem(0);  // a fixed row: not removed
    g.removeItem(9);  // outside
    QCOMPARE(g.rows(), 3);

    // setRows pads with empty rows. setRows(2) keeps the header and one data row, so only "1" is
    // left.
    g.setRows(5);
    QCOMPARE(g.rows(), 5);
    QCOMPARE(g.text(4, 0), QString());
    g.setRows(2);
    QCOMPARE(kolom(g, 0), QStringLiteral("1"));

    g.setCols(4);
    QCOMPARE(g.cols(), 4);
    // rowText joins every column with tabs: four columns and one filled cell give "1" and three
    // tabs.
    QCOMPARE(g.rowText(1), QStringLiteral("1\t\t\t"));

    // clearRows leaves only the fixed rows and clears the current row back to -1.
    g.clearRows();
    QCOMPARE(g.rows(), g.fixedRows());
    QCOMPARE(g.row(), -1);
}

void TstGrid::text()
{
    Grid g;
    vul(g, 2, {"a\tb"});
    g.setText(0, 0, QStringLiteral("Naam"));
    g.setText(1, 1, QStringLiteral("c"));
    // Writes outside the grid are dropped and do not grow it, so rows and cols stay 2 below.
    g.setText(5, 0, QStringLiteral("x")); // outside: ignored, grows nothing
    g.setText(1, 5, QStringLiteral("x"));
    QCOMPARE(g.text(0, 0), QStringLiteral("Naam"));
    QCOMPARE(g.rowText(1), QStringLiteral("a\tc"));
    QCOMPARE(g.rows(), 2);
    QCOMPARE(g.cols(), 2);
    QCOMPARE(g.text(-1, 0), QString());
    QCOMPARE(g.text(0, 9), QString());
    QCOMPARE(g.rowText(9), QString());

    // clearCells empties every cell, the header's too, but keeps the rows.
    g.clearCells();
    QCOMPARE(g.rows(), 2);
    QCOMPARE(g.text(0, 0), QString());
    QCOMPARE(g.text(1, 0), QString());
}

void TstGrid::sort_data()
{
    // Column 0 is the row's name; the sort settings are per column.
    QTest::addColumn<QList<int>>("settings");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("expected");
    // The Sorteer values are held as ints so that one column of the data table can hold a
    // per-column list of them.
    const int G = int(Sorteer::GenericAscending), Gd = int(Sorteer::GenericDescending);
    const int N = int(Sorteer::NumericAscending), Nd = int(Sorteer::NumericDescending);
    const int S = int(Sorteer::StringAscending), Sd = int(Sorteer::StringDescending);
    const int O = int(Sorteer::Geen);

    // Generic sorting reads " -2 " as -2 despite its blanks: -2 < 1.5 < 9 < 10 gives d,c,a,b.
    QTest::newRow("generic numbers by value") << QList<int>{O, G}
        << QStringList{"a\t9", "b\t10", "c\t1.5", "d\t -2 "} << "d,c,a,b";
    // Signs, a bare point and exponents are numbers here: -1.5e1 = -15, then .5, then +3, then " 7
    // ".
    QTest::newRow("generic signs, points, blanks") << QList<int>{O, G}
        << QStringList{"a\t+3", "b\t.5", "c\t-1.5e1", "d\t 7 "} << "c,b,a,d";
    // "nan" and "inf" sort as texts, after the numbers 5 and 10, and "inf" comes before "nan".
    QTest::newRow("generic inf and nan are texts") << QList<int>{O, G}
        << QStringList{"a\tnan", "b\t10", "c\tinf", "d\t5"} << "d,b,c,a";
    // The number sorts first. Alpha and alpha tie because case is ignored, so they keep their
    // order b,c, and beta comes last.
    QTest::newRow("generic text ignores case") << QList<int>{O, G}
        << QStringList{"a\tbeta", "b\tAlpha", "c\talpha", "d\t10"} << "d,b,c,a";
    QTest::newRow("generic descending") << QList<int>{O, Gd}
        << QStringList{"a\t9", "b\t10", "c\t1.5"} << "b,a,c";
    // Numeric sorting reads the leading number: -1x is -1, 9.5s is 9.5 and 10 m is 10. "abc" has
    // none and lands between -1 and 9.5.
    QTest::newRow("numeric leading number") << QList<int>{O, N}
        << QStringList{"a\t10 m", "b\t9.5s", "c\tabc", "d\t-1x"} << "d,c,b,a";
    QTest::newRow("numeric descending") << QList<int>{O, Nd}
        << QStringList{"a\t 2", "b\t12", "c\t3.5"} << "b,c,a";
    // A string sort compares the texts themselves, so "10" comes before "9", and "b" comes before
    // "B".
    QTest::newRow("string compares text") << QList<int>{O, S}
        << QStringList{"a\t9", "b\t10", "c\tb", "d\tB"} << "b,a,c,d";
    QTest::newRow("string descending") << QList<int>{O, Sd}
        << QStringList{"a\tx", "b\tY", "c\tz"} << "c,b,a";
    // Column 1 ascending is the main key. Column 2 largest first breaks ties: among the 1s, c(7)
    // goes before a(5), and among the 2s, d(3) goes before b(1).
    QTest::newRow("two keys, second descending") << QList<int>{O, G, Nd}
        << QStringList{"a\t1\t5", "b\t2\t1", "c\t1\t7", "d\t2\t3"} << "c,a,d,b";
    QTest::newRow("column without setting skipped") << QList<int>{O, O, G}
        << QStringList{"a\tz\t2", "b\ta\t1"} << "b,a";
    // a, b and d have equal keys, so they keep their order after c, whose 4 is lowest.
    QTest::newRow("stable on equal keys") << QList<int>{O, G, N}
        << QStringList{"a\t5\t1", "b\t5\t1", "c\t4\t1", "d\t5\t1"} << "c,a,b,d";
    QTest::newRow("no key: nothing moves") << QList<int>{O, O}
        << QStringList{"b\t1", "a\t2"} << "b,a";
}

void TstGrid::sort()
{
    QFETCH(QList<int>, settings);
    QFETCH(QStringList, rows);
    QFETCH(QString, expected);
    Grid g;
    // Each setting gets one column, so the setting list also fixes how many columns there are.
    vul(g, int(settings.size()), rows);
    for (int c = 0; c < settings.size(); ++c)
        g.setColSort(c, Sorteer(settings[c]));
    // The header text is set so that the check after the sort can show that row 0 never takes part
    // in the sort.
    g.setText(0, 0, QStringLiteral("Kop"));
    // The sort takes columns 1 to the last, each with its own setting. Column 0 holds the names
    // and has no setting.
    g.sort(1, int(settings.size()) - 1);
    QCOMPARE(kolom(g, 0), expected);
    QCOMPARE(g.text(0, 0), QStringLiteral("Kop")); // the header row stays
}

void TstGrid::sortFollowsRows()
{
    Grid g;
    vul(g, 2, {"a\t3", "b\t1", "c\t2"});
    // After the sort b(1), c(2), a(3), the current row "a" is row 3. The hidden "b" is row 1, and
    // the fill on "c" is in row 2.
    g.setRow(1); // "a"
    g.setRowHidden(2, true); // "b"
    g.setCellFlood(3, 0, 40); // "c"
    QSignalSpy spy(&g, &Grid::rowColChange);
    g.sortBy(1, Sorteer::GenericAscending);
    QCOMPARE(kolom(g, 0), QStringLiteral("b,c,a"));
    QCOMPARE(g.colSort(1), Sorteer::Geen); // sortBy leaves the setting
    QCOMPARE(g.row(), 3);                  // the current row went with its data
    QCOMPARE(spy.count(), 1);
    QVERIFY(g.rowHidden(1));
    QVERIFY(!g.rowHidden(2));
    QVERIFY(g.view()->isRowHidden(1));
    QVERIFY(!g.view()->isRowHidden(2));
    QCOMPARE(g.cellFloodPercent(2, 0), 40);
}

// Rows sorted apart from a grid come in the order that sortBy() with each
// key in turn, from the last to the first, gives a grid's rows.
void TstGrid::sorteerOrde_data()
{
    // Keys run from the main key to the least, each paired by index with its setting.
    QTest::addColumn<QList<int>>("kolomme"); // key columns, the first the main key
    QTest::addColumn<QList<int>>("settings");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("expected"); // "" to compare with the grid only
    const int G = int(Sorteer::GenericAscending), N = int(Sorteer::NumericAscending);
    const int Nd = int(Sorteer::NumericDescending), S = int(Sorteer::StringAscending);

    // Category D goes first: for b and e the age, names and first names tie when case is ignored,
    // and the points sorted largest first put 2 before the blank, giving e,b. In S, age 19 (d)
    // leads, then the 17s by points 30,30,12 give c,f,a.
    QTest::newRow("category, age largest first, names, points")
        << QList<int>{1, 2, 3, 4, 5} << QList<int>{G, Nd, G, G, Nd}
        << QStringList{"a	S	17	Botha	Jan	12", "b	D	15	adams	anna	", "c	S	17	Botha	Jan	30",
                       "d	S	19	Botha	jan	7.5", "e	D	15	Adams	Anna	2", "f	S	17	Botha	Jan	30"}
        << "e,b,d,c,f,a";
    // The blanks pad the numbers to one width, so text order matches number order: both 5s first
    // (100m* before Ver), then 12, then 100.
    QTest::newRow("programme order text") << QList<int>{1} << QList<int>{G}
        << QStringList{"a	  12 - 100m", "b	   5 - Ver", "c	 100 - Hoog", "d	   5 - 100m*"} << "d,b,a,c";
    QTest::newRow("numbers among texts, two keys") << QList<int>{1, 2} << QList<int>{G, N}
        << QStringList{"a	10	1", "b	9	2", "c	1a	3", "d	9	1", "e		4", "f	10	0"} << "";
    // x and X tie in the string key, so column 1 largest first decides: 12, then 3, and the blank
    // comes last.
    QTest::newRow("string and numeric keys") << QList<int>{2, 1} << QList<int>{S, Nd}
        << QStringList{"a	3	x", "b	12	X", "c	3	w", "d		x"} << "c,b,a,d";
    // Many rows whose generic columns hold numbers and texts both.
    QStringList veel;
    // The name table mixes numbers, texts that differ only in case, a blank and a padded number.
    // The index formulas spread these over 300 rows in no order.
    const char *name[] = {"10", "9", "1a", "b", "B", "", " 7 ", "x9", "100", "a"};
    for (int i = 0; i < 300; ++i)
        veel << QStringLiteral("r%1	%2	%3	%4")
                    .arg(i)
                    .arg(QString::fromLatin1(name[(i * 7) % 10]))
                    .arg(QString::fromLatin1(name[(i * 3 + i / 10) % 10]))
                    .arg((i * 37) % 11);
    QTest::newRow("mixed generic columns, many rows") << QList<int>{1, 2, 3} << QList<int>{G, G, Nd} << veel << "";
    QTest::newRow("no rows") << QList<int>{1} << QList<int>{G} << QStringList{} << "";
}

void TstGrid::sorteerOrde()
{
    QFETCH(QList<int>, kolomme);
    QFETCH(QList<int>, settings);
    QFETCH(QStringList, rows);
    QFETCH(QString, expected);
    // The rows are split apart from any grid so that SorteerOrde gets the same cells that vul
    // gives the grid.
    std::vector<QStringList> rye;
    std::vector<std::pair<int, Sorteer>> sleutels;
    for (const QString &r : rows)
        rye.push_back(r.split(QLatin1Char('\t')));
    for (int i = 0; i < kolomme.size(); ++i)
        sleutels.emplace_back(kolomme[i], Sorteer(settings[i]));
    QStringList uit;
    // SorteerOrde yields indexes into rye in sorted order, and each index is written out as its
    // row's first field.
    for (int i : grid::SorteerOrde(rye, sleutels))
        uit << rye[size_t(i)].at(0);
    // The grid, key by key from the last.
    Grid g;
    // Six columns are enough for the widest row in the data.
    vul(g, 6, rows);
    // Each sortBy is stable, so sorting by the least key first and the main key last leaves ties
    // of later keys in the order of earlier ones. This is the order SorteerOrde must match.
    for (int i = int(kolomme.size()) - 1; i >= 0; --i)
        g.sortBy(kolomme[i], Sorteer(settings[i]));
    QCOMPARE(uit.join(QLatin1Char(',')), kolom(g, 0));
    if (!expected.isEmpty())
        QCOMPARE(uit.join(QLatin1Char(',')), expected);
}

void TstGrid::flood_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("expPercent");
    // An invalid expected colour stands for the grid's fill colour, which the test sets to yellow.
    QTest::addColumn<QColor>("expColour"); // invalid: the grid's fill colour
    QTest::newRow("half, red") << 50 << QColor(Qt::red) << 50 << QColor(Qt::red);
    QTest::newRow("whole, blue") << 100 << QColor(Qt::blue) << 100 << QColor(Qt::blue);
    // A percentage above 100 is clamped to 100.
    QTest::newRow("above 100") << 150 << QColor(Qt::green) << 100 << QColor(Qt::green);
    QTest::newRow("default colour") << 30 << QColor() << 30 << QColor();
    QTest::newRow("none") << 0 << QColor() << 0 << QColor();
}

void TstGrid::flood()
{
    QFETCH(int, percent);
    QFETCH(QColor, colour);
    QFETCH(int, expPercent);
    QFETCH(QColor, expColour);
    Grid g;
    vul(g, 2, {"a\tb"});
    // The fill colour is set before the cell's fill, so a cell given no valid colour shows yellow.
    g.setFloodColour(Qt::yellow);
    g.setCellFlood(1, 1, percent, colour);
    QCOMPARE(g.cellFloodPercent(1, 1), expPercent);
    QCOMPARE(g.cellFloodColour(1, 1), expColour.isValid() ? expColour : QColor(Qt::yellow));
    // A cell with no fill, like one outside the grid, reads 0 percent.
    QCOMPARE(g.cellFloodPercent(1, 0), 0);
    QCOMPARE(g.cellFloodPercent(7, 0), 0);

    g.setCellBold(1, 0, true);
    g.setCellForeColour(1, 0, Qt::darkGreen);
    QVERIFY(g.cellBold(1, 0));
    QVERIFY(!g.cellBold(1, 1));
    QCOMPARE(g.cellForeColour(1, 0), QColor(Qt::darkGreen));
    // A cell with no foreground colour of its own reads an invalid colour.
    QVERIFY(!g.cellForeColour(1, 1).isValid());
}

void TstGrid::floodPaints()
{
    Grid g;
    vul(g, 3, {"", "", ""});
    for (int c = 0; c < 3; ++c)
        g.setColWidth(c, grid::pixelsNaTwips(100));
    QCOMPARE(g.colWidth(1), 1500);
    g.setCellFlood(2, 1, 50, Qt::red);
    g.resize(400, 200);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    const QRect cell = g.view()->visualRect(g.view()->model()->index(2, 1));
    QVERIFY(cell.width() > 90);
    // The grab is in device pixels, so the logical coordinates are scaled by the device pixel
    // ratio before a pixel is read.
    const QImage img = g.view()->viewport()->grab().toImage();
    const int y = cell.center().y();
    const qreal dpr = img.devicePixelRatio();
    auto at = [&](int x) { return img.pixelColor(QPoint(int(x * dpr), int(y * dpr))); };
    // With a 50 percent fill, a point a quarter of the way in is red and a point three quarters in
    // is not: the fill runs from the left edge.
    QCOMPARE(at(cell.left() + cell.width() / 4), QColor(Qt::red));
    QVERIFY(at(cell.left() + cell.width() * 3 / 4) != QColor(Qt::red));
}

void TstGrid::hidden()
{
    Grid g;
    vul(g, 3, {"a", "b", "c"});
    g.setRowHidden(2, true);
    g.setColHidden(1, true);
    QVERIFY(g.rowHidden(2) && g.view()->isRowHidden(2));
    QVERIFY(!g.rowHidden(1) && !g.view()->isRowHidden(1));
    QVERIFY(g.colHidden(1) && g.view()->isColumnHidden(1));
    QVERIFY(!g.colHidden(2));
    // Rows and columns past the end read as not hidden.
    QVERIFY(!g.rowHidden(9) && !g.colHidden(9));
    // Removing "a" at row 1 moves the hidden "b" from row 2 up to row 1, in the grid's own flag
    // and in the view alike.
    g.removeItem(1); // the hidden row moves up with its data
    QVERIFY(g.rowHidden(1) && g.view()->isRowHidden(1));
    QCOMPARE(g.text(1, 0), QStringLiteral("b"));
    g.setRowHidden(1, false);
    g.setColHidden(1, false);
    QVERIFY(!g.rowHidden(1) && !g.view()->isRowHidden(1));
    QVERIFY(!g.colHidden(1) && !g.view()->isColumnHidden(1));
}

void TstGrid::rowColChange()
{
    Grid g;
    g.setCols(2);
    QSignalSpy rc(&g, &Grid::rowColChange);
    QSignalSpy sel(&g, &Grid::selChange);
    struct Stap {
        const char *name;
        std::function<void()> doen;
        int row;   // row() after
        int count; // rowColChange raised
    };
    // The steps run in order, and each starts from the state the one before left. For example,
    // "row put before the current" moves current row 2 to 3, and cutting row 1 brings it back to
    // 2.
    const QList<Stap> stappe = {
        {"first row of a fill", [&] { g.addItem({"a"}); }, 1, 1},
        {"row added at the end", [&] { g.addItem({"b"}); }, 1, 0},
        {"program sets Row", [&] { g.setRow(2); }, 2, 1},
        {"same Row again", [&] { g.setRow(2); }, 2, 0},
        {"row put before the current", [&] { g.addItem({"c"}, 1); }, 3, 1},
        {"row cut before the current", [&] { g.removeItem(1); }, 2, 1},
        {"current row removed", [&] { g.removeItem(2); }, 1, 1},
        {"program sets Col", [&] { g.setCol(1); }, 1, 1},
        {"setRows adds rows", [&] { g.setRows(5); }, 1, 0},
        {"select a range", [&] { g.select(2, 0, 3, 1); }, 2, 1},
        {"clearRows", [&] { g.clearRows(); }, -1, 1},
    };
    // The spy is cleared before each step so that each count covers only that step.
    for (const Stap &s : stappe) {
        rc.clear();
        s.doen();
        QVERIFY2(g.row() == s.row, s.name);
        QVERIFY2(rc.count() == s.count, s.name);
    }
    // The selection of the "select a range" step was read back.
    g.addItem({"x"});
    g.addItem({"y"});
    sel.clear();
    // select puts the current cell on the first corner (row 1, col 0) and the selection end on the
    // second corner (row 2, col 1), and raises selChange once.
    g.select(1, 0, 2, 1);
    QCOMPARE(sel.count(), 1);
    QCOMPARE(g.row(), 1);
    QCOMPARE(g.col(), 0);
    QCOMPARE(g.rowSel(), 2);
    QCOMPARE(g.colSel(), 1);
    // setRow(2) keeps col 0, so the selection closes on cell (2, 0).
    g.setRow(2); // setting Row closes the selection on the new cell
    QCOMPARE(g.rowSel(), 2);
    QCOMPARE(g.colSel(), 0);
}

void TstGrid::noReentry()
{
    Grid g;
    vul(g, 1, {"1", "2", "3", "4", "5"});
    int count = 0;
    // The handler moves the current row on by one. If its setRow raised rowColChange again, the
    // count would climb to the last row.
    connect(&g, &Grid::rowColChange, &g, [&] {
        ++count;
        if (g.row() < g.rows() - 1)
            g.setRow(g.row() + 1); // would run down the whole grid if re-entered
    });
    // setRow(2) raises once, and the handler's move to 3 raises nothing more. setRow(1) then does
    // the same and ends on 2.
    g.setRow(2);
    QCOMPARE(count, 1);
    QCOMPARE(g.row(), 3); // the handler's own change took effect
    g.setRow(1);
    QCOMPARE(count, 2);
    QCOMPARE(g.row(), 2);
}

void TstGrid::clickCell()
{
    Grid g;
    vul(g, 3, {"a", "b", "c"});
    QStringList events;
    connect(&g, &Grid::rowColChange, &g, [&] { events << QStringLiteral("rowcol"); });
    connect(&g, &Grid::selChange, &g, [&] { events << QStringLiteral("sel"); });
    connect(&g, &Grid::click, &g, [&] { events << QStringLiteral("click %1,%2").arg(g.row()).arg(g.col()); });

    // A click on a new cell raises rowColChange, then selChange, then click, and click already
    // sees the new current cell.
    g.clickCell(3, 1);
    QCOMPARE(events, (QStringList{"rowcol", "sel", "click 3,1"}));
    events.clear();
    g.clickCell(3, 1); // the same cell: only the click
    QCOMPARE(events, QStringList{"click 3,1"});
    events.clear();
    // A click on the header row still raises click but leaves the current cell at 3,1.
    g.clickCell(0, 2); // the header row: the current cell stays
    QCOMPARE(events, QStringList{"click 3,1"});
    events.clear();
    g.clickCell(9, 0); // outside
    QVERIFY(events.isEmpty());
}

void TstGrid::editCell_data()
{
    QTest::addColumn<bool>("gridEditable");
    QTest::addColumn<bool>("colEditable");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("edited");
    // Column 0 is fixed through setFixedCols(1), and row 0 is the header, so neither can be
    // edited.
    QTest::newRow("editable cell") << true << true << 1 << 1 << true;
    QTest::newRow("fixed row") << true << true << 0 << 1 << false;
    QTest::newRow("fixed column") << true << true << 1 << 0 << false;
    QTest::newRow("grid not editable") << false << true << 1 << 1 << false;
    QTest::newRow("column not editable") << true << false << 1 << 1 << false;
}

void TstGrid::editCell()
{
    QFETCH(bool, gridEditable);
    QFETCH(bool, colEditable);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, edited);
    Grid g;
    vul(g, 3, {"a\tb\tc", "d\te\tf"});
    // The header cell gets a text so that a refused edit there can be seen to leave it as it was.
    g.setText(0, 1, QStringLiteral("Kop"));
    g.setFixedCols(1);
    g.setEditable(gridEditable);
    g.setColEditable(1, colEditable);
    QSignalSpy spy(&g, &Grid::afterEdit);
    const QString old = g.text(row, col);
    // editCell goes through the same checks as a user's edit. A refused edit changes no text and
    // raises no afterEdit.
    g.editCell(row, col, QStringLiteral("nuut"));
    QCOMPARE(g.text(row, col), edited ? QStringLiteral("nuut") : old);
    QCOMPARE(spy.count(), edited ? 1 : 0);
    if (edited) {
        // afterEdit carries the row and column of the edit, and the edited cell becomes the
        // current cell.
        QCOMPARE(spy.at(0).at(0).toInt(), row);
        QCOMPARE(spy.at(0).at(1).toInt(), col);
        QCOMPARE(g.row(), row);
        QCOMPARE(g.col(), col);
    }
}

void TstGrid::comboColumn()
{
    Grid g;
    vul(g, 3, {"1\ta\tx"});
    g.setEditable(true);
    // The list's items are separated by "|".
    g.setColComboList(1, QStringLiteral("a|b|c"));
    // The leading empty item lets the column take free text, so "vry" is stored even though it is
    // not in the list.
    g.setColComboList(2, QStringLiteral("|x|y")); // also free text
    QCOMPARE(g.colComboList(1), QStringLiteral("a|b|c"));
    QSignalSpy spy(&g, &Grid::afterEdit);

    g.editCell(1, 1, QStringLiteral("b"));
    QCOMPARE(g.text(1, 1), QStringLiteral("b"));
    QCOMPARE(spy.count(), 1);
    // "z" is not in the list of column 1, so the edit is refused and afterEdit is not raised
    // again.
    g.editCell(1, 1, QStringLiteral("z")); // not in the list
    QCOMPARE(g.text(1, 1), QStringLiteral("b"));
    QCOMPARE(spy.count(), 1);
    g.editCell(1, 2, QStringLiteral("vry"));
    QCOMPARE(g.text(1, 2), QStringLiteral("vry"));
    QCOMPARE(spy.count(), 2);

    // The editor the user gets is a drop-down of the list.
    const QModelIndex idx = g.view()->model()->index(1, 1);
    // Opening the view's editor on the cell gives a drop-down with the three list items, set to
    // the cell's text. Column 1's list has no leading empty item, so the drop-down takes no typed
    // text.
    g.view()->edit(idx);
    auto *cb = qobject_cast<QComboBox *>(g.view()->indexWidget(idx));
    QVERIFY(cb);
    QCOMPARE(cb->count(), 3);
    QCOMPARE(cb->itemText(2), QStringLiteral("c"));
    QCOMPARE(cb->currentText(), QStringLiteral("b"));
    QVERIFY(!cb->isEditable());
}

void TstGrid::userInput()
{
    Grid g;
    vul(g, 3, {"a", "b", "c"});
    g.setText(0, 0, QStringLiteral("Naam"));
    g.resize(400, 200);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QTableView *v = g.view();
    QSignalSpy click(&g, &Grid::click);
    QSignalSpy key(&g, &Grid::keyPress);
    QSignalSpy rc(&g, &Grid::rowColChange);

    // A real mouse click on the viewport moves the current cell, raising click and rowColChange
    // once each.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(2, 1)).center());
    QCOMPARE(g.row(), 2);
    QCOMPARE(g.col(), 1);
    QCOMPARE(click.count(), 1);
    QCOMPARE(rc.count(), 1);

    // keyPress carries the key code as its first argument, and Down moves the current row from 2
    // to 3.
    QTest::keyClick(v, Qt::Key_Down);
    QCOMPARE(key.count(), 1);
    QCOMPARE(key.at(0).at(0).toInt(), int(Qt::Key_Down));
    QCOMPARE(g.row(), 3);
    QCOMPARE(rc.count(), 2);
    // Four Ups from row 3 stop at row 1 and never reach the header row 0.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(v, Qt::Key_Up);
    QCOMPARE(g.row(), 1); // the keys do not go into the header row

    // A double-click as the system delivers it: one click, one dblClick.
    QSignalSpy dbl(&g, &Grid::dblClick);
    const QPoint pt = v->visualRect(v->model()->index(3, 1)).center();
    // Press, release, double-click, release is the order in which a double-click reaches the
    // viewport. A release carries NoButton as its held buttons. The sequence adds one click and
    // one dblClick.
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                 QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent me(t, pt, v->viewport()->mapToGlobal(pt), Qt::LeftButton,
                       t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &me);
    }
    QCOMPARE(click.count(), 2);
    QCOMPARE(dbl.count(), 1);
    QCOMPARE(g.row(), 3);
    // The current row is set back to 1 so that the header click below can be seen to leave it
    // there.
    g.setRow(1);

    // The header row stays on top and takes clicks without moving the cell.
    const QPoint kop = v->visualRect(v->model()->index(0, 0)).center() + v->viewport()->pos();
    QWidget *strook = v->childAt(kop);
    QVERIFY(strook && strook != v->viewport());
    // The click is mapped into the strip's own coordinates. It raises click, but the current row
    // stays 1.
    QTest::mouseClick(strook, Qt::LeftButton, {}, strook->mapFrom(v, kop));
    QCOMPARE(click.count(), 3);
    QCOMPARE(g.row(), 1);
}

void TstGrid::speed()
{
    // Rows of a meet's list, their keys in no order.
    auto ry = [](int i) {
        return QStringLiteral("%1\tNaam %2\t%3\t%4.%5\tx\ty\tz\tw")
            .arg(i).arg((i * 7919) % 1000).arg((i * 31) % 17).arg((i * 13) % 60).arg(i % 100)
            .split(QLatin1Char('\t'));
    };
    // Column 2 sorts generic ascending, column 3 numeric largest first and column 1 as strings.
    // The grid is shown so that layout and paint count in the timings.
    auto nuut = [](Grid &g) {
        g.setCols(8);
        g.resize(600, 400);
        g.show();
        g.setColSort(2, Sorteer::GenericAscending);
        g.setColSort(3, Sorteer::NumericDescending);
        g.setColSort(1, Sorteer::StringAscending);
    };
    // Filling ends with the view's pending work, so a timed fill includes its layout and paint.
    auto vul = [&](Grid &g, int n) {
        for (int i = 0; i < n; ++i)
            g.addItem(ry(i));
        QCoreApplication::processEvents(); // the view's delayed layout and paint
    };

    Grid g;
    nuut(g);
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    vul(g, 1000);
    // 1000 data rows plus the header row.
    QCOMPARE(g.rows(), 1001);
    g.sort(2, 3);
    QCoreApplication::processEvents();
    // Each data row must not come before its predecessor: column 2 ascending, and column 3 largest
    // first where column 2 ties.
    for (int r = 2; r < g.rows(); ++r) {
        const double a = g.text(r - 1, 2).toDouble(), b = g.text(r, 2).toDouble();
        QVERIFY(a < b || (a == b && g.text(r - 1, 3).toDouble() >= g.text(r, 3).toDouble()));
    }
    g.sortBy(1, Sorteer::StringAscending);
    QCoreApplication::processEvents();
    for (int r = 2; r < g.rows(); ++r)
        QVERIFY(g.text(r - 1, 1) <= g.text(r, 1));

    // Filling and sorting grow with the rows (a sort a little more), never
    // with their square: eight times the rows take less than 12 times the
    // processor time, not 64 times. Each sort is of rows in no order. The
    // speed itself is bench_grid's goal.
    const double vulGroei = toets::Groei([&](int n) {
        Grid h;
        nuut(h);
        return toets::VerwerkerMs([&] { vul(h, n); });
    }, 1000, 8000);
    // The grid is filled outside the timed part, so only the sort and the events it leaves behind
    // are measured.
    auto sorteer = [&](const std::function<void(Grid &)> &hoe) {
        return toets::Groei([&](int n) {
            Grid h;
            nuut(h);
            vul(h, n);
            return toets::VerwerkerMs([&] {
                hoe(h);
                QCoreApplication::processEvents();
            });
        }, 1000, 8000);
    };
    const double sorteerGroei = sorteer([](Grid &h) { h.sort(2, 3); });
    const double teksGroei = sorteer([](Grid &h) { h.sortBy(1, Sorteer::StringAscending); });
    qInfo("processor time at 8000 rows against 1000: addItem x%.1f; sort on two keys x%.1f; sort on text x%.1f",
          vulGroei, sorteerGroei, teksGroei);
    QVERIFY2(vulGroei < 12, "addItem grows faster than its rows");
    QVERIFY2(sorteerGroei < 12, "sort grows faster than its rows");
    QVERIFY2(teksGroei < 12, "sort grows faster than its rows");
}

// A cell whose column cuts its text shows the whole text as its tooltip,
// as plain text; a cell shown whole has none.
void TstGrid::tooltipOfCutCell_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<bool>("gesny");
    QTest::newRow("short") << QStringLiteral("ABC") << false;
    QTest::newRow("long name") << QStringLiteral("Hoërskool Ben Viljoen van Groblersdal") << true;
    QTest::newRow("13-digit ID") << QStringLiteral("0501015009087") << true;
    QTest::newRow("markup") << QStringLiteral("<b>Jan</b> <a href=\"file:///etc\">Smit</a> van Noord") << true;
    QTest::newRow("empty") << QString() << false;
}

void TstGrid::tooltipOfCutCell()
{
    QFETCH(QString, teks);
    QFETCH(bool, gesny);
    Grid g;
    g.setCols(2);
    g.setRows(2);
    // 900 twips is 60 pixels at the 15-to-1 ratio that floodPaints shows, too narrow for the long
    // texts and wide enough for "ABC".
    g.setColWidth(0, 900);
    g.setColWidth(1, 900);
    g.setText(1, 0, teks);
    g.resize(300, 200);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    // Any tooltip left over from an earlier data row is hidden first, so a visible one can only
    // come from this row.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QWidget *vlak = g.view()->viewport();
    const QRect vak = g.view()->visualRect(g.view()->model()->index(1, 0));
    // The tooltip request is sent straight to the viewport at the cell's centre, as the system
    // would send one.
    QHelpEvent e(QEvent::ToolTip, vak.center(), vlak->mapToGlobal(vak.center()));
    QApplication::sendEvent(vlak, &e);
    // Without a cut text no tooltip may appear, and a short wait gives a wrong one time to show.
    if (!gesny) {
        QTest::qWait(50);
        QVERIFY(!QToolTip::isVisible());
        return;
    }
    QTRY_VERIFY(QToolTip::isVisible());
    // Turning the tooltip's rich text back into plain text must give the cell's text unchanged,
    // tags included, so markup in a cell is never rendered.
    QCOMPARE(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), teks);
    // The cell beside it, empty, takes the tooltip away.
    const QRect leeg = g.view()->visualRect(g.view()->model()->index(1, 1));
    QHelpEvent e2(QEvent::ToolTip, leeg.center(), vlak->mapToGlobal(leeg.center()));
    QApplication::sendEvent(vlak, &e2);
    QTRY_VERIFY(!QToolTip::isVisible());
}

// QTEST_MAIN creates a full QApplication, which the shown windows, grabs and tooltips in these
// tests need.
QTEST_MAIN(TstGrid)
#include "tst_grid.moc"
