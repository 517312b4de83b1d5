/*
 * Supplies null command parameters for saving and closing, and a new-document dialog whose form
 * returns OK without showing anything. A caller that sees OK must still check the parameter, since
 * it is null here too.
 */
#include "app/standins/Velmira.StandIn.FileCommandParameters.h"

#include "core/Core.TypesRegistry.h"

namespace StandIn {

namespace {

class TNewDocumentForm : public ICommandDialogForm, public ICommandDialog {
public:
  int ShowModal() override { return ModalResultOk; }
  TCommandParameterPtr GetParameter() override { return nullptr; }
};

} // namespace

TCommandParameterPtr TFileCommandParameters::SaveDocument(const QString&, TSaveDocumentCommandOptions) {
  return nullptr;
}

TCommandParameterPtr TFileCommandParameters::CloseDocument(int32_t) { return nullptr; }

TCommandDialogClass TFileCommandParameters::NewDocumentDialog() {
  // Each call of the returned class makes a new form, owned by the caller.
  return [] { return std::unique_ptr<ICommandDialogForm>(std::make_unique<TNewDocumentForm>()); };
}

} // namespace StandIn

void RegisterStandInFileCommandParametersTypes() {
  TTypesRegistry::Add<IFileCommandParameters, StandIn::TFileCommandParameters>().AsSingleton();
}
