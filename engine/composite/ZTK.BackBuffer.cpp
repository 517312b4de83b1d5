/*
 * Forces back buffers to RGBA8 and recycles idle ones through a queue guarded by a spin lock. Push
 * appends at the back while Pop and Clear take from the front, so the longest idle buffer leaves
 * first. Ownership moves with the unique_ptr.
 */
#include "engine/composite/ZTK.BackBuffer.h"

#include <vector>

void TZTKBackBuffer::ChangeSize(int32_t& width, int32_t& height, TZTKColorFormat& format) {
  // Must precede the base call, which computes the block size from this format.
  format = TZTKColorFormat::RGBA8;
  TZTKBuffer::ChangeSize(width, height, format);
}

TZTKBackBufferCache::~TZTKBackBufferCache() {
  Clear(0);
}

std::unique_ptr<TZTKBackBuffer> TZTKBackBufferCache::Pop() {
  {
    TZTKSpinLockGuard guard(FLock);
    if (!FBuffers.empty()) {
      std::unique_ptr<TZTKBackBuffer> oldest = std::move(FBuffers.front());
      FBuffers.pop_front();
      return oldest;
    }
  }
  return std::make_unique<TZTKBackBuffer>();
}

void TZTKBackBufferCache::Push(std::unique_ptr<TZTKBackBuffer> backBuffer) {
  if (!backBuffer) {
    return;
  }
  TZTKSpinLockGuard guard(FLock);
  FBuffers.push_back(std::move(backBuffer));
}

void TZTKBackBufferCache::Clear(int32_t keep) {
  std::vector<std::unique_ptr<TZTKBackBuffer>> freed;
  {
    TZTKSpinLockGuard guard(FLock);
    // The signed comparison makes a negative keep act like 0; with five buffers and keep 2, the
    // three oldest go.
    while (int64_t(FBuffers.size()) > keep && !FBuffers.empty()) {
      freed.push_back(std::move(FBuffers.front()));
      FBuffers.pop_front();
    }
  }
  // Freed outside the lock: releasing large blocks is slow.
}

int32_t TZTKBackBufferCache::Count() const {
  TZTKSpinLockGuard guard(FLock);
  return int32_t(FBuffers.size());
}
