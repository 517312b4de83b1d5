#pragma once
// The keyboard-shortcut editor as the commands reach it: shows a new window modally over the
// main window, on the main thread, and returns when it has closed.

class IKeyboardShortcutsEditorForm {
public:
  virtual ~IKeyboardShortcutsEditorForm() = default;
  virtual void Show() = 0;
};
