#pragma once
// The teams tab's team reports and e-mail: the team list with its options
// frame fraSLys (filters, sort orders, extras, the e-mail of one team's
// list), the participating teams list, the general e-mail to the marked
// teams (fraEposA), and the hidden e-mail status panels.

#include "app/blad.h"
#include "platform/mail/pos.h"

#include <QList>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
namespace grid { class Grid; }
namespace printdoc { class Dokument; }

class SpanVerslagBlad : public Blad {
    Q_OBJECT
public:
    explicit SpanVerslagBlad(HoofVenster &venster);
    ~SpanVerslagBlad() override;

    // The hidden status bar of the e-mail session, with keyed panels.
    QStatusBar *sbrMapi = nullptr;
    QStringList paneelSleutels;
    QList<QLabel *> panele;
    // Keys the first panel "SessID" and adds "MsgCnt".
    void StelPanele();
    // The text of the panel with that key ("" when there is none).
    QString PaneelTeks(const QString &sleutel) const;

    // Buttons of the teams tab.
    QPushButton *cmdSpanlys = nullptr; // shows fraSLys
    QPushButton *cmdPItms = nullptr;   // participating teams list
    QPushButton *cmdEpos = nullptr;    // shows fraEposA
    QProgressBar *pbarSpanlys = nullptr;

    // The team list options frame.
    QGroupBox *fraSLys = nullptr;
    std::array<QRadioButton *, 6> optSvolg{};
    std::array<QCheckBox *, 3> chkSSges{};
    QCheckBox *chkSSpanne = nullptr;
    QCheckBox *chkSPlek = nullptr;
    QWidget *fraSplek = nullptr;
    QLineEdit *txtSPlek = nullptr;
    QCheckBox *chkNul = nullptr;
    QCheckBox *chkUitdun = nullptr;
    QCheckBox *chkSIn = nullptr;
    std::array<QCheckBox *, 3> chkSlys{};
    QLabel *lblEpos = nullptr;
    QLineEdit *txtOpsk = nullptr;
    QPlainTextEdit *txtBdskp = nullptr;
    QPushButton *cmdStuur = nullptr;
    std::array<QPushButton *, 2> cmdSlys{};
    // The rows of one team (ten columns), never shown: after a team list
    // it holds the last team's rows.
    grid::Grid *fgRep = nullptr;

    // The general e-mail frame.
    QGroupBox *fraEposA = nullptr;
    QPlainTextEdit *txtEAan = nullptr;
    QLineEdit *txtEopsk = nullptr;
    QPlainTextEdit *txtEBskp = nullptr;
    QPushButton *cmdSoek = nullptr;
    QPushButton *cmdEStuur = nullptr;
    QPushButton *cmdEKanseleer = nullptr;

    // The mail settings window, from the team list's e-mail box (0) and the
    // general e-mail frame (1).
    std::array<QPushButton *, 2> cmdPosInstellings{};
    void PosInstellings();

    // The mail session and message of this window.
    mail::Sessie MAPISes;
    mail::Boodskap MAPIMes{MAPISes};
    bool MapiNuut = false;

    // The team's medal counts while a team list is built.
    int Goud = 0, Silwer = 0, Brons = 0;

    // Program-wide: the team list's sex filter ("S", "M", " ", or "" before
    // the first build) and the address of the message being sent.
    static QString gGeslagFilter;
    static QString gEposAdres;

    // The team list file of this window: gGidsData + "Spanlys.doc"
    // (English "Teamlist.doc").
    QString SpanlysLeer() const;

    // cmdSlys(1): builds the team list, writes the team list file and shows it.
    void BouSpanlys();
    // The steps of one team, on the team's rows (SpanRye).
    void VulSpanRye(int span);
    void SorteerSpanRye();
    void VulAflosRye(int span);
    void DrukSpanTabel(printdoc::Dokument &vsp, const QString &naam, const QString &afkort);
    // The rows of the team in hand (cells 0..9), the work list of the steps
    // above; fgRep takes the last team's when the list is done.
    const std::vector<QStringList> &SpanRye() const { return m_rye; }

    // cmdPItms: the participating teams list.
    void Deelnemers();

    // cmdSoek: the To list of the marked teams into txtEAan.
    void BouEposLys();
    // cmdEStuur: one message to each address of txtEAan.
    void StuurAlleEpos();
    // One message to gEposAdres.
    void StuurEpos();
    // cmdStuur: the team list file to the address in lblEpos, only while it
    // holds the document that the last build wrote for that team.
    void StuurSpanlys();

private:
    void Stel(const QString &adres, const QString &onderwerp, const QString &teks);
    void MeldAan(bool wagVirSessie);
    void MeldAf();
    void bou();
    void bouOpsies();
    void bouEpos();
    QPushButton *posInstellingsKnop(QWidget *ouer, int i);
    void kopLogos(printdoc::Dokument &vsp, const QString &vensterLinks);
    // Reports a mail failure and signs off.
    void posFout(const mail::Fout &f, bool spanlys);
    void skryfSessie();
    // Whether the team list file is the document that the last build wrote;
    // else says why it is not sent and returns false.
    bool LysGereed();
    bool m_posBesig = false;
    // What the last team list build left in the team list file: the
    // fingerprint of the document it wrote, or the export's message when it
    // could not be written (the file then holds an earlier list).
    QByteArray m_lysAfdruk;
    QString m_lysFout;
    std::vector<QStringList> m_rye;
    // What every team of one list reads alike (the program's item numbers
    // and times, the items' texts), found once per list.
    struct LysKas;
    std::unique_ptr<LysKas> m_kas;
    LysKas &lysKas();
};
