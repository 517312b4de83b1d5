#pragma once
// A tool's outline over a document's canvas view (the zoom tool's rectangle): thin shapes in
// viewport pixels, drawn inverted. The tools are core code and reach the view only through
// this handle; the view layer installs the factory once (Velmira.Tools.Base.ShapeOverlayAdapter).
// The handle takes its overlay out of the view when it goes; when the view frees the overlay
// first, its calls do nothing. Without a factory, or for a document without a view, no handle
// is made. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

class TDocumentData;

class IToolShapeOverlay {
public:
  virtual ~IToolShapeOverlay() = default;
  // Removes the shapes; the next Repaint erases them.
  virtual void Clear() = 0;
  // From corner (x1, y1) to corner (x2, y2), in any order.
  virtual void AddRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  virtual void Repaint() = 0;
};

using TToolShapeOverlayFactory = std::function<std::unique_ptr<IToolShapeOverlay>(TDocumentData&)>;

class TToolShapeOverlays {
public:
  // An empty factory removes the installed one.
  static void SetFactory(TToolShapeOverlayFactory factory);
  // Null without a factory or a view.
  static std::unique_ptr<IToolShapeOverlay> Create(TDocumentData& document);
};
