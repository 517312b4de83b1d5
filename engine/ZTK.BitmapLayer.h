#pragma once
// A transformation layer with content: a pixel bitmap and an optional impasto bitmap, painted
// into the projection's buffers one to one, or through the transformation when it applies.
// Its blend mode and opacity are those of its pixel bitmap.

#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/ZTK.TransformationLayer.h"

#include <cstdint>
#include <memory>

enum class TZTKBitmapLayerOption : uint8_t { Impasto };
using TZTKBitmapLayerOptions = TZTKEnumSet<TZTKBitmapLayerOption>;

class TZTKBitmapLayer : public TZTKTransformationLayer {
public:
  // Empty bitmaps: transparent pixels, neutral impasto relief.
  TZTKBitmapLayer();
  ~TZTKBitmapLayer() override;

  TLayerClass LayerClass() const override { return &CreateLayerOf<TZTKBitmapLayer>; }
  // Takes over the other layer's non-empty bitmaps (shared copy-on-write), then the
  // transformation layer's properties.
  void Assign(const TZTKPersistent* source) override;
  void Paint(TZTKBuffer* buffer, TZTKBuffer* impastoBuffer, const TRect& rect) const override;
  void UpdateTransformation() override;
  TSize GetNativeSize() const override;
  // Keeps the pivot point and puts Position at the location's top-left corner.
  void ResetTransformation() override;

  // Sizes the pixel bitmap (and with the Impasto option the impasto bitmap) and places the
  // layer at (0, 0). Ignored for format None.
  void SetSize(int32_t newWidth, int32_t newHeight, TZTKColorFormat newFormat, TZTKBitmapLayerOptions options);
  bool HasImpasto() const;
  // Gives the layer impasto data of its pixel size, initialising the document's lighting when
  // this is the document's first impasto.
  void AddImpasto();
  // Chooses the combine routines of both bitmaps for painting onto colorFormat.
  void PrepareForDrawing(TZTKColorFormat colorFormat);
  // Impasto8 for an RGB8 pixel bitmap, Impasto16 otherwise.
  TZTKColorFormat GetImpastoFormat() const;

  TZTKBitmap& Pixel() const { return *FPixel; }
  TZTKBitmap& Impasto() const { return *FImpasto; }

private:
  void PaintUntransformed(TZTKBuffer* buffer, TZTKBuffer* impastoBuffer, const TRect& rect) const;
  void PaintTransformed(TZTKBuffer* buffer, TZTKBuffer* impastoBuffer, const TRect& rect) const;

  std::unique_ptr<TZTKBitmap> FPixel;
  std::unique_ptr<TZTKBitmap> FImpasto;
};
