/*
 * Binds the driver's entry points through the supplied loader; a library lacking one of the four
 * stays loaded but unavailable.
 */
#include "app/pen/Velmira.PenTablet.WinTab.Api.h"

void TWinTabApi::Initialize() {
  if (FLoaded)
    return;
  // Filled locally, so a failed load leaves FFunctions untouched.
  TWinTabFunctions functions;
  if (!FLoader || !FLoader(functions))
    return;
  FLoaded = true;
  FFunctions = std::move(functions);
  FPresent = FFunctions.WTInfo && FFunctions.WTOpen && FFunctions.WTClose && FFunctions.WTPacket;
}

void TWinTabApi::Release() {
  if (FLoaded && FUnloader)
    FUnloader();
  FLoaded = false;
  FPresent = false;
  FFunctions = {};
}
static_assert(sizeof(TLogContext) == 172, "the driver reads the context in its own layout");
