/*
 * Base for drag handlers: decides whether a document can be painted and manages the one overlay a
 * drag draws on. Derived handlers pair CreateOverlay with RemoveOverlay.
 */
#include "tools/Velmira.Tools.Painting.EventHandler.h"

#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"

bool TPaintingToolEventHandlerBase::CanPaint(int32_t documentID) const {
  const TDocumentData* document = FindDocumentData(documentID);
  if (!document)
    return true;
  const TPixelLayer* layer = document->Layer().Active();
  return layer && layer->Style() == TLayerStyle::Pixel && layer->Visible();
}

TDocumentData* TPaintingToolEventHandlerBase::FindDocumentData(int32_t documentID) const {
  const auto document = FDocuments.Get(documentID);
  return document ? document->Data() : nullptr;
}

void TPaintingToolEventHandlerBase::CreateOverlay(int32_t documentID) {
  // The old overlay is erased before a new one is attached. An empty factory leaves FOverlay null,
  // so users of it must test the pointer.
  RemoveOverlay();
  if (FOverlays)
    FOverlay = FOverlays(documentID);
}

void TPaintingToolEventHandlerBase::RemoveOverlay() {
  if (!FOverlay)
    return;
  // Clear and Repaint need the overlay alive, so the reset comes last.
  FOverlay->Clear();
  FOverlay->Repaint();
  FOverlay.reset();
}

TCustomCursor TPaintingToolEventHandlerBase::PaintCursor(TPaintingToolCursor preference, TCustomCursor toolCursor) {
  switch (preference) {
  case TPaintingToolCursor::Pixel:
    return TCustomCursor::PaintingPixel;
  case TPaintingToolCursor::Arrow:
    return TCustomCursor::Arrow;
  case TPaintingToolCursor::Default:
    break;
  }
  return toolCursor;
}
