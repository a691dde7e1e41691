#include "data/indekse.h"

#include "data/codes.h"
#include "data/globaal.h"

namespace {

const QString kLysOrde = QStringLiteral("Select * from Atld30 order by Span, SM, Van, Naam, Oud");

std::vector<int> Posisies(const std::unique_ptr<db::Recordset> &rs, const QString &veld, qint64 sleutel)
{
    if (!rs || !rs->isOpen())
        return {};
    return rs->positionsOf(rs->field(veld), sleutel);
}

} // namespace

std::vector<int> InskrywingsVan(int sleutel)
{
    return Posisies(G().rsAtld37, QStringLiteral("nommer"), sleutel);
}

std::vector<int> AtleteVan(int span)
{
    return Posisies(G().rsAtld30, QStringLiteral("SpanNo"), span);
}

std::vector<int> AflosseVan(int span)
{
    return Posisies(G().rsAtld28, QStringLiteral("nommer"), span);
}

void NaLaaste(db::Recordset &rs)
{
    if (rs.isEmpty())
        return;
    rs.moveLast();
    rs.moveNext();
}

db::Recordset *AtleteInLysOrde()
{
    Globaal &g = G();
    if (!g.dbMeet)
        return nullptr;
    auto &rs = g.rsAtld30;
    if (rs && rs->isOpen() && rs->sqlText() == kLysOrde && rs->unchanged())
        return rs.get();
    if (rs)
        rs->close();
    rs = g.dbMeet->openRecordset(kLysOrde);
    return rs.get();
}

void VerfrisSpan(int span, quint64 sedert)
{
    Globaal &g = G();
    auto vars = [&](std::unique_ptr<db::Recordset> &rs, const QString &veld, qint64 laag, qint64 hoog) {
        if (rs && rs->isOpen())
            rs->refreshKeyRange(rs->field(veld), laag, hoog, sedert);
    };
    vars(g.rsAtld20, QStringLiteral("nommer"), span, span);
    vars(g.rsAtld28, QStringLiteral("nommer"), span, span);
    vars(g.rsAtld30, QStringLiteral("SpanNo"), span, span);
    vars(g.rsAtld37, QStringLiteral("nommer"), AtleetSleutel(span, 1), AtleetSleutel(span, 999));
}
