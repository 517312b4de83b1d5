/*
 * Maps a layer's pixels through a two-colour gradient and checks the result in 8 and 16 bit, the
 * refusals and the streamed parameter. The fixture hands its shared services to every new command,
 * so a preset added to Presets is found by its id when the command runs, and the memory need shows
 * up in Estimates. Documents are opened per test or per depth, and the state before the command is
 * captured once the layer is painted.
 */
#include "commands/Velmira.Command.MapGradient.h"

#include "document/Core.Gradient.Mapper.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "files/events/Core.Events.Types.h"
#include "tests/commands/Velmira.Commands.LayerContentKit.h"

#include <gtest/gtest.h>

namespace {

class MapGradient : public TLayerContentCommandTest {
protected:
  std::shared_ptr<TMapGradientCommand> NewCommand() {
    return std::make_shared<TMapGradientCommand>(Localization, Progress, Presets, Estimates);
  }
  std::shared_ptr<TMapGradientCommandParameter> Parameter(int32_t index, const QUuid& gradient) {
    return std::make_shared<TMapGradientCommandParameter>(index, gradient, Start, Stop);
  }
  // The two colours differ in every channel, so swapped ends or swapped channels cannot pass
  // unnoticed.
  const TColorRGB8 Start{200, 0, 10}, Stop{0, 220, 30};
};

TEST_F(MapGradient, DarkPixelsTakeTheStartAndLightOnesTheStopColourInBothDepths) {
  const struct {
    TZTKColorMode Mode;
    // One entry for every channel value: 0 to 255 in 8 bit, 0 to 32768 in 16 bit, where 32768 and
    // not 65535 stands for full.
    int32_t TableSize;
  } cases[] = {{TZTKColorMode::RGB8, 256}, {TZTKColorMode::RGB16, 32769}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Mode));
    EXPECT_EQ(TGradientMapper::LookupSize(c.Mode), c.TableSize);
    auto document = OpenLayered(1, c.Mode);
    TDocumentData& data = *document->Data();
    const QUuid gradient = Presets->Add(TGradientData::CreateDefault());
    TPixelLayer& layer = *data.Layer().GetLayer(Layer1);
    const bool deep = c.Mode == TZTKColorMode::RGB16;
    TZTKBitmapHelper paint(layer.Pixel());
    if (deep) {
      paint.FillRect(0, 0, 2, 2, TColorRGBA16{0, 0, 0, 32768});
      paint.FillRect(2, 0, 4, 2, TColorRGBA16{32768, 32768, 32768, 32768});
    } else {
      paint.FillRect(0, 0, 2, 2, TColorRGBA8{0, 0, 0, 255});
      paint.FillRect(2, 0, 4, 2, TColorRGBA8{255, 255, 255, 255});
    }
    // Taken after the painting, so undo has to bring back the black and white blocks and not the
    // layer as it was opened.
    const TDocumentState before = CaptureState(data);
    ASSERT_TRUE(Run(*NewCommand(), document, Parameter(Layer1, gradient)));
    if (deep) {
      const auto dark = PixelAt<TColorRGBA16>(layer.Pixel(), 0, 0), light = PixelAt<TColorRGBA16>(layer.Pixel(), 3, 1);
      // Widens an 8 bit colour through the Channel8To16 table, blue first as the pixel is laid
      // out. Alpha is 32768 because the painted pixels were opaque and the mapping leaves them so.
      const auto deepOf = [](TColorRGB8 color) {
        return TColorRGBA16{Channel8To16[color.B], Channel8To16[color.G], Channel8To16[color.R], 32768};
      };
      EXPECT_EQ(dark, deepOf(Start));
      EXPECT_EQ(light, deepOf(Stop));
    } else {
      EXPECT_EQ(PixelAt<TColorRGBA8>(layer.Pixel(), 0, 0), (TColorRGBA8{Start.B, Start.G, Start.R, 255}));
      EXPECT_EQ(PixelAt<TColorRGBA8>(layer.Pixel(), 3, 1), (TColorRGBA8{Stop.B, Stop.G, Stop.R, 255}));
    }
    EXPECT_EQ(LastCaption(data), QStringLiteral("Map gradient"));
    EXPECT_EQ(RecordedKinds(data), (QStringList{"ActiveLayer", "LayerProperties", "PixelLayerData", "LayerArrangement"}));
    // The published change has to name this layer by its ID, not by its index.
    EXPECT_TRUE(Published.Last().Has(TDocumentChange::LayerPixels, layer.ID()));
    ExpectUndoRedo(data, before, CaptureState(data));
  }
}

TEST_F(MapGradient, Refusals) {
  auto document = OpenLayered(1);
  // Registered in Presets, unlike the random id of the "unknown gradient" row, so the two rows
  // differ in the lookup alone.
  const QUuid known = Presets->Add(TGradientData::CreateDefault());
  const struct {
    const char* Name;
    std::shared_ptr<IDocument> Document;
    TCommandParameterPtr Parameter;
    TCanExecuteResult Expected;
  } cases[] = {
      {"no document", nullptr, Parameter(Layer1, known), TCanExecuteResult::InvalidParameter},
      {"another class", document, std::make_shared<TCountedParameter>(), TCanExecuteResult::InvalidParameter},
      {"index -1", document, Parameter(-1, known), TCanExecuteResult::InvalidParameter},
      {"past the last", document, Parameter(LayerCount, known), TCanExecuteResult::InvalidParameter},
      {"group", document, Parameter(Group, known), TCanExecuteResult::NotSupported},
      {"unknown gradient", document, Parameter(Layer1, QUuid::createUuid()), TCanExecuteResult::InvalidParameter},
      {"no gradient", document, NewEventsItem<TMapGradientCommandParameter>(), TCanExecuteResult::InvalidParameter},
      {"without a selection", document, Parameter(Layer1, known), TCanExecuteResult::Ok},
  };
  for (const auto& c : cases) EXPECT_EQ(NewCommand()->CanExecute(c.Document, c.Parameter), c.Expected) << c.Name;
  // back() is the latest request, so the accepted row has to stay last in the table. It asked for
  // 20 x 15 pixels at 4 bytes, 1200 in all.
  EXPECT_EQ(Estimates->Asked().back().second, 20 * 15 * 4);
  // The limit equals the need exactly, and that is already refused: the need must stay below the
  // limit.
  Estimates->MemoryLimit = 20 * 15 * 4;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(Layer1, known)), TCanExecuteResult::OutOfMemory);
}

TEST_F(MapGradient, TheParameterStreamsItsValues) {
  const QUuid id = QUuid::createUuid();
  const auto replayed = Replayed(*Parameter(3, id));
  EXPECT_EQ(replayed->LayerIndex, 3);
  // The parameter holds the id and the colours as event items, which have to be converted back
  // before they compare with the plain values.
  EXPECT_EQ(TEventsGUID::ToGUID(replayed->Gradient), id);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(replayed->StartColor), Start);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(replayed->StopColor), Stop);
  // A parameter that was not filled in carries index -1 and a null gradient id, both of which
  // CanExecute refuses, so it cannot fall on layer 0 by accident.
  const auto defaults = NewEventsItem<TMapGradientCommandParameter>();
  EXPECT_EQ(defaults->LayerIndex, -1);
  EXPECT_EQ(TEventsGUID::ToGUID(defaults->Gradient), QUuid());
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(defaults->StopColor), (TColorRGB8{0, 0, 0}));
}

}  // namespace
