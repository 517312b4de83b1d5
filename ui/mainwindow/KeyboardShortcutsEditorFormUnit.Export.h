#pragma once
// Shows the keyboard-shortcut editor over the main window and its menu bar.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcutsEditorForm.h"

#include <functional>

class TKeyboardShortcutsEditorForm;

class TKeyboardShortcutsEditor : public IKeyboardShortcutsEditorForm {
public:
  // Runs the window's modal loop; tests answer it themselves.
  using TFormRunner = std::function<int(TKeyboardShortcutsEditorForm& form)>;

  TKeyboardShortcutsEditor();
  TKeyboardShortcutsEditor(TContainer& container, TFormRunner run);

  void Show() override;

private:
  TContainer& FContainer;
  TFormRunner FRun;
};

void RegisterKeyboardShortcutsEditorTypes();
