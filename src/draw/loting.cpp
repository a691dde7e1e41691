#include "draw/loting.h"

#include "app/venster.h"
#include "platform/grid/grid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

LotingBlad::LotingBlad(HoofVenster &venster) : Blad(venster)
{
    QWidget *b = w.blad(2);
    flxILys = Noem(new grid::Grid(b), QStringLiteral("flxILys"));
    flxAtlete = Noem(new grid::Grid(b), QStringLiteral("flxAtlete"));
    txtBane = Noem(new QLineEdit(b), QStringLiteral("txtBane"));
    chkForseer = Noem(new QCheckBox(b), QStringLiteral("chkForseer"));
    chkVlak = Noem(new QCheckBox(b), QStringLiteral("chkVlak"));
    cmdAtlete = Noem(new QPushButton(b), QStringLiteral("cmdAtlete"));
    cmdMerk = Noem(new QPushButton(b), QStringLiteral("cmdMerk"));
    for (int i = 0; i < 3; ++i)
        optMetode[i] = Noem(new QRadioButton(b), QStringLiteral("optMetode(%1)").arg(i));
    pbarLoot = Noem(new QProgressBar(b), QStringLiteral("pbarLoot"));
    pbarLoot->hide();
    for (int i = 0; i < 2; ++i)
        FraTipe[i] = Noem(new QGroupBox(b), QStringLiteral("FraTipe(%1)").arg(i));
    FraTipe[1]->hide();
    lblAantal = Noem(new QLabel(b), QStringLiteral("lblAantal"));
}

void LotingBlad::KryBane() {}

void LotingBlad::LeesLoting() {}

void LotingBlad::SaaiToeval() {}
