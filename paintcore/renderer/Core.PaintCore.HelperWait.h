#pragma once
// How the engine's painting helpers (TPaintCoreBandCrew, TPaintCoreDabQueue) wait for work and
// for one another. A helper looks for work without pause at first, then yields between looks,
// so that on a busy machine it does not keep the stroke's thread from a processor; it leaves
// when no work came for longer than the gaps between the dabs of one pen event. A thread that
// waits for the helpers yields after as many looks.

#include <chrono>
#include <cstdint>
#include <thread>

namespace PaintCoreHelperWait {

inline constexpr std::chrono::microseconds EagerSpin{50};
inline constexpr std::chrono::microseconds IdleLimit{1000};
inline constexpr int32_t EagerLooks = 4096;

// A short pause between two looks.
inline void Relax() noexcept {
#if defined(__x86_64__) || defined(__i386__)
  for (int i = 0; i < 8; ++i) __builtin_ia32_pause();
#endif
}

using TClock = std::chrono::steady_clock;

// One look of a helper that has found no work since idleSince: false once that is longer ago
// than IdleLimit (the helper leaves), else a pause or, past EagerSpin, a yield.
inline bool IdleLook(TClock::time_point idleSince) noexcept {
  const TClock::duration idle = TClock::now() - idleSince;
  if (idle > IdleLimit) return false;
  if (idle > EagerSpin) std::this_thread::yield();
  else Relax();
  return true;
}

}  // namespace PaintCoreHelperWait
