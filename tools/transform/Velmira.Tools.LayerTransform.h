#pragma once
// The layer transform tool: started for the active layer by the Layer menu's transform items
// (or the move tool's box) in a mode, it shows the layer through its transformation inside a
// box whose handles move, scale, rotate and shear it, and bakes the result into the layer's
// pixels on Enter or the panel's Apply (one undo step, one recorded event), or drops it on
// Escape or Cancel. While it runs the document cannot close and the view may pan and zoom but
// not turn. It has no palette button.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.LayerTransformTool.h"
#include "tools/transform/Velmira.Tools.LayerTransform.EventHandler.h"
#include "tools/transform/Velmira.Tools.Transform.Tool.h"

#include <functional>
#include <memory>

class TLayerTransformTool
    : public TTransformToolOf<TLayerTransformToolBase, TLayerTransformToolEventHandler, ILayerTransformTool> {
public:
  using Inject = TInject<IDocuments, IMessenger, IPreferences, ILocalization, IUserInteraction, IQuickInfo,
                         ICommandFactory, ICheck, IProgress>;
  TLayerTransformTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                      std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                      std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
                      std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
                      std::shared_ptr<IProgress> progress);
  ~TLayerTransformTool() override;
  TLayerTransformTool(const TLayerTransformTool&) = delete;
  TLayerTransformTool& operator=(const TLayerTransformTool&) = delete;

  TToolName Name() const override { return TToolName::LayerTransform; }

  // An error line and nothing else while a transformation runs, without an active document, or
  // when its active layer is no pixel layer with alpha and pixels.
  void Start(TLayerTransformToolMode mode) override;
  void Apply() override;
  void Cancel() override;
  TFloatPoint GetScale() const override;
  void SetScale(TFloatPoint value) override;
  TFloatPoint GetSkew() const override;
  void SetSkew(TFloatPoint value) override;
  float GetAngle() const override;
  void SetAngle(float value) override;

  void Start(int32_t documentID, int32_t layerIndex, TLayerTransformToolMode mode) override;
  void Apply(int32_t documentID) override;
  void Cancel(int32_t documentID) override;

private:
  // Writes while the tool runs on a layer and the value differs from the current one.
  void SetValue(bool differs, const std::function<void(TPixelLayer&)>& write);
};

// Registers the tool for ITool under "TLayerTransformTool" and for ILayerTransformTool, one
// instance, its recorded item and its executor.
void RegisterLayerTransformToolTypes();
