#pragma once
// The teams tab's team-list options and e-mail (later); the hidden e-mail
// status panels.

#include "app/blad.h"

#include <QStringList>

class QStatusBar;
class QLabel;

class SpanVerslagBlad : public Blad {
    Q_OBJECT
public:
    explicit SpanVerslagBlad(HoofVenster &venster);
    // The hidden status bar of the e-mail session, with keyed panels.
    QStatusBar *sbrMapi = nullptr;
    QStringList paneelSleutels;
    QList<QLabel *> panele;
    // Keys the first panel "SessID" and adds "MsgCnt".
    void StelPanele();
};
