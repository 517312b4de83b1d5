// The menu-item block as a hostile menu plug-in uses it while it runs: the input is a series of
// calls, each a selector byte and its arguments (read as tests/fuzz/PluginFuzzCalls.h says),
// mixed with what the menus do meanwhile (an item made for a filter, an item deleted). Whatever
// the calls, each answers one of the block's results, a menu name is registered only when valid and
// only for a filter the registry holds, and captions read back are the items' own.

#include "core/contracts/Velmira.Interfaces.PluginMenuItem.h"
#include "plugins/Core.Plugin.Loader.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Core.Plugin.Strings.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.MenuItems.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/blocks/Velmira.PluginHost.MenuItemBlock.h"
#include "tests/fuzz/PluginFuzzCalls.h"
#include "tests/support/Velmira.FakePluginMenuItem.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace MenuItemBlockFuzz {

const QString FuzzModule = QStringLiteral("/plugins/menu.plg");
const std::array<QByteArray, 2> FilterNames{"fuzz.filter", "fuzz.other"};

class THost {
public:
  THost() {
    FInterface.Loader().Current().FModule = FuzzModule;
    for (const QByteArray& name : FilterNames) {
      auto item = std::make_unique<TPluginRegistryItem>(name, FuzzModule, TPluginKind::Filter, TPluginProperties(),
                                                        TPluginSelectors(), AllPluginColorModes(), TPluginFeatures(),
                                                        FilterPluginEntries("Filters", QString::fromLatin1(name)));
      FInterface.Registry().Add(item);
    }
    FSession->Initialize(&FInterface);
    FFactory.Initialize(FSession);
  }
  ~THost() { FSession->Release(); }

  TPluginMenuItemBlock& Block() { return *static_cast<TPluginMenuItemBlock*>(FFactory.BlockPtr()); }

  TPluginInterface FInterface;
  std::shared_ptr<TPluginHostSession> FSession = std::make_shared<TPluginHostSession>();
  std::shared_ptr<TPluginMenuItems> FMenuItems = std::make_shared<TPluginMenuItems>();
  std::shared_ptr<TPluginHostStringBuffer> FStrings = std::make_shared<TPluginHostStringBuffer>();
  TPluginMenuItemBlockFactory FFactory{FMenuItems, FStrings};
  std::array<std::shared_ptr<TFakePluginMenuItem>, 2> FItems{};
};

bool IsResult(int32_t result) { return result == PLUGIN_OK || result == PLUGIN_ERROR || result == PLUGIN_INVALID; }
bool IsBool(int32_t result) { return result == PLUGIN_TRUE || result == PLUGIN_FALSE; }

// The item the menus made for a filter's name, when the name is one of ours.
TFakePluginMenuItem* ItemOf(THost& host, const char* menuName) {
  if (!menuName) return nullptr;
  const QByteArray filter = host.FMenuItems->ToFilterName(menuName);
  for (size_t i = 0; i < FilterNames.size(); ++i)
    if (filter == FilterNames[i]) return host.FItems[i].get();
  return nullptr;
}

void Call(THost& host, TPluginFuzzCalls& calls) {
  TPluginMenuItemBlock& block = host.Block();
  switch (calls.Byte() % 7) {
    case 0: {
      const char* name = calls.Name();
      const char* filter = calls.Byte() % 4 == 0 ? FilterNames[calls.Byte() % 2].constData() : calls.Name();
      if (!IsResult(block.RegisterToFilter(name, filter))) std::abort();
      return;
    }
    case 1: {
      const char* name = calls.Name();
      if (!IsResult(block.SetEnabled(name, TPluginBool(calls.Number())))) std::abort();
      return;
    }
    case 2:
      if (!IsBool(block.GetEnabled(calls.Name()))) std::abort();
      return;
    case 3: {
      const char* name = calls.Name();
      if (!IsResult(block.SetCaption(name, calls.Text()))) std::abort();
      return;
    }
    case 4: {
      const char* name = calls.Name();
      const char16_t* caption = block.GetCaption(name);
      TFakePluginMenuItem* item = ItemOf(host, name);
      if (caption && (!item || QString::fromUtf16(caption) != item->Caption())) std::abort();
      return;
    }
    case 5: {
      // The menus make (or make anew) the item of a filter.
      const size_t index = calls.Byte() % FilterNames.size();
      host.FItems[index] = std::make_shared<TFakePluginMenuItem>(QStringLiteral("Item"), true);
      host.FMenuItems->AddMenuItem(QStringLiteral("Filters"), FilterNames[index], host.FItems[index]);
      return;
    }
    default: {
      // The menus delete an item; the plug-in's calls must find it gone.
      const size_t index = calls.Byte() % FilterNames.size();
      if (host.FItems[index]) host.FItems[index]->Delete();
      return;
    }
  }
}

}  // namespace MenuItemBlockFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace MenuItemBlockFuzz;
  THost host;
  TPluginFuzzCalls calls(data, size);
  for (int32_t i = 0; i < 64 && !calls.AtEnd(); ++i) Call(host, calls);
  for (const TPluginRegistryItem* item : host.FInterface.Registry().GetItems()) {
    QByteArray read;
    if (ReadPluginName(item->FName.constData(), read) != TPluginNameError::None || read != item->FName) std::abort();
    if (item->FKind != TPluginKind::Dummy) continue;
    const QByteArray filter = host.FMenuItems->ToFilterName(item->FName);
    if (!filter.isEmpty() && !host.FInterface.Registry().Contains(filter)) std::abort();
  }
  return 0;
}
