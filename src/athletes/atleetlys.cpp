// The athlete list: its fill for the team shown, keeping what the user
// typed on the records it was typed for; the records its rows stand for;
// the selection, new rows and the sort.
#include "athletes/atlete.h"

#include "app/program.h"
#include "athletes/atleetkol.h"
#include "app/venster.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "data/indekse.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "teams/spanne.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <optional>

using namespace atleet;

int AtleetBlad::rySleutel(int r) const
{
    return AtleetSleutel(GetalHeel(TeksGetal(flxAtleet->text(r, kSpan))), GetalHeel(TeksGetal(flxAtleet->text(r, kNommer))));
}

qint64 AtleetBlad::ryIdent(int r) const
{
    if (r < 1 || r >= flxAtleet->rows())
        return Tikwerk<int>::kGeen;
    if (const qint64 rekord = ryRekord(r); rekord >= 0)
        return rekord;
    return -qint64(rySleutel(r));
}

Rekordstaat AtleetBlad::AtleetNou(qint64 rekord, const Tikwerk<qint64>::Ry &was, const QVariantList &nou)
{
    // Fields 2 and 3 of kAtleetVelde: the name and the surname.
    return RekordNou(QStringLiteral("Atld30"), rekord, was.volg, was.gelees, nou, 2, 3);
}

QString AtleetBlad::AtleetNaam(const QVariantList &gelees)
{
    return gelees.value(2).toString().trimmed() + QLatin1Char(' ') + gelees.value(3).toString().trimmed();
}

// --- athlete list -------------------------------------------------------------

QStringList AtleetBlad::lysSelle(int r) const
{
    QStringList c = flxAtleet->rowCells(r);
    if (kAbs < c.size())
        c.removeAt(kAbs);
    return c;
}

qint64 AtleetBlad::ryRekord(int r) const
{
    const int pos = GetalHeel(TeksGetal(flxAtleet->text(r, kAbs)));
    return pos >= 0 && pos < int(m_rekords.size()) ? m_rekords[size_t(pos)] : -1;
}

int AtleetBlad::ryVanRekord(qint64 rekord) const
{
    for (int r = 1; r < flxAtleet->rows(); ++r)
        if (ryRekord(r) == rekord)
            return r;
    return -1;
}

QStringList AtleetBlad::stoorSelle(db::Recordset &rs, int span, int pos) const
{
    const int fNommer = rs.field(QStringLiteral("nommer"));
    const bool nommerOk = rs.integerOk(fNommer) && rs.integer(fNommer) >= 0;
    QString van = rs.text(QStringLiteral("Van"));
    if (rs.text(QStringLiteral("Span")).size() > 2)
        van += QLatin1Char('*');
    return {rs.text(QStringLiteral("Naam")),
            van,
            Kategorie(rs.text(QStringLiteral("SM")), rs.number(QStringLiteral("Oud")), taal()),
            rs.text(QStringLiteral("Oud")),
            rs.text(QStringLiteral("Bnom")),
            QString::number(span),
            nommerOk ? QString::number(rs.integer(fNommer)) : rs.text(fNommer),
            QString::number(pos),
            rs.text(QStringLiteral("ID"))};
}

void AtleetBlad::VulSpanAtlete(bool behouKeuse)
{
    Stil stil(m_stil);
    // What the user typed and has not saved: the rows of stored athletes
    // whose cells differ from the fill, the row whose entries were typed,
    // and the new rows. A fill of the same team puts them back over the
    // rows read again, each on the record it was typed for: the selected
    // row is known by its record (or its place among the new rows), and
    // the athlete grid's typing goes with the row it belongs to.
    struct Nuut {
        QStringList selle;
        qint64 ident;     // who the row stood for before this fill
        bool weg = false; // a stored athlete gone meanwhile
    };
    const bool selfde = m_lys.Eienaar() == w.HuidigeSpan;
    const int gekiesRy = flxAtleet->row();
    const int kolom = std::max(flxAtleet->col(), 0);
    const qint64 inskrEienaar = m_inskr.Eienaar();
    std::vector<std::pair<qint64, QStringList>> getoon;
    std::vector<Nuut> nuut;
    qint64 gekiesRekord = -1;
    Tikwerk<qint64>::Ry gekiesGelees;
    int gekiesNuut = -1;
    std::optional<Tikwerk<qint64>::Getik> inskrRy;
    for (int r = 1; r < flxAtleet->rows(); ++r) {
        const qint64 rekord = ryRekord(r);
        if (rekord >= 0) {
            getoon.emplace_back(rekord, lysSelle(r));
            if (r == gekiesRy) {
                gekiesRekord = rekord;
                if (const auto *ry = m_lys.ry(rekord)) {
                    gekiesGelees = *ry;
                    // Typing in his entries keeps the row as typing does.
                    if (selfde && inskrEienaar == rekord && inskrywingsGetik())
                        inskrRy = Tikwerk<qint64>::Getik{rekord, lysSelle(r), *ry};
                }
            }
        } else if (selfde) {
            if (r == gekiesRy)
                gekiesNuut = int(nuut.size());
            nuut.push_back({flxAtleet->rowCells(r), ryIdent(r)});
        }
    }
    auto getik = m_lys.Begin(w.HuidigeSpan, getoon);
    if (inskrRy && std::none_of(getik.begin(), getik.end(), [&](const auto &t) { return t.sleutel == inskrRy->sleutel; }))
        getik.push_back(*inskrRy);

    w.VolgendeAtleetNo = 1;
    flxAtleet->clearRows();
    m_rekords.clear();
    m_elders.clear();
    m_nuutVan.clear();
    m_gese.clear();
    m_rsSpanAtlete.reset();
    Globaal &g = G();
    QList<OngeldigeWaarde> ongeldig;
    try {
        if (g.dbMeet) {
            m_stand.Gewys();
            m_rsSpanAtlete = g.dbMeet->openRecordset(
                QStringLiteral("Select * from Atld30 Where Spanno = ? Order by SM, Van, Naam, Oud"), {w.HuidigeSpan});
            db::Recordset &rs = *m_rsSpanAtlete;
            const int fNommer = rs.field(QStringLiteral("nommer"));
            int pos = 0;
            for (Eerste(rs); !rs.eof(); rs.moveNext(), ++pos) {
                // A damaged stored number (text, 1e308, 3e9, below 0) is
                // shown as it stands and reported once.
                const auto wie = [&] { return rs.text(QStringLiteral("Naam")) + QLatin1Char(' ') + rs.text(QStringLiteral("Van")); };
                const bool nommerOk = rs.integerOk(fNommer) && rs.integer(fNommer) >= 0;
                if (!nommerOk)
                    ongeldig << OngeldigeWaarde{rs.table(), QStringLiteral("nommer"), wie()};
                for (const char *veld : {"Oud", "Bnom"})
                    if (!rs.integerOk(rs.field(QString::fromLatin1(veld))))
                        ongeldig << OngeldigeWaarde{rs.table(), QString::fromLatin1(veld), wie()};
                const int nommer = nommerOk ? int(rs.integer(fNommer)) : 0;
                if (nommer >= w.VolgendeAtleetNo)
                    w.VolgendeAtleetNo = nommer + 1;
                flxAtleet->addItem(stoorSelle(rs, w.HuidigeSpan, pos));
                m_rekords.push_back(rs.rowId());
                m_lys.Vul(rs.rowId(), lysSelle(flxAtleet->rows() - 1), Velde(rs, kAtleetVelde), rs.rowId());
            }
        }
    } catch (const db::Error &e) {
        Program::instance().meldFout(&w, e);
    }
    // The typed rows over the rows read again: the cells typed stay, the
    // others show what is stored now. A record is the one typed for while
    // its rowid is stored and this program did not delete it: a name
    // another connection changed is shown, and the save names the record
    // as stored now before it writes. One no longer in the team's list
    // moved to another team (its row stays, and its save says so); one gone
    // keeps its typing on a new row of its own, which is said now. The
    // athlete grid's typing follows.
    std::optional<qint64> nuweEienaar; // the athlete grid's owner's row, where it was kept
    QStringList weg;
    bool wegEie = true; // every one gone was deleted by this program
    for (const auto &t : getik) {
        const int r = ryVanRekord(t.sleutel);
        const auto *nou = r >= 1 ? m_lys.ry(t.sleutel) : nullptr;
        const QVariantList stoor = nou ? nou->gelees : atleetNou(t.sleutel);
        const Rekordstaat staat = AtleetNou(t.sleutel, t.ry, stoor);
        if (nou && staat != Rekordstaat::Weg) {
            QStringList selle = m_lys.HouGetik(t, staat == Rekordstaat::Elders);
            selle.insert(kAbs, flxAtleet->text(r, kAbs));
            for (int c = 0; c < selle.size(); ++c)
                flxAtleet->setText(r, c, selle[c]);
            continue;
        }
        if (staat != Rekordstaat::Weg) {
            m_rekords.push_back(t.sleutel);
            QStringList selle = m_lys.HouGetik(t);
            selle.insert(kAbs, QString::number(int(m_rekords.size()) - 1));
            flxAtleet->addItem(selle);
            m_elders.insert(t.sleutel, GetalHeel(stoor.value(0).toDouble()));
            continue;
        }
        QStringList selle = t.selle;
        selle.insert(kAbs, QStringLiteral("-1"));
        m_nuutVan.insert(t.sleutel);
        m_gese.insert(t.sleutel);
        weg << AtleetNaam(t.ry.gelees);
        wegEie = wegEie && DeurEie(QStringLiteral("Atld30"), t.sleutel, t.ry.volg);
        if (t.sleutel == gekiesRekord)
            gekiesNuut = int(nuut.size());
        nuut.push_back({selle, t.sleutel, true});
    }
    // New rows after them, in the team listed. A provisional number that
    // an athlete stored meanwhile took moves on, so that the row never
    // stands for him.
    int nuweKeuse = -1;
    for (int i = 0; i < int(nuut.size()); ++i) {
        QStringList c = nuut[size_t(i)].selle;
        c[kSpan] = QString::number(w.HuidigeSpan);
        if (GetalHeel(TeksGetal(c.value(kNommer))) < w.VolgendeAtleetNo)
            c[kNommer] = QString::number(w.VolgendeAtleetNo);
        w.VolgendeAtleetNo = std::max(w.VolgendeAtleetNo, GetalHeel(TeksGetal(c.value(kNommer))) + 1);
        flxAtleet->addItem(c);
        const int r = flxAtleet->rows() - 1;
        if (nuut[size_t(i)].ident == inskrEienaar) {
            nuweEienaar = ryIdent(r);
            // His stored entries went with him: what the grid shows is
            // typing that the row's save stores anew.
            if (nuut[size_t(i)].weg)
                m_inskr.AlsNuut({QString(), QString()});
        }
        if (i == gekiesNuut)
            nuweKeuse = r;
    }
    if (nuweEienaar)
        m_inskr.SkuifEienaar(inskrEienaar, *nuweEienaar);
    if (!ongeldig.isEmpty() && ongeldig != m_gemeld)
        w.Meld(OngeldigeWaardeTeks(ongeldig, taal()));
    m_gemeld = ongeldig;
    if (flxAtleet->rows() < 2) {
        lblNaam->setText(QStringLiteral(" "));
    } else {
        int r = 1;
        if (behouKeuse && selfde) {
            // The athlete selected before, by his record: not another one
            // that took its rowid.
            int vorige = gekiesRekord >= 0 ? ryVanRekord(gekiesRekord) : -1;
            if (vorige >= 1 && AtleetNou(gekiesRekord, gekiesGelees, atleetNou(gekiesRekord)) == Rekordstaat::Weg)
                vorige = -1;
            if (vorige < 1)
                vorige = nuweKeuse;
            if (vorige >= 1)
                r = vorige;
        }
        // The cell the user was in stays the current cell.
        flxAtleet->select(r, behouKeuse && selfde ? kolom : 0);
        KiesAtleet(r);
    }
    // As the row change of the list would: the entry grids follow the
    // athlete now selected (or show no athlete's items for an empty team).
    VulItems();
    // Typing moved onto a row of its own is said as it happens.
    if (!weg.isEmpty())
        desktop::boodskap(&w, GeskrapTeks(weg.join(QStringLiteral(", ")), true, wegEie, taal()));
}

void AtleetBlad::KiesAtleet(int r)
{
    if (r < 1 || r >= flxAtleet->rows())
        return;
    w.HuidigeGeslag = smVanLetter(flxAtleet->text(r, kLetter));
    w.HuidigeOudGroep = OudGroep(TeksGetal(flxAtleet->text(r, kOud)));
    StelHuidigeAtleet(GetalHeel(TeksGetal(flxAtleet->text(r, kNommer))) + 1000 * w.HuidigeSpan);
    lblNaam->setText(flxAtleet->text(r, kNaam).trimmed() + QLatin1Char(' ') + flxAtleet->text(r, kVan).trimmed()
                     + QLatin1Char(' ') + flxAtleet->text(r, kLetter).trimmed() + QLatin1Char('-')
                     + flxAtleet->text(r, kOud).trimmed());
}

void AtleetBlad::ryGekies(bool klik)
{
    int r = flxAtleet->row();
    if (r < 1)
        return;
    // A click on a stored athlete first takes in what was written since the
    // tab filled (here, in the other window or by another copy).
    if (klik && TeksGetal(flxAtleet->text(r, kAbs)) > -1) {
        try {
            if (Bygewerk()) {
                r = flxAtleet->row();
                if (r < 1)
                    return;
            }
        } catch (const db::Error &e) {
            wysFout(e);
        }
    }
    KiesAtleet(r);
    if (klik)
        cmdOnt->setEnabled(flxAtleet->text(r, kVan).endsWith(QLatin1Char('*')));
    VulItems();
}

void AtleetBlad::NuweAtleet()
{
    grid::Grid *span = w.spanne().flxSpan[0];
    if (!span || span->row() < 1)
        return;
    if (!spanGestoor(w.HuidigeSpan, true))
        return;
    // An athlete stored since the list was filled (in the other language
    // window, or by another copy of the program) keeps its number: the new
    // row shows one above it. The save takes the number again from the table.
    try {
        w.VolgendeAtleetNo = std::max(w.VolgendeAtleetNo, VryNommer(w.HuidigeSpan));
    } catch (const db::Error &e) {
        wysFout(e);
        return;
    }
    Stil stil(m_stil);
    const int r = flxAtleet->rows();
    flxAtleet->addItem({});
    QString letter, oud, bnom;
    if (r > 1) {
        letter = flxAtleet->text(r - 1, kLetter);
        oud = flxAtleet->text(r - 1, kOud);
        const double b = TeksGetal(flxAtleet->text(r - 1, kBnom));
        if (b > 0)
            bnom = Getal(b + 1);
    } else {
        letter = QStringLiteral("M");
        oud = QString::number(G().gByeenkoms.MinGrens);
    }
    flxAtleet->setText(r, kLetter, letter);
    flxAtleet->setText(r, kOud, oud);
    flxAtleet->setText(r, kBnom, bnom);
    flxAtleet->setText(r, kSpan, QString::number(w.HuidigeSpan));
    flxAtleet->setText(r, kNommer, QString::number(w.VolgendeAtleetNo));
    flxAtleet->setText(r, kAbs, QStringLiteral("-1"));
    StelHuidigeAtleet(w.VolgendeAtleetNo + 1000 * w.HuidigeSpan);
    ++w.VolgendeAtleetNo;
    // The new row becomes the current row: the selection follows it, as
    // the list's row change does.
    flxAtleet->select(r, 0);
    KiesAtleet(r);
    VulItems();
    flxAtleet->showRow(r);
    if (QTableView *v = flxAtleet->view(); v && v->model())
        v->edit(v->model()->index(r, kNaam));
}

void AtleetBlad::SorteerAtlete()
{
    if (flxAtleet->rows() < 3)
        return;
    // The four keys by the current column; the grid's sort is stable, so
    // sorting by the last key first leaves the first key the strongest.
    std::array<int, 4> sleutels;
    switch (flxAtleet->col()) {
    case kVan: sleutels = {kVan, kNaam, kLetter, kOud}; break;
    case kLetter: sleutels = {kLetter, kOud, kVan, kNaam}; break;
    case kOud: sleutels = {kOud, kLetter, kVan, kNaam}; break;
    case kBnom: sleutels = {kBnom, kNaam, kVan, kLetter}; break;
    default: sleutels = {kNaam, kVan, kLetter, kOud}; break;
    }
    {
        Stil stil(m_stil);
        for (int k = 3; k >= 0; --k)
            flxAtleet->sortBy(sleutels[size_t(k)], grid::Sorteer::GenericAscending);
        flxAtleet->select(1, 0);
    }
    // The current row is row 1 now: it is the selected athlete.
    KiesAtleet(1);
    VulItems();
}
