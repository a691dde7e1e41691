#pragma once
#include <QString>

class QApplication;

namespace tdapp {
// Starts the program on a program folder: the splash window reads the
// language, the language windows load, and the event loop runs until exit.
int BeginProgram(QApplication &app, const QString &programFolder);
} // namespace tdapp
