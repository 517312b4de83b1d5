/*
 * Takes one snapshot of the open documents at construction and answers later questions from it:
 * which document is chosen, what its saved selections are and which command parameter follows.
 * Only names and ids are kept, so each query looks the chosen document up again through the
 * service and reads its selections as they are then. The load and save models add the step from a
 * list item to a command parameter.
 */
#include "ui/dialogs/models/Velmira.SavedSelections.Model.h"

#include "commands/Velmira.Command.LoadSelection.h"
#include "commands/Velmira.Command.SaveSelection.h"
#include "core/Core.Common.h"
#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "document/Core.DocumentData.Statistics.h"
#include "document/Core.Selections.h"

#include <QFileInfo>

TSavedSelectionsModel::TSavedSelectionsModel(std::shared_ptr<IDocuments> documents)
    : FDocumentsService(std::move(documents)) {
  const std::shared_ptr<IDocument> active = FDocumentsService ? FDocumentsService->GetActive() : nullptr;
  // Leaving here keeps the list empty and FDocumentIndex at -1, the state in which ChosenData
  // gives null.
  if (!active || !active->Data())
    return;
  const TDocumentData& data = *active->Data();
  FActiveID = active->ID();
  FLiveSelection = data.Selection().IsPresent();
  FDocuments.push_back({QFileInfo(data.FileName()).fileName(), FActiveID});
  for (const std::shared_ptr<IDocument>& other : FDocumentsService->GetAll()) {
    if (!other || other == active || !other->Data())
      continue;
    const TDocumentData& candidate = *other->Data();
    if (candidate.Width() == data.Width() && candidate.Height() == data.Height() &&
        candidate.Selections().Count() > 0)
      FDocuments.push_back({QFileInfo(candidate.FileName()).fileName(), other->ID()});
  }
  FDocumentIndex = 0;
}

TDocumentData* TSavedSelectionsModel::ChosenData() const {
  if (FDocumentIndex < 0 || FDocumentIndex >= int32_t(FDocuments.size()))
    return nullptr;
  // A valid index implies a filled list, which the constructor builds only with a service, so the
  // service needs no null check here. The result is borrowed: this shared_ptr ends with the call.
  const std::shared_ptr<IDocument> document = FDocumentsService->Get(FDocuments[size_t(FDocumentIndex)].ID);
  return document ? document->Data() : nullptr;
}

QStringList TSavedSelectionsModel::SelectionNames() const {
  QStringList names;
  if (const TDocumentData* data = ChosenData())
    for (int32_t i = 0; i < data->Selections().Count(); ++i)
      names.append(data->Selections().Get(i)->Name());
  return names;
}

int32_t TSavedSelectionsModel::ActiveSelectionIndex() const {
  const TDocumentData* data = ChosenData();
  if (!data)
    return -1;
  const int32_t active = data->Selections().ActiveIndex();
  // An index past the end counts as no active selection.
  return active >= 0 && active < data->Selections().Count() ? active : -1;
}

void TSavedSelectionsModel::SetDocumentIndex(int32_t index) {
  // With 3 documents, 3 and -5 both become -1, and SelectionNames is then empty.
  FDocumentIndex = index >= 0 && index < int32_t(FDocuments.size()) ? index : -1;
}

int32_t TSavedSelectionsModel::DocumentParameter() const {
  // Without a valid choice the command is pointed at the active document too.
  if (FDocumentIndex < 0 || FDocumentIndex >= int32_t(FDocuments.size()))
    return SelectionCommandActiveDocument;
  const int32_t id = FDocuments[size_t(FDocumentIndex)].ID;
  return id == FActiveID ? SelectionCommandActiveDocument : id;
}

TCommandParameterPtr TLoadSelectionModel::Parameter(int32_t selectionIndex, TZTKSelectionAddMode mode,
                                                    bool invert) const {
  return std::make_shared<TLoadSelectionCommandParameter>(DocumentParameter(), selectionIndex < 0 ? -1 : selectionIndex,
                                                          mode, invert);
}

QStringList TSaveSelectionModel::DestinationNames(const TFormTexts& _) const {
  QStringList names = SelectionNames();
  // This has to stay the last item: Destination recognises it by an index equal to the number of
  // saved selections.
  names.append(_("New"));
  return names;
}

int32_t TSaveSelectionModel::FirstDestination() const {
  const int32_t active = ActiveSelectionIndex();
  // With saved selections but none active, item 0 is the first saved one, not "New".
  return active < 0 ? 0 : active;
}

int32_t TSaveSelectionModel::Destination(int32_t itemIndex) const {
  // With 2 saved selections, items 0 and 1 stay as they are and item 2, "New", gives -1.
  return itemIndex < 0 || itemIndex >= int32_t(SelectionNames().size()) ? -1 : itemIndex;
}

QString TSaveSelectionModel::NameFor(const QString& typed, const TFormTexts& _) const {
  const QString name = ValidFileName(typed);
  if (!name.isEmpty())
    return name;
  const TDocumentData* data = ChosenData();
  // Widened before the addition, so that a counter at the int32_t maximum does not overflow.
  // Without a document the number is 1.
  const int64_t next = int64_t(data ? data->Statistics().SelectionCount() : 0) + 1;
  return TFormTexts::Fill(_("Selection %d"), {QString::number(next)});
}

TCommandParameterPtr TSaveSelectionModel::Parameter(int32_t itemIndex, const QString& typed,
                                                    TZTKSelectionAddMode mode, const TFormTexts& _) const {
  return std::make_shared<TSaveSelectionCommandParameter>(DocumentParameter(), Destination(itemIndex),
                                                          NameFor(typed, _), mode);
}
