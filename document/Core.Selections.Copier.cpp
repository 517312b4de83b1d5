/*
 * Copies saved masks out of a document's list. CopyFrom adds the copy to this document's own list
 * and works on that new item, while CopyTo fills a bitmap supplied by the caller. Both clamp the
 * index, so a wrong index picks the nearest end of the list instead of failing.
 */
#include "document/Core.Selections.Copier.h"

#include "core/bitmap/Core.ColorFormatConverter.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Selection.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"

#include <algorithm>

namespace {

TFloatRect CopiedFloatRect(const TRect& rect) {
  return {float(rect.Left), float(rect.Top), float(rect.Right), float(rect.Bottom)};
}

}  // namespace

int32_t TSelectionCopier::CopyFrom(TDocumentData& srcDocument, int32_t srcIndex, const QString& newName,
                                   bool invert) {
  TZTKUpdateBracket destinationUpdate(FDocument.Data());
  TZTKUpdateBracket sourceUpdate(srcDocument.Data());
  const int32_t count = srcDocument.Selections().Count();
  // The empty list is handled before clamping, because std::clamp needs a lower bound no greater
  // than the upper one, and count - 1 would be -1.
  if (count == 0) return -1;
  // With three items, index 7 picks item 2 and index -1 picks item 0. The reference outlasts the
  // Add below even when both documents are the same, since the list holds pointers and growing it
  // doesn't move the items.
  const TSelectionItem& source = *srcDocument.Selections().Get(std::clamp(srcIndex, 0, count - 1));
  TSelectionItem& item = *FDocument.Selections().Add(newName, source.Mask(), source.Location());
  TZTKBitmap& mask = item.Mask();
  if (!mask.Empty() && mask.ColorMode() != FDocument.Mode())
    TColorFormatConverter(&mask).ChangeFormat(FDocument.ToColorFormat(TZTKColorFormat::Gray8));
  if (invert) {
    // The unselected rest of the document becomes selected: grow to the document first.
    item.SetLocation(RoundRect(ResizeMaskBitmap(mask, CopiedFloatRect(item.Location()), CopiedFloatRect(FDocument.Bounds()),
                                                true)));
    InvertMaskBitmap(mask);
    // Trimming starts from the location stored after the resize, so that call must come first.
    item.SetLocation(RoundRect(TrimMaskBitmap(mask, CopiedFloatRect(item.Location()))));
  }
  return FDocument.Selections().IndexOf(&item);
}

bool TSelectionCopier::CopyTo(TZTKBitmap& dst, int32_t index, bool invert) {
  const int32_t count = FDocument.Selections().Count();
  if (count == 0) return false;
  TZTKBitmap& mask = FDocument.Selections().Get(std::clamp(index, 0, count - 1))->Mask();
  // Sizes are compared before dst is touched. Inverting here covers just the mask's own rectangle;
  // nothing is grown to the document as in CopyFrom.
  if (mask.Width() != dst.Width() || mask.Height() != dst.Height()) return false;
  if (mask.ColorFormat() == dst.ColorFormat())
    dst.Map(mask);
  else
    TColorFormatConverter(&mask).ChangeFormat(dst);
  if (invert) {
    // Gray formats hold mask values and are inverted as a mask; other formats go through the
    // converter's invert layout.
    if (dst.ColorFormat() == TZTKColorFormat::Gray8 || dst.ColorFormat() == TZTKColorFormat::Gray16)
      InvertMaskBitmap(dst);
    else
      TColorFormatConverter(&dst).ChangeLayout(TColorLayout::Invert);
  }
  return true;
}
