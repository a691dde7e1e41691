#pragma once
// The draw tab: the item list with its marks and the current item, the
// draw grid of the current item, the lanes per heat, the three draw
// methods, drawing and storing all marked items, and sorting, storing and
// deleting in the draw grid.

#include "app/blad.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
namespace grid { class Grid; }

class LotingBlad : public Blad {
    Q_OBJECT
public:
    explicit LotingBlad(HoofVenster &venster);

    grid::Grid *flxILys = nullptr;   // the item list
    grid::Grid *flxAtlete = nullptr; // the draw grid
    QLineEdit *txtBane = nullptr;
    QCheckBox *chkForseer = nullptr;
    QCheckBox *chkVlak = nullptr;
    QPushButton *cmdAtlete = nullptr;
    QPushButton *cmdMerk = nullptr;
    std::array<QRadioButton *, 3> optMetode{};
    QProgressBar *pbarLoot = nullptr;
    std::array<QGroupBox *, 2> FraTipe{};
    QLabel *lblAantal = nullptr;

    // The lanes per heat of the item being loaded (gItemTipe set first).
    void KryBane();
    // Loads the item of item-list row HuidigeItemRy into the draw grid.
    void LeesLoting();
    // Seeds the draw's random numbers from the clock (the load).
    void SaaiToeval();
};
