/*
 * Keeps a table with one factory and name per kind of recorded data, built at compile time from
 * the TKindOf entries, and uses it to fill a history item's slots on demand. The typed accessors
 * go through DataOf and GetData, so asking for a kind creates its object, while HasData only
 * looks. Restore walks fixed lists of kinds whose order depends on the direction and skips those
 * without records. While it runs, the data objects report changed areas and refresh flags into the
 * item's shared restore options, which the caller reads afterwards.
 */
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
#include <utility>

namespace {

using K = THistoryItemData;
using TDataFactory = std::unique_ptr<THistoryItemCustomData> (*)(THistoryItem&);

// The data class of each kind and its name; a kind without its entry fails to compile.
template <K Kind>
struct TKindOf;

// A kind's name as a template argument.
template <size_t N>
struct TKindName {
  // Left implicit so that a plain string literal can stand as a template argument. N counts the
  // terminating zero, which is copied too: "ColorMode" gives N = 10, and Text is a complete C
  // string.
  constexpr TKindName(const char (&text)[N]) { std::copy_n(text, N, Text); }
  char Text[N];
};

// The base of every TKindOf entry, carrying the class and the name together.
template <class T, TKindName N>
struct TKindIs {
  using Data = T;
  // The pointer stays valid for the whole run, because a template argument of class type is an
  // object with static storage.
  static constexpr const char* Name = N.Text;
};

// The entries may stand in any sequence, since the table looks them up by kind, but each must come
// before the table is built.
template <>
struct TKindOf<K::ActiveLayer> : TKindIs<THistoryItemActiveLayerData, "ActiveLayer"> {};
template <>
struct TKindOf<K::LayerProperties> : TKindIs<THistoryItemLayerPropertiesData, "LayerProperties"> {};
template <>
struct TKindOf<K::PixelLayerData> : TKindIs<THistoryItemPixelLayerDataData, "PixelLayerData"> {};
template <>
struct TKindOf<K::LayerCreation> : TKindIs<THistoryItemLayerCreationData, "LayerCreation"> {};
template <>
struct TKindOf<K::GroupLayerData> : TKindIs<THistoryItemGroupLayerDataData, "GroupLayerData"> {};
template <>
struct TKindOf<K::TextLayerData> : TKindIs<THistoryItemTextLayerDataData, "TextLayerData"> {};
template <>
struct TKindOf<K::LayerDeletion> : TKindIs<THistoryItemLayerDeletionData, "LayerDeletion"> {};
template <>
struct TKindOf<K::LayerArrangement> : TKindIs<THistoryItemLayerArrangementData, "LayerArrangement"> {};
template <>
struct TKindOf<K::DocumentSnapshot> : TKindIs<THistoryItemDocumentSnapshotData, "DocumentSnapshot"> {};
template <>
struct TKindOf<K::SelectionSnapshot> : TKindIs<THistoryItemSelectionSnapshotData, "SelectionSnapshot"> {};
template <>
struct TKindOf<K::ActiveSelection> : TKindIs<THistoryItemActiveSelectionData, "ActiveSelection"> {};
template <>
struct TKindOf<K::SelectionsProperties> : TKindIs<THistoryItemSelectionsPropertiesData, "SelectionsProperties"> {};
template <>
struct TKindOf<K::SelectionsData> : TKindIs<THistoryItemSelectionsDataData, "SelectionsData"> {};
template <>
struct TKindOf<K::SelectionsCreation> : TKindIs<THistoryItemSelectionsCreationData, "SelectionsCreation"> {};
template <>
struct TKindOf<K::SelectionsDeletion> : TKindIs<THistoryItemSelectionsDeletionData, "SelectionsDeletion"> {};
template <>
struct TKindOf<K::SelectionCreation> : TKindIs<THistoryItemSelectionCreationData, "SelectionCreation"> {};
template <>
struct TKindOf<K::SelectionDeletion> : TKindIs<THistoryItemSelectionDeletionData, "SelectionDeletion"> {};
template <>
struct TKindOf<K::SelectionData> : TKindIs<THistoryItemSelectionDataData, "SelectionData"> {};
template <>
struct TKindOf<K::ColorMode> : TKindIs<THistoryItemColorModeData, "ColorMode"> {};
template <>
struct TKindOf<K::ImpastoProperties> : TKindIs<THistoryItemImpastoPropertiesData, "ImpastoProperties"> {};
template <>
struct TKindOf<K::GuideData> : TKindIs<THistoryItemGuideDataData, "GuideData"> {};
template <>
struct TKindOf<K::GuideCreation> : TKindIs<THistoryItemGuideCreationData, "GuideCreation"> {};
template <>
struct TKindOf<K::GuideSnapshot> : TKindIs<THistoryItemGuideSnapshotData, "GuideSnapshot"> {};
template <>
struct TKindOf<K::GuideClear> : TKindIs<THistoryItemGuideClearData, "GuideClear"> {};
template <>
struct TKindOf<K::PersGridProperties> : TKindIs<THistoryItemPersGridPropertiesData, "PersGridProperties"> {};

// TKindOf is only declared in general, so for a kind without a specialization the nested names
// don't resolve and the concept is false instead of an error. That lets the assertions below test
// for an entry.
template <K Kind>
concept HasKindEntry = requires {
  typename TKindOf<Kind>::Data;
  TKindOf<Kind>::Name;
};

// Each instantiation is an ordinary function with the same signature, whatever class it makes, so
// its address fits TDataFactory.
template <K Kind>
std::unique_ptr<THistoryItemCustomData> Make(THistoryItem& item) {
  return std::make_unique<typename TKindOf<Kind>::Data>(item);
}

struct TKindEntry {
  const char* Name;
  TDataFactory Factory;
};

// Expands the indices 0 to count - 1 into one entry each: index 0 yields ActiveLayer, index 18
// ColorMode.
template <size_t... I>
constexpr std::array<TKindEntry, sizeof...(I)> MakeKindTable(std::index_sequence<I...>) {
  // Turns a forgotten entry into one readable message.
  static_assert((HasKindEntry<K(I)> && ...), "every history kind needs its TKindOf entry");
  return {{{TKindOf<K(I)>::Name, &Make<K(I)>}...}};
}

// Entry i is kind i's, so the table follows the kinds' order by construction.
constexpr auto KindTable = MakeKindTable(std::make_index_sequence<HistoryItemDataCount>());
// With 25 kinds numbered 0 to 24, K(25) must have no entry. A kind added after PersGridProperties
// with an entry, but without moving the count, would have one and stop the build here.
static_assert(!HasKindEntry<K(HistoryItemDataCount)>, "HistoryItemDataCount must end at the last kind");

// The kind's object as its own class.
template <K Kind>
typename TKindOf<Kind>::Data& DataOf(THistoryItem& item) {
  // The cast needs no run-time check: the slot of a kind is only ever filled by that kind's
  // factory, which makes exactly this class.
  return static_cast<typename TKindOf<Kind>::Data&>(item.GetData(Kind));
}

// Kinds that bring objects back run before the data kinds, kinds that remove them after.
constexpr std::initializer_list<K> AlwaysFirst{K::ActiveLayer, K::ActiveSelection};
// The five lists around DataKinds and DataKinds itself must together name every kind. Nothing
// checks this at compile time, and Restore silently passes over a kind that is in none of them.
constexpr std::initializer_list<K> ForwardBefore{K::ColorMode, K::LayerCreation, K::SelectionsCreation,
                                                 K::SelectionCreation, K::GuideCreation};
// Undoing a deletion brings the object back, so here the deletion kinds take the place the
// creation kinds have on redo. ColorMode comes before the data in both directions.
constexpr std::initializer_list<K> BackBefore{K::ColorMode, K::LayerDeletion, K::SelectionsDeletion,
                                              K::SelectionDeletion, K::GuideClear};
constexpr std::initializer_list<K> DataKinds{
    K::LayerArrangement, K::LayerProperties,   K::PixelLayerData,    K::TextLayerData,  K::GroupLayerData,
    K::SelectionsProperties, K::SelectionsData, K::SelectionData,    K::ImpastoProperties, K::GuideData,
    K::DocumentSnapshot, K::SelectionSnapshot, K::GuideSnapshot,     K::PersGridProperties};
// Undoing an entry that created a layer and changed its properties handles LayerProperties first,
// and LayerCreation only afterwards; on redo the two swap.
constexpr std::initializer_list<K> BackAfter{K::LayerCreation, K::SelectionsCreation, K::SelectionCreation,
                                             K::GuideCreation};
constexpr std::initializer_list<K> ForwardAfter{K::LayerDeletion, K::SelectionsDeletion, K::SelectionDeletion,
                                                K::GuideClear};

}  // namespace

// The kind indexes the table unchecked, so it must be one of the enumerators.
QString HistoryItemDataName(THistoryItemData kind) {
  return QString::fromLatin1(KindTable[static_cast<size_t>(kind)].Name);
}

// For example, (0, 0, 10, 10) and (20, 5, 30, 15), given as left, top, right, bottom, make (0, 0,
// 30, 15), including the gap between them.
TRect UnionArea(const TRect& a, const TRect& b) {
  // Without these two exits the coordinates of an empty rectangle would stretch the result. If
  // both are empty, a comes back.
  if (b.IsEmpty()) return a;
  if (a.IsEmpty()) return b;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

// An absent flag leaves its setting as it was, so the order of reports doesn't matter to the
// flags.
void THistoryItemRestoreOptions::Update(const TRect& newArea, TRestoreOptionsFlags flags) {
  Area = UnionArea(Area, newArea);
  if (flags.Contains(TRestoreOptionsFlag::Invalidate)) RepaintMode = TRestoreRepaintMode::Invalidate;
  if (flags.Contains(TRestoreOptionsFlag::UpdateViewport)) UpdateViewport = true;
  if (flags.Contains(TRestoreOptionsFlag::Resize)) UpdateSize = true;
}

// Translates the other options back into flags so that merging follows the one rule in Update. The
// history uses it to sum up the items of several steps.
void THistoryItemRestoreOptions::Append(const THistoryItemRestoreOptions& options) {
  TRestoreOptionsFlags flags;
  if (options.RepaintMode == TRestoreRepaintMode::Invalidate) flags.Include(TRestoreOptionsFlag::Invalidate);
  if (options.UpdateViewport) flags.Include(TRestoreOptionsFlag::UpdateViewport);
  if (options.UpdateSize) flags.Include(TRestoreOptionsFlag::Resize);
  Update(options.Area, flags);
}

// All kinds of an item write into the same options, so a report adds to those of the kinds
// restored before it.
void THistoryItemCustomData::UpdateRestoreOptions(const TRect& area, TRestoreOptionsFlags flags) {
  FHistoryItem.RestoreOptions().Update(area, flags);
}

THistoryItem::THistoryItem() = default;

THistoryItem::~THistoryItem() {
  // Runs while the item and all its data objects still exist, before the slots are destroyed one
  // after another.
  Clear();
}

// The new object keeps a reference to this item. A slot is never emptied or replaced afterwards,
// so the returned reference holds for the item's lifetime, even across Clear.
THistoryItemCustomData& THistoryItem::GetData(THistoryItemData kind) {
  auto& slot = FData[static_cast<size_t>(kind)];
  if (!slot) slot = KindTable[static_cast<size_t>(kind)].Factory(*this);
  return *slot;
}

// A kind that was accessed but has recorded nothing counts as absent, so merely calling an
// accessor doesn't make Restore run it.
bool THistoryItem::HasData(THistoryItemData kind) const {
  const auto& slot = FData[static_cast<size_t>(kind)];
  return slot && slot->HasData();
}

void THistoryItem::Clear() {
  for (auto& data : FData)
    if (data) data->Clear();
}

void THistoryItem::Restore(TDocumentData& document, THistoryItem* snapshot, TRestoreDirection direction) {
  // An item can be restored repeatedly, as the snapshot is; areas and flags from an earlier run
  // must not leak into this one.
  FRestoreOptions.Reset();
  const bool forward = direction == TRestoreDirection::Forward;
  auto run = [&](std::initializer_list<K> kinds) {
    // Records are checked just before each kind's turn, not once up front. HasData being true also
    // guarantees that the slot is filled.
    for (K kind : kinds)
      if (HasData(kind)) FData[static_cast<size_t>(kind)]->Restore(document, snapshot, direction);
  };
  run(AlwaysFirst);
  run(forward ? ForwardBefore : BackBefore);
  run(DataKinds);
  run(forward ? ForwardAfter : BackAfter);
  // The active layer and selection are applied a second time, so their records also come after the
  // kinds that add or remove objects.
  run(AlwaysFirst);
}

// This and the accessors below create their object on first use, even if the caller only wants to
// read. Ask HasData first where that matters.
THistoryItemActiveLayerData& THistoryItem::ActiveLayer() {
  return DataOf<K::ActiveLayer>(*this);
}

THistoryItemLayerPropertiesData& THistoryItem::LayerProperties() {
  return DataOf<K::LayerProperties>(*this);
}

THistoryItemLayerCreationData& THistoryItem::LayerCreation() {
  return DataOf<K::LayerCreation>(*this);
}

THistoryItemGroupLayerDataData& THistoryItem::GroupLayerData() {
  return DataOf<K::GroupLayerData>(*this);
}

THistoryItemTextLayerDataData& THistoryItem::TextLayerData() {
  return DataOf<K::TextLayerData>(*this);
}

THistoryItemLayerDeletionData& THistoryItem::LayerDeletion() {
  return DataOf<K::LayerDeletion>(*this);
}

THistoryItemLayerArrangementData& THistoryItem::LayerArrangement() {
  return DataOf<K::LayerArrangement>(*this);
}

THistoryItemPixelLayerDataData& THistoryItem::PixelLayerData() {
  return DataOf<K::PixelLayerData>(*this);
}

// The history fills this kind in its snapshot item only while HasData says it is empty, so the
// newest state survives further undo steps.
THistoryItemDocumentSnapshotData& THistoryItem::DocumentSnapshot() {
  return DataOf<K::DocumentSnapshot>(*this);
}

THistoryItemSelectionSnapshotData& THistoryItem::SelectionSnapshot() {
  return DataOf<K::SelectionSnapshot>(*this);
}

THistoryItemSelectionCreationData& THistoryItem::SelectionCreation() {
  return DataOf<K::SelectionCreation>(*this);
}

THistoryItemSelectionDeletionData& THistoryItem::SelectionDeletion() {
  return DataOf<K::SelectionDeletion>(*this);
}

THistoryItemSelectionDataData& THistoryItem::SelectionData() {
  return DataOf<K::SelectionData>(*this);
}

THistoryItemActiveSelectionData& THistoryItem::ActiveSelection() {
  return DataOf<K::ActiveSelection>(*this);
}

THistoryItemSelectionsPropertiesData& THistoryItem::SelectionsProperties() {
  return DataOf<K::SelectionsProperties>(*this);
}

// A separate kind from SelectionData, with its own slot and records.
THistoryItemSelectionsDataData& THistoryItem::SelectionsData() {
  return DataOf<K::SelectionsData>(*this);
}

THistoryItemSelectionsCreationData& THistoryItem::SelectionsCreation() {
  return DataOf<K::SelectionsCreation>(*this);
}

THistoryItemSelectionsDeletionData& THistoryItem::SelectionsDeletion() {
  return DataOf<K::SelectionsDeletion>(*this);
}

THistoryItemColorModeData& THistoryItem::ColorMode() {
  return DataOf<K::ColorMode>(*this);
}

THistoryItemImpastoPropertiesData& THistoryItem::ImpastoProperties() {
  return DataOf<K::ImpastoProperties>(*this);
}

THistoryItemGuideDataData& THistoryItem::GuideData() {
  return DataOf<K::GuideData>(*this);
}

THistoryItemGuideCreationData& THistoryItem::GuideCreation() {
  return DataOf<K::GuideCreation>(*this);
}

THistoryItemGuideSnapshotData& THistoryItem::GuideSnapshot() {
  return DataOf<K::GuideSnapshot>(*this);
}

THistoryItemGuideClearData& THistoryItem::GuideClear() {
  return DataOf<K::GuideClear>(*this);
}

THistoryItemPersGridPropertiesData& THistoryItem::PersGridProperties() {
  return DataOf<K::PersGridProperties>(*this);
}
