/*
 * Builds the four-tab analysis page and runs its checks of a meet's entries against the draw tab's
 * item list (w.loting().flxILys): entries and heats per item, athletes with short rest between two
 * items, entries for items missing from that list, and teams whose entry count per program item
 * differs from an expected number. Each read handler first calls NeemStoorIn, then reads fresh
 * recordsets from G().dbMeet and columns of the item list, and fills one grid while HouRedraw
 * keeps redraw off. The display handlers collect grid rows in print order and pass them, with a
 * Verslag holding headers, widths and title, to druk, which pages them into the shared report
 * document. The delete buttons on the rest and count tabs only drop grid rows; the one on the
 * missing-items tab deletes entry rows through the shared G().rsAtld37 recordset inside a
 * transaction.
 */
#include "analysis/ontleding.h"

#include "app/venster.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "data/indekse.h"
#include "draw/loting.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "platform/printdoc/dokument.h"
#include "report/frmpp.h"
#include "report/verslag.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <map>
#include <vector>

namespace {

// kGroen is the alternate-row colour of every grid here; kRooi is the flood colour of the item
// grid, given to rows whose entry count falls under the minimum.
const QColor kGroen(192, 255, 192);
const QColor kRooi(255, 192, 192);

// Keeps the window painting while a long loop runs, without taking clicks.
void Verf()
{
    // The loops call this only every 20 or 50 passes, or once per team, so that the progress bar
    // and labels repaint.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Every second row light green.
void Strepe(grid::Grid *f)
{
    QTableView *v = f->view();
    v->setAlternatingRowColors(true);
    // The palette is a copy: the change takes effect only once it is set back on the view.
    QPalette p = v->palette();
    p.setColor(QPalette::AlternateBase, kGroen);
    v->setPalette(p);
}

// A grid of fixed columns: headers, widths, hidden columns; not editable,
// no resizing and no sorting by the user.
struct Kolom {
    // Header shown when StelKolomme's en flag is false; `en` is the header shown when it is true,
    // and wydte and wydteEn pair with them the same way.
    const char *af;
    const char *en;
    int wydte;
    int wydteEn;
    // A hidden column still holds data that the handlers read, such as item numbers and athlete
    // keys.
    bool versteek;
    grid::Belyning bel;
};

// The array is taken by reference, so N, the column count, comes from the table itself; row 0 is
// the single fixed header row.
template <size_t N>
void StelKolomme(grid::Grid *f, const Kolom (&k)[N], bool en)
{
    f->setCols(int(N));
    f->setFixedRows(1);
    f->setFixedCols(0);
    for (size_t c = 0; c < N; ++c) {
        f->setText(0, int(c), QString::fromUtf8(en ? k[c].en : k[c].af));
        f->setColWidth(int(c), en ? k[c].wydteEn : k[c].wydte);
        f->setColHidden(int(c), k[c].versteek);
        f->setColAlignment(int(c), k[c].bel);
    }
    f->setEditable(false);
    Strepe(f);
}

// The tooltip is set only for a non-empty hint, so buttons made without one keep none.
QPushButton *Knop(QWidget *b, const QString &naam, const QString &teks, const QString &wenk = {})
{
    auto *k = Noem(new QPushButton(teks, b), naam);
    if (!wenk.isEmpty())
        k->setToolTip(wenk);
    return k;
}

// Starts hidden; each long loop shows it, sets its range and hides it again when done.
QProgressBar *Vordering(QWidget *b, const QString &naam)
{
    auto *p = Noem(new QProgressBar(b), naam);
    p->setTextVisible(false);
    p->hide();
    return p;
}

// The recordsets the analyses read: fresh copies of the shared ones (same
// text and order), so that rows added elsewhere since start-up are seen.
std::unique_ptr<db::Recordset> Open(const char *sql, const QVariantList &params = {})
{
    return G().dbMeet->openRecordset(QString::fromLatin1(sql), params);
}

// The ORDER BY clauses matter: team names keep the first team per number, and entries in Nommer,
// Tnom, Uvlak order give LeesRus each athlete's entries in item and round order.
constexpr const char *kSqlSpanne = "Select * from Atld20 order by Naam";
constexpr const char *kSqlAtlete = "Select * from Atld30 order by Span, SM, Van, Naam, Oud";
constexpr const char *kSqlInskr = "Select * from Atld37 order by Nommer, Tnom, Uvlak";
constexpr const char *kSqlAflos = "Select * from Atld28 order by Nommer, Tnom";
constexpr const char *kSqlProgram = "Select * from Atld40 order by Nommer, Sub";

// Team number -> abbreviation, the first team of that number by name.
QHash<int, QString> SpanAfkortings()
{
    QHash<int, QString> h;
    auto rs = Open(kSqlSpanne);
    // An empty table gives an empty map without moving the cursor.
    if (rs->recordCount() == 0)
        return h;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        // A team number seen again keeps the abbreviation of the row read first, in name order.
        const int n = int(rs->integer(QStringLiteral("nommer")));
        if (!h.contains(n))
            h.insert(n, rs->text(QStringLiteral("Afkort")));
    }
    return h;
}

// Athlete key -> first name and surname joined by `las`.
QHash<int, QString> AtleetName(const QString &las)
{
    QHash<int, QString> h;
    auto rs = Open(kSqlAtlete);
    if (rs->recordCount() == 0)
        return h;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        // The key joins team and athlete number through AtleetSleutel; a key seen again keeps the
        // first row in Span, SM, Van, Naam, Oud order.
        const int k = AtleetSleutel(int(rs->integer(QStringLiteral("SpanNo"))), int(rs->integer(QStringLiteral("nommer"))));
        if (!h.contains(k))
            h.insert(k, rs->text(QStringLiteral("Naam")) + las + rs->text(QStringLiteral("Van")));
    }
    return h;
}

// Puts the draw tab's current-item values back when an analysis leaves.
struct HouTrekking {
    // Both values are taken when the object is made and written back by the destructor, so an
    // early return or exception in LeesItems still restores them after the per-row changes.
    int tipe = G().gItemTipe;
    int bane = G().gBanePerLopie;
    ~HouTrekking()
    {
        G().gItemTipe = tipe;
        G().gBanePerLopie = bane;
    }
};

// Turns redraw off for its scope only; the destructor turns it on even when an exception leaves
// the scope.
struct HouRedraw {
    grid::Grid *f;
    // Nesting two of these on one grid would let the inner destructor switch redraw back on while
    // the outer is still alive, which is why callers close their own scope before calling
    // MerkItems.
    explicit HouRedraw(grid::Grid *g) : f(g) { f->setRedraw(false); }
    ~HouRedraw() { f->setRedraw(true); }
};

} // namespace

// Places a tab widget on page 4 of the main window, then builds one sub-page per tab in tab order.
OntledingBlad::OntledingBlad(HoofVenster &venster) : Blad(venster)
{
    tabOntleed = Noem(new QTabWidget(w.blad(4)), QStringLiteral("tabOntleed"));
    Plaas(tabOntleed, 120, 120, 15240, 7800);
    // Tab index i takes the pair af[i], en4[i]; the bou calls below fill widgets 0 to 3 in that
    // same order.
    const char *af[4] = {"Atlete/Item", "Tydsverskille", "Onbeskikbare items", "Inskryf foute"};
    const char *en4[4] = {"Athletes/Event", "Rest periods", "Unavailable events", "Entry Errors"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QWidget;
        b->setObjectName(QStringLiteral("tabOntleed(%1)").arg(i));
        tabOntleed->addTab(b, T(af[i], en4[i]));
    }
    bouItems(tabOntleed->widget(0));
    bouRus(tabOntleed->widget(1));
    bouOnb(tabOntleed->widget(2));
    bouFout(tabOntleed->widget(3));
}

// ---------------------------------------------------------------------------
// Entries per item

void OntledingBlad::bouItems(QWidget *b)
{
    using B = grid::Belyning;
    // Column 6 is hidden and holds the item list's column 1; DrukItems prints it first, under the
    // "Nom" header.
    static const Kolom k[] = {
        {"Item", "Event", 1950, 1950, false, B::Algemeen},
        {"Tyd", "Time", 630, 630, false, B::Algemeen},
        {"Vlak", "Level", 480, 480, false, B::Algemeen},
        {"Atlete", "Athl's", 555, 555, false, B::Middel},
        {"Bane", "Tracks", 525, 600, false, B::Middel},
        {"Lopies", "Heats", 615, 525, false, B::Middel},
        {"Nom", "Nom", 645, 645, true, B::Algemeen},
    };
    flxAItems = Noem(new grid::Grid(b), QStringLiteral("flxAItems"));
    StelKolomme(flxAItems, k, en());
    // LeesItems and merkNaMinimum give flood 100 to cells of rows under the minimum and 0 to the
    // rest, and MerkItems sets the same two values per mode.
    flxAItems->setFloodColour(kRooi);
    flxAItems->clearRows();
    Plaas(flxAItems, 120, 120, 5400, 6900);

    lblMin = Noem(new QLabel(T("Merk Items met minder as", "Mark events wit less than"), b), QStringLiteral("lblMin"));
    Plaas(lblMin, 5760, 180, 2100, 285);
    // The minimum count, parsed with TeksGetal each time it is used; items with fewer entries than
    // this are marked.
    txtMin = Noem(new QLineEdit(QStringLiteral("3"), b), QStringLiteral("txtMin"));
    Plaas(txtMin, 7920, 135, 480, 315);
    Label11 = Noem(new QLabel(T("atlete", "athletes"), b), QStringLiteral("Label11"));
    Plaas(Label11, 8460, 180, 900, 285);

    fraMerk = Noem(new QGroupBox(b), QStringLiteral("fraMerk"));
    Plaas(fraMerk, 5760, 600, 2400, 900);
    optMerk[0] = Noem(new QRadioButton(T("Alle Items", "All Events"), fraMerk), QStringLiteral("optMerk(0)"));
    optMerk[1] = Noem(new QRadioButton(T("Gemerkte Items", "Marked Events"), fraMerk), QStringLiteral("optMerk(1)"));
    Plaas(optMerk[0], 120, 150, 2100, 285);
    Plaas(optMerk[1], 120, 495, 2100, 285);
    // Starts in all-items mode, so a first read shows every row.
    optMerk[0]->setChecked(true);

    cmdLees = Knop(b, QStringLiteral("cmdLees"), T("Kry nuutste data", "Read Data"),
                   T("Lees die data", "Read the latest available data"));
    Plaas(cmdLees, 5760, 1680, 1800, 375);
    cmdADruk = Knop(b, QStringLiteral("cmdADruk"), T("Vertoon lys", "Display list"),
                    T("Vertoon die lys vir drukwerk", "Display the list for printing"));
    Plaas(cmdADruk, 5760, 2160, 1800, 375);
    pbarLees = Vordering(b, QStringLiteral("pbarLees"));
    Plaas(pbarLees, 5760, 2700, 3600, 255);

    connect(cmdLees, &QPushButton::clicked, this, &OntledingBlad::LeesItems);
    connect(cmdADruk, &QPushButton::clicked, this, &OntledingBlad::DrukItems);
    for (auto *o : optMerk)
        connect(o, &QRadioButton::clicked, this, &OntledingBlad::MerkItems);
    // Every keystroke in the minimum box recomputes the flood and the hidden rows at once.
    connect(txtMin, &QLineEdit::textChanged, this, &OntledingBlad::merkNaMinimum);
}

void OntledingBlad::LeesItems()
{
    NeemStoorIn(); // the lanes per heat as stored now
    const grid::Grid *lys = w.loting().flxILys;
    // Data rows of the item list, header excluded; max with 0 keeps the count at zero when the
    // list has no rows at all.
    const int n = std::max(0, lys->rows() - 1);
    // The loop below sets gItemTipe per row and KryBane changes gBanePerLopie; both get their
    // previous values back when the function returns.
    HouTrekking hou;
    struct Tal {
        int aantal = 0;
        int lopies = 0;
    };
    // Keyed by item number: individual entries come from Atld37 and relay entries from Atld28;
    // aantal counts entry rows and lopies holds the largest Been seen, so three rows for item 12
    // with Been 1, 2, 2 give aantal 3, lopies 2.
    std::map<int, Tal> individueel, aflos;
    try {
        auto tel = [](db::Recordset &rs, std::map<int, Tal> &m) {
            if (rs.recordCount() == 0)
                return;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                // operator[] creates a zeroed Tal the first time an item number appears.
                Tal &t = m[int(rs.integer(QStringLiteral("tnom")))];
                ++t.aantal;
                const int been = int(rs.integer(QStringLiteral("Been")));
                if (been > t.lopies)
                    t.lopies = been;
            }
        };
        // The temporary recordset lives until the end of the full expression, so the reference the
        // lambda takes stays valid for the whole count.
        tel(*Open(kSqlInskr), individueel);
        tel(*Open(kSqlAflos), aflos);
    } catch (const db::Error &e) {
        // A failed count stops here, before the grid or progress bar changes.
        desktop::fout(&w, e.message(taal()));
        return;
    }

    // max keeps the range non-empty when the item list has no rows.
    pbarLees->setRange(0, std::max(n, 1));
    pbarLees->setValue(0);
    pbarLees->show();
    const double min = TeksGetal(txtMin->text());
    {
        HouRedraw hr(flxAItems);
        // One grid row per item-list row plus the header, so the grid always mirrors the list's
        // order.
        flxAItems->setRows(n + 1);
        for (int i = 1; i <= n; ++i) {
            pbarLees->setValue(i);
            // The item text joins list columns 3 and 4; columns 2 and 11 give time and level, 6
            // the item number, 7 the type and 1 the hidden Nom value.
            flxAItems->setText(i, 0, lys->text(i, 3) + QLatin1Char(' ') + lys->text(i, 4));
            flxAItems->setText(i, 1, lys->text(i, 2));
            flxAItems->setText(i, 2, lys->text(i, 11));
            const int tnom = GetalHeel(TeksGetal(lys->text(i, 6)));
            const int tipe = GetalHeel(TeksGetal(lys->text(i, 7)));
            // The item's type chooses whether its counts come from the relay map or the individual
            // one.
            const auto &m = IsAflosTipe(tipe) ? aflos : individueel;
            const auto it = m.find(tnom);
            // An item with no entries shows 0 athletes and 0 heats.
            const Tal t = it == m.end() ? Tal{} : it->second;
            int bane = 0;
            try {
                // KryBane reads the lanes for row i using this type and leaves the answer in
                // gBanePerLopie.
                G().gItemTipe = tipe;
                w.loting().KryBane(i);
                bane = G().gBanePerLopie;
            } catch (const db::Error &) {
                bane = 0; // no lanes table: the count and heats still stand
            }
            flxAItems->setText(i, 3, QString::number(t.aantal));
            flxAItems->setText(i, 4, QString::number(bane));
            flxAItems->setText(i, 5, QString::number(t.lopies));
            flxAItems->setText(i, 6, lys->text(i, 1));
            // With the minimum 3, an item with 2 entries gets flood 100 across columns 0 to 5 and
            // one with 3 gets 0.
            const int vloed = t.aantal < min ? 100 : 0;
            for (int c = 0; c <= 5; ++c)
                flxAItems->setCellFlood(i, c, vloed);
            if (i % 50 == 0)
                Verf();
        }
    }
    pbarLees->hide();
    // Applies the chosen show/hide mode to the freshly read rows.
    MerkItems();
}

// In all-items mode every row is shown and short rows are flooded, while other rows keep the flood
// they had; in marked mode rows that are not short are hidden and short rows are shown with their
// flood cleared.
void OntledingBlad::MerkItems()
{
    const double min = TeksGetal(txtMin->text());
    const bool gemerk = optMerk[1]->isChecked();
    HouRedraw hr(flxAItems);
    for (int i = 1; i < flxAItems->rows(); ++i) {
        // The same test as LeesItems: column 3 holds the entry count, compared with the parsed
        // minimum.
        const bool kort = TeksGetal(flxAItems->text(i, 3)) < min;
        if (!gemerk) {
            flxAItems->setRowHidden(i, false);
            if (kort)
                for (int c = 0; c <= 5; ++c)
                    flxAItems->setCellFlood(i, c, 100);
        } else if (!kort) {
            flxAItems->setRowHidden(i, true);
        } else {
            flxAItems->setRowHidden(i, false);
            for (int c = 0; c <= 5; ++c)
                flxAItems->setCellFlood(i, c, 0);
        }
    }
}

void OntledingBlad::merkNaMinimum()
{
    // Fewer than two rows means only the header, so nothing has been read yet.
    if (flxAItems->rows() < 2)
        return;
    const double min = TeksGetal(txtMin->text());
    {
        HouRedraw hr(flxAItems);
        for (int i = 1; i < flxAItems->rows(); ++i) {
            const int vloed = TeksGetal(flxAItems->text(i, 3)) < min ? 100 : 0;
            for (int c = 0; c <= 5; ++c)
                flxAItems->setCellFlood(i, c, vloed);
        }
    }
    MerkItems();
}

void OntledingBlad::DrukItems()
{
    if (flxAItems->rows() < 2)
        return;
    // In marked mode only rows under the minimum are printed and the subtitle names the minimum.
    const bool gemerk = optMerk[1]->isChecked();
    Verslag v;
    v.rigting = 0;
    v.regsLogo = QStringLiteral("15.0cm");
    // Seven fields, one for each header entry below and for each cell of a row.
    v.formaat = QStringLiteral("<1.5cm|<5.5cm|^1.5cm|^1.5cm|^1.5cm|^1.5cm|^1.5cm");
    v.kop = T("Nom|Item|Tyd|Vlak|Atlete|Bane|Lopies", "No|Event|Time|Level|Athl's|Lanes|Heats").split(QLatin1Char('|'));
    v.titel = T("Inskrywins ontleding.", "Entry distributions.");
    if (gemerk)
        v.subtitel = T("Slegs items met minder as ", "Events with less than ") + txtMin->text() + T(" atlete.", " athletes.");
    // druk starts a new page once a page holds more than this many rows.
    v.perBladsy = 35;
    QList<QStringList> rye;
    for (int i = 1; i < flxAItems->rows(); ++i) {
        // Keeps a row only when the minimum is greater than its count: with minimum 3, a count of
        // 2 is printed and a count of 3 is skipped.
        if (gemerk && !(TeksGetal(txtMin->text()) > TeksGetal(flxAItems->text(i, 3))))
            continue;
        QStringList ry;
        // The hidden Nom column goes first so each row lines up with the "Nom|Item|..." header.
        for (int c : {6, 0, 1, 2, 3, 4, 5})
            ry << flxAItems->text(i, c);
        rye << ry;
    }
    druk(v, rye, pbarLees);
}

// ---------------------------------------------------------------------------
// The page frame of the analysis reports

void OntledingBlad::druk(const Verslag &v, const QList<QStringList> &rye, QProgressBar *pbar)
{
    // One step per row; max keeps the range non-empty for an empty list.
    pbar->setRange(0, std::max(1, int(rye.size())));
    pbar->setValue(0);
    pbar->show();
    printdoc::Dokument &vsp = report::Vsp();
    // Fixed settings of these reports: the component keeps whatever the
    // previous document left otherwise.
    vsp.UitvoerLeer(QString());
    vsp.KantlynLinks(1134);
    vsp.KantlynRegs(1134);
    vsp.KantlynBo(720);
    vsp.KantlynOnder(720);
    vsp.Lettergrootte(10);
    vsp.Vetdruk(false);
    vsp.TabelRand(printdoc::Dokument::randAlles);
    vsp.Bladsyrigting(v.rigting);
    vsp.BeginDokument();
    // The main window's logo image if it has one, otherwise an empty image.
    const QImage logo = w.ImgLogo1 ? w.ImgLogo1->pixmap().toImage() : QImage();
    const QString lf = QStringLiteral("\n");
    // Writes a page heading; the first page gets the title and the subtitle if any, and later
    // pages get the title with a continuation note.
    auto kop = [&](bool eerste) {
        report::KopLogos(vsp, logo, v.regsLogo);
        vsp.SkryfTeks(lf);
        vsp.SkryfTeks(lf);
        vsp.SkryfTeks(report::VerslagKopReel());
        vsp.SkryfTeks(lf);
        if (eerste) {
            vsp.SkryfTeks(v.titel + lf);
            if (!v.subtitel.isEmpty())
                vsp.SkryfTeks(v.subtitel + lf);
        } else {
            vsp.SkryfTeks(v.titel + T(" (Vervolg)", " (Continued)") + lf);
        }
        vsp.SkryfTeks(lf);
    };
    // Rows collected for the current page; tabel writes them as one table with the header row set
    // bold.
    QList<QStringList> lyf;
    auto tabel = [&] {
        vsp.BeginTabel();
        // Cells go in whole: a "|" or ";" in a name stays in its cell.
        vsp.VoegTabelBy(v.formaat, v.kop, lyf);
        // Bold over row 0 only, from column 0 to the last header column.
        vsp.TabelSel(printdoc::Dokument::tsVet, 0, 0, 0, int(v.kop.size()) - 1, true);
        vsp.EindigTabel();
    };
    kop(true);
    // The global holds 1 while the current page has rows waiting and 0 right after a heading is
    // written.
    G().gBladsyGedruk = 0;
    for (int i = 0; i < rye.size(); ++i) {
        pbar->setValue(i + 1);
        lyf << rye[i];
        G().gBladsyGedruk = 1;
        // The break comes once the page holds perBladsy + 1 rows: with perBladsy 35, the table is
        // written when the 36th row arrives, so full pages carry 36 rows.
        if (lyf.size() > v.perBladsy) {
            tabel();
            vsp.NuweBladsy();
            kop(false);
            lyf.clear();
            G().gBladsyGedruk = 0;
        }
        if (i % 50 == 49)
            Verf();
    }
    // Writes the rows of the last page before the document ends.
    tabel();
    vsp.EindigDokument();
    pbar->hide();
    report::WysFrmPP();
}

// ---------------------------------------------------------------------------
// Rest periods

void OntledingBlad::bouRus(QWidget *b)
{
    using B = grid::Belyning;
    // Column 0 is hidden and holds the rest in minutes for sorting; column 7 shows the same value
    // and column 8 the item list's column 3 of the first item.
    static const Kolom k[] = {
        {"Rus", "Rus", 525, 525, true, B::Algemeen},
        {"Atleet", "Athlete", 1800, 1800, false, B::Algemeen},
        {"Span", "Team", 675, 675, false, B::Algemeen},
        {"Item1", "Event 1", 1020, 1020, false, B::Algemeen},
        {"Tyd1", "Time 1", 555, 555, false, B::Algemeen},
        {"Item2", "Event 2", 1020, 1020, false, B::Algemeen},
        {"Tyd2", "Time 2", 510, 510, false, B::Algemeen},
        {"Rus", "Rest", 465, 465, false, B::Algemeen},
        {"G - O", "G - A", 570, 570, false, B::Algemeen},
    };
    flxtyd = Noem(new grid::Grid(b), QStringLiteral("flxtyd"));
    StelKolomme(flxtyd, k, en());
    flxtyd->clearRows();
    Plaas(flxtyd, 120, 120, 7200, 6900);

    const int x = 7560;
    lblVerskil = Noem(new QLabel(T("Tydverskil:", "Time Diff:"), b), QStringLiteral("lblVerskil"));
    Plaas(lblVerskil, x, 180, 1200, 285);
    // The acceptable rest in minutes; pairs with a shorter or equal rest are listed.
    txtVerskil = Noem(new QLineEdit(QStringLiteral("30"), b), QStringLiteral("txtVerskil"));
    txtVerskil->setToolTip(T("Selekteer 'n aanvaarbare rusperiode in minute", "Select an acceptable rest period"));
    Plaas(txtVerskil, x + 1260, 135, 600, 315);
    lblAtleteTeks = Noem(new QLabel(T("Atlete:", "Athletes:"), b), QStringLiteral("lblTydAtleteTeks"));
    Plaas(lblAtleteTeks, x, 600, 1200, 285);
    lblAtlete = Noem(new QLabel(QStringLiteral("0"), b), QStringLiteral("lblAtlete"));
    Plaas(lblAtlete, x + 1260, 600, 900, 285);
    cmdTLees = Knop(b, QStringLiteral("cmdTLees"), T("Kry Data", "Read Data"),
                    T("Lees die nuutste data", "Read the latest available data"));
    Plaas(cmdTLees, x, 1080, 1800, 375);
    cmdTSkraap = Knop(b, QStringLiteral("cmdTSkraap"), T("Skraap", "Delete"),
                      T("Skraap die data in die lys", "Delete an entry from the list"));
    Plaas(cmdTSkraap, x, 1560, 1800, 375);
    cmdVDruk = Knop(b, QStringLiteral("cmdVDruk"), T("Vertoon", "Display"),
                    T("Vertoon die lys vir drukwerk", "Display the list for printing"));
    Plaas(cmdVDruk, x, 2040, 1800, 375);
    pbarVskil = Vordering(b, QStringLiteral("pbarVskil"));
    Plaas(pbarVskil, x, 2580, 3600, 255);

    connect(cmdTLees, &QPushButton::clicked, this, &OntledingBlad::LeesRus);
    connect(cmdTSkraap, &QPushButton::clicked, this, &OntledingBlad::SkraapRus);
    connect(cmdVDruk, &QPushButton::clicked, this, &OntledingBlad::DrukRus);
}

// Gives minutes counted from day 0, or -1 when the time text does not start with hours and
// minutes; the day comes from `dag`, floored at 0, so "9:30" on day 2 gives 2 × 1440 + 9 × 60 + 30
// = 3450.
int OntledingBlad::Minute(const QString &tyd, const QString &dag)
{
    // The hours are read up to the colon, so that "9:30" is half past nine.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\s*:\\s*(\\d{1,2})"));
    const QRegularExpressionMatch m = re.match(tyd);
    if (!m.hasMatch())
        return -1;
    const int d = std::max(0, GetalHeel(TeksGetal(dag)));
    // Only the leading match is used, and hours and minutes are not range-checked.
    return d * 1440 + m.captured(1).toInt() * 60 + m.captured(2).toInt();
}

void OntledingBlad::LeesRus()
{
    NeemStoorIn(); // as every analysis: what is stored now
    // Cleared first, so a read that fails leaves the grid empty.
    flxtyd->clearRows();
    const grid::Grid *lys = w.loting().flxILys;
    const double L = TeksGetal(txtVerskil->text());

    // Item number -> first item-list row carrying it, and (item number,
    // round) -> first row of that round: each round of an item starts at
    // its own time.
    QHash<int, int> lysRy;
    QHash<std::pair<int, int>, int> rondteRy;
    // List column 6 holds the item number and column 5 the round; when a number or pair appears
    // more than once, the first row wins.
    for (int r = 1; r < lys->rows(); ++r) {
        const int t = GetalHeel(TeksGetal(lys->text(r, 6)));
        const int vlak = GetalHeel(TeksGetal(lys->text(r, 5)));
        if (!lysRy.contains(t))
            lysRy.insert(t, r);
        if (!rondteRy.contains({t, vlak}))
            rondteRy.insert({t, vlak}, r);
    }

    // One entry of the athlete: item number, start in minutes (-1 without a readable time), the
    // time text, list column 3 and the item text.
    struct Inskr {
        int tnom;
        int minute;
        QString tyd, groep, item;
    };
    try {
        const QHash<int, QString> afk = SpanAfkortings();
        // Every entry read once; each athlete's entries (in item and round
        // order) come from its key index.
        auto inskr = Open(kSqlInskr);
        // Field indexes are looked up once so the per-entry reads below use them directly.
        const int nommerVeld = inskr->field(QStringLiteral("nommer"));
        const int tnomVeld = inskr->field(QStringLiteral("tnom"));
        const int vlakVeld = inskr->field(QStringLiteral("Uvlak"));
        auto atlete = Open(kSqlAtlete);
        const int aantal = atlete->recordCount();
        pbarVskil->setRange(0, std::max(1, aantal));
        pbarVskil->setValue(0);
        pbarVskil->show();
        HouRedraw hr(flxtyd);
        int gedoen = 0;
        if (aantal > 0)
            for (atlete->moveFirst(); !atlete->eof(); atlete->moveNext(), ++gedoen) {
                pbarVskil->setValue(gedoen);
                if (gedoen % 20 == 0)
                    Verf();
                const int span = int(atlete->integer(QStringLiteral("SpanNo")));
                const int sleutel = AtleetSleutel(span, int(atlete->integer(QStringLiteral("nommer"))));
                std::vector<Inskr> lysInskr;
                try {
                    const std::vector<int> posisies = inskr->positionsOf(nommerVeld, sleutel);
                    // An athlete with fewer than two entries cannot have a clash, so no row is
                    // built.
                    if (posisies.size() < 2)
                        continue;
                    for (int pos : posisies) {
                        inskr->setAbsolutePosition(pos);
                        const int tnom = int(inskr->integer(tnomVeld));
                        // The row of the entry's own round; an entry of a
                        // round that the program does not hold takes the
                        // item's first row.
                        const int r = rondteRy.value({tnom, int(inskr->integer(vlakVeld))}, lysRy.value(tnom, -1));
                        if (r < 0)
                            continue;
                        // The start uses list column 2 for the time and column 13 for the day.
                        lysInskr.push_back({tnom, Minute(lys->text(r, 2), lys->text(r, 13)), lys->text(r, 2),
                                            lys->text(r, 3), lys->text(r, 4)});
                    }
                } catch (const db::Error &) {
                    continue; // this athlete's entries cannot be read: the next one
                }
                const QString naam = atlete->text(QStringLiteral("Naam")) + QLatin1Char(' ') +
                                     atlete->text(QStringLiteral("Van"));
                const QString spanAfk = afk.value(span);
                // An athlete's clash between two items is one row, however
                // many rounds of either item the athlete is entered for: the
                // pair of rounds with the shortest rest.
                std::map<std::pair<int, int>, std::pair<int, std::pair<size_t, size_t>>> kortste;
                for (size_t j = 0; j + 1 < lysInskr.size(); ++j)
                    for (size_t k = j + 1; k < lysInskr.size(); ++k) {
                        const Inskr &a = lysInskr[j], &b = lysInskr[k];
                        // Two rounds of one item are no clash between items, and
                        // an item without a start time has no rest to measure.
                        if (a.tnom == b.tnom || a.minute < 0 || b.minute < 0)
                            continue;
                        const int d = std::abs(b.minute - a.minute);
                        // A loose first cut: with L = 30, a rest of 31 passes here but its row is
                        // removed after sorting, so only rests up to L remain.
                        if (d > L + 1)
                            continue;
                        const std::pair<int, int> paar{std::min(a.tnom, b.tnom), std::max(a.tnom, b.tnom)};
                        // The first pair of rounds for two items is stored; a later pair replaces
                        // it only with a strictly shorter rest, so ties keep the earlier pair.
                        const auto [plek, nuut] = kortste.try_emplace(paar, d, std::pair{j, k});
                        if (!nuut && d < plek->second.first)
                            plek->second = {d, {j, k}};
                    }
                // Listed by the places, in the athlete's entries, of the two
                // rounds of each pair's shortest rest: the first round's,
                // then the second's.
                std::vector<std::pair<std::pair<size_t, size_t>, int>> rye;
                for (const auto &[paar, dk] : kortste)
                    rye.push_back({dk.second, dk.first});
                // Sorts by the entry places (j, k) first and the rest second.
                std::sort(rye.begin(), rye.end());
                for (const auto &[jk, d] : rye) {
                    const Inskr &a = lysInskr[jk.first], &b = lysInskr[jk.second];
                    const QString ds = QString::number(d);
                    // The rest goes into hidden column 0 for sorting and visible column 7 for
                    // display.
                    flxtyd->addItem(QStringList{ds, naam, spanAfk, a.item, a.tyd, b.item, b.tyd, ds, a.groep});
                }
            }
    } catch (const db::Error &e) {
        pbarVskil->hide();
        desktop::fout(&w, e.message(taal()));
        return;
    }
    pbarVskil->hide();

    HouRedraw hr(flxtyd);
    // Sorting needs at least two data rows; it uses the orders set on columns 0 and 1.
    if (flxtyd->rows() > 2) {
        flxtyd->setColSort(0, grid::Sorteer::NumericAscending);
        flxtyd->setColSort(1, grid::Sorteer::StringDescending);
        flxtyd->sort(0, 1);
    }
    // Walks from the bottom so removing a row does not shift rows still to be checked.
    for (int r = flxtyd->rows() - 1; r >= 1; --r)
        if (TeksGetal(flxtyd->text(r, 7)) > L)
            flxtyd->removeItem(r);
    // Counts listed item pairs, header excluded, not distinct athletes.
    lblAtlete->setText(QString::number(flxtyd->rows() - 1));
}

void OntledingBlad::SkraapRus()
{
    // Header row 0 and positions outside the grid are ignored; only the grid row goes, the entries
    // stay in the database.
    const int r = flxtyd->row();
    if (r < 1 || r >= flxtyd->rows())
        return;
    flxtyd->removeItem(r);
    lblAtlete->setText(QString::number(flxtyd->rows() - 1));
}

void OntledingBlad::DrukRus()
{
    if (flxtyd->rows() < 2)
        return;
    Verslag v;
    // The two layout values differ from the item report's 0 and "15.0cm", with 25 rows per page.
    v.rigting = 1;
    v.regsLogo = QStringLiteral("22.0cm");
    v.formaat = QStringLiteral("<4.5cm|^1.5cm|<2.5cm|<4.8cm|^1.5cm|<4.8cm|^1.5cm|^1.5cm");
    v.kop = T("Atleet|G - O|Span|Item 1|Tyd 1|Item 2|Tyd 2|Rus", "Athlete|G - A|Team|Event1|Time1|Event2|Time2|Rest")
                .split(QLatin1Char('|'));
    v.titel = T("Atlete met min rus tussen items.", "Athletes with short rest periods.");
    v.perBladsy = 25;
    QList<QStringList> rye;
    for (int i = 1; i < flxtyd->rows(); ++i) {
        QStringList ry;
        // Printed order: athlete, list column 3 value, team, then both items with times, then the
        // rest.
        for (int c : {1, 8, 2, 3, 4, 5, 6, 7})
            ry << flxtyd->text(i, c);
        rye << ry;
    }
    druk(v, rye, pbarVskil);
}

// ---------------------------------------------------------------------------
// Entries for items not on the item list

void OntledingBlad::bouOnb(QWidget *b)
{
    using B = grid::Belyning;
    // Column 4 is the hidden athlete key, column 5 the mark column and column 6 the hidden item
    // number; SkraapOnbeskikbaar reads all three.
    static const Kolom k[] = {
        {"Item", "Event", 1410, 1410, false, B::Algemeen},
        {"G - O", "G - A", 780, 780, false, B::Algemeen},
        {"Atleet", "Athlete", 1800, 1800, false, B::Algemeen},
        {"Span", "Teams", 780, 780, false, B::Algemeen},
        {"Abs", "Abs", 645, 645, true, B::Algemeen},
        {"", "", 315, 315, false, B::Algemeen},
        {"", "", 960, 960, true, B::Algemeen},
    };
    flxOnb = Noem(new grid::Grid(b), QStringLiteral("flxOnb"));
    StelKolomme(flxOnb, k, en());
    // Only the mark column takes typing; a click on a row makes it current.
    flxOnb->setEditable(true);
    for (int c = 0; c < 7; ++c)
        flxOnb->setColEditable(c, c == 5);
    flxOnb->clearRows();
    Plaas(flxOnb, 120, 120, 5700, 6900);

    const int x = 6060;
    cmdOLees = Knop(b, QStringLiteral("cmdOLees"), T("Kry nuutste data", "Read new data"),
                    T("Lees die data", "Read the latest available data"));
    Plaas(cmdOLees, x, 120, 1800, 375);
    fraItem = Noem(new QGroupBox(b), QStringLiteral("fraItem"));
    Plaas(fraItem, x, 600, 2400, 1200);
    const char *oa[3] = {"Alle Items", "Gemerkte Items", "Huidige Item"};
    const char *oe[3] = {"All Events", "Marked Events", "Current Event"};
    for (int i = 0; i < 3; ++i) {
        optItem[i] = Noem(new QRadioButton(T(oa[i], oe[i]), fraItem), QStringLiteral("optItem(%1)").arg(i));
        Plaas(optItem[i], 120, 150 + 330 * i, 2100, 285);
    }
    cmdOSkraap = Knop(b, QStringLiteral("cmdOSkraap"), T("Skraap", "Delete"),
                      T("Skraap 'n atteet", "Delete an entry from the list"));
    Plaas(cmdOSkraap, x, 1920, 1800, 375);
    cmdODruk = Knop(b, QStringLiteral("cmdODruk"), T("Vertoon lys", "Display list"),
                    T("Vertoon die lys vir drukwerk", "Display the list for printing"));
    Plaas(cmdODruk, x, 2400, 1800, 375);
    Label13 = Noem(new QLabel(T("Aantal foutiwe items:", "No of Event errors:"), b), QStringLiteral("Label13"));
    Plaas(Label13, x, 2940, 1800, 285);
    lblFout = Noem(new QLabel(QStringLiteral("0"), b), QStringLiteral("lblFout"));
    Plaas(lblFout, x + 1860, 2940, 900, 285);
    pbarOnb = Vordering(b, QStringLiteral("pbarOnb"));
    Plaas(pbarOnb, x, 3420, 3600, 255);

    connect(cmdOLees, &QPushButton::clicked, this, &OntledingBlad::LeesOnbeskikbaar);
    connect(cmdOSkraap, &QPushButton::clicked, this, &OntledingBlad::SkraapOnbeskikbaar);
    connect(cmdODruk, &QPushButton::clicked, this, &OntledingBlad::DrukOnbeskikbaar);
    // A click in columns 0 to 3 selects those four cells of the row; a click in the mark column is
    // left alone so it can be typed in.
    connect(flxOnb, &grid::Grid::click, this, [this] {
        const int r = flxOnb->row();
        if (r > 0 && flxOnb->col() < 4)
            flxOnb->select(r, 0, r, 3);
    });
}

void OntledingBlad::LeesOnbeskikbaar()
{
    NeemStoorIn(); // as every analysis: what is stored now
    flxOnb->clearRows();
    try {
        // The shared recordset, not a fresh one, since SkraapOnbeskikbaar deletes through it;
        // requery makes it read the table as it is now.
        auto &rs = G().rsAtld37;
        if (!rs) {
            lblFout->setText(QStringLiteral("0"));
            return;
        }
        rs->requery();
        const int aantal = rs->recordCount();
        if (aantal == 0) {
            lblFout->setText(QStringLiteral("0"));
            return;
        }
        QSet<int> opLys;
        const grid::Grid *lys = w.loting().flxILys;
        // Item numbers on the draw tab's list; entries for any of these are not reported.
        for (int r = 1; r < lys->rows(); ++r)
            opLys.insert(GetalHeel(TeksGetal(lys->text(r, 6))));
        const QHash<int, QString> afk = SpanAfkortings();
        const QHash<int, QString> name = AtleetName(QStringLiteral(" "));
        const Globaal &g = G();

        pbarOnb->setRange(0, aantal);
        pbarOnb->setValue(0);
        pbarOnb->show();
        HouRedraw hr(flxOnb);
        int n = 0;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext(), ++n) {
            pbarOnb->setValue(n);
            if (n % 50 == 0)
                Verf();
            const int sleutel = int(rs->integer(QStringLiteral("nommer")));
            const int tnom = int(rs->integer(QStringLiteral("tnom")));
            // Keys of 999 or below are skipped, as are entries for items on the list.
            if (sleutel <= 999 || opLys.contains(tnom))
                continue;
            const int i = g.vindItem(tnom);
            // An index at or past gAantItems is taken as not found and the entry is left out; the
            // same holds for a name index at or past gAantName.
            if (i >= g.gAantItems)
                continue;
            const ItemRy &it = g.gItem[size_t(i)];
            const int k = g.vindItemNaam(it.besk);
            if (k >= g.gAantName)
                continue;
            const ItemNaamRy &soort = g.gItemNaam[size_t(k)];
            // The cells fill the seven columns in order: item text with its note, SM and age,
            // athlete name, team abbreviation, key, an empty mark and the item number.
            const QStringList selle{
                (en() ? soort.Bske : soort.Bska) + QLatin1Char(' ') + it.Nota,
                it.SM + QStringLiteral(" - ") + GetalTeks(qint64(it.Oud)),
                name.value(sleutel),
                afk.value(SpanVanSleutel(sleutel)),
                QString::number(sleutel),
                QString(),
                QString::number(tnom),
            };
            flxOnb->addItem(selle);
        }
        pbarOnb->hide();
        if (flxOnb->rows() > 2) {
            flxOnb->setColSort(0, grid::Sorteer::GenericAscending);
            flxOnb->setColSort(1, grid::Sorteer::GenericAscending);
            flxOnb->sort(0, 1);
            // Makes the first data row current after sorting.
            flxOnb->setRow(1);
        }
    } catch (const db::Error &e) {
        pbarOnb->hide();
        desktop::fout(&w, e.message(taal()));
    }
    // Runs after an error too, so the count matches whatever rows the grid holds.
    lblFout->setText(QString::number(flxOnb->rows() - 1));
}

void OntledingBlad::SkraapOnbeskikbaar()
{
    auto &rs = G().rsAtld37;
    // Deletes the first entry (in Nommer, Tnom, Uvlak order) of a listed row.
    auto skraap = [&rs](int sleutel, int tnom) {
        if (rs->recordCount() == 0)
            return;
        // InskrywingsVan gives the positions of the athlete's entries; the first one with the
        // row's item number is deleted.
        for (int pos : InskrywingsVan(sleutel)) {
            rs->setAbsolutePosition(pos);
            if (rs->integer(QStringLiteral("tnom")) == tnom) {
                rs->deleteRow();
                return;
            }
        }
        NaLaaste(*rs);
    };
    auto sleutelVan = [this](int r) { return GetalHeel(TeksGetal(flxOnb->text(r, 4))); };
    auto tnomVan = [this](int r) { return GetalHeel(TeksGetal(flxOnb->text(r, 6))); };
    try {
        // Three modes: the current row after a yes/no question, every row with a mark typed in
        // column 5, or every listed row.
        if (optItem[2]->isChecked()) {
            const int r = flxOnb->row();
            if (r > 0 && r < flxOnb->rows()) {
                const QString vraag = T("Skraap die inskrywing van ", "Delete the entries from ") + flxOnb->text(r, 2) +
                                      QStringLiteral(" ?");
                if (desktop::boodskap(&w, vraag, desktop::Knoppies::YesNo) == desktop::Antwoord::Yes && rs) {
                    // Requery before deleting so the positions reflect the table as it is now.
                    rs->requery();
                    db::Transaction t(*G().dbMeet);
                    skraap(sleutelVan(r), tnomVan(r));
                    // The deletions are committed together only after all of them have run.
                    t.commit();
                    flxOnb->removeItem(r);
                }
            }
        } else if (optItem[1]->isChecked()) {
            if (rs) {
                rs->requery();
                db::Transaction t(*G().dbMeet);
                for (int r = 1; r < flxOnb->rows(); ++r)
                    if (!flxOnb->text(r, 5).isEmpty())
                        skraap(sleutelVan(r), tnomVan(r));
                t.commit();
            }
            // Rebuilding the list drops the deleted rows and clears the marks; it runs even when
            // the recordset is null.
            LeesOnbeskikbaar();
        } else if (optItem[0]->isChecked()) {
            if (rs && flxOnb->rows() > 1) {
                rs->requery();
                db::Transaction t(*G().dbMeet);
                for (int r = 1; r < flxOnb->rows(); ++r)
                    skraap(sleutelVan(r), tnomVan(r));
                t.commit();
            }
            // The grid is emptied even when no recordset was open.
            flxOnb->clearRows();
        }
    } catch (const db::Error &e) {
        // Nothing was deleted: the recordset reads the table again.
        if (rs)
            rs->tryRequery();
        desktop::fout(&w, e.message(taal()));
    }
    lblFout->setText(QString::number(flxOnb->rows() - 1));
}

void OntledingBlad::DrukOnbeskikbaar()
{
    if (flxOnb->rows() < 2)
        return;
    Verslag v;
    v.rigting = 0;
    v.regsLogo = QStringLiteral("15.0cm");
    // Four fields: the hidden key, the mark and the item number columns are not printed.
    v.formaat = QStringLiteral("<5.5cm|^1.5cm|<4.5cm|<2.5cm");
    v.kop = T("Item|G-O|Atleet|Span", "Event|G-A|Athlete|Team").split(QLatin1Char('|'));
    v.titel = T("Items wat kort ontleding.", "Unavailable events.");
    v.perBladsy = 35;
    QList<QStringList> rye;
    for (int i = 1; i < flxOnb->rows(); ++i)
        rye << QStringList{flxOnb->text(i, 0), flxOnb->text(i, 1), flxOnb->text(i, 2), flxOnb->text(i, 3)};
    druk(v, rye, pbarOnb);
}

// ---------------------------------------------------------------------------
// Entry-count errors

void OntledingBlad::bouFout(QWidget *b)
{
    using B = grid::Belyning;
    // Eleven columns: abbreviation, hidden item number, item, SM, age and five names, with the
    // count in the unnamed column after them when five names are filled.
    static const Kolom k[] = {
        {"Afk", "Abr", 435, 435, false, B::Algemeen},
        {"TNOM", "TNOM", 615, 615, true, B::Algemeen},
        {"Item", "Event", 900, 900, false, B::Algemeen},
        {"Ges", "Gen", 555, 555, false, B::Algemeen},
        {"Oud", "Age", 510, 510, false, B::Algemeen},
        {"Naam1", "Name1", 1905, 1905, false, B::Algemeen},
        {"Naam2", "Name2", 1815, 1815, false, B::Algemeen},
        {"Naam3", "Name3", 1950, 1950, false, B::Algemeen},
        {"Naam4", "Name4", 2175, 2175, false, B::Algemeen},
        {"Naam5", "Name5", 1470, 1470, false, B::Algemeen},
        {"", "", 270, 270, false, B::Algemeen},
    };
    flxFout = Noem(new grid::Grid(b), QStringLiteral("flxFout"));
    StelKolomme(flxFout, k, en());
    // Fifty empty rows until the first read replaces them.
    flxFout->setRows(50);
    Plaas(flxFout, 120, 120, 12600, 6900);

    const int x = 12900;
    lblTeam = Noem(new QLabel(b), QStringLiteral("lblTeam"));
    lblTeam->setFrameStyle(QFrame::Box | QFrame::Plain);
    Plaas(lblTeam, x, 120, 1800, 315);
    // The expected number of entries per team per program item.
    txtAantal = Noem(new QLineEdit(QStringLiteral("2"), b), QStringLiteral("txtAantal"));
    Plaas(txtAantal, x, 600, 1800, 315);
    Command1 = Knop(b, QStringLiteral("Command1"), T("Lees Data", "Read Data"));
    Plaas(Command1, x, 1080, 1800, 375);
    Command2 = Knop(b, QStringLiteral("Command2"), T("Skraap", "Remove"));
    Plaas(Command2, x, 1560, 1800, 375);

    connect(Command1, &QPushButton::clicked, this, &OntledingBlad::LeesFoute);
    connect(Command2, &QPushButton::clicked, this, &OntledingBlad::SkraapFout);
}

void OntledingBlad::LeesFoute()
{
    NeemStoorIn(); // as every analysis: what is stored now
    try {
        auto spanne = Open(kSqlSpanne);
        // With no teams the function returns before the status label is set.
        if (spanne->recordCount() == 0)
            return;
        // The program's item numbers in program order.
        std::vector<int> program;
        {
            auto rs = Open(kSqlProgram);
            if (rs->recordCount() > 0)
                for (rs->moveFirst(); !rs->eof(); rs->moveNext())
                    program.push_back(GetalHeel(TeksGetal(rs->text(QStringLiteral("Tabverw")))));
        }
        // Entries per (team, item) in key order, one per entry row.
        std::map<std::pair<int, int>, std::vector<int>> inskr;
        {
            auto rs = Open(kSqlInskr);
            if (rs->recordCount() > 0)
                for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                    const int sleutel = int(rs->integer(QStringLiteral("nommer")));
                    // Entry keys grouped by team and item, in the Nommer order of the read.
                    inskr[{SpanVanSleutel(sleutel), int(rs->integer(QStringLiteral("tnom")))}].push_back(sleutel);
                }
        }
        const QHash<int, QString> name = AtleetName(QStringLiteral(", "));
        const double verwag = TeksGetal(txtAantal->text());
        const Globaal &g = G();

        flxFout->clearRows();
        // Tracks the grid's column count so it grows only when a row needs more columns.
        int kolomme = 11;
        QSet<QPair<QString, int>> gehad;
        for (spanne->moveFirst(); !spanne->eof(); spanne->moveNext()) {
            const int span = int(spanne->integer(QStringLiteral("nommer")));
            const QString afk = spanne->text(QStringLiteral("Afkort"));
            // Showing the current team and letting events through keeps the label current during
            // the long loop.
            lblTeam->setText(afk);
            lblTeam->repaint();
            Verf();
            // One redraw pause per team, so each team's rows appear once it is done.
            HouRedraw hr(flxFout);
            for (int t : program) {
                QStringList selle{afk, QString::number(t)};
                const int i = g.vindItem(t);
                if (i < g.gAantItems) {
                    const ItemRy &it = g.gItem[size_t(i)];
                    const int k = g.vindItemNaam(it.besk);
                    if (k < g.gAantName)
                        selle << g.gItemNaam[size_t(k)].Bska << it.SM << QString::number(it.Oud);
                }
                const auto e = inskr.find({span, t});
                const int aantal = e == inskr.end() ? 0 : int(e->second.size());
                if (e != inskr.end())
                    for (int sleutel : e->second)
                        selle << name.value(sleutel);
                // With the expected count 2, a team with 1 entry is listed with one name and count
                // 1, and a team with none is listed with count 0.
                if (aantal == verwag)
                    continue;
                // Stops a second listing of the same team and item when the program holds the item
                // on more than one row.
                if (gehad.contains({afk, t}))
                    continue;
                gehad.insert({afk, t});
                selle << QString::number(aantal);
                // Six names or more: the grid grows so that the count stays in view.
                if (selle.size() > kolomme) {
                    // Example: a found item gives five leading cells, so six names make 12 cells
                    // and the grid grows to 12 columns, the new one 1470 wide.
                    flxFout->setCols(int(selle.size()));
                    for (int c = kolomme; c < selle.size(); ++c)
                        flxFout->setColWidth(c, 1470);
                    kolomme = int(selle.size());
                }
                flxFout->addItem(selle);
            }
        }
    } catch (const db::Error &e) {
        desktop::fout(&w, e.message(taal()));
    }
    // Set after success and after a database error alike.
    lblTeam->setText(QStringLiteral("Voltooi"));
}

void OntledingBlad::SkraapFout()
{
    // Removes the current grid row only; the entries in the database are not changed.
    const int r = flxFout->row();
    if (r > 0 && r < flxFout->rows())
        flxFout->removeItem(r);
}
