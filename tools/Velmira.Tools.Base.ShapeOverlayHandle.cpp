/*
 * Keeps the installed factory in a function-local static, which SetFactory replaces and Create
 * calls.
 */
#include "tools/Velmira.Tools.Base.ShapeOverlayHandle.h"

#include <utility>

namespace {

// Built on first use, so a SetFactory call during static initialisation already finds it
// constructed.
TToolShapeOverlayFactory& Factory() {
  static TToolShapeOverlayFactory factory;
  return factory;
}

}  // namespace

void TToolShapeOverlays::SetFactory(TToolShapeOverlayFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<IToolShapeOverlay> TToolShapeOverlays::Create(TDocumentData& document) {
  const TToolShapeOverlayFactory& factory = Factory();
  return factory ? factory(document) : nullptr;
}
