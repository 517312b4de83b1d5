/*
 * Validates the deskew settings, reserves room in the memory check and leaves the straightening to
 * TDocumentDataDeskewer. CanExecute is the place where ranges are checked; Execute tests only the
 * document and the parameter's type and passes the values on as they are. The whole document goes
 * into the undo record, because all of it may change.
 */
#include "commands/Velmira.Command.DeskewDocument.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.Deskewer.h"
#include "document/Core.DocumentData.h"

// MaxAngle goes back to 1 and not 0, since 1 is the smallest angle CanExecute accepts.
void TDeskewDocumentCommandParameter::SetDefaults() {
  Quality = TBitmapTransformQuality::Nearest;
  AutoThreshold = false;
  MaxAngle = 1;
  Threshold = 0;
  FillColor.clear();
}

const TEventsPropertyList& TDeskewDocumentCommandParameter::Properties() const {
  using P = TDeskewDocumentCommandParameter;
  static const TEventsPropertyList properties = TEventsPropertiesOf<P>()
                                                    .Enumeration("Quality", &P::Quality, 2)
                                                    .Boolean("AutoThreshold", &P::AutoThreshold)
                                                    .Integer("MaxAngle", &P::MaxAngle)
                                                    .Integer("Threshold", &P::Threshold)
                                                    .DynArray("FillColor", &P::FillColor);
  return properties;
}

TDeskewDocumentCommand::TDeskewDocumentCommand(std::shared_ptr<ILocalization> localization,
                                               std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                                               std::shared_ptr<IColors> colors)
    : TDocumentCommandBase(std::move(localization), std::move(check), std::move(progress)),
      FColors(std::move(colors)) {}

TCanExecuteResult TDeskewDocumentCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                     const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TDeskewDocumentCommandParameter>(parameter);
  if (!FDocumentData || !values) return TCanExecuteResult::InvalidParameter;
  // Both ends are allowed: angles of 1 and 90 pass, 0 and 91 do not. Threshold is held to 0 to 100
  // even when AutoThreshold is set.
  if (values->MaxAngle < 1 || values->MaxAngle > 90 || values->Threshold < 0 || values->Threshold > 100 ||
      uint8_t(values->Quality) > uint8_t(TBitmapTransformQuality::Linear) || !IsRecordedColor(values->FillColor))
    return TCanExecuteResult::InvalidParameter;
  // Adds a bitmap of the document's size at one byte per pixel: 4000 by 3000 pixels need
  // 12,000,000 bytes more.
  const int64_t gray = BitmapBytes(FDocumentData->Width(), FDocumentData->Height(), 1);
  if (!IsMemoryOk(WholeDocumentBytes(*FDocumentData) + gray)) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TDeskewDocumentCommand::Execute(const std::shared_ptr<IDocument>& document,
                                     const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TDeskewDocumentCommandParameter>(parameter);
  if (!FDocumentData || !values) return false;
  const TDocumentData& data = *FDocumentData;
  return RunInHistory(
      QStringLiteral("Deskew"), [&data](THistoryItem& item) { PushWholeDocument(item, data, true); },
      [&] {
        TDocumentDataDeskewer deskewer(*FDocumentData);
        BindProgress(deskewer);
        // The colour is settled only now, from the recorded value and the colours service
        // together, and Deskew's result becomes the result of this step.
        return deskewer.Deskew(values->Quality, values->AutoThreshold, values->MaxAngle, values->Threshold,
                               TakeFillColor(values->FillColor, *FColors));
      });
}

void TDeskewDocumentCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterDeskewDocumentCommand() {
  RegisterCommand<TDeskewDocumentCommand, TDeskewDocumentCommandParameter>(TCommandName::DeskewDocument);
}
