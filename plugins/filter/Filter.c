/* The program's own filter library, loaded from beside the program at every start. It
 * answers the register call; its filters register here as they are added. */
#include "plugins/velmira_plugin.h"

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* Name, int32_t Selector, TPluginMainBlock* MainBlock) {
  (void)Name;
  (void)MainBlock;
  return Selector == PLUGIN_SELECTOR_REGISTER ? PLUGIN_OK : PLUGIN_NOT_AVAILABLE;
}
