#include "app/services/Velmira.DocumentSizes.h"

#include "app/environment/Velmira.BuildInformation.h"
#include "commands/Velmira.FileCommandParameters.h"
#include "core/Core.TypesRegistry.h"
#include "ui/dialogs/NewDocumentFormUnit.h"
#include "ui/dialogs/models/Velmira.DialogModels.Registration.h"
#include "ui/dialogs/models/Velmira.DocumentSizePresets.h"

void RegisterDocumentSizesTypes() {
  TTypesRegistry::Add(typeid(IDocumentSizePresets), typeid(TDocumentSizePresets), {}, [](TContainer& container) {
    return std::shared_ptr<void>(std::static_pointer_cast<IDocumentSizePresets>(std::make_shared<TDocumentSizePresets>(
        container.Resolve<ILocalization>(), container.Resolve<IStandardResources>(), container.Resolve<IClipboard>(),
        container.Resolve<IScreen>(), GetShortVersion())));
  }).AsSingleton();
  RegisterFileCommandParametersTypes(NewDocumentDialogClass());
  RegisterDialogModelsTypes();
}
