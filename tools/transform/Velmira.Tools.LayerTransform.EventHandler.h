#pragma once
// The running layer transformation: at the start the interface is blocked (but the options
// palette), the selection's outline hidden, the layer's transformation reset with its pivot at
// the centre of its pixels and the box shown over it; presses and drags go to the box, with a
// quick info of the values while a drag runs; Enter applies and Escape cancels on release. At
// the end the box goes and the transformation is applied on a worker of the command factory,
// or dropped; afterwards, on every path, the outline and the interface come back.

#include "core/contracts/Velmira.Interfaces.LayerTransformTool.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "tools/transform/Velmira.Tools.LayerTransform.Apply.h"
#include "tools/transform/Velmira.Tools.LayerTransform.Base.h"
#include "tools/transform/Velmira.Tools.LayerTransform.Overlay.h"
#include "tools/transform/Velmira.Tools.Transform.Gestures.h"

#include <QString>

#include <memory>

// The box's options in a mode, before Frame and LimitFPS.
TTransformOverlayOptions LayerTransformModeOptions(TLayerTransformToolMode mode);
// The seven lines of the quick info, joined by CR LF: position, scale, angle (sign reversed,
// so that a clockwise turn reads positive) and skew.
QString LayerTransformQuickInfoText(const ILocalization& localization, const TTransformValues& values);

class TLayerTransformToolEventHandler
    : public TTransformToolGesturesOf<TLayerTransformToolBase, TLayerTransformToolOverlay,
                                      TLayerTransformToolSettingsChangedMessage, ILayerTransformTool> {
public:
  explicit TLayerTransformToolEventHandler(TLayerTransformToolBase& tool);
  ~TLayerTransformToolEventHandler() override;

  void TransformStarted(int32_t documentID);
  void TransformStopped(int32_t documentID, bool apply);

  // After a value changed from the option panel: the box refreshes and the panel hears of it.
  void Update();

  QString QuickInfoText() const override;

private:
  std::shared_ptr<IDocument> GetDocument(int32_t documentID) const;
  void SetOutlineVisible(int32_t documentID, bool visible) const;
  void ResetLayer(int32_t documentID, TPixelLayer& layer) const;
  void CreateOverlay(int32_t documentID);
  void RemoveOverlay();
  // The layer's place and its transformed place re-rendered, their union repainted.
  void RefreshLayer(int32_t documentID, const TRect& bounds, const TRect& transformed) const;
  // On the main thread, once the transformation ended.
  void Completed(int32_t documentID, TLayerTransformToolMode mode);
  TBitmapTransformQuality Quality() const;

  std::shared_ptr<TLayerTransformToolApply> FApply;
};
