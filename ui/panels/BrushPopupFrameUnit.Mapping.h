#pragma once
// The brush popup's zoom bar positions and the zoom percentages they stand for. The first third
// of the positions covers the values up to a middle value (100 % for the zoom bar), the other two
// thirds the values above it, so that the usual zooms get the most room on the bar.

#include <cstdint>
#include <vector>

struct TMapping {
  // The value of every position from 0 to the last one.
  std::vector<int32_t> FValues;

  // Builds the table for the range min to max with value at the end of the first third. The
  // range must leave each part at least one position; otherwise EArgumentOutOfRange.
  void CreateOneThird(float min, float max, float value);
  // The value at position round(index); outside the table EArgumentOutOfRange
  // "Mapping index %d out of range".
  int32_t GetValue(float index) const;
  // The middle position of those that show round(value), clamped into the table's range first;
  // 0 for an empty table.
  int32_t GetIndex(float value) const;
};
