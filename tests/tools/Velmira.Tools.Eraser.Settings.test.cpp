/*
 * Checks the eraser's settings and their way to and from the session, a map of texts by key.
 * Loading reads the keys it finds and keeps the old value where a text can't be used; saving
 * writes the eraser's six keys. The last test covers the boolean helpers for the session texts.
 */
#include "tools/Velmira.Tools.Eraser.Settings.h"

#include "tools/Velmira.Tools.Painting.SessionValues.h"

#include <gtest/gtest.h>

namespace {

// The session cases below start from these values, so a load shows as a change only where it
// differs from them.
TEST(EraserToolSettings, DefaultsAreSoftTwentyFullOpacityEverythingOn) {
  const TEraserToolSettings settings;
  EXPECT_EQ(settings.GetProfile(), TEraserToolProfile::Soft);
  EXPECT_EQ(settings.GetSize(), 20);
  EXPECT_TRUE(settings.GetSizePressure());
  EXPECT_EQ(settings.GetOpacity(), 100);
  EXPECT_TRUE(settings.GetOpacityPressure());
  EXPECT_TRUE(settings.GetImpasto());
}

// A load is judged by saving before and after it. Sizes outside 0 to 65535 are dropped, not
// clamped: 70000 and -5 leave 20 in place. Trailing text spoils a number, so 12px is not read as
// 12.
TEST(EraserToolSettings, UnreadableSessionValuesLeaveTheSetting) {
  struct {
    const char* Key;
    const char* Text;
    bool Changed;
  } const cases[] = {
      {"Eraser.Profile", "hard", true},      {"Eraser.Profile", "Hardest", false}, {"Eraser.Profile", "", false},
      {"Eraser.Size", "70000", false},       {"Eraser.Size", "-5", false},         {"Eraser.Size", "0", true},
      {"Eraser.Size", "65535", true},        {"Eraser.Size", "12px", false},       {"Eraser.Opacity", "256", false},
      {"Eraser.Opacity", "0", true},         {"Eraser.Impasto", "false", true},    {"Eraser.Impasto", "on", false},
      {"Eraser.SizePressure", "FALSE", true}, {"Eraser.OpacityPressure", "0", true},
  };
  for (const auto& c : cases) {
    TEraserToolSettings settings;
    TSessionValues before;
    settings.SaveToSession(before);
    settings.LoadFromSession({{QString::fromUtf8(c.Key), QString::fromUtf8(c.Text)}});
    TSessionValues after;
    settings.SaveToSession(after);
    EXPECT_EQ(before != after, c.Changed) << c.Key << "=" << c.Text;
  }
  TEraserToolSettings settings;
  settings.LoadFromSession({{"Eraser.Profile", "hard"}, {"Eraser.Size", "0"}});
  EXPECT_EQ(settings.GetProfile(), TEraserToolProfile::Hard);
  EXPECT_EQ(settings.GetSize(), 0);
  // Switched off first, so that the true afterwards has to come from the loaded 1.
  settings.SetImpasto(false);
  settings.LoadFromSession({{"Eraser.Impasto", "1"}});
  EXPECT_TRUE(settings.GetImpasto());
}

TEST(EraserToolSettings, SavesBooleansAsMinusOneAndZero) {
  TEraserToolSettings settings;
  settings.SetOpacityPressure(false);
  // A key of another tool, which saving has to leave in the map.
  TSessionValues values{{"Brush.Mode", "Line"}};
  settings.SaveToSession(values);
  EXPECT_EQ(values, (TSessionValues{{"Brush.Mode", "Line"},
                                    {"Eraser.Profile", "Soft"},
                                    {"Eraser.Size", "20"},
                                    {"Eraser.SizePressure", "-1"},
                                    {"Eraser.Opacity", "100"},
                                    {"Eraser.OpacityPressure", "0"},
                                    {"Eraser.Impasto", "-1"}}));
}

// Runs 3 x 4 x 3 x 8 = 288 combinations. Sizes above 999 and opacities above 100 must come back
// unclamped.
TEST(EraserToolSettings, EveryCombinationSurvivesTheSession) {
  for (int profile = 0; profile < 3; ++profile)
    for (const uint16_t size : {uint16_t(0), uint16_t(1), uint16_t(999), uint16_t(65535)})
      for (const uint8_t opacity : {uint8_t(0), uint8_t(100), uint8_t(255)})
        for (int flags = 0; flags < 8; ++flags) {
          TEraserToolSettings saved;
          saved.SetProfile(TEraserToolProfile(profile));
          saved.SetSize(size);
          saved.SetOpacity(opacity);
          // Each flag has its own bit: 5 means size pressure and impasto on, opacity pressure off.
          saved.SetSizePressure(flags & 1);
          saved.SetOpacityPressure(flags & 2);
          saved.SetImpasto(flags & 4);
          TSessionValues values;
          saved.SaveToSession(values);
          TEraserToolSettings loaded;
          // Starts from the opposite value, so a load that skipped this key would show.
          loaded.SetSizePressure(!(flags & 1));
          loaded.LoadFromSession(values);
          TSessionValues again;
          loaded.SaveToSession(again);
          ASSERT_EQ(again, values);
        }
}

// An empty optional equals neither true nor false, which keeps unreadable text apart from a
// readable false.
TEST(PaintingToolSessionValues, BooleansAreNumbersOrTheWords) {
  EXPECT_EQ(SessionBoolean("-1"), true);
  EXPECT_EQ(SessionBoolean("7"), true);
  EXPECT_EQ(SessionBoolean("0"), false);
  EXPECT_EQ(SessionBoolean("tRuE"), true);
  EXPECT_EQ(SessionBoolean("False"), false);
  EXPECT_EQ(SessionBoolean("yes"), std::nullopt);
  EXPECT_EQ(SessionBoolean(""), std::nullopt);
  EXPECT_EQ(SessionBooleanText(true), "-1");
  EXPECT_EQ(SessionBooleanText(false), "0");
}

}  // namespace
