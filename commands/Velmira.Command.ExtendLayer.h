#pragma once
// Layer > Extend Layer: a pixel layer's bitmap grows to cover the whole document.

#include "commands/Velmira.Command.LayerConversionBase.h"

class TExtendLayerCommandParameter : public TLayerIndexParameter {
public:
  using TLayerIndexParameter::TLayerIndexParameter;
};

class TExtendLayerCommand : public TLayerConversionCommandBase {
public:
  using TLayerConversionCommandBase::TLayerConversionCommandBase;

  // NotSupported for the background and layers that are not pixel layers.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;

protected:
  bool Accepts(const TPixelLayer& layer) const override;
  QString Caption() const override { return QStringLiteral("Expand layer"); }
  void Convert(TDocumentData& document, const TLayerIndexParameter& parameter) override;
};

void RegisterExtendLayerCommand();
