#include "data/databasis.h"
#include "data/sjablone.h"
#include "data/suitebou.h"
#include "platform/workbook/workbook.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "exchange/kantoor.h"
#include "platform/workbook/waardes.h"
#include <zip.h>

using workbook::Error;
using workbook::Workbook;
using workbook::Worksheet;

namespace {

using Parts = QMap<QString, QByteArray>;

// Every file of a zip, read with libzip on its own.
Parts zipParts(const QString &path)
{
    Parts parts;
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!za)
        return parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        QByteArray d(qsizetype(st.size), '\0');
        zip_file_t *f = zip_fopen_index(za, zip_uint64_t(i), 0);
        if (f) {
            zip_fread(f, d.data(), st.size);
            zip_fclose(f);
        }
        parts.insert(QString::fromUtf8(st.name), d);
    }
    zip_discard(za);
    return parts;
}

// A zip written as it is given, for workbooks made by hand.
void writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &parts)
{
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    QVERIFY(za);
    for (const auto &p : parts) {
        zip_source_t *s = zip_source_buffer(za, p.second.constData(), zip_uint64_t(p.second.size()), 0);
        QVERIFY(zip_file_add(za, p.first.toUtf8().constData(), s, 0) >= 0);
    }
    QVERIFY(zip_close(za) == 0);
}

const QByteArray kTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
    "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>"
    "</Types>";
const QByteArray kRootRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
    "</Relationships>";
// Sheet 1 is a worksheet with a prefixed namespace; sheet 2 (the second
// worksheet) holds the values of every kind.
const QByteArray kBook =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
    "<sheet name=\"Eerste\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Tweede\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>";
const QByteArray kBookRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"/xl/worksheets/sheet2.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
    "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" Target=\"calcChain.xml\"/>"
    "</Relationships>";
const QByteArray kShared =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"3\" uniqueCount=\"3\">"
    "<si><t>Span</t></si>"
    "<si><r><rPr><b/></rPr><t>Hoër</t></r><r><t xml:space=\"preserve\">skool </t></r><rPh sb=\"0\" eb=\"1\"><t>X</t></rPh></si>"
    "<si><t xml:space=\"preserve\"> </t></si></sst>";
const QByteArray kSheet1 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<x:sheetData><x:row r=\"2\"><x:c r=\"B2\" t=\"s\"><x:v>0</x:v></x:c></x:row></x:sheetData></x:worksheet>";
const QByteArray kSheet2 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<dimension ref=\"A1:J3\"/><cols><col min=\"1\" max=\"3\" width=\"20\" customWidth=\"1\"/></cols><sheetData>"
    "<row r=\"1\" spans=\"1:10\" ht=\"30\" customHeight=\"1\">"
    "<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"s\"><v>2</v></c>"
    "<c r=\"D1\" t=\"b\"><v>1</v></c><c r=\"E1\"><v>3.0</v></c><c r=\"F1\"><v>0.30000000000000004</v></c>"
    "<c r=\"G1\"><f>1+1</f><v>2</v></c><c r=\"H1\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c>"
    "<c r=\"I1\" t=\"e\"><v>#N/A</v></c><c r=\"J1\" s=\"0\"/></row>"
    "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>ê ë ô &lt;&amp;&gt;</t></is></c><c r=\"B2\"><v>-1.5E-3</v></c>"
    "<c r=\"C2\"><v>12345678901</v></c><c r=\"D2\" t=\"b\"><v>0</v></c></row>"
    "<row r=\"3\"><c><v>7</v></c><c><v>8</v></c></row>"
    "</sheetData><mergeCells count=\"1\"><mergeCell ref=\"A5:C5\"/></mergeCells>"
    "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";
const QByteArray kCalc =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><calcChain xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<c r=\"G1\" i=\"2\"/></calcChain>";

QList<QPair<QString, QByteArray>> handParts()
{
    return {{QStringLiteral("[Content_Types].xml"), kTypes},
            {QStringLiteral("_rels/.rels"), kRootRels},
            {QStringLiteral("xl/workbook.xml"), kBook},
            {QStringLiteral("xl/_rels/workbook.xml.rels"), kBookRels},
            {QStringLiteral("xl/sharedStrings.xml"), kShared},
            {QStringLiteral("xl/worksheets/sheet1.xml"), kSheet1},
            {QStringLiteral("xl/worksheets/sheet2.xml"), kSheet2},
            {QStringLiteral("xl/calcChain.xml"), kCalc},
            {QStringLiteral("docProps/eie.xml"), QByteArray("<eie>bly so</eie>")}};
}

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

class TstWorkbook : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString gids; // a program folder with the templates

    QString pad(const QString &name) const { return dir.filePath(name); }

private slots:
    // A sheet name is cut at the spreadsheet's 31 units, never inside a
    // character that takes two.
    void sheetNameCutWhole()
    {
        const QString naam = QString(30, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x8F\x83") + QStringLiteral("b");
        auto wb = Workbook::create({naam, naam});
        QCOMPARE(wb->sheetName(1), QString(30, QLatin1Char('a')));
        QCOMPARE(wb->sheetName(2), QString(26, QLatin1Char('a')) + QStringLiteral(" (2)"));
        wb->saveAs(pad(QStringLiteral("naam.xlsx")));
        auto back = Workbook::open(pad(QStringLiteral("naam.xlsx")));
        QCOMPARE(back->sheetName(1), QString(30, QLatin1Char('a')));
        back->close();
    }

    void initTestCase()
    {
        QVERIFY(dir.isValid());
        gids = dir.filePath(QStringLiteral("gids"));
        suite::Opsies o;
        o.inhoud = suite::Inhoud::Leeg;
        suite::BouProgramGids(gids, o);
    }

    void columnLetters_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("letters");
        QTest::newRow("A") << 1 << "A";
        QTest::newRow("Z") << 26 << "Z";
        QTest::newRow("AA") << 27 << "AA";
        QTest::newRow("BI") << 61 << "BI";
        QTest::newRow("BT") << 72 << "BT";
        QTest::newRow("CG") << 85 << "CG";
        QTest::newRow("XFD") << 16384 << "XFD";
        QTest::newRow("0") << 0 << "";
    }
    void columnLetters()
    {
        QFETCH(int, col);
        QFETCH(QString, letters);
        QCOMPARE(workbook::KolomLetters(col), letters);
    }

    // Values written, saved under an .xlsx and an .xls name, read back.
    void writeAndRead_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("whole") << 5 << 3 << QVariant(12) << "12" << true;
        QTest::newRow("double whole") << 1 << 1 << QVariant(4.0) << "4" << true;
        QTest::newRow("decimal") << 2 << 2 << QVariant(9.5) << "9.5" << true;
        QTest::newRow("negative") << 3 << 6 << QVariant(-0.25) << "-0.25" << true;
        QTest::newRow("large") << 4 << 1 << QVariant(1234567) << "1234567" << true;
        QTest::newRow("sum noise") << 4 << 2 << QVariant(0.1 + 0.2) << "0.3" << true;
        QTest::newRow("tiny") << 4 << 3 << QVariant(0.000015) << "0.000015" << true;
        QTest::newRow("huge") << 4 << 4 << QVariant(1e20) << "100000000000000000000" << true;
        QTest::newRow("afrikaans") << 6 << 3 << QVariant(QStringLiteral("Hoërskool Ëben ô ê")) << "Hoërskool Ëben ô ê" << false;
        QTest::newRow("markup") << 7 << 3 << QVariant(QStringLiteral("<&> \"a\" 'b'")) << "<&> \"a\" 'b'" << false;
        QTest::newRow("blank") << 8 << 3 << QVariant(QStringLiteral(" ")) << " " << false;
        QTest::newRow("blanks around") << 9 << 3 << QVariant(QStringLiteral("  x  ")) << "  x  " << false;
        QTest::newRow("two lines") << 10 << 3 << QVariant(QStringLiteral("reël 1\nreël 2")) << "reël 1\nreël 2" << false;
        QTest::newRow("number as text") << 11 << 3 << QVariant(QStringLiteral("0012")) << "0012" << false;
        QTest::newRow("seed time") << 12 << 6 << QVariant(QStringLiteral("3:45.2")) << "3:45.2" << false;
        QTest::newRow("empty text") << 13 << 3 << QVariant(QString()) << "" << false;
        QTest::newRow("far cell") << 1000 << 85 << QVariant(QStringLiteral("x")) << "x" << false;
    }
    void writeAndRead()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(bool, number);
        auto wb = Workbook::create({QStringLiteral("Een"), QStringLiteral("Twee"), QStringLiteral("Drie")});
        wb->sheet(2).setValue(row, col, value);
        wb->sheet(2).setText(row + 1, col, QStringLiteral("onder"));
        QCOMPARE(wb->sheet(2).text(row, col), text);
        for (const QString &name : {QStringLiteral("w.xlsx"), QStringLiteral("w.xls")}) {
            wb->saveAs(pad(name));
            QCOMPARE(wb->path(), pad(name));
            auto back = Workbook::open(pad(name));
            QCOMPARE(back->format(), Workbook::Format::Xlsx);
            QCOMPARE(back->sheetCount(), 3);
            QCOMPARE(back->sheetName(2), QStringLiteral("Twee"));
            QCOMPARE(back->sheet(2).text(row, col), text);
            QCOMPARE(back->sheet(2).isNumber(row, col), number);
            QCOMPARE(back->sheet(2).text(row + 1, col), QStringLiteral("onder"));
            QCOMPARE(back->sheet(1).text(row, col), QString());
            QCOMPARE(back->sheet(3).text(row, col), QString());
            QVERIFY(!back->isModified());
            back->close();
        }
        // Written again over the old value.
        wb->sheet(2).setText(row, col, QStringLiteral("nuut"));
        wb->saveAs(pad(QStringLiteral("w2.xls")));
        QCOMPARE(Workbook::open(pad(QStringLiteral("w2.xls")))->sheet(2).text(row, col), QStringLiteral("nuut"));
    }

    // Every kind of cell a spreadsheet program writes, in a workbook made by hand.
    void readCellKinds_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("text");
        QTest::newRow("prefixed sheet") << 1 << "B2" << "Span";
        QTest::newRow("shared") << 2 << "A1" << "Span";
        QTest::newRow("rich shared, no phonetic") << 2 << "B1" << "Hoërskool ";
        QTest::newRow("shared blank") << 2 << "C1" << " ";
        QTest::newRow("true") << 2 << "D1" << "True";
        QTest::newRow("3.0") << 2 << "E1" << "3";
        QTest::newRow("noise") << 2 << "F1" << "0.3";
        QTest::newRow("formula result") << 2 << "G1" << "2";
        QTest::newRow("formula text") << 2 << "H1" << "ab";
        QTest::newRow("error") << 2 << "I1" << "#N/A";
        QTest::newRow("styled empty") << 2 << "J1" << "";
        QTest::newRow("inline") << 2 << "A2" << "ê ë ô <&>";
        QTest::newRow("exponent") << 2 << "B2" << "-0.0015";
        QTest::newRow("eleven digits") << 2 << "C2" << "12345678901";
        QTest::newRow("false") << 2 << "D2" << "False";
        QTest::newRow("no reference 1") << 2 << "A3" << "7";
        QTest::newRow("no reference 2") << 2 << "B3" << "8";
        QTest::newRow("missing row") << 2 << "A4" << "";
        QTest::newRow("missing cell") << 2 << "Z1" << "";
    }
    void readCellKinds()
    {
        QFETCH(int, sheet);
        QFETCH(QString, ref);
        QFETCH(QString, text);
        const QString p = pad(QStringLiteral("hand.xlsx"));
        writeZip(p, handParts());
        auto wb = Workbook::open(p);
        const int row = ref.mid(1).toInt();
        const int col = ref[0].unicode() - 'A' + 1;
        QCOMPARE(wb->sheet(sheet).text(row, col), text);
    }

    // A changed hand-made workbook keeps every other part, its rows, widths
    // and merges; a replaced formula takes the calculation chain with it.
    void changeKeepsTheRest()
    {
        const QString p = pad(QStringLiteral("hand2.xlsx"));
        writeZip(p, handParts());
        const QByteArray before = fileHash(p);
        auto wb = Workbook::open(p);
        Worksheet &s = wb->sheet(2);
        s.setText(1, 2, QStringLiteral("Noord"));
        s.setNumber(1, 7, 5); // was a formula
        s.setText(6, 3, QStringLiteral("nuwe ry"));
        wb->sheet(1).setNumber(2, 3, 1.5);
        const QString out = pad(QStringLiteral("hand2-uit.xls"));
        wb->saveAs(out);
        QCOMPARE(fileHash(p), before);
        const Parts a = zipParts(p), b = zipParts(out);
        QVERIFY(!b.contains(QStringLiteral("xl/calcChain.xml")));
        QVERIFY(!b.value(QStringLiteral("[Content_Types].xml")).contains("calcChain"));
        QVERIFY(!b.value(QStringLiteral("xl/_rels/workbook.xml.rels")).contains("calcChain"));
        for (const QString &k : {QStringLiteral("xl/sharedStrings.xml"), QStringLiteral("docProps/eie.xml"),
                                 QStringLiteral("xl/workbook.xml"), QStringLiteral("_rels/.rels")})
            QCOMPARE(b.value(k), a.value(k));
        const QByteArray s2 = b.value(QStringLiteral("xl/worksheets/sheet2.xml"));
        QVERIFY(s2.contains("<cols><col min=\"1\" max=\"3\" width=\"20\" customWidth=\"1\"/></cols>"));
        QVERIFY(s2.contains("<mergeCells count=\"1\"><mergeCell ref=\"A5:C5\"/></mergeCells>"));
        QVERIFY(s2.contains("ht=\"30\" customHeight=\"1\""));
        QVERIFY(s2.contains("<c r=\"A1\" t=\"s\"><v>0</v></c>"));
        QVERIFY(s2.contains("<dimension ref=\"A1:J6\"/>"));
        QVERIFY(b.value(QStringLiteral("xl/worksheets/sheet1.xml")).contains("<x:c r=\"C2\"><x:v>1.5</x:v></x:c>"));

        auto back = Workbook::open(out);
        QCOMPARE(back->sheet(2).text(1, 1), QStringLiteral("Span"));
        QCOMPARE(back->sheet(2).text(1, 2), QStringLiteral("Noord"));
        QCOMPARE(back->sheet(2).text(1, 7), QStringLiteral("5"));
        QCOMPARE(back->sheet(2).text(1, 8), QStringLiteral("ab"));
        QCOMPARE(back->sheet(2).text(6, 3), QStringLiteral("nuwe ry"));
        QCOMPARE(back->sheet(1).text(2, 2), QStringLiteral("Span"));
        QCOMPARE(back->sheet(1).text(2, 3), QStringLiteral("1.5"));
    }

    // The export's use: the team template filled and saved under a new
    // ".xls" name; the template stays as it was, the other sheets as well.
    void templateFilled_data()
    {
        QTest::addColumn<QString>("sjabloon");
        QTest::addColumn<QString>("nuut");
        QTest::newRow("Afrikaans") << "Span.xls" << "NuweSpan.xls";
        QTest::newRow("English") << "Team.xls" << "NewTeam.xls";
    }
    void templateFilled()
    {
        QFETCH(QString, sjabloon);
        QFETCH(QString, nuut);
        const QString t = QDir(gids).filePath(sjabloon);
        const QByteArray before = fileHash(t);
        auto wb = Workbook::open(t);
        wb->sheet(2).setText(5, 3, QStringLiteral("Hoërskool Noord"));
        wb->sheet(2).setText(6, 3, QStringLiteral("HSN"));
        struct Atleet { int oud; const char *naam, *van, *id; int kol; };
        const Atleet atlete[] = {{12, "Jan", "Botha", "0901015800087", 6}, {14, "Thabo", "Nel", "", 72}};
        int r = 3;
        for (const Atleet &a : atlete) {
            Worksheet &s = wb->sheet(4);
            s.setNumber(r, 2, a.oud);
            s.setText(r, 3, QString::fromUtf8(a.naam));
            s.setText(r, 4, QString::fromUtf8(a.van));
            s.setText(r, 5, QString::fromUtf8(a.id));
            s.setText(r, a.kol, QStringLiteral("x"));
            ++r;
        }
        QVERIFY(wb->isModified());
        const QString out = QDir(gids).filePath(nuut);
        wb->saveAs(out);
        wb->close();
        QCOMPARE(fileHash(t), before);

        const Parts a = zipParts(t), b = zipParts(out);
        QCOMPARE(b.keys(), a.keys());
        for (const QString &k : a.keys())
            if (k != QLatin1String("xl/worksheets/sheet2.xml") && k != QLatin1String("xl/worksheets/sheet4.xml"))
                QVERIFY2(a.value(k) == b.value(k), qPrintable(k));

        auto back = Workbook::open(out);
        QCOMPARE(back->sheetCount(), 5);
        QCOMPARE(back->sheet(2).text(5, 3), QStringLiteral("Hoërskool Noord"));
        QCOMPARE(back->sheet(2).text(6, 3), QStringLiteral("HSN"));
        QCOMPARE(back->sheet(2).text(5, 2), Workbook::open(t)->sheet(2).text(5, 2));
        QCOMPARE(back->sheet(4).text(3, 2), QStringLiteral("12"));
        QCOMPARE(back->sheet(4).text(3, 5), QStringLiteral("0901015800087"));
        QCOMPARE(back->sheet(4).text(3, 6), QStringLiteral("x"));
        QCOMPARE(back->sheet(4).text(4, 72), QStringLiteral("x"));
        QCOMPARE(back->sheet(4).text(5, 2), QString());
        QCOMPARE(back->sheet(5).text(3, 2), QString());
        // Headings of the template stay over the written rows.
        QCOMPARE(back->sheet(4).text(2, 6), Workbook::open(t)->sheet(4).text(2, 6));
    }

    // The format is told by the content, not by the name.
    void nameAndContent_data()
    {
        QTest::addColumn<QString>("bron");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("b5");
        QTest::newRow("xlsx as .xls") << "xlsx" << "inhoud.xls" << int(Workbook::Format::Xlsx) << "Span";
        QTest::newRow("xlsx as .xlsx") << "xlsx" << "inhoud.xlsx" << int(Workbook::Format::Xlsx) << "Span";
        QTest::newRow("xls as .xlsx") << "xls" << "oud.xlsx" << int(Workbook::Format::Biff) << "Span";
        QTest::newRow("xls without extension") << "xls" << "oud" << int(Workbook::Format::Biff) << "Span";
    }
    void nameAndContent()
    {
        QFETCH(QString, bron);
        QFETCH(QString, naam);
        QFETCH(int, format);
        QFETCH(QString, b5);
        const QString p = pad(naam);
        QFile::remove(p);
        if (bron == QLatin1String("xlsx")) {
            auto wb = Workbook::create({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
            wb->sheet(3).setText(5, 2, QStringLiteral("Span"));
            wb->saveAs(p);
        } else {
            QVERIFY(QFile::copy(QFINDTESTDATA("data/klein.xls"), p));
        }
        auto wb = Workbook::open(p);
        QCOMPARE(int(wb->format()), format);
        QCOMPARE(wb->sheet(3).text(5, 2), b5);
    }

    // A legacy binary workbook, read through freexl; saving it gives xlsx.
    void legacyXls_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << 1 << 1 << 1 << "Hallo";
        QTest::newRow("whole") << 1 << 1 << 2 << "12";
        QTest::newRow("decimal") << 1 << 1 << 3 << "9.5";
        QTest::newRow("afrikaans") << 2 << 1 << 1 << "ê ë ô";
        QTest::newRow("negative") << 2 << 2 << 2 << "-0.25";
        QTest::newRow("markup") << 2 << 3 << 3 << "<&>";
        QTest::newRow("large") << 2 << 4 << 1 << "1234567";
        QTest::newRow("third sheet") << 3 << 5 << 2 << "Span";
        QTest::newRow("third sheet name") << 3 << 5 << 3 << "Hoërskool Noord";
        QTest::newRow("empty") << 3 << 1 << 1 << "";
        QTest::newRow("far empty") << 3 << 1000 << 85 << "";
    }
    void legacyXls()
    {
        QFETCH(int, sheet);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, text);
        const QString src = QFINDTESTDATA("data/klein.xls");
        QVERIFY(!src.isEmpty());
        const QByteArray before = fileHash(src);
        auto wb = Workbook::open(src);
        QCOMPARE(wb->format(), Workbook::Format::Biff);
        QCOMPARE(wb->sheetCount(), 3);
        QCOMPARE(wb->sheetName(2), QStringLiteral("Twee"));
        QCOMPARE(wb->sheet(sheet).text(row, col), text);
        QVERIFY(!wb->isModified());
        wb->sheet(1).setText(20, 1, QStringLiteral("bygevoeg"));
        const QString out = pad(QStringLiteral("klein-uit.xls"));
        wb->saveAs(out);
        QCOMPARE(fileHash(src), before);
        QVERIFY(fileBytes(out).startsWith("PK"));
        auto back = Workbook::open(out);
        QCOMPARE(back->format(), Workbook::Format::Xlsx);
        QCOMPARE(back->sheet(sheet).text(row, col), text);
        QCOMPARE(back->sheet(1).text(20, 1), QStringLiteral("bygevoeg"));
    }

    // Files that are no workbook give the error and are left as they are.
    void unreadable_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<int>("kind");
        QTest::newRow("text file") << "text" << int(Error::NotWorkbook);
        QTest::newRow("empty file") << "empty" << int(Error::NotWorkbook);
        QTest::newRow("cut zip") << "cut" << int(Error::Damaged);
        QTest::newRow("garbled zip") << "garbled" << int(Error::Damaged);
        QTest::newRow("zip without workbook") << "plainzip" << int(Error::NotWorkbook);
        QTest::newRow("broken OLE2") << "ole" << int(Error::Damaged);
        QTest::newRow("missing") << "missing" << int(Error::Missing);
        QTest::newRow("folder") << "folder" << int(Error::Missing);
    }
    void unreadable()
    {
        QFETCH(QString, soort);
        QFETCH(int, kind);
        const QString p = pad(QStringLiteral("sleg-%1.xls").arg(soort));
        QFile::remove(p);
        if (soort == QLatin1String("text")) {
            writeFile(p, "Naam,Van\nJan,Botha\n");
        } else if (soort == QLatin1String("empty")) {
            writeFile(p, QByteArray());
        } else if (soort == QLatin1String("cut") || soort == QLatin1String("garbled")) {
            const QString good = pad(QStringLiteral("goed.xlsx"));
            auto wb = Workbook::create({QStringLiteral("A")});
            for (int r = 1; r <= 200; ++r)
                wb->sheet(1).setText(r, 1, QStringLiteral("ry %1 met 'n bietjie teks").arg(r));
            wb->saveAs(good);
            QByteArray d = fileBytes(good);
            if (soort == QLatin1String("cut"))
                d.truncate(d.size() / 2);
            else
                for (qsizetype i = 200; i < d.size() - 300; i += 7)
                    d[i] = char(d[i] ^ 0x5A);
            writeFile(p, d);
        } else if (soort == QLatin1String("plainzip")) {
            writeZip(p, {{QStringLiteral("lees.txt"), QByteArray("hallo")}});
        } else if (soort == QLatin1String("ole")) {
            writeFile(p, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, 'x'));
        } else if (soort == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(p));
        }
        const QByteArray before = fileBytes(p);
        try {
            auto wb = Workbook::open(p);
            QFAIL("no error");
        } catch (const Error &e) {
            QCOMPARE(int(e.kind()), kind);
            QCOMPARE(e.file(), p);
            QVERIFY(e.message(0) != e.message(1));
            QVERIFY(e.message(0).contains(QFileInfo(p).fileName()));
            QVERIFY(!QString::fromUtf8(e.what()).isEmpty());
        }
        QCOMPARE(fileBytes(p), before);
        QCOMPARE(QFileInfo(p).exists(), soort != QLatin1String("missing"));
    }

    // A worksheet that cannot be read, a position without a sheet, a cell
    // outside the sheet, a target that cannot be written, a closed workbook.
    void failures()
    {
        const QString p = pad(QStringLiteral("halfsleg.xlsx"));
        auto parts = handParts();
        for (auto &part : parts)
            if (part.first == QLatin1String("xl/worksheets/sheet2.xml"))
                part.second = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></sheetData>";
        writeZip(p, parts);
        const QByteArray before = fileBytes(p);
        auto wb = Workbook::open(p);
        QCOMPARE(wb->sheet(1).text(2, 2), QStringLiteral("Span"));
        auto kindOf = [](auto f) {
            try {
                f();
            } catch (const Error &e) {
                return int(e.kind());
            }
            return -1;
        };
        QCOMPARE(kindOf([&] { wb->sheet(2); }), int(Error::Damaged));
        QCOMPARE(kindOf([&] { wb->sheet(3); }), int(Error::NoSheet));
        QCOMPARE(kindOf([&] { wb->sheet(0); }), int(Error::NoSheet));
        QCOMPARE(kindOf([&] { wb->sheet(1).text(0, 1); }), int(Error::BadCell));
        QCOMPARE(kindOf([&] { wb->sheet(1).setText(1, 16385, QStringLiteral("x")); }), int(Error::BadCell));
        QCOMPARE(kindOf([&] { wb->saveAs(pad(QStringLiteral("geen/gids/uit.xls"))); }), int(Error::WriteFailed));
        QVERIFY(!QFile::exists(pad(QStringLiteral("geen/gids/uit.xls"))));
        wb->close();
        QCOMPARE(kindOf([&] { wb->sheet(1); }), int(Error::Closed));
        QCOMPARE(fileBytes(p), before);

        // A save that fails leaves an existing target as it was.
        const QString target = pad(QStringLiteral("bestaan.xls"));
        writeFile(target, "ou inhoud");
        QFile(target).setPermissions(QFileDevice::ReadOwner);
        auto wb2 = Workbook::create({QStringLiteral("A")});
        const QString ro = pad(QStringLiteral("slotgids"));
        QDir().mkpath(ro);
        QFile::copy(target, ro + QStringLiteral("/bestaan.xls"));
        QFile(ro).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (QFileInfo(ro).isWritable()) {
            QFile(ro).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("running as a user that writes everywhere");
        }
        QCOMPARE(kindOf([&] { wb2->saveAs(ro + QStringLiteral("/bestaan.xls")); }), int(Error::WriteFailed));
        QCOMPARE(fileBytes(ro + QStringLiteral("/bestaan.xls")), QByteArray("ou inhoud"));
        QFile(ro).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // The team workbook templates: sheets, labels of sheet 2, relay rows of
    // sheet 3, item headings of sheets 4 and 5.
    void teamTemplates_data()
    {
        QTest::addColumn<QString>("leer");
        QTest::addColumn<QStringList>("etikette");
        QTest::addColumn<QStringList>("koppe");
        QTest::addColumn<bool>("en");
        QTest::newRow("Span.xls") << "Span.xls"
                                  << QStringList{"Spannaam", "Afkorting (6 letters)", "Spanbestuurder", "Adres (reël 1)",
                                                 "Adres (reël 2)", "Plek", "Poskode", "Telefoon", "Faks", "Selfoon", "E-posadres"}
                                  << QStringList{"Nommer", "Ouderdom", "Naam", "Van", "ID-nommer"} << false;
        QTest::newRow("Team.xls") << "Team.xls"
                                  << QStringList{"Team name", "Abbreviation (6 letters)", "Team manager", "Address (line 1)",
                                                 "Address (line 2)", "Town", "Postal code", "Telephone", "Fax", "Cell phone",
                                                 "E-mail address"}
                                  << QStringList{"Number", "Age", "Name", "Surname", "ID number"} << true;
    }
    void teamTemplates()
    {
        QFETCH(QString, leer);
        QFETCH(QStringList, etikette);
        QFETCH(QStringList, koppe);
        QFETCH(bool, en);
        const QString p = QDir(gids).filePath(leer);
        QVERIFY(fileBytes(p).startsWith("PK"));
        auto wb = Workbook::open(p);
        QCOMPARE(wb->sheetCount(), 5);
        for (int r = 5; r <= 15; ++r) {
            QCOMPARE(wb->sheet(2).text(r, 2), etikette[r - 5]);
            QCOMPARE(wb->sheet(2).text(r, 3), QString());
        }
        // Relays: ages 6 to 25 in C3:C22, headings over F to Q.
        Worksheet &s3 = wb->sheet(3);
        for (int r = 3; r <= 22; ++r)
            QCOMPARE(s3.text(r, 3), QString::number(r + 3));
        QCOMPARE(s3.text(2, 4), en ? QStringLiteral("Boys") : QStringLiteral("Seuns"));
        QCOMPARE(s3.text(2, 5), en ? QStringLiteral("Girls") : QStringLiteral("Dogters"));
        QCOMPARE(s3.text(2, 6), en ? QStringLiteral("4x100m Relay") : QStringLiteral("4x100m Aflos"));
        QCOMPARE(s3.text(2, 17), en ? QStringLiteral("Swedish Relay") : QStringLiteral("Sweedse Aflos"));
        for (int r = 3; r <= 22; ++r)
            for (int c = 4; c <= 17; ++c)
                QCOMPARE(s3.text(r, c), QString());
        // Athletes: headings in row 2, the first athlete row empty.
        struct Kop { int kol; const char *af, *eng; };
        const Kop items[] = {{6, "100m", "100m"},          {22, "Verspring", "Long Jump"}, {30, "75m", "75m"},
                             {15, "1000m Stap", "1000m Walk"}, {29, "Hamer", "Hammer"},   {71, "4x100m Aflos", "4x100m Relay"},
                             {82, "Sweedse Aflos", "Swedish Relay"}};
        for (int blad = 4; blad <= 5; ++blad) {
            Worksheet &s = wb->sheet(blad);
            for (int c = 1; c <= 5; ++c)
                QCOMPARE(s.text(2, c), koppe[c - 1]);
            for (const Kop &k : items)
                QCOMPARE(s.text(2, k.kol), QString::fromUtf8(en ? k.eng : k.af));
            for (int c = 6; c <= 85; ++c)
                QVERIFY(!s.text(2, c).isEmpty());
            QCOMPARE(s.text(2, 86), QString());
            for (int c = 1; c <= 85; ++c)
                QCOMPARE(s.text(3, c), QString());
        }
        QVERIFY(wb->sheet(4).text(1, 1) != wb->sheet(5).text(1, 1));
    }

    // The draw card templates: the code in A1 and every value cell free.
    void cardTemplates_data()
    {
        QTest::addColumn<QString>("leer");
        QTest::addColumn<int>("kode");
        QTest::addColumn<QList<int>>("kolomme"); // item, time, numbers, round, abbreviation
        QTest::newRow("Veld1") << "Veld1.xls" << 1 << QList<int>{14, 10, 13, 17, 24};
        QTest::newRow("Veld2") << "Veld2.xls" << 2 << QList<int>{19, 11, 17, 23, 31};
        QTest::newRow("Veld3") << "Veld3.xls" << 3 << QList<int>{30, 12, 26, 39, 48};
        QTest::newRow("Baan1") << "Baan1.xls" << 4 << QList<int>{14, 10, 13, 17, 24};
        QTest::newRow("Baan2") << "Baan2.xls" << 4 << QList<int>{14, 10, 13, 17, 24};
    }
    void cardTemplates()
    {
        QFETCH(QString, leer);
        QFETCH(int, kode);
        QFETCH(QList<int>, kolomme);
        const QString p = QDir(gids).filePath(leer);
        QVERIFY(fileBytes(p).startsWith("PK"));
        auto wb = Workbook::open(p);
        Worksheet &s = wb->sheet(1);
        QCOMPARE(s.text(1, 1), QString::number(kode));
        const int item = kolomme[0], tyd = kolomme[1], nom = kolomme[2], rondte = kolomme[3], afk = kolomme[4];
        const QList<QPair<int, int>> waardes = {{5, 4}, {5, item}, {7, 7}, {7, tyd}, {7, nom}, {7, rondte},
                                                {9, 7}, {9, tyd}, {9, item}};
        for (const auto &w : waardes) {
            QVERIFY2(s.text(w.first, w.second).isEmpty(), qPrintable(workbook::SelVerwysing(w.first, w.second)));
            if (w.second != 4)
                QVERIFY(!s.text(w.first, w.second - 1).isEmpty()); // its label
        }
        QVERIFY(!s.text(4, afk).isEmpty());
        QVERIFY(!s.text(4, afk + 1).isEmpty());
        for (int r = 5; r <= 40; ++r) {
            QCOMPARE(s.text(r, afk), QString());
            QCOMPARE(s.text(r, afk + 1), QString());
        }
        for (int r = 13; r <= 60; ++r)
            for (int c : {1, 4, 5, 7, 8})
                QCOMPARE(s.text(r, c), QString());
        QCOMPARE(s.text(12, 7), QStringLiteral("Naam / Name"));
    }

    // A card template prints one card on one A4 page, its labels whole.
    void cardTemplatesPrint_data()
    {
        QTest::addColumn<QString>("leer");
        for (const char *l : {"Veld1.xls", "Veld2.xls", "Veld3.xls", "Baan1.xls", "Baan2.xls"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void cardTemplatesPrint()
    {
        QFETCH(QString, leer);
        if (toets::Soffice().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("soffice (LibreOffice) or pdftotext is not installed");
        const QString uit = toets::Omskakel(QDir(gids).filePath(leer), QStringLiteral("pdf"), pad(QStringLiteral("pdf")),
                                            pad(QStringLiteral("lo-profiel")));
        QVERIFY2(!uit.isEmpty(), "LibreOffice wrote nothing");
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {uit});
        QVERIFY(info.waitForFinished(60000));
        const QString i = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(i.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(i));
        QVERIFY2(i.contains(QStringLiteral("841.89 x 595.304 pts (A4)")), qPrintable(i)); // A4 on its side
        QProcess teks;
        teks.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), uit, QStringLiteral("-")});
        QVERIFY(teks.waitForFinished(60000));
        const QString t = QString::fromUtf8(teks.readAllStandardOutput());
        for (const char *etiket : {"Datum / Date:", "Tyd / Time:", "Rondte / Round:", "Groep / Group:", "Ouderdom / Age:",
                                   "Rekords / Records:", "Sleutel / Key", "Reeks / Heat", "Span / Team", "Plek / Place",
                                   "Afk / Abbr", "Spanne / Teams"})
            QVERIFY2(t.contains(QLatin1String(etiket)), etiket);
    }

    // Seed times and ID numbers are text in the team templates, so that a
    // spreadsheet keeps what is typed there.
    void teamTemplatesTextColumns()
    {
        for (const char *leer : {"Span.xls", "Team.xls"}) {
            QByteArray stylesXml, s3, s4;
            zip_t *za = zip_open(QFile::encodeName(QDir(gids).filePath(QLatin1String(leer))).constData(), ZIP_RDONLY, nullptr);
            QVERIFY(za);
            auto deel = [za](const char *n) {
                QByteArray d;
                zip_file_t *f = zip_fopen(za, n, 0);
                char buf[65536];
                for (zip_int64_t r; f && (r = zip_fread(f, buf, sizeof buf)) > 0;)
                    d.append(buf, qsizetype(r));
                if (f)
                    zip_fclose(f);
                return d;
            };
            stylesXml = deel("xl/styles.xml");
            s3 = deel("xl/worksheets/sheet3.xml");
            s4 = deel("xl/worksheets/sheet4.xml");
            zip_close(za);
            // The style of a cell, and whether that style is the text format.
            auto teks = [&](const QByteArray &blad, const QString &ref) {
                const QRegularExpression c(QStringLiteral("<c r=\"%1\" s=\"(\\d+)\"").arg(ref));
                const auto m = c.match(QString::fromUtf8(blad));
                if (!m.hasMatch())
                    return false;
                const QString st = QString::fromUtf8(stylesXml);
                const int xfs = int(st.indexOf(QLatin1String("<cellXfs")));
                QRegularExpression xf(QStringLiteral("<xf\\b[^>]*>"));
                auto it = xf.globalMatch(st, xfs);
                for (int i = 0; it.hasNext(); ++i) {
                    const QString x = it.next().captured();
                    if (i == m.captured(1).toInt())
                        return x.contains(QLatin1String("numFmtId=\"49\""));
                }
                return false;
            };
            QVERIFY2(teks(s4, QStringLiteral("E3")), leer);
            QVERIFY2(teks(s4, QStringLiteral("E1000")), leer);
            QVERIFY2(teks(s3, QStringLiteral("F3")), leer);
            QVERIFY2(teks(s3, QStringLiteral("Q22")), leer);
            QVERIFY2(!teks(s4, QStringLiteral("B3")), leer);
        }
    }

    // A card as the draw cards fill it: italic red add-below line.
    void cardFilled()
    {
        const QString t = QDir(gids).filePath(QStringLiteral("Veld2.xls"));
        const QByteArray before = fileHash(t);
        auto wb = Workbook::open(t);
        Worksheet &s = wb->sheet(1);
        s.setNumber(1, 1, 2);
        s.setText(5, 4, QStringLiteral("Byeenkoms / Meeting: Interhoër (Pretoria)"));
        s.setText(5, 19, QStringLiteral("1000m Stap / 1000m Walk"));
        s.setText(7, 17, QStringLiteral("12 (25, 31)"));
        const QStringList name = {QStringLiteral("Jan Botha"), QStringLiteral("Anké Nel")};
        int r = 13;
        for (const QString &n : name) {
            s.setText(r, 1, QString::number(r * 7));
            s.setText(r, 7, n);
            ++r;
        }
        s.setText(r, 7, QStringLiteral("Voeg onder by/Add new below"));
        s.setFont(r, 7, workbook::Font{false, true, 3, 0});
        s.setNumber(2, 1, r + 1);
        s.setText(5, 31, QStringLiteral("HSN"));
        s.setText(5, 32, QStringLiteral("Hoërskool Noord"));
        const QString out = pad(QStringLiteral("I-012-1000St-M-14-Fin.xls"));
        wb->saveAs(out);
        QCOMPARE(fileHash(t), before);
        const Parts b = zipParts(out);
        const QByteArray styles = b.value(QStringLiteral("xl/styles.xml"));
        QVERIFY(styles.contains("<font><i/><color indexed=\"10\"/>"));
        auto back = Workbook::open(out);
        QCOMPARE(back->sheet(1).text(15, 7), QStringLiteral("Voeg onder by/Add new below"));
        QCOMPARE(back->sheet(1).text(2, 1), QStringLiteral("16"));
        QCOMPARE(back->sheet(1).text(14, 7), QStringLiteral("Anké Nel"));
        QCOMPARE(back->sheet(1).text(12, 7), QStringLiteral("Naam / Name"));
        QCOMPARE(back->sheet(1).text(5, 32), QStringLiteral("Hoërskool Noord"));
    }

    // The value reader: the text a person reads by each cell's number
    // format, shared strings, and only the block asked for.
    void valueReader_data()
    {
        QTest::addColumn<QString>("cell");  // the <c> inside row 1 of sheet 1
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("getal");
        QTest::newRow("time mm:ss.0") << "<c r=\"A1\" s=\"1\"><v>0.0026064814814814815</v></c>" << "3:45.2" << false;
        QTest::newRow("time [h]:mm:ss built in") << "<c r=\"A1\" s=\"2\"><v>0.044270833333333336</v></c>" << "1:03:45" << false;
        QTest::newRow("date built in") << "<c r=\"A1\" s=\"3\"><v>40301</v></c>" << "2010-05-03" << false;
        QTest::newRow("number in a text column") << "<c r=\"A1\" s=\"4\"><v>801015000087</v></c>" << "801015000087" << true;
        QTest::newRow("number with decimals format") << "<c r=\"A1\" s=\"5\"><v>12.5</v></c>" << "12.5" << true;
        QTest::newRow("general") << "<c r=\"A1\"><v>801015000087</v></c>" << "801015000087" << true;
        QTest::newRow("quoted h is no time") << "<c r=\"A1\" s=\"6\"><v>7</v></c>" << "7" << true;
        QTest::newRow("shared string") << "<c r=\"A1\" t=\"s\"><v>1</v></c>" << "Hoërskool " << false;
        QTest::newRow("inline string") << "<c r=\"A1\" t=\"inlineStr\"><is><t>0801</t></is></c>" << "0801" << false;
    }
    void valueReader()
    {
        QFETCH(QString, cell);
        QFETCH(QString, tekst);
        QFETCH(bool, getal);
        QList<QPair<QString, QByteArray>> parts = handParts();
        for (auto &p : parts) {
            if (p.first == QLatin1String("xl/_rels/workbook.xml.rels"))
                p.second.replace("</Relationships>", "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                                     "relationships/styles\" Target=\"styles.xml\"/></Relationships>");
            if (p.first == QLatin1String("xl/worksheets/sheet1.xml"))
                p.second = "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                           "<row r=\"1\">" + cell.toUtf8() + "<c r=\"Z1\"><v>5</v></c></row>"
                           "<row r=\"3\"><c r=\"A3\"><v>9</v></c></row></sheetData></worksheet>";
        }
        parts << qMakePair(QStringLiteral("xl/styles.xml"),
                           QByteArray("<?xml version=\"1.0\"?><styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                      "<numFmts count=\"3\"><numFmt numFmtId=\"164\" formatCode=\"mm:ss.0\"/>"
                                      "<numFmt numFmtId=\"165\" formatCode=\"0.00\"/><numFmt numFmtId=\"166\" formatCode=\"0&quot; h&quot;\"/></numFmts>"
                                      "<cellXfs count=\"7\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"46\"/><xf numFmtId=\"14\"/>"
                                      "<xf numFmtId=\"49\"/><xf numFmtId=\"165\"/><xf numFmtId=\"166\"/></cellXfs></styleSheet>"));
        const QString p = pad(QStringLiteral("waardes.xlsx"));
        writeZip(p, parts);
        const auto w = workbook::Waardes::lees(p, {{1, 2, 3}, {2, 1, 2}});
        QCOMPARE(w.sheetCount(), 2);
        QCOMPARE(w.text(1, 1, 1), tekst);
        QCOMPARE(w.isNumber(1, 1, 1), getal);
        // Outside the block: not read.
        QCOMPARE(w.text(1, 1, 26), QString());
        QCOMPARE(w.text(1, 3, 1), QString());
        QCOMPARE(w.text(2, 1, 1), QStringLiteral("Span"));
        QCOMPARE(w.text(2, 1, 2), QStringLiteral("Hoërskool "));
        try {
            workbook::Waardes::lees(p, {{3, 1, 1}});
            QFAIL("sheet 3");
        } catch (const Error &e) {
            QCOMPARE(int(e.kind()), int(Error::NoSheet));
        }
    }

    // A file larger than a team workbook can be is refused before it is
    // read, with a message that says so.
    void valueReaderTooLarge()
    {
        const QString p = pad(QStringLiteral("groot.xlsx"));
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("PK\x03\x04");
        QVERIFY(f.resize(70LL * 1024 * 1024));
        f.close();
        try {
            workbook::Waardes::lees(p, {{2, 6, 3}});
            QFAIL("read");
        } catch (const Error &e) {
            QCOMPARE(int(e.kind()), int(Error::TooLarge));
            QVERIFY2(e.message(1).startsWith(QStringLiteral("The workbook is too large to read")), qPrintable(e.message(1)));
            QVERIFY2(e.message(0).startsWith(QStringLiteral("Die sigblad is te groot om te lees")), qPrintable(e.message(0)));
        }
    }

    // Cells as LibreOffice writes them when a person types them: a time is
    // read as the time typed, an ID typed as a number as its digits, a date
    // as a date; in xlsx and in the legacy binary format.
    void libreOfficeTypedCells_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("verwag");
        const QStringList xlsx{"3:45.2", "1:03:45", "801015000087", "0801015000087", "2010-05-03", "12.5", "0:52.4"};
        QTest::newRow("xlsx") << "xlsx" << xlsx;
        QTest::newRow("xls") << "xls:MS Excel 97" << xlsx;
    }
    void libreOfficeTypedCells()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, verwag);
        if (toets::Soffice().isEmpty())
            QSKIP("soffice (LibreOffice) is not installed");
        toets::FodsBlad b;
        b[{1, 1}] = toets::FodsTyd(0, 3, 45.2);
        b[{2, 1}] = toets::FodsTyd(1, 3, 45);
        b[{3, 1}] = toets::FodsGetal(801015000087.0);
        b[{4, 1}] = toets::FodsTeks(QStringLiteral("0801015000087"));
        b[{5, 1}] = toets::FodsDatum(QStringLiteral("2010-05-03"));
        b[{6, 1}] = toets::FodsGetal(12.5);
        b[{7, 1}] = toets::FodsTyd(0, 0, 52.4);
        const QString bron = pad(QStringLiteral("getik.fods"));
        writeFile(bron, toets::Fods({QStringLiteral("Een")}, {b}));
        const QString uit = toets::Omskakel(bron, filter, pad(QStringLiteral("getik-") + filter.left(4)), pad(QStringLiteral("lo-profiel")));
        QVERIFY2(!uit.isEmpty(), "LibreOffice wrote nothing");
        const auto w = workbook::Waardes::lees(uit, {{1, 10, 3}});
        QStringList is;
        for (int r = 1; r <= 7; ++r)
            is << w.text(1, r, 1);
        QCOMPARE(is, verwag);
        QVERIFY(w.isNumber(1, 6, 1));
        QVERIFY(!w.isNumber(1, 1, 1));
    }

    // LibreOffice reads what we write: the first sheet as csv.
    void libreOfficeReadsIt()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP("soffice is not installed");
        auto wb = Workbook::create({QStringLiteral("Een"), QStringLiteral("Twee")});
        Worksheet &s = wb->sheet(1);
        s.setText(1, 1, QStringLiteral("Hoër <&> \"skool\""));
        s.setNumber(2, 2, 12.5);
        s.setNumber(3, 3, 7);
        s.setText(4, 4, QStringLiteral("ê ë ô"));
        const QString out = pad(QStringLiteral("lo/Vir LO.xls"));
        QDir().mkpath(pad(QStringLiteral("lo")));
        wb->saveAs(out);
        QProcess lo;
        lo.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + pad(QStringLiteral("lo-profiel")),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                           QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"),
                           pad(QStringLiteral("lo")), out});
        QVERIFY(lo.waitForFinished(120000));
        const QByteArray csv = fileBytes(pad(QStringLiteral("lo/Vir LO.csv")));
        QVERIFY2(!csv.isEmpty(), lo.readAllStandardError().constData());
        const QList<QByteArray> lines = csv.split('\n');
        QVERIFY(lines.size() >= 4);
        QVERIFY2(lines[0].startsWith("\"Hoër <&> \"\"skool\"\"\""), lines[0].constData());
        QVERIFY2(lines[1].startsWith(",12.5"), lines[1].constData());
        QVERIFY2(lines[2].startsWith(",,7"), lines[2].constData());
        QVERIFY2(lines[3].startsWith(",,,ê ë ô"), lines[3].constData());
    }
};

QTEST_GUILESS_MAIN(TstWorkbook)
#include "tst_workbook.moc"
