#pragma once
// A document's saved selections: named copies of masks, each with an ID that no other saved
// selection of this run has, its own mask and its place in the document. Additions, deletions
// and a new active item are recorded in the document's change set.

#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.Types.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TDocumentDataStatistics;
class TSelections;
class TZTKDocument;
enum class TDocumentChange : uint8_t;

// Changes of an item that belongs to a document's list are recorded in the document's change set.
class TSelectionItem {
public:
  // An empty mask whose unpainted pixels are unselected.
  explicit TSelectionItem(int32_t id);

  int32_t ID() const { return FID; }
  const QString& Name() const { return FName; }
  void SetName(const QString& value);
  TZTKBitmap& Mask() const { return *FMask; }
  // Records that the mask's pixels changed; called by whoever writes them.
  void MaskChanged();
  // Document pixels.
  const TRect& Location() const { return FLocation; }
  void SetLocation(const TRect& value);

private:
  friend class TSelections;
  void RecordChange(TDocumentChange kind) const;

  TSelections* FOwner = nullptr;
  int32_t FID;
  QString FName;
  std::unique_ptr<TZTKBitmap> FMask;
  TRect FLocation;
};

class TSelections {
public:
  TSelections(TZTKDocument& document, TDocumentDataStatistics& statistics);
  ~TSelections();

  // Every Add without an ID takes a new ID, appends the item, makes it active and counts it.
  // A copy of mask (tiles shared copy-on-write).
  TSelectionItem* Add(const QString& name, const TZTKBitmap& mask, const TRect& location);
  // An unselected mask of the location's size in the document's gray format; an empty
  // location gives the same as Add().
  TSelectionItem* Add(const QString& name, const TRect& location);
  TSelectionItem* Add();
  // Puts an item with a known ID back at index (clamped), as undo does: nothing is counted
  // and the active item stays.
  TSelectionItem* Add(int32_t id, int32_t index);

  // Null outside 0 .. Count - 1.
  TSelectionItem* Get(int32_t index) const;
  TSelectionItem* Items(int32_t index) const { return Get(index); }
  TSelectionItem* GetByID(int32_t selectionID) const;
  int32_t IndexOf(const TSelectionItem* item) const;
  int32_t IndexOf(int32_t id) const;
  // False outside the list; otherwise the previous item becomes active.
  bool Delete(int32_t index);
  void Clear();

  int32_t Count() const { return int32_t(FItems.size()); }
  // Items added with a new ID in this document.
  int32_t NewCount() const { return FNewCount; }
  // -1 without items.
  int32_t ActiveIndex() const;
  // Clamped into the list.
  void SetActiveIndex(int32_t value);
  TSelectionItem* Active() const;
  // An item of another list, or null, is ignored.
  void SetActive(const TSelectionItem* value);

private:
  friend class TSelectionItem;
  TSelectionItem* AddNew();
  TSelectionItem* Adopt(std::unique_ptr<TSelectionItem> item, int32_t index);
  void RecordChange(TDocumentChange kind, int32_t id) const;
  void RecordChange(TDocumentChange kind) const;

  TZTKDocument& FDocument;
  TDocumentDataStatistics& FStatistics;
  std::vector<std::unique_ptr<TSelectionItem>> FItems;
  int32_t FActive = -1;
  int32_t FNewCount = 0;
};
