// The register block as a hostile library uses it while it is asked to register: the input is a
// series of calls, each a selector byte and its arguments (names as UTF-8 bytes, texts as UTF-16
// units, each with a 16-bit length, 0xFFFF for a null pointer; masks and selectors as 32-bit
// numbers). Some calls come after the library's registration call has ended. Whatever the
// calls, each answers one of the block's results, and the registry ends up with valid, unique
// names, only of the library asked, and never with a refused one.

#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.Loader.h"
#include "plugins/Core.Plugin.RegisterBlock.h"
#include "plugins/Core.Plugin.Strings.h"
#include "plugins/Core.Plugin.h"
#include "tests/fuzz/PluginFuzzCalls.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace RegisterBlockFuzz {

const QString FuzzModule = QStringLiteral("/plugins/fuzz.plg");
const QByteArray RefusedName = "VELMIRA_FORMAT_READORA";

int32_t Call(TPluginRegisterBlock& block, TPluginLoaderCurrent& current, TPluginFuzzCalls& calls) {
  switch (calls.Byte() % 8) {
    case 0: return block.SetProperties(int32_t(calls.Number()));
    case 1: {
      const char* name = calls.Name();
      const char16_t* path = calls.Text();
      const char16_t* caption = calls.Text();
      return block.RegisterFilter(name, path, caption, calls.Number());
    }
    case 2: {
      const char* name = calls.Name();
      return block.RegisterAbout(name, calls.Text());
    }
    case 3: return block.RegisterDummy(calls.Name());
    case 4: {
      const char* name = calls.Name();
      const char16_t* description = calls.Text();
      return block.RegisterFileLoader(name, description, calls.Text());
    }
    case 5: {
      const char* name = calls.Name();
      const char16_t* description = calls.Text();
      const char16_t* extension = calls.Text();
      return block.RegisterFileSaver(name, description, extension, calls.Number());
    }
    case 6: {
      const char* name = calls.Name();
      return block.RegisterToSelector(name, int32_t(calls.Number()));
    }
    default:
      // The registration call ends, or a new one begins.
      if (current.FModule.isEmpty())
        current.FModule = FuzzModule;
      else
        current.FModule.clear();
      return PLUGIN_OK;
  }
}

}  // namespace RegisterBlockFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace RegisterBlockFuzz;
  TPluginInterface plugins;
  plugins.RefusedNames() = {RefusedName};
  TPluginLoaderCurrent& current = plugins.Loader().Current();
  // Asked to register, as the loader asks a library it loaded; no library is loaded here.
  current.FModule = FuzzModule;
  TPluginRegisterBlock& block = *plugins.RegisterBlock().Block();
  TPluginFuzzCalls calls(data, size);
  for (int32_t i = 0; i < 64 && !calls.AtEnd(); ++i) {
    const int32_t result = Call(block, current, calls);
    if (result != PLUGIN_OK && result != PLUGIN_ERROR && result != PLUGIN_INVALID && result != -4) std::abort();
  }
  current.FModule.clear();
  std::set<QByteArray> names;
  for (const TPluginRegistryItem* item : plugins.Registry().GetItems()) {
    QByteArray read;
    if (ReadPluginName(item->FName.constData(), read) != TPluginNameError::None || read != item->FName) std::abort();
    if (item->FName == RefusedName || !names.insert(item->FName).second) std::abort();
    if (plugins.Registry().Get(item->FName) != item || item->FModule.Path != FuzzModule) std::abort();
  }
  return 0;
}
