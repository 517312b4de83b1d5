#include "core/bitmap/Core.Bitmap.Mirror.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.UpdateBracket.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Swaps pixel i with pixel count - 1 - i, channel by channel.
template <class T>
void Reverse(uint8_t* line, int32_t count, int bpp) {
  const int channels = bpp / static_cast<int>(sizeof(T));
  T* p = reinterpret_cast<T*>(line);
  for (int32_t i = 0; i < count / 2; ++i)
    for (int c = 0; c < channels; ++c) std::swap(p[i * channels + c], p[(count - 1 - i) * channels + c]);
}

}  // namespace

bool TBitmapMirror::Mirror(TZTKBitmap& bitmap, TBitmapMirrorKind kind, const TProcessProgressEvent& progress) {
  if (bitmap.Empty()) return false;
  TZTKUpdateBracket update(bitmap);
  const bool vertical = kind == TBitmapMirrorKind::Vertical;
  const int32_t lines = vertical ? bitmap.Width() : bitmap.Height();
  const int32_t length = vertical ? bitmap.Height() : bitmap.Width();
  TProcessProgress counter;
  counter.OnPercentChanged = progress;
  counter.Init(lines);
  const TZTKColorMode mode = bitmap.ColorMode();
  if (mode != TZTKColorMode::RGB8 && mode != TZTKColorMode::RGB16)
    throw EBitmapNotImplemented(QStringLiteral("Unknown mode %1").arg(ColorModeName(mode)));
  std::vector<uint8_t> line(static_cast<size_t>(length) * bitmap.Bpp());
  TZTKBitmapHelper helper(bitmap);
  for (int32_t i = 0; i < lines; ++i) {
    vertical ? helper.ReadVertLine(i, 0, length, line.data()) : helper.ReadHorzLine(0, i, length, line.data());
    if (mode == TZTKColorMode::RGB8)
      Reverse<uint8_t>(line.data(), length, bitmap.Bpp());
    else
      Reverse<uint16_t>(line.data(), length, bitmap.Bpp());
    vertical ? helper.WriteVertLine(i, 0, length, line.data()) : helper.WriteHorzLine(0, i, length, line.data());
    counter.Step();
  }
  return true;
}
