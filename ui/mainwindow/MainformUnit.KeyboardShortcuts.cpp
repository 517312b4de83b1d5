/*
 * Forwards the main window's keys and menu bar to two injected services and keeps no state of its
 * own.
 */
#include "ui/mainwindow/MainformUnit.KeyboardShortcuts.h"

#include "core/Core.TypesRegistry.h"

TMainFormKeyboardShortcuts::TMainFormKeyboardShortcuts(std::shared_ptr<IKeyboardShortcutsProcessor> processor,
                                                       std::shared_ptr<IKeyboardShortcutsHelper> helper)
    : FProcessor(std::move(processor)), FHelper(std::move(helper)) {}

// The processor's answer goes back unchanged, so it alone decides what the main window is told
// about the key.
bool TMainFormKeyboardShortcuts::Process(const TToolKeyboardEventData& key) {
  uint16_t code = key.Key;
  char16_t keyChar = key.KeyChar;
  return FProcessor->Process(code, keyChar, key.Shift);
}

void TMainFormKeyboardShortcuts::UpdateMenu(QMenuBar& menuBar) { FHelper->UpdateMenu(menuBar); }

void RegisterMainFormKeyboardShortcutsTypes() {
  TTypesRegistry::Add<IMainFormKeyboardShortcuts, TMainFormKeyboardShortcuts>().AsSingleton();
}
