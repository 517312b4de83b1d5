#pragma once
// The views' off-screen RGBA8 buffers and the pool that keeps them between paints, so that a
// buffer of the right size keeps its memory.

#include "engine/composite/ZTK.Buffer.h"
#include "engine/base/ZTK.SpinLock.h"

#include <cstdint>
#include <deque>
#include <memory>

// A buffer that is always RGBA8 (B, G, R, A), whatever format is asked for.
class TZTKBackBuffer : public TZTKBuffer {
protected:
  void ChangeSize(int32_t& width, int32_t& height, TZTKColorFormat& format) override;
};

// Idle back buffers, oldest first. Safe to use from any thread; a popped buffer belongs to
// its caller until it is pushed back.
class TZTKBackBufferCache {
public:
  TZTKBackBufferCache() = default;
  ~TZTKBackBufferCache();
  TZTKBackBufferCache(const TZTKBackBufferCache&) = delete;
  TZTKBackBufferCache& operator=(const TZTKBackBufferCache&) = delete;

  // The oldest idle buffer, or a new empty one when the pool is empty.
  std::unique_ptr<TZTKBackBuffer> Pop();
  // Gives a buffer back to the pool; it becomes the newest.
  void Push(std::unique_ptr<TZTKBackBuffer> backBuffer);
  // Frees all but the keep newest buffers.
  void Clear(int32_t keep);
  int32_t Count() const;

private:
  std::deque<std::unique_ptr<TZTKBackBuffer>> FBuffers;
  mutable TZTKSpinLock FLock;
};
