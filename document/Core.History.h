#pragma once
// A document's undo history: a fixed number of entries with a current position. Whoever
// changes the document opens an entry, records into its item the state of what it is about to
// change, changes it and closes the entry. Undo restores the recorded states of the entries
// stepped over. Undoing an entry that holds nothing but pixel records keeps the tiles it puts
// back, which its redo maps again, as undo does; redo of any other entry restores a snapshot of
// the newest state, gathered while undoing, and then undoes down to the target, so every entry
// records only states from before its change. New entries, clearing and every step are
// recorded in the document's change set.

#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TDocumentData;

// The tool that made an entry; the history palette draws its icon by it.
enum class THistoryEntryKind : uint8_t {
  Default,
  BrushTool,
  MoveTool,
  SelectionTool,
  GradientTool,
  ShapeTool,
  TextTool,
  LassoTool,
  PaintBucketTool,
  MagicWandTool,
  CropTool,
  EraserTool,
  StampTool,
  TransformTool,
  PersGridTool,
};

class THistoryEntry {
public:
  THistoryEntry(const QString& caption, THistoryEntryKind kind) : FCaption(caption), FKind(kind) {}

  const QString& Caption() const { return FCaption; }
  THistoryEntryKind Kind() const { return FKind; }
  // Null for the entries Start and Clear make.
  THistoryItem* HistoryItem() const { return FHistoryItem.get(); }
  void SetHistoryItem(std::unique_ptr<THistoryItem> value) { FHistoryItem = std::move(value); }
  // While the entry is undone: the pixels its undo replaced, which its redo puts back. Null
  // where the redo goes through the history's snapshot.
  THistoryItem* RedoItem() const { return FRedoItem.get(); }
  void SetRedoItem(std::unique_ptr<THistoryItem> value) { FRedoItem = std::move(value); }
  // For callers only; the history never reads it.
  bool Saved() const { return FSaved; }
  void SetSaved(bool value) { FSaved = value; }

private:
  QString FCaption;
  THistoryEntryKind FKind;
  std::unique_ptr<THistoryItem> FHistoryItem;
  std::unique_ptr<THistoryItem> FRedoItem;
  bool FSaved = false;
};

class THistory {
public:
  // A capacity of 0 or below keeps no entries at all.
  THistory(TDocumentData& document, int32_t itemsCount);
  ~THistory();
  THistory(const THistory&) = delete;
  THistory& operator=(const THistory&) = delete;

  // Drops every entry and adds one without item. Refused while an entry is open.
  void Start(const QString& caption);
  // Opens a new entry with an empty item and answers it; null (nothing added) while an entry
  // is open or without capacity.
  THistoryItem* BeginAdd(const QString& caption, THistoryEntryKind kind);
  // The same with the caller's item, which the entry owns once added; when refused, the item
  // is handed back through historyItem.
  THistoryItem* BeginAdd(const QString& caption, THistoryEntryKind kind, std::unique_ptr<THistoryItem>& historyItem);
  void EndAdd();

  bool StepBack(THistoryItemRestoreOptions& options);
  bool StepForward(THistoryItemRestoreOptions& options);
  // Moves to index (clamped), undoing or redoing everything between; true when the position
  // changed. A failing restore passes its error on with the position at the last entry whose
  // state was reached completely.
  bool Step(int32_t index, THistoryItemRestoreOptions& options);
  // Keeps only the current state: one entry with the current caption and kind, no item.
  // Refused while an entry is open.
  void Clear();

  int32_t Capacity() const { return static_cast<int32_t>(FEntries.size()); }
  int32_t EntryIndex() const { return FEntryIndex; }
  int32_t EntryCount() const { return FEntryCount; }
  // Null for a slot without entry.
  THistoryEntry* Entries(int32_t index) const;
  const THistoryItem& Snapshot() const { return *FSnapshot; }
  bool IsOpen() const { return FUpdateCount != 0; }

private:
  void ResetEntries();
  THistoryItem* AddEntry(const QString& caption, THistoryEntryKind kind, std::unique_ptr<THistoryItem> item);
  void TakeSnapshot();
  void StepBackTo(int32_t from, int32_t to, THistoryItemRestoreOptions& options);
  void StepForwardTo(int32_t from, int32_t to, THistoryItemRestoreOptions& options);
  void RestoreEntry(int32_t index, THistoryItemRestoreOptions& options);
  bool CanRedoByItems(int32_t from, int32_t to) const;
  void RedoByItems(int32_t from, int32_t to, THistoryItemRestoreOptions& options);
  void ReleaseRedoItem(THistoryEntry& entry);

  TDocumentData& FDocument;
  std::vector<std::unique_ptr<THistoryEntry>> FEntries;
  int32_t FEntryIndex = -1;
  int32_t FEntryCount = 0;
  int32_t FUpdateCount = 0;
  std::unique_ptr<THistoryItem> FSnapshot;
  TRect FChangedArea;
  TPixelDataSpares FSpares;
};
