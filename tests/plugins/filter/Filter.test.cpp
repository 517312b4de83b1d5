// The program's filter library and the project's test plug-ins for pixels and the PAM format,
// loaded by the plug-in host with every pixel block, as the program runs them.
#include "tests/Velmira.TestPaths.h"
#include "tests/plugins/TestPlugin.PixelScenario.h"
#include "tests/plugins/blocks/PixelBlocksTestKit.h"

#include <QFile>

#include <cmath>

namespace {

using TBytes = std::vector<uint8_t>;

// Depth 4 gives the tuple type RGB_ALPHA and every other depth RGB. The sample count is not
// compared with the dimensions, which lets the broken-file test build headers that promise more
// than follows.
QByteArray PamFile(int32_t width, int32_t height, int32_t depth, int32_t maxVal, const QByteArray& samples) {
  QByteArray file = QByteArrayLiteral("P7\nWIDTH ") + QByteArray::number(width) + "\nHEIGHT " +
                    QByteArray::number(height) + "\nDEPTH " + QByteArray::number(depth) + "\nMAXVAL " +
                    QByteArray::number(maxVal) + "\nTUPLTYPE " + (depth == 4 ? "RGB_ALPHA" : "RGB") + "\nENDHDR\n";
  return file + samples;
}

// The bytes depend only on index and seed, so a failure repeats exactly. With seed 1, index 8
// gives 296 + 11 + 5 = 312, of which the mask leaves 56.
QByteArray Samples(int32_t count, uint32_t seed) {
  QByteArray samples(count, Qt::Uninitialized);
  for (int32_t i = 0; i < count; ++i)
    samples[i] = char((i * 37 + seed * 11 + (i / 7) * 5) & 0xFF);
  return samples;
}

}  // namespace

class FilterLibrary : public TPixelBlocksTest {
protected:
  // The scenario block is added before the plug-ins are registered, so it is already in the
  // interface when they load. Call this before Apply or before opening a file.
  TPluginHost& StartPlugins() {
    TPluginHost& host = Host(PixelBlocks());
    host.Initialize();
    host.GetInterface()->Blocks().Add(TP_PIXEL_SCENARIO_BLOCK, &FPixelScenario);
    host.RegisterPlugins(CacheFile(), {{QStringLiteral(VELMIRA_FILTER_PLUGIN), true},
                                       {TestPlugin("tp_pixels"), true},
                                       {TestPlugin("tp_format"), true}});
    return host;
  }

  TPluginHostApplyResult Apply(TDocumentData& document, const char* name) {
    return Host().ApplyFilter(&document, name, TPluginHostApplyOptions{TPluginHostApplyOption::CreateUndo});
  }

  // An unreadable file gives an empty array, so the caller's comparison fails instead of the read.
  static QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The test plug-in's answers arrive here through the pointer given to the interface. Count says
  // how many Results are filled, and the braces start it at 0.
  TPixelScenario FPixelScenario{};
};

TEST_F(FilterLibrary, InvertIsOneUndoStepInsideTheSelection) {
  TDocumentData& document = OpenPatterned(300, 260);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  document.Layer().SetActiveIndex(1);
  StartPlugins();
  // The right and bottom edges are exclusive: columns 20 to 199 and rows 30 to 149 are selected.
  // The points tested below lie on both sides of each edge, and alpha, channel 3, must stay
  // unchanged even inside.
  document.Selection().CreateMask(TRect{20, 30, 200, 150}, 32768);
  const TBytes before = Bytes(layer->Pixel());
  const int32_t entries = document.History().EntryCount();
  const TPluginHostApplyResult result = Apply(document, "filter.invert");
  ASSERT_TRUE(result.Result);
  EXPECT_TRUE(result.Details.Contains(TPluginHostApplyDetail::LayerChanged));
  EXPECT_EQ(document.History().EntryCount(), entries + 1);
  for (int32_t y : {0, 29, 30, 149, 150, 259})
    for (int32_t x : {0, 19, 20, 199, 200, 299}) {
      const bool inside = x >= 20 && x < 200 && y >= 30 && y < 150;
      TBytes expected(4);
      for (int32_t c = 0; c < 4; ++c)
        expected[std::size_t(c)] = inside && c < 3 ? uint8_t(255 - Pattern(x, y, c)) : Pattern(x, y, c);
      EXPECT_EQ(Pixel(layer->Pixel(), x, y), expected) << x << "," << y;
    }
  ASSERT_TRUE(Apply(document, "filter.invert").Result);
  EXPECT_EQ(Bytes(layer->Pixel()), before) << "twice is the identity";
  // Each Apply made its own history entry. The first undo brings back the inverted layer, and only
  // the second returns to the original.
  ASSERT_TRUE(UndoOnce(document));
  ASSERT_TRUE(UndoOnce(document));
  EXPECT_EQ(Bytes(layer->Pixel()), before);
}

TEST_F(FilterLibrary, BoxBlurAveragesTheLayerAsItWas) {
  TDocumentData& document = OpenPatterned(70, 66);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  document.Layer().SetActiveIndex(1);
  StartPlugins();
  const TBytes before = Bytes(layer->Pixel());
  ASSERT_TRUE(Apply(document, "filter.boxblur").Result);
  // Reads the copy taken before the filter ran, clamped at the borders. At 0,0 the corner pixel
  // counts four times, its two direct neighbours twice each and the diagonal one once, nine
  // samples in all. Averages that drew on already blurred pixels would not match.
  auto at = [&](int32_t x, int32_t y, int32_t c) {
    x = std::clamp(x, 0, 69);
    y = std::clamp(y, 0, 65);
    return uint32_t(before[std::size_t((y * 70 + x) * 4 + c)]);
  };
  for (int32_t y : {0, 1, 33, 63, 64, 65})
    for (int32_t x : {0, 5, 63, 64, 69}) {
      TBytes expected(4);
      for (int32_t c = 0; c < 4; ++c) {
        uint32_t sum = 0;
        for (int32_t dy = -1; dy <= 1; ++dy)
          for (int32_t dx = -1; dx <= 1; ++dx)
            sum += at(x + dx, y + dy, c);
        // Adding 4 rounds to the nearest whole number: a sum of 13 gives 1, a sum of 14 gives 2.
        // Alpha is averaged like the colours.
        expected[std::size_t(c)] = uint8_t((sum + 4) / 9);
      }
      EXPECT_EQ(Pixel(layer->Pixel(), x, y), expected) << x << "," << y;
    }
  ASSERT_TRUE(UndoOnce(document));
  EXPECT_EQ(Bytes(layer->Pixel()), before);
}

TEST_F(FilterLibrary, DesaturateSetsEveryChannelToTheLuma) {
  TDocumentData& document = OpenPatterned(40, 30);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  document.Layer().SetActiveIndex(1);
  StartPlugins();
  ASSERT_TRUE(Apply(document, "filter.desaturate").Result);
  for (int32_t y : {0, 29})
    for (int32_t x : {0, 39}) {
      // Channels are stored blue first. The weights add up to 1000 and the 500 rounds, so pure
      // red, 255, gives 76745 / 1000 = 76.
      const uint32_t b = Pattern(x, y, 0), g = Pattern(x, y, 1), r = Pattern(x, y, 2);
      const uint8_t luma = uint8_t((299 * r + 587 * g + 114 * b + 500) / 1000);
      EXPECT_EQ(Pixel(layer->Pixel(), x, y), (TBytes{luma, luma, luma, Pattern(x, y, 3)})) << x << "," << y;
    }
}

TEST_F(FilterLibrary, PixelBlocksAnswerAPluginCompiledApart) {
  TDocumentData& document = OpenPatterned(300, 200);
  document.Layer().SetActiveIndex(1);
  StartPlugins();
  ASSERT_TRUE(Apply(document, "tpx.pixels").Result);
  // Comparing whole vectors also checks the number and order of the answers, so one call more in
  // the plug-in shifts all that follow. The 300 by 200 image is walked in 128-pixel tiles: three
  // columns, the last from 256 to 300, and two rows, the last from 128 to 200.
  const std::vector<int32_t> results(FPixelScenario.Results, FPixelScenario.Results + FPixelScenario.Count);
  const std::vector<int32_t> expected{
      // data access
      4, 300, 200, PLUGIN_FORMAT_RGBA8, 4, 1, 1, 0, 128128000, -2, -2, 0, -2, 0, 0, 64, 42, -2,
      // pixel fetcher
      1, 1, 0, 0, 0, 1, 0, 0, 0, 10020030, 255, -2,
      // area iterator: six clips of 0x12, then a missing callback, an unknown layer, the
      // deprecated lock and the thread count
      4, 0, 6, 0, 0, 128, 128, 3, 128, 0, 256, 128, 3, 256, 0, 300, 128, 3, 0, 128, 128, 200, 3, 128, 128, 256, 200,
      3, 256, 128, 300, 200, 3, -2, -2, -1, 1,
      // convert
      1, 0, 32768, 0, 16448, 0, 0, 1, -2,
      // memory
      1, 0, 1, -1, 0, 0, -2, -2, 1};
  EXPECT_EQ(results, expected);
}

TEST_F(FilterLibrary, AMainThreadFilterWhoseWorkersAskTheMainThreadCompletes) {
  TDocumentData& document = OpenPatterned(600, 400);
  document.Layer().SetActiveIndex(1);
  StartPlugins();
  // With the filter started on the main thread, that thread has to keep answering its workers
  // while it waits, or Apply would hang. The 20 expected below equals the number of 128-pixel
  // tiles: 600 / 128 rounds up to 5, 400 / 128 to 4.
  ASSERT_TRUE(TMainThread::IsMainThread());
  ASSERT_TRUE(Apply(document, "tpx.ui").Result);
  EXPECT_EQ(FPixelScenario.Count, 2);
  EXPECT_EQ(FPixelScenario.Results[0], 0);
  EXPECT_EQ(FPixelScenario.Results[1], 20);
}

TEST_F(FilterLibrary, EightBitPamOpensAndSavesBackByteIdentical) {
  StartPlugins();
  for (int32_t depth : {3, 4}) {
    SCOPED_TRACE(depth);
    // At depth 3 a row takes 37 * 3 = 111 bytes, not a multiple of four, so row padding leaking
    // into the saved file would break the byte comparison.
    QByteArray samples = Samples(37 * 29 * depth, uint32_t(depth));
    if (depth == 4)
      for (int32_t i = 3; i < samples.size(); i += 4)
        samples[i] = char(255);
    const QByteArray bytes = PamFile(37, 29, depth, 255, samples);
    const QString path = WriteFile(QStringLiteral("picture%1.pam").arg(depth), bytes);
    std::unique_ptr<TDocumentData> document = Host().OpenDocument(path);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->Width(), 37);
    EXPECT_EQ(document->Height(), 29);
    EXPECT_EQ(document->Mode(), TZTKColorMode::RGB8);
    TZTKBitmap& pixels = document->Layer().GetLayer(0)->Pixel();
    const TBytes first = Pixel(pixels, 0, 0), last = Pixel(pixels, 36, 28);
    const int32_t end = (29 * 37 - 1) * depth;
    // The file stores red first and the bitmap blue first, so byte 0 of the pixel is sample 2.
    // Green is in the middle either way, hence end + 1 for the last pixel.
    EXPECT_EQ(first[0], uint8_t(samples[2]));
    EXPECT_EQ(first[2], uint8_t(samples[0]));
    EXPECT_EQ(last[1], uint8_t(samples[end + 1]));
    const QString copy = FDir.filePath(QStringLiteral("copy%1.pam").arg(depth));
    ASSERT_TRUE(Host().SaveDocument(document.get(), copy, {}));
    // An opaque image is saved without its alpha.
    EXPECT_EQ(ReadFile(copy), depth == 3 ? bytes : PamFile(37, 29, 3, 255, [&] {
      QByteArray rgb;
      for (int32_t i = 0; i < samples.size(); i += 4)
        rgb += samples.mid(i, 3);
      return rgb;
    }()));
  }
}

TEST_F(FilterLibrary, TransparentPamKeepsItsAlpha) {
  StartPlugins();
  QByteArray samples = Samples(20 * 10 * 4, 9);
  // Alpha sits at bytes 3, 7, 11 and so on. Byte 3 gets 0 and byte 7 gets 255, so transparent and
  // opaque pixels alternate.
  for (int32_t i = 3; i < samples.size(); i += 4)
    samples[i] = char(i % 8 == 3 ? 0 : 255);
  const QString path = WriteFile(QStringLiteral("alpha.pam"), PamFile(20, 10, 4, 255, samples));
  std::unique_ptr<TDocumentData> document = Host().OpenDocument(path);
  ASSERT_NE(document, nullptr);
  TZTKBitmap& pixels = document->Layer().GetLayer(0)->Pixel();
  EXPECT_EQ(pixels.ColorFormat(), TZTKColorFormat::RGBA8);
  EXPECT_EQ(Pixel(pixels, 0, 0)[3], 0);
  EXPECT_EQ(Pixel(pixels, 1, 0)[3], 255);
  const QString copy = FDir.filePath(QStringLiteral("alpha-copy.pam"));
  ASSERT_TRUE(Host().SaveDocument(document.get(), copy, {}));
  EXPECT_TRUE(ReadFile(copy).startsWith(QByteArrayLiteral("P7\nWIDTH 20\nHEIGHT 10\nDEPTH 4\n")));
}

TEST_F(FilterLibrary, SixteenBitPamIsScaledBothWays) {
  StartPlugins();
  // The file counts to 65535 and the host to 32768, so not every value survives the trip. 1 scales
  // to 0.500008 and rounds to 1, which scales back to 1.99997 and is saved as 2.
  const uint16_t values[] = {0, 1, 2, 32767, 32768, 65534, 65535, 40000, 12345};
  QByteArray samples;
  // PAM stores 16-bit samples with the high byte first.
  for (uint16_t v : values)
    samples += char(v >> 8), samples += char(v & 0xFF);
  const QString path = WriteFile(QStringLiteral("deep.pam"), PamFile(3, 1, 3, 65535, samples));
  std::unique_ptr<TDocumentData> document = Host().OpenDocument(path);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->Mode(), TZTKColorMode::RGB16);
  TZTKBitmap& pixels = document->Layer().GetLayer(0)->Pixel();
  ASSERT_EQ(pixels.ColorFormat(), TZTKColorFormat::RGB16);
  for (int32_t x = 0; x < 3; ++x) {
    uint16_t pixel[3];
    TZTKBitmapHelper(pixels).GetPixel(x, 0, pixel);
    for (int32_t c = 0; c < 3; ++c) {
      const uint16_t file = values[x * 3 + (2 - c)];
      EXPECT_EQ(pixel[c], uint16_t(std::nearbyint(file * 32768.0 / 65535))) << x << "," << c;
    }
  }
  const QString copy = FDir.filePath(QStringLiteral("deep-copy.pam"));
  ASSERT_TRUE(Host().SaveDocument(document.get(), copy, {}));
  const QByteArray saved = ReadFile(copy);
  ASSERT_EQ(saved.size(), PamFile(3, 1, 3, 65535, samples).size());
  const QByteArray savedSamples = saved.right(samples.size());
  for (int32_t i = 0; i < 9; ++i) {
    const uint16_t v = uint16_t((uint8_t(savedSamples[2 * i]) << 8) | uint8_t(savedSamples[2 * i + 1]));
    const double host = std::nearbyint(values[i] * 32768.0 / 65535);
    // By default nearbyint rounds a tie to the even number. 32767 becomes 16384 in the host, which
    // scales back to exactly 32767.5 and is saved as 32768.
    EXPECT_EQ(v, uint16_t(std::nearbyint(host * 65535 / 32768))) << values[i];
  }
}

TEST_F(FilterLibrary, BrokenPamFilesOpenNothing) {
  StartPlugins();
  const QByteArray good = PamFile(4, 4, 3, 255, Samples(48, 1));
  // Among the faults, one file lacks the last of its 48 sample bytes, one claims 99999 columns for
  // 48 bytes, one has a width too large for 32 bits, and the last names RGB at depth 4 although
  // its 64 sample bytes are complete.
  const QByteArray broken[] = {
      {},
      QByteArrayLiteral("P6\n4 4\n255\n"),
      good.left(good.size() - 1),
      PamFile(0, 4, 3, 255, {}),
      PamFile(4, 4, 2, 255, Samples(32, 1)),
      PamFile(4, 4, 3, 1000, Samples(48, 1)),
      PamFile(99999, 4, 3, 255, Samples(48, 1)),
      QByteArrayLiteral("P7\nWIDTH 4\nHEIGHT 4\nDEPTH 3\nMAXVAL 255\n"),
      QByteArrayLiteral("P7\nWIDTH 99999999999\nHEIGHT 4\nDEPTH 3\nMAXVAL 255\nENDHDR\n"),
      QByteArrayLiteral("P7\nWIDTH 4\nHEIGHT 4\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB\nENDHDR\n") + Samples(64, 1),
  };
  int32_t n = 0;
  for (const QByteArray& bytes : broken) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Host().OpenDocument(WriteFile(QStringLiteral("broken%1.pam").arg(n++), bytes)), nullptr);
  }
  // The intact file serves as the control: if it failed to open too, the nulls above would prove
  // nothing.
  EXPECT_NE(Host().OpenDocument(WriteFile(QStringLiteral("good.pam"), good)), nullptr);
}

using FilterLibraryStress = FilterLibrary;

TEST_F(FilterLibraryStress, InvertRunsOnEveryWorkerAndRoundTrips) {
  TDocumentData& document = OpenPatterned(900, 700);
  TPixelLayer* layer = document.Layer().GetLayer(1);
  document.Layer().SetActiveIndex(1);
  StartPlugins();
  const TBytes before = Bytes(layer->Pixel());
  ASSERT_TRUE(Apply(document, "filter.invert").Result);
  ASSERT_TRUE(Apply(document, "filter.invert").Result);
  EXPECT_EQ(Bytes(layer->Pixel()), before);
  ASSERT_TRUE(Apply(document, "tpx.ui").Result);
  // 900 / 128 rounds up to 8 and 700 / 128 to 6, which makes 48 tiles.
  EXPECT_EQ(FPixelScenario.Results[1], 48);
}
