#include "ui/mainwindow/menus/Velmira.MenuCommand.SaveLayout.h"

#include "core/Core.Common.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.RunCommand.h"

namespace MenuCommands {

TSaveLayoutCommand::TSaveLayoutCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                       std::shared_ptr<ICommandFactory> commandFactory,
                                       std::shared_ptr<ILocalization> localization, std::shared_ptr<IDialogs> dialogs,
                                       std::shared_ptr<IPalettesLayoutLibrary> library,
                                       std::shared_ptr<IPalettes> palettes)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FLocalization(std::move(localization)),
      FDialogs(std::move(dialogs)), FLibrary(std::move(library)), FPalettes(std::move(palettes)) {}

std::optional<QString> TSaveLayoutCommand::LayoutName(const QString& name) {
  const QString safe = ValidFileName(name);
  if (safe.trimmed().isEmpty() || safe == QLatin1String(".") || safe == QLatin1String("..") ||
      safe.toUtf8().size() > MaxNameBytes)
    return std::nullopt;
  return safe;
}

void TSaveLayoutCommand::DoExecute() {
  FCommandFactory->Execute(false, [this] { Save(); });
}

void TSaveLayoutCommand::Save() {
  const auto text = [this](const char* english) { return FLocalization->TranslateText(QString::fromLatin1(english)); };
  QString value = text("New palette layout");
  if (!FDialogs->InputQuery(text("Save Palettes Layout"), text("Name:"), value))
    return;
  const std::optional<QString> name = LayoutName(value);
  if (!name) {
    FDialogs->MessageBox(text("Please enter a valid name for the palette layout."), TMsgDlgType::Warning,
                         TMsgDlgButtons{TMsgDlgBtn::OK});
    return;
  }
  if (FLibrary->IndexOf(*name) >= 0) {
    FDialogs->MessageBox(text("That preset already exists. Please choose a different name for this preset."),
                         TMsgDlgType::Warning, TMsgDlgButtons{TMsgDlgBtn::OK});
    return;
  }
  TSessionValues data;
  if (FPalettes->SaveTo(data))
    FLibrary->AddItem(*name, data);
}

} // namespace MenuCommands

void RegisterSaveLayoutMenuCommand() { RegisterMenuCommand<MenuCommands::TSaveLayoutCommand>("TSaveLayoutCommand"); }
