#include "document/Core.History.Item.LayerProperties.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.GroupLayerData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.UpdateBracket.h"

#include <algorithm>
#include <vector>

namespace {

using TLayerPropertiesLog = TLog<THistoryItemLayerPropertiesData>;

// A group whose members fill the indices directly below it lists them from the nearest one
// downwards. Once undo has put the indices back, a member that joined, or moved inside the
// group, takes its place in that list again; a group laid out otherwise keeps its list.
void OrderByIndex(TGroupLayer& group) {
  std::vector<TPixelLayer*> members = group.LinkedLayers();
  std::sort(members.begin(), members.end(),
            [](const TPixelLayer* a, const TPixelLayer* b) { return a->Index() > b->Index(); });
  for (size_t i = 0; i < members.size(); ++i)
    if (int64_t(members[i]->Index()) != int64_t(group.Index()) - 1 - int64_t(i)) return;
  // Nearest first: each member lands on its place without moving those placed before it.
  for (TPixelLayer* member : members) group.UpdateLinkedLayerIndex(member);
}

}  // namespace

void THistoryItemLayerPropertiesData::Push(const TPixelLayer* layer) {
  if (layer == nullptr || FItems.contains(layer->ID())) {
    TLayerPropertiesLog::Warning("Invalid layer pushed");
    return;
  }
  TPixelPropertiesDataItem item;
  item.Name = layer->Name();
  item.Style = layer->Style();
  item.Locking = layer->Locking();
  item.Color = layer->Color();
  item.Visible = layer->Visible();
  item.Options = layer->Options();
  item.BlendMode = layer->BlendMode();
  item.Opacity = layer->Opacity();
  item.Location = layer->Location();
  item.FillColor = layer->Pixel().FillColor();
  if (layer->Options().Contains(TLayerOption::Grouped) && layer->Master() != nullptr)
    item.MasterID = layer->Master()->ID();
  TLayerPropertiesLog::Verbose("Push: Pushing properties for ID %d", layer->ID());
  FItems.emplace(layer->ID(), std::move(item));
}

void THistoryItemLayerPropertiesData::Restore(TDocumentData& document, THistoryItem* snapshot,
                                              TRestoreDirection direction) {
  TLayerAccess& layers = document.Layer();
  for (const auto& [id, item] : FItems) {
    const TPixelLayer* layer = layers.GetByID(id);
    if (snapshot != nullptr && !snapshot->LayerProperties().Contains(id)) {
      TLayerPropertiesLog::Verbose("Restore: Pushing properties for ID %d to snapshot", id);
      snapshot->LayerProperties().Push(layer);
    }
    // The pop may move the layer out of one group and into another: both member lists reach
    // the snapshot as they are now, so that redo puts every member back in its place.
    if (snapshot != nullptr && layer != nullptr) {
      snapshot->GroupLayerData().PushToSnapshot(layer->Master());
      if (item.MasterID != -1) snapshot->GroupLayerData().PushToSnapshot(layers.GetByID(item.MasterID));
    }
    if (FPopDirections.Contains(direction)) Pop(document, id, item);
  }
}

void THistoryItemLayerPropertiesData::Pop(TDocumentData& document, int32_t layerID,
                                          const TPixelPropertiesDataItem& item) {
  TPixelLayer* layer = document.Layer().GetByID(layerID);
  TGroupLayer* group = nullptr;
  const bool linksToGroup = item.Options.Contains(TLayerOption::Grouped) && item.MasterID != -1;
  TPixelLayer* master = linksToGroup ? document.Layer().GetByID(item.MasterID) : nullptr;
  if (master != nullptr) group = dynamic_cast<TGroupLayer*>(master);
  // A layer, or the group it belonged to, that is gone or no longer a group: nothing of the
  // record is applied, the other records still are.
  if (layer == nullptr || (master != nullptr && group == nullptr)) {
    TLayerPropertiesLog::Warning("Invalid layer popped");
    return;
  }
  TRect before;
  bool visual = false;
  {
    TZTKUpdateBracket documentUpdate(document.Data());
    TZTKUpdateBracket layerUpdate(*layer);
    before = layer->Bounds();
    visual = layer->Visible() != item.Visible || layer->BlendMode() != item.BlendMode ||
             layer->Opacity() != item.Opacity || RoundRect(layer->Location()) != RoundRect(item.Location);
    layer->SetName(item.Name);
    layer->SetLocking(item.Locking);
    layer->SetVisible(item.Visible);
    layer->SetOptions(item.Options);
    layer->SetBlendMode(item.BlendMode);
    layer->SetOpacity(item.Opacity);
    layer->SetLocation(item.Location);
    layer->Pixel().SetFillColor(item.FillColor);
    if (group != nullptr) {
      // Linking again would move a member to the end of its group's list.
      if (layer->Master() != group) group->LinkLayer(layer, false);
    } else if (layer->Master() != nullptr) {
      // Recorded outside any group, or its group is gone: it leaves the one it is in now.
      layer->Master()->UnlinkLayer(layer);
    }
    if (layer->Master() != nullptr) OrderByIndex(*layer->Master());
    layer->SetColor(item.Color);
    if (layer->Style() != item.Style)
      if (auto* text = dynamic_cast<TTextLayer*>(layer)) text->ConvertTo(item.Style);
  }
  if (visual)
    UpdateRestoreOptions(UnionArea(before, layer->Bounds()), {TRestoreOptionsFlag::Invalidate});
  else
    UpdateRestoreOptions({}, {});
}
