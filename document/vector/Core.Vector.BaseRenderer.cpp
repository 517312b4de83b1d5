#include "document/vector/Core.Vector.BaseRenderer.h"

#include <agg_gamma_functions.h>

#include <cmath>

namespace {

// Passes a vertex source on and stops it at the first point that is not finite or lies too
// far out, which AGG's fixed-point conversion cannot take.
template <class Source>
class TCheckedSource {
public:
  explicit TCheckedSource(Source& source) : FSource(source) {}
  void rewind(unsigned pathId) { FSource.rewind(pathId); }
  unsigned vertex(double* x, double* y) {
    const unsigned command = FSource.vertex(x, y);
    if (agg::is_vertex(command) && !(std::fabs(*x) <= TVectorBaseRenderer::CoordinateLimit &&
                                     std::fabs(*y) <= TVectorBaseRenderer::CoordinateLimit)) {
      FBad = true;
      return agg::path_cmd_stop;
    }
    return command;
  }
  bool Bad() const { return FBad; }

private:
  Source& FSource;
  bool FBad = false;
};

}  // namespace

TVectorBaseRenderer::TVectorBaseRenderer()
    : FConvCurve(FPath), FConvStroke(FConvCurve), FPathTransform(FConvCurve, FTransform),
      FStrokeTransform(FConvStroke, FTransform) {
  FRasterizer.gamma(agg::gamma_none());
  FRasterizer.filling_rule(agg::fill_non_zero);
  FConvStroke.width(FLineWidth);
}

TVectorBaseRenderer::~TVectorBaseRenderer() = default;

void TVectorBaseRenderer::SetClipBoxes() {
  if (Attached())
    FRasterizer.clip_box(0, 0, Width(), Height());
}

void TVectorBaseRenderer::Attach(TZTKBitmap& bitmap, const TRect& area, bool clear, TVectorBufferOrder order) {
  TVectorBuffer::Attach(bitmap, area, clear, order);
  SetClipBoxes();
}

void TVectorBaseRenderer::Attach(TZTKBuffer& buffer, TVectorBufferOrder order) {
  TVectorBuffer::Attach(buffer, order);
  SetClipBoxes();
}

void TVectorBaseRenderer::Clear(const TColorRGBA8& color) {
  if (Attached())
    Renderers().Clear(ToAggColor(color));
}

void TVectorBaseRenderer::SetLineWidthValue(double value) {
  FLineWidth = std::isnan(value) ? 0 : value;
  FConvStroke.width(FLineWidth);
}

template <class Source>
void TVectorBaseRenderer::RenderSource(Source& source, const TColorRGBA8& color) {
  FRasterizer.reset();
  TCheckedSource<Source> checked(source);
  FRasterizer.add_path(checked);
  if (checked.Bad()) {
    FRasterizer.reset();
    return;
  }
  Renderers().Render(FRasterizer, FScanline, ToAggColor(color), FAntiAlias);
}

bool TVectorBaseRenderer::PathInRange() {
  double x = 0, y = 0;
  for (unsigned i = 0; i < FPath.total_vertices(); ++i)
    if (agg::is_vertex(FPath.vertex(i, &x, &y)) && !(std::fabs(x) <= CoordinateLimit && std::fabs(y) <= CoordinateLimit))
      return false;
  return true;
}

void TVectorBaseRenderer::RenderPath(TVectorRenderMode mode) {
  // Far-off control points would also make the curve flattening subdivide without end.
  if (!Attached() || !PathInRange())
    return;
  FRasterizer.reset();
  const bool fill = mode != TVectorRenderMode::Stroke && FFillColor.A != 0;
  // An infinite width would give an outline of infinite points: nothing to draw either.
  const bool stroke = mode != TVectorRenderMode::Fill && FLineColor.A != 0 && FLineWidth > 0 &&
                      std::isfinite(FLineWidth);
  if (fill)
    RenderSource(FPathTransform, FFillColor);
  if (stroke)
    RenderSource(FStrokeTransform, FLineColor);
}
