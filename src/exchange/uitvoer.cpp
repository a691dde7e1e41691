// The export of a team to a new team workbook made from the language's
// template: everything the import reads back, so that a workbook exported
// and imported again leaves the team as it was.

#include "exchange/invoer.h"

#include "app/venster.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "data/indekse.h"
#include "data/sjablone.h"
#include "exchange/spansigblad.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "platform/workbook/workbook.h"
#include "teams/spanne.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <map>

using namespace spansigblad;

namespace {

// The relay cells of one sex on sheet 3, by age: column -> cell text.
using AflosSelle = std::map<int, std::map<int, QString>>;

// The team's relay entries as sheet 3 shows them: "x", or the seed time
// when one was typed (a text longer than 2 characters).
void AflosInskrywings(db::Database &d, int span, AflosSelle &seuns, AflosSelle &dogters)
{
    const Globaal &g = G();
    auto rs = d.openRecordset(QStringLiteral("SELECT tnom, PB1 FROM Atld28 WHERE nommer = ? ORDER BY tnom, Uvlak"), {span});
    if (rs->recordCount() == 0)
        return;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const int x = g.vindItem(int(rs->integer(QStringLiteral("tnom"))));
        if (x >= g.gAantItems)
            continue;
        const ItemRy &it = g.gItem[size_t(x)];
        const bool seun = it.SM == QLatin1String("S");
        if (!seun && it.SM != QLatin1String("M"))
            continue;
        const Globaal::KolomTabel &tabel = seun ? g.gItemKolomM : g.gItemKolomV;
        const int i = OudRy(tabel, it.Oud);
        if (i == 0)
            continue;
        const int laaste = seun ? kLaasteAflosKolS : kLaasteAflosKolM;
        for (int c = kEersteAflosKol; c <= laaste; ++c)
            if (tabel[size_t(i)][size_t(c + 60)] == it.besk) {
                const QString pb1 = rs->text(QStringLiteral("PB1"));
                auto &sel = (seun ? seuns : dogters)[it.Oud];
                if (!sel.count(c))
                    sel[c] = pb1.size() > 2 ? pb1 : QStringLiteral("x");
                break;
            }
    }
}

// Sheet 3: each age's row gets its mark (D boys, E girls) and its cells.
// Boys and girls of one age share the row when their cells are the same;
// otherwise the girls take a row of an age without relays, its age
// rewritten, and column B names the sex of each of the two rows with the
// sheet's heading of its mark's column, so that each is read back as its
// sex's row alone (aflosrye.h). False when no such row was left.
bool SkryfAflosse(workbook::Worksheet &s, const AflosSelle &seuns, const AflosSelle &dogters)
{
    std::map<int, int> ryVan; // age -> row
    for (int r = 3; r <= 22; ++r) {
        const double oud = TeksGetal(s.text(r, 3));
        if (!ryVan.count(int(oud)) && oud == double(int(oud)))
            ryVan[int(oud)] = r;
    }
    std::vector<int> vry;
    for (const auto &[oud, r] : ryVan)
        if (!seuns.count(oud) && !dogters.count(oud))
            vry.push_back(r);
    auto skryf = [&s](int r, int merkKol, const std::map<int, QString> &selle) {
        s.setText(r, merkKol, QStringLiteral("x"));
        for (const auto &[c, t] : selle)
            s.setText(r, c, t);
    };
    bool alles = true, etikette = false;
    for (const auto &[oud, selle] : seuns) {
        const auto r = ryVan.find(oud);
        if (r == ryVan.end()) {
            alles = false;
            continue;
        }
        skryf(r->second, 4, selle);
    }
    for (const auto &[oud, selle] : dogters) {
        const auto r = ryVan.find(oud);
        if (r == ryVan.end()) {
            alles = false;
            continue;
        }
        const auto s4 = seuns.find(oud);
        if (s4 == seuns.end() || s4->second == selle) {
            skryf(r->second, 5, selle);
        } else if (!vry.empty()) {
            const int ry = vry.back();
            vry.pop_back();
            s.setNumber(ry, 3, oud);
            skryf(ry, 5, selle);
            s.setText(r->second, 2, s.text(2, 4));
            s.setText(ry, 2, s.text(2, 5));
            etikette = true;
        } else {
            alles = false;
        }
    }
    // Room for the names beside the ages.
    if (etikette)
        s.setColumnWidth(2, 9);
    return alles;
}

// The language's template, read once and copied for each export; read
// again when the file has changed.
std::unique_ptr<workbook::Workbook> Sjabloon(const QString &pad)
{
    static struct {
        QString pad;
        QDateTime tyd;
        qint64 grootte = -1;
        std::unique_ptr<workbook::Workbook> boek;
    } kas;
    const QFileInfo leer(pad);
    if (!kas.boek || kas.pad != pad || kas.tyd != leer.lastModified() || kas.grootte != leer.size()) {
        kas.boek.reset();
        auto boek = workbook::Workbook::open(pad);
        for (int blad = 2; blad <= 5; ++blad)
            boek->sheet(blad);
        kas.boek = std::move(boek);
        kas.pad = pad;
        kas.tyd = leer.lastModified();
        kas.grootte = leer.size();
    }
    return kas.boek->copy();
}

// Whether a target path is one of the program's templates: the same file
// (by its canonical path, a link to it too), or in the program folder a name
// of a template, whatever its letter case and extension.
bool IsSjabloon(const QString &teiken, const QString &programGids)
{
    const QString gids = QFileInfo(programGids).canonicalFilePath();
    const QString bestaande = QFileInfo(teiken).canonicalFilePath();
    const QFileInfo leer(teiken);
    const bool inGids = !gids.isEmpty() && QFileInfo(leer.absolutePath()).canonicalFilePath() == gids;
    const QString stam = leer.fileName().section(QLatin1Char('.'), 0, 0);
    for (const QString &naam : suite::SjabloonName()) {
        if (inGids && stam.compare(naam.section(QLatin1Char('.'), 0, 0), Qt::CaseInsensitive) == 0)
            return true;
        if (!bestaande.isEmpty() && !gids.isEmpty() && QFileInfo(gids + QLatin1Char('/') + naam).canonicalFilePath() == bestaande)
            return true;
    }
    return false;
}

} // namespace

QString InvoerBlad::TeikenNaam(const QString &getik) const
{
    if (getik.isEmpty())
        return T("NuweSpan.xls", "NewTeam.xls");
    const int punt = int(getik.indexOf(QLatin1Char('.')));
    return (punt < 0 ? getik : getik.left(punt)) + QStringLiteral(".xls");
}

bool InvoerBlad::VoerUit()
{
    NeemStoorIn(); // the team's athletes and entries as stored now
    Globaal &g = G();
    grid::Grid *spanne = w.spanne().flxSpan[1];
    const int ry = spanne->row();
    if (ry < 1)
        return false;
    const QString naam = spanne->text(ry, 0);
    const QString afkort = spanne->text(ry, 1);
    const int span = GetalHeel(TeksGetal(spanne->text(ry, 3)));

    // The name is a file name in the browser's folder, never a path.
    const QString getik = txtFileIO->text();
    if (getik.contains(QLatin1Char('/')) || getik.contains(QLatin1Char('\\')) || getik.contains(QLatin1String(".."))) {
        desktop::boodskap(&w, T("Die naam \"%1\" is nie 'n lêernaam nie: dit mag nie '/', '\\' of '..' bevat nie. "
                                "Niks is uitgevoer nie.",
                                "The name \"%1\" is not a file name: it may not hold '/', '\\' or '..'. Nothing was exported.")
                                  .arg(getik));
        return false;
    }

    if (m_gids.isEmpty() && !StelGids(g.gGidsImport))
        return false;
    if (!g.gProgGids.endsWith(QLatin1Char('/')))
        g.gProgGids += QLatin1Char('/');
    const QString sjabloon = g.gProgGids + T("Span.xls", "Team.xls");
    txtFileIO->setText(TeikenNaam(getik));
    QString teiken = m_gids;
    if (!teiken.endsWith(QLatin1Char('/')))
        teiken += QLatin1Char('/');
    teiken += txtFileIO->text();

    // The templates are never written over: every later export starts from
    // them.
    if (IsSjabloon(teiken, g.gProgGids)) {
        desktop::boodskap(&w, T("%1 is 'n sjabloon van die program en word nie oorskryf nie. Kies 'n ander naam of gids. "
                                "Niks is uitgevoer nie.",
                                "%1 is a template of the program and is not written over. Choose another name or folder. "
                                "Nothing was exported.")
                                  .arg(teiken));
        return false;
    }

    // A workbook that is already there (a team's own, filled in) is only
    // replaced when the user says so.
    if (QFileInfo::exists(teiken)
        && desktop::boodskap(&w,
                             T("Die lêer %1 bestaan reeds. Moet dit vervang word?",
                               "The file %1 already exists. Do you want to replace it?")
                                 .arg(teiken),
                             desktop::Knoppies::YesNo)
               != desktop::Antwoord::Yes)
        return false;

    try {
        db::Database &d = *g.dbMeet;
        auto wb = Sjabloon(sjabloon);
        workbook::Worksheet &s2 = wb->sheet(2);
        s2.setText(5, 3, naam);
        s2.setText(6, 3, afkort);
        {
            // The team's details, C7 to C15 beside their labels in the template.
            auto rs = d.openRecordset(QStringLiteral("SELECT Bestuurder, Adres1, Adres2, Plek, Pkode, Tel, Fax, Self, Epos "
                                                     "FROM Atld20 WHERE nommer = ?"),
                                      {span});
            if (rs->recordCount() > 0) {
                rs->moveFirst();
                int r = 7;
                for (const QString &f : rs->fieldNames())
                    s2.setText(r++, 3, rs->text(f));
            }
        }
        AflosSelle seuns, dogters;
        AflosInskrywings(d, span, seuns, dogters);
        const bool aflosseAlles = SkryfAflosse(wb->sheet(3), seuns, dogters);

        workbook::Worksheet &s4 = wb->sheet(4);
        workbook::Worksheet &s5 = wb->sheet(5);
        int ryS = 2, ryM = 2;

        // The athletes and their entries through the meet's indexes, in the
        // order of the team's own query.
        db::Recordset *atlete = AtleteInLysOrde();
        if (atlete && g.rsAtld37 && g.rsAtld37->isOpen()) {
            db::Recordset &inskr = *g.rsAtld37;
            const HouPlek hou30(atlete), hou37(&inskr);
            const int tnomVeld = inskr.field(QStringLiteral("tnom"));
            for (int posisie : AtleteVanInOrde(span, {QStringLiteral("Span"), QStringLiteral("SM"), QStringLiteral("Van"),
                                                      QStringLiteral("Naam"), QStringLiteral("Oud")})) {
                atlete->setAbsolutePosition(posisie);
                const bool seun = atlete->text(QStringLiteral("SM")) == QLatin1String("S");
                workbook::Worksheet &s = seun ? s4 : s5;
                const int r = seun ? ++ryS : ++ryM;
                if (!atlete->isNull(QStringLiteral("Bnom")))
                    s.setValue(r, 1, atlete->value(QStringLiteral("Bnom")));
                s.setValue(r, 2, atlete->value(QStringLiteral("Oud")));
                s.setText(r, 3, atlete->text(QStringLiteral("Naam")));
                s.setText(r, 4, atlete->text(QStringLiteral("Van")));
                s.setText(r, 5, atlete->text(QStringLiteral("ID")));

                const Globaal::KolomTabel &tabel = seun ? g.gItemKolomM : g.gItemKolomV;
                const QVariant oudWaarde = atlete->value(QStringLiteral("Oud"));
                const int i = oudWaarde.isNull() ? 0 : OudRy(tabel, atlete->number(QStringLiteral("Oud")));
                if (i == 0)
                    continue;
                const int sleutel = AtleetSleutel(span, int(atlete->integer(QStringLiteral("nommer"))));
                for (int p : InskrywingsVanInOrde(sleutel)) {
                    inskr.setAbsolutePosition(p);
                    const int j = g.vindItem(int(inskr.integer(tnomVeld)));
                    if (j >= g.gAantItems)
                        continue;
                    const int soort = g.gItem[size_t(j)].besk;
                    for (int k = 1; k <= kUitvoerKolomme; ++k)
                        if (tabel[size_t(i)][size_t(k)] == soort) {
                            s.setText(r, k + 5, QStringLiteral("x"));
                            break;
                        }
                }
            }
        }
        wb->saveAndClose(teiken);
        if (!aflosseAlles)
            desktop::boodskap(&w, T("Nie al die span se aflosinskrywings het 'n ry op werkblad 3 gekry nie.",
                                    "Not all of the team's relay entries found a row on worksheet 3."));
    } catch (const workbook::Error &e) {
        desktop::fout(&w, T("Die uitvoer het misluk. ", "The export failed. ") + e.message(taal()));
        return false;
    } catch (const db::Error &e) {
        desktop::fout(&w, T("Die uitvoer het misluk. ", "The export failed. ") + e.message(taal()));
        return false;
    }
    return true;
}
