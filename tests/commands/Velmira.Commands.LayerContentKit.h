#pragma once
// Running the layer content, flip and seam-carving commands: the layered document with a
// gradient library, a check that keeps every estimate it was asked about, and pixel reads.

#include "engine/ZTK.BitmapHelper.h"
#include "tests/support/Velmira.Commands.LayerKit.h"
#include "tests/support/Velmira.FakeGradients.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// Keeps each memory check in order: the kind of memory and the bytes.
class TEstimatesCheck : public TFakeCheck {
public:
  bool IsMemoryOk(TCheckMemory memory, int64_t required) override {
    std::lock_guard lock(FLock);
    FAsked.emplace_back(memory, required);
    return TFakeCheck::IsMemoryOk(memory, required);
  }
  std::vector<std::pair<TCheckMemory, int64_t>> Asked() {
    std::lock_guard lock(FLock);
    return FAsked;
  }

private:
  std::mutex FLock;
  std::vector<std::pair<TCheckMemory, int64_t>> FAsked;
};

class TLayerContentCommandTest : public TLayerCommandTest {
protected:
  template <class TPixel>
  static TPixel PixelAt(const TZTKBitmap& bitmap, int32_t x, int32_t y) {
    TPixel pixel{};
    TZTKBitmapHelper(const_cast<TZTKBitmap&>(bitmap)).ReadRect(x, y, x + 1, y + 1, &pixel);
    return pixel;
  }

  std::shared_ptr<TFakeGradientPresets> Presets = std::make_shared<TFakeGradientPresets>();
  std::shared_ptr<TEstimatesCheck> Estimates = std::make_shared<TEstimatesCheck>();
};
