// The field cards: the vertical field card (high jump, pole vault) and the
// horizontal field card with its wind-meter card, their result areas and
// the athletes of a group in their order.

#include "cards/kaarte.h"

#include "app/venster.h"
#include "cards/kaartdeel.h"
#include "cards/lopierye.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "draw/loting.h"
#include "platform/grid/grid.h"
#include "platform/printdoc/dokument.h"

#include <QCheckBox>
#include <QRadioButton>
#include <algorithm>
#include <vector>

using printdoc::Dokument;
using namespace kaarte::deel;

int KaartBlad::veldPlekke() const
{
    // BaneInWerking gives a double: a fraction is cut off (8.7 gives 8), anything above kMaksBaan
    // is held to kMaksBaan, and the negated test below also sends NaN to 0, since NaN fails every
    // comparison.
    const double n = w.loting().BaneInWerking();
    // Below 1 leaves no room for athletes: the table keeps its title row.
    if (!(n >= 1))
        return 0;
    return int(std::min(n, double(kMaksBaan)));
}

// ---------------------------------------------------------------------------
// The field cards

int KaartBlad::veldRye()
{
    // Starts from the places in force and grows to the highest order any athlete of the group
    // holds, held to kMaksBaan: with 6 places and an order of 9 the card gets 9 rows when
    // kMaksBaan allows 9. Orders below 1 (an empty order reads as 0) do not count.
    int n = veldPlekke();
    for (const kaarte::LopieRye::Ry &y : lopieRye().van(gHuidigeLopie)) {
        const double b = y.baan;
        if (b >= 1)
            n = std::max(n, int(std::min(b, double(kMaksBaan))));
    }
    return n;
}

// The caller has begun a table of at least plekke + 1 rows and leaves it open; this only fills
// cells, so EindigTabel must come after it.
void KaartBlad::plaasVeldAtlete(int plekke, const std::array<int, 5> &kolomme)
{
    Dokument &d = vsp();
    grid::Grid *f = w.loting().flxAtlete;
    // Builds "first surname (team, item text, group n)" from the draw grid and column 4 of the
    // item list at the current item row.
    auto noem = [&](int i) {
        const QString wie = f->text(i, gNaam) + QLatin1Char(' ') + f->text(i, gVan) + QStringLiteral(" (")
                            + f->text(i, gSpan) + QStringLiteral(", ")
                            + w.loting().flxILys->text(w.HuidigeItemRy, 4).trimmed() + QStringLiteral(", ")
                            + T("groep", "group") + QLatin1Char(' ') + QString::number(gHuidigeLopie)
                            + QLatin1Char(')');
        // The wind-meter card of the same group names no one twice.
        if (!m_ongeplaas.contains(wie))
            m_ongeplaas << wie;
    };
    // The table has a row for every order of the group (veldRye). An
    // athlete without an order has none; of two with one order the later
    // in the draw list takes the row. Those left off are named after the run.
    std::vector<int> wie(size_t(plekke) + 1, 0);
    for (const kaarte::LopieRye::Ry &y : lopieRye().van(gHuidigeLopie)) {
        const int i = y.ry;
        // A fractional order is cut down by the size_t index below, so an order of 2.5 takes row
        // 2.
        const double b = std::min(y.baan, double(kMaksBaan));
        if (!(b >= 1) || b > plekke) {
            noem(i);
            continue;
        }
        // The athlete already holding this order is named and loses the row to the later one.
        if (wie[size_t(b)] != 0)
            noem(wie[size_t(b)]);
        wie[size_t(b)] = i;
    }
    // Row 1 holds the titles, so order b goes in row b + 1; the order cell prints b itself, not
    // the text from the grid.
    for (int b = 1; b <= plekke; ++b) {
        const int i = wie[size_t(b)];
        if (i == 0)
            continue;
        const int ry = b + 1;
        d.TabelSel(Dokument::tsTeks, ry, kolomme[0], f->text(i, gNaam));
        d.TabelSel(Dokument::tsTeks, ry, kolomme[1], f->text(i, gVan));
        d.TabelSel(Dokument::tsTeks, ry, kolomme[2], f->text(i, gSpan));
        d.TabelSel(Dokument::tsTeks, ry, kolomme[3], QString::number(b));
        d.TabelSel(Dokument::tsTeks, ry, kolomme[4], f->text(i, gBnom));
    }
}

void KaartBlad::veldUitslag(const QString &titel, const QStringList &kop)
{
    // Eight numbered result rows under a bold title row; column 5 holds the numbers 1 to 8 and is
    // set to centre after the whole table is set to left, so the second alignment call must stay
    // after the first.
    Dokument &d = vsp();
    d.SkryfTeks(titel + LF);
    d.SkryfTeks(LF);
    d.BeginTabel();
    d.TabelSel(Dokument::tsKolomme, 9);
    d.TabelSel(Dokument::tsRye, 9);
    const int wydtes[9] = {1000, 1620, 900, 840, 750, 1500, 2000, 1000, 890};
    for (int k = 1; k <= 9; ++k)
        d.TabelSel(Dokument::tsKolomWydte, 1, k, 9, k, wydtes[k - 1]);
    d.TabelSel(Dokument::tsBelyning, 1, 1, 9, 9, int(Dokument::belLinks));
    d.TabelSel(Dokument::tsBelyning, 1, 5, 9, 5, int(Dokument::belMiddel));
    d.TabelSel(Dokument::tsVet, 1, 1, 1, 9, true);
    // Only the result rows get size 10; the title row keeps the size in force before the table.
    d.TabelSel(Dokument::tsFontGrootte, 2, 1, 9, 9, 10);
    for (int k = 1; k <= 9; ++k)
        d.TabelSel(Dokument::tsTeks, 1, k, kop.value(k - 1));
    for (int r = 2; r <= 9; ++r)
        d.TabelSel(Dokument::tsTeks, r, 5, QString::number(r - 1));
    d.EindigTabel();
    d.SkryfTeks(LF);
}

// The item number comes from column 6 of the item list at the current row and is set before the
// heading, which prints that item's records.
void KaartBlad::HoogteKaart()
{
    LotingBlad &l = w.loting();
    Dokument &d = vsp();
    gItemTnom = GetalHeel(TeksGetal(l.flxILys->text(w.HuidigeItemRy, 6)));
    KaartOpskrif();
    const int n = veldRye();
    d.Lettergrootte(G().gFontGrootte);

    const bool naam = naamEerste();
    d.BeginTabel();
    // 32 columns: 5 for the athlete and 27 attempt columns. With names first they are 1 to 5 and
    // attempts 6 to 32; in the ASA layout order and bib take columns 1 and 2, attempts 3 to 29 and
    // the names 30 to 32.
    d.TabelSel(Dokument::tsKolomme, 32);
    d.TabelSel(Dokument::tsRye, n + 1);
    // Columns of first name, surname, team, order and bib number, and the
    // first of the 27 attempt columns.
    const std::array<int, 5> kolomme = naam ? std::array<int, 5>{1, 2, 3, 4, 5} : std::array<int, 5>{30, 31, 32, 1, 2};
    const int hoogte = naam ? 6 : 3;
    for (int k = hoogte; k < hoogte + 27; ++k)
        d.TabelSel(Dokument::tsKolomWydte, 1, k, n + 1, k, 200);
    const int wydtes[5] = {1500, 1600, 950, 400, 800};
    for (int j = 0; j < 5; ++j)
        d.TabelSel(Dokument::tsKolomWydte, 1, kolomme[size_t(j)], n + 1, kolomme[size_t(j)], wydtes[j]);
    // The order column gets no title; only name, surname, team and bib number are headed.
    d.TabelSel(Dokument::tsTeks, 1, kolomme[0], T("Naam", "Name"));
    d.TabelSel(Dokument::tsTeks, 1, kolomme[1], T("Van", "Surname"));
    d.TabelSel(Dokument::tsTeks, 1, kolomme[2], T("Span", "Team"));
    d.TabelSel(Dokument::tsTeks, 1, kolomme[4], QStringLiteral("No."));
    // Spans the title row three columns at a time over the 27 attempt columns, giving nine cells
    // of three attempts each.
    for (int k = hoogte; k < hoogte + 27; k += 3)
        d.TabelSel(Dokument::tsSpan, 1, k, 3);

    plaasVeldAtlete(n, kolomme);
    d.EindigTabel();
    d.SkryfTeks(LF);
    // Returns to size 10 after the athlete table, which was printed at gFontGrootte.
    d.Lettergrootte(10);

    if (chkUitslag->isChecked()) {
        // The English words depend on the layout: "Result" and "Performance" with names first,
        // "Results" and "Perform" in the ASA layout; Afrikaans is the same in both.
        const QString titel = en() ? (naam ? QStringLiteral("Result") : QStringLiteral("Results")) : QStringLiteral("Uitslag");
        const QString prestasie = en() ? (naam ? QStringLiteral("Performance") : QStringLiteral("Perform"))
                                       : QStringLiteral("Prestasie");
        veldUitslag(titel, {T("Nommer", "Number"), prestasie, T("Rek", "Rec"), QStringLiteral("Wind"), T("Plk", "Plc"),
                            T("Naam", "Name"), T("Van", "Surname"), T("Span", "Team"), T("Tabel", "Table")});
    }
    if (chkOnder->isChecked())
        KaartSertifiseer();
}

// The 14-column card lists three throws, a best, three more throws, a best and the place. In the
// ASA layout order and bib come first (columns 1 and 2) and the names last (12 to 14); with names
// first the order goes in column 4 and the bib in column 5.
void KaartBlad::VeldKaart()
{
    LotingBlad &l = w.loting();
    Dokument &d = vsp();
    gItemTnom = GetalHeel(TeksGetal(l.flxILys->text(w.HuidigeItemRy, 6)));
    KaartOpskrif();
    int n = veldRye();
    d.Lettergrootte(G().gFontGrootte);

    const bool naam = naamEerste();
    const QString beste = T("Beste", "Best");
    // The main card: widths and row-1 titles of the chosen layout.
    const QList<int> wydtesAlt{1500, 1600, 800, 400, 700, 600, 600, 600, 690, 600, 600, 600, 690, 600};
    const QStringList titelsAlt{T("Naam", "Name"), T("Van", "Surname"), T("Span", "Team"), QString(),
                                QStringLiteral("No."), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                beste, QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), beste,
                                T("Plk", "Plc")};
    const QList<int> wydtesAsa{400, 700, 600, 600, 600, 690, 600, 600, 600, 690, 600, 1500, 1600, 800};
    const QStringList titelsAsa{QString(), QStringLiteral("No."), QStringLiteral("1"), QStringLiteral("2"),
                                QStringLiteral("3"), beste, QStringLiteral("4"), QStringLiteral("5"),
                                QStringLiteral("6"), beste, T("Plk", "Plc"), T("Naam", "Name"), T("Van", "Surname"),
                                T("Span", "Team")};
    const std::array<int, 5> kolomme = naam ? std::array<int, 5>{1, 2, 3, 4, 5} : std::array<int, 5>{12, 13, 14, 1, 2};
    // Begins a 14-column table of n + 1 rows and leaves it open for plaasVeldAtlete. It reads n by
    // reference, so the n worked out again for the wind-meter card applies there. Empty titles
    // leave their cells blank.
    auto tabel = [&](const QList<int> &wydtes, const QStringList &titels) {
        d.BeginTabel();
        d.TabelSel(Dokument::tsKolomme, 14);
        d.TabelSel(Dokument::tsRye, n + 1);
        for (int k = 1; k <= 14; ++k)
            d.TabelSel(Dokument::tsKolomWydte, 1, k, n + 1, k, wydtes[k - 1]);
        for (int k = 1; k <= 14; ++k)
            if (!titels[k - 1].isEmpty())
                d.TabelSel(Dokument::tsTeks, 1, k, titels[k - 1]);
    };
    tabel(naam ? wydtesAlt : wydtesAsa, naam ? titelsAlt : titelsAsa);
    plaasVeldAtlete(n, kolomme);
    d.EindigTabel();
    d.Lettergrootte(10);
    d.SkryfTeks(LF);

    if (chkUitslag->isChecked())
        veldUitslag(T("Uitslae", "Results"),
                    {T("Nommer", "Number"), T("Prestasie", "Perform"), T("Rek", "Rec"), QStringLiteral("Wind"),
                     T("Plk", "Plc"), T("Naam", "Name"), T("Van", "Surname"), T("Span", "Team"), T("Tabel", "Table")});
    if (chkOnder->isChecked())
        KaartSertifiseer();

    // The wind-meter card is printed only for item type 7 with chkWind ticked, after the main
    // card, its result area and its certification block.
    if (chkWind->isChecked() && G().gItemTipe == 7) {
        // The heading is printed while KaartTitel holds the wind-meter title; KaartTitel then
        // keeps the participation-order title after this card.
        KaartTitel = T("Windmeter kaart", "Windmeter");
        KaartOpskrif();
        KaartTitel = T("DEELNAME VOLGORDE", "PARTICIPATION ORDER");
        n = veldRye();
        const QList<int> windAlt{1500, 1600, 800, 400, 800, 610, 610, 610, 610, 610, 610, 610, 610, 600};
        const QStringList windTitelsAlt{T("Naam", "Name"), T("Van", "Suname"), T("Span", "Team"), QString(),
                                        QStringLiteral("No."), QStringLiteral("1"), QStringLiteral("2"),
                                        QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                        QStringLiteral("6"), QString(), QString(), QString()};
        const QList<int> windAsa{400, 800, 610, 610, 610, 610, 610, 610, 610, 610, 600, 1500, 1600, 800};
        const QStringList windTitelsAsa{QString(), QStringLiteral("No."), QStringLiteral("1"), QStringLiteral("2"),
                                        QStringLiteral("3"), QString(), QStringLiteral("4"), QStringLiteral("5"),
                                        QStringLiteral("6"), QString(), QString(), T("Naam", "Name"),
                                        T("Van", "Surname"), T("Span", "Team")};
        tabel(naam ? windAlt : windAsa, naam ? windTitelsAlt : windTitelsAsa);
        // The same athletes in the same columns as the main card; anyone not placed there is again
        // left out here.
        plaasVeldAtlete(n, kolomme);
        d.EindigTabel();
        d.SkryfTeks(LF);
    }
}
