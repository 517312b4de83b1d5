/*
 * Pins down how the crop settings are written to session values, how they are read back over the
 * defaults, and what a stored ratio then does to a drag. Loading sets no limits on the size: a
 * zero or negative side comes through as it is, and RatioDragRect copes with it once a drag uses
 * it.
 */
#include "tools/crop/Velmira.Tools.Crop.Settings.h"

#include "tools/selection/Velmira.Tools.Selection.DragRect.h"

#include <gtest/gtest.h>

namespace {

TEST(CropToolSettings, TheDefaultsAndTheFourKeys) {
  const TCropToolSettings settings;
  EXPECT_FALSE(settings.FRatio);
  EXPECT_EQ(settings.FSize, (TSize{100, 100}));
  EXPECT_TRUE(settings.FShield);
  TSessionValues values;
  settings.SaveToSession(values);
  // A Boolean is written as -1 or 0, a size as a plain decimal number.
  EXPECT_EQ(values, (TSessionValues{{QStringLiteral("Crop.Ratio"), QStringLiteral("0")},
                                    {QStringLiteral("Crop.Width"), QStringLiteral("100")},
                                    {QStringLiteral("Crop.Height"), QStringLiteral("100")},
                                    {QStringLiteral("Crop.Shield"), QStringLiteral("-1")}}));
}

TEST(CropToolSettings, ReadingKeepsWhatDoesNotRead) {
  struct TCase {
    const char* Name;
    TSessionValues Values;
    bool Ratio;
    TSize Size;
    bool Shield;
  };
  // Booleans and numbers fail in different ways: "yes" leaves the ratio at its default, but "junk"
  // as a height reads as 0 and not as the default 100. A missing key keeps the default for both
  // kinds.
  const TCase cases[] = {
      {"nothing", {}, false, {100, 100}, true},
      {"words", {{"Crop.Ratio", "True"}, {"Crop.Shield", "false"}}, true, {100, 100}, false},
      {"numbers", {{"Crop.Ratio", "-1"}, {"Crop.Shield", "0"}}, true, {100, 100}, false},
      {"not Booleans", {{"Crop.Ratio", "yes"}, {"Crop.Shield", ""}}, false, {100, 100}, true},
      {"a ratio", {{"Crop.Width", "150"}, {"Crop.Height", "75"}}, false, {150, 75}, true},
      {"leading digits count", {{"Crop.Width", "12px"}, {"Crop.Height", "junk"}}, false, {12, 0}, true},
      {"zero and negative", {{"Crop.Width", "0"}, {"Crop.Height", "-40"}}, false, {0, -40}, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCropToolSettings settings;
    settings.LoadFromSession(c.Values);
    EXPECT_EQ(settings.FRatio, c.Ratio);
    EXPECT_EQ(settings.FSize, c.Size);
    EXPECT_EQ(settings.FShield, c.Shield);
  }
}

TEST(CropToolSettings, WhatTheStoredRatioGivesADrag) {
  struct TCase {
    const char* Name;
    TSize Ratio;
    TRect Drag;
    TRect Result;
  };
  // The stored numbers act as percentages and not just as a proportion: with 150 by 75, a drag 40
  // wide gives 40 * 1.5 = 60 by 40 * 0.75 = 30, which is wider than the drag itself.
  const TCase cases[] = {
      {"150 by 75 is 2 : 1", {150, 75}, {0, 0, 40, 33}, {0, 0, 60, 30}},
      {"100 by 50 is 2 : 1", {100, 50}, {10, 10, 50, 80}, {10, 10, 50, 30}},
      // A side of 0 or below counts as 0.001: the other side dominates.
      {"a zero width", {0, 100}, {0, 0, 40, 20}, {0, 0, 0, 20}},
      {"a negative height", {100, -5}, {0, 0, 40, 20}, {0, 0, 40, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(RatioDragRect(c.Drag, c.Ratio), c.Result);
  }
}

}  // namespace
