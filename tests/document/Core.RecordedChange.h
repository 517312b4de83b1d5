#pragma once
// Runs a document operation as its command would: inside one history entry holding the
// data kinds the command saves. Layers the operation creates or deletes are recorded by ID
// afterwards. Then checks that undo and redo bring back both states bit for bit.

#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.GroupLayerData.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerList.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.SelectionPresence.h"
#include "document/Core.History.Item.TextLayerData.h"
#include "document/Core.History.h"
#include "tests/document/Core.DocumentState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using K = THistoryItemData;

// What a command that creates, deletes or repaints whole layers records of them.
inline const std::vector<K> LayerChangeKinds{K::ActiveLayer, K::LayerProperties, K::PixelLayerData,
                                             K::TextLayerData, K::GroupLayerData};

inline void PushLayer(THistoryItem& item, const TPixelLayer& layer, const std::vector<K>& kinds) {
  auto has = [&](K kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
  if (has(K::LayerProperties)) item.LayerProperties().Push(&layer);
  if (has(K::PixelLayerData) && layer.Style() != TLayerStyle::Group) item.PixelLayerData().Push(&layer);
  if (has(K::TextLayerData) && layer.Style() == TLayerStyle::Text) item.TextLayerData().Push(&layer);
  if (has(K::GroupLayerData) && layer.Style() == TLayerStyle::Group) item.GroupLayerData().Push(&layer);
}

inline void PushBefore(THistoryItem& item, const TDocumentData& document, const std::vector<K>& kinds) {
  const TLayerAccess& layers = document.Layer();
  auto has = [&](K kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
  if (has(K::ActiveLayer)) item.ActiveLayer().Push(document);
  if (has(K::LayerArrangement)) item.LayerArrangement().Push(document);
  if (has(K::SelectionDeletion)) item.SelectionDeletion().Push(document);
  if (has(K::SelectionData)) item.SelectionData().Push(document);
  for (int32_t i = 0; i < layers.Count(); ++i) PushLayer(item, *layers.GetLayer(i), kinds);
}

// Runs change in a history entry and checks undo, redo and undo again; answers the
// change's result.
template <class R>
R RecordAndCheck(TDocumentData& document, const std::vector<K>& kinds, const std::function<R()>& change) {
  const TLayerStackState before = StateOf(document);
  THistoryItem* item = document.History().BeginAdd(QStringLiteral("Change"), THistoryEntryKind::Default);
  EXPECT_NE(item, nullptr);
  PushBefore(*item, document, kinds);
  const R result = change();
  const TLayerStackState after = StateOf(document);
  auto find = [](const TLayerStackState& state, int32_t id) {
    return std::find_if(state.Layers.begin(), state.Layers.end(), [id](const auto& l) { return l.ID == id; });
  };
  for (size_t i = 0; i < before.Layers.size(); ++i)
    if (find(after, before.Layers[i].ID) == after.Layers.end())
      item->LayerDeletion().Push(before.Layers[i].ID, int32_t(i), before.Layers[i].Style);
  // A created layer's properties and pixels as it was made, for redo.
  std::vector<K> created;
  for (K kind : {K::LayerProperties, K::PixelLayerData, K::TextLayerData, K::GroupLayerData})
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) created.push_back(kind);
  for (const TLayerRecord& layer : after.Layers)
    if (find(before, layer.ID) == before.Layers.end()) {
      const TPixelLayer* made = document.Layer().GetByID(layer.ID);
      item->LayerCreation().Push(made);
      PushLayer(*item, *made, created);
    }
  document.History().EndAdd();
  THistoryItemRestoreOptions options;
  EXPECT_TRUE(document.History().StepBack(options));
  EXPECT_TRUE(StateOf(document) == before) << "undo: " << DifferenceOf(StateOf(document), before);
  EXPECT_TRUE(document.History().StepForward(options));
  EXPECT_TRUE(StateOf(document) == after) << "redo: " << DifferenceOf(StateOf(document), after);
  EXPECT_TRUE(document.History().StepBack(options));
  EXPECT_TRUE(StateOf(document) == before) << "undo after redo: " << DifferenceOf(StateOf(document), before);
  EXPECT_TRUE(document.History().StepForward(options));
  return result;
}
