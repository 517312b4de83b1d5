#include "document/Core.DocumentData.Deskewer.Hough.h"

#include "core/base/Core.Exception.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/base/ZTK.Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Qt defines emit as a macro, and oneTBB names a function emit.
#pragma push_macro("emit")
#undef emit
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#pragma pop_macro("emit")

namespace {

// Rows read from the gray bitmap at a time; one more row is read for the test below.
constexpr int32_t BandRows = 64;
// Angles one task votes for, over all edges of a band: neighbouring angles of one edge
// mostly hit neighbouring counters.
constexpr int32_t AnglesPerTask = 16;

}  // namespace

TDeskewHough::TDeskewHough(int32_t maxAngle, int32_t width, int32_t height)
    : FMaxAngle(std::clamp(maxAngle, 1, 90)), FAngleCount(20 * FMaxAngle), FWidth(width), FHeight(height) {
  const int64_t votes = 2 * (int64_t(width) + height) * FAngleCount;
  if (width < 0 || height < 0 || votes > MaxVotes)
    throw EVelmiraError(QStringLiteral("The area of %1 x %2 pixels is too large to deskew").arg(width).arg(height));
  FCos.resize(size_t(FAngleCount));
  FSin.resize(size_t(FAngleCount));
  for (int32_t i = 0; i < FAngleCount; ++i) {
    const float radians = Angle(i) * float(std::numbers::pi / 180);
    FCos[size_t(i)] = std::cos(radians);
    FSin[size_t(i)] = std::sin(radians);
  }
  FVotes.assign(size_t(votes), 0);
}

float TDeskewHough::Angle(int32_t index) const {
  return float(-FMaxAngle) + float(index) * 0.1f;
}

void TDeskewHough::Vote(TZTKBitmap& gray, const TRect& area, int32_t threshold, TProcessProgress& progress) {
  const int32_t w = int32_t(area.Width()), h = int32_t(area.Height());
  if (w <= 0 || h <= 0 || gray.Empty()) return;
  TZTKTileManager& tiles = *gray.TileManager();
  const int32_t lastRow = gray.Height() - 1;
  std::vector<uint8_t> band(size_t(w) * (BandRows + 1));
  std::vector<TPoint> edges;
  for (int32_t y0 = 0; y0 < h; y0 += BandRows) {
    const int32_t rows = std::min(BandRows, h - y0);
    // Rows y0 .. y0 + rows of the area, the last one the row under the band.
    const int32_t top = area.Top + y0;
    const int32_t bottom = std::min(top + rows, lastRow);
    tiles.ReadTileData(area.Left, top, area.Right - 1, bottom, band.data(), w);
    // Below the bitmap's last row the last row counts again.
    for (int32_t r = bottom - top + 1; r <= rows; ++r)
      std::copy_n(band.data() + size_t(bottom - top) * w, w, band.data() + size_t(r) * w);
    edges.clear();
    for (int32_t r = 0; r < rows; ++r) {
      const uint8_t* line = band.data() + size_t(r) * w;
      const uint8_t* below = line + w;
      for (int32_t x = 0; x < w; ++x)
        if (line[x] < threshold && below[x] >= threshold) edges.push_back({x, y0 + r});
    }
    VoteEdges(edges);
    for (int32_t r = 0; r < rows; ++r) progress.Step();
  }
}

void TDeskewHough::VoteEdges(const std::vector<TPoint>& edges) {
  if (edges.empty()) return;
  const int32_t n = FAngleCount;
  const int64_t cells = int64_t(FVotes.size()) / n;
  const float dmin = float(-FWidth);
  tbb::parallel_for(tbb::blocked_range<int32_t>(0, n, AnglesPerTask), [&](const tbb::blocked_range<int32_t>& angles) {
    for (const TPoint& p : edges) {
      const float x = float(p.X), y = float(p.Y);
      for (int32_t i = angles.begin(); i < angles.end(); ++i) {
        // d = y cos(a) - x sin(a), counted in whole pixels from dmin.
        const float d = y * FCos[size_t(i)] - x * FSin[size_t(i)];
        const int64_t cell = TruncToInt32(d - dmin);
        if (cell >= 0 && cell < cells) ++FVotes[size_t(cell * n + i)];
      }
    }
  });
}

TLineArray TDeskewHough::TopLines() const {
  TLineArray lines(static_cast<size_t>(LineCount));
  for (size_t cell = 0; cell < FVotes.size(); ++cell) {
    const int32_t count = FVotes[cell];
    if (count <= lines.back().Count) continue;
    // After every line with as many votes or more.
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const TLine& line) { return line.Count < count; });
    const auto place = at - lines.begin();
    lines.pop_back();
    lines.insert(lines.begin() + place, TLine{count, int32_t(cell), 0, 0});
  }
  for (TLine& line : lines) {
    line.Alpha = Angle(line.Index % FAngleCount);
    line.D = float(line.Index / FAngleCount) + float(-FWidth);
  }
  return lines;
}

std::optional<int32_t> DeskewAngleOf(const TLineArray& lines) {
  float sum = 0;
  int32_t voted = 0;
  for (const TLine& line : lines) {
    if (line.Count <= 0) continue;
    sum += line.Alpha;
    ++voted;
  }
  if (voted == 0) return std::nullopt;
  return RoundToInt32(sum / float(voted));
}

int32_t DeskewOtsuThreshold(const std::array<int64_t, 256>& histogram) {
  int64_t total = 0;
  for (int64_t count : histogram) total += count;
  if (total <= 0) return 0;
  std::array<float, 256> p;
  for (size_t i = 0; i < p.size(); ++i) p[i] = float(histogram[i]) / float(total);
  float m = 0;
  for (size_t i = 0; i < p.size(); ++i) m += float(i + 1) * p[i];
  int32_t threshold = 0;
  float best = 0;
  float w = 0, s = 0;
  for (int32_t j = 0; j < 256; ++j) {
    // w and s sum over the levels below j.
    const float spread = w * (1 - w);
    const float v = spread > 0 ? (m * w - s) * (m * w - s) / spread : 0;
    if (v > best) {
      best = v;
      threshold = j;
    }
    w += p[size_t(j)];
    s += float(j + 1) * p[size_t(j)];
  }
  return threshold;
}
