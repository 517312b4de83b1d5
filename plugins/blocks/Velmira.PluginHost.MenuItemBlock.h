#pragma once
// The menu item block (id 1006): a plug-in names the menu item of a filter with a name of its
// own, then enables, disables and re-captions that item through the name. The items belong to
// the plug-in menu, which may delete them at any time; they are reached only through their
// contract, which carries every access to the main thread.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <memory>

class IPluginHostStringBuffer;
class TPluginMenuItems;
struct TPluginMenuItemEntries;

class TPluginMenuItemBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<TPluginMenuItems, IPluginHostStringBuffer>;
  TPluginMenuItemBlockFactory(std::shared_ptr<TPluginMenuItems> menuItems,
                              std::shared_ptr<IPluginHostStringBuffer> stringBuffer);
  ~TPluginMenuItemBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  void Clear() override;
  int32_t BlockId() const override { return PLUGIN_BLOCK_MENU_ITEM; }
  void* BlockPtr() override { return &FBlock; }

private:
  friend struct TPluginMenuItemEntries;
  void Fill();

  alignas(8) TPluginMenuItemBlock FBlock{};
  std::shared_ptr<IPluginHostSession> FSession;
  std::shared_ptr<TPluginMenuItems> FMenuItems;
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
};
