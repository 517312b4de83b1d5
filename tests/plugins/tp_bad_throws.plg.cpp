// Raises a C++ exception out of PLGMain; with TP_BAD_PERMANENT_THROWS it makes itself
// permanent and registers a name before it raises.
#include "plugins/velmira_plugin.h"

#include <stdexcept>

extern "C" VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* Name, int32_t Selector, TPluginMainBlock* MainBlock) {
  (void)Name;
  (void)Selector;
#ifdef TP_BAD_PERMANENT_THROWS
  MainBlock->RegisterBlock->SetProperties(PLUGIN_PROPERTY_PERMANENT);
  MainBlock->RegisterBlock->RegisterDummy("tp.permanent.throws");
#else
  (void)MainBlock;
#endif
  throw std::runtime_error("test plug-in failure");
}
