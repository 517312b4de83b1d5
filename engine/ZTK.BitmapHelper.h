#pragma once
// Convenience operations on a tiled bitmap: its fill colour from several formats, clearing
// it to a colour, filling rectangles, reading and writing rectangles, rows, columns and
// single pixels as packed buffers (rows of width x Bpp bytes, no gaps).

#include "engine/composite/ZTK.ColorPixel.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

class TZTKBitmap;

// Works on the bitmap it is made for; keeps no state of its own. Rectangles are X1, Y1, X2,
// Y2 with X2 and Y2 exclusive. The unclipped operations expect coordinates inside the
// bitmap: pixels outside it are neither read nor written.
class TZTKBitmapHelper {
public:
  explicit TZTKBitmapHelper(TZTKBitmap& bitmap) : FBitmap(bitmap) {}

  // Opaque (alpha 32768).
  void SetFillColor(const TColorRGB8& color);
  void SetFillColor(const TColorRGBA8& color);
  void SetFillColor(const TColorRGBA16& color);

  // Each sets every pixel when the bitmap is not empty and has the value's format, then
  // announces the change; otherwise does nothing.
  void Clear(TColorGray8 value);
  void Clear(const TColorRGBA8& color);
  void Clear(const TColorRGB8& color);
  void Clear(const TColorImp8& value);
  void Clear(TColorGray16 value);
  void Clear(const TColorRGB16& color);
  void Clear(const TColorRGBA16& color);
  void Clear(const TColorImp16& value);
  // Clears to the fill colour converted to the bitmap's format.
  void ClearWithFillColor();

  // For the 8-bit formats; nothing on a 16-bit bitmap.
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TColorRGBA8& color);
  // For the 16-bit formats; nothing on an 8-bit bitmap.
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TColorRGBA16& color);
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TColorRGB16& color);
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TColorRGB8& color);
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColorGray8 value);
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColorGray16 value);
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TColorImp8& value);
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TColorImp16& value);

  // Clipped to the bitmap; nothing for empty rectangles or rectangles wholly outside.
  void FillRectClipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TColorRGBA8& color);
  void FillRectClipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TColorRGBA16& color);
  void FillRectClipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColorGray8 value);
  void FillRectClipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColorGray16 value);

  void ReadRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, void* buffer) const;
  void WriteRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const void* buffer);
  // count pixels of row y from x on.
  void ReadHorzLine(int32_t x, int32_t y, int32_t count, void* buffer) const;
  void WriteHorzLine(int32_t x, int32_t y, int32_t count, const void* buffer);
  // count pixels of column x from y on, packed one after the other.
  void ReadVertLine(int32_t x, int32_t y, int32_t count, void* buffer) const;
  void WriteVertLine(int32_t x, int32_t y, int32_t count, const void* buffer);
  // Copies Bpp bytes of pixel (x, y); false, leaving pixel untouched, outside the bitmap.
  bool GetPixel(int32_t x, int32_t y, void* pixel) const;

private:
  void ClearTo(TZTKColorFormat format, const TZTKPixel& pixel);
  void Fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TZTKPixel& pixel);
  template <class TColor>
  void FillClipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TColor& color);

  TZTKBitmap& FBitmap;
};
