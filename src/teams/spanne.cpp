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

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHash>
#include <QSet>
#include <QTableView>
#include <algorithm>

namespace {

const QString kX = QStringLiteral("x");

// The detail boxes in their order on the tab: name, field (empty: none),
// Afrikaans and English labels (empty: no label), Afrikaans and English
// tooltips.
struct Detail {
    const char *naam;
    const char *veld;
    const char *etiketAf;
    const char *etiketEn;
    const char *tipAf;
    const char *tipEn;
};
const Detail kDetails[11] = {
    {"txtKleure", "Kleure", "Kleure:", "Colours", "Opsioneel", "Optional"},
    {"txtVrgee", "Vrgee", "Voorgee:", "Ratio", "Vermenigvuldiger op punte indien gekies", "Optional"},
    {"txtAdres1", "Adres1", "Adres:", "Address", "Opsioneel", "Optional"},
    {"txtAdres2", "Adres2", "", "", "Opsioneel", "Optional"},
    {"Text1", "", "Stad/Dorp:", "City/Town", "Opsioneel", "Optional"},
    {"txtPkode", "Pkode", "Poskode", "PCode", "Opsioneel", "Optional"},
    {"txtBestuurder", "Bestuurder", "Bestuurder:", "Manager", "Opsioneel", "Optional"},
    {"txtTel", "Tel", "Telefoon", "Telephone", "Opsioneel", "Optional"},
    {"txtSelf", "Self", "selfoon:", "Cell", "Opsioneel", "Optional"},
    {"txtEpos", "Epos", "E-Pos:", "E-Mail", "Opsioneel", "Optional"},
    {"txtFax", "Fax", "Faks:", "Fax", "Opsioneel", "Optional"},
};

// The text fields shown and saved as they stand (all but Vrgee and Text1),
// in the order the details rule shows them.
const char *const kTeksVelde[9] = {"Kleure", "Adres1", "Adres2", "Pkode", "Tel", "Self", "Bestuurder", "Epos", "Fax"};

int Getal(const QString &t) { return GetalHeel(TeksGetal(t)); }

// A team number as the grids' hidden column holds it: false for the stored
// text of a damaged number, which the fill shows as it stands.
bool SpanNoOk(const QString &t) { return LeesGetal(t, 0, kMaksSpanNo).ok(); }

// The text without leading and trailing blanks (spaces only: a tab or any
// other character stays).
QString SonderBlanke(const QString &t)
{
    qsizetype b = 0, e = t.size();
    while (b < e && t.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && t.at(e - 1) == QLatin1Char(' '))
        --e;
    return t.mid(b, e - b);
}

// What the team save takes as a handicap factor.
constexpr double kMinVrgee = 0, kMaksVrgee = 1000;

// The team part of an entry key: the key divided by 1000, fraction dropped.
qint64 SpanDeel(qint64 sleutel) { return sleutel / 1000; }

// True when the current row is team `span`: a damaged number (which reads
// as 0) names no team.
bool IsSpan(db::Recordset &rs, int span)
{
    const int f = rs.field(QStringLiteral("nommer"));
    return rs.integerOk(f) && rs.integer(f) == span;
}

// Moves to the first row; false when the recordset has none.
bool Eerste(db::Recordset &rs)
{
    if (rs.recordCount() == 0)
        return false;
    rs.moveFirst();
    return true;
}

} // namespace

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

void SpanBlad::ToonSpan(db::Recordset &rs)
{
    const double vrgee = rs.number(QStringLiteral("Vrgee"));
    txtVrgee->setText(vrgee > 0 ? GetalTeks(vrgee) : QStringLiteral("1"));
    QLineEdit *kaste[9] = {txtKleure, txtAdres1, txtAdres2, txtPkode, txtTel, txtSelf, txtBestuurder, txtEpos, txtFax};
    for (int k = 0; k < 9; ++k) {
        const QString v = rs.text(QString::fromLatin1(kTeksVelde[k]));
        kaste[k]->setText(SonderBlanke(v).isEmpty() ? QString() : v);
    }
}

void SpanBlad::VeeSpan()
{
    for (QLineEdit *k : {txtKleure, txtVrgee, txtAdres1, txtAdres2, txtPkode, txtTel, txtSelf, txtBestuurder, txtEpos,
                         txtFax})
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

void SpanBlad::VulSpanne()
{
    // What another copy stored is taken in first.
    m_stand = MeetStand();
    m_gestoor.clear();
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
            if (eerste) {
                ToonSpan(*rs);
                eerste = false;
            }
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
    if (!altyd && MeetStand() == m_stand)
        return false;
    // What the grids hold that is not stored: the marks, by grid, and the
    // rows of new teams not saved yet.
    std::array<QSet<int>, 3> gemerk;
    QList<std::array<QStringList, 3>> nuut;
    grid::Grid *g1 = flxSpan[1];
    const int huidig = g1->row() >= 1 && g1->row() < g1->rows() ? Getal(g1->text(g1->row(), 3)) : 0;
    for (int r = 1; r < g1->rows(); ++r) {
        const int nommer = Getal(g1->text(r, 3));
        for (int i = 0; i < 3; ++i)
            if (r < flxSpan[i]->rows() && flxSpan[i]->text(r, 2) == kX)
                gemerk[i].insert(nommer);
        if (!m_gestoor.contains(nommer)) {
            std::array<QStringList, 3> ry;
            for (int i = 0; i < 3; ++i)
                if (r < flxSpan[i]->rows())
                    ry[i] = QStringList{flxSpan[i]->text(r, 0), flxSpan[i]->text(r, 1), flxSpan[i]->text(r, 2),
                                        flxSpan[i]->text(r, 3)};
            nuut << ry;
        }
    }
    const int volgende = w.VolgendeSpanNo;
    VulSpanne();
    for (const auto &ry : nuut) {
        if (m_gestoor.contains(Getal(ry[1].value(3))))
            continue;
        for (int i = 0; i < 3; ++i)
            flxSpan[i]->addItem(ry[i]);
    }
    w.VolgendeSpanNo = std::max(w.VolgendeSpanNo, volgende);
    for (int i = 0; i < 3; ++i)
        for (int r = 1; r < flxSpan[i]->rows(); ++r)
            if (gemerk[i].contains(Getal(flxSpan[i]->text(r, 3))))
                flxSpan[i]->setText(r, 2, kX);
    // The team shown stays shown where it is stored (its details and
    // athletes as stored now); else the first team is.
    const int ry = SpanRy(huidig);
    WysSpanOral(ry >= 1 ? ry : std::min(1, flxSpan[1]->rows() - 1));
    return true;
}

int SpanBlad::SpanRy(int span) const
{
    grid::Grid *g = flxSpan[1];
    for (int r = 1; r < g->rows(); ++r)
        if (Getal(g->text(r, 3)) == span)
            return r;
    return -1;
}

void SpanBlad::EldersVerander(int span, bool eenSpan)
{
    Globaal &gl = G();
    for (auto *rs : {&gl.rsAtld20, &gl.rsAtld28, &gl.rsAtld30, &gl.rsAtld37})
        if (*rs)
            (*rs)->tryRequery();
    Hanteer([&] {
        VerfrisSpanne(true);
        const int ry = SpanRy(span ? span : w.HuidigeSpan);
        if (ry >= 1 && ry != flxSpan[1]->row())
            WysSpanOral(ry);
    });
    cmdNSpan->show();
    cmdSSkraap->show();
    desktop::boodskap(&w, eenSpan ? T("Hierdie span is intussen elders verander; die skerm wys nou wat gestoor is. "
                                      "Niks is verander nie.",
                                      "This team was changed elsewhere meanwhile; the window now shows what is stored. "
                                      "Nothing was changed.")
                                  : T("'n Span is intussen elders verander; die skerm wys nou wat gestoor is. "
                                      "Niks is verander nie.",
                                      "A team was changed elsewhere meanwhile; the window now shows what is stored. "
                                      "Nothing was changed."));
}

void SpanBlad::KiesSpan(int index)
{
    grid::Grid *g = flxSpan[index];
    int ry = g->row();
    if (ry < 1 || ry >= g->rows())
        return;
    // What another window or copy stored since the grids were filled is
    // shown first; the clicked team keeps its place where it is stored.
    const int gekliek = Getal(g->text(ry, 3));
    bool weg = false;
    Hanteer([&] {
        if (VerfrisSpanne()) {
            ry = SpanRy(gekliek);
            weg = ry < 1;
        }
    });
    if (weg) {
        desktop::boodskap(&w, T("Hierdie span is intussen elders geskrap; die skerm wys nou wat gestoor is.",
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
        if (!SoekEnToonSpan(w.HuidigeSpan)) {
            VeeSpan();
            txtVrgee->setText(QStringLiteral("1"));
        }
        w.atlete().VulSpanAtlete();
        w.atlete().VulItems();
        VulPlakAtlete();
    });
}

void SpanBlad::VulPlakAtlete(bool naAtleetVerandering)
{
    w.plakkers().HerstelMerkKnoppie();
    grid::Grid *lys = w.plakkers().flxAplk;
    lys->clearRows();
    const int ry = flxSpan[2]->row();
    const int span = ry >= 1 ? Getal(flxSpan[2]->text(ry, 3)) : 0;
    Globaal &g = G();
    if (!g.dbMeet)
        return;
    db::Recordset *lysOrde = AtleteInLysOrde();
    if (!lysOrde || !Eerste(*lysOrde))
        return;
    auto &rs = *lysOrde;
    for (int posisie : AtleteVan(span)) {
        rs.setAbsolutePosition(posisie);
        const QString sm = rs.text(QStringLiteral("SM"));
        const qint64 oud = rs.integer(QStringLiteral("Oud"));
        QString kat;
        if (en() && !naAtleetVerandering)
            kat = (sm == QLatin1String("S") ? QStringLiteral("B - U/") : QStringLiteral("G - U/")) + QString::number(oud + 1);
        else if (en())
            kat = (sm == QLatin1String("S") ? QStringLiteral("B - ") : QStringLiteral("G - ")) + QString::number(oud);
        else
            kat = (sm == QLatin1String("S") ? QStringLiteral("S - ") : QStringLiteral("D - ")) + QString::number(oud);
        const qint64 sleutel = qint64(span) * 1000 + rs.integer(QStringLiteral("nommer"));
        lys->addItem({rs.text(QStringLiteral("Naam")) + QLatin1Char(' ') + rs.text(QStringLiteral("Van")), kat, QString(),
                      QString::number(sleutel), QString::number(posisie)});
    }
    NaLaaste(rs);
}

void SpanBlad::WysSpanOral(int ry)
{
    for (grid::Grid *g : flxSpan)
        if (ry < g->rows())
            g->setRow(ry);
    w.HuidigeSpan = ry >= 1 ? Getal(flxSpan[1]->text(ry, 3)) : 0;
    if (ry < 1 || !SoekEnToonSpan(w.HuidigeSpan))
        VeeSpan();
    w.atlete().VulSpanAtlete();
    w.atlete().VulItems();
    VulPlakAtlete();
}

// ---------------------------------------------------------------------------
// New, save and delete

void SpanBlad::NuweSpan()
{
    // A team stored since the grids were filled (in the other language
    // window, say) keeps its number: the new row takes one above it.
    Hanteer([&] {
        if (G().dbMeet) {
            const QVariant hoogste = G().dbMeet->scalar(
                QStringLiteral("SELECT MAX(nommer) FROM Atld20 WHERE nommer BETWEEN 0 AND ?"), {kMaksSpanNo});
            if (hoogste.isValid() && !hoogste.isNull())
                w.VolgendeSpanNo = std::max(w.VolgendeSpanNo, GetalHeel(TeksGetal(hoogste.toString())) + 1);
        }
    });
    grid::Grid *g = flxSpan[1];
    const int n = g->rows();
    flxSpan[0]->addItem({});
    flxSpan[1]->addItem({});
    flxSpan[2]->addItem({});
    g->setRow(n);
    g->setText(n, 3, QString::number(w.VolgendeSpanNo));
    ++w.VolgendeSpanNo;
    // The new team is the team shown: its details start empty (factor 1)
    // and the relay grid without another team's marks and seed times, as a
    // click on the new row shows it.
    Hanteer([&] { WysSpanOral(n); });
    txtVrgee->setText(QStringLiteral("1"));
    g->showRow(n);
    g->select(n, 0);
    if (QTableView *v = g->view()) {
        v->setFocus();
        v->edit(v->model()->index(n, 0));
    }
    cmdNSpan->hide();
    cmdSSkraap->hide();
}

bool SpanBlad::KeurInvoer(double &vrgee, std::vector<PBTyd> &pbs)
{
    const QString niks = T(" Niks is gestoor nie.", " Nothing was saved.");
    // The handicap factor: an empty box stores 0.
    vrgee = 0;
    if (!txtVrgee->text().trimmed().isEmpty()) {
        const GetalInvoer v = LeesGetal(txtVrgee->text(), kMinVrgee, kMaksVrgee);
        if (!v.ok()) {
            desktop::boodskap(&w, GetalFoutTeks(v, T("Die voorgee", "The ratio"), kMinVrgee, kMaksVrgee, taal()) + niks);
            return false;
        }
        vrgee = v.waarde;
    }
    // The detail texts: the limit of every stored name and address.
    QLineEdit *kaste[9] = {txtKleure, txtAdres1, txtAdres2, txtPkode, txtTel, txtSelf, txtBestuurder, txtEpos, txtFax};
    const int etikette[9] = {0, 2, 2, 5, 7, 8, 6, 9, 10};
    for (int k = 0; k < 9; ++k) {
        if (kaste[k]->text().size() <= kMaksTeks)
            continue;
        const Detail &d = kDetails[etikette[k]];
        QString veld = T(d.etiketAf, d.etiketEn);
        if (veld.endsWith(QLatin1Char(':')))
            veld.chop(1);
        desktop::boodskap(&w, T("%1 is langer as %2 karakters.", "%1 is longer than %2 characters.")
                                      .arg(veld)
                                      .arg(kMaksTeks)
                                  + niks);
        kaste[k]->setFocus();
        return false;
    }
    // The relays' seed times: one typed since the fill must read as a time.
    grid::Grid *aflos = w.atlete().flxItems[1];
    pbs.assign(size_t(std::max(aflos->rows(), 1)), PBTyd());
    for (int ry = 1; ry < aflos->rows(); ++ry) {
        const QString pb = aflos->text(ry, 0);
        const PBInvoer tyd = LeesPB(pb, true, taal());
        if (!tyd.ok() && pb != aflos->text(ry, 14)) {
            desktop::boodskap(&w, GetalFoutTeks(tyd.getal, T("Die PB van ", "The PB of ") + aflos->text(ry, 1).simplified(),
                                                 0, kMaksPB, taal())
                                      + niks);
            return false;
        }
        pbs[size_t(ry)] = tyd.ok() ? tyd.pb : LeesPBTyd(pb, true, taal());
    }
    return true;
}

void SpanBlad::StoorSpan()
{
    grid::Grid *g = flxSpan[1];
    const int r = g->row();
    if (r < 1 || r >= g->rows())
        return;
    // The details in the boxes and the relay grid belong to the team that
    // was last made current (a click, the refill, a save or a delete).
    const int getoon = w.HuidigeSpan;
    w.HuidigeSpan = Getal(g->text(r, 3));
    const QString naam = EenReelTeks(g->text(r, 0));
    const QString afkort = EenReelTeks(g->text(r, 1));
    if (naam.isEmpty() || afkort.isEmpty()) {
        // Nothing is saved: the team shown stays the current team (the
        // athletes tab and the relay grid still work on it).
        w.HuidigeSpan = getoon;
        desktop::boodskap(&w, naam.isEmpty() && afkort.isEmpty()
                                  ? T("Tik die span se naam en afkorting in. Niks is gestoor nie.",
                                      "Type the team's name and abbreviation. Nothing was saved.")
                              : naam.isEmpty() ? T("Tik die span se naam in. Niks is gestoor nie.",
                                                   "Type the team's name. Nothing was saved.")
                                               : T("Tik die span se afkorting in. Niks is gestoor nie.",
                                                   "Type the team's abbreviation. Nothing was saved."));
        return;
    }
    // A stored team whose number is damaged is the stored row, not a new
    // one: nothing is written under a number it does not have.
    if (!SpanNoOk(g->text(r, 3))) {
        w.HuidigeSpan = getoon;
        desktop::boodskap(&w, OngeldigeWaardeTeks({{QStringLiteral("Atld20"), QStringLiteral("nommer"), naam}}, taal())
                                  + T(" Niks is gestoor nie.", " Nothing was saved."));
        return;
    }
    int span = w.HuidigeSpan;
    Globaal &gl = G();
    grid::Grid *aflos = w.atlete().flxItems[1];

    // A team row reached without a click (the arrow keys move the grid's
    // row), stored or new, would get another team's details and relay
    // entries written under its number: nothing is written until it is
    // clicked. "New" makes its row the team shown.
    if (span != getoon) {
        w.HuidigeSpan = getoon;
        desktop::boodskap(&w, T(QStringLiteral("Kliek eers op ") + naam
                                    + QStringLiteral(": die besonderhede en aflosse op die skerm is di\u00e9 van 'n ander span. "
                                                     "Niks is gestoor nie."),
                                QStringLiteral("Click ") + naam
                                    + QStringLiteral(" first: the details and relays on the screen are those of another team. "
                                                     "Nothing was saved.")));
        return;
    }
    // The numbers and texts typed are checked before anything is written.
    double vrgee = 0;
    std::vector<PBTyd> pbs;
    if (!KeurInvoer(vrgee, pbs)) {
        w.HuidigeSpan = getoon;
        return;
    }

    auto skryf = [&] {
        if (!gl.dbMeet || !gl.rsAtld20 || !gl.rsAtld28)
            throw db::Error(db::Error::Missing, gl.gMeetDB, QString());
        db::Transaction t(*gl.dbMeet);

        // The team row: edited when stored, else added under its number.
        auto &rs = *gl.rsAtld20;
        bool gevind = false;
        for (bool ry = Eerste(rs); ry && !rs.eof(); rs.moveNext()) {
            if (IsSpan(rs, span)) {
                gevind = true;
                break;
            }
        }
        if (gevind) {
            // Written only while the stored team is what the window read.
            rs.edit();
        } else if (m_gestoor.contains(span)) {
            // Stored when the grids were filled, gone since.
            throw db::Error(db::Error::Changed, gl.gMeetDB, QStringLiteral("Atld20 nommer ") + QString::number(span));
        } else {
            // A new team: its number from the table, as it stands inside
            // this batch (another copy may have stored a team under the
            // number the row was given).
            if (gl.dbMeet->scalar(QStringLiteral("SELECT COUNT(*) FROM Atld20 WHERE nommer = ?"), {span}).toLongLong() > 0) {
                const QVariant hoogste = gl.dbMeet->scalar(
                    QStringLiteral("SELECT MAX(nommer) FROM Atld20 WHERE nommer BETWEEN 0 AND ?"), {kMaksSpanNo});
                span = GetalHeel(TeksGetal(hoogste.toString())) + 1;
            }
            rs.addNew();
            rs.setValue(QStringLiteral("nommer"), span);
        }
        rs.setValue(QStringLiteral("Naam"), SnyTeks(SonderBlanke(naam), 25));
        rs.setValue(QStringLiteral("Afkort"), SnyTeks(SonderBlanke(afkort), 6));
        rs.setValue(QStringLiteral("SM"), QStringLiteral("S"));
        rs.setValue(QStringLiteral("Vrgee"), vrgee);
        QLineEdit *kaste[9] = {txtKleure, txtAdres1, txtAdres2, txtPkode, txtTel, txtSelf, txtBestuurder, txtEpos, txtFax};
        for (int k = 0; k < 9; ++k)
            rs.setValue(QString::fromLatin1(kTeksVelde[k]), EenReelTeks(kaste[k]->text()));
        rs.update();

        // The relay entries: only those of the relays that the relay grid
        // lists are replaced; entries of relays it does not show (the grid
        // cut to the program's relays) stay as stored. A relay that stays
        // entered keeps its stored rows (every round) with their draw and
        // results: the grid edits only the mark and the seed time, which the
        // row it shows takes. A newly entered relay starts without either.
        QSet<qint64> getoon, ingeskryf;
        for (int ry = 1; ry < aflos->rows(); ++ry) {
            const qint64 tnom = qint64(GetalHeel(TeksGetal(aflos->text(ry, 12))));
            getoon.insert(tnom);
            if (aflos->text(ry, 16) == kX || !aflos->text(ry, 0).isEmpty())
                ingeskryf.insert(tnom);
        }
        QHash<qint64, qint64> behou; // item -> the stored row the grid shows
        auto &ra = *gl.rsAtld28;
        for (bool ry = !getoon.isEmpty() && Eerste(ra); ry && !ra.eof();) {
            const qint64 tnom = ra.integer(QStringLiteral("tnom"));
            if (ra.integer(QStringLiteral("nommer")) == span && getoon.contains(tnom)) {
                if (ingeskryf.contains(tnom)) {
                    behou.insert(tnom, ra.rowId()); // the last, as the grid's fill
                    ra.moveNext();
                } else {
                    ra.deleteRow();
                }
            } else {
                ra.moveNext();
            }
        }
        for (int ry = 1; ry < aflos->rows(); ++ry) {
            const QString pb = aflos->text(ry, 0);
            if (aflos->text(ry, 16) != kX && pb.isEmpty())
                continue;
            const qint64 tnom = qint64(GetalHeel(TeksGetal(aflos->text(ry, 12))));
            // An entry of this team, item and first round that another
            // copy stored since the grid was filled is edited, not added
            // a second time.
            qint64 gestoor = -1;
            if (!behou.contains(tnom)) {
                const QVariant id = gl.dbMeet->scalar(
                    QStringLiteral("SELECT rowid FROM Atld28 WHERE nommer = ? AND tnom = ? AND Uvlak = 0 ORDER BY rowid DESC"),
                    {span, tnom});
                if (id.isValid() && !id.isNull())
                    gestoor = id.toLongLong();
            }
            const PBTyd &tyd = pbs[size_t(ry)];
            if (gestoor >= 0 && !ra.seekRowId(gestoor)) {
                gl.dbMeet->execute(QStringLiteral("UPDATE Atld28 SET PB1 = ?, PB2 = ? WHERE rowid = ?"),
                                   {tyd.PB1, tyd.PB2, gestoor});
                continue;
            }
            if (gestoor >= 0 || (behou.contains(tnom) && ra.seekRowId(behou.take(tnom)))) {
                ra.edit();
            } else {
                ra.addNew();
                ra.setValue(QStringLiteral("nommer"), span);
                ra.setValue(QStringLiteral("tnom"), Getal(aflos->text(ry, 12)));
                for (const char *veld : {"Pres", "Plek", "Pnt", "tPnt", "Been", "Baan", "Uvlak"})
                    ra.setValue(QString::fromLatin1(veld), 0);
                ra.setValue(QStringLiteral("Rk"), QStringLiteral("0"));
            }
            ra.setValue(QStringLiteral("PB1"), tyd.PB1);
            ra.setValue(QStringLiteral("PB2"), tyd.PB2);
            ra.update();
        }
        t.commit();
    };

    try {
        skryf();
    } catch (const db::Error &e) {
        // Nothing was written: the recordsets read the stored rows again
        // (an added row is not always known to the rollback).
        if (gl.rsAtld20)
            gl.rsAtld20->tryRequery();
        if (gl.rsAtld28)
            gl.rsAtld28->tryRequery();
        // The screen still shows the team it showed before.
        w.HuidigeSpan = getoon;
        if (e.kind() == db::Error::Changed) {
            EldersVerander(getoon, true);
            return;
        }
        desktop::fout(&w, e.message(taal()));
        return;
    }

    Hanteer([&] {
        VulSpanne();
        w.atlete().VulSpanAtlete();
        // The first team is now current: the relay grid and the stickers
        // list follow it, so that a later save never writes the saved team's
        // relays under the first team's number.
        w.atlete().VulItems();
        VulPlakAtlete();
    });
    cmdNSpan->show();
    cmdSSkraap->show();
}

void SpanBlad::SkraapSpan()
{
    grid::Grid *g = flxSpan[1];
    const int r = g->row();
    if (r < 1 || r >= g->rows())
        return;
    const QString naam = g->text(r, 0);
    const QString vraag = T(QStringLiteral("Moet ") + naam + QStringLiteral(" en alle atlete van die span geskraap word?"),
                            QStringLiteral("Must ") + naam + QStringLiteral(" , and all it's athletes be deleted?"));
    if (desktop::boodskap(&w, vraag, desktop::Knoppies::YesNo) != desktop::Antwoord::Yes)
        return;
    const int span = Getal(g->text(r, 3));
    w.HuidigeSpan = span;
    Globaal &gl = G();

    auto skraap = [&] {
        if (!gl.dbMeet || !gl.rsAtld20 || !gl.rsAtld28 || !gl.rsAtld30 || !gl.rsAtld37)
            throw db::Error(db::Error::Missing, gl.gMeetDB, QString());
        db::Transaction t(*gl.dbMeet);
        // The team row goes only while it is what the window read.
        auto &rs = *gl.rsAtld20;
        bool gevind = false;
        for (bool ry = Eerste(rs); ry && !rs.eof();) {
            if (rs.integer(QStringLiteral("nommer")) == span) {
                rs.deleteRow();
                gevind = true;
            } else {
                rs.moveNext();
            }
        }
        if (!gevind && m_gestoor.contains(span))
            throw db::Error(db::Error::Changed, gl.gMeetDB, QStringLiteral("Atld20 nommer ") + QString::number(span));
        // Everything stored for the team now, whoever stored it: its
        // athletes, their entries (keys team x 1000 + number, read rounded
        // as the look-ups read them) and its relay entries.
        const double laag = double(span) - 0.5, hoog = double(span) + 0.5;
        gl.dbMeet->execute(QStringLiteral("DELETE FROM Atld30 WHERE SpanNo >= ? AND SpanNo < ?"), {laag, hoog});
        gl.dbMeet->execute(QStringLiteral("DELETE FROM Atld37 WHERE nommer >= ? AND nommer < ?"),
                           {double(span) * 1000 - 0.5, double(span) * 1000 + 999.5});
        gl.dbMeet->execute(QStringLiteral("DELETE FROM Atld28 WHERE nommer >= ? AND nommer < ?"), {laag, hoog});
        t.commit();
    };
    try {
        skraap();
    } catch (const db::Error &e) {
        if (gl.rsAtld20)
            gl.rsAtld20->tryRequery();
        if (e.kind() == db::Error::Changed) {
            EldersVerander(span, true);
            return;
        }
        desktop::fout(&w, e.message(taal()));
        return;
    }

    flxSpan[1]->removeItem(r);
    flxSpan[0]->removeItem(r);
    flxSpan[2]->removeItem(r);

    // The deleted team's details, athletes and relays must not stay on the
    // screen for the team that now stands in its row: the row that takes
    // its place (or the last) becomes the current team everywhere.
    Hanteer([&] { WysSpanOral(std::min(r, flxSpan[1]->rows() - 1)); });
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

// ---------------------------------------------------------------------------
// Handicap factor

double SpanBlad::VoorgeeFaktor(int telling, int minimum)
{
    if (minimum <= 0)
        return 1;
    // count / minimum to two decimals, exactly, halves to the even digit.
    const qint64 teller = qint64(telling) * 100;
    qint64 q = teller / minimum;
    const qint64 rest = teller % minimum;
    if (2 * rest > minimum || (2 * rest == minimum && (q % 2) != 0))
        ++q;
    const double f = double(q) / 100.0;
    return f < 1 ? 1.0 : f;
}

void SpanBlad::StelVoorgee()
{
    Globaal &gl = G();
    Hanteer([&] {
        // Every team stored now gets its factor, and each row is written
        // only while its factor is what was read.
        {
            HouPlek hou(gl.rsAtld20.get());
            VerfrisSpanne();
        }
        if (!gl.rsAtld20 || !gl.dbMeet || gl.rsAtld20->recordCount() == 0)
            return;
        auto &rs = *gl.rsAtld20;
        int terug = rs.absolutePosition();
        if (terug < 0)
            terug = 0;

        struct Span {
            int posisie;
            qint64 nommer;
            int telling;
        };
        std::vector<Span> tabel;
        int pos = 0;
        for (bool ry = Eerste(rs); ry && !rs.eof(); rs.moveNext(), ++pos)
            tabel.push_back({pos, rs.integer(QStringLiteral("nommer")), 0});

        // Individual entries by the team part of their key, as stored.
        auto inskr = gl.dbMeet->openRecordset(QStringLiteral("Select nommer from Atld37"));
        for (bool ry = Eerste(*inskr); ry && !inskr->eof(); inskr->moveNext()) {
            const qint64 deel = SpanDeel(inskr->integer(QStringLiteral("nommer")));
            for (Span &s : tabel)
                if (s.nommer == deel)
                    ++s.telling;
        }
        int minimum = 100000;
        for (const Span &s : tabel)
            if (s.telling > 5 && s.telling < minimum)
                minimum = s.telling;

        db::Transaction t(*gl.dbMeet);
        double getoon = -1; // the factor of the team whose details show
        for (const Span &s : tabel) {
            const double f = VoorgeeFaktor(s.telling, minimum);
            rs.setAbsolutePosition(s.posisie);
            rs.edit();
            rs.setValue(QStringLiteral("Vrgee"), f);
            rs.update();
            if (s.nommer == w.HuidigeSpan)
                getoon = f;
        }
        t.commit();
        // The box shows what is stored, so that the next save of the team
        // keeps it.
        if (getoon > 0)
            txtVrgee->setText(GetalTeks(getoon));
        if (terug < rs.recordCount())
            rs.setAbsolutePosition(terug);
    });
}

void SpanBlad::Voorgee1()
{
    Globaal &gl = G();
    Hanteer([&] {
        // Every team stored now gets its factor, and each row is written
        // only while its factor is what was read.
        {
            HouPlek hou(gl.rsAtld20.get());
            VerfrisSpanne();
        }
        if (!gl.rsAtld20 || !gl.dbMeet || gl.rsAtld20->recordCount() == 0)
            return;
        auto &rs = *gl.rsAtld20;
        int terug = rs.absolutePosition();
        if (terug < 0)
            terug = 0;
        db::Transaction t(*gl.dbMeet);
        bool getoon = false;
        for (bool ry = Eerste(rs); ry && !rs.eof(); rs.moveNext()) {
            rs.edit();
            rs.setValue(QStringLiteral("Vrgee"), 1.0);
            rs.update();
            getoon = getoon || rs.integer(QStringLiteral("nommer")) == w.HuidigeSpan;
        }
        t.commit();
        if (getoon)
            txtVrgee->setText(GetalTeks(1.0));
        if (terug < rs.recordCount())
            rs.setAbsolutePosition(terug);
    });
}
