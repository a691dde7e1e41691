#include "exchange/spansigblad.h"

#include "data/indekse.h"
#include "platform/workbook/waardes.h"

namespace spansigblad {

AtleetLys LysAtlete(const workbook::Waardes &w, int blad)
{
    AtleetLys lys;
    std::vector<int> gaping;
    for (int r = 3; r <= kLaasteAtleetRy; ++r) {
        bool inhoud = false;
        for (int c = 1; c <= 5 && !inhoud; ++c)
            inhoud = !w.text(blad, r, c).trimmed().isEmpty();
        if (!inhoud) {
            gaping.push_back(r);
            continue;
        }
        lys.leeg.insert(lys.leeg.end(), gaping.begin(), gaping.end());
        gaping.clear();
        lys.rye.push_back(r);
    }
    return lys;
}

int OudRy(const Globaal::KolomTabel &t, double oud)
{
    for (int i = 1; i <= 50; ++i)
        if (t[size_t(i)][0] != 0 && double(t[size_t(i)][0]) == oud)
            return i;
    return 0;
}

std::vector<int> KatalogusItems(int soort, const QString &sm, double oud)
{
    return ItemsVanSoort(soort, sm, oud);
}

namespace {

void LeesAtlete(const workbook::Waardes &w, int blad, const AtleetLys &lys, std::vector<AtleetRy> &uit)
{
    for (int ry : lys.rye) {
        AtleetRy a;
        a.ry = ry;
        a.A = w.text(blad, a.ry, 1);
        a.B = w.text(blad, a.ry, 2);
        a.C = w.text(blad, a.ry, 3);
        a.D = w.text(blad, a.ry, 4);
        a.E = w.text(blad, a.ry, 5);
        for (int k = 1; k <= kInvoerKolomme; ++k)
            a.items[size_t(k)] = !w.text(blad, a.ry, k + 5).isEmpty();
        uit.push_back(a);
    }
}

} // namespace

workbook::Waardes LeesWerkboek(const QString &pad, const workbook::Vordering &vordering)
{
    return workbook::Waardes::lees(pad,
                                   {{2, 15, 3},
                                    {3, 22, kLaasteAflosKolS},
                                    {4, kLaasteAtleetRy, kInvoerKolomme + 5},
                                    {5, kLaasteAtleetRy, kInvoerKolomme + 5}},
                                   vordering);
}

Sigblad SigbladUit(const workbook::Waardes &w, const AtleetLys &seuns, const AtleetLys &dogters)
{
    Sigblad sb;
    for (int r = 5; r <= 15; ++r)
        sb.span[size_t(r)] = w.text(2, r, 3);
    for (int r = 3; r <= 22; ++r) {
        AflosRy &a = sb.aflos[size_t(r)];
        a.C = w.text(3, r, 3);
        a.D = w.text(3, r, 4);
        a.E = w.text(3, r, 5);
        for (int c = kEersteAflosKol; c <= kLaasteAflosKolS; ++c)
            a.sel[size_t(c)] = w.text(3, r, c);
    }
    LeesAtlete(w, 4, seuns, sb.seuns);
    LeesAtlete(w, 5, dogters, sb.dogters);
    return sb;
}

} // namespace spansigblad
