#pragma once
// The view's clean picture: the document as the view composed it, squares and background,
// without the overlays drawn over it. A repaint asked for only because an overlay moved
// copies these pixels back and lays the overlays on them, instead of composing the document
// again. It holds only while nothing it was composed from has changed: the key says what it
// was composed for, the generation counts changes from any thread, and the damage is the part
// of the viewport whose document pixels changed since.

#include "engine/base/ZTK.Types.h"

#include <atomic>
#include <cstdint>
#include <vector>

class TZTKBackBuffer;
class TZTKDocument;

// What a composed picture depends on besides the document's pixels.
struct TZTKImagePictureKey {
  const TZTKDocument* Document = nullptr;
  int32_t DocumentWidth = 0, DocumentHeight = 0;
  TRect BitmapRect;
  TRect Viewport;
  int32_t BufferWidth = 0, BufferHeight = 0;
  float Scale = 0.0f, OffsetHorz = 0.0f, OffsetVert = 0.0f;
  uint32_t Background = 0, SquaresForeground = 0, SquaresBackground = 0;
  int32_t SquaresCheckSize = 0;
  uint32_t Options = 0;

  bool operator==(const TZTKImagePictureKey&) const = default;
};

class TZTKImagePicture {
public:
  // Any thread: whatever was kept no longer holds.
  void Invalidate() { FGeneration.fetch_add(1, std::memory_order_acq_rel); }
  uint32_t Generation() const { return FGeneration.load(std::memory_order_acquire); }
  // Whether the kept picture was composed for key and nothing has invalidated it since.
  bool Holds(const TZTKImagePictureKey& key) const {
    return FValid && FKeptGeneration == Generation() && key == FKey;
  }
  // Main thread: document pixels of rect (viewport pixels) changed; they are composed anew at
  // the next paint that covers them.
  void Damage(const TRect& rect);
  const TRect& Damaged() const { return FDamage; }
  void SetDamaged(const TRect& rect) { FDamage = rect; }

  // Starts a picture of the buffer's size for key, as read at generation; nothing kept yet.
  void Begin(const TZTKImagePictureKey& key, uint32_t generation, int32_t width, int32_t height);
  // The picture is thrown away (memory kept for the next one).
  void Drop() { FValid = false; }
  // Copies the buffer's pixels of rect into the picture, or the picture's back into the
  // buffer; rect is clipped to both. Large areas in bands on the engine's pool.
  void Keep(const TZTKBackBuffer& buffer, const TRect& rect);
  void Restore(TZTKBackBuffer& buffer, const TRect& rect) const;

  // Overlay-only frames served since the picture was last composed whole: a whole compose
  // keeps a copy only while the overlays have been using it.
  int32_t Uses = 0;

private:
  std::vector<uint32_t> FPixels;
  int32_t FWidth = 0, FHeight = 0;
  TZTKImagePictureKey FKey;
  uint32_t FKeptGeneration = 0;
  bool FValid = false;
  TRect FDamage;
  std::atomic<uint32_t> FGeneration{0};
};
