/*
 * Computes the final pixels and place of a transformed layer. TransformLayer builds one matrix
 * with BuildResultMatrix, runs the pixel and impasto bitmaps through it with TransformBitmap, and
 * then sets the location from the offset the matrix needed. The matrix must be prepared before its
 * bounds are read, since those bounds give the size of the new bitmaps.
 */
#include "tools/transform/Velmira.Tools.LayerTransform.Transformation.h"

#include "core/Core.Format.h"
#include "core/bitmap/Core.Bitmap.Errors.h"
#include "document/Core.Layer.h"
#include "engine/ZTK.UpdateBracket.h"

bool IsTransformColorFormat(TZTKColorFormat format) {
  return format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGBA16 ||
         format == TZTKColorFormat::Impasto8 || format == TZTKColorFormat::Impasto16;
}

TBitmapTransformColor CreateTransformColor(const TZTKBitmap& bitmap) {
  switch (bitmap.ColorFormat()) {
    case TZTKColorFormat::RGBA8:
      return TBitmapTransformColor(TColorRGBA8{0, 0, 0, 0});
    case TZTKColorFormat::Impasto8:
      return TBitmapTransformColor(TColorImp8{128, 128, 0});
    case TZTKColorFormat::RGBA16:
      return TBitmapTransformColor(TColorRGBA16{0, 0, 0, 0});
    case TZTKColorFormat::Impasto16:
      return TBitmapTransformColor(TColorImp16{16448, 16448, 0});
    default:
      throw EBitmapNotSupported(Format("Unsupported transformation format %s", ColorFormatName(bitmap.ColorFormat())));
  }
}

bool TransformBitmap(TZTKBitmap& bitmap, TZTKAffineTransformation& matrix, TBitmapTransformQuality quality,
                     const TProcessProgressEvent& progress) {
  // Checked before the fill is chosen, so an empty bitmap answers false even in a format for which
  // CreateTransformColor would throw.
  if (bitmap.Empty())
    return false;
  return TransformBitmap(bitmap, matrix, quality, CreateTransformColor(bitmap), progress);
}

bool TransformBitmap(TZTKBitmap& bitmap, TZTKAffineTransformation& matrix, TBitmapTransformQuality quality,
                     const TBitmapTransformColor& color, const TProcessProgressEvent& progress) {
  if (bitmap.Empty())
    return false;
  const TZTKUpdateBracket bracket(bitmap);
  TZTKBitmap source;
  // The resampling reads from this copy, because bitmap itself is resized below and becomes the
  // target.
  source.Assign(&bitmap);
  const TRect bounds = matrix.GetTransformedBounds();
  if (!bitmap.SetSize(bounds.Width(), bounds.Height(), bitmap.ColorFormat()))
    return false;
  return TBitmapTransformation::Transform(source, bitmap, matrix, quality, color, progress);
}

TFloatPoint BuildResultMatrix(TZTKAffineTransformation& matrix, TSize size, TFloatPoint skew, TFloatPoint scaling,
                              TFloatPoint pivot, float angle) {
  // The source rectangle runs to the last pixel, not past it: 100 x 50 gives (0, 0, 99, 49).
  matrix.SetSrcRect({0, 0, float(size.cx - 1), float(size.cy - 1)});
  // Moving the pivot to the origin first makes scaling, skew and rotation work around it; the
  // opposite move afterwards puts it back. These steps do not commute, so another order gives
  // another picture.
  matrix.Translate(-pivot.X, -pivot.Y);
  matrix.Scale(scaling.X, scaling.Y);
  matrix.Skew(skew.X, skew.Y);
  matrix.Rotate(0, 0, angle);
  matrix.Translate(pivot.X, pivot.Y);
  matrix.PrepareTransform();
  const TRect bounds = matrix.GetTransformedBounds();
  // If the bounds start at (-20, 5), the offset is (20, -5) and the result starts at (0, 0).
  const TFloatPoint offset{-float(bounds.Left), -float(bounds.Top)};
  matrix.Translate(offset.X, offset.Y);
  // Prepared a second time because the translation was added after the first.
  matrix.PrepareTransform();
  return offset;
}

bool TransformLayer(TPixelLayer* layer, TFloatPoint skew, TFloatPoint scaling, TFloatPoint pivot,
                    TFloatPoint position, float angle, TBitmapTransformQuality quality,
                    const TProcessProgressEvent& progress) {
  if (!layer || layer->Pixel().Empty())
    return false;
  TZTKAffineTransformation matrix;
  // Takes the size before the pixel pass replaces the bitmap; the impasto pass uses the same
  // matrix, so both results line up.
  const TFloatPoint offset = BuildResultMatrix(matrix, {layer->Pixel().Width(), layer->Pixel().Height()}, skew,
                                               scaling, pivot, angle);
  bool result = TransformBitmap(layer->Pixel(), matrix, quality, progress);
  if (layer->HasImpasto())
    result = result && TransformBitmap(layer->Impasto(), matrix, quality, progress);
  // Subtracting the offset restores the shift taken out of the matrix: position (10, 10) and
  // offset (20, -5) give left -10, top 15. Width and height are read after the passes, so they are
  // those of the new bitmap.
  const float left = position.X - offset.X, top = position.Y - offset.Y;
  layer->SetLocation({left, top, left + float(layer->Pixel().Width()), top + float(layer->Pixel().Height())});
  return result;
}
