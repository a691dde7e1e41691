#pragma once
// Measures of work that do not depend on how busy the machine is, for tests
// that guard against a blow-up without timing it by the clock on the wall.

#include <QtGlobal>
#include <functional>

namespace toets {

// The processor time this thread spent in `doen`, ms. Other programs on the
// machine slow the clock on the wall, not this.
double VerwerkerMs(const std::function<void()> &doen);

// How much more processor time a piece of work takes at a larger size than
// at a smaller one, both measured in this run: `meet(n)` sets the work up at
// size n and gives the processor time of the part that counts (by
// VerwerkerMs). Each size runs `keer` times and counts its quickest run,
// after one run at the small size that is not counted (caches, first
// measures). Work that grows with its size gives about groot / klein; work
// that grows with the square of its size, that squared.
double Groei(const std::function<double(int)> &meet, int klein, int groot, int keer = 3);

// The milliseconds SQLite has asked to sleep in this process since it
// started: its own short wait on a locked file sleeps, and the window gets
// no events while it does. Counted as asked, so the same on a busy machine.
qint64 SqliteSlaapMs();

} // namespace toets
