#include "support/fixture.h"

#include "data/globaal.h"
#include "platform/db/database.h"

namespace toets {

Gids::Gids(suite::Inhoud inhoud, int taal)
{
    suite::Opsies o;
    o.inhoud = inhoud;
    o.taal = taal;
    suite::BouProgramGids(m_dir.path(), o);
}

QVariant Gids::sql(const QString &leerNaam, const QString &text, const QVariantList &params) const
{
    auto d = db::Database::open(leer(leerNaam));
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
