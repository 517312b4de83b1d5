/*
 * Drives the colour side of the paint core dab by dab: the well's resaturation, bleed and dryout,
 * the colour variation table, area sampling, and cloning from a second document. Start loads a
 * brush into the fixture's PaintData, and Session then hands PaintData to the part under test.
 * Start has to come before a part's Setup, because the parts read the working brush settings there
 * and write opacity or dryout changes back into them. Result channels run from 0 to 32768, so
 * 8-bit expectations are converted through Channel8To16.
 */
#include "paintcore/Core.PaintCore.Colors.h"

#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include "core/Core.InvalidOperation.h"
#include "core/Core.TypesRegistry.h"
#include "paintcore/Core.PaintCore.BrushType.h"
#include "paintcore/Core.PaintCore.Clone.h"
#include "paintcore/Core.PaintCore.ColorPicker.h"
#include "paintcore/Core.PaintCore.Colors.Helper.h"
#include "paintcore/Core.PaintCore.GammaTable.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "tests/paintcore/Core.PaintCore.PaintCoreTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>

namespace {

using F = TPaintCoreFeature;

// A brush type that reports whatever features it was built with. It reaches the parts through the
// session, separately from the feature set that Start gives to PaintData.
class TFeatureBrushType : public TPaintCoreBrushType {
public:
  explicit TFeatureBrushType(TPaintCoreFeatures features) : FFeatures(features) {}
  TPaintCoreType ID() const override { return 0; }
  TPaintCoreFeatures Features() const override { return FFeatures; }

private:
  TPaintCoreFeatures FFeatures;
};

// Fills a rectangle with one colour. Right and Bottom of the rectangle are exclusive while
// WriteTileData takes the last column and row, hence the - 1: {0, 0, 100, 80} writes columns 0 to
// 99 and rows 0 to 79. The stride is four bytes per pixel of the rectangle's own width, not of the
// bitmap's.
void Put(TZTKBitmap& bitmap, const TRect& r, const TColorRGBA8& color) {
  std::vector<TColorRGBA8> data(std::size_t(r.Width() * r.Height()), color);
  bitmap.TileManager()->WriteTileData(r.Left, r.Top, r.Right - 1, r.Bottom - 1, reinterpret_cast<uint8_t*>(data.data()),
                                      static_cast<int32_t>(r.Width()) * 4);
}

class PaintCoreColorsTest : public TPaintCoreTest {
protected:
  // Clone and PaintData are cleared while the documents still exist. The paint settings carry the
  // plain pointer from Doc.get(), so the base class tears down last.
  void TearDown() override {
    Clone.Clear();
    PaintData.Clear();
    Source.reset();
    TPaintCoreTest::TearDown();
  }
  // Document, Options and BrushSettings in the passed settings are overwritten; the other fields,
  // such as the foreground colour or the clone source, come through as given.
  TPixelLayer* Start(const TPaintCoreBrushSettings& brush, TPaintCoreFeatures features,
                     TPaintCorePaintSettings settings = {}) {
    // A document and active layer that already exist are reused, so a second Start in one test
    // paints over the pixels left by the first.
    if (!Doc) NewDocument(100, 80);
    TPixelLayer* layer = Layers().Active() != nullptr ? Layers().Active() : AddPixel(100, 80);
    settings.Document = Doc.get();
    settings.Options = {};
    settings.BrushSettings = brush;
    PaintData.Setup(settings, nullptr, TPaintCoreQuality::Linear, features);
    PaintData.UpdateForPainting();
    return layer;
  }
  // A stroke with the well's settings changed from the defaults.
  TPixelLayer* StartWell(TPaintCoreFeatures features, uint8_t resat,
                         TPaintCoreInputController controller = TPaintCoreInputController::None, uint8_t bleed = 0) {
    TPaintCoreBrushSettings brush = TPaintCoreBrushSettings::Default();
    brush.Well_Resat = resat;
    brush.Well_ResatController = controller;
    brush.Well_Bleed = bleed;
    return Start(brush, features);
  }
  TPaintCorePaintSession Session() { return {&Type, nullptr, &PaintData}; }

  // Has Dryout and ColorVariation whatever a test passes to Start, which is why the dryout and
  // variation tests can leave both out of their feature sets.
  TFeatureBrushType Type{{F::ColorVariation, F::Dryout}};
  TPaintCoreClone Clone;
  std::shared_ptr<TDocumentData> Source;
};

TEST(PaintCoreGammaTable, EndsAndCurve) {
  // The curve is a power over the range 0 to 32768: halfway in, 0.5 to the power 1.5 times 32768
  // is 11585.2, stored as 11585.
  const TPaintCoreGammaTable table = TPaintCoreGammaTable::Create(1.5f);
  EXPECT_EQ(table[0], 0);
  EXPECT_EQ(table[32768], 32768);
  EXPECT_EQ(table[16384], 11585);
  // Amounts to asking for an entry below 32768. A gamma under 1 lifts the middle instead: 0.5 to
  // the power 0.7 gives about 20171.
  EXPECT_LT(TPaintCoreGammaTable::Create(0.7f)[16384] - 16384, 16384);
}

TEST_F(PaintCoreColorsTest, ResaturationFallsBy129PerDab) {
  TPaintCoreBrushSettings brush = TPaintCoreBrushSettings::Default();
  brush.Well_Resat = 0;
  Start(brush, {F::Resat});
  TPaintCoreColorsResaturation resat = TPaintCoreColorsResaturation::Create();
  resat.Setup(Session(), {});
  EXPECT_EQ(resat.FResaturationCounter, 32768);
  TColorRGB16 color{1, 2, 3};
  resat.Update(color, {});
  EXPECT_EQ(resat.FResaturationCounter, 32768 - 129);
  // The layer is transparent: the opacity goes instead of the colour, all of it at first.
  EXPECT_EQ(PaintData.BrushSettings().Opacity_Opacity, 0);
  EXPECT_EQ(color, (TColorRGB16{1, 2, 3}));

  brush.Well_Resat = 100;
  // Starting again restores the working opacity that the first half drove to 0; the check for 100
  // below depends on it.
  Start(brush, {F::Resat});
  resat.Setup(Session(), {});
  resat.Update(color, {});
  // At full resaturation there is nothing to run down, so the counter rests at 0 and the update
  // leaves the opacity alone.
  EXPECT_EQ(resat.FResaturationCounter, 0);
  EXPECT_EQ(PaintData.BrushSettings().Opacity_Opacity, 100);
}

// The colour under the stroke's start is picked up only when some dab can still use it.
TEST_F(PaintCoreColorsTest, ResaturationPicksUpOnlyWhatItCanUse) {
  using C = TPaintCoreInputController;
  // At 100 without a controller the picked-up colour would never show, so it is not sampled. One
  // step less, or a controller that may lower the value during the stroke, is enough to need it.
  const struct {
    uint8_t Resat;
    C Controller;
    bool PicksUp;
  } cases[] = {{100, C::None, false}, {99, C::None, true}, {100, C::Direction, true}, {0, C::Pressure, true}};
  for (const auto& c : cases) {
    TPixelLayer* layer = StartWell({F::Resat}, c.Resat, c.Controller);
    // Opaque pixels under the start point, so that a pick-up shows as full alpha, 0x8000, and a
    // skipped one as 0.
    Put(layer->Pixel(), {0, 0, 100, 80}, {10, 20, 30, 255});
    TPaintCoreColorsResaturation resat = TPaintCoreColorsResaturation::Create();
    resat.Setup(Session(), {50, 40});
    EXPECT_EQ(resat.FResaturationColor.A, c.PicksUp ? 0x8000 : 0) << int(c.Resat) << " " << int(c.Controller);
  }
}

// The colours module calls a part of the well only while it is Pending: a part that is not
// must leave the colour, the opacity and its own state as they are.
TEST_F(PaintCoreColorsTest, WellPartsArePendingExactlyWhenADabChangesSomething) {
  using C = TPaintCoreInputController;
  // Pending goes by the working value of the moment: in the third row the Pressure controller does
  // not count, because the value still stands at 100. The fourth row has values that would act but
  // no features, and the last has bleed 30 without the Bleed feature.
  const struct {
    TPaintCoreFeatures Features;
    uint8_t Resat;
    C ResatController;
    uint8_t Bleed;
    bool ResatPending;
    bool BleedPending;
  } cases[] = {
      {{F::Resat, F::Bleed}, 0, C::None, 30, true, true},     {{F::Resat, F::Bleed}, 100, C::None, 0, false, false},
      {{F::Resat, F::Bleed}, 100, C::Pressure, 0, false, false}, {{}, 0, C::None, 30, false, false},
      {{F::Resat}, 50, C::None, 30, true, false},
  };
  for (const auto& c : cases) {
    StartWell(c.Features, c.Resat, c.ResatController, c.Bleed);
    TPaintCoreColorsResaturation resat = TPaintCoreColorsResaturation::Create();
    resat.Setup(Session(), {});
    TPaintCoreColorsBleed bleed = TPaintCoreColorsBleed::Create();
    bleed.Setup(Session(), {});
    // A reference, not a copy, so an opacity changed by the updates below is visible through it.
    const TPaintCoreBrushSettings& working = PaintData.BrushSettings();
    EXPECT_EQ(resat.Pending(working), c.ResatPending) << int(c.Resat);
    EXPECT_EQ(bleed.Pending(working), c.BleedPending) << int(c.Bleed);

    TColorRGB16 color{1, 2, 3};
    // Taken after Setup, so that only what Update does to the counter counts as a change.
    const int32_t counter = resat.FResaturationCounter;
    resat.Update(color, {});
    bleed.Update(color, {});
    // Either part may cause the change. Over this transparent layer resaturation shows in the
    // counter and the opacity, while bleed shows in its valid flag.
    const bool changed = resat.FResaturationCounter != counter || working.Opacity_Opacity != 100 ||
                         bleed.FBleedColorValid || color != TColorRGB16{1, 2, 3};
    EXPECT_EQ(changed, c.ResatPending || c.BleedPending) << int(c.Resat) << " " << int(c.Bleed);
  }
}

TEST_F(PaintCoreColorsTest, ResaturationIsNoLongerPendingOnceSpent) {
  StartWell({F::Resat}, 0);
  TPaintCoreColorsResaturation resat = TPaintCoreColorsResaturation::Create();
  resat.Setup(Session(), {});
  TColorRGB16 color{1, 2, 3};
  int dabs = 0;
  // The limit of 1000 ends the loop if Pending never turns false; the count check then fails
  // instead of the test hanging.
  while (dabs < 1000 && resat.Pending(PaintData.BrushSettings())) {
    resat.Update(color, {});
    ++dabs;
  }
  // 32768 falling by 129 per dab.
  EXPECT_EQ(dabs, 255);
  // 254 dabs take off 32766 and leave 2, so a 255th is needed, and it may carry the counter below
  // zero.
  EXPECT_LE(resat.FResaturationCounter, 0);
}

TEST_F(PaintCoreColorsTest, DryoutZeroActsAsOne) {
  Start(TPaintCoreBrushSettings::Default(), {F::Opacity});
  // Written into the working settings after Start, so that the dryout's Setup itself meets the 0
  // and has to raise it to 1.
  PaintData.BrushSettings().Well_Dryout = 0;
  TPaintCoreColorsDryout dryout = TPaintCoreColorsDryout::Create();
  dryout.Setup(Session(), {});
  EXPECT_EQ(PaintData.BrushSettings().Well_Dryout, 1);
  ASSERT_TRUE(dryout.FDryoutApply);
  // With a dryout of 1 the first dab still has full opacity and the second has none.
  dryout.Update({});
  EXPECT_EQ(PaintData.Opacity(), 32768);
  dryout.Update({});
  EXPECT_EQ(PaintData.Opacity(), 0);

  // At 3000 Setup switches the fade off, also on an object that was fading before.
  PaintData.BrushSettings().Well_Dryout = 3000;
  dryout.Setup(Session(), {});
  EXPECT_FALSE(dryout.FDryoutApply);
}

TEST_F(PaintCoreColorsTest, VariationTablesAndEveryEntryDrawn) {
  TPaintCoreRegistry registry;
  TPaintCoreColors colors(registry);
  // Setup is refused until Initialize has run.
  EXPECT_THROW(colors.Setup(Session(), {}), EInvalidOperation);
  colors.Initialize();
  struct TCase {
    uint8_t Variation;
    int32_t Count;
  };
  for (const TCase c : {TCase{1, 5}, TCase{100, 512}}) {
    TPaintCoreBrushSettings brush = TPaintCoreBrushSettings::Default();
    brush.Color_Variation = TPaintCoreColorVariation::RGB;
    brush.Color_VariationB = c.Variation;
    TPaintCorePaintSettings settings;
    settings.ForegroundColor = {128, 128, 128};
    Start(brush, {}, settings);
    colors.Setup(Session(), {});
    const TPaintCoreColorTable& table = colors.ColorTable();
    // Stops the test here on a wrong count, since the entries below are indexed by the expected
    // one.
    ASSERT_EQ(table.GetCount(), c.Count);
    // Sets, because entries clamped at 0 or 32768 can repeat the same colour and the draws come in
    // no fixed order.
    std::set<std::tuple<int, int, int>> drawn, entries;
    for (int32_t i = 0; i < table.GetCount(); ++i)
      entries.insert({table.GetItem(i).R, table.GetItem(i).G, table.GetItem(i).B});
    // Twenty draws per entry, 10240 for the larger table, make it very unlikely that an evenly
    // drawn entry is missed. Comparing whole sets also catches a drawn colour that is not in the
    // table.
    for (int i = 0; i < 20 * c.Count; ++i) {
      colors.Update({});
      drawn.insert({colors.Color().R, colors.Color().G, colors.Color().B});
    }
    EXPECT_EQ(drawn, entries) << int(c.Variation);
    // The colour sits at entry round(n / 2), halves to even; the ends are clamped.
    EXPECT_EQ(table.GetItem(RoundToInt32(c.Count / 2.0)).G, Channel8To16[128]);
    // Variation 1 reaches RoundToInt32(327.68) = 328 to either side, with the base colour at entry
    // 2 of 5. Variation 100 reaches 32768, more than mid grey has room for, so the ends become 0
    // and 32768.
    EXPECT_EQ(table.GetItem(0).G, std::max(0, Channel8To16[128] - RoundToInt32(c.Variation * 327.68f)));
    EXPECT_EQ(table.GetItem(c.Count - 1).G, std::min(32768, Channel8To16[128] + RoundToInt32(c.Variation * 327.68f)));
  }
  try {
    // The table is still the one of 512 entries from the last case, which makes 512 the first
    // index past its end.
    colors.ColorTable().GetItem(512);
    FAIL();
  } catch (const EArgumentOutOfRange& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Invalid TPaintCoreColorTable index 512"));
  }
}

TEST_F(PaintCoreColorsTest, AverageColourLeavesOutTheLastRowAndColumn) {
  TPixelLayer* layer = Start(TPaintCoreBrushSettings::Default(), {});
  Put(layer->Pixel(), {0, 0, 100, 80}, {0, 0, 255, 255});
  // The last column and row get another colour. If the sample around (99, 79) took them in, the
  // first channel of the average would rise above 0.
  Put(layer->Pixel(), {99, 0, 100, 80}, {255, 0, 0, 255});
  Put(layer->Pixel(), {0, 79, 100, 80}, {255, 0, 0, 255});
  TColorRGBA16 color;
  ASSERT_TRUE(PaintCoreSampleAverageColor(layer->Pixel(), 99, 79, 5, color));
  EXPECT_EQ(color, (TColorRGBA16{0, 0, 32768, 32768}));
  // Transparent pixels do not count.
  Put(layer->Pixel(), {0, 0, 5, 5}, {0, 0, 0, 0});
  // The cleared 5 x 5 corner lies inside this sample, yet colour and alpha stay at full strength
  // instead of being diluted.
  ASSERT_TRUE(PaintCoreSampleAverageColor(layer->Pixel(), 0, 0, 10, color));
  EXPECT_EQ(color, (TColorRGBA16{0, 0, 32768, 32768}));

  NewDocument(1, 10);
  TPixelLayer* thin = AddPixel(1, 10);
  Put(thin->Pixel(), {0, 0, 1, 10}, {9, 9, 9, 255});
  // Leaving out the last column of a layer one pixel wide leaves nothing to average: the call
  // returns false and zeroes the colour rather than keeping the old one.
  EXPECT_FALSE(PaintCoreSampleAverageColor(thin->Pixel(), 0, 5, 3, color));
  EXPECT_EQ(color, (TColorRGBA16{0, 0, 0, 0}));

  // The pairs fit a quarter of the size, cut to a whole number and held between 1 and 100: 7 / 4
  // gives 1, and 999 / 4 = 249 is held at 100.
  for (auto [size, radius] : {std::pair{1, 1}, {7, 1}, {40, 10}, {400, 100}, {999, 100}})
    EXPECT_EQ(PaintCorePickupRadius(size), radius) << size;
}

// Adds a source document whose pixels tell which column they came from, so a cloned colour shows
// where it was read.
class PaintCoreCloneTest : public PaintCoreColorsTest {
protected:
  // A source document of 60 x 40 whose layer of w x h has column x coloured by x, aligned with
  // the painted layer.
  TPaintCorePaintSettings WithSource(int32_t w, int32_t h) {
    Source = std::make_shared<TDocumentData>(QString(), 60, 40, 72, TZTKColorMode::RGB8, false, QStringLiteral("V"));
    Source->Layer().NewPixel(QStringLiteral("S"), w, h, TZTKColorFormat::RGBA8, {0, 0, 0, 0}, 100, {},
                             TZTKBlendMode::Blend, false, -1);
    // The column number goes into the first channel, which the tests read back as B. It has to fit
    // a byte, which widths up to 60 do.
    for (int32_t x = 0; x < w; ++x)
      Put(Source->Layer().Active()->Pixel(), {x, 0, x + 1, h}, {static_cast<uint8_t>(x), 0, 0, 255});
    TPaintCorePaintSettings settings;
    settings.CloneDocument = Source;
    settings.CloneSource = {0, 0};
    settings.CloneDestination = {0, 0};
    return settings;
  }
  // The mode is set for the clone and for the clone colour alike, so a test gets the same mode
  // whichever of the two is read.
  static TPaintCoreBrushSettings CloneBrush(TPaintCoreCloneMode mode) {
    TPaintCoreBrushSettings brush = TPaintCoreBrushSettings::Default();
    brush.Color_Clone = 1;
    brush.Clone_Mode = mode;
    brush.Color_CloneMode = mode;
    return brush;
  }
};

TEST_F(PaintCoreCloneTest, TheDestinationIsFixedAtTheFirstStroke) {
  TPaintCorePaintSettings settings = WithSource(60, 40);
  settings.CloneSource = {0, 10};
  // NoPosition marks the destination as not chosen yet, which lets Setup derive it from the
  // stroke's first point.
  settings.CloneDestination = {TPaintCoreClone::NoPosition, TPaintCoreClone::NoPosition};
  Start(CloneBrush(TPaintCoreCloneMode::SourceAreaOnly), {}, settings);
  TPaintCorePaintPoint start;
  start.XPos = 70;
  start.YPos = 55;
  Clone.Setup(Session(), start);
  // The first point relative to the 100 x 80 document's centre, on both axes: a source on the
  // centre column starts sampling at the source point as well.
  EXPECT_EQ(PaintData.CloneDestination(), (TPoint{20, 15}));
  TColorRGBA16 color{1, 1, 1, 1};
  // (27, 20) less the destination (20, 15) plus the source (0, 10) is (7, 15), so the colour is
  // that of column 7.
  ASSERT_TRUE(Clone.GetPixelRGBA(27, 20, color));
  EXPECT_EQ(color.B, Channel8To16[7]);
  EXPECT_EQ(Clone.TranslateToSource(27, 20), (TPoint{7, 15}));
  EXPECT_EQ(Clone.TranslateToSource(70, 55), (TPoint{50, 50})) << "the first point samples the centre plus the source offset";
  // x = 90 maps to 70, beyond the 60 columns of the source. The call returns false and the colour
  // keeps its earlier value.
  EXPECT_FALSE(Clone.GetPixelRGBA(90, 20, color));
  EXPECT_EQ(color.B, Channel8To16[7]);
}

TEST_F(PaintCoreCloneTest, RepeatingSourcesWrapAndClamp) {
  struct TCase {
    TPaintCoreCloneMode Mode;
    int32_t W;
    int32_t X;
    uint8_t Expected;
  };
  // A repeating source of width 4 has a period of 3: x = 5 reads column 2 and x = -1 wraps to 2 as
  // well. Width 1 would give a period of 0, and reads column 0 instead. The edge mode holds x
  // between 0 and 3.
  const TCase cases[] = {
      {TPaintCoreCloneMode::RepeatSourcePixels, 4, 3, 0},  {TPaintCoreCloneMode::RepeatSourcePixels, 4, 5, 2},
      {TPaintCoreCloneMode::RepeatSourcePixels, 4, -1, 2}, {TPaintCoreCloneMode::RepeatSourcePixels, 1, 17, 0},
      {TPaintCoreCloneMode::RepeatEdgePixels, 4, 50, 3},   {TPaintCoreCloneMode::RepeatEdgePixels, 4, -9, 0},
  };
  for (const TCase& c : cases) {
    // Cleared before WithSource replaces Source, so that nothing from the previous case's document
    // is carried over.
    Clone.Clear();
    PaintData.Clear();
    Start(CloneBrush(c.Mode), {}, WithSource(c.W, 1));
    Clone.Setup(Session(), {});
    TColorRGBA16 color{};
    ASSERT_TRUE(Clone.GetPixelRGBA(c.X, 0, color)) << c.X;
    EXPECT_EQ(color.B, Channel8To16[c.Expected]) << int(c.Mode) << " " << c.W << " " << c.X;
  }
  // The last column of a repeating source is never read.
  Clone.Clear();
  PaintData.Clear();
  Start(CloneBrush(TPaintCoreCloneMode::RepeatSourcePixels), {}, WithSource(4, 3));
  Clone.Setup(Session(), {});
  // Runs through several periods on both sides of zero, as negative positions need their own
  // wrapping.
  for (int32_t x = -20; x < 20; ++x) {
    TColorRGB16 color{};
    Clone.GetPixelRGB(x, 1, color);
    EXPECT_NE(color.B, Channel8To16[3]) << x;
  }
}

TEST_F(PaintCoreCloneTest, ColoursComeFromTheSource) {
  TPaintCoreRegistry registry;
  // The colours module reaches the clone through the registry, so Clone is registered before
  // Initialize. Clone.Setup also comes before colors.Setup, so the source is in place first.
  registry.Register(&Clone);
  TPaintCoreColors colors(registry);
  colors.Initialize();
  Start(CloneBrush(TPaintCoreCloneMode::RepeatEdgePixels), {F::CloneColor, F::Opacity}, WithSource(20, 20));
  Clone.Setup(Session(), {});
  colors.Setup(Session(), {});
  TPaintCorePaintPoint point;
  point.XPos = 9;
  point.YPos = 3;
  colors.Update(point);
  EXPECT_EQ(colors.Color(), (TColorRGB16{Channel8To16[9], 0, 0}));
  // The source pixel is opaque, so cloning takes nothing off the opacity.
  EXPECT_EQ(PaintData.Opacity(), 32768);
}

TEST_F(PaintCoreCloneTest, ErrorsWithoutASource) {
  TColorRGBA16 rgba{};
  TColorRGB16 rgb{};
  try {
    Clone.GetPixelRGBA(0, 0, rgba);
    FAIL();
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("No RGBA pixel getter specified"));
  }
  EXPECT_THROW(Clone.GetPixelRGB(0, 0, rgb), EInvalidOperation);
  // Without a source the translation answers NoPosition, whereas the pixel getters throw.
  EXPECT_EQ(Clone.TranslateToSource(1, 1), (TPoint{TPaintCoreClone::NoPosition, TPaintCoreClone::NoPosition}));
  // These settings name no clone document. Start accepts that; the error comes from the clone's
  // own Setup.
  Start(CloneBrush(TPaintCoreCloneMode::SourceAreaOnly), {});
  try {
    Clone.Setup(Session(), {});
    FAIL();
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("No clone source is set"));
  }
  // A stroke that does not clone needs no source.
  Start(TPaintCoreBrushSettings::Default(), {});
  Clone.Setup(Session(), {});
  EXPECT_EQ(Clone.SourceLayer(), nullptr);
}

}  // namespace
