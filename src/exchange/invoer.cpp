#include "exchange/invoer.h"

#include "app/venster.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "data/indekse.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "platform/leer/veiligskryf.h"
#include "platform/workbook/waardes.h"
#include "exchange/aflosrye.h"
#include "exchange/invoerplan.h"
#include "exchange/sigbladuitleg.h"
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

// The stamp and a hash of the bytes: a file saved over with another of the
// same size and time is told apart too. A file that cannot be read has no
// hash, and so matches no identity taken of a readable file.
InvoerBlad::Identiteit InvoerBlad::IdentiteitVan(const QString &pad)
{
    Identiteit id;
    id.stempel = Stempel(pad);
    if (id.stempel[0] >= 0)
        id.hash = leer::Afdruk(pad);
    return id;
}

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
    Plaas(flxSpnImp, 240, 1200, 3400, 1300);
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
    m_kontrole.reset();
    flxSpnImp->hide();
    cmdIn->setEnabled(false);
    cmdInToets->setEnabled(false);
    lblSInfo->show();
}

const InvoerBlad::Kontrole *InvoerBlad::gekontroleer()
{
    if (m_kontrole && IdentiteitVan(m_kontrole->pad) == m_kontrole->identiteit)
        return &*m_kontrole;
    m_kontrole.reset();
    desktop::boodskap(&w, T("Die werkboek het verander sedert dit gekontroleer is; kontroleer dit weer.",
                            "The workbook changed since it was checked; check it again."));
    return nullptr;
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
    m_kontrole.reset();
    // The frame is hidden at rest: a check that showed it hides it again.
    const bool raamGewys = !fraImport->isHidden();
    auto herstelRaam = [&] {
        if (!raamGewys)
            fraImport->hide();
    };
    try {
        // One reading serves the check, the test and the import, as long as
        // the file stays as it was when it was read.
        Kontrole k;
        k.pad = GekiesdePad();
        const auto voor = Stempel(k.pad);
        try {
            k.waardes = LeesWerkboek(k.pad, [this](double deel) { leesVordering(deel); });
        } catch (...) {
            herstelRaam();
            throw;
        }
        herstelRaam();
        k.identiteit = IdentiteitVan(k.pad);
        // A file that changed while it was read matches nothing.
        if (k.identiteit.stempel != voor)
            k.identiteit.hash.clear();

        const workbook::Waardes &wb = k.waardes;
        // The sheets by their names or titles, with the template's
        // headings: a workbook of another layout would put its marks on
        // other items or the other sex.
        Globaal &g = G();
        const Vorm vorm = KeurVorm(wb, LeesUitleg({QDir(g.gProgGids).filePath(QStringLiteral("Span.xls")),
                                                   QDir(g.gProgGids).filePath(QStringLiteral("Team.xls"))}),
                                   taal());
        if (!vorm.spanWerkboek || !vorm.fout.isEmpty()) {
            stelOngeldig();
            if (!vorm.fout.isEmpty())
                desktop::boodskap(&w, vorm.fout);
            return false;
        }
        k.blaaie = vorm.blaaie;
        // A cell is read for its value: one that has none to read (an
        // error value, a formula without its result) is never taken for
        // an empty cell.
        if (const QString onleesbaar = Onleesbaar(wb, k.blaaie, taal()); !onleesbaar.isEmpty()) {
            stelOngeldig();
            desktop::boodskap(&w, onleesbaar);
            return false;
        }
        const QString naam = EenReelTeks(wb.text(k.blaaie.span, k.blaaie.besonderhede[kEersteDetail], 3));
        if (naam.isEmpty()) {
            stelOngeldig();
            return false;
        }
        // The abbreviation finds the team: without one a workbook would
        // take the place of another team without one.
        const int afkortRy = k.blaaie.besonderhede[kEersteDetail + 1];
        k.afkort = EenReelTeks(wb.text(k.blaaie.span, afkortRy, 3));
        if (k.afkort.trimmed().isEmpty()) {
            stelOngeldig();
            desktop::boodskap(&w, T("Die werkboek het nie 'n afkorting vir die span nie (werkblad %1, sel C%2). Tik die span se "
                                    "afkorting in C%2 en kontroleer dit weer.",
                                    "The workbook has no abbreviation for the team (worksheet %1, cell C%2). Type the team's "
                                    "abbreviation in C%2 and check it again.")
                                      .arg(k.blaaie.span)
                                      .arg(afkortRy));
            return false;
        }
        k.seuns = LysAtlete(wb, k.blaaie.seuns);
        k.dogters = LysAtlete(wb, k.blaaie.dogters);
        // Marks on a row without an athlete would be lost without a word.
        if (const QString sonder = MerkeSonderAtleet(wb, k.blaaie, k.seuns, k.dogters, taal()); !sonder.isEmpty()) {
            stelOngeldig();
            desktop::boodskap(&w, sonder);
            return false;
        }
        // One relay of one sex has one row: two rows of it would enter it
        // twice, and leave unclear which of them withdraws it.
        if (const QString dubbel = DubbelAflosse(wb, k.blaaie, taal()); !dubbel.isEmpty()) {
            stelOngeldig();
            desktop::boodskap(&w, dubbel);
            return false;
        }
        flxSpnImp->setRows(0);
        flxSpnImp->addItem({naam, k.afkort});
        flxSpnImp->addItem({T("Atlete - Manlik", "Athletes - Male"), GetalTeks(qint64(k.seuns.rye.size()))});
        flxSpnImp->addItem({T("Atlete - Vroulik", "Athletes - Female"), GetalTeks(qint64(k.dogters.rye.size()))});
        // The empty rows passed between athletes, which the import skips.
        if (!k.seuns.leeg.empty())
            flxSpnImp->addItem({T("Leë rye - Manlik", "Empty rows - Male"), RyNommers(k.seuns.leeg)});
        if (!k.dogters.leeg.empty())
            flxSpnImp->addItem({T("Leë rye - Vroulik", "Empty rows - Female"), RyNommers(k.dogters.leeg)});
        m_kontrole = std::move(k);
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
// The import: the workbook as checked, its numbers checked, the plan, the
// question, the write in one transaction.

bool InvoerBlad::VoerIn()
{
    Globaal &g = G();
    const Kontrole *k = gekontroleer();
    if (!k)
        return false;
    const bool byvoeg = optImpOv[0]->isChecked();

    fraImport->setTitle(QString());
    lblSpan->setText(k->afkort.trimmed());
    lblInUit->setText(T("Data word ingevoer vanaf:", "Data is Imported from:"));
    lblMet->setText(byvoeg ? T("Data word bygevoeg.", "Data is added.") : T("Data word oorskryf.", "Data is replaced."));
    for (QProgressBar *p : pbarInv) {
        p->setRange(0, 100);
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
    const QString nietsIn = T("Niks is ingevoer nie.", "Nothing was imported.");

    Sigblad sb = SigbladUit(k->waardes, k->blaaie, k->seuns, k->dogters);
    EenReel(sb);

    // A number that is out of range or no number stops the import before
    // anything is written.
    const Keuring keuring = Keur(sb, taal());
    if (!keuring.foute.isEmpty()) {
        const qsizetype wys = 15;
        QString t = T("Die sigblad kan nie ingevoer word nie:", "The spreadsheet cannot be imported:") + QLatin1Char('\n')
                    + QStringList(keuring.foute.mid(0, wys)).join(QLatin1Char('\n'));
        if (keuring.foute.size() > wys)
            t += QLatin1Char('\n') + T("... en nog %1.", "... and %1 more.").arg(keuring.foute.size() - wys);
        return einde(t + QLatin1Char('\n') + nietsIn);
    }

    // The team's key is its abbreviation as the team record stores it: the
    // first 6 characters.
    const QString afkort = SnyTeks(k->afkort, 6).trimmed();
    int span = 0;
    quint64 sedert = 0;
    try {
        db::Database &d = *g.dbMeet;
        const InvoerPlan plan = Beplan(d, sb, keuring, afkort, byvoeg, taal());
        if (!plan.fout.isEmpty())
            return einde(plan.fout + QLatin1Char(' ') + nietsIn);
        // The abbreviation finds the team; a workbook that names its team
        // otherwise may be another team's (an old workbook of a team whose
        // abbreviation has since gone to this one): it renames the team
        // and takes its place only when the user says so.
        const QString naam = sb.span[kEersteDetail].trimmed();
        if (!plan.nuweSpan && !naam.isEmpty() && naam.simplified().toCaseFolded() != plan.spanNaam.simplified().toCaseFolded()) {
            QString vra = T("Die afkorting \"%1\" van die werkboek behoort aan die span \"%2\" (nommer %3), maar die werkboek "
                            "noem sy span \"%4\".",
                            "The workbook's abbreviation \"%1\" belongs to the team \"%2\" (number %3), but the workbook "
                            "names its team \"%4\".")
                              .arg(afkort, plan.spanNaam.trimmed(), QString::number(plan.span), naam);
            if (plan.naamVan.nommer != 0)
                vra += QLatin1Char(' ')
                       + T("\"%1\" is die naam van 'n ander span (nommer %2): die werkboek kan dié span s'n wees.",
                           "\"%1\" is the name of another team (number %2): the workbook may be that team's.")
                             .arg(plan.naamVan.naam.trimmed(), QString::number(plan.naamVan.nommer));
            vra += QLatin1Char(' ')
                   + T("As u voortgaan, word die werkboek op \"%1\" ingevoer, wat dan die naam \"%2\" kry. Wil u voortgaan?",
                       "If you continue, the workbook is imported onto \"%1\", which then gets the name \"%2\". Do you want "
                       "to continue?")
                         .arg(plan.spanNaam.trimmed(), naam);
            if (desktop::boodskap(&w, vra, desktop::Knoppies::YesNo) != desktop::Antwoord::Yes)
                return einde(QString());
        }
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
        // What is written is planned again from the rows as they stand now,
        // inside the transaction: it must be what was asked about.
        if (!(Beplan(d, sb, keuring, afkort, byvoeg, taal()) == plan))
            return einde(T("Die span se data het intussen verander. ", "The team's data changed meanwhile. ") + nietsIn
                         + T(" Voer die werkboek weer in.", " Import the workbook again."));
        span = plan.span;
        SkryfPlan(d, sb, plan, [this](int bar, int waarde, int maks) {
            pbarInv[size_t(bar)]->setMaximum(maks);
            pbarInv[size_t(bar)]->setValue(waarde);
        });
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
    if (!keuring.oorgeslaan.isEmpty())
        desktop::boodskap(&w, T("Rye sonder ouderdom is oorgeslaan: ", "Rows without an age were skipped: ")
                                  + keuring.oorgeslaan.join(QStringLiteral("; ")) + QLatin1Char('.'));
    return true;
}

// ---------------------------------------------------------------------------
// The item-count test

void InvoerBlad::ToetsItems()
{
    const Kontrole *k = gekontroleer();
    if (!k)
        return;
    fraToets->show();
    fraToets->raise();
    fraToets->repaint();
    flxInToets->setRows(1);
    const workbook::Waardes &wb = k->waardes;
    for (int geslag = 0; geslag < 2; ++geslag) {
        const QString letter = geslag == 0 ? T("S", "B") : T("M", "G");
        const int blad = geslag == 0 ? k->blaaie.seuns : k->blaaie.dogters;
        for (int ry : (geslag == 0 ? k->seuns : k->dogters).rye) {
            flxInToets->addItem({});
            const int r = flxInToets->rows() - 1;
            flxInToets->setRow(r);
            int items = 0;
            flxInToets->setText(r, 0, letter);
            const QString b = wb.text(blad, ry, 2);
            if (!b.isEmpty()) {
                flxInToets->setText(r, 1, QString::number(TeksGetal(b)));
                flxInToets->setText(r, 2, wb.text(blad, ry, 3));
                flxInToets->setText(r, 3, wb.text(blad, ry, 4));
                for (int kol = 1; kol <= kToetsKolomme; ++kol)
                    items += wb.text(blad, ry, kol + 5).isEmpty() ? 0 : 1;
            }
            flxInToets->setText(r, 4, QString::number(items));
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
    // The spreadsheet program may change the workbook: a check made before
    // no longer holds for it.
    if (m_kontrole && m_kontrole->pad == GekiesdePad())
        m_kontrole.reset();
    if (!desktop::beginProgram(g.gExcelPad, {GekiesdePad()}))
        desktop::fout(&w, T("Die sigbladverwerker kon nie begin word nie: ", "The spreadsheet program could not be started: ")
                                  + g.gExcelPad);
}
