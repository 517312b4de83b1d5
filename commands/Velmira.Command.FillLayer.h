#pragma once
// Edit > Fill: a pixel layer's selected area, or the whole layer without a selection, filled
// with a colour or a gradient of the library at an opacity, as one undo step.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.LayerContentBase.h"
#include "core/Core.Container.h"

#include <QByteArray>
#include <QUuid>

#include <cstdint>
#include <memory>

class TPixelLayer;

enum class TFillLayerKind : uint8_t { Color, Gradient };

class TFillLayerCommandParameter : public TCommandEventsItem {
public:
  TFillLayerCommandParameter() = default;
  TFillLayerCommandParameter(int32_t layerIndex, TFillLayerKind kind, TColorRGB8 color1, TColorRGB8 color2,
                             const QUuid& gradient, uint8_t opacity, bool preserveOpacity, bool impasto);
  // A colour fill of the layer.
  TFillLayerCommandParameter(const TPixelLayer& layer, TColorRGB8 color, uint8_t opacity, bool preserveOpacity,
                             bool impasto);
  // A gradient fill of the layer from the start to the stop colour.
  TFillLayerCommandParameter(const TPixelLayer& layer, const QUuid& gradient, TColorRGB8 startColor,
                             TColorRGB8 stopColor, uint8_t opacity, bool preserveOpacity, bool impasto);

  void SetDefaults() override { *this = TFillLayerCommandParameter(); }
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex = -1;
  TFillLayerKind Kind = TFillLayerKind::Color;
  // Recorded RGB8 colours; a gradient runs from Color1 to Color2.
  QByteArray Color1 = BlackColor();
  QByteArray Color2 = BlackColor();
  QByteArray Gradient = EmptyGradient();
  // Percent; a recording's larger value counts as 100.
  uint8_t Opacity = 100;
  bool PreserveOpacity = false;
  bool Impasto = false;

private:
  static QByteArray BlackColor();
  static QByteArray EmptyGradient();
};

class TFillLayerCommand : public TLayerContentCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress, IPaintPresets>;
  TFillLayerCommand(std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check,
                    std::shared_ptr<IProgress> progress, std::shared_ptr<IPaintPresets> presets);

  // InvalidParameter also for a layer index naming no layer, an unknown kind and a gradient the
  // library lacks; NotSupported for a layer that is not a pixel layer.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

  // The filler's opacity (0..255) of a percentage; above 100 counts as 100.
  static uint8_t FillerOpacity(uint8_t percent);

private:
  std::shared_ptr<IPaintPresets> FPresets;
};

void RegisterFillLayerCommand();
