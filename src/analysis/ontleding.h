#pragma once
// The statistics tab with its inner tabs: entries per item against a
// minimum, rest periods between an athlete's items, entries for items that
// are not on the item list (with their deletion), and entry-count errors per
// team and item; the first three print a report in the preview window.

#include "app/blad.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class QTabWidget;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QGroupBox;
namespace grid { class Grid; }

class OntledingBlad : public Blad {
    Q_OBJECT
public:
    explicit OntledingBlad(HoofVenster &venster);
    QTabWidget *tabOntleed = nullptr;

    // --- tab 0: entries per item ("Atlete/Item") ---
    grid::Grid *flxAItems = nullptr;
    QPushButton *cmdLees = nullptr;
    QLabel *lblMin = nullptr;
    QLineEdit *txtMin = nullptr;
    QLabel *Label11 = nullptr;
    QGroupBox *fraMerk = nullptr;
    std::array<QRadioButton *, 2> optMerk{};
    QProgressBar *pbarLees = nullptr;
    QPushButton *cmdADruk = nullptr;

    // --- tab 1: rest periods ("Tydsverskille") ---
    QLabel *lblVerskil = nullptr;
    QLineEdit *txtVerskil = nullptr;
    QLabel *lblAtleteTeks = nullptr;
    QLabel *lblAtlete = nullptr;
    QPushButton *cmdTLees = nullptr;
    QPushButton *cmdTSkraap = nullptr;
    QPushButton *cmdVDruk = nullptr;
    QProgressBar *pbarVskil = nullptr;
    grid::Grid *flxtyd = nullptr;

    // --- tab 2: entries for items not on the item list ---
    grid::Grid *flxOnb = nullptr;
    QPushButton *cmdOLees = nullptr;
    QPushButton *cmdOSkraap = nullptr;
    QPushButton *cmdODruk = nullptr;
    QGroupBox *fraItem = nullptr;
    std::array<QRadioButton *, 3> optItem{};
    QLabel *Label13 = nullptr;
    QLabel *lblFout = nullptr;
    QProgressBar *pbarOnb = nullptr;

    // --- tab 3: entry-count errors ("Inskryf foute") ---
    grid::Grid *flxFout = nullptr;
    QLabel *lblTeam = nullptr;
    QLineEdit *txtAantal = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    // The handlers behind the buttons and options.
    void LeesItems();      // cmdLees
    void MerkItems();      // optMerk, after a read and a new minimum
    void DrukItems();      // cmdADruk
    void LeesRus();        // cmdTLees
    void SkraapRus();      // cmdTSkraap
    void DrukRus();        // cmdVDruk
    void LeesOnbeskikbaar();   // cmdOLees
    void SkraapOnbeskikbaar(); // cmdOSkraap
    void DrukOnbeskikbaar();   // cmdODruk
    void LeesFoute();      // Command1
    void SkraapFout();     // Command2

    // Minutes of a start time ("09:30" or "9:30") on its day of the item list
    // (a day number, or none); -1 when the text holds no time.
    static int Minute(const QString &tyd, const QString &dag);

private:
    void bouItems(QWidget *b);
    void bouRus(QWidget *b);
    void bouOnb(QWidget *b);
    void bouFout(QWidget *b);
    void merkNaMinimum(); // txtMin changed

    // One analysis report: the shared page frame, a table of `rye` broken
    // after more than `perBladsy` rows a page.
    struct Verslag {
        int rigting = 0;
        QString regsLogo;     // left edge of the window's logo
        QString formaat;
        QStringList kop;
        QString titel;
        QString subtitel;     // first page only; "" for none
        int perBladsy = 35;   // a page is closed when its rows pass this
    };
    void druk(const Verslag &v, const QList<QStringList> &rye, QProgressBar *pbar);
};
