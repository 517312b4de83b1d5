#pragma once
// Edit > Clear: the selected part of a pixel layer becomes transparent (on the background the
// background colour) and loses its impasto, as one undo step.

#include "commands/Velmira.Command.LayerContentBase.h"
#include "commands/Velmira.Command.LayerIndexParameter.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"

#include <memory>

class TClearLayerContentCommandParameter : public TLayerIndexParameter {
public:
  using TLayerIndexParameter::TLayerIndexParameter;
};

class TClearLayerContentCommand : public TLayerContentCommandBase {
public:
  using Inject = TInject<ILocalization, IProgress, IColors, ICheck>;
  TClearLayerContentCommand(std::shared_ptr<ILocalization> localization, std::shared_ptr<IProgress> progress,
                            std::shared_ptr<IColors> colors, std::shared_ptr<ICheck> check);

  // InvalidParameter for a layer index naming no layer; NotSupported without a live selection
  // or for a layer that is not a pixel layer.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<IColors> FColors;
};

void RegisterClearLayerContentCommand();
