#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Helper.h"

#include "engine/base/ZTK.Executor.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/Core.PaintCore.RowBands.h"
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Mask.h"
#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace PaintCoreWatercolor {

namespace {

// 2 pi in single precision.
constexpr float TwoPi = 6.2831854820251465f;
// Layers rasterised before they are laid down: at least this many, which keeps every worker
// busy, and more while their masks fit the batch's memory, so that a small dab's layers go to
// the workers at once instead of a few at a time.
constexpr int32_t LayersPerBatch = 16;
constexpr std::size_t BatchBytes = std::size_t(1) << 20;

// Each layer is its base deformed 2 to 5 times by up to 3 pixels times the square root of
// the edge.
constexpr int32_t MinDeformations = 2;
constexpr int32_t MaxDeformations = 5;
constexpr float DeformAmplitude = 3;

// The edges of a dab's outlines from which their layers go to the pool even for a small window.
constexpr std::size_t ParallelEdges = 4096;

// The most memory a batch's layer mask keeps from dab to dab.
constexpr std::size_t KeptMaskBytes = std::size_t(2) << 20;

// The layer masks of a batch, kept by the thread that makes the dab: those of a large dab
// would otherwise be mapped and faulted in afresh for every layer.
std::vector<TPaintCoreWatercolorMask>& BatchMasks() {
  thread_local std::vector<TPaintCoreWatercolorMask> masks;
  return masks;
}

}  // namespace

TPaintCoreWatercolorPolygon MakeBasePolygon(float size, float flow, float fringe, TPaintCoreRandom& random) {
  const auto n = int32_t(3 + random.Next(4));
  const float phase = random.Value(0.0f, 1.0f) * TwoPi;
  const float radius = size / 2;
  TPaintCoreWatercolorPolygon polygon = PaintCoreWatercolorPolygon::RegularPolygon(n, radius, phase);
  for (int32_t i = 0; i < 3; ++i) {
    polygon = PaintCoreWatercolorPolygon::DeformPolygon(polygon, flow / 100 * radius, false, random);
    polygon = PaintCoreWatercolorPolygon::ReducePolygon(polygon, size / (fringe * 0.12f + 2));
  }
  return polygon;
}

TPaintCoreWatercolorPolygons MakeLayerPolygons(const TPaintCoreWatercolorPolygon& base, int32_t rate,
                                               TPaintCoreRandom& random) {
  TPaintCoreWatercolorPolygons layers;
  const int32_t count = std::max(0, rate) + LayerBase;
  layers.reserve(std::size_t(count));
  for (int32_t i = 0; i < count; ++i) {
    TPaintCoreWatercolorPolygon polygon = base;
    const auto times = int32_t(MinDeformations + random.Next(MaxDeformations - MinDeformations + 1));
    for (int32_t k = 0; k < times; ++k)
      polygon = PaintCoreWatercolorPolygon::DeformPolygon(polygon, DeformAmplitude, true, random);
    layers.push_back(std::move(polygon));
  }
  return layers;
}

void RenderPolygonsTo(const TPaintCoreWatercolorPolygons& polygons, TPaintCoreBuffer& mask, TPaintCoreRandom& random) {
  RenderPolygonsTo(polygons, mask, random, {0, 0, mask.Width(), mask.Height()});
}

void RenderPolygonsTo(const TPaintCoreWatercolorPolygons& polygons, TPaintCoreBuffer& mask, TPaintCoreRandom& random,
                      const TRect& window) {
  mask.Fill(0);
  const auto count = int32_t(polygons.size());
  // Drawn here, in index order, so that no worker touches the generator.
  std::vector<uint16_t> opacities(static_cast<std::size_t>(count));
  for (uint16_t& opacity : opacities) opacity = Channel8To16[random.Next(10)];
  const TRect area = IntersectRect(window, {0, 0, mask.Width(), mask.Height()});
  if (area.IsEmpty()) return;
  const int32_t width = mask.Width(), height = mask.Height();
  const std::size_t layerBytes = std::max<std::size_t>(1, std::size_t(area.Width()) * std::size_t(area.Height()) * 2);
  // At most the dab's layers, which may be fewer than LayersPerBatch.
  const auto perBatch = static_cast<int32_t>(std::min(std::max<std::size_t>(BatchBytes / layerBytes, LayersPerBatch),
                                                      std::size_t(std::max(count, 1))));
  std::vector<TPaintCoreWatercolorMask>& batch = BatchMasks();
  if (batch.size() < std::size_t(perBatch)) batch.resize(std::size_t(perBatch));
  // A layer costs its window's pixels and its outline's edges: layers small in both cost less
  // than handing them to the pool.
  std::size_t edges = 0;
  for (const TPaintCoreWatercolorPolygon& polygon : polygons) edges += polygon.size();
  const bool parallel = PaintCoreDabWalk::ParallelMode.load() == TZTKParallelMode::MultiThreaded &&
                        (int64_t(area.Width()) * area.Height() >= PaintCoreDabWalk::ParallelPixels ||
                         edges >= ParallelEdges);
  for (int32_t first = 0; first < count; first += perBatch) {
    const int32_t last = std::min(count, first + perBatch);
    const auto rasterize = [&](int64_t begin, int64_t end) {
      for (int64_t i = first + begin; i < first + end; ++i)
        if (opacities[std::size_t(i)] != 0)
          PaintCoreWatercolorRasterizer::RasterizePolygonMask(polygons[std::size_t(i)], width, height, area,
                                                              batch[std::size_t(i - first)].Data);
    };
    if (parallel) ZTKRunRanges(last - first, 1, rasterize);
    else rasterize(0, last - first);
    // In polygon order, whichever worker finished first.
    for (int32_t i = first; i < last; ++i) {
      if (opacities[std::size_t(i)] == 0) continue;
      TPaintCoreWatercolorMask& slot = batch[std::size_t(i - first)];
      slot.Opacity = opacities[std::size_t(i)];
      slot.BlendTo(mask, {area.Left, area.Top});
    }
  }
  // A batch of many small masks keeps them; a few large ones keep theirs up to a bound.
  for (TPaintCoreWatercolorMask& slot : batch)
    if (slot.Data.Capacity() > KeptMaskBytes) slot.Data.Release();
  if (batch.size() > std::size_t(LayersPerBatch) && batch.size() * layerBytes > BatchBytes)
    batch.resize(std::max<std::size_t>(LayersPerBatch, BatchBytes / layerBytes));
}

TSize MaskSize(const TPaintCoreWatercolorPolygons& layers, int32_t size) {
  const TSize extent = PaintCoreWatercolorPolygon::MaxPolygonSize(layers);
  return {size / 2 + extent.cx + 2, size / 2 + extent.cy + 2};
}

TSize MaskSizeBound(const TPaintCoreWatercolorPolygon& base, int32_t size) {
  // A deformation moves each edge's midpoint by less than 3 x sqrt(edge) along each axis, so
  // the outline's extent grows by at most twice that per pass, and no new edge is longer than
  // half the old one plus the move. The origin counts, as MaxPolygonSize counts it.
  double left = 0, top = 0, right = 0, bottom = 0, edge = 0;
  for (std::size_t i = 0; i < base.size(); ++i) {
    const TPaintCoreFloatPoint& a = base[i];
    const TPaintCoreFloatPoint& b = base[(i + 1) % base.size()];
    left = std::min(left, double(a.X));
    right = std::max(right, double(a.X));
    top = std::min(top, double(a.Y));
    bottom = std::max(bottom, double(a.Y));
    edge = std::max(edge, std::hypot(double(b.X) - a.X, double(b.Y) - a.Y));
  }
  double growth = 0;
  for (int32_t pass = 0; pass < MaxDeformations; ++pass) {
    const double move = DeformAmplitude * std::sqrt(edge);
    growth += 2 * move;
    edge = edge / 2 + std::sqrt(2.0) * move;
  }
  // Two pixels for rounding and single precision.
  const auto extent = [&](double low, double high) { return int32_t(std::ceil(high - low + growth)) + 2; };
  return {size / 2 + extent(left, right) + 2, size / 2 + extent(top, bottom) + 2};
}

void SkipLayers(const TPaintCoreWatercolorPolygon& base, int32_t rate, TPaintCoreRandom& random) {
  const int32_t count = std::max(0, rate) + LayerBase;
  const auto vertices = uint64_t(base.size());
  for (int32_t i = 0; i < count; ++i) {
    // Each pass draws two values per vertex and doubles the vertices.
    const auto times = uint32_t(MinDeformations + random.Next(MaxDeformations - MinDeformations + 1));
    random.Skip(2 * vertices * ((uint64_t(1) << times) - 1));
  }
  // The layers' opacities.
  random.Skip(uint64_t(count));
}

TPaintCoreBuffer MakeWatercolorMask(const TPaintCoreWatercolorPolygon& base, int32_t size, int32_t rate,
                                    TPaintCoreRandom& random) {
  const TPaintCoreWatercolorPolygons layers = MakeLayerPolygons(base, rate, random);
  const TSize extent = MaskSize(layers, size);
  TPaintCoreBuffer mask = TPaintCoreBuffer::Create(extent.cx, extent.cy, TZTKColorFormat::Gray16);
  RenderPolygonsTo(layers, mask, random);
  return mask;
}

}  // namespace PaintCoreWatercolor
