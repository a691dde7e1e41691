#include "exchange/sigbladuitleg.h"

#include "platform/workbook/waardes.h"
#include "platform/workbook/workbook.h"

#include <algorithm>

namespace spansigblad {

namespace {

// The template's sheets of the parts, by position, and the columns of
// their row 2 that are compared.
constexpr int kDele = 4;
constexpr std::array<int, kDele> kSjabloonBlad{2, 3, 4, 5};
constexpr std::array<int, kDele> kKopKolomme{0, kLaasteAflosKolS, kSjabloonKolomme, kSjabloonKolomme};

// Names, titles and headings compared as a person reads them: blanks
// around and between the words and the case of the letters do not count.
QString Sleutel(const QString &t)
{
    return t.simplified().toCaseFolded();
}

// A sheet's title: the first text of its row 1.
QString Titel(const workbook::Waardes &w, int blad)
{
    for (int c = 1; c <= kSjabloonKolomme; ++c) {
        const QString t = w.text(blad, 1, c);
        if (!t.trimmed().isEmpty())
            return t;
    }
    return QString();
}

// The first column of row 2 whose heading differs from the template's
// (0 when none does); a column the template leaves without a heading is
// not compared.
int EersteVerskil(const workbook::Waardes &w, int blad, const std::vector<QString> &koppe)
{
    for (int c = 1; c <= int(koppe.size()); ++c) {
        const QString &kop = koppe[size_t(c - 1)];
        if (!kop.trimmed().isEmpty() && Sleutel(w.text(blad, 2, c)) != Sleutel(kop))
            return c;
    }
    return 0;
}

int &Plek(Blaaie &b, int deel)
{
    return deel == 0 ? b.span : deel == 1 ? b.aflos : deel == 2 ? b.seuns : b.dogters;
}

} // namespace

QString BladNaam(const workbook::Waardes &w, int blad)
{
    return QLatin1Char('"') + w.sheetName(blad) + QLatin1Char('"');
}

QString RyNommers(const std::vector<int> &rye)
{
    QStringList dele;
    for (size_t i = 0; i < rye.size();) {
        size_t j = i;
        while (j + 1 < rye.size() && rye[j + 1] == rye[j] + 1)
            ++j;
        dele << (j == i ? QString::number(rye[i]) : QStringLiteral("%1-%2").arg(rye[i]).arg(rye[j]));
        i = j + 1;
    }
    return dele.join(QStringLiteral(", "));
}

Uitleg LeesUitleg(const QStringList &sjablone)
{
    Uitleg u;
    for (const QString &pad : sjablone) {
        try {
            const workbook::Waardes w = workbook::Waardes::lees(pad, {{workbook::Waardes::kElkeBlad, 2, kSjabloonKolomme}});
            if (w.sheetCount() < kSjabloonBlad.back())
                continue;
            Uitleg::Sjabloon s;
            for (int d = 0; d < kDele; ++d) {
                const int blad = kSjabloonBlad[size_t(d)];
                s.naam[size_t(d)] = w.sheetName(blad);
                s.titel[size_t(d)] = Titel(w, blad);
                for (int c = 1; c <= kKopKolomme[size_t(d)]; ++c)
                    s.koppe[size_t(d)].push_back(w.text(blad, 2, c));
            }
            u.sjablone.push_back(s);
        } catch (const workbook::Error &) {
            // A template that cannot be read says nothing of the layout.
        }
    }
    return u;
}

Vorm KeurVorm(const workbook::Waardes &w, const Uitleg &u, int taal)
{
    Vorm v;
    auto fout = [&](const QString &waar) {
        v.fout = T(taal, "Die werkboek het nie die uitleg van die sjabloon nie en kan nie ingevoer word nie. ",
                   "The workbook does not have the template's layout and cannot be imported. ")
                 + waar
                 + T(taal, " Herstel die uitleg (of begin met 'n nuwe uitvoer) en kontroleer dit weer.",
                     " Restore the layout (or start from a new export) and check it again.");
        return v;
    };
    // The window's template first: its texts name what the workbook lacks.
    std::vector<const Uitleg::Sjabloon *> orde;
    for (const Uitleg::Sjabloon &s : u.sjablone)
        orde.push_back(&s);
    if (taal != 0 && orde.size() > 1)
        std::reverse(orde.begin(), orde.end());
    if (orde.empty()) {
        v.fout = T(taal, "Die sjablone Span.xls en Team.xls in die programgids kan nie gelees word nie, sodat die werkboek se "
                         "uitleg nie gekontroleer kan word nie.",
                   "The templates Span.xls and Team.xls in the program folder cannot be read, so the workbook's layout "
                   "cannot be checked.");
        return v;
    }

    // Each sheet is the part whose name or title it has.
    std::array<std::vector<int>, kDele> gevind;
    const int blaaie = std::min(w.sheetCount(), workbook::Waardes::kHoogstensBlaaie);
    for (int blad = 1; blad <= blaaie; ++blad) {
        const QString naam = Sleutel(w.sheetName(blad)), titel = Sleutel(Titel(w, blad));
        std::vector<int> dele;
        for (int d = 0; d < kDele; ++d)
            for (const Uitleg::Sjabloon *s : orde)
                if ((!naam.isEmpty() && naam == Sleutel(s->naam[size_t(d)]))
                    || (!titel.isEmpty() && titel == Sleutel(s->titel[size_t(d)]))) {
                    dele.push_back(d);
                    break;
                }
        if (dele.size() > 1) {
            v.spanWerkboek = true;
            return fout(T(taal,
                          "Die naam van die werkblad %1 en sy opskrif in ry 1 noem verskillende werkblaaie van die sjabloon.",
                          "The name of the sheet %1 and its title in row 1 name different sheets of the template.")
                            .arg(BladNaam(w, blad)));
        }
        if (!dele.empty())
            gevind[size_t(dele.front())].push_back(blad);
    }
    v.spanWerkboek = std::any_of(gevind.begin(), gevind.end(), [](const std::vector<int> &g) { return !g.empty(); });
    if (!v.spanWerkboek)
        return v;
    const Uitleg::Sjabloon &eie = *orde.front();
    for (int d = 0; d < kDele; ++d) {
        const std::vector<int> &g = gevind[size_t(d)];
        if (g.empty()) {
            return fout(T(taal,
                          "Die werkboek het geen werkblad \"%1\" nie: geen werkblad het dié naam of die opskrif \"%2\" in "
                          "ry 1 nie.",
                          "The workbook has no sheet \"%1\": no sheet has that name or the title \"%2\" in row 1.")
                            .arg(eie.naam[size_t(d)], eie.titel[size_t(d)]));
        }
        if (g.size() > 1) {
            return fout(T(taal, "Die werkblaaie %1 en %2 is albei die werkblad \"%3\" van die sjabloon.",
                          "The sheets %1 and %2 are both the template's sheet \"%3\".")
                            .arg(BladNaam(w, g[0]), BladNaam(w, g[1]), eie.naam[size_t(d)]));
        }
        Plek(v.blaaie, d) = g.front();
    }

    // The headings of row 2, as in one of the templates; where they are in
    // neither, the template that agrees over the most columns names the
    // first that differs.
    for (int d = 0; d < kDele; ++d) {
        const int blad = Plek(v.blaaie, d);
        const Uitleg::Sjabloon *beste = nullptr;
        int verskil = 0;
        for (const Uitleg::Sjabloon *s : orde) {
            const int k = EersteVerskil(w, blad, s->koppe[size_t(d)]);
            if (k == 0) {
                beste = nullptr;
                break;
            }
            if (!beste || k > verskil) {
                beste = s;
                verskil = k;
            }
        }
        if (!beste)
            continue;
        const QString is = w.text(blad, 2, verskil).trimmed();
        return fout(T(taal, "Werkblad %1, kolom %2: die opskrif in ry 2 is %3, maar die sjabloon s'n is \"%4\". Kolomme is "
                            "ingevoeg, geskrap of geskuif, sodat die merke by ander items sou beland.",
                      "Sheet %1, column %2: the heading in row 2 is %3, but the template's is \"%4\". Columns were "
                      "inserted, deleted or moved, so that marks would land on other events.")
                        .arg(BladNaam(w, blad), workbook::KolomLetters(verskil),
                             is.isEmpty() ? T(taal, "leeg", "empty") : QLatin1Char('"') + is + QLatin1Char('"'),
                             beste->koppe[size_t(d)][size_t(verskil - 1)].trimmed()));
    }
    return v;
}

QString Onleesbaar(const workbook::Waardes &w, const Blaaie &b, int taal)
{
    // The cells the check and the import read: C5 to C15 of the team
    // details, C3 to Q22 of the relays, the athlete rows to column CG.
    auto gelees = [&](const workbook::Waardes::Onleesbaar &o) {
        if (o.blad == b.span)
            return o.col == 3 && o.row >= 5 && o.row <= 15;
        if (o.blad == b.aflos)
            return o.row >= 3 && o.row <= 22 && o.col >= 3 && o.col <= kLaasteAflosKolS;
        if (o.blad == b.seuns || o.blad == b.dogters)
            return o.row >= 3 && o.row <= kLaasteAtleetRy && o.col <= kSjabloonKolomme;
        return false;
    };
    QStringList selle;
    int meer = 0;
    for (const workbook::Waardes::Onleesbaar &o : w.onleesbaar()) {
        if (!gelees(o))
            continue;
        if (selle.size() >= 10) {
            ++meer;
            continue;
        }
        selle << T(taal, "werkblad %1, sel %2 (%3)", "sheet %1, cell %2 (%3)")
                     .arg(BladNaam(w, o.blad), workbook::SelVerwysing(o.row, o.col),
                          o.teks.isEmpty() ? T(taal, "'n formule sonder sy uitslag", "a formula without its result") : o.teks);
    }
    if (selle.isEmpty())
        return QString();
    QString t = T(taal, "Die werkboek kan nie ingevoer word nie: die waarde van hierdie selle kan nie gelees word nie: ",
                  "The workbook cannot be imported: the value of these cells cannot be read: ")
                + selle.join(QStringLiteral("; "));
    if (meer > 0)
        t += T(taal, " en nog %1", " and %1 more").arg(meer);
    return t + T(taal, ". Maak die selle reg (of vervang formules met hul waardes) en kontroleer dit weer.",
                 ". Correct the cells (or replace formulas with their values) and check it again.");
}

QString MerkeSonderAtleet(const workbook::Waardes &w, const Blaaie &b, const AtleetLys &seuns, const AtleetLys &dogters,
                          int taal)
{
    QStringList dele;
    for (const auto &[blad, lys] : {std::pair<int, const AtleetLys *>{b.seuns, &seuns}, {b.dogters, &dogters}}) {
        if (lys->sonderAtleet.empty())
            continue;
        dele << T(taal, "werkblad %1, %2 %3", "sheet %1, %2 %3")
                    .arg(BladNaam(w, blad),
                         lys->sonderAtleet.size() == 1 ? T(taal, "ry", "row") : T(taal, "rye", "rows"),
                         RyNommers(lys->sonderAtleet));
    }
    if (dele.isEmpty())
        return QString();
    return T(taal, "Die werkboek kan nie ingevoer word nie: hierdie rye het itemmerke maar geen atleet nie (kolomme A tot E is "
                   "leeg): ",
             "The workbook cannot be imported: these rows have event marks but no athlete (columns A to E are empty): ")
           + dele.join(QStringLiteral("; "))
           + T(taal, ". Tik die atleet in of vee die merke uit, en kontroleer dit weer.",
               ". Type in the athlete or clear the marks, and check it again.");
}

} // namespace spansigblad
