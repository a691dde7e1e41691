#include "platform/workbook/deel.h"
#include "platform/workbook/workbook.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace workbook::deel {

// Text for XML content and attribute values; characters XML cannot hold
// are left out.
QString esc(const QString &s)
{
    QString out;
    out.reserve(s.size() + 8);
    for (const QChar ch : s) {
        const ushort u = ch.unicode();
        if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D)
            continue;
        if (u == 0xFFFE || u == 0xFFFF)
            continue;
        switch (u) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case 0x0A: out += QLatin1String("&#10;"); break;
        case 0x0D: out += QLatin1String("&#13;"); break;
        case 0x09: out += QLatin1String("&#9;"); break;
        default: out += ch;
        }
    }
    return out;
}

void escUtf8(QByteArray &out, QStringView s)
{
    const char16_t *p = s.utf16();
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] >= 0x80) {
            // Beyond ASCII: through the text form, so that every character
            // (a surrogate too) comes out as there.
            out += esc(s.toString()).toUtf8();
            return;
        }
    Pen pen(out, 6 * n);
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = p[i];
        if (u >= 0x20 && u != '&' && u != '<' && u != '>' && u != '"') {
            pen(char(u));
            continue;
        }
        switch (u) {
        case '&': pen("&amp;"); break;
        case '<': pen("&lt;"); break;
        case '>': pen("&gt;"); break;
        case '"': pen("&quot;"); break;
        case 0x0A: pen("&#10;"); break;
        case 0x0D: pen("&#13;"); break;
        case 0x09: pen("&#9;"); break;
        default: break; // a control character XML cannot hold
        }
    }
}

QString numberText(double d)
{
    if (!std::isfinite(d))
        return QString();
    if (d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    QString s = QString::number(d, 'g', 15);
    if (s.contains(QLatin1Char('e'))) {
        const int exp = int(std::floor(std::log10(std::fabs(d))));
        s = QString::number(d, 'f', std::clamp(14 - exp, 0, 330));
    }
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

// "C5" to (5, 3); false when it is no cell reference.
bool parseRef(const QString &ref, int &row, int &col)
{
    int i = 0;
    qint64 c = 0, r = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (c > kMaxKolomme)
            return false;
        ++i;
    }
    if (i == 0 || i == ref.size())
        return false;
    for (; i < ref.size(); ++i) {
        if (!ref[i].isDigit() || ref[i].unicode() >= 128)
            return false;
        r = r * 10 + ref[i].digitValue();
        if (r > kMaxRye)
            return false;
    }
    if (r < 1)
        return false;
    row = int(r);
    col = int(c);
    return true;
}

// The part a relationship points at, from the part that holds it. Only a
// name inside the zip: never used as a path on disk.
QString resolvePart(const QString &sourcePart, const QString &target)
{
    QStringList segs;
    QString t = target;
    if (!t.startsWith(QLatin1Char('/'))) {
        const int slash = sourcePart.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            t = sourcePart.left(slash + 1) + t;
    }
    for (const QString &s : t.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (s == QLatin1String("."))
            continue;
        if (s == QLatin1String("..")) {
            if (!segs.isEmpty())
                segs.removeLast();
            continue;
        }
        segs << s;
    }
    return segs.join(QLatin1Char('/'));
}

QString relsPartOf(const QString &part)
{
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

std::vector<Rel> parseRels(const QByteArray &xml)
{
    std::vector<Rel> rels;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("Relationship")) {
            const auto a = x.attributes();
            rels.push_back({a.value(QLatin1String("Id")).toString(), a.value(QLatin1String("Type")).toString(),
                            a.value(QLatin1String("Target")).toString(),
                            a.value(QLatin1String("TargetMode")).compare(QLatin1String("External"), Qt::CaseInsensitive) == 0});
        }
    }
    if (x.hasError())
        rels.clear();
    return rels;
}

const Rel *relOfType(const std::vector<Rel> &rels, const char *suffix)
{
    for (const Rel &r : rels)
        if (!r.external && r.type.endsWith(QLatin1String(suffix)))
            return &r;
    return nullptr;
}

// The text of a string item (<si> or <is>): its <t> texts, without the
// phonetic runs. The reader stands on the item's start element.
QString readStringItem(QXmlStreamReader &x)
{
    QString out;
    int depth = 1;
    while (depth > 0 && !x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (x.name() == QLatin1String("rPh")) {
                x.skipCurrentElement();
            } else if (x.name() == QLatin1String("t")) {
                out += x.readElementText(QXmlStreamReader::IncludeChildElements);
            } else {
                ++depth;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return out;
}

QString fromUtf8Part(const QByteArray &data)
{
    QByteArray d = data;
    if (d.startsWith("\xEF\xBB\xBF"))
        d.remove(0, 3);
    return QString::fromUtf8(d);
}


const QByteArray kNewStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"1\"><font><sz val=\"10\"/><name val=\"Arial\"/><family val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";

// The raw children <child> of the first <parent> block of an XML text, with
// the offset of the parent's closing tag. False when there is no such block
// with a closing tag.
bool rawChildren(const QString &xml, const QString &parent, const QString &child, QStringList &out,
                 qsizetype &parentStart, qsizetype &closeAt)
{
    const QRegularExpression open(QStringLiteral("<(\\w+:)?%1\\b[^>]*?(/?)>").arg(parent));
    const auto m = open.match(xml);
    if (!m.hasMatch() || m.captured(2) == QLatin1String("/"))
        return false;
    parentStart = m.capturedStart();
    const QRegularExpression close(QStringLiteral("</(\\w+:)?%1>").arg(parent));
    const auto c = close.match(xml, m.capturedEnd());
    if (!c.hasMatch())
        return false;
    closeAt = c.capturedStart();
    const QString inner = xml.mid(m.capturedEnd(), closeAt - m.capturedEnd());
    const QRegularExpression item(
        QStringLiteral("<(\\w+:)?%1\\b[^>]*/>|<(\\w+:)?%1\\b[^>]*>.*?</(\\w+:)?%1>").arg(child),
        QRegularExpression::DotMatchesEverythingOption);
    out.clear();
    for (auto it = item.globalMatch(inner); it.hasNext();)
        out << it.next().captured();
    return true;
}

// Adds one child before the parent's closing tag and sets its count.
void appendChild(QString &xml, qsizetype parentStart, qsizetype closeAt,
                 const QString &raw, int newCount)
{
    xml.insert(closeAt, raw);
    const qsizetype tagEnd = xml.indexOf(QLatin1Char('>'), parentStart);
    QString tag = xml.mid(parentStart, tagEnd - parentStart);
    static const QRegularExpression count(QStringLiteral("\\bcount=\"\\d*\""));
    tag.replace(count, QStringLiteral("count=\"%1\"").arg(newCount));
    xml.replace(parentStart, tagEnd - parentStart, tag);
}

// Sets (or adds) an attribute on the start tag at the front of raw.
QString setStartTagAttr(const QString &raw, const QString &name, const QString &value)
{
    qsizetype end = raw.indexOf(QLatin1Char('>'));
    if (end < 0)
        return raw;
    if (raw[end - 1] == QLatin1Char('/'))
        --end;
    QString tag = raw.left(end);
    const QString attr = QStringLiteral(" %1=\"%2\"").arg(name, esc(value));
    // The attribute as written: a blank, the name, "=" and a quoted value.
    // (A search, not a pattern: this runs for every cell a style is set on.)
    const QString kop = name + QStringLiteral("=\"");
    for (qsizetype i = tag.indexOf(kop); i > 0; i = tag.indexOf(kop, i + 1)) {
        if (!tag[i - 1].isSpace())
            continue;
        const qsizetype slot = tag.indexOf(QLatin1Char('"'), i + kop.size());
        if (slot < 0)
            break;
        tag.replace(i - 1, slot + 1 - (i - 1), attr);
        return tag + raw.mid(end);
    }
    return tag + attr + raw.mid(end);
}


} // namespace workbook::deel

namespace workbook::deel {

Formaat formaatVanKode(const QString &kode)
{
    // Only the section for positive numbers counts; quoted texts, escaped
    // characters and bracketed colours or locales are not format letters,
    // elapsed-time brackets ([h], [mm], [ss]) are.
    QString k;
    bool aanhaal = false;
    for (int i = 0; i < kode.size(); ++i) {
        const QChar c = kode[i];
        if (aanhaal) {
            aanhaal = c != QLatin1Char('"');
            continue;
        }
        if (c == QLatin1Char('"')) {
            aanhaal = true;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
        } else if (c == QLatin1Char(';')) {
            break;
        } else if (c == QLatin1Char('[')) {
            const int end = int(kode.indexOf(QLatin1Char(']'), i));
            if (end < 0)
                break;
            const QString in = kode.mid(i + 1, end - i - 1).toLower();
            if (!in.isEmpty() && (in[0] == QLatin1Char('h') || in[0] == QLatin1Char('m') || in[0] == QLatin1Char('s'))
                && in.count(in[0]) == in.size())
                k += in;
            i = end;
        } else {
            k += c.toLower();
        }
    }
    Formaat f;
    if (k.contains(QLatin1Char('@')))
        return f.soort = Formaat::Teks, f;
    k.remove(QStringLiteral("am/pm")).remove(QStringLiteral("a/p"));
    const bool datum = k.contains(QLatin1Char('y')) || k.contains(QLatin1Char('d'))
                       || (k.contains(QLatin1Char('m')) && !k.contains(QLatin1Char('h')) && !k.contains(QLatin1Char('s')));
    f.ure = k.contains(QLatin1Char('h'));
    f.sekondes = k.contains(QLatin1Char('s'));
    const bool tyd = f.ure || f.sekondes;
    if (!datum && !tyd) {
        // A whole number padded with zeros ("0000", "000 000 0000"): the
        // digits a person typed, leading zeros and all.
        int nulle = 0;
        for (const QChar c : k) {
            if (c == QLatin1Char('0'))
                ++nulle;
            else if (c == QLatin1Char('.') || c == QLatin1Char('e'))
                break;
        }
        f.syfers = nulle > 1 ? nulle : 0;
        return f;
    }
    f.soort = datum ? (tyd ? Formaat::DatumTyd : Formaat::Datum) : Formaat::Tyd;
    const int s = int(k.lastIndexOf(QLatin1Char('s')));
    if (s >= 0 && s + 1 < k.size() && k[s + 1] == QLatin1Char('.'))
        for (int i = s + 2; i < k.size() && k[i] == QLatin1Char('0'); ++i)
            ++f.desimale;
    return f;
}

Formaat formaatVanId(int id)
{
    switch (id) {
    case 14: case 15: case 16: case 17:
        return formaatVanKode(QStringLiteral("yyyy-mm-dd"));
    case 18: case 20:
        return formaatVanKode(QStringLiteral("h:mm"));
    case 19: case 21:
        return formaatVanKode(QStringLiteral("h:mm:ss"));
    case 22:
        return formaatVanKode(QStringLiteral("yyyy-mm-dd h:mm"));
    case 45:
        return formaatVanKode(QStringLiteral("mm:ss"));
    case 46:
        return formaatVanKode(QStringLiteral("[h]:mm:ss"));
    case 47:
        return formaatVanKode(QStringLiteral("mm:ss.0"));
    case 49:
        return formaatVanKode(QStringLiteral("@"));
    default:
        if ((id >= 27 && id <= 36) || (id >= 50 && id <= 58))
            return formaatVanKode(QStringLiteral("yyyy-mm-dd"));
        return {};
    }
}

namespace {

// Seconds as a person reads them: the whole part, then as many decimals as
// the format shows, or as the value needs up to hundredths.
QString sekTeks(double s, int desimale, bool tweeSyfers)
{
    QString t = QString::number(s, 'f', std::max(desimale, 2));
    if (desimale < 2) {
        while (t.endsWith(QLatin1Char('0')) && t.contains(QLatin1Char('.')) && t.size() - t.indexOf(QLatin1Char('.')) - 1 > desimale)
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    if (tweeSyfers && (t.indexOf(QLatin1Char('.')) == 1 || (t.size() == 1)))
        t.prepend(QLatin1Char('0'));
    return t;
}

} // namespace

QString selTeks(double v, const Formaat &f)
{
    if (f.soort == Formaat::Getal && f.syfers > 0 && std::isfinite(v) && v >= 0 && v < 1e15 && v == std::floor(v)) {
        const QString t = QString::number(qint64(v));
        return t.size() < f.syfers ? QString(f.syfers - t.size(), QLatin1Char('0')) + t : t;
    }
    if (f.soort == Formaat::Getal || f.soort == Formaat::Teks || !std::isfinite(v) || v < 0 || v > 2958465.0)
        return numberText(v);
    QString uit;
    if (f.soort == Formaat::Datum || f.soort == Formaat::DatumTyd) {
        // Day 1 is 1900-01-01 (the spreadsheet's day 60 does not exist).
        const qint64 dag = qint64(std::floor(v));
        QDate d(1899, 12, 30);
        d = d.addDays(dag);
        uit = d.toString(QStringLiteral("yyyy-MM-dd"));
        if (f.soort == Formaat::Datum)
            return uit;
        v -= double(dag);
        uit += QLatin1Char(' ');
    }
    // Rounded to the hundredth first, so that 225.19999 reads 225.2.
    const double alles = std::round(v * 86400.0 * 100.0) / 100.0;
    const qint64 heel = qint64(std::floor(alles));
    const double sek = alles - double(heel - heel % 60);
    const qint64 min = heel / 60;
    if (!f.sekondes) // hours and minutes: "1:03"
        return uit + QStringLiteral("%1:%2").arg(min / 60).arg(min % 60, 2, 10, QLatin1Char('0'));
    if (f.ure || min >= 60)
        return uit + QStringLiteral("%1:%2:%3").arg(min / 60).arg(min % 60, 2, 10, QLatin1Char('0')).arg(sekTeks(sek, f.desimale, true));
    return uit + QStringLiteral("%1:%2").arg(min).arg(sekTeks(sek, f.desimale, true));
}

QString tydTeks(const QString &hhmmss)
{
    const QStringList p = hhmmss.split(QLatin1Char(':'));
    if (p.size() != 3)
        return hhmmss;
    const int h = p[0].toInt(), m = p[1].toInt();
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(p[2]);
    return QStringLiteral("%1:%2").arg(m).arg(p[2]);
}

namespace {

// The functions whose result is a text, by name and by their number in the
// legacy format's function table.
struct TeksFunksie {
    const char *naam;
    int nommer;
};
constexpr TeksFunksie kTeksFunksies[] = {
    {"DOLLAR", 13},  {"FIXED", 14},   {"REPT", 30},         {"MID", 31},         {"TEXT", 48},
    {"CHAR", 111},   {"LOWER", 112},  {"UPPER", 113},       {"PROPER", 114},     {"LEFT", 115},
    {"RIGHT", 116},  {"TRIM", 118},   {"REPLACE", 119},     {"SUBSTITUTE", 120}, {"T", 130},
    {"CLEAN", 162},  {"CONCATENATE", 336}, {"CONCAT", -1},  {"TEXTJOIN", -1},
};

// The end of a quoted piece that starts at i ("..." or '...', the quote
// doubled inside it), or -1 when it does not end.
qsizetype kwotaEinde(QStringView f, qsizetype i)
{
    const QChar q = f[i];
    for (++i; i < f.size(); ++i)
        if (f[i] == q) {
            if (i + 1 < f.size() && f[i + 1] == q)
                ++i;
            else
                return i;
        }
    return -1;
}

// The bracket that closes the one at i, or -1.
qsizetype hakieEinde(QStringView f, qsizetype i)
{
    int diepte = 0;
    for (; i < f.size(); ++i) {
        const QChar c = f[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = kwotaEinde(f, i);
            if (i < 0)
                return -1;
        } else if (c == QLatin1Char('(')) {
            ++diepte;
        } else if (c == QLatin1Char(')') && --diepte == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

bool teksFunksie(QStringView naam)
{
    QString n = naam.trimmed().toString().toUpper();
    if (n.startsWith(QLatin1String("_XLFN.")))
        n = n.mid(6);
    for (const TeksFunksie &t : kTeksFunksies)
        if (n == QLatin1String(t.naam))
            return true;
    return false;
}

bool teksFunksie(int biffNommer)
{
    for (const TeksFunksie &t : kTeksFunksies)
        if (t.nommer >= 0 && t.nommer == biffNommer)
            return true;
    return false;
}

bool teksFormule(QStringView formule)
{
    QStringView f = formule.trimmed();
    if (f.startsWith(QLatin1Char('=')))
        f = f.mid(1).trimmed();
    // Brackets around the whole formula say nothing of its result.
    while (f.size() >= 2 && f.front() == QLatin1Char('(') && hakieEinde(f, 0) == f.size() - 1)
        f = f.mid(1, f.size() - 2).trimmed();
    if (f.isEmpty())
        return false;
    // The operations outside brackets and strings: a comparison gives a
    // truth value; else "&", which binds more loosely than arithmetic,
    // gives a text.
    bool en = false, vergelyk = false;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = kwotaEinde(f, i);
            if (i < 0)
                return false;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('{')) {
            const qsizetype e = c == QLatin1Char('(') ? hakieEinde(f, i) : f.indexOf(QLatin1Char('}'), i);
            if (e < 0)
                return false;
            i = e;
        } else if (c == QLatin1Char('&')) {
            en = true;
        } else if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
            vergelyk = true;
        }
    }
    if (vergelyk)
        return false;
    if (en)
        return true;
    // One text constant.
    if (f.front() == QLatin1Char('"'))
        return kwotaEinde(f, 0) == f.size() - 1;
    // One call of a text function.
    const qsizetype oop = f.indexOf(QLatin1Char('('));
    if (oop > 0 && hakieEinde(f, oop) == f.size() - 1)
        return teksFunksie(f.left(oop));
    return false;
}

} // namespace workbook::deel
