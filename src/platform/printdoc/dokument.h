#pragma once
// The print document of the preview window: the reports write texts,
// pictures and tables into it page by page; the same pages are shown in the
// preview, printed, written as PDF and exported as an ODF text document.
//
// Units: margins and column widths of cell-built tables in twips (1/1440
// inch); picture boxes and string-table column widths as texts such as
// "4.0cm" (also "mm", "in", "pt"; a bare number is twips); font sizes in
// points. Paper is A4, portrait or landscape.
//
// Settings belong to the component: the export file and format keep their
// values from one document to the next until they are set again; the page
// settings (margins, orientation, font size, bold, table lines) hold from
// where they are set, also before BeginDokument, to the end of the document,
// and EindigDokument returns them to the defaults, so that one report's
// settings do not leak into the next: margins of 1440 twips left, right and
// top and 720 at the bottom, portrait, 10 points, not bold, lines on all
// cells.
//
// The pages are a model of our own, laid out once as the reports write:
// text lines and tables placed at fixed positions in twips (line and row
// heights from font metrics), and pictures, each held once however many
// pages show it. The preview, the printer and the PDF paint that model; the
// exported document is written from it with the same geometry.

#include <QImage>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace leer {
struct Fout;
}

namespace printdoc {

struct BladsyModel;

enum class Belyning { Links, Middel, Regs };

// Twips of a measure text ("4.0cm", "12mm", "1in", "10pt", "567"); the
// number is read up to the first character that cannot continue it, with a
// point as decimal sign. Returns -1 for a text without a number.
double TwipsVanMaat(const QString &maat);

// The height of the paper (A4, portrait), twips, and of a table row of one
// line at a font size, twips (a table without lines).
double PapierHoogte();
double RyHoogte(double punte);

// A table format string ("<1.4cm|^2cm|>3cm") split into its columns.
struct KolomSpek {
    Belyning belyning = Belyning::Links;
    int wydte = 1440; // twips
};
QList<KolomSpek> LeesTabelFormaat(const QString &formaat);

// A table body string split once into its matrix: rows by ";", cells by "|".
// The empty text gives no row.
QList<QStringList> LeesTabelData(const QString &data);

// --- Read-back ------------------------------------------------------------

// A part of a text line written in one font.
struct Stuk {
    QString teks;
    double grootte = 0; // points
    bool vet = false;
};

struct Sel {
    QString teks;
    Belyning belyning = Belyning::Links;
    bool vet = false;
    double grootte = 0; // points
    int span = 1;       // columns this cell spans; 0 for a cell covered by a span
};

struct Tabel {
    bool heeftKop = false; // row 0 is the header row of a string table
    int rand = 7;          // TabelRand in force when the table was printed
    int links = 0;         // left margin, twips
    QList<int> kolomWydtes; // twips, as printed (narrowed to the page when the
                            // columns asked are wider than it)
    QList<double> ryHoogtes; // twips
    QList<QList<Sel>> selle;

    int rye() const { return int(selle.size()); }
    int kolomme() const { return int(kolomWydtes.size()); }
    // Matrix index from 0 (row 0 is the header row when there is one).
    QString teks(int ry, int kol) const;
    QList<QStringList> tekste() const;
};

struct Prent {
    QRectF kas; // twips from the paper's top left corner
    QImage beeld;
    int nommer = -1; // the same number on every page that shows the same picture
};

struct Element {
    enum Soort { Teks, Tabel_ } soort = Teks;
    QString teks;      // one line (Teks)
    bool vet = false;  // of the line's first character
    double grootte = 0;
    Tabel tabel;       // Tabel_
    QList<Stuk> stukke; // Teks: the line's parts in their fonts
    // Where it stands, twips from the paper's top left corner: a line from
    // the left margin to the right one, a table as wide as its columns.
    QRectF kas;
};

class Dokument : public QObject {
    Q_OBJECT
public:
    // Codes of TabelSel.
    enum TabelInstelling {
        tsRye = 1,          // number of rows of a cell-built table
        tsKolomme = 2,      // number of columns of a cell-built table
        tsKolomWydte = 13,  // column width, twips
        tsSpan = 17,        // columns that a cell spans
        tsTeks = 18,        // cell text
        tsBelyning = 19,    // alignment: 6 left, 7 centre, 8 right
        tsFontGrootte = 24, // font size, points
        tsVet = 25          // bold
    };
    enum { belLinks = 6, belMiddel = 7, belRegs = 8 };
    enum { randGeen = 0, randAlles = 7 };

    explicit Dokument(QObject *parent = nullptr);
    ~Dokument() override;

    // --- Settings (kept from one document to the next) ---
    void UitvoerFormaat(int formaat);   // 4: word-processor document (ODF text)
    int UitvoerFormaat() const;
    void UitvoerLeer(const QString &pad); // "" for none
    QString UitvoerLeer() const;
    // Margins in twips. Left and right apply to the text and tables that
    // follow; top and bottom to the pages that follow (and to the current
    // page while nothing stands on it).
    void KantlynLinks(int twips);
    int KantlynLinks() const;
    void KantlynRegs(int twips);
    int KantlynRegs() const;
    void KantlynBo(int twips);
    int KantlynBo() const;
    void KantlynOnder(int twips);
    int KantlynOnder() const;
    // 0 portrait, 1 landscape: for the pages that follow (and the current
    // page while nothing stands on it).
    void Bladsyrigting(int rigting);
    int Bladsyrigting() const;
    void Lettergrootte(double punte); // text and tables that follow
    double Lettergrootte() const;
    void Vetdruk(bool aan);           // text and tables that follow
    bool Vetdruk() const;
    void TabelRand(int rand);          // 0 no lines, 7 (any other) lines on all cells
    int TabelRand() const;

    // Language of the component's own messages and buttons (0 Afrikaans).
    void stelTaal(int taal);
    int taal() const;

    // --- Document ---
    void BeginDokument();
    // Ends the document and writes it to UitvoerLeer when that names a file,
    // replacing an older file. A file that cannot be written gets a message
    // (the older file stays as it was); returns false then.
    bool EindigDokument();
    // Page break. On a page that holds nothing yet it starts no new page.
    void NuweBladsy();
    // A picture in a box (left, top, width, height) measured from the
    // paper's top left corner, scaled to fit the box with its proportions.
    // A null picture or an empty box draws nothing.
    void TekenPrent(const QImage &prent, const QString &links, const QString &bo, const QString &wydte,
                    const QString &hoogte, int modus = 10);
    // Appends text at the current position; each LF (or CR LF) ends a line
    // and a lone CR is dropped. Any other control character but tab stands
    // as a blank, as in a cell's text (where a CR is a blank too).
    void SkryfTeks(const QString &teks);

    // --- Tables ---
    // Between BeginTabel and EindigTabel one table is built, either from
    // strings (VoegTabelBy) or cell by cell (TabelKolomme, TabelRye, ...).
    // Numbering: a cell-built table counts rows and columns from 1; a table
    // added with VoegTabelBy counts both from 0, row 0 being its header row
    // (its first body row when it has no header). Ranges outside the table
    // are cut to it.
    void BeginTabel();
    // From TabelFormaat, TabelKop ("" for no header row) and TabelData. Cells
    // beyond the format's columns are left out; missing cells are empty.
    void VoegTabelBy(const QString &formaat, const QString &kop, const QString &data);
    // The same with the cells given as a matrix: a cell may hold "|" or ";".
    void VoegTabelBy(const QString &formaat, const QStringList &kop, const QList<QStringList> &rye);
    void TabelKolomme(int n);
    void TabelRye(int n);
    void TabelKolomWydte(int kol, int twips);
    void TabelSpan(int ry, int kol, int kolomme);
    void TabelSelTeks(int ry, int kol, const QString &teks);
    void TabelBelyning(int ry1, int kol1, int ry2, int kol2, Belyning belyning);
    void TabelFontGrootte(int ry1, int kol1, int ry2, int kol2, double punte);
    void TabelVet(int ry1, int kol1, int ry2, int kol2, bool vet);
    // The same by setting code (TabelInstelling); unknown codes are ignored.
    void TabelSel(int instelling, const QVariant &waarde);
    void TabelSel(int instelling, int ry, int kol, const QVariant &waarde);
    void TabelSel(int instelling, int ry1, int kol1, int ry2, int kol2, const QVariant &waarde);
    // Prints the table at the current position; it flows over pages, the
    // header row of a string table repeated on each page.
    void EindigTabel();

    // --- Read-back (pages counted from 0) ---
    int aantalBladsye() const;
    bool isLandskap(int bladsy) const;
    QSizeF bladsyGrootte(int bladsy) const; // twips
    QList<Element> inhoud(int bladsy) const;
    QStringList reels(int bladsy) const;  // every line, empty lines as ""
    QStringList tekste(int bladsy) const; // the lines that hold text
    QList<Tabel> tabelle(int bladsy) const;
    QList<Prent> prente(int bladsy) const;
    int bladsyBo(int bladsy) const;    // top margin of the page, twips
    int bladsyOnder(int bladsy) const; // bottom margin of the page, twips
    // The lowest point of anything written on the page (not its pictures),
    // twips; its top margin when nothing stands on it.
    double onderkant(int bladsy) const;
    const BladsyModel &model() const; // the pages as laid out
    bool isKlaar() const; // EindigDokument has run for this document
    QString laasteFout() const;

    // --- Output ---
    // Draws a page on a painter whose unit is the twip (scale it first).
    void tekenBladsy(QPainter &p, int bladsy) const;
    // Pages done and pages in all, told now and then while a long document
    // is written; the window keeps painting meanwhile.
    using Vordering = std::function<void(int gedoen, int totaal)>;
    // Writes the PDF in place of pad only when all of it could be written;
    // on failure fout gets the reason and pad is as it was.
    bool skryfPdf(const QString &pad, const Vordering &vordering = {}, leer::Fout *fout = nullptr) const;
    bool druk(QPrinter &drukker, const Vordering &vordering = {}) const;
    // The ODF text document (the same pages: page size, margins, positions
    // and breaks as laid out); replaces the file only when all went well.
    bool skryfOdf(const QString &pad, leer::Fout *fout = nullptr) const;

signals:
    void verander(); // a document began or ended

private:
    struct Privaat;
    std::unique_ptr<Privaat> d;
};

} // namespace printdoc
