#pragma once
// Opening the suite's database files and the recordsets kept open until
// exit, the folder and program paths, the meet options and the caches.

#include <QString>
#include <QtGlobal>
#include <functional>

class QObject;

// gProgGids from a folder: the folder with one closing "/".
QString MetSkuinstreep(const QString &folder);

// Opens every database file and recordset of the program folder in the
// fixed order, then reads the paths (LeesPaaie). The first step that fails
// ends the opening and throws db::Error naming the file; what was opened
// before it stays open. Opening the same folder again does nothing.
void OpenDatabasisse(const QString &programFolder);
// The path values from Paths; a relative folder lies in the program folder,
// an absolute one stays as it is.
void LeesPaaie();

// The language flag from Tdd05.mdb (Opsies.Taal of the first row). Throws
// db::Error when the file or its row cannot be read.
int LeesTaal(const QString &programFolder);

// Meet options of Atld00 into gByeenkoms; false when Atld00 has no row
// (gByeenkoms then keeps what it had).
bool LeesByeenkoms();
// The meet line under the tabs: Opm, ", ", Plek, " - ", Datum.
QString MeetLyn();

// Caches.
void LeesItems();
void LeesItemName();
void LeesProgram(); // sets gProg, OpProg and gVeelkamp
void LeesRekordstelle();
// The workbook column map: item kind code of workbook item column k (1..80).
int ItemKolomKaart(int k);
void BouKolomTabelle();

// The meet file's standing: a number that moves whenever this program or
// another connection (a second copy on the same folder) has written the meet
// file since the last call. Before it returns, what another connection
// committed is taken in: the recordsets kept open read their rows again.
// A window notes the standing it last filled at and fills again what it
// shows when the standing has moved.
quint64 MeetStand();
// Before a document, list or analysis is built: what another connection
// committed since the last look is taken in (the kept-open recordsets and the
// meet options read again), then every step given to NeemOokIn runs, so that
// it shows what is stored now.
void NeemStoorIn();
// A step that every NeemStoorIn runs after the recordsets, while `eienaar`
// lives, in the order given: a list of a window that documents read (not
// only the kept-open recordsets) takes in what is stored by its own rule,
// keeping what the user made of it. A step handles its own failures and
// does not throw; one that calls NeemStoorIn again does not run twice.
void NeemOokIn(QObject *eienaar, std::function<void()> stap);
