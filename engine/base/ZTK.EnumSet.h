/*
 * Keeps a set of enumeration values in one 32-bit word, value n at bit n, so that lookups and
 * changes are single bit operations. The values 0 and 3 give 1 | 8 = 9.
 */
#pragma once
// A set of the values of a small enumeration (at most 32 values), kept as bits.

#include <cstdint>
#include <initializer_list>

template <class E>
class TZTKEnumSet {
public:
  constexpr TZTKEnumSet() = default;
  constexpr TZTKEnumSet(std::initializer_list<E> values) {
    for (E value : values) {
      FBits |= Bit(value);
    }
  }
  // Takes the word as it is: bits that match no enumeration value stay and count in IsEmpty and
  // comparisons.
  static constexpr TZTKEnumSet FromBits(uint32_t bits) {
    TZTKEnumSet set;
    set.FBits = bits;
    return set;
  }

  constexpr uint32_t Bits() const { return FBits; }
  constexpr bool Contains(E value) const { return (FBits & Bit(value)) != 0; }
  constexpr bool IsEmpty() const { return FBits == 0; }
  constexpr void Include(E value) { FBits |= Bit(value); }
  constexpr void Exclude(E value) { FBits &= ~Bit(value); }
  friend constexpr bool operator==(TZTKEnumSet, TZTKEnumSet) = default;

  // The value must be 0 to 31, because shifting a 32-bit word by 32 or more is undefined.
  static constexpr uint32_t Bit(E value) { return uint32_t(1u) << unsigned(value); }

private:
  uint32_t FBits = 0;
};
