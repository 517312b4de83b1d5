/*
 * Checks how painting presets are found in their libraries and turned into data for the engine.
 * The getters return a holder, and the library is read when Data is first called on it. A lookup
 * by id that finds nothing goes on to the default id and then to the active item. Colors and
 * gradients are converted to 16-bit channels, in which 0x8000 is full intensity.
 */
#include "tools/Velmira.Tools.Painting.Preset.h"

#include "tests/support/Velmira.TestPaintPresets.h"

#include <gtest/gtest.h>

namespace {

const QUuid PaperA{QStringLiteral("{11111111-0000-0000-0000-000000000001}")};
const QUuid PaperActive{QStringLiteral("{11111111-0000-0000-0000-000000000002}")};
// Not added to any library, so asking for it takes the fallback path.
const QUuid Unknown{QStringLiteral("{99999999-0000-0000-0000-000000000009}")};
const QUuid GradientA{QStringLiteral("{11111111-0000-0000-0000-000000000003}")};
const QUuid GradientB{QStringLiteral("{11111111-0000-0000-0000-000000000004}")};

// A one-pixel Gray8 paper holding value.
TPaintCoreBuffer Paper(uint8_t value) {
  return TPaintCoreBuffer::CreateFromMemory(&value, 1, 1, TZTKColorFormat::Gray8);
}

// A gradient of the type and blend mode with one segment, which a library can store (the
// ramp of a blend mode other than Custom ignores the segments).
TGradientData StorableGradient(TGradientType type, int16_t angle, TGradientBlendMode blend) {
  TGradientData gradient = TGradientData::Create(type, angle, blend);
  gradient.AddSegment(0, 0.5f, 1, TGradientColor::Create(1, 0, 0, 1), TGradientColor::Create(0, 0, 1, 1),
                      TGradientSegmentStyle::Linear);
  return gradient;
}

class PaintingToolPreset : public testing::Test {
protected:
  std::shared_ptr<TTestPaintPresets> FPresets = std::make_shared<TTestPaintPresets>();
  TPaintingToolPreset FPreset{FPresets};
};

TEST_F(PaintingToolPreset, ByIdentifierFallsBackToDefaultThenActive) {
  // The papers hold different values, so the single pixel read back tells which one was chosen: 3
  // active, 1 requested, 2 default.
  ASSERT_EQ(FPresets->PaperLibrary->AddActive(PaperActive, QStringLiteral("active"), Paper(3)), PaperActive);
  ASSERT_EQ(FPresets->PaperLibrary->AddItem(PaperA, QStringLiteral("a"), Paper(1)), PaperA);

  EXPECT_EQ(*FPreset.GetPaperData(PaperA).Data().Data(), 1);
  EXPECT_EQ(*FPreset.GetPaperData(Unknown).Data().Data(), 3) << "no default: the active paper";

  ASSERT_FALSE(FPresets->PaperLibrary->AddItem(TPaintingToolPreset::DefaultPaperID, QStringLiteral("default"), Paper(2))
                   .isNull());
  // With the default paper now present, the same unknown id gives 2 instead of the active paper's
  // 3: the default comes before the active one.
  EXPECT_EQ(*FPreset.GetPaperData(Unknown).Data().Data(), 2);
}

// The default ids are looked up in the libraries, so a changed digit would silently send lookups
// to the active item. QUuid prints lower-case digits, hence toUpper.
TEST_F(PaintingToolPreset, DefaultIdentifiers) {
  EXPECT_EQ(TPaintingToolPreset::DefaultCapturedID.toString(QUuid::WithBraces).toUpper(),
            QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E7B837B0C}"));
  EXPECT_EQ(TPaintingToolPreset::DefaultPaperID.toString(QUuid::WithBraces).toUpper(),
            QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E8363F535}"));
  EXPECT_EQ(TPaintingToolPreset::DefaultImagestampID.toString(QUuid::WithBraces).toUpper(),
            QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E229054E7}"));
}

TEST_F(PaintingToolPreset, ReadsItsLibraryOnceAndOnlyWhenRead) {
  ASSERT_EQ(FPresets->CapturedLibrary->AddActive(PaperActive, QStringLiteral("active"), Paper(7)), PaperActive);
  const auto preset = FPreset.GetCapturedData(false);
  // Getting the holder alone must not touch the library.
  EXPECT_EQ(FPresets->CapturedLibrary->Lookups, 0);
  EXPECT_EQ(*preset.Data().Data(), 7);
  EXPECT_EQ(*preset.Data().Data(), 7);
  // The second Data call is answered from the holder, so the count stays at one.
  EXPECT_EQ(FPresets->CapturedLibrary->Lookups, 1);
}

TEST_F(PaintingToolPreset, EmptyPresetsReadNoLibrary) {
  // Data may be called even when none is available; it then gives an empty result.
  EXPECT_FALSE(TPaintingToolPreset::EmptyBufferData().IsDataAvailable());
  EXPECT_TRUE(TPaintingToolPreset::EmptyBufferData().Data().IsEmpty());
  EXPECT_TRUE(TPaintingToolPreset::EmptyColorSetData().Data().empty());
  EXPECT_TRUE(TPaintingToolPreset::EmptyImagestampData().Data().IsEmpty());
  EXPECT_EQ(FPresets->CapturedLibrary->Lookups + FPresets->PaperLibrary->Lookups, 0);
}

TEST_F(PaintingToolPreset, ColorSetIsWidenedInOrder) {
  FPresets->ColorSetLibrary->AddSwatch({0, 0, 255});
  FPresets->ColorSetLibrary->AddSwatch({255, 128, 0});
  const auto colors = FPreset.GetColorSetData().Data();
  ASSERT_EQ(colors.size(), 2u);
  // The swatch lists blue first, so {0, 0, 255} is pure red.
  EXPECT_EQ(colors[0].R, 0x8000);
  EXPECT_EQ(colors[0].B, 0);
  EXPECT_EQ(colors[1].B, 0x8000);
  // 255 maps to 32768, so 128 becomes 128 * 32768 / 255 = 16448, rounded.
  EXPECT_EQ(colors[1].G, 16448);
}

// Callers can rely on PaintingToolGradientRampSize entries with an empty library, a radial
// gradient or a linear one.
TEST_F(PaintingToolPreset, GradientRampHasFixedLengthWhateverTheGradient) {
  EXPECT_EQ(FPreset.GetGradientData({0, 0, 0}, {255, 255, 255}).Data().size(),
            std::size_t(PaintingToolGradientRampSize))
      << "an empty library";
  ASSERT_EQ(FPresets->GradientLibrary->AddActive(
                GradientB, QStringLiteral("radial"),
                StorableGradient(TGradientType::Radial, 45, TGradientBlendMode::Transparent)),
            GradientB);
  EXPECT_EQ(FPreset.GetGradientData({0, 0, 0}, {255, 255, 255}).Data().size(),
            std::size_t(PaintingToolGradientRampSize));
  // Adding another active gradient makes it the one the next ramp is built from.
  ASSERT_EQ(FPresets->GradientLibrary->AddActive(
                GradientA, QStringLiteral("linear"), StorableGradient(TGradientType::Linear, 0, TGradientBlendMode::Plain)),
            GradientA);
  const auto ramp = FPreset.GetGradientData({0, 0, 0}, {255, 255, 255}).Data();
  // The ramp runs from the first color passed in, black, to the second, white. The segment runs
  // from red to blue, so had it been used, red would be full at the front and 0 at the back.
  EXPECT_EQ(ramp.front().R, 0);
  EXPECT_EQ(ramp.back().R, 0x8000);
}

}  // namespace
