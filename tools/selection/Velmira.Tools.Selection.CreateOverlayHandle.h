#pragma once
// The outline of the rectangle or ellipse the selection tool drags, or of the lasso's edges,
// over a document's canvas view, in document pixels; it turns with the view. The tools are core code and reach the view
// only through this handle, whose factory the view layer installs once
// (Velmira.Tools.Selection.CreateOverlay). The handle takes its overlay out of the view when it
// goes; when the view frees the overlay first, its calls do nothing. Without a factory, or for a
// document without a view, no handle is made. Main thread only.

#include "engine/base/ZTK.Types.h"

#include <functional>
#include <memory>

class TDocumentData;

class ISelectionToolCreateOverlay {
public:
  virtual ~ISelectionToolCreateOverlay() = default;
  // Removes the shapes; the next Repaint erases them.
  virtual void Clear() = 0;
  // r in document pixels, from its start corner (Left, Top) to (Right, Bottom).
  virtual void AddSquareShape(const TRect& r) = 0;
  // The ellipse inscribed in r.
  virtual void AddRoundShape(const TRect& r) = 0;
  // From a to b in document pixels: a lasso's edge.
  virtual void AddLine(TPoint a, TPoint b) = 0;
  virtual void Repaint() = 0;
};

using TSelectionToolCreateOverlayFactory = std::function<std::unique_ptr<ISelectionToolCreateOverlay>(TDocumentData&)>;

class TSelectionToolCreateOverlays {
public:
  // An empty factory removes the installed one.
  static void SetFactory(TSelectionToolCreateOverlayFactory factory);
  // Null without a factory or a view.
  static std::unique_ptr<ISelectionToolCreateOverlay> Create(TDocumentData& document);
};
