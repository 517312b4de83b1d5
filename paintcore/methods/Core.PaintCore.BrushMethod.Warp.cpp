#include "paintcore/methods/Core.PaintCore.BrushMethod.Warp.h"

#include "document/Core.Layer.h"
#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.Undo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

using TDisplacement = void (*)(float& radius, float& angle, float amount);

void ZoomInDisplacement(float& radius, float&, float amount) {
  radius = static_cast<float>(double(radius) - (1.0 - (1.0 - double(radius)) * double(amount)) * 0.1);
}
void ZoomOutDisplacement(float& radius, float&, float amount) {
  radius = static_cast<float>(double(radius) + (1.0 - (1.0 - double(radius)) * double(amount)) * 0.1);
}
void TwirlCWDisplacement(float&, float& angle, float amount) {
  angle = static_cast<float>(double(angle) - double(amount));
}
void TwirlCCWDisplacement(float&, float& angle, float amount) {
  angle = static_cast<float>(double(angle) + double(amount));
}

TDisplacement DisplacementOf(TPaintCoreBrushMethodWarp::TCategory category) {
  switch (category) {
    case TPaintCoreBrushMethodWarp::ZoomIn:
      return ZoomInDisplacement;
    case TPaintCoreBrushMethodWarp::ZoomOut:
      return ZoomOutDisplacement;
    case TPaintCoreBrushMethodWarp::TwirlCW:
      return TwirlCWDisplacement;
    case TPaintCoreBrushMethodWarp::TwirlCCW:
      return TwirlCCWDisplacement;
    default:
      return nullptr;
  }
}

// Resamples the pixels of plane (the dab's copy over bounds) that moved, each from its source
// position (1/256 pixel; X is Unmoved for a pixel that keeps its own) on the lw x lh layer; box
// holds the smallest and largest whole source positions (none when Left is INT32_MAX). read
// gives the stroke-start pixels of a rectangle.
template <class P, class Read>
void ResamplePlane(TPaintCoreBuffer& plane, const TRect& bounds, int32_t lw, int32_t lh, Read read,
                   const std::vector<TPoint>& source, const TRect& box) {
  const auto width = static_cast<int32_t>(bounds.Width()), height = static_cast<int32_t>(bounds.Height());
  if (box.Left == INT32_MAX) return;
  TRect r{box.Left, box.Top, box.Right + 1, box.Bottom + 1};
  for (int32_t k = 0; k < 2; ++k) {
    if (r.Left > 1) --r.Left;
    if (r.Top > 1) --r.Top;
    if (r.Right < lw - 1) ++r.Right;
    if (r.Bottom < lh - 1) ++r.Bottom;
  }
  const TPaintCoreBuffer& start = read(r);
  if (start.IsEmpty() || start.Format() != plane.Format()) return;
  // Every pixel reads only the stroke-start window and writes only itself: rows run in bands
  // on the pool.
  PaintCoreDabWalk::ForEachRowBand(width, height, [&](int32_t first, int32_t last) {
    for (int32_t j = first; j < last; ++j)
      PaintCoreWarpRows::Mix<P>(start.View(), r, &source[std::size_t(j) * std::size_t(width)], width,
                                reinterpret_cast<P*>(plane.Pixel(0, j)));
  });
}

}  // namespace

TPaintCoreBrushMethodWarp::TPaintCoreBrushMethodWarp(TPaintCoreRegistry& registry)
    : TPaintCoreBrushMethodBase(registry) {
  for (TPaintCoreCategory category = Warp; category <= TwirlCCW; ++category) {
    AddCategory(category, [this, category](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
      WarpDab(mask, context, static_cast<TCategory>(category));
    });
  }
}

TPaintcoreImpastoMaskSetup TPaintCoreBrushMethodWarp::ImpastoMaskSetup() const {
  auto* self = const_cast<TPaintCoreBrushMethodWarp*>(this);
  return TPaintcoreImpastoMaskSetup::Create(
      [self](TPaintCoreBuffer& mask, TPaintCoreBuffer&, TPaintCoreRendererContext& context) {
        // Only a brush that paints depth alone reaches the depth through here: otherwise the
        // dab's own procedure warps both planes. The impasto module adds no depth of its own.
        if (self->FPaintData != nullptr &&
            self->FPaintData->BrushSettings().Impasto_DrawTo == TPaintCoreImpastoDrawTo::Depth) {
          const TPaintCoreCategory category = self->FPaintData->BrushSettings().General_BrushCategory;
          if (category >= Warp && category <= TwirlCCW) self->WarpDab(mask, context, static_cast<TCategory>(category));
        }
        return false;
      });
}

TPaintCoreFeatures TPaintCoreBrushMethodWarp::GetFeatures(TPaintCoreFeatures defaults, TPaintCoreCategory) const {
  using enum TPaintCoreFeature;
  defaults.Include(Spacing);
  for (TPaintCoreFeature f :
       {Resat, Bleed, Jitter, Flow, Feature, ColorVariation, Dryout, PickupUnderlaying, JitterExpression,
        ImpastoExpression, FeatureExpression, BleedExpression, ResatExpression, CloneColor, Smooth, SmoothExpression,
        ImpastoMethod, ImpastoDepth})
    defaults.Exclude(f);
  return defaults;
}

void TPaintCoreBrushMethodWarp::PaintReady() {
  TPaintCoreBrushMethodBase::PaintReady();
  ClearStrokeState();
}

void TPaintCoreBrushMethodWarp::PaintStop() {
  ClearStrokeState();
  TPaintCoreBrushMethodBase::PaintStop();
}

void TPaintCoreBrushMethodWarp::ClearStrokeState() {
  for (auto& remapper : FRemapper) remapper.reset();
  FLastPos.fill({});
  FLastDelta.fill({});
  FBrushMap.SetSize(0, 0);
  FDisplacements = {};
  FDelta = {};
  FDeltaFixed = {};
}

const TPaintCoreWarpTransformation* TPaintCoreBrushMethodWarp::Remapper(int32_t axis) const {
  return axis >= 1 && axis <= MaxAxes ? FRemapper[std::size_t(axis - 1)].get() : nullptr;
}

void TPaintCoreBrushMethodWarp::FillPattern(TCategory category, const TPaintCoreBuffer& mask, uint32_t grain,
                                            TPaintCoreVectorMap& pattern, TDisplacements* cache) {
  const int32_t w = mask.Width(), h = mask.Height();
  pattern.SetSize(w, h);
  const TDisplacement displacement = DisplacementOf(category);
  // A mask one pixel wide or high has no extent to zoom or twist within. Otherwise every
  // vector is written below.
  if (displacement != nullptr && (w < 2 || h < 2)) {
    pattern.Clear();
    return;
  }
  if (displacement == nullptr) {
    // Every vector depends on its own mask value alone: rows run in bands on the pool.
    PaintCoreDabWalk::ForEachRowBand(w, h, [&](int32_t first, int32_t last) {
      for (int32_t i = first; i < last; ++i) {
        const auto* row = reinterpret_cast<const uint16_t*>(mask.Pixel(0, i));
        // (row / 32768) x 65536 in single precision is exact: twice the mask value.
        for (int32_t j = 0; j < w; ++j) pattern.SetFixedVector(j, i, {2 * int32_t(row[j]), 2 * int32_t(row[j])});
      }
    });
    return;
  }
  const float g = static_cast<float>(grain) / 32768.0f;
  const float amount = category == TwirlCW || category == TwirlCCW ? g : 1.0f - g;
  TDisplacements own;
  TDisplacements& d = cache != nullptr ? *cache : own;
  if (d.XY.empty() || d.Category != category || d.Amount != amount || d.Width != w || d.Height != h) {
    d = {category, amount, w, h, std::vector<float>(std::size_t(w) * std::size_t(h) * 2)};
    const float spanX = float(w - 1), spanY = float(h - 1);
    // Every displacement depends on its own position alone: rows run in bands on the pool.
    PaintCoreDabWalk::ForEachRowBand(w, h, [&](int32_t first, int32_t last) {
      for (int32_t i = first; i < last; ++i) {
        float* xy = &d.XY[std::size_t(i) * std::size_t(w) * 2];
        for (int32_t j = 0; j < w; ++j) {
          const float x = float(j) * 2.0f / spanX - 1.0f, y = float(i) * 2.0f / spanY - 1.0f;
          float radius = std::sqrt(x * x + y * y), angle = std::atan2(y, x);
          displacement(radius, angle, amount);
          xy[2 * j] = (std::cos(angle) * radius + 1.0f) * spanX * 0.5f - float(j);
          xy[2 * j + 1] = (std::sin(angle) * radius + 1.0f) * spanY * 0.5f - float(i);
        }
      }
    });
  }
  // Each displacement weighed by its mask value.
  PaintCoreDabWalk::ForEachRowBand(w, h, [&](int32_t first, int32_t last) {
    for (int32_t i = first; i < last; ++i) {
      const auto* row = reinterpret_cast<const uint16_t*>(mask.Pixel(0, i));
      const float* xy = &d.XY[std::size_t(i) * std::size_t(w) * 2];
      for (int32_t j = 0; j < w; ++j) {
        const float m = static_cast<float>(row[j]) / 32768.0f;
        pattern.SetFixedVector(j, i, {RoundToInt32(double(xy[2 * j] * m * 65536.0f)),
                                      RoundToInt32(double(xy[2 * j + 1] * m * 65536.0f))});
      }
    }
  });
}

void TPaintCoreBrushMethodWarp::WarpDab(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                        TCategory category) {
  PaintCoreDabWalk::CheckMask(mask, context);
  const int32_t axis = context.Axis();
  if (axis < 1 || axis > MaxAxes) throw EPaintCoreArgumentError(QStringLiteral("Warp axis %1 out of range").arg(axis));
  const std::size_t a = std::size_t(axis - 1);
  TPixelLayer* layer = FPaintData->Layer();
  if (layer == nullptr) return;
  const int32_t lw = layer->Pixel().Width(), lh = layer->Pixel().Height();
  const int32_t w = mask.Width(), h = mask.Height();
  const TRect bounds = context.Bounds();
  const TPoint offset = context.Offset();
  const TPoint position = context.Position();
  if (!FRemapper[a]) {
    const TFloatRect r{0, 0, float(lw - 1), float(lh - 1)};
    FRemapper[a] = std::make_unique<TPaintCoreWarpTransformation>();
    FRemapper[a]->VectorMap().SetSize(lw, lh);
    FRemapper[a]->SetSrcRect(r);
    FRemapper[a]->SetMappingRect(r);
    FLastPos[a] = position;
    FLastDelta[a] = {};
    if (!FRemapper[a]->TransformValid) FRemapper[a]->PrepareTransform();
  }
  const auto bw = static_cast<int32_t>(bounds.Width()), bh = static_cast<int32_t>(bounds.Height());
  // The dab's new vectors, row by row; every one is written before it is read.
  if (FChanged.size() < std::size_t(bw) * std::size_t(bh)) FChanged.resize(std::size_t(bw) * std::size_t(bh));
  const auto changed = [&](int32_t c, int32_t r) -> TPaintCoreFixedPoint& {
    return FChanged[std::size_t(r) * std::size_t(bw) + std::size_t(c)];
  };
  TPaintCoreWarpTransformation& remapper = *FRemapper[a];
  TPaintCoreTiledVectorMap& field = remapper.VectorMap();
  // A push's pattern is twice the mask value: the pushes below read it from the mask itself.
  if (category != Warp) FillPattern(category, mask, FPaintData->Grain(), FBrushMap, &FDisplacements);
  if (category == Warp) {
    FDelta = {RoundToInt32((double(FLastPos[a].X) + FLastDelta[a].X - position.X) / 2),
              RoundToInt32((double(FLastPos[a].Y) + FLastDelta[a].Y - position.Y) / 2)};
    FLastDelta[a] = FDelta;
  } else {
    FDelta = {1, 1};
  }
  FDeltaFixed = {PaintCoreWarpRows::Saturate(int64_t(FDelta.X) * 65536),
                 PaintCoreWarpRows::Saturate(int64_t(FDelta.Y) * 65536)};

  // The push of every pixel first: it does not depend on the field, and it tells which part
  // of the field the dab reads.
  const uint32_t o = FPaintData->Opacity();
  TPaintCoreBuffer& selection = context.Selection();
  FPush.resize(std::size_t(bw) * std::size_t(bh));
  // Rows are pushed in bands on the pool; the reach of each band joins the dab's under a lock
  // (the smallest and largest of all bands, whatever their order).
  TRect reach = bounds;
  std::mutex reachLock;
  PaintCoreDabWalk::ForSelectionDepth(context, [&]<TPaintCoreSelectionDepth D>() {
    PaintCoreDabWalk::ForEachRowBand(bw, bh, [&](int32_t first, int32_t last) {
      PaintCoreWarpRows::TReach band{bounds.Left, bounds.Top, bounds.Right, bounds.Bottom};
      const PaintCoreWarpRows::TWeighProc weigh = PaintCoreWarpRows::WeighFor();
      for (int32_t r = first; r < last; ++r) {
        auto* m = reinterpret_cast<uint16_t*>(mask.Pixel(offset.X, offset.Y + r));
        const TPaintCoreFixedPoint* pattern =
            category == Warp ? nullptr : &FBrushMap.GetFixedVector(offset.X, offset.Y + r);
        PaintCoreWarpRows::TPush* push = &FPush[std::size_t(r) * std::size_t(bw)];
        if constexpr (D == TPaintCoreSelectionDepth::None) {
          weigh(m, pattern, o, FDeltaFixed, bounds.Left, bounds.Top + r, bw, push, band);
        } else {
          const uint8_t* s = selection.IsEmpty() ? nullptr : selection.Pixel(0, r);
          for (int32_t c = 0; c < bw; ++c) {
            // Read before the getter, which clears an uncovered value.
            const int32_t twice = 2 * int32_t(m[c]);
            uint16_t value;
            if (!PaintCoreMaskValue::Get<D>(s, &m[c], value)) {
              push[c] = {};
              continue;
            }
            push[c] = PaintCoreWarpRows::PushOf(
                value, o, pattern != nullptr ? pattern[c] : TPaintCoreFixedPoint{twice, twice}, FDeltaFixed);
            PaintCoreWarpRows::Reach(band, bounds.Left + c, bounds.Top + r, push[c]);
          }
        }
      }
      const std::lock_guard lock(reachLock);
      reach = {int32_t(std::clamp<int64_t>(std::min<int64_t>(reach.Left, band.Left), INT32_MIN, INT32_MAX)),
               int32_t(std::clamp<int64_t>(std::min<int64_t>(reach.Top, band.Top), INT32_MIN, INT32_MAX)),
               int32_t(std::clamp<int64_t>(std::max<int64_t>(reach.Right, band.Right), INT32_MIN, INT32_MAX)),
               int32_t(std::clamp<int64_t>(std::max<int64_t>(reach.Bottom, band.Bottom), INT32_MIN, INT32_MAX))};
    });
  });
  // The field around the dab: a vector beyond a dab's size from it counts as none. Only the
  // part the dab reads or writes is loaded; what lies beyond would never be looked at.
  const TRect around{std::max(bounds.Left - w - 1, 0), std::max(bounds.Top - h - 1, 0),
                     std::min(bounds.Right + w + 1, field.Width() - 1),
                     std::min(bounds.Bottom + h + 1, field.Height() - 1)};
  field.LoadVectors(std::max(around.Left, reach.Left), std::max(around.Top, reach.Top),
                    std::min(around.Right, reach.Right), std::min(around.Bottom, reach.Bottom));

  // All new vectors first, then the store: a dab never reads its own results. Each row reads
  // only the loaded window and writes only its own row, so rows run in bands on the pool.
  // Where the window takes a new vector other than (0, 0), the pixel is resampled: its source
  // position follows here from the vector in hand, as the transformation would read it back
  // from the window (the brush's field lies at the layer's origin). The box of whole source
  // positions on the layer joins the dab's under a lock.
  const TRect& window = field.VectorsArea();
  const int32_t x1 = std::max(bounds.Left, window.Left), x2 = std::min(bounds.Right, window.Right);
  if (FSource.size() < std::size_t(bw) * std::size_t(bh)) FSource.resize(std::size_t(bw) * std::size_t(bh));
  TRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  std::mutex boxLock;
  PaintCoreDabWalk::ForEachRowBand(bw, bh, [&](int32_t first, int32_t last) {
    // What the loop reads over and over, at hand: its stores could otherwise alias it.
    const TPaintCoreWarpTransformation::TMapping mapping = remapper.Mapping();
    const PaintCoreWarpRows::TMapProc map = PaintCoreWarpRows::MapFor(mapping);
    const PaintCoreWarpRows::TPushProc push = PaintCoreWarpRows::PushFor();
    const int32_t left = bounds.Left, top = bounds.Top, keptTop = window.Top, keptBottom = window.Bottom;
    const int32_t keptLeft = x1, keptRight = x2, lastX = lw - 1, lastY = lh - 1;
    TRect band{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int32_t r = first; r < last; ++r) {
      const int32_t y = top + r;
      TPaintCoreFixedPoint* row = &changed(0, r);
      TPoint* source = &FSource[std::size_t(r) * std::size_t(bw)];
      push(field, left, y, &FPush[std::size_t(r) * std::size_t(bw)], bw, row);
      // The row's pixels that the window keeps are mapped; the others keep their colour.
      const int32_t from = y >= keptTop && y < keptBottom ? std::clamp(keptLeft - left, 0, bw) : bw;
      const int32_t to = std::clamp(keptRight - left, from, bw);
      std::fill(source, source + from, TPoint{PaintCoreWarpRows::Unmoved, 0});
      std::fill(source + to, source + bw, TPoint{PaintCoreWarpRows::Unmoved, 0});
      map(mapping, left + from, y, row + from, to - from, {lastX, lastY}, source + from, band);
    }
    const std::lock_guard lock(boxLock);
    box = {std::min(box.Left, band.Left), std::min(box.Top, band.Top), std::max(box.Right, band.Right),
           std::max(box.Bottom, band.Bottom)};
  });
  // The new vectors inside the window replace the old; those outside it are dropped.
  for (int32_t y = std::max(bounds.Top, window.Top); x1 < x2 && y < std::min(bounds.Bottom, window.Bottom); ++y)
    field.SetFixedVectors(x1, y, &changed(x1 - bounds.Left, y - bounds.Top), x2 - x1);
  const TPaintCoreImpastoDrawTo drawTo = FPaintData->BrushSettings().Impasto_DrawTo;
  if (drawTo != TPaintCoreImpastoDrawTo::Depth) Resample(context, false, box);
  if (drawTo != TPaintCoreImpastoDrawTo::Color) Resample(context, true, box);
  // Only the dab's own vectors changed.
  field.FlushVectors(bounds);
  FLastPos[a] = position;
}

void TPaintCoreBrushMethodWarp::Resample(TPaintCoreRendererContext& context, bool depth, const TRect& box) {
  TPaintCoreBuffer& plane = depth ? context.Impasto() : context.Pixel();
  if (plane.IsEmpty()) return;
  TPixelLayer* layer = FPaintData->Layer();
  const int32_t lw = layer->Pixel().Width(), lh = layer->Pixel().Height();
  const TRect bounds = context.Bounds();
  const auto read = [this, depth](const TRect& area) -> const TPaintCoreBuffer& {
    FStart.Clear();
    if (FUndo == nullptr) return FStart;
    FUndo->Update(area);
    if (depth) FStart = FUndo->ReadImpastoData(area);
    else FUndo->ReadPixelData(area, FStart);
    return FStart;
  };
  const auto resample = [&]<class P>() { ResamplePlane<P>(plane, bounds, lw, lh, read, FSource, box); };
  switch (plane.Format()) {
    case TZTKColorFormat::RGB8:
      return resample.template operator()<TColorRGB8>();
    case TZTKColorFormat::RGBA8:
      return resample.template operator()<TColorRGBA8>();
    case TZTKColorFormat::RGB16:
      return resample.template operator()<TColorRGB16>();
    case TZTKColorFormat::RGBA16:
      return resample.template operator()<TColorRGBA16>();
    case TZTKColorFormat::Impasto8:
      return resample.template operator()<TColorImp8>();
    case TZTKColorFormat::Impasto16:
      return resample.template operator()<TColorImp16>();
    default:
      throw EPaintCoreArgumentError(QStringLiteral("Unsupported warp transformation (%1)").arg(plane.Bpp()));
  }
}
