#pragma once
// The base of the commands that change properties of one layer: their services. What they
// change is published with their document's changes.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <memory>

class TLayerPropertyCommandBase : public ICommand {
public:
  using Inject = TInject<ILocalization>;
  explicit TLayerPropertyCommandBase(std::shared_ptr<ILocalization> localization)
      : FLocalization(std::move(localization)) {}

protected:
  std::shared_ptr<ILocalization> FLocalization;
};
