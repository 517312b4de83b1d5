// The control wrappers: combo box, combo track bar, label, check box, speed buttons.

#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Edit.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.SpeedButton.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QSlider>
#include <QSignalSpy>
#include <QToolButton>

#include <cmath>

namespace {

// Drives the wrapper controls with mouse events, focus changes and typed text, then reads back
// values, widths or pixels. The mouse helper builds each event by hand, and Scrub chains press,
// move and release into a drag along a label, which changes the control tied to it. The combo
// track bar tests share a window with a second line edit, which gives the focus somewhere to go.
// The scrub switch and the style type are settings outside the controls, so the tests set them
// explicitly.
void SendMouseAtX(QWidget* widget, QEvent::Type type, double x, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton) {
  const QPointF local(x, 3);
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, local, widget->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                    modifiers);
  QApplication::sendEvent(widget, &event);
}

// Presses at 10, moves to 10 + distance and releases.
void Scrub(TOVTLabel& label, double distance, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The modifiers go only with the move, so a Shift that takes effect must have been read during
  // the drag and not at the press.
  SendMouseAtX(&label, QEvent::MouseButtonPress, 10);
  SendMouseAtX(&label, QEvent::MouseMove, 10 + distance, modifiers);
  SendMouseAtX(&label, QEvent::MouseButtonRelease, 10 + distance);
}

} // namespace

TEST(ComboBox, FitsTheDropDownToTheWidestItem) {
  // The widest item is rounded up and 8 are added: 151.2 gives 152 + 8 = 160. A control that is
  // already wider keeps its own width.
  EXPECT_EQ(DropDownFitWidth(151.2, 100), 160);
  EXPECT_EQ(DropDownFitWidth(151.2, 200), 200);
  EXPECT_EQ(DropDownFitWidth(0, 120), 120);
}

TEST(ComboBox, ShowsTenThousandItemsInAListWideEnough) {
  TOVTComboBox combo;
  combo.resize(60, 24);
  EXPECT_TRUE(combo.DropDownFit());
  QStringList items;
  for (int i = 0; i < 10000; ++i) {
    items << QStringLiteral("Item %1").arg(i);
  }
  items << QStringLiteral("A considerably longer item than the control is wide");
  combo.addItems(items);
  combo.show();
  combo.showPopup();
  // Not an exact match, because the popup may be wider than the fitted width, for instance by its
  // frame.
  EXPECT_GE(combo.view()->window()->width(), static_cast<int>(std::ceil(combo.WidestItemWidth())) + 8);
  combo.hidePopup();
}

TEST(ComboBox, AnEmptyListKeepsTheInheritedSize) {
  TOVTComboBox combo;
  combo.show();
  // With no items the popup still has to open and close without trouble, and the widest item
  // counts as 0.
  combo.showPopup();
  combo.hidePopup();
  EXPECT_EQ(combo.WidestItemWidth(), 0);
}

TEST(ComboTrackBar, TrimsTrailingZeros) {
  // Zeros go only after a separator, so 100 stays whole. When no decimals remain the separator
  // goes too, as in 3.00 to 3.
  const std::pair<const char*, const char*> cases[] = {
      {"12.50", "12.5"}, {"3.00", "3"}, {"10", "10"}, {"0.00", "0"}, {"100", "100"}, {"", ""}, {"1.05", "1.05"},
  };
  for (const auto& [text, trimmed] : cases) {
    EXPECT_EQ(TrimValueText(QString::fromLatin1(text), u'.'), QString::fromLatin1(trimmed)) << text;
  }
  EXPECT_EQ(TrimValueText("12,50", u','), "12,5");
}

class ComboTrackBarFixture : public testing::Test {
protected:
  void SetUp() override {
    // The C locale makes the decimal separator a point, which the expected texts rely on. It is
    // set before the bar is created.
    QLocale::setDefault(QLocale::c());
    FWindow.resize(400, 100);
    FBar = new TOVTComboTrackBar(&FWindow);
    FOther = new QLineEdit(&FWindow);
    FOther->move(0, 50);
    FWindow.show();
    // Only an active window hands out keyboard focus. Without this, moving the focus between the
    // edits might not reach them.
    QApplication::setActiveWindow(&FWindow);
  }

  QWidget FWindow;
  TOVTComboTrackBar* FBar = nullptr;
  QLineEdit* FOther = nullptr;
};

TEST_F(ComboTrackBarFixture, ShowsTrimmedTextWhenFocusLeaves) {
  FBar->SetValue(12.5);
  // A value set from code is shown with two decimals. The trimming waits until the focus leaves or
  // TrimValueText is called.
  EXPECT_EQ(FBar->Text(), "12.50");
  FBar->Edit()->setFocus();
  FOther->setFocus();
  EXPECT_EQ(FBar->Text(), "12.5");
  FBar->SetValue(3);
  FBar->TrimValueText();
  EXPECT_EQ(FBar->Text(), "3");
}

TEST_F(ComboTrackBarFixture, DropsDownAFixedSizeWhateverItsWidth) {
  QSignalSpy shown(FBar, &TOVTComboTrackBar::dropDownShown);
  QSignalSpy hidden(FBar, &TOVTComboTrackBar::dropDownHidden);
  for (const int width : {60, 300}) {
    FBar->resize(width, 22);
    FBar->DropDown();
    ASSERT_TRUE(FBar->IsDroppedDown());
    EXPECT_EQ(FBar->DropDownPopup()->size(), QSize(130, 30));
    // A second call closes the popup again, so each width yields one shown and one hidden signal.
    FBar->DropDown();
    EXPECT_FALSE(FBar->IsDroppedDown());
  }
  EXPECT_EQ(shown.count(), 2);
  EXPECT_EQ(hidden.count(), 2);
  EXPECT_EQ(shown.front().front().value<QWidget*>(), FBar->DropDownPopup());
}

TEST_F(ComboTrackBarFixture, TheSliderMovesTheValueWithinTheRange) {
  FBar->SetRange(0, 10);
  FBar->SetFrequency(0.5);
  FBar->DropDown();
  // The slider counts steps of the frequency: position 5 is 5 × 0.5 = 2.5. The value 1000 is
  // limited to 10, which is position 10 / 0.5 = 20.
  FBar->DropDownSlider()->setValue(5);
  EXPECT_EQ(FBar->Value(), 2.5);
  FBar->SetValue(1000);
  EXPECT_EQ(FBar->Value(), 10);
  EXPECT_EQ(FBar->DropDownSlider()->value(), 20);
  FBar->SetReadOnly(true);
  // The popup is still open from before, so the first call closes it and the second opens it with
  // the read-only state applied.
  FBar->DropDown();
  FBar->DropDown();
  EXPECT_FALSE(FBar->DropDownSlider()->isEnabled());
}

TEST_F(ComboTrackBarFixture, TypedTextIsReadAndBadTextRestored) {
  FBar->Edit()->setText("42.25");
  // setText does not signal the end of editing, so the signal is emitted by hand to have the text
  // read.
  emit FBar->Edit()->editingFinished();
  EXPECT_EQ(FBar->Value(), 42.25);
  FBar->Edit()->setText("nonsense");
  emit FBar->Edit()->editingFinished();
  EXPECT_EQ(FBar->Value(), 42.25);
  EXPECT_EQ(FBar->Text(), "42.25");
}

TEST(Label, ScrubsATrackBar) {
  QWidget window;
  TOVTLabel label("Size", &window);
  label.resize(100, 20);
  QSlider slider(Qt::Horizontal, &window);
  slider.setRange(0, 1000);
  label.SetScrubControl(&slider);
  ASSERT_EQ(label.ScrubControl(), &slider);
  struct TCase { double Distance; Qt::KeyboardModifiers Modifiers; int Expected; };
  // One pixel is one unit, and Shift makes it ten: 40 + 15 = 55 and 40 + 150 = 190. Dragging left
  // by 2.6 gives 37.4, which the slider holds as 37.
  for (const TCase& c : {TCase{15, Qt::NoModifier, 55}, TCase{15, Qt::ShiftModifier, 190}, TCase{-2.6, Qt::NoModifier, 37}}) {
    slider.setValue(40);
    Scrub(label, c.Distance, c.Modifiers);
    EXPECT_EQ(slider.value(), c.Expected) << c.Distance;
  }
  // An integer control rounds: 7 - 2.6 = 4.4 gives 4.
  slider.setValue(7);
  Scrub(label, -2.6);
  EXPECT_EQ(slider.value(), 4);
}

TEST(Label, ScrubsAComboTrackBarWithoutRounding) {
  TOVTLabel label("Opacity");
  TOVTComboTrackBar bar;
  bar.SetValue(7);
  label.SetScrubControl(&bar);
  Scrub(label, -2.6);
  // This bar holds real numbers, so 7 - 2.6 stays 4.4. The tolerance absorbs floating-point error.
  EXPECT_NEAR(bar.Value(), 4.4, 1e-9);
}

TEST(Label, IgnoresUnsupportedControlsAndSurvivesADeletedOne) {
  TOVTLabel label("Size");
  QSlider first;
  label.SetScrubControl(&first);
  TOVTEdit edit;
  label.SetScrubControl(&edit);
  // An unsupported control is refused and leaves the earlier one tied; it does not clear it.
  EXPECT_EQ(label.ScrubControl(), &first);

  auto* doomed = new QSlider;
  label.SetScrubControl(doomed);
  SendMouseAtX(&label, QEvent::MouseButtonPress, 10);
  // Deleted in the middle of a drag. The move that follows must find no control instead of using a
  // dangling pointer.
  delete doomed;
  SendMouseAtX(&label, QEvent::MouseMove, 30);
  SendMouseAtX(&label, QEvent::MouseButtonRelease, 30);
  EXPECT_EQ(label.ScrubControl(), nullptr);
  EXPECT_FALSE(label.CanScrub());
}

TEST(Label, ScrubsOnlyWithTheLeftButtonWhileEnabled) {
  TOVTLabel label("Size");
  QSlider slider;
  slider.setRange(0, 100);
  slider.setValue(40);
  label.SetScrubControl(&slider);
  SendMouseAtX(&label, QEvent::MouseButtonPress, 10, Qt::NoModifier, Qt::RightButton);
  // This move reports the left button as held, but the drag never began, because the press came
  // from the right button.
  SendMouseAtX(&label, QEvent::MouseMove, 20);
  EXPECT_EQ(slider.value(), 40);
  SetScrubEnabled(false);
  Scrub(label, 10);
  EXPECT_EQ(slider.value(), 40);
  // The switch is global, so leaving it off would stop scrubbing in tests that run later.
  SetScrubEnabled(true);
}

TEST(Label, AutoWidthFollowsTheText) {
  QWidget window;
  TOVTLabel label("W", &window);
  label.resize(5, 20);
  label.SetAutoWidth(true);
  const int narrow = label.width();
  label.setText("Two words");
  // Rounded up, since a width cut to whole pixels could clip the last letter.
  const int expected = static_cast<int>(std::ceil(QFontMetricsF(label.font()).horizontalAdvance("Two words")));
  EXPECT_EQ(label.width(), expected);
  EXPECT_GT(label.width(), narrow);
  label.SetAutoWidth(false);
  label.resize(40, 20);
  label.setText("A much longer caption than before");
  // With automatic width off, a longer caption leaves the width set by hand alone.
  EXPECT_EQ(label.width(), 40);
}

TEST(CheckBox, AutoWidthFitsIndicatorAndCaption) {
  QWidget window;
  TOVTCheckBox box("Show", &window);
  box.SetAutoWidth(true);
  const int before = box.width();
  box.setText("Show the whole caption");
  EXPECT_GT(box.width(), before);
  EXPECT_EQ(box.width(), box.sizeHint().width());
}

TEST(SpeedButton, StaysPressedWhenItMovesToAnotherWindow) {
  QWidget palette, floating;
  auto* button = new TOVTSpeedButton(&palette);
  button->SetPressed(true);
  auto* transparent = new TOVTTransparentSpeedButton(&palette);
  transparent->SetPressed(true);
  // A new parent moves the button to another window, and the pressed state has to come along. The
  // last step checks the released state the same way.
  button->setParent(&floating);
  transparent->setParent(&floating);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_TRUE(transparent->IsPressed());
  button->SetPressed(false);
  button->setParent(&palette);
  EXPECT_FALSE(button->IsPressed());
}

TEST(TransparentSpeedButton, PaintsThePressedColours) {
  SetStyleType(TOVTFMXStyleType::Light);
  TOVTTransparentSpeedButton button;
  button.resize(24, 24);
  // Makes sure the released button does not show the pressed colour already, or the check after
  // SetPressed would prove nothing.
  EXPECT_NE(button.grab().toImage().pixel(12, 12), ThemeColor(2));
  button.SetPressed(true);
  const QImage pressed = button.grab().toImage();
  EXPECT_EQ(pressed.pixel(12, 12), ThemeColor(2));
  // Column 0 is the border, which has its own colour apart from the fill in the middle.
  EXPECT_EQ(pressed.pixel(0, 12), ThemeColor(3));
}
