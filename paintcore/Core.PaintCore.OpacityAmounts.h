#pragma once
// The amounts of a covering dab without selection or paper: each mask value times the
// dab's opacity, (value * opacity) >> 15 kept to 16 bits, for a whole small dab at once.

#include <cstdint>

namespace PaintCoreOpacityAmounts {

// The stretch of amounts from the first that is not 0 to one past the last; From == To when
// every amount is 0.
struct TCovered {
  int32_t From = 0;
  int32_t To = 0;
};

// amounts[i] = (values[i] * opacity) >> 15 for i < count, 0 where the value is 0; with harden
// every value that is not 0 becomes 32768 first, in place, as the walks harden a mask. Answers
// the covered stretch, found while the amounts are still in registers: reading them back at
// once would wait for the stores.
TCovered Fill(uint16_t* values, uint16_t* amounts, int32_t count, uint16_t opacity, bool harden);

}  // namespace PaintCoreOpacityAmounts
