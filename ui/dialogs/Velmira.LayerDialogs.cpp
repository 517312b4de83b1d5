/*
 * Turns a layer dialog kind into a factory closure that builds the matching form from whatever
 * document is active when the closure runs. The container, the active document and its counts are
 * looked up inside the closure, so it can be kept and called again after the user switches
 * documents. Forms that work on an existing layer go through ActiveLayerOf, which throws when
 * there is none, while the new-layer and background forms get -1 in place of numbers that a
 * missing document cannot give.
 */
#include "ui/dialogs/Velmira.LayerDialogs.h"

#include "core/Core.Container.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "ui/dialogs/DuplicateLayerFormUnit.h"
#include "ui/dialogs/LayerPropertiesFormUnit.h"
#include "ui/dialogs/LockGroupedLayerFormUnit.h"
#include "ui/dialogs/NewPixelLayerFormUnit.h"

#include <QFileInfo>

namespace {

TDocumentSizeFormServices LayerFormServices(TContainer& container) {
  return {container.Resolve<IPreferences>(), container.Resolve<ILocalization>(), container.Resolve<IDialogs>(),
          container.Resolve<IColors>()};
}

// Null when no document is active. The returned pointer does not keep the document alive.
TDocumentData* ActiveLayerDocument(TContainer& container) {
  const std::shared_ptr<IDocument> document = container.Resolve<IDocuments>()->GetActive();
  return document ? document->Data() : nullptr;
}

TPixelLayer& ActiveLayerOf(TDocumentData* data) {
  TPixelLayer* layer = data ? data->Layer().Active() : nullptr;
  if (!layer)
    throw EVelmiraError(QStringLiteral("There is no active layer"));
  return *layer;
}

std::unique_ptr<ICommandDialogForm> DuplicateForm(TContainer& container, TDocumentData* data) {
  // Comes first because it throws on a null data, which the lines below dereference without a
  // check.
  const TPixelLayer& layer = ActiveLayerOf(data);
  const std::shared_ptr<IDocument> active = container.Resolve<IDocuments>()->GetActive();
  std::vector<TDuplicateTarget> others;
  for (const std::shared_ptr<IDocument>& document : container.Resolve<IDocuments>()->GetAll()) {
    // The active document is left out because its name goes to the form on its own, and an entry
    // without data has no file name to offer.
    if (document && document != active && document->Data())
      others.push_back({QFileInfo(document->Data()->FileName()).fileName(), document->ID()});
  }
  return std::make_unique<TDuplicateLayerForm>(LayerFormServices(container), layer.Index(), layer.Name(),
                                               QFileInfo(data->FileName()).fileName(), others,
                                               TDocumentData::NewCount());
}

} // namespace

TCommandDialogClass TLayerDialogs::DialogClass(TLayerDialogKind kind) const {
  // kind is captured by value and this is not captured, so the closure does not depend on the
  // TLayerDialogs object that made it.
  return [kind]() -> std::unique_ptr<ICommandDialogForm> {
    TContainer& container = GlobalContainer();
    TDocumentData* data = ActiveLayerDocument(container);
    // -1 means that there is no document, which 0 could not tell apart from a document without
    // pixel layers.
    const int32_t pixelLayers = data ? data->Statistics().PixelLayerCount() : -1;
    switch (kind) {
    case TLayerDialogKind::NewPixelLayer:
      return std::make_unique<TNewPixelLayerForm>(LayerFormServices(container), pixelLayers);
    case TLayerDialogKind::NewGroupLayer:
      return std::make_unique<TNewGroupLayerForm>(LayerFormServices(container),
                                                  data ? data->Statistics().GroupLayerCount() : -1);
    case TLayerDialogKind::BackgroundToLayer:
      return std::make_unique<TBackgroundToLayerForm>(LayerFormServices(container), pixelLayers,
                                                      data ? data->Layer().ActiveIndex() : -1);
    case TLayerDialogKind::DuplicateLayer:
      return DuplicateForm(container, data);
    case TLayerDialogKind::LayerProperties:
      return std::make_unique<TLayerPropertiesForm>(LayerFormServices(container), ActiveLayerOf(data), data->Dpi());
    case TLayerDialogKind::LayerGroupProperties:
      return std::make_unique<TLayerGroupPropertiesForm>(LayerFormServices(container), ActiveLayerOf(data),
                                                         data->Dpi());
    case TLayerDialogKind::LockGroupedLayer:
      return std::make_unique<TLockGroupedLayerForm>(LayerFormServices(container), ActiveLayerOf(data).Index());
    }
    // Each case above returns, so this is reached by a kind that has no case; the message carries
    // its numeric value.
    throw EVelmiraError(QStringLiteral("Unknown layer dialog %1").arg(int(kind)));
  };
}

void RegisterLayerDialogsTypes() { TTypesRegistry::Add<ILayerDialogs, TLayerDialogs>().AsSingleton(); }
