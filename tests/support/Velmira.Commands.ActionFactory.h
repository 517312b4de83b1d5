#pragma once
// The real command factory for tests of objects that run their own actions through it: no
// command registered, no document open, and fakes of the services it calls, the user
// interaction counting the blocks that bracket every execution.

#include "commands/Velmira.CommandFactory.h"
#include "tests/support/Velmira.Commands.TestKit.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <memory>

struct TActionCommandFactory {
  // The executions the factory ran; each blocks the application once.
  int Executions() const { return Interaction->Blocks(TInteraction::Application); }

  TContainer Container;
  std::shared_ptr<TFakeErrorHandler> Errors = std::make_shared<TFakeErrorHandler>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TFakeUserInteraction> Interaction = std::make_shared<TFakeUserInteraction>();
  std::shared_ptr<TCommandFactory> Factory = std::make_shared<TCommandFactory>(
      Container, Errors, Dialogs, std::make_shared<TStandInLocalization>(), std::make_shared<TKitDocuments>(),
      Interaction, std::make_shared<TTestMessenger>(), std::make_shared<TQuietProgress>());
};
