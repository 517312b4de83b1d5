/*
 * Draws into a back buffer's 32-bit pixels and exposes those pixels to Qt. Spans and lines run
 * through templates that walk the coordinates and call a plot object for each pixel, which either
 * combines a colour by draw mode or asks a callback. Clipped operations first trim their
 * coordinates to the buffer and then use the unclipped ones, which index memory directly. Outlines
 * and curves are broken into clipped lines inside an update bracket, and the change signal follows
 * once the bracket has closed.
 */
#include "view/ZTK.BackBufferHelper.h"

#include "engine/ZTK.LineClipping.h"
#include "engine/base/ZTK.LowLevel.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/composite/ZTK.Composite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

constexpr uint32_t AlphaOf(uint32_t color) {
  return color >> 24;
}

// Shift 0 selects blue, 8 green and 16 red.
constexpr uint32_t ChannelOf(uint32_t color, int shift) {
  return (color >> shift) & 0xFF;
}

// Plain inversion would turn 128 into 127, a barely visible change, so 128 goes to 255 instead.
// Example: 0xFF0080FF becomes 0xFFFFFF00.
uint32_t InvertPixel(uint32_t pixel) {
  uint32_t result = pixel & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t c = ChannelOf(pixel, shift);
    result |= (c == 128 ? 255 : 255 - c) << shift;
  }
  return result;
}

// c' = (c * 256 + (s - c) * w) >> 8 for blue, green and red; w runs 0 .. 256.
uint32_t MixColor(uint32_t pixel, uint32_t color, int32_t w) {
  // The alpha byte is left at 0 for the caller to fill in. With w in range the sum stays between 0
  // and 255 * 256, so no channel spills into its neighbour: c = 100, s = 200, w = 128 gives 38400
  // >> 8 = 150.
  uint32_t result = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int32_t c = int32_t(ChannelOf(pixel, shift)), s = int32_t(ChannelOf(color, shift));
    result |= uint32_t((c * 256 + (s - c) * w) >> 8) << shift;
  }
  return result;
}

uint32_t BlendPixel(uint32_t pixel, uint32_t color) {
  const int32_t a = int32_t(AlphaOf(color)), d = int32_t(AlphaOf(pixel));
  // The early exits give exact results for the extremes and leave a at 1 to 254 for the arithmetic
  // below, so its divisor cannot be zero.
  if (a == 0) {
    return pixel;
  }
  if (a == 255 || d == 0) {
    return color;
  }
  if (d == 255) {
    return 0xFF000000u | MixColor(pixel, color, a);
  }
  // Both pixels are translucent: the alphas are joined, and the drawn colour is weighted by its
  // share of the result. With a = d = 128, alpha is 128 + 64 = 192 and w is 32768 / 192 = 170, so
  // the new colour counts for about two thirds. The divisor is at least a, which keeps w at 256 or
  // less.
  const int32_t alpha = d + (((256 - d) * a) >> 8);
  const int32_t w = a * 256 / (a + (((256 - a) * d) >> 8));
  return uint32_t(alpha) << 24 | MixColor(pixel, color, w);
}

// A pixel drawn in a colour and mode, or with the colour a callback gives.
struct TColorPlot {
  uint32_t Color;
  TZTKDrawMode Mode;
  void operator()(uint32_t* p, int32_t, int32_t) const { *p = DrawPixel(*p, Color, Mode); }
};

struct TCallbackPlot {
  // Held by reference: the plot lives just for the drawing call in which it is created, and the
  // caller's callback outlasts that.
  const TZTKPixelCallback& Callback;
  void* Data;
  void operator()(uint32_t* p, int32_t x, int32_t y) const { *p = Callback(x, y, Data); }
};

// Does no range check of its own; callers pass coordinates inside the buffer.
uint32_t* PixelOf(const TZTKBackBuffer& buffer, int32_t x, int32_t y) {
  return reinterpret_cast<uint32_t*>(buffer.GetPixelPtr(x, y));
}

template <class Plot>
void PlotRow(const TZTKBackBuffer& buffer, int32_t x1, int32_t y, int32_t x2, const Plot& plot) {
  // The address is computed once and then advanced with x, so the span must lie within one row.
  uint32_t* p = PixelOf(buffer, x1, y);
  for (int32_t x = x1; x <= x2; ++x, ++p) {
    plot(p, x, y);
  }
}

template <class Plot>
void PlotColumn(const TZTKBackBuffer& buffer, int32_t x, int32_t y1, int32_t y2, const Plot& plot) {
  for (int32_t y = y1; y <= y2; ++y) {
    plot(PixelOf(buffer, x, y), x, y);
  }
}

// The rows and columns of straight lines run towards the end; Bresenham otherwise, with
// Y as the major axis on a tie.
template <class Plot>
void PlotLine(const TZTKBackBuffer& buffer, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Plot& plot,
              bool includeEnd) {
  // Vertical and horizontal lines become spans that leave out the end pixel. They are plotted in
  // ascending coordinates even when the line runs backwards: from y = 5 to y = 2 the rows are 3,
  // 4, 5. A line whose ends coincide plots nothing here.
  if (x1 == x2) {
    if (y2 > y1) {
      PlotColumn(buffer, x1, y1, y2 - 1, plot);
    } else if (y2 < y1) {
      PlotColumn(buffer, x1, y2 + 1, y1, plot);
    }
  } else if (y1 == y2) {
    if (x1 < x2) {
      PlotRow(buffer, x1, y1, x2 - 1, plot);
    } else {
      PlotRow(buffer, x2 + 1, y1, x1, plot);
    }
  } else {
    const int32_t dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int32_t sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    const bool xMajor = dx > dy;
    const int32_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    // Starting at half the major length centres the minor steps. For (0, 0) to (4, 2) the loop
    // plots (0, 0), (1, 0), (2, 1) and (3, 1); it makes exactly major steps and so stops before
    // the end pixel.
    int32_t error = major / 2;
    int32_t x = x1, y = y1;
    for (int32_t i = 0; i < major; ++i) {
      plot(PixelOf(buffer, x, y), x, y);
      (xMajor ? x : y) += xMajor ? sx : sy;
      error += minor;
      if (error > major) {
        (xMajor ? y : x) += xMajor ? sy : sx;
        error -= major;
      }
    }
  }
  // No branch above has touched the end pixel, so it is plotted once. A second plot would undo an
  // inversion or strengthen a blend.
  if (includeEnd) {
    plot(PixelOf(buffer, x2, y2), x2, y2);
  }
}

// Clips the segment to the buffer's pixels; false when nothing of it remains.
bool ClipToBuffer(const TZTKBackBuffer& buffer, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
  // Empty must be tested first, since a width of 0 would give a right bound of -1. The bounds are
  // inclusive, and the coordinates are changed in place.
  return !buffer.Empty() && ClipLine(x1, y1, x2, y2, 0, 0, buffer.Width() - 1, buffer.Height() - 1);
}

}  // namespace

uint32_t DrawPixel(uint32_t pixel, uint32_t color, TZTKDrawMode mode) {
  switch (mode) {
    case TZTKDrawMode::Copy:
      return color;
    case TZTKDrawMode::Invert:
      return InvertPixel(pixel);
    case TZTKDrawMode::Blend:
      return BlendPixel(pixel, color);
  }
  // Reached for a value outside the enum; the pixel stays as it is.
  return pixel;
}

// TZTKBackBufferHelper - Images
// =============================

QImage TZTKBackBufferHelper::WrapImage() const {
  // An empty buffer gives a null image, which the two copying methods pass on as a null pixmap or
  // image.
  if (FBuffer.Empty()) {
    return QImage();
  }
  // Qt's ARGB32 is 0xAARRGGBB in native order: the engine's B, G, R, A bytes.
  return QImage(FBuffer.Bits(), FBuffer.Width(), FBuffer.Height(), qsizetype(FBuffer.Width()) * 4,
                QImage::Format_ARGB32);
}

QPixmap TZTKBackBufferHelper::CreateBitmap() const {
  return QPixmap::fromImage(WrapImage());
}

QImage TZTKBackBufferHelper::CreateSurface() const {
  // copy() gives the image its own memory; the wrapped one merely borrows the buffer's.
  return WrapImage().copy();
}

// TZTKBackBufferHelper - Pixels and spans
// =======================================

uint32_t* TZTKBackBufferHelper::Pixel(int32_t x, int32_t y) const {
  return PixelOf(FBuffer, x, y);
}

void TZTKBackBufferHelper::SetPixel(int32_t x, int32_t y, uint32_t color) {
  *Pixel(x, y) = color;
  // Signals per pixel, so a caller setting many should hold an update bracket around the loop.
  FBuffer.Changed();
}

uint32_t TZTKBackBufferHelper::GetPixel(int32_t x, int32_t y) const {
  return *Pixel(x, y);
}

void TZTKBackBufferHelper::Clear(uint32_t color) {
  if (!FBuffer.Empty()) {
    TZTKBufferHelper(FBuffer).Clear(color);
    FBuffer.Changed();
  }
}

void TZTKBackBufferHelper::HorzLine(int32_t x1, int32_t y, int32_t x2, uint32_t color, TZTKDrawMode mode) {
  // Also guards the count below: a negative length converted to size_t would become huge.
  if (x2 < x1) {
    return;
  }
  // Copy ignores the old pixels, so the run can be filled in one call; the other modes must read
  // each pixel first.
  if (mode == TZTKDrawMode::Copy) {
    FillLongword(Pixel(x1, y), std::size_t(x2 - x1) + 1, color);
  } else {
    PlotRow(FBuffer, x1, y, x2, TColorPlot{color, mode});
  }
  FBuffer.Changed();
}

void TZTKBackBufferHelper::HorzLineCallback(int32_t x1, int32_t y, int32_t x2, const TZTKPixelCallback& callback,
                                            void* data) {
  if (x2 >= x1) {
    PlotRow(FBuffer, x1, y, x2, TCallbackPlot{callback, data});
    FBuffer.Changed();
  }
}

void TZTKBackBufferHelper::VertLine(int32_t x, int32_t y1, int32_t y2, uint32_t color, TZTKDrawMode mode) {
  if (y2 >= y1) {
    PlotColumn(FBuffer, x, y1, y2, TColorPlot{color, mode});
    FBuffer.Changed();
  }
}

void TZTKBackBufferHelper::VertLineCallback(int32_t x, int32_t y1, int32_t y2, const TZTKPixelCallback& callback,
                                            void* data) {
  if (y2 >= y1) {
    PlotColumn(FBuffer, x, y1, y2, TCallbackPlot{callback, data});
    FBuffer.Changed();
  }
}

// TZTKBackBufferHelper - Lines
// ============================

void TZTKBackBufferHelper::LineUnclipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color,
                                         TZTKDrawMode mode, bool includeEnd) {
  PlotLine(FBuffer, x1, y1, x2, y2, TColorPlot{color, mode}, includeEnd);
  FBuffer.Changed();
}

void TZTKBackBufferHelper::LineCallbackUnclipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                                 const TZTKPixelCallback& callback, void* data, bool includeEnd) {
  PlotLine(FBuffer, x1, y1, x2, y2, TCallbackPlot{callback, data}, includeEnd);
  FBuffer.Changed();
}

void TZTKBackBufferHelper::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color, TZTKDrawMode mode,
                                bool includeEnd) {
  // The line is traced afresh between the clipped ends, and without includeEnd the pixel at the
  // clipped end is the one left out. When nothing remains, no change is signalled.
  if (ClipToBuffer(FBuffer, x1, y1, x2, y2)) {
    LineUnclipped(x1, y1, x2, y2, color, mode, includeEnd);
  }
}

void TZTKBackBufferHelper::LineCallback(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                        const TZTKPixelCallback& callback, void* data, bool includeEnd) {
  if (ClipToBuffer(FBuffer, x1, y1, x2, y2)) {
    LineCallbackUnclipped(x1, y1, x2, y2, callback, data, includeEnd);
  }
}

// TZTKBackBufferHelper - Rectangles and curves
// ============================================

void TZTKBackBufferHelper::FillRectUnclipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color) {
  // With an opaque colour the result does not depend on the pixels below, so rows are filled
  // directly. Callers must keep x1 <= x2, because the difference becomes an unsigned count.
  if (AlphaOf(color) == 255) {
    for (int32_t y = y1; y < y2; ++y) {
      FillLongword(Pixel(x1, y), std::size_t(x2 - x1), color);
    }
  } else {
    // The combine function is looked up once, as formats and blend mode are the same for the whole
    // rectangle.
    const TPixelCombineEvent blend =
        PixelCombineTable[CompositeIndex(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, TZTKBlendMode::Blend)];
    for (int32_t y = y1; y < y2; ++y) {
      uint32_t* p = Pixel(x1, y);
      for (int32_t x = x1; x < x2; ++x, ++p) {
        blend(&color, p, 255, nullptr);
      }
    }
  }
  FBuffer.Changed();
}

void TZTKBackBufferHelper::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color) {
  // Rejecting rectangles that are empty or wholly outside ensures that the clamped one still has
  // pixels. On a buffer 100 wide, x from -5 to 20 becomes 0 to 20.
  if (x1 >= x2 || y1 >= y2 || x1 >= FBuffer.Width() || y1 >= FBuffer.Height() || x2 <= 0 || y2 <= 0 ||
      FBuffer.Empty()) {
    return;
  }
  FillRectUnclipped(std::max(x1, 0), std::max(y1, 0), std::min(x2, FBuffer.Width()), std::min(y2, FBuffer.Height()),
                    color);
}

void TZTKBackBufferHelper::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color, TZTKDrawMode mode,
                                     bool includeEnd) {
  {
    // The inner scope closes the bracket before Changed is called below; inside it, the signals of
    // the single lines would notify and so would this one not.
    const TZTKUpdateBracket bracket(FBuffer);
    // Each side starts where the previous one ends, so without includeEnd an unclipped outline
    // touches its corners once: (0, 0) to (3, 2) takes 3 + 2 + 3 + 2 = 10 pixels. Unlike in
    // FillRect, column x2 and row y2 are drawn.
    Line(x1, y1, x2, y1, color, mode, includeEnd);
    Line(x2, y1, x2, y2, color, mode, includeEnd);
    Line(x2, y2, x1, y2, color, mode, includeEnd);
    Line(x1, y2, x1, y1, color, mode, includeEnd);
  }
  FBuffer.Changed();
}

void TZTKBackBufferHelper::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color, TZTKDrawMode mode,
                                   bool includeEnd) {
  constexpr double TwoPi = 2 * std::numbers::pi;
  // Integer halves: a width of 11 gives a radius of 5, so the curve spans 10 pixels from x1.
  const int32_t rx = (x2 - x1) / 2, ry = (y2 - y1) / 2;
  // One segment per pixel of the larger radius's circumference: radius 5 gives 31. abs covers
  // corners given in reverse order, and a larger radius of 0 gives n = 0, which draws nothing.
  const int32_t n = std::abs(RoundToInt32(std::max(rx, ry) * TwoPi));
  {
    const TZTKUpdateBracket bracket(FBuffer);
    int32_t lastX = 0, lastY = 0;
    for (int32_t i = 0; n > 0 && i <= n; ++i) {
      const float t = float(double(i) / n * TwoPi);
      const int32_t x = x1 + RoundToInt32(rx + rx * std::cos(double(t)));
      const int32_t y = y1 + RoundToInt32(ry + ry * std::sin(double(t)));
      // The first point just sets the start. The loop runs to i = n, a full turn, to close the
      // curve.
      if (i > 0) {
        Line(lastX, lastY, x, y, color, mode, includeEnd);
      }
      lastX = x;
      lastY = y;
    }
  }
  FBuffer.Changed();
}

void TZTKBackBufferHelper::Bezier(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                                  int32_t y4, uint32_t color, TZTKDrawMode mode, bool includeEnd) {
  {
    const TZTKUpdateBracket bracket(FBuffer);
    int32_t lastX = x1, lastY = y1;
    // B(t) = P1 (1 - t)^3 + 3 P2 (1 - t)^2 t + 3 P3 (1 - t) t^2 + P4 t^3, t in steps of 0.01.
    for (float t = 0.01f; t <= 1.0f; t = float(double(t) + 0.01)) {
      const float u = 1.0f - t;
      // The four weights add up to 1. At t = 0.5 they are 0.125, 0.375, 0.375 and 0.125, so x
      // values of 0, 0, 100, 100 give 50.
      const float b1 = u * u * u, b2 = 3.0f * u * u * t, b3 = 3.0f * u * t * t, b4 = t * t * t;
      const int32_t x = RoundToInt32(double(x1) * b1 + double(x2) * b2 + double(x3) * b3 + double(x4) * b4);
      const int32_t y = RoundToInt32(double(y1) * b1 + double(y2) * b2 + double(y3) * b3 + double(y4) * b4);
      // On short curves several steps round to the same pixel. Skipping them avoids zero-length
      // lines, which with includeEnd would plot that pixel again and spoil Invert and Blend.
      if (x != lastX || y != lastY) {
        Line(lastX, lastY, x, y, color, mode, includeEnd);
        lastX = x;
        lastY = y;
      }
    }
  }
  FBuffer.Changed();
}
