#pragma once
// What the benchmarks share: milliseconds of a timer, the process's memory
// peak, and the bare reference of a draw store.

#include "platform/db/database.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <vector>

namespace bank {

inline double Ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Peak resident memory of the process since it started or since the last
// HerstelPiek(), MB (Linux).
inline double PiekMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &r : f.readAll().split('\n'))
        if (r.startsWith("VmHWM:"))
            return r.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// Starts the peak anew at the memory in use now (Linux).
inline void HerstelPiek()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The reference of a draw store: heat, lane and round of every entry and
// relay entry written with one prepared statement in one transaction.
inline double KaalOpdatering(db::Database &d)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery lees(d.sql());
    lees.setForwardOnly(true);
    std::vector<qint64> ids, aflos;
    lees.exec(QStringLiteral("SELECT rowid FROM Atld37"));
    while (lees.next())
        ids.push_back(lees.value(0).toLongLong());
    lees.exec(QStringLiteral("SELECT rowid FROM Atld28"));
    while (lees.next())
        aflos.push_back(lees.value(0).toLongLong());
    d.sql().transaction();
    int i = 0;
    for (const QString &tabel : {QStringLiteral("Atld37"), QStringLiteral("Atld28")}) {
        QSqlQuery q(d.sql());
        q.prepare(QStringLiteral("UPDATE %1 SET Been = ?, Baan = ?, Uvlak = ? WHERE rowid = ?").arg(tabel));
        for (qint64 id : tabel == QLatin1String("Atld37") ? ids : aflos) {
            q.addBindValue(1 + i % 5);
            q.addBindValue(1 + i % 8);
            q.addBindValue(0);
            q.addBindValue(id);
            q.exec();
            ++i;
        }
    }
    d.sql().commit();
    return Ms(t);
}

} // namespace bank
