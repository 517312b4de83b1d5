#include "document/gradient/Core.Gradient.Renderer.Factor.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double TwoPi = 6.283185307179586;

// The direction of an offset measured from the +Y axis, shifted into (0, 2pi].
float Angle(float sine, float cosine) { return float(double(float(std::atan2(double(sine), double(cosine)))) + Pi); }

float Radius(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

// a0 is Angle(V.x, V.y), the same for every pixel.
float Conical(float dx, float dy, float a0) {
  if (dx == 0 && dy == 0) return 0.5f;
  float d = Angle(dx, dy) - a0;
  if (d < 0) d = float(double(d) + TwoPi);
  return float(double(d) / TwoPi);
}

float Spiral(float dx, float dy, float distance, float a0) {
  if (dx == 0 && dy == 0) return 0.5f;
  float d = a0 - Angle(dx, dy);
  if (d < 0) d = float(double(d) + TwoPi);
  const float r = Radius(dx, dy) / distance;
  const float x = float(double(d) / TwoPi) + r;
  return x - std::trunc(x);
}

template <class Factor>
void Row(int32_t x, int32_t y, int32_t count, TFloatPoint start, float* out, Factor factor) {
  const float dy = float(y) - start.Y;
  for (int32_t i = 0; i < count; ++i) out[i] = ClampGradientPosition(factor(float(x + i) - start.X, dy));
}

}  // namespace

float GradientFactor(TGradientType typ, float dx, float dy, float distance, TFloatPoint v) {
  if (distance == 0) return 0;
  switch (typ) {
    case TGradientType::Linear:
      return (v.X * dx + v.Y * dy) / distance;
    case TGradientType::Bilinear:
      return std::fabs(v.X * dx + v.Y * dy) / distance;
    case TGradientType::Radial:
      return Radius(dx, dy) / distance;
    case TGradientType::Square:
      return std::max(std::fabs(dx), std::fabs(dy)) / distance;
    case TGradientType::ConicalAsym:
      return Conical(dx, dy, Angle(v.X, v.Y));
    case TGradientType::SpiralCCW:
      return Spiral(dx, dy, distance, Angle(v.X, v.Y));
    // Their layout is empty, so their distance is always 0.
    case TGradientType::ConicalSym:
    case TGradientType::SpiralCW:
      return 0;
  }
  return 0;
}

void GradientPositionRow(TGradientType typ, int32_t x, int32_t y, int32_t count, TFloatPoint start, float distance,
                         TFloatPoint v, float* out) {
  if (distance == 0) {
    std::fill(out, out + count, 0.0f);
    return;
  }
  // The common shapes get loops of their own, which the compiler can vectorise.
  switch (typ) {
    case TGradientType::Linear:
      return Row(x, y, count, start, out, [&](float dx, float dy) { return (v.X * dx + v.Y * dy) / distance; });
    case TGradientType::Bilinear:
      return Row(x, y, count, start, out,
                 [&](float dx, float dy) { return std::fabs(v.X * dx + v.Y * dy) / distance; });
    case TGradientType::Radial:
      return Row(x, y, count, start, out, [&](float dx, float dy) { return Radius(dx, dy) / distance; });
    case TGradientType::Square:
      return Row(x, y, count, start, out,
                 [&](float dx, float dy) { return std::max(std::fabs(dx), std::fabs(dy)) / distance; });
    case TGradientType::ConicalAsym: {
      const float a0 = Angle(v.X, v.Y);
      return Row(x, y, count, start, out, [&](float dx, float dy) { return Conical(dx, dy, a0); });
    }
    case TGradientType::SpiralCCW: {
      const float a0 = Angle(v.X, v.Y);
      return Row(x, y, count, start, out, [&](float dx, float dy) { return Spiral(dx, dy, distance, a0); });
    }
    case TGradientType::ConicalSym:
    case TGradientType::SpiralCW:
      break;
  }
  std::fill(out, out + count, 0.0f);
}
