// A corrected record is the same record. Names are what a secretary
// corrects most: a correction of an athlete's or a team's names, in this
// window, in the program's other window or by another copy, never makes
// the record read as deleted, moved or new. What the program itself wrote
// is its own and is taken in without a word; a name another copy changed
// is named once, as stored now, before anything is written to the record.
// A record this program deleted or merged away is never stored again
// without a word. In both language windows; the other window is driven
// through its own controls, another copy is a second connection on the
// same file.

#include "app/tikhulp.h"
#include "athletes/atleethulp.h"

#include "app/program.h"
#include "data/globaal.h"
#include "data/suitebou.h"

#include <QLineEdit>
#include <QTest>

using namespace toets;
using namespace hulp;
using namespace tik;

namespace {

// EenEnTwee, with Eve Ee after Carl in team Een.
void Een(Gids &g)
{
    EenEnTwee(g);
    Atleet(g, kSpan, 3, QStringLiteral("Eve"), QStringLiteral("Ee"), QStringLiteral("S"), 13, 13);
}

// The list row whose cell c shows `teks`, or -1.
int RyMet(HoofVenster *w, int c, const QString &teks)
{
    for (int r = 1; r < Lys(w)->rows(); ++r)
        if (Lys(w)->text(r, c) == teks)
            return r;
    return -1;
}

QString Atld30(ProgramLoop &p, const char *velde, const QString &waar, const QVariantList &params = {})
{
    return Waarde(p.gids(), QStringLiteral("SELECT %1 FROM Atld30 WHERE ").arg(QString::fromLatin1(velde)) + waar, params)
        .toString();
}

// Carl's names corrected: in the other window through its own list and
// save, or by another copy, to `naam` and `van`.
void RegCarl(ProgramLoop &p, int taal, bool eie, const QString &naam, const QString &van)
{
    if (eie) {
        HoofVenster *a = Ander(p, taal);
        KiesSpan(a, kSpan);
        KiesAtleet(a, QStringLiteral("Carl"));
        const int r = Ry(a, QStringLiteral("Carl"));
        Lys(a)->editCell(r, 0, naam);
        Lys(a)->editCell(r, 1, van);
        QCOMPARE(Stoor(p, a), QString());
    } else {
        p.gids().sql(kMeet, QStringLiteral("UPDATE Atld30 SET Naam = ?, Van = ? WHERE Naam = 'Carl'"), {naam, van});
    }
}

// The word that a record the program itself deleted (in either window)
// is gone: never "elsewhere".
QString Geskrap(int taal, const QString &wie)
{
    return taal ? QStringLiteral("%1 was deleted meanwhile; what you typed for it stays on a new row of its own: "
                                 "save it to store it anew, or delete that row to drop it.")
                      .arg(wie)
                : QStringLiteral("%1 is intussen geskrap; wat jy daarvoor getik het, staan op 'n nuwe ry van sy eie: "
                                 "stoor dit om dit weer by te voeg, of skraap daardie ry om dit te laat vaar.")
                      .arg(wie);
}

void Regstelling(bool metEnKeer)
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("eie");
    QTest::addColumn<QString>("hoe");
    QTest::addColumn<bool>("klik");
    for (int taal : {0, 3})
        for (bool eie : {true, false})
            for (const char *hoe : {"swap", "rename", "in turn"})
                for (bool klik : {true, false}) {
                    if (QLatin1String(hoe) == QLatin1String("in turn") && (eie || !klik || !metEnKeer))
                        continue; // one name at a time, by another copy, with a click between
                    QTest::addRow("%s, %s, %s, %s", taal ? "eng" : "afr", eie ? "other window" : "other copy", hoe,
                                  klik ? "click first" : "save at once")
                        << taal << eie << QString::fromLatin1(hoe) << klik;
                }
}

// A table of cases: both windows, with two choices of two ways each
// (`a` and `b` name the columns, the texts the rows).
void TweeKeuses(const char *a, const char *aJa, const char *aNee, const char *b, const char *bJa, const char *bNee)
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>(a);
    QTest::addColumn<bool>(b);
    for (int taal : {0, 3})
        for (bool x : {true, false})
            for (bool y : {true, false})
                QTest::addRow("%s, %s, %s", taal ? "eng" : "afr", x ? aJa : aNee, y ? bJa : bNee) << taal << x << y;
}

} // namespace

class TstRegstel : public QObject {
    Q_OBJECT
private slots:
    // Carl selected, his ID typed; his names are corrected elsewhere. One
    // row holds the typing over his names as stored now, the selection
    // stays on it, and the save stores the ID on his record: at once after
    // the program's own other window, after one refusal naming him as
    // stored now after another copy. Never a second athlete, never
    // "deleted".
    void atleetRegstel_data() { Regstelling(true); }
    void atleetRegstel()
    {
        QFETCH(int, taal);
        QFETCH(bool, eie);
        QFETCH(QString, hoe);
        QFETCH(bool, klik);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Een);
        HoofVenster *w = Venster(p, taal);
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Carl"));
        Lys(w)->editCell(Ry(w, QStringLiteral("Carl")), 8, QStringLiteral("C-1"));
        const QString naam = hoe == QLatin1String("rename") ? QStringLiteral("Karel") : QStringLiteral("Cc");
        const QString van = hoe == QLatin1String("rename") ? QStringLiteral("Coetzee") : QStringLiteral("Carl");
        const QVariant rowid = Waarde(p.gids(), QStringLiteral("SELECT rowid FROM Atld30 WHERE Naam = 'Carl'"));
        p.vee();
        if (hoe == QLatin1String("in turn")) {
            p.gids().sql(kMeet, QStringLiteral("UPDATE Atld30 SET Van = 'Carl' WHERE Naam = 'Carl'"));
            KiesAtleet(w, QStringLiteral("Bert"));
            p.gids().sql(kMeet, QStringLiteral("UPDATE Atld30 SET Naam = 'Cc' WHERE rowid = ?"), {rowid});
        } else {
            RegCarl(p, taal, eie, naam, van);
        }
        if (klik) {
            KiesAtleet(w, QStringLiteral("Bert"));
            Lys(w)->clickCell(RyMet(w, 8, QStringLiteral("C-1")), 8);
        }
        QCOMPARE(p.tekste(), QStringList());
        const int r = RyMet(w, 8, QStringLiteral("C-1"));
        QVERIFY(r > 0);
        QCOMPARE(Lys(w)->row(), r);
        if (klik)
            QCOMPARE(Lys(w)->text(r, 0) + QLatin1Char(' ') + Lys(w)->text(r, 1), naam + QLatin1Char(' ') + van);
        if (eie) {
            QCOMPARE(Stoor(p, w), QString());
        } else {
            QCOMPARE(Stoor(p, w), Hernoem(taal, QStringLiteral("Carl Cc"), naam + QLatin1Char(' ') + van, true,
                                          taal ? QStringLiteral("Name, Surname") : QStringLiteral("Naam, Van")));
            QCOMPARE(Atld30(p, "IFNULL(ID, '')", QStringLiteral("rowid = ?"), {rowid}), QString());
            QCOMPARE(Lys(w)->text(Lys(w)->row(), 8), QStringLiteral("C-1"));
            QCOMPARE(Stoor(p, w), QString());
        }
        QCOMPARE(Atld30(p, "Naam || ' ' || Van || '|' || ID", QStringLiteral("rowid = ?"), {rowid}),
                 naam + QLatin1Char(' ') + van + QStringLiteral("|C-1"));
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = ?"), {kSpan}), 3);
    }

    // Team Twee shown, its e-mail typed; its name and abbreviation are
    // corrected elsewhere ("Twee Skool" / "TSK"). The save stores the
    // e-mail on Twee's record: at once after the other window, after one
    // refusal naming it as stored now after another copy. Never a team
    // stored twice, never "deleted". Tom's ID typed on the athletes tab
    // saves as it is: nobody moved him.
    void spanRegstel_data() { TweeKeuses("eie", "other window", "other copy", "klik", "athlete clicked first", "save at once"); }
    void spanRegstel()
    {
        QFETCH(int, taal);
        QFETCH(bool, eie);
        QFETCH(bool, klik);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Een);
        HoofVenster *w = Venster(p, taal);
        KliekSpan(w, kSpan2, 1);
        Kry<QLineEdit>(w, QStringLiteral("txtEpos"))->setText(QStringLiteral("twee@skool.example"));
        KiesAtleet(w, QStringLiteral("Tom"));
        Lys(w)->editCell(Ry(w, QStringLiteral("Tom")), 8, QStringLiteral("T-1"));
        if (eie) {
            HoofVenster *a = Ander(p, taal);
            KliekSpan(a, kSpan2, 1);
            grid::Grid *g = a->spanne().flxSpan[1];
            g->editCell(g->row(), 0, QStringLiteral("Twee Skool"));
            g->editCell(g->row(), 1, QStringLiteral("TSK"));
            QCOMPARE(Stoor(p, a, "cmdSStoor"), QString());
        } else {
            p.gids().sql(kMeet, QStringLiteral("UPDATE Atld20 SET Naam = 'Twee Skool', Afkort = 'TSK' WHERE nommer = ?"), {kSpan2});
        }
        p.vee();
        if (klik)
            KiesAtleet(w, QStringLiteral("Tom"));
        QCOMPARE(p.tekste(), QStringList());
        QCOMPARE(Stoor(p, w), QString()); // Tom's ID
        QCOMPARE(Atld30(p, "ID", QStringLiteral("Naam = 'Tom'")), QStringLiteral("T-1"));
        QCOMPARE(Atld30(p, "SpanNo", QStringLiteral("Naam = 'Tom'")).toInt(), kSpan2);
        if (eie) {
            QCOMPARE(Stoor(p, w, "cmdSStoor"), QString());
        } else {
            QCOMPARE(Stoor(p, w, "cmdSStoor"), SpanHernoem(taal, QStringLiteral("Twee"), QStringLiteral("Twee Skool (TSK)"), true));
            QCOMPARE(Kry<QLineEdit>(w, QStringLiteral("txtEpos"))->text(), QStringLiteral("twee@skool.example"));
            QCOMPARE(Stoor(p, w, "cmdSStoor"), QString());
        }
        QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT nommer || '|' || Naam || '|' || Afkort || '|' || Epos FROM Atld20 "
                                                 "WHERE Epos = 'twee@skool.example'"))
                     .toString(),
                 QStringLiteral("21|Twee Skool|TSK|twee@skool.example"));
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE nommer IN (?, ?)"), {kSpan, kSpan2}), 2);
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE nommer > ?"), {kSpan2}), 0);
    }

    // Carl's ID typed; the other window merges Carl into Bert, or deletes
    // him. The click that moves the typing onto a row of its own says so
    // at once, naming him; a save at once says the same and stores
    // nothing. Carl is stored again only by a save after that word.
    void eieSamesmelting_data() { TweeKeuses("saam", "merged", "deleted", "klik", "click first", "save at once"); }
    void eieSamesmelting()
    {
        QFETCH(int, taal);
        QFETCH(bool, saam);
        QFETCH(bool, klik);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Een);
        HoofVenster *w = Venster(p, taal);
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Carl"));
        Lys(w)->editCell(Ry(w, QStringLiteral("Carl")), 8, QStringLiteral("C-1"));
        HoofVenster *a = Ander(p, taal);
        KiesSpan(a, kSpan);
        if (saam) {
            KiesAtleet(a, QStringLiteral("Bert"));
            Knop(a, QStringLiteral("cmdKomb"))->click();
            KiesAtleet(a, QStringLiteral("Carl"));
            Knop(a, QStringLiteral("cmdKVoltooi"))->click();
        } else {
            KiesAtleet(a, QStringLiteral("Carl"));
            Knop(a, QStringLiteral("cmdSkraap(0)"))->click();
        }
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE Naam = 'Carl'")), 0);
        p.vee();
        if (klik) {
            KiesAtleet(w, QStringLiteral("Bert"));
            QCOMPARE(p.tekste(), QStringList{Geskrap(taal, QStringLiteral("Carl Cc"))});
            KiesAtleet(w, QStringLiteral("Carl"));
        } else {
            QCOMPARE(Stoor(p, w), Geskrap(taal, QStringLiteral("Carl Cc")));
        }
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE Naam = 'Carl'")), 0);
        const int r = RyMet(w, 8, QStringLiteral("C-1"));
        QVERIFY(r > 0);
        QCOMPARE(Lys(w)->text(r, 7), QStringLiteral("-1"));
        // After the word, the new row's save stores him anew, as it said.
        Lys(w)->clickCell(r, 0);
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE Naam = 'Carl' AND ID = 'C-1'")), 1);
    }

    // Carl selected; his names are swapped elsewhere. A click on his row,
    // or a switch to the other window and back, keeps him selected: the
    // next typing goes into his row.
    void keuseVolg_data() { TweeKeuses("eie", "other window", "other copy", "wissel", "window switched", "row clicked"); }
    void keuseVolg()
    {
        QFETCH(int, taal);
        QFETCH(bool, eie);
        QFETCH(bool, wissel);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Een);
        HoofVenster *w = Venster(p, taal);
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Carl"));
        const QVariant rowid = Waarde(p.gids(), QStringLiteral("SELECT rowid FROM Atld30 WHERE Naam = 'Carl'"));
        RegCarl(p, taal, eie, QStringLiteral("Cc"), QStringLiteral("Carl"));
        if (wissel) {
            Wissel(p, taal);
        } else {
            KiesAtleet(w, QStringLiteral("Carl"));
        }
        const int r = Lys(w)->row();
        QCOMPARE(Lys(w)->text(r, 0) + QLatin1Char(' ') + Lys(w)->text(r, 1), QStringLiteral("Cc Carl"));
        Lys(w)->editCell(r, 8, QStringLiteral("C-2"));
        Stoor(p, w);
        if (!eie)
            Stoor(p, w); // the first save named the record as stored now
        QCOMPARE(Atld30(p, "ID", QStringLiteral("rowid = ?"), {rowid}), QStringLiteral("C-2"));
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE ID = 'C-2'")), 1);
    }

    // Carl picked, his names swapped elsewhere. After the program's own
    // other window, Delete and unlink act on him at once; after another
    // copy, the first press names him as stored now and does nothing, the
    // second acts. Never "deleted elsewhere".
    void knoppieNaRegstel_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("eie");
        QTest::addColumn<QString>("knop");
        for (int taal : {0, 3})
            for (bool eie : {true, false})
                for (const char *knop : {"cmdSkraap(0)", "cmdOnt"})
                    QTest::addRow("%s, %s, %s", taal ? "eng" : "afr", eie ? "other window" : "other copy", knop)
                        << taal << eie << QString::fromLatin1(knop);
    }
    void knoppieNaRegstel()
    {
        QFETCH(int, taal);
        QFETCH(bool, eie);
        QFETCH(QString, knop);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, [](Gids &g) {
            Een(g);
            g.sql(kMeet, QStringLiteral("UPDATE Atld30 SET Span = ' 20001' WHERE Naam = 'Carl'"));
        });
        HoofVenster *w = Venster(p, taal);
        KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Carl"));
        const QVariant rowid = Waarde(p.gids(), QStringLiteral("SELECT rowid FROM Atld30 WHERE Naam = 'Carl'"));
        RegCarl(p, taal, eie, QStringLiteral("Cc"), QStringLiteral("Carl"));
        const QString wat = QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE rowid = ? AND Span <> ''");
        QCOMPARE(Tel(p.gids(), wat, {rowid}), 1);
        if (!eie) {
            p.vee();
            Knop(w, knop)->click();
            QCOMPARE(p.tekste(), QStringList{Hernoem(taal, QStringLiteral("Carl Cc"), QStringLiteral("Cc Carl"), false,
                                                     taal ? QStringLiteral("Name, Surname") : QStringLiteral("Naam, Van"))});
            QCOMPARE(Tel(p.gids(), wat, {rowid}), 1);
        }
        p.vee();
        Knop(w, knop)->click();
        for (const QString &t : p.tekste())
            QVERIFY2(!t.contains(taal ? QStringLiteral("deleted elsewhere") : QStringLiteral("elders geskrap")), qPrintable(t));
        QCOMPARE(Tel(p.gids(), wat, {rowid}), 0);
    }

    // A team save refused (another copy changed its telephone) with a
    // relay marked and its seed time typed: choosing the team again drops
    // every refused typing, the relay too; the next save stores no relay.
    void aflosLaatVaar_data() { Tale(); }
    void aflosLaatVaar()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Een);
        HoofVenster *w = Venster(p, taal);
        KliekSpan(w, kSpan, 1);
        grid::Grid *aflos = Items(w, 1);
        QVERIFY(aflos->rows() > 1);
        aflos->clickCell(1, 1);
        aflos->editCell(1, 0, QStringLiteral("55.00"));
        Kry<QLineEdit>(w, QStringLiteral("txtTel"))->setText(QStringLiteral("333"));
        p.gids().sql(kMeet, QStringLiteral("UPDATE Atld20 SET Tel = '999' WHERE nommer = ?"), {kSpan});
        QVERIFY(Stoor(p, w, "cmdSStoor").contains(taal ? QStringLiteral("(Telephone)") : QStringLiteral("(Telefoon)")));
        QCOMPARE(Items(w, 1)->text(1, 0), QStringLiteral("55.00"));
        KliekSpan(w, kSpan, 1);
        QCOMPARE(Items(w, 1)->text(1, 0), QString());
        QCOMPARE(Kry<QLineEdit>(w, QStringLiteral("txtTel"))->text(), QStringLiteral("999"));
        QCOMPARE(Stoor(p, w, "cmdSStoor"), QString());
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = ?"), {kSpan}), 0);
    }
};

QTEST_MAIN(TstRegstel)
#include "tst_regstel.moc"
