#pragma once
// The contract of the text tool's canvas handlers: one creates or selects a text layer while
// no edit is open, the other runs the open edit.

#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <cstdint>

class TTextToolBase;

class TTextToolEventHandlerBase {
public:
  explicit TTextToolEventHandlerBase(TTextToolBase& tool) : FTextTool(tool) {}
  virtual ~TTextToolEventHandlerBase() = default;
  TTextToolEventHandlerBase(const TTextToolEventHandlerBase&) = delete;
  TTextToolEventHandlerBase& operator=(const TTextToolEventHandlerBase&) = delete;

  virtual void EditingStarted(int32_t documentID) = 0;
  virtual void EditingStopped(int32_t documentID, bool apply) = 0;
  virtual bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) = 0;
  virtual void MouseDown(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseMove(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseUp(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) = 0;
  virtual void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) = 0;
  virtual void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) = 0;

protected:
  TTextToolBase& FTextTool;
};

// Inside: left and top inclusive, right and bottom exclusive.
inline bool TextToolRectContains(const TRect& rect, TPoint p) {
  return p.X >= rect.Left && p.X < rect.Right && p.Y >= rect.Top && p.Y < rect.Bottom;
}
