/*
 * The dialog shows the mail settings from Epos, lets the user change them, test a connection, and
 * save. The combo's items follow the order of Sekuriteit, so its index and the enum value are used
 * in place of each other. Toets and Stoor both read the fields through instellings() and refuse
 * them with the text from Fout. While a test runs, done() and closeEvent only record how the
 * window should close and cancel the test's progress dialog; Toets closes the window once the test
 * returns.
 */
#include "platform/mail/instellingsvenster.h"

#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/mail/pos.h"
#include "platform/mail/smtp.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace mail {

InstellingsVenster::InstellingsVenster(QWidget *ouer, db::Database &db, int taal)
    : QDialog(ouer), m_db(db), m_taal(taal)
{
    setObjectName(QStringLiteral("frmPosInstellings"));
    desktop::stelTaal(this, taal);
    setWindowTitle(T("Pos-instellings", "Mail settings"));
    auto noem = [](auto *w, const char *naam) {
        w->setObjectName(QString::fromLatin1(naam));
        return w;
    };
    // The object names come from noem, so the widgets can be found by name.
    txtGasheer = noem(new QLineEdit(this), "txtGasheer");
    txtGasheer->setMaxLength(253);
    txtPoort = noem(new QSpinBox(this), "txtPoort");
    txtPoort->setRange(1, 65535);
    cboSekuriteit = noem(new QComboBox(this), "cboSekuriteit");
    cboSekuriteit->addItem(T("STARTTLS (gewoonlik poort 587)", "STARTTLS (usually port 587)"));
    cboSekuriteit->addItem(T("TLS (gewoonlik poort 465)", "TLS (usually port 465)"));
    cboSekuriteit->addItem(T("Geen (slegs 'n bediener op hierdie rekenaar)", "None (only a server on this computer)"));
    txtSenderNaam = noem(new QLineEdit(this), "txtSenderNaam");
    txtSenderNaam->setMaxLength(255);
    txtSender = noem(new QLineEdit(this), "txtSender");
    txtSender->setMaxLength(255);
    txtGebruiker = noem(new QLineEdit(this), "txtGebruiker");
    txtGebruiker->setMaxLength(255);
    lblToets = noem(new QLabel(this), "lblToets");
    lblToets->setWordWrap(true);
    lblToets->setTextFormat(Qt::PlainText);
    cmdToets = noem(new QPushButton(T("Toets die verbinding", "Test the connection"), this), "cmdToets");
    cmdStoor = noem(new QPushButton(T("Stoor", "Save"), this), "cmdStoor");
    cmdKanselleer = noem(new QPushButton(T("Kanselleer", "Cancel"), this), "cmdKanselleer");

    auto *vorm = new QFormLayout;
    vorm->addRow(T("Pos-bediener:", "Mail server:"), txtGasheer);
    vorm->addRow(T("Poort:", "Port:"), txtPoort);
    vorm->addRow(T("Beveiliging:", "Security:"), cboSekuriteit);
    vorm->addRow(T("Sender se naam:", "Sender's name:"), txtSenderNaam);
    vorm->addRow(T("Sender se adres:", "Sender's address:"), txtSender);
    vorm->addRow(T("Gebruikersnaam:", "User name:"), txtGebruiker);
    auto *wenk = new QLabel(T("Die wagwoord word gevra wanneer daar aangemeld word en word nooit gestoor nie. "
                              "Laat die gebruikersnaam oop as die bediener geen aanmelding vra nie.",
                              "The password is asked for at sign-on and never stored. "
                              "Leave the user name empty when the server asks for no sign-on."),
                            this);
    wenk->setWordWrap(true);
    auto *knoppies = new QHBoxLayout;
    knoppies->addWidget(cmdToets);
    knoppies->addStretch();
    knoppies->addWidget(cmdStoor);
    knoppies->addWidget(cmdKanselleer);
    auto *uitleg = new QVBoxLayout(this);
    uitleg->addLayout(vorm);
    uitleg->addWidget(wenk);
    uitleg->addWidget(lblToets);
    uitleg->addLayout(knoppies);

    Instellings ins;
    try {
        ins = LeesInstellings(m_db);
    } catch (const db::Error &e) {
        desktop::fout(ouer, e.message(m_taal));
    }
    txtGasheer->setText(ins.gasheer);
    txtPoort->setValue(ins.poort);
    cboSekuriteit->setCurrentIndex(int(ins.sekuriteit));
    // m_vorige is set before the signal is connected, and setCurrentIndex above runs before the
    // connect, so loading never changes the stored port.
    m_vorige = ins.sekuriteit;
    txtSenderNaam->setText(ins.senderNaam);
    txtSender->setText(ins.sender);
    txtGebruiker->setText(ins.gebruiker);

    // A new kind of protection takes its usual port when the port was the
    // usual one of the kind before.
    connect(cboSekuriteit, &QComboBox::currentIndexChanged, this, [this](int i) {
        // For example, STARTTLS on 587 switched to TLS moves the port to 465, while a port of 2525
        // stays as it is.
        if (txtPoort->value() == StandaardPoort(m_vorige))
            txtPoort->setValue(StandaardPoort(Sekuriteit(i)));
        m_vorige = Sekuriteit(i);
    });
    connect(cmdToets, &QPushButton::clicked, this, [this] { Toets(); });
    connect(cmdStoor, &QPushButton::clicked, this, [this] { Stoor(); });
    connect(cmdKanselleer, &QPushButton::clicked, this, &QDialog::reject);
}

Instellings InstellingsVenster::instellings() const
{
    Instellings ins;
    ins.gasheer = txtGasheer->text().trimmed();
    ins.poort = txtPoort->value();
    // An index of -1 from an empty combo becomes 0, which is StartTls.
    ins.sekuriteit = Sekuriteit(std::clamp(cboSekuriteit->currentIndex(), 0, 2));
    ins.senderNaam = txtSenderNaam->text().trimmed();
    ins.sender = txtSender->text().trimmed();
    ins.gebruiker = txtGebruiker->text().trimmed();
    return ins;
}

QString InstellingsVenster::Fout(const Instellings &ins) const
{
    // The checks run in a fixed order: a missing host, then what BedienerFout reports, then the
    // sender's address. Only the first failure is returned.
    if (ins.gasheer.isEmpty())
        return T("Gee die naam of adres van die pos-bediener.", "Give the name or address of the mail server.");
    if (const QString f = BedienerFout(ins, m_taal); !f.isEmpty())
        return f;
    if (!IsAdres(ins.sender))
        return T("Gee 'n geldige adres van die sender, soos sekretaris@skool.co.za.",
                 "Give a valid address of the sender, such as secretary@school.co.za.");
    return QString();
}

void InstellingsVenster::Toets()
{
    const Instellings ins = instellings();
    if (const QString f = Fout(ins); !f.isEmpty()) {
        lblToets->setText(f);
        desktop::waarskuwing(this, f);
        return;
    }
    // This guards against starting a second test while one is still running.
    if (m_toetsBesig)
        return;
    lblToets->setText(T("Besig om te toets ...", "Testing ..."));
    cmdToets->setEnabled(false);
    m_toetsBesig = true;
    // -1 means no close was asked for during the test. done() and closeEvent store the result here
    // while the test runs.
    m_sluitNaToets = -1;
    // While this call runs, the window can still receive done() or a close event; both then cancel
    // the test through kanselleerToets.
    const ToetsUitslag u = ToetsVerbinding(this, m_taal, ins);
    m_toetsBesig = false;
    cmdToets->setEnabled(true);
    lblToets->setText(u.teks);
    if (m_sluitNaToets >= 0) {
        // The window was closed during the test: it closes now, with no
        // message about the cancelled test.
        QDialog::done(m_sluitNaToets);
        return;
    }
    if (u.geslaag)
        desktop::boodskap(this, u.teks);
    else
        desktop::fout(this, u.teks);
}

// Each progress dialog belonging to this window gets canceled. This reaches the one the test
// shows, if the test makes it a child of this window.
void InstellingsVenster::kanselleerToets()
{
    // As its Cancel button does.
    for (QProgressDialog *p : findChildren<QProgressDialog *>())
        emit p->canceled();
}

void InstellingsVenster::done(int r)
{
    // A close during a test, including accept from Stoor or reject from Cancel, is postponed.
    // Toets carries it out after ToetsVerbinding returns.
    if (m_toetsBesig) {
        m_sluitNaToets = r;
        kanselleerToets();
        return;
    }
    QDialog::done(r);
}

void InstellingsVenster::closeEvent(QCloseEvent *e)
{
    if (m_toetsBesig) {
        e->ignore();
        // A result already recorded by done() is kept; only a plain close becomes Rejected.
        if (m_sluitNaToets < 0)
            m_sluitNaToets = QDialog::Rejected;
        kanselleerToets();
        return;
    }
    QDialog::closeEvent(e);
}

bool InstellingsVenster::Stoor()
{
    const Instellings ins = instellings();
    // Invalid fields leave the window open and return false without touching Epos.
    if (const QString f = Fout(ins); !f.isEmpty()) {
        desktop::waarskuwing(this, f);
        return false;
    }
    try {
        StoorInstellings(m_db, ins);
    } catch (const db::Error &e) {
        desktop::fout(this, e.message(m_taal));
        return false;
    }
    accept();
    return true;
}

} // namespace mail
