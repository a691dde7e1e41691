#pragma once
// The import tab: the team workbook exchange. The workbook browser (folder
// list and file list), the check of a clicked workbook with its preview,
// the import of a team workbook (team, relay entries, athletes and their
// entries) in add or replace mode, the item-count test, the export of the
// selected team to a new workbook made from the language's template, and
// opening a workbook in the spreadsheet program.
//
// There is no drive list: the folder list shows the whole file system from
// its root, so every folder (mounted media too) is reached through it.

#include "app/blad.h"
#include "exchange/spansigblad.h"
#include "platform/workbook/waardes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace grid {
class Grid;
}

class InvoerBlad : public Blad {
    Q_OBJECT
public:
    explicit InvoerBlad(HoofVenster &venster);

    QTreeView *dirGids = nullptr;  // folders
    QListView *filGids = nullptr;  // workbooks of the folder
    // The folder of the file list and of the folder list; an unknown
    // folder leaves both where they were (returns false).
    bool StelGids(const QString &folder);
    QString gids() const { return m_gids; }
    // The file list's patterns ("*.xls" lists "*.xlsx" too).
    void StelPatroon(const QString &patroon);
    QStringList lerers() const; // the names the file list shows

    // The file name selected in the file list ("" when none).
    QString gekies() const { return m_gekies; }
    // The selected workbook path: the folder, "/" and the selected name.
    QString GekiesdePad() const;

    // The frame "Span se Data " with the preview and the buttons.
    QGroupBox *frarRek = nullptr;
    QLineEdit *txtFileIO = nullptr;   // workbook name in use
    grid::Grid *flxSpnImp = nullptr;  // preview of a checked workbook
    QLabel *lblSInfo = nullptr;       // notice of a failed check
    QPushButton *cmdIn = nullptr;     // import
    QPushButton *cmdInToets = nullptr;// item-count test
    QPushButton *cmdUit = nullptr;    // export
    QPushButton *cmdRedigeer = nullptr; // open in the spreadsheet program

    // Import mode: optImpOv(0) add, optImpOv(1) replace.
    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, 2> optImpOv{};

    // The import's progress frame.
    QGroupBox *fraImport = nullptr;
    QLabel *lblInUit = nullptr;
    QLabel *lblInv = nullptr;
    QLabel *lblSpan = nullptr;
    QLabel *lblMet = nullptr;
    std::array<QProgressBar *, 3> pbarInv{}; // relays, male, female

    // The item-count test area.
    QGroupBox *fraToets = nullptr;
    grid::Grid *flxInToets = nullptr;
    QPushButton *cmdToetsEnd = nullptr;

    // A click on a file of the file list: selects it and checks it. True
    // when the workbook passed.
    bool KiesLeer(const QString &naam);
    // The check of the selected workbook (sets the preview, the notice and
    // the two buttons).
    bool Kontroleer();
    // The import (cmdIn). True when the workbook was imported.
    bool VoerIn();
    // The item-count test (cmdInToets) and the close of its area.
    void ToetsItems();
    void SluitToets();
    // The export of the selected team (cmdUit). True when a workbook was
    // written.
    bool VoerUit();
    // Opens the selected workbook in the spreadsheet program (cmdRedigeer).
    void Redigeer();

    // The export's target name from a typed name: "" gives the language's
    // default name; else the text before its first "." and ".xls".
    QString TeikenNaam(const QString &getik) const;

private:
    void bouBlad();
    void stelTekste();
    void stelOngeldig();
    // What a check saw of its workbook: the file (its path and identity)
    // and its one reading, which the item-count test and the import use.
    struct Identiteit {
        std::array<qint64, 3> stempel{}; // size (-1: gone), time of change
        QByteArray hash;                 // of the file's bytes
        bool operator==(const Identiteit &) const = default;
    };
    static Identiteit IdentiteitVan(const QString &pad);
    struct Kontrole {
        QString pad;
        Identiteit identiteit;
        workbook::Waardes waardes;
        QString afkort;
        spansigblad::Blaaie blaaie;
        spansigblad::AtleetLys seuns, dogters;
    };
    // The last passed check's reading while the file on disk is still the
    // one it checked; else the user is asked to check it again (nullptr).
    const Kontrole *gekontroleer();
    // The reading's progress on the import frame's bars; the window paints.
    void leesVordering(double deel);

    QFileSystemModel *m_dirs = nullptr;
    QFileSystemModel *m_files = nullptr;
    QString m_gids;
    QString m_gekies;
    std::optional<Kontrole> m_kontrole;
};
