// The item list: marks, the current item, the frame switch and the busy
// flag; drawing and storing all marked items.

#include "lotinghulp.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>
#include <QTimer>

using namespace lt;

namespace {

// Tests the draw tab's item list in the Afrikaans and English windows: marks, the current item,
// the frame switch, the busy flag, and Draw and Save of the marked items. Meet builds twelve
// program rows from kProg, three teams of four athletes each entered for the rows in
// kMetInskrywings, and one relay entry per team. Each test starts a ProgramLoop with Meet, then
// drives the item grid with clicks, keys or buttons. It checks the marks in column 0, the current
// row's flood in column 1, the draw list, and the stored entries that Inskr reads back per row.
int Nr(int soort) { return suite::ItemNommer(soort, QStringLiteral("S"), 17); }

// The program rows: (kind, round). Rows 6 and 9 are later rounds of the
// items of rows 1 and 4; row 7 has no entries; row 5 is a relay.
struct ProgRy {
    // soort goes through Nr to give the item number; vlak is the round, passed to Prog and Inskryf
    // and compared with the stored Uvlak by Onaangeraak.
    int soort, vlak;
};
// Indexed by program row minus one. Kinds 1 and 2 each appear twice (rows 1 and 6, rows 4 and 9),
// so Inskr reads the same entries for both rows of a pair.
const ProgRy kProg[] = {
    {1, 3}, {4, 0}, {42, 0}, {2, 3}, {17, 0}, {1, 0}, {3, 0}, {46, 0}, {2, 0}, {43, 0}, {5, 0}, {45, 0},
};
// Twelve rows; the tests use row numbers 1 to kRye, matching the item grid where row 0 is the
// header.
constexpr int kRye = int(sizeof kProg / sizeof kProg[0]);
// Program row numbers, 1-based. Rows 5, 6, 7 and 9 get no individual entries here; row 5's kind 17
// only gets the relay entries added below.
const int kMetInskrywings[] = {1, 2, 3, 4, 8, 10, 11, 12}; // rows whose items have entries

// Every row in kMetInskrywings gets 3 teams × 4 athletes = 12 entries, which is why a loaded item
// shows 12 athletes and 13 list rows.
void Meet(toets::Gids &g)
{
    for (int r = 0; r < kRye; ++r)
        Prog(g, r + 1, Nr(kProg[r].soort), kProg[r].vlak);
    for (int t = 1; t <= 3; ++t) {
        Span(g, t, QStringLiteral("Span %1").arg(t), QStringLiteral("S%1").arg(t));
        for (int a = 1; a <= 4; ++a) {
            Atleet(g, t, a, QStringLiteral("N%1_%2").arg(t).arg(a), QStringLiteral("V"));
            for (int r : kMetInskrywings)
                Inskryf(g, AtleetSleutel(t, a), Nr(kProg[r - 1].soort), kProg[r - 1].vlak);
        }
        // One relay entry per team for kind 17, round 0: three in all, which the relay case of
        // alles counts.
        lt::Aflos(g, t, Nr(17), 0);
    }
}

// The stored entries of the item of program row r.
QMap<int, Gestoor> Inskr(int r)
{
    // Row 5, the relay, is read from Atld28; every other row from Atld37. Entries are keyed by
    // item number only, so rows 1 and 6 return the same map.
    return LeesInskrywings(r == 5 ? QStringLiteral("Atld28") : QStringLiteral("Atld37"), Nr(kProg[r - 1].soort));
}

// True only when the item has entries and each has both a heat and a lane of at least 1. An item
// with no entries, such as row 7's, never counts as drawn.
bool Geloot(int r)
{
    const auto m = Inskr(r);
    if (m.isEmpty())
        return false;
    for (const Gestoor &s : m)
        if (s.been < 1 || s.baan < 1)
            return false;
    return true;
}

// True when each entry has heat and lane 0 and still the round of row r. An empty map passes, so
// row 7 always counts as untouched. Rows 6 and 9 never would, since their entries hold round 3,
// not 0.
bool Onaangeraak(int r)
{
    for (const Gestoor &s : Inskr(r))
        if (s.been != 0 || s.baan != 0 || s.uvlak != kProg[r - 1].vlak)
            return false;
    return true;
}

// Skips header row 0 and returns kRye trimmed mark texts, "x" or empty, in row order.
QStringList Merke(HoofVenster *w)
{
    QStringList l;
    for (int r = 1; r < ILys(w)->rows(); ++r)
        l << ILys(w)->text(r, 0).trimmed();
    return l;
}

// Column 1's flood percent of each item row; the current row is flooded to 100.
QList<int> Vullings(HoofVenster *w)
{
    QList<int> l;
    for (int r = 1; r < ILys(w)->rows(); ++r)
        l << ILys(w)->cellFloodPercent(r, 1);
    return l;
}

// Expected floods with only row ry current: Eens(3) gives {0, 0, 100, 0, …} with twelve values.
QList<int> Eens(int ry)
{
    QList<int> l;
    for (int r = 1; r <= kRye; ++r)
        l << (r == ry ? 100 : 0);
    return l;
}

} // namespace

// Each slot builds its own ProgramLoop, except tekste, which shares one across its data rows.
class TstItemLys : public QObject {
    Q_OBJECT
private slots:
    void begin();
    void tekste_data();
    void tekste();
    void merkKolomHuidigeRy();
    void merkKolomAnderRy();
    void klikHerlaai();
    void geskryfElders_data();
    void geskryfElders();
    void sleutelbord();
    void besig();
    void merkKnoppies();
    void raamWissel();
    void alles_data();
    void alles();
    void allesDubbel_data();
    void allesDubbel();
    void allesForseer();
    void allesVoortgang();
};

void TstItemLys::begin()
{
    // The language argument 0 picks which window a test uses; both windows exist and are checked
    // here.
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
    for (HoofVenster *w : {p.afr(), p.eng()}) {
        QCOMPARE(ILys(w)->rows(), kRye + 1);
        QCOMPARE(w->HuidigeItemRy, 1);
        QCOMPARE(Vullings(w), Eens(1));
        QCOMPARE(Merke(w), QStringList(kRye, QString()));
        // 13 rows: the header plus the 12 entries of row 1's item.
        QCOMPARE(Lys(w)->rows(), 13); // row 1 loaded
        QCOMPARE(w->loting().lblAantal->text(), QStringLiteral("12"));
        QVERIFY(w->loting().optMetode[0]->isChecked());
        QVERIFY(!w->loting().FraTipe[0]->isHidden());
        QVERIFY(w->loting().FraTipe[1]->isHidden());
        QVERIFY(w->loting().pbarLoot->isHidden());
        QCOMPARE(w->TipeRaam, 0);
        QCOMPARE(w->Besig, 0);
    }
    QCOMPARE(p.afr()->loting().cmdMerk->text(), QStringLiteral("Merk alle items"));
    QCOMPARE(p.eng()->loting().cmdMerk->text(), QStringLiteral("Mark all Events"));
    QVERIFY(p.afr()->loting().lblAtleteTeks->isHidden());
    // The athletes label shows in the English window only.
    QVERIFY(!p.eng()->loting().lblAtleteTeks->isHidden());
}

void TstItemLys::tekste_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("afr");
    QTest::addColumn<QString>("eng");
    QTest::addColumn<QString>("wenkAfr");
    QTest::addColumn<QString>("wenkEng");
    // The row name doubles as the widget name that tekste looks up with Kry.
    auto ry = [](const char *n, const char *a, const char *e, const char *wa, const char *we) {
        QTest::newRow(n) << QString::fromUtf8(n) << QString::fromUtf8(a) << QString::fromUtf8(e) << QString::fromUtf8(wa)
                         << QString::fromUtf8(we);
    };
    ry("cmdVeld", "Merk &Veld Items", "Mark Field Events", "Merk alle veld items", "Mark all field events");
    ry("cmdBaan", "Merk &Baan Items", "Mark Track Events", "Merk alle baan items", "Mark all track events");
    ry("cmdMerk", "Merk alle items", "Mark all Events", "Merk/Verwyder merke vir alle items", "Mark/Unmark all events");
    ry("cmdHuidig", "Alle/Enkel", "All/Single", "Kies tussen enkel item loting of groep item loting",
       "Select single event or multi event handling");
    ry("cmdAloot", "L&oot en Stoor items", "Draw and Save", "Loot alle gemerkte items en stoor die resultate",
       "Draw all selected events and save the results");
    ry("cmdLoot", "&Loot", "Draw", "Loot die item volgens die opsies gekies", "Draw the current event using the selected method");
    ry("cmdLSort", "&Sorteer", "Sort", "Sorteer atlete in loting orde", "Sort athletes in the modified draw order");
    ry("cmdStoor(1)", "S&toor", "Save", "Stoor die loting wat vetoon word", "Save the displayed draw order");
    ry("cmdSkraap(1)", "S&kraap", "Delete", "Verwyder die atleet uit die lotingslys", "Delete an athlete from the draw list");
    ry("cmdAtlete", "Alle atlete ingeskryf", "All Athletes Entered", "Lees atlete ingeskryf vir die item",
       "Select the athletes to be included in the list");
    ry("chkForseer", "Gebruik vir alle items", "Use for all events", "Forseer gewysigde aantal bane vir alle gemerkte items",
       "Use the displayed number for all events (ignore settngs)");
    ry("chkVlak", "Atlete op alle vlakke", "Athletes on all levels", "Ignoreer vlakke van items", "Ignore event levels");
    ry("optMetode(0)", "Willekeurig", "Random", "Volgorde volgens 'n kansgetal generator", "Use a random generator to alocate lanes");
    ry("optMetode(1)", "Spanrotasie", "Team Rotation", "Item 1 is willekeurig en danaarna word bane geroteer ",
       "Event 1 is placed at random and then lane adjustment is done for all other events");
    ry("optMetode(2)", "PB plasing", "PB Placing", "Atlete met BP data word eerste geplaas en daarna willekeurig",
       "Athletes with PB data is placed first and then all others at random");
}

void TstItemLys::tekste()
{
    QFETCH(QString, naam);
    QFETCH(QString, afr);
    QFETCH(QString, eng);
    QFETCH(QString, wenkAfr);
    QFETCH(QString, wenkEng);
    // Static so every data row reuses one program. It is created on the first row and reset on
    // optMetode(2), so that row must stay last in tekste_data or the program outlives the test.
    static std::unique_ptr<toets::ProgramLoop> p;
    if (!p)
        p = std::make_unique<toets::ProgramLoop>(suite::Inhoud::Leeg, 0, Meet);
    auto *a = toets::Kry<QAbstractButton>(p->afr(), naam);
    auto *e = toets::Kry<QAbstractButton>(p->eng(), naam);
    QVERIFY(a && e);
    QCOMPARE(a->text(), afr);
    QCOMPARE(e->text(), eng);
    QCOMPARE(a->toolTip(), wenkAfr);
    QCOMPARE(e->toolTip(), wenkEng);
    if (naam == QLatin1String("optMetode(2)")) {
        QCOMPARE(toets::Kry<QGroupBox>(p->afr(), QStringLiteral("FraTipe(0)"))->title(), QStringLiteral("Alle items"));
        QCOMPARE(toets::Kry<QGroupBox>(p->eng(), QStringLiteral("FraTipe(1)"))->title(), QStringLiteral("Single Event"));
        QCOMPARE(p->afr()->loting().fraMetode->title(), QStringLiteral(" Loot Metode "));
        QCOMPARE(p->eng()->loting().lblBane->text(), QStringLiteral("Tracks per heat"));
        // Expected header texts of the 13 draw-list columns per language; columns 6, 7, 8, 11 and
        // 12 are hidden in the Afrikaans list.
        const QStringList af{"Naam", "Van", "Span", "Udn", "Baan", "VN", "Verwysing", "Spno", "Nommer", "Vlak", "PB ", "pb2", "PB2"};
        const QStringList en{"Name", "Surname", "Team", "Heat", "Track", "LN", "Verwysing", "Spno", "Nommer", "Level", "PB", "", "PB2"};
        for (int c = 0; c < 13; ++c) {
            QCOMPARE(Lys(p->afr())->text(0, c), af[c]);
            QCOMPARE(Lys(p->eng())->text(0, c), en[c]);
            QCOMPARE(Lys(p->afr())->colHidden(c), c == 6 || c == 7 || c == 8 || c == 11 || c == 12);
        }
        QCOMPARE(Lys(p->afr())->colWidth(1), 1320);
        QCOMPARE(Lys(p->eng())->colWidth(1), 1185);
        p.reset();
    }
}

// A click in the mark column of the current row toggles its mark and loads
// nothing: a draw that is not stored stays in the list.
void TstItemLys::merkKolomHuidigeRy()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
    HoofVenster *w = p.afr();
    // Method 0, the random draw, before cmdLoot.
    Metode(w, 0);
    Druk(w, QStringLiteral("cmdLoot"));
    const QString voor = Lys(w)->rowText(1);
    // A heat of at least 1 proves the draw is on the list before the mark clicks.
    QVERIFY(LeesLys(w).first().lopie >= 1);
    ILys(w)->clickCell(1, 0);
    QCOMPARE(ILys(w)->text(1, 0), QStringLiteral("x"));
    QCOMPARE(Lys(w)->rowText(1), voor);
    ILys(w)->clickCell(1, 0);
    QCOMPARE(ILys(w)->text(1, 0), QString());
    QCOMPARE(w->HuidigeItemRy, 1);
    QCOMPARE(Lys(w)->rowText(1), voor);
}

void TstItemLys::merkKolomAnderRy()
{
    // Language 3 selects the English window as w.
    toets::ProgramLoop p(suite::Inhoud::Leeg, 3, Meet);
    HoofVenster *w = p.eng();
    // A mark click on a row that is not current both marks it and makes it current, unlike the
    // click on the current row in merkKolomHuidigeRy.
    ILys(w)->clickCell(3, 0);
    QCOMPARE(w->HuidigeItemRy, 3);
    QCOMPARE(Vullings(w), Eens(3));
    QCOMPARE(ILys(w)->text(3, 0), QStringLiteral("x"));
    QCOMPARE(G().gHuidigeTnom, Nr(42));
    QCOMPARE(G().gItemTipe, 7);
    QCOMPARE(w->loting().txtBane->text(), QStringLiteral("15"));
    // Row 3's item has its 12 entries, so the list reloads to 13 rows.
    QCOMPARE(Lys(w)->rows(), 13);
}

// A click on the current item after a draw that was not stored shows the
// stored state again.
void TstItemLys::klikHerlaai()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
    HoofVenster *w = p.afr();
    Druk(w, QStringLiteral("cmdLoot"));
    QVERIFY(LeesLys(w).first().lopie >= 1);
    // Column 4 is a content click, which reloads the current item and drops the unstored draw.
    ILys(w)->clickCell(1, 4);
    for (const lt::Ry &y : LeesLys(w))
        QCOMPARE(y.lopie, 0);
    // Nothing was written by the draw, since it was never stored.
    QVERIFY(Onaangeraak(1));
}

void TstItemLys::geskryfElders_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<int>("ry");
    // taal 0 or 3 picks the window; ry and kol are the cell clicked, column 0 marking and column 4
    // a plain click.
    QTest::addColumn<int>("kol");
    QTest::newRow("afr mark current item") << 0 << 1 << 0;
    QTest::newRow("eng mark current item") << 3 << 1 << 0;
    QTest::newRow("afr click current item") << 0 << 1 << 4;
    QTest::newRow("eng mark other item") << 3 << 4 << 0;
    QTest::newRow("afr click other item") << 0 << 4 << 4;
}

// Another copy of the program stores a heat and lane for an entry: marking
// or clicking its item shows what is stored.
void TstItemLys::geskryfElders()
{
    QFETCH(int, taal);
    QFETCH(int, ry);
    QFETCH(int, kol);
    toets::ProgramLoop p(suite::Inhoud::Leeg, taal, Meet);
    HoofVenster *w = taal == 0 ? p.afr() : p.eng();
    QCOMPARE(w->HuidigeItemRy, 1);
    QVERIFY(!LeesLys(w).isEmpty());
    for (const lt::Ry &y : LeesLys(w))
        QCOMPARE(y.lopie, 0);
    // Athlete 3 of team 2.
    const int sleutel = AtleetSleutel(2, 3);
    // Written straight into the database, as another copy would. The round in the WHERE must match
    // the row's kProg round, e.g. ry 4 gives kind 2, round 3.
    p.gids().sql(QStringLiteral("Tdd00.mdb"),
                 QStringLiteral("UPDATE Atld37 SET Been = 1, Baan = 4 WHERE nommer = ? AND tnom = ? AND Uvlak = ?"),
                 {sleutel, Nr(kProg[ry - 1].soort), kProg[ry - 1].vlak});
    ILys(w)->clickCell(ry, kol);
    QCOMPARE(w->HuidigeItemRy, ry);
    int gevind = 0;
    for (const lt::Ry &y : LeesLys(w)) {
        // Only the changed entry shows heat 1, lane 4; all others stay undrawn.
        QCOMPARE(y.lopie, y.sleutel == sleutel ? 1 : 0);
        QCOMPARE(y.baan, y.sleutel == sleutel ? 4 : 0);
        gevind += y.sleutel == sleutel;
    }
    // Exactly one row matched, so the check above cannot pass with the athlete missing from the
    // list.
    QCOMPARE(gevind, 1);
}

void TstItemLys::sleutelbord()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
    HoofVenster *w = p.afr();
    // The window is shown and the view focused so the key clicks reach the grid.
    w->show();
    ILys(w)->view()->setFocus();
    // Each Down moves one row, 1 to 2, 3 and 4, and the current item and its flood follow.
    for (int r = 2; r <= 4; ++r) {
        QTest::keyClick(ILys(w)->view(), Qt::Key_Down);
        QCOMPARE(ILys(w)->row(), r);
        QCOMPARE(w->HuidigeItemRy, r);
        QCOMPARE(Vullings(w), Eens(r));
        QCOMPARE(G().gHuidigeTnom, Nr(kProg[r - 1].soort));
    }
}

// While the busy flag is set, a row change or a click on the list changes
// neither the marks nor the current item.
void TstItemLys::besig()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
    HoofVenster *w = p.afr();
    // The flag is set directly, without a run.
    w->Besig = 1;
    // Three routes are tried: a mark click, a content click and a direct row change.
    ILys(w)->clickCell(4, 0);
    ILys(w)->clickCell(5, 4);
    ILys(w)->setRow(6);
    QCOMPARE(w->HuidigeItemRy, 1);
    QCOMPARE(Vullings(w), Eens(1));
    QCOMPARE(Merke(w), QStringList(kRye, QString()));
    QCOMPARE(Lys(w)->rows(), 13);
    // The mark buttons work whatever the flag holds.
    Druk(w, QStringLiteral("cmdMerk"));
    QCOMPARE(Merke(w), QStringList(kRye, QStringLiteral("x")));
    w->Besig = 0;
}

void TstItemLys::merkKnoppies()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
    HoofVenster *w = p.afr();
    // The rows marked by cmdVeld, here 3, 8, 10 and 12; baan is its complement, the rows cmdBaan
    // marks.
    const QStringList veld{"", "", "x", "", "", "", "", "x", "", "x", "", "x"};
    QStringList baan;
    for (const QString &m : veld)
        baan << (m.isEmpty() ? QStringLiteral("x") : QString());
    Druk(w, QStringLiteral("cmdMerk"));
    QCOMPARE(Merke(w), QStringList(kRye, QStringLiteral("x")));
    QCOMPARE(w->loting().cmdMerk->text(), QStringLiteral("Merk geen items"));
    // After marking all, the caption and AlleItemsGemerk flip; cmdVeld and cmdBaan leave the
    // caption as it is.
    QCOMPARE(w->AlleItemsGemerk, 1);
    Druk(w, QStringLiteral("cmdVeld"));
    QCOMPARE(Merke(w), veld);
    QCOMPARE(w->loting().cmdMerk->text(), QStringLiteral("Merk geen items"));
    Druk(w, QStringLiteral("cmdBaan"));
    QCOMPARE(Merke(w), baan);
    Druk(w, QStringLiteral("cmdMerk"));
    QCOMPARE(Merke(w), QStringList(kRye, QString()));
    QCOMPARE(w->loting().cmdMerk->text(), QStringLiteral("Merk alle items"));
    QCOMPARE(w->AlleItemsGemerk, 0);
    // None of them moves the current item or touches the list.
    QCOMPARE(w->HuidigeItemRy, 1);
    QCOMPARE(Lys(w)->rows(), 13);
    // The English window's captions.
    HoofVenster *e = p.eng();
    Druk(e, QStringLiteral("cmdMerk"));
    QCOMPARE(e->loting().cmdMerk->text(), QStringLiteral("Unmark events"));
    // w is the Afrikaans window: pressing cmdMerk in the English one leaves its marks empty.
    QCOMPARE(Merke(w), QStringList(kRye, QString())); // each window its own marks
}

void TstItemLys::raamWissel()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
    HoofVenster *w = p.afr();
    LotingBlad &l = w->loting();
    for (int i = 1; i <= 4; ++i) {
        QTest::mouseClick(l.cmdHuidig, Qt::LeftButton);
        // The clicks alternate frames, 1, 0, 1, 0, starting from frame 0.
        const int raam = i % 2;
        QCOMPARE(w->TipeRaam, raam);
        QCOMPARE(l.FraTipe[raam]->isHidden(), false);
        QCOMPARE(l.FraTipe[1 - raam]->isHidden(), true);
    }
}

// --- drawing and storing all marked items -------------------------------------

void TstItemLys::alles_data()
{
    QTest::addColumn<QList<int>>("merke");
    QTest::addColumn<int>("voorRy");     // current item before the run
    QTest::addColumn<QList<int>>("geloot");
    QTest::addColumn<int>("naRy");       // current item after the run
    // In "rows 3 and 7" row 7 has no entries and so is not drawn, yet it ends current as the last
    // marked row. In "every row" rows 6, 7 and 9 are not drawn.
    QTest::newRow("nothing marked") << QList<int>{} << 4 << QList<int>{} << 4;
    QTest::newRow("only row 1") << QList<int>{1} << 1 << QList<int>{1} << 1;
    QTest::newRow("rows 3 and 7, current 12") << QList<int>{3, 7} << 12 << QList<int>{3} << 7;
    QTest::newRow("relay") << QList<int>{5, 8} << 2 << QList<int>{5, 8} << 8;
    QTest::newRow("every row") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << 1
                               << QList<int>{1, 2, 3, 4, 5, 8, 10, 11, 12} << 12;
}

void TstItemLys::alles()
{
    QFETCH(QList<int>, merke);
    QFETCH(int, voorRy);
    QFETCH(QList<int>, geloot);
    QFETCH(int, naRy);
    for (int taal : {0, 3}) {
        toets::ProgramLoop p(suite::Inhoud::Leeg, taal, Meet);
        HoofVenster *w = taal ? p.eng() : p.afr();
        // Cleared before the run, so the boodskappe check below sees only what the run produced.
        p.vee();
        // Marking a row makes it current, so voorRy is clicked before and after the marks to leave
        // it current when the run starts.
        ILys(w)->clickCell(voorRy, 4);
        for (int r : merke)
            ILys(w)->clickCell(r, 0);
        ILys(w)->clickCell(voorRy, 4);
        const QStringList merkeVoor = Merke(w);
        const QString lysVoor = Lys(w)->rowText(1);
        Druk(w, QStringLiteral("cmdAloot"));
        QVERIFY(p.boodskappe.isEmpty());
        for (int r = 1; r <= kRye; ++r) {
            if (geloot.contains(r))
                QVERIFY2(Geloot(r), qPrintable(QStringLiteral("row %1").arg(r)));
            else if (r != 6 && r != 9) // later rounds of the items of rows 1 and 4
                QVERIFY2(Onaangeraak(r), qPrintable(QStringLiteral("row %1").arg(r)));
        }
        QCOMPARE(w->HuidigeItemRy, naRy);
        QCOMPARE(Vullings(w), Eens(naRy));
        QCOMPARE(Merke(w), merkeVoor);
        QCOMPARE(w->Besig, 0);
        QVERIFY(w->loting().pbarLoot->isHidden());
        if (merke.isEmpty()) {
            QCOMPARE(Lys(w)->rowText(1), lysVoor);
        } else {
            // The run steps the cursor through each row, so it ends on row 12 whichever rows were
            // marked.
            QCOMPARE(ILys(w)->row(), kRye); // the cursor ends on the last row
            // The list shows the stored draw of the last item.
            const bool leeg = naRy == 7;
            QCOMPARE(Lys(w)->rows() == 1, leeg);
            if (!leeg)
                for (const lt::Ry &y : LeesLys(w))
                    QVERIFY(y.lopie >= 1);
        }
        // The relay went into the relay entries only.
        if (geloot.contains(5))
            QCOMPARE(LeesInskrywings(QStringLiteral("Atld28"), Nr(17)).size(), 3);
    }
}

// An item on the list twice is drawn only from its first row.
void TstItemLys::allesDubbel_data()
{
    QTest::addColumn<QList<int>>("merke");
    // The 200m is the kind 2 item of rows 4 and 9, both reading the round 3 entries.
    QTest::addColumn<int>("ronde"); // stored round of the 200m entries; -1 not drawn
    QTest::newRow("both rows") << QList<int>{4, 9} << 3;
    QTest::newRow("first row") << QList<int>{4} << 3;
    QTest::newRow("second row only") << QList<int>{9} << -1;
}

void TstItemLys::allesDubbel()
{
    QFETCH(QList<int>, merke);
    QFETCH(int, ronde);
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
    HoofVenster *w = p.afr();
    // The all-levels box is checked for each case.
    w->loting().chkVlak->setChecked(true);
    for (int r : merke)
        ILys(w)->clickCell(r, 0);
    Druk(w, QStringLiteral("cmdAloot"));
    for (const Gestoor &s : Inskr(4)) {
        if (ronde < 0) {
            QCOMPARE(s, (Gestoor{0, 0, 3}));
        } else {
            QVERIFY(s.been >= 1);
            QCOMPARE(s.uvlak, ronde);
        }
    }
}

// With lanes forced, every marked item is drawn with them.
void TstItemLys::allesForseer()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
    HoofVenster *w = p.afr();
    // 5 lanes are forced, and the text must survive the run.
    Bane(w, QStringLiteral("5"));
    Druk(w, QStringLiteral("cmdMerk"));
    Druk(w, QStringLiteral("cmdAloot"));
    QCOMPARE(w->loting().txtBane->text(), QStringLiteral("5"));
    for (int r : kMetInskrywings) {
        int lopies = 0;
        for (const Gestoor &s : Inskr(r)) {
            QVERIFY(s.baan >= 1 && s.baan <= 5);
            lopies = std::max(lopies, s.been);
        }
        // 12 athletes at 5 a heat need ceil(12 / 5) = 3 heats.
        QCOMPARE(lopies, 3); // 12 athletes, 5 a heat
    }
}

// The run keeps the window's events going: the progress bar shows and moves,
// events queued before the run are handled during it, and the list's cursor
// moves only while the busy flag is set.
void TstItemLys::allesVoortgang()
{
    toets::ProgramLoop p(suite::Inhoud::Leeg, 0, Meet);
    HoofVenster *w = p.afr();
    LotingBlad &l = w->loting();
    Druk(w, QStringLiteral("cmdMerk"));
    QList<int> waardes;
    bool altydSigbaar = true;
    // Records each progress value and whether the bar was visible at that moment.
    connect(l.pbarLoot, &QProgressBar::valueChanged, l.pbarLoot, [&](int v) {
        waardes << v;
        altydSigbaar = altydSigbaar && !l.pbarLoot->isHidden();
    });
    QList<int> besig;
    // Records the busy flag at each cursor move of the item grid.
    connect(ILys(w), &grid::Grid::rowColChange, ILys(w), [&] { besig << w->Besig; });
    bool tydensLoop = false;
    // A zero timer fires only when events are handled; since it was queued before the press,
    // firing with the bar visible shows events ran during the run.
    QTimer::singleShot(0, l.pbarLoot, [&] { tydensLoop = !l.pbarLoot->isHidden(); });
    Druk(w, QStringLiteral("cmdAloot"));
    QList<int> verwag;
    for (int r = 1; r <= kRye; ++r)
        verwag << r;
    // One step per row: 1, 2, …, 12.
    QCOMPARE(waardes, verwag);
    QVERIFY(altydSigbaar);
    QVERIFY(tydensLoop);
    QCOMPARE(l.pbarLoot->maximum(), kRye);
    QVERIFY(!besig.isEmpty());
    // Every cursor move happened with the flag set to 1.
    QCOMPARE(besig, QList<int>(besig.size(), 1));
    QCOMPARE(w->Besig, 0);
}

QTEST_MAIN(TstItemLys)
#include "tst_itemlys.moc"
