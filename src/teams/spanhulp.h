#pragma once
// What the teams tab's source files share: the detail boxes and the text
// fields of a team, and small helpers of the tab's handlers.

#include "data/codes.h"
#include "platform/db/recordset.h"

#include <QString>

namespace spanhulp {

inline const QString kX = QStringLiteral("x");

// The detail boxes in their order on the tab: name, field (empty: none),
// Afrikaans and English labels (empty: no label), Afrikaans and English
// tooltips.
struct Detail {
    const char *naam;
    const char *veld;
    const char *etiketAf;
    const char *etiketEn;
    const char *tipAf;
    const char *tipEn;
};
inline const Detail kDetails[11] = {
    {"txtKleure", "Kleure", "Kleure:", "Colours", "Opsioneel", "Optional"},
    {"txtVrgee", "Vrgee", "Voorgee:", "Ratio", "Vermenigvuldiger op punte indien gekies", "Optional"},
    {"txtAdres1", "Adres1", "Adres:", "Address", "Opsioneel", "Optional"},
    {"txtAdres2", "Adres2", "", "", "Opsioneel", "Optional"},
    {"Text1", "", "Stad/Dorp:", "City/Town", "Opsioneel", "Optional"},
    {"txtPkode", "Pkode", "Poskode", "PCode", "Opsioneel", "Optional"},
    {"txtBestuurder", "Bestuurder", "Bestuurder:", "Manager", "Opsioneel", "Optional"},
    {"txtTel", "Tel", "Telefoon", "Telephone", "Opsioneel", "Optional"},
    {"txtSelf", "Self", "selfoon:", "Cell", "Opsioneel", "Optional"},
    {"txtEpos", "Epos", "E-Pos:", "E-Mail", "Opsioneel", "Optional"},
    {"txtFax", "Fax", "Faks:", "Fax", "Opsioneel", "Optional"},
};

// The text fields shown and saved as they stand (all but Vrgee and Text1),
// in the order the details rule shows them.
inline const char *const kTeksVelde[9] = {"Kleure", "Adres1", "Adres2", "Pkode", "Tel", "Self", "Bestuurder", "Epos", "Fax"};

inline int Getal(const QString &t) { return GetalHeel(TeksGetal(t)); }

// The text without leading and trailing blanks (spaces only: a tab or any
// other character stays).
inline QString SonderBlanke(const QString &t)
{
    qsizetype b = 0, e = t.size();
    while (b < e && t.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && t.at(e - 1) == QLatin1Char(' '))
        --e;
    return t.mid(b, e - b);
}

// True when the current row is team `span`: a damaged number (which reads
// as 0) names no team.
inline bool IsSpan(db::Recordset &rs, int span)
{
    const int f = rs.field(QStringLiteral("nommer"));
    return rs.integerOk(f) && rs.integer(f) == span;
}

// Moves to the first row; false when the recordset has none.
inline bool Eerste(db::Recordset &rs)
{
    if (rs.recordCount() == 0)
        return false;
    rs.moveFirst();
    return true;
}

} // namespace spanhulp
