/*
 * Checks that the brush tool's paint and mirror modes survive the trip to a session, as names, and
 * to a document, as the painting core's own mirror type. Reading is lenient: an unknown name or
 * number ends in a defined mode and not in an error. The settings work on the document list they
 * are built with, so a change of mirror mode also reaches the open document.
 */
#include "tools/Velmira.Tools.Brush.Settings.h"

#include "tests/support/Velmira.StandIn.MemoryDocuments.h"

#include <gtest/gtest.h>

namespace {

class BrushToolSettings : public testing::Test {
protected:
  std::shared_ptr<TKitDocuments> FDocuments = std::make_shared<TKitDocuments>();
  // Built from FDocuments, which therefore has to be declared first.
  TBrushToolSettings FSettings{FDocuments};
};

TEST_F(BrushToolSettings, SessionValuesByNameWithoutRegardToCase) {
  // The last two rows hold a prefix, an empty name and a trailing space: names must match in full,
  // apart from case.
  const struct {
    const char* Mode;
    const char* Mirror;
    TBrushToolPaintMode ExpectedMode;
    TBrushToolMirrorMode ExpectedMirror;
  } cases[] = {
      {"Line", "DualAxis", TBrushToolPaintMode::Line, TBrushToolMirrorMode::DualAxis},
      {"freehand", "dUALaXIS", TBrushToolPaintMode::Freehand, TBrushToolMirrorMode::DualAxis},
      {"Lin", "Dual", TBrushToolPaintMode::Line, TBrushToolMirrorMode::Vertical},
      {"", "Vertical ", TBrushToolPaintMode::Line, TBrushToolMirrorMode::Vertical},
  };
  // Every case starts from Line and Vertical: a value that is not a name leaves them.
  for (const auto& c : cases) {
    FSettings.SetPaintMode(TBrushToolPaintMode::Line);
    // Carries the mirror key alone, so the paint mode set just before stays at Line.
    FSettings.LoadFromSession({{QStringLiteral("Brush.Mirror"), QStringLiteral("Vertical")}});
    FSettings.LoadFromSession({{QStringLiteral("Brush.Mode"), QString::fromUtf8(c.Mode)},
                               {QStringLiteral("Brush.Mirror"), QString::fromUtf8(c.Mirror)}});
    EXPECT_EQ(FSettings.GetPaintMode(), c.ExpectedMode) << c.Mode;
    EXPECT_EQ(FSettings.GetMirrorMode(), c.ExpectedMirror) << c.Mirror;
  }
}

TEST_F(BrushToolSettings, SavesNames) {
  FSettings.SetPaintMode(TBrushToolPaintMode::Line);
  FSettings.SetMirrorMode(TBrushToolMirrorMode::Horizontal);
  TSessionValues values;
  FSettings.SaveToSession(values);
  // Compares the whole map, so an extra key fails the test as much as a wrong name.
  EXPECT_EQ(values, (TSessionValues{{QStringLiteral("Brush.Mode"), QStringLiteral("Line")},
                                    {QStringLiteral("Brush.Mirror"), QStringLiteral("Horizontal")}}));
}

TEST_F(BrushToolSettings, DocumentWithoutMirrorSettingsReceivesTheToolsWithCentre) {
  const auto document = FDocuments->Open(1);
  // False means that the document had no mirror settings to give; for 7 there is no such document
  // at all.
  EXPECT_FALSE(FSettings.LoadFromDocument(1));
  EXPECT_FALSE(FSettings.LoadFromDocument(7));
  // Writes through to the open document, which now gets a mode and a centre together.
  FSettings.SetMirrorMode(TBrushToolMirrorMode::Vertical);
  const auto& stored = document->Data()->ToolSettings();
  EXPECT_EQ(stored.BrushMirrorMode(), TPaintCoreMirrorMode::Vertical);
  EXPECT_EQ(stored.BrushMirrorCenter(), (TPoint{4, 4}));

  // Changed behind the tool's back: the tool still has Vertical until it loads again, and the load
  // now finds settings and returns true.
  document->Data()->ToolSettings().SetBrushMirrorMode(TPaintCoreMirrorMode::Horizontal);
  EXPECT_TRUE(FSettings.LoadFromActiveDocument());
  EXPECT_EQ(FSettings.GetMirrorMode(), TBrushToolMirrorMode::Horizontal);
}

TEST_F(BrushToolSettings, MirrorModesConvertByName) {
  const std::pair<TBrushToolMirrorMode, TPaintCoreMirrorMode> pairs[] = {
      {TBrushToolMirrorMode::Off, TPaintCoreMirrorMode::None},
      {TBrushToolMirrorMode::Horizontal, TPaintCoreMirrorMode::Horizontal},
      {TBrushToolMirrorMode::Vertical, TPaintCoreMirrorMode::Vertical},
      {TBrushToolMirrorMode::DualAxis, TPaintCoreMirrorMode::DualAxis}};
  // Both directions are checked for each pair, so no mode can be lost on a round trip; Off and
  // None are the one pair whose names differ.
  for (const auto& [tool, core] : pairs) {
    EXPECT_EQ(ToPaintCoreMirrorMode(tool), core);
    EXPECT_EQ(ToBrushToolMirrorMode(core), tool);
  }
  // A number outside the enumeration turns mirroring off.
  EXPECT_EQ(ToBrushToolMirrorMode(TPaintCoreMirrorMode(9)), TBrushToolMirrorMode::Off);
}

}  // namespace
