/*
 * Looks documents up by ID through the move tool's document service, afresh on each call.
 */
#include "tools/move/Velmira.Tools.Move.EventHandler.Base.h"

#include "tools/Velmira.Tools.Base.Helper.h"

std::shared_ptr<IDocument> TMoveToolEventHandlerBase::GetDocument(int32_t documentID) const {
  return GetDocumentIntf(*FMoveTool.Documents(), documentID);
}

TDocumentData* TMoveToolEventHandlerBase::GetDocumentData(int32_t documentID) const {
  // The leading :: picks the free helper; the plain name would find this method instead.
  return ::GetDocumentData(*FMoveTool.Documents(), documentID);
}
