// The layer, saved-selection and document copiers.
#include "document/Core.DocumentData.Copier.h"
#include "document/Core.Layer.Copier.h"
#include "document/Core.Selections.Copier.h"

#include "engine/ZTK.BitmapHelper.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/tiles/ZTK.TileCache.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/document/Core.LayerLayout.h"
#include "tests/document/Core.RecordedChange.h"
#include "tests/support/Core.Events.TestItems.h"

#include <gtest/gtest.h>

namespace {

using F = TZTKColorFormat;
using M = TZTKBlendMode;
using CopyOption = TLayerCopierOption;
using C = TDocumentCopierContent;

// Doc from the base fixture is usually the target of the layer and selection copiers and the
// source of the document copier. The helpers below build the second document, which the test owns
// through the returned pointer.
class Copiers : public TDocumentTest {
protected:
  std::unique_ptr<TDocumentData> Other(int32_t width, int32_t height, TZTKColorMode mode = TZTKColorMode::RGB8) {
    return std::make_unique<TDocumentData>(QString(), width, height, 72, mode, false, QStringLiteral("Velmira 1.0"));
  }
  // Defaults to a plain, unflattened copy at full opacity. The name "Flat" matters only when
  // flattening, where it becomes the name of the single resulting layer.
  std::unique_ptr<TDocumentData> Copy(TDocumentCopierContents contents, bool flatten = false, uint8_t opacity = 100) {
    return TDocumentDataCopier(*Doc).CopyTo(QStringLiteral("Copy"), contents, QStringLiteral("New"), flatten,
                                            QStringLiteral("Flat"), opacity);
  }
};

TEST_F(Copiers, LayerCopiedWithinTheDocumentLandsAboveItAndSharesItsTiles) {
  NewDocument(100, 100);
  for (int i = 0; i < 4; ++i) AddPixel(64, 64);
  TPixelLayer* source = Layers().GetLayer(2);
  TZTKBitmapHelper(source->Pixel()).Clear(TColorRGBA8{4, 5, 6, 200});
  source->SetLocation({7, 8, 71, 72});
  source->SetOpacity(60);
  source->SetBlendMode(M::Overlay);
  source->SetLocking({TLayerLock::Position});
  source->SetOptions({TLayerOption::Warning});
  source->AddImpasto();
  // Counted after the source has its pixels and impasto but before the copy. An equal count
  // afterwards shows that the copy refers to the same tiles instead of allocating its own.
  const uint64_t tiles = MemoryManager()->Cache()->TileCount();
  // The helper receives the copy as a callable and passes the new layer's index through as its
  // result.
  const int32_t index = RecordAndCheck<int32_t>(*Doc, LayerChangeKinds, [&] {
    return TLayerCopier(*Doc).CopyFrom(*Doc, 2, QStringLiteral("Copy"), {CopyOption::CopyProperties});
  });
  // The copy of layer 2 goes directly above it, at 3, and pushes the former layer 3 up to 4. It
  // also becomes the active layer.
  EXPECT_EQ(index, 3);
  EXPECT_EQ(Layers().ActiveIndex(), 3);
  const TPixelLayer& copy = *Layers().GetLayer(3);
  EXPECT_EQ(copy.Name(), QStringLiteral("Copy"));
  // The properties are carried over, but the identity is not: a layer ID has to tell the two apart
  // within one document.
  EXPECT_NE(copy.ID(), source->ID());
  EXPECT_EQ(copy.Location(), source->Location());
  EXPECT_EQ(copy.Opacity(), 60);
  EXPECT_EQ(copy.BlendMode(), M::Overlay);
  EXPECT_EQ(copy.Locking(), TLayerLocking{TLayerLock::Position});
  EXPECT_TRUE(copy.Options().Contains(TLayerOption::Warning));
  EXPECT_TRUE(copy.HasImpasto());
  EXPECT_EQ(BytesOf(copy.Pixel()), BytesOf(source->Pixel()));
  EXPECT_EQ(BytesOf(copy.Impasto()), BytesOf(source->Impasto()));
  EXPECT_EQ(MemoryManager()->Cache()->TileCount(), tiles);
  // Without CopyProperties even the name passed in is ignored, and the opacity is the default 100
  // instead of the source's 60.
  const int32_t plain = TLayerCopier(*Doc).CopyFrom(*Doc, 2, QStringLiteral("Ignored"), {});
  EXPECT_EQ(Layers().GetLayer(plain)->Name(), QString());
  EXPECT_EQ(Layers().GetLayer(plain)->Opacity(), 100);
}

TEST_F(Copiers, BackgroundCopiesKeepOrLoseTheirLocks) {
  NewDocument(64, 64);
  Layers().NewBackground(QStringLiteral("Background"), {9, 8, 7}, {});
  // Without ConvertBackground the copy is a background too, so it keeps the format without alpha
  // and the same locks.
  const int32_t kept = TLayerCopier(*Doc).CopyFrom(*Doc, 0, QStringLiteral("Kept"), {CopyOption::CopyProperties});
  const TPixelLayer& same = *Layers().GetLayer(kept);
  EXPECT_TRUE(same.IsBackground());
  EXPECT_EQ(same.Pixel().ColorFormat(), F::RGB8);
  EXPECT_EQ(same.Locking(), Layers().GetLayer(0)->Locking());
  // Converting turns the copy into an ordinary layer: it gains an alpha channel, filled with 255,
  // and loses the locks even though CopyProperties is set.
  const int32_t converted = TLayerCopier(*Doc).CopyFrom(*Doc, 0, QStringLiteral("Layer"),
                                                        {CopyOption::CopyProperties, CopyOption::ConvertBackground});
  const TPixelLayer& layer = *Layers().GetLayer(converted);
  EXPECT_FALSE(layer.IsBackground());
  EXPECT_EQ(layer.Pixel().ColorFormat(), F::RGBA8);
  EXPECT_TRUE(layer.Locking().IsEmpty());
  EXPECT_EQ(PixelOf<TColorRGBA8>(layer.Pixel(), 3, 3), (TColorRGBA8{9, 8, 7, 255}));
}

TEST_F(Copiers, SixteenBitLayerIntoAnEightBitDocumentIsConverted) {
  NewDocument(64, 64);
  auto deep = Other(64, 64, TZTKColorMode::RGB16);
  deep->Layer().NewPixel(QStringLiteral("Deep"), 32, 32, F::RGBA16, {0, 0, 0, 0}, 100, {}, M::Blend, false, -1);
  TPixelLayer& source = *deep->Layer().Active();
  // Full scale is 32768 in the 16-bit format and 255 in the 8-bit one. 32768 therefore becomes
  // 255, and 16448 * 255 / 32768 is about 127.998, which must round to 128; cutting off the
  // fraction would give 127.
  TZTKBitmapHelper(source.Pixel()).Clear(TColorRGBA16{32768, 16448, 0, 32768});
  source.AddImpasto();
  const int32_t index = TLayerCopier(*Doc).CopyFrom(*deep, 0, QStringLiteral("Shallow"), {CopyOption::CopyProperties});
  const TPixelLayer& copy = *Layers().GetLayer(index);
  EXPECT_EQ(copy.Pixel().ColorFormat(), F::RGBA8);
  EXPECT_EQ(copy.Impasto().ColorFormat(), F::Impasto8);
  EXPECT_EQ(PixelOf<TColorRGBA8>(copy.Pixel(), 1, 1), (TColorRGBA8{255, 128, 0, 255}));
}

TEST_F(Copiers, GroupsKeepTheirMembersInOrderAndTheirExpandedState) {
  NewDocument(64, 64);
  // In the layout text "m1>G" is a member of group G and "#G" is the group itself, which stands
  // above its members. The indices here are a 0, m1 1, m2 2 and G 3.
  BuildLayout(*Doc, QStringLiteral("a m1>G m2>G #G"));
  Layers().SetActiveIndex(3);
  const int32_t index = RecordAndCheck<int32_t>(*Doc, LayerChangeKinds, [&] {
    return TLayerCopier(*Doc).CopyFrom(*Doc, 3, QStringLiteral("G2"), {CopyOption::CopyProperties});
  });
  // Members are copied along with the group: m1 lands at 4, m2 at 5 and the new group at 6. The
  // returned index is that of the group, not of its first member.
  EXPECT_EQ(index, 6);
  EXPECT_EQ(DescribeLayout(*Doc), QStringLiteral("a m1>G m2>G #G m1>G2 m2>G2 #G2"));
  // The member copied last is active.
  EXPECT_EQ(Layers().ActiveIndex(), 5);
  auto* group = dynamic_cast<TGroupLayer*>(Layers().GetLayer(3));
  group->SetExpanded(false);
  Layers().SetActiveIndex(3);
  // Copying G again puts the new block directly above the source, so G3 ends up between G and the
  // earlier copy G2.
  const int32_t collapsed = TLayerCopier(*Doc).CopyFrom(*Doc, 3, QStringLiteral("G3"), {CopyOption::CopyProperties});
  EXPECT_EQ(DescribeLayout(*Doc), QStringLiteral("a m1>G m2>G #G m1>G3 m2>G3 #G3 m1>G2 m2>G2 #G2"));
  EXPECT_FALSE(dynamic_cast<TGroupLayer*>(Layers().GetLayer(collapsed))->Expanded());
}

TEST_F(Copiers, SourcesWithoutLayersOrSelectionsChangeNothing) {
  NewDocument(64, 64);
  AddPixel();
  auto empty = Other(64, 64);
  const TLayerStackState before = StateOf(*Doc);
  // An empty source yields -1 instead of an index. A caller has to test for it before using the
  // result.
  EXPECT_EQ(TLayerCopier(*Doc).CopyFrom(*empty, 0, QStringLiteral("x"), {CopyOption::CopyProperties}), -1);
  EXPECT_EQ(TSelectionCopier(*Doc).CopyFrom(*empty, 0, QStringLiteral("x"), true), -1);
  EXPECT_EQ(Doc->Selections().Count(), 0);
  TZTKBitmap mask;
  mask.SetSize(8, 8, F::Gray8);
  // The bitmap is valid, but Doc has no saved selection to write, so the result is false.
  EXPECT_FALSE(TSelectionCopier(*Doc).CopyTo(mask, 0, false));
  // Compared with the state taken before the three attempts, so a half-finished copy that left a
  // layer behind would fail here.
  EXPECT_TRUE(StateOf(*Doc) == before);
}

TEST_F(Copiers, InvertedSelectionSelectsTheRestOfTheDocument) {
  NewDocument(100, 100);
  auto source = Other(100, 100);
  TSelectionItem& item = *source->Selections().Add(QStringLiteral("Square"), TRect{20, 20, 30, 30});
  // Only the 10 x 10 square from (20, 20) to (30, 30) is selected in the source.
  TZTKBitmapHelper(item.Mask()).Clear(TColorGray8{255});
  const int32_t index = TSelectionCopier(*Doc).CopyFrom(*source, 0, QStringLiteral("Rest"), true);
  ASSERT_EQ(index, 0);
  const TSelectionItem& copy = *Doc->Selections().Get(0);
  EXPECT_EQ(copy.Name(), QStringLiteral("Rest"));
  // An inverted selection can reach beyond the source's bounds, so the copy's mask spans the full
  // document. As it starts at (0, 0), mask and document coordinates agree: (25, 25) lies in the
  // old square and reads 0, while (5, 5) and (99, 99) lie outside it and read 255.
  EXPECT_EQ(copy.Location(), (TRect{0, 0, 100, 100}));
  EXPECT_EQ(PixelOf<uint8_t>(copy.Mask(), 25, 25), 0);
  EXPECT_EQ(PixelOf<uint8_t>(copy.Mask(), 5, 5), 255);
  EXPECT_EQ(PixelOf<uint8_t>(copy.Mask(), 99, 99), 255);
  EXPECT_EQ(Doc->Selections().ActiveIndex(), 0);
}

TEST_F(Copiers, SavedMaskIsWrittenOnlyIntoABitmapOfItsSize) {
  NewDocument(100, 100);
  TSelectionItem& item = *Doc->Selections().Add(QStringLiteral("Square"), TRect{0, 0, 10, 10});
  TZTKBitmapHelper(item.Mask()).Clear(TColorGray8{200});
  TZTKBitmap other;
  other.SetSize(12, 10, F::Gray8);
  TZTKBitmapHelper(other).Clear(TColorGray8{7});
  // The bitmap is 12 wide and the saved mask 10, so the copy is refused, and the 7 written
  // beforehand must survive.
  EXPECT_FALSE(TSelectionCopier(*Doc).CopyTo(other, 0, false));
  EXPECT_EQ(PixelOf<uint8_t>(other, 3, 3), 7);
  // Inverting gives 255 - 200 = 55. For the 16-bit mask 200 is scaled to 200 * 32768 / 255, about
  // 25700.4, which is stored as 25700.
  for (const auto& [format, invert, expected] :
       {std::tuple{F::Gray8, false, 200}, std::tuple{F::Gray8, true, 55}, std::tuple{F::Gray16, false, 25700}}) {
    TZTKBitmap mask;
    mask.SetSize(10, 10, format);
    // Index 5 lies past the single saved selection, yet the call succeeds and delivers that
    // selection's mask.
    ASSERT_TRUE(TSelectionCopier(*Doc).CopyTo(mask, 5, invert));
    // The pixel has to be read with the type that matches the format, one byte for Gray8 and two
    // for Gray16.
    const int32_t value = format == F::Gray8 ? PixelOf<uint8_t>(mask, 4, 4) : PixelOf<uint16_t>(mask, 4, 4);
    EXPECT_EQ(value, expected);
  }
  // Scaling and inverting affect the output bitmap; the saved mask keeps its 200.
  EXPECT_EQ(PixelOf<uint8_t>(item.Mask(), 4, 4), 200);
}

TEST_F(Copiers, DocumentCopyKeepsTheLayerStructureWithoutCopyingTiles) {
  NewDocument(200, 150);
  // Ten layers, bottom to top: bg 0, a 1, m1 2, m2 3, G 4, b 5, c 6, n 7, H 8, d 9. Two groups and
  // single layers between them show whether membership survives the copy.
  BuildLayout(*Doc, QStringLiteral("bg a m1>G m2>G #G b c n>H #H d"));
  // Layers of pixel style above the bottom one are filled with their own index in the first
  // channel, so two layers swapped by the copier would differ in their bytes.
  for (int32_t i = 0; i < Layers().Count(); ++i)
    if (Layers().GetLayer(i)->Style() == TLayerStyle::Pixel && i > 0)
      TZTKBitmapHelper(Layers().GetLayer(i)->Pixel()).Clear(TColorRGBA8{uint8_t(i), 0, 0, 255});
  Layers().GetLayer(3)->SetVisible(false);
  Layers().SetActiveIndex(5);
  // Taken after painting, since the fills themselves may allocate tiles.
  const uint64_t tiles = MemoryManager()->Cache()->TileCount();
  auto copy = Copy({C::Layer});
  EXPECT_EQ(MemoryManager()->Cache()->TileCount(), tiles);
  EXPECT_EQ(DescribeLayout(*copy), DescribeLayout(*Doc));
  EXPECT_EQ(copy->Layer().ActiveIndex(), 5);
  EXPECT_EQ(copy->Width(), 200);
  EXPECT_EQ(copy->Mode(), TZTKColorMode::RGB8);
  EXPECT_EQ(copy->History().Capacity(), Doc->History().Capacity());
  for (int32_t i = 0; i < Layers().Count(); ++i) {
    const TPixelLayer& a = *Layers().GetLayer(i);
    const TPixelLayer& b = *copy->Layer().GetLayer(i);
    EXPECT_EQ(a.Visible(), b.Visible()) << i;
    EXPECT_EQ(BytesOf(a.Pixel()), BytesOf(b.Pixel())) << i;
  }
  // With an empty content set the copier still returns a document, but one without layers.
  EXPECT_EQ(Copy({})->Layer().Count(), 0);
}

TEST_F(Copiers, FlattenedCopyShowsTheVisibleLayersOverWhite) {
  NewDocument(64, 64);
  Layers().NewBackground(QStringLiteral("Background"), {0, 0, 0}, {});
  // The black background is hidden, so it must not show through where the layer above leaves the
  // image uncovered.
  Layers().GetLayer(0)->SetVisible(false);
  TZTKBitmapHelper(AddPixel(32, 64)->Pixel()).Clear(TColorRGBA8{255, 0, 0, 255});
  auto copy = Copy({C::Layer}, true);
  ASSERT_EQ(copy->Layer().Count(), 1);
  const TPixelLayer& flat = *copy->Layer().GetLayer(0);
  EXPECT_TRUE(flat.IsBackground());
  EXPECT_EQ(flat.Name(), QStringLiteral("Flat"));
  // The layer covers the columns 0 to 31. At x = 10 its colour shows, and at x = 40 the flattened
  // image has white, not the hidden layer's black.
  EXPECT_EQ(PixelOf<TColorRGB8>(flat.Pixel(), 10, 10), (TColorRGB8{255, 0, 0}));
  EXPECT_EQ(PixelOf<TColorRGB8>(flat.Pixel(), 40, 10), (TColorRGB8{255, 255, 255}));

  NewDocument(64, 64);
  const TColorRGBA8 blue{255, 0, 0, 255};
  TZTKBitmapHelper(AddPixel(64, 64)->Pixel()).Clear(blue);
  // Below full opacity the flattened layer keeps an alpha channel instead of becoming a background
  // on white.
  auto half = Copy({C::Layer}, true, 50);
  const TPixelLayer& layer = *half->Layer().GetLayer(0);
  EXPECT_EQ(layer.Pixel().ColorFormat(), F::RGBA8);
  TColorRGBA8 expected{0, 0, 0, 0};
  // The expected pixel comes from the engine's own blending routine, so the test follows its
  // rounding. An opacity of 50 percent is 50 * 255 / 100 = 127 after dropping the fraction.
  LineCombineTable[CompositeIndex(F::RGBA8, F::RGBA8, M::Blend)](&blue, &expected, 1, 127, nullptr);
  EXPECT_EQ(PixelOf<TColorRGBA8>(layer.Pixel(), 5, 5), expected);
}

TEST_F(Copiers, GridImpastoSelectionsAndEventsComeAlong) {
  NewDocument(100, 100);
  Doc->Grid().AddGuide(30, TZTKGuideOrientation::Horizontal);
  Doc->Grid().AddGuide(40, TZTKGuideOrientation::Vertical);
  Doc->Grid().SetGuidesVisible(false);
  Doc->Grid().SetGridSize(33);
  Doc->Grid().SetPerspectiveEditMode(true);
  Doc->Data().Impasto().SetAmbient(0.25f);
  Doc->Data().Impasto().SetVisible(false);
  Doc->Selections().Add(QStringLiteral("One"), TRect{0, 0, 5, 5});
  Doc->Selections().Add(QStringLiteral("Two"), TRect{1, 1, 6, 6});
  // The active selection is set back to the first one, so the check on the copy can tell a
  // carried-over index from that of the selection added last.
  Doc->Selections().SetActiveIndex(0);
  RegisterTestEventsItems();
  auto event = std::make_shared<TTestEventsItem>();
  event->SetDefaults();
  event->FInteger = 42;
  Doc->Events().Add(event);
  Doc->Events().Protection().ProtectFull();

  auto grid = Copy({C::Grid});
  ASSERT_EQ(grid->Grid().GuidesCount(), 2);
  EXPECT_EQ(grid->Grid().GetGuide(0), (TZTKGuideItem{TZTKGuideOrientation::Horizontal, 30}));
  EXPECT_FALSE(grid->Grid().GuidesVisible());
  EXPECT_EQ(grid->Grid().GridSize(), 33);
  // Perspective editing was switched on in the source but is off in the copy, although the other
  // grid settings come along.
  EXPECT_FALSE(grid->Grid().PerspectiveEditMode());
  EXPECT_EQ(grid->Selections().Count(), 0);
  EXPECT_EQ(grid->Events().Count(), 0);

  // The complementary set: the grid stays at its defaults here, just as selections and events
  // stayed empty in the copy above.
  auto rest = Copy({C::Impasto, C::Selections, C::Events});
  EXPECT_EQ(rest->Grid().GuidesCount(), 0);
  // 0.25 is exact in binary floating point, so plain equality is enough.
  EXPECT_EQ(rest->Data().Impasto().Ambient(), 0.25f);
  EXPECT_FALSE(rest->Data().Impasto().Visible());
  ASSERT_EQ(rest->Selections().Count(), 2);
  EXPECT_EQ(rest->Selections().Get(1)->Name(), QStringLiteral("Two"));
  EXPECT_EQ(rest->Selections().Get(1)->Location(), (TRect{1, 1, 6, 6}));
  EXPECT_EQ(rest->Selections().ActiveIndex(), 0);
  ASSERT_EQ(rest->Events().Count(), 1);
  auto copied = std::dynamic_pointer_cast<TTestEventsItem>(rest->Events().GetItem(0));
  ASSERT_NE(copied, nullptr);
  // The copy must be an object of its own; a shared pointer to the same item would tie the two
  // documents together.
  EXPECT_NE(copied, event);
  EXPECT_EQ(copied->FInteger, 42);
  EXPECT_EQ(copied->FText, QStringLiteral("text"));
  EXPECT_TRUE(rest->Events().Protection().Enabled());
}

}  // namespace
