/*
 * Carries out the session and message operations on top of the SMTP conversation of smtp.h and the
 * MIME text of mime.h. Passwords live in one program-wide table keyed by user, host and port.
 * Wagwoord fills that table, either from the installed prompt or from a password dialog.
 * ToetsVerbinding and Sessie::SignOn read it, and a refused sign-on removes its entry. Each
 * successful SignOn gives a Sessie a fresh non-zero id from a program-wide counter, and a Boodskap
 * must carry that same id in SessionID before Compose, ResolveName or Send will act. Send builds
 * the MIME text first, then hands the conversation to Voer and turns its Uitslag into a thrown
 * Fout.
 */
#include "platform/mail/pos.h"

#include "platform/mail/mime.h"
#include "platform/mail/smtp.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QInputDialog>
#include <QLineEdit>

#include <curl/curl.h>

namespace mail {

namespace {

// Function-local statics are made on first use, so the prompt, the password table and the id
// counter exist before any caller needs them, whatever the order of static initialisation.
WagwoordVraer &vraer()
{
    static WagwoordVraer v;
    return v;
}

// Passwords of this run only, by user, host and port.
QHash<QString, QString> &wagwoorde()
{
    static QHash<QString, QString> h;
    return h;
}

long &laasteId()
{
    static long id = 0;
    return id;
}

[[noreturn]] void gooi(int nommer, const QString &teks)
{
    throw Fout{nommer, teks};
}

QString Sleutel(const Instellings &ins)
{
    // The key joins user, host and port: for user "u", host "h" and port 587 it is "u@h:587", so
    // the same user on another port or host is asked again.
    return ins.gebruiker + QLatin1Char('@') + ins.gasheer + QLatin1Char(':') + QString::number(ins.poort);
}

// The password of the settings' user: the one held, or the one the user
// types now (then held). Nothing when the user cancels.
std::optional<QString> Wagwoord(QWidget *venster, int taal, const Instellings &ins)
{
    const QString sleutel = Sleutel(ins);
    // A held password is returned without any prompt.
    if (wagwoorde().contains(sleutel))
        return wagwoorde().value(sleutel);
    std::optional<QString> ww;
    // An installed prompt replaces the dialog; an empty WagwoordVraer falls back to QInputDialog.
    if (vraer()) {
        ww = vraer()(venster, ins.gebruiker, ins.gasheer);
    } else {
        bool ok = false;
        const QString s = QInputDialog::getText(
            venster, TaalTeks(taal, "Pos-bediener", "Mail server"),
            TaalTeks(taal, "Wagwoord vir %1 by %2:", "Password for %1 at %2:").arg(ins.gebruiker, ins.gasheer),
            QLineEdit::Password, QString(), &ok);
        // ok is false when the dialog is cancelled, which leaves ww empty; an empty typed password
        // still counts and is held.
        if (ok)
            ww = s;
    }
    if (ww)
        wagwoorde().insert(sleutel, *ww);
    return ww;
}

QString Bediener(const Instellings &ins) { return ins.gasheer + QLatin1Char(':') + QString::number(ins.poort); }

} // namespace

void stelWagwoordVraer(WagwoordVraer v) { vraer() = std::move(v); }
void VergeetWagwoorde() { wagwoorde().clear(); }

ToetsUitslag ToetsVerbinding(QWidget *venster, int taal, const Instellings &ins)
{
    // Settings that BedienerFout rejects fail the test before any prompt or connection.
    if (const QString f = BedienerFout(ins, taal); !f.isEmpty())
        return {false, f};
    Gesprek g;
    g.ins = ins;
    g.slegsAanmeld = true;
    // Without a user name no password is asked for and the conversation connects without sign-on.
    if (!ins.gebruiker.isEmpty()) {
        const std::optional<QString> ww = Wagwoord(venster, taal, ins);
        if (!ww)
            return {false, TaalTeks(taal, "Die toets is gekanselleer.", "The test was cancelled.")};
        g.wagwoord = *ww;
    }
    const Uitslag u = Voer(venster, taal,
                           TaalTeks(taal, "Toets die verbinding met %1 ...", "Testing the connection to %1 ...")
                               .arg(Bediener(ins)),
                           g);
    if (!u.geslaag()) {
        // Only a refused sign-on drops the held password, so the next test or sign-on asks again;
        // any other failure keeps it.
        if (u.kode == CURLE_LOGIN_DENIED)
            wagwoorde().remove(Sleutel(ins));
        return {false, Beskryf(u, ins, taal)};
    }
    QString teks = TaalTeks(taal, "Die verbinding met die pos-bediener %1 werk", "The connection to the mail server %1 works")
                       .arg(Bediener(ins));
    switch (ins.sekuriteit) {
    case Sekuriteit::StartTls: teks += TaalTeks(taal, ", beveilig met STARTTLS", ", protected by STARTTLS"); break;
    case Sekuriteit::Tls: teks += TaalTeks(taal, ", beveilig met TLS", ", protected by TLS"); break;
    case Sekuriteit::Geen: teks += TaalTeks(taal, ", sonder beveiliging", ", without protection"); break;
    }
    if (ins.gebruiker.isEmpty())
        teks += TaalTeks(taal, ", sonder aanmelding.", ", without sign-on.");
    else
        teks += TaalTeks(taal, "; aangemeld as %1.", "; signed on as %1.").arg(ins.gebruiker);
    return {true, teks};
}

// --- session -----------------------------------------------------------------

Sessie::~Sessie() = default;

void Sessie::SignOn()
{
    // The id is cleared first, so a SignOn that throws leaves no open session and every message of
    // an earlier session is refused.
    m_id = 0;
    if (!instellingsDb)
        gooi(mapAanmeldFout, TaalTeks(taal, "Geen pos-instellings nie.", "No mail settings."));
    try {
        // Any std::exception while reading the settings becomes a Fout with mapAanmeldFout.
        m_ins = LeesInstellings(*instellingsDb);
    } catch (const std::exception &) {
        gooi(mapAanmeldFout, TaalTeks(taal, "Die pos-instellings (tabel Epos in Tdd07.mdb) kan nie gelees word nie.",
                                      "The mail settings (table Epos in Tdd07.mdb) cannot be read."));
    }
    if (m_ins.gasheer.isEmpty())
        gooi(mapAanmeldFout,
             TaalTeks(taal, "Geen pos-bediener is nog opgestel nie: stel dit op met die knoppie \"Bediener\" of "
                            "\"Pos-instellings\".",
                      "No mail server has been set up yet: set it up with the button \"Server\" or \"Mail settings\"."));
    if (const QString f = BedienerFout(m_ins, taal); !f.isEmpty())
        gooi(mapAanmeldFout, f);
    if (!IsAdres(m_ins.sender))
        gooi(mapAanmeldFout, TaalTeks(taal, "Die pos-instellings gee geen geldige sender-adres nie.",
                                      "The mail settings give no valid sender address."));
    m_sleutel = Sleutel(m_ins);
    // A password is needed only with a user name, and nothing is asked when one is already held
    // for this key.
    if (!m_ins.gebruiker.isEmpty() && !wagwoorde().contains(m_sleutel)) {
        // With LogonUI off the user may not be asked, so a missing password makes the sign-on fail
        // here.
        if (!LogonUI)
            gooi(mapAanmeldFout,
                 TaalTeks(taal, "Aanmelding by die pos-bediener het misluk.", "Sign-on to the mail server failed."));
        // Wagwoord holds the password it returns; the session later reads it back through
        // m_sleutel.
        if (!Wagwoord(m_venster, taal, m_ins))
            gooi(mapGebruikerKanselleer, TaalTeks(taal, "Die aanmelding is gekanselleer.", "The sign-on was cancelled."));
    }
    // Each successful sign-on takes the next number of the counter, 1 and then 2 after a second
    // SignOn, so a Boodskap still holding 1 is refused.
    m_id = ++laasteId();
}

void Sessie::SignOff()
{
    // Only the id is cleared; the held password stays for later sessions.
    m_id = 0;
}

QString Sessie::wagwoord() const
{
    return wagwoorde().value(m_sleutel);
}

void Sessie::vergeetWagwoord()
{
    wagwoorde().remove(m_sleutel);
}

// --- message -----------------------------------------------------------------

void Boodskap::Compose()
{
    // SessionID must be non-zero and equal to the session's current id.
    if (SessionID == 0 || SessionID != m_sessie.SessionID())
        gooi(mapOngeldigeSessie, TaalTeks(m_sessie.taal, "Geen pos-sessie nie.", "No mail session."));
    RecipDisplayName.clear();
    RecipAddress.clear();
    MsgSubject.clear();
    MsgNoteText.clear();
    AttachmentIndex = 0;
    m_aanhegsels.clear();
    // Clearing m_opgelos makes Send check the new recipient again.
    m_opgelos = false;
}

void Boodskap::setAttachmentPathName(const QString &pad)
{
    // Only indexes 0 to 99 are taken.
    if (AttachmentIndex < 0 || AttachmentIndex > 99)
        gooi(mapTeVeelLeers, TaalTeks(m_sessie.taal, "Ongeldige aanhegsel.", "Invalid attachment."));
    // The list grows with empty paths up to the index: index 2 on an empty list gives three
    // entries, and mime() skips the empty ones.
    while (m_aanhegsels.size() <= AttachmentIndex)
        m_aanhegsels << QString();
    m_aanhegsels[AttachmentIndex] = pad;
}

QString Boodskap::AttachmentPathName() const
{
    return AttachmentIndex >= 0 && AttachmentIndex < m_aanhegsels.size() ? m_aanhegsels[AttachmentIndex] : QString();
}

void Boodskap::ResolveName()
{
    if (SessionID == 0 || SessionID != m_sessie.SessionID())
        gooi(mapOngeldigeSessie, TaalTeks(m_sessie.taal, "Geen pos-sessie nie.", "No mail session."));
    const QString a = RecipAddress.trimmed();
    // The address is checked trimmed, but the failure text shows it as it was given.
    if (!IsAdres(a))
        gooi(mapOnbekendeOntvanger,
             TaalTeks(m_sessie.taal, "Onbekende ontvanger: \"%1\"", "Unknown recipient: \"%1\"").arg(RecipAddress));
    m_opgelos = true;
}

QByteArray Boodskap::mime() const
{
    const Instellings &ins = m_sessie.instellings();
    Brief b;
    b.vanNaam = ins.senderNaam;
    b.van = ins.sender;
    b.aan = RecipAddress.trimmed();
    b.onderwerp = MsgSubject;
    b.teks = MsgNoteText;
    // Every attachment file is read whole here, and one that cannot be opened throws before any
    // MIME text exists. Only the file name, without its folders, goes out.
    for (const QString &pad : m_aanhegsels) {
        if (pad.isEmpty())
            continue;
        QFile f(pad);
        if (!f.open(QIODevice::ReadOnly))
            gooi(mapAanhegselOntbreek, TaalTeks(m_sessie.taal, "Die aanhegsel %1 kan nie gelees word nie.",
                                                "The attachment %1 cannot be read.")
                                           .arg(pad));
        b.aanhegsels << Aanhegsel{QFileInfo(pad).fileName(), f.readAll()};
    }
    return Mime(b);
}

void Boodskap::Send(bool)
{
    const int taal = m_sessie.taal;
    if (SessionID == 0 || SessionID != m_sessie.SessionID())
        gooi(mapOngeldigeSessie, TaalTeks(taal, "Geen pos-sessie nie.", "No mail session."));
    // An unresolved recipient is checked now, so a bad address throws mapOnbekendeOntvanger before
    // anything connects.
    if (!m_opgelos)
        ResolveName();
    const Instellings &ins = m_sessie.instellings();
    const QString aan = RecipAddress.trimmed();
    Gesprek g;
    g.ins = ins;
    g.wagwoord = m_sessie.wagwoord();
    g.van = ins.sender.toUtf8();
    g.aan = {aan.toUtf8()};
    g.data = mime(); // the attachments are read here, before anything goes out
    // A sender or recipient outside ASCII makes Praat first learn whether the server offers
    // SMTPUTF8.
    g.vereisSmtpUtf8 = NieAscii(ins.sender) || NieAscii(aan);
    const Uitslag u = Voer(m_sessie.venster(), taal,
                           TaalTeks(taal, "Stuur pos aan %1 ...", "Sending mail to %1 ...").arg(aan), g);
    if (u.geslaag())
        return;
    if (u.gekanselleer)
        gooi(mapGebruikerKanselleer, Beskryf(u, ins, taal));
    // The text names the recipient when it is the address outside ASCII, otherwise the sender.
    if (u.geenSmtpUtf8)
        gooi(mapOnbekendeOntvanger,
             TaalTeks(taal, "Die adres \"%1\" bevat karakters buite ASCII en kan nie gestuur word nie: %2",
                      "The address \"%1\" holds characters outside ASCII and cannot be sent: %2")
                 .arg(NieAscii(aan) ? aan : ins.sender, Beskryf(u, ins, taal)));
    if (u.kode == CURLE_LOGIN_DENIED) {
        m_sessie.vergeetWagwoord();
        gooi(mapAanmeldFout, Beskryf(u, ins, taal));
    }
    gooi(mapMislukking, Beskryf(u, ins, taal));
}

} // namespace mail
