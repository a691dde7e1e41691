#pragma once
// The draw tab's sheets: the draw summary, the timekeeper and wind-gauge
// sheets, the report font size, opening the last draw document in the word
// processor, and the draw cards written into spreadsheet workbooks.

#include "app/blad.h"

#include <QList>
#include <QStringList>

class QComboBox;
class QProgressBar;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace printdoc {
class Dokument;
}

class VelBlad : public Blad {
    Q_OBJECT
public:
    explicit VelBlad(HoofVenster &venster);

    QComboBox *cmbFomt = nullptr;
    QPushButton *cmdOpsom = nullptr;     // draw summary
    QPushButton *cmdExcelLoot = nullptr; // spreadsheet draw cards
    QPushButton *cmdTyd = nullptr;       // timekeeper sheet
    QPushButton *cmdWind = nullptr;      // wind-gauge sheet
    QPushButton *cmdEdit = nullptr;      // the draw document in the word processor
    QGroupBox *fraTyd = nullptr;         // " Tydhouer Kaarte " / "Time Sheet "
    QLineEdit *txtPlekke = nullptr;      // places timed
    QLineEdit *txtLyn = nullptr;         // heat rows a page

    // The font sizes 12 down to 6 in steps of 0.5, with 8 selected.
    void VulFontGroottes();

    // The button handlers.
    void Opsom();
    void Tydkaart();
    void Windkaart();
    void Redigeer();
    void ExcelLoot();

    // Makes item-list row r the current item (loading it unless it already
    // is) and gives the heats of its draw (LotingBlad::GelooteLopies: 0
    // when none of its entries is drawn).
    int MaakItemHuidig(int r);

    // The path of the draw document.
    static QString TrekDokument();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void stelFont();
    void kopReels(printdoc::Dokument &vsp);
    QProgressBar *wysVordering(int maks);
    void begin(printdoc::Dokument &vsp, int links, int onder);
    void kopLogos(printdoc::Dokument &vsp);
    void eindig(printdoc::Dokument &vsp);
    void misluk(printdoc::Dokument &vsp, const QString &boodskap);

    // The summary's sections.
    void opsomOpskrif(int ry, int lopie, int lopies);
    void opsomBane(int ry, int lopie, int lopies, bool aflos);
    void opsomVeld(int ry, int lopie, int lopies);
    QString rondteNaam(int kode) const;
    QString geslagOud(const QString &sm, int oud) const;

    QString tydRekord(int tnom, int tipe) const;
    QString lootRekords(int tnom, int tipe) const;
};
