#pragma once
// The amounts of a covering dab without selection or paper: each mask value times the
// dab's opacity, (value * opacity) >> 15 kept to 16 bits, for a whole small dab at once.

#include <cstdint>

namespace PaintCoreOpacityAmounts {

// amounts[i] = (values[i] * opacity) >> 15 for i < count, 0 where the value is 0; with harden
// every value that is not 0 becomes 32768 first, in place, as the walks harden a mask.
void Fill(uint16_t* values, uint16_t* amounts, int32_t count, uint16_t opacity, bool harden);

}  // namespace PaintCoreOpacityAmounts
