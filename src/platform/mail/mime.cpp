#include "platform/mail/mime.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QUrl>

namespace mail {

namespace {

constexpr int kReel = 78;   // the line length to fold at
constexpr int kWoord = 75;  // the longest encoded word

bool DrukbaarAscii(const QString &s)
{
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
            return false;
    return true;
}

QString EenReel(QString s)
{
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

// The text in whole characters (a surrogate pair stays together).
QStringList Karakters(const QString &s)
{
    QStringList k;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            k << s.mid(i, 2);
            ++i;
        } else {
            k << QString(s[i]);
        }
    }
    return k;
}

qsizetype WoordLengte(qsizetype grepe) { return 12 + 4 * ((grepe + 2) / 3); }

// Encoded words, each on a line of its own after the first: `begin` is the
// length of the line in front of the first word.
QList<QByteArray> EnkodeerWoorde(const QString &s, qsizetype begin)
{
    QList<QByteArray> woorde;
    QByteArray stuk;
    qsizetype ruimte = std::min<qsizetype>(kWoord, 76 - begin);
    for (const QString &k : Karakters(s)) {
        const QByteArray b = k.toUtf8();
        if (!stuk.isEmpty() && WoordLengte(stuk.size() + b.size()) > ruimte) {
            woorde << "=?UTF-8?B?" + stuk.toBase64() + "?=";
            stuk.clear();
            ruimte = kWoord;
        }
        stuk += b;
    }
    if (!stuk.isEmpty() || woorde.isEmpty())
        woorde << "=?UTF-8?B?" + stuk.toBase64() + "?=";
    return woorde;
}

// Printable ASCII folded before a blank where a line grows past 78.
QByteArray VouAscii(const QByteArray &kop, const QByteArray &waarde)
{
    QByteArray uit = kop;
    qsizetype reel = kop.size();
    qsizetype i = 0;
    while (i < waarde.size()) {
        // The next piece: up to (not including) the blank after the next word.
        qsizetype j = i;
        if (waarde[j] == ' ')
            ++j;
        while (j < waarde.size() && waarde[j] != ' ')
            ++j;
        const QByteArray stuk = waarde.mid(i, j - i);
        if (reel + stuk.size() > kReel && reel > 1 && stuk.startsWith(' ')) {
            uit += "\r\n";
            reel = 0;
        }
        uit += stuk;
        reel += stuk.size();
        i = j;
    }
    return uit + "\r\n";
}

QByteArray Aanhalings(const QString &s)
{
    QByteArray b = s.toLatin1();
    b.replace("\\", "\\\\");
    b.replace("\"", "\\\"");
    return "\"" + b + "\"";
}

// A MIME parameter: a short printable ASCII value in quotes, anything else
// in the RFC 2231 form (UTF-8, percent-encoded, in numbered parts).
QList<QByteArray> Parameter(const QByteArray &naam, const QString &waarde)
{
    const QString s = EenReel(waarde);
    if (DrukbaarAscii(s) && s.size() <= 60)
        return {naam + "=" + Aanhalings(s)};
    static const QByteArray vry = "!#$&+-.^_`|~";
    QList<QByteArray> dele;
    QByteArray deel;
    for (const QString &k : Karakters(s)) {
        QByteArray e;
        for (const char c : k.toUtf8()) {
            const uchar u = uchar(c);
            if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || vry.contains(c))
                e += c;
            else
                e += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        }
        if (!deel.isEmpty() && deel.size() + e.size() > 54) {
            dele << deel;
            deel.clear();
        }
        deel += e;
    }
    dele << deel;
    if (dele.size() == 1)
        return {naam + "*=UTF-8''" + dele[0]};
    QList<QByteArray> uit;
    for (qsizetype i = 0; i < dele.size(); ++i)
        uit << naam + "*" + QByteArray::number(i) + "*=" + (i == 0 ? QByteArray("UTF-8''") : QByteArray()) + dele[i];
    return uit;
}

// A header with a value and parameters, each parameter on a line of its own.
QByteArray MetParameters(const QByteArray &kop, const QByteArray &waarde, const QList<QByteArray> &parameters)
{
    QByteArray uit = kop + ": " + waarde;
    for (const QByteArray &p : parameters)
        uit += ";\r\n " + p;
    return uit + "\r\n";
}

QByteArray Base64Reels(const QByteArray &data)
{
    const QByteArray b = data.toBase64();
    QByteArray uit;
    for (qsizetype i = 0; i < b.size(); i += 76)
        uit += b.mid(i, 76) + "\r\n";
    return uit;
}

QString CrLf(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s;
}

// "Naam <adres>", the name quoted or as encoded words; an address outside
// ASCII goes as UTF-8 (only to a server that offers SMTPUTF8).
QByteArray Adres(const QByteArray &kop, const QString &naam, const QString &adres)
{
    const QByteArray a = "<" + adres.toUtf8() + ">";
    const QString n = EenReel(naam).trimmed();
    if (n.isEmpty())
        return kop + ": " + adres.toUtf8() + "\r\n";
    if (DrukbaarAscii(n)) {
        static const QByteArray spesiaal = "()<>[]:;@\\,.\"";
        bool kaal = true;
        for (const char c : n.toLatin1())
            kaal = kaal && !spesiaal.contains(c);
        const QByteArray frase = kaal ? n.toLatin1() : Aanhalings(n);
        QByteArray uit = kop + ": " + frase;
        if (uit.size() + 1 + a.size() > kReel)
            uit += "\r\n";
        return uit + " " + a + "\r\n";
    }
    // Word by word: ASCII words stay as they are (quoted when they hold
    // specials), each run of words outside ASCII becomes encoded words, so
    // that the blanks between the words stay where they were.
    static const QByteArray spesiaal = "()<>[]:;@\\,.\"";
    QList<QByteArray> woorde;
    QString reeks;
    auto klaar = [&] {
        if (!reeks.isEmpty())
            woorde << EnkodeerWoorde(reeks, 1);
        reeks.clear();
    };
    for (const QString &w : n.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!DrukbaarAscii(w)) {
            reeks += (reeks.isEmpty() ? QString() : QStringLiteral(" ")) + w;
            continue;
        }
        klaar();
        bool kaal = true;
        for (const char c : w.toLatin1())
            kaal = kaal && !spesiaal.contains(c);
        woorde << (kaal ? w.toLatin1() : Aanhalings(w));
    }
    klaar();
    woorde << a;
    QByteArray uit = kop + ":";
    qsizetype reel = uit.size();
    for (const QByteArray &w : woorde) {
        if (reel + 1 + w.size() > kReel && reel > kop.size() + 1) {
            uit += "\r\n";
            reel = 0;
        }
        uit += " " + w;
        reel += 1 + w.size();
    }
    return uit + "\r\n";
}

} // namespace

QByteArray KopVeld(const QByteArray &naam, const QString &waarde)
{
    const QString s = EenReel(waarde);
    if (DrukbaarAscii(s))
        return VouAscii(naam + ": ", s.toLatin1());
    return naam + ": " + EnkodeerWoorde(s, naam.size() + 2).join("\r\n ") + "\r\n";
}

QByteArray Mime(const Brief &b)
{
    QByteArray m;
    m += Adres("From", b.vanNaam, b.van);
    m += Adres("To", QString(), b.aan);
    m += KopVeld("Subject", b.onderwerp);
    m += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    QByteArray domein = QUrl::toAce(b.van.section(QLatin1Char('@'), 1));
    if (domein.isEmpty())
        domein = "localhost";
    m += "Message-ID: <" + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + "." +
         QByteArray::number(QRandomGenerator::global()->generate64(), 16) + "@" + domein + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    const QByteArray teks = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
                            Base64Reels(CrLf(b.teks).toUtf8());
    if (b.aanhegsels.isEmpty())
        return m + teks;
    const QByteArray grens = "=_td_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    m += "Content-Type: multipart/mixed; boundary=\"" + grens + "\"\r\n\r\n";
    m += "--" + grens + "\r\n" + teks;
    for (const Aanhegsel &a : b.aanhegsels) {
        m += "--" + grens + "\r\n";
        m += MetParameters("Content-Type", "application/octet-stream", Parameter("name", a.naam));
        m += "Content-Transfer-Encoding: base64\r\n";
        m += MetParameters("Content-Disposition", "attachment", Parameter("filename", a.naam));
        m += "\r\n" + Base64Reels(a.inhoud);
    }
    m += "--" + grens + "--\r\n";
    return m;
}

} // namespace mail
