#pragma once
// The arithmetic of a scrolling view: the room its scroll bars take, the scroll ranges, the
// image offsets, the margin of an expanded viewport, the places of the bars, and the scroll
// position kept relative when a range changes. Sizes are control pixels.

#include "engine/base/ZTK.Types.h"

#include <cstdint>

// What decides the room of the scroll bars.
struct TZTKViewportLayout {
  TSize Control;                // the control's size, rounded to whole pixels
  int32_t ScrollBarSize = 17;   // thickness of a bar
  TSize Expansion;              // margin on every side of the image
  bool ReserveBars = false;     // a valid document is shown and scroll handles are not hidden
  bool StatusBar = false;       // a status bar sits beside the horizontal bar: both bars always
  TSize ImageSize;              // the document's size times the scale, rounded
};

// The control's rectangle less the room the bars take from the right and the bottom. A bar
// takes room when the image with its margins overflows; once one does, both are tested again
// against the reduced room.
TRect ViewportRect(const TZTKViewportLayout& layout);

// Scroll ranges: how far the image with its margins overflows the viewport, at least 0.
TSize ScrollRanges(TSize bitmapSize, TSize expansion, const TRect& viewport);

// The position of the image's leading edge along one axis: centred in the viewport when
// centred is set and the image with its margins fits (possibly on a half pixel), otherwise
// the margin less the scroll value.
float ImageOffset(int32_t expansion, int32_t bitmapExtent, int32_t viewportExtent, int32_t scrollValue, bool centred);

// The margin of an expanded viewport: the control's size less 150 pixels, rounded; negative
// for a control narrower or lower than that. (0, 0) when not expanded.
TSize ViewportExpansion(bool expanded, float width, float height);

// Where the bars, the corner between them and the status-bar slot lie around the viewport
// of a control of the given size.
struct TZTKScrollBarPlaces {
  TRect HScroll, VScroll, Corner, StatusBar;
};
TZTKScrollBarPlaces ScrollBarPlaces(const TRect& viewport, TSize control, int32_t statusBarSize);

// The scroll value that keeps the old relative position in a new range, the percentage held
// in single precision and the result rounded; 0 when the old range was 0.
int32_t KeepRelativeScroll(int32_t oldMaximum, int32_t oldValue, int32_t newMaximum);
