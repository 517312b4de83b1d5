#pragma once
// The display names of the tools and custom actions, and the editor's key rules.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcutsEditorHelper.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <memory>

class TKeyboardShortcutsEditorHelper : public IKeyboardShortcutsEditorHelper {
public:
  using Inject = TInject<ILocalization>;
  explicit TKeyboardShortcutsEditorHelper(std::shared_ptr<ILocalization> localization);

  QString GetToolName(TToolName name) const override;
  QString GetCustomName(TKeyboardShortcutsCustom custom) const override;
  bool IsValidMenuShortcut(TShortCut shortcut) const override;
  bool IsValidToolShortcut(TShortCut shortcut) const override;
  bool IsInvalidKey(uint16_t key, bool allowSpecialKeys) const override;

  // The English names, untranslated; empty where the name is "---".
  static QString ToolDisplayName(TToolName name);
  static QString CustomDisplayName(TKeyboardShortcutsCustom custom);

private:
  std::shared_ptr<ILocalization> FLocalization;
};

void RegisterKeyboardShortcutsEditorHelperTypes();
