#pragma once
// The draw tab's report font size (and, later, the sheets and the draw
// summary).

#include "app/blad.h"

class QComboBox;

class VelBlad : public Blad {
    Q_OBJECT
public:
    explicit VelBlad(HoofVenster &venster);
    QComboBox *cmbFomt = nullptr;
    // The font sizes 12 down to 6 in steps of 0.5, with 8 selected.
    void VulFontGroottes();
};
