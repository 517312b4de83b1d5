#pragma once
// The UI automation block (id 4014): a plug-in drives the program's own windows by their
// names, as a test or macro tool would: lists windows and controls, reads and sets values,
// clicks, and sends mouse and key input. Every entry runs its work on the main thread, where
// the windows live, and waits for it.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.UIAutomation.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <memory>
#include <vector>

class IPluginHostStringBuffer;
struct TPluginUIAutomationEntries;

class TPluginUIAutomationBlockFactory : public IPluginHostBlock {
public:
  // The windows' side comes with the user interface; without it every entry fails.
  using Inject = TInject<IPluginHostStringBuffer, TAll<IUIAutomation>>;
  TPluginUIAutomationBlockFactory(std::shared_ptr<IPluginHostStringBuffer> stringBuffer,
                                  std::vector<std::shared_ptr<IUIAutomation>> automation);
  ~TPluginUIAutomationBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  // The held button outlives the call, so that a drag may span several calls.
  void Clear() override {}
  int32_t BlockId() const override { return PLUGIN_BLOCK_UI_AUTOMATION; }
  void* BlockPtr() override { return &FBlock; }

private:
  friend struct TPluginUIAutomationEntries;
  void Fill();

  alignas(8) TPluginUIAutomationBlock FBlock{};
  // Touched on the main thread only.
  bool FMousePressed = false;
  TUIAutomationMouseButton FMouseButton = TUIAutomationMouseButton::Left;
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
  std::shared_ptr<IUIAutomation> FAutomation;
};
