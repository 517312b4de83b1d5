/*
 * Manages the single pixel block behind a flat map and fills it with one value. ChangeSize decides
 * whether the current block can stay, and otherwise drops it and allocates another, reporting the
 * outcome through its reference arguments. FBits is what the accessors read, while FOwnBits only
 * decides what gets freed, so a viewed block is let go without being released. Delete takes the
 * same path with a zero size.
 */
#include "engine/composite/ZTK.Buffer.h"

#include "engine/base/ZTK.Logger.h"
#include "engine/composite/ZTK.ColorPixel.h"
#include "engine/base/ZTK.Platform.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

// Width x height x bpp. A flat buffer lives in memory whole: more bytes than the machine
// has are refused before anything is allocated.
std::size_t BufferBlockSize(int32_t width, int32_t height, int bpp) {
  // Two 31-bit sides and 8 bytes a pixel need 65 bits.
  const unsigned __int128 bytes = (unsigned __int128)(uint32_t(width)) * uint32_t(height) * uint32_t(bpp);
  if (bytes > (unsigned __int128)(ZTKPhysicalMemory())) {
    QString digits;
    // Decimal digits are peeled off from the lowest up and prepended: 120 yields "0", "20", then
    // "120".
    for (unsigned __int128 rest = bytes; rest > 0 || digits.isEmpty(); rest /= 10)
      digits.prepend(QChar(u'0' + int(rest % 10)));
    throw EZTKMapSizeError(width, height, QStringLiteral("%1 bytes is more than the memory holds").arg(digits));
  }
  return std::size_t(bytes);
}

}  // namespace

// ============================================================================================
// TZTKBuffer

TZTKBuffer::TZTKBuffer(int32_t width, int32_t height, TZTKColorFormat format, void* data)
    : FBits(static_cast<uint8_t*>(data)) {
  CheckMapSides(width, height);
  StoreSize(width, height, format);
}

TZTKBuffer::~TZTKBuffer() {
  // During destruction virtual calls stop at this class, so Delete runs this ChangeSize and not a
  // derived override.
  Delete();
}

void TZTKBuffer::ChangeSize(int32_t& width, int32_t& height, TZTKColorFormat& format) {
  // Only the pixel size is compared, so switching between two formats of equal size keeps the
  // block, even a viewed one.
  if (FBits != nullptr && width == Width() && height == Height() &&
      BytesPerPixel(format) == Bpp()) {
    return;
  }
  // Computed before the old block is released: if the size is refused by an exception, the
  // existing pixels and pointer are still intact.
  const std::size_t bytes = width > 0 && height > 0 ? BufferBlockSize(width, height, BytesPerPixel(format)) : 0;
  FOwnBits.reset();
  FBits = nullptr;
  if (bytes > 0) {
    try {
      // Uninitialised, as the contents are written next.
      FOwnBits = std::make_unique_for_overwrite<uint8_t[]>(bytes);
      FBits = FOwnBits.get();
      return;
    } catch (const std::exception& e) {
      TZTKLogger::Error(&e, QStringLiteral("TZTKBackBuffer.ChangeSize"));
    }
  }
  // Reached for an empty size and after a failed allocation, when the old block is already gone;
  // zeroing the arguments keeps the reported size in step with the null FBits.
  width = 0;
  height = 0;
  format = TZTKColorFormat::None;
}

void TZTKBuffer::Delete() {
  int32_t width = 0, height = 0;
  TZTKColorFormat format = TZTKColorFormat::None;
  ChangeSize(width, height, format);
  StoreSize(0, 0, TZTKColorFormat::None);
}

bool TZTKBuffer::Empty() const {
  return FBits == nullptr || Width() == 0 || Height() == 0;
}

std::size_t TZTKBuffer::Size() const {
  return std::size_t(Width()) * std::size_t(Height()) * std::size_t(Bpp());
}

uint8_t* TZTKBuffer::GetScanLine(int32_t y) const {
  // Widening y first keeps the product in 64 bits: row 40000 of a map 20000 wide at 4 bytes starts
  // at 3,200,000,000, beyond int32_t.
  return FBits + std::ptrdiff_t(y) * Width() * Bpp();
}

uint8_t* TZTKBuffer::GetPixelPtr(int32_t x, int32_t y) const {
  return FBits + (std::ptrdiff_t(x) + std::ptrdiff_t(y) * Width()) * Bpp();
}

// ============================================================================================
// TZTKBufferHelper

template <class T>
void TZTKBufferHelper::Fill(const T& value) {
  // The format itself is not compared, only its byte count, so a 32-bit value fills any four-byte
  // format.
  if (!FBuffer.Empty() && FBuffer.Bpp() == int(sizeof(T))) {
    FillPixels(FBuffer.Bits(), FBuffer.Size() / sizeof(T), PixelFromRecord(value));
  }
}

void TZTKBufferHelper::Clear() {
  if (!FBuffer.Empty()) {
    std::memset(FBuffer.Bits(), 0, FBuffer.Size());
  }
}

void TZTKBufferHelper::Clear(TColorGray8 value) { Fill(value); }
void TZTKBufferHelper::Clear(uint32_t color) { Fill(color); }
void TZTKBufferHelper::Clear(const TColorRGBA8& color) { Fill(color); }
void TZTKBufferHelper::Clear(const TColorRGB8& color) { Fill(color); }
void TZTKBufferHelper::Clear(const TColorImp8& color) { Fill(color); }
void TZTKBufferHelper::Clear(TColorGray16 value) { Fill(value); }
void TZTKBufferHelper::Clear(const TColorRGB16& color) { Fill(color); }
void TZTKBufferHelper::Clear(const TColorImp16& color) { Fill(color); }
void TZTKBufferHelper::Clear(const TColorRGBA16& color) { Fill(color); }
