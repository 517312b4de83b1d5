/*
 * Changes the document's colour mode first, then brings the stored bitmaps into line with it,
 * layers before saved masks, through one helper that derives the target format from the mode and
 * the bitmap's present format. An update bracket on the document's data spans the run, and the
 * whole document is recorded once at the end.
 */
#include "document/Core.DocumentData.Converter.h"

#include "core/bitmap/Core.ColorFormatConverter.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"

namespace {

// An empty bitmap only takes the new format; one without format is left alone.
void ConvertBitmap(TZTKBitmap& bitmap, TZTKColorMode mode) {
  if (bitmap.ColorFormat() == TZTKColorFormat::None) return;
  const TZTKColorFormat format = TZTKDocument::AdjustColorFormat(mode, bitmap.ColorFormat());
  if (format == bitmap.ColorFormat()) return;
  if (bitmap.Empty())
    bitmap.SetSize(0, 0, format);
  else
    TColorFormatConverter(&bitmap).ChangeFormat(format);
}

}  // namespace

bool TDocumentDataConverter::Convert(TZTKColorMode newMode) {
  if (newMode == FDocument.Mode() || newMode == TZTKColorMode::None) return false;
  TLayerAccess& layers = FDocument.Layer();
  TSelections& selections = FDocument.Selections();
  TZTKUpdateBracket update(FDocument.Data());
  StartProgress(layers.Count() + selections.Count());
  FDocument.Selection().ReleaseMask();
  TZTKDocument& data = FDocument.Data();
  // Size and resolution go back in unchanged, so the mode is the one thing this call alters.
  FDocument.Adjust(data.Width(), data.Height(), data.DPI(), newMode);
  for (int32_t i = 0; i < layers.Count(); ++i) {
    TPixelLayer& layer = *layers.GetLayer(i);
    if (HasPixels(layer)) {
      TZTKUpdateBracket layerUpdate(layer);
      ConvertBitmap(layer.Pixel(), newMode);
      ConvertBitmap(layer.Impasto(), newMode);
    }
    // Layers without pixels step too, so the steps add up to the total given to StartProgress.
    StepProgress();
  }
  for (int32_t i = 0; i < selections.Count(); ++i) {
    ConvertBitmap(selections.Get(i)->Mask(), newMode);
    StepProgress();
  }
  RecordWholeDocument();
  return true;
}
