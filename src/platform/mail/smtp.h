#pragma once
// One SMTP conversation through libcurl, run off the window's thread: a
// progress window with Cancel stands over the window meanwhile, and the
// window keeps answering. The connection is protected as the settings say
// before any password goes out; a server is trusted by its certificate.

#include "platform/mail/instellings.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QWidget;

namespace mail {

struct Gesprek {
    Instellings ins;
    QString wagwoord;         // used only with a user name
    QByteArray van;           // envelope sender
    QList<QByteArray> aan;    // envelope recipients
    QByteArray data;          // the message
    bool slegsAanmeld = false;   // connect, protect and sign on, nothing more
    bool vereisSmtpUtf8 = false; // send only when the server offers SMTPUTF8
};

struct Uitslag {
    int kode = 0;              // libcurl's result (0: done)
    QString fout;              // libcurl's text of a failure
    QString antwoord;          // the server's last reply line
    bool gekanselleer = false; // the user cancelled
    bool geenSmtpUtf8 = false; // not sent: the server does not offer SMTPUTF8
    QString weier;             // not begun: why these settings may not be used
    bool geslaag() const { return kode == 0 && !gekanselleer && !geenSmtpUtf8; }
};

// Why these settings may not be used, in the language taal (0 Afrikaans),
// or "" when they may: a host that is no host name or address, or no
// protection for a server that is not on this machine.
QString BedienerFout(const Instellings &ins, int taal);

// Carries out the conversation on a worker thread; `wat` is the progress
// window's text. Returns when it ends, fails, times out or is cancelled.
Uitslag Voer(QWidget *venster, int taal, const QString &wat, const Gesprek &g);

// What a failed conversation means, in plain words of the language taal.
QString Beskryf(const Uitslag &u, const Instellings &ins, int taal);

// The time limits in seconds: to connect and sign on, and for each reply
// of the server (also a stalled upload).
void stelTydperke(int koppel, int antwoord);
// Tests: the certificate authorities (a PEM file) that the connection
// trusts in place of the system's; empty for the system's own.
void stelVertroudeSertifikate(const QString &caLeer);

} // namespace mail
