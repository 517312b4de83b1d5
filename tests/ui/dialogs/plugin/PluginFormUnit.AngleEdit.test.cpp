/*
 * Drives the angle dial of a plug-in dialog through the function block a plug-in calls, and checks
 * the Qt widget behind it. The fixture starts the block and makes one form, on which each case
 * creates its dials. Calls report success as -1, and dials are found by their order of creation.
 * Angles wrap into one turn, and the change callback runs only when the wrapped angle differs from
 * the one before.
 */
#include "ui/dialogs/plugin/PluginFormUnit.AngleEdit.h"

#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace PluginAngleEditTests {

// A global, because the change handler is a plain function without a context argument. The fixture
// sets it to zero before each test.
int AngleChanges = 0;
void OnAngleChanged() { ++AngleChanges; }

class PluginAngleEdit : public ::testing::Test {
protected:
  PluginAngleEdit() {
    AngleChanges = 0;
    FBlock.Initialize(nullptr);
    // Makes the form that the dials are placed on. FForm is its handle and goes into every New
    // call.
    EXPECT_EQ(Block().FormBlock->New(&FForm, u"Plug-in"), -1);
  }
  ~PluginAngleEdit() override { FBlock.Clear(); }

  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  TPluginDlgMgrAngleEditBlock& Angle() { return *Block().AngleEditBlock; }
  // Looks the widget up by its object name, numbered from 0 in creation order, and gives null if
  // there is none.
  static TOVTArcDial* Dial(int index) {
    return TPluginFormWindow::Current()->Layout()->findChild<TOVTArcDial*>(QStringLiteral("PluginControl%1").arg(index));
  }

  TLoggerCapture FLog;
  TPluginDlgMgrBlockFactory FBlock{std::make_shared<TFakeDialogs>(), std::make_shared<TPluginHostStringBuffer>(),
                                   {std::make_shared<TPluginFormFactory>()}};
  void* FForm = nullptr;
};

}  // namespace PluginAngleEditTests

using namespace PluginAngleEditTests;

TEST_F(PluginAngleEdit, AnglesReadBackAboveZeroAndUpTo360) {
  void* dial = nullptr;
  ASSERT_EQ(Angle().New(&dial, FForm, 0, 360), -1);
  ASSERT_NE(Dial(0), nullptr);
  EXPECT_EQ(Dial(0)->size(), QSize(28, 30));
  EXPECT_EQ(Angle().GetValue(dial), 0);
  // A set angle wraps into the range above 0 and up to 360: -90 + 360 = 270, 450 - 360 = 90, and
  // both 0 and 720 read as 360. An untouched dial reads 0 all the same, as checked just above.
  for (const auto& [set, read] : std::vector<std::pair<int32_t, int32_t>>{{0, 360}, {-90, 270}, {450, 90}, {720, 360}}) {
    EXPECT_EQ(Angle().SetValue(dial, set), -1);
    EXPECT_EQ(Angle().GetValue(dial), read) << set;
  }
  void* centred = nullptr;
  ASSERT_EQ(Angle().New(&centred, FForm, -180, 180), -1);
  // With the range -180 to 180, a dial that was never set reads as the upper end.
  EXPECT_EQ(Angle().GetValue(centred), 180);
  EXPECT_EQ(Angle().SetValue(centred, 90), -1);
  EXPECT_EQ(Angle().GetValue(centred), 90);
  // An empty range keeps the angle where it is.
  void* empty = nullptr;
  ASSERT_EQ(Angle().New(&empty, FForm, 10, 10), -1);
  // The call still reports success although the angle does not move.
  EXPECT_EQ(Angle().SetValue(empty, 90), -1);
  EXPECT_EQ(Angle().GetValue(empty), 0);
}

TEST_F(PluginAngleEdit, ASetValueThatChangesTheAngleCallsBackOnceBeforeItReturns) {
  void* dial = nullptr;
  ASSERT_EQ(Angle().New(&dial, FForm, 0, 360), -1);
  EXPECT_EQ(Angle().SetChangedHandler(dial, nullptr), -1);
  // Set before there is a handler, so it is not counted and only gives the dial a known start.
  EXPECT_EQ(Angle().SetValue(dial, 45), -1);
  EXPECT_EQ(Angle().SetChangedHandler(dial, &OnAngleChanged), -1);
  EXPECT_EQ(Angle().SetValue(dial, 90), -1);
  EXPECT_EQ(AngleChanges, 1);
  EXPECT_EQ(Angle().SetValue(dial, 90), -1);
  // 450 wraps to 90, the angle already shown, so there is no callback.
  EXPECT_EQ(Angle().SetValue(dial, 450), -1);
  EXPECT_EQ(AngleChanges, 1);
  // A drag: one call per change while tracking, none more at the release of a drag that moved.
  TOVTArcDial* widget = Dial(0);
  // Half of the dial's 28 x 30 pixels. Angles are taken from this point, with 0 to the right and,
  // since y grows downward, 90 at a negative y.
  const QPointF centre(14, 15);
  QMouseEvent press(QEvent::MouseButtonPress, centre + QPointF(10, 0), centre + QPointF(10, 0), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QMouseEvent move(QEvent::MouseMove, centre + QPointF(0, -10), centre + QPointF(0, -10), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
  EXPECT_EQ(AngleChanges, 1);  // still 90: the pointer is straight above the centre
  QMouseEvent left(QEvent::MouseMove, centre + QPointF(-10, 0), centre + QPointF(-10, 0), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &left);
  EXPECT_EQ(Angle().GetValue(dial), 180);
  EXPECT_EQ(AngleChanges, 2);
  EXPECT_EQ(Angle().SetLeft(dial, 20), -1);
  EXPECT_EQ(Angle().SetTop(dial, 10), -1);
  EXPECT_EQ(widget->pos(), QPoint(20, 10));
  EXPECT_EQ(Angle().Free(&dial), -1);
  // A freed dial answers with a value far outside any angle.
  EXPECT_EQ(Angle().GetValue(dial), -2147483647);
}
