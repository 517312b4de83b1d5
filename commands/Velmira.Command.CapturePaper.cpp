/*
 * Stores the selected pixels, turned to grey, as a paper preset. CanExecute tests the name and the
 * area, Execute stores the preset inside RunCapture, and Update activates it through the ID that
 * Execute left in FPresetID, so the three must run on one command object in that order.
 */
#include "commands/Velmira.Command.CapturePaper.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "paintcore/Core.PaintCore.Buffer.h"

namespace {

// A paper grain tile of at most 1000 pixels a side.
constexpr int32_t PaperMaxSide = 1000;

}  // namespace

TCapturePaperCommand::TCapturePaperCommand(std::shared_ptr<IPaintPresets> presets, std::shared_ptr<IProgress> progress,
                                           std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check)
    : TCaptureCommandBase(std::move(progress), std::move(localization), std::move(check)),
      FPresets(std::move(presets)) {}

TCanExecuteResult TCapturePaperCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                   const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TCapturePaperCommandParameter>(parameter);
  TDocumentData* data = DocumentDataOf(document);
  // The null tests come first, since the area check below dereferences the document data.
  if (!values || values->FName.isEmpty() || !data) return TCanExecuteResult::InvalidParameter;
  return CheckArea(*data, PaperMaxSide, 1, 0);
}

bool TCapturePaperCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TCapturePaperCommandParameter>(parameter);
  if (!values) return false;
  return RunCapture(document, [&](TDocumentData& data) {
    // A null ID means that nothing was stored; it makes the capture report failure and is also
    // what Update tests.
    FPresetID = StorePreset(*FPresets->Paper(), values->FName, SelectedGray(data));
    return !FPresetID.isNull();
  });
}

// Leaves the active paper alone when no new one was stored.
void TCapturePaperCommand::Update(std::shared_ptr<IDocument>&) {
  if (!FPresetID.isNull()) FPresets->Paper()->SetActiveItem(FPresetID);
}

void RegisterCapturePaperCommand() { RegisterCommand<TCapturePaperCommand>(TCommandName::CapturePaper); }
