/*
 * Covers gradients from file to screen: the reader, the updater, the library and the preview
 * renderer. The file tests write entries through the updater or as hand-made bytes and read them
 * back, checking sizes, odd values and refusals that must leave the file alone. An entry is a
 * 534-byte head, a 24 x 24 preview of 3 bytes per pixel and then 45 bytes per segment. The library
 * tests check that adding a gradient stores a rendered preview and that later edits stay in
 * memory. The preview tests compare pixels with a separate calculation of the ramp over the
 * checkerboard.
 */
#include "presets/Velmira.GradientLibrary.h"

#include "core/Core.MemoryStream.h"
#include "core/Velmira.StandardResources.h"
#include "document/gradient/Core.Gradient.Renderer.h"
#include "engine/base/ZTK.Rounding.h"
#include "presets/Velmira.GradientLibrary.GRDReader.h"
#include "presets/Velmira.GradientLibrary.GRDUpdater.h"
#include "presets/Velmira.PresetPreviewGenerator.Gradient.h"
#include "tests/Velmira.TestPaths.h"
#include "tests/presets/PresetKindsTestFiles.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

QUuid GradientId(int n) { return QUuid(uint(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 4); }

// Neighbouring segments share their border position and colour, and each has its own style, so a
// mixed-up segment shows. Values such as 0.33333334f would expose a detour through rounded text or
// a lower precision.
TGradientData ThreeSegments() {
  TGradientData data = TGradientData::Create(TGradientType::Radial, -90, TGradientBlendMode::Custom);
  data.AddSegment(0.0f, 0.1f, 0.3f, TGradientColor::Create(0.1f, 0.2f, 0.3f, 1), TGradientColor::Create(1, 0, 0, 0.5f),
                  TGradientSegmentStyle::Curved);
  data.AddSegment(0.3f, 0.33333334f, 0.7f, TGradientColor::Create(1, 0, 0, 0.5f), TGradientColor::Create(0, 1, 0, 1),
                  TGradientSegmentStyle::SphereDec);
  data.AddSegment(0.7f, 0.85f, 1.0f, TGradientColor::Create(0, 1, 0, 1), TGradientColor::Create(0, 0, 1, 0.25f),
                  TGradientSegmentStyle::Sine);
  return data;
}

TPreviewSurface TestPreview(TPreviewSurfaceFormat format = TPreviewSurfaceFormat::BGRA) {
  TPreviewSurface surface = TPreviewSurface::Create(24, 24, format);
  // The bytes count upwards and wrap at 256, so in BGRA a pixel's first byte is four times its
  // index, modulo 256. A dropped or shifted byte is easy to spot.
  for (size_t i = 0; i < surface.Bits.size(); ++i)
    surface.Bits[i] = uint8_t(i);
  return surface;
}

// An empty list stands for a file that ReadFile turned down; it returns true for damaged files
// whose entries are to be kept.
std::vector<TGradientGRDItem> ReadGRD(TStream& stream) {
  TGradientGRDReader reader(&stream);
  return reader.ReadFile() ? reader.Items() : std::vector<TGradientGRDItem>();
}

class GRDFile : public ::testing::Test {
protected:
  QTemporaryDir FDir;
  QString FFile = FDir.filePath(QStringLiteral("a.grd"));
};

TEST_F(GRDFile, ThreeCustomSegmentsTake2397BytesAndReadBackBitExact) {
  const TPreviewSurface preview = TestPreview();
  const TGradientGRDItem written = TGradientGRDUpdater(FFile).Insert(GradientId(1), QStringLiteral("three"), &preview,
                                                                     ThreeSegments());
  ASSERT_EQ(written.ID, GradientId(1));
  const QByteArray file = ReadTestFile(FFile);
  // 2397 = 534 head + 24 * 24 * 3 preview + 3 * 45 segments. A segment is a style byte, three
  // 4-byte positions and two colours of four floats: 1 + 12 + 32 = 45.
  ASSERT_EQ(file.size(), 8 + 2397);
  // FilePos points past the head, at the preview, not at the start of the entry.
  EXPECT_EQ(written.FilePos, 8u + 534u);
  // The first three bytes of each preview pixel.
  EXPECT_EQ(file.mid(8 + 534, 6).toHex(' '), QByteArray("00 01 02 04 05 06"));
  TMemoryStream stream(file);
  const std::vector<TGradientGRDItem> items = ReadGRD(stream);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Data, ThreeSegments());
  EXPECT_EQ(items[0].Data.Angle, -90);
  const TPaintCoreBuffer stored = TGradientGRDReader::ReadItemPreview(items[0], stream);
  ASSERT_EQ(stored.Width(), 24);
  // Stored pixels are 3 bytes wide, so byte 3 starts the second pixel, whose first source byte was
  // 4. The alpha byte 3 in between was dropped.
  EXPECT_EQ(stored.Data()[3], 4);
}

TEST_F(GRDFile, ATransparentEntryLoadsAsPlainAndTheNextReadsRight) {
  TTestGRDSegment segment;
  segment.Left = 0.25f;
  // The first entry has blend mode 1 and two segments. It loads without them, yet the reader has
  // to step over their 90 bytes, or the second entry would be read from the wrong place.
  const QByteArray bytes = TestHeader("GRD", 50, 2) +
                           TestGRDEntry(1, 40, 1, 2, GradientId(1), QStringLiteral("transparent"), {segment, segment}) +
                           TestGRDEntry(3, -7, 2, 1, GradientId(2), QStringLiteral("custom"), {segment});
  TMemoryStream stream(bytes);
  const std::vector<TGradientGRDItem> items = ReadGRD(stream);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Data.BlendMode, TGradientBlendMode::Plain);
  EXPECT_TRUE(items[0].Data.Segments.empty());
  EXPECT_EQ(items[1].Data.Typ, TGradientType::Square);
  EXPECT_EQ(items[1].Data.Angle, -7);
  ASSERT_EQ(items[1].Data.SegmentCount(), 1);
  EXPECT_EQ(items[1].Data.Segments[0].Left, 0.25f);
}

TEST_F(GRDFile, AnAngleKeepsItsLow16Bits) {
  const TPreviewSurface preview = TestPreview();
  TGradientData data = ThreeSegments();
  // The file holds the angle as a signed 16-bit number: 40000 - 65536 = -25536.
  data.Angle = 40000;
  TGradientGRDUpdater(FFile).Insert(GradientId(1), QStringLiteral("a"), &preview, data);
  TFileStream stream(FFile, TFileMode::Read);
  EXPECT_EQ(ReadGRD(stream).at(0).Data.Angle, -25536);
}

TEST_F(GRDFile, UnknownEnumerationsAndNonFiniteFloatsReadAsTheFirstValueAndInRange) {
  // Type 8 and style 9 are unknown and fall back to Linear. The positions are NaN, plus and minus
  // infinity, and read as 0, 1 and 0.
  TTestGRDSegment segment{9, std::nanf(""), INFINITY, -INFINITY, {NAN, 2, 0.5f, 1}, {}};
  TMemoryStream stream(TestHeader("GRD", 50, 1) + TestGRDEntry(8, 0, 2, 1, GradientId(1), QStringLiteral("odd"), {segment}));
  const std::vector<TGradientGRDItem> items = ReadGRD(stream);
  ASSERT_EQ(items.size(), 1u);
  const TGradientDataSegment& read = items[0].Data.Segments.at(0);
  EXPECT_EQ(items[0].Data.Typ, TGradientType::Linear);
  EXPECT_EQ(read.Style, TGradientSegmentStyle::Linear);
  EXPECT_EQ(read.Left, 0.0f);
  EXPECT_EQ(read.Middle, 1.0f);
  EXPECT_EQ(read.Right, 0.0f);
  // Colours are not held to 1 as positions are: the NaN becomes 0, but the 2 stays.
  EXPECT_EQ(read.LeftColor, TGradientColor::Create(0, 2, 0.5f, 1));
  // Blend mode 3 is unknown too and reads as Plain.
  TMemoryStream blend(TestHeader("GRD", 50, 1) + TestGRDEntry(0, 0, 3, 1, GradientId(1), QStringLiteral("b"), {{}}));
  EXPECT_EQ(ReadGRD(blend).at(0).Data.BlendMode, TGradientBlendMode::Plain);
}

// Bad previews are refused in two ways. Another pixel format throws; a wrong size or no preview at
// all returns a record with a null id. The file keeps its bytes in all of these cases.
TEST_F(GRDFile, APreviewOfAnotherFormatRaisesAndLeavesTheFile) {
  const TPreviewSurface good = TestPreview();
  TGradientGRDUpdater(FFile).Insert(GradientId(1), QStringLiteral("a"), &good, ThreeSegments());
  const QByteArray before = ReadTestFile(FFile);
  const TPreviewSurface grey = TestPreview(TPreviewSurfaceFormat::Grayscale8);
  try {
    TGradientGRDUpdater(FFile).Insert(GradientId(2), QStringLiteral("b"), &grey, ThreeSegments());
    // Reached only if Insert did not throw.
    FAIL() << "no error";
  } catch (const ENotImplementedError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Gradient preview for PixelFormat 24"));
  }
  EXPECT_EQ(ReadTestFile(FFile), before);
  TPreviewSurface small = TPreviewSurface::Create(23, 24);
  EXPECT_TRUE(TGradientGRDUpdater(FFile).Insert(GradientId(3), QStringLiteral("c"), &small, ThreeSegments()).ID.isNull());
  EXPECT_TRUE(TGradientGRDUpdater(FFile).Insert(GradientId(3), QStringLiteral("c"), nullptr, ThreeSegments()).ID.isNull());
  EXPECT_EQ(ReadTestFile(FFile), before);
}

TEST_F(GRDFile, Version40IdsTakeTheBaseIdsFirstTwelveBytes) {
  // Written by hand because the layout is the old one: the id takes 4 bytes instead of 16. The
  // entry has no segments, so the 1728 preview bytes end the file.
  QByteArray old = TestHeader("GRD", 40, 1);
  old.append(char(0));
  AppendLittle(old, 0, 2);
  old.append(char(0));
  AppendLittle(old, 0, 4);
  AppendLittle(old, 5, 4);
  old.append(TestNameField(QStringLiteral("old")));
  old.append(CountingBytes(1728));
  ASSERT_TRUE(WriteTestFile(FFile, old));
  TGradientGRDUpdater::Migrate(FFile);
  TFileStream stream(FFile, TFileMode::Read);
  const std::vector<TGradientGRDItem> items = ReadGRD(stream);
  ASSERT_EQ(items.size(), 1u);
  // The old id 5 becomes the last four bytes, 05 00 00 00, after twelve bytes of the base id.
  EXPECT_EQ(items[0].ID, QUuid(QStringLiteral("{0375A428-E9BB-4872-906C-5E5205000000}")));
  EXPECT_EQ(items[0].Caption, QStringLiteral("old"));
}

TEST(GRDBrokenFiles, KeepTheEntriesBeforeTheDamage) {
  for (const TBrokenPresetFile& file : BrokenGRDFiles()) {
    SCOPED_TRACE(file.Name);
    TMemoryStream stream(file.Bytes);
    EXPECT_EQ(int(ReadGRD(stream).size()), file.Listed);
  }
  // The corpus files on disk must equal what BrokenGRDFiles builds, so a change to those bytes has
  // to be made in both places.
  const QDir corpus(QStringLiteral(VELMIRA_TEST_DATA "/fuzz/Velmira.GradientLibrary.GRDReader"));
  for (const TBrokenPresetFile& file : BrokenGRDFiles())
    EXPECT_EQ(ReadTestFile(corpus.filePath(QStringLiteral("broken-%1.grd").arg(QLatin1String(file.Name)))), file.Bytes)
        << file.Name;
}

class GradientLibrary : public ::testing::Test {
protected:
  QTemporaryDir FDir;
  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  // The folders are named but neither created nor loaded here, so each test starts with an empty
  // library.
  std::shared_ptr<TGradientLibrary> FLibrary = std::make_shared<TGradientLibrary>(
      std::make_shared<TStandardResources>(), FMessenger, nullptr, std::make_shared<TStandInLocalization>(),
      TPresetFileFolders{FDir.filePath(QStringLiteral("Standard")), FDir.filePath(QStringLiteral("User"))});
};

TEST_F(GradientLibrary, AGradientWithoutSegmentsAddsNothing) {
  EXPECT_EQ(FLibrary->AddItem(GradientId(1), QStringLiteral("none"), TGradientData::CreateDefault()), QUuid());
  // A refused gradient must not leave an empty user file behind.
  EXPECT_FALSE(QFile::exists(FLibrary->UserFileName()));
}

TEST_F(GradientLibrary, AddItemStoresTheRenderedIconAndKeepsTheGradientInMemory) {
  ASSERT_EQ(FLibrary->AddItem(GradientId(1), QStringLiteral("three"), ThreeSegments()), GradientId(1));
  TPreviewSettings settings = TPreviewSettings::Create(QSize(24, 24), {});
  // Rendered with the size the library stores, to serve as the expected icon.
  const TPreviewSurface icon =
      TGradientPreviewGenerator::GetRenderedPreview(ThreeSegments(), settings, TPreviewCheckerboard());
  const auto item = std::dynamic_pointer_cast<TGradientItem>(FLibrary->GetItem(GradientId(1)));
  ASSERT_TRUE(item);
  const TPaintCoreBuffer stored = item->GetPreview();
  ASSERT_EQ(stored.Size(), 1728u);
  // The icon has 4 bytes per pixel and the stored preview 3, hence the two strides; alpha is not
  // compared because it is not stored.
  for (int32_t i = 0; i < 24 * 24; ++i)
    ASSERT_EQ(QByteArray(reinterpret_cast<const char*>(stored.Data()) + 3 * i, 3),
              QByteArray(reinterpret_cast<const char*>(icon.Bits.data()) + 4 * i, 3))
        << i;
  EXPECT_EQ(*item->GetData(), ThreeSegments());
  // A deleted entry's preview is black and read from nowhere.
  TGradientGRDItem deleted = item->Record();
  deleted.FilePos = 0;
  // Empty on purpose: reading the preview from it would fail, so the black pixels have to come
  // from the zero position alone.
  TMemoryStream nothing;
  const TPaintCoreBuffer black = TGradientGRDReader::ReadItemPreview(deleted, nothing);
  ASSERT_EQ(black.Size(), 1728u);
  EXPECT_TRUE(std::all_of(black.Data(), black.Data() + black.Size(), [](uint8_t v) { return v == 0; }));
  // Changes last in memory only.
  item->SetType(TGradientType::Square);
  EXPECT_EQ(item->GetData()->Typ, TGradientType::Square);
  // A second library reads the user's file again and still finds the Radial type that AddItem
  // wrote.
  const auto reloaded = std::make_shared<TGradientLibrary>(
      std::make_shared<TStandardResources>(), FMessenger, nullptr, std::make_shared<TStandInLocalization>(),
      TPresetFileFolders{FDir.filePath(QStringLiteral("Standard")), FDir.filePath(QStringLiteral("User"))});
  reloaded->LoadPresets(FDir.filePath(QStringLiteral("User")));
  ASSERT_TRUE(reloaded->GetItem(GradientId(1)));
  EXPECT_EQ(reloaded->GetItem(GradientId(1))->GetData()->Typ, TGradientType::Radial);
}

TEST(GradientPreview, MixesTheRampOverTheCheckerboard) {
  // The default gradient has no segments of its own and runs from settings.Color to settings.Fill.
  TGradientData data = TGradientData::CreateDefault();
  TPreviewSettings settings = TPreviewSettings::Create(QSize(8, 8), {});
  settings.Color = 0xFF0000FFu;  // blue, opaque
  settings.Fill = 0x00FF0000u;   // red, transparent
  const TPreviewSurface surface = TGradientPreviewGenerator::GetRenderedPreview(data, settings, TPreviewCheckerboard());
  ASSERT_EQ(surface.Format, TPreviewSurfaceFormat::BGRA);
  const uint8_t* first = surface.Pixel(0, 0);
  EXPECT_EQ(first[0], 255);
  EXPECT_EQ(first[2], 0);
  // The surface itself is opaque, whatever the gradient's alpha, as it is already mixed over the
  // checkerboard.
  EXPECT_EQ(first[3], 255);
  // The last pixel is nearly transparent: the checkerboard shows.
  const uint8_t* last = surface.Pixel(7, 0);
  // Neither blue nor red has any green, so a high green value can only come from the checkerboard.
  EXPECT_GE(last[1], 200);
  EXPECT_EQ(PreviewMix8(10, 200, 0), 10);
  EXPECT_EQ(PreviewMix8(10, 200, 255), 200);
  // Pins the rounding: the exact mix would be 128, and the function gives 127. At weights 0 and
  // 255 it returns the two inputs exactly.
  EXPECT_EQ(PreviewMix8(0, 255, 128), 127);
}

// Every pixel of every row is the ramp's colour there mixed over the checkerboard's square,
// for each square size and a custom gradient with transparency.
TEST(GradientPreview, EveryRowMixesOverItsOwnSquares) {
  TGradientData data = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Custom);
  data.AddSegment(0, 0.25f, 0.5f, TGradientColor::Create(1, 1, 1, 1), TGradientColor::Create(1, 0, 0, 0.3f),
                  TGradientSegmentStyle::Linear);
  data.AddSegment(0.5f, 0.7f, 1, TGradientColor::Create(0, 1, 0, 0.8f), TGradientColor::Create(0, 0, 1, 0.1f),
                  TGradientSegmentStyle::Linear);
  const TPreviewSettings settings = TPreviewSettings::Create(QSize(40, 24), {});
  // Squares are 1 << shift pixels wide: 2, 4 and 8 for shifts 1 to 3. Shift 0 means no pattern,
  // just the first colour.
  for (int32_t shift = 0; shift < 4; ++shift) {
    TPreviewCheckerboard board;
    board.Shift = shift;
    const TPreviewSurface surface = TGradientPreviewGenerator::GetRenderedPreview(data, settings, board);
    // Built with the same gradient and colours as the preview, and spanning its width of 40
    // pixels.
    TGradientRenderer renderer(data, TGradientColor::FromAlphaColor(settings.Color),
                               TGradientColor::FromAlphaColor(settings.Fill), 0, 0, 40, 0, 0, false,
                               TGradientType::Linear);
    // Scales to 0..255, rounds, then clamps, so 0.8 becomes 204. The mix has to work on these
    // rounded bytes, not on the floats, to match exactly.
    const auto byte = [](float v) { return uint8_t(std::clamp(RoundToInt32(double(v) * 255.0), 0, 255)); };
    for (int32_t y = 0; y < 24; ++y)
      for (int32_t x = 0; x < 40; ++x) {
        // With shift 3, pixel (8, 0) lies in column 1 and row 0, which differ, so it gets the
        // second colour; (8, 8) lies in column 1 and row 1 and gets the first.
        const TColorRGB8& back =
            shift == 0 || ((x >> shift) & 1) == ((y >> shift) & 1) ? board.First : board.Second;
        const TGradientColor c = renderer.GetColorAt(x, y);
        const uint8_t* pixel = surface.Pixel(x, y);
        ASSERT_EQ(pixel[0], PreviewMix8(back.B, byte(c.B), byte(c.A))) << shift << " " << x << "," << y;
        ASSERT_EQ(pixel[1], PreviewMix8(back.G, byte(c.G), byte(c.A))) << shift << " " << x << "," << y;
        ASSERT_EQ(pixel[2], PreviewMix8(back.R, byte(c.R), byte(c.A))) << shift << " " << x << "," << y;
        ASSERT_EQ(pixel[3], 255);
      }
  }
}

} // namespace
