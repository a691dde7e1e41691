/*
 * Builds a complete program folder from the suite's schema scripts, filling it with the fixed item
 * catalogue, the rows every folder needs and, if asked, a sample meet or a large generated meet.
 * BouProgramGids creates one database per file with maak and opens a batch on each. It then writes
 * the catalogue and base rows, then the chosen meet, and commits and closes them all before
 * writing the logo and templates. The catalogue is built once by katalogus from soorteVir and
 * cached, and ItemNommer and both meet writers look item numbers up in that cache. Both meet
 * writers draw their data from an Rng with a fixed seed, so every build with the same options
 * gives the same rows.
 */
#include "data/suitebou.h"
#include "data/sjablone.h"

#include "platform/db/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <random>

#ifndef TD_SUITE_DIR
// Fallback used only when neither $TD_SUITE nor a suite folder with a schema subfolder beside the
// executable exists; as a relative path it resolves against the current working directory.
#define TD_SUITE_DIR "suite"
#endif

namespace suite {

// Tries three places in order: a non-empty TD_SUITE environment variable as given, then "<app
// dir>/suite" but only if it has a schema subfolder, then the compiled-in TD_SUITE_DIR. For
// example, with TD_SUITE unset and /opt/x/suite/schema present beside /opt/x/app, it returns
// /opt/x/suite.
QString SuiteGids()
{
    const QString env = qEnvironmentVariable("TD_SUITE");
    if (!env.isEmpty())
        return env;
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/suite");
    if (QDir(beside).exists(QStringLiteral("schema")))
        return beside;
    return QStringLiteral(TD_SUITE_DIR);
}

namespace {

// --- the item kinds -------------------------------------------------------

struct Soort {
    // The kind's code, which catalogue rows store as besk and soort() searches by.
    int nom;
    // Kind group: the code treats 7 and 8 as marks, where higher is better, and 3 and 4 as relays;
    // every other value is a timed kind.
    int tipe;
    // Afrikaans and English full names, then the Afrikaans and English short names, as UTF-8 text
    // written to the kinds tables.
    const char *ita, *ite, *bska, *bske;
};

// Codes follow the team workbook's item columns: 17 to 27 and 65 are relays.
// The field events have the codes that the spreadsheet cards send to the
// field templates: the horizontal jumps 42 and 44 (Veld2: attempts with
// their wind), the vertical jumps 43 and 45 (Veld3: heights), the throws
// 46 to 49 and 60 (Veld1: attempts); every other kind is a track kind.
const Soort kSoorte[] = {
    {1, 1, "100m", "100m", "100", "100"},
    {2, 1, "200m", "200m", "200", "200"},
    {3, 1, "400m", "400m", "400", "400"},
    {4, 2, "800m", "800m", "800", "800"},
    {5, 2, "1500m", "1500m", "1500", "1500"},
    {6, 2, "3000m", "3000m", "3000", "3000"},
    {7, 5, "80m Hekkies", "80m Hurdles", "80H", "80H"},
    {8, 5, "100m Hekkies", "100m Hurdles", "100H", "100H"},
    {9, 5, "110m Hekkies", "110m Hurdles", "110H", "110H"},
    {10, 6, "1000m Stap", "1000m Walk", "1000St", "1000W"},
    {11, 6, "3000m Stap", "3000m Walk", "3000St", "3000W"},
    {12, 6, "5000m Stap", "5000m Walk", "5000St", "5000W"},
    {13, 2, "600m", "600m", "600", "600"},
    {14, 2, "1200m", "1200m", "1200", "1200"},
    {15, 2, "2000m", "2000m", "2000", "2000"},
    {16, 6, "10km Stap", "10km Walk", "10kSt", "10kW"},
    {17, 3, "4x100m Aflos", "4x100m Relay", "4x100", "4x100"},
    {18, 3, "4x200m Aflos", "4x200m Relay", "4x200", "4x200"},
    {19, 4, "4x400m Aflos", "4x400m Relay", "4x400", "4x400"},
    {20, 4, "Medley Aflos", "Medley Relay", "Medley", "Medley"},
    {21, 3, "4x80m Aflos", "4x80m Relay", "4x80", "4x80"},
    {22, 4, "4x800m Aflos", "4x800m Relay", "4x800", "4x800"},
    {23, 3, "4x150m Aflos", "4x150m Relay", "4x150", "4x150"},
    {24, 3, "4x300m Aflos", "4x300m Relay", "4x300", "4x300"},
    {25, 4, "4x1500m Aflos", "4x1500m Relay", "4x1500", "4x1500"},
    {26, 4, "3x800m Aflos", "3x800m Relay", "3x800", "3x800"},
    {27, 3, "8x100m Aflos", "8x100m Relay", "8x100", "8x100"},
    {28, 1, "75m", "75m", "75", "75"},
    {29, 1, "80m", "80m", "80", "80"},
    {30, 1, "60m", "60m", "60", "60"},
    {31, 1, "150m", "150m", "150", "150"},
    {32, 1, "300m", "300m", "300", "300"},
    {33, 2, "5000m", "5000m", "5000", "5000"},
    {34, 2, "10000m", "10000m", "10000", "10000"},
    {35, 9, "2000m Hindernis", "2000m Steeplechase", "2000Hi", "2000SC"},
    {36, 9, "3000m Hindernis", "3000m Steeplechase", "3000Hi", "3000SC"},
    {37, 9, "1500m Hindernis", "1500m Steeplechase", "1500Hi", "1500SC"},
    {38, 5, "90m Hekkies", "90m Hurdles", "90H", "90H"},
    {39, 5, "200m Hekkies", "200m Hurdles", "200H", "200H"},
    {40, 5, "300m Hekkies", "300m Hurdles", "300H", "300H"},
    // The second part of the kinds (Atld18).
    {41, 5, "400m Hekkies", "400m Hurdles", "400H", "400H"},
    {42, 7, "Verspring", "Long Jump", "Versp", "LJ"},
    {43, 7, "Hoogspring", "High Jump", "Hoogsp", "HJ"},
    {44, 7, "Driesprong", "Triple Jump", "Driesp", "TJ"},
    {45, 8, "Paalspring", "Pole Vault", "Paal", "PV"},
    {46, 8, "Gewigstoot", "Shot Put", "Gewig", "SP"},
    {47, 8, "Diskus", "Discus", "Diskus", "DT"},
    {48, 8, "Spiesgooi", "Javelin", "Spies", "JT"},
    {49, 8, "Hamer", "Hammer", "Hamer", "HT"},
    {60, 8, "Balgooi", "Cricket Ball", "Bal", "Ball"},
    {65, 4, "Sweedse Aflos", "Swedish Relay", "Sweeds", "Swedish"},
};

// The kind codes that the sample meet names.
enum : int {
    // These values must match codes in kSoorte, because soort() is dereferenced for every kind
    // these constants name.
    kVer = 42, kHoog = 43, kDrie = 44, kPaal = 45, kGewig = 46, kDiskus = 47, kSpies = 48, kHamer = 49, kBal = 60,
    kStap3000 = 11, kStap5000 = 12
};

// Linear search of kSoorte; returns nullptr for a code not in the table, such as 50, since the
// codes jump from 49 to 60.
const Soort *soort(int nom)
{
    for (const Soort &s : kSoorte)
        if (s.nom == nom)
            return &s;
    return nullptr;
}

// The kinds that an age group of one sex competes in.
std::vector<int> soorteVir(const QString &sm, int oud)
{
    // "S" is the male code here; skryfVoorbeeld gives "S" athletes boys' names.
    const bool man = sm == QLatin1String("S");
    std::vector<int> k;
    // Appends a whole list so that each age rule adds its kinds in a fixed order.
    auto add = [&](std::initializer_list<int> l) { k.insert(k.end(), l); };
    // The order of each list fixes the catalogue's item numbers (a stored
    // meet names its items by them): new kinds go at the end.
    if (oud <= 10)
        add({29, 1, kVer, kHoog, kGewig, kBal, 17});
    else if (oud <= 12)
        add({1, 2, 4, 7, kVer, kHoog, kGewig, kDiskus, kBal, 17, 21});
    else {
        // Ages 13 and up start from this base list; the rules below only add to it, so an age
        // collects every rule it meets. For example, a boy of 15 gets the base, pole vault, 3000m,
        // hammer, medley, 300m hurdles and 1500m steeplechase, then 100m hurdles.
        add({1, 2, 3, 4, 5, kVer, kHoog, kDrie, kGewig, kDiskus, kSpies, 17, 19, kStap3000});
        // The age tests below overlap on purpose: ages 17 to 19 get both the 17+ and the 17–19
        // kinds.
        if (oud >= 14)
            add({kPaal});
        // Applies from 15 up, so ages 25 and 35 get it too.
        if (oud >= 15)
            add({6, kHamer, 20});
        if (oud >= 17)
            add({33, 41});
        if (oud == 15 || oud == 16)
            add({40, 37});
        if (oud >= 17 && oud <= 19)
            add({35});
        // Only the open ages (25 and 35) reach this rule, since catalogue ages stop at 19 before
        // them.
        if (oud >= 25)
            add({36, kStap5000, 65});
        // Hurdles by sex and age.
        if (!man)
            k.push_back(oud <= 16 ? 7 : 8);
        else
            k.push_back(oud <= 14 ? 7 : (oud <= 16 ? 8 : 9));
    }
    // For ages 8 to 10 the list has seven kinds and no hurdles; from 13 on, exactly one hurdle
    // kind closes the list.
    return k;
}

// One catalogue row: a running number, the kind's group, sex, age, kind code, an optional note,
// and whether the row belongs to the second tables in Tdd06.
struct KatRy {
    int nommer, tipe;
    QString sm;
    int oud, besk;
    QString nota;
    bool tweede; // Atld19
};

const std::vector<KatRy> &katalogus()
{
    // Built on first call and reused afterwards, so every caller in one run sees the same numbers.
    static std::vector<KatRy> kat;
    if (!kat.empty())
        return kat;
    // Numbers run on without a break across all ages and both sexes: age 8 "S" rows come first,
    // then age 8 "M", then age 9, and so on. Reordering any loop renumbers every later item.
    int n = 1;
    std::vector<int> ouderdomme;
    for (int o = 8; o <= 19; ++o)
        ouderdomme.push_back(o);
    // After 8 to 19 come only the open ages 25 and 35; no catalogue row exists for ages 20 to 24.
    ouderdomme.push_back(25);
    ouderdomme.push_back(35);
    for (int oud : ouderdomme) {
        for (const QString &sm : {QStringLiteral("S"), QStringLiteral("M")}) {
            for (int b : soorteVir(sm, oud)) {
                // soorteVir only names codes that are in kSoorte, so s is never null here.
                const Soort *s = soort(b);
                QString nota;
                // Only shot put from age 17 gets a note: 6kg for "S" and 4kg for "M".
                if (b == kGewig && oud >= 17)
                    nota = sm == QLatin1String("S") ? QStringLiteral("(6kg)") : QStringLiteral("(4kg)");
                // Age 35 rows are flagged as second rows, which skryfKatalogus writes to Atld19
                // and skryfGroot leaves out.
                kat.push_back({n++, s->tipe, sm, oud, b, nota, oud == 35});
            }
        }
    }
    return kat;
}

// --- writing ----------------------------------------------------------------

QString leesLeer(const QString &path)
{
    // Reads the whole file as UTF-8; a file that cannot be opened raises db::Error Missing naming
    // the path.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw db::Error(db::Error::Missing, path, f.errorString());
    return QString::fromUtf8(f.readAll());
}

struct Leers {
    // One open database per file the folder gets; BouProgramGids fills all eight before any writer
    // runs.
    std::shared_ptr<db::Database> d00, d03, d05, d06, d07, d10, d11, d13;
};

// Creates <gids><naam>.mdb and runs suite/schema/<naam>.sql inside one transaction. The commit is
// reached only if the script ran without throwing. gids must already end with a slash, because the
// name is appended directly.
std::shared_ptr<db::Database> maak(const QString &gids, const QString &naam)
{
    auto d = db::Database::create(gids + naam + QStringLiteral(".mdb"));
    db::Transaction t(*d);
    d->executeScript(leesLeer(SuiteGids() + QStringLiteral("/schema/") + naam + QStringLiteral(".sql")));
    t.commit();
    return d;
}

void skryfKatalogus(Leers &l)
{
    // Codes up to 40 go to Atld11 in Tdd11 and the rest to Atld18 in Tdd06. For example, 42 (long
    // jump) goes to Atld18 and 17 (4x100) to Atld11.
    for (const Soort &s : kSoorte) {
        auto &d = s.nom <= 40 ? *l.d11 : *l.d06;
        d.execute(QStringLiteral("INSERT INTO %1 (Nom, Ita, Ite, Bska, Bske) VALUES (?,?,?,?,?)")
                      .arg(s.nom <= 40 ? QStringLiteral("Atld11") : QStringLiteral("Atld18")),
                  {s.nom, QString::fromUtf8(s.ita), QString::fromUtf8(s.ite), QString::fromUtf8(s.bska),
                   QString::fromUtf8(s.bske)});
    }
    // Age 35 rows go to Atld19 in Tdd06 and all others to Atld10 in Tdd11, keeping their running
    // numbers.
    for (const KatRy &k : katalogus()) {
        auto &d = k.tweede ? *l.d06 : *l.d11;
        d.execute(QStringLiteral("INSERT INTO %1 (nommer, Tipe, SM, Oud, besk, Nota) VALUES (?,?,?,?,?,?)")
                      .arg(k.tweede ? QStringLiteral("Atld19") : QStringLiteral("Atld10")),
                  {k.nommer, k.tipe, k.sm, k.oud, k.besk, k.nota});
    }
}

// The folders of Paths lie in the program folder and are stored relative to
// it, so that a copied folder works where it lies; the word processor and
// the spreadsheet program are the system's own, by their absolute folder.
void skryfBasis(Leers &l, const Opsies &o)
{
    // The only Opsies row carries the chosen language.
    l.d05->execute(QStringLiteral("INSERT INTO Opsies (Taal) VALUES (?)"), {o.taal});
    l.d03->execute(QStringLiteral("INSERT INTO Prog (Orde, Afr, AfrT, Eng, EngT, Aktief) VALUES (1, 'Tdd01.mdb', '', 'Tdd01.mdb', '', 1)"));
    l.d03->execute(QStringLiteral("INSERT INTO Prog (Orde, Afr, AfrT, Eng, EngT, Aktief) VALUES (13, '', '', '', '', 1)"));
    // First Paths row: the data, import, stick and draw folders are relative, as the comment above
    // says, and the word processor and spreadsheet program are named by program name.
    l.d07->execute(QStringLiteral("INSERT INTO Paths (Word, Excel, Data, Import, Stick, Draw, WP, SH) VALUES (?,?,?,?,?,?,?,?)"),
                   {QStringLiteral("/usr/bin/"), QStringLiteral("/usr/bin/"), QStringLiteral("Data/"),
                    QStringLiteral("Import/"), QStringLiteral("Stick"), QStringLiteral("Draw"),
                    QStringLiteral("libreoffice"), QStringLiteral("libreoffice")});
    // A second Paths row that sets only the Excel folder.
    l.d07->execute(QStringLiteral("INSERT INTO Paths (Excel) VALUES (?)"), {QStringLiteral("Excel2/")});
    l.d10->execute(QStringLiteral("INSERT INTO Measure (Aantal, Links, Wydte, Regs, Bo, Hoog, Onder, Bladsy, Font) "
                                  "VALUES (3, 0.5, 6, 0.3, 1, 7, 1, 21, 10)"));
    l.d00->execute(QStringLiteral("INSERT INTO Atld95 (B100, B200, B300, B400, Bmid, H110, H200, H300, H400, Veld) "
                                  "VALUES (8, 8, 8, 8, 12, 8, 8, 8, 8, 15)"));
}

// Thirty surnames; random picks use r(0, 29), and skryfGroot uses (a + t) % 30, so the list must
// keep at least thirty entries.
const char *kVanne[] = {"Botha", "Van der Merwe", "Smith", "Nel", "Pretorius", "Du Plessis", "Venter", "Steyn",
                        "Coetzee", "Joubert", "Fourie", "Kruger", "Van Wyk", "Naidoo", "Dlamini", "Mokoena",
                        "Jacobs", "Le Roux", "Meyer", "Swanepoel", "Erasmus", "Khumalo", "Ndlovu", "Viljoen",
                        "Marais", "Olivier", "Booysen", "Grobler", "Williams", "Müller"};
// kSeuns and kDogters each need eighteen entries, because picks use r(0, 17) and a % 18.
const char *kSeuns[] = {"Jan", "Pieter", "Johan", "Ruan", "Thabo", "Sipho", "Wian", "Jaco", "Liam", "Dewald",
                        "Morné", "Ethan", "Kagiso", "Andrè", "Francois", "Gerhard", "Hendré", "Lwazi"};
const char *kDogters[] = {"Anri", "Elzanne", "Marié", "Lerato", "Zanele", "Chanté", "Mia", "Carla", "Ilse",
                          "Nthabiseng", "Karla", "Liezl", "Anké", "Emma", "Zoë", "Lindiwe", "Chloë", "Ronél"};

// One program row: number, sub letter, kind code, sex, age and the round level written to UFvlak;
// level 5 marks the multi-event rows.
struct ProgDef {
    int nommer;
    const char *sub;
    int besk;
    const char *sm;
    int oud;
    int vlak;
};

// The sample meet's program: heats, semi-finals and finals, finals on
// time, sub-numbers and one multi-event round.
const ProgDef kProgram[] = {
    {1, "", 1, "S", 13, 3}, {2, "", 1, "M", 13, 3}, {3, "", 1, "S", 15, 3}, {4, "", 1, "M", 15, 3},
    {5, "", 1, "S", 17, 3}, {6, "", 1, "M", 17, 3}, {7, "", 1, "S", 19, 3}, {8, "", 1, "M", 19, 3},
    {9, "", kHoog, "S", 13, 0}, {9, "a", kHoog, "M", 13, 0}, {10, "", kVer, "S", 15, 0}, {10, "a", kVer, "M", 15, 0},
    {11, "", kGewig, "S", 17, 0}, {11, "a", kGewig, "M", 17, 0}, {12, "", 4, "S", 15, 1}, {12, "a", 4, "M", 15, 1},
    {13, "", 4, "S", 19, 1}, {14, "", 4, "M", 19, 1}, {15, "", 7, "M", 13, 0}, {16, "", 8, "M", 17, 0},
    {17, "", 9, "S", 19, 0}, {18, "", 8, "S", 15, 0}, {19, "", 2, "S", 13, 3}, {20, "", 2, "M", 13, 3},
    {21, "", 2, "S", 17, 3}, {22, "", 2, "M", 17, 3}, {23, "", kPaal, "S", 19, 0}, {24, "", kDiskus, "M", 15, 0},
    {25, "", kSpies, "S", 15, 0}, {26, "", kDrie, "M", 19, 0}, {27, "", kHamer, "S", 19, 0}, {28, "", 1, "S", 17, 2},
    {29, "", 1, "M", 17, 2}, {30, "", 3, "S", 17, 0}, {31, "", 3, "M", 17, 0}, {32, "", 5, "S", 19, 1},
    {33, "", 5, "M", 19, 1}, {34, "", kStap3000, "S", 17, 0}, {35, "", 35, "S", 19, 0}, {36, "", 1, "S", 13, 0},
    {37, "", 1, "M", 13, 0}, {38, "", 1, "S", 15, 0}, {39, "", 1, "M", 15, 0}, {40, "", 1, "S", 17, 0},
    {41, "", 1, "M", 17, 0}, {42, "", 1, "S", 19, 0}, {43, "", 1, "M", 19, 0}, {44, "", 2, "S", 13, 0},
    {45, "", 2, "M", 13, 0}, {46, "", 2, "S", 17, 0}, {47, "", 2, "M", 17, 0}, {48, "", 17, "S", 13, 0},
    {49, "", 17, "M", 13, 0}, {50, "", 17, "S", 17, 0}, {51, "", 17, "M", 17, 0}, {52, "", 19, "S", 19, 0},
    {53, "", 19, "M", 19, 0}, {54, "", 8, "M", 17, 5}, {54, "a", kHoog, "M", 17, 5}, {55, "", kGewig, "M", 17, 5},
    {55, "a", kVer, "M", 17, 5}, {56, "", 4, "M", 17, 5}, {57, "", 1, "S", 25, 0}, {58, "", 1, "M", 25, 0},
};

// Name, abbreviation and colours for each of the eight sample teams that skryfVoorbeeld writes (t
// from 0 to 7).
const char *kSpanne[][3] = {
    {"Hoërskool Waterkloof", "WKLF", "Blou en Wit"}, {"Hoërskool Menlopark", "MENLO", "Groen en Goud"},
    {"Afrikaanse Hoër Seunskool", "AHS", "Swart en Goud"}, {"Pretoria Girls High", "PGHS", "Navy"},
    {"Hoërskool Garsfontein", "GARS", "Rooi en Wit"}, {"Cornwall Hill College", "CHC", "Maroon"},
    {"Hoërskool Eldoraigne", "ELDO", "Blou en Goud"}, {"Hoërskool Oos-Moot", "OOSM", "Groen"},
};

// A fixed seed makes every build repeat the same data. Every call advances one shared sequence, so
// adding or moving a single r() call changes all random values after it.
struct Rng {
    std::mt19937 g{20270220u};
    // Returns lo to hi inclusive by modulo, so r(0, 17) gives 0 to 17.
    int operator()(int lo, int hi) { return lo + int(g() % unsigned(hi - lo + 1)); }
};

// Sample seed times and marks by kind, roughly right for schools.
double pbVir(int besk, int oud, Rng &r)
{
    const Soort *s = soort(besk);
    // The factor grows 2% for each year under 19, plus 0 to 8% noise, and ages over 19 are clamped
    // to 19. For example, age 13 with a draw of 40 gives 1 + 6 × 0.02 + 0.04 = 1.16.
    const double f = 1.0 + (19 - std::min(oud, 19)) * 0.02 + r(0, 80) / 1000.0;
    switch (besk) {
    // Times are multiplied by the factor, so younger athletes run slower: 100m at f = 1.16 gives
    // 12.76 seconds.
    case 1: return 11.0 * f;
    case 2: return 22.5 * f;
    case 3: return 50.5 * f;
    case 4: return 125.0 * f;
    case 5: return 260.0 * f;
    // Marks are divided by the factor, so younger athletes jump and throw less.
    case kVer: return 6.2 / f;
    case kHoog: return 1.75 / f;
    case kDrie: return 13.0 / f;
    case kGewig: return 13.5 / f;
    // Other mark kinds (groups 7 and 8) base on 30 and all other kinds on 15 seconds. An unknown
    // code (null s) falls through to the timed branch.
    default: return s && (s->tipe == 7 || s->tipe == 8) ? 30.0 / f : 15.0 * f;
    }
}

QString pbTeks(double pb, int tipe)
{
    // Marks, and times under a minute, print with two decimals; longer times print as minutes and
    // zero-padded seconds. For example, 65.5 gives "1:05.50" and 140.0 gives "2:20.00".
    if (tipe == 7 || tipe == 8 || pb < 60)
        return QString::number(pb, 'f', 2);
    const int m = int(pb / 60);
    return QStringLiteral("%1:%2").arg(m).arg(pb - 60 * m, 5, 'f', 2, QLatin1Char('0'));
}

// A program item as the entry writers need it: catalogue number, round level, kind, age and sex.
struct ProgItem {
    int tnom, vlak, besk, oud;
    QString sm;
};

void skryfVoorbeeld(Leers &l)
{
    auto &d = *l.d00;
    // The sample meet's header row; the date, age limits and AtItems are fixed values.
    d.execute(QStringLiteral("INSERT INTO Atld00 (Opm, Plek, Datum, MinGrens, MaxGrens, AtItems) VALUES (?,?,?,?,?,?)"),
              {QStringLiteral("Interskole Atletiekbyeenkoms"), QStringLiteral("LC de Villiers, Pretoria"),
               QStringLiteral("2027-02-20"), 8, 25, 4.0});
    // Three record sets: BR and SA are active and get record rows below, while PR is inactive and
    // gets none.
    d.execute(QStringLiteral("INSERT INTO Atld61 (Verw, Naam, Aktief) VALUES ('BR', 'Byeenkoms Rekord', 1)"));
    d.execute(QStringLiteral("INSERT INTO Atld61 (Verw, Naam, Aktief) VALUES ('PR', 'Provinsiale Rekord', 0)"));
    d.execute(QStringLiteral("INSERT INTO Atld61 (Verw, Naam, Aktief) VALUES ('SA', 'SA Skole Rekord', 1)"));

    Rng r;
    std::vector<ProgItem> items;
    // Minutes from 08:00.
    int tyd = 8 * 60;
    for (const ProgDef &p : kProgram) {
        // The catalogue number for the row's kind, sex and age; 0 if the catalogue has no such
        // row.
        const int tnom = ItemNommer(p.besk, QString::fromLatin1(p.sm), p.oud);
        d.execute(QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak, Tyd, Punt, Draws) VALUES (?,?,?,?,?,?,?)"),
                  {p.nommer, QString::fromLatin1(p.sub), tnom, p.vlak,
                   QStringLiteral("%1:%2").arg(tyd / 60, 2, 10, QLatin1Char('0')).arg(tyd % 60, 2, 10, QLatin1Char('0')),
                   p.vlak == 5 ? QStringLiteral("Vyfkamp") : QString(), QStringLiteral("1")});
        // The clock moves on only after a row without a sub letter, so a sub row shares its time
        // with the next numbered row. For example, 9 is at 09:20, and both 9a and 10 are at 09:30.
        if (QString::fromLatin1(p.sub).isEmpty())
            tyd += 10;
        // items keeps each catalogue number once, taking the round level of its first program row.
        bool known = false;
        for (const ProgItem &i : items)
            known = known || (i.tnom == tnom);
        if (!known)
            items.push_back({tnom, p.vlak, p.besk, p.oud, QString::fromLatin1(p.sm)});
        // Records in the two active sets for most items.
        if (!known && p.vlak < 5 && p.nommer % 3 != 0) {
            const int tipe = soort(p.besk)->tipe;
            // Records beat a typical seed: marks are 10% higher and times 7% lower. The SA record
            // then goes a further 5% higher or 3% lower.
            const double rek = pbVir(p.besk, p.oud, r) * ((tipe == 7 || tipe == 8) ? 1.1 : 0.93);
            d.execute(QStringLiteral("INSERT INTO Atld60 (tnom, Verw, Rek) VALUES (?, 'BR', ?)"), {tnom, rek});
            d.execute(QStringLiteral("INSERT INTO Atld60 (tnom, Verw, Rek) VALUES (?, 'SA', ?)"),
                      {tnom, rek * ((tipe == 7 || tipe == 8) ? 1.05 : 0.97)});
        }
    }

    // Athlete numbers start at 101 and continue across all teams.
    int bnom = 101;
    for (int t = 0; t < 8; ++t) {
        const int span = t + 1;
        // Every sample team is stored with SM 'S' and Vrgee 1.
        d.execute(QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee, Kleure, Adres1, Adres2, Plek, "
                                 "Pkode, Tel, Self, Bestuurder, Epos) VALUES (?,?,?,'S',1,?,?,?,?,?,?,?,?,?)"),
                  {span, QString::fromUtf8(kSpanne[t][0]), QString::fromLatin1(kSpanne[t][1]),
                   QString::fromUtf8(kSpanne[t][2]), QStringLiteral("Posbus %1").arg(100 + span * 7),
                   QString(), QStringLiteral("Pretoria"), QStringLiteral("00%1").arg(80 + span),
                   QStringLiteral("012 34%1 1234").arg(span), QStringLiteral("082 55%1 0000").arg(span),
                   QStringLiteral("Mnr. %1").arg(QString::fromUtf8(kVanne[span])),
                   QStringLiteral("span%1@skool.example").arg(span)});
        // Relay entries for the program's relays of the team's sexes.
        for (const ProgItem &i : items) {
            // Only relay kinds (groups 3 and 4) get team entries.
            if (soort(i.besk)->tipe != 3 && soort(i.besk)->tipe != 4)
                continue;
            // Skips about one relay in four, by team and age. For example, team index 3 with age
            // 13 gives 16 % 4 = 0, so that relay is skipped.
            if ((t + i.oud) % 4 == 0)
                continue;
            // Only teams with an even index give relay seed times.
            const bool pb = (t % 2) == 0;
            // The 4x400 seed is 4.2 times a 400m seed; every other relay uses 4.1 times a 100m
            // seed. For example, 12.5 × 4.1 gives 51.25, shown as "51.25".
            const double sek = pbVir(i.besk == 19 ? 3 : 1, i.oud, r) * (i.besk == 19 ? 4.2 : 4.1);
            d.execute(QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Rk, PB1, PB2) "
                                     "VALUES (?,?,0,0,0,0,0,0,?,' ',?,?)"),
                      {span, i.tnom, i.vlak, pb ? pbTeks(sek, 3) : QStringLiteral("0"), pb ? sek : 0.0});
        }
        // Fifteen athletes a team; two of them share a name across two age
        // groups, as the link feature expects.
        for (int a = 1; a <= 15; ++a) {
            // Sex alternates with athlete and team, so each team has both boys and girls.
            const bool man = (a + t) % 2 == 0;
            // The ages of athletes 1 to 15 in order; the list length must match the loop bound.
            const int ouderdomme[] = {13, 13, 14, 15, 15, 16, 17, 17, 18, 19, 19, 25, 13, 15, 17};
            const int oud = ouderdomme[a - 1];
            // The names and surname come from the shared seeded sequence, so they repeat from
            // build to build.
            const QString naam = QString::fromUtf8(man ? kSeuns[r(0, 17)] : kDogters[r(0, 17)]);
            const QString van = QString::fromUtf8(kVanne[r(0, 29)]);
            const QString sm = man ? QStringLiteral("S") : QStringLiteral("M");
            d.execute(QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Bnom, ID, Span) VALUES (?,?,?,?,?,?,?,?,'')"),
                      {span, a, naam, van, sm, oud, bnom++,
                       QStringLiteral("%1%2%3").arg(2027 - oud - 1900, 2, 10, QLatin1Char('0')).arg(r(1, 12), 2, 10, QLatin1Char('0')).arg(r(1000000, 9999999))});
            // Entry key of team × 1000 + athlete; for example, team 3's athlete 7 is 3007.
            const int sleutel = span * 1000 + a;
            // Entries: up to three program items of the athlete's group.
            int n = 0;
            for (const ProgItem &i : items) {
                const int tipe = soort(i.besk)->tipe;
                // Ages 25 and up are matched against the age 25 items. Relays and multi-event rows
                // are left out here.
                if (i.sm != sm || i.oud != (oud >= 25 ? 25 : oud) || tipe == 3 || tipe == 4 || i.vlak == 5)
                    continue;
                // The draw is made on every candidate, even after three entries, so the random
                // sequence does not depend on n. Each candidate is entered with a 6-in-10 chance,
                // up to three.
                if (r(0, 9) < 4 || n >= 3)
                    continue;
                ++n;
                // Two in three entries get a seed; without one, PB1 is " " and PB2 is 0.
                const bool metPb = r(0, 2) > 0;
                const double pb = pbVir(i.besk, oud, r);
                d.execute(QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Wind, Rk, PB1, PB2) "
                                         "VALUES (?,?,0,0,0,0,0,0,?,0,' ',?,?)"),
                          {sleutel, i.tnom, i.vlak, metPb ? pbTeks(pb, tipe) : QStringLiteral(" "), metPb ? pb : 0.0});
            }
            // Multi-event athletes: girls of 17, entered for every round.
            if (!man && oud == 17 && t < 4) {
                for (const ProgDef &p : kProgram)
                    if (p.vlak == 5)
                        d.execute(QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Wind, Rk, PB1, PB2) "
                                                 "VALUES (?,?,0,0,0,0,0,0,5,0,' ',' ',0)"),
                                  {sleutel, ItemNommer(p.besk, QStringLiteral("M"), 17)});
            }
        }
    }
}

// Writes a generated meet whose size comes from the Opsies fields, for loading tests.
void skryfGroot(Leers &l, const Opsies &o)
{
    auto &d = *l.d00;
    d.execute(QStringLiteral("INSERT INTO Atld00 (Opm, Plek, Datum, MinGrens, MaxGrens, AtItems) VALUES (?,?,?,?,?,?)"),
              {QStringLiteral("Groot Byeenkoms"), QStringLiteral("Toetsbaan"), QStringLiteral("2027-03-13"), 8, 25, 4.0});
    d.execute(QStringLiteral("INSERT INTO Atld61 (Verw, Naam, Aktief) VALUES ('BR', 'Byeenkoms Rekord', 1)"));
    Rng r;
    // The program: catalogue items of ages 8 to 19 and open, spread evenly,
    // sprints in heats and finals.
    std::vector<ProgItem> items;
    // Only first-part rows (ages 8 to 19 and 25) are eligible; age 35 rows are left out.
    const auto &kat = katalogus();
    std::vector<const KatRy *> kies;
    for (const KatRy &k : kat)
        if (!k.tweede)
            kies.push_back(&k);
    // The shuffle uses the seeded engine, so the chosen program repeats for the same options.
    std::shuffle(kies.begin(), kies.end(), r.g);
    int rye = 0, nommer = 1;
    // Stops once programRye program rows are written, even if catalogue rows remain.
    for (size_t i = 0; i < kies.size() && rye < o.programRye; ++i) {
        const KatRy &k = *kies[i];
        // A sprint (group 1) gets a level-3 row and then a level-0 row, but only if both fit under
        // programRye. Otherwise it gets a single level-0 row.
        const bool lopies = k.tipe == 1 && rye + 1 < o.programRye;
        d.execute(QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak, Tyd) VALUES (?, '', ?, ?, ?)"),
                  {nommer++, k.nommer, lopies ? 3 : 0, QStringLiteral("%1:00").arg(8 + rye / 30, 2, 10, QLatin1Char('0'))});
        ++rye;
        if (lopies) {
            d.execute(QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak, Tyd) VALUES (?, '', ?, 0, ?)"),
                      {nommer++, k.nommer, QStringLiteral("%1:30").arg(8 + rye / 30, 2, 10, QLatin1Char('0'))});
            ++rye;
        }
        // The item keeps the first row's level, so sprint entries go to the level-3 row.
        items.push_back({k.nommer, lopies ? 3 : 0, k.besk, k.oud, k.sm});
        // One BR record per item, at an unscaled seed value.
        d.execute(QStringLiteral("INSERT INTO Atld60 (tnom, Verw, Rek) VALUES (?, 'BR', ?)"), {k.nommer, pbVir(k.besk, k.oud, r)});
    }
    // Buckets by sex and age: "S" uses 0 plus age and "M" uses 32 plus age, and 25+ counts as 20.
    // For example, "M" 25 lands in bucket 52, so 64 buckets leave room.
    std::vector<std::vector<const ProgItem *>> perGroep(64);
    auto groep = [](const QString &sm, int oud) { return (sm == QLatin1String("S") ? 0 : 32) + (oud >= 25 ? 20 : oud); };
    for (const ProgItem &p : items)
        if (soort(p.besk)->tipe != 3 && soort(p.besk)->tipe != 4)
            perGroep[groep(p.sm, p.oud)].push_back(&p);

    int bnom = 1;
    for (int t = 1; t <= o.spanne; ++t) {
        d.execute(QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee) VALUES (?,?,?,'S',1)"),
                  {t, QStringLiteral("Skool %1").arg(t, 3, 10, QLatin1Char('0')), QStringLiteral("S%1").arg(t)});
        // Relays are entered for a team only where team + age is a multiple of 3, with PB1 '0'.
        for (const ProgItem &p : items)
            if ((soort(p.besk)->tipe == 3 || soort(p.besk)->tipe == 4) && (t + p.oud) % 3 == 0)
                d.execute(QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres, Been, Baan, Uvlak, PB1, PB2) VALUES (?,?,0,0,0,?,'0',0)"),
                          {t, p.tnom, p.vlak});
        for (int a = 1; a <= o.atletePerSpan; ++a) {
            const bool man = a % 2 == 0;
            const QString sm = man ? QStringLiteral("S") : QStringLiteral("M");
            // Ages run 8 to 20 from athlete and team, and 20 is turned into the open age 25. For
            // example, a = 1, t = 1 gives 8 + 8 % 13 = 16.
            int oud = 8 + (a * 7 + t) % 13;
            if (oud == 20)
                oud = 25;
            d.execute(QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Bnom, ID, Span) VALUES (?,?,?,?,?,?,?,'','')"),
                      {t, a, QString::fromUtf8(man ? kSeuns[a % 18] : kDogters[a % 18]),
                       QString::fromUtf8(kVanne[(a + t) % 30]), sm, oud, bnom++});
            const auto &g = perGroep[groep(sm, oud)];
            // Every fourth athlete enters one item more (about 12,000
            // entries on the large meet).
            const int n = std::min<int>(o.itemsPerAtleet + (a % 4 == 0 ? 1 : 0), int(g.size()));
            // The random start is drawn only for a non-empty group; an empty group gives n = 0 and
            // no entries.
            const int begin = g.empty() ? 0 : r(0, int(g.size()) - 1);
            for (int k = 0; k < n; ++k) {
                // Wraps round the group from the random start, so the n items are consecutive and
                // distinct.
                const ProgItem &p = *g[(begin + k) % g.size()];
                const bool metPb = r(0, 1) == 1;
                const double pb = pbVir(p.besk, oud, r);
                d.execute(QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Wind, Rk, PB1, PB2) "
                                         "VALUES (?,?,0,0,0,0,0,0,?,0,' ',?,?)"),
                          {t * 1000 + a, p.tnom, p.vlak, metPb ? QString::number(pb, 'f', 2) : QStringLiteral(" "), metPb ? pb : 0.0});
            }
        }
    }
}

// Draws a 120×120 logo from shapes only and saves it as BMP.
void skryfLogo(const QString &path)
{
    QImage img(120, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 192), 6));
    p.drawEllipse(8, 8, 104, 104);
    // A runner's track: two lanes round a red field (no fonts needed, so
    // that the builder runs without a display).
    p.setPen(QPen(QColor(192, 0, 0), 4));
    p.setBrush(QColor(255, 230, 230));
    p.drawRoundedRect(30, 40, 60, 40, 18, 18);
    p.end();
    img.save(path, "BMP");
}

} // namespace

// Scans the cached catalogue, building it on first use, and returns the first row matching kind,
// sex and age, including age 35 rows. The sex must be "S" or "M" exactly, because the comparison
// is case-sensitive.
int ItemNommer(int kind, const QString &sm, int oud)
{
    for (const KatRy &k : katalogus())
        if (k.besk == kind && k.sm == sm && k.oud == oud)
            return k.nommer;
    return 0;
}

void BouProgramGids(const QString &folder, const Opsies &opsies)
{
    // The absolute path ends in a slash, because maak and the file names below are appended
    // directly.
    const QString gids = QDir(folder).absolutePath() + QLatin1Char('/');
    QDir().mkpath(gids);
    for (const char *sub : {"Data", "Import", "Excel2"})
        QDir().mkpath(gids + QLatin1String(sub));
    Leers l;
    // Each maak call creates the file fresh from its schema before any rows are written.
    l.d00 = maak(gids, QStringLiteral("Tdd00"));
    l.d03 = maak(gids, QStringLiteral("Tdd03"));
    l.d05 = maak(gids, QStringLiteral("Tdd05"));
    l.d06 = maak(gids, QStringLiteral("Tdd06"));
    l.d07 = maak(gids, QStringLiteral("Tdd07"));
    l.d10 = maak(gids, QStringLiteral("Tdd10"));
    l.d11 = maak(gids, QStringLiteral("Tdd11"));
    l.d13 = maak(gids, QStringLiteral("Tdd13"));
    // Each file's rows in one batch: a folder is made in a few commits, not
    // one a row.
    const auto alle = {&l.d00, &l.d03, &l.d05, &l.d06, &l.d07, &l.d10, &l.d11, &l.d13};
    // Opening one batch per file before any writer runs means each file gets one commit for all
    // its rows.
    for (auto *d : alle)
        (*d)->begin();
    // The catalogue and base rows are written whatever Inhoud is; Leeg adds nothing further.
    skryfKatalogus(l);
    skryfBasis(l, opsies);
    if (opsies.inhoud == Inhoud::Voorbeeld)
        skryfVoorbeeld(l);
    else if (opsies.inhoud == Inhoud::Groot)
        skryfGroot(l, opsies);
    // All files are committed and closed before the templates are written. SkryfSjablone reads
    // kind names from Tdd11 and Tdd06, so those rows must already be stored.
    for (auto *d : alle)
        (*d)->commit();
    for (auto *d : alle)
        (*d)->close();
    skryfLogo(gids + QStringLiteral("Own.bmp"));
    SkryfSjablone(gids);
    // Templates kept in suite/templates go into the folder as they are.
    const QDir templates(SuiteGids() + QStringLiteral("/templates"));
    // Copied files replace generated ones of the same name. The old file is removed first because
    // QFile::copy does not overwrite an existing file.
    for (const QString &f : templates.entryList(QDir::Files)) {
        QFile::remove(gids + f);
        QFile::copy(templates.filePath(f), gids + f);
    }
}

} // namespace suite
