#pragma once
// The mail layer: a mail session and a message with the operations of a
// simple messaging interface (sign on, compose, recipient, resolve,
// subject, body, attachment, send, sign off), carried out as SMTP through
// libcurl off the window's thread. The SMTP server is kept in the table
// Epos of Tdd07.mdb (instellings.h) and set up in the settings window
// (instellingsvenster.h); the password is never stored: it is asked for at
// the first sign-on that needs it and kept in memory until the program
// ends (or until the server refuses it).
//
// Every failing operation throws mail::Fout with a number and a text.

#include "platform/mail/instellings.h"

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

// The password prompt: given the parent window, the user name and the host
// (with the window's language in gTaal); returns the password, or nothing
// when the user cancels. Tests install their own; the default shows a
// password dialog.
using WagwoordVraer = std::function<std::optional<QString>(QWidget *, const QString &gebruiker, const QString &gasheer)>;
void stelWagwoordVraer(WagwoordVraer vraer);
// Forgets every password held in memory.
void VergeetWagwoorde();

// Connects to the server of these settings, protects the connection and
// signs on (asking for the password when none is held), then signs off;
// `geslaag` tells whether all went well, the text what happened.
struct ToetsUitslag {
    bool geslaag = false;
    QString teks;
};
ToetsUitslag ToetsVerbinding(QWidget *venster, int taal, const Instellings &ins);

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

    // Reads the settings, checks them, asks for the password when one is
    // needed and none is held, and opens the session (SessionID becomes
    // non-zero).
    void SignOn();
    // Closes the session; without one it does nothing.
    void SignOff();
    long SessionID() const { return m_id; }

    // For the message of this session.
    const Instellings &instellings() const { return m_ins; }
    QString wagwoord() const;
    void vergeetWagwoord();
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
    // Sends the message through the session's server on a worker thread,
    // with a progress window (Cancel) over the session's window, which
    // keeps answering meanwhile. An address outside ASCII goes only to a
    // server that offers SMTPUTF8.
    void Send(bool dialoog = false);

    // The MIME text of the message as it goes out (tests).
    QByteArray mime() const;

private:
    Sessie &m_sessie;
    bool m_opgelos = false;
    QStringList m_aanhegsels;
};

} // namespace mail
