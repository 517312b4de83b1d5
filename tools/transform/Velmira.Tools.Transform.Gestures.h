#pragma once
// What the layer and the selection transform tools' event handlers do alike while a box shows:
// presses and drags go to the box, with a quick info of the values in the StayOnTop style while
// a drag runs and the settings message at each step and at its end; the cursor follows the part
// under the pointer; Enter applies and Escape cancels on their release, without modifiers and
// outside a drag. While a transformation runs the interface is blocked but for the options
// palette. TToolBase holds the services, TOverlay is the box, TSettingsChanged the message the
// option panel hears, TFacet the interface that applies and cancels.

#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/Velmira.Tools.Transform.Cursor.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>

enum class TTransformToolKeyboardMode : uint8_t { None, Cancel, Apply };

template <class TToolBase, class TOverlay, class TSettingsChanged, class TFacet>
class TTransformToolGesturesOf {
public:
  static constexpr uint16_t KeyEnter = 13;
  static constexpr uint16_t KeyEscape = 27;
  static constexpr TInteractions BlockedInteractions{TInteraction::MainMenu, TInteraction::Palettes,
                                                     TInteraction::DocumentSwitching};
  static inline const QString OptionsPalette = QStringLiteral("Palette.Options");

  explicit TTransformToolGesturesOf(TToolBase& tool) : FTool(tool) {}
  virtual ~TTransformToolGesturesOf() = default;
  TTransformToolGesturesOf(const TTransformToolGesturesOf&) = delete;
  TTransformToolGesturesOf& operator=(const TTransformToolGesturesOf&) = delete;

  bool CanHandleMouse() const { return FTool.GetInUse() && FOverlay; }
  // Enter or Escape without modifiers, while the box shows and no drag runs.
  bool CanHandleKeyboard(const TToolKeyboardEventData& data) const {
    return FTool.GetInUse() && FOverlay && !FOverlay->Dragging() && data.Shift.IsEmpty() &&
           (data.Key == KeyEnter || data.Key == KeyEscape);
  }
  void MouseDown(const TToolMouseEventData& data) {
    if (!FOverlay)
      return;
    FOverlay->MouseDown(data.Button, data.Shift, data.DocumentPos.X, data.DocumentPos.Y);
    if (FOverlay->Dragging())
      FTool.QuickInfo().Show(TQuickInfoStyle::StayOnTop, [this] { return QuickInfoText(); });
  }
  void MouseMove(const TToolMouseEventData& data) {
    if (!FOverlay)
      return;
    FOverlay->MouseMove(data.Shift, data.DocumentPos.X, data.DocumentPos.Y);
    if (!FOverlay->Dragging())
      return;
    FTool.QuickInfo().Update();
    if (FOverlay->DragState() != TTransformOverlayDragState::None)
      FTool.Messenger()->SendMessage(this, std::make_unique<TSettingsChanged>());
  }
  void MouseUp(const TToolMouseEventData& data) {
    if (!FOverlay)
      return;
    const bool dragged = FOverlay->Dragging() && FOverlay->DragState() != TTransformOverlayDragState::None;
    if (FOverlay->Dragging())
      FTool.QuickInfo().Hide();
    FOverlay->MouseUp(data.Button, data.Shift, data.DocumentPos.X, data.DocumentPos.Y);
    if (dragged)
      FTool.Messenger()->SendMessage(this, std::make_unique<TSettingsChanged>());
  }
  TCustomCursor MouseCursor(const TToolMouseEventData& data) {
    if (!FTool.GetInUse() || !FOverlay)
      return TCustomCursor::No;
    return FCursor.Get(data, *FOverlay);
  }
  void KeyboardDown(const TToolKeyboardEventData& data) {
    FKeyboardMode = !CanHandleKeyboard(data)     ? TTransformToolKeyboardMode::None
                    : data.Key == KeyEnter ? TTransformToolKeyboardMode::Apply
                                           : TTransformToolKeyboardMode::Cancel;
  }
  // Applies or cancels through the tool's interface.
  void KeyboardUp(TFacet& tool) {
    const TTransformToolKeyboardMode mode = std::exchange(FKeyboardMode, TTransformToolKeyboardMode::None);
    if (mode == TTransformToolKeyboardMode::Cancel)
      tool.Cancel();
    else if (mode == TTransformToolKeyboardMode::Apply)
      tool.Apply();
  }

  // Null while no transformation runs, or when the view freed the box.
  TOverlay* Overlay() const { return FOverlay.get(); }
  TTransformToolKeyboardMode KeyboardMode() const { return FKeyboardMode; }
  // Empty without a box.
  virtual QString QuickInfoText() const = 0;

protected:
  TToolBase& FTool;
  std::unique_ptr<TOverlay> FOverlay;
  TTransformToolKeyboardMode FKeyboardMode = TTransformToolKeyboardMode::None;
  TLayerTransformToolCursor FCursor;
};
