/*
 * Runs a plugin filter on a document with either the filter's stored settings or a block recorded
 * in the command's parameter. CanExecute checks filter support, memory and document. Execute puts
 * a recorded block into the settings store for the length of the run, announces the start and end
 * of the filter, copies the settings it used back into the parameter and finally restores the
 * store. The host's result stays in a field, where Update reads it afterwards to decide whether
 * the selection needs validating.
 */
#include "commands/Velmira.Command.ApplyFilter.h"

#include "commands/Velmira.Command.Helpers.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"

#include <functional>

namespace {

constexpr uint32_t ApplyFilterOptionBits = 0x1FF;

using Option = TApplyFilterCommandOption;

// Runs its procedure when it goes, also when an exception passes.
class TOnExit {
public:
  explicit TOnExit(std::function<void()> proc) : FProc(std::move(proc)) {}
  // The procedure must be set and must not throw: a destructor is noexcept by default, so an
  // exception leaving it ends the program.
  ~TOnExit() { FProc(); }
  // A copy would run the procedure a second time.
  TOnExit(const TOnExit&) = delete;
  TOnExit& operator=(const TOnExit&) = delete;

private:
  std::function<void()> FProc;
};

}  // namespace

const TEventsPropertyList& TApplyFilterCommandParameter::Properties() const {
  using T = TApplyFilterCommandParameter;
  static const TEventsPropertyList properties = TEventsPropertiesOf<T>()
                                                    .AnsiString("FilterName", &T::FilterName)
                                                    .Set("Options", &T::Options, ApplyFilterOptionBits)
                                                    .DynArray("FilterData", &T::FilterData);
  return properties;
}

// Passes on just the options the host acts on. The memory checks, NeedsDocument, CheckCapability
// and SetModified are dealt with by the command itself.
TPluginHostApplyOptions HostApplyOptions(TApplyFilterCommandOptions options) {
  TPluginHostApplyOptions host;
  if (options.Contains(Option::Silent)) host.Include(TPluginHostApplyOption::Silent);
  if (options.Contains(Option::CreateUndo)) host.Include(TPluginHostApplyOption::CreateUndo);
  if (options.Contains(Option::ConvertTextLayer)) host.Include(TPluginHostApplyOption::ConvertTextLayer);
  if (options.Contains(Option::ApplySelection)) host.Include(TPluginHostApplyOption::ApplySelection);
  return host;
}

TApplyFilterCommand::TApplyFilterCommand(std::shared_ptr<IPluginHost> pluginHost, std::shared_ptr<ICheck> check,
                                         std::shared_ptr<IMessenger> messenger,
                                         std::shared_ptr<IPluginHostFilterData> filterData,
                                         std::shared_ptr<ISelectionValidator> selectionValidator)
    : FPluginHost(std::move(pluginHost)), FCheck(std::move(check)), FMessenger(std::move(messenger)),
      FFilterData(std::move(filterData)), FSelectionValidator(std::move(selectionValidator)) {}

// Tests the two needs one after the other, not as a sum. With neither option set it returns true
// without measuring.
bool TApplyFilterCommand::IsMemoryOk(const TDocumentData& data, TApplyFilterCommandOptions options) {
  if (options.Contains(Option::CheckLayerMemory)) {
    const TPixelLayer* layer = data.Layer().Active();
    // A group, or no active layer, skips the layer test.
    if (layer && layer->Style() != TLayerStyle::Group) {
      // Only the selected part of the layer counts: a selection of 1000 x 500 on a larger layer
      // asks for a 1000 x 500 bitmap in the layer's format, and impasto adds a second one of that
      // area in its own format.
      const TRect area = RoundRect(data.Selection().LocationToLayer(layer));
      int64_t required = BitmapBytes(area.Width(), area.Height(), BytesPerPixel(layer->Pixel().ColorFormat()));
      if (layer->HasImpasto())
        required += BitmapBytes(area.Width(), area.Height(), BytesPerPixel(layer->GetImpastoFormat()));
      if (!IsVirtualMemoryOk(*FCheck, required)) return false;
    }
  }
  if (options.Contains(Option::CheckSelectionMemory))
    return IsVirtualMemoryOk(*FCheck, BitmapBytes(data.Width(), data.Height(), GrayBytesPerPixel(data)));
  return true;
}

// The first failing test decides the answer, so a memory shortage is reported ahead of a missing
// capability. Memory is tested only when there is document data to measure.
TCanExecuteResult TApplyFilterCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                  const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TApplyFilterCommandParameter>(parameter);
  if (!values) return TCanExecuteResult::InvalidParameter;
  if (!FPluginHost->IsSupported(values->FilterName)) return TCanExecuteResult::NotSupported;
  const TDocumentData* data = DocumentDataOf(document);
  if (data && !IsMemoryOk(*data, values->Options)) return TCanExecuteResult::OutOfMemory;
  if (values->Options.Contains(Option::NeedsDocument) && !document) return TCanExecuteResult::NotSupported;
  if (values->Options.Contains(Option::CheckCapability) &&
      !FPluginHost->SupportsDocument(values->FilterName, document.get()))
    return TCanExecuteResult::NotSupported;
  return TCanExecuteResult::Ok;
}

// Returns the filter's block from the store, or an empty array both when nothing is stored and
// when reading fails. RestoreSettings takes empty to mean that there was no block.
QByteArray TApplyFilterCommand::StoredSettings(const QByteArray& filterName) {
  const uint32_t size = FFilterData->Size(filterName);
  QByteArray block(qsizetype(size), Qt::Uninitialized);
  if (size == 0 || !FFilterData->Read(filterName, block.data(), size)) return {};
  return block;
}

// Returns true only when the store now holds the recorded block. On false the filter runs with
// what the store has, and RestoreSettings leaves the store alone.
bool TApplyFilterCommand::PutRecordedSettings(const TApplyFilterCommandParameter& parameter) {
  const QByteArray& recorded = parameter.FilterData;
  if (recorded.isEmpty()) return false;
  // A recording comes from outside: its block must suit the filter's own settings record.
  const uint32_t stored = FFilterData->Size(parameter.FilterName);
  if (!FilterTakesSettings(*FPluginHost, *FFilterData, parameter.FilterName, recorded.size())) {
    TLog<TApplyFilterCommand>::Warning("Recorded settings of %s bytes ignored for filter %s (stored: %s bytes)",
                                       QString::number(recorded.size()), QString::fromLatin1(parameter.FilterName),
                                       QString::number(stored));
    return false;
  }
  // Has to come before the write, which replaces the block being saved here.
  FFilterDataBackup = StoredSettings(parameter.FilterName);
  if (!FFilterData->Write(parameter.FilterName, recorded.constData(), uint32_t(recorded.size()))) {
    TLog<TApplyFilterCommand>::Warning("Recorded settings refused for filter %s",
                                       QString::fromLatin1(parameter.FilterName));
    return false;
  }
  return true;
}

void TApplyFilterCommand::RestoreSettings(const QByteArray& filterName) {
  if (!FSettingsReplaced) return;
  // Cleared first, so one replacement is undone once at most.
  FSettingsReplaced = false;
  // The filter had no settings before the run, so the recorded block is removed rather than left
  // behind as its settings.
  if (FFilterDataBackup.isEmpty())
    FFilterData->Remove(filterName);
  else
    FFilterData->Write(filterName, FFilterDataBackup.constData(), uint32_t(FFilterDataBackup.size()));
}

// Sends the message by way of the main thread, whichever thread Execute runs on.
void TApplyFilterCommand::AnnounceRunning(bool running) {
  TMainThread::Synchronize(
      [this, running] { FMessenger->SendMessage(this, std::make_unique<TApplyFilterRunningMessage>(running)); });
}

bool TApplyFilterCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TApplyFilterCommandParameter>(parameter);
  if (!values) return false;
  TDocumentData* data = DocumentDataOf(document);
  const bool needsDocument = values->Options.Contains(Option::NeedsDocument);
  if (needsDocument && !data) return false;
  // Cleared so that, if the filter throws, Update does not find the result of an earlier run.
  FApplyResult = {};
  FSettingsReplaced = PutRecordedSettings(*values);
  const QByteArray filterName = values->FilterName;
  // Lives until Execute returns, also by an exception. The settings read back further down are
  // therefore the ones in the store after the filter ran, not the restored ones.
  TOnExit restore([this, filterName] { RestoreSettings(filterName); });
  {
    AnnounceRunning(true);
    // Created after the start message and gone at the end of this block, so the end message
    // follows even if the filter throws, and comes before the result is handled.
    TOnExit ended([this] { AnnounceRunning(false); });
    // Without NeedsDocument the host gets null even when a document is open.
    FApplyResult = FPluginHost->ApplyFilter(needsDocument ? data : nullptr, filterName, HostApplyOptions(values->Options));
  }
  if (FApplyResult.Result && document) {
    // The parameter is changed in place: running it again passes Silent to the host and puts these
    // settings into the store first. A failed run, or one without a document, leaves it as it was.
    values->Options.Include(Option::Silent);
    values->FilterData = StoredSettings(filterName);
    if (data && values->Options.Contains(Option::SetModified)) data->SetModified(true);
  }
  // A filter can fail and still have reset the document, so the active layer's area is rebuilt
  // although Execute returns false.
  if (!FApplyResult.Result && data && FApplyResult.Details.Contains(TPluginHostApplyDetail::DocumentReset)) {
    if (const TPixelLayer* layer = data->Layer().Active()) {
      const TRect bounds = RoundRect(layer->Location());
      TMainThread::Synchronize([&document, bounds] { document->Update(bounds, TDocumentUpdateOption::Rebuild); });
    }
  }
  return FApplyResult.Result;
}

// Depends on the result left by Execute. It does not look at success, so a failed filter that
// changed the selection is followed by validation too.
void TApplyFilterCommand::Update(std::shared_ptr<IDocument>& document) {
  // A filter may leave an empty selection, which the validator warns about and drops.
  if (DocumentDataOf(document) && FApplyResult.Details.Contains(TPluginHostApplyDetail::SelectionChanged))
    FSelectionValidator->Validate(document, true);
}

void RegisterApplyFilterCommand() {
  RegisterCommand<TApplyFilterCommand, TApplyFilterCommandParameter>(TCommandName::ApplyFilter);
}
