#pragma once
// The fonts block (id 4015): plug-ins list the font families the program renders, each with
// the faces it has, in the fonts manager's order.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <memory>

class IFontsManager;
class IPluginHostStringBuffer;
struct TPluginFontsEntries;

class TPluginFontsBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IPluginHostStringBuffer, IFontsManager>;
  TPluginFontsBlockFactory(std::shared_ptr<IPluginHostStringBuffer> stringBuffer,
                           std::shared_ptr<IFontsManager> fontsManager);
  ~TPluginFontsBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  void Clear() override {}
  int32_t BlockId() const override { return PLUGIN_BLOCK_FONTS; }
  void* BlockPtr() override { return &FBlock; }

private:
  friend struct TPluginFontsEntries;
  void Fill();

  alignas(8) TPluginFontsBlock FBlock{};
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
  std::shared_ptr<IFontsManager> FFontsManager;
};
