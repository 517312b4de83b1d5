/*
 * Opens the preset manager through the injected form service; document and parameter are ignored
 * throughout.
 */
#include "ui/presetmanager/Velmira.Command.ShowPresetManager.h"

#include "core/Core.TypesRegistry.h"

TShowPresetManagerCommand::TShowPresetManagerCommand(std::shared_ptr<IPresetManagerForm> form)
    : FPresetManagerForm(std::move(form)) {}

TCanExecuteResult TShowPresetManagerCommand::CanExecute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) {
  // The manager works without an open document, so there is no state to test.
  return TCanExecuteResult::Ok;
}

bool TShowPresetManagerCommand::Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) {
  FPresetManagerForm->Show();
  // Tells only that the window was shown; nothing the user did in it is reported.
  return true;
}

void TShowPresetManagerCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterShowPresetManagerCommand() {
  TTypesRegistry::Add<ICommand, TShowPresetManagerCommand>(CommandNameToString(TCommandName::ShowPresetManager));
}
