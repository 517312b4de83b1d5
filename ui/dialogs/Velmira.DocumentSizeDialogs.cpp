#include "ui/dialogs/Velmira.DocumentSizeDialogs.h"

#include "core/Core.Container.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "ui/dialogs/ResizeDocumentFormUnit.h"
#include "ui/dialogs/ScaleDocumentFormUnit.h"
#include "ui/dialogs/SeamCarveLayerFormUnit.h"

namespace {

TDocumentSizeFormServices SizeFormServices(TContainer& container) {
  return {container.Resolve<IPreferences>(), container.Resolve<ILocalization>(), container.Resolve<IDialogs>(),
          container.Resolve<IColors>()};
}

TDocumentData& ActiveDocumentData(TContainer& container) {
  const std::shared_ptr<IDocument> document = container.Resolve<IDocuments>()->GetActive();
  if (!document || !document->Data())
    throw EVelmiraError(QStringLiteral("There is no active document to size"));
  return *document->Data();
}

int32_t DocumentBytesPerPixel(const TDocumentData& data) { return data.Mode() == TZTKColorMode::RGB16 ? 6 : 3; }

} // namespace

TCommandDialogClass TDocumentSizeDialogs::DialogClass(TDocumentSizeDialogKind kind) const {
  return [kind]() -> std::unique_ptr<ICommandDialogForm> {
    TContainer& container = GlobalContainer();
    TDocumentData& data = ActiveDocumentData(container);
    switch (kind) {
    case TDocumentSizeDialogKind::ScaleDocument:
      return std::make_unique<TScaleDocumentForm>(SizeFormServices(container), data.Width(), data.Height(),
                                                  data.Dpi(), DocumentBytesPerPixel(data));
    case TDocumentSizeDialogKind::ResizeDocument:
      return std::make_unique<TResizeDocumentForm>(SizeFormServices(container), data.Width(), data.Height(),
                                                   data.Dpi(), DocumentBytesPerPixel(data));
    case TDocumentSizeDialogKind::SeamCarveLayer: {
      const TPixelLayer* layer = data.Layer().Active();
      if (!layer)
        throw EVelmiraError(QStringLiteral("There is no active layer to scale"));
      const TZTKBitmap& pixels = layer->Pixel();
      return std::make_unique<TSeamCarveLayerForm>(SizeFormServices(container), layer->Index(), pixels.Width(),
                                                   pixels.Height(), data.Dpi(), pixels.Bpp());
    }
    }
    throw EVelmiraError(QStringLiteral("Unknown size dialog %1").arg(int(kind)));
  };
}

void RegisterDocumentSizeDialogsTypes() {
  TTypesRegistry::Add<IDocumentSizeDialogs, TDocumentSizeDialogs>().AsSingleton();
}
