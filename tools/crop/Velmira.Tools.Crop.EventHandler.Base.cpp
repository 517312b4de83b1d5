/*
 * Looks documents up by ID among the tool's documents and passes the result on, null included,
 * when the selection's outline is hidden or shown.
 */
#include "tools/crop/Velmira.Tools.Crop.EventHandler.Base.h"

#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Helpers.h"

std::shared_ptr<IDocument> TCropToolEventHandlerBase::GetDocument(int32_t documentID) const {
  return GetDocumentIntf(*FCropTool.Documents(), documentID);
}

void TCropToolEventHandlerBase::SetOutlineVisible(int32_t documentID, bool visible) const {
  SetSelectionMarchingAnts(GetDocument(documentID).get(), visible, TZTKSelectionAddMode::Normal);
}
