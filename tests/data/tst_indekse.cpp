// The meet's recordsets kept open stay as a fresh read of the file would
// give them: after an import reads again only its team's rows (both import
// modes), and when another program adds an athlete between two team clicks.

#include "athletes/atlete.h"
#include "exchange/invoerhulp.h"
#include "support/program.h"
#include "support/rekordstelloop.h"
#include "teams/spanne.h"
#include "stickers/plakkers.h"

#include "data/codes.h"
#include "data/databasis.h"
#include "data/indekse.h"

#include <QRadioButton>
#include <QtTest>
#include <set>

using namespace toets;

namespace {

// Every row of a recordset: its identity and its fields, in its order.
QStringList Rye(db::Recordset &rs)
{
    QStringList uit;
    if (rs.recordCount() == 0)
        return uit;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList c{QString::number(rs.rowId())};
        for (const QString &f : rs.fieldNames())
            c << rs.text(f);
        uit << c.join(QLatin1Char('|'));
    }
    return uit;
}

// The four recordsets the import reads again, against fresh opens.
void VergelykMetLeer()
{
    Globaal &g = G();
    for (auto *rs : {g.rsAtld20.get(), g.rsAtld28.get(), g.rsAtld30.get(), g.rsAtld37.get()}) {
        auto vars = g.dbMeet->openRecordset(rs->sqlText());
        QCOMPARE(Rye(*rs), Rye(*vars));
    }
}

// The shared look-ups of every team and athlete against walks.
void VergelykIndekse()
{
    Globaal &g = G();
    std::set<int> spanne, atlete;
    for (int i = 0; i < g.rsAtld30->recordCount(); ++i) {
        g.rsAtld30->setAbsolutePosition(i);
        spanne.insert(int(g.rsAtld30->integer(QStringLiteral("SpanNo"))));
        atlete.insert(AtleetSleutel(int(g.rsAtld30->integer(QStringLiteral("SpanNo"))),
                                    int(g.rsAtld30->integer(QStringLiteral("nommer")))));
    }
    for (int s : spanne) {
        QCOMPARE(AtleteVan(s), Loop(*g.rsAtld30, QStringLiteral("SpanNo"), s));
        QCOMPARE(AflosseVan(s), Loop(*g.rsAtld28, QStringLiteral("nommer"), s));
    }
    for (int a : atlete)
        QCOMPARE(InskrywingsVan(a), Loop(*g.rsAtld37, QStringLiteral("nommer"), a));
}

} // namespace

class TstIndekse : public QObject {
    Q_OBJECT
private slots:
    void invoerLeesSpanOor_data()
    {
        QTest::addColumn<int>("modus");
        QTest::newRow("add") << 0;
        QTest::newRow("replace") << 1;
    }

    // A workbook for a team of the sample meet and one for a new team: the
    // athletes' names sort among the other teams' athletes.
    void invoerLeesSpanOor()
    {
        QFETCH(int, modus);
        ProgramLoop p;
        HoofVenster *w = p.afr();
        Globaal &g = G();
        g.rsAtld20->moveFirst();
        const QString afkort = g.rsAtld20->text(QStringLiteral("Afkort")).trimmed();
        // The team's own name: a workbook that renames its team is asked about.
        const QString spanNaam = g.rsAtld20->text(QStringLiteral("Naam"));
        VergelykMetLeer(); // every recordset in use, and its key index built
        w->atlete().VulItems();

        int n = 0;
        for (const QString &span : {afkort, QStringLiteral("NUUT")}) {
            const QString naam = QStringLiteral("w%1.xls").arg(++n);
            SkryfSigblad(p, naam, [&](workbook::Workbook &wb) {
                SkryfSpan(wb, span == afkort ? spanNaam : QStringLiteral("Span ") + span, span);
                SkryfAtlete(wb.sheet(4), {{"1", "13", "Aaron", "Zulu", "", {1, 10}},
                                          {"2", "14", "mia", "de Wet", "", {1}},
                                          {"3", "12", "Jan", "", "", {1}}});
                SkryfAtlete(wb.sheet(5), {{"4", "13", "Zoe", "aardt", "", {1}}});
                wb.sheet(3).setText(10, 4, QStringLiteral("x"));
                wb.sheet(3).setText(10, 6, QStringLiteral("x"));
            });
            QVERIFY(Kies(p, w, naam));
            Kry<QRadioButton>(w, QStringLiteral("optImpOv(%1)").arg(modus))->setChecked(true);
            p.vee();
            Kry<QPushButton>(w, QStringLiteral("cmdIn"))->click();
            QVERIFY(p.boodskappe.isEmpty());
            VergelykMetLeer();
            VergelykIndekse();
            // A row of another team changed through another recordset after
            // the import is seen through the indexes.
            auto ander = g.dbMeet->openRecordset(QStringLiteral("Select * from Atld30 order by nommer"));
            ander->moveLast();
            ander->edit();
            ander->setValue(QStringLiteral("Bnom"), 7000 + n);
            ander->update();
            VergelykMetLeer();
            VergelykIndekse();
        }
    }

    // The catalogue by kind answers as a walk over the catalogue does, and
    // again after the catalogue has been changed and read again.
    void katalogusPerSoort()
    {
        ProgramLoop p;
        Globaal &g = G();
        auto vergelyk = [&g] {
            std::set<std::tuple<int, QString, int>> gevra;
            for (int j = 0; j < g.gAantItems; ++j)
                gevra.insert({g.gItem[size_t(j)].besk, g.gItem[size_t(j)].SM, g.gItem[size_t(j)].Oud});
            gevra.insert({g.gItem[0].besk, QStringLiteral("X"), g.gItem[0].Oud});
            for (const auto &[besk, sm, oud] : gevra) {
                std::vector<int> loop;
                for (int j = 0; j < g.gAantItems; ++j)
                    if (g.gItem[size_t(j)].besk == besk && g.gItem[size_t(j)].SM == sm && g.gItem[size_t(j)].Oud == oud)
                        loop.push_back(g.gItem[size_t(j)].nommer);
                QCOMPARE(ItemsVanSoort(besk, sm, oud), loop);
            }
            QVERIFY(ItemsVanSoort(g.gItem[0].besk, g.gItem[0].SM, g.gItem[0].Oud + 0.5).empty());
        };
        vergelyk();
        const ItemRy eerste = g.gItem[0];
        g.rsAtld10->moveFirst();
        g.rsAtld10->edit();
        g.rsAtld10->setValue(QStringLiteral("Besk"), eerste.besk + 1);
        g.rsAtld10->update();
        LeesItems();
        QVERIFY(g.gItem[0].besk != eerste.besk || g.gItem[0].nommer != eerste.nommer);
        vergelyk();
    }

    // Another program adds an athlete to the team: the next team click
    // shows it in the stickers list.
    void spanKlikSienNuweAtleet()
    {
        ProgramLoop p;
        HoofVenster *w = p.afr();
        grid::Grid *spanne = w->spanne().flxSpan[2];
        grid::Grid *lys = w->plakkers().flxAplk;
        spanne->clickCell(1, 0);
        const int span = int(TeksGetal(spanne->text(1, 3)));
        const int voor = lys->rows();
        p.gids().sql(kMeet,
                     QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Bnom, ID, Span) "
                                    "VALUES (?, 998, 'Laat', 'Bygevoeg', 'S', 13, 0, '', '')"),
                     {span});
        spanne->clickCell(1, 0);
        QCOMPARE(lys->rows(), voor + 1);
        bool gevind = false;
        for (int r = 1; r < lys->rows(); ++r)
            gevind = gevind || lys->text(r, 0) == QStringLiteral("Laat Bygevoeg");
        QVERIFY(gevind);
    }
};

QTEST_MAIN(TstIndekse)
#include "tst_indekse.moc"
