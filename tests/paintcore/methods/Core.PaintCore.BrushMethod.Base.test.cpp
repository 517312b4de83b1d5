#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

#include "document/Core.DocumentData.SelectionAccess.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

namespace {

class PaintCoreDabWalkStressTest : public TPaintCoreStrokeTest {
protected:
  void TearDown() override {
    PaintCoreDabWalk::ParallelMode = TZTKParallelMode::MultiThreaded;
    TPaintCoreStrokeTest::TearDown();
  }
  std::vector<uint8_t> Paint(TZTKColorFormat format, TZTKParallelMode mode, TPaintCoreMethod method,
                             TPaintCoreCategory category) {
    PaintCoreDabWalk::ParallelMode = mode;
    TPixelLayer* layer = FilledLayer(format, std::vector<uint8_t>(std::size_t(BytesPerPixel(format)), 90), 400);
    Doc->Selection().CreateMask(TRect{20, 30, 380, 370}, 25000);
    TPaintCorePaintSettings settings = Brush(method, category, 300);
    settings.Document = Doc.get();
    settings.ForegroundColor = {200, 40, 10};
    settings.PaperData = Paper(170);
    settings.BrushSettings.Grain_Grain = 60;
    settings.BrushSettings.Opacity_Opacity = 70;
    EXPECT_TRUE(Stroke(settings, {At(150.3, 180.6), At(260.2, 210.9)}));
    EXPECT_TRUE(Errors.isEmpty());
    return ReadAll(layer->Pixel());
  }
};

TEST_F(PaintCoreDabWalkStressTest, LargeDabsPaintTheSameOnThePoolAsOnOneThread) {
  struct TCase {
    TPaintCoreMethod Method;
    TPaintCoreCategory Category;
  };
  for (TZTKColorFormat format : {TZTKColorFormat::RGBA8, TZTKColorFormat::RGB16})
    for (const TCase& c : {TCase{0, 1}, TCase{0, 3}, TCase{1, 5}, TCase{2, 2}, TCase{3, 0}, TCase{4, 1}}) {
      const auto one = Paint(format, TZTKParallelMode::SingleThreaded, c.Method, c.Category);
      EXPECT_EQ(Paint(format, TZTKParallelMode::MultiThreaded, c.Method, c.Category), one)
          << int(format) << " " << c.Method << " " << c.Category;
    }
}

}  // namespace
