/*
 * Finds a pixel layer by index, keeps it with its document data in fields, and rewrites it within
 * one history step. A command first calls CheckLayer, then may ask for the memory estimate, which
 * reads the fields CheckLayer set. RunOnLayer looks the layer up again, so it does not depend on a
 * pointer kept from the check. The free functions supply what a rewrite records and turn recorded
 * bytes into colours and gradients.
 */
#include "commands/Velmira.Command.LayerContentBase.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "files/events/Core.Events.Types.h"

TCanExecuteResult TLayerContentCommandBase::CheckLayer(const std::shared_ptr<IDocument>& document,
                                                       int32_t layerIndex) {
  FDocumentData = DocumentDataOf(document);
  FLayerIndex = layerIndex;
  FLayer = LayerAt(FDocumentData, layerIndex);
  if (!FLayer) return TCanExecuteResult::InvalidParameter;
  return FLayer->Style() == TLayerStyle::Pixel ? TCanExecuteResult::Ok : TCanExecuteResult::NotSupported;
}

bool TLayerContentCommandBase::RunOnLayer(const std::shared_ptr<IDocument>& document, int32_t layerIndex,
                                          const QString& caption,
                                          const std::function<void(THistoryItem&, const TPixelLayer&)>& push,
                                          const std::function<void(TPixelLayer&)>& work) {
  FDocumentData = DocumentDataOf(document);
  FLayerIndex = layerIndex;
  FLayer = LayerAt(FDocumentData, layerIndex);
  if (!FLayer) return false;
  TPixelLayer& layer = *FLayer;
  // Raises before the update bracket and the history run begin, so neither has to be unwound for a
  // wrong layer style.
  RequirePixelLayer(layer);
  // The canvas must not rebuild from a half-rewritten layer.
  TZTKUpdateBracket update(FDocumentData->Data());
  // The bracket is declared first and so outlives this run: it is released after the work, also
  // when push or work raises.
  RunInHistory(
      caption, [&](THistoryItem& item) { push(item, layer); },
      [&] {
        work(layer);
        return true;
      });
  return true;
}

// Dereferences both fields without a test, so it may be called only after CheckLayer returned Ok.
bool TLayerContentCommandBase::IsSelectedAreaMemoryOk(int32_t bytesPerPixel) {
  return IsMemoryOk(SelectedAreaBytes(*FDocumentData, *FLayer, bytesPerPixel));
}

void PushLayerRewrite(THistoryItem& item, const TDocumentData& document, const TPixelLayer& layer) {
  item.LayerArrangement().Push(document);
  item.ActiveLayer().Push(document);
  item.LayerProperties().Push(&layer);
  item.PixelLayerData().Push(&layer);
}

int64_t SelectedAreaBytes(const TDocumentData& document, const TPixelLayer& layer, int32_t bytesPerPixel) {
  // Rounded to whole pixels before the size is taken: an area of 100 by 50 at 4 bytes per pixel
  // counts as 20,000 bytes.
  const TRect area = RoundRect(document.Selection().LocationToLayer(&layer));
  return BitmapBytes(area.Width(), area.Height(), bytesPerPixel);
}

TColorRGBA16 RecordedColor16(const QByteArray& recorded) {
  const TColorRGB8 color = TEventsColorRGB8::ToColorRGB8(recorded);
  // The initialiser is positional and runs blue, green, red, alpha; reordering the members of
  // TColorRGBA16 would swap channels here.
  return TColorRGBA16{Channel8To16[color.B], Channel8To16[color.G], Channel8To16[color.R], ZTKChannel16Full};
}

std::optional<TGradientData> RecordedGradient(IPaintPresets& presets, const QByteArray& recorded) {
  const QUuid id = TEventsGUID::ToGUID(recorded);
  // A null identifier ends the search before the library is asked.
  if (id.isNull()) return std::nullopt;
  const std::shared_ptr<IPaintPresetLibrary<TGradientData>> library = presets.Gradient();
  if (!library) return std::nullopt;
  const std::shared_ptr<IPaintPresetItem<TGradientData>> item = library->GetItem(id);
  if (!item) return std::nullopt;
  return item->GetData();
}
