/* A permanent plug-in with a preferences page built through the dialog manager: when the page
 * opens (selector 17) it checks the page's form and area and puts a button captioned
 * "Plug-in Option" on it; it notes every page selector it receives. */
#include "plugins/velmira_plugin.h"
#include "tests/plugins/TestPlugin.UiScenario.h"

#include <stddef.h>

static void Check(TUiScenario* s, int passed) {
  if (s->Checks < TP_UI_MAX_CHECKS)
    s->Passed[s->Checks] = passed ? 1 : 0;
  ++s->Checks;
}

static int32_t Open(TPluginMainBlock* main, TPluginPreferencesPageBlock* pages, TUiScenario* s) {
  TPluginDlgMgrBlock* dm = (TPluginDlgMgrBlock*)main->GetBlock(PLUGIN_BLOCK_DIALOG_MANAGER);
  void* control = NULL;
  TPluginRect area = pages->GetPageArea("tp.prefpage");
  Check(s, dm != NULL && dm->ButtonBlock != NULL);
  Check(s, pages->GetPagePtr("tp.prefpage") != NULL);
  Check(s, area.X1 == 0 && area.Y1 == 0 && area.X2 == 462 && area.Y2 == 341);
  if (pages->NewPageControl("tp.prefpage", &control, PLUGIN_PAGE_CONTROL_BUTTON) != PLUGIN_TRUE || !control || !dm)
    return -1;
  Check(s, dm->ButtonBlock->SetCaption(control, u"Plug-in Option") == PLUGIN_TRUE);
  s->PageControl = control;
  return 0;
}

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* name, int32_t selector, TPluginMainBlock* main) {
  TPluginPreferencesPageBlock* pages = (TPluginPreferencesPageBlock*)main->GetBlock(PLUGIN_BLOCK_PREFERENCES_PAGE);
  TUiScenario* s = (TUiScenario*)main->GetBlock(TP_UI_SCENARIO_BLOCK);
  (void)name;
  if (!pages)
    return -1;
  if (selector == PLUGIN_SELECTOR_REGISTER) {
    if (main->RegisterBlock->SetProperties(PLUGIN_PROPERTY_PERMANENT) != 0)
      return -1;
    return pages->RegisterPage("tp.prefpage", u"Plug-in Page") == 0 ? 0 : -1;
  }
  if (!s)
    return 0;
  if (selector >= PLUGIN_SELECTOR_PAGE_SETUP && selector <= PLUGIN_SELECTOR_PAGE_APPLY)
    s->Selectors = s->Selectors * 100 + selector;
  if (selector == PLUGIN_SELECTOR_PAGE_SETUP)
    return Open(main, pages, s);
  return 0;
}
