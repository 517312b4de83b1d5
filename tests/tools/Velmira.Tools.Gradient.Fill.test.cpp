/*
 * Checks the gradient fill directly, without mouse or overlay, by comparing pixels, history
 * entries and recorded events before and after a call. The fixture opens one small grey document,
 * and a helper builds black-to-white requests for its layer, which go to a single fill object. A
 * fill made with a true last argument is a preview: it draws, but adds no history entry and no
 * event. A fill made with false is an apply and leaves one of each. Later tests take the recorded
 * event through its byte stream and replay it into other documents.
 */
#include "tools/Velmira.Tools.Gradient.Fill.h"

#include "core/Core.MemoryStream.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/tools/Velmira.Tools.Fill.TestKit.h"
#include "tests/tools/selection/Velmira.Tools.Selection.TestKit.h"
#include "tools/Velmira.Tools.Gradient.EventsExecutor.h"
#include "tools/Velmira.Tools.Gradient.EventsItem.h"
#include "tools/Velmira.Tools.Gradient.Iterator.h"

#include <gtest/gtest.h>

namespace {

using GradientResult = TToolResult;

// Tests compare against this grey to see whether a pixel was drawn. They sample away from the
// middle of the line, because black to white passes through about the same value there.
constexpr TColorRGBA8 GradientGrey{128, 128, 128, 255};

// A 32 x 8 document whose top layer is grey.
class GradientFill : public TFillTest {
protected:
  void SetUp() override {
    TFillTest::SetUp();
    // The stream tests create the item by its key through the events factory, so its class has to
    // be registered first.
    RegisterGradientToolEventsItem();
    Document = Services.Documents->Open(1, 32, 8);
    Layer = &AddFillLayer(Data());
    TZTKBitmapHelper(Layer->Pixel()).FillRect(0, 0, 32, 8, GradientGrey);
  }
  TDocumentData& Data() const { return *Document->Data(); }
  // The layer index is looked up by ID at each call, so it stays right when layers are added.
  // Opacity is a percentage, and Reverse keeps its default. Some tests call this with an empty
  // area just to get the index.
  TGradientFillRequest Line(const TRect& area, uint8_t opacity = 100) const {
    TGradientFillRequest request;
    request.LayerIndex = Data().Layer().IndexOf(Layer->ID());
    request.Area = area;
    request.Opacity = opacity;
    request.Gradient = FillPlainGradient;
    request.StartColor = {0, 0, 0};
    request.StopColor = {255, 255, 255};
    return request;
  }

  std::shared_ptr<TViewDocument> Document;
  // Points into the document's layer list. After an undo or a released preview the tests fetch the
  // layer by index again instead of using this pointer.
  TPixelLayer* Layer = nullptr;
  // Shares Check with the fixture, so a test can change the memory limit between two calls of the
  // same fill object.
  TGradientToolFill Filler{Services.Documents, Check, Progress, Services.Localization, Services.Messenger, Gradients};
};

TEST(GradientFillAngle, IsTheRoundedArcTangentOfTheExtents) {
  // The signs are dropped, so (-10, 10) gives 45 like (10, 10). 4/3 gives 53.13, rounded to 53,
  // and 1/100 gives 0.57, rounded up to 1. If either extent is zero the answer is 0, so a vertical
  // line yields 0 and not 90.
  const struct {
    int64_t Width, Height;
    int32_t Angle;
  } cases[] = {{10, 10, 45}, {-10, 10, 45}, {3, 4, 53}, {4, -3, 37}, {0, 5, 0}, {5, 0, 0}, {100, 1, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(TGradientToolIterator::LineAngle(c.Width, c.Height), c.Angle) << c.Width << "," << c.Height;
}

TEST_F(GradientFill, ALineShorterThanFourPixelsIsRefused) {
  // Both extents are 3, so the line is refused although its diagonal is about 4.24 pixels: the
  // extents count, not the true length. The next line has an extent of 4 on one axis, which is
  // enough, even though it runs leftwards.
  EXPECT_EQ(Filler.Fill(1, Line({0, 0, 3, 3}), false), GradientResult::Invalid);
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_EQ(Pixel8(*Layer, 0, 0), GradientGrey);
  EXPECT_EQ(Filler.Fill(1, Line({4, 0, 0, 0}), false), GradientResult::Ok);
  EXPECT_EQ(Data().Events().Count(), 1);
  // Column 10 lies behind the start at column 4, seen from the stop at column 0. It still changes,
  // because the fill covers the layer beyond the ends of the line.
  EXPECT_NE(Pixel8(*Layer, 10, 0), GradientGrey);
}

TEST_F(GradientFill, TheGradientRunsAlongTheLineAndReverses) {
  // The line spans columns 8 to 24. Column 2 lies before it and takes the pure start colour,
  // column 30 lies past it and takes the pure stop colour.
  ASSERT_EQ(Filler.Fill(1, Line({8, 4, 24, 4}), false), GradientResult::Ok);
  EXPECT_EQ(Pixel8(*Layer, 2, 2), (TColorRGBA8{0, 0, 0, 255}));
  EXPECT_EQ(Pixel8(*Layer, 30, 2), (TColorRGBA8{255, 255, 255, 255}));
  // Column 16 is halfway along the line, so the value should be near 128. The wide window leaves
  // room for rounding and smoothing.
  const uint8_t middle = Pixel8(*Layer, 16, 2).R;
  EXPECT_GT(middle, 96);
  EXPECT_LT(middle, 160);
  THistoryEntry* entry = Data().History().Entries(Data().History().EntryIndex());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Caption(), QStringLiteral("Gradient tool"));
  EXPECT_EQ(entry->Kind(), THistoryEntryKind::GradientTool);
  EXPECT_TRUE(Data().Modified());
  TGradientFillRequest reversed = Line({8, 4, 24, 4});
  // Reversing swaps the two ends, so column 2 now gets the stop colour. At full opacity nothing of
  // the first fill shows through.
  reversed.Reverse = true;
  ASSERT_EQ(Filler.Fill(1, reversed, false), GradientResult::Ok);
  EXPECT_EQ(Pixel8(*Layer, 2, 2), (TColorRGBA8{255, 255, 255, 255}));
}

TEST_F(GradientFill, OpacityZeroLeavesTheLayerAndAboveAHundredCountsAsAHundred) {
  const std::vector<uint8_t> before = LayerBytes(*Layer);
  // An opacity of zero is a success that changes nothing, not a refusal.
  ASSERT_EQ(Filler.Fill(1, Line({0, 0, 32, 0}, 0), false), GradientResult::Ok);
  EXPECT_EQ(LayerBytes(*Layer), before);
  // 255 is the largest value the byte can hold. Pure black at the start shows that it is cut to
  // 100 and no grey is mixed in.
  ASSERT_EQ(Filler.Fill(1, Line({0, 0, 32, 0}, 255), false), GradientResult::Ok);
  EXPECT_EQ(Pixel8(*Layer, 0, 0), (TColorRGBA8{0, 0, 0, 255}));
}

TEST_F(GradientFill, ASelectionKeepsThePixelsOutsideIt) {
  // The rectangle is left, top, right, bottom. (1, 1) lies outside its top left corner and (20, 4)
  // beyond its right edge. (5, 3) is inside and, at 5/32 of the line, becomes a dark value well
  // away from the grey.
  Data().Selection().CreateMask({4, 2, 12, 6}, ZTKChannel16Full);
  ASSERT_EQ(Filler.Fill(1, Line({0, 0, 32, 0}), false), GradientResult::Ok);
  EXPECT_EQ(Pixel8(*Layer, 1, 1), GradientGrey);
  EXPECT_EQ(Pixel8(*Layer, 20, 4), GradientGrey);
  EXPECT_NE(Pixel8(*Layer, 5, 3), GradientGrey);
}

TEST_F(GradientFill, ATransparencyLockedLayerKeepsItsAlpha) {
  // The left half is fully transparent and the right half has an alpha of 77, so one fill shows
  // both effects of the lock: empty pixels stay empty in colour too, while partly opaque ones
  // change colour and keep their alpha.
  TZTKBitmapHelper(Layer->Pixel()).FillRect(0, 0, 16, 8, TColorRGBA8{0, 0, 0, 0});
  TZTKBitmapHelper(Layer->Pixel()).FillRect(16, 0, 32, 8, TColorRGBA8{9, 9, 9, 77});
  Layer->SetLocking(TLayerLocking{TLayerLock::Transparency});
  ASSERT_EQ(Filler.Fill(1, Line({0, 0, 32, 0}), false), GradientResult::Ok);
  EXPECT_EQ(Pixel8(*Layer, 3, 3), (TColorRGBA8{0, 0, 0, 0}));
  EXPECT_EQ(Pixel8(*Layer, 30, 3).A, 77);
  EXPECT_NE(Pixel8(*Layer, 30, 3).R, 9);
}

TEST_F(GradientFill, AnUnknownGradientOrATextLayerIsRefused) {
  TGradientFillRequest unknown = Line({0, 0, 32, 0});
  // A freshly created ID matches neither of the two gradients in the library.
  unknown.Gradient = QUuid::createUuid();
  EXPECT_EQ(Filler.Fill(1, unknown, false), GradientResult::Invalid);
  ASSERT_TRUE(Data().Layer().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend,
                                     false, -1));
  TGradientFillRequest text = Line({0, 0, 32, 0});
  // The new text layer has become the active one, so its index is taken from there.
  text.LayerIndex = Data().Layer().IndexOf(Data().Layer().Active()->ID());
  EXPECT_EQ(Filler.Fill(1, text, false), GradientResult::Invalid);
  EXPECT_EQ(Data().Events().Count(), 0);
}

TEST_F(GradientFill, TheMemoryCheckCountsEightBytesAPixelIn16Bits) {
  TDocumentData& deep = *Services.Documents->Open(2, 10, 10, TZTKColorMode::RGB16)->Data();
  TPixelLayer& layer = AddFillLayer(deep);
  TGradientFillRequest request = Line({0, 0, 10, 0});
  request.LayerIndex = deep.Layer().IndexOf(layer.ID());
  // A limit of exactly 800 bytes is refused and 801 is accepted, which pins the amount asked for
  // at 10 x 10 pixels of 8 bytes.
  Check->MemoryLimit = 10 * 10 * 8;
  EXPECT_EQ(Filler.Fill(2, request, false), GradientResult::NotEnoughMemory);
  Check->MemoryLimit = 10 * 10 * 8 + 1;
  ASSERT_EQ(Filler.Fill(2, request, false), GradientResult::Ok);
  // Full intensity in a 16-bit channel is 32768 here, not 65535, and that holds for alpha too.
  EXPECT_EQ(Pixel16(layer, 0, 0), (TColorRGBA16{0, 0, 0, 32768}));
  EXPECT_EQ(Pixel16(layer, 9, 9), (TColorRGBA16{32768, 32768, 32768, 32768}));
}

TEST_F(GradientFill, PreviewsThenAnApplyLeaveOneEntryWhoseUndoRestoresTheLayer) {
  const std::vector<uint8_t> before = LayerBytes(*Layer);
  const int32_t entries = Data().History().EntryCount();
  // Must come before the first preview: the item keeps the untouched layer, which is what a later
  // undo or cancel brings back.
  Filler.CreateHistoryItem(1, Line({}).LayerIndex);
  ASSERT_EQ(Filler.Fill(1, Line({0, 0, 32, 0}), true), GradientResult::Ok);
  // This preview runs the other way and leaves white at (0, 0). The black found there at the end
  // therefore comes from the apply.
  ASSERT_EQ(Filler.Fill(1, Line({32, 0, 0, 0}), true), GradientResult::Ok);
  EXPECT_EQ(Data().History().EntryCount(), entries);
  EXPECT_EQ(Data().Events().Count(), 0);
  ASSERT_EQ(Filler.Fill(1, Line({0, 0, 32, 0}), false), GradientResult::Ok);
  EXPECT_FALSE(Filler.HasHistoryItem());
  EXPECT_EQ(Data().History().EntryCount(), entries + 1);
  EXPECT_EQ(Data().Events().Count(), 1);
  EXPECT_EQ(Pixel8(*Layer, 0, 0), (TColorRGBA8{0, 0, 0, 255}));
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Data().History().StepBack(options));
  // One step back reaches the state before the first preview, not the state between the previews
  // and the apply.
  EXPECT_EQ(LayerBytes(*Data().Layer().GetLayer(Line({}).LayerIndex)), before);
}

TEST_F(GradientFill, ACancelledPreviewPutsTheLayerBack) {
  const std::vector<uint8_t> before = LayerBytes(*Layer);
  Filler.CreateHistoryItem(1, Line({}).LayerIndex);
  ASSERT_EQ(Filler.Fill(1, Line({0, 0, 32, 0}), true), GradientResult::Ok);
  // Without this check the comparison after the release would also pass if the preview had drawn
  // nothing.
  EXPECT_NE(LayerBytes(*Layer), before);
  Filler.ReleaseHistoryItem();
  EXPECT_EQ(LayerBytes(*Data().Layer().GetLayer(Line({}).LayerIndex)), before);
  EXPECT_FALSE(Filler.HasHistoryItem());
}

TEST_F(GradientFill, TheItemStreamsItsSevenPropertiesInOrder) {
  TGradientFillRequest request = Line({-1, 2, 30, 4}, 55);
  // The values differ from the defaults, so a property skipped on loading shows up. The index need
  // not exist in the document, since the item is streamed and not executed.
  request.LayerIndex = 3;
  request.Reverse = true;
  // Distinct digits make the byte order visible: in the stream the first three groups appear
  // reversed, as 33221100, 5544 and 7766, and the last eight bytes stand as written.
  request.Gradient = QUuid(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}"));
  request.StartColor = {1, 2, 3};
  request.StopColor = {4, 5, 6};
  const TGradientToolEventsItem item(request);
  ExpectProperties(item, {{"LayerIndex", TEventsPropertyKind::Integer},
                          {"Area", TEventsPropertyKind::DynArray},
                          {"Opacity", TEventsPropertyKind::Integer},
                          {"Reverse", TEventsPropertyKind::Enumeration},
                          {"Gradient", TEventsPropertyKind::DynArray},
                          {"StartColor", TEventsPropertyKind::DynArray},
                          {"StopColor", TEventsPropertyKind::DynArray}});
  TMemoryStream out;
  ASSERT_TRUE(item.SaveTo(&out));
  // The exact bytes are compared because a round trip alone would still pass if saving and loading
  // changed together. Integers go low byte first: the opacity of 55 is written as 37000000.
  EXPECT_EQ(out.Bytes().toHex(), QByteArray("07000000"
                                            "00000103000000"
                                            "01001110000000ffffffff020000001e00000004000000"
                                            "02000137000000"
                                            "03000301000000"
                                            "04001110000000"
                                            "33221100554477668899aabbccddeeff"
                                            "05001103000000010203"
                                            "06001103000000040506"));
  const auto loaded = CreateEventsItem(ToolEventsKey(TToolEventsID::Gradient));
  ASSERT_NE(loaded, nullptr);
  TMemoryStream in(out.Bytes());
  ASSERT_TRUE(loaded->LoadFrom(&in));
  const TGradientFillRequest back = dynamic_cast<const TGradientToolEventsItem&>(*loaded).Request();
  EXPECT_EQ(back.LayerIndex, 3);
  EXPECT_EQ(back.Area, (TRect{-1, 2, 30, 4}));
  EXPECT_EQ(back.Opacity, 55);
  EXPECT_TRUE(back.Reverse);
  EXPECT_EQ(back.Gradient, request.Gradient);
  EXPECT_EQ(back.StartColor, (TColorRGB8{1, 2, 3}));
  EXPECT_EQ(back.StopColor, (TColorRGB8{4, 5, 6}));
  // The cast to a reference throws if the key yields another class. The request is copied out
  // because the created item does not outlive this statement.
  const TGradientFillRequest defaults = dynamic_cast<const TGradientToolEventsItem&>(*CreateEventsItem(2010)).Request();
  EXPECT_EQ(defaults.LayerIndex, -1);
  EXPECT_EQ(defaults.Area, TRect{});
  EXPECT_EQ(defaults.Opacity, 100);
  EXPECT_FALSE(defaults.Reverse);
  EXPECT_TRUE(defaults.Gradient.isNull());
  EXPECT_EQ(defaults.StartColor, (TColorRGB8{0, 0, 0}));
}

TEST_F(GradientFill, ValuesOfAWrongLengthReadAsTheirDefaults) {
  // Area of 12 bytes, Gradient of 17, StartColor of 2.
  const QByteArray stream = QByteArray::fromHex("03000000"
                                                "0100110c000000010000000200000003000000"
                                                "04001111000000000102030405060708090a0b0c0d0e0f10"
                                                "050011020000000102");
  const auto loaded = CreateEventsItem(2010);
  TMemoryStream in(stream);
  // A value of the wrong length does not fail the load; just that property falls back. The right
  // lengths are 16, 16 and 3 bytes, so both too short and too long are covered.
  ASSERT_TRUE(loaded->LoadFrom(&in));
  const TGradientFillRequest back = dynamic_cast<const TGradientToolEventsItem&>(*loaded).Request();
  EXPECT_EQ(back.Area, TRect{});
  EXPECT_TRUE(back.Gradient.isNull());
  EXPECT_EQ(back.StartColor, (TColorRGB8{0, 0, 0}));
}

TEST_F(GradientFill, AReplayIntoATextLayerDrawsNothingAndAnswersTrue) {
  ASSERT_EQ(Filler.Fill(1, Line({0, 0, 32, 0}), false), GradientResult::Ok);
  // The recorded item holds the layer's index, not its ID, which is why the layers of the target
  // document decide what the replay does.
  const std::shared_ptr<TEventsItem> recorded = Data().Events().GetItem(0);
  TGradientToolEventsExecutor executor(Services.Documents, Check, Progress, Services.Localization,
                                       Services.Messenger, Gradients);
  EXPECT_TRUE(executor.CanExecute(*recorded));
  // The copy's layer at the recorded index is a text layer.
  const std::shared_ptr<TViewDocument> copy = Services.Documents->Open(2, 32, 8);
  // Text layers are added until the recorded index exists, so the replay meets a layer of the
  // wrong kind and not a missing one.
  while (copy->Data()->Layer().Count() <= Line({}).LayerIndex)
    ASSERT_TRUE(copy->Data()->Layer().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(),
                                              TZTKBlendMode::Blend, false, -1));
  // Execute is given no document; the one opened last is the target. It answers true although the
  // fill refuses text layers.
  EXPECT_TRUE(executor.Execute(recorded));
  EXPECT_EQ(copy->Data()->Events().Count(), 0);
  // Into a pixel layer it draws the same pixels.
  const std::shared_ptr<TViewDocument> same = Services.Documents->Open(3, 32, 8);
  TPixelLayer& layer = AddFillLayer(*same->Data());
  TZTKBitmapHelper(layer.Pixel()).FillRect(0, 0, 32, 8, GradientGrey);
  ASSERT_TRUE(executor.Execute(recorded));
  EXPECT_EQ(LayerBytes(layer), LayerBytes(*Layer));
  // A replay that draws also records its own event in the target document.
  EXPECT_EQ(same->Data()->Events().Count(), 1);
}

}  // namespace
