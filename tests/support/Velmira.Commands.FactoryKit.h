#pragma once
// Running commands through the real command factory: every command registered so far resolved
// from a container with the kit's services, executions awaited, and a document's recorded
// events replayed as playback replays them.

#include "commands/Velmira.CommandFactory.h"
#include "commands/Velmira.CommandTasks.h"
#include "core/Core.MemoryStream.h"
#include "core/Core.TypesRegistry.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/support/Velmira.Commands.LayerKit.h"
#include "tests/support/Velmira.FakeGradients.h"
#include "tests/support/Velmira.QuietServices.h"

#include <memory>

// The options event playback runs recorded commands with.
inline const TCommandOptions Playback{TCommandOption::IgnoreBlockedUserInteraction,
                                      TCommandOption::ExecuteSynchronous, TCommandOption::Silent};

// Every command registered so far, resolvable from the container by its name.
inline void RegisterCommandTypes(TContainer& container) {
  const TTypesRegistry& registry = TTypesRegistry::Instance();
  for (int32_t i = 0; i < registry.Count(); ++i) {
    const TTypesRegistryItem item = registry.GetItem(i);
    if (item.ServiceType == typeid(ICommand))
      container.RegisterType(item.ServiceType, item.ComponentType, item.RegisterName, item.Factory);
  }
}

class TFactoryCommandTest : public TLayerCommandTest {
protected:
  // Commands must be registered before this runs.
  void SetUp() override {
    TLayerCommandTest::SetUp();
    RegisterCommandTypes(*Container);
    Container->RegisterInstance(std::shared_ptr<IMessenger>(Messenger));
    Container->RegisterInstance(std::shared_ptr<ILocalization>(Localization));
    Container->RegisterInstance(std::shared_ptr<ICheck>(Check));
    Container->RegisterInstance(std::shared_ptr<IProgress>(Progress));
    Container->RegisterInstance(std::shared_ptr<ISelectionValidator>(Validator));
    Container->RegisterInstance(std::shared_ptr<IDocuments>(Documents));
    Container->RegisterInstance(std::shared_ptr<IPreferences>(Preferences));
    Container->RegisterInstance(std::shared_ptr<IClipboard>(Clipboard));
    Container->RegisterInstance(std::shared_ptr<IColors>(Colors));
    Container->RegisterInstance(std::shared_ptr<IPaintPresets>(Presets));
    Container->RegisterInstance(std::shared_ptr<ITools>(std::make_shared<TNoTools>()));
    Container->Build();
    Factory = std::make_shared<TCommandFactory>(*Container, ErrorHandler, Dialogs, Localization, Documents, Interaction,
                                                Messenger, Progress);
  }
  // The container holds the documents, which must go before the engine.
  void TearDown() override {
    Factory.reset();
    Container.reset();
    TLayerCommandTest::TearDown();
  }

  // Runs one command as the user interface does (on a worker) or as playback does.
  void Execute(const std::shared_ptr<IDocument>& document, TCommandName name, TCommandParameterPtr parameter,
               TCommandOptions options = {}) {
    Factory->Execute(document, CommandNameToString(name), std::move(parameter), options);
    WaitRunningMainThreadQueue([this] { return Factory->GetExecuting().isEmpty(); });
  }

  // Runs each recorded item of the events, as a file stores it, on the document.
  void Replay(const TEvents& events, const std::shared_ptr<IDocument>& document) {
    for (const std::shared_ptr<TEventsItem>& item : events.AllItems()) {
      const TEventsItemID key = GetEventsItemKey(*item);
      std::shared_ptr<TEventsItem> stored = CreateEventsItem(key);
      TMemoryStream stream;
      item->SaveTo(&stream);
      stream.SetPosition(0);
      stored->LoadFrom(&stream);
      Execute(document, *EventsItemIdToCommandName(key), std::dynamic_pointer_cast<TCommandParameter>(stored), Playback);
    }
  }

  std::unique_ptr<TContainer> Container = std::make_unique<TContainer>();
  std::shared_ptr<TFakeErrorHandler> ErrorHandler = std::make_shared<TFakeErrorHandler>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TFakeUserInteraction> Interaction = std::make_shared<TFakeUserInteraction>();
  std::shared_ptr<TFakeGradientPresets> Presets = std::make_shared<TFakeGradientPresets>();
  std::shared_ptr<TCommandFactory> Factory;
};
