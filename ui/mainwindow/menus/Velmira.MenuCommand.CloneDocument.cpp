/*
 * Makes a faint copy of the active document and switches to painting from the original. DoExecute
 * picks the source and the name, then a worker runs the document command and waits for its result.
 * The tool and colour changes follow on the main thread, and only after a success.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.CloneDocument.h"

#include "commands/Velmira.Command.CloneDocument.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"

#include <QFileInfo>

namespace MenuCommands {

TCloneDocumentCommand::TCloneDocumentCommand(std::shared_ptr<IMenuCommandStatus> menuStatus,
                                             std::shared_ptr<ICommandFactory> commandFactory,
                                             std::shared_ptr<IDocuments> documents,
                                             std::shared_ptr<ILocalization> localization, std::shared_ptr<ITools> tools,
                                             std::shared_ptr<IColors> colors)
    : TMenuCommand(std::move(menuStatus), std::move(commandFactory)), FDocuments(std::move(documents)),
      FLocalization(std::move(localization)), FTools(std::move(tools)), FColors(std::move(colors)) {}

// The name goes in after translation, so a translated text must keep its "%s" or the clone's name
// lacks the file's. "photo.final.jpg" gives "Clone of photo.final": only the last extension is
// dropped.
QString TCloneDocumentCommand::CloneName(const QString& fileName, const ILocalization& localization) {
  return localization.TranslateText(QStringLiteral("Clone of %s"))
      .replace(QLatin1String("%s"), QFileInfo(fileName).completeBaseName());
}

bool TCloneDocumentCommand::IsEnabled() {
  return FMenuStatus->IsUnlocked() && FMenuStatus->HasDocument() && !FMenuStatus->IsProtected();
}

void TCloneDocumentCommand::DoExecute() {
  // The documents list belongs to the main thread: the source is taken here, before the worker.
  std::shared_ptr<IDocument> source = FDocuments->GetActive();
  if (!source || !source->Data())
    return;
  auto parameter = std::make_shared<TCloneDocumentCommandParameter>(CloneName(source->Data()->FileName(), *FLocalization),
                                                                    CloneOpacity);
  // The captured shared pointer keeps the source document alive for the worker. The lambda is
  // mutable because it moves the parameter out, so it can serve one run only.
  FCommandFactory->Execute(true, [this, source = std::move(source), parameter = std::move(parameter)]() mutable {
    bool cloned = false;
    // Synchronous execution is required: the callback writes to a local by reference, and the next
    // line reads it. The command must also ignore blocked interaction, as this outer run is what
    // blocks it.
    FCommandFactory->Execute(source, CommandNameToString(TCommandName::CloneDocument), std::move(parameter),
                             TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction,
                                             TCommandOption::ExecuteSynchronous},
                             [&cloned](bool success) { cloned = success; });
    if (!cloned)
      return;
    TMainThread::Synchronize([this] {
      FTools->SetActive(TToolName::Brush);
      FColors->SetCloneMode(true);
    });
  });
}

} // namespace MenuCommands

void RegisterCloneDocumentMenuCommand() {
  TTypesRegistry::Add<IMenuCommand, MenuCommands::TCloneDocumentCommand>(QStringLiteral("TCloneDocumentCommand"))
      .AsSingleton();
}
