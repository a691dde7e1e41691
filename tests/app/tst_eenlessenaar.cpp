// One desk: the program's two language windows are one program. What the
// other window saved (by its tab, a button, the draw tab, the workbook
// import) is never "changed elsewhere": the typing here stays the user's
// last word and its save stores it. An entry the program itself deleted
// is said by name once, and the next save enters the typing anew. A save
// whose commit fails keeps its typing as typing. Another copy of the
// program (a second connection on the same file) voids what the program's
// own writes prove, and the program never hands out a rowid that a record
// it knew of held. In both language windows.

#include "app/tikhulp.h"
#include "athletes/atleethulp.h"
#include "draw/lotinghulp.h"
#include "exchange/invoerhulp.h"

#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace hulp;
using namespace tik;
using toets::ProgramLoop;

namespace {

QString Veld(ProgramLoop &p, const char *veld, const QString &naam)
{
    return Waarde(p.gids(), QStringLiteral("SELECT IFNULL(%1, '') FROM Atld30 WHERE Naam = ?").arg(QString::fromLatin1(veld)),
                  {naam})
        .toString();
}

QLineEdit *Kas(HoofVenster *w, const char *naam) { return toets::Kry<QLineEdit>(w, QString::fromLatin1(naam)); }

int Aflos4x100() { return tik::T(17, "S", 13); }

// The list cell of Carl's row that a case types, the texts typed in this
// window and in the other one, and the stored field.
struct Sel {
    int kolom;
    QString hier, daar;
    const char *veld;
};

Sel SelVan(const QString &watter)
{
    if (watter == QLatin1String("surname"))
        return {1, QStringLiteral("Coetzee"), QStringLiteral("Cilliers"), "Van"};
    if (watter == QLatin1String("ID"))
        return {8, QStringLiteral("C-1"), QStringLiteral("C-2"), "ID"};
    return {4, QStringLiteral("77"), QStringLiteral("88"), "Bnom"};
}

// The word that typed entries of `wie` for `items` are gone, deleted by
// this program.
QString InskrywingWeg(int taal, const QString &wie, const QString &item)
{
    return taal ? QStringLiteral("The entry of %1 for %2 was deleted meanwhile; what you typed for it is still there: save to "
                                 "enter it anew, or clear it to drop it.")
                      .arg(wie, item)
                : QStringLiteral("Die inskrywing van %1 vir %2 is intussen geskrap; wat jy daarvoor getik het, staan nog: stoor "
                                 "om dit weer in te skryf, of maak dit skoon om dit te laat vaar.")
                      .arg(wie, item);
}

// The 100m heats of Bert deleted on the draw tab of window d.
void SkraapOpLoting(HoofVenster *d)
{
    const int item = lt::ItemLysRy(d, Item100(), IntreeVlak(Item100()));
    QVERIFY(item > 0);
    lt::ILys(d)->clickCell(item, 4);
    grid::Grid *lys = lt::Lys(d);
    int ry = -1;
    for (int r = 1; r < lys->rows(); ++r)
        if (int(TeksGetal(lys->text(r, 12))) == AtleetSleutel(kSpan, 1))
            ry = r;
    QVERIFY(ry > 0);
    lys->clickCell(ry, 0);
    lt::Druk(d, QStringLiteral("cmdSkraap(1)"));
}

QString Rowid(ProgramLoop &p, const QString &waar)
{
    return Waarde(p.gids(), QStringLiteral("SELECT rowid FROM Atld30 WHERE ") + waar).toString();
}

} // namespace

class TstEenLessenaar : public QObject {
    Q_OBJECT
private slots:
    // Carl's surname (ID, number) typed here, not saved; the other window
    // types the same cell and saves. This window's save stores its own
    // typing without a word, the user's last word; Delete, answered Yes,
    // deletes him after its own question alone.
    void atleetInAnderVenster_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("watter");
        QTest::addColumn<bool>("skraap");
        for (int taal : {0, 3})
            for (const char *watter : {"surname", "ID", "number"})
                for (bool skraap : {false, true}) {
                    if (skraap && QLatin1String(watter) != QLatin1String("surname"))
                        continue;
                    QTest::addRow("%s, %s, %s", taal ? "eng" : "afr", watter, skraap ? "delete" : "save")
                        << taal << QString::fromLatin1(watter) << skraap;
                }
    }
    void atleetInAnderVenster()
    {
        QFETCH(int, taal);
        QFETCH(QString, watter);
        QFETCH(bool, skraap);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, EenEnTwee);
        HoofVenster *w = Venster(p, taal);
        HoofVenster *a = Ander(p, taal);
        const Sel sel = SelVan(watter);
        hulp::KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Carl"));
        Lys(w)->editCell(Ry(w, QStringLiteral("Carl")), sel.kolom, sel.hier);
        hulp::KiesSpan(a, kSpan);
        KiesAtleet(a, QStringLiteral("Carl"));
        Lys(a)->editCell(Ry(a, QStringLiteral("Carl")), sel.kolom, sel.daar);
        QCOMPARE(Stoor(p, a), QString());
        if (skraap) {
            p.vee();
            Knop(w, QStringLiteral("cmdSkraap(0)"))->click();
            QCOMPARE(p.tekste(), QStringList{(taal ? QStringLiteral("Must Carl %1 be deleted?")
                                                   : QStringLiteral("Moet Carl %1 geskraap word?"))
                                                 .arg(sel.hier)});
            QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = ?"), {kSpan}), 1);
            QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE Naam = 'Carl'")), 0);
            return;
        }
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Veld(p, sel.veld, QStringLiteral("Carl")), sel.hier);
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = ?"), {kSpan}), 2);
    }

    // The same cell typed in both windows, the other window's save first:
    // a team's telephone, an entry's seed time, and a relay's seed time
    // typed here while the other window's workbook import enters that
    // relay. This window's save stores its own typing, once, without a
    // word.
    void ookInAnderVenster_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("watter");
        for (int taal : {0, 3})
            for (const char *watter : {"telephone", "seed time", "relay, import"})
                QTest::addRow("%s, %s", taal ? "eng" : "afr", watter) << taal << QString::fromLatin1(watter);
    }
    void ookInAnderVenster()
    {
        QFETCH(int, taal);
        QFETCH(QString, watter);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, EenEnTwee);
        HoofVenster *w = Venster(p, taal);
        HoofVenster *a = Ander(p, taal);
        if (watter == QLatin1String("telephone")) {
            tik::KliekSpan(w, kSpan);
            Kas(w, "txtTel")->setText(QStringLiteral("333"));
            tik::KliekSpan(a, kSpan);
            Kas(a, "txtTel")->setText(QStringLiteral("444"));
            QCOMPARE(Stoor(p, a, "cmdSStoor"), QString());
            QCOMPARE(Stoor(p, w, "cmdSStoor"), QString());
            QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT Tel FROM Atld20 WHERE nommer = ?"), {kSpan}).toString(),
                     QStringLiteral("333"));
            QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE nommer = ?"), {kSpan}), 1);
        } else if (watter == QLatin1String("seed time")) {
            for (HoofVenster *v : {w, a}) {
                hulp::KiesSpan(v, kSpan);
                KiesAtleet(v, QStringLiteral("Bert"));
                Items(v)->editCell(RyVanItem(Items(v), Item100()), 0, v == w ? QStringLiteral("12.40") : QStringLiteral("12.30"));
            }
            QCOMPARE(Stoor(p, a), QString());
            QCOMPARE(Stoor(p, w), QString());
            QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT PB1 || '|' || COUNT(*) FROM Atld37 WHERE nommer = ? AND tnom = ?"),
                            {AtleetSleutel(kSpan, 1), Item100()})
                         .toString(),
                     QStringLiteral("12.40|1"));
        } else {
            tik::KliekSpan(w, kSpan);
            grid::Grid *aflos = Items(w, 1);
            const int i = RyVanItem(aflos, Aflos4x100());
            QVERIFY(i > 0);
            aflos->editCell(i, 0, QStringLiteral("52.00"));
            toets::SkryfSigblad(p, QStringLiteral("een.xls"), [](workbook::Workbook &wb) {
                toets::SkryfSpan(wb, QStringLiteral("Een"), QStringLiteral("EEN"));
                wb.sheet(3).setText(10, 4, QStringLiteral("x"));
                wb.sheet(3).setText(10, 6, QStringLiteral("53.10"));
            }, taal != 0);
            QVERIFY(toets::Kies(p, a, QStringLiteral("een.xls")));
            p.vee();
            toets::Kry<QPushButton>(a, QStringLiteral("cmdIn"))->click();
            QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = ? AND tnom = ?"),
                         {kSpan, Aflos4x100()}),
                     1);
            QCOMPARE(Stoor(p, w, "cmdSStoor"), QString());
            QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT PB2 || '|' || COUNT(*) FROM Atld28 WHERE nommer = ? AND tnom = ?"),
                            {kSpan, Aflos4x100()})
                         .toString(),
                     QStringLiteral("52.0|1"));
        }
    }

    // Bert's 100m seed time and his ID typed; the 100m heats on the draw
    // tab (this window's or the other's) delete his entry. The save names
    // the entry once and stores nothing; the next save stores his ID and
    // enters the 100m anew with the seed time typed. Never a refusal that
    // repeats.
    void geskrapteInskrywing_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("hier");
        for (int taal : {0, 3})
            for (bool hier : {true, false})
                QTest::addRow("%s, %s", taal ? "eng" : "afr", hier ? "this window's draw tab" : "the other window's draw tab")
                    << taal << hier;
    }
    void geskrapteInskrywing()
    {
        QFETCH(int, taal);
        QFETCH(bool, hier);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, EenEnTwee);
        HoofVenster *w = Venster(p, taal);
        hulp::KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Bert"));
        const int i = RyVanItem(Items(w), Item100());
        const QString item = Items(w)->text(i, 1).simplified();
        Items(w)->editCell(i, 0, QStringLiteral("12.40"));
        Lys(w)->editCell(Ry(w, QStringLiteral("Bert")), 8, QStringLiteral("B-1"));
        SkraapOpLoting(hier ? w : Ander(p, taal));
        const QString waar = QStringLiteral("SELECT COUNT(*) FROM Atld37 WHERE nommer = %1 AND tnom = %2")
                                 .arg(AtleetSleutel(kSpan, 1))
                                 .arg(Item100());
        QCOMPARE(Tel(p.gids(), waar), 0);
        QCOMPARE(Stoor(p, w), InskrywingWeg(taal, QStringLiteral("Bert Bb"), item));
        QCOMPARE(Veld(p, "ID", QStringLiteral("Bert")), QString());
        QCOMPARE(Tel(p.gids(), waar), 0);
        QCOMPARE(Items(w)->text(RyVanItem(Items(w), Item100()), 0), QStringLiteral("12.40"));
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Veld(p, "ID", QStringLiteral("Bert")), QStringLiteral("B-1"));
        QCOMPARE(Tel(p.gids(), waar + QStringLiteral(" AND PB1 = '12.40'")), 1);
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Tel(p.gids(), waar), 1);
    }

    // Carl's ID typed; another connection holds a read transaction on the
    // meet file, so the save's commit cannot get the file: it says so and
    // nothing is stored. The ID stays typing through clicks, and the save
    // after the file is free stores it.
    void misluktCommit_data() { Tale(); }
    void misluktCommit()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, EenEnTwee);
        HoofVenster *w = Venster(p, taal);
        hulp::KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Carl"));
        Lys(w)->editCell(Ry(w, QStringLiteral("Carl")), 8, QStringLiteral("C-1"));
        {
            QSqlDatabase leser = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("leser"));
            leser.setDatabaseName(p.gids().leer(kMeet));
            QVERIFY(leser.open());
            {
                QSqlQuery q(leser);
                QVERIFY(q.exec(QStringLiteral("BEGIN")));
                QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM Atld30")) && q.next());
                const QString teks = Stoor(p, w);
                QVERIFY2(teks.contains(taal ? QStringLiteral("Nothing was changed") : QStringLiteral("Niks is verander nie")),
                         qPrintable(teks));
                q.finish();
                QVERIFY(q.exec(QStringLiteral("COMMIT")));
            }
            leser.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("leser"));
        QCOMPARE(Veld(p, "ID", QStringLiteral("Carl")), QString());
        p.vee();
        KiesAtleet(w, QStringLiteral("Bert"));
        KiesAtleet(w, QStringLiteral("Carl"));
        QCOMPARE(p.tekste(), QStringList());
        QCOMPARE(Lys(w)->text(Ry(w, QStringLiteral("Carl")), 8), QStringLiteral("C-1"));
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Veld(p, "ID", QStringLiteral("Carl")), QStringLiteral("C-1"));
    }

    // Carl's ID (Twee's e-mail) typed here; the other window saves his
    // number (Twee's telephone); another copy deletes him and stores Dan Dd
    // (the team Drie) under his rowid. The program's own write does not
    // make Dan Carl: the save is refused once, naming the record as stored
    // now, and nothing is written to it until then.
    void eieDanVreemd_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<bool>("span");
        for (int taal : {0, 3})
            for (bool span : {false, true})
                QTest::addRow("%s, %s", taal ? "eng" : "afr", span ? "team" : "athlete") << taal << span;
    }
    void eieDanVreemd()
    {
        QFETCH(int, taal);
        QFETCH(bool, span);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, EenEnTwee);
        HoofVenster *w = Venster(p, taal);
        HoofVenster *a = Ander(p, taal);
        if (span) {
            tik::KliekSpan(w, kSpan2);
            Kas(w, "txtEpos")->setText(QStringLiteral("twee@skool.example"));
            tik::KliekSpan(a, kSpan2);
            Kas(a, "txtTel")->setText(QStringLiteral("555"));
            QCOMPARE(Stoor(p, a, "cmdSStoor"), QString());
            const QVariant rowid = Waarde(p.gids(), QStringLiteral("SELECT rowid FROM Atld20 WHERE nommer = ?"), {kSpan2});
            p.gids().sql(kMeet, QStringLiteral("DELETE FROM Atld20 WHERE nommer = ?"), {kSpan2});
            p.gids().sql(kMeet, QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, Vrgee, Tel) VALUES (?, 'Drie', 'DRI', 1, '555')"),
                         {kSpan2});
            QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT rowid FROM Atld20 WHERE nommer = ?"), {kSpan2}), rowid);
            QCOMPARE(Stoor(p, w, "cmdSStoor"), SpanHernoem(taal, QStringLiteral("Twee"), QStringLiteral("Drie (DRI)"), true));
            QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT IFNULL(Epos, '') FROM Atld20 WHERE Naam = 'Drie'")).toString(),
                     QString());
            return;
        }
        hulp::KiesSpan(w, kSpan);
        KiesAtleet(w, QStringLiteral("Carl"));
        Lys(w)->editCell(Ry(w, QStringLiteral("Carl")), 8, QStringLiteral("C-1"));
        hulp::KiesSpan(a, kSpan);
        KiesAtleet(a, QStringLiteral("Carl"));
        Lys(a)->editCell(Ry(a, QStringLiteral("Carl")), 4, QStringLiteral("99"));
        QCOMPARE(Stoor(p, a), QString());
        const QString rowid = Rowid(p, QStringLiteral("Naam = 'Carl'"));
        p.gids().sql(kMeet, QStringLiteral("DELETE FROM Atld30 WHERE Naam = 'Carl'"));
        Atleet(p.gids(), kSpan, 2, QStringLiteral("Dan"), QStringLiteral("Dd"), QStringLiteral("S"), 13, 13);
        QCOMPARE(Rowid(p, QStringLiteral("Naam = 'Dan'")), rowid);
        QCOMPARE(Stoor(p, w), Hernoem(taal, QStringLiteral("Carl Cc"), QStringLiteral("Dan Dd"), true));
        QCOMPARE(Veld(p, "ID", QStringLiteral("Dan")), QString());
    }

    // The other window moves Carl to Twee (deletes Twee) while this window
    // holds typing for him (for Twee): the word that follows says what
    // became of the record, never "elsewhere"; the ID typed for Carl goes
    // with him, stored once.
    void eieWerkGenoem_data()
    {
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("watter");
        for (int taal : {0, 3})
            for (const char *watter : {"athlete moved", "team deleted, save", "team deleted, click"})
                QTest::addRow("%s, %s", taal ? "eng" : "afr", watter) << taal << QString::fromLatin1(watter);
    }
    void eieWerkGenoem()
    {
        QFETCH(int, taal);
        QFETCH(QString, watter);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, EenEnTwee);
        HoofVenster *w = Venster(p, taal);
        HoofVenster *a = Ander(p, taal);
        if (watter == QLatin1String("athlete moved")) {
            hulp::KiesSpan(w, kSpan);
            KiesAtleet(w, QStringLiteral("Carl"));
            Lys(w)->editCell(Ry(w, QStringLiteral("Carl")), 8, QStringLiteral("C-1"));
            hulp::KiesSpan(a, kSpan);
            KiesAtleet(a, QStringLiteral("Carl"));
            Knop(a, QStringLiteral("cmdTeamMove"))->click();
            hulp::KiesSpan(a, kSpan2);
            Knop(a, QStringLiteral("cmdTeamMove"))->click();
            QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE Naam = 'Carl' AND SpanNo = ?"), {kSpan2}), 1);
            QCOMPARE(Stoor(p, w), (taal ? QStringLiteral("Carl Cc was moved to the team Twee meanwhile; what you typed for him "
                                                         "is stored there.")
                                        : QStringLiteral("Carl Cc is intussen na die span Twee geskuif; wat jy vir hom getik "
                                                         "het, is daar gestoor.")));
            QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT ID || '|' || SpanNo FROM Atld30 WHERE Naam = 'Carl'")).toString(),
                     QStringLiteral("C-1|%1").arg(kSpan2));
            QCOMPARE(Ry(w, QStringLiteral("Carl")), -1);
            QCOMPARE(Stoor(p, w), QString());
            QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE Naam = 'Carl'")), 1);
            return;
        }
        tik::KliekSpan(w, kSpan2);
        if (watter == QLatin1String("team deleted, save"))
            Kas(w, "txtEpos")->setText(QStringLiteral("twee@skool.example"));
        else
            tik::KliekSpan(w, kSpan);
        tik::KliekSpan(a, kSpan2);
        p.vee();
        Knop(a, QStringLiteral("cmdSSkraap"))->click();
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE nommer = ?"), {kSpan2}), 0);
        if (watter == QLatin1String("team deleted, save")) {
            QCOMPARE(Stoor(p, w, "cmdSStoor"),
                     taal ? QStringLiteral("The team Twee was deleted meanwhile; what you typed for it stays on a new row of its "
                                           "own: save it to store it anew, or delete that row to drop it.")
                          : QStringLiteral("Die span Twee is intussen geskrap; wat jy daarvoor getik het, staan op 'n nuwe ry van "
                                           "sy eie: stoor dit om dit weer by te voeg, of skraap daardie ry om dit te laat vaar."));
            return;
        }
        p.vee();
        tik::KliekSpan(w, kSpan2);
        QCOMPARE(p.tekste(), QStringList{taal ? QStringLiteral("This team was deleted meanwhile; the window now shows what is "
                                                               "stored.")
                                              : QStringLiteral("Hierdie span is intussen geskrap; die skerm wys nou wat gestoor "
                                                               "is.")});
    }

    // Nina saved as a new athlete; Olga typed on a new row. Another copy
    // deletes Nina, the table's last row. Olga's save takes a rowid no
    // record held, so that her row never shows Nina, and a correction of
    // her names stays on her.
    void geenOuRowid_data() { Tale(); }
    void geenOuRowid()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, EenEnTwee);
        HoofVenster *w = Venster(p, taal);
        hulp::KiesSpan(w, kSpan);
        int r = NuweRy(w);
        Lys(w)->editCell(r, 0, QStringLiteral("Nina"));
        Lys(w)->editCell(r, 1, QStringLiteral("Nn"));
        QCOMPARE(Stoor(p, w), QString());
        const QString nina = Rowid(p, QStringLiteral("Naam = 'Nina'"));
        r = NuweRy(w);
        Lys(w)->editCell(r, 0, QStringLiteral("Olga"));
        Lys(w)->editCell(r, 1, QStringLiteral("Oo"));
        p.gids().sql(kMeet, QStringLiteral("DELETE FROM Atld30 WHERE Naam = 'Nina'"));
        QCOMPARE(Stoor(p, w), QString());
        const QString olga = Rowid(p, QStringLiteral("Naam = 'Olga'"));
        QVERIFY(!olga.isEmpty());
        QVERIFY2(olga.toLongLong() > nina.toLongLong(), qPrintable(olga + QLatin1Char('/') + nina));
        KiesAtleet(w, QStringLiteral("Olga"));
        r = Ry(w, QStringLiteral("Olga"));
        QVERIFY(r > 0);
        QCOMPARE(Lys(w)->text(r, 1), QStringLiteral("Oo"));
        QCOMPARE(Ry(w, QStringLiteral("Nina")), -1);
        Lys(w)->editCell(r, 0, QStringLiteral("Oo"));
        Lys(w)->editCell(r, 1, QStringLiteral("Olga"));
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT Naam || ' ' || Van FROM Atld30 WHERE rowid = ?"), {olga}).toString(),
                 QStringLiteral("Oo Olga"));
        QCOMPARE(Tel(p.gids(), QStringLiteral("SELECT COUNT(*) FROM Atld30 WHERE SpanNo = ?"), {kSpan}), 3);
    }
};

QTEST_MAIN(TstEenLessenaar)
#include "tst_eenlessenaar.moc"
