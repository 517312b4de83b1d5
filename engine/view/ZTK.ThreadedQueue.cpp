#include "engine/view/ZTK.ThreadedQueue.h"

uint32_t RemainingTimeout(uint32_t timeout, std::chrono::steady_clock::duration elapsed) {
  const int64_t spent = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  return spent >= int64_t(timeout) ? 0 : uint32_t(int64_t(timeout) - spent);
}
