/*
 * Turns one reading of a team workbook into the exchange's rows: the athlete lists of the two
 * athlete sheets, the relay rows and the team details, each taken from the sheet and row that the
 * layout check found. LeesWerkboek reads the cells once, and LysAtlete picks each athlete sheet's
 * rows. SigbladUit then takes the details, relay rows and athletes from that same reading, so its
 * Blaaie and AtleetLys must come from it.
 */
#include "exchange/spansigblad.h"

#include "data/indekse.h"
#include "platform/workbook/waardes.h"

namespace spansigblad {

QString T(int taal, const char *af, const char *en)
{
    return QString::fromUtf8(taal == 0 ? af : en);
}

AtleetLys LysAtlete(const workbook::Waardes &w, int blad)
{
    AtleetLys lys;
    // Empty rows wait here and join `leeg` only when a later athlete row follows, so empty rows
    // below the last athlete are never listed; athletes in rows 3 and 6 give leeg 4 and 5.
    std::vector<int> gaping;
    for (int r = 3; r <= kLaasteAtleetRy; ++r) {
        bool inhoud = false;
        for (int c = 1; c <= 5 && !inhoud; ++c)
            inhoud = !w.text(blad, r, c).trimmed().isEmpty();
        if (!inhoud) {
            bool merke = false;
            for (int c = 6; c <= kSjabloonKolomme && !merke; ++c)
                merke = !w.text(blad, r, c).isEmpty();
            if (merke)
                lys.sonderAtleet.push_back(r);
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
    // Table rows whose age is 0 are passed over, and the first row with the age wins.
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

std::vector<AflosRy> LeesAflosRye(const workbook::Waardes &w, const Blaaie &blaaie)
{
    const int blad = blaaie.aflos;
    // The sexes by the sheet's own headings of D and E, as a person reads
    // them: blanks and the case of the letters do not count.
    auto sleutel = [](const QString &t) { return t.simplified().toCaseFolded(); };
    const QString seuns = sleutel(w.text(blad, 2, 4)), dogters = sleutel(w.text(blad, 2, 5));
    std::vector<AflosRy> rye;
    for (int r = 3; r <= kLaasteAtleetRy; ++r) {
        AflosRy a;
        a.ry = r;
        a.C = w.text(blad, r, 3);
        a.D = w.text(blad, r, 4);
        a.E = w.text(blad, r, 5);
        bool inhoud = !a.C.isEmpty() || !a.D.isEmpty() || !a.E.isEmpty();
        for (int c = kEersteAflosKol; c <= kLaasteAflosKolS; ++c) {
            a.sel[size_t(c)] = w.text(blad, r, c);
            inhoud = inhoud || !a.sel[size_t(c)].isEmpty();
        }
        // A row with nothing in C to Q is left out, so the `ry` values of the result may skip
        // rows.
        if (!inhoud)
            continue;
        if (const QString b = sleutel(w.text(blad, r, 2)); !b.isEmpty())
            a.etiket = b == seuns ? 0 : b == dogters ? 1 : -1;
        rye.push_back(a);
    }
    return rye;
}

workbook::Waardes LeesWerkboek(const QString &pad, const workbook::Vordering &vordering)
{
    return workbook::Waardes::lees(pad, {{workbook::Waardes::kElkeBlad, kLaasteAtleetRy, kSjabloonKolomme}}, vordering);
}

Sigblad SigbladUit(const workbook::Waardes &w, const Blaaie &blaaie, const AtleetLys &seuns, const AtleetLys &dogters)
{
    Sigblad sb;
    sb.blaaie = blaaie;
    for (int r = kEersteDetail; r <= kLaasteDetail; ++r)
        sb.span[size_t(r)] = w.text(blaaie.span, blaaie.besonderhede[size_t(r)], 3);
    sb.aflos = LeesAflosRye(w, blaaie);
    sb.aflosBlad = QLatin1Char('"') + w.sheetName(blaaie.aflos) + QLatin1Char('"');
    LeesAtlete(w, blaaie.seuns, seuns, sb.seuns);
    LeesAtlete(w, blaaie.dogters, dogters, sb.dogters);
    return sb;
}

} // namespace spansigblad
