// The e-mail of the teams tab: the To list of the marked teams, the
// general e-mail to each address, the team list to one team's manager,
// and the mail settings window.

#include "teamreports/verslae.h"

#include "app/venster.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "platform/leer/veiligskryf.h"
#include "platform/mail/instellingsvenster.h"
#include "teams/spanne.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kSessieWag = 30000; // ms: the longest wait for a mail session

} // namespace

// Nothing opens without the settings database `db07`. The window deletes itself when closed, so no
// pointer to it is kept here.
void SpanVerslagBlad::PosInstellings()
{
    if (!G().db07)
        return;
    auto *venster = new mail::InstellingsVenster(&w, *G().db07, taal());
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->open();
}

// --- e-mail ------------------------------------------------------------------

void SpanVerslagBlad::BouEposLys()
{
    NeemStoorIn(); // the teams' addresses as stored now
    Globaal &g = G();
    grid::Grid *span = w.spanne().flxSpan[1];
    // Both windows join by ";", the one separator that the send loop splits at.
    const QString skei = QStringLiteral(";");
    QString lys;
    try {
        for (int r = 1; r < span->rows(); ++r) {
            // Only rows marked "x" in column 2 of the teams grid count, and column 3 gives the
            // team number. Every row is skipped when the teams table is missing or empty.
            if (span->text(r, 2) != QLatin1String("x") || !g.rsAtld20 || g.rsAtld20->recordCount() == 0)
                continue;
            const int nommer = GetalHeel(TeksGetal(span->text(r, 3)));
            auto &rs = *g.rsAtld20;
            // Scans the teams table for the first record whose `nommer` equals the marked number.
            // The `break` stops at that record whether or not it holds an address.
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                if (int(rs.integer(QStringLiteral("nommer"))) != nommer)
                    continue;
                const QString epos = rs.hasField(QStringLiteral("Epos")) ? rs.text(QStringLiteral("Epos")) : QString();
                if (!epos.isEmpty()) {
                    // The first address found replaces `lys` and each later one is appended after
                    // ';'. For example, `a@x` then `b@y` give `a@x;b@y`, the form that
                    // `StuurAlleEpos` splits again.
                    if (lys.size() > 1)
                        lys += skei + epos.trimmed();
                    else
                        lys = epos.trimmed();
                }
                break;
            }
        }
    } catch (const db::Error &e) {
        // After a database error the To box keeps whatever it held before.
        desktop::fout(&w, e.message(taal()));
        return;
    }
    txtEAan->setPlainText(lys);
}

void SpanVerslagBlad::StuurAlleEpos()
{
    // Refuses to start while a send is still under way, since `MeldAan` keeps the event loop
    // running during its wait.
    if (m_posBesig)
        return;
    QString rest = txtEAan->toPlainText();
    // Each piece before a ';' becomes `gEposAdres`, the address that `StuurEpos` reads, and one
    // message is sent per piece: "a;b" sends to a, then to b. An empty box still sends once. A
    // trailing ';' leaves `rest` empty, so no extra send follows.
    do {
        const int i = int(rest.indexOf(QLatin1Char(';')));
        if (i >= 0) {
            gEposAdres = rest.left(i);
            rest = rest.mid(i + 1);
        } else {
            gEposAdres = rest;
            rest.clear();
        }
        StuurEpos();
    } while (!rest.isEmpty());
}

void SpanVerslagBlad::skryfSessie()
{
    // The message takes the session's number. The status panel keyed "SessID" shows it, but only
    // after `StelPanele` has given a panel that key.
    MAPIMes.SessionID = MAPISes.SessionID();
    const int i = int(paneelSleutels.indexOf(QStringLiteral("SessID")));
    if (i >= 0)
        panele[i]->setText(QStringLiteral("ID = ") + QString::number(MAPISes.SessionID()));
}

void SpanVerslagBlad::posFout(const mail::Fout &f, bool spanlys)
{
    const QString kop = en() ? (spanlys ? QStringLiteral("Error: ") : QStringLiteral("Eror: ")) : QStringLiteral("Fout: ");
    desktop::fout(&w, kop + QString::number(f.nommer) + T(" terwyl pos gestuur was.", " while sending e-mail.") +
                              QStringLiteral("\r\n") + f.beskrywing);
    // The session is signed off only when one was opened (a nonzero number). Both new-session
    // flags are then cleared, as `MeldAf` also does.
    if (MAPISes.SessionID() != 0)
        MAPISes.SignOff();
    MAPISes.NewSession = false;
    MapiNuut = false;
}

// A new message to one address, with its subject and text, in the order
// of the mail operations.
void SpanVerslagBlad::Stel(const QString &adres, const QString &onderwerp, const QString &teks)
{
    // Index -1 before `Compose` starts a fresh message. The trimmed address serves as both display
    // name and address, and it is resolved with the resolve dialog allowed.
    MAPIMes.MsgIndex = -1;
    MAPIMes.Compose();
    MAPIMes.RecipDisplayName = adres.trimmed();
    MAPIMes.RecipAddress = adres.trimmed();
    MAPIMes.AddressResolveUI = true;
    MAPIMes.ResolveName();
    MAPIMes.MsgSubject = onderwerp;
    MAPIMes.MsgNoteText = teks;
}

void SpanVerslagBlad::MeldAf()
{
    // Clearing both flags means the next send signs on afresh.
    MAPISes.SignOff();
    MAPISes.NewSession = false;
    MapiNuut = false;
}

// Signs on to the mail server (asking for the password when the session
// has none yet) and opens the session; wagVirSessie waits for its number,
// the window painting meanwhile, never for ever.
void SpanVerslagBlad::MeldAan(bool wagVirSessie)
{
    // The session gets the settings database and the window's language before `SignOn`. It may ask
    // the user for logon details, and it downloads no mail.
    MAPISes.instellingsDb = G().db07.get();
    MAPISes.taal = taal();
    MAPISes.DownLoadMail = false;
    MAPISes.LogonUI = true;
    MAPISes.SignOn();
    QElapsedTimer klok;
    klok.start();
    // Polls at most 50 ms at a time with user input excluded, so no click can start another send
    // meanwhile. After 30000 ms it throws a `mail::Fout`, which the callers handle like any other
    // send failure.
    while (wagVirSessie && MAPISes.SessionID() == 0) {
        if (klok.elapsed() > kSessieWag)
            throw mail::Fout{mail::mapAanmeldFout,
                             T("Die pos-sessie het nie betyds begin nie.", "The mail session did not start in time.")};
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
    }
    MAPISes.NewSession = true;
    MapiNuut = true;
    skryfSessie();
}

void SpanVerslagBlad::StuurEpos()
{
    // Signs on and waits for the session, then sends one message to `gEposAdres` with the general
    // heading and text, then signs off. A `mail::Fout` at any step goes to `posFout`, which closes
    // the session; the busy flag is cleared in both cases.
    m_posBesig = true;
    try {
        MeldAan(true);
        Stel(gEposAdres, txtEopsk->text(), txtEBskp->toPlainText());
        MAPIMes.Send(false);
        desktop::boodskap(&w, T("Boodskap gestuur.", "Message delivered."));
        MeldAf();
    } catch (const mail::Fout &f) {
        posFout(f, false);
    }
    m_posBesig = false;
}

bool SpanVerslagBlad::LysGereed()
{
    // The file is attached only when the last build ended without error and the file on disk still
    // gives the fingerprint taken right after that build. A build that failed, or a file changed
    // since, stops the send with a message.
    const QString nie = T("Die spanlys is nie gestuur nie. ", "The team list was not sent. ");
    if (!m_lysFout.isEmpty()) {
        // The file holds an earlier list, perhaps another team's.
        desktop::fout(&w, nie + m_lysFout);
        return false;
    }
    const QString pad = SpanlysLeer();
    if (m_lysAfdruk.isEmpty() || leer::Afdruk(pad) != m_lysAfdruk) {
        desktop::fout(&w, nie + T("Die lêer %1 hou nie meer die spanlys wat laaste gebou is nie; bou die spanlys "
                                  "weer en stuur dan.",
                                  "The file %1 no longer holds the team list built last; build the team list again, "
                                  "then send.")
                                    .arg(pad));
        return false;
    }
    return true;
}

void SpanVerslagBlad::StuurSpanlys()
{
    if (m_posBesig)
        return;
    if (!LysGereed())
        return;
    // Unlike `StuurEpos`, this does not wait for the session number. The recipient is the
    // manager's address that `BouSpanlys` put in `lblEpos`, and the team list file is attached as
    // attachment 0.
    m_posBesig = true;
    try {
        MeldAan(false);
        Stel(lblEpos->text(), txtOpsk->text(), txtBdskp->toPlainText());
        MAPIMes.AttachmentIndex = 0;
        MAPIMes.setAttachmentPathName(SpanlysLeer());
        MAPIMes.Send(false);
        desktop::boodskap(&w, T("Boodskap gestuur.", "Message send."));
        MeldAf();
    } catch (const mail::Fout &f) {
        posFout(f, true);
    }
    m_posBesig = false;
}
