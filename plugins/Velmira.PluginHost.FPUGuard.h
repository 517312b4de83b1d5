#pragma once
// Masks every floating-point exception of the calling thread for one call into a plug-in
// library and puts the thread's state back afterwards: on x86-64 the x87 control word and
// the whole MXCSR, elsewhere the fenv environment.

#include <cfenv>
#include <cstdint>

struct TPluginFPUGuard {
  bool Saved = false;
  fenv_t SavedEnv{};
  uint16_t SavedControlWord = 0;  // x86-64 only
  uint32_t SavedMXCSR = 0;        // x86-64 only

  TPluginFPUGuard() = default;
  ~TPluginFPUGuard() { RestoreFPUExceptions(); }
  TPluginFPUGuard(const TPluginFPUGuard&) = delete;
  TPluginFPUGuard& operator=(const TPluginFPUGuard&) = delete;

  // Saves the state once, then sets the x87 control word to $133F (all exceptions masked,
  // extended precision, round to nearest) and masks all six SSE exceptions.
  void MaskFPUExceptions();
  // Puts the saved state back, when saved.
  void RestoreFPUExceptions();
};
