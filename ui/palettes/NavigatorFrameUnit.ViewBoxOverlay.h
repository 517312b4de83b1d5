#pragma once
// The view box of the navigator: the rectangle of the navigator's picture that the canvas
// shows, drawn as a one- or two-pixel outline over the navigator's viewer. What the rectangle
// is computed from is taken of both viewers on the main thread, so that a worker can compute
// it without touching either control.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"
#include "view/ZTK.Overlay.h"

#include <cstdint>

class TZTKBackBuffer;
class TZTKCustomImage;

enum class TViewBoxOverlayLineWidth : uint8_t { Thin, Thick };

// The canvas's side: its viewport in control pixels, its offsets and scale, and the width of
// its document; HasDocument is false when the canvas shows none.
struct TViewBoxSource {
  bool HasDocument = false;
  TRect Viewport;
  float OffsetHorz = 0.0f, OffsetVert = 0.0f;
  float Scale = 1.0f;
  int32_t DocumentWidth = 0;
};

// The navigator's side: the width of the preview document and the viewer's offsets.
struct TViewBoxTarget {
  bool HasDocument = false;
  int32_t DocumentWidth = 0;
  float OffsetHorz = 0.0f, OffsetVert = 0.0f;
};

TViewBoxSource CaptureViewBoxSource(const TZTKCustomImage* canvas);
TViewBoxTarget CaptureViewBoxTarget(const TZTKCustomImage* navigator);

// The view box in the navigator's control pixels: the canvas viewport taken back to document
// pixels, reduced to the preview and moved by the navigator's offsets. The canvas's rotation
// is left out. Empty (0, 0, 0, 0) when either side shows no document or a scale or width is
// not positive.
TRect CalcViewBoxArea(const TViewBoxSource& source, const TViewBoxTarget& target);

// Draws the outline of area (right and bottom inclusive) into buffer, clipped to it, replacing
// pixels; Thick adds a second outline one pixel inside. A box empty or wholly outside the
// buffer draws nothing.
void PaintViewBox(TZTKBackBuffer& buffer, const TRect& area, TViewBoxOverlayLineWidth width, uint32_t color);

class TViewBoxOverlay : public TZTKOverlayOf<TViewBoxOverlay> {
public:
  TRect Area() const { return FArea; }
  // Stores area and answers true when it differs from the present one; false otherwise.
  bool Update(const TRect& area);
  void Clear() { FArea = TRect{}; }

  TViewBoxOverlayLineWidth LineWidth = TViewBoxOverlayLineWidth::Thick;
  TColorRGBA8 LineColor{0, 0, 255, 255};

  void Paint(TZTKCustomImage& image, const TRect& clipRect) override;

private:
  TRect FArea;
};
