#pragma once
// The running selection transformation: at the start the interface is blocked (but the options
// palette), the view's own outline drawing switched off and the box shown around the selection,
// which then outlines it through the transformation; presses and drags go to the box, with a
// quick info of the values while a drag runs; Enter applies and Escape cancels on release. At
// the end the transformation is applied to the mask on a worker of the command factory, or
// dropped; afterwards, on every path, the box goes and the outline and the interface come back.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.SelectionTransformTool.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.Apply.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.Base.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.Overlay.h"
#include "tools/transform/Velmira.Tools.Transform.Gestures.h"

#include <QString>

#include <functional>
#include <memory>

// The box's options before Frame: every part but the pivot.
TTransformOverlayOptions SelectionTransformOptions();

class TSelectionTransformToolEventHandler
    : public TTransformToolGesturesOf<TSelectionTransformToolBase, TSelectionTransformToolOverlay,
                                      TSelectionTransformToolSettingsChangedMessage, ISelectionTransformTool> {
public:
  explicit TSelectionTransformToolEventHandler(TSelectionTransformToolBase& tool);
  ~TSelectionTransformToolEventHandler() override;

  void TransformStarted(int32_t documentID);
  void TransformStopped(int32_t documentID, bool apply);

  // A value from the option panel: stored, the box refreshed and the panel told, only while the
  // tool is in use with a box and no drag runs; otherwise the value is dropped.
  void Update(const std::function<void(TSelectionTransformToolSelection&)>& setValue);

  QString QuickInfoText() const override;

private:
  std::shared_ptr<IDocument> GetDocument(int32_t documentID) const;
  void CreateOverlay(int32_t documentID);
  void RemoveOverlay();
  // On the main thread, once the transformation ended.
  void Completed(int32_t documentID);
  TBitmapTransformQuality Quality() const;

  std::shared_ptr<TSelectionTransformToolApply> FApply;
};
