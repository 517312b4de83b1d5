#pragma once
// Filter menu: runs a filter plug-in by its registered name on the active document through the
// plug-in host, as one undo step; what it changed is published with the command's changes, and
// while it runs the navigator is told to rest. The parameter is recorded with the settings the
// plug-in used, so that playback runs the same filter with the same settings again, without its
// dialog.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "core/contracts/Velmira.Interfaces.SelectionValidator.h"
#include "engine/base/ZTK.EnumSet.h"
#include "files/events/Core.Events.Types.h"
#include "plugins/Velmira.PluginHost.FilterData.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

// Bits 1 to 256 of the recorded set, in this order.
enum class TApplyFilterCommandOption : uint8_t {
  Silent, SetModified, NeedsDocument, CheckCapability, CreateUndo, ConvertTextLayer, ApplySelection,
  CheckLayerMemory, CheckSelectionMemory
};
using TApplyFilterCommandOptions = TZTKEnumSet<TApplyFilterCommandOption>;

class TApplyFilterCommandParameter : public TCommandEventsItem {
public:
  TApplyFilterCommandParameter() = default;
  TApplyFilterCommandParameter(const QByteArray& filterName, TApplyFilterCommandOptions options)
      : FilterName(filterName), Options(options) {}

  void SetDefaults() override {
    FilterName.clear();
    Options = {};
    FilterData.clear();
  }
  const TEventsPropertyList& Properties() const override;

  QByteArray FilterName;
  TApplyFilterCommandOptions Options;
  // The plug-in's settings block as the host's filter-data store keeps it.
  TEventsRawData FilterData;
};

// A filter started running (true) on the main thread's behalf, or ended (false).
class TApplyFilterRunningMessage : public TNotifyMessageOf<bool> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// The host's apply options among the command's options.
TPluginHostApplyOptions HostApplyOptions(TApplyFilterCommandOptions options);

class TApplyFilterCommand : public ICommand {
public:
  using Inject = TInject<IPluginHost, ICheck, IMessenger, IPluginHostFilterData, ISelectionValidator>;
  TApplyFilterCommand(std::shared_ptr<IPluginHost> pluginHost, std::shared_ptr<ICheck> check,
                      std::shared_ptr<IMessenger> messenger, std::shared_ptr<IPluginHostFilterData> filterData,
                      std::shared_ptr<ISelectionValidator> selectionValidator);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Runs the filter with the recorded settings, if any, in place of the user's, which are put
  // back afterwards on every path.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  bool IsMemoryOk(const TDocumentData& data, TApplyFilterCommandOptions options);
  // Puts the recorded settings into the host's store in place of the user's, keeping those;
  // false, with a warning, when the recording's block does not fit this filter.
  bool PutRecordedSettings(const TApplyFilterCommandParameter& parameter);
  // The user's settings back, or none when the host held none before.
  void RestoreSettings(const QByteArray& filterName);
  // The host's present block for the filter; empty when it holds none.
  QByteArray StoredSettings(const QByteArray& filterName);
  // Announces on the main thread that the filter runs or ended.
  void AnnounceRunning(bool running);

  TPluginHostApplyResult FApplyResult;
  bool FSettingsReplaced = false;
  TEventsRawData FFilterDataBackup;
  std::shared_ptr<IPluginHost> FPluginHost;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IPluginHostFilterData> FFilterData;
  std::shared_ptr<ISelectionValidator> FSelectionValidator;
};

void RegisterApplyFilterCommand();
