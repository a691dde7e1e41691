#pragma once
// The page model of the print document: pages of text lines and tables at
// fixed positions, and pictures, each held once. The layout fills it once
// as the reports write (dokument.cpp); painting (teken.h) and the ODF export
// (odfuitvoer.h) read it.

#include "platform/printdoc/dokument.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <vector>

namespace printdoc {

struct Bladsy {
    bool landskap = false;
    int bo = 1440, onder = 720; // margins of the page, twips
    bool inhoud = false;        // something stands on the page
    bool vloei = false;         // a line or table stands on it
    double y = 1440;            // where the next line or table goes
    QList<Element> elemente;    // in the order written
    QList<Prent> prente;        // Prent::nommer indexes BladsyModel::beelde

    QSizeF grootte() const;
    double limiet() const { return grootte().height() - onder; }
};

struct BladsyModel {
    std::vector<Bladsy> bladsye;
    QList<QImage> beelde; // every picture once
};

// The part of a picture's box that it covers, scaled to fit the box with its
// proportions and centred in it.
QRectF PrentVlak(const Prent &p);

} // namespace printdoc
