#pragma once
// Turns key events into shortcut values, shortcut values into the texts menus show, menu items
// into shortcut ids, and writes the active set's keys into the menu bar.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QKeySequence>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenuBar;

class IKeyboardShortcutsHelper {
public:
  virtual ~IKeyboardShortcutsHelper() = default;
  // The virtual key of a key event: the key when there is one, else the key a printable
  // character names (the symbol keys by their names, letters upper-cased).
  virtual uint16_t GetKey(uint16_t key, char16_t keyChar) const = 0;
  virtual TShortCut GetShortcut(uint16_t key, TShiftState shift) const = 0;
  // The id of the item's component name.
  virtual TKeyboardShortcutId GetShortcutId(const QAction& menuItem) const = 0;
  // The display text; empty for a value without one.
  virtual QString ShortcutToText(TShortCut shortcut) const = 0;
  // Gives every leaf item of the menu bar the active set's key for its id, or none.
  virtual void UpdateMenu(QMenuBar& mainMenu) const = 0;
};

// The names of the symbol keys, codes 186 to 255, as the keyboard shows them; the decimal code
// for a key without a name. Built once.
const std::array<QString, 70>& OEMKeyNames();

// The Qt key sequence of a shortcut value; empty for 0 or a key Qt has no key for.
QKeySequence KeySequenceOf(TShortCut shortcut);

class TKeyboardShortcutsHelper : public IKeyboardShortcutsHelper {
public:
  // The platform's text of a value, before the helper's own rules.
  using TPlatformText = std::function<QString(TShortCut)>;

  using Inject = TInject<IKeyboardShortcuts>;
  explicit TKeyboardShortcutsHelper(std::shared_ptr<IKeyboardShortcuts> shortcuts, TPlatformText platformText = {});

  uint16_t GetKey(uint16_t key, char16_t keyChar) const override;
  TShortCut GetShortcut(uint16_t key, TShiftState shift) const override;
  TKeyboardShortcutId GetShortcutId(const QAction& menuItem) const override;
  QString ShortcutToText(TShortCut shortcut) const override;
  void UpdateMenu(QMenuBar& mainMenu) const override;

private:
  void UpdateItem(QAction& item) const;

  std::shared_ptr<IKeyboardShortcuts> FShortcuts;
  TPlatformText FPlatformText;
};

void RegisterKeyboardShortcutsHelperTypes();
