#pragma once
// Fits a prepared dab mask to the current dab: scales it to the dab's size and turns it to
// the dab's angle, and flips it for a mirrored copy. Stateless: brush types may call the
// functions while they prepare their masks, before any stroke is set up.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.BufferSubsample.h"
#include "paintcore/Core.PaintCore.ScaleGray16.h"
#include "paintcore/Core.PaintCore.Types.h"

#include <atomic>
#include <cstdint>

class TPaintCorePaintData;

class TPaintCoreBufferTransformation {
public:
  // The features contain Size and the working size differs from the size the mask was built
  // for (the stroke settings' size).
  static bool ScalingNeeded(const TPaintCorePaintData& paintData);
  // The features contain Angle and the dab's angle lies in 1..359.
  static bool RotationNeeded(const TPaintCorePaintData& paintData);
  // Replaces mask by its scaled and rotated form when either is needed.
  static void RotateScale(TPaintCoreBuffer& mask, const TPaintCorePaintData& paintData);
  // The same from a mask someone else keeps into result (a copy when neither is needed),
  // whose memory is reused when large enough: one pass instead of a copy and a transform.
  static void RotateScale(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData,
                          TPaintCoreBuffer& result);
  // RotateScale(mask, paintData, result) followed by TPaintCoreBufferSubsample::Shift(result,
  // fx, fy), with the same values; a Gray16 mask that is only scaled (bilinear) or only
  // shifted is done in one pass.
  static void RotateScaleShift(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData, float fx,
                               float fy, TPaintCoreBuffer& result);
  // Gray16 mask shifted by (fx, fy) into result, as TPaintCoreBufferSubsample::Shift does it in
  // place: a copy when neither is above 0. Result's memory is reused when large enough.
  static void Shift(const TPaintCoreBufferView& mask, float fx, float fy, TPaintCoreBuffer& result);
  // A new buffer: mask scaled by toScale and turned by toAngle degrees (counter-clockwise on
  // screen), at least 2 x 2. Gray8, Gray16 (0..32768) and RGBA8 masks; another format raises
  // EPaintCoreArgumentError, as does a scale of 0, infinity or NaN (before allocating).
  static TPaintCoreBuffer RotateScale(const TPaintCoreBufferView& mask, float toScale, uint16_t toAngle,
                                      TPaintCoreQuality quality);
  // The same into result, whose memory is reused when large enough.
  static void RotateScale(const TPaintCoreBufferView& mask, float toScale, uint16_t toAngle, TPaintCoreQuality quality,
                          TPaintCoreBuffer& result);
  // The size (width, height) turned by angle degrees, each side rounded up by 0.4 of a pixel.
  static TSize RotatedSize(int32_t width, int32_t height, uint16_t angle);
  // Mirrors mask in place: Vertical reverses the rows' pixels, Horizontal the order of the
  // rows. Gray16 and RGBA8 only; another format raises EPaintCoreArgumentError.
  static void Flip(TPaintCoreBuffer& mask, TPaintCoreFlipDirection direction);
  // Scales src into the allocated dst by the ratio of the heights, centres on centres.
  static void Scale(const TPaintCoreBufferView& src, TPaintCoreBuffer& dst, TPaintCoreQuality quality);
};

// A dab mask made a band of rows at a time, so that each band's rows can be made where the
// band is painted: planned on the painting thread (the result shaped, the source columns
// found), then its rows made by any threads, each row once, in any order. The rows are those
// RotateScaleShift or Shift gives; a mask that is not made by rows (turned, or another format
// or quality) is made whole by the plan. The source, the result and the kept form must stay
// in place until every row is made.
class TPaintCoreMaskRows {
public:
  // Plans RotateScaleShift(mask, paintData, fx, fy, result). With keep, a mask scaled by rows
  // also leaves its scaled rows, before the shift, in keep: what RotateScale(mask, paintData,
  // keep) gives. Kept tells whether it does. Without keep, coming may be that form of
  // another dab, whose rows are made elsewhere: once comingMade is set (release, after its
  // last row), rows are shifted from it instead of scaled, the same pixels for less work.
  void PlanRotateScaleShift(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData, float fx, float fy,
                            TPaintCoreBuffer& result, TPaintCoreBuffer* keep = nullptr,
                            const TPaintCoreBuffer* coming = nullptr, const std::atomic<bool>* comingMade = nullptr);
  // Plans Shift(mask, fx, fy, result).
  void PlanShift(const TPaintCoreBufferView& mask, float fx, float fy, TPaintCoreBuffer& result);
  // Rows first <= y < last of the result.
  void Rows(int32_t first, int32_t last) const;
  // The same rows into band instead, shaped to the result's width and last - first rows in
  // its format: row y of the result is row y - first of band, and the result is not written.
  // The kept form is still made, at its own rows. Nothing for a mask the plan made whole.
  // A copy of a plan makes the rows of its dab also once the result was planned anew, as long
  // as the source it shifts and the form it keeps stay.
  void RowsInto(int32_t first, int32_t last, TPaintCoreBuffer& band) const;
  // Every row: in bands on the engine's pool for a large mask.
  void AllRows() const;
  bool Kept() const { return FKind == TKind::Scale && FKeep != nullptr; }
  // Whether the plan made the result whole, so that its rows are read there.
  bool MadeWhole() const { return FKind == TKind::Made; }

private:
  // Made: whole by the plan; Copy: the source's rows; Shift: the source's rows shifted;
  // Scale: the source scaled, and shifted when FShift.
  enum class TKind : uint8_t { Made, Copy, Shift, Scale };
  TKind FKind = TKind::Made;
  TPaintCoreBufferView FSource;
  TPaintCoreBuffer* FResult = nullptr;
  // The result's width and format, kept apart from it: a copy of the plan makes its rows
  // after the result was shaped for another.
  int32_t FWidth = 0;
  TZTKColorFormat FFormat = TZTKColorFormat::None;
  TPaintCoreBuffer* FKeep = nullptr;
  const TPaintCoreBuffer* FComing = nullptr;
  const std::atomic<bool>* FComingMade = nullptr;
  bool FShift = false;
  TPaintCoreShiftWeights FWeights;
  TPaintCoreScaleGray16 FScale;

  // Makes the rows first <= y < last, each into out(y), a row of the result's width and
  // format; the rows out gives follow one another without a gap.
  template <class Out>
  void MakeRows(int32_t first, int32_t last, Out out) const;
  // The rows first <= y < last of source, shifted by FWeights when shift, each into out(y).
  template <class Out>
  void ShiftedRows(const TPaintCoreBufferView& source, bool shift, int32_t first, int32_t last, Out out) const;
};
