/*
 * Allocates, reuses and moves pixel memory. Create is the one place that allocates, so its size
 * checks cover every path, whether called directly or from ReshapeAnew. The shape and the held
 * capacity are kept apart, so a smaller image can sit in a larger block.
 */
#include "paintcore/Core.PaintCore.Buffer.h"

#include "core/base/Core.Exception.h"

#include <algorithm>
#include <cstring>
#include <utility>

TPaintCoreBuffer::TPaintCoreBuffer(TPaintCoreBuffer&& other) noexcept { *this = std::move(other); }

TPaintCoreBuffer& TPaintCoreBuffer::operator=(TPaintCoreBuffer&& other) noexcept {
  if (this != &other) {
    FData = std::move(other.FData);
    FWidth = std::exchange(other.FWidth, 0);
    FHeight = std::exchange(other.FHeight, 0);
    FBpp = std::exchange(other.FBpp, 0);
    FFormat = std::exchange(other.FFormat, TZTKColorFormat::None);
    FCapacity = std::exchange(other.FCapacity, 0);
    FShapeFormat = std::exchange(other.FShapeFormat, TZTKColorFormat::None);
    FShapeBpp = std::exchange(other.FShapeBpp, 0);
  }
  return *this;
}

TPaintCoreBuffer TPaintCoreBuffer::Create(int32_t width, int32_t height, TZTKColorFormat format) {
  const int32_t bpp = BytesPerPixel(format);
  // Signs are tested first, since a negative side cast to size_t would become a huge number.
  if (width < 0 || height < 0) throw EVelmiraError(QStringLiteral("Invalid buffer size %1 x %2").arg(width).arg(height));
  const std::size_t size = std::size_t(width) * std::size_t(height) * std::size_t(bpp);
  if (size > MaxSize) throw EVelmiraError(QStringLiteral("Buffer of %1 x %2 pixels is too large").arg(width).arg(height));
  TPaintCoreBuffer buffer;
  buffer.FWidth = width;
  buffer.FHeight = height;
  buffer.FBpp = bpp;
  buffer.FFormat = format;
  if (size > 0) {
    // For 10 x 4 pixels of 2 bytes, size is 80: 208 bytes are allocated and only bytes 80 to 207
    // are zeroed.
    buffer.FData.reset(new uint8_t[size + Slack]);
    std::memset(buffer.FData.get() + size, 0, Slack);
  }
  buffer.FCapacity = size;
  buffer.FShapeFormat = format;
  buffer.FShapeBpp = bpp;
  return buffer;
}

TPaintCoreBuffer TPaintCoreBuffer::CreateFromMemory(const uint8_t* data, int32_t width, int32_t height,
                                                    TZTKColorFormat format) {
  TPaintCoreBuffer buffer = Create(width, height, format);
  // data must hold at least Size() bytes; with a zero side it is not read.
  if (buffer.Size() > 0) std::memcpy(buffer.FData.get(), data, buffer.Size());
  return buffer;
}

TPaintCoreBuffer TPaintCoreBuffer::CreateCopy(const TPaintCoreBufferView& source) {
  TPaintCoreBuffer buffer;
  // An empty source makes Assign do nothing, so the result is a default buffer with format None.
  buffer.Assign(source);
  return buffer;
}

void TPaintCoreBuffer::Assign(const TPaintCoreBufferView& source) {
  if (!source.IsEmpty()) AssignMemory(source.Data, source.Width, source.Height, source.Format);
}

void TPaintCoreBuffer::AssignMemory(const uint8_t* data, int32_t width, int32_t height, TZTKColorFormat format) {
  if (data == nullptr || width <= 0 || height <= 0 || format == TZTKColorFormat::None) return;
  // This may free the old block, so data must not point into this buffer.
  Reshape(width, height, format);
  std::memcpy(FData.get(), data, Size());
}

void TPaintCoreBuffer::Attach(TPaintCoreBuffer&& source) { *this = std::move(source); }

void TPaintCoreBuffer::Release() { *this = TPaintCoreBuffer(); }

void TPaintCoreBuffer::ReshapeAnew(int32_t width, int32_t height, TZTKColorFormat format) {
  const int32_t bpp = BytesPerPixel(format);
  const std::size_t size = std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)) * bpp;
  // Negative sides count as 0 above and reach Create, which raises before the assignment, leaving
  // this buffer as it was.
  if (width < 0 || height < 0 || size > FCapacity || !FData) {
    *this = Create(width, height, format);
    return;
  }
  FWidth = width;
  FHeight = height;
  FBpp = bpp;
  FFormat = format;
  // Lets the next Reshape to this format take its inline path, even after Clear.
  FShapeFormat = format;
  FShapeBpp = bpp;
}

void TPaintCoreBuffer::Fill(uint8_t value) {
  // Stops at Size(): slack and spare capacity keep their bytes.
  if (FData) std::memset(FData.get(), value, Size());
}
