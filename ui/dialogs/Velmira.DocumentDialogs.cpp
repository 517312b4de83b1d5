#include "ui/dialogs/Velmira.DocumentDialogs.h"

#include "core/Core.Container.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.LayerAccess.h"
#include "document/Core.Layer.h"
#include "ui/dialogs/AddGuideFormUnit.h"
#include "ui/dialogs/DeskewDocumentFormUnit.h"
#include "ui/dialogs/DuplicateDocumentFormUnit.h"
#include "ui/dialogs/FillLayerFormUnit.h"
#include "ui/dialogs/ImpastoPropertiesFormUnit.h"
#include "ui/dialogs/RotateDocumentFormUnit.h"
#include "ui/dialogs/Velmira.SavedSelectionForms.h"
#include "ui/dialogs/Velmira.SelectionEdgeForms.h"

#include <QFileInfo>

namespace {

TDocumentSizeFormServices DocumentFormServices(TContainer& container) {
  return {container.Resolve<IPreferences>(), container.Resolve<ILocalization>(), container.Resolve<IDialogs>(),
          container.Resolve<IColors>()};
}

TDocumentData& ActiveDocumentOf(TContainer& container) {
  const std::shared_ptr<IDocument> document = container.Resolve<IDocuments>()->GetActive();
  if (!document || !document->Data())
    throw EVelmiraError(QStringLiteral("There is no active document"));
  return *document->Data();
}

} // namespace

TCommandDialogClass TDocumentDialogs::DialogClass(TDocumentDialogKind kind) const {
  return [kind]() -> std::unique_ptr<ICommandDialogForm> {
    TContainer& container = GlobalContainer();
    switch (kind) {
    case TDocumentDialogKind::RotateDocument:
      return std::make_unique<TRotateDocumentForm>(DocumentFormServices(container));
    case TDocumentDialogKind::DeskewDocument:
      return std::make_unique<TDeskewDocumentForm>(DocumentFormServices(container));
    case TDocumentDialogKind::DuplicateDocument: {
      TDocumentData& data = ActiveDocumentOf(container);
      return std::make_unique<TDuplicateDocumentForm>(DocumentFormServices(container),
                                                      QFileInfo(data.FileName()).fileName(), data.Layer().Count());
    }
    case TDocumentDialogKind::ImpastoProperties:
      return std::make_unique<TImpastoPropertiesForm>(DocumentFormServices(container), ActiveDocumentOf(container));
    case TDocumentDialogKind::FeatherSelection:
      return std::make_unique<TFeatherSelectionForm>(DocumentFormServices(container));
    case TDocumentDialogKind::ModifySelection:
      return std::make_unique<TModifySelectionForm>(DocumentFormServices(container));
    case TDocumentDialogKind::LoadSelection:
      return std::make_unique<TLoadSelectionForm>(DocumentFormServices(container), container.Resolve<IDocuments>());
    case TDocumentDialogKind::SaveSelection:
      return std::make_unique<TSaveSelectionForm>(DocumentFormServices(container), container.Resolve<IDocuments>());
    case TDocumentDialogKind::AddGuide:
      return std::make_unique<TAddGuideForm>(DocumentFormServices(container), ActiveDocumentOf(container).Dpi());
    case TDocumentDialogKind::FillLayer: {
      const TPixelLayer* layer = ActiveDocumentOf(container).Layer().Active();
      if (!layer)
        throw EVelmiraError(QStringLiteral("There is no active layer to fill"));
      return std::make_unique<TFillLayerForm>(
          DocumentFormServices(container),
          container.HasService<IGradientLibrary>() ? container.Resolve<IGradientLibrary>() : nullptr, layer->Index());
    }
    }
    throw EVelmiraError(QStringLiteral("Unknown document dialog %1").arg(int(kind)));
  };
}

void RegisterDocumentDialogsTypes() { TTypesRegistry::Add<IDocumentDialogs, TDocumentDialogs>().AsSingleton(); }
