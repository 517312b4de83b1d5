#pragma once
// The edited gradient. Its line shows on the edit overlay with a handle at each end; dragging a
// handle moves that end, and each release that changed the line, or the tool's Update, draws a
// live preview into the layer on a worker of the command factory. Enter applies and Escape
// cancels (on release, without modifiers). The preview, the commit and the end of the edit
// form one queue: one preview at a time, a preview asked for while one runs or while the edit
// ends is dropped, and the commit or the cancel waits for a running preview. Afterwards, on
// every path, the marching ants and the interface blocked since the first press come back.

#include "tools/Velmira.Tools.Gradient.EditOverlay.h"
#include "tools/Velmira.Tools.Gradient.EventHandler.Base.h"
#include "tools/Velmira.Tools.Gradient.Fill.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

enum class TEditGradientToolKeyboardMode : uint8_t { None, Cancel, Apply };

class TGradientToolEventHandlerEdit : public TGradientToolEventHandlerBase {
public:
  static constexpr uint16_t KeyEnter = 13;
  static constexpr uint16_t KeyEscape = 27;

  explicit TGradientToolEventHandlerEdit(TGradientToolBase& gradientTool);
  ~TGradientToolEventHandlerEdit() override;

  // Shows the edited line on a new overlay, takes the layer's snapshot and draws the preview.
  void EditingStarted(int32_t documentID) override;
  // Draws the preview again.
  void EditingUpdated(int32_t documentID) override;
  // Takes the line back from the overlay, removes it and commits (apply) or drops the gradient,
  // after a preview that still runs.
  void EditingStopped(int32_t documentID, bool apply) override;
  // While a gradient is edited and shows.
  bool CanHandleMouse(int32_t, const TToolMouseEventData&) override { return FGradientTool.IsEditing() && FOverlay; }
  // The same, for Enter and Escape without modifiers.
  bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) override;
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  // The move cross over a handle and during a drag, No elsewhere.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) override;
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) override;

  // Null while nothing is edited, or when its view freed the overlay.
  TGradientToolEditOverlay* Overlay() const { return FOverlay.get(); }
  TEditGradientToolKeyboardMode KeyboardMode() const { return FKeyboardMode; }
  // From the end of an edit until its commit or cancel has finished.
  bool IsStopping() const { return FStopping; }
  bool IsPreviewRunning() const { return FPreviewRunning; }
  // Previews drawn, and previews dropped because one ran or the edit was ending.
  int64_t PreviewsServed() const { return FPreviewsServed; }
  int64_t PreviewsDropped() const { return FPreviewsDropped; }

private:
  void CreateOverlay(int32_t documentID);
  void FreeOverlay(bool repaint);
  void UpdatePreview(int32_t documentID);
  // The fill of area with the tool's values as they are now.
  TGradientFillRequest Request(int32_t documentID, const TRect& area) const;
  // Commits area (apply and valid) on a worker; then, or at once, PostAction.
  void CheckAndApply(int32_t documentID, bool apply, const TRect& area);
  // On the main thread: a snapshot still held is put back, the ants and the interface come back.
  void PostAction(int32_t documentID);
  QString QuickInfoText() const;

  std::shared_ptr<TGradientToolFill> FFill;
  std::unique_ptr<TGradientToolEditOverlay> FOverlay;
  TEditGradientToolKeyboardMode FKeyboardMode = TEditGradientToolKeyboardMode::None;
  bool FPreviewRunning = false;
  bool FStopping = false;
  // The end of the edit, waiting for the running preview.
  std::function<void()> FPendingStop;
  int64_t FPreviewsServed = 0;
  int64_t FPreviewsDropped = 0;
};
