/*
 * Reads and writes the single row of mail server settings in the table Epos, and checks what a
 * user enters. The checks cover host syntax, which hosts are loopback, mail addresses and
 * non-ASCII text. Reading and writing both call MaakTabel first, so an older file gains its
 * missing columns before it is queried. LusAdresse applies LusLetterlik both to the host as given
 * and to each address the resolver returns for "localhost".
 */
#include "platform/mail/instellings.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QRegularExpression>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace mail {

namespace {

// The literal loopback address (without brackets), or nothing.
QString LusLetterlik(QString h)
{
    // Brackets are stripped only as a pair, so "[::1]" is tested as "::1" and that unbracketed
    // form is what is returned.
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    const QByteArray b = h.toLatin1();
    in_addr a4{};
    if (inet_pton(AF_INET, b.constData(), &a4) == 1)
        return (ntohl(a4.s_addr) >> 24) == 127 ? h : QString();
    in6_addr a6{};
    if (inet_pton(AF_INET6, b.constData(), &a6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&a6))
            return h;
        if (IN6_IS_ADDR_V4MAPPED(&a6) && a6.s6_addr[12] == 127)
            return h;
    }
    return QString();
}

} // namespace

QString SekuriteitTeks(Sekuriteit s)
{
    switch (s) {
    case Sekuriteit::Tls: return QStringLiteral("TLS");
    case Sekuriteit::Geen: return QStringLiteral("GEEN");
    // StartTls, and any value outside the enum, fall to the default case.
    default: return QStringLiteral("STARTTLS");
    }
}

int StandaardPoort(Sekuriteit s)
{
    switch (s) {
    case Sekuriteit::Tls: return 465;
    case Sekuriteit::Geen: return 25;
    default: return 587;
    }
}

bool IsGasheer(const QString &gasheer)
{
    static const QRegularExpression naam(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    static const QRegularExpression ip6(QStringLiteral("^\\[?[0-9A-Fa-f:.]*:[0-9A-Fa-f:.]*\\]?$"));
    // 253 is the longest text a host name may have.
    if (gasheer.isEmpty() || gasheer.size() > 253)
        return false;
    // This pattern also accepts dotted IPv4 addresses. Empty labels such as "a..b" are rejected
    // separately.
    if (naam.match(gasheer).hasMatch())
        return !gasheer.contains(QStringLiteral(".."));
    // Anything else must contain a colon to be tried as IPv6. inet_pton then decides, so "1::2::3"
    // passes this pattern but fails below.
    if (!ip6.match(gasheer).hasMatch())
        return false;
    QString h = gasheer;
    // One bracket without its partner, as in "[::1", is refused.
    if (h.startsWith(QLatin1Char('[')) != h.endsWith(QLatin1Char(']')))
        return false;
    if (h.startsWith(QLatin1Char('[')))
        h = h.mid(1, h.size() - 2);
    in6_addr a6{};
    return inet_pton(AF_INET6, h.toLatin1().constData(), &a6) == 1;
}

QStringList LusAdresse(const QString &gasheer)
{
    const QString h = gasheer.trimmed();
    const QString letterlik = LusLetterlik(h);
    if (!letterlik.isEmpty())
        return {letterlik};
    // No other name is resolved: a host such as "mail.local" gives nothing even if it happens to
    // resolve to 127.0.0.1.
    if (h.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return {};
    // "localhost" counts only when the resolver gives loopback addresses
    // and nothing else.
    addrinfo wenk{};
    wenk.ai_family = AF_UNSPEC;
    wenk.ai_socktype = SOCK_STREAM;
    addrinfo *lys = nullptr;
    if (getaddrinfo("localhost", nullptr, &wenk, &lys) != 0 || !lys)
        return {};
    QStringList uit;
    // net becomes false as soon as any address is not a loopback one. One such address empties the
    // whole result, even when loopback addresses came before it.
    bool net = true;
    for (addrinfo *a = lys; a; a = a->ai_next) {
        char buf[INET6_ADDRSTRLEN] = {0};
        const void *bron = a->ai_family == AF_INET
                               ? static_cast<const void *>(&reinterpret_cast<sockaddr_in *>(a->ai_addr)->sin_addr)
                               : static_cast<const void *>(&reinterpret_cast<sockaddr_in6 *>(a->ai_addr)->sin6_addr);
        if ((a->ai_family != AF_INET && a->ai_family != AF_INET6) || !inet_ntop(a->ai_family, bron, buf, sizeof buf)) {
            net = false;
            continue;
        }
        const QString s = QString::fromLatin1(buf);
        if (LusLetterlik(s).isEmpty())
            net = false;
        else if (!uit.contains(s))
            uit << s;
    }
    freeaddrinfo(lys);
    return net ? uit : QStringList();
}

bool IsAdres(const QString &a)
{
    static const QRegularExpression re(
        QStringLiteral("^[^\\s@<>(),;:\"\\[\\]\\\\]+@[^\\s@<>(),;:\"\\[\\]\\\\]+$"));
    // Control characters, including tab and newline, are refused before the pattern, which would
    // let some of them through.
    for (const QChar c : a)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return re.match(a).hasMatch();
}

bool NieAscii(const QString &s)
{
    for (const QChar c : s)
        if (c.unicode() > 0x7f)
            return true;
    return false;
}

// --- the table ----------------------------------------------------------------

void MaakTabel(db::Database &db)
{
    db.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Epos (Gasheer TEXT COLLATE NOCASE, Poort INTEGER, Sender TEXT COLLATE NOCASE, "
        "Gebruiker TEXT COLLATE NOCASE, Sekuriteit TEXT COLLATE NOCASE DEFAULT 'STARTTLS', "
        "SenderNaam TEXT COLLATE NOCASE DEFAULT '')"));
    // Tables of older files have the first four columns only; their rows
    // keep an empty protection, read as told in LeesInstellings.
    const char *nuut[][2] = {{"Sekuriteit", "TEXT COLLATE NOCASE"}, {"SenderNaam", "TEXT COLLATE NOCASE DEFAULT ''"}};
    for (const auto &k : nuut) {
        const QString naam = QString::fromLatin1(k[0]);
        // The check is by name and ignores case, so MaakTabel can run before every read and write
        // without adding a column twice.
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('Epos') WHERE name = ? COLLATE NOCASE"),
                      {naam})
                .toInt() == 0)
            db.execute(QStringLiteral("ALTER TABLE Epos ADD COLUMN %1 %2").arg(naam, QString::fromLatin1(k[1])));
    }
}

Instellings LeesInstellings(db::Database &db)
{
    MaakTabel(db);
    Instellings ins;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Epos"));
    // With no row, the defaults of Instellings are returned: port 587 and StartTls.
    if (rs->recordCount() == 0)
        return ins;
    rs->moveFirst();
    ins.gasheer = rs->text(QStringLiteral("Gasheer")).trimmed();
    ins.sender = rs->text(QStringLiteral("Sender")).trimmed();
    ins.gebruiker = rs->text(QStringLiteral("Gebruiker")).trimmed();
    ins.senderNaam = rs->text(QStringLiteral("SenderNaam")).trimmed();
    const int poort = int(rs->integer(QStringLiteral("Poort")));
    const QString s = rs->text(QStringLiteral("Sekuriteit")).trimmed().toUpper();
    // For example, an older row with port 465 and no Sekuriteit reads as Tls, while the same row
    // with port 25 reads as StartTls.
    if (s == QLatin1String("TLS"))
        ins.sekuriteit = Sekuriteit::Tls;
    else if (s == QLatin1String("GEEN"))
        ins.sekuriteit = Sekuriteit::Geen;
    else if (s.isEmpty() && poort == 465)
        ins.sekuriteit = Sekuriteit::Tls;
    else
        ins.sekuriteit = Sekuriteit::StartTls;
    // A port outside 1..65535, including the 0 of an empty column, becomes the usual port of the
    // chosen protection.
    ins.poort = poort > 0 && poort <= 65535 ? poort : StandaardPoort(ins.sekuriteit);
    return ins;
}

void StoorInstellings(db::Database &db, const Instellings &ins)
{
    MaakTabel(db);
    // The delete and the insert run inside one transaction, committed only after both statements,
    // so Epos keeps at most one row.
    db::Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM Epos"));
    db.execute(QStringLiteral("INSERT INTO Epos (Gasheer, Poort, Sender, Gebruiker, Sekuriteit, SenderNaam) "
                              "VALUES (?,?,?,?,?,?)"),
               {ins.gasheer, ins.poort, ins.sender, ins.gebruiker, SekuriteitTeks(ins.sekuriteit), ins.senderNaam});
    t.commit();
}

} // namespace mail
