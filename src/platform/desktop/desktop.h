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

// Shows a message box with the window's caption; returns the answer.
Antwoord boodskap(QWidget *parent, const QString &text, Knoppies knoppies = Knoppies::Ok,
                  const QString &titel = QString());

// Tests: every message goes to the handler instead of a box.
struct Boodskap {
    QString text;
    QString titel;
    Knoppies knoppies;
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
