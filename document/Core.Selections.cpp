/*
 * Keeps the saved selections in an ordered list that owns its items, with one of them active by
 * index. New and restored items both enter through Adopt, which ties the item to the list; from
 * then on its changes reach the document's change set through RecordChange. Active changes go
 * through SetActiveIndex, which keeps the index inside the list. Items are held by pointer, so a
 * TSelectionItem pointer survives insertions and ends with Delete or Clear.
 */
#include "document/Core.Selections.h"

#include "document/Core.DocumentData.Changes.h"
#include "document/Core.DocumentData.Statistics.h"
#include "engine/ZTK.Document.h"

#include <algorithm>
#include <atomic>

namespace {

// Process-wide, so that history records name a saved selection across documents.
std::atomic<int32_t> SelectionIDCounter{0};

}  // namespace

TSelectionItem::TSelectionItem(int32_t id) : FID(id), FMask(std::make_unique<TZTKBitmap>()) {
  FMask->SetFillColor({0, 0, 0, 0});
}

void TSelectionItem::RecordChange(TDocumentChange kind) const {
  // An item has no owner until Adopt sets it, so changes made before that go unrecorded.
  if (FOwner != nullptr) FOwner->RecordChange(kind, FID);
}

void TSelectionItem::SetName(const QString& value) {
  if (value == FName) return;
  FName = value;
  RecordChange(TDocumentChange::SavedSelectionProperties);
}

// Pixels aren't compared with an earlier state, so a call on an owned item reports a change even
// if the values came out equal.
void TSelectionItem::MaskChanged() { RecordChange(TDocumentChange::SavedSelectionPixels); }

void TSelectionItem::SetLocation(const TRect& value) {
  if (value == FLocation) return;
  FLocation = value;
  RecordChange(TDocumentChange::SavedSelectionProperties);
}

TSelections::TSelections(TZTKDocument& document, TDocumentDataStatistics& statistics)
    : FDocument(document), FStatistics(statistics) {}

// Clear records deletions through FDocument, so the document must outlive this list.
TSelections::~TSelections() {
  Clear();
}

void TSelections::RecordChange(TDocumentChange kind, int32_t id) const {
  // A document may have no change set; the change is then dropped.
  if (TDocumentDataChanges* changes = DocumentChangesOf(FDocument)) changes->Record(kind, id);
}

void TSelections::RecordChange(TDocumentChange kind) const {
  if (TDocumentDataChanges* changes = DocumentChangesOf(FDocument)) changes->Record(kind);
}

// The index must lie in 0 .. Count, where Count appends. The owner is set first and the addition
// is recorded once the item is in the list.
TSelectionItem* TSelections::Adopt(std::unique_ptr<TSelectionItem> item, int32_t index) {
  item->FOwner = this;
  TSelectionItem* adopted = FItems.insert(FItems.begin() + index, std::move(item))->get();
  RecordChange(TDocumentChange::SavedSelectionAdded, adopted->ID());
  return adopted;
}

TSelectionItem* TSelections::AddNew() {
  // fetch_add answers the value before the increment, so the first ID is 0, and two threads can't
  // draw the same one.
  TSelectionItem* item = Adopt(std::make_unique<TSelectionItem>(SelectionIDCounter.fetch_add(1)), Count());
  // Deletions don't lower this count.
  ++FNewCount;
  FStatistics.Increment(TStatisticsEntry::SelectionCount);
  SetActiveIndex(Count() - 1);
  return item;
}

TSelectionItem* TSelections::Add(const QString& name, const TZTKBitmap& mask, const TRect& location) {
  TSelectionItem* item = AddNew();
  // The item is already in the list, so a name or location that differs from the default is
  // recorded after the addition.
  item->SetName(name);
  item->Mask().Assign(&mask);
  item->SetLocation(location);
  return item;
}

TSelectionItem* TSelections::Add(const QString& name, const TRect& location) {
  // Checked before AddNew so that a single item is made; the name isn't used on this path.
  if (location.Width() == 0 || location.Height() == 0) return Add();
  TSelectionItem* item = AddNew();
  item->SetName(name);
  item->Mask().SetSize(location.Width(), location.Height(),
                       TZTKDocument::AdjustColorFormat(FDocument.ColorMode(), TZTKColorFormat::Gray8));
  item->SetLocation(location);
  return item;
}

TSelectionItem* TSelections::Add() {
  return AddNew();
}

TSelectionItem* TSelections::Add(int32_t id, int32_t index) {
  // The ID isn't compared with those in the list, so the caller must pass one that is free: a
  // search by ID stops at the first match.
  return Adopt(std::make_unique<TSelectionItem>(id), std::clamp(index, 0, Count()));
}

TSelectionItem* TSelections::Get(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return FItems[std::size_t(index)].get();
}

TSelectionItem* TSelections::GetByID(int32_t selectionID) const {
  // An unknown ID gives -1, which Get turns into null.
  return Get(IndexOf(selectionID));
}

int32_t TSelections::IndexOf(const TSelectionItem* item) const {
  const auto found = std::find_if(FItems.begin(), FItems.end(), [&](const auto& entry) { return entry.get() == item; });
  return found == FItems.end() ? -1 : int32_t(found - FItems.begin());
}

int32_t TSelections::IndexOf(int32_t id) const {
  const auto found = std::find_if(FItems.begin(), FItems.end(), [&](const auto& entry) { return entry->ID() == id; });
  return found == FItems.end() ? -1 : int32_t(found - FItems.begin());
}

bool TSelections::Delete(int32_t index) {
  if (Get(index) == nullptr) return false;
  const int32_t active = ActiveIndex();
  // Erasing destroys the item, so its ID is recorded first.
  RecordChange(TDocumentChange::SavedSelectionDeleted, Get(index)->ID());
  FItems.erase(FItems.begin() + index);
  // With three items and the last one active, deleting it activates 2 - 1 = 1. Deleting the sole
  // item passes -1, which stays -1 for the empty list.
  SetActiveIndex(active - 1);
  return true;
}

void TSelections::Clear() {
  // The IDs are read while the items still exist.
  for (const std::unique_ptr<TSelectionItem>& item : FItems)
    RecordChange(TDocumentChange::SavedSelectionDeleted, item->ID());
  FItems.clear();
  SetActiveIndex(-1);
}

int32_t TSelections::ActiveIndex() const {
  // Right after an erase empties the list, FActive still holds the old index; this check hides it.
  return FItems.empty() ? -1 : FActive;
}

void TSelections::SetActiveIndex(int32_t value) {
  // Items are compared, not indexes, so choosing the active item again records nothing. In a list
  // of three, 7 becomes 2 and -4 becomes 0.
  const TSelectionItem* before = Active();
  // The lower bound first: an empty list stores -1.
  FActive = std::min(std::max(value, 0), Count() - 1);
  if (Active() != before) RecordChange(TDocumentChange::ActiveSavedSelection);
}

TSelectionItem* TSelections::Active() const {
  return Get(ActiveIndex());
}

void TSelections::SetActive(const TSelectionItem* value) {
  const int32_t index = IndexOf(value);
  if (index >= 0) SetActiveIndex(index);
}
