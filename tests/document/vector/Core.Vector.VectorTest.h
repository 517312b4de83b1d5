#pragma once
// Flat targets for the vector renderers' tests: a cleared buffer and its pixels.

#include "engine/composite/ZTK.Buffer.h"

#include <cstdint>
#include <memory>

// A w x h buffer of the format, every byte 0.
inline std::unique_ptr<TZTKBuffer> ClearBuffer(int32_t w, int32_t h, TZTKColorFormat format) {
  auto buffer = std::make_unique<TZTKBuffer>();
  buffer->SetSize(w, h, format);
  TZTKBufferHelper(*buffer).Clear();
  return buffer;
}

template <class P>
P PixelAt(const TZTKBuffer& buffer, int32_t x, int32_t y) {
  return *reinterpret_cast<const P*>(buffer.GetPixelPtr(x, y));
}
