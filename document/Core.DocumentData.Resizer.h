#pragma once
// Changes the canvas size: the old canvas lands at an anchor or an offset in the new one.
// The background is rebuilt with a border of the fill colour; other layers, saved selections
// and guides only move. The live selection is released.

#include "document/Core.DocumentData.Operation.h"

enum class TResizeAnchor : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class TDocumentDataResizer : public TDocumentDataOperation {
public:
  using TDocumentDataOperation::TDocumentDataOperation;

  // False, nothing changed, for the current size or a side of 0 or below.
  bool Resize(int32_t newWidth, int32_t newHeight, TResizeAnchor anchor, TColorRGB8 fillColor);
  // Offset: where the old canvas's top-left corner lands; negative values cut off.
  bool Resize(int32_t newWidth, int32_t newHeight, TPoint offset, TColorRGB8 fillColor);

  // The offset of the old canvas for the anchor, halves truncated towards zero.
  static TPoint AnchorOffset(TSize oldSize, TSize newSize, TResizeAnchor anchor);

private:
  void RebuildBackground(TPixelLayer& layer, TPoint offset, TColorRGB8 fillColor);

  TSize FNewSize;
};
