#include "exchange/invoer.h"

#include "app/venster.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "platform/workbook/workbook.h"
#include "teams/spanne.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

#include <cmath>
#include <vector>

namespace {

// The most athlete rows a sheet is counted for (rows 3 to 1000).
constexpr int kLaasteAtleetRy = 1000;
// Item columns the import reads (F to BI) and the test counts (F to BF);
// the export writes up to BT.
constexpr int kInvoerKolomme = 56;
constexpr int kToetsKolomme = 53;
constexpr int kUitvoerKolomme = 67;
// The longest text a text field of the meet database takes.
constexpr int kTeksLengte = 255;

QString Sny(const QString &s, int n) { return s.left(n); }

// The rows of athlete rows on a sheet: from row 3 while B is not empty.
int TelAtlete(workbook::Worksheet &s)
{
    int n = 0;
    for (int r = 3; r <= kLaasteAtleetRy; ++r) {
        if (s.text(r, 2).isEmpty())
            break;
        ++n;
    }
    return n;
}

// The age row (1..50) of a column table whose age equals `oud`, or 0.
int OudRy(const Globaal::KolomTabel &t, double oud)
{
    for (int i = 1; i <= 50; ++i)
        if (t[size_t(i)][0] != 0 && double(t[size_t(i)][0]) == oud)
            return i;
    return 0;
}

// The entry round of an item: the highest round code below 5 among its
// program rows, 0 when it has none.
int IntreeVlak(int tnom)
{
    const Globaal &g = G();
    int vlak = 0;
    for (int p = 0; p < g.gAantProg; ++p)
        if (g.gProg[size_t(p)].Tabverw == tnom && g.gProg[size_t(p)].UFvlak > vlak && g.gProg[size_t(p)].UFvlak < 5)
            vlak = g.gProg[size_t(p)].UFvlak;
    return vlak;
}

// The catalogue items of a kind, sex and age, in catalogue order.
std::vector<int> KatalogusItems(int soort, const QString &sm, double oud)
{
    const Globaal &g = G();
    std::vector<int> items;
    for (int j = 0; j < g.gAantItems; ++j) {
        const ItemRy &it = g.gItem[size_t(j)];
        if (double(it.Oud) == oud && it.SM == sm && it.besk == soort)
            items.push_back(it.nommer);
    }
    return items;
}


// What the import reads of a workbook, read whole before anything is
// written, so that a workbook that cannot be read changes nothing.
struct AtleetRy {
    QString A, B, C, D, E;
    std::array<bool, kInvoerKolomme + 1> items{};
};
struct AflosRy {
    QString C, D, E;
    std::array<QString, 18> sel; // columns 6..17
};
struct Sigblad {
    std::array<QString, 16> span; // C1..C15 of sheet 2
    std::array<AflosRy, 23> aflos; // rows 3..22
    std::vector<AtleetRy> seuns, dogters;
};

void LeesAtlete(workbook::Worksheet &s, int aantal, std::vector<AtleetRy> &uit)
{
    for (int r = 1; r <= aantal; ++r) {
        AtleetRy a;
        const int ry = r + 2;
        a.B = s.text(ry, 2);
        if (!a.B.isEmpty()) {
            a.A = s.text(ry, 1);
            a.C = s.text(ry, 3);
            a.D = s.text(ry, 4);
            a.E = s.text(ry, 5);
            for (int k = 1; k <= kInvoerKolomme; ++k)
                a.items[size_t(k)] = !s.text(ry, k + 5).isEmpty();
        }
        uit.push_back(a);
    }
}

} // namespace

InvoerBlad::InvoerBlad(HoofVenster &venster) : Blad(venster)
{
    QWidget *b = w.blad(3);
    m_dirs = new QFileSystemModel(this);
    m_dirs->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_dirs->setRootPath(QDir::rootPath());
    dirGids = Noem(new QTreeView(b), QStringLiteral("dirGids"));
    dirGids->setModel(m_dirs);
    for (int c = 1; c < 4; ++c)
        dirGids->hideColumn(c);
    dirGids->header()->hide();
    Plaas(dirGids, 120, 600, 3600, 3600);

    m_files = new QFileSystemModel(this);
    m_files->setFilter(QDir::Files);
    m_files->setNameFilterDisables(false);
    filGids = Noem(new QListView(b), QStringLiteral("filGids"));
    filGids->setModel(m_files);
    Plaas(filGids, 120, 4320, 3600, 3600);
    StelPatroon(QStringLiteral("*.xls"));

    // The folder list's change sets the file list to the same folder.
    connect(dirGids, &QTreeView::clicked, this, [this](const QModelIndex &i) { StelGids(m_dirs->filePath(i)); });
    connect(filGids, &QListView::clicked, this, [this](const QModelIndex &i) { KiesLeer(m_files->fileName(i)); });

    bouBlad();
}

void InvoerBlad::bouBlad()
{
    QWidget *b = w.blad(3);

    // The frame of the team's data: name in use, preview, notice, buttons.
    frarRek = Noem(new QGroupBox(T("Span se Data ", " Team Data "), b), QStringLiteral("frarRek"));
    Plaas(frarRek, 4620, 120, 4680, 7800);
    auto *lblNaam = Noem(new QLabel(T("Data naam in gebruik:", "Data name in use:"), frarRek), QStringLiteral("lblFileIO"));
    Plaas(lblNaam, 240, 360, 3000, 285);
    txtFileIO = Noem(new QLineEdit(frarRek), QStringLiteral("txtFileIO"));
    Plaas(txtFileIO, 240, 660, 4200, 315);

    flxSpnImp = Noem(new grid::Grid(frarRek), QStringLiteral("flxSpnImp"));
    flxSpnImp->setCols(2);
    flxSpnImp->setFixedRows(0);
    flxSpnImp->setRows(0);
    flxSpnImp->setColWidth(0, 1800);
    flxSpnImp->setColWidth(1, 1395);
    flxSpnImp->setColAlignment(0, grid::Belyning::Algemeen);
    flxSpnImp->setColAlignment(1, grid::Belyning::Links);
    Plaas(flxSpnImp, 240, 1200, 3400, 1100);
    flxSpnImp->hide();

    lblSInfo = Noem(new QLabel(T("Nie die korrekte Span sigblad formaat nie of die uitleg is gewysig!",
                                 "Not the correct format or alternative language format."),
                               frarRek),
                    QStringLiteral("lblSInfo"));
    lblSInfo->setWordWrap(true);
    lblSInfo->setStyleSheet(QStringLiteral("color: #c00000;"));
    Plaas(lblSInfo, 240, 1200, 4200, 1100);
    lblSInfo->hide();

    auto knop = [&](QPushButton *&k, const char *naam, const char *af, const char *en, const char *tipAf,
                    const char *tipEn, int top) {
        k = Noem(new QPushButton(T(af, en), frarRek), QString::fromLatin1(naam));
        if (tipAf)
            k->setToolTip(T(tipAf, tipEn));
        Plaas(k, 240, top, 2200, 420);
    };
    knop(cmdIn, "cmdIn", "Invoer", "Import", "Lees en stoor die data in die sigblad",
         "Import the data from the selected spreadsheet", 2600);
    knop(cmdInToets, "cmdInToets", "Toets", "Test", "Toets die aantal items per atleet",
         "Test the number of events per athlete", 3140);
    knop(cmdUit, "cmdUit", "Uitvoer", "Export", "Stoor die data as 'n sigblad",
         "Export the selected team to a spreadsheet", 3680);
    knop(cmdRedigeer, "cmdRedigeer", "Redigeer", "Edit", "Redigeer die sigblad met Excel",
         "Edit the selected spreadsheet", 4220);
    cmdIn->setEnabled(false);
    cmdInToets->setEnabled(false);

    // Import mode.
    Frame1 = Noem(new QGroupBox(b), QStringLiteral("Frame1"));
    Plaas(Frame1, 9480, 120, 5700, 1200);
    optImpOv[0] = Noem(new QRadioButton(T("Voeg by (Bestaande data word behou)", "Add (Current data remain intact)"), Frame1),
                       QStringLiteral("optImpOv(0)"));
    optImpOv[1] = Noem(new QRadioButton(T("Vervang  (Huidige data word verwyder)", "Replace (Current data is removed)"), Frame1),
                       QStringLiteral("optImpOv(1)"));
    optImpOv[0]->setToolTip(QStringLiteral("Voeg by bestaande data (Mag dupliseer)"));
    optImpOv[1]->setToolTip(QStringLiteral("Skraap bestaande dat en gebruik hierdie data"));
    Plaas(optImpOv[0], 240, 240, 5300, 330);
    Plaas(optImpOv[1], 240, 660, 5300, 330);
    optImpOv[1]->setChecked(true);

    // The import's progress frame.
    fraImport = Noem(new QGroupBox(b), QStringLiteral("fraImport"));
    Plaas(fraImport, 9480, 1500, 5700, 3600);
    lblInUit = Noem(new QLabel(fraImport), QStringLiteral("lblInUit"));
    Plaas(lblInUit, 240, 240, 5300, 285);
    lblInv = Noem(new QLabel(T("Data naam", "Data name"), fraImport), QStringLiteral("lblInv"));
    Plaas(lblInv, 240, 540, 5300, 285);
    auto byskrif = [&](const char *af, const char *en, int left, int top) {
        auto *l = new QLabel(T(af, en), fraImport);
        Plaas(l, left, top, 1700, 285);
    };
    byskrif("Span:", "Team:", 240, 900);
    lblSpan = Noem(new QLabel(fraImport), QStringLiteral("lblSpan"));
    Plaas(lblSpan, 2000, 900, 3500, 285);
    byskrif("Metode:", "Method:", 240, 1200);
    lblMet = Noem(new QLabel(fraImport), QStringLiteral("lblMet"));
    Plaas(lblMet, 2000, 1200, 3500, 285);
    byskrif("Vordering:", "Progress:", 240, 1560);
    const char *const bars[3][2] = {{"Aflosse:", "Relays:"}, {"Manlike atlete:", "Male athletes:"},
                                    {"Vroulike atlete:", "Female athletes:"}};
    for (int i = 0; i < 3; ++i) {
        byskrif(bars[i][0], bars[i][1], 240, 1920 + 480 * i);
        pbarInv[size_t(i)] = Noem(new QProgressBar(fraImport), QStringLiteral("pbarInv(%1)").arg(i));
        pbarInv[size_t(i)]->setRange(0, 100);
        pbarInv[size_t(i)]->setValue(0);
        Plaas(pbarInv[size_t(i)], 2000, 1920 + 480 * i, 3500, 300);
    }
    fraImport->hide();

    // The item-count test area, over the browser's lists.
    fraToets = Noem(new QGroupBox(T(" Toets inskrywings ", " Events test "), b), QStringLiteral("fraToets"));
    Plaas(fraToets, 120, 120, 4380, 7800);
    flxInToets = Noem(new grid::Grid(fraToets), QStringLiteral("flxInToets"));
    flxInToets->setCols(5);
    flxInToets->setRows(1);
    const char *const koppe[5][2] = {
        {"Geslag", "Gender"}, {"Ouderdom", "Age"}, {"Naam", "Name"}, {"Van", "Surname"}, {"Items", "Events"}};
    const int wydteAf[5] = {660, 840, 1110, 1200, 570};
    const int wydteEn[5] = {660, 570, 1260, 1350, 570};
    for (int c = 0; c < 5; ++c) {
        flxInToets->setText(0, c, T(koppe[c][0], koppe[c][1]));
        flxInToets->setColWidth(c, w.en() ? wydteEn[c] : wydteAf[c]);
    }
    Plaas(flxInToets, 60, 300, 4260, 6800);
    cmdToetsEnd = Noem(new QPushButton(T("Einde", "Close"), fraToets), QStringLiteral("cmdToetsEnd"));
    cmdToetsEnd->setToolTip(T("Sluit die toets area", "Close the test area"));
    Plaas(cmdToetsEnd, 120, 7200, 1500, 420);
    fraToets->hide();

    connect(cmdIn, &QPushButton::clicked, this, [this] { VoerIn(); });
    connect(cmdInToets, &QPushButton::clicked, this, [this] { ToetsItems(); });
    connect(cmdToetsEnd, &QPushButton::clicked, this, [this] { SluitToets(); });
    connect(cmdUit, &QPushButton::clicked, this, [this] { VoerUit(); });
    connect(cmdRedigeer, &QPushButton::clicked, this, [this] { Redigeer(); });
}

bool InvoerBlad::StelGids(const QString &folder)
{
    QString f = folder;
    if (f.endsWith(QLatin1Char('/')) && f.size() > 1)
        f.chop(1);
    if (f.isEmpty() || !QDir(f).exists())
        return false;
    if (f != m_gids)
        m_gekies.clear();
    m_gids = f;
    dirGids->setCurrentIndex(m_dirs->index(f));
    filGids->setRootIndex(m_files->setRootPath(f));
    return true;
}

void InvoerBlad::StelPatroon(const QString &patroon)
{
    QStringList p{patroon};
    if (patroon.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        p << patroon + QLatin1Char('x');
    m_files->setNameFilters(p);
}

QStringList InvoerBlad::lerers() const
{
    if (m_gids.isEmpty())
        return {};
    QDir d(m_gids);
    return d.entryList(m_files->nameFilters(), QDir::Files, QDir::Name);
}

QString InvoerBlad::GekiesdePad() const
{
    QString p = m_gids;
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p + m_gekies;
}

// ---------------------------------------------------------------------------
// The check

bool InvoerBlad::KiesLeer(const QString &naam)
{
    m_gekies = naam;
    const QModelIndex i = m_files->index(GekiesdePad());
    if (i.isValid())
        filGids->setCurrentIndex(i);
    return Kontroleer();
}

void InvoerBlad::stelOngeldig()
{
    flxSpnImp->hide();
    cmdIn->setEnabled(false);
    cmdInToets->setEnabled(false);
    lblSInfo->show();
}

bool InvoerBlad::Kontroleer()
{
    txtFileIO->setText(m_gekies);
    lblInv->setText(m_gekies);
    try {
        auto wb = workbook::Workbook::open(GekiesdePad());
        workbook::Worksheet &s2 = wb->sheet(2);
        const QString naam = s2.text(5, 3);
        if (naam.isEmpty()) {
            stelOngeldig();
            return false;
        }
        const QString afkort = s2.text(6, 3);
        const int seuns = TelAtlete(wb->sheet(4));
        const int dogters = TelAtlete(wb->sheet(5));
        wb->close();
        flxSpnImp->setRows(0);
        flxSpnImp->addItem(naam + QLatin1Char('\t') + afkort);
        flxSpnImp->addItem(T("Atlete - Manlik", "Athletes - Male") + QLatin1Char('\t') + GetalTeks(qint64(seuns)));
        flxSpnImp->addItem(T("Atlete - Vroulik", "Athletes - Female") + QLatin1Char('\t') + GetalTeks(qint64(dogters)));
        flxSpnImp->show();
        lblSInfo->hide();
        cmdIn->setEnabled(true);
        cmdInToets->setEnabled(true);
        return true;
    } catch (const workbook::Error &) {
        stelOngeldig();
        return false;
    }
}

// ---------------------------------------------------------------------------
// The import

bool InvoerBlad::VoerIn()
{
    Globaal &g = G();
    const QString afkort = flxSpnImp->text(0, 1).trimmed();
    const int aantalS = std::max(0, int(TeksGetal(flxSpnImp->text(1, 1))));
    const int aantalM = std::max(0, int(TeksGetal(flxSpnImp->text(2, 1))));
    const bool byvoeg = optImpOv[0]->isChecked();

    fraImport->setTitle(QString());
    lblSpan->setText(afkort);
    lblInUit->setText(T("Data word ingevoer vanaf:", "Data is Imported from:"));
    lblMet->setText(byvoeg ? T("Data word bygevoeg.", "Data is added.") : T("Data word oorskryf.", "Data is replaced."));
    for (QProgressBar *p : pbarInv) {
        p->setMinimum(0);
        p->setValue(0);
    }
    fraImport->show();
    fraImport->repaint();

    auto einde = [&](const QString &fout) {
        fraImport->hide();
        if (!fout.isEmpty())
            desktop::boodskap(&w, fout);
        return fout.isEmpty();
    };

    // Everything the workbook holds is read first: a workbook that cannot be
    // read changes nothing.
    Sigblad sb;
    try {
        auto wb = workbook::Workbook::open(GekiesdePad());
        workbook::Worksheet &s2 = wb->sheet(2);
        for (int r = 5; r <= 15; ++r)
            sb.span[size_t(r)] = s2.text(r, 3);
        workbook::Worksheet &s3 = wb->sheet(3);
        for (int r = 3; r <= 22; ++r) {
            AflosRy &a = sb.aflos[size_t(r)];
            a.C = s3.text(r, 3);
            a.D = s3.text(r, 4);
            a.E = s3.text(r, 5);
            for (int c = 6; c <= 17; ++c)
                a.sel[size_t(c)] = s3.text(r, c);
        }
        LeesAtlete(wb->sheet(4), aantalS, sb.seuns);
        LeesAtlete(wb->sheet(5), aantalM, sb.dogters);
        wb->close();
    } catch (const workbook::Error &e) {
        return einde(T("Die sigblad kan nie ingevoer word nie. ", "The spreadsheet cannot be imported. ") + e.message(taal())
                     + T(" Niks is verander nie.", " Nothing was changed."));
    }

    try {
        db::Database &d = *g.dbMeet;

        // The team: found by its abbreviation (exact, blanks around it
        // ignored), else a new team numbered above the highest.
        int span = 0;
        bool nuut = true;
        {
            auto rs = d.openRecordset(QStringLiteral("SELECT nommer, Afkort FROM Atld20 ORDER BY Naam"));
            double hoogste = 0;
            if (rs->recordCount() > 0) {
                for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                    hoogste = std::max(hoogste, TeksGetal(rs->text(QStringLiteral("nommer"))));
                    if (nuut && rs->text(QStringLiteral("Afkort")).trimmed() == afkort) {
                        span = int(rs->integer(QStringLiteral("nommer")));
                        nuut = false;
                    }
                }
            }
            if (nuut)
                span = int(hoogste) + 1;
        }

        // Athlete numbers: a team has room for 1 to 999.
        int volgende = 1;
        if (byvoeg)
            volgende = d.scalar(QStringLiteral("SELECT MAX(nommer) FROM Atld30 WHERE SpanNo = ?"), {span}).toInt() + 1;
        int nuwe = 0;
        for (const auto *lys : {&sb.seuns, &sb.dogters})
            for (const AtleetRy &a : *lys)
                nuwe += a.B.isEmpty() ? 0 : 1;
        if (nuwe > 0 && volgende + nuwe - 1 > 999)
            return einde(T("'n Span het plek vir hoogstens 999 atlete; na hierdie invoer sou die laaste atleet nommer %1 "
                           "kry. Niks is ingevoer nie.",
                           "A team has room for at most 999 athletes; after this import the last athlete would get number "
                           "%1. Nothing was imported.")
                             .arg(volgende + nuwe - 1));

        db::Transaction t(d);

        // Team record.
        const auto &c = sb.span;
        const QVariantList velde{Sny(c[5].trimmed(), kTeksLengte), Sny(c[6], 6), Sny(c[7], 25), Sny(c[8], 25),
                                 Sny(c[9], 25), Sny(c[10], 25), Sny(c[11], 4), Sny(c[12], 15), Sny(c[13], 25),
                                 Sny(c[14], 15), Sny(c[15], 50)};
        if (nuut) {
            QVariantList p{span, 1};
            p << velde;
            d.execute(QStringLiteral("INSERT INTO Atld20 (nommer, Vrgee, Naam, Afkort, Bestuurder, Adres1, Adres2, Plek, "
                                     "Pkode, Tel, Fax, Self, Epos) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                      p);
        } else {
            QVariantList p = velde;
            p << span;
            d.execute(QStringLiteral("UPDATE Atld20 SET Naam = ?, Afkort = ?, Bestuurder = ?, Adres1 = ?, Adres2 = ?, "
                                     "Plek = ?, Pkode = ?, Tel = ?, Fax = ?, Self = ?, Epos = ? WHERE nommer = ?"),
                      p);
        }

        // The team's relay entries are read anew in both modes; in replace
        // mode its athletes and their entries go too.
        d.execute(QStringLiteral("DELETE FROM Atld28 WHERE nommer = ?"), {span});
        if (!byvoeg) {
            d.execute(QStringLiteral("DELETE FROM Atld30 WHERE SpanNo = ?"), {span});
            d.execute(QStringLiteral("DELETE FROM Atld37 WHERE nommer > ? AND nommer < ?"),
                      {span * 1000, (span + 1) * 1000});
        }

        // Relay entries of sheet 3.
        pbarInv[0]->setMaximum(20);
        for (int r = 3; r <= 22; ++r) {
            pbarInv[0]->setValue(r - 2);
            const AflosRy &a = sb.aflos[size_t(r)];
            const double oud = TeksGetal(a.C);
            for (int pass = 0; pass < 2; ++pass) {
                if ((pass == 0 ? a.D : a.E).isEmpty())
                    continue;
                const QString sm = pass == 0 ? QStringLiteral("S") : QStringLiteral("M");
                const Globaal::KolomTabel &tabel = pass == 0 ? g.gItemKolomM : g.gItemKolomV;
                const int laaste = pass == 0 ? 17 : 16;
                for (int kol = 6; kol <= laaste; ++kol) {
                    const QString sel = a.sel[size_t(kol)];
                    if (sel.isEmpty())
                        continue;
                    const int i = OudRy(tabel, oud);
                    if (i == 0)
                        continue;
                    const int soort = tabel[size_t(i)][size_t(kol + 60)];
                    const bool tyd = sel.size() > 2;
                    const QString pb1 = tyd ? Sny(sel, kTeksLengte) : QStringLiteral("0");
                    const double pb2 = tyd ? LeesPBTyd(sel, true, taal()).PB2 : 0;
                    for (int tnom : KatalogusItems(soort, sm, oud))
                        d.execute(QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, "
                                                 "Uvlak, PB1, PB2) VALUES (?,?,0,0,0,0,0,0,?,?,?)"),
                                  {span, tnom, IntreeVlak(tnom), pb1, pb2});
                }
            }
        }

        // Athletes of sheets 4 and 5 with their entries.
        for (int blad = 0; blad < 2; ++blad) {
            const std::vector<AtleetRy> &lys = blad == 0 ? sb.seuns : sb.dogters;
            const QString sm = blad == 0 ? QStringLiteral("S") : QStringLiteral("M");
            QProgressBar *bar = pbarInv[size_t(blad + 1)];
            if (lys.empty())
                continue;
            bar->setMaximum(int(lys.size()));
            for (size_t r = 0; r < lys.size(); ++r) {
                bar->setValue(int(r) + 1);
                const AtleetRy &a = lys[r];
                if (a.B.isEmpty())
                    continue;
                const double oud = TeksGetal(a.B);
                // A bib number that is no number is left out.
                const QString bnomTeks = a.A.trimmed();
                QVariant bnom;
                if (!bnomTeks.isEmpty() && (bnomTeks[0].isDigit() || bnomTeks.startsWith(QLatin1Char('.'))
                                            || bnomTeks.startsWith(QLatin1Char('-')) || bnomTeks.startsWith(QLatin1Char('+'))))
                    bnom = qint64(std::llround(TeksGetal(bnomTeks)));
                const int nommer = volgende++;
                d.execute(QStringLiteral("INSERT INTO Atld30 (nommer, Naam, Van, ID, Bnom, SpanNo, SM, Oud) "
                                         "VALUES (?,?,?,?,?,?,?,?)"),
                          {nommer, Sny(a.C, kTeksLengte), Sny(a.D, kTeksLengte), Sny(a.E, kTeksLengte), bnom, span, sm,
                           qint64(std::llround(oud))});
                const int sleutel = AtleetSleutel(span, nommer);
                const double groep = oud > 25 ? std::floor(oud / 5) * 5 : oud;
                const int i = OudRy(g.gItemKolomM, groep);
                if (i == 0)
                    continue;
                for (int k = 1; k <= kInvoerKolomme; ++k) {
                    if (!a.items[size_t(k)])
                        continue;
                    const int soort = g.gItemKolomM[size_t(i)][size_t(k)];
                    for (int tnom : KatalogusItems(soort, sm, groep))
                        d.execute(QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, "
                                                 "Wind, Uvlak, PB1, PB2) VALUES (?,?,0,0,0,0,0,0,0,?,'0',0)"),
                                  {sleutel, tnom, IntreeVlak(tnom)});
                }
            }
        }
        t.commit();
    } catch (const db::Error &e) {
        // The file may still be unreadable (locked): a re-read that fails
        // is owed to the next use and must not escape this handler.
        for (auto *rs : {g.rsAtld20.get(), g.rsAtld28.get(), g.rsAtld30.get(), g.rsAtld37.get()})
            if (rs && rs->isOpen())
                rs->tryRequery();
        return einde(T("Die invoer het misluk. ", "The import failed. ") + e.message(taal())
                     + (e.kind() == db::Error::Locked ? QString() : T(" Niks is verander nie.", " Nothing was changed.")));
    }

    for (auto *rs : {g.rsAtld20.get(), g.rsAtld28.get(), g.rsAtld30.get(), g.rsAtld37.get()})
        if (rs && rs->isOpen())
            rs->tryRequery();
    w.VulAlles();
    return einde(QString());
}

// ---------------------------------------------------------------------------
// The item-count test

void InvoerBlad::ToetsItems()
{
    const int aantal[2] = {std::max(0, int(TeksGetal(flxSpnImp->text(1, 1)))),
                           std::max(0, int(TeksGetal(flxSpnImp->text(2, 1))))};
    fraToets->show();
    fraToets->raise();
    fraToets->repaint();
    flxInToets->setRows(1);

    std::unique_ptr<workbook::Workbook> wb;
    try {
        wb = workbook::Workbook::open(GekiesdePad());
    } catch (const workbook::Error &e) {
        desktop::boodskap(&w, e.message(taal()));
    }
    for (int blad = 0; blad < 2; ++blad) {
        const QString letter = blad == 0 ? T("S", "B") : T("M", "G");
        workbook::Worksheet *s = nullptr;
        try {
            if (wb)
                s = &wb->sheet(blad + 4);
        } catch (const workbook::Error &) {
            s = nullptr;
        }
        for (int r = 1; r <= aantal[blad]; ++r) {
            flxInToets->addItem(QString());
            const int ry = flxInToets->rows() - 1;
            flxInToets->setRow(ry);
            int items = 0;
            flxInToets->setText(ry, 0, letter);
            if (s) {
                const QString b = s->text(r + 2, 2);
                if (!b.isEmpty()) {
                    flxInToets->setText(ry, 1, QString::number(TeksGetal(b)));
                    flxInToets->setText(ry, 2, s->text(r + 2, 3));
                    flxInToets->setText(ry, 3, s->text(r + 2, 4));
                    for (int k = 1; k <= kToetsKolomme; ++k)
                        items += s->text(r + 2, k + 5).isEmpty() ? 0 : 1;
                }
            }
            flxInToets->setText(ry, 4, QString::number(items));
        }
    }
    if (wb)
        wb->close();

    flxInToets->setColSort(4, grid::Sorteer::NumericDescending);
    if (flxInToets->rows() > 1) {
        flxInToets->select(1, 0, flxInToets->rows() - 1, 4);
        flxInToets->sort(0, 4);
        flxInToets->select(1, 0);
    }
}

void InvoerBlad::SluitToets()
{
    flxInToets->setRows(1);
    fraToets->hide();
}

// ---------------------------------------------------------------------------
// The export

QString InvoerBlad::TeikenNaam(const QString &getik) const
{
    if (getik.isEmpty())
        return T("NuweSpan.xls", "NewTeam.xls");
    const int punt = int(getik.indexOf(QLatin1Char('.')));
    return (punt < 0 ? getik : getik.left(punt)) + QStringLiteral(".xls");
}

bool InvoerBlad::VoerUit()
{
    Globaal &g = G();
    grid::Grid *spanne = w.spanne().flxSpan[1];
    const int ry = spanne->row();
    if (ry < 1)
        return false;
    const QString naam = spanne->text(ry, 0);
    const QString afkort = spanne->text(ry, 1);
    const int span = int(TeksGetal(spanne->text(ry, 3)));

    if (m_gids.isEmpty() && !StelGids(g.gGidsImport))
        return false;
    if (!g.gProgGids.endsWith(QLatin1Char('/')))
        g.gProgGids += QLatin1Char('/');
    const QString sjabloon = g.gProgGids + T("Span.xls", "Team.xls");
    txtFileIO->setText(TeikenNaam(txtFileIO->text()));
    QString teiken = m_gids;
    if (!teiken.endsWith(QLatin1Char('/')))
        teiken += QLatin1Char('/');
    teiken += txtFileIO->text();

    // A workbook that is already there (a team's own, filled in) is only
    // replaced when the user says so.
    if (QFileInfo::exists(teiken)
        && desktop::boodskap(&w,
                             T("Die lêer %1 bestaan reeds. Moet dit vervang word?",
                               "The file %1 already exists. Do you want to replace it?")
                                 .arg(teiken),
                             desktop::Knoppies::YesNo)
               != desktop::Antwoord::Yes)
        return false;

    try {
        auto wb = workbook::Workbook::open(sjabloon);
        workbook::Worksheet &s2 = wb->sheet(2);
        s2.setText(5, 3, naam);
        s2.setText(6, 3, afkort);
        workbook::Worksheet &s4 = wb->sheet(4);
        workbook::Worksheet &s5 = wb->sheet(5);
        int ryS = 2, ryM = 2;

        auto atlete = g.dbMeet->openRecordset(
            QStringLiteral("SELECT * FROM Atld30 WHERE SpanNo = ? ORDER BY Span, SM, Van, Naam, Oud"), {span});
        if (atlete->recordCount() > 0) {
            for (atlete->moveFirst(); !atlete->eof(); atlete->moveNext()) {
                const bool seun = atlete->text(QStringLiteral("SM")) == QLatin1String("S");
                workbook::Worksheet &s = seun ? s4 : s5;
                const int r = seun ? ++ryS : ++ryM;
                s.setValue(r, 2, atlete->value(QStringLiteral("Oud")));
                s.setText(r, 3, atlete->text(QStringLiteral("Naam")));
                s.setText(r, 4, atlete->text(QStringLiteral("Van")));
                s.setText(r, 5, atlete->text(QStringLiteral("ID")));

                const Globaal::KolomTabel &tabel = seun ? g.gItemKolomM : g.gItemKolomV;
                const QVariant oudWaarde = atlete->value(QStringLiteral("Oud"));
                const int i = oudWaarde.isNull() ? 0 : OudRy(tabel, atlete->number(QStringLiteral("Oud")));
                if (i == 0)
                    continue;
                const int sleutel = AtleetSleutel(span, int(atlete->integer(QStringLiteral("nommer"))));
                auto inskr = g.dbMeet->openRecordset(
                    QStringLiteral("SELECT tnom FROM Atld37 WHERE nommer = ? ORDER BY Nommer, Tnom, Uvlak"), {sleutel});
                if (inskr->recordCount() == 0)
                    continue;
                for (inskr->moveFirst(); !inskr->eof(); inskr->moveNext()) {
                    const int j = g.vindItem(int(inskr->integer(QStringLiteral("tnom"))));
                    if (j >= g.gAantItems)
                        continue;
                    const int soort = g.gItem[size_t(j)].besk;
                    for (int k = 1; k <= kUitvoerKolomme; ++k)
                        if (tabel[size_t(i)][size_t(k)] == soort) {
                            s.setText(r, k + 5, QStringLiteral("x"));
                            break;
                        }
                }
            }
        }
        wb->saveAs(teiken);
        wb->close();
    } catch (const workbook::Error &e) {
        desktop::boodskap(&w, T("Die uitvoer het misluk. ", "The export failed. ") + e.message(taal()));
        return false;
    } catch (const db::Error &e) {
        desktop::boodskap(&w, T("Die uitvoer het misluk. ", "The export failed. ") + e.message(taal()));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Opening in the spreadsheet program

void InvoerBlad::Redigeer()
{
    Globaal &g = G();
    if (!g.gGidsExcel.endsWith(QLatin1Char('/')))
        g.gGidsExcel += QLatin1Char('/');
    g.gExcelPad = g.gGidsExcel + g.gExcelExe;
    if (!desktop::leerBestaan(g.gExcelPad)) {
        desktop::boodskap(&w, T("U Sigbladverwerker kan nie gevind word nie.  Stel dit reg met die 'Gids' opsie.",
                                "Please set the path to your word/spreadsheet processor."));
        return;
    }
    if (!desktop::beginProgram(g.gExcelPad, {GekiesdePad()}))
        desktop::boodskap(&w, T("Die sigbladverwerker kon nie begin word nie: ", "The spreadsheet program could not be started: ")
                                  + g.gExcelPad);
}
