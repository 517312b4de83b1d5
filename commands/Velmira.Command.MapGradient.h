#pragma once
// Image > Adjustments > Gradient Map: a pixel layer's colours replaced, by their luminance, by
// a library gradient's colours between a start and a stop colour, as one undo step.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.LayerContentBase.h"
#include "core/Core.Container.h"

#include <QByteArray>
#include <QUuid>

#include <cstdint>
#include <memory>

class TPixelLayer;

class TMapGradientCommandParameter : public TCommandEventsItem {
public:
  TMapGradientCommandParameter() = default;
  TMapGradientCommandParameter(int32_t layerIndex, const QUuid& gradient, TColorRGB8 startColor, TColorRGB8 stopColor);
  TMapGradientCommandParameter(const TPixelLayer& layer, const QUuid& gradient, TColorRGB8 startColor,
                               TColorRGB8 stopColor);

  void SetDefaults() override { *this = TMapGradientCommandParameter(-1, QUuid(), {0, 0, 0}, {0, 0, 0}); }
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex = -1;
  QByteArray Gradient;
  // Recorded RGB8 colours.
  QByteArray StartColor;
  QByteArray StopColor;
};

class TMapGradientCommand : public TLayerContentCommandBase {
public:
  using Inject = TInject<ILocalization, IProgress, IPaintPresets, ICheck>;
  TMapGradientCommand(std::shared_ptr<ILocalization> localization, std::shared_ptr<IProgress> progress,
                      std::shared_ptr<IPaintPresets> presets, std::shared_ptr<ICheck> check);

  // InvalidParameter also for a layer index naming no layer and a gradient the library lacks;
  // NotSupported for a layer that is not a pixel layer.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<IPaintPresets> FPresets;
};

void RegisterMapGradientCommand();
