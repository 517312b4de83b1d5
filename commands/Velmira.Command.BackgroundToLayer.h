#pragma once
// Layer > Background to Layer: the background becomes a normal layer with an alpha channel.

#include "commands/Velmira.Command.LayerConversionBase.h"
#include "document/Core.Layer.h"
#include "engine/composite/ZTK.Composite.h"
#include "files/events/Core.Events.Types.h"

class TBackgroundToLayerCommandParameter : public TLayerIndexParameter {
public:
  TBackgroundToLayerCommandParameter() = default;
  TBackgroundToLayerCommandParameter(int32_t layerIndex, QString name, uint8_t opacity, TZTKBlendMode blendMode,
                                     TLayerColor color);
  // The document's active layer; -1 without a document.
  TBackgroundToLayerCommandParameter(const std::shared_ptr<IDocument>& document, QString name, uint8_t opacity,
                                     TZTKBlendMode blendMode, TLayerColor color);

  void SetDefaults() override { *this = TBackgroundToLayerCommandParameter(); }
  // A blend mode outside the enumeration is kept, so that the command refuses it.
  const TEventsPropertyList& Properties() const override;

  // The new layer's settings.
  QString Name;
  uint8_t Opacity = 100;
  TZTKBlendMode BlendMode = TZTKBlendMode::Blend;
  TEventsType Color = TEventsLayerColor::Create(TLayerColor::Default());
};

class TBackgroundToLayerCommand : public TLayerConversionCommandBase {
public:
  using TLayerConversionCommandBase::TLayerConversionCommandBase;

  // NotSupported unless the layer is the background.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;

protected:
  bool Accepts(const TPixelLayer& layer) const override;
  QString Caption() const override { return QStringLiteral("Convert background"); }
  void Convert(TDocumentData& document, const TLayerIndexParameter& parameter) override;
};

void RegisterBackgroundToLayerCommand();
