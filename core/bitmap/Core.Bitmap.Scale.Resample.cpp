#include "core/bitmap/Core.Bitmap.Scale.Resample.h"

#include <algorithm>
#include <limits>

namespace {

template <class T>
void VerticalPass(const TResampleWindow& window, const TResampleChannels& ch, const TMappingTableEntry& rows, int x0,
                  int x1, int64_t* sums) {
  const int64_t full = ch.Wide ? ZTKChannel16Full : ZTKChannel8Full;
  const int n = ch.Count, windowWidth = window.Rect.Width();
  std::fill_n(sums, static_cast<size_t>(x1 - x0 + 1) * n, 0);
  for (const TMappingTablePoint& pt : rows) {
    const T* row = reinterpret_cast<const T*>(window.Data) +
                   (static_cast<size_t>(pt.Position - window.Rect.Top) * windowWidth + (x0 - window.Rect.Left)) * n;
    int64_t* a = sums;
    for (int x = x0; x <= x1; ++x, row += n, a += n) {
      if (ch.Alpha >= 0 && row[ch.Alpha] == 0) {
        for (int c = 0; c < n; ++c)
          if (c != ch.Alpha) a[c] += pt.Weight * full;
        continue;
      }
      for (int c = 0; c < n; ++c) a[c] += static_cast<int64_t>(pt.Weight) * row[c];
    }
  }
}

template <class T>
void HorizontalPass(const TResampleChannels& ch, const TMappingTableEntries& cols, int colFrom, int colTo, int x0,
                    const int64_t* sums, T* out) {
  // Corrected weights can be negative, so every filter can overshoot the channel range.
  const int64_t limit = static_cast<int64_t>(ch.Wide ? ZTKChannel16Full : ZTKChannel8Full) << 16;
  const int n = ch.Count;
  for (int i = colFrom; i < colTo; ++i, out += n) {
    for (int c = 0; c < n; ++c) {
      int64_t v = 0;
      for (const TMappingTablePoint& pt : cols[i]) v += pt.Weight * sums[static_cast<size_t>(pt.Position - x0) * n + c];
      out[c] = static_cast<T>(std::clamp<int64_t>(v, 0, limit) >> 16);
    }
  }
}

std::pair<int, int> PositionRange(const TMappingTableEntries& entries, int from, int to) {
  int lo = std::numeric_limits<int>::max(), hi = std::numeric_limits<int>::min();
  for (int i = from; i < to; ++i)
    for (const auto& pt : entries[i]) lo = std::min(lo, pt.Position), hi = std::max(hi, pt.Position);
  return {lo, hi};
}

}  // namespace

bool TResampleChannels::For(TZTKColorFormat format, TResampleChannels& channels) {
  const TZTKColorMode mode = ColorModeOf(format);
  if (mode == TZTKColorMode::None) return false;
  channels.Wide = mode == TZTKColorMode::RGB16;
  channels.Count = BytesPerPixel(format) / (channels.Wide ? 2 : 1);
  channels.Alpha = (format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGBA16) ? 3 : -1;
  return true;
}

TRect ResampleSourceBounds(const TMappingTable& table, int colFrom, int colTo, int rowFrom, int rowTo) {
  const auto [x0, x1] = PositionRange(table.ValuesX(), colFrom, colTo);
  const auto [y0, y1] = PositionRange(table.ValuesY(), rowFrom, rowTo);
  if (x0 > x1 || y0 > y1) return {};
  return {x0, y0, x1 + 1, y1 + 1};
}

void ResampleRow(const TMappingTable& table, const TResampleWindow& window, const TResampleChannels& channels,
                 int rowIndex, int colFrom, int colTo, TResampleSums& sums, uint8_t* out) {
  const auto [x0, x1] = PositionRange(table.ValuesX(), colFrom, colTo);
  if (x0 > x1) return;
  sums.resize(static_cast<size_t>(x1 - x0 + 1) * channels.Count);
  const TMappingTableEntry& rows = table.ValuesY()[rowIndex];
  if (channels.Wide) {
    VerticalPass<uint16_t>(window, channels, rows, x0, x1, sums.data());
    HorizontalPass(channels, table.ValuesX(), colFrom, colTo, x0, sums.data(), reinterpret_cast<uint16_t*>(out));
  } else {
    VerticalPass<uint8_t>(window, channels, rows, x0, x1, sums.data());
    HorizontalPass(channels, table.ValuesX(), colFrom, colTo, x0, sums.data(), out);
  }
}
