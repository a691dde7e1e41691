#include "exchange/sigbladuitleg.h"

#include "exchange/aflosrye.h"

#include "platform/workbook/waardes.h"
#include "platform/workbook/workbook.h"

#include <algorithm>
#include <tuple>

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
            const workbook::Waardes w =
                workbook::Waardes::lees(pad, {{workbook::Waardes::kElkeBlad, kLaasteDetail, kSjabloonKolomme}});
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
            for (int r = kEersteDetail; r <= kLaasteDetail; ++r)
                s.etikette[size_t(r)] = w.text(kSjabloonBlad[0], r, 2);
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

    // The team details by their labels in column B, in either template's
    // words: a row the manager inserted among them (his coach) is passed
    // over. A label that is gone or stands twice leaves its detail
    // without a row to read.
    const int span = v.blaaie.span;
    std::array<std::vector<int>, kLaasteDetail + 1> rye;
    auto detail = [&](const QString &etiket) {
        for (int d = kEersteDetail; d <= kLaasteDetail; ++d)
            for (const Uitleg::Sjabloon *s : orde)
                if (!Sleutel(s->etikette[size_t(d)]).isEmpty() && etiket == Sleutel(s->etikette[size_t(d)]))
                    return d;
        return 0;
    };
    for (int r = 1; r <= kLaasteAtleetRy; ++r) {
        const QString etiket = Sleutel(w.text(span, r, 2));
        if (const int d = etiket.isEmpty() ? 0 : detail(etiket))
            rye[size_t(d)].push_back(r);
    }
    for (int d = kEersteDetail; d <= kLaasteDetail; ++d) {
        QString etiket;
        for (const Uitleg::Sjabloon *s : orde)
            if (etiket.isEmpty())
                etiket = s->etikette[size_t(d)].trimmed();
        const std::vector<int> &r = rye[size_t(d)];
        if (etiket.isEmpty()) {
            // Templates without labels: the template's row.
            v.blaaie.besonderhede[size_t(d)] = d;
            continue;
        }
        if (r.empty())
            return fout(T(taal,
                          "Werkblad %1: geen ry het die etiket \"%2\" in kolom B nie (die sjabloon s'n staan in B%3). Die ry "
                          "is geskrap of sy etiket is verander, sodat die span se besonderhede nie by hul etikette gelees kan "
                          "word nie.",
                          "Sheet %1: no row has the label \"%2\" in column B (the template has it in B%3). The row was "
                          "deleted or its label changed, so that the team's details cannot be read by their labels.")
                            .arg(BladNaam(w, span), etiket, QString::number(d)));
        if (r.size() > 1)
            return fout(T(taal,
                          "Werkblad %1, rye %2 en %3: albei het die etiket \"%4\" in kolom B, sodat die span se besonderhede "
                          "nie by hul etikette gelees kan word nie.",
                          "Sheet %1, rows %2 and %3: both have the label \"%4\" in column B, so that the team's details "
                          "cannot be read by their labels.")
                            .arg(BladNaam(w, span), QString::number(r[0]), QString::number(r[1]), etiket));
        v.blaaie.besonderhede[size_t(d)] = r.front();
    }
    return v;
}

QString Onleesbaar(const workbook::Waardes &w, const Blaaie &b, int taal)
{
    using Sel = workbook::Waardes::Onleesbaar;
    // The cells the check and the import read: the team details in C
    // beside their labels, C to Q of the relay rows, the athlete rows to
    // column CG.
    auto detail = [&](int row, int col) {
        return col == 3 && std::find(b.besonderhede.begin() + kEersteDetail, b.besonderhede.end(), row) != b.besonderhede.end();
    };
    auto gelees = [&](const Sel &o) {
        if (o.blad == b.span)
            return detail(o.row, o.col);
        if (o.blad == b.aflos)
            return o.row >= 3 && o.row <= kLaasteAtleetRy && o.col >= 3 && o.col <= kLaasteAflosKolS;
        if (o.blad == b.seuns || o.blad == b.dogters)
            return o.row >= 3 && o.row <= kLaasteAtleetRy && o.col <= kSjabloonKolomme;
        return false;
    };
    std::vector<Sel> lys;
    for (const Sel &o : w.onleesbaar())
        if (gelees(o))
            lys.push_back(o);
    // A team detail, a name and an ID are texts (the template formats the
    // details and the IDs so): a formula's number in such a cell formatted
    // as text is no value a manager gave it, but what a program kept for a
    // text formula it saved without its text (LibreOffice's "MS Excel 97"
    // keeps 0 then). A number typed or pasted as a value reads as it shows.
    auto getalVirTeks = [&](int blad, int ry, int kol) {
        if (w.isFormula(blad, ry, kol) && w.isNumber(blad, ry, kol) && w.hasTextFormat(blad, ry, kol)
            && std::none_of(lys.begin(), lys.end(), [&](const Sel &o) { return o.blad == blad && o.row == ry && o.col == kol; }))
            lys.push_back({blad, ry, kol, w.text(blad, ry, kol), Sel::GetalVirTeks});
    };
    for (int r = kEersteDetail; r <= kLaasteDetail; ++r)
        getalVirTeks(b.span, b.besonderhede[size_t(r)], 3);
    for (int blad : {b.seuns, b.dogters})
        for (int ry = 3; ry <= kLaasteAtleetRy; ++ry)
            for (int kol = 3; kol <= 5; ++kol)
                getalVirTeks(blad, ry, kol);
    struct Genoem {
        int blad, row, col;
        QString wat;
    };
    std::vector<Genoem> genoem;
    for (const Sel &o : lys) {
        QString wat;
        switch (o.soort) {
        case Sel::Foutwaarde:
            wat = o.teks;
            break;
        case Sel::SonderUitslag:
            wat = T(taal, "'n formule sonder sy uitslag", "a formula without its result");
            break;
        case Sel::GetalVirTeks:
            wat = T(taal, "'n formule vir 'n teks, met die getal %1 as sy uitslag gestoor",
                    "a formula for a text, with the number %1 kept as its result")
                      .arg(o.teks);
            break;
        }
        genoem.push_back({o.blad, o.row, o.col, wat});
    }
    // The age of a relay row with marks or relay cells: one that is no
    // number ("U13", "O/13", empty) gives the row no relays, and would
    // leave its marks unread and the relays of its age without their row.
    {
        const std::vector<AflosRy> rye = LeesAflosRye(w, b);
        for (size_t i : DeelIn(rye).sonderOuderdom) {
            const AflosRy &a = rye[i];
            if (std::any_of(lys.begin(), lys.end(), [&](const Sel &o) { return o.blad == b.aflos && o.row == a.ry && o.col == 3; }))
                continue;
            genoem.push_back({b.aflos, a.ry, 3,
                              a.C.trimmed().isEmpty()
                                  ? T(taal, "geen ouderdom by die ry se aflosmerke nie", "no age beside the row's relay marks")
                                  : T(taal, "die ouderdom \"%1\" van die ry se aflosse is nie 'n getal nie",
                                      "the age \"%1\" of the row's relays is not a number")
                                        .arg(a.C.trimmed())});
        }
    }
    std::sort(genoem.begin(), genoem.end(), [](const Genoem &x, const Genoem &y) {
        return std::tie(x.blad, x.row, x.col) < std::tie(y.blad, y.row, y.col);
    });
    QStringList selle;
    int meer = 0;
    for (const Genoem &o : genoem) {
        if (selle.size() >= 10) {
            ++meer;
            continue;
        }
        selle << T(taal, "werkblad %1, sel %2 (%3)", "sheet %1, cell %2 (%3)")
                     .arg(BladNaam(w, o.blad), workbook::SelVerwysing(o.row, o.col), o.wat);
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
