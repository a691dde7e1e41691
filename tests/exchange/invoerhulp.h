#pragma once
// Shared helpers of the workbook exchange tests: team workbooks written with
// the workbook layer from the program folder's templates, workbooks as
// spreadsheets for LibreOffice to write, the import tab's controls, and rows
// read back from the meet database.

#include "app/venster.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "exchange/invoer.h"
#include "exchange/kantoor.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/grid/grid.h"
#include "platform/workbook/workbook.h"
#include "support/program.h"

#include <QFile>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <vector>

namespace toets {

const QString kMeet = QStringLiteral("Tdd00.mdb");

// One athlete row of sheet 4 or 5: columns A to E and the item columns k
// that hold an "x".
struct WbAtleet {
    QString A, B, C, D, E;
    std::vector<int> items;
};

inline void SkryfAtlete(workbook::Worksheet &s, const std::vector<WbAtleet> &atlete, int eersteRy = 3)
{
    int r = eersteRy;
    for (const WbAtleet &a : atlete) {
        s.setText(r, 1, a.A);
        s.setText(r, 2, a.B);
        s.setText(r, 3, a.C);
        s.setText(r, 4, a.D);
        s.setText(r, 5, a.E);
        for (int k : a.items)
            s.setText(r, k + 5, QStringLiteral("x"));
        ++r;
    }
}

// A workbook from the template of a language, filled by `vul`, saved in
// the program folder's Import folder under `naam`. Returns the path.
inline QString SkryfSigblad(ProgramLoop &p, const QString &naam, const std::function<void(workbook::Workbook &)> &vul,
                            bool en = false)
{
    auto wb = workbook::Workbook::open(p.gids().leer(en ? QStringLiteral("Team.xls") : QStringLiteral("Span.xls")));
    vul(*wb);
    const QString pad = p.gids().leer(QStringLiteral("Import/") + naam);
    wb->saveAs(pad);
    wb->close();
    return pad;
}

// The team details of sheet 2: C5 and C6 and then C7..C15.
inline void SkryfSpan(workbook::Workbook &wb, const QString &naam, const QString &afkort, const QStringList &res = {})
{
    workbook::Worksheet &s = wb.sheet(2);
    s.setText(5, 3, naam);
    s.setText(6, 3, afkort);
    for (int i = 0; i < res.size(); ++i)
        s.setText(7 + i, 3, res[i]);
}

// A workbook (a template, an export) as a spreadsheet for LibreOffice to
// open, as a manager has it before changing it: its sheet names and every
// cell it fills, texts as texts and numbers as numbers.
struct FodsWerkboek {
    QStringList name;
    QList<FodsBlad> blaaie;
    QByteArray fods() const { return Fods(name, blaaie); }
};
inline FodsWerkboek FodsVan(const QString &werkboek)
{
    FodsWerkboek f;
    auto wb = workbook::Workbook::open(werkboek);
    for (int b = 1; b <= wb->sheetCount(); ++b) {
        workbook::Worksheet &s = wb->sheet(b);
        FodsBlad blad;
        const int rye = s.lastRow(), kolomme = s.lastColumn();
        for (int r = 1; r <= rye; ++r)
            for (int c = 1; c <= kolomme; ++c)
                if (!s.text(r, c).isEmpty())
                    blad[{r, c}] = s.isNumber(r, c) ? FodsGetal(s.text(r, c).toDouble()) : FodsTeks(s.text(r, c));
        f.name << wb->sheetName(b);
        f.blaaie << blad;
    }
    return f;
}
// A formula cell as a manager types it; LibreOffice works out its result.
// `teksFormaat`: in a cell formatted as text, as the template formats the
// team details and IDs.
inline QString FodsFormule(const QString &formule, bool teksFormaat = false)
{
    return QStringLiteral("<table:table-cell%1 table:formula=\"=%2\"/>")
        .arg(teksFormaat ? QStringLiteral(" table:style-name=\"ceT\"") : QString(), formule.toHtmlEscaped());
}

inline InvoerBlad &Invoer(HoofVenster *w) { return w->invoer(); }

// Clicks the team in the teams tab's grid.
inline void KiesSpan(HoofVenster *w, int span)
{
    grid::Grid *g = Kry<grid::Grid>(w, QStringLiteral("flxSpan(1)"));
    for (int r = 1; r < g->rows(); ++r)
        if (int(TeksGetal(g->text(r, 3))) == span) {
            g->clickCell(r, 0);
            return;
        }
    QFAIL("team not listed");
}

// Points the browser at the Import folder and clicks the file.
inline bool Kies(ProgramLoop &p, HoofVenster *w, const QString &naam)
{
    Invoer(w).StelGids(p.gids().leer(QStringLiteral("Import")));
    return Invoer(w).KiesLeer(naam);
}

// Rows of a query on the meet file, each row's fields joined by "|".
inline QStringList Rye(ProgramLoop &p, const QString &sql, const QVariantList &params = {})
{
    QStringList uit;
    auto d = db::Database::open(p.gids().leer(kMeet));
    {
        auto rs = d->openRecordset(sql, params);
        if (rs->recordCount() > 0)
            for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                QStringList c;
                for (const QString &f : rs->fieldNames())
                    c << rs->text(f);
                uit << c.join(QLatin1Char('|'));
            }
    }
    d->close();
    return uit;
}

inline int Tel(ProgramLoop &p, const QString &tabel)
{
    return p.gids().tel(kMeet, QStringLiteral("SELECT COUNT(*) FROM ") + tabel);
}

} // namespace toets
