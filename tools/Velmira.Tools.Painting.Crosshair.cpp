/*
 * Keeps at most one overlay on the clone source's document: Show attaches it, Draw moves it and
 * Remove erases it. While FOverlay is null, Draw does nothing.
 */
#include "tools/Velmira.Tools.Painting.Crosshair.h"

#include "paintcore/facade/Core.PaintCore.h"

#include <utility>

TPaintingToolCrosshair::TPaintingToolCrosshair(std::shared_ptr<IDocuments> documents, TPaintCore& paintCore)
    : FPaintCore(paintCore), FDocuments(std::move(documents)) {}

TPaintingToolCrosshair::~TPaintingToolCrosshair() = default;

void TPaintingToolCrosshair::Show(int32_t documentID) {
  // Forgetting the last position lets the first Draw through even where the previous stroke ended.
  FLastUpdatePos = NoPosition;
  FOverlay.reset();
  if (!IsCrosshairEnabled())
    return;
  const auto document = FDocuments->Get(documentID);
  if (document && document->Data())
    FOverlay = TPaintingToolOverlays::Crosshair(*document->Data());
}

void TPaintingToolCrosshair::Draw(TPoint at) {
  if (!FOverlay || at == FLastUpdatePos)
    return;
  const TPoint source = FPaintCore.Clone().TranslateToSource(at.X, at.Y);
  // NoPosition in both coordinates means there is no source point to show.
  if (source != TPoint{TPaintCoreClone::NoPosition, TPaintCoreClone::NoPosition})
    FOverlay->Draw(FOverlay->ConvertPos(source), GetCrosshairSize(), true);
  FLastUpdatePos = at;
}

void TPaintingToolCrosshair::Remove() {
  if (FOverlay) {
    FOverlay->Clear(true);
    FOverlay.reset();
  }
  FLastUpdatePos = NoPosition;
}
