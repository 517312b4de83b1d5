#pragma once
// What the "Layer Properties" and "Layer Group Properties" dialogs show and hand on, without
// widgets: the layer's position in a unit at the document's resolution, its name, blend mode,
// opacity and tag colour. A blend mode without an item and a tag colour outside the list stay
// the layer's own until the user picks another item, so confirming untouched changes nothing.

#include "core/Velmira.MeasurementUnit.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "document/Core.Layer.h"
#include "engine/base/ZTK.Types.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QString>

#include <cstdint>

// The range of a position edit, in pixels.
inline constexpr int32_t LayerPositionLimit = 9999;

class TLayerPropertiesModel {
public:
  // The layer's values as the dialog opens; dpi is the document's (0 or less counts as 72), unit
  // the one of the DefaultUnit preference. A group hands on its name and colour only.
  TLayerPropertiesModel(TFormTexts texts, const TPixelLayer& layer, int32_t dpi, TMeasurementUnit unit);

  bool IsGroup() const { return FGroup; }
  int32_t Dpi() const { return FDpi; }
  TMeasurementUnit Unit() const { return FUnit; }
  // Both unit lists show this unit; the edits show the position again in it.
  void SetUnit(TMeasurementUnit unit) { FUnit = unit; }

  // The layer's pixel size in the unit the dialog opened with: "%d pixels" or "%.2f inches".
  const QString& WidthLabel() const { return FWidthLabel; }
  const QString& HeightLabel() const { return FHeightLabel; }

  TPoint Position() const { return FPosition; }
  // The value an edit shows for a coordinate in the current unit.
  double Shown(int32_t pixels) const;
  // The pixels a typed value stands for: rounded up for pixels, to the nearest for lengths,
  // within -LayerPositionLimit and LayerPositionLimit.
  int32_t Pixels(double shown) const;
  void SetXShown(double value) { FPosition.X = Pixels(value); }
  void SetYShown(double value) { FPosition.Y = Pixels(value); }
  // The edits' range in the current unit.
  double Minimum() const { return Shown(-LayerPositionLimit); }
  double Maximum() const { return Shown(LayerPositionLimit); }

  const QString& Name() const { return FName; }
  void SetName(const QString& value) { FName = value; }
  // The blend list's item: -1 (no selection) for a mode without an item.
  int32_t BlendItem() const { return FBlendItem; }
  void SetBlendItem(int32_t item);
  int32_t Opacity() const { return FOpacity; }
  void SetOpacity(int32_t value);
  int32_t ColorItem() const { return FColorItem; }
  void SetColorItem(int32_t item);

  // The mode and colour handed on: the layer's own until another item was picked.
  TZTKBlendMode BlendMode() const;
  TLayerColor Color() const;
  TCommandParameterPtr Parameter() const;

private:
  TFormTexts _;
  int32_t FLayerIndex;
  bool FGroup;
  int32_t FDpi;
  TMeasurementUnit FUnit;
  QString FWidthLabel;
  QString FHeightLabel;
  TPoint FPosition;
  QString FName;
  TZTKBlendMode FLayerMode;
  int32_t FBlendItem;
  bool FBlendPicked = false;
  int32_t FOpacity;
  TLayerColor FLayerColor;
  int32_t FColorItem;
  bool FColorPicked = false;
};
