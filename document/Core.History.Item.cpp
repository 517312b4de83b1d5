#include "document/Core.History.Item.h"

#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.ActiveSelection.h"
#include "document/Core.History.Item.ColorMode.h"
#include "document/Core.History.Item.DocumentSnapshot.h"
#include "document/Core.History.Item.GroupLayerData.h"
#include "document/Core.History.Item.Guides.h"
#include "document/Core.History.Item.ImpastoProperties.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerList.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PersGridProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.SelectionPresence.h"
#include "document/Core.History.Item.SelectionSnapshot.h"
#include "document/Core.History.Item.SelectionsData.h"
#include "document/Core.History.Item.SelectionsPresence.h"
#include "document/Core.History.Item.SelectionsProperties.h"
#include "document/Core.History.Item.TextLayerData.h"

#include <algorithm>
#include <initializer_list>

namespace {

using TDataFactory = std::unique_ptr<THistoryItemCustomData> (*)(THistoryItem&);

template <class T>
std::unique_ptr<THistoryItemCustomData> Make(THistoryItem& item) {
  return std::make_unique<T>(item);
}

struct TKindEntry {
  const char* Name;
  TDataFactory Factory;
};

// One entry per kind, in the kinds' order.
constexpr std::array<TKindEntry, HistoryItemDataCount> KindTable{{
    {"ActiveLayer", &Make<THistoryItemActiveLayerData>},
    {"LayerProperties", &Make<THistoryItemLayerPropertiesData>},
    {"PixelLayerData", &Make<THistoryItemPixelLayerDataData>},
    {"LayerCreation", &Make<THistoryItemLayerCreationData>},
    {"GroupLayerData", &Make<THistoryItemGroupLayerDataData>},
    {"TextLayerData", &Make<THistoryItemTextLayerDataData>},
    {"LayerDeletion", &Make<THistoryItemLayerDeletionData>},
    {"LayerArrangement", &Make<THistoryItemLayerArrangementData>},
    {"DocumentSnapshot", &Make<THistoryItemDocumentSnapshotData>},
    {"SelectionSnapshot", &Make<THistoryItemSelectionSnapshotData>},
    {"ActiveSelection", &Make<THistoryItemActiveSelectionData>},
    {"SelectionsProperties", &Make<THistoryItemSelectionsPropertiesData>},
    {"SelectionsData", &Make<THistoryItemSelectionsDataData>},
    {"SelectionsCreation", &Make<THistoryItemSelectionsCreationData>},
    {"SelectionsDeletion", &Make<THistoryItemSelectionsDeletionData>},
    {"SelectionCreation", &Make<THistoryItemSelectionCreationData>},
    {"SelectionDeletion", &Make<THistoryItemSelectionDeletionData>},
    {"SelectionData", &Make<THistoryItemSelectionDataData>},
    {"ColorMode", &Make<THistoryItemColorModeData>},
    {"ImpastoProperties", &Make<THistoryItemImpastoPropertiesData>},
    {"GuideData", &Make<THistoryItemGuideDataData>},
    {"GuideCreation", &Make<THistoryItemGuideCreationData>},
    {"GuideSnapshot", &Make<THistoryItemGuideSnapshotData>},
    {"GuideClear", &Make<THistoryItemGuideClearData>},
    {"PersGridProperties", &Make<THistoryItemPersGridPropertiesData>},
}};

using K = THistoryItemData;

// Kinds that bring objects back run before the data kinds, kinds that remove them after.
constexpr std::initializer_list<K> AlwaysFirst{K::ActiveLayer, K::ActiveSelection};
constexpr std::initializer_list<K> ForwardBefore{K::ColorMode, K::LayerCreation, K::SelectionsCreation,
                                                 K::SelectionCreation, K::GuideCreation};
constexpr std::initializer_list<K> BackBefore{K::ColorMode, K::LayerDeletion, K::SelectionsDeletion,
                                              K::SelectionDeletion, K::GuideClear};
constexpr std::initializer_list<K> DataKinds{
    K::LayerArrangement, K::LayerProperties,   K::PixelLayerData,    K::TextLayerData,  K::GroupLayerData,
    K::SelectionsProperties, K::SelectionsData, K::SelectionData,    K::ImpastoProperties, K::GuideData,
    K::DocumentSnapshot, K::SelectionSnapshot, K::GuideSnapshot,     K::PersGridProperties};
constexpr std::initializer_list<K> BackAfter{K::LayerCreation, K::SelectionsCreation, K::SelectionCreation,
                                             K::GuideCreation};
constexpr std::initializer_list<K> ForwardAfter{K::LayerDeletion, K::SelectionsDeletion, K::SelectionDeletion,
                                                K::GuideClear};

}  // namespace

QString HistoryItemDataName(THistoryItemData kind) {
  return QString::fromLatin1(KindTable[static_cast<size_t>(kind)].Name);
}

TRect UnionArea(const TRect& a, const TRect& b) {
  if (b.IsEmpty()) return a;
  if (a.IsEmpty()) return b;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

void THistoryItemRestoreOptions::Update(const TRect& newArea, TRestoreOptionsFlags flags) {
  Area = UnionArea(Area, newArea);
  if (flags.Contains(TRestoreOptionsFlag::Invalidate)) RepaintMode = TRestoreRepaintMode::Invalidate;
  if (flags.Contains(TRestoreOptionsFlag::UpdateViewport)) UpdateViewport = true;
  if (flags.Contains(TRestoreOptionsFlag::Resize)) UpdateSize = true;
}

void THistoryItemRestoreOptions::Append(const THistoryItemRestoreOptions& options) {
  TRestoreOptionsFlags flags;
  if (options.RepaintMode == TRestoreRepaintMode::Invalidate) flags.Include(TRestoreOptionsFlag::Invalidate);
  if (options.UpdateViewport) flags.Include(TRestoreOptionsFlag::UpdateViewport);
  if (options.UpdateSize) flags.Include(TRestoreOptionsFlag::Resize);
  Update(options.Area, flags);
}

void THistoryItemCustomData::UpdateRestoreOptions(const TRect& area, TRestoreOptionsFlags flags) {
  FHistoryItem.RestoreOptions().Update(area, flags);
}

THistoryItem::THistoryItem() = default;

THistoryItem::~THistoryItem() {
  Clear();
}

THistoryItemCustomData& THistoryItem::GetData(THistoryItemData kind) {
  auto& slot = FData[static_cast<size_t>(kind)];
  if (!slot) slot = KindTable[static_cast<size_t>(kind)].Factory(*this);
  return *slot;
}

bool THistoryItem::HasData(THistoryItemData kind) const {
  const auto& slot = FData[static_cast<size_t>(kind)];
  return slot && slot->HasData();
}

void THistoryItem::Clear() {
  for (auto& data : FData)
    if (data) data->Clear();
}

void THistoryItem::Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) {
  FRestoreOptions.Reset();
  const bool forward = direction == TRestoreDirection::Forward;
  auto run = [&](std::initializer_list<K> kinds) {
    for (K kind : kinds)
      if (HasData(kind)) FData[static_cast<size_t>(kind)]->Restore(document, snapshot, direction);
  };
  run(AlwaysFirst);
  run(forward ? ForwardBefore : BackBefore);
  run(DataKinds);
  run(forward ? ForwardAfter : BackAfter);
  run(AlwaysFirst);
}

THistoryItemActiveLayerData& THistoryItem::ActiveLayer() {
  return static_cast<THistoryItemActiveLayerData&>(GetData(THistoryItemData::ActiveLayer));
}

THistoryItemLayerPropertiesData& THistoryItem::LayerProperties() {
  return static_cast<THistoryItemLayerPropertiesData&>(GetData(THistoryItemData::LayerProperties));
}

THistoryItemLayerCreationData& THistoryItem::LayerCreation() {
  return static_cast<THistoryItemLayerCreationData&>(GetData(THistoryItemData::LayerCreation));
}

THistoryItemGroupLayerDataData& THistoryItem::GroupLayerData() {
  return static_cast<THistoryItemGroupLayerDataData&>(GetData(THistoryItemData::GroupLayerData));
}

THistoryItemTextLayerDataData& THistoryItem::TextLayerData() {
  return static_cast<THistoryItemTextLayerDataData&>(GetData(THistoryItemData::TextLayerData));
}

THistoryItemLayerDeletionData& THistoryItem::LayerDeletion() {
  return static_cast<THistoryItemLayerDeletionData&>(GetData(THistoryItemData::LayerDeletion));
}

THistoryItemLayerArrangementData& THistoryItem::LayerArrangement() {
  return static_cast<THistoryItemLayerArrangementData&>(GetData(THistoryItemData::LayerArrangement));
}

THistoryItemPixelLayerDataData& THistoryItem::PixelLayerData() {
  return static_cast<THistoryItemPixelLayerDataData&>(GetData(THistoryItemData::PixelLayerData));
}

THistoryItemDocumentSnapshotData& THistoryItem::DocumentSnapshot() {
  return static_cast<THistoryItemDocumentSnapshotData&>(GetData(THistoryItemData::DocumentSnapshot));
}

THistoryItemSelectionSnapshotData& THistoryItem::SelectionSnapshot() {
  return static_cast<THistoryItemSelectionSnapshotData&>(GetData(THistoryItemData::SelectionSnapshot));
}

THistoryItemSelectionCreationData& THistoryItem::SelectionCreation() {
  return static_cast<THistoryItemSelectionCreationData&>(GetData(THistoryItemData::SelectionCreation));
}

THistoryItemSelectionDeletionData& THistoryItem::SelectionDeletion() {
  return static_cast<THistoryItemSelectionDeletionData&>(GetData(THistoryItemData::SelectionDeletion));
}

THistoryItemSelectionDataData& THistoryItem::SelectionData() {
  return static_cast<THistoryItemSelectionDataData&>(GetData(THistoryItemData::SelectionData));
}

THistoryItemActiveSelectionData& THistoryItem::ActiveSelection() {
  return static_cast<THistoryItemActiveSelectionData&>(GetData(THistoryItemData::ActiveSelection));
}

THistoryItemSelectionsPropertiesData& THistoryItem::SelectionsProperties() {
  return static_cast<THistoryItemSelectionsPropertiesData&>(GetData(THistoryItemData::SelectionsProperties));
}

THistoryItemSelectionsDataData& THistoryItem::SelectionsData() {
  return static_cast<THistoryItemSelectionsDataData&>(GetData(THistoryItemData::SelectionsData));
}

THistoryItemSelectionsCreationData& THistoryItem::SelectionsCreation() {
  return static_cast<THistoryItemSelectionsCreationData&>(GetData(THistoryItemData::SelectionsCreation));
}

THistoryItemSelectionsDeletionData& THistoryItem::SelectionsDeletion() {
  return static_cast<THistoryItemSelectionsDeletionData&>(GetData(THistoryItemData::SelectionsDeletion));
}

THistoryItemColorModeData& THistoryItem::ColorMode() {
  return static_cast<THistoryItemColorModeData&>(GetData(THistoryItemData::ColorMode));
}

THistoryItemImpastoPropertiesData& THistoryItem::ImpastoProperties() {
  return static_cast<THistoryItemImpastoPropertiesData&>(GetData(THistoryItemData::ImpastoProperties));
}

THistoryItemGuideDataData& THistoryItem::GuideData() {
  return static_cast<THistoryItemGuideDataData&>(GetData(THistoryItemData::GuideData));
}

THistoryItemGuideCreationData& THistoryItem::GuideCreation() {
  return static_cast<THistoryItemGuideCreationData&>(GetData(THistoryItemData::GuideCreation));
}

THistoryItemGuideSnapshotData& THistoryItem::GuideSnapshot() {
  return static_cast<THistoryItemGuideSnapshotData&>(GetData(THistoryItemData::GuideSnapshot));
}

THistoryItemGuideClearData& THistoryItem::GuideClear() {
  return static_cast<THistoryItemGuideClearData&>(GetData(THistoryItemData::GuideClear));
}

THistoryItemPersGridPropertiesData& THistoryItem::PersGridProperties() {
  return static_cast<THistoryItemPersGridPropertiesData&>(GetData(THistoryItemData::PersGridProperties));
}
