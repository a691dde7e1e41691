// One desk, walked at random: a seeded walk of a secretary's work in the
// program's two language windows (one program, one connection), checking
// after every step what the user sees and what is stored. The program's own
// writes are never "elsewhere"; nothing is lost or stored twice: a save that
// says nothing stores what its window typed and changes no other record than
// the ones its action names; a save that says something stores nothing, and
// the next one stores the typing; typing not saved stays on screen through
// clicks, refills and the other window's writes (on a row of its own, named,
// when the program itself deleted its record). A failure prints the seed and
// the steps, so that it can be replayed: LESSENAARLOOP_SAAD and
// LESSENAARLOOP_STAPPE walk one seed, LESSENAARLOOP_KRIMP=1 cuts a failing
// walk down to its fewest steps, LESSENAARLOOP_LOG=1 prints every walk.

#include "app/tikhulp.h"
#include "athletes/atleethulp.h"

#include <QLineEdit>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>
#include <vector>

using namespace hulp;
using namespace tik;
using toets::ProgramLoop;

namespace {

constexpr int kDrie = 22;
const QList<int> kSpanne = {kSpan, kSpan2, kDrie};

int Item200() { return tik::T(2, "S", 13); }

// The entry round of an item: its first round on the program.
const char *const kIntree = "IFNULL((SELECT MAX(UFvlak) FROM Atld40 WHERE Tabverw = ? AND UFvlak < 5), 0)";

// Three teams and six athletes of one group (boys of 13) with four
// entries, in their entry rounds; the sample meet's own teams go.
void Klein(toets::Gids &g)
{
    for (const char *t : {"Atld20", "Atld28", "Atld30", "Atld37"})
        g.sql(kMeet, QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    const struct {
        int nommer;
        const char *naam, *afkort, *tel;
    } spanne[] = {{kSpan, "Een", "EEN", "111"}, {kSpan2, "Twee", "TWE", "222"}, {kDrie, "Drie", "DRI", "333"}};
    for (const auto &s : spanne)
        g.sql(kMeet,
              QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee, Kleure, Adres1, Adres2, Plek, Pkode, Tel, "
                             "Self, Fax, Bestuurder, Epos, ID) VALUES (?, ?, ?, 'S', 1, '', '', '', '', '', ?, '', '', '', '', '')"),
              {s.nommer, QString::fromLatin1(s.naam), QString::fromLatin1(s.afkort), QString::fromLatin1(s.tel)});
    const struct {
        int span, nommer;
        const char *naam, *van;
    } atlete[] = {{kSpan, 1, "Bert", "Bb"}, {kSpan, 2, "Carl", "Cc"}, {kSpan, 3, "Dirk", "Dd"},
                  {kSpan2, 1, "Tom", "Tt"},  {kSpan2, 2, "Uys", "Uu"},  {kDrie, 1, "Eli", "Ee"}};
    int bnom = 11;
    for (const auto &a : atlete)
        Atleet(g, a.span, a.nommer, QString::fromLatin1(a.naam), QString::fromLatin1(a.van), QStringLiteral("S"), 13, bnom++,
               QString(), QString());
    const struct {
        int span, nommer, tnom;
        const char *pb;
    } inskrywings[] = {{kSpan, 1, Item100(), "12.50"}, {kSpan, 2, Item200(), "25.00"}, {kSpan2, 1, Item100(), " "},
                       {kDrie, 1, Item100(), "12.90"}};
    for (const auto &i : inskrywings)
        g.sql(kMeet,
              QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Wind, Rk, PB1, PB2) "
                             "VALUES (?, ?, 0, 0, 0, 0, 0, 0, %1, 0, ' ', ?, ?)")
                  .arg(QString::fromLatin1(kIntree)),
              {AtleetSleutel(i.span, i.nommer), i.tnom, i.tnom, QString::fromLatin1(i.pb), TeksGetal(QString::fromLatin1(i.pb))});
}

// --- what is stored ------------------------------------------------------------

const QStringList kAtlVelde = {QStringLiteral("SpanNo"), QStringLiteral("nommer"), QStringLiteral("Naam"), QStringLiteral("Van"),
                               QStringLiteral("SM"),     QStringLiteral("Oud"),    QStringLiteral("Bnom"), QStringLiteral("ID"),
                               QStringLiteral("Span")};
enum { aSpan, aNommer, aNaam, aVan, aSM, aOud, aBnom, aID, aSkakel };
const QStringList kInsVelde = {QStringLiteral("nommer"), QStringLiteral("tnom"), QStringLiteral("Uvlak"), QStringLiteral("PB1"),
                               QStringLiteral("PB2"),    QStringLiteral("Pres"), QStringLiteral("Been"),  QStringLiteral("Baan")};
enum { iNommer, iTnom, iUvlak, iPB1, iPB2 };
const QStringList kSpnVelde = {QStringLiteral("nommer"), QStringLiteral("Naam"),   QStringLiteral("Afkort"), QStringLiteral("SM"),
                               QStringLiteral("Vrgee"),  QStringLiteral("Kleure"), QStringLiteral("Adres1"), QStringLiteral("Adres2"),
                               QStringLiteral("Pkode"),  QStringLiteral("Tel"),    QStringLiteral("Self"),   QStringLiteral("Bestuurder"),
                               QStringLiteral("Epos"),   QStringLiteral("Fax")};

// The meet file's teams, athletes and entries by rowid, each field as text
// (none as empty, numbers in their shortest form).
struct Foto {
    QMap<qint64, QStringList> atl, ins, spn;
    bool operator==(const Foto &) const = default;

    int sleutel(qint64 rowid) const
    {
        const QStringList a = atl.value(rowid);
        return a.isEmpty() ? -1 : AtleetSleutel(a[aSpan].toInt(), a[aNommer].toInt());
    }
    // The entries of athlete key `sleutel` (for item `tnom` alone, > 0).
    QMap<qint64, QStringList> inskr(int sleutel, int tnom = 0) const
    {
        QMap<qint64, QStringList> m;
        for (auto it = ins.cbegin(); it != ins.cend(); ++it)
            if (it->value(iNommer).toInt() == sleutel && (tnom <= 0 || it->value(iTnom).toInt() == tnom))
                m.insert(it.key(), *it);
        return m;
    }
    int hoogste(int span) const
    {
        int h = 0;
        for (const QStringList &a : atl)
            if (a[aSpan].toInt() == span)
                h = std::max(h, a[aNommer].toInt());
        return h;
    }
};

QString Teks(const QVariant &v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// A connection of its own on the meet file: it only reads.
class Leser {
public:
    explicit Leser(const QString &leer)
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam());
        d.setDatabaseName(leer);
        d.open();
    }
    ~Leser()
    {
        QSqlDatabase::database(naam(), false).close();
        QSqlDatabase::removeDatabase(naam());
    }
    Foto lees() const
    {
        return {tabel(QStringLiteral("Atld30"), kAtlVelde), tabel(QStringLiteral("Atld37"), kInsVelde),
                tabel(QStringLiteral("Atld20"), kSpnVelde)};
    }
    // The first column of each row of a query.
    QStringList kolom(const QString &sql) const
    {
        QStringList l;
        QSqlQuery q(QSqlDatabase::database(naam(), false));
        q.exec(sql);
        while (q.next())
            l << Teks(q.value(0));
        return l;
    }

private:
    static QString naam() { return QStringLiteral("lessenaarloop"); }
    QMap<qint64, QStringList> tabel(const QString &t, const QStringList &velde) const
    {
        QMap<qint64, QStringList> m;
        QSqlQuery q(QSqlDatabase::database(naam(), false));
        q.exec(QStringLiteral("SELECT rowid, %1 FROM %2").arg(velde.join(QStringLiteral(", ")), t));
        while (q.next()) {
            QStringList r;
            for (int i = 1; i <= velde.size(); ++i)
                r << Teks(q.value(i));
            m.insert(q.value(0).toLongLong(), r);
        }
        return m;
    }
};

// --- the walk ----------------------------------------------------------------------

// The list cells the walk types (never the letter or the age: a change of
// group asks about entries) and the stored field of each.
const int kTikKolomme[] = {0, 1, 4, 8};
int VeldVan(int kolom) { return kolom == 0 ? aNaam : kolom == 1 ? aVan : kolom == 4 ? aBnom : aID; }
// The cells of a row that a new row's save stores.
const int kRyKolomme[] = {0, 1, 2, 3, 4, 8};

const char *const kKaste[] = {"txtTel", "txtEpos"};

struct Atl {
    qint64 rowid = -1; // -1: a row not stored (a new row, or one kept for a record gone)
    bool dood = false; // its record was deleted or merged away
    QString naam;      // the name it was last seen or typed with
    QHash<int, QSet<qint64>> inskr; // every entry he had stored, by item
};

// An entry row typed: its cells (PB, mark) when the typing began and now;
// `betwis` once the other window wrote that entry (a mark may then agree
// with what is stored, and is no longer typing).
struct Ins {
    QStringList oorspr, nou;
    bool betwis = false;
    // Typed for an athlete moved to another team meanwhile: the grid of his
    // row kept for the typing shows none of his stored entries (a cell
    // typed as they are not is no typing then), and his save is refused.
    bool los = false;
    // The stored entries (rowids) the row showed while typed.
    QSet<qint64> rekords;
};

// What the walk knows of one language window.
struct Beeld {
    int span = 0;
    int sel = -1;                     // the athlete selected (-1: not known yet)
    QMap<int, QMap<int, QString>> lys; // athlete -> list column -> text typed
    int inskrVan = -1;                // the athlete whose entries were typed
    QMap<int, Ins> inskr;              // item -> the entry row typed
    QMap<QString, QString> kaste;      // team box -> text typed
    QSet<int> geskuif;                 // typed for, moved to another team by the other window
    QSet<int> elders;                  // of those, the ones a refill here has kept on their rows since
    QString weier;                     // the last refused save: its messages, athlete and standing
    int weierSel = -1;
    int weierStand = -1;
    // Another team shown: its list and boxes hold none of this typing. The
    // entry grid's typing stays while the selection shows its athlete (a
    // record is his in every team).
    void laatVaar()
    {
        lys.clear();
        kaste.clear();
        geskuif.clear();
        elders.clear();
        weier.clear();
    }
};

enum Soort { SpanKlik, AtleetKlik, TikLys, TikInskr, StoorAtleet, Nuut, Skraap, Kombineer, Skuif, TikKas, SpanStoor };

// One step of the walk, named by what the user sees: its window, its kind,
// the athletes by the names their rows show, the team, the list column
// (or team box) or entry item, and the texts typed. A list of steps
// replays; a step whose row is no longer listed is left out.
struct Stap {
    int venster = 0;
    int soort = SpanKlik;
    QString a, b;
    int span = 0, rooster = 0, kolom = 0, tnom = 0;
    QString teks, teks2;
    bool klik = false, stoor = false;
};

class Loop {
public:
    Loop(ProgramLoop &p, quint32 saad) : p(p), saad(saad), rng(saad), leser(p.gids().leer(kMeet)) {}

    QString fout;
    QList<Stap> stappe; // the steps walked
    QStringList log;    // what each step did and the messages it showed

    // A walk of `n` steps chosen at random.
    void loop(int n)
    {
        begin();
        for (stap = 0; stap < n && fout.isEmpty(); ++stap) {
            stappe << maak();
            doen(stappe.last());
        }
    }
    // The steps of `lys` again.
    void speel(const QList<Stap> &lys)
    {
        begin();
        for (stap = 0; stap < lys.size() && fout.isEmpty(); ++stap)
            doen(lys[stap]);
    }

private:
    ProgramLoop &p;
    quint32 saad;
    QRandomGenerator rng;
    Leser leser;
    int stap = 0;
    std::vector<Atl> atlete;
    QHash<QString, int> naamId; // every name an athlete showed or was typed with (all distinct)
    Beeld v[2];
    int stand = 0; // counts typing and writes
    bool ververs = false; // the step filled the list of its window again
    int teken = 0; // fresh texts
    Foto foto;

    // The walk begins with the stored athletes, each under his name.
    void begin()
    {
        foto = leser.lees();
        for (auto it = foto.atl.cbegin(); it != foto.atl.cend(); ++it) {
            atlete.push_back({it.key(), false, {}, {}});
            noem(it->value(aNaam), int(atlete.size()) - 1);
        }
        onthouInskr();
        for (int i : {0, 1}) {
            v[i].span = w(i)->HuidigeSpan;
            v[i].sel = skermSel(i);
        }
    }

    HoofVenster *w(int i) { return i ? p.eng() : p.afr(); }
    static QString Wie(int i) { return i ? QStringLiteral("eng") : QStringLiteral("afr"); }

    void faal(const QString &wat)
    {
        if (!fout.isEmpty())
            return;
        fout = QStringLiteral("seed %1, step %2: %3\nsteps:\n  %4").arg(saad).arg(stap).arg(wat, log.join(QStringLiteral("\n  ")));
    }
    void skryf(int i, const QString &wat) { log << QStringLiteral("%1 %2: %3").arg(stap).arg(Wie(i), wat); }

    // --- the screen --------------------------------------------------------------
    int ident(int i, int r) { return naamId.value(Lys(w(i))->text(r, 0), -1); }
    int skermSel(int i)
    {
        const int r = Lys(w(i))->row();
        return r >= 1 && r < Lys(w(i))->rows() ? ident(i, r) : -1;
    }
    int ryVan(int i, int id)
    {
        for (int r = 1; r < Lys(w(i))->rows(); ++r)
            if (ident(i, r) == id)
                return r;
        return -1;
    }
    bool nuweRy(int i, int r) { return Lys(w(i))->text(r, 7).toInt() < 0; }
    QString naam(int id) { return id >= 0 && id < int(atlete.size()) ? atlete[size_t(id)].naam : QStringLiteral("?"); }
    void noem(const QString &n, int id)
    {
        naamId.insert(n, id);
        atlete[size_t(id)].naam = n;
    }
    QStringList inskrSelle(int i, int tnom)
    {
        grid::Grid *g = Items(w(i));
        const int r = RyVanItem(g, tnom);
        return r < 1 ? QStringList() : QStringList{g->text(r, 0), g->text(r, 16)};
    }
    bool kliekSpan(int i, int span, int rooster)
    {
        grid::Grid *g = w(i)->spanne().flxSpan[size_t(rooster)];
        for (int r = 1; r < g->rows(); ++r)
            if (int(TeksGetal(g->text(r, 3))) == span) {
                g->clickCell(r, 0);
                return true;
            }
        faal(QStringLiteral("team %1 not listed").arg(span));
        return false;
    }
    QString nuweTeks(const char *voor) { return QString::fromLatin1(voor) + QString::number(++teken); }

    // The athlete now selected in window i: the entry grid's typing goes
    // when it is another.
    void kies(int i, int id)
    {
        if (v[i].inskrVan != id) {
            v[i].inskrVan = -1;
            v[i].inskr.clear();
        }
        v[i].sel = id;
    }
    void nuweSpan(int i, int span)
    {
        if (span != v[i].span)
            v[i].laatVaar();
        v[i].span = span;
        v[i].sel = -1;
        kies(i, skermSel(i));
    }

    // --- the steps -----------------------------------------------------------------
    // A step chosen at random from what window i shows now.
    Stap maak()
    {
        Stap s;
        s.venster = int(rng.bounded(2));
        const int i = s.venster;
        static const int gewigte[] = {9, 12, 14, 12, 14, 6, 4, 3, 4, 6, 5};
        int som = 0;
        for (int g : gewigte)
            som += g;
        int k = int(rng.bounded(som));
        s.soort = 0;
        while (k >= gewigte[s.soort])
            k -= gewigte[s.soort++];
        grid::Grid *l = Lys(w(i));
        if (l->rows() < 2 && s.soort != Nuut && s.soort != TikKas && s.soort != SpanStoor)
            s.soort = SpanKlik;
        const auto enige = [&] { return l->text(1 + int(rng.bounded(l->rows() - 1)), 0); };
        switch (s.soort) {
        case SpanKlik:
            s.span = kSpanne[int(rng.bounded(kSpanne.size()))];
            s.rooster = int(rng.bounded(2));
            break;
        case AtleetKlik:
        case Skraap:
            s.a = enige();
            break;
        case TikLys:
            s.a = enige();
            s.kolom = kTikKolomme[rng.bounded(4)];
            s.teks = s.kolom == 0   ? nuweTeks("N")
                     : s.kolom == 1 ? nuweTeks("V")
                     : s.kolom == 4 ? QString::number(500 + ++teken)
                                    : nuweTeks("I");
            break;
        case TikInskr: {
            grid::Grid *g = Items(w(i));
            if (g->rows() < 2) {
                s.soort = AtleetKlik;
                s.a = enige();
                break;
            }
            s.tnom = int(TeksGetal(g->text(1 + int(rng.bounded(std::min(g->rows() - 1, 5))), 12)));
            s.klik = rng.bounded(2);
            s.teks = QStringLiteral("%1.%2").arg(10 + teken / 100).arg(teken % 100, 2, 10, QLatin1Char('0'));
            ++teken;
            break;
        }
        case Nuut:
            s.teks = nuweTeks("N");
            s.teks2 = nuweTeks("V");
            s.stoor = rng.bounded(2);
            break;
        case Kombineer:
            s.a = enige();
            s.b = enige();
            break;
        case Skuif: {
            s.a = enige();
            QList<int> ander = kSpanne;
            ander.removeAll(v[i].span);
            s.span = ander[int(rng.bounded(ander.size()))];
            break;
        }
        case TikKas:
            s.kolom = int(rng.bounded(2));
            s.teks = nuweTeks(s.kolom ? "e" : "T");
            break;
        default:
            break;
        }
        return s;
    }

    void doen(const Stap &s)
    {
        const int i = s.venster;
        ververs = false;
        p.vee();
        const Foto voor = foto;
        switch (s.soort) {
        case SpanKlik: spanKlik(i, voor, s); break;
        case AtleetKlik: atleetKlik(i, voor, s); break;
        case TikLys: tikLys(i, voor, s); break;
        case TikInskr: tikInskr(i, voor, s); break;
        case StoorAtleet: stoor(i, voor); break;
        case Nuut: nuut(i, voor, s); break;
        case Skraap: skraap(i, voor, s); break;
        case Kombineer: kombineer(i, voor, s); break;
        case Skuif: skuif(i, voor, s); break;
        case TikKas: tikKas(i, voor, s); break;
        default: spanStoor(i, voor); break;
        }
        for (int j : {0, 1})
            kykNa(j);
        if (ververs)
            lysSoosGestoor(i);
    }

    // The first list row of window i that shows the name `naam`, or -1
    // (the step is then left out).
    int ryMet(int i, const QString &naam)
    {
        for (int r = 1; r < Lys(w(i))->rows(); ++r)
            if (Lys(w(i))->text(r, 0) == naam)
                return r;
        skryf(i, QStringLiteral("(%1 not listed: step left out)").arg(naam));
        return -1;
    }

    void spanKlik(int i, const Foto &voor, const Stap &s)
    {
        skryf(i, QStringLiteral("team %1 clicked (grid %2)").arg(s.span).arg(s.rooster));
        if (!kliekSpan(i, s.span, s.rooster))
            return;
        ververs = true;
        const Beeld voorStap = v[i];
        if (s.span != v[i].span) {
            nuweSpan(i, s.span);
        } else {
            // Choosing the team again drops the list typing of athletes
            // moved away (their saves were refused); a refill keeps the
            // rest. Their entries' typing goes with the selection.
            for (int id : std::as_const(v[i].elders)) {
                v[i].lys.remove(id);
                v[i].geskuif.remove(id);
            }
            v[i].elders.clear();
            verfris(i);
            if (v[i].sel >= 0 && !gelys(i, v[i].sel))
                v[i].sel = -1;
        }
        na(i, voor, {}, &voorStap);
        ongewysig(voor);
    }

    void atleetKlik(int i, const Foto &voor, const Stap &s)
    {
        const int r = ryMet(i, s.a);
        if (r < 1)
            return;
        klikEers(i, r);
        na(i, voor);
        ongewysig(voor);
    }

    // The click on list row r: the refill a stored row's click makes first.
    void klikEers(int i, int r)
    {
        const int id = ident(i, r);
        skryf(i, QStringLiteral("athlete %1 clicked").arg(Lys(w(i))->text(r, 0)));
        const bool gestoor = !nuweRy(i, r);
        Lys(w(i))->clickCell(r, 0);
        volg(i, id);
        if (gestoor)
            verfris(i);
    }

    // After a click on athlete `id`: selected while his record is stored.
    void volg(int i, int id)
    {
        // The entry grid shows the athlete clicked first, whatever the
        // refill that follows makes of the list.
        if (v[i].inskrVan != id) {
            v[i].inskrVan = -1;
            v[i].inskr.clear();
        }
        if (gelys(i, id))
            kies(i, id);
        else
            v[i].sel = -1;
    }
    // A refill of window i: the rows kept for athletes moved away are
    // known to it from now.
    void verfris(int i)
    {
        v[i].elders.clear();
        for (int id : QSet<int>(v[i].geskuif)) {
            const Atl &a = atlete[size_t(id)];
            if (!a.dood && foto.atl.value(a.rowid).value(aSpan).toInt() == v[i].span)
                v[i].geskuif.remove(id); // back in the team shown: listed as any other
            else
                v[i].elders.insert(id);
        }
        ververs = true;
    }
    // Whether a refill of window i lists athlete `id`: a new row, an
    // athlete stored in the team shown, or one moved away whose row holds
    // typing.
    bool gelys(int i, int id)
    {
        const Atl *a = id >= 0 ? &atlete[size_t(id)] : nullptr;
        return a
               && (a->rowid < 0
                   || (!a->dood && (foto.atl.value(a->rowid).value(aSpan).toInt() == v[i].span || (v[i].geskuif.contains(id) && getik(i, id)))));
    }
    // Every entry each athlete had stored, by item: an entry row of his may
    // have been filled with any of them.
    void onthouInskr()
    {
        for (Atl &a : atlete)
            if (a.rowid >= 0 && !a.dood) {
                for (auto it = foto.ins.cbegin(); it != foto.ins.cend(); ++it)
                    if (it->value(iNommer).toInt() == foto.sleutel(a.rowid))
                        a.inskr[it->value(iTnom).toInt()].insert(it.key());
            }
    }
    // Whether window i holds typing for athlete `id` (entries typed for an
    // athlete moved away may be no typing by now: they do not count).
    bool getik(int i, int id)
    {
        if (v[i].lys.contains(id))
            return true;
        if (v[i].inskrVan == id)
            for (const Ins &ins : v[i].inskr)
                if (!ins.los)
                    return true;
        return false;
    }
    // Typing for an athlete moved to another team meanwhile: his row stays
    // for it, and its save says where he is.
    void getikVir(int i, int id)
    {
        const Atl &a = atlete[size_t(id)];
        if (a.rowid >= 0 && !a.dood && foto.atl.value(a.rowid).value(aSpan).toInt() != v[i].span)
            geskuif(i, id);
    }
    void geskuif(int i, int id)
    {
        v[i].geskuif.insert(id);
        if (v[i].inskrVan == id)
            for (Ins &ins : v[i].inskr)
                ins.los = true;
    }

    void tikLys(int i, const Foto &voor, const Stap &s)
    {
        const int r = ryMet(i, s.a);
        if (r < 1)
            return;
        const int id = ident(i, r);
        skryf(i, QStringLiteral("%1 typed in column %2 of %3").arg(s.teks).arg(s.kolom).arg(s.a));
        Lys(w(i))->editCell(r, s.kolom, s.teks);
        if (Lys(w(i))->text(r, s.kolom) != s.teks)
            return faal(QStringLiteral("the cell does not take the typing"));
        ++stand;
        getikVir(i, id);
        v[i].lys[id][s.kolom] = s.teks;
        if (s.kolom == 0)
            noem(s.teks, id);
        kies(i, id);
        na(i, voor);
        ongewysig(voor);
    }

    void tikInskr(int i, const Foto &voor, const Stap &s)
    {
        grid::Grid *g = Items(w(i));
        const int sel = skermSel(i);
        const int r = RyVanItem(g, s.tnom);
        if (sel < 0 || r < 1) {
            skryf(i, QStringLiteral("(no entry row %1: step left out)").arg(s.tnom));
            return;
        }
        if (v[i].sel != sel)
            return faal(QStringLiteral("the selection moved to %1").arg(naam(sel)));
        const QStringList was{g->text(r, 0), g->text(r, 16)};
        if (s.klik) {
            skryf(i, QStringLiteral("entry of %1 for %2 clicked (was '%3')").arg(naam(sel), g->text(r, 1).simplified(), was[1]));
            g->clickCell(r, 1);
        } else {
            skryf(i, QStringLiteral("seed time %1 typed for %2, %3").arg(s.teks, naam(sel), g->text(r, 1).simplified()));
            g->editCell(r, 0, s.teks);
        }
        ++stand;
        getikVir(i, sel);
        if (v[i].inskrVan != sel) {
            v[i].inskrVan = sel;
            v[i].inskr.clear();
        }
        Ins &ins = v[i].inskr[s.tnom];
        if (ins.oorspr.isEmpty())
            ins.oorspr = was;
        ins.nou = {g->text(r, 0), g->text(r, 16)};
        ins.los = ins.los || v[i].geskuif.contains(sel);
        ins.rekords.unite(atlete[size_t(sel)].inskr.value(s.tnom));
        if (ins.nou == ins.oorspr && !ins.betwis && !ins.los)
            v[i].inskr.remove(s.tnom);
        na(i, voor);
        ongewysig(voor);
    }

    void tikKas(int i, const Foto &voor, const Stap &s)
    {
        const QString kas = QString::fromLatin1(kKaste[s.kolom]);
        skryf(i, QStringLiteral("%1 typed in %2 of team %3").arg(s.teks, kas).arg(v[i].span));
        toets::Kry<QLineEdit>(w(i), kas)->setText(s.teks);
        ++stand;
        v[i].kaste[kas] = s.teks;
        na(i, voor);
        ongewysig(voor);
    }

    void nuut(int i, const Foto &voor, const Stap &s)
    {
        skryf(i, QStringLiteral("New"));
        const int r = NuweRy(w(i));
        if (r < 1 || !nuweRy(i, r))
            return faal(QStringLiteral("New gives no new row"));
        skryf(i, QStringLiteral("%1 %2 typed on the new row").arg(s.teks, s.teks2));
        Lys(w(i))->editCell(r, 0, s.teks);
        Lys(w(i))->editCell(r, 1, s.teks2);
        ++stand;
        atlete.push_back({});
        const int id = int(atlete.size()) - 1;
        noem(s.teks, id);
        for (int c : kRyKolomme)
            v[i].lys[id][c] = Lys(w(i))->text(r, c);
        kies(i, id);
        na(i, voor);
        ongewysig(voor);
        if (fout.isEmpty() && s.stoor) {
            const Foto nou = foto;
            stoor(i, nou);
        }
    }

    void skraap(int i, const Foto &voor, const Stap &s)
    {
        const int r0 = ryMet(i, s.a);
        if (r0 < 1)
            return;
        klikEers(i, r0);
        na(i, voor);
        if (!fout.isEmpty())
            return;
        const Foto tussen = foto;
        const int r = Lys(w(i))->row();
        const int id = skermSel(i);
        if (r < 1 || id < 0)
            return;
        kies(i, id);
        const bool nuweRy = atlete[size_t(id)].rowid < 0;
        skryf(i, QStringLiteral("Delete %1").arg(naam(id)));
        if (!nuweRy && tussen.atl.value(atlete[size_t(id)].rowid).value(aSpan).toInt() != v[i].span) {
            // Moved to another team by the other window, his row kept for
            // the typing: the button says where he is and does nothing.
            p.vee();
            Knop(w(i), QStringLiteral("cmdSkraap(0)"))->click();
            const QStringList tekste = p.tekste();
            if (tekste.size() != 1 || Soort(tekste.value(0)) != Geskuif)
                return faal(QStringLiteral("Delete of an athlete moved away says: ") + tekste.join(QLatin1Char('|')));
            na(i, tussen);
            ongewysig(tussen);
            return;
        }
        const QStringList vraag = nuweRy ? QStringList() : QStringList{Vraag(i, Lys(w(i))->text(r, 0) + QLatin1Char(' ') + Lys(w(i))->text(r, 1), false)};
        p.vee();
        Knop(w(i), QStringLiteral("cmdSkraap(0)"))->click();
        if (!nuweRy)
            ++stand;
        v[i].lys.remove(id);
        v[i].sel = -1;
        v[i].inskrVan = -1;
        v[i].inskr.clear();
        na(i, tussen, vraag);
        if (!fout.isEmpty())
            return;
        Foto verwag = tussen;
        if (!nuweRy) {
            const int sleutel = tussen.sleutel(atlete[size_t(id)].rowid);
            verwag.atl.remove(atlete[size_t(id)].rowid);
            for (qint64 ry : tussen.inskr(sleutel).keys())
                verwag.ins.remove(ry);
        }
        if (foto != verwag)
            faal(QStringLiteral("the delete changed other records: %1").arg(Verskil(verwag, foto)));
        kies(i, skermSel(i));
    }

    void kombineer(int i, const Foto &voor, const Stap &s)
    {
        // Two stored athletes of one group as the list shows them.
        const auto bruikbaar = [&](int r) {
            const int id = r >= 1 ? ident(i, r) : -1;
            return id >= 0 && !nuweRy(i, r) && !atlete[size_t(id)].dood
                   && foto.atl.value(atlete[size_t(id)].rowid).value(aSpan).toInt() == v[i].span;
        };
        grid::Grid *l = Lys(w(i));
        const int ra = ryMet(i, s.a), rb = ryMet(i, s.b);
        if (ra == rb || !bruikbaar(ra) || !bruikbaar(rb) || l->text(ra, 2) != l->text(rb, 2) || l->text(ra, 3) != l->text(rb, 3)) {
            skryf(i, QStringLiteral("(%1 and %2 are not two athletes to combine: step left out)").arg(s.a, s.b));
            return;
        }
        const int a = ident(i, ra), b = ident(i, rb);
        klikEers(i, ra);
        na(i, voor);
        if (!fout.isEmpty())
            return;
        const Foto tussen = foto;
        const int ra2 = ryVan(i, a), rb2 = ryVan(i, b);
        if (ra2 < 1 || rb2 < 1 || nuweRy(i, ra2) || nuweRy(i, rb2) || skermSel(i) != a)
            return;
        skryf(i, QStringLiteral("Combine %1 with %2").arg(naam(a), naam(b)));
        p.vee();
        Knop(w(i), QStringLiteral("cmdKomb"))->click();
        Lys(w(i))->clickCell(rb2, 0);
        Knop(w(i), QStringLiteral("cmdKVoltooi"))->click();
        ++stand;
        v[i].lys.remove(b);
        v[i].sel = -1;
        v[i].inskrVan = -1;
        v[i].inskr.clear();
        na(i, tussen);
        if (!fout.isEmpty())
            return;
        const qint64 ryA = atlete[size_t(a)].rowid, ryB = atlete[size_t(b)].rowid;
        const int sA = tussen.sleutel(ryA), sB = tussen.sleutel(ryB);
        Foto verwag = tussen;
        verwag.atl.remove(ryB);
        QSet<QString> items;
        for (const int k : {sA, sB})
            for (const QStringList &ins : tussen.inskr(k))
                items.insert(ins[iTnom] + QLatin1Char('/') + ins[iUvlak]);
        for (const int k : {sA, sB})
            for (qint64 ry : tussen.inskr(k).keys())
                verwag.ins.remove(ry);
        Foto kry = foto;
        QSet<QString> nou;
        for (auto it = foto.ins.cbegin(); it != foto.ins.cend(); ++it) {
            const int k = it->value(iNommer).toInt();
            if (k == sB)
                return faal(QStringLiteral("an entry stays under the key of %1 merged away").arg(naam(b)));
            if (k != sA)
                continue;
            const QString item = it->value(iTnom) + QLatin1Char('/') + it->value(iUvlak);
            if (nou.contains(item))
                return faal(QStringLiteral("the merge left two entries for one item and round"));
            nou.insert(item);
            kry.ins.remove(it.key());
        }
        if (nou != items)
            faal(QStringLiteral("the merge lost or made entries"));
        else if (kry != verwag)
            faal(QStringLiteral("the merge changed other records: %1").arg(Verskil(verwag, kry)));
        kies(i, skermSel(i));
    }

    void skuif(int i, const Foto &voor, const Stap &s)
    {
        const int r = ryMet(i, s.a);
        if (r < 1)
            return;
        if (nuweRy(i, r) || ident(i, r) < 0 || atlete[size_t(ident(i, r))].dood || s.span == v[i].span) {
            skryf(i, QStringLiteral("(%1 is no stored athlete to move to team %2: step left out)").arg(s.a).arg(s.span));
            return;
        }
        klikEers(i, r);
        na(i, voor);
        if (!fout.isEmpty())
            return;
        const Foto tussen = foto;
        const int id = skermSel(i);
        const int rr = Lys(w(i))->row();
        if (id < 0 || rr < 1 || nuweRy(i, rr) || atlete[size_t(id)].dood
            || tussen.atl.value(atlete[size_t(id)].rowid).value(aSpan).toInt() != v[i].span)
            return;
        kies(i, id);
        const int na2 = s.span;
        skryf(i, QStringLiteral("%1 moved to team %2").arg(naam(id)).arg(na2));
        p.vee();
        const QString vraag = Vraag(i, Lys(w(i))->text(rr, 0).trimmed() + QLatin1Char(' ') + Lys(w(i))->text(rr, 1).trimmed(), true);
        Knop(w(i), QStringLiteral("cmdTeamMove"))->click();
        if (!kliekSpan(i, na2, 0))
            return;
        Knop(w(i), QStringLiteral("cmdTeamMove"))->click();
        ++stand;
        const QMap<int, QString> hou = v[i].lys.value(id);
        v[i].laatVaar();
        v[i].inskrVan = -1;
        v[i].inskr.clear();
        if (!hou.isEmpty())
            v[i].lys[id] = hou;
        v[i].span = na2;
        v[i].sel = -1;
        na(i, tussen, {vraag});
        if (!fout.isEmpty())
            return;
        Foto verwag = tussen;
        const qint64 ry = atlete[size_t(id)].rowid;
        const int nommer = tussen.hoogste(na2) + 1;
        const int sleutel = tussen.sleutel(ry);
        verwag.atl[ry][aSpan] = QString::number(na2);
        verwag.atl[ry][aNommer] = QString::number(nommer);
        for (qint64 e : tussen.inskr(sleutel).keys())
            verwag.ins[e][iNommer] = QString::number(AtleetSleutel(na2, nommer));
        if (foto != verwag)
            faal(QStringLiteral("the move stored other than the athlete's new team: %1").arg(Verskil(verwag, foto)));
        kies(i, skermSel(i));
    }

    // The save of the athlete selected.
    void stoor(int i, const Foto &voor)
    {
        const int r = Lys(w(i))->row();
        const int id = r >= 1 ? ident(i, r) : -1;
        skryf(i, QStringLiteral("Save (%1)").arg(id >= 0 ? naam(id) : QStringLiteral("no athlete")));
        if (id < 0)
            return;
        Beeld &m = v[i];
        const Atl atl = atlete[size_t(id)];
        const QMap<int, QString> getik = m.lys.value(id);
        const QMap<int, Ins> inskr = m.inskrVan == id ? m.inskr : QMap<int, Ins>();
        const bool nuut = atl.rowid < 0;
        const bool gestoor = !nuut && !atl.dood && voor.atl.value(atl.rowid).value(aSpan).toInt() == m.span;
        const bool verfris = !nuweRy(i, r); // a new row's save reads nothing first
        p.vee();
        Knop(w(i), QStringLiteral("cmdStoor(0)"))->click();
        if (verfris)
            this->verfris(i);
        const QStringList tekste = p.tekste();
        // The row of an athlete the other window moved away: the list cells
        // typed are stored on him where he is, and the row leaves the list.
        const bool meeGestoor =
            std::any_of(tekste.begin(), tekste.end(), [](const QString &t) { return Soort(t) == GeskuifGestoor; });
        if (meeGestoor) {
            m.lys.remove(id);
            if (v[i].sel == id && !gelys(i, id))
                v[i].sel = -1;
        }
        na(i, voor);
        if (!fout.isEmpty())
            return;
        if (meeGestoor) {
            Foto verwag = voor;
            for (auto it = getik.cbegin(); it != getik.cend(); ++it)
                verwag.atl[atl.rowid][VeldVan(it.key())] = it.value();
            if (foto != verwag)
                return faal(QStringLiteral("the save of a moved athlete's row stored other than the typing: %1")
                                .arg(Verskil(verwag, foto)));
            ++stand;
            m.weier.clear();
            return;
        }
        // A save that says why it stored nothing (the athlete or a typed
        // entry gone, the athlete moved) stores nothing; any other word is
        // about other rows.
        bool geweier = false;
        for (const QString &t : tekste)
            geweier = geweier || Soort(t) == Inskrywing || Soort(t) == Geskuif || (Soort(t) == Weg && v[i].sel != id);
        // A row whose record is gone or moved away without typing leaves
        // the list at the save's refill.
        if (!nuut && !gestoor && v[i].sel == id && !gelys(i, id))
            v[i].sel = -1;
        if (geweier || (!nuut && !gestoor)) {
            if (foto != voor)
                return faal(QStringLiteral("a save that stored nothing changed: %1").arg(Verskil(voor, foto)));
            const QString t = tekste.join(QLatin1Char('|'));
            // The word that the athlete was moved to another team repeats
            // until the user chooses a team: it names where he is now.
            const bool geskuif = !tekste.isEmpty() && std::all_of(tekste.begin(), tekste.end(), [](const QString &x) { return Soort(x) == Geskuif; });
            if (!t.isEmpty() && !geskuif && t == m.weier && m.weierSel == v[i].sel && m.weierStand == stand)
                return faal(QStringLiteral("the same refusal again: %1").arg(t));
            m.weier = t;
            m.weierSel = v[i].sel;
            m.weierStand = stand;
            return;
        }
        // What is expected: the record as stored, the typed cells over it;
        // a new row's cells on a new record under the team's next number.
        Foto verwag = voor;
        Foto kry = foto;
        qint64 ry = atl.rowid;
        if (nuut) {
            const QList<qint64> nuwe = [&] {
                QList<qint64> l;
                for (qint64 k : foto.atl.keys())
                    if (!voor.atl.contains(k))
                        l << k;
                return l;
            }();
            if (nuwe.size() != 1)
                return faal(QStringLiteral("the save of a new row stored %1 athletes").arg(nuwe.size()));
            ry = nuwe.first();
            atlete[size_t(id)].rowid = ry;
            QStringList a = foto.atl.value(ry);
            const int nommer = voor.hoogste(m.span) + 1;
            if (a[aSpan].toInt() != m.span || a[aNommer].toInt() != nommer)
                return faal(QStringLiteral("the new athlete stored as %1/%2, not %3/%4")
                                .arg(a[aSpan], a[aNommer]).arg(m.span).arg(nommer));
            for (int c : {0, 1, 4, 8})
                if (a[VeldVan(c)] != getik.value(c).trimmed())
                    return faal(QStringLiteral("the new athlete's %1 is stored as '%2', typed '%3'")
                                    .arg(kAtlVelde[VeldVan(c)], a[VeldVan(c)], getik.value(c)));
            verwag.atl.insert(ry, a);
        } else {
            for (auto it = getik.cbegin(); it != getik.cend(); ++it)
                verwag.atl[ry][VeldVan(it.key())] = it.value();
        }
        // The typed entries: what the grid showed over what is stored.
        const int sleutelVoor = nuut ? -1 : voor.sleutel(ry);
        const int sleutel = foto.sleutel(ry);
        for (auto it = inskr.cbegin(); it != inskr.cend(); ++it) {
            const int tnom = it.key();
            const Ins &ins = it.value();
            for (qint64 e : voor.inskr(sleutelVoor, tnom).keys())
                verwag.ins.remove(e);
            const auto kryI = foto.inskr(sleutel, tnom);
            for (qint64 e : kryI.keys())
                kry.ins.remove(e);
            const bool was = !voor.inskr(sleutelVoor, tnom).isEmpty();
            const bool pbGetik = ins.nou.value(0) != ins.oorspr.value(0);
            const bool merkGetik = ins.nou.value(1) != ins.oorspr.value(1);
            const QString pb = pbGetik ? ins.nou.value(0) : was ? QStringLiteral("*") : QString();
            const QString merk = merkGetik ? ins.nou.value(1) : was ? QStringLiteral("x") : QString();
            const bool ingeskryf = !pb.isEmpty() || merk == QLatin1String("x");
            const QString item = QStringLiteral("%1's entry %2").arg(naam(id)).arg(tnom);
            if (ins.los || (ins.betwis && !(pbGetik && !pb.trimmed().isEmpty())))
                continue; // the other window wrote it: a mark may agree with what is stored
            if (!ingeskryf) {
                if (!kryI.isEmpty())
                    return faal(item + QStringLiteral(" is still stored after it was unmarked and saved"));
                continue;
            }
            if (kryI.size() != 1)
                return faal(item + QStringLiteral(" is stored %1 times").arg(kryI.size()));
            const QStringList e = kryI.first();
            if (pbGetik && !pb.trimmed().isEmpty() && e[iPB1] != pb.trimmed())
                return faal(item + QStringLiteral(" holds the seed time '%1', typed '%2'").arg(e[iPB1], pb));
            if (pbGetik && pb.trimmed().isEmpty() && e[iPB2] != QLatin1String("0"))
                return faal(item + QStringLiteral(" keeps the seed time '%1' cleared on screen").arg(e[iPB1]));
        }
        if (kry != verwag)
            return faal(QStringLiteral("the save stored other than the typing: %1").arg(Verskil(verwag, kry)));
        ++stand;
        m.lys.remove(id);
        m.inskr.clear();
        m.weier.clear();
    }

    void spanStoor(int i, const Foto &voor)
    {
        Beeld &m = v[i];
        skryf(i, QStringLiteral("Save team %1").arg(m.span));
        const QMap<QString, QString> kaste = m.kaste;
        const int span = m.span;
        const Beeld voorStap = m;
        p.vee();
        toets::Kry<QPushButton>(w(i), QStringLiteral("cmdSStoor"))->click();
        verfris(i);
        const QStringList tekste = p.tekste();
        bool geweier = false;
        for (const QString &t : tekste)
            geweier = geweier || Soort(t) == Inskrywing;
        m.kaste.clear();
        if (!geweier) {
            // The first team is shown after the save.
            grid::Grid *g = w(i)->spanne().flxSpan[1];
            const int eerste = g->rows() > 1 ? int(TeksGetal(g->text(1, 3))) : 0;
            if (eerste != span)
                m.laatVaar();
            m.span = eerste;
            m.sel = -1;
        }
        na(i, voor, {}, &voorStap);
        if (!fout.isEmpty())
            return;
        Foto verwag = voor;
        if (!geweier)
            for (auto it = verwag.spn.begin(); it != verwag.spn.end(); ++it)
                if (it->value(0).toInt() == span)
                    for (auto k = kaste.cbegin(); k != kaste.cend(); ++k)
                        (*it)[kSpnVelde.indexOf(k.key() == QLatin1String("txtTel") ? QStringLiteral("Tel") : QStringLiteral("Epos"))] =
                            k.value();
        if (foto != verwag)
            faal(QStringLiteral("the team save stored other than the typing: %1").arg(Verskil(verwag, foto)));
        if (!kaste.isEmpty() || foto != voor)
            ++stand;
    }

    // --- the checks --------------------------------------------------------------
    enum SoortTeks { Ander, Weg, Inskrywing, Geskuif, GeskuifGestoor };
    static SoortTeks Soort(const QString &t)
    {
        if (t.contains(QLatin1String("what you typed for him is stored there")) || t.contains(QLatin1String("is daar gestoor")))
            return GeskuifGestoor;
        if (t.contains(QLatin1String("stays on a new row of its own")) || t.contains(QLatin1String("staan op 'n nuwe ry van sy eie")))
            return Weg;
        if ((t.startsWith(QLatin1String("The entr")) || t.startsWith(QLatin1String("Die inskrywing")))
            && (t.contains(QLatin1String("still there")) || t.contains(QLatin1String("staan nog"))))
            return Inskrywing;
        if (t.contains(QLatin1String("was moved to the team")) || t.contains(QLatin1String("is intussen na die span")))
            return Geskuif;
        return Ander;
    }
    static QString Vraag(int i, const QString &wie, bool skuif)
    {
        if (skuif)
            return i ? QStringLiteral("Must %1 be moved?").arg(wie) : QStringLiteral("Moet %1 geskuif word?").arg(wie);
        return i ? QStringLiteral("Must %1 be deleted?").arg(wie) : QStringLiteral("Moet %1 geskraap word?").arg(wie);
    }

    static QString Verskil(const Foto &verwag, const Foto &kry)
    {
        QStringList l;
        const auto tabel = [&](const char *naam, const QMap<qint64, QStringList> &a, const QMap<qint64, QStringList> &b) {
            QSet<qint64> sleutels;
            for (qint64 k : a.keys())
                sleutels.insert(k);
            for (qint64 k : b.keys())
                sleutels.insert(k);
            for (qint64 k : sleutels)
                if (a.value(k) != b.value(k))
                    l << QStringLiteral("%1 row %2: expected [%3], stored [%4]")
                             .arg(QString::fromLatin1(naam))
                             .arg(k)
                             .arg(a.value(k).join(QLatin1Char('|')), b.value(k).join(QLatin1Char('|')));
        };
        tabel("Atld30", verwag.atl, kry.atl);
        tabel("Atld37", verwag.ins, kry.ins);
        tabel("Atld20", verwag.spn, kry.spn);
        return l.join(QStringLiteral("; "));
    }

    void ongewysig(const Foto &voor)
    {
        if (fout.isEmpty() && foto != voor)
            faal(QStringLiteral("a step that writes nothing changed: %1").arg(Verskil(voor, foto)));
    }

    // After an action in window i: its messages, what is stored now and
    // what became of the records typed for (doen() then checks what both
    // windows show).
    void na(int i, const Foto &voor, const QStringList &vrae = {}, const Beeld *voorStap = nullptr)
    {
        const Beeld was = voorStap ? *voorStap : v[i];
        QStringList tekste = p.tekste();
        for (const QString &t : tekste)
            if (t.contains(QLatin1String("elsewhere")) || t.contains(QLatin1String("elders")))
                return faal(QStringLiteral("message: ") + t);
        foto = leser.lees();
        for (const QString &vraag : vrae)
            if (!tekste.removeOne(vraag))
                return faal(QStringLiteral("the question '%1' was not asked: %2").arg(vraag, tekste.join(QLatin1Char('|'))));
        for (const QString &t : tekste) {
            skryf(i, QStringLiteral("message: ") + t);
            const SoortTeks s = Soort(t);
            if (s == Ander)
                return faal(QStringLiteral("unexpected message: ") + t);
            if (s == Inskrywing) {
                // Only a typed entry that was stored and is deleted now is
                // gone; one stored still moved with its athlete.
                bool weg = false;
                for (const Ins &ins : was.inskr)
                    for (qint64 e : ins.rekords)
                        weg = weg || !foto.ins.contains(e);
                if (!weg)
                    return faal(QStringLiteral("entries said deleted that are stored still, or none typed: ") + t);
            }
            if ((s == Geskuif || s == GeskuifGestoor) && was.geskuif.isEmpty())
                return faal(QStringLiteral("an athlete said moved that nobody typed for: ") + t);
        }
        nuweFoto(i, voor);
        if (!fout.isEmpty())
            return;
        omskakel(i, tekste, was);
    }

    // What the step stored, taken into the model: records gone, names
    // stored, entries the other window wrote, athletes moved away.
    void nuweFoto(int i, const Foto &voor)
    {
        // Nothing stored twice, no entry without its athlete.
        const QStringList dubbel = leser.kolom(QStringLiteral(
            "SELECT 'athlete ' || SpanNo || ' ' || Naam || ' ' || Van FROM Atld30 GROUP BY SpanNo, Naam, Van HAVING COUNT(*) > 1 "
            "UNION ALL SELECT 'number ' || SpanNo || '/' || nommer FROM Atld30 GROUP BY SpanNo, nommer HAVING COUNT(*) > 1 "
            "UNION ALL SELECT 'team ' || nommer FROM Atld20 GROUP BY nommer HAVING COUNT(*) > 1 "
            "UNION ALL SELECT 'entry ' || nommer || '/' || tnom FROM Atld37 GROUP BY nommer, tnom HAVING COUNT(*) > 1 "
            "UNION ALL SELECT 'entry without athlete ' || nommer || '/' || tnom FROM Atld37 WHERE NOT EXISTS "
            "(SELECT 1 FROM Atld30 WHERE SpanNo * 1000 + Atld30.nommer = Atld37.nommer)"));
        if (!dubbel.isEmpty())
            return faal(QStringLiteral("stored twice or lost: ") + dubbel.join(QStringLiteral(", ")));
        QHash<qint64, int> vanRy;
        for (int id = 0; id < int(atlete.size()); ++id)
            if (atlete[size_t(id)].rowid >= 0 && !atlete[size_t(id)].dood)
                vanRy.insert(atlete[size_t(id)].rowid, id);
        for (auto it = voor.atl.cbegin(); it != voor.atl.cend(); ++it)
            if (!foto.atl.contains(it.key()) && vanRy.contains(it.key()))
                atlete[size_t(vanRy.value(it.key()))].dood = true;
        for (auto it = foto.atl.cbegin(); it != foto.atl.cend(); ++it) {
            if (!voor.atl.contains(it.key()))
                continue; // a new record: its save names its row
            const int id = vanRy.value(it.key(), -1);
            if (id < 0)
                return faal(QStringLiteral("a record the walk does not know: %1").arg(it->join(QLatin1Char('|'))));
            noem(it->value(aNaam), id);
            const QStringList was = voor.atl.value(it.key());
            if (was.value(aSpan) != it->value(aSpan))
                for (int j : {0, 1})
                    if (j != i && v[j].span == was.value(aSpan).toInt()
                        && (v[j].lys.contains(id) || (v[j].inskrVan == id && !v[j].inskr.isEmpty())))
                        geskuif(j, id);
        }
        onthouInskr();
        // The stored entries each typed entry row showed.
        for (int j : {0, 1}) {
            if (v[j].inskrVan < 0 || atlete[size_t(v[j].inskrVan)].rowid < 0)
                continue;
            const qint64 ry = atlete[size_t(v[j].inskrVan)].rowid;
            for (auto it = v[j].inskr.begin(); it != v[j].inskr.end(); ++it)
                for (qint64 e : voor.inskr(voor.sleutel(ry), it.key()).keys())
                    it->rekords.insert(e);
        }
        // Entries the other window wrote under an item typed here.
        for (int j : {0, 1}) {
            if (j == i || v[j].inskr.isEmpty() || v[j].inskrVan < 0 || atlete[size_t(v[j].inskrVan)].rowid < 0)
                continue;
            const qint64 ry = atlete[size_t(v[j].inskrVan)].rowid;
            for (auto it = v[j].inskr.begin(); it != v[j].inskr.end(); ++it) {
                auto inhoud = [&](const Foto &f) {
                    QStringList l;
                    for (const QStringList &e : f.inskr(f.sleutel(ry), it.key()))
                        l << e.join(QLatin1Char('|'));
                    return l;
                };
                if (inhoud(voor) != inhoud(foto))
                    it->betwis = true;
            }
        }
    }

    // Typing for a record the program deleted meanwhile moves onto a new
    // row of its own at the window's next refill, which says so.
    void omskakel(int i, const QStringList &tekste, const Beeld &was)
    {
        Beeld &m = v[i];
        QSet<int> getik(m.lys.keyBegin(), m.lys.keyEnd());
        if (m.inskrVan >= 0 && !m.inskr.isEmpty())
            getik.insert(m.inskrVan);
        int omgeskakel = 0;
        for (int id : getik) {
            if (!atlete[size_t(id)].dood || atlete[size_t(id)].rowid < 0)
                continue;
            const int r = ryVan(i, id);
            if (r < 1 || !nuweRy(i, r))
                continue;
            ++omgeskakel;
            atlete.push_back({});
            const int y = int(atlete.size()) - 1;
            noem(Lys(w(i))->text(r, 0), y);
            m.lys.remove(id);
            for (int c : kRyKolomme)
                m.lys[y][c] = Lys(w(i))->text(r, c);
            skryf(i, QStringLiteral("%1's typing kept on a new row").arg(Lys(w(i))->text(r, 0)));
            if (m.sel == id)
                m.sel = y;
            if (m.inskrVan == id) {
                m.inskrVan = -1;
                m.inskr.clear();
            }
            // Where the entry grid showed his entries, they are all typing
            // now, which the row's save enters anew.
            if (Lys(w(i))->row() == r) {
                m.inskrVan = y;
                m.inskr.clear();
                grid::Grid *g = Items(w(i));
                for (int e = 1; e < g->rows(); ++e) {
                    const QStringList selle{g->text(e, 0), g->text(e, 16)};
                    if (selle != QStringList{QString(), QString()})
                        {
                        Ins ins;
                        ins.oorspr = {QString(), QString()};
                        ins.nou = selle;
                        m.inskr.insert(int(TeksGetal(g->text(e, 12))), ins);
                    }
                }
            }
        }
        int gese = 0;
        for (const QString &t : tekste)
            gese += Soort(t) == Weg;
        // A word with no row kept: the step itself dropped that typing after
        // the refill (a team save shows the first team).
        bool wasGetik = false;
        for (auto it = was.lys.keyBegin(); it != was.lys.keyEnd(); ++it)
            wasGetik = wasGetik || atlete[size_t(*it)].dood;
        wasGetik = wasGetik || (was.inskrVan >= 0 && !was.inskr.isEmpty() && atlete[size_t(was.inskrVan)].dood);
        if (omgeskakel > 0 && gese == 0)
            faal(QStringLiteral("typing moved onto a new row without a word"));
        else if (gese > 0 && omgeskakel == 0 && !wasGetik)
            faal(QStringLiteral("a record said gone with no typing of it kept"));
    }

    // What window j shows: its team, every typing on the row it was typed
    // on, the selection and its entries, the team's boxes.
    void kykNa(int j)
    {
        if (!fout.isEmpty())
            return;
        HoofVenster *h = w(j);
        Beeld &m = v[j];
        if (h->HuidigeSpan != m.span)
            return faal(QStringLiteral("%1 shows team %2, not %3").arg(Wie(j)).arg(h->HuidigeSpan).arg(m.span));
        grid::Grid *l = Lys(h);
        QSet<int> gesien;
        for (int r = 1; r < l->rows(); ++r) {
            const int id = ident(j, r);
            if (id < 0)
                return faal(QStringLiteral("%1 lists an athlete nobody stored or typed: %2").arg(Wie(j), l->text(r, 0)));
            if (gesien.contains(id))
                return faal(QStringLiteral("%1 lists %2 twice").arg(Wie(j), l->text(r, 0)));
            gesien.insert(id);
        }
        for (auto it = m.lys.cbegin(); it != m.lys.cend(); ++it) {
            const int r = ryVan(j, it.key());
            if (r < 1)
                return faal(QStringLiteral("%1 lost the typing of %2").arg(Wie(j), naam(it.key())));
            for (auto c = it->cbegin(); c != it->cend(); ++c)
                if (l->text(r, c.key()) != c.value())
                    return faal(QStringLiteral("%1 shows '%2' in column %3 of %4, typed '%5'")
                                    .arg(Wie(j), l->text(r, c.key()))
                                    .arg(c.key())
                                    .arg(naam(it.key()), c.value()));
        }
        const int sel = skermSel(j);
        if (m.sel < 0)
            kies(j, sel);
        else if (sel != m.sel)
            return faal(QStringLiteral("%1 selects %2, not %3").arg(Wie(j), sel >= 0 ? naam(sel) : QStringLiteral("nobody"), naam(m.sel)));
        if (!m.inskr.isEmpty()) {
            if (m.inskrVan != sel)
                return faal(QStringLiteral("%1's entries typed for %2 while %3 is selected").arg(Wie(j), naam(m.inskrVan), naam(sel)));
            for (auto it = m.inskr.cbegin(); it != m.inskr.cend(); ++it) {
                if (it->los)
                    continue;
                const QStringList selle = inskrSelle(j, it.key());
                if (selle.isEmpty())
                    return faal(QStringLiteral("%1 lost the entry row %2").arg(Wie(j)).arg(it.key()));
                // The cells typed; the others show what is stored.
                const bool pbGetik = it->nou.value(0) != it->oorspr.value(0);
                const bool merkGetik = it->nou.value(1) != it->oorspr.value(1) && !it->betwis;
                if ((pbGetik && selle[0] != it->nou[0]) || (merkGetik && selle[1] != it->nou[1]))
                    return faal(QStringLiteral("%1 shows the entry %2 of %3 as [%4], typed [%5]")
                                    .arg(Wie(j))
                                    .arg(it.key())
                                    .arg(naam(sel), selle.join(QLatin1Char('|')), it->nou.join(QLatin1Char('|'))));
            }
        }
        for (auto it = m.kaste.cbegin(); it != m.kaste.cend(); ++it)
            if (toets::Kry<QLineEdit>(h, it.key())->text() != it.value())
                return faal(QStringLiteral("%1's %2 shows '%3', typed '%4'")
                                .arg(Wie(j), it.key(), toets::Kry<QLineEdit>(h, it.key())->text(), it.value()));
    }

    // After a team click the list shows the team as stored, with the rows
    // kept for typing.
    void lysSoosGestoor(int i)
    {
        if (!fout.isEmpty())
            return;
        QSet<int> verwag, kry;
        for (int id = 0; id < int(atlete.size()); ++id) {
            const Atl &a = atlete[size_t(id)];
            if (a.rowid >= 0 && !a.dood && foto.atl.value(a.rowid).value(aSpan).toInt() == v[i].span)
                verwag.insert(id);
        }
        for (int r = 1; r < Lys(w(i))->rows(); ++r) {
            const int id = ident(i, r);
            const Atl &a = atlete[size_t(id)];
            if (nuweRy(i, r) && a.rowid < 0 && v[i].lys.contains(id))
                continue;
            if (!nuweRy(i, r) && a.rowid >= 0 && !a.dood && v[i].geskuif.contains(id)
                && foto.atl.value(a.rowid).value(aSpan).toInt() != v[i].span)
                continue; // kept for the typing of an athlete moved away
            kry.insert(id);
        }
        if (kry != verwag) {
            QStringList k, v2;
            for (int id : kry)
                k << naam(id);
            for (int id : verwag)
                v2 << naam(id);
            faal(QStringLiteral("%1's list of team %2 is not what is stored: lists %3, stored %4")
                     .arg(Wie(i))
                     .arg(v[i].span)
                     .arg(k.join(QLatin1Char(',')), v2.join(QLatin1Char(','))));
        }
    }
};

// The kind of a failure: its text up to the first colon, without numbers
// and window names.
QString Handtekening(const QString &fout)
{
    QString t = fout.section(QLatin1Char('\n'), 0, 0).section(QStringLiteral(": "), 1, 1);
    t.remove(QRegularExpression(QStringLiteral("[0-9]|afr|eng")));
    return t;
}

QString Speel(quint32 saad, const QList<Stap> &lys)
{
    ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Klein);
    Loop l(p, saad);
    l.speel(lys);
    return l.fout;
}

// The steps of a failing walk cut down, a run of steps at a time, while
// the walk still fails the same way; gives the failure of the shortest.
QString Krimp(quint32 saad, QList<Stap> lys, QString fout)
{
    const QString soort = Handtekening(fout);
    for (int stuk = std::max(1, int(lys.size()) / 2); stuk >= 1; stuk /= 2) {
        for (int by = int(lys.size()) - stuk; by >= 0; by -= stuk) {
            QList<Stap> korter = lys;
            korter.remove(by, stuk);
            const QString f = Speel(saad, korter);
            if (!f.isEmpty() && Handtekening(f) == soort) {
                lys = korter;
                fout = f;
                by = std::min(by, int(lys.size()));
            }
        }
    }
    return QStringLiteral("reduced to %1 steps: ").arg(lys.size()) + fout;
}

int Getal(const char *naam, int verstek)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(naam, &ok);
    return ok ? n : verstek;
}

} // namespace

class TstLessenaarLoop : public QObject {
    Q_OBJECT
private slots:
    // Eli's 100m seed time typed here; the other window moves him to Twee
    // with his entries. His entry was not deleted: the click on his row
    // says nothing, and the save names the team he is in now. His 100m
    // stays stored once, under his new key.
    void geskuifdeInskrywing_data() { Tale(); }
    void geskuifdeInskrywing()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Klein);
        HoofVenster *w = Venster(p, taal);
        HoofVenster *a = Ander(p, taal);
        hulp::KiesSpan(w, kDrie);
        KiesAtleet(w, QStringLiteral("Eli"));
        Items(w)->editCell(RyVanItem(Items(w), Item100()), 0, QStringLiteral("12.40"));
        hulp::KiesSpan(a, kDrie);
        KiesAtleet(a, QStringLiteral("Eli"));
        Knop(a, QStringLiteral("cmdTeamMove"))->click();
        KliekSpan(a, kSpan2, 0);
        Knop(a, QStringLiteral("cmdTeamMove"))->click();
        p.vee();
        KiesAtleet(w, QStringLiteral("Eli"));
        QCOMPARE(p.tekste(), QStringList());
        QCOMPARE(Stoor(p, w), taal ? QStringLiteral("Eli Ee was moved to the team Twee meanwhile; choose that team to work with "
                                                    "the athlete. Nothing was changed.")
                                   : QStringLiteral("Eli Ee is intussen na die span Twee geskuif; kies daardie span om met die "
                                                    "atleet te werk. Niks is verander nie."));
        QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT group_concat(nommer || '/' || PB1) FROM Atld37 WHERE tnom = ? AND nommer > ?"),
                        {Item100(), AtleetSleutel(kSpan2, 1)})
                     .toString(),
                 QStringLiteral("%1/12.90").arg(AtleetSleutel(kSpan2, 3)));
    }

    // Eli moved from Drie to Twee and back to Drie, which lists nobody
    // else now: his row is the current row, and the entry grid shows his
    // stored 100m. The seed time typed over it is stored by the save,
    // without a word.
    void skuifNaLeeSpan_data() { Tale(); }
    void skuifNaLeeSpan()
    {
        QFETCH(int, taal);
        ProgramLoop p(suite::Inhoud::Voorbeeld, taal, Klein);
        HoofVenster *w = Venster(p, taal);
        for (const int span : {kDrie, kSpan2}) {
            hulp::KiesSpan(w, span);
            KiesAtleet(w, QStringLiteral("Eli"));
            Knop(w, QStringLiteral("cmdTeamMove"))->click();
            KliekSpan(w, span == kDrie ? kSpan2 : kDrie, 0);
            Knop(w, QStringLiteral("cmdTeamMove"))->click();
        }
        QCOMPARE(Lys(w)->rows(), 2);
        QCOMPARE(Lys(w)->row(), 1);
        QCOMPARE(Tab(w).HuidigeAtleet(), AtleetSleutel(kDrie, 1));
        const int i = RyVanItem(Items(w), Item100());
        QCOMPARE(Items(w)->text(i, 0) + QLatin1Char('|') + Items(w)->text(i, 16), QStringLiteral("12.90|x"));
        Items(w)->editCell(i, 0, QStringLiteral("12.40"));
        QCOMPARE(Stoor(p, w), QString());
        QCOMPARE(Waarde(p.gids(), QStringLiteral("SELECT group_concat(nommer || '/' || PB1) FROM Atld37 WHERE tnom = ? AND nommer >= ?"),
                        {Item100(), AtleetSleutel(kDrie, 0)})
                     .toString(),
                 QStringLiteral("%1/12.40").arg(AtleetSleutel(kDrie, 1)));
    }

    // The walk, for a few seeds (LESSENAARLOOP_SAAD and _STAPPE replay one).
    void loop_data()
    {
        QTest::addColumn<quint32>("saad");
        QTest::addColumn<int>("stappe");
        const int stappe = Getal("LESSENAARLOOP_STAPPE", 300);
        if (const int saad = Getal("LESSENAARLOOP_SAAD", 0); saad > 0) {
            QTest::addRow("seed %d", saad) << quint32(saad) << stappe;
            return;
        }
        for (quint32 saad : {4u, 13u, 20u})
            QTest::addRow("seed %u", saad) << saad << stappe;
    }
    void loop()
    {
        QFETCH(quint32, saad);
        QFETCH(int, stappe);
        QString fout;
        QList<Stap> lys;
        {
            ProgramLoop p(suite::Inhoud::Voorbeeld, 0, Klein);
            Loop l(p, saad);
            l.loop(stappe);
            fout = l.fout;
            lys = l.stappe;
            if (Getal("LESSENAARLOOP_LOG", 0) > 0)
                fprintf(stderr, "%s\n", qPrintable(l.log.join(QLatin1Char('\n'))));
        }
        // With LESSENAARLOOP_KRIMP set, a failing walk is cut down to the
        // fewest steps that still fail the same way.
        if (!fout.isEmpty() && Getal("LESSENAARLOOP_KRIMP", 0) > 0)
            fout = Krimp(saad, lys, fout);
        // The whole step list goes to stderr: a test message is cut short.
        if (!fout.isEmpty())
            fprintf(stderr, "%s\n", qPrintable(fout));
        QVERIFY2(fout.isEmpty(), qPrintable(fout.section(QLatin1Char('\n'), 0, 0)));
    }
};

QTEST_MAIN(TstLessenaarLoop)
#include "tst_lessenaarloop.moc"
