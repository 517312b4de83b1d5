/*
 * Keeps an overlay in step with the current document and style: a change of either clears the old
 * overlay from the view, frees it and tries to make a new one. Draw, Hide and Rebuild do nothing
 * for another document or without an overlay. Draw remembers its last position to skip repeated
 * draws, so whatever hides or replaces the overlay must reset that position.
 */
#include "tools/Velmira.Tools.Painting.Outline.h"

#include <utility>

TPaintingToolOutline::TPaintingToolOutline(std::shared_ptr<IDocuments> documents, TPaintCore& paintCore,
                                           TPaintingToolOutlineSettings settings, TPaintingToolOutlineKinds kinds)
    : FDocuments(std::move(documents)), FPaintCore(paintCore), FSettings(std::move(settings)), FKinds(kinds) {}

TPaintingToolOutline::~TPaintingToolOutline() = default;

void TPaintingToolOutline::CreateOverlay() {
  FOverlay.reset();
  const std::optional<TPaintingToolOutlineKind> kind = FKinds[std::size_t(FStyle)];
  const auto document = FDocuments->Get(FDocumentID);
  // A style without a kind, or a document that is not found or has no data, leaves FOverlay null;
  // FDocumentID stays set, so a later style change tries again.
  if (kind && document && document->Data())
    FOverlay = TPaintingToolOverlays::Outline(*document->Data(), *kind, FPaintCore, FSettings);
}

void TPaintingToolOutline::SetStyle(TPaintingToolOutlineStyle value) {
  if (value == FStyle)
    return;
  FStyle = value;
  FreeOverlay();
  FLastUpdatePos = NoPosition;
  if (FDocumentID != NoDocumentID)
    CreateOverlay();
}

void TPaintingToolOutline::Show(int32_t documentID) {
  if (documentID == FDocumentID)
    return;
  FLastUpdatePos = NoPosition;
  FreeOverlay();
  FDocumentID = documentID;
  CreateOverlay();
}

void TPaintingToolOutline::Draw(int32_t documentID, TPoint viewportPos) {
  if (documentID != FDocumentID || !FOverlay || viewportPos == FLastUpdatePos)
    return;
  FOverlay->Draw(viewportPos.X, viewportPos.Y, true);
  FLastUpdatePos = viewportPos;
}

void TPaintingToolOutline::Hide(int32_t documentID) {
  if (documentID != FDocumentID || !FOverlay)
    return;
  FOverlay->Clear(true);
  // Without this reset, a Draw at the spot where the outline was hidden would be skipped as a
  // repeat.
  FLastUpdatePos = NoPosition;
}

void TPaintingToolOutline::Rebuild(int32_t documentID) {
  if (documentID == FDocumentID && FOverlay)
    FOverlay->Invalidate();
}

void TPaintingToolOutline::FreeOverlay() {
  if (!FOverlay)
    return;
  FOverlay->Clear(true);
  FOverlay.reset();
}

void TPaintingToolOutline::Remove() {
  // Runs first because it needs the document ID and the overlay that the next lines drop.
  Hide();
  FOverlay.reset();
  FDocumentID = NoDocumentID;
  FLastUpdatePos = NoPosition;
}
