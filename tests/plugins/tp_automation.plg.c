/* A filter that drives a window of the program through the UI automation block, as a macro
 * tool would, and records whether each answer was the expected one. */
#include "plugins/velmira_plugin.h"
#include "tests/plugins/TestPlugin.UiScenario.h"

#include <stddef.h>

/* A null text equals only another null, so a NULL answer is never mistaken for an empty text. */
static int Equal(const char16_t* text, const char16_t* expected) {
  if (!text || !expected)
    return text == expected;
  while (*text && *text == *expected) {
    ++text;
    ++expected;
  }
  return *text == *expected;
}

/* Whether the ";"-separated list holds the name. */
static int Listed(const char16_t* list, const char16_t* name) {
  if (!list)
    return 0;
  for (;;) {
    const char16_t* a = list;
    const char16_t* b = name;
    while (*a && *a != u';' && *a == *b) {
      ++a;
      ++b;
    }
    /* Both the entry and the name must end here, so a mere prefix does not count: "Road" is not
       found in "RoadCombo;MainForm". */
    if ((*a == 0 || *a == u';') && *b == 0)
      return 1;
    while (*list && *list != u';')
      ++list;
    if (!*list)
      return 0;
    ++list;
  }
}

/* The counter goes on past the end of the array, so Checks still tells how many checks ran when
   the last ones have no slot. */
static void Check(TUiScenario* s, int passed) {
  if (s->Checks < TP_UI_MAX_CHECKS)
    s->Passed[s->Checks] = passed ? 1 : 0;
  ++s->Checks;
}

/* Returns 0 even when checks fail; failures show only in Passed. A result is known by its position
   there, so inserting or moving a check shifts those after it. */
static int32_t Run(TPluginMainBlock* main) {
  TPluginUIAutomationBlock* ui = (TPluginUIAutomationBlock*)main->GetBlock(PLUGIN_BLOCK_UI_AUTOMATION);
  TUiScenario* s = (TUiScenario*)main->GetBlock(TP_UI_SCENARIO_BLOCK);
  if (!ui || !s)
    return -1;
  const char16_t* w = s->Window;
  Check(s, ui->BlockVersion == 1);
  Check(s, Listed(ui->GetWindows(), u"PluginUiRoadForm") && Listed(ui->GetWindows(), u"MainForm"));
  Check(s, Listed(ui->GetControls(w), u"RoadCombo") && Listed(ui->GetControls(w), u"RoadBrushSelector"));
  /* An unknown window gives an empty list, whereas a missing control's value, further down, is
     NULL. */
  Check(s, Equal(ui->GetControls(u"NoSuchWindow"), u""));
  /* The name is in lower case here and in mixed case in the next line: control names must match
     without regard to case. */
  Check(s, ui->SetValue(w, u"roadtrackbaredit", u"42") == PLUGIN_TRUE);
  Check(s, Equal(ui->GetValue(w, u"RoadTrackBarEdit"), u"42"));
  Check(s, ui->SetValue(w, u"RoadCombo", u"2") == PLUGIN_TRUE);
  Check(s, Equal(ui->GetValue(w, u"RoadCombo"), u"2"));
  /* Text that is no number is accepted but must leave the value at 2, while NULL is refused
     outright. */
  Check(s, ui->SetValue(w, u"RoadCombo", u"x") == PLUGIN_TRUE);
  Check(s, Equal(ui->GetValue(w, u"RoadCombo"), u"2"));
  Check(s, ui->SetValue(w, u"RoadCombo", NULL) == PLUGIN_FALSE);
  Check(s, ui->SetValue(w, u"RoadEdit", u"typed") == PLUGIN_TRUE);
  /* Relies on the text set just before: key 65 adds "A" to "typed", giving "typedA". */
  Check(s, ui->KeyEvent(w, 65) == PLUGIN_TRUE);
  Check(s, Equal(ui->GetValue(w, u"RoadEdit"), u"typedA"));
  Check(s, Equal(ui->GetValue(w, u"RoadButton"), u"Press"));
  Check(s, ui->GetValue(w, u"Missing") == NULL);
  Check(s, ui->GetVisible(w, u"RoadCombo") == PLUGIN_TRUE);
  Check(s, ui->GetEnabled(w, u"RoadDisabled") == PLUGIN_FALSE);
  Check(s, ui->MouseEvent(w, s->ButtonX, s->ButtonY, 1) == PLUGIN_TRUE);
  Check(s, ui->MouseEvent(w, s->ButtonX, s->ButtonY, 0) == PLUGIN_TRUE);
  Check(s, ui->MouseEvent(w, 0, 0, 4) == PLUGIN_FALSE);
  Check(s, ui->ClickEvent(w, u"RoadPresetCombo") == PLUGIN_TRUE);
  Check(s, ui->ClickEvent(w, u"RoadBrushSelector") == PLUGIN_TRUE);
  Check(s, ui->ClickEvent(u"NoSuchWindow", u"RoadCombo") == PLUGIN_FALSE);
  return 0;
}

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* name, int32_t selector, TPluginMainBlock* main) {
  (void)name;
  if (selector == PLUGIN_SELECTOR_REGISTER)
    return main->RegisterBlock->RegisterFilter("tp.automation", u"Tests", u"Drive a window", 0xFF) == 0 ? 0 : -1;
  if (selector == PLUGIN_SELECTOR_RUN || selector == PLUGIN_SELECTOR_RUN_SILENT)
    return Run(main);
  return 0;
}
