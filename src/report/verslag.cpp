/*
 * Builds the report head line and draws the logos at the top of the page. The head line is the
 * title, 18 spaces, and the date and time, in the language given or in gTaal now. The own logo is
 * read through a cache, so a report can draw it on every page without reading the file each time.
 */
#include "report/verslag.h"

#include "data/globaal.h"
#include "platform/printdoc/dokument.h"

#include <QFileInfo>
#include <QImageReader>

namespace report {

QString VerslagKop(int taal, const QDateTime &tyd)
{
    const bool en = taal != 0;
    return (en ? QStringLiteral("TD Athletics") : QStringLiteral("TD Atletiek")) + QString(18, QLatin1Char(' ')) +
           (en ? QStringLiteral("Date: ") : QStringLiteral("Datum: ")) +
           tyd.toString(QStringLiteral("dd/MM/yyyy   HH:mm"));
}

QString VerslagKop()
{
    return VerslagKop(G().gTaal, QDateTime::currentDateTime());
}

QString VerslagKopReel()
{
    return VerslagKop() + QLatin1Char('\n');
}

namespace {

// The own logo, read once while its file stays the same: a report draws it
// on every page.
QImage EieLogo(const QString &pad)
{
    static QString gelees;
    static QDateTime tyd;
    static qint64 grootte = -1;
    static QImage logo;
    const QFileInfo leer(pad);
    // The file is read again when the path, its modification time or its size changes. A failed
    // read caches a null image, which KopLogos skips.
    if (pad != gelees || leer.lastModified() != tyd || leer.size() != grootte) {
        QImageReader leser(pad);
        logo = leser.read();
        gelees = pad;
        tyd = leer.lastModified();
        grootte = leer.size();
    }
    return logo;
}

} // namespace

void KopLogos(printdoc::Dokument &vsp, const QImage &imgLogo1, const QString &vensterLinks, bool eieLogo,
              const QString &eieLinks)
{
    const QString bo = QStringLiteral("0.1cm"), maat = QStringLiteral("3.0cm");
    if (eieLogo && !G().gEieLogoPad.isEmpty()) {
        const QImage eie = EieLogo(G().gEieLogoPad);
        if (!eie.isNull())
            vsp.TekenPrent(eie, eieLinks, bo, maat, maat, 10);
    }
    if (!imgLogo1.isNull())
        vsp.TekenPrent(imgLogo1, vensterLinks, bo, maat, maat, 10);
}

} // namespace report
