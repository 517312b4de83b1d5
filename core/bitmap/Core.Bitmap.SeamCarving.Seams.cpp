#include "core/bitmap/Core.Bitmap.SeamCarving.Seams.h"

#include "core/Core.Exception.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <cmath>
#include <cstring>
#include <limits>

// Work data of one calculation: luminance, energy and cumulative energy of the work image,
// with rows of stride OrigWidth compacted in place as seams are removed.
struct TSeams::TWork {
  TWork(int32_t width, int32_t height) : Stride(width), W(width), H(height), Lum(width, height), Energy(width, height),
                                         Map(width, height) {}
  int32_t Stride, W, H;
  TMemoryByteMap Lum;
  TMemorySmallIntMap Energy;
  TMemoryIntegerMap Map;

  size_t At(int32_t x, int32_t y) const { return static_cast<size_t>(y) * Stride + x; }
  int16_t SobelEnergy(int32_t x, int32_t y) const;
};

// Sobel gradient with neighbours outside the image counting as 0.
int16_t TSeams::TWork::SobelEnergy(int32_t x, int32_t y) const {
  static constexpr int kx[3][3] = {{1, 0, -1}, {2, 0, -2}, {1, 0, -1}};  // [dy + 1][dx + 1]
  static constexpr int ky[3][3] = {{-1, -2, -1}, {0, 0, 0}, {1, 2, 1}};
  const uint8_t* lum = Lum.Data();
  int gx = 0, gy = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    const int yy = y + dy;
    if (yy < 0 || yy >= H) continue;
    for (int dx = -1; dx <= 1; ++dx) {
      const int xx = x + dx;
      if (xx < 0 || xx >= W) continue;
      const int l = lum[At(xx, yy)];
      gx += kx[dy + 1][dx + 1] * l;
      gy += ky[dy + 1][dx + 1] * l;
    }
  }
  return static_cast<int16_t>(std::nearbyint(std::sqrt(static_cast<float>(gx * gx + gy * gy))));
}

TSeams::TSeams(TBaseTiledMap& src, TZTKColorFormat format, TSeamsDirection direction)
    : FDirection(direction), FSrc(src), FFormat(format) {
  const bool horizontal = direction == TSeamsDirection::Horizontal;
  FOrigWidth = horizontal ? src.Width() : src.Height();
  FSize = {FOrigWidth, horizontal ? src.Height() : src.Width()};
  if (FOrigWidth > MaxWorkWidth) throw EVelmiraError(QStringLiteral("Seam carving supports at most %1 pixels").arg(MaxWorkWidth));
  FData = std::make_unique<TMemorySmallIntMap>(FOrigWidth, FSize.cy);
}

TSeams::~TSeams() = default;

void TSeams::Calculate(const TProcessProgressEvent& progress) {
  TProcessProgress counter;
  counter.OnPercentChanged = progress;
  const int32_t srcHeight = FDirection == TSeamsDirection::Horizontal ? FSize.cy : FOrigWidth;
  counter.Init(srcHeight + FSize.cy + FOrigWidth);
  const std::function<void()> s = [&counter] { counter.Step(); };
  FData->Clear();
  FComputed = 0;
  FSize.cx = FOrigWidth;
  TWork w(FOrigWidth, FSize.cy);
  FPath.assign(FSize.cy, 0);
  Luminance(w, s);
  for (int32_t y = 0; y < w.H; ++y) {
    for (int32_t x = 0; x < w.W; ++x) w.Energy.Data()[w.At(x, y)] = w.SobelEnergy(x, y);
    s();
  }
  RemoveSeams(w, s);
  FPath.clear();
}

void TSeams::Luminance(TWork& w, const std::function<void()>& step) {
  const bool horizontal = FDirection == TSeamsDirection::Horizontal;
  const int32_t sw = FSrc.Width(), sh = FSrc.Height();
  for (int32_t y = 0; y < sh; ++y) {
    for (int32_t x = 0; x < sw; ++x) {
      const uint8_t l = SeamLuminance(FFormat, FSrc.GetValue(y * sw + x));
      w.Lum.Data()[horizontal ? w.At(x, y) : w.At(y, x)] = l;
    }
    step();
  }
}

namespace {

// Removes column col of a row of count values by moving the rest one to the left.
template <class T>
void RemoveAt(T* row, int32_t count, int32_t col) {
  std::memmove(row + col, row + col + 1, sizeof(T) * static_cast<size_t>(count - col - 1));
}

}  // namespace

void TSeams::RemoveSeams(TWork& w, const std::function<void()>& step) {
  int32_t* m = w.Map.Data();
  const int16_t* e = w.Energy.Data();
  // For every work pixel its column in the initial work image, compacted alongside.
  std::vector<int16_t> origin(static_cast<size_t>(w.Stride) * w.H);
  for (int32_t y = 0; y < w.H; ++y)
    for (int32_t x = 0; x < w.W; ++x) origin[w.At(x, y)] = static_cast<int16_t>(x);

  while (w.W > 0) {
    const int32_t W = w.W, H = w.H;
    // Cumulative minimal energy, bottom-up.
    for (int32_t x = 0; x < W; ++x) m[w.At(x, H - 1)] = e[w.At(x, H - 1)];
    for (int32_t y = H - 2; y >= 0; --y) {
      const int32_t* below = m + w.At(0, y + 1);
      int32_t* row = m + w.At(0, y);
      const int16_t* er = e + w.At(0, y);
      for (int32_t x = 0; x < W; ++x) {
        int32_t best = below[x];
        if (x > 0 && below[x - 1] < best) best = below[x - 1];
        if (x + 1 < W && below[x + 1] < best) best = below[x + 1];
        row[x] = er[x] + best;
      }
    }
    // Start at the smallest total of the top row (leftmost on ties), then follow it down.
    int32_t c = 0;
    for (int32_t x = 1; x < W; ++x)
      if (m[w.At(x, 0)] < m[w.At(c, 0)]) c = x;
    FPath[0] = static_cast<int16_t>(c);
    for (int32_t y = 1; y < H; ++y) {
      const int32_t want = m[w.At(c, y - 1)] - e[w.At(c, y - 1)];
      if (m[w.At(c, y)] != want) {
        if (c > 0 && m[w.At(c - 1, y)] == want)
          --c;
        else if (c + 1 < W && m[w.At(c + 1, y)] == want)
          ++c;
      }
      FPath[y] = static_cast<int16_t>(c);
    }

    ++FComputed;
    int16_t* data = FData->Data();
    for (int32_t y = 0; y < H; ++y) {
      const size_t at = w.At(0, y);
      data[static_cast<size_t>(y) * FOrigWidth + origin[at + FPath[y]]] = static_cast<int16_t>(FComputed);
      RemoveAt(&origin[at], W, FPath[y]);
      RemoveAt(w.Lum.Data() + at, W, FPath[y]);
      RemoveAt(w.Energy.Data() + at, W, FPath[y]);
    }
    w.W = W - 1;
    FSize.cx = w.W;
    // Only the energies next to the seam change; the new last column keeps its own.
    for (int32_t y = 0; y < H; ++y)
      for (int32_t row = y - 1; row <= y + 1; ++row)
        for (int32_t p = FPath[y] - 1; p <= FPath[y]; ++p)
          if (p >= 0 && row >= 0 && row < H && p < w.W - 1) w.Energy.Data()[w.At(p, row)] = w.SobelEnergy(p, row);
    step();
  }
}

namespace {

uint8_t Narrow16(uint16_t v) { return Channel16To8[v]; }

template <class T>
T Channel(const uint8_t* pixel, int index) {
  T v;
  std::memcpy(&v, pixel + index * sizeof(T), sizeof(T));
  return v;
}

}  // namespace

uint8_t SeamLuminance(TZTKColorFormat format, const uint8_t* p) {
  switch (format) {
    case TZTKColorFormat::Gray8: return p[0];
    case TZTKColorFormat::RGBA8:
      if (p[3] == 0) return 0;
      [[fallthrough]];
    case TZTKColorFormat::RGB8: return static_cast<uint8_t>((61 * p[2] + 174 * p[1] + 21 * p[0]) >> 8);
    case TZTKColorFormat::Gray16: return Narrow16(Channel<uint16_t>(p, 0));
    case TZTKColorFormat::RGBA16:
      if (Channel<uint16_t>(p, 3) == 0) return 0;
      [[fallthrough]];
    case TZTKColorFormat::RGB16: {
      const int64_t sum = 7839 * int64_t(Channel<uint16_t>(p, 2)) + 22230 * int64_t(Channel<uint16_t>(p, 1)) +
                          2699 * int64_t(Channel<uint16_t>(p, 0));
      return Narrow16(static_cast<uint16_t>(sum >> 15));
    }
    default: return 0;
  }
}
