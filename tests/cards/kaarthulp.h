#pragma once
// Helpers of the card tests: a small meet written into an empty program
// folder (meet options, record sets and records, program rows, teams,
// athletes and entries with a stored draw), pressing the card buttons as
// the user does, and reading the card document back card by card.

#include "app/venster.h"
#include "cards/kaarte.h"
#include "data/codes.h"
#include "data/globaal.h"
#include "draw/loting.h"
#include "platform/grid/grid.h"
#include "platform/printdoc/dokument.h"
#include "report/frmpp.h"
#include "sheets/velle.h"
#include "support/program.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

namespace kt {

// --- the meet ----------------------------------------------------------------

inline void Meet(toets::Gids &g, const QString &opm = QStringLiteral("Interskole Byeenkoms"),
                      const QString &plek = QStringLiteral("LC de Villiers"),
                      const QString &datum = QStringLiteral("2027-03-14"))
{
    g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("DELETE FROM Atld00"));
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld00 (Opm, Plek, Datum, MinGrens, MaxGrens, AtItems) VALUES (?,?,?,8,25,4)"),
          {opm, plek, datum});
}

inline void RekStel(toets::Gids &g, const QString &verw, const QString &naam, int aktief)
{
    g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("INSERT INTO Atld61 (Verw, Naam, Aktief) VALUES (?,?,?)"),
          {verw, naam, aktief});
}

inline void Rekord(toets::Gids &g, int tnom, const QString &verw, double rek)
{
    g.sql(QStringLiteral("Tdd00.mdb"), QStringLiteral("INSERT INTO Atld60 (tnom, Verw, Rek) VALUES (?,?,?)"),
          {tnom, verw, rek});
}

inline void Prog(toets::Gids &g, int nommer, const QString &sub, int tnom, int vlak,
                 const QString &tyd = QStringLiteral("09:00"), const QString &punt = QString())
{
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld40 (nommer, Sub, Tabverw, UFvlak, Tyd, Punt) VALUES (?,?,?,?,?,?)"),
          {nommer, sub, tnom, vlak, tyd, punt});
}

inline void Span(toets::Gids &g, int nommer, const QString &naam, const QString &afkort)
{
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld20 (nommer, Naam, Afkort, SM, Vrgee) VALUES (?,?,?,'S',1)"),
          {nommer, naam, afkort});
}

inline void Atleet(toets::Gids &g, int span, int nommer, const QString &naam, const QString &van, int bnom,
                   const QString &sm = QStringLiteral("S"), int oud = 17)
{
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld30 (SpanNo, nommer, Naam, Van, SM, Oud, Bnom, ID, Span) VALUES (?,?,?,?,?,?,?,'','')"),
          {span, nommer, naam, van, sm, oud, bnom});
}

inline void Inskryf(toets::Gids &g, int sleutel, int tnom, int vlak, int been = 0, int baan = 0)
{
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld37 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Wind, Rk, PB1, PB2) "
                         "VALUES (?,?,0,0,0,0,?,?,?,0,' ',' ',0)"),
          {sleutel, tnom, been, baan, vlak});
}

inline void Aflos(toets::Gids &g, int span, int tnom, int vlak, int been = 0, int baan = 0)
{
    g.sql(QStringLiteral("Tdd00.mdb"),
          QStringLiteral("INSERT INTO Atld28 (nommer, tnom, Pres, Plek, Pnt, tPnt, Been, Baan, Uvlak, Rk, PB1, PB2) "
                         "VALUES (?,?,0,0,0,0,?,?,?,' ','0',0)"),
          {span, tnom, been, baan, vlak});
}

// A catalogue item of its own (Atld19): for kinds that the suite's
// catalogue does not give an age group.
inline void KatItem(toets::Gids &g, int nommer, int tipe, const QString &sm, int oud, int besk,
                    const QString &nota = QString())
{
    g.sql(QStringLiteral("Tdd06.mdb"),
          QStringLiteral("INSERT INTO Atld19 (nommer, Tipe, SM, Oud, besk, Nota) VALUES (?,?,?,?,?,?)"),
          {nommer, tipe, sm, oud, besk, nota});
}

// Three teams.
inline void Spanne(toets::Gids &g)
{
    Span(g, 1, QStringLiteral("Alfa Hoërskool"), QStringLiteral("ALF"));
    Span(g, 2, QStringLiteral("Bravo Kollege"), QStringLiteral("BRA"));
    Span(g, 3, QStringLiteral("Charlie Skool"), QStringLiteral("CHA"));
}

// An athlete of team `span` (number a) entered for tnom with heat and lane;
// the names tell team and number: "N1_2", "V1_2", bib number span*100+a.
inline void Deelnemer(toets::Gids &g, int span, int a, int tnom, int vlak, int been, int baan)
{
    Atleet(g, span, a, QStringLiteral("N%1_%2").arg(span).arg(a), QStringLiteral("V%1_%2").arg(span).arg(a),
           span * 100 + a);
    Inskryf(g, AtleetSleutel(span, a), tnom, vlak, been, baan);
}

// --- the window ----------------------------------------------------------------

inline LotingBlad &L(HoofVenster *w) { return w->loting(); }
inline KaartBlad &K(HoofVenster *w) { return w->kaarte(); }
inline grid::Grid *ILys(HoofVenster *w) { return w->loting().flxILys; }
inline grid::Grid *Lys(HoofVenster *w) { return w->loting().flxAtlete; }

// Makes item-list row r the current item as a click does.
inline void Kies(HoofVenster *w, int r) { ILys(w)->clickCell(r, 4); }

// Forces the lanes per heat (or places per group) for every item.
inline void Bane(HoofVenster *w, const QString &bane)
{
    L(w).chkForseer->setChecked(true);
    L(w).txtBane->setText(bane);
}

// Clicks a button of the draw tab as the user does (its frame shown first).
inline void Druk(HoofVenster *w, const QString &naam)
{
    auto *k = toets::Kry<QPushButton>(w, naam);
    QVERIFY2(k, qPrintable(naam));
    LotingBlad &l = w->loting();
    for (int i = 0; i < 2; ++i)
        if (k->parentWidget() == static_cast<QWidget *>(l.FraTipe[i]) && w->TipeRaam != i)
            QTest::mouseClick(l.cmdHuidig, Qt::LeftButton);
    k->click();
}
inline void Vertoon(HoofVenster *w) { Druk(w, QStringLiteral("cmdVertoon")); }
inline void DrukAlles(HoofVenster *w) { Druk(w, QStringLiteral("cmdDruk")); }

inline void Merk(HoofVenster *w, const QList<int> &rye)
{
    for (int r = 1; r < ILys(w)->rows(); ++r)
        ILys(w)->setText(r, 0, rye.contains(r) ? QStringLiteral("x") : QString());
}

// The card options in one go.
struct Opsies {
    bool naamEerste = true;
    bool uitslag = true, onder = false, kombi = true, rondte = false, wind = false, blanko = false, logo = true;
};
inline void Stel(HoofVenster *w, const Opsies &o)
{
    KaartBlad &k = K(w);
    k.OptUitleg[o.naamEerste ? 1 : 0]->setChecked(true);
    k.chkUitslag->setChecked(o.uitslag);
    k.chkOnder->setChecked(o.onder);
    k.chkKombi->setChecked(o.kombi);
    k.chkRondte->setChecked(o.rondte);
    k.chkWind->setChecked(o.wind);
    k.chkBlanko->setChecked(o.blanko);
    k.chkLogo->setChecked(o.logo);
}

// --- reading the document back -------------------------------------------------------

inline printdoc::Dokument &Dok() { return report::frmPP()->Vsp(); }

// One card as the document holds it: the page it begins on, its title (the
// one-cell table without lines), the heading table and everything that
// follows up to the next card: tables in order and the lines of text.
struct Kaart {
    int bladsy = 0;
    QString titel;
    printdoc::Tabel kop;
    QList<printdoc::Tabel> tabelle; // after the heading
    QStringList reels;              // lines after the heading, empty lines as ""
    // The order of what follows the heading: "T" a table, "L:text" a line.
    QStringList orde;
};

inline bool IsTitel(const printdoc::Tabel &t) { return t.kolomme() == 1 && t.rye() == 1 && t.rand == 0; }

// Every card of the document in order. A card begins with its title table
// and the heading table after it.
inline QList<Kaart> Kaarte(const printdoc::Dokument &d = Dok())
{
    QList<Kaart> k;
    bool wagVirKop = false;
    bool naKop = false; // the heading's own line end comes next
    for (int b = 0; b < d.aantalBladsye(); ++b) {
        for (const printdoc::Element &e : d.inhoud(b)) {
            if (e.soort == printdoc::Element::Tabel_) {
                if (IsTitel(e.tabel)) {
                    Kaart n;
                    n.bladsy = b;
                    n.titel = e.tabel.teks(0, 0);
                    k << n;
                    wagVirKop = true;
                } else if (wagVirKop && !k.isEmpty()) {
                    k.last().kop = e.tabel;
                    wagVirKop = false;
                    naKop = true;
                } else if (!k.isEmpty()) {
                    naKop = false;
                    k.last().tabelle << e.tabel;
                    k.last().orde << QStringLiteral("T");
                }
            } else if (naKop && e.teks.isEmpty()) {
                naKop = false;
            } else if (!k.isEmpty() && !wagVirKop) {
                naKop = false;
                k.last().reels << e.teks;
                k.last().orde << QStringLiteral("L:") + e.teks;
            }
        }
    }
    return k;
}

inline QStringList Titels(const QList<Kaart> &k)
{
    QStringList t;
    for (const Kaart &c : k)
        t << c.titel;
    return t;
}

// A table's rows, each as its cells joined by "|" (header row included).
inline QStringList Rye(const printdoc::Tabel &t)
{
    QStringList r;
    for (const QStringList &ry : t.tekste())
        r << ry.join(QLatin1Char('|'));
    return r;
}

// The text lines of a card without its empty lines.
inline QStringList Tekste(const Kaart &k)
{
    QStringList r;
    for (const QString &s : k.reels)
        if (!s.isEmpty())
            r << s;
    return r;
}

// The heat text of a card's heading (row 7, column 2) and its round name.
// The rows of the timekeeper or wind sheet of the document:
// "programme:heat".
inline QStringList VelRye(const printdoc::Dokument &d = Dok())
{
    QStringList l;
    QString prog;
    const auto tabelle = d.tabelle(0);
    if (tabelle.isEmpty())
        return l;
    QList<QStringList> rye = tabelle[0].tekste();
    if (tabelle[0].heeftKop && !rye.isEmpty())
        rye.removeFirst();
    for (const QStringList &ry : rye) {
        if (!ry.value(0).trimmed().isEmpty())
            prog = ry.value(0).trimmed();
        l << prog + QLatin1Char(':') + ry.value(4).trimmed();
    }
    return l;
}

inline QString Lopie(const Kaart &k) { return k.kop.teks(6, 1); }
inline QString Vlak(const Kaart &k) { return k.kop.teks(6, 0); }

// An athlete or relay team as the card tests compare them: "heat:lane name
// surname (team)", a relay team "heat:lane name (team)".
inline QString KaartPlek(int lopie, int baan, const QString &naam, const QString &van, const QString &span)
{
    const QString wie = (naam.trimmed() + QLatin1Char(' ') + van.trimmed()).trimmed();
    return QStringLiteral("%1:%2 %3 (%4)").arg(lopie).arg(baan).arg(wie, span.trimmed());
}

// Every drawn entry (relay entry) of item tnom as stored now, as KaartPlek
// gives it, sorted.
inline QStringList GestoordePlekke(int tnom, bool aflos = false)
{
    QStringList l;
    const QString sql = aflos ? QStringLiteral("Select e.Been, e.Baan, t.Naam, '' As Van, t.Afkort From Atld28 e "
                                               "Join Atld20 t On t.nommer = e.nommer Where e.tnom = ? And e.Been > 0")
                              : QStringLiteral("Select e.Been, e.Baan, a.Naam, a.Van, t.Afkort From Atld37 e "
                                               "Join Atld30 a On a.SpanNo = e.nommer / 1000 And a.nommer = e.nommer % 1000 "
                                               "Join Atld20 t On t.nommer = a.SpanNo Where e.tnom = ? And e.Been > 0");
    auto rs = G().dbMeet->openRecordset(sql, {tnom});
    for (rs->isEmpty() ? void() : rs->moveFirst(); !rs->eof(); rs->moveNext())
        l << KaartPlek(int(rs->integer(QStringLiteral("Been"))), int(rs->integer(QStringLiteral("Baan"))),
                       rs->text(QStringLiteral("Naam")), rs->text(QStringLiteral("Van")), rs->text(QStringLiteral("Afkort")));
    l.sort();
    return l;
}

// Every athlete (relay team) on the cards of the document, as KaartPlek
// gives them, sorted: the heat from each card's heading, in the name-first
// layout: the track and field cards give name, surname, team and lane
// (order), the relay card team, abbreviation and lane.
inline QStringList GedrukPlekke(bool aflos = false)
{
    QStringList l;
    for (const Kaart &c : Kaarte()) {
        if (c.tabelle.isEmpty())
            continue;
        const int lopie = int(TeksGetal(Lopie(c)));
        const printdoc::Tabel &t = c.tabelle[0];
        for (int r = 1; r < t.rye(); ++r) {
            if (t.teks(r, 0).trimmed().isEmpty())
                continue;
            if (aflos)
                l << KaartPlek(lopie, t.teks(r, 2).toInt(), t.teks(r, 0), QString(), t.teks(r, 1));
            else
                l << KaartPlek(lopie, t.teks(r, 3).toInt(), t.teks(r, 0), t.teks(r, 1), t.teks(r, 2));
        }
    }
    l.sort();
    return l;
}

// --- a stored draw of several items, and what the cards print of it ------------------

// A draw as the tests give it: athlete a of team 1 ("N1_a") in an item's
// heat and lane (or group and order), "prog/heat:lane=a", prog being the
// programme number of the item (heading row 4).
inline QString Plek(const QString &prog, int lopie, int baan, int a)
{
    return QStringLiteral("%1/%2:%3=%4").arg(prog).arg(lopie).arg(baan).arg(a);
}

// Every athlete the cards of the document print, as Plek gives them: the
// heat from the heading, the lane (order) and name from the cells named
// (from 0) of the card's first table. Empty rows give nothing.
inline QStringList Gedruk(int baanKol, int naamKol, const QList<Kaart> &k = Kaarte())
{
    QStringList p;
    for (const Kaart &c : k) {
        if (c.tabelle.isEmpty())
            continue;
        const QString prog = c.kop.teks(3, 1);
        const int lopie = int(TeksGetal(Lopie(c)));
        const printdoc::Tabel &t = c.tabelle[0];
        for (int r = 1; r < t.rye(); ++r) {
            const QString naam = t.teks(r, naamKol).trimmed();
            if (naam.startsWith(QLatin1String("N1_")))
                p << Plek(prog, lopie, t.teks(r, baanKol).toInt(), naam.mid(3).toInt());
            else if (!naam.isEmpty())
                p << Plek(prog, lopie, t.teks(r, baanKol).toInt(), 0) + QLatin1Char(':') + naam;
        }
    }
    p.sort();
    return p;
}

// The highest heat of "heat:lane" places (0 when nobody is drawn).
inline int Lopies(const QStringList &plekke)
{
    int lopies = 0;
    for (const QString &pl : plekke)
        lopies = std::max(lopies, pl.section(QLatin1Char(':'), 0, 0).toInt());
    return lopies;
}

// The message that names the entries without a heat: its first line in the
// window's language, then "item: names" lines.
inline QString NieGeloot(int taal, const QStringList &reels)
{
    return (taal ? QStringLiteral("These entries are not drawn yet and are on no list or sheet:")
                 : QStringLiteral("Hierdie inskrywings is nog nie geloot nie en staan op geen lys of kaart nie:"))
           + QLatin1Char('\n') + reels.join(QLatin1Char('\n'));
}

} // namespace kt
