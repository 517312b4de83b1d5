/* Changes the rounding mode and the exception masks of the thread, once while it loads
 * and again while it registers. */
#define _GNU_SOURCE
#include "plugins/velmira_plugin.h"

#include <fenv.h>

static void Tamper(void) {
  fesetround(FE_UPWARD);
  feenableexcept(FE_DIVBYZERO | FE_OVERFLOW);
}

__attribute__((constructor)) static void OnLoad(void) {
  Tamper();
}

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* Name, int32_t Selector, TPluginMainBlock* MainBlock) {
  (void)Name;
  (void)Selector;
  Tamper();
  return MainBlock->RegisterBlock->RegisterDummy("tp.fpu");
}
