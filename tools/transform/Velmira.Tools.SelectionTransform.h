#pragma once
// The selection transform tool: started on the active document by the Select menu's transform
// item, it frames the selection with a box whose handles move, scale, rotate and shear the
// outline, the marching ants following, and resamples the selection mask on Enter or the
// panel's Apply (one undo step "Transform selection", one recorded event), or drops the
// transformation on Escape or Cancel, the mask untouched. While it runs the document cannot
// close and the view may pan and zoom but not turn. It has no palette button.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.SelectionTransformTool.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.EventHandler.h"
#include "tools/transform/Velmira.Tools.Transform.Tool.h"

#include <functional>
#include <memory>

class TSelectionTransformTool
    : public TTransformToolOf<TSelectionTransformToolBase, TSelectionTransformToolEventHandler, ISelectionTransformTool> {
public:
  using Inject = TInject<IDocuments, IMessenger, IPreferences, ILocalization, IUserInteraction, IQuickInfo,
                         ICommandFactory, ICheck, IProgress>;
  TSelectionTransformTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                          std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                          std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
                          std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
                          std::shared_ptr<IProgress> progress);
  ~TSelectionTransformTool() override;
  TSelectionTransformTool(const TSelectionTransformTool&) = delete;
  TSelectionTransformTool& operator=(const TSelectionTransformTool&) = delete;

  TToolName Name() const override { return TToolName::SelectionTransform; }

  // An error line and nothing else while a transformation runs or without an active document.
  void Start() override;
  void Apply() override;
  void Cancel() override;
  TFloatPoint GetScale() const override;
  void SetScale(TFloatPoint value) override;
  TFloatPoint GetSkew() const override;
  void SetSkew(TFloatPoint value) override;
  float GetAngle() const override;
  void SetAngle(float value) override;

  void Start(int32_t documentID) override;
  void Apply(int32_t documentID) override;
  void Cancel(int32_t documentID) override;

private:
  // Stores through the handler while the tool runs and the value differs from the record's.
  void SetValue(bool differs, const std::function<void(TSelectionTransformToolSelection&)>& write);
};

// Registers the tool for ITool under "TSelectionTransformTool" and for ISelectionTransformTool,
// one instance, its recorded item and its executor.
void RegisterSelectionTransformToolTypes();
