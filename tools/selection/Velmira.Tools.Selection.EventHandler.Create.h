#pragma once
// The selection tool's drag of a new rectangle or ellipse. From press to release the outline
// follows the pointer (squared with Shift when nothing is selected, or held to the ratio or
// fixed size of the style) and the quick info shows its place and size; the menu, palettes
// and document switching are blocked and the marching ants stop. The release hands a copy of
// the shape to the work on a worker of the command factory; a click in Normal mode clears the
// selection instead. Afterwards, on every path, the ants and the interface come back and the
// user hears of an empty or faint selection.

#include "tools/selection/Velmira.Tools.Selection.Create.h"
#include "tools/selection/Velmira.Tools.Selection.CreateOverlayHandle.h"
#include "tools/selection/Velmira.Tools.Selection.Base.h"
#include "tools/selection/Velmira.Tools.Selection.EventHandler.Base.h"
#include "tools/selection/Velmira.Tools.Selection.Warning.h"

#include <memory>

// With a selection, Shift and Ctrl give Subtract and Shift alone Add; otherwise the mode
// setting. Without a selection, Normal.
TZTKSelectionAddMode ChooseAddMode(const TDocumentData* data, TShiftState shift, TZTKSelectionAddMode setting);

class TSelectionToolEventHandlerCreate : public TSelectionToolEventHandlerBase {
public:
  explicit TSelectionToolEventHandlerCreate(TSelectionToolBase& selectionTool);
  ~TSelectionToolEventHandlerCreate() override;

  // While no drag is under way.
  bool CanHandleMouse(int32_t, const TToolMouseEventData&) override { return !FDragging; }
  // Keys take no part in a drag.
  bool CanHandleKeyboard(int32_t, const TToolKeyboardEventData&) override { return false; }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  // The shape of the mode the modifiers would choose; the pixel cursor when the tools' own
  // cursors are off.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t, const TToolKeyboardEventData&) override {}
  void KeyboardUp(int32_t, const TToolKeyboardEventData&) override {}

  // The extent of the current drag, signed.
  TSize Size() const { return FSize; }

private:
  // The shape as released, for the work on the worker.
  struct TShape {
    TPoint Pos;
    TSize Size;
    TSelectionToolShape Shape;
    TZTKSelectionAddMode Mode;
    uint8_t Feather;
    bool AntiAlias;
  };

  void UpdateSize(int32_t documentID, const TToolMouseEventData& data);
  void RemoveOverlay();
  QString QuickInfoText() const;
  void CheckAndSelect(int32_t documentID, TMouseButton button);
  // On the main thread: the ants and the interface back, then the warning when asked for.
  void Done(int32_t documentID, TMouseButton button, TZTKSelectionAddMode mode, bool selected, bool warn);

  TSelectionToolBase& FTool;
  std::shared_ptr<TSelectionToolCreate> FCreator;
  TSelectionToolWarning FWarning;
  TPoint FStartPos;
  TSize FSize;
  std::unique_ptr<ISelectionToolCreateOverlay> FOverlay;
  TZTKSelectionAddMode FMode = TZTKSelectionAddMode::Normal;
  bool FDragging = false;
};
