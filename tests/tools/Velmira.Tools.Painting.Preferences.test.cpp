/*
 * Checks how tool preferences are read from the store. A preferences object holds zero values
 * until Load, which takes each entry from the shared store and puts the default in place of one it
 * cannot use. Later changes in the store take effect at the next Load.
 */
#include "tools/Velmira.Tools.Brush.Preferences.h"
#include "tools/Velmira.Tools.Painting.Preferences.h"

#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <gtest/gtest.h>

namespace {

class PaintingToolPreferences : public testing::Test {
protected:
  std::shared_ptr<TStandInPreferences> FStore = std::make_shared<TStandInPreferences>();
};

TEST_F(PaintingToolPreferences, ZeroBeforeLoadDefaultsAfter) {
  TPaintingToolPreferences preferences(FStore);
  // None and false are the zero values, not the defaults; the defaults after Load are Precise and
  // true.
  EXPECT_EQ(preferences.OutlineStyle(), TPaintingToolOutlineStyle::None);
  EXPECT_FALSE(preferences.OutlinePainting());
  preferences.Load();
  EXPECT_EQ(preferences.OutlineStyle(), TPaintingToolOutlineStyle::Precise);
  EXPECT_TRUE(preferences.OutlinePainting());
  EXPECT_EQ(preferences.Cursor(), TPaintingToolCursor::Default);
  EXPECT_FALSE(preferences.IgnoreFirst());
  EXPECT_FALSE(preferences.LegacyResize());
}

TEST_F(PaintingToolPreferences, StoredValuesAndUnknownNames) {
  FStore->SetValue(TPreferencesEntry::BrushCursor, "Arrow");
  FStore->SetValue(TPreferencesEntry::BrushOutlineStyle, "Basic");
  FStore->SetValue(TPreferencesEntry::BrushOutlinePainting, false);
  FStore->SetValue(TPreferencesEntry::BrushIgnoreFirst, true);
  FStore->SetValue(TPreferencesEntry::BrushLegacyResize, true);
  TPaintingToolPreferences preferences(FStore);
  preferences.Load();
  EXPECT_EQ(preferences.Cursor(), TPaintingToolCursor::Arrow);
  EXPECT_EQ(preferences.OutlineStyle(), TPaintingToolOutlineStyle::Basic);
  EXPECT_FALSE(preferences.OutlinePainting());
  EXPECT_TRUE(preferences.IgnoreFirst());
  EXPECT_TRUE(preferences.LegacyResize());

  // The values loaded above differ from the defaults, so the checks below also show that a bad
  // entry brings back the default rather than keeping the previous value.
  FStore->SetValue(TPreferencesEntry::BrushCursor, "Crosshair");
  // Names are case-sensitive: "basic" is not Basic and gives Precise.
  FStore->SetValue(TPreferencesEntry::BrushOutlineStyle, "basic");
  // Text in a boolean entry is not interpreted; it gives the default, true.
  FStore->SetValue(TPreferencesEntry::BrushOutlinePainting, "yes");
  preferences.Load();
  EXPECT_EQ(preferences.Cursor(), TPaintingToolCursor::Default);
  EXPECT_EQ(preferences.OutlineStyle(), TPaintingToolOutlineStyle::Precise);
  EXPECT_TRUE(preferences.OutlinePainting());
}

// The names are what the store holds, so a style or cursor whose name does not convert back would
// be lost at the next Load.
TEST_F(PaintingToolPreferences, NamesRoundTrip) {
  for (auto style : {TPaintingToolOutlineStyle::None, TPaintingToolOutlineStyle::Basic, TPaintingToolOutlineStyle::Precise})
    EXPECT_EQ(PaintingToolOutlineStyleFromName(PaintingToolOutlineStyleName(style)), style);
  for (auto cursor : {TPaintingToolCursor::Default, TPaintingToolCursor::Pixel, TPaintingToolCursor::Arrow})
    EXPECT_EQ(PaintingToolCursorFromName(PaintingToolCursorName(cursor)), cursor);
  EXPECT_EQ(PaintingToolCursorName(TPaintingToolCursor::Pixel), QStringLiteral("Pixel"));
}

TEST_F(PaintingToolPreferences, MirrorColor) {
  TBrushToolPreferences preferences(FStore);
  EXPECT_EQ(preferences.MirrorColor(), (TColorRGB8{0, 0, 0}));
  preferences.Load();
  EXPECT_EQ(preferences.MirrorColor(), (TColorRGB8{0x36, 0xCC, 0x90}));
  FStore->SetValue(TPreferencesEntry::MirrorColor, "ff8001");
  preferences.Load();
  // The text is red, green, blue, but TColorRGB8 lists blue first: "ff8001" becomes {0x01, 0x80,
  // 0xFF}. Lower-case digits are accepted.
  EXPECT_EQ(preferences.MirrorColor(), (TColorRGB8{0x01, 0x80, 0xFF}));
}

TEST_F(PaintingToolPreferences, DamagedMirrorColorGivesTheDefaultWithAWarning) {
  TBrushToolPreferences preferences(FStore);
  // Covers five and seven digits and letters that are not hexadecimal. "+0CC36" and " 0CC36" have
  // the right length and would pass a usual number parser, which accepts a sign or leading space,
  // so each character has to be checked.
  for (const char* text : {"90CC3", "90CC36A", "GGCC36", "+0CC36", " 0CC36", ""}) {
    FStore->SetValue(TPreferencesEntry::MirrorColor, text);
    // Made anew in each round, after the value is set, so exactly one line must come from this
    // Load.
    TLoggerCapture capture;
    ASSERT_NO_THROW(preferences.Load());
    EXPECT_EQ(preferences.MirrorColor(), TBrushToolPreferences::DefaultMirrorColor) << text;
    ASSERT_EQ(capture.Lines().size(), 1u) << text;
    EXPECT_EQ(capture.Lines()[0].Severity, TZTKLoggerSeverity::Warning);
  }
}

}  // namespace
