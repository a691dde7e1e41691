#pragma once
// The draw cards (subsystem 5): the draw tab's card options and card
// buttons, the card dispatcher DrukKaarte and every card kind it prints:
// the card heading with the meet data and the item's records, the track
// lane card, the relay card, the vertical and the horizontal field card,
// the lap-counter card, the wind-meter card, the certification block and
// the result areas, in the two column layouts and with combined heats.
//
// The cards read the item list and the draw grid of the draw tab
// (LotingBlad::flxILys, flxAtlete) and print into the print document of the
// preview window (report::Vsp()); the document is exported to the draw
// document gGidsData & gLeerDraw & ".doc".

#include "app/blad.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
namespace grid { class Grid; }
namespace printdoc { class Dokument; }

// The text forms and choices of the cards, apart from the window so that
// they can be tried on plain values. taal 0 Afrikaans, any other English.
namespace kaarte {

// The round name of a round code as the card heading prints it (VlakNaam):
// "Finaal", "Finaal, Tyd Plasing", "Semi-Finaal", "Uitdun", "Rondte  4",
// "5 Kamp", ...; any other code "Finaal".
QString VlakNaam(int kode, int taal);
// The age-group text of an item (GroepTeks) from its SM ("S" male) and age:
// "Seuns - O/ 14", "Mans", "Vroue - O/ 35", ...
QString GroepTeks(const QString &sm, int oud, int taal);
// The heat line of the heading: " 1 van  3" (English " 1 of  3").
QString LopieTeks(int lopie, int aantal, int taal);
// The laps of 400 m of an item from its name: the leading distance / 400
// rounded down, 25 when the name begins with "10k".
int AantRondtes(const QString &itemNaam);

class LopieRye;

// The card kinds of the dispatcher.
enum class Soort { Baan, Aflos, Hoogte, Veld };
// The card kind of an item type and item name (the name in the window's
// language: "Hoog"/"High" and "Paal"/"Pole" give the vertical card).
Soort KaartSoort(int tipe, const QString &itemNaam, int taal);

} // namespace kaarte

class KaartBlad : public Blad {
    Q_OBJECT
public:
    explicit KaartBlad(HoofVenster &venster);
    ~KaartBlad() override;

    // --- controls ---------------------------------------------------------
    QGroupBox *fraKaart = nullptr;    // the card options' area
    QGroupBox *fraUitleg = nullptr;   // " Uitleg " / "  Layout "
    QGroupBox *fraOpsies = nullptr;   // " Kaart opsies " (no frame in English)
    QGroupBox *fraAlgemeen = nullptr; // " Algemene opsies " (no frame in English)
    QCheckBox *chkWind = nullptr;    // "Windmeter" / "Wind meter"
    QCheckBox *chkRondte = nullptr;  // "Rondteteller" / "Lap counter"
    QCheckBox *chkUitslag = nullptr; // "Uitslag area" / "Result area"
    QCheckBox *chkOnder = nullptr;   // "Sertifseer" / "Certify"
    QCheckBox *chkKombi = nullptr;   // "Kombineer lopies" / "Combine heats"
    QCheckBox *chkLogo = nullptr;    // "Eie Logo" / "Own Lopgo"
    QCheckBox *chkBlkLeeg = nullptr; // "Blanko kaarte vir Items sonder atlete"
    QCheckBox *chkBlanko = nullptr;  // "Druk blanko kaarte" / "Print blank sheets"
    // OptUitleg(0) "ASA Standaard": lane or order first; OptUitleg(1)
    // "Alternatief": names first (selected by the design).
    std::array<QRadioButton *, 2> OptUitleg{};
    QPushButton *cmdDruk = nullptr;    // FraTipe(0): the cards of every marked item
    QPushButton *cmdVertoon = nullptr; // FraTipe(1): the cards of the current item
    // The heading template: a hidden grid of 7 rows by 5 columns whose texts
    // the heading copies into its table; it keeps them between cards.
    grid::Grid *flxOpskrif = nullptr;

    // The card options that the window's load sets.
    void StelBeginOpsies();

    // The card dispatcher: the cards of the current item (AlleKaarte 0) or of
    // every marked item (AlleKaarte 1) into one document, exported to the
    // draw document and shown in the preview window.
    void DrukKaarte();
    // The draw document: gGidsData & gLeerDraw & ".doc".
    static QString TrekLeer();

    // --- the card operations (into the open document) ---------------------
    void KaartOpskrif();      // the card heading
    void BaanKaart();         // track lane card
    void AflosKaart();        // relay lane card
    void HoogteKaart();       // vertical field card
    void VeldKaart();         // horizontal field card (and wind-meter card)
    void RondteTellerKaart(); // lap-counter card
    void KaartSertifiseer();  // certification block

    // --- the card values (set by the dispatcher and the cards) ------------
    QString KaartTitel;
    int gHuidigeLopie = 0;  // heat or field group being printed
    // The number of heats of the item being printed (kaartLopies), set by
    // the dispatcher for each item.
    int gAantLopies = 0;
    int gItemTnom = 0;      // item number whose records the heading prints
    double gAantBane = 0;   // lanes of the track and relay cards (txtBane)
    int gRondteKode = 0;    // set by the heading
    double gAfstand = 0;    // set by the heading
    int AantRondtes = 0;    // set by the heading

private:
    void bouOpsies();
    void stelTekste();
    void dispatch();
    printdoc::Dokument &vsp();
    bool naamEerste() const;
    // The heats (field groups) that the cards of the loaded item print: the
    // heats of its draw (LotingBlad::GelooteLopies); for an item with
    // entries none of which is drawn, the heats they fill in the lanes in
    // force (one without lanes), each printed with empty lanes; in an
    // all-items run with chkBlanko ticked at least one.
    int kaartLopies() const;
    // The draw-grid rows of the loaded item's own round by heat: read once
    // for all the cards of an item while dispatch() runs, else read now.
    const kaarte::LopieRye &lopieRye();
    std::unique_ptr<kaarte::LopieRye> m_lopies;
    bool m_lopiesVas = false;
    // The places per field group: txtBane when chkForseer is ticked, else
    // the lanes per heat of the loaded item; below 1 counts as 0.
    int veldPlekke() const;
    // Adds a table from format, header and rows at gFontGrootte, then a LF.
    void stringTabel(const QString &formaat, const QStringList &kop, const QList<QStringList> &rye);
    // The result area of the field cards (title line and 9 x 9 table).
    void veldUitslag(const QString &titel, const QStringList &kop);
    // The athletes of group gHuidigeLopie into the cells of a cell-built
    // table: row b + 1 for order b (1 .. plekke); kolomme gives the table
    // column of first name, surname, team, order and bib number.
    void plaasVeldAtlete(int plekke, const std::array<int, 5> &kolomme);
    // The athlete rows of a field card of group gHuidigeLopie: the places
    // in force, more where an athlete's order goes beyond them.
    int veldRye();
    // The athletes of the run that no card row could hold (no order, or an
    // order another athlete of the group holds), named after the run.
    QStringList m_ongeplaas;
    // The entries of the run that the draw has no heat for, a line for each
    // item: "item: name (team), ...", named after the run.
    QStringList m_nieGeloot;

    QImage m_logo;
};
