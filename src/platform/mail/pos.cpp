#include "platform/mail/pos.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QInputDialog>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <curl/curl.h>

namespace mail {

namespace {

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

int gKoppelTyd = 15;
int gTotaleTyd = 120;

QString T(int taal, const char *afr, const char *eng)
{
    return QString::fromUtf8(taal != 0 ? eng : afr);
}

[[noreturn]] void gooi(int nommer, const QString &teks)
{
    throw Fout{nommer, teks};
}

bool isAdres(const QString &a)
{
    static const QRegularExpression re(
        QStringLiteral("^[^\\s@<>(),;:\"\\[\\]\\\\]+@[^\\s@<>(),;:\"\\[\\]\\\\]+$"));
    for (const QChar c : a)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return re.match(a).hasMatch();
}

bool isLoopback(const QString &gasheer)
{
    const QString h = gasheer.toLower();
    return h == QLatin1String("localhost") || h.startsWith(QLatin1String("127.")) || h == QLatin1String("::1") ||
           h == QLatin1String("[::1]");
}

QByteArray base64Reels(const QByteArray &data)
{
    const QByteArray b = data.toBase64();
    QByteArray uit;
    for (qsizetype i = 0; i < b.size(); i += 76) {
        uit += b.mid(i, 76);
        uit += "\r\n";
    }
    return uit;
}

// A header value: plain ASCII as it is, anything else as an encoded word.
// Line breaks never reach a header.
QByteArray kopWaarde(QString s)
{
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    bool ascii = true;
    for (const QChar c : s)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (ascii)
        return s.toLatin1();
    return "=?UTF-8?B?" + s.toUtf8().toBase64() + "?=";
}

// Line ends of a mail body are CR LF.
QString CrLf(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s;
}

struct Leser {
    QByteArray data;
    qsizetype pos = 0;
};

size_t lees(char *buf, size_t size, size_t n, void *user)
{
    auto *l = static_cast<Leser *>(user);
    const qsizetype kan = qsizetype(size * n);
    const qsizetype gee = std::min(kan, l->data.size() - l->pos);
    if (gee <= 0)
        return 0;
    memcpy(buf, l->data.constData() + l->pos, size_t(gee));
    l->pos += gee;
    return size_t(gee);
}

} // namespace

void stelWagwoordVraer(WagwoordVraer v) { vraer() = std::move(v); }
void VergeetWagwoorde() { wagwoorde().clear(); }
void stelTydperke(int koppel, int totaal)
{
    gKoppelTyd = koppel;
    gTotaleTyd = totaal;
}

// --- settings ----------------------------------------------------------------

void MaakTabel(db::Database &db)
{
    db.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Epos (Gasheer TEXT COLLATE NOCASE, Poort INTEGER, Sender TEXT COLLATE NOCASE, "
        "Gebruiker TEXT COLLATE NOCASE)"));
}

Instellings LeesInstellings(db::Database &db)
{
    MaakTabel(db);
    Instellings ins;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Epos"));
    if (rs->recordCount() == 0)
        return ins;
    rs->moveFirst();
    ins.gasheer = rs->text(QStringLiteral("Gasheer")).trimmed();
    ins.poort = int(rs->integer(QStringLiteral("Poort")));
    if (ins.poort <= 0 || ins.poort > 65535)
        ins.poort = 25;
    ins.sender = rs->text(QStringLiteral("Sender")).trimmed();
    ins.gebruiker = rs->text(QStringLiteral("Gebruiker")).trimmed();
    return ins;
}

void StoorInstellings(db::Database &db, const Instellings &ins)
{
    MaakTabel(db);
    db::Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM Epos"));
    db.execute(QStringLiteral("INSERT INTO Epos (Gasheer, Poort, Sender, Gebruiker) VALUES (?,?,?,?)"),
               {ins.gasheer, ins.poort, ins.sender, ins.gebruiker});
    t.commit();
}

// --- session -----------------------------------------------------------------

Sessie::~Sessie() = default;

void Sessie::SignOn()
{
    m_id = 0;
    if (!instellingsDb)
        gooi(mapAanmeldFout, T(taal, "Geen pos-instellings nie.", "No mail settings."));
    try {
        m_ins = LeesInstellings(*instellingsDb);
    } catch (const std::exception &) {
        gooi(mapAanmeldFout, T(taal, "Die pos-instellings (tabel Epos in Tdd07.mdb) kan nie gelees word nie.",
                               "The mail settings (table Epos in Tdd07.mdb) cannot be read."));
    }
    if (m_ins.gasheer.isEmpty())
        gooi(mapAanmeldFout, T(taal, "Geen pos-bediener is in die pos-instellings (tabel Epos in Tdd07.mdb) gegee nie.",
                               "No mail server is given in the mail settings (table Epos in Tdd07.mdb)."));
    if (!isAdres(m_ins.sender))
        gooi(mapAanmeldFout,
             T(taal, "Die pos-instellings (tabel Epos in Tdd07.mdb) gee geen geldige sender-adres nie.",
               "The mail settings (table Epos in Tdd07.mdb) give no valid sender address."));
    m_sleutel = m_ins.gebruiker + QLatin1Char('@') + m_ins.gasheer + QLatin1Char(':') + QString::number(m_ins.poort);
    if (!m_ins.gebruiker.isEmpty() && !wagwoorde().contains(m_sleutel)) {
        if (!LogonUI)
            gooi(mapAanmeldFout, T(taal, "Aanmelding by die pos-bediener het misluk.", "Sign-on to the mail server failed."));
        std::optional<QString> ww;
        if (vraer()) {
            ww = vraer()(m_venster, m_ins.gebruiker, m_ins.gasheer);
        } else {
            bool ok = false;
            const QString s = QInputDialog::getText(
                m_venster, T(taal, "Pos-bediener", "Mail server"),
                T(taal, "Wagwoord vir %1 by %2:", "Password for %1 at %2:").arg(m_ins.gebruiker, m_ins.gasheer),
                QLineEdit::Password, QString(), &ok);
            if (ok)
                ww = s;
        }
        if (!ww)
            gooi(mapGebruikerKanselleer, T(taal, "Die aanmelding is gekanselleer.", "The sign-on was cancelled."));
        wagwoorde().insert(m_sleutel, *ww);
    }
    m_id = ++laasteId();
}

void Sessie::SignOff()
{
    m_id = 0;
}

QString Sessie::wagwoord() const
{
    return wagwoorde().value(m_sleutel);
}

// --- message -----------------------------------------------------------------

void Boodskap::Compose()
{
    if (SessionID == 0 || SessionID != m_sessie.SessionID())
        gooi(mapOngeldigeSessie, T(m_sessie.taal, "Geen pos-sessie nie.", "No mail session."));
    RecipDisplayName.clear();
    RecipAddress.clear();
    MsgSubject.clear();
    MsgNoteText.clear();
    AttachmentIndex = 0;
    m_aanhegsels.clear();
    m_opgelos = false;
}

void Boodskap::setAttachmentPathName(const QString &pad)
{
    if (AttachmentIndex < 0 || AttachmentIndex > 99)
        gooi(mapTeVeelLeers, T(m_sessie.taal, "Ongeldige aanhegsel.", "Invalid attachment."));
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
        gooi(mapOngeldigeSessie, T(m_sessie.taal, "Geen pos-sessie nie.", "No mail session."));
    const QString a = RecipAddress.trimmed();
    if (!isAdres(a))
        gooi(mapOnbekendeOntvanger,
             T(m_sessie.taal, "Onbekende ontvanger: \"%1\"", "Unknown recipient: \"%1\"").arg(RecipAddress));
    m_opgelos = true;
}

QByteArray Boodskap::mime() const
{
    const Instellings &ins = m_sessie.instellings();
    QByteArray m;
    m += "From: " + ins.sender.toUtf8() + "\r\n";
    m += "To: " + RecipAddress.trimmed().toUtf8() + "\r\n";
    m += "Subject: " + kopWaarde(MsgSubject) + "\r\n";
    m += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    const QString domein = ins.sender.section(QLatin1Char('@'), 1);
    m += "Message-ID: <" + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + "." +
         QByteArray::number(QRandomGenerator::global()->generate64(), 16) + "@" + domein.toUtf8() + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    QStringList leers;
    for (const QString &a : m_aanhegsels)
        if (!a.isEmpty())
            leers << a;
    const QByteArray teks = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
                            base64Reels(CrLf(MsgNoteText).toUtf8());
    if (leers.isEmpty()) {
        m += teks;
        return m;
    }
    const QByteArray grens = "=_td_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    m += "Content-Type: multipart/mixed; boundary=\"" + grens + "\"\r\n\r\n";
    m += "--" + grens + "\r\n" + teks;
    for (const QString &pad : leers) {
        QFile f(pad);
        QByteArray inhoud;
        if (f.open(QIODevice::ReadOnly))
            inhoud = f.readAll();
        const QString naam = QFileInfo(pad).fileName();
        m += "--" + grens + "\r\n";
        m += "Content-Type: application/octet-stream; name=\"" + kopWaarde(naam) + "\"\r\n";
        m += "Content-Transfer-Encoding: base64\r\n";
        m += "Content-Disposition: attachment; filename=\"" + kopWaarde(naam) + "\"\r\n\r\n";
        m += base64Reels(inhoud);
    }
    m += "--" + grens + "--\r\n";
    return m;
}

void Boodskap::Send(bool)
{
    const int taal = m_sessie.taal;
    if (SessionID == 0 || SessionID != m_sessie.SessionID())
        gooi(mapOngeldigeSessie, T(taal, "Geen pos-sessie nie.", "No mail session."));
    if (!m_opgelos)
        ResolveName();
    for (const QString &pad : m_aanhegsels) {
        if (pad.isEmpty())
            continue;
        QFile f(pad);
        if (!f.open(QIODevice::ReadOnly))
            gooi(mapAanhegselOntbreek,
                 T(taal, "Die aanhegsel %1 kan nie gelees word nie.", "The attachment %1 cannot be read.").arg(pad));
    }
    const Instellings &ins = m_sessie.instellings();

    CURL *e = curl_easy_init();
    if (!e)
        gooi(mapMislukking, T(taal, "Die pos kan nie begin word nie.", "Mail cannot be started."));
    Leser leser{mime(), 0};
    char foutBuf[CURL_ERROR_SIZE] = {0};
    QString gasheer = ins.gasheer;
    if (gasheer.contains(QLatin1Char(':')) && !gasheer.startsWith(QLatin1Char('[')))
        gasheer = QLatin1Char('[') + gasheer + QLatin1Char(']');
    const QByteArray url = (ins.poort == 465 ? QByteArray("smtps://") : QByteArray("smtp://")) + gasheer.toUtf8() +
                           ":" + QByteArray::number(ins.poort);
    const QByteArray van = "<" + ins.sender.toUtf8() + ">";
    const QByteArray aan = "<" + RecipAddress.trimmed().toUtf8() + ">";
    const QByteArray gebruiker = ins.gebruiker.toUtf8();
    QByteArray ww = m_sessie.wagwoord().toUtf8();
    curl_slist *ontvangers = curl_slist_append(nullptr, aan.constData());
    curl_easy_setopt(e, CURLOPT_URL, url.constData());
    curl_easy_setopt(e, CURLOPT_MAIL_FROM, van.constData());
    curl_easy_setopt(e, CURLOPT_MAIL_RCPT, ontvangers);
    curl_easy_setopt(e, CURLOPT_READFUNCTION, lees);
    curl_easy_setopt(e, CURLOPT_READDATA, &leser);
    curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, curl_off_t(leser.data.size()));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, foutBuf);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, long(gKoppelTyd));
    curl_easy_setopt(e, CURLOPT_TIMEOUT, long(gTotaleTyd));
    // A password never travels in the clear beyond this machine.
    const bool metWagwoord = !ins.gebruiker.isEmpty();
    curl_easy_setopt(e, CURLOPT_USE_SSL,
                     (metWagwoord && !isLoopback(ins.gasheer)) ? long(CURLUSESSL_ALL) : long(CURLUSESSL_TRY));
    if (metWagwoord) {
        curl_easy_setopt(e, CURLOPT_USERNAME, gebruiker.constData());
        curl_easy_setopt(e, CURLOPT_PASSWORD, ww.constData());
    }

    // Run the transfer while the window keeps painting (no user input).
    CURLcode res = CURLE_OK;
    CURLM *mh = curl_multi_init();
    curl_multi_add_handle(mh, e);
    int loop = 1;
    while (loop) {
        if (curl_multi_perform(mh, &loop) != CURLM_OK)
            break;
        if (!loop)
            break;
        int fds = 0;
        curl_multi_poll(mh, nullptr, 0, 50, &fds);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    int oor = 0;
    while (CURLMsg *msg = curl_multi_info_read(mh, &oor))
        if (msg->msg == CURLMSG_DONE)
            res = msg->data.result;
    curl_multi_remove_handle(mh, e);
    curl_multi_cleanup(mh);
    curl_easy_cleanup(e);
    curl_slist_free_all(ontvangers);
    ww.fill('\0');

    if (res == CURLE_OK)
        return;
    QString oorsaak = QString::fromUtf8(curl_easy_strerror(res));
    if (foutBuf[0])
        oorsaak += QStringLiteral(": ") + QString::fromUtf8(foutBuf).trimmed();
    const QString bediener = ins.gasheer + QLatin1Char(':') + QString::number(ins.poort);
    if (res == CURLE_LOGIN_DENIED) {
        wagwoorde().remove(ins.gebruiker + QLatin1Char('@') + ins.gasheer + QLatin1Char(':') + QString::number(ins.poort));
        gooi(mapAanmeldFout, T(taal, "Die pos-bediener %1 het die aanmelding geweier (%2).",
                               "The mail server %1 refused the sign-on (%2).").arg(bediener, oorsaak));
    }
    if (res == CURLE_COULDNT_CONNECT || res == CURLE_COULDNT_RESOLVE_HOST || res == CURLE_OPERATION_TIMEDOUT)
        gooi(mapMislukking, T(taal, "Die pos-bediener %1 kan nie bereik word nie (%2).",
                              "The mail server %1 cannot be reached (%2).").arg(bediener, oorsaak));
    gooi(mapMislukking, T(taal, "Die pos-bediener %1 het die boodskap nie aanvaar nie (%2).",
                          "The mail server %1 did not accept the message (%2).").arg(bediener, oorsaak));
}

} // namespace mail
