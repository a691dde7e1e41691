#pragma once
// LibreOffice for the tests that need the real office suite (it opens an
// exported document, writes a workbook back). A test that needs it skips
// when it is not installed. Each test program starts it once, headless, with
// a profile folder of its own, and hands it every conversion: one start of
// LibreOffice per program instead of one per file, which on a busy machine
// is most of such a test's time.

#include <QString>
#include <QStringList>

namespace toets {

// soffice when LibreOffice Calc is installed, "" otherwise (soffice may be
// there with the word processor only).
QString Soffice();
// soffice when LibreOffice Writer is installed, "" otherwise.
QString SofficeWriter();

// Converts every file of `bronne` into `filter` ("pdf", "xlsx",
// "xls:MS Excel 97", "csv:Text - txt - csv (StarCalc):44,34,76") in the
// folder `uit`, in one call to LibreOffice. Returns, source by source, the
// path written there (its name with the filter's extension), or "" for a
// source of which nothing was written. The sources of one call have
// different names; an earlier file of the name written is removed first.
QStringList Omskakel(const QStringList &bronne, const QString &filter, const QString &uit);
QString Omskakel(const QString &bron, const QString &filter, const QString &uit);

} // namespace toets
