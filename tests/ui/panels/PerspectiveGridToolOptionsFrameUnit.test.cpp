/*
 * Checks the perspective grid's row of options: visibility and colour of both directions, the
 * spacing with its undo steps, the "Show" button and the tool's menu. A fake tool logs what the
 * frame writes, including whether a spacing change is to be merged with the one before. Focus
 * events are sent by hand, since they decide where one undo step ends and the next begins. The
 * "Show" part depends on an open document, the active tool and the grid's visibility together, so
 * those tests open documents and switch tools.
 */
#include "ui/panels/PerspectiveGridToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.PerspectiveGridTool.h"
#include "tests/engine/ZTK.TestEngine.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "tests/ui/panels/ToolOptionsFrames.TestKit.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ColorPanel.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/panels/ToolOptionsFrameUnit.UndoSteps.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace PerspectiveGridFrameTests {

using namespace ToolFrameKit;

// Takes red, green and blue in the usual order, while the structure is filled blue first. Rgb(255,
// 0, 0) becomes {0, 0, 255}, which is red.
TColorRGB8 Rgb(uint8_t r, uint8_t g, uint8_t b) { return {b, g, r}; }

class TBarGridTool : public TKitTool<TToolName::PerspectiveGrid>, public IPerspectiveGridTool {
public:
  // Puts back only the spacing; what the tests need is the entry in Calls.
  void Reset() override { Spacing = 100, Calls.append("Reset"); }
  bool GetVisible() override { return Visible; }
  void SetVisible(bool value) override { Visible = value, Calls.append(QStringLiteral("SetVisible %1").arg(value)); }
  bool GetHorzVisible() const override { return HorzVisible; }
  TColorRGB8 GetHorzColor() const override { return HorzColor; }
  bool GetVertVisible() const override { return VertVisible; }
  TColorRGB8 GetVertColor() const override { return VertColor; }
  uint16_t GetSpacing() const override { return Spacing; }
  void SetHorzVisible(bool value) override {
    HorzVisible = value, Calls.append(QStringLiteral("SetHorzVisible %1").arg(value));
  }
  void SetHorzColor(TColorRGB8 value) override {
    HorzColor = value, Calls.append(QStringLiteral("SetHorzColor %1 %2 %3").arg(value.R).arg(value.G).arg(value.B));
  }
  void SetVertVisible(bool value) override {
    VertVisible = value, Calls.append(QStringLiteral("SetVertVisible %1").arg(value));
  }
  void SetVertColor(TColorRGB8 value) override {
    VertColor = value, Calls.append(QStringLiteral("SetVertColor %1 %2 %3").arg(value.R).arg(value.G).arg(value.B));
  }
  void SetSpacing(uint16_t value, bool mergeUndo) override {
    // The second number is the merge flag: "SetSpacing 140 1" joins the previous undo step,
    // "SetSpacing 120 0" starts a new one.
    Spacing = value, Calls.append(QStringLiteral("SetSpacing %1 %2").arg(value).arg(mergeUndo));
  }
  bool Visible = false;
  bool HorzVisible = true;
  bool VertVisible = true;
  TColorRGB8 HorzColor = Rgb(0, 0, 255);
  TColorRGB8 VertColor = Rgb(255, 0, 0);
  uint16_t Spacing = 100;
  QStringList Calls;
};

class PerspectiveGridToolOptionsFrame : public testing::Test {
protected:
  PerspectiveGridToolOptionsFrame() {
    Services.Tools->Kept[TToolName::PerspectiveGrid] = Tool;
    Frame = std::make_unique<TPerspectiveGridToolOptionsFrame>(Services.Container);
  }
  // The id tells the documents apart, so that a test can announce a change from one to another.
  void Open(int32_t id) { OpenData(*Services.Documents, LayeredData(true, {}), id); }
  void Focus(QEvent::Type type, Qt::FocusReason reason = Qt::OtherFocusReason) {
    QFocusEvent event(type, reason);
    // Goes straight to the line edit inside the spacing control, so no window needs the real
    // focus. The event is handled before the call returns, which is why it can live on the stack.
    QApplication::sendEvent(Frame->SpacingEdit()->Edit(), &event);
  }
  QAction* Item(const char* name) const { return Frame->findChild<QAction*>(QString::fromLatin1(name)); }

  // First made, last gone: the documents' bitmaps need it.
  TTestEngine Engine;
  TPaletteServices Services;
  std::shared_ptr<TBarGridTool> Tool = std::make_shared<TBarGridTool>();
  std::unique_ptr<TPerspectiveGridToolOptionsFrame> Frame;
};

TEST_F(PerspectiveGridToolOptionsFrame, TheControlsShowTheToolAndWriteItDirectly) {
  EXPECT_EQ(Frame->HorzVisibleBox()->text(), QStringLiteral("Horizontal:"));
  EXPECT_EQ(Frame->VertVisibleBox()->text(), QStringLiteral("Vertical:"));
  EXPECT_EQ(Frame->HorzColorPanel()->Value(), qRgb(0, 0, 255));
  EXPECT_EQ(Frame->VertColorPanel()->Value(), qRgb(255, 0, 0));
  EXPECT_EQ(Frame->SpacingEdit()->Value(), 100);
  EXPECT_EQ(Frame->SpacingEdit()->Minimum(), 10);
  EXPECT_EQ(Frame->SpacingEdit()->Maximum(), 400);
  EXPECT_EQ(Frame->ShowBtn()->text(), QStringLiteral("Show"));
  Frame->HorzVisibleBox()->click();
  Frame->VertVisibleBox()->click();
  // A click turns each box from checked to unchecked, and each writes only its own direction.
  EXPECT_EQ(Tool->Calls, QStringList({"SetHorzVisible 0", "SetVertVisible 0"}));
  // A change the tool announces is read back; the frame's own writes are not.
  Tool->Calls.clear();
  Tool->Spacing = 250;
  Services.Messenger->SendMessage(nullptr, TPerspectiveGridToolChangedMessage());
  EXPECT_EQ(Frame->SpacingEdit()->Value(), 250);
  EXPECT_TRUE(Tool->Calls.isEmpty());
  // None of this went through the command factory: the controls call the tool's setters
  // themselves.
  EXPECT_EQ(Services.Commands->Actions, 0);
}

TEST_F(PerspectiveGridToolOptionsFrame, SpacingChangesWhileTheEditKeepsTheFocusFormOneUndoStep) {
  Focus(QEvent::FocusIn);
  // The first value after gaining the focus opens a step (120 with 0); the next two join it (140
  // and 160 with 1).
  for (const double value : {120.0, 140.0, 160.0})
    Frame->SpacingEdit()->SetValue(value);
  // The slider's popup taking the focus is the same edit.
  Focus(QEvent::FocusOut, Qt::PopupFocusReason);
  Frame->SpacingEdit()->SetValue(180);
  // Leaving for another reason than a popup ends the edit, so 180 was the last value merged and
  // 200 starts a step of its own.
  Focus(QEvent::FocusOut);
  Frame->SpacingEdit()->SetValue(200);
  Focus(QEvent::FocusIn);
  // Below the minimum of 10, so 10 is written. The new focus also makes it a fresh step, hence the
  // 0.
  Frame->SpacingEdit()->SetValue(5);
  EXPECT_EQ(Tool->Calls, QStringList({"SetSpacing 120 0", "SetSpacing 140 1", "SetSpacing 160 1", "SetSpacing 180 1",
                                      "SetSpacing 200 0", "SetSpacing 10 0"}));
}

TEST_F(PerspectiveGridToolOptionsFrame, ShowAppearsOnlyForADocumentThatHidesItsGrid) {
  // No document: hidden, though the tool's grid is hidden.
  EXPECT_TRUE(Frame->ShowLayout()->isHidden());
  Open(1);
  // Activating the tool makes the frame look again, now with a document open whose grid is hidden.
  Services.Tools->SetActive(TToolName::PerspectiveGrid);
  EXPECT_FALSE(Frame->ShowLayout()->isHidden());
  // The entries are enabled or disabled when the menu is about to open, so the signal is emitted
  // before each look at them.
  emit Frame->ToolPopupMenu()->aboutToShow();
  EXPECT_TRUE(Item("MenuToolShow")->isEnabled());
  // Show and Reset exclude each other: a hidden grid can only be shown, a visible one only be
  // reset.
  EXPECT_FALSE(Item("MenuToolReset")->isEnabled());
  Frame->ShowBtn()->click();
  // The click made the grid visible through the tool, and the button has to vanish without any
  // further message.
  EXPECT_TRUE(Frame->ShowLayout()->isHidden());
  emit Frame->ToolPopupMenu()->aboutToShow();
  EXPECT_FALSE(Item("MenuToolShow")->isEnabled());
  EXPECT_TRUE(Item("MenuToolReset")->isEnabled());
  Item("MenuToolReset")->trigger();
  EXPECT_EQ(Tool->Calls, QStringList({"SetVisible 1", "Reset"}));

  // Another document that hides its grid: shown while the grid tool is active, not otherwise.
  Tool->Visible = false;
  Services.Tools->SetActive(TToolName::Brush);
  Open(2);
  // Tells the frame that document 2 has replaced document 1. With the brush active that alone must
  // not bring up the button; activating the grid tool does.
  Services.Messenger->SendMessage(nullptr, TDocumentsActiveChangedMessage(1, 2));
  EXPECT_TRUE(Frame->ShowLayout()->isHidden());
  Services.Tools->SetActive(TToolName::PerspectiveGrid);
  EXPECT_FALSE(Frame->ShowLayout()->isHidden());
}

TEST_F(PerspectiveGridToolOptionsFrame, ACancelledColourDialogChangesNothing) {
  Services.ColorDialog->Confirm = false;
  // Calls the click handler directly. With the dialog cancelled, neither the panel's colour nor
  // the tool may change.
  Frame->HorzColorPanelClick();
  EXPECT_EQ(Frame->HorzColorPanel()->Value(), qRgb(0, 0, 255));
  EXPECT_TRUE(Tool->Calls.isEmpty());
  Services.ColorDialog->Confirm = true;
  Services.ColorDialog->Choice = Rgb(10, 20, 30);
  Frame->VertColorPanelClick();
  // A confirmed choice has to reach both the panel and the tool, with red, green and blue in the
  // right order; three different values would reveal a swap.
  EXPECT_EQ(Frame->VertColorPanel()->Value(), qRgb(10, 20, 30));
  EXPECT_EQ(Tool->Calls, QStringList({"SetVertColor 10 20 30"}));
  // One caption is recorded for each time the dialog was asked for, the cancelled one included.
  EXPECT_EQ(Services.ColorDialog->Captions, QStringList({QString(), QString()}));
}

} // namespace PerspectiveGridFrameTests
