/*
 * Writes the live selection into a saved item, either a new one or one that already holds a mask.
 * The index overload chooses between the other two. Both change depth on the saved side or on a
 * copy, so the live selection stays as it is.
 */
#include "document/Core.Selection.Saver.h"

#include "core/bitmap/Core.ColorFormatConverter.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"

namespace {

TFloatRect ToFloatRect(const TRect& r) { return {float(r.Left), float(r.Top), float(r.Right), float(r.Bottom)}; }

}  // namespace

bool TSelectionSaver::SaveTo(TDocumentData* dstDocument, int32_t selectionsIndex, const QString& name,
                             TZTKSelectionAddMode mode) {
  if (dstDocument == nullptr) return false;
  // Get answers null for an index outside the list, so -1 is a way to ask for a new item; mode
  // then plays no part.
  if (TSelectionItem* item = dstDocument->Selections().Get(selectionsIndex)) return SaveTo(item, mode);
  return SaveTo(dstDocument, name);
}

bool TSelectionSaver::SaveTo(TDocumentData* dstDocument, const QString& name) {
  if (dstDocument == nullptr || !FDocument.Selection().IsPresent()) return false;
  TSelectionItem* item =
      dstDocument->Selections().Add(name, FDocument.Selection().Mask(), RoundRect(FDocument.Selection().Location()));
  const TZTKColorFormat format = dstDocument->ToColorFormat(TZTKColorFormat::Gray8);
  if (item->Mask().ColorFormat() != format) TColorFormatConverter(&item->Mask()).ChangeFormat(format);
  return true;
}

bool TSelectionSaver::SaveTo(TSelectionItem* item, TZTKSelectionAddMode mode) {
  if (item == nullptr || !FDocument.Selection().IsPresent()) return false;
  TZTKBitmap copy;
  copy.Assign(&FDocument.Selection().Mask());
  TZTKBitmap& target = item->Mask();
  // Both masks need one depth before they are combined. An empty target sets none, so the copy
  // then keeps its own.
  if (!target.Empty() && copy.ColorFormat() != target.ColorFormat())
    TColorFormatConverter(&copy).ChangeFormat(target.ColorFormat());
  const TFloatRect merged = AddMaskBitmap(target, copy, ToFloatRect(item->Location()),
                                          RoundRect(FDocument.Selection().Location()), mode, true);
  // The merged mask may start further left or higher than before. Adding a selection at 0, 0, 15,
  // 15 to an item at 10, 10, 20, 20 gives 0, 0, 20, 20.
  item->SetLocation(RoundRect(merged));
  // SetLocation records nothing when the rectangle is unchanged, so the new pixels are reported
  // separately.
  item->MaskChanged();
  return true;
}
