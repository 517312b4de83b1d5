/*
 * Proposes command parameters for layer operations from the state of the active document. Each
 * GetParameter looks the document up afresh through the global container, so it reflects what is
 * active at the moment of the call. Forms that act on an existing layer fall back to a
 * default-constructed parameter when there is none; forms that create a layer still propose a
 * name, counting from zero.
 */
#include "ui/palettes/Velmira.StandIn.LayerDialogs.h"

#include "commands/Velmira.Command.BackgroundToLayer.h"
#include "commands/Velmira.Command.DuplicateLayer.h"
#include "commands/Velmira.Command.NewLayer.h"
#include "commands/Velmira.Command.SetLayerProperties.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"

namespace {

// The active document of the program's documents service, as the dialogs' injection gives it.
TDocumentData* ActiveData() {
  TContainer& container = GlobalContainer();
  // Checked before resolving, so a program without a built container or a documents service gets
  // null here, as it does when no document is active.
  if (!container.IsBuilt() || !container.HasService<IDocuments>()) {
    return nullptr;
  }
  const std::shared_ptr<IDocument> document = container.Resolve<IDocuments>()->GetActive();
  // The local shared pointer ends with this call, so the raw pointer keeps nothing alive; callers
  // use it at once and do not store it.
  return document ? document->Data() : nullptr;
}

TPixelLayer* StandInActiveLayer() {
  const TDocumentData* data = ActiveData();
  return data != nullptr ? data->Layer().Active() : nullptr;
}

// The number comes from the count alone, not from the names in use: 3 pixel layers give "Layer 4",
// and no document gives "Layer 1".
QString NextName(const char* format, int32_t count) { return QString::fromLatin1(format).arg(count + 1); }

} // namespace

TCommandParameterPtr TDuplicateLayerForm::GetParameter() {
  const TPixelLayer* layer = StandInActiveLayer();
  if (layer == nullptr) {
    return std::make_shared<TDuplicateLayerCommandParameter>();
  }
  return std::make_shared<TDuplicateLayerCommandParameter>(*layer, layer->Name() + QStringLiteral(" Copy"),
                                                           DuplicateToActiveDocument);
}

TCommandParameterPtr TNewPixelLayerForm::GetParameter() {
  const TDocumentData* data = ActiveData();
  const int32_t count = data != nullptr ? data->Statistics().PixelLayerCount() : 0;
  return std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Pixel, NextName("Layer %1", count), 100,
                                                     TZTKBlendMode::Blend, TLayerColor::Default());
}

TCommandParameterPtr TNewGroupLayerForm::GetParameter() {
  const TDocumentData* data = ActiveData();
  // Groups are counted apart from pixel layers, so the first group in a document with 3 pixel
  // layers is "Group 1".
  const int32_t count = data != nullptr ? data->Statistics().GroupLayerCount() : 0;
  return std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Group, NextName("Group %1", count), 0,
                                                     TZTKBlendMode::Custom, TLayerColor::Default());
}

TCommandParameterPtr TBackgroundToLayerForm::GetParameter() {
  const TDocumentData* data = ActiveData();
  const int32_t count = data != nullptr ? data->Statistics().PixelLayerCount() : 0;
  // Without a document the index is -1, which is no layer position.
  const int32_t index = data != nullptr ? data->Layer().ActiveIndex() : -1;
  return std::make_shared<TBackgroundToLayerCommandParameter>(index, NextName("Layer %1", count), 100,
                                                              TZTKBlendMode::Blend, TLayerColor::Default());
}

TCommandParameterPtr TLayerPropertiesForm::GetParameter() {
  const TPixelLayer* layer = StandInActiveLayer();
  if (layer == nullptr) {
    return std::make_shared<TSetLayerPropertiesCommandParameter>();
  }
  // Proposes the layer's present name and colour, so confirming changes neither. The group form
  // inherits this method unchanged.
  return std::make_shared<TSetLayerPropertiesCommandParameter>(*layer, layer->Name(), layer->Color());
}
