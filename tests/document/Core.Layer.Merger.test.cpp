/*
 * Tests every way the layer merger joins layers: onto the layer below, a group into one layer, the
 * visible layers, and the whole stack flattened. The tests build a stack in the fixture's
 * document, run one verb on a merger made for a layer index, then compare the layers left, their
 * places and their pixels. Most successful merges run through a recorded change, so undo and redo
 * are exercised along with the result. The parameterised tests compare the merged bitmap byte for
 * byte with a projection taken before the merge. The last tests follow tile ownership, which ends
 * on the reclaimer and so needs a wait before it can be checked.
 */
#include "document/Core.Layer.Merger.h"

#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.TileManagerReclaimer.h"
#include "tests/document/Core.DocumentProjection.h"
#include "tests/document/Core.DocumentState.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/document/Core.RecordedChange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using F = TZTKColorFormat;
using M = TZTKBlendMode;

// Fixture for all merge tests. Indices count from 0 at the bottom of the stack, and a group's
// header lies above its members.
class LayerMerger : public TDocumentTest {
protected:
  // The location has the bitmap's own size, so layer pixels map one to one onto document pixels.
  // Filled(40, 10, 20, 20, ...) covers x 40 to 59 and y 10 to 29, the right and bottom edges being
  // exclusive.
  TPixelLayer* Filled(int32_t x, int32_t y, int32_t width, int32_t height, TColorRGBA8 color, bool group = false) {
    TPixelLayer* layer = AddPixel(width, height, group);
    TZTKBitmapHelper(layer->Pixel()).Clear(color);
    layer->SetLocation({float(x), float(y), float(x + width), float(y + height)});
    return layer;
  }
  // Builds the merger inside the recorded step, so whatever its constructor does to the document
  // belongs to the recorded change too. The verb's own answer is handed back for the test to
  // assert.
  bool Merged(int32_t index, const std::function<bool(TLayerMerger&)>& verb) {
    return RecordAndCheck<bool>(*Doc, LayerChangeKinds, [&] {
      TLayerMerger merger(*Doc, index);
      return verb(merger);
    });
  }
  // The merge changes nothing and answers False.
  void ExpectRefused(int32_t index, const std::function<bool(TLayerMerger&)>& verb) {
    // Taken before the merger exists, so a change made by its constructor would fail the
    // comparison as well.
    const TLayerStackState before = StateOf(*Doc);
    TLayerMerger merger(*Doc, index);
    EXPECT_FALSE(verb(merger));
    EXPECT_TRUE(StateOf(*Doc) == before);
  }
};

// The channels are listed blue first: {0, 0, 255, 255} has red and alpha at 255. The three-channel
// colours below follow the same order.
const TColorRGBA8 Red{0, 0, 255, 255}, Blue{255, 0, 0, 255}, White{255, 255, 255, 255};

TEST_F(LayerMerger, RefusalsChangeNothing) {
  NewDocument(100, 100);
  Filled(0, 0, 100, 100, Blue);
  // Index 0 has no layer beneath it to merge onto; 5 and -1 lie outside the one-layer stack.
  ExpectRefused(0, [](TLayerMerger& m) { return m.MergeDown(); });
  ExpectRefused(5, [](TLayerMerger& m) { return m.MergeDown(); });
  ExpectRefused(-1, [](TLayerMerger& m) { return m.MergeVisible(QStringLiteral("Background")); });
  // Not a group: refused, not raised.
  ExpectRefused(0, [](TLayerMerger& m) { return m.MergeGroupDown(); });
  TPixelLayer* warned = Filled(0, 0, 10, 10, Red);
  warned->SetOptions({TLayerOption::Warning});
  ExpectRefused(1, [](TLayerMerger& m) { return m.MergePixelDown(); });
  // Cleared again so that the refusals further down come from the grouping alone and not from this
  // option.
  warned->SetOptions({});
  AddGroup();
  // The stack is now blue 0, the former warned layer 1, this member 2 and its header 3; the next
  // layer lands at 4. The two refusals below therefore try 2 onto 1 and 4 onto 3.
  AddPixel(10, 10, true);  // a member, directly below its group
  Filled(0, 0, 10, 10, Red);
  ASSERT_TRUE(Layers().GetLayer(2)->Options().Contains(TLayerOption::Grouped));
  // A member onto an ungrouped layer, a layer onto a group.
  ExpectRefused(2, [](TLayerMerger& m) { return m.MergePixelDown(); });
  ExpectRefused(4, [](TLayerMerger& m) { return m.MergeDown(); });
}

TEST_F(LayerMerger, EmptyDocumentRefusesEveryMerge) {
  NewDocument(100, 100);
  ExpectRefused(0, [](TLayerMerger& m) { return m.MergeDown(); });
  ExpectRefused(0, [](TLayerMerger& m) { return m.MergeVisible(QStringLiteral("Background")); });
  ExpectRefused(0, [](TLayerMerger& m) { return m.Flatten(QStringLiteral("Background")); });
}

// Red covers x -20 to 29 and y 10 to 59. The lower layer has to reach 20 pixels further left but
// grows by 64, so its old pixels keep their place within whole tiles.
TEST_F(LayerMerger, LayerLeftOfTheLowerOneGrowsItByAWholeTile) {
  NewDocument(100, 100);
  TPixelLayer* lower = Filled(0, 0, 100, 100, Blue);
  Filled(-20, 10, 50, 50, Red);
  ASSERT_TRUE(Merged(1, [](TLayerMerger& m) { return m.MergeDown(); }));
  ASSERT_EQ(Layers().Count(), 1);
  EXPECT_EQ(Layers().Active(), lower);
  EXPECT_EQ(lower->Location(), (TFloatRect{-64, 0, 100, 100}));
  // Bitmap x is document x plus 64: red's first column is -20 + 64 = 44 and its last is 29 + 64 =
  // 93. Column 94 and row 60 are just past it and still blue, while column 43 lies in the added
  // strip that no layer painted, so it is transparent.
  EXPECT_EQ(PixelOf<TColorRGBA8>(lower->Pixel(), 44, 10), Red);
  EXPECT_EQ(PixelOf<TColorRGBA8>(lower->Pixel(), 93, 59), Red);
  EXPECT_EQ(PixelOf<TColorRGBA8>(lower->Pixel(), 94, 59), Blue);
  EXPECT_EQ(PixelOf<TColorRGBA8>(lower->Pixel(), 64, 60), Blue);
  EXPECT_EQ(PixelOf<TColorRGBA8>(lower->Pixel(), 43, 10), (TColorRGBA8{0, 0, 0, 0}));
}

// The upper layer's mode and opacity are worked into the pixels, while the lower layer's Screen
// mode and 80 percent stay as properties. Applying them during the merge as well would make them
// count twice when the result is drawn.
TEST_F(LayerMerger, HalfOpacityMultiplyCompositesAtMasterAlpha127) {
  NewDocument(64, 64);
  TPixelLayer* lower = Filled(0, 0, 64, 64, {40, 200, 120, 255});
  lower->SetOpacity(80);
  lower->SetBlendMode(M::Screen);
  const TColorRGBA8 paint{100, 50, 250, 255};
  TPixelLayer* upper = Filled(0, 0, 64, 64, paint);
  upper->SetOpacity(50);
  upper->SetBlendMode(M::Multiply);
  // 50 percent of 255 is 127.5, cut to 127. The expected pixel below depends on that exact value.
  ASSERT_EQ(upper->Pixel().MasterAlpha(), 127);
  ASSERT_TRUE(Merged(1, [](TLayerMerger& m) { return m.MergeDown(); }));
  TColorRGBA8 expected{40, 200, 120, 255};
  // Combines one pixel in place: expected starts as the lower layer's colour and becomes the
  // result. Using the same table as the compositor keeps rounding out of the comparison.
  PixelCombineTable[CompositeIndex(F::RGBA8, F::RGBA8, M::Multiply)](&paint, &expected, 127, nullptr);
  EXPECT_EQ(PixelOf<TColorRGBA8>(lower->Pixel(), 30, 30), expected);
  EXPECT_EQ(lower->Opacity(), 80);
  EXPECT_EQ(lower->BlendMode(), M::Screen);
}

// The members together cover 100 to 200 both ways, yet the merged layer starts at the document's
// origin and is 200 by 200. Bitmap and document coordinates therefore agree, and (50, 50) is
// transparent. The hidden blue member is merged too, unlike hidden layers in MergeVisible.
TEST_F(LayerMerger, GroupMergesFromTheOriginWithHiddenMembers) {
  NewDocument(300, 300);
  Filled(0, 0, 300, 300, White);
  TGroupLayer* group = AddGroup();
  group->SetName(QStringLiteral("Folder"));
  TPixelLayer* shown = Filled(100, 100, 100, 50, Red, true);
  TPixelLayer* hidden = Filled(100, 150, 100, 50, Blue, true);
  hidden->SetVisible(false);
  ASSERT_EQ(group->LinkedLayers().size(), 2u);
  // Read only after the members are added: each goes in below the header and pushes it up, here
  // from 1 to 3.
  const int32_t groupIndex = group->Index();
  ASSERT_TRUE(Merged(groupIndex, [](TLayerMerger& m) { return m.MergeDown(); }));
  ASSERT_EQ(Layers().Count(), 2);
  TPixelLayer* result = Layers().Active();
  EXPECT_EQ(result->Index(), 1);
  EXPECT_EQ(result->Name(), QStringLiteral("Folder"));
  EXPECT_EQ(result->Style(), TLayerStyle::Pixel);
  EXPECT_EQ(result->Master(), nullptr);
  EXPECT_EQ(result->Location(), (TFloatRect{0, 0, 200, 200}));
  EXPECT_EQ(PixelOf<TColorRGBA8>(result->Pixel(), 150, 120), Red);
  EXPECT_EQ(PixelOf<TColorRGBA8>(result->Pixel(), 150, 170), Blue);
  EXPECT_EQ(PixelOf<TColorRGBA8>(result->Pixel(), 50, 50), (TColorRGBA8{0, 0, 0, 0}));
  (void)shown;
}

// A hidden background takes no part, so the result is an ordinary layer with alpha above it. It
// takes its name from the layer the merger was made for, index 1, and the name passed to
// MergeVisible goes unused.
TEST_F(LayerMerger, MergeVisibleWithAHiddenBackgroundKeepsIt) {
  NewDocument(80, 60);
  Layers().NewBackground(QStringLiteral("Background"), {0, 255, 0}, {});
  Layers().GetLayer(0)->SetVisible(false);
  TPixelLayer* current = Filled(10, 10, 20, 20, Red);
  current->SetName(QStringLiteral("Current"));
  Filled(40, 10, 20, 20, Blue);
  // The ID is kept rather than the pointer alone, to prove that the same background survives and
  // not a new one in its place.
  const int32_t backgroundID = Layers().GetLayer(0)->ID();
  ASSERT_TRUE(Merged(1, [](TLayerMerger& m) { return m.MergeVisible(QStringLiteral("Background")); }));
  ASSERT_EQ(Layers().Count(), 2);
  EXPECT_EQ(Layers().GetLayer(0)->ID(), backgroundID);
  EXPECT_FALSE(Layers().GetLayer(0)->Visible());
  TPixelLayer* merged = Layers().Active();
  EXPECT_EQ(merged->Index(), 1);
  EXPECT_EQ(merged->Name(), QStringLiteral("Current"));
  EXPECT_TRUE(merged->Visible());
  EXPECT_EQ(merged->Pixel().ColorFormat(), F::RGBA8);
  EXPECT_EQ(PixelOf<TColorRGBA8>(merged->Pixel(), 15, 15), Red);
  EXPECT_EQ(PixelOf<TColorRGBA8>(merged->Pixel(), 45, 15), Blue);
  EXPECT_EQ(PixelOf<TColorRGBA8>(merged->Pixel(), 5, 5), (TColorRGBA8{0, 0, 0, 0}));
}

// With the background visible the result is itself a background, without alpha, and bears the name
// passed in. The merger is made for the hidden layer at index 2, which neither stops the merge nor
// joins it: that layer stays and moves down to index 1.
TEST_F(LayerMerger, MergeVisibleWithAVisibleBackgroundMakesANewOne) {
  NewDocument(80, 60);
  Layers().NewBackground(QStringLiteral("Background"), {0, 255, 0}, {});
  Filled(10, 10, 20, 20, Red);
  TPixelLayer* hidden = Filled(40, 10, 20, 20, Blue);
  hidden->SetVisible(false);
  ASSERT_TRUE(Merged(2, [](TLayerMerger& m) { return m.MergeVisible(QStringLiteral("Merged")); }));
  ASSERT_EQ(Layers().Count(), 2);
  TPixelLayer* merged = Layers().GetLayer(0);
  EXPECT_TRUE(merged->IsBackground());
  EXPECT_EQ(merged->Name(), QStringLiteral("Merged"));
  EXPECT_EQ(Layers().Active(), merged);
  EXPECT_EQ(PixelOf<TColorRGB8>(merged->Pixel(), 15, 15), (TColorRGB8{0, 0, 255}));
  EXPECT_EQ(PixelOf<TColorRGB8>(merged->Pixel(), 5, 5), (TColorRGB8{0, 255, 0}));
  EXPECT_EQ(Layers().GetLayer(1), hidden);
}

// Flatten drops hidden layers instead of keeping them. With nothing visible only the white it
// starts from remains, and the new background is visible although every source layer was hidden.
TEST_F(LayerMerger, FlattenOfHiddenLayersGivesWhite) {
  NewDocument(70, 50);
  Filled(0, 0, 70, 50, Red)->SetVisible(false);
  Filled(5, 5, 20, 20, Blue)->SetVisible(false);
  ASSERT_TRUE(Merged(1, [](TLayerMerger& m) { return m.Flatten(QStringLiteral("Background")); }));
  ASSERT_EQ(Layers().Count(), 1);
  TPixelLayer* background = Layers().GetLayer(0);
  EXPECT_TRUE(background->IsBackground());
  EXPECT_TRUE(background->Visible());
  EXPECT_EQ(background->Name(), QStringLiteral("Background"));
  EXPECT_EQ(PixelOf<TColorRGB8>(background->Pixel(), 10, 10), (TColorRGB8{255, 255, 255}));
}

// One impasto layer among the sources, even a group member, is enough to give the background
// impasto. Red at alpha 128 over white keeps R at 255 and brings G to about 127; the test asks
// only for less than 255, which leaves rounding free.
TEST_F(LayerMerger, FlattenCompositesVisibleLayersOverWhiteWithImpasto) {
  NewDocument(64, 64);
  TGroupLayer* group = AddGroup();
  Filled(0, 0, 32, 64, {0, 0, 255, 128}, true)->AddImpasto();
  Filled(32, 0, 32, 64, Blue);
  ASSERT_TRUE(Merged(group->Index(), [](TLayerMerger& m) { return m.Flatten(QStringLiteral("Background")); }));
  ASSERT_EQ(Layers().Count(), 1);
  TPixelLayer* background = Layers().GetLayer(0);
  EXPECT_TRUE(background->HasImpasto());
  const TColorRGB8 left = PixelOf<TColorRGB8>(background->Pixel(), 5, 5);
  EXPECT_EQ(left.R, 255);
  EXPECT_LT(left.G, 255);
  EXPECT_EQ(PixelOf<TColorRGB8>(background->Pixel(), 40, 5), (TColorRGB8{255, 0, 0}));
}

// Flatten gives the image of the visible layers over white, and MergeVisible the image over
// what its new layer starts with, exactly as the projection composites them: with a lowest
// layer partly transparent or hidden, layers reaching past the document or covering part of
// it, hidden ones among them, an opaque background under them, sizes of no whole tiles and
// 16-bit documents.
struct TMergedImageCase {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
  // underscores.
  const char* Name;
  TZTKColorMode Mode;
  int32_t Width, Height;
  bool Background;    // an opaque background at the bottom
  bool LowestHidden;  // the lowest layer above it hidden
  bool Covering;      // the lowest layer covers the document from its origin
};

// Runs each case against the projection as reference. These tests call the merger directly,
// without recording, because only the resulting pixels matter here.
class LayerMergerImage : public LayerMerger, public ::testing::WithParamInterface<TMergedImageCase> {
protected:
  // The case's document: a few layers in several modes, every alpha in their pixels.
  void NewScene() {
    const TMergedImageCase& c = GetParam();
    NewDocument(c.Width, c.Height, c.Mode);
    if (c.Background) {
      Layers().NewBackground(QStringLiteral("Background"), TColorRGB8{250, 240, 230}, {});
      // Gives the background a second colour, so a merge that filled it evenly instead of copying
      // its pixels would show.
      TZTKBitmapHelper(Layers().GetLayer(0)->Pixel()).FillRect(30, 20, 100, 60, TColorRGB8{20, 140, 90});
    }
    if (c.Covering) AddPatterned(0, 0, c.Width, c.Height, 3, M::Blend, 90)->SetVisible(!c.LowestHidden);
    else AddPatterned(20, 10, 70, 50, 3, M::Blend, 90)->SetVisible(!c.LowestHidden);
    // Spans x -64 to 127, so its left third lies outside the document and has to be cut off.
    AddPatterned(-64, 0, 192, 100, 50, M::Multiply, 70);
    // Covers the whole document but is hidden; if a merge took it in, nearly every pixel would
    // differ.
    AddPatterned(0, 0, c.Width, c.Height, 90, M::Screen, 100)->SetVisible(false);
    AddPatterned(30, 40, 60, 60, 130, M::Blend, 50);
  }

  // A fresh bitmap of the document's size, the format and the fill colour, with the image
  // projected onto it.
  std::unique_ptr<TZTKBitmap> Projected(F format, TColorRGBA8 fill) {
    auto bitmap = std::make_unique<TZTKBitmap>();
    // Set before the size because no clear follows: the sized bitmap has to start out in this
    // colour.
    TZTKBitmapHelper(*bitmap).SetFillColor(fill);
    // Maps the 8-bit format to the document's depth, so the bytes of 16-bit documents can be
    // compared as well.
    bitmap->SetSize(Doc->Width(), Doc->Height(), Doc->ToColorFormat(format));
    ProjectDocumentOnto(*Doc, Doc->Bounds(), *bitmap, TRenderOptions::NoImpasto, 255);
    return bitmap;
  }
};

TEST_P(LayerMergerImage, FlattenIsTheImageOverWhite) {
  NewScene();
  // Projected before the merge, which replaces the layers it is drawn from.
  const auto expected = Projected(F::RGB8, White);
  ASSERT_TRUE(TLayerMerger(*Doc, Layers().Count() - 1).Flatten(QStringLiteral("Background")));
  ASSERT_EQ(Layers().Count(), 1);
  EXPECT_EQ(BytesOf(Layers().GetLayer(0)->Pixel()), BytesOf(*expected));
}

TEST_P(LayerMergerImage, MergeVisibleIsTheImageOverItsNewLayer) {
  NewScene();
  const bool background = GetParam().Background;
  // The reference starts as the merged layer does: opaque white for a new background, transparent
  // where the result is an ordinary layer.
  const auto expected = background ? Projected(F::RGB8, White) : Projected(F::RGBA8, {0, 0, 0, 0});
  ASSERT_TRUE(TLayerMerger(*Doc, Layers().Count() - 1).MergeVisible(QStringLiteral("Merged")));
  const TPixelLayer* merged = Layers().Active();
  EXPECT_EQ(merged->IsBackground(), background);
  EXPECT_EQ(BytesOf(merged->Pixel()), BytesOf(*expected));
}

// No size here is a multiple of 64, so edge tiles are only partly used: 131 = 2 * 64 + 3 leaves
// three columns, and 77 = 64 + 13 leaves thirteen rows.
const TMergedImageCase MergedImageCases[] = {
    {"PartlyTransparentLowest", TZTKColorMode::RGB8, 150, 140, false, false, true},
    {"LowestHidden", TZTKColorMode::RGB8, 150, 140, false, true, true},
    {"NotCovering", TZTKColorMode::RGB8, 150, 140, false, false, false},
    {"OddSize", TZTKColorMode::RGB8, 131, 77, false, false, true},
    {"OverABackground", TZTKColorMode::RGB8, 150, 140, true, false, true},
    {"OverABackgroundLowestHidden", TZTKColorMode::RGB8, 131, 77, true, true, false},
    {"Deep", TZTKColorMode::RGB16, 150, 140, false, false, true},
    {"DeepOddSizeOverABackground", TZTKColorMode::RGB16, 131, 77, true, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, LayerMergerImage, ::testing::ValuesIn(MergedImageCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The merged layers' tiles go back to the cache once the reclaimer is through; the layers
// that stay keep theirs, pixels and all.
TEST_F(LayerMerger, MergedLayersGiveTheirTilesBack) {
  using TManagers = std::vector<std::weak_ptr<TZTKTileManager>>;
  // Weak pointers watch the tile managers without keeping them alive. Impasto has a manager of its
  // own, which must be released as well.
  const auto addManagers = [](TManagers& managers, const TPixelLayer& layer) {
    managers.push_back(layer.Pixel().SharedTileManager());
    if (layer.HasImpasto()) managers.push_back(layer.Impasto().SharedTileManager());
  };
  const auto expired = [](const TManagers& managers) {
    return std::all_of(managers.begin(), managers.end(), [](const auto& m) { return m.expired(); });
  };
  struct TCase {
    const char* Name;
    bool LowerHidden;  // the blue layer at the bottom
    bool Grouped;      // the red layer is a group's member, merged with its group
    // True where the blue layer goes away with the merge: Flatten drops it though it is hidden,
    // while the other verbs leave it in the document.
    bool LowerMerged;
    std::function<bool(TLayerMerger&)> Verb;
  };
  const TCase cases[] = {
      {"MergeVisible", true, false, false, [](TLayerMerger& m) { return m.MergeVisible(QStringLiteral("B")); }},
      {"Flatten", true, false, true, [](TLayerMerger& m) { return m.Flatten(QStringLiteral("B")); }},
      {"MergePixelDown", false, false, false, [](TLayerMerger& m) { return m.MergeDown(); }},
      {"MergeGroupDown", false, true, false, [](TLayerMerger& m) { return m.MergeDown(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    NewDocument(200, 130);
    TPixelLayer* lower = Filled(0, 0, 200, 130, Blue);
    lower->SetVisible(!c.LowerHidden);
    if (c.Grouped) AddGroup();
    TPixelLayer* red = Filled(0, 0, 200, 130, Red, c.Grouped);
    red->AddImpasto();
    TManagers merged, kept;
    addManagers(merged, *red);
    addManagers(c.LowerMerged ? merged : kept, *lower);
    // The top layer is the red one, or the group's header when red is a member, which is how the
    // same MergeDown call covers both kinds. The merger is still alive during the checks, so it
    // must not hold on to the merged tiles either.
    TLayerMerger merger(*Doc, Layers().Count() - 1);
    ASSERT_TRUE(c.Verb(merger));
    // Release happens in the background; without the wait the check below would race with it.
    TZTKTileManagerReclaimer::Instance().WaitUntilIdle();
    EXPECT_TRUE(expired(merged));
    // After Flatten the lower layer is gone, so its pointer must not be read below.
    if (c.LowerMerged) continue;
    EXPECT_FALSE(expired(kept));
    // Looks at the last pixel of the 200 by 130 layer. Only the plain merge paints red onto it;
    // MergeVisible passes over the hidden layer, and the group becomes a layer of its own above
    // it.
    EXPECT_EQ(PixelOf<TColorRGBA8>(lower->Pixel(), 199, 129), c.Grouped || c.LowerHidden ? Blue : Red);
  }
}

// Adds nothing but a suite name of its own, by which a test filter can pick the threaded test
// alone.
class LayerMergerThreads : public LayerMerger {};

// Undo and redo right after the merge, while the reclaimer still gives the merged layers'
// tiles back, bring back both states bit for bit.
TEST_F(LayerMergerThreads, UndoWhileTheMergedTilesGoBack) {
  for (const bool flatten : {false, true}) {
    SCOPED_TRACE(flatten ? "Flatten" : "MergeVisible");
    NewDocument(700, 600);
    // Alpha 160 lets every layer show through those above, so each one affects the result. The
    // largest i, 7, gives 210 and 115, so no channel wraps.
    for (uint8_t i = 0; i < 8; ++i) Filled(0, 0, 700, 600, {uint8_t(30 * i), 90, uint8_t(255 - 20 * i), 160});
    // MergeVisible keeps this layer and Flatten removes it, so the two rounds undo different sets
    // of layers.
    Layers().GetLayer(3)->SetVisible(false);
    ASSERT_TRUE(Merged(7, [flatten](TLayerMerger& m) {
      return flatten ? m.Flatten(QStringLiteral("Background")) : m.MergeVisible(QStringLiteral("Background"));
    }));
    // Waits only after undo and redo have run, so those overlap the reclaimer's work, but the next
    // round starts with it idle.
    TZTKTileManagerReclaimer::Instance().WaitUntilIdle();
  }
}

}  // namespace
