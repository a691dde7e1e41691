#include "platform/printdoc/dokument.h"

#include "platform/desktop/desktop.h"
#include "platform/printdoc/odfuitvoer.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <optional>
#include <vector>

namespace printdoc {

namespace {

constexpr double TwipsPerCm = 1440.0 / 2.54;
// Lengths in text formats are 96-dpi pixels, which the layout scales to its
// paint device; at 1440 dots an inch one pixel is 15 twips.
constexpr double TwipsPerPx = 15.0;
constexpr int A4Wydte = 11906;
constexpr int A4Hoogte = 16838;
// Padding inside a table cell, twips: room beside the text, but rows only as
// tall as their text, so that the rows per page that the reports count fit
// on their pages.
constexpr int SelOpvullingKant = 60;
constexpr int SelOpvullingBo = 0;
constexpr double RandDikte = 15; // twips, table lines (one 96-dpi pixel; thinner collapsed lines are not drawn)

const QString Lettertipe = QStringLiteral("DejaVu Sans Condensed");

constexpr int EindigEienskap = eienskap::Eindig;
constexpr int SpasieEienskap = eienskap::Spasie;
constexpr int KopEienskap = eienskap::Kop;
constexpr int RandEienskap = eienskap::Rand;

double px(double twips)
{
    return twips / TwipsPerPx;
}

QPaintDevice *twipToestel()
{
    static QImage toestel = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        const int dpm = qRound(1440 / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return &toestel;
}

double bruikbareGrootte(double punte)
{
    if (!(punte > 0))
        return 1;
    return std::clamp(punte, 1.0, 400.0);
}

QFont lettertipe(double punte, bool vet)
{
    QFont f(Lettertipe);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(bruikbareGrootte(punte));
    f.setBold(vet);
    return f;
}

Qt::Alignment belyningQt(Belyning b)
{
    switch (b) {
    case Belyning::Middel: return Qt::AlignHCenter;
    case Belyning::Regs: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

Belyning belyningVanQt(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return Belyning::Middel;
    if (a & Qt::AlignRight)
        return Belyning::Regs;
    return Belyning::Links;
}

struct SelM {
    QString teks;
    std::optional<Belyning> belyning;
    std::optional<double> grootte;
    std::optional<bool> vet;
    int span = 1;
};

struct TabelM {
    bool oop = false;
    bool selBou = false; // built cell by cell: numbered from 1
    bool heeftKop = false;
    QList<KolomSpek> kolomme;
    QList<QList<SelM>> rye;

    void stelKolomme(int n)
    {
        n = std::max(0, n);
        kolomme.resize(n);
        for (auto &r : rye)
            r.resize(n);
    }
    void stelRye(int n)
    {
        n = std::max(0, n);
        const int oud = int(rye.size());
        rye.resize(n);
        for (int i = oud; i < n; ++i)
            rye[i].resize(kolomme.size());
    }
    // Translates the table's own numbering to matrix indices and cuts the
    // range to the table. Returns false when nothing is left.
    bool reeks(int &r1, int &k1, int &r2, int &k2) const
    {
        const int b = selBou ? 1 : 0;
        r1 -= b, r2 -= b, k1 -= b, k2 -= b;
        if (r1 > r2)
            std::swap(r1, r2);
        if (k1 > k2)
            std::swap(k1, k2);
        r1 = std::max(r1, 0);
        k1 = std::max(k1, 0);
        r2 = std::min(r2, int(rye.size()) - 1);
        k2 = std::min(k2, int(kolomme.size()) - 1);
        return r1 <= r2 && k1 <= k2;
    }
};

struct Bladsy {
    std::unique_ptr<QTextDocument> doc;
    bool landskap = false;
    int bo = 1440, onder = 1440;
    bool inhoud = false; // something stands on the page
    QList<Prent> prente;

    QSizeF grootte() const { return landskap ? QSizeF(A4Hoogte, A4Wydte) : QSizeF(A4Wydte, A4Hoogte); }
};

QString selTeks(const QTextTableCell &sel)
{
    QTextCursor c = sel.firstCursorPosition();
    c.setPosition(sel.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QString t = c.selectedText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

Tabel leesTabel(const QTextTable *t)
{
    Tabel tb;
    const QTextTableFormat f = t->format();
    tb.heeftKop = f.boolProperty(KopEienskap);
    tb.rand = f.intProperty(RandEienskap);
    tb.links = qRound(f.leftMargin() * TwipsPerPx);
    for (const QTextLength &l : f.columnWidthConstraints())
        tb.kolomWydtes << qRound(l.rawValue() * TwipsPerPx);
    for (int r = 0; r < t->rows(); ++r) {
        QList<Sel> ry;
        for (int k = 0; k < t->columns(); ++k) {
            const QTextTableCell sel = t->cellAt(r, k);
            Sel s;
            if (sel.row() != r || sel.column() != k) {
                s.span = 0;
            } else {
                s.span = sel.columnSpan();
                s.teks = selTeks(sel);
                const QTextCharFormat cf = sel.firstCursorPosition().block().charFormat();
                s.vet = cf.fontWeight() >= QFont::Bold;
                s.grootte = cf.fontPointSize();
                s.belyning = belyningVanQt(sel.firstCursorPosition().block().blockFormat().alignment());
            }
            ry << s;
        }
        tb.selle << ry;
    }
    return tb;
}

} // namespace

QString Tabel::teks(int ry, int kol) const
{
    if (ry < 0 || ry >= selle.size() || kol < 0 || kol >= selle[ry].size())
        return {};
    return selle[ry][kol].teks;
}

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

QList<QStringList> LeesTabelData(const QString &data)
{
    QList<QStringList> rye;
    if (data.isEmpty())
        return rye;
    for (const QString &ry : data.split(QLatin1Char(';')))
        rye << ry.split(QLatin1Char('|'));
    return rye;
}

// --------------------------------------------------------------------------

struct Dokument::Privaat {
    int formaat = 4;
    QString leer;
    // A new component's margins: a low bottom margin leaves room for the rows
    // per page that the reports count (thirty at 11 points in landscape).
    int links = 1440, regs = 1440, bo = 1440, onder = 720;
    int rigting = 0;
    double grootte = 10;
    bool vet = false;
    int rand = randAlles;
    int taal = 0;

    std::vector<std::unique_ptr<Bladsy>> bladsye;
    QTextCursor cursor; // at the end of the current page
    TabelM tabel;
    bool klaar = false;
    QString fout;

    Bladsy &huidige() { return *bladsye.back(); }
    double limiet() { return huidige().grootte().height() - huidige().onder; }

    QTextCharFormat teksFormaat(double punte, bool v) const
    {
        QTextCharFormat f;
        f.setFont(lettertipe(punte, v), QTextCharFormat::FontPropertiesAll);
        f.setFontFamilies(QStringList{Lettertipe});
        f.setForeground(Qt::black);
        return f;
    }
    QTextCharFormat teksFormaat() const { return teksFormaat(grootte, vet); }
    QTextBlockFormat blokFormaat() const
    {
        QTextBlockFormat f;
        // Block margins are in the layout's own unit, the twip.
        f.setLeftMargin(links);
        f.setRightMargin(regs);
        return f;
    }

    void nuweBladsy()
    {
        auto b = std::make_unique<Bladsy>();
        b->landskap = rigting == 1;
        b->bo = bo;
        b->doc = std::make_unique<QTextDocument>();
        b->doc->documentLayout()->setPaintDevice(twipToestel());
        b->doc->setUndoRedoEnabled(false);
        b->doc->setDocumentMargin(0);
        b->doc->setDefaultFont(lettertipe(grootte, false));
        bladsye.push_back(std::move(b));
        pasBladsyAan();
        cursor = QTextCursor(huidige().doc.get());
        cursor.setBlockFormat(blokFormaat());
        cursor.setBlockCharFormat(teksFormaat());
        cursor.setCharFormat(teksFormaat());
    }

    // Page size and top margin from the settings in force.
    void pasBladsyAan()
    {
        Bladsy &b = huidige();
        b.landskap = rigting == 1;
        b.bo = bo;
        b.onder = onder;
        b.doc->setTextWidth(b.grootte().width());
        QTextFrameFormat rf = b.doc->rootFrame()->frameFormat();
        rf.setTopMargin(px(bo));
        b.doc->rootFrame()->setFrameFormat(rf);
    }

    // The current open line, while it is empty, takes the margins and font
    // in force.
    void pasOopReelAan()
    {
        if (bladsye.empty())
            return;
        QTextBlock b = cursor.block();
        if (!b.text().isEmpty() || b.blockFormat().boolProperty(EindigEienskap))
            return;
        QTextBlockFormat bf = b.blockFormat();
        bf.setLeftMargin(links);
        bf.setRightMargin(regs);
        cursor.setBlockFormat(bf);
        cursor.setBlockCharFormat(teksFormaat());
        cursor.setCharFormat(teksFormaat());
    }

    void begin()
    {
        bladsye.clear();
        tabel = TabelM();
        klaar = false;
        fout.clear();
        nuweBladsy();
    }

    void breek()
    {
        if (!huidige().inhoud) {
            pasBladsyAan();
            pasOopReelAan();
            return;
        }
        nuweBladsy();
    }

    // A line that runs past the foot of the page moves to a new page, unless
    // it is the first thing on its page.
    void pasIn()
    {
        Bladsy &b = huidige();
        QTextBlock blok = cursor.block();
        const QRectF r = b.doc->documentLayout()->blockBoundingRect(blok);
        if (r.bottom() <= limiet() + 0.5 || r.top() <= b.bo + 1)
            return;
        QTextBlockFormat bf = blok.blockFormat();
        const QTextCharFormat bcf = blok.charFormat();
        QTextCursor c(blok);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        const QTextDocumentFragment stuk = c.selection();
        c.removeSelectedText();
        QTextBlockFormat leeg = bf;
        leeg.clearProperty(EindigEienskap);
        c.setBlockFormat(leeg);

        nuweBladsy();
        huidige().inhoud = true;
        cursor.setBlockFormat(bf);
        cursor.setBlockCharFormat(bcf);
        if (!stuk.isEmpty())
            cursor.insertFragment(stuk);
    }

    static bool naTabel(const QTextBlock &blok)
    {
        const QTextBlock vorige = blok.previous();
        return vorige.isValid() && QTextCursor(vorige).currentTable() != nullptr;
    }

    void skryf(const QString &teks)
    {
        QString t = teks;
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        t.remove(QLatin1Char('\r'));
        const QStringList dele = t.split(QLatin1Char('\n'));
        const QTextCharFormat cf = teksFormaat();
        for (int i = 0; i < dele.size(); ++i) {
            const QString &deel = dele[i];
            cursor.movePosition(QTextCursor::End);
            if (!deel.isEmpty()) {
                if (cursor.block().text().isEmpty())
                    cursor.setBlockCharFormat(cf);
                cursor.insertText(deel, cf);
                huidige().inhoud = true;
            }
            if (i + 1 < dele.size()) {
                // The layout gives an empty block right after a table no
                // height; an empty line there gets a block of its own.
                if (cursor.block().text().isEmpty() && naTabel(cursor.block()))
                    cursor.insertBlock(blokFormaat(), cf);
                if (cursor.block().text().isEmpty())
                    cursor.setBlockCharFormat(cf);
                QTextBlockFormat bf = cursor.blockFormat();
                bf.setProperty(EindigEienskap, true);
                cursor.setBlockFormat(bf);
                huidige().inhoud = true;
                pasIn();
                cursor.movePosition(QTextCursor::End);
                cursor.insertBlock(blokFormaat(), cf);
                cursor.setCharFormat(cf);
            } else if (!deel.isEmpty()) {
                pasIn();
            }
        }
        cursor.movePosition(QTextCursor::End);
    }

    // --- tables ---

    QTextTableFormat tabelFormaat() const
    {
        QTextTableFormat tf;
        tf.setCellSpacing(0);
        tf.setCellPadding(px(SelOpvullingBo));
        tf.setBorderCollapse(true);
        tf.setMargin(0);
        tf.setLeftMargin(px(links));
        tf.setAlignment(Qt::AlignLeft);
        tf.setBorderBrush(Qt::black);
        if (rand == randGeen) {
            tf.setBorder(0);
            tf.setBorderStyle(QTextFrameFormat::BorderStyle_None);
        } else {
            tf.setBorder(px(RandDikte));
            tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        }
        QList<QTextLength> wydtes;
        for (const KolomSpek &k : tabel.kolomme)
            wydtes << QTextLength(QTextLength::FixedLength, px(std::max(0, k.wydte)));
        tf.setColumnWidthConstraints(wydtes);
        tf.setProperty(KopEienskap, tabel.heeftKop);
        tf.setProperty(RandEienskap, rand);
        return tf;
    }

    // A new table at the end of the current page, below any text.
    QTextTable *nuweTabel(const QTextTableFormat &tf, int rye = 1)
    {
        cursor.movePosition(QTextCursor::End);
        if (!cursor.block().text().isEmpty())
            cursor.insertBlock(blokFormaat(), teksFormaat());
        QTextBlockFormat sp;
        sp.setProperty(SpasieEienskap, true);
        sp.setLineHeight(0, QTextBlockFormat::FixedHeight);
        cursor.setBlockFormat(sp);
        QTextCharFormat klein = teksFormaat(1, false);
        cursor.setBlockCharFormat(klein);
        QTextTable *t = cursor.insertTable(std::max(1, rye), int(tabel.kolomme.size()), tf);
        return t;
    }

    void vulRy(QTextTable *t, int ry, int m)
    {
        const QList<SelM> &sel = tabel.rye[m];
        const int n = t->columns();
        // Spans first; covered cells show nothing.
        std::vector<bool> bedek(n, false);
        for (int k = 0; k < n; ++k) {
            if (bedek[k])
                continue;
            const int s = std::min(sel[k].span, n - k);
            if (s > 1) {
                t->mergeCells(ry, k, 1, s);
                for (int j = k + 1; j < k + s; ++j)
                    bedek[j] = true;
            }
        }
        for (int k = 0; k < n; ++k) {
            if (bedek[k])
                continue;
            const SelM &s = sel[k];
            QTextTableCell c = t->cellAt(ry, k);
            const QTextCharFormat cf = teksFormaat(s.grootte.value_or(grootte), s.vet.value_or(vet));
            QTextTableCellFormat self = c.format().toTableCellFormat();
            self.merge(cf);
            self.setLeftPadding(px(SelOpvullingKant));
            self.setRightPadding(px(SelOpvullingKant));
            self.setTopPadding(px(SelOpvullingBo));
            self.setBottomPadding(px(SelOpvullingBo));
            c.setFormat(self);
            QTextCursor cc = c.firstCursorPosition();
            QTextBlockFormat bf;
            bf.setAlignment(belyningQt(s.belyning.value_or(tabel.kolomme[k].belyning)));
            cc.setBlockFormat(bf);
            // The char format of a cell's first block is the cell's own
            // format (with its span): it was set above, never overwrite it.
            if (!s.teks.isEmpty())
                cc.insertText(s.teks, cf);
        }
    }

    void verwyderTabel(QTextDocument *doc, QTextTable *t)
    {
        QTextCursor c(doc);
        c.setPosition(t->firstPosition() - 1);
        c.setPosition(t->lastPosition() + 1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }

    // Prints the table being built; it flows over pages.
    void drukTabel()
    {
        if (!tabel.oop)
            return;
        tabel.oop = false;
        const int n = int(tabel.rye.size());
        if (tabel.kolomme.isEmpty() || n == 0) {
            tabel = TabelM();
            return;
        }
        const QTextTableFormat tf = tabelFormaat();
        auto isKop = [&](int m) { return tabel.heeftKop && m == 0 && n > 1; };

        // Page by page: every row still to print goes into one table, laid
        // out once; the rows that run past the foot of the page go on to the
        // next page (under the header row again). Filling the table in one
        // edit block keeps the layout from running again for every cell.
        int volgende = 0;
        bool vervolg = false;
        while (volgende < n) {
            Bladsy &b = huidige();
            const bool hadInhoud = b.inhoud;
            QList<int> bron; // matrix row of each table row
            if (vervolg && tabel.heeftKop)
                bron << 0;
            for (int m = volgende; m < n; ++m)
                bron << m;
            QTextCursor blok(b.doc.get());
            blok.beginEditBlock();
            QTextTable *t = nuweTabel(tf, int(bron.size()));
            for (int i = 0; i < bron.size(); ++i)
                vulRy(t, i, bron[i]);
            blok.endEditBlock();

            const auto uitleg = b.doc->documentLayout();
            auto ryOnder = [&](int i) {
                if (i + 1 >= t->rows())
                    return uitleg->frameBoundingRect(t).bottom();
                return uitleg->blockBoundingRect(t->cellAt(i + 1, 0).firstCursorPosition().block()).top();
            };
            int pas = 0, betekenisvol = 0;
            while (pas < t->rows() && ryOnder(pas) <= limiet() + 0.5) {
                if (!isKop(bron[pas]))
                    ++betekenisvol;
                ++pas;
            }
            bool nuweBladsyNodig = false;
            if (pas < t->rows()) {
                nuweBladsyNodig = true;
                if (betekenisvol == 0) {
                    if (hadInhoud) {
                        verwyderTabel(b.doc.get(), t);
                        t = nullptr;
                        pas = 0;
                    } else {
                        // A fresh page: the first row stands here however
                        // tall it is.
                        while (pas < t->rows() && isKop(bron[pas]))
                            ++pas;
                        pas = std::min(pas + 1, int(t->rows()));
                        nuweBladsyNodig = pas < t->rows();
                    }
                }
                if (t && pas < t->rows()) {
                    t->removeRows(pas, t->rows() - pas);
                    // The table's own lower edge can still stand a little
                    // below the last row's.
                    const int minste = isKop(bron[0]) ? 2 : 1;
                    while (pas > minste && uitleg->frameBoundingRect(t).bottom() > limiet() + 0.5) {
                        --pas;
                        t->removeRows(pas, 1);
                    }
                }
            }
            if (t) {
                volgende = pas < bron.size() ? bron[pas] : n;
                b.inhoud = true;
                cursor.movePosition(QTextCursor::End);
                cursor.setBlockFormat(blokFormaat());
                cursor.setBlockCharFormat(teksFormaat());
                cursor.setCharFormat(teksFormaat());
                vervolg = true;
            }
            if (nuweBladsyNodig)
                nuweBladsy();
        }
        tabel = TabelM();
    }

    // Cell settings on the open table.
    void stel(int instelling, int r1, int k1, int r2, int k2, const QVariant &w)
    {
        if (!tabel.oop)
            return;
        switch (instelling) {
        case tsRye:
            tabel.selBou = true;
            tabel.stelRye(w.toInt());
            return;
        case tsKolomme:
            tabel.selBou = true;
            tabel.stelKolomme(w.toInt());
            return;
        case tsKolomWydte: {
            const int b = tabel.selBou ? 1 : 0;
            int a = std::min(k1, k2) - b, z = std::max(k1, k2) - b;
            for (int k = std::max(a, 0); k <= z && k < tabel.kolomme.size(); ++k)
                tabel.kolomme[k].wydte = std::max(0, w.toInt());
            return;
        }
        default: break;
        }
        if (!tabel.reeks(r1, k1, r2, k2))
            return;
        for (int r = r1; r <= r2; ++r) {
            for (int k = k1; k <= k2; ++k) {
                SelM &s = tabel.rye[r][k];
                switch (instelling) {
                case tsSpan: s.span = std::max(1, w.toInt()); break;
                case tsTeks: s.teks = w.toString(); break;
                case tsBelyning: {
                    const int b = w.toInt();
                    s.belyning = b == belMiddel ? Belyning::Middel : b == belRegs ? Belyning::Regs : Belyning::Links;
                    break;
                }
                case tsFontGrootte: s.grootte = w.toDouble(); break;
                case tsVet: s.vet = w.toBool(); break;
                default: break;
                }
            }
        }
    }

    void voegBy(const QString &formaat, const QStringList &kop, const QList<QStringList> &rye)
    {
        if (!tabel.oop) {
            tabel = TabelM();
            tabel.oop = true;
        }
        if (tabel.rye.isEmpty()) {
            tabel.selBou = false;
            tabel.kolomme = LeesTabelFormaat(formaat);
            if (tabel.kolomme.isEmpty()) {
                int n = int(kop.size());
                for (const auto &r : rye)
                    n = std::max(n, int(r.size()));
                tabel.kolomme.resize(n);
            }
            tabel.heeftKop = !kop.isEmpty();
            if (tabel.heeftKop)
                voegRyBy(kop);
        }
        for (const QStringList &r : rye)
            voegRyBy(r);
    }
    void voegRyBy(const QStringList &selle)
    {
        QList<SelM> ry(tabel.kolomme.size());
        for (int k = 0; k < ry.size() && k < selle.size(); ++k)
            ry[k].teks = selle[k];
        tabel.rye << ry;
    }

    const Bladsy *bladsy(int i) const
    {
        if (i < 0 || i >= int(bladsye.size()))
            return nullptr;
        return bladsye[i].get();
    }
};

Dokument::Dokument(QObject *parent) : QObject(parent), d(std::make_unique<Privaat>())
{
    d->begin();
}

Dokument::~Dokument() = default;

void Dokument::UitvoerFormaat(int formaat) { d->formaat = formaat; }
int Dokument::UitvoerFormaat() const { return d->formaat; }
void Dokument::UitvoerLeer(const QString &pad) { d->leer = pad; }
QString Dokument::UitvoerLeer() const { return d->leer; }

void Dokument::KantlynLinks(int twips)
{
    d->links = std::max(0, twips);
    d->pasOopReelAan();
}
int Dokument::KantlynLinks() const { return d->links; }
void Dokument::KantlynRegs(int twips)
{
    d->regs = std::max(0, twips);
    d->pasOopReelAan();
}
int Dokument::KantlynRegs() const { return d->regs; }
void Dokument::KantlynBo(int twips)
{
    d->bo = std::max(0, twips);
    if (!d->huidige().inhoud)
        d->pasBladsyAan();
}
int Dokument::KantlynBo() const { return d->bo; }
void Dokument::KantlynOnder(int twips)
{
    d->onder = std::max(0, twips);
    if (!d->huidige().inhoud)
        d->pasBladsyAan();
}
int Dokument::KantlynOnder() const { return d->onder; }
void Dokument::Bladsyrigting(int rigting)
{
    d->rigting = rigting == 1 ? 1 : 0;
    if (!d->huidige().inhoud)
        d->pasBladsyAan();
}
int Dokument::Bladsyrigting() const { return d->rigting; }
void Dokument::Lettergrootte(double punte)
{
    d->grootte = punte;
    d->pasOopReelAan();
}
double Dokument::Lettergrootte() const { return d->grootte; }
void Dokument::Vetdruk(bool aan)
{
    d->vet = aan;
    d->pasOopReelAan();
}
bool Dokument::Vetdruk() const { return d->vet; }
void Dokument::TabelRand(int rand) { d->rand = rand; }
int Dokument::TabelRand() const { return d->rand; }
void Dokument::stelTaal(int taal) { d->taal = taal; }
int Dokument::taal() const { return d->taal; }

void Dokument::BeginDokument()
{
    d->begin();
    emit verander();
}

bool Dokument::EindigDokument()
{
    d->drukTabel();
    d->klaar = true;
    d->fout.clear();
    bool ok = true;
    if (!d->leer.isEmpty()) {
        QString rede;
        ok = skryfOdf(d->leer, &rede);
        if (!ok) {
            d->fout = d->taal == 0
                          ? QStringLiteral("Die dokument kan nie na %1 geskryf word nie: %2").arg(d->leer, rede)
                          : QStringLiteral("The document cannot be written to %1: %2").arg(d->leer, rede);
            desktop::boodskap(nullptr, d->fout);
        }
    }
    emit verander();
    return ok;
}

void Dokument::NuweBladsy()
{
    d->drukTabel();
    d->breek();
}

void Dokument::TekenPrent(const QImage &prent, const QString &links, const QString &bo, const QString &wydte,
                          const QString &hoogte, int modus)
{
    Q_UNUSED(modus);
    if (prent.isNull())
        return;
    const double x = TwipsVanMaat(links), y = TwipsVanMaat(bo), w = TwipsVanMaat(wydte), h = TwipsVanMaat(hoogte);
    if (!(w > 0) || !(h > 0))
        return;
    d->huidige().prente << Prent{QRectF(std::max(0.0, x), std::max(0.0, y), w, h), prent};
    d->huidige().inhoud = true;
}

void Dokument::SkryfTeks(const QString &teks)
{
    d->drukTabel();
    d->skryf(teks);
}

void Dokument::BeginTabel()
{
    d->drukTabel();
    d->tabel = TabelM();
    d->tabel.oop = true;
}

void Dokument::VoegTabelBy(const QString &formaat, const QString &kop, const QString &data)
{
    d->voegBy(formaat, kop.isEmpty() ? QStringList() : kop.split(QLatin1Char('|')), LeesTabelData(data));
}

void Dokument::VoegTabelBy(const QString &formaat, const QStringList &kop, const QList<QStringList> &rye)
{
    d->voegBy(formaat, kop, rye);
}

void Dokument::TabelKolomme(int n) { TabelSel(tsKolomme, n); }
void Dokument::TabelRye(int n) { TabelSel(tsRye, n); }
void Dokument::TabelKolomWydte(int kol, int twips) { TabelSel(tsKolomWydte, 0, kol, 0, kol, twips); }
void Dokument::TabelSpan(int ry, int kol, int kolomme) { TabelSel(tsSpan, ry, kol, ry, kol, kolomme); }
void Dokument::TabelSelTeks(int ry, int kol, const QString &teks) { TabelSel(tsTeks, ry, kol, ry, kol, teks); }
void Dokument::TabelBelyning(int ry1, int kol1, int ry2, int kol2, Belyning belyning)
{
    const int kode = belyning == Belyning::Middel ? belMiddel : belyning == Belyning::Regs ? belRegs : belLinks;
    TabelSel(tsBelyning, ry1, kol1, ry2, kol2, kode);
}
void Dokument::TabelFontGrootte(int ry1, int kol1, int ry2, int kol2, double punte)
{
    TabelSel(tsFontGrootte, ry1, kol1, ry2, kol2, punte);
}
void Dokument::TabelVet(int ry1, int kol1, int ry2, int kol2, bool vet)
{
    TabelSel(tsVet, ry1, kol1, ry2, kol2, vet);
}
void Dokument::TabelSel(int instelling, const QVariant &waarde) { d->stel(instelling, 0, 0, 0, 0, waarde); }
void Dokument::TabelSel(int instelling, int ry, int kol, const QVariant &waarde)
{
    d->stel(instelling, ry, kol, ry, kol, waarde);
}
void Dokument::TabelSel(int instelling, int ry1, int kol1, int ry2, int kol2, const QVariant &waarde)
{
    d->stel(instelling, ry1, kol1, ry2, kol2, waarde);
}

void Dokument::EindigTabel() { d->drukTabel(); }

// --- read-back ---

int Dokument::aantalBladsye() const { return int(d->bladsye.size()); }

bool Dokument::isLandskap(int bladsy) const
{
    const Bladsy *b = d->bladsy(bladsy);
    return b && b->landskap;
}

QSizeF Dokument::bladsyGrootte(int bladsy) const
{
    const Bladsy *b = d->bladsy(bladsy);
    return b ? b->grootte() : QSizeF();
}

QList<Element> Dokument::inhoud(int bladsy) const
{
    QList<Element> lys;
    const Bladsy *b = d->bladsy(bladsy);
    if (!b)
        return lys;
    QTextFrame *wortel = b->doc->rootFrame();
    for (auto it = wortel->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *f = it.currentFrame()) {
            if (auto *t = qobject_cast<QTextTable *>(f)) {
                Element e;
                e.soort = Element::Tabel_;
                e.tabel = leesTabel(t);
                lys << e;
            }
            continue;
        }
        const QTextBlock blok = it.currentBlock();
        const QTextBlockFormat bf = blok.blockFormat();
        if (bf.boolProperty(SpasieEienskap))
            continue;
        if (blok.text().isEmpty() && !bf.boolProperty(EindigEienskap))
            continue;
        Element e;
        e.teks = blok.text();
        QTextCharFormat cf = blok.charFormat();
        if (!blok.text().isEmpty())
            cf = blok.begin().fragment().charFormat();
        e.vet = cf.fontWeight() >= QFont::Bold;
        e.grootte = cf.fontPointSize();
        lys << e;
    }
    return lys;
}

QStringList Dokument::reels(int bladsy) const
{
    QStringList r;
    for (const Element &e : inhoud(bladsy))
        if (e.soort == Element::Teks)
            r << e.teks;
    return r;
}

QStringList Dokument::tekste(int bladsy) const
{
    QStringList r;
    for (const QString &s : reels(bladsy))
        if (!s.isEmpty())
            r << s;
    return r;
}

QList<Tabel> Dokument::tabelle(int bladsy) const
{
    QList<Tabel> r;
    for (const Element &e : inhoud(bladsy))
        if (e.soort == Element::Tabel_)
            r << e.tabel;
    return r;
}

QList<Prent> Dokument::prente(int bladsy) const
{
    const Bladsy *b = d->bladsy(bladsy);
    return b ? b->prente : QList<Prent>();
}

const QTextDocument *Dokument::bladsyDokument(int bladsy) const
{
    const Bladsy *b = d->bladsy(bladsy);
    return b ? b->doc.get() : nullptr;
}

bool Dokument::isKlaar() const { return d->klaar; }
QString Dokument::laasteFout() const { return d->fout; }

// --- output ---

void Dokument::tekenBladsy(QPainter &p, int bladsy) const
{
    const Bladsy *b = d->bladsy(bladsy);
    if (!b)
        return;
    p.save();
    p.fillRect(QRectF(QPointF(0, 0), b->grootte()), Qt::white);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Prent &pr : b->prente) {
        QSizeF s = QSizeF(pr.beeld.size()).scaled(pr.kas.size(), Qt::KeepAspectRatio);
        const QRectF r(pr.kas.left() + (pr.kas.width() - s.width()) / 2,
                       pr.kas.top() + (pr.kas.height() - s.height()) / 2, s.width(), s.height());
        p.drawImage(r, pr.beeld);
    }
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    ctx.clip = QRectF(QPointF(0, 0), b->grootte());
    b->doc->documentLayout()->draw(&p, ctx);
    p.restore();
}

namespace {
QPageLayout a4Uitleg(bool landskap)
{
    return QPageLayout(QPageSize(QPageSize::A4), landskap ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}
} // namespace

bool Dokument::skryfPdf(const QString &pad) const
{
    QPdfWriter w(pad);
    const int dpi = 600;
    w.setResolution(dpi);
    w.setCreator(QStringLiteral("TD Atletiek"));
    w.setPageLayout(a4Uitleg(isLandskap(0)));
    QPainter p;
    if (!p.begin(&w))
        return false;
    for (int i = 0; i < aantalBladsye(); ++i) {
        if (i > 0) {
            w.setPageLayout(a4Uitleg(isLandskap(i)));
            w.newPage();
        }
        p.save();
        p.scale(dpi / 1440.0, dpi / 1440.0);
        tekenBladsy(p, i);
        p.restore();
    }
    return p.end();
}

bool Dokument::druk(QPrinter &drukker) const
{
    drukker.setFullPage(true);
    drukker.setPageLayout(a4Uitleg(isLandskap(0)));
    QPainter p;
    if (!p.begin(&drukker))
        return false;
    for (int i = 0; i < aantalBladsye(); ++i) {
        if (i > 0) {
            drukker.setPageLayout(a4Uitleg(isLandskap(i)));
            drukker.newPage();
        }
        const double s = drukker.resolution() / 1440.0;
        p.save();
        p.scale(s, s);
        tekenBladsy(p, i);
        p.restore();
    }
    return p.end();
}

bool Dokument::skryfOdf(const QString &pad, QString *fout) const
{
    QList<OdfBladsy> bladsye;
    for (int i = 0; i < aantalBladsye(); ++i) {
        const Bladsy *b = d->bladsy(i);
        OdfBladsy ob;
        ob.doc = b->doc.get();
        ob.landskap = b->landskap;
        ob.bo = b->bo;
        ob.onder = b->onder;
        ob.prente = b->prente;
        bladsye << ob;
    }
    return SkryfOdf(pad, bladsye, fout);
}

} // namespace printdoc
