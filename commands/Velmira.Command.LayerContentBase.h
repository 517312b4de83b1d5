#pragma once
// The base of the commands that rewrite one layer's pixels in place (clear, fill, gradient
// map): the layer they work on, the estimate of its selected area, the colours and gradients
// their parameters record, and the run of the change as one undoable step inside the engine
// document's update bracket.

#include "commands/Velmira.Command.DocumentBase.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "document/gradient/Core.Gradient.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class TPixelLayer;

class TLayerContentCommandBase : public TDocumentCommandBase {
protected:
  using TDocumentCommandBase::TDocumentCommandBase;

  // CanExecute's first checks: InvalidParameter without document data or for a layer index
  // naming no layer, NotSupported for a layer that is not a pixel layer; Ok keeps the document
  // and the layer in the fields.
  TCanExecuteResult CheckLayer(const std::shared_ptr<IDocument>& document, int32_t layerIndex);
  // The change of the layer at layerIndex: the records push makes, then work. False, nothing
  // changed, when the document or the layer is gone; raises for a layer that is not a pixel
  // layer. True once the work ran.
  bool RunOnLayer(const std::shared_ptr<IDocument>& document, int32_t layerIndex, const QString& caption,
                  const std::function<void(THistoryItem&, const TPixelLayer&)>& push,
                  const std::function<void(TPixelLayer&)>& work);
  // Whether the selected area of the checked layer at bytesPerPixel fits in virtual memory.
  bool IsSelectedAreaMemoryOk(int32_t bytesPerPixel);

  int32_t FLayerIndex = -1;
  TPixelLayer* FLayer = nullptr;
};

// What a rewrite of a layer changes, in this order: LayerArrangement, ActiveLayer,
// LayerProperties and PixelLayerData.
void PushLayerRewrite(THistoryItem& item, const TDocumentData& document, const TPixelLayer& layer);

// The live selection's place on the layer, clipped to it and rounded; the whole layer without a
// selection.
int64_t SelectedAreaBytes(const TDocumentData& document, const TPixelLayer& layer, int32_t bytesPerPixel);

// A recorded RGB8 colour (black when damaged) as an opaque 16-bit colour.
TColorRGBA16 RecordedColor16(const QByteArray& recorded);

// The gradient library's gradient under a recorded identifier; none for an unknown or damaged
// identifier or without a library.
std::optional<TGradientData> RecordedGradient(IPaintPresets& presets, const QByteArray& recorded);
