// The track-bar edit: range rules, the numeric box's keys, wheel and confirmation.

#include "ui/controls/OVT.FMX.TrackBarEdit.h"

#include "tests/support/OVT.FMX.TestInput.h"
#include "ui/controls/OVT.FMX.Labl.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include <climits>

namespace {

// Checks the number box with its slider, first the range rules as plain functions, then the
// control under keys, wheel and slider. The fixture counts change reports; tests that first set a
// value put the counter back to 0, so that only the step under test counts. Type sends keys
// without confirming them, and Confirm presses Return, after which the tests read the value and
// the text.
struct TTrackBarEditFixture : testing::Test {
  TOVTTrackBarEdit Control;
  int Changes = 0;

  TTrackBarEditFixture() {
    Control.OnChange = [this](QWidget* sender) {
      EXPECT_EQ(sender, &Control);
      ++Changes;
    };
  }

  // Empties the box first, so the keys replace the old text. Unlike setText, key clicks pass
  // through the key filter and the length limit.
  void Type(const QString& text) {
    Control.Edit()->clear();
    QTest::keyClicks(Control.Edit(), text);
  }
  void Confirm() { QTest::keyClick(Control.Edit(), Qt::Key_Return); }
  // The delta is in eighths of a degree, so 120 is one notch of a common wheel. The event goes
  // straight to the box, wherever the cursor is.
  void Wheel(int delta) {
    QWheelEvent event(QPointF(3, 3), Control.Edit()->mapToGlobal(QPointF(3, 3)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Control.Edit(), &event);
  }
};

} // namespace

TEST(TrackBarEditRules, MaxLengthCountsDigitsAndSign) {
  const struct {
    int64_t Min, Max;
    // A negative minimum adds one place for the sign, so -100..100 needs 3 + 1 = 4. Digits stop at
    // 6: 1000000 still gives 6, and the full integer range gives 6 + 1 = 7.
    int Length;
  } cases[] = {{0, 100, 3}, {-100, 100, 4}, {0, 9, 1}, {0, 99999, 5}, {0, 1000000, 6}, {INT_MIN, INT_MAX, 7}, {-5, 0, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(TrackBarEditMaxLength(c.Min, c.Max), c.Length) << c.Min << ".." << c.Max;
  }
}

TEST(TrackBarEditRules, RangeEndsStayApartAtTheIntegerLimits) {
  // A minimum at or above the maximum drops to one below it: 200 against 100 gives 99. The maximum
  // mirrors this with one above the minimum.
  EXPECT_EQ(TrackBarEditMinimumFor(200, 100), 99);
  EXPECT_EQ(TrackBarEditMinimumFor(INT_MAX, INT_MAX), INT_MAX - 1);
  EXPECT_EQ(TrackBarEditMaximumFor(INT_MIN, INT_MIN), INT_MIN + 1);
  // The arguments are 64 bits wide, so a value beyond INT_MAX arrives intact and is then limited.
  EXPECT_EQ(TrackBarEditMaximumFor(int64_t{INT_MAX} + 5, 0), INT_MAX);
  EXPECT_EQ(TrackBarEditMinimumFor(-7, 100), -7);
}

TEST_F(TTrackBarEditFixture, StartsAsAPanelExpects) {
  EXPECT_EQ(Control.MinValue(), 0);
  EXPECT_EQ(Control.MaxValue(), 100);
  // The value starts at 1 and not at the minimum.
  EXPECT_EQ(Control.Value(), 1);
  EXPECT_EQ(Control.Edit()->text(), "1");
  EXPECT_EQ(Control.Edit()->maxLength(), 3);
  EXPECT_EQ(Control.size(), QSize(100, 22));
}

TEST_F(TTrackBarEditFixture, ClampsATypedValueAndShowsIt) {
  Type("150");
  Confirm();
  EXPECT_EQ(Control.Value(), 100);
  EXPECT_EQ(Control.Edit()->text(), "100");
  EXPECT_EQ(Control.TrackBar()->value(), 100);
  EXPECT_EQ(Changes, 1);
  // Typed beyond the range again, while the value already stands at its end.
  Type("999");
  Confirm();
  EXPECT_EQ(Control.Edit()->text(), "100");
  EXPECT_EQ(Changes, 1);
}

TEST_F(TTrackBarEditFixture, LettersAndSignsNeverAppear) {
  // In the default range, which starts at 0, the minus is dropped like the letters, and only 4 and
  // 2 get through.
  Type("4a-b2");
  EXPECT_EQ(Control.Edit()->text(), "42");
  Confirm();
  EXPECT_EQ(Control.Value(), 42);
}

TEST_F(TTrackBarEditFixture, AnEmptyTextIsIgnoredAndAPastedWordRestored) {
  Control.SetValue(30);
  Changes = 0;
  Control.Edit()->clear();
  Confirm();
  EXPECT_EQ(Control.Value(), 30);
  EXPECT_EQ(Changes, 0);
  // Pasting goes around the key filter; the confirmation puts the value back.
  Control.Edit()->setText("12x");
  Confirm();
  EXPECT_EQ(Control.Value(), 30);
  EXPECT_EQ(Control.Edit()->text(), "30");
  EXPECT_EQ(Changes, 0);
}

TEST_F(TTrackBarEditFixture, StepKeysAndWheel) {
  // Page keys step by 10 and arrow keys by 1, within the range: 95 + 10 stops at 100, and 5 - 10
  // stops at 0.
  const struct {
    int Start;
    Qt::Key Key;
    int Expected;
  } cases[] = {{95, Qt::Key_PageUp, 100}, {50, Qt::Key_PageDown, 40}, {5, Qt::Key_PageDown, 0},
               {50, Qt::Key_Up, 51},      {50, Qt::Key_Down, 49}};
  for (const auto& c : cases) {
    Control.SetValue(c.Start);
    QTest::keyClick(Control.Edit(), c.Key);
    EXPECT_EQ(Control.Value(), c.Expected) << c.Start << " key " << c.Key;
  }
  Control.SetValue(50);
  Wheel(120);
  EXPECT_EQ(Control.Value(), 51);
  Wheel(-120);
  Wheel(-120);
  EXPECT_EQ(Control.Value(), 49);
  // A delta of 0 has no direction and must not count as a step down.
  Wheel(0);
  EXPECT_EQ(Control.Value(), 49);
}

TEST_F(TTrackBarEditFixture, DownAtTheMinimumFiresNothing) {
  Control.SetValue(0);
  Changes = 0;
  QTest::keyClick(Control.Edit(), Qt::Key_Down);
  EXPECT_EQ(Control.Value(), 0);
  EXPECT_EQ(Changes, 0);
}

TEST_F(TTrackBarEditFixture, AMinimumAboveTheMaximumPullsTheValueAlong) {
  Control.SetValue(50);
  Changes = 0;
  // 200 lies above the maximum of 100, so the minimum becomes 99. The value 50 is then out of
  // range and moves up to 99, with one report.
  Control.SetMinValue(200);
  EXPECT_EQ(Control.MinValue(), 99);
  EXPECT_EQ(Control.Value(), 99);
  EXPECT_EQ(Control.Edit()->text(), "99");
  EXPECT_EQ(Changes, 1);
  Control.SetMinValue(-100);
  EXPECT_EQ(Control.Edit()->maxLength(), 4);
  // The maximum cannot go below the minimum of -100, so it stops at -99 and takes the value from
  // 99 down with it.
  Control.SetMaxValue(INT_MIN);
  EXPECT_EQ(Control.MaxValue(), -99);
  EXPECT_EQ(Control.Value(), -99);
}

TEST_F(TTrackBarEditFixture, TheTrackDrivesTheValue) {
  Control.TrackBar()->setValue(64);
  EXPECT_EQ(Control.Value(), 64);
  EXPECT_EQ(Control.Edit()->text(), "64");
  // Value, text and slider update one another, yet one move of the slider gives one report.
  EXPECT_EQ(Changes, 1);
}

TEST_F(TTrackBarEditFixture, EditWidthHasAFloor) {
  Control.SetEditWidth(3);
  EXPECT_EQ(Control.EditWidth(), 8);
  EXPECT_EQ(Control.Edit()->width(), 8);
}

TEST_F(TTrackBarEditFixture, AReadOnlyBoxBeepsAndKeepsTheValue) {
  int beeps = 0;
  // The beep is shared by the whole program and this one refers to a local counter, so it must be
  // replaced before the test ends.
  SetTrackBarEditBeep([&beeps] { ++beeps; });
  Control.Edit()->setReadOnly(true);
  QTest::keyClick(Control.Edit(), Qt::Key_Up);
  QTest::keyClick(Control.Edit(), Qt::Key_PageDown);
  Wheel(120);
  // Two keys and one wheel step were refused, each with its own beep.
  EXPECT_EQ(beeps, 3);
  EXPECT_EQ(Control.Value(), 1);
  SetTrackBarEditBeep([] { QApplication::beep(); });
}

TEST_F(TTrackBarEditFixture, ALabelScrubsIt) {
  TOVTLabel label("Size");
  label.SetScrubControl(&Control);
  ASSERT_TRUE(label.CanScrub());
  // The scrub value is a real number, but this control holds integers: 41.5 becomes 42.
  Control.SetScrubValue(41.5);
  EXPECT_EQ(Control.Value(), 42);
  EXPECT_EQ(Control.ScrubValue(), 42);
}

TEST(TrackBarEditPaint, PaintsAtEverySize) {
  // The first two sizes leave no room for the box and the track, so the painting has to cope with
  // empty areas.
  for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(100, 22)}) {
    TOVTTrackBarEdit control;
    control.resize(size);
    EXPECT_EQ(Grab(control).size(), size);
  }
}
