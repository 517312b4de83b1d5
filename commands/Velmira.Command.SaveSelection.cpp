/*
 * Stores the live selection of one document in the saved selections of a destination, which may be
 * the same document. CanExecute settles the mode, destination, index and memory, and Execute
 * relies on those checks. The history entry belongs to the destination, and its place in the
 * sequence depends on the case: before the save for an existing item, after it for a new one.
 */
#include "commands/Velmira.Command.SaveSelection.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.NewSelection.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveSelection.h"
#include "document/Core.History.Item.SelectionsData.h"
#include "document/Core.History.Item.SelectionsProperties.h"
#include "document/Core.Selection.Saver.h"

void TSaveSelectionCommandParameter::SetDefaults() {
  DstDocument = NoDocumentID;
  // Below -1, the value for a new item, so that a parameter left at its defaults is refused and
  // creates nothing.
  SelectionsIndex = -2;
  Name.clear();
  Mode = TZTKSelectionAddMode::Normal;
}

const TEventsPropertyList& TSaveSelectionCommandParameter::Properties() const {
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<TSaveSelectionCommandParameter>()
          .Integer("DstDocument", &TSaveSelectionCommandParameter::DstDocument)
          .Integer("SelectionsIndex", &TSaveSelectionCommandParameter::SelectionsIndex)
          .UnicodeString("Name", &TSaveSelectionCommandParameter::Name)
          .Enumeration("Mode", &TSaveSelectionCommandParameter::Mode, 256);
  return properties;
}

TSaveSelectionCommand::TSaveSelectionCommand(std::shared_ptr<ILocalization> localization,
                                             std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                                             std::shared_ptr<IDocuments> documents)
    : FLocalization(std::move(localization)),
      FCheck(std::move(check)),
      FProgress(std::move(progress)),
      FDocuments(std::move(documents)) {}

TCanExecuteResult TSaveSelectionCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                    const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TSaveSelectionCommandParameter>(parameter);
  if (!data || !values || !IsSelectionAddMode(values->Mode)) return TCanExecuteResult::InvalidParameter;
  if (values->DstDocument == NoDocumentID || values->SelectionsIndex < -1) return TCanExecuteResult::NotSupported;
  const TDocumentData* destination = DocumentDataOf(FindDocumentOrActive(*FDocuments, values->DstDocument));
  if (!destination) return TCanExecuteResult::NotSupported;
  // With three saved selections, -1 to 2 pass and 3 is refused; with none, just -1 passes.
  if (values->SelectionsIndex >= destination->Selections().Count()) return TCanExecuteResult::InvalidParameter;
  // Twice the mask's size: a mask of 1,000,000 bytes asks for 2,000,000. Without a live selection
  // the estimate is 0.
  const int64_t estimate = data->Selection().IsPresent() ? BitmapBytes(data->Selection().Mask()) * 2 : 0;
  if (!IsVirtualMemoryOk(*FCheck, estimate)) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TSaveSelectionCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  TDocumentData* source = DocumentDataOf(document);
  auto* values = ParameterAs<TSaveSelectionCommandParameter>(parameter);
  if (!source || !values) return false;
  TDocumentData* destination = DocumentDataOf(FindDocumentOrActive(*FDocuments, values->DstDocument));
  if (!destination) return false;
  // Read before the save, because the record of a new item needs the index that was active until
  // then.
  const int32_t previousActive = destination->Selections().ActiveIndex();
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  const QString caption = QStringLiteral("Save selection");
  // Combining changes the existing item, so its properties, its data and the active selection are
  // pushed while they still hold their old state. A null history item skips the recording, but the
  // save goes ahead.
  if (values->SelectionsIndex != -1) {
    TCommandHistoryEntry entry(*destination, *FLocalization, caption);
    if (THistoryItem* item = entry.Item()) {
      const TSelectionItem* target = destination->Selections().Get(values->SelectionsIndex);
      item->ActiveSelection().Push(destination);
      item->SelectionsProperties().Push(target);
      item->SelectionsData().Push(target);
    }
  }
  if (!TSelectionSaver(*source).SaveTo(destination, values->SelectionsIndex, values->Name, values->Mode)) return false;
  // A new item can be recorded only once SaveTo has made it. It is taken from Active(), so this
  // step counts on SaveTo leaving the new item active.
  if (values->SelectionsIndex == -1) {
    TCommandHistoryEntry entry(*destination, *FLocalization, caption);
    if (THistoryItem* item = entry.Item())
      PushSelectionsCreation(*item, *destination, *destination->Selections().Active(), previousActive);
  }
  // The destination is marked, not the source: its list of saved selections is what changed.
  destination->SetModified(true);
  return true;
}

void TSaveSelectionCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterSaveSelectionCommand() {
  RegisterCommand<TSaveSelectionCommand, TSaveSelectionCommandParameter>(TCommandName::SaveSelection);
}
