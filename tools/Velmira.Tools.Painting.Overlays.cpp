/*
 * Passes each request for an overlay to the factory installed for it, so the tools need no
 * knowledge of the view that implements the overlays. The factories sit in one shared set that
 * SetFactories replaces as a whole.
 */
#include "tools/Velmira.Tools.Painting.Overlays.h"

#include <utility>

namespace {

TPaintingToolOverlayFactories& Factories() {
  // Created on the first call, so it is ready however early the factories are installed.
  static TPaintingToolOverlayFactories factories;
  return factories;
}

}  // namespace

void TPaintingToolOverlays::SetFactories(TPaintingToolOverlayFactories factories) {
  Factories() = std::move(factories);
}

std::unique_ptr<IPaintingToolOutlineOverlay> TPaintingToolOverlays::Outline(TDocumentData& document,
                                                                           TPaintingToolOutlineKind kind,
                                                                           TPaintCore& paintCore,
                                                                           TPaintingToolOutlineSettings settings) {
  const auto& factory = Factories().Outline;
  // Calling an empty std::function would throw, so a missing factory gives a null handle instead,
  // which callers have to test for.
  return factory ? factory(document, kind, paintCore, std::move(settings)) : nullptr;
}

std::unique_ptr<IPaintingToolCrosshairOverlay> TPaintingToolOverlays::Crosshair(TDocumentData& document) {
  const auto& factory = Factories().Crosshair;
  return factory ? factory(document) : nullptr;
}

std::unique_ptr<IBrushToolMirrorOverlay> TPaintingToolOverlays::Mirror(TDocumentData& document) {
  const auto& factory = Factories().Mirror;
  return factory ? factory(document) : nullptr;
}
