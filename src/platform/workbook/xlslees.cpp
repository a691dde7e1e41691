// Legacy binary workbooks (BIFF, Excel 97 to 2003), read through libfreexl:
// into the model, and the value reader's blocks. What libfreexl does not
// give (the stored results of formula cells, the tenths of a time) is read
// from the workbook stream's records here.

#include "platform/workbook/deel.h"
#include "platform/workbook/waardes.h"
#include "platform/workbook/workbook.h"

#include <QFile>
#include <freexl.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

namespace workbook {

using namespace deel;

namespace {

// Cells a legacy workbook may hold for the model to read it whole.
constexpr qint64 kMaxBiffCells = 8LL * 1024 * 1024;

// The text of a freexl text, date or time cell; a time reads as a person
// reads it ("3:45", "1:03:45"), a date as "2010-05-03".
QString biffTeks(const FreeXL_CellValue &v)
{
    switch (v.type) {
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
        return v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
    case FREEXL_CELL_TIME:
        return v.value.text_value ? tydTeks(QString::fromUtf8(v.value.text_value)) : QString();
    default:
        return QString();
    }
}

quint32 u32(const QByteArray &d, qint64 at)
{
    if (at < 0 || at + 4 > d.size())
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(d.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
quint16 u16(const QByteArray &d, qint64 at)
{
    if (at < 0 || at + 2 > d.size())
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(d.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

// A chain that would be followed without end (or past what the file holds)
// is past the budget of sectors followed.
[[noreturn]] void Kring(const QString &path)
{
    throw Error(Error::TooLarge, path, QStringLiteral("'n sektorketting loop in 'n kring of verder as wat die lêer sê"),
                QStringLiteral("a sector chain runs in a circle or past what the file declares"));
}

// The Workbook stream of a compound (OLE2) file; empty when there is none.
// Every chain is followed at most once over each sector: one that comes
// back to a sector it passed, or that names a sector beyond the file, is
// refused; the chain of DIFAT sectors ends where the header's count says.
QByteArray WerkboekStroom(const QByteArray &f, const QString &path)
{
    if (f.size() < 512)
        return {};
    const int skuif = u16(f, 0x1E);
    if (skuif != 9 && skuif != 12)
        return {};
    const qint64 ss = qint64(1) << skuif;
    const qint64 sektore = (f.size() - 512) / ss + 1;
    auto sektor = [&](quint32 n) { return f.mid(qsizetype(512 + qint64(n) * ss), qsizetype(ss)); };
    constexpr quint32 kEinde = 0xFFFFFFFA; // from here up: end of chain, free, and the table marks
    // The sector allocation table, from the header's list and the DIFAT
    // chain.
    std::vector<quint32> fatSektore;
    for (int i = 0; i < 109; ++i) {
        const quint32 n = u32(f, 0x4C + 4 * i);
        if (n < quint32(sektore))
            fatSektore.push_back(n);
    }
    const quint32 difatTal = u32(f, 0x48);
    std::vector<bool> gesien(size_t(sektore), false);
    quint32 difat = u32(f, 0x44);
    for (quint32 stap = 0; difat < kEinde; ++stap) {
        if (stap >= difatTal || difat >= quint32(sektore) || gesien[difat])
            Kring(path);
        gesien[difat] = true;
        const QByteArray d = sektor(difat);
        for (qint64 i = 0; i + 1 < ss / 4; ++i) {
            const quint32 n = u32(d, 4 * i);
            if (n < quint32(sektore))
                fatSektore.push_back(n);
        }
        difat = u32(d, ss - 4);
    }
    if (qint64(fatSektore.size()) > sektore)
        Kring(path);
    QByteArray fat;
    for (quint32 n : fatSektore)
        fat += sektor(n);
    auto ketting = [&](quint32 begin, const QByteArray &tabel, const std::function<QByteArray(quint32)> &lees, qint64 maks) {
        QByteArray uit;
        std::vector<bool> by(size_t(std::max<qint64>(maks, 0)), false);
        for (quint32 n = begin; n < kEinde;) {
            if (qint64(n) >= maks || qint64(n) * 4 >= tabel.size() || by[n])
                Kring(path);
            by[n] = true;
            uit += lees(n);
            n = u32(tabel, qint64(n) * 4);
        }
        return uit;
    };
    const QByteArray gids = ketting(u32(f, 0x30), fat, sektor, sektore);
    QByteArray wortel;
    for (qint64 at = 0; at + 128 <= gids.size(); at += 128) {
        const int lengte = u16(gids, at + 0x40);
        const QString naam = QString::fromUtf16(reinterpret_cast<const char16_t *>(gids.constData() + at),
                                                std::clamp(lengte / 2 - 1, 0, 31));
        const int soort = uchar(gids[qsizetype(at + 0x42)]);
        const quint32 begin = u32(gids, at + 0x74);
        const qint64 grootte = u32(gids, at + 0x78);
        if (soort == 5) {
            wortel = ketting(begin, fat, sektor, sektore).left(qsizetype(grootte));
        } else if (soort == 2 && (naam == QLatin1String("Workbook") || naam == QLatin1String("Book"))) {
            if (grootte >= qint64(u32(f, 0x38)))
                return ketting(begin, fat, sektor, sektore).left(qsizetype(grootte));
            // A small stream lies in the root's mini stream.
            const QByteArray miniFat = ketting(u32(f, 0x3C), fat, sektor, sektore);
            const qint64 ms = qint64(1) << std::min<int>(u16(f, 0x20), 12);
            auto mini = [&](quint32 n) { return wortel.mid(qsizetype(qint64(n) * ms), qsizetype(ms)); };
            return ketting(begin, miniFat, mini, wortel.size() / ms + 1).left(qsizetype(grootte));
        }
    }
    return {};
}

double RkGetal(quint32 rk)
{
    double d;
    if (rk & 0x02) {
        d = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&d, &bits, sizeof d);
    }
    return (rk & 0x01) ? d / 100 : d;
}

// The stream's records from `at`: each record's type, its body's offset
// and its length, until `doen` returns false or the stream ends.
template <typename F>
void Rekords(const QByteArray &w, qint64 at, F &&doen)
{
    while (at + 4 <= w.size()) {
        const quint16 tipe = u16(w, at), lengte = u16(w, at + 2);
        const qint64 d = at + 4;
        if (d + lengte > w.size() || !doen(tipe, d, int(lengte)))
            return;
        at = d + lengte;
    }
}

// What the workbook globals say of the sheets: where each sheet's records
// begin, the number format of each cell format (XF), and whether the
// strings are BIFF8's (Unicode) or BIFF5's (one byte a character).
struct BiffGlobaal {
    std::vector<quint32> blaaie;
    std::vector<Formaat> formate; // by XF index
    bool biff8 = true;
};

// A BIFF string of `tekens` characters from `at` in `stukke` (a record's
// body and the bodies of the CONTINUE records after it): in BIFF8 each
// piece begins with its flag byte (bit 0: two bytes a character); BIFF5
// strings have one byte a character and no flags. False when the pieces
// end before the string does.
bool BiffTeks(const std::vector<QByteArray> &stukke, qint64 at, int tekens, bool biff8, QString &uit)
{
    uit.clear();
    for (size_t i = 0; i < stukke.size() && uit.size() < tekens; ++i, at = 0) {
        const QByteArray &d = stukke[i];
        bool wyd = false;
        if (biff8) {
            if (at >= d.size())
                return false;
            wyd = (uchar(d[qsizetype(at)]) & 0x01) != 0;
            ++at;
        }
        const qint64 grootte = wyd ? 2 : 1;
        const qint64 hier = std::min<qint64>(tekens - uit.size(), (d.size() - at) / grootte);
        for (qint64 n = 0; n < hier; ++n, at += grootte)
            uit += wyd ? QChar(u16(d, at)) : QChar(uchar(d[qsizetype(at)]));
    }
    return uit.size() == tekens;
}

BiffGlobaal BiffGlobale(const QByteArray &w)
{
    BiffGlobaal g;
    std::map<int, Formaat> eie;
    std::vector<int> xfFormate;
    bool eerste = true;
    Rekords(w, 0, [&](quint16 tipe, qint64 d, int lengte) {
        if (eerste && tipe == 0x0809 && lengte >= 2)
            g.biff8 = u16(w, d) >= 0x0600;
        eerste = false;
        if (tipe == 0x0085 && lengte >= 4) {
            g.blaaie.push_back(u32(w, d));
        } else if (tipe == 0x00E0 && lengte >= 4) {
            xfFormate.push_back(u16(w, d + 2));
        } else if (tipe == 0x041E && lengte >= 3) {
            // FORMAT: its index, then the format code.
            const QByteArray liggaam = w.mid(qsizetype(d), lengte);
            QString kode;
            const int tekens = g.biff8 ? u16(liggaam, 2) : uchar(liggaam[2]);
            if (BiffTeks({liggaam}, g.biff8 ? 4 : 3, tekens, g.biff8, kode))
                eie[u16(liggaam, 0)] = formaatVanKode(kode);
        }
        return tipe != 0x000A;
    });
    for (int f : xfFormate) {
        const auto e = eie.find(f);
        g.formate.push_back(e != eie.end() ? e->second : formaatVanId(f));
    }
    return g;
}

// The value codes of BIFF's error cells.
QString FoutKode(int kode)
{
    switch (kode) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    default: return QStringLiteral("#ERR");
    }
}

// The stored result of a formula cell: a number under its cell's format,
// a text, a boolean, an error value (`fout`), or none that can be read
// (`onleesbaar`: a text result without its STRING record, say). A number
// kept for a formula that gives a text (`getalVirTeks`) is no value of
// the formula.
struct BiffFormule {
    QString teks;
    double waarde = 0; // a number result
    bool getal = false;
    bool fout = false;
    bool onleesbaar = false;
    bool getalVirTeks = false;
    bool teksFormaat = false; // the cell's number format is text
};

// What the last operation of a formula's tokens (BIFF8 "parsed
// expression") gives: a text (it joins texts, it is a text constant, it
// calls a text function), something else or unknown, or the tokens are
// those of a shared formula whose first cell `meester` names.
struct Tokens {
    enum Uitkoms { Onbekend, Teks, Gedeel } uitkoms = Onbekend;
    std::pair<int, int> meester; // row, column from 0
};
Tokens LeesTokens(const QByteArray &rgce)
{
    Tokens t;
    int laaste = -1;       // the last token that computes, by its base code
    int funksie = -1;      // its function number, for a function call
    for (qint64 i = 0; i < rgce.size();) {
        const int ptg = uchar(rgce[qsizetype(i)]);
        ++i;
        int grootte = 0;
        const int basis = ptg >= 0x20 ? 0x20 | (ptg & 0x1F) : ptg;
        if (ptg == 0x01) { // tExp: the cell of a shared formula
            if (i == 1 && rgce.size() >= 5) {
                t.uitkoms = Tokens::Gedeel;
                t.meester = {u16(rgce, 1), u16(rgce, 3)};
            }
            return t;
        }
        if (ptg >= 0x03 && ptg <= 0x16) {
            // Operators, brackets (0x15: only how it is shown), a missing
            // argument.
            if (ptg != 0x15)
                laaste = ptg;
            continue;
        }
        switch (basis) {
        case 0x17: { // tStr: characters, then a flag, then the text
            if (i + 2 > rgce.size())
                return t;
            const int tekens = uchar(rgce[qsizetype(i)]);
            const bool wyd = (uchar(rgce[qsizetype(i + 1)]) & 0x01) != 0;
            grootte = 2 + tekens * (wyd ? 2 : 1);
            laaste = basis;
            break;
        }
        case 0x19: { // tAttr: spaces, volatile, control flow; a SUM of one range
            if (i + 3 > rgce.size())
                return t;
            const int soort = uchar(rgce[qsizetype(i)]);
            grootte = 3 + ((soort & 0x04) ? 2 * (u16(rgce, i + 1) + 1) : 0);
            if (soort & 0x10) {
                laaste = 0x21;
                funksie = 4;
            }
            i += grootte;
            continue;
        }
        case 0x1C: case 0x1D: grootte = 1; break;
        case 0x1E: grootte = 2; break;
        case 0x1F: grootte = 8; break;
        case 0x20: grootte = 7; break;
        case 0x21: // tFunc
            if (i + 2 > rgce.size())
                return t;
            funksie = u16(rgce, i) & 0x7FFF;
            grootte = 2;
            break;
        case 0x22: // tFuncVar
            if (i + 3 > rgce.size())
                return t;
            funksie = u16(rgce, i + 1) & 0x7FFF;
            grootte = 3;
            break;
        case 0x23: case 0x24: case 0x2A: case 0x2C: grootte = 4; break;
        case 0x25: case 0x2B: case 0x2D: grootte = 8; break;
        case 0x26: case 0x27: case 0x28: grootte = 6; break;
        case 0x29: case 0x2E: case 0x2F: grootte = 2; break;
        case 0x39: case 0x3A: case 0x3C: grootte = 6; break;
        case 0x3B: case 0x3D: grootte = 10; break;
        default:
            return t; // a token not known here: no claim
        }
        if (basis != 0x26 && basis != 0x27 && basis != 0x28 && basis != 0x29 && basis != 0x2E && basis != 0x2F)
            laaste = basis;
        i += grootte;
        if (i > rgce.size())
            return t;
    }
    const bool teks = laaste == 0x08 || laaste == 0x17 || ((laaste == 0x21 || laaste == 0x22) && teksFunksie(funksie));
    t.uitkoms = teks ? Tokens::Teks : Tokens::Onbekend;
    return t;
}

// What one walk over a sheet's records gives beside libfreexl: the numbers
// of its cells as the file stores them (NUMBER, RK and MULRK records; freexl
// gives a time only to the second, the stored day fraction keeps the tenths
// that were typed), and the stored results of its formula cells (FORMULA,
// with a text result in the STRING record after it), which freexl does not
// read at all. By row and column from 0.
struct BiffBlad {
    std::map<std::pair<int, int>, double> getalle;
    std::map<std::pair<int, int>, BiffFormule> formules;
};

// A shared formula (SHRFMLA): its range and whether it gives a text.
struct GedeeldeFormule {
    int ry1, ry2, kol1, kol2;
    bool teks;
};

BiffBlad LeesBiffBlad(const QByteArray &w, const BiffGlobaal &g, int blad)
{
    BiffBlad uit;
    if (blad < 1 || blad > int(g.blaaie.size()))
        return uit;
    bool eerste = true;
    // A formula whose text result comes in the next STRING record.
    std::optional<std::pair<int, int>> wag;
    std::vector<QByteArray> teks; // the STRING record and its CONTINUE records
    // Cells with a number result whose tokens are a shared formula's, by
    // the formula's first cell; the shared formulas that follow.
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> deelGetalle;
    std::vector<GedeeldeFormule> gedeel;
    auto klaarTeks = [&] {
        if (!wag)
            return;
        BiffFormule &f = uit.formules[*wag];
        f.onleesbaar = teks.empty() || teks[0].size() < 2
                       || !BiffTeks(teks, 2, u16(teks[0], 0), g.biff8, f.teks);
        if (f.onleesbaar)
            f.teks.clear();
        wag.reset();
        teks.clear();
    };
    Rekords(w, g.blaaie[size_t(blad - 1)], [&](quint16 tipe, qint64 d, int lengte) {
        if (!eerste && tipe == 0x0809)
            return false;
        eerste = false;
        if (tipe == 0x003C && !teks.empty()) {
            teks.push_back(w.mid(qsizetype(d), lengte));
            return true;
        }
        if (tipe == 0x0207 && wag && teks.empty()) {
            teks.push_back(w.mid(qsizetype(d), lengte));
            return true;
        }
        // Between a formula and its STRING record only the records of a
        // shared or array formula may stand.
        if (tipe != 0x04BC && tipe != 0x0221 && tipe != 0x0236)
            klaarTeks();
        if (tipe == 0x0203 && lengte >= 14) {
            double v;
            std::memcpy(&v, w.constData() + d + 6, sizeof v);
            uit.getalle[{u16(w, d), u16(w, d + 2)}] = v;
        } else if (tipe == 0x027E && lengte >= 10) {
            uit.getalle[{u16(w, d), u16(w, d + 2)}] = RkGetal(u32(w, d + 6));
        } else if (tipe == 0x00BD && lengte >= 6) {
            const int ry = u16(w, d), kol = u16(w, d + 2);
            for (int i = 0; 4 + 6 * i + 6 <= lengte - 2; ++i)
                uit.getalle[{ry, kol + i}] = RkGetal(u32(w, d + 4 + 6 * i + 2));
        } else if (tipe == 0x0006) {
            // FORMULA: row, column, XF, the result's 8 bytes, ...
            const std::pair<int, int> plek{u16(w, d), u16(w, d + 2)};
            BiffFormule f;
            if (lengte < 14) {
                f.onleesbaar = true;
            } else if (u16(w, d + 12) != 0xFFFF) {
                double v;
                std::memcpy(&v, w.constData() + d + 6, sizeof v);
                const int xf = u16(w, d + 4);
                const Formaat formaat = xf < int(g.formate.size()) ? g.formate[size_t(xf)] : Formaat();
                f.waarde = v;
                f.teks = std::isfinite(v) ? selTeks(v, formaat) : QString();
                f.getal = formaat.soort == Formaat::Getal || formaat.soort == Formaat::Teks;
                f.onleesbaar = f.teks.isEmpty();
                // A number kept for a formula that gives a text: what a
                // program wrote that did not work the formula out.
                if (g.biff8 && lengte >= 22) {
                    const Tokens t = LeesTokens(w.mid(qsizetype(d + 22), std::min<int>(u16(w, d + 20), lengte - 22)));
                    f.getalVirTeks = t.uitkoms == Tokens::Teks;
                    if (t.uitkoms == Tokens::Gedeel)
                        deelGetalle.push_back({plek, t.meester});
                }
            } else {
                switch (uchar(w[qsizetype(d + 6)])) {
                case 0: // a text, in the STRING record that follows
                    wag = plek;
                    break;
                case 1:
                    f.teks = uchar(w[qsizetype(d + 8)]) ? QStringLiteral("True") : QStringLiteral("False");
                    break;
                case 2:
                    f.teks = FoutKode(uchar(w[qsizetype(d + 8)]));
                    f.fout = true;
                    break;
                case 3: // the empty text
                    break;
                default:
                    f.onleesbaar = true;
                }
            }
            if (lengte >= 6) {
                const int xf = u16(w, d + 4);
                f.teksFormaat = xf < int(g.formate.size()) && g.formate[size_t(xf)].soort == Formaat::Teks;
            }
            uit.formules[plek] = f;
        } else if (tipe == 0x04BC && lengte >= 10 && g.biff8) {
            // SHRFMLA: rows, columns, then the tokens of the shared formula.
            const Tokens t = LeesTokens(w.mid(qsizetype(d + 10), std::min<int>(u16(w, d + 8), lengte - 10)));
            gedeel.push_back({u16(w, d), u16(w, d + 2), uchar(w[qsizetype(d + 4)]), uchar(w[qsizetype(d + 5)]),
                              t.uitkoms == Tokens::Teks});
        }
        return tipe != 0x000A;
    });
    klaarTeks();
    for (const auto &[plek, meester] : deelGetalle)
        for (const GedeeldeFormule &s : gedeel)
            if (meester.first >= s.ry1 && meester.first <= s.ry2 && meester.second >= s.kol1 && meester.second <= s.kol2) {
                uit.formules[plek].getalVirTeks = s.teks;
                break;
            }
    return uit;
}

struct Hanteer {
    const void *h = nullptr;
    ~Hanteer()
    {
        if (h)
            freexl_close(h);
    }
};

} // namespace

QByteArray XlsLeser::keur(const QByteArray &file, Begroting &begroting)
{
    const QByteArray w = WerkboekStroom(file, begroting.path());
    if (w.isEmpty())
        throw Error(Error::Damaged, begroting.path(), QStringLiteral("BIFF"));
    // libfreexl makes room for every cell a DIMENSIONS record declares
    // (last row times last column) and for every string the SST declares.
    for (qint64 at = 0; at + 4 <= w.size();) {
        const quint16 tipe = u16(w, at), lengte = u16(w, at + 2);
        const qint64 d = at + 4;
        if (tipe == 0x0200 && lengte >= 14)
            begroting.selle(qint64(u32(w, d + 4)) * u16(w, d + 10));
        else if (tipe == 0x0200 && lengte >= 10)
            begroting.selle(qint64(u16(w, d + 2)) * u16(w, d + 6));
        else if (tipe == 0x00FC && lengte >= 8 && qint64(u32(w, d + 4)) > w.size() / 3)
            begroting.selle(Begroting::kSelle + 1);
        at = d + lengte;
    }
    return w;
}

void XlsLeser::lees(const QString &path, const std::vector<Waardes::Blok> &gevra, Waardes &uit, Begroting &begroting)
{
    QByteArray stroom;
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw Error(Error::Missing, path);
        stroom = keur(f.read(Begroting::kLeer + 1), begroting);
    }
    Hanteer h;
    const int rc = freexl_open(QFile::encodeName(path).constData(), &h.h);
    if (rc != FREEXL_OK)
        throw Error(rc == FREEXL_INSUFFICIENT_MEMORY ? Error::TooLarge : Error::Damaged, path, QStringLiteral("BIFF %1").arg(rc));
    unsigned int count = 0;
    if (freexl_get_info(h.h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count > 1000)
        throw Error(Error::Damaged, path, QStringLiteral("BIFF"));
    uit.m_blaaie = int(count);
    for (unsigned short i = 0; i < count; ++i) {
        const char *n = nullptr;
        uit.m_name << (freexl_get_worksheet_name(h.h, i, &n) == FREEXL_OK && n ? QString::fromUtf8(n) : QString());
    }
    const std::vector<Waardes::Blok> blokke = Waardes::perBlad(gevra, uit.m_blaaie);
    const BiffGlobaal globaal = BiffGlobale(stroom);
    for (size_t bi = 0; bi < blokke.size(); ++bi) {
        const Waardes::Blok &b = blokke[bi];
        if (b.blad < 1 || b.blad > int(count))
            throw Error(Error::NoSheet, path, QString::number(b.blad));
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(h.h, (unsigned short)(b.blad - 1)) != FREEXL_OK
            || freexl_worksheet_dimensions(h.h, &rows, &cols) != FREEXL_OK)
            throw Error(Error::Damaged, path, QStringLiteral("BIFF"));
        const unsigned int rye = std::min(rows, unsigned(std::max(b.rye, 0)));
        const unsigned short kolomme = (unsigned short)std::min<int>(cols, std::max(b.kolomme, 0));
        const BiffBlad blad = LeesBiffBlad(stroom, globaal, b.blad);
        auto bewaar = [&](int r, int c, const Waardes::Sel &s) {
            if (s.teks.isEmpty())
                return;
            begroting.tekens(s.teks.size());
            uit.m_selle[Waardes::sleutel(b.blad, r + 1, c + 1)] = s;
        };
        for (unsigned int r = 0; r < rye; ++r) {
            begroting.vordering((double(bi) + double(r) / rye) / double(blokke.size()));
            for (unsigned short c = 0; c < kolomme; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(h.h, r, c, &v) != FREEXL_OK)
                    throw Error(Error::Damaged, path, QStringLiteral("BIFF"));
                Waardes::Sel s;
                if (v.type == FREEXL_CELL_INT) {
                    s = {QString::number(v.value.int_value), true};
                } else if (v.type == FREEXL_CELL_DOUBLE) {
                    s = {numberText(v.value.double_value), true};
                } else {
                    s.teks = biffTeks(v);
                    if (v.type == FREEXL_CELL_TIME) {
                        // The time as typed, tenths and all.
                        const auto g = blad.getalle.find({int(r), int(c)});
                        Formaat tyd;
                        tyd.soort = Formaat::Tyd;
                        tyd.sekondes = true;
                        tyd.ure = !s.teks.isEmpty() && s.teks.count(QLatin1Char(':')) == 2;
                        if (g != blad.getalle.end() && std::isfinite(g->second) && g->second >= 0)
                            s.teks = selTeks(g->second, tyd);
                    }
                }
                bewaar(int(r), c, s);
            }
        }
        // Formula cells, which freexl gives as empty: their stored results.
        for (const auto &[plek, f] : blad.formules) {
            if (plek.first >= int(rye) || plek.second >= int(kolomme))
                continue;
            if (f.fout || f.onleesbaar)
                uit.nieLeesbaar(b.blad, plek.first + 1, plek.second + 1, f.teks,
                                f.fout ? Waardes::Onleesbaar::Foutwaarde : Waardes::Onleesbaar::SonderUitslag);
            else if (f.getalVirTeks)
                uit.nieLeesbaar(b.blad, plek.first + 1, plek.second + 1, f.teks, Waardes::Onleesbaar::GetalVirTeks);
            if (!uit.m_selle.count(Waardes::sleutel(b.blad, plek.first + 1, plek.second + 1)))
                bewaar(plek.first, plek.second, {f.teks, f.getal, true, f.teksFormaat});
        }
    }
}

void Workbook::loadBiff(const QString &path)
{
    QByteArray stroom;
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw Error(Error::Missing, path);
        Begroting begroting(path);
        stroom = XlsLeser::keur(f.read(Begroting::kLeer + 1), begroting);
    }
    const BiffGlobaal globaal = BiffGlobale(stroom);
    const void *h = nullptr;
    const int rc = freexl_open(QFile::encodeName(path).constData(), &h);
    if (rc != FREEXL_OK) {
        if (h)
            freexl_close(h);
        damaged(QStringLiteral("BIFF %1").arg(rc));
    }
    struct Closer {
        const void *h;
        ~Closer() { freexl_close(h); }
    } closer{h};
    unsigned int count = 0;
    if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0 || count > 1000)
        damaged(QStringLiteral("BIFF"));
    QStringList names;
    for (unsigned short i = 0; i < count; ++i) {
        const char *n = nullptr;
        names << (freexl_get_worksheet_name(h, i, &n) == FREEXL_OK && n ? QString::fromUtf8(n) : QStringLiteral("Sheet%1").arg(i + 1));
    }
    std::unique_ptr<Workbook> fresh = create(names);
    m_entries = std::move(fresh->m_entries);
    load(QByteArray());
    qint64 cells = 0;
    for (unsigned short i = 0; i < count; ++i) {
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(h, i) != FREEXL_OK || freexl_worksheet_dimensions(h, &rows, &cols) != FREEXL_OK)
            damaged(QStringLiteral("BIFF"));
        if (rows > unsigned(kMaxRye) || cols > kMaxKolomme || (cells += qint64(rows) * cols) > kMaxBiffCells)
            damaged(QStringLiteral("size"));
        Worksheet &ws = sheet(i + 1);
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK)
                    damaged(QStringLiteral("BIFF"));
                switch (v.type) {
                case FREEXL_CELL_INT:
                    ws.setNumber(int(r) + 1, c + 1, v.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    ws.setNumber(int(r) + 1, c + 1, v.value.double_value);
                    break;
                default:
                    ws.setText(int(r) + 1, c + 1, biffTeks(v));
                    break;
                }
            }
        }
        // Formula cells, which freexl gives as empty: their stored results.
        for (const auto &[plek, f] : LeesBiffBlad(stroom, globaal, i + 1).formules) {
            if (plek.first >= int(rows) || plek.second >= int(cols))
                continue;
            if (f.onleesbaar)
                damaged(QStringLiteral("%1!%2").arg(names[i], SelVerwysing(plek.first + 1, plek.second + 1)));
            if (f.getal)
                ws.setNumber(plek.first + 1, plek.second + 1, f.waarde);
            else
                ws.setText(plek.first + 1, plek.second + 1, f.teks);
        }
    }
    m_format = Format::Biff;
    m_structureDirty = false;
}

} // namespace workbook
