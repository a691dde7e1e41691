#pragma once
// The mail server settings: the table Epos of Tdd07.mdb (made when missing,
// and given the columns that older files lack), and what the settings say
// about the server's address and the protection of the connection.

#include <QString>
#include <QStringList>

namespace db { class Database; }

namespace mail {

// How the connection is protected.
enum class Sekuriteit {
    StartTls, // plain connect, then STARTTLS before anything else (port 587)
    Tls,      // TLS from the first byte (port 465)
    Geen,     // no TLS: only for a server on this machine
};
// The text stored in the column Sekuriteit ("STARTTLS", "TLS", "GEEN").
QString SekuriteitTeks(Sekuriteit s);
// The usual port of each kind of protection.
int StandaardPoort(Sekuriteit s);

// The server settings (table Epos of Tdd07.mdb).
struct Instellings {
    QString gasheer;   // Gasheer: host name or address
    int poort = 587;   // Poort
    QString sender;    // Sender: the From address
    QString gebruiker; // Gebruiker: user name for SMTP AUTH; empty: no login
    Sekuriteit sekuriteit = Sekuriteit::StartTls; // Sekuriteit
    QString senderNaam; // SenderNaam: the name shown with the From address
};

// Makes the table Epos when the file lacks it, and adds the columns that a
// table of an older file lacks.
void MaakTabel(db::Database &db);
// The first row of Epos (no row gives empty settings). A row of an older
// file without a protection takes TLS on port 465 and STARTTLS otherwise.
Instellings LeesInstellings(db::Database &db);
// Writes the settings as the only row of Epos (all or nothing).
void StoorInstellings(db::Database &db, const Instellings &ins);

// A host name or address that a connection can be made to: letters,
// digits, "-" and "." (a name or IPv4 address), or an IPv6 address with or
// without brackets.
bool IsGasheer(const QString &gasheer);
// The loopback addresses that the host stands for: the host itself when it
// is a literal loopback address (127.0.0.0/8, ::1), the addresses of
// "localhost" when every one of them is a loopback address; else nothing.
QStringList LusAdresse(const QString &gasheer);
inline bool IsLoopback(const QString &gasheer) { return !LusAdresse(gasheer).isEmpty(); }

// An address of the form local@domain, without blanks, controls or the
// characters that end an address in a header.
bool IsAdres(const QString &adres);
// True when the text holds a character outside ASCII.
bool NieAscii(const QString &s);

// The text of the language taal (0 Afrikaans, else English).
inline QString TaalTeks(int taal, const char *afr, const char *eng)
{
    return QString::fromUtf8(taal != 0 ? eng : afr);
}

} // namespace mail
