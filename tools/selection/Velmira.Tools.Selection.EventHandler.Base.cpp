/*
 * Both lookups go through the tool's document list afresh on each call, so this base keeps neither
 * a document nor its data between events.
 */
#include "tools/selection/Velmira.Tools.Selection.EventHandler.Base.h"

#include "tools/Velmira.Tools.Base.Helper.h"

std::shared_ptr<IDocument> TSelectionToolEventHandlerBase::Document(int32_t documentID) const {
  return GetDocumentIntf(*FSelectionTool.Documents(), documentID);
}

TDocumentData* TSelectionToolEventHandlerBase::DocumentData(int32_t documentID) const {
  return GetDocumentData(*FSelectionTool.Documents(), documentID);
}
