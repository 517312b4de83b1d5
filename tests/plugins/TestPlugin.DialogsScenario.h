/* What tp_dialogs reports of its dialog, through a block under TP_DIALOGS_SCENARIO_BLOCK:
 * each check's outcome (1 passed, 0 failed), what Show answered, how often the user's
 * handlers ran and the file its Open button's dialog handed back. C and C++. */
#ifndef TESTPLUGIN_DIALOGSSCENARIO_H
#define TESTPLUGIN_DIALOGSSCENARIO_H

#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#define TP_DIALOGS_SCENARIO_BLOCK 6101
#define TP_DIALOGS_MAX_CHECKS 40
#define TP_DIALOGS_MAX_PATH 512

typedef struct TDialogsScenario {
  int32_t Checks; /* how many checks ran */
  int32_t Passed[TP_DIALOGS_MAX_CHECKS];
  int32_t Shown;  /* what Show answered */
  int32_t Clicks; /* the OK button's click handler */
  int32_t Picks;  /* the menu's item handlers, each adding its item's number */
  int32_t EntriesSet; /* how many of the dialog manager's 461 entries are not null */
  int32_t Opens;      /* files the Open button's dialog handed back */
  char16_t Opened[TP_DIALOGS_MAX_PATH]; /* the last of them, cut to fit */
} TDialogsScenario;

#endif
