/*
 * Copies pixels out of small documents and pastes them back as new layers. A test builds a
 * document with Open, sets a selection mask, copies one layer or the merged picture, then compares
 * pixels, place and box size. The copy functions read the document's current selection, so the
 * mask has to be created before the copy. The box size carried with the data is the size of the
 * source document, and it later decides whether a paste returns to its old place or is centred.
 */
#include "document/Velmira.ClipboardData.h"

#include "core/base/Core.Exception.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.DocumentSnapshot.h"

#include <gtest/gtest.h>

namespace {

class ClipboardData : public TDocumentTest {
protected:
  // A white background and, above it, "Layer 1": half the document's size at (2, 3), painted
  // with the pattern of the ID.
  static std::shared_ptr<TDataDocument> Open(int32_t id, int32_t width, int32_t height, TZTKColorMode mode) {
    auto data = std::make_unique<TDocumentData>(QString(), width, height, 72, mode, QStringLiteral("New"), 40, false,
                                                QString());
    data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    data->Layer().NewPixel(QStringLiteral("Layer 1"), width / 2, height / 2, TZTKColorFormat::RGBA8,
                           TColorRGBA8{0, 0, 0, 0}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
    // NewPixel leaves the new layer active, so Active() reaches it here. For a 40 x 30 document
    // the layer is 20 x 15 and covers (2, 3) to (22, 18); the selections in the tests are chosen
    // against that rectangle.
    TPixelLayer& layer = *data->Layer().Active();
    layer.SetLocation({2, 3, 2 + float(width / 2), 3 + float(height / 2)});
    PaintPattern(layer.Pixel(), uint32_t(id));
    return std::make_shared<TDataDocument>(id, std::move(data));
  }
  static TClipboardBitmapData& Bitmap(const std::shared_ptr<IClipboardData>& data) {
    // The cast is not checked at run time, so the pointer must be non-null and hold bitmap data.
    return static_cast<TClipboardBitmapData&>(*data);
  }
  // The layer's pixels of rect (layer coordinates), as a bitmap state.
  static TBitmapState Part(TZTKBitmap& bitmap, const TRect& rect) {
    TZTKBitmap part;
    part.SetSize(int32_t(rect.Width()), int32_t(rect.Height()), bitmap.ColorFormat());
    // Holds the rows packed without gaps: width x height x bytes per pixel. The bitmap they are
    // written to has the source's format, so its state can be compared whole with a copy.
    QByteArray bytes(qsizetype(rect.Width()) * rect.Height() * bitmap.Bpp(), Qt::Uninitialized);
    TZTKBitmapHelper(bitmap).ReadRect(rect.Left, rect.Top, rect.Right, rect.Bottom, bytes.data());
    TZTKBitmapHelper(part).WriteRect(0, 0, part.Width(), part.Height(), bytes.constData());
    return StateOf(part);
  }
};

// Reports a content kind that pasting has no branch for, which makes PasteClipboardData raise its
// error.
class TNoContent : public IClipboardData {
public:
  TClipboardContent Content() const override { return TClipboardContent::None; }
};

TEST_F(ClipboardData, ALayerUnderAFullSelectionCopiesItsPixelsAndPlace) {
  for (const TZTKColorMode mode : {TZTKColorMode::RGB8, TZTKColorMode::RGB16}) {
    auto document = Open(1, 40, 30, mode);
    TDocumentData& data = *document->Data();
    // A full mask takes the pixels unchanged, which allows an exact comparison.
    data.Selection().CreateMask({5, 6, 15, 11}, ZTKChannel16Full);
    TPixelLayer& layer = *data.Layer().GetLayer(1);
    auto copied = CopyLayerToClipboardData(data, &layer);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(Bitmap(copied).Location, (TRect{5, 6, 15, 11}));
    // The layer starts at (2, 3), so the document rectangle (5, 6, 15, 11) is (3, 3, 13, 8) in
    // layer coordinates.
    EXPECT_EQ(StateOf(*Bitmap(copied).Pixel), Part(layer.Pixel(), {3, 3, 13, 8})) << int(mode);
    // The impasto bitmap exists even when the layer has none; it is empty, not null.
    EXPECT_TRUE(Bitmap(copied).Impasto->Empty());
  }
}

TEST_F(ClipboardData, TheBackgroundCopiesOpaqueAndAHalfMaskHalvesTheAlpha) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  data.Selection().CreateMask({0, 0, 4, 2}, ZTKChannel16Full);
  // Columns 2 and 3 drop to 128 while columns 0 and 1 keep the full mask, so one row shows both
  // cases.
  TZTKBitmapHelper(data.Selection().Mask()).FillRect(2, 0, 4, 2, TColorGray8(128));
  auto copied = CopyLayerToClipboardData(data, data.Layer().GetLayer(0));
  const TBitmapState state = StateOf(*Bitmap(copied).Pixel);
  ASSERT_EQ(state.Format, TZTKColorFormat::RGBA8);
  EXPECT_EQ(uint8_t(state.Bytes[3]), 255);
  // Four bytes per pixel with alpha last: pixel 2 has its alpha at byte 2 * 4 + 3 = 11.
  EXPECT_EQ(uint8_t(state.Bytes[2 * 4 + 3]), 128);
}

TEST_F(ClipboardData, NothingForAGroupAndEmptyDataOutsideTheLayer) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  data.Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, 2);
  // A group has no pixels of its own, so the result is null, as it is for a null layer.
  EXPECT_EQ(CopyLayerToClipboardData(data, data.Layer().GetLayer(2)), nullptr);
  EXPECT_EQ(CopyLayerToClipboardData(data, nullptr), nullptr);
  // Inside the 40 x 30 document but right of the layer's edge at 22. The data is then non-null
  // with empty pixels, unlike the null result for a group.
  data.Selection().CreateMask({30, 25, 38, 29}, ZTKChannel16Full);
  auto copied = CopyLayerToClipboardData(data, data.Layer().GetLayer(1));
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(Bitmap(copied).Pixel->Empty());
  // Wholly outside the document, so even the merged copy has no pixels.
  data.Selection().CreateMask({100, 100, 110, 110}, ZTKChannel16Full);
  EXPECT_TRUE(Bitmap(CopyMergedToClipboardData(data)).Pixel->Empty());
}

TEST_F(ClipboardData, MergedCopiesTheVisibleDocumentWithItsImpasto) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  data.Layer().GetLayer(1)->AddImpasto();
  data.Selection().CreateMask({1, 2, 11, 7}, ZTKChannel16Full);
  auto copied = CopyMergedToClipboardData(data);
  EXPECT_EQ(Bitmap(copied).Location, (TRect{1, 2, 11, 7}));
  EXPECT_EQ(Bitmap(copied).Pixel->Width(), 10);
  EXPECT_EQ(Bitmap(copied).Pixel->ColorFormat(), TZTKColorFormat::RGBA8);
  // The impasto is cut to the same selection as the pixels: 11 - 1 = 10 columns.
  EXPECT_EQ(Bitmap(copied).Impasto->Width(), 10);
  // The white background shows at (1, 2), left of the layer.
  const TBitmapState state = StateOf(*Bitmap(copied).Pixel);
  EXPECT_EQ(state.Bytes.left(4), QByteArray(4, char(255)));
}

TEST_F(ClipboardData, PastesAsANewLayerAtTheDataPlaceConvertedToTheDocumentsDepth) {
  // Both documents are 40 x 30, so the paste goes back to where the data was copied and only the
  // depth differs.
  auto deep = Open(2, 40, 30, TZTKColorMode::RGB16);
  deep->Data()->Selection().CreateMask({4, 5, 14, 12}, ZTKChannel16Full);
  auto copied = CopyLayerToClipboardData(*deep->Data(), deep->Data()->Layer().GetLayer(1));
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  // Index 1 puts the pasted layer between the background and "Layer 1", and it becomes the active
  // one.
  ASSERT_TRUE(PasteClipboardData(data, 1, QStringLiteral("Pasted"), copied, nullptr));
  ASSERT_EQ(data.Layer().Count(), 3);
  const TPixelLayer& layer = *data.Layer().GetLayer(1);
  EXPECT_EQ(data.Layer().ActiveIndex(), 1);
  EXPECT_EQ(layer.Name(), QStringLiteral("Pasted"));
  EXPECT_EQ(layer.Location(), (TFloatRect{4, 5, 14, 12}));
  EXPECT_EQ(layer.Pixel().ColorFormat(), TZTKColorFormat::RGBA8);
  EXPECT_EQ(layer.Pixel().Width(), 10);
}

TEST_F(ClipboardData, PastesBackInADocumentOfTheSourceSizeAndCentredInAnyOther) {
  struct TCase {
    const char* Name;
    int32_t BoxWidth, BoxHeight;
    int32_t Width, Height;  // of the pixels
    TRect Expected;         // in a 1000 x 500 document, the data copied at (7, 9)
  };
  // Centring 101 x 51 in 1000 x 500 gives 449.5 and 224.5, expected as 450 and 225, so halves go
  // up. The same holds below zero: (1000 - 1201) / 2 = -100.5 becomes -100, and (500 - 601) / 2 =
  // -50.5 becomes -50. Data larger than the document keeps its size and hangs over each side.
  const TCase cases[] = {
      {"from a document of the same size", 1000, 500, 101, 51, {7, 9, 108, 60}},
      {"from another document", 40, 30, 101, 51, {450, 225, 551, 276}},
      {"from another program (its own size)", 101, 51, 101, 51, {450, 225, 551, 276}},
      {"without a box", 0, 0, 100, 50, {450, 225, 550, 275}},
      {"larger than the document", 40, 30, 1201, 601, {-100, -50, 1101, 551}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TClipboardBitmapData data;
    data.Pixel->SetSize(c.Width, c.Height, TZTKColorFormat::RGBA8);
    // The same place for each case, so the result shows whether it was used (7, 9) or ignored in
    // favour of centring.
    data.Location = {7, 9, 7 + c.Width, 9 + c.Height};
    data.BoxWidth = c.BoxWidth;
    data.BoxHeight = c.BoxHeight;
    EXPECT_EQ(ClipboardPasteRect(1000, 500, data), c.Expected);
  }
  auto document = Open(1, 1000, 500, TZTKColorMode::RGB16);
  auto image = std::make_shared<TClipboardBitmapData>();
  image->Pixel->SetSize(101, 51, TZTKColorFormat::RGBA8);
  // The box equals the picture's own size, not the document's, so the paste is centred.
  image->BoxWidth = 101;
  image->BoxHeight = 51;
  ASSERT_TRUE(PasteClipboardData(*document->Data(), 2, QStringLiteral("Layer 2"), image, nullptr));
  const TPixelLayer& layer = *document->Data()->Layer().Active();
  EXPECT_EQ(layer.Location(), (TFloatRect{450, 225, 551, 276}));
  // The 8-bit pixels are converted to the 16-bit depth of the document they land in.
  EXPECT_EQ(layer.Pixel().ColorFormat(), TZTKColorFormat::RGBA16);
}

TEST_F(ClipboardData, CopiesCarryTheSizeOfTheirDocument) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  data.Selection().CreateMask({1, 2, 11, 7}, ZTKChannel16Full);
  for (const auto& copied : {CopyLayerToClipboardData(data, data.Layer().GetLayer(1)), CopyMergedToClipboardData(data)}) {
    EXPECT_EQ(Bitmap(copied).BoxWidth, 40);
    EXPECT_EQ(Bitmap(copied).BoxHeight, 30);
  }
}

TEST_F(ClipboardData, RefusesEmptyPixelsAndTextAndRaisesForOtherContent) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  // Taken before the refused pastes; the comparison at the end shows that neither a false result
  // nor the exception left a trace in the document.
  const TDocumentState before = CaptureState(data);
  EXPECT_FALSE(PasteClipboardData(data, 2, QStringLiteral("X"), std::make_shared<TClipboardBitmapData>(), nullptr));
  EXPECT_FALSE(PasteClipboardData(data, 2, QStringLiteral("X"), std::make_shared<TClipboardTextData>(), nullptr));
  EXPECT_FALSE(PasteClipboardData(data, 2, QStringLiteral("X"), nullptr, nullptr));
  try {
    PasteClipboardData(data, 2, QStringLiteral("X"), std::make_shared<TNoContent>(), nullptr);
    // Reached only when the paste does not throw.
    ADD_FAILURE() << "no error";
  } catch (const EVelmiraError& error) {
    EXPECT_STREQ(error.what(), "Unknown clipboard data content None");
  }
  EXPECT_SAME_STATE(CaptureState(data), before);
}

} // namespace
