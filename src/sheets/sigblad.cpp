/*
 * Builds the pieces ExcelLoot makes a draw card from. KiesLootSjabloon picks the template file and
 * the heading columns, and LeesAtleetRye copies the athlete grid. VulLootSigblad writes the
 * heading, athletes and team list into the sheet. The text helpers form the file-name parts and
 * the records text. None of these functions keeps state between calls.
 */
#include "sheets/sigblad.h"

#include "data/codes.h"
#include "platform/grid/grid.h"
#include "platform/workbook/workbook.h"

namespace sigblad {

LootSjabloon KiesLootSjabloon(int besk, int tipe)
{
    // item, time, numbers, round, team abbreviation columns; the records
    // stand under the item name and the age under the time.
    auto maak = [](const char *leer, int kode, int itemKol, int tydKol, int nomKol, int rondteKol, int afkKol) {
        LootSjabloon s;
        s.leer = QString::fromLatin1(leer);
        s.kode = kode;
        s.itemKol = itemKol;
        s.rekKol = itemKol;
        s.tydKol = tydKol;
        s.oudKol = tydKol;
        s.nomKol = nomKol;
        s.rondteKol = rondteKol;
        s.afkKol = afkKol;
        s.naamKol = afkKol + 1;
        return s;
    };
    // Kind codes are tested before the type, so a listed code always gets its Veld template.
    // Example: code 44 gives Veld2.xls with template code 2 and the item in column 19.
    if (besk == 42 || besk == 44)
        return maak("Veld2.xls", 2, 19, 11, 17, 23, 31);
    if (besk == 43 || besk == 45)
        return maak("Veld3.xls", 3, 30, 12, 26, 39, 48);
    if ((besk >= 46 && besk <= 49) || besk == 60 || besk == 61)
        return maak("Veld1.xls", 1, 14, 10, 13, 17, 24);
    // Both Baan templates share code 4 and the same columns; only the file differs.
    if (tipe == 1 || tipe == 5)
        return maak("Baan1.xls", 4, 14, 10, 13, 17, 24);
    return maak("Baan2.xls", 4, 14, 10, 13, 17, 24);
}

std::vector<AtleetRy> LeesAtleetRye(const grid::Grid &f)
{
    std::vector<AtleetRy> rye;
    // Grid row 0 is skipped. The name joins columns 0 and 1 with a space, the key is column 12,
    // the heat column 3, the lane column 4 and the abbreviation column 2.
    for (int r = 1; r < f.rows(); ++r)
        rye.push_back({f.text(r, 12), f.text(r, 3), f.text(r, 4), f.text(r, 0) + QLatin1Char(' ') + f.text(r, 1),
                       f.text(r, 2)});
    return rye;
}

int VulLootSigblad(workbook::Worksheet &b, const LootSjabloon &s, const KaartKop &kop,
                   const std::vector<AtleetRy> &atlete, const std::vector<Span> &spanne)
{
    b.setNumber(1, 1, s.kode);
    b.setText(5, 4, kop.byeenkoms);
    b.setText(s.itemRy, s.itemKol, kop.item);
    b.setText(7, 7, kop.datum);
    b.setText(s.tydRy, s.tydKol, kop.tyd);
    b.setText(s.nomRy, s.nomKol, kop.nommers);
    b.setText(s.rondteRy, s.rondteKol, kop.rondte);
    b.setText(9, 7, kop.groep);
    b.setText(s.oudRy, s.oudKol, kop.oud);
    b.setText(s.rekRy, s.rekKol, kop.rekords);
    // Athletes start at row 13, one row each, in the order given.
    int r = 13;
    for (const AtleetRy &a : atlete) {
        b.setText(r, 1, a.sleutel);
        b.setText(r, 4, a.lopie);
        b.setText(r, 5, a.baan);
        b.setText(r, 7, a.naam);
        b.setText(r, 8, a.afkort);
        ++r;
    }
    // The marker lands on the row after the last athlete, or on row 13 when there are none.
    b.setText(r, 7, QStringLiteral("Voeg onder by/Add new below"));
    workbook::Font f;
    f.italic = true;
    f.colorIndex = 3;
    b.setFont(r, 7, f);
    // Example: three athletes fill rows 13–15, the marker goes on 16, and A2 and the return value
    // are 17.
    b.setNumber(2, 1, r + 1);
    // Teams run from row 5 down with no limit on their count.
    for (size_t k = 0; k < spanne.size(); ++k) {
        b.setText(5 + int(k), s.afkKol, spanne[k].afkort);
        b.setText(5 + int(k), s.naamKol, spanne[k].naam);
    }
    return r + 1;
}

QString LeerNaamDeel(const QString &teks)
{
    QString t = teks;
    // Characters are replaced in place, so the length stays the same and all other characters pass
    // unchanged.
    for (QChar &c : t)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return t;
}

QString VlakLeerTeks(int kode)
{
    // Codes 0 and 1 both give "Fin". Codes outside 0–10 give "V" and the code, e.g. 12 gives "V12"
    // and -1 gives "V-1".
    static const char *const teks[] = {"Fin", "Fin", "SF", "QF", "R1", "B", "C", "5K", "7K", "8K", "10K"};
    if (kode >= 0 && kode <= 10)
        return QString::fromLatin1(teks[kode]);
    // Codes that the meet program does not use: the code itself.
    return QStringLiteral("V%1").arg(kode);
}

QString GevuldeNommer(const QString &nommer)
{
    QString t = nommer.trimmed();
    // The padding follows the number the text reads as, not its length: "7" reads 7 and gets two
    // zeros, "105" gets none.
    const double n = TeksGetal(t);
    if (n < 100)
        t.prepend(QLatin1Char('0'));
    if (n < 10)
        t.prepend(QLatin1Char('0'));
    return t;
}

QString GroepTeks(const QString &sm, int oud)
{
    // "S" and "B" both count as male; an age below 20 gives the youth label.
    const bool man = sm == QLatin1String("S") || sm == QLatin1String("B");
    if (man)
        return oud < 20 ? QStringLiteral("Seuns / Boys") : QStringLiteral("Mans / Men");
    return oud < 20 ? QStringLiteral("Dogters / Girls") : QStringLiteral("Vroue / Women");
}

QString RekordDeel(const QString &rek, int tipe, const QString &stelNaam)
{
    // Example: 12.5 prints plainly as "12.5" (four characters) and gets " (set)". A plain "9" (one
    // character) or an empty rek gets "( - set)".
    const bool leeg = rek.trimmed().isEmpty();
    const double r = leeg ? 0 : TeksGetal(rek);
    const QString waarde = leeg ? QString() : RekordTeksSigblad(r, tipe);
    const QString gewoon = leeg ? QString() : QString::number(r, 'g', 15);
    if (gewoon.size() > 2)
        return waarde + QStringLiteral(" (") + stelNaam + QLatin1Char(')');
    return waarde + QStringLiteral("( - ") + stelNaam + QLatin1Char(')');
}

} // namespace sigblad
