/*
 * Flips the document inside a history step run by the base class. CanExecute and Execute each
 * fetch the document data anew into the base's FDocumentData, then read the kind from the
 * parameter. Execute passes RunInHistory a caption, a callback that saves the old content and a
 * callback that does the flip.
 */
#include "commands/Velmira.Command.MirrorDocument.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.Mirror.h"
#include "document/Core.DocumentData.h"

const TEventsPropertyList& TMirrorDocumentCommandParameter::Properties() const {
  // The list is built on the first call and then shared; it binds the member, not one instance's
  // value.
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<TMirrorDocumentCommandParameter>().Enumeration("Kind", &TMirrorDocumentCommandParameter::Kind, 2);
  return properties;
}

TMirrorDocumentCommand::TMirrorDocumentCommand(std::shared_ptr<ILocalization> localization,
                                               std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
    : TDocumentCommandBase(std::move(localization), std::move(check), std::move(progress)) {}

TCanExecuteResult TMirrorDocumentCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                     const TCommandParameterPtr& parameter) {
  // Set before anything else, since the checks below depend on it and a pointer from an earlier
  // call could belong to another document.
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TMirrorDocumentCommandParameter>(parameter);
  // Horizontal is the highest kind accepted, so any stored byte above it is refused before it can
  // reach the mirror.
  if (!FDocumentData || !values || uint8_t(values->Kind) > uint8_t(TBitmapMirrorKind::Horizontal))
    return TCanExecuteResult::InvalidParameter;
  if (!IsMemoryOk(WholeDocumentBytes(*FDocumentData))) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TMirrorDocumentCommand::Execute(const std::shared_ptr<IDocument>& document,
                                     const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TMirrorDocumentCommandParameter>(parameter);
  if (!FDocumentData || !values) return false;
  // The saving callback gets this read-only view, while the flipping callback works through the
  // member pointer.
  const TDocumentData& data = *FDocumentData;
  const QString caption = values->Kind == TBitmapMirrorKind::Vertical ? QStringLiteral("Flip canvas vertical")
                                                                      : QStringLiteral("Flip canvas horizontal");
  // The size stays: no snapshot of the document's geometry.
  return RunInHistory(
      caption, [&data](THistoryItem& item) { PushWholeDocument(item, data, false); },
      [&] {
        TDocumentDataMirror mirror(*FDocumentData);
        BindProgress(mirror);
        // The mirror's own result goes back to RunInHistory, whose answer Execute returns.
        return mirror.Mirror(values->Kind);
      });
}

void TMirrorDocumentCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterMirrorDocumentCommand() {
  RegisterCommand<TMirrorDocumentCommand, TMirrorDocumentCommandParameter>(TCommandName::MirrorDocument);
}
