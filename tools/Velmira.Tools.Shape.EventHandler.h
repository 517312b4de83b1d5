#pragma once
// The shape tool's drag. From press to release the outline of the shape follows the pointer
// (made square, circular or snapped with Shift) and the quick info shows its start and extent;
// the menu, the palettes and the document switching are blocked and the marching ants are off
// until the rendering that the release starts has ended. The rendering runs as an action of
// the command factory on a worker.

#include "core/contracts/Velmira.Interfaces.CustomCursor.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "engine/base/ZTK.Types.h"
#include "tools/Velmira.Tools.Shape.Base.h"
#include "tools/Velmira.Tools.Shape.Overlay.h"
#include "tools/Velmira.Tools.Shape.Renderer.h"

#include <QString>

#include <memory>

class TShapeToolEventHandler {
public:
  explicit TShapeToolEventHandler(TShapeToolBase& shapeTool);
  ~TShapeToolEventHandler();
  TShapeToolEventHandler(const TShapeToolEventHandler&) = delete;
  TShapeToolEventHandler& operator=(const TShapeToolEventHandler&) = delete;

  // Whether a drag may start: not on a text or group layer unless the shape goes into a new
  // layer.
  bool CanHandle(int32_t documentID, const TToolMouseEventData& data);
  void MouseDown(int32_t documentID, const TToolMouseEventData& data);
  void MouseMove(int32_t documentID, const TToolMouseEventData& data);
  void MouseUp(int32_t documentID, const TToolMouseEventData& data);
  // No on a text or group layer without NewLayer; else the shape's cursor, or the pixel when the
  // tools' own cursors are off.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor);

  // "X: %d %s", "Y: %d %s", "W: %d %s", "H: %d %s" of the start and the absolute extent.
  QString GetQuickInfoText() const;
  TPoint StartPos() const { return FStartPos; }
  // Signed, after the Shift constraint.
  TSize Size() const { return FSize; }
  // The shape rectangle: (start, start + size), unnormalized.
  TRect ShapeRect() const;
  TShapeToolOverlay* Overlay() const { return FOverlay.get(); }

private:
  void UpdateSize(const TToolMouseEventData& data);
  void UpdateOverlay();
  void CreateOverlay(int32_t documentID);
  void FreeOverlay();
  void CheckAndCreate(int32_t documentID);
  // Ants back on, the interface unblocked, the drag forgotten.
  void Finish(int32_t documentID);

  TShapeToolBase& FShapeTool;
  std::shared_ptr<TShapeToolRenderer> FRenderer;
  TPoint FStartPos;
  TSize FSize;
  std::unique_ptr<TShapeToolOverlay> FOverlay;
};
