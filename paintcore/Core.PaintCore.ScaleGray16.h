#pragma once
// Rows of a Gray16 mask scaled bilinearly without rotation, the usual case of a dab whose size
// follows the pen: v, and so the two source rows, stay the same along a destination row, and
// u, and so the two source columns, the same down a column. The columns are found once per
// mask; those whose two source columns both lie on the source form one stretch (u grows along
// the row) that reads the rows without checks. Each pixel gets what the checked bilinear
// sampler gives it: a neighbour off the source counts 0, the result is clamped to 0..32768.

#include "paintcore/Core.PaintCore.Buffer.h"

#include <cstdint>
#include <vector>

// The source position of destination pixel (0, y) is (U0 + CS (Cy - y), V0 - CC (Cy - y)) in
// 16.16; along a row u grows by CC and v by CS. In 64 bits: large masks and small scales
// overflow 32-bit products.
struct TPaintCoreMaskMapping {
  int64_t CC = 0, CS = 0;
  int64_t U0 = 0, V0 = 0;
  int64_t Cy = 0;

  // Centres on centres: the destination's centre pixel maps onto the source's.
  static TPaintCoreMaskMapping Make(int32_t srcWidth, int32_t srcHeight, int32_t dstWidth, int32_t dstHeight,
                                    int64_t cc, int64_t cs);
};

class TPaintCoreScaleGray16 {
public:
  // Finds the columns of a destination of width pixels; the source's pixels must stay where
  // they are while rows are made. A painting thread keeps the tables' memory from mask to mask.
  void Plan(const TPaintCoreBufferView& src, int32_t width, const TPaintCoreMaskMapping& m);
  // Destination row y into out (width pixels); any thread, any order, once planned.
  void Row(int32_t y, uint16_t* out) const;

private:
  // Columns [first, last) with every check.
  void Checked(const uint16_t* top, const uint16_t* bottom, int64_t fv, int32_t first, int32_t last,
               uint16_t* out) const;

  TPaintCoreBufferView FSrc;
  int32_t FWidth = 0;
  TPaintCoreMaskMapping FMapping;
  // Source column and fraction of every destination column of the stretch.
  std::vector<int32_t> FIndex, FFrac;
  int32_t FFirst = 0, FLast = 0;
};
