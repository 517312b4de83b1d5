#pragma once
// The pending crop. Its rectangle shows on the edit overlay with eight handles and, when the
// setting asks, the shield; a press on a handle resizes it, one inside moves it, the arrow
// keys nudge it, Enter applies and Escape cancels it. When the pending crop ends the crop runs
// on a worker of the command factory, and afterwards, on every path, the selection's outline
// and the interface blocked since the first press come back.

#include "tools/crop/Velmira.Tools.Crop.Crop.h"
#include "tools/crop/Velmira.Tools.Crop.EditOverlay.h"
#include "tools/crop/Velmira.Tools.Crop.EventHandler.Base.h"

#include <memory>

enum class TEditCropToolKeyboardMode : uint8_t { None, Cancel, Apply, Move };

class TCropToolEventHandlerEdit : public TCropToolEventHandlerBase {
public:
  static constexpr uint16_t KeyEnter = 13;
  static constexpr uint16_t KeyEscape = 27;

  explicit TCropToolEventHandlerEdit(TCropToolBase& cropTool);
  ~TCropToolEventHandlerEdit() override;

  // Shows the pending rectangle on a new overlay.
  void EditingStarted(int32_t documentID) override;
  // Takes the rectangle back from the overlay, removes it and, to apply, starts the crop.
  void EditingStopped(int32_t documentID, bool apply) override;
  // While a crop is pending and shows.
  bool CanHandleMouse(int32_t, const TToolMouseEventData&) override { return FCropTool.IsEditing() && FOverlay; }
  // The same, for Enter and Escape without modifiers and for the nudge keys.
  bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) override;
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  // The handle's cursor, the move cross inside, No elsewhere.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) override;
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) override;

  // Null while no crop is pending, or when its view freed the overlay.
  TCropToolEditOverlay* Overlay() const { return FOverlay.get(); }
  TEditCropToolKeyboardMode KeyboardMode() const { return FKeyboardMode; }

private:
  void CreateOverlay(int32_t documentID);
  void RemoveOverlay(bool repaint);
  void MoveTo(int32_t documentID, TPoint topLeft);
  // With doCrop, crops to the tool's rectangle when it is valid; then the completion.
  void CheckAndCrop(int32_t documentID, bool doCrop);
  // On the main thread: the outline and the interface back; the panel hears of a rectangle
  // that was refused.
  void Completed(int32_t documentID, bool accepted);
  QString QuickInfoText() const;

  std::shared_ptr<TCropToolCrop> FCrop;
  std::unique_ptr<TCropToolEditOverlay> FOverlay;
  TEditCropToolKeyboardMode FKeyboardMode = TEditCropToolKeyboardMode::None;
  TPoint FKeyboardPos;
};
