#include "data/databasis.h"
#include "data/indekse.h"

#include "data/codes.h"
#include "data/globaal.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <array>
#include <vector>

QString MetSkuinstreep(const QString &folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

namespace {

// Database file names are matched without regard to case.
QString leerIn(const QString &gids, const QString &naam)
{
    const QDir dir(gids);
    if (dir.exists(naam))
        return gids + naam;
    const QStringList all = dir.entryList(QDir::Files);
    for (const QString &f : all)
        if (f.compare(naam, Qt::CaseInsensitive) == 0)
            return gids + f;
    return gids + naam;
}

// A path stored in another letter case than the files on disk ("MEET7.MDB"
// for "Meet7.mdb", "C:/MEET/" for "C:/Meet/"): each part that is not found
// as written is looked up without regard to case. A part that is not there
// at all stays as written, so the open names the path the user gave.
QString PadSonderKas(const QString &pad)
{
    if (pad.isEmpty() || QFileInfo::exists(pad))
        return pad;
    const QStringList dele = pad.split(QLatin1Char('/'));
    QString gevind = dele.first() + QLatin1Char('/');
    for (int i = 1; i < dele.size(); ++i) {
        const QString &deel = dele.at(i);
        const bool laaste = i == dele.size() - 1;
        if (deel.isEmpty()) {
            if (laaste)
                break;
            continue;
        }
        QString naam = deel;
        if (!QFileInfo::exists(gevind + deel)) {
            const QStringList inhoud = QDir(gevind).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString &f : inhoud)
                if (f.compare(deel, Qt::CaseInsensitive) == 0) {
                    naam = f;
                    break;
                }
        }
        gevind += naam;
        if (!laaste)
            gevind += QLatin1Char('/');
    }
    if (pad.endsWith(QLatin1Char('/')) && !gevind.endsWith(QLatin1Char('/')))
        gevind += QLatin1Char('/');
    return gevind;
}

bool blank(const QVariant &v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

} // namespace

int LeesTaal(const QString &programFolder)
{
    auto d = db::Database::open(leerIn(MetSkuinstreep(programFolder), QStringLiteral("Tdd05.mdb")));
    int taal = 0;
    {
        auto rs = d->openRecordset(QStringLiteral("Select * from Opsies"));
        rs->moveFirst();
        const QVariant v = rs->value(QStringLiteral("Taal"));
        bool ok = false;
        const int t = v.toInt(&ok);
        if (!ok)
            throw db::Error(db::Error::BadValue, d->path(), QStringLiteral("Opsies.Taal"));
        taal = qint16(t);
    }
    d->close();
    return taal;
}

void OpenDatabasisse(const QString &programFolder)
{
    Globaal &g = G();
    const QString gids = MetSkuinstreep(programFolder);
    if (g.dbMeet && g.rsPaths && g.gProgGids == gids)
        return;
    g.sluitAlles();
    g.gProgGids = gids;
    g.gMeetDB.clear();

    // The meet database: Tdd00.mdb, unless the last Prog row with Orde 13
    // names a folder and a file.
    {
        auto d03 = db::Database::open(leerIn(gids, QStringLiteral("Tdd03.mdb")));
        {
            auto rs = d03->openRecordset(QStringLiteral("Select * from Prog Order by Orde"));
            const bool hasAfr = rs->hasField(QStringLiteral("Afr"));
            const bool hasAfrT = rs->hasField(QStringLiteral("AfrT"));
            while (!rs->eof()) {
                if (rs->integer(QStringLiteral("Orde")) == 13) {
                    const QString afr = hasAfr ? rs->text(QStringLiteral("Afr")) : QString();
                    const QString afrT = hasAfrT ? rs->text(QStringLiteral("AfrT")) : QString();
                    if (afr.isEmpty() || afrT.isEmpty())
                        g.gMeetDB = leerIn(gids, QStringLiteral("Tdd00.mdb"));
                    else
                        g.gMeetDB = PadSonderKas(afrT + afr);
                }
                rs->moveNext();
            }
        }
        d03->close();
    }
    if (g.gMeetDB.isEmpty())
        throw db::Error(db::Error::Missing, gids + QStringLiteral("Tdd03.mdb (Prog, Orde 13)"), QString());

    g.dbMeet = db::Database::open(g.gMeetDB);
    auto &m = *g.dbMeet;
    g.rsAtld00 = m.openRecordset(QStringLiteral("Select * from Atld00"));
    g.rsAtld20 = m.openRecordset(QStringLiteral("Select * from Atld20 order by Naam"));
    g.rsAtld28 = m.openRecordset(QStringLiteral("Select * from Atld28 order by Nommer, Tnom"));
    g.rsAtld30 = m.openRecordset(QStringLiteral("Select * from Atld30 order by Span, SM, Van, Naam, Oud"));
    g.rsAtld37 = m.openRecordset(QStringLiteral("Select * from Atld37 order by Nommer, Tnom, Uvlak"));
    g.rsAtld40 = m.openRecordset(QStringLiteral("Select * from Atld40 order by Nommer, Sub"));
    g.rsAtld60 = m.openRecordset(QStringLiteral("Select * from Atld60 order by Tnom, Verw"));
    g.rsAtld61 = m.openRecordset(QStringLiteral("Select * from Atld61 order by Verw, Naam"));
    g.rsAtld95 = m.openRecordset(QStringLiteral("Select * from Atld95"));
    // An edit through these rests on the record's keys and the fields it
    // sets: what another window or copy stored in the other fields stays.
    g.rsAtld20->setKeyFields({QStringLiteral("nommer")});
    g.rsAtld28->setKeyFields({QStringLiteral("nommer"), QStringLiteral("tnom"), QStringLiteral("Uvlak")});
    g.rsAtld30->setKeyFields({QStringLiteral("SpanNo"), QStringLiteral("nommer")});
    g.rsAtld37->setKeyFields({QStringLiteral("nommer"), QStringLiteral("tnom"), QStringLiteral("Uvlak")});

    g.db11 = db::Database::open(leerIn(gids, QStringLiteral("Tdd11.mdb")));
    g.rsAtld10 = g.db11->openRecordset(QStringLiteral("Select * from Atld10 order by Oud, SM, Besk"));
    g.rsAtld11 = g.db11->openRecordset(QStringLiteral("Select * from Atld11 order by Nom"));

    g.db06 = db::Database::open(leerIn(gids, QStringLiteral("Tdd06.mdb")));
    g.rsAtld18 = g.db06->openRecordset(QStringLiteral("Select * from Atld18"));
    g.rsAtld19 = g.db06->openRecordset(QStringLiteral("Select * from Atld19"));

    g.db10 = db::Database::open(leerIn(gids, QStringLiteral("Tdd10.mdb")));
    g.rsMeasure = g.db10->openRecordset(QStringLiteral("Select * from Measure"));

    g.db13 = db::Database::open(leerIn(gids, QStringLiteral("Tdd13.mdb")));
    g.rsAtld03 = g.db13->openRecordset(QStringLiteral("Select * from Atld03"));

    g.db07 = db::Database::open(leerIn(gids, QStringLiteral("Tdd07.mdb")));
    g.rsPaths = g.db07->openRecordset(QStringLiteral("select * from Paths"));

    LeesPaaie();
}

namespace {

// A folder of Paths: a relative one lies in the program folder, so that a
// copied program folder works where it lies; an absolute one (as another
// program of the suite may store it) stays as it is. The ending stays as
// stored, and an empty folder stays empty.
QString InProgramGids(const QString &gids)
{
    if (gids.isEmpty() || QDir::isAbsolutePath(gids))
        return gids;
    return MetSkuinstreep(G().gProgGids) + gids;
}

// The path values as Paths holds them (its defaults when it has no row).
void LeesPaaieSoosGestoor(Globaal &g)
{
    auto &rs = *g.rsPaths;
    if (rs.recordCount() == 0) {
        g.gGidsWord = QStringLiteral("Word");
        g.gGidsExcel = QStringLiteral("Excel");
        g.gGidsData = QStringLiteral("Data");
        g.gGidsImport = QStringLiteral("Import");
        g.gLeerStick = QStringLiteral("Stick");
        g.gLeerDraw = QStringLiteral("Draw");
        g.gWoordExe = QStringLiteral("Winword.exe");
        g.gExcelExe = QStringLiteral("Excel.exe");
        g.gGidsExcel2.clear();
        return;
    }
    rs.moveFirst();
    g.gGidsWord = rs.text(QStringLiteral("Word"));
    g.gGidsExcel = rs.text(QStringLiteral("Excel"));
    g.gGidsData = rs.text(QStringLiteral("Data"));
    g.gGidsImport = rs.text(QStringLiteral("Import"));
    g.gLeerStick = rs.text(QStringLiteral("Stick"));
    g.gLeerDraw = rs.text(QStringLiteral("Draw"));
    g.gWoordExe = rs.text(QStringLiteral("WP"));
    g.gExcelExe = rs.text(QStringLiteral("SH"));
    g.gGidsExcel2.clear();
    rs.moveNext();
    if (!rs.eof())
        g.gGidsExcel2 = rs.text(QStringLiteral("Excel"));
}

} // namespace

void LeesPaaie()
{
    Globaal &g = G();
    LeesPaaieSoosGestoor(g);
    for (QString *gids : {&g.gGidsWord, &g.gGidsExcel, &g.gGidsData, &g.gGidsImport, &g.gGidsExcel2})
        *gids = InProgramGids(*gids);
}

bool LeesByeenkoms()
{
    Globaal &g = G();
    if (!g.rsAtld00 || g.rsAtld00->recordCount() == 0)
        return false;
    auto &rs = *g.rsAtld00;
    rs.moveFirst();
    Byeenkoms b;
    // A field that the meet database lacks reads as blank.
    auto veld = [&rs](const char *naam) {
        const QString n = QLatin1String(naam);
        return rs.hasField(n) ? rs.value(n) : QVariant();
    };
    const QVariant plek = veld("Plek");
    b.Plek = blank(plek) ? QString() : plek.toString().trimmed();
    const QVariant opm = veld("Opm");
    b.Opm = blank(opm) ? QString() : opm.toString().trimmed();
    const QVariant minG = veld("MinGrens");
    const QVariant maxG = veld("MaxGrens");
    b.MinGrens = blank(minG) ? 6 : GetalHeel(TeksGetal(minG.toString()));
    b.MaxGrens = blank(maxG) ? 25 : GetalHeel(TeksGetal(maxG.toString()));
    b.Datum = rs.hasField(QStringLiteral("Datum")) ? rs.date(QStringLiteral("Datum")) : QDate();
    if (!b.Datum.isValid())
        b.Datum = QDate::currentDate();
    const QVariant items = veld("AtItems");
    b.AtItems = blank(items) ? 4.0 : TeksGetal(items.toString());
    b.MinGrens = OudKode(b.MinGrens);
    b.MaxGrens = OudKode(b.MaxGrens);
    g.gByeenkoms = b;
    return true;
}

QString MeetLyn()
{
    const Byeenkoms &b = G().gByeenkoms;
    return b.Opm + QStringLiteral(", ") + b.Plek + QStringLiteral(" - ")
         + (b.Datum.isValid() ? b.Datum.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

namespace {

ItemRy leesItemRy(db::Recordset &rs)
{
    ItemRy r;
    r.nommer = int(rs.integer(QStringLiteral("nommer")));
    r.Tipe = int(rs.integer(QStringLiteral("Tipe")));
    r.SM = rs.text(QStringLiteral("SM"));
    r.Oud = int(rs.integer(QStringLiteral("Oud")));
    r.besk = int(rs.integer(QStringLiteral("besk")));
    r.Nota = rs.text(QStringLiteral("Nota"));
    return r;
}

ItemNaamRy leesNaamRy(db::Recordset &rs)
{
    ItemNaamRy r;
    r.Nom = int(rs.integer(QStringLiteral("Nom")));
    r.Ita = rs.text(QStringLiteral("Ita"));
    r.Ite = rs.text(QStringLiteral("Ite"));
    r.Bska = rs.text(QStringLiteral("Bska"));
    r.Bske = rs.text(QStringLiteral("Bske"));
    return r;
}

template <typename Row, typename Read>
void bouCache(db::Recordset *a, db::Recordset *b, std::vector<Row> &out, int &count, Read read)
{
    out.assign(1, Row());
    count = 0;
    if (!a || a->recordCount() == 0)
        return; // the second table is not read either
    const int na = a->recordCount();
    const int nb = b ? b->recordCount() : 0;
    count = na + nb;
    out.assign(size_t(count) + 1, Row());
    int i = 0;
    for (a->moveFirst(); !a->eof(); a->moveNext())
        out[i++] = read(*a);
    if (b && nb > 0)
        for (b->moveFirst(); !b->eof(); b->moveNext())
            out[i++] = read(*b);
}

} // namespace

void LeesItems()
{
    Globaal &g = G();
    bouCache(g.rsAtld10.get(), g.rsAtld19.get(), g.gItem, g.gAantItems, leesItemRy);
    KatalogusGelees();
}

void LeesItemName()
{
    Globaal &g = G();
    bouCache(g.rsAtld11.get(), g.rsAtld18.get(), g.gItemNaam, g.gAantName, leesNaamRy);
}

void LeesProgram()
{
    Globaal &g = G();
    g.gVeelkamp = 0;
    g.gProg.assign(1, ProgRy());
    g.gAantProg = 0;
    if (!g.rsAtld40 || g.rsAtld40->recordCount() == 0)
        return;
    auto &rs = *g.rsAtld40;
    g.gAantProg = rs.recordCount();
    g.gProg.assign(size_t(g.gAantProg) + 1, ProgRy());
    int i = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++i) {
        ProgRy p;
        const QVariant t = rs.value(QStringLiteral("Tabverw"));
        const QVariant v = rs.value(QStringLiteral("UFvlak"));
        p.Tabverw = blank(t) ? 0 : GetalHeel(TeksGetal(t.toString()));
        p.UFvlak = blank(v) ? 0 : GetalHeel(TeksGetal(v.toString()));
        g.gProg[i] = p;
        const int k = g.vindItem(p.Tabverw);
        if (k < g.gAantItems)
            g.gItem[k].OpProg = 1;
        if (p.UFvlak > 4)
            g.gVeelkamp = 1;
    }
}

void LeesRekordstelle()
{
    Globaal &g = G();
    g.gAantRekStel = 0;
    g.gRekStel.fill(RekStelRy());
    if (!g.rsAtld61 || g.rsAtld61->recordCount() == 0)
        return;
    auto &rs = *g.rsAtld61;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (rs.integer(QStringLiteral("Aktief")) != 1)
            continue;
        if (g.gAantRekStel >= 20)
            break;
        ++g.gAantRekStel;
        g.gRekStel[g.gAantRekStel] = {rs.text(QStringLiteral("Verw")), rs.text(QStringLiteral("Naam"))};
    }
}

int ItemKolomKaart(int k)
{
    if (k >= 1 && k <= 16) return k;
    if (k >= 17 && k <= 24) return k + 25;
    if (k >= 25 && k <= 34) return k + 3;
    if (k >= 35 && k <= 41) return k + 15;
    if (k >= 42 && k <= 45) return k - 4;
    if (k == 46) return 62;
    if (k == 47) return 61;
    if (k >= 48 && k <= 51) return k + 9;
    if (k == 52) return 64;
    if (k == 53) return 63;
    if (k == 54) return 72;
    if (k == 55) return 79;
    if (k == 56) return 68;
    if (k == 57) return 70;
    if (k == 58) return 71;
    if (k >= 59 && k <= 64) return k + 14;
    if (k == 65) return 80;
    if (k >= 66 && k <= 76) return k - 49;
    if (k == 77) return 65;
    if (k == 78) return 69;
    if (k == 79) return 66;
    if (k == 80) return 67;
    return 0;
}

void BouKolomTabelle()
{
    Globaal &g = G();
    for (auto *t : {&g.gItemKolomM, &g.gItemKolomV}) {
        for (auto &row : *t)
            row.fill(0);
        for (int r = 1; r <= 20; ++r) {
            (*t)[r][0] = qint16(r + 5);
            for (int k = 1; k <= 80; ++k)
                (*t)[r][k] = qint16(ItemKolomKaart(k));
        }
    }
}

namespace {

// The recordsets of the teams' athletes, entries and relays: large, read
// again as they are used after another connection's commit.
std::array<std::unique_ptr<db::Recordset> *, 3> Grotes(Globaal &g)
{
    return {&g.rsAtld28, &g.rsAtld30, &g.rsAtld37};
}

} // namespace

quint64 MeetStand()
{
    // What other connections committed moves SQLite's data version of this
    // connection; the program's own writes move its write count.
    static std::weak_ptr<db::Database> verbinding;
    static qint64 weergawe = 0;
    static quint64 elders = 0;
    Globaal &g = G();
    if (!g.dbMeet || !g.dbMeet->isOpen())
        return elders;
    const qint64 nou = g.dbMeet->dataVersion();
    if (verbinding.lock() != g.dbMeet) {
        verbinding = g.dbMeet;
        weergawe = nou;
        ++elders; // another file: whatever a window showed is gone
    } else if (nou != weergawe && nou >= 0) {
        weergawe = nou;
        ++elders;
        // The small tables are read again now. The teams' athletes and
        // entries are read as they are used: a look-up of one team or
        // athlete reads that one's rows alone, a walk over them all reads
        // every row.
        for (auto *rs : {&g.rsAtld00, &g.rsAtld20, &g.rsAtld40, &g.rsAtld60, &g.rsAtld61, &g.rsAtld95})
            if (*rs && (*rs)->isOpen())
                (*rs)->tryRequery();
        for (auto *rs : Grotes(g))
            if (*rs && (*rs)->isOpen())
                (*rs)->noteForeignChanges();
        LeesByeenkoms();
    }
    return elders + g.dbMeet->writeCount();
}

namespace {

struct NeemStap {
    QPointer<QObject> eienaar;
    std::function<void()> stap;
};

std::vector<NeemStap> &NeemStappe()
{
    static std::vector<NeemStap> stappe;
    return stappe;
}

} // namespace

void NeemOokIn(QObject *eienaar, std::function<void()> stap)
{
    if (eienaar && stap)
        NeemStappe().push_back({eienaar, std::move(stap)});
}

void NeemStoorIn()
{
    MeetStand();
    // A document reads the meet whole: every row as stored now, read once.
    Globaal &g = G();
    for (auto *rs : Grotes(g))
        if (*rs && (*rs)->isOpen()) {
            try {
                (*rs)->takeInForeignChanges();
            } catch (const db::Error &) {
                // The file cannot be read now: the next use reads it.
            }
        }
    static bool besig = false;
    if (besig)
        return;
    besig = true;
    struct Klaar {
        ~Klaar() { besig = false; }
    } klaar;
    auto &stappe = NeemStappe();
    std::erase_if(stappe, [](const NeemStap &s) { return s.eienaar.isNull(); });
    // A step may add steps (a window built meanwhile): they run from the next call.
    const std::vector<NeemStap> nou = stappe;
    for (const NeemStap &s : nou)
        if (!s.eienaar.isNull())
            s.stap();
}
