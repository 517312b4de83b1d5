#include "tools/selection/Velmira.Tools.Selection.CreateOverlayHandle.h"

#include <utility>

namespace {

TSelectionToolCreateOverlayFactory& Factory() {
  static TSelectionToolCreateOverlayFactory factory;
  return factory;
}

}  // namespace

void TSelectionToolCreateOverlays::SetFactory(TSelectionToolCreateOverlayFactory factory) {
  Factory() = std::move(factory);
}

std::unique_ptr<ISelectionToolCreateOverlay> TSelectionToolCreateOverlays::Create(TDocumentData& document) {
  const TSelectionToolCreateOverlayFactory& factory = Factory();
  return factory ? factory(document) : nullptr;
}
