#pragma once
// The keyboard-shortcut editor as the commands reach it: shows a new window modally over the
// main window, on the main thread, and returns when it has closed.

#include "core/Core.Container.h"

#include <functional>

class TKeyboardShortcutsEditorForm;

class IKeyboardShortcutsEditorForm {
public:
  virtual ~IKeyboardShortcutsEditorForm() = default;
  virtual void Show() = 0;
};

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
