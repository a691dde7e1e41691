#include "report/verslag.h"

#include "data/globaal.h"
#include "platform/printdoc/dokument.h"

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

void KopLogos(printdoc::Dokument &vsp, const QImage &imgLogo1, const QString &vensterLinks, bool eieLogo,
              const QString &eieLinks)
{
    const QString bo = QStringLiteral("0.1cm"), maat = QStringLiteral("3.0cm");
    if (eieLogo && !G().gEieLogoPad.isEmpty()) {
        QImageReader leser(G().gEieLogoPad);
        const QImage eie = leser.read();
        if (!eie.isNull())
            vsp.TekenPrent(eie, eieLinks, bo, maat, maat, 10);
    }
    if (!imgLogo1.isNull())
        vsp.TekenPrent(imgLogo1, vensterLinks, bo, maat, maat, 10);
}

} // namespace report
