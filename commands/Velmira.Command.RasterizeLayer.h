#pragma once
// Layer > Rasterize: a text layer becomes a pixel layer with the pixels it shows.

#include "commands/Velmira.Command.LayerConversionBase.h"

class TRasterizeLayerCommandParameter : public TLayerIndexParameter {
public:
  using TLayerIndexParameter::TLayerIndexParameter;
};

class TRasterizeLayerCommand : public TLayerConversionCommandBase {
public:
  using TLayerConversionCommandBase::TLayerConversionCommandBase;

  // NotSupported for layers that are not text layers; no memory check.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;

protected:
  bool Accepts(const TPixelLayer& layer) const override;
  QString Caption() const override { return QStringLiteral("Rasterize layer"); }
  // The text's data; the pixels stay as they are, unless an empty text's bitmap is about to
  // grow to the document's size.
  void Record(THistoryItem& item, const TDocumentData& document, const TPixelLayer& layer) const override;
  // An empty text leaves no pixels: the layer then covers the document, transparent.
  void Convert(TDocumentData& document, const TLayerIndexParameter& parameter) override;
};

void RegisterRasterizeLayerCommand();
