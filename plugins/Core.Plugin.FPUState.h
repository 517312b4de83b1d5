#pragma once
// The thread's floating-point control state: rounding and exception masks of the SSE
// unit and of the x87 unit on x86-64, the fenv state elsewhere. Plug-in libraries may
// change it while they load or run; the loader puts it back.

#include <cfenv>
#include <cstdint>

struct TPluginFPUState {
  fenv_t Env;
  uint16_t X87ControlWord = 0;  // x86-64 only
  uint32_t MXCSRControl = 0;    // x86-64 only: MXCSR without its sticky status flags
  int Rounding = 0;

  static TPluginFPUState Capture();
  void Restore() const;
  // Whether the control parts are equal; status flags that arithmetic raises do not count.
  bool SameControl(const TPluginFPUState& other) const;
};
