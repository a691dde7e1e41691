#pragma once
// The mail layer: a mail session and a message with the operations of a
// simple messaging interface (sign on, compose, recipient, resolve,
// subject, body, attachment, send, sign off), carried out as SMTP through
// libcurl. The SMTP server (host, port, sender address, user name) is kept
// in the table Epos of Tdd07.mdb, made when missing; the password is never
// stored: it is asked for at the first sign-on that needs it and kept in
// memory until the program ends (or until the server refuses it).
//
// Every failing operation throws mail::Fout with a number and a text.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;
namespace db { class Database; }

namespace mail {

// Failure numbers, as a simple messaging interface gives them.
enum FoutNommer {
    mapGebruikerKanselleer = 32001, // the user cancelled
    mapMislukking = 32002,          // general failure (connection, server)
    mapAanmeldFout = 32003,         // sign-on refused
    mapTeVeelLeers = 32009,
    mapAanhegselOntbreek = 32011,   // attachment not found / not readable
    mapOnbekendeOntvanger = 32014,  // recipient does not resolve
    mapOngeldigeSessie = 32019,     // no session
};

struct Fout {
    int nommer = mapMislukking;
    QString beskrywing;
};

// The server settings (table Epos of Tdd07.mdb).
struct Instellings {
    QString gasheer;   // Gasheer: host name or address
    int poort = 25;    // Poort: 25, 587 (STARTTLS) or 465 (TLS from the start)
    QString sender;    // Sender: the From address
    QString gebruiker; // Gebruiker: user name for SMTP AUTH; empty: no login
};

// Makes the table Epos when the file lacks it.
void MaakTabel(db::Database &db);
// The first row of Epos (the table is made when missing; no row gives
// empty settings).
Instellings LeesInstellings(db::Database &db);
// Writes the settings as the only row of Epos.
void StoorInstellings(db::Database &db, const Instellings &ins);

// The password prompt: given the parent window, the user name and the host
// (with the window's language in gTaal); returns the password, or nothing
// when the user cancels. Tests install their own; the default shows a
// password dialog.
using WagwoordVraer = std::function<std::optional<QString>(QWidget *, const QString &gebruiker, const QString &gasheer)>;
void stelWagwoordVraer(WagwoordVraer vraer);
// Forgets every password held in memory.
void VergeetWagwoorde();

// The mail session (a session control).
class Sessie {
public:
    explicit Sessie(QWidget *venster = nullptr) : m_venster(venster) {}
    ~Sessie();
    // Options as the callers set them.
    bool DownLoadMail = false; // never fetches mail: SMTP only sends
    bool LogonUI = true;       // the password may be asked for
    bool NewSession = false;
    // The settings database (Tdd07.mdb) and the language of the texts
    // (0 Afrikaans) of prompts and failures.
    db::Database *instellingsDb = nullptr;
    int taal = 0;

    // Reads the settings, asks for the password when one is needed and
    // none is held, and opens the session (SessionID becomes non-zero).
    void SignOn();
    // Closes the session; without one it does nothing.
    void SignOff();
    long SessionID() const { return m_id; }

    // For the message of this session.
    const Instellings &instellings() const { return m_ins; }
    QString wagwoord() const;
    QWidget *venster() const { return m_venster; }

private:
    QWidget *m_venster;
    long m_id = 0;
    Instellings m_ins;
    QString m_sleutel; // key of the password held in memory
};

// One message (a message control).
class Boodskap {
public:
    explicit Boodskap(Sessie &sessie) : m_sessie(sessie) {}
    long SessionID = 0;
    int MsgIndex = 0;
    QString RecipDisplayName;
    QString RecipAddress;
    bool AddressResolveUI = false;
    QString MsgSubject;
    QString MsgNoteText;
    int AttachmentIndex = 0;

    // A new, empty message.
    void Compose();
    // The path of the current attachment (AttachmentIndex).
    void setAttachmentPathName(const QString &pad);
    QString AttachmentPathName() const;
    // Checks the recipient's address; throws mapOnbekendeOntvanger.
    void ResolveName();
    // Sends the message through the session's server. The window keeps
    // painting while it waits; a dead server gives up after a time.
    void Send(bool dialoog = false);

    // The MIME text of the message as it goes out (tests).
    QByteArray mime() const;

private:
    Sessie &m_sessie;
    bool m_opgelos = false;
    QStringList m_aanhegsels;
};

// Tests: the time limits (seconds) of a connection and of a whole send.
void stelTydperke(int koppel, int totaal);

} // namespace mail
