/*
 * Opens the brush popup on a container of doubles and checks what it reads from and writes to the
 * view, the colours and the history. Changes of zoom and rotation pass through the command factory
 * to the recording tools, where a test reads them back. A colour picked on the wheel becomes
 * active at once but joins the history when the panel is destroyed, so tests end a panel's life on
 * purpose. The timer's handler is called by hand, with LeftButtonDown replaced, so no test waits
 * or needs a mouse.
 */
#include "ui/panels/BrushPopupFrameUnit.h"

#include "app/services/Velmira.ColorsHistory.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.AngleEdit.h"
#include "ui/controls/OVT.FMX.ColorPicker.h"
#include "ui/controls/OVT.FMX.ColorSetView.h"
#include "ui/controls/OVT.FMX.Popup.h"
#include "ui/controls/OVT.FMX.TrackBar.h"
#include "ui/panels/BrushPopupFrameUnit.Access.h"

#include <QFrame>

#include <gtest/gtest.h>

namespace {

using TPopupViewTools = TRecordingViewTools;

// A document with a fixed view. The scale is a factor, so 2.0 stands for 200 %.
class TViewedDocument : public TRecordingDocument {
public:
  TViewedDocument(int32_t id, int32_t angle, float scale) : TRecordingDocument(id), FAngle(angle), FScale(scale) {}
  int32_t GetAngle() const override { return FAngle; }
  float GetScale() const override { return FScale; }

private:
  int32_t FAngle;
  float FScale;
};

class BrushPopupFrame : public testing::Test {
protected:
  BrushPopupFrame() {
    Tools->Kept[TToolName::Zoom] = Zoom;
    Tools->Kept[TToolName::RotateView] = Rotate;
    Container.RegisterInstance<IMessenger>(Messenger);
    Container.RegisterInstance<IDocuments>(Documents);
    Container.RegisterInstance<ICommandFactory>(Commands);
    Container.RegisterInstance<IColors>(Colors);
    Container.RegisterInstance<IColorsHistory>(History);
    Container.RegisterInstance<TToolLookup>(std::make_shared<TToolLookup>(Tools));
    // Built after the last registration. The tools were put into Kept above, so the lookup can
    // find them from the start.
    Container.Build();
  }

  std::unique_ptr<TBrushPopupFrame> Open() { return std::make_unique<TBrushPopupFrame>(Container); }
  // A colour picked on the wheel, as a drag on it reports it.
  static void Pick(TBrushPopupFrame& frame, QRgb color) {
    // The handler is called here as well, because setting the value alone does not count as a
    // pick.
    frame.ColorPicker()->SetValue(color);
    frame.ColorPicker()->OnChanged(frame.ColorPicker());
  }

  // Messenger comes first because the colours, the history and the tools receive it in their
  // initialisers below.
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TKitDocuments> Documents = std::make_shared<TKitDocuments>();
  std::shared_ptr<TPaletteCommandFactory> Commands = std::make_shared<TPaletteCommandFactory>();
  std::shared_ptr<TMessagingColors> Colors = std::make_shared<TMessagingColors>(Messenger);
  std::shared_ptr<TColorsHistory> History = std::make_shared<TColorsHistory>(Messenger);
  std::shared_ptr<TFakeTools> Tools = std::make_shared<TFakeTools>(Messenger);
  std::shared_ptr<TPopupViewTools> Zoom = std::make_shared<TPopupViewTools>(TToolName::Zoom);
  std::shared_ptr<TPopupViewTools> Rotate = std::make_shared<TPopupViewTools>(TToolName::RotateView);
  TContainer Container;
};

TEST_F(BrushPopupFrame, ShowsTheActiveViewOrTheDefaultViewWithoutADocument) {
  auto frame = Open();
  EXPECT_EQ(frame->size(), TBrushPopupFrame::FrameSize);
  EXPECT_EQ(frame->ZoomBar()->minimum(), 6);
  EXPECT_EQ(frame->ZoomBar()->maximum(), 3200);
  // No document: no rotation and 100 %.
  EXPECT_EQ(frame->RotationEdit()->Value(), 0);
  // 1067 is the middle of the positions that show 100 %.
  EXPECT_EQ(frame->ZoomBar()->value(), 1067);
  // The ring lies under the wheel and around it.
  EXPECT_EQ(frame->RotationEdit()->geometry(), QRect(8, 8, 224, 224));
  // The wheel lies 20 inside the ring on each side: 28 − 8 = 20 and 224 − 2 × 20 = 184. Both are
  // centred on 120, which can be compared because they share a parent.
  EXPECT_EQ(frame->ColorPicker()->geometry(), QRect(28, 28, 184, 184));
  EXPECT_EQ(frame->RotationEdit()->parentWidget(), frame->ColorPicker()->parentWidget());
  // The mask cuts off the ring's corners: a point near the corner is outside, while the middle of
  // the top edge is inside.
  EXPECT_FALSE(frame->RotationEdit()->mask().contains(QPoint(2, 2)));
  EXPECT_TRUE(frame->RotationEdit()->mask().contains(QPoint(112, 2)));

  // A new panel is opened after the document was added, since the check is about what a panel
  // reads when it is made. 200 % lies at position 1139.
  Documents->Add(std::make_shared<TViewedDocument>(3, 30, 2.0f));
  frame = Open();
  EXPECT_EQ(frame->RotationEdit()->Value(), 30);
  EXPECT_EQ(frame->ZoomBar()->value(), 1139);
  // Reading the view asked nothing of the tools.
  EXPECT_TRUE(Zoom->Zooms.empty());
  // Showing the view must not send it back to the tools as a change.
  EXPECT_TRUE(Rotate->Rotations.empty());
}

TEST_F(BrushPopupFrame, TheZoomBarAndTheRingChangeTheViewDimmingThePanel) {
  auto frame = Open();
  const struct {
    int Position;
    float Scale;
  } cases[] = {{1070, 1.0f}, {3200, 32.0f}, {6, 0.06f}, {1500, 7.26f}};
  for (const auto& c : cases) {
    frame->ZoomBar()->setValue(c.Position);
    ASSERT_FALSE(Zoom->Zooms.empty());
    // The scale is the percentage at the position divided by 100: position 1500 shows 726 and
    // gives 7.26. It is checked against the panel's own table first, then against the fixed
    // number.
    EXPECT_FLOAT_EQ(Zoom->Zooms.back(), float(frame->ZoomMapping().GetValue(float(c.Position))) / 100.0f);
    EXPECT_FLOAT_EQ(Zoom->Zooms.back(), c.Scale) << c.Position;
    EXPECT_EQ(frame->Opacity(), TBrushPopupFrame::DimmedOpacity);
    EXPECT_TRUE(frame->DimResetTimer().isActive());
  }
  frame->RotationEdit()->SetValue(45.4);
  // The angle reaches the tool as whole degrees, so 45.4 arrives as 45, and one move gives one
  // request.
  EXPECT_EQ(Rotate->Rotations, std::vector<int32_t>{45});

  // The reset buttons put the view back without dimming.
  frame->LeftButtonDown = [] { return false; };
  // With the button up, this ends the dimming left by the steps above. Otherwise the full opacity
  // checked below would say nothing about the resets.
  frame->DimResetTimerTimer();
  frame->ResetZoom();
  EXPECT_EQ(frame->ZoomBar()->value(), 1067);
  EXPECT_FLOAT_EQ(Zoom->Zooms.back(), 1.0f);
  frame->ResetRotation();
  EXPECT_EQ(frame->RotationEdit()->Value(), 0);
  EXPECT_EQ(Rotate->Rotations.back(), 0);
  EXPECT_EQ(frame->Opacity(), 1.0);
  EXPECT_FALSE(frame->DimResetTimer().isActive());

  // While interaction is blocked the factory refuses the change.
  Commands->Blocked = true;
  // Counted before the change: the bar may move while blocked, but no new zoom reaches the tool.
  const size_t zooms = Zoom->Zooms.size();
  frame->ZoomBar()->setValue(500);
  EXPECT_EQ(Zoom->Zooms.size(), zooms);
}

TEST_F(BrushPopupFrame, TheDimmingLastsWhileTheLeftButtonIsHeldAndEndsAfterwards) {
  auto frame = Open();
  EXPECT_EQ(frame->DimResetTimer().interval(), 250);
  EXPECT_FALSE(frame->DimResetTimer().isActive());
  bool held = true;
  // held is caught by reference, so the test can let go of the button later without setting the
  // function again.
  frame->LeftButtonDown = [&held] { return held; };
  frame->RotationEdit()->SetValue(90);
  // The timer fires while the button is down: the panel stays dim and the timer keeps running to
  // ask again.
  frame->DimResetTimerTimer();
  EXPECT_EQ(frame->Opacity(), TBrushPopupFrame::DimmedOpacity);
  EXPECT_TRUE(frame->DimResetTimer().isActive());
  held = false;
  frame->DimResetTimerTimer();
  EXPECT_EQ(frame->Opacity(), 1.0);
  EXPECT_FALSE(frame->DimResetTimer().isActive());
}

TEST_F(BrushPopupFrame, AColourChangedInThePopupJoinsTheFrontOfTheHistoryWhenItCloses) {
  // Opening and closing without a change adds nothing.
  Open().reset();
  EXPECT_EQ(History->ItemCount(), 0);

  for (int i = 0; i < 20; ++i) {
    // The panel is destroyed at the end of each round, and that is when its colour joins the
    // history.
    auto frame = Open();
    Pick(*frame, qRgb(i, 100, 200));
    EXPECT_TRUE(frame->ColorChanged());
    // TColorRGB8 lists blue first, so qRgb(i, 100, 200) becomes {200, 100, i}.
    EXPECT_EQ(Colors->GetActiveColor(), (TColorRGB8{200, 100, uint8_t(i)}));
  }
  // At most 17, the latest first.
  ASSERT_EQ(History->ItemCount(), 17);
  // Twenty colours went in and 17 stay. The front is 19, and item 16 is 19 − 16 = 3; the colours
  // 0, 1 and 2 fell out.
  EXPECT_EQ(History->GetItem(0), (TColorRGB8{200, 100, 19}));
  EXPECT_EQ(History->GetItem(16), (TColorRGB8{200, 100, 3}));

  // A swatch becomes the active colour and joins the history again, without the flag.
  auto frame = Open();
  EXPECT_EQ(frame->ColorsHistory()->SwatchCount(), 17);
  // Swatch 5 is the colour 19 − 5 = 14. An index past the last swatch, 17 here, answers 0.
  EXPECT_EQ(frame->ColorsHistory()->OnGetSwatch(frame->ColorsHistory(), 5), qRgb(14, 100, 200));
  EXPECT_EQ(frame->ColorsHistory()->OnGetSwatch(frame->ColorsHistory(), 17), 0u);
  frame->SelectSwatch(5);
  EXPECT_EQ(Colors->GetActiveColor(), (TColorRGB8{200, 100, 14}));
  // The swatch moves to the front at once, without waiting for the panel to close, which is why
  // the flag below can stay unset.
  EXPECT_EQ(History->GetItem(0), (TColorRGB8{200, 100, 14}));
  EXPECT_FALSE(frame->ColorChanged());
  // An index past the end is accepted without an error, and the number of items stays 17.
  frame->SelectSwatch(17);
  EXPECT_EQ(History->ItemCount(), 17);

  // Swapping counts as a change.
  frame->SwapColors();
  EXPECT_TRUE(frame->ColorChanged());
}

TEST_F(BrushPopupFrame, AColourChangedElsewhereMovesTheWheelAndWritesNothingBack) {
  auto frame = Open();
  int changes = 0;
  Messenger->SubscribeToMessage(MessageClassOf<TColorsColorChanged>(), [&](const void*, const TMessageBase&) { ++changes; });
  Colors->SetForegroundColor(TColorRGB8{1, 2, 3});
  // {1, 2, 3} is blue, green, red, so the wheel shows qRgb(3, 2, 1).
  EXPECT_EQ(frame->ColorPicker()->Value(), qRgb(3, 2, 1));
  // If the wheel wrote its new value back, a second message would be counted.
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(frame->ColorChanged());
  // The flag is unset, so closing the panel adds nothing to the history.
  frame.reset();
  EXPECT_EQ(History->ItemCount(), 0);
}

TEST_F(BrushPopupFrame, EveryOpeningMakesOneFreshPanelThatGoesWithThePopup) {
  TBrushPopupFrameAccess access(Container);
  // The popup is shown again and again without being hidden. Finding one panel after each turn
  // proves that the former one is already gone and does not pile up under the popup.
  for (int i = 0; i < 100; ++i) {
    access.Show();
    ASSERT_NE(access.Frame(), nullptr);
    EXPECT_EQ(access.Popup()->findChildren<TBrushPopupFrame*>().size(), 1);
  }
  EXPECT_EQ(access.Popup()->size(), TBrushPopupFrame::FrameSize);
  // A click outside closes the popup, and the panel goes with it.
  access.Popup()->close();
  EXPECT_EQ(access.Frame(), nullptr);
  EXPECT_TRUE(access.Popup()->findChildren<TBrushPopupFrame*>().isEmpty());
  access.Show();
  // Hide has to remove the panel just as closing the popup did above.
  access.Hide();
  EXPECT_TRUE(access.Popup()->findChildren<TBrushPopupFrame*>().isEmpty());
}

} // namespace
