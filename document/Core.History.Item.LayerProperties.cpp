#include "document/Core.History.Item.LayerProperties.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.UpdateBracket.h"

using TLog_ = TLog<THistoryItemLayerPropertiesData>;

void THistoryItemLayerPropertiesData::Push(const TPixelLayer* layer) {
  if (layer == nullptr || FItems.contains(layer->ID())) {
    TLog_::Warning("Invalid layer pushed");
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
  TLog_::Verbose("Push: Pushing properties for ID %d", layer->ID());
  FItems.emplace(layer->ID(), std::move(item));
}

void THistoryItemLayerPropertiesData::Restore(TDocumentData& document, THistoryItem* snapshot,
                                              TRestoreDirection direction) {
  for (const auto& [id, item] : FItems) {
    if (snapshot != nullptr && !snapshot->LayerProperties().Contains(id)) {
      TLog_::Verbose("Restore: Pushing properties for ID %d to snapshot", id);
      snapshot->LayerProperties().Push(document.Layer().GetByID(id));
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
    TLog_::Warning("Invalid layer popped");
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
    } else if (linksToGroup && layer->Master() != nullptr) {
      layer->Master()->UnlinkLayer(layer);
    }
    layer->SetColor(item.Color);
    if (layer->Style() != item.Style)
      if (auto* text = dynamic_cast<TTextLayer*>(layer)) text->ConvertTo(item.Style);
  }
  if (visual)
    UpdateRestoreOptions(UnionArea(before, layer->Bounds()), {TRestoreOptionsFlag::Invalidate});
  else
    UpdateRestoreOptions({}, {});
}
