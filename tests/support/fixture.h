#pragma once
// Shared test fixtures: program folders built through the suite builder.

#include "data/suitebou.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace toets {

// A program folder in a temporary directory, removed with the object.
class Gids {
public:
    explicit Gids(suite::Inhoud inhoud = suite::Inhoud::Voorbeeld, int taal = 0);
    QString pad() const { return m_dir.path() + QLatin1Char('/'); }
    QString leer(const QString &naam) const { return pad() + naam; }
    // Runs SQL on one of the folder's files (outside the program's own
    // connections) and returns the first column of the first row.
    QVariant sql(const QString &leerNaam, const QString &text, const QVariantList &params = {}) const;
    int tel(const QString &leerNaam, const QString &text, const QVariantList &params = {}) const;

private:
    QTemporaryDir m_dir;
};

// The stand-in word processor and spreadsheet program that every test
// folder names in Paths: it records each start in the file named by the
// environment variable TD_KANTOOR_LOG.
QString Kantoor();

// Closes the program's files and forgets its caches (between tests).
void SluitProgram();

} // namespace toets
