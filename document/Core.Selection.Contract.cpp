#include "document/Core.Selection.Contract.h"

#include "core/bitmap/Core.Bitmap.Shrink.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"

#include <algorithm>

int32_t SelectionModifyRadius(int32_t amount) { return std::max(1, RoundToInt32(double(amount) / 2)); }

bool TSelectionContract::Contract(int32_t radius) {
  if (!FDocument.Selection().IsPresent()) return false;
  TZTKSelection& selection = FDocument.Data().Selection();
  TZTKUpdateBracket update(selection);
  FProgress.Init(100);
  if (!selection.Mask().Empty())
    TBitmapShrink::Shrink(selection.Mask(), SelectionModifyRadius(radius),
                          [this](uint8_t percent) { FProgress.SetPosition(percent); });
  selection.TrimMask();
  FDocument.Changes().Record(TDocumentChange::Selection);
  return true;
}
