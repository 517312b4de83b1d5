/*
 * Both conversions work in place on the layer looked up at construction. They first check that it
 * qualifies, then change its pixel format, and last set name, blending, locks and fill colour
 * inside an update bracket. PixelsChanged closes each successful run, once the new pixels and
 * properties are both in place.
 */
#include "document/Core.Layer.Converter.h"

#include "core/bitmap/Core.ColorFormatConverter.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Extender.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/composite/ZTK.ColorConversion.h"

TLayerConverter::TLayerConverter(TDocumentData& document, int32_t layerIndex)
    : FDocument(document), FLayer(document.Layer().GetLayer(layerIndex)) {}

bool TLayerConverter::BackgroundToNormal(const QString& name, uint8_t opacity, TZTKBlendMode blendMode,
                                         TLayerColor color) {
  if (FLayer == nullptr || !FLayer->IsBackground()) return false;
  TColorFormatConverter(&FLayer->Pixel()).ChangeFormat(FDocument.ToColorFormat(TZTKColorFormat::RGBA8));
  FDocument.Statistics().Increment(TStatisticsEntry::PixelLayerCount);
  TZTKUpdateBracket update(*FLayer);
  FLayer->SetName(name);
  FLayer->SetOpacity(opacity);
  FLayer->SetBlendMode(blendMode);
  FLayer->SetColor(color);
  FLayer->SetLocking({});
  FLayer->Pixel().SetFillColor(TColorRGBA16{0, 0, 0, 0});
  FLayer->PixelsChanged();
  return true;
}

bool TLayerConverter::NormalToBackground(const QString& name, TColorRGB8 backgroundColor) {
  if (FLayer == nullptr || FLayer->Index() != 0 || FLayer->Style() != TLayerStyle::Pixel || FLayer->IsBackground())
    return false;
  // Extending has to come before the format change: the area it adds is then flattened onto
  // backgroundColor with the rest, and the extender refuses a layer that is already a background.
  TLayerExtender(FDocument, 0).ExtendToDocument();
  TColorFormatConverter converter(&FLayer->Pixel());
  converter.BackgroundColor = backgroundColor;
  converter.ChangeFormat(FDocument.ToColorFormat(TZTKColorFormat::RGB8));
  TZTKUpdateBracket update(*FLayer);
  FLayer->SetName(name);
  FLayer->SetOpacity(100);
  FLayer->SetBlendMode(TZTKBlendMode::Blend);
  FLayer->SetColor(TLayerColor::Default());
  FLayer->SetLocking({TLayerLock::Position, TLayerLock::Transparency, TLayerLock::All});
  // The record lists its channels as B, G, R and then alpha, so the order here is the reverse of
  // the usual RGB.
  FLayer->Pixel().SetFillColor(TColorRGBA16{Channel8To16[backgroundColor.B], Channel8To16[backgroundColor.G],
                                            Channel8To16[backgroundColor.R], 32768});
  FLayer->PixelsChanged();
  return true;
}
