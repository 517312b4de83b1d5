#include "tools/Velmira.Tools.Text.Caret.h"

#include "core/base/Core.Exception.h"
#include "document/Core.Layer.TextRenderer.h"
#include "document/Core.Layer.h"
#include "tools/Velmira.Tools.Text.BaseLine.h"
#include "tests/document/vector/Core.Vector.TestFonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// "Test Sans" at 100 pixels: T 60, i 30, m 80, space 25 wide; the block's margin (Offset) is
// Ceil(0.75 x 100) = 75. The layer lies at (100, 50) - (300, 800), so its lines start at
// Ceil(100 + 37.5) = 138 and line 0's baseline is Floor(50 + 75 + 100) = 225.
class TextToolCaret : public testing::Test {
protected:
  void SetUp() override {
    Layer.SetFontName(QStringLiteral("Test Sans"));
    Layer.SetFontSize(100);
    Layer.TextData() = {QStringLiteral("Ti"), QStringLiteral("mm"), QStringLiteral("T")};
    Layer.SetLocation({100, 50, 300, 800});
    Renderer = std::make_unique<TLayerTextRenderer>(Fonts.Engine(), &Layer);
  }
  // The distance from one baseline to the next.
  int32_t Pitch() { return int32_t(std::floor(Renderer->TextHeight(QString()) + float(Renderer->LineSpacing()))); }

  TTestFonts Fonts;
  TTextLayer Layer;
  std::unique_ptr<TLayerTextRenderer> Renderer;
};

TEST_F(TextToolCaret, OffsetIsThreeQuartersOfTheFontHeightRoundedUp) {
  for (const int32_t size : {100, 72, 13, 1}) {
    Layer.SetFontSize(size);
    EXPECT_EQ(Renderer->Offset(), std::ceil(Renderer->FontHeight() * 0.75f)) << size;
  }
}

TEST_F(TextToolCaret, LineBasePointsForEveryAlignment) {
  ASSERT_GT(Pitch(), 0);
  const struct {
    TLayerTextAlignment Alignment;
    int32_t Displacement;
    int32_t Starts[3];  // aligned x of lines Ti (90 wide), mm (160) and T (60)
  } cases[] = {
      {TLayerTextAlignment::Left, 0, {138, 138, 138}},
      {TLayerTextAlignment::Center, -80, {218 - 45, 218 - 80, 218 - 30}},
      {TLayerTextAlignment::Right, -160, {298 - 90, 298 - 160, 298 - 60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Alignment));
    Layer.SetTextAlignment(c.Alignment);
    Layer.SetDisplacement(c.Displacement);
    for (int32_t i = 0; i < 3; ++i) {
      const int32_t y = 225 + i * Pitch();
      EXPECT_EQ(LineBasePoint(*Renderer, Layer, i, false), (TPoint{138 - c.Displacement, y})) << i;
      EXPECT_EQ(LineBasePoint(*Renderer, Layer, i, true), (TPoint{c.Starts[i], y})) << i;
    }
    // A line that does not exist counts as no text.
    EXPECT_EQ(LineAlignmentOffset(*Renderer, Layer, 3), 0);
    EXPECT_EQ(LineAlignmentOffset(*Renderer, Layer, -1), 0);
  }
}

TEST_F(TextToolCaret, CentreAlignmentRoundsHalfAPixelUp) {
  Layer.TextData() = {QStringLiteral(" T")};  // 85 wide
  Layer.SetTextAlignment(TLayerTextAlignment::Center);
  EXPECT_EQ(LineAlignmentOffset(*Renderer, Layer, 0), -42);
}

TEST_F(TextToolCaret, LineBaseRectRunsUnderTheText) {
  EXPECT_EQ(LineBaseRect(*Renderer, Layer, 1), (TRect{138, 225 + Pitch(), 138 + 160, 225 + Pitch()}));
  EXPECT_THROW(LineBaseRect(*Renderer, Layer, 3), EVelmiraError);
  EXPECT_THROW(LineBaseRect(*Renderer, Layer, -1), EVelmiraError);
}

TEST_F(TextToolCaret, LeftIsTheWidthBeforeTheCaret) {
  TTextToolCaret caret(Renderer.get(), &Layer);
  const struct {
    int32_t Line, Character, Left;
  } cases[] = {{0, 0, 0}, {0, 1, 60}, {0, 2, 90}, {0, 9, 90}, {1, 1, 80}, {3, 1, 0}, {-1, 1, 0}, {0, -4, 0}};
  for (const auto& c : cases) {
    caret.MoveTo(c.Line, c.Character);
    EXPECT_EQ(caret.Left(), c.Left) << c.Line << ", " << c.Character;
  }
}

TEST_F(TextToolCaret, AClickPlacesTheCaretByLineAndCharacter) {
  const int32_t half = Renderer->LineSpacing() / 2;
  const int32_t line1 = 225 + Pitch() + half;  // the last row of line 1's band
  const struct {
    TPoint Point;
    int32_t Line, Character;
  } cases[] = {
      {{105, 60}, 0, 0},             // the margin belongs to the first character
      {{150, 60}, 0, 0},             // the left half of T
      {{168, 225 + half}, 0, 0},     // halfway into T, on the last row of line 0
      {{169, 225 + half + 1}, 1, 0}, // the first row of line 1, beside m
      {{213, 60}, 0, 1},             // halfway into i
      {{214, 60}, 0, 2},
      {{299, 60}, 0, 2},
      {{178, line1}, 1, 0},          // halfway into the first m
      {{179, line1}, 1, 1},
      {{290, line1}, 1, 2},
      {{140, 799}, 2, 0},            // below every band: the last line
      {{299, 799}, 2, 1},
      {{0, 0}, 0, 0},                // (0, 0) places nothing
      {{99, 60}, 0, 0},              // outside the bounds
      {{300, 60}, 0, 0},             // right and bottom are outside
      {{150, 800}, 0, 0},
  };
  TTextToolCaret caret(Renderer.get(), &Layer);
  for (const auto& c : cases) {
    caret.MoveTo(2, 2);
    caret.MoveTo(c.Point);
    EXPECT_EQ(caret.Line(), c.Line) << c.Point.X << ", " << c.Point.Y;
    EXPECT_EQ(caret.Character(), c.Character) << c.Point.X << ", " << c.Point.Y;
  }
}

TEST_F(TextToolCaret, AClickOnARightAlignedLineFindsItsCharacters) {
  Layer.SetTextAlignment(TLayerTextAlignment::Right);
  Layer.SetDisplacement(-160);
  Layer.SetLocation({-60, 50, 140, 800});
  // Line Ti starts at Ceil(-60 + 160 + 37.5) - 90 = 48.
  TTextToolCaret caret(Renderer.get(), &Layer);
  for (const auto& [x, character] : {std::pair{-60, 0}, {78, 0}, {79, 1}, {123, 1}, {124, 2}}) {
    caret.MoveTo(TPoint{x, 60});
    EXPECT_EQ(caret.Character(), character) << x;
  }
}

TEST_F(TextToolCaret, WithoutLinesOrLayoutTheCaretStaysAtTheStart) {
  Layer.TextData().clear();
  TTextToolCaret caret(Renderer.get(), &Layer);
  caret.MoveTo(TPoint{150, 60});
  EXPECT_EQ(caret.Line(), 0);
  EXPECT_EQ(caret.Character(), 0);
  TTextToolCaret detached(nullptr, nullptr);
  detached.MoveTo(3, 3);
  detached.MoveTo(TPoint{150, 60});
  EXPECT_EQ(detached.Line(), 0);
  EXPECT_EQ(detached.Character(), 0);
  EXPECT_EQ(detached.Left(), 0);
}

TEST_F(TextToolCaret, BadTextIsMeasuredWithoutReadingOutsideIt) {
  // NUL and a lone CR have no glyph and no width; a lone surrogate shows the face's box (50).
  Layer.TextData() = {QString::fromUtf16(u"T\0i", 3), QStringLiteral("T\ri"), QString::fromUtf16(u"T\xD800i")};
  const int32_t lefts[3][2] = {{60, 90}, {60, 90}, {110, 140}};
  TTextToolCaret caret(Renderer.get(), &Layer);
  for (int32_t line = 0; line < 3; ++line) {
    caret.MoveTo(line, 2);
    EXPECT_EQ(caret.Left(), lefts[line][0]) << line;
    caret.MoveTo(line, 3);
    EXPECT_EQ(caret.Left(), lefts[line][1]) << line;
  }
  caret.MoveTo(TPoint{299, 60});
  EXPECT_EQ(caret.Line(), 0);
  EXPECT_EQ(caret.Character(), 3);
}

TEST_F(TextToolCaret, CharacterWidthsMatchTheWidthsOfPrefixesAndCharacters) {
  Layer.SetFontName(QStringLiteral("Kern Sans"));
  Layer.SetFontOptions({TLayerFontOption::AntiAlias, TLayerFontOption::Kerning});
  for (const int32_t tracking : {0, 7, -70}) {  // a pen that would go back is held at 0
    Layer.SetFontTracking(tracking);
    for (const QString& text : {QStringLiteral("TiTimm T"), QString::fromUtf16(u"i\x0001T\xD800m"), QString()}) {
      const std::vector<TTextCharacterWidths> widths = Renderer->CharacterWidths(text);
      ASSERT_EQ(widths.size(), std::size_t(text.size()));
      for (qsizetype k = 0; k < text.size(); ++k) {
        EXPECT_EQ(widths[std::size_t(k)].Prefix, Renderer->TextWidth(text.left(k + 1))) << tracking << ", " << k;
        EXPECT_EQ(widths[std::size_t(k)].Alone, Renderer->TextWidth(text.mid(k, 1))) << tracking << ", " << k;
      }
    }
  }
  EXPECT_NE(Renderer->TextWidth(QStringLiteral("Ti")), 90.0f) << "the pair is kerned";
}

}  // namespace
