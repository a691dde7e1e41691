#pragma once
// What the benchmarks share: milliseconds of a timer, the process's memory
// peak, and the bare reference of a draw store.

#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/workbook/workbook.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <algorithm>
#include <vector>
#include <zip.h>

namespace bank {

// Before the QApplication is made: the windows offscreen unless a platform
// is named, and every message of the program answered "Ok" and every start
// of another program taken as done, so that a run needs no one at the
// screen.
inline void Voorberei()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    desktop::stelHanteerder([](const desktop::Boodskap &) { return desktop::Antwoord::Ok; });
    desktop::stelBeginHanteerder([](const QString &, const QStringList &) { return true; });
}

inline double Ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Peak resident memory of the process since it started or since the last
// HerstelPiek(), MB (Linux).
inline double PiekMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &r : f.readAll().split('\n'))
        if (r.startsWith("VmHWM:"))
            return r.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// Starts the peak anew at the memory in use now (Linux).
inline void HerstelPiek()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The reference of a draw store: heat, lane and round of every entry and
// relay entry written with one prepared statement in one transaction.
inline double KaalOpdatering(db::Database &d)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery lees(d.sql());
    lees.setForwardOnly(true);
    std::vector<qint64> ids, aflos;
    lees.exec(QStringLiteral("SELECT rowid FROM Atld37"));
    while (lees.next())
        ids.push_back(lees.value(0).toLongLong());
    lees.exec(QStringLiteral("SELECT rowid FROM Atld28"));
    while (lees.next())
        aflos.push_back(lees.value(0).toLongLong());
    d.sql().transaction();
    int i = 0;
    for (const QString &tabel : {QStringLiteral("Atld37"), QStringLiteral("Atld28")}) {
        QSqlQuery q(d.sql());
        q.prepare(QStringLiteral("UPDATE %1 SET Been = ?, Baan = ?, Uvlak = ? WHERE rowid = ?").arg(tabel));
        for (qint64 id : tabel == QLatin1String("Atld37") ? ids : aflos) {
            q.addBindValue(1 + i % 5);
            q.addBindValue(1 + i % 8);
            q.addBindValue(0);
            q.addBindValue(id);
            q.exec();
            ++i;
        }
    }
    d.sql().commit();
    return Ms(t);
}

inline double Mediaan(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double Grootste(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The line of a goal: met or plainly not met.
inline QString Doel(const QString &naam, bool gehaal)
{
    return naam + (gehaal ? QStringLiteral(": met\n") : QStringLiteral(": NOT met\n"));
}

// The cells of every sheet of a workbook, as texts with their number flag.
struct KaalSel {
    int ry, kol;
    QString teks;
    bool getal;
};
inline std::vector<std::vector<KaalSel>> LeesSelle(const QString &pad)
{
    std::vector<std::vector<KaalSel>> blaaie;
    auto wb = workbook::Workbook::open(pad);
    for (int b = 1; b <= wb->sheetCount(); ++b) {
        workbook::Worksheet &s = wb->sheet(b);
        std::vector<KaalSel> selle;
        for (int r = 1; r <= s.lastRow(); ++r)
            for (int c = 1; c <= s.lastColumn(); ++c) {
                const QString t = s.text(r, c);
                if (!t.isEmpty())
                    selle.push_back({r, c, t, s.isNumber(r, c)});
            }
        blaaie.push_back(std::move(selle));
    }
    return blaaie;
}

// The parts of an xlsx workbook around its sheets: content types, the
// package's and the workbook's relationships and the workbook, for sheets
// 1 to `blaaie` at xl/worksheets/sheetN.xml, named BladN.
inline std::vector<std::pair<QByteArray, QByteArray>> XlsxRaam(int blaaie)
{
    QByteArray types = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                       "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                       "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
    QByteArray boek = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (int i = 1; i <= blaaie; ++i) {
        const QByteArray n = QByteArray::number(i);
        types += "<Override PartName=\"/xl/worksheets/sheet" + n
                 + ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        boek += "<sheet name=\"Blad" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                "Target=\"worksheets/sheet" + n + ".xml\"/>";
    }
    return {{"[Content_Types].xml", types + "</Types>"},
            {"_rels/.rels", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                            "Target=\"xl/workbook.xml\"/></Relationships>"},
            {"xl/workbook.xml", boek + "</sheets></workbook>"},
            {"xl/_rels/workbook.xml.rels", rels + "</Relationships>"}};
}

// The reference of an export: the same cells written as a bare xlsx (sheet
// XML of inline strings and numbers, the few parts a workbook needs,
// zipped by libzip at its default level, or at deflate level `vlak`) to
// pad. Milliseconds.
inline double KaalXlsx(const std::vector<std::vector<KaalSel>> &blaaie, const QString &pad, int vlak = 0)
{
    QElapsedTimer t;
    t.start();
    auto kol = [](int c) {
        QByteArray ref;
        for (int n = c; n > 0; n = (n - 1) / 26)
            ref.prepend(char('A' + (n - 1) % 26));
        return ref;
    };
    std::vector<std::pair<QByteArray, QByteArray>> dele;
    for (size_t i = 0; i < blaaie.size(); ++i) {
        const QByteArray n = QByteArray::number(qulonglong(i + 1));
        QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
        int ry = 0;
        for (const KaalSel &c : blaaie[i]) {
            if (c.ry != ry) {
                if (ry)
                    x += "</row>";
                ry = c.ry;
                x += "<row r=\"" + QByteArray::number(ry) + "\">";
            }
            const QByteArray ref = kol(c.kol) + QByteArray::number(c.ry);
            if (c.getal)
                x += "<c r=\"" + ref + "\"><v>" + c.teks.toUtf8() + "</v></c>";
            else
                x += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + c.teks.toHtmlEscaped().toUtf8() + "</t></is></c>";
        }
        if (ry)
            x += "</row>";
        dele.emplace_back("xl/worksheets/sheet" + n + ".xml", x + "</sheetData></worksheet>");
    }
    for (auto &deel : XlsxRaam(int(blaaie.size())))
        dele.push_back(std::move(deel));
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(pad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za)
        return -1;
    for (const auto &[n, d] : dele) {
        const zip_int64_t i = zip_file_add(za, n.constData(), zip_source_buffer(za, d.constData(), zip_uint64_t(d.size()), 0), 0);
        if (vlak > 0 && i >= 0)
            zip_set_file_compression(za, zip_uint64_t(i), ZIP_CM_DEFLATE, zip_uint32_t(vlak));
    }
    zip_close(za);
    return Ms(t);
}

} // namespace bank
