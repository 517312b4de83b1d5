#pragma once
// The scaled forms of one stroke's brush mask by working size (and angle), each made once: a dab whose
// size follows the pen comes back to the sizes it had before again and again, and a form
// kept is only shifted and copied instead of scaled anew.

#include "paintcore/Core.PaintCore.Buffer.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

class TPaintCorePaintData;

class TPaintCoreScaledMasks {
public:
  TPaintCoreScaledMasks() = default;
  // Not copied: the form found last lies in this object's own map.
  TPaintCoreScaledMasks(const TPaintCoreScaledMasks&) = delete;
  TPaintCoreScaledMasks& operator=(const TPaintCoreScaledMasks&) = delete;

  // The most bytes of forms kept; past it the forms are dropped and made anew.
  static constexpr std::size_t MaxBytes = std::size_t(16) << 20;

  // Forgets every form: at stroke start, as the mask and the size it was made for may
  // change. Another mask than the forms were made of also drops them.
  void Clear();
  // TPaintCoreBufferTransformation::RotateScale(mask, paintData, ...) of a Gray16 mask that is
  // scaled bilinearly and not turned, made on the first call for the working size and kept;
  // nullptr when the dab needs no scaling, a turn or another quality, or the mask is of
  // another format (the caller takes the usual way). Valid until the next call or Clear.
  const TPaintCoreBuffer* Scaled(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData);
  // Whether Scaled would keep a form for the dab: a Gray16 mask scaled bilinearly, not turned.
  static bool Kept(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData);
  // The form kept for the working size, or nullptr (also where Kept is false). Between two
  // Clear the stroke's quality, features and original settings must stay.
  const TPaintCoreBuffer* Find(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData);
  // Keeps form, made by the caller as Scaled would make it, for the working size.
  void Keep(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData, TPaintCoreBuffer&& form);
  std::size_t Count() const { return FForms.size(); }
  std::size_t Bytes() const { return FBytes; }

private:
  static uint32_t Key(const TPaintCorePaintData& paintData);

  // By working size and angle.
  std::unordered_map<uint32_t, TPaintCoreBuffer> FForms;
  // The form found last and its key: the next dab mostly has the same size, and the map's
  // lookup divides.
  uint32_t FLastKey = 0;
  const TPaintCoreBuffer* FLastForm = nullptr;
  std::size_t FBytes = 0;
  // The mask the forms were made of.
  TPaintCoreBufferView FSource{};
};
