#include "cards/kaarte.h"

#include "app/venster.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

KaartBlad::KaartBlad(HoofVenster &venster) : Blad(venster)
{
    fraKaart = Noem(new QGroupBox(T(" Kaarte ", " Cards "), w.blad(2)), QStringLiteral("fraKaart"));
    Plaas(fraKaart, 12600, 4500, 2880, 3300);
    auto *lay = new QVBoxLayout(fraKaart);
    lay->setContentsMargins(6, 2, 6, 2);
    lay->setSpacing(0);
    auto chk = [&](const char *naam, const char *afr, const char *eng, bool aan) {
        auto *c = Noem(new QCheckBox(T(afr, eng), fraKaart), QString::fromLatin1(naam));
        c->setChecked(aan);
        lay->addWidget(c);
        return c;
    };
    chkWind = chk("chkWind", "Windmeter", "Wind meter", false);
    chkRondte = chk("chkRondte", "Rondteteller", "Lap counter", false);
    chkUitslag = chk("chkUitslag", "Uitslag area", "Result area", true);
    chkOnder = chk("chkOnder", "Sertifseer", "Certify", false);
    chkKombi = chk("chkKombi", "Kombineer lopies", "Combine heats", true);
    chkLogo = chk("chkLogo", "Eie Logo", "Own Lopgo", true);
    chkBlkLeeg = chk("chkBlkLeeg", "Blanko leë bane", "Blank empty lanes", true);
    chkBlanko = chk("chkBlanko", "Blanko kaarte", "Blank cards", false);
    for (int i = 0; i < 2; ++i) {
        OptUitleg[i] = Noem(new QRadioButton(i == 0 ? T("Een kolom", "One column") : T("Twee kolomme", "Two columns"), fraKaart),
                            QStringLiteral("OptUitleg(%1)").arg(i));
        lay->addWidget(OptUitleg[i]);
    }
    OptUitleg[1]->setChecked(true);
}

void KaartBlad::StelBeginOpsies()
{
    chkWind->setChecked(false);
    chkRondte->setChecked(false);
    chkUitslag->setChecked(true);
    chkOnder->setChecked(false);
    chkKombi->setChecked(true);
}
