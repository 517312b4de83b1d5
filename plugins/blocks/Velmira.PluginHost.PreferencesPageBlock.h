#pragma once
// The preferences page block (id 4010): a plug-in library registers pages of its own for the
// preferences window and fills them with dialog-manager controls while the window is open. A
// page is known by its name, which is also the name of its registry item (kind Dummy, menu
// path "PreferencesPage", menu item the page's caption).

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <QByteArray>

#include <memory>
#include <vector>

class IPreferencesPlugin;
class IPreferencesPluginFrame;
struct TPluginPreferencesPageEntries;

inline constexpr char PluginPreferencesPagePath[] = "PreferencesPage";

class TPluginPreferencesPageBlockFactory : public IPluginHostBlock {
public:
  // The pages come with the preferences window; until it is registered every page request
  // fails with a logged warning.
  using Inject = TInject<TAll<IPreferencesPlugin>>;
  explicit TPluginPreferencesPageBlockFactory(std::vector<std::shared_ptr<IPreferencesPlugin>> preferencesPlugin);
  ~TPluginPreferencesPageBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  void Clear() override;
  int32_t BlockId() const override { return PLUGIN_BLOCK_PREFERENCES_PAGE; }
  void* BlockPtr() override { return &FBlock; }

private:
  friend struct TPluginPreferencesPageEntries;
  void Fill();
  // The open page of that name; raises when there is none.
  std::shared_ptr<IPreferencesPluginFrame> GetPage(const char* name);

  alignas(8) TPluginPreferencesPageBlock FBlock{};
  std::shared_ptr<IPluginHostSession> FSession;
  std::shared_ptr<IPreferencesPlugin> FPreferencesPlugin;
};
