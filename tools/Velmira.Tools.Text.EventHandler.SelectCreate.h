#pragma once
// While no edit is open: a press notes the point and whether a visible text layer lies under
// it, blocks the interface but the option bar and the text palette, and hides the marching
// ants; the release creates a text layer there (its first baseline at the point) or selects
// the upper text layer under it, and opens the edit. Too little memory cancels and tells.

#include "tools/Velmira.Tools.Text.EventHandler.Base.h"
#include "tools/Velmira.Tools.Text.Helper.h"

class TTextLayer;

class TTextToolEventHandlerSelectCreate : public TTextToolEventHandlerBase {
public:
  explicit TTextToolEventHandlerSelectCreate(TTextToolBase& tool);

  void EditingStarted(int32_t) override {}
  void EditingStopped(int32_t, bool) override {}
  bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) override;
  bool CanHandleKeyboard(int32_t, const TToolKeyboardEventData&) override { return false; }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t, const TToolMouseEventData&) override {}
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t, const TToolKeyboardEventData&) override {}
  void KeyboardUp(int32_t, const TToolKeyboardEventData&) override {}

  // The upper visible text layer whose bounds hold the point, or null.
  TTextLayer* FindTextLayer(int32_t documentID, TPoint point) const;

private:
  TTextToolHelper FHelper;
  TPoint FStartPos{0, 0};
  TTextToolMode FMode = TTextToolMode::Create;
};
