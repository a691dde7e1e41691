// The draw methods on plain data: the frame's quantities, the slot
// sequence, random, team rotation and personal-best placing.

#include "draw/loting.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace loting {

namespace {

// A quotient rounded up to a whole number (unchanged when it is whole).
int OpRond(double q)
{
    const double heel = std::floor(q);
    return int(q > heel ? heel + 1 : heel);
}

// Lane pools by the number of lanes of the track: the best seeds of a heat
// draw among the lanes of the first pool, the next among the second, and so
// on: the middle lanes first, slower seeds outward. Counts beyond the table
// take pools made by the same rule as its rows from 8 lanes on (MaakPoele).
struct PoelRy {
    int bane;
    std::vector<std::vector<int>> poele;
};

const std::vector<PoelRy> &PoelTabel()
{
    static const std::vector<PoelRy> tabel = {
        {1, {{1}}},
        {2, {{1, 2}}},
        {3, {{2}, {1, 3}}},
        {4, {{2, 3}, {1, 4}}},
        {5, {{2, 3, 4}, {1, 5}}},
        {6, {{3, 4}, {2, 5}, {1, 6}}},
        {7, {{3, 4, 5}, {2, 6}, {1, 7}}},
        {8, {{3, 4, 5, 6}, {7, 8}, {1, 2}}},
        {9, {{4, 5, 6}, {3, 7}, {8, 9}, {1, 2}}},
        {10, {{4, 5, 6, 7}, {3, 8}, {9, 10}, {1, 2}}},
        {11, {{5, 6, 7}, {4, 8}, {3, 9}, {10, 11}, {1, 2}}},
        {12, {{5, 6, 7, 8}, {4, 9}, {3, 10}, {11, 12}, {1, 2}}},
        {13, {{6, 7, 8}, {5, 9}, {4, 10}, {3, 11}, {12, 13}, {1, 2}}},
        {14, {{6, 7, 8, 9}, {5, 10}, {4, 11}, {3, 12}, {13, 14}, {1, 2}}},
        {15, {{7, 8, 9}, {6, 10}, {5, 11}, {4, 12}, {3, 13}, {14, 15}, {1, 2}}},
        {16, {{7, 8, 9, 10}, {6, 11}, {5, 12}, {4, 13}, {3, 14}, {15, 16}, {1, 2}}},
    };
    return tabel;
}

// The pools of a count beyond the table: the middle three lanes (four for an
// even count), then the pairs of lanes outward from them down to lanes 3 and
// L - 2, then the two outer lanes at the top, and lanes 1 and 2 last.
std::vector<std::vector<int>> MaakPoele(int L)
{
    const int m = L % 2 ? 3 : 4;
    const int eerste = (L - m) / 2 + 1;
    std::vector<std::vector<int>> poele;
    std::vector<int> middel;
    for (int b = eerste; b < eerste + m; ++b)
        middel.push_back(b);
    poele.push_back(middel);
    for (int b = eerste - 1; b >= 3; --b)
        poele.push_back({b, L + 1 - b});
    poele.push_back({L - 1, L});
    poele.push_back({1, 2});
    return poele;
}

} // namespace

Raam BerekenRaam(int N, double L, int tipe)
{
    Raam r;
    r.N = N;
    r.L = L;
    if (N <= 0 || L < 1)
        return r;
    r.H = OpRond(double(N) / L);
    r.Pr = double(N) / double(r.H);
    if (tipe == 1 || tipe == 3) {
        r.S = int(std::floor((L - r.Pr) / 2)) + 1;
        if (r.S < 1)
            r.S = 1;
    } else {
        r.S = 1;
    }
    r.P = OpRond(r.Pr);
    return r;
}

std::pair<int, int> Gleuf(const Raam &r, int k)
{
    const int P = std::max(1, r.P);
    return {(k - 1) / P + 1, r.S + (k - 1) % P};
}

void Willekeurig(std::vector<Deelnemer> &d, const Raam &r, std::mt19937 &toeval)
{
    // Each slot goes to one of the athletes still unplaced, every one of them
    // equally likely: the same as drawing rows until an unplaced one comes up,
    // without the redraws.
    std::vector<int> oor(d.size());
    std::iota(oor.begin(), oor.end(), 0);
    int k = 0;
    while (!oor.empty()) {
        std::uniform_int_distribution<int> kies(0, int(oor.size()) - 1);
        const int j = kies(toeval);
        const auto [lopie, baan] = Gleuf(r, ++k);
        d[oor[j]].lopie = lopie;
        d[oor[j]].baan = baan;
        oor[j] = oor.back();
        oor.pop_back();
    }
}

void Spanrotasie(std::vector<Deelnemer> &d, const Raam &r, const int *volgorde, int spanTal, int itemRy)
{
    const int N = int(d.size());
    int k = 0;
    auto plaas = [&](int i) {
        const auto [lopie, baan] = Gleuf(r, ++k);
        d[i].lopie = lopie;
        d[i].baan = baan;
    };
    // Positions 1 .. T hold the teams; 0 and T + 1 (= spanTal) hold none.
    const int T = std::min(spanTal - 1, 99); // the order holds positions 0 .. 100
    if (T >= 1 && N > 0) {
        auto span = [&](int p) { return (p >= 1 && p <= T) ? volgorde[p] : 0; };
        auto inOrde = [&](int p) { return p >= 1 && p <= T; };
        // Unplaced athletes per position.
        std::vector<int> oor(size_t(T + 2), 0);
        int teRoteer = 0;
        // An athlete belongs to the first position of its team (a team
        // standing twice in the order takes its turns at the first).
        std::vector<int> posVan(size_t(N), 0);
        for (int i = 0; i < N; ++i)
            for (int p = 1; p <= T && !posVan[i]; ++p)
                if (d[i].span == span(p))
                    posVan[i] = p;
        for (int i = 0; i < N; ++i)
            if (posVan[i]) {
                ++oor[posVan[i]];
                ++teRoteer;
            }
        auto volgende = [&](int p) { return p >= T + 1 ? 1 : p + 1; };
        if (teRoteer > 0) {
            int p = itemRy % (T + 1);
            if (p < 0)
                p += T + 1;
            while (!(inOrde(p) && oor[p] > 0))
                p = volgende(p);
            int s = 0;
            while (teRoteer > 0) {
                if (posVan[s] == p && d[s].lopie == 0) {
                    plaas(s);
                    --oor[p];
                    --teRoteer;
                    if (teRoteer > 0) {
                        p = volgende(p);
                        while (!(inOrde(p) && oor[p] > 0))
                            p = volgende(p);
                    }
                }
                s = (s + 1) % N;
            }
        }
    }
    // Athletes that no turn takes: after all others, in list order.
    for (int i = 0; i < N; ++i)
        if (d[i].lopie == 0)
            plaas(i);
}

const std::vector<std::vector<int>> &BaanPoele(int bane)
{
    static const std::vector<std::vector<int>> geen;
    for (const PoelRy &p : PoelTabel())
        if (p.bane == bane)
            return p.poele;
    if (bane < 1 || bane > LotingBlad::kMaksBaan)
        return geen;
    // Made once per count, on the window's thread.
    static std::map<int, std::vector<std::vector<int>>> gemaak;
    auto it = gemaak.find(bane);
    if (it == gemaak.end())
        it = gemaak.emplace(bane, MaakPoele(bane)).first;
    return it->second;
}

void PBPlasing(std::vector<Deelnemer> &d, const Raam &r, int tipe, std::mt19937 &toeval)
{
    // Seeding as athletics seeds heats:
    // - the athletes with a personal best, best first (smallest time; largest
    //   distance or height for jumps and throws), go zig-zag over the heats
    //   (1, 2, ..., H, H, ..., 2, 1, 1, 2, ...), passing over a heat that is
    //   full; heats differ in size by at most one;
    // - the athletes without one fill the places left, at random;
    // - within a heat the better seeds draw the better lanes: the lane pools
    //   of the track's lane count (best pool first), a heat that is not full
    //   using the pools' inner lanes and leaving outer lanes empty; for jumps
    //   and throws the place in the order of competing takes the lane's role
    //   and the best seeds compete last.
    const int N = int(d.size());
    if (N == 0 || r.H < 1)
        return;
    const bool veld = tipe == 7 || tipe == 8;
    const int H = r.H;

    std::vector<int> saad, ander;
    for (int i = 0; i < N; ++i)
        // A personal best is its value, however it was typed ("0:10.90",
        // ":10.90", "10,9"), not the number its text starts with.
        (d[i].pb > 0 ? saad : ander).push_back(i);
    std::stable_sort(saad.begin(), saad.end(), [&](int a, int b) {
        return veld ? d[a].pb > d[b].pb : d[a].pb < d[b].pb;
    });
    std::shuffle(ander.begin(), ander.end(), toeval);

    std::vector<int> plek(static_cast<size_t>(H));
    for (int h = 0; h < H; ++h)
        plek[h] = N / H + (h < N % H ? 1 : 0);
    std::vector<std::vector<int>> lopies(static_cast<size_t>(H)); // members, best first

    int t = 0;
    auto slangLopie = [&](int stap) {
        const int ronde = stap / H, i = stap % H;
        return ronde % 2 == 0 ? i : H - 1 - i;
    };
    for (int i : saad) {
        while (int(lopies[slangLopie(t)].size()) >= plek[slangLopie(t)])
            ++t;
        lopies[slangLopie(t)].push_back(i);
        ++t;
    }
    size_t a = 0;
    for (int h = 0; h < H; ++h)
        while (int(lopies[h].size()) < plek[h] && a < ander.size())
            lopies[h].push_back(ander[a++]);

    const int baanTal = int(std::floor(r.L));
    const auto &poele = BaanPoele(baanTal);
    const double middel = (baanTal + 1) / 2.0;
    for (int h = 0; h < H; ++h) {
        const auto &lid = lopies[h];
        const int k = int(lid.size());
        for (int i = 0; i < k; ++i)
            d[lid[i]].lopie = h + 1;
        if (veld) {
            for (int i = 0; i < k; ++i)
                d[lid[i]].baan = k - i;
            continue;
        }
        if (poele.empty() || k > baanTal) {
            for (int i = 0; i < k; ++i)
                d[lid[i]].baan = i + 1;
            continue;
        }
        // The lanes this heat uses: the pools in order, each pool's lanes from
        // the middle of the track outward, the first k of them.
        std::vector<std::pair<int, int>> bane; // (pool, lane)
        for (int p = 0; p < int(poele.size()); ++p) {
            std::vector<int> l = poele[p];
            std::stable_sort(l.begin(), l.end(), [&](int x, int y) {
                const double dx = std::fabs(x - middel), dy = std::fabs(y - middel);
                return dx != dy ? dx < dy : x < y;
            });
            for (int b : l)
                bane.push_back({p, b});
        }
        bane.resize(size_t(k));
        // Each pool's share of the ranked athletes draws its lanes at random.
        int i = 0;
        for (size_t j = 0; j < bane.size();) {
            size_t e = j;
            std::vector<int> trek;
            while (e < bane.size() && bane[e].first == bane[j].first)
                trek.push_back(bane[e++].second);
            std::shuffle(trek.begin(), trek.end(), toeval);
            for (int b : trek)
                d[lid[i++]].baan = b;
            j = e;
        }
    }
}

} // namespace loting
