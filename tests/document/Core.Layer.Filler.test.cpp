/*
 * Checks filling and clearing of layers down to the exact pixel value. A test paints a known
 * pattern, fills or clears through TLayerFiller (or drives TLayerIterator directly), then reads
 * the pixels back and compares them with values worked out one pixel at a time, or folds their
 * hashes into one number and compares that with a stored one. Selections, kept alpha, impasto,
 * 8-bit and 16-bit formats and undo are varied around the same calls. Layer pointers belong to the
 * fixture's current document and end with it; PatternLayer and FilledHash both start by making a
 * new one.
 */
#include "document/Core.Layer.Filler.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "document/Core.History.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/gradient/Core.Gradient.Renderer.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tests/document/Core.DocumentPixels.h"
#include "tests/document/Core.DocumentTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace {

// Channels are stored blue, green, red, alpha. In 16-bit colours 32768 is full, not 65535, so
// Red16 and Red8 are the same colour.
constexpr TColorRGBA16 Red16{0, 0, 32768, 32768};
constexpr TColorRGBA8 Red8{0, 0, 255, 255};
const TBitmapIteratorProcessModes ReadWrite{TBitmapIteratorProcessMode::Read, TBitmapIteratorProcessMode::Write};
const TLayerFillerOptions PixelOnly{TLayerFillerOption::Pixel};

// A pattern with transparent, half-transparent and opaque pixels.
TColorRGBA8 Pattern(int32_t x, int32_t y) {
  // Alpha runs 0, 127, 254 along x, so columns divisible by 3 are clear; the casts wrap the other
  // channels at 256. Tests that pick a single pixel depend on this: x = 10 and x = 61 both have
  // alpha 127.
  return {uint8_t(x * 7), uint8_t(y * 5), uint8_t(x + y), uint8_t((x % 3) * 127)};
}

TColorRGBA8 Blend8(TColorRGBA8 color, TColorRGBA8 pixel, uint16_t opacity) {
  // The routine writes into pixel, which is a copy of the caller's value, so the result is
  // returned and the caller's pixel stays as it was.
  PixelCombineTable[CompositeIndex(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, TZTKBlendMode::Blend)](
      &color, &pixel, opacity, nullptr);
  return pixel;
}

class LayerFillerTest : public TDocumentTest {
protected:
  // Returns a layer that covers a new document and holds Pattern. Calling it again replaces the
  // document, after which layers from an earlier call must not be touched.
  TPixelLayer* PatternLayer(int32_t width = 300, int32_t height = 200) {
    NewDocument(width, height);
    TPixelLayer* layer = AddPixel(width, height);
    WritePixels<TColorRGBA8>(layer->Pixel(), Pattern);
    return layer;
  }
  int32_t Index(const TPixelLayer* layer) { return Layers().IndexOf(layer->ID()); }
  // The pixel hash of a 300 x 170 layer of the format holding PatternBytes after fill, in a new
  // document of the format's depth, with a soft selection when asked.
  uint64_t FilledHash(TZTKColorFormat format, bool selection, bool preserveAlpha,
                      const std::function<bool(TLayerFiller&, TLayerFillerOptions)>& fill);
};

TEST_F(LayerFillerTest, CountsClipsPerBitmap) {
  TPixelLayer* layer = PatternLayer();
  TLayerIterator iterator(*Doc, Index(layer));
  const TLayerIteratorSources both{TLayerIteratorSource::Pixel, TLayerIteratorSource::Impasto};
  // The 300 x 200 layer takes six clips per bitmap. Asking for both sources still gives six until
  // impasto exists, then twelve; the iterator made earlier sees the change.
  EXPECT_EQ(iterator.Clips({TLayerIteratorSource::Pixel}, false), 6);
  EXPECT_EQ(iterator.Clips(both, false), 6);
  layer->AddImpasto();
  EXPECT_EQ(iterator.Clips(both, false), 12);
  EXPECT_EQ(iterator.Clips({TLayerIteratorSource::Impasto}, false), 6);
  Doc->Selection().CreateMask({10, 10, 20, 20}, 32768);
  // The selection lies within one clip, so each of the two bitmaps yields one. Passing false
  // leaves the selection out of the count.
  EXPECT_EQ(iterator.Clips(both, true), 2);
  EXPECT_EQ(iterator.Clips(both, false), 12);
}

TEST_F(LayerFillerTest, ClearMergeNeedsAColour) {
  TPixelLayer* layer = PatternLayer();
  TLayerIterator iterator(*Doc, Index(layer));
  const auto proc = [](const TRect&, TZTKBuffer&) {};
  try {
    iterator.Process({TLayerIteratorSource::Pixel}, TZTKParallelMode::SingleThreaded, ReadWrite,
                     TBitmapIteratorMergeMode::Clear, proc);
    FAIL();
  } catch (const EArgumentError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("No color specified for clear merge mode"));
  }
  TZTKBitmap source;
  source.Assign(&layer->Pixel());
  EXPECT_THROW(iterator.Process(source, TLayerIteratorSource::Pixel, TZTKParallelMode::SingleThreaded, ReadWrite,
                                TBitmapIteratorMergeMode::Clear, proc),
               EArgumentError);
}

TEST_F(LayerFillerTest, ProcessesFromAnotherBitmapInsideTheSelection) {
  TPixelLayer* layer = PatternLayer(100, 100);
  const auto before = ReadPixels<TColorRGBA8>(layer->Pixel());
  TZTKBitmap source;
  source.SetSize(100, 100, TZTKColorFormat::RGBA8);
  WritePixels<TColorRGBA8>(source, [](int32_t, int32_t) { return Red8; });
  Doc->Selection().CreateMask({0, 0, 50, 100}, 32768);
  TLayerIterator iterator(*Doc, Index(layer));
  // The callback leaves the buffer as it was read, so what lands in the layer is the source
  // itself: red for x below 50, inside the selection, and the old pixel at 60.
  EXPECT_TRUE(iterator.Process(source, TLayerIteratorSource::Pixel, TZTKParallelMode::MultiThreaded, ReadWrite,
                               TBitmapIteratorMergeMode::None, [](const TRect&, TZTKBuffer&) {}));
  const auto after = ReadPixels<TColorRGBA8>(layer->Pixel());
  EXPECT_EQ(after[10], Red8);
  EXPECT_EQ(after[60], before[60]);
  EXPECT_FALSE(iterator.Process(source, TLayerIteratorSource::Impasto, TZTKParallelMode::MultiThreaded, ReadWrite,
                                [](const TRect&, TZTKBuffer&) {}));
}

TEST_F(LayerFillerTest, RefusesTextAndGroupLayers) {
  NewDocument();
  Layers().NewText(QStringLiteral("T"), 100, {}, TZTKBlendMode::Blend, false, -1);
  // Refusal is a false result, not an exception, unlike an unsupported pixel format, which throws.
  EXPECT_FALSE(TLayerFiller(*Doc, Layers().ActiveIndex()).Fill(Red16, 255, PixelOnly));
  AddGroup();
  TLayerFiller group(*Doc, Layers().ActiveIndex());
  EXPECT_FALSE(group.Fill(Red16, 255, PixelOnly));
  EXPECT_FALSE(group.Fill(TGradientData::CreateDefault(), Red16, Red16, 255, PixelOnly));
  EXPECT_FALSE(group.Clear({}, PixelOnly));
}

TEST_F(LayerFillerTest, FillsTheWholeLayerOrKeepsItsAlpha) {
  TPixelLayer* layer = PatternLayer();
  const auto before = ReadPixels<TColorRGBA8>(layer->Pixel());
  TLayerFiller filler(*Doc, Index(layer));
  EXPECT_TRUE(filler.Fill(Red16, 255, {TLayerFillerOption::PreserveAlpha}));  // no source: nothing changes
  EXPECT_EQ(ReadPixels<TColorRGBA8>(layer->Pixel()), before);

  EXPECT_TRUE(filler.Fill(Red16, 128, {TLayerFillerOption::Pixel, TLayerFillerOption::PreserveAlpha}));
  auto after = ReadPixels<TColorRGBA8>(layer->Pixel());
  for (size_t i = 0; i < before.size(); ++i) {
    ASSERT_EQ(after[i].A, before[i].A) << i;
    TColorRGBA8 expected = before[i];
    if (before[i].A != 0) {
      // The expected value puts the fill opacity 128 into the colour's alpha and blends at 255;
      // alpha is then put back from the old pixel. Fully clear pixels are left alone, colour
      // channels included.
      expected = Blend8({0, 0, 255, 128}, before[i], 255);
      expected.A = before[i].A;
    }
    ASSERT_EQ(after[i], expected) << i;
  }

  // Reported from the worker threads.
  std::mutex lock;
  std::vector<uint8_t> percents;
  filler.OnProgress() = [&](uint8_t p) {
    std::lock_guard guard(lock);
    percents.push_back(p);
  };
  EXPECT_TRUE(filler.Fill(Red16, 255, PixelOnly));
  for (const TColorRGBA8& p : ReadPixels<TColorRGBA8>(layer->Pixel())) ASSERT_EQ(p, Red8);
  ASSERT_FALSE(percents.empty());
  // Takes the largest value rather than the last, since calls from several threads can arrive out
  // of order.
  EXPECT_EQ(*std::max_element(percents.begin(), percents.end()), 100);
}

TEST_F(LayerFillerTest, FillFollowsAFeatheredSelection) {
  TPixelLayer* layer = PatternLayer(100, 80);
  layer->SetLocation({10, 5, 110, 85});
  const auto before = ReadPixels<TColorRGBA8>(layer->Pixel());
  // A selection whose mask ramps from 0 to 255 along x, at (20, 10) in the document.
  TZTKSelection& selection = Doc->Data().Selection();
  // The arguments are width, height, top and left, in that order: 10 is the row and 20 the column.
  selection.CreateMask(64, 40, 10, 20);
  WritePixels<uint8_t>(selection.Mask(), [](int32_t x, int32_t) { return uint8_t(x * 4); });
  EXPECT_TRUE(TLayerFiller(*Doc, Index(layer)).Fill(Red16, 255, PixelOnly));
  const auto after = ReadPixels<TColorRGBA8>(layer->Pixel());
  for (int32_t y = 0; y < 80; ++y) {
    for (int32_t x = 0; x < 100; ++x) {
      const size_t i = size_t(y) * 100 + size_t(x);
      // Layer pixel (x, y) lies at document (x + 10, y + 5), mask pixel (x - 10, y - 5).
      const int32_t mx = x - 10, my = y - 5;
      const bool inside = mx >= 0 && mx < 64 && my >= 0 && my < 40;
      // The mask byte acts as the blend opacity: at layer x = 42, mask column 32 gives 32 * 4 =
      // 128. Its top value here is 63 * 4 = 252, so no column is filled at full strength.
      const TColorRGBA8 expected = inside ? Blend8(Red8, before[i], uint16_t(mx * 4)) : before[i];
      ASSERT_EQ(after[i], expected) << x << "," << y;
    }
  }
}

TEST_F(LayerFillerTest, ClearsTheSelectedPixels) {
  TPixelLayer* layer = PatternLayer(100, 100);
  layer->AddImpasto();
  WritePixels<TColorImp8>(layer->Impasto(), [](int32_t, int32_t) { return TColorImp8{1, 2, 200}; });
  TLayerFiller filler(*Doc, Index(layer));
  const TLayerFillerOptions both{TLayerFillerOption::Pixel, TLayerFillerOption::Impasto};
  // Clear needs a selection; with none made yet it returns false, and pixel 61 below would show a
  // clear of the whole layer.
  EXPECT_FALSE(filler.Clear({1, 2, 3}, both));
  Doc->Selection().CreateMask({0, 0, 50, 100}, 32768);
  EXPECT_TRUE(filler.Clear({1, 2, 3}, both));
  const auto pixels = ReadPixels<TColorRGBA8>(layer->Pixel());
  const auto relief = ReadPixels<TColorImp8>(layer->Impasto());
  // A layer with alpha is cleared to transparent zeros and the given colour {1, 2, 3} is not used;
  // impasto goes to 0x80, 0x80 with a third value of 0.
  EXPECT_EQ(pixels[10], (TColorRGBA8{0, 0, 0, 0}));
  EXPECT_EQ(pixels[61], Pattern(61, 0));
  EXPECT_EQ(relief[10], (TColorImp8{0x80, 0x80, 0}));
  EXPECT_EQ(relief[61], (TColorImp8{1, 2, 200}));

  NewDocument(100, 100);
  Layers().NewBackground(QStringLiteral("Background"), {200, 200, 200}, {});
  Doc->Selection().CreateMask({0, 0, 50, 100}, 32768);
  // The background is read back as RGB8, without alpha, so here Clear writes the given colour,
  // scaled from 32768 to 255. Asking for impasto as well does not make the call fail, though none
  // was added.
  EXPECT_TRUE(TLayerFiller(*Doc, 0).Clear({32768, 0, 0}, both));
  const auto background = ReadPixels<TColorRGB8>(Layers().GetLayer(0)->Pixel());
  EXPECT_EQ(background[10], (TColorRGB8{255, 0, 0}));
  EXPECT_EQ(background[61], (TColorRGB8{200, 200, 200}));
}

TEST_F(LayerFillerTest, FlattensImpastoAndRefusesOtherFormats) {
  TPixelLayer* layer = PatternLayer(70, 70);
  layer->AddImpasto();
  // The colour plays no part for impasto: the result is 0x80, 0x80 with a third value of 0xFF,
  // where Clear leaves 0. The pixels stay untouched because Pixel is not among the options.
  EXPECT_TRUE(TLayerFiller(*Doc, Index(layer)).Fill(Red16, 255, {TLayerFillerOption::Impasto}));
  for (const TColorImp8& p : ReadPixels<TColorImp8>(layer->Impasto())) ASSERT_EQ(p, (TColorImp8{0x80, 0x80, 0xFF}));
  EXPECT_EQ(ReadPixels<TColorRGBA8>(layer->Pixel())[5], Pattern(5, 0));

  // Gives the layer a format the filler refuses; both Fill overloads must throw with the same
  // message.
  layer->Pixel().SetSize(70, 70, TZTKColorFormat::Gray8);
  struct Case {
    TLayerFillerOptions Options;
    const char* Message;
  };
  for (const Case& c :
       {Case{PixelOnly, "Fill format Gray8 is not supported"},
        {{TLayerFillerOption::Pixel, TLayerFillerOption::PreserveAlpha}, "Fill keep format Gray8 is not supported"}}) {
    for (bool gradient : {false, true}) {
      try {
        TLayerFiller filler(*Doc, Index(layer));
        if (gradient)
          filler.Fill(TGradientData::CreateDefault(), Red16, Red16, 255, c.Options);
        else
          filler.Fill(Red16, 255, c.Options);
        FAIL();
      } catch (const EBitmapNotSupported& e) {
        EXPECT_EQ(e.Message(), QString::fromLatin1(c.Message));
      }
    }
  }
}

TGradientData Custom() {
  TGradientData g = TGradientData::Create(TGradientType::Radial, 0, TGradientBlendMode::Custom);
  // The three positions rise within a segment, and the second segment starts at 0.5 where the
  // first stops, so together they reach from 0 to 1.
  g.AddSegment(0, 0.3f, 0.5f, {1, 0, 0, 1}, {0, 0, 1, 0.5f}, TGradientSegmentStyle::Sine);
  g.AddSegment(0.5f, 0.6f, 1, {0, 1, 0, 1}, {1, 1, 1, 0}, TGradientSegmentStyle::Curved);
  return g;
}

// The gradient fill against the renderer and the Blend routine, pixel by pixel on one thread:
// the parallel fill must give exactly these pixels.
class GradientFillStress : public LayerFillerTest {};

TEST_F(GradientFillStress, ParallelFillsGiveTheSinglePixelResult) {
  struct Case {
    TGradientData Gradient;
    uint8_t Opacity;
    bool PreserveAlpha;
  };
  TGradientData plain = TGradientData::Create(TGradientType::ConicalAsym, 30, TGradientBlendMode::Plain);
  TGradientData transparent = TGradientData::Create(TGradientType::Linear, 60, TGradientBlendMode::Transparent);
  for (const Case& c :
       {Case{plain, 255, false}, {transparent, 200, false}, {Custom(), 255, false}, {Custom(), 100, true}}) {
    TPixelLayer* layer = PatternLayer(300, 200);
    const auto before = ReadPixels<TColorRGBA8>(layer->Pixel());
    // 20000 of 32768 makes the stop colour partly transparent, so the pixels underneath matter
    // even at opacity 255.
    const TColorRGBA16 start{0, 32768, 16384, 32768}, stop{32768, 0, 100, 20000};
    TLayerFillerOptions options = PixelOnly;
    if (c.PreserveAlpha) options.Include(TLayerFillerOption::PreserveAlpha);
    ASSERT_TRUE(TLayerFiller(*Doc, Index(layer)).Fill(c.Gradient, start, stop, c.Opacity, options));
    const auto after = ReadPixels<TColorRGBA8>(layer->Pixel());
    // Must get the same gradient, colours and size as the fill; the renderer places the ramp
    // within the 300 x 200 box, so another size would give other colours.
    TGradientRenderer renderer(c.Gradient, TGradientColor::FromColorRGBA16(start),
                               TGradientColor::FromColorRGBA16(stop), 300, 200);
    for (int32_t y = 0; y < 200; ++y) {
      for (int32_t x = 0; x < 300; ++x) {
        const size_t i = size_t(y) * 300 + size_t(x);
        const TGradientColor g = renderer.GetColorAt(x, y);
        // The order matters for an exact match: the gradient colour is brought to 8 bits first and
        // blended afterwards, with the opacity passed separately.
        const TColorRGBA8 color{uint8_t(ScaleGradientChannel(g.B, 255)), uint8_t(ScaleGradientChannel(g.G, 255)),
                                uint8_t(ScaleGradientChannel(g.R, 255)), uint8_t(ScaleGradientChannel(g.A, 255))};
        TColorRGBA8 expected = before[i];
        // With kept alpha a clear pixel is skipped; without it a clear pixel takes on colour. The
        // old alpha is put back after the blend, which may have changed it.
        if (!c.PreserveAlpha || before[i].A != 0) expected = Blend8(color, before[i], c.Opacity);
        if (c.PreserveAlpha) expected.A = before[i].A;
        ASSERT_EQ(after[i], expected) << x << "," << y;
      }
    }
  }
}

TEST_F(LayerFillerTest, FillsSixteenBitLayers) {
  NewDocument(130, 20, TZTKColorMode::RGB16);
  Layers().NewPixel(QStringLiteral("Layer"), 130, 20, TZTKColorFormat::RGBA16, {0, 0, 0, 0}, 100, {},
                    TZTKBlendMode::Blend, false, -1);
  TPixelLayer* layer = Layers().Active();
  ASSERT_EQ(layer->Pixel().ColorFormat(), TZTKColorFormat::RGBA16);
  ASSERT_TRUE(
      TLayerFiller(*Doc, Index(layer))
          .Fill(TGradientData::CreateDefault(), {0, 0, 0, 32768}, {32768, 32768, 32768, 32768}, 255, PixelOnly));
  const auto pixels = ReadPixels<TColorRGBA16>(layer->Pixel());
  // A 130-pixel-wide linear ramp runs from x = 1 to 129 (the box starts at 130 - 129).
  EXPECT_EQ(pixels[0], (TColorRGBA16{0, 0, 0, 32768}));
  EXPECT_EQ(pixels[129], (TColorRGBA16{32768, 32768, 32768, 32768}));
  ASSERT_TRUE(TLayerFiller(*Doc, Index(layer))
                  .Fill(Red16, 128, {TLayerFillerOption::Pixel, TLayerFillerOption::PreserveAlpha}));
  EXPECT_EQ(ReadPixels<TColorRGBA16>(layer->Pixel())[0].A, 32768);
}

// Bytes with every kind of alpha (clear, half, full) and channels inside the depth's range.
std::vector<uint8_t> PatternBytes(TZTKColorFormat format, int32_t width, int32_t height) {
  const int bpp = ZTKBytesPerPixel[size_t(format)];
  const bool wide = ColorModeOf(format) == TZTKColorMode::RGB16;
  const int channels = bpp / (wide ? 2 : 1);
  const bool alpha = format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGBA16;
  std::vector<uint8_t> bytes;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) {
        uint32_t v = uint32_t(x * 7 + y * 5 + c * 31) & 255;
        // Replaces the ramp in the fourth channel, stepping along the diagonals: (0, 0) is clear,
        // (1, 0) half, (1, 1) full.
        if (alpha && c == 3) v = std::array<uint32_t, 3>{0, 127, 255}[size_t((x + y) % 3)];
        if (!wide) {
          bytes.push_back(uint8_t(v));
        } else {
          // Scales 0..255 to 0..32768, so 255 gives exactly 32768 and 127 gives 16319. A value
          // above 32768 would be outside the range of these formats.
          const uint16_t w = uint16_t(v * 32768 / 255);
          // Low byte first, the order in which a little-endian machine reads a 16-bit channel.
          bytes.push_back(uint8_t(w & 255));
          bytes.push_back(uint8_t(w >> 8));
        }
      }
    }
  }
  return bytes;
}

uint64_t LayerFillerTest::FilledHash(TZTKColorFormat format, bool selection, bool preserveAlpha,
                                     const std::function<bool(TLayerFiller&, TLayerFillerOptions)>& fill) {
  constexpr int32_t W = 300, H = 170;
  NewDocument(W, H, ColorModeOf(format));
  TPixelLayer* layer = AddPixel(W, H);
  // Sets the wanted format before the bytes are written, since their count and row length follow
  // from it.
  layer->Pixel().SetSize(W, H, format);
  auto bytes = PatternBytes(format, W, H);
  // The corners are inclusive, hence W - 1 and H - 1, and the last argument is the length of a row
  // in bytes.
  layer->Pixel().TileManager()->WriteTileData(0, 0, W - 1, H - 1, bytes.data(), W * ZTKBytesPerPixel[size_t(format)]);
  // 20000 of 32768 selects partly, so the fill is mixed in even at full opacity.
  if (selection) Doc->Selection().CreateMask({30, 20, 250, 150}, 20000);
  TLayerFillerOptions options = PixelOnly;
  if (preserveAlpha) options.Include(TLayerFillerOption::PreserveAlpha);
  TLayerFiller filler(*Doc, Index(layer));
  EXPECT_TRUE(fill(filler, options));
  return PixelHash(layer->Pixel());
}

// Gradient fills of every shape and colour mode into every fillable format, at full and part
// opacity, keeping alpha and inside a soft selection, hashed: the exact pixels, so that a
// faster fill is known to give the same ones.
TEST_F(LayerFillerTest, GradientFillsKeepTheirPixels) {
  struct Case {
    TGradientType Typ;
    TGradientBlendMode Mode;
    // One hash over the RGBA8, RGB8, RGBA16 and RGB16 fills.
    uint64_t Hash;
  };
  const Case cases[] = {
      {TGradientType::Linear, TGradientBlendMode::Plain, 630805488979153545ull},
      {TGradientType::Linear, TGradientBlendMode::Transparent, 4952743480125087241ull},
      {TGradientType::Linear, TGradientBlendMode::Custom, 3785088043448908782ull},
      {TGradientType::Bilinear, TGradientBlendMode::Plain, 7927761599182018799ull},
      {TGradientType::Bilinear, TGradientBlendMode::Transparent, 12397559212697421732ull},
      {TGradientType::Bilinear, TGradientBlendMode::Custom, 4286968878472342831ull},
      {TGradientType::Radial, TGradientBlendMode::Plain, 9696119149965427154ull},
      {TGradientType::Radial, TGradientBlendMode::Transparent, 16871169348591963576ull},
      {TGradientType::Radial, TGradientBlendMode::Custom, 858285181614139573ull},
      {TGradientType::Square, TGradientBlendMode::Plain, 9967179702029667852ull},
      {TGradientType::Square, TGradientBlendMode::Transparent, 17561977253114987957ull},
      {TGradientType::Square, TGradientBlendMode::Custom, 6356532803368207903ull},
      {TGradientType::ConicalSym, TGradientBlendMode::Plain, 8405256206322610396ull},
      {TGradientType::ConicalSym, TGradientBlendMode::Transparent, 2261088074456717390ull},
      {TGradientType::ConicalSym, TGradientBlendMode::Custom, 3239777958602865730ull},
      {TGradientType::ConicalAsym, TGradientBlendMode::Plain, 9378108117934251628ull},
      {TGradientType::ConicalAsym, TGradientBlendMode::Transparent, 11905387296380432125ull},
      {TGradientType::ConicalAsym, TGradientBlendMode::Custom, 1926682148688678835ull},
      {TGradientType::SpiralCW, TGradientBlendMode::Plain, 8405256206322610396ull},
      {TGradientType::SpiralCW, TGradientBlendMode::Transparent, 2261088074456717390ull},
      {TGradientType::SpiralCW, TGradientBlendMode::Custom, 3239777958602865730ull},
      {TGradientType::SpiralCCW, TGradientBlendMode::Plain, 783261433141957252ull},
      {TGradientType::SpiralCCW, TGradientBlendMode::Transparent, 1785985559874141303ull},
      {TGradientType::SpiralCCW, TGradientBlendMode::Custom, 14679439392268376222ull},
  };
  // One way of filling, applied in each of the four formats; a case's hash therefore covers 4 x 5
  // = 20 fills.
  struct Run {
    uint8_t Opacity;
    bool PreserveAlpha;
    bool Selection;
    // The stop colour opaque as well as the start: a plain ramp then covers every pixel.
    bool Opaque;
  };
  constexpr Run runs[] = {{255, false, false, false},
                          {255, false, false, true},
                          {170, false, false, false},
                          {255, true, false, false},
                          {200, false, true, false}};
  const TColorRGBA16 start{0, 32768, 16384, 32768}, stop{32768, 1000, 100, 20000}, opaqueStop{32768, 1000, 100, 32768};
  int32_t angle = 0;
  for (const Case& c : cases) {
    TGradientData gradient = TGradientData::Create(c.Typ, angle, c.Mode);
    // The angle depends on a case's place in the table: 0, 67, 134 and so on, with 335 followed by
    // 42. Inserting, removing or moving a case therefore changes the angles of later ones, and can
    // change the hashes they must match.
    angle = (angle + 67) % 360;
    if (c.Mode == TGradientBlendMode::Custom) {
      // Four segments that leave 0.8 to 0.85 uncovered, so the custom mode's handling of a gap is
      // part of the hashed result as well.
      gradient.AddSegment(0, 0.2f, 0.35f, {1, 0, 0, 1}, {0, 0, 1, 0.5f}, TGradientSegmentStyle::Sine);
      gradient.AddSegment(0.35f, 0.5f, 0.6f, {0, 1, 0, 1}, {1, 1, 1, 0}, TGradientSegmentStyle::Curved);
      gradient.AddSegment(0.6f, 0.7f, 0.8f, {0.2f, 0.4f, 0.6f, 0.8f}, {1, 0, 1, 1}, TGradientSegmentStyle::SphereInc);
      gradient.AddSegment(0.85f, 0.9f, 1, {0, 0, 0, 1}, {1, 0.5f, 0, 1}, TGradientSegmentStyle::SphereDec);
    }
    uint64_t h = 14695981039346656037ull;
    for (TZTKColorFormat format :
         {TZTKColorFormat::RGBA8, TZTKColorFormat::RGB8, TZTKColorFormat::RGBA16, TZTKColorFormat::RGB16}) {
      for (const Run& run : runs) {
        const uint64_t filled =
            FilledHash(format, run.Selection, run.PreserveAlpha, [&](TLayerFiller& f, TLayerFillerOptions options) {
              return f.Fill(gradient, start, run.Opaque ? opaqueStop : stop, run.Opacity, options);
            });
        // Xor followed by multiplication makes the result depend on order, so the formats and runs
        // must keep their sequence for the stored hashes to hold.
        h = (h ^ filled) * 1099511628211ull;
      }
    }
    EXPECT_EQ(h, c.Hash) << int(c.Typ) << " " << int(c.Mode);
  }
}

// Colour fills into every fillable format, opaque and translucent, at full and part opacity,
// keeping alpha and inside a soft selection, hashed: the exact pixels, so that a faster fill is
// known to give the same ones.
TEST_F(LayerFillerTest, ColorFillsKeepTheirPixels) {
  struct Case {
    TColorRGBA16 Color;
    uint8_t Opacity;
    bool PreserveAlpha;
    bool Selection;
    // One hash over the RGBA8, RGB8, RGBA16 and RGB16 fills.
    uint64_t Hash;
  };
  constexpr TColorRGBA16 opaque{100, 32768, 16384, 32768}, translucent{32768, 1000, 20000, 12345};
  const Case cases[] = {
      {opaque, 255, false, false, 18382910509303292833ull},
      {translucent, 255, false, false, 588662145594523765ull},
      {opaque, 170, false, false, 16694511828553071348ull},
      {translucent, 255, true, false, 10950280792162205467ull},
      {opaque, 100, true, false, 5267296277407752559ull},
      {translucent, 200, false, true, 13240290594557967303ull},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // Starts afresh for each case, so a mismatch in one does not spread to the next; the four
    // format hashes are folded in listed order.
    uint64_t h = 14695981039346656037ull;
    for (TZTKColorFormat format :
         {TZTKColorFormat::RGBA8, TZTKColorFormat::RGB8, TZTKColorFormat::RGBA16, TZTKColorFormat::RGB16}) {
      const uint64_t filled =
          FilledHash(format, c.Selection, c.PreserveAlpha,
                     [&](TLayerFiller& f, TLayerFillerOptions options) { return f.Fill(c.Color, c.Opacity, options); });
      h = (h ^ filled) * 1099511628211ull;
    }
    EXPECT_EQ(h, c.Hash) << i;
  }
}

// Each operation in a history entry with the layer's active index and pixels recorded first.
TEST_F(LayerFillerTest, OperationsUndoAndRedoBitExact) {
  const TLayerFillerOptions both{TLayerFillerOption::Pixel, TLayerFillerOption::Impasto};
  // The functions hold both by reference and are called inside this test, while it still exists.
  // They get the filler as an argument because each round makes its own document and layer.
  const std::vector<std::function<bool(TLayerFiller&)>> operations{
      [&](TLayerFiller& f) { return f.Fill(Custom(), Red16, Red16, 255, both); },
      [&](TLayerFiller& f) {
        return f.Fill(Red16, 90, {TLayerFillerOption::Pixel, TLayerFillerOption::PreserveAlpha});
      },
      [&](TLayerFiller& f) {
        return f.Clear({0, 0, 0}, both);
      },
  };
  for (size_t i = 0; i < operations.size(); ++i) {
    // A new document per operation gives a history holding just the start entry, so one StepBack
    // undoes exactly the operation.
    TPixelLayer* layer = PatternLayer();
    layer->AddImpasto();
    WritePixels<TColorImp8>(layer->Impasto(), [](int32_t x, int32_t y) {
      return TColorImp8{uint8_t(x), uint8_t(y), 77};
    });
    // The ID is kept because the layers are fetched again after each step; the test does not count
    // on the old pointer staying valid.
    const int32_t id = layer->ID();
    const auto before = ReadPixels<TColorRGBA8>(layer->Pixel());
    const auto reliefBefore = ReadPixels<TColorImp8>(layer->Impasto());
    Doc->Selection().CreateMask({20, 20, 200, 150}, 20000);
    THistoryItem* item = Doc->History().BeginAdd(QStringLiteral("Fill"), THistoryEntryKind::Default);
    // Both pushes must come before the operation: they record the state that StepBack brings back.
    // Pushed afterwards they would hold the changed pixels, and undo would have nothing to return
    // to.
    item->ActiveLayer().Push(*Doc);
    item->PixelLayerData().Push(layer);
    TLayerFiller filler(*Doc, Index(layer));
    ASSERT_TRUE(operations[i](filler)) << i;
    Doc->History().EndAdd();
    const auto changed = ReadPixels<TColorRGBA8>(layer->Pixel());
    const auto reliefChanged = ReadPixels<TColorImp8>(layer->Impasto());
    // An operation that changed nothing would pass the undo check without testing it. Impasto is
    // not compared here, because the second operation leaves it out.
    ASSERT_NE(changed, before) << i;
    THistoryItemRestoreOptions options;
    ASSERT_TRUE(Doc->History().StepBack(options));
    EXPECT_EQ(ReadPixels<TColorRGBA8>(Layers().GetByID(id)->Pixel()), before) << i;
    EXPECT_EQ(ReadPixels<TColorImp8>(Layers().GetByID(id)->Impasto()), reliefBefore) << i;
    ASSERT_TRUE(Doc->History().StepForward(options));
    EXPECT_EQ(ReadPixels<TColorRGBA8>(Layers().GetByID(id)->Pixel()), changed) << i;
    EXPECT_EQ(ReadPixels<TColorImp8>(Layers().GetByID(id)->Impasto()), reliefChanged) << i;
  }
}

}  // namespace
