#pragma once
// The text tool's canvas handlers, on the handle-edit sub-handler contract: one creates or
// selects a text layer while no edit is open, the other runs the open edit.

#include "tools/Velmira.Tools.HandleEdit.EventHandler.h"

#include <cstdint>

class TTextToolBase;

class TTextToolEventHandlerBase : public THandleEditSubHandler {
public:
  explicit TTextToolEventHandlerBase(TTextToolBase& tool) : FTextTool(tool) {}

protected:
  TTextToolBase& FTextTool;
};

// Inside: left and top inclusive, right and bottom exclusive.
inline bool TextToolRectContains(const TRect& rect, TPoint p) {
  return p.X >= rect.Left && p.X < rect.Right && p.Y >= rect.Top && p.Y < rect.Bottom;
}
