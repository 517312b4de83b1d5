/*
 * Turns a layer dialog kind into a dialog class whose form confirms at once. DialogClass picks a
 * maker function for the kind and the form keeps only that pointer; the active document is looked
 * up through the global container when GetParameter runs. The parameter therefore reflects the
 * document and layer active at that moment, not those at the time the class was requested.
 */
#include "app/standins/Velmira.StandIn.LayerDialogs.h"

#include "commands/Velmira.Command.BackgroundToLayer.h"
#include "commands/Velmira.Command.DuplicateLayer.h"
#include "commands/Velmira.Command.NewLayer.h"
#include "commands/Velmira.Command.SetLayerProperties.h"
#include "core/Core.Container.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"

#include <functional>
#include <memory>

namespace {

// The active document of the program's documents service, as the dialogs' injection gives it.
TDocumentData* ActiveData() {
  TContainer& container = GlobalContainer();
  // The order matters: the container is asked for the service only once it is built, and Resolve
  // below runs only when the service is registered.
  if (!container.IsBuilt() || !container.HasService<IDocuments>()) {
    return nullptr;
  }
  // The returned pointer owns nothing and the local reference ends here, so the document must be
  // kept alive elsewhere while a caller uses its data.
  const std::shared_ptr<IDocument> document = container.Resolve<IDocuments>()->GetActive();
  return document ? document->Data() : nullptr;
}

TPixelLayer* ActiveLayer() {
  const TDocumentData* data = ActiveData();
  return data != nullptr ? data->Layer().Active() : nullptr;
}

// The number is the count plus one, whatever names are in use: with 2 pixel layers "Layer %1"
// gives "Layer 3", and with none it gives "Layer 1".
QString NextName(const char* format, int32_t count) { return QString::fromLatin1(format).arg(count + 1); }

TCommandParameterPtr DuplicateLayerParameter() {
  const TPixelLayer* layer = ActiveLayer();
  if (layer == nullptr) {
    return std::make_shared<TDuplicateLayerCommandParameter>();
  }
  // A layer named "Sky" is proposed as "Sky Copy", with the active document as the target.
  return std::make_shared<TDuplicateLayerCommandParameter>(*layer, layer->Name() + QStringLiteral(" Copy"),
                                                           DuplicateToActiveDocument);
}

TCommandParameterPtr NewPixelLayerParameter() {
  const TDocumentData* data = ActiveData();
  const int32_t count = data != nullptr ? data->Statistics().PixelLayerCount() : 0;
  return std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Pixel, NextName("Layer %1", count), 100,
                                                     TZTKBlendMode::Blend, TLayerColor::Default());
}

TCommandParameterPtr NewGroupLayerParameter() {
  const TDocumentData* data = ActiveData();
  // Groups are numbered by their own count, so 3 pixel layers and 1 group give "Group 2".
  const int32_t count = data != nullptr ? data->Statistics().GroupLayerCount() : 0;
  return std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Group, NextName("Group %1", count), 0,
                                                     TZTKBlendMode::Custom, TLayerColor::Default());
}

TCommandParameterPtr BackgroundToLayerParameter() {
  const TDocumentData* data = ActiveData();
  const int32_t count = data != nullptr ? data->Statistics().PixelLayerCount() : 0;
  // Without a document the index is -1, which names no layer, while the proposed name is still
  // "Layer 1".
  const int32_t index = data != nullptr ? data->Layer().ActiveIndex() : -1;
  return std::make_shared<TBackgroundToLayerCommandParameter>(index, NextName("Layer %1", count), 100,
                                                              TZTKBlendMode::Blend, TLayerColor::Default());
}

TCommandParameterPtr LayerPropertiesParameter() {
  const TPixelLayer* layer = ActiveLayer();
  if (layer == nullptr) {
    return std::make_shared<TSetLayerPropertiesCommandParameter>();
  }
  return std::make_shared<TSetLayerPropertiesCommandParameter>(*layer, layer->Name(), layer->Color());
}

using TParameterMaker = TCommandParameterPtr (*)();

// A dialog that confirms at once with the parameter its maker proposes.
class TConfirmedLayerDialog : public ICommandDialogForm, public ICommandDialog {
public:
  explicit TConfirmedLayerDialog(TParameterMaker parameter) : FParameter(parameter) {}
  int ShowModal() override { return ModalResultOk; }
  // The maker runs anew on each call, so two calls give separate parameters and may differ if the
  // active layer changed between them.
  TCommandParameterPtr GetParameter() override { return FParameter(); }

private:
  TParameterMaker FParameter;
};

TParameterMaker ParameterMaker(TLayerDialogKind kind) {
  switch (kind) {
  case TLayerDialogKind::DuplicateLayer:
    return &DuplicateLayerParameter;
  case TLayerDialogKind::NewPixelLayer:
    return &NewPixelLayerParameter;
  case TLayerDialogKind::NewGroupLayer:
    return &NewGroupLayerParameter;
  case TLayerDialogKind::BackgroundToLayer:
    return &BackgroundToLayerParameter;
  // A group's properties travel in the same parameter as a layer's.
  case TLayerDialogKind::LayerProperties:
  case TLayerDialogKind::LayerGroupProperties:
    return &LayerPropertiesParameter;
  }
  // Reached only by a value outside the listed kinds; DialogClass turns this null into an empty
  // dialog class, which callers must test before use.
  return nullptr;
}

} // namespace

TCommandDialogClass StandIn::TStandInLayerDialogs::DialogClass(TLayerDialogKind kind) const {
  const TParameterMaker parameter = ParameterMaker(kind);
  if (parameter == nullptr) {
    return {};
  }
  // The maker is captured by value, so the class stays usable without this object.
  return [parameter] { return std::unique_ptr<ICommandDialogForm>(std::make_unique<TConfirmedLayerDialog>(parameter)); };
}

void RegisterStandInLayerDialogsTypes() {
  TTypesRegistry::Add<ILayerDialogs, StandIn::TStandInLayerDialogs>().AsSingleton();
}
