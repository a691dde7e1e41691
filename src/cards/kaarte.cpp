/*
 * Builds the printable draw sheets (cards) for the draw tab's items. Small text helpers turn round
 * codes, age groups, heat counts and item names into heading text and a card kind. KaartBlad
 * places its option controls on the draw tab; DrukKaarte opens a printdoc document and, for the
 * current item or for each marked row of the item list, calls dispatch. dispatch picks the kind
 * and calls BaanKaart, AflosKaart, HoogteKaart or VeldKaart once per heat, or once in all for
 * combined track heats. Each card starts with KaartOpskrif, which fills the hidden template grid
 * flxOpskrif and writes the heading, then writes its rows through stringTabel. The cards share
 * state through members: gHuidigeLopie, gAantLopies, KaartTitel, AantRondtes, gItemTnom and the
 * heat grouping that dispatch holds fixed while an item prints.
 */
#include "cards/kaarte.h"

#include "app/venster.h"
#include "cards/kaartdeel.h"
#include "cards/lopierye.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "draw/loting.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "platform/printdoc/dokument.h"
#include "report/frmpp.h"
#include "report/verslag.h"
#include "sheets/velle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QPixmap>
#include <cmath>
#include <functional>
#include <vector>

using printdoc::Dokument;
using namespace kaarte::deel;

// ---------------------------------------------------------------------------
// Text forms

namespace kaarte {

// Maps a round code to its heading name; a nonzero taal gives English. Any code not listed, such
// as 0, 6 or 9, reads as a plain final.
QString VlakNaam(int kode, int taal)
{
    const bool en = taal != 0;
    switch (kode) {
    case 1: return en ? QStringLiteral("Final, Time Placing") : QStringLiteral("Finaal, Tyd Plasing");
    case 2: return en ? QStringLiteral("Semi-Final") : QStringLiteral("Semi-Finaal");
    case 3: return en ? QStringLiteral("Heat") : QStringLiteral("Uitdun");
    // This case appends the code itself, so it always reads "Round 4" or "Rondte 4".
    case 4: return (en ? QStringLiteral("Round ") : QStringLiteral("Rondte ")) + GetalTeks(qint64(kode));
    case 5: return en ? QStringLiteral("Pentathlon") : QStringLiteral("5 Kamp");
    case 7: return en ? QStringLiteral("Heptathlon") : QStringLiteral("7 Kamp");
    case 8: return en ? QStringLiteral("Octathlon") : QStringLiteral("8 Kamp");
    case 10: return en ? QStringLiteral("Decathlon") : QStringLiteral("10 Kamp");
    default: return en ? QStringLiteral("Final") : QStringLiteral("Finaal");
    }
}

// Builds the age-group text: "S" gives the male labels and any other value the female ones.
// Examples: ("S", 17, 1) gives "Boys - U/17", ("M", 35, 0) gives "Vroue - O/35", and ("S", 25, 1)
// gives plain "Men".
QString GroepTeks(const QString &sm, int oud, int taal)
{
    const bool en = taal != 0;
    const bool man = sm == QLatin1String("S");
    if (oud == 25)
        return man ? (en ? QStringLiteral("Men") : QStringLiteral("Mans"))
                   : (en ? QStringLiteral("Women") : QStringLiteral("Vroue"));
    QString t;
    // Below 20 the group is named for boys or girls, from 20 up (other than 25) for men or women.
    if (oud < 20)
        t = man ? (en ? QStringLiteral("Boys - U/") : QStringLiteral("Seuns - O/"))
                : (en ? QStringLiteral("Girls - U/") : QStringLiteral("Dogters - O/"));
    else
        t = man ? (en ? QStringLiteral("Men - U/") : QStringLiteral("Mans - O/"))
                : (en ? QStringLiteral("Women - U/") : QStringLiteral("Vroue - O/"));
    return t + GetalTeks(qint64(oud));
}

QString LopieTeks(int lopie, int aantal, int taal)
{
    // Example: (2, 3, 1) gives "2 of 3"; (2, 3, 0) gives "2 van 3".
    return GetalTeks(qint64(lopie)) + (taal != 0 ? QStringLiteral(" of ") : QStringLiteral(" van "))
           + GetalTeks(qint64(aantal));
}

int AantRondtes(const QString &itemNaam)
{
    // A name starting with "10k" is counted as 25 laps, whatever follows.
    if (itemNaam.left(3) == QLatin1String("10k"))
        return 25;
    // Otherwise the laps are the number TeksGetal reads from the name over 400, rounded down. If
    // it reads 1500, that is 3.75, so 3; if it reads 800, that is 2, which RondteTellerKaart
    // treats as too few for a card.
    return GetalHeel(std::floor(TeksGetal(itemNaam) / 400.0));
}

Soort KaartSoort(int tipe, const QString &itemNaam, int taal)
{
    // The first four letters of the item name separate height events from other field events. The
    // compare is case-sensitive and uses the window's language, so a name in the other language
    // falls to Veld.
    const QString begin = itemNaam.left(4);
    const bool en = taal != 0;
    // Types 3 and 4 give relay cards. Types 7 and 8 give height or field cards, chosen by the
    // name. Every other type gives the track lane card.
    switch (tipe) {
    case 3:
    case 4: return Soort::Aflos;
    case 7: return begin == (en ? QLatin1String("High") : QLatin1String("Hoog")) ? Soort::Hoogte : Soort::Veld;
    case 8: return begin == (en ? QLatin1String("Pole") : QLatin1String("Paal")) ? Soort::Hoogte : Soort::Veld;
    default: return Soort::Baan;
    }
}

} // namespace kaarte

// ---------------------------------------------------------------------------
// The tab's card options and buttons

KaartBlad::KaartBlad(HoofVenster &venster) : Blad(venster)
{
    // The option controls come first; stelTekste at the end needs them, the two buttons and the
    // template to exist.
    bouOpsies();

    cmdDruk = Noem(new QPushButton, QStringLiteral("cmdDruk"));
    cmdVertoon = Noem(new QPushButton, QStringLiteral("cmdVertoon"));
    w.loting().PlaasKnop(cmdDruk, 0, 1, 0);
    w.loting().PlaasKnop(cmdVertoon, 1, 1, 0);
    // AlleKaarte tells DrukKaarte what to print: 1 means every marked item, 0 means only the
    // current item.
    connect(cmdDruk, &QPushButton::clicked, this, [this] {
        w.AlleKaarte = 1;
        DrukKaarte();
    });
    connect(cmdVertoon, &QPushButton::clicked, this, [this] {
        w.AlleKaarte = 0;
        DrukKaarte();
    });

    // The heading template with its design-time texts.
    flxOpskrif = Noem(new grid::Grid(w.blad(2)), QStringLiteral("flxOpskrif"));
    // Five columns by seven rows: KaartOpskrif reads rows 0 to 6 from columns 0, 1, 3 and 4 into a
    // heading table of the same shape.
    flxOpskrif->setCols(5);
    flxOpskrif->setRows(7);
    // The grid is only a store for heading texts and is never shown.
    flxOpskrif->hide();
    // Row 0 column 3 heads the records column. KaartOpskrif writes the record names and values
    // below it in rows 1 to 6.
    flxOpskrif->setText(0, 3, T("REKORDS", "RECORDS"));
    // The labels of column 0 in rows 1 to 5. KaartOpskrif fills column 1 beside them, and row 6
    // column 0 with the round name.
    flxOpskrif->setText(1, 0, T("DATUM:  ", "DATE:  "));
    flxOpskrif->setText(2, 0, T("BAAN:  ", "TRACK:  "));
    flxOpskrif->setText(3, 0, T("ITEM NO:  ", "EVENT NO:  "));
    flxOpskrif->setText(4, 0, T("ITEM:  ", "EVENT:  "));
    flxOpskrif->setText(5, 0, QStringLiteral("TYD:  "));

    stelTekste();
}

KaartBlad::~KaartBlad() = default;

void KaartBlad::bouOpsies()
{
    // The general options across the free band below the draw tab's
    // right-hand controls (x 11280 to 15480, from y 3300: their longest
    // caption, "Blanko kaarte vir Items sonder atlete", needs the width);
    // below them, right of x 12600 above the font size, the layout frame
    // and the card options. The Afrikaans window frames the check boxes in
    // " Kaart opsies " and " Algemene opsies "; the English window shows
    // them without a frame.
    QWidget *b = w.blad(2);
    // A borderless holder for the layout frame and the card-options frame, so that both can be
    // placed as one block.
    fraKaart = Noem(new QGroupBox(b), QStringLiteral("fraKaart"));
    fraKaart->setFlat(true);
    fraKaart->setStyleSheet(QStringLiteral("QGroupBox#fraKaart { border: none; margin: 0; padding: 0; }"));
    Plaas(fraKaart, 12600, 4440, 2880, 2460);

    // Row pitch shared by the radio buttons and check boxes; box i sits i * 240 below the first.
    constexpr int ry = 240;
    fraUitleg = Noem(new QGroupBox(fraKaart), QStringLiteral("fraUitleg"));
    Plaas(fraUitleg, 0, 0, 2880, 840);
    for (int i = 0; i < 2; ++i) {
        OptUitleg[size_t(i)] = Noem(new QRadioButton(fraUitleg), QStringLiteral("OptUitleg(%1)").arg(i));
        Plaas(OptUitleg[size_t(i)], 120, 300 + i * ry, 2640, ry);
    }
    // The design selects the names-first layout.
    OptUitleg[1]->setChecked(true);

    fraOpsies = Noem(new QGroupBox(fraKaart), QStringLiteral("fraOpsies"));
    Plaas(fraOpsies, 0, 900, 2880, 1560);
    constexpr int algemeenWydte = 4200;
    fraAlgemeen = Noem(new QGroupBox(b), QStringLiteral("fraAlgemeen"));
    Plaas(fraAlgemeen, 11280, 3300, algemeenWydte, 1080);
    // The English window drops the frame borders of both option groups; stelTekste gives them no
    // title to match.
    if (en()) {
        for (QGroupBox *f : {fraOpsies, fraAlgemeen}) {
            f->setFlat(true);
            f->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
        }
    }
    const int bo = en() ? 60 : 300; // below the frame's title
    // Makes one check box: box i of a frame is placed i rows down, named for lookup, and set to
    // its first state.
    auto chk = [&](QGroupBox *raam, int i, const char *naam, bool aan) {
        auto *c = Noem(new QCheckBox(raam), QString::fromLatin1(naam));
        // Boxes in the general frame get its width less 180, room for the long blank-sheet
        // caption; card options get 2700 inside their 2880-wide frame.
        Plaas(c, 120, bo + i * ry, raam == fraAlgemeen ? algemeenWydte - 180 : 2700, ry);
        c->setChecked(aan);
        return c;
    };
    // The five card options start as StelBeginOpsies sets them again: only result area and combine
    // heats are on.
    chkWind = chk(fraOpsies, 0, "chkWind", false);
    chkUitslag = chk(fraOpsies, 1, "chkUitslag", true);
    chkRondte = chk(fraOpsies, 2, "chkRondte", false);
    chkOnder = chk(fraOpsies, 3, "chkOnder", false);
    chkKombi = chk(fraOpsies, 4, "chkKombi", true);
    chkBlanko = chk(fraAlgemeen, 0, "chkBlanko", false);
    chkLogo = chk(fraAlgemeen, 1, "chkLogo", true);
    chkBlkLeeg = chk(fraAlgemeen, 2, "chkBlkLeeg", true);
}

// Sets every caption and tooltip in the window's language through T(Afrikaans, English). It is
// called once, after all the controls it names exist.
void KaartBlad::stelTekste()
{
    auto stel = [](QAbstractButton *k, const QString &teks, const QString &wenk) {
        k->setText(teks);
        k->setToolTip(wenk);
    };
    fraUitleg->setTitle(T(" Uitleg ", "  Layout "));
    // An empty title in English matches the flat, borderless frames that bouOpsies made for that
    // language.
    fraOpsies->setTitle(en() ? QString() : QStringLiteral(" Kaart opsies "));
    fraAlgemeen->setTitle(en() ? QString() : QStringLiteral(" Algemene opsies "));
    OptUitleg[0]->setText(T("ASA Standaard", "ASA Standard"));
    OptUitleg[1]->setText(T("Alternatief", "Alternative"));
    chkWind->setText(T("Windmeter", "Wind meter"));
    stel(chkUitslag, T("Uitslag area", "Result area"),
         T("Druk uitslag area onder aan die kaarte", "Add a result area to the draw sheet"));
    stel(chkRondte, T("Rondteteller", "Lap counter"),
         T("Druk rondeteteller kaarte vir middelafstande, stap, hindernis",
           "Print lap counter sheets for middle distances, Walk"));
    stel(chkOnder, T("Sertifseer", "Certify"),
         T("Voeg ASA sertifisering by (Nodig vir ASA rekord goedkeuring)",
           "Add certification data (Required whe applying for SA records)"));
    stel(chkKombi, T("Kombineer lopies", "Combine heats"),
         T("Kombineer 2 of 3 lopies op 'n enkele kaart", "Combine 2 or 3 heat on 1 draw sheet"));
    stel(chkBlanko, T("Druk blanko kaarte", "Print blank sheets"),
         T("Ignoreer atlete en druk kaarte vir die gemerkte items",
           "Ignore athletes and print blank sheet for the selected events"));
    stel(chkLogo, T("Eie Logo", "Own Lopgo"), T("Gebruik eie logo op die kaarte", "Use your own logo on draw sheets"));
    stel(chkBlkLeeg, T("Blanko kaarte vir Items sonder atlete", "Blank sheets for empty events"),
         T("Druk 'n blanko kaart indien daar geen inskrywings vr die item is nie",
           "Print blank sheets for events with no athletes"));
    stel(cmdDruk, T("Vertoon &Kaarte", "Display Sheets"),
         T("Vertoon die gemerkte kaarte", "Display the selected draw sheets"));
    stel(cmdVertoon, T("&Vertoon", "Display"), T("Vertoon die lotingskaart", "Display the draw sheet"));
}

// Returns the five card options to their first states. The layout choice and the three general
// options keep what the user set.
void KaartBlad::StelBeginOpsies()
{
    chkWind->setChecked(false);
    chkRondte->setChecked(false);
    chkUitslag->setChecked(true);
    chkOnder->setChecked(false);
    chkKombi->setChecked(true);
}

// ---------------------------------------------------------------------------
// Shared pieces of the cards

QString KaartBlad::TrekLeer()
{
    // The target that DrukKaarte gives to UitvoerLeer, so the run's cards are written there.
    return VelBlad::TrekDokument();
}

printdoc::Dokument &KaartBlad::vsp()
{
    // Every card, heading and table writes to the report module's shared document.
    return report::Vsp();
}

bool KaartBlad::naamEerste() const
{
    // The second radio button, "Alternative", puts the name columns before the lane and result
    // columns.
    return OptUitleg[1]->isChecked();
}

int KaartBlad::kaartLopies() const
{
    const LotingBlad &l = w.loting();
    // Heats the draw has already made. If there are none, the count follows from the entries and
    // the lanes below.
    int n = l.GelooteLopies();
    if (n == 0) {
        // Nobody of the item is drawn: the heats its entries fill, with
        // their lanes empty.
        const grid::Grid &f = *l.flxAtlete;
        int rye = 0;
        // Counts the draw-grid rows that belong to the loaded round, skipping the header row 0.
        for (int r = 1; r < f.rows(); ++r)
            rye += LotingBlad::IsVanVlak(f, r, l.gelaaiVlak()) ? 1 : 0;
        if (rye > 0) {
            const double L = l.BaneInWerking();
            // Heats are the entries over the lanes in use, rounded up and capped at kMaksBaan. For
            // example, 10 entries on 8 lanes give ceil(1.25) = 2 heats. With fewer than 1 lane in
            // use there is one heat.
            n = L >= 1 ? int(std::min(std::ceil(rye / L), double(kMaksBaan))) : 1;
        }
    }
    // A run over all marked items with blank cards asked for gets at least one heat, so an item
    // without entries still prints. The current-item run can return 0.
    if (w.AlleKaarte != 0 && chkBlanko->isChecked())
        n = std::max(n, 1);
    return n;
}

const kaarte::LopieRye &KaartBlad::lopieRye()
{
    // While dispatch holds the grouping fixed, each call returns the same object. Otherwise it is
    // rebuilt from the draw grid on every call, and a reference from an earlier call no longer
    // points to a live object.
    if (!m_lopiesVas || !m_lopies)
        m_lopies = std::make_unique<kaarte::LopieRye>(w.loting().flxAtlete, w.loting().gelaaiVlak());
    return *m_lopies;
}

void KaartBlad::stringTabel(const QString &formaat, const QStringList &kop, const QList<QStringList> &rye)
{
    // Writes one table at the meet's font size, then a line break. The card layouts give format,
    // header and every row the same number of columns.
    Dokument &d = vsp();
    d.BeginTabel();
    d.Lettergrootte(G().gFontGrootte);
    // The cells go in whole: a "|" or ";" in a name stays in its cell.
    d.VoegTabelBy(formaat, kop, rye);
    d.EindigTabel();
    d.SkryfTeks(LF);
}

// ---------------------------------------------------------------------------
// The card dispatcher

void KaartBlad::DrukKaarte()
{
    // The headings' meet data and records as stored now, also what another
    // copy stored since, and the current item's draw list with them (the
    // draw tab reads it again): a draw shown and not yet stored stays, and
    // is what its cards print.
    NeemStoorIn();
    LotingBlad &l = w.loting();
    grid::Grid *lys = l.flxILys;
    // Fewer than two rows means the item list holds only its header row, so there is nothing to
    // print.
    if (lys->rows() < 2)
        return;
    Globaal &g = G();
    // Only the run over marked items needs a mark; the current-item run prints the loaded item.
    if (w.AlleKaarte != 0) {
        // Without a marked item the run would replace the draw document
        // with an empty one: it is left alone.
        bool gemerk = false;
        for (int r = 1; r < lys->rows() && !gemerk; ++r)
            gemerk = !lys->text(r, 0).trimmed().isEmpty();
        if (!gemerk) {
            desktop::boodskap(&w, T("Geen item is gemerk nie. Merk die items waarvan die kaarte gedruk moet word.",
                                    "No event is marked. Mark the events whose sheets must be printed."));
            return;
        }
    }
    // The window's logo is taken once per run for every heading; with no logo label the image
    // stays empty.
    m_logo = w.ImgLogo1 ? w.ImgLogo1->pixmap().toImage() : QImage();
    // Both lists gather the athletes on no card across the whole run, for the one message at its
    // end.
    m_ongeplaas.clear();
    m_nieGeloot.clear();
    Dokument &d = vsp();

    // Zero tells KaartOpskrif that the next heading is the document's first, so it starts no new
    // page.
    g.gBladsyGedruk = 0;
    d.UitvoerFormaat(4);
    d.UitvoerLeer(TrekLeer());
    d.BeginDokument();
    d.KantlynLinks(500);
    d.KantlynRegs(0);
    d.KantlynOnder(0);
    // The first heading of a document would take whatever size the last
    // report left; it takes the size that every card leaves instead.
    d.Lettergrootte(10);
    d.Vetdruk(false);

    // Reset before each item. dispatch replaces it for track, relay and field cards; height cards
    // get no title from dispatch and keep this one.
    const QString veldTitel = T("DEELNAME VOLGORDE", "PARTICIPATION ORDER");
    QProgressBar *pbar = l.pbarLoot;
    try {
        if (w.AlleKaarte == 0) {
            KaartTitel = veldTitel;
            // Column 7 of the item list holds the item type that dispatch and the cards choose by.
            g.gItemTipe = GetalHeel(TeksGetal(lys->text(w.HuidigeItemRy, 7)));
            // The heats of the draw list on this window, not those of an
            // item the other window loaded since.
            gAantLopies = kaartLopies();
            dispatch();
        } else {
            const int rye = lys->rows();
            // Both objects live for the whole loop and end with this block, also when an exception
            // leaves it.
            LotingBlad::EenMelding eenMelding(l);
            LotingBlad::EenLees eenLees(l);
            pbar->reset();
            // The bar steps once per list row, including the header row 0 and unmarked rows, so it
            // reaches its end whatever is marked.
            pbar->setRange(0, rye - 1);
            pbar->show();
            for (int r = 0; r < rye; ++r) {
                pbar->setValue(r);
                // Paint the window and the bar; the user's input waits.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                KaartTitel = veldTitel;
                // Row 0 is the header; a row with a blank first cell is not marked.
                if (r < 1 || lys->text(r, 0).trimmed().isEmpty())
                    continue;
                g.gItemTipe = GetalHeel(TeksGetal(lys->text(r, 7)));
                // Moving to another item: the old row's highlight is cleared, the new row is
                // highlighted, and its lanes and draw are loaded before its heats are counted.
                // When the run ends, the last marked item stays current.
                if (r != w.HuidigeItemRy) {
                    // The old current row may be 0 or past the list's end; it is cleared only when
                    // it is a real item row.
                    if (w.HuidigeItemRy >= 1 && w.HuidigeItemRy < rye)
                        lys->setCellFlood(w.HuidigeItemRy, 1, 0);
                    w.HuidigeItemRy = r;
                    lys->setCellFlood(r, 1, 100);
                    l.KryBane();
                    l.LeesLoting();
                }
                // Every heat of the item's draw; with blank cards at least
                // one, also for an item without entries. (chkBlkLeeg, "blank
                // sheets for empty events", changes no printed card: an item
                // without entries has no heats and gets no card unless blank
                // cards are asked for; the spreadsheet cards read the option.)
                gAantLopies = kaartLopies();
                dispatch();
            }
            pbar->hide();
        }
    } catch (const db::Error &e) {
        // The run ends: the document is closed without replacing the draw
        // document, and the preview is not shown.
        pbar->hide();
        d.UitvoerLeer(QString());
        d.EindigDokument();
        desktop::fout(&w, e.message(taal()));
        return;
    }
    // On a normal end the document is closed while its target is still set, so it is written; then
    // the target is cleared and the preview is shown.
    d.EindigDokument();
    d.UitvoerLeer(QString());
    report::WysFrmPP();
    // Who is on no card, in one message.
    QStringList boodskap;
    if (!m_nieGeloot.isEmpty())
        boodskap << l.NieGelootBoodskap(m_nieGeloot);
    if (!m_ongeplaas.isEmpty())
        boodskap << T("Hierdie atlete het geen of 'n gedeelde volgorde en staan nie op hul kaart nie:\n",
                      "These athletes have no order or a shared one and are not on their sheet:\n")
                        + m_ongeplaas.join(QLatin1Char('\n'));
    if (!boodskap.isEmpty())
        desktop::boodskap(&w, boodskap.join(QStringLiteral("\n\n")));
}

void KaartBlad::dispatch()
{
    Globaal &g = G();
    // The draw grid stays as it is while the item's cards print: its rows
    // are found by heat once.
    m_lopies = std::make_unique<kaarte::LopieRye>(w.loting().flxAtlete, w.loting().gelaaiVlak());
    m_lopiesVas = true;
    // The item's entries that its draw has no heat for are on no card.
    const QString nie = w.loting().NieGelootReel();
    if (!nie.isEmpty())
        m_nieGeloot << nie;
    // The destructor clears the flag on every way out of dispatch, exceptions included; after
    // that, lopieRye rebuilds from the grid again.
    struct Los {
        KaartBlad *k;
        ~Los() { k->m_lopiesVas = false; }
    } los{this};
    const int tipe = g.gItemTipe;
    // The kind comes from the item type and the item name in column 4 of the current row.
    const kaarte::Soort soort = kaarte::KaartSoort(tipe, w.loting().flxILys->text(w.HuidigeItemRy, 4), taal());
    // The bound of each heat loop is read once, before the first card.
    const int lopies = gAantLopies;
    switch (soort) {
    case kaarte::Soort::Baan:
        KaartTitel = T("BAANLOTING", "LANE DRAW");
        // Combined heats take one BaanKaart call, which loops over every heat itself; heat 1 is
        // what its heading shows. With 0 heats this call still prints one card with an empty
        // table, while the other loops print nothing.
        if (chkKombi->isChecked()) {
            gHuidigeLopie = 1;
            BaanKaart();
        } else {
            for (gHuidigeLopie = 1; gHuidigeLopie <= lopies; ++gHuidigeLopie)
                BaanKaart();
        }
        break;
    case kaarte::Soort::Aflos:
        KaartTitel = T("BAANLOTING", "LANE DRAW");
        for (gHuidigeLopie = 1; gHuidigeLopie <= lopies; ++gHuidigeLopie)
            AflosKaart();
        break;
    case kaarte::Soort::Hoogte:
        for (gHuidigeLopie = 1; gHuidigeLopie <= lopies; ++gHuidigeLopie)
            HoogteKaart();
        break;
    case kaarte::Soort::Veld:
        KaartTitel = T("DEELNAME VOLGORDE", "PARTICIPATION ORDER");
        for (gHuidigeLopie = 1; gHuidigeLopie <= lopies; ++gHuidigeLopie)
            VeldKaart();
        break;
    }
}

// ---------------------------------------------------------------------------
// The card heading

void KaartBlad::KaartOpskrif()
{
    Globaal &g = G();
    grid::Grid *lys = w.loting().flxILys;
    const int ry = w.HuidigeItemRy;
    Dokument &d = vsp();
    grid::Grid *t = flxOpskrif;

    // Round, group, distance and laps.
    gRondteKode = GetalHeel(TeksGetal(lys->text(ry, 5)));
    const QString vlak = kaarte::VlakNaam(gRondteKode, taal());
    const QString groep = kaarte::GroepTeks(lys->text(ry, 8), GetalHeel(TeksGetal(lys->text(ry, 9))), taal());
    const QString itemNaam = lys->text(ry, 4);
    // gAfstand and AantRondtes are set for every heading; RondteTellerKaart reads AantRondtes
    // after its own heading call.
    gAfstand = TeksGetal(itemNaam);
    AantRondtes = kaarte::AantRondtes(itemNaam);

    // The template.
    const Byeenkoms &b = g.gByeenkoms;
    // Row 0 column 0 gets the meet remark, which the heading table centres across its first two
    // cells.
    t->setText(0, 0, b.Opm);
    t->setText(1, 1, b.Datum.toString(QStringLiteral("dd/MM/yyyy")));
    t->setText(2, 1, b.Plek);
    // Column 1 of the item list gives the event number, and column 2 the time shown in the "TYD"
    // row.
    t->setText(3, 1, lys->text(ry, 1));
    const QString punt = lys->text(ry, 12);
    // Column 12 is added in brackets when not blank. With item name "100m" and column 12 "A", the
    // row reads "100m  (A)   Boys - U/17"; with it blank, "100m   Boys - U/17".
    t->setText(4, 1, itemNaam
                         + (punt.trimmed().isEmpty() ? QStringLiteral("   ")
                                                     : QStringLiteral("  (") + punt + QStringLiteral(")   "))
                         + groep);
    t->setText(5, 1, lys->text(ry, 2));
    t->setText(6, 0, vlak + QStringLiteral("  "));
    // For example, the second of three heats shows "2 of 3"; with combined heats the heading shows
    // heat 1.
    t->setText(6, 1, kaarte::LopieTeks(gHuidigeLopie, gAantLopies, taal()));

    // The records: one row per active set, at most six.
    auto &r61 = g.rsAtld61;
    auto &r60 = g.rsAtld60;
    int r = 1;
    if (r61 && !r61->isEmpty()) {
        const QString fVerw = QStringLiteral("Verw");
        // Only sets whose Aktief is 1 take a row, filling rows 1 to 6 in order; sets past the
        // sixth are not shown.
        for (r61->moveFirst(); !r61->eof() && r <= 6; r61->moveNext()) {
            if (r61->integer(QStringLiteral("Aktief")) != 1)
                continue;
            const QString verw = r61->text(fVerw);
            bool gevind = false;
            double rek = 0;
            if (r60 && !r60->isEmpty()) {
                // Scans all of rsAtld60 for the first row with this item's tnom and the set's Verw
                // (case ignored). gItemTnom must be set by the card before its heading; a set with
                // no match prints "None".
                for (r60->moveFirst(); !r60->eof(); r60->moveNext()) {
                    if (r60->integer(QStringLiteral("tnom")) == gItemTnom
                        && r60->text(fVerw).compare(verw, Qt::CaseInsensitive) == 0) {
                        gevind = true;
                        rek = r60->number(QStringLiteral("Rek"));
                        break;
                    }
                }
            }
            t->setText(r, 3, QStringLiteral("  ") + r61->text(QStringLiteral("Naam")));
            // RekordTeksKaart formats the record by the item type.
            t->setText(r, 4, gevind ? RekordTeksKaart(rek, g.gItemTipe) : T("Geen", "None"));
            ++r;
        }
    }

    // Page: every heading but the first of the document starts a new page.
    if (g.gBladsyGedruk == 1)
        d.NuweBladsy();
    else
        g.gBladsyGedruk = 1;

    // The logo image and the two sizes go to the report module's heading; chkLogo decides whether
    // the meet's own logo is used.
    report::KopLogos(d, m_logo, QStringLiteral("14.0cm"), chkLogo->isChecked(), QStringLiteral("4.0cm"));

    // The title.
    d.BeginTabel();
    d.TabelSel(Dokument::tsKolomme, 1);
    d.TabelSel(Dokument::tsRye, 1);
    d.TabelRand(Dokument::randGeen);
    d.TabelSel(Dokument::tsKolomWydte, 1, 1, 10400);
    d.TabelSel(Dokument::tsBelyning, 1, 1, int(Dokument::belMiddel));
    d.TabelSel(Dokument::tsFontGrootte, 1, 1, 14);
    d.TabelSel(Dokument::tsVet, 1, 1, true);
    d.TabelSel(Dokument::tsTeks, 1, 1, KaartTitel);
    d.EindigTabel();
    d.SkryfTeks(LF);

    // The heading table.
    d.BeginTabel();
    d.TabelRand(Dokument::randAlles);
    d.TabelSel(Dokument::tsKolomme, 5);
    d.TabelSel(Dokument::tsRye, 7);
    // The widths add up to 1700 + 4000 + 1100 + 2000 + 1600 = 10400, the same as the title row
    // above.
    const int wydtes[5] = {1700, 4000, 1100, 2000, 1600};
    for (int k = 1; k <= 5; ++k)
        d.TabelSel(Dokument::tsKolomWydte, 1, k, 7, k, wydtes[k - 1]);
    // In row 1, cells 1 and 4 are set to span 2 and are centred; they hold the remark and the
    // records heading.
    d.TabelSel(Dokument::tsSpan, 1, 1, 2);
    d.TabelSel(Dokument::tsSpan, 1, 4, 2);
    // Rows 2 to 7 of the label column and of the record-name column are right-aligned against
    // their values.
    d.TabelSel(Dokument::tsBelyning, 2, 1, 7, 1, int(Dokument::belRegs));
    d.TabelSel(Dokument::tsBelyning, 2, 4, 7, 4, int(Dokument::belRegs));
    d.TabelSel(Dokument::tsBelyning, 1, 1, int(Dokument::belMiddel));
    d.TabelSel(Dokument::tsBelyning, 1, 4, int(Dokument::belMiddel));
    // The component's setting 41 on cell (1, 3); this component has none.
    d.TabelSel(41, 1, 3, 7);
    // Document row i takes template row i - 1. Document column 3 stays empty because template
    // column 2 is never written. Row 1 column 5 is skipped, since row 1 column 4 spans it.
    for (int i = 1; i <= 7; ++i) {
        d.TabelSel(Dokument::tsTeks, i, 1, t->text(i - 1, 0));
        d.TabelSel(Dokument::tsTeks, i, 2, t->text(i - 1, 1));
        d.TabelSel(Dokument::tsTeks, i, 4, t->text(i - 1, 3));
        if (i > 1)
            d.TabelSel(Dokument::tsTeks, i, 5, t->text(i - 1, 4));
    }
    d.EindigTabel();
    d.Vetdruk(false);
    d.SkryfTeks(LF);
}

// ---------------------------------------------------------------------------
// The certification block

void KaartBlad::KaartSertifiseer()
{
    Dokument &d = vsp();
    // The statements and question follow the meet's font size, not the heading's fixed sizes.
    const double font = G().gFontGrootte;
    // Every statement is followed by a yes box and a no box; only "yes" changes with the language.
    const QString ja = T("J", "Y"), nee = QStringLiteral("N");

    // The statements.
    d.BeginTabel();
    d.TabelSel(Dokument::tsKolomme, 6);
    d.TabelSel(Dokument::tsRye, 3);
    d.TabelSel(Dokument::tsFontGrootte, 1, 1, 3, 6, font);
    d.TabelSel(7, 0, 3, 250); // the component's setting 7; this component has none
    // 4500 + 350 + 350 + 4500 + 340 + 340 = 10380, the same width as the question row's 9700 + 340
    // + 340.
    const int wydtes[6] = {4500, 350, 350, 4500, 340, 340};
    for (int k = 1; k <= 6; ++k)
        d.TabelSel(Dokument::tsKolomWydte, 1, k, 3, k, wydtes[k - 1]);
    const QString stellings[3][2] = {
        {T("Die item het plaasgevind volgens IAAF/ASA reëls", "The event was completed under IAAF/ASA rules"),
         T("Die wen prestasie is geverifieer teenoor bostaande rekords",
           "The winning performance was verified against the above records")},
        {T("Die windmeter lesings is aangeteken", "The windmeter reading is recorded"),
         T("Die eerste 8 plasings is korrek aangeteken", "The first 8 placings is placed correctly")},
        {T("Die tyd aangeteken is elektronies", "The time recorded is electronic"),
         T("Die eerste 8 prestasies is korrek aangeteken", "The first 8 performances is correctly recorded")},
    };
    // Each of the three rows holds two statements, one in column 1 and one in column 4, each with
    // its yes/no pair.
    for (int r = 1; r <= 3; ++r) {
        d.TabelSel(Dokument::tsTeks, r, 1, stellings[r - 1][0]);
        d.TabelSel(Dokument::tsTeks, r, 2, ja);
        d.TabelSel(Dokument::tsTeks, r, 3, nee);
        d.TabelSel(Dokument::tsTeks, r, 4, stellings[r - 1][1]);
        d.TabelSel(Dokument::tsTeks, r, 5, ja);
        d.TabelSel(Dokument::tsTeks, r, 6, nee);
    }
    d.EindigTabel();

    // The question.
    d.BeginTabel();
    d.TabelSel(Dokument::tsKolomme, 3);
    d.TabelSel(Dokument::tsRye, 1);
    d.TabelSel(Dokument::tsFontGrootte, 1, 1, 1, 3, font);
    d.TabelSel(7, 0, 3, 250);
    d.TabelSel(Dokument::tsKolomWydte, 1, 1, 9700);
    d.TabelSel(Dokument::tsKolomWydte, 1, 2, 340);
    d.TabelSel(Dokument::tsKolomWydte, 1, 3, 340);
    d.TabelSel(Dokument::tsTeks, 1, 1,
               T("Indien enig van bostaande 'N'ee is, is die atlete en LOC in kennis gestel dat die item nie-amptelik is?",
                 "If any of the above is 'N'o, the athletes and LOC was informed that the event is not official"));
    d.TabelSel(Dokument::tsTeks, 1, 2, ja);
    d.TabelSel(Dokument::tsTeks, 1, 3, nee);
    d.EindigTabel();
    d.SkryfTeks(LF);

    // The officials' signatures.
    d.BeginTabel();
    d.TabelSel(Dokument::tsKolomme, 4);
    d.TabelSel(Dokument::tsRye, 1);
    for (int k = 1; k <= 4; ++k)
        d.TabelSel(Dokument::tsKolomWydte, 1, k, 2590);
    d.TabelSel(Dokument::tsTeks, 1, 1, T("Baanbeoordeelaar", "Track Judge"));
    d.TabelSel(Dokument::tsTeks, 1, 3, T("Tydhouer", "Timekeeper"));
    d.EindigTabel();
    d.BeginTabel();
    d.TabelSel(Dokument::tsKolomme, 6);
    d.TabelSel(Dokument::tsRye, 1);
    for (int k = 1; k <= 6; ++k)
        d.TabelSel(Dokument::tsKolomWydte, 1, k, 1727);
    d.TabelSel(Dokument::tsTeks, 1, 1, T("Skeidsregter", "Referee"));
    d.TabelSel(Dokument::tsTeks, 1, 3, T("Nuwe rekord", "New record"));
    d.TabelSel(Dokument::tsTeks, 1, 5, T("Aangekondig", "Anounced"));
    d.EindigTabel();
}

// ---------------------------------------------------------------------------
// The track lane card and the relay card

namespace {

// One lane card's layout: format, header and how a row is made.
struct BaanUitleg {
    // Column spec for stringTabel, with one |-separated entry per column; kop has as many texts.
    QString formaat;
    QStringList kop;
    // The cells of an athlete's (or team's) row and of an empty lane.
    std::function<QStringList(grid::Grid *, int, int)> atleet;
    // Gets the lane number and returns an empty row that shows only that lane.
    std::function<QStringList(int)> leeg;
};

// The rows of a heat (its draw-grid rows in order): one lane counter from
// 1; an empty row for every lane below an athlete's; each athlete under the
// counter's lane; empty rows up to `bane` after the last.
QList<QStringList> BaanRye(grid::Grid *f, const std::vector<kaarte::LopieRye::Ry> &lopie, double bane,
                           const BaanUitleg &u)
{
    // Example with athletes drawn in lanes 3 and 5 and bane 6: empty 1, empty 2, athlete at 3,
    // empty 4, athlete at 5, empty 6. A second athlete in lane 3 would show at lane 4, and lane 0
    // shows at the counter's lane.
    QList<QStringList> rye;
    int c = 1;
    for (const kaarte::LopieRye::Ry &y : lopie) {
        // A drawn lane above kMaksBaan counts as kMaksBaan, so the empty-row loop stops there.
        const double baan = std::min(y.baan, double(kMaksBaan));
        while (baan > c) {
            rye << u.leeg(c);
            ++c;
        }
        rye << u.atleet(f, y.ry, c);
        ++c;
    }
    // Trailing empty lanes run up to the lanes in use, capped at kMaksBaan; a heat that already
    // passed that count gets none.
    while (c <= std::min(bane, double(kMaksBaan))) {
        rye << u.leeg(c);
        ++c;
    }
    return rye;
}

QStringList Blanko(int n)
{
    // A row of n blank cells, used for the result area.
    return QStringList(n, B);
}

} // namespace

// Prints the track card for heat gHuidigeLopie or, with combined heats, for every heat. It is
// followed by the result area, the certification block and lap counters as the options ask.
void KaartBlad::BaanKaart()
{
    Globaal &g = G();
    LotingBlad &l = w.loting();
    grid::Grid *f = l.flxAtlete;
    Dokument &d = vsp();
    // Column 6 of the item list gives the item's tnom; it must be set before KaartOpskrif looks up
    // the records by it.
    gItemTnom = GetalHeel(TeksGetal(l.flxILys->text(w.HuidigeItemRy, 6)));
    gAantBane = TeksGetal(l.txtBane->text());
    KaartOpskrif();

    BaanUitleg u;
    const bool naam = naamEerste();
    if (naam) {
        // Name-first layout: nine columns, so u.atleet, u.leeg and the result rows all give nine
        // cells.
        u.formaat = QStringLiteral("<3.4cm|<3.4cm|<2cm|>1.4cm|<1.4cm|^2.5cm|^1.4cm|^1.4cm|^1.4cm");
        // The Afrikaans header ends in a separator; its empty tenth text has
        // no column and is left out.
        u.kop = T("Naam|Van|Span|Baan|Nom|Prestasie|Rek|Wind|Plek|", "Name|Surname|Team|Lane|Num|Perform.|Rec|Wind|Place")
                    .split(QLatin1Char('|'));
        u.atleet = [](grid::Grid *f, int i, int c) {
            return QStringList{f->text(i, gNaam), f->text(i, gVan), f->text(i, gSpan), QString::number(c),
                               f->text(i, gBnom), B, B, B, B};
        };
        u.leeg = [](int c) { return QStringList{B, B, B, QString::number(c), B, B, B, B, B}; };
    } else {
        u.formaat = QStringLiteral(">1.4cm|<1.4cm|^2.5cm|^1.4cm|^1.4cm|^1.4cm|<3.4cm|<3.4cm|<2cm");
        u.kop = T("Baan|Nom|Prestasie|Rek|Wind|Plek|Naam|Van|Span", "Track|Num|Preform|Rec|Wind|Plce|Name|Surname|Team")
                    .split(QLatin1Char('|'));
        u.atleet = [](grid::Grid *f, int i, int c) {
            return QStringList{QString::number(c), f->text(i, gBnom), B, B, B, B,
                               f->text(i, gNaam), f->text(i, gVan), f->text(i, gSpan)};
        };
        u.leeg = [](int c) { return QStringList{QString::number(c), B, B, B, B, B, B, B, B}; };
    }

    // The heat count is read once; the combined loop below changes gHuidigeLopie but not the
    // bound.
    const bool kombi = chkKombi->isChecked();
    const int lopies = gAantLopies;
    if (!kombi) {
        stringTabel(u.formaat, u.kop, BaanRye(f, lopieRye().van(gHuidigeLopie), gAantBane, u));
    } else {
        QList<QStringList> rye;
        const kaarte::LopieRye alle = lopieRye(); // the lap-counter cards below read again
        // Every heat's table except the last is printed in the loop, each followed by the next
        // heat's line. With 3 heats this gives: table 1, "Heat 2 of 3", table 2, "Heat 3 of 3",
        // table 3. The last table prints after the loop, and with 0 heats it has only its header.
        for (gHuidigeLopie = 1; gHuidigeLopie <= lopies; ++gHuidigeLopie) {
            rye = BaanRye(f, alle.van(gHuidigeLopie), gAantBane, u);
            if (gHuidigeLopie != lopies) {
                stringTabel(u.formaat, u.kop, rye);
                rye.clear();
                d.SkryfTeks(T("Lopie ", "Heat ") + GetalTeks(qint64(gHuidigeLopie + 1)) + T(" van ", " of ")
                            + GetalTeks(qint64(lopies)) + LF);
            }
        }
        stringTabel(u.formaat, u.kop, rye);
    }

    // Eight blank result rows under the same columns as the lanes, so the format and header can be
    // reused.
    if (chkUitslag->isChecked()) {
        d.SkryfTeks(T("Uitslae", "Results") + LF);
        d.SkryfTeks(LF);
        QList<QStringList> rye;
        // The English window numbers the places in the place column.
        const int plek = naam ? 8 : 5;
        for (int k = 1; k <= 8; ++k) {
            QStringList ry = Blanko(9);
            if (en())
                ry[plek] = QString::number(k);
            rye << ry;
        }
        stringTabel(u.formaat, u.kop, rye);
    }
    if (chkOnder->isChecked())
        KaartSertifiseer();
    const int tipe = g.gItemTipe;
    // Lap counters print only for item types 2, 6 and 9 with the option on; RondteTellerKaart
    // drops items of fewer than 3 laps.
    if (chkRondte->isChecked() && (tipe == 2 || tipe == 6 || tipe == 9)) {
        if (kombi) {
            // After a combined card: one lap-counter card for each heat,
            // each under a heading that names its heat.
            const int na = gHuidigeLopie;
            for (gHuidigeLopie = 1; gHuidigeLopie <= lopies; ++gHuidigeLopie)
                RondteTellerKaart();
            // Restores the value the combined loop left, so the heat loops that follow see it
            // unchanged.
            gHuidigeLopie = na;
        } else {
            RondteTellerKaart();
        }
    }
}

// Prints one relay card for heat gHuidigeLopie. The team takes the name column and the team column
// shows as the abbreviation; there is no combined form and no lap counter.
void KaartBlad::AflosKaart()
{
    LotingBlad &l = w.loting();
    grid::Grid *f = l.flxAtlete;
    Dokument &d = vsp();
    gItemTnom = GetalHeel(TeksGetal(l.flxILys->text(w.HuidigeItemRy, 6)));
    gAantBane = TeksGetal(l.txtBane->text());
    KaartOpskrif();

    BaanUitleg u;
    if (naamEerste()) {
        u.formaat = QStringLiteral("<6.8cm|<2cm|>1.4cm|<1.4cm|^2.5cm|^1.4cm|^1.4cm|^1.4cm");
        u.kop = T("Span|Afk|Baan|Nom|Prestasie|Rek|Wind|Plek", "Team|Abr|Lane|Num|Perform|Rec|Wind|Place")
                    .split(QLatin1Char('|'));
        u.atleet = [](grid::Grid *f, int i, int c) {
            return QStringList{f->text(i, gNaam), f->text(i, gSpan), QString::number(c), f->text(i, gBnom), B, B, B, B};
        };
        u.leeg = [](int c) { return QStringList{B, B, QString::number(c), B, B, B, B, B}; };
    } else {
        u.formaat = QStringLiteral(">1.4cm|<1.4cm|^2.5cm|^1.4cm|^1.4cm|^1.4cm|<6.8cm|<2cm");
        u.kop = T("Baan|Nom|Prestasie|Rek|Wind|Plek|Span|Afk", "Lane|Num|Perform.|Rec|Wind|Place|Team|Abr")
                    .split(QLatin1Char('|'));
        u.atleet = [](grid::Grid *f, int i, int c) {
            return QStringList{QString::number(c), f->text(i, gBnom), B, B, B, B, f->text(i, gNaam), f->text(i, gSpan)};
        };
        u.leeg = [](int c) { return QStringList{QString::number(c), B, B, B, B, B, B, B}; };
    }
    // Eight columns here, so u.leeg and the nine blank result rows below also give eight cells.
    stringTabel(u.formaat, u.kop, BaanRye(f, lopieRye().van(gHuidigeLopie), gAantBane, u));

    if (chkUitslag->isChecked()) {
        d.SkryfTeks(T("Uitslae", "Results") + LF);
        d.SkryfTeks(LF);
        QList<QStringList> rye;
        for (int k = 1; k <= 9; ++k)
            rye << Blanko(8);
        stringTabel(u.formaat, u.kop, rye);
    }
    if (chkOnder->isChecked())
        KaartSertifiseer();
}

// ---------------------------------------------------------------------------
// The lap-counter card

void KaartBlad::RondteTellerKaart()
{
    // Items under three laps, as KaartOpskrif last counted them, get no lap-counter card.
    if (AantRondtes < 3)
        return;
    // The title is swapped only for this heading and put back, so the item's next card keeps its
    // own title. Each lap counter's heading starts a new page.
    const QString vorige = KaartTitel;
    KaartTitel = T("Rondte teller", "Round counter");
    KaartOpskrif();
    KaartTitel = vorige;

    // Four fixed columns plus one narrow column per lap: 3 laps add 3 columns, a "10k" item adds
    // 25.
    QString formaat = QStringLiteral("<1.3cm|<2.9cm|<3.0cm|<1.6cm");
    QStringList kop = T("Nom|Naam|Van|Span", "Num|Name|Surname|Team").split(QLatin1Char('|'));
    for (int k = 1; k <= AantRondtes; ++k) {
        formaat += QStringLiteral("|^0.4cm");
        kop << GetalTeks(qint64(k));
    }
    grid::Grid *f = w.loting().flxAtlete;
    QList<QStringList> rye;
    // Only athletes with a drawn lane above 0 are listed, in draw order; empty lanes get no rows
    // here.
    for (const kaarte::LopieRye::Ry &y : lopieRye().van(gHuidigeLopie))
        if (y.baan > 0)
            rye << QStringList{f->text(y.ry, gBnom), f->text(y.ry, gNaam), f->text(y.ry, gVan), f->text(y.ry, gSpan)};
    stringTabel(formaat, kop, rye);
}
