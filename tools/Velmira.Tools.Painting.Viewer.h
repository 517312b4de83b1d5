#pragma once
// What the painting tools' stroke code needs of a document's canvas view, which lives in the
// widget layer: the stroke code is core code and reaches the view only through this seam.
// The view layer installs the resolver (see Velmira.Tools.Painting.ViewerAdapter); without
// one a document has no viewer and strokes paint without live repainting.

#include "engine/base/ZTK.Types.h"

#include <functional>
#include <memory>

class TDocumentData;

class IPaintingToolViewer {
public:
  virtual ~IPaintingToolViewer() = default;
  // Main thread: marks a document area of the projection stale.
  virtual void Invalidate(const TRect& area) = 0;
  // Main thread: repaints a document area of the control.
  virtual void Repaint(const TRect& area) = 0;
  // Any thread: control pixels per document pixel.
  virtual float Scale() const = 0;
};

class TPaintingToolViewers {
public:
  using TResolver = std::function<std::shared_ptr<IPaintingToolViewer>(TDocumentData& document)>;

  // An empty resolver removes the installed one.
  static void SetResolver(TResolver resolver);
  // The viewer showing document; null when it has none or no resolver is installed.
  static std::shared_ptr<IPaintingToolViewer> Find(TDocumentData& document);
};
