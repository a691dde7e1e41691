#include "teamreports/verslae.h"

#include "app/venster.h"

#include <QLabel>
#include <QStatusBar>

SpanVerslagBlad::SpanVerslagBlad(HoofVenster &venster) : Blad(venster)
{
    sbrMapi = Noem(new QStatusBar(w.blad(0)), QStringLiteral("sbrMapi"));
    sbrMapi->hide();
    panele << new QLabel(sbrMapi);
    paneelSleutels << QString();
    sbrMapi->addWidget(panele.first());
}

void SpanVerslagBlad::StelPanele()
{
    paneelSleutels[0] = QStringLiteral("SessID");
    if (paneelSleutels.size() < 2) {
        panele << new QLabel(sbrMapi);
        paneelSleutels << QStringLiteral("MsgCnt");
        sbrMapi->addWidget(panele.last());
    }
}
