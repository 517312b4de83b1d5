/*
 * Contracts or expands the selection by the parameter's value, with a separate worker class for
 * each kind. Execute saves the selection in a history entry, runs the worker with a shared
 * progress callback and marks the document modified only on success. Update then passes the
 * document to the selection validator.
 */
#include "commands/Velmira.Command.ModifySelection.h"

#include "commands/Velmira.Command.FeatherSelection.h"
#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.Selection.Contract.h"
#include "document/Core.Selection.Expand.h"

namespace {

// The return after the switch serves values outside the enumeration, which a recording can
// contain; it yields a placeholder caption instead of running off the end.
QString CaptionOf(TModifySelectionKind kind) {
  switch (kind) {
    case TModifySelectionKind::Contract: return QStringLiteral("Contract");
    case TModifySelectionKind::Expand: return QStringLiteral("Expand");
  }
  return QStringLiteral("---");
}

} // namespace

const TEventsPropertyList& TModifySelectionCommandParameter::Properties() const {
  static const TEventsPropertyList properties = TEventsPropertiesOf<TModifySelectionCommandParameter>()
                                                    .Enumeration("Kind", &TModifySelectionCommandParameter::Kind, 256)
                                                    .Integer("Value", &TModifySelectionCommandParameter::Value);
  return properties;
}

TModifySelectionCommand::TModifySelectionCommand(std::shared_ptr<ILocalization> localization,
                                                 std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                                                 std::shared_ptr<ISelectionValidator> selectionValidator)
    : TSelectionCommandBase(std::move(localization), std::move(check), std::move(progress),
                            std::move(selectionValidator)) {}

TCanExecuteResult TModifySelectionCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                      const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TModifySelectionCommandParameter>(parameter);
  // The parameter's presence is passed as a flag and its value replaced by 0 when missing, so a
  // null pointer is never read; CanReshapeSelection judges both.
  return CanReshapeSelection(FDocumentData, values != nullptr, values ? values->Value : 0, *FCheck);
}

bool TModifySelectionCommand::Execute(const std::shared_ptr<IDocument>& document,
                                      const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TModifySelectionCommandParameter>(parameter);
  if (!FDocumentData || !values) return false;
  // Declared at function level so that it outlives the worker and covers every return below.
  TCommandProgress progress(*FProgress, *FLocalization, 100);
  {
    // The inner braces close the entry before the selection changes, so the snapshot holds the old
    // selection. When Item gives null, nothing is saved and the command still runs.
    TCommandHistoryEntry entry(*FDocumentData, *FLocalization, CaptionOf(values->Kind));
    if (THistoryItem* item = entry.Item()) item->SelectionData().Push(*FDocumentData);
  }
  // One callback serves both workers; it captures this object, which must outlive them.
  const auto report = [this](uint8_t percent) { FProgress->Update(percent); };
  bool done = false;
  if (values->Kind == TModifySelectionKind::Contract) {
    TSelectionContract contract(*FDocumentData);
    contract.OnProgress() = report;
    // The worker's answer decides the outcome; a kind matching neither branch leaves done false.
    done = contract.Contract(values->Value);
  } else if (values->Kind == TModifySelectionKind::Expand) {
    TSelectionExpand expand(*FDocumentData);
    expand.OnProgress() = report;
    done = expand.Expand(values->Value);
  }
  // A failed run leaves the modified flag alone, though the history entry above has already been
  // made.
  if (!done) return false;
  FDocumentData->SetModified(true);
  return true;
}

// Checking after the change matters because a contraction can leave no selected pixels.
void TModifySelectionCommand::Update(std::shared_ptr<IDocument>& document) { ValidateSelection(document); }

void RegisterModifySelectionCommand() {
  RegisterCommand<TModifySelectionCommand, TModifySelectionCommandParameter>(TCommandName::ModifySelection);
}
