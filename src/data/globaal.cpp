/*
 * Hands out one shared Globaal through G() and, on its first call, arranges for every recordset
 * and database file to be closed before the application object goes. The item and kind look-ups
 * search the caches in order and fall back to the empty row kept at index count. IntreeVlak reads
 * the program cache to pick the round a new entry goes in.
 */
#include "data/globaal.h"

#include <QCoreApplication>

namespace {
// The database files are closed while the application still exists: the
// SQL driver's own state is gone by the time statics are destroyed.
void SluitVoorEinde()
{
    G().sluitAlles();
}
} // namespace

Globaal &G()
{
    static Globaal g;
    // Runs once. If G() is first called before a QCoreApplication exists, no closing routine is
    // ever registered.
    static const bool geregistreer = [] {
        if (QCoreApplication::instance())
            qAddPostRoutine(SluitVoorEinde);
        return true;
    }();
    Q_UNUSED(geregistreer);
    return g;
}

int Globaal::vindItem(int nommer) const
{
    for (int i = 0; i < gAantItems; ++i)
        if (gItem[i].nommer == nommer)
            return i;
    // gAantItems is the index of the trailing empty row, so callers can index gItem with it
    // safely.
    return gAantItems;
}

int Globaal::vindItemNaam(int nom) const
{
    for (int i = 0; i < gAantName; ++i)
        if (gItemNaam[i].Nom == nom)
            return i;
    return gAantName;
}

const ItemRy &Globaal::item(int nommer) const
{
    static const ItemRy leeg;
    const int i = vindItem(nommer);
    // Checked against the vector's size and not the count, so a vector without its trailing empty
    // row still yields the static empty row.
    return i < int(gItem.size()) ? gItem[i] : leeg;
}

QString Globaal::itemNaam(int nommer, int taal) const
{
    const int i = vindItem(nommer);
    if (i >= gAantItems)
        return QString();
    const int k = vindItemNaam(gItem[i].besk);
    if (k >= gAantName)
        return QString();
    // A non-zero taal picks Ite (and Bske below); zero picks Ita (and Bska).
    return taal != 0 ? gItemNaam[k].Ite : gItemNaam[k].Ita;
}

QString Globaal::itemKort(int nommer, int taal) const
{
    const int i = vindItem(nommer);
    if (i >= gAantItems)
        return QString();
    const int k = vindItemNaam(gItem[i].besk);
    if (k >= gAantName)
        return QString();
    return taal != 0 ? gItemNaam[k].Bske : gItemNaam[k].Bska;
}

void Globaal::sluitAlles()
{
    // The recordsets are dropped before the files are closed, so no recordset outlives the
    // database it reads.
    for (auto *rs : {&rsAtld00, &rsAtld20, &rsAtld28, &rsAtld30, &rsAtld37, &rsAtld40, &rsAtld60, &rsAtld61,
                     &rsAtld95, &rsAtld10, &rsAtld11, &rsAtld18, &rsAtld19, &rsMeasure, &rsAtld03, &rsPaths})
        rs->reset();
    for (auto *d : {&dbMeet, &db11, &db06, &db10, &db13, &db07}) {
        if (*d)
            (*d)->close();
        d->reset();
    }
}

int IntreeVlak(int tnom)
{
    const Globaal &g = G();
    int vlak = 0;
    // Bounded by both the count and the size. Example: rows of this item with UFvlak 3, 1 and 5
    // give 3, because 5 fails the below-5 test.
    for (int p = 0; p < g.gAantProg && p < int(g.gProg.size()); ++p)
        if (g.gProg[size_t(p)].Tabverw == tnom && g.gProg[size_t(p)].UFvlak > vlak && g.gProg[size_t(p)].UFvlak < 5)
            vlak = g.gProg[size_t(p)].UFvlak;
    return vlak;
}
