#pragma once
// The dialogs block (id 1002): the host's ready-made dialogs for plug-ins: their about box, an
// error message, a one-line input, a yes/no question and a folder chooser. Every call also
// finds the block in the main block's DialogsBlock field.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <QString>

#include <memory>
#include <vector>

class IDialogs;
class ILocalization;
class IPluginAboutForm;
class IPluginHostStringBuffer;
struct TPluginDialogsEntries;

// The text a message entry shows: the translated default text of the three error keys
// (compared exactly), any other argument as it is.
QString PluginDialogMessage(const QString& message, ILocalization& localization);

class TPluginDialogsBlockFactory : public IPluginHostBlock {
public:
  // The about box comes with the dialogs window; until it is registered AboutDialog fails.
  using Inject = TInject<IDialogs, ILocalization, IPluginHostStringBuffer, TAll<IPluginAboutForm>>;
  TPluginDialogsBlockFactory(std::shared_ptr<IDialogs> dialogs, std::shared_ptr<ILocalization> localization,
                             std::shared_ptr<IPluginHostStringBuffer> stringBuffer,
                             std::vector<std::shared_ptr<IPluginAboutForm>> aboutForms);
  ~TPluginDialogsBlockFactory() override;

  // Fills the record and puts its address into the main block of the session's interface.
  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  void Clear() override {}
  int32_t BlockId() const override { return PLUGIN_BLOCK_DIALOGS; }
  void* BlockPtr() override { return &FBlock; }

private:
  friend struct TPluginDialogsEntries;
  void Fill();

  alignas(8) TPluginDialogsBlock FBlock{};
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
  std::shared_ptr<IPluginAboutForm> FAboutForm;
};
