/* What tp_dialogs reports of its filter dialog, through a block under
 * TP_FILTER_DIALOG_SCENARIO_BLOCK: each check's outcome (1 passed, 0 failed), what Show
 * answered, the amount it applied and how often it rendered its preview. C and C++. */
#ifndef TESTPLUGIN_FILTERDIALOGSCENARIO_H
#define TESTPLUGIN_FILTERDIALOGSCENARIO_H

#include <stdint.h>

#define TP_FILTER_DIALOG_SCENARIO_BLOCK 6151
#define TP_FILTER_DIALOG_MAX_CHECKS 32

typedef struct TFilterDialogScenario {
  int32_t Checks;
  int32_t Passed[TP_FILTER_DIALOG_MAX_CHECKS];
  int32_t Shown;   /* what Show answered */
  int32_t Amount;  /* the amount applied to the layer, -1 when none was */
  int32_t Renders; /* how often the preview was filled */
} TFilterDialogScenario;

#endif
