// Times the grid with a meet's list of 1,000 rows of eight columns: the
// rows added one by one and shown, a sort on two keys and a sort on text,
// each beside a bare reference: the same rows copied into a plain table and
// sorted there as lists of strings.
// Each goal is printed with "met" or "NOT met".

#include "benchhulp.h"
#include "platform/grid/grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

using namespace bank;
using grid::Grid;
using grid::Sorteer;

int main(int argc, char **argv)
{
    Voorberei();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QList<QStringList> lyne;
    for (int i = 0; i < 1000; ++i)
        lyne << QStringLiteral("%1\tNaam %2\t%3\t%4.%5\tx\ty\tz\tw")
                    .arg(i).arg((i * 7919) % 1000).arg((i * 31) % 17).arg((i * 13) % 60).arg(i % 100)
                    .split(QLatin1Char('\t'));

    Grid g;
    g.setCols(8);
    g.resize(600, 400);
    g.show();
    QApplication::processEvents();
    g.setColSort(2, Sorteer::GenericAscending);
    g.setColSort(3, Sorteer::NumericDescending);
    g.setColSort(1, Sorteer::StringAscending);

    QElapsedTimer t;
    t.start();
    for (const QStringList &l : lyne)
        g.addItem(l);
    QApplication::processEvents(); // the view's delayed layout and paint
    const double vul = Ms(t);
    t.restart();
    g.sort(2, 3);
    QApplication::processEvents();
    const double twee = Ms(t);
    t.restart();
    g.sortBy(1, Sorteer::StringAscending);
    QApplication::processEvents();
    const double teks = Ms(t);

    // The reference: the same rows copied into a plain table, sorted on the
    // same keys as plain lists.
    t.restart();
    std::vector<std::vector<QString>> tafel;
    for (const QStringList &l : lyne)
        tafel.emplace_back(l.begin(), l.end());
    const double kaalVul = Ms(t);
    QList<QStringList> kaal = lyne;
    t.restart();
    std::stable_sort(kaal.begin(), kaal.end(), [](const QStringList &a, const QStringList &b) {
        const double x = a[2].toDouble(), y = b[2].toDouble();
        return x != y ? x < y : a[3].toDouble() > b[3].toDouble();
    });
    const double kaalTwee = Ms(t);
    t.restart();
    std::stable_sort(kaal.begin(), kaal.end(), [](const QStringList &a, const QStringList &b) {
        return a[1].compare(b[1], Qt::CaseInsensitive) < 0;
    });
    const double kaalTeks = Ms(t);

    auto ry = [&](const QString &naam, double ms, double verw) {
        out << QStringLiteral("%1 %2 ms   reference %3 ms   goal under 100 ms: %4\n")
                   .arg(naam, -36)
                   .arg(ms, 8, 'f', 1)
                   .arg(verw, 7, 'f', 1)
                   .arg(ms < 100 ? QStringLiteral("met") : QStringLiteral("NOT met"));
    };
    ry(QStringLiteral("1,000 rows added and shown"), vul, kaalVul);
    ry(QStringLiteral("Sort on two keys"), twee, kaalTwee);
    ry(QStringLiteral("Sort on text"), teks, kaalTeks);
    return 0;
}
