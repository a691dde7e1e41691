#pragma once
// The pieces of an xlsx package that the workbook model, the xlsx value
// reader and the legacy reader share: XML text, cell references, the
// relationships between parts, string items, and the text a person reads
// in a cell by its number format.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <charconv>
#include <cstring>
#include <vector>

class QXmlStreamReader;

namespace workbook::deel {

// Text for XML content and attribute values; characters XML cannot hold
// are left out.
QString esc(const QString &s);
// esc(s) in UTF-8, appended to out.
void escUtf8(QByteArray &out, QStringView s);

// Bytes appended to a QByteArray through a pointer: room is made once for
// the most that will be written, and the array is cut to what was written
// when the pen goes. For the many small pieces of a sheet's XML.
class Pen {
public:
    Pen(QByteArray &out, qsizetype most) : m_out(out)
    {
        const qsizetype at = out.size();
        out.resize(at + most);
        m_p = out.data() + at;
    }
    ~Pen() { m_out.resize(m_p - m_out.constData()); }
    Pen(const Pen &) = delete;
    Pen &operator=(const Pen &) = delete;

    template <qsizetype N>
    void operator()(const char (&s)[N])
    {
        std::memcpy(m_p, s, N - 1);
        m_p += N - 1;
    }
    void operator()(const QByteArray &b)
    {
        std::memcpy(m_p, b.constData(), size_t(b.size()));
        m_p += b.size();
    }
    void operator()(char c) { *m_p++ = c; }
    // A number in decimal.
    void number(qint64 n) { m_p = std::to_chars(m_p, m_p + 24, n).ptr; }
    // The letters of a column ("A" for 1, "CG" for 85); at most 3.
    void column(int col)
    {
        char buf[4];
        int i = 4;
        while (col > 0 && i > 1) {
            buf[--i] = char('A' + (col - 1) % 26);
            col = (col - 1) / 26;
        }
        std::memcpy(m_p, buf + i, size_t(4 - i));
        m_p += 4 - i;
    }

private:
    QByteArray &m_out;
    char *m_p;
};
// A number in plain decimal form with no trailing ".0" (12, 9.5, -0.25).
QString numberText(double d);
// "C5" to (5, 3); false when it is no cell reference.
bool parseRef(const QString &ref, int &row, int &col);
// The part a relationship points at, from the part that holds it.
QString resolvePart(const QString &sourcePart, const QString &target);
QString relsPartOf(const QString &part);

struct Rel {
    QString id, type, target;
    bool external = false;
};
std::vector<Rel> parseRels(const QByteArray &xml);
const Rel *relOfType(const std::vector<Rel> &rels, const char *suffix);

// The text of a string item (<si> or <is>), the reader on its start element.
QString readStringItem(QXmlStreamReader &x);
QString fromUtf8Part(const QByteArray &data);

// The styles part of a new workbook.
extern const QByteArray kNewStyles;
// The raw children <child> of the first <parent> block of an XML text, with
// the offset of the parent's closing tag. False when there is no such block
// with a closing tag.
bool rawChildren(const QString &xml, const QString &parent, const QString &child, QStringList &out,
                 qsizetype &parentStart, qsizetype &closeAt);
// Adds one child before the parent's closing tag and sets its count.
void appendChild(QString &xml, qsizetype parentStart, qsizetype closeAt, const QString &raw, int newCount);
// Sets (or adds) an attribute on the start tag at the front of raw.
QString setStartTagAttr(const QString &raw, const QString &name, const QString &value);

// What a number format makes of a number: the number itself, a time of
// day or a duration, a date, a date with a time, or text ("@").
struct Formaat {
    enum Soort { Getal, Tyd, Datum, DatumTyd, Teks } soort = Getal;
    bool ure = false;      // the format shows hours
    bool sekondes = false; // the format shows seconds
    int desimale = 0;      // decimals of the seconds
    int syfers = 0;        // digits a number shows at least ("0000": 4)
};
// A number format by its code ("mm:ss.0", "[h]:mm:ss", "yyyy-mm-dd", "@").
Formaat formaatVanKode(const QString &kode);
// A built-in number format of the spreadsheet programs by its id.
Formaat formaatVanId(int id);
// The text a person reads in a cell that holds the number v under the
// format f: a time as "3:45.2" or "1:03:45" (the first part without
// leading zero), a date as "2010-05-03", anything else as numberText.
QString selTeks(double v, const Formaat &f);
// A time of the legacy reader ("HH:MM:SS") in the same form.
QString tydTeks(const QString &hhmmss);

// Whether a formula (as an xlsx <f> element holds it, with or without its
// "=") always gives a text: its last operation joins texts ("&" outside
// brackets and strings, with no comparison after it), it is a text
// constant, or it is a call of a function whose result is a text
// (CONCATENATE, TEXT, LEFT, ...). A number kept as the result of such a
// formula cannot be its value. False when it cannot tell.
bool teksFormule(QStringView formule);
// Whether a function of the spreadsheet programs gives a text, by its name
// ("LEFT", "_xlfn.CONCAT") or by its number in the legacy format's
// function table (115 for LEFT).
bool teksFunksie(QStringView naam);
bool teksFunksie(int biffNommer);

} // namespace workbook::deel
