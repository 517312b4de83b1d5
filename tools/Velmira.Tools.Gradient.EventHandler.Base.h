#pragma once
// The base of the gradient tool's sub-handlers: the tool and the layer look-ups they share.

#include "tools/Velmira.Tools.Gradient.Base.h"

#include <cstdint>
#include <memory>

class TDocumentData;
class TPixelLayer;

class TGradientToolEventHandlerBase : public THandleEditSubHandler {
public:
  explicit TGradientToolEventHandlerBase(TGradientToolBase& gradientTool) : FGradientTool(gradientTool) {}

protected:
  // Null when the ID names no open document.
  std::shared_ptr<IDocument> GetDocument(int32_t documentID) const;
  TDocumentData* GetData(int32_t documentID) const;
  // The document's active layer; null without one.
  TPixelLayer* GetActiveLayer(int32_t documentID) const;
  // -1 without an active layer.
  int32_t GetActiveLayerIndex(int32_t documentID) const;
  // Whether the document's active layer is a pixel layer.
  bool HasPixelLayer(int32_t documentID) const;

  TGradientToolBase& FGradientTool;
};
