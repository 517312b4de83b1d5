#pragma once
// Layer > Layer to Background: the bottom layer becomes the background, flattened onto a fill
// colour.

#include "commands/Velmira.Command.LayerConversionBase.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "files/events/Core.Events.Types.h"

class TLayerToBackgroundCommandParameter : public TLayerIndexParameter {
public:
  TLayerToBackgroundCommandParameter() = default;
  TLayerToBackgroundCommandParameter(int32_t layerIndex, TColorRGB8 fillColor)
      : TLayerIndexParameter(layerIndex), FillColor(TEventsColorRGB8::Create(fillColor)) {}
  // The document's active layer; without a document -1 and white, whatever the colour given.
  TLayerToBackgroundCommandParameter(const std::shared_ptr<IDocument>& document, TColorRGB8 fillColor);

  void SetDefaults() override { *this = TLayerToBackgroundCommandParameter(); }
  const TEventsPropertyList& Properties() const override;

  // The colour under transparent pixels.
  TEventsType FillColor = TEventsColorRGB8::Create(TColorRGB8{255, 255, 255});
};

class TLayerToBackgroundCommand : public TLayerConversionCommandBase {
public:
  using TLayerConversionCommandBase::TLayerConversionCommandBase;

  // InvalidParameter for any index but 0; NotSupported unless the layer is a pixel layer that
  // covers exactly the document.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;

protected:
  bool Accepts(const TPixelLayer& layer) const override;
  QString Caption() const override { return QStringLiteral("Convert layer"); }
  void Convert(TDocumentData& document, const TLayerIndexParameter& parameter) override;
};

void RegisterLayerToBackgroundCommand();
