#pragma once
// The stickers tab: the sticker layout grid and its preview, the athlete
// list of the selected team with its marks.

#include "app/blad.h"

class QPushButton;
class QGroupBox;
namespace grid { class Grid; }

class PlakkerBlad : public Blad {
    Q_OBJECT
public:
    explicit PlakkerBlad(HoofVenster &venster);

    grid::Grid *flxPlak = nullptr;  // nine layout rows, value in column 2
    grid::Grid *flxAplk = nullptr;  // athletes of the team, mark in column 2
    QPushButton *cmdPMerk = nullptr;
    QGroupBox *FraPlUitleg = nullptr;

    // Writes the first row of Measure into column 2 of flxPlak.
    void LaaiUitleg();
    // Checks the layout values and redraws the preview.
    void PlUitleg();
    // The caption of a list without marks.
    void HerstelMerkKnoppie();
};
