/*
 * Captures, compares and restores the calling thread's floating-point environment around foreign
 * code. Capture stores everything for Restore, while SameControl compares only control bits, so
 * ordinary arithmetic does not count as a change.
 */
#include "plugins/Core.Plugin.FPUState.h"

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace {

#if defined(__x86_64__)
// The sticky exception flags of MXCSR: a captured 0x1FA0 is stored as 0x1F80.
constexpr uint32_t MXCSRStatusFlags = 0x3F;

uint16_t ReadX87ControlWord() {
  uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}
#endif

}  // namespace

TPluginFPUState TPluginFPUState::Capture() {
  TPluginFPUState state;
  fegetenv(&state.Env);
  state.Rounding = fegetround();
#if defined(__x86_64__)
  state.X87ControlWord = ReadX87ControlWord();
  state.MXCSRControl = _mm_getcsr() & ~MXCSRStatusFlags;
#endif
  return state;
}

void TPluginFPUState::Restore() const {
  // On x86-64 this loads both the x87 environment and MXCSR.
  fesetenv(&Env);
}

bool TPluginFPUState::SameControl(const TPluginFPUState& other) const {
#if defined(__x86_64__)
  return X87ControlWord == other.X87ControlWord && MXCSRControl == other.MXCSRControl;
#else
  return Rounding == other.Rounding;
#endif
}
