/*
 * Keeps a layer's pixel and impasto bitmaps in step and paints both into the projection's buffers.
 * Paint picks one of two paths: a direct copy at the rounded location, or a transfer through the
 * transformation. Either path cuts the layer to the requested rectangle, then handles pixels and
 * relief separately, each with a combine routine chosen from its own bitmap and target buffer. The
 * impasto format follows the pixel bitmap's colour mode, so the pixel bitmap has to be sized
 * first.
 */
#include "engine/ZTK.BitmapLayer.h"

#include "engine/composite/ZTK.Buffer.h"
#include "engine/ZTK.Document.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.Transfer.h"
#include "engine/ZTK.Transform.h"
#include "engine/ZTK.UpdateBracket.h"

namespace {

// Reads as X = 16448, Y = 16448, M = 0 in an impasto format: the neutral relief.
constexpr TColorRGBA16 NeutralReliefFill{0, 16448, 16448, 32768};

// The routine depends on both formats and the source's blend mode and is looked up for each
// transfer, so a changed blend mode takes effect at the next paint.
TLineCombineEvent LineRoutine(const TZTKBitmap& src, const TZTKBuffer& dst) {
  return LineCombineTable[CompositeIndex(src.ColorFormat(), dst.ColorFormat(), src.BlendMode())];
}

TPixelCombineEvent PixelRoutine(const TZTKBitmap& src, const TZTKBuffer& dst) {
  return PixelCombineTable[CompositeIndex(src.ColorFormat(), dst.ColorFormat(), src.BlendMode())];
}

// One to one: rect's part of the layer at its rounded location.
void TransferOneToOne(TZTKBuffer& dst, const TZTKBitmap& src, TPoint dstPoint, const TRect& srcRect) {
  TZTKTransferParams params;
  params.DstPoint = dstPoint;
  params.DstClip = dst.BoundsRect();
  params.SrcRect = srcRect;
  params.CombineCallBack = LineRoutine(src, dst);
  Transfer(dst, src, params);
}

// Takes params by value: the pixel and impasto transfers start from the same set, and each fills
// in its own source rectangle and routine.
void TransferTransformed(TZTKBuffer& dst, const TZTKBitmap& src, TZTKTransformParams params) {
  params.SrcRect = src.BoundsRect();
  params.CombineCallBack = PixelRoutine(src, dst);
  TransformTransfer(dst, src, params);
}

}  // namespace

TZTKBitmapLayer::TZTKBitmapLayer() : FPixel(std::make_unique<TZTKBitmap>()), FImpasto(std::make_unique<TZTKBitmap>()) {
  FImpasto->SetFillColor(NeutralReliefFill);
}

TZTKBitmapLayer::~TZTKBitmapLayer() {
  FImpasto.reset();
  FPixel.reset();
}

void TZTKBitmapLayer::Assign(const TZTKPersistent* source) {
  if (const auto* other = dynamic_cast<const TZTKBitmapLayer*>(source)) {
    TZTKUpdateBracket bracket(*this);
    for (auto [own, theirs] : {std::pair{FPixel.get(), other->FPixel.get()}, std::pair{FImpasto.get(), other->FImpasto.get()}}) {
      // An empty source bitmap is skipped, so this layer keeps what it has: assigning a layer
      // without impasto does not remove existing impasto.
      if (!theirs->Empty()) {
        TZTKUpdateBracket bitmapBracket(*own);
        own->Assign(theirs);
      }
    }
  }
  // Runs for any source, so a layer of another kind still passes on its transformation properties.
  TZTKTransformationLayer::Assign(source);
}

void TZTKBitmapLayer::SetSize(int32_t newWidth, int32_t newHeight, TZTKColorFormat newFormat,
                              TZTKBitmapLayerOptions options) {
  if (newFormat == TZTKColorFormat::None) {
    return;
  }
  // Must come before the impasto bitmap is sized, because GetImpastoFormat reads the colour mode
  // set here.
  FPixel->SetSize(newWidth, newHeight, newFormat);
  if (options.Contains(TZTKBitmapLayerOption::Impasto)) {
    FImpasto->SetSize(newWidth, newHeight, GetImpastoFormat());
  }
  SetLocation({0, 0, float(FPixel->Width()), float(FPixel->Height())});
}

bool TZTKBitmapLayer::HasImpasto() const {
  return !FImpasto->Empty();
}

void TZTKBitmapLayer::AddImpasto() {
  if (!FImpasto->Empty()) {
    return;
  }
  // A layer outside a collection has no document, and then only the bitmap is created.
  TZTKDocument* document = LayerCollection() != nullptr ? LayerCollection()->Document() : nullptr;
  // Has to be asked before this layer's impasto is sized. Afterwards the layer itself would count,
  // HasImpasto would return true and the lighting would not be initialised.
  if (document != nullptr && !document->HasImpasto()) {
    document->Impasto().Initialize();
  }
  FImpasto->SetSize(FPixel->Width(), FPixel->Height(), GetImpastoFormat());
}

void TZTKBitmapLayer::PrepareForDrawing(TZTKColorFormat colorFormat) {
  FPixel->UpdateBlendMode(colorFormat);
  // Relief is combined with relief, so the target is the impasto format and not colorFormat.
  FImpasto->UpdateBlendMode(GetImpastoFormat());
}

TZTKColorFormat TZTKBitmapLayer::GetImpastoFormat() const {
  return FPixel->ColorMode() == TZTKColorMode::RGB8 ? TZTKColorFormat::Impasto8 : TZTKColorFormat::Impasto16;
}

TSize TZTKBitmapLayer::GetNativeSize() const {
  return {FPixel->Width(), FPixel->Height()};
}

void TZTKBitmapLayer::ResetTransformation() {
  Transformation().Clear();
  StoreParameters(0, {0, 0}, {1, 1});
  StorePosition(Location().TopLeft());
  // Prepared after the new values are stored and before the notifications, since PaintTransformed
  // relies on bounds cached by this step.
  PrepareTransformation();
  Changed();
  DoChange();
}

void TZTKBitmapLayer::UpdateTransformation() {
  TZTKTransformationLayer::UpdateTransformation();
  if (ApplyTransformation()) {
    // The source rectangle ends at the last pixel's index, not past it: a 100 x 50 layer gives 0,
    // 0, 99, 49.
    Transformation().SetSrcRect({0, 0, float(FPixel->Width() - 1), float(FPixel->Height() - 1)});
  }
}

// ============================================================================================
// Painting
// ============================================================================================

void TZTKBitmapLayer::Paint(TZTKBuffer* buffer, TZTKBuffer* impastoBuffer, const TRect& rect) const {
  if (ApplyTransformation()) {
    PaintTransformed(buffer, impastoBuffer, rect);
  } else {
    PaintUntransformed(buffer, impastoBuffer, rect);
  }
}

void TZTKBitmapLayer::PaintUntransformed(TZTKBuffer* buffer, TZTKBuffer* impastoBuffer, const TRect& rect) const {
  // The layer's opacity is that of the pixel bitmap, so zero hides the relief as well.
  if (FPixel->RealAlpha() == 0) {
    return;
  }
  const TRect location = RoundRect(Location());
  const TRect area = IntersectRect(location, rect);
  if (area.IsEmpty()) {
    return;
  }
  // With the layer at 10, 20, 110, 120 and rect 50, 50, 200, 200, the area is 50, 50, 110, 120. It
  // lands at 0, 0 in the buffer and comes from 40, 30, 100, 100 of the layer.
  const TPoint dstPoint{area.Left - rect.Left, area.Top - rect.Top};
  const TRect srcRect{area.Left - location.Left, area.Top - location.Top, area.Right - location.Left,
                      area.Bottom - location.Top};
  if (!FPixel->Empty() && buffer != nullptr) {
    TransferOneToOne(*buffer, *FPixel, dstPoint, srcRect);
  }
  if (!FImpasto->Empty() && impastoBuffer != nullptr) {
    TransferOneToOne(*impastoBuffer, *FImpasto, dstPoint, srcRect);
  }
}

void TZTKBitmapLayer::PaintTransformed(TZTKBuffer* buffer, TZTKBuffer* impastoBuffer, const TRect& rect) const {
  // The bounds were cached when the transformation was prepared, so this only reads.
  const TRect bounds = Transformation().GetTransformedBounds();
  const TRect area = IntersectRect(bounds, rect);
  if (area.IsEmpty()) {
    return;
  }
  TZTKTransformParams params;
  params.Transformation = &Transformation();
  // The destination stays the full bounds, so the mapping does not depend on which part is
  // painted; only the clip shrinks to the area.
  params.DstRect = bounds;
  params.DstBounds = bounds;
  params.DstClip = area;
  // The buffer starts at rect's corner: bounds beginning at 80 in a rect beginning at 50 are drawn
  // from column 30.
  params.DstOrigin = {area.Left - rect.Left, area.Top - rect.Top, 0, 0};
  if (!FPixel->Empty() && buffer != nullptr) {
    TransferTransformed(*buffer, *FPixel, params);
  }
  if (!FImpasto->Empty() && impastoBuffer != nullptr) {
    TransferTransformed(*impastoBuffer, *FImpasto, params);
  }
}
