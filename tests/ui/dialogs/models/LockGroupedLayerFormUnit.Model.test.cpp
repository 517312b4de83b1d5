// The lock model: the value is the set of checked boxes, disabled ones included.

#include "ui/dialogs/models/LockGroupedLayerFormUnit.Model.h"

#include "commands/Velmira.Command.LockGroupedLayer.h"

#include <gtest/gtest.h>

namespace {

TEST(LockGroupedLayerModel, ValueIsTheCheckedBoxes) {
  TLockGroupedLayerModel all(6);
  // Checking "All" disables the two part boxes but does not check them, so the value is 4 alone
  // and not 7.
  all.SetChecked(TLayerLock::All, true);
  EXPECT_FALSE(all.PartsEnabled());
  const auto parameter = std::dynamic_pointer_cast<TLockGroupedLayerCommandParameter>(all.Parameter());
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->LayerIndex, 6);
  EXPECT_EQ(parameter->Value.Bits(), 4u);

  TLockGroupedLayerModel parts(6);
  parts.SetChecked(TLayerLock::Position, true);
  parts.SetChecked(TLayerLock::Transparency, true);
  EXPECT_TRUE(parts.PartsEnabled());
  // Position is 1 and Transparency is 2, together 3. "All" adds 4 and keeps them, giving 7;
  // clearing Position then leaves 6, although its box is disabled.
  EXPECT_EQ(parts.Value().Bits(), 3u);
  parts.SetChecked(TLayerLock::All, true);
  EXPECT_EQ(parts.Value().Bits(), 7u);
  parts.SetChecked(TLayerLock::Position, false);
  EXPECT_EQ(parts.Value().Bits(), 6u);
}

} // namespace
