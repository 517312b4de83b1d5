/*
 * Keeps the choices of the three layer dialogs within range and turns them into a command
 * parameter. Setters ignore item indexes outside their lists, so Parameter() can convert the held
 * indexes without checking again.
 */
#include "ui/dialogs/models/NewPixelLayerFormUnit.Model.h"

#include "commands/Velmira.Command.BackgroundToLayer.h"
#include "commands/Velmira.Command.NewLayer.h"
#include "commands/Velmira.LayerListItems.h"

#include <algorithm>
#include <cmath>

TNewLayerModel::TNewLayerModel(const TFormTexts& _, TNewLayerFormKind kind, int32_t layerCount, int32_t activeIndex)
    : FKind(kind), FActiveIndex(activeIndex) {
  // Three layers propose "Layer 4". The sum is made in 64 bits so that the largest count can't
  // overflow.
  if (layerCount >= 0) {
    const char* format = kind == TNewLayerFormKind::GroupLayer ? "Group %d" : "Layer %d";
    FName = TFormTexts::Fill(_(format), {QString::number(int64_t(layerCount) + 1)});
  }
}

void TNewLayerModel::SetBlendItem(int32_t item) {
  if (item >= 0 && item < BlendModeItems.size())
    FBlendItem = item;
}

void TNewLayerModel::SetOpacity(double value) {
  // NaN and infinities keep the former opacity; a clamp alone would let NaN through.
  if (std::isfinite(value))
    FOpacity = std::clamp(value, 0.0, 100.0);
}

void TNewLayerModel::SetColorItem(int32_t item) {
  // The custom item is itself a valid choice, hence the inclusive bound.
  if (item >= 0 && item <= LayerColorCustomItem)
    FColorItem = item;
}

TCommandParameterPtr TNewLayerModel::Parameter() const {
  const TLayerColor color = ItemIndexToLayerColor(FColorItem);
  const auto opacity = uint8_t(std::lround(FOpacity));
  const TZTKBlendMode mode = ItemIndexToBlendMode(FBlendItem);
  switch (FKind) {
  case TNewLayerFormKind::GroupLayer:
    // A group ignores the held opacity and blend item and passes fixed values.
    return std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Group, FName, 0, TZTKBlendMode::Custom, color);
  case TNewLayerFormKind::BackgroundToLayer:
    return std::make_shared<TBackgroundToLayerCommandParameter>(FActiveIndex, FName, opacity, mode, color);
  case TNewLayerFormKind::PixelLayer:
    break;
  }
  return std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Pixel, FName, opacity, mode, color);
}
