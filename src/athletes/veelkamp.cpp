// Multi-event registration of the selected athlete.

#include "athletes/atlete.h"

#include "athletes/atleetkol.h"
#include "app/venster.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"

#include <QSet>
#include <algorithm>
#include <vector>

using namespace atleet;

// --- multi-event registration --------------------------------------------------------

void AtleetBlad::Veelkamp()
{
    int r = flxAtleet->row();
    if (r < 1)
        return;
    Globaal &g = G();
    if (!g.dbMeet || !g.rsAtld37)
        return;
    // The athlete picked, as stored now: not gone, not moved, not another
    // that took his number.
    if (!NogGestoor(r))
        return;
    const int nommer = GetalHeel(TeksGetal(flxAtleet->text(r, kNommer)));
    if (nommerTeGroot(nommer))
        return;
    if (!spanGestoor(GetalHeel(TeksGetal(flxAtleet->text(r, kSpan)))) || !keurAtleetRy(r))
        return;
    const QString geslag = geslagVanLetter(flxAtleet->text(r, kLetter));
    const QString sm = geslag == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("M");
    // The items of the athlete's age group, as the entry grids list them:
    // above 25 the age rounded down to a multiple of 5.
    const int groep = OudGroep(TeksGetal(flxAtleet->text(r, kOud)));

    // The multi-event program rows for the athlete, pentathlon (5) and the
    // others (7, 8, 10); each row gives at most one entry.
    std::vector<const ProgRy *> rye;
    for (int p = 0; p < g.gAantProg && p < int(g.gProg.size()); ++p) {
        const ProgRy &pr = g.gProg[size_t(p)];
        if (pr.UFvlak <= 4)
            continue;
        bool pas = false;
        for (int i = 0; i < g.gAantItems && i < int(g.gItem.size()) && !pas; ++i) {
            const ItemRy &it = g.gItem[size_t(i)];
            pas = it.nommer == pr.Tabverw && it.SM == sm && it.Oud == groep;
        }
        if (pas)
            rye.push_back(&pr);
    }
    // Nothing to enter: the athlete's entries stay as they are.
    if (rye.empty()) {
        desktop::boodskap(&w, T("Die program het geen veelkamp items vir hierdie atleet se geslag en ouderdomsgroep nie. "
                                "Niks is verander nie.",
                                "The program has no multi-events for this athlete's gender and age group. "
                                "Nothing was changed."));
        return;
    }
    if (desktop::boodskap(&w, T("Nie veelkamp items sal vir hierdie atleet geskraap word.",
                                "Non-multi events for this athlete will be removed."),
                          desktop::Knoppies::YesNo)
        != desktop::Antwoord::Yes)
        return;
    // The key of the row's own team, the team its record is stored under.
    const int span = GetalHeel(TeksGetal(flxAtleet->text(r, kSpan)));
    const bool nuweRy = TeksGetal(flxAtleet->text(r, kAbs)) < 0;
    int nr = nommer;
    const qint64 eienaar = ryIdent(r);

    qint64 nuweRekord = -1;
    {
        db::Transaction t(*g.dbMeet);
        // A new athlete takes the team's next number as the table holds it
        // now (another window may have stored one since the list was filled).
        if (nuweRy)
            nr = VryNommer(span);
        if (nr <= 999) {
            const int sleutel = AtleetSleutel(span, nr);
            // The athlete's entries as stored now. One entry for each
            // multi-event program row stays as it is (its heat, lane and
            // seed time kept); an entry with a result stays whatever its
            // item; every other entry goes. A program row without an entry
            // gets one.
            QSet<QPair<int, int>> veelkamp, bly;
            for (const ProgRy *pr : rye)
                veelkamp.insert({pr->Tabverw, pr->UFvlak});
            std::vector<qint64> weg;
            {
                auto q = g.dbMeet->openRecordset(
                    QStringLiteral("Select rowid As ry, tnom, Uvlak, Pres from Atld37 Where nommer = ? Order by rowid"), {sleutel});
                for (Eerste(*q); !q->eof(); q->moveNext()) {
                    const QPair<int, int> item{int(q->integer(QStringLiteral("tnom"))), int(q->integer(QStringLiteral("Uvlak")))};
                    if (q->number(QStringLiteral("Pres")) != 0 || (veelkamp.contains(item) && !bly.contains(item)))
                        bly.insert(item);
                    else
                        weg.push_back(q->integer(QStringLiteral("ry")));
                }
            }
            db::Recordset &rs = *g.rsAtld37;
            for (qint64 ry : weg) {
                GaanNaRy(rs, ry);
                rs.deleteRow();
            }
            for (const ProgRy *pr : rye) {
                if (bly.contains({pr->Tabverw, pr->UFvlak}))
                    continue;
                bly.insert({pr->Tabverw, pr->UFvlak});
                rs.addNew();
                rs.setValue(QStringLiteral("nommer"), sleutel);
                rs.setValue(QStringLiteral("tnom"), pr->Tabverw);
                for (const char *veld : {"Pres", "Plek", "Pnt", "tPnt", "Been", "Baan", "Wind"})
                    rs.setValue(QString::fromLatin1(veld), 0);
                rs.setValue(QStringLiteral("Uvlak"), pr->UFvlak);
                rs.setValue(QStringLiteral("Rk"), QStringLiteral(" "));
                rs.update();
            }
            nuweRekord = skryfAtleet(r, sm, nr);
            t.commit();
        }
    }
    if (nr > 999) {
        nommerTeGroot(nr);
        return;
    }
    if (nuweRy) {
        flxAtleet->setText(r, kNommer, QString::number(nr));
        w.VolgendeAtleetNo = std::max(w.VolgendeAtleetNo, nr + 1);
    }
    w.HuidigeGeslag = geslag;
    StelHuidigeAtleet(AtleetSleutel(span, nr));
    // The row rests on what the committed batch stored.
    if (!nuweRy)
        onthouGelees(GetalHeel(TeksGetal(flxAtleet->text(r, kAbs))));
    stelNuwePosisie(r, nuweRekord);
    // The athlete grid's rows belong to the row's athlete, now stored.
    m_inskr.SkuifEienaar(eienaar, ryIdent(r));
    // The entries the registration stored are its own: what the user typed
    // in the athlete grid stays typing over them, resting on what is stored.
    VulItems(true);
}
