/* Answers the register call with a failure. */
#include "plugins/velmira_plugin.h"

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* Name, int32_t Selector, TPluginMainBlock* MainBlock) {
  (void)Name;
  (void)Selector;
  (void)MainBlock;
  return 1;
}
