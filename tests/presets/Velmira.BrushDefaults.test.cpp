// The defaults of a brush variant's input settings and captured-brush reference.

#include "presets/Velmira.BrushDefaults.h"

#include <gtest/gtest.h>

namespace BrushDefaultsTests {

TEST(BrushDefaults, InputAndCapturedReference) {
  const TBrushVariantInput input = DefaultBrushInput();
  EXPECT_FALSE(input.Continous);
  EXPECT_EQ(input.ContinousRate, 100);
  EXPECT_FALSE(input.ContinousDrift);
  EXPECT_EQ(input.Smoothing, 50);
  const TBrushVariantPresets presets = DefaultCapturedReference();
  EXPECT_EQ(presets.CapturedId, QUuid(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E7B837B0C}")));
  EXPECT_TRUE(presets.CapturedName.isEmpty());
}

}  // namespace BrushDefaultsTests
