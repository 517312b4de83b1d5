/*
 * Lets the user pick a palette layout and deletes it from the library. The dialog comes from a
 * stored factory function, so the same code runs with the real form or with one passed to the
 * second constructor. Dialog and deletion take place inside one action of the command factory.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.DeleteLayout.h"

#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

#include <QApplication>

namespace MenuCommands {

// Delegates to the other constructor with a factory that captures the localization by value, which
// keeps it alive as long as FForm does.
TDeleteLayoutCommand::TDeleteLayoutCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                           std::shared_ptr<ICommandFactory> commandFactory,
                                           std::shared_ptr<IPalettesLayoutLibrary> library,
                                           std::shared_ptr<ILocalization> localization)
    : TDeleteLayoutCommand(std::move(menuStatus), std::move(commandFactory), std::move(library),
                           [localization](const IPalettesLayoutLibrary& layouts) {
                             // The active window is read each time a dialog is made, because the
                             // command is a singleton and that window can change between uses.
                             return std::make_unique<TDeletePalettesLayoutForm>(layouts, localization,
                                                                                QApplication::activeWindow());
                           }) {}

TDeleteLayoutCommand::TDeleteLayoutCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                           std::shared_ptr<ICommandFactory> commandFactory,
                                           std::shared_ptr<IPalettesLayoutLibrary> library,
                                           TDeletePalettesLayoutFormClass form)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FLibrary(std::move(library)),
      FForm(std::move(form)) {}

// Stops at the first layout that is not read-only; an empty library gives false, and so does one
// with read-only layouts alone.
bool TDeleteLayoutCommand::HasDeletableLayout(const IPalettesLayoutLibrary& library) {
  for (const std::shared_ptr<IPalettesLayoutItem>& item : library.Items()) {
    if (!item->IsReadOnly())
      return true;
  }
  return false;
}

void TDeleteLayoutCommand::DoExecute() {
  FCommandFactory->Execute(false, [this] {
    // The dialog lives until the callback ends, so its selection can still be read after ShowModal
    // returns.
    const std::unique_ptr<IDeletePalettesLayoutDialog> dialog = FForm(*FLibrary);
    // Accepting without a choice leaves Selected null and deletes nothing, as cancelling does.
    if (dialog->ShowModal() == QDialog::Accepted && !dialog->Selected().isNull())
      FLibrary->DeleteItem(dialog->Selected());
  });
}

} // namespace MenuCommands

void RegisterDeleteLayoutMenuCommand() {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TDeleteLayoutCommand),
                      QStringLiteral("TDeleteLayoutCommand"), [](TContainer& container) -> std::shared_ptr<void> {
                        // Both constructors take four arguments; the resolved ILocalization
                        // selects the one that makes the real form.
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TDeleteLayoutCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.Resolve<IPalettesLayoutLibrary>(), container.Resolve<ILocalization>());
                        return command;
                      })
      .AsSingleton();
}
