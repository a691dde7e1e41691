// The draw cards written into spreadsheet workbooks (cmdExcelLoot).

#include "sheets/velle.h"

#include "app/venster.h"
#include "cards/kaarte.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "draw/loting.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "platform/workbook/workbook.h"
#include "sheets/sigblad.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Writes one spreadsheet draw card for each item-list row whose first cell is not empty. ExcelLoot
// loads each item's draw through the draw tab, builds the card heading and athlete rows, fills a
// template workbook that sigblad chooses, and saves it under a name built from programme number,
// item kind, gender, age and round. lootRekords supplies the heading's records text: for every
// active record set, it joins each record row of the item in that set. A workbook or database
// error ends the whole run at that row and is shown once.
QString VelBlad::lootRekords(int tnom, int tipe) const
{
    const Globaal &g = G();
    QString teks;
    // With either recordset missing or empty there is no records text, so the heading cell gets an
    // empty string.
    if (!g.rsAtld61 || !g.rsAtld60 || g.rsAtld61->recordCount() == 0 || g.rsAtld60->recordCount() == 0)
        return teks;
    db::Recordset &stelle = *g.rsAtld61;
    db::Recordset &rek = *g.rsAtld60;
    // The record rows are rewound for each active set, so the parts are grouped set by set in the
    // order of rsAtld61. A set counts only when its "Aktief" field reads as the number 1.
    for (stelle.moveFirst(); !stelle.eof(); stelle.moveNext()) {
        if (TeksGetal(stelle.text(QStringLiteral("Aktief"))) != 1)
            continue;
        const QString verw = stelle.text(QStringLiteral("Verw"));
        const QString naam = stelle.text(QStringLiteral("Naam"));
        for (rek.moveFirst(); !rek.eof(); rek.moveNext()) {
            // A row belongs to the item when its tnom matches and its Verw equals the set's Verw,
            // ignoring case.
            if (GetalHeel(TeksGetal(rek.text(QStringLiteral("tnom")))) != tnom ||
                rek.text(QStringLiteral("Verw")).compare(verw, Qt::CaseInsensitive) != 0)
                continue;
            // RekordDeel always gives at least five characters ("( - )"), so " ; " goes in before
            // every part but the first.
            if (teks.size() > 2)
                teks += QStringLiteral(" ; ");
            teks += sigblad::RekordDeel(rek.text(QStringLiteral("Rek")), tipe, naam);
        }
    }
    return teks;
}

void VelBlad::ExcelLoot()
{
    NeemStoorIn(); // the meet data, teams and records as stored now
    Globaal &g = G();
    LotingBlad &l = w.loting();
    grid::Grid *f = l.flxILys;
    // Cleared before any item is loaded, because each KiesItem in the loop then loads only that
    // item's own round.
    l.chkVlak->setChecked(false);
    // A blank folder setting stops the command before any workbook is opened.
    if (g.gGidsExcel2.trimmed().isEmpty()) {
        desktop::boodskap(&w, T("Die gids vir Excel kaarte is nie opgestel nie.  Gebruik die 'Gids' opsie om dit op te stel.",
                                "The folder for the Excel sheets has not been set.  Use the 'Paths' option to set it."));
        return;
    }
    // The program folder is changed in the shared globals, and templates are read from it by plain
    // concatenation, so it needs the trailing slash.
    if (!g.gProgGids.endsWith(QLatin1Char('/')))
        g.gProgGids += QLatin1Char('/');
    QString gids = g.gGidsExcel2;
    // Either separator is accepted, so a folder typed with backslashes does not get a second
    // separator.
    if (!gids.endsWith(QLatin1Char('/')) && !gids.endsWith(QLatin1Char('\\')))
        gids += QLatin1Char('/');

    const int rye = f->rows();
    LotingBlad::EenMelding eenMelding(l);
    try {
        // Row 0 of the item list is its heading.
        for (int r = 1; r < rye; ++r) {
            if (f->text(r, 0).trimmed().isEmpty())
                continue;
            // Column 6 holds the item number and column 5 the round code.
            const int tnom = GetalHeel(TeksGetal(f->text(r, 6)));
            const int vlak = GetalHeel(TeksGetal(f->text(r, 5)));
            const ItemRy &item = g.item(tnom);
            const int n = g.vindItemNaam(item.besk);
            const ItemNaamRy leeg;
            // A name index at or past gAantName gives an empty name row, so the file-name part and
            // heading item text come out empty rather than reading past the table.
            const ItemNaamRy &soort = n < g.gAantName ? g.gItemNaam[size_t(n)] : leeg;
            // No stored text may lead the file into another folder.
            const QString kort = sigblad::LeerNaamDeel(soort.Bska.trimmed());
            // Example: folder "C:/Kaarte/", number "7", Bska "100m", SM "S", Oud 14, round 2 give
            // "C:/Kaarte/I-007-100m-M-14-SF.xls". Any SM other than "S" gives "V".
            const QString pad = gids + QStringLiteral("I-") + sigblad::LeerNaamDeel(sigblad::GevuldeNommer(f->text(r, 1))) +
                                QLatin1Char('-') + kort + QLatin1Char('-') +
                                (item.SM == QLatin1String("S") ? QStringLiteral("M") : QStringLiteral("V")) +
                                QLatin1Char('-') + QString::number(item.Oud).trimmed() + QLatin1Char('-') +
                                sigblad::VlakLeerTeks(vlak) + QStringLiteral(".xls");

            QString nommers = f->text(r, 1).trimmed();
            // Above round 1, the numbers of every later row with the same item number follow in
            // brackets, e.g. "12 (15, 18)". With no later row the result is "12 ()".
            if (vlak > 1) {
                QStringList later;
                for (int v = r + 1; v < rye; ++v)
                    if (GetalHeel(TeksGetal(f->text(v, 6))) == tnom)
                        later << f->text(v, 1).trimmed();
                nommers += QStringLiteral(" (") + later.join(QStringLiteral(", ")) + QLatin1Char(')');
            }

            // The item's own round only (chkVlak is cleared); the current-item
            // mark goes with the loaded item.
            l.KiesItem(r);
            // A draw with no athlete rows gets no card, unless chkBlkLeeg is checked; then a card
            // with an empty athlete list is written.
            if (l.flxAtlete->rows() < 2 && !w.kaarte().chkBlkLeeg->isChecked())
                continue;

            sigblad::KaartKop kop;
            kop.byeenkoms = QStringLiteral("Byeenkoms / Meeting: ") + g.gByeenkoms.Opm + QStringLiteral(" (") +
                            g.gByeenkoms.Plek + QLatin1Char(')');
            kop.item = soort.Ita + QStringLiteral(" / ") + soort.Ite;
            kop.datum = g.gByeenkoms.Datum.toString(QStringLiteral("dd/MM/yyyy"));
            kop.tyd = f->text(r, 2);
            kop.nommers = nommers;
            kop.rondte = f->text(r, 11);
            kop.groep = sigblad::GroepTeks(f->text(r, 8), GetalHeel(TeksGetal(f->text(r, 9))));
            kop.oud = f->text(r, 9);
            kop.rekords = lootRekords(tnom, item.Tipe);

            // The team list is read again for each card, so every card lists all teams of
            // rsAtld20.
            std::vector<sigblad::Span> spanne;
            if (g.rsAtld20 && g.rsAtld20->recordCount() > 0) {
                db::Recordset &rs = *g.rsAtld20;
                for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                    spanne.push_back({rs.text(QStringLiteral("Afkort")), rs.text(QStringLiteral("Naam"))});
            }

            const sigblad::LootSjabloon s = sigblad::KiesLootSjabloon(item.besk, item.Tipe);
            // A fresh copy of the template is opened for each row and saved to the card path.
            auto boek = workbook::Workbook::open(g.gProgGids + s.leer);
            sigblad::VulLootSigblad(boek->sheet(1), s, kop, sigblad::LeesAtleetRye(*l.flxAtlete), spanne);
            boek->saveAs(pad);
            boek->close();
            // Keeps the window painting between cards. User input is not handled, so clicks cannot
            // start another command mid-run.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    } catch (const workbook::Error &e) {
        // The message names the file; the whole path follows on a line.
        QString boodskap = e.message(taal());
        // The file name differs from the stored file only when it carries a folder, and only then
        // is the full native path added.
        if (QFileInfo(e.file()).fileName() != e.file())
            boodskap += QLatin1Char('\n') + QDir::toNativeSeparators(e.file());
        desktop::fout(&w, boodskap);
    } catch (const db::Error &e) {
        desktop::fout(&w, e.message(taal()));
    }
}
