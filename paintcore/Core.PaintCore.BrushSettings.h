/*
 * Defines the brush settings record and the enumerations its fields use. One field list, a macro
 * that applies another macro X to each row, is the source for the struct's members, their
 * defaults, the byte reader and writer and the range check, so a new row reaches all of them.
 * Loading and checking are separate steps: FromBytes keeps out-of-range values as they are, and
 * Sanitize is the step that changes them. ToBytes gives the stored form, which equality also
 * relies on.
 */
#pragma once
// The settings record of a brush variant. The brush library and the recorded painting events
// keep it as 98 bytes at fixed offsets (little-endian, no padding), so it is read and written
// field by field, never copied as a struct.

#include "core/contracts/Core.PaintCore.CloneMode.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

using TPaintCoreType = int32_t;
using TPaintCoreMethod = int32_t;
using TPaintCoreCategory = int32_t;
// One byte, 0 or 1 in records the program writes; kept as a byte so that any stored value
// survives a round trip unchanged.
using TPaintCoreBoolean = uint8_t;

// An enumerator's position is its stored byte (Pressure is 1, Shrink 7), so a new entry can only
// go at the end without changing what existing records mean. The fixed uint8_t base lets the type
// hold any byte, for example 200 read by FromBytes. Controller rows have the range 0 to 255, which
// a byte cannot leave, so Sanitize passes the 200 on and a switch over this type has to expect it.
enum class TPaintCoreInputController : uint8_t { None, Pressure, Random, Direction, Sequential, Speed, Grow, Shrink };
// A stored 2 survives FromBytes and becomes Circle in Sanitize. A third shape would need the upper
// bound in the Shape_Shape row raised as well, or Sanitize would turn it back into Circle.
enum class TPaintCoreBrushShape : uint8_t { Circle, Square };
// Two fields share this list but fall back differently: a byte above 6 becomes Medium in
// General_Profile and Dull in HairyBrush_BristleProfile. Both rows hold the bound 6, so an added
// profile means changing both.
enum class TPaintCoreBrushProfile : uint8_t { Medium, Dull, Linear, WaterColor, PixelEdge, Soft, Flat };
// Plain numbers, not bit flags: ColorAndDepth is 2, so a test for depth has to compare with both
// Depth and ColorAndDepth, as masking with 1 would miss the latter.
enum class TPaintCoreImpastoDrawTo : uint8_t { Color, Depth, ColorAndDepth };
// An unknown value falls back to the row's default, Uniform. Clamping it like a number would turn
// a stored 5 into 1, which is Delete.
enum class TPaintCoreImpastoMethod : uint8_t { Uniform, Delete };
// Gradient is 3, the last accepted value; a 4 becomes HSL. Color_VariationA, B and C keep their
// numbers when that happens, because Sanitize looks at each field by itself.
enum class TPaintCoreColorVariation : uint8_t { HSL, RGB, ColorSet, Gradient };
// Background is 2, the upper bound in the Coloring_BorderColor row; a stored 3 becomes Black.
enum class TPaintCoreColoringBorderColor : uint8_t { Black, Gray, Background };
// None is 0 and Overlay 13, the upper bound in the Stroke_Attribute row. An entry inserted before
// Screen would take over the value 4, and each record that meant Screen would then select the new
// entry.
enum class TPaintCoreStrokeAttribute : uint8_t {
  None,
  Darken,
  Multiply,
  Lighten,
  Screen,
  Difference,
  Exclusion,
  ColorBurn,
  Substractive,
  ColorDodge,
  HardLight,
  SoftLight,
  Average,
  Overlay,
};
// Includes None, since the values run from 0 to 13. The number is written by hand: a new attribute
// means changing it together with the bound 13 in the Stroke_Attribute row.
inline constexpr int PaintCoreStrokeAttributeCount = 14;
// The default is the second entry, so a zeroed byte (ColorsOnly) is not the same as a missing one.
// A record that ends before offset 84 gets WithTransparency, and so does an unknown value in
// Sanitize.
enum class TPaintCoreCloneColorMethod : uint8_t { ColorsOnly, WithTransparency };

// The fields in stored order: name, offset, type, default, lowest and highest accepted value.
// The order and offsets are a stored layout: never rearrange them. Input controllers accept
// any byte here: the expression controllers refuse an unknown one with their own error, which
// fails the stroke's start instead of painting with a source the user never chose.
#define PAINTCORE_BRUSH_SETTINGS_FIELDS(X)                                                         \
  X(Size_Size, 0, uint16_t, 20, 1, 999)                                                            \
  X(Size_MinSize, 2, uint8_t, 0, 0, 100)                                                           \
  X(Size_Controller, 3, TPaintCoreInputController, TPaintCoreInputController::Pressure, 0, 255)      \
  X(Size_ControllerInvert, 4, TPaintCoreBoolean, 0, 0, 1)                                          \
  X(Angle_Angle, 5, uint16_t, 0, 0, 360)                                                           \
  X(Angle_Controller, 7, TPaintCoreInputController, TPaintCoreInputController::None, 0, 255)         \
  X(Angle_ControllerInvert, 8, TPaintCoreBoolean, 0, 0, 1)                                         \
  X(Shape_Ratio, 9, uint8_t, 100, 1, 100)                                                          \
  X(Shape_Shape, 10, TPaintCoreBrushShape, TPaintCoreBrushShape::Circle, 0, 1)                     \
  X(Spacing_Spacing, 11, uint8_t, 50, 1, 250)                                                      \
  X(Spacing_MinSpacing, 12, uint8_t, 1, 1, 20)                                                     \
  X(Jitter_Rate, 13, uint8_t, 0, 0, 250)                                                           \
  X(Jitter_Controller, 14, TPaintCoreInputController, TPaintCoreInputController::None, 0, 255)       \
  X(Jitter_ControllerInvert, 15, TPaintCoreBoolean, 0, 0, 1)                                       \
  X(Airbrush_Flow, 16, uint8_t, 50, 1, 100)                                                        \
  X(AirBrush_MinFlow, 17, uint8_t, 0, 0, 100)                                                      \
  X(AirBrush_Controller, 18, TPaintCoreInputController, TPaintCoreInputController::None, 0, 255)     \
  X(AirBrush_ControllerInvert, 19, TPaintCoreBoolean, 0, 0, 1)                                     \
  X(Impasto_DrawTo, 20, TPaintCoreImpastoDrawTo, TPaintCoreImpastoDrawTo::Color, 0, 2)             \
  X(Impasto_Method, 21, TPaintCoreImpastoMethod, TPaintCoreImpastoMethod::Uniform, 0, 1)           \
  X(Impasto_Invert, 22, TPaintCoreBoolean, 0, 0, 1)                                                \
  X(Impasto_Depth, 23, uint8_t, 50, 0, 100)                                                        \
  X(Impasto_Smooth, 24, uint8_t, 0, 0, 100)                                                        \
  X(Impasto_DepthController, 25, TPaintCoreInputController, TPaintCoreInputController::None, 0, 255) \
  X(Impasto_DepthControllerInvert, 26, TPaintCoreBoolean, 0, 0, 1)                                 \
  X(Well_Resat, 27, uint8_t, 100, 0, 100)                                                          \
  X(Well_Bleed, 28, uint8_t, 0, 0, 100)                                                            \
  X(Color_Clone, 29, TPaintCoreBoolean, 0, 0, 1)                                                   \
  X(Color_CloneMode, 30, TPaintCoreCloneMode, TPaintCoreCloneMode::RepeatEdgePixels, 0, 2)         \
  X(Color_Variation, 31, TPaintCoreColorVariation, TPaintCoreColorVariation::HSL, 0, 3)            \
  X(Color_VariationA, 32, uint8_t, 0, 0, 100)                                                      \
  X(Color_VariationB, 33, uint8_t, 0, 0, 100)                                                      \
  X(Color_VariationC, 34, uint8_t, 0, 0, 100)                                                      \
  X(Color_Controller, 35, TPaintCoreInputController, TPaintCoreInputController::None, 0, 255)        \
  X(Color_ControllerInvert, 36, TPaintCoreBoolean, 0, 0, 1)                                        \
  X(Clone_Mode, 37, TPaintCoreCloneMode, TPaintCoreCloneMode::SourceAreaOnly, 0, 2)                \
  X(General_Feature, 38, uint8_t, 1, 0, 20)                                                        \
  X(General_FeatureController, 39, TPaintCoreInputController, TPaintCoreInputController::None, 0, 255) \
  X(General_FeatureControllerInvert, 40, TPaintCoreBoolean, 0, 0, 1)                               \
  X(General_BrushType, 41, TPaintCoreType, 0, INT32_MIN, INT32_MAX)                                \
  X(General_BrushMethod, 45, TPaintCoreMethod, 0, INT32_MIN, INT32_MAX)                            \
  X(General_BrushCategory, 49, TPaintCoreCategory, 0, INT32_MIN, INT32_MAX)                        \
  X(General_Profile, 53, TPaintCoreBrushProfile, TPaintCoreBrushProfile::Medium, 0, 6)             \
  X(ImageStamp_Controller, 54, TPaintCoreInputController, TPaintCoreInputController::None, 0, 255)   \
  X(ImageStamp_ControllerInvert, 55, TPaintCoreBoolean, 0, 0, 1)                                   \
  X(Opacity_Opacity, 56, uint8_t, 100, 1, 100)                                                     \
  X(Opacity_MinOpacity, 57, uint8_t, 0, 0, 100)                                                    \
  X(Opacity_Controller, 58, TPaintCoreInputController, TPaintCoreInputController::Pressure, 0, 255)  \
  X(Opacity_ControllerInvert, 59, TPaintCoreBoolean, 0, 0, 1)                                      \
  X(Grain_Grain, 60, uint8_t, 100, 0, 100)                                                         \
  X(Grain_Controller, 61, TPaintCoreInputController, TPaintCoreInputController::None, 0, 255)        \
  X(Grain_ControllerInvert, 62, TPaintCoreBoolean, 0, 0, 1)                                        \
  X(General_AntiAlias, 63, TPaintCoreBoolean, 1, 0, 1)                                             \
  X(HairyBrush_BristleSize, 64, uint16_t, 2, 2, 50)                                                \
  X(HairyBrush_Clumpiness, 66, uint16_t, 0, 0, 50)                                                 \
  X(HairyBrush_BristleProfile, 68, TPaintCoreBrushProfile, TPaintCoreBrushProfile::Dull, 0, 6)     \
  X(Well_Dryout, 69, uint16_t, 3000, 1, 3000)                                                      \
  X(Coloring_Tolerance, 71, uint8_t, 50, 0, 100)                                                   \
  X(Coloring_BorderColor, 72, TPaintCoreColoringBorderColor, TPaintCoreColoringBorderColor::Black, 0, 2) \
  X(Impasto_SmoothController, 73, TPaintCoreInputController, TPaintCoreInputController::None, 0, 255) \
  X(Impasto_SmoothControllerInvert, 74, TPaintCoreBoolean, 0, 0, 1)                                \
  X(Stroke_Attribute, 75, TPaintCoreStrokeAttribute, TPaintCoreStrokeAttribute::None, 0, 13)       \
  X(Stroke_Opacity, 76, uint8_t, 100, 1, 100)                                                      \
  X(Airbrush_Pressure, 77, uint8_t, 50, 1, 100)                                                    \
  X(Color_VariationLegacy, 78, TPaintCoreBoolean, 0, 0, 1)                                         \
  X(Stroke_OpacityController, 79, TPaintCoreInputController, TPaintCoreInputController::None, 0, 255) \
  X(Stroke_OpacityControllerInvert, 80, TPaintCoreBoolean, 0, 0, 1)                                \
  X(General_PickupUnderlaying, 81, TPaintCoreBoolean, 1, 0, 1)                                     \
  X(Angle_Range, 82, uint16_t, 360, 0, 360)                                                        \
  X(Color_CloneMethod, 84, TPaintCoreCloneColorMethod, TPaintCoreCloneColorMethod::WithTransparency, 0, 1) \
  X(Grain_Randomize, 85, TPaintCoreBoolean, 0, 0, 1)                                               \
  X(Water_Flow, 86, uint8_t, 50, 0, 100)                                                           \
  X(Water_FlowController, 87, TPaintCoreInputController, TPaintCoreInputController::None, 0, 255)    \
  X(Water_FlowControllerInvert, 88, TPaintCoreBoolean, 0, 0, 1)                                    \
  X(Water_Rate, 89, uint8_t, 50, 1, 75)                                                            \
  X(Water_RateController, 90, TPaintCoreInputController, TPaintCoreInputController::None, 0, 255)    \
  X(Water_RateControllerInvert, 91, TPaintCoreBoolean, 0, 0, 1)                                    \
  X(Water_Fringe, 92, uint8_t, 25, 0, 50)                                                          \
  X(Well_ResatController, 93, TPaintCoreInputController, TPaintCoreInputController::None, 0, 255)    \
  X(Well_ResatControllerInvert, 94, TPaintCoreBoolean, 0, 0, 1)                                    \
  X(Well_BleedController, 95, TPaintCoreInputController, TPaintCoreInputController::None, 0, 255)    \
  X(Well_BleedControllerInvert, 96, TPaintCoreBoolean, 0, 0, 1)                                    \
  X(Jitter_ScaleWithSize, 97, TPaintCoreBoolean, 1, 0, 1)

// A plain value without pointers, so copies are independent. Members follow the stored order, but
// their places in memory need not match the offsets: Angle_Angle is stored at the odd offset 5,
// while compilers usually align a uint16_t to an even address. The members are public and nothing
// checks an assignment, so a value may be out of range until Sanitize runs.
struct TPaintCoreBrushSettings {
  // The end of the last field, 97 + 1, and not the sizeof of the struct. A field appended to the
  // list needs this raised with it; shorter records still load, because FromBytes takes their
  // missing tail from Default.
  static constexpr std::size_t StoredSize = 98;
  using TBytes = std::array<uint8_t, StoredSize>;

// The braces zero each member and leave the row's default unused. A plainly declared object
// therefore has Size_Size 0, below its lowest value 1, and General_AntiAlias 0 where the default
// is 1; start from Default or FromBytes to get usable values.
#define PAINTCORE_DECLARE_FIELD(name, offset, type, def, lo, hi) type name{};
  // Declares one public member per row, so a member's type and range are found in the field list.
  PAINTCORE_BRUSH_SETTINGS_FIELDS(PAINTCORE_DECLARE_FIELD)
#undef PAINTCORE_DECLARE_FIELD

  // Every field at its default.
  static TPaintCoreBrushSettings Default();
  // Copies the members as they stand, out-of-range values included.
  void Assign(const TPaintCoreBrushSettings& source) { *this = source; }

  // The 98 stored bytes.
  TBytes ToBytes() const;
  // The fixed extent makes the compiler reject an array of another size. A span whose length is
  // known only at run time needs an explicit conversion, and the caller must make sure that it
  // holds exactly 98 bytes.
  void WriteTo(std::span<uint8_t, StoredSize> bytes) const;
  // A stored array: when shorter than 98 bytes its bytes replace the leading bytes of Default
  // and the rest keeps the defaults; bytes past 98 are ignored. Any content is accepted.
  static TPaintCoreBrushSettings FromBytes(std::span<const uint8_t> bytes);

  // Brings every field into the range the engine handles: numbers clamped into their ranges,
  // enumeration values past their lists and booleans other than 0 and 1 replaced. Answers
  // whether anything changed; changed, when given, receives the names of the fields that did.
  // Stored records are never sanitised, only a stroke's copy.
  bool Sanitize(std::vector<const char*>* changed = nullptr);

  // Compares stored values, so padding between members cannot make equal records differ. Nothing
  // is normalised first: a boolean stored as 2 is unequal to one stored as 1, and a copy stops
  // matching its source once Sanitize has changed a field. C++20 derives != from this operator.
  friend bool operator==(const TPaintCoreBrushSettings& a, const TPaintCoreBrushSettings& b) {
    // Builds two temporary arrays per comparison. A field added to the list joins the comparison
    // without a change here.
    return a.ToBytes() == b.ToBytes();
  }
};
