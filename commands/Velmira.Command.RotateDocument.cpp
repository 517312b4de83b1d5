/*
 * Turns the whole document by one, two or three quarter turns as a command with its own history
 * entry. CanExecute checks the parameter and the memory, and Execute hands RunInHistory two steps:
 * recording the document, and turning it through RotateDocumentBy. Both methods fetch
 * FDocumentData afresh from the document they are given.
 */
#include "commands/Velmira.Command.RotateDocument.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.Rotator.h"
#include "document/Core.DocumentData.h"

const TEventsPropertyList& TRotateDocumentCommandParameter::Properties() const {
  // Built on the first call and shared by every parameter object, since it holds member pointers
  // and no values.
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<TRotateDocumentCommandParameter>().Enumeration("Angle", &TRotateDocumentCommandParameter::Angle, 3);
  return properties;
}

TRotateDocumentCommand::TRotateDocumentCommand(std::shared_ptr<ILocalization> localization,
                                               std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
    : TDocumentCommandBase(std::move(localization), std::move(check), std::move(progress)) {}

TCanExecuteResult TRotateDocumentCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                     const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TRotateDocumentCommandParameter>(parameter);
  // The null tests come first because the angle is read through values. Execute does not repeat
  // the range test, so it relies on this one.
  if (!FDocumentData || !values || uint8_t(values->Angle) > uint8_t(TBitmapRotateAngle::CW270))
    return TCanExecuteResult::InvalidParameter;
  // The estimate covers the whole document because Execute pushes all of it into the history
  // entry.
  if (!IsMemoryOk(WholeDocumentBytes(*FDocumentData))) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool RotateDocumentBy(TDocumentData& document, TBitmapRotateAngle angle, const TProcessProgressEvent& progress) {
  TDocumentDataRotator rotator(document);
  rotator.OnProgress = progress;
  return rotator.Rotate(angle);
}

bool TRotateDocumentCommand::Execute(const std::shared_ptr<IDocument>& document,
                                     const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TRotateDocumentCommandParameter>(parameter);
  if (!FDocumentData || !values) return false;
  const TDocumentData& data = *FDocumentData;
  // The recording has to hold the document as it was before the turn.
  return RunInHistory(
      QString::fromLatin1(RotateCanvasCaption), [&data](THistoryItem& item) { PushWholeDocument(item, data, true); },
      [&] { return RotateDocumentBy(*FDocumentData, values->Angle, ProgressEvent()); });
}

void TRotateDocumentCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterRotateDocumentCommand() {
  RegisterCommand<TRotateDocumentCommand, TRotateDocumentCommandParameter>(TCommandName::RotateDocument);
}
