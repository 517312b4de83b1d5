/*
 * Copies a whole document under the name in the parameter, with its layers merged if the parameter
 * asks for it. CanExecute passes a memory estimate to the shared checks, Execute makes the copy
 * through the base class, and the inherited Update opens it.
 */
#include "commands/Velmira.Command.DuplicateDocument.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"

const TEventsPropertyList& TDuplicateDocumentCommandParameter::Properties() const {
  using P = TDuplicateDocumentCommandParameter;
  // Built once, on the first call, and shared by all parameters; it holds member pointers and no
  // values, so one list serves every instance.
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<P>().UnicodeString("Name", &P::Name).Boolean("Flatten", &P::Flatten);
  return properties;
}

TCanExecuteResult TDuplicateDocumentCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                        const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TDuplicateDocumentCommandParameter>(parameter);
  const TDocumentData* data = DocumentDataOf(document);
  // The estimate is 0 when the document or the parameter is missing, which avoids reading either;
  // CanCopy then refuses with InvalidParameter before it looks at the estimate.
  return CanCopy(document, values != nullptr, values && data && values->Flatten ? FlattenedCopyEstimate(*data) : 0);
}

bool TDuplicateDocumentCommand::Execute(const std::shared_ptr<IDocument>& document,
                                        const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  const auto* values = ParameterAs<TDuplicateDocumentCommandParameter>(parameter);
  if (!data || !values) return false;
  if (!Copy(*data, values->Name,
            TDocumentCopierContents{TDocumentCopierContent::Layer, TDocumentCopierContent::Impasto,
                                    TDocumentCopierContent::Grid, TDocumentCopierContent::Selections,
                                    TDocumentCopierContent::Events},
            QStringLiteral("Duplicate document"), values->Flatten, 100))
    return false;
  // FData is set here, because Copy answers True only when the copier made a document.
  FData->SetModified(true);
  return true;
}

void RegisterDuplicateDocumentCommand() {
  RegisterCommand<TDuplicateDocumentCommand, TDuplicateDocumentCommandParameter>(TCommandName::DuplicateDocument);
}
