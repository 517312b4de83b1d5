#pragma once
// The command ShowKeyboardShortcutsEditor: opens the keyboard-shortcut editor and returns when
// it has closed. It takes no parameter and is not recorded.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcutsEditorForm.h"

class TShowKeyboardShortcutsEditorCommand : public ICommand {
public:
  using Inject = TInject<IKeyboardShortcutsEditorForm>;
  explicit TShowKeyboardShortcutsEditorCommand(std::shared_ptr<IKeyboardShortcutsEditorForm> form);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document,
                               const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<IKeyboardShortcutsEditorForm> FKeyboardShortcutsEditorForm;
};

// Registers the command as ICommand under "ShowKeyboardShortcutsEditor".
void RegisterShowKeyboardShortcutsEditorCommand();
