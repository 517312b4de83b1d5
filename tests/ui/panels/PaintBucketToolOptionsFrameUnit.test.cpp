/*
 * Checks the paint bucket's row of options against a fake tool and a fake gradient library. The
 * fill, opacity, tolerance and contiguous controls write to the tool, while the gradient box
 * changes the library's active entry instead. In the other direction, messages make the frame read
 * the tool again, which must not cause writes; the tool's call log shows the difference. The
 * gradient box takes up room in the row only while the fill is a gradient.
 */
#include "ui/panels/PaintBucketToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.PaintBucketTool.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "tests/ui/panels/ToolOptionsFrames.TestKit.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"

#include <QHBoxLayout>

#include <gtest/gtest.h>

namespace PaintBucketFrameTests {

using namespace ToolFrameKit;

// Each setter stores its value and then logs the call, joined by a comma operator. Assigning a
// field directly changes the tool without a log entry.
class TBarPaintBucketTool : public TKitTool<TToolName::PaintBucket>, public IPaintBucketTool {
public:
  TPaintBucketToolContent GetContent() const override { return Content; }
  void SetContent(TPaintBucketToolContent value) override {
    Content = value, Calls.append(QStringLiteral("SetContent %1").arg(int(value)));
  }
  uint8_t GetOpacity() const override { return Opacity; }
  void SetOpacity(uint8_t value) override { Opacity = value, Calls.append(QStringLiteral("SetOpacity %1").arg(value)); }
  uint8_t GetTolerance() const override { return Tolerance; }
  void SetTolerance(uint8_t value) override {
    Tolerance = value, Calls.append(QStringLiteral("SetTolerance %1").arg(value));
  }
  bool GetContiguous() const override { return Contiguous; }
  void SetContiguous(bool value) override {
    Contiguous = value, Calls.append(QStringLiteral("SetContiguous %1").arg(value));
  }
  // The starting values of this and the following fields are those the first test expects to find
  // in the controls.
  TPaintBucketToolContent Content = TPaintBucketToolContent::ForegroundColor;
  uint8_t Opacity = 100;
  uint8_t Tolerance = 0;
  bool Contiguous = true;
  QStringList Calls;
};

class PaintBucketToolOptionsFrame : public testing::Test {
protected:
  PaintBucketToolOptionsFrame() {
    Services.Tools->Kept[TToolName::PaintBucket] = Tool;
    // The library needs its entries and its active one before the frame is made, since the
    // gradient box shows the active entry from the start.
    Services.Gradient->Entries = {{First, QStringLiteral("First")}, {Second, QStringLiteral("Second")}};
    Services.Gradient->Active = First;
    Frame = std::make_unique<TPaintBucketToolOptionsFrame>(Services.Container);
  }
  // Gives the position within the parent, which is up to date only after the layout has been
  // activated.
  int X(const char* name) const { return Frame->findChild<QWidget*>(QString::fromLatin1(name))->x(); }

  TPaletteServices Services;
  QUuid First = QUuid::createUuid();
  QUuid Second = QUuid::createUuid();
  std::shared_ptr<TBarPaintBucketTool> Tool = std::make_shared<TBarPaintBucketTool>();
  std::unique_ptr<TPaintBucketToolOptionsFrame> Frame;
};

TEST_F(PaintBucketToolOptionsFrame, TheRowShowsTheDefaultsAndTheGradientBoxOnlyForAGradientFill) {
  QStringList items;
  for (int i = 0; i < Frame->FillBox()->count(); ++i)
    items.append(Frame->FillBox()->itemText(i));
  EXPECT_EQ(items, QStringList({"Foreground color", "Background color", "Gradient"}));
  EXPECT_EQ(Frame->FillBox()->currentIndex(), 0);
  EXPECT_EQ(Frame->OpacityEdit()->Value(), 100);
  EXPECT_EQ(Frame->ToleranceEdit()->Value(), 0);
  EXPECT_EQ(Frame->ToleranceEdit()->Maximum(), 100);
  EXPECT_TRUE(Frame->ContiguousBox()->isChecked());
  EXPECT_EQ(Frame->GradientBox()->Selected(), First);
  // The drop-down keeps the preset manager's least size.
  EXPECT_EQ(Frame->GradientBox()->DropDownMinSize(), Services.Selector->GetMinSize(TPresetManagerSelector::Gradient));

  Frame->show();
  Frame->layout()->activate();
  // Looks at whether the box itself was hidden; isVisible would also depend on its parents being
  // shown.
  EXPECT_TRUE(Frame->GradientBox()->isHidden());
  // Positions with the gradient box hidden. They must grow when the box appears in front of them,
  // and the opacity edit must return to exactly this x when it goes.
  const int opacityX = X("OpacityEdit");
  const int contiguousX = X("ContiguousBox");
  Frame->FillBox()->setCurrentIndex(2);
  Frame->layout()->activate();
  EXPECT_FALSE(Frame->GradientBox()->isHidden());
  EXPECT_GT(X("OpacityEdit"), opacityX);
  EXPECT_GT(X("ContiguousBox"), contiguousX);
  EXPECT_LT(X("GradientBox"), X("OpacityEdit"));
  Frame->FillBox()->setCurrentIndex(1);
  Frame->layout()->activate();
  EXPECT_TRUE(Frame->GradientBox()->isHidden());
  EXPECT_EQ(X("OpacityEdit"), opacityX);
  // Only the two fill choices were written; building, showing and laying out the row wrote
  // nothing.
  EXPECT_EQ(Tool->Calls, QStringList({"SetContent 2", "SetContent 1"}));
}

TEST_F(PaintBucketToolOptionsFrame, TheControlsWriteTheToolAndAGradientBecomesTheLibrarysActiveOne) {
  // The tool holds whole numbers, so the edit's 35.6 has to be rounded and arrives as 36, not cut
  // to 35.
  Frame->OpacityEdit()->SetValue(35.6);
  Frame->ToleranceEdit()->SetValue(12);
  Frame->ContiguousBox()->click();
  EXPECT_EQ(Tool->Calls, QStringList({"SetOpacity 36", "SetTolerance 12", "SetContiguous 0"}));
  Frame->GradientBox()->SetSelected(Second);
  EXPECT_EQ(Services.Gradient->Active, Second);
  // One choice makes one change: the library's answer to it must not come back from the box as a
  // second.
  EXPECT_EQ(Services.Gradient->ActiveChanges, 1);
  // A choice elsewhere is shown; a reset is read back without a write.
  Services.Gradient->SetActiveItem(First);
  EXPECT_EQ(Frame->GradientBox()->Selected(), First);
  Tool->Calls.clear();
  // Assigned directly, so the tool differs from the controls until the reset message makes the
  // frame read it.
  Tool->Content = TPaintBucketToolContent::Gradient;
  Tool->Opacity = 50;
  Services.Messenger->SendMessage(nullptr, TToolsResetMessage(TToolName::PaintBucket));
  EXPECT_EQ(Frame->FillBox()->currentIndex(), 2);
  EXPECT_FALSE(Frame->GradientBox()->isHidden());
  EXPECT_EQ(Frame->OpacityEdit()->Value(), 50);
  EXPECT_TRUE(Tool->Calls.isEmpty());
}

TEST_F(PaintBucketToolOptionsFrame, AContentOutsideTheEnumerationSelectsNothingAndWritesNothing) {
  Tool->Content = TPaintBucketToolContent(7);
  Services.Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  // The list goes from index 0 to no selection. That change must not be written to the tool, whose
  // value of 7 would otherwise be replaced just by being displayed.
  EXPECT_EQ(Frame->FillBox()->currentIndex(), -1);
  EXPECT_TRUE(Frame->GradientBox()->isHidden());
  EXPECT_TRUE(Tool->Calls.isEmpty());
}

} // namespace PaintBucketFrameTests
