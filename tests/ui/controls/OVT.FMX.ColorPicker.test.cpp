// The colour picker, colour track bars, colour panel, reset button and selector.

#include "ui/controls/OVT.FMX.ColorHueBar.h"
#include "ui/controls/OVT.FMX.ColorPanel.h"
#include "ui/controls/OVT.FMX.ColorPicker.h"
#include "ui/controls/OVT.FMX.ColorResetButton.h"
#include "ui/controls/OVT.FMX.ColorSelector.h"
#include "ui/controls/OVT.FMX.ColorSpaces.h"
#include "ui/controls/OVT.FMX.ColorTrackBarEdit.h"
#include "ui/controls/OVT.FMX.ColorWheel.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include "tests/support/OVT.FMX.TestInput.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

// HSV channels are truncated, so a colour may come back one step lower.
void ExpectNearColor(QRgb actual, QRgb expected) {
  // Each channel may differ by one step, so 0x33 passes as 0x32. Alpha is not compared here; a
  // test that cares about it has to check the whole colour itself.
  EXPECT_NEAR(qRed(actual), qRed(expected), 1);
  EXPECT_NEAR(qGreen(actual), qGreen(expected), 1);
  EXPECT_NEAR(qBlue(actual), qBlue(expected), 1);
}

} // namespace

// The wheel keeps its colour as truncated HSV, so it is compared loosely, while the quad must give
// back the exact value. The switch of style has to carry the value over to the quad and its hue
// bar without counting as a change.
TEST(ColorPicker, ValueMovesTheVisiblePartsAndFiresOnce) {
  TOVTColorPicker picker;
  int changes = 0;
  picker.OnChanged = [&](QWidget*) { ++changes; };
  picker.SetValue(0xFF3366CC);
  EXPECT_EQ(changes, 1);
  ExpectNearColor(picker.WheelSelector()->Color(), 0xFF3366CC);
  picker.SetStyle(TOVTColorPickerStyle::Quad);
  EXPECT_EQ(picker.QuadSelector()->Color(), 0xFF3366CCu);
  // The hue bar holds the HSL hue as a fraction of a turn. For 0xFF3366CC that is (4 + (51 - 102)
  // / 153) / 6, about 0.611.
  EXPECT_FLOAT_EQ(picker.QuadTrackbar()->Value(), ColorToHSL(0xFF3366CC).H);
  EXPECT_EQ(changes, 1);
}

TEST(ColorPicker, TheHueBarTurnsTheQuadAndIsNotSetBack) {
  TOVTColorPicker picker;
  picker.SetStyle(TOVTColorPickerStyle::Quad);
  picker.SetValue(HSLToColor(0.1f, 0.8f, 0.4f));
  // The handler goes in after the starting colour, so the count covers the hue bar's move alone.
  int changes = 0;
  picker.OnChanged = [&](QWidget*) { ++changes; };
  // The quad takes the hue as it stands, and the picker's value then comes from the quad. Hue must
  // not travel back to the bar through the colour: at 0.6, 0.8 and 0.4 the colour rounds to (20,
  // 86, 184), whose own hue is about 0.5996, and the bar would slip under the user's hand.
  picker.QuadTrackbar()->SetValue(0.6f);
  EXPECT_FLOAT_EQ(picker.QuadSelector()->Hue(), 0.6f);
  EXPECT_EQ(picker.Value(), picker.QuadSelector()->Color());
  EXPECT_FLOAT_EQ(picker.QuadTrackbar()->Value(), 0.6f);
  EXPECT_EQ(changes, 1);
}

TEST(ColorPicker, HueBarPreviewsAtTheQuadsSaturationAndLightness) {
  TOVTColorPicker picker;
  picker.SetStyle(TOVTColorPickerStyle::Quad);
  picker.SetValue(HSLToColor(0.1f, 0.8f, 0.4f));
  std::vector<QRgb> previews;
  picker.OnPreview = [&](QWidget*, QRgb color) { previews.push_back(color); };
  // Calling the bar's handler directly stands in for a hover. The picker hooks itself into this
  // handler, so a test that assigned its own here would cut the link. The -1 says that the pointer
  // has left, and the picker passes it on as colour 0.
  picker.QuadTrackbar()->OnPreview(picker.QuadTrackbar(), 0.5f);
  picker.QuadTrackbar()->OnPreview(picker.QuadTrackbar(), -1);
  // Saturation and lightness are read back from the quad, as a colour stored in 8-bit channels
  // need not return exactly 0.8 and 0.4.
  const TOVTColorQuad& quad = *picker.QuadSelector();
  EXPECT_EQ(previews, (std::vector<QRgb>{HSLToColor(0.5f, quad.Sat(), quad.Lum()), 0}));
}

TEST(ColorTrackBar, WritesTheChannelItShows) {
  TOVTColorTrackBar track;
  track.SetChannel(TOVTColorTrackBarChannel::Green);
  track.SetColor(0xFF204060);
  EXPECT_EQ(track.value(), 0x40);
  // 200 is 0xC8 and replaces the green byte alone; alpha, red and blue stay as SetColor left them.
  track.setValue(200);
  EXPECT_EQ(track.Color(), 0xFF20C860u);
  // A value above the channel's range is clamped, not wrapped: 999 becomes 0xFF and does not spill
  // into the neighbouring byte. Alpha stays 0x80.
  EXPECT_EQ(ColorWithChannel(0x80112233, TOVTColorTrackBarChannel::Blue, 999), 0x801122FFu);
  EXPECT_EQ(ColorChannel(0x80112233, TOVTColorTrackBarChannel::Red), 0x11);
}

// No channel is set, so this also relies on red being the default: the gradient is measured in
// red, and full red is what sends the thumb to the far end.
TEST(ColorTrackBar, AVerticalTrackRunsFromTheMinimumAtTheTop) {
  TOVTColorTrackBar track;
  track.SetOrientation(Qt::Vertical);
  track.resize(14, 130);
  track.SetColor(0xFF000000);
  const QImage top = track.grab().toImage();
  // The thumb at the top; the track's colour grows from black downwards.
  const QRgb thumbFill = ThemeColor(6);
  EXPECT_EQ(top.pixel(7, 8), thumbFill);
  EXPECT_NE(top.pixel(7, 120), thumbFill);
  // Both rows lie clear of the thumb at the top. They are 90 of 130 pixels apart, which is roughly
  // 176 of the 255 steps, so a limit of 150 leaves room for the track's ends.
  const int upper = qRed(top.pixel(7, 20));
  const int lower = qRed(top.pixel(7, 110));
  EXPECT_LT(upper, lower);
  EXPECT_GT(lower - upper, 150);
  track.SetColor(0xFFFF0000);
  const QImage bottom = track.grab().toImage();
  // Row 122 mirrors row 8 in a height of 130, so the same thumb is looked for at the other end.
  EXPECT_EQ(bottom.pixel(7, 122), thumbFill);
  EXPECT_NE(bottom.pixel(7, 8), thumbFill);
}

TEST(ColorTrackBarEdit, FollowsItsColourTrack) {
  TOVTColorTrackBarEdit edit;
  EXPECT_EQ(edit.MaxValue(), 255);
  edit.SetChannel(TOVTColorTrackBarChannel::Green);
  edit.SetColor(0xFF204060);
  EXPECT_EQ(edit.Value(), 0x40);
  // The change starts at the inner track bar and must reach both the edit's colour and its text,
  // which shows the channel in decimal.
  edit.TrackBar()->setValue(200);
  EXPECT_EQ(edit.Color(), 0xFF20C860u);
  EXPECT_EQ(edit.Edit()->text(), "200");
}

TEST(ColorPanel, MarginsFollowTheBorder) {
  TOVTColorPanel panel;
  EXPECT_EQ(panel.size(), QSize(23, 22));
  EXPECT_EQ(panel.SwatchMargin(), 1);
  panel.SetSingleBorder(false);
  // Without the single border a second one-pixel ring surrounds the swatch. The swatch therefore
  // starts at (2, 2), and the inner ring at (1, 1) is white.
  EXPECT_EQ(panel.SwatchMargin(), 2);
  panel.SetValue(0xFF0000FF);
  EXPECT_EQ(Grab(panel).pixel(2, 2), 0xFF0000FFu);
  EXPECT_EQ(Grab(panel).pixel(1, 1), 0xFFFFFFFFu);
}

TEST(ColorResetButton, PlacesTwoSquares) {
  // Each square is 14 of the 20 pixels. The background one is shifted by 6, so it ends at the
  // lower right corner and overlaps the other by 8 pixels each way.
  const TOVTColorResetSquares squares = ColorResetSquares(QSize(20, 20));
  EXPECT_EQ(squares.Foreground, QRect(0, 0, 14, 14));
  EXPECT_EQ(squares.Background, QRect(6, 6, 14, 14));
}

TEST(ColorSelector, LaysOutA41Selector) {
  // The panels are 27 pixels wide and overlap, the foreground one starting at 41 - 27 = 14. The
  // two free corners are 14 pixels wide and hold the 11-pixel buttons.
  const TOVTColorSelectorLayout layout = ColorSelectorLayout(QSize(41, 41));
  EXPECT_EQ(layout.Foreground, QRect(14, 14, 27, 27));
  EXPECT_EQ(layout.Background, QRect(0, 0, 27, 27));
  EXPECT_EQ(layout.Swap, QRect(1, 29, 11, 11));
  EXPECT_EQ(layout.Reset, QRect(29, 1, 11, 11));
  // An empty selector must give empty parts, not the negative sizes that plain subtraction would
  // produce.
  EXPECT_EQ(ColorSelectorLayout(QSize(0, 0)).Swap.size(), QSize(0, 0));
}

TEST(ColorSelector, ClicksSelectAndReportInOrder) {
  TOVTColorSelector selector;
  std::vector<QString> told;
  selector.OnSelectedChanged = [&](QWidget*) { told.push_back("selected"); };
  selector.OnBackgroundClick = [&](QWidget*) { told.push_back("background"); };
  selector.OnForegroundClick = [&](QWidget*) { told.push_back("foreground"); };
  selector.OnSwapClick = [&](QWidget*) { told.push_back("swap"); };
  selector.OnResetClick = [&](QWidget*) { told.push_back("reset"); };
  // Selection changes before the click is reported, so a click handler already sees the new
  // selection.
  QTest::mouseClick(selector.BackgroundPanel(), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(selector.Selected(), TOVTColorSelectorSelected::Background);
  EXPECT_TRUE(selector.BackgroundPanel()->Selected());
  EXPECT_FALSE(selector.ForegroundPanel()->Selected());
  QTest::mouseClick(selector.SwapButton(), Qt::LeftButton, {}, QPoint(5, 5));
  // The reset comes after the swap, so white over black is the result whatever the swap exchanged.
  QTest::mouseClick(selector.ResetButton(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(told, (std::vector<QString>{"selected", "background", "swap", "reset"}));
  EXPECT_EQ(selector.ForegroundColor(), 0xFFFFFFFFu);
  EXPECT_EQ(selector.BackgroundColor(), 0xFF000000u);
  // Swap and reset leave the selection on the background, which is why this colour lands there.
  selector.SetSelectedColor(0xFF123456);
  EXPECT_EQ(selector.BackgroundColor(), 0xFF123456u);
  selector.SetOptions(static_cast<uint8_t>(TOVTColorSelectorOption::ResetBtn));
  // The selector is never shown, so isVisible would be false for both buttons; isHidden tells the
  // one that was hidden on purpose.
  EXPECT_TRUE(selector.SwapButton()->isHidden());
  told.clear();
  // QTest delivers the click to the widget it is given, hidden or not, so the silence has to come
  // from the selector itself.
  QTest::mouseClick(selector.SwapButton(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(told.empty());
}

TEST(ColorControls, PickerPanelsAndSelectorPaintAtEverySizeAndAlpha) {
  // Fresh controls for each size keep state from one size out of the next. The colours set here
  // have zero alpha, and at 0 by 0 the grab is a null image whose size still compares equal.
  for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(41, 41)}) {
    TOVTColorPicker picker;
    picker.SetValue(0x00000000);
    TOVTColorPanel panel;
    panel.SetValue(0x00FF0000);
    TOVTColorSelector selector;
    selector.SetForegroundColor(0);
    TOVTColorResetButton reset;
    TOVTColorTrackBarEdit edit;
    for (QWidget* widget : {static_cast<QWidget*>(&picker), static_cast<QWidget*>(&panel),
                            static_cast<QWidget*>(&selector), static_cast<QWidget*>(&reset),
                            static_cast<QWidget*>(&edit)}) {
      widget->resize(size);
      EXPECT_EQ(Grab(*widget).size(), size);
    }
  }
}
