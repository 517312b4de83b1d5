#pragma once
// Routes the move tool's pointer and key events to the sub-handler that owns the press or key
// sequence: a press on a guide drags it, one in the selection moves the selected pixels,
// the transform box takes its handles, and any other press moves a layer; only layers are
// nudged with the keys. The transform box owns no gesture: it hands presses on its handles to
// the layer transform tool.

#include "tools/move/Velmira.Tools.Move.EventHandler.Guide.h"
#include "tools/move/Velmira.Tools.Move.EventHandler.Layer.h"
#include "tools/move/Velmira.Tools.Move.EventHandler.Selection.h"
#include "tools/move/Velmira.Tools.Move.EventHandler.Transform.h"

#include <memory>

enum class TMoveToolEventHandlerMode : uint8_t { None, Layer, Guide, Selection, Transform };

class TMoveToolEventHandler {
public:
  explicit TMoveToolEventHandler(TMoveToolBase& moveTool, TMoveToolMoveLayerRepainter::TNow now = {});

  bool CanHandleMouse(int32_t, const TToolMouseEventData&) const { return true; }
  // Whether a sub-handler takes the key.
  bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data);
  // Asks every sub-handler; true when any takes the press over.
  bool CancelInput(int32_t documentID, const TToolMouseEventData& data);
  void MouseDown(int32_t documentID, const TToolMouseEventData& data);
  void MouseMove(int32_t documentID, const TToolMouseEventData& data);
  TMoveToolEventHandlerUpdateInfo MouseUp(int32_t documentID, const TToolMouseEventData& data);
  // The active sub-handler's cursor during a gesture; else the first of Transform, Selection
  // and Guide that offers one, and the layer's otherwise.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor);
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data);
  TMoveToolEventHandlerUpdateInfo KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data);

  // Passed to every sub-handler in mode order.
  void Activated();
  void Deactivated();
  void ToolInUseChanged(bool value);
  void SettingsChanged();
  void DocumentChanged(int32_t previousID, int32_t newID);
  void DocumentUpdated(int32_t documentID);
  void LayerChanged(int32_t documentID, int32_t oldIndex, int32_t newIndex);

  TMoveToolEventHandlerMode ActiveMouseMode() const { return FActiveMouseMode; }
  TMoveToolEventHandlerMode ActiveKeyboardMode() const { return FActiveKeyboardMode; }
  TMoveToolEventHandlerLayer& Layer() const { return *FLayer; }
  TMoveToolEventHandlerGuide& Guide() const { return *FGuide; }
  TMoveToolEventHandlerSelection& Selection() const { return *FSelection; }
  TMoveToolEventHandlerTransform& Transform() const { return *FTransform; }

private:
  // Null for None.
  TMoveToolEventHandlerBase* Handler(TMoveToolEventHandlerMode mode) const;
  template <class TCall>
  void ForEach(TCall call) const;

  std::unique_ptr<TMoveToolEventHandlerLayer> FLayer;
  std::unique_ptr<TMoveToolEventHandlerGuide> FGuide;
  std::unique_ptr<TMoveToolEventHandlerSelection> FSelection;
  std::unique_ptr<TMoveToolEventHandlerTransform> FTransform;
  TMoveToolEventHandlerMode FActiveMouseMode = TMoveToolEventHandlerMode::None;
  TMoveToolEventHandlerMode FActiveKeyboardMode = TMoveToolEventHandlerMode::None;
};
