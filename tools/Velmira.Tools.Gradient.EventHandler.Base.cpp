/*
 * These look-ups lead from a document ID to the document, its data and its active layer for the
 * gradient tool's sub-handlers. They start from the tool's document list on each call and keep
 * nothing.
 */
#include "tools/Velmira.Tools.Gradient.EventHandler.Base.h"

#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Base.Helper.h"

std::shared_ptr<IDocument> TGradientToolEventHandlerBase::GetDocument(int32_t documentID) const {
  return GetDocumentIntf(*FGradientTool.Documents(), documentID);
}

TDocumentData* TGradientToolEventHandlerBase::GetData(int32_t documentID) const {
  return GetDocumentData(*FGradientTool.Documents(), documentID);
}

TPixelLayer* TGradientToolEventHandlerBase::GetActiveLayer(int32_t documentID) const {
  TDocumentData* data = GetData(documentID);
  return data ? data->Layer().Active() : nullptr;
}

int32_t TGradientToolEventHandlerBase::GetActiveLayerIndex(int32_t documentID) const {
  TDocumentData* data = GetData(documentID);
  const TPixelLayer* layer = data ? data->Layer().Active() : nullptr;
  // A layer found here implies that data is set, so data needs no second test.
  return layer ? data->Layer().IndexOf(layer->ID()) : -1;
}

bool TGradientToolEventHandlerBase::HasPixelLayer(int32_t documentID) const {
  const TPixelLayer* layer = GetActiveLayer(documentID);
  // Without a document or an active layer the answer is false, not an error.
  return layer && layer->Style() == TLayerStyle::Pixel;
}
