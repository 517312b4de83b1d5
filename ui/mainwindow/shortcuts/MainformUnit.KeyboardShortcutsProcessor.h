#pragma once
// The first look at every key pressed in the main window: a key whose value the active set
// binds to a tool or a custom action is announced through the messenger and consumed. Menu
// shortcuts are the menu items' own and pass on.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "core/contracts/Velmira.Interfaces.ToolsHelper.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "ui/mainwindow/shortcuts/MainformUnit.KeyboardShortcutsHelper.h"

#include <memory>

class IKeyboardShortcutsProcessor {
public:
  virtual ~IKeyboardShortcutsProcessor() = default;
  // True when the key was taken as a tool or custom shortcut; key is then 0. keyChar stays.
  virtual bool Process(uint16_t& key, char16_t& keyChar, TShiftState shift) = 0;
};

class TKeyboardShortcutsProcessor : public IKeyboardShortcutsProcessor {
public:
  using Inject = TInject<IKeyboardShortcuts, IMessenger, IKeyboardShortcutsHelper, IUserInteraction, IToolsHelper>;
  TKeyboardShortcutsProcessor(std::shared_ptr<IKeyboardShortcuts> shortcuts, std::shared_ptr<IMessenger> messenger,
                              std::shared_ptr<IKeyboardShortcutsHelper> helper,
                              std::shared_ptr<IUserInteraction> userInteraction,
                              std::shared_ptr<IToolsHelper> toolsHelper);

  bool Process(uint16_t& key, char16_t& keyChar, TShiftState shift) override;

private:
  std::shared_ptr<IKeyboardShortcuts> FKeyboardShortcuts;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IKeyboardShortcutsHelper> FKeyboardShortcutsHelper;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<IToolsHelper> FToolsHelper;
};

void RegisterKeyboardShortcutsProcessorTypes();
