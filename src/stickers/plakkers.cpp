#include "stickers/plakkers.h"

#include "app/venster.h"
#include "data/globaal.h"
#include "platform/grid/grid.h"

#include <QGroupBox>
#include <QPushButton>

namespace {
const char *const kVelde[9] = {"Aantal", "Links", "Wydte", "Regs", "Bo", "Hoog", "Onder", "Bladsy", "Font"};
}

PlakkerBlad::PlakkerBlad(HoofVenster &venster) : Blad(venster)
{
    QWidget *b = w.blad(5);
    flxPlak = Noem(new grid::Grid(b), QStringLiteral("flxPlak"));
    flxPlak->setFixedRows(0);
    flxPlak->setCols(3);
    flxPlak->setRows(9);
    flxPlak->setFixedCols(2);
    flxPlak->setColWidth(0, 1425);
    flxPlak->setColWidth(1, 495);
    flxPlak->setColWidth(2, 495);
    flxPlak->setColAlignment(0, grid::Belyning::Regs);
    flxPlak->setColAlignment(2, grid::Belyning::Links);
    flxPlak->setEditable(true);
    const char *const af[9][2] = {{"Aantal/lyn", ""}, {"Spasie links", "(cm)"}, {"Wydte", "(cm)"},
                                  {"Spasie regs", "(cm)"}, {"Spasie bokant", "(cm)"}, {"Hoogte", "lyne"},
                                  {"Lyne tussen rye", "lyne"}, {"Aantal/Bladsy", ""}, {"Font grootte", "8-12"}};
    const char *const en[9][2] = {{"Number/line", ""}, {"Space left", "(cm)"}, {"Width", "(cm)"},
                                  {"Space right", "(cm)"}, {"Space above", "(cm)"}, {"Height", "lines"},
                                  {"Between rows", "lines"}, {"Number/Page", ""}, {"Font Size", "8-12"}};
    for (int r = 0; r < 9; ++r) {
        flxPlak->setText(r, 0, T(af[r][0], en[r][0]));
        flxPlak->setText(r, 1, T(af[r][1], en[r][1]));
    }
    Plaas(flxPlak, 9240, 360, 2520, 2400);

    flxAplk = Noem(new grid::Grid(b), QStringLiteral("flxAplk"));
    flxAplk->setCols(5);
    Plaas(flxAplk, 3000, 360, 4200, 7320);

    cmdPMerk = Noem(new QPushButton(T("Merk Atlete", "Mark Athletes"), b), QStringLiteral("cmdPMerk"));
    Plaas(cmdPMerk, 3000, 7740, 1800, 375);
    connect(cmdPMerk, &QPushButton::clicked, this, [this] {
        if (flxAplk->rows() <= 1)
            return;
        const bool merk = cmdPMerk->text() == T("Merk Atlete", "Mark Athletes");
        for (int r = 1; r < flxAplk->rows(); ++r)
            flxAplk->setText(r, 2, merk ? QStringLiteral("x") : QString());
        cmdPMerk->setText(merk ? T("Verwyder Merke", "Unmark all") : T("Merk Atlete", "Mark Athletes"));
    });
    connect(flxAplk, &grid::Grid::click, this, [this] {
        const int r = flxAplk->row();
        if (r < 1)
            return;
        flxAplk->setText(r, 2, flxAplk->text(r, 2).isEmpty() ? QStringLiteral("x") : QString());
    });

    FraPlUitleg = Noem(new QGroupBox(T(" Plakker uitleg ", " Sticker Structure "), b), QStringLiteral("FraPlUitleg"));
    FraPlUitleg->setStyleSheet(QStringLiteral("QGroupBox { background: white; }"));
    Plaas(FraPlUitleg, 9240, 3000, 4095, 2850);
}

void PlakkerBlad::LaaiUitleg()
{
    auto &rs = G().rsMeasure;
    if (!rs || rs->recordCount() == 0)
        return;
    rs->moveFirst();
    for (int r = 0; r < 9; ++r)
        flxPlak->setText(r, 2, rs->text(QString::fromLatin1(kVelde[r])));
}

void PlakkerBlad::PlUitleg() {}

void PlakkerBlad::HerstelMerkKnoppie()
{
    cmdPMerk->setText(T("Merk Atlete", "Mark Athletes"));
}
