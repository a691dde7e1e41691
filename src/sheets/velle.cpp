#include "sheets/velle.h"

#include "app/venster.h"
#include "data/codes.h"
#include "data/globaal.h"

#include <QComboBox>
#include <QLabel>

VelBlad::VelBlad(HoofVenster &venster) : Blad(venster)
{
    auto *lbl = new QLabel(T("Font grootte", "Font size"), w.blad(2));
    Plaas(lbl, 12600, 7920, 1260, 255);
    cmbFomt = Noem(new QComboBox(w.blad(2)), QStringLiteral("cmbFomt"));
    Plaas(cmbFomt, 13920, 7860, 900, 315);
    connect(cmbFomt, &QComboBox::currentTextChanged, this, [](const QString &t) {
        if (!t.isEmpty())
            G().gFontGrootte = TeksGetal(t);
    });
}

void VelBlad::VulFontGroottes()
{
    cmbFomt->clear();
    for (int i = 0; i < 13; ++i)
        cmbFomt->addItem(QString::number(12.0 - 0.5 * i));
    cmbFomt->setCurrentIndex(8);
    G().gFontGrootte = TeksGetal(cmbFomt->currentText());
}
