/*
 * Tests two instances of one option frame, one bound to the layer transform tool and one to the
 * selection transform tool, side by side. Fake tools note the calls that edits, buttons and menu
 * items cause, and messages play the part of a tool that starts, changes or ends. The tests check
 * the conversion between percentages and factors, that neither frame reacts to the other's tool,
 * and that a frame which takes over the tool bar gives the former tool back at the end.
 */
#include "ui/panels/TransformToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.LayerTransformTool.h"
#include "core/contracts/Velmira.Interfaces.SelectionTransformTool.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "tests/ui/panels/ToolOptionsFrames.TestKit.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/ApplyCancelFrameUnit.Factory.h"
#include "ui/panels/CompactApplyCancelFrameUnit.h"
#include "ui/panels/TransformToolOptionsFrameUnit.Layer.h"
#include "ui/panels/TransformToolOptionsFrameUnit.Selection.h"

#include <QAction>
#include <QHBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace TransformFrameTests {

using namespace ToolFrameKit;

// What both transform tools answer and note.
template <TToolName Name, class I>
class TBarTransformTool : public TKitTool<Name>, public I {
public:
  // Apply and Cancel only note the call. They do not end the transformation, so a test has to send
  // the state message afterwards.
  void Apply() override { Calls.append("Apply"); }
  void Cancel() override { Calls.append("Cancel"); }
  TFloatPoint GetScale() const override { return Scale; }
  void SetScale(TFloatPoint value) override {
    Scale = value;
    // The default number format keeps six significant digits, so the float nearest to -9.99 still
    // reads -9.99.
    Calls.append(QStringLiteral("SetScale %1 %2").arg(double(value.X)).arg(double(value.Y)));
  }
  TFloatPoint GetSkew() const override { return Skew; }
  void SetSkew(TFloatPoint value) override {
    Skew = value;
    Calls.append(QStringLiteral("SetSkew %1 %2").arg(double(value.X)).arg(double(value.Y)));
  }
  float GetAngle() const override { return Angle; }
  void SetAngle(float value) override { Angle = value, Calls.append(QStringLiteral("SetAngle %1").arg(double(value))); }
  // A factor, which the edits show as a percentage: 1 appears as 100.
  TFloatPoint Scale{1, 1};
  // Also a factor: 0.1 appears as 10.
  TFloatPoint Skew{0, 0};
  // Shown as it is, without the factor of 100.
  float Angle = 0;
  QStringList Calls;
};

// The two tools differ only in the parameter of Start, so that is all the derived fakes add.
class TBarLayerTransformTool : public TBarTransformTool<TToolName::LayerTransform, ILayerTransformTool> {
public:
  void Start(TLayerTransformToolMode) override { Calls.append("Start"); }
};

class TBarSelectionTransformTool : public TBarTransformTool<TToolName::SelectionTransform, ISelectionTransformTool> {
public:
  void Start() override { Calls.append("Start"); }
};

// Holds both frames on the same services, so that a message meant for one also reaches the other
// and a wrong reaction is noticed.
class TransformToolOptionsFrame : public testing::Test {
protected:
  TransformToolOptionsFrame() {
    // Both tools are put in place before the frames are built, because a frame shows its tool's
    // values from the beginning.
    Services.Tools->Kept[TToolName::LayerTransform] = Layer;
    Services.Tools->Kept[TToolName::SelectionTransform] = Selection;
    // The adapter class passed here is what binds a frame to its tool and gives it its name.
    LayerFrame = std::make_unique<TTransformToolOptionsFrame>(Services.Container, TTransformToolOptionsFrameLayer::Class());
    SelectionFrame =
        std::make_unique<TTransformToolOptionsFrame>(Services.Container, TTransformToolOptionsFrameSelection::Class());
  }
  void LayerState(bool running) {
    Services.Messenger->SendMessage(nullptr, TLayerTransformToolStateChangedMessage(running, TLayerTransformToolMode::Free));
  }
  void SelectionState(bool running) {
    Services.Messenger->SendMessage(nullptr, TSelectionTransformToolStateChangedMessage(running));
  }
  static TCompactApplyCancelFrame* Pair(const TTransformToolOptionsFrame& frame) {
    return frame.EditLayout()->findChild<TCompactApplyCancelFrame*>();
  }
  static QAction* Item(const TTransformToolOptionsFrame& frame, const char* name) {
    return frame.findChild<QAction*>(QString::fromLatin1(name));
  }

  // Must stand before Services: members are initialized in the order of declaration, and the
  // callback given to Services uses it.
  std::shared_ptr<IMessenger> PairMessenger = std::make_shared<TTestMessenger>();
  TPaletteServices Services{[this](TContainer& container) {
    container.RegisterInstance<IApplyCancelFrameFactory>(
        std::make_shared<TApplyCancelFrameFactory>(PairMessenger, nullptr));
  }};
  std::shared_ptr<TBarLayerTransformTool> Layer = std::make_shared<TBarLayerTransformTool>();
  std::shared_ptr<TBarSelectionTransformTool> Selection = std::make_shared<TBarSelectionTransformTool>();
  // The frames come after everything they use, so they are destroyed before the tools and
  // services.
  std::unique_ptr<TTransformToolOptionsFrame> LayerFrame;
  std::unique_ptr<TTransformToolOptionsFrame> SelectionFrame;
};

TEST_F(TransformToolOptionsFrame, TheTwoFramesAreNamedByTheirAdapterAndShowTheRowWithThePairLast) {
  EXPECT_EQ(LayerFrame->objectName(), QStringLiteral("TTransformToolOptionsFrameLayer"));
  EXPECT_EQ(SelectionFrame->objectName(), QStringLiteral("TTransformToolOptionsFrameSelection"));
  auto* row = qobject_cast<QHBoxLayout*>(LayerFrame->layout());
  ASSERT_NE(row, nullptr);
  QStringList names;
  QStringList labels;
  // Spacers in the row have no widget and are skipped, so names lists the widgets only, from left
  // to right.
  for (int i = 0; i < row->count(); ++i)
    if (QWidget* widget = row->itemAt(i)->widget()) {
      names.append(widget->objectName());
      if (auto* label = qobject_cast<TOVTLabel*>(widget))
        labels.append(label->text());
    }
  EXPECT_EQ(names, QStringList({"Label1", "ScaleXEdit", "Label2", "ScaleYEdit", "Label3", "Separator1", "Label4",
                                "AngleEdit", "Separator2", "Label5", "SkewXEdit", "Label6", "SkewYEdit", "Label7",
                                "Separator3", "EditLayout"}));
  EXPECT_EQ(labels, QStringList({"Scale:", "% width,", "% height", "Rotate:", "Skew:", "% horiz.,", "% vert."}));
  ASSERT_NE(Pair(*LayerFrame), nullptr);
  // The edit row has its width, and below its visibility, although no transformation has been
  // announced.
  EXPECT_EQ(LayerFrame->EditLayout()->width(), 70);
  EXPECT_FALSE(LayerFrame->EditLayout()->isHidden());
  EXPECT_EQ(LayerFrame->ScaleXEdit()->Minimum(), -999);
  EXPECT_EQ(LayerFrame->ScaleXEdit()->Maximum(), 999);
  EXPECT_EQ(LayerFrame->AngleEdit()->Minimum(), -360);
  EXPECT_EQ(LayerFrame->AngleEdit()->Maximum(), 360);
  // The fake's factor of 1 shows as 100 percent and its skew of 0 as 0.
  EXPECT_EQ(LayerFrame->ScaleXEdit()->Value(), 100);
  EXPECT_EQ(LayerFrame->SkewYEdit()->Value(), 0);
  // Apply and Cancel stay enabled, and go to the frame's own tool directly.
  emit LayerFrame->ToolPopupMenu()->aboutToShow();
  EXPECT_TRUE(Item(*LayerFrame, "MenuToolApply")->isEnabled());
  EXPECT_TRUE(Item(*LayerFrame, "MenuToolCancel")->isEnabled());
  Item(*LayerFrame, "MenuToolApply")->trigger();
  Pair(*LayerFrame)->CancelBtn()->click();
  Pair(*SelectionFrame)->ApplyBtn()->click();
  EXPECT_EQ(Layer->Calls, QStringList({"Apply", "Cancel"}));
  EXPECT_EQ(Selection->Calls, QStringList({"Apply"}));
  // No command was executed on the way: buttons and menu call the tool themselves.
  EXPECT_EQ(Services.Commands->Actions, 0);
}

TEST_F(TransformToolOptionsFrame, AnEditWritesItsAxisAndKeepsTheToolsOtherAxis) {
  // Set behind the frame's back, so its height edit still shows 100. Keeping 3 for Y proves that
  // the other axis is taken from the tool and not from the edit.
  Layer->Scale = {2, 3};
  LayerFrame->ScaleXEdit()->SetValue(50);
  // 50 percent becomes 0.5, which a float holds exactly, so an exact comparison works here.
  EXPECT_EQ(Layer->Scale.X, 0.5f);
  EXPECT_EQ(Layer->Scale.Y, 3.0f);
  // Mirroring passes unchanged, down to the edit's end, and so does 0: the tool judges it.
  LayerFrame->ScaleYEdit()->SetValue(-999);
  // The height stays at the -9.99 written just before; only the width becomes 0.
  LayerFrame->ScaleXEdit()->SetValue(0);
  Layer->Skew = {0.25f, 0.5f};
  // -40 percent becomes -0.4 while the horizontal 0.25 is kept.
  LayerFrame->SkewYEdit()->SetValue(-40);
  LayerFrame->AngleEdit()->SetValue(-90);
  // One call per edit: setting one axis must not make the other edit write as well.
  EXPECT_EQ(Layer->Calls, QStringList({"SetScale 0.5 3", "SetScale 0.5 -9.99", "SetScale 0 -9.99",
                                       "SetSkew 0.25 -0.4", "SetAngle -90"}));
  EXPECT_TRUE(Selection->Calls.isEmpty());
}

TEST_F(TransformToolOptionsFrame, SettingsMessagesAreReadBackWithoutAWriteAndOnlyByTheirOwnFrame) {
  // The fields are set directly, so nothing is noted and nothing shows until a message tells the
  // frame to read them.
  Layer->Scale = {1.5f, -2};
  Layer->Skew = {0.1f, 0};
  Layer->Angle = 45;
  Selection->Scale = {0.2f, 0.2f};
  Services.Messenger->SendMessage(nullptr, TLayerTransformToolSettingsChangedMessage());
  // 1.5 shows as 150 and the mirrored -2 as -200, the sign kept.
  EXPECT_EQ(LayerFrame->ScaleXEdit()->Value(), 150);
  EXPECT_EQ(LayerFrame->ScaleYEdit()->Value(), -200);
  EXPECT_EQ(LayerFrame->SkewXEdit()->Value(), 10);
  EXPECT_EQ(LayerFrame->AngleEdit()->Value(), 45);
  // The selection tool already holds 0.2, but its frame must wait for its own message and still
  // shows 100.
  EXPECT_EQ(SelectionFrame->ScaleXEdit()->Value(), 100);
  Services.Messenger->SendMessage(nullptr, TSelectionTransformToolSettingsChangedMessage());
  EXPECT_EQ(SelectionFrame->ScaleXEdit()->Value(), 20);
  // A value that is no number leaves the edit as it was.
  Layer->Angle = std::numeric_limits<float>::quiet_NaN();
  Services.Messenger->SendMessage(nullptr, TLayerTransformToolSettingsChangedMessage());
  EXPECT_EQ(LayerFrame->AngleEdit()->Value(), 45);
  // Filling the edits from a message must not count as user input, or the displayed values would
  // go back to the tool.
  EXPECT_TRUE(Layer->Calls.isEmpty());
  EXPECT_TRUE(Selection->Calls.isEmpty());
}

TEST_F(TransformToolOptionsFrame, ATransformationBegunFromAnotherToolShowsThisFrameAndGivesTheToolBack) {
  // Applying and cancelling both return to the former tool; the other frame stays out of it.
  for (const bool apply : {true, false}) {
    Services.Tools->SetActive(TToolName::Brush);
    // Cleared after the switch to Brush, so the list holds only what the frame activates.
    Services.Tools->Activated.clear();
    // A new value for the start: the frame has to read the tool when the transformation begins,
    // without a settings message.
    Layer->Scale = {0.75f, 0.75f};
    LayerState(true);
    EXPECT_EQ(Services.Tools->ActiveName, TToolName::LayerTransform);
    EXPECT_EQ(LayerFrame->RememberedTool(), TToolName::Brush);
    EXPECT_EQ(SelectionFrame->RememberedTool(), TToolName::Unknown);
    EXPECT_EQ(LayerFrame->ScaleXEdit()->Value(), 75);
    // A second start message keeps the tool it remembered.
    LayerState(true);
    // The active tool is by now LayerTransform. Remembering it again would overwrite Brush and
    // leave no way back.
    EXPECT_EQ(LayerFrame->RememberedTool(), TToolName::Brush);
    // The end message of the other tool reaches both frames. The selection frame remembers nothing
    // and must not switch tools.
    SelectionState(false);
    EXPECT_EQ(Services.Tools->ActiveName, TToolName::LayerTransform);
    (apply ? Pair(*LayerFrame)->ApplyBtn() : Pair(*LayerFrame)->CancelBtn())->click();
    // The click only reached the fake tool; this message is what makes the frame give Brush back.
    LayerState(false);
    EXPECT_EQ(Services.Tools->ActiveName, TToolName::Brush);
    EXPECT_EQ(LayerFrame->RememberedTool(), TToolName::Unknown);
    // Exactly two activations, one at the start and one at the end; the repeated start message
    // adds none.
    EXPECT_EQ(Services.Tools->Activated, std::vector<TToolName>({TToolName::LayerTransform, TToolName::Brush}));
  }
  EXPECT_EQ(Layer->Calls, QStringList({"Apply", "Cancel"}));
}

TEST_F(TransformToolOptionsFrame, WithoutAnActiveToolThereIsNothingToGoBackTo) {
  // No tool has been made active in this test, so the frame has only Unknown to remember.
  SelectionState(true);
  EXPECT_EQ(Services.Tools->ActiveName, TToolName::SelectionTransform);
  EXPECT_EQ(SelectionFrame->RememberedTool(), TToolName::Unknown);
  Services.Tools->Activated.clear();
  SelectionState(false);
  // Unknown is not a tool to return to, so the end activates nothing and the transform tool stays.
  EXPECT_TRUE(Services.Tools->Activated.empty());
  EXPECT_EQ(Services.Tools->ActiveName, TToolName::SelectionTransform);
}

TEST_F(TransformToolOptionsFrame, AStarterThatSwitchedToolsItselfGivesTheBarBackItself) {
  // As a menu command does: this tool made active first, the former one restored after the end.
  Services.Tools->SetActive(TToolName::LayerTransform);
  LayerState(true);
  // The frame's own tool was active before the start, so there was no takeover and nothing to give
  // back.
  EXPECT_EQ(LayerFrame->RememberedTool(), TToolName::Unknown);
  Services.Tools->SetActive(TToolName::Brush);
  Services.Tools->Activated.clear();
  LayerState(false);
  // With nothing remembered, the end message must leave Brush alone and not activate it a second
  // time.
  EXPECT_TRUE(Services.Tools->Activated.empty());
  EXPECT_EQ(Services.Tools->ActiveName, TToolName::Brush);
  // A tool chosen during the transformation is kept when it ends.
  LayerState(true);
  EXPECT_EQ(LayerFrame->RememberedTool(), TToolName::Brush);
  // Brush is still remembered at this point, but the user has moved on to Eraser.
  Services.Tools->SetActive(TToolName::Eraser);
  // Going back is tied to the transform tool still being active. Here it is not, so Eraser stays,
  // and the memory is cleared all the same so that it cannot affect a later transformation.
  LayerState(false);
  EXPECT_EQ(Services.Tools->ActiveName, TToolName::Eraser);
  EXPECT_EQ(LayerFrame->RememberedTool(), TToolName::Unknown);
}

TEST_F(TransformToolOptionsFrame, EachFramePopsUpOnlyForItsOwnTool) {
  // A popup request for a foreign tool reaches both frames, and neither may open its menu.
  Services.Messenger->SendMessage(nullptr, TToolsShowPopupMessage(TToolName::Brush));
  EXPECT_FALSE(LayerFrame->ToolPopupMenu()->isVisible());
  EXPECT_FALSE(SelectionFrame->ToolPopupMenu()->isVisible());
  Services.Messenger->SendMessage(nullptr, TToolsShowPopupMessage(TToolName::SelectionTransform));
  EXPECT_FALSE(LayerFrame->ToolPopupMenu()->isVisible());
  EXPECT_TRUE(SelectionFrame->ToolPopupMenu()->isVisible());
  // Closes the menu again, so that no popup is left open when the fixture is torn down.
  SelectionFrame->ToolPopupMenu()->hide();
}

} // namespace TransformFrameTests
