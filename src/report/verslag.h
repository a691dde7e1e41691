#pragma once
// Pieces that every report page uses: the head line and the two logos.

#include <QDateTime>
#include <QImage>
#include <QString>

namespace printdoc {
class Dokument;
}

namespace report {

// "TD Atletiek" (English "TD Athletics"), 18 blanks, "Datum: " ("Date: ")
// and the date and time as "dd/MM/yyyy   HH:mm"; no line end of its own.
QString VerslagKop(int taal, const QDateTime &tyd);
// The same in gTaal, now.
QString VerslagKop();
// The head line as the reports write it with SkryfTeks: VerslagKop in gTaal,
// now, ending in its own line feed.
QString VerslagKopReel();

// The two logos at the top of the page, each 3.0 x 3.0 cm at 0.1 cm from
// the top: the own logo (Own.bmp, gEieLogoPad) at eieLinks when eieLogo is
// set, then the window's logo picture ImgLogo1 at vensterLinks (such as
// "14.0cm"). A logo file that is missing or cannot be read, or a null
// picture, is left out and the report goes on.
void KopLogos(printdoc::Dokument &vsp, const QImage &imgLogo1, const QString &vensterLinks, bool eieLogo = true,
              const QString &eieLinks = QStringLiteral("4.0cm"));

} // namespace report
