#pragma once
// The text of a mail message as it goes out: headers by the mail standards
// (long or non-ASCII header texts as encoded words of at most 75
// characters on folded lines, file names as RFC 2231 parameters), a UTF-8
// body and attachments, all in base64 with CR LF line ends.

#include <QByteArray>
#include <QList>
#include <QString>

namespace mail {

struct Aanhegsel {
    QString naam;       // the file name the recipient sees
    QByteArray inhoud;
};

struct Brief {
    QString vanNaam;    // shown with the From address; may be empty
    QString van;        // the From address
    QString aan;        // the To address
    QString onderwerp;
    QString teks;       // the body; its line ends become CR LF
    QList<Aanhegsel> aanhegsels;
};

QByteArray Mime(const Brief &b);

// One header field, folded: "Naam: waarde" and CR LF. Printable ASCII
// stays as it is (folded at blanks), anything else becomes encoded words.
QByteArray KopVeld(const QByteArray &naam, const QString &waarde);

} // namespace mail
