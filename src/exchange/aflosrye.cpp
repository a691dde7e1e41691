/*
 * Sorts the rows of a workbook's relay sheet by the age in column C and the sex they stand for,
 * and finds ages and sexes claimed by more than one row, which stop the import. DeelIn makes two
 * passes over the rows: the first reads each age and counts rows per age, and the second settles
 * each row's sexes and the catalogue items its filled relay cells name, then groups the rows by
 * age and sex. EieRy finds the row that holds a given item. DubbelTeks turns every group of two or
 * more rows into the refusal message that DubbelAflosse returns.
 */
#include "exchange/aflosrye.h"

#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "exchange/sigbladuitleg.h"
#include "platform/workbook/waardes.h"

#include <QStringList>
#include <algorithm>
#include <limits>
#include <map>

namespace spansigblad {

namespace {

const char *const kSM[2] = {"S", "M"};

// "10 and 24", "10, 24 and 25".
QString Lys(const QStringList &dele, int taal)
{
    // Zero or one part is returned as it is (empty for none); more parts get commas and the
    // language's "and" before the last, e.g. {10, 24, 25} gives "10, 24 and 25".
    if (dele.size() < 2)
        return dele.join(QString());
    return QStringList(dele.mid(0, dele.size() - 1)).join(QStringLiteral(", ")) + T(taal, " en ", " and ") + dele.back();
}

} // namespace

std::optional<double> AflosOud(const AflosRy &a)
{
    const double grens = std::numeric_limits<double>::max();
    // The age is column C read as a number within the whole double range; a cell that does not
    // read as a number gives no age.
    const GetalInvoer g = LeesGetal(a.C, -grens, grens);
    if (!g.ok())
        return std::nullopt;
    return g.waarde;
}

AflosIndeling DeelIn(const std::vector<AflosRy> &rye)
{
    const Globaal &g = G();
    AflosIndeling ind;
    ind.rye.resize(rye.size());
    std::map<double, int> perOud; // rows of each age of the map
    for (size_t i = 0; i < rye.size(); ++i) {
        const AflosRy &a = rye[i];
        AflosIndeling::Ry &r = ind.rye[i];
        r.oud = AflosOud(a);
        if (!r.oud) {
            // A row without an age still counts as filled when D, E or any relay cell up to
            // kLaasteAflosKolS holds text; such rows go to sonderOuderdom and take no further
            // part.
            bool inhoud = !a.D.isEmpty() || !a.E.isEmpty();
            for (int c = kEersteAflosKol; c <= kLaasteAflosKolS && !inhoud; ++c)
                inhoud = !a.sel[size_t(c)].isEmpty();
            if (inhoud)
                ind.sonderOuderdom.push_back(i);
            continue;
        }
        // Only ages that have a row in gItemKolomM take part; perOud counts their rows per age so
        // that the second pass can tell when a row is alone at its age.
        r.aflosOud = OudRy(g.gItemKolomM, *r.oud) != 0;
        if (r.aflosOud)
            ++perOud[*r.oud];
    }

    std::map<std::pair<double, int>, std::vector<size_t>> van; // (age, sex) -> its rows
    for (size_t i = 0; i < rye.size(); ++i) {
        const AflosRy &a = rye[i];
        AflosIndeling::Ry &r = ind.rye[i];
        if (!r.aflosOud)
            continue;
        const double oud = *r.oud;
        const std::array<bool, 2> merk{!a.D.isEmpty(), !a.E.isEmpty()};
        // A label picks one sex; with no label, the only row of its age stands for both, e.g. a
        // single unlabelled age-10 row is listed under (10, 0) and (10, 1).
        if (a.etiket >= 0)
            r.geslag[size_t(a.etiket)] = true;
        else if (perOud[oud] == 1)
            r.geslag = {true, true};
        for (int s = 0; s < 2; ++s) {
            r.geslag[size_t(s)] = r.geslag[size_t(s)] || merk[size_t(s)];
            if (r.geslag[size_t(s)])
                van[{oud, s}].push_back(i);
            // Items are gathered only for a sex marked in D or E, so a row whose sex comes only
            // from its label or from being alone at its age gets no items.
            if (!merk[size_t(s)])
                continue;
            const Globaal::KolomTabel &tabel = s == 0 ? g.gItemKolomM : g.gItemKolomV;
            const int k = OudRy(tabel, oud);
            const int laaste = s == 0 ? kLaasteAflosKolS : kLaasteAflosKolM;
            // Each filled relay column maps, through the age's table row at column kol + 60, to
            // catalogue items of this sex letter and age; an age missing from the table (k == 0)
            // gives none.
            for (int kol = kEersteAflosKol; k != 0 && kol <= laaste; ++kol)
                if (!a.sel[size_t(kol)].isEmpty())
                    for (int tnom : KatalogusItems(tabel[size_t(k)][size_t(kol + 60)], QLatin1String(kSM[s]), oud))
                        r.items[size_t(s)].push_back({kol, tnom});
        }
    }

    for (const auto &[sleutel, lys] : van) {
        if (lys.size() < 2)
            continue;
        AflosIndeling::Dubbel d;
        d.oud = sleutel.first;
        d.geslag = sleutel.second;
        d.rye = lys;
        std::vector<int> orde;
        std::map<int, int> tel;
        // The items that the group's rows share name the clash, in the order first met: rows with
        // {A, B} and {B, C} give [B]; when nothing is shared, as with {A} and {C}, all of them,
        // [A, C], are named.
        for (size_t i : lys)
            for (const auto &[kol, tnom] : ind.rye[i].items[size_t(d.geslag)])
                if (tel[tnom]++ == 0)
                    orde.push_back(tnom);
        for (int tnom : orde)
            if (tel[tnom] > 1)
                d.items.push_back(tnom);
        if (d.items.empty())
            d.items = orde;
        ind.dubbel.push_back(d);
    }
    // The map orders groups by age and sex; this reorders them by their row indices, compared as
    // sequences, so the groups come in the order of their first rows.
    std::sort(ind.dubbel.begin(), ind.dubbel.end(),
              [](const AflosIndeling::Dubbel &x, const AflosIndeling::Dubbel &y) { return x.rye < y.rye; });
    return ind;
}

std::optional<size_t> AflosIndeling::EieRy(int tnom) const
{
    const Globaal &g = G();
    const int x = g.vindItem(tnom);
    // A vindItem result at or past gAantItems means the item is unknown; an SM other than the two
    // letters gives no row either.
    if (x >= g.gAantItems)
        return std::nullopt;
    const ItemRy &it = g.gItem[size_t(x)];
    const int s = it.SM == QLatin1String(kSM[0]) ? 0 : it.SM == QLatin1String(kSM[1]) ? 1 : -1;
    if (s < 0)
        return std::nullopt;
    // A kind without a relay column of its sex has no cell on the sheet.
    const int laaste = s == 0 ? kLaasteAflosKolS : kLaasteAflosKolM;
    bool kolom = false;
    for (int c = kEersteAflosKol; c <= laaste && !kolom; ++c)
        kolom = ItemKolomKaart(c + 60) == it.besk;
    if (!kolom)
        return std::nullopt;
    // The first row of the item's age that is a relay age and stands for its sex is returned, so
    // when rows are doubled the later ones are not found.
    for (size_t i = 0; i < rye.size(); ++i)
        if (rye[i].aflosOud && *rye[i].oud == double(it.Oud) && rye[i].geslag[size_t(s)])
            return i;
    return std::nullopt;
}

QString DubbelTeks(const AflosIndeling &ind, const std::vector<AflosRy> &rye, const QString &blad, int taal)
{
    if (ind.dubbel.empty())
        return QString();
    const Globaal &g = G();
    QStringList dele;
    for (const AflosIndeling::Dubbel &d : ind.dubbel) {
        QStringList nommers, items;
        for (size_t i : d.rye)
            nommers << QString::number(rye[i].ry);
        for (int tnom : d.items)
            items << g.itemNaam(tnom, taal).trimmed();
        items.removeAll(QString());
        // Two rows read "both" and three or more read "each"; item names that trim to nothing are
        // dropped, and the parenthesis is left out when none remain.
        const bool twee = d.rye.size() == 2;
        QString deel = (d.geslag == 0 ? T(taal, "rye %1 %2 die ry van die seuns se aflosse van ouderdom %3",
                                          "rows %1 are %2 the row of the boys' relays of age %3")
                                      : T(taal, "rye %1 %2 die ry van die dogters se aflosse van ouderdom %3",
                                          "rows %1 are %2 the row of the girls' relays of age %3"))
                           .arg(Lys(nommers, taal), twee ? T(taal, "albei", "both") : T(taal, "elkeen", "each"),
                                QString::number(d.oud));
        if (!items.isEmpty())
            deel += QStringLiteral(" (") + items.join(QStringLiteral(", ")) + QLatin1Char(')');
        dele << deel;
    }
    return T(taal, "Die werkboek kan nie ingevoer word nie: een aflos van een geslag het een ry en een inskrywing, maar op "
                   "werkblad %1 is %2. Laat een ry vir elke ouderdom en geslag staan (vee die merk in kolom D of E van die "
                   "ander uit, of skrap dit) en kontroleer dit weer.",
             "The workbook cannot be imported: one relay of one sex has one row and one entry, but on sheet %1 %2. Keep "
             "one row for each age and sex (clear the mark in column D or E of the other, or delete it) and check it "
             "again.")
        .arg(blad, dele.join(QStringLiteral("; ")));
}

QString DubbelAflosse(const workbook::Waardes &w, const Blaaie &b, int taal)
{
    const std::vector<AflosRy> rye = LeesAflosRye(w, b);
    // Gives an empty string when no age and sex has two or more rows, since DubbelTeks returns
    // nothing for an empty dubbel list.
    return DubbelTeks(DeelIn(rye), rye, BladNaam(w, b.aflos), taal);
}

} // namespace spansigblad
