/*
 * Ties a method to one stroke at a time: PaintStart borrows the stroke's data, PaintStop lets go
 * of it, and both empty the two procedures.
 */
#include "paintcore/Core.PaintCore.BrushMethod.h"

void TPaintCoreBrushMethod::PaintStart(TPaintCorePaintData& paintData) {
  FPaintData = &paintData;
  // Cleared here too, so an override has to choose its procedures after calling this base version.
  FPaintProc = nullptr;
  FBandProc = nullptr;
}

void TPaintCoreBrushMethod::PaintStop() {
  FPaintData = nullptr;
  FPaintProc = nullptr;
  FBandProc = nullptr;
}

std::vector<TPaintCoreBrushCategory> TPaintCoreBrushMethod::Categories() const { return FCategories; }

void TPaintCoreBrushMethod::AddCategory(TPaintCoreCategory id, TPaintCoreRendererPaintProc paint,
                                        TPaintCoreRendererBandProc band) {
  FCategories.emplace_back(id, std::move(paint), std::move(band));
}
