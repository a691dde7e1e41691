#pragma once
// The program's own spreadsheet templates, made by code: the team workbook
// templates "Span.xls" (Afrikaans) and "Team.xls" (English), and the draw
// card templates "Veld1.xls", "Veld2.xls", "Veld3.xls", "Baan1.xls" and
// "Baan2.xls". All are xlsx content under their ".xls" names.

#include <QString>
#include <QStringList>

namespace suite {

// The file names of the seven templates in the program folder.
QStringList SjabloonName();

// Writes the seven templates into a program folder, replacing any there.
// The item headings of the team workbooks take the kind names of the
// folder's item kinds (Tdd11.mdb and Tdd06.mdb) when it has them. Throws
// workbook::Error when a file cannot be written.
void SkryfSjablone(const QString &folder);

} // namespace suite
