#pragma once
// What the gradient editor does to a gradient, without widgets: the numbered handles (a colour
// stop at each segment end, a midpoint inside each segment), what the controls show for the
// active handle, and the edits (move or recolour a stop, move a midpoint, add and delete
// stops). The window shows the controls and hands their values back; the picture's geometry
// (where each handle stands and what a press hits) lives here too.

#include "document/gradient/Core.Gradient.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <vector>

// Where the strip and the handles stand in the editor's picture.
namespace GradientEditorGeometry {
// The strip: 340 x 24 pixels at (6, 6).
inline constexpr TRect GradientArea{6, 6, 346, 30};
// The line the handle symbols stand on: below the strip.
inline constexpr int32_t SymbolLine = GradientArea.Bottom + 3;
// The x of a handle at gradient position p.
int32_t HandleX(float position);
// The hit rectangle of a colour stop, and of a midpoint, standing at (x, y).
TRect StopRect(int32_t x, int32_t y);
TRect MidpointRect(int32_t x, int32_t y);
// Every handle's hit rectangle, in handle order.
std::vector<TRect> HandleRects(const TGradientData& gradient);
// The first handle whose rectangle holds the point; -1 for none.
int32_t HitHandle(const std::vector<TRect>& rects, float x, float y);
// Whether the point lies in the strip below the gradient area, where a press adds a stop.
bool InAddStrip(float x, float y, int32_t bitmapHeight);
// Whether the point, rounded, lies in the gradient area.
bool InGradientArea(float x, float y);
// The position in percent that dragging to x gives.
int32_t DragPosition(float x);
}  // namespace GradientEditorGeometry

// What the controls show for the active handle.
struct TGradientEditorControls {
  bool ColorEnabled = false;
  bool PositionEnabled = false;
  bool OpacityEnabled = false;
  bool DeleteEnabled = false;
  // A midpoint has no colour: the colour panel shows the panel's theme colour.
  bool ShowsThemeColor = true;
  TColorRGB8 Color{0, 0, 0};
  int32_t Opacity = 100;
  int32_t PositionMin = 0;
  int32_t PositionMax = 100;
  int32_t Position = 100;

  friend bool operator==(const TGradientEditorControls&, const TGradientEditorControls&) = default;
};

class TGradientEditorModel {
public:
  // The colour of a stop added by a press below the strip: opaque grey.
  static constexpr TGradientColor NewStopColor{0.5f, 0.5f, 0.5f, 1.0f};
  // The smallest gap a midpoint keeps from its segment's ends.
  static constexpr float MidpointMargin = 0.001f;

  // A copy of the gradient, made sound (segments sorted by their left end, positions in 0 .. 1
  // with each midpoint inside its segment, channels in 0 .. 1, NaN as 0; a gradient without
  // segments gets the default one), a Plain gradient turned into one Custom segment from
  // foreground to background, and handle 0 active.
  void SetGradient(const TGradientData& gradient, const TColorRGB8& foreground, const TColorRGB8& background);
  const TGradientData& Gradient() const { return FGradient; }

  // 2N + 1 for N segments.
  int32_t HandleCount() const { return 2 * FGradient.SegmentCount() + 1; }
  // -1 until a gradient is set.
  int32_t ActiveHandle() const { return FActiveHandle; }
  const TGradientEditorControls& Controls() const { return FControls; }

  // Makes the handle active and sets the controls for it; a handle outside the list is ignored.
  void SelectHandle(int32_t handle);
  // Writes the controls' values into the gradient for the active handle: position in percent,
  // colour and opacity in percent. A moved stop keeps each neighbouring midpoint at its
  // relative place in its segment and narrows the position's range to one percent inside them.
  void ApplyEdits(float position, const TColorRGB8& color, float opacity);
  // Removes the active inner stop, joining its two segments; nothing for midpoints and end stops.
  void DeleteStop();
  // Splits the segment under x (pixels from the strip's left edge) at its midpoint with a grey
  // stop.
  void AddStop(float x);

private:
  TGradientData FGradient = TGradientData::CreateDefault();
  int32_t FActiveHandle = -1;
  TGradientEditorControls FControls;
};

// The gradient made sound as SetGradient does, Plain gradients left Plain.
TGradientData SoundGradientForEditor(const TGradientData& gradient);
