#include "data/sjablone.h"

#include "data/databasis.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/workbook/workbook.h"

#include <QDir>
#include <QFile>
#include <map>

namespace suite {

namespace {

struct Naam {
    QString af, en;
};

// The kind names of a folder's item kinds, by kind code.
std::map<int, Naam> soortName(const QString &gids)
{
    std::map<int, Naam> name;
    const std::pair<const char *, const char *> tabelle[] = {{"Tdd11.mdb", "Atld11"}, {"Tdd06.mdb", "Atld18"}};
    for (const auto &[leer, tabel] : tabelle) {
        const QString pad = gids + QLatin1String(leer);
        if (!QFile::exists(pad))
            continue;
        try {
            auto d = db::Database::open(pad);
            auto rs = d->openRecordset(QStringLiteral("SELECT Nom, Ita, Ite FROM %1").arg(QLatin1String(tabel)));
            for (rs->moveFirst(); !rs->eof(); rs->moveNext())
                name[int(rs->integer(QStringLiteral("Nom")))] = {rs->text(QStringLiteral("Ita")).trimmed(),
                                                                  rs->text(QStringLiteral("Ite")).trimmed()};
            rs.reset();
            d->close();
        } catch (const db::Error &) {
            // A folder without its kinds gets headings by code.
        }
    }
    return name;
}

QString soortOpskrif(const std::map<int, Naam> &name, int kode, bool en)
{
    const auto it = name.find(kode);
    if (it != name.end()) {
        const QString n = en ? it->second.en : it->second.af;
        if (!n.isEmpty())
            return n;
    }
    return (en ? QStringLiteral("Kind %1") : QStringLiteral("Soort %1")).arg(kode);
}

const workbook::Font kVet{true, false, 0, 0};
const workbook::Font kTitel{true, false, 0, 14};
const workbook::Font kVetRegs{true, false, 0, 0, true};

void skryfSpan(const QString &pad, bool en, const std::map<int, Naam> &name)
{
    auto t = [en](const char *af, const char *eng) { return QString::fromUtf8(en ? eng : af); };
    auto wb = workbook::Workbook::create({t("Inligting", "Instructions"), t("Span", "Team"), t("Aflosse", "Relays"),
                                          t("Manlik", "Male"), t("Vroulik", "Female")});

    // 1: how to fill it in.
    workbook::Worksheet &s1 = wb->sheet(1);
    s1.setText(1, 1, t("Spaninskrywings", "Team entries"));
    s1.setFont(1, 1, kTitel);
    const char *const stappe[][2] = {
        {"1. Vul die span se besonderhede op blad 2 in: die spannaam in C5 en die afkorting (hoogstens 6 letters) in C6.",
         "1. Fill in the team's details on sheet 2: the team name in C5 and the abbreviation (at most 6 letters) in C6."},
        {"2. Aflosse op blad 3: 'n merk in kolom D (seuns) of E (dogters) by die ouderdom, en 'n x of die inskryftyd onder elke aflos.",
         "2. Relays on sheet 3: a mark in column D (boys) or E (girls) at the age, and an x or the seed time under each relay."},
        {"3. Seuns op blad 4 en dogters op blad 5, een atleet per ry van ry 3 af, sonder leë rye tussenin.",
         "3. Boys on sheet 4 and girls on sheet 5, one athlete a row from row 3 down, without empty rows between them."},
        {"4. Ouderdom in kolom B, naam in C, van in D, ID-nommer in E; 'n x in die kolom van elke item waarvoor die atleet inskryf.",
         "4. Age in column B, name in C, surname in D, ID number in E; an x in the column of every event the athlete enters."},
        {"5. Stoor die lêer en stuur dit aan die wedstrydsekretaris.",
         "5. Save the file and send it to the meet secretary."},
    };
    int r = 3;
    for (const auto &s : stappe)
        s1.setText(r++, 1, t(s[0], s[1]));

    // 2: the team's details, labels in B beside the cells of C.
    workbook::Worksheet &s2 = wb->sheet(2);
    s2.setText(1, 2, t("Spanbesonderhede", "Team details"));
    s2.setFont(1, 2, kTitel);
    s2.setText(3, 2, t("Vul kolom C in.", "Fill in column C."));
    const char *const etikette[][2] = {
        {"Spannaam", "Team name"},          {"Afkorting (6 letters)", "Abbreviation (6 letters)"},
        {"Spanbestuurder", "Team manager"}, {"Adres (reël 1)", "Address (line 1)"},
        {"Adres (reël 2)", "Address (line 2)"}, {"Plek", "Town"},
        {"Poskode", "Postal code"},         {"Telefoon", "Telephone"},
        {"Faks", "Fax"},                    {"Selfoon", "Cell phone"},
        {"E-posadres", "E-mail address"},
    };
    r = 5;
    for (const auto &e : etikette) {
        s2.setText(r, 2, t(e[0], e[1]));
        s2.setFont(r, 2, kVet);
        ++r;
    }
    // The details stay as typed: a postal code or telephone number keeps its
    // leading zero.
    s2.setTextFormat(7, 3, 15, 3);
    s2.setColumnWidth(1, 3);
    s2.setColumnWidth(2, 28);
    s2.setColumnWidth(3, 45);

    // 3: relays, one age a row (rows 3 to 22), relay columns F to Q.
    workbook::Worksheet &s3 = wb->sheet(3);
    s3.setText(1, 1, t("Aflosinskrywings: merk D (seuns) of E (dogters) en skryf 'n x of die inskryftyd onder die aflos",
                       "Relay entries: mark D (boys) or E (girls) and write an x or the seed time under the relay"));
    s3.setFont(1, 1, kVet);
    s3.setText(2, 3, t("Ouderdom", "Age"));
    s3.setText(2, 4, t("Seuns", "Boys"));
    s3.setText(2, 5, t("Dogters", "Girls"));
    for (int c = 6; c <= 17; ++c)
        s3.setText(2, c, soortOpskrif(name, ItemKolomKaart(c + 60), en));
    for (int c = 3; c <= 17; ++c) {
        s3.setFont(2, c, kVet);
        s3.setColumnWidth(c, c <= 5 ? 9 : 14);
    }
    for (int oud = 6; oud <= 25; ++oud)
        s3.setNumber(oud - 3, 3, oud);
    // Seed times stay as typed ("3:45.2"), not turned into times of day.
    s3.setTextFormat(3, 6, 22, 17);
    s3.setColumnWidth(1, 3);
    s3.setColumnWidth(2, 3);

    // 4 and 5: athletes from row 3, item columns F (k 1) to CG (k 80).
    for (int blad = 4; blad <= 5; ++blad) {
        workbook::Worksheet &s = wb->sheet(blad);
        s.setText(1, 1, blad == 4 ? t("Manlike atlete", "Male athletes") : t("Vroulike atlete", "Female athletes"));
        s.setFont(1, 1, kTitel);
        const char *const koppe[][2] = {
            {"Nommer", "Number"}, {"Ouderdom", "Age"}, {"Naam", "Name"}, {"Van", "Surname"}, {"ID-nommer", "ID number"}};
        for (int c = 1; c <= 5; ++c)
            s.setText(2, c, t(koppe[c - 1][0], koppe[c - 1][1]));
        for (int k = 1; k <= 80; ++k)
            s.setText(2, k + 5, soortOpskrif(name, ItemKolomKaart(k), en));
        for (int c = 1; c <= 85; ++c)
            s.setFont(2, c, kVet);
        s.setColumnWidth(1, 9);
        s.setColumnWidth(2, 9);
        s.setColumnWidth(3, 18);
        s.setColumnWidth(4, 22);
        s.setColumnWidth(5, 16);
        for (int c = 6; c <= 85; ++c)
            s.setColumnWidth(c, 11);
        // ID numbers stay as typed, leading zero and all.
        s.setTextFormat(3, 5, 1000, 5);
    }
    wb->saveAs(pad);
}

// Where the values of a draw card stand on its first sheet.
struct Uitleg {
    const char *leer;
    int kode;
    int itemKol;   // item name (row 5) and records (row 9)
    int tydKol;    // start time (row 7) and age (row 9)
    int nomKol;    // programme numbers (row 7)
    int rondteKol; // round (row 7)
    int afkKol;    // team abbreviations from row 5; the names beside them
};

void skryfKaart(const QString &pad, const Uitleg &u)
{
    auto wb = workbook::Workbook::create({QStringLiteral("Loting")});
    workbook::Worksheet &s = wb->sheet(1);
    s.setNumber(1, 1, u.kode);
    s.setNumber(2, 1, 14);
    s.setText(1, 4, QStringLiteral("Lootkaart / Draw sheet"));
    s.setFont(1, 4, kTitel);
    auto etiket = [&s](int r, int c, const char *t) {
        s.setText(r, c, QString::fromUtf8(t));
        s.setFont(r, c, kVet);
    };
    // A header label stands right-aligned before its value: a label wider
    // than its column runs to the left into the free cells there, not under
    // the value beside it.
    auto kop = [&s](int r, int c, const char *t) {
        s.setText(r, c, QString::fromUtf8(t));
        s.setFont(r, c, kVetRegs);
    };
    kop(5, u.itemKol - 1, "Item:");
    etiket(7, 6, "Datum / Date:");
    kop(7, u.tydKol - 1, "Tyd / Time:");
    kop(7, u.nomKol - 1, "Nr / No:");
    kop(7, u.rondteKol - 1, "Rondte / Round:");
    etiket(9, 6, "Groep / Group:");
    kop(9, u.tydKol - 1, "Ouderdom / Age:");
    kop(9, u.itemKol - 1, "Rekords / Records:");
    etiket(4, u.afkKol, "Afk / Abbr");
    etiket(4, u.afkKol + 1, "Spanne / Teams");

    // The heading of the athlete rows (row 12) and, above the columns that
    // the officials fill in, what they hold (row 11). The template code
    // tells the kind: 1 throws (attempts), 2 horizontal jumps (attempts
    // with their wind), 3 vertical jumps (heights of three attempts each),
    // 4 track (lanes).
    const bool veld = u.kode <= 3;
    etiket(12, 1, "Sleutel / Key");
    etiket(12, 4, "Reeks / Heat");
    etiket(12, 5, veld ? "Orde / Order" : "Baan / Lane");
    etiket(12, 7, "Naam / Name");
    etiket(12, 8, "Span / Team");
    int c = 9;
    const QString f(QString::fromLatin1(u.leer));
    auto smal = [&s](int k, const QByteArray &t, double wydte) {
        s.setText(12, k, QString::fromUtf8(t));
        s.setFont(12, k, kVet);
        s.setColumnWidth(k, wydte);
    };
    if (u.kode == 1) {
        etiket(11, c, "Pogings / Attempts");
        for (int p = 1; p <= 6; ++p)
            smal(c++, QByteArray::number(p), 7);
        s.setColumnWidth(c, 13);
        etiket(12, c++, "Beste / Best");
    } else if (u.kode == 2) {
        etiket(11, c, "Pogings / Attempts");
        for (int p = 1; p <= 6; ++p) {
            smal(c++, QByteArray::number(p), 7);
            smal(c++, "Wind", 6);
        }
        s.setColumnWidth(c, 13);
        etiket(12, c++, "Beste / Best");
    } else if (u.kode == 3) {
        // Twelve heights: the height over its three attempts.
        etiket(11, c, "Hoogtes / Heights");
        for (int h = 1; h <= 12; ++h) {
            smal(c, "H" + QByteArray::number(h), 4);
            s.mergeCells(12, c, 12, c + 2);
            s.setColumnWidth(c + 1, 4);
            s.setColumnWidth(c + 2, 4);
            c += 3;
        }
        s.setColumnWidth(c, 13);
        etiket(12, c++, "Beste / Best");
    } else {
        s.setColumnWidth(c, 12);
        etiket(12, c++, "Tyd / Time");
        if (f == QLatin1String("Baan1.xls"))
            etiket(12, c++, "Wind");
    }
    s.setColumnWidth(c, 13);
    etiket(12, c, "Plek / Place");

    s.setColumnWidth(1, 14);
    s.setColumnWidth(2, 2);
    s.setColumnWidth(3, 2);
    s.setColumnWidth(4, 13);
    s.setColumnWidth(5, 13);
    s.setColumnWidth(6, 15);
    s.setColumnWidth(7, 30);
    s.setColumnWidth(8, 13);
    s.setColumnWidth(u.afkKol, 11);
    s.setColumnWidth(u.afkKol + 1, 32);
    // One card a page: the card's columns, scaled to the width of an A4
    // page lying on its side.
    s.setFitToWidth(true);
    wb->setPrintColumns(1, 1, u.afkKol + 1);
    wb->saveAs(pad);
}

const Uitleg kUitlegte[] = {
    {"Veld1.xls", 1, 14, 10, 13, 17, 24},
    {"Veld2.xls", 2, 19, 11, 17, 23, 31},
    {"Veld3.xls", 3, 30, 12, 26, 39, 48},
    {"Baan1.xls", 4, 14, 10, 13, 17, 24},
    {"Baan2.xls", 4, 14, 10, 13, 17, 24},
};

} // namespace

QStringList SjabloonName()
{
    QStringList name{QStringLiteral("Span.xls"), QStringLiteral("Team.xls")};
    for (const Uitleg &u : kUitlegte)
        name << QString::fromLatin1(u.leer);
    return name;
}

void SkryfSjablone(const QString &folder)
{
    const QString gids = QDir(folder).absolutePath() + QLatin1Char('/');
    const std::map<int, Naam> name = soortName(gids);
    skryfSpan(gids + QStringLiteral("Span.xls"), false, name);
    skryfSpan(gids + QStringLiteral("Team.xls"), true, name);
    for (const Uitleg &u : kUitlegte)
        skryfKaart(gids + QLatin1String(u.leer), u);
}

} // namespace suite
