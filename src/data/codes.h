#pragma once
// The codes that the whole program shares: the leading number of a text,
// the athlete key, sex and age letters, age groups, round labels, the
// reading of a typed personal best and the text forms of performances and
// records.

#include <QString>
#include <QStringList>
#include <optional>

// The leading number of a text: blanks, tabs and line feeds anywhere are
// skipped; sign, digits, one "." and an exponent are read; reading stops at
// the first character that cannot continue the number; no number gives 0.
double TeksGetal(const QString &text);

// A whole number in its signed text form: one blank before a non-negative
// number ("-3", " 12").
QString GetalTeks(qint64 n);
// A number in its signed text form, in the shortest plain decimal form
// (" 12.5", "-0.25").
QString GetalTeks(double n);

// A number read from the meet's data (a stored value, a grid cell filled
// from one) as a whole number the way int() takes it, the fraction dropped
// toward 0; none when it is not finite or lies beyond int's range (a damaged
// stored value such as 1e308 or 3e9 in a whole-number field).
std::optional<int> VeiligHeel(double d);
// VeiligHeel, with 0 for a number it refuses.
inline int GetalHeel(double d) { return VeiligHeel(d).value_or(0); }

// A stored value that does not read as a valid number, for the message a
// fill shows: the table, the field and (may be empty) whose row it is.
struct OngeldigeWaarde {
    QString tabel, veld, wie;
    bool operator==(const OngeldigeWaarde &) const = default;
};
// One message for all of them, a line each, in the language taal:
// "Atld30, veld Oud (Jan Botha): die gestoorde waarde is nie 'n geldige
// getal nie."
QString OngeldigeWaardeTeks(const QList<OngeldigeWaarde> &waardes, int taal);

// AtleetSleutel: team number x 1000 + athlete number.
// Worked out in 64 bits: a damaged team number beyond the keys' range gives
// a wrong key, never an overflow.
constexpr int AtleetSleutel(int spanNo, int nommer) { return int(qint64(spanNo) * 1000 + nommer); }
// The team and athlete numbers that a key can name: a stored number outside
// them (a negative team, 1e308) is a damaged value.
constexpr int kMaksSpanNo = 2147482;
constexpr int kMaksAtleetNo = 999;
constexpr int SpanVanSleutel(int sleutel) { return sleutel / 1000; }
constexpr int AtleetVanSleutel(int sleutel) { return sleutel - 1000 * (sleutel / 1000); }
// The link text of Atld30.Span: the key in its signed text form.
QString SkakelTeks(int sleutel);

// Kategorie: the letter of sex and age (taal 0 Afrikaans, else English).
QString Kategorie(const QString &sm, double oud, int taal);
// From a letter typed or chosen in the athlete list back to SM ("S"/"M").
QString SMVanLetter(const QString &letter, int taal);

// Age group: the age, above 25 rounded down to a multiple of 5.
int OudGroep(double oud);
// Stored age limit -> age group: up to 25 itself, x above 25 -> 25 + 5(x-25).
int OudKode(int stored);

// Short round label of a round code, or "" when the code has none.
QString VlakKort(int kode, int taal);

// PresKode text of a special performance value (0.1 .. 0.5), else "".
QString PresKodeTeks(double pres);

// A personal best or seed time as it is stored: PB1 the text, PB2 its value
// in seconds or metres. No personal best is PB2 0 with PB1 "0" for a relay
// entry's seed time in both languages, and for an athlete's entry " " in
// Afrikaans and "0" in English.
struct PBTyd {
    QString PB1;
    double PB2 = 0;
};
// LeesPBTyd: the lenient reading of a seed time text -> (PB1, PB2): a text
// of 2 characters or fewer is none; a longer one is stored as it stands and
// read part by part between colons by the leading number of each part (a
// comma is no decimal point there); four or more colons read as the first
// part times 60 plus the leading number of all after the first colon. What
// the program reads where a PB is typed, and in the draw, is LeesPB;
// LeesPBTyd reads behind it: KeurPBTyd's reading of a workbook relay cell
// once checked, a personal best the fill placed that LeesPB refuses and
// that the team and athlete tabs store again as it was, and the draw's
// value of a stored PB without PB2 that LeesPB refuses.
PBTyd LeesPBTyd(const QString &typed, bool relay, int taal);

// Item types measured in metres (jumps, throws and pole vault).
constexpr bool IsVeldTipe(int tipe) { return tipe == 7 || tipe == 8; }
constexpr bool IsAflosTipe(int tipe) { return tipe == 3 || tipe == 4; }

// Number patterns: "#0.00" style (at least `intDigits` integer digits and
// `decimals` decimals, rounded).
QString Formaat(double value, int intDigits, int decimals);

// PrestasieTeks: a performance above 0.5 for an item type: metres "##0.00";
// times h:mm:ss.00, m:ss.00 or "#0.00".
// These four text forms give "" for a value that is not finite or whose
// size reaches 1e9 (a corrupt stored value).
QString PrestasieTeks(double p, int tipe);
// RekordTeks, card form: as PrestasieTeks, but hours and minutes in their
// signed form (" 1:02:05.50", " 3:45.20").
QString RekordTeksKaart(double rek, int tipe);
// RekordTeks, timekeeper form: types 2, 4, 6 and above 8 "h:mm:ss.00" with
// two-digit minutes ("01:15.32"); other types "##0.00".
QString RekordTeksTydhouer(double rek, int tipe);
// RekordTeks, spreadsheet form: types 2, 4, 9, 10 above 60 s "m:ss.00",
// else "##0.00".
QString RekordTeksSigblad(double rek, int tipe);

// A number typed or read where the program stores one, checked before it is
// stored. A decimal comma counts as a decimal point, as the secretary means
// it; blanks around it are ignored. Anything else that is not a plain finite
// number (letters, a date, "1e308" beyond the range, "inf", "nan") is refused.
enum class GetalFout { Geen, NieGetal, BuiteGrens, NieHeel };
struct GetalInvoer {
    double waarde = 0;
    GetalFout fout = GetalFout::Geen;
    bool ok() const { return fout == GetalFout::Geen; }
};
// heel: only whole numbers are taken ("12.5" is refused).
GetalInvoer LeesGetal(const QString &text, double min, double max, bool heel = false);
// The message for a refused number, naming the field and the range, in the
// language taal (0 Afrikaans, else English).
QString GetalFoutTeks(const GetalInvoer &g, const QString &veld, double min, double max, int taal);

// A text cut to at most `max` characters as a person counts them: never
// inside a surrogate pair or between a letter and its combining marks.
QString SnyTeks(const QString &text, int max);
// A single-line text (a name, an ID, a team's detail) as it is stored: every
// control character becomes a blank (a tab typed or pasted, a line break;
// CR LF counts as one break), so that no stored value can split a row or
// a line where the text is shown or written out. Other characters stay.
QString EenReelTeks(const QString &text);
// The longest text the program stores in a name or address field.
constexpr int kMaksTeks = 255;

// LeesPB: the one reading of a personal best or seed time typed where it is
// stored (an athlete's entry grid, a team's relay grid). Blanks around the
// text are ignored and a decimal comma counts as a point. The text is one to
// four numbers of 0 or more between colons, read in base 60: seconds or
// metres ("10.9", "10,9", "12", "9"), m:ss.xx ("1:02.5"), h:mm:ss.xx and
// d:hh:mm:ss; an empty part counts 0 (":10.90", "0:10.90" and "10.9" are all
// 10.9 s). Its value is at most kMaksPB. A text that reads as 0 (empty, " ",
// "0") is no personal best. PB1 is the text as typed, the comma made a point
// so that the suite reads its number; PB2 its value. A text that cannot be
// read is refused: `getal` says why (GetalFoutTeks with 0 and kMaksPB gives
// the message).
constexpr double kMaksPB = 1000000;
struct PBInvoer {
    PBTyd pb;
    GetalInvoer getal;
    bool ok() const { return getal.ok(); }
};
PBInvoer LeesPB(const QString &typed, bool relay, int taal);
// The seed time of a relay cell of a team workbook, checked before it is
// imported: a text of 2 characters or fewer only marks the entry (no seed
// time); a longer one must be one to maksDele numbers of 0 or more between
// colons, a decimal comma counting as a point, and read (by LeesPBTyd, the
// comma made a point) as at most kMaksPB.
PBInvoer KeurPBTyd(const QString &typed, bool relay, int taal, int maksDele = 4);
