#pragma once
// The positions of a recordset's rows whose field holds a key, found by a
// walk over every row: what a key index must give.

#include "platform/db/recordset.h"

#include <vector>

namespace toets {

inline std::vector<int> Loop(db::Recordset &rs, const QString &veld, qint64 sleutel)
{
    std::vector<int> p;
    if (rs.recordCount() == 0)
        return p;
    int i = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++i)
        if (rs.integer(veld) == sleutel)
            p.push_back(i);
    return p;
}

} // namespace toets
