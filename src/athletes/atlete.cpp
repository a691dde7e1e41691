#include "athletes/atlete.h"

#include "app/venster.h"
#include "platform/grid/grid.h"

#include <QPushButton>

AtleetBlad::AtleetBlad(HoofVenster &venster) : Blad(venster)
{
    flxAtleet = Noem(new grid::Grid(w.blad(1)), QStringLiteral("flxAtleet"));
    flxItems[0] = Noem(new grid::Grid(w.blad(1)), QStringLiteral("flxItems(0)"));
    flxItems[1] = Noem(new grid::Grid(w.blad(0)), QStringLiteral("flxItems(1)"));
    cmdVeelkamp = Noem(new QPushButton(T("Veelkamp", "Multi-event"), w.blad(1)), QStringLiteral("cmdVeelkamp"));
}

void AtleetBlad::VulSpanAtlete() {}

void AtleetBlad::VulItems() {}
