#pragma once
// The notification dialog block (id 4003): a plug-in builds a modal notice, shows it and reads
// back its "Do not show again" check box. A dialog handle is valid from CreateNew until the
// end of the plug-in call; a handle that this call did not make is refused like a null one.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <memory>
#include <mutex>
#include <vector>

class IDialogs;
class IProgress;
class TPluginNotificationDialogObject;
struct TPluginNotificationDialogEntries;

class TPluginNotificationDialogBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IDialogs, IProgress>;
  TPluginNotificationDialogBlockFactory(std::shared_ptr<IDialogs> dialogs, std::shared_ptr<IProgress> progress);
  ~TPluginNotificationDialogBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  // Frees every dialog object of the call.
  void Clear() override;
  int32_t BlockId() const override { return PLUGIN_BLOCK_NOTIFICATION_DIALOG; }
  void* BlockPtr() override { return &FBlock; }

private:
  friend struct TPluginNotificationDialogEntries;
  void Fill();
  // The object behind a handle of this call, or null.
  TPluginNotificationDialogObject* Find(pPluginNotificationDialog handle);

  std::mutex FLock;
  std::vector<std::unique_ptr<TPluginNotificationDialogObject>> FDialogObjects;
  alignas(8) TPluginNotificationDialogBlock FBlock{};
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IProgress> FProgress;
};
