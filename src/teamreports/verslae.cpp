/*
 * Builds the report page of the teams tab: the option and e-mail frames, the team list document
 * and the list of participating teams. `BouSpanlys` walks the teams table, and for each chosen
 * team it fills `m_rye` from the athletes' entries, sorts those rows and then appends the relay
 * rows. `DrukSpanTabel` then prints the rows in tables of up to 30. `LysKas` holds the marks,
 * first program rows and catalogue items for one build only, and is dropped when that build ends.
 * After a successful build the file's fingerprint is kept, and the team-list send checks it before
 * attaching the file.
 */
#include "teamreports/verslae.h"

#include "app/venster.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "data/indekse.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "platform/leer/veiligskryf.h"
#include "platform/printdoc/dokument.h"
#include "report/frmpp.h"
#include "report/verslag.h"
#include "teams/spanne.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStatusBar>
#include <algorithm>
#include <cmath>

// Set by `BouSpanlys` from the gender boxes: "S", "M", or " " for both; the last checked box wins.
QString SpanVerslagBlad::gGeslagFilter;
// The one address `StuurEpos` sends to, set piece by piece by `StuurAlleEpos`.
QString SpanVerslagBlad::gEposAdres;

namespace {

// Data rows per printed table; each further 30 rows start a new page with the heading and a page
// number.
constexpr int kTabelRye = 30;

// A number cell in its plain text form; an empty value gives "".
QString Getal(const QVariant &v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
        return QString();
    const double d = v.toDouble();
    // A whole number (most cells) is written as its digits, as the general
    // form below writes it.
    if (d == std::floor(d) && std::abs(d) < 1e15 && !(d == 0 && std::signbit(d)))
        return QString::number(qint64(d));
    QString s = GetalTeks(d);
    // A single leading space from `GetalTeks` is dropped, so the cell starts with the number.
    if (s.startsWith(QLatin1Char(' ')))
        s.remove(0, 1);
    return s;
}

QString GeenTab(QString s)
{
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return s;
}

// One sort key: a column of an `m_rye` row and whether it sorts descending.
struct Sleutel {
    int kolom;
    bool af;
};

// Keys by the index of the checked order button, main key first, where column 1 is the surname, 2
// the name, 4 the athlete's category, 5 the item's age group and 9 the points. Program order sorts
// on column 6, the item text, which begins with the program number right-aligned in four places.
std::vector<Sleutel> Sleutels(int orde)
{
    switch (orde) {
    case 0: return {{9, true}};
    case 1: return {{4, false}, {9, true}};
    case 2: return {{1, false}, {2, false}, {9, true}};
    case 3: return {{4, false}, {1, false}, {2, false}, {9, true}};
    case 4: return {{4, false}, {5, true}, {1, false}, {2, false}, {9, true}};
    default: return {{6, false}};
    }
}

} // namespace

// What every team of one list reads alike, found once per list.
struct SpanVerslagBlad::LysKas {
    // The first program row of each item: its number and time (read on the
    // first team's rows).
    bool metProg = false;
    // Keyed by the program's `Tabverw` value, which entries and relays name as `tnom`.
    QHash<int, QPair<int, QString>> prog;
    // The catalogue item of an item number (a blank one when the catalogue
    // does not hold it) and its short name in the window's language.
    struct Item {
        // True when the catalogue index is below `gAantItems`; only then does `oud` get a value.
        bool bekend = false;
        ItemRy ry;
        QString kort;
        QString oud; // the age group as the rows write it ("" when unknown)
    };
    // Cached by item number alone, so `kort` stays in the language of the first look-up in this
    // build.
    QHash<int, Item> items;
    // The item text of a row without the draw information, by item number
    // and whether it is a heat.
    QHash<qint64, QString> itemTekste;
    // The teams marked in the teams tab and how many rows are marked.
    QSet<int> gemerk;
    int aantalGemerk = 0;

    // Looks up an item once per build. When `vindItem` gives an index beyond `gItem`, `ry` keeps
    // its default values.
    const Item &item(int tnom, int taal)
    {
        auto i = items.find(tnom);
        if (i == items.end()) {
            const Globaal &g = G();
            const int ii = g.vindItem(tnom);
            Item it;
            it.bekend = ii < g.gAantItems;
            if (ii < int(g.gItem.size()))
                it.ry = g.gItem[size_t(ii)];
            it.kort = g.itemKort(tnom, taal);
            if (it.bekend)
                it.oud = QString::number(it.ry.Oud);
            i = items.insert(tnom, it);
        }
        return i.value();
    }
};

// Made on the first call of a build, reading the marks of the teams grid at that moment. Later
// calls reuse them even if the marks change meanwhile, and `BouSpanlys` drops the cache before and
// after each build.
SpanVerslagBlad::LysKas &SpanVerslagBlad::lysKas()
{
    if (!m_kas) {
        m_kas = std::make_unique<LysKas>();
        grid::Grid *span = w.spanne().flxSpan[1];
        for (int r = 1; r < span->rows(); ++r) {
            if (span->text(r, 2) != QLatin1String("x"))
                continue;
            ++m_kas->aantalGemerk;
            m_kas->gemerk.insert(GetalHeel(TeksGetal(span->text(r, 3))));
        }
    }
    return *m_kas;
}

// The status bar starts hidden with one panel and an empty key; `StelPanele` later names that
// panel "SessID" and adds "MsgCnt".
SpanVerslagBlad::SpanVerslagBlad(HoofVenster &venster) : Blad(venster), MAPISes(&venster)
{
    sbrMapi = Noem(new QStatusBar(w.blad(0)), QStringLiteral("sbrMapi"));
    sbrMapi->hide();
    panele << new QLabel(sbrMapi);
    paneelSleutels << QString();
    sbrMapi->addWidget(panele.first());
    bou();
}

// Defined here, where `LysKas` is a complete type, as destroying `m_kas` needs.
SpanVerslagBlad::~SpanVerslagBlad() = default;

void SpanVerslagBlad::StelPanele()
{
    // Can run more than once: the second panel is added only the first time.
    paneelSleutels[0] = QStringLiteral("SessID");
    if (paneelSleutels.size() < 2) {
        panele << new QLabel(sbrMapi);
        paneelSleutels << QStringLiteral("MsgCnt");
        sbrMapi->addWidget(panele.last());
    }
}

QString SpanVerslagBlad::PaneelTeks(const QString &sleutel) const
{
    const int i = int(paneelSleutels.indexOf(sleutel));
    // An unknown key gives an empty text.
    return i >= 0 ? panele[i]->text() : QString();
}

// --- layout ------------------------------------------------------------------

QPushButton *SpanVerslagBlad::posInstellingsKnop(QWidget *ouer, int i)
{
    // `i` picks the caption and the object name: 0 for the button beside the team-list recipient,
    // 1 for the general e-mail frame. Both open the same settings window.
    auto *k = Noem(new QPushButton(i == 0 ? T("Bediener", "Server") : T("Pos-instellings", "Mail settings"), ouer),
                   QStringLiteral("cmdPosInstellings(%1)").arg(i));
    k->setToolTip(T("Stel die pos-bediener op", "Set up the mail server"));
    connect(k, &QPushButton::clicked, this, [this] { PosInstellings(); });
    return k;
}

// Places the three buttons, the hidden progress bar and the hidden work grid on page 0, then
// builds both hidden frames. Team list and E-mail only show their frames; Participants builds its
// list at once.
void SpanVerslagBlad::bou()
{
    QWidget *b = w.blad(0);
    auto knoppie = [&](QWidget *ouer, const QString &naam, const QString &teks, const QString &tip, int x, int y,
                       int wydte) {
        auto *k = Noem(new QPushButton(teks, ouer), naam);
        if (!tip.isEmpty())
            k->setToolTip(tip);
        Plaas(k, x, y, wydte, 375);
        return k;
    };
    cmdSpanlys = knoppie(b, QStringLiteral("cmdSpanlys"), T("Spanlys", "Team list"),
                         T("Vertoon die spanlys vir alle gemerkte spanne", "Display team lists for all marked teams"),
                         10300, 120, 1530);
    cmdPItms = knoppie(b, QStringLiteral("cmdPItms"), T("Afkortings", "Participants"),
                       T("Druk 'n lys van afkortings en kleuer vir alle spanne.",
                         "display a list of participating teams with team colours"),
                       11880, 120, 1530);
    cmdEpos = knoppie(b, QStringLiteral("cmdEpos"), T("E-Pos", "New"),
                      T("Stuur E-Pos na bestuurders", "Send E-Mail to managers"), 13460, 120, 1530);
    pbarSpanlys = Noem(new QProgressBar(b), QStringLiteral("pbarSpanlys"));
    pbarSpanlys->setTextVisible(false);
    Plaas(pbarSpanlys, 10300, 540, 4900, 200);
    pbarSpanlys->hide();

    fgRep = Noem(new grid::Grid(b), QStringLiteral("fgRep"));
    fgRep->setFixedRows(1);
    // Ten columns, as wide as each `m_rye` row, so it can take the last team's rows.
    fgRep->setCols(10);
    fgRep->setRows(1);
    fgRep->hide();

    bouOpsies();
    bouEpos();

    connect(cmdSpanlys, &QPushButton::clicked, this, [this] {
        fraSLys->show();
        fraSLys->raise();
    });
    connect(cmdPItms, &QPushButton::clicked, this, [this] { Deelnemers(); });
    connect(cmdEpos, &QPushButton::clicked, this, [this] {
        fraEposA->show();
        fraEposA->raise();
    });
}

void SpanVerslagBlad::bouOpsies()
{
    fraSLys = Noem(new QGroupBox(T(" Spanlys opsies ", "Team list options "), w.blad(0)), QStringLiteral("fraSLys"));
    Plaas(fraSLys, 10300, 780, 5050, 7380);
    fraSLys->setAutoFillBackground(true);
    fraSLys->hide();

    auto groep = [&](const QString &naam, const QString &opskrif, int x, int y, int wydte, int hoogte) {
        auto *g = Noem(new QGroupBox(opskrif, fraSLys), naam);
        Plaas(g, x, y, wydte, hoogte);
        return g;
    };
    auto merk = [&](QWidget *ouer, const QString &naam, const QString &teks, bool aan, int x, int y, int wydte) {
        auto *c = Noem(new QCheckBox(teks, ouer), naam);
        c->setChecked(aan);
        Plaas(c, x, y, wydte, 255);
        return c;
    };

    auto *volg = groep(QStringLiteral("fraSvolg"), QStringLiteral(" Volgorde "), 100, 240, 2350, 2000);
    const char *volgAf[6] = {"Prestasie", "Geslag Prestasie", "Alfabeties", "Geslag Alfabeties",
                             "Ges, Oud, alfabeties", "Program orde"};
    const char *volgEn[6] = {"Performance", "Gender Performance", "Alphabetical", "Gender Alphabetical",
                             "Gen, Age, Alphabetical", "Program order"};
    for (int i = 0; i < 6; ++i) {
        optSvolg[i] = Noem(new QRadioButton(T(volgAf[i], volgEn[i]), volg), QStringLiteral("optSvolg(%1)").arg(i));
        Plaas(optSvolg[i], 100, 240 + i * 285, 2200, 255);
    }
    // Program order is the order selected at start; `SorteerSpanRye` also falls back to it when no
    // button is checked.
    optSvolg[4]->setChecked(true);

    auto *ges = groep(QStringLiteral("fraSSges"), T(" Geslagte ", " Gender "), 2550, 240, 2380, 1050);
    const char *gesAf[3] = {"Manlik", "Vroulik", "Beide"};
    const char *gesEn[3] = {"Male", "Female", "Both"};
    // The gender boxes are not exclusive; `BouSpanlys` takes the last checked one, and "Both"
    // starts checked.
    for (int i = 0; i < 3; ++i)
        chkSSges[i] = merk(ges, QStringLiteral("chkSSges(%1)").arg(i), T(gesAf[i], gesEn[i]), i == 2, 100,
                           240 + i * 270, 2200);

    auto *eks = groep(QStringLiteral("fraSEks"), T(" Ekstras ", " Exstras "), 2550, 1330, 2380, 910);
    chkSlys[0] = merk(eks, QStringLiteral("chkSlys(0)"), T("Tyd van elke item", "Time of events"), true, 100, 240, 2200);
    chkSlys[1] = merk(eks, QStringLiteral("chkSlys(1)"), T("Loting inligting", "Draw information"), false, 100, 540,
                      2200);

    auto *alg = groep(QStringLiteral("fraSAlg"), T(" Algemeen ", " General "), 100, 2300, 4830, 1900);
    chkSSpanne = merk(alg, QStringLiteral("chkSSpanne"), T("Alle spanne", "All teams"), false, 100, 240, 2300);
    chkSPlek = merk(alg, QStringLiteral("chkSPlek"), T("Alle plekke behaal", "All placings"), true, 100, 520, 2300);
    fraSplek = Noem(new QWidget(alg), QStringLiteral("fraSplek"));
    Plaas(fraSplek, 2450, 480, 2300, 330);
    auto *lblTot = Noem(new QLabel(T("Tot en met", "Up to position"), fraSplek), QStringLiteral("lblSPlek(0)"));
    Plaas(lblTot, 0, 40, en() ? 1150 : 800, 255);
    txtSPlek = Noem(new QLineEdit(fraSplek), QStringLiteral("txtSPlek"));
    Plaas(txtSPlek, en() ? 1200 : 820, 0, 500, 300);
    if (!en()) {
        auto *lblDe = Noem(new QLabel(QStringLiteral("de plek"), fraSplek), QStringLiteral("lblSPlek(1)"));
        Plaas(lblDe, 1360, 40, 800, 255);
    }
    fraSplek->hide();
    chkNul = merk(alg, QStringLiteral("chkNul"), T("Ongeplaasde atlete", "Unplaced athletes"), true, 100, 820, 2300);
    chkUitdun = merk(alg, QStringLiteral("chkUitdun"), T("Sluit uitdunne in", "Include heats"), false, 100, 1100, 2300);
    chkSIn = merk(alg, QStringLiteral("chkSIn"), T("Tabelpunte", "Table scores"), false, 100, 1380, 2300);
    // The place limit can be typed only while "All placings" is off.
    connect(chkSPlek, &QCheckBox::toggled, this, [this](bool aan) { fraSplek->setVisible(!aan); });

    auto *epos = groep(QStringLiteral("fraSEpos"), T(" E-Pos ", " E-Mail"), 100, 4260, 4830, 2550);
    chkSlys[2] = merk(epos, QStringLiteral("chkSlys(2)"), T("Stuur E-Pos", "Send E-Mail"), false, 100, 240, 2200);
    auto *instruksie = new QLabel(T("Vir dierdie opsie moet u slegs 1 span op 'n slag kies",
                                    "For this option you must select a single team for reporting"),
                                  epos);
    instruksie->setWordWrap(true);
    Plaas(instruksie, 100, 510, 4600, 420);
    Plaas(new QLabel(T("Aan:", "To:"), epos), 100, 960, 700, 255);
    lblEpos = Noem(new QLabel(epos), QStringLiteral("lblEpos"));
    Plaas(lblEpos, 820, 960, 2900, 255);
    cmdPosInstellings[0] = posInstellingsKnop(epos, 0);
    Plaas(cmdPosInstellings[0], 3780, 900, 940, 345);
    Plaas(new QLabel(T("Opskrif:", "Heading"), epos), 100, 1260, 700, 255);
    txtOpsk = Noem(new QLineEdit(T("Spanlys", "Team list."), epos), QStringLiteral("txtOpsk"));
    Plaas(txtOpsk, 820, 1240, 3900, 285);
    Plaas(new QLabel(T("Boodskap:", "Message"), epos), 100, 1580, 700, 255);
    txtBdskp = Noem(new QPlainTextEdit(T("Gaan asb u spanlys na.", "Please check your team list.\n"), epos),
                    QStringLiteral("txtBdskp"));
    Plaas(txtBdskp, 820, 1560, 2900, 900);
    cmdStuur = Noem(new QPushButton(T("Stuur", "Send"), epos), QStringLiteral("cmdStuur"));
    Plaas(cmdStuur, 3800, 2060, 900, 375);
    // Stays disabled until a build lists exactly one team that has an address.
    cmdStuur->setEnabled(false);
    connect(cmdStuur, &QPushButton::clicked, this, [this] { StuurSpanlys(); });

    cmdSlys[1] = Noem(new QPushButton(T("Vertoon", "Display"), fraSLys), QStringLiteral("cmdSlys(1)"));
    cmdSlys[0] = Noem(new QPushButton(T("Kanseleer", "Cancel"), fraSLys), QStringLiteral("cmdSlys(0)"));
    for (int i = 0; i < 2; ++i)
        cmdSlys[i]->setToolTip(QStringLiteral("Sluit af"));
    Plaas(cmdSlys[1], 100, 6900, 1500, 375);
    Plaas(cmdSlys[0], 1700, 6900, 1500, 375);
    // Display builds the list; Cancel only hides the frame.
    connect(cmdSlys[1], &QPushButton::clicked, this, [this] { BouSpanlys(); });
    connect(cmdSlys[0], &QPushButton::clicked, this, [this] { fraSLys->hide(); });
}

void SpanVerslagBlad::bouEpos()
{
    fraEposA = Noem(new QGroupBox(T(" Algemene E-Pos ", " General E-Mail "), w.blad(0)), QStringLiteral("fraEposA"));
    Plaas(fraEposA, 10300, 780, 5050, 5400);
    fraEposA->setAutoFillBackground(true);
    fraEposA->hide();
    Plaas(new QLabel(T("Aan:", "To:"), fraEposA), 100, 240, 800, 255);
    cmdPosInstellings[1] = posInstellingsKnop(fraEposA, 1);
    Plaas(cmdPosInstellings[1], 3430, 150, 1500, 330);
    // The To box is free text: "Get List" fills it, the user may edit it, and a send splits it at
    // each ';'.
    txtEAan = Noem(new QPlainTextEdit(fraEposA), QStringLiteral("txtEAan"));
    Plaas(txtEAan, 100, 500, 4830, 900);
    txtEopsk = Noem(new QLineEdit(T("Opskrif", "Heading"), fraEposA), QStringLiteral("txtEopsk"));
    Plaas(txtEopsk, 100, 1500, 4830, 285);
    txtEBskp = Noem(new QPlainTextEdit(T("Boodskap", "Message\n"), fraEposA), QStringLiteral("txtEBskp"));
    Plaas(txtEBskp, 100, 1880, 4830, 2800);
    cmdSoek = Noem(new QPushButton(T("Bou lys", "Get List"), fraEposA), QStringLiteral("cmdSoek"));
    cmdEStuur = Noem(new QPushButton(T("Stuur", "Send"), fraEposA), QStringLiteral("cmdEStuur"));
    cmdEKanseleer = Noem(new QPushButton(T("Kanseleer", "Cancel"), fraEposA), QStringLiteral("cmdEKanseleer"));
    Plaas(cmdSoek, 100, 4850, 1500, 375);
    Plaas(cmdEStuur, 1700, 4850, 1500, 375);
    Plaas(cmdEKanseleer, 3300, 4850, 1500, 375);
    connect(cmdSoek, &QPushButton::clicked, this, [this] { BouEposLys(); });
    connect(cmdEStuur, &QPushButton::clicked, this, [this] { StuurAlleEpos(); });
    connect(cmdEKanseleer, &QPushButton::clicked, this, [this] { fraEposA->hide(); });
}

// --- team list ---------------------------------------------------------------

QString SpanVerslagBlad::SpanlysLeer() const
{
    // Adds a missing '/' so that, for example, "data" gives "data/Teamlist.doc" in English.
    QString gids = G().gGidsData;
    if (!gids.endsWith(QLatin1Char('/')))
        gids += QLatin1Char('/');
    return gids + T("Spanlys.doc", "Teamlist.doc");
}

void SpanVerslagBlad::kopLogos(printdoc::Dokument &vsp, const QString &vensterLinks)
{
    // With no logo an empty image is passed on.
    const QImage logo = w.ImgLogo1 ? w.ImgLogo1->pixmap().toImage() : QImage();
    report::KopLogos(vsp, logo, vensterLinks);
}

void SpanVerslagBlad::BouSpanlys()
{
    NeemStoorIn(); // the teams, athletes, entries and program as stored now
    Globaal &g = G();
    if (!g.rsAtld37 || !g.rsAtld30 || !g.rsAtld20)
        return;
    auto &vsp = report::Vsp();
    try {
        // An empty table returns before any document is begun, leaving the previous fingerprint
        // and the send button as they were.
        if (g.rsAtld37->recordCount() == 0 || g.rsAtld30->recordCount() == 0 || g.rsAtld20->recordCount() == 0)
            return;
        // The document goes to `SpanlysLeer()` as well as to the preview; the output file is
        // cleared after the end, so later documents such as `Deelnemers` do not overwrite it.
        vsp.UitvoerFormaat(4);
        vsp.UitvoerLeer(SpanlysLeer());
        vsp.Bladsyrigting(1);
        vsp.BeginDokument();
        kopLogos(vsp, QStringLiteral("12.0cm"));
        vsp.SkryfTeks(QStringLiteral("\n\n"));
        // When no box is checked, the filter keeps its value from the previous build.
        for (int i = 0; i < 3; ++i)
            if (chkSSges[i]->isChecked())
                gGeslagFilter = i == 0 ? QStringLiteral("S") : (i == 1 ? QStringLiteral("M") : QStringLiteral(" "));
        vsp.KantlynLinks(400);

        // The marks, the program and the items are read once for the list.
        m_kas.reset();
        // Clears the cache and the rows however the block is left, a `db::Error` included, so the
        // next build reads the marks anew.
        struct Los {
            SpanVerslagBlad *v;
            ~Los()
            {
                v->m_kas.reset();
                v->m_rye = {};
            }
        } los{this};
        LysKas &kas = lysKas();
        auto gemerk = [&kas](int nommer) { return kas.gemerk.contains(nommer); };
        bool gedruk = false;
        // A new list: the recipient of an earlier one is not offered with it,
        // nor is the file sent until this build has written it.
        lblEpos->setText(QStringLiteral(" "));
        cmdStuur->setEnabled(false);
        m_lysAfdruk.clear();
        m_lysFout.clear();
        int gelys = 0;
        QString eenAdres;
        auto &rs = *g.rsAtld20;
        // Every team when "All teams" is checked, otherwise only the marked ones.
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const int nommer = int(rs.integer(QStringLiteral("nommer")));
            if (!chkSSpanne->isChecked() && !gemerk(nommer))
                continue;
            const QString naam = rs.text(QStringLiteral("Naam"));
            const QString afkort = rs.text(QStringLiteral("Afkort"));
            const QString epos = rs.hasField(QStringLiteral("Epos")) ? rs.text(QStringLiteral("Epos")) : QString();
            const qint64 ry = rs.rowId();
            // Every team after the first starts on a new page with the logo heading.
            if (gedruk) {
                vsp.NuweBladsy();
                kopLogos(vsp, QStringLiteral("12.0cm"));
                vsp.SkryfTeks(QStringLiteral("\n\n"));
            }
            gedruk = true;
            vsp.Lettergrootte(14);
            vsp.Vetdruk(true);
            vsp.SkryfTeks(T("Spanverslag vir:  ", "Team report for:  ") + naam + QStringLiteral(" (") + afkort +
                          QStringLiteral(")\n"));
            vsp.Lettergrootte(11);
            vsp.Vetdruk(false);
            // The e-mail heading ends up naming the last team listed.
            txtOpsk->setText(T("Spanlys vir:  ", "Team list for:  ") + naam + QStringLiteral(" (") + afkort +
                             QStringLiteral(")"));
            // The medal counts are per team; `VulSpanRye` adds to them.
            Goud = Silwer = Brons = 0;
            if (chkSlys[2]->isChecked()) {
                // With "All teams" on and one team marked, `gelys` exceeds 1, so no address is
                // offered. Marking two teams unchecks the e-mail option.
                const int tel = kas.aantalGemerk;
                // A team's list goes to that team alone: only a document of
                // one marked team is offered to its manager (after the loop).
                if (tel == 1 && !epos.isEmpty() && gemerk(nommer))
                    eenAdres = epos;
                if (tel > 1)
                    chkSlys[2]->setChecked(false);
            }
            ++gelys;
            // Relay rows are appended after the sort, so they always follow the athletes' rows.
            VulSpanRye(nommer);
            SorteerSpanRye();
            VulAflosRye(nommer);
            if (!chkSPlek->isChecked())
                vsp.SkryfTeks(T("Slegs plasings tot ", "Placings up to ") + txtSPlek->text() +
                              T(" ingesluit\n", " included\n"));
            if (chkUitdun->isChecked())
                vsp.SkryfTeks(T("Items gemerk met * is uitdunne.\n", "Events marked with * are heats.\n"));
            if (!chkNul->isChecked())
                vsp.SkryfTeks(T("Items sonder uitslae is weggelaat.\n", "Events without results excluded.\n"));
            DrukSpanTabel(vsp, naam, afkort);
            if (Goud + Silwer + Brons > 0)
                vsp.SkryfTeks(T("Medaljes (Sonder Aflosse) - Goud: ", "Medals (Without relays) - Gold: ") +
                              GetalTeks(qint64(Goud)) + T("   Silwer: ", "   Silver: ") + GetalTeks(qint64(Silwer)) +
                              T("    Brons: ", "    Bronze: ") + GetalTeks(qint64(Brons)) + QStringLiteral("\n"));
            // Puts the teams record set back on this team's row before `moveNext`, in case the
            // calls above moved it.
            rs.seekRowId(ry);
        }
        // The work grid keeps the last team's rows.
        if (gelys > 0) {
            fgRep->setRedraw(false);
            fgRep->clearRows();
            for (const QStringList &ry : m_rye)
                fgRep->addItem(ry);
            fgRep->setRedraw(true);
        }
        // A success keeps the file's fingerprint, and a failure keeps its message; `LysGereed`
        // checks both before a send.
        if (vsp.EindigDokument())
            m_lysAfdruk = leer::Afdruk(SpanlysLeer());
        else
            m_lysFout = vsp.laasteFout();
        vsp.UitvoerLeer(QString());
        // The send is offered only for a build that listed exactly one team, and that team must
        // have an address.
        if (gelys == 1 && !eenAdres.isEmpty()) {
            lblEpos->setText(eenAdres);
            cmdStuur->setEnabled(true);
        }
        report::WysFrmPP();
    } catch (const db::Error &e) {
        // After a database error the fingerprint stays empty, so `LysGereed` refuses the send.
        vsp.UitvoerLeer(QString());
        desktop::fout(&w, e.message(taal()));
    }
}

void SpanVerslagBlad::VulSpanRye(int span)
{
    Globaal &g = G();
    m_rye.clear();
    LysKas &kas = lysKas();
    // The first program row of each item: its number and time.
    if (!kas.metProg) {
        kas.metProg = true;
        if (g.rsAtld40 && g.rsAtld40->recordCount() > 0) {
            auto &rp = *g.rsAtld40;
            const int fTabverw = rp.field(QStringLiteral("Tabverw")), fNommer = rp.field(QStringLiteral("nommer")),
                      fTyd = rp.field(QStringLiteral("Tyd"));
            for (rp.moveFirst(); !rp.eof(); rp.moveNext()) {
                const int tnom = int(rp.integer(fTabverw));
                if (!kas.prog.contains(tnom))
                    kas.prog.insert(tnom, {int(rp.integer(fNommer)), rp.text(fTyd)});
            }
        }
    }
    // With a limit of 3, places 1 to 3 are kept, and so is a place of 0.
    const bool plekGrens = !chkSPlek->isChecked();
    const double grens = TeksGetal(txtSPlek->text());
    const bool uitdunne = chkUitdun->isChecked(), nul = chkNul->isChecked(), tyd = chkSlys[0]->isChecked(),
               loting = chkSlys[1]->isChecked(), tabelpunte = chkSIn->isChecked();
    const int tl = taal();
    // The item text of a row without the draw information: the program
    // number right-aligned in four, the short name, "*" for a heat and the
    // time.
    auto itemTeks = [&](int tnom, bool uitdun) -> const QString & {
        // The item number shifted left one bit, with the heat flag as the low bit: item 7 gives
        // 14, or 15 as a heat.
        const qint64 k = (qint64(tnom) << 1) | (uitdun ? 1 : 0);
        auto i = kas.itemTekste.find(k);
        if (i == kas.itemTekste.end()) {
            QString kort = kas.item(tnom, tl).kort;
            if (uitdun)
                kort += QLatin1Char('*');
            QString t;
            const auto p = kas.prog.constFind(tnom);
            if (p != kas.prog.constEnd()) {
                const int pn = p->first;
                // Program 5 gives "   5", 42 gives "  42", 123 gives " 123".
                t = QStringLiteral(" ") + QString::number(pn);
                if (pn < 10)
                    t.prepend(QStringLiteral("  "));
                else if (pn < 100)
                    t.prepend(QLatin1Char(' '));
            } else {
                // Four spaces keep the item names in line with those that have program numbers.
                t = QStringLiteral("    "); // not on the meet program
            }
            t += QStringLiteral(" - ") + kort;
            if (tyd && p != kas.prog.constEnd())
                t += QStringLiteral(" (") + p->second + QStringLiteral(")");
            i = kas.itemTekste.insert(k, GeenTab(t));
        }
        return i.value();
    };
    // The team's athletes and their entries through the meet's indexes, in
    // the order of the team's own query.
    db::Recordset *atlete = AtleteInLysOrde();
    if (!atlete || !g.rsAtld37 || !g.rsAtld37->isOpen())
        return;
    db::Recordset *insk = g.rsAtld37.get();
    const HouPlek hou30(atlete), hou37(insk);
    const int aSM = atlete->field(QStringLiteral("SM")), aNommer = atlete->field(QStringLiteral("nommer")),
              aVan = atlete->field(QStringLiteral("Van")), aNaam = atlete->field(QStringLiteral("Naam")),
              aBnom = atlete->field(QStringLiteral("Bnom")), aOud = atlete->field(QStringLiteral("Oud"));
    const int iTnom = insk->field(QStringLiteral("tnom")), iPres = insk->field(QStringLiteral("Pres")),
              iPlek = insk->field(QStringLiteral("Plek")), iUvlak = insk->field(QStringLiteral("Uvlak")),
              iBeen = insk->field(QStringLiteral("Been")), iBaan = insk->field(QStringLiteral("Baan")),
              iTPnt = insk->field(QStringLiteral("tPnt"));
    // The team's athletes in the order of gender, surname, name and age.
    for (int posisie : AtleteVanInOrde(span, {QStringLiteral("SM"), QStringLiteral("Van"), QStringLiteral("Naam"),
                                              QStringLiteral("Oud")})) {
        atlete->setAbsolutePosition(posisie);
        const QString sm = atlete->text(aSM);
        // A filter of " " lets every athlete through; "S" or "M" keeps only athletes of that
        // gender.
        if ((gGeslagFilter == QLatin1String("S") || gGeslagFilter == QLatin1String("M")) && sm != gGeslagFilter)
            continue;
        const int nommer = int(atlete->integer(aNommer));
        const QString atleet[5] = {QString::number(nommer), GeenTab(atlete->text(aVan)), GeenTab(atlete->text(aNaam)),
                                   Getal(atlete->value(aBnom)), Kategorie(sm, atlete->number(aOud), tl)};
        for (int ip : InskrywingsVanInOrde(AtleetSleutel(span, nommer))) {
            insk->setAbsolutePosition(ip);
            const int tnom = int(insk->integer(iTnom));
            const double pres = insk->number(iPres);
            const double plek = insk->number(iPlek);
            const int vlak = int(insk->integer(iUvlak));
            // Medals are counted from entries with `Uvlak` below 2, before the place and heat
            // filters, so hidden rows still count toward the tally.
            if (vlak < 2) {
                if (plek == 1)
                    ++Goud;
                else if (plek == 2)
                    ++Silwer;
                else if (plek == 3)
                    ++Brons;
            }
            if (plekGrens && plek > grens)
                continue;
            if (vlak > 1 && !uitdunne)
                continue;
            const LysKas::Item &item = kas.item(tnom, tl);
            QString k7, k8, k9;
            // A value above 0.5 is a performance. Anything else shows the code from
            // `PresKodeTeks`; a row without a code is kept only with "Unplaced athletes", and its
            // points only with "Table scores".
            if (pres > 0.5) {
                k7 = PrestasieTeks(pres, item.bekend ? item.ry.Tipe : 0);
                k8 = Getal(insk->value(iPlek));
                k9 = Getal(insk->value(iTPnt));
            } else {
                const QString kode = PresKodeTeks(pres);
                if (kode.isEmpty() && !nul)
                    continue;
                k7 = QStringLiteral(" ");
                k8 = kode.isEmpty() ? QStringLiteral(" ") : kode;
                k9 = tabelpunte ? Getal(insk->value(iTPnt)) : QString();
            }
            QString teks = itemTeks(tnom, vlak > 1);
            // With draw information the row adds `Been` and `Baan` in brackets.
            if (loting)
                teks += QStringLiteral(" (") + Getal(insk->value(iBeen)) + QLatin1Char(',') +
                        Getal(insk->value(iBaan)) + QStringLiteral(")");
            // Columns: 0 number, 1 surname, 2 name, 3 `Bnom`, 4 category, 5 item age group, 6 item
            // text, 7 result, 8 place, 9 points.
            m_rye.push_back({atleet[0], atleet[1], atleet[2], atleet[3], atleet[4], item.oud, teks, k7, k8, k9});
        }
    }
}

void SpanVerslagBlad::SorteerSpanRye()
{
    if (m_rye.size() < 2)
        return;
    // When several buttons are checked, the last checked one wins.
    int orde = 4;
    for (int i = 0; i < 6; ++i)
        if (optSvolg[i]->isChecked())
            orde = i;
    // The grid's stable sort, key by key from the last: ascending keys put
    // numbers by value and texts without regard to case, descending keys
    // the largest leading number first.
    std::vector<std::pair<int, grid::Sorteer>> sleutels;
    for (const Sleutel &k : Sleutels(orde))
        sleutels.emplace_back(k.kolom, k.af ? grid::Sorteer::NumericDescending : grid::Sorteer::GenericAscending);
    // `SorteerOrde` gives the sorted order as indexes into `m_rye`; the rows are moved into that
    // order rather than copied.
    const std::vector<int> orde2 = grid::SorteerOrde(m_rye, sleutels);
    std::vector<QStringList> rye;
    rye.reserve(m_rye.size());
    for (int i : orde2)
        rye.push_back(std::move(m_rye[size_t(i)]));
    m_rye.swap(rye);
}

void SpanVerslagBlad::VulAflosRye(int span)
{
    Globaal &g = G();
    if (!g.rsAtld28 || g.rsAtld28->recordCount() == 0)
        return;
    LysKas &kas = lysKas();
    auto &rs = *g.rsAtld28;
    const HouPlek hou(&rs);
    for (int p : AflosseVan(span)) {
        rs.setAbsolutePosition(p);
        const int tnom = int(rs.integer(QStringLiteral("tnom")));
        const LysKas::Item &it = kas.item(tnom, taal());
        const bool bekend = it.bekend;
        const ItemRy &item = it.ry;
        QString kort = it.kort;
        // With a gender filter only relays of a catalogue item of that gender pass; an unknown
        // item passes only for both.
        const bool filter = gGeslagFilter == QLatin1String(" ") || (bekend && gGeslagFilter == item.SM);
        if (!filter)
            continue;
        if (int(rs.integer(QStringLiteral("Uvlak"))) > 1) {
            if (!chkUitdun->isChecked())
                continue;
            kort += QLatin1Char('*');
        }
        const double pres = rs.number(QStringLiteral("Pres"));
        QString k7, k8, k9;
        if (pres > 0.5) {
            // Relay results always use performance type 1.
            k7 = PrestasieTeks(pres, 1);
            k8 = Getal(rs.value(QStringLiteral("Plek")));
            k9 = Getal(rs.value(QStringLiteral("tPnt")));
        } else {
            const QString kode = PresKodeTeks(pres);
            if (kode.isEmpty() && !chkNul->isChecked())
                continue;
            k7 = QStringLiteral(" ");
            k8 = kode.isEmpty() ? QStringLiteral(" ") : kode;
            k9 = chkSIn->isChecked() ? Getal(rs.value(QStringLiteral("tPnt"))) : QString();
        }
        // The label "Relays" sits in the name column and blanks fill the surname and `Bnom`, so it
        // prints under Name, with the team number in column 0.
        m_rye.push_back(QStringList{QString::number(span), QStringLiteral(" "), T("Aflosse", "Relays"),
                                    QStringLiteral(" "), Kategorie(item.SM, item.Oud, taal()), it.oud, kort, k7, k8,
                                    k9});
    }
}

void SpanVerslagBlad::DrukSpanTabel(printdoc::Dokument &vsp, const QString &naam, const QString &afkort)
{
    const bool punte = chkSIn->isChecked();
    QString formaat = QStringLiteral(">1.4cm|<4.5cm|<4.5cm|^1.2cm|^1.2cm|<5.2cm|>2.2cm|^1.4cm");
    QStringList kop = T("No|Naam|Van|Ges|Oud|Item|Uitslag|Plek", "No|Name|Surname|Gen|Age|Event|Result|Place")
                          .split(QLatin1Char('|'));
    if (punte) {
        formaat += QStringLiteral("|>1.4cm");
        kop << QStringLiteral("APE");
    }
    const int kolomme = int(kop.size());
    // The cells go in as a matrix: a name that holds "|" or ";" stays whole.
    auto druk = [&](const QList<QStringList> &data) {
        vsp.BeginTabel();
        vsp.VoegTabelBy(formaat, kop, data);
        vsp.TabelSel(printdoc::Dokument::tsVet, 0, 0, 0, kolomme - 1, true);
        vsp.EindigTabel();
    };
    QList<QStringList> data;
    int bladsy = 2;
    for (const QStringList &ry : m_rye) {
        // Printed order: `Bnom` under No, then name, surname, category, age group, item, result,
        // place, and the points when asked for.
        QStringList selle{ry[3], ry[2], ry[1], ry[4], ry[5], ry[6], ry[7], ry[8]};
        if (punte)
            selle << ry[9];
        data << selle;
        // At 30 rows the table is closed and a new page begins with the heading and a page number,
        // counting from 2.
        if (data.size() == kTabelRye) {
            druk(data);
            vsp.NuweBladsy();
            kopLogos(vsp, QStringLiteral("12.0cm"));
            vsp.SkryfTeks(QStringLiteral("\n\n"));
            vsp.Lettergrootte(14);
            vsp.Vetdruk(true);
            vsp.SkryfTeks(T("Spanverslag vir:  ", "Team report for:  ") + naam + QStringLiteral(" (") + afkort +
                          T(")  Bladsy ", ")  Page ") + GetalTeks(qint64(bladsy)) + QStringLiteral("\n"));
            vsp.Lettergrootte(11);
            vsp.Vetdruk(false);
            ++bladsy;
            data.clear();
        }
    }
    // The rest of the rows is printed as a last table, which is empty when the row count is a
    // multiple of 30.
    druk(data);
    vsp.SkryfTeks(QStringLiteral("\n"));
}

// --- participating teams -----------------------------------------------------

void SpanVerslagBlad::Deelnemers()
{
    NeemStoorIn(); // the teams as stored now
    Globaal &g = G();
    // Needs at least one team row in the teams grid.
    if (w.spanne().flxSpan[1]->rows() < 2 || !g.rsAtld20)
        return;
    auto &vsp = report::Vsp();
    try {
        auto &rs = *g.rsAtld20;
        // A range of at least 1 stays valid when the table has no records.
        pbarSpanlys->setRange(0, std::max(1, rs.recordCount()));
        pbarSpanlys->setValue(0);
        pbarSpanlys->show();
        // This list is shown only, never written to a file.
        vsp.UitvoerLeer(QString());
        vsp.BeginDokument();
        vsp.NuweBladsy();
        kopLogos(vsp, QStringLiteral("15.0cm"));
        vsp.SkryfTeks(QStringLiteral("\n"));
        vsp.SkryfTeks(QStringLiteral("\n"));
        vsp.SkryfTeks(report::VerslagKop() + QStringLiteral("\n"));
        vsp.SkryfTeks(QStringLiteral("\n"));
        vsp.SkryfTeks(T("Deelnemende spanne.", "Participating teams."));
        vsp.SkryfTeks(QStringLiteral("\n"));
        g.gBladsyGedruk = 0;
        QList<QStringList> data;
        if (rs.recordCount() > 0) {
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                pbarSpanlys->setValue(rs.absolutePosition());
                // Set to 1 as soon as any team record is read.
                g.gBladsyGedruk = 1;
                data << QStringList{rs.text(QStringLiteral("Naam")), rs.text(QStringLiteral("Afkort")),
                                    rs.text(QStringLiteral("Kleure")), rs.text(QStringLiteral("Bestuurder"))};
            }
        }
        vsp.BeginTabel();
        vsp.VoegTabelBy(QStringLiteral("<4.0cm|<2.5cm|<4.0cm|<4.0cm"),
                        T("Naam|Afkort|Kleure|Bestuurder", "Name|Abr|Colours|Manager").split(QLatin1Char('|')), data);
        vsp.TabelSel(printdoc::Dokument::tsVet, 0, 0, 0, 3, true);
        vsp.EindigTabel();
        vsp.EindigDokument();
        pbarSpanlys->hide();
        report::WysFrmPP();
    } catch (const db::Error &e) {
        pbarSpanlys->hide();
        desktop::fout(&w, e.message(taal()));
    }
}
