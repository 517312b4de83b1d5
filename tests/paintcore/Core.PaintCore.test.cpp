#include "paintcore/Core.PaintCore.h"

#include "core/Core.InvalidOperation.h"
#include "tests/support/Core.PaintCore.StandIn.BrushOperators.h"

#include <gtest/gtest.h>

namespace {

TEST(PaintCore, RegistersItsModulesAndInitializesThemOnce) {
  TPaintCore engine;
  EXPECT_EQ(engine.Find<TPaintCoreExpression>(), &engine.Expression());
  EXPECT_EQ(engine.Find<TPaintCoreUndo>(), &engine.Undo());
  EXPECT_EQ(engine.Find<TPaintCoreRenderer>(), &engine.Renderer());
  EXPECT_EQ(engine.Find<TPaintCoreClone>(), &engine.Clone());
  EXPECT_EQ(engine.Find<TPaintCoreColors>(), &engine.Colors());
  EXPECT_EQ(engine.Find<TPaintCoreImpasto>(), &engine.Impasto());
  EXPECT_EQ(engine.Find<TPaintCoreBufferTransformation>(), &engine.BufferTransformation());
  EXPECT_EQ(engine.Find<TPaintCoreBufferSubsample>(), &engine.BufferSubsample());
  EXPECT_EQ(engine.Find<TPaintCoreMirror>(), &engine.Mirror());
  EXPECT_EQ(engine.Find<TPaintCoreJitter>(), &engine.Jitter());
  EXPECT_EQ(engine.PaintSession().PaintData, nullptr);
  EXPECT_EQ(engine.Renderer().Context(), nullptr);
  EXPECT_THROW(engine.Jitter().Setup({}), EInvalidOperation);

  engine.Initialize(StandInBrushTypes(), StandInBrushMethods());
  EXPECT_NE(engine.Renderer().Context(), nullptr);
  EXPECT_EQ(engine.BrushOperators().TypeCount(), 8);
  EXPECT_EQ(engine.Expression().ControllersCount(), 15);
  engine.Jitter().Setup({});
  EXPECT_THROW(engine.Initialize({}, {}), EInvalidOperation);
}

}  // namespace
