/*
 * Shows the mirror axes of one document at a time through an overlay that is rebuilt rather than
 * adjusted when the document or mode changes. Activate picks the document, Invalidate replaces its
 * overlay, and both Update methods change only an overlay that exists.
 */
#include "tools/Velmira.Tools.Brush.Mirror.h"

#include "document/Core.DocumentData.h"

#include <utility>

TPoint BrushToolMirrorCenter(TDocumentData& document, bool initialize) {
  auto& settings = document.ToolSettings();
  if (settings.Contents().Contains(TDocumentDataToolSettingsContent::BrushMirror))
    return settings.BrushMirrorCenter();
  // Integer division rounds down: 101 by 60 gives (50, 30).
  const TPoint middle{document.Width() / 2, document.Height() / 2};
  if (initialize)
    settings.SetBrushMirrorCenter(middle);
  return middle;
}

TBrushToolMirror::TBrushToolMirror(std::shared_ptr<IDocuments> documents, const TBrushToolSettings& settings,
                                   const TBrushToolPreferences& preferences)
    : FDocuments(std::move(documents)), FSettings(settings), FPreferences(preferences) {}

TBrushToolMirror::~TBrushToolMirror() = default;

TColorRGBA8 TBrushToolMirror::Color() const {
  const TColorRGB8 color = FPreferences.MirrorColor();
  return {color.B, color.G, color.R, 255};
}

void TBrushToolMirror::Activate() { Activate(::DocumentID(FDocuments->GetActive())); }

void TBrushToolMirror::Activate(int32_t documentID) {
  // Activating the current document again changes nothing; a new mode is picked up through
  // Invalidate.
  if (documentID == FDocumentID)
    return;
  // Has to precede Invalidate, which ignores any document but the current one.
  FDocumentID = documentID;
  Invalidate(documentID);
}

void TBrushToolMirror::Deactivate() {
  RemoveOverlay();
  // Forgetting the document lets a later Activate with the same number build the overlay again.
  FDocumentID = NoDocumentID;
}

void TBrushToolMirror::Invalidate() { Invalidate(FDocumentID); }

void TBrushToolMirror::Invalidate(int32_t documentID) {
  if (documentID != FDocumentID)
    return;
  // Removed before the checks, so Off or a document without data leaves no old axes behind.
  RemoveOverlay();
  const TBrushToolMirrorMode mode = FSettings.GetMirrorMode();
  const auto document = FDocuments->Get(documentID);
  if (mode == TBrushToolMirrorMode::Off || !document || !document->Data())
    return;
  FOverlay = TPaintingToolOverlays::Mirror(*document->Data());
  if (!FOverlay)
    return;
  // Passing false means that merely showing the axes does not store a centre in the document.
  FOverlay->Initialize(mode, BrushToolMirrorCenter(*document->Data(), false), Color());
  FOverlay->Repaint();
}

void TBrushToolMirror::Update() {
  if (FOverlay)
    FOverlay->SetColor(Color());
}

void TBrushToolMirror::Update(TPoint center) {
  if (FOverlay)
    FOverlay->SetCenter(center);
}

void TBrushToolMirror::RemoveOverlay() {
  if (!FOverlay)
    return;
  FOverlay->Clear();
  FOverlay.reset();
}
