#include "exchange/invoerplan.h"

#include "exchange/aflosrye.h"

#include "data/codes.h"
#include "data/databasis.h"
#include "data/indekse.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/workbook/workbook.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace spansigblad {

namespace {

struct Inskrywing {
    qint64 id;
    int tnom;
    bool uitslag;
};

// An entry with a result: a performance (or its code) or a place.
const char *const kUitslag = "(COALESCE(Pres, 0) <> 0 OR COALESCE(Plek, 0) <> 0) AS uitslag";

QString Sleutel(const QString &naam, const QString &van)
{
    return naam.trimmed().toCaseFolded() + QLatin1Char('|') + van.trimmed().toCaseFolded();
}

// The items that the marks of an athlete row enter, by the age group.
std::vector<int> Items(const std::array<bool, kInvoerKolomme + 1> &merke, const QString &sm, double groep, bool alles)
{
    const Globaal &g = G();
    std::vector<int> uit;
    const int i = OudRy(g.gItemKolomM, groep);
    if (i == 0)
        return uit;
    for (int k = 1; k <= kInvoerKolomme; ++k)
        if (alles || merke[size_t(k)])
            for (int tnom : KatalogusItems(g.gItemKolomM[size_t(i)][size_t(k)], sm, groep))
                uit.push_back(tnom);
    return uit;
}

// A number cell as the stored value it stands for: empty is no value.
bool SelIs(const QString &sel, const QVariant &gestoor, double maks, bool heel)
{
    const QString t = sel.trimmed();
    const bool niks = gestoor.isNull() || gestoor.toString().trimmed().isEmpty();
    if (t.isEmpty() || niks)
        return t.isEmpty() && niks;
    const GetalInvoer g = LeesGetal(t, 0, maks, heel);
    return g.ok() && g.waarde == gestoor.toDouble();
}

} // namespace

void EenReel(Sigblad &sb)
{
    for (QString &c : sb.span)
        c = EenReelTeks(c);
    for (auto *lys : {&sb.seuns, &sb.dogters})
        for (AtleetRy &a : *lys)
            for (QString *t : {&a.C, &a.D, &a.E})
                *t = EenReelTeks(*t);
}

double InvoerGroep(double oud)
{
    return oud > 25 ? std::floor(oud / 5) * 5 : oud;
}

Keuring Keur(const Sigblad &sb, int taal)
{
    const Globaal &g = G();
    Keuring k;
    for (int blad = 0; blad < 2; ++blad) {
        const QString bladNaam = blad == 0 ? T(taal, "werkblad %1 (Manlik)", "worksheet %1 (Male)").arg(sb.blaaie.seuns)
                                           : T(taal, "werkblad %1 (Vroulik)", "worksheet %1 (Female)").arg(sb.blaaie.dogters);
        for (const AtleetRy &a : blad == 0 ? sb.seuns : sb.dogters) {
            Keuring::Getalle n;
            auto waar = [&](const char *kol) {
                return T(taal, "%1, ry %2, kolom %3: ", "%1, row %2, column %3: ").arg(bladNaam).arg(a.ry).arg(QLatin1String(kol));
            };
            if (a.leeg()) {
                k.oorgeslaan << T(taal, "%1, ry %2", "%1, row %2").arg(bladNaam).arg(a.ry);
            } else {
                const GetalInvoer oud = LeesGetal(a.B, 0, kMaksOud);
                if (oud.ok())
                    n.oud = oud.waarde;
                else
                    k.foute << waar("B") + GetalFoutTeks(oud, T(taal, "Ouderdom", "Age"), 0, kMaksOud, taal);
                if (!a.A.trimmed().isEmpty()) {
                    const GetalInvoer bnom = LeesGetal(a.A, 0, kMaksBnom, true);
                    if (bnom.ok())
                        n.bnom = qint64(bnom.waarde);
                    else
                        k.foute << waar("A") + GetalFoutTeks(bnom, T(taal, "Nommer", "Number"), 0, kMaksBnom, taal);
                }
            }
            k.getalle[size_t(blad)].push_back(n);
        }
    }
    // The relays' seed times that the import would store, as the team form
    // checks a typed one.
    for (const AflosRy &a : sb.aflos) {
        const double oud = AflosOud(a).value_or(0);
        int laaste = 0;
        if (!a.D.isEmpty() && OudRy(g.gItemKolomM, oud) != 0)
            laaste = kLaasteAflosKolS;
        else if (!a.E.isEmpty() && OudRy(g.gItemKolomV, oud) != 0)
            laaste = kLaasteAflosKolM;
        for (int kol = kEersteAflosKol; kol <= laaste; ++kol) {
            const PBInvoer tyd = KeurPBTyd(a.sel[size_t(kol)], true, taal, std::numeric_limits<int>::max());
            if (!tyd.ok())
                k.foute << T(taal, "werkblad %1, ry %2, kolom %3: ", "worksheet %1, row %2, column %3: ")
                                   .arg(sb.blaaie.aflos)
                                   .arg(a.ry)
                                   .arg(workbook::KolomLetters(kol))
                               + GetalFoutTeks(tyd.getal, T(taal, "Die PB", "The PB"), 0, kMaksPB, taal);
        }
    }
    return k;
}

namespace {

// The team of an abbreviation as stored (its first 6 characters, blanks
// around it and the case of its letters ignored), else a new number above
// the highest. An abbreviation that two stored teams share finds neither:
// the workbook could land on the wrong one.
void VindSpan(db::Database &d, const QString &afkort, InvoerPlan &p, int taal)
{
    const std::vector<SpanNaam> spanne = SpanneMetAfkort(d, afkort);
    if (spanne.size() > 1) {
        QStringList name;
        for (const SpanNaam &s : spanne)
            name << s.naam;
        p.fout = T(taal, "Die afkorting \"%1\" behoort aan meer as een span: %2. Die werkboek kan nie aan een van hulle "
                         "toegeken word nie. Gee elke span op die Spanne-blad sy eie afkorting.",
                   "The abbreviation \"%1\" belongs to more than one team: %2. The workbook cannot be given to one of "
                   "them. Give each team its own abbreviation on the Teams tab.")
                     .arg(afkort, name.join(T(taal, " en ", " and ")));
        return;
    }
    p.nuweSpan = spanne.empty();
    if (!p.nuweSpan) {
        p.span = spanne.front().nommer;
        p.spanNaam = spanne.front().naam;
        return;
    }
    auto rs = d.openRecordset(QStringLiteral("SELECT nommer FROM Atld20"));
    double hoogste = 0;
    if (rs->recordCount() > 0)
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            hoogste = std::max(hoogste, TeksGetal(rs->text(QStringLiteral("nommer"))));
    p.span = int(hoogste) + 1;
}

// A number cell and a stored value that are both filled and the same.
bool Dieselfde(const QString &sel, const QVariant &gestoor, double maks, bool heel)
{
    return !sel.trimmed().isEmpty() && SelIs(sel, gestoor, maks, heel);
}

} // namespace

InvoerPlan Beplan(db::Database &d, const Sigblad &sb, const Keuring &k, const QString &afkort, bool byvoeg, int taal)
{
    InvoerPlan p;
    VindSpan(d, afkort, p, taal);
    if (!p.fout.isEmpty())
        return p;
    const int span = p.span;
    // A team stored under the workbook's name other than the one its
    // abbreviation finds: the workbook may be another team's.
    if (!p.nuweSpan) {
        const std::vector<SpanNaam> name = SpanneMetNaam(d, sb.span[size_t(kEersteDetail)], span);
        if (!name.empty())
            p.naamVan = name.front();
    }

    // Relay entries: worksheet 3 alone decides them.
    {
        struct Ry {
            qint64 id;
            QString pb1;
            bool uitslag;
        };
        std::map<int, std::vector<Ry>> bestaan;
        auto rs = d.openRecordset(QStringLiteral("SELECT rowid, tnom, PB1, %1 FROM Atld28 WHERE nommer = ?").arg(QLatin1String(kUitslag)),
                                  {span});
        if (rs->recordCount() > 0)
            for (rs->moveFirst(); !rs->eof(); rs->moveNext())
                bestaan[int(rs->integer(QStringLiteral("tnom")))].push_back(
                    {rs->integer(QStringLiteral("rowid")), rs->text(QStringLiteral("PB1")), rs->integer(QStringLiteral("uitslag")) != 0});
        // One relay of one sex has one row (aflosrye.h): rows that are the
        // row of one relay are refused, so that no entry is made twice.
        const AflosIndeling ind = DeelIn(sb.aflos);
        if (!ind.dubbel.empty()) {
            p.fout = DubbelTeks(ind, sb.aflos, sb.aflosBlad, taal);
            return p;
        }
        std::set<int> geclaim;
        for (size_t r = 0; r < sb.aflos.size(); ++r) {
            for (const auto &lys : ind.rye[r].items) {
                for (const auto &[kol, tnom] : lys) {
                    // An item is entered once, however many cells reach it.
                    if (!geclaim.insert(tnom).second)
                        continue;
                    const QString sel = sb.aflos[r].sel[size_t(kol)];
                    const PBTyd tyd = KeurPBTyd(sel, true, taal, std::numeric_limits<int>::max()).pb;
                    const QString pb1 = SnyTeks(tyd.PB1, kMaksTeks);
                    const double pb2 = tyd.PB2;
                    const auto b = bestaan.find(tnom);
                    if (b != bestaan.end()) {
                        // Kept with its heats and results; its seed time
                        // changes only when the cell no longer shows it.
                        const QString ou = b->second.front().pb1;
                        if ((ou.size() > 2 ? ou : QStringLiteral("x")) != sel && ou != pb1)
                            p.aflosse.push_back({tnom, pb1, pb2, b->second.front().id});
                    } else {
                        p.aflosse.push_back({tnom, pb1, pb2, -1});
                    }
                }
            }
        }
        // An entry goes only when its own row (its age and sex) no longer
        // marks it; one without such a row on the sheet (a row deleted, its
        // age typed over) is one the workbook cannot show: it stays.
        for (const auto &[tnom, rye] : bestaan)
            if (!geclaim.count(tnom) && ind.EieRy(tnom))
                for (const Ry &ry : rye) {
                    p.wegAflosse.push_back(ry.id);
                    p.uitslae += ry.uitslag ? 1 : 0;
                }
    }

    // The team's athletes and their entries as they stand.
    struct Bestaande {
        int nommer;
        bool seun;
        QString sleutel, id;
        QVariantList ou; // Naam, Van, ID, Bnom, Oud
        bool gebruik = false;
    };
    std::vector<Bestaande> bestaan;
    std::map<int, std::vector<Inskrywing>> inskr;
    int hoogste = 0;
    {
        auto rs = d.openRecordset(QStringLiteral("SELECT nommer, Naam, Van, ID, Bnom, Oud, SM FROM Atld30 WHERE SpanNo = ? ORDER BY nommer"),
                                  {span});
        if (rs->recordCount() > 0)
            for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                Bestaande b;
                b.nommer = int(rs->integer(QStringLiteral("nommer")));
                b.seun = rs->text(QStringLiteral("SM")) == QLatin1String("S");
                b.sleutel = Sleutel(rs->text(QStringLiteral("Naam")), rs->text(QStringLiteral("Van")));
                b.id = rs->text(QStringLiteral("ID")).trimmed();
                for (const char *f : {"Naam", "Van", "ID", "Bnom", "Oud"})
                    b.ou << rs->value(QLatin1String(f));
                hoogste = std::max(hoogste, b.nommer);
                bestaan.push_back(b);
            }
    }
    if (!byvoeg) {
        auto rs = d.openRecordset(QStringLiteral("SELECT rowid, nommer, tnom, %1 FROM Atld37 WHERE nommer > ? AND nommer < ?")
                                      .arg(QLatin1String(kUitslag)),
                                  {span * 1000, (span + 1) * 1000});
        if (rs->recordCount() > 0)
            for (rs->moveFirst(); !rs->eof(); rs->moveNext())
                inskr[AtleetVanSleutel(int(rs->integer(QStringLiteral("nommer"))))].push_back(
                    {rs->integer(QStringLiteral("rowid")), int(rs->integer(QStringLiteral("tnom"))),
                     rs->integer(QStringLiteral("uitslag")) != 0});
    }

    // Replace mode: each workbook row finds the athlete it stands for, one
    // of the same sex with the same bib and ID (a name corrected since the
    // export), or with the same name and surname. A pair fits better by the
    // same bib and ID, then the same name, then the same ID, then the same
    // bib, then the same age, then the most entries the row marks and the
    // fewest it does not (namesakes: two records of one athlete in two age
    // groups, or two pupils of one name). The best fitting pairs are joined
    // first (on a tie the earlier row and the lower number), each row and
    // athlete once: an untouched export so finds every row's own record
    // whatever the order of its rows, and a row never takes a record that
    // fits another row better.
    // The fit of a pair that shares one of the two keys (bib and ID, or
    // name and surname); `wil` are the entries the row marks.
    auto pas = [&](const Bestaande &b, const AtleetRy &a, const QString &id, bool bnomId, bool naam,
                   const std::vector<int> &wil) {
        std::array<int, 6> s{bnomId ? 1 : 0, naam ? 1 : 0, b.id == id ? 1 : 0,
                             SelIs(a.A, b.ou[3], kMaksBnom, true) ? 1 : 0, SelIs(a.B, b.ou[4], kMaksOud, false) ? 1 : 0, 0};
        if (!a.leeg())
            for (const Inskrywing &e : inskr[b.nommer])
                s[5] += std::find(wil.begin(), wil.end(), e.tnom) != wil.end() ? 1 : -1;
        return s;
    };
    std::array<std::vector<Bestaande *>, 2> gevind;
    if (!byvoeg) {
        struct Paar {
            std::array<int, 6> telling;
            int blad;
            size_t ry;
            Bestaande *b;
        };
        std::vector<Paar> pare;
        for (int blad = 0; blad < 2; ++blad) {
            const std::vector<AtleetRy> &lys = blad == 0 ? sb.seuns : sb.dogters;
            const QString sm = blad == 0 ? QStringLiteral("S") : QStringLiteral("M");
            gevind[size_t(blad)].assign(lys.size(), nullptr);
            for (size_t r = 0; r < lys.size(); ++r) {
                const AtleetRy &a = lys[r];
                const QString sleutel = Sleutel(a.C, a.D);
                const QString id = a.E.trimmed();
                std::vector<int> wil;
                if (!a.leeg())
                    wil = Items(a.items, sm, InvoerGroep(k.getalle[size_t(blad)][r].oud), false);
                for (Bestaande &b : bestaan) {
                    if (b.seun != (blad == 0))
                        continue;
                    const bool bnomId = !b.id.isEmpty() && b.id == id && Dieselfde(a.A, b.ou[3], kMaksBnom, true);
                    const bool naam = b.sleutel == sleutel;
                    if (!bnomId && !naam)
                        continue;
                    pare.push_back({pas(b, a, id, bnomId, naam, wil), blad, r, &b});
                }
            }
        }
        std::stable_sort(pare.begin(), pare.end(), [](const Paar &x, const Paar &y) { return x.telling > y.telling; });
        for (const Paar &p : pare) {
            Bestaande *&ry = gevind[size_t(p.blad)][p.ry];
            if (!ry && !p.b->gebruik) {
                ry = p.b;
                p.b->gebruik = true;
            }
        }
    }
    for (int blad = 0; blad < 2; ++blad) {
        const std::vector<AtleetRy> &lys = blad == 0 ? sb.seuns : sb.dogters;
        const QString sm = blad == 0 ? QStringLiteral("S") : QStringLiteral("M");
        for (size_t r = 0; r < lys.size(); ++r) {
            const AtleetRy &a = lys[r];
            const Keuring::Getalle &getalle = k.getalle[size_t(blad)][r];
            InvoerPlan::Atleet pa;
            const Bestaande *ou = byvoeg ? nullptr : gevind[size_t(blad)][r];
            pa.bestaan = ou != nullptr;
            if (ou)
                pa.nommer = ou->nommer;
            if (!a.leeg()) {
                pa.waardes = {SnyTeks(a.C, kMaksTeks), SnyTeks(a.D, kMaksTeks), SnyTeks(a.E, kMaksTeks), getalle.bnom,
                              qint64(std::llround(getalle.oud))};
                if (ou)
                    for (int i = 0; i < pa.waardes.size(); ++i) {
                        // A blank bib or ID keeps the stored one; another
                        // field left empty keeps an empty value as it was.
                        const bool leeg = pa.waardes[i].toString().isEmpty();
                        if (leeg && ((i == 2 || i == 3) || ou->ou[i].toString().isEmpty()))
                            pa.waardes[i] = ou->ou[i];
                    }
            }
            if (ou && !a.leeg()) {
                const std::vector<int> wil = Items(a.items, sm, InvoerGroep(getalle.oud), false);
                // Only entries the export marks (by the exact age) and the
                // import reads can be taken away by a missing mark.
                std::set<int> kan;
                for (int t : Items(a.items, sm, getalle.oud, true))
                    kan.insert(t);
                if (!ou->ou[4].isNull())
                    for (int t : Items(a.items, sm, ou->ou[4].toDouble(), true))
                        kan.insert(t);
                std::set<int> het;
                for (const Inskrywing &e : inskr[pa.nommer]) {
                    if (std::find(wil.begin(), wil.end(), e.tnom) != wil.end()) {
                        het.insert(e.tnom);
                    } else if (kan.count(e.tnom)) {
                        p.wegInskrywings.push_back(e.id);
                        p.uitslae += e.uitslag ? 1 : 0;
                    }
                }
                for (int t : wil)
                    if (!het.count(t))
                        pa.nuweItems.push_back(t);
            } else if (!ou && !a.leeg()) {
                pa.nuweItems = Items(a.items, sm, InvoerGroep(getalle.oud), false);
            }
            p.atlete[size_t(blad)].push_back(pa);
        }
    }

    // Replace mode: athletes the workbook no longer holds go with their
    // entries; new athletes are numbered above those that stay.
    int volgende = 1;
    if (byvoeg) {
        volgende = hoogste + 1;
    } else {
        for (const Bestaande &b : bestaan) {
            if (b.gebruik) {
                volgende = std::max(volgende, b.nommer + 1);
                continue;
            }
            p.wegAtlete.push_back(b.nommer);
            for (const Inskrywing &e : inskr[b.nommer]) {
                p.wegInskrywings.push_back(e.id);
                p.uitslae += e.uitslag ? 1 : 0;
            }
        }
    }
    if (!byvoeg)
        for (const auto &[nommer, lys] : inskr)
            if (std::none_of(bestaan.begin(), bestaan.end(), [n = nommer](const Bestaande &b) { return b.nommer == n; }))
                for (const Inskrywing &e : lys) {
                    p.wegInskrywings.push_back(e.id);
                    p.uitslae += e.uitslag ? 1 : 0;
                }
    int laaste = 0;
    for (auto &lys : p.atlete)
        for (InvoerPlan::Atleet &pa : lys)
            if (!pa.bestaan && !pa.waardes.isEmpty())
                laaste = pa.nommer = volgende++;
    if (laaste > 999)
        p.fout = T(taal, "'n Span het plek vir hoogstens 999 atlete; na hierdie invoer sou die laaste atleet nommer %1 kry.",
                   "A team has room for at most 999 athletes; after this import the last athlete would get number %1.")
                     .arg(laaste);
    return p;
}

} // namespace spansigblad
