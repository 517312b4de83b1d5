/*
 * Turns a mask into its transformed version and reports where that lies in the document. The fill
 * is picked from the pixel format first, so an unsupported format throws before the mask is
 * touched; an empty mask returns early with the location unchanged.
 */
#include "tools/transform/Velmira.Tools.SelectionTransform.Transformation.h"

#include "core/Core.Format.h"
#include "core/bitmap/Core.Bitmap.Errors.h"
#include "engine/ZTK.Transformation.h"
#include "tools/transform/Velmira.Tools.LayerTransform.Transformation.h"

TBitmapTransformColor CreateMaskTransformColor(const TZTKBitmap& mask) {
  switch (mask.ColorFormat()) {
    case TZTKColorFormat::Gray8:
      return TBitmapTransformColor(TColorGray8(0));
    case TZTKColorFormat::Gray16:
      return TBitmapTransformColor(TColorGray16(0));
    default:
      throw EBitmapNotSupported(Format("Unsupported transformation format %s", ColorFormatName(mask.ColorFormat())));
  }
}

bool TransformMask(TZTKBitmap& mask, TFloatRect& location, const TTransformValues& values,
                   TBitmapTransformQuality quality, const TProcessProgressEvent& progress) {
  if (mask.Empty())
    return false;
  const TBitmapTransformColor color = CreateMaskTransformColor(mask);
  TZTKAffineTransformation matrix;
  const TFloatPoint offset =
      BuildResultMatrix(matrix, {mask.Width(), mask.Height()}, values.Skew, values.Scaling, values.Pivot, values.Angle);
  const bool result = TransformBitmap(mask, matrix, quality, color, progress);
  // The offset is subtracted: position (30, 40) with offset (5, -2) gives left 25 and top 42.
  // Width and height are read after the resampling, so they are the new mask's.
  const float left = values.Position.X - offset.X, top = values.Position.Y - offset.Y;
  location = {left, top, left + float(mask.Width()), top + float(mask.Height())};
  return result;
}
