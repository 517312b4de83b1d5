/*
 * Creates a document's parts and keeps the basic values that describe the image. Both constructors
 * build every part first, and later size changes pass through Adjust, which also informs the grid.
 * Setters store before they fire, so handlers see the new state.
 */
#include "engine/ZTK.Document.h"

#include "engine/ZTK.BitmapLayer.h"

TZTKDocument::TZTKDocument(TDocumentData* owner) : FOwner(owner) {
  FLayers = std::make_unique<TZTKLayerCollection>(this);
  FGuides = std::make_unique<TZTKGuidesCollection>();
  FSelection = std::make_unique<TZTKSelection>(this);
  FGrid = std::make_unique<TZTKGrid>();
  FImpasto = std::make_unique<TZTKImpasto>();
}

TZTKDocument::TZTKDocument(TDocumentData* owner, int32_t width, int32_t height, int32_t dpi, TZTKColorMode mode)
    : TZTKDocument(owner) {
  // The parts already exist here, which Adjust needs for the grid. No handler can be attached yet,
  // so OnAdjust does not fire.
  Adjust(width, height, dpi, mode);
}

TZTKDocument::~TZTKDocument() {
  // Releases the parts in the reverse of the order in which the constructor made them.
  FImpasto.reset();
  FGrid.reset();
  FSelection.reset();
  FGuides.reset();
  FLayers.reset();
}

void TZTKDocument::Adjust(int32_t width, int32_t height, int32_t dpi, TZTKColorMode mode) {
  if (width == FWidth && height == FHeight && dpi == FDPI && mode == FColorMode) {
    return;
  }
  FWidth = width;
  FHeight = height;
  FDPI = dpi;
  FColorMode = mode;
  // Done before the event, so handlers find the vanishing points already limited to the new size.
  FGrid->SetDocumentSize(width, height);
  if (OnAdjust) {
    OnAdjust(*this);
  }
}

bool TZTKDocument::Valid() const {
  return FWidth > 0 && FHeight > 0 && FDPI > 0 && FColorMode != TZTKColorMode::None;
}

bool TZTKDocument::Empty() const {
  return !Valid() || FLayers->Count() == 0;
}

bool TZTKDocument::HasImpasto() const {
  for (int32_t i = 0; i < FLayers->Count(); ++i) {
    const auto* layer = dynamic_cast<const TZTKBitmapLayer*>(FLayers->Items(i));
    if (layer != nullptr && layer->HasImpasto()) {
      return true;
    }
  }
  return false;
}

void TZTKDocument::SetActiveLayer(int32_t value) {
  const int32_t old = FActiveLayer;
  FActiveLayer = value;
  if (OnActiveLayerChanged) {
    OnActiveLayerChanged(*this, old, value);
  }
}

TZTKColorFormat TZTKDocument::AdjustColorFormat(TZTKColorMode mode, TZTKColorFormat format) {
  using F = TZTKColorFormat;
  if (mode == TZTKColorMode::None) {
    return F::None;
  }
  // Only RGB16 selects the wide formats: Gray8 becomes Gray16 there, while RGBA16 under RGB8
  // becomes RGBA8.
  const bool wide = mode == TZTKColorMode::RGB16;
  switch (format) {
    case F::Gray8:
    case F::Gray16: return wide ? F::Gray16 : F::Gray8;
    case F::RGB8:
    case F::RGB16: return wide ? F::RGB16 : F::RGB8;
    case F::RGBA8:
    case F::RGBA16: return wide ? F::RGBA16 : F::RGBA8;
    case F::Impasto8:
    case F::Impasto16: return wide ? F::Impasto16 : F::Impasto8;
    default: return F::None;
  }
}
