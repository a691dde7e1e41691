#include "support/fixture.h"

#include "data/globaal.h"
#include "platform/db/database.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <map>
#include <utility>

namespace toets {

namespace {

QVariant Sql(const QString &leer, const QString &text, const QVariantList &params)
{
    auto d = db::Database::open(leer);
    // A fixture's rows need not outlive a crash of the machine: no wait for
    // the disk at each commit.
    QSqlQuery(d->sql()).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    QVariant v;
    if (text.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive))
        v = d->scalar(text, params);
    else
        v = d->execute(text, params);
    d->close();
    return v;
}

// A program folder's folders and files (with their bytes), by their paths
// inside it.
struct Afskrif {
    QStringList gidse;
    QList<std::pair<QString, QByteArray>> leers;
};

// The program folder of a kind, built by the suite builder once in a test
// program and kept: nearly every test makes several, and writing the files
// again costs a small part of building them (the templates above all).
const Afskrif &Gebou(suite::Inhoud inhoud, int taal)
{
    static std::map<std::pair<suite::Inhoud, int>, Afskrif> kas;
    const auto sleutel = std::make_pair(inhoud, taal);
    if (const auto it = kas.find(sleutel); it != kas.end())
        return it->second;
    QTemporaryDir bou;
    if (!bou.isValid())
        qFatal("No temporary folder to build a program folder in: %s", qPrintable(bou.errorString()));
    suite::Opsies o;
    o.inhoud = inhoud;
    o.taal = taal;
    suite::BouProgramGids(bou.path(), o);
    // The folder names the test tree's own stand-in for the word processor
    // and the spreadsheet program, so that the start-up finds both on every
    // machine, whether or not an office suite is installed.
    const QFileInfo kantoor(Kantoor());
    Sql(bou.filePath(QStringLiteral("Tdd07.mdb")),
        QStringLiteral("UPDATE Paths SET Word = ?, Excel = ?, WP = ?, SH = ? WHERE Word IS NOT NULL"),
        {kantoor.absolutePath() + QLatin1Char('/'), kantoor.absolutePath() + QLatin1Char('/'), kantoor.fileName(),
         kantoor.fileName()});
    Afskrif a;
    const QDir wortel(bou.path());
    QDirIterator it(bou.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        const QString naam = wortel.relativeFilePath(f.filePath());
        if (f.isDir()) {
            a.gidse << naam;
            continue;
        }
        QFile l(f.filePath());
        if (!l.open(QIODevice::ReadOnly))
            qFatal("The built program folder cannot be read: %s", qPrintable(f.filePath()));
        a.leers.append({naam, l.readAll()});
    }
    return kas.emplace(sleutel, std::move(a)).first->second;
}

} // namespace

Gids::Gids(suite::Inhoud inhoud, int taal)
{
    const Afskrif &a = Gebou(inhoud, taal);
    for (const QString &g : a.gidse)
        QDir().mkpath(leer(g));
    for (const auto &[naam, grepe] : a.leers) {
        QFile f(leer(naam));
        if (!f.open(QIODevice::WriteOnly) || f.write(grepe) != grepe.size())
            qFatal("The program folder cannot be written: %s", qPrintable(f.fileName()));
    }
}

QString Kantoor()
{
    return QStringLiteral(TD_KANTOOR);
}

QVariant Gids::sql(const QString &leerNaam, const QString &text, const QVariantList &params) const
{
    return Sql(leer(leerNaam), text, params);
}

int Gids::tel(const QString &leerNaam, const QString &text, const QVariantList &params) const
{
    return sql(leerNaam, text, params).toInt();
}

void SluitProgram()
{
    G().sluitAlles();
    G() = Globaal();
}

} // namespace toets
