#pragma once
// Sets the locks of every layer in a group, as one undo step; the group's own locks stay.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.LayerPropertyBase.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.Layer.h"

#include <cstdint>
#include <memory>

class TLockGroupedLayerCommandParameter : public TCommandEventsItem {
public:
  TLockGroupedLayerCommandParameter() = default;
  TLockGroupedLayerCommandParameter(int32_t layerIndex, TLayerLocking value) : LayerIndex(layerIndex), Value(value) {}
  // The document's active layer; -1 without a document.
  TLockGroupedLayerCommandParameter(const std::shared_ptr<IDocument>& document, TLayerLocking value);

  void SetDefaults() override { *this = TLockGroupedLayerCommandParameter(); }
  // Unknown bits of a recorded set are kept, so that the command refuses them.
  const TEventsPropertyList& Properties() const override;

  // The group.
  int32_t LayerIndex = -1;
  TLayerLocking Value;
};

class TLockGroupedLayerCommand : public TLayerPropertyCommandBase {
public:
  using TLayerPropertyCommandBase::TLayerPropertyCommandBase;

  // NotSupported for a layer that is not a group and for an empty group.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

void RegisterLockGroupedLayerCommand();
