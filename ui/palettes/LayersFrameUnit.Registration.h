#pragma once
// What the layers palette offers the rest of the program: the frames service's access to the
// living frame, the blocking of it while commands run, its frame class for the default
// palettes factory and the shared question helper. The adapters do nothing while no frame
// exists.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.DefaultPalettesFactory.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/palettes/Velmira.Palettes.Refresh.h"

#include <memory>
#include <vector>

class TLayersDialogHelper;

class TLayersFrameAccess : public ILayersFrame {
public:
  void Update(int32_t selectedItem, TFrameUpdateOptions options) override;
};

class TLayersFrameBlockablePalette : public IBlockablePalette {
public:
  // The exceptions are not this palette's concern: it blocks whenever the palettes do.
  void BlockPalette(const TBlockExceptions& exceptions) override;
  void UnblockPalette() override;
};

class TLayersFrameClass : public IDockFrameClass {
public:
  // The shared images are optional: without them the buttons show no icons.
  using Inject = TInject<IDocuments, ICommandFactory, IMessenger, TLayersDialogHelper, IPreferences,
                         IMenuCommandFactory, ILocalization, TAll<IPaletteImages>>;
  TLayersFrameClass(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICommandFactory> commandFactory,
                    std::shared_ptr<IMessenger> messenger, std::shared_ptr<TLayersDialogHelper> dialogHelper,
                    std::shared_ptr<IPreferences> preferences, std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                    std::shared_ptr<ILocalization> localization, std::vector<std::shared_ptr<IPaletteImages>> images);

  QString ClassName() const override;
  std::unique_ptr<TOVTDockFrame> Create() override;

private:
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TLayersDialogHelper> FDialogHelper;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<IMenuCommandFactory> FMenuCommandFactory;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPaletteImages> FImages;
};

void RegisterLayersPaletteTypes();
