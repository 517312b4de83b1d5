#pragma once
// Drawing on a view's back buffer: pixels, spans, lines, rectangles, ellipses and Bezier
// curves in three modes, filled rectangles, and the buffer as a Qt image. Overlays and tool
// shapes draw with these from the main thread; they take no lock.

#include "engine/composite/ZTK.BackBuffer.h"

#include <QImage>
#include <QPixmap>

#include <cstdint>
#include <functional>

// How a drawn pixel meets the pixel underneath.
enum class TZTKDrawMode : uint8_t {
  Copy,    // the pixel becomes the colour
  Invert,  // blue, green and red become 255 - value (128 becomes 255); alpha stays
  Blend,   // the colour over the pixel by the colour's alpha
};

// The colour of pixel (x, y) of a callback-drawn span or line.
using TZTKPixelCallback = std::function<uint32_t(int32_t x, int32_t y, void* data)>;

// Colours are 32-bit values in the buffer's memory order: blue in the lowest byte, alpha in the
// highest (0xAARRGGBB). Coordinates are buffer pixels. The unclipped operations require every
// touched pixel to lie inside the buffer; the others clip. Each operation that changes pixels
// ends with the buffer's Changed, which notifies only outside update brackets.
class TZTKBackBufferHelper {
public:
  explicit TZTKBackBufferHelper(TZTKBackBuffer& buffer) : FBuffer(buffer) {}

  // The buffer's pixels as a Qt image without a copy: valid while the buffer keeps its memory.
  QImage WrapImage() const;
  // Copies of the buffer's pixels.
  QPixmap CreateBitmap() const;
  QImage CreateSurface() const;

  void SetPixel(int32_t x, int32_t y, uint32_t color);
  uint32_t GetPixel(int32_t x, int32_t y) const;
  // Every pixel becomes color; nothing on an empty buffer.
  void Clear(uint32_t color);

  // Pixels x1 to x2 (or y1 to y2) inclusive; nothing when the end lies before the start.
  void HorzLine(int32_t x1, int32_t y, int32_t x2, uint32_t color, TZTKDrawMode mode);
  void HorzLineCallback(int32_t x1, int32_t y, int32_t x2, const TZTKPixelCallback& callback, void* data);
  void VertLine(int32_t x, int32_t y1, int32_t y2, uint32_t color, TZTKDrawMode mode);
  void VertLineCallback(int32_t x, int32_t y1, int32_t y2, const TZTKPixelCallback& callback, void* data);

  // Bresenham line from (x1, y1) towards (x2, y2); the end pixel only with includeEnd.
  void LineUnclipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color, TZTKDrawMode mode,
                     bool includeEnd);
  void LineCallbackUnclipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TZTKPixelCallback& callback,
                             void* data, bool includeEnd);
  // The same, clipped to the buffer; a clipped end replaces the given one.
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color, TZTKDrawMode mode, bool includeEnd);
  void LineCallback(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TZTKPixelCallback& callback, void* data,
                    bool includeEnd);

  // Pixels x1 .. x2 - 1, y1 .. y2 - 1: copied when the colour is opaque, else blended over.
  void FillRectUnclipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color);
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color);

  // Outlines drawn with clipped lines inside one update bracket, then one change signal.
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color, TZTKDrawMode mode, bool includeEnd);
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t color, TZTKDrawMode mode, bool includeEnd);
  // Cubic curve from (x1, y1) to (x4, y4) with control points (x2, y2) and (x3, y3).
  void Bezier(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4,
              uint32_t color, TZTKDrawMode mode, bool includeEnd);

private:
  uint32_t* Pixel(int32_t x, int32_t y) const;

  TZTKBackBuffer& FBuffer;
};

// The pixel under mode: pixel is the buffer's value, color the drawn one.
uint32_t DrawPixel(uint32_t pixel, uint32_t color, TZTKDrawMode mode);
