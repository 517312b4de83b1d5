/*
 * Checks the history data for settings of the whole document: perspective grid, colour mode and
 * impasto light. A test sets known values, pushes them into a history item, changes them, then
 * steps back and forward and compares. Beside the values it checks the restore options, which tell
 * the caller what to repaint. Push has to come before the change, because the item records the
 * state it finds.
 */
#include "document/Core.History.Item.ColorMode.h"
#include "document/Core.History.Item.ImpastoProperties.h"
#include "document/Core.History.Item.PersGridProperties.h"

#include "document/Core.History.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class DocumentSettingsHistoryTest : public TDocumentTest {
protected:
  THistory& History() { return Doc->History(); }
  TGridAccess& Grid() { return Doc->Grid(); }
  TZTKImpasto& Impasto() { return Doc->Data().Impasto(); }

  // The H flag is set to the opposite of the other two, so a restore that mixes up the flags fails
  // in ExpectGrid.
  void SetGrid(bool visible, TPoint p1, TPoint p2, int32_t spacing, TColorRGB8 h, TColorRGB8 v) {
    Grid().SetPerspectiveVisible(visible);
    Grid().SetPerspectiveHVisible(!visible);
    Grid().SetPerspectiveVVisible(visible);
    Grid().SetPerspectivePoint1(p1);
    Grid().SetPerspectivePoint2(p2);
    Grid().SetPerspectiveSpacing(spacing);
    Grid().SetPerspectiveHColor(h);
    Grid().SetPerspectiveVColor(v);
  }
  void ExpectGrid(bool visible, TPoint p1, TPoint p2, int32_t spacing, TColorRGB8 h, TColorRGB8 v) {
    EXPECT_EQ(Grid().PerspectiveVisible(), visible);
    EXPECT_EQ(Grid().PerspectiveHVisible(), !visible);
    EXPECT_EQ(Grid().PerspectiveVVisible(), visible);
    EXPECT_EQ(Grid().PerspectivePoint1(), p1);
    EXPECT_EQ(Grid().PerspectivePoint2(), p2);
    EXPECT_EQ(Grid().PerspectiveSpacing(), spacing);
    EXPECT_EQ(Grid().PerspectiveHColor(), h);
    EXPECT_EQ(Grid().PerspectiveVColor(), v);
  }
};

TEST_F(DocumentSettingsHistoryTest, PerspectiveGridUndoReportsOnlyTheViewportAndRedoes) {
  NewDocument();
  SetGrid(true, {10, 20}, {30, 40}, 50, {1, 2, 3}, {4, 5, 6});
  THistoryItem* item = History().BeginAdd(QStringLiteral("Perspective grid"), THistoryEntryKind::PersGridTool);
  item->PersGridProperties().Push(Doc.get());
  // Every value differs from the recorded one, so a field left out of the undo or the redo is
  // noticed.
  SetGrid(false, {11, 21}, {31, 41}, 60, {7, 8, 9}, {10, 11, 12});
  History().EndAdd();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  ExpectGrid(true, {10, 20}, {30, 40}, 50, {1, 2, 3}, {4, 5, 6});
  EXPECT_TRUE(options.UpdateViewport);
  // The grid changes no document pixels: the area stays empty and the viewport flag alone asks for
  // the redraw.
  EXPECT_TRUE(options.Area.IsEmpty());
  EXPECT_EQ(options.RepaintMode, TRestoreRepaintMode::Repaint);
  ASSERT_TRUE(History().StepForward(options));
  ExpectGrid(false, {11, 21}, {31, 41}, 60, {7, 8, 9}, {10, 11, 12});
}

TEST_F(DocumentSettingsHistoryTest, ColorModeUndoSwitchesTheModeAndInvalidatesEverything) {
  NewDocument(120, 80, TZTKColorMode::RGB8);
  THistoryItem* item = History().BeginAdd(QStringLiteral("Document mode"), THistoryEntryKind::Default);
  item->ColorMode().Push(*Doc);
  // Size and resolution stay as they were, so the mode is the only difference. The undo still
  // reports the full 120 by 80 area as invalid.
  Doc->Data().Adjust(120, 80, 72, TZTKColorMode::RGB16);
  History().EndAdd();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_EQ(Doc->Mode(), TZTKColorMode::RGB8);
  EXPECT_EQ(options.Area, (TRect{0, 0, 120, 80}));
  EXPECT_EQ(options.RepaintMode, TRestoreRepaintMode::Invalidate);
  ASSERT_TRUE(History().StepForward(options));
  EXPECT_EQ(Doc->Mode(), TZTKColorMode::RGB16);
}

TEST_F(DocumentSettingsHistoryTest, ColorModeEqualToTheCurrentReportsNothing) {
  NewDocument();
  THistoryItem item;
  item.ColorMode().Push(*Doc);
  // This item never enters the history and is restored directly. The recorded mode equals the
  // current one, so the area stays empty and the repaint mode stays at Repaint.
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_TRUE(item.RestoreOptions().Area.IsEmpty());
  EXPECT_EQ(item.RestoreOptions().RepaintMode, TRestoreRepaintMode::Repaint);
  // Clear drops the record, after which HasData no longer reports it.
  item.ColorMode().Clear();
  EXPECT_FALSE(item.HasData(THistoryItemData::ColorMode));
}

TEST_F(DocumentSettingsHistoryTest, ImpastoUndoBringsTheLightBackAndRecalculatesItsTables) {
  NewDocument(64, 48);
  // Initialize runs only if the document has not already set up its impasto.
  if (!Impasto().Initialized()) Impasto().Initialize();
  Impasto().SetAmbient(0.2f);
  // The two light positions differ in size and sign, so swapped indices would show.
  Impasto().SetLightPosition(0, 0.25f);
  Impasto().SetLightPosition(1, -0.75f);
  Impasto().SetDiffuse(0.3f);
  Impasto().SetSpecular(0.4f);
  Impasto().SetHighlight(7.0f);
  THistoryItem* item = History().BeginAdd(QStringLiteral("Impasto"), THistoryEntryKind::Default);
  item->ImpastoProperties().Push(Doc.get());
  Impasto().SetVisible(false);
  Impasto().SetLightPosition(0, 0.5f);
  Impasto().SetLightPosition(1, 0.5f);
  Impasto().SetDiffuse(0.9f);
  Impasto().SetSpecular(0.1f);
  Impasto().SetHighlight(2.0f);
  // Ambient changes after the push like the others, but the undo treats it differently: see the
  // check for 0.05 below.
  Impasto().SetAmbient(0.05f);
  History().EndAdd();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_TRUE(Impasto().Visible());
  EXPECT_EQ(Impasto().GetLightPosition(0), 0.25f);
  EXPECT_EQ(Impasto().GetLightPosition(1), -0.75f);
  EXPECT_EQ(Impasto().Diffuse(), 0.3f);
  EXPECT_EQ(Impasto().Specular(), 0.4f);
  EXPECT_EQ(Impasto().Highlight(), 7.0f);
  // Undo leaves ambient at the current 0.05 and does not bring back the 0.2 from before the push.
  EXPECT_EQ(Impasto().Ambient(), 0.05f);
  auto expected = std::make_unique<TZTKImpastoLightTable8>();
  // The expected table mixes the current ambient, 0.05, with the restored diffuse 0.3, specular
  // 0.4 and highlight 7. A table left over from the changed light would differ, so this proves the
  // recalculation and not just the stored values.
  CalculateLightTables(0.05f, 0.3f, 0.4f, 7.0f, expected.get(), nullptr);
  // Must stop the test on null, because the next line dereferences the table.
  ASSERT_NE(Impasto().LightTable8(), nullptr);
  EXPECT_TRUE(*Impasto().LightTable8() == *expected);
  EXPECT_EQ(options.Area, (TRect{0, 0, 64, 48}));
  EXPECT_EQ(options.RepaintMode, TRestoreRepaintMode::Invalidate);
  ASSERT_TRUE(History().StepForward(options));
  EXPECT_FALSE(Impasto().Visible());
  EXPECT_EQ(Impasto().Diffuse(), 0.9f);
}

TEST_F(DocumentSettingsHistoryTest, PushesWithoutDocumentRecordNothing) {
  THistoryItem item;
  // Asking the item for its data object and pushing null must not make HasData true, or an entry
  // would claim settings it never recorded.
  item.PersGridProperties().Push(nullptr);
  item.ImpastoProperties().Push(nullptr);
  EXPECT_FALSE(item.HasData(THistoryItemData::PersGridProperties));
  EXPECT_FALSE(item.HasData(THistoryItemData::ImpastoProperties));
}

}  // namespace
