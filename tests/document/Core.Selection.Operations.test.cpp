/*
 * Checks the selection operations on small documents whose results can be worked out by hand:
 * feather, contract, expand, invert, selecting a layer's alpha, and saving to and loading from the
 * saved selections. The tests make a mask, run an operation object on the document and compare the
 * rounded location and the mask values. The last two tests put the operation inside a history
 * entry, where data for undo has to be pushed before the change and anything newly made only after
 * it. Mask values are given on a scale where 32768 is full, which an 8-bit mask holds as 255.
 */
#include "document/Core.History.h"
#include "document/Core.History.Item.ActiveSelection.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.SelectionPresence.h"
#include "document/Core.History.Item.SelectionsData.h"
#include "document/Core.History.Item.SelectionsPresence.h"
#include "document/Core.History.Item.SelectionsProperties.h"
#include "document/Core.Selection.Contract.h"
#include "document/Core.Selection.Expand.h"
#include "document/Core.Selection.Feather.h"
#include "document/Core.Selection.Inverter.h"
#include "document/Core.Selection.Loader.h"
#include "document/Core.Selection.Saver.h"
#include "document/Core.Selection.Selector.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.Rounding.h"
#include "tests/document/Core.DocumentPixels.h"
#include "tests/document/Core.DocumentState.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// Short ways to the document's current selection, shared by the tests. Selection() reads Doc anew
// on each call, so it still fits after NewDocument has been called again within a loop.
class SelectionOperationsTest : public TDocumentTest {
protected:
  TSelectionAccess& Selection() { return Doc->Selection(); }
  // Reads the mask as one byte per pixel, so it suits only documents whose mask is Gray8. The
  // values come row by row, as wide as the mask and not as the canvas.
  std::vector<uint8_t> Mask8() { return ReadPixels<uint8_t>(Selection().Mask()); }
  // The selection keeps its place in floats; rounding lets the tests compare it with whole pixels.
  // The undo test compares the float location itself, so that a fractional shift would not pass
  // unseen.
  TRect Location() { return RoundRect(Selection().Location()); }
  // Layer alpha: a 30 x 20 opaque block at (10, 5) of a 100 x 50 layer.
  TPixelLayer* BlockLayer() {
    // The alpha inside is 200 rather than 255, so a test can tell that the layer's own coverage
    // reached the mask and not just a full value wherever something is painted.
    TPixelLayer* layer = AddPixel(100, 50);
    WritePixels<TColorRGBA8>(layer->Pixel(), [](int32_t x, int32_t y) {
      const bool inside = x >= 10 && x < 40 && y >= 5 && y < 25;
      return TColorRGBA8{1, 2, 3, uint8_t(inside ? 200 : 0)};
    });
    return layer;
  }
};

// Pins the two roundings that the expected rectangles further down rest on.
TEST_F(SelectionOperationsTest, RadiiFollowTheirRounding) {
  EXPECT_EQ(TSelectionFeather::Margin(10), 17);
  EXPECT_EQ(TSelectionFeather::Margin(1), 2);
  struct Case {
    int32_t Amount, Radius;
  };
  // The radius is half the amount, with halves going to the even number and 1 as the least: 3
  // gives 1.5 and so 2, 5 gives 2.5 and also 2, and 1 gives 0.5, which would be 0 but is held at
  // 1.
  for (const Case c : {Case{1, 1}, {2, 1}, {3, 2}, {5, 2}, {10, 5}})
    EXPECT_EQ(SelectionModifyRadius(c.Amount), c.Radius);
}

// With neither a current nor a saved selection, each operation has to answer false, for a null
// target or source too. The last two checks make sure that a refused call left no saved item and
// no mask behind.
TEST_F(SelectionOperationsTest, OperationsNeedASelection) {
  NewDocument();
  EXPECT_FALSE(TSelectionFeather(*Doc).Feather(5));
  EXPECT_FALSE(TSelectionContract(*Doc).Contract(5));
  EXPECT_FALSE(TSelectionExpand(*Doc).Expand(5));
  EXPECT_FALSE(TSelectionInverter(*Doc).Invert());
  EXPECT_FALSE(TSelectionSaver(*Doc).SaveTo(Doc.get(), QStringLiteral("S")));
  EXPECT_FALSE(TSelectionSaver(*Doc).SaveTo(nullptr, 0, QStringLiteral("S"), TZTKSelectionAddMode::Normal));
  EXPECT_FALSE(TSelectionLoader(*Doc).LoadFrom(Doc.get(), 0, TZTKSelectionAddMode::Normal, false));
  EXPECT_FALSE(TSelectionLoader(*Doc).LoadFrom(nullptr, 0, TZTKSelectionAddMode::Normal, false));
  EXPECT_EQ(Doc->Selections().Count(), 0);
  EXPECT_FALSE(Selection().IsPresent());
}

TEST_F(SelectionOperationsTest, FeatherContractAndExpandChangeTheEdge) {
  NewDocument(200, 200);
  Selection().CreateMask({80, 80, 120, 120}, 32768);
  std::vector<uint8_t> percents;
  TSelectionFeather feather(*Doc);
  feather.OnProgress() = [&](uint8_t p) { percents.push_back(p); };
  EXPECT_TRUE(feather.Feather(4));
  const TRect feathered = Location();
  EXPECT_LT(feathered.Left, 80);
  // The blur may soften the edge outwards only as far as the margin by which the mask was widened.
  EXPECT_GE(feathered.Left, 80 - TSelectionFeather::Margin(4));
  EXPECT_GT(feathered.Right, 120);
  ASSERT_FALSE(percents.empty());
  const auto mask = Mask8();
  const int32_t width = feathered.Right - feathered.Left;
  // Turns canvas coordinates into an index into the trimmed mask, whose first value lies at the
  // feathered left and top. It checks no bounds, so the point must lie inside the feathered
  // rectangle.
  const auto at = [&](int32_t x, int32_t y) {
    return mask[size_t(y - feathered.Top) * size_t(width) + size_t(x - feathered.Left)];
  };
  // The centre is 20 pixels from each edge, out of reach of a radius of 4, and stays full; the
  // pixel on the old edge must be partly selected.
  EXPECT_EQ(at(100, 100), 255);
  EXPECT_GT(at(80, 100), 0);
  EXPECT_LT(at(80, 100), 255);

  // Starts again from a hard edge, as the feathered one would blur the exact bounds expected next.
  Selection().CreateMask({80, 80, 120, 120}, 32768);
  EXPECT_TRUE(TSelectionExpand(*Doc).Expand(10));
  // An amount of 10 moves each edge by a radius of 5: 80 becomes 75 and 120 becomes 125. The first
  // contract takes just that back, the second goes 5 further in.
  EXPECT_EQ(Location(), (TRect{75, 75, 125, 125}));
  EXPECT_TRUE(TSelectionContract(*Doc).Contract(10));
  EXPECT_EQ(Location(), (TRect{80, 80, 120, 120}));
  EXPECT_TRUE(TSelectionContract(*Doc).Contract(10));
  EXPECT_EQ(Location(), (TRect{85, 85, 115, 115}));

  // Six columns cannot hold a disc of radius 5, so nothing is left. The call still answers true,
  // and the selection is gone instead of staying as an empty mask.
  Selection().CreateMask({80, 80, 86, 120}, 32768);  // thinner than the disc
  EXPECT_TRUE(TSelectionContract(*Doc).Contract(10));
  EXPECT_FALSE(Selection().IsPresent());
}

TEST_F(SelectionOperationsTest, SelectsTheLayersAlpha) {
  NewDocument(200, 100);
  Layers().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
  TPixelLayer* layer = BlockLayer();
  layer->SetLocation({7, 3, 107, 53});
  AddGroup();
  Selection().CreateMask({1, 1, 5, 5}, 32768);
  TSelectionSelector selector(*Doc);
  // The background, the group just added and two indices outside the stack: all are refused, and
  // the selection made before must stay as it was.
  for (int32_t index : {0, Layers().ActiveIndex(), 99, -1}) {
    EXPECT_FALSE(selector.SelectAlpha(index)) << index;
    EXPECT_EQ(Location(), (TRect{1, 1, 5, 5}));
  }
  EXPECT_TRUE(selector.SelectAlpha(Layers().IndexOf(layer->ID())));
  // The block starts at (10, 5) in the layer and the layer at (7, 3), which gives (17, 8); 30 x 20
  // pixels further is (47, 28). The mask is cut to the block, not to the layer.
  EXPECT_EQ(Location(), (TRect{17, 8, 47, 28}));
  for (uint8_t v : Mask8()) ASSERT_EQ(v, 200);

  TPixelLayer* empty = AddPixel(50, 50);
  // A layer with nothing opaque counts as success, but it replaces the former selection with none.
  EXPECT_TRUE(selector.SelectAlpha(Layers().IndexOf(empty->ID())));
  EXPECT_FALSE(Selection().IsPresent());
}

TEST_F(SelectionOperationsTest, InvertsOverTheCanvas) {
  NewDocument(100, 50);
  // Without a rectangle the mask covers the whole canvas, so its inverse is empty and the
  // selection disappears, although Invert answers true.
  Selection().CreateMask(32768);
  EXPECT_TRUE(TSelectionInverter(*Doc).Invert());
  EXPECT_FALSE(Selection().IsPresent());
  Selection().CreateMask({0, 0, 10, 50}, 32768);
  EXPECT_TRUE(TSelectionInverter(*Doc).Invert());
  EXPECT_EQ(Location(), (TRect{10, 0, 100, 50}));
  for (uint8_t v : Mask8()) ASSERT_EQ(v, 255);
}

TEST_F(SelectionOperationsTest, SavesAndLoadsAcrossDepths) {
  NewDocument(100, 100);
  auto deep =
      std::make_unique<TDocumentData>(QString(), 100, 100, 72, TZTKColorMode::RGB16, false, QStringLiteral("V"));
  Selection().CreateMask({10, 20, 30, 40}, 32768);
  // The target has no saved selections yet, so index 0 names no item and a new one is made. The
  // full 8-bit value must arrive as 32768, not as 255 or 65535.
  EXPECT_TRUE(TSelectionSaver(*Doc).SaveTo(deep.get(), 0, QStringLiteral("Saved"), TZTKSelectionAddMode::Normal));
  ASSERT_EQ(deep->Selections().Count(), 1);
  TSelectionItem* item = deep->Selections().Get(0);
  EXPECT_EQ(item->Name(), QStringLiteral("Saved"));
  EXPECT_EQ(item->Location(), (TRect{10, 20, 30, 40}));
  ASSERT_EQ(item->Mask().ColorFormat(), TZTKColorFormat::Gray16);
  for (uint16_t v : ReadPixels<uint16_t>(item->Mask())) ASSERT_EQ(v, 32768);

  // Combined into the existing item: it grows to hold both.
  Selection().CreateMask({50, 20, 60, 30}, 32768);
  EXPECT_TRUE(TSelectionSaver(*Doc).SaveTo(deep.get(), 0, QStringLiteral("Unused"), TZTKSelectionAddMode::Add));
  EXPECT_EQ(deep->Selections().Count(), 1);
  // The union of 10..30 by 20..40 and 50..60 by 20..30. The item is changed in place, so the
  // pointer taken earlier is still used here.
  EXPECT_EQ(item->Location(), (TRect{10, 20, 60, 40}));

  Selection().ReleaseMask();
  EXPECT_TRUE(TSelectionLoader(*Doc).LoadFrom(deep.get(), 0, TZTKSelectionAddMode::Normal, false));
  ASSERT_EQ(Selection().Mask().ColorFormat(), TZTKColorFormat::Gray8);
  EXPECT_EQ(Location(), (TRect{10, 20, 60, 40}));
  const auto mask = Mask8();
  // The mask is 50 wide and starts at x = 10, so in its first row index 25 is x = 35, in the gap,
  // and index 45 is x = 55, in the second part.
  EXPECT_EQ(mask[0], 255);
  EXPECT_EQ(mask[25], 0);  // between the two parts
  EXPECT_EQ(mask[45], 255);
}

TEST_F(SelectionOperationsTest, LoadInvertsAndTrimsByMode) {
  NewDocument(100, 100);
  TSelectionItem* item = Doc->Selections().Add(QStringLiteral("Square"), {40, 40, 50, 50});
  TZTKBitmapHelper(item->Mask()).Clear(TColorGray8(255));
  EXPECT_TRUE(TSelectionLoader(*Doc).LoadFrom(item, TZTKSelectionAddMode::Normal, true));
  // Inverting works over the canvas and not just over the item's own square, so the selection
  // grows from 10 x 10 to the full 100 x 100.
  EXPECT_EQ(Location(), (TRect{0, 0, 100, 100}));
  const auto inverted = Mask8();
  for (int32_t y = 0; y < 100; ++y)
    for (int32_t x = 0; x < 100; ++x)
      ASSERT_EQ(inverted[size_t(y) * 100 + size_t(x)], (x >= 40 && x < 50 && y >= 40 && y < 50) ? 0 : 255);

  // A saved mask with an empty border: Normal keeps it, Add trims.
  TSelectionItem* framed = Doc->Selections().Add(QStringLiteral("Framed"), {0, 0, 30, 30});
  WritePixels<uint8_t>(framed->Mask(),
                       [](int32_t x, int32_t y) { return uint8_t(x >= 10 && x < 20 && y >= 10 && y < 20 ? 255 : 0); });
  EXPECT_TRUE(TSelectionLoader(*Doc).LoadFrom(framed, TZTKSelectionAddMode::Normal, false));
  EXPECT_EQ(Location(), (TRect{0, 0, 30, 30}));
  // Drops the selection loaded before, so that Add has only the framed item to work with and the
  // trimmed bounds come from it alone.
  Selection().ReleaseMask();
  EXPECT_TRUE(TSelectionLoader(*Doc).LoadFrom(framed, TZTKSelectionAddMode::Add, false));
  EXPECT_EQ(Location(), (TRect{10, 10, 20, 20}));
  EXPECT_FALSE(TSelectionLoader(*Doc).LoadFrom(Doc->Selections().Add(), TZTKSelectionAddMode::Normal, false));
}

// Each operation in a history entry with the data kinds its command records: undo gives back
// the selection before, redo the one after, bit for bit.
TEST_F(SelectionOperationsTest, OperationsUndoAndRedoBitExact) {
  // Selected tells whether a selection exists before the run, which decides if undo must bring
  // back a mask or remove the one that was made.
  struct Case {
    const char* Name;
    bool Selected;
    std::function<bool(TDocumentData&, int32_t layerIndex)> Run;
  };
  const std::vector<Case> cases{
      {"SelectAlpha", false, [](TDocumentData& d, int32_t i) { return TSelectionSelector(d).SelectAlpha(i); }},
      {"SelectAlphaOver", true, [](TDocumentData& d, int32_t i) { return TSelectionSelector(d).SelectAlpha(i); }},
      {"Invert", true, [](TDocumentData& d, int32_t) { return TSelectionInverter(d).Invert(); }},
      {"Feather", true, [](TDocumentData& d, int32_t) { return TSelectionFeather(d).Feather(6); }},
      {"Contract", true, [](TDocumentData& d, int32_t) { return TSelectionContract(d).Contract(4); }},
      {"Expand", true, [](TDocumentData& d, int32_t) { return TSelectionExpand(d).Expand(7); }},
      {"Load", false,
       [](TDocumentData& d, int32_t) {
         return TSelectionLoader(d).LoadFrom(d.Selections().Get(0), TZTKSelectionAddMode::Normal, true);
       }},
      {"LoadSubtract", true,
       [](TDocumentData& d, int32_t) {
         return TSelectionLoader(d).LoadFrom(d.Selections().Get(0), TZTKSelectionAddMode::Subtract, false);
       }},
  };
  for (const Case& c : cases) {
    NewDocument(120, 80);
    TPixelLayer* layer = BlockLayer();
    TSelectionItem* saved = Doc->Selections().Add(QStringLiteral("S"), {20, 10, 60, 40});
    TZTKBitmapHelper(saved->Mask()).Clear(TColorGray8(255));
    // A partial value, so that undo has to restore real coverage and not just full or empty
    // pixels.
    if (c.Selected) Selection().CreateMask({5, 5, 50, 30}, 20000);
    const bool hadSelection = Selection().IsPresent();
    const auto before = hadSelection ? Mask8() : std::vector<uint8_t>{};
    const TFloatRect beforeAt = Selection().Location();
    THistoryItem* item = Doc->History().BeginAdd(QString::fromLatin1(c.Name), THistoryEntryKind::Default);
    // Has to come before the run, while the old mask and location are still there to be recorded.
    item->SelectionData().Push(*Doc);
    ASSERT_TRUE(c.Run(*Doc, Layers().IndexOf(layer->ID()))) << c.Name;
    // Only a selection that was not there before counts as created, and it can be recorded only
    // once it exists. Undo then removes it, as the check of IsPresent after StepBack expects.
    if (!hadSelection) item->SelectionCreation().Push(*Doc);
    Doc->History().EndAdd();
    ASSERT_TRUE(Selection().IsPresent()) << c.Name;
    const auto after = Mask8();
    const TFloatRect afterAt = Selection().Location();
    THistoryItemRestoreOptions options;
    ASSERT_TRUE(Doc->History().StepBack(options)) << c.Name;
    ASSERT_EQ(Selection().IsPresent(), hadSelection) << c.Name;
    if (hadSelection) {
      EXPECT_EQ(Mask8(), before) << c.Name;
      EXPECT_EQ(Selection().Location(), beforeAt) << c.Name;
    }
    ASSERT_TRUE(Doc->History().StepForward(options)) << c.Name;
    EXPECT_EQ(Mask8(), after) << c.Name;
    EXPECT_EQ(Selection().Location(), afterAt) << c.Name;
  }
}

// Saving, as its command records it: the active saved selection, the properties and mask of
// the item combined into, or of a new item after it was made, with its creation. Undo, redo
// and undo again give back every saved selection bit for bit, in 8- and 16-bit documents.
TEST_F(SelectionOperationsTest, SavingUndoesAndRedoesBitExact) {
  struct Case {
    const char* Name;
    TZTKColorMode Depth;
    int32_t Index;  // the item combined into; -1 saves a new one
    TZTKSelectionAddMode Mode;
  };
  const Case cases[] = {
      {"New", TZTKColorMode::RGB8, -1, TZTKSelectionAddMode::Normal},
      {"NewAtSixteenBits", TZTKColorMode::RGB16, -1, TZTKSelectionAddMode::Normal},
      {"Replace", TZTKColorMode::RGB8, 0, TZTKSelectionAddMode::Normal},
      {"AddGrowsTheItem", TZTKColorMode::RGB8, 1, TZTKSelectionAddMode::Add},
      {"Subtract", TZTKColorMode::RGB16, 1, TZTKSelectionAddMode::Subtract},
  };
  using TSaved = std::tuple<int32_t, QString, TRect, std::vector<uint8_t>>;
  // Takes everything a save may alter: ID, name, rectangle and raw mask bytes of each item, in
  // list order, plus the active index. Raw bytes let the same comparison serve Gray8 and Gray16.
  auto state = [&] {
    std::vector<TSaved> saved;
    for (int32_t i = 0; i < Doc->Selections().Count(); ++i) {
      const TSelectionItem* item = Doc->Selections().Get(i);
      saved.emplace_back(item->ID(), item->Name(), item->Location(), BytesOf(item->Mask()));
    }
    return std::make_pair(saved, Doc->Selections().ActiveIndex());
  };
  for (const Case& c : cases) {
    NewDocument(120, 80, c.Depth);
    Doc->Selections().Add(QStringLiteral("A"), {20, 10, 60, 40});
    Doc->Selections().Add(QStringLiteral("B"), {0, 0, 30, 30});
    // The two items get different values, 9000 and 16000 or 70 and 120, so a mask restored to the
    // wrong item would show.
    for (int32_t i = 0; i < 2; ++i) {
      TZTKBitmap& mask = Doc->Selections().Get(i)->Mask();
      if (mask.ColorFormat() == TZTKColorFormat::Gray16)
        TZTKBitmapHelper(mask).Clear(TColorGray16(9000 + i * 7000));
      else
        TZTKBitmapHelper(mask).Clear(TColorGray8(70 + i * 50));
    }
    Doc->Selections().SetActiveIndex(0);
    Selection().CreateMask({10, 5, 90, 50}, 20000);
    const auto before = state();
    THistoryItem* item = Doc->History().BeginAdd(QString::fromLatin1(c.Name), THistoryEntryKind::Default);
    item->ActiveSelection().Push(Doc.get());
    // For index -1 the result is expected to be null, and this pointer then chooses between
    // recording an existing item before the save and a new one after it.
    TSelectionItem* target = Doc->Selections().Get(c.Index);
    if (target != nullptr) {
      item->SelectionsProperties().Push(target);
      item->SelectionsData().Push(target);
    }
    ASSERT_TRUE(TSelectionSaver(*Doc).SaveTo(Doc.get(), c.Index, QStringLiteral("Saved"), c.Mode)) << c.Name;
    if (target == nullptr) {
      // A newly saved selection is the last in the list. It is made active before the entry
      // closes, so the active index differs between the two states as well.
      TSelectionItem* made = Doc->Selections().Get(Doc->Selections().Count() - 1);
      Doc->Selections().SetActive(made);
      // These records hold the item as it was after the save, so they are limited to the forward
      // direction, for redo. Going back, the creation record pushed below accounts for the item.
      // The directions are set before each push.
      item->SelectionsProperties().SetPopDirections({TRestoreDirection::Forward});
      item->SelectionsProperties().Push(made);
      item->SelectionsData().SetPopDirections({TRestoreDirection::Forward});
      item->SelectionsData().Push(made);
      item->SelectionsCreation().Push(Doc.get(), made);
    }
    Doc->History().EndAdd();
    const auto after = state();
    // Had the save changed nothing, the undo and redo checks would pass without proving anything.
    ASSERT_NE(after, before) << c.Name;
    THistoryItemRestoreOptions options;
    // The second round shows that stepping back and forward leaves the entry's records fit for use
    // again.
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(Doc->History().StepBack(options)) << c.Name;
      EXPECT_TRUE(state() == before) << c.Name << " undo " << round;
      ASSERT_TRUE(Doc->History().StepForward(options)) << c.Name;
      EXPECT_TRUE(state() == after) << c.Name << " redo " << round;
    }
  }
}

}  // namespace
