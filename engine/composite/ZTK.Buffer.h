#pragma once
// A flat pixel map: one contiguous block of rows, Width x Bpp bytes each, no gaps. Used
// where a whole rectangle must be addressed directly: transfers, conversions, back buffers.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.CustomMap.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class TZTKBuffer : public TZTKCustomMap {
public:
  // An empty buffer that owns the memory it will take.
  TZTKBuffer() = default;
  // A view on memory that someone else owns and frees. Resizing it makes it a buffer that
  // owns its own memory. Raises EZTKMapSizeError for a negative side.
  TZTKBuffer(int32_t width, int32_t height, TZTKColorFormat format, void* data);
  ~TZTKBuffer() override;

  // Frees the memory at once, without an update bracket, lock or events.
  void Delete() override;
  bool Empty() const override;

  uint8_t* Bits() const { return FBits; }
  // Width x Height x Bpp bytes, in 64 bits: buffers may exceed 2 GiB.
  std::size_t Size() const;
  // Row y; the argument is not checked.
  uint8_t* GetScanLine(int32_t y) const;
  // Pixel (x, y); the arguments are not checked.
  uint8_t* GetPixelPtr(int32_t x, int32_t y) const;

protected:
  // Keeps memory and contents when width, height and pixel size are unchanged; otherwise
  // takes a new uninitialised block. A block that cannot be taken is logged and leaves the
  // buffer empty.
  void ChangeSize(int32_t& width, int32_t& height, TZTKColorFormat& format) override;

private:
  // The memory this buffer took itself; empty while it is a view on someone else's.
  std::unique_ptr<uint8_t[]> FOwnBits;
  // The pixels: FOwnBits, or the viewed memory.
  uint8_t* FBits = nullptr;
};

// Clearing a buffer to one value. Each operation does nothing on an empty buffer or on a
// buffer whose pixel size differs from the value's, and otherwise writes every pixel.
class TZTKBufferHelper {
public:
  explicit TZTKBufferHelper(TZTKBuffer& buffer) : FBuffer(buffer) {}

  // Every byte 0.
  void Clear();
  void Clear(TColorGray8 value);
  void Clear(const TColorRGB8& color);
  void Clear(const TColorImp8& color);
  // The colour as one 32-bit value, 0xAARRGGBB.
  void Clear(uint32_t color);
  void Clear(const TColorRGBA8& color);
  void Clear(TColorGray16 value);
  void Clear(const TColorRGB16& color);
  void Clear(const TColorImp16& color);
  void Clear(const TColorRGBA16& color);

private:
  template <class T>
  void Fill(const T& value);

  TZTKBuffer& FBuffer;
};
