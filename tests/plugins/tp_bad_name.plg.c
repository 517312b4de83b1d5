/* Registers a name the host must refuse; built once per fault. Answers what the
 * host answered, so a refusal fails the registration. */
#include "plugins/velmira_plugin.h"

#include <string.h>

#ifdef TP_BAD_LONGNAME
static char LongName[70000];
#endif

static int32_t RegisterFault(TPluginRegisterBlock* reg) {
#if defined(TP_BAD_REFUSED)
  return reg->RegisterFilter("VELMIRA_FORMAT_READORA", u"Test", u"Refused", 0xFF);
#elif defined(TP_BAD_DUPLICATE)
  int32_t first = reg->RegisterDummy("tp.duplicate");
  return first != PLUGIN_OK ? first : reg->RegisterDummy("tp.duplicate");
#elif defined(TP_BAD_LONGNAME)
  memset(LongName, 'n', sizeof(LongName) - 1);
  return reg->RegisterDummy(LongName);
#elif defined(TP_BAD_UTF8)
  return reg->RegisterDummy("tp.\xC3\x28.latin");
#endif
}

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* Name, int32_t Selector, TPluginMainBlock* MainBlock) {
  (void)Name;
  (void)Selector;
  return RegisterFault(MainBlock->RegisterBlock);
}
