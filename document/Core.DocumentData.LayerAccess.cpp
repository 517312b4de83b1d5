#include "document/Core.DocumentData.LayerAccess.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.Changes.h"
#include "document/Core.Layer.Creator.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.UpdateBracket.h"

TLayerAccess::TLayerAccess(TZTKDocument& document, TDocumentDataStatistics& statistics)
    : FDocument(document), FStatistics(statistics) {}

TPixelLayer* TLayerAccess::GetLayer(int32_t index) const {
  TZTKLayerCollection& layers = FDocument.Layers();
  if (index < 0 || index >= layers.Count()) return nullptr;
  return dynamic_cast<TPixelLayer*>(layers.Items(index));
}

int32_t TLayerAccess::Count() const {
  return FDocument.Layers().Count();
}

int32_t TLayerAccess::Count(TLayerCountType layerType) const {
  int32_t result = 0;
  for (int32_t i = 0; i < Count(); ++i) {
    const TPixelLayer* layer = GetLayer(i);
    if (layer == nullptr) continue;
    const bool isGroup = layer->Style() == TLayerStyle::Group;
    const bool grouped = layer->Options().Contains(TLayerOption::Grouped);
    bool counted = false;
    switch (layerType) {
      case TLayerCountType::PixelLayer: counted = layer->Style() == TLayerStyle::Pixel; break;
      case TLayerCountType::TextLayer: counted = layer->Style() == TLayerStyle::Text; break;
      case TLayerCountType::GroupLayer: counted = isGroup; break;
      case TLayerCountType::GroupedLayer: counted = !isGroup && grouped; break;
      case TLayerCountType::NotGroupedLayer: counted = !isGroup && !grouped; break;
      case TLayerCountType::ImpastoLayer: counted = layer->HasImpasto(); break;
    }
    if (counted) ++result;
  }
  return result;
}

int32_t TLayerAccess::IndexOf(int32_t layerID) const {
  for (int32_t i = 0; i < Count(); ++i) {
    const TPixelLayer* layer = GetLayer(i);
    if (layer != nullptr && layer->ID() == layerID) return i;
  }
  return -1;
}

TPixelLayer* TLayerAccess::GetByID(int32_t layerID) const {
  return GetLayer(IndexOf(layerID));
}

bool TLayerAccess::HasBackground() const {
  const TPixelLayer* bottom = GetLayer(0);
  return bottom != nullptr && bottom->IsBackground();
}

bool TLayerAccess::HasImpasto() const {
  return Count(TLayerCountType::ImpastoLayer) > 0;
}

TPixelLayer* TLayerAccess::Active() const {
  return Count() == 0 ? nullptr : GetLayer(ActiveIndex());
}

void TLayerAccess::SetActive(TPixelLayer* value) {
  if (value != nullptr) SetActiveIndex(value->Index());
}

int32_t TLayerAccess::ActiveIndex() const {
  return FDocument.ActiveLayer();
}

void TLayerAccess::SetActiveIndex(int32_t value) {
  const TPixelLayer* before = Active();
  if (value < 0 || value >= Count()) value = Count() - 1;
  FDocument.SetActiveLayer(value);
  if (Active() != before)
    if (TDocumentDataChanges* changes = DocumentChangesOf(FDocument)) changes->Record(TDocumentChange::ActiveLayer);
}

TGroupLayer* TLayerAccess::TargetGroup(bool group, int32_t& index) const {
  if (!group) return nullptr;
  TPixelLayer* active = Active();
  if (active == nullptr) return nullptr;
  if (auto* activeGroup = dynamic_cast<TGroupLayer*>(active); activeGroup != nullptr &&
                                                               active->Style() == TLayerStyle::Group) {
    if (!activeGroup->Expanded()) return nullptr;
    index = activeGroup->Index();
    return activeGroup;
  }
  if (active->Options().Contains(TLayerOption::Grouped)) return active->Master();
  return nullptr;
}

bool TLayerAccess::NewBackground(const QString& name, TColorRGB8 content, TLayerColor color) {
  TLayerCreator creator(FDocument, FStatistics);
  creator.NewLayer(name, FDocument.Width(), FDocument.Height(),
                   TZTKDocument::AdjustColorFormat(FDocument.ColorMode(), TZTKColorFormat::RGB8), 100, true,
                   TColorRGBA8{content.B, content.G, content.R, 255}, TZTKBlendMode::Blend, color, nullptr,
                   {TLayerLock::Position, TLayerLock::Transparency, TLayerLock::All}, TLayerStyle::Pixel, 0);
  SetActiveIndex(0);
  return true;
}

bool TLayerAccess::NewPixel(const QString& name, int32_t width, int32_t height, TZTKColorFormat format,
                            TColorRGBA8 content, int32_t opacity, TLayerColor color, TZTKBlendMode blendMode,
                            bool group, int32_t index) {
  TGroupLayer* target = TargetGroup(group, index);
  TLayerCreator creator(FDocument, FStatistics);
  index = creator.NewLayer(name, width, height, TZTKDocument::AdjustColorFormat(FDocument.ColorMode(), format),
                           opacity, true, content, blendMode, color, target, {}, TLayerStyle::Pixel, index);
  SetActiveIndex(index);
  return true;
}

bool TLayerAccess::NewText(const QString& name, int32_t opacity, TLayerColor color, TZTKBlendMode blendMode,
                           bool group, int32_t index) {
  TGroupLayer* target = TargetGroup(group, index);
  TLayerCreator creator(FDocument, FStatistics);
  index = creator.NewLayer(name, 0, 0, TZTKDocument::AdjustColorFormat(FDocument.ColorMode(), TZTKColorFormat::RGBA8),
                           opacity, true, TColorRGBA8{0, 0, 0, 0}, blendMode, color, target, {}, TLayerStyle::Text,
                           index);
  SetActiveIndex(index);
  return true;
}

bool TLayerAccess::NewGroup(const QString& name, TLayerColor color, bool group, int32_t index) {
  if (group) {
    const TPixelLayer* active = Active();
    if (active != nullptr && active->Master() != nullptr) index = active->Master()->Index() + 1;
  }
  TLayerCreator creator(FDocument, FStatistics);
  index = creator.NewLayer(name, 0, 0, TZTKColorFormat::None, 0, true, TColorRGBA8{0, 0, 0, 0},
                           TZTKBlendMode::Custom, color, nullptr, {}, TLayerStyle::Group, index);
  SetActiveIndex(index);
  return true;
}

int32_t TLayerAccess::Delete(int32_t index, bool deleteGrouped) {
  if (GetLayer(index) == nullptr) return index;
  TZTKUpdateBracket update(FDocument);
  return DeleteLayer(index, deleteGrouped);
}

int32_t TLayerAccess::DeleteLayer(int32_t index, bool deleteGrouped) {
  TPixelLayer* layer = GetLayer(index);
  if (layer == nullptr) return index;
  if (auto* group = dynamic_cast<TGroupLayer*>(layer); group != nullptr && layer->Style() == TLayerStyle::Group) {
    if (Count(TLayerCountType::GroupLayer) == 1 && Count(TLayerCountType::NotGroupedLayer) == 0 &&
        (deleteGrouped || group->LinkedLayers().empty())) {
      if (deleteGrouped)
        TLog<TLayerAccess>::Warning("Cannot delete group with its layers because there are no more layers left");
      else
        TLog<TLayerAccess>::Warning("Cannot delete group without its layers because there are no more layers left");
      return index;
    }
    if (deleteGrouped) {
      // Each deletion unlinks its member: walk a copy, from the last entry to the first.
      const std::vector<TPixelLayer*> members = group->LinkedLayers();
      for (auto member = members.rbegin(); member != members.rend(); ++member) DeleteLayer((*member)->Index(), true);
    }
  } else if (layer->IsBackground() || Count() == 1) {
    return index;
  }
  const int32_t result = layer->Index();
  layer->RecordDeletion();
  FDocument.Layers().Delete(result);
  return result;
}
