// The title bar: button layout from the right, the docked and floating looks in theme colours,
// the drag threshold, what is dragged, the layout lock, whole-window drags and double clicks.

#include "tests/support/FireDocking.RecordingManager.h"
#include "tests/support/OVT.FMX.TestInput.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"
#include "ui/docking/kit/FireDockingTitleBar.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using TFeature = TFireDockPanelFeature;
using TButtonRole = TFireDockTitleBarButton::Role;

// Pixels of an opaque image carry alpha 0xFF, so the theme value gets the same alpha byte before
// the two are compared: 0x00123456 becomes 0xFF123456.
QRgb Opaque(QRgb color) { return color | 0xFF000000u; }

class DockTitleBar : public testing::Test {
protected:
  // Builds one group with two panels under the root, then lays it out and shows the host. First is
  // made the active panel last, because the tests send their mouse events to its title bar.
  DockTitleBar() {
    Group = new TFireDockTabbedLayoutPanel(&Manager);
    First = new TFireDockControlPanel(&Manager, QStringLiteral("Layers"));
    Second = new TFireDockControlPanel(&Manager, QStringLiteral("History"));
    Group->Init(First);
    Second->SetParentPanel(Group);
    Group->SetParentPanel(Dock.Root);
    Dock.Root->SetGeometry(QRectF(0, 0, 400, 400));
    Group->SetActivePanel(First, false, true);
    Dock.Host.show();
  }

  TFireDockTitleBar* Bar() const { return First->GetTitleBar(); }

  TRecordingDockHost Dock;
  // Manager and Drag are references into Dock, so Dock must stay declared above them. The
  // constructor body already uses both the manager and the root.
  TRecordingDockManager& Manager = Dock.Manager;
  TTestDragSource& Drag = Dock.Drag;
  TFireDockTabbedLayoutPanel* Group = nullptr;
  TFireDockControlPanel* First = nullptr;
  TFireDockControlPanel* Second = nullptr;
};

TEST(DockTitleBarButtons, LayOutFromTheRight) {
  struct TCase {
    const char* Name;
    // Feature bits as the cases show them: without 0x02 the auto-hide button goes, and without
    // 0x01 the close button goes. An expected x of -1 stands for a hidden button.
    uint32_t Features;
    int Close, AutoHide, Menu;
  };
  // A button is 13 wide and is followed by 2 pixels, so in a bar of 100 the first sits at 100 - 2
  // - 13 = 85 and the next ones 15 further left, at 70 and 55. A hidden button leaves no hole:
  // without auto-hide the menu moves from 55 to 70.
  const TCase cases[] = {
      {"all three", 0x13, 85, 70, 55},
      {"close and menu", 0x11, 85, -1, 70},
      {"menu alone", 0x10, -1, -1, 85},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFireDockTitleBar bar(nullptr, TFireDockTitleBar::Style::Docked);
    bar.SetDockFeatures(TFireDockPanelFeatures::FromBits(c.Features));
    bar.SetBounds(0, 0, 100, 20);
    // The bar itself is never shown, so isVisible() would be false for every child. isHidden()
    // tells only whether the button was hidden explicitly.
    const auto x = [](const TFireDockTitleBarButton* button) { return button->isHidden() ? -1 : button->x(); };
    EXPECT_EQ(x(bar.CloseButton()), c.Close);
    EXPECT_EQ(x(bar.AutoHideButton()), c.AutoHide);
    EXPECT_EQ(x(bar.MenuButton()), c.Menu);
    EXPECT_EQ(bar.MenuButton()->size(), QSize(13, 13));
    // (20 - 13) / 2 is 3.5, and the layout is expected to round it up to 4.
    EXPECT_EQ(bar.MenuButton()->y(), 4) << "centred vertically";
    EXPECT_EQ(bar.TitleAreaRect(), QRectF(0, 0, 100, 20));
  }
}

TEST(DockTitleBarButtons, RolesSizesAndPinState) {
  TFireDockTitleBar bar(nullptr, TFireDockTitleBar::Style::Floating);
  EXPECT_EQ(bar.CloseButton()->GetRole(), TButtonRole::CloseButton);
  EXPECT_EQ(bar.AutoHideButton()->GetRole(), TButtonRole::AutohideButton);
  EXPECT_EQ(bar.MenuButton()->GetRole(), TButtonRole::MenuButton);
  // The size hint is one pixel larger each way than the 13 by 13 the bar gives its buttons when it
  // lays them out.
  EXPECT_EQ(bar.CloseButton()->sizeHint(), QSize(14, 14));
  EXPECT_EQ(bar.GetDefaultSize(), QSizeF(100, 16));
  EXPECT_EQ(TFireDockTitleBar(nullptr, TFireDockTitleBar::Style::Docked).GetDefaultSize(), QSizeF(100, 10));
  EXPECT_FALSE(bar.IsCloseButtonVisible()) << "hidden until made visible";
  bar.SetAutoHideButtonState(true);
  EXPECT_TRUE(bar.AutoHideButton()->IsChecked());
  bar.SetAutoHideButtonState(false);
  EXPECT_FALSE(bar.AutoHideButton()->IsChecked());
}

TEST(DockTitleBarButtons, ClicksFireTheirEvents) {
  TFireDockTitleBar bar(nullptr, TFireDockTitleBar::Style::Docked);
  bar.SetDockFeatures(TFireDockPanelFeatures::FromBits(0x13));
  QWidget* sender = nullptr;
  int closes = 0, hides = 0;
  // The event passes the bar as its sender, not the button that was clicked, so a handler can tell
  // which bar asked to close.
  bar.OnCloseClick = [&](QWidget* from) { sender = from, ++closes; };
  bar.OnAutoHideClick = [&](QWidget*) { ++hides; };
  bar.CloseButton()->click();
  bar.AutoHideButton()->click();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(sender, &bar);
}

TEST(DockTitleBarLook, DockedGripAndFillsInThemeColours) {
  TFireDockTitleBar bar(nullptr, TFireDockTitleBar::Style::Docked);
  bar.resize(40, 10);
  // grab() renders the widget without showing it, so the colours can be read pixel by pixel at
  // fixed places.
  const QImage image = bar.grab().toImage();
  EXPECT_EQ(image.pixel(10, 0), Opaque(ThemeColor(26))) << "the top edge";
  // Grip lines every 2 pixels from x = 4 while they keep 4 pixels from the right edge.
  EXPECT_EQ(image.pixel(4, 5), Opaque(ThemeColor(22)));
  EXPECT_EQ(image.pixel(6, 5), Opaque(ThemeColor(22)));
  EXPECT_EQ(image.pixel(5, 5), Opaque(ThemeColor(4)));
  EXPECT_EQ(image.pixel(4, 2), Opaque(ThemeColor(4)));
  // With a width of 40 the grip must end before x = 36, so the lines run 4, 6, 8 and so on to 34,
  // and 36 already shows the plain fill.
  EXPECT_EQ(image.pixel(34, 5), Opaque(ThemeColor(22))) << "the last line before the right margin";
  EXPECT_EQ(image.pixel(36, 5), Opaque(ThemeColor(4)));
}

TEST(DockTitleBarLook, FloatingFillAndOutline) {
  TFireDockTitleBar bar(nullptr, TFireDockTitleBar::Style::Floating);
  bar.resize(40, 16);
  const QImage image = bar.grab().toImage();
  // The outline takes the left column and the top row, while the middle shows the fill. The last
  // row, y = 15, is also fill and not outline.
  EXPECT_EQ(image.pixel(20, 8), Opaque(ThemeColor(23)));
  EXPECT_EQ(image.pixel(0, 8), Opaque(ThemeColor(26)));
  EXPECT_EQ(image.pixel(20, 0), Opaque(ThemeColor(26)));
  EXPECT_EQ(image.pixel(20, 15), Opaque(ThemeColor(23))) << "the outline's bottom lies below the bar";
}

TEST_F(DockTitleBar, DragStartsPastTheThreshold) {
  struct TCase {
    const char* Name;
    QPointF To;
    int Runs;
  };
  // The distances are counted as dx + dy from the press at (20, 5): (22, 7) is 2 + 2 = 4 and does
  // not start a drag, though it moves on both axes. (25, 5) is 5 and does.
  const TCase cases[] = {{"3 pixels", QPointF(23, 5), 0}, {"4 pixels", QPointF(22, 7), 0}, {"5 pixels", QPointF(25, 5), 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Drag is a reference, so this resets the source that the dock uses and does not bind a new
    // one. The counts below then belong to a single case.
    Drag = TTestDragSource();
    SendDrag(Bar(), QPointF(20, 5), c.To);
    // The press alone counts as a start, even when the pointer never passes the threshold. Runs
    // counts only the drags that really got going.
    EXPECT_EQ(Drag.Starts, 1);
    EXPECT_EQ(Drag.Runs, c.Runs);
    EXPECT_FALSE(Drag.Armed) << "released or dropped";
    EXPECT_FALSE(Bar()->IsPressed());
  }
  // These checks read what the last case left behind, the only one that ran a drag.
  EXPECT_EQ(Drag.Dragged, Group) << "a group of floatable panels goes as a whole";
  EXPECT_EQ(Drag.From, Bar()->mapToGlobal(QPointF(20, 5))) << "from the press";
  EXPECT_EQ(Drag.Accepts, 1);
}

TEST_F(DockTitleBar, APanelOfAGroupWithAFixedPanelGoesAlone) {
  // 0xB3 is 0xB7 without 0x04, and a panel lacking that bit does not float. With Second fixed the
  // group can't go as a whole, so dragging First's bar takes First alone.
  Second->SetFeatures(TFireDockPanelFeatures::FromBits(0xB3));
  SendDrag(Bar(), QPointF(20, 5), QPointF(30, 5));
  EXPECT_EQ(Drag.Dragged, First);
}

TEST_F(DockTitleBar, NothingDragsWhileLockedOrNotFloatable) {
  Manager.Locked = true;
  SendDrag(Bar(), QPointF(20, 5), QPointF(40, 5));
  // The lock is lifted before the second attempt, so there only First's missing float feature can
  // hold the drag back. Starts stays 0 in both halves: the press does not even arm the source.
  Manager.Locked = false;
  First->SetFeatures(TFireDockPanelFeatures::FromBits(0xB3));
  SendDrag(Bar(), QPointF(20, 5), QPointF(40, 5));
  EXPECT_EQ(Drag.Starts, 0);
  EXPECT_EQ(Drag.Runs, 0);
}

// A floating window whose own title bar may be hidden.
class TFloatingWindow : public TFireDockWindowBase {
public:
  void Show() override {}
  void Hide() override {}
  void DoRaise() override {}
  bool IsVisible() const override { return true; }
  bool IsFloating() const override { return true; }
  QWidget* VisibleTitleBar() const override { return TitleBar; }
  TFireDockPanelBase* RootPanel() const override { return Root; }

  // Null means that the window shows no title bar of its own. The test sets it halfway through to
  // switch to the other behaviour.
  QWidget* TitleBar = nullptr;
  TFireDockPanelBase* Root = nullptr;
};

TEST_F(DockTitleBar, APressOnTheOnlyGroupOfAWindowWithoutTitleDragsTheWindowAtOnce) {
  TFloatingWindow window;
  window.Root = Dock.Root;
  Dock.Root->SetDockWindow(&window);
  // There is no move here: with a lone group and no window bar, the press itself runs the drag of
  // the root. When it returns the bar is neither armed nor pressed, so the release that follows
  // has nothing to finish.
  SendMouse(Bar(), QEvent::MouseButtonPress, QPointF(20, 5));
  EXPECT_EQ(Drag.Runs, 1);
  EXPECT_EQ(Drag.Dragged, Dock.Root);
  EXPECT_FALSE(Drag.Armed);
  EXPECT_FALSE(Bar()->IsPressed());
  SendMouse(Bar(), QEvent::MouseButtonRelease, QPointF(20, 5));

  QWidget ownBar;
  window.TitleBar = &ownBar;
  // One pixel is below the threshold, so Runs must keep the 1 from the first half.
  SendDrag(Bar(), QPointF(20, 5), QPointF(21, 5));
  EXPECT_EQ(Drag.Runs, 1) << "with the window's title bar shown the threshold applies";
  // The window is a local that dies before the fixture's Dock, so the root must let go of it here
  // or keep a dangling pointer.
  Dock.Root->SetDockWindow(nullptr);
}

TEST_F(DockTitleBar, DoubleClickTogglesFloating) {
  SendMouse(Bar(), QEvent::MouseButtonDblClick, QPointF(20, 5));
  EXPECT_EQ(Manager.Toggled, std::vector<TFireDockPanelBase*>{First});

  // 0x37 is 0xB7 without 0x80. Toggled is not cleared between the halves, so a size of 1 means
  // that the second double click added nothing.
  First->SetFeatures(TFireDockPanelFeatures::FromBits(0x37));
  SendMouse(Bar(), QEvent::MouseButtonDblClick, QPointF(20, 5));
  EXPECT_EQ(Manager.Toggled.size(), 1u) << "not without the caption double-click feature";
}

TEST_F(DockTitleBar, DoubleClickOnAnAutoHiddenPanelNeedsTheAutoHideFeature) {
  auto* side = new TTestAutoHideLayout(&Manager);
  Group->SetParentPanel(side);
  // Without this the rest would test a docked panel and could pass for the wrong reason.
  ASSERT_TRUE(First->IsAutoHide());
  // 0xB5 lacks only 0x02 of 0xB7. The caption double-click bit 0x80 is still set, so it is the
  // auto-hide feature alone that decides here.
  First->SetFeatures(TFireDockPanelFeatures::FromBits(0xB5));
  SendMouse(Bar(), QEvent::MouseButtonDblClick, QPointF(20, 5));
  EXPECT_TRUE(Manager.Toggled.empty());
  First->SetFeatures(TFireDockPanelFeatures::FromBits(0xB7));
  SendMouse(Bar(), QEvent::MouseButtonDblClick, QPointF(20, 5));
  EXPECT_EQ(Manager.Toggled, std::vector<TFireDockPanelBase*>{First});
  EXPECT_TRUE(First->GetTitleBar()->AutoHideButton()->IsChecked()) << "the pin shows the hidden state";
}

} // namespace
