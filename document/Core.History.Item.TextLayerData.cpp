/*
 * Records the text lines and type settings of text layers by ID and sets them again on undo or
 * redo. Push and Pop both go through AsText, so a layer that is not, or no longer, a text layer is
 * refused with a warning. Whether a pop also renders the pixels depends on the options stored with
 * the record, which Restore passes on to the snapshot.
 */
#include "document/Core.History.Item.TextLayerData.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.UpdateBracket.h"

#include <type_traits>

using TTextLayerDataLog = TLog<THistoryItemTextLayerDataData>;

namespace {

// The layer as a text layer object whose style is still Text, or null.
template <class Layer>
auto AsText(Layer* layer) {
  using Text = std::conditional_t<std::is_const_v<Layer>, const TTextLayer, TTextLayer>;
  // Gives null for a null layer as well, so callers can pass the result of a lookup by ID
  // unchecked.
  auto* text = dynamic_cast<Text*>(layer);
  // The class alone is not enough: a text layer object whose style has changed is treated as no
  // text layer.
  return text != nullptr && text->Style() == TLayerStyle::Text ? text : nullptr;
}

}  // namespace

void THistoryItemTextLayerDataData::Push(const TPixelLayer* layer, TTextDataItemOptions options) {
  const TTextLayer* text = AsText(layer);
  if (text == nullptr) {
    TTextLayerDataLog::Warning("Invalid layer pushed");
    return;
  }
  // A repeated push is ordinary here and returns without a warning; the first state stays.
  if (FItems.contains(text->ID())) return;
  TTextDataItem item;
  item.Options = options;
  item.FontName = text->FontName();
  item.FontSize = text->FontSize();
  item.FontStyle = text->FontStyle();
  item.FontOptions = text->FontOptions();
  item.FontColor = text->FontColor();
  item.FontLeading = text->FontLeading();
  item.FontTracking = text->FontTracking();
  AssignTextLines(item.TextData, text->TextData());
  item.TextAlignment = text->TextAlignment();
  item.Displacement = text->Displacement();
  TTextLayerDataLog::Verbose("Pushing data for layer %d", text->ID());
  FItems.emplace(text->ID(), std::move(item));
}

// The pointer leads into the map: it stays good while other layers are pushed, but not after
// Clear.
const TTextDataItem* THistoryItemTextLayerDataData::Item(int32_t layerID) const {
  auto it = FItems.find(layerID);
  return it != FItems.end() ? &it->second : nullptr;
}

void THistoryItemTextLayerDataData::Restore(TDocumentData& document, THistoryItem* snapshot,
                                            TRestoreDirection direction) {
  for (const auto& [id, item] : FItems) {
    if (snapshot != nullptr && !snapshot->TextLayerData().Contains(id)) {
      TTextLayerDataLog::Verbose("Restore: Pushing text data for layer %d to snapshot", id);
      // The options go along, so that popping the snapshot renders, or leaves the pixels alone,
      // just as this record does.
      snapshot->TextLayerData().Push(document.Layer().GetByID(id), item.Options);
    }
    if (FPopDirections.Contains(direction)) Pop(document, id, item);
  }
}

void THistoryItemTextLayerDataData::Pop(TDocumentData& document, int32_t layerID, const TTextDataItem& item) {
  TTextLayer* text = AsText(document.Layer().GetByID(layerID));
  if (text == nullptr) {
    TTextLayerDataLog::Warning("Invalid layer popped");
    return;
  }
  const bool render = item.Options.Contains(TTextDataItemOption::RenderOnPop);
  {
    // The brackets nest from document to layer to bitmap and close in the reverse order at the end
    // of the block, after all setters and any rendering.
    TZTKUpdateBracket documentUpdate(document.Data());
    TZTKUpdateBracket layerUpdate(*text);
    TZTKUpdateBracket bitmapUpdate(text->Pixel());
    text->SetFontName(item.FontName);
    text->SetFontSize(item.FontSize);
    text->SetFontStyle(item.FontStyle);
    text->SetFontOptions(item.FontOptions);
    text->SetFontColor(item.FontColor);
    text->SetFontLeading(item.FontLeading);
    text->SetFontTracking(item.FontTracking);
    AssignTextLines(text->TextData(), item.TextData);
    text->SetTextAlignment(item.TextAlignment);
    text->SetDisplacement(item.Displacement);
    // Must follow the setters, so that the rendering uses the complete restored text and not a mix
    // of old and new settings.
    if (render) text->UpdateText();
  }
  // After rendering, the layer's bounds are read anew and reported for invalidation. Without it
  // this record has touched no pixels and reports an empty area.
  if (render)
    UpdateRestoreOptions(text->Bounds(), {TRestoreOptionsFlag::Invalidate});
  else
    UpdateRestoreOptions({}, {});
}
