#pragma once
// The draw tab's card options and card buttons.

#include "app/blad.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QRadioButton;

class KaartBlad : public Blad {
    Q_OBJECT
public:
    explicit KaartBlad(HoofVenster &venster);

    QGroupBox *fraKaart = nullptr;
    QCheckBox *chkWind = nullptr;    // "Windmeter" / "Wind meter"
    QCheckBox *chkRondte = nullptr;  // "Rondteteller" / "Lap counter"
    QCheckBox *chkUitslag = nullptr; // "Uitslag area" / "Result area"
    QCheckBox *chkOnder = nullptr;   // "Sertifseer" / "Certify"
    QCheckBox *chkKombi = nullptr;   // "Kombineer lopies" / "Combine heats"
    QCheckBox *chkLogo = nullptr;    // "Eie Logo" / "Own Lopgo"
    QCheckBox *chkBlkLeeg = nullptr;
    QCheckBox *chkBlanko = nullptr;
    std::array<QRadioButton *, 2> OptUitleg{};

    // The card options that the window's load sets.
    void StelBeginOpsies();
};
