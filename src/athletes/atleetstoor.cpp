// The athlete save: the checks of the row and its personal bests, the old
// group's entries after a change of age or sex, and the write in one
// transaction with the athlete's number taken from the table.
#include "athletes/atlete.h"

#include "athletes/atleetkol.h"
#include "app/venster.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "data/indekse.h"
#include "data/tikwerk.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "stickers/plakkers.h"
#include "teams/spanne.h"

#include <QLabel>
#include <QSet>
#include <cmath>

using namespace atleet;

namespace {

// What the athlete list takes as an age and as a bib number.
constexpr double kMinOud = 1, kMaksOud = 120;
constexpr double kMinBnom = 0, kMaksBnom = 999999;

// The list cells a save writes as they stand, with their stored fields.
constexpr std::pair<int, const char *> kLysVelde[] = {{kNaam, "Naam"}, {kVan, "Van"}, {kID, "ID"}, {kBnom, "Bnom"}};

} // namespace

void atleet::VerfrisSpanne(std::initializer_list<int> spanne, quint64 sedert)
{
    Globaal &g = G();
    try {
        for (const int span : spanne)
            VerfrisSpan(span, sedert);
    } catch (const db::Error &) {
        for (auto *rs : {g.rsAtld20.get(), g.rsAtld28.get(), g.rsAtld30.get(), g.rsAtld37.get()})
            if (rs && rs->isOpen())
                rs->tryRequery();
    }
}

QVariantList AtleetBlad::atleetNou(qint64 rowid) const
{
    return G().dbMeet ? StoorVelde(*G().dbMeet, QStringLiteral("Atld30"), kAtleetVelde, rowid) : QVariantList();
}

void AtleetBlad::keurAtleetGelees(int pos)
{
    const auto *gelees = pos >= 0 && pos < int(m_rekords.size()) ? m_lys.ry(m_rekords[size_t(pos)]) : nullptr;
    if (!gelees)
        throw db::Error(db::Error::Changed, G().dbMeet->path(), QStringLiteral("Atld30"));
    KeurGelees(*G().dbMeet, QStringLiteral("Atld30"), kAtleetVelde, gelees->rekord, gelees->gelees);
}

void AtleetBlad::keurInskrywingGelees(qint64 ry, const QVariantList &gelees, bool skrap)
{
    // The result counts only for a delete: a seed time is written whatever
    // result is stored.
    KeurGelees(*G().dbMeet, QStringLiteral("Atld37"), kInskrywingSkryf, ry, gelees,
               skrap ? -1 : int(kInskrywingSkryf.size()) - 1);
}

void AtleetBlad::onthouGelees(int pos, bool behouGetik)
{
    if (pos < 0 || pos >= int(m_rekords.size()) || !G().dbMeet)
        return;
    const qint64 rekord = m_rekords[size_t(pos)];
    auto q = G().dbMeet->openRecordset(QStringLiteral("Select * from Atld30 Where rowid = ?"), {rekord});
    if (q->isEmpty())
        return;
    q->moveFirst();
    const QVariantList gelees = Velde(*q, kAtleetVelde);
    for (int r = 1; r < flxAtleet->rows(); ++r) {
        if (GetalHeel(TeksGetal(flxAtleet->text(r, kAbs))) != pos)
            continue;
        if (!behouGetik) {
            m_lys.Vul(rekord, lysSelle(r), gelees, rekord); // the row as saved
            continue;
        }
        // The list is not filled again: what the user typed in the row stays
        // typing, now over what the write stored.
        QStringList gestoor = stoorSelle(*q, GetalHeel(q->number(QStringLiteral("SpanNo"))), pos);
        gestoor.removeAt(kAbs);
        m_lys.EieSkryf(rekord, lysSelle(r), gestoor, gelees, rekord);
    }
}

bool AtleetBlad::gaanNaRekord(int pos)
{
    if (!m_rsSpanAtlete || pos < 0 || pos >= int(m_rekords.size()))
        return false;
    return m_rsSpanAtlete->seekRowId(m_rekords[size_t(pos)]);
}

int AtleetBlad::VryNommer(int span)
{
    const QVariant hoogste = G().dbMeet
                                 ? G().dbMeet->scalar(QStringLiteral("Select Max(nommer) from Atld30 Where SpanNo = ?"), {span})
                                 : QVariant();
    return (hoogste.isValid() && !hoogste.isNull() ? int(hoogste.toLongLong()) : 0) + 1;
}

qint64 AtleetBlad::skryfAtleet(int r, const QString &sm, int nommer)
{
    if (!m_rsSpanAtlete)
        throw db::Error(db::Error::NoRow, G().dbMeet ? G().dbMeet->path() : QString(), QStringLiteral("Atld30"));
    db::Recordset &rs = *m_rsSpanAtlete;
    const int pos = GetalHeel(TeksGetal(flxAtleet->text(r, kAbs)));
    bool nuut = false;
    if (pos > -1) {
        // The record must still hold what the list read: a save never writes
        // over another window's or copy's change, nor into a row that took
        // the place of one deleted meanwhile.
        keurAtleetGelees(pos);
        if (!gaanNaRekord(pos))
            throw db::Error(db::Error::Changed, rs.database().path(), QStringLiteral("Atld30"));
        rs.edit();
    } else {
        rs.addNew();
        nuut = true;
    }
    // Names and ID are single-line texts: a tab or line break pasted into a
    // cell is stored (and shown) as a blank.
    for (const int kol : {kNaam, kVan, kID})
        flxAtleet->setText(r, kol, EenReelTeks(flxAtleet->text(r, kol)));
    rs.setValue(QStringLiteral("nommer"), qint64(nommer));
    rs.setValue(QStringLiteral("SpanNo"), qint64(GetalHeel(TeksGetal(flxAtleet->text(r, kSpan)))));
    for (const auto &[kol, veld] : kLysVelde)
        rs.setValue(QString::fromLatin1(veld), stoorWaarde(r, kol));
    // The age as keurAtleetRy took it.
    rs.setValue(QStringLiteral("Oud"), qint64(LeesGetal(flxAtleet->text(r, kOud), kMinOud, kMaksOud, true).waarde));
    rs.setValue(QStringLiteral("SM"), sm);
    rs.update();
    return nuut ? rs.rowId() : -1;
}

QVariant AtleetBlad::stoorWaarde(int r, int kol) const
{
    if (kol == kBnom) {
        // As keurAtleetRy took it; an empty bib stays as it stands.
        const QString bnom = flxAtleet->text(r, kBnom).trimmed();
        if (bnom.isEmpty())
            return flxAtleet->text(r, kBnom);
        return qint64(LeesGetal(bnom, kMinBnom, kMaksBnom, true).waarde);
    }
    QString teks = EenReelTeks(flxAtleet->text(r, kol));
    if (kol == kVan && teks.endsWith(QLatin1Char('*')))
        teks.chop(1); // the link mark is not stored
    return teks;
}

bool AtleetBlad::StoorGeskuif(int r, qint64 rekord, const Tikwerk<qint64>::Ry &was)
{
    const auto gevul = [&](int c) { return was.gevul.value(c < kAbs ? c : c - 1); };
    if (flxAtleet->text(r, kLetter) != gevul(kLetter) || flxAtleet->text(r, kOud) != gevul(kOud))
        return false;
    QStringList velde;
    QVariantList waardes;
    for (const auto &[kol, veld] : kLysVelde) {
        if (flxAtleet->text(r, kol) == gevul(kol))
            continue;
        velde << QString::fromLatin1(veld) + QStringLiteral(" = ?");
        waardes << stoorWaarde(r, kol);
    }
    if (velde.isEmpty())
        return false;
    if (!keurAtleetRy(r))
        return true;
    db::Database &d = *G().dbMeet;
    {
        db::Transaction t(d);
        // Only while nothing but this program wrote since he was read (the
        // batch has looked at the file's data version): else the save is
        // refused as after another copy's move.
        if (!AlleenEie(was.volg) || atleetNou(rekord).isEmpty())
            throw db::Error(db::Error::Changed, d.path(), QStringLiteral("Atld30"));
        waardes << rekord;
        d.execute(QStringLiteral("Update Atld30 Set %1 Where rowid = ?").arg(velde.join(QStringLiteral(", "))), waardes);
        t.commit();
    }
    const int span = GetalHeel(atleetNou(rekord).value(0).toDouble());
    desktop::boodskap(&w, T("%1 is intussen na die span %2 geskuif; wat jy vir hom getik het, is daar gestoor.",
                            "%1 was moved to the team %2 meanwhile; what you typed for him is stored there.")
                              .arg(AtleetNaam(was.gelees), GestoordeSpanNaam(d, span)));
    // The row's typing is stored: it leaves the list.
    m_lys.Vergeet(rekord);
    HervulBehou();
    return true;
}

void AtleetBlad::stelNuwePosisie(int r, qint64 rowid, bool behouGetik)
{
    if (rowid < 0)
        return;
    m_rekords.push_back(rowid);
    flxAtleet->setText(r, kAbs, QString::number(int(m_rekords.size()) - 1));
    onthouGelees(int(m_rekords.size()) - 1, behouGetik);
}

bool AtleetBlad::spanGestoor(int span, bool nuweAtleet)
{
    Globaal &g = G();
    if (!g.dbMeet)
        return false;
    if (span > 0
        && g.dbMeet->scalar(QStringLiteral("Select Count(*) from Atld20 Where nommer = ?"), {span}).toInt() > 0)
        return true;
    desktop::boodskap(&w, nuweAtleet ? T("Stoor eers die span; voeg dan sy atlete by.",
                                         "Save the team first, then add its athletes.")
                                     : T("Die atleet se span is nog nie gestoor nie. Stoor eers die span. "
                                         "Niks is gestoor nie.",
                                         "The athlete's team has not been saved yet. Save the team first. "
                                         "Nothing was saved."));
    return false;
}

bool AtleetBlad::keurAtleetRy(int r)
{
    const QString niks = T(" Niks is gestoor nie.", " Nothing was saved.");
    // The bib number: empty, or a whole number.
    const QString bnom = flxAtleet->text(r, kBnom).trimmed();
    if (!bnom.isEmpty()) {
        const GetalInvoer b = LeesGetal(bnom, kMinBnom, kMaksBnom, true);
        if (b.fout == GetalFout::NieGetal) {
            desktop::waarskuwing(&w, T("Die nommer \"%1\" is nie 'n getal nie. Niks is gestoor nie.",
                                    "The number \"%1\" is not a number. Nothing was saved.")
                                      .arg(bnom));
            return false;
        }
        if (!b.ok()) {
            desktop::waarskuwing(&w, GetalFoutTeks(b, T("Die nommer", "The number"), kMinBnom, kMaksBnom, taal()) + niks);
            return false;
        }
    }
    const GetalInvoer oud = LeesGetal(flxAtleet->text(r, kOud), kMinOud, kMaksOud, true);
    if (!oud.ok()) {
        desktop::waarskuwing(&w, GetalFoutTeks(oud, T("Die ouderdom", "The age"), kMinOud, kMaksOud, taal()) + niks);
        return false;
    }
    // Names and ID: the limit of every stored name (the workbook import's).
    const std::pair<int, QString> tekste[] = {
        {kNaam, T("Die naam", "The name")}, {kVan, T("Die van", "The surname")}, {kID, T("Die ID", "The ID")}};
    for (const auto &[kol, veld] : tekste) {
        QString t = flxAtleet->text(r, kol);
        if (kol == kVan && t.endsWith(QLatin1Char('*')))
            t.chop(1); // the link mark is not stored
        if (t.size() <= kMaksTeks)
            continue;
        desktop::waarskuwing(&w, T("%1 is langer as %2 karakters.", "%1 is longer than %2 characters.")
                                      .arg(veld)
                                      .arg(kMaksTeks)
                                  + niks);
        return false;
    }
    return true;
}

bool AtleetBlad::keurPBs(std::vector<PBTyd> &pbs)
{
    grid::Grid *ig = flxItems[0];
    pbs.assign(size_t(std::max(ig->rows(), 1)), PBTyd());
    for (int i = 1; i < ig->rows(); ++i) {
        const QString pbTeks = ig->text(i, kPB);
        const PBInvoer pb = LeesPB(pbTeks, false, taal());
        // A personal best that the fill placed is stored again as it was;
        // only one typed since is refused.
        if (!pb.ok() && pbTeks != ig->text(i, kPB1)) {
            desktop::waarskuwing(&w, GetalFoutTeks(pb.getal, T("Die PB van ", "The PB of ") + ig->text(i, kItem).simplified(),
                                                 0, kMaksPB, taal())
                                      + T(" Niks is gestoor nie.", " Nothing was saved."));
            return false;
        }
        pbs[size_t(i)] = pb.ok() ? pb.pb : LeesPBTyd(pbTeks, false, taal());
    }
    return true;
}

void AtleetBlad::keurGroep(int r, const QString &sm, std::vector<qint64> &weg)
{
    weg.clear();
    const int pos = GetalHeel(TeksGetal(flxAtleet->text(r, kAbs)));
    if (pos < 0 || !gaanNaRekord(pos))
        return; // a new row has no entries yet
    db::Recordset &rs = *m_rsSpanAtlete;
    const QString ouSm = rs.text(QStringLiteral("SM"));
    const int ouGroep = OudGroep(rs.number(QStringLiteral("Oud")));
    const int nuweGroep = OudGroep(LeesGetal(flxAtleet->text(r, kOud), kMinOud, kMaksOud, true).waarde);
    if (ouSm == sm && ouGroep == nuweGroep)
        return;

    // The stored entries for items of the old group that the new group does
    // not take: the entry grid no longer shows or counts them.
    Globaal &g = G();
    std::vector<qint64> sonder, met;
    QStringList sonderTeks, metTeks;
    auto q = g.dbMeet->openRecordset(QStringLiteral("Select rowid As ry, tnom, Pres from Atld37 Where nommer = ? Order by rowid"),
                                     {m_huidigeAtleet});
    for (Eerste(*q); !q->eof(); q->moveNext()) {
        const int tnom = int(q->integer(QStringLiteral("tnom")));
        const ItemRy &it = g.item(tnom);
        if (it.SM != ouSm || it.Oud != ouGroep || (it.SM == sm && it.Oud == nuweGroep))
            continue;
        QString teks = itemTeks(it).simplified();
        if (teks.isEmpty())
            teks = QString::number(tnom);
        if (q->number(QStringLiteral("Pres")) > 0) {
            met.push_back(q->integer(QStringLiteral("ry")));
            metTeks << teks;
        } else {
            sonder.push_back(q->integer(QStringLiteral("ry")));
            sonderTeks << teks;
        }
    }
    q.reset();
    sonderTeks.removeDuplicates();
    metTeks.removeDuplicates();
    const QString naam = ryNaam(r);
    if (!sonder.empty()
        && desktop::boodskap(&w,
                             T("Hierdie inskrywings van %1 pas nie meer by die ouderdom en geslag nie: %2. "
                               "Moet hulle geskraap word? Nee hou hulle.",
                               "These entries of %1 no longer fit the age and gender: %2. "
                               "Must they be deleted? No keeps them.")
                                 .arg(naam, sonderTeks.join(QStringLiteral(", "))),
                             desktop::Knoppies::YesNo)
               == desktop::Antwoord::Yes)
        weg.insert(weg.end(), sonder.begin(), sonder.end());
    if (!met.empty()
        && desktop::boodskap(&w,
                             T("Hierdie inskrywings van %1 pas nie meer by die ouderdom en geslag nie, maar het uitslae: %2. "
                               "Moet hulle met hul uitslae geskraap word? Nee hou hulle.",
                               "These entries of %1 no longer fit the age and gender, but have results: %2. "
                               "Must they be deleted with their results? No keeps them.")
                                 .arg(naam, metTeks.join(QStringLiteral(", "))),
                             desktop::Knoppies::YesNo)
               == desktop::Antwoord::Yes)
        weg.insert(weg.end(), met.begin(), met.end());
}

void AtleetBlad::StoorAtleet()
{
    BesigVlag besig(w.Besig);
    int r = flxAtleet->row();
    if (r < 1)
        return;
    Globaal &g = G();
    if (!g.dbMeet || !g.rsAtld37)
        return;
    if (!NeemEieIn(r))
        return;
    if (nommerTeGroot(GetalHeel(TeksGetal(flxAtleet->text(r, kNommer)))))
        return;
    // A stored athlete whose number is damaged keeps its row: nothing is
    // written under a number it does not have.
    if (TeksGetal(flxAtleet->text(r, kAbs)) >= 0 && !LeesGetal(flxAtleet->text(r, kNommer), 0, kMaksAtleetNo, true).ok()) {
        desktop::waarskuwing(&w, OngeldigeWaardeTeks({{QStringLiteral("Atld30"), QStringLiteral("nommer"),
                                                       flxAtleet->text(r, kNaam) + QLatin1Char(' ') + flxAtleet->text(r, kVan)}},
                                                     taal())
                                     + T(" Niks is gestoor nie.", " Nothing was saved."));
        return;
    }
    // An athlete moved to another team meanwhile is saved there, never
    // added here a second time.
    if (EldersGeskuif(r))
        return;
    const int span = GetalHeel(TeksGetal(flxAtleet->text(r, kSpan)));
    if (!spanGestoor(span) || !keurAtleetRy(r))
        return;
    std::vector<PBTyd> pbs;
    if (!keurPBs(pbs))
        return;

    // The sex code by the window's rule for the letter.
    const QString geslag = geslagVanLetter(flxAtleet->text(r, kLetter));
    const QString sm = geslag == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("M");
    // Entries of the old group after a change of age or sex: asked about
    // before anything is written.
    std::vector<qint64> weg;
    keurGroep(r, sm, weg);
    const bool nuweRy = TeksGetal(flxAtleet->text(r, kAbs)) < 0;
    int nommer = GetalHeel(TeksGetal(flxAtleet->text(r, kNommer)));
    int sleutel = m_huidigeAtleet;
    // The athlete grid's rows are this row's while their owner is its
    // athlete (his record, or the new row).
    const bool syne = m_inskr.Eienaar() == ryIdent(r);

    qint64 nuweRekord = -1;
    const quint64 sedert = g.dbMeet->changeSeq();
    {
        db::Transaction t(*g.dbMeet);
        if (nuweRy) {
            // A new athlete takes the team's next number as the table holds
            // it now, whatever the list showed: another window or another
            // copy of the program may have stored one since.
            nommer = VryNommer(span);
            sleutel = AtleetSleutel(span, nommer);
        }
        if (nommer <= 999) {
            for (qint64 ry : weg)
                if (g.dbMeet->execute(QStringLiteral("Delete from Atld37 Where rowid = ?"), {ry}) != 1)
                    throw db::Error(db::Error::Changed, g.dbMeet->path(), QStringLiteral("Atld37"));
            // The entries that the grid shows are replaced by its rows; the
            // athlete's other entries (other rounds, items the grid leaves
            // out) stay as they are. Each stored entry is written only while
            // it still holds what the grid read.
            db::Database &d = *g.dbMeet;
            db::Recordset &rs = *g.rsAtld37;
            grid::Grid *ig = flxItems[0];
            for (int i = 1; i < ig->rows(); ++i) {
                const int tnom = GetalHeel(TeksGetal(ig->text(i, kTnom)));
                // A row the user left as filled writes nothing: what another
                // hand stored for it since stays.
                if (syne && !m_inskr.IsGetik(tnom, InskrywingSelle(*ig, i)))
                    continue;
                const QString pbTeks = ig->text(i, kPB);
                const bool ingeskryf = !pbTeks.isEmpty() || ig->text(i, kMerk) == kX;
                const PBTyd &pb = pbs[size_t(i)];
                const auto *getoon = syne ? m_inskr.ry(tnom) : nullptr;
                if (getoon && getoon->rekord >= 0) {
                    const qint64 ry = getoon->rekord;
                    keurInskrywingGelees(ry, getoon->gelees, !ingeskryf);
                    GaanNaRy(rs, ry);
                    if (ingeskryf) {
                        // The stored entry keeps its result, draw and round;
                        // the personal best is the one the grid shows.
                        rs.edit();
                        rs.setValue(QStringLiteral("PB1"), pb.PB1);
                        rs.setValue(QStringLiteral("PB2"), pb.PB2);
                        rs.update();
                    } else {
                        rs.deleteRow();
                    }
                    continue;
                }
                if (!ingeskryf)
                    continue;
                // A new entry goes into the item's first round on the
                // program, so that the round's draw lists it. An entry of the
                // athlete for the item stored meanwhile (in another window
                // or copy) is not what the grid showed: nothing is written.
                const int vlak = IntreeVlak(tnom);
                if (d.scalar(QStringLiteral("Select Count(*) from Atld37 Where nommer = ? And tnom = ?"), {sleutel, tnom})
                        .toLongLong()
                    > 0)
                    throw db::Error(db::Error::Changed, d.path(), QStringLiteral("Atld37.tnom"));
                rs.addNew();
                rs.setValue(QStringLiteral("nommer"), sleutel);
                rs.setValue(QStringLiteral("tnom"), tnom);
                for (const char *veld : {"Pres", "Plek", "Pnt", "tPnt", "Been", "Baan", "Wind"})
                    rs.setValue(QString::fromLatin1(veld), 0);
                rs.setValue(QStringLiteral("Uvlak"), vlak);
                rs.setValue(QStringLiteral("Rk"), ig->text(i, kRek));
                rs.setValue(QStringLiteral("PB1"), pb.PB1);
                rs.setValue(QStringLiteral("PB2"), pb.PB2);
                rs.update();
            }
            nuweRekord = skryfAtleet(r, sm, nommer);
            t.commit();
        }
    }
    if (nommer > 999) {
        // Nothing was written (the batch is rolled back).
        nommerTeGroot(nommer);
        return;
    }
    if (!weg.empty())
        VerfrisSpanne({sleutel / 1000}, sedert); // the old group's entries went by statements
    // What was written is what the row rests on from now: only once the
    // batch is committed (after a rollback the typing is still typing).
    if (!nuweRy)
        onthouGelees(GetalHeel(TeksGetal(flxAtleet->text(r, kAbs))));
    if (nuweRy) {
        flxAtleet->setText(r, kNommer, QString::number(nommer));
        w.VolgendeAtleetNo = std::max(w.VolgendeAtleetNo, nommer + 1);
        StelHuidigeAtleet(sleutel);
    }
    w.HuidigeGeslag = geslag;
    stelNuwePosisie(r, nuweRekord);
    // The entry grid's typing is stored: the grid shows what is stored now.
    // The list is filled again at the next click when anything else was
    // written since it filled.
    m_inskr.Vee();
    VulItems();
}
