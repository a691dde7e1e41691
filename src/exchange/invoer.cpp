#include "exchange/invoer.h"

#include "app/venster.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "data/indekse.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "platform/workbook/waardes.h"
#include "exchange/invoerplan.h"
#include "exchange/spansigblad.h"
#include "teams/spanne.h"

#include <QCoreApplication>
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

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include <sys/stat.h>

using namespace spansigblad;

namespace {

// What tells a file unchanged: its size and its time of change, to the
// nanosecond; a file that is gone has size -1.
std::array<qint64, 3> Stempel(const QString &pad)
{
    struct stat st {};
    if (::stat(QFile::encodeName(pad).constData(), &st) != 0)
        return {-1, 0, 0};
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec)};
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
    if (f != m_gids) {
        // The checked workbook is not in the new folder: nothing to import
        // or test until a file of it is chosen.
        m_gekies.clear();
        cmdIn->setEnabled(false);
        cmdInToets->setEnabled(false);
    }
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

std::shared_ptr<const workbook::Waardes> InvoerBlad::leesWaardes()
{
    const QString pad = GekiesdePad();
    const auto voor = Stempel(pad);
    m_waardes.reset();
    auto w = std::make_shared<const workbook::Waardes>(LeesWerkboek(pad, [this](double deel) { leesVordering(deel); }));
    // A file that changed while it was read is read again next time.
    if (Stempel(pad) == voor) {
        m_waardes = w;
        m_waardesPad = pad;
        m_stempel = voor;
    }
    return w;
}

std::shared_ptr<const workbook::Waardes> InvoerBlad::waardes()
{
    if (m_waardes && m_waardesPad == GekiesdePad() && Stempel(m_waardesPad) == m_stempel)
        return m_waardes;
    return leesWaardes();
}

void InvoerBlad::leesVordering(double deel)
{
    // A check that takes a while shows the import frame with its bars.
    if (fraImport->isHidden()) {
        lblInUit->setText(T("Data word gelees vanaf:", "Data is read from:"));
        lblSpan->clear();
        lblMet->clear();
        fraImport->show();
    }
    for (size_t i = 0; i < pbarInv.size(); ++i) {
        pbarInv[i]->setRange(0, 100);
        pbarInv[i]->setValue(int(std::clamp(deel * 3 - double(i), 0.0, 1.0) * 100));
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool InvoerBlad::Kontroleer()
{
    txtFileIO->setText(m_gekies);
    lblInv->setText(m_gekies);
    // The frame is hidden at rest: a check that showed it hides it again.
    const bool raamGewys = !fraImport->isHidden();
    auto herstelRaam = [&] {
        if (!raamGewys)
            fraImport->hide();
    };
    try {
        // One reading serves the check, the test and the import: C5 and C6
        // of sheet 2 decide, the names and ages of sheets 4 and 5 count.
        std::shared_ptr<const workbook::Waardes> wb;
        try {
            wb = leesWaardes();
        } catch (...) {
            herstelRaam();
            throw;
        }
        herstelRaam();
        const QString naam = EenReelTeks(wb->text(2, 5, 3));
        if (naam.isEmpty()) {
            m_waardes.reset();
            stelOngeldig();
            return false;
        }
        const QString afkort = EenReelTeks(wb->text(2, 6, 3));
        const int seuns = TelAtlete(*wb, 4);
        const int dogters = TelAtlete(*wb, 5);
        flxSpnImp->setRows(0);
        flxSpnImp->addItem({naam, afkort});
        flxSpnImp->addItem({T("Atlete - Manlik", "Athletes - Male"), GetalTeks(qint64(seuns))});
        flxSpnImp->addItem({T("Atlete - Vroulik", "Athletes - Female"), GetalTeks(qint64(dogters))});
        flxSpnImp->show();
        lblSInfo->hide();
        cmdIn->setEnabled(true);
        cmdInToets->setEnabled(true);
        return true;
    } catch (const workbook::Error &e) {
        stelOngeldig();
        // A workbook too large to read says why; others only show the
        // notice.
        if (e.kind() == workbook::Error::TooLarge)
            desktop::fout(&w, e.message(taal()));
        return false;
    }
}

// ---------------------------------------------------------------------------
// The import

bool InvoerBlad::VoerIn()
{
    Globaal &g = G();
    // The team's key is its abbreviation as the team record stores it: the
    // first 6 characters.
    const QString afkort = SnyTeks(flxSpnImp->text(0, 1), 6).trimmed();
    const int aantalS = std::max(0, int(TeksGetal(flxSpnImp->text(1, 1))));
    const int aantalM = std::max(0, int(TeksGetal(flxSpnImp->text(2, 1))));
    const bool byvoeg = optImpOv[0]->isChecked();

    fraImport->setTitle(QString());
    lblSpan->setText(flxSpnImp->text(0, 1).trimmed());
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
            desktop::fout(&w, fout);
        return fout.isEmpty();
    };
    const QString nietsIn = T(" Niks is ingevoer nie.", " Nothing was imported.");

    // Everything the workbook holds is read first (or taken from the check
    // of the same unchanged file): a workbook that cannot be read changes
    // nothing.
    Sigblad sb;
    try {
        sb = SigbladUit(*waardes(), aantalS, aantalM);
        EenReel(sb);
    } catch (const workbook::Error &e) {
        return einde(T("Die sigblad kan nie ingevoer word nie. ", "The spreadsheet cannot be imported. ") + e.message(taal())
                     + T(" Niks is verander nie.", " Nothing was changed."));
    }
    for (QProgressBar *p : pbarInv) {
        p->setRange(0, 100);
        p->setValue(0);
    }

    // The numbers of every athlete row are checked before anything is
    // written: one that is out of range or no number stops the import.
    struct Nommers {
        double oud = 0;
        QVariant bnom;
    };
    std::vector<Nommers> nommers[2];
    QStringList foute, oorgeslaan;
    for (int blad = 0; blad < 2; ++blad) {
        const QString bladNaam = blad == 0 ? T("werkblad 4 (Manlik)", "worksheet 4 (Male)")
                                           : T("werkblad 5 (Vroulik)", "worksheet 5 (Female)");
        const std::vector<AtleetRy> &lys = blad == 0 ? sb.seuns : sb.dogters;
        for (const AtleetRy &a : lys) {
            Nommers n;
            auto waar = [&](const char *kol) {
                return T("%1, ry %2, kolom %3: ", "%1, row %2, column %3: ").arg(bladNaam).arg(a.ry).arg(QLatin1String(kol));
            };
            if (a.leeg()) {
                if (a.naam())
                    oorgeslaan << T("%1, ry %2", "%1, row %2").arg(bladNaam).arg(a.ry);
            } else {
                const GetalInvoer oud = LeesGetal(a.B, 0, kMaksOud);
                if (oud.ok())
                    n.oud = oud.waarde;
                else
                    foute << waar("B") + GetalFoutTeks(oud, T("Ouderdom", "Age"), 0, kMaksOud, taal());
                if (!a.A.trimmed().isEmpty()) {
                    const GetalInvoer bnom = LeesGetal(a.A, 0, kMaksBnom, true);
                    if (bnom.ok())
                        n.bnom = qint64(bnom.waarde);
                    else
                        foute << waar("A") + GetalFoutTeks(bnom, T("Nommer", "Number"), 0, kMaksBnom, taal());
                }
            }
            nommers[blad].push_back(n);
        }
    }
    // The relays' seed times that the import would store are checked as
    // the team form checks a typed one.
    for (int r = 3; r <= 22; ++r) {
        const AflosRy &a = sb.aflos[size_t(r)];
        const double oud = TeksGetal(a.C);
        int laaste = 0;
        if (!a.D.isEmpty() && OudRy(g.gItemKolomM, oud) != 0)
            laaste = kLaasteAflosKolS;
        else if (!a.E.isEmpty() && OudRy(g.gItemKolomV, oud) != 0)
            laaste = kLaasteAflosKolM;
        for (int kol = kEersteAflosKol; kol <= laaste; ++kol) {
            const PBInvoer tyd = KeurPBTyd(a.sel[size_t(kol)], true, taal(), std::numeric_limits<int>::max());
            if (!tyd.ok())
                foute << T("werkblad 3, ry %1, kolom %2: ", "worksheet 3, row %1, column %2: ").arg(r).arg(workbook::KolomLetters(kol))
                             + GetalFoutTeks(tyd.getal, T("Die PB", "The PB"), 0, kMaksPB, taal());
        }
    }
    if (!foute.isEmpty()) {
        const qsizetype wys = 15;
        QString t = T("Die sigblad kan nie ingevoer word nie:", "The spreadsheet cannot be imported:") + QLatin1Char('\n')
                    + QStringList(foute.mid(0, wys)).join(QLatin1Char('\n'));
        if (foute.size() > wys)
            t += QLatin1Char('\n') + T("... en nog %1.", "... and %1 more.").arg(foute.size() - wys);
        return einde(t + QLatin1Char('\n') + nietsIn.trimmed());
    }

    int span = 0;
    quint64 sedert = 0;
    try {
        db::Database &d = *g.dbMeet;

        // The team: found by its abbreviation as it is stored (its first 6
        // characters, blanks around it ignored), else a new team numbered
        // above the highest.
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

        const InvoerPlan plan = Beplan(d, sb, span, byvoeg, taal());
        if (!plan.fout.isEmpty())
            return einde(plan.fout + nietsIn);
        if (plan.uitslae > 0
            && desktop::boodskap(&w,
                                 T("Hierdie invoer verwyder %1 inskrywings wat reeds uitslae het. Wil u voortgaan?",
                                   "This import removes %1 entries that already have results. Do you want to continue?")
                                     .arg(plan.uitslae),
                                 desktop::Knoppies::YesNo)
                   != desktop::Antwoord::Yes)
            return einde(QString());

        sedert = d.changeSeq();
        db::Transaction t(d);

        // Team record.
        const auto &c = sb.span;
        const QVariantList velde{SnyTeks(c[5].trimmed(), kMaksTeks), SnyTeks(c[6], 6), SnyTeks(c[7], 25), SnyTeks(c[8], 25),
                                 SnyTeks(c[9], 25), SnyTeks(c[10], 25), SnyTeks(c[11], 4), SnyTeks(c[12], 15),
                                 SnyTeks(c[13], 25), SnyTeks(c[14], 15), SnyTeks(c[15], 50)};
        if (nuut) {
            QVariantList p{span, 1};
            p << velde;
            d.execute(QStringLiteral("INSERT INTO Atld20 (nommer, Vrgee, Naam, Afkort, Bestuurder, Adres1, Adres2, Plek, "
                                     "Pkode, Tel, Fax, Self, Epos) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                      p);
        } else {
            QVariantList p = velde;
            p << span;
            // A field the workbook leaves empty that is empty in the team
            // record stays as it is (no value stays no value).
            QStringList stel;
            for (const char *f : {"Naam", "Afkort", "Bestuurder", "Adres1", "Adres2", "Plek", "Pkode", "Tel", "Fax", "Self", "Epos"})
                stel << QStringLiteral("%1 = COALESCE(NULLIF(?, ''), CASE WHEN %1 IS NULL THEN NULL ELSE '' END)").arg(QLatin1String(f));
            d.execute(QStringLiteral("UPDATE Atld20 SET ") + stel.join(QStringLiteral(", ")) + QStringLiteral(" WHERE nommer = ?"), p);
        }

        // What goes: entries, relay entries and athletes that the workbook
        // no longer holds.
        // (Each statement that runs per row is prepared once.)
        if (!plan.wegInskrywings.empty()) {
            db::Statement weg(d, QStringLiteral("DELETE FROM Atld37 WHERE rowid = ?"));
            for (qint64 id : plan.wegInskrywings)
                weg.execute({id});
        }
        if (!plan.wegAflosse.empty()) {
            db::Statement weg(d, QStringLiteral("DELETE FROM Atld28 WHERE rowid = ?"));
            for (qint64 id : plan.wegAflosse)
                weg.execute({id});
        }
        if (!plan.wegAtlete.empty()) {
            db::Statement weg(d, QStringLiteral("DELETE FROM Atld30 WHERE SpanNo = ? AND nommer = ?"));
            for (int n : plan.wegAtlete)
                weg.execute({span, n});
        }
        // The entry round of each item, found once.
        std::map<int, int> vlakke;
        auto vlak = [&vlakke](int tnom) {
            const auto it = vlakke.find(tnom);
            return it != vlakke.end() ? it->second : (vlakke[tnom] = IntreeVlak(tnom));
        };

        // Relay entries of sheet 3.
        pbarInv[0]->setMaximum(20);
        pbarInv[0]->setValue(20);
        if (!plan.aflosse.empty()) {
            db::Statement wysig(d, QStringLiteral("UPDATE Atld28 SET PB1 = ?, PB2 = ? WHERE nommer = ? AND tnom = ?"));
            db::Statement voegBy(d, QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, "
                                                   "Uvlak, PB1, PB2) VALUES (?,?,0,0,0,0,0,0,?,?,?)"));
            for (const InvoerPlan::Aflos &a : plan.aflosse) {
                if (a.rowid >= 0)
                    wysig.execute({a.pb1, a.pb2, span, a.tnom});
                else
                    voegBy.execute({span, a.tnom, vlak(a.tnom), a.pb1, a.pb2});
            }
        }

        // Athletes of sheets 4 and 5 with their entries.
        db::Statement wysigAtleet(d, QStringLiteral("UPDATE Atld30 SET Naam = ?, Van = ?, ID = ?, Bnom = ?, Oud = ? "
                                                    "WHERE SpanNo = ? AND nommer = ?"));
        db::Statement nuweAtleet(d, QStringLiteral("INSERT INTO Atld30 (nommer, Naam, Van, ID, Bnom, SpanNo, SM, Oud) "
                                                   "VALUES (?,?,?,?,?,?,?,?)"));
        db::Statement nuweInskrywing(d, QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, "
                                                       "Wind, Uvlak, PB1, PB2) VALUES (?,?,0,0,0,0,0,0,0,?,'0',0)"));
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
                const InvoerPlan::Atleet &pa = plan.atlete[size_t(blad)][r];
                if (a.leeg())
                    continue;
                const double oud = nommers[blad][r].oud;
                const QVariantList waardes{SnyTeks(a.C, kMaksTeks), SnyTeks(a.D, kMaksTeks), SnyTeks(a.E, kMaksTeks),
                                           nommers[blad][r].bnom, qint64(std::llround(oud))};
                if (pa.bestaan) {
                    // The athlete stays under its number; a field the
                    // workbook leaves empty keeps an empty value as it was.
                    QVariantList p;
                    for (int i = 0; i < waardes.size(); ++i)
                        p << (waardes[i].toString().isEmpty() && pa.ou[i].toString().isEmpty() ? pa.ou[i] : waardes[i]);
                    p << span << pa.nommer;
                    wysigAtleet.execute(p);
                } else {
                    QVariantList p{pa.nommer};
                    p << waardes.mid(0, 4) << span << sm << waardes[4];
                    nuweAtleet.execute(p);
                }
                const int sleutel = AtleetSleutel(span, pa.nommer);
                for (int tnom : pa.nuweItems)
                    nuweInskrywing.execute({sleutel, tnom, vlak(tnom)});
            }
        }
        t.commit();
    } catch (const db::Error &e) {
        // The file may still be unreadable (locked): a re-read that fails
        // is owed to the next use and must not escape this handler.
        for (auto *rs : {g.rsAtld20.get(), g.rsAtld28.get(), g.rsAtld30.get(), g.rsAtld37.get()})
            if (rs && rs->isOpen())
                rs->tryRequery();
        return einde(T("Die invoer het misluk. ", "The import failed. ") + e.message(taal(), true));
    }

    // Only the imported team's rows are read again; when the file cannot be
    // read now, the four are read again on their next use.
    try {
        VerfrisSpan(span, sedert);
    } catch (const db::Error &e) {
        for (auto *rs : {g.rsAtld20.get(), g.rsAtld28.get(), g.rsAtld30.get(), g.rsAtld37.get()})
            if (rs && rs->isOpen())
                rs->tryRequery();
        desktop::fout(&w, e.message(taal()));
    }
    w.VulAlles();
    einde(QString());
    if (!oorgeslaan.isEmpty())
        desktop::boodskap(&w, T("Rye sonder ouderdom is oorgeslaan: ", "Rows without an age were skipped: ")
                                  + oorgeslaan.join(QStringLiteral("; ")) + QLatin1Char('.'));
    return true;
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

    std::shared_ptr<const workbook::Waardes> wb;
    try {
        const bool was = !fraImport->isHidden();
        wb = waardes();
        if (!was)
            fraImport->hide();
    } catch (const workbook::Error &e) {
        fraImport->hide();
        desktop::fout(&w, e.message(taal()));
    }
    for (int blad = 0; blad < 2; ++blad) {
        const QString letter = blad == 0 ? T("S", "B") : T("M", "G");
        for (int r = 1; r <= aantal[blad]; ++r) {
            flxInToets->addItem({});
            const int ry = flxInToets->rows() - 1;
            flxInToets->setRow(ry);
            int items = 0;
            flxInToets->setText(ry, 0, letter);
            if (wb) {
                const QString b = wb->text(blad + 4, r + 2, 2);
                if (!b.isEmpty()) {
                    flxInToets->setText(ry, 1, QString::number(TeksGetal(b)));
                    flxInToets->setText(ry, 2, wb->text(blad + 4, r + 2, 3));
                    flxInToets->setText(ry, 3, wb->text(blad + 4, r + 2, 4));
                    for (int k = 1; k <= kToetsKolomme; ++k)
                        items += wb->text(blad + 4, r + 2, k + 5).isEmpty() ? 0 : 1;
                }
            }
            flxInToets->setText(ry, 4, QString::number(items));
        }
    }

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
        desktop::fout(&w, T("Die sigbladverwerker kon nie begin word nie: ", "The spreadsheet program could not be started: ")
                                  + g.gExcelPad);
}
