#include "support/werk.h"

#include <algorithm>
#include <atomic>
#include <dlfcn.h>
#include <limits>
#include <time.h>
#include <unistd.h>

namespace {

double DraadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

std::atomic<qint64> gSlaapUs{0};

} // namespace

// SQLite (through the Qt driver) sleeps with usleep while it waits for a
// locked file. A test program that uses SqliteSlaapMs() links this file, and
// its usleep stands before the C library's for the whole process: it counts
// what is asked and sleeps as asked.
extern "C" int usleep(useconds_t us)
{
    using Slaap = int (*)(useconds_t);
    static const Slaap eg = reinterpret_cast<Slaap>(dlsym(RTLD_NEXT, "usleep"));
    gSlaapUs += qint64(us);
    return eg(us);
}

namespace toets {

double VerwerkerMs(const std::function<void()> &doen)
{
    const double begin = DraadMs();
    doen();
    return DraadMs() - begin;
}

double Groei(const std::function<double(int)> &meet, int klein, int groot, int keer)
{
    meet(klein);
    double k = std::numeric_limits<double>::max(), g = k;
    for (int i = 0; i < keer; ++i) {
        k = std::min(k, meet(klein));
        g = std::min(g, meet(groot));
    }
    return g / std::max(k, 0.01);
}

qint64 SqliteSlaapMs() { return gSlaapUs / 1000; }

} // namespace toets
