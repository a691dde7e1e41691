/*
 * Builds and runs the athletes tab: an editable athlete list, an entry grid for the selected
 * athlete, a relay entry grid on another tab, a column of buttons and two hidden frames. Grid
 * signals are ignored while m_stil is nonzero, so fills made by code do not trigger them. VulItems
 * rebuilds both entry grids from the global item table, filtered by the meet's age limits, the
 * program-only switch and the selected athlete's sex and age group. It then marks the rows that
 * have stored entries, records what it read in m_inskr and m_aflos, and puts back unsaved typing
 * through houTerug. ItemTelling counts marked program rows and stelItemEtiket shows that count
 * against the meet maximum.
 */
#include "athletes/atlete.h"

#include "app/program.h"
#include "athletes/atleetkol.h"
#include "app/venster.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "data/indekse.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "stickers/plakkers.h"
#include "teams/spanne.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace atleet;

AtleetBlad::AtleetBlad(HoofVenster &venster) : Blad(venster)
{
    flxAtleet = Noem(new grid::Grid(w.blad(1)), QStringLiteral("flxAtleet"));
    flxItems[0] = Noem(new grid::Grid(w.blad(1)), QStringLiteral("flxItems(0)"));
    flxItems[1] = Noem(new grid::Grid(w.blad(0)), QStringLiteral("flxItems(1)"));
    // The multi-event button is made here, not in bouKnoppies: bouKnoppies only sets its tooltip,
    // places it in the button column and connects it, so it must exist before that call.
    cmdVeelkamp = Noem(new QPushButton(T("Veelkamp", "Multi Event"), w.blad(1)), QStringLiteral("cmdVeelkamp"));
    bouAtleetLys();
    bouItemRoosters();
    bouKnoppies();
    // Without the meet's options no item falls in the age range: the
    // entry grids stay empty and this says why.
    const QString wenk = T("Geen items nie: die byeenkoms se opsies (ouderdomsgrense) is nie in die databasis nie. "
                           "Stel dit eers in die byeenkomsprogram.",
                           "No events: the meet options (age limits) are not in the database. "
                           "Set them in the meet program first.");
    // Index 0 of the no-options label goes on the tab that holds the athlete entry grid, and index
    // 1 on the tab that holds the relay grid. Both start hidden; stelOpsieWenk shows or hides them
    // together.
    for (int i = 0; i < 2; ++i) {
        lblGeenOpsies[size_t(i)] = Noem(new QLabel(wenk, w.blad(i == 0 ? 1 : 0)),
                                        i == 0 ? QStringLiteral("lblGeenOpsies(0)") : QStringLiteral("lblGeenOpsies(1)"));
        lblGeenOpsies[size_t(i)]->setWordWrap(true);
        QPalette p = lblGeenOpsies[size_t(i)]->palette();
        p.setColor(QPalette::WindowText, QColor(255, 0, 0));
        lblGeenOpsies[size_t(i)]->setPalette(p);
        lblGeenOpsies[size_t(i)]->hide();
    }
    // Each label is placed over its entry grid: label 0 starts at the same x as flxItems[0], and
    // label 1 near the relay grid's x.
    Plaas(lblGeenOpsies[0], 8400, 1200, 2940, 1500);
    Plaas(lblGeenOpsies[1], 5520, 1200, 4460, 1000);
}

AtleetBlad::~AtleetBlad() = default;

// --- layout -----------------------------------------------------------------

void AtleetBlad::bouAtleetLys()
{
    QWidget *b = w.blad(1);
    lblNaam = Noem(new QLabel(QStringLiteral(" "), b), QStringLiteral("lblNaam"));
    lblNaam->setFont(VetFont(w.font(), 9.75));
    Plaas(lblNaam, 2520, 60, 5790, 300);

    grid::Grid *g = flxAtleet;
    Plaas(g, 2520, 420, 5790, 6300);
    // The header list and the width table each hold nine entries in column order, and the loop
    // below reads indexes 0 to 8 from both. A tenth column needs an entry in each.
    g->setCols(9);
    g->setFixedRows(1);
    g->setFixedCols(0);
    g->setRows(1);
    const QStringList kop = en() ? QStringList{QStringLiteral("Name"), QStringLiteral("Surname"), QStringLiteral("Gen"),
                                               QStringLiteral("Age"), QStringLiteral("Num"), QStringLiteral("Span"),
                                               QStringLiteral("Atleet"), QStringLiteral("Abs"), QStringLiteral("ID")}
                                 : QStringList{QStringLiteral("Naam"), QStringLiteral("Van"), QStringLiteral("Geslag"),
                                               QStringLiteral("Oud"), QStringLiteral("Nom"), QStringLiteral("Span"),
                                               QStringLiteral("Atleet"), QStringLiteral("Abs"), QStringLiteral(" ID")};
    // Only the number column and the last (ID) column change width with the language.
    const int wydte[9] = {1245, 1320, 570, 390, en() ? 540 : 555, 495, 540, 540, en() ? 840 : 1320};
    for (int c = 0; c < 9; ++c) {
        g->setText(0, c, kop[c]);
        g->setColWidth(c, wydte[c]);
        g->setColSort(c, grid::Sorteer::GenericAscending);
    }
    g->setColAlignment(kLetter, grid::Belyning::Middel);
    g->setColAlignment(kOud, grid::Belyning::Middel);
    // Span, number and Abs stay hidden and read-only. Abs holds the row's position in m_rekords: a
    // value of -1 or less marks a row not yet stored, which VulItems and the save test before
    // touching the database.
    for (int c : {kSpan, kNommer, kAbs})
        g->setColHidden(c, true);
    g->setEditable(true);
    for (int c : {kSpan, kNommer, kAbs})
        g->setColEditable(c, false);
    // The combo offers the letters of the current language. smVanLetter and geslagVanLetter turn a
    // chosen letter into a sex code.
    g->setColComboList(kLetter, T("D|V|S|M", "G|W|B|M"));

    // A click passes true to ryGekies and a cursor move passes false. Both are skipped while
    // m_stil is nonzero, so a refill done by code never reselects a row.
    connect(g, &grid::Grid::click, this, [this] {
        if (m_stil == 0)
            ryGekies(true);
    });
    connect(g, &grid::Grid::rowColChange, this, [this] {
        if (m_stil == 0)
            ryGekies(false);
    });
    connect(g, &grid::Grid::selChange, this, [this] {
        if (m_stil == 0)
            VulItems();
    });
    // Any edit refills the entry grids. Only an edit in the selected row reads the athlete again
    // first, because only that row's letter and age choose which items the grid lists.
    connect(g, &grid::Grid::afterEdit, this, [this](int r, int) {
        if (m_stil == 0) {
            // A letter or age typed into the selected row changes the sex
            // and age group that the entry grid lists: read the row again.
            if (r == flxAtleet->row())
                KiesAtleet(r);
            VulItems();
        }
    });
}

void AtleetBlad::bouItemRoosters()
{
    // Both entry grids get the same columns. Index 0 is the athlete grid and index 1 is the relay
    // grid; the width table and the click handler use that index.
    for (int i = 0; i < 2; ++i) {
        grid::Grid *g = flxItems[i];
        g->setCols(kItemKolomme);
        g->setFixedRows(1);
        g->setFixedCols(0);
        g->setRows(1);
        // This list has seventeen entries. kItemKolomme must not exceed that, because the loop
        // below reads kop[c] for every column.
        const QStringList kop = {QStringLiteral("PB"), T("Item", "Event"), QString(), QStringLiteral("Prestasie"),
                                 QStringLiteral("Plek"), QStringLiteral("Punt"), QStringLiteral("TPunt"),
                                 QStringLiteral("Been"), QStringLiteral("Baan"), QStringLiteral("Uvlak"),
                                 QStringLiteral("Rek"), QStringLiteral("Wind"), QStringLiteral("Tnom"),
                                 QStringLiteral("Abs"), (i == 0 && !en()) ? QStringLiteral("PB") : QStringLiteral("PB1"),
                                 QStringLiteral("PB2"), QString()};
        for (int c = 0; c < kItemKolomme; ++c)
            g->setText(0, c, kop[c]);
        // Every column from the result to PB2 is hidden. That leaves the PB, item, program-mark
        // and entry-mark columns, which are the four whose widths are set below.
        for (int c = kPres; c <= kPB2; ++c)
            g->setColHidden(c, true);
        g->setColAlignment(kPB, grid::Belyning::Regs);
        // Widths of the shown columns: athlete grid, relay grid; Afrikaans, English.
        static const int wydte[2][2][4] = {{{705, 1350, 210, 210}, {735, 1350, 210, 225}},
                                           {{525, 1500, 210, 195}, {525, 1350, 210, 210}}};
        const int *wy = wydte[i][en() ? 1 : 0];
        g->setColWidth(kPB, wy[0]);
        g->setColWidth(kItem, wy[1]);
        g->setColWidth(kP, wy[2]);
        g->setColWidth(kMerk, wy[3]);
        g->setEditable(true);
        // A click toggles the clicked row's entry. A failure is shown through wysFout rather than
        // escaping the slot.
        connect(g, &grid::Grid::click, this, [this, i] {
            try {
                MerkInskrywing(i);
            } catch (const std::exception &e) {
                wysFout(e);
            }
        });
    }
    Plaas(flxItems[0], 8400, 420, 2940, 6300);
    // The relay grid stands on the teams tab.
    Plaas(flxItems[1], 5400, 600, 4700, 7000);

    lblItm = Noem(new QLabel(w.blad(1)), QStringLiteral("lblItm"));
    lblItm->setFont(VetFont(w.font(), 9.75));
    Plaas(lblItm, 8400, 60, 6600, 300);
}

void AtleetBlad::bouKnoppies()
{
    QWidget *b = w.blad(1);
    auto knop = [&](QPushButton *k, const QString &naam, const QString &wenk) {
        Noem(k, naam);
        if (!wenk.isEmpty())
            k->setToolTip(wenk);
        return k;
    };
    cmdNAtleet = knop(new QPushButton(T("Nuut", "New"), b), QStringLiteral("cmdNAtleet"),
                      T("Voeg 'n nuwe atleet by", "Add a new athlete"));
    cmdStoor0 = knop(new QPushButton(T("Stoor", "Save"), b), QStringLiteral("cmdStoor(0)"),
                     T("Stoor wysigings van die gemerkte atleet", "Save the data of the current athlete"));
    cmdSkraap0 = knop(new QPushButton(T("Skraap", "Delete"), b), QStringLiteral("cmdSkraap(0)"),
                      T("Skraap die huidige ", "Delete the current athlete"));
    cmdSort = knop(new QPushButton(T("Sorteer", "Sort"), b), QStringLiteral("cmdSort"),
                   T("Sorteer atlete volgens die veld wat tans gemerk is", "Sort athletes in the selected order"));
    cmdPItems = knop(new QPushButton(T("Prog Items", "Prog Events"), b), QStringLiteral("cmdPItems"),
                     T("Vertoon slegs items op die program", "Display events on the program only"));
    cmdAlle = knop(new QPushButton(T("Alle Items", "All events"), b), QStringLiteral("cmdAlle"),
                   T("Vertoon alle beskikbare items", "Display all possible events"));
    cmdVeelkamp->setToolTip(T("Registreer veelkamp", "Register all multi-events for this athlete"));
    cmdKomb = knop(new QPushButton(T("Kombineer", "Combine"), b), QStringLiteral("cmdKomb"), QString());
    cmdOnt = knop(new QPushButton(T("Ontkoppel", "Unlink"), b), QStringLiteral("cmdOnt"), QString());
    cmdOnt->setEnabled(false);
    cmdTeamMove = knop(new QPushButton(T("Span->", "Team->"), b), QStringLiteral("cmdTeamMove"),
                       T("Skuit atleet na 'n ander span", "Move an athlete to another team"));
    const QFont vet = VetFont(w.font(), 9.75);
    cmdPItems->setFont(vet);
    cmdAlle->setFont(vet);

    // The ten buttons stand in one column 510 units apart: the first at 420, the last at 420 + 9 ×
    // 510 = 5010.
    QPushButton *kolom[] = {cmdNAtleet, cmdStoor0, cmdSkraap0, cmdSort, cmdPItems,
                            cmdAlle, cmdVeelkamp, cmdKomb, cmdOnt, cmdTeamMove};
    int bo = 420;
    for (QPushButton *k : kolom) {
        Plaas(k, 11460, bo, 1500, 420);
        bo += 510;
    }

    // The frame of Combine.
    fraKombi = Noem(new QFrame(b), QStringLiteral("fraKombi"));
    fraKombi->setFrameShape(QFrame::Box);
    fraKombi->setAutoFillBackground(true);
    Plaas(fraKombi, 2520, 6840, 5790, 1000);
    Label3 = Noem(new QLabel(T("Merk die tweede naam en kies dan Voltooi.", "Mark the second athlete and select Complete"),
                             fraKombi),
                  QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    Plaas(Label3, 120, 90, 3300, 800);
    cmdKVoltooi = Noem(new QPushButton(T("Voltooi", "Complete"), fraKombi), QStringLiteral("cmdKVoltooi"));
    Plaas(cmdKVoltooi, 3540, 90, 1050, 390);
    cmdKKans = Noem(new QPushButton(T("Kanseleer", "Cancel"), fraKombi), QStringLiteral("cmdKKans"));
    Plaas(cmdKKans, 4680, 90, 1050, 390);
    fraKombi->hide();

    // The frame of the team move.
    fraSkuif = Noem(new QFrame(b), QStringLiteral("fraSkuif"));
    fraSkuif->setFrameShape(QFrame::Box);
    fraSkuif->setAutoFillBackground(true);
    Plaas(fraSkuif, 8400, 6840, 4560, 1000);
    Label1 = Noem(new QLabel(T("Kies die span waarheen die atleet geskuif moet word en kliek daan weer op die skuif opsie "
                               "om te voltooi.",
                               "Select the new team of the athlete and then click on 'Move' again to transfer the athlete."),
                             fraSkuif),
                  QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    auto *lay = new QVBoxLayout(fraSkuif);
    lay->addWidget(Label1);
    fraSkuif->hide();

    // Each handler ends where a database call fails: the message names the
    // failure and the batch of writes has been rolled back.
    auto hanteer = [this](QPushButton *k, void (AtleetBlad::*f)()) {
        connect(k, &QPushButton::clicked, this, [this, f] {
            try {
                (this->*f)();
            } catch (const std::exception &e) {
                wysFout(e);
            }
        });
    };
    hanteer(cmdNAtleet, &AtleetBlad::NuweAtleet);
    hanteer(cmdStoor0, &AtleetBlad::StoorAtleet);
    hanteer(cmdSkraap0, &AtleetBlad::SkraapAtleet);
    hanteer(cmdSort, &AtleetBlad::SorteerAtlete);
    hanteer(cmdPItems, &AtleetBlad::SlegsProgramItems);
    hanteer(cmdAlle, &AtleetBlad::AlleItems);
    hanteer(cmdVeelkamp, &AtleetBlad::Veelkamp);
    hanteer(cmdKomb, &AtleetBlad::Kombineer);
    hanteer(cmdKKans, &AtleetBlad::KanseleerKombi);
    hanteer(cmdKVoltooi, &AtleetBlad::VoltooiKombi);
    hanteer(cmdOnt, &AtleetBlad::Ontkoppel);
    hanteer(cmdTeamMove, &AtleetBlad::SkuifAtleet);
}

// Both the tab's key and the global key are set here, so code reading either sees the same current
// athlete.
void AtleetBlad::StelHuidigeAtleet(int sleutel)
{
    m_huidigeAtleet = sleutel;
    G().gHuidigeAtleet = sleutel;
}

// Returns the stored sex code, "S" or "M". For example, the English letter "G" is not "B" or "M",
// so it gives "M". An empty cell gives "M" as well.
QString AtleetBlad::smVanLetter(const QString &letter) const
{
    // The letter as the cell holds it: "S" or "M" (English "B" or "M") is
    // male, every other text female.
    const bool man = en() ? (letter == QLatin1String("B") || letter == QLatin1String("M"))
                          : (letter == QLatin1String("S") || letter == QLatin1String("M"));
    return man ? QStringLiteral("S") : QStringLiteral("M");
}

// A letter kept as it stands (Afrikaans only) still saves as "M": StoorAtleet maps any code but
// "S" to "M". w.HuidigeGeslag, however, takes the kept letter itself.
QString AtleetBlad::geslagVanLetter(const QString &letter) const
{
    // English: "B" and "M" give "S", every other letter "M". Afrikaans: "S"
    // and "M" give "S", "D" and "V" give "M", any other letter is kept.
    if (en())
        return smVanLetter(letter);
    if (letter == QLatin1String("S") || letter == QLatin1String("M"))
        return QStringLiteral("S");
    if (letter == QLatin1String("D") || letter == QLatin1String("V"))
        return QStringLiteral("M");
    return letter;
}

// Returns true and warns when the number is over 999, so 999 passes and 1000 is refused.
// StoorAtleet checks the typed number before writing and the table's number after the batch.
bool AtleetBlad::nommerTeGroot(int nommer)
{
    if (nommer <= 999)
        return false;
    desktop::waarskuwing(&w, T("'n Span kan hoogstens 999 atlete hê: die atleet kan nie nommer %1 kry nie. "
                            "Niks is gestoor nie.",
                            "A team can have at most 999 athletes: the athlete can not get number %1. "
                            "Nothing was saved.")
                              .arg(nommer));
    return true;
}

// --- entry grids -----------------------------------------------------------------

void AtleetBlad::VulItems(bool naEieSkryf)
{
    Globaal &g = G();
    grid::Grid *ag = flxItems[0];
    grid::Grid *rg = flxItems[1];
    // Drawing stays off while both grids are cleared and rebuilt, and is turned on again once the
    // typing has been put back.
    ag->setRedraw(false);
    rg->setRedraw(false);
    // What the user typed into either grid and has not saved stays over the
    // rows read again, for the same athlete and the same team.
    const auto getoon = [](grid::Grid *gr) {
        std::vector<std::pair<int, QStringList>> rye;
        for (int r = 1; r < gr->rows(); ++r)
            rye.emplace_back(GetalHeel(TeksGetal(gr->text(r, kTnom))), InskrywingSelle(*gr, r));
        return rye;
    };
    // The athlete grid's rows belong to the athlete of the selected row:
    // his record, or the new row itself.
    const auto getikA = m_inskr.Begin(ryIdent(flxAtleet->row()), getoon(ag));
    const auto getikR = m_aflos.Begin(w.HuidigeSpan, getoon(rg));
    ag->clearRows();
    rg->clearRows();
    ItemTelling = 0;

    // An athlete counts as selected while the list holds one and the
    // selection values name a sex and an age group.
    const bool atleet = w.HuidigeOudGroep > 5 && w.HuidigeGeslag != QLatin1String(" ") && flxAtleet->rows() > 1;
    const int minG = g.gByeenkoms.MinGrens;
    const int maxG = g.gByeenkoms.MaxGrens;
    try {
        // Stops at whichever is smaller, the item count or the vector's size, so a count larger
        // than the table cannot index past its end.
        for (int i = 0; i < g.gAantItems && i < int(g.gItem.size()); ++i) {
            const ItemRy &it = g.gItem[size_t(i)];
            if (w.SlegsProgItems == 1 && it.OpProg != 1)
                continue;
            if (it.Oud < minG || it.Oud > maxG)
                continue;
            grid::Grid *doel = nullptr;
            // Relay items always go to the relay grid. Other items go to the athlete grid only
            // when they match the selected sex and age group exactly.
            if (IsAflosTipe(it.Tipe))
                doel = rg;
            else if (atleet && it.SM == w.HuidigeGeslag && it.Oud == w.HuidigeOudGroep)
                doel = ag;
            if (!doel)
                continue;
            const QString teks = itemTeks(it);
            if (teks.isEmpty())
                continue;
            // One cell per column in order: an empty PB, the item text, "P" for program items, "0"
            // for each column from the result to wind, then the item number, an Abs of "0", empty
            // PB1 and PB2, and an empty mark.
            QStringList selle;
            selle << QString() << teks << (it.OpProg == 1 ? QStringLiteral("P") : QString());
            for (int c = kPres; c <= kWind; ++c)
                selle << QStringLiteral("0");
            selle << QString::number(it.nommer) << QStringLiteral("0") << QString() << QString() << QString();
            doel->addItem(selle);
        }
    } catch (const std::exception &) {
        // The fill goes on with what it has.
    }

    // Marks the first row of a grid with the item of a stored entry.
    // A damaged stored number (text, an infinity, beyond the field's range)
    // reads as 0 in the grid and is reported once, by table, field and item.
    QList<OngeldigeWaarde> ongeldig;
    static const char *const kGetalVelde[] = {"Pres", "PB2", "Plek", "Pnt", "tPnt", "Been", "Baan", "Uvlak", "Wind"};
    // Fills the first grid row whose item number matches the current record and returns that row,
    // or -1 when no row lists the item. PB and PB1 get the same text, so a PB later found
    // differing from PB1 is one the user typed.
    auto merk = [&ongeldig](grid::Grid *gr, db::Recordset &rs, const QString &pb, bool wind) -> int {
        const int tnom = int(rs.integer(QStringLiteral("tnom")));
        for (int r = 1; r < gr->rows(); ++r) {
            if (GetalHeel(TeksGetal(gr->text(r, kTnom))) != tnom)
                continue;
            for (const char *veld : kGetalVelde) {
                const QString naam = QString::fromLatin1(veld);
                if (!rs.hasField(naam) || (naam == QLatin1String("Wind") && !wind))
                    continue;
                const int f = rs.field(naam);
                // Uvlak and Baan must hold whole numbers and the other fields any number. Wind is
                // checked only when the grid shows wind, which is the athlete grid.
                if (naam == QLatin1String("Uvlak") || naam == QLatin1String("Baan")
                        ? !rs.integerOk(f)
                        : !rs.numberOk(f))
                    ongeldig << OngeldigeWaarde{rs.table(), naam, gr->text(r, kItem).simplified()};
            }
            const double pres = rs.number(QStringLiteral("Pres"));
            const double pb2 = rs.number(QStringLiteral("PB2"));
            gr->setText(r, kPB, pb);
            gr->setText(r, kPB1, pb);
            // A result of zero or below shows as 0. Only a positive result lights the program-mark
            // cell, and only a positive result makes MerkInskrywing refuse to unmark the row.
            gr->setText(r, kPres, Getal(pres > 0 ? pres : 0));
            gr->setText(r, kPlek, Getal(rs.number(QStringLiteral("Plek"))));
            gr->setText(r, kPnt, Getal(rs.number(QStringLiteral("Pnt"))));
            gr->setText(r, kTPnt, Getal(rs.number(QStringLiteral("tPnt"))));
            gr->setText(r, kBeen, Getal(rs.number(QStringLiteral("Been"))));
            gr->setText(r, kBaan, Getal(rs.number(QStringLiteral("Baan"))));
            gr->setText(r, kUvlak, Getal(rs.number(QStringLiteral("Uvlak"))));
            gr->setText(r, kRek, rs.text(QStringLiteral("Rk")));
            if (wind)
                gr->setText(r, kWind, Getal(rs.number(QStringLiteral("Wind"))));
            gr->setText(r, kItemAbs, QString::number(rs.absolutePosition()));
            gr->setText(r, kPB2, Getal(pb2 != 0 ? pb2 : 0));
            gr->setCellFlood(r, kPB, 100);
            if (pres > 0)
                gr->setCellFlood(r, kP, 100);
            gr->setText(r, kMerk, kX);
            return r;
        }
        return -1;
    };

    // The team's relay entries.
    try {
        // Relay entries are placed only when the relay grid lists items. A record that fails to
        // read is skipped, and the rest still fill.
        if (g.rsAtld28 && rg->rows() > 1) {
            db::Recordset &rs = *g.rsAtld28;
            for (int pos : AflosseVan(w.HuidigeSpan)) {
                try {
                    rs.setAbsolutePosition(pos);
                    // The stored PB1 text shows only when PB2 is nonzero; otherwise relays show
                    // "0". Athlete rows, further down, show a blank in Afrikaans and "0" in
                    // English.
                    const QString pb = rs.number(QStringLiteral("PB2")) != 0 ? rs.text(QStringLiteral("PB1"))
                                                                               : QStringLiteral("0");
                    if (const int r = merk(rg, rs, pb, false); r > 0)
                        m_aflos.Vul(int(rs.integer(QStringLiteral("tnom"))), InskrywingSelle(*rg, r),
                                    Velde(rs, kInskrywingSkryf), rs.rowId());
                } catch (const db::Error &) {
                }
            }
            NaLaaste(rs);
        }
    } catch (const db::Error &) {
    }

    // The athlete's entries. A row not yet stored has none: its key may
    // name an athlete stored meanwhile elsewhere, whose entries are not its.
    // Nor has a row kept for an athlete moved to another team meanwhile:
    // his old key may name another athlete now.
    const int ry = flxAtleet->row();
    // The selected row counts as stored only if its Abs is -1 or more and its record is not among
    // those moved elsewhere. Otherwise m_huidigeAtleet may name another athlete's entries.
    const bool gestoor = ry >= 1 && ry < flxAtleet->rows() && TeksGetal(flxAtleet->text(ry, kAbs)) > -1
                         && !m_elders.contains(ryRekord(ry));
    try {
        if (gestoor && g.rsAtld37 && ag->rows() > 1) {
            db::Recordset &rs = *g.rsAtld37;
            for (int pos : InskrywingsVan(m_huidigeAtleet)) {
                try {
                    rs.setAbsolutePosition(pos);
                    const QString pb = rs.number(QStringLiteral("PB2")) != 0 ? rs.text(QStringLiteral("PB1"))
                                                                               : T(" ", "0");
                    if (const int r = merk(ag, rs, pb, true); r > 0) {
                        ++ItemTelling;
                        // The grid shows this stored entry for its item (the
                        // last of them in the recordset's order).
                        m_inskr.Vul(int(rs.integer(QStringLiteral("tnom"))), InskrywingSelle(*ag, r),
                                    Velde(rs, kInskrywingSkryf), rs.rowId());
                    }
                } catch (const db::Error &) {
                }
            }
            NaLaaste(rs);
        }
    } catch (const db::Error &) {
    }
    // The rows without a stored entry, as filled; then the typing put back.
    for (auto [gr, t] : {std::pair{ag, &m_inskr}, std::pair{rg, &m_aflos}})
        for (int r = 1; r < gr->rows(); ++r)
            if (const int tnom = GetalHeel(TeksGetal(gr->text(r, kTnom))); !t->ry(tnom))
                t->Vul(tnom, InskrywingSelle(*gr, r));
    // naEieSkryf is passed only for the athlete grid, and it reaches houTerug's eie parameter.
    const Weg wegA = houTerug(ag, m_inskr, getikA, naEieSkryf);
    const Weg wegR = houTerug(rg, m_aflos, getikR);
    ag->setRedraw(true);
    rg->setRedraw(true);
    // Typed entries whose stored entry is gone now stand as entries to make
    // anew: said as it happens, naming whose they are.
    m_inskrWegGese = m_inskrWegGese || !wegA.items.isEmpty() || !wegR.items.isEmpty();
    if (!wegA.items.isEmpty())
        desktop::boodskap(&w, InskrywingGeskrapTeks(ryNaam(flxAtleet->row()), wegA.items, wegA.eie, taal()));
    if (!wegR.items.isEmpty() && g.dbMeet)
        desktop::boodskap(&w, InskrywingGeskrapTeks(T("die span ", "the team ") + GestoordeSpanNaam(*g.dbMeet, w.HuidigeSpan),
                                                    wegR.items, wegR.eie, taal()));
    // Each damaged value is told once a run, however often its athlete is
    // shown again.
    QList<OngeldigeWaarde> nuut;
    // Drops values already reported in this run and duplicates within this fill. For example, two
    // bad fields on one item give two reports, but the same field shown twice gives one.
    for (const OngeldigeWaarde &o : std::as_const(ongeldig))
        if (!m_gemeldInskrywings.contains(o) && !nuut.contains(o))
            nuut << o;
    if (!nuut.isEmpty())
        w.Meld(OngeldigeWaardeTeks(nuut, taal()));
    m_gemeldInskrywings += nuut;

    const int r = flxAtleet->row();
    if (r >= 1)
        lblNaam->setText(flxAtleet->text(r, kVan) + QStringLiteral(", ") + flxAtleet->text(r, kNaam));
    stelItemEtiket();
    stelOpsieWenk();
}

// Returns the first name and surname with the surname's trailing link star removed. An
// out-of-range row gives an empty string.
QString AtleetBlad::ryNaam(int r) const
{
    if (r < 1 || r >= flxAtleet->rows())
        return QString();
    QString van = flxAtleet->text(r, kVan).trimmed();
    if (van.endsWith(QLatin1Char('*')))
        van.chop(1);
    return flxAtleet->text(r, kNaam).trimmed() + QLatin1Char(' ') + van;
}

// These two cells, PB and entry mark, are the only cells of an entry row that are compared as
// typing.
QStringList AtleetBlad::InskrywingSelle(const grid::Grid &g, int r)
{
    return {g.text(r, kPB), g.text(r, kMerk)};
}

namespace {

// Whether the stored entry a typed row was read from is stored still under
// its rowid with only this program's writes since: then it is the same
// entry (this program never hands a rowid out again), moved with its
// athlete (another team, a merge) and not gone; the athlete list says
// where he is.
bool InskrywingNogDaar(const QString &tabel, const Tikwerk<int>::Ry &ry)
{
    const auto &d = G().dbMeet;
    // A row filled without a stored entry (rekord below 0) never counts as still there. Neither
    // does one whose record has had writes from elsewhere since it was read.
    return d && ry.rekord >= 0 && AlleenEie(ry.volg)
           && !StoorVelde(*d, tabel, {QStringLiteral("nommer")}, ry.rekord).isEmpty();
}

} // namespace

// Takes each typed row and finds the grid row with its item number, then writes back the cells
// HouGetik returns. An entry still typed whose record has gone is collected by item name, and eie
// is combined with AND over all such gone entries.
AtleetBlad::Weg AtleetBlad::houTerug(grid::Grid *g, Tikwerk<int> &t, const std::vector<Tikwerk<int>::Getik> &getik,
                                     bool eie)
{
    Weg weg;
    const QString tabel = g == flxItems[0] ? QStringLiteral("Atld37") : QStringLiteral("Atld28");
    for (const auto &k : getik) {
        for (int r = 1; r < g->rows(); ++r) {
            if (GetalHeel(TeksGetal(g->text(r, kTnom))) != k.sleutel)
                continue;
            // The mark as the user left it, counted as a click counts it.
            bool gaan = false;
            const QStringList selle = t.HouGetik(k, false, eie, &gaan);
            if (gaan && !t.ry(k.sleutel)->bots && t.IsGetik(k.sleutel, selle) && !InskrywingNogDaar(tabel, k.ry)) {
                weg.items << g->text(r, kItem).simplified();
                weg.eie = weg.eie && DeurEie(tabel, k.ry.rekord, k.ry.volg);
            }
            // When restoring changes the mark, the PB cell gets the same shade a click would give
            // (60 marked, 30 unmarked). The count moves only for athlete-grid program rows.
            const bool was = g->text(r, kMerk) == kX, is = selle.value(1) == kX;
            if (was != is) {
                g->setCellFlood(r, kPB, is ? 60 : 30);
                if (g == flxItems[0] && g->text(r, kP) == QLatin1String("P"))
                    ItemTelling += is ? 1 : -1;
            }
            g->setText(r, kPB, selle.value(0));
            g->setText(r, kMerk, selle.value(1));
            // Only the first row with a given item number takes the typing, which matches merk,
            // which fills only the first matching row.
            break;
        }
    }
    return weg;
}

// Any list row without a record is a new row, and a new row counts as unsaved typing whatever its
// cells hold.
bool AtleetBlad::Getik() const
{
    for (int r = 1; r < flxAtleet->rows(); ++r)
        if (ryRekord(r) < 0 || m_lys.IsGetik(ryRekord(r), lysSelle(r)))
            return true;
    if (inskrywingsGetik())
        return true;
    grid::Grid *rg = flxItems[1];
    for (int r = 1; r < rg->rows(); ++r)
        if (m_aflos.IsGetik(GetalHeel(TeksGetal(rg->text(r, kTnom))), InskrywingSelle(*rg, r)))
            return true;
    return false;
}

bool AtleetBlad::inskrywingsGetik() const
{
    grid::Grid *ag = flxItems[0];
    for (int r = 1; r < ag->rows(); ++r)
        if (m_inskr.IsGetik(GetalHeel(TeksGetal(ag->text(r, kTnom))), InskrywingSelle(*ag, r)))
            return true;
    return false;
}

// Returns an empty string when the item's name index falls outside the name table; callers then
// skip or number the item. For example, an age of 12 ends the text with "-12". An empty note
// leaves two spaces, which callers remove with simplified().
QString AtleetBlad::itemTeks(const ItemRy &it) const
{
    const Globaal &g = G();
    const int n = g.vindItemNaam(it.besk);
    if (n < 0 || n >= g.gAantName || n >= int(g.gItemNaam.size()))
        return QString();
    const ItemNaamRy &naam = g.gItemNaam[size_t(n)];
    return (en() ? naam.Bske : naam.Bska) + QLatin1Char(' ') + it.Nota.trimmed() + QLatin1Char(' ')
           + Kategorie(it.SM, it.Oud, taal()) + QLatin1Char('-') + QString::number(it.Oud);
}

// The hint shows only while a meet database is open and its options recordset is missing or empty.
// With no database open it stays hidden.
void AtleetBlad::stelOpsieWenk()
{
    const auto &rs = G().rsAtld00;
    const bool geen = G().dbMeet && (!rs || rs->recordCount() == 0);
    for (QLabel *l : lblGeenOpsies)
        l->setVisible(geen);
}

// The label turns red only when the count exceeds the meet's maximum; a count equal to it stays
// black.
void AtleetBlad::stelItemEtiket()
{
    QString t = T("Items: ", "Events: ") + GetalTeks(qint64(ItemTelling));
    const bool oor = ItemTelling > G().gByeenkoms.AtItems;
    if (oor)
        t += T(" - Oorskry die maksimum!", " - Exceed the maximum!");
    lblItm->setText(t);
    QPalette p = lblItm->palette();
    p.setColor(QPalette::WindowText, oor ? QColor(255, 0, 0) : QColor(0, 0, 0));
    lblItm->setPalette(p);
}

// A row with a stored positive result cannot be toggled. Otherwise marking clears the PB and
// shades the cell 60 for a program row or 0 for any other, and unmarking shades it 30.
void AtleetBlad::MerkInskrywing(int index)
{
    grid::Grid *g = flxItems[size_t(index)];
    const int r = g->row();
    if (g->rows() < 2 || r < 1)
        return;
    if (TeksGetal(g->text(r, kPres)) > 0)
        return; // a stored result: the entry stays
    // One rule for both grids: a program row moves the window's count, a
    // relay row as well, and the count label shows it.
    const bool program = g->text(r, kP) == QLatin1String("P");
    if (g->text(r, kMerk) != kX) {
        g->setText(r, kMerk, kX);
        if (program) {
            g->setCellFlood(r, kPB, 60);
            ++ItemTelling;
        } else {
            g->setCellFlood(r, kPB, 0);
        }
        g->setText(r, kPB, QString());
    } else {
        g->setCellFlood(r, kPB, 30);
        g->setText(r, kPB, QString());
        g->setText(r, kMerk, QString());
        if (program)
            --ItemTelling;
    }
    stelItemEtiket();
}

void AtleetBlad::SlegsProgramItems()
{
    // The switch is set before the check, so even when the program table is empty or missing and
    // nothing is removed now, the next VulItems lists program items only.
    w.SlegsProgItems = 1;
    if (!G().rsAtld40 || G().rsAtld40->recordCount() == 0)
        return;
    for (grid::Grid *g : {flxItems[0], flxItems[1]}) {
        int r = 1;
        // r moves on only past a row that is kept, because removing a row shifts the next one into
        // its place.
        while (r < g->rows()) {
            if (g->text(r, kP) != QLatin1String("P"))
                g->removeItem(r);
            else
                ++r;
        }
    }
}

void AtleetBlad::AlleItems()
{
    // Clears the program-only switch and fills both grids again, so every item in the age range is
    // listed once more.
    w.SlegsProgItems = 0;
    VulItems();
}
