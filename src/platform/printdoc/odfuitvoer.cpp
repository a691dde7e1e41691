#include "platform/printdoc/odfuitvoer.h"

#include "platform/printdoc/bladsymodel.h"
#include "platform/printdoc/odfpak.h"
#include "platform/printdoc/uitleg.h"
#include "platform/printdoc/xmlskrywer.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cerrno>
#include <map>

namespace printdoc {

using namespace uitleg;

namespace {

// Lengths: inches to a ten-thousandth (a seventh of a twip); the page in
// centimetres, as word processors show it.
QString in(double twips)
{
    return QString::number(twips / 1440.0, 'f', 4) + QStringLiteral("in");
}
QString cm(double twips)
{
    return QString::number(twips / TwipsPerCm, 'f', 3) + QStringLiteral("cm");
}
QString pt(double punte)
{
    return QString::number(punte, 'g', 6) + QStringLiteral("pt");
}

// The automatic styles of content.xml, each written once. A style is found
// by a short key of its numbers; its properties are written only the first
// time.
class Style {
public:
    template <class Eienskappe>
    QString naam(const QByteArray &sleutel, const QString &familie, const char *voorvoegsel, Eienskappe eienskappe)
    {
        auto it = m_name.constFind(sleutel);
        if (it != m_name.constEnd())
            return *it;
        const QString n = QString::fromLatin1(voorvoegsel) + QString::number(++m_teller);
        m_name.insert(sleutel, n);
        m_xml += QStringLiteral("<style:style style:name=\"%1\" style:family=\"%2\"%3</style:style>")
                     .arg(n, familie, eienskappe());
        return n;
    }
    const QString &xml() const { return m_xml; }

private:
    QHash<QByteArray, QString> m_name;
    QString m_xml;
    int m_teller = 0;
};

// A key of numbers (and a text) for Style::naam.
class Sleutel {
public:
    explicit Sleutel(char soort) { m_b.append(soort); }
    Sleutel &operator<<(double x)
    {
        m_b.append(reinterpret_cast<const char *>(&x), sizeof x);
        return *this;
    }
    Sleutel &operator<<(const QString &t)
    {
        m_b.append(t.toUtf8()).append('\0');
        return *this;
    }
    const QByteArray &b() const { return m_b; }

private:
    QByteArray m_b;
};

QString teksEienskappe(double grootte, bool vet)
{
    return QStringLiteral("<style:text-properties style:font-name=\"%1\" fo:font-size=\"%2\" fo:font-weight=\"%3\" "
                          "style:font-size-complex=\"%2\" fo:hyphenate=\"false\"/>")
        .arg(Lettertipe(), pt(grootte), vet ? QStringLiteral("bold") : QStringLiteral("normal"));
}

// How a page starts: on the first page nothing; after that a break, or a
// master page of its own when the page differs from the one before.
struct Begin {
    QString meester; // master page name, or empty for a plain break
    bool breek = false;
    QString xml() const
    {
        if (!meester.isEmpty())
            return QStringLiteral(" style:master-page-name=\"%1\"").arg(meester);
        return QString();
    }
    QString breekXml() const
    {
        return breek && meester.isEmpty() ? QStringLiteral(" fo:break-before=\"page\"") : QString();
    }
};

class Skrywer {
public:
    Skrywer(const BladsyModel &m, XmlSkrywer &w) : m_m(m), m_w(w) {}

    // The master page of each page (page layouts written to styles.xml).
    QString meesterVan(const Bladsy &b)
    {
        const QString sleutel = QStringLiteral("%1/%2").arg(b.landskap).arg(b.bo);
        auto it = m_meesters.find(sleutel);
        if (it != m_meesters.end())
            return it->second;
        const QString n = m_meesters.empty() ? QStringLiteral("Standard")
                                             : QStringLiteral("M%1").arg(m_meesters.size());
        m_meesters[sleutel] = n;
        const QString pm = QStringLiteral("pm%1").arg(m_meesters.size());
        const double w = b.grootte().width(), h = b.grootte().height();
        // No bottom margin: the pages break where the layout broke them, and
        // a word processor that measures a hair taller breaks no sooner.
        m_bladsyUitlegte += QStringLiteral(
                                "<style:page-layout style:name=\"%1\"><style:page-layout-properties fo:page-width=\"%2\" "
                                "fo:page-height=\"%3\" style:print-orientation=\"%4\" fo:margin-top=\"%5\" "
                                "fo:margin-bottom=\"0cm\" fo:margin-left=\"0cm\" fo:margin-right=\"0cm\"/>"
                                "</style:page-layout>")
                                .arg(pm, cm(w), cm(h),
                                     b.landskap ? QStringLiteral("landscape") : QStringLiteral("portrait"), in(b.bo));
        m_meesterXml += QStringLiteral("<style:master-page style:name=\"%1\" style:page-layout-name=\"%2\"/>").arg(n, pm);
        return n;
    }

    // The pictures of a page, anchored to it; all pages' pictures stand
    // before the first page's text.
    void prente(size_t i)
    {
        for (const Prent &p : m_m.bladsye[i].prente) {
            const QRectF r = PrentVlak(p);
            m_w.writeStartElement(QStringLiteral("draw:frame"));
            m_w.writeAttribute(QStringLiteral("draw:style-name"), QStringLiteral("fr1"));
            m_w.writeAttribute(QStringLiteral("draw:name"), QStringLiteral("Prent%1").arg(++m_prente));
            m_w.writeAttribute(QStringLiteral("text:anchor-type"), QStringLiteral("page"));
            m_w.writeAttribute(QStringLiteral("text:anchor-page-number"), QString::number(i + 1));
            m_w.writeAttribute(QStringLiteral("svg:x"), in(r.left()));
            m_w.writeAttribute(QStringLiteral("svg:y"), in(r.top()));
            m_w.writeAttribute(QStringLiteral("svg:width"), in(r.width()));
            m_w.writeAttribute(QStringLiteral("svg:height"), in(r.height()));
            m_w.writeAttribute(QStringLiteral("draw:z-index"), QStringLiteral("0"));
            m_w.writeEmptyElement(QStringLiteral("draw:image"));
            m_w.writeAttribute(QStringLiteral("xlink:href"), PrentNaam(p.nommer));
            m_w.writeAttribute(QStringLiteral("xlink:type"), QStringLiteral("simple"));
            m_w.writeAttribute(QStringLiteral("xlink:show"), QStringLiteral("embed"));
            m_w.writeAttribute(QStringLiteral("xlink:actuate"), QStringLiteral("onLoad"));
            m_w.writeEndElement();
        }
    }

    void bladsy(size_t i)
    {
        const Bladsy &b = m_m.bladsye[i];
        const QString meester = meesterVan(b);
        Begin begin;
        if (i > 0) {
            begin.breek = true;
            if (meester != m_vorigeMeester)
                begin.meester = meester;
        }
        m_vorigeMeester = meester;
        // Below the lowest line or table of the page a row may grow in the
        // word processor without pushing anything onto a next page.
        m_ruimte = b.grootte().height();
        for (const ElementK &e : b.elemente)
            m_ruimte = std::min(m_ruimte, b.grootte().height() - e.kas.bottom());
        double y = b.bo;
        if (b.elemente.empty()) {
            // A page of pictures only: a hairline paragraph carries its start.
            paragraaf({}, 1, 0, 0, 20, 0, begin);
            return;
        }
        for (const ElementK &e : b.elemente) {
            const double bo = std::max(0.0, e.kas.top() - y);
            if (e.soort == Element::Teks) {
                const double w = e.kas.width();
                const QList<Stuk> stukke = m_m.stukke(e);
                const double grootte = stukke.isEmpty() ? e.leegGrootte : stukke.first().grootte;
                const double h = ReelHoogte(stukke, grootte, w);
                const int reels = std::max(1, int(ReelLope(stukke, 0, 0, w).size()));
                paragraaf(stukke, grootte, e.kas.left(), b.grootte().width() - e.kas.right(), h / reels, bo, begin);
            } else {
                tabel(e, bo, begin);
            }
            begin = Begin();
            y = e.kas.bottom();
        }
    }

    QString styles() const { return m_style.xml(); }
    QString bladsyUitlegte() const { return m_bladsyUitlegte; }
    QString meesterXml() const { return m_meesterXml; }

    static QString PrentNaam(int n) { return QStringLiteral("Pictures/prent%1.png").arg(n); }

private:
    // Text with its blanks kept: a run of blanks, and any blank at the start
    // of a paragraph, as text:s; LF as a line break, tab as a tab.
    void teks(const QString &t, bool begin)
    {
        // The text not yet written runs from `klaar` to where the loop is.
        qsizetype klaar = 0;
        auto spoel = [&](qsizetype tot) {
            if (tot > klaar)
                m_w.writeCharacters(QStringView(t).sliced(klaar, tot - klaar));
        };
        for (qsizetype i = 0; i < t.size();) {
            const QChar c = t[i];
            if (c == QLatin1Char(' ')) {
                qsizetype n = 0;
                while (i + n < t.size() && t[i + n] == QLatin1Char(' '))
                    ++n;
                const bool rand = (begin && i == 0) || (i > 0 && t[i - 1] == QLatin1Char('\n')) || i + n == t.size();
                // Between words one blank stays in the text.
                const qsizetype hou = rand ? 0 : 1;
                const qsizetype s = n - hou;
                if (s > 0) {
                    spoel(i + hou);
                    m_w.writeEmptyElement(QStringLiteral("text:s"));
                    if (s > 1)
                        m_w.writeAttribute(QStringLiteral("text:c"), QString::number(s));
                    klaar = i + n;
                }
                i += n;
                continue;
            }
            if (c == QLatin1Char('\n') || c == QLatin1Char('\t')) {
                spoel(i);
                m_w.writeEmptyElement(c == QLatin1Char('\n') ? QStringLiteral("text:line-break")
                                                             : QStringLiteral("text:tab"));
                klaar = i + 1;
            }
            ++i;
        }
        spoel(t.size());
    }

    // The style of a paragraph: its margins, line height, first font,
    // alignment and how it starts.
    QString paragraafStyl(double grootte, bool vet, double links, double regs, double reelHoogte, double bo,
                          const Begin &begin, const QString &belyning)
    {
        return m_style.naam(
            (Sleutel('P') << links << regs << bo << reelHoogte << grootte << double(vet) << belyning << begin.meester
                          << double(begin.breek))
                .b(),
            QStringLiteral("paragraph"), "P", [&] {
                return begin.xml() +
                       QStringLiteral("><style:paragraph-properties fo:margin-left=\"%1\" "
                                      "fo:margin-right=\"%2\" fo:margin-top=\"%3\" fo:margin-bottom=\"0in\" "
                                      "fo:line-height=\"%4\" fo:text-indent=\"0in\" fo:orphans=\"0\" "
                                      "fo:widows=\"0\"%5%6/>")
                           .arg(in(links), in(std::max(0.0, regs)), in(bo), in(reelHoogte),
                                belyning.isEmpty() ? QString() : QStringLiteral(" fo:text-align=\"%1\"").arg(belyning),
                                begin.breekXml()) +
                       teksEienskappe(grootte, vet);
            });
    }

    // A cell's paragraph: its text in the cell's font, one style for each
    // font and alignment.
    void selParagraaf(const Sel &s, quint32 font, const QString &teks, const QString &belyning)
    {
        const quint64 sleutel = (quint64(font) << 2) | quint64(s.belyning);
        auto it = m_selStyle.constFind(sleutel);
        if (it == m_selStyle.constEnd())
            it = m_selStyle.insert(sleutel, paragraafStyl(s.grootte, s.vet, 0, 0, m_m.maat(font).hoogte(), 0,
                                                          Begin(), belyning));
        m_w.writeStartElement(QStringLiteral("text:p"));
        m_w.writeAttribute(QStringLiteral("text:style-name"), *it);
        if (!teks.isEmpty())
            this->teks(teks, true);
        m_w.writeEndElement();
    }

    void paragraaf(const QList<Stuk> &stukke, double leegGrootte, double links, double regs, double reelHoogte,
                   double bo, const Begin &begin, const QString &belyning = QString())
    {
        const double grootte = stukke.isEmpty() ? leegGrootte : stukke.first().grootte;
        const bool vet = !stukke.isEmpty() && stukke.first().vet;
        const QString naam = paragraafStyl(grootte, vet, links, regs, reelHoogte, bo, begin, belyning);
        m_w.writeStartElement(QStringLiteral("text:p"));
        m_w.writeAttribute(QStringLiteral("text:style-name"), naam);
        bool eerste = true;
        for (const Stuk &s : stukke) {
            const bool span = s.grootte != grootte || s.vet != vet;
            if (span) {
                m_w.writeStartElement(QStringLiteral("text:span"));
                m_w.writeAttribute(QStringLiteral("text:style-name"),
                                   m_style.naam((Sleutel('T') << s.grootte << double(s.vet)).b(), QStringLiteral("text"),
                                                "T", [&] { return QStringLiteral(">") + teksEienskappe(s.grootte, s.vet); }));
            }
            teks(s.teks, eerste);
            if (span)
                m_w.writeEndElement();
            eerste = false;
        }
        m_w.writeEndElement();
    }

    void tabel(const ElementK &e, double bo, const Begin &begin)
    {
        const TabelK &t = *e.tabel;
        const bool rand = t.rand != Dokument::randGeen;
        const QString ts = m_style.naam(
            (Sleutel('B') << e.kas.width() << e.kas.left() << bo << begin.meester << double(begin.breek)).b(),
            QStringLiteral("table"), "Tb", [&] {
                return begin.xml() +
                       QStringLiteral("><style:table-properties style:width=\"%1\" table:align=\"left\" "
                                      "fo:margin-left=\"%2\" fo:margin-top=\"%3\" fo:margin-bottom=\"0in\" "
                                      "table:border-model=\"collapsing\"%4/>")
                           .arg(in(e.kas.width()), in(e.kas.left()), in(bo), begin.breekXml());
            });
        m_w.writeStartElement(QStringLiteral("table:table"));
        m_w.writeAttribute(QStringLiteral("table:name"), QStringLiteral("Tabel%1").arg(++m_tabelle));
        m_w.writeAttribute(QStringLiteral("table:style-name"), ts);
        auto selStyl = [&](double links, double regs) {
            return m_style.naam((Sleutel('C') << double(rand) << links << regs).b(), QStringLiteral("table-cell"), "C",
                                [&] {
                                    const QString rand1 = rand ? QStringLiteral("%1 solid #000000").arg(in(RandDikte))
                                                               : QStringLiteral("none");
                                    return QStringLiteral("><style:table-cell-properties fo:border=\"%1\" "
                                                          "fo:padding-left=\"%2\" fo:padding-right=\"%3\" "
                                                          "fo:padding-top=\"%4\" fo:padding-bottom=\"0in\" "
                                                          "style:vertical-align=\"top\"/>")
                                        .arg(rand1, in(links), in(regs), in(0));
                                });
        };
        // A column of width 0 that holds no text is left out: the word
        // processor would give it the room beside a cell's text and move
        // the columns after it.
        const int kols = t.kolomme();
        QList<bool> weg(kols, false);
        int oor = kols;
        for (int k = 0; k < kols; ++k) {
            if (t.kolomWydtes[k] > 0)
                continue;
            bool leeg = true;
            for (int r = 0; r < t.rye() && leeg; ++r) {
                const SelK &s = t.sel(r, k);
                const quint32 span = m_m.vorm(s).span;
                leeg = span < 1 || (span == 1 && s.teks == 0);
            }
            if (leeg && oor > 1) {
                weg[k] = true;
                --oor;
            }
        }
        auto kolomSpan = [&](int k, int span) {
            int n = 0;
            for (int j = k; j < k + span && j < kols; ++j)
                n += weg[j] ? 0 : 1;
            return n;
        };
        // The room beside an empty cell's text: no more than half its width.
        auto kant = [](double wydte) { return std::min<double>(SelOpvullingKant, std::max(0.0, std::floor(wydte / 2))); };
        // The cells take the cell style of their column.
        for (int k = 0; k < kols;) {
            if (weg[k]) {
                ++k;
                continue;
            }
            int n = 1;
            while (k + n < kols && !weg[k + n] && t.kolomWydtes[k + n] == t.kolomWydtes[k])
                ++n;
            m_w.writeEmptyElement(QStringLiteral("table:table-column"));
            m_w.writeAttribute(QStringLiteral("table:style-name"),
                               m_style.naam((Sleutel('K') << double(t.kolomWydtes[k])).b(),
                                            QStringLiteral("table-column"), "Co", [&] {
                                                return QStringLiteral(
                                                           "><style:table-column-properties style:column-width=\"%1\"/>")
                                                    .arg(in(t.kolomWydtes[k]));
                                            }));
            if (n > 1)
                m_w.writeAttribute(QStringLiteral("table:number-columns-repeated"), QString::number(n));
            const double p = kant(t.kolomWydtes[k]);
            m_w.writeAttribute(QStringLiteral("table:default-cell-style-name"), selStyl(p, p));
            k += n;
        }
        QList<double> x(kols + 1, 0);
        for (int k = 0; k < kols; ++k)
            x[k + 1] = x[k] + t.kolomWydtes[k];
        for (int r = 0; r < t.rye(); ++r) {
            // Each cell's text in the lines the layout gave it, each line
            // kept whole: where a line is wider than the cell less the room
            // beside its text, that room is narrowed on the side the text
            // grows to (both sides when centred), so the text stays where
            // the layout put it.
            struct Uit {
                QString teks;
                double links = SelOpvullingKant, regs = SelOpvullingKant;
            };
            QList<Uit> uit(kols);
            bool kanGroei = false;
            double reel = 0;
            for (int k = 0; k < kols; ++k) {
                const SelK &sk = t.sel(r, k);
                if (sk.teks == 0 || m_m.vorm(sk).span < 1)
                    continue;
                const Sel s = m_m.sel(sk);
                const double wydte = x[std::min(kols, k + s.span)] - x[k];
                const quint32 font = m_m.vorm(sk).font;
                const Maat &m = m_m.maat(font);
                Uit &u = uit[k];
                double breedste = 0;
                if (m_m.eenReel(sk.teks, font, wydte - 2 * SelOpvullingKant)
                    && !s.teks.endsWith(QLatin1Char(' '))) {
                    breedste = m_m.wydte(sk.teks, font);
                    u.teks = s.teks;
                } else {
                    // Each part between the text's own LFs in the lines the
                    // layout broke it into. The blanks where the layout broke
                    // a line are left out: before the line break the word
                    // processor would wrap them onto a line of their own, and
                    // the row's last line would fall below its height.
                    QStringList lyne;
                    for (const QString &deel : s.teks.split(QLatin1Char('\n'))) {
                        const QStringList dele = Breek(deel, m, wydte - 2 * SelOpvullingKant);
                        for (qsizetype i = 0; i < dele.size(); ++i) {
                            QString l = dele[i];
                            while (l.endsWith(QLatin1Char(' ')))
                                l.chop(1);
                            // A blank at a line's end takes no room.
                            breedste = std::max(breedste, m.wydte(l));
                            lyne << (i + 1 < dele.size() ? l : dele[i]);
                        }
                    }
                    u.teks = lyne.join(QLatin1Char('\n'));
                }
                // A little to spare for the word processor's own measure.
                const double te = breedste + 8 - (wydte - 2 * SelOpvullingKant);
                if (te > 0) {
                    if (s.belyning == Belyning::Middel)
                        u.links = u.regs = std::max(0.0, SelOpvullingKant - te / 2);
                    else if (s.belyning == Belyning::Regs)
                        u.links = std::max(0.0, SelOpvullingKant - te);
                    else
                        u.regs = std::max(0.0, SelOpvullingKant - te);
                    if (breedste > wydte - u.links - u.regs)
                        kanGroei = true;
                }
                reel = std::max(reel, m.hoogte());
            }
            // A row whose text may still not fit gets a least height rather
            // than an exact one, where the page has room for it to grow.
            const bool minimum = kanGroei && reel <= m_ruimte;
            if (minimum)
                m_ruimte -= reel;
            m_w.writeStartElement(QStringLiteral("table:table-row"));
            m_w.writeAttribute(QStringLiteral("table:style-name"),
                               m_style.naam((Sleutel('R') << t.ryHoogtes[r] << double(minimum)).b(),
                                            QStringLiteral("table-row"), "R", [&] {
                                                return QStringLiteral("><style:table-row-properties style:%1=\"%2\" "
                                                                      "fo:keep-together=\"always\"/>")
                                                    .arg(minimum ? QStringLiteral("min-row-height")
                                                                 : QStringLiteral("row-height"),
                                                         in(t.ryHoogtes[r]));
                                            }));
            for (int k = 0; k < kols; ++k) {
                if (weg[k])
                    continue;
                const SelK &sk = t.sel(r, k);
                const SelVorm &vorm = m_m.vorm(sk);
                if (vorm.span < 1) {
                    m_w.writeEmptyElement(QStringLiteral("table:covered-table-cell"));
                    continue;
                }
                // An empty cell holds no paragraph (its row keeps its
                // height); empty cells side by side are written once.
                if (sk.teks == 0 && vorm.span == 1) {
                    int n = 1, geskryf = 1;
                    while (k + n < kols && t.sel(r, k + n).teks == 0 && m_m.vorm(t.sel(r, k + n)).span == 1) {
                        geskryf += weg[k + n] ? 0 : 1;
                        ++n;
                    }
                    m_w.writeEmptyElement(QStringLiteral("table:table-cell"));
                    if (geskryf > 1)
                        m_w.writeAttribute(QStringLiteral("table:number-columns-repeated"), QString::number(geskryf));
                    k += n - 1;
                    continue;
                }
                const Sel s = m_m.sel(sk);
                m_w.writeStartElement(QStringLiteral("table:table-cell"));
                const int span = kolomSpan(k, s.span);
                if (span > 1)
                    m_w.writeAttribute(QStringLiteral("table:number-columns-spanned"), QString::number(span));
                const Uit &u = uit[k];
                if (!s.teks.isEmpty() && (u.links != SelOpvullingKant || u.regs != SelOpvullingKant))
                    m_w.writeAttribute(QStringLiteral("table:style-name"), selStyl(u.links, u.regs));
                const QString bel = s.belyning == Belyning::Middel ? QStringLiteral("center")
                                    : s.belyning == Belyning::Regs ? QStringLiteral("end")
                                                                   : QStringLiteral("start");
                selParagraaf(s, vorm.font, s.teks.isEmpty() ? QString() : u.teks, bel);
                m_w.writeEndElement();
                // The columns a span covers: covered cells for those that
                // are written.
                for (int j = k + 1; j < k + s.span && j < kols; ++j)
                    if (!weg[j])
                        m_w.writeEmptyElement(QStringLiteral("table:covered-table-cell"));
                k += s.span - 1;
            }
            m_w.writeEndElement();
        }
        m_w.writeEndElement();
    }

    const BladsyModel &m_m;
    XmlSkrywer &m_w;
    Style m_style;
    QHash<quint64, QString> m_selStyle; // paragraph style of a cell by font and alignment
    std::map<QString, QString> m_meesters;
    QString m_bladsyUitlegte, m_meesterXml, m_vorigeMeester;
    double m_ruimte = 0; // room below the page's lowest line or table, twips
    int m_prente = 0, m_tabelle = 0;
};

const char *const Naamruimtes =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
    " office:version=\"1.2\"";

QString lettertipeVerklaring()
{
    return QStringLiteral("<office:font-face-decls><style:font-face style:name=\"%1\" svg:font-family=\"'%1'\" "
                          "style:font-family-generic=\"swiss\" style:font-pitch=\"variable\"/></office:font-face-decls>")
        .arg(Lettertipe());
}

} // namespace

bool SkryfOdf(const QString &pad, const BladsyModel &model, leer::Fout *fout)
{
    // The body goes to a file in UTF-8 as each page is written, so memory
    // holds one page's text at a time. The automatic styles, found while
    // the body is written, stand before it in content.xml: the archive
    // reads content.xml as the styles, then the body's file.
    QTemporaryDir werk(leer::TydelikeGidsPatroon(QStringLiteral("odf")));
    // A failure of the working files lies in the temporary folder, not
    // beside the document: a full temporary folder is told as such.
    auto faal = [&](const QString &rede) {
        const int fout0 = errno;
        if (fout)
            *fout = leer::TydelikeFout(fout0, rede);
        return false;
    };
    if (!werk.isValid())
        return faal(werk.errorString());
    QFile lyf(werk.filePath(QStringLiteral("lyf.xml")));
    if (!lyf.open(QIODevice::ReadWrite))
        return faal(lyf.errorString());
    // The writer fills a text a page at a time, which goes to the file in
    // UTF-8 at once.
    QString stuk;
    XmlSkrywer w(&stuk);
    auto spoel = [&] {
        const QByteArray b = stuk.toUtf8();
        stuk.resize(0);
        return lyf.write(b) == b.size();
    };
    Skrywer s(model, w);
    w.writeStartElement(QStringLiteral("office:text"));
    bool ok = true;
    for (size_t i = 0; ok && i < model.bladsye.size(); ++i) {
        s.prente(i);
        ok = spoel();
    }
    for (size_t i = 0; ok && i < model.bladsye.size(); ++i) {
        s.bladsy(i);
        ok = spoel();
    }
    w.writeEndElement();
    if (!ok || !spoel() || w.hasError() || !lyf.flush())
        return faal(lyf.errorString());

    lyf.close();
    // content.xml: its head with the automatic styles, the body from the
    // file, its tail; the archive reads them in turn.
    QByteArray kop = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content");
    kop += Naamruimtes;
    kop += '>';
    kop += lettertipeVerklaring().toUtf8();
    kop += "<office:automatic-styles>";
    kop += s.styles().toUtf8();
    kop += "<style:style style:name=\"fr1\" style:family=\"graphic\"><style:graphic-properties "
           "style:wrap=\"run-through\" style:run-through=\"foreground\" style:vertical-pos=\"from-top\" "
           "style:vertical-rel=\"page\" style:horizontal-pos=\"from-left\" style:horizontal-rel=\"page\" "
           "fo:border=\"none\" fo:padding=\"0in\" fo:margin-left=\"0in\" fo:margin-right=\"0in\" "
           "fo:margin-top=\"0in\" fo:margin-bottom=\"0in\"/></style:style>";
    kop += "</office:automatic-styles><office:body>";
    const QByteArray stert = "</office:body></office:document-content>\n";

    QByteArray styles = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles");
    styles += Naamruimtes;
    styles += '>';
    styles += lettertipeVerklaring().toUtf8();
    styles += QStringLiteral("<office:styles><style:default-style style:family=\"paragraph\">"
                             "<style:paragraph-properties fo:margin-top=\"0in\" fo:margin-bottom=\"0in\" "
                             "fo:orphans=\"0\" fo:widows=\"0\"/>%1</style:default-style>"
                             "<style:style style:name=\"Standard\" style:family=\"paragraph\"/></office:styles>")
                  .arg(teksEienskappe(10, false))
                  .toUtf8();
    styles += "<office:automatic-styles>" + s.bladsyUitlegte().toUtf8() + "</office:automatic-styles>";
    styles += "<office:master-styles>" + s.meesterXml().toUtf8() + "</office:master-styles>";
    styles += "</office:document-styles>\n";

    QByteArray manifest = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
                          "manifest:version=\"1.2\">"
                          "<manifest:file-entry manifest:full-path=\"/\" "
                          "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
                          "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
                          "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>";
    QList<odf::Lid> lede;
    lede << odf::Lid{QByteArray("mimetype"), QByteArray("application/vnd.oasis.opendocument.text"), QString(), {}};
    lede << odf::Lid{QByteArray("content.xml"), kop, lyf.fileName(), stert};
    lede << odf::Lid{QByteArray("styles.xml"), styles, QString(), {}};
    for (int i = 0; i < model.beelde.size(); ++i) {
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        model.beelde[i].save(&b, "PNG");
        const QByteArray naam = Skrywer::PrentNaam(i).toUtf8();
        manifest += "<manifest:file-entry manifest:full-path=\"" + naam + "\" manifest:media-type=\"image/png\"/>";
        lede << odf::Lid{naam, png, QString(), {}};
    }
    manifest += "</manifest:manifest>\n";
    lede << odf::Lid{QByteArray("META-INF/manifest.xml"), manifest, QString(), {}};

    const QString odf = werk.filePath(QStringLiteral("dokument.odt"));
    QString zipFout;
    if (!odf::Pak(lede, odf, &zipFout))
        return faal(zipFout);
    lede.clear();
    return odf::SkryfLeer(pad, odf, fout);
}

} // namespace printdoc
