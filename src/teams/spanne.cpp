#include "teams/spanne.h"

#include "app/venster.h"
#include "platform/grid/grid.h"

SpanBlad::SpanBlad(HoofVenster &venster) : Blad(venster)
{
    const int blaaie[3] = {1, 0, 5};
    for (int i = 0; i < 3; ++i) {
        flxSpan[i] = Noem(new grid::Grid(w.blad(blaaie[i])), QStringLiteral("flxSpan(%1)").arg(i));
        flxSpan[i]->setCols(4);
    }
}

void SpanBlad::VulSpanne() {}

void SpanBlad::VulPlakAtlete() {}
