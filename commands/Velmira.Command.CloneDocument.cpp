/*
 * Copies a document's layers into a new flattened document and then points the brush tool's clone
 * source at the original. The base class checks and makes the copy; this class adds the
 * parameter's properties, the memory estimate and the brush step, which runs only after the copy
 * has succeeded.
 */
#include "commands/Velmira.Command.CloneDocument.h"

#include "commands/Velmira.Command.Helpers.h"
#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.BrushTool.h"
#include "document/Core.DocumentData.h"

const TEventsPropertyList& TCloneDocumentCommandParameter::Properties() const {
  using P = TCloneDocumentCommandParameter;
  // Built once, on the first call, and shared by all parameters: it holds pointers to members, not
  // values.
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<P>().UnicodeString("Name", &P::Name).Integer("Opacity", &P::Opacity);
  return properties;
}

TCloneDocumentCommand::TCloneDocumentCommand(std::shared_ptr<IDocuments> documents,
                                             std::shared_ptr<ILocalization> localization,
                                             std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                                             std::shared_ptr<ITools> tools)
    : TDocumentCopyCommandBase(std::move(documents), std::move(localization), std::move(check), std::move(progress)),
      FTools(std::move(tools)) {}

TCanExecuteResult TCloneDocumentCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                    const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  // The estimate reads the document, so it is skipped for missing data; CanCopy still gets the
  // document and judges it.
  return CanCopy(document, ParameterAs<TCloneDocumentCommandParameter>(parameter) != nullptr,
                 data ? FlattenedCopyEstimate(*data) : 0);
}

bool TCloneDocumentCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  const auto* values = ParameterAs<TCloneDocumentCommandParameter>(parameter);
  // On any failure the brush keeps the clone source it had.
  if (!data || !values ||
      !Copy(*data, values->Name, TDocumentCopierContents{TDocumentCopierContent::Layer},
            QStringLiteral("Clone document"), true, values->Opacity))
    return false;
  // The ID of the source, not of the new copy; the closure takes it by value and needs no
  // document.
  const int32_t source = document->ID();
  // The brush tool lives on the main thread; this runs on a worker.
  TMainThread::Synchronize([this, source] {
    // Without a brush tool that offers this interface the step is skipped, and the command still
    // succeeds because the copy exists.
    if (auto brush = ToolFacet<IBrushTool>(FTools->GetTool(TToolName::Brush))) brush->SetCloneSource(source);
  });
  return true;
}

void RegisterCloneDocumentCommand() {
  RegisterCommand<TCloneDocumentCommand, TCloneDocumentCommandParameter>(TCommandName::CloneDocument);
}
