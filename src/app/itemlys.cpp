// The item list of the draw tab: one row per meet-program row.

#include "app/venster.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "draw/loting.h"
#include "platform/grid/grid.h"

namespace {

// One column of the item list: its Afrikaans and English heading, its width in twips, and whether
// it starts hidden.
struct Kolom {
    const char *af;
    const char *en;
    int wydte;
    bool versteek;
};

// The 14 columns in grid order, read by index. Each row's cells must follow the same order,
// because column 7 (Tipe) is the cell read back into gItemTipe.
const Kolom kKolomme[14] = {
    {"", "", 225, false},          {"No", "No", 450, false},          {"Tyd", "Time", 540, false},
    {"G-Oud", "G-Age", 690, false}, {"Item", "Event", 1290, false},   {"Vlak", "Vlak", 405, true},
    {"Tabel no", "Tabel no", 765, true}, {"Tipe", "Tipe", 510, true}, {"Geslag", "Geslag", 615, true},
    {"Oud", "Oud", 510, true},     {"Kort", "Kort", 690, true},       {"Vlak", "Lvl", 390, false},
    {"", "", 600, true},           {"Dag", "Dag", 465, true},
};

} // namespace

// The sex-age text of an item: "S- 12", "Mans", "V- 40", ...
QString GeslagOudTeks(const QString &sm, int oud, int taal)
{
    // Only "S" takes the men's texts; any other code takes the women's texts and category.
    const bool man = sm == QLatin1String("S");
    const bool en = taal != 0;
    // Age 25 gives the word alone, with no age number: "Mans" or "Men" for S, "Vroue" or "Women"
    // otherwise.
    if (oud == 25)
        return man ? (en ? QStringLiteral("Men") : QStringLiteral("Mans")) : (en ? QStringLiteral("Women") : QStringLiteral("Vroue"));
    return Kategorie(sm, oud, taal) + QLatin1Char('-') + GetalTeks(qint64(oud));
}

void HoofVenster::VulItemLys()
{
    grid::Grid *f = loting().flxILys;
    Globaal &g = G();
    // Redraw stays off while the grid is rebuilt and is turned back on at both exits.
    f->setRedraw(false);
    f->setCols(14);
    f->setFixedRows(1);
    for (int c = 0; c < 14; ++c) {
        f->setText(0, c, T(kKolomme[c].af, kKolomme[c].en));
        // Column 3 is 750 twips wide in the English window and 690 in the Afrikaans one.
        f->setColWidth(c, c == 3 && en() ? 750 : kKolomme[c].wydte);
        f->setColHidden(c, kKolomme[c].versteek);
    }
    // The rows are cleared after the headers are set, so an empty or missing program still leaves
    // a header row.
    f->clearRows();
    auto &rs = g.rsAtld40;
    if (!rs || rs->recordCount() == 0) {
        f->setRedraw(true);
        return;
    }
    QString vorigeVlak;
    // Columns that the meet program's file lacks read as blank.
    const bool metPunt = rs->hasField(QStringLiteral("Punt"));
    const bool metDraws = rs->hasField(QStringLiteral("Draws"));
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const int tabverw = GetalHeel(TeksGetal(rs->text(QStringLiteral("Tabverw"))));
        const int vlak = GetalHeel(TeksGetal(rs->text(QStringLiteral("UFvlak"))));
        // A position at or past gAantItems counts as not found. The row then shows blank sex-age,
        // name, type, sex, age and short columns.
        const int k = g.vindItem(tabverw);
        QString geslagOud, itemTeks, tipe, sm, oud, kort;
        if (k < g.gAantItems) {
            const ItemRy &it = g.gItem[k];
            geslagOud = GeslagOudTeks(it.SM, it.Oud, taal());
            tipe = QString::number(it.Tipe);
            sm = it.SM;
            oud = QString::number(it.Oud);
            const int n = g.vindItemNaam(it.besk);
            // A name that is not found leaves naam empty, so itemTeks becomes a space followed by
            // the note.
            const QString naam = n < g.gAantName ? (en() ? g.gItemNaam[n].Ite : g.gItemNaam[n].Ita) : QString();
            kort = n < g.gAantName ? (en() ? g.gItemNaam[n].Bske : g.gItemNaam[n].Bska) : QString();
            itemTeks = naam + QLatin1Char(' ') + it.Nota;
        }
        // A round without a label takes the label of the nearest row above.
        QString etiket = VlakKort(vlak, taal());
        // Example: rounds giving "X", "", "" show X on all three rows. vorigeVlak starts empty, so
        // blanks before the first label stay blank.
        if (etiket.isEmpty())
            etiket = vorigeVlak;
        else
            vorigeVlak = etiket;
        const QStringList cells{
            QStringLiteral(" "),
            rs->text(QStringLiteral("nommer")) + rs->text(QStringLiteral("Sub")),
            rs->text(QStringLiteral("Tyd")),
            geslagOud,
            itemTeks,
            QString::number(vlak),
            QString::number(tabverw),
            tipe,
            sm,
            oud,
            kort,
            etiket,
            metPunt ? rs->text(QStringLiteral("Punt")) : QString(),
            metDraws ? rs->text(QStringLiteral("Draws")) : QString(),
        };
        f->addItem(cells);
    }
    // Highlights row HuidigeItemRy. Laai sets it to 1, the first row under the fixed header,
    // before calling this.
    f->setCellFlood(HuidigeItemRy, 1, 100);
    // The current item's type is read back from its hidden Tipe column. A row whose item was not
    // found has an empty cell there.
    g.gItemTipe = GetalHeel(TeksGetal(f->text(HuidigeItemRy, 7)));
    f->setRedraw(true);
}
