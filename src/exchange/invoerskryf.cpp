// The last step of a workbook import: the plan written into the meet
// database, inside the caller's transaction.

#include "exchange/invoerplan.h"

#include "data/codes.h"
#include "data/globaal.h"
#include "platform/db/database.h"

#include <QStringList>
#include <map>

namespace spansigblad {

namespace {

void SkryfSpan(db::Database &d, const Sigblad &sb, const InvoerPlan &p)
{
    const auto &c = sb.span;
    const QVariantList velde{SnyTeks(c[5].trimmed(), kMaksTeks), SnyTeks(c[6], 6), SnyTeks(c[7], 25), SnyTeks(c[8], 25),
                             SnyTeks(c[9], 25), SnyTeks(c[10], 25), SnyTeks(c[11], 4), SnyTeks(c[12], 15),
                             SnyTeks(c[13], 25), SnyTeks(c[14], 15), SnyTeks(c[15], 50)};
    if (p.nuweSpan) {
        QVariantList w{d.newRowId(QStringLiteral("Atld20")), p.span, 1};
        w << velde;
        d.execute(QStringLiteral("INSERT INTO Atld20 (rowid, nommer, Vrgee, Naam, Afkort, Bestuurder, Adres1, Adres2, Plek, "
                                 "Pkode, Tel, Fax, Self, Epos) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                  w);
        return;
    }
    // A stored team keeps every field whose cell is blank: a manager who
    // fills in the template's name, abbreviation and athletes only does
    // not wipe the details the secretary typed (as a blank bib or ID keeps
    // the stored one).
    const char *const name[] = {"Naam", "Afkort", "Bestuurder", "Adres1", "Adres2", "Plek", "Pkode", "Tel", "Fax", "Self", "Epos"};
    QStringList stel;
    QVariantList w;
    for (int i = 0; i < velde.size(); ++i) {
        if (c[size_t(i) + 5].trimmed().isEmpty())
            continue;
        stel << QStringLiteral("%1 = ?").arg(QLatin1String(name[i]));
        w << velde[i];
    }
    if (stel.isEmpty())
        return;
    w << p.span;
    d.execute(QStringLiteral("UPDATE Atld20 SET ") + stel.join(QStringLiteral(", ")) + QStringLiteral(" WHERE nommer = ?"), w);
}

// Each statement that runs per row is prepared once.
void SkrapWeg(db::Database &d, const InvoerPlan &p)
{
    if (!p.wegInskrywings.empty()) {
        db::Statement weg(d, QStringLiteral("DELETE FROM Atld37 WHERE rowid = ?"));
        for (qint64 id : p.wegInskrywings)
            weg.execute({id});
    }
    if (!p.wegAflosse.empty()) {
        db::Statement weg(d, QStringLiteral("DELETE FROM Atld28 WHERE rowid = ?"));
        for (qint64 id : p.wegAflosse)
            weg.execute({id});
    }
    if (!p.wegAtlete.empty()) {
        db::Statement weg(d, QStringLiteral("DELETE FROM Atld30 WHERE SpanNo = ? AND nommer = ?"));
        for (int n : p.wegAtlete)
            weg.execute({p.span, n});
    }
}

} // namespace

void SkryfPlan(db::Database &d, const Sigblad &sb, const InvoerPlan &p, const SkryfVordering &vordering)
{
    SkryfSpan(d, sb, p);
    SkrapWeg(d, p);

    // The entry round of each item, found once.
    std::map<int, int> vlakke;
    auto vlak = [&vlakke](int tnom) {
        const auto it = vlakke.find(tnom);
        return it != vlakke.end() ? it->second : (vlakke[tnom] = IntreeVlak(tnom));
    };

    // Relay entries of sheet 3.
    vordering(0, 20, 20);
    if (!p.aflosse.empty()) {
        db::Statement wysig(d, QStringLiteral("UPDATE Atld28 SET PB1 = ?, PB2 = ? WHERE nommer = ? AND tnom = ?"));
        db::Statement voegBy(d, QStringLiteral("INSERT INTO Atld28 (rowid, nommer, tnom, Pres, Plek, Pnt, tPnt, Been, "
                                               "Baan, Uvlak, PB1, PB2) VALUES (?,?,?,0,0,0,0,0,0,?,?,?)"));
        for (const InvoerPlan::Aflos &a : p.aflosse) {
            if (a.rowid >= 0)
                wysig.execute({a.pb1, a.pb2, p.span, a.tnom});
            else
                voegBy.execute({d.newRowId(QStringLiteral("Atld28")), p.span, a.tnom, vlak(a.tnom), a.pb1, a.pb2});
        }
    }

    // Athletes of sheets 4 and 5 with their entries.
    db::Statement wysigAtleet(d, QStringLiteral("UPDATE Atld30 SET Naam = ?, Van = ?, ID = ?, Bnom = ?, Oud = ? "
                                                "WHERE SpanNo = ? AND nommer = ?"));
    // New rows take rowids that no record this program knew of had.
    db::Statement nuweAtleet(d, QStringLiteral("INSERT INTO Atld30 (rowid, nommer, Naam, Van, ID, Bnom, SpanNo, SM, Oud) "
                                               "VALUES (?,?,?,?,?,?,?,?,?)"));
    db::Statement nuweInskrywing(d, QStringLiteral("INSERT INTO Atld37 (rowid, nommer, tnom, Pres, Plek, Pnt, tPnt, Been, "
                                                   "Baan, Wind, Uvlak, PB1, PB2) VALUES (?,?,?,0,0,0,0,0,0,0,?,'0',0)"));
    for (int blad = 0; blad < 2; ++blad) {
        const std::vector<InvoerPlan::Atleet> &lys = p.atlete[size_t(blad)];
        const QString sm = blad == 0 ? QStringLiteral("S") : QStringLiteral("M");
        for (size_t r = 0; r < lys.size(); ++r) {
            vordering(blad + 1, int(r) + 1, int(lys.size()));
            const InvoerPlan::Atleet &a = lys[r];
            if (a.waardes.isEmpty())
                continue;
            if (a.bestaan) {
                QVariantList w = a.waardes;
                w << p.span << a.nommer;
                wysigAtleet.execute(w);
            } else {
                QVariantList w{d.newRowId(QStringLiteral("Atld30")), a.nommer};
                w << a.waardes.mid(0, 4) << p.span << sm << a.waardes[4];
                nuweAtleet.execute(w);
            }
            const int sleutel = AtleetSleutel(p.span, a.nommer);
            for (int tnom : a.nuweItems)
                nuweInskrywing.execute({d.newRowId(QStringLiteral("Atld37")), sleutel, tnom, vlak(tnom)});
        }
    }
}

} // namespace spansigblad
