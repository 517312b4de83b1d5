/*
 * Holds the services that merge commands share and leaves CanExecute and Execute to each derived
 * class.
 */
#pragma once
// The base of the merge and flatten commands: their services.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <memory>

class TMergeCommandBase : public ICommand {
public:
  using Inject = TInject<ILocalization, ICheck>;
  // Takes the services in the order listed in Inject; derived commands can inherit this
  // constructor together with that list.
  TMergeCommandBase(std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check);

  void Update(std::shared_ptr<IDocument>& document) override;

protected:
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICheck> FCheck;
};
