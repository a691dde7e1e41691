#include "teams/spanne.h"

#include "app/venster.h"
#include "athletes/atlete.h"
#include "data/codes.h"
#include "data/databasis.h"
#include "data/globaal.h"
#include "data/indekse.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/desktop/desktop.h"
#include "platform/grid/grid.h"
#include "stickers/plakkers.h"
#include "teams/spanhulp.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHash>
#include <QSet>
#include <QTableView>
#include <algorithm>

using namespace spanhulp;

SpanBlad::SpanBlad(HoofVenster &venster) : Blad(venster)
{
    const int blaaie[3] = {1, 0, 5};
    for (int i = 0; i < 3; ++i) {
        flxSpan[i] = Noem(new grid::Grid(w.blad(blaaie[i])), QStringLiteral("flxSpan(%1)").arg(i));
        flxSpan[i]->setCols(4);
    }
    bou();
}

void SpanBlad::bou()
{
    // The three team grids: name, abbreviation, mark, number (hidden).
    const int wydte[3][4] = {{1380, 555, 180, 690}, {1530, en() ? 765 : 780, 180, 690}, {1155, 420, 180, 690}};
    const QString afkort[3] = {T("Afkort", "Abr"), T("Afkort", "Abbriv"), T("Afkort", "Abr")};
    for (int i = 0; i < 3; ++i) {
        grid::Grid *g = flxSpan[i];
        g->setFixedRows(1);
        g->setFixedCols(0);
        g->setCols(4);
        g->setRows(1);
        g->setText(0, 0, T("Span", "Team"));
        g->setText(0, 1, afkort[i]);
        g->setText(0, 2, QString());
        g->setText(0, 3, QStringLiteral("Nommer"));
        for (int c = 0; c < 4; ++c)
            g->setColWidth(c, wydte[i][c]);
        g->setColHidden(3, true);
        if (i == 2)
            g->setColHidden(2, true);
        QFont f = w.font();
        f.setFamily(i == 2 ? QStringLiteral("Arial Narrow") : QStringLiteral("MS Sans Serif"));
        g->setFont(f);
        // The teams tab's grid is where a team's name and abbreviation are
        // typed; the other two only list them.
        g->setEditable(i == 1);
        if (i == 1) {
            g->setColEditable(2, false);
            g->setColEditable(3, false);
        }
        connect(g, &grid::Grid::click, this, [this, i] { KiesSpan(i); });
    }
    Plaas(flxSpan[1], 120, 120, 2880, 6900);
    Plaas(flxSpan[0], 120, 120, 2280, 7800);
    Plaas(flxSpan[2], 120, 120, 2780, 7800);

    // The team details, each box under its label, right of the team grid.
    QWidget *b = w.blad(0);
    QLineEdit **kaste[11] = {&txtKleure, &txtVrgee, &txtAdres1, &txtAdres2, &Text1, &txtPkode,
                             &txtBestuurder, &txtTel, &txtSelf, &txtEpos, &txtFax};
    int y = 120;
    for (int k = 0; k < 11; ++k) {
        const Detail &d = kDetails[k];
        if (*d.etiketAf) {
            m_etiket[k] = new QLabel(T(d.etiketAf, d.etiketEn), b);
            // Named after its box: "lblEpos" is the e-mail frame's recipient.
            m_etiket[k]->setObjectName(QStringLiteral("lbl_") + QString::fromLatin1(d.naam));
            Plaas(m_etiket[k], 3120, y, 2160, 210);
            y += 210;
        }
        auto *kas = Noem(new QLineEdit(b), QString::fromLatin1(d.naam));
        kas->setToolTip(T(d.tipAf, d.tipEn));
        Plaas(kas, 3120, y, 2160, 285);
        y += 285 + 45;
        *kaste[k] = kas;
    }

    QFont vet = w.font();
    vet.setBold(true);
    auto knoppie = [&](const char *naam, const char *af, const char *eng, const char *tipAf, const char *tipEn,
                       int x, int yy) {
        auto *k = Noem(new QPushButton(T(af, eng), b), QString::fromLatin1(naam));
        k->setToolTip(T(tipAf, tipEn));
        k->setFont(vet);
        Plaas(k, x, yy, 1260, 375);
        return k;
    };
    cmdNSpan = knoppie("cmdNSpan", "Nuut", "New", "Voeg 'n nuwe span by", "Add a new team", 120, 7140);
    cmdSStoor = knoppie("cmdSStoor", "Stoor", "Save", "Stoor wysigings aan 'n span se data",
                        "Save the data for the current team ", 1420, 7140);
    cmdSSkraap = knoppie("cmdSSkraap", "Skraap", "Delete", "Skraap die span en alle atlete wat aan die span gekoppel is",
                         "Delete the current team and all athletes", 2720, 7140);
    cmdSMerk = knoppie("cmdSMerk", "Merk", "Mark", "Merk/Verwyder merke vir alle spanne", "Mark/Unmark teams", 4020,
                       7140);
    cmdSPItems = knoppie("cmdSPItems", "Prog Items", "Prog Events", "Vertoon slegs aflosse wat op die itemlys voorkom",
                         "Only display relays on the event list", 120, 7560);
    cmdPAll = knoppie("cmdPAll", "Alle Items", "All Events", "Vertoon alle beskikbare aflosse",
                      "Display all available relays", 1420, 7560);
    cmdVgeeA = knoppie("cmdVgeeA", "Stel Voorgee", "Set Ratio",
                       "Voorgee word bereken volgens die verhouding van die aantal atlete per span",
                       "Set optional score ratio according to team size", 2720, 7560);
    cmdVgee1 = knoppie("cmdVgee1", "Voorgee = 1", "Ratio = 1",
                       "Die voorgee opsie in die verslag sal geen effek op die uislae veroorsaak nie.",
                       "Set the score ratio for all teams equal to 1 (ignore ratios)", 4020, 7560);

    connect(cmdNSpan, &QPushButton::clicked, this, [this] { NuweSpan(); });
    connect(cmdSStoor, &QPushButton::clicked, this, [this] { StoorSpan(); });
    connect(cmdSSkraap, &QPushButton::clicked, this, [this] { SkraapSpan(); });
    connect(cmdSMerk, &QPushButton::clicked, this, [this] { MerkAlleSpanne(); });
    connect(cmdSPItems, &QPushButton::clicked, this, [this] { SlegsProgAflosse(); });
    connect(cmdPAll, &QPushButton::clicked, this, [this] { AlleAflosse(); });
    connect(cmdVgeeA, &QPushButton::clicked, this, [this] { StelVoorgee(); });
    connect(cmdVgee1, &QPushButton::clicked, this, [this] { Voorgee1(); });
}

bool SpanBlad::Hanteer(const std::function<void()> &f)
{
    try {
        f();
        return true;
    } catch (const db::Error &e) {
        if (e.kind() == db::Error::Changed)
            EldersVerander(0, false);
        else
            desktop::fout(&w, e.message(taal()));
    }
    return false;
}

// ---------------------------------------------------------------------------
// Team details

std::array<QLineEdit *, 10> SpanBlad::kaste() const
{
    return {txtVrgee, txtKleure, txtAdres1, txtAdres2, txtPkode, txtTel, txtSelf, txtBestuurder, txtEpos, txtFax};
}

void SpanBlad::vulKaste(int span, const QVariantList &waardes)
{
    const auto k = kaste();
    std::vector<std::pair<int, QStringList>> getoon;
    for (int i = 0; i < int(k.size()); ++i)
        getoon.emplace_back(i, QStringList{k[size_t(i)]->text()});
    const auto getik = m_kaste.Begin(span, getoon);
    for (int i = 0; i < int(k.size()); ++i) {
        const QVariant v = waardes.value(i);
        QString teks;
        if (i == 0) {
            const double vrgee = v.toDouble();
            teks = waardes.isEmpty() ? QStringLiteral("1") : vrgee > 0 ? GetalTeks(vrgee) : QStringLiteral("1");
        } else {
            teks = SonderBlanke(v.toString()).isEmpty() ? QString() : v.toString();
        }
        k[size_t(i)]->setText(teks);
        m_kaste.Vul(i, {teks}, {v});
    }
    // What the user typed into a box of this team stays.
    for (const auto &t : getik)
        k[size_t(t.sleutel)]->setText(m_kaste.HouGetik(t).value(0));
}

void SpanBlad::ToonSpan(db::Recordset &rs)
{
    QVariantList waardes{rs.value(QStringLiteral("Vrgee"))};
    for (const char *veld : kTeksVelde)
        waardes << rs.value(QString::fromLatin1(veld));
    vulKaste(int(rs.integer(QStringLiteral("nommer"))), waardes);
}

void SpanBlad::VeeSpan(int span)
{
    if (span > 0) {
        vulKaste(span, {});
        return;
    }
    m_kaste.Vee();
    for (QLineEdit *k : kaste())
        k->clear();
}

bool SpanBlad::SoekEnToonSpan(int span)
{
    auto &rs = G().rsAtld20;
    if (!rs || !Eerste(*rs))
        return false;
    for (; !rs->eof(); rs->moveNext()) {
        if (IsSpan(*rs, span)) {
            ToonSpan(*rs);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Filling and selecting

void SpanBlad::VulSpanne(bool toonEerste)
{
    // What another copy stored is taken in first. A stored team's name or
    // abbreviation typed and not saved stays over what is read again.
    m_stand.Gewys();
    std::vector<std::pair<int, QStringList>> getoon;
    for (int r = 1; r < flxSpan[1]->rows(); ++r)
        if (const int n = Getal(flxSpan[1]->text(r, 3)); m_gestoor.contains(n))
            getoon.emplace_back(n, QStringList{flxSpan[1]->text(r, 0), flxSpan[1]->text(r, 1)});
    const auto getik = m_name.Begin(0, getoon);
    m_gestoor.clear();
    m_gelees.clear();
    w.VolgendeSpanNo = 1;
    for (grid::Grid *g : flxSpan)
        g->clearRows();
    QList<OngeldigeWaarde> ongeldig;
    auto &rs = G().rsAtld20;
    if (rs && Eerste(*rs)) {
        bool eerste = true;
        const int fNommer = rs->field(QStringLiteral("nommer")), fVrgee = rs->field(QStringLiteral("Vrgee"));
        for (; !rs->eof(); rs->moveNext()) {
            const qint64 nommer = rs->integer(fNommer);
            // A damaged number (text, 1e308, below 0) is shown as stored,
            // names no team and gives no next number.
            const bool nommerOk = rs->integerOk(fNommer) && nommer >= 0 && nommer <= kMaksSpanNo;
            if (!nommerOk)
                ongeldig << OngeldigeWaarde{rs->table(), QStringLiteral("nommer"), rs->text(QStringLiteral("Naam"))};
            if (!rs->numberOk(fVrgee))
                ongeldig << OngeldigeWaarde{rs->table(), QStringLiteral("Vrgee"), rs->text(QStringLiteral("Naam"))};
            if (nommerOk) {
                m_gestoor.insert(int(nommer));
                if (nommer >= w.VolgendeSpanNo)
                    w.VolgendeSpanNo = int(nommer) + 1;
            }
            const QStringList ry{rs->text(QStringLiteral("Naam")), rs->text(QStringLiteral("Afkort")), QString(),
                                 nommerOk ? QString::number(nommer) : rs->text(fNommer)};
            for (grid::Grid *g : flxSpan)
                g->addItem(ry);
            if (nommerOk) {
                const QVariantList name{rs->value(QStringLiteral("Naam")), rs->value(QStringLiteral("Afkort"))};
                m_name.Vul(int(nommer), ry.mid(0, 2), name, rs->rowId());
                if (!m_gelees.contains(int(nommer)))
                    m_gelees.insert(int(nommer), Gelees{rs->rowId(), name, EieVolg()});
            }
            if (eerste && toonEerste)
                ToonSpan(*rs);
            eerste = false;
        }
    }
    for (const auto &t : getik) {
        // A name typed for a team whose number another team took meanwhile
        // is not put on that team (the refill keeps it on a row of its own).
        if (SpanNou(t.sleutel, Gelees{t.ry.rekord, t.ry.gelees, t.ry.volg}) == Rekordstaat::Weg)
            continue;
        if (const int r = SpanRy(t.sleutel); r >= 1) {
            const QStringList selle = m_name.HouGetik(t);
            flxSpan[1]->setText(r, 0, selle.value(0));
            flxSpan[1]->setText(r, 1, selle.value(1));
        }
    }
    if (!ongeldig.isEmpty() && ongeldig != m_gemeld)
        w.Meld(OngeldigeWaardeTeks(ongeldig, taal()));
    m_gemeld = ongeldig;
    if (flxSpan[0]->rows() <= 1) {
        w.HuidigeSpan = 0;
        return;
    }
    // All three grids stand on the first team, the team that is current and
    // whose details show, so that a save or delete works on what is shown.
    for (grid::Grid *g : flxSpan)
        g->setRow(1);
    w.HuidigeSpan = Getal(flxSpan[0]->text(1, 3));
}

bool SpanBlad::VerfrisSpanne(bool altyd)
{
    if (!altyd && !m_stand.Verouderd())
        return false;
    // What the grids hold that is not stored: the marks, by grid, and the
    // rows of new teams not saved yet; and the stored teams as they were
    // read, with whether anything typed for them is not saved.
    std::array<QSet<int>, 3> gemerk;
    QList<std::array<QStringList, 3>> nuut;
    struct Was {
        Gelees gelees;
        std::array<QStringList, 3> selle;
        bool getik;
    };
    QHash<int, Was> was;
    grid::Grid *g1 = flxSpan[1];
    int huidig = w.HuidigeSpan; // the team shown
    for (int r = 1; r < g1->rows(); ++r) {
        const int nommer = Getal(g1->text(r, 3));
        for (int i = 0; i < 3; ++i)
            if (r < flxSpan[i]->rows() && flxSpan[i]->text(r, 2) == kX)
                gemerk[i].insert(nommer);
        std::array<QStringList, 3> ry;
        for (int i = 0; i < 3; ++i)
            if (r < flxSpan[i]->rows())
                ry[i] = QStringList{flxSpan[i]->text(r, 0), flxSpan[i]->text(r, 1), flxSpan[i]->text(r, 2),
                                    flxSpan[i]->text(r, 3)};
        if (!m_gestoor.contains(nommer))
            nuut << ry;
        else if (const auto g = m_gelees.constFind(nommer); g != m_gelees.cend() && !was.contains(nommer))
            was.insert(nommer, Was{*g, ry, Getik(nommer)});
    }
    const int volgende = w.VolgendeSpanNo;
    VulSpanne(false); // the team shown is shown below
    w.VolgendeSpanNo = std::max(w.VolgendeSpanNo, volgende);
    m_hernommer.clear();
    m_wegNuut.clear();
    // A stored team read again under its number is the same team while
    // its record is stored there and this program did not delete it: else
    // it was deleted (and another may have taken its number). What was
    // typed for a team gone stays on a new row of its own, as a new team's,
    // which is said now; a name another connection changed is shown, and
    // the save names the team as stored now before it writes.
    QStringList weg;
    bool wegEie = true; // every one gone was deleted by this program
    for (auto it = was.cbegin(); it != was.cend(); ++it) {
        const Rekordstaat staat = SpanNou(it.key(), it->gelees);
        if (staat != Rekordstaat::Weg) {
            if (it->getik && staat == Rekordstaat::Elders)
                m_name.HouGelees(it.key(), it->gelees.name, it->gelees.volg);
            continue;
        }
        if (!it->getik)
            continue;
        nuut << it->selle;
        m_wegNuut.insert(it.key(), it->gelees.name.value(0).toString());
        weg << it->gelees.name.value(0).toString().trimmed();
        wegEie = wegEie && DeurEie(QStringLiteral("Atld20"), it->gelees.rekord, it->gelees.volg);
        if (m_kaste.Eienaar() == it.key())
            m_kaste.AlsNuut({QString()});
        if (w.atlete().AflosRye().Eienaar() == it.key())
            w.atlete().AflosRye().AlsNuut({QString(), QString()});
    }
    for (auto ry : nuut) {
        // A new team whose provisional number a team stored meanwhile took
        // moves on to the next number, with its typing and marks.
        const int was = Getal(ry[1].value(3));
        if (m_gestoor.contains(was)) {
            const int nommer = w.VolgendeSpanNo++;
            for (auto &selle : ry)
                if (selle.size() > 3)
                    selle[3] = QString::number(nommer);
            for (auto &stel : gemerk)
                if (stel.remove(was))
                    stel.insert(nommer);
            m_hernommer.insert(was, nommer);
            m_kaste.SkuifEienaar(was, nommer);
            w.atlete().AflosRye().SkuifEienaar(was, nommer);
            w.atlete().SkuifLysEienaar(was, nommer);
            if (huidig == was)
                huidig = nommer;
        }
        for (int i = 0; i < 3; ++i)
            flxSpan[i]->addItem(ry[i]);
    }
    for (int i = 0; i < 3; ++i)
        for (int r = 1; r < flxSpan[i]->rows(); ++r)
            if (gemerk[i].contains(Getal(flxSpan[i]->text(r, 3))))
                flxSpan[i]->setText(r, 2, kX);
    // The team shown stays shown where it is stored (its details and
    // athletes as stored now), or on the row that keeps its typing; else
    // the first team is.
    const int ry = SpanRy(huidig);
    WysSpanOral(ry >= 1 ? ry : std::min(1, flxSpan[1]->rows() - 1), ry >= 1);
    m_wegGese = !weg.isEmpty();
    if (!weg.isEmpty())
        desktop::boodskap(&w, GeskrapTeks(T("Die span ", "The team ") + weg.join(QStringLiteral(", ")), true, wegEie, taal()));
    return true;
}

namespace {

// A team as its name and abbreviation name it: "Twee Skool (TSK)".
QString SpanMetAfkorting(const QVariantList &name)
{
    return name.value(0).toString().trimmed() + QStringLiteral(" (") + name.value(1).toString().trimmed() + QLatin1Char(')');
}

} // namespace

bool SpanBlad::NeemEieIn()
{
    const int span = w.HuidigeSpan;
    const auto *ry = m_name.ry(span);
    // What this program wrote since the grids showed the meet file is read
    // first; after another connection's commit the save checks what it
    // rests on and is refused once instead.
    if (!ry || ry->rekord < 0 || !G().dbMeet || !m_stand.Verouderd() || !m_stand.SlegsEie())
        return true;
    w.atlete().SeInskrywingWeg(false);
    Hanteer([&] { VerfrisSpanne(true); });
    return !m_wegNuut.contains(span) && SpanRy(span) >= 1 && !w.atlete().InskrywingWegGese();
}

Rekordstaat SpanBlad::SpanNou(int nommer, const Gelees &was) const
{
    // Team numbers are never changed: the team read under another number
    // is not this one.
    const auto nou = m_gelees.constFind(nommer);
    const bool daar = nou != m_gelees.cend() && nou->rekord == was.rekord;
    return RekordNou(QStringLiteral("Atld20"), was.rekord, was.volg, was.name, daar ? nou->name : QVariantList(), 0, 1);
}

int SpanBlad::SpanRy(int span) const
{
    grid::Grid *g = flxSpan[1];
    for (int r = 1; r < g->rows(); ++r)
        if (Getal(g->text(r, 3)) == span)
            return r;
    return -1;
}

void SpanBlad::EldersVerander(int span, bool eenSpan, const QString &veld)
{
    Globaal &gl = G();
    for (auto *rs : {&gl.rsAtld20, &gl.rsAtld28, &gl.rsAtld30, &gl.rsAtld37})
        if (*rs)
            (*rs)->tryRequery();
    const int getoon = span ? span : w.HuidigeSpan;
    // The team the write was for, as it was read: gone meanwhile when its
    // number now holds another team or none.
    // The reading the typing rests on, where the name row holds it.
    Gelees was = m_gestoor.contains(getoon) ? m_gelees.value(getoon) : Gelees{};
    if (const auto *n = m_name.ry(getoon); n && n->rekord >= 0 && was.rekord >= 0)
        was = Gelees{n->rekord, n->gelees, n->volg};
    m_wegGese = false;
    Hanteer([&] {
        VerfrisSpanne(true);
        const int nommer = m_hernommer.value(getoon, getoon);
        const int ry = SpanRy(nommer);
        if (ry >= 1 && ry != flxSpan[1]->row())
            WysSpanOral(ry);
    });
    cmdNSpan->show();
    cmdSSkraap->show();
    const QString naam = T("Die span ", "The team ") + was.name.value(0).toString().trimmed();
    if (eenSpan && was.rekord >= 0) {
        const Rekordstaat staat = SpanNou(getoon, was);
        if (staat == Rekordstaat::Weg) {
            // The refill that kept its typing on a row of its own said so.
            if (!m_wegGese)
                desktop::boodskap(&w, GeskrapTeks(naam, m_wegNuut.contains(getoon),
                                                  DeurEie(QStringLiteral("Atld20"), was.rekord, was.volg), taal()));
            return;
        }
        if (staat == Rekordstaat::Elders) {
            const QVariantList nou = m_gelees.value(getoon).name;
            desktop::boodskap(&w, NaamVeranderTeks(naam, AnderVelde({QStringLiteral("Naam"), QStringLiteral("Afkort")}, nou, was.name),
                                                   SpanMetAfkorting(nou), Getik(getoon), taal()));
            return;
        }
    }
    const bool getik = Getik(getoon);
    desktop::boodskap(&w, eenSpan ? EldersVeranderTeks("Hierdie span", "This team", veld, getik, taal())
                                  : EldersVeranderTeks("'n Span", "A team", veld, getik, taal()));
}

void SpanBlad::KiesSpan(int index)
{
    grid::Grid *g = flxSpan[index];
    int ry = g->row();
    if (ry < 1 || ry >= g->rows())
        return;
    // What another window or copy stored since the grids were filled is
    // shown first; the clicked team keeps its place where it is stored.
    // Choosing the team shown again drops the typing whose save was refused
    // (its name, details, relays, athletes and entries): they show what is
    // stored. Other typing stays, as through every refill.
    const int gekliek = Getal(g->text(ry, 3));
    const bool selfde = gekliek == w.HuidigeSpan;
    if (selfde)
        LaatGeweierVaar();
    bool weg = false;
    const Gelees was = m_gelees.value(gekliek);
    Hanteer([&] {
        if (VerfrisSpanne()) {
            ry = SpanRy(m_hernommer.value(gekliek, gekliek)); // a new row follows its number
            weg = ry < 1;
        }
    });
    if (weg) {
        // Deleted by this program (the other window) or by another copy.
        desktop::boodskap(&w, DeurEie(QStringLiteral("Atld20"), was.rekord, was.volg)
                                  ? T("Hierdie span is intussen geskrap; die skerm wys nou wat gestoor is.",
                                      "This team was deleted meanwhile; the window now shows what is stored.")
                                  : T("Hierdie span is intussen elders geskrap; die skerm wys nou wat gestoor is.",
                                      "This team was deleted elsewhere meanwhile; the window now shows what is stored."));
        return;
    }
    if (ry < 1 || ry >= g->rows())
        return;
    g->setRow(ry);
    G().gSpanRy = ry;
    for (int j = 0; j < 3; ++j)
        if (j != index && ry < flxSpan[j]->rows())
            flxSpan[j]->setRow(ry);
    w.HuidigeSpan = Getal(g->text(ry, 3));
    g->setText(ry, 2, g->text(ry, 2) == kX ? QStringLiteral(" ") : kX);

    Hanteer([&] {
        auto &rs = G().rsAtld20;
        if (!rs || rs->recordCount() == 0)
            return;
        // A row without a stored team (a new one) shows empty details.
        if (!SoekEnToonSpan(w.HuidigeSpan))
            VeeSpan(w.HuidigeSpan);
        // The team shown chosen again keeps the athlete selected, and with
        // him what was typed in his entries.
        w.atlete().VulSpanAtlete(selfde && w.HuidigeSpan == gekliek);
        w.atlete().VulItems();
        VulPlakAtlete();
    });
}

void SpanBlad::LaatGeweierVaar()
{
    m_kaste.LaatGeweierVaar();
    w.atlete().LaatGeweierVaar();
    for (const int n : m_name.LaatGeweierVaar()) {
        // The name and abbreviation as stored, in every grid; the next fill
        // takes them as filled.
        const int r = SpanRy(n);
        const QVariantList stoor = G().dbMeet ? StoorVelde(*G().dbMeet, QStringLiteral("Atld20"),
                                                           {QStringLiteral("Naam"), QStringLiteral("Afkort")},
                                                           m_gelees.value(n).rekord)
                                              : QVariantList();
        if (r < 1 || stoor.size() < 2)
            continue;
        for (grid::Grid *g : flxSpan)
            if (r < g->rows())
                for (int c = 0; c < 2; ++c)
                    g->setText(r, c, stoor[c].toString());
        m_name.Vul(n, {stoor[0].toString(), stoor[1].toString()}, stoor, m_gelees.value(n).rekord);
    }
    // The boxes show what is stored for the team at the fill that follows.
}

void SpanBlad::VulPlakAtlete(bool naAtleetVerandering, bool behouMerke)
{
    // The stickers tab fills its list with the team of its team grid.
    const int ry = flxSpan[2]->row();
    w.plakkers().VulLys(ry >= 1 ? Getal(flxSpan[2]->text(ry, 3)) : 0, naAtleetVerandering, behouMerke);
}

void SpanBlad::WysSpanOral(int ry, bool behouKeuse)
{
    for (grid::Grid *g : flxSpan)
        if (ry < g->rows())
            g->setRow(ry);
    w.HuidigeSpan = ry >= 1 ? Getal(flxSpan[1]->text(ry, 3)) : 0;
    if (ry < 1 || !SoekEnToonSpan(w.HuidigeSpan))
        VeeSpan(ry < 1 ? 0 : w.HuidigeSpan);
    w.atlete().VulSpanAtlete(behouKeuse);
    // The same team shown again keeps the stickers the user marked.
    VulPlakAtlete(false, behouKeuse);
}

// ---------------------------------------------------------------------------
// Marks and the relay filter

void SpanBlad::MerkAlleSpanne()
{
    // The marks cover the teams stored now.
    Hanteer([&] { VerfrisSpanne(); });
    grid::Grid *g = flxSpan[1];
    const bool merk = w.gAlleSpanneGemerk == 0;
    for (int r = 1; r < g->rows(); ++r)
        g->setText(r, 2, merk ? kX : QString());
    cmdSMerk->setText(merk ? T("Verwyder", "Remove") : T("Merk", "Mark"));
    w.gAlleSpanneGemerk = merk ? 1 : 0;
}

void SpanBlad::SlegsProgAflosse()
{
    // The same filter as the athletes tab's: one state for both tabs.
    Hanteer([&] { w.atlete().SlegsProgramItems(); });
}

void SpanBlad::AlleAflosse()
{
    Hanteer([&] { w.atlete().AlleItems(); });
}
