/*
 * Puts the draw tab's report controls on the window and writes the printed sheets: a summary per
 * item and heat, a timekeeper sheet and a wind-gauge sheet. All of them go through report::Vsp()
 * into the draw document named by TrekDokument, which Redigeer opens in the word processor. Each
 * sheet command first stores pending edits, then walks the item list with the progress bar,
 * loading each item's draw through LotingBlad so flxAtlete holds that item's athletes. begin must
 * run before any writing and eindig after it. On a database error, misluk clears the output file
 * before ending the document. w.LynTeller and the globals gItemTipe, gAantLopies and gFontGrootte
 * carry state between these steps.
 */
#include "sheets/velle.h"

#include "app/venster.h"
#include "cards/kaarte.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "draw/loting.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "platform/printdoc/dokument.h"
#include "report/frmpp.h"
#include "report/verslag.h"
#include "sheets/sigblad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

const QString kLf = QStringLiteral("\n");

// A lane, order or heat beyond the draw's highest is taken as it, as on the
// cards: the summary writes a row for every lane below an athlete's.
constexpr int kMaksBaan = LotingBlad::kMaksBaan;

// More heat rows a timekeeper page than any meet has heats: a larger limit
// is the same page.
constexpr int kMaksLyne = 1000000;

// The lane or order of a draw-grid cell, at most kMaksBaan.
int BaanVan(const grid::Grid *a, int r)
{
    // The cap is applied while the value is still a double, so a long row of digits becomes
    // kMaksBaan instead of overflowing the conversion.
    return GetalHeel(std::min(TeksGetal(a->text(r, 4)), double(kMaksBaan)));
}

QPushButton *Knop(QWidget *ouer, const QString &naam)
{
    return Noem(new QPushButton(ouer), naam);
}

// Keeps the window painting during a long run.
void Verf()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

VelBlad::VelBlad(HoofVenster &venster) : Blad(venster)
{
    // All these controls go on window page 2; the draw-tab buttons are then moved into their frame
    // slots by PlaasKnop.
    QWidget *b = w.blad(2);
    LotingBlad &l = w.loting();

    // Beside the card options: the font size and the edit button.
    auto *lbl = Noem(new QLabel(QStringLiteral("Font"), b), QStringLiteral("lblFomt"));
    Plaas(lbl, 12600, 7860, 500, 255);
    cmbFomt = Noem(new QComboBox(b), QStringLiteral("cmbFomt"));
    cmbFomt->setEditable(true);
    cmbFomt->setInsertPolicy(QComboBox::NoInsert);
    Plaas(cmbFomt, 13140, 7830, 900, 315);
    // The size is taken on every text change, and again when the box or its line edit loses focus
    // (eventFilter), so a typed size is kept.
    connect(cmbFomt, &QComboBox::currentTextChanged, this, &VelBlad::stelFont);
    cmbFomt->installEventFilter(this);
    if (cmbFomt->lineEdit())
        cmbFomt->lineEdit()->installEventFilter(this);

    cmdEdit = Knop(b, QStringLiteral("cmdEdit"));
    cmdEdit->setText(T("&Redigeer", "Edit"));
    cmdEdit->setToolTip(T("Redigeer die laaste vertoon met MS Word", "Edit the last displayed sheet"));
    Plaas(cmdEdit, 14100, 7800, 1380, 400);
    connect(cmdEdit, &QPushButton::clicked, this, &VelBlad::Redigeer);

    // The all-items frame: summary, spreadsheet cards and the two sheets.
    cmdOpsom = Knop(b, QStringLiteral("cmdOpsom"));
    cmdOpsom->setText(T("Vertoon o&psomming", "Display Summary"));
    cmdOpsom->setToolTip(T("Vertoon 'n verkorte lys van die loting vir gemerkte items",
                           "Display a summary of the draw results for the selected events"));
    l.PlaasKnop(cmdOpsom, 0, 1, 1);
    connect(cmdOpsom, &QPushButton::clicked, this, &VelBlad::Opsom);

    cmdExcelLoot = Knop(b, QStringLiteral("cmdExcelLoot"));
    cmdExcelLoot->setText(T("Excel kaarte", "Excel Sheets"));
    cmdExcelLoot->setToolTip(QStringLiteral("Vertoon 'n verkorte lys van die loting vir gemerkte items"));
    l.PlaasKnop(cmdExcelLoot, 0, 1, 2);
    connect(cmdExcelLoot, &QPushButton::clicked, this, &VelBlad::ExcelLoot);

    cmdTyd = Knop(b, QStringLiteral("cmdTyd"));
    cmdTyd->setText(T("&Tydkaart", "Time Sheet"));
    cmdTyd->setToolTip(T("Druk tydhouerskaart vir baan items", "Display a time sheet for track events"));
    l.PlaasKnop(cmdTyd, 0, 2, 0);
    connect(cmdTyd, &QPushButton::clicked, this, &VelBlad::Tydkaart);

    cmdWind = Knop(b, QStringLiteral("cmdWind"));
    cmdWind->setText(T("&Windkaart", "Wind Sheet"));
    cmdWind->setToolTip(T("Druk windmeter kaart vir baan items", "Display a wind sheet for track events"));
    l.PlaasKnop(cmdWind, 0, 2, 1);
    connect(cmdWind, &QPushButton::clicked, this, &VelBlad::Windkaart);

    // The timekeeper sheet's two boxes, in slots (2,2) and (2,3) and the
    // free room of the frame below them.
    fraTyd = Noem(new QGroupBox(T(" Tydhouer Kaarte ", "Time Sheet ")), QStringLiteral("fraTyd"));
    l.PlaasKnop(fraTyd, 0, 2, 2);
    {
        const QRect p = LotingBlad::KnopPlek(2, 2);
        Plaas(fraTyd, p.x(), p.y() - 60, 3720, 1020);
    }
    // The label name is the edit's name with its first three characters replaced: "txtPlekke"
    // gives "lblPlekke".
    auto vak = [&](int y, const QString &naam, const QString &etiket, const QString &wenk, const char *teks) {
        auto *e = Noem(new QLabel(etiket, fraTyd), QStringLiteral("lbl") + naam.mid(3));
        Plaas(e, 120, y + 30, 2400, 255);
        auto *t = Noem(new QLineEdit(QString::fromLatin1(teks), fraTyd), naam);
        t->setToolTip(wenk);
        Plaas(t, 2640, y, 900, 300);
        return t;
    };
    txtPlekke = vak(300, QStringLiteral("txtPlekke"), T("Plekke tydgehou", "Places"),
                    T("Aantal plekke waarin tyd gehou word", "Number of places that will be timed"), "10");
    txtLyn = vak(650, QStringLiteral("txtLyn"), T("Lynne / bladsy", "Lines"),
                 T("Aantal items per bladsy", "Number of events per page"), "40");
}

// --- font size ---------------------------------------------------------------

void VelBlad::VulFontGroottes()
{
    cmbFomt->clear();
    // Thirteen sizes from 12.0 down to 6.0 in steps of 0.5; index 8 selects 8.0, and stelFont then
    // stores that size globally.
    for (int i = 0; i < 13; ++i)
        cmbFomt->addItem(QString::number(12.0 - 0.5 * i));
    cmbFomt->setCurrentIndex(8);
    stelFont();
}

void VelBlad::stelFont()
{
    // Not clamped: the print component takes any size (it keeps its own
    // lower bound for sizes of 0 and below).
    G().gFontGrootte = TeksGetal(cmbFomt->currentText());
}

bool VelBlad::eventFilter(QObject *o, QEvent *e)
{
    // Only focus leaving the combo or its line edit stores the size; every event still goes on to
    // the base filter.
    if (e->type() == QEvent::FocusOut && (o == cmbFomt || (cmbFomt && o == cmbFomt->lineEdit())))
        stelFont();
    return Blad::eventFilter(o, e);
}

// --- shared pieces of the draw-tab sheets ----------------------------------------

QString VelBlad::TrekDokument()
{
    const Globaal &g = G();
    // The stored base name stays one file in the data folder.
    return g.gGidsData + sigblad::LeerNaamDeel(g.gLeerDraw) + QStringLiteral(".doc");
}

// The draw tab's progress bar, shown from 0 for a walk of the item list.
QProgressBar *VelBlad::wysVordering(int maks)
{
    QProgressBar *pbar = w.loting().pbarLoot;
    pbar->setRange(0, maks);
    pbar->setValue(0);
    pbar->show();
    return pbar;
}

// The head of a sheet's page: the logos, two empty lines, the head line and
// an empty line.
void VelBlad::kopReels(printdoc::Dokument &vsp)
{
    kopLogos(vsp);
    vsp.SkryfTeks(kLf);
    vsp.SkryfTeks(kLf);
    vsp.SkryfTeks(report::VerslagKopReel());
    vsp.SkryfTeks(kLf);
}

void VelBlad::begin(printdoc::Dokument &vsp, int links, int onder)
{
    // The output format and file must be set before BeginDokument for the document to be written
    // there.
    vsp.UitvoerFormaat(4);
    vsp.UitvoerLeer(TrekDokument());
    // Settings the sheets leave open, fixed here so that a sheet does not
    // look different after another report.
    vsp.Bladsyrigting(0);
    vsp.KantlynBo(720);
    vsp.Lettergrootte(10);
    vsp.Vetdruk(false);
    vsp.TabelRand(printdoc::Dokument::randAlles);
    vsp.BeginDokument();
    vsp.KantlynLinks(links);
    vsp.KantlynRegs(0);
    // A negative bottom margin leaves the margin as it is; Tydkaart passes -1.
    if (onder >= 0)
        vsp.KantlynOnder(onder);
}

void VelBlad::kopLogos(printdoc::Dokument &vsp)
{
    // Without a logo widget, an empty image is passed.
    const QImage logo = w.ImgLogo1 ? w.ImgLogo1->pixmap().toImage() : QImage();
    report::KopLogos(vsp, logo, QStringLiteral("14.0cm"), w.kaarte().chkLogo->isChecked());
}

void VelBlad::eindig(printdoc::Dokument &vsp)
{
    vsp.EindigDokument();
    // The output file is cleared once the document ends, then the progress bar is hidden and the
    // preview shown.
    vsp.UitvoerLeer(QString());
    w.loting().pbarLoot->hide();
    report::WysFrmPP();
}

void VelBlad::misluk(printdoc::Dokument &vsp, const QString &boodskap)
{
    // The draw document of the last report stays as it was.
    vsp.UitvoerLeer(QString());
    // The document is ended only when it is not already finished.
    if (!vsp.isKlaar())
        vsp.EindigDokument();
    w.loting().pbarLoot->hide();
    desktop::boodskap(&w, boodskap);
}

int VelBlad::MaakItemHuidig(int r)
{
    LotingBlad &l = w.loting();
    // The draw is loaded only when r is not the current item, so an already loaded item is not
    // read again. The result is the loaded draw's heat count.
    if (r != w.HuidigeItemRy)
        l.KiesItem(r);
    return l.GelooteLopies();
}

// --- the draw summary ------------------------------------------------------------

QString VelBlad::rondteNaam(int kode) const
{
    // Codes 5, 7, 8 and 10 are combined events, and 4 reads "Round 4". Any other code, including
    // 0, 6 and 9, gives "Final".
    switch (kode) {
    case 1: return T("Finaal, Tyd Plasing", "Final, Time placing");
    case 2: return T("Semi-Finaal", "Semi-Final");
    case 3: return T("Uitdun", "Heat");
    case 4: return T("Rondte ", "Round ") + GetalTeks(qint64(kode));
    case 5: return T("5 Kamp", "Pentahlon");
    case 7: return T("7 Kamp", "Heptathlon");
    case 8: return T("8 Kamp", "Octathlon");
    case 10: return T("10 Kamp", "Decathlon");
    default: return T("Finaal", "Final");
    }
}

QString VelBlad::geslagOud(const QString &sm, int oud) const
{
    const bool man = sm == QLatin1String("S");
    // English counts age 19 as adult, Afrikaans does not. Example: a male of 19 gives "Men - 19"
    // in English but "Seuns - O/19" in Afrikaans. Age 25 gives the plain "Men" or "Women".
    const int jong = en() ? 19 : 20;
    const QString a = GetalTeks(qint64(oud));
    if (man) {
        if (oud < jong)
            return T("Seuns - O/", "Boys - ") + a;
        if (oud == 25)
            return T("Mans", "Men");
        return T("Mans - O/", "Men - ") + a;
    }
    if (oud < jong)
        return T("Dogters - O/", "Girls - ") + a;
    if (oud == 25)
        return T("Vroue", "Women");
    return T("Vroue - O/", "Woman - ") + a;
}

void VelBlad::opsomOpskrif(int ry, int lopie, int lopies)
{
    printdoc::Dokument &vsp = report::Vsp();
    const grid::Grid *f = w.loting().flxILys;
    // The page break is tested before the heading, once more than 30 lines are counted, so an
    // item's heading opens the new page.
    if (w.LynTeller > 30) {
        vsp.NuweBladsy();
        w.LynTeller = 0;
    }
    const QString rondte = rondteNaam(GetalHeel(TeksGetal(f->text(ry, 5))));
    const QString go = geslagOud(f->text(ry, 8), GetalHeel(TeksGetal(f->text(ry, 9))));
    vsp.SkryfTeks(T("Item ", "Event ") + f->text(ry, 1) + QStringLiteral("  ") + rondte + QLatin1Char(' ') + go +
                  QStringLiteral("  ") + f->text(ry, 4) + QStringLiteral("  (") + f->text(ry, 2) + QLatin1Char(')') +
                  kLf);
    // A single heat prints no heat line.
    if (lopies > 1)
        vsp.SkryfTeks(T("Lopie ", "Heat ") + GetalTeks(qint64(lopie)) + T(" van ", " of ") +
                      GetalTeks(qint64(lopies)) + kLf);
}

void VelBlad::opsomBane(int ry, int lopie, int lopies, bool aflos)
{
    printdoc::Dokument &vsp = report::Vsp();
    const grid::Grid *a = w.loting().flxAtlete;
    const int vlak = w.loting().gelaaiVlak();
    opsomOpskrif(ry, lopie, lopies);
    w.LynTeller += 2;
    // One body row per lane from 1 to the last printed lane; the lane
    // printed is the counter, so a repeated lane moves on to the next.
    QList<QStringList> lyf;
    int teller = 1;
    // r moves on only for skipped or printed rows; a gap row keeps r so the same athlete is tried
    // again with the next lane.
    for (int r = 1; r < a->rows();) {
        const int been = LotingBlad::LopieVan(*a, r);
        const int baan = BaanVan(a, r);
        if (been != lopie || baan <= 0 || !LotingBlad::IsVanVlak(*a, r, vlak)) {
            ++r;
            continue;
        }
        // Example: lanes 1, 3, 3 give row "1", an empty row, row "3", then row "4", because the
        // repeated lane is printed as the counter.
        if (baan > teller) {
            lyf << QStringList{};
            ++teller;
            continue;
        }
        // Cells: lane counter, column 8 (number), column 0, column 1 (left out for aflos) and
        // column 2.
        QStringList sel{QString::number(teller), a->text(r, 8), a->text(r, 0)};
        if (!aflos)
            sel << a->text(r, 1);
        sel << a->text(r, 2);
        lyf << sel;
        ++w.LynTeller;
        ++teller;
        ++r;
    }
    // The aflos table has four columns with a wide team column; the other has five.
    const QString formaat = aflos ? QStringLiteral(">1.4cm|<1.4cm|<6.8cm|<2cm")
                                  : QStringLiteral(">1.4cm|<1.4cm|<3.4cm|<3.4cm|<2cm");
    const QString kop = aflos ? T("Baan|Nom|Span|Afk", "Lane|Num|Team|Abr")
                              : T("Baan|Nom|Naam|Van|Span", "Lane|Num|Name|Surname|Team");
    vsp.BeginTabel();
    vsp.Lettergrootte(G().gFontGrootte);
    // Cells go in whole: a "|" or ";" in a name stays in its cell.
    vsp.VoegTabelBy(formaat, kop.split(QLatin1Char('|')), lyf);
    vsp.EindigTabel();
    vsp.SkryfTeks(kLf);
}

void VelBlad::opsomVeld(int ry, int lopie, int lopies)
{
    printdoc::Dokument &vsp = report::Vsp();
    const grid::Grid *a = w.loting().flxAtlete;
    const int vlak = w.loting().gelaaiVlak();
    // n counts this heat's athletes and hoogste is their highest order, so the table has room for
    // any order.
    int n = 0;
    int hoogste = 0;
    for (int r = 1; r < a->rows(); ++r) {
        if (LotingBlad::LopieVan(*a, r) != lopie || !LotingBlad::IsVanVlak(*a, r, vlak))
            continue;
        ++n;
        hoogste = std::max(hoogste, BaanVan(a, r));
    }
    opsomOpskrif(ry, lopie, lopies);
    w.LynTeller += 2;
    vsp.Lettergrootte(10);
    vsp.BeginTabel();
    vsp.TabelKolomme(5);
    // An order above the group's size still gets its row.
    vsp.TabelRye(std::max(n, hoogste) + 1);
    const int wydtes[5] = {450, 800, 2200, 2200, 1150};
    for (int k = 0; k < 5; ++k)
        vsp.TabelKolomWydte(k + 1, wydtes[k]);
    vsp.TabelSelTeks(1, 2, QStringLiteral("No."));
    vsp.TabelSelTeks(1, 3, T("Naam", "Name"));
    vsp.TabelSelTeks(1, 4, T("Van", "Surname"));
    vsp.TabelSelTeks(1, 5, T("Span", "Team"));
    for (int r = 1; r < a->rows(); ++r) {
        if (LotingBlad::LopieVan(*a, r) != lopie || !LotingBlad::IsVanVlak(*a, r, vlak))
            continue;
        const int o = BaanVan(a, r);
        if (o <= 0)
            continue;
        // Each athlete goes in row order + 1, so the rows follow the order and not the grid. Two
        // athletes with the same order write to the same row.
        vsp.TabelSelTeks(o + 1, 1, QString::number(o));
        vsp.TabelSelTeks(o + 1, 2, a->text(r, 8));
        vsp.TabelSelTeks(o + 1, 3, a->text(r, 0));
        vsp.TabelSelTeks(o + 1, 4, a->text(r, 1));
        vsp.TabelSelTeks(o + 1, 5, a->text(r, 2));
        ++w.LynTeller;
    }
    vsp.EindigTabel();
    vsp.SkryfTeks(kLf);
}

void VelBlad::Opsom()
{
    NeemStoorIn(); // the lanes per heat as stored now
    LotingBlad &l = w.loting();
    grid::Grid *f = l.flxILys;
    // A list with only its heading row prints nothing, and no document is begun.
    if (f->rows() < 2)
        return;
    LotingBlad::EenMelding eenMelding(l);
    QProgressBar *pbar = wysVordering(f->rows() - 1);
    w.LynTeller = 0;
    printdoc::Dokument &vsp = report::Vsp();
    // Left margin 500, bottom margin 0.
    begin(vsp, 500, 0);
    kopReels(vsp);
    QStringList nieGeloot; // an item's entries that its draw has no heat for
    try {
        for (int i = 1; i < f->rows(); ++i) {
            pbar->setValue(i);
            if (f->text(i, 0).trimmed().isEmpty())
                continue;
            // The stored draw: every marked item is read again, and the
            // list's cursor follows it.
            l.KiesItem(i);
            f->setRow(i);
            // Every heat of the draw, however many entries remain.
            const int lopies = l.GelooteLopies();
            // The heat count is kept in the globals for code that reads it after loading.
            G().gAantLopies = lopies;
            const QString nie = l.NieGelootReel();
            if (!nie.isEmpty())
                nieGeloot << nie;
            const int tipe = G().gItemTipe;
            for (int h = 1; h <= lopies; ++h) {
                // Types 3 and 4 get the team table without surnames, and types 7 and 8 the order
                // table. Every other type gets the lane table.
                if (tipe == 3 || tipe == 4)
                    opsomBane(i, h, lopies, true);
                else if (tipe == 7 || tipe == 8)
                    opsomVeld(i, h, lopies);
                else
                    opsomBane(i, h, lopies, false);
            }
            Verf();
        }
    } catch (const db::Error &e) {
        misluk(vsp, e.message(taal()));
        return;
    }
    // The not-drawn entries are reported after the document is finished and shown.
    eindig(vsp);
    if (!nieGeloot.isEmpty())
        desktop::boodskap(&w, l.NieGelootBoodskap(nieGeloot));
}

// --- the timekeeper sheet ------------------------------------------------------------

QString VelBlad::tydRekord(int tnom, int tipe) const
{
    const Globaal &g = G();
    QString teks;
    // Without a record set or the records recordset, the cell stays empty.
    if (g.gAantRekStel <= 0 || !g.rsAtld60)
        return teks;
    db::Recordset &rs = *g.rsAtld60;
    if (rs.recordCount() == 0)
        return teks;
    // Only the first record set is used.
    const QString verw = g.gRekStel[1].Verw;
    // When several rows match, the last one decides, and a matching row without a value clears an
    // earlier text.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (GetalHeel(TeksGetal(rs.text(QStringLiteral("tnom")))) != tnom ||
            rs.text(QStringLiteral("Verw")).compare(verw, Qt::CaseInsensitive) != 0)
            continue;
        const QString rek = rs.text(QStringLiteral("Rek"));
        // A record row without a value gives no record.
        teks = rek.trimmed().isEmpty() ? QString() : RekordTeksTydhouer(TeksGetal(rek), tipe);
    }
    return teks;
}

void VelBlad::Tydkaart()
{
    NeemStoorIn(); // the meet data, lanes, records and the current item's draw list as stored now
    LotingBlad &l = w.loting();
    grid::Grid *f = l.flxILys;
    if (f->rows() < 2)
        return;
    LotingBlad::EenMelding eenMelding(l);
    Globaal &g = G();
    QProgressBar *pbar = wysVordering(f->rows() - 1);
    g.gBladsyGedruk = 0;
    // Bounded as numbers before they become whole numbers: a long row of
    // digits is many places (10) or a page without a break, not an overflow.
    const int P = int(std::clamp(TeksGetal(txtPlekke->text()), 3.0, 10.0));
    const int L = int(std::clamp(TeksGetal(txtLyn->text()), 0.0, double(kMaksLyne)));

    printdoc::Dokument &vsp = report::Vsp();
    // A bottom margin of -1 keeps the document's current one.
    begin(vsp, 500, -1);
    const QString plekDatum =
        g.gByeenkoms.Plek + QStringLiteral("     ") + g.gByeenkoms.Datum.toString(QStringLiteral("dd/MM/yyyy")) + kLf;
    // The record set line is only on page 1; later pages number themselves in the title.
    auto kop = [&](int bladsy) {
        kopReels(vsp);
        vsp.Lettergrootte(14);
        vsp.Vetdruk(true);
        if (bladsy == 1)
            vsp.SkryfTeks(T("Tydhouerskaart", "Timekeeper sheet") + kLf);
        else
            vsp.SkryfTeks(T("Tydkaart (Bladsy ", "Time Sheet (Page ") + GetalTeks(qint64(bladsy)) + QStringLiteral(")") +
                          kLf);
        vsp.SkryfTeks(g.gByeenkoms.Opm + kLf);
        vsp.SkryfTeks(plekDatum);
        if (bladsy == 1 && g.gAantRekStel > 0)
            vsp.SkryfTeks(T("Rekordstel in gebruik is: ", "Record set in use: ") + g.gRekStel[1].Naam + kLf);
        vsp.Lettergrootte(g.gFontGrootte);
        vsp.Vetdruk(false);
        vsp.SkryfTeks(kLf);
    };
    kop(1);

    const bool metRekord = g.gAantRekStel > 0;
    QString formaat = metRekord ? QStringLiteral("<1.3cm|^1.3cm|<1.4cm|<2.0cm|>2.0cm|^1.5cm")
                                : QStringLiteral("<1.3cm|^1.3cm|<1.4cm|<2.0cm|^1.5cm");
    QStringList koppe = (metRekord ? T("Nom|Tyd|Ges|Item|Rekord|Lopie", "No|Time|Gen|Event|Record|Heat")
                                   : T("Nom|Tyd|Ges|Item|Lopie", "No|Time|Gen|Event|Heat"))
                            .split(QLatin1Char('|'));
    // With at most 8 places, three columns "1.1" to "1.3" come before 1..P. Example: P = 6 gives 9
    // columns of 1.1cm, while P = 5 gives 8 columns of 1.5cm.
    const int N = P > 8 ? P : P + 3;
    for (int k = 0; k < N; ++k)
        formaat += P < 6 ? QStringLiteral("|^1.5cm") : QStringLiteral("|^1.1cm");
    if (P <= 8)
        for (int k = 1; k <= 3; ++k)
            koppe << QStringLiteral("1.") + GetalTeks(qint64(k));
    for (int k = 1; k <= P; ++k)
        koppe << GetalTeks(qint64(k));

    QList<QStringList> lyf;
    auto tabel = [&] {
        vsp.BeginTabel();
        vsp.Lettergrootte(g.gFontGrootte);
        vsp.VoegTabelBy(formaat, koppe, lyf);
        vsp.EindigTabel();
    };
    // C counts body rows on the current page, starting at 1; n is the number of the next page.
    int C = 1;
    int n = 2;
    try {
        for (int r = 1; r < f->rows(); ++r) {
            pbar->setValue(r);
            // gItemTipe is set before the item is loaded, so the load sees this row's type. Field
            // types get no rows.
            g.gItemTipe = GetalHeel(TeksGetal(f->text(r, 7).trimmed()));
            if (IsVeldTipe(g.gItemTipe))
                continue;
            int H = MaakItemHuidig(r);
            // An item without heats still gets one row.
            if (H <= 0)
                H = 1;
            C += H;
            const QString rekord = metRekord ? tydRekord(GetalHeel(TeksGetal(f->text(r, 6))), g.gItemTipe) : QString();
            // The break comes before the item's rows, so an item is never split. Example: L 40, C
            // 38, H 4 gives C 42, and the table is flushed, a new page begun and C set to 4.
            if (C > L) {
                tabel();
                lyf.clear();
                C = H;
                vsp.NuweBladsy();
                kop(n);
                ++n;
            }
            // The item's cells are on the first heat row only; later rows get single spaces in
            // those columns, and the last cell is the heat number.
            for (int k = 1; k <= H; ++k) {
                QStringList ry;
                if (k == 1) {
                    ry << f->text(r, 1) << f->text(r, 2) << f->text(r, 3) << f->text(r, 10);
                    if (metRekord)
                        ry << rekord;
                } else {
                    for (int c = 0; c < (metRekord ? 5 : 4); ++c)
                        ry << QStringLiteral(" ");
                }
                ry << QString::number(k);
                lyf << ry;
            }
            Verf();
        }
    } catch (const db::Error &e) {
        misluk(vsp, e.message(taal()));
        return;
    }
    // The rows of the last page are written after the loop.
    tabel();
    eindig(vsp);
}

// --- the wind-gauge sheet ------------------------------------------------------------

void VelBlad::Windkaart()
{
    NeemStoorIn(); // the meet data, lanes and the current item's draw list as stored now
    LotingBlad &l = w.loting();
    grid::Grid *f = l.flxILys;
    if (f->rows() < 2)
        return;
    LotingBlad::EenMelding eenMelding(l);
    Globaal &g = G();
    QProgressBar *pbar = wysVordering(f->rows() - 1);
    g.gBladsyGedruk = 0;

    printdoc::Dokument &vsp = report::Vsp();
    // Left margin 1000, bottom margin 500.
    begin(vsp, 1000, 500);
    kopReels(vsp);
    vsp.Lettergrootte(14);
    vsp.Vetdruk(true);
    vsp.SkryfTeks(T("Windmeterkaart", "Wind meter Sheet") + kLf);
    vsp.SkryfTeks(kLf);
    vsp.SkryfTeks(g.gByeenkoms.Opm + kLf);
    vsp.SkryfTeks(kLf);
    vsp.SkryfTeks(g.gByeenkoms.Plek + QStringLiteral("     ") +
                  g.gByeenkoms.Datum.toString(QStringLiteral("dd/MM/yyyy")) + kLf);
    vsp.Lettergrootte(g.gFontGrootte);
    vsp.Vetdruk(false);
    vsp.SkryfTeks(kLf);

    QList<QStringList> lyf;
    try {
        for (int r = 1; r < f->rows(); ++r) {
            pbar->setValue(r);
            // Only type 1 rows are taken, and a value above 200 in column 4 is left out, e.g.
            // "400".
            if (TeksGetal(f->text(r, 7).trimmed()) != 1)
                continue;
            const double afstand = TeksGetal(f->text(r, 4));
            if (afstand > 200)
                continue;
            // Unlike Tydkaart, an item with no heats gives no row.
            const int H = MaakItemHuidig(r);
            for (int k = 1; k <= H; ++k) {
                if (k == 1)
                    lyf << QStringList{f->text(r, 1), f->text(r, 2), f->text(r, 3), f->text(r, 4), QStringLiteral("1")};
                else
                    lyf << QStringList{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                                       QStringLiteral(" "), QString::number(k)};
            }
            Verf();
        }
    } catch (const db::Error &e) {
        misluk(vsp, e.message(taal()));
        return;
    }
    vsp.BeginTabel();
    vsp.Lettergrootte(g.gFontGrootte);
    vsp.VoegTabelBy(QStringLiteral("<2cm|^2cm|<2cm|<2.8cm|^2cm|^2cm"),
                    T("Nom|Tyd|Ges|Item|Lopie|Wind", "No|Time|Gen|Event|Heat|Wind").split(QLatin1Char('|')), lyf);
    vsp.EindigTabel();
    eindig(vsp);
}

// --- the draw document in the word processor ------------------------------------------

void VelBlad::Redigeer()
{
    Globaal &g = G();
    // A slash is added only to a non-empty folder, and the full path is kept in gWoordPad.
    if (!g.gGidsWord.isEmpty() && !g.gGidsWord.endsWith(QLatin1Char('/')))
        g.gGidsWord += QLatin1Char('/');
    g.gWoordPad = g.gGidsWord + g.gWoordExe;
    // An empty program name or a missing file stops with a message before the document is checked.
    if (g.gWoordExe.isEmpty() || !desktop::leerBestaan(g.gWoordPad)) {
        desktop::boodskap(&w, T("U Woordverwerker kan nie gevind word nie.  Gebruik die 'Gids' opsie om dit op te stel.",
                                "Please set the path to your word/spreadsheet processor."));
        return;
    }
    const QString dok = TrekDokument();
    // The document exists only after a sheet or card has been written to it.
    if (!desktop::leerBestaan(dok)) {
        desktop::boodskap(&w, T("Die dokument ", "The document ") + dok +
                                  T(" bestaan nie. Vertoon eers kaarte of 'n lys.",
                                    " does not exist. Display cards or a sheet first."));
        return;
    }
    // A program that fails to start gives its own message.
    if (!desktop::beginProgram(g.gWoordPad, {dok}))
        desktop::boodskap(&w, T("U Woordverwerker kon nie begin word nie.", "Your word processor could not be started."));
}
