#include "paintcore/methods/Core.PaintCore.MildBlend.h"

#include "paintcore/Core.PaintCore.Undo.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

namespace PaintCoreMildBlend {

TPaintCoreBuffer StrokeStartPixels(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                   const TPaintCoreUndo* undo) {
  PaintCoreDabWalk::CheckMask(mask, context);
  if (context.Pixel().IsEmpty() || undo == nullptr) return {};
  TPaintCoreBuffer before = undo->ReadPixelData(context.Bounds());
  if (before.Format() != context.Pixel().Format()) return {};
  return before;
}

}  // namespace PaintCoreMildBlend
