#include "ui/panels/BrushFrameUnit.h"

#include "tests/ui/panels/BrushFrameUnit.TestKit.h"
#include "ui/panels/BrushFrameUnit.BrushPreview.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace BrushFrameThreadTests {

// The threads the process runs now.
size_t RunningThreads() {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
    ++count;
  return count;
}

class BrushFrameThreads : public testing::Test {
protected:
  TBrushPaletteServices Kit;
};

} // namespace BrushFrameThreadTests

using namespace BrushFrameThreadTests;

TEST_F(BrushFrameThreads, ManyPalettesComeAndGoWithoutLeavingAThread) {
  Kit.Generator->Open();
  // The first palette starts what the process keeps for later ones (Qt's own threads).
  std::make_unique<TBrushFrame>(Kit.Services.Container)->Preview()->Update();
  const size_t before = RunningThreads();
  for (int i = 0; i < 100; ++i) {
    auto frame = std::make_unique<TBrushFrame>(Kit.Services.Container);
    if (i % 10 == 0)
      frame->Preview()->Update();
  }
  EXPECT_EQ(RunningThreads(), before);
}
