#include "support/fixture.h"

#include "data/globaal.h"
#include "platform/db/database.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace toets {

Gids::Gids(suite::Inhoud inhoud, int taal)
{
    suite::Opsies o;
    o.inhoud = inhoud;
    o.taal = taal;
    suite::BouProgramGids(m_dir.path(), o);
    // The folder names the test tree's own stand-in for the word processor
    // and the spreadsheet program, so that the start-up finds both on every
    // machine, whether or not an office suite is installed.
    const QFileInfo kantoor(Kantoor());
    sql(QStringLiteral("Tdd07.mdb"),
        QStringLiteral("UPDATE Paths SET Word = ?, Excel = ?, WP = ?, SH = ? WHERE Word IS NOT NULL"),
        {kantoor.absolutePath() + QLatin1Char('/'), kantoor.absolutePath() + QLatin1Char('/'), kantoor.fileName(),
         kantoor.fileName()});
}

QString Kantoor()
{
    return QStringLiteral(TD_KANTOOR);
}

QVariant Gids::sql(const QString &leerNaam, const QString &text, const QVariantList &params) const
{
    auto d = db::Database::open(leer(leerNaam));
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
