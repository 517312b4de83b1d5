#pragma once
// The scaled forms of one stroke's brush mask by working size (and angle), each made once: a dab whose
// size follows the pen comes back to the sizes it had before again and again, and a form
// kept is only shifted and copied instead of scaled anew. A form may be made after it is
// begun, by the bands of a queued dab on other threads: it is found only once it is made.
// The forms a Clear forgets keep their memory for the next stroke's forms of their sizes: a
// stroke would otherwise allocate and free a buffer for every size it passes through, on the
// thread that prepares its dabs.

#include "paintcore/Core.PaintCore.Buffer.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

class TPaintCorePaintData;

class TPaintCoreScaledMasks {
public:
  // A form of one working size. Its place stays until the forms are dropped.
  struct TForm {
    TPaintCoreBuffer Buffer;
    // Set, with release, once every row of Buffer is made.
    std::atomic<bool> Made{false};
    uint32_t Key = 0;
    // Begun since the last Clear; a form that is not keeps only its memory.
    bool Live = false;
    // The bytes of Buffer's memory counted in Bytes.
    std::size_t Counted = 0;
  };

  TPaintCoreScaledMasks() = default;
  // Not copied: the form found last lies in this object's own map.
  TPaintCoreScaledMasks(const TPaintCoreScaledMasks&) = delete;
  TPaintCoreScaledMasks& operator=(const TPaintCoreScaledMasks&) = delete;

  // The most bytes of forms kept; past it the forms are dropped and made anew.
  static constexpr std::size_t MaxBytes = std::size_t(16) << 20;

  // Runs before any form is dropped: the caller waits there for whatever still makes or reads
  // a form (queued dabs).
  void SetBeforeDrop(std::function<void()> wait) { FBeforeDrop = std::move(wait); }
  // Forgets every form: at stroke start, as the mask and the size it was made for may
  // change. Another mask than the forms were made of also forgets them. Their memory stays
  // for the forms begun next, within MaxBytes.
  void Clear();
  // TPaintCoreBufferTransformation::RotateScale(mask, paintData, ...) of a Gray16 mask that is
  // scaled bilinearly and not turned, made on the first call for the working size and kept;
  // nullptr when the dab needs no scaling, a turn or another quality, or the mask is of
  // another format (the caller takes the usual way). Valid until the next call or Clear.
  const TPaintCoreBuffer* Scaled(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData);
  // Whether Scaled would keep a form for the dab: a Gray16 mask scaled bilinearly, not turned.
  static bool Kept(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData);
  // The form made for the working size, or nullptr (also where Kept is false, and while the
  // form is begun but not made). Between two Clear the stroke's quality, features and original
  // settings must stay.
  const TPaintCoreBuffer* Find(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData);
  // A new, empty form for the working size, for the caller to shape and make (then set
  // Made); nullptr where Kept is false or a form of the size is kept or begun already.
  TForm* Begin(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData);
  // The form of the working size that is begun and not made yet, or nullptr.
  const TForm* Coming(const TPaintCoreBufferView& mask, const TPaintCorePaintData& paintData) const;
  // After the caller shaped a begun form: counts its bytes, dropping the other forms and their
  // memory first where they would pass MaxBytes; with shaped false (nothing will make it)
  // forgets it.
  void Shaped(TForm& form, bool shaped);
  // The forms begun since the last Clear.
  std::size_t Count() const { return FLive; }
  // The bytes of memory the forms hold, those forgotten by Clear included.
  std::size_t Bytes() const { return FBytes; }

private:
  static uint32_t Key(const TPaintCorePaintData& paintData);
  // Makes mask the one the forms are of, forgetting those of another.
  void Adopt(const TPaintCoreBufferView& mask);
  // Drops every form but keep, with its memory, once the caller's wait returned.
  void Drop(const TForm& keep);

  // By working size and angle, forgotten ones included.
  std::unordered_map<uint32_t, TForm> FForms;
  std::size_t FLive = 0;
  // The form found last and its key: the next dab mostly has the same size, and the map's
  // lookup divides.
  uint32_t FLastKey = 0;
  const TPaintCoreBuffer* FLastForm = nullptr;
  std::size_t FBytes = 0;
  // The mask the forms were made of.
  TPaintCoreBufferView FSource{};
  std::function<void()> FBeforeDrop;
};
