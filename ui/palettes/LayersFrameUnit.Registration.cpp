/*
 * Connects the layers palette to the type registry. Two stateless adapters look up the current
 * TLayersFrame at every call and forward to it, so they can be created before a frame exists and
 * outlive it. The frame class collects the shared services once and hands them to each frame it
 * creates.
 */
#include "ui/palettes/LayersFrameUnit.Registration.h"

#include "core/Core.TypesRegistry.h"
#include "ui/palettes/LayersFrameUnit.DialogsHelper.h"
#include "ui/palettes/LayersFrameUnit.h"

void TLayersFrameAccess::Update(int32_t selectedItem, TFrameUpdateOptions options) {
  if (TLayersFrame* frame = TLayersFrame::Instance()) {
    frame->Update(selectedItem, options);
  }
}

void TLayersFrameBlockablePalette::BlockPalette(const TBlockExceptions&) {
  if (TLayersFrame* frame = TLayersFrame::Instance()) {
    frame->BlockPalette();
  }
}

void TLayersFrameBlockablePalette::UnblockPalette() {
  if (TLayersFrame* frame = TLayersFrame::Instance()) {
    frame->UnblockPalette();
  }
}

// Just the first registered image set is kept; an empty list leaves FImages null, and the frame
// then builds its buttons from an empty image list.
TLayersFrameClass::TLayersFrameClass(std::shared_ptr<IDocuments> documents,
                                     std::shared_ptr<ICommandFactory> commandFactory,
                                     std::shared_ptr<IMessenger> messenger,
                                     std::shared_ptr<TLayersDialogHelper> dialogHelper,
                                     std::shared_ptr<IPreferences> preferences,
                                     std::shared_ptr<IMenuCommandFactory> menuCommandFactory,
                                     std::shared_ptr<ILocalization> localization,
                                     std::vector<std::shared_ptr<IPaletteImages>> images)
    : FDocuments(std::move(documents)), FCommandFactory(std::move(commandFactory)), FMessenger(std::move(messenger)),
      FDialogHelper(std::move(dialogHelper)), FPreferences(std::move(preferences)),
      FMenuCommandFactory(std::move(menuCommandFactory)), FLocalization(std::move(localization)),
      FImages(images.empty() ? nullptr : images.front()) {}

QString TLayersFrameClass::ClassName() const { return QStringLiteral("TLayersFrame"); }

// The services are passed by position, so their order here must match the fields of TServices.
// Copying the shared pointers lets Create run more than once.
std::unique_ptr<TOVTDockFrame> TLayersFrameClass::Create() {
  return std::make_unique<TLayersFrame>(TLayersFrame::TServices{FDocuments, FCommandFactory, FMessenger, FDialogHelper,
                                                                FPreferences, FMenuCommandFactory, FLocalization,
                                                                FImages});
}

// The name given for the frame class equals what ClassName returns; change both together. The
// dialog helper is a singleton, so its users share one instance.
void RegisterLayersPaletteTypes() {
  TTypesRegistry::Add<ILayersFrame, TLayersFrameAccess>();
  TTypesRegistry::Add<IBlockablePalette, TLayersFrameBlockablePalette>(QStringLiteral("TLayersFrameBlockablePalette"));
  TTypesRegistry::Add<TLayersDialogHelper, TLayersDialogHelper>().AsSingleton();
  TTypesRegistry::Add<IDockFrameClass, TLayersFrameClass>(QStringLiteral("TLayersFrame"));
}
