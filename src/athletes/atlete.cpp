#include "athletes/atlete.h"

#include "app/program.h"
#include "athletes/atleetkol.h"
#include "app/venster.h"
#include "data/codes.h"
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
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

using namespace atleet;

namespace {

// What the athlete list takes as an age and as a bib number.
constexpr double kMinOud = 1, kMaksOud = 120;
constexpr double kMinBnom = 0, kMaksBnom = 999999;

} // namespace

AtleetBlad::AtleetBlad(HoofVenster &venster) : Blad(venster)
{
    flxAtleet = Noem(new grid::Grid(w.blad(1)), QStringLiteral("flxAtleet"));
    flxItems[0] = Noem(new grid::Grid(w.blad(1)), QStringLiteral("flxItems(0)"));
    flxItems[1] = Noem(new grid::Grid(w.blad(0)), QStringLiteral("flxItems(1)"));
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
    for (int i = 0; i < 2; ++i) {
        lblGeenOpsies[size_t(i)] = Noem(new QLabel(wenk, w.blad(i == 0 ? 1 : 0)),
                                        i == 0 ? QStringLiteral("lblGeenOpsies(0)") : QStringLiteral("lblGeenOpsies(1)"));
        lblGeenOpsies[size_t(i)]->setWordWrap(true);
        QPalette p = lblGeenOpsies[size_t(i)]->palette();
        p.setColor(QPalette::WindowText, QColor(255, 0, 0));
        lblGeenOpsies[size_t(i)]->setPalette(p);
        lblGeenOpsies[size_t(i)]->hide();
    }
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
    const int wydte[9] = {1245, 1320, 570, 390, en() ? 540 : 555, 495, 540, 540, en() ? 840 : 1320};
    for (int c = 0; c < 9; ++c) {
        g->setText(0, c, kop[c]);
        g->setColWidth(c, wydte[c]);
        g->setColSort(c, grid::Sorteer::GenericAscending);
    }
    g->setColAlignment(kLetter, grid::Belyning::Middel);
    g->setColAlignment(kOud, grid::Belyning::Middel);
    for (int c : {kSpan, kNommer, kAbs})
        g->setColHidden(c, true);
    g->setEditable(true);
    for (int c : {kSpan, kNommer, kAbs})
        g->setColEditable(c, false);
    g->setColComboList(kLetter, T("D|V|S|M", "G|W|B|M"));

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
    for (int i = 0; i < 2; ++i) {
        grid::Grid *g = flxItems[i];
        g->setCols(kItemKolomme);
        g->setFixedRows(1);
        g->setFixedCols(0);
        g->setRows(1);
        const QStringList kop = {QStringLiteral("PB"), T("Item", "Event"), QString(), QStringLiteral("Prestasie"),
                                 QStringLiteral("Plek"), QStringLiteral("Punt"), QStringLiteral("TPunt"),
                                 QStringLiteral("Been"), QStringLiteral("Baan"), QStringLiteral("Uvlak"),
                                 QStringLiteral("Rek"), QStringLiteral("Wind"), QStringLiteral("Tnom"),
                                 QStringLiteral("Abs"), (i == 0 && !en()) ? QStringLiteral("PB") : QStringLiteral("PB1"),
                                 QStringLiteral("PB2"), QString()};
        for (int c = 0; c < kItemKolomme; ++c)
            g->setText(0, c, kop[c]);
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

void AtleetBlad::wysFout(const std::exception &e)
{
    if (auto *d = dynamic_cast<const db::Error *>(&e))
        desktop::fout(&w, d->message(taal()));
    else
        desktop::fout(&w, (taal() != 0 ? QStringLiteral("The operation could not be completed.\n")
                                           : QStringLiteral("Die bewerking kon nie voltooi word nie.\n"))
                                  + QString::fromLocal8Bit(e.what()));
}

void AtleetBlad::StelHuidigeAtleet(int sleutel)
{
    m_huidigeAtleet = sleutel;
    G().gHuidigeAtleet = sleutel;
}

QString AtleetBlad::smVanLetter(const QString &letter) const
{
    // The letter as the cell holds it: "S" or "M" (English "B" or "M") is
    // male, every other text female.
    const bool man = en() ? (letter == QLatin1String("B") || letter == QLatin1String("M"))
                          : (letter == QLatin1String("S") || letter == QLatin1String("M"));
    return man ? QStringLiteral("S") : QStringLiteral("M");
}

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

// --- athlete list -------------------------------------------------------------

void AtleetBlad::VulSpanAtlete()
{
    Stil stil(m_stil);
    w.VolgendeAtleetNo = 1;
    flxAtleet->clearRows();
    m_rekords.clear();
    m_rsSpanAtlete.reset();
    Globaal &g = G();
    try {
        if (g.dbMeet) {
            m_rsSpanAtlete = g.dbMeet->openRecordset(
                QStringLiteral("Select * from Atld30 Where Spanno = ? Order by SM, Van, Naam, Oud"), {w.HuidigeSpan});
            db::Recordset &rs = *m_rsSpanAtlete;
            int pos = 0;
            for (Eerste(rs); !rs.eof(); rs.moveNext(), ++pos) {
                const int nommer = int(rs.integer(QStringLiteral("nommer")));
                if (nommer >= w.VolgendeAtleetNo)
                    w.VolgendeAtleetNo = nommer + 1;
                const double oud = rs.number(QStringLiteral("Oud"));
                QString van = rs.text(QStringLiteral("Van"));
                if (rs.text(QStringLiteral("Span")).size() > 2)
                    van += QLatin1Char('*');
                const QStringList selle = {rs.text(QStringLiteral("Naam")),
                                           van,
                                           Kategorie(rs.text(QStringLiteral("SM")), oud, taal()),
                                           rs.text(QStringLiteral("Oud")),
                                           rs.text(QStringLiteral("Bnom")),
                                           QString::number(w.HuidigeSpan),
                                           QString::number(nommer),
                                           QString::number(pos),
                                           rs.text(QStringLiteral("ID"))};
                flxAtleet->addItem(selle);
                m_rekords.push_back(rs.rowId());
            }
        }
    } catch (const db::Error &e) {
        Program::instance().meldFout(&w, e);
    }
    if (flxAtleet->rows() < 2) {
        lblNaam->setText(QStringLiteral(" "));
    } else {
        flxAtleet->select(1, 0);
        KiesAtleet(1);
    }
    // As the row change of the list would: the entry grids follow the
    // athlete now selected (or show no athlete's items for an empty team).
    VulItems();
}

void AtleetBlad::KiesAtleet(int r)
{
    if (r < 1 || r >= flxAtleet->rows())
        return;
    w.HuidigeGeslag = smVanLetter(flxAtleet->text(r, kLetter));
    w.HuidigeOudGroep = OudGroep(TeksGetal(flxAtleet->text(r, kOud)));
    StelHuidigeAtleet(int(TeksGetal(flxAtleet->text(r, kNommer))) + 1000 * w.HuidigeSpan);
    lblNaam->setText(flxAtleet->text(r, kNaam).trimmed() + QLatin1Char(' ') + flxAtleet->text(r, kVan).trimmed()
                     + QLatin1Char(' ') + flxAtleet->text(r, kLetter).trimmed() + QLatin1Char('-')
                     + flxAtleet->text(r, kOud).trimmed());
}

void AtleetBlad::ryGekies(bool klik)
{
    const int r = flxAtleet->row();
    if (r < 1)
        return;
    KiesAtleet(r);
    if (klik)
        cmdOnt->setEnabled(flxAtleet->text(r, kVan).endsWith(QLatin1Char('*')));
    VulItems();
}

void AtleetBlad::NuweAtleet()
{
    grid::Grid *span = w.spanne().flxSpan[0];
    if (!span || span->row() < 1)
        return;
    if (!spanGestoor(w.HuidigeSpan, true))
        return;
    // An athlete stored since the list was filled (in the other language
    // window, or by another copy of the program) keeps its number: the new
    // row shows one above it. The save takes the number again from the table.
    try {
        w.VolgendeAtleetNo = std::max(w.VolgendeAtleetNo, VryNommer(w.HuidigeSpan));
    } catch (const db::Error &e) {
        wysFout(e);
        return;
    }
    Stil stil(m_stil);
    const int r = flxAtleet->rows();
    flxAtleet->addItem({});
    QString letter, oud, bnom;
    if (r > 1) {
        letter = flxAtleet->text(r - 1, kLetter);
        oud = flxAtleet->text(r - 1, kOud);
        const double b = TeksGetal(flxAtleet->text(r - 1, kBnom));
        if (b > 0)
            bnom = Getal(b + 1);
    } else {
        letter = QStringLiteral("M");
        oud = QString::number(G().gByeenkoms.MinGrens);
    }
    flxAtleet->setText(r, kLetter, letter);
    flxAtleet->setText(r, kOud, oud);
    flxAtleet->setText(r, kBnom, bnom);
    flxAtleet->setText(r, kSpan, QString::number(w.HuidigeSpan));
    flxAtleet->setText(r, kNommer, QString::number(w.VolgendeAtleetNo));
    flxAtleet->setText(r, kAbs, QStringLiteral("-1"));
    StelHuidigeAtleet(w.VolgendeAtleetNo + 1000 * w.HuidigeSpan);
    ++w.VolgendeAtleetNo;
    // The new row becomes the current row: the selection follows it, as
    // the list's row change does.
    flxAtleet->select(r, 0);
    KiesAtleet(r);
    VulItems();
    flxAtleet->showRow(r);
    if (QTableView *v = flxAtleet->view(); v && v->model())
        v->edit(v->model()->index(r, kNaam));
}

void AtleetBlad::SorteerAtlete()
{
    if (flxAtleet->rows() < 3)
        return;
    // The four keys by the current column; the grid's sort is stable, so
    // sorting by the last key first leaves the first key the strongest.
    std::array<int, 4> sleutels;
    switch (flxAtleet->col()) {
    case kVan: sleutels = {kVan, kNaam, kLetter, kOud}; break;
    case kLetter: sleutels = {kLetter, kOud, kVan, kNaam}; break;
    case kOud: sleutels = {kOud, kLetter, kVan, kNaam}; break;
    case kBnom: sleutels = {kBnom, kNaam, kVan, kLetter}; break;
    default: sleutels = {kNaam, kVan, kLetter, kOud}; break;
    }
    {
        Stil stil(m_stil);
        for (int k = 3; k >= 0; --k)
            flxAtleet->sortBy(sleutels[size_t(k)], grid::Sorteer::GenericAscending);
        flxAtleet->select(1, 0);
    }
    // The current row is row 1 now: it is the selected athlete.
    KiesAtleet(1);
    VulItems();
}

// --- entry grids -----------------------------------------------------------------

void AtleetBlad::VulItems()
{
    Globaal &g = G();
    grid::Grid *ag = flxItems[0];
    grid::Grid *rg = flxItems[1];
    ag->setRedraw(false);
    rg->setRedraw(false);
    ag->clearRows();
    rg->clearRows();
    ItemTelling = 0;
    m_getoon.clear();
    m_getoonSleutel = m_huidigeAtleet;

    // An athlete counts as selected while the list holds one and the
    // selection values name a sex and an age group.
    const bool atleet = w.HuidigeOudGroep > 5 && w.HuidigeGeslag != QLatin1String(" ") && flxAtleet->rows() > 1;
    const int minG = g.gByeenkoms.MinGrens;
    const int maxG = g.gByeenkoms.MaxGrens;
    try {
        for (int i = 0; i < g.gAantItems && i < int(g.gItem.size()); ++i) {
            const ItemRy &it = g.gItem[size_t(i)];
            if (w.SlegsProgItems == 1 && it.OpProg != 1)
                continue;
            if (it.Oud < minG || it.Oud > maxG)
                continue;
            grid::Grid *doel = nullptr;
            if (IsAflosTipe(it.Tipe))
                doel = rg;
            else if (atleet && it.SM == w.HuidigeGeslag && it.Oud == w.HuidigeOudGroep)
                doel = ag;
            if (!doel)
                continue;
            const QString teks = itemTeks(it);
            if (teks.isEmpty())
                continue;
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
    auto merk = [](grid::Grid *gr, db::Recordset &rs, const QString &pb, bool wind) -> int {
        const int tnom = int(rs.integer(QStringLiteral("tnom")));
        for (int r = 1; r < gr->rows(); ++r) {
            if (int(TeksGetal(gr->text(r, kTnom))) != tnom)
                continue;
            const double pres = rs.number(QStringLiteral("Pres"));
            const double pb2 = rs.number(QStringLiteral("PB2"));
            gr->setText(r, kPB, pb);
            gr->setText(r, kPB1, pb);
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
        if (g.rsAtld28 && rg->rows() > 1) {
            db::Recordset &rs = *g.rsAtld28;
            for (int pos : AflosseVan(w.HuidigeSpan)) {
                try {
                    rs.setAbsolutePosition(pos);
                    const QString pb = rs.number(QStringLiteral("PB2")) != 0 ? rs.text(QStringLiteral("PB1"))
                                                                               : QStringLiteral("0");
                    merk(rg, rs, pb, false);
                } catch (const db::Error &) {
                }
            }
            NaLaaste(rs);
        }
    } catch (const db::Error &) {
    }

    // The athlete's entries. A row not yet stored has none: its key may
    // name an athlete stored meanwhile elsewhere, whose entries are not its.
    const int ry = flxAtleet->row();
    const bool gestoor = ry >= 1 && ry < flxAtleet->rows() && TeksGetal(flxAtleet->text(ry, kAbs)) > -1;
    try {
        if (gestoor && g.rsAtld37 && ag->rows() > 1) {
            db::Recordset &rs = *g.rsAtld37;
            for (int pos : InskrywingsVan(m_huidigeAtleet)) {
                try {
                    rs.setAbsolutePosition(pos);
                    const QString pb = rs.number(QStringLiteral("PB2")) != 0 ? rs.text(QStringLiteral("PB1"))
                                                                               : T(" ", "0");
                    if (merk(ag, rs, pb, true) > 0) {
                        ++ItemTelling;
                        // The grid shows this stored entry for its item (the
                        // last of them in the recordset's order).
                        m_getoon.insert(int(rs.integer(QStringLiteral("tnom"))), rs.rowId());
                    }
                } catch (const db::Error &) {
                }
            }
            NaLaaste(rs);
        }
    } catch (const db::Error &) {
    }
    ag->setRedraw(true);
    rg->setRedraw(true);

    const int r = flxAtleet->row();
    if (r >= 1)
        lblNaam->setText(flxAtleet->text(r, kVan) + QStringLiteral(", ") + flxAtleet->text(r, kNaam));
    stelItemEtiket();
    stelOpsieWenk();
}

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

void AtleetBlad::stelOpsieWenk()
{
    const auto &rs = G().rsAtld00;
    const bool geen = G().dbMeet && (!rs || rs->recordCount() == 0);
    for (QLabel *l : lblGeenOpsies)
        l->setVisible(geen);
}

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
    w.SlegsProgItems = 1;
    if (!G().rsAtld40 || G().rsAtld40->recordCount() == 0)
        return;
    for (grid::Grid *g : {flxItems[0], flxItems[1]}) {
        int r = 1;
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
    w.SlegsProgItems = 0;
    VulItems();
}

// --- save and delete ---------------------------------------------------------------

bool AtleetBlad::gaanNaRekord(int pos)
{
    if (!m_rsSpanAtlete || pos < 0 || pos >= int(m_rekords.size()))
        return false;
    return m_rsSpanAtlete->seekRowId(m_rekords[size_t(pos)]);
}

int AtleetBlad::VryNommer(int span)
{
    const QVariant hoogste = G().dbMeet
                                 ? G().dbMeet->scalar(QStringLiteral("Select Max(nommer) from Atld30 Where SpanNo = ?"), {span})
                                 : QVariant();
    return (hoogste.isValid() && !hoogste.isNull() ? int(hoogste.toLongLong()) : 0) + 1;
}

qint64 AtleetBlad::skryfAtleet(int r, const QString &sm, int nommer)
{
    if (!m_rsSpanAtlete)
        throw db::Error(db::Error::NoRow, G().dbMeet ? G().dbMeet->path() : QString(), QStringLiteral("Atld30"));
    db::Recordset &rs = *m_rsSpanAtlete;
    const int pos = int(TeksGetal(flxAtleet->text(r, kAbs)));
    bool nuut = false;
    if (pos > -1) {
        if (!gaanNaRekord(pos))
            throw db::Error(db::Error::NoRow, rs.database().path(),
                            T("Die atleet se rekord is intussen verander of geskrap; kies die span weer.",
                              "The athlete's record was changed or deleted meanwhile; select the team again."));
        rs.edit();
    } else {
        rs.addNew();
        nuut = true;
    }
    // Names and ID are single-line texts: a tab or line break pasted into a
    // cell is stored (and shown) as a blank.
    for (const int kol : {kNaam, kVan, kID})
        flxAtleet->setText(r, kol, EenReelTeks(flxAtleet->text(r, kol)));
    QString van = flxAtleet->text(r, kVan);
    if (van.endsWith(QLatin1Char('*')))
        van.chop(1);
    rs.setValue(QStringLiteral("nommer"), qint64(nommer));
    rs.setValue(QStringLiteral("SpanNo"), qint64(TeksGetal(flxAtleet->text(r, kSpan))));
    // Bib and age as keurAtleetRy took them (an empty bib stays empty).
    const QString bnom = flxAtleet->text(r, kBnom).trimmed();
    if (bnom.isEmpty())
        rs.setValue(QStringLiteral("Bnom"), flxAtleet->text(r, kBnom));
    else
        rs.setValue(QStringLiteral("Bnom"), qint64(LeesGetal(bnom, kMinBnom, kMaksBnom, true).waarde));
    rs.setValue(QStringLiteral("Naam"), flxAtleet->text(r, kNaam));
    rs.setValue(QStringLiteral("Van"), van);
    rs.setValue(QStringLiteral("ID"), flxAtleet->text(r, kID));
    rs.setValue(QStringLiteral("Oud"), qint64(LeesGetal(flxAtleet->text(r, kOud), kMinOud, kMaksOud, true).waarde));
    rs.setValue(QStringLiteral("SM"), sm);
    rs.update();
    return nuut ? rs.rowId() : -1;
}

void AtleetBlad::stelNuwePosisie(int r, qint64 rowid)
{
    if (rowid < 0)
        return;
    m_rekords.push_back(rowid);
    flxAtleet->setText(r, kAbs, QString::number(int(m_rekords.size()) - 1));
}

bool AtleetBlad::spanGestoor(int span, bool nuweAtleet)
{
    Globaal &g = G();
    if (!g.dbMeet)
        return false;
    if (span > 0
        && g.dbMeet->scalar(QStringLiteral("Select Count(*) from Atld20 Where nommer = ?"), {span}).toInt() > 0)
        return true;
    desktop::boodskap(&w, nuweAtleet ? T("Stoor eers die span; voeg dan sy atlete by.",
                                         "Save the team first, then add its athletes.")
                                     : T("Die atleet se span is nog nie gestoor nie. Stoor eers die span. "
                                         "Niks is gestoor nie.",
                                         "The athlete's team has not been saved yet. Save the team first. "
                                         "Nothing was saved."));
    return false;
}

bool AtleetBlad::keurAtleetRy(int r)
{
    const QString niks = T(" Niks is gestoor nie.", " Nothing was saved.");
    // The bib number: empty, or a whole number.
    const QString bnom = flxAtleet->text(r, kBnom).trimmed();
    if (!bnom.isEmpty()) {
        const GetalInvoer b = LeesGetal(bnom, kMinBnom, kMaksBnom, true);
        if (b.fout == GetalFout::NieGetal) {
            desktop::waarskuwing(&w, T("Die nommer \"%1\" is nie 'n getal nie. Niks is gestoor nie.",
                                    "The number \"%1\" is not a number. Nothing was saved.")
                                      .arg(bnom));
            return false;
        }
        if (!b.ok()) {
            desktop::waarskuwing(&w, GetalFoutTeks(b, T("Die nommer", "The number"), kMinBnom, kMaksBnom, taal()) + niks);
            return false;
        }
    }
    const GetalInvoer oud = LeesGetal(flxAtleet->text(r, kOud), kMinOud, kMaksOud, true);
    if (!oud.ok()) {
        desktop::waarskuwing(&w, GetalFoutTeks(oud, T("Die ouderdom", "The age"), kMinOud, kMaksOud, taal()) + niks);
        return false;
    }
    // Names and ID: the limit of every stored name (the workbook import's).
    const std::pair<int, QString> tekste[] = {
        {kNaam, T("Die naam", "The name")}, {kVan, T("Die van", "The surname")}, {kID, T("Die ID", "The ID")}};
    for (const auto &[kol, veld] : tekste) {
        QString t = flxAtleet->text(r, kol);
        if (kol == kVan && t.endsWith(QLatin1Char('*')))
            t.chop(1); // the link mark is not stored
        if (t.size() <= kMaksTeks)
            continue;
        desktop::waarskuwing(&w, T("%1 is langer as %2 karakters.", "%1 is longer than %2 characters.")
                                      .arg(veld)
                                      .arg(kMaksTeks)
                                  + niks);
        return false;
    }
    return true;
}

bool AtleetBlad::keurPBs(std::vector<PBTyd> &pbs)
{
    grid::Grid *ig = flxItems[0];
    pbs.assign(size_t(std::max(ig->rows(), 1)), PBTyd());
    for (int i = 1; i < ig->rows(); ++i) {
        const QString pbTeks = ig->text(i, kPB);
        const PBInvoer pb = KeurPBTyd(pbTeks, false, taal());
        // A personal best that the fill placed is stored again as it was;
        // only one typed since is refused.
        if (!pb.ok() && pbTeks != ig->text(i, kPB1)) {
            desktop::waarskuwing(&w, GetalFoutTeks(pb.getal, T("Die PB van ", "The PB of ") + ig->text(i, kItem).simplified(),
                                                 0, kMaksPB, taal())
                                      + T(" Niks is gestoor nie.", " Nothing was saved."));
            return false;
        }
        pbs[size_t(i)] = pb.ok() ? pb.pb : LeesPBTyd(pbTeks, false, taal());
    }
    return true;
}

void AtleetBlad::keurGroep(int r, const QString &sm, std::vector<qint64> &weg)
{
    weg.clear();
    const int pos = int(TeksGetal(flxAtleet->text(r, kAbs)));
    if (pos < 0 || !gaanNaRekord(pos))
        return; // a new row has no entries yet
    db::Recordset &rs = *m_rsSpanAtlete;
    const QString ouSm = rs.text(QStringLiteral("SM"));
    const int ouGroep = OudGroep(rs.number(QStringLiteral("Oud")));
    const int nuweGroep = OudGroep(LeesGetal(flxAtleet->text(r, kOud), kMinOud, kMaksOud, true).waarde);
    if (ouSm == sm && ouGroep == nuweGroep)
        return;

    // The stored entries for items of the old group that the new group does
    // not take: the entry grid no longer shows or counts them.
    Globaal &g = G();
    std::vector<qint64> sonder, met;
    QStringList sonderTeks, metTeks;
    auto q = g.dbMeet->openRecordset(QStringLiteral("Select rowid As ry, tnom, Pres from Atld37 Where nommer = ? Order by rowid"),
                                     {m_huidigeAtleet});
    for (Eerste(*q); !q->eof(); q->moveNext()) {
        const int tnom = int(q->integer(QStringLiteral("tnom")));
        const ItemRy &it = g.item(tnom);
        if (it.SM != ouSm || it.Oud != ouGroep || (it.SM == sm && it.Oud == nuweGroep))
            continue;
        QString teks = itemTeks(it).simplified();
        if (teks.isEmpty())
            teks = QString::number(tnom);
        if (q->number(QStringLiteral("Pres")) > 0) {
            met.push_back(q->integer(QStringLiteral("ry")));
            metTeks << teks;
        } else {
            sonder.push_back(q->integer(QStringLiteral("ry")));
            sonderTeks << teks;
        }
    }
    q.reset();
    sonderTeks.removeDuplicates();
    metTeks.removeDuplicates();
    QString naam = flxAtleet->text(r, kVan).trimmed();
    if (naam.endsWith(QLatin1Char('*')))
        naam.chop(1);
    naam = flxAtleet->text(r, kNaam).trimmed() + QLatin1Char(' ') + naam;
    if (!sonder.empty()
        && desktop::boodskap(&w,
                             T("Hierdie inskrywings van %1 pas nie meer by die ouderdom en geslag nie: %2. "
                               "Moet hulle geskraap word? Nee hou hulle.",
                               "These entries of %1 no longer fit the age and gender: %2. "
                               "Must they be deleted? No keeps them.")
                                 .arg(naam, sonderTeks.join(QStringLiteral(", "))),
                             desktop::Knoppies::YesNo)
               == desktop::Antwoord::Yes)
        weg.insert(weg.end(), sonder.begin(), sonder.end());
    if (!met.empty()
        && desktop::boodskap(&w,
                             T("Hierdie inskrywings van %1 pas nie meer by die ouderdom en geslag nie, maar het uitslae: %2. "
                               "Moet hulle met hul uitslae geskraap word? Nee hou hulle.",
                               "These entries of %1 no longer fit the age and gender, but have results: %2. "
                               "Must they be deleted with their results? No keeps them.")
                                 .arg(naam, metTeks.join(QStringLiteral(", "))),
                             desktop::Knoppies::YesNo)
               == desktop::Antwoord::Yes)
        weg.insert(weg.end(), met.begin(), met.end());
}

void AtleetBlad::StoorAtleet()
{
    BesigVlag besig(w.Besig);
    const int r = flxAtleet->row();
    if (r < 1)
        return;
    Globaal &g = G();
    if (!g.dbMeet || !g.rsAtld37)
        return;
    if (nommerTeGroot(int(TeksGetal(flxAtleet->text(r, kNommer)))))
        return;
    const int span = int(TeksGetal(flxAtleet->text(r, kSpan)));
    if (!spanGestoor(span) || !keurAtleetRy(r))
        return;
    std::vector<PBTyd> pbs;
    if (!keurPBs(pbs))
        return;

    // The sex code by the window's rule for the letter.
    const QString geslag = geslagVanLetter(flxAtleet->text(r, kLetter));
    const QString sm = geslag == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("M");
    // Entries of the old group after a change of age or sex: asked about
    // before anything is written.
    std::vector<qint64> weg;
    keurGroep(r, sm, weg);
    const bool nuweRy = TeksGetal(flxAtleet->text(r, kAbs)) < 0;
    int nommer = int(TeksGetal(flxAtleet->text(r, kNommer)));
    int sleutel = m_huidigeAtleet;

    qint64 nuweRekord = -1;
    {
        db::Transaction t(*g.dbMeet);
        if (nuweRy) {
            // A new athlete takes the team's next number as the table holds
            // it now, whatever the list showed: another window or another
            // copy of the program may have stored one since.
            nommer = VryNommer(span);
            sleutel = AtleetSleutel(span, nommer);
        }
        if (nommer <= 999) {
            for (qint64 ry : weg)
                g.dbMeet->execute(QStringLiteral("Delete from Atld37 Where rowid = ?"), {ry});
            // The entries that the grid shows are replaced by its rows; the
            // athlete's other entries (other rounds, items the grid leaves
            // out) stay as they are.
            db::Recordset &rs = *g.rsAtld37;
            grid::Grid *ig = flxItems[0];
            for (int i = 1; i < ig->rows(); ++i) {
                const int tnom = int(TeksGetal(ig->text(i, kTnom)));
                const QString pbTeks = ig->text(i, kPB);
                const bool ingeskryf = !pbTeks.isEmpty() || ig->text(i, kMerk) == kX;
                const PBTyd &pb = pbs[size_t(i)];
                bool gestoor = false;
                if (m_getoonSleutel == sleutel && m_getoon.contains(tnom) && rs.seekRowId(m_getoon.value(tnom))
                    && rs.integer(QStringLiteral("nommer")) == sleutel) {
                    gestoor = true;
                    if (ingeskryf) {
                        // The stored entry keeps its result, draw and round;
                        // the personal best is the one the grid shows.
                        rs.edit();
                        rs.setValue(QStringLiteral("PB1"), pb.PB1);
                        rs.setValue(QStringLiteral("PB2"), pb.PB2);
                        rs.update();
                    } else {
                        rs.deleteRow();
                    }
                }
                if (!gestoor && ingeskryf) {
                    rs.addNew();
                    rs.setValue(QStringLiteral("nommer"), sleutel);
                    rs.setValue(QStringLiteral("tnom"), tnom);
                    rs.setValue(QStringLiteral("Pres"), TeksGetal(ig->text(i, kPres)));
                    rs.setValue(QStringLiteral("Plek"), TeksGetal(ig->text(i, kPlek)));
                    rs.setValue(QStringLiteral("Pnt"), TeksGetal(ig->text(i, kPnt)));
                    rs.setValue(QStringLiteral("tPnt"), TeksGetal(ig->text(i, kTPnt)));
                    rs.setValue(QStringLiteral("Been"), TeksGetal(ig->text(i, kBeen)));
                    rs.setValue(QStringLiteral("Baan"), TeksGetal(ig->text(i, kBaan)));
                    rs.setValue(QStringLiteral("Uvlak"), TeksGetal(ig->text(i, kUvlak)));
                    rs.setValue(QStringLiteral("Wind"), TeksGetal(ig->text(i, kWind)));
                    rs.setValue(QStringLiteral("Rk"), ig->text(i, kRek));
                    rs.setValue(QStringLiteral("PB1"), pb.PB1);
                    rs.setValue(QStringLiteral("PB2"), pb.PB2);
                    rs.update();
                }
            }
            nuweRekord = skryfAtleet(r, sm, nommer);
            t.commit();
        }
    }
    if (nommer > 999) {
        // Nothing was written (the batch is rolled back).
        nommerTeGroot(nommer);
        return;
    }
    if (nuweRy) {
        flxAtleet->setText(r, kNommer, QString::number(nommer));
        w.VolgendeAtleetNo = std::max(w.VolgendeAtleetNo, nommer + 1);
        StelHuidigeAtleet(sleutel);
    }
    w.HuidigeGeslag = geslag;
    stelNuwePosisie(r, nuweRekord);
    VulItems();
}

void AtleetBlad::SkraapAtleet()
{
    const int r = flxAtleet->row();
    if (r < 1)
        return;
    Globaal &g = G();
    if (!g.dbMeet)
        return;
    const int sleutel = m_huidigeAtleet;
    // Any entry of the athlete with a result (or a result code) refuses the
    // delete, whether the grid shows it or not.
    bool uitslae = false;
    for (int i = 1; i < flxItems[0]->rows(); ++i)
        uitslae = uitslae || TeksGetal(flxItems[0]->text(i, kPres)) > 0;
    if (!uitslae)
        uitslae = g.dbMeet->scalar(QStringLiteral("Select Count(*) from Atld37 Where nommer = ? And Pres > 0"), {sleutel})
                      .toInt()
                  > 0;
    const QString naam = flxAtleet->text(r, kNaam) + QLatin1Char(' ') + flxAtleet->text(r, kVan);
    if (uitslae) {
        desktop::boodskap(&w, naam + T(" het uitslae en kan nie geskraap word nie.", " has results and can not be deleted."));
        return;
    }
    if (desktop::boodskap(&w, T("Moet ", "Must ") + naam + T(" geskraap word?", " be deleted?"), desktop::Knoppies::YesNo)
        != desktop::Antwoord::Yes)
        return;
    {
        db::Transaction t(*g.dbMeet);
        g.dbMeet->execute(QStringLiteral("Delete from Atld37 Where nommer = ?"), {sleutel});
        const int pos = int(TeksGetal(flxAtleet->text(r, kAbs)));
        if (pos > -1 && gaanNaRekord(pos))
            m_rsSpanAtlete->deleteRow();
        t.commit();
    }
    HervulNaSkrap();
}

// After an athlete record is gone (deleted or merged): the athlete list,
// the entry grids and the stickers tab's list are filled again.
void AtleetBlad::HervulNaSkrap()
{
    VulSpanAtlete();
    VulItems();
    w.plakkers().HerstelMerkKnoppie();
    w.spanne().VulPlakAtlete(true);
}
