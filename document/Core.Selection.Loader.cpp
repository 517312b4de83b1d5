/*
 * Merges a private copy of a saved mask into the live selection. The index overload looks the item
 * up in the source document and hands it to the item overload, which fits the copy to this
 * document before AddMask combines it by mode.
 */
#include "document/Core.Selection.Loader.h"

#include "core/bitmap/Core.ColorFormatConverter.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"

bool TSelectionLoader::LoadFrom(TDocumentData* srcDocument, int32_t selectionsIndex, TZTKSelectionAddMode mode,
                                bool invert) {
  if (srcDocument == nullptr) return false;
  return LoadFrom(srcDocument->Selections().Get(selectionsIndex), mode, invert);
}

bool TSelectionLoader::LoadFrom(TSelectionItem* item, TZTKSelectionAddMode mode, bool invert) {
  if (item == nullptr || item->Mask().Empty()) return false;
  TZTKSelection& selection = FDocument.Data().Selection();
  TZTKUpdateBracket update(selection);
  TZTKBitmap copy;
  // The steps below convert and invert this copy, so the saved item keeps its own mask and depth.
  copy.Assign(&item->Mask());
  TRect area = item->Location();
  const TZTKColorFormat format = FDocument.ToColorFormat(TZTKColorFormat::Gray8);
  if (copy.ColorFormat() != format) TColorFormatConverter(&copy).ChangeFormat(format);
  if (invert) {
    const TFloatRect from{float(area.Left), float(area.Top), float(area.Right), float(area.Bottom)};
    TFloatRect at = ResizeMaskBitmap(copy, from, {0, 0, float(FDocument.Width()), float(FDocument.Height())}, true);
    InvertMaskBitmap(copy);
    // Resizing and trimming both move the mask's edges, so the rectangle is carried through each
    // step. On a 100 x 100 canvas, a mask selecting the left 40 columns ends up at 40, 0, 100,
    // 100.
    at = TrimMaskBitmap(copy, at);
    area = RoundRect(at);
  }
  selection.AddMask(copy, area, mode);
  if (mode != TZTKSelectionAddMode::Normal) selection.TrimMask();
  FDocument.Changes().Record(TDocumentChange::Selection);
  return true;
}
