#pragma once
// The file open/save block (id 1011): through it a file-format plug-in learns the name of
// the file it reads or writes.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <memory>

class IPluginHostStringBuffer;

class TPluginHostFileOpenSaveBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IPluginHostStringBuffer>;
  explicit TPluginHostFileOpenSaveBlockFactory(std::shared_ptr<IPluginHostStringBuffer> stringBuffer);
  ~TPluginHostFileOpenSaveBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  void Clear() override;
  int32_t BlockId() const override { return PLUGIN_BLOCK_FILE_OPEN_SAVE; }
  void* BlockPtr() override { return &FBlock; }

private:
  // The session's file name in the string buffer; null outside a call or after a failure.
  static const char16_t* GetFileName();
  static int32_t GetOptions();

  alignas(8) TPluginFileOpenSaveBlock FBlock{};
  std::shared_ptr<IPluginHostSession> FSession;
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
};
