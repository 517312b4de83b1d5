/* What tp_dialogs reports of its dialog, through a block under TP_DIALOGS_SCENARIO_BLOCK:
 * each check's outcome (1 passed, 0 failed), what Show answered and how often the user's
 * handlers ran. C and C++. */
#ifndef TESTPLUGIN_DIALOGSSCENARIO_H
#define TESTPLUGIN_DIALOGSSCENARIO_H

#include <stdint.h>

#define TP_DIALOGS_SCENARIO_BLOCK 6101
#define TP_DIALOGS_MAX_CHECKS 40

typedef struct TDialogsScenario {
  int32_t Checks; /* how many checks ran */
  int32_t Passed[TP_DIALOGS_MAX_CHECKS];
  int32_t Shown;  /* what Show answered */
  int32_t Clicks; /* the OK button's click handler */
  int32_t Picks;  /* the menu's item handlers, each adding its item's number */
} TDialogsScenario;

#endif
