// The new team row and the team save, delete and handicap writes: the checks
// of the row, its details and its relays' seed times, and each write in one
// transaction that rests on the rows as the window read them.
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
#include <QLineEdit>
#include <QPushButton>
#include <QHash>
#include <QSet>
#include <QTableView>
#include <algorithm>

using namespace spanhulp;

namespace {

// A team number as the grids' hidden column holds it: false for the stored
// text of a damaged number, which the fill shows as it stands.
bool SpanNoOk(const QString &t) { return LeesGetal(t, 0, kMaksSpanNo).ok(); }

// What the team save takes as a handicap factor.
constexpr double kMinVrgee = 0, kMaksVrgee = 1000;

// The team part of an entry key: the key divided by 1000, fraction dropped.
qint64 SpanDeel(qint64 sleutel) { return sleutel / 1000; }

} // namespace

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
    if (!NeemEieIn())
        return;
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

    // The abbreviation is the key by which a team workbook finds its team:
    // one that another team holds is refused, before the write and again
    // inside it once the team's number is settled. A new team is not yet
    // any stored team: every team that holds it counts, also one stored
    // meanwhile under the number the new row was given.
    QString ander;
    auto afkortVry = [&](int behalwe) {
        const std::vector<SpanNaam> s =
            gl.dbMeet ? SpanneMetAfkort(*gl.dbMeet, SnyTeks(SonderBlanke(afkort), 6), behalwe) : std::vector<SpanNaam>{};
        if (!s.empty())
            ander = s.front().naam;
        return s.empty();
    };
    const bool gestoor = m_gestoor.contains(span);

    auto skryf = [&] {
        if (!gl.dbMeet || !gl.rsAtld20 || !gl.rsAtld28)
            throw db::Error(db::Error::Missing, gl.gMeetDB, QString());
        db::Transaction t(*gl.dbMeet);

        // The team row: edited when stored, else added under its number. A
        // new row is never a team stored meanwhile under its number.
        auto &rs = *gl.rsAtld20;
        bool gevind = false;
        for (bool ry = gestoor && Eerste(rs); ry && !rs.eof(); rs.moveNext()) {
            if (IsSpan(rs, span)) {
                gevind = true;
                break;
            }
        }
        if (gevind) {
            // Written only while the stored team and the relays typed are
            // what the tab showed when the typing began.
            keurSpanGelees(span, rs.rowId());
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
        }
        if (!afkortVry(gevind ? span : -1))
            return;
        if (!gevind) {
            rs.addNew();
            rs.setValue(QStringLiteral("nommer"), span);
        } else {
            rs.edit();
        }
        rs.setValue(QStringLiteral("Naam"), SnyTeks(SonderBlanke(naam), 25));
        rs.setValue(QStringLiteral("Afkort"), SnyTeks(SonderBlanke(afkort), 6));
        rs.setValue(QStringLiteral("SM"), QStringLiteral("S"));
        rs.setValue(QStringLiteral("Vrgee"), vrgee);
        QLineEdit *kaste[9] = {txtKleure, txtAdres1, txtAdres2, txtPkode, txtTel, txtSelf, txtBestuurder, txtEpos, txtFax};
        for (int k = 0; k < 9; ++k)
            rs.setValue(QString::fromLatin1(kTeksVelde[k]), EenReelTeks(kaste[k]->text()));
        rs.update();

        // The relay entries: only the rows of the relay grid that the user
        // changed are written; what another hand stored for the others
        // stays. A relay that stays entered keeps its stored rows (every
        // round) with their draw and results: the grid edits only the mark
        // and the seed time, which the row it shows takes. A newly entered
        // relay starts without either.
        const Tikwerk<int> &gevul = w.atlete().AflosRye();
        auto &ra = *gl.rsAtld28;
        for (int ry = 1; ry < aflos->rows(); ++ry) {
            const int tnom = GetalHeel(TeksGetal(aflos->text(ry, 12)));
            const Tikwerk<int>::Ry *was = gevul.Eienaar() == getoon ? gevul.ry(tnom) : nullptr;
            if (was && !gevul.IsGetik(tnom, AtleetBlad::InskrywingSelle(*aflos, ry)))
                continue;
            const bool ingeskryf = aflos->text(ry, 16) == kX || !aflos->text(ry, 0).isEmpty();
            const PBTyd &tyd = pbs[size_t(ry)];
            if (was && was->rekord >= 0) {
                if (ingeskryf) {
                    GaanNaRy(ra, was->rekord);
                    ra.edit();
                    ra.setValue(QStringLiteral("PB1"), tyd.PB1);
                    ra.setValue(QStringLiteral("PB2"), tyd.PB2);
                    ra.update();
                    continue;
                }
                // Withdrawn: every stored row of the relay goes.
                for (bool r = Eerste(ra); r && !ra.eof();) {
                    if (ra.integer(QStringLiteral("nommer")) == span && ra.integer(QStringLiteral("tnom")) == tnom)
                        ra.deleteRow();
                    else
                        ra.moveNext();
                }
                continue;
            }
            if (!ingeskryf)
                continue;
            ra.addNew();
            ra.setValue(QStringLiteral("nommer"), span);
            ra.setValue(QStringLiteral("tnom"), tnom);
            for (const char *veld : {"Pres", "Plek", "Pnt", "tPnt", "Been", "Baan", "Uvlak"})
                ra.setValue(QString::fromLatin1(veld), 0);
            ra.setValue(QStringLiteral("Rk"), QStringLiteral("0"));
            ra.setValue(QStringLiteral("PB1"), tyd.PB1);
            ra.setValue(QStringLiteral("PB2"), tyd.PB2);
            ra.update();
        }
        t.commit();
    };

    try {
        if (afkortVry(gestoor ? span : -1))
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
            EldersVerander(getoon, true, e.detail().section(QLatin1Char('.'), 1));
            herleesGetik(getoon);
            return;
        }
        desktop::fout(&w, e.message(taal()));
        return;
    }
    if (!ander.isEmpty()) {
        w.HuidigeSpan = getoon;
        desktop::boodskap(&w, T("Die afkorting \"%1\" behoort reeds aan die span %2. Gee hierdie span 'n ander afkorting. "
                                "Niks is gestoor nie.",
                                "The abbreviation \"%1\" already belongs to the team %2. Give this team another abbreviation. "
                                "Nothing was saved.")
                                  .arg(SnyTeks(SonderBlanke(afkort), 6), ander));
        return;
    }

    // The saved team's typing is stored: what is filled next is what is
    // stored.
    m_name.Vergeet(span);
    m_kaste.Vee();
    w.atlete().AflosRye().Vee();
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

void SpanBlad::keurSpanGelees(int span, qint64 rekord)
{
    db::Database &d = *G().dbMeet;
    const QString atld20 = QStringLiteral("Atld20");
    // The name and abbreviation as the grid showed them.
    if (const auto *n = m_name.ry(span))
        KeurGelees(d, atld20, {QStringLiteral("Naam"), QStringLiteral("Afkort")}, rekord, n->gelees);
    // The details as the boxes showed them.
    if (m_kaste.Eienaar() == span) {
        QStringList velde{QStringLiteral("Vrgee")};
        QVariantList was;
        for (const char *veld : kTeksVelde)
            velde << QString::fromLatin1(veld);
        for (int i = 0; i < velde.size(); ++i)
            was << (m_kaste.ry(i) ? m_kaste.ry(i)->gelees.value(0) : QVariant());
        KeurGelees(d, atld20, velde, rekord, was);
    }
    // The relays typed: the row each showed, or none stored for it.
    const Tikwerk<int> &gevul = w.atlete().AflosRye();
    grid::Grid *aflos = w.atlete().flxItems[1];
    if (gevul.Eienaar() != span)
        return;
    for (int ry = 1; ry < aflos->rows(); ++ry) {
        const int tnom = GetalHeel(TeksGetal(aflos->text(ry, 12)));
        const Tikwerk<int>::Ry *was = gevul.ry(tnom);
        if (!was || !gevul.IsGetik(tnom, AtleetBlad::InskrywingSelle(*aflos, ry)))
            continue;
        const bool ingeskryf = aflos->text(ry, 16) == kX || !aflos->text(ry, 0).isEmpty();
        if (was->rekord >= 0)
            KeurGelees(d, QStringLiteral("Atld28"), kInskrywingSkryf, was->rekord, was->gelees,
                       ingeskryf ? int(kInskrywingSkryf.size()) - 1 : -1);
        else if (ingeskryf
                 && d.scalar(QStringLiteral("SELECT COUNT(*) FROM Atld28 WHERE nommer = ? AND tnom = ?"), {span, tnom})
                            .toLongLong()
                        > 0)
            throw db::Error(db::Error::Changed, d.path(), QStringLiteral("Atld28.tnom"));
    }
}

void SpanBlad::herleesGetik(int span)
{
    Globaal &gl = G();
    if (!gl.dbMeet)
        return;
    db::Database &d = *gl.dbMeet;
    if (const auto *n = m_name.ry(span); n && n->rekord >= 0)
        m_name.Herlees(span, StoorVelde(d, QStringLiteral("Atld20"), {QStringLiteral("Naam"), QStringLiteral("Afkort")},
                                        n->rekord));
    if (m_kaste.Eienaar() == span) {
        const QVariant rekord = d.scalar(QStringLiteral("SELECT rowid FROM Atld20 WHERE nommer = ?"), {span});
        if (rekord.isValid() && !rekord.isNull()) {
            QStringList velde{QStringLiteral("Vrgee")};
            for (const char *veld : kTeksVelde)
                velde << QString::fromLatin1(veld);
            const QVariantList nou = StoorVelde(d, QStringLiteral("Atld20"), velde, rekord.toLongLong());
            for (int i = 0; i < nou.size(); ++i)
                m_kaste.Herlees(i, {nou[i]});
        }
    }
    Tikwerk<int> &aflosse = w.atlete().AflosRye();
    if (aflosse.Eienaar() != span)
        return;
    grid::Grid *aflos = w.atlete().flxItems[1];
    for (int ry = 1; ry < aflos->rows(); ++ry) {
        const int tnom = GetalHeel(TeksGetal(aflos->text(ry, 12)));
        if (const auto *was = aflosse.ry(tnom))
            HerleesInskrywing(aflosse, QStringLiteral("Atld28"), span, tnom, was->rekord);
    }
}

bool SpanBlad::Getik(int span) const
{
    const int r = SpanRy(span);
    if (r >= 1 && m_name.ry(span) && m_name.IsGetik(span, {flxSpan[1]->text(r, 0), flxSpan[1]->text(r, 1)}))
        return true;
    const auto k = kaste();
    if (m_kaste.Eienaar() == span)
        for (int i = 0; i < int(k.size()); ++i)
            if (m_kaste.IsGetik(i, {k[size_t(i)]->text()}))
                return true;
    const Tikwerk<int> &aflosse = w.atlete().AflosRye();
    grid::Grid *aflos = w.atlete().flxItems[1];
    if (aflosse.Eienaar() == span)
        for (int ry = 1; ry < aflos->rows(); ++ry)
            if (aflosse.IsGetik(GetalHeel(TeksGetal(aflos->text(ry, 12))), AtleetBlad::InskrywingSelle(*aflos, ry)))
                return true;
    // The athletes tab's typing for the team's athletes.
    return w.atlete().LysEienaar() == span && w.atlete().Getik();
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

// The frame of both handicap buttons: takes in what is stored now, gives
// every team stored now to `skryf` (which writes each row only while its
// factor is what was read) and puts the teams' recordset back on its row.
void SpanBlad::VoorgeeRaam(const std::function<void(db::Recordset &)> &skryf)
{
    Globaal &gl = G();
    Hanteer([&] {
        {
            HouPlek hou(gl.rsAtld20.get());
            VerfrisSpanne();
        }
        if (!gl.rsAtld20 || !gl.dbMeet || gl.rsAtld20->recordCount() == 0)
            return;
        auto &rs = *gl.rsAtld20;
        const int terug = std::max(rs.absolutePosition(), 0);
        skryf(rs);
        if (terug < rs.recordCount())
            rs.setAbsolutePosition(terug);
    });
}

void SpanBlad::toonVoorgee(double vrgee)
{
    txtVrgee->setText(GetalTeks(vrgee));
    if (m_kaste.Eienaar() == w.HuidigeSpan)
        m_kaste.Vul(0, {txtVrgee->text()}, {vrgee});
}

void SpanBlad::StelVoorgee()
{
    VoorgeeRaam([&](db::Recordset &rs) {
        Globaal &gl = G();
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
            toonVoorgee(getoon);
    });
}

void SpanBlad::Voorgee1()
{
    VoorgeeRaam([&](db::Recordset &rs) {
        Globaal &gl = G();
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
            toonVoorgee(1.0);
    });
}
