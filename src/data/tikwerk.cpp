/*
 * Helpers that let an editing window find out whether rows it shows were changed, or deleted,
 * through another connection since it read them, and word the message in Afrikaans or English.
 * Every helper works on the shared meet database G().dbMeet. Stand records the meet state and the
 * own write sequence once a window is shown, and AlleenEie, DeurEie and RekordNou later compare
 * against that sequence. StoorVelde and Velde read field lists, SelfdeVelde and AnderVelde compare
 * them, and KeurGelees throws Changed when the stored fields differ from those read.
 * HerleesInskrywing reloads one entry for its Tikwerk, and the text functions build the refusal
 * messages.
 */
#include "data/tikwerk.h"

#include "data/databasis.h"
#include "data/globaal.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

// Stale once the meet state differs from the one recorded by Gewys; Gewys must be called after
// showing for this to mean anything.
bool Stand::Verouderd() const
{
    return MeetStand() != m_stand;
}

// Records both the meet state and this program's own write sequence at the moment of showing;
// SlegsEie checks against that sequence.
void Stand::Gewys()
{
    m_stand = MeetStand();
    m_volg = EieVolg();
}

// True while no other connection has committed since Gewys.
bool Stand::SlegsEie() const
{
    return AlleenEie(m_volg);
}

// Lists match only if they have the same length, the same null positions and equal string forms.
// For example, QVariant(1) and QVariant("1") count as the same, while null and "" do not.
bool SelfdeVelde(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].isNull() != b[i].isNull())
            return false;
        if (!a[i].isNull() && a[i].toString() != b[i].toString())
            return false;
    }
    return true;
}

namespace {

// Whether two stored names are one name: the same letters whatever their
// case, blanks around them left out.
bool SelfdeNaam(const QVariant &a, const QVariant &b)
{
    // For example, " botha" and "Botha " count as one name.
    return a.toString().trimmed().compare(b.toString().trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

Rekordstaat RekordNou(const QString &tabel, qint64 rekord, quint64 volg, const QVariantList &was, const QVariantList &nou,
                      int naam1, int naam2)
{
    // The own-write lookup is asked only when a meet database exists and the rowid is valid;
    // otherwise it counts as None.
    const auto &d = G().dbMeet;
    const auto eie = d && rekord >= 0 ? d->ownWrite(tabel, rekord, volg) : db::Database::OwnWrite::None;
    // Returns Weg when there is no rowid, when the stored values are empty because the row is
    // gone, or when ownWrite reports Ended.
    if (rekord < 0 || nou.isEmpty() || eie == db::Database::OwnWrite::Ended)
        return Rekordstaat::Weg;
    // While only this program wrote, the record under the rowid is the one
    // read (this program never hands a deleted record's rowid out again).
    // After another connection's commit, not even this program's own write
    // to it since proves that: that copy may have replaced it after.
    if (was.isEmpty() || AlleenEie(volg))
        return Rekordstaat::Dieselfde;
    // Compares only the two name fields at naam1 and naam2. An index out of range yields an empty
    // name on both sides, which counts as the same.
    const bool naam = SelfdeNaam(was.value(naam1), nou.value(naam1)) && SelfdeNaam(was.value(naam2), nou.value(naam2));
    return naam ? Rekordstaat::Dieselfde : Rekordstaat::Elders;
}

// 0 when no meet database is set.
quint64 EieVolg()
{
    const auto &d = G().dbMeet;
    return d ? d->ownSeq() : 0;
}

// With no database, or a closed one, no foreign commit can be seen, so the answer is true.
bool AlleenEie(quint64 volg)
{
    const auto &d = G().dbMeet;
    return !d || !d->isOpen() || !d->foreignSince(volg);
}

// True when ownWrite reports Ended for this record, even if another connection has committed
// since; otherwise it is AlleenEie.
bool DeurEie(const QString &tabel, qint64 rekord, quint64 volg)
{
    const auto &d = G().dbMeet;
    if (d && rekord >= 0 && d->ownWrite(tabel, rekord, volg) == db::Database::OwnWrite::Ended)
        return true;
    return AlleenEie(volg);
}

// Returns no names when the value lists differ in length. Otherwise it lists each field whose
// value differs, up to the number of field names.
QStringList AnderVelde(const QStringList &velde, const QVariantList &nou, const QVariantList &was)
{
    QStringList ander;
    if (nou.size() != was.size())
        return ander;
    for (qsizetype i = 0; i < nou.size() && i < velde.size(); ++i)
        if (!SelfdeVelde({nou[i]}, {was[i]}))
            ander << velde[i];
    return ander;
}

// Matches field names case-insensitively; any non-zero taal picks the English label. An unknown
// field is returned unchanged, so "pb1" gives "PB" and "Foo" gives "Foo".
QString VeldNaam(const QString &veld, int taal)
{
    static const struct {
        const char *veld, *af, *en;
    } kName[] = {
        {"Naam", "Naam", "Name"},          {"Van", "Van", "Surname"},
        {"SM", "Geslag", "Gender"},        {"Oud", "Ouderdom", "Age"},
        {"Bnom", "Nommer", "Number"},      {"ID", "ID", "ID"},
        {"Span", "Koppeling", "Link"},     {"SpanNo", "Span", "Team"},
        {"nommer", "Nommer", "Number"},    {"tnom", "Item", "Event"},
        {"Uvlak", "Rondte", "Round"},      {"PB1", "PB", "PB"},
        {"PB2", "PB", "PB"},               {"Pres", "Prestasie", "Result"},
        {"Afkort", "Afkorting", "Abbreviation"}, {"Vrgee", "Voorgee", "Ratio"},
        {"Kleure", "Kleure", "Colours"},   {"Adres1", "Adres", "Address"},
        {"Adres2", "Adres", "Address"},    {"Pkode", "Poskode", "PCode"},
        {"Bestuurder", "Bestuurder", "Manager"}, {"Tel", "Telefoon", "Telephone"},
        {"Self", "Selfoon", "Cell"},       {"Epos", "E-Pos", "E-Mail"},
        {"Fax", "Faks", "Fax"},
    };
    for (const auto &n : kName)
        if (veld.compare(QLatin1String(n.veld), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(taal != 0 ? n.en : n.af);
    return veld;
}

// Values come in the same order as the names, which SelfdeVelde and AnderVelde rely on.
QVariantList Velde(db::Recordset &rs, const QStringList &velde)
{
    QVariantList v;
    v.reserve(velde.size());
    for (const QString &f : velde)
        v << rs.value(f);
    return v;
}

// The field and table names are placed into the SQL text, so they must be valid column and table
// names. A rowid with no row gives an empty list.
QVariantList StoorVelde(db::Database &d, const QString &tabel, const QStringList &velde, qint64 rowid)
{
    auto q = d.openRecordset(QStringLiteral("Select %1 from %2 Where rowid = ?").arg(velde.join(QStringLiteral(", ")), tabel),
                             {rowid});
    if (q->isEmpty())
        return {};
    q->moveFirst();
    return Velde(*q, velde);
}

// Requeries only if the first seek fails, taking in rows stored since the last query. If the row
// is still missing it throws Changed, naming the table.
void GaanNaRy(db::Recordset &rs, qint64 ry)
{
    if (!rs.seekRowId(ry))
        rs.requery(); // stored by another connection: taken in
    if (!rs.seekRowId(ry))
        throw db::Error(db::Error::Changed, rs.database().path(), rs.table());
}

void KeurGelees(db::Database &d, const QString &tabel, const QStringList &velde, qint64 rekord, const QVariantList &was,
                int tel)
{
    // A negative tel checks every field; otherwise only the first tel fields are checked, on both
    // sides.
    const QStringList deel = tel < 0 ? velde : velde.mid(0, tel);
    // Without a rowid the stored side is empty, so the check passes only when the read side is
    // empty too.
    const QVariantList nou = rekord >= 0 ? StoorVelde(d, tabel, deel, rekord) : QVariantList();
    const QVariantList toe = tel < 0 ? was : was.mid(0, tel);
    // The message names the table and its first differing field. When the lists differ in length,
    // AnderVelde gives none, and the text ends at "table.".
    if (!SelfdeVelde(nou, toe))
        throw db::Error(db::Error::Changed, d.path(), tabel + QLatin1Char('.') + AnderVelde(deel, nou, toe).value(0));
}

void HerleesInskrywing(Tikwerk<int> &t, const QString &tabel, int nommer, int tnom, qint64 rekord)
{
    // Does nothing when no meet database is open.
    const auto &d = G().dbMeet;
    if (!d)
        return;
    QVariantList nou = rekord >= 0 ? StoorVelde(*d, tabel, kInskrywingSkryf, rekord) : QVariantList();
    if (nou.isEmpty()) {
        // The entry shown is gone (or none was): the typing rests on the
        // one stored for the row now, or on none, so that the next save
        // enters it anew rather than refusing for ever.
        const QVariant id = d->scalar(
            QStringLiteral("Select Max(rowid) from %1 Where nommer = ? And tnom = ?").arg(tabel), {nommer, tnom});
        if (!id.isValid() || id.isNull()) {
            // Calls Weier when there was no record and none is stored now. If the shown record
            // vanished, it calls Herlees with empty values and rowid -1.
            if (rekord < 0)
                t.Weier(tnom);
            else
                t.Herlees(tnom, {}, -1);
            return;
        }
        // Falls back to the newest stored entry of the same athlete number and item.
        rekord = id.toLongLong();
        nou = StoorVelde(*d, tabel, kInskrywingSkryf, rekord);
    }
    t.Herlees(tnom, nou, rekord);
}

namespace {

// The close of a refused write's message: nothing changed, and where the
// typing is still on screen, how to keep or drop it.
QString NiksVerander(bool getik, int taal)
{
    // Any non-zero taal means English, here and in every message function below.
    const bool en = taal != 0;
    QString teks = en ? QStringLiteral("; the window now shows what is stored. Nothing was changed.")
                      : QStringLiteral("; die skerm wys nou wat gestoor is. Niks is verander nie.");
    // The second sentence is added only when typing is still on screen.
    if (getik)
        teks += en ? QStringLiteral(" What you typed is still there: save again to keep it, or choose the team again to "
                                    "drop it.")
                   : QStringLiteral(" Wat jy getik het, staan nog: stoor weer om dit te hou, of kies die span weer om dit "
                                    "te laat vaar.");
    return teks;
}

} // namespace

// For example, wieEn "The team", field "Naam" and taal 1 give "The team was changed elsewhere
// meanwhile (Name); the window now shows what is stored. Nothing was changed."
QString EldersVeranderTeks(const char *wieAf, const char *wieEn, const QString &veld, bool getik, int taal)
{
    const bool en = taal != 0;
    QString teks = QString::fromUtf8(en ? wieEn : wieAf);
    teks += en ? QStringLiteral(" was changed elsewhere meanwhile") : QStringLiteral(" is intussen elders verander");
    if (!veld.isEmpty())
        teks += QStringLiteral(" (") + VeldNaam(veld, taal) + QLatin1Char(')');
    return teks + NiksVerander(getik, taal);
}

QString NaamVeranderTeks(const QString &wie, const QStringList &velde, const QString &nou, bool getik, int taal)
{
    const bool en = taal != 0;
    QStringList name;
    for (const QString &v : velde)
        if (const QString n = VeldNaam(v, taal); !name.contains(n))
            name << n;
    QString teks = wie + (en ? QStringLiteral(" was changed elsewhere meanwhile") : QStringLiteral(" is intussen elders verander"));
    if (!name.isEmpty())
        teks += QStringLiteral(" (") + name.join(QStringLiteral(", ")) + QLatin1Char(')');
    teks += (en ? QStringLiteral(" and is now %1") : QStringLiteral(" en is nou %1")).arg(nou);
    return teks + NiksVerander(getik, taal);
}

QString GeskrapTeks(const QString &wie, bool nuweRy, bool eie, int taal)
{
    const bool en = taal != 0;
    // A deletion by this program leaves out "elsewhere"/"elders".
    QString teks = eie ? (en ? QStringLiteral("%1 was deleted meanwhile").arg(wie) : QStringLiteral("%1 is intussen geskrap").arg(wie))
                       : (en ? QStringLiteral("%1 was deleted elsewhere meanwhile").arg(wie)
                             : QStringLiteral("%1 is intussen elders geskrap").arg(wie));
    // With nuweRy the typing is said to stay on its own new row; otherwise the window shows what
    // is stored.
    teks += nuweRy ? (en ? QStringLiteral("; what you typed for it stays on a new row of its own: save it to store it anew, "
                                          "or delete that row to drop it.")
                         : QStringLiteral("; wat jy daarvoor getik het, staan op 'n nuwe ry van sy eie: stoor dit om dit weer "
                                          "by te voeg, of skraap daardie ry om dit te laat vaar."))
                   : (en ? QStringLiteral("; the window now shows what is stored. Nothing was changed.")
                         : QStringLiteral("; die skerm wys nou wat gestoor is. Niks is verander nie."));
    return teks;
}

QString InskrywingGeskrapTeks(const QString &wie, const QStringList &items, bool eie, int taal)
{
    const bool en = taal != 0;
    // An empty or one-item list takes the singular wording.
    const bool een = items.size() < 2;
    const QString lys = items.join(QStringLiteral(", "));
    QString teks;
    if (en)
        teks = (een ? QStringLiteral("The entry of %1 for %2 was deleted%3 meanwhile; what you typed for it is still there: "
                                     "save to enter it anew, or clear it to drop it.")
                    : QStringLiteral("The entries of %1 for %2 were deleted%3 meanwhile; what you typed for them is still "
                                     "there: save to enter them anew, or clear them to drop them."))
                   .arg(wie, lys, eie ? QString() : QStringLiteral(" elsewhere"));
    else
        teks = (een ? QStringLiteral("Die inskrywing van %1 vir %2 is intussen%3 geskrap; wat jy daarvoor getik het, staan nog: "
                                     "stoor om dit weer in te skryf, of maak dit skoon om dit te laat vaar.")
                    : QStringLiteral("Die inskrywings van %1 vir %2 is intussen%3 geskrap; wat jy daarvoor getik het, staan "
                                     "nog: stoor om hulle weer in te skryf, of maak dit skoon om dit te laat vaar."))
                   .arg(wie, lys, eie ? QString() : QStringLiteral(" elders"));
    return teks;
}
