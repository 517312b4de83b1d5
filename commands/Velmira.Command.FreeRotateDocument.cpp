/*
 * Turns the whole document by whole degrees, exactly for quarter and half turns and through the
 * free rotator for the rest. CanExecute checks the angle, quality, colour and memory. Execute
 * finds the data and the parameter again, then does the turn inside a history run that records the
 * whole document.
 */
#include "commands/Velmira.Command.FreeRotateDocument.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.RotateDocument.h"
#include "document/Core.DocumentData.FreeRotator.h"
#include "document/Core.DocumentData.h"

#include <optional>

namespace {

// The exact turn for a right angle; none for any other angle.
std::optional<TBitmapRotateAngle> RightAngle(int32_t angle) {
  // A negative angle maps to the clockwise turn that ends in the same place: -270 + 360 = 90 gives
  // CW90, and -90 + 360 = 270 gives CW270.
  switch (angle) {
    case 90: case -270: return TBitmapRotateAngle::CW90;
    case 180: case -180: return TBitmapRotateAngle::CW180;
    case 270: case -90: return TBitmapRotateAngle::CW270;
    default: return std::nullopt;
  }
}

}  // namespace

void TFreeRotateDocumentCommandParameter::SetDefaults() {
  Angle = 0;
  Quality = TBitmapTransformQuality::Nearest;
  // Cleared so that a reused parameter does not carry an earlier run's colour into the next one.
  FillColor.clear();
}

const TEventsPropertyList& TFreeRotateDocumentCommandParameter::Properties() const {
  using P = TFreeRotateDocumentCommandParameter;
  // Built once, on the first call, and shared by all instances: it holds member pointers, not
  // values.
  static const TEventsPropertyList properties = TEventsPropertiesOf<P>()
                                                    .Integer("Angle", &P::Angle)
                                                    .Enumeration("Quality", &P::Quality, 2)
                                                    .DynArray("FillColor", &P::FillColor);
  return properties;
}

TFreeRotateDocumentCommand::TFreeRotateDocumentCommand(std::shared_ptr<ILocalization> localization,
                                                       std::shared_ptr<ICheck> check,
                                                       std::shared_ptr<IProgress> progress,
                                                       std::shared_ptr<IColors> colors)
    : TDocumentCommandBase(std::move(localization), std::move(check), std::move(progress)),
      FColors(std::move(colors)) {}

// Larger angles are refused, not reduced: 450 fails although it would end in the same place as 90.
bool TFreeRotateDocumentCommand::IsAngleValid(int32_t angle) { return angle != 0 && angle >= -359 && angle <= 359; }

TCanExecuteResult TFreeRotateDocumentCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                         const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TFreeRotateDocumentCommandParameter>(parameter);
  if (!FDocumentData || !values) return TCanExecuteResult::InvalidParameter;
  // The quality is compared as a number because a recorded byte may name no enumerator; anything
  // above Linear is refused.
  if (!IsAngleValid(values->Angle) || uint8_t(values->Quality) > uint8_t(TBitmapTransformQuality::Linear) ||
      !IsRecordedColor(values->FillColor))
    return TCanExecuteResult::InvalidParameter;
  if (!IsMemoryOk(WholeDocumentBytes(*FDocumentData))) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TFreeRotateDocumentCommand::Execute(const std::shared_ptr<IDocument>& document,
                                         const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TFreeRotateDocumentCommandParameter>(parameter);
  if (!FDocumentData || !values) return false;
  const TDocumentData& data = *FDocumentData;
  // The first callback records the whole document, since a turn can change the canvas size as well
  // as the pixels; the second does the turn and returns its success.
  return RunInHistory(
      QString::fromLatin1(RotateCanvasCaption), [&data](THistoryItem& item) { PushWholeDocument(item, data, true); },
      [&] {
        // A right angle leaves here without using the quality or the fill colour, so FillColor
        // stays as it was; 45, for example, goes on to the rotator.
        if (const std::optional<TBitmapRotateAngle> right = RightAngle(values->Angle))
          return RotateDocumentBy(*FDocumentData, *right, ProgressEvent());
        TDocumentDataFreeRotator rotator(*FDocumentData);
        // Bound before FreeRotate, which does all the work in one call.
        BindProgress(rotator);
        return rotator.FreeRotate(values->Angle, values->Quality, TakeFillColor(values->FillColor, *FColors));
      });
}

void TFreeRotateDocumentCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterFreeRotateDocumentCommand() {
  RegisterCommand<TFreeRotateDocumentCommand, TFreeRotateDocumentCommandParameter>(TCommandName::FreeRotateDocument);
}
