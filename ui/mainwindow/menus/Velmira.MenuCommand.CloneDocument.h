#pragma once
// File > Clone: opens "Clone of <name>", a flattened copy of the active document at 25 %
// opacity to paint over, then takes up the brush in clone mode, with the source as what it
// clones. It shares its class name with the document command it runs, so it lives in the
// menu commands' namespace.

#include "commands/Velmira.MenuCommand.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

namespace MenuCommands {

class TCloneDocumentCommand : public TMenuCommand {
public:
  // The clone's opacity in percent.
  static constexpr uint8_t CloneOpacity = 25;

  using Inject = TInject<IMenuCommandStatus, ICommandFactory, IDocuments, ILocalization, ITools, IColors>;
  TCloneDocumentCommand(std::shared_ptr<IMenuCommandStatus> menuStatus, std::shared_ptr<ICommandFactory> commandFactory,
                        std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                        std::shared_ptr<ITools> tools, std::shared_ptr<IColors> colors);

  // "Clone of %s", translated, with the file name without folder and extension.
  static QString CloneName(const QString& fileName, const ILocalization& localization);

protected:
  bool IsEnabled() override;
  // Runs on a worker while the interaction stays blocked; the clone exists before the brush
  // and the colours change, on the main thread, and only when it was made.
  void DoExecute() override;

private:
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IColors> FColors;
};

} // namespace MenuCommands

void RegisterCloneDocumentMenuCommand();
