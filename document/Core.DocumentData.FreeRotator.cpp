#include "document/Core.DocumentData.FreeRotator.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.Transformation.h"
#include "engine/ZTK.UpdateBracket.h"

TDocumentDataFreeRotator::TDocumentDataFreeRotator(TDocumentData& document)
    : TDocumentDataOperation(document),
      FTransformation(std::make_unique<TZTKAffineTransformation>()),
      FCanvasTransformation(std::make_unique<TZTKAffineTransformation>()) {}

TDocumentDataFreeRotator::~TDocumentDataFreeRotator() = default;

TBitmapTransformColor TDocumentDataFreeRotator::ClearColor(TZTKColorFormat format, TColorRGB8 color) {
  switch (format) {
    case TZTKColorFormat::Gray8: return TBitmapTransformColor(TColorGray8(0));
    case TZTKColorFormat::Gray16: return TBitmapTransformColor(TColorGray16(0));
    case TZTKColorFormat::RGB8: return TBitmapTransformColor(color);
    case TZTKColorFormat::RGB16: return TBitmapTransformColor(WidenColor(color));
    case TZTKColorFormat::RGBA8: return TBitmapTransformColor(TColorRGBA8{0, 0, 0, 0});
    case TZTKColorFormat::RGBA16: return TBitmapTransformColor(TColorRGBA16{0, 0, 0, 0});
    case TZTKColorFormat::Impasto8: return TBitmapTransformColor(TColorImp8{0x80, 0x80, 0x00});
    case TZTKColorFormat::Impasto16: return TBitmapTransformColor(TColorImp16{0x4040, 0x4040, 0x0000});
    default: break;
  }
  throw EBitmapNotSupported(QStringLiteral("Unsupported clear format %1").arg(ColorFormatName(format)));
}

TRect TDocumentDataFreeRotator::PrepareBitmapTurn(int32_t w, int32_t h) {
  TZTKAffineTransformation& t = *FTransformation;
  t.Clear();
  t.SetSrcRect({0, 0, float(w - 1), float(h - 1)});
  t.Rotate(0, 0, FAlpha);
  const TRect bounds = t.GetTransformedBounds();
  t.Translate(float(-bounds.Left), float(-bounds.Top));
  t.PrepareTransform();
  return bounds;
}

void TDocumentDataFreeRotator::TurnBitmap(TZTKBitmap& bitmap, const TSize* size, TBitmapTransformQuality quality) {
  if (bitmap.Empty()) return;
  const TRect bounds = PrepareBitmapTurn(bitmap.Width(), bitmap.Height());
  const TProcessProgressEvent progress = BitmapProgress();
  TZTKUpdateBracket update(bitmap);
  TZTKBitmap copy;
  copy.Assign(&bitmap);
  const TSize target = size != nullptr ? *size : TSize{int32_t(bounds.Width()), int32_t(bounds.Height())};
  bitmap.SetSize(target.cx, target.cy, bitmap.ColorFormat());
  TBitmapTransformation::Transform(copy, bitmap, *FTransformation, quality, ClearColor(bitmap.ColorFormat(), FColor),
                                   progress);
}

TPoint TDocumentDataFreeRotator::PlaceOf(TFloatPoint at, const TRect& bounds) const {
  const TFloatPoint turned = FCanvasTransformation->TransformPoint(at);
  return {RoundToInt32(double(turned.X) + bounds.Left), RoundToInt32(double(turned.Y) + bounds.Top)};
}

bool TDocumentDataFreeRotator::FreeRotate(int16_t angle, TBitmapTransformQuality quality, TColorRGB8 color) {
  FColor = color;
  FOriginalSize = {FDocument.Width(), FDocument.Height()};
  // The engine turns a positive angle counter-clockwise on the screen.
  FAlpha = -float(angle);
  TZTKAffineTransformation& canvas = *FCanvasTransformation;
  canvas.Clear();
  canvas.SetSrcRect({0, 0, float(FOriginalSize.cx - 1), float(FOriginalSize.cy - 1)});
  canvas.Rotate(float(FOriginalSize.cx) / 2, float(FOriginalSize.cy) / 2, FAlpha);
  const TRect canvasBounds = canvas.GetTransformedBounds();
  FNewSize = {int32_t(canvasBounds.Width()), int32_t(canvasBounds.Height())};
  canvas.Translate(float(-canvasBounds.Left), float(-canvasBounds.Top));

  TLayerAccess& layers = FDocument.Layer();
  TSelections& selections = FDocument.Selections();
  TZTKUpdateBracket update(FDocument.Data());
  StartProgress(BitmapSteps());
  FDocument.Selection().ReleaseMask();
  ResizeCanvas(FNewSize.cx, FNewSize.cy);
  for (int32_t i = 0; i < layers.Count(); ++i) {
    TPixelLayer& layer = *layers.GetLayer(i);
    if (!HasPixels(layer)) continue;
    TZTKUpdateBracket layerUpdate(layer);
    ConvertToPixel(layer);
    if (layer.IsBackground()) {
      TurnBitmap(layer.Pixel(), &FNewSize, quality);
      TurnBitmap(layer.Impasto(), &FNewSize, quality);
      layer.SetLocation({0, 0, float(FNewSize.cx), float(FNewSize.cy)});
      continue;
    }
    if (layer.Pixel().Empty()) continue;
    const TFloatRect old = layer.Location();
    const TRect bounds = PrepareBitmapTurn(layer.Pixel().Width(), layer.Pixel().Height());
    TurnBitmap(layer.Pixel(), nullptr, quality);
    TurnBitmap(layer.Impasto(), nullptr, quality);
    // The layer follows the canvas: its turned bitmap starts where the turn about the
    // document centre takes its old top-left corner, moved by the turned bounds' corner.
    const TPoint at = PlaceOf({old.Left, old.Top}, bounds);
    layer.SetLocation({float(at.X), float(at.Y), float(at.X + layer.Pixel().Width()),
                       float(at.Y + layer.Pixel().Height())});
  }
  for (int32_t i = 0; i < selections.Count(); ++i) {
    TSelectionItem& item = *selections.Get(i);
    if (item.Mask().Empty()) continue;
    const TRect& old = item.Location();
    const TRect bounds = PrepareBitmapTurn(item.Mask().Width(), item.Mask().Height());
    TurnBitmap(item.Mask(), nullptr, quality);
    const TPoint at = PlaceOf({float(old.Left), float(old.Top)}, bounds);
    item.SetLocation({at.X, at.Y, at.X + item.Mask().Width(), at.Y + item.Mask().Height()});
  }
  RecordWholeDocument();
  return true;
}
