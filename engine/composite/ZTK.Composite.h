#pragma once
// The two compositing dispatch tables: one pixel-combine and one line-combine routine for
// every (source format, destination format, blend mode), filled once at start and read by index.

#include "engine/base/ZTK.ColorTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Stored wherever a layer or bitmap records its blend mode: keep the order.
enum class TZTKBlendMode : uint8_t {
  Raw,
  Blend,
  Multiply,
  Darken,
  ColorBurn,
  LinearBurn,
  Lighten,
  Screen,
  ColorDodge,
  LinearDodge,
  Overlay,
  SoftLight,
  HardLight,
  VividLight,
  LinearLight,
  PinLight,
  HardMix,
  Difference,
  Exclusion,
  Additive,
  Reflect,
  Glow,
  Heat,
  Freeze,
  Average,
  BrightLight,
  Negation,
  Substractive,
  Color,
  Hue,
  Saturation,
  Luminance,
  BlendPreMult,
  Merge,
  Custom,
};

inline constexpr std::size_t ZTKBlendModeCount = 35;
inline constexpr std::size_t CompositeTableSize = ZTKColorFormatCount * ZTKColorFormatCount * ZTKBlendModeCount;

class TZTKImpastoLight;

// F: the source pixel; B: the destination pixel, updated in place; M: the master alpha in the
// source format's scale; Data: the impasto lighting for Merge, nil otherwise.
using TPixelCombineEvent = void (*)(const void* F, void* B, uint16_t M, const TZTKImpastoLight* Data);
// Combines Count consecutive source pixels onto as many destination pixels, in address order.
using TLineCombineEvent = void (*)(const void* Src, void* Dst, uint32_t Count, uint16_t M,
                                   const TZTKImpastoLight* Data);

// The flat index of an entry: source-major, then destination, then mode.
constexpr std::size_t CompositeIndex(TZTKColorFormat source, TZTKColorFormat dest, TZTKBlendMode mode) {
  return (static_cast<std::size_t>(source) * ZTKColorFormatCount + static_cast<std::size_t>(dest)) *
             ZTKBlendModeCount +
         static_cast<std::size_t>(mode);
}

// The routines of every entry that no registration fills: they touch nothing.
void NoPixelCombine(const void* F, void* B, uint16_t M, const TZTKImpastoLight* Data);
void NoLineCombine(const void* Src, void* Dst, uint32_t Count, uint16_t M, const TZTKImpastoLight* Data);

// Read-only views of the tables; every entry is callable, even before InitCompositeTables.
extern const std::array<TPixelCombineEvent, CompositeTableSize>& PixelCombineTable;
extern const std::array<TLineCombineEvent, CompositeTableSize>& LineCombineTable;

// Fills both tables exactly once (later calls return at once); safe from any thread.
// Must have run before any bitmap exists.
void InitCompositeTables();

// Write access to the entries of one source format, handed to that format's registration.
class TZTKCompositeRegistrar {
public:
  TZTKColorFormat Source() const { return FSource; }
  void SetPixel(TZTKColorFormat dest, TZTKBlendMode mode, TPixelCombineEvent routine);
  void SetLine(TZTKColorFormat dest, TZTKBlendMode mode, TLineCombineEvent routine);

private:
  friend void InitCompositeTables();
  explicit TZTKCompositeRegistrar(TZTKColorFormat source) : FSource(source) {}
  TZTKColorFormat FSource;
};
