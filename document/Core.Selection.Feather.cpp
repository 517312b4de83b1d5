#include "document/Core.Selection.Feather.h"

#include "core/bitmap/Core.Bitmap.Blur.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"

int32_t TSelectionFeather::Margin(int32_t radius) { return CeilToInt32(float(radius) * 3.5f) / 2; }

bool TSelectionFeather::Feather(int32_t radius) {
  if (!FDocument.Selection().IsPresent()) return false;
  TZTKSelection& selection = FDocument.Data().Selection();
  TZTKUpdateBracket update(selection);
  FProgress.Init(100);
  const float m = float(Margin(radius));
  const TFloatRect& at = selection.Location();
  selection.ResizeMask({at.Left - m, at.Top - m, at.Right + m, at.Bottom + m});
  if (!selection.Mask().Empty())
    TBitmapBlur::Blur(selection.Mask(), float(radius), [this](uint8_t percent) { FProgress.SetPosition(percent); });
  selection.TrimMask();
  return true;
}
