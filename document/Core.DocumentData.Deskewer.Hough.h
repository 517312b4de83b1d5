#pragma once
// The skew estimate of the deskewer: a Hough transform over the lower edges of dark shapes
// (the baselines of text), angles in tenths of a degree, and the choice of the angle from
// the cells with the most votes. Also Otsu's threshold of a gray histogram.

#include "core/bitmap/Core.ProcessProgress.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.Types.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One cell of the vote table: its votes, its index, and the line it stands for (angle in
// degrees, signed distance).
struct TLine {
  int32_t Count = 0;
  int32_t Index = 0;
  float Alpha = 0;
  float D = 0;
};
using TLineArray = std::vector<TLine>;

class TDeskewHough {
public:
  // The most counters a vote table may have (512 MiB of them).
  static constexpr int64_t MaxVotes = int64_t(1) << 27;
  // How many of the best cells the estimate averages.
  static constexpr int32_t LineCount = 20;

  // An empty table for an area of width x height and angles from -maxAngle (clamped into
  // 1..90, beyond which the distance range no longer holds every line) in steps of 0.1
  // degree. Raises EVelmiraError for a table above MaxVotes counters.
  TDeskewHough(int32_t maxAngle, int32_t width, int32_t height);

  int32_t MaxAngle() const { return FMaxAngle; }
  // The number of angles, 20 per degree.
  int32_t AngleCount() const { return FAngleCount; }
  float Angle(int32_t index) const;

  // Votes for every position of area in gray (Gray8) that is below threshold while the one
  // under it is not; the row under the bitmap's last row is that row again. One progress
  // step per row of the area.
  void Vote(TZTKBitmap& gray, const TRect& area, int32_t threshold, TProcessProgress& progress);
  // The LineCount cells with the most votes, most first; equal counts keep the earlier
  // cell first; unfilled places have Count 0.
  TLineArray TopLines() const;
  int64_t Votes(int32_t cell) const { return FVotes[size_t(cell)]; }

private:
  void VoteEdges(const std::vector<TPoint>& edges);

  int32_t FMaxAngle;
  int32_t FAngleCount;
  int32_t FWidth;
  int32_t FHeight;
  std::vector<float> FCos;
  std::vector<float> FSin;
  std::vector<int32_t> FVotes;
};

// The whole-degree angle of the lines that got votes: their average rounded to the nearest
// integer, ties to even; none when no line got a vote.
std::optional<int32_t> DeskewAngleOf(const TLineArray& lines);

// Otsu's threshold over a histogram of the 256 gray levels: the first level that best
// separates dark from light, 0 when none does.
int32_t DeskewOtsuThreshold(const std::array<int64_t, 256>& histogram);
