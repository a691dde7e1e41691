// Team workbooks whose manager changed them in LibreOffice, written by
// LibreOffice as xlsx and as "MS Excel 97" xls: columns inserted or
// deleted, a sheet dragged, formula cells, rows added, deleted and sorted;
// rows inserted and deleted among the team details and the relay rows.
// The sheets are found by their names and titles, the columns by the
// template's headings, the team details by their labels and the relay rows
// by their ages; what would land on the wrong item, sex or detail is
// refused.

#include "support/program.h"
#include "exchange/invoerhulp.h"
#include "exchange/kantoor.h"
#include "exchange/ouspan.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace toets;

namespace {

// The changes to an exported workbook that a manager makes in LibreOffice:
// a column for dates of birth inserted before E or before the first item
// column (F), an item column (G) deleted, a column inserted on the relay
// sheet, the girls' sheet dragged before the boys', the names, ages, bibs
// and IDs typed as formulas (=CK3) over cells far to the right, a formula
// with an error value in a name cell; and on the boys' sheet an athlete
// added, Piet's row deleted (the rows below moving up) and the rows sorted
// the other way round.
enum Wysiging {
    KolomVoorE, KolomVoorF, KolomWeg, AflosKolom, BladGesleep, Formules, FormuleFout, RyBy, RyWeg, Gesorteer,
    // On the team details sheet: a row for the coach inserted at 7 or at 6,
    // the fax's row deleted, the manager (C7) typed as a formula that joins
    // two texts in the cell formatted as text. On the relay sheet: a row
    // for a note inserted at 10 (the age-25 row moves to 23), the age rows
    // sorted from 25 down. On the boys' sheet: Jan's ID (E, formatted as
    // text) as a formula over a cell far to the right.
    SpanRy7, SpanRy6, FaksWeg, TeksFormule, AflosNota, AflosGesorteer, IdFormule
};

struct UitlegGeval {
    const char *naam;
    int taal;
    Wysiging wysiging;
    const char *filter;
};
const UitlegGeval kUitleg[] = {
    {"afr date of birth before E, xlsx", 0, KolomVoorE, "xlsx"},
    {"eng date of birth before E, xls", 3, KolomVoorE, "xls:MS Excel 97"},
    {"eng date of birth before F, xlsx", 3, KolomVoorF, "xlsx"},
    {"afr date of birth before F, xls", 0, KolomVoorF, "xls:MS Excel 97"},
    {"afr item column deleted, xlsx", 0, KolomWeg, "xlsx"},
    {"eng item column deleted, xls", 3, KolomWeg, "xls:MS Excel 97"},
    {"eng relay column inserted, xlsx", 3, AflosKolom, "xlsx"},
    {"afr relay column inserted, xls", 0, AflosKolom, "xls:MS Excel 97"},
    {"afr girls dragged before boys, xlsx", 0, BladGesleep, "xlsx"},
    {"eng girls dragged before boys, xls", 3, BladGesleep, "xls:MS Excel 97"},
    {"eng formulas, xlsx", 3, Formules, "xlsx"},
    {"afr formulas, xls", 0, Formules, "xls:MS Excel 97"},
    {"afr formula error, xlsx", 0, FormuleFout, "xlsx"},
    {"eng formula error, xls", 3, FormuleFout, "xls:MS Excel 97"},
    {"eng athlete added, xlsx", 3, RyBy, "xlsx"},
    {"afr athlete added, xls", 0, RyBy, "xls:MS Excel 97"},
    {"afr row deleted, xlsx", 0, RyWeg, "xlsx"},
    {"eng row deleted, xls", 3, RyWeg, "xls:MS Excel 97"},
    {"eng rows sorted, xlsx", 3, Gesorteer, "xlsx"},
    {"afr rows sorted, xls", 0, Gesorteer, "xls:MS Excel 97"},
};
const UitlegGeval kRye[] = {
    {"afr coach row at 7, xls", 0, SpanRy7, "xls:MS Excel 97"},
    {"eng coach row at 7, xlsx", 3, SpanRy7, "xlsx"},
    {"eng row at 6, xls", 3, SpanRy6, "xls:MS Excel 97"},
    {"afr row at 6, xlsx", 0, SpanRy6, "xlsx"},
    {"eng fax row deleted, xls", 3, FaksWeg, "xls:MS Excel 97"},
    {"afr fax row deleted, xlsx", 0, FaksWeg, "xlsx"},
    {"afr text formula, xls", 0, TeksFormule, "xls:MS Excel 97"},
    {"eng text formula, xls", 3, TeksFormule, "xls:MS Excel 97"},
    {"eng text formula, xlsx", 3, TeksFormule, "xlsx"},
    {"afr relay note row at 10, xls", 0, AflosNota, "xls:MS Excel 97"},
    {"eng relay note row at 10, xlsx", 3, AflosNota, "xlsx"},
    {"eng relay rows sorted, xls", 3, AflosGesorteer, "xls:MS Excel 97"},
    {"afr ID formula, xls", 0, IdFormule, "xls:MS Excel 97"},
    {"eng ID formula, xls", 3, IdFormule, "xls:MS Excel 97"},
};

// A sheet with a column inserted before `kol`, headed `kop` in row 2 and
// holding `waarde` in each athlete row.
void VoegKolomIn(FodsBlad &b, int kol, const QString &kop, const QString &waarde = QString())
{
    FodsBlad nuut;
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        nuut[{it.key().first, it.key().second >= kol ? it.key().second + 1 : it.key().second}] = it.value();
    nuut[{2, kol}] = FodsTeks(kop);
    for (auto it = b.cbegin(); !waarde.isEmpty() && it != b.cend(); ++it)
        if (it.key().first >= 3 && it.key().second == 3)
            nuut[{it.key().first, kol}] = waarde;
    b = nuut;
}

// A sheet with column `kol` deleted.
void SkrapKolom(FodsBlad &b, int kol)
{
    FodsBlad nuut;
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (it.key().second != kol)
            nuut[{it.key().first, it.key().second > kol ? it.key().second - 1 : it.key().second}] = it.value();
    b = nuut;
}

// A sheet's rows from row 3 moved to the rows `na` gives them (0: the row
// is deleted).
void SkuifRye(FodsBlad &b, const std::function<int(int)> &na)
{
    FodsBlad nuut;
    for (auto it = b.cbegin(); it != b.cend(); ++it) {
        const int r = it.key().first < 3 ? it.key().first : na(it.key().first);
        if (r > 0)
            nuut[{r, it.key().second}] = it.value();
    }
    b = nuut;
}

// The row of a sheet whose column C holds `naam` (0 when none does).
int RyVan(const FodsBlad &b, const QString &naam)
{
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (it.key().second == 3 && it.value() == FodsTeks(naam))
            return it.key().first;
    return 0;
}

// The exported workbook with a manager's change.
void Wysig(FodsWerkboek &wb, Wysiging wysiging, bool en)
{
    auto t = [en](const char *af, const char *eng) { return QString::fromUtf8(en ? eng : af); };
    FodsBlad &seuns = wb.blaaie[3];
    switch (wysiging) {
    case KolomVoorE:
    case KolomVoorF:
        VoegKolomIn(seuns, wysiging == KolomVoorE ? 5 : 6, t("Geboortedatum", "Date of birth"),
                    FodsDatum(QStringLiteral("2011-03-04")));
        break;
    case KolomWeg:
        SkrapKolom(wb.blaaie[4], 7);
        break;
    case AflosKolom:
        VoegKolomIn(wb.blaaie[2], 6, t("Nota", "Note"));
        break;
    case BladGesleep:
        wb.name.swapItemsAt(3, 4);
        wb.blaaie.swapItemsAt(3, 4);
        break;
    case Formules:
        // A to E of every athlete row as formulas over CK to CO.
        for (FodsBlad *b : {&wb.blaaie[3], &wb.blaaie[4]}) {
            const FodsBlad ou = *b;
            for (auto it = ou.cbegin(); it != ou.cend(); ++it)
                if (it.key().first >= 3 && it.key().second <= 5) {
                    const int ver = 88 + it.key().second;
                    (*b)[{it.key().first, ver}] = it.value();
                    (*b)[it.key()] = FodsFormule(QStringLiteral("[.%1%2]").arg(workbook::KolomLetters(ver)).arg(it.key().first));
                }
        }
        break;
    case FormuleFout:
        seuns[{3, 3}] = FodsFormule(QStringLiteral("1/0"));
        break;
    case RyBy: {
        const int r = seuns.lastKey().first + 1;
        seuns[{r, 2}] = FodsGetal(14);
        seuns[{r, 3}] = FodsTeks(QStringLiteral("Nuwe"));
        seuns[{r, 4}] = FodsTeks(QStringLiteral("Seun"));
        seuns[{r, 6}] = FodsTeks(QStringLiteral("x"));
        break;
    }
    case RyWeg: {
        const int piet = RyVan(seuns, QStringLiteral("Piet"));
        SkuifRye(seuns, [piet](int r) { return r < piet ? r : r == piet ? 0 : r - 1; });
        break;
    }
    case Gesorteer: {
        const int laaste = seuns.lastKey().first;
        SkuifRye(seuns, [laaste](int r) { return laaste + 3 - r; });
        break;
    }
    case SpanRy7:
    case SpanRy6: {
        const int ry = wysiging == SpanRy7 ? 7 : 6;
        SkuifRye(wb.blaaie[1], [ry](int r) { return r < ry ? r : r + 1; });
        wb.blaaie[1][{ry, 2}] = FodsTeks(t("Afrigter", "Coach"));
        wb.blaaie[1][{ry, 3}] = FodsTeks(QStringLiteral("Mnr Afrigter"));
        break;
    }
    case FaksWeg:
        SkuifRye(wb.blaaie[1], [](int r) { return r < 13 ? r : r == 13 ? 0 : r - 1; });
        break;
    case TeksFormule:
        wb.blaaie[1][{7, 3}] = FodsFormule(QStringLiteral("\"Mnr. \"&\"Formule\""), true);
        break;
    case AflosNota:
        SkuifRye(wb.blaaie[2], [](int r) { return r < 10 ? r : r + 1; });
        wb.blaaie[2][{10, 3}] = FodsTeks(t("Let wel: die aflosse begin om 14:00", "Note: the relays start at 14:00"));
        break;
    case AflosGesorteer:
        SkuifRye(wb.blaaie[2], [](int r) { return r <= 22 ? 25 - r : r; });
        break;
    case IdFormule: {
        const int jan = RyVan(seuns, QStringLiteral("Jan"));
        seuns[{jan, 89}] = seuns.value({jan, 5});
        seuns[{jan, 5}] = FodsFormule(QStringLiteral("[.CK%1]").arg(jan), true);
        break;
    }
    }
}

// Checks the workbook `naam` of the Import folder. Where `waar` names what
// is wrong, it is refused: one message naming it, the import button off,
// nothing stored changed (all as `voor`). Else it passes and is imported
// (`ingevoer`).
void KeurEnVoerIn(ProgramLoop &p, HoofVenster *w, const QString &naam, const QString &waar, const QStringList &voor,
                  bool &ingevoer)
{
    ingevoer = false;
    const bool geldig = Kies(p, w, naam);
    if (!waar.isEmpty()) {
        QVERIFY(!geldig);
        QCOMPARE(p.boodskappe.size(), 1);
        QVERIFY2(p.boodskappe[0].text.contains(waar), qPrintable(p.boodskappe[0].text));
        QVERIFY(!Kry<QPushButton>(w, QStringLiteral("cmdIn"))->isEnabled());
        QCOMPARE(Alles(p), voor);
        return;
    }
    QVERIFY2(geldig, qPrintable(p.tekste().join(QLatin1Char('\n'))));
    Klik(w, "cmdIn");
    ingevoer = true;
}

} // namespace

class TstWerkboekUitleg : public QObject {
    Q_OBJECT
    // The workbooks of changedLayout as LibreOffice wrote them, by case.
    QTemporaryDir m_lo;
    QMap<QString, QString> m_omgeskakel;

    // Team 5 exported in both windows, changed as each case says, and
    // written by LibreOffice: every case in two starts of it (xlsx, xls).
    QString Omgeskakel(const QString &geval)
    {
        if (m_omgeskakel.isEmpty()) {
            FodsWerkboek uitvoer[2];
            {
                ProgramLoop p(suite::Inhoud::Leeg, 0, Spanne);
                for (int en = 0; en < 2; ++en) {
                    const QString naam = QStringLiteral("uit%1").arg(en);
                    VoerUit(en ? p.eng() : p.afr(), p, naam);
                    uitvoer[en] = FodsVan(p.gids().leer(QStringLiteral("Import/") + naam + QStringLiteral(".xls")));
                }
            }
            SluitProgram();
            QMap<QString, QStringList> bronne; // by filter
            QMap<QString, QString> naamVan;    // source -> case
            int i = 0;
            std::vector<UitlegGeval> gevalle(std::begin(kUitleg), std::end(kUitleg));
            gevalle.insert(gevalle.end(), std::begin(kRye), std::end(kRye));
            for (const UitlegGeval &g : gevalle) {
                FodsWerkboek wb = uitvoer[g.taal ? 1 : 0];
                Wysig(wb, g.wysiging, g.taal != 0);
                const QString bron = m_lo.filePath(QStringLiteral("geval%1.fods").arg(i++));
                QFile f(bron);
                if (!f.open(QIODevice::WriteOnly) || f.write(wb.fods()) < 0)
                    return QString();
                bronne[QString::fromLatin1(g.filter)] << bron;
                naamVan[bron] = QString::fromLatin1(g.naam);
            }
            for (auto it = bronne.cbegin(); it != bronne.cend(); ++it) {
                const QStringList uit = Omskakel(it.value(), it.key(), m_lo.filePath(QStringLiteral("uit")));
                for (int j = 0; j < uit.size(); ++j)
                    m_omgeskakel[naamVan[it.value()[j]]] = uit[j];
            }
        }
        return m_omgeskakel.value(geval);
    }

private slots:
    void cleanup() { SluitProgram(); }

    // A workbook exported and changed by its manager in LibreOffice (saved
    // as xlsx or as "MS Excel 97" xls). Columns inserted or deleted are
    // refused by the check, naming the sheet and the first column that
    // differs, as is a cell whose formula gives an error. A dragged sheet,
    // formula cells and sorted rows are read for what they show, and the
    // import leaves the team as it was (boys as boys, girls as girls, the
    // drawn entries kept); an athlete added is added, a row deleted takes
    // its athlete away after the question, and Koos, without an age, is
    // named where he stands.
    void changedLayout_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("waar");           // what the check's message names ("" passes)
        QTest::addColumn<QStringList>("boodskappe"); // the import's messages
        QTest::addColumn<QStringList>("weg");        // rows gone: the start of each
        QTest::addColumn<QStringList>("by");         // rows added: the start of each
        for (const UitlegGeval &g : kUitleg) {
            const bool en = g.taal != 0;
            auto t = [en](const char *af, const char *eng) { return QString::fromUtf8(en ? eng : af); };
            QString waar;
            QStringList boodskappe, weg, by;
            auto koos = [&](int blad, int ry) {
                boodskappe << t("Rye sonder ouderdom is oorgeslaan: werkblad %1 (Manlik), ry %2.",
                                "Rows without an age were skipped: worksheet %1 (Male), row %2.")
                                  .arg(blad)
                                  .arg(ry);
            };
            switch (g.wysiging) {
            case KolomVoorE:
                waar = t("Werkblad \"Manlik\", kolom E: die opskrif in ry 2 is \"Geboortedatum\", maar die sjabloon s'n is \"ID-nommer\".",
                         "Sheet \"Male\", column E: the heading in row 2 is \"Date of birth\", but the template's is \"ID number\".");
                break;
            case KolomVoorF:
                waar = t("Werkblad \"Manlik\", kolom F: die opskrif in ry 2 is \"Geboortedatum\"",
                         "Sheet \"Male\", column F: the heading in row 2 is \"Date of birth\"");
                break;
            case KolomWeg:
                waar = t("Werkblad \"Vroulik\", kolom G:", "Sheet \"Female\", column G:");
                break;
            case AflosKolom:
                waar = t("Werkblad \"Aflosse\", kolom F: die opskrif in ry 2 is \"Nota\"",
                         "Sheet \"Relays\", column F: the heading in row 2 is \"Note\"");
                break;
            case FormuleFout:
                waar = t("werkblad \"Manlik\", sel C3 (#DIV/0!)", "sheet \"Male\", cell C3 (#DIV/0!)");
                break;
            case BladGesleep:
                koos(5, 4);
                break;
            case RyBy:
                koos(4, 4);
                by << QStringLiteral("5|10|Nuwe|Seun|S|14|") << QStringLiteral("5010|%1|0|").arg(N(1, "S", 14));
                break;
            case RyWeg:
                // Piet stood above Koos; his 200m has a result.
                boodskappe << t("Hierdie invoer verwyder 1 inskrywings wat reeds uitslae het. Wil u voortgaan?",
                                "This import removes 1 entries that already have results. Do you want to continue?");
                koos(4, 3);
                weg << QStringLiteral("5|9|Piet|Smit|S|13|104|") << QStringLiteral("5009|%1|25.4|").arg(N(2, "S", 13));
                break;
            default:
                koos(4, 4);
                break;
            }
            QTest::newRow(g.naam) << g.taal << waar << boodskappe << weg << by;
        }
    }
    void changedLayout()
    {
        QFETCH(int, taal);
        QFETCH(QString, waar);
        QFETCH(QStringList, boodskappe);
        QFETCH(QStringList, weg);
        QFETCH(QStringList, by);
        if (Soffice().isEmpty())
            QSKIP("LibreOffice Calc is not installed");
        QVERIFY(N(1, "S", 14) > 0);
        const QString lo = Omgeskakel(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(!lo.isEmpty(), "LibreOffice wrote nothing");
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        const QString naam = QStringLiteral("bestuurder.") + QFileInfo(lo).suffix();
        QVERIFY(QFile::copy(lo, p.gids().leer(QStringLiteral("Import/") + naam)));
        const QStringList voor = Alles(p);
        bool ingevoer = false;
        KeurEnVoerIn(p, w, naam, waar, voor, ingevoer);
        if (!ingevoer)
            return;
        QCOMPARE(p.tekste(), boodskappe);
        // The rows that went and came, each by its start; nothing else
        // changed.
        const QStringList na = Alles(p);
        const QSet<QString> was(voor.cbegin(), voor.cend()), is(na.cbegin(), na.cend());
        auto pas = [](const QStringList &rye, const QStringList &dele) {
            bool ja = rye.size() == dele.size();
            for (int i = 0; ja && i < rye.size(); ++i)
                ja = rye[i].startsWith(dele[i]);
            return ja;
        };
        QStringList gaan, kom;
        for (const QString &r : voor)
            if (!is.contains(r))
                gaan << r;
        for (const QString &r : na)
            if (!was.contains(r))
                kom << r;
        QVERIFY2(pas(gaan, weg), qPrintable(gaan.join(QLatin1Char('\n'))));
        QVERIFY2(pas(kom, by), qPrintable(kom.join(QLatin1Char('\n'))));
    }

    // Team 5's export (every detail filled, a relay entry of age 25 on the
    // relay sheet's last row) with rows inserted or deleted as its manager
    // does in LibreOffice. The team details are read by their labels: a
    // coach's row inserted at 7 or 6 is passed over and the team stays as
    // it was; a deleted label (the fax) is refused, naming it. The relay
    // rows are read by their ages wherever they stand: a note's row or
    // sorted rows withdraw no relay. The manager typed as a formula that
    // joins texts, which "MS Excel 97" keeps as the number 0, is named as
    // unreadable; xlsx keeps its text, which is stored. So is an ID typed
    // as a formula in its column formatted as text. After every import the
    // team, its details, athletes, entries and relays are compared.
    void movedRows_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("waar");       // what the check's message names ("" passes)
        QTest::addColumn<QString>("bestuurder"); // the manager stored ("" as before)
        for (const UitlegGeval &g : kRye) {
            const bool en = g.taal != 0;
            auto t = [en](const char *af, const char *eng) { return QString::fromUtf8(en ? eng : af); };
            QString waar, bestuurder;
            const bool xls = QString::fromLatin1(g.filter).startsWith(QLatin1String("xls:"));
            if (g.wysiging == FaksWeg)
                waar = t("Werkblad \"Span\": geen ry het die etiket \"Faks\" in kolom B nie (die sjabloon s'n staan in B13).",
                         "Sheet \"Team\": no row has the label \"Fax\" in column B (the template has it in B13).");
            if (g.wysiging == TeksFormule && xls)
                waar = t("werkblad \"Span\", sel C7 ('n formule vir 'n teks, met die getal 0 as sy uitslag gestoor)",
                         "sheet \"Team\", cell C7 (a formula for a text, with the number 0 kept as its result)");
            if (g.wysiging == TeksFormule && !xls)
                bestuurder = QStringLiteral("Mnr. Formule");
            // Jan's row: Piet and Koos stand above him.
            if (g.wysiging == IdFormule)
                waar = t("werkblad \"Manlik\", sel E5 ('n formule vir 'n teks, met die getal 0 as sy uitslag gestoor)",
                         "sheet \"Male\", cell E5 (a formula for a text, with the number 0 kept as its result)");
            QTest::newRow(g.naam) << g.taal << waar << bestuurder;
        }
    }
    void movedRows()
    {
        QFETCH(int, taal);
        QFETCH(QString, waar);
        QFETCH(QString, bestuurder);
        if (Soffice().isEmpty())
            QSKIP("LibreOffice Calc is not installed");
        const QString lo = Omgeskakel(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(!lo.isEmpty(), "LibreOffice wrote nothing");
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        const QString naam = QStringLiteral("bestuurder.") + QFileInfo(lo).suffix();
        QVERIFY(QFile::copy(lo, p.gids().leer(QStringLiteral("Import/") + naam)));
        const QStringList voor = Alles(p);
        QVERIFY(voor.contains(QStringLiteral("5|Ou Span|OS|S|0.8|Rooi|Straat 1|Buurt|Pretoria|0081|012 345 6789|082 123 4567|"
                                             "012 1|Mnr Bestuurder|os@skool.co.za|")));
        bool ingevoer = false;
        KeurEnVoerIn(p, w, naam, waar, voor, ingevoer);
        if (!ingevoer)
            return;
        // Koos, without an age, is named where he stands; nothing is asked.
        QCOMPARE(p.tekste(), QStringList{w->T("Rye sonder ouderdom is oorgeslaan: werkblad 4 (Manlik), ry 4.",
                                              "Rows without an age were skipped: worksheet 4 (Male), row 4.")});
        QStringList verwag = voor;
        if (!bestuurder.isEmpty())
            verwag.replaceInStrings(QStringLiteral("|Mnr Bestuurder|"), QLatin1Char('|') + bestuurder + QLatin1Char('|'));
        QCOMPARE(Alles(p), verwag);
    }
};

QTEST_MAIN(TstWerkboekUitleg)
#include "tst_werkboekuitleg.moc"
