// Times the partial re-read after an import: one team's athletes and
// entries changed by statements, then read again by key range, in meets of
// 1,000 to 64,000 athletes (40 teams up to 1,600 athletes a team, three
// entries each), beside a bare reference: the same team's rows read by one
// SELECT into memory. The meets are built in a folder on disk: the first
// argument, else the current folder.

#include "benchhulp.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

using namespace bank;

namespace {

// Results of one meet size: the count of athletes, and the medians in ms of the key-range re-read
// and of the bare read of the same team.
struct Uitslag {
    int atlete = 0;
    double herlees = 0, kaal = 0;
};

// Builds a meet of 40 teams of perSpan athletes with three entries each, then runs nine rounds
// that each add a new team and time its re-read beside a bare read. For example, perSpan 25 gives
// 1,000 athletes and 3,000 entries.
Uitslag Meet(const QString &basis, int perSpan)
{
    Uitslag u;
    // The folder and its file are removed when dir leaves scope at the return, so the sizes do not
    // pile up on disk.
    QTemporaryDir dir(basis + QStringLiteral("/bench_herlees-XXXXXX"));
    const QString pad = dir.filePath(QStringLiteral("t.mdb"));
    {
        auto c = db::Database::create(pad);
        c->executeScript(QStringLiteral(
            "CREATE TABLE Atld30 (SpanNo INTEGER, nommer INTEGER, Naam TEXT COLLATE NOCASE, Van TEXT COLLATE NOCASE, "
            "SM TEXT COLLATE NOCASE, Oud INTEGER, Span TEXT COLLATE NOCASE);\n"
            "CREATE INDEX Atld30_span ON Atld30 (SpanNo, nommer);\n"
            "CREATE TABLE Atld37 (nommer INTEGER, tnom INTEGER, Uvlak INTEGER, PB1 TEXT COLLATE NOCASE);\n"
            "CREATE INDEX Atld37_nommer ON Atld37 (nommer, tnom, Uvlak);\n"));
        // One transaction around every insert of the build; at 1,600 a team that is 64,000 athlete
        // rows and 192,000 entry rows.
        c->begin();
        QSqlQuery a(c->sql()), e(c->sql());
        a.prepare(QStringLiteral("INSERT INTO Atld30 VALUES (?,?,?,?,?,?,?)"));
        e.prepare(QStringLiteral("INSERT INTO Atld37 VALUES (?,?,0,'0')"));
        for (int s = 1; s <= 40; ++s)
            for (int n = 1; n <= perSpan; ++n) {
                a.addBindValue(s);
                a.addBindValue(n);
                a.addBindValue(QStringLiteral("Naam%1").arg(n % 97));
                a.addBindValue(QStringLiteral("Van%1").arg(n % 89));
                a.addBindValue(n % 2 ? QStringLiteral("S") : QStringLiteral("M"));
                a.addBindValue(10 + n % 8);
                a.addBindValue(QStringLiteral("SP%1").arg(s, 2, 10, QLatin1Char('0')));
                a.exec();
                for (int k = 0; k < 3; ++k) {
                    // Entry key is team times 1000 plus athlete number: team 3, athlete 7 gives
                    // 3007.
                    e.addBindValue(s * 1000 + n);
                    // For example, n = 7 and k = 2 give 100 + 14 + 2 = 116.
                    e.addBindValue(100 + k * 7 + n % 5);
                    e.exec();
                }
            }
        c->commit();
        u.atlete = 40 * perSpan;
    }
    auto d = db::Database::open(pad);
    // Both recordsets stay open through all nine rounds, so each round refreshes the same sorted
    // sets.
    auto rs30 = d->openRecordset(QStringLiteral("Select * from Atld30 order by Span, SM, Van, Naam, Oud"));
    auto rs37 = d->openRecordset(QStringLiteral("Select * from Atld37 order by Nommer, Tnom, Uvlak"));
    const int f30 = rs30->field(QStringLiteral("SpanNo")), f37 = rs37->field(QStringLiteral("nommer"));
    std::vector<double> tye, kaal;
    for (int rondte = 0; rondte < 9; ++rondte) {
        // A new team of 25 athletes each time, as an import adds it; its
        // abbreviation sorts it to the front half.
        rs30->positionsOf(f30, 1);
        rs37->positionsOf(f37, 1001);
        // Teams 41 to 49 lie past the 40 that were built, so each round's key range holds only
        // that round's new rows.
        const int span = 41 + rondte;
        const quint64 sedert = d->changeSeq();
        {
            db::Transaction t(*d);
            for (int n = 1; n <= 25; ++n) {
                d->execute(QStringLiteral("INSERT INTO Atld30 VALUES (?,?,?,?,?,?,?)"),
                           {span, n, QStringLiteral("Nuut%1").arg(n), QStringLiteral("Van%1").arg(n), QStringLiteral("S"), 12,
                            QStringLiteral("SP%1").arg(20 - rondte)});
                for (int k = 0; k < 3; ++k)
                    d->execute(QStringLiteral("INSERT INTO Atld37 VALUES (?,?,0,'0')"), {span * 1000 + n, 100 + k});
            }
            // Committed before the timer starts, so the writes are not part of the measured time.
            t.commit();
        }
        QElapsedTimer t;
        t.start();
        rs30->refreshKeyRange(f30, span, span, sedert);
        rs37->refreshKeyRange(f37, span * 1000 + 1, span * 1000 + 999, sedert);
        tye.push_back(Ms(t));
        t.restart();
        int rye = 0;
        // The reference copies every value of every matched row into memory with forward-only
        // queries, one for the team's athletes and one for its entries.
        for (const QString &s : {QStringLiteral("SELECT rowid, * FROM Atld30 WHERE SpanNo = ?"),
                                 QStringLiteral("SELECT rowid, * FROM Atld37 WHERE nommer BETWEEN ? AND ?")}) {
            QSqlQuery q(d->sql());
            q.setForwardOnly(true);
            q.prepare(s);
            // The BETWEEN query takes the low key here and the high key on the next line; the
            // other query takes only the team number.
            q.addBindValue(s.contains(QLatin1String("BETWEEN")) ? span * 1000 + 1 : span);
            if (s.contains(QLatin1String("BETWEEN")))
                q.addBindValue(span * 1000 + 999);
            q.exec();
            std::vector<std::vector<QVariant>> rows;
            while (q.next()) {
                std::vector<QVariant> r;
                for (int i = 0; i < q.record().count(); ++i)
                    r.push_back(q.value(i));
                rows.push_back(std::move(r));
                ++rye;
            }
        }
        kaal.push_back(Ms(t));
    }
    u.herlees = Mediaan(tye);
    u.kaal = Mediaan(kaal);
    return u;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString basis = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(basis);
    std::vector<Uitslag> u;
    std::vector<int> groottes{25, 100, 400, 1600};
    // Any size argument replaces all four defaults, each clamped to at least 1: "bench_herlees dir
    // 50 200" runs 2,000 and 8,000 athletes.
    if (argc > 2)
        groottes.clear();
    for (int i = 2; i < argc; ++i)
        groottes.push_back(std::max(1, QString::fromLocal8Bit(argv[i]).toInt()));
    for (int perSpan : groottes) {
        u.push_back(Meet(basis, perSpan));
        out << QStringLiteral("%1 athletes: re-read of one team %2 ms (median of 9), bare read %3 ms, x%4\n")
                   .arg(u.back().atlete, 6)
                   .arg(u.back().herlees, 7, 'f', 3)
                   .arg(u.back().kaal, 6, 'f', 3)
                   .arg(u.back().kaal > 0 ? u.back().herlees / u.back().kaal : 0, 0, 'f', 2)
            << Qt::flush;
    }
    // Growth from the first size to the last, which is 1,000 to 64,000 with the defaults; it is 0
    // when the first median is 0.
    const double groei = u.front().herlees > 0 ? u.back().herlees / u.front().herlees : 0;
    out << QStringLiteral("Re-read of one team, growth 1,000 -> 64,000 athletes: x%1 (goal: within x1.3): %2\n")
               .arg(groei, 0, 'f', 2)
               .arg(groei <= 1.3 ? QStringLiteral("met") : QStringLiteral("NOT met"));
    return 0;
}
