#pragma once
// The program: the splash window, the two language windows (the chosen one
// loaded first, the other inside its load), the language switch and exit.

#include <QObject>
#include <QString>

class HoofVenster;
class QApplication;
class QWidget;
namespace db { class Error; }

class Program : public QObject {
    Q_OBJECT
public:
    static Program &instance();

    // Start-up on a program folder: reads the language, loads and shows the
    // window of that language. Returns false when the options database
    // cannot be read (the message has been shown).
    bool Begin(const QString &programFolder);
    const QString &programGids() const { return m_gids; }

    // The window of a language (0 Afrikaans, else English), created and
    // loaded on first use.
    HoofVenster *venster(int taal);
    HoofVenster *frmAfr3() { return venster(0); }
    HoofVenster *frmEng3() { return venster(3); }
    // The visible language window.
    HoofVenster *sigbaar() const;
    QWidget *frmEerste() const { return m_eerste; }

    // Enables or disables the multi-event button of both windows, the
    // Afrikaans window's first (this loads a window not loaded yet).
    void stelVeelkamp(bool aan);
    // The language button of window `van`.
    void wisselTaal(HoofVenster *van);
    // Exit: the program ends at once.
    void Einde();

    // A database file that cannot be opened or read, told once per start.
    void meldFout(QWidget *w, const db::Error &e);
    // A window became active or inactive: activated again only when the
    // user returns to it from the preview window.
    void venstertAktief(HoofVenster *v, bool aktief);

    // Tests: forget the windows (they are deleted) and the program's state.
    void herstel();

private:
    void toon(HoofVenster *v);
    QString m_gids;
    int m_laai = 0;                  // window loads under way
    HoofVenster *m_binne = nullptr;  // a window loaded inside another's load
    HoofVenster *m_vensters[2] = {nullptr, nullptr};
    int m_voorskouTel[2] = {0, 0}; // preview activations at each window's last activation
    QWidget *m_eerste = nullptr;
    bool m_foutGemeld = false;
};
