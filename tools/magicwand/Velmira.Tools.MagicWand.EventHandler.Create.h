#pragma once
// The magic wand's click. The press on a layer it can sample records the point and the mode the
// modifiers choose, blocks the menu, palettes and document switching and stops the marching
// ants; the release hands a copy of the click and the settings to the work on a worker of the
// command factory. A click outside the document in Normal mode clears the selection instead.
// Afterwards, on every path, the ants and the interface come back and the user hears of an
// empty or faint selection.

#include "tools/magicwand/Velmira.Tools.MagicWand.Base.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.h"
#include "tools/selection/Velmira.Tools.Selection.EventHandler.Base.h"
#include "tools/selection/Velmira.Tools.Selection.Warning.h"

#include <memory>

using TMagicWandToolEventHandlerBase = TSelectionToolEventHandlerBase;

class TMagicWandToolEventHandlerCreate : public TMagicWandToolEventHandlerBase {
public:
  explicit TMagicWandToolEventHandlerCreate(TMagicWandToolBase& magicWandTool);
  ~TMagicWandToolEventHandlerCreate() override;

  // A document with an active layer that AllLayer samples, or a visible layer that is no group.
  bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) override;
  bool CanHandleKeyboard(int32_t, const TToolKeyboardEventData&) override { return false; }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t, const TToolMouseEventData&) override {}
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  // No where a press would be refused; else the shape of the mode the modifiers would choose,
  // or the pixel cursor when the tools' own cursors are off.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t, const TToolKeyboardEventData&) override {}
  void KeyboardUp(int32_t, const TToolKeyboardEventData&) override {}

  // The press was taken and its release is awaited.
  bool IsValid() const { return FIsValid; }

private:
  void CheckAndSelect(int32_t documentID, TMouseButton button);

  TMagicWandToolBase& FTool;
  std::shared_ptr<TMagicWandToolCreate> FCreator;
  TSelectionToolWarning FWarning;
  TPoint FStartPos;
  TZTKSelectionAddMode FMode = TZTKSelectionAddMode::Normal;
  bool FIsValid = false;
};
