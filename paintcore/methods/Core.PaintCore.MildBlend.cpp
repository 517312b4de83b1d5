/*
 * Takes the pixels under a dab from the undo data, since earlier dabs may already have changed the
 * layer; the returning form wraps the one that fills a caller's buffer.
 */
#include "paintcore/methods/Core.PaintCore.MildBlend.h"

#include "paintcore/Core.PaintCore.Undo.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

namespace PaintCoreMildBlend {

TPaintCoreBuffer StrokeStartPixels(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                   const TPaintCoreUndo* undo) {
  TPaintCoreBuffer before;
  StrokeStartPixels(mask, context, undo, before);
  return before;
}

void StrokeStartPixels(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, const TPaintCoreUndo* undo,
                       TPaintCoreBuffer& before) {
  // Emptied before the early return, so that a reused buffer does not keep the previous dab's
  // pixels.
  before.Clear();
  PaintCoreDabWalk::CheckMask(mask, context);
  if (context.Pixel().IsEmpty() || undo == nullptr) return;
  undo->ReadPixelData(context.Bounds(), before);
  // MergeBy takes the start pixel and the layer pixel as one type, so a buffer in another format
  // counts as empty.
  if (before.Format() != context.Pixel().Format()) before.Clear();
}

}  // namespace PaintCoreMildBlend
