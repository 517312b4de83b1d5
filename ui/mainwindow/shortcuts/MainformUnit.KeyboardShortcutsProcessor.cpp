/*
 * Turns a key press into a shortcut value through the helper, finds its record in the active set
 * and sends the record's kind and id as a message. Carrying out the action is left to whoever
 * listens. A false result leaves key and keyChar untouched, so the press can go on to its usual
 * handling.
 */
#include "ui/mainwindow/shortcuts/MainformUnit.KeyboardShortcutsProcessor.h"

#include "core/Core.TypesRegistry.h"

TKeyboardShortcutsProcessor::TKeyboardShortcutsProcessor(std::shared_ptr<IKeyboardShortcuts> shortcuts,
                                                         std::shared_ptr<IMessenger> messenger,
                                                         std::shared_ptr<IKeyboardShortcutsHelper> helper,
                                                         std::shared_ptr<IUserInteraction> userInteraction,
                                                         std::shared_ptr<IToolsHelper> toolsHelper)
    : FKeyboardShortcuts(std::move(shortcuts)), FMessenger(std::move(messenger)),
      FKeyboardShortcutsHelper(std::move(helper)), FUserInteraction(std::move(userInteraction)),
      FToolsHelper(std::move(toolsHelper)) {}

bool TKeyboardShortcutsProcessor::Process(uint16_t& key, char16_t& keyChar, TShiftState shift) {
  // While interaction is blocked or a tool is at work the key is passed on before any lookup, so a
  // shortcut cannot change the tool in the middle of its use.
  if (FUserInteraction->IsBlocked(TInteractions{TInteraction::MainMenu, TInteraction::Palettes,
                                                TInteraction::DocumentSwitching, TInteraction::Application}) ||
      FToolsHelper->ToolInUseOrIsPainting())
    return false;
  const TShortCut value = FKeyboardShortcutsHelper->GetShortcut(FKeyboardShortcutsHelper->GetKey(key, keyChar), shift);
  // A key that names nothing (a dead key, text from an input method) finds no shortcut.
  if ((value & ShortCutKeyMask) == 0)
    return false;
  // The first record with this value decides. If a menu record stands before a tool record with
  // the same keys, the press is left to the menu.
  const int32_t index = FKeyboardShortcuts->FindShortcut(value);
  if (index < 0)
    return false;
  const TKeyboardShortcut record = FKeyboardShortcuts->GetShortcut(index);
  if (record.Kind == TKeyboardShortcutKind::Menu)
    return false;
  FMessenger->SendMessage(this, std::make_unique<TKeyboardShortcutPressed>(record.Kind, record.Id));
  key = 0;
  return true;
}

void RegisterKeyboardShortcutsProcessorTypes() {
  TTypesRegistry::Add<IKeyboardShortcutsProcessor, TKeyboardShortcutsProcessor>().AsSingleton();
}
