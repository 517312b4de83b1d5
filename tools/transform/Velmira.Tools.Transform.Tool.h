#pragma once
// What the layer and the selection transform tools do alike with the pointer, the keys and the
// documents: the left button goes to the event handler's box while the tool is in use, the
// right one arms the popup menu shown on its release; Enter and Escape without modifiers act
// on their release; a document cannot close while a transformation runs. The view may pan and
// zoom during one but not turn. TToolBase holds the state and services, THandler the box and
// its gestures, TInterface the facet the menus and option panel drive.

#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <cstdint>
#include <memory>

// The kind of input the tool is serving.
enum class TTransformToolInput : uint8_t { None, Mouse, Keyboard };

template <class TToolBase, class THandler, class TInterface>
class TTransformToolOf : public TToolBase,
                         public IToolMouseEvents,
                         public IToolKeyboardEvents,
                         public IToolDocumentEvents,
                         public TInterface {
public:
  using TToolBase::TToolBase;

  void Initialize() override { FEventHandler = std::make_unique<THandler>(*this); }
  // The base tool's, without the view turn and with drag and zoom while in use.
  TToolOptions GetOptions() const override {
    TToolOptions options = TToolBase::GetOptions();
    options.Exclude(TToolOption::SupportsRotateView);
    options.Include(TToolOption::SupportsDragWhileInUse);
    options.Include(TToolOption::SupportsZoomWhileInUse);
    return options;
  }

  // Refused while the tool is in use.
  void DocumentClose(int32_t, bool& canClose) override {
    if (this->FToolInUse)
      canClose = false;
  }
  void DocumentChanged(int32_t, int32_t) override {}
  void DocumentUpdated(int32_t) override {}

  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override {
    if (FInput != TTransformToolInput::None)
      return;
    this->FToolPopupMenu = false;
    if (documentID == NoDocumentID)
      return;
    FInput = TTransformToolInput::Mouse;
    if (data.Button == TMouseButton::Left) {
      if (this->FToolInUse && FEventHandler->CanHandleMouse())
        FEventHandler->MouseDown(data);
    } else if (data.Button == TMouseButton::Right) {
      this->FToolPopupMenu = this->FToolInUse;
    }
  }
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override {
    if (FInput == TTransformToolInput::Mouse && documentID != NoDocumentID && this->FToolInUse)
      FEventHandler->MouseMove(data);
  }
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override {
    if (FInput != TTransformToolInput::Mouse)
      return;
    FInput = TTransformToolInput::None;
    if (documentID != NoDocumentID && this->FToolInUse && data.Button == TMouseButton::Left)
      FEventHandler->MouseUp(data);
    this->TryShowPopupMenu(data, [](const TBaseTool& tool, TMouseButton button) {
      return button == TMouseButton::Right && tool.GetInUse();
    });
  }
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override {
    if (documentID != NoDocumentID)
      cursor = FEventHandler->MouseCursor(data);
  }
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) override {
    if (documentID == NoDocumentID || !this->FToolInUse)
      return;
    if (FInput == TTransformToolInput::None) {
      if (!FEventHandler->CanHandleKeyboard(data))
        return;
      FInput = TTransformToolInput::Keyboard;
      FEventHandler->KeyboardDown(data);
    } else if (FInput == TTransformToolInput::Keyboard) {
      FEventHandler->KeyboardDown(data);
    }
  }
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData&) override {
    if (FInput != TTransformToolInput::Keyboard)
      return;
    FInput = TTransformToolInput::None;
    if (documentID != NoDocumentID && this->FToolInUse)
      FEventHandler->KeyboardUp(*this);
  }

  TTransformToolInput Input() const { return FInput; }
  // Null before Initialize.
  THandler* EventHandler() const { return FEventHandler.get(); }

protected:
  TTransformToolInput FInput = TTransformToolInput::None;
  std::unique_ptr<THandler> FEventHandler;
};
