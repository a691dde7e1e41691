// Reading the measures, table formats and table bodies that the reports
// pass to the print document, and the read-back of a table's cells.

#include "platform/printdoc/dokument.h"
#include "platform/printdoc/uitleg.h"

namespace printdoc {

using uitleg::TwipsPerCm;

// Any row or column outside the matrix gives the empty text; the column is checked against that
// row's own length, so rows of different lengths are read without going out of range.
QString Tabel::teks(int ry, int kol) const
{
    if (ry < 0 || ry >= selle.size() || kol < 0 || kol >= selle[ry].size())
        return {};
    return selle[ry][kol].teks;
}

// The copy keeps the matrix shape as it stands, covered cells (span 0) included, so indexes match
// those of teks().
QList<QStringList> Tabel::tekste() const
{
    QList<QStringList> m;
    for (const auto &ry : selle) {
        QStringList r;
        for (const Sel &s : ry)
            r << s.teks;
        m << r;
    }
    return m;
}

double TwipsVanMaat(const QString &maat)
{
    const QString t = maat.trimmed();
    int i = 0;
    QString getal;
    bool punt = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        getal += t[i++];
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit())
            getal += c;
        else if (c == QLatin1Char('.') && !punt)
            punt = true, getal += c;
        else
            break;
    }
    bool ok = false;
    const double w = getal.toDouble(&ok);
    if (!ok)
        return -1;
    // Units match by prefix and any case, so "inch" or "CM" count. An unknown unit falls through
    // to a bare number of twips.
    const QString eenheid = t.mid(i).trimmed().toLower();
    if (eenheid.startsWith(QLatin1String("cm")))
        return w * TwipsPerCm;
    if (eenheid.startsWith(QLatin1String("mm")))
        return w * TwipsPerCm / 10;
    if (eenheid.startsWith(QLatin1String("in")) || eenheid.startsWith(QLatin1Char('"')))
        return w * 1440;
    if (eenheid.startsWith(QLatin1String("pt")))
        return w * 20;
    return w;
}

// Each "|" piece is one column, even an empty one, which keeps the defaults (left, 1440 twips);
// only the empty text gives no columns.
QList<KolomSpek> LeesTabelFormaat(const QString &formaat)
{
    QList<KolomSpek> kolomme;
    if (formaat.isEmpty())
        return kolomme;
    for (const QString &spek : formaat.split(QLatin1Char('|'))) {
        KolomSpek k;
        // The first alignment letter and the first measure count; a spec
        // with two widths ("<0.5cm<6cm") takes the first.
        for (const QChar c : spek) {
            if (c == QLatin1Char('<')) {
                k.belyning = Belyning::Links;
                break;
            }
            if (c == QLatin1Char('^')) {
                k.belyning = Belyning::Middel;
                break;
            }
            if (c == QLatin1Char('>')) {
                k.belyning = Belyning::Regs;
                break;
            }
        }
        // Everything before the first digit or point is skipped, a minus sign included. For
        // "<0.5cm<6cm" the measure read is "0.5cm<6cm", whose unit starts with "cm". Without a
        // number, w is -1 and the default width stays.
        int i = 0;
        while (i < spek.size() && !spek[i].isDigit() && spek[i] != QLatin1Char('.'))
            ++i;
        const double w = TwipsVanMaat(spek.mid(i));
        if (w >= 0)
            k.wydte = qRound(w);
        kolomme << k;
    }
    return kolomme;
}

// Nothing is trimmed: "a|b;c" gives [[a,b],[c]], and a trailing ";" adds a last row of one empty
// cell.
QList<QStringList> LeesTabelData(const QString &data)
{
    QList<QStringList> rye;
    if (data.isEmpty())
        return rye;
    for (const QString &ry : data.split(QLatin1Char(';')))
        rye << ry.split(QLatin1Char('|'));
    return rye;
}

} // namespace printdoc
