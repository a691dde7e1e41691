#pragma once
// The statistics tab with its inner tabs.

#include "app/blad.h"

class QTabWidget;

class OntledingBlad : public Blad {
    Q_OBJECT
public:
    explicit OntledingBlad(HoofVenster &venster);
    QTabWidget *tabOntleed = nullptr;
};
