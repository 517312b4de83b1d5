#pragma once
// What one history entry recorded: at most one data object per kind of data, created on first
// access, each putting its recorded state back into the document on undo and redo and
// reporting what the views must refresh. The history's snapshot item is made of the same kinds.

#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.Types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class TDocumentData;
class THistoryItem;
class THistoryItemActiveLayerData;
class THistoryItemLayerPropertiesData;
class THistoryItemPixelLayerDataData;
class THistoryItemLayerCreationData;
class THistoryItemGroupLayerDataData;
class THistoryItemTextLayerDataData;
class THistoryItemLayerDeletionData;
class THistoryItemLayerArrangementData;
class THistoryItemDocumentSnapshotData;
class THistoryItemSelectionSnapshotData;
class THistoryItemSelectionCreationData;
class THistoryItemSelectionDeletionData;
class THistoryItemSelectionDataData;
class THistoryItemActiveSelectionData;
class THistoryItemSelectionsPropertiesData;
class THistoryItemSelectionsDataData;
class THistoryItemSelectionsCreationData;
class THistoryItemSelectionsDeletionData;
class THistoryItemColorModeData;
class THistoryItemImpastoPropertiesData;
class THistoryItemGuideDataData;
class THistoryItemGuideCreationData;
class THistoryItemGuideSnapshotData;
class THistoryItemGuideClearData;
class THistoryItemPersGridPropertiesData;

// The kinds of recorded data; the order is the table's and fixed.
enum class THistoryItemData : uint8_t {
  ActiveLayer,
  LayerProperties,
  PixelLayerData,
  LayerCreation,
  GroupLayerData,
  TextLayerData,
  LayerDeletion,
  LayerArrangement,
  DocumentSnapshot,
  SelectionSnapshot,
  ActiveSelection,
  SelectionsProperties,
  SelectionsData,
  SelectionsCreation,
  SelectionsDeletion,
  SelectionCreation,
  SelectionDeletion,
  SelectionData,
  ColorMode,
  ImpastoProperties,
  GuideData,
  GuideCreation,
  GuideSnapshot,
  GuideClear,
  PersGridProperties,  // the last kind: the count below follows it
};
inline constexpr int32_t HistoryItemDataCount = static_cast<int32_t>(THistoryItemData::PersGridProperties) + 1;

// The kind's name as the class names it (ActiveLayer .. PersGridProperties).
QString HistoryItemDataName(THistoryItemData kind);

enum class TRestoreDirection : uint8_t { Back, Forward };
using TRestoreDirections = TZTKEnumSet<TRestoreDirection>;

enum class TRestoreOptionsFlag : uint8_t { Invalidate, UpdateViewport, Resize };
using TRestoreOptionsFlags = TZTKEnumSet<TRestoreOptionsFlag>;

enum class TRestoreRepaintMode : uint8_t { Repaint, Invalidate };

// What a restore reports for refreshing the views. Flags are only ever switched on.
struct THistoryItemRestoreOptions {
  TRect Area;
  TRestoreRepaintMode RepaintMode = TRestoreRepaintMode::Repaint;
  bool UpdateViewport = false;
  bool UpdateSize = false;

  void Reset() { *this = {}; }
  // Grows Area by a non-empty area and switches on the flags' settings.
  void Update(const TRect& newArea, TRestoreOptionsFlags flags);
  void Append(const THistoryItemRestoreOptions& options);
};

// The smallest rectangle holding both; an empty one counts as nothing.
TRect UnionArea(const TRect& a, const TRect& b);

// One kind of recorded data inside an item.
class THistoryItemCustomData {
public:
  explicit THistoryItemCustomData(THistoryItem& historyItem) : FHistoryItem(historyItem) {}
  virtual ~THistoryItemCustomData() = default;
  THistoryItemCustomData(const THistoryItemCustomData&) = delete;
  THistoryItemCustomData& operator=(const THistoryItemCustomData&) = delete;

  virtual bool HasData() const = 0;
  // Forgets the records and gives back what they own.
  virtual void Clear() = 0;
  // Applies the records; with a snapshot, first copies there the current state of every
  // object it is about to overwrite, unless the snapshot already holds that object.
  virtual void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) = 0;

protected:
  void UpdateRestoreOptions(const TRect& area, TRestoreOptionsFlags flags);

  THistoryItem& FHistoryItem;
};

// A kind that applies its records only in the directions it is told: a caller recording an
// object it just created applies it on redo only, one it is about to delete on undo only.
class THistoryItemDirectedData : public THistoryItemCustomData {
public:
  TRestoreDirections PopDirections() const { return FPopDirections; }
  void SetPopDirections(TRestoreDirections value) { FPopDirections = value; }

protected:
  using THistoryItemCustomData::THistoryItemCustomData;

  TRestoreDirections FPopDirections{TRestoreDirection::Back, TRestoreDirection::Forward};
};

class THistoryItem {
public:
  THistoryItem();
  ~THistoryItem();
  THistoryItem(const THistoryItem&) = delete;
  THistoryItem& operator=(const THistoryItem&) = delete;

  // The kind's object, made on first access.
  THistoryItemCustomData& GetData(THistoryItemData kind);
  // Whether the kind exists here and holds records; creates nothing.
  bool HasData(THistoryItemData kind) const;
  // Empties every kind; the objects stay.
  void Clear();
  // Resets RestoreOptions, then restores the kinds present in the fixed order of direction.
  void Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction);

  THistoryItemRestoreOptions& RestoreOptions() { return FRestoreOptions; }
  const THistoryItemRestoreOptions& RestoreOptions() const { return FRestoreOptions; }

  THistoryItemActiveLayerData& ActiveLayer();
  THistoryItemLayerPropertiesData& LayerProperties();
  THistoryItemPixelLayerDataData& PixelLayerData();
  THistoryItemLayerCreationData& LayerCreation();
  THistoryItemGroupLayerDataData& GroupLayerData();
  THistoryItemTextLayerDataData& TextLayerData();
  THistoryItemLayerDeletionData& LayerDeletion();
  THistoryItemLayerArrangementData& LayerArrangement();
  THistoryItemDocumentSnapshotData& DocumentSnapshot();
  THistoryItemSelectionSnapshotData& SelectionSnapshot();
  THistoryItemSelectionCreationData& SelectionCreation();
  THistoryItemSelectionDeletionData& SelectionDeletion();
  THistoryItemSelectionDataData& SelectionData();
  THistoryItemActiveSelectionData& ActiveSelection();
  THistoryItemSelectionsPropertiesData& SelectionsProperties();
  THistoryItemSelectionsDataData& SelectionsData();
  THistoryItemSelectionsCreationData& SelectionsCreation();
  THistoryItemSelectionsDeletionData& SelectionsDeletion();
  THistoryItemColorModeData& ColorMode();
  THistoryItemImpastoPropertiesData& ImpastoProperties();
  THistoryItemGuideDataData& GuideData();
  THistoryItemGuideCreationData& GuideCreation();
  THistoryItemGuideSnapshotData& GuideSnapshot();
  THistoryItemGuideClearData& GuideClear();
  THistoryItemPersGridPropertiesData& PersGridProperties();

private:
  THistoryItemRestoreOptions FRestoreOptions;
  std::array<std::unique_ptr<THistoryItemCustomData>, HistoryItemDataCount> FData;
};
