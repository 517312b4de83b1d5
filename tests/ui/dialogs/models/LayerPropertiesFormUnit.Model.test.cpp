// The layer properties model: the position in a unit at the document's resolution, and a blend
// mode or tag colour outside the lists kept until another item is picked.

#include "ui/dialogs/models/LayerPropertiesFormUnit.Model.h"

#include "commands/Velmira.Command.SetLayerProperties.h"
#include "document/Core.DocumentData.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Holds one document on top of the engine that TEngineTest provides. A test calls Layer() first,
// as Data is null until then, and builds its model on the layer returned.
class LayerPropertiesModel : public TEngineTest {
protected:
  // The document goes before the engine it lives in.
  void TearDown() override {
    // Left to the fixture's destructor, the document would go only after TEngineTest::TearDown()
    // had run.
    Data.reset();
    TEngineTest::TearDown();
  }

  // A 300 ppi document with a 150 x 60 layer at (150, -30) of mode and colour, active.
  TPixelLayer& Layer(TZTKBlendMode mode, TLayerColor color) {
    // Every call replaces Data, so a layer reference from an earlier call is no longer valid.
    Data = std::make_unique<TDocumentData>(QString(), 600, 300, 300, TZTKColorMode::RGB8, QStringLiteral("New"), 100,
                                           false, QString());
    TLayerAccess& layers = Data->Layer();
    layers.NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    layers.NewPixel(QStringLiteral("Ink"), 150, 60, Data->ToColorFormat(TZTKColorFormat::RGBA8), TColorRGBA8{0, 0, 0, 0},
                    40, color, mode, false, -1);
    // Relies on the layer added last being the active one.
    TPixelLayer& layer = *layers.Active();
    // The rectangle is given by its edges, not by position and size: 150 to 300 is the width of
    // 150, and -30 to 30 the height of 60.
    layer.SetLocation({150, -30, 300, 30});
    return layer;
  }

  static std::shared_ptr<TSetLayerPropertiesCommandParameter> Handed(const TLayerPropertiesModel& model) {
    return std::dynamic_pointer_cast<TSetLayerPropertiesCommandParameter>(model.Parameter());
  }

  // Without a localization object the texts come out in English, such as "150 pixels", which the
  // label checks rely on.
  TFormTexts _{nullptr, QStringLiteral("LayerPropertiesForm")};
  std::unique_ptr<TDocumentData> Data;
};

TEST_F(LayerPropertiesModel, OpensWithTheLayersValuesAndHandsThemOnUntouched) {
  const TPixelLayer& layer = Layer(TZTKBlendMode::Overlay, TLayerColor::Create(255, 74, 74));
  const TLayerPropertiesModel model(_, layer, 300, TMeasurementUnit::Pixel);
  // The list positions are fixed here: Overlay is item 17 of the blend modes and this red is item
  // 2 of the colours. Reordering either list breaks these numbers.
  EXPECT_EQ(model.BlendItem(), 17);
  EXPECT_EQ(model.ColorItem(), 2);
  EXPECT_EQ(model.WidthLabel(), QStringLiteral("150 pixels"));
  EXPECT_EQ(model.Position(), (TPoint{150, -30}));
  const auto parameter = Handed(model);
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->LayerIndex, layer.Index());
  EXPECT_EQ(parameter->Name, QStringLiteral("Ink"));
  EXPECT_EQ(parameter->Opacity, 40);
  EXPECT_EQ(parameter->BlendMode, TZTKBlendMode::Overlay);
  EXPECT_EQ(TEventsPoint::ToPoint(parameter->Position), (TPoint{150, -30}));
  EXPECT_EQ(TEventsLayerColor::ToLayerColor<TLayerColor>(parameter->Color), TLayerColor::Create(255, 74, 74));
}

TEST_F(LayerPropertiesModel, PositionInInchesAtTheDocumentsResolution) {
  TLayerPropertiesModel model(_, Layer(TZTKBlendMode::Blend, TLayerColor::Default()), 300, TMeasurementUnit::Inch);
  // 150 pixels at 300 ppi are 0.5 inches, and one inch typed in is 300 pixels.
  EXPECT_EQ(model.WidthLabel(), QStringLiteral("0.50 inches"));
  EXPECT_DOUBLE_EQ(model.Shown(model.Position().X), 0.5);
  model.SetXShown(1);
  EXPECT_EQ(model.Position(), (TPoint{300, -30}));
  // Lengths round to the nearest pixel, pixels round up; both stay within the edits' range.
  model.SetYShown(-0.0017);
  // -0.0017 inches are -0.51 pixels, and the nearest whole pixel is -1; rounding up would give 0.
  // In pixels, 2.2 does go up to 3.
  EXPECT_EQ(model.Position().Y, -1);
  model.SetUnit(TMeasurementUnit::Pixel);
  model.SetYShown(2.2);
  EXPECT_EQ(model.Position().Y, 3);
  model.SetXShown(1e9);
  EXPECT_EQ(model.Position().X, LayerPositionLimit);
  model.SetXShown(-1e9);
  EXPECT_EQ(model.Position().X, -LayerPositionLimit);
}

TEST_F(LayerPropertiesModel, ModeAndColourOutsideTheListsStayTheLayersOwn) {
  TLayerPropertiesModel model(_, Layer(TZTKBlendMode::VividLight, TLayerColor::Create(1, 2, 3)), 72,
                              TMeasurementUnit::Pixel);
  // The two lists treat an unknown value differently: the blend list has no item for it and gives
  // -1, while the colour list has "Custom" as item 10.
  EXPECT_EQ(model.BlendItem(), -1);
  EXPECT_EQ(model.ColorItem(), 10);
  EXPECT_EQ(Handed(model)->BlendMode, TZTKBlendMode::VividLight);
  EXPECT_EQ(TEventsLayerColor::ToLayerColor<TLayerColor>(Handed(model)->Color), TLayerColor::Create(1, 2, 3));
  // Picking "Custom" again keeps the layer's colour; a list item replaces it.
  model.SetColorItem(10);
  EXPECT_EQ(TEventsLayerColor::ToLayerColor<TLayerColor>(Handed(model)->Color), TLayerColor::Create(1, 2, 3));
  model.SetColorItem(0);
  EXPECT_EQ(TEventsLayerColor::ToLayerColor<TLayerColor>(Handed(model)->Color), TLayerColor::Default());
  model.SetBlendItem(8);
  EXPECT_EQ(Handed(model)->BlendMode, TZTKBlendMode::Substractive);
  // Overlay is item 17 and there is no item 18, so the mode picked before stays.
  model.SetBlendItem(18);
  EXPECT_EQ(Handed(model)->BlendMode, TZTKBlendMode::Substractive);
}

TEST_F(LayerPropertiesModel, AGroupHandsOnItsNameAndColourOnly) {
  // Called only to create the document; the group added next becomes the active layer that the
  // model is built on.
  Layer(TZTKBlendMode::Blend, TLayerColor::Default());
  Data->Layer().NewGroup(QStringLiteral("Folder"), TLayerColor::Create(74, 132, 255), false, -1);
  TLayerPropertiesModel model(_, *Data->Layer().Active(), 72, TMeasurementUnit::Pixel);
  EXPECT_TRUE(model.IsGroup());
  EXPECT_EQ(model.ColorItem(), 1);
  model.SetName(QStringLiteral("Renamed"));
  const auto parameter = Handed(model);
  EXPECT_EQ(parameter->Name, QStringLiteral("Renamed"));
  // For a group the parameter carries opacity 100, Blend and (0, 0), whatever the pixel layer
  // below it holds.
  EXPECT_EQ(parameter->Opacity, 100);
  EXPECT_EQ(parameter->BlendMode, TZTKBlendMode::Blend);
  EXPECT_EQ(TEventsPoint::ToPoint(parameter->Position), (TPoint{0, 0}));
}

} // namespace
