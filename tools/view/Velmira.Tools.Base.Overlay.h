#pragma once
// The tools' overlays: transient feedback drawn over the canvas (selection frames, shape
// previews, outlines, axes) into the view's back buffer without touching the document.
// TBaseToolOverlay is the base of every tool overlay; TBaseToolShapeOverlay keeps a list of
// simple shapes and draws them as thin inverted lines, so that they show on any picture.
// Main thread only.

#include "engine/base/ZTK.Types.h"
#include "view/ZTK.Overlay.h"

#include <cstdint>
#include <vector>

class TZTKCustomImage;

// The colour the tool overlays draw with; they invert, so it only fills the mode's argument.
inline constexpr uint32_t ToolOverlayColor = 0xFFFFFFFFu;

class TBaseToolOverlay : public TZTKCustomOverlay {
public:
  // The viewer's zoom; 1 without a viewer.
  float ImageViewerScale() const;
  // The viewer's turn in whole degrees; 0 without a viewer or on one that does not turn.
  int32_t ImageViewerAngle() const;

  // Whether shape coordinates follow the view's turn when drawn.
  bool FRotateWithViewer = false;

protected:
  // The view of the collection the overlay lives in, or null.
  TZTKCustomImage* ImageViewer() const;
  // p turned with the view when the overlay follows a turned view, else p.
  TPoint Rotate(TPoint p) const;
  // r grown by d on every side.
  static TRect Inflated(TRect r, int32_t d) { return {r.Left - d, r.Top - d, r.Right + d, r.Bottom + d}; }
  // r when into is empty, else both united.
  static void Unite(TRect& into, const TRect& r);
};

// The base of the overlays that show a shape edited with handles: repaints asked for by the tool.
class TBaseToolEditOverlay : public TBaseToolOverlay {
public:
  // area in viewport pixels.
  void Repaint(const TRect& area);
  void RepaintViewport();
};

enum class TBaseToolShapeOverlayKind : uint8_t { Line, Ellipse, Rectangle, RoundRect, Bezier };

// One shape, in viewport pixels of the unturned view. Line (X1, Y1)-(X2, Y2); Ellipse inscribed
// in that box; Rectangle with those corners; RoundRect with radii X3, Y3; Bezier from (X1, Y1)
// over (X2, Y2) and (X3, Y3) to (X4, Y4). Unused coordinates are 0.
struct TBaseToolShapeOverlayItem {
  TBaseToolShapeOverlayKind Kind = TBaseToolShapeOverlayKind::Line;
  int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
  friend bool operator==(const TBaseToolShapeOverlayItem&, const TBaseToolShapeOverlayItem&) = default;
};

// During a drag: Clear, Add the new shape, Repaint; at its end: Clear, Repaint.
class TBaseToolShapeOverlay : public TZTKOverlayOf<TBaseToolShapeOverlay, TBaseToolOverlay> {
public:
  // Removes the items; the area they covered stays due, so the next Repaint erases them.
  void Clear();
  void AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void AddEllipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // A rounded rectangle when rx or ry is above 0; the box is normalised.
  void AddRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rx = 0, int32_t ry = 0);
  // One line from each point to the next, and one closing the polygon.
  void AddPolygon(const std::vector<TPoint>& points);
  void AddBezier(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4);
  // Asks the view to repaint what was painted last united with what the items cover.
  void Repaint();

  void Paint(TZTKCustomImage& image, const TRect& clipRect) override;

  const std::vector<TBaseToolShapeOverlayItem>& Items() const { return FItems; }
  // What the items added since the last repaint of an empty list cover, grown for the lines'
  // width; viewport pixels.
  const TRect& ItemsRect() const { return FItemsRect; }
  // What the last draw pass painted.
  const TRect& LastPaintRect() const { return FLastPaintRect; }

private:
  void Add(const TBaseToolShapeOverlayItem& item);
  void PaintLine(class TZTKBackBufferHelper& helper, TPoint a, TPoint b);
  void PaintItem(class TZTKBackBufferHelper& helper, const TBaseToolShapeOverlayItem& item);

  std::vector<TBaseToolShapeOverlayItem> FItems;
  TRect FItemsRect;
  TRect FLastPaintRect;
};
