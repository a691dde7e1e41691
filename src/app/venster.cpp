/*
 * Builds the main language window: a fixed-size frame with six tabs, the meet label, a hidden logo
 * and the language and exit buttons, then the page object of each tab. Laai performs the one-time
 * load as numbered steps, each run through Stap so that a failing step is reported and the next
 * one still runs. While the load is under way, Meld gathers notices instead of showing them, and
 * Program collects them afterwards through neemLaaiBoodskap. Aktiveer refreshes the import folder,
 * the athlete grids' colour and the meet line whenever Program activates the window, and
 * VulWatVerander rereads what the other window wrote. Activation changes and closing are passed on
 * to Program.
 */
#include "app/venster.h"

#include "analysis/ontleding.h"
#include "app/program.h"
#include "athletes/atlete.h"
#include "cards/kaarte.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "draw/loting.h"
#include "exchange/invoer.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "sheets/velle.h"
#include "stickers/plakkers.h"
#include "teamreports/verslae.h"
#include "teams/spanne.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

namespace {

// Runs one step of the load or the activation: a step that fails is
// reported (database files only, once) and the next step runs.
void Stap(HoofVenster *w, const std::function<void()> &f)
{
    // A db::Error goes to Program::meldFout, which shows only the first one per start and none for
    // the window loaded inside another's load. Other standard exceptions are dropped without a
    // message.
    try {
        f();
    } catch (const db::Error &e) {
        Program::instance().meldFout(w, e);
    } catch (const std::exception &) {
        // The load and the activation go on past a failing step.
    }
}

// Labels show names and other stored text: as plain text, never markup.
void PlatTeks(QWidget *w)
{
    // Runs after the build and again at the end of Laai, so labels created by the load steps are
    // covered too. Picture labels are left as they are.
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->pixmap().isNull())
            l->setTextFormat(Qt::PlainText);
}

// A 94 by 72 white picture with a blue ellipse and a red slanted line. ImgLogo1 scales it to its
// own size.
QPixmap LogoPrent()
{
    QPixmap p(94, 72);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 0, 192), 4));
    g.drawEllipse(QRectF(8, 4, 78, 64));
    g.setPen(QPen(QColor(192, 0, 0), 4));
    g.drawLine(20, 52, 74, 20);
    return p;
}

} // namespace

// taal is 0 for the Afrikaans window and 3 for the English one, as Program creates them. m_taal is
// set in the initialiser list because en(), the object name and every T() in bouRaam depend on it.
HoofVenster::HoofVenster(int taal, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_taal(taal)
{
    setObjectName(en() ? QStringLiteral("frmEng3") : QStringLiteral("frmAfr3"));
    desktop::stelTaal(this, m_taal);
    bouRaam();
    m_spanne = new SpanBlad(*this);
    m_atlete = new AtleetBlad(*this);
    m_loting = new LotingBlad(*this);
    m_kaarte = new KaartBlad(*this);
    m_velle = new VelBlad(*this);
    m_verslae = new SpanVerslagBlad(*this);
    m_invoer = new InvoerBlad(*this);
    m_ontleding = new OntledingBlad(*this);
    m_plakkers = new PlakkerBlad(*this);
    // Only the Afrikaans window gets the two help panels; their texts exist in Afrikaans only.
    if (!en())
        bouHelp();
    // Runs last so that labels created by bouRaam, the page objects and bouHelp are all switched
    // to plain text.
    PlatTeks(this);
}

HoofVenster::~HoofVenster() = default;

void HoofVenster::bouRaam()
{
    // The English window's title is left empty by the design; it carries
    // the same title in English so that a person can tell the windows apart.
    setWindowTitle(T("Tandor Sport - Spanne en Atlete", "Tandor Sport - Teams and Athletes"));
    // Example: 15885 twips gives (15885 + 7) / 15 = 1059 pixels, and 9600 gives 640, so the window
    // measures 1059 by 640.
    setFixedSize(Px(15885), Px(9600));
    QFont f = font();
    f.setFamily(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(7.5);
    setFont(f);

    tabVoor = Noem(new QTabWidget(this), QStringLiteral("tabVoor"));
    Plaas(tabVoor, 120, 60, 15615, 8640);
    // The two name arrays must stay in the same order as the tabs; the tab at index i takes af[i]
    // or en6[i].
    const char *const af[6] = {"Spanne", "Atlete", "Loting", "Invoer", "Ontleding", "Plakkers"};
    const char *const en6[6] = {"Teams", "Athletes", "Draw", "Import", "Statistics", "Stickers"};
    for (int i = 0; i < 6; ++i) {
        m_blaaie[i] = new QWidget(tabVoor);
        // Pages are named tabVoor(0) to tabVoor(5), the tab index in brackets.
        m_blaaie[i]->setObjectName(QStringLiteral("tabVoor(%1)").arg(i));
        tabVoor->addTab(m_blaaie[i], T(af[i], en6[i]));
    }

    QFont vet = f;
    vet.setBold(true);
    lblMeet = Noem(new QLabel(this), QStringLiteral("lblMeet"));
    lblMeet->setAlignment(Qt::AlignCenter);
    lblMeet->setFont(vet);
    Plaas(lblMeet, 4740, 8880, 6375, 255);

    ImgLogo1 = Noem(new QLabel(this), QStringLiteral("ImgLogo1"));
    ImgLogo1->setPixmap(LogoPrent());
    ImgLogo1->setScaledContents(true);
    Plaas(ImgLogo1, 120, 8760, 705, 540);
    ImgLogo1->hide();

    // The button names the other language: "Engels" on the Afrikaans window and "Afrikaans" on the
    // English one.
    cmdAE = Noem(new QPushButton(T("Engels", "Afrikaans"), this), QStringLiteral("cmdAE"));
    cmdAE->setFont(vet);
    if (!en())
        cmdAE->setToolTip(QStringLiteral("Skakel oor na Engels"));
    Plaas(cmdAE, 12540, 8820, 1530, 495);
    cmdEinde = Noem(new QPushButton(T("Einde", "Exit"), this), QStringLiteral("cmdEinde"));
    cmdEinde->setFont(vet);
    if (!en())
        cmdEinde->setToolTip(QStringLiteral("Sluit af"));
    Plaas(cmdEinde, 14160, 8820, 1530, 495);
    // Program connects taalWissel to wisselTaal, which hides this window and shows the other, and
    // connects einde to Einde, which exits the event loop.
    connect(cmdAE, &QPushButton::clicked, this, [this] { emit taalWissel(this); });
    connect(cmdEinde, &QPushButton::clicked, this, [this] { emit einde(); });
}

void HoofVenster::bouHelp()
{
    static const char *const paneel0[] = {
        "Nuut - Voeg 'n span by. Vul die naam en afkorting in en kliek Stoor.",
        "Skraap - Vewyder die span en alle atlete van die span. Bevestiging word gevra.",
        "Spanlys - Vertoon/druk/E-pos die lys in die volgorde wat u kies.",
        "Afkortings - Vertoon/druk 'n lys van afkortings vir die aankondiger.",
        "Prog Items - Verkort die lys van aflosse na dit wat op die itemlys is.",
        "Alle Items - Vertoon alle beskikbare aflosse.",
        "Stel Voorgee - Bereken 'n faktor gebaseer op die aantal atlete in die span. ",
        "Voorgee = 1 - Stel die faktor op 1 vir alle spanne.",
        "Indien gebruik word die punte van alle spanne vermenigvuldig met die faktor.",
        "Gebruik hierdie skerm om die aflosse te registreer. Merk die span, merk die aflosse, Stoor",
    };
    static const char *const paneel1[] = {
        "Span Skuif - Skuif 'n atleet met alle items en uitslae na 'n ander span. Merk die atleet, kliek op Span-->, Kliek op die ander span en dan op -->Span.",
        "Kombineer - As 'n atleet twee keer voorkom kan dit saamgevoeg word met behoud van alle data en die naam wat eerste gemerk was. As dit dieselfde naam is maar 2 ouderdomme dan kan die atleet gekoppel word vir Victor/Victrix doeleindes.",
        "Ontkoppel word gebruik as 'n vorige koppeling werwyder moet word.",
        "Sorteer - kliek inge plek in van die data (bv Oud) en dan Sorteer om in daardie orde te vertoon.",
        "Nuut - Voeg 'n atleet by. Vul die data in en kliek Stoor.",
        "Stoor - Maak alle wysigings aan 'n atleet permanent. As 'n volgende atleet gekies word sonder om te stoor sal die wysigings nie opgedateer word nie.",
        "Prog Items / Alle Items - Vertoon slegs items op die itemlys of alle items beskikbaar.",
        "Skraap verwyder die atleet en items.",
        "Veelkamp - Dit is slegs beskikbaar as daar veelkamp op die itemlys is en dan word al die betrokke items gemerk.",
        "Indien bekend kan 'n atleet se PB ingevul word langs die item. Dit word slegs gebruik indien PB loting gedoen word.",
    };
    // The width and height in twips of help panel 0 and help panel 1.
    const int grootte[2][2] = {{5850, 6495}, {6240, 7455}};
    for (int i = 0; i < 2; ++i) {
        QWidget *b = blad(i);
        fraHelp[i] = Noem(new QGroupBox(QStringLiteral(" Help "), b), QStringLiteral("fraHelp(%1)").arg(i));
        fraHelp[i]->setAutoFillBackground(true);
        // The right edge sits 630 twips inside the tab's 15615-twip width, leaving room for the
        // "?" button. Example: panel 0's left edge is 15615 - 180 - 5850 - 450 = 9135.
        Plaas(fraHelp[i], 15615 - 180 - grootte[i][0] - 450, 120, grootte[i][0], grootte[i][1]);
        auto *lay = new QVBoxLayout(fraHelp[i]);
        QFont vet = font();
        vet.setBold(true);
        const char *const *lyne = i == 0 ? paneel0 : paneel1;
        // Reads exactly 10 lines, the length of both arrays, so a line added to either array also
        // needs this count changed.
        for (int k = 0; k < 10; ++k) {
            auto *l = new QLabel(QString::fromUtf8(lyne[k]), fraHelp[i]);
            l->setWordWrap(true);
            l->setFont(vet);
            l->setObjectName(QStringLiteral("lblHelp%1_%2").arg(i).arg(k));
            lay->addWidget(l);
        }
        lay->addStretch();
        fraHelp[i]->hide();

        cmdHelp[i] = Noem(new QPushButton(QStringLiteral("?"), b), QStringLiteral("cmdHelp(%1)").arg(i));
        QFont hf = font();
        hf.setBold(true);
        hf.setPointSize(12);
        cmdHelp[i]->setFont(hf);
        // The button's left edge is 15615 - 120 - 450 = 15045, in the top-right corner of the
        // page.
        Plaas(cmdHelp[i], 15615 - 120 - 450, 60, 450, 450);
        connect(cmdHelp[i], &QPushButton::clicked, this, [this, i] {
            if (fraHelp[i]->isVisible()) {
                fraHelp[i]->hide();
            } else {
                // The panel is raised over the page's other controls, and the button is raised
                // after it so that it stays clickable on top.
                fraHelp[i]->show();
                fraHelp[i]->raise();
                cmdHelp[i]->raise();
            }
        });
    }
}

void HoofVenster::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // Program calls Aktiveer again only if the preview window has been activated since this
    // window's last activation.
    if (e->type() == QEvent::ActivationChange)
        Program::instance().venstertAktief(this, isActiveWindow());
}

void HoofVenster::closeEvent(QCloseEvent *e)
{
    // Closing a language window through its frame ends the program, as the
    // exit button does: otherwise the hidden windows would keep it running
    // with no window on the screen.
    e->accept();
    // Program connects einde to Einde, which exits the event loop.
    emit einde();
}

// Pass 1 checks only the word processor. Pass 2 checks both programs and shows at most one
// message, the spreadsheet's first. Both passes run during Laai, where Meld drops repeated text,
// so a word-processor message from both passes appears once. The English texts are identical, so
// in English the two messages merge into one as well.
void HoofVenster::ToetsHulpProgramme(int pass)
{
    Globaal &g = G();
    // Rebuilds gGidsWord through MetSkuinstreep, then sets gWoordPad to that folder plus the
    // executable name and reports whether that file exists.
    auto woord = [&] {
        g.gGidsWord = MetSkuinstreep(g.gGidsWord);
        g.gWoordPad = g.gGidsWord + g.gWoordExe;
        return desktop::leerBestaan(g.gWoordPad);
    };
    if (pass == 1) {
        if (!woord())
            Meld(T("U Woordverwerker kan nie gevind word nie.  Stel dit reg met die 'Gids' opsie.",
                   "Please set the path to your word/spreadsheet processor."));
        return;
    }
    const bool woordOk = woord();
    g.gGidsExcel = MetSkuinstreep(g.gGidsExcel);
    g.gExcelPad = g.gGidsExcel + g.gExcelExe;
    const bool excelOk = desktop::leerBestaan(g.gExcelPad);
    if (!excelOk)
        Meld(T("U Sigblad verwerker kan nie gevind word nie.  Gebruik die 'Gids' opsie om dit op te stel.",
               "Please set the path to your word/spreadsheet processor."));
    else if (!woordOk)
        // The word processor alone is missing: the second message names it,
        // not the spreadsheet program.
        Meld(T("U Woordverwerker kan nie gevind word nie.  Stel dit reg met die 'Gids' opsie.",
               "Please set the path to your word/spreadsheet processor."));
}

// Outside a load the message shows at once. During Laai each distinct text is kept once, in order,
// and the warning flag stays set once any notice was a warning.
void HoofVenster::Meld(const QString &teks, bool waarskuwing)
{
    if (!m_laai) {
        if (waarskuwing)
            desktop::waarskuwing(this, teks);
        else
            desktop::boodskap(this, teks);
        return;
    }
    // The two passes of the check may say the same: once is enough.
    if (!m_laaiBoodskappe.contains(teks))
        m_laaiBoodskappe << teks;
    m_laaiWaarskuwing = m_laaiWaarskuwing || waarskuwing;
}

// Joins the kept notices with a blank line between them, then empties the list and clears the flag
// so nothing carries over. waarskuwing may be null when the caller does not need it.
QString HoofVenster::neemLaaiBoodskap(bool *waarskuwing)
{
    const QString teks = m_laaiBoodskappe.join(QStringLiteral("\n\n"));
    if (waarskuwing)
        *waarskuwing = m_laaiWaarskuwing;
    m_laaiBoodskappe.clear();
    m_laaiWaarskuwing = false;
    return teks;
}

// Fills the team grid first, then the team's athletes, then the item lists.
void HoofVenster::VulAlles()
{
    spanne().VulSpanne();
    atlete().VulSpanAtlete();
    atlete().VulItems();
}

void HoofVenster::VulWatVerander()
{
    // What the other window or another copy wrote since this window showed
    // it: the team grids (with the team shown, its athletes, entries and
    // relays and the stickers list), the athlete list, the draw list. Each
    // keeps what the user typed and has not saved.
    Stap(this, [&] { spanne().VerfrisSpanne(); });
    // Each refresh runs through Stap, so a failing one does not stop the refreshes after it.
    Stap(this, [&] { atlete().Bygewerk(); });
    Stap(this, [&] { loting().Verfris(); });
}

void HoofVenster::Laai()
{
    // m_gelaai makes the load run only once per window, even when Program asks for the window
    // again.
    if (m_gelaai)
        return;
    m_gelaai = true;
    Globaal &g = G();
    Program &p = Program::instance();
    // The load's notices are kept for one message after it (Program).
    m_laai = true;
    // Klaar clears m_laai on every exit from Laai, including an exception from a step outside
    // Stap, so Meld never stays in collecting mode.
    struct Klaar {
        bool &laai;
        ~Klaar() { laai = false; }
    } klaar{m_laai};

    // The steps do not depend on earlier steps succeeding. If opening the databases fails, later
    // steps may fail too, but meldFout shows only the first error.
    Stap(this, [&] { OpenDatabasisse(p.programGids()); });                         // 1
    Stap(this, [&] { LeesRekordstelle(); });                                          // 2
    tabVoor->setCurrentIndex(0);                                                      // 3
    Stap(this, [&] { ToetsHulpProgramme(1); });                                       // 4
    Stap(this, [&] {                                                                  // 5
        atlete().HerstelSkuifKnoppie();
        HuidigeGeslag = QStringLiteral(" ");
        SlegsProgItems = 0;
        HuidigeOudGroep = 0;
        SkuifStap = 0;
    });
    Stap(this, [&] { LeesItems(); });                                                 // 6
    Stap(this, [&] { LeesItemName(); });
    Stap(this, [&] { LeesProgram(); });
    // Setting the multi-event button of both windows loads the other window
    // here, the first time.
    p.stelVeelkamp(g.gVeelkamp == 1);
    // 7: the program marks were set by LeesProgram.
    Stap(this, [&] { LeesByeenkoms(); lblMeet->setText(MeetLyn()); });              // 8
    Stap(this, [&] { VulAlles(); });                                                  // 9
    Stap(this, [&] { ToetsHulpProgramme(2); });                                       // 10
    // The program folder is passed through MetSkuinstreep again here, and the own-logo path is
    // built from the result.
    g.gProgGids = MetSkuinstreep(g.gProgGids);                                        // 11
    g.gEieLogoPad = g.gProgGids + QStringLiteral("Own.bmp");
    // 12: the filter buttons cmdPItems and cmdAlle are visible from the start.
    Stap(this, [&] { loting().SaaiToeval(); });                                       // 13
    kaarte().StelBeginOpsies();                                                       // 14
    // These values are reset before step 18. HuidigeItemRy = 1 is the first row under the item
    // list's single fixed header, and VulItemLys highlights it and reads its type.
    LynTeller = 0;                                                                    // 15
    AlleKaarte = 0;
    g.gAlleVlakke = 0;
    AlleItemsGemerk = 0;
    HuidigeItemRy = 1;
    // Selects the first draw method as the starting choice.
    loting().optMetode[0]->setChecked(true);                                          // 16
    loting().cmdAtlete->setText(T("Alle atlete ingeskryf", "All Athletes Entered"));  // 17
    loting().cmdMerk->setText(T("Merk alle items", "Mark all Events"));
    // Runs after HuidigeItemRy is set, because VulItemLys reads from that row.
    Stap(this, [&] { VulItemLys(); });                                                // 18
    Stap(this, [&] {                                                                  // 19
        auto &rs = g.rsAtld20;
        // With no team records the whole step is skipped: SpanVolgorde and SpanTal keep their old
        // values, and no lanes or draw are read.
        if (!rs || rs->recordCount() == 0)
            return;
        // Slot 0 stays 0 and the teams fill from slot 1, at most 99 of them. SpanTal is one past
        // the last slot: 3 teams fill slots 1 to 3 and give SpanTal 4.
        SpanVolgorde.fill(0);
        int k = 1;
        for (rs->moveFirst(); !rs->eof() && k < 100; rs->moveNext())
            SpanVolgorde[k++] = int(rs->integer(QStringLiteral("nommer")));
        SpanTal = k;
        // Lanes and the draw are read only after the team order is known.
        loting().KryBane();
        loting().LeesLoting();
    });
    Stap(this, [&] {                                                                  // 20
        plakkers().LaaiUitleg();
        plakkers().HerstelMerkKnoppie();
        plakkers().PlUitleg();
    });
    Stap(this, [&] { velle().VulFontGroottes(); });                                   // 21
    Stap(this, [&] { verslae().StelPanele(); });                                      // 22
    // Runs again so that labels created during the load steps are also set to plain text.
    PlatTeks(this);
}

// Runs on the first showing, after a language switch, and when the user returns from the preview
// window, as Program decides.
void HoofVenster::Aktiveer()
{
    Globaal &g = G();
    Stap(this, [&] {                                                                  // 1
        invoer().StelGids(g.gGidsImport);
        invoer().StelPatroon(QStringLiteral("*.xls"));
    });
    Stap(this, [&] {                                                                  // 2
        // Sets the flood colour on each of the athlete tab's item grids.
        for (auto *f : atlete().flxItems)
            f->setFloodColour(QColor(255, 180, 180));
    });
    Besig = 0;                                                                        // 3
    // Rereads the meet record on each activation, so a change written by the other window or copy
    // appears in the meet line.
    Stap(this, [&] { LeesByeenkoms(); lblMeet->setText(MeetLyn()); });              // 4
    BouKolomTabelle();                                                                // 5
}
