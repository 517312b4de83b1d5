/*
 * Opens the window on request and enters it in the type registry, where the container builds the
 * access from the services it holds.
 */
#include "ui/dialogs/FileInformationFormUnit.Export.h"

#include "core/Core.TypesRegistry.h"

TFileInformationFormAccess::TFileInformationFormAccess(std::shared_ptr<IDocuments> documents,
                                                       std::shared_ptr<ILocalization> localization,
                                                       TFormRunner<TFileInformationForm> run)
    : FDocuments(std::move(documents)), FLocalization(std::move(localization)), FRun(std::move(run)) {}

void TFileInformationFormAccess::Show() {
  TLog<TFileInformationFormAccess>::Info("Showing");
  // The factory makes a new form whenever it is called, and that form reads the document active at
  // that moment. The empty callbacks add no setup and ignore the result.
  RunForm<TFileInformationForm>(
      FRun, [this] { return std::make_unique<TFileInformationForm>(FDocuments, FLocalization); },
      [](TFileInformationForm&) {}, [](TFileInformationForm&, int) {});
}

void RegisterFileInformationFormTypes() {
  TTypesRegistry::Add(typeid(IFileInformationForm), typeid(TFileInformationFormAccess), {}, [](TContainer& container) {
    std::shared_ptr<ILocalization> localization =
        container.HasService<ILocalization>() ? container.Resolve<ILocalization>() : nullptr;
    // Converted to the interface before void, because a void pointer keeps no type: whoever casts
    // it back must get the interface's own address.
    std::shared_ptr<void> access = std::shared_ptr<IFileInformationForm>(
        std::make_shared<TFileInformationFormAccess>(container.Resolve<IDocuments>(), std::move(localization)));
    return access;
  });
}
