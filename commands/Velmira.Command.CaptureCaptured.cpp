/*
 * Stores the selected pixels as a grey captured brush and, on request, makes a brush variant use
 * it. Execute first stores the preset and keeps its identifier in FPresetID, which AssignToVariant
 * then reads. The target is either the given variant or a copy made from it, and the copy's
 * identifier is kept in FBrushID. Update uses both identifiers afterwards to activate what was
 * created, so it must follow Execute.
 */
#include "commands/Velmira.Command.CaptureCaptured.h"

#include "commands/Velmira.Command.Helpers.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "document/Core.DocumentData.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.Buffer.h"

namespace {

// A captured brush is a dab shape of at most 1000 pixels a side.
constexpr int32_t CapturedMaxSide = 1000;

}  // namespace

TCaptureCapturedCommand::TCaptureCapturedCommand(std::shared_ptr<IPaintPresets> presets,
                                                 std::shared_ptr<IProgress> progress,
                                                 std::shared_ptr<ILocalization> localization,
                                                 std::shared_ptr<ICheck> check)
    : TCaptureCommandBase(std::move(progress), std::move(localization), std::move(check)),
      FPresets(std::move(presets)) {}

TCanExecuteResult TCaptureCapturedCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                      const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TCaptureCapturedCommandParameter>(parameter);
  if (!values || values->FName.isEmpty()) return TCanExecuteResult::InvalidParameter;
  // FCreateVariant counts only together with FUpdateVariant. An update in place needs a variant
  // that exists; a copy needs a name, and its source variant is not looked up here.
  if (values->FUpdateVariant && !values->FCreateVariant && !FPresets->Brushes()->GetVariant(values->FVariantId))
    return TCanExecuteResult::InvalidParameter;
  if (values->FUpdateVariant && values->FCreateVariant && values->FVariantName.isEmpty())
    return TCanExecuteResult::InvalidParameter;
  TDocumentData* data = DocumentDataOf(document);
  if (!data) return TCanExecuteResult::InvalidParameter;
  // The one extra byte per pixel covers the Gray8 form of the selection that SelectedGray
  // produces.
  return CheckArea(*data, CapturedMaxSide, 1, 0);
}

bool TCaptureCapturedCommand::Execute(const std::shared_ptr<IDocument>& document,
                                      const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TCaptureCapturedCommandParameter>(parameter);
  if (!values) return false;
  return RunCapture(document, [&](TDocumentData& data) {
    FPresetID = StorePreset(*FPresets->Captured(), values->FName, SelectedGray(data));
    // Stops before any variant is touched, since AssignToVariant would otherwise point it at a
    // null preset.
    if (FPresetID.isNull()) return false;
    if (values->FUpdateVariant && !values->FCreateVariant) AssignToVariant(values->FVariantId);
    if (values->FUpdateVariant && values->FCreateVariant) {
      FBrushID = FPresets->Brushes()->AddVariant(values->FVariantId, values->FVariantName, values->FCategoryId);
      // When no copy was made, the captured brush stays stored and the command still succeeds;
      // FBrushID stays null, so Update activates only the brush.
      if (!FBrushID.isNull()) AssignToVariant(FBrushID);
    }
    return true;
  });
}

void TCaptureCapturedCommand::AssignToVariant(const QUuid& variantId) {
  const std::shared_ptr<IBrushLibrary> brushes = FPresets->Brushes();
  const std::shared_ptr<IBrushVariant> variant = brushes->GetVariant(variantId);
  if (!variant) return;
  // Presets and settings are edited as local values and take effect through SetPresets and
  // SetSettings, which are called only when something differs.
  TBrushVariantPresets presets = variant->GetPresets();
  if (presets.CapturedId != FPresetID) {
    const auto item = FPresets->Captured()->GetItem(FPresetID);
    presets.CapturedId = FPresetID;
    presets.CapturedName = item ? item->GetName() : QString();
    variant->SetPresets(presets);
  }
  TPaintCoreBrushSettings settings = variant->GetSettings();
  if (settings.General_BrushType != CapturedBrushType) {
    settings.General_BrushType = CapturedBrushType;
    variant->SetSettings(settings);
  }
  // Must come after both setters, so that the stored definition includes the new brush and its
  // type.
  brushes->SetDefaultVariant(variant->GetID());
}

void TCaptureCapturedCommand::Update(std::shared_ptr<IDocument>&) {
  // FBrushID is set only for a new copy, so a variant updated in place is not activated here.
  if (!FBrushID.isNull()) FPresets->Brushes()->SetActiveVariant(FBrushID);
  if (!FPresetID.isNull()) FPresets->Captured()->SetActiveItem(FPresetID);
}

void RegisterCaptureCapturedCommand() {
  RegisterCommand<TCaptureCapturedCommand>(TCommandName::CaptureCaptured);
}
