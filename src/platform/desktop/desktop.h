#pragma once
// The program's seam to the desktop: message boxes, the file-existence
// test and starting another program with a file. Tests install a handler
// that reads each message and gives the answer.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace desktop {

enum class Knoppies { Ok, YesNo, YesNoCancel, OkCancel };
enum class Antwoord { Ok, Yes, No, Cancel };
// The box's icon; Vanself: a question for a box that asks, else
// information.
enum class Ikoon { Vanself, Inligting, Vraag, Waarskuwing, Fout };

// Shows a message box with the window's caption; returns the answer. The
// text is shown as plain text (never as markup) and the buttons speak the
// window's language (see stelTaal).
Antwoord boodskap(QWidget *parent, const QString &text, Knoppies knoppies = Knoppies::Ok,
                  const QString &titel = QString(), Ikoon ikoon = Ikoon::Vanself);
// An error and a warning: OK only, with their icons.
void fout(QWidget *parent, const QString &text, const QString &titel = QString());
void waarskuwing(QWidget *parent, const QString &text, const QString &titel = QString());

// The language of a window (0 Afrikaans, any other English): the nearest
// "taal" property on the widget, its windows and their parents; without one
// the language that stelVerstekTaal gives.
void stelTaal(QWidget *venster, int taal);
int taal(const QWidget *w);
void stelVerstekTaal(std::function<int()> taal);
// The button texts of a box in a language, in the order Knoppies names them.
QStringList knoppieTekste(Knoppies knoppies, int taal);

// Tests: every message goes to the handler instead of a box.
struct Boodskap {
    QString text;
    QString titel;
    Knoppies knoppies;
    Ikoon ikoon = Ikoon::Inligting;   // the icon the box would show
    QStringList knoppieTekste = {};   // the texts its buttons would show
};
using Hanteerder = std::function<Antwoord(const Boodskap &)>;
void stelHanteerder(Hanteerder h);

bool leerBestaan(const QString &path);

// Starts a program with its arguments (no shell) and does not wait.
// Returns false when it could not be started.
bool beginProgram(const QString &program, const QStringList &arguments);
// Tests: every start goes to the handler instead.
using BeginHanteerder = std::function<bool(const QString &, const QStringList &)>;
void stelBeginHanteerder(BeginHanteerder h);

} // namespace desktop
