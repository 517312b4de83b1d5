/* A permanent plug-in with a preferences page: it registers the page, builds a check box on it
 * when the page is set up (selector 17), stores the box's state through the settings storage
 * when the changes are accepted (19), and notes every page selector it receives. */
#include "plugins/velmira_plugin.h"
#include "tests/plugins/TestPlugin.UiScenario.h"

#include <stddef.h>

static TUiScenario* Scenario(TPluginMainBlock* main) {
  return (TUiScenario*)main->GetBlock(TP_UI_SCENARIO_BLOCK);
}

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* name, int32_t selector, TPluginMainBlock* main) {
  TPluginPreferencesPageBlock* pages = (TPluginPreferencesPageBlock*)main->GetBlock(PLUGIN_BLOCK_PREFERENCES_PAGE);
  TPluginSettingsStorageBlock* settings =
      (TPluginSettingsStorageBlock*)main->GetBlock(PLUGIN_BLOCK_SETTINGS_STORAGE);
  TUiScenario* s = Scenario(main);
  (void)name;
  if (!pages || !settings)
    return -1;
  if (selector == PLUGIN_SELECTOR_REGISTER) {
    if (main->RegisterBlock->SetProperties(PLUGIN_PROPERTY_PERMANENT) != 0)
      return -1;
    return pages->RegisterPage("tp.ui.page", u"Test Page") == 0 ? 0 : -1;
  }
  if (s && selector >= PLUGIN_SELECTOR_PAGE_SETUP && selector <= PLUGIN_SELECTOR_PAGE_APPLY)
    s->Selectors = s->Selectors * 100 + selector;
  if (selector == PLUGIN_SELECTOR_PAGE_SETUP && s) {
    void* control = NULL;
    if (pages->NewPageControl("tp.ui.page", &control, PLUGIN_PAGE_CONTROL_CHECKBOX) != PLUGIN_TRUE)
      return -1;
    s->PageControl = control;
  }
  if (selector == PLUGIN_SELECTOR_PAGE_APPLY)
    return settings->SetBool(u"tp.ui.checked", -1) == 0 && settings->SetInteger(u"tp.ui.applied", 19) == 0 ? 0 : -1;
  return 0;
}
