#include "document/Core.History.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.DocumentSnapshot.h"
#include "document/Core.History.Item.SelectionSnapshot.h"

#include <algorithm>

THistory::THistory(TDocumentData& document, int32_t itemsCount)
    : FDocument(document), FEntries(std::max(itemsCount, 0)), FSnapshot(std::make_unique<THistoryItem>()) {}

THistory::~THistory() = default;

THistoryEntry* THistory::Entries(int32_t index) const {
  if (index < 0 || index >= Capacity()) return nullptr;
  return FEntries[index].get();
}

void THistory::ResetEntries() {
  for (auto& entry : FEntries) entry.reset();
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
  item.Restore(FDocument, FSnapshot.get(), TRestoreDirection::Back);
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

void THistory::StepForwardTo(int32_t, int32_t to, THistoryItemRestoreOptions& options) {
  TLog<THistory>::Info("Stepping forward");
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
