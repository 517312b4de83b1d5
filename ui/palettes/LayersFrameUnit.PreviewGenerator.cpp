#include "ui/palettes/LayersFrameUnit.PreviewGenerator.h"

#include "document/Core.DocumentData.h"
#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/composite/ZTK.Composite.h"
#include "view/Velmira.TransparencyGrid.h"
#include "view/ZTK.BackBufferHelper.h"
#include "tools/Velmira.Tools.Painting.Preferences.h"

#include <algorithm>
#include <cmath>

namespace {

// Ceil of a single-precision value: its truncation, plus one when a fraction remains.
int64_t CeilSingle(float value) {
  // 27.0 gives 27 and 27.2 gives 28; -1.5 gives -1, since its negative remainder adds nothing.
  const double truncated = std::trunc(double(value));
  return int64_t(truncated) + (double(value) - truncated > 0 ? 1 : 0);
}

int32_t FittedSide(int32_t side, float scale, int32_t limit) {
  // Rounding the product to single precision first keeps a tiny excess in the double from adding a
  // whole pixel in the ceil.
  const float product = float(double(side) * double(scale));
  // The inner max keeps the upper bound from falling below 0, as std::clamp requires ordered
  // bounds.
  return int32_t(std::clamp<int64_t>(CeilSingle(product), 0, std::max(limit, 0)));
}

void DrawCheckerboard(TZTKBackBuffer& buffer, const IPreferences& preferences) {
  DrawTransparencyGrid(
      buffer,
      StrToTransparencyGridSize(PreferenceText(preferences, TPreferencesEntry::TransparencyGridSize, QString()),
                                TTransparencyGridSize::Default),
      StrToTransparencyGridColor(PreferenceText(preferences, TPreferencesEntry::TransparencyGridColor, QString()),
                                 TTransparencyGridColor::Light));
}

} // namespace

TPreviewFit FitPreviewSize(int32_t width, int32_t height, QSize size) {
  if (width <= 0 || height <= 0) {
    return {};
  }
  // A 400 × 200 document in 44 × 44 gets scale 0.11 and a 44 × 22 picture. Rounding up keeps thin
  // documents visible: 1000 × 1 still gets one row.
  const float scale = float(width > height ? double(size.width()) / width : double(size.height()) / height);
  return {scale, QSize(FittedSide(width, scale, size.width()), FittedSide(height, scale, size.height()))};
}

int32_t ClampPreviewCoordinate(double rounded) {
  constexpr double Limit = 1 << 30;
  // Clamped while still a double, because converting an out-of-range double to int32_t is
  // undefined.
  return int32_t(std::clamp(rounded, -Limit, Limit));
}

// Left and top stay put and the rectangle grows right and down: a mark from 10 to 11 becomes 10 to
// 14.
TRect WidenPreviewMark(TRect rect) {
  if (rect.Width() < PreviewMinimumMark) {
    rect.Right = rect.Left + PreviewMinimumMark;
  }
  if (rect.Height() < PreviewMinimumMark) {
    rect.Bottom = rect.Top + PreviewMinimumMark;
  }
  return rect;
}

TPreviewFit StartPreview(TZTKBackBuffer& buffer, const TDocumentData& data, QSize size) {
  const TPreviewFit fit = FitPreviewSize(data.Width(), data.Height(), size);
  if (!fit.IsEmpty()) {
    // The size must be set before the clear, which fills the buffer at its new size.
    buffer.SetSize(fit.Size.width(), fit.Size.height(), TZTKColorFormat::RGBA8);
    TZTKBackBufferHelper(buffer).Clear(PreviewBlack);
  }
  return fit;
}

void StretchIntoPreview(TZTKBackBuffer& buffer, const TZTKBitmap& source, const TRect& rect) {
  TZTKStretchTransferParams params;
  params.DstRect = rect;
  // DstRect keeps the full, possibly overhanging rectangle so that the scale stays right; only the
  // clip is cut to the buffer.
  params.DstClip = IntersectRect(rect, buffer.BoundsRect());
  params.SrcRect = {0, 0, source.Width(), source.Height()};
  if (params.DstClip.IsEmpty() || params.SrcRect.IsEmpty()) {
    return;
  }
  // The routine depends on both pixel formats, so it is looked up for each source.
  params.CombineCallBack =
      LineCombineTable[CompositeIndex(source.ColorFormat(), buffer.ColorFormat(), TZTKBlendMode::Blend)];
  StretchTransferTiled(buffer, source, params, TZTKParallelMode::MultiThreaded);
}

QImage FinishPreview(TZTKBackBuffer& buffer) {
  TZTKBackBufferHelper helper(buffer);
  // The last column and row: a picture 44 wide has its right edge at 43.
  const int32_t right = buffer.Width() - 1, bottom = buffer.Height() - 1;
  // Drawn in Copy mode after the contents, so the frame replaces layer pixels that reach the edge.
  helper.HorzLine(0, 0, right, PreviewBlack, TZTKDrawMode::Copy);
  helper.VertLine(right, 0, bottom, PreviewBlack, TZTKDrawMode::Copy);
  helper.HorzLine(0, bottom, right, PreviewBlack, TZTKDrawMode::Copy);
  helper.VertLine(0, 0, bottom, PreviewBlack, TZTKDrawMode::Copy);
  return helper.CreateSurface();
}

TPreviewGenerator::TPreviewGenerator(std::shared_ptr<IDocuments> documents, std::shared_ptr<IPreferences> preferences)
    : FDocuments(std::move(documents)), FPreferences(std::move(preferences)) {}

QImage TPreviewGenerator::GetDefault(int32_t documentID, QSize size) const {
  const TDocumentData* data = Data(documentID);
  // A document that isn't open yields an empty fit and leaves by the same test as one without
  // pixels.
  const TPreviewFit fit = data != nullptr ? FitPreviewSize(data->Width(), data->Height(), size) : TPreviewFit();
  if (fit.IsEmpty()) {
    return QImage();
  }
  QImage image(fit.Size, QImage::Format_ARGB32);
  // Sized by the same fit as the real thumbnail, so swapping one for the other keeps the
  // dimensions.
  image.fill(PreviewBlack);
  return image;
}

TDocumentData* TPreviewGenerator::Data(int32_t documentID) const {
  const std::shared_ptr<IDocument> document = FDocuments->Get(documentID);
  return document ? document->Data() : nullptr;
}

QImage TLayerPreviewGenerator::Get(int32_t documentID, int32_t layerID, QSize size) const {
  const TDocumentData* data = Data(documentID);
  const TPixelLayer* layer = data != nullptr ? data->Layer().GetByID(layerID) : nullptr;
  if (layer == nullptr || layer->Style() != TLayerStyle::Pixel) {
    return QImage();
  }
  TZTKBackBuffer buffer;
  const TPreviewFit fit = StartPreview(buffer, *data, size);
  if (fit.IsEmpty()) {
    return QImage();
  }
  // A background with pixels is opaque: it stands on black. Anything else may let the
  // checkerboard through.
  if (!layer->IsBackground() || layer->Pixel().Empty()) {
    // Has to come before the layer's pixels, which are drawn over it.
    DrawCheckerboard(buffer, *FPreferences);
  }
  const TFloatRect& location = layer->Location();
  // Rounds outwards so that partly covered pixels count: at scale 0.25 a layer from 10 to 50 spans
  // 2.5 to 12.5 and becomes 2 to 13. One from 10 to 12 becomes 2 to 3 and is then widened to 2 to
  // 6.
  const TRect rect = WidenPreviewMark({ClampPreviewCoordinate(std::floor(location.Left * fit.Scale)),
                                       ClampPreviewCoordinate(std::floor(location.Top * fit.Scale)),
                                       ClampPreviewCoordinate(std::ceil(location.Right * fit.Scale)),
                                       ClampPreviewCoordinate(std::ceil(location.Bottom * fit.Scale))});
  // A layer without pixels skips the drawing and still gets a thumbnail: the checkerboard with its
  // frame.
  if (!layer->Pixel().Empty()) {
    // The layer's own opacity, blend mode and visibility stay out of its thumbnail.
    FSamples.Draw(buffer, {documentID, layerID}, layer->Pixel().SharedTileManager(), rect);
  }
  return FinishPreview(buffer);
}
