/* Publishes a block of its own, then lets itself be unloaded: the block must not outlive it. */
#include "plugins/velmira_plugin.h"

static struct {
  int32_t BlockVersion;
} OwnBlock = {1};

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* Name, int32_t Selector, TPluginMainBlock* MainBlock) {
  (void)Name;
  (void)Selector;
  return MainBlock->SetBlock(5001, &OwnBlock);
}
