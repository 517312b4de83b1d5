/*
 * Hands over to the editor form's interface and touches no document. CanExecute accepts at all
 * times, and Execute reports success however the window was closed.
 */
#include "ui/mainwindow/shortcuts/Velmira.Command.ShowKeyboardShortcutsEditor.h"

#include "core/Core.TypesRegistry.h"

TShowKeyboardShortcutsEditorCommand::TShowKeyboardShortcutsEditorCommand(std::shared_ptr<IKeyboardShortcutsEditorForm> form)
    : FKeyboardShortcutsEditorForm(std::move(form)) {}

TCanExecuteResult TShowKeyboardShortcutsEditorCommand::CanExecute(const std::shared_ptr<IDocument>&,
                                                                  const TCommandParameterPtr&) {
  return TCanExecuteResult::Ok;
}

bool TShowKeyboardShortcutsEditorCommand::Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) {
  FKeyboardShortcutsEditorForm->Show();
  return true;
}

void TShowKeyboardShortcutsEditorCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterShowKeyboardShortcutsEditorCommand() {
  // Registered under its command name, since the interface ICommand alone would not tell this
  // command from others.
  TTypesRegistry::Add<ICommand, TShowKeyboardShortcutsEditorCommand>(
      CommandNameToString(TCommandName::ShowKeyboardShortcutsEditor));
}
