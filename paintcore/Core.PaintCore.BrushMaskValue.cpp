/*
 * Chooses the getter that Get calls without a null check, so Initialize must run first.
 */
#include "paintcore/Core.PaintCore.BrushMaskValue.h"

void TPaintCoreBrushMaskValue::Initialize(TZTKColorMode mode, bool hasSelection) {
  using enum TPaintCoreSelectionDepth;
  // Any other mode ignores the selection.
  if (hasSelection && mode == TZTKColorMode::RGB8) FGetProc = &PaintCoreMaskValue::Get<Bits8>;
  else if (hasSelection && mode == TZTKColorMode::RGB16) FGetProc = &PaintCoreMaskValue::Get<Bits16>;
  else FGetProc = &PaintCoreMaskValue::Get<None>;
}
