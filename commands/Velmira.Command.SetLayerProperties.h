#pragma once
// Layer > Layer Properties: name, colour tag, position, opacity and blend mode of a layer, or
// name and colour tag of a group, whose layers take the same colour tag.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.LayerPropertyBase.h"
#include "document/Core.Layer.h"
#include "engine/base/ZTK.Types.h"
#include "engine/composite/ZTK.Composite.h"
#include "files/events/Core.Events.Types.h"

#include <QString>

#include <cstdint>

class TSetLayerPropertiesCommandParameter : public TCommandEventsItem {
public:
  TSetLayerPropertiesCommandParameter() = default;
  TSetLayerPropertiesCommandParameter(int32_t layerIndex, QString name, TLayerColor color, TPoint position,
                                      uint8_t opacity, TZTKBlendMode blendMode);
  TSetLayerPropertiesCommandParameter(const TPixelLayer& layer, QString name, TLayerColor color, TPoint position,
                                      uint8_t opacity, TZTKBlendMode blendMode);
  // Position (0, 0), opacity 100 and blend mode Blend: the values a group ignores.
  TSetLayerPropertiesCommandParameter(int32_t layerIndex, QString name, TLayerColor color);
  TSetLayerPropertiesCommandParameter(const TPixelLayer& layer, QString name, TLayerColor color);

  void SetDefaults() override { *this = TSetLayerPropertiesCommandParameter(); }
  // A blend mode outside the enumeration is kept, so that the command refuses it.
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex = -1;
  // Empty keeps the layer's name.
  QString Name;
  TEventsType Color = TEventsLayerColor::Create(TLayerColor::Default());
  // The new top-left corner of the layer.
  TEventsType Position = TEventsPoint::Create(TPoint{0, 0});
  uint8_t Opacity = 100;
  TZTKBlendMode BlendMode = TZTKBlendMode::Blend;
};

class TSetLayerPropertiesCommand : public TLayerPropertyCommandBase {
public:
  using TLayerPropertyCommandBase::TLayerPropertyCommandBase;

  // NotSupported for the background.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

void RegisterSetLayerPropertiesCommand();
