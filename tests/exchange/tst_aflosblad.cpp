// The relay sheet of a team workbook: a relay row is its age and its sex.
// Team 5's boys and girls both have relays of age 13 with different cells,
// so that its export writes two rows of that age, each named by its sex in
// column B. Its manager then copies a row, types an age twice, marks the
// boys on the girls' row, types an age that is no number, deletes a row or
// gives the girls' row back its template age, and saves the workbook with
// LibreOffice (xlsx and "MS Excel 97" xls) or with the workbook layer. A
// relay claimed by two rows is refused, naming the rows and the relay; an
// age that is no number is named; a relay whose own row is gone stays; and
// the own row with its mark cleared withdraws it.

#include "support/program.h"
#include "exchange/invoerhulp.h"
#include "exchange/kantoor.h"
#include "exchange/ouspan.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace toets;

namespace {

// The manager's change to the relay sheet of team 5's export. There the
// boys' row of 13 is row 10 (4x100m "52.4" in F, 4x400m "3:45.2" in H),
// the girls' row of 13 is row 21 (the template's age 24, 4x100m "x" in F)
// and the boys' row of 25 is row 22 (Swedish relay in Q).
enum Wysiging {
    Onveranderd,
    KopieOnder,     // row 10's age, D mark and seed times copied to row 24
    TweeBinne,      // row 5 (age 8) typed as 13, with its D mark and a 4x100m cell
    SeunsOpDogters, // a D mark added on the girls' row
    OuderdomO13,    // the boys' age typed as "O/13"
    OuderdomU13,    // the boys' age typed as "U13"
    SeunsRyWeg,     // the boys' row deleted, the rows below moving up
    Dogters24,      // the girls' row given back its template age
    DogtersMerkWeg, // the girls' E mark cleared
    SeunsMerkWeg,   // the boys' D mark cleared
    SonderName,     // the names in column B cleared, as an earlier export wrote the rows
};
enum Roete { Werkboek, Xlsx, Xls };
const char *const kRoete[] = {"workbook layer", "xlsx", "xls"};
const char *const kFilter[] = {"", "xlsx", "xls:MS Excel 97"};

struct Geval {
    const char *naam;
    Wysiging wysiging;
};
const Geval kGevalle[] = {
    {"unchanged", Onveranderd},
    {"row copied below", KopieOnder},
    {"age twice inside", TweeBinne},
    {"boys' mark on girls' row", SeunsOpDogters},
    {"age O/13", OuderdomO13},
    {"age U13", OuderdomU13},
    {"boys' row deleted", SeunsRyWeg},
    {"girls' row back to 24", Dogters24},
    {"girls' mark cleared", DogtersMerkWeg},
    {"boys' mark cleared", SeunsMerkWeg},
    {"rows without names", SonderName},
};

// Sheet 3 as cells: (row, column) -> its text and whether it is a number.
struct Sel {
    QString teks;
    bool getal = false;
};
using Blad3 = QMap<QPair<int, int>, Sel>;

Blad3 LeesBlad3(workbook::Worksheet &s)
{
    Blad3 b;
    for (int r = 1; r <= s.lastRow(); ++r)
        for (int c = 1; c <= s.lastColumn(); ++c)
            if (!s.text(r, c).isEmpty())
                b[{r, c}] = {s.text(r, c), s.isNumber(r, c)};
    return b;
}

void Wysig(Blad3 &b, Wysiging wysiging)
{
    switch (wysiging) {
    case Onveranderd:
        break;
    case KopieOnder:
        for (int c : {3, 4, 6, 8})
            b[{24, c}] = b.value({10, c});
        break;
    case TweeBinne:
        b[{5, 3}] = {QStringLiteral("13"), true};
        b[{5, 4}] = {QStringLiteral("x")};
        b[{5, 6}] = {QStringLiteral("x")};
        break;
    case SeunsOpDogters:
        b[{21, 4}] = {QStringLiteral("x")};
        break;
    case OuderdomO13:
        b[{10, 3}] = {QStringLiteral("O/13")};
        break;
    case OuderdomU13:
        b[{10, 3}] = {QStringLiteral("U13")};
        break;
    case SeunsRyWeg: {
        Blad3 nuut;
        for (auto it = b.cbegin(); it != b.cend(); ++it)
            if (it.key().first != 10)
                nuut[{it.key().first > 10 ? it.key().first - 1 : it.key().first, it.key().second}] = it.value();
        b = nuut;
        break;
    }
    case Dogters24:
        b[{21, 3}] = {QStringLiteral("24"), true};
        break;
    case DogtersMerkWeg:
        b.remove({21, 5});
        break;
    case SeunsMerkWeg:
        b.remove({10, 4});
        break;
    case SonderName:
        b.remove({10, 2});
        b.remove({21, 2});
        break;
    }
}

FodsBlad Fods(const Blad3 &b)
{
    FodsBlad f;
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        f[it.key()] = it.value().getal ? FodsGetal(it.value().teks.toDouble()) : FodsTeks(it.value().teks);
    return f;
}

// Sheet 3 of a workbook written over with the cells of `b`.
void SkryfBlad3(workbook::Worksheet &s, const Blad3 &b)
{
    const int rye = std::max(s.lastRow(), b.isEmpty() ? 0 : b.lastKey().first);
    for (int r = 3; r <= rye; ++r)
        for (int c = 1; c <= 17; ++c)
            s.setText(r, c, QString());
    for (auto it = b.cbegin(); it != b.cend(); ++it) {
        if (it.key().first < 3)
            continue;
        if (it.value().getal)
            s.setNumber(it.key().first, it.key().second, it.value().teks.toDouble());
        else
            s.setText(it.key().first, it.key().second, it.value().teks);
    }
}

QString Pad(ProgramLoop &p, const QString &naam) { return p.gids().leer(QStringLiteral("Import/") + naam); }

// The relay rows of team 5, with the start of each row ("5|tnom|").
QStringList Aflosse(ProgramLoop &p) { return Rye(p, QStringLiteral("SELECT * FROM Atld28 ORDER BY nommer, tnom, Uvlak")); }

} // namespace

class TstAflosblad : public QObject {
    Q_OBJECT
    QTemporaryDir m_lo;
    QMap<QString, QString> m_omgeskakel; // "case|taal|route" -> the workbook LibreOffice wrote

    static QString Sleutel(const char *geval, int taal, int roete)
    {
        return QStringLiteral("%1|%2|%3").arg(QLatin1String(geval)).arg(taal).arg(roete);
    }

    // Team 5 exported in both windows, changed as each case says and
    // written by LibreOffice, all of one filter in one start of it.
    QString Omgeskakel(const char *geval, int taal, int roete)
    {
        if (m_omgeskakel.isEmpty()) {
            FodsWerkboek uitvoer[2];
            Blad3 blad3[2];
            {
                ProgramLoop p(suite::Inhoud::Leeg, 0, Spanne);
                for (int en = 0; en < 2; ++en) {
                    const QString naam = QStringLiteral("uit%1").arg(en);
                    VoerUit(en ? p.eng() : p.afr(), p, naam);
                    const QString pad = Pad(p, naam + QStringLiteral(".xls"));
                    uitvoer[en] = FodsVan(pad);
                    auto wb = workbook::Workbook::open(pad);
                    blad3[en] = LeesBlad3(wb->sheet(3));
                }
            }
            SluitProgram();
            int i = 0;
            for (int r : {Xlsx, Xls}) {
                QStringList bronne, sleutels;
                for (const Geval &g : kGevalle)
                    for (int en = 0; en < 2; ++en) {
                        FodsWerkboek wb = uitvoer[en];
                        Blad3 b = blad3[en];
                        Wysig(b, g.wysiging);
                        wb.blaaie[2] = Fods(b);
                        const QString bron = m_lo.filePath(QStringLiteral("geval%1.fods").arg(i++));
                        QFile f(bron);
                        if (!f.open(QIODevice::WriteOnly) || f.write(wb.fods()) < 0)
                            return QString();
                        bronne << bron;
                        sleutels << Sleutel(g.naam, en, r);
                    }
                const QStringList uit =
                    Omskakel(bronne, QString::fromLatin1(kFilter[r]), m_lo.filePath(QStringLiteral("uit%1").arg(r)));
                for (int j = 0; j < uit.size(); ++j)
                    m_omgeskakel[sleutels[j]] = uit[j];
            }
        }
        return m_omgeskakel.value(Sleutel(geval, taal, roete));
    }

private slots:
    void cleanup() { SluitProgram(); }

    // Where the boys and girls of one age enter differently, the export
    // writes a second row of that age for the girls and names the sex of
    // both rows in column B with the headings of D and E.
    void exportNamesBothRows_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }
    void exportNamesBothRows()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        VoerUit(w, p, QStringLiteral("uit"));
        auto wb = workbook::Workbook::open(Pad(p, QStringLiteral("uit.xls")));
        workbook::Worksheet &s = wb->sheet(3);
        auto ry = [&s](int r) {
            QStringList c;
            for (int k = 2; k <= 8; ++k)
                c << s.text(r, k);
            return c.join(QLatin1Char('|'));
        };
        QCOMPARE(ry(10), w->T("Seuns|13|x||52.4||3:45.2", "Boys|13|x||52.4||3:45.2"));
        QCOMPARE(ry(21), w->T("Dogters|13||x|x||", "Girls|13||x|x||"));
        // The boys' row of 25 is the only row of its age: it has no name.
        QCOMPARE(ry(22), QStringLiteral("|25|x||||"));
        QCOMPARE(s.text(22, 17), QStringLiteral("1:03:45"));
    }

    // Each change through the workbook layer and through LibreOffice, in
    // both windows. A relay claimed by two rows, or a row whose age is no
    // number, is refused by the check with one message naming the rows and
    // the relay (or the cell), and nothing changes. Otherwise the import
    // withdraws only the relays whose own row has its mark cleared (asking
    // first where one has results), and a second import of the same
    // workbook changes nothing.
    void relayRows_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<int>("roete");
        QTest::addColumn<int>("wysiging");
        QTest::addColumn<QString>("waar");     // what the check's message names ("" passes)
        QTest::addColumn<bool>("vraag");       // the import asks first (results)
        QTest::addColumn<QList<int>>("weg");   // the relay items whose entries go
        for (const Geval &g : kGevalle)
            for (int r : {Werkboek, Xlsx, Xls})
                for (int taal : {0, 3}) {
                    const bool en = taal != 0;
                    auto t = [en](const char *af, const char *eng) { return QString::fromUtf8(en ? eng : af); };
                    QString waar;
                    bool vraag = false;
                    QList<int> weg;
                    auto dubbel = [&](const char *rye, const char *items) {
                        waar = t("op werkblad \"Aflosse\" is rye %1 albei die ry van die seuns se aflosse van ouderdom 13 (%2).",
                                 "on sheet \"Relays\" rows %1 are both the row of the boys' relays of age 13 (%2).")
                                   .arg(QString::fromLatin1(rye).replace(QLatin1String("&"), t("en", "and")),
                                        QString::fromUtf8(items).replace(QLatin1String("@"), t("Aflos", "Relay")));
                    };
                    auto ouderdom = [&](const char *oud) {
                        waar = t("werkblad \"Aflosse\", sel C10 (die ouderdom \"%1\" van die ry se aflosse is nie 'n getal nie)",
                                 "sheet \"Relays\", cell C10 (the age \"%1\" of the row's relays is not a number)")
                                   .arg(QLatin1String(oud));
                    };
                    switch (g.wysiging) {
                    case KopieOnder:
                        dubbel("10 & 24", "4x100m @, 4x400m @");
                        break;
                    case TweeBinne:
                        dubbel("5 & 10", "4x100m @");
                        break;
                    case SeunsOpDogters:
                        dubbel("10 & 21", "4x100m @");
                        break;
                    case OuderdomO13:
                        ouderdom("O/13");
                        break;
                    case OuderdomU13:
                        ouderdom("U13");
                        break;
                    case DogtersMerkWeg:
                        weg << N(17, "M", 13);
                        break;
                    case SeunsMerkWeg:
                        vraag = true;
                        weg << N(17, "S", 13) << N(19, "S", 13);
                        break;
                    default:
                        break;
                    }
                    QTest::addRow("%s, %s, %s", en ? "eng" : "afr", g.naam, kRoete[r])
                        << taal << r << int(g.wysiging) << waar << vraag << weg;
                }
    }
    void relayRows()
    {
        QFETCH(int, taal);
        QFETCH(int, roete);
        QFETCH(int, wysiging);
        QFETCH(QString, waar);
        QFETCH(bool, vraag);
        QFETCH(QList<int>, weg);
        QVERIFY(N(17, "S", 13) > 0 && N(19, "S", 13) > 0 && N(17, "M", 13) > 0 && N(65, "S", 25) > 0);
        QString lo;
        if (roete != Werkboek) {
            if (Soffice().isEmpty())
                QSKIP("LibreOffice Calc is not installed");
            const char *geval = nullptr;
            for (const Geval &g : kGevalle)
                if (g.wysiging == wysiging)
                    geval = g.naam;
            lo = Omgeskakel(geval, taal ? 1 : 0, roete);
            QVERIFY2(!lo.isEmpty(), "LibreOffice wrote nothing");
        }
        ProgramLoop p(suite::Inhoud::Leeg, taal, Spanne);
        HoofVenster *w = taal ? p.eng() : p.afr();
        QString naam;
        if (roete == Werkboek) {
            naam = QStringLiteral("bestuurder.xls");
            VoerUit(w, p, QStringLiteral("bestuurder"), [&](workbook::Workbook &wb) {
                Blad3 b = LeesBlad3(wb.sheet(3));
                Wysig(b, Wysiging(wysiging));
                SkryfBlad3(wb.sheet(3), b);
            });
        } else {
            naam = QStringLiteral("bestuurder.") + QFileInfo(lo).suffix();
            QVERIFY(QFile::copy(lo, Pad(p, naam)));
        }
        p.vee();
        const QStringList voor = Alles(p);
        const QStringList aflosseVoor = Aflosse(p);
        QCOMPARE(aflosseVoor.size(), 5);

        const bool geldig = Kies(p, w, naam);
        if (!waar.isEmpty()) {
            QVERIFY(!geldig);
            QCOMPARE(p.boodskappe.size(), 1);
            QVERIFY2(p.boodskappe[0].text.contains(waar), qPrintable(p.boodskappe[0].text));
            QVERIFY(!Kry<QPushButton>(w, QStringLiteral("cmdIn"))->isEnabled());
            QCOMPARE(Aflosse(p), aflosseVoor);
            QCOMPARE(Alles(p), voor);
            return;
        }
        QVERIFY2(geldig, qPrintable(p.tekste().join(QLatin1Char('\n'))));

        // Koos, without an age, is named where he stands after each import.
        const QString koos = w->T("Rye sonder ouderdom is oorgeslaan: werkblad 4 (Manlik), ry 4.",
                                  "Rows without an age were skipped: worksheet 4 (Male), row 4.");
        QStringList verwagBoodskappe;
        if (vraag)
            verwagBoodskappe << w->T("Hierdie invoer verwyder 1 inskrywings wat reeds uitslae het. Wil u voortgaan?",
                                     "This import removes 1 entries that already have results. Do you want to continue?");
        verwagBoodskappe << koos;
        Klik(w, "cmdIn");
        QCOMPARE(p.tekste(), verwagBoodskappe);

        QStringList aflosse = aflosseVoor, verwag = voor;
        for (int tnom : weg) {
            const QString begin = QStringLiteral("5|%1|").arg(tnom);
            for (QStringList *l : {&aflosse, &verwag})
                l->erase(std::remove_if(l->begin(), l->end(), [&](const QString &r) { return r.startsWith(begin); }), l->end());
        }
        QCOMPARE(Aflosse(p), aflosse);
        QCOMPARE(Alles(p), verwag);

        // The same workbook once more: nothing changes, nothing is asked.
        p.vee();
        Klik(w, "cmdIn");
        QCOMPARE(p.tekste(), QStringList{koos});
        QCOMPARE(Aflosse(p), aflosse);
        QCOMPARE(Alles(p), verwag);
    }
};

QTEST_MAIN(TstAflosblad)
#include "tst_aflosblad.moc"
