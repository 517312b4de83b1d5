#pragma once
// The brush engine's plain pixel buffer: one block of memory, rows packed without padding, in
// one of the engine's colour formats. Masks, papers, captured brushes, image stamps and the
// pixels under a dab live in it. A buffer owns its memory and is moved, never shared; code
// that only reads another's pixels takes a TPaintCoreBufferView.

#include "engine/base/ZTK.ColorTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// A non-owning look at pixels that someone else keeps alive.
struct TPaintCoreBufferView {
  const uint8_t* Data = nullptr;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Bpp = 0;
  TZTKColorFormat Format = TZTKColorFormat::None;

  // Inline: every dab asks several times.
  std::size_t Size() const {
    if (Width <= 0 || Height <= 0 || Bpp <= 0) return 0;
    return std::size_t(Width) * std::size_t(Height) * std::size_t(Bpp);
  }
  bool IsEmpty() const {
    return Data == nullptr || Width <= 0 || Height <= 0 || Bpp <= 0 || Format == TZTKColorFormat::None;
  }
  const uint8_t* Pixel(int32_t x, int32_t y) const { return Data + (std::size_t(y) * std::size_t(Width) + std::size_t(x)) * std::size_t(Bpp); }
};

class TPaintCoreBuffer {
public:
  // The largest block a buffer allocates; a larger request is refused before allocating.
  static constexpr std::size_t MaxSize = std::size_t(1) << 30;
  // Bytes that a buffer's memory holds past its capacity, zero until written: a vector routine
  // may run a short span of pixels on to a whole group, leaving the pixels past its end as
  // they are, instead of taking the span's end apart.
  static constexpr std::size_t Slack = 128;

  TPaintCoreBuffer() = default;
  TPaintCoreBuffer(TPaintCoreBuffer&& other) noexcept;
  TPaintCoreBuffer& operator=(TPaintCoreBuffer&& other) noexcept;
  TPaintCoreBuffer(const TPaintCoreBuffer&) = delete;
  TPaintCoreBuffer& operator=(const TPaintCoreBuffer&) = delete;
  ~TPaintCoreBuffer() = default;

  // Width x Height pixels of format, not cleared. A zero side gives an empty buffer. Raises
  // EVelmiraError for a negative side or a size over MaxSize; the buffer is then unchanged.
  static TPaintCoreBuffer Create(int32_t width, int32_t height, TZTKColorFormat format);
  // Create, then a copy of Size bytes from data.
  static TPaintCoreBuffer CreateFromMemory(const uint8_t* data, int32_t width, int32_t height, TZTKColorFormat format);
  static TPaintCoreBuffer CreateCopy(const TPaintCoreBufferView& source);

  // A copy of a non-empty source; an empty source leaves the buffer unchanged.
  void Assign(const TPaintCoreBufferView& source);
  // A copy of the memory when data is set, both sides are above 0 and format is not None;
  // otherwise nothing changes.
  void AssignMemory(const uint8_t* data, int32_t width, int32_t height, TZTKColorFormat format);
  // Takes over source's memory; source is left empty.
  void Attach(TPaintCoreBuffer&& source);
  // Frees the memory and clears every field.
  void Release();
  // Width x Height pixels of format, not cleared, in the buffer's own memory when that is
  // large enough: the per-dab buffers keep theirs from dab to dab instead of allocating and
  // freeing (and faulting in) it for every dab. Raises as Create does.
  // Inline for the dab's case, the format of the last shape in memory large enough.
  void Reshape(int32_t width, int32_t height, TZTKColorFormat format) {
    if (format == FShapeFormat && width >= 0 && height >= 0 && FData &&
        std::size_t(width) * std::size_t(height) * std::size_t(FShapeBpp) <= FCapacity) {
      FWidth = width;
      FHeight = height;
      FBpp = FShapeBpp;
      FFormat = format;
      return;
    }
    ReshapeAnew(width, height, format);
  }
  // Empties the buffer but keeps its memory for the next Reshape.
  void Clear() {
    FWidth = FHeight = FBpp = 0;
    FFormat = TZTKColorFormat::None;
  }
  // Fills every byte with value.
  void Fill(uint8_t value);

  uint8_t* Data() const { return FData.get(); }
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  int32_t Bpp() const { return FBpp; }
  TZTKColorFormat Format() const { return FFormat; }
  std::size_t Size() const { return View().Size(); }
  // The bytes of memory held, which a Reshape to as many or fewer reuses.
  std::size_t Capacity() const { return FCapacity; }
  bool IsEmpty() const { return View().IsEmpty(); }
  uint8_t* Pixel(int32_t x, int32_t y) const { return const_cast<uint8_t*>(View().Pixel(x, y)); }
  TPaintCoreBufferView View() const { return {FData.get(), FWidth, FHeight, FBpp, FFormat}; }

private:
  // Reshape for a new format or more memory.
  void ReshapeAnew(int32_t width, int32_t height, TZTKColorFormat format);

  std::unique_ptr<uint8_t[]> FData;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  int32_t FBpp = 0;
  TZTKColorFormat FFormat = TZTKColorFormat::None;
  std::size_t FCapacity = 0;
  // The format of the last shape and its bytes per pixel, kept through Clear.
  TZTKColorFormat FShapeFormat = TZTKColorFormat::None;
  int32_t FShapeBpp = 0;
};
