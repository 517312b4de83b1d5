/*
 * Tests the options frames of the hand, zoom and rotate view tools against one recording tool
 * class, of which the fixture keeps an instance per tool. Buttons, menu entries and shortcuts go
 * through the shared command service to the tool concerned, which need not be the active one.
 * Messages go the other way and refresh what a frame shows, and the exact call lists prove that
 * such a refresh is not sent back to the tool. Each test makes its frames as locals, so they are
 * destroyed before the fixture's services.
 */
#include "ui/panels/HandToolOptionsFrameUnit.h"

#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.ArcDialEdit.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/RotateViewToolOptionsFrameUnit.h"
#include "ui/panels/ZoomToolOptionsFrameUnit.h"

#include <QAction>

#include <gtest/gtest.h>

namespace ViewFrameTests {

// The three view tools in one, noting every call by name.
class TBarViewTool : public ITool, public IZoomTool, public IRotateViewTool, public IHandTool {
public:
  // The name is given from outside, so one class can stand for Hand, Zoom, RotateView and also
  // Brush, each instance with a call list of its own.
  explicit TBarViewTool(TToolName name) : FName(name) {}
  TToolName Name() const override { return FName; }
  void Initialize() override {}
  bool GetInUse() const override { return InUse; }
  TToolOptions GetOptions() const override { return {}; }
  TZoomToolDirection GetDirection() const override { return Direction; }
  void SetDirection(TZoomToolDirection value) override {
    Direction = value;
    // The enum is recorded as its number: ZoomIn appears as 0 and ZoomOut as 1.
    Calls.append(QStringLiteral("SetDirection:%1").arg(int(value)));
  }
  void ActualPixels() override { Calls.append(QStringLiteral("ActualPixels")); }
  void FitOnScreen() override { Calls.append(QStringLiteral("FitOnScreen")); }
  void PrintSize() override { Calls.append(QStringLiteral("PrintSize")); }
  void ZoomTo(float) override { Calls.append(QStringLiteral("ZoomTo")); }
  // The overloads that take a point are recorded with "At", so a list shows which of the two was
  // called.
  void ZoomIn(TPoint) override { Calls.append(QStringLiteral("ZoomInAt")); }
  void ZoomOut(TPoint) override { Calls.append(QStringLiteral("ZoomOutAt")); }
  void ZoomIn() override { Calls.append(QStringLiteral("ZoomIn")); }
  void ZoomOut() override { Calls.append(QStringLiteral("ZoomOut")); }
  // Only records: the angle is neither stored nor announced, so a test that needs the tool's
  // answer sends the message itself.
  void RotateTo(int32_t angle) override { Calls.append(QStringLiteral("RotateTo:%1").arg(angle)); }
  void Reset() override { Calls.append(QStringLiteral("Reset")); }
  void CenterDocument() override { Calls.append(QStringLiteral("CenterDocument")); }

  // Makes the tool report that it is working, which the CenterView test uses to have the shortcut
  // refused.
  bool InUse = false;
  TZoomToolDirection Direction = TZoomToolDirection::ZoomIn;
  QStringList Calls;

private:
  TToolName FName;
};

class ViewToolOptionsFrames : public testing::Test {
protected:
  ViewToolOptionsFrames() {
    // The tools are registered under their names before a test builds a frame.
    for (const auto& [name, tool] : {std::pair{TToolName::Hand, Hand}, {TToolName::Zoom, Zoom},
                                     {TToolName::RotateView, Rotate}})
      Services.Tools->Kept[name] = tool;
    Services.Tools->ActiveName = TToolName::Hand;
  }
  // Sends the message of a pressed custom shortcut directly, with no key event involved.
  void Press(TKeyboardShortcutsCustom custom) {
    Services.Messenger->SendMessage(nullptr,
                                    TKeyboardShortcutPressed(TKeyboardShortcutKind::Custom, GetCustomShortcutId(custom)));
  }
  // Separators appear as "-", so a comparison also checks where the groups of a menu are divided.
  static QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
      texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
  }
  // Name and type must both match; otherwise the result is null, which the callers do not check.
  template <class T>
  static T* Child(QObject* frame, const char* name) {
    return frame->findChild<T*>(QString::fromLatin1(name));
  }

  TPaletteServices Services;
  std::shared_ptr<TBarViewTool> Hand = std::make_shared<TBarViewTool>(TToolName::Hand);
  std::shared_ptr<TBarViewTool> Zoom = std::make_shared<TBarViewTool>(TToolName::Zoom);
  std::shared_ptr<TBarViewTool> Rotate = std::make_shared<TBarViewTool>(TToolName::RotateView);
};

// The hand frame's view sizes act on the zoom tool, through the command factory.
TEST_F(ViewToolOptionsFrames, TheHandFramesButtonsAndMenuRunTheirTools) {
  THandToolOptionsFrame frame(Services.Container);
  EXPECT_EQ(frame.objectName(), QStringLiteral("THandToolOptionsFrame"));
  EXPECT_EQ(MenuTexts(frame.ToolPopupMenu()),
            QStringList({"Fit on Screen", "Actual Pixels", "Print Size", "Center Document"}));
  for (const char* name : {"ActualPixelsBtn", "FitOnScreenBtn", "PrintSizeBtn", "CenterDocumentBtn"}) {
    EXPECT_EQ(Child<TOVTButton>(&frame, name)->width(), 128) << name;
    Child<TOVTButton>(&frame, name)->click();
  }
  for (const char* name : {"MenuToolFitScreen", "MenuToolActualPixels", "MenuToolPrintSize", "MenuToolCenterDocument"})
    Child<QAction>(&frame, name)->trigger();
  // The first three calls come from the buttons and the last three from the menu, whose entries
  // are triggered in a different order. CenterDocument is absent because it goes to the hand tool.
  EXPECT_EQ(Zoom->Calls, QStringList({"ActualPixels", "FitOnScreen", "PrintSize", "FitOnScreen", "ActualPixels",
                                      "PrintSize"}));
  EXPECT_EQ(Hand->Calls, QStringList({"CenterDocument", "CenterDocument"}));
  // Four buttons and four menu entries, each run as one counted action.
  EXPECT_EQ(Services.Commands->Actions, 8);
  // Refused while the program is busy.
  Services.Commands->Blocked = true;
  frame.ViewSizes().FitOnScreenBtn->click();
  // Still the six calls from before: the blocked click never reached the tool.
  EXPECT_EQ(Zoom->Calls.size(), 6);
}

// CenterView centres whichever tool is active, but not while a tool works.
TEST_F(ViewToolOptionsFrames, TheCenterViewShortcutWorksForAnyIdleTool) {
  THandToolOptionsFrame frame(Services.Container);
  auto brush = std::make_shared<TBarViewTool>(TToolName::Brush);
  Services.Tools->Kept[TToolName::Brush] = brush;
  Services.Tools->ActiveName = TToolName::Brush;
  Press(TKeyboardShortcutsCustom::CenterView);
  // The brush is the active tool, yet the call arrives at the hand tool, which does the centring.
  EXPECT_EQ(Hand->Calls, QStringList({"CenterDocument"}));
  // What counts is whether the active tool is busy; the hand tool itself stays idle throughout.
  brush->InUse = true;
  Press(TKeyboardShortcutsCustom::CenterView);
  Services.Messenger->SendMessage(nullptr,
                                  TKeyboardShortcutPressed(TKeyboardShortcutKind::Tool,
                                                           GetCustomShortcutId(TKeyboardShortcutsCustom::CenterView)));
  brush->InUse = false;
  // The brush is idle again, so this press is ignored by the hand frame because of its id alone.
  Press(TKeyboardShortcutsCustom::ResetViewRotation);
  EXPECT_EQ(Hand->Calls, QStringList({"CenterDocument"}));
}

TEST_F(ViewToolOptionsFrames, TheZoomFrameShowsAndSetsTheDirection) {
  // Set before the frame is made, and different from the default, so the pressed button shows that
  // the frame reads the tool.
  Zoom->Direction = TZoomToolDirection::ZoomOut;
  TZoomToolOptionsFrame frame(Services.Container);
  EXPECT_FALSE(frame.ZoomInBtn()->isChecked());
  EXPECT_TRUE(frame.ZoomOutBtn()->isChecked());
  EXPECT_EQ(frame.ZoomInBtn()->property("imageIndex").toInt(), 14);
  EXPECT_EQ(frame.ZoomOutBtn()->property("imageIndex").toInt(), 15);
  frame.ZoomInBtn()->click();
  EXPECT_EQ(Zoom->Direction, TZoomToolDirection::ZoomIn);
  EXPECT_TRUE(frame.ZoomInBtn()->isChecked());
  EXPECT_FALSE(frame.ZoomOutBtn()->isChecked());

  // After the tool's reset elsewhere the frame shows ZoomIn pressed again.
  frame.ZoomOutBtn()->click();
  // Written to the field directly, so no call is recorded and the frame cannot know of it yet.
  Zoom->Direction = TZoomToolDirection::ZoomIn;
  // A reset of another tool must not refresh this frame, so ZoomOut stays pressed although the
  // tool already says ZoomIn.
  Services.Messenger->SendMessage(nullptr, TToolsResetMessage(TToolName::Hand));
  EXPECT_TRUE(frame.ZoomOutBtn()->isChecked());
  Services.Messenger->SendMessage(nullptr, TToolsResetMessage(TToolName::Zoom));
  EXPECT_TRUE(frame.ZoomInBtn()->isChecked());
  EXPECT_FALSE(frame.ZoomOutBtn()->isChecked());
  // One entry for each of the two clicks; the refresh after the reset pressed a button without
  // setting the direction again.
  EXPECT_EQ(Zoom->Calls, QStringList({"SetDirection:0", "SetDirection:1"}));

  EXPECT_EQ(MenuTexts(frame.ToolPopupMenu()),
            QStringList({"Fit on Screen", "Actual Pixels", "Print Size", "-", "Zoom In", "Zoom Out"}));
  Child<QAction>(&frame, "MenuToolZoomIn")->trigger();
  Child<QAction>(&frame, "MenuToolZoomOut")->trigger();
  frame.ViewSizes().PrintSizeBtn->click();
  // Skips the two SetDirection calls above. The menu entries zoom at once and leave the chosen
  // direction as it is.
  EXPECT_EQ(Zoom->Calls.mid(2), QStringList({"ZoomIn", "ZoomOut", "PrintSize"}));
}

TEST_F(ViewToolOptionsFrames, TheRotateFrameTurnsTheViewAndShowsTheToolsAngle) {
  TRotateViewToolOptionsFrame frame(Services.Container);
  EXPECT_EQ(frame.AngleEdit()->Value(), 0);
  EXPECT_EQ(MenuTexts(frame.ToolPopupMenu()),
            QStringList({"45°", "90°", "135°", "180°", "225°", "270°", "315°", "-", "Reset"}));
  Child<QAction>(&frame, "MenuToolRotate90")->trigger();
  EXPECT_EQ(Rotate->Calls, QStringList({"RotateTo:90"}));
  // The tool's answer is shown without being sent back.
  Services.Messenger->SendMessage(nullptr, TRotateViewToolAngleChangedMessage(90));
  EXPECT_EQ(frame.AngleEdit()->Value(), 90);
  // A negative angle is passed on as it is: -30 reaches the tool as -30, not as 330.
  frame.AngleEdit()->SetValue(-30);
  frame.ResetBtn()->click();
  Child<QAction>(&frame, "MenuToolReset")->trigger();
  EXPECT_EQ(Rotate->Calls, QStringList({"RotateTo:90", "RotateTo:-30", "Reset", "Reset"}));

  // ResetViewRotation whichever tool is active.
  Services.Tools->ActiveName = TToolName::Brush;
  Press(TKeyboardShortcutsCustom::ResetViewRotation);
  // Four calls were recorded above, so the shortcut adds exactly one, although the brush is
  // active.
  EXPECT_EQ(Rotate->Calls.size(), 5);
  EXPECT_EQ(Rotate->Calls.back(), QStringLiteral("Reset"));

  // A change while a command runs is refused and the view keeps its angle.
  Services.Commands->Blocked = true;
  frame.AngleEdit()->SetValue(45);
  EXPECT_EQ(Rotate->Calls.size(), 5);
  Services.Messenger->SendMessage(nullptr, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
  // The refused 45 is gone from the edit after the refresh, and the unchanged call count shows
  // that this 0 was not sent to the tool.
  EXPECT_EQ(frame.AngleEdit()->Value(), 0);
  EXPECT_EQ(Rotate->Calls.size(), 5);
}

// All three frames exist at once on the same messenger, so each popup message can reach every one
// of them.
TEST_F(ViewToolOptionsFrames, EachFrameOpensItsPopupOnlyForItsOwnTool) {
  THandToolOptionsFrame hand(Services.Container);
  TZoomToolOptionsFrame zoom(Services.Container);
  TRotateViewToolOptionsFrame rotate(Services.Container);
  const std::pair<TToolName, TOVTPopupMenu*> menus[] = {
      {TToolName::Hand, hand.ToolPopupMenu()}, {TToolName::Zoom, zoom.ToolPopupMenu()},
      {TToolName::RotateView, rotate.ToolPopupMenu()}};
  for (const auto& [name, menu] : menus) {
    Services.Messenger->SendMessage(nullptr, TToolsShowPopupMessage(name));
    // Checks the three menus for each message: the named one must be open and the other two
    // closed.
    for (const auto& [other, otherMenu] : menus)
      EXPECT_EQ(otherMenu->isVisible(), other == name) << int(name);
    // Closed again so that the next round starts with no popup open.
    menu->hide();
  }
}

} // namespace ViewFrameTests
