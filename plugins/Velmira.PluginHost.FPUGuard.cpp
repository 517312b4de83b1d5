#include "plugins/Velmira.PluginHost.FPUGuard.h"

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace {

#if defined(__x86_64__)
constexpr uint16_t MaskedControlWord = 0x133F;
constexpr uint32_t MXCSRExceptionMasks = 0x1F80;
#endif

}  // namespace

void TPluginFPUGuard::MaskFPUExceptions() {
  if (!Saved) {
#if defined(__x86_64__)
    asm volatile("fnstcw %0" : "=m"(SavedControlWord));
    SavedMXCSR = _mm_getcsr();
#else
    fegetenv(&SavedEnv);
#endif
  }
#if defined(__x86_64__)
  const uint16_t word = MaskedControlWord;
  asm volatile("fldcw %0" : : "m"(word));
  _mm_setcsr(_mm_getcsr() | MXCSRExceptionMasks);
#else
  fenv_t masked;
  feholdexcept(&masked);
#endif
  Saved = true;
}

void TPluginFPUGuard::RestoreFPUExceptions() {
  if (!Saved)
    return;
#if defined(__x86_64__)
  asm volatile("fldcw %0" : : "m"(SavedControlWord));
  _mm_setcsr(SavedMXCSR);
#else
  fesetenv(&SavedEnv);
#endif
  Saved = false;
}
