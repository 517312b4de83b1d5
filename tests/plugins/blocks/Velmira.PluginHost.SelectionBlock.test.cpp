/*
 * Checks how plugins read and replace a document's selection, and that a change joins the undo
 * step of the plugin call. The first test lets the test plugin run a whole scenario and compares
 * its list of results; the others call the block directly between Call and EndCall. Undo is tried
 * after the call has ended, by stepping through the document's history. Positions are compared
 * both in document coordinates and in those of a layer.
 */
#include "plugins/blocks/Velmira.PluginHost.SelectionBlock.h"

#include "tests/plugins/blocks/DocumentBlocksTestKit.h"

namespace {

using PluginSelectionBlock = TDocumentBlocksTest;

}  // namespace

TEST_F(PluginSelectionBlock, ScenarioOfTheTestPluginIsOneUndoStep) {
  OpenScenarioDocuments();
  const std::vector<int32_t> results = RunScenario(TP_DOC_SELECTION);
  // The order follows the plugin's calls. Without a selection the bounds are the full 200 by 100,
  // and a refused CreateNew leaves it that way. -1 means present, while SetPosition and Remove
  // answer -4 and are found in the log below.
  ExpectResults(results, {
      {"BlockVersion", 1}, {"IsPresent without a selection", 0}, {"GetSize without a selection", 0},
      {"bounds X1", 0}, {"bounds Y1", 0}, {"bounds X2", 200}, {"bounds Y2", 100},
      {"CreateNew of an empty rectangle", -2}, {"still none", 0},
      {"CreateNew", 0}, {"IsPresent", -1}, {"width", 100}, {"height", 50}, {"left", 10}, {"top", 20},
      {"GetBounds of a group", 0}, {"SetPosition", -4}, {"Remove", -4},
  });
  EXPECT_TRUE(FDetails.Contains(TPluginHostApplyDetail::SelectionChanged));
  EXPECT_TRUE(Logged(FLog, QStringLiteral("{TPluginSelectionBlock} SetPosition")));
  EXPECT_TRUE(Logged(FLog, QStringLiteral("{TPluginSelectionBlock} Remove")));
  THistoryItemRestoreOptions options;
  // A single step back must remove the selection, and a single step forward must bring back its
  // size and its position.
  ASSERT_TRUE(A().History().StepBack(options));
  EXPECT_FALSE(A().Selection().IsPresent());
  ASSERT_TRUE(A().History().StepForward(options));
  ASSERT_TRUE(A().Selection().IsPresent());
  EXPECT_EQ(A().Selection().Mask().Width(), 100);
  EXPECT_EQ(A().Selection().Location().Left, 10.0f);
  EXPECT_EQ(A().Selection().Location().Top, 20.0f);
}

TEST_F(PluginSelectionBlock, BoundsAreTheSelectionInTheLayersPixels) {
  TDocumentData& a = Open(11, 500, 300);
  a.Layer().NewPixel(QStringLiteral("P"), 200, 100, TZTKColorFormat::RGBA8, TColorRGBA8{}, 100, TLayerColor::Default(),
                     TZTKBlendMode::Blend, false, -1);
  a.Layer().GetLayer(1)->SetLocation(TFloatRect{100, 50, 300, 150});
  a.Selection().CreateMask(TRect{150, 60, 400, 120}, TColorGray16{32768});
  Call(&a);
  pPluginLayerObject layer = Layers().Get(Documents().GetActive(), 1);
  // The selection is moved into the layer's coordinates and cut to its size. X runs from 150 - 100
  // = 50 to 400 - 100 = 300, cut to the width of 200; Y runs from 60 - 50 = 10 to 120 - 50 = 70.
  const TPluginRect bounds = Selection().GetBounds(layer);
  EXPECT_EQ(bounds.X1, 50);
  EXPECT_EQ(bounds.Y1, 10);
  EXPECT_EQ(bounds.X2, 200);
  EXPECT_EQ(bounds.Y2, 70);
  EndCall();
}

TEST_F(PluginSelectionBlock, ReplacingASelectionIsUndoneToTheOldOne) {
  TDocumentData& a = Open(11);
  a.Selection().CreateMask(TRect{0, 0, 30, 30}, TColorGray16{32768});
  Call(&a);
  const TPluginRect r{5, 5, 15, 25};
  EXPECT_EQ(Selection().CreateNew(Documents().GetActive(), &r, 128), 0);
  EXPECT_EQ(Selection().GetSize(Documents().GetActive()).Height, 20);
  // A null rectangle is refused, and the undo below still leads straight back to the first
  // selection.
  EXPECT_EQ(Selection().CreateNew(Documents().GetActive(), nullptr, 128), -2);
  EndCall();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(a.History().StepBack(options));
  EXPECT_EQ(a.Selection().Mask().Width(), 30);
  EXPECT_EQ(a.Selection().Location().Left, 0.0f);
}

TEST_F(PluginSelectionBlock, WithoutAHistoryItemTheSelectionChangesWithoutUndo) {
  TDocumentData& a = Open(11);
  // The empty second argument starts the call without a history item, as the next check confirms.
  Call(&a, {});
  ASSERT_EQ(FUndo->GetItem(), nullptr);
  const TPluginRect r{1, 2, 11, 12};
  EXPECT_EQ(Selection().CreateNew(Documents().GetActive(), &r, 255), 0);
  EXPECT_TRUE(a.Selection().IsPresent());
  EndCall();
  EXPECT_EQ(a.History().EntryCount(), 1);
}

TEST_F(PluginSelectionBlock, RefusedRectanglesChangeNothing) {
  TDocumentData& a = Open(11);
  Call(&a);
  pPluginDocumentObject document = Documents().GetActive();
  // In turn an empty width, a width that doesn't fit into 32 bits, one of 25001 pixels, and
  // corners in reversed order. The second must be refused without its difference overflowing.
  for (const TPluginRect r : {TPluginRect{10, 10, 10, 50}, TPluginRect{INT32_MIN, 0, INT32_MAX, 10},
                              TPluginRect{0, 0, 25001, 10}, TPluginRect{5, 5, 0, 0}})
    EXPECT_EQ(Selection().CreateNew(document, &r, 255), -2);
  // Now the rectangle itself is acceptable and only memory stands in the way. The request is 100 *
  // 100 = 10000, one byte for each mask pixel, far above the limit of 10.
  FCheck->MemoryLimit = 10;
  const TPluginRect big{0, 0, 100, 100};
  EXPECT_EQ(Selection().CreateNew(document, &big, 255), -2);
  EXPECT_EQ(FCheck->Requests.back(), (std::pair{TCheckMemory::Virtual, int64_t(100 * 100)}));
  // The check for memory comes before any change, so a refusal leaves no half-made selection.
  EXPECT_FALSE(a.Selection().IsPresent());
  EndCall();
}
