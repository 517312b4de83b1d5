/*
 * Loads selection settings from session texts and saves them again, checking which texts are
 * accepted and what happens to the rest. Names, the feather and the anti-alias flag keep their
 * previous value when a text can't be read, so the tests start from values other than the expected
 * ones. Width and height are different: whatever the text, they are overwritten with some number.
 * Saving adds to the given map and leaves foreign entries alone.
 */
#include "tools/selection/Velmira.Tools.Selection.Settings.h"

#include "tools/Velmira.Tools.Painting.SessionValues.h"

#include <gtest/gtest.h>

namespace {

using M = TZTKSelectionAddMode;

// Takes the settings by value, so one starting object can serve many cases. Whatever the text
// doesn't change is returned as it came in.
TSelectionToolSettings Loaded(const QString& key, const QString& text, TSelectionToolSettings settings = {}) {
  settings.LoadFromSession(TSessionValues{{key, text}});
  return settings;
}

TEST(SelectionToolSettings, TheModeIsReadByNameInAnyCase) {
  EXPECT_EQ(Loaded(QStringLiteral("Selection.Mode"), QStringLiteral("add")).FMode, M::Add);
  EXPECT_EQ(Loaded(QStringLiteral("Selection.Mode"), QStringLiteral("CUT")).FMode, M::Cut);
  // Subtract is neither the default nor named by these texts, so finding it afterwards means that
  // it was kept. A number such as "2" is not taken for a mode.
  TSelectionToolSettings subtract;
  subtract.FMode = M::Subtract;
  for (const char* text : {"Adds", "", "2"})
    EXPECT_EQ(Loaded(QStringLiteral("Selection.Mode"), QLatin1String(text), subtract).FMode, M::Subtract) << text;
  EXPECT_EQ(Loaded(QStringLiteral("Selection.Shape"), QStringLiteral("ellipse")).FShape, TSelectionToolShape::Ellipse);
  EXPECT_EQ(Loaded(QStringLiteral("Selection.Style"), QStringLiteral("FixedSize")).FStyle, TSelectionToolStyle::FixedSize);
}

TEST(SelectionToolSettings, TheFeatherIsTakenOnlyFrom0To255) {
  TSelectionToolSettings seven;
  seven.FFeather = 7;
  struct TCase {
    const char* Text;
    uint8_t Feather;
  };
  // Values beyond the range are dropped, not clamped: "300" leaves the 7 and does not become 255.
  // The last text doesn't even fit 32 bits and ends the same way.
  for (const TCase c : {TCase{"12", 12}, TCase{"255", 255}, TCase{"0", 0}, TCase{"300", 7}, TCase{"-1", 7},
                        TCase{"abc", 7}, TCase{"99999999999", 7}})
    EXPECT_EQ(Loaded(QStringLiteral("Selection.Feather"), QLatin1String(c.Text), seven).FFeather, c.Feather) << c.Text;
}

TEST(SelectionToolSettings, TheAntiAliasIsAnyNumberOrTheWords) {
  struct TCase {
    const char* Text;
    bool Before, After;
  };
  // Before is the opposite of After wherever the text should be understood. "maybe" has the same
  // value in both, since an unknown word changes nothing.
  for (const TCase c : {TCase{"-1", false, true}, TCase{"1", false, true}, TCase{"True", false, true},
                        TCase{"0", true, false}, TCase{"false", true, false}, TCase{"maybe", true, true}}) {
    TSelectionToolSettings settings;
    settings.FAntiAlias = c.Before;
    EXPECT_EQ(Loaded(QStringLiteral("Selection.AntiAlias"), QLatin1String(c.Text), settings).FAntiAlias, c.After)
        << c.Text;
  }
}

TEST(SelectionToolSettings, TheSizeIsReadLeniently) {
  struct TCase {
    const char* Text;
    int32_t Value;
  };
  // Both "$" and "0x" or "X" start a hexadecimal number, so "$1F" is 31 and "X10" is 16. Leading
  // blanks and a sign are allowed, and reading stops at the first character that doesn't fit: "
  // 42px" gives 42 and "12.5" gives 12. With no digits the result is 0, and numbers that are too
  // large stop at the ends of the 32-bit range.
  const TCase cases[] = {
      {"$1F", 31},          {"abc", 0},          {"  42px", 42},        {"-17", -17},        {"+8", 8},
      {"0x1f", 31},         {"X10", 16},         {"-$10", -16},         {"", 0},             {"  ", 0},
      {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}, {"$FFFFFFFFFF", 2147483647}, {"12.5", 12},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(SessionLenientNumber(QLatin1String(c.Text)), c.Value);
    // Each key sets its own side and the other keeps the default of 100. Unlike the feather, "abc"
    // does not keep the old value here but sets 0.
    EXPECT_EQ(Loaded(QStringLiteral("Selection.Width"), QLatin1String(c.Text)).FSize, (TSize{c.Value, 100}));
    EXPECT_EQ(Loaded(QStringLiteral("Selection.Height"), QLatin1String(c.Text)).FSize, (TSize{100, c.Value}));
  }
}

TEST(SelectionToolSettings, SavingWritesAllSevenKeysAndReadsBack) {
  TSelectionToolSettings settings;
  settings.FMode = M::Subtract;
  settings.FShape = TSelectionToolShape::Ellipse;
  settings.FFeather = 12;
  settings.FAntiAlias = true;
  settings.FStyle = TSelectionToolStyle::FixedRatio;
  // A negative side is stored and read back as it is; neither saving nor loading corrects it.
  settings.FSize = {-5, 300};
  TSessionValues values{{QStringLiteral("Other"), QStringLiteral("kept")}};
  settings.SaveToSession(values);
  const TSessionValues expected{{QStringLiteral("Other"), QStringLiteral("kept")},
                                {QStringLiteral("Selection.Mode"), QStringLiteral("Subtract")},
                                {QStringLiteral("Selection.Shape"), QStringLiteral("Ellipse")},
                                {QStringLiteral("Selection.Feather"), QStringLiteral("12")},
                                {QStringLiteral("Selection.AntiAlias"), QStringLiteral("-1")},
                                {QStringLiteral("Selection.Style"), QStringLiteral("FixedRatio")},
                                {QStringLiteral("Selection.Width"), QStringLiteral("-5")},
                                {QStringLiteral("Selection.Height"), QStringLiteral("300")}};
  EXPECT_EQ(values, expected);
  TSelectionToolSettings back;
  // Reads from the map that still holds the foreign entry, which must not disturb the loading.
  back.LoadFromSession(values);
  EXPECT_EQ(back.FMode, M::Subtract);
  EXPECT_EQ(back.FShape, TSelectionToolShape::Ellipse);
  EXPECT_EQ(back.FFeather, 12);
  EXPECT_TRUE(back.FAntiAlias);
  EXPECT_EQ(back.FStyle, TSelectionToolStyle::FixedRatio);
  EXPECT_EQ(back.FSize, (TSize{-5, 300}));
}

}  // namespace
