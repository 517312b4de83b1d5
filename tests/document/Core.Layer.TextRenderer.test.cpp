/*
 * Renders text layers into bitmaps and checks size, place, colour and ink against font metrics or
 * hand-computed widths. The first fixture gives the renderer a test font engine, so advances such
 * as 60 for T and 30 for i at size 100 can be relied on. The second goes through UpdateText on the
 * process-wide engine and covers undo and document scaling. Both depend on one rule: a layer's
 * anchor is its left edge minus its displacement, and rendering, undo and scaling have to preserve
 * it.
 */
#include "document/Core.Layer.TextRenderer.h"

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "document/Core.DocumentData.Scaler.h"
#include "document/Core.History.Item.TextLayerData.h"
#include "document/Core.History.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tests/document/Core.DocumentPixels.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/document/vector/Core.Vector.TestFonts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class LayerTextRenderer : public TDocumentTest {
protected:
  // Starts a new document on each call, so a layer from an earlier call should be treated as gone;
  // KerningAndAllCaps finishes with one before it asks for the next. The colour mode decides the
  // bitmap format: RGB8 leads to RGBA8, RGB16 to RGBA16.
  TTextLayer* AddText(const QString& family, int32_t size, QStringList lines, TZTKColorMode mode = TZTKColorMode::RGB8) {
    NewDocument(800, 600, mode);
    Layers().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, false, -1);
    auto* text = dynamic_cast<TTextLayer*>(Layers().Active());
    text->SetFontName(family);
    text->SetFontSize(size);
    text->TextData() = std::move(lines);
    return text;
  }
  // Builds a renderer for one run, for tests that look at the layer and not at the renderer's own
  // measurements.
  void Render(TTextLayer* text) { TLayerTextRenderer(FFonts.Engine(), text).RenderText(); }

public:
  // Bounds of the pixels with alpha, in bitmap pixels: (first x, first y, last x, last y).
  template <class P>
  static TRect Ink(const TZTKBitmap& bitmap) {
    // Starts inside out, so the first inked pixel sets all four edges. Right and Bottom are the
    // last inked column and row, not one past them, and a blank bitmap leaves them at -1, which
    // other tests use to detect missing or present ink.
    TRect r{INT32_MAX, INT32_MAX, -1, -1};
    const std::vector<P> pixels = ReadPixels<P>(bitmap);
    for (int32_t y = 0; y < bitmap.Height(); ++y)
      for (int32_t x = 0; x < bitmap.Width(); ++x)
        if (pixels[std::size_t(y) * std::size_t(bitmap.Width()) + std::size_t(x)].A != 0)
          r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x), std::max(r.Bottom, y)};
    return r;
  }

protected:
  TTestFonts FFonts;
};

TEST_F(LayerTextRenderer, LeftAlignedBlockOnDejaVuSans) {
  TTextLayer* text = AddText(QStringLiteral("DejaVu Sans"), 100, {QStringLiteral("H")});
  text->SetLocation({20, 30, 20, 30});
  TLayerTextRenderer renderer(FFonts.Engine(), text);
  // The margin is three quarters of the font size: 75 for 100 here, and further down 38 for 50 and
  // 18 for 24. The width contains it once, as 37 pixels before the text and the rest after it.
  EXPECT_EQ(renderer.Offset(), 75);
  EXPECT_EQ(renderer.FontHeight(), 100);
  const float width = renderer.TextWidth(QStringLiteral("H"));
  const float capital = renderer.TextHeight(QString());
  // An empty string still has a height, and with the default leading the line spacing is that
  // height with its fraction cut off.
  EXPECT_EQ(renderer.LineSpacing(), int32_t(std::trunc(capital)));
  renderer.RenderText();
  // The height is made of two margins of 75, the capital height and one line spacing. Width and
  // height are rounded up so that a fraction of a pixel is not lost.
  const int32_t w = int32_t(std::ceil(width)) + 75, h = int32_t(std::ceil(150 + capital + float(renderer.LineSpacing())));
  EXPECT_EQ(renderer.RenderRect(), (TRect{20, 30, 20 + w, 30 + h}));
  EXPECT_EQ(text->Pixel().Width(), w);
  EXPECT_EQ(text->Pixel().Height(), h);
  EXPECT_EQ(text->Pixel().ColorFormat(), TZTKColorFormat::RGBA8);
  EXPECT_EQ(text->Location(), (TFloatRect{20, 30, float(20 + w), float(30 + h)}));
  EXPECT_EQ(text->Displacement(), 0);
  const auto cache = FFonts.Engine().GetFont(QStringLiteral("DejaVu Sans"), 100, false, false);
  const TRect bounds = cache->GetGlyph(u'H')->Metrics.Bounds;
  const TRect ink = Ink<TColorRGBA8>(text->Pixel());
  // The baseline is margin plus font height, 75 + 100 = 175, and H stands on it, so its last inked
  // row is 174.
  EXPECT_EQ(ink.Bottom, 174) << "the baseline lies 175 below the top";
  // Glyph bounds count upwards from the baseline, so Bounds.Bottom is the upper edge of the letter
  // and has to be subtracted from 175.
  EXPECT_EQ(ink.Top, 175 - int32_t(std::ceil(bounds.Bottom * cache->Scale())));
  EXPECT_EQ(ink.Left, int32_t(std::floor(37 + bounds.Left * cache->Scale())));
  EXPECT_EQ(renderer.AlignmentOffset(width), 0);
}

TEST_F(LayerTextRenderer, RightAlignmentKeepsTheAnchor) {
  TTextLayer* text = AddText(QStringLiteral("Test Sans"), 100, {QStringLiteral("Ti"), QStringLiteral("i")});
  text->SetTextAlignment(TLayerTextAlignment::Right);
  text->SetLocation({300, 10, 300, 10});
  Render(text);
  // The widest line, "Ti", measures 60 + 30 = 90 and the whole of it goes to the left of the
  // anchor: 300 - 90 = 210. The margin of 75 comes on top at the right edge.
  EXPECT_EQ(text->Displacement(), -90);
  EXPECT_EQ(text->Location().Left, 210);
  EXPECT_EQ(text->Location().Right, 210 + 90 + 75);
  // Each line ends 37 before the block's right edge: the i's ink ends 10 before its advance.
  const TRect ink = Ink<TColorRGBA8>(text->Pixel());
  // The bitmap is 90 + 75 = 165 wide. The final 1 is there because Ink returns the last inked
  // column itself: 165 - 37 - 10 - 1 = 117.
  EXPECT_EQ(ink.Right, 165 - 37 - 10 - 1);
  TLayerTextRenderer renderer(FFonts.Engine(), text);
  EXPECT_EQ(renderer.AlignmentOffset(90), -90);

  text->TextData() = {QStringLiteral("TiTi")};
  // A second render must go back to the anchor first: 210 + 90 = 300, then 300 - 180 = 120.
  // Starting from the current left edge would give 210 - 180 = 30, and the text would drift with
  // each edit.
  Render(text);
  EXPECT_EQ(text->Displacement(), -180);
  EXPECT_EQ(text->Location().Left, 120);
  EXPECT_EQ(text->Location().Left - float(text->Displacement()), 300) << "the anchor stays";
}

TEST_F(LayerTextRenderer, CentreAlignmentTruncatesHalfTheWidth) {
  TTextLayer* text = AddText(QStringLiteral("Test Sans"), 100, {QStringLiteral("Ti")});
  text->SetTextAlignment(TLayerTextAlignment::Center);
  text->SetFontTracking(11);  // 60 + 11 + 30 = 101
  text->SetLocation({300, 10, 300, 10});
  TLayerTextRenderer renderer(FFonts.Engine(), text);
  // Tracking is added between the two letters and not after the last one, so 11 counts once.
  EXPECT_EQ(renderer.TextWidth(QStringLiteral("Ti")), 101);
  EXPECT_EQ(renderer.AlignmentOffset(101), -50.5f);
  renderer.RenderText();
  // The exact offset of -50.5 is cut towards zero, giving -50 and a left edge of 300 - 50 = 250.
  // Rounding down would give 249.
  EXPECT_EQ(renderer.Displacement(), -50);
  EXPECT_EQ(text->Displacement(), -50);
  EXPECT_EQ(text->Location().Left, 250);
}

TEST_F(LayerTextRenderer, SpacesWidenTheBlockButDrawNothing) {
  TTextLayer* text = AddText(QStringLiteral("Test Sans"), 100, {QStringLiteral("    ")});
  Render(text);
  // Four spaces advance 25 each, so the block has a real width although nothing is inked.
  EXPECT_EQ(text->Pixel().Width(), 100 + 75);
  EXPECT_EQ(Ink<TColorRGBA8>(text->Pixel()).Right, -1);
}

TEST_F(LayerTextRenderer, NoTextCollapsesToTheAnchor) {
  TTextLayer* text = AddText(QStringLiteral("Test Sans"), 100, {QStringLiteral("Ti")});
  text->SetLocation({40, 50, 40, 50});
  Render(text);
  // Makes sure there are pixels first; otherwise the empty bitmap expected below would prove
  // nothing.
  ASSERT_FALSE(text->Pixel().Empty());
  // A list without lines and a list with one empty line count alike as no text. The location
  // shrinks to the anchor with zero size, so text typed later appears in the same place.
  for (QStringList lines : {QStringList{}, QStringList{QString()}}) {
    text->TextData() = lines;
    Render(text);
    EXPECT_TRUE(text->Pixel().Empty());
    EXPECT_EQ(text->Location(), (TFloatRect{40, 50, 40, 50}));
    EXPECT_EQ(text->Displacement(), 0);
  }
}

TEST_F(LayerTextRenderer, MissingFamilyAndSizesBelowOneGiveAnEmptyLayer) {
  TTextLayer* text = AddText(QStringLiteral("Test Sans"), 100, {QStringLiteral("Ti")});
  Render(text);
  ASSERT_FALSE(text->Pixel().Empty());
  text->SetFontName(QStringLiteral("No Such Family"));
  Render(text);
  EXPECT_TRUE(text->Pixel().Empty());
  for (int32_t size : {0, -40}) {
    // Brings back a family that exists, since the missing one set above would give an empty layer
    // whatever the size.
    text->SetFontName(QStringLiteral("Test Sans"));
    text->SetFontSize(size);
    Render(text);
    EXPECT_TRUE(text->Pixel().Empty()) << size;
  }
}

TEST_F(LayerTextRenderer, Rgba8PixelsAreTheFontColourWithTheCoverageAsAlpha) {
  TTextLayer* text = AddText(QStringLiteral("DejaVu Sans"), 40, {QStringLiteral("Wave"), QStringLiteral("form")});
  text->SetFontColor({10, 20, 30});
  Render(text);
  int32_t full = 0, partial = 0;
  // Coverage goes into alpha alone: an edge pixel keeps the full font colour {10, 20, 30} and is
  // not darkened, while a pixel without coverage is zero in all four channels. The two counters
  // show that solid and antialiased pixels both occurred.
  for (const TColorRGBA8& p : ReadPixels<TColorRGBA8>(text->Pixel())) {
    if (p.A == 0)
      EXPECT_EQ(p, (TColorRGBA8{0, 0, 0, 0}));
    else
      EXPECT_EQ(p, (TColorRGBA8{10, 20, 30, p.A}));
    full += p.A == 255;
    partial += p.A != 0 && p.A != 255;
  }
  EXPECT_GT(full, 100);
  EXPECT_GT(partial, 100);
}

TEST_F(LayerTextRenderer, Rgba16PixelsWidenTheColourAndTakeTheGray16Mask) {
  TTextLayer* text = AddText(QStringLiteral("DejaVu Sans"), 40, {QStringLiteral("Wave")}, TZTKColorMode::RGB16);
  text->SetFontColor({10, 128, 255});
  Render(text);
  ASSERT_EQ(text->Pixel().ColorFormat(), TZTKColorFormat::RGBA16);
  // A byte colour is widened through Channel8To16, where 255 becomes 32768, also the upper limit
  // for alpha. The zero alpha here is not compared, because each pixel is checked with its own.
  const TColorRGBA16 colour{Channel8To16[10], Channel8To16[128], 32768, 0};
  int32_t full = 0;
  for (const TColorRGBA16& p : ReadPixels<TColorRGBA16>(text->Pixel())) {
    if (p.A == 0)
      EXPECT_EQ(p, (TColorRGBA16{0, 0, 0, 0}));
    else
      EXPECT_EQ(p, (TColorRGBA16{colour.B, colour.G, colour.R, p.A}));
    EXPECT_LE(p.A, 32768);
    full += p.A == 32768;
  }
  EXPECT_GT(full, 100);
}

TEST_F(LayerTextRenderer, OtherFormatsAreRefusedAndTheUpdateEnds) {
  TTextLayer* text = AddText(QStringLiteral("Test Sans"), 100, {QStringLiteral("Ti")});
  // RGB8 has no alpha channel to take the coverage, so rendering throws.
  text->Pixel().SetSize(10, 10, TZTKColorFormat::RGB8);
  TLayerTextRenderer renderer(FFonts.Engine(), text);
  try {
    renderer.RenderText();
    ADD_FAILURE() << "rendered";
  } catch (const ETextRendererFormat& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Unsupported text renderer format RGB8"));
  }
  // An update begun on the layer must be closed on the throwing path as well, and the bitmap must
  // still have its former size and format.
  EXPECT_EQ(text->UpdateCount(), 0);
  EXPECT_EQ(text->Pixel().Width(), 10);
  EXPECT_EQ(text->Pixel().ColorFormat(), TZTKColorFormat::RGB8);
}

TEST_F(LayerTextRenderer, KerningAndAllCaps) {
  TTextLayer* text = AddText(QStringLiteral("Kern Sans"), 100, {QStringLiteral("Ti")});
  TLayerTextRenderer renderer(FFonts.Engine(), text);
  EXPECT_EQ(renderer.TextWidth(QStringLiteral("Ti")), 90);
  // The renderer was built before this change and still measures 80 instead of 90, so it reads the
  // options from the layer at each call and does not keep a copy.
  text->SetFontOptions({TLayerFontOption::AntiAlias, TLayerFontOption::Kerning});
  EXPECT_EQ(renderer.TextWidth(QStringLiteral("Ti")), 80);

  // A face without a kern table draws the same with and without kerning.
  TTextLayer* plain = AddText(QStringLiteral("Test Sans"), 60, {QStringLiteral("Tim iT")});
  Render(plain);
  const std::vector<TColorRGBA8> unkerned = ReadPixels<TColorRGBA8>(plain->Pixel());
  plain->SetFontOptions({TLayerFontOption::AntiAlias, TLayerFontOption::Kerning});
  Render(plain);
  EXPECT_EQ(ReadPixels<TColorRGBA8>(plain->Pixel()), unkerned);

  TTextLayer* caps = AddText(QStringLiteral("DejaVu Sans"), 50, {QStringLiteral("grey")});
  TLayerTextRenderer capsRenderer(FFonts.Engine(), caps);
  // Both spellings are measured before AllCaps is set. That makes the width of "GREY" an
  // independent reference for what "grey" must measure afterwards.
  const float lower = capsRenderer.TextWidth(QStringLiteral("grey")), upper = capsRenderer.TextWidth(QStringLiteral("GREY"));
  const float height = capsRenderer.TextHeight(QStringLiteral("grey"));
  caps->SetFontOptions({TLayerFontOption::AntiAlias, TLayerFontOption::AllCaps});
  EXPECT_EQ(capsRenderer.TextWidth(QStringLiteral("grey")), upper);
  EXPECT_NE(lower, upper);
  EXPECT_EQ(capsRenderer.TextHeight(QStringLiteral("grey")), height) << "heights are not converted";
  capsRenderer.RenderText();
  EXPECT_EQ(caps->Pixel().Width(), int32_t(std::ceil(upper)) + 38);
}

TEST_F(LayerTextRenderer, ControlCharactersDrawNothingOfTheirOwn) {
  TTextLayer* text = AddText(QStringLiteral("DejaVu Sans"), 30, {QStringLiteral("a\tb")});
  Render(text);
  const std::vector<TColorRGBA8> withTab = ReadPixels<TColorRGBA8>(text->Pixel());
  text->TextData() = {QStringLiteral("ab")};
  Render(text);
  // Equal pixels mean that the tab neither draws a glyph nor moves the b.
  EXPECT_EQ(ReadPixels<TColorRGBA8>(text->Pixel()), withTab);
  // A line made up of control characters alone, here 1 and 27, counts as no text and leaves an
  // empty bitmap.
  text->TextData() = {QString(QChar(1)) + QChar(27)};
  Render(text);
  EXPECT_TRUE(text->Pixel().Empty());
}

TEST_F(LayerTextRenderer, HugeBlocksAreRefusedAndTheLayerKeepsItsPixels) {
  TTextLayer* text = AddText(QStringLiteral("Test Sans"), 50, {QStringLiteral("Ti")});
  text->SetLocation({5, 6, 5, 6});
  Render(text);
  const std::vector<TColorRGBA8> before = ReadPixels<TColorRGBA8>(text->Pixel());
  const TFloatRect location = text->Location();
  // Returns false when rendering goes through; an exception of another type escapes and fails the
  // test.
  const auto refused = [&] {
    try {
      Render(text);
    } catch (const ETextBlockTooLarge& e) {
      EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The text block of "))) << qPrintable(e.Message());
      return true;
    }
    return false;
  };
  // Three ways to a huge block: a giant font, 5000 lines, and a leading at the limit of int32_t,
  // which must be refused and not wrap round to a small height. Each earlier excess is taken back
  // before the next, so that a refusal has one cause.
  text->SetFontSize(1000000);
  EXPECT_TRUE(refused());
  text->SetFontSize(100);
  text->TextData() = QStringList(5000, QStringLiteral("Ti"));
  EXPECT_TRUE(refused());
  text->TextData() = {QStringLiteral("Ti")};
  text->SetFontLeading(INT32_MAX);
  EXPECT_TRUE(refused());
  EXPECT_EQ(text->UpdateCount(), 0);
  // The font properties have changed by now, but location and pixels are still those of the render
  // at size 50, since a refused block must not touch them.
  EXPECT_EQ(text->Location(), location);
  EXPECT_EQ(ReadPixels<TColorRGBA8>(text->Pixel()), before);
}

TEST_F(LayerTextRenderer, OnlyTextLayersAreRendered) {
  NewDocument();
  TPixelLayer* pixel = AddPixel();
  // Building a renderer on a pixel layer succeeds; the layer type is checked when measuring or
  // rendering starts.
  TLayerTextRenderer renderer(FFonts.Engine(), pixel);
  try {
    renderer.TextWidth(QStringLiteral("x"));
    ADD_FAILURE() << "measured";
  } catch (const EInvalidCastError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Self is not TTextLayer"));
  }
  EXPECT_THROW(renderer.RenderText(), EInvalidCastError);
}

}  // namespace

// Through the text layer's own update, on the process's font engine over the installed fonts.
namespace {

class TextLayerUpdate : public TDocumentTest {
protected:
  // UpdateText throws without an engine, so it has to exist before a test body runs.
  void SetUp() override {
    TDocumentTest::SetUp();
    TFontEngine::Initialize();
  }
  // Size 48, anchor (30, 40) and a 600 x 400 document halve to whole numbers, 24 and 15 among
  // them, which keeps the scaling tests exact.
  TTextLayer* AddText(QStringList lines) {
    NewDocument(600, 400);
    Layers().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, false, -1);
    auto* text = dynamic_cast<TTextLayer*>(Layers().Active());
    text->SetFontName(QStringLiteral("DejaVu Sans"));
    text->SetFontSize(48);
    text->SetLocation({30, 40, 30, 40});
    text->TextData() = std::move(lines);
    return text;
  }
};

TEST_F(TextLayerUpdate, RendersIntoTheLayerAndClearsTheWarning) {
  TTextLayer* text = AddText({QStringLiteral("Velmira")});
  // Sets the warning beforehand, so that its absence afterwards shows that UpdateText removed it.
  text->SetOptions({TLayerOption::Warning});
  text->UpdateText();
  EXPECT_FALSE(text->Options().Contains(TLayerOption::Warning));
  EXPECT_GT(text->Pixel().Width(), 100);
  EXPECT_GE(LayerTextRenderer::Ink<TColorRGBA8>(text->Pixel()).Right, 0);
  EXPECT_EQ(text->Location().Left, 30);
  EXPECT_EQ(text->UpdateCount(), 0);
}

TEST_F(TextLayerUpdate, UndoOfAnEditWithRenderOnPopRendersTheRecordedText) {
  TTextLayer* text = AddText({QStringLiteral("Before")});
  text->UpdateText();
  const std::vector<TColorRGBA8> before = ReadPixels<TColorRGBA8>(text->Pixel());
  const TFloatRect location = text->Location();
  THistoryItem* item = Doc->History().BeginAdd(QStringLiteral("Type"), THistoryEntryKind::TextTool);
  // The push records the text as it stands, so it must come before the edit; after it, undo would
  // bring back the new text.
  item->TextLayerData().Push(text, {TTextDataItemOption::RenderOnPop});
  text->TextData() = {QStringLiteral("After, and longer")};
  text->SetFontSize(30);
  text->UpdateText();
  Doc->History().EndAdd();
  // Without a visible difference here, the comparison after the undo would pass even if nothing
  // had been restored.
  ASSERT_NE(ReadPixels<TColorRGBA8>(text->Pixel()), before);

  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Doc->History().StepBack(options));
  EXPECT_EQ(text->TextData(), QStringList{QStringLiteral("Before")});
  EXPECT_EQ(text->Location(), location);
  EXPECT_EQ(ReadPixels<TColorRGBA8>(text->Pixel()), before);
  EXPECT_EQ(options.Area, text->Bounds());
  // The item was pushed only before the edit, so the history itself has to capture the edited
  // state for this step to bring back size 30.
  ASSERT_TRUE(Doc->History().StepForward(options));
  EXPECT_EQ(text->FontSize(), 30);
  EXPECT_NE(ReadPixels<TColorRGBA8>(text->Pixel()), before);
}

TEST_F(TextLayerUpdate, ScalingToHalfTheWidthHalvesTheFontAndRendersAgain) {
  TTextLayer* text = AddText({QStringLiteral("Scaled")});
  text->UpdateText();
  const int32_t width = text->Pixel().Width();
  ASSERT_TRUE(TDocumentDataScaler(*Doc).Scale(300, 200, TBitmapScaleQuality::Linear));
  EXPECT_EQ(text->FontSize(), 24);
  // The tolerance of 2 covers rounding: margin and text width are worked out afresh at size 24,
  // not halved from the old bitmap.
  EXPECT_NEAR(text->Pixel().Width(), width / 2, 2);
  EXPECT_EQ(text->Location().Left, 15);
  // A loose layer with the same text at size 24 supplies the expected width. Text width rounded up
  // plus the margin of 18 must match exactly, which a merely resampled bitmap would not ensure.
  TTextLayer reference(-1);
  reference.SetFontName(QStringLiteral("DejaVu Sans"));
  reference.SetFontSize(24);
  reference.TextData() = {QStringLiteral("Scaled")};
  TLayerTextRenderer renderer(*TFontEngine::Instance(), &reference);
  EXPECT_EQ(text->Pixel().Width(), int32_t(std::ceil(renderer.TextWidth(QStringLiteral("Scaled")))) + 18);
}

TEST_F(TextLayerUpdate, ScalingKeepsARightAlignedTextOnItsScaledAnchor) {
  TTextLayer* text = AddText({QStringLiteral("Anchored")});
  text->SetTextAlignment(TLayerTextAlignment::Right);
  text->SetLocation({400, 40, 400, 40});
  text->UpdateText();
  // Confirms that the alignment really moved the block; with a displacement of 0 the anchor checks
  // would amount to checking the left edge.
  ASSERT_LT(text->Displacement(), 0);
  EXPECT_EQ(text->Location().Left - float(text->Displacement()), 400);
  ASSERT_TRUE(TDocumentDataScaler(*Doc).Scale(300, 200, TBitmapScaleQuality::Linear));
  // The anchor goes from 400 to 200. The displacement is a whole number computed again from the
  // smaller text, hence the tolerance of one pixel.
  EXPECT_NEAR(text->Location().Left - float(text->Displacement()), 200, 1);
}

}  // namespace
