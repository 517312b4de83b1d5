#pragma once
// What the tools that edit a shape with handles share in their event handling: a create
// sub-handler drags out a new shape while nothing is edited, an edit sub-handler drags its
// handles and takes the keys that apply or cancel it. The dispatcher routes each press or key
// sequence to the sub-handler that takes it and keeps it there until it ends.

#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <cstdint>
#include <memory>

enum class THandleEditMode : uint8_t { None, Create, Edit };

// One kind of press or key sequence: says beforehand whether it takes an event, and hears when
// an edit starts, is refreshed and ends.
class THandleEditSubHandler {
public:
  THandleEditSubHandler() = default;
  virtual ~THandleEditSubHandler() = default;
  THandleEditSubHandler(const THandleEditSubHandler&) = delete;
  THandleEditSubHandler& operator=(const THandleEditSubHandler&) = delete;

  virtual void EditingStarted(int32_t documentID) = 0;
  // The edited shape's settings changed from outside; nothing by default.
  virtual void EditingUpdated(int32_t) {}
  // apply: the edited shape is to be committed, else dropped.
  virtual void EditingStopped(int32_t documentID, bool apply) = 0;
  virtual bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) = 0;
  virtual void MouseDown(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseMove(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseUp(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) = 0;
  virtual void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) = 0;
  virtual void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) = 0;
};

class THandleEditEventHandler {
public:
  THandleEditEventHandler(std::unique_ptr<THandleEditSubHandler> create, std::unique_ptr<THandleEditSubHandler> edit)
      : FCreate(std::move(create)), FEdit(std::move(edit)) {}
  virtual ~THandleEditEventHandler() = default;
  THandleEditEventHandler(const THandleEditEventHandler&) = delete;
  THandleEditEventHandler& operator=(const THandleEditEventHandler&) = delete;

  // Each sub-handler in mode order.
  void EditingStarted(int32_t documentID);
  void EditingUpdated(int32_t documentID);
  void EditingStopped(int32_t documentID, bool apply);
  bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) const {
    return MouseMode(documentID, data) != THandleEditMode::None;
  }
  bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) const {
    return FEdit->CanHandleKeyboard(documentID, data);
  }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data);
  void MouseMove(int32_t documentID, const TToolMouseEventData& data);
  void MouseUp(int32_t documentID, const TToolMouseEventData& data);
  // The active sub-handler's; between presses the create handler's, else the edit handler's.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor);
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data);
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data);

  THandleEditMode ActiveMouseMode() const { return FActiveMouseMode; }
  THandleEditMode ActiveKeyboardMode() const { return FActiveKeyboardMode; }

protected:
  THandleEditSubHandler& CreateHandler() const { return *FCreate; }
  THandleEditSubHandler& EditHandler() const { return *FEdit; }

private:
  THandleEditMode MouseMode(int32_t documentID, const TToolMouseEventData& data) const;
  // Null for None.
  THandleEditSubHandler* Handler(THandleEditMode mode) const;

  std::unique_ptr<THandleEditSubHandler> FCreate;
  std::unique_ptr<THandleEditSubHandler> FEdit;
  THandleEditMode FActiveMouseMode = THandleEditMode::None;
  THandleEditMode FActiveKeyboardMode = THandleEditMode::None;
};

// The dispatcher of one tool, with its sub-handlers' own types.
template <class TCreate, class TEdit>
class THandleEditEventHandlerOf : public THandleEditEventHandler {
public:
  template <class TTool>
  explicit THandleEditEventHandlerOf(TTool& tool)
      : THandleEditEventHandler(std::make_unique<TCreate>(tool), std::make_unique<TEdit>(tool)) {}

  TCreate& Create() const { return static_cast<TCreate&>(CreateHandler()); }
  TEdit& Edit() const { return static_cast<TEdit&>(EditHandler()); }
};
