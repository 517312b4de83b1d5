#include "document/Core.History.Item.h"

#include "core/base/Core.Exception.h"
#include "core/Core.Format.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.DocumentSnapshot.h"
#include "document/Core.History.Item.GroupLayerData.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerList.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.SelectionPresence.h"
#include "document/Core.History.Item.SelectionSnapshot.h"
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
  // Null for a kind whose records this build cannot make yet.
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
    {"ActiveSelection", nullptr},
    {"SelectionsProperties", nullptr},
    {"SelectionsData", nullptr},
    {"SelectionsCreation", nullptr},
    {"SelectionsDeletion", nullptr},
    {"SelectionCreation", &Make<THistoryItemSelectionCreationData>},
    {"SelectionDeletion", &Make<THistoryItemSelectionDeletionData>},
    {"SelectionData", &Make<THistoryItemSelectionDataData>},
    {"ColorMode", nullptr},
    {"ImpastoProperties", nullptr},
    {"GuideData", nullptr},
    {"GuideCreation", nullptr},
    {"GuideSnapshot", nullptr},
    {"GuideClear", nullptr},
    {"PersGridProperties", nullptr},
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
  if (!slot) {
    const TKindEntry& entry = KindTable[static_cast<size_t>(kind)];
    if (entry.Factory == nullptr)
      throw EVelmiraError(Format("History data kind %s is not supported yet", QString::fromLatin1(entry.Name)));
    slot = entry.Factory(*this);
  }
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
