#pragma once
// The program's application object: a database failure that escapes a
// handler is shown as a message in the language of the moment instead of
// ending the program.

#include <QApplication>

class Toepassing : public QApplication {
public:
    Toepassing(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
