#include "document/Core.History.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.DocumentSnapshot.h"
#include "document/Core.History.Item.SelectionSnapshot.h"

#include <algorithm>

namespace {

// Pixels, with or without the active layer: what the redo of its own records can bring back.
bool IsStroke(const THistoryItem& item) {
  if (!item.HasData(THistoryItemData::PixelLayerData)) return false;
  for (int32_t i = 0; i < HistoryItemDataCount; ++i) {
    const auto kind = THistoryItemData(i);
    if (kind != THistoryItemData::PixelLayerData && kind != THistoryItemData::ActiveLayer && item.HasData(kind))
      return false;
  }
  return true;
}

}  // namespace

THistory::THistory(TDocumentData& document, int32_t itemsCount)
    : FDocument(document),
      FEntries(std::max(itemsCount, 0)),
      FSnapshot(std::make_unique<THistoryItem>()),
      // Spares come only from redo records given back, so they never outnumber the entries
      // that were undone at once.
      FSpares(std::max(itemsCount, 0)) {}

THistory::~THistory() = default;

THistoryEntry* THistory::Entries(int32_t index) const {
  if (index < 0 || index >= Capacity()) return nullptr;
  return FEntries[index].get();
}

void THistory::ResetEntries() {
  for (auto& entry : FEntries) entry.reset();
  FSpares.Clear();
  FEntryIndex = -1;
  FEntryCount = 0;
}

void THistory::Start(const QString& caption) {
  TLog<THistory>::Info("Creating new history (%s)", caption);
  // Dropping the entries now would free the item its caller is still filling.
  if (FUpdateCount != 0) {
    TLog<THistory>::Warning("Cannot start a new history while an entry is open");
    return;
  }
  ResetEntries();
  FSnapshot->Clear();
  FChangedArea = {};
  if (Capacity() > 0) AddEntry(caption, THistoryEntryKind::Default, nullptr);
  FDocument.Changes().Record(TDocumentChange::History);
}

THistoryItem* THistory::AddEntry(const QString& caption, THistoryEntryKind kind, std::unique_ptr<THistoryItem> item) {
  FSnapshot->Clear();
  if (FEntryIndex < FEntryCount - 1) {
    for (int32_t i = FEntryIndex + 1; i < Capacity(); ++i) FEntries[i].reset();
    FEntryCount = FEntryIndex + 1;
    TLog<THistory>::Warning("Fixing invalid entries count");
  }
  FEntryCount = std::min(FEntryCount + 1, Capacity());
  ++FEntryIndex;
  if (FEntryIndex > Capacity() - 1) {
    FEntryIndex = Capacity() - 1;
    // The oldest entry goes for good; the others move one slot down.
    std::rotate(FEntries.begin(), FEntries.begin() + 1, FEntries.end());
    FEntries.back().reset();
  }
  auto entry = std::make_unique<THistoryEntry>(caption, kind);
  entry->SetHistoryItem(std::move(item));
  FEntries[FEntryIndex] = std::move(entry);
  FDocument.Changes().Record(TDocumentChange::History);
  return FEntries[FEntryIndex]->HistoryItem();
}

THistoryItem* THistory::BeginAdd(const QString& caption, THistoryEntryKind kind) {
  TLog<THistory>::Verbose("Adding new default item: %s", caption);
  if (FUpdateCount != 0 || Capacity() == 0) return nullptr;
  THistoryItem* item = AddEntry(caption, kind, std::make_unique<THistoryItem>());
  ++FUpdateCount;
  return item;
}

THistoryItem* THistory::BeginAdd(const QString& caption, THistoryEntryKind kind,
                                 std::unique_ptr<THistoryItem>& historyItem) {
  TLog<THistory>::Verbose("Adding new custom item: %s", caption);
  if (FUpdateCount != 0 || Capacity() == 0) return nullptr;
  THistoryItem* item = AddEntry(caption, kind, std::move(historyItem));
  ++FUpdateCount;
  return item;
}

void THistory::EndAdd() {
  TLog<THistory>::Verbose("Finished adding item");
  if (FUpdateCount <= 0) TLog<THistory>::Error("Unparied EndUpdate");
  FUpdateCount = std::max(FUpdateCount - 1, 0);
}

bool THistory::StepBack(THistoryItemRestoreOptions& options) {
  options.Reset();
  return FEntryIndex - 1 >= 0 && Step(FEntryIndex - 1, options);
}

bool THistory::StepForward(THistoryItemRestoreOptions& options) {
  options.Reset();
  return FEntryIndex + 1 < FEntryCount && Step(FEntryIndex + 1, options);
}

bool THistory::Step(int32_t index, THistoryItemRestoreOptions& options) {
  options.Reset();
  if (index == FEntryIndex) return false;
  const int32_t from = FEntryIndex;
  const int32_t to = std::clamp(index, 0, std::max(FEntryCount - 1, 0));
  if (to == from || FEntryCount == 0) {
    TLog<THistory>::Warning("Invalid index to step to");
    return false;
  }
  if (to < from)
    StepBackTo(from, to, options);
  else
    StepForwardTo(from, to, options);
  FDocument.Changes().Record(TDocumentChange::History);
  FDocument.Changes().RecordRestore(options);
  return true;
}

void THistory::RestoreEntry(int32_t index, THistoryItemRestoreOptions& options) {
  THistoryEntry* entry = FEntries[index].get();
  if (entry == nullptr || entry->HistoryItem() == nullptr) return;
  THistoryItem& item = *entry->HistoryItem();
  ReleaseRedoItem(*entry);
  // A stroke's redo maps back the tiles its undo replaces, and makes the layer active that
  // was: the tiles are shared, not copied, and hold as much as the entry's own record held
  // before the undo.
  std::unique_ptr<THistoryItem> redo;
  if (IsStroke(item)) {
    redo = std::make_unique<THistoryItem>();
    if (item.HasData(THistoryItemData::ActiveLayer) && FDocument.Layer().Active() != nullptr)
      redo->ActiveLayer().Push(FDocument);
    THistoryItemPixelLayerDataData& pixels = redo->PixelLayerData();
    pixels.SetPopDirections({TRestoreDirection::Forward});
    if (!item.PixelLayerData().PushForRedo(FDocument, pixels, FSpares)) redo.reset();
  }
  item.Restore(FDocument, FSnapshot.get(), TRestoreDirection::Back);
  entry->SetRedoItem(std::move(redo));
  options.Append(item.RestoreOptions());
}

void THistory::StepBackTo(int32_t from, int32_t to, THistoryItemRestoreOptions& options) {
  TLog<THistory>::Info("Stepping backwards");
  TakeSnapshot();
  // The position follows each entry as soon as its state is fully back, so that a failing
  // restore leaves it at the last state reached.
  try {
    for (int32_t i = from; i > to; --i) {
      RestoreEntry(i, options);
      FEntryIndex = i - 1;
    }
  } catch (...) {
    FChangedArea = UnionArea(FChangedArea, options.Area);
    throw;
  }
  FChangedArea = UnionArea(FChangedArea, options.Area);
}

void THistory::ReleaseRedoItem(THistoryEntry& entry) {
  if (THistoryItem* redo = entry.RedoItem()) redo->PixelLayerData().ReleaseTo(FSpares);
  entry.SetRedoItem(nullptr);
}

bool THistory::CanRedoByItems(int32_t from, int32_t to) const {
  for (int32_t i = from + 1; i <= to; ++i) {
    const THistoryEntry* entry = FEntries[i].get();
    if (entry == nullptr || (entry->HistoryItem() != nullptr && entry->RedoItem() == nullptr)) return false;
  }
  return true;
}

void THistory::RedoByItems(int32_t from, int32_t to, THistoryItemRestoreOptions& options) {
  for (int32_t i = from + 1; i <= to; ++i) {
    THistoryEntry& entry = *FEntries[i];
    if (THistoryItem* redo = entry.RedoItem()) {
      redo->Restore(FDocument, nullptr, TRestoreDirection::Forward);
      options.Append(redo->RestoreOptions());
    }
    // The entry's tiles are the layer's again; its next undo records them anew.
    ReleaseRedoItem(entry);
    FEntryIndex = i;
  }
}

void THistory::StepForwardTo(int32_t from, int32_t to, THistoryItemRestoreOptions& options) {
  TLog<THistory>::Info("Stepping forward");
  // Several steps up to the newest state cost one restore of the snapshot.
  const bool toNewest = to == FEntryCount - 1 && to - from > 1;
  if (!toNewest && CanRedoByItems(from, to)) {
    RedoByItems(from, to, options);
    return;
  }
  // Entries up to the target are done again: tiles kept for their redo would only hold memory.
  for (int32_t i = from + 1; i <= to; ++i)
    if (FEntries[i]) ReleaseRedoItem(*FEntries[i]);
  FSnapshot->Restore(FDocument, nullptr, TRestoreDirection::Forward);
  options.Append(FSnapshot->RestoreOptions());
  options.Area = FChangedArea;
  // The document now holds the newest state.
  FEntryIndex = FEntryCount - 1;
  for (int32_t i = FEntryCount - 1; i > to; --i) {
    RestoreEntry(i, options);
    FEntryIndex = i - 1;
  }
}

void THistory::TakeSnapshot() {
  if (!FSnapshot->HasData(THistoryItemData::DocumentSnapshot)) {
    THistoryItemDocumentSnapshotData& shot = FSnapshot->DocumentSnapshot();
    shot.SetPopDirections({TRestoreDirection::Forward});
    shot.Push(FDocument);
    FChangedArea = {};
  }
  if (!FSnapshot->HasData(THistoryItemData::SelectionSnapshot)) {
    THistoryItemSelectionSnapshotData& shot = FSnapshot->SelectionSnapshot();
    shot.SetPopDirections({TRestoreDirection::Forward});
    shot.Push(FDocument);
  }
}

void THistory::Clear() {
  TLog<THistory>::Verbose("Clearing items");
  if (FUpdateCount != 0) {
    TLog<THistory>::Warning("Cannot clear the history while an entry is open");
    return;
  }
  THistoryEntry* current = Entries(FEntryIndex);
  if (current == nullptr) {
    TLog<THistory>::Warning("No current entry to keep");
    return;
  }
  const QString caption = current->Caption();
  const THistoryEntryKind kind = current->Kind();
  ResetEntries();
  AddEntry(caption, kind, nullptr);
}
