/*
 * Follows an icon from its source value to the screen. GetPathData gives the path string for a
 * source, ParsePathData turns the string into a path, and TOVTDefaultPath holds that path, fits it
 * into a rectangle and paints it. The tests compare strings and parsed paths first, then rendered
 * pixels. The glyph tests add a colour for each kind of message, which wins over the fill colour
 * until style colours are turned off.
 */
#include "ui/controls/OVT.FMX.DefaultPath.h"

#include "ui/controls/OVT.FMX.Glyph.h"
#include "ui/controls/OVT.FMX.PathData.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <gtest/gtest.h>

#include <QImage>

TEST(DefaultPath, HoldsTheFixedPathStringsExactly) {
  // Strings are compared character by character, so the long decimals have to stay as written:
  // 35.7 in place of 35.7000007629395 would fail here although the drawn shape would look the
  // same.
  const QString scrollDown =
      "M35.7000007629395,58.6500015258789 L0,94.3499984741211 L153,247.350006103516 L306,94.3500061035156 "
      "L270.299987792969,58.6500053405762 L152.999984741211,175.950012207031 Z";
  const QString scrollRight =
      "M175.949996948242,153 L58.6500015258789,270.299987792969 L94.3499984741211,306 L247.350006103516,153 "
      "L94.3499984741211,0 L58.6500015258789,35.7000007629395 Z";
  const std::pair<TOVTPathSource, QString> cases[] = {
      {TOVTPathSource::Checkmark,
       "M11.9409999847412,17.4860000610352 L26.3050003051758,3.12299990653992 L32,8.81799983978271 "
       "L11.9409999847412,28.8770008087158 L0,16.9349994659424 L5.69500017166138,11.2399997711182 Z"},
      {TOVTPathSource::DropDown, scrollDown},
      {TOVTPathSource::ScrollDown, scrollDown},
      {TOVTPathSource::Collapse, scrollDown},
      {TOVTPathSource::Close,
       "M-5,15 L15,-5 L50,30 L85,-5 L105,15 L70,50 L105,90 L85,110 C45.2179985046387,70.2180023193359 "
       "63.3330001831055,88.3330001831055 50,75 L15,110 L-5,90 L30,55 L-5,15 Z"},
      {TOVTPathSource::Expand, scrollRight},
      {TOVTPathSource::ScrollRight, scrollRight},
      {TOVTPathSource::PopupDropDown,
       "M414.139007568359,188.912002563477 L414.139007568359,552.556030273438 L39.6870002746582,552.556030273438 "
       "L414.139007568359,188.912002563477 Z"},
      {TOVTPathSource::ScrollLeft,
       "M211.649993896484,306 L247.350006103516,270.299987792969 L130.050003051758,153 "
       "L247.350006103516,35.7000007629395 L211.649993896484,0 L58.6500015258789,153 Z"},
      {TOVTPathSource::ScrollUp,
       "M35.7000007629395,247.350006103516 L153,130.050003051758 L270.299987792969,247.350006103516 "
       "L306,211.649993896484 L153,58.6500015258789 L0,211.649993896484 Z"},
      {TOVTPathSource::Menu,
       "M 6 9 A 2.0002 2.0002 0 1 0 6 13 L 42 13 A 2.0002 2.0002 0 1 0 42 9 L 6 9 z M 6 22 A 2.0002 2.0002 0 1 "
       "0 6 26 L 42 26 A 2.0002 2.0002 0 1 0 42 22 L 6 22 z M 6 35 A 2.0002 2.0002 0 1 0 6 39 L 42 39 A 2.0002 "
       "2.0002 0 1 0 42 35 L 6 35 z"},
  };
  for (const auto& [source, data] : cases) {
    // The source is streamed as a number so that a failure tells which row it came from.
    EXPECT_EQ(GetPathData(source), data) << int(source);
  }
}

TEST(DefaultPath, EveryIconParsesWithinItsBox) {
  // Counting from 0 to Menu relies on the enumeration having no gaps in that range; a value placed
  // after Menu is not reached by this loop.
  for (int i = 0; i <= static_cast<int>(TOVTPathSource::Menu); ++i) {
    TOVTDefaultPath icon;
    icon.SetSource(static_cast<TOVTPathSource>(i));
    EXPECT_FALSE(icon.Path().isEmpty()) << i;
  }
  // The message icons share the disc of radius 20 at (24,24).
  TOVTDefaultPath error;
  error.SetSource(TOVTPathSource::Error);
  const QRectF disc = error.Path().boundingRect();
  // 24 - 20 puts the left edge at 4 and 24 + 20 the bottom at 44. The tolerance takes up rounding
  // in the curves of the parsed path.
  EXPECT_NEAR(disc.left(), 4, 1e-3);
  EXPECT_NEAR(disc.bottom(), 44, 1e-3);
}

// Icons share their parsed paths: each one must still be exactly its own data, also the second
// time a source is used and for a value outside the enumeration.
TEST(DefaultPath, EveryIconHoldsThePathOfItsData) {
  // A new icon is made in each pass, so whatever is shared has to live outside the control. The
  // second round compares again after every source in the range was used once, which would reveal
  // a path kept under the wrong source or altered by a later icon.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i <= static_cast<int>(TOVTPathSource::Menu); ++i) {
      const auto source = static_cast<TOVTPathSource>(i);
      TOVTDefaultPath icon;
      icon.SetSource(source);
      EXPECT_EQ(icon.Path(), ParsePathData(GetPathData(source))) << i;
    }
  }
  TOVTDefaultPath stranger;
  stranger.SetSource(static_cast<TOVTPathSource>(200));
  EXPECT_EQ(stranger.Path(), ParsePathData(GetPathData(TOVTPathSource::Undefined)));
}

TEST(DefaultPath, StartsUndefinedAndSharesTheChevrons) {
  TOVTDefaultPath icon;
  EXPECT_EQ(icon.Source(), TOVTPathSource::Undefined);
  // A number outside the enumeration is answered with the data of Undefined, so casting an integer
  // such as 200 still gives a defined string.
  EXPECT_EQ(GetPathData(static_cast<TOVTPathSource>(200)), GetPathData(TOVTPathSource::Undefined));
  icon.resize(24, 24);
  // One widget at one size is reused for all grabs, so two images can differ only through the
  // path. Each call leaves its source set on the icon, but the returned image is independent of
  // later calls.
  auto draw = [&](TOVTPathSource source) {
    icon.SetSource(source);
    return icon.grab().toImage();
  };
  const QImage scrollDown = draw(TOVTPathSource::ScrollDown);
  EXPECT_EQ(draw(TOVTPathSource::DropDown), scrollDown);
  EXPECT_EQ(draw(TOVTPathSource::Collapse), scrollDown);
  // Backs up the equalities above: if nothing were painted at all, every image would match and
  // they would still hold.
  EXPECT_NE(draw(TOVTPathSource::ScrollUp), scrollDown);
  EXPECT_EQ(draw(TOVTPathSource::Expand), draw(TOVTPathSource::ScrollRight));
}

TEST(DefaultPath, FitsTheChevronUniformlyIntoSixteenByEight) {
  TOVTDefaultPath icon;
  icon.SetSource(TOVTPathSource::ScrollDown);
  // The chevron is 306 wide and about 188.7 high. Height allows the scale 8 / 188.7 = 0.0424 and
  // width 16 / 306 = 0.0523; the smaller one is used for both directions, so the height is filled
  // and the width becomes 306 * 0.0424 = 12.97, centred on x = 8.
  const QRectF placed = icon.PathTransform(QRectF(0, 0, 16, 8)).mapRect(icon.Path().boundingRect());
  EXPECT_NEAR(placed.height(), 8, 1e-6);
  EXPECT_NEAR(placed.width(), 12.97, 0.01);
  EXPECT_NEAR(placed.center().x(), 8, 1e-6);
  EXPECT_NEAR(placed.top(), 0, 1e-6);
}

TEST(DefaultPath, PaintsInThemeColourFiveUnlessGivenAFill) {
  TOVTDefaultPath icon;
  icon.resize(32, 32);
  icon.SetSource(TOVTPathSource::Checkmark);
  EXPECT_EQ(icon.FillColor().rgba(), ThemeColor(5));
  icon.SetFillColor(QColor(Qt::red));
  const QImage image = icon.grab().toImage();
  // The checkmark spans 0 to 32 across and about 3.12 to 28.88 down, so a uniform fit into 32 by
  // 32 keeps its scale. (16,16) then lies in the long arm, whose edges run where x + y is about
  // 29.4 and 40.8. The mask leaves alpha out of the comparison.
  EXPECT_EQ(image.pixel(16, 16) & 0xFFFFFF, 0xFF0000u);
}

TEST(Glyph, KindsHaveTheirColoursAndIcons) {
  TOVTErrorGlyph error;
  TOVTWarningGlyph warning;
  TOVTInformationGlyph information;
  TOVTConfirmationGlyph confirmation;
  EXPECT_EQ(error.GlyphColor(), 0xFFF03A17u);
  EXPECT_EQ(warning.GlyphColor(), 0xFFFFB900u);
  // Information and confirmation share one colour, so only their source tells the two apart.
  EXPECT_EQ(information.GlyphColor(), 0xFF0078D7u);
  EXPECT_EQ(confirmation.GlyphColor(), 0xFF0078D7u);
  EXPECT_EQ(error.Source(), TOVTPathSource::Error);
  EXPECT_EQ(warning.Source(), TOVTPathSource::Warning);
  EXPECT_EQ(information.Source(), TOVTPathSource::Information);
  EXPECT_EQ(confirmation.Source(), TOVTPathSource::Confirmation);
}

TEST(Glyph, StyleColorsKeepsTheKindsColourUnlessTurnedOff) {
  TOVTErrorGlyph glyph;
  glyph.resize(32, 32);
  glyph.SetFillColor(QColor(Qt::green));
  // (6,24) is about 12.8 pixels from the centre of the widget, inside the disc but away from the
  // symbol in its middle, so it shows the glyph's own colour.
  EXPECT_EQ(glyph.grab().toImage().pixel(6, 24), 0xFFF03A17u);
  glyph.SetStyleColors(false);
  // Setting the fill again after the switch keeps the test independent of whether the earlier
  // green was remembered.
  glyph.SetFillColor(QColor(Qt::green));
  EXPECT_EQ(glyph.grab().toImage().pixel(6, 24), 0xFF00FF00u);
}
