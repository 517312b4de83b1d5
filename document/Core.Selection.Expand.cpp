#include "document/Core.Selection.Expand.h"

#include "core/bitmap/Core.Bitmap.Grow.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Selection.Contract.h"
#include "engine/ZTK.UpdateBracket.h"

bool TSelectionExpand::Expand(int32_t radius) {
  if (!FDocument.Selection().IsPresent()) return false;
  TZTKSelection& selection = FDocument.Data().Selection();
  TZTKUpdateBracket update(selection);
  FProgress.Init(100);
  const int32_t r = SelectionModifyRadius(radius);
  const TFloatRect& at = selection.Location();
  selection.ResizeMask({at.Left - r, at.Top - r, at.Right + r, at.Bottom + r});
  if (!selection.Mask().Empty())
    TBitmapGrow::Grow(selection.Mask(), r, [this](uint8_t percent) { FProgress.SetPosition(percent); });
  selection.TrimMask();
  FDocument.Changes().Record(TDocumentChange::Selection);
  return true;
}
