/* What a test asks of tp_automation and tp_ui, passed to them as a block under
 * TP_UI_SCENARIO_BLOCK; the plug-ins write each check's outcome (1 passed, 0 failed) back
 * into it. C and C++. */
#ifndef TESTPLUGIN_UISCENARIO_H
#define TESTPLUGIN_UISCENARIO_H

#include "plugins/velmira_plugin.h"

#define TP_UI_SCENARIO_BLOCK 6100
#define TP_UI_MAX_CHECKS 32

typedef struct TUiScenario {
  const char16_t* Window; /* the window tp_automation drives */
  int32_t ButtonX, ButtonY; /* a point on its button, in the window's coordinates */
  int32_t Checks;         /* how many checks ran */
  int32_t Passed[TP_UI_MAX_CHECKS];
  int32_t Selectors;      /* the page selectors tp_ui received, one decimal digit pair each */
  void* PageControl;      /* the check box tp_ui made on its page */
} TUiScenario;

#endif
