/*
 * Runs one SMTP conversation with libcurl on a worker thread while the calling thread shows a
 * progress window and keeps handling its events. Voer copies the timeouts, the CA file and the
 * loopback look-up into a Stel, starts a thread running Praat, and waits in a local event loop
 * until that thread ends; Cancel only raises a shared atomic flag. Praat drives a curl multi
 * handle in steps of at most 100 ms and checks the flag between steps. On cancel it shuts down the
 * sockets recorded through MaakSok, so no reply is waited for. Ontfout collects the server's last
 * reply and whether SMTPUTF8 was offered, and Beskryf turns the resulting Uitslag into a text for
 * the user.
 */
#include "platform/mail/smtp.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

#include <atomic>
#include <memory>

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mail {

namespace {

// Voer reads these into each Stel, so stelTydperke changes only conversations started afterwards.
int gKoppelTyd = 20;   // seconds to connect, protect and sign on
int gAntwoordTyd = 60; // seconds for each reply of the server
QString gCaLeer;

struct Leser {
    const QByteArray *data;
    qsizetype pos = 0;
};

// The libcurl read callback hands out the MIME text from pos onward in pieces of at most size * n
// bytes; returning 0 once all is given ends the upload. For example, 100 bytes with a 64-byte
// buffer go as 64, then 36, then 0.
size_t Lees(char *buf, size_t size, size_t n, void *user)
{
    auto *l = static_cast<Leser *>(user);
    const qsizetype gee = std::min(qsizetype(size * n), l->data->size() - l->pos);
    if (gee <= 0)
        return 0;
    memcpy(buf, l->data->constData() + l->pos, size_t(gee));
    l->pos += gee;
    return size_t(gee);
}

// What the server says. Only the server's replies are looked at: the
// commands (the sign-on among them) are never kept.
struct Antwoorde {
    QByteArray laaste;
    bool smtpUtf8 = false;
};

// The libcurl debug callback, reached because CURLOPT_VERBOSE is on. Only CURLINFO_HEADER_IN, the
// server's reply lines, is read, and returning 0 lets the transfer go on.
int Ontfout(CURL *, curl_infotype soort, char *data, size_t n, void *user)
{
    if (soort != CURLINFO_HEADER_IN)
        return 0;
    auto *a = static_cast<Antwoorde *>(user);
    // One call may carry several lines, and trimming removes each line's CR.
    for (QByteArray reel : QByteArray(data, qsizetype(n)).split('\n')) {
        reel = reel.trimmed();
        if (reel.isEmpty())
            continue;
        // The last refusal tells most; otherwise the last reply.
        if (reel.startsWith('4') || reel.startsWith('5') || a->laaste.isEmpty() ||
            !(a->laaste.startsWith('4') || a->laaste.startsWith('5')))
            a->laaste = reel;
        // A greeting or the start of TLS: the extensions are told anew.
        if (reel.startsWith("220"))
            a->smtpUtf8 = false;
        // Both "250-SMTPUTF8" and "250 SMTPUTF8" match: the code and the character after it are
        // dropped, leaving the extension name.
        if (reel.size() > 4 && reel.startsWith("250") && reel.mid(4).trimmed().toUpper() == "SMTPUTF8")
            a->smtpUtf8 = true;
    }
    return 0;
}

// The conversation's open sockets, so that Cancel can cut them at once: a
// closed connection is given up without waiting for the server.
struct Sokke {
    QList<curl_socket_t> oop;
};

// The libcurl socket-opening callback makes the socket itself so that it can record it in the
// Sokke list; a failed socket is not recorded.
curl_socket_t MaakSok(void *user, curlsocktype, curl_sockaddr *adres)
{
    const curl_socket_t s = ::socket(adres->family, adres->socktype, adres->protocol);
    if (s != CURL_SOCKET_BAD)
        static_cast<Sokke *>(user)->oop << s;
    return s;
}

// Paired with MaakSok: libcurl closes its sockets through here, so the list holds only open ones
// and Cancel never shuts down a closed descriptor.
int SluitSok(void *user, curl_socket_t s)
{
    static_cast<Sokke *>(user)->oop.removeAll(s);
    return ::close(s);
}

// An IPv6 literal needs brackets in the URL, so "::1" becomes "[::1]"; a name, an IPv4 address or
// a literal already in brackets stays as it is.
QByteArray Bediener(const QString &gasheer)
{
    QString h = gasheer;
    if (h.contains(QLatin1Char(':')) && !h.startsWith(QLatin1Char('[')))
        h = QLatin1Char('[') + h + QLatin1Char(']');
    return h.toLatin1();
}

// Everything the worker thread needs besides the Gesprek, copied on the calling thread so that a
// later stelTydperke or stelVertroudeSertifikate cannot change a running conversation.
struct Stel {
    int koppel;
    int antwoord;
    QByteArray ca;
    QStringList lus; // the loopback addresses of the host, looked up once
};

Uitslag Praat(const Gesprek &g, const std::atomic<bool> &kanselleer, const Stel &stel)
{
    Uitslag u;
    if (g.vereisSmtpUtf8 && !g.slegsAanmeld) {
        // Learn first whether the server takes addresses outside ASCII.
        Gesprek p = g;
        p.slegsAanmeld = true;
        p.vereisSmtpUtf8 = true;
        // The inner call has slegsAanmeld set, so it does not probe again. Its result is returned
        // unless it counts as success; after a success a fresh Uitslag is used for the real send.
        u = Praat(p, kanselleer, stel);
        if (!u.geslaag())
            return u;
        u = Uitslag{};
    }
    const Instellings &ins = g.ins;
    CURL *e = curl_easy_init();
    if (!e) {
        // A handle that cannot be made is reported as CURLE_FAILED_INIT, without any connection.
        u.kode = CURLE_FAILED_INIT;
        return u;
    }
    // Leser points into g.data, which the caller holds for the whole call and so outlives the
    // transfer.
    Leser leser{&g.data, 0};
    Antwoorde antwoorde;
    char foutBuf[CURL_ERROR_SIZE] = {0};
    const QByteArray url = (ins.sekuriteit == Sekuriteit::Tls ? QByteArray("smtps://") : QByteArray("smtp://")) +
                           Bediener(ins.gasheer) + ":" + QByteArray::number(ins.poort);
    curl_easy_setopt(e, CURLOPT_URL, url.constData());
    // Only SMTP and SMTPS may be used, whatever the URL holds.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // "localhost" goes to the loopback addresses that were checked, and to
    // no other that a later look-up might give.
    curl_slist *vas = nullptr;
    const QStringList &lus = stel.lus;
    if (!lus.isEmpty() && ins.gasheer.trimmed().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        QStringList adresse;
        for (const QString &a : lus)
            adresse << (a.contains(QLatin1Char(':')) ? QLatin1Char('[') + a + QLatin1Char(']') : a);
        const QByteArray r = ins.gasheer.trimmed().toLatin1() + ":" + QByteArray::number(ins.poort) + ":" +
                             adresse.join(QLatin1Char(',')).toLatin1();
        vas = curl_slist_append(nullptr, r.constData());
        curl_easy_setopt(e, CURLOPT_RESOLVE, vas);
    }
    // CURLUSESSL_ALL makes the conversation fail with CURLE_USE_SSL_FAILED when the server does
    // not offer STARTTLS, instead of going on in the clear.
    if (ins.sekuriteit == Sekuriteit::StartTls)
        curl_easy_setopt(e, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    // With no file given, libcurl's own default set of trusted certificates applies.
    if (!stel.ca.isEmpty())
        curl_easy_setopt(e, CURLOPT_CAINFO, stel.ca.constData());
    const QByteArray gebruiker = ins.gebruiker.toUtf8();
    // A local copy of the password, so that it can be overwritten with zeros once libcurl is done
    // with it.
    QByteArray ww = g.wagwoord.toUtf8();
    // Without a user name no credentials are set, so no sign-on is tried.
    if (!ins.gebruiker.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_USERNAME, gebruiker.constData());
        curl_easy_setopt(e, CURLOPT_PASSWORD, ww.constData());
    }
    curl_slist *ontvangers = nullptr;
    for (const QByteArray &a : g.aan)
        ontvangers = curl_slist_append(ontvangers, ("<" + a + ">").constData());
    const QByteArray van = "<" + g.van + ">";
    // CONNECT_ONLY stops once the connection is set up, so no mail is handed over. Otherwise the
    // addresses go in angle brackets and the upload size is the whole MIME text.
    if (g.slegsAanmeld) {
        curl_easy_setopt(e, CURLOPT_CONNECT_ONLY, 1L);
    } else {
        curl_easy_setopt(e, CURLOPT_MAIL_FROM, van.constData());
        curl_easy_setopt(e, CURLOPT_MAIL_RCPT, ontvangers);
        curl_easy_setopt(e, CURLOPT_READFUNCTION, Lees);
        curl_easy_setopt(e, CURLOPT_READDATA, &leser);
        curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, curl_off_t(g.data.size()));
    }
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, foutBuf);
    // No signals are used, since this runs on a worker thread.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, long(stel.koppel));
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(stel.antwoord));
    // Less than one byte per second for antwoord seconds aborts a stalled transfer.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, long(stel.antwoord));
    // Verbose output is what makes libcurl pass the server's replies to Ontfout.
    curl_easy_setopt(e, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, Ontfout);
    curl_easy_setopt(e, CURLOPT_DEBUGDATA, &antwoorde);
    Sokke sokke;
    curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, MaakSok);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETDATA, &sokke);
    curl_easy_setopt(e, CURLOPT_CLOSESOCKETFUNCTION, SluitSok);
    curl_easy_setopt(e, CURLOPT_CLOSESOCKETDATA, &sokke);

    CURLcode res = CURLE_OK;
    // A multi handle is used instead of curl_easy_perform so that the cancel flag can be looked at
    // between steps.
    CURLM *mh = curl_multi_init();
    curl_multi_add_handle(mh, e);
    int loop = 1;
    while (loop) {
        // Shutting the sockets down makes any pending read or write fail at once, and the handles
        // are then cleaned up without finishing the conversation.
        if (kanselleer) {
            u.gekanselleer = true;
            for (const curl_socket_t s : sokke.oop)
                ::shutdown(s, SHUT_RDWR);
            break;
        }
        // loop becomes 0 when the transfer has ended. A multi-level error also ends the loop, and
        // res then stays CURLE_OK unless a done message is found.
        if (curl_multi_perform(mh, &loop) != CURLM_OK || !loop)
            break;
        int fds = 0;
        // Waits at most 100 ms for activity, so a Cancel is seen within about that time.
        curl_multi_poll(mh, nullptr, 0, 100, &fds);
    }
    int oor = 0;
    while (CURLMsg *msg = curl_multi_info_read(mh, &oor))
        if (msg->msg == CURLMSG_DONE)
            res = msg->data.result;
    curl_multi_remove_handle(mh, e);
    curl_multi_cleanup(mh);
    curl_easy_cleanup(e);
    curl_slist_free_all(ontvangers);
    curl_slist_free_all(vas);
    // Zeroes the local copy of the password after the handle is gone.
    ww.fill('\0');

    // A cancel always reports CURLE_ABORTED_BY_CALLBACK, whatever libcurl returned after the
    // sockets were cut.
    u.kode = u.gekanselleer ? CURLE_ABORTED_BY_CALLBACK : int(res);
    // libcurl's own error buffer is preferred; when it is empty, the generic text for the code is
    // used.
    u.fout = QString::fromUtf8(foutBuf[0] ? foutBuf : curl_easy_strerror(res)).trimmed();
    u.antwoord = QString::fromUtf8(antwoorde.laaste);
    // Missing SMTPUTF8 is reported only for a conversation that otherwise succeeded and needed it.
    // Because Ontfout clears the flag at each 220, an SMTPUTF8 offered before STARTTLS does not
    // count.
    if (u.kode == CURLE_OK && g.vereisSmtpUtf8 && !antwoorde.smtpUtf8)
        u.geenSmtpUtf8 = true;
    return u;
}

} // namespace

void stelTydperke(int koppel, int antwoord)
{
    gKoppelTyd = koppel;
    gAntwoordTyd = antwoord;
}

void stelVertroudeSertifikate(const QString &caLeer) { gCaLeer = caLeer; }

// Returns an empty string when the settings may be used. A connection without protection is
// allowed only to a loopback host.
QString BedienerFout(const Instellings &ins, int taal)
{
    if (!IsGasheer(ins.gasheer))
        return TaalTeks(taal, "\"%1\" is nie 'n geldige naam of adres van 'n pos-bediener nie.",
                        "\"%1\" is not a valid name or address of a mail server.")
            .arg(ins.gasheer);
    if (ins.sekuriteit == Sekuriteit::Geen && !IsLoopback(ins.gasheer))
        return TaalTeks(taal,
                        "Sonder beveiliging (geen TLS) mag slegs 'n pos-bediener op hierdie rekenaar (127.0.0.1, ::1 of "
                        "localhost) gebruik word; kies STARTTLS of TLS vir %1.",
                        "Without protection (no TLS) only a mail server on this computer (127.0.0.1, ::1 or "
                        "localhost) may be used; choose STARTTLS or TLS for %1.")
            .arg(ins.gasheer);
    return QString();
}

Uitslag Voer(QWidget *venster, int taal, const QString &wat, const Gesprek &g)
{
    struct Gedeel {
        std::atomic<bool> kanselleer{false};
        Uitslag uitslag;
    };
    // Shared by this call and the thread, so the flag and the result stay alive as long as either
    // side holds them.
    auto gedeel = std::make_shared<Gedeel>();
    // The look-up that allows a connection without protection is the one
    // that the connection then uses.
    const Stel stel{gKoppelTyd, gAntwoordTyd, gCaLeer.toLocal8Bit(), LusAdresse(g.ins.gasheer)};
    // A connection without protection goes ahead only when the look-up found loopback addresses.
    // Otherwise nothing connects, and weier carries BedienerFout's text, which Beskryf gives
    // before anything else.
    if (g.ins.sekuriteit == Sekuriteit::Geen && stel.lus.isEmpty()) {
        Uitslag u;
        u.kode = CURLE_USE_SSL_FAILED;
        u.weier = BedienerFout(g.ins, taal);
        return u;
    }
    // The lambda copies g and stel, so the thread works on its own copies.
    std::unique_ptr<QThread> draad(QThread::create([gedeel, g, stel] {
        gedeel->uitslag = Praat(g, gedeel->kanselleer, stel);
    }));

    // A range of 0 to 0 shows a busy bar. With no automatic close or reset, the window stays until
    // this function returns, and being non-modal it leaves the window below answering.
    QProgressDialog venstertjie(wat, TaalTeks(taal, "Kanselleer", "Cancel"), 0, 0, venster);
    venstertjie.setObjectName(QStringLiteral("frmPosVordering"));
    venstertjie.setWindowTitle(TaalTeks(taal, "E-Pos", "E-Mail"));
    venstertjie.setWindowModality(Qt::NonModal);
    venstertjie.setAutoClose(false);
    venstertjie.setAutoReset(false);
    venstertjie.setMinimumDuration(0);
    QEventLoop lus;
    // Cancel only raises the flag; the loop keeps running until the thread has finished.
    QObject::connect(&venstertjie, &QProgressDialog::canceled, &lus, [gedeel] { gedeel->kanselleer = true; });
    // Connected before the thread starts, so its finished signal cannot be missed.
    QObject::connect(draad.get(), &QThread::finished, &lus, &QEventLoop::quit);
    draad->start();
    venstertjie.show();
    lus.exec();
    if (!draad->isFinished()) {
        // The program is ending: the conversation stops at once.
        gedeel->kanselleer = true;
        draad->wait();
    }
    return gedeel->uitslag;
}

QString Beskryf(const Uitslag &u, const Instellings &ins, int taal)
{
    const QString bediener = ins.gasheer + QLatin1Char(':') + QString::number(ins.poort);
    // The cause is libcurl's text with the server's last reply added, unless it is already part of
    // it; for example "Login denied; the server says: 535 Authentication failed".
    QString oorsaak = u.fout;
    if (!u.antwoord.isEmpty() && !oorsaak.contains(u.antwoord))
        oorsaak += QStringLiteral("; ") + TaalTeks(taal, "die bediener sê: ", "the server says: ") + u.antwoord;
    // The order of checks decides the text: a refusal before connecting, then cancel, then missing
    // SMTPUTF8, and only then the curl code.
    if (!u.weier.isEmpty())
        return u.weier;
    if (u.gekanselleer)
        return TaalTeks(taal, "Die verbinding met die pos-bediener %1 is gekanselleer.",
                        "The connection to the mail server %1 was cancelled.")
            .arg(bediener);
    if (u.geenSmtpUtf8)
        return TaalTeks(taal, "Die pos-bediener %1 aanvaar nie adresse met karakters buite ASCII nie (geen SMTPUTF8).",
                        "The mail server %1 does not accept addresses with characters outside ASCII (no SMTPUTF8).")
            .arg(bediener);
    switch (u.kode) {
    case CURLE_LOGIN_DENIED:
        return TaalTeks(taal, "Die pos-bediener %1 het die aanmelding geweier: die gebruikersnaam of wagwoord is verkeerd (%2).",
                        "The mail server %1 refused the sign-on: the user name or password is wrong (%2).")
            .arg(bediener, oorsaak);
    case CURLE_USE_SSL_FAILED:
        return TaalTeks(taal, "Die pos-bediener %1 bied nie STARTTLS nie; niks is gestuur nie (%2).",
                        "The mail server %1 does not offer STARTTLS; nothing was sent (%2).")
            .arg(bediener, oorsaak);
    // Certificate and TLS handshake failures share one text.
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
        return TaalTeks(taal, "Geen veilige verbinding met die pos-bediener %1 nie: sy sertifikaat of TLS is nie in orde nie; niks is gestuur nie (%2).",
                        "No secure connection to the mail server %1: its certificate or TLS is not in order; nothing was sent (%2).")
            .arg(bediener, oorsaak);
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
        return TaalTeks(taal, "Die pos-bediener %1 kan nie bereik word nie (%2).",
                        "The mail server %1 cannot be reached (%2).")
            .arg(bediener, oorsaak);
    case CURLE_OPERATION_TIMEDOUT:
        return TaalTeks(taal, "Die pos-bediener %1 het nie betyds geantwoord nie (%2).",
                        "The mail server %1 did not answer in time (%2).")
            .arg(bediener, oorsaak);
    // Every other code, a refused sender or recipient among them, counts as the message not being
    // accepted.
    default:
        return TaalTeks(taal, "Die pos-bediener %1 het die boodskap nie aanvaar nie (%2).",
                        "The mail server %1 did not accept the message (%2).")
            .arg(bediener, oorsaak);
    }
}

} // namespace mail
