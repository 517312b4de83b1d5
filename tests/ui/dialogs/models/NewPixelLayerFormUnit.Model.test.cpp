// The new layer models: the proposed names counted from the document, a group's fixed opacity
// and mode, and the layer a background turns into.

#include "ui/dialogs/models/NewPixelLayerFormUnit.Model.h"

#include "commands/Velmira.Command.BackgroundToLayer.h"
#include "commands/Velmira.Command.NewLayer.h"

#include <gtest/gtest.h>

namespace {

// Without a localization object the names come out in English, which the expected "Layer" and
// "Group" rely on.
const TFormTexts NewLayerTexts{nullptr, QStringLiteral("NewPixelLayerForm")};

TEST(NewLayerModel, NamesCountTheDocumentsLayers) {
  // The third argument is the count that the name continues: 3 gives "Layer 4" and 0 gives "Group
  // 1". A count of -1 proposes no name at all.
  EXPECT_EQ(TNewLayerModel(NewLayerTexts, TNewLayerFormKind::PixelLayer, 3, -1).Name(), QStringLiteral("Layer 4"));
  EXPECT_EQ(TNewLayerModel(NewLayerTexts, TNewLayerFormKind::BackgroundToLayer, 3, 0).Name(),
            QStringLiteral("Layer 4"));
  EXPECT_EQ(TNewLayerModel(NewLayerTexts, TNewLayerFormKind::GroupLayer, 0, -1).Name(), QStringLiteral("Group 1"));
  EXPECT_TRUE(TNewLayerModel(NewLayerTexts, TNewLayerFormKind::PixelLayer, -1, -1).Name().isEmpty());
}

TEST(NewLayerModel, HandsOnTheChosenValues) {
  TNewLayerModel pixel(NewLayerTexts, TNewLayerFormKind::PixelLayer, 0, -1);
  pixel.SetBlendItem(2);
  // Opacity is rounded to a whole percent, so 49.6 gives 50.
  pixel.SetOpacity(49.6);
  pixel.SetColorItem(5);
  const auto layer = std::dynamic_pointer_cast<TNewLayerCommandParameter>(pixel.Parameter());
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->Style, TLayerStyle::Pixel);
  EXPECT_EQ(layer->Opacity, 50);
  EXPECT_EQ(layer->BlendMode, TZTKBlendMode::Multiply);
  EXPECT_EQ(TEventsLayerColor::ToLayerColor<TLayerColor>(layer->Color), TLayerColor::Create(255, 255, 74));

  TNewLayerModel group(NewLayerTexts, TNewLayerFormKind::GroupLayer, 2, -1);
  // The mode and opacity set here do not reach the parameter: a group is handed on with opacity 0
  // and the mode Custom.
  group.SetBlendItem(3);
  group.SetOpacity(80);
  const auto folder = std::dynamic_pointer_cast<TNewLayerCommandParameter>(group.Parameter());
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->Style, TLayerStyle::Group);
  EXPECT_EQ(folder->Opacity, 0);
  EXPECT_EQ(folder->BlendMode, TZTKBlendMode::Custom);

  TNewLayerModel background(NewLayerTexts, TNewLayerFormKind::BackgroundToLayer, 0, 0);
  // Opacity is capped at 100. This kind hands on a different parameter type, which carries the
  // index of the layer to turn, and the mode is Blend as no item was picked.
  background.SetOpacity(250);
  const auto turned = std::dynamic_pointer_cast<TBackgroundToLayerCommandParameter>(background.Parameter());
  ASSERT_NE(turned, nullptr);
  EXPECT_EQ(turned->LayerIndex, 0);
  EXPECT_EQ(turned->Opacity, 100);
  EXPECT_EQ(turned->BlendMode, TZTKBlendMode::Blend);
}

} // namespace
