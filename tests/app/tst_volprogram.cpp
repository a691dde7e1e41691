// A full disk under the real program: the team list and the team workbook
// written over earlier files leave them as they were and say so in the
// window's language; an athlete save on a full database changes nothing and
// says so in the program's own words. A file-size limit of the process
// stands in for the full disk of the documents (SIGXFSZ ignored); the
// database's page limit stands in for its full disk.

#include "athletes/atleethulp.h"
#include "exchange/invoerhulp.h"
#include "teamreports/verslaghulp.h"

#include <QFile>
#include <QTemporaryDir>
#include <QSqlError>
#include <QSqlQuery>
#include "support/leergrens.h"

using toets::ProgramLoop;

namespace {

using toets::LeerGrens;

QByteArray Lees(const QString &pad) { return toets::LeesLeer(pad); }

// The files of a folder whose names start with `begin`.
QStringList Leers(const QString &pad, const QString &begin)
{
    const QFileInfo fi(pad);
    return fi.dir().entryList({begin + QLatin1Char('*')}, QDir::Files, QDir::Name);
}

const char *kVol[] = {"Die skyf is vol.", "The disk is full."};
const char *kNiks[] = {"Niks is geskryf nie; die vorige lêer is soos dit was.",
                       "Nothing was written; the earlier file is as it was."};

// The program on the empty meet in language `taal`, with the team list of
// ALF written once: where the list lies and what it holds.
struct VorigeSpanlys {
    ProgramLoop p;
    HoofVenster *w;
    QString pad;
    QByteArray vorige;
    explicit VorigeSpanlys(int taal)
        : p(suite::Inhoud::Leeg, taal, sv::Meet), w(taal ? p.eng() : p.afr()),
          pad(G().gGidsData + w->T("Spanlys.doc", "Teamlist.doc"))
    {
        sv::Merk(w, {QStringLiteral("ALF")});
        sv::V(w).cmdSlys[1]->click();
        vorige = Lees(pad);
    }
};

// The meet file's connection of the program may not grow: its pages are
// as many as now, and the last page of the entries is filled, so that the
// next entry finds no room.
void VulDatabasis()
{
    QSqlQuery q(G().dbMeet->sql());
    QVERIFY(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
    const int bladsye = q.value(0).toInt();
    QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(bladsye)));
    for (int lengte : {1000, 200, 40, 8, 0}) {
        for (;;) {
            QSqlQuery i(G().dbMeet->sql());
            if (!i.exec(QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Wind, "
                                       "Rk, PB1, PB2) VALUES (99999, 0, 0,0,0,0,0,0,0,0,' ', printf('%.%1c', 'x'), 0)")
                            .arg(lengte))) {
                QVERIFY2(i.lastError().databaseText().contains(QStringLiteral("full")),
                         qPrintable(i.lastError().text()));
                break;
            }
        }
    }
}

} // namespace

class TstVolProgram : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }
    void cleanup() { toets::SluitProgram(); }

    void taal_data()
    {
        QTest::addColumn<int>("taal");
        QTest::newRow("afr") << 0;
        QTest::newRow("eng") << 3;
    }

    // The team list written over the earlier one.
    void spanlys_data() { taal_data(); }
    void spanlys()
    {
        QFETCH(int, taal);
        VorigeSpanlys vorigeLys(taal);
        auto &[p, w, pad, vorige] = vorigeLys;
        QVERIFY(vorige.size() > 2000);
        QVERIFY(p.boodskappe.isEmpty());
        sv::Merk(w, {QStringLiteral("ALF"), QStringLiteral("BET")});
        {
            LeerGrens g(1024);
            sv::V(w).cmdSlys[1]->click();
        }
        QCOMPARE(Lees(pad), vorige);
        QCOMPARE(Leers(pad, QFileInfo(pad).fileName()), QStringList{QFileInfo(pad).fileName()});
        QCOMPARE(p.boodskappe.size(), 1);
        const QString t = p.boodskappe[0].text;
        QVERIFY2(t.contains(QString::fromUtf8(kVol[taal ? 1 : 0])), qPrintable(t));
        QVERIFY2(t.contains(QString::fromUtf8(kNiks[taal ? 1 : 0])), qPrintable(t));
        QVERIFY2(t.contains(QFileInfo(pad).fileName()), qPrintable(t));
    }

    // A full temporary folder is told as such, by its name, not as the
    // document's disk; the earlier team list stays.
    void tydelikeGidsVol_data() { taal_data(); }
    void tydelikeGidsVol()
    {
        QFETCH(int, taal);
        VorigeSpanlys vorigeLys(taal);
        auto &[p, w, pad, vorige] = vorigeLys;
        QVERIFY(!vorige.isEmpty());
        QTemporaryDir tyd;
        toets::VolGids vol(tyd.path(), 256);
        if (!vol.werk())
            QSKIP("a full file system cannot be mounted here (needs root)");
        toets::TmpDir tmpDir(tyd.path());
        sv::Merk(w, {QStringLiteral("ALF"), QStringLiteral("BET")});
        sv::V(w).cmdSlys[1]->click();
        tmpDir.herstel();
        QCOMPARE(Lees(pad), vorige);
        QCOMPARE(p.boodskappe.size(), 1);
        const QString t = p.boodskappe[0].text;
        const QString tydVol = taal ? QStringLiteral("The temporary folder %1 is full.") : QStringLiteral("Die tydelike gids %1 is vol.");
        QVERIFY2(t.contains(tydVol.arg(tyd.path())), qPrintable(t));
        QVERIFY2(!t.contains(QString::fromUtf8(kVol[taal ? 1 : 0])), qPrintable(t));
        QVERIFY2(t.contains(QString::fromUtf8(kNiks[taal ? 1 : 0])), qPrintable(t));
    }

    // The team workbook exported over the earlier one.
    void spanWerkboek_data() { taal_data(); }
    void spanWerkboek()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Leeg, taal, sv::Meet);
        HoofVenster *w = taal ? p.eng() : p.afr();
        toets::Invoer(w).StelGids(p.gids().leer(QStringLiteral("Import")));
        grid::Grid *g = toets::Kry<grid::Grid>(w, QStringLiteral("flxSpan(1)"));
        auto kies = [&](int span) {
            for (int r = 1; r < g->rows(); ++r)
                if (int(TeksGetal(g->text(r, 3))) == span)
                    g->clickCell(r, 0);
        };
        auto *uit = toets::Kry<QPushButton>(w, QStringLiteral("cmdUit"));
        auto *naam = toets::Kry<QLineEdit>(w, QStringLiteral("txtFileIO"));
        kies(1);
        naam->setText(QStringLiteral("Span.xls"));
        uit->click();
        QVERIFY(p.boodskappe.isEmpty());
        const QString pad = p.gids().leer(QStringLiteral("Import/Span.xls"));
        const QByteArray vorige = Lees(pad);
        QVERIFY(vorige.size() > 2000);
        kies(2);
        naam->setText(QStringLiteral("Span.xls"));
        {
            LeerGrens grens(1024);
            uit->click();
        }
        QCOMPARE(Lees(pad), vorige);
        QCOMPARE(Leers(pad, QStringLiteral("Span.xls")), QStringList{QStringLiteral("Span.xls")});
        QVERIFY(!p.boodskappe.isEmpty());
        const QString t = p.boodskappe.last().text;
        QVERIFY2(t.contains(QString::fromUtf8(kVol[taal ? 1 : 0])), qPrintable(t));
        QVERIFY2(t.contains(QString::fromUtf8(kNiks[taal ? 1 : 0])), qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral("Span.xls")), qPrintable(t));
        // The earlier workbook still opens with the first team.
        auto wb = workbook::Workbook::open(pad);
        QCOMPARE(wb->sheet(2).text(5, 3), QStringLiteral("Alfa"));
    }

    // A new athlete with an entry saved while the meet file has no room:
    // the athlete's row and entry are both rolled back, and the message is
    // the program's own.
    void atleetStoor_data() { taal_data(); }
    void atleetStoor()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, [](toets::Gids &g) {
            hulp::Span(g, hulp::kSpan, QStringLiteral("Toetsspan"));
            hulp::Atleet(g, hulp::kSpan, 1, QStringLiteral("Jan"), QStringLiteral("Nel"), QStringLiteral("S"), 13, 11);
        });
        HoofVenster *w = taal ? p.eng() : p.afr();
        hulp::KiesSpan(w, hulp::kSpan);
        hulp::Knop(w, QStringLiteral("cmdNAtleet"))->click();
        grid::Grid *l = hulp::Lys(w);
        const int r = l->rows() - 1;
        l->editCell(r, 0, QStringLiteral("Thabo"));
        l->editCell(r, 1, QStringLiteral("Mokoena"));
        l->editCell(r, 3, QStringLiteral("13"));
        l->editCell(r, 2, taal == 0 ? QStringLiteral("S") : QStringLiteral("B"));
        l->clickCell(r, 0);
        grid::Grid *items = hulp::Items(w);
        const int i = hulp::RyVanItem(items, suite::ItemNommer(2, QStringLiteral("S"), 13));
        QVERIFY(i > 0);
        hulp::Klik(items, i);
        VulDatabasis();
        p.vee();
        hulp::Knop(w, QStringLiteral("cmdStoor(0)"))->click();
        QCOMPARE(p.boodskappe.size(), 1);
        const QString t = p.boodskappe[0].text;
        QCOMPARE(t.section(QLatin1Char(':'), 0, 0), w->T("Die skyf is vol", "The disk is full"));
        QVERIFY2(t.endsWith(w->T("Niks is verander nie.", "Nothing was changed.")), qPrintable(t));
        QVERIFY2(!t.contains(QStringLiteral("database or disk")) && !t.contains(QStringLiteral("Unable")), qPrintable(t));
        QCOMPARE(hulp::Tel(p.gids(), QStringLiteral("select count(*) from Atld30 where SpanNo = ?"), {hulp::kSpan}), 1);
        QCOMPARE(hulp::Tel(p.gids(), QStringLiteral("select count(*) from Atld37 where nommer between 20002 and 20999")), 0);
    }
};

QTEST_MAIN(TstVolProgram)
#include "tst_volprogram.moc"
