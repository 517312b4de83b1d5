#pragma once
// The settings storage block (id 4004): plug-ins keep integers, texts and Booleans under names
// of their own choice between program runs. Every value is stored as text: integers in
// decimal, Booleans as "-1" or "0".

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <memory>

class IPluginHostStringBuffer;
class IPluginSettingsStorageBlockHelper;
struct TPluginSettingsStorageEntries;

class TPluginSettingsStorageBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IPluginSettingsStorageBlockHelper, IPluginHostStringBuffer>;
  TPluginSettingsStorageBlockFactory(std::shared_ptr<IPluginSettingsStorageBlockHelper> helper,
                                     std::shared_ptr<IPluginHostStringBuffer> stringBuffer);
  ~TPluginSettingsStorageBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  // Writes what the call set; a failed write is logged and the call still ends.
  void Clear() override;
  int32_t BlockId() const override { return PLUGIN_BLOCK_SETTINGS_STORAGE; }
  void* BlockPtr() override { return &FBlock; }

private:
  friend struct TPluginSettingsStorageEntries;
  void Fill();

  alignas(8) TPluginSettingsStorageBlock FBlock{};
  std::shared_ptr<IPluginSettingsStorageBlockHelper> FHelper;
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
};
