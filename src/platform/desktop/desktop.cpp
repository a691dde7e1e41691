/*
 * Routes every message box and program start either to a handler installed by tests or to Qt.
 * boodskap works out the caption, icon and button texts, then hands a Boodskap to the handler when
 * one is set; otherwise it shows a QMessageBox and maps the clicked button back to an Antwoord.
 * The handlers and the default-language function live in function-local statics, set by the stel
 * functions and read on each call, so one installed handler affects every later call. Button
 * language comes from the nearest widget carrying the kTaal property, else from the verstekTaal
 * function.
 */
#include "platform/desktop/desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QVariant>
#include <QWidget>

namespace desktop {

namespace {
// Function-local statics are built on first use, so setters and readers share one instance without
// depending on the order in which other files' globals are initialised.
Hanteerder &hanteerder()
{
    static Hanteerder h;
    return h;
}
BeginHanteerder &beginHanteerder()
{
    static BeginHanteerder h;
    return h;
}
std::function<int()> &verstekTaal()
{
    static std::function<int()> t;
    return t;
}
const char *const kTaal = "taal";

// One button: its QMessageBox role and its text in each language, as UTF-8 literals read with
// fromUtf8.
struct Knoppie {
    QMessageBox::StandardButton knop;
    const char *afr;
    const char *eng;
};

// The buttons in display order; boodskap makes the first the default and the last the escape
// button. A value outside the switch falls through to OK alone, so the list is never empty.
QList<Knoppie> Knoppe(Knoppies knoppies)
{
    const Knoppie ok{QMessageBox::Ok, "OK", "OK"};
    const Knoppie ja{QMessageBox::Yes, "Ja", "Yes"};
    const Knoppie nee{QMessageBox::No, "Nee", "No"};
    const Knoppie kanselleer{QMessageBox::Cancel, "Kanselleer", "Cancel"};
    switch (knoppies) {
    case Knoppies::Ok: return {ok};
    case Knoppies::YesNo: return {ja, nee};
    case Knoppies::YesNoCancel: return {ja, nee, kanselleer};
    case Knoppies::OkCancel: return {ok, kanselleer};
    }
    return {ok};
}
} // namespace

void stelHanteerder(Hanteerder h)
{
    hanteerder() = std::move(h);
}

void stelBeginHanteerder(BeginHanteerder h)
{
    beginHanteerder() = std::move(h);
}

// A null window is ignored; the value becomes a dynamic property that taal finds by walking up the
// parents.
void stelTaal(QWidget *venster, int t)
{
    if (venster)
        venster->setProperty(kTaal, t);
}

void stelVerstekTaal(std::function<int()> t)
{
    verstekTaal() = std::move(t);
}

int taal(const QWidget *w)
{
    // A widget without the property takes its nearest ancestor's; e.g. a child with none under a
    // window set to 1 gives 1. With none anywhere, the default function decides, and without one
    // the result is 0.
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property(kTaal);
        if (v.isValid())
            return v.toInt();
    }
    return verstekTaal() ? verstekTaal()() : 0;
}

QStringList knoppieTekste(Knoppies knoppies, int t)
{
    QStringList l;
    for (const Knoppie &k : Knoppe(knoppies))
        l << QString::fromUtf8(t != 0 ? k.eng : k.afr);
    return l;
}

Antwoord boodskap(QWidget *parent, const QString &text, Knoppies knoppies, const QString &titel, Ikoon ikoon)
{
    // Caption order: the given title, else the parent window's title, else the application name.
    QString caption = titel;
    if (caption.isEmpty() && parent)
        caption = parent->window()->windowTitle();
    if (caption.isEmpty())
        caption = QApplication::applicationName();
    // Vanself is resolved before the handler is called, so handlers never see it: an OK-only box
    // gets Inligting, any box with choices gets Vraag.
    if (ikoon == Ikoon::Vanself)
        ikoon = knoppies == Knoppies::Ok ? Ikoon::Inligting : Ikoon::Vraag;
    const int t = taal(parent);
    if (hanteerder())
        return hanteerder()({text, caption, knoppies, ikoon, knoppieTekste(knoppies, t)});

    QMessageBox::Icon icon = QMessageBox::Information;
    switch (ikoon) {
    case Ikoon::Vanself:
    case Ikoon::Inligting: icon = QMessageBox::Information; break;
    case Ikoon::Vraag: icon = QMessageBox::Question; break;
    case Ikoon::Waarskuwing: icon = QMessageBox::Warning; break;
    case Ikoon::Fout: icon = QMessageBox::Critical; break;
    }
    // Built with no buttons, so that only the translated ones added below appear.
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("boodskap"));
    // Names and other stored text go into messages: never read as markup.
    box.setTextFormat(Qt::PlainText);
    const QList<Knoppie> knoppe = Knoppe(knoppies);
    for (const Knoppie &k : knoppe) {
        // The standard role stays on the button after its text is replaced, so standardButton can
        // map the click back.
        QAbstractButton *b = box.addButton(k.knop);
        b->setText(QString::fromUtf8(t != 0 ? k.eng : k.afr));
    }
    box.setDefaultButton(knoppe.first().knop);
    if (knoppies != Knoppies::YesNo)
        box.setEscapeButton(knoppe.last().knop);
    box.exec();
    QAbstractButton *gekies = box.clickedButton();
    // A box closed without a click gives a null button; that case counts as Ok for an OK-only box
    // and Cancel for the others.
    switch (gekies ? box.standardButton(gekies) : QMessageBox::NoButton) {
    case QMessageBox::Yes: return Antwoord::Yes;
    case QMessageBox::No: return Antwoord::No;
    case QMessageBox::Cancel: return Antwoord::Cancel;
    case QMessageBox::Ok: return Antwoord::Ok;
    default: return knoppies == Knoppies::Ok ? Antwoord::Ok : Antwoord::Cancel;
    }
}

void fout(QWidget *parent, const QString &text, const QString &titel)
{
    boodskap(parent, text, Knoppies::Ok, titel, Ikoon::Fout);
}

void waarskuwing(QWidget *parent, const QString &text, const QString &titel)
{
    boodskap(parent, text, Knoppies::Ok, titel, Ikoon::Waarskuwing);
}

bool leerBestaan(const QString &path)
{
    const QFileInfo fi(path);
    // True only for an existing regular file; a directory at the path gives false.
    return fi.exists() && fi.isFile();
}

bool beginProgram(const QString &program, const QStringList &arguments)
{
    // An installed handler replaces the real start entirely; otherwise startDetached runs the
    // program without a shell and reports whether it started.
    if (beginHanteerder())
        return beginHanteerder()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

} // namespace desktop
