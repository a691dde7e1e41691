#include "draw/loting.h"

#include "app/venster.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace {

// The draw grid's columns: headers (Afrikaans, English), widths in twips
// (Afrikaans, English) and whether the column is hidden.
struct Kolom {
    const char *af;
    const char *en;
    int wAf;
    int wEn;
    bool versteek;
};

const Kolom kKolomme[13] = {
    {"Naam", "Name", 1110, 1125, false},
    {"Van", "Surname", 1320, 1185, false},
    {"Span", "Team", 660, 735, false},
    {"Udn", "Heat", 405, 555, false},
    {"Baan", "Track", 510, 615, false},
    {"VN", "LN", 345, 390, false},
    {"Verwysing", "Verwysing", 960, 960, true},
    {"Spno", "Spno", 630, 630, true},
    {"Nommer", "Nommer", 735, 735, true},
    {"Vlak", "Level", 780, 690, false},
    {"PB ", "PB", 1035, 1020, false},
    {"pb2", "", 960, 960, true},
    {"PB2", "PB2", 960, 960, true},
};

// Round labels of the draw grid; "" for a code without one. The English
// window names the multi-events in full; every other label is the item
// list's.
QString LysVlakTeks(int kode, int taal)
{
    if (taal != 0) {
        switch (kode) {
        case 5: return QStringLiteral("Pen");
        case 7: return QStringLiteral("Hep");
        case 8: return QStringLiteral("Oct");
        case 10: return QStringLiteral("Dec");
        default: break;
        }
    }
    return VlakKort(kode, taal);
}

// The entries and the relay entries of one item, as the draw list reads
// them.
const QString kItemInskr = QStringLiteral("Select * from Atld37 Where Tnom = ? Order by Nommer, Uvlak");
const QString kItemAflos = QStringLiteral("Select * from Atld28 Where Tnom = ? Order by Nommer, Tnom");

// A cell text shown on one line: a tab (from an older file) shows as a blank.
QString Sel(const QString &t)
{
    QString s = t;
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return s;
}

// The rows of a grid below its header, each as its cells.
std::vector<QStringList> LeesRye(grid::Grid *f)
{
    std::vector<QStringList> rye;
    const int n = f->rows();
    const int kolomme = f->cols();
    rye.reserve(size_t(std::max(0, n - 1)));
    for (int r = 1; r < n; ++r) {
        QStringList c = f->rowCells(r);
        while (c.size() < kolomme)
            c << QString();
        rye.push_back(std::move(c));
    }
    return rye;
}

void SkryfRye(grid::Grid *f, const std::vector<QStringList> &rye)
{
    f->clearRows();
    for (const QStringList &c : rye)
        f->addItem(c);
}

double Getal(const QStringList &c, int kol)
{
    return kol < c.size() ? TeksGetal(c.at(kol)) : 0;
}

// Puts rows in the order of their keys (stable), each key worked out once.
template <typename Sleutel, typename Minder>
void SorteerVolgens(std::vector<QStringList> &rye, Sleutel sleutel, Minder minder)
{
    using K = decltype(sleutel(rye.front()));
    std::vector<std::pair<K, int>> k;
    k.reserve(rye.size());
    for (int i = 0; i < int(rye.size()); ++i)
        k.emplace_back(sleutel(rye[size_t(i)]), i);
    std::stable_sort(k.begin(), k.end(), [&](const auto &a, const auto &b) { return minder(a.first, b.first); });
    std::vector<QStringList> uit;
    uit.reserve(rye.size());
    for (const auto &e : k)
        uit.push_back(std::move(rye[size_t(e.second)]));
    rye.swap(uit);
}

// Draw-list order: round code descending, then heat, then lane, as numbers.
void SorteerLotingOrde(std::vector<QStringList> &rye)
{
    if (rye.size() < 2)
        return;
    struct K {
        double vlak, lopie, baan;
    };
    SorteerVolgens(
        rye,
        [](const QStringList &c) {
            return K{Getal(c, LotingBlad::kVlak), Getal(c, LotingBlad::kLopie), Getal(c, LotingBlad::kBaan)};
        },
        [](const K &a, const K &b) {
            if (a.vlak != b.vlak)
                return a.vlak > b.vlak;
            if (a.lopie != b.lopie)
                return a.lopie < b.lopie;
            return a.baan < b.baan;
        });
}

// Holds a grid's redraw while a fill runs.
struct HouRedraw {
    grid::Grid *f;
    explicit HouRedraw(grid::Grid *g) : f(g) { f->setRedraw(false); }
    ~HouRedraw() { f->setRedraw(true); }
};

} // namespace

double loting::PBWaarde(const QString &pb1, const QString &pb2)
{
    const double v = TeksGetal(pb2);
    if (v > 0)
        return v;
    const PBInvoer t = LeesPB(pb1, false, 0);
    if (t.ok())
        return t.pb.PB2;
    const double oud = LeesPBTyd(pb1.trimmed(), false, 0).PB2;
    return oud > 0 ? oud : TeksGetal(pb1);
}

// The teams and athletes that the draw list names, by number.
struct LotingBlad::Kas {
    struct Span {
        QString naam, afkort;
    };
    struct Atleet {
        QString naam, van, bnom;
    };
    // A field of an entry kept small (9 bytes, packed): a whole or real
    // number as such, any other value as its text in the list's texts.
#pragma pack(push, 1)
    struct Veld {
        union {
            qint64 heel;
            double reel;
            size_t teks;
        };
        enum : quint8 { Niks, Heel, Reel, Teks } soort = Niks;
    };
#pragma pack(pop)
    // An entry of the draw list as its item's own query gives it: the
    // fields as the file holds them.
    struct Inskrywing {
        qint64 ry = 0;     // row identity
        qint64 nommer = 0; // athlete key, or team number of a relay entry
        Veld uvlak, been, baan, pb1, pb2;
    };
    QHash<int, Span> spanne;
    QHash<int, Atleet> atlete; // by AtleetSleutel
    // Every entry and relay entry, each item's together in the order of its
    // own query, and where each item's lie in the list; filled only for a
    // run that reads them once.
    struct Lys {
        std::vector<Inskrywing> rye;
        std::vector<QString> tekste;
        QHash<QString, size_t> teksNo; // while the list is read: a text's place in tekste
        QHash<qint64, std::pair<size_t, size_t>> items; // item number -> [begin, end)
        // The entries of an item (none when it has none).
        std::pair<const Inskrywing *, const Inskrywing *> van(qint64 tnom) const
        {
            const auto i = items.constFind(tnom);
            if (i == items.cend())
                return {nullptr, nullptr};
            return {rye.data() + i->first, rye.data() + i->second};
        }
        Veld veld(const QVariant &v)
        {
            Veld f;
            if (v.isNull()) {
                f.soort = Veld::Niks;
            } else if (v.typeId() == QMetaType::LongLong) {
                f.soort = Veld::Heel;
                f.heel = v.toLongLong();
            } else if (v.typeId() == QMetaType::Double) {
                f.soort = Veld::Reel;
                f.reel = v.toDouble();
            } else {
                // Each text once: most are alike ("0" seed times).
                f.soort = Veld::Teks;
                const QString t = v.toString();
                auto i = teksNo.constFind(t);
                if (i == teksNo.cend()) {
                    i = teksNo.insert(t, tekste.size());
                    tekste.push_back(t);
                }
                f.teks = *i;
            }
            return f;
        }
        // A field's text as a recordset gives it ("" for Null).
        QString teks(const Veld &f) const
        {
            switch (f.soort) {
            case Veld::Niks: return QString();
            case Veld::Heel: return QVariant(f.heel).toString();
            case Veld::Reel: return QVariant(f.reel).toString();
            case Veld::Teks: return tekste[f.teks];
            }
            return QString();
        }
    };
    bool metInskrywings = false;
    Lys inskrywings, aflosse;

    // Runs a read query; a failure is the file's error.
    static QSqlQuery Vra(db::Database &d, const QString &sql, const QVariantList &params = {})
    {
        QSqlQuery q(d.sql());
        q.setForwardOnly(true);
        if (!d.prepare(q, sql))
            d.fail(q, sql);
        for (const QVariant &p : params)
            q.addBindValue(p);
        if (!d.run(q))
            d.fail(q, QString());
        return q;
    }
    void leesSpanne(db::Database &d)
    {
        QSqlQuery q = Vra(d, QStringLiteral("Select nommer, Naam, Afkort from Atld20 Order by Naam"));
        while (q.next()) {
            const int n = GetalHeel(std::round(q.value(0).toDouble()));
            if (!spanne.contains(n))
                spanne.insert(n, {q.value(1).toString(), q.value(2).toString()});
        }
    }
    void voegBy(const QSqlQuery &q, int sleutel)
    {
        if (!atlete.contains(sleutel))
            atlete.insert(sleutel, {q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    }
    // The athletes entered for one item.
    void leesAtlete(db::Database &d, int tnom)
    {
        QSqlQuery q = Vra(d,
            QStringLiteral("Select CAST(e.nommer AS INTEGER) AS sleutel, a.Naam, a.Van, a.Bnom "
                           "From Atld37 e Join Atld30 a On a.SpanNo = CAST(e.nommer AS INTEGER) / 1000 "
                           "And a.nommer = CAST(e.nommer AS INTEGER) - 1000 * (CAST(e.nommer AS INTEGER) / 1000) "
                           "Where e.tnom = ? Order by a.Span, a.SM, a.Van, a.Naam, a.Oud"),
            {tnom});
        while (q.next())
            voegBy(q, q.value(0).toInt());
    }
    // Every entry (Atld37) and relay entry (Atld28) in one read of each,
    // grouped by the item number that "Where Tnom = ?" matches, in the order
    // of that query: athlete (team) key, then round, then as they were
    // added.
    void leesInskrywings(db::Database &d)
    {
        auto lees = [&](const QString &tabel, const QString &orde, Lys &na) {
            QSqlQuery n = Vra(d, QStringLiteral("Select count(*) from ") + tabel);
            if (n.next())
                na.rye.reserve(size_t(std::max<qint64>(0, n.value(0).toLongLong())));
            n.finish();
            QSqlQuery q = Vra(d, QStringLiteral("Select rowid, nommer, Uvlak, Been, Baan, PB1, PB2, tnom from ") + tabel
                                     + QStringLiteral(" Order by ") + orde);
            while (q.next()) {
                const QVariant t = q.value(7);
                const int soort = t.typeId();
                if (t.isNull() || soort == QMetaType::QString || soort == QMetaType::QByteArray)
                    continue; // no whole number: no item's query takes it
                bool ok = false;
                const double tnom = t.toDouble(&ok);
                if (!ok || tnom != std::floor(tnom) || std::abs(tnom) > 2e9)
                    continue;
                // The rows come by item number: an item's lie together.
                auto i = na.items.find(qint64(tnom));
                if (i == na.items.end())
                    i = na.items.insert(qint64(tnom), {na.rye.size(), na.rye.size()});
                na.rye.push_back({q.value(0).toLongLong(), Heel(q.value(1)), na.veld(q.value(2)), na.veld(q.value(3)),
                                  na.veld(q.value(4)), na.veld(q.value(5)), na.veld(q.value(6))});
                i->second = na.rye.size();
            }
            na.teksNo = {};
        };
        lees(QStringLiteral("Atld37"), QStringLiteral("tnom, nommer, Uvlak, rowid"), inskrywings);
        lees(QStringLiteral("Atld28"), QStringLiteral("tnom, nommer, rowid"), aflosse);
        metInskrywings = true;
    }
    // A field as a recordset reads it as a whole number (0 for Null or what
    // is no number).
    static qint64 Heel(const QVariant &v)
    {
        if (v.isNull())
            return 0;
        bool ok = false;
        const double d = v.toDouble(&ok);
        qint64 n = 0;
        return ok && db::roundWhole(d, n) ? n : 0;
    }
    // Every athlete.
    void leesAlleAtlete(db::Database &d)
    {
        QSqlQuery q = Vra(d, QStringLiteral("Select SpanNo, Naam, Van, Bnom, nommer from Atld30 "
                                            "Order by Span, SM, Van, Naam, Oud"));
        while (q.next()) {
            const qint64 nommer = GetalHeel(std::round(q.value(4).toDouble()));
            if (nommer < 0 || nommer >= 1000)
                continue; // no key can name it
            voegBy(q, AtleetSleutel(GetalHeel(std::round(q.value(0).toDouble())), int(nommer)));
        }
    }
};

// --- building the tab -------------------------------------------------------

LotingBlad::LotingBlad(HoofVenster &venster) : Blad(venster)
{
    m_toeval.seed(20270220u);
    bouBlad();
    stelTekste();
    stelLysKolomme();
    // The documents read the draw list of the current item: before one is
    // built, the list takes in what is stored (unless it holds a draw not
    // stored). Only in the window shown: a load sets the program-wide values
    // of the current item, and the hidden window's list is read again when
    // it is shown.
    NeemOokIn(this, [this] {
        if (w.isVisible())
            Verfris();
    });
}

LotingBlad::~LotingBlad() = default;

QRect LotingBlad::KnopPlek(int ry, int kol)
{
    return QRect(120 + kol * 1920, 300 + ry * 560, 1800, 450);
}

void LotingBlad::PlaasKnop(QWidget *knop, int raam, int ry, int kol)
{
    knop->setParent(FraTipe[raam]);
    const QRect p = KnopPlek(ry, kol);
    Plaas(knop, p.x(), p.y(), p.width(), p.height());
    knop->show();
}

void LotingBlad::bouBlad()
{
    QWidget *b = w.blad(2);
    // Left: the item list; middle: the draw grid, the progress bar and the
    // two button frames; right: lanes, round switch, method and frame switch.
    // The rectangle right of x 12600 below y 4500 belongs to the card options
    // and the font size.
    flxILys = Noem(new grid::Grid(b), QStringLiteral("flxILys"));
    Plaas(flxILys, 120, 120, 4320, 7980);
    flxAtlete = Noem(new grid::Grid(b), QStringLiteral("flxAtlete"));
    Plaas(flxAtlete, 4560, 120, 6600, 5160);
    pbarLoot = Noem(new QProgressBar(b), QStringLiteral("pbarLoot"));
    Plaas(pbarLoot, 4560, 5340, 6600, 240);
    pbarLoot->hide();

    for (int i = 0; i < 2; ++i) {
        FraTipe[i] = Noem(new QGroupBox(b), QStringLiteral("FraTipe(%1)").arg(i));
        Plaas(FraTipe[i], 4560, 5640, 7800, 2460);
    }
    FraTipe[1]->hide();

    auto knop = [&](int raam, int ry, int kol, const QString &naam) {
        auto *k = Noem(new QPushButton(FraTipe[raam]), naam);
        const QRect p = KnopPlek(ry, kol);
        Plaas(k, p.x(), p.y(), p.width(), p.height());
        return k;
    };
    cmdVeld = knop(0, 0, 0, QStringLiteral("cmdVeld"));
    cmdBaan = knop(0, 0, 1, QStringLiteral("cmdBaan"));
    cmdMerk = knop(0, 0, 2, QStringLiteral("cmdMerk"));
    cmdAloot = knop(0, 0, 3, QStringLiteral("cmdAloot"));
    cmdLoot = knop(1, 0, 0, QStringLiteral("cmdLoot"));
    cmdStoor1 = knop(1, 0, 1, QStringLiteral("cmdStoor(1)"));
    cmdLSort = knop(1, 0, 2, QStringLiteral("cmdLSort"));
    cmdSkraap1 = knop(1, 0, 3, QStringLiteral("cmdSkraap(1)"));
    cmdAtlete = knop(1, 1, 1, QStringLiteral("cmdAtlete"));

    lblBane = Noem(new QLabel(b), QStringLiteral("lblBane"));
    Plaas(lblBane, 11340, 180, 1740, 255);
    txtBane = Noem(new QLineEdit(b), QStringLiteral("txtBane"));
    Plaas(txtBane, 13140, 120, 720, 315);
    lblAantal = Noem(new QLabel(b), QStringLiteral("lblAantal"));
    Plaas(lblAantal, 13980, 180, 600, 255);
    lblAtleteTeks = Noem(new QLabel(b), QStringLiteral("lblAtleteTeks"));
    Plaas(lblAtleteTeks, 14640, 180, 780, 255);
    lblAtleteTeks->setVisible(en());
    chkForseer = Noem(new QCheckBox(b), QStringLiteral("chkForseer"));
    Plaas(chkForseer, 11340, 540, 4020, 285);
    chkVlak = Noem(new QCheckBox(b), QStringLiteral("chkVlak"));
    Plaas(chkVlak, 11340, 870, 4020, 285);

    fraMetode = Noem(new QGroupBox(b), QStringLiteral("fraMetode"));
    Plaas(fraMetode, 11280, 1260, 3000, 1320);
    for (int i = 0; i < 3; ++i) {
        optMetode[i] = Noem(new QRadioButton(fraMetode), QStringLiteral("optMetode(%1)").arg(i));
        Plaas(optMetode[i], 120, 300 + i * 330, 2760, 285);
    }
    // The window's design selects option 1; the load selects option 0.
    optMetode[1]->setChecked(true);

    cmdHuidig = Noem(new QPushButton(b), QStringLiteral("cmdHuidig"));
    Plaas(cmdHuidig, 11280, 2760, 1860, 450);

    connect(flxILys, &grid::Grid::click, this, &LotingBlad::klikItemLys);
    connect(flxILys, &grid::Grid::rowColChange, this, &LotingBlad::ryItemLys);
    connect(cmdVeld, &QPushButton::clicked, this, &LotingBlad::MerkVeld);
    connect(cmdBaan, &QPushButton::clicked, this, &LotingBlad::MerkBaan);
    connect(cmdMerk, &QPushButton::clicked, this, &LotingBlad::MerkAlles);
    connect(cmdHuidig, &QPushButton::clicked, this, &LotingBlad::WisselRaam);
    connect(cmdAloot, &QPushButton::clicked, this, &LotingBlad::LootAlles);
    connect(cmdLoot, &QPushButton::clicked, this, [this] { Loot(); });
    connect(cmdLSort, &QPushButton::clicked, this, &LotingBlad::SorteerLys);
    connect(cmdStoor1, &QPushButton::clicked, this, &LotingBlad::StoorLoting);
    connect(cmdSkraap1, &QPushButton::clicked, this, &LotingBlad::SkraapUitLoting);
    connect(cmdAtlete, &QPushButton::clicked, this, &LotingBlad::klikAtlete);
}

void LotingBlad::stelTekste()
{
    auto stel = [](QAbstractButton *k, const QString &teks, const QString &wenk) {
        k->setText(teks);
        k->setToolTip(wenk);
    };
    FraTipe[0]->setTitle(T("Alle items", "All Events"));
    FraTipe[1]->setTitle(T("Enkel item", "Single Event"));
    stel(cmdVeld, T("Merk &Veld Items", "Mark Field Events"), T("Merk alle veld items", "Mark all field events"));
    stel(cmdBaan, T("Merk &Baan Items", "Mark Track Events"), T("Merk alle baan items", "Mark all track events"));
    stel(cmdMerk, T("Merk &alle items", "Mark all Events"),
         T("Merk/Verwyder merke vir alle items", "Mark/Unmark all events"));
    stel(cmdHuidig, T("Alle/Enkel", "All/Single"),
         T("Kies tussen enkel item loting of groep item loting", "Select single event or multi event handling"));
    stel(cmdAloot, T("L&oot en Stoor items", "Draw and Save"),
         T("Loot alle gemerkte items en stoor die resultate", "Draw all selected events and save the results"));
    stel(cmdLoot, T("&Loot", "Draw"),
         T("Loot die item volgens die opsies gekies", "Draw the current event using the selected method"));
    stel(cmdLSort, T("&Sorteer", "Sort"), T("Sorteer atlete in loting orde", "Sort athletes in the modified draw order"));
    stel(cmdStoor1, T("S&toor", "Save"), T("Stoor die loting wat vetoon word", "Save the displayed draw order"));
    stel(cmdSkraap1, T("S&kraap", "Delete"),
         T("Verwyder die atleet uit die lotingslys", "Delete an athlete from the draw list"));
    stel(cmdAtlete, T("Alle atlete ingeskryf", "All Athletes Entered"),
         T("Lees atlete ingeskryf vir die item", "Select the athletes to be included in the list"));
    lblBane->setText(T("Bane per uitdun", "Tracks per heat"));
    txtBane->setToolTip(T("Aantal bane wat gebruik sal word vir die loting",
                          "Number of tracks/placings to be used for this draw"));
    stel(chkForseer, T("Gebruik vir alle items", "Use for all events"),
         T("Forseer gewysigde aantal bane vir alle gemerkte items",
           "Use the displayed number for all events (ignore settngs)"));
    stel(chkVlak, T("Atlete op alle vlakke", "Athletes on all levels"),
         T("Ignoreer vlakke van items", "Ignore event levels"));
    lblAtleteTeks->setText(QStringLiteral("Athletes"));
    fraMetode->setTitle(T(" Loot Metode ", " Draw Method "));
    stel(optMetode[0], T("Willekeurig", "Random"),
         T("Volgorde volgens 'n kansgetal generator", "Use a random generator to alocate lanes"));
    stel(optMetode[1], T("Spanrotasie", "Team Rotation"),
         T("Item 1 is willekeurig en danaarna word bane geroteer ",
           "Event 1 is placed at random and then lane adjustment is done for all other events"));
    stel(optMetode[2], T("PB plasing", "PB Placing"),
         T("Atlete met BP data word eerste geplaas en daarna willekeurig",
           "Athletes with PB data is placed first and then all others at random"));
}

void LotingBlad::stelLysKolomme()
{
    grid::Grid *f = flxAtlete;
    HouRedraw hou(f);
    f->setCols(13);
    f->setFixedRows(1);
    f->setRows(1);
    for (int c = 0; c < 13; ++c) {
        // Hidden columns carry the Afrikaans header in both windows.
        const Kolom &k = kKolomme[c];
        f->setText(0, c, k.versteek && c != kPB2 ? QString::fromUtf8(k.af) : T(k.af, k.en));
        f->setColWidth(c, en() ? k.wEn : k.wAf);
        f->setColHidden(c, k.versteek);
    }
}

// --- random numbers ---------------------------------------------------------

void LotingBlad::SaaiToeval()
{
    m_toeval.seed(quint32(QDateTime::currentMSecsSinceEpoch() & 0xffffffffu));
}

void LotingBlad::SaaiToeval(quint32 saad)
{
    m_toeval.seed(saad);
}

// --- item list: marks and the current item ----------------------------------

bool LotingBlad::isGemerk(int r) const
{
    return !flxILys->text(r, 0).trimmed().isEmpty();
}

void LotingBlad::klikItemLys()
{
    if (w.Besig != 0)
        return;
    const int r = flxILys->row();
    if (r < 1 || r >= flxILys->rows())
        return;
    if (flxILys->col() == 0) {
        flxILys->setText(r, 0, isGemerk(r) ? QString() : QStringLiteral("x"));
        // What was written since the load (here or by another copy) shows
        // in the draw list before the user goes on.
        Verfris();
        return;
    }
    try {
        KiesItem(r);
    } catch (const db::Error &e) {
        desktop::fout(&w, e.message(taal()));
    }
}

void LotingBlad::ryItemLys()
{
    if (w.Besig != 0)
        return;
    const int r = flxILys->row();
    if (r < 1 || r >= flxILys->rows() || r == w.HuidigeItemRy)
        return;
    try {
        KiesItem(r);
    } catch (const db::Error &e) {
        desktop::fout(&w, e.message(taal()));
    }
}

void LotingBlad::KiesItem(int r)
{
    if (r < 1 || r >= flxILys->rows())
        return;
    if (w.HuidigeItemRy >= 1 && w.HuidigeItemRy < flxILys->rows())
        flxILys->setCellFlood(w.HuidigeItemRy, 1, 0);
    w.HuidigeItemRy = r;
    flxILys->setCellFlood(r, 1, 100);
    G().gItemTipe = GetalHeel(TeksGetal(flxILys->text(r, 7)));
    try {
        KryBane(r);
    } catch (const db::Error &) {
        // No lanes to be had: the load below counts no heats and says so.
        G().gBanePerLopie = 0;
    }
    LeesLoting();
}

void LotingBlad::MerkVeld()
{
    HouRedraw hou(flxILys);
    for (int r = 1; r < flxILys->rows(); ++r)
        flxILys->setText(r, 0, IsVeldTipe(GetalHeel(TeksGetal(flxILys->text(r, 7)))) ? QStringLiteral("x") : QString());
}

void LotingBlad::MerkBaan()
{
    HouRedraw hou(flxILys);
    for (int r = 1; r < flxILys->rows(); ++r)
        flxILys->setText(r, 0, IsVeldTipe(GetalHeel(TeksGetal(flxILys->text(r, 7)))) ? QString() : QStringLiteral("x"));
}

void LotingBlad::MerkAlles()
{
    const bool merk = w.AlleItemsGemerk == 0;
    w.AlleItemsGemerk = merk ? 1 : 0;
    cmdMerk->setText(merk ? T("Merk geen items", "Unmark events") : T("Merk alle items", "Mark all Events"));
    HouRedraw hou(flxILys);
    for (int r = 1; r < flxILys->rows(); ++r)
        flxILys->setText(r, 0, merk ? QStringLiteral("x") : QString());
}

void LotingBlad::WisselRaam()
{
    FraTipe[w.TipeRaam == 1 ? 1 : 0]->hide();
    w.TipeRaam = w.TipeRaam == 1 ? 0 : 1;
    FraTipe[w.TipeRaam]->show();
}

// --- lanes per heat -----------------------------------------------------------

void LotingBlad::KryBane()
{
    KryBane(w.HuidigeItemRy);
}

void LotingBlad::KryBane(int ry)
{
    Globaal &g = G();
    g.gBanePerLopie = 0;
    auto &rs = g.rsAtld95;
    if (!rs)
        throw db::Error(db::Error::NoTable, g.gMeetDB, QStringLiteral("Atld95"));
    rs->moveFirst();
    const double d = TeksGetal(flxILys->text(ry, 4));
    auto volgensAfstand = [d](const char *a, const char *b, const char *c, const char *e) {
        return QString::fromLatin1(d <= 100 ? a : d <= 200 ? b : d <= 300 ? c : e);
    };
    QString veld;
    switch (g.gItemTipe) {
    case 1: veld = volgensAfstand("B100", "B200", "B300", "B400"); break;
    case 2:
    case 6:
    case 9: veld = QStringLiteral("Bmid"); break;
    case 3:
    case 4: veld = QStringLiteral("B400"); break;
    case 5: veld = volgensAfstand("H110", "H200", "H300", "H400"); break;
    case 7:
    case 8: veld = QStringLiteral("Veld"); break;
    default:
        g.gBanePerLopie = 100;
        return;
    }
    g.gBanePerLopie = int(rs->integer(veld));
}

double LotingBlad::BaneInWerking() const
{
    if (chkForseer->isChecked())
        return TeksGetal(txtBane->text());
    return m_bane;
}

bool LotingBlad::baneReg(double L) const
{
    // Lanes typed for all items are a whole number up to the cards' limit.
    return L >= 1 && (!chkForseer->isChecked() || (L <= kMaksBaan && L == std::floor(L)));
}

bool LotingBlad::baneGoed(double L)
{
    if (baneReg(L))
        return true;
    meldBane();
    return false;
}

void LotingBlad::meldBane()
{
    if (m_stil && m_baneGemeld)
        return;
    m_baneGemeld = true;
    if (chkForseer->isChecked() && BaneInWerking() >= 1) {
        w.Meld(T("Die aantal bane vir alle items moet 'n heelgetal van 1 tot %1 wees.",
                 "The number of lanes for all events must be a whole number from 1 to %1.")
                   .arg(kMaksBaan),
               true);
        return;
    }
    // At start-up the window's load keeps it for its one message.
    w.Meld(T("Die aantal bane per uitdun moet ten minste 1 wees. Tik die aantal bane in en merk "
             "'Gebruik vir alle items'.",
             "The number of tracks per heat must be at least 1. Type the number of tracks and "
             "tick 'Use for all events'."),
           true);
}

LotingBlad::EenMelding::EenMelding(LotingBlad &l) : m_l(l), m_stil(l.m_stil), m_gemeld(l.m_baneGemeld)
{
    if (!m_stil) {
        m_l.m_stil = true;
        m_l.m_baneGemeld = false;
    }
}

LotingBlad::EenMelding::~EenMelding()
{
    m_l.m_stil = m_stil;
    m_l.m_baneGemeld = m_gemeld;
}

LotingBlad::EenLees::EenLees(LotingBlad &l) : m_l(l)
{
    if (m_l.m_kas || !G().dbMeet)
        return;
    auto kas = std::make_unique<Kas>();
    kas->leesSpanne(*G().dbMeet);
    kas->leesAlleAtlete(*G().dbMeet);
    kas->leesInskrywings(*G().dbMeet);
    m_l.m_kas = std::move(kas);
    m_eie = true;
}

LotingBlad::EenLees::~EenLees()
{
    if (m_eie)
        m_l.m_kas.reset();
}

void LotingBlad::telLopies(bool laai)
{
    const int n = flxAtlete->rows() - 1;
    if (n <= 0) {
        m_aantLopies = 0;
        G().gAantLopies = 0;
        m_laaiGemeld = 0;
        return;
    }
    const double L = BaneInWerking();
    if (!baneReg(L)) {
        // A load of the same item again (the click after the row change of
        // one mouse click) does not say it twice.
        if (!laai || m_laaiGemeld != w.HuidigeItemRy)
            meldBane();
        if (laai)
            m_laaiGemeld = w.HuidigeItemRy;
        return;
    }
    m_laaiGemeld = 0;
    const double q = n / L;
    m_aantLopies = int(q > std::floor(q) ? std::floor(q) + 1 : q);
    G().gAantLopies = m_aantLopies;
}

// --- loading the draw list ------------------------------------------------------

void LotingBlad::LeesLoting()
{
    Globaal &g = G();
    if (flxILys->rows() < 2)
        return;
    const int ry = w.HuidigeItemRy;
    HouRedraw hou(flxAtlete);
    flxAtlete->clearRows();
    rsItemInskr.reset();
    rsItemAflos.reset();
    m_bron = Bron::Geen;
    m_vas.clear();

    m_vlak = GetalHeel(TeksGetal(flxILys->text(ry, 5)));
    m_tnom = GetalHeel(TeksGetal(flxILys->text(ry, 6)));
    m_tipe = GetalHeel(TeksGetal(flxILys->text(ry, 7)));
    g.gItemVlak = m_vlak;
    g.gHuidigeTnom = m_tnom;
    g.gItemTipe = m_tipe;
    m_bane = g.gBanePerLopie;
    m_gelaai = true;
    if (!chkForseer->isChecked())
        txtBane->setText(QString::number(g.gBanePerLopie));
    if (!m_houVlakke)
        m_alleVlakke = chkVlak->isChecked() ? 1 : 0;
    g.gAlleVlakke = m_alleVlakke;
    lblAantal->setText(QStringLiteral("0"));
    if (!g.dbMeet)
        throw db::Error(db::Error::Missing, g.gMeetDB, QStringLiteral("Atld37"));
    db::Database &d = *g.dbMeet;
    m_stand.Gewys();
    m_laaiStand.Gewys();
    m_geskrap.clear();
    m_soosGelaai.clear();
    m_gelees.Begin(m_tnom, {});
    ItemRye item = leesItemRye(d, &m_gelees);
    m_bron = item.bron;
    rsItemInskr = std::move(item.inskr);
    rsItemAflos = std::move(item.aflos);
    m_vas = std::move(item.vas);
    std::vector<QStringList> &rye = item.rye;
    m_soosGelaai.reserve(qsizetype(rye.size()));
    for (const QStringList &c : rye)
        m_soosGelaai.insert(c[kVerwysing].toLongLong(), c);
    const int n = int(rye.size());
    if (n >= 2)
        SorteerLotingOrde(rye);
    SkryfRye(flxAtlete, rye);
    lblAantal->setText(QString::number(n));
    telLopies(true);
    if (n >= 2)
        flxAtlete->select(1, 0);
}

LotingBlad::ItemRye LotingBlad::leesItemRye(db::Database &d, Tikwerk<qint64> *onthou) const
{
    ItemRye uit;
    std::vector<QStringList> &rye = uit.rye;
    // Teams and athletes by number: the first in each table's own order. A
    // run over all marked items reads them once (the user changes nothing
    // while it runs); a run of cards reads every item's entries once too.
    std::unique_ptr<Kas> eie;
    const Kas *kas = m_kas.get();
    const bool gelees = kas && kas->metInskrywings; // the item's entries read by the run
    std::pair<const Kas::Inskrywing *, const Kas::Inskrywing *> inskr{nullptr, nullptr};
    if (gelees) {
        inskr = kas->inskrywings.van(m_tnom);
    } else {
        uit.inskr = d.openRecordset(kItemInskr, {m_tnom});
    }
    if (!kas) {
        eie = std::make_unique<Kas>();
        eie->leesSpanne(d);
        if (!IsAflosTipe(m_tipe))
            eie->leesAtlete(d, m_tnom);
        kas = eie.get();
    }
    // A row is taken when every round is listed, or when its round is the
    // item's own (an empty round is never equal).
    auto neem = [&](const QString &uvlak) {
        if (m_alleVlakke == 1)
            return true;
        return IsVlakTeks(uvlak, m_vlak);
    };
    // A round without a label of its own takes the label of the row added
    // before it.
    QString vorigeEtiket;
    auto etiket = [&](const QString &uvlak) {
        QString e = LysVlakTeks(GetalHeel(TeksGetal(uvlak)), taal());
        if (e.isEmpty())
            e = vorigeEtiket;
        vorigeEtiket = e;
        return e;
    };
    const QString fUvlak = QStringLiteral("Uvlak"), fNommer = QStringLiteral("nommer"),
                  fBeen = QStringLiteral("Been"), fBaan = QStringLiteral("Baan"), fPB1 = QStringLiteral("PB1"),
                  fPB2 = QStringLiteral("PB2");

    // One entry of the list: the athlete's (or team's) row, when its round
    // is taken and its athlete and team are known. The fields as a
    // recordset's texts: row identity, key, round, heat, lane, PB1, PB2.
    struct Velde {
        qint64 ry, nommer;
        QString uvlak, been, baan, pb1, pb2;
    };
    // With every round loaded, the entries that may not move into the
    // item's round: those with a result, and those whose athlete (team) has
    // an entry there already or another entry that goes there first.
    QSet<qint64> inRondte;
    auto merkVas = [&](const Velde &e, double pres) {
        if (onthou)
            onthou->Vul(e.ry, LotingSelle(e.uvlak, e.been, e.baan),
                        {TeksGetal(e.uvlak), TeksGetal(e.been), TeksGetal(e.baan)});
        if (m_alleVlakke != 1 || IsVlakTeks(e.uvlak, m_vlak))
            return;
        if (pres != 0 || inRondte.contains(e.nommer))
            uit.vas.insert(e.ry);
        else
            inRondte.insert(e.nommer);
    };
    auto voorLees = [&](db::Recordset &rs) {
        if (m_alleVlakke != 1)
            return;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (IsVlakTeks(rs.text(fUvlak), m_vlak))
                inRondte.insert(rs.integer(fNommer));
    };
    auto individueel = [&](const Velde &e) {
        if (!neem(e.uvlak))
            return;
        const int sleutel = int(e.nommer);
        const int span = SpanVanSleutel(sleutel);
        auto a = kas->atlete.constFind(sleutel);
        auto s = kas->spanne.constFind(span);
        if (a == kas->atlete.cend() || s == kas->spanne.cend())
            return;
        rye.push_back({Sel(a->naam), Sel(a->van), Sel(s->afkort), e.been, e.baan, e.uvlak, QString::number(e.ry),
                       QString::number(span), a->bnom, etiket(e.uvlak), Sel(e.pb1), e.pb2, QString::number(sleutel)});
    };
    auto aflos = [&](const Velde &e) {
        if (!neem(e.uvlak))
            return;
        const int span = int(e.nommer);
        auto s = kas->spanne.constFind(span);
        if (s == kas->spanne.cend())
            return;
        rye.push_back({Sel(s->naam), QStringLiteral(" "), Sel(s->afkort), e.been, e.baan, e.uvlak,
                       QString::number(e.ry), QString::number(span), QStringLiteral(" "), etiket(e.uvlak), Sel(e.pb1),
                       e.pb2, QString::number(span)});
    };
    auto uitStel = [&](db::Recordset &rs) {
        return Velde{rs.rowId(), rs.integer(fNommer), rs.text(fUvlak), rs.text(fBeen), rs.text(fBaan), rs.text(fPB1),
                     rs.text(fPB2)};
    };
    auto uitLys = [](const Kas::Lys &l, const Kas::Inskrywing &e) {
        return Velde{e.ry, e.nommer, l.teks(e.uvlak), l.teks(e.been), l.teks(e.baan), l.teks(e.pb1), l.teks(e.pb2)};
    };
    // The entries of a recordset of the item, each added by voegBy; those
    // added are marked as read (and kept in their own round if need be).
    auto leesStel = [&](db::Recordset &rs, const auto &voegBy) {
        if (rs.isEmpty())
            return;
        voorLees(rs);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const Velde e = uitStel(rs);
            const size_t voor = rye.size();
            voegBy(e);
            if (rye.size() > voor)
                merkVas(e, rs.number(QStringLiteral("Pres")));
        }
    };

    const bool individueleInskrywings = gelees ? inskr.first != inskr.second : uit.inskr->recordCount() > 0;
    if (individueleInskrywings) {
        // A relay item whose number has individual entries lists nothing.
        if (!IsAflosTipe(m_tipe)) {
            uit.bron = Bron::Individueel;
            if (gelees) {
                rye.reserve(size_t(inskr.second - inskr.first));
                for (const Kas::Inskrywing *e = inskr.first; e != inskr.second; ++e)
                    individueel(uitLys(kas->inskrywings, *e));
            } else {
                rye.reserve(size_t(uit.inskr->recordCount()));
                leesStel(*uit.inskr, individueel);
            }
        }
    } else {
        // No individual entries at all: the item's relay entries, team by team.
        uit.bron = Bron::Aflos;
        if (gelees) {
            const auto [begin, einde] = kas->aflosse.van(m_tnom);
            for (const Kas::Inskrywing *e = begin; e != einde; ++e)
                aflos(uitLys(kas->aflosse, *e));
        } else {
            uit.aflos = d.openRecordset(kItemAflos, {m_tnom});
            leesStel(*uit.aflos, aflos);
        }
    }
    return uit;
}

void LotingBlad::klikAtlete()
{
    cmdAtlete->setText(m_alleVlakke == 0 ? T("Atlete huidige vlak", "Current level Athletes")
                                         : T("Alle atlete ingeskryf", "All Athletes Entered"));
    leesWeer(false); // the rounds as chkVlak chooses them now
}

QStringList LotingBlad::LotingSelle(const QString &vlak, const QString &lopie, const QString &baan)
{
    return {QString::number(TeksGetal(vlak), 'g', 15), QString::number(TeksGetal(lopie), 'g', 15),
            QString::number(TeksGetal(baan), 'g', 15)};
}

// --- the draw -----------------------------------------------------------------

bool LotingBlad::Loot()
{
    if (!VoorLoting())
        return false;
    Globaal &g = G();
    if (flxAtlete->rows() < 2)
        return false;
    const double L = BaneInWerking();
    if (!baneGoed(L))
        return false;
    w.Besig = 1;
    HouRedraw hou(flxAtlete);

    m_vlak = GetalHeel(TeksGetal(flxILys->text(w.HuidigeItemRy, 5)));
    g.gItemVlak = m_vlak;
    const QString etiket = LysVlakTeks(m_vlak, taal());
    std::vector<QStringList> rye = LeesRye(flxAtlete);
    // Entries that stay in their own round keep their heat and lane and are
    // not drawn.
    std::vector<QStringList> vas;
    if (!m_vas.isEmpty()) {
        std::vector<QStringList> los;
        for (QStringList &c : rye)
            (m_vas.contains(c[kVerwysing].trimmed().toLongLong()) ? vas : los).push_back(std::move(c));
        rye.swap(los);
        if (rye.empty()) {
            SorteerLotingOrde(vas);
            SkryfRye(flxAtlete, vas);
            w.Besig = 0;
            return false;
        }
    }
    const int n = int(rye.size());
    for (QStringList &c : rye) {
        c[kLopie] = QStringLiteral("0");
        c[kBaan] = QStringLiteral("0");
        c[kVlak] = QString::number(m_vlak);
        c[kVlakTeks] = etiket;
    }
    LootBane = L;
    const loting::Raam raam = loting::BerekenRaam(n, L, m_tipe);
    m_aantLopies = raam.H;
    g.gAantLopies = raam.H;

    const int metode = optMetode[0]->isChecked() ? 0 : optMetode[1]->isChecked() ? 1 : 2;
    if (metode == 1 && !rye.empty()) {
        // Team rotation: the teams' athletes together, team number descending.
        SorteerVolgens(rye, [](const QStringList &c) { return Getal(c, kSpanNo); },
                       [](double a, double b) { return a > b; });
    } else if (metode == 2 && !rye.empty()) {
        // Personal-best order: times ascending, distances descending.
        const bool veld = IsVeldTipe(m_tipe);
        SorteerVolgens(rye, [](const QStringList &c) { return Getal(c, kPB2); },
                       [veld](double a, double b) { return veld ? a > b : a < b; });
    }
    std::vector<loting::Deelnemer> d(rye.size());
    for (size_t i = 0; i < rye.size(); ++i) {
        d[i].span = GetalHeel(Getal(rye[i], kSpanNo));
        d[i].pb = loting::PBWaarde(rye[i][kPB1], rye[i][kPB2]);
    }
    if (metode == 0) {
        loting::Willekeurig(d, raam, m_toeval);
    } else if (metode == 1) {
        const int itemRy = flxILys->row() >= 1 ? flxILys->row() : w.HuidigeItemRy;
        loting::Spanrotasie(d, raam, w.SpanVolgorde.data(), w.SpanTal, itemRy);
    } else {
        loting::PBPlasing(d, raam, m_tipe, m_toeval);
    }
    for (size_t i = 0; i < rye.size(); ++i) {
        rye[i][kLopie] = QString::number(d[i].lopie);
        rye[i][kBaan] = QString::number(d[i].baan);
    }
    for (QStringList &c : vas)
        rye.push_back(std::move(c));
    SorteerLotingOrde(rye);
    SkryfRye(flxAtlete, rye);
    flxAtlete->select(1, 0);
    w.Besig = 0;
    return true;
}

void LotingBlad::SorteerLys()
{
    if (flxAtlete->rows() < 4)
        return;
    w.Besig = 1;
    {
        HouRedraw hou(flxAtlete);
        std::vector<QStringList> rye = LeesRye(flxAtlete);
        SorteerLotingOrde(rye);
        SkryfRye(flxAtlete, rye);
        flxAtlete->select(1, 0);
    }
    w.Besig = 0;
}

// --- store and delete ---------------------------------------------------------

db::Recordset *LotingBlad::bronStel()
{
    // A run that read its entries at once opened no recordset for the item
    // it left loaded: it is opened when it is first needed.
    Globaal &g = G();
    switch (m_bron) {
    case Bron::Individueel:
        if (!rsItemInskr && g.dbMeet)
            rsItemInskr = g.dbMeet->openRecordset(kItemInskr, {m_tnom});
        return rsItemInskr.get();
    case Bron::Aflos:
        if (!rsItemAflos && g.dbMeet)
            rsItemAflos = g.dbMeet->openRecordset(kItemAflos, {m_tnom});
        return rsItemAflos.get();
    case Bron::Geen: break;
    }
    return nullptr;
}

// Moves rs to the entry that draw-grid row r was loaded from; false when
// the row names none (a blank-card row) or the entry is no longer there.
static bool SoekInskrywing(db::Recordset &rs, grid::Grid *f, int r, int tnom)
{
    bool ok = false;
    const qint64 id = f->text(r, LotingBlad::kVerwysing).trimmed().toLongLong(&ok);
    if (!ok || !rs.seekRowId(id))
        return false;
    // The row's key and item must still be the entry's: a row identity that
    // the file gave again to a new row names another entry.
    return rs.integer(QStringLiteral("nommer")) == qint64(GetalHeel(TeksGetal(f->text(r, LotingBlad::kSleutel))))
        && rs.integer(QStringLiteral("tnom")) == tnom;
}

void LotingBlad::SkraapUitLoting()
{
    const int r = flxAtlete->row();
    if (r < 1 || r >= flxAtlete->rows())
        return;
    // The heats are counted again after the delete: without lanes to count
    // with, nothing is deleted.
    if (!baneGoed(BaneInWerking()))
        return;
    if (desktop::boodskap(&w, T("Is u seker?", "Are you sure?"), desktop::Knoppies::YesNo) != desktop::Antwoord::Yes)
        return;
    try {
        if (db::Recordset *rs = bronStel()) {
            if (SoekInskrywing(*rs, flxAtlete, r, m_tnom)) {
                db::Transaction t(rs->database());
                rs->deleteRow();
                t.commit();
            }
        }
    } catch (const db::Error &e) {
        desktop::fout(&w, e.message(taal()));
        return;
    }
    // The user took the row out: no change of what is stored to name before
    // a draw.
    m_soosGelaai.remove(flxAtlete->text(r, kVerwysing).trimmed().toLongLong());
    flxAtlete->removeItem(r);
    lblAantal->setText(QString::number(flxAtlete->rows() - 1));
    telLopies();
}

// --- drawing and storing all marked items -------------------------------------

void LotingBlad::LootAlles()
{
    const int rye = flxILys->rows();
    if (rye < 2 || !G().dbMeet || m_stil) // m_stil: a run is under way
        return;
    if (chkForseer->isChecked() && !baneGoed(BaneInWerking()))
        return;
    pbarLoot->reset();
    pbarLoot->setRange(0, rye - 1);
    pbarLoot->show();
    w.Besig = 1;
    m_stil = true;
    m_baneGemeld = false;
    QSet<int> gesien;
    QStringList nie; // rows a store passed over (their entry was deleted)
    bool herlees = false; // the last item stored is not what its list shows
    try {
        m_kas = std::make_unique<Kas>();
        m_kas->leesSpanne(*G().dbMeet);
        m_kas->leesAlleAtlete(*G().dbMeet);
        // The whole run is one batch: every item's store, or none.
        db::Transaction t(*G().dbMeet);
        for (int r = 1; r < rye; ++r) {
            pbarLoot->setValue(r);
            flxILys->setRow(r);
            // Paint the window and the bar; the user's input waits for the
            // end of the run.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            w.Besig = 1; // an activation of the window in between clears it
            const int tnom = GetalHeel(TeksGetal(flxILys->text(r, 6)));
            const bool eerder = gesien.contains(tnom);
            gesien.insert(tnom);
            if (!isGemerk(r) || eerder)
                continue;
            KiesItem(r);
            herlees = false;
            if (flxAtlete->rows() > 1 && Loot()) {
                const StoorUitslag u = skryfLoting();
                if (!u.gestoor)
                    throw u; // the run is one batch: nothing of it is stored
                if (!u.boodskap.isEmpty())
                    nie << u.boodskap;
                herlees = u.herlees;
            }
            w.Besig = 1;
        }
        t.commit();
        if (!nie.isEmpty())
            desktop::boodskap(&w, nie.join(QLatin1Char('\n')));
    } catch (const db::Error &e) {
        herlees = false; // nothing was stored: the list holds the draw shown
        desktop::fout(&w, e.message(taal())
                                  + T(" Niks van hierdie lootrondte is gestoor nie.", " Nothing of this draw run was stored."));
    } catch (const StoorUitslag &u) {
        herlees = false;
        desktop::boodskap(&w, u.boodskap + QLatin1Char(' ')
                                  + T("Niks van hierdie lootrondte is gestoor nie.", "Nothing of this draw run was stored."));
    }
    m_kas.reset();
    m_stil = false;
    // The current item's list shows its stored draw, without the rows its
    // store passed over.
    if (herlees)
        leesWeer();
    w.Besig = 0;
    pbarLoot->hide();
}
