/*
 * Reads numbers, times and codes from typed or stored text, and formats performances, records and
 * codes for the cards, timekeeper and sheet forms. TeksGetal reads leniently and gives 0 on
 * failure. LeesGetal and LeesPB check strictly and return an error kind that GetalFoutTeks turns
 * into a message. Times go through a base-60 sum of the colon parts. Every time format rounds to
 * hundredths before splitting into hours, minutes and seconds. The remaining helpers map age, sex
 * and round codes, and cut text or bring it onto one line.
 */
#include "data/codes.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <cmath>

// Examples: " 12.5 m" stops at 'm' and gives 12.5; "1 2" gives 12 because blanks are skipped; "-"
// or "e5" has no digit before the exponent and gives 0; text that makes no number gives 0, never
// an error.
double TeksGetal(const QString &text)
{
    // Gather the characters that can make a number, skipping white space,
    // and stop at the first one that cannot continue it.
    QString s;
    s.reserve(text.size());
    bool digits = false, point = false, exp = false, expDigits = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            continue;
        // Only ASCII digits are gathered; any other character that cannot continue the number ends
        // the scan.
        if (c.isDigit() && c.unicode() < 128) {
            s += c;
            if (exp)
                expDigits = true;
            else
                digits = true;
            continue;
        }
        if ((c == QLatin1Char('+') || c == QLatin1Char('-'))) {
            // A sign is taken only as the first gathered character or right after the e of an
            // exponent; a sign anywhere else ends the number, so "5-3" gives 5.
            if (s.isEmpty() || (exp && (s.endsWith(QLatin1Char('e')) || s.endsWith(QLatin1Char('E'))))) {
                s += c;
                continue;
            }
            break;
        }
        if (c == QLatin1Char('.') && !point && !exp) {
            point = true;
            s += c;
            continue;
        }
        if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && digits && !exp) {
            exp = true;
            s += c;
            continue;
        }
        break;
    }
    if (!digits)
        return 0;
    if (exp && !expDigits) {
        // "12e" or "12e+" : the exponent never started.
        while (!s.isEmpty() && !s.back().isDigit())
            s.chop(1);
    }
    bool ok = false;
    const double d = s.toDouble(&ok);
    // An exponent too large, such as "1e999", makes no finite value and gives 0.
    return ok && std::isfinite(d) ? d : 0;
}

std::optional<int> VeiligHeel(double d)
{
    // Every double strictly between INT_MIN - 1 and INT_MAX + 1 truncates
    // into int's range; NaN fails both comparisons.
    if (!(d > -2147483649.0 && d < 2147483648.0))
        return std::nullopt;
    // The conversion truncates toward zero: -2.7 gives -2.
    return int(d);
}

QString OngeldigeWaardeTeks(const QList<OngeldigeWaarde> &waardes, int taal)
{
    // One line per value: table, field and, when not blank, the record's name in brackets, joined
    // by newlines; an empty list gives an empty text.
    QStringList rye;
    for (const OngeldigeWaarde &o : waardes) {
        QString kop = o.tabel + (taal ? QStringLiteral(", field ") : QStringLiteral(", veld ")) + o.veld;
        if (!o.wie.trimmed().isEmpty())
            kop += QStringLiteral(" (") + o.wie.simplified() + QLatin1Char(')');
        rye << kop + (taal ? QStringLiteral(": the stored value is not a valid number.")
                           : QStringLiteral(": die gestoorde waarde is nie 'n geldige getal nie."));
    }
    return rye.join(QLatin1Char('\n'));
}

QString GetalTeks(qint64 n)
{
    // A non-negative number gets a leading blank where a minus would stand: 5 gives " 5", -5 gives
    // "-5".
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

QString GetalTeks(double n)
{
    // Up to 15 significant digits, so 0.1 prints as "0.1" rather than its full binary expansion.
    const QString t = QString::number(n, 'g', 15);
    return n < 0 ? t : QLatin1Char(' ') + t;
}

QString SkakelTeks(int sleutel)
{
    return GetalTeks(qint64(sleutel));
}

QString Kategorie(const QString &sm, double oud, int taal)
{
    // Only "S" counts as male. Below 20 the junior letter is used: English B or G, Afrikaans S or
    // D; a 35-year-old woman is "W" in English and "V" in Afrikaans.
    const bool man = sm == QLatin1String("S");
    const bool en = taal != 0;
    if (man)
        return oud < 20 ? (en ? QStringLiteral("B") : QStringLiteral("S")) : QStringLiteral("M");
    return oud < 20 ? (en ? QStringLiteral("G") : QStringLiteral("D")) : (en ? QStringLiteral("W") : QStringLiteral("V"));
}

QString SMVanLetter(const QString &letter, int taal)
{
    const QString l = letter.trimmed().toUpper();
    if (taal == 0)
        return (l == QLatin1String("S") || l == QLatin1String("M")) ? QStringLiteral("S") : QStringLiteral("M");
    return (l == QLatin1String("B") || l == QLatin1String("M")) ? QStringLiteral("S") : QStringLiteral("M");
}

int OudGroep(double oud)
{
    // A damaged or half-typed age (1e308, nan) has no group; it must not
    // overflow the conversion to a whole number.
    if (!std::isfinite(oud) || std::fabs(oud) > 1e6)
        return 0;
    // Above 25 the age drops to a multiple of 5 (37 gives 35, 26 gives 25); up to 25 the fraction
    // is cut off (14.9 gives 14).
    if (oud > 25)
        return 5 * int(std::floor(oud / 5));
    return int(oud);
}

int OudKode(int stored)
{
    // A stored code above 25 counts steps of five above 25: 27 gives 25 + 5 * 2 = 35; 25 and below
    // stay as they are.
    return stored > 25 ? GetalHeel(25 + 5 * (double(stored) - 25)) : stored;
}

QString VlakKort(int kode, int taal)
{
    const bool en = taal != 0;
    switch (kode) {
    case 0: return QStringLiteral("Fin");
    case 1: return QStringLiteral("TP");
    case 2: return QStringLiteral("SF");
    case 3: return en ? QStringLiteral("Ht") : QStringLiteral("Udn");
    case 4: return QStringLiteral("R4");
    case 5: return en ? QStringLiteral("5M") : QStringLiteral("5K");
    case 7: return en ? QStringLiteral("7M") : QStringLiteral("7K");
    case 8: return en ? QStringLiteral("8M") : QStringLiteral("8K");
    case 10: return en ? QStringLiteral("10M") : QStringLiteral("10K");
    // Codes 6 and 9, and any code not listed, have no short name.
    default: return QString();
    }
}

QString PresKodeTeks(double pres)
{
    // Only these exact stored values have a code text; any other value gives an empty text.
    if (pres == 0.1) return QStringLiteral("DNS");
    if (pres == 0.2) return QStringLiteral("DNR");
    if (pres == 0.3) return QStringLiteral("DNF");
    if (pres == 0.4) return QStringLiteral("NR");
    if (pres == 0.5) return QStringLiteral("DQ");
    return QString();
}

namespace {

PBTyd GeenPB(bool relay, int taal)
{
    // No PB: the text "0" for a relay or in English, a single blank for an Afrikaans individual
    // entry, always with value 0.
    return {(relay || taal != 0) ? QStringLiteral("0") : QStringLiteral(" "), 0};
}

// The value of parts between colons in base 60 (at most four parts).
double Basis60(const QList<double> &dele)
{
    // The row of weights is picked by the number of parts: two parts are minutes and seconds,
    // three are hours, minutes and seconds; "1:02:03.5" gives 3600 + 120 + 3.5 = 3723.5. More than
    // four parts leave the loop unrun and give 0.
    static const double gewigte[4][4] = {
        {1, 0, 0, 0}, {60, 1, 0, 0}, {3600, 60, 1, 0}, {216000, 3600, 60, 1}};
    const qsizetype n = dele.size();
    double som = 0;
    for (qsizetype i = 0; i < n && n <= 4; ++i)
        som += gewigte[n - 1][i] * dele.at(i);
    return som;
}

} // namespace

PBInvoer LeesPB(const QString &typed, bool relay, int taal)
{
    PBInvoer r;
    r.pb = GeenPB(relay, taal);
    // A decimal comma reads as a point, so "1:05,2" is kept as "1:05.2" with value 65.2. An empty
    // text is no PB with no error.
    QString t = typed.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty())
        return r;
    const QStringList dele = t.split(QLatin1Char(':'));
    if (dele.size() > 4) {
        r.getal.fout = GetalFout::NieGetal;
        return r;
    }
    QList<double> getalle;
    for (const QString &d : dele) {
        if (d.trimmed().isEmpty()) {
            getalle << 0;
            continue;
        }
        // Each part must lie in 0 to kMaksPB; the first bad part's error is returned as it is,
        // with the no-PB result.
        const GetalInvoer g = LeesGetal(d, 0, kMaksPB);
        if (!g.ok()) {
            r.getal = g;
            return r;
        }
        getalle << g.waarde;
    }
    const double waarde = Basis60(getalle);
    r.getal.waarde = waarde;
    if (!std::isfinite(waarde) || waarde > kMaksPB) {
        r.getal.fout = GetalFout::BuiteGrens;
        return r;
    }
    // A total of 0 passes without error but keeps the no-PB text.
    if (waarde > 0)
        r.pb = {t, waarde};
    return r;
}

PBTyd LeesPBTyd(const QString &typed, bool relay, int taal)
{
    // Any text of two characters or fewer, such as "59", gives no PB.
    if (typed.size() <= 2)
        return GeenPB(relay, taal);
    // A text with four or more colons reads as minutes and seconds: the
    // first part times 60 plus the leading number of all after the first
    // colon (the team workbook's reading).
    const QStringList parts = typed.split(QLatin1Char(':'));
    double sum = 0;
    if (parts.size() > 4) {
        // Example "1:2:3:4:5": 60 * 1 plus TeksGetal("2:3:4:5"), which stops at the first colon
        // and reads 2, so the sum is 62.
        sum = 60 * TeksGetal(parts.at(0)) + TeksGetal(typed.mid(typed.indexOf(QLatin1Char(':')) + 1));
    } else {
        QList<double> dele;
        for (const QString &d : parts)
            dele << TeksGetal(d);
        sum = Basis60(dele);
    }
    return {typed, sum};
}

QString Formaat(double value, int intDigits, int decimals)
{
    const bool neg = value < 0;
    QString t = QString::number(std::fabs(value), 'f', decimals);
    // With decimals 0 there is no point, so the whole text counts as the integer part.
    const int dot = decimals > 0 ? int(t.indexOf(QLatin1Char('.'))) : int(t.size());
    if (dot < intDigits)
        t.prepend(QString(intDigits - dot, QLatin1Char('0')));
    // The minus is put in front after the padding: (-3.5, 2, 2) gives "-03.50" and (7, 2, 0) gives
    // "07".
    return neg ? QLatin1Char('-') + t : t;
}

namespace {

// Splits seconds into hours, minutes and seconds so that the seconds,
// rounded to hundredths, never show 60.00.
void hms(double p, qint64 &h, qint64 &m, double &s)
{
    // 3725.5 s is 372550 hundredths, which splits into 1 h, 2 min and 5.50 s; 59.999 rounds to
    // 6000 hundredths and so gives 1 minute and 0.00 s.
    const double cents = std::round(p * 100.0);
    const qint64 total = qint64(cents);
    h = total / 360000;
    m = (total - h * 360000) / 6000;
    s = double(total - h * 360000 - m * 6000) / 100.0;
}

// A value that the text forms can show: not infinite, not "not a number",
// and far below where the hundredths would overflow. Any other (a corrupt
// stored value) shows as an empty text.
bool Drukbaar(double p)
{
    // Below 1e9 the value times 100 fits easily in qint64 for the splits above.
    return std::isfinite(p) && std::fabs(p) < 1e9;
}

void ms(double p, qint64 &m, double &s)
{
    const qint64 total = qint64(std::round(p * 100.0));
    m = total / 6000;
    s = double(total - m * 6000) / 100.0;
}

} // namespace

QString PrestasieTeks(double p, int tipe)
{
    if (!Drukbaar(p))
        return QString();
    // Field performances print with two decimals; times of an hour or more as h:mm:ss.ss, of a
    // minute or more as m:ss.ss, and shorter as seconds. For example 75.456 rounds to 7546
    // hundredths and prints "1:15.46".
    if (IsVeldTipe(tipe))
        return Formaat(p, 1, 2);
    if (p >= 3600) {
        qint64 h, m;
        double s;
        hms(p, h, m, s);
        return QString::number(h) + QLatin1Char(':') + Formaat(double(m), 2, 0) + QLatin1Char(':') + Formaat(s, 2, 2);
    }
    if (p >= 60) {
        qint64 m;
        double s;
        ms(p, m, s);
        return QString::number(m) + QLatin1Char(':') + Formaat(s, 2, 2);
    }
    return Formaat(p, 1, 2);
}

QString RekordTeksKaart(double rek, int tipe)
{
    if (!Drukbaar(rek))
        return QString();
    if (IsVeldTipe(tipe))
        return Formaat(rek, 1, 2);
    if (rek >= 3600) {
        qint64 h, m;
        double s;
        hms(rek, h, m, s);
        // As PrestasieTeks, but hours or minutes go through GetalTeks and so carry a leading
        // blank: 75.46 gives " 1:15.46".
        return GetalTeks(h) + QLatin1Char(':') + Formaat(double(m), 2, 0) + QLatin1Char(':') + Formaat(s, 2, 2);
    }
    if (rek >= 60) {
        qint64 m;
        double s;
        ms(rek, m, s);
        return GetalTeks(m) + QLatin1Char(':') + Formaat(s, 2, 2);
    }
    return Formaat(rek, 1, 2);
}

QString RekordTeksTydhouer(double rek, int tipe)
{
    if (!Drukbaar(rek))
        return QString();
    // Only types 2, 4, 6 and above 8 print in time form; every other type, field types included,
    // prints with two decimals.
    const bool lank = tipe == 2 || tipe == 4 || tipe == 6 || tipe > 8;
    if (!lank)
        return Formaat(rek, 1, 2);
    QString t;
    if (rek >= 3600) {
        qint64 h, m;
        double s;
        hms(rek, h, m, s);
        return QString::number(h) + QLatin1Char(':') + Formaat(double(m), 2, 0) + QLatin1Char(':') + Formaat(s, 2, 2);
    }
    if (rek >= 60) {
        qint64 m;
        double s;
        ms(rek, m, s);
        // The minutes are padded to two digits and, below a minute, so are the seconds: 75.46
        // gives "01:15.46" and 9.8 gives "09.80".
        return Formaat(double(m), 2, 0) + QLatin1Char(':') + Formaat(s, 2, 2);
    }
    return Formaat(rek, 2, 2);
}

QString RekordTeksSigblad(double rek, int tipe)
{
    if (!Drukbaar(rek))
        return QString();
    // Here only types 2, 4, 9 and 10 print minutes, and only strictly above 60: exactly 60 prints
    // "60.00".
    const bool lank = tipe == 2 || tipe == 4 || tipe == 9 || tipe == 10;
    if (lank && rek > 60) {
        // Minutes and seconds from the value rounded to hundredths, so that
        // the seconds never show 60.00.
        qint64 m;
        double sek;
        ms(rek, m, sek);
        return QString::number(m) + QLatin1Char(':') + Formaat(sek, 2, 2);
    }
    return Formaat(rek, 1, 2);
}

GetalInvoer LeesGetal(const QString &text, double min, double max, bool heel)
{
    GetalInvoer g;
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // Accepts an optional sign, then digits with an optional point and decimals or a point and
    // decimals, then an optional exponent; "1.2.3", "abc" and a blank text fail as NieGetal.
    static const QRegularExpression vorm(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!vorm.match(t).hasMatch()) {
        g.fout = GetalFout::NieGetal;
        return g;
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    // A well-formed text that makes no finite number, such as "1e999", is out of range rather than
    // not a number.
    if (!ok || !std::isfinite(d)) {
        g.fout = GetalFout::BuiteGrens;
        return g;
    }
    g.waarde = d;
    // The whole-number test comes before the range, so 2.5 with heel set is NieHeel even when it
    // is out of range. The value stays in g.waarde whatever the error.
    if (heel && d != std::floor(d))
        g.fout = GetalFout::NieHeel;
    else if (d < min || d > max)
        g.fout = GetalFout::BuiteGrens;
    return g;
}

QString GetalFoutTeks(const GetalInvoer &g, const QString &veld, double min, double max, int taal)
{
    // The range shows with up to 15 significant digits, e.g. "0 - 99", and goes into the
    // whole-number and range messages.
    const QString grens = QString::number(min, 'g', 15) + QStringLiteral(" - ") + QString::number(max, 'g', 15);
    switch (g.fout) {
    case GetalFout::Geen: return {};
    case GetalFout::NieGetal:
        return taal ? QStringLiteral("%1 must be a number.").arg(veld)
                    : QStringLiteral("%1 moet 'n getal wees.").arg(veld);
    case GetalFout::NieHeel:
        return taal ? QStringLiteral("%1 must be a whole number (%2).").arg(veld, grens)
                    : QStringLiteral("%1 moet 'n heelgetal wees (%2).").arg(veld, grens);
    case GetalFout::BuiteGrens:
        return taal ? QStringLiteral("%1 must lie between %2.").arg(veld, grens)
                    : QStringLiteral("%1 moet tussen %2 wees.").arg(veld, grens);
    }
    return {};
}

QString SnyTeks(const QString &text, int max)
{
    if (text.size() <= max)
        return text;
    // Cuts at the grapheme boundary at or before max, so a character with its combining marks is
    // never split; the result can be shorter than max.
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
    f.setPosition(max);
    if (!f.isAtBoundary())
        f.toPreviousBoundary();
    const qsizetype cut = f.position() < 0 ? 0 : f.position();
    return text.left(cut);
}

QString EenReelTeks(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            continue; // CR LF: the LF gives the blank
        const bool breekt = c.category() == QChar::Other_Control || c == QChar::LineSeparator
                            || c == QChar::ParagraphSeparator;
        // Tabs, line breaks and other control characters, and the Unicode line and paragraph
        // separators, each become one blank; a CR LF pair gives one blank, so "a\r\nb" gives "a
        // b".
        s.append(breekt ? QLatin1Char(' ') : c);
    }
    return s;
}

// Checks a typed PB time before LeesPBTyd reads it: at most maksDele colon parts, each 0 to
// kMaksPB, and a total no larger than kMaksPB. Texts of two characters or fewer skip the checks
// and give no PB. The text read is the one with commas turned into points.
PBInvoer KeurPBTyd(const QString &typed, bool relay, int taal, int maksDele)
{
    PBInvoer r;
    if (typed.size() <= 2) {
        r.pb = LeesPBTyd(typed, relay, taal);
        return r;
    }
    QString t = typed;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const QStringList dele = t.split(QLatin1Char(':'));
    if (dele.size() > maksDele) {
        r.getal.fout = GetalFout::NieGetal;
        return r;
    }
    for (const QString &d : dele) {
        // An empty part counts 0 (":59" is 59 seconds).
        if (d.trimmed().isEmpty())
            continue;
        const GetalInvoer g = LeesGetal(d, 0, kMaksPB);
        if (!g.ok()) {
            r.getal = g;
            return r;
        }
    }
    r.pb = LeesPBTyd(t, relay, taal);
    r.getal.waarde = r.pb.PB2;
    if (!std::isfinite(r.pb.PB2) || r.pb.PB2 > kMaksPB)
        r.getal.fout = GetalFout::BuiteGrens;
    return r;
}
