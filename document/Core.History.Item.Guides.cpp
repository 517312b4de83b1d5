/*
 * Records the document's guides and restores them through three kinds of record that share one
 * snapshot. Whichever guide record is restored first saves the current list there, before it
 * alters anything. Undo of a changed count first brings the number of guides right, then the
 * position record writes the guides by index; on redo the snapshot puts back the complete list.
 */
#include "document/Core.History.Item.Guides.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

#include <algorithm>

namespace {

std::vector<TZTKGuideItem> ReadGuides(const TGridAccess& grid) {
  std::vector<TZTKGuideItem> guides;
  guides.reserve(size_t(grid.GuidesCount()));
  for (int32_t i = 0; i < grid.GuidesCount(); ++i) guides.push_back(grid.GetGuide(i));
  return guides;
}

// Fills the snapshot's guide list with the current guides unless it holds them already.
template <class TKind>
void PushSnapshot(TDocumentData& document, THistoryItem* snapshot, const char* message) {
  // A snapshot holding an empty list counts as filled. When a clearing is undone, the count record
  // saves the empty list, and the position record that follows must not replace it with the
  // placeholders added meanwhile.
  if (snapshot == nullptr || snapshot->HasData(THistoryItemData::GuideSnapshot)) return;
  TLog<TKind>::Verbose(message);
  snapshot->GuideSnapshot().Push(&document);
}

}  // namespace

// THistoryItemGuideDataData
// ============================================================================================

void THistoryItemGuideDataData::Push(const TDocumentData* document) {
  Clear();
  if (document == nullptr) {
    TLog<THistoryItemGuideDataData>::Warning("Invalid document pushed");
    return;
  }
  FItems = ReadGuides(document->Grid());
  TLog<THistoryItemGuideDataData>::Verbose("Pushing guide data");
}

void THistoryItemGuideDataData::Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection) {
  if (!HasData()) return;
  PushSnapshot<THistoryItemGuideDataData>(document, snapshot, "Restore: Pushing guide data to snapshot");
  {
    TZTKUpdateBracket update(document.Data());
    TGridAccess& grid = document.Grid();
    // Guides beyond the shorter list are neither added nor removed: the count kinds do that.
    const int32_t count = std::min(int32_t(FItems.size()), grid.GuidesCount());
    for (int32_t i = 0; i < count; ++i) grid.SetGuide(i, FItems[size_t(i)]);
  }
  UpdateRestoreOptions({}, {TRestoreOptionsFlag::UpdateViewport});
}

// THistoryItemGuideSnapshotData
// ============================================================================================

void THistoryItemGuideSnapshotData::Clear() {
  FItems.clear();
  FValid = false;
}

void THistoryItemGuideSnapshotData::Push(const TDocumentData* document) {
  Clear();
  if (document == nullptr) {
    TLog<THistoryItemGuideSnapshotData>::Warning("Invalid document pushed");
    return;
  }
  FItems = ReadGuides(document->Grid());
  FValid = true;
}

void THistoryItemGuideSnapshotData::Restore(TDocumentData& document, THistoryItem*, TRestoreDirection direction) {
  if (!HasData() || direction != TRestoreDirection::Forward) return;
  {
    TZTKUpdateBracket update(document.Data());
    TGridAccess& grid = document.Grid();
    // The list is rebuilt only when the counts differ; otherwise the guides are overwritten in
    // place.
    if (int32_t(FItems.size()) != grid.GuidesCount()) {
      grid.ClearGuides();
      for (const TZTKGuideItem& guide : FItems) grid.AddGuide(guide.Position, guide.Orientation);
    }
    // This also runs after a rebuild, because AddGuide was given only position and orientation
    // while SetGuide takes the whole recorded item.
    for (size_t i = 0; i < FItems.size(); ++i) grid.SetGuide(int32_t(i), FItems[i]);
  }
  UpdateRestoreOptions({}, {TRestoreOptionsFlag::UpdateViewport});
}

// THistoryItemGuideCountData
// ============================================================================================

void THistoryItemGuideCountData::Clear() {
  FCount = 0;
  FValid = false;
}

void THistoryItemGuideCountData::Push(const TDocumentData* document) {
  Clear();
  if (document == nullptr) {
    TLog<THistoryItemGuideCountData>::Warning("Invalid document pushed");
    return;
  }
  FCount = document->Grid().GuidesCount();
  // A count of 0 is a valid record, so a flag tells it from an empty one.
  FValid = true;
  TLog<THistoryItemGuideCountData>::Verbose("Pushing guides");
}

void THistoryItemGuideCountData::Restore(TDocumentData& document, THistoryItem* snapshot,
                                         TRestoreDirection direction) {
  if (!HasData() || direction == TRestoreDirection::Forward) return;
  // The list has to be saved before Pop adds or removes guides, or redo would bring back the wrong
  // one.
  PushSnapshot<THistoryItemGuideCountData>(document, snapshot, "Restore: Pushing guides to snapshot");
  {
    TZTKUpdateBracket update(document.Data());
    Pop(document);
  }
  UpdateRestoreOptions({}, {TRestoreOptionsFlag::UpdateViewport});
}

void THistoryItemGuideCreationData::Pop(TDocumentData& document) {
  TGridAccess& grid = document.Grid();
  // The entry's guide is gone already when something else emptied the list.
  if (grid.GuidesCount() == 0) {
    TLog<THistoryItemGuideCreationData>::Warning("No guide to remove");
    return;
  }
  // Deleting by position relies on the added guide still being the last in the list.
  grid.DeleteGuide(grid.GuidesCount() - 1);
}

void THistoryItemGuideClearData::Pop(TDocumentData& document) {
  TGridAccess& grid = document.Grid();
  grid.ClearGuides();
  // For a count of 3, three guides are added at position 0. The position record writes only as
  // many guides as the document has, so without these it would write none.
  for (int32_t i = 0; i < FCount; ++i) grid.AddGuide(0, TZTKGuideOrientation::Vertical);
}
