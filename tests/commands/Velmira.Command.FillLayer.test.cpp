/*
 * Checks the command that fills a pixel layer with a colour or a gradient, from its parameter to
 * the undo history. Most tests open a layered document, capture its state, run a new command and
 * then compare pixels, the memory estimate and the recorded entry, with undo and redo checked
 * against states captured before and after. Commands share the fixture's estimates and presets, so
 * a gradient has to be added to the presets before a parameter can name it, and the newest
 * estimate is the last one asked. Refusals go through CanExecute alone, and the recorded form of
 * the parameter is compared byte by byte.
 */
#include "commands/Velmira.Command.FillLayer.h"

#include "core/Core.StreamHelper.h"
#include "files/events/Core.Events.Types.h"
#include "tests/commands/Velmira.Commands.LayerContentKit.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The collaborators handed to the command are members of the fixture, so a test can read Estimates
// after a run or add to Presets before it while the command itself is thrown away.
class FillLayer : public TLayerContentCommandTest {
protected:
  std::shared_ptr<TFillLayerCommand> NewCommand() {
    return std::make_shared<TFillLayerCommand>(Localization, Estimates, Progress, Presets);
  }
  // A colour fill still needs a second colour and a gradient ID, so black and the null ID stand in
  // those places. The defaults give a full fill that touches neither the alpha rule nor the
  // impasto.
  static std::shared_ptr<TFillLayerCommandParameter> ColorFill(int32_t index, TColorRGB8 color, uint8_t opacity = 100,
                                                               bool preserve = false, bool impasto = false) {
    return std::make_shared<TFillLayerCommandParameter>(index, TFillLayerKind::Color, color, TColorRGB8{0, 0, 0},
                                                        QUuid(), opacity, preserve, impasto);
  }
  // The ramp goes from black to white, so a pixel's red value tells how far along the gradient it
  // lies. A null or unknown ID can be passed here too, which the refusal cases use.
  static std::shared_ptr<TFillLayerCommandParameter> GradientFill(int32_t index, const QUuid& gradient) {
    return std::make_shared<TFillLayerCommandParameter>(index, TFillLayerKind::Gradient, TColorRGB8{0, 0, 0},
                                                        TColorRGB8{255, 255, 255}, gradient, 100, false, false);
  }
  // Every pixel of the layer's colour bitmap.
  static std::vector<TColorRGBA8> Pixels(const TPixelLayer& layer) {
    const TBitmapState state = StateOf(layer.Pixel());
    // Four bytes make one pixel here, so the layer has to hold 8-bit RGBA. The vector is a copy of
    // its own, which lets a test keep the pixels from before a fill and compare them with those
    // after it.
    std::vector<TColorRGBA8> pixels(size_t(state.Bytes.size()) / sizeof(TColorRGBA8));
    std::memcpy(pixels.data(), state.Bytes.constData(), size_t(state.Bytes.size()));
    return pixels;
  }
};

TEST_F(FillLayer, TheFillerOpacityOfAPercentageTakesAtMostAHundred) {
  // The exact values for 50, 30 and 1 percent are 127.5, 76.5 and 2.55, and the expected 127, 76
  // and 3 pin how they round: cutting off the fraction would give 2 for the last, and rounding
  // halves up would give 128 and 77. Above 100 the result stays at 255; without that limit 250
  // percent would come to 637.5, which no byte can hold.
  const std::pair<uint8_t, uint8_t> cases[] = {{100, 255}, {50, 127}, {1, 3}, {0, 0}, {30, 76}, {250, 255}, {255, 255}};
  for (const auto& [percent, opacity] : cases) EXPECT_EQ(TFillLayerCommand::FillerOpacity(percent), opacity) << int(percent);
}

TEST_F(FillLayer, AColourFillsTheWholeLayerWithoutASelectionInOneUndoableStep) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // Captured before the run, because the undo check at the end has to return to exactly this
  // state.
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, ColorFill(Layer1, TColorRGB8{30, 20, 10})));
  const TPixelLayer& layer = *data.Layer().GetLayer(Layer1);
  for (const TColorRGBA8& pixel : Pixels(layer)) ASSERT_EQ(pixel, (TColorRGBA8{30, 20, 10, 255}));
  EXPECT_EQ(LastCaption(data), QStringLiteral("Fill"));
  // The order counts as well as the names: the entry records the active layer first and the pixel
  // data second.
  EXPECT_EQ(RecordedKinds(data), (QStringList{"ActiveLayer", "PixelLayerData"}));
  EXPECT_TRUE(data.Modified());
  EXPECT_EQ(Published.Last().Items(TDocumentChange::LayerPixels), std::vector<int32_t>{layer.ID()});
  // The estimate is the layer's own size: there is no selection.
  EXPECT_EQ(Estimates->Asked().back(), std::make_pair(TCheckMemory::Virtual, int64_t(20 * 15 * 4)));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(FillLayer, ASelectionLimitsTheFillAndItsEstimate) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // Document (5, 6) to (10, 10) is the layer's (3, 3) to (8, 7).
  data.Selection().CreateMask({5, 6, 10, 10}, ZTKChannel16Full);
  const TPixelLayer& layer = *data.Layer().GetLayer(Layer1);
  // Read before the fill, so the pixel at the layer's corner, which lies outside the selection,
  // can be shown to keep its value.
  const auto outside = PixelAt<TColorRGBA8>(layer.Pixel(), 0, 0);
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, ColorFill(Layer1, TColorRGB8{1, 2, 3})));
  // The selected part is 5 wide and 4 high, so the estimate drops from the layer's 1200 bytes to
  // 80.
  EXPECT_EQ(Estimates->Asked().back().second, 5 * 4 * 4);
  EXPECT_EQ(PixelAt<TColorRGBA8>(layer.Pixel(), 3, 3), (TColorRGBA8{1, 2, 3, 255}));
  // Right and bottom are exclusive: columns 3 to 7 and rows 3 to 6 are filled, so this is the last
  // pixel inside and (3, 3) the first.
  EXPECT_EQ(PixelAt<TColorRGBA8>(layer.Pixel(), 7, 6), (TColorRGBA8{1, 2, 3, 255}));
  EXPECT_EQ(PixelAt<TColorRGBA8>(layer.Pixel(), 0, 0), outside);
  EXPECT_TRUE(data.Selection().IsPresent());
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(FillLayer, PreserveOpacityKeepsEveryAlpha) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  TPixelLayer& layer = *data.Layer().GetLayer(Layer1);
  // Clears 6 by 4 pixels to alpha 0, so the layer has transparent pixels that a normal fill at
  // full opacity would turn opaque.
  TZTKBitmapHelper(layer.Pixel()).FillRect(0, 0, 6, 4, TColorRGBA8{0, 0, 0, 0});
  const std::vector<TColorRGBA8> before = Pixels(layer);
  ASSERT_TRUE(Run(*NewCommand(), document, ColorFill(Layer1, TColorRGB8{200, 100, 50}, 100, true)));
  const std::vector<TColorRGBA8> after = Pixels(layer);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) ASSERT_EQ(after[i].A, before[i].A) << i;
  // A command that did nothing would also keep the alphas, so some colour must have changed too.
  EXPECT_NE(after, before);
}

TEST_F(FillLayer, ImpastoIsFilledOnlyWhenAskedAndThenCountsInTheEstimate) {
  // Each pass opens a new document, so the relief of the second pass has not been touched by the
  // first.
  for (bool impasto : {false, true}) {
    SCOPED_TRACE(impasto);
    auto document = OpenLayered(1);
    TDocumentData& data = *document->Data();
    const TPixelLayer& layer = *data.Layer().GetLayer(Layer2);
    const TBitmapState relief = StateOf(layer.Impasto());
    const TDocumentState before = CaptureState(data);
    ASSERT_TRUE(Run(*NewCommand(), document, ColorFill(Layer2, TColorRGB8{9, 9, 9}, 100, false, impasto)));
    // Layer2 has 40 by 30 pixels, so the colour alone needs 4800 bytes; with impasto, 1200 times
    // the size of an impasto pixel comes on top.
    const int64_t impastoBytes = impasto ? 40 * 30 * BytesPerPixel(layer.GetImpastoFormat()) : 0;
    EXPECT_EQ(Estimates->Asked().back().second, 40 * 30 * 4 + impastoBytes);
    // One comparison covers both passes: the relief must be unchanged without the flag and changed
    // with it.
    EXPECT_EQ(StateOf(layer.Impasto()) == relief, !impasto);
    ExpectUndoRedo(data, before, CaptureState(data));
  }
}

TEST_F(FillLayer, AGradientRunsFromTheStartToTheStopColourAcrossTheLayer) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const QUuid gradient = Presets->Add(TGradientData::CreateDefault());
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, GradientFill(Layer1, gradient)));
  const TPixelLayer& layer = *data.Layer().GetLayer(Layer1);
  const auto left = PixelAt<TColorRGBA8>(layer.Pixel(), 0, 7), right = PixelAt<TColorRGBA8>(layer.Pixel(), 19, 7);
  // Each pixel samples the gradient at its centre.
  EXPECT_LT(left.R, 40);
  EXPECT_GT(right.R, 215);
  EXPECT_EQ(left.A, 255);
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(FillLayer, ACustomGradientWithoutSegmentsStillFillsAndUndoes) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  // No segment is added to the custom gradient, so there is no colour to expect. The test asks for
  // success and a clean undo and leaves the pixels open.
  const QUuid gradient = Presets->Add(TGradientData::Create(TGradientType::Radial, 45, TGradientBlendMode::Custom));
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, GradientFill(Layer1, gradient)));
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(FillLayer, Refusals) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const QUuid known = Presets->Add(TGradientData::CreateDefault());
  // The last row is accepted on purpose: it differs from the two refused gradients in its ID
  // alone, which shows that the ID and not the gradient kind caused their refusal.
  const struct {
    const char* Name;
    std::shared_ptr<IDocument> Document;
    TCommandParameterPtr Parameter;
    TCanExecuteResult Expected;
  } cases[] = {
      {"no document", nullptr, ColorFill(Layer1, {}), TCanExecuteResult::InvalidParameter},
      {"another class", document, std::make_shared<TCountedParameter>(), TCanExecuteResult::InvalidParameter},
      {"no parameter", document, nullptr, TCanExecuteResult::InvalidParameter},
      {"index -1", document, ColorFill(-1, {}), TCanExecuteResult::InvalidParameter},
      {"past the last", document, ColorFill(LayerCount, {}), TCanExecuteResult::InvalidParameter},
      {"unknown kind", document,
       std::make_shared<TFillLayerCommandParameter>(Layer1, TFillLayerKind(2), TColorRGB8{}, TColorRGB8{}, QUuid(), 100,
                                                    false, false),
       TCanExecuteResult::InvalidParameter},
      {"unknown gradient", document, GradientFill(Layer1, QUuid::createUuid()), TCanExecuteResult::InvalidParameter},
      {"empty gradient", document, GradientFill(Layer1, QUuid()), TCanExecuteResult::InvalidParameter},
      {"group", document, ColorFill(Group, {}), TCanExecuteResult::NotSupported},
      {"text", document, ColorFill(Text, {}), TCanExecuteResult::NotSupported},
      {"known gradient", document, GradientFill(Layer1, known), TCanExecuteResult::Ok},
  };
  for (const auto& c : cases) EXPECT_EQ(NewCommand()->CanExecute(c.Document, c.Parameter), c.Expected) << c.Name;
  // A selection over a group changes nothing about the group's refusal.
  data.Selection().CreateMask({0, 0, 10, 10}, ZTKChannel16Full);
  EXPECT_EQ(NewCommand()->CanExecute(document, ColorFill(Group, {})), TCanExecuteResult::NotSupported);
  // The 10 by 10 selection still stands, so the fill of Layer2 needs 400 bytes. A limit of exactly
  // that much already refuses, so the need has to stay below the limit.
  Estimates->MemoryLimit = 10 * 10 * 4;
  EXPECT_EQ(NewCommand()->CanExecute(document, ColorFill(Layer2, {})), TCanExecuteResult::OutOfMemory);
  // Asking whether a command can run must leave no entry in the history.
  EXPECT_EQ(data.History().EntryIndex(), 0);
}

TEST_F(FillLayer, TheRecordedItemStreamsItsPropertiesInDeclarationOrder) {
  const QUuid gradient = QUuid::fromString(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}"));
  const TFillLayerCommandParameter item(2, TFillLayerKind::Gradient, TColorRGB8{1, 2, 3}, TColorRGB8{4, 5, 6},
                                        gradient, 55, true, false);
  TMemoryStream stream;
  ASSERT_TRUE(item.SaveTo(&stream));
  TMemoryStream expected;
  TStreamHelper out(expected);
  // The stream opens with the number of properties. Each property follows as a two-byte index, a
  // one-byte kind and its value; byte arrays put their length before the data. Here that makes 4
  // bytes for the count, 5 times 7 for the integers, 2 times 10 for the colours and 23 for the
  // gradient, 82 in all.
  out.WriteCardinal(8);
  const auto integer = [&](uint16_t index, uint8_t kind, int32_t value) {
    out.WriteWord(index);
    out.WriteByte(kind);
    out.WriteInteger(value);
  };
  const auto bytes = [&](uint16_t index, const QByteArray& value) {
    out.WriteWord(index);
    out.WriteByte(17);
    out.WriteCardinal(uint32_t(value.size()));
    expected.WriteBuffer(value.constData(), value.size());
  };
  integer(0, 1, 2);
  integer(1, 3, 1);
  bytes(2, QByteArray("\x01\x02\x03", 3));
  bytes(3, QByteArray("\x04\x05\x06", 3));
  // The first three groups of the ID are stored with their bytes reversed, so 00112233 becomes
  // 33221100, while the last eight bytes keep their order.
  bytes(4, QByteArray::fromHex("33221100554477668899aabbccddeeff"));
  integer(5, 1, 55);
  integer(6, 3, 1);
  integer(7, 3, 0);
  // The sizes must match before the bytes are compared, as memcmp reads the stream's full length
  // from both buffers.
  ASSERT_EQ(stream.Size(), expected.Size());
  EXPECT_EQ(std::memcmp(stream.Memory(), expected.Memory(), size_t(stream.Size())), 0);

  // A new item has index -1, which CanExecute refuses, so it cannot fill anything until a layer is
  // set. Its colours are three zero bytes, not empty arrays.
  const auto defaults = NewEventsItem<TFillLayerCommandParameter>();
  EXPECT_EQ(defaults->LayerIndex, -1);
  EXPECT_EQ(defaults->Kind, TFillLayerKind::Color);
  EXPECT_EQ(defaults->Color1, QByteArray(3, '\0'));
  EXPECT_EQ(defaults->Color2, QByteArray(3, '\0'));
  EXPECT_EQ(TEventsGUID::ToGUID(defaults->Gradient), QUuid());
  EXPECT_EQ(defaults->Opacity, 100);
  EXPECT_FALSE(defaults->PreserveOpacity);
  EXPECT_FALSE(defaults->Impasto);
}

TEST_F(FillLayer, ARecordedOpacityAboveAHundredFillsAsAHundred) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  auto recorded = Replayed(*ColorFill(Layer1, TColorRGB8{7, 8, 9}, 255));
  // The item keeps the 255 it was given; the limit of 100 is applied when the layer is filled, not
  // when the item is read.
  EXPECT_EQ(recorded->Opacity, 255);
  ASSERT_TRUE(Run(*NewCommand(), document, recorded));
  for (const TColorRGBA8& pixel : Pixels(*data.Layer().GetLayer(Layer1))) ASSERT_EQ(pixel, (TColorRGBA8{7, 8, 9, 255}));
}

TEST_F(FillLayer, TheLayerConstructorsTakeItsIndex) {
  auto document = OpenLayered(1);
  const TPixelLayer& layer = *document->Data()->Layer().GetLayer(Layer2);
  // The colour constructor has no second colour to take, so Color2 must come out black, while the
  // gradient constructor below sets both colours and the ID.
  const TFillLayerCommandParameter color(layer, TColorRGB8{1, 2, 3}, 40, true, true);
  EXPECT_EQ(color.LayerIndex, Layer2);
  EXPECT_EQ(color.Kind, TFillLayerKind::Color);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(color.Color1), (TColorRGB8{1, 2, 3}));
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(color.Color2), (TColorRGB8{0, 0, 0}));
  const QUuid id = QUuid::createUuid();
  const TFillLayerCommandParameter gradient(layer, id, TColorRGB8{1, 1, 1}, TColorRGB8{2, 2, 2}, 40, false, false);
  EXPECT_EQ(gradient.Kind, TFillLayerKind::Gradient);
  EXPECT_EQ(TEventsGUID::ToGUID(gradient.Gradient), id);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(gradient.Color2), (TColorRGB8{2, 2, 2}));
}

}  // namespace
