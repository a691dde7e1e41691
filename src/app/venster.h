#pragma once
// The main window: one design held as two windows, the Afrikaans window
// frmAfr3 and the English window frmEng3. Each keeps its own controls and
// window values; the program-wide values live in G().

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QTabWidget;
class QFrame;
class QGroupBox;

class SpanBlad;       // teams tab (teams/)
class AtleetBlad;     // athletes tab (athletes/)
class LotingBlad;     // draw tab: item list and draw (draw/)
class KaartBlad;      // draw tab: cards (cards/)
class VelBlad;        // draw tab: sheets, font size, spreadsheet cards (sheets/)
class SpanVerslagBlad;// teams tab: team list and e-mail (teamreports/)
class InvoerBlad;     // import tab (exchange/)
class OntledingBlad;  // statistics tab (analysis/)
class PlakkerBlad;    // stickers tab (stickers/)

class HoofVenster : public QWidget {
    Q_OBJECT
public:
    // taal 0: the Afrikaans window frmAfr3; any other: the English frmEng3.
    explicit HoofVenster(int taal, QWidget *parent = nullptr);
    ~HoofVenster() override;

    int taal() const { return m_taal; }
    bool en() const { return m_taal != 0; }
    QString T(const QString &afr, const QString &eng) const { return en() ? eng : afr; }
    QString T(const char *afr, const char *eng) const { return QString::fromUtf8(en() ? eng : afr); }

    // The load (runs once, before the window is first shown) and the
    // activation (each time the window becomes the active window).
    void Laai();
    void Aktiveer();
    bool gelaai() const { return m_gelaai; }

    // Refills the team grids, the first team's athletes and the entry grids.
    void VulAlles();
    // Before the window is shown again: when the meet file's standing has
    // moved since it filled (the other language window or another copy
    // wrote), it fills again what it shows from what is stored.
    void VulWatVerander();
    // The item list of the draw tab, from the meet program.
    void VulItemLys();
    // The outside-program check of the load (pass 1 or 2).
    void ToetsHulpProgramme(int pass);

    // A notice of this window (OK only). While the window loads it is kept,
    // once, for the one start-up message (see neemLaaiBoodskap); otherwise
    // it is shown at once.
    void Meld(const QString &teks, bool waarskuwing = false);
    // The notices kept by the load, as one text ("" for none), and whether
    // one of them is a warning; taking them empties the list.
    QString neemLaaiBoodskap(bool *waarskuwing);

    // Tab pages 0..5 of tabVoor.
    QWidget *blad(int i) const { return m_blaaie[i]; }

    // Controls of the frame.
    QTabWidget *tabVoor = nullptr;
    QLabel *lblMeet = nullptr;
    QLabel *ImgLogo1 = nullptr;
    QPushButton *cmdAE = nullptr;
    QPushButton *cmdEinde = nullptr;
    std::array<QPushButton *, 2> cmdHelp{};
    std::array<QGroupBox *, 2> fraHelp{};

    // The tabs' code.
    SpanBlad &spanne() const { return *m_spanne; }
    AtleetBlad &atlete() const { return *m_atlete; }
    LotingBlad &loting() const { return *m_loting; }
    KaartBlad &kaarte() const { return *m_kaarte; }
    VelBlad &velle() const { return *m_velle; }
    SpanVerslagBlad &verslae() const { return *m_verslae; }
    InvoerBlad &invoer() const { return *m_invoer; }
    OntledingBlad &ontleding() const { return *m_ontleding; }
    PlakkerBlad &plakkers() const { return *m_plakkers; }

    // --- window values ---------------------------------------------------
    int HuidigeSpan = 0;             // team number of the selected team
    QString HuidigeGeslag = QStringLiteral(" ");
    int HuidigeOudGroep = 0;
    int SlegsProgItems = 0;          // entry grids: 0 all items, 1 program items
    int SkuifStap = 0;               // team move state
    int VolgendeSpanNo = 1;
    int VolgendeAtleetNo = 1;
    int HuidigeItemRy = 1;           // item-list row of the current item
    int TipeRaam = 0;                // which draw-tab button frame shows
    int Besig = 0;                   // busy flag of the draw handlers
    int AlleKaarte = 0;
    int AlleItemsGemerk = 0;
    int gAlleSpanneGemerk = 0;
    int LynTeller = 0;
    std::array<int, 101> SpanVolgorde{}; // team order of team rotation, slots 1..99
    int SpanTal = 0;

signals:
    // The language button and the exit button.
    void taalWissel(HoofVenster *van);
    void einde();

protected:
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void bouRaam();
    void bouHelp();
    int m_taal;
    bool m_gelaai = false;
    bool m_laai = false; // the load is running
    QStringList m_laaiBoodskappe;
    bool m_laaiWaarskuwing = false;
    std::array<QWidget *, 6> m_blaaie{};
    SpanBlad *m_spanne = nullptr;
    AtleetBlad *m_atlete = nullptr;
    LotingBlad *m_loting = nullptr;
    KaartBlad *m_kaarte = nullptr;
    VelBlad *m_velle = nullptr;
    SpanVerslagBlad *m_verslae = nullptr;
    InvoerBlad *m_invoer = nullptr;
    OntledingBlad *m_ontleding = nullptr;
    PlakkerBlad *m_plakkers = nullptr;
};
