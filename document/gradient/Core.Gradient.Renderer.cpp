/*
 * Colours pixels in two steps: the shape formulas give a pixel its position from 0 to 1, then a
 * two-colour ramp or a custom gradient's segments give the colour there. The constructor lays out
 * the box once and stores it as start point, distance and direction, which the queries read.
 * Custom colours go through the cache, which calls back into the segment lookup. Reversal belongs
 * to the colour step, so a row of positions comes out unreversed.
 */
#include "document/gradient/Core.Gradient.Renderer.h"

#include "document/gradient/Core.Gradient.Renderer.Factor.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double DegToRad = 0.017453292519943295;

// Bends 0..1 so that p = m lands on 0.5: with m = 0.25, p = 0.625 gives 0.5 + 0.5 * 0.375 / 0.75 =
// 0.75. Needs m > 0; at m = 1 the second division is not reached for p up to 1.
double Lin(double m, double p) { return p <= m ? 0.5 * p / m : 0.5 + 0.5 * (p - m) / (1 - m); }

float Lerp(float a, float b, float f) { return a + (b - a) * f; }

TGradientColor Lerp(const TGradientColor& a, const TGradientColor& b, float f) {
  return {Lerp(a.R, b.R, f), Lerp(a.G, b.G, f), Lerp(a.B, b.B, f), Lerp(a.A, b.A, f)};
}

float Channel(const TGradientColor& c, int channel) {
  switch (channel) {
    case 0:
      return c.R;
    case 1:
      return c.G;
    case 2:
      return c.B;
    default:
      return c.A;
  }
}

float Finite(float value) { return std::isnan(value) ? 0.0f : value; }

// Full scale is 32768, not 65535: 0.5 becomes 16384.
uint16_t Channel16(float value) { return ScaleGradientChannel(value, 32768); }

}  // namespace

float GradientSegmentCurve(TGradientSegmentStyle style, float m, float p) {
  const double l = float(Lin(m, p));
  switch (style) {
    case TGradientSegmentStyle::Linear:
      return float(l);
    case TGradientSegmentStyle::Curved:
      if (m >= 1) return float(l);
      // The exponent makes the curve pass through 0.5 at p = m: m = 0.25 gives exponent 0.5, and
      // 0.25 ^ 0.5 = 0.5.
      return float(std::pow(double(p), std::log(0.5) / std::log(double(m))));
    case TGradientSegmentStyle::Sine:
      return float((std::sin(l * std::numbers::pi - std::numbers::pi / 2) + 1) / 2);
    case TGradientSegmentStyle::SphereInc:
      // Quarter circles: l = 0.5 gives about 0.866 here and 0.134 for SphereDec. With l in 0..1
      // neither root gets a negative argument.
      return float(std::sqrt(1 - (l - 1) * (l - 1)));
    case TGradientSegmentStyle::SphereDec:
      return float(1 - std::sqrt(1 - l * l));
  }
  return 0;
}

TRect TGradientRenderer::LayoutBox(TGradientType typ, int32_t w, int32_t h, int32_t angle) {
  const int32_t hw = w / 2, hh = h / 2;
  const double theta = angle * DegToRad;
  // The point at the angle on an ellipse around the centre, one pixel inside the half sizes.
  const TPoint p{RoundToInt32((hw - 1) * std::cos(theta) + hw), RoundToInt32((hh - 1) * std::sin(theta) + hh)};
  TRect box{0, 0, p.X, p.Y};
  switch (typ) {
    case TGradientType::Linear:
      // The start mirrors the end point through the centre: 100 x 100 at angle 0 runs from (1, 50)
      // to (99, 50).
      box.Left = w - p.X, box.Top = h - p.Y;
      break;
    case TGradientType::Bilinear:
    case TGradientType::SpiralCCW:
      box.Left = w / 2, box.Top = h / 2;
      break;
    case TGradientType::Radial:
      box = {w / 2, h / 2, w + w / 4, h + h / 4};
      break;
    case TGradientType::Square:
      // Zero height is enough, since Square takes the longer side as its distance: 75 for a width
      // of 100.
      box = {w / 2, h / 2, w + w / 4, h / 2};
      break;
    case TGradientType::ConicalAsym:
      break;
    case TGradientType::ConicalSym:
    case TGradientType::SpiralCW:
      // An empty box makes the distance 0, so the position is 0 at every pixel.
      box = {};
      break;
  }
  if (w < 20 || h < 20) box.Left = 0, box.Top = 0;
  return box;
}

TGradientRenderer::TGradientRenderer(const TGradientData& gradient, const TGradientColor& startColor,
                                     const TGradientColor& stopColor, int32_t x, int32_t y, int32_t width,
                                     int32_t height, int32_t angle, bool reverse, TGradientType typ)
    : FCustomColorCache(std::make_unique<TGradientRendererCache>([this](float at) { return CustomColor(at); })) {
  // The cache's function reads FData, still null at this point, so no colour may be requested
  // before the body has finished.
  TRect box = LayoutBox(typ, width, height, angle);
  // Moving the box shifts only the start point; distance and direction depend on its size alone.
  box = {box.Left + x, box.Top + y, box.Right + x, box.Bottom + y};
  FData = std::make_unique<TGradientRendererData>(gradient, reverse, 0.0f, TFloatPoint{float(box.Left), float(box.Top)},
                                                  typ);
  FData->SetColor(startColor, stopColor);
  FData->SetDistance(box);
}

TGradientRenderer::TGradientRenderer(const TGradientData& gradient, const TGradientColor& startColor,
                                     const TGradientColor& stopColor, int32_t width, int32_t height)
    : TGradientRenderer(gradient, startColor, stopColor, 0, 0, width, height, gradient.Angle, false, gradient.Typ) {}

TGradientRenderer::~TGradientRenderer() = default;

TGradientColor TGradientRenderer::GetColorAt(int32_t x, int32_t y) {
  const TGradientRendererData& d = *FData;
  const float dx = float(x) - d.StartPos().X, dy = float(y) - d.StartPos().Y;
  return ColorAtPosition(ClampGradientPosition(GradientFactor(d.Typ(), dx, dy, d.Distance(), d.Vector())));
}

TGradientColor TGradientRenderer::ColorAtPosition(float position) {
  const TGradientRendererData& d = *FData;
  // Reverse is not applied here because CustomColor already does it; a second flip would cancel
  // the first.
  if (d.Gradient().BlendMode == TGradientBlendMode::Custom) return FCustomColorCache->GetColor(position);
  return Lerp(d.StartColor(), d.StopColor(), d.Reverse() ? 1 - position : position);
}

void TGradientRenderer::GetPositionRow(int32_t x, int32_t y, int32_t count, float* positions) const {
  const TGradientRendererData& d = *FData;
  GradientPositionRow(d.Typ(), x, y, count, d.StartPos(), d.Distance(), d.Vector(), positions);
}

void TGradientRenderer::GetRampChannel(const float* positions, int32_t count, int channel, float* values) const {
  const TGradientRendererData& d = *FData;
  const float a = Channel(d.StartColor(), channel), b = Channel(d.StopColor(), channel);
  // Testing once outside the loops keeps them free of branches.
  if (d.Reverse())
    for (int32_t i = 0; i < count; ++i) values[i] = Lerp(a, b, 1 - positions[i]);
  else
    for (int32_t i = 0; i < count; ++i) values[i] = Lerp(a, b, positions[i]);
}

const TGradientColor* TGradientRenderer::CustomColors() {
  return FData->Gradient().BlendMode == TGradientBlendMode::Custom ? FCustomColorCache->Table() : nullptr;
}

void TGradientRenderer::GetColorRow(int32_t x, int32_t y, int32_t count, TGradientColor* colors) {
  const TGradientRendererData& d = *FData;
  constexpr int32_t Chunk = 256;
  float positions[Chunk];
  const bool custom = d.Gradient().BlendMode == TGradientBlendMode::Custom;
  TGradientRendererCache& cache = *FCustomColorCache;
  for (int32_t done = 0; done < count; done += Chunk) {
    const int32_t n = std::min(Chunk, count - done);
    GetPositionRow(x + done, y, n, positions);
    TGradientColor* out = colors + done;
    // Asked once per chunk, so a row can switch from single entries to the table midway with the
    // same colours. From a fresh cache, 39 full chunks (9984 entries) fit the limit of 10001 and
    // the 40th reads the table.
    if (custom && cache.DirectAllowed(n)) {
      for (int32_t i = 0; i < n; ++i) out[i] = cache.Entry(TGradientRendererCache::Index(positions[i]));
    } else if (custom) {
      const TGradientColor* table = cache.Table();
      for (int32_t i = 0; i < n; ++i) out[i] = table[TGradientRendererCache::Index(positions[i])];
    } else {
      const TGradientColor a = d.StartColor(), b = d.StopColor();
      for (int32_t i = 0; i < n; ++i) out[i] = Lerp(a, b, d.Reverse() ? 1 - positions[i] : positions[i]);
    }
  }
}

TGradientColor TGradientRenderer::CustomColor(float x) const {
  const TGradientData& gradient = FData->Gradient();
  if (FData->Reverse()) x = 1 - x;
  const int32_t i = gradient.FindSegment(x);
  // A position that no segment covers takes the empty colour.
  if (i < 0) return TGradientColor::Empty();
  const TGradientDataSegment& s = gradient.Segments[size_t(i)];
  const float len = s.Right - s.Left;
  float m = 0.5f, p = 0.5f;
  // A segment of no length keeps m = p = 0.5, which a Linear style turns into an even mix of its
  // two colours.
  if (!(double(len) < 1E-40)) {
    // The floor keeps m above 0 when the middle sits on the left edge, where Lin would divide by
    // 0. For a segment 0.2..0.6 with middle 0.3, x = 0.4 gives m = 0.25 and p = 0.5.
    m = std::max((s.Middle - s.Left) / len, 0.001f);
    p = (x - s.Left) / len;
  }
  const TGradientColor c = Lerp(s.LeftColor, s.RightColor, GradientSegmentCurve(s.Style, m, p));
  // Replaces NaN only; infinities pass through.
  return {Finite(c.R), Finite(c.G), Finite(c.B), Finite(c.A)};
}

std::vector<TColorRGB16> ColorsRGB8ToRGB16(const std::vector<TColorRGB8>& colors) {
  std::vector<TColorRGB16> result;
  result.reserve(colors.size());
  // Values are listed blue, green, red, the same order CreateGradientTable uses.
  for (const TColorRGB8& c : colors) result.push_back({Channel8To16[c.B], Channel8To16[c.G], Channel8To16[c.R]});
  return result;
}

std::vector<TColorRGB16> CreateGradientTable(const TColorRGB8& startColor, const TColorRGB8& stopColor,
                                             const TGradientData& gradient) {
  constexpr int32_t Size = 32768;
  // A height of 1 is under LayoutBox's 20-pixel limit, so the box starts at (0, 0). A Linear
  // gradient at angle 0 then ends at x = 32767, and entry i lies at about i / 32767, from the
  // start colour to the stop colour.
  TGradientRenderer renderer(gradient, TGradientColor::FromColorRGB8(startColor),
                             TGradientColor::FromColorRGB8(stopColor), Size, 1);
  std::vector<TColorRGB16> table(Size);
  std::vector<TGradientColor> row(Size);
  renderer.GetColorRow(0, 0, Size, row.data());
  for (int32_t i = 0; i < Size; ++i)
    table[size_t(i)] = {Channel16(row[size_t(i)].B), Channel16(row[size_t(i)].G), Channel16(row[size_t(i)].R)};
  return table;
}
