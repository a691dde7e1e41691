/*
 * Data-driven Qt tests for the free functions declared in data/codes.h. They cover reading numbers
 * out of typed text and guarding the step from double to int. They also cover athlete keys,
 * category and age codes, seed times and the text forms of stored performances. Each _data slot
 * fills a table whose columns the matching slot reads back with QFETCH, so a column's name and
 * type must agree in both. The rows pin edge cases such as NaN, infinity, 1e308 and empty text,
 * which must come out as 0, an empty string or an error code rather than a wrapped value.
 */
#include "data/codes.h"

#include <QtTest>
#include <limits>

class TstCodes : public QObject {
    Q_OBJECT
private slots:
    // The rows trace how TeksGetal reads text. Blanks, tabs and line feeds between the characters
    // are dropped, so " 1 2 . 5x" reads as 12.5. Reading stops at the first character that cannot
    // carry the number on: a comma, a second point, or a unit such as "cm". Text with no leading
    // number, empty text and a lone point all give 0.
    void teksGetal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("plain") << "12" << 12.0;
        QTest::newRow("blanks inside") << " 1 2 . 5x" << 12.5;
        QTest::newRow("tab and lf") << "\t3\n4" << 34.0;
        QTest::newRow("unit after") << "12cm" << 12.0;
        QTest::newRow("comma is no point") << "1,5" << 1.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign") << "-3.25" << -3.25;
        // An exponent counts only when digits follow the e, so "1e3kg" gives 1000 while "5e" keeps
        // 5.
        QTest::newRow("exponent") << "1e3kg" << 1000.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("letter e alone") << "5e" << 5.0;
        QTest::newRow("lone point") << "." << 0.0;
    }
    void teksGetal()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        QCOMPARE(TeksGetal(text), number);
    }

    // VeiligHeel truncates toward zero, so 12.9 gives 12 and -12.9 gives -12. It accepts any value
    // whose truncation fits an int, which is why 2147483647.5 and -2147483648.5 still succeed
    // while 2147483648.0 and -2147483649.0 fail. The heel column is what GetalHeel returns, which
    // is 0 for every row VeiligHeel rejects, including infinity and NaN.
    void veiligHeel_data()
    {
        QTest::addColumn<double>("getal");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("heel");
        QTest::newRow("12.9") << 12.9 << true << 12;
        QTest::newRow("-12.9") << -12.9 << true << -12;
        QTest::newRow("int max") << 2147483647.0 << true << 2147483647;
        QTest::newRow("int max + 0.5") << 2147483647.5 << true << 2147483647;
        // The bound is written through a long long literal because 2147483648 does not fit in int
        // before it is negated.
        QTest::newRow("int min - 0.5") << -2147483648.5 << true << int(-2147483648LL);
        QTest::newRow("int max + 1") << 2147483648.0 << false << 0;
        QTest::newRow("3e9") << 3e9 << false << 0;
        QTest::newRow("int min - 1") << -2147483649.0 << false << 0;
        QTest::newRow("1e308") << 1e308 << false << 0;
        QTest::newRow("-1e308") << -1e308 << false << 0;
        QTest::newRow("inf") << qInf() << false << 0;
        QTest::newRow("nan") << qQNaN() << false << 0;
    }
    void veiligHeel()
    {
        QFETCH(double, getal);
        QFETCH(bool, ok);
        QFETCH(int, heel);
        // VeiligHeel returns an optional, so only whether it holds a value is compared; GetalHeel
        // supplies the number, or the 0 fallback.
        QCOMPARE(VeiligHeel(getal).has_value(), ok);
        QCOMPARE(GetalHeel(getal), heel);
        // A text that reads as the number (a grid cell filled from it).
        QCOMPARE(GetalHeel(TeksGetal(QString::number(getal, 'g', 17))), heel);
    }

    // Each OngeldigeWaarde carries three strings: the first leads the line, the second follows the
    // word for field, and the third is shown in brackets. OngeldigeWaardeTeks joins one line per
    // entry with line feeds and leaves no trailing one. The name in brackets is trimmed and its
    // inner blanks collapsed, so " Jan  Botha " shows as "Jan Botha". An empty name drops the
    // brackets. The second argument picks the language: 0 gives the Afrikaans text, 1 the English.
    void ongeldigeWaardeTeks()
    {
        const QList<OngeldigeWaarde> o{{QStringLiteral("Atld30"), QStringLiteral("Oud"), QStringLiteral(" Jan  Botha ")},
                                       {QStringLiteral("Atld20"), QStringLiteral("nommer"), QString()}};
        QCOMPARE(OngeldigeWaardeTeks(o, 0),
                 QStringLiteral("Atld30, veld Oud (Jan Botha): die gestoorde waarde is nie 'n geldige getal nie.\n"
                                "Atld20, veld nommer: die gestoorde waarde is nie 'n geldige getal nie."));
        // mid(0, 1) keeps only the first entry, so the English text is a single line.
        QCOMPARE(OngeldigeWaardeTeks(o.mid(0, 1), 1),
                 QStringLiteral("Atld30, field Oud (Jan Botha): the stored value is not a valid number."));
    }

    // A key is team * 1000 + athlete, so (12, 3) gives 12003, and the two inverse functions
    // recover 12 and 3 from it.
    void sleutel()
    {
        QCOMPARE(AtleetSleutel(12, 3), 12003);
        QCOMPARE(SpanVanSleutel(12003), 12);
        QCOMPARE(AtleetVanSleutel(12003), 3);
        // SkakelTeks puts one blank before the key, while GetalTeks writes a negative number with
        // only its minus sign.
        QCOMPARE(SkakelTeks(12003), QStringLiteral(" 12003"));
        QCOMPARE(GetalTeks(qint64(-4)), QStringLiteral("-4"));
        // The highest team and athlete numbers still give a key.
        QCOMPARE(qint64(AtleetSleutel(kMaksSpanNo, kMaksAtleetNo)), qint64(kMaksSpanNo) * 1000 + kMaksAtleetNo);
    }

    // The category letter depends on the stored sex, the age and the language. For "S", age 19
    // gives "S" in Afrikaans and "B" in English, and 20 gives "M" in both. For any other sex, 14
    // gives "D" or "G" and 25 gives "V" or "W". An unknown sex such as "x" is treated as "M".
    void kategorie_data()
    {
        QTest::addColumn<QString>("sm");
        QTest::addColumn<int>("oud");
        QTest::addColumn<QString>("afr");
        QTest::addColumn<QString>("eng");
        QTest::newRow("boy 19") << "S" << 19 << "S" << "B";
        QTest::newRow("man 20") << "S" << 20 << "M" << "M";
        QTest::newRow("girl 14") << "M" << 14 << "D" << "G";
        QTest::newRow("woman 25") << "M" << 25 << "V" << "W";
        QTest::newRow("other counts as female") << "x" << 10 << "D" << "G";
    }
    void kategorie()
    {
        QFETCH(QString, sm);
        QFETCH(int, oud);
        QFETCH(QString, afr);
        QFETCH(QString, eng);
        // The third argument picks the language here: 0 gives the Afrikaans letter and 3 the
        // English one.
        QCOMPARE(Kategorie(sm, oud, 0), afr);
        QCOMPARE(Kategorie(sm, oud, 3), eng);
        // And back: the letter gives the stored sex.
        QCOMPARE(SMVanLetter(afr, 0), sm == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("M"));
        QCOMPARE(SMVanLetter(eng, 3), sm == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("M"));
    }
    // A letter missing from the chosen language's table falls back to "M".
    void letterOutsideTableIsFemale()
    {
        QCOMPARE(SMVanLetter(QStringLiteral("Q"), 0), QStringLiteral("M"));
        QCOMPARE(SMVanLetter(QStringLiteral("S"), 3), QStringLiteral("M")); // "S" is no English letter
    }

    // The pairs trace OudGroep: 14 stays 14, ages 25 to 29 fall in 25, 30 and 34 fall in 30, and
    // 47 falls in 45.
    void ouderdomme()
    {
        const int ages[] = {14, 25, 26, 29, 30, 34, 47};
        const int groups[] = {14, 25, 25, 25, 30, 30, 45};
        // The bound 7 must match the length of both arrays.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(OudGroep(ages[i]), groups[i]);
        QCOMPARE(OudGroep(1e308), 0); // a damaged age has no group
        QCOMPARE(OudGroep(std::nan("")), 0);
        // OudKode maps 26 to 30 and 28 to 40, while 25 and 8 come back unchanged.
        QCOMPARE(OudKode(25), 25);
        QCOMPARE(OudKode(26), 30);
        QCOMPARE(OudKode(28), 40);
        QCOMPARE(OudKode(8), 8);
    }

    // VlakKort's second argument picks the language. 3 gives "Udn" or "Ht", 10 gives "10K" or
    // "10M", and 0 gives "Fin" in English. Numbers with no label, such as 6 and 9, give an empty
    // string.
    void vlakke()
    {
        QCOMPARE(VlakKort(3, 0), QStringLiteral("Udn"));
        QCOMPARE(VlakKort(3, 3), QStringLiteral("Ht"));
        QCOMPARE(VlakKort(10, 0), QStringLiteral("10K"));
        QCOMPARE(VlakKort(10, 3), QStringLiteral("10M"));
        QCOMPARE(VlakKort(0, 3), QStringLiteral("Fin"));
        QVERIFY(VlakKort(6, 0).isEmpty());
        QVERIFY(VlakKort(9, 3).isEmpty());
    }

    // LeesPBTyd splits on colons and counts every step left as 60 times the last. "1:02:03" is
    // 3600 + 120 + 3 = 3723, and the fourth part from the right counts 60^3 = 216000, so
    // "2:00:00:00" is 432000. An empty part counts as 0. With five parts only the first two are
    // read, so "1:2:3:4:5" gives 1 * 60 + 2 = 62.
    void pbTyd_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("pb2");
        QTest::newRow("seconds") << "10.9" << 10.9;
        QTest::newRow("minutes") << "1:02.5" << 62.5;
        QTest::newRow("hours") << "1:02:03" << 3723.0;
        QTest::newRow("four parts") << "2:00:00:00" << 432000.0;
        QTest::newRow("metres") << "5.23" << 5.23;
        QTest::newRow("empty first part") << ":59" << 59.0;
        QTest::newRow("four colons read as minutes") << "1:2:3:4:5" << 62.0;
        QTest::newRow("three colons") << "0:0:3:45" << 225.0;
    }
    void pbTyd()
    {
        QFETCH(QString, typed);
        QFETCH(double, pb2);
        const PBTyd r = LeesPBTyd(typed, false, 0);
        // When a time is read, PB1 keeps the typed text unchanged. PB2 is compared within 1e-9
        // because sums such as 60 + 2.5 need not be exact.
        QCOMPARE(r.PB1, typed);
        QVERIFY(qAbs(r.PB2 - pb2) < 1e-9);
    }
    void geenPb()
    {
        // The workbook's reading: two characters or fewer is no seed time,
        // with the blank or "0" of each window, and "0" for a relay.
        QCOMPARE(LeesPBTyd(QStringLiteral("12"), false, 0).PB1, QStringLiteral(" "));
        QCOMPARE(LeesPBTyd(QStringLiteral("12"), false, 3).PB1, QStringLiteral("0"));
        QCOMPARE(LeesPBTyd(QStringLiteral("x"), true, 0).PB1, QStringLiteral("0"));
        // Even digits such as "12" carry no value once they are taken as no seed time.
        QCOMPARE(LeesPBTyd(QStringLiteral("12"), false, 0).PB2, 0.0);
    }

    // Each row gives a value and a kind code with four expected texts. Times under a minute stay
    // as seconds with two decimals, and kind 8 leaves metres as a plain decimal. Kind 2 splits
    // longer times into zero-padded minutes and seconds. The card form puts a blank in front, the
    // timekeeper form pads minutes to two digits, and the spreadsheet form counts minutes past 60,
    // so 3725.5 shows as "62:05.50" there.
    void teksVorme_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("tipe");
        QTest::addColumn<QString>("prestasie");
        QTest::addColumn<QString>("kaart");
        QTest::addColumn<QString>("tydhouer");
        QTest::addColumn<QString>("sigblad");
        QTest::newRow("sprint") << 10.456 << 1 << "10.46" << "10.46" << "10.46" << "10.46";
        QTest::newRow("metres stay metres") << 65.3 << 8 << "65.30" << "65.30" << "65.30" << "65.30";
        QTest::newRow("minutes") << 225.2 << 2 << "3:45.20" << " 3:45.20" << "03:45.20" << "3:45.20";
        QTest::newRow("hours") << 3725.5 << 2 << "1:02:05.50" << " 1:02:05.50" << "1:02:05.50" << "62:05.50";
        QTest::newRow("timekeeper short") << 45.3 << 2 << "45.30" << "45.30" << "45.30" << "45.30";
        // For kind 1, only the performance and card forms split a time over a minute; the
        // timekeeper and spreadsheet forms keep 75.32 as seconds.
        QTest::newRow("sprint over a minute") << 75.32 << 1 << "1:15.32" << " 1:15.32" << "75.32" << "75.32";
        // Rounding comes before the split, so 119.999 becomes 120.00 and shows as 2:00.00.
        QTest::newRow("rounding never shows 60") << 119.999 << 2 << "2:00.00" << " 2:00.00" << "02:00.00" << "2:00.00";
        // A corrupt stored value shows as nothing, never as a wrapped number.
        QTest::newRow("1e308") << 1e308 << 2 << "" << "" << "" << "";
        QTest::newRow("-1e308 metres") << -1e308 << 8 << "" << "" << "" << "";
        QTest::newRow("inf") << qInf() << 1 << "" << "" << "" << "";
        QTest::newRow("nan") << qQNaN() << 2 << "" << "" << "" << "";
    }
    void teksVorme()
    {
        QFETCH(double, value);
        QFETCH(int, tipe);
        QFETCH(QString, prestasie);
        QFETCH(QString, kaart);
        QFETCH(QString, tydhouer);
        QFETCH(QString, sigblad);
        // All four text functions are checked against the same value and kind in each row.
        QCOMPARE(PrestasieTeks(value, tipe), prestasie);
        QCOMPARE(RekordTeksKaart(value, tipe), kaart);
        QCOMPARE(RekordTeksTydhouer(value, tipe), tydhouer);
        QCOMPARE(RekordTeksSigblad(value, tipe), sigblad);
    }

    // PresKodeTeks turns the stored values 0.1 and 0.5 into "DNS" and "DQ". Another small value
    // such as 0.25 gives no text.
    void presKodes()
    {
        QCOMPARE(PresKodeTeks(0.1), QStringLiteral("DNS"));
        QCOMPARE(PresKodeTeks(0.5), QStringLiteral("DQ"));
        QVERIFY(PresKodeTeks(0.25).isEmpty());
    }

    // LeesGetal checks text against the range 0 to 150 and, when heel is set, against whole
    // numbers, and reports the result in fout. Blanks around the text are dropped and either
    // decimal mark is read. Text that parses but lies outside the range, such as -5, 1e308 or the
    // overflowing 1e999, is BuiteGrens. The words inf and nan, a date, trailing letters and empty
    // text are NieGetal.
    void getalKeuring_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<bool>("heel");
        QTest::addColumn<int>("fout");
        QTest::addColumn<double>("waarde");
        const int geen = int(GetalFout::Geen), nie = int(GetalFout::NieGetal), buite = int(GetalFout::BuiteGrens),
                  nieHeel = int(GetalFout::NieHeel);
        QTest::newRow("whole") << " 14 " << true << geen << 14.0;
        QTest::newRow("decimal comma") << "1,5" << false << geen << 1.5;
        QTest::newRow("decimal point") << "1.5" << false << geen << 1.5;
        QTest::newRow("huge") << "1e308" << true << buite << 1e308;
        QTest::newRow("beyond double") << "1e999" << true << buite << 0.0;
        QTest::newRow("negative") << "-5" << true << buite << -5.0;
        // A fraction where a whole number is wanted gives NieHeel, while 1.5 passes when heel is
        // false.
        QTest::newRow("fraction where whole") << "12.5" << true << nieHeel << 12.5;
        QTest::newRow("inf") << "inf" << false << nie << 0.0;
        QTest::newRow("nan") << "nan" << false << nie << 0.0;
        QTest::newRow("date") << "2010/05/04" << true << nie << 0.0;
        QTest::newRow("letters") << "12a" << true << nie << 0.0;
        QTest::newRow("empty") << "" << true << nie << 0.0;
    }
    void getalKeuring()
    {
        QFETCH(QString, teks);
        QFETCH(bool, heel);
        QFETCH(int, fout);
        QFETCH(double, waarde);
        const GetalInvoer g = LeesGetal(teks, 0, 150, heel);
        QCOMPARE(int(g.fout), fout);
        // The value is compared only where the row names one, so NieGetal rows and rows expecting
        // 0 leave g.waarde unchecked.
        if (fout != int(GetalFout::NieGetal) && waarde != 0)
            QCOMPARE(g.waarde, waarde);
        if (!g.ok()) {
            // The last argument of GetalFoutTeks picks the language: 1 gives the English message
            // and 0 the Afrikaans one, each led by the field name passed in.
            QVERIFY(GetalFoutTeks(g, QStringLiteral("Age"), 0, 150, 1).startsWith(QStringLiteral("Age must")));
            QVERIFY(GetalFoutTeks(g, QStringLiteral("Ouderdom"), 0, 150, 0).startsWith(QStringLiteral("Ouderdom moet")));
        }
    }

    // LeesPB checks and tidies a seed time. A decimal comma becomes a point in PB1 and outer
    // blanks are dropped. Empty text, a blank, "0" and "0:00.00" are all no PB, stored as a blank
    // with value 0. Unlike LeesPBTyd, it reads short texts such as "12" and "9" as values and
    // rejects five parts as NieGetal. Negative values and totals as large as "500:00:00:00" are
    // BuiteGrens.
    void pbKeuring_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<int>("fout");
        QTest::addColumn<QString>("pb1");
        QTest::addColumn<double>("pb2");
        const int geen = int(GetalFout::Geen), nie = int(GetalFout::NieGetal), buite = int(GetalFout::BuiteGrens);
        QTest::newRow("lone whole number: seconds") << "12" << geen << "12" << 12.0;
        QTest::newRow("lone digit: metres") << "9" << geen << "9" << 9.0;
        QTest::newRow("empty: no PB") << "" << geen << " " << 0.0;
        QTest::newRow("blank: no PB") << " " << geen << " " << 0.0;
        QTest::newRow("0: no PB") << "0" << geen << " " << 0.0;
        QTest::newRow("0:00.00: no PB") << "0:00.00" << geen << " " << 0.0;
        QTest::newRow("zero minutes") << "0:10.90" << geen << "0:10.90" << 10.9;
        QTest::newRow("leading colon") << ":10.90" << geen << ":10.90" << 10.9;
        QTest::newRow("seconds, decimal comma") << "10,9" << geen << "10.9" << 10.9;
        QTest::newRow("blanks around") << " 10.9 " << geen << "10.9" << 10.9;
        QTest::newRow("seconds") << "12.5" << geen << "12.5" << 12.5;
        QTest::newRow("decimal comma") << "1:02,5" << geen << "1:02.5" << 62.5;
        QTest::newRow("three colons") << "1:00:00:00" << geen << "1:00:00:00" << 216000.0;
        QTest::newRow("empty minutes") << ":59" << geen << ":59" << 59.0;
        QTest::newRow("empty minutes, decimals") << ":52.3" << geen << ":52.3" << 52.3;
        QTest::newRow("empty seconds") << "10:" << geen << "10:" << 600.0;
        QTest::newRow("empty middle") << "1::5" << geen << "1::5" << 3605.0;
        QTest::newRow("empty minutes") << ":59" << geen << ":59" << 59.0;
        QTest::newRow("empty minutes, decimals") << ":52.3" << geen << ":52.3" << 52.3;
        QTest::newRow("empty seconds") << "10:" << geen << "10:" << 600.0;
        QTest::newRow("empty middle") << "1::5" << geen << "1::5" << 3605.0;
        QTest::newRow("1e308") << "1e308" << buite << "" << 0.0;
        QTest::newRow("inf") << "inf" << nie << "" << 0.0;
        QTest::newRow("nan") << "nan" << nie << "" << 0.0;
        QTest::newRow("negative") << "-5.5" << buite << "" << 0.0;
        QTest::newRow("four colons") << "1:2:3:4:5" << nie << "" << 0.0;
        QTest::newRow("letters") << "12.5s" << nie << "" << 0.0;
        QTest::newRow("one letter") << "x" << nie << "" << 0.0;
        QTest::newRow("two letters") << "DQ" << nie << "" << 0.0;
        QTest::newRow("negative lone number") << "-9" << buite << "" << 0.0;
        QTest::newRow("too long in all") << "500:00:00:00" << buite << "" << 0.0;
    }
    void pbKeuring()
    {
        QFETCH(QString, teks);
        QFETCH(int, fout);
        QFETCH(QString, pb1);
        QFETCH(double, pb2);
        const PBInvoer pb = LeesPB(teks, false, 0);
        QCOMPARE(int(pb.getal.fout), fout);
        // PB1 and PB2 are compared only for accepted text.
        if (pb.ok()) {
            QCOMPARE(pb.pb.PB1, pb1);
            QVERIFY(qAbs(pb.pb.PB2 - pb2) < 1e-9);
            // A relay's seed time, and the English window: no PB is "0".
            QCOMPARE(LeesPB(teks, true, 0).pb.PB1, pb2 > 0 ? pb1 : QStringLiteral("0"));
            QCOMPARE(LeesPB(teks, false, 3).pb.PB1, pb2 > 0 ? pb1 : QStringLiteral("0"));
        }
    }

    // A relay cell of a team workbook: a short text only marks the entry;
    // more than four parts are read as the workbook's reading has them.
    void pbWerkboek()
    {
        // With a relay and the limit raised to int's maximum, "x", "45" and empty text are all
        // accepted as the marker "0" with value 0.
        for (const char *t : {"x", "45", ""}) {
            const PBInvoer pb = KeurPBTyd(QString::fromLatin1(t), true, 0, std::numeric_limits<int>::max());
            QVERIFY(pb.ok());
            QCOMPARE(pb.pb.PB1, QStringLiteral("0"));
            QCOMPARE(pb.pb.PB2, 0.0);
        }
        // Five parts pass here with the raised limit and are read as 1:2, which is 62 seconds.
        const PBInvoer vyf = KeurPBTyd(QStringLiteral("1:2:3:4:5"), true, 0, std::numeric_limits<int>::max());
        QVERIFY(vyf.ok());
        QCOMPARE(vyf.pb.PB2, 62.0);
        // Called with three arguments, the same five-part text is not accepted.
        QVERIFY(!KeurPBTyd(QStringLiteral("1:2:3:4:5"), true, 0).ok());
        // A decimal comma in a relay time reads as a point, giving 45.8.
        QCOMPARE(KeurPBTyd(QStringLiteral("45,8"), true, 0).pb.PB2, 45.8);
    }

    // SnyTeks cuts text to at most the given number of UTF-16 units without splitting a character.
    // The runner takes the two units after "ab", so a limit of 3 stops before it and 4 keeps it
    // whole. A letter and its combining mark are kept or dropped together, so a limit of 4 on
    // "Rene" plus the accent keeps "Ren". Text within the limit is returned unchanged.
    void snyTeksHeleKarakters()
    {
        const QString emoji = QString::fromUtf8("ab\xF0\x9F\x8F\x83" "cd"); // a runner between b and c
        QCOMPARE(SnyTeks(emoji, 3), QStringLiteral("ab"));
        QCOMPARE(SnyTeks(emoji, 4), QString::fromUtf8("ab\xF0\x9F\x8F\x83"));
        const QString e = QString::fromUtf8("Rene\xCC\x81" "e"); // e + combining acute
        QCOMPARE(SnyTeks(e, 4), QStringLiteral("Ren"));
        QCOMPARE(SnyTeks(QStringLiteral("kort"), 255), QStringLiteral("kort"));
    }

    // EenReelTeks turns each tab, line break and other control character into one blank, and a CR
    // LF pair counts as a single break. Two tabs give two blanks. Letters, accents, apostrophes
    // and hyphens stay, and blanks already present are neither trimmed nor collapsed.
    void eenReelTeks_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("gestoor");
        QTest::newRow("pasted cells") << "Jan\tSmit" << "Jan Smit";
        QTest::newRow("line feed") << "Jan\nSmit" << "Jan Smit";
        QTest::newRow("cr lf is one break") << "Jan\r\nSmit" << "Jan Smit";
        QTest::newRow("lone cr") << "Jan\rSmit" << "Jan Smit";
        QTest::newRow("two tabs") << "a\t\tb" << "a  b";
        QTest::newRow("other controls") << QString::fromUtf8("a\x01" "b\x7f" "c\xc2\x85" "d") << "a b c d";
        QTest::newRow("unicode line separator") << QString::fromUtf8("a\xe2\x80\xa8" "b") << "a b";
        QTest::newRow("letters and marks stay") << QString::fromUtf8("Ren\xc3\xa9 O'Neil-Du Pr\xc3\xa9")
                                                << QString::fromUtf8("Ren\xc3\xa9 O'Neil-Du Pr\xc3\xa9");
        QTest::newRow("blanks kept as they are") << " a  b " << " a  b ";
        QTest::newRow("empty") << "" << "";
    }
    void eenReelTeks()
    {
        QFETCH(QString, teks);
        QFETCH(QString, gestoor);
        QCOMPARE(EenReelTeks(teks), gestoor);
    }
};

// QTEST_GUILESS_MAIN runs the private slots without creating a GUI application. The moc include
// builds the Q_OBJECT code of this class, which is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstCodes)
#include "tst_codes.moc"
