#pragma once
// The move tool's transform box: while the move tool is active and ShowTransform is on, the
// active layer (a visible pixel layer with alpha and pixels) is framed by a box. A left press
// on one of its handles is taken from the move tool and handed on, through
// TMoveToolStartLayerTransformMessage, to the layer transform tool, which continues the drag;
// any other press is an ordinary move. The box is rebuilt at every activation, settings,
// document or layer change and document update outside a gesture, and hidden during a move.
// It never owns a gesture itself.

#include "tools/Velmira.Tools.Transform.Cursor.h"
#include "tools/move/Velmira.Tools.Move.EventHandler.Base.h"
#include "tools/move/Velmira.Tools.Move.Transform.Overlay.h"

#include <memory>

class TMoveToolEventHandlerTransform : public TMoveToolEventHandlerBase {
public:
  using TMoveToolEventHandlerBase::TMoveToolEventHandlerBase;
  ~TMoveToolEventHandlerTransform() override;

  void Activated() override;
  void Deactivated() override;
  void ToolInUseChanged(bool value) override;
  void SettingsChanged() override;
  // A press on a handle: the box goes, the hand-over message is sent and the answer is true.
  bool CancelInput(int32_t documentID, const TToolMouseEventData& data) override;
  bool CanHandleMouse(int32_t, const TToolMouseEventData&) override { return false; }
  bool CanHandleKeyboard(int32_t, const TToolKeyboardEventData&) override { return false; }
  void MouseDown(int32_t, const TToolMouseEventData&) override {}
  void MouseMove(int32_t, const TToolMouseEventData&) override {}
  TMoveToolEventHandlerUpdateInfo MouseUp(int32_t, const TToolMouseEventData&) override { return {}; }
  // Over a handle its transform cursor, inside the box MoveToolCross; No outside or without one.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t, const TToolKeyboardEventData&) override {}
  TMoveToolEventHandlerUpdateInfo KeyboardUp(int32_t, const TToolKeyboardEventData&) override { return {}; }
  void DocumentChanged(int32_t previousID, int32_t newID) override;
  void DocumentUpdated(int32_t documentID) override;
  void LayerChanged(int32_t documentID, int32_t oldIndex, int32_t newIndex) override;

  // Null while no box shows.
  TMoveToolTransformOverlay* Overlay() const { return FOverlay.get(); }
  // Whether layer gets a box.
  static bool IsLayerFramed(const TPixelLayer* layer);

private:
  void UpdateOverlay(int32_t documentID);
  void ShowOverlay(const std::shared_ptr<IDocument>& document, TPixelLayer& layer);
  void RemoveOverlay();

  TLayerTransformToolCursor FCursor;
  std::unique_ptr<TMoveToolTransformOverlay> FOverlay;
  bool FActive = false;
};
