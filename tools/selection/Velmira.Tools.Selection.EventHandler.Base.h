#pragma once
// The base of the selection tools' sub-handlers: each owns one kind of press or key sequence
// from start to end, and says beforehand whether it takes an event.

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/selection/Velmira.Tools.Selection.Shared.h"

#include <cstdint>
#include <memory>

class TSelectionToolEventHandlerBase {
public:
  explicit TSelectionToolEventHandlerBase(TSelectionToolsBase& selectionTool) : FSelectionTool(selectionTool) {}
  virtual ~TSelectionToolEventHandlerBase() = default;
  TSelectionToolEventHandlerBase(const TSelectionToolEventHandlerBase&) = delete;
  TSelectionToolEventHandlerBase& operator=(const TSelectionToolEventHandlerBase&) = delete;

  virtual bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) = 0;
  virtual void MouseDown(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseMove(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseUp(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) = 0;
  virtual void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) = 0;
  virtual void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) = 0;

protected:
  // Null when the ID names no open document.
  std::shared_ptr<IDocument> Document(int32_t documentID) const;
  TDocumentData* DocumentData(int32_t documentID) const;

  TSelectionToolsBase& FSelectionTool;
};
