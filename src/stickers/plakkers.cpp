#include "stickers/plakkers.h"

#include "app/venster.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "data/indekse.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "platform/printdoc/dokument.h"
#include "platform/printdoc/uitleg.h"
#include "report/frmpp.h"
#include "sheets/sigblad.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

const char *const kVelde[9] = {"Aantal", "Links", "Wydte", "Regs", "Bo", "Hoog", "Onder", "Bladsy", "Font"};

// A number in its plain decimal form (0, 1.5, 6).
QString Desimaal(double v)
{
    return QString::number(v, 'g', 15);
}

// A count from a layout value: its whole part.
int Heel(double v)
{
    if (!std::isfinite(v))
        return 0;
    return int(std::clamp(std::trunc(v), -1.0e6, 1.0e6));
}

// Twips of the preview, kept to what a widget can take.
int Twips(double v)
{
    if (!std::isfinite(v))
        return 0;
    return int(std::clamp(v, -1.0e6, 1.0e6));
}

// The largest spaces and sizes of a layout: a space or a label as wide as
// the paper (A4, 21 cm), the space above as high as the paper (33 units of
// 500 twips), a font of an inch.
constexpr double kMaksCm = 21;
constexpr double kMaksBo = 33;
constexpr double kMaksFont = 72;

// The page of the sticker sheet and its test sheet: no side margins, the
// space above as the top margin (500 twips a unit), and no bottom margin, so
// that a layout that fits the paper keeps all its label rows on it.
void StelBladsy(printdoc::Dokument &vsp, double bo)
{
    vsp.KantlynLinks(0);
    vsp.KantlynBo(Twips(500 * std::max(0.0, bo)));
    vsp.KantlynRegs(0);
    vsp.KantlynOnder(0);
    vsp.Bladsyrigting(0);
    vsp.Vetdruk(false);
}

// A sticker's line as one line of its label: a line wider than the label is
// cut (between characters as a reader counts them), so that no label row
// grows taller than its lines and the page keeps the rows it was given.
QString PasInEtiket(const QString &teks, const printdoc::uitleg::Maat &m, double binne)
{
    const QString t = EenReelTeks(teks);
    if (binne <= 0 || m.meet(t) <= binne)
        return t;
    qsizetype pas = 0, te = t.size(); // the first `pas` characters fit, `te` do not
    while (te - pas > 1) {
        const qsizetype mid = (pas + te) / 2;
        if (m.meet(SnyTeks(t, int(mid))) <= binne)
            pas = mid;
        else
            te = mid;
    }
    return SnyTeks(t, int(pas));
}

} // namespace

PlakkerBlad::PlakkerBlad(HoofVenster &venster) : Blad(venster)
{
    QWidget *b = w.blad(5);
    // The sticker sheet reads the list: before any document is built, it
    // takes in what is stored.
    NeemOokIn(this, [this] { NeemIn(); });

    // --- the athlete list -------------------------------------------------
    flxAplk = Noem(new grid::Grid(b), QStringLiteral("flxAplk"));
    flxAplk->setCols(5);
    flxAplk->setText(0, 0, QStringLiteral("Atleet"));
    flxAplk->setText(0, 1, T("G - O/", "G - O"));
    flxAplk->setText(0, 3, QStringLiteral("Atleet"));
    flxAplk->setText(0, 4, QStringLiteral("Abs"));
    flxAplk->setColWidth(0, 1695);
    flxAplk->setColWidth(1, en() ? 450 : 810);
    flxAplk->setColWidth(2, 195);
    flxAplk->setColWidth(3, 540);
    flxAplk->setColWidth(4, 540);
    flxAplk->setColHidden(3, true);
    flxAplk->setColHidden(4, true);
    // Only the mark column is worth typing into: anything typed there marks
    // the row.
    flxAplk->setEditable(true);
    for (int c = 0; c < 5; ++c)
        flxAplk->setColEditable(c, c == 2);
    {
        QFont f = flxAplk->font();
        f.setFamily(QStringLiteral("Arial Narrow"));
        flxAplk->setFont(f);
        QTableView *v = flxAplk->view();
        v->setAlternatingRowColors(true);
        QPalette pal = v->palette();
        pal.setColor(QPalette::AlternateBase, QColor(192, 255, 192));
        v->setPalette(pal);
    }
    Plaas(flxAplk, 3000, 360, 4200, 7320);

    cmdPMerk = Noem(new QPushButton(T("Merk Atlete", "Mark Athletes"), b), QStringLiteral("cmdPMerk"));
    cmdPMerk->setToolTip(T("Merk atlete", "Mark/Unmark athletes"));
    Plaas(cmdPMerk, 3000, 7740, 1800, 375);
    connect(cmdPMerk, &QPushButton::clicked, this, [this] { MerkAlleAtlete(); });
    connect(flxAplk, &grid::Grid::click, this, [this] { MerkPlakAtleet(); });

    // --- the sticker sheet ------------------------------------------------
    chkID = Noem(new QCheckBox(T("ID Nommer", "ID Number"), b), QStringLiteral("chkID"));
    Plaas(chkID, 7440, 360, 1680, 285);
    chkTyd = Noem(new QCheckBox(T("Voeg item tye by", "Add event times"), b), QStringLiteral("chkTyd"));
    chkTyd->setToolTip(T("Voeg tyd op die program by", "Add the program time to the event"));
    Plaas(chkTyd, 7440, 720, 1680, 285);
    cmdPDruk = Noem(new QPushButton(T("&Vertoon Plakkers", "Display Stickers"), b), QStringLiteral("cmdPDruk"));
    cmdPDruk->setToolTip(T("Vertoon die drukstuk van die plakkers", "Display stickers for the marked athletes"));
    Plaas(cmdPDruk, 7440, 1200, 1680, 375);
    connect(cmdPDruk, &QPushButton::clicked, this, [this] { DrukPlakkers(); });
    cmdWord = Noem(new QPushButton(T("&Redigeer Data", "Edit Data"), b), QStringLiteral("cmdWord"));
    cmdWord->setToolTip(T("Maak die verslag oop met u Woordverwerker", "Edit the dilsplayed stickers"));
    Plaas(cmdWord, 7440, 1680, 1680, 375);
    connect(cmdWord, &QPushButton::clicked, this, [this] { OpenInWoordverwerker(); });

    // --- the layout -------------------------------------------------------
    flxPlak = Noem(new grid::Grid(b), QStringLiteral("flxPlak"));
    flxPlak->setFixedRows(0);
    flxPlak->setCols(3);
    flxPlak->setRows(9);
    flxPlak->setFixedCols(2);
    flxPlak->setColWidth(0, 1425);
    flxPlak->setColWidth(1, 495);
    flxPlak->setColWidth(2, 495);
    flxPlak->setColAlignment(0, grid::Belyning::Regs);
    flxPlak->setColAlignment(2, grid::Belyning::Links);
    flxPlak->setEditable(true);
    const char *const af[9][2] = {{"Aantal/lyn", ""}, {"Spasie links", "(cm)"}, {"Wydte", "(cm)"},
                                  {"Spasie regs", "(cm)"}, {"Spasie bokant", "(cm)"}, {"Hoogte", "lyne"},
                                  {"Lyne tussen rye", "lyne"}, {"Aantal/Bladsy", ""}, {"Font grootte", "8-12"}};
    const char *const en[9][2] = {{"Number/line", ""}, {"Space left", "(cm)"}, {"Width", "(cm)"},
                                  {"Space right", "(cm)"}, {"Space above", "(cm)"}, {"Height", "lines"},
                                  {"Between rows", "lines"}, {"Number/Page", ""}, {"Font Size", "8-12"}};
    for (int r = 0; r < 9; ++r) {
        flxPlak->setText(r, 0, T(af[r][0], en[r][0]));
        flxPlak->setText(r, 1, T(af[r][1], en[r][1]));
    }
    Plaas(flxPlak, 9240, 360, 2520, 2400);
    // The check runs when the user moves to another cell and after each
    // finished edit, so a typed value is never used or stored unchecked.
    connect(flxPlak, &grid::Grid::selChange, this, [this] { PlUitleg(); });
    connect(flxPlak, &grid::Grid::afterEdit, this, [this](int, int) { PlUitleg(); });

    cmdPToets = Noem(new QPushButton(T("&Toets Uitleg", "Test Structure"), b), QStringLiteral("cmdPToets"));
    cmdPToets->setToolTip(T("Toets die plakker instellings ", "Test the settings above"));
    Plaas(cmdPToets, 12000, 360, 1800, 375);
    connect(cmdPToets, &QPushButton::clicked, this, [this] { ToetsUitleg(); });
    cmdPsave = Noem(new QPushButton(T("&Stoor Uitleg", "Save Structure"), b), QStringLiteral("cmdPsave"));
    cmdPsave->setToolTip(T("Stoor die plakker instellings", "Save the settings for future use"));
    Plaas(cmdPsave, 12000, 840, 1800, 375);
    connect(cmdPsave, &QPushButton::clicked, this, [this] { StoorUitleg(); });

    FraPlUitleg = Noem(new QGroupBox(T(" Plakker uitleg ", " Sticker Structure "), b), QStringLiteral("FraPlUitleg"));
    FraPlUitleg->setStyleSheet(QStringLiteral("QGroupBox { background: white; }"));
    Plaas(FraPlUitleg, 9240, 3000, 4095, 2850);
    for (int i = 0; i < 6; ++i) {
        picS[i] = Noem(new QFrame(FraPlUitleg), QStringLiteral("picS(%1)").arg(i));
        picS[i]->setAutoFillBackground(true);
        QPalette pal = picS[i]->palette();
        pal.setColor(QPalette::Window, QColor(128, 255, 128));
        picS[i]->setPalette(pal);
        picS[i]->setStyleSheet(QStringLiteral("background: rgb(128, 255, 128);"));
    }

    pbarPlak = Noem(new QProgressBar(b), QStringLiteral("pbarPlak"));
    pbarPlak->setTextVisible(false);
    pbarPlak->setVisible(false);
    Plaas(pbarPlak, 9240, 6120, 4095, 255);
}

// ---------------------------------------------------------------------------
// Layout

void PlakkerBlad::LaaiUitleg()
{
    auto &rs = G().rsMeasure;
    if (!rs || rs->recordCount() == 0)
        return;
    rs->moveFirst();
    for (int r = 0; r < 9; ++r) {
        const QString veld = QString::fromLatin1(kVelde[r]);
        if (rs->hasField(veld))
            flxPlak->setText(r, 2, rs->text(veld));
    }
    // What the suite's other program stored is bounded without a word: the
    // start-up tells nothing, and a window loaded out of sight would tell it
    // in its own language.
    Begrens(false);
}

double PlakkerBlad::Waarde(int ry) const
{
    QString t = flxPlak->text(ry, 2);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return TeksGetal(t);
}

PlakkerBlad::Vorm PlakkerBlad::LeesVorm() const
{
    Vorm v;
    const double aantalW = std::max(1.0, Waarde(Aantal));
    v.aantal = std::clamp(Heel(aantalW), 1, 3);
    const double links = std::max(0.0, Waarde(Links));
    v.wydte = std::max(0.0, Waarde(Wydte));
    const double regs = std::max(0.0, Waarde(Regs));
    v.bo = std::max(0.0, Waarde(Bo));
    v.hoog = std::max(0, Heel(Waarde(Hoog)));
    v.onder = std::max(0, Heel(Waarde(Onder)));
    // Label rows a page holds: the whole part of Number/Page over
    // Number/line, and at least one, so that no page is left empty.
    v.perBladsy = std::max(1, Heel(Waarde(Bladsy) / aantalW));
    v.font = std::max(1.0, Waarde(Font));
    v.formaat = PlakFormaat(v.aantal, Desimaal(links), Desimaal(v.wydte), Desimaal(regs));
    return v;
}

bool PlakkerBlad::PasOpPapier(const Vorm &v)
{
    const int rye = v.perBladsy * (v.hoog + v.onder + 1) + 1;
    const double bo = std::max(0, Twips(500 * v.bo));
    const double hoogte = bo + rye * printdoc::RyHoogte(v.font);
    const double papier = printdoc::PapierHoogte();
    if (hoogte > papier + 0.5) {
        desktop::boodskap(&w, T(QStringLiteral("Die plakker uitleg pas nie op die papier nie: %1 rye plakkers van %2 lyne "
                                               "elk by font %3 vra %4 cm, maar die bladsy is %5 cm hoog. Verminder "
                                               "\"Aantal/Bladsy\", \"Hoogte\", \"Lyne tussen rye\", \"Spasie bokant\" "
                                               "of die font grootte."),
                                QStringLiteral("The sticker layout does not fit the paper: %1 label rows of %2 lines "
                                               "each at font %3 need %4 cm, but the page is %5 cm high. Lower "
                                               "\"Number/Page\", \"Height\", \"Between rows\", \"Space above\" "
                                               "or the font size."))
                                  .arg(v.perBladsy)
                                  .arg(rye / v.perBladsy)
                                  .arg(Desimaal(v.font))
                                  .arg(hoogte / 567.0, 0, 'f', 1)
                                  .arg(papier / 567.0, 0, 'f', 1));
        return false;
    }
    // The sheet has no side margins: the label row may be as wide as the
    // paper, and no wider (the page would narrow every label to fit).
    // Each column's width is rounded to a whole twip: labels that fill the
    // 21 cm exactly (three of 7 cm) fit.
    double wydte = 0;
    const QList<printdoc::KolomSpek> kolomme = printdoc::LeesTabelFormaat(v.formaat);
    for (const printdoc::KolomSpek &k : kolomme)
        wydte += k.wydte;
    const double papierWydte = printdoc::uitleg::A4Wydte;
    if (wydte > papierWydte + kolomme.size()) {
        desktop::boodskap(&w, T(QStringLiteral("Die plakker uitleg pas nie op die papier nie: %1 plakkers van %2 cm "
                                               "langs mekaar vra met hul spasies %3 cm, maar die bladsy is %4 cm breed. "
                                               "Verminder \"Aantal/lyn\", \"Spasie links\", \"Wydte\" of \"Spasie regs\"."),
                                QStringLiteral("The sticker layout does not fit the paper: %1 labels of %2 cm side by "
                                               "side need %3 cm with their spaces, but the page is %4 cm wide. Lower "
                                               "\"Number/line\", \"Space left\", \"Width\" or \"Space right\"."))
                                  .arg(v.aantal)
                                  .arg(Desimaal(v.wydte))
                                  .arg(wydte / 567.0, 0, 'f', 1)
                                  .arg(papierWydte / 567.0, 0, 'f', 1));
        return false;
    }
    return true;
}

void PlakkerBlad::PlUitleg()
{
    Begrens(true);

    const double aantal = Waarde(Aantal);
    const double links = Waarde(Links);
    const double wydte = Waarde(Wydte);
    const double regs = Waarde(Regs);
    const double bo = Waarde(Bo);
    const double hoog = Waarde(Hoog);
    const double onder = Waarde(Onder);

    picS[0]->setVisible(true);
    picS[3]->setVisible(true);
    picS[1]->setVisible(aantal >= 2);
    picS[4]->setVisible(aantal >= 2);
    picS[2]->setVisible(aantal >= 3);
    picS[5]->setVisible(aantal >= 3);

    const int h = Twips(75 * hoog);
    const int wd = Twips(200 * wydte);
    const int bo1 = Twips(75 * bo + 400);
    const int bo2 = Twips(75 * (bo + hoog + onder) + 400);
    const int l0 = Twips(200 * links);
    const int l1 = Twips(200 * links + 200 * wydte + 200 * regs);
    const int l2 = Twips(200 * links + 2 * 200 * wydte + 2 * 200 * regs);
    const int lefts[3] = {l0, l1, l2};
    for (int i = 0; i < 3; ++i) {
        Plaas(picS[i], lefts[i], bo1, wd, h);
        Plaas(picS[i + 3], lefts[i], bo2, wd, h);
    }
}

void PlakkerBlad::Begrens(bool meld)
{
    struct Grens {
        int ry;
        bool onder; // true: below the bound, false: above it
        double grens;
    };
    static const Grens kGrense[12] = {{Aantal, true, 1},  {Aantal, false, 3}, {Links, true, 0},  {Wydte, true, 3},
                                      {Regs, true, 0},    {Bo, true, 0},      {Hoog, true, 5},   {Hoog, false, 15},
                                      {Onder, true, 0},   {Onder, false, 15}, {Bladsy, true, 1}, {Font, true, 5}};
    // The row takes its bound and, when `meld`, the user is told in the
    // texts given (%1 what the row held, %2 the row's name, %3 the bound).
    auto opGrens = [&](const Grens &g, const QString &af, const QString &en) {
        const QString oud = flxPlak->text(g.ry, 2);
        flxPlak->setText(g.ry, 2, Desimaal(g.grens));
        if (meld)
            desktop::boodskap(&w, T(af.arg(oud, flxPlak->text(g.ry, 0), Desimaal(g.grens)),
                                    en.arg(oud, flxPlak->text(g.ry, 0), Desimaal(g.grens))));
    };
    // A value that is no number is refused: it takes the row's lower bound.
    // (An empty cell counts as 0.)
    for (const Grens &g : kGrense) {
        if (!g.onder)
            continue;
        QString t = flxPlak->text(g.ry, 2).trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool getal = t.isEmpty();
        if (!getal) {
            const QChar c = t.at(0);
            getal = c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.'))
                                    && t.size() > 1 && (t.at(1).isDigit() || (t.at(1) == QLatin1Char('.') && t.size() > 2 && t.at(2).isDigit())));
        }
        if (getal)
            continue;
        opGrens(g, QStringLiteral("\"%1\" by \"%2\" is nie 'n getal nie; dit is %3 gemaak."),
                QStringLiteral("\"%1\" for \"%2\" is not a number; it was set to %3."));
    }
    for (const Grens &g : kGrense) {
        const double v = Waarde(g.ry);
        if (g.onder ? v < g.grens : v > g.grens)
            flxPlak->setText(g.ry, 2, Desimaal(g.grens));
    }
    // Spaces and sizes beyond the paper: no sheet could hold them, and the
    // test sheet and the preview would work on them for nothing. They take
    // their bound.
    static const Grens kPapier[5] = {{Links, false, kMaksCm}, {Wydte, false, kMaksCm}, {Regs, false, kMaksCm},
                                     {Bo, false, kMaksBo},    {Font, false, kMaksFont}};
    for (const Grens &g : kPapier) {
        if (!(Waarde(g.ry) > g.grens))
            continue;
        opGrens(g, QStringLiteral("\"%1\" by \"%2\" is meer as %3; dit is %3 gemaak."),
                QStringLiteral("\"%1\" for \"%2\" is more than %3; it was set to %3."));
    }
}

bool PlakkerBlad::StoorUitleg()
{
    auto &rs = G().rsMeasure;
    if (!rs || !rs->isOpen() || rs->recordCount() == 0) {
        desktop::boodskap(&w, T("Die plakker uitleg kan nie gestoor word nie: die tabel Measure in Tdd10.mdb het geen ry nie.",
                                "The sticker layout cannot be saved: the table Measure in Tdd10.mdb holds no row."));
        return false;
    }
    try {
        db::Transaction t(rs->database());
        rs->moveFirst();
        rs->edit();
        try {
            for (int r = 0; r < 9; ++r)
                rs->setValue(QString::fromLatin1(kVelde[r]), Waarde(r));
            rs->update();
        } catch (...) {
            if (rs->editing())
                rs->cancelUpdate();
            throw;
        }
        t.commit();
    } catch (const db::Error &e) {
        // The rollback reads the rows again, so the recordset holds what
        // the file holds.
        desktop::fout(&w, e.message(taal()));
        return false;
    }
    return true;
}

QString PlakkerBlad::PlakFormaat(int aantal, const QString &links, const QString &wydte, const QString &regs)
{
    QString f = QStringLiteral("<") + links + QStringLiteral("cm<") + wydte + QStringLiteral("cm");
    for (int k = 1; k <= aantal; ++k)
        f += QStringLiteral("|<") + regs + QStringLiteral("cm|<") + wydte + QStringLiteral("cm");
    return f;
}

void PlakkerBlad::ToetsUitleg()
{
    const Vorm v = LeesVorm();
    if (!PasOpPapier(v))
        return;
    // Three full label rows of placeholders, laid out as the sticker sheet
    // lays out its stickers: the same rows, pages, margins and font.
    QStringList plakker;
    for (int lyn = 1; lyn <= v.hoog; ++lyn)
        plakker << (lyn == 1 ? T("Naam", "Name") : lyn == 2 ? T("Span", "Team") : T("Item", "Event"));
    const QList<QStringList> plakkers(3 * v.aantal, plakker);

    // The test sheet writes no file, whatever the last report left set.
    report::Vsp().UitvoerLeer(QString());
    BouBlad(v, plakkers);
    report::WysFrmPP();
}

void PlakkerBlad::BouBlad(const Vorm &v, const QList<QStringList> &plakkers)
{
    const int aantal = v.aantal;
    const int kolomme = 1 + 2 * aantal;
    const int maksLyne = v.maksLyne();
    const QList<printdoc::KolomSpek> spek = printdoc::LeesTabelFormaat(v.formaat);
    const double binne = (spek.size() > 2 ? spek[2].wydte : 0) - 2 * printdoc::uitleg::SelOpvullingKant;
    const printdoc::uitleg::Maat &maat = printdoc::uitleg::Meet(printdoc::uitleg::BruikbareGrootte(v.font), false);

    // The label row being built: per label, its lines 1..maksLyne.
    std::vector<QStringList> etikette(size_t(aantal) + 1);
    auto vee = [&] {
        for (auto &e : etikette)
            e = QStringList(maksLyne + 1, QStringLiteral(" "));
    };
    vee();
    QList<QStringList> rye;
    auto voegLynBy = [&](int j) {
        QStringList r(kolomme);
        for (int k = 1; k <= aantal; ++k)
            r[2 * k] = etikette[size_t(k)][j];
        rye << r;
    };
    auto leegRy = [&] { rye << QStringList(kolomme); };

    printdoc::Dokument &vsp = report::Vsp();
    auto tabel = [&](bool laaste) {
        leegRy(); // every table ends with an empty row
        vsp.BeginTabel();
        vsp.TabelRand(0);
        vsp.VoegTabelBy(v.formaat, QStringList(), rye);
        if (laaste)
            vsp.TabelSel(printdoc::Dokument::tsFontGrootte, 0, 0, int(rye.size()) - 1, kolomme - 1, v.font);
        vsp.EindigTabel();
        rye.clear();
    };

    StelBladsy(vsp, v.bo);
    vsp.BeginDokument();
    vsp.Lettergrootte(v.font);

    int l = 1, r = 0;
    for (const QStringList &lyne : plakkers) {
        for (int j = 0; j < lyne.size() && j < maksLyne; ++j)
            etikette[size_t(l)][j + 1] = PasInEtiket(lyne[j], maat, binne);
        ++l;
        if (l <= aantal)
            continue;
        ++r;
        if (r > v.perBladsy) {
            tabel(false);
            vsp.NuweBladsy();
            r = 1;
        }
        l = 1;
        for (int j = 1; j <= v.hoog + v.onder; ++j)
            voegLynBy(j);
        leegRy();
        vee();
    }
    if (l > 1) {
        // The last label row, part filled: on a new page when this one
        // already holds all the label rows it takes.
        if (r + 1 > v.perBladsy) {
            tabel(false);
            vsp.NuweBladsy();
        }
        for (int j = 1; j <= v.hoog; ++j)
            voegLynBy(j);
    }
    tabel(true);
    vsp.EindigDokument();
}

// ---------------------------------------------------------------------------
// Sticker sheet

QString PlakkerBlad::StickerLeer()
{
    return G().gGidsData + sigblad::LeerNaamDeel(G().gLeerStick) + QStringLiteral(".doc");
}

QString PlakkerBlad::SpanLyn(int span)
{
    auto &rs = G().rsAtld20;
    if (!rs || rs->recordCount() == 0)
        return QString();
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        if (rs->integer(QStringLiteral("nommer")) == span)
            return rs->text(QStringLiteral("Naam")) + QStringLiteral(" (") + rs->text(QStringLiteral("Afkort"))
                   + QStringLiteral(")");
    return QString();
}

QHash<int, QString> PlakkerBlad::ItemTye()
{
    // Each program row adds " - " and its time to its item's line, in the
    // program's order.
    QHash<int, QString> tye;
    auto &prog = G().rsAtld40;
    if (!chkTyd->isChecked() || !prog || prog->recordCount() == 0)
        return tye;
    const int tabverw = prog->field(QStringLiteral("Tabverw"));
    const int tyd = prog->field(QStringLiteral("Tyd"));
    for (prog->moveFirst(); !prog->eof(); prog->moveNext())
        tye[int(prog->integer(tabverw))] += QStringLiteral(" - ") + prog->text(tyd);
    return tye;
}

QStringList PlakkerBlad::PlakkerLyne(int ry, const QString &spanLyn, const QHash<int, QString> &tye, int maks)
{
    Globaal &g = G();
    const int sleutel = Heel(TeksGetal(flxAplk->text(ry, 3)));
    QStringList lyne;
    auto &at = g.rsAtld30;
    if (!at || at->recordCount() == 0)
        return lyne;
    // The list's position names the athlete's record while rsAtld30 has not
    // been opened again; when it has, the key finds the record.
    auto isDit = [&] {
        return AtleetSleutel(int(at->integer(QStringLiteral("SpanNo"))), int(at->integer(QStringLiteral("nommer"))))
               == sleutel;
    };
    const int pos = Heel(TeksGetal(flxAplk->text(ry, 4)));
    bool gevind = false;
    if (pos >= 0 && pos < at->recordCount()) {
        at->setAbsolutePosition(pos);
        gevind = isDit();
    }
    if (!gevind)
        for (int p : AtleteVan(SpanVanSleutel(sleutel))) {
            at->setAbsolutePosition(p);
            if (isDit()) {
                gevind = true;
                break;
            }
        }
    if (!gevind)
        return lyne;

    lyne << at->text(QStringLiteral("Naam")) + QLatin1Char(' ') + at->text(QStringLiteral("Van"));
    if (chkID->isChecked())
        lyne << at->text(QStringLiteral("ID"));
    lyne << spanLyn;

    auto &ins = g.rsAtld37;
    if (!ins || ins->recordCount() == 0)
        return lyne.mid(0, maks);
    const int tnomVeld = ins->field(QStringLiteral("tnom"));
    for (int p : InskrywingsVan(sleutel)) {
        ins->setAbsolutePosition(p);
        const int tnom = int(ins->integer(tnomVeld));
        const int x = g.vindItem(tnom);
        QString lyn;
        if (x >= g.gAantItems) {
            // An entry for an item that the catalogue does not hold: its
            // number stands in for the name.
            lyn = QString::number(tnom);
        } else {
            const ItemRy &item = g.gItem[size_t(x)];
            const int y = g.vindItemNaam(item.besk);
            const QString naam = y < g.gAantName ? (en() ? g.gItemNaam[size_t(y)].Ite : g.gItemNaam[size_t(y)].Ita)
                                                 : QString::number(tnom);
            lyn = naam + QStringLiteral(" (") + Kategorie(item.SM, item.Oud, taal()) + QLatin1Char('-')
                  + QString::number(item.Oud) + QLatin1Char(')') + tye.value(item.nommer);
        }
        if (!lyne.contains(lyn, Qt::CaseSensitive))
            lyne << lyn;
    }
    NaLaaste(*ins);
    return lyne.mid(0, maks);
}

void PlakkerBlad::DrukPlakkers()
{
    // The listed athletes (found by their records), their teams and entries
    // as stored now.
    NeemStoorIn();
    if (flxAplk->rows() < 2)
        return;
    const Vorm v = LeesVorm();
    if (!PasOpPapier(v))
        return;
    try {
        pbarPlak->setMaximum(flxAplk->rows() - 1);
        pbarPlak->setValue(0);
        pbarPlak->setVisible(true);

        // The team line of a sticker is the team of the list's own row
        // (its athlete key), whatever team the Teams tab shows now.
        std::map<int, QString> spanLyne;
        auto spanLyn = [&](int ry) {
            const int span = SpanVanSleutel(Heel(TeksGetal(flxAplk->text(ry, 3))));
            auto it = spanLyne.find(span);
            if (it == spanLyne.end())
                it = spanLyne.emplace(span, SpanLyn(span)).first;
            return it->second;
        };
        const QHash<int, QString> tye = ItemTye();
        QList<QStringList> plakkers;
        QStringList weg; // marked athletes deleted since the list was filled
        for (int i = 1; i < flxAplk->rows(); ++i) {
            pbarPlak->setValue(i);
            if (flxAplk->text(i, 2).isEmpty())
                continue;
            const LysRy *y = lysRy(i);
            const QStringList lyne = y && y->weg ? QStringList() : PlakkerLyne(i, spanLyn(i), tye, v.maksLyne());
            if (lyne.isEmpty())
                weg << flxAplk->text(i, 0).simplified();
            else
                plakkers << lyne;
        }

        printdoc::Dokument &vsp = report::Vsp();
        vsp.UitvoerFormaat(4);
        vsp.UitvoerLeer(StickerLeer());
        BouBlad(v, plakkers);
        vsp.UitvoerLeer(QString());
        pbarPlak->setVisible(false);
        report::WysFrmPP();
        if (!weg.isEmpty())
            desktop::boodskap(&w, T("Hierdie gemerkte atlete is intussen geskrap en het geen plakker nie: ",
                                    "These marked athletes were deleted meanwhile and have no sticker: ")
                                      + weg.join(QStringLiteral(", ")) + QLatin1Char('.'));
    } catch (const db::Error &e) {
        report::Vsp().UitvoerLeer(QString());
        pbarPlak->setVisible(false);
        desktop::fout(&w, e.message(taal()));
    }
}

void PlakkerBlad::OpenInWoordverwerker()
{
    Globaal &g = G();
    if (!g.gGidsWord.isEmpty() && !g.gGidsWord.endsWith(QLatin1Char('/')))
        g.gGidsWord += QLatin1Char('/');
    g.gWoordPad = g.gGidsWord + g.gWoordExe;
    if (!g.gWoordExe.isEmpty() && desktop::leerBestaan(g.gWoordPad)) {
        if (!desktop::beginProgram(g.gWoordPad, {StickerLeer()}))
            desktop::boodskap(&w, T("U Woordverwerker kon nie begin word nie.", "Your word processor could not be started."));
        return;
    }
    desktop::boodskap(&w, T("U Woordverwerker kan nie gevind word nie.  Gebruik die 'Gids' opsie om dit op te stel.",
                            "Please set the path to your word/spreadsheet processor."));
}
