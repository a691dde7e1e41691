#include "platform/desktop/desktop.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QWidget>

namespace desktop {

namespace {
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
} // namespace

void stelHanteerder(Hanteerder h)
{
    hanteerder() = std::move(h);
}

void stelBeginHanteerder(BeginHanteerder h)
{
    beginHanteerder() = std::move(h);
}

Antwoord boodskap(QWidget *parent, const QString &text, Knoppies knoppies, const QString &titel)
{
    QString caption = titel;
    if (caption.isEmpty() && parent)
        caption = parent->window()->windowTitle();
    if (caption.isEmpty())
        caption = QApplication::applicationName();
    if (hanteerder())
        return hanteerder()({text, caption, knoppies});

    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (knoppies) {
    case Knoppies::Ok: buttons = QMessageBox::Ok; break;
    case Knoppies::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
    case Knoppies::YesNoCancel: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Knoppies::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    }
    const QMessageBox::Icon icon = knoppies == Knoppies::Ok ? QMessageBox::Information : QMessageBox::Question;
    QMessageBox box(icon, caption, text, buttons, parent);
    switch (box.exec()) {
    case QMessageBox::Yes: return Antwoord::Yes;
    case QMessageBox::No: return Antwoord::No;
    case QMessageBox::Cancel: return Antwoord::Cancel;
    default: return Antwoord::Ok;
    }
}

bool leerBestaan(const QString &path)
{
    const QFileInfo fi(path);
    return fi.exists() && fi.isFile();
}

bool beginProgram(const QString &program, const QStringList &arguments)
{
    if (beginHanteerder())
        return beginHanteerder()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

} // namespace desktop
