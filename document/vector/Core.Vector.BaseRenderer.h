#pragma once
// AGG's path, curve and stroke converters, the scanline rasteriser (no gamma, non-zero
// winding) and the solid renderers over an attached buffer, with a fill and a line colour, a
// line width and the anti-alias switch. The text and shape renderers derive from it and only
// build paths.

#include "document/vector/Core.Vector.Buffer.h"

#include <agg_conv_curve.h>
#include <agg_conv_stroke.h>
#include <agg_conv_transform.h>
#include <agg_path_storage.h>
#include <agg_trans_affine.h>

enum class TVectorRenderMode : uint8_t { Fill, Stroke, FillAndStroke };

class TVectorBaseRenderer : public TVectorBuffer {
public:
  TVectorBaseRenderer();
  ~TVectorBaseRenderer() override;

  // The buffer's attach, then the clip boxes of the renderers and the rasteriser.
  void Attach(TZTKBitmap& bitmap, const TRect& area, bool clear,
              TVectorBufferOrder order = TVectorBufferOrder::Default) override;
  void Attach(TZTKBuffer& buffer, TVectorBufferOrder order = TVectorBufferOrder::Default) override;
  // Fills the whole attached area with the colour, replacing its pixels.
  void Clear(const TColorRGBA8& color);

  // Points beyond this distance from the origin (in pixels) make a path draw nothing.
  static constexpr double CoordinateLimit = 1.0e8;

protected:
  double LineWidthValue() const { return FLineWidth; }
  // A width that is not a number counts as 0 (no stroke).
  void SetLineWidthValue(double value);
  // Nothing while detached; a path with a point that is not finite or lies beyond
  // CoordinateLimit draws nothing.
  void RenderPath(TVectorRenderMode mode);

  agg::path_storage FPath;
  TColorRGBA8 FFillColor{255, 255, 255, 255};
  TColorRGBA8 FLineColor{0, 0, 0, 255};
  agg::trans_affine FTransform;
  bool FAntiAlias = true;

private:
  void SetClipBoxes();
  bool PathInRange();
  template <class Source>
  void RenderSource(Source& source, const TColorRGBA8& color);

  TVectorRasterizer FRasterizer;
  agg::conv_curve<agg::path_storage> FConvCurve;
  agg::conv_stroke<agg::conv_curve<agg::path_storage>> FConvStroke;
  agg::conv_transform<agg::conv_curve<agg::path_storage>> FPathTransform;
  agg::conv_transform<agg::conv_stroke<agg::conv_curve<agg::path_storage>>> FStrokeTransform;
  agg::scanline_u8 FScanline;
  double FLineWidth = 0;
};

// Colours are kept as B, G, R, A and handed to AGG as R, G, B, A.
inline agg::rgba8 ToAggColor(const TColorRGBA8& c) { return agg::rgba8(c.R, c.G, c.B, c.A); }
