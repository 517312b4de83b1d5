#pragma once
// The base of the move tool's sub-handlers: each owns one kind of press or key sequence from
// start to end, says beforehand whether it takes an event, and answers at the end what the
// palettes show anew. The tool's own events reach every sub-handler; the base ignores them.

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/move/Velmira.Tools.Move.Base.h"
#include "tools/move/Velmira.Tools.Move.EventHandler.UpdateInfo.h"

#include <cstdint>
#include <memory>

class TDocumentData;

class TMoveToolEventHandlerBase {
public:
  explicit TMoveToolEventHandlerBase(TMoveToolBase& moveTool) : FMoveTool(moveTool) {}
  virtual ~TMoveToolEventHandlerBase() = default;
  TMoveToolEventHandlerBase(const TMoveToolEventHandlerBase&) = delete;
  TMoveToolEventHandlerBase& operator=(const TMoveToolEventHandlerBase&) = delete;

  virtual void Activated() {}
  virtual void Deactivated() {}
  virtual void ToolInUseChanged(bool value) { (void)value; }
  virtual void SettingsChanged() {}
  // True when the press is taken over by something outside the move tool.
  virtual bool CancelInput(int32_t documentID, const TToolMouseEventData& data) {
    (void)documentID;
    (void)data;
    return false;
  }
  virtual bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) = 0;
  virtual void MouseDown(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseMove(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual TMoveToolEventHandlerUpdateInfo MouseUp(int32_t documentID, const TToolMouseEventData& data) = 0;
  // Leaves cursor as No where the sub-handler has nothing to offer.
  virtual void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) = 0;
  virtual void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) = 0;
  virtual TMoveToolEventHandlerUpdateInfo KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) = 0;
  virtual void DocumentChanged(int32_t previousID, int32_t newID) {
    (void)previousID;
    (void)newID;
  }
  virtual void DocumentUpdated(int32_t documentID) { (void)documentID; }
  virtual void LayerChanged(int32_t documentID, int32_t oldIndex, int32_t newIndex) {
    (void)documentID;
    (void)oldIndex;
    (void)newIndex;
  }

protected:
  // Null when the ID names no open document.
  std::shared_ptr<IDocument> GetDocument(int32_t documentID) const;
  TDocumentData* GetDocumentData(int32_t documentID) const;

  TMoveToolBase& FMoveTool;
};
