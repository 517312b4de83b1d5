/*
 * Holds the dialog's edits next to the layer's own values. The position is kept in pixels, and
 * Shown and Pixels convert it to and from the current unit, so changing the unit does not touch
 * it. Two flags record whether a blend mode or colour was picked, which BlendMode and Color
 * consult when Parameter gathers the result.
 */
#include "ui/dialogs/models/LayerPropertiesFormUnit.Model.h"

#include "commands/Velmira.Command.SetLayerProperties.h"
#include "commands/Velmira.LayerListItems.h"
#include "ui/dialogs/models/Velmira.LengthEdit.h"

#include <algorithm>
#include <cmath>

// The labels read the member _, not the moved-from texts, and the mended FDpi; both work because
// those members are declared before the labels.
TLayerPropertiesModel::TLayerPropertiesModel(TFormTexts texts, const TPixelLayer& layer, int32_t dpi,
                                             TMeasurementUnit unit)
    : _(std::move(texts)), FLayerIndex(layer.Index()), FGroup(layer.Style() == TLayerStyle::Group),
      FDpi(dpi <= 0 ? 72 : dpi), FUnit(unit),
      FWidthLabel(TLengthEdit::SizeLabel(layer.Pixel().Width(), FDpi, unit, _)),
      FHeightLabel(TLengthEdit::SizeLabel(layer.Pixel().Height(), FDpi, unit, _)),
      FPosition{int32_t(std::lround(layer.Location().Left)), int32_t(std::lround(layer.Location().Top))},
      FName(layer.Name()), FLayerMode(layer.BlendMode()), FBlendItem(BlendModeToItemIndex(layer.BlendMode())),
      FOpacity(layer.Opacity()), FLayerColor(layer.Color()), FColorItem(LayerColorToItemIndex(layer.Color())) {}

double TLayerPropertiesModel::Shown(int32_t pixels) const { return TLengthEdit::Shown(pixels, FDpi, FUnit); }

int32_t TLayerPropertiesModel::Pixels(double shown) const {
  // NaN and infinity count as 0.
  if (!std::isfinite(shown))
    return 0;
  // The limit is applied before the narrowing to float and the conversion, so a huge typed number
  // cannot overflow; the second clamp catches what rounding adds.
  const double limit = Shown(LayerPositionLimit);
  const int32_t pixels = MeasurementToPixels(FUnit, float(std::clamp(shown, -limit, limit)), FDpi);
  return std::clamp(pixels, -LayerPositionLimit, LayerPositionLimit);
}

void TLayerPropertiesModel::SetBlendItem(int32_t item) {
  // A rejected item does not count as picked.
  if (item < 0 || item >= BlendModeItems.size())
    return;
  FBlendItem = item;
  FBlendPicked = true;
}

void TLayerPropertiesModel::SetOpacity(int32_t value) { FOpacity = std::clamp(value, 0, 100); }

void TLayerPropertiesModel::SetColorItem(int32_t item) {
  // The custom item is itself valid, hence > and not >=.
  if (item < 0 || item > LayerColorCustomItem)
    return;
  FColorItem = item;
  FColorPicked = true;
}

TZTKBlendMode TLayerPropertiesModel::BlendMode() const {
  return FBlendPicked ? ItemIndexToBlendMode(FBlendItem) : FLayerMode;
}

TLayerColor TLayerPropertiesModel::Color() const {
  // "Custom" names the layer's own colour outside the list: picking it keeps that colour.
  if (!FColorPicked || FColorItem == LayerColorCustomItem)
    return FLayerColor;
  return ItemIndexToLayerColor(FColorItem);
}

TCommandParameterPtr TLayerPropertiesModel::Parameter() const {
  // A group uses the shorter constructor, without position, opacity or blend mode.
  if (FGroup)
    return std::make_shared<TSetLayerPropertiesCommandParameter>(FLayerIndex, FName, Color());
  return std::make_shared<TSetLayerPropertiesCommandParameter>(FLayerIndex, FName, Color(), FPosition,
                                                               uint8_t(FOpacity), BlendMode());
}
