/*
 * Packs a box's options into 16 bits and back, and tells which group a drag state belongs to.
 */
#include "tools/Velmira.Tools.Transform.Types.h"

namespace {

// LimitFPS is the last option, at position 8, so the mask is (1 << 9) - 1 = 511.
constexpr uint16_t TransformOptionsMask = (1u << (uint32_t(TTransformOverlayOption::LimitFPS) + 1)) - 1;

}  // namespace

uint16_t TransformOptionsBits(TTransformOverlayOptions options) { return uint16_t(options.Bits()); }

TTransformOverlayOptions TransformOptionsFromBits(uint16_t bits) {
  return TTransformOverlayOptions::FromBits(bits & TransformOptionsMask);
}

// Relies on SizeN to SizeNW being declared in one unbroken run.
bool IsTransformSizeState(TTransformOverlayDragState state) {
  return state >= TTransformOverlayDragState::SizeN && state <= TTransformOverlayDragState::SizeNW;
}

bool IsTransformCornerState(TTransformOverlayDragState state) {
  using S = TTransformOverlayDragState;
  return state == S::SizeNE || state == S::SizeSE || state == S::SizeSW || state == S::SizeNW;
}

bool IsTransformShearState(TTransformOverlayDragState state) {
  return state >= TTransformOverlayDragState::SheerN && state <= TTransformOverlayDragState::SheerW;
}
