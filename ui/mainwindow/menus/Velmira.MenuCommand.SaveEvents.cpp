#include "ui/mainwindow/menus/Velmira.MenuCommand.SaveEvents.h"

#include "commands/Velmira.Command.SaveEvents.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

#include <QApplication>
#include <QFileInfo>

namespace MenuCommands {

TSaveEventsCommand::TSaveEventsCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                       std::shared_ptr<ICommandFactory> commandFactory,
                                       std::shared_ptr<IEventsFileDialogs> fileDialogs,
                                       std::shared_ptr<IDialogs> dialogs,
                                       std::shared_ptr<ILocalization> localization, TSaveEventsFormClass optionsForm)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FFileDialogs(std::move(fileDialogs)),
      FDialogs(std::move(dialogs)), FLocalization(std::move(localization)), FOptionsForm(std::move(optionsForm)) {}

bool TSaveEventsCommand::IsEnabled() {
  IMenuCommandStatus& s = *FMenuStatus;
  return s.IsUnlocked() && s.HasDocument() && s.DocumentData()->Events().Count() > 0 && !s.IsProtected();
}

QString TSaveEventsCommand::TargetFileName(const QString& chosen) {
  const QString target = WithEventsExtension(chosen);
  if (target == chosen || !QFileInfo::exists(target))
    return target;
  const QString text = QStringLiteral("The file \"%s\" already exists. Do you want to replace it?");
  QString question = FLocalization ? FLocalization->TranslateText(text) : text;
  question.replace(QLatin1String("%s"), target);
  const int answer = FDialogs->MessageBox(question, TOVTMsgDlgType::Confirmation,
                                          TOVTMsgDlgButtons{TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::No});
  return answer == ModalResult::Yes ? target : QString();
}

void TSaveEventsCommand::DoExecute() {
  FCommandFactory->Execute(false, [this] {
    const std::shared_ptr<IDocuments> documents = FMenuStatus->Documents();
    const std::shared_ptr<IDocument> document = documents ? documents->GetActive() : nullptr;
    if (!document || !document->Data())
      return;
    IDocumentSaveDialog& dialog = FFileDialogs->SaveDialog();
    const QFileInfo source(document->Data()->FileName());
    dialog.SetFileName(source.completeBaseName());
    if (source.isAbsolute())
      dialog.SetInitialDir(source.absolutePath());
    if (!dialog.Execute())
      return;
    const std::unique_ptr<ISaveEventsOptions> options = FOptionsForm();
    if (!options || options->ShowModal() != QDialog::Accepted)
      return;
    const QString fileName = TargetFileName(dialog.FileName());
    if (fileName.isEmpty())
      return;
    FCommandFactory->Execute(document, CommandNameToString(TCommandName::SaveEvents),
                             std::make_shared<TSaveEventsCommandParameter>(fileName, options->Protection(),
                                                                           options->EmbedPresets()),
                             TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
  });
}

} // namespace MenuCommands

QString WithEventsExtension(const QString& fileName) {
  if (fileName.endsWith(QStringLiteral(".vme"), Qt::CaseInsensitive))
    return fileName;
  return fileName + QStringLiteral(".vme");
}

void RegisterSaveEventsMenuCommand() {
  TTypesRegistry::Add(typeid(IMenuCommand), typeid(MenuCommands::TSaveEventsCommand),
                      QStringLiteral("TSaveEventsCommand"),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<ILocalization> localization =
                            container.HasService<ILocalization>() ? container.Resolve<ILocalization>() : nullptr;
                        // The dialog is centred over the window in front: the main window.
                        TSaveEventsFormClass form = [localization]() -> std::unique_ptr<ISaveEventsOptions> {
                          return std::make_unique<TSaveEventsForm>(localization, QApplication::activeWindow());
                        };
                        std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TSaveEventsCommand>(
                            container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                            container.Resolve<IEventsFileDialogs>(), container.Resolve<IDialogs>(), localization,
                            std::move(form));
                        return command;
                      })
      .AsSingleton();
}
