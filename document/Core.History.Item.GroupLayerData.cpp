#include "document/Core.History.Item.GroupLayerData.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

using TGroupLayerDataLog = TLog<THistoryItemGroupLayerDataData>;

void THistoryItemGroupLayerDataData::Push(const TPixelLayer* layer) {
  const auto* group = dynamic_cast<const TGroupLayer*>(layer);
  if (group == nullptr || FItems.contains(group->ID())) {
    TGroupLayerDataLog::Warning("Invalid layer pushed");
    return;
  }
  TGroupPropertiesDataItem item;
  item.Expanded = group->Expanded();
  for (const TPixelLayer* member : group->LinkedLayers()) item.Childs.push_back(member->ID());
  TGroupLayerDataLog::Verbose("Pushing properties for ID %d", group->ID());
  FItems.emplace(group->ID(), std::move(item));
}

const TGroupPropertiesDataItem* THistoryItemGroupLayerDataData::Item(int32_t layerID) const {
  auto it = FItems.find(layerID);
  return it != FItems.end() ? &it->second : nullptr;
}

void THistoryItemGroupLayerDataData::PushToSnapshot(const TPixelLayer* group) {
  if (dynamic_cast<const TGroupLayer*>(group) == nullptr || Contains(group->ID())) return;
  TGroupLayerDataLog::Verbose("Restore: Pushing properties for ID %d to snapshot", group->ID());
  Push(group);
}

void THistoryItemGroupLayerDataData::Restore(TDocumentData& document, THistoryItem* snapshot,
                                             TRestoreDirection direction) {
  TLayerAccess& layers = document.Layer();
  for (const auto& [id, item] : FItems) {
    if (snapshot != nullptr) {
      THistoryItemGroupLayerDataData& shot = snapshot->GroupLayerData();
      shot.PushToSnapshot(layers.GetByID(id));
      // Linking a member takes it out of the group it is in now: that group's list must
      // reach the snapshot before it changes, or redo would miss the member there.
      for (int32_t childID : item.Childs)
        if (const TPixelLayer* child = layers.GetByID(childID)) shot.PushToSnapshot(child->Master());
    }
    if (FPopDirections.Contains(direction)) Pop(document, id, item);
  }
}

void THistoryItemGroupLayerDataData::Pop(TDocumentData& document, int32_t layerID,
                                         const TGroupPropertiesDataItem& item) {
  TLayerAccess& layers = document.Layer();
  auto* group = dynamic_cast<TGroupLayer*>(layers.GetByID(layerID));
  if (group == nullptr) {
    TGroupLayerDataLog::Warning("Invalid layer popped");
    return;
  }
  {
    TZTKUpdateBracket documentUpdate(document.Data());
    TZTKUpdateBracket groupUpdate(*group);
    group->UnlinkAll();
    // Members deleted meanwhile stay out of the group.
    for (int32_t childID : item.Childs) {
      if (TPixelLayer* child = layers.GetLayer(layers.IndexOf(childID))) {
        // Linking gives a member the group's colour tag; a restore brings back membership
        // only, and the member keeps the tag its own record restored.
        const TLayerColor color = child->Color();
        group->LinkLayer(child, false);
        child->SetColor(color);
      }
    }
    group->SetExpanded(item.Expanded);
  }
  UpdateRestoreOptions(group->Bounds(), {TRestoreOptionsFlag::Invalidate});
}
