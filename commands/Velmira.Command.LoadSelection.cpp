/*
 * Loads a stored selection from a source document into the live selection of the target document.
 * Execute picks one of two ways to record the step, depending on whether the target had a
 * selection: the old one is saved before loading, or the new one is recorded as created
 * afterwards. Update then passes the document to the selection validation of the base class.
 */
#include "commands/Velmira.Command.LoadSelection.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.Selection.Loader.h"

// Repeats the member initialisers of the header; change both together, or a reset parameter will
// differ from a new one.
void TLoadSelectionCommandParameter::SetDefaults() {
  SrcDocument = NoDocumentID;
  SelectionsIndex = -1;
  Mode = TZTKSelectionAddMode::Normal;
  Invert = false;
}

const TEventsPropertyList& TLoadSelectionCommandParameter::Properties() const {
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<TLoadSelectionCommandParameter>()
          .Integer("SrcDocument", &TLoadSelectionCommandParameter::SrcDocument)
          .Integer("SelectionsIndex", &TLoadSelectionCommandParameter::SelectionsIndex)
          .Enumeration("Mode", &TLoadSelectionCommandParameter::Mode, 256)
          .Boolean("Invert", &TLoadSelectionCommandParameter::Invert);
  return properties;
}

// Four services go to the selection base; the document list stays here, for finding the source by
// its identifier.
TLoadSelectionCommand::TLoadSelectionCommand(std::shared_ptr<ILocalization> localization,
                                             std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                                             std::shared_ptr<IDocuments> documents,
                                             std::shared_ptr<ISelectionValidator> selectionValidator)
    : TSelectionCommandBase(std::move(localization), std::move(check), std::move(progress),
                            std::move(selectionValidator)),
      FDocuments(std::move(documents)) {}

TCanExecuteResult TLoadSelectionCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                    const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TLoadSelectionCommandParameter>(parameter);
  if (!FDocumentData || !values || !IsSelectionAddMode(values->Mode)) return TCanExecuteResult::InvalidParameter;
  // An untouched parameter stops here, since its source is NoDocumentID and its index is -1.
  if (values->SrcDocument == NoDocumentID || values->SelectionsIndex < 0) return TCanExecuteResult::NotSupported;
  // Counts two gray bitmaps of the target's size: 1,000 by 1,000 pixels at 1 byte per pixel gives
  // 2,000,000 bytes.
  const int64_t estimate =
      BitmapBytes(FDocumentData->Width(), FDocumentData->Height(), GrayBytesPerPixel(*FDocumentData)) * 2;
  if (!IsVirtualMemoryOk(*FCheck, estimate)) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TLoadSelectionCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TLoadSelectionCommandParameter>(parameter);
  if (!FDocumentData || !values) return false;
  // Must be read before the load, which can itself create the selection; both history branches
  // depend on the earlier state.
  const bool hadSelection = FDocumentData->Selection().IsPresent();
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  const QString caption = QStringLiteral("Load selection");
  // The old selection has to be pushed before LoadFrom combines or replaces it, as undo needs its
  // former content.
  if (hadSelection) {
    TCommandHistoryEntry entry(*FDocumentData, *FLocalization, caption);
    if (THistoryItem* item = entry.Item()) item->SelectionData().Push(*FDocumentData);
  }
  TDocumentData* source = DocumentDataOf(FindDocumentOrActive(*FDocuments, values->SrcDocument));
  // The null test comes first, so the loader is not built without a source document.
  if (!source ||
      !TSelectionLoader(*FDocumentData).LoadFrom(source, values->SelectionsIndex, values->Mode, values->Invert))
    return false;
  // A newly created selection can be recorded only now that it exists. The two conditions exclude
  // each other, so a successful load opens one entry at most.
  if (!hadSelection) {
    TCommandHistoryEntry entry(*FDocumentData, *FLocalization, caption);
    if (THistoryItem* item = entry.Item()) PushSelectionCreation(*item, *FDocumentData);
  }
  return true;
}

void TLoadSelectionCommand::Update(std::shared_ptr<IDocument>& document) { ValidateSelection(document); }

void RegisterLoadSelectionCommand() {
  RegisterCommand<TLoadSelectionCommand, TLoadSelectionCommandParameter>(TCommandName::LoadSelection);
}
