// A disk that fills while a file is written: the ODF document, the PDF and
// the workbook each leave the earlier file as it was, no temporary file is
// left behind, and the message says in the window's language that nothing
// was written and why. A file-size limit of the process stands in for the
// full disk (SIGXFSZ is ignored, so a write past it fails with EFBIG).

#include "platform/desktop/desktop.h"
#include "platform/leer/veiligskryf.h"
#include "platform/printdoc/dokument.h"
#include "platform/printdoc/voorskou.h"
#include "platform/workbook/workbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include "support/leergrens.h"

namespace {

using toets::LeerGrens;

QByteArray Lees(const QString &pad) { return toets::LeesLeer(pad); }

void Skryf(const QString &pad, const QByteArray &data)
{
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// The files in a folder.
QStringList Leers(const QString &gids) { return QDir(gids).entryList(QDir::Files, QDir::Name); }

// A document of a few pages and some 10 KB, like the team list.
void VulDokument(printdoc::Dokument &d, const QString &pad, int taal)
{
    d.stelTaal(taal);
    d.UitvoerLeer(pad);
    d.BeginDokument();
    for (int i = 1; i <= 3; ++i) {
        d.SkryfTeks(QStringLiteral("Spanlys vir:  Span %1\n").arg(i));
        d.BeginTabel();
        QStringList rye;
        for (int r = 1; r <= 30; ++r)
            rye << QStringLiteral("%1|Atleet %1|%2").arg(r).arg(r * 7);
        d.VoegTabelBy(QStringLiteral(">1.4cm|<4.5cm|>2cm"), QStringLiteral("No|Naam|Punte"), rye.join(QLatin1Char(';')));
        d.EindigTabel();
        d.NuweBladsy();
    }
}

const char *kVol[] = {"Die skyf is vol.", "The disk is full."};
const char *kNiks[] = {"Niks is geskryf nie; die vorige lêer is soos dit was.",
                       "Nothing was written; the earlier file is as it was."};

} // namespace

class TstVolSkyf : public QObject {
    Q_OBJECT
    QList<desktop::Boodskap> m_boodskappe;

private slots:
    void initTestCase()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        desktop::stelHanteerder([this](const desktop::Boodskap &b) {
            m_boodskappe << b;
            return desktop::Antwoord::Ok;
        });
    }
    void init() { m_boodskappe.clear(); }

    // The helper itself: a write past the limit, a missing folder and a
    // write that goes through.
    void helper()
    {
        QTemporaryDir gids;
        const QString pad = gids.filePath(QStringLiteral("a.doc"));
        Skryf(pad, QByteArray(3000, 'o'));
        leer::Fout fout;
        {
            LeerGrens g(1000);
            // Small enough for any buffer: only the final flush can fail.
            QVERIFY(!leer::SkryfVeilig(pad, QByteArray(1500, 'n'), &fout));
        }
        QCOMPARE(int(fout.rede), int(leer::Rede::Vol));
        QCOMPARE(Lees(pad), QByteArray(3000, 'o'));
        QCOMPARE(Leers(gids.path()), QStringList{QStringLiteral("a.doc")});

        QVERIFY(!leer::SkryfVeilig(gids.filePath(QStringLiteral("geen/a.doc")), "x", &fout));
        QCOMPARE(int(fout.rede), int(leer::Rede::GeenGids));
        QCOMPARE(leer::Boodskap(QStringLiteral("Die dokument kan nie na a.doc geskryf word nie"), fout, 0),
                 QStringLiteral("Die dokument kan nie na a.doc geskryf word nie. Die gids bestaan nie. ") + kNiks[0]);

        QVERIFY(leer::SkryfVeilig(pad, QByteArray(1500, 'n'), &fout));
        QCOMPARE(Lees(pad), QByteArray(1500, 'n'));
        QCOMPARE(Leers(gids.path()), QStringList{QStringLiteral("a.doc")});
    }

    // The reasons the system gives, in the program's own words; an unknown
    // one keeps the system's text on a line of its own.
    void redes_data()
    {
        QTest::addColumn<int>("errnum");
        QTest::addColumn<int>("taal");
        QTest::addColumn<QString>("teks");
        QTest::newRow("vol") << ENOSPC << 0 << QStringLiteral("X. Die skyf is vol. ") + kNiks[0];
        QTest::newRow("kwota") << EDQUOT << 3 << QStringLiteral("X. The disk is full. ") + kNiks[1];
        QTest::newRow("toegang") << EACCES << 0
                                 << QStringLiteral("X. Die program het nie toestemming om daar te skryf nie. ") + kNiks[0];
        QTest::newRow("lees-alleen") << EROFS << 3
                                     << QStringLiteral("X. The disk can only be read, not written. ") + kNiks[1];
        QTest::newRow("ander") << EIO << 0
                               << QStringLiteral("X. ") + kNiks[0] + QLatin1Char('\n') + QString::fromLocal8Bit(strerror(EIO));
    }
    void redes()
    {
        QFETCH(int, errnum);
        QFETCH(int, taal);
        QFETCH(QString, teks);
        QCOMPARE(leer::Boodskap(QStringLiteral("X"), leer::FoutVan(errnum), taal), teks);
    }

    // Each kind of file, written over an earlier one while the disk is full.
    void vol_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<int>("taal");
        for (const char *s : {"doc", "pdf", "sigblad"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 afr").arg(QLatin1String(s)))) << QString::fromLatin1(s) << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1 eng").arg(QLatin1String(s)))) << QString::fromLatin1(s) << 3;
        }
    }
    void vol()
    {
        QFETCH(QString, soort);
        QFETCH(int, taal);
        QTemporaryDir gids;
        const QString pad = gids.filePath(soort == QLatin1String("sigblad") ? QStringLiteral("Span.xls")
                                                                            : QStringLiteral("Lys.") + soort);
        // The earlier file, written as the program writes it.
        auto skryf = [&](const QString &wat) {
            if (soort == QLatin1String("sigblad")) {
                auto wb = workbook::Workbook::create({QStringLiteral("Span")});
                wb->sheet(1).setText(1, 1, wat);
                for (int r = 2; r < 200; ++r)
                    wb->sheet(1).setText(r, 2, QStringLiteral("Atleet %1 %2").arg(r).arg(wat));
                try {
                    wb->saveAs(pad);
                } catch (const workbook::Error &e) {
                    desktop::boodskap(nullptr, e.message(taal));
                }
                return;
            }
            printdoc::Dokument d;
            VulDokument(d, soort == QLatin1String("doc") ? pad : QString(), taal);
            d.SkryfTeks(wat);
            d.EindigDokument();
            if (soort == QLatin1String("pdf")) {
                printdoc::Voorskou v(&d);
                v.stelTaal(taal);
                v.stoorPdf(pad);
            }
        };
        skryf(QStringLiteral("vorige"));
        QVERIFY(m_boodskappe.isEmpty());
        const QByteArray vorige = Lees(pad);
        QVERIFY(vorige.size() > 2000);

        {
            LeerGrens g(1024);
            skryf(QStringLiteral("nuwe"));
        }
        QCOMPARE(Lees(pad), vorige);
        QCOMPARE(Leers(gids.path()), QStringList{QFileInfo(pad).fileName()});
        QCOMPARE(m_boodskappe.size(), 1);
        const QString t = m_boodskappe[0].text;
        QVERIFY2(t.contains(QString::fromUtf8(kVol[taal ? 1 : 0])), qPrintable(t));
        QVERIFY2(t.contains(QString::fromUtf8(kNiks[taal ? 1 : 0])), qPrintable(t));
        QVERIFY2(t.contains(QFileInfo(pad).fileName()), qPrintable(t));
        QVERIFY2(!t.contains(QStringLiteral("File too large")) && !t.contains(QStringLiteral("space")), qPrintable(t));

        // With room again the new file takes the earlier one's place.
        m_boodskappe.clear();
        skryf(QStringLiteral("nuwe"));
        QVERIFY(m_boodskappe.isEmpty());
        QVERIFY(Lees(pad) != vorige);
        QCOMPARE(Leers(gids.path()), QStringList{QFileInfo(pad).fileName()});
    }
};

QTEST_MAIN(TstVolSkyf)
#include "tst_volskyf.moc"
