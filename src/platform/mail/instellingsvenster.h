#pragma once
// The mail settings window: server, port, protection, sender name and
// address, user name, a test of the connection that signs on and says what
// happened, and Save, which writes the table Epos. The password is not
// among the settings: it is asked for at sign-on.

#include "platform/mail/instellings.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace mail {

class InstellingsVenster : public QDialog {
    Q_OBJECT
public:
    InstellingsVenster(QWidget *ouer, db::Database &db, int taal);

    QLineEdit *txtGasheer = nullptr;
    QSpinBox *txtPoort = nullptr;
    QComboBox *cboSekuriteit = nullptr; // in the order of Sekuriteit
    QLineEdit *txtSenderNaam = nullptr;
    QLineEdit *txtSender = nullptr;
    QLineEdit *txtGebruiker = nullptr;
    QPushButton *cmdToets = nullptr;
    QPushButton *cmdStoor = nullptr;
    QPushButton *cmdKanselleer = nullptr;
    QLabel *lblToets = nullptr; // what the last test found

    // The settings as the fields give them.
    Instellings instellings() const;
    // Checks the fields and signs on to the server; tells what happened.
    void Toets();
    // Checks the fields and writes them; closes the window when written.
    bool Stoor();
    // Whether the connection test is waiting for the server.
    bool toetsBesig() const { return m_toetsBesig; }

public slots:
    // Closing the window while the test waits cancels the test first; the
    // window closes when the wait has ended.
    void done(int r) override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    // Cancels a running test (its progress window's Cancel).
    void kanselleerToets();
    QString T(const char *afr, const char *eng) const { return TaalTeks(m_taal, afr, eng); }
    // Why the fields cannot be used, or "".
    QString Fout(const Instellings &ins) const;
    db::Database &m_db;
    int m_taal;
    Sekuriteit m_vorige = Sekuriteit::StartTls;
    bool m_toetsBesig = false;
    int m_sluitNaToets = -1; // the result to close with once the test has ended
};

} // namespace mail
