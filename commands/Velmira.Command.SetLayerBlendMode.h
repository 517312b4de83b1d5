#pragma once
// Sets a layer's blend mode, as one undo step.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.LayerPropertyBase.h"
#include "engine/composite/ZTK.Composite.h"

#include <cstdint>

class TPixelLayer;

class TSetLayerBlendModeCommandParameter : public TCommandEventsItem {
public:
  TSetLayerBlendModeCommandParameter() = default;
  TSetLayerBlendModeCommandParameter(int32_t layerIndex, TZTKBlendMode value) : LayerIndex(layerIndex), Value(value) {}
  // The layer's list index.
  TSetLayerBlendModeCommandParameter(const TPixelLayer& layer, TZTKBlendMode value);

  void SetDefaults() override { *this = TSetLayerBlendModeCommandParameter(); }
  // A mode outside the enumeration is kept, so that the command refuses it.
  const TEventsPropertyList& Properties() const override;

  int32_t LayerIndex = -1;
  TZTKBlendMode Value = TZTKBlendMode::Blend;
};

class TSetLayerBlendModeCommand : public TLayerPropertyCommandBase {
public:
  using TLayerPropertyCommandBase::TLayerPropertyCommandBase;

  // NotSupported for groups and the background.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

void RegisterSetLayerBlendModeCommand();
