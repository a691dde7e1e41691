#include "analysis/ontleding.h"

#include "app/venster.h"

#include <QTabWidget>

OntledingBlad::OntledingBlad(HoofVenster &venster) : Blad(venster)
{
    tabOntleed = Noem(new QTabWidget(w.blad(4)), QStringLiteral("tabOntleed"));
    Plaas(tabOntleed, 120, 120, 15240, 7800);
}
