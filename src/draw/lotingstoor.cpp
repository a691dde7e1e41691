// Storing the draw grid: heat, lane and round of every row into the entry it
// was loaded from, read and checked first, then written in one transaction.

#include "draw/loting.h"

#include "app/venster.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"

#include <QSqlQuery>

LotingBlad::StoorUitslag LotingBlad::skryfLoting()
{
    StoorUitslag u;
    const int rye = flxAtlete->rows();
    // Rows that a refresh took out of the draw shown (their entries were
    // deleted) are rows this store passes over: they are named with the
    // others.
    if (m_bron == Bron::Geen || (rye < 2 && m_geskrap.isEmpty()) || !G().dbMeet)
        return u;
    db::Database &d = *G().dbMeet;
    const QString tabel = m_bron == Bron::Aflos ? QStringLiteral("atld28") : QStringLiteral("atld37");
    db::Transaction t(d);

    // Read and check: each row's entry by its row identity. The entry must
    // still be there, of this item, under the key the row was loaded with.
    // An entry of this item under another key belongs to another athlete or
    // team since the load (a move or a merge): the draw was made for the
    // teams and athletes the grid shows, so nothing is stored.
    struct Ry {
        int r;
        qint64 id;
    };
    std::vector<Ry> skryf;
    QStringList weg = m_geskrap, herskik, verander;
    QSqlQuery k(d.sql());
    const QString lees = QStringLiteral("SELECT nommer, tnom, Uvlak, Been, Baan FROM %1 WHERE rowid = ?").arg(tabel);
    if (!d.prepare(k, lees))
        d.fail(k, lees);
    for (int r = 1; r < rye; ++r) {
        bool ok = false;
        const qint64 id = flxAtlete->text(r, kVerwysing).trimmed().toLongLong(&ok);
        if (!ok)
            continue; // a blank-card row stands for no entry
        k.bindValue(0, id);
        if (!d.run(k))
            d.fail(k, QString());
        if (!k.next() || k.value(1).toLongLong() != m_tnom)
            weg << RyNaam(*flxAtlete, r);
        else if (k.value(0).toLongLong() != qint64(GetalHeel(TeksGetal(flxAtlete->text(r, kSleutel)))))
            herskik << RyNaam(*flxAtlete, r);
        // A round, heat or lane stored since the load by another connection
        // refuses the store; one stored by this program alone (a draw of
        // the other window) does not: the draw shown is the user's last word.
        else if (const auto *g = m_gelees.ry(id);
                 g
                 && (g->gelees.value(0).toDouble() != TeksGetal(k.value(2).toString())
                     || g->gelees.value(1).toDouble() != TeksGetal(k.value(3).toString())
                     || g->gelees.value(2).toDouble() != TeksGetal(k.value(4).toString()))
                 && !AlleenEie(g->volg))
            verander << RyNaam(*flxAtlete, r);
        else
            skryf.push_back({r, id});
        k.finish();
    }
    if (!herskik.isEmpty()) {
        u.gestoor = false;
        u.boodskap = T("Die loting van %1 is nie gestoor nie: sedert dit gelaai is, behoort die inskrywing van %2 aan "
                       "'n ander atleet of span (geskuif of saamgevoeg).",
                       "The draw of %1 was not stored: since it was loaded, the entry of %2 belongs to another "
                       "athlete or team (moved or merged).")
                         .arg(ItemNaam(w.HuidigeItemRy), NaamLys(herskik, taal()));
        return u; // nothing written: the transaction rolls back
    }
    if (!verander.isEmpty()) {
        u.gestoor = false;
        u.boodskap = T("Die loting van %1 is nie gestoor nie: sedert dit gelaai is, is die rondte, uitdun of baan van %2 "
                       "elders verander.",
                       "The draw of %1 was not stored: since it was loaded, the round, heat or lane of %2 was changed "
                       "elsewhere.")
                         .arg(ItemNaam(w.HuidigeItemRy), NaamLys(verander, taal()));
        return u;
    }
    // Entries stored since the load that the list does not hold get no
    // heat or lane from this draw: they are named after the store.
    const QStringList nuut = NieInLys();

    // Write: one statement for every row whose entry is there.
    QSqlQuery q(d.sql());
    const QString sql = QStringLiteral("UPDATE %1 SET Been = ?, Baan = ?, Uvlak = ? WHERE rowid = ?").arg(tabel);
    if (!d.prepare(q, sql))
        d.fail(q, sql);
    // An entry that would move into another round stays in its own when it
    // has a result, or when its athlete (team) has an entry in that round
    // already: rounds are kept apart.
    QSqlQuery kyk(d.sql());
    const QString kykSql = QStringLiteral("SELECT Uvlak, Pres, (SELECT count(*) FROM %1 b WHERE b.nommer = a.nommer "
                                          "AND b.tnom = a.tnom AND b.Uvlak = ? AND b.rowid <> a.rowid) FROM %1 a WHERE rowid = ?")
                               .arg(tabel);
    if (!d.prepare(kyk, kykSql))
        d.fail(kyk, kykSql);
    QStringList bly;
    std::vector<Ry> geskryf;
    for (const Ry &y : skryf) {
        const qint64 vlak = GetalHeel(TeksGetal(flxAtlete->text(y.r, kVlak)));
        kyk.bindValue(0, vlak);
        kyk.bindValue(1, y.id);
        if (!d.run(kyk))
            d.fail(kyk, QString());
        const bool na = kyk.next();
        const bool skuif = na && (kyk.value(0).isNull() || TeksGetal(kyk.value(0).toString()) != double(vlak));
        const bool vas = skuif && (TeksGetal(kyk.value(1).toString()) != 0 || kyk.value(2).toLongLong() > 0);
        kyk.finish();
        if (vas) {
            bly << RyNaam(*flxAtlete, y.r);
            continue;
        }
        q.bindValue(0, GetalHeel(TeksGetal(flxAtlete->text(y.r, kLopie))));
        q.bindValue(1, GetalHeel(TeksGetal(flxAtlete->text(y.r, kBaan))));
        q.bindValue(2, vlak);
        q.bindValue(3, y.id);
        if (!d.run(q))
            d.fail(q, QString());
        if (q.numRowsAffected() > 0) {
            d.noteChange(tabel, y.id, db::Database::Change::Update, nullptr);
            geskryf.push_back(y);
        }
        else
            weg << RyNaam(*flxAtlete, y.r); // gone since the check
    }
    t.commit();
    // The rows written show what is stored now: the next store rests on them.
    for (const Ry &y : geskryf) {
        const QString vlak = flxAtlete->text(y.r, kVlak), lopie = flxAtlete->text(y.r, kLopie),
                      baan = flxAtlete->text(y.r, kBaan);
        m_gelees.Vul(y.id, LotingSelle(vlak, lopie, baan),
                         {double(GetalHeel(TeksGetal(vlak))), double(GetalHeel(TeksGetal(lopie))),
                          double(GetalHeel(TeksGetal(baan)))});
    }
    if (!bly.isEmpty())
        u.boodskap = T("Die inskrywings van %1 het uitslae of reeds 'n inskrywing in hierdie rondte; hulle bly in hul eie "
                       "rondte.",
                       "The entries of %1 have results or already an entry in this round; they stay in their own round.")
                         .arg(NaamLys(bly, taal()));
    if (!weg.isEmpty())
        u.boodskap += QString(u.boodskap.isEmpty() ? "" : "\n") + T("Die inskrywing van %1 is geskrap sedert %2 gelaai is; die ry is nie gestoor nie. "
                       "Die res van die loting is gestoor.",
                       "The entry of %1 was deleted since %2 was loaded; its row was not stored. "
                       "The rest of the draw was stored.")
                         .arg(NaamLys(weg, taal()), ItemNaam(w.HuidigeItemRy));
    if (!nuut.isEmpty())
        u.boodskap += QString(u.boodskap.isEmpty() ? "" : "\n")
                      + T("Die inskrywings van %1 is gestoor sedert %2 gelaai is en staan nie in die loting nie: hulle "
                          "het geen uitdun of baan nie. Loot die item weer om hulle te plaas.",
                          "The entries of %1 were stored since %2 was loaded and are not in the draw: they have no "
                          "heat or lane. Draw the item again to place them.")
                            .arg(NaamLys(nuut, taal()), ItemNaam(w.HuidigeItemRy));
    // A row passed over (its entry gone, or kept in its own round) still
    // shows the heat and lane of the draw, which nothing stored holds; an
    // entry stored since the load is not in the list at all. Either way the
    // list is not what is stored: it is read again, so that it shows the
    // stored draw and holds nothing of the user's.
    u.herlees = !weg.isEmpty() || !bly.isEmpty() || !nuut.isEmpty();
    return u;
}

void LotingBlad::StoorLoting()
{
    w.Besig = 1;
    try {
        const StoorUitslag u = skryfLoting();
        if (!u.gestoor) {
            desktop::boodskap(&w, u.boodskap + QLatin1Char(' ')
                                      + T("Die item word weer gelees; loot dit weer.", "The item is read again; draw it again."));
            // The list shows the entries as they are stored now.
            leesWeer();
        } else {
            if (!u.boodskap.isEmpty())
                desktop::boodskap(&w, u.boodskap);
            // The list shows what the store left stored: the rows it passed
            // over leave it, the entries named are shown with the stored draw.
            if (u.herlees)
                leesWeer();
        }
    } catch (const db::Error &e) {
        desktop::fout(&w, e.message(taal()));
    }
    w.Besig = 0;
}
