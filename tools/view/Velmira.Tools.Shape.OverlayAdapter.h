#pragma once
// The shape tool's outline on the canvas view: a TBaseToolShapeOverlay that follows the view's
// turn, in the overlay collection of the view that shows the document.

#include "tools/Velmira.Tools.Shape.Overlay.h"

#include <functional>
#include <memory>

class TZTKCustomImage;

// A handle of a new outline overlay in view; onDestroy as for TShapeToolOverlayViews.
std::unique_ptr<IShapeToolOverlayView> NewShapeToolOverlayView(TZTKCustomImage& view, std::function<void()> onDestroy);
// Installs the factory of TShapeToolOverlayViews.
void InstallShapeToolOverlays();
