#pragma once
// The running selection transformation: at the start the interface is blocked (but the options
// palette), the view's own outline drawing switched off and the box shown around the selection,
// which then outlines it through the transformation; presses and drags go to the box, with a
// quick info of the values while a drag runs; Enter applies and Escape cancels on release. At
// the end the transformation is applied to the mask on a worker of the command factory, or
// dropped; afterwards, on every path, the box goes and the outline and the interface come back.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.SelectionTransformTool.h"
#include "tools/Velmira.Tools.Transform.Cursor.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.Apply.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.Base.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.Overlay.h"

#include <QString>

#include <functional>
#include <memory>

enum class TSelectionTransformToolKeyboardMode : uint8_t { None, Cancel, Apply };

// The box's options before Frame: every part but the pivot.
TTransformOverlayOptions SelectionTransformOptions();

class TSelectionTransformToolEventHandler {
public:
  static constexpr uint16_t KeyEnter = 13;
  static constexpr uint16_t KeyEscape = 27;
  static constexpr TInteractions BlockedInteractions{TInteraction::MainMenu, TInteraction::Palettes,
                                                     TInteraction::DocumentSwitching};
  static inline const QString OptionsPalette = QStringLiteral("Palette.Options");

  explicit TSelectionTransformToolEventHandler(TSelectionTransformToolBase& tool);
  ~TSelectionTransformToolEventHandler();
  TSelectionTransformToolEventHandler(const TSelectionTransformToolEventHandler&) = delete;
  TSelectionTransformToolEventHandler& operator=(const TSelectionTransformToolEventHandler&) = delete;

  void TransformStarted(int32_t documentID);
  void TransformStopped(int32_t documentID, bool apply);

  bool CanHandleMouse() const { return FTool.GetInUse() && FOverlay; }
  // Enter or Escape without modifiers, while the box shows and no drag runs.
  bool CanHandleKeyboard(const TToolKeyboardEventData& data) const;
  void MouseDown(const TToolMouseEventData& data);
  void MouseMove(const TToolMouseEventData& data);
  void MouseUp(const TToolMouseEventData& data);
  TCustomCursor MouseCursor(const TToolMouseEventData& data);
  void KeyboardDown(const TToolKeyboardEventData& data);
  // Applies or cancels through the tool's interface.
  void KeyboardUp(ISelectionTransformTool& tool);
  // A value from the option panel: stored, the box refreshed and the panel told, only while the
  // tool is in use with a box and no drag runs; otherwise the value is dropped.
  void Update(const std::function<void(TSelectionTransformToolSelection&)>& setValue);

  // Null while no transformation runs, or when the view freed the box.
  TSelectionTransformToolOverlay* Overlay() const { return FOverlay.get(); }
  TSelectionTransformToolKeyboardMode KeyboardMode() const { return FKeyboardMode; }
  // Empty without a box.
  QString QuickInfoText() const;

private:
  std::shared_ptr<IDocument> GetDocument(int32_t documentID) const;
  void CreateOverlay(int32_t documentID);
  void RemoveOverlay();
  // On the main thread, once the transformation ended.
  void Completed(int32_t documentID);
  TBitmapTransformQuality Quality() const;

  TSelectionTransformToolBase& FTool;
  std::unique_ptr<TSelectionTransformToolOverlay> FOverlay;
  TSelectionTransformToolKeyboardMode FKeyboardMode = TSelectionTransformToolKeyboardMode::None;
  TLayerTransformToolCursor FCursor;
  std::shared_ptr<TSelectionTransformToolApply> FApply;
};
